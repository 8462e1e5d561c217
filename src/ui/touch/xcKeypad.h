#pragma once
#include "ui/touch/BotonTactil.h"
#include <QVariant>
#include <QWidget>

// Numeric touch keypad. Each key touched raises TeclaPulsada once: a digit as an int, or the
// texts ",", "Clear" (key "C") and "Sign" (key "Enter"). The keys never take the focus, so a
// text box of the host keeps its caret and selection while they are touched.
class TecladoNumerico : public QWidget {
    Q_OBJECT
public:
    struct Diseno {
        double ancho, alto;            // keypad, twips
        double anchoTecla, altoTecla;  // a normal key
        double colX[3], filaY[5];      // left of each column, top of each row
        double anchoCero, anchoEnter;
        const char* fuente;
        double puntos;
        bool negrita;
    };

    // The key with this caption ("0".."9", ",", "C", "Enter"), for tests and hosts.
    BotonTactil* Tecla(const QString& caption) const;

signals:
    void TeclaPulsada(const QVariant& KeyPressed);

protected:
    TecladoNumerico(const Diseno& d, QWidget* parent);

private:
    BotonTactil* m_num[10];
    BotonTactil* m_dot;
    BotonTactil* m_back;
    BotonTactil* m_sign;
};

class xcKeypad : public TecladoNumerico {
    Q_OBJECT
public:
    explicit xcKeypad(QWidget* parent = nullptr);
};

class xcKeypadMedio : public TecladoNumerico {
    Q_OBJECT
public:
    explicit xcKeypadMedio(QWidget* parent = nullptr);
};

class xcKeypadMax : public TecladoNumerico {
    Q_OBJECT
public:
    explicit xcKeypadMax(QWidget* parent = nullptr);
};
