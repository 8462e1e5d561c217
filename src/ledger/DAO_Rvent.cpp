// The close-time writers of the summary ledger and the month close.
#include "ledger/DAO_Rvent.h"
#include "ledger/CentavosDiario.h"
#include "ledger/TextoSinMayusculas.h"
#include "inventory/LibroRvent.h"
#include "data/Dinero.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/Utilidades.h"

#include <cmath>
#include <functional>

namespace dao_rvent {

namespace t = texto_sin_mayusculas;

// The SQL of an amount in centavos, a half centavo to the even one, as money is kept.
QString centavos(const QString& x)
{
    return QStringLiteral("(CASE WHEN ABS((%1) * 100 - ROUND((%1) * 100)) = 0.5 THEN 2 * ROUND((%1) * 50) ELSE ROUND((%1) * 100) END)").arg(x);
}

// The SQL of a figure made whole, a half to the even neighbour.
QString enteroPar(const QString& x)
{
    return QStringLiteral("(CASE WHEN ABS((%1) - ROUND(%1)) = 0.5 THEN 2 * ROUND((%1) / 2) ELSE ROUND(%1) END)").arg(x);
}

// The key a derived text column (a spelling already chosen inside a subquery) groups by.
QString claveDerivada(const QString& columna)
{
    return t::EnServidor() ? t::Clave(columna) : columna + QStringLiteral(" COLLATE NOCASE");
}

// An area or category as the ledger names it: an empty text is summed under "NULL", a missing
// one stays missing.
QString nombreGrupo(const QString& x)
{
    return QStringLiteral("CASE WHEN %1 = '' THEN 'NULL' ELSE %1 END").arg(x);
}

// One family's rows from the groups `g` (a WITH clause of rows of an area key kn, its spelling n
// and a product code key kc, carrying what `sumas` adds up): first one row per area of the rows
// `soloArea` picks, then one per category of the catalogue (a line of a product the catalogue
// lacks has no category), each under its concept. `p` are g's parameters. `impuesto`, when
// given, is a column of g that splits the groups and follows the concept's text. One statement;
// the rows go in by family, concept and name.
void escribirFamilia(const QString& g, const QString& sumas, const QString& conceptoArea, int itemArea, const QString& conceptoCategoria,
                     int itemCategoria, Parametros p = {}, const QString& impuesto = {}, const QString& soloArea = QStringLiteral("1 = 1"))
{
    const QString concepto = impuesto.isEmpty() ? QStringLiteral("'%1'")
                                                : QStringLiteral("'%1' || COALESCE(%2, '')").arg(QStringLiteral("%1"), t::Muestra(impuesto));
    const QString porImpuesto = impuesto.isEmpty() ? QString() : QStringLiteral(", ") + claveDerivada(QStringLiteral("COALESCE(%1, '')").arg(impuesto));
    LibroRvent::Copiar(QStringLiteral("Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item"), g + QStringLiteral(
        " SELECT Concepto, Nombre, Cantidad, Valor, SubTotal, CAST(? AS TEXT), Item FROM ("
        "SELECT %1 AS Item, %2 AS Concepto, %3 AS Nombre, %4 FROM g WHERE %5 GROUP BY %6%7 "
        "UNION ALL "
        "SELECT %8, %9, %10, %4 FROM g JOIN PRODUCTOS P ON %11 = g.kc GROUP BY %12%7) x ORDER BY Item, Concepto, Nombre")
        .arg(QString::number(itemArea), concepto.arg(conceptoArea), nombreGrupo(t::Muestra(QStringLiteral("g.n"))), sumas, soloArea,
             claveDerivada(QStringLiteral("g.kn")), porImpuesto, QString::number(itemCategoria), concepto.arg(conceptoCategoria))
        .arg(nombreGrupo(t::Muestra(QStringLiteral("P.Categoria"))), t::Clave(QStringLiteral("P.CodigoAB")), t::Clave(QStringLiteral("P.Categoria"))),
                       p << FechaTrabajoTexto());
}

} // namespace dao_rvent

int DAO_Rvent::InsertarRegistro(const RegistroRVent& r, double item)
{
    FilaRvent f;
    f.NombreProducto = r.NombreProducto.isEmpty() ? QStringLiteral(" ") : r.NombreProducto;
    f.Valor = r.Valor.Campo();
    f.SubTotal = r.SubTotal.Campo();
    f.Concepto = r.Concepto;
    f.Fecha = FechaTrabajoTexto();
    f.Cantidad = r.Cantidad;
    f.Hora = Ahora();
    f.Item = item;
    f.Codigo = r.Codigo;
    LibroRvent::Anotar(f);
    return 0;
}

std::optional<std::pair<Dinero, Dinero>> DAO_Rvent::SaldosCaja(const QDate& desde, const QDate& hasta)
{
    const QDate fin = hasta.isValid() ? hasta : desde;
    Recordset inicial = ConnAdmin->Query(QStringLiteral(
        "SELECT Valor FROM RVENT WHERE Concepto = 'Efectivo' AND NombreProducto = 'Saldo Inicial' AND Fecha = ? ORDER BY Id LIMIT 1"), {desde});
    Recordset final_ = ConnAdmin->Query(QStringLiteral(
        "SELECT Valor FROM RVENT WHERE Concepto = 'Efectivo' AND NombreProducto = 'Nuevo Saldo' AND Fecha = ? ORDER BY Id DESC LIMIT 1"), {fin});
    if (inicial.Eof() || final_.Eof())
        return std::nullopt;
    return std::make_pair(Dinero::DeCampo(inicial.Field(QStringLiteral("Valor"))), Dinero::DeCampo(final_.Field(QStringLiteral("Valor"))));
}

void DAO_Rvent::ActualizarCostoVentas()
{
    LibroRvent::CostearVentas(FechaTrabajoTexto());
}

void DAO_Rvent::setVentasAreaCategoria()
{
    // Grouped by area and product first: each group's value is taken to the centavo before the
    // areas and categories add them up.
    namespace t = texto_sin_mayusculas;
    const QString g = QStringLiteral(
        "WITH g AS MATERIALIZED (SELECT %1 AS kn, %2 AS n, %3 AS kc, %4 AS c, SUM(Cantidad) AS q FROM COMANDAS WHERE %5 GROUP BY %1, %3)")
        .arg(t::Clave(QStringLiteral("Negocio")), t::Muestra(QStringLiteral("Negocio")), t::Clave(QStringLiteral("CodigoAB")),
             dao_rvent::centavos(QStringLiteral("SUM(Valor)")), t::Igual(QStringLiteral("Concepto"), QStringLiteral("Ventas")));
    // No base: a null of the column's type, as the server types a union's columns.
    const QString sinBase = t::EnServidor() ? QStringLiteral("CAST(NULL AS DOUBLE PRECISION)") : QStringLiteral("NULL");
    dao_rvent::escribirFamilia(g, QStringLiteral("COALESCE(SUM(g.q), 0) AS Cantidad, COALESCE(SUM(g.c), 0) / 100.0 AS Valor, %1 AS SubTotal").arg(sinBase),
                               QStringLiteral("Ventas por Area de Preparacion"), 202, QStringLiteral("Ventas por Categoria"), 203);
}

void DAO_Rvent::setDescuentosAreaCategoria()
{
    // A line takes part once when its invoice carries a sales discount row, whatever else the
    // outflow table holds under the same number. Its discount is what its value has beyond its
    // base and tax. A discounted base keeps fractions of a centavo, so the invoice's discount is
    // taken to the centavo and shared over its lines in proportion to their positive discounts
    // (in whole pesos when the currency has no decimals and the discount is whole), the leftover
    // units to the largest remainders, the first line on a tie: the areas' and categories'
    // discounts then add up to the invoices' to the centavo, and each line's net sale is its
    // value less its share. The engine shares it, in one statement for both families.
    namespace t = texto_sin_mayusculas;
    const bool servidor = t::EnServidor();
    const int decimales = Dinero::Decimales();
    const int multiplo = decimales >= 2 ? 1 : decimales == 1 ? 10 : 100;
    const QString doble = servidor ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    // A share is never below zero: its whole part is the truncation.
    const QString piso = servidor ? QStringLiteral("floor(x)") : QStringLiteral("CAST(x AS INTEGER)");
    const QString g = QStringLiteral(
        "WITH l AS (SELECT C.IdFactura AS f, C.IDCOMANDA AS i, %1 AS kn, C.Negocio AS n, %2 AS kc, %3 AS vc, "
        "C.Valor - C.BImp - COALESCE(C.ImpVr, 0) AS d FROM COMANDAS C "
        "WHERE %4 AND C.BImp IS NOT NULL AND C.Fecha = ? "
        // The outflow table is small, and its number's index finds an invoice's rows.
        "AND EXISTS (SELECT 1 FROM COMANCYG G WHERE G.Concepto = 'Descuentos en Ventas' AND G.IdFactura = CAST(C.IdFactura AS CITEXT))), "
        // Each invoice's sums beside its lines, by windows over one sort, not a join back.
        "w AS (SELECT l.*, CAST(%5 AS BIGINT) AS tc, SUM(CASE WHEN d > 0 THEN d ELSE 0 END) OVER (PARTITION BY f) AS suma, "
        "COUNT(*) OVER (PARTITION BY f) AS nl FROM l), "
        "m AS (SELECT w.*, CASE WHEN tc < 0 THEN -1 ELSE 1 END AS signo, CASE WHEN ABS(tc) % %6 = 0 THEN %6 ELSE 1 END AS mult FROM w), "
        "cx AS (SELECT i, f, kn, n, kc, vc, signo, mult, ABS(tc) / mult AS total, "
        "CASE WHEN suma > 0 THEN CAST(ABS(tc) / mult AS %7) * ((CASE WHEN d > 0 THEN d ELSE 0 END) / suma) "
        "ELSE CAST(ABS(tc) / mult AS %7) / nl END AS x FROM m), "
        "cu AS (SELECT cx.*, %8 AS u FROM cx), "
        "cr AS (SELECT cu.*, ROW_NUMBER() OVER r AS puesto, SUM(u) OVER (r ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING) AS asignado "
        "FROM cu WINDOW r AS (PARTITION BY f ORDER BY x - u DESC, i)), "
        // Read twice, by area and by category: kept once.
        "g AS MATERIALIZED (SELECT kn, n, kc, vc, signo * (u + CASE WHEN puesto <= total - asignado THEN 1 ELSE 0 END) * mult AS parte FROM cr)")
        .arg(t::Clave(QStringLiteral("C.Negocio")), t::Clave(QStringLiteral("C.CodigoAB")), dao_rvent::centavos(QStringLiteral("C.Valor")),
             t::Igual(QStringLiteral("C.Concepto"), QStringLiteral("Ventas")), dao_rvent::centavos(QStringLiteral("SUM(d) OVER (PARTITION BY f)")),
             QString::number(multiplo), doble, piso);
    dao_rvent::escribirFamilia(g, QStringLiteral("COUNT(*) AS Cantidad, SUM(g.parte) / 100.0 AS Valor, SUM(g.vc - g.parte) / 100.0 AS SubTotal"),
                               QStringLiteral("Descuento por Area"), 67, QStringLiteral("Descuento por Categoria"), 68, {FechaTrabajoTexto()});
}

void DAO_Rvent::setImpuestosAreaCategoria()
{
    // The area rows count the sale lines, the category rows every line with a base. Lines are
    // grouped by their base too, so that each base is made whole, half to even, before it is added.
    namespace t = texto_sin_mayusculas;
    const QString venta = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(t::Igual(QStringLiteral("Concepto"), QStringLiteral("Ventas")));
    const QString g = QStringLiteral(
        "WITH g AS MATERIALIZED (SELECT %1 AS venta, %2 AS kn, %3 AS n, %4 AS kc, %5 AS imp, COUNT(*) AS nl, "
        "%6 AS ic, COUNT(*) * %7 * 100 AS bc FROM COMANDAS WHERE BImp IS NOT NULL GROUP BY %1, %2, %4, %8, BImp)")
        .arg(venta, t::Clave(QStringLiteral("Negocio")), t::Muestra(QStringLiteral("Negocio")), t::Clave(QStringLiteral("CodigoAB")),
             t::Muestra(QStringLiteral("ImpX")), dao_rvent::centavos(QStringLiteral("SUM(ImpVr)")), dao_rvent::enteroPar(QStringLiteral("BImp")),
             t::Clave(QStringLiteral("ImpX")));
    dao_rvent::escribirFamilia(g, QStringLiteral("SUM(g.nl) AS Cantidad, COALESCE(SUM(g.ic), 0) / 100.0 AS Valor, SUM(g.bc) / 100.0 AS SubTotal"),
                               QStringLiteral("Impuestos por Area "), 67, QStringLiteral("Impuesto por Categoria "), 68, {},
                               QStringLiteral("g.imp"), QStringLiteral("g.venta = 1"));
}

void DAO_Rvent::setVentasHora()
{
    namespace t = texto_sin_mayusculas;
    const QString d = FechaTrabajoTexto();
    const QString ventas = t::Igual(QStringLiteral("Concepto"), QStringLiteral("Ventas"));
    // The hour as a plain number ("9"), as the ledger has always named it.
    const QString columnas = QStringLiteral("Concepto, NombreProducto, Valor, Fecha, Item");
    LibroRvent::Copiar(columnas, QStringLiteral(
        "SELECT 'Ventas Hora', CAST(CAST(SUBSTR(Hora, 1, 2) AS INTEGER) AS TEXT), ") + CentavosDiario::SumaPesos(QStringLiteral("Valor")) +
        QStringLiteral(", Fecha, 200 FROM COMANDAS "
        "WHERE %1 AND Fecha = ? GROUP BY CAST(CAST(SUBSTR(Hora, 1, 2) AS INTEGER) AS TEXT), Fecha").arg(ventas), {d});
    // By table as the tables' index orders them (some tens of groups).
    LibroRvent::Copiar(columnas, QStringLiteral(
        "SELECT 'Ventas Mesa', IdMesa, ") + CentavosDiario::SumaPesos(QStringLiteral("Valor")) +
        QStringLiteral(", Fecha, 201 FROM COMANDAS WHERE Concepto = 'Ventas' AND Fecha = ? GROUP BY IdMesa, Fecha"),
                       {d});
}

void DAO_Rvent::EscribirDia(const std::function<void(const QString&)>& paso)
{
    const auto avisar = [&paso](const QString& texto) {
        if (paso)
            paso(texto);
    };
    avisar(QStringLiteral("Consolidando informacion de ventas por area de preparación y categoria"));
    setVentasAreaCategoria();
    avisar(QStringLiteral("Consolidando informacion de descuentos por area de preparación y categoria"));
    setDescuentosAreaCategoria();
    avisar(QStringLiteral("Consolidando informacion de impuestos por area de preparación y categoria"));
    setImpuestosAreaCategoria();
    avisar(QStringLiteral("Consolidando informacion de ventas por hora"));
    setVentasHora();
    avisar(QStringLiteral("Consolidando informacion de compras por proveedor"));
    setComprasProveedor();
}

void DAO_Rvent::setComprasProveedor()
{
    LibroRvent::Copiar(QStringLiteral("Concepto, NombreProducto, Valor, Fecha, Item, Tercero, SubTotal, Cantidad"), QStringLiteral(
        "SELECT 'Egresos Terceros', Detalle, ") + CentavosDiario::SumaPesos(QStringLiteral("Valor")) +
        QStringLiteral(", Fecha, 201, Tercero, SUM(Valor - COALESCE(ImpVr, 0)), 1 FROM COMANCYG "
        "WHERE Concepto = 'Compras y Gastos' GROUP BY Detalle, Especie, Fecha, Tercero"));
}

std::optional<std::pair<int, int>> DAO_Rvent::MesTerminado(const QDate& diaCerrado)
{
    if (!diaCerrado.isValid() || diaCerrado.day() != 1)
        return std::nullopt;
    const QDate anterior = diaCerrado.addDays(-1);
    return std::make_pair(anterior.month(), anterior.year());
}

void DAO_Rvent::AnotarMes(const QString& concepto, const QString& nombre, double cantidad, const QVariant& valor, const QString& mes)
{
    ConnAdmin->comando(QStringLiteral("INSERT INTO RVMES (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, CODIGO) VALUES (?, ?, ?, ?, ?)"),
                       {concepto, nombre, cantidad, valor, mes});
}

void DAO_Rvent::TotalizarMes(const QString& total, const QString& concepto, const QString& nombre, const QVariant& codigo,
                             const QVariant& cantidad, const QVariant& valor)
{
    ConnAdmin->comando(QStringLiteral(
        "UPDATE RVMES SET TNpMes = ? WHERE CONCEPTO = ? AND NOMBREPRODUCTO = ? AND CODIGO = ? AND CANTIDAD = ? AND VALOR = ?"),
                       {total, concepto, nombre, codigo, cantidad, valor});
}

void DAO_Rvent::setCierreMes(int mes, int anio)
{
    const QDate primero(anio, mes, 1);
    if (!primero.isValid()) {
        MsgInformacion(QStringLiteral("El mes %1 de %2 no es válido para el cierre de mes").arg(mes).arg(anio));
        return;
    }
    const QDate siguiente = primero.addMonths(1);
    const QDate ultimo = siguiente.addDays(-1);
    const bool propia = !ConnAdmin->EnTransaccion();
    try {
        EnTransaccion(*ConnAdmin, [&] {
            ConnAdmin->comando(QStringLiteral("DELETE FROM RVMES WHERE FECHA = ?"), {ultimo});
            ConnAdmin->comando(QStringLiteral(
                "INSERT INTO RVMES (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, FECHA, CODIGO, CODIGOC) "
                "SELECT Concepto, NombreProducto, SUM(Cantidad), SUM(Valor), CAST(? AS TEXT), Codigo, CodigoC FROM RVENT "
                "WHERE Fecha >= ? AND Fecha < ? GROUP BY Concepto, NombreProducto, Codigo, CodigoC"),
                               {ultimo, primero, siguiente});
        });
    } catch (const ErrorBD& e) {
        if (!propia)
            throw;
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure setCierreMes of Módulo de clase DAO_Rvent").arg(e.Numero()).arg(e.Descripcion()));
    }
}
