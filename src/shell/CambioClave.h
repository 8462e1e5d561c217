#pragma once
#include <QString>

// The password change of the signed-in user, without its window: two entries (the new password
// and its repetition), a step that says which entry changed last, and "Aceptar".
class CambioClave {
public:
    enum class Resultado {
        PedirRepeticion,   // first entry accepted: show the repeat entry
        Reiniciada,        // refused: back to an empty first entry (a message was shown)
        Cambiada,          // stored: the program ends so that the user signs in again
    };

    void setTexto1(const QString& t);
    void setTexto2(const QString& t);
    Resultado Aceptar();

    QString Texto1() const { return m_texto1; }
    QString Texto2() const { return m_texto2; }
    int Paso() const { return m_paso; }
    bool Repitiendo() const { return m_repitiendo; }

    // Why the signed-in user may not take this password ("" when it may): the log-in's weak
    // rule, a text too short to be tried, or one that could be confused with someone else's.
    static QString MotivoRechazo(const QString& clave);
    static constexpr int LongitudMaxima = 4;

private:
    QString m_texto1, m_texto2;
    int m_paso = 0;
    bool m_repitiendo = false;
    void reiniciar();
};
