#pragma once
#include <QWidget>

class QLineEdit;

// The box where screens take a short value: a grey prompt (Caption) while it is empty, and by its
// type a key filter, a display form for numbers or a document-number check on leaving:
//   0 any text; 1 whole numbers shown grouped; 2 a document number "digits-digit";
//   3 numbers as typed (one decimal comma); 4 amounts shown as currency once the box is left
//   (typed as any number box; back as typed when it is touched again); 5 a password.
class TextValidador : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Tipo READ tipo WRITE setTipo)
public:
    explicit TextValidador(QWidget* padre = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // The text without blanks around it.
    QString Text() const { return m_texto.trimmed(); }
    void setText(const QString& t);
    int tipo() const { return m_tipo; }
    // Type 5 hides what is typed behind "X".
    void setTipo(int t);
    // The type of a number box: numbers as typed with a decimal comma (3), or whole numbers
    // shown grouped (1).
    static int TipoNumero(bool conDecimales) { return conDecimales ? 3 : 1; }
    // The type of a box where an amount is typed: with decimals when the currency has them.
    static int TipoMonto();
    QLineEdit* Entrada() const { return m_entrada; }
    void SeleccionarTodo();

    // The key rules, a rejected key set to 0: numbers (types 1, 3, 4) and document numbers (type 2).
    static void ReglaNumerica(int& tecla, const QString& texto);
    static void ReglaDocumento(int& tecla, const QString& texto);
    // Digits, one "-" and digits: "900123456-7".
    static bool DocumentoValido(const QString& texto);
    // The display form of a numeric text for types 1 and 4 ("" when it is not rewritten).
    static QString FormaMostrada(const QString& texto, int tipo);
    // The form a number box shows once it is left ("" when it stays as it is): an amount as
    // currency; a whole-number box's lone "." decimal point as the comma.
    static QString FormaAlSalir(const QString& texto, int tipo);

signals:
    // After every change of the text, once rewritten.
    void Change();
    // Every key typed, after the type's rule (a rejected key arrives as 0); 0 cancels it and
    // another code types that character instead.
    void KeyPress(int& KeyAscii);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLineEdit* m_entrada;
    QString m_texto;
    QString m_caption;
    QString m_tecleado;   // an amount as typed, while it shows as currency
    QString m_mostrado;
    int m_tipo = 0;
    bool m_reenviando = false;
    void alCambiar(const QString& t);
    void alSalir();
};
