#pragma once
#include "ui/touch/CajaEntrada.h"
#include "ui/touch/xcKeypad.h"
#include <optional>

class QLabel;
class QLineEdit;

// The system's box for asking one number: a prompt, a large text box and a large keypad. The
// first key replaces the selected starting value; "Enter" (keypad or keyboard) closes it with the
// number typed, refusing one above the limit. Closing it with the close box cancels.
class dglNumberBox : public CajaEntrada {
    Q_OBJECT
public:
    explicit dglNumberBox(QWidget* parent = nullptr);

    double cantidad = 0;     // in: the starting value; out: the value accepted
    qint32 tipoNumero = 0;   // kept for the caller; the rules are the same for every kind
    qint16 limite = 0;       // largest value Enter accepts; below 1 means no limit

    // Prompt, starting value (written and selected) and title: the load step.
    void Cargar(const QString& texto, const QString& titulo);
    // The limit as the caller gives it: to the nearest whole number, a half to the even one.
    void FijarLimite(double limite);

    // The value the box closed with; nothing when it was closed with its close box.
    std::optional<double> Resultado() const;

    // Enter typed in the text box (also the keypad's "Enter" on a numeric text).
    void Intro();

    QLabel* lblCaption;
    QLineEdit* txtCantidad;
    xcKeypadMax* xcKCantidad;

    static const QString kNoValido;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void teclaPulsada(const QVariant& k);
    bool m_aceptado = false;
};

// Numbers as the boxes write and read them (Spanish, Colombia: "," for decimals, no grouping).
QString TextoNumero(double v);
std::optional<double> LeerNumero(const QString& texto);
