#pragma once
#include <QDialog>
#include <QLabel>
#include <QVector>

class QLineEdit;

// A key of the touch keyboard dialog: a framed label that shows when it is held and reports a
// touch on release inside it. It never takes the focus, so the keystrokes it sends reach the
// control that has it.
class TeclaEtiqueta : public QLabel {
    Q_OBJECT
public:
    TeclaEtiqueta(const QString& caption, QWidget* parent);
    bool apretada() const { return m_apretada; }
    // Shown held while it waits for what comes next (an accent waiting for its vowel).
    void setMarcada(bool m) { mostrarApretada(m); }
signals:
    void tocada();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    void mostrarApretada(bool a);
    bool m_apretada = false;
};

// The on-screen keyboard in a dialog: a text box and a black panel of letter, digit and editing
// keys. A key types its character into whatever control has the focus (normally the dialog's own
// text box); "ENTER" types Enter and hides the dialog; "Retro" removes the last character of the
// text box; "Borrar" empties it, types Enter and hides the key panel. "´" and "¨" mark the next
// vowel ("´" then "O" types "Ó"); a letter that takes no such mark comes out plain. Enter on a
// physical keyboard does what "ENTER" does. Closing it with the close box brings it back to its
// first layout.
class DialogTeclado : public QDialog {
    Q_OBJECT
public:
    explicit DialogTeclado(QWidget* parent = nullptr);

    // The key with that caption (the first, for ".").
    TeclaEtiqueta* Tecla(const QString& caption) const;

    QLineEdit* TxtTeclado;
    QWidget* Picture1;
    QVector<TeclaEtiqueta*> Label1;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void pulsar(const QString& caption);
    void enviar(int tecla, const QString& texto);
    QChar m_acento;
    bool m_enviando = false;   // a keystroke of its own keys on its way
};
