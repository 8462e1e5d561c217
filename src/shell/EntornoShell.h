#pragma once
#include <QDate>
#include <QString>

// What the shell takes from the settings, the start-up and the order store, in one place.
namespace EntornoShell {
// The working date of the business day, and as stored ("yyyy-MM-dd").
QDate FechaTrabajo();
QString FechaTrabajoTexto();
// The terminal mode of the `acceso` file ("MAESTRO", "TERMINAL", ... or empty).
QString ModoTerminal();
QString NombreEstablecimiento();
int ModoFuncionamiento();
bool ClaveAdicional();
bool ServidorUnoUno();
bool ServidorUnoMuchos();
// The regime the settings hold, and the one the session applies.
QString RegimenConfigurado();
void setRegimenEstablecimiento(const QString& regimen);
// Loads the second batch of settings.
void SegundoLoteAjustes();
// The open day's sales total and the number of products for sale.
double VentasDelDia();
int ProductosRegistrados();
}
