/*
 * Declares the touch Interlocutor. Each override opens one of the system's own modal boxes and
 * runs it with exec, so every call waits until the person closes that box.
 */
#pragma once
#include "data/Interlocutor.h"

// Answers the core's questions at the terminal with the system's own touch boxes.
class InterlocutorTactil : public Interlocutor {
public:
    void Informar(const QString& texto, const QString& titulo) override;
    void Avisar(const QString& texto, const QString& titulo) override;
    void Celebrar(const QString& texto, const QString& titulo) override;
    bool Preguntar(const QString& texto, const QString& titulo) override;
    std::optional<double> PedirNumero(const QString& texto, const QString& titulo, double inicial) override;
    std::optional<QString> PedirTexto(const QString& texto, const QString& titulo, const QString& inicial) override;
    void MostrarDatos(const QString& texto, const Recordset& filas, const QString& titulo) override;
};
