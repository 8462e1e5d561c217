// The summary-ledger rows the close writes itself, one statement per family, for the period
// the open-day tables hold.
#include "cash/CierreDiario.h"
#include "cash/Dao_Caja.h"
#include "data/Runtime.h"
#include "data/TextoSinMayusculas.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/LibroRvent.h"
#include "ledger/CentavosDiario.h"
#include "ledger/DAO_Rvent.h"
#include "orders/DAO_Comandas.h"

#include <QTime>

namespace resumen_cierre {

// Columns for the families that carry the product's area and category; a selection copied with
// them gives its thirteen values in this order.
const QString Trece = QStringLiteral(
    "Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, Area, CATEGORIA");
// Money is summed in whole centavos, so that a summary row holds its lines' exact total.
const QString SumaValor = CentavosDiario::SumaPesos(QStringLiteral("Valor"));
// The same centavo sum, qualified with the alias C, for the selections that join PRODUCTOS to the
// line table.
const QString SumaValorC = CentavosDiario::SumaPesos(QStringLiteral("C.Valor"));

// Columns for the families that end in CodigoC instead of Area and CATEGORIA; their selections
// give the values in this order, most with empty strings for the last three.
const QString Once = QStringLiteral(
    "Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, CodigoC");
// Columns of the day-total rows, which leave Codigo and everything after it out.
const QString Nueve = QStringLiteral("Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal");

// Every selection passed here holds exactly one placeholder, and the close's date is the only
// parameter handed with it to LibroRvent::Copiar.
void correr(const QString& columnas, const QString& seleccion, const QDate& fecha)
{
    LibroRvent::Copiar(columnas, seleccion, {fecha});
}

} // namespace resumen_cierre

using namespace resumen_cierre;

void ResumenCierre::Anulaciones()
{
    // The correction log is never emptied: each close writes the date's annulments anew, so
    // that a date with partial closes holds each annulment once.
    LibroRvent::Borrar(QStringLiteral("Anulacion"), m_fecha);
    // One row per annulled product: Valor and SubTotal both take the centavo sum, and Hora takes
    // the latest time, so deleted orders of 1 and 2 units become one row with Cantidad 3. The join
    // is by name, so an annulment whose name has no PRODUCTOS row is not written.
    correr(Trece, QStringLiteral(
        "SELECT 'Anulacion', C.NombreProducto, SUM(C.Cantidad), ") + SumaValorC + QStringLiteral(", MAX(C.Hora), C.Fecha, 100, 0, ") +
            SumaValorC + QStringLiteral(", "
        "P.CodigoAB, '', P.Negocio, P.Categoria "
        "FROM CORRECCIONES C INNER JOIN PRODUCTOS P ON P.NombreProducto = C.NombreProducto "
        "WHERE C.Fecha = ? AND C.Concepto = 'Comanda Borrada' "
        "GROUP BY C.Fecha, C.NombreProducto, P.CodigoAB, P.Negocio, P.Categoria"), m_fecha);
}

void ResumenCierre::Cortesias()
{
    // Courtesies keep Valor at 0 and put their worth in SubTotal. The concept prefixes the line's
    // own Concepto, which is grouped on as well, so one product under two courtesy concepts gives
    // two rows.
    correr(Trece, QStringLiteral(
        "SELECT 'Cortesia - ' || C.Concepto, C.NombreProducto, SUM(C.Cantidad), 0, MAX(C.Hora), C.Fecha, 1, 0, ") +
            SumaValorC + QStringLiteral(", "
        "C.CodigoAB, '', C.Negocio, P.Categoria "
        "FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.Fecha = ? AND C.Especie = 'Cortesia' "
        "GROUP BY C.Fecha, C.NombreProducto, C.CodigoAB, C.Negocio, P.Categoria, C.Concepto"), m_fecha);
}

void ResumenCierre::Ventas()
{
    // One row per product, with SubTotal the sum of tax value and base, a missing one counted as
    // 0. The join on CodigoAB leaves out lines whose code has no product.
    correr(Trece, QStringLiteral(
        "SELECT 'Ventas', C.NombreProducto, SUM(C.Cantidad), ") + SumaValorC + QStringLiteral(", MAX(C.Hora), C.Fecha, 1, 0, "
        "SUM(COALESCE(C.ImpVr, 0) + COALESCE(C.BImp, 0)), C.CodigoAB, '', C.Negocio, P.Categoria "
        "FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.Fecha = ? AND C.Concepto = 'Ventas' "
        "GROUP BY C.Fecha, C.NombreProducto, C.CodigoAB, C.Negocio, P.Categoria"), m_fecha);
    // The day total reads COMANDAS alone, so it also counts the lines the per-product rows left
    // out. A date with no sales yields no group and so no total row.
    correr(Nueve, QStringLiteral(
        "SELECT 'Venta Diaria', 'Total Ventas', SUM(Cantidad), ") + SumaValor + QStringLiteral(", MAX(Hora), Fecha, 1, 0, ") +
            SumaValor + QStringLiteral(" "
        "FROM COMANDAS WHERE Fecha = ? AND Concepto = 'Ventas' GROUP BY Fecha"), m_fecha);
}

// Grouping by CodigoC as well splits a product bought under two accounts into two rows, each with
// its own account.
void ResumenCierre::Compras()
{
    // Each row carries its lines' account, so that the purchase cross-tabs find it.
    correr(Once, QStringLiteral(
        "SELECT 'Compras y Gastos', NombreProducto, SUM(Cantidad), ") + SumaValor + QStringLiteral(", MAX(Hora), Fecha, 1, 0, ") +
            SumaValor + QStringLiteral(", CodigoAB, '', "
        "MAX(CodigoC) FROM COMANCYG WHERE Fecha = ? AND Concepto = 'Compras y Gastos' "
        "GROUP BY Fecha, NombreProducto, CodigoAB, CodigoC"), m_fecha);
    // The day total of purchases, written under the name 'Total Ventas' as the sales total is; a
    // date with no purchases gives no row.
    correr(Nueve, QStringLiteral(
        "SELECT 'Compras y Gastos Diaria', 'Total Ventas', SUM(Cantidad), ") + SumaValor + QStringLiteral(", MAX(Hora), Fecha, 1, 0, ") +
            SumaValor + QStringLiteral(" "
        "FROM COMANCYG WHERE Fecha = ? AND Concepto = 'Compras y Gastos' GROUP BY Fecha"), m_fecha);
}

void ResumenCierre::Descuentos()
{
    // All three selections read the same discount lines. The first gives one row per Especie; the
    // loop then adds two whole-day rows with the same sum that differ only in Concepto.
    const QString desde = QStringLiteral("FROM COMANCYG WHERE Fecha = ? AND Concepto = 'Descuentos en Ventas' ");
    correr(Once, QStringLiteral("SELECT 'Descuentos en Ventas', Especie, SUM(Cantidad), ") +
        SumaValor + QStringLiteral(", MAX(Hora), Fecha, 2, 0, ") +
               SumaValor + QStringLiteral(", '', '', '' ") + desde + QStringLiteral("GROUP BY Fecha, Especie"), m_fecha);
    for (const char* concepto : {"Descuentos en Ventas", "Descuentos en Ventas Diario"})
        correr(Once, QStringLiteral("SELECT '%1', 'Descuentos en Ventas', SUM(Cantidad), ").arg(QLatin1String(concepto)) + SumaValor +
                   QStringLiteral(", MAX(Hora), Fecha, 2, 0, ") + SumaValor + QStringLiteral(", '', '', '' ") + desde +
                   QStringLiteral("GROUP BY Fecha"), m_fecha);
}

void ResumenCierre::MediosPago()
{
    // The line's NombreProducto becomes the row's concept and its Detalle the row's name, one row
    // per pair; SubTotal stays 0.
    correr(Once, QStringLiteral(
        "SELECT NombreProducto, Detalle, SUM(Cantidad), ") + SumaValor + QStringLiteral(", MAX(Hora), Fecha, 2, 0, 0, '', '', '' "
        "FROM COMANDAS WHERE Fecha = ? AND Concepto = 'Caja Recibido' GROUP BY Fecha, NombreProducto, Detalle"), m_fecha);
}

void ResumenCierre::Impuestos()
{
    // One row per tax code. Lines whose ImpX is empty or NULL fail the comparison and are left
    // out. Cantidad counts lines, and Valor sums ImpVr as stored, not through the centavo sum.
    correr(Once, QStringLiteral(
        "SELECT 'Impuestos Recibidos', ImpX, COUNT(*), SUM(ImpVr), MAX(Hora), Fecha, 47, 0, SUM(COALESCE(BImp, 0)), '', '', '' "
        "FROM COMANDAS WHERE Fecha = ? AND Concepto = 'Ventas' AND ImpX <> '' GROUP BY Fecha, ImpX"), m_fecha);
}

void ResumenCierre::PagoProveedores()
{
    correr(Once, QStringLiteral(
        "SELECT 'Pago Proveedores', Mesero, COUNT(*), ") + SumaValor + QStringLiteral(", MAX(Hora), Fecha, 48, 0, 0, '', '', '' "
        "FROM COMANCYG WHERE Fecha = ? AND Concepto = 'Pago Proveedores' GROUP BY Mesero, Fecha"), m_fecha);
}

void ResumenCierre::Traslados()
{
    // The line's NombreProducto becomes the concept and its Detalle the name; each distinct pair
    // of the date gives one row with its count.
    correr(Once, QStringLiteral(
        "SELECT NombreProducto, Detalle, COUNT(*), ") + SumaValor + QStringLiteral(", MAX(Hora), Fecha, 49, 0, 0, '', '', '' "
        "FROM COMANCYG WHERE Fecha = ? AND Concepto = 'Traslado Efectivo' GROUP BY Detalle, NombreProducto, Fecha"), m_fecha);
}

void ResumenCierre::Ocupacion()
{
    // Diners: the numeric persons' marks of the sales lines.
    using namespace texto_sin_mayusculas;
    // The texto_sin_mayusculas helpers build the shown column, the comparison with 'Ventas' and
    // the grouping key for Detalle2.
    Recordset rs = ConnAdmin->Query(
        QStringLiteral("SELECT %1 AS Detalle2, MAX(Hora) AS Hora, COUNT(*) AS n FROM COMANDAS WHERE Fecha = ? AND %2 GROUP BY %3")
            .arg(Muestra(QStringLiteral("Detalle2")), Igual(QStringLiteral("Concepto"), QStringLiteral("Ventas")),
                 Clave(QStringLiteral("Detalle2"))),
        {m_fecha});
    // Diners are each numeric mark times its count of lines: marks "2" on 3 lines and "4" on 1
    // line give 2 times 3 plus 4 times 1, which is 10; other marks are skipped.
    double comensales = 0;
    QString hora;
    bool alguno = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString d = rs.Texto(QStringLiteral("Detalle2")).trimmed();
        if (!EsNumerico(d))
            continue;
        alguno = true;
        comensales += ValorNumerico(d) * rs.Doble(QStringLiteral("n"));
        hora = qMax(hora, rs.Texto(QStringLiteral("Hora")));
    }
    // With no numeric mark at all, no row is written rather than a zero row.
    if (alguno)
        LibroRvent::Copiar(Once, QStringLiteral("VALUES ('Ocupacion', 'Comensales Hoy', ?, 0, ?, ?, 50, 0, 0, '', '', '')"),
                           {comensales, hora, m_fecha});
}

void ResumenCierre::Efectivo(Dinero saldoFinal)
{
    // Five rows under the concept 'Efectivo', each with Cantidad 1. Saldo Inicial comes from
    // DAO_Comandas, the three movements from Dao_Caja, and Nuevo Saldo from the caller.
    Dao_Caja caja;
    const struct {
        const char* nombre;
        Dinero valor;
        double item;
    } filas[] = {
        {"Saldo Inicial", DAO_Comandas().saldoInicial(), 49},
        {"Ingresos Efectivo", caja.getIngresosEfectivo(), 50},
        {"Egresos Efectivo", caja.getEgresosEfectivo(), 51},
        {"Pagos Efectivo", caja.getPagos(), 52},
        {"Nuevo Saldo", saldoFinal, 51},
    };
    DAO_Rvent rvent;
    for (const auto& f : filas) {
        RegistroRVent r;
        r.Concepto = QStringLiteral("Efectivo");
        r.NombreProducto = QString::fromUtf8(f.nombre);
        r.Cantidad = 1;
        r.Valor = f.valor;
        rvent.InsertarRegistro(r, f.item);
    }
}
