/*
 * Writes the accounts with third parties in table CXPG. Anotar maps each FilaCxPg field to its
 * column through the table below; the settle calls change only rows still 'Pendiente' and report
 * whether they did; the delete calls build their WHERE from the public filters, so a caller can
 * SELECT with the same filter and parameters and read the rows before they go.
 */
#include "parties/AsientosCxPg.h"
#include "data/InsercionFilas.h"

#include <QStringList>

namespace asientos_cxpg {

// Each pair ties a CXPG column name to the FilaCxPg member it is read from. A member with no pair
// here is never written by Anotar, so a new field needs its entry too.
constexpr ColumnaFila<FilaCxPg> Columnas[] = {
    {"IdEmpleado", &FilaCxPg::IdEmpleado}, {"NombreProducto", &FilaCxPg::NombreProducto}, {"Nombre", &FilaCxPg::Nombre},
    {"Cantidad", &FilaCxPg::Cantidad},     {"Valor", &FilaCxPg::Valor},                   {"Fecha", &FilaCxPg::Fecha},
    {"Hora", &FilaCxPg::Hora},             {"Estado", &FilaCxPg::Estado},                 {"Concepto", &FilaCxPg::Concepto},
    {"Ok", &FilaCxPg::Ok},                 {"IdProducto", &FilaCxPg::IdProducto},         {"Supervisor", &FilaCxPg::Supervisor},
    {"IdFactura", &FilaCxPg::IdFactura},   {"Codigo", &FilaCxPg::Codigo},                 {"Tercero", &FilaCxPg::Tercero},
    {"FechaPago", &FilaCxPg::FechaPago},   {"Especie", &FilaCxPg::Especie},
};

} // namespace asientos_cxpg

// Five placeholders, in the order ClaveVenta returns its values: invoice, date, then the three
// concept texts.
const QString AsientosCxPg::FiltroVenta = QStringLiteral(" FROM CXPG WHERE IdFactura = ? AND Fecha = ? AND Concepto IN (?, ?, ?)");
// The concept is fixed in the text, so this filter takes only two parameters: invoice and party.
const QString AsientosCxPg::FiltroCompra =
    QStringLiteral(" FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? AND Concepto = 'Compras y Gastos'");

// Builds the concept texts the sale entries carry. For idFactura "12": "Consumo Factura N° 12",
// "Cortesia Factura N° 12" and "Pago por abono Factura 12".
Parametros AsientosCxPg::ClaveVenta(const QString& idFactura, const QVariant& fecha)
{
    return {idFactura, fecha, QStringLiteral("Consumo Factura N° ") + idFactura, QStringLiteral("Cortesia Factura N° ") + idFactura,
            QStringLiteral("Pago por abono Factura ") + idFactura};
}

qlonglong AsientosCxPg::Anotar(const FilaCxPg& fila)
{
    return InsertarFila(QStringLiteral("CXPG"), asientos_cxpg::Columnas, fila);
}

// The condition on 'Pendiente' makes a second settle of the same entry change 0 rows and return
// false instead of overwriting the first payment.
bool AsientosCxPg::Saldar(qlonglong id, const QVariant& especie, const QVariant& supervisor, const QVariant& fechaPago)
{
    return ConnAdmin->comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = ?, Supervisor = ?, FechaPago = ? "
                                             "WHERE IDCOMANDA = ? AND Estado = 'Pendiente'"),
                              {especie, supervisor, fechaPago, id})
        > 0;
}

// Especie is copied from the row's own IdProducto column; Supervisor is left as it was.
bool AsientosCxPg::SaldarConSuMedio(qlonglong id, const QVariant& fechaPago)
{
    return ConnAdmin->comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = IdProducto, FechaPago = ? "
                                             "WHERE IDCOMANDA = ? AND Estado = 'Pendiente'"),
                              {fechaPago, id})
        > 0;
}

// Parameters follow the placeholders: payment date first, then invoice and party. Returns the
// count, 0 when nothing was open.
int AsientosCxPg::SaldarFactura(const QVariant& idFactura, const QVariant& idTercero, const QVariant& fechaPago)
{
    return ConnAdmin->comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', FechaPago = ? "
                                             "WHERE IdFactura = ? AND IdEmpleado = ? AND Estado = 'Pendiente'"),
                              {fechaPago, idFactura, idTercero});
}

// No condition on Estado: any entry with that key is reopened. Supervisor is not cleared.
void AsientosCxPg::Reabrir(qlonglong id)
{
    ConnAdmin->comando(QStringLiteral("UPDATE CXPG SET Estado = 'Pendiente', Especie = NULL, FechaPago = NULL WHERE IDCOMANDA = ?"), {id});
}

void AsientosCxPg::BorrarDeVenta(const QString& idFactura, const QVariant& fecha)
{
    ConnAdmin->comando(QStringLiteral("DELETE") + FiltroVenta, ClaveVenta(idFactura, fecha));
}

void AsientosCxPg::BorrarDeCompra(const QVariant& idFactura, const QVariant& idTercero)
{
    ConnAdmin->comando(QStringLiteral("DELETE") + FiltroCompra, {idFactura, idTercero});
}

void AsientosCxPg::Borrar(qlonglong id)
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM CXPG WHERE IDCOMANDA = ?"), {id});
}

void AsientosCxPg::PonerHora(qlonglong id, const QVariant& hora)
{
    ConnAdmin->comando(QStringLiteral("UPDATE CXPG SET Hora = ? WHERE IDCOMANDA = ?"), {hora, id});
}

// Besides the sums, the entry's IdFactura is overwritten with the text '0'.
void AsientosCxPg::Agrupar(qlonglong id, const QVariant& cantidad, const QVariant& valor)
{
    ConnAdmin->comando(QStringLiteral("UPDATE CXPG SET Cantidad = ?, Valor = ?, IdFactura = '0' WHERE IDCOMANDA = ?"), {cantidad, valor, id});
}

// Removes every row with that IdFactura, whatever its other columns hold.
void AsientosCxPg::BorrarMarcadas()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM CXPG WHERE IdFactura = '****'"));
}
