#pragma once
#include "data/Interlocutor.h"
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

// Answers the core's questions from a script and keeps every text it was shown, with the kind
// of box that showed it. Answers are taken in order: a bool for a question, a double for a
// number, a QString for a text, an invalid QVariant for "cancel". With the script empty,
// questions are answered no/cancel. A box shown while the connection's transaction is open fails
// the test.
class PersonaGuionada : public Interlocutor {
public:
    // Informacion, Exito and Pregunta wait for the person; Aviso closes by itself.
    enum class Caja { Informacion, Exito, Aviso, Pregunta, Numero, Texto };

    PersonaGuionada() { InstalarPersona(this); }
    ~PersonaGuionada() override { InstalarPersona(nullptr); }
    QVariantList respuestas;
    QStringList mostrados;       // every text shown, in order
    QStringList titulos;
    QVector<Caja> cajas;         // the box of each text shown

    void Informar(const QString& t, const QString& ti) override;
    void Avisar(const QString& t, const QString& ti) override;
    void Celebrar(const QString& t, const QString& ti) override;
    bool Preguntar(const QString& t, const QString& ti) override;
    std::optional<double> PedirNumero(const QString& t, const QString& ti, double inicial) override;
    std::optional<QString> PedirTexto(const QString& t, const QString& ti, const QString& inicial) override;
    QString Ultimo() const { return mostrados.isEmpty() ? QString() : mostrados.last(); }
    // The box of the last text shown; Informacion when nothing was.
    Caja UltimaCaja() const { return cajas.isEmpty() ? Caja::Informacion : cajas.last(); }
    // The box that showed a text (the last time it was shown); nullopt when it never was.
    std::optional<Caja> CajaDe(const QString& texto) const;
private:
    QVariant siguiente();
    void anotar(const QString& t, const QString& ti, Caja c);
};
