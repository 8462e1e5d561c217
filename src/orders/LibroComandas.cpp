/*
 * Runs the order store's statements against COMANDAS on the shared ConnAdmin. One row, picked by
 * RegistroControl's condition, is a control row rather than a sale: its IdFactura is the invoice
 * counter, IdProducto a copy of it taken at CerrarDia, Cantidad a counter, Valor the opening
 * balance and Fecha the working date. The remaining methods insert lines through the column table
 * below and move single lines, a table's pending account or an invoice's rows between states and
 * marks.
 */
#include "orders/LibroComandas.h"
#include "data/InsercionFilas.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "orders/RegistroControl.h"

#include <QStringList>
#include <array>

namespace libro_comandas {

using C = ColumnaFila<FilaComanda>;
using F = FilaComanda;
// Thirty-three columns in COMANDAS' own order after IDCOMANDA, which is left out so the database
// gives each new row its key; a column added to the table and to FilaComanda is never written
// unless listed here.
const std::array<C, 33> Columnas{{
    {"IdMesa", &F::IdMesa},       {"NombreProducto", &F::NombreProducto}, {"CodigoAB", &F::CodigoAB},   {"Cantidad", &F::Cantidad},
    {"Valor", &F::Valor},         {"Fecha", &F::Fecha},                   {"Hora", &F::Hora},           {"Mesero", &F::Mesero},
    {"Nick", &F::Nick},           {"Especie", &F::Especie},               {"Estado", &F::Estado},       {"Concepto", &F::Concepto},
    {"Ok", &F::Ok},               {"DespCoc", &F::DespCoc},               {"Desp", &F::Desp},           {"Tdc", &F::Tdc},
    {"Tdm", &F::Tdm},             {"Negocio", &F::Negocio},               {"Tin", &F::Tin},             {"IdProducto", &F::IdProducto},
    {"Detalle", &F::Detalle},     {"Detalle1", &F::Detalle1},             {"Detalle2", &F::Detalle2},   {"ImprCoc", &F::ImprCoc},
    {"ImprM", &F::ImprM},         {"BImp", &F::BImp},                     {"ImpX", &F::ImpX},           {"ImpVr", &F::ImpVr},
    {"IdFactura", &F::IdFactura}, {"Tercero", &F::Tercero},               {"Usuario", &F::Usuario},     {"EstadoServer", &F::EstadoServer},
    {"idComandServer", &F::idComandServer},
}};

// The counter, date and balance statements add this to their WHERE so that only the control row
// changes.
const QString& control()
{
    return RegistroControl::Condicion();
}

} // namespace libro_comandas

using libro_comandas::control;

qlonglong LibroComandas::Anotar(const FilaComanda& fila)
{
    return InsertarFila(QStringLiteral("COMANDAS"), libro_comandas::Columnas, fila);
}

void LibroComandas::AnotarVarias(const QVector<FilaComanda>& filas)
{
    InsertarFilas(QStringLiteral("COMANDAS"), libro_comandas::Columnas, filas, false);
}

// As AnotarVarias, but with the last argument true, and InsertarFilas' Recordset goes back to the
// caller.
Recordset LibroComandas::AnotarYLeer(const QVector<FilaComanda>& filas)
{
    return InsertarFilas(QStringLiteral("COMANDAS"), libro_comandas::Columnas, filas, true);
}

// Pendiente with Ventas is what PENDIENTES and ReclamarFactura select, so a line built here stays
// open until Cobrar cancels it.
FilaComanda FilaComanda::VentaPendiente()
{
    FilaComanda f;
    f.Estado = QStringLiteral("Pendiente");
    f.Concepto = QStringLiteral("Ventas");
    f.Ok = QStringLiteral("0");
    f.DespCoc = QStringLiteral("Y");
    f.Desp = QStringLiteral("X");
    f.Tdc = 0;
    f.Tdm = 0;
    f.Tin = QStringLiteral("O");
    f.ImprCoc = QStringLiteral(" ");
    return f;
}

int LibroComandas::Eliminar(qlonglong idComanda)
{
    return ConnAdmin->comando(QStringLiteral("DELETE FROM COMANDAS WHERE IDCOMANDA = ?"), {idComanda});
}

void LibroComandas::EliminarSalvoControl()
{
    // The IS NULL arm is needed because NOT (NombreProducto = '…') is NULL for a nameless row,
    // which WHERE would keep; salen is never NULL itself, so (salen) IS NOT TRUE selects exactly
    // the rows that stay.
    const QString salen = QStringLiteral("NombreProducto IS NULL OR NOT (%1)").arg(control());
    // The server cascades to the side dishes once per line deleted. When every side dish leaves
    // with the day, both tables are emptied at once and the rows that stay written back as they
    // were (same key; the numbering goes on). The tables stay locked until the transaction ends.
    if (ConnAdmin->motor() == Motor::PostgreSQL
        && ConnAdmin->Query(QStringLiteral("SELECT ID FROM ACOMPANAMIENTOS WHERE IDCOMANDA IN (SELECT IDCOMANDA FROM COMANDAS "
                                           "WHERE (%1) IS NOT TRUE) LIMIT 1").arg(salen)).Eof()) {
        EnTransaccion(*ConnAdmin, [&] {
            // The copy comes first: after TRUNCATE the control row and every staying row would be
            // gone.
            ConnAdmin->comando(QStringLiteral("CREATE TEMPORARY TABLE COMANDAS_QUEDAN AS SELECT * FROM COMANDAS WHERE (%1) IS NOT TRUE").arg(salen));
            ConnAdmin->comando(QStringLiteral("TRUNCATE COMANDAS, ACOMPANAMIENTOS"));
            // SELECT * relies on the copy having the table's columns in order, which CREATE TABLE
            // AS gives; keys return unchanged.
            ConnAdmin->comando(QStringLiteral("INSERT INTO COMANDAS SELECT * FROM COMANDAS_QUEDAN"));
            ConnAdmin->comando(QStringLiteral("DROP TABLE COMANDAS_QUEDAN"));
        });
        return;
    }
    // Side-dish lines leave with their order lines.
    ConnAdmin->comando(QStringLiteral("DELETE FROM COMANDAS WHERE ") + salen);
}

void LibroComandas::MarcarImpresion(qlonglong idComanda, const QString& marca)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET ImprM = ? WHERE IDCOMANDA = ?"), {marca, idComanda});
}

void LibroComandas::Fechar(const QVariant& fecha)
{
    // Rows already on the date are skipped, so only differing rows are rewritten; fecha is bound
    // once per placeholder.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE NOT (%1) AND (Fecha IS NULL OR Fecha <> ?)").arg(control()),
                       {fecha, fecha});
}

void LibroComandas::SumarAlContador(int n)
{
    // COALESCE starts an empty counter at zero: NULL plus 3 gives 3 instead of staying NULL.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = COALESCE(Cantidad, 0) + ? WHERE ") + control(), {n});
}

void LibroComandas::ReiniciarContador()
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = 1 WHERE ") + control());
}

qlonglong LibroComandas::Incrementar(const QString& columna, qlonglong paso)
{
    return ConnAdmin->Incrementar(QStringLiteral("COMANDAS"), columna, control(), {}, paso);
}

void LibroComandas::FijarSaldoInicial(const QVariant& saldo)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Valor = ? WHERE ") + control(), {saldo});
}

void LibroComandas::CerrarDia(const QVariant& saldo)
{
    // IdProducto takes the number the day ends on, which SubirFactura compares against IdFactura
    // to tell whether any invoice was taken since.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Valor = ?, IdProducto = IdFactura WHERE %1").arg(control()), {saldo});
}

Recordset LibroComandas::TomarFactura(const QString& condicion, const Parametros& p)
{
    // Increment and read are one statement, so the number returned is the one this update wrote; a
    // NULL counter yields 1.
    return ConnAdmin->Query(
        QStringLiteral("UPDATE COMANDAS SET IdFactura = COALESCE(IdFactura, 0) + 1 WHERE %1 RETURNING IdFactura, Fecha").arg(condicion), p);
}

// Moves the counter up, never down: IdFactura 120 and IdProducto 100 with 500 give 500 and keep
// 100; both at 100 both become 500; IdFactura already 500 or more matches nothing, so false.
// IdProducto is assigned first, so its CASE sees the old number.
bool LibroComandas::SubirFactura(qlonglong factura)
{
    // One statement: another terminal taking a number at the same moment cannot be moved back.
    return ConnAdmin->comando(QStringLiteral(
               "UPDATE COMANDAS SET IdProducto = CASE WHEN IdProducto = IdFactura THEN ? ELSE IdProducto END, IdFactura = ? "
               "WHERE %1 AND IdFactura < ?").arg(control()),
                              {factura, factura, factura})
        > 0;
}

bool LibroComandas::TomarDia(const QVariant& fecha)
{
    // Cantidad = Cantidad changes nothing but still writes the control row; false once the stored
    // date is no longer fecha.
    return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = Cantidad WHERE %1 AND Fecha = ?").arg(control()), {fecha}) > 0;
}

void LibroComandas::FijarFecha(const QVariant& fecha)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE ") + control(), {fecha});
}

void LibroComandas::NumerarServidor(int numero, int idFactura)
{
    // Rows already numbered keep their number, so a repeat call leaves them alone.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET idComandServer = ? WHERE IdFactura = ? AND idComandServer = 0"), {numero, idFactura});
}

void LibroComandas::MarcarCortesia(qlonglong idComanda, const QString& concepto)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Concepto = ?, Especie = 'Cortesia', Estado = 'Cancelado' WHERE IDCOMANDA = ?"),
                       {concepto, idComanda});
}

void LibroComandas::AnularRecibido(qlonglong idComanda, const QString& nombre, bool sinCantidad)
{
    // sinCantidad also zeroes the quantity; either way the row stays, renamed and worth nothing.
    ConnAdmin->comando(sinCantidad ? QStringLiteral("UPDATE COMANDAS SET NombreProducto = ?, Valor = 0, Cantidad = 0 WHERE IDCOMANDA = ?")
                                   : QStringLiteral("UPDATE COMANDAS SET NombreProducto = ?, Valor = 0 WHERE IDCOMANDA = ?"),
                       {nombre, idComanda});
}

void LibroComandas::AnularVenta(qlonglong idComanda)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Valor = 0, Cantidad = 0, Tdc = 0, Especie = '' WHERE IDCOMANDA = ?"), {idComanda});
}

void LibroComandas::ReabrirLinea(qlonglong idComanda, const QVariant& impX, const QVariant& bImp, const QVariant& impVr)
{
    // Ok returns to '0' as in VentaPendiente; the tax columns take what the caller recomputed.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Pendiente', Especie = '', Ok = '0', ImpX = ?, BImp = ?, "
                                      "ImpVr = ? WHERE IDCOMANDA = ?"),
                       {impX, bImp, impVr, idComanda});
}

void LibroComandas::Partir(qlonglong idComanda, double cantidad, const QVariant& valor, double bImp, double impVr)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = ?, Valor = ?, BImp = ?, ImpVr = ? WHERE IDCOMANDA = ?"),
                       {cantidad, valor, bImp, impVr, idComanda});
}

void LibroComandas::MoverLinea(qlonglong idComanda, const QString& mesa, int idFactura)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = ?, IdMesa = ? WHERE IDCOMANDA = ?"), {idFactura, mesa, idComanda});
}

void LibroComandas::MoverCuenta(const QString& mesaOrigen, const QString& mesaDestino, int idFactura)
{
    // Only the origin's pending lines move; its settled ones stay.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET IdMesa = ?, IdFactura = ? WHERE IdMesa = ? AND Estado = 'Pendiente'"),
                       {mesaDestino, idFactura, mesaOrigen});
}

void LibroComandas::DevolverFactura(int idFactura)
{
    // Gives the number back only when none was taken since: with 41, a counter at 42 returns to
    // 41, at 43 it stays; IdFactura > 0 keeps a counter at 0 from reaching -1.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = ? WHERE %1 AND IdFactura = ? AND IdFactura > 0").arg(control()),
                       {idFactura, idFactura + 1});
}

void LibroComandas::MarcarServidor(qlonglong idComanda, const QString& marca)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET EstadoServer = ? WHERE IDCOMANDA = ?"), {marca, idComanda});
}

void LibroComandas::DespacharLinea(qlonglong idComanda, int minutos, bool conCocina)
{
    // Desp <> 'S' makes a repeat a no-op, so the first dispatch's times stand; each is the minutes
    // less the row's IdProducto.
    if (conCocina)
        ConnAdmin->comando(QStringLiteral(
            "UPDATE COMANDAS SET Desp = 'S', DespCoc = 'S', Tdc = ? - IdProducto, Tdm = ? - IdProducto WHERE Desp <> 'S' AND IDCOMANDA = ?"),
                           {minutos, minutos, idComanda});
    else
        ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Desp = 'S', Tdm = ? - IdProducto WHERE Desp <> 'S' AND IDCOMANDA = ?"),
                           {minutos, idComanda});
}

void LibroComandas::DespacharMesa(const QString& mesa, int minutos)
{
    // Unlike DespacharLinea, already dispatched lines are overwritten too, and Tdm takes the
    // minutes as given.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Desp = 'S', Tdm = ? WHERE Estado = 'Pendiente' AND IdMesa = ?"), {minutos, mesa});
}

void LibroComandas::FijarDetalle(qlonglong idComanda, const QString& detalle)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Detalle = ? WHERE IDCOMANDA = ?"), {detalle, idComanda});
}

void LibroComandas::FijarDetalleDomicilio(const QString& domicilio, const QString& detalle)
{
    // Only the table's highest-IDCOMANDA sales line takes the detail; with none, the subquery is
    // NULL and nothing matches.
    ConnAdmin->comando(QStringLiteral(
        "UPDATE COMANDAS SET Detalle2 = ? WHERE IDCOMANDA = (SELECT MAX(IDCOMANDA) FROM COMANDAS WHERE Concepto = 'Ventas' AND IdMesa = ?)"),
                       {detalle, domicilio});
}

int LibroComandas::ReclamarMesa(const QString& espera, const Parametros& p)
{
    // p holds the mark, then the table, then espera's parameters, in placeholder order;
    // zero-valued lines are never claimed. Returns the count claimed.
    return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET ImprM = ? WHERE IdMesa = ? AND Estado = 'Pendiente' AND NOT Valor = 0 AND ")
                                  + espera, p);
}

int LibroComandas::ReclamarFactura(const QString& espera, const Parametros& p)
{
    return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET ImprM = ? WHERE IdFactura = ? AND Estado = 'Pendiente' AND Concepto = 'Ventas' AND ")
                                  + espera, p);
}

QString LibroComandas::SumarTicketsEnWith()
{
    // Only text, for a caller's WITH defining K with column N: a counter of 40 and N = 3 return
    // Ultimo 43, Tomados 3; N = 0 updates and returns nothing.
    return QStringLiteral("UPDATE COMANDAS SET Cantidad = COALESCE(Cantidad, 0) + K.N FROM K WHERE %1 AND K.N > 0 "
                          "RETURNING COMANDAS.Cantidad AS Ultimo, K.N AS Tomados").arg(control());
}

void LibroComandas::RestarAlContador(int n)
{
    // No COALESCE here: a NULL counter stays NULL.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = Cantidad - ? WHERE ") + control(), {n});
}

void LibroComandas::SoltarReclamo(const QString& reclamo, const QString& marca)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET ImprM = ? WHERE ImprM = ?"), {marca, reclamo});
}

void LibroComandas::Desmarcar(const QVector<int>& idComandas)
{
    // In parts, well within the engines' limit of values in one statement.
    constexpr int Parte = 500;
    // 1200 ids run as statements of 500, 500 and 200; an empty list runs none.
    for (int desde = 0; desde < idComandas.size(); desde += Parte) {
        const QVector<int> parte = idComandas.mid(desde, Parte);
        QString marcas;
        Parametros p;
        for (int id : parte) {
            marcas += marcas.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            p << id;
        }
        ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET ImprM = ' ' WHERE IDCOMANDA IN (") + marcas + QStringLiteral(")"), p);
    }
}

void LibroComandas::TerminarReclamo(const QString& reclamo, const QVector<int>& impresas, const QString& marca)
{
    // A run's few lines are compared one by one: for a list the engine first builds a table.
    const qsizetype n = impresas.size();
    // Up to 16 ids form an OR chain, more an IN list; parameters follow the placeholders: ids,
    // then marca for ELSE, then reclamo for WHERE. Printed lines clear to ' ', the claim's others
    // take marca.
    const QString impresa = n <= 16 ? QStringList(n, QStringLiteral("IDCOMANDA = ?")).join(QStringLiteral(" OR "))
                                    : QStringLiteral("IDCOMANDA IN (") + QStringList(n, QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
    Parametros p;
    for (int id : impresas)
        p << id;
    p << marca << reclamo;
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET ImprM = CASE WHEN ") + impresa + QStringLiteral(" THEN ' ' ELSE ? END WHERE ImprM = ?"), p);
}

void LibroComandas::ContarImpresionCuenta(const QString& mesa)
{
    // Ok is a count kept as text: NULL or '' becomes '1', '2' becomes '3'.
    ConnAdmin->comando(QStringLiteral(
        "UPDATE COMANDAS SET Ok = CASE WHEN Ok IS NULL OR Ok = '' THEN '1' ELSE CAST(CAST(Ok AS INTEGER) + 1 AS VARCHAR(12)) END "
        "WHERE IdMesa = ? AND Estado = 'Pendiente'"), {mesa});
}

void LibroComandas::NumerarCuentaAbierta(const QString& mesa, int idFactura)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = ? WHERE IdMesa = ? AND Estado = 'Pendiente' AND IdFactura <> ?"),
                       {idFactura, mesa, idFactura});
}

void LibroComandas::MarcarFacturaImprimir(int idFactura)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Detalle1 = 'Imprimir' WHERE IdFactura = ?"), {idFactura});
}

bool LibroComandas::TomarCuentaDomicilio(const QString& mesa)
{
    // The row is tested and flipped in one statement, so a second caller finds no 'X' and gets
    // false.
    return ConnAdmin->comando(QStringLiteral(
        "UPDATE COMANDAS SET ImprM = ' ' WHERE NombreProducto = 'Impresion Cuenta' AND IdMesa = ? AND ImprM = 'X'"), {mesa}) > 0;
}

Recordset LibroComandas::Cobrar(const QString& mesa, int numeroFilas, const QVariant& especie, int idTercero, const QVector<LiquidacionCuenta::BaseLinea>& bases,
                                int numerada, const QVector<qlonglong>& ids)
{
    QString sql = QStringLiteral("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = ?, Especie = ?");
    Parametros p{numeroFilas, especie};
    if (idTercero > 0) {
        sql += QStringLiteral(", Tercero = ?");
        p << idTercero;
    }
    // Each line gets a WHEN pair in both CASEs, e.g. two give CASE IDCOMANDA WHEN ? THEN ? WHEN ?
    // THEN ? ELSE BImp END; unlisted lines keep their values.
    if (!bases.isEmpty()) {
        QString columnaBase, columnaImpuesto;
        Parametros pImpuestos;
        for (const LiquidacionCuenta::BaseLinea& b : bases) {
            columnaBase += QStringLiteral(" WHEN ? THEN ?");
            columnaImpuesto += QStringLiteral(" WHEN ? THEN ?");
            p << b.id << b.base;
            pImpuestos << b.id << b.impuesto;
        }
        sql += QStringLiteral(", BImp = CASE IDCOMANDA") + columnaBase + QStringLiteral(" ELSE BImp END, ImpVr = CASE IDCOMANDA") + columnaImpuesto
             + QStringLiteral(" ELSE ImpVr END");
        // Tax pairs go in only now, because the ImpVr CASE follows the whole BImp CASE in the
        // text.
        p << pImpuestos;
    }
    QStringList marcas;
    // Only pending lines of the table whose IdFactura, NULL counted as 0, is at most numerada and
    // whose key is listed are cancelled and returned.
    p << mesa << numerada;
    for (qlonglong id : ids) {
        marcas << QStringLiteral("?");
        p << id;
    }
    return ConnAdmin->Query(sql + QStringLiteral(" WHERE Estado = 'Pendiente' AND IdMesa = ? AND COALESCE(IdFactura, 0) <= ? AND IDCOMANDA IN (")
                                + marcas.join(QStringLiteral(", ")) + QStringLiteral(") RETURNING IDCOMANDA, Valor, Detalle1, ImpX"),
                            p);
}

Recordset LibroComandas::Renumerar(int numero, int provisional)
{
    return ConnAdmin->Query(QStringLiteral("UPDATE COMANDAS SET IdFactura = ? WHERE IdFactura = ? RETURNING *"), {numero, provisional});
}

namespace libro_comandas {

// A column of an invoice's rows (of one table when given), or of a table's open account.
int asignar(const char* columna, const QVariant& valor, int idFactura, const QString& mesa)
{
    // The column name is pasted into the text; both callers pass literals.
    const QString set = QStringLiteral("UPDATE COMANDAS SET %1 = ? WHERE ").arg(QLatin1String(columna));
    // idFactura > 0 picks the invoice's rows, narrowed to the table when mesa is given; otherwise
    // the table's pending rows. Returns the count changed.
    if (idFactura > 0) {
        Parametros p{valor, idFactura};
        QString donde = QStringLiteral("IdFactura = ?");
        if (!mesa.isEmpty()) {
            donde += QStringLiteral(" AND IdMesa = ?");
            p << mesa;
        }
        return ConnAdmin->comando(set + donde, p);
    }
    return ConnAdmin->comando(set + QStringLiteral("IdMesa = ? AND Estado = 'Pendiente'"), {valor, mesa});
}

} // namespace libro_comandas

int LibroComandas::AsignarTercero(const QVariant& idTercero, int idFactura, const QString& mesa)
{
    return libro_comandas::asignar("Tercero", idTercero, idFactura, mesa);
}

int LibroComandas::AsignarRecomendador(const QString& usuario, int idFactura, const QString& mesa)
{
    return libro_comandas::asignar("Usuario", usuario, idFactura, mesa);
}

void LibroComandas::FijarPrepago(int idFactura, const QString& prepago)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Detalle2 = ? WHERE Concepto = 'Ventas' AND IdFactura = ?"), {prepago, idFactura});
}

void LibroComandas::FijarDescuentoLinea(qlonglong idComanda, const QString& descuento)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Detalle1 = ? WHERE IDCOMANDA = ?"), {descuento, idComanda});
}

void LibroComandas::FijarPrecio(qlonglong idComanda, const QVariant& valor, double impVr, double bImp)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Valor = ?, ImpVr = ?, BImp = ? WHERE IDCOMANDA = ?"), {valor, impVr, bImp, idComanda});
}
