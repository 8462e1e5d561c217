#pragma once
#include "data/Ajustes.h"
#include "data/FechaTrabajo.h"
#include "data/RegistroMedioPago.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QtGlobal>
#include <functional>

// Loading the settings snapshot (data/Ajustes.h) from XX0100. Each field holds its initial value
// until the first load; every load replaces all of its batch, so a setting removed from the table
// falls back to its missing-row value.

// Loads the first batch (identity, invoicing, synchronisation). Start-up runs
// it right after opening the database; the configuration panel runs both batches again.
void VariablesEntorno();
// Loads the second batch (operation, printing, tips, closing reports, payment means, ticket
// routes, happy hour). Needs the regime from the first, and the working date.
void VariablesEntorno2();
// The visible payment means as the settings store holds them now, published in the snapshot when
// they changed since they were last read (by this terminal's configuration or another's): the
// till offers a means added without a restart. The first call of a run that never read the
// settings only takes note of them.
void ActualizarMediosPago();

// A subsystem that keeps state of its own drawn from the settings (the ticket routes of the
// printing) registers its loader at start-up, as the schema steps do; every load of the second
// batch runs the loaders at its end, in the order they were registered.
struct RegistroCargaAjustes {
    explicit RegistroCargaAjustes(std::function<void()> cargar);
};

// Where the remote-support program is looked for when its setting is empty; the first that exists.
QStringList RutasTeamViewerConocidas();
QString PrimeraRutaExistente(const QStringList& rutas);
