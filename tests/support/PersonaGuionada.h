#pragma once
#include "data/Interlocutor.h"
#include <QStringList>
#include <QVariantList>

// Answers the core's questions from a script and keeps every text it was shown.
// Answers are taken in order: a bool for a question, a double for a number, a QString for a
// text, an invalid QVariant for "cancel". With the script empty, questions are answered no/cancel.
class PersonaGuionada : public Interlocutor {
public:
    PersonaGuionada() { InstalarPersona(this); }
    ~PersonaGuionada() override { InstalarPersona(nullptr); }
    QVariantList respuestas;
    QStringList mostrados;       // every text shown, in order
    QStringList titulos;

    void Informar(const QString& t, const QString& ti) override;
    void Avisar(const QString& t, const QString& ti) override;
    bool Preguntar(const QString& t, const QString& ti) override;
    std::optional<double> PedirNumero(const QString& t, const QString& ti, double inicial) override;
    std::optional<QString> PedirTexto(const QString& t, const QString& ti, const QString& inicial) override;
    QString Ultimo() const { return mostrados.isEmpty() ? QString() : mostrados.last(); }
private:
    QVariant siguiente();
};
