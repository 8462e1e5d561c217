#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// Asks the person to close the program on the other terminals, then compacts (or repairs) the
// database file before anything opens it.
class dlgCompactarBd : public QDialog {
    Q_OBJECT
public:
    explicit dlgCompactarBd(QWidget* parent = nullptr);
    bool EsCompactacion() const { return m_esCompactacion; }
    void setEsCompactacion(bool b);
    // The outcome of the last "Aceptar".
    bool Exito() const { return m_exito; }
    QLabel* lblText() const { return m_lblText; }
    QPushButton* cmdAceptar() const { return m_cmdAceptar; }

private:
    bool m_esCompactacion = true;
    bool m_exito = false;
    QLabel* m_lblText;
    QLabel* m_imgBd;
    QPushButton* m_cmdAceptar;
    void Aceptar();
};
