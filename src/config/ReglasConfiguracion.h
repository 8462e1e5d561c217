#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The rules of the configuration panel that need neither the screen nor the database.
namespace ReglasConfiguracion {

// Kinds of third party a payment means is charged to: the chosen entries of the list, each
// followed by ", ", in the reverse of the list's order ("MESERO, CLIENTE, ").
QString TextoUsuarios(const QStringList& entradas, const QVector<bool>& elegidas);
// Which entries such a text names (pieces compared exactly).
QVector<bool> UsuariosElegidos(const QString& texto, const QStringList& entradas);

// The slot a product moves to when its tax is clicked: the slots from 1 up to the one before
// the first "Ninguno" from slot 2 on (all eight when none) form the cycle; the last one, or a
// slot outside the cycle, goes back to 1. `nombres` are the eight slot names.
int SiguienteImpuesto(const QStringList& nombres, int actual);

// An hour of the day "00" to "23" (one or two digits), as two digits.
std::optional<QString> Hora(const QString& texto);
// A whole number of 1 or more, written with digits only.
std::optional<qlonglong> EnteroPositivo(const QString& texto);
// A number as the till types it ("12,5", "12.5"); nothing for an empty or other text.
std::optional<double> Numero(const QString& texto);

// The resolution date as stored (dd/MM/yyyy) and as shown: a text shorter than 9 characters,
// or one that is no date, shows 01/01/1976.
QDate FechaResolucion(const QString& almacenada);
QString TextoFechaResolucion(const QDate& fecha);

// The picture formats the panel stores (BMP, JPEG, GIF, PNG), told by their first bytes.
bool EsImagen(const QByteArray& datos);

// "HH**HH" of a weekday row, split; empty parts when there is no "**".
std::pair<QString, QString> PartirVentana(const QString& ventana);

} // namespace ReglasConfiguracion
