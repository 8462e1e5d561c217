/*
 * Serves the reports and reprints built from the audit table CORRECCIONES, and deletes order
 * lines, the one writer here. Each date-bounded reader formats its dates through iso, which throws
 * before any query runs when a date is invalid. The courtesy summaries are reshaped into in-memory
 * recordsets with display column names and values formatted without decimals. The invoice readers
 * build a RegistroFactura whose line, tax and payment vectors start with one empty element.
 * EliminacionComanda queues the deleted rows for sync, logs the deletion with its justification
 * and removes the line, all under one Transaccion.
 */
#include "orders/DAO_Correcciones.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Acompanamientos.h"
#include "data/Encolar.h"
#include "data/Transaccion.h"
#include "orders/Contadores.h"
#include "shell/EntornoComandas.h"

#include <algorithm>
#include "orders/ErrorComanda.h"
#include "orders/LibroComandas.h"

#include <cmath>

namespace {

// Throwing on an invalid date makes a report fail with a readable message instead of running its
// query with an empty date string.
QString iso(const QDate& d)
{
    if (!d.isValid())
        throw ErrorComanda(QStringLiteral("La fecha de la consulta no es válida."));
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Trims the text, parses it as a double and truncates toward zero; text that does not parse gives
// 0. " 12.9 " becomes 12 and "B-3" becomes 0.
qlonglong numero(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? qlonglong(v) : 0;
}

// One line of an invoice record from an audit row.
RegistroComanda lineaCorreccion(const Recordset& rs)
{
    // Quantity and value are made positive, so audit rows stored with negative signs print like
    // ordinary sale lines.
    RegistroComanda l;
    l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
    l.Cantidad = std::abs(rs.Doble(QStringLiteral("Cantidad")));
    l.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor"))).Abs();
    return l;
}

} // namespace

// First requires the inherited FacturaReversada check. It then returns true only when COMANDAS
// holds no Ventas line of that invoice in state Cancelado. LIMIT 1 is enough because only the
// existence of such a line matters.
bool DAO_Correcciones::FacturaReversadaSinPagar(int idFactura)
{
    if (!FacturaReversada(idFactura))
        return false;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas' "
                                                   "AND Estado = 'Cancelado' LIMIT 1"),
                                    {idFactura});
    return rs.Eof();
}

Recordset DAO_Correcciones::ListaCorrecionesDia(const QDate& desde, const QDate& hasta, const QString& Consulta)
{
    // Only this exact text filters on Estado. Any other text becomes a Concepto prefix through
    // LIKE.
    if (Consulta == QLatin1String("Factura Reversada"))
        return ConnAdmin->Query(QStringLiteral(
            "SELECT * FROM CORRECCIONES WHERE (Fecha >= ? AND Fecha <= ?) AND Estado = ? ORDER BY idComanda"),
                                {iso(desde), iso(hasta), Consulta});
    return ConnAdmin->Query(QStringLiteral(
        "SELECT * FROM CORRECCIONES WHERE (Fecha >= ? AND Fecha <= ?) AND Concepto LIKE ? ORDER BY idComanda"),
                            {iso(desde), iso(hasta), Consulta + QLatin1Char('%')});
}

Recordset DAO_Correcciones::getCortesias(const QDate& desde, const QDate& hasta)
{
    // Quantities are summed as absolute values per product and concept, while the value is summed
    // with its stored sign.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, SUM(ABS(Cantidad)) AS cantidad, SUM(Valor) AS valor, Concepto FROM CORRECCIONES "
        "WHERE Estado = 'Enviado Cortesia' AND Fecha >= ? AND Fecha <= ? GROUP BY NombreProducto, Concepto ORDER BY NombreProducto, Concepto"),
                                    {iso(desde), iso(hasta)});
    QVector<QVariantList> filas = rs.Filas();
    for (QVariantList& f : filas)
        f[2] = FormatoDecimales(f.at(2).toDouble(), 0);
    return RecordsetMemoria({QStringLiteral("PRODUCTO"), QStringLiteral("CANTIDAD TOTAL"), QStringLiteral("VALOR TOTAL"), QStringLiteral("DETALLE")},
                            filas);
}

Recordset DAO_Correcciones::getListaCortesias(const QDate& desde, const QDate& hasta)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Fecha, Concepto, SUM(Valor) AS valor, IdProducto, HoraCorrec, Responsable FROM CORRECCIONES "
        "WHERE Estado = 'Enviado Cortesia' AND Fecha >= ? AND Fecha <= ? "
        "GROUP BY Concepto, IdProducto, idFactura, Responsable, HoraCorrec, Fecha ORDER BY Fecha, HoraCorrec, IdProducto"),
                                    {iso(desde), iso(hasta)});
    QVector<QVariantList> filas;
    for (const QVariantList& f : rs.Filas())
        filas << QVariantList{f.at(0), f.at(1), FormatoDecimales(f.at(2).toDouble(), 0), f.at(3), f.at(4), QStringLiteral("Imprimir"), f.at(5)};
    return RecordsetMemoria({QStringLiteral("fecha"), QStringLiteral("DETALLE"), QStringLiteral("VALOR TOTAL"), QStringLiteral("IdCortesia"),
                             QStringLiteral("HORA"), QStringLiteral("Imprimir"), QStringLiteral("Responsable")},
                            filas);
}

// The order of work is: read the line, queue its side dishes and then the line as 'E', optionally
// queue the notice email, write the audit row, queue that row as 'A', and remove the line.
// Confirmar is reached only when every step has returned.
bool DAO_Correcciones::EliminacionComanda(int idComanda, const QString& justificacion)
{
    Transaccion t;
    Recordset linea = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IDCOMANDA = ?"), {idComanda});
    if (linea.Eof()) {
        t.Confirmar();   // nothing written
        return false;
    }
    Recordset acompanamientos = DAO_Acompanamientos().getAcompanamientosRs(idComanda);
    EncolarTodas(acompanamientos, CodigoTabla::Acompanamientos, QStringLiteral("E"));
    Encolar(linea, CodigoTabla::Comandas, QStringLiteral("E"));
    const QString usuario = EntornoComandas::NombreUsuario();
    if (ajustes().notificaciones.EmailCorreccionComandas)
        EncolarCorreo(CodigoTabla::Comandas, {QStringLiteral("Correccion Comanda"), linea.Texto(QStringLiteral("IdMesa")),
                                              linea.Texto(QStringLiteral("NombreProducto")), linea.Texto(QStringLiteral("Cantidad")),
                                              linea.Texto(QStringLiteral("Valor")), linea.Texto(QStringLiteral("Hora")),
                                              linea.Texto(QStringLiteral("Mesero")), linea.Texto(QStringLiteral("IdFactura")), usuario});
    const QString ok = linea.Texto(QStringLiteral("Ok"));
    FilaCorreccion fila = FilaCorreccion::DeLinea(linea);
    fila.Fecha = FechaTrabajoTexto();   // the day it was deleted
    fila.Estado = QStringLiteral("Comandas");
    fila.Responsable = usuario;
    fila.Concepto = QStringLiteral("Comanda Borrada");
    fila.IdProducto = 12;
    fila.idFactura = linea.Entero(QStringLiteral("IdFactura"));
    fila.HoraCorrec = EntornoComandas::HoraActual();
    // The audit row is marked "Impreso" when the line's Ok field holds anything other than empty
    // or "0".
    fila.Especie = !ok.isEmpty() && ok != QLatin1String("0") ? QStringLiteral("Impreso") : QString();
    fila.Detalle = justificacion;
    const qlonglong id = Anotar(fila);
    // Re-reads the audit row just written, by the id that Anotar returned, so that the queued copy
    // carries the row exactly as it was stored.
    Recordset registro = ConnAdmin->Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE idComanda = ?"), {id});
    Encolar(registro, CodigoTabla::Correcciones, QStringLiteral("A"));
    LibroComandas::Eliminar(idComanda);
    t.Confirmar();
    return true;
}

int DAO_Correcciones::getSiguienteIdCortesia()
{
    // Draws the next number from the per-day "Cortesia" counter, keyed by the working date.
    return int(SiguienteNumeroDia(QStringLiteral("Cortesia"), FechaTrabajoTexto()));
}

int DAO_Correcciones::getSiguenteBonoDevolucion()
{
    // Takes the highest numeric idMesa among the Bono Devolucion rows and adds one; text that is
    // not a number counts as 0. For example, "3", "10" and "x" give 11, and no rows give 1.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT DISTINCT idMesa FROM CORRECCIONES WHERE Concepto = 'Bono Devolucion'"));
    qlonglong mayor = 0;
    for (const auto& f : rs.Filas())
        mayor = std::max(mayor, numero(f.at(0).toString()));
    return int(mayor + 1);
}

RegistroFactura DAO_Correcciones::getCorreccionesFactura(int idFactura, bool anuladas)
{
    // With anuladas the reader collects deleted lines and reversals; without it, courtesies.
    const QString filtro = anuladas ? QStringLiteral("(Concepto = 'Comanda Borrada' OR Estado = 'Factura Reversada')")
                                    : QStringLiteral("Estado = 'Enviado Cortesia'");
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE idFactura = ? AND %1 ORDER BY idComanda").arg(filtro),
                                    {idFactura});
    RegistroFactura f;
    f.Lineas.resize(1);     // lines from element 1, as in every invoice record
    f.Impuestos.resize(1);
    f.Pagos.resize(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        f.Lineas << lineaCorreccion(rs);
        // The subtotal adds each Valor with its stored sign, while the line itself shows the
        // absolute value.
        f.Subtotal += Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        // Mesa is overwritten on every row, so the last row's table wins. IdFactura is set only
        // when that table text is non-empty, so an invoice with no rows keeps its default number.
        f.Mesa = rs.Texto(QStringLiteral("idMesa"));
        // The invoice's own date and last hour, as its rows carried them: its copy prints them.
        if (const auto dia = FechaDeValor(rs.Field(QStringLiteral("Fecha"))); dia && f.FechaFactura.isEmpty())
            f.FechaFactura = iso(*dia);
        // The latest hour is taken by string comparison, which orders correctly only while every
        // hour uses the same fixed-width text.
        f.HoraUltima = std::max(f.HoraUltima, rs.Texto(QStringLiteral("Hora")));
    }
    if (!f.Mesa.isEmpty())
        f.IdFactura = idFactura;
    return f;
}

RegistroFactura DAO_Correcciones::getDetalleCortesia(int idCortesia, const QDate& fecha, const QString& concepto,
                                                     const QString& horaCorreccion)
{
    // Finds one courtesy by the number, date, concept and correction hour that getListaCortesias
    // shows. The header comes from the first row. Without matches, only the three one-element
    // vectors are returned.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT * FROM CORRECCIONES WHERE IdProducto = ? AND Estado = 'Enviado Cortesia' AND Fecha = ? AND Concepto = ? "
        "AND HoraCorrec = ? ORDER BY idComanda"),
                                    {idCortesia, iso(fecha), concepto, horaCorreccion});
    RegistroFactura f;
    f.Lineas.resize(1);
    f.Impuestos.resize(1);
    f.Pagos.resize(1);
    if (rs.Eof())
        return f;
    f.TextoCredito = rs.Texto(QStringLiteral("Concepto"));
    f.IdFactura = int(rs.Entero(QStringLiteral("idFactura")));
    f.FechaFactura = iso(fecha);
    f.HoraUltima = rs.Texto(QStringLiteral("HoraCorrec"));
    f.Mesa = rs.Texto(QStringLiteral("idMesa"));
    f.NombreMesero = rs.Texto(QStringLiteral("Responsable"));
    for (; !rs.Eof(); rs.MoveNext()) {
        f.Lineas << lineaCorreccion(rs);
        f.Subtotal += Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
    }
    return f;
}

QVector<RegistroComanda> DAO_Correcciones::getComandasBorradas(const QDate& fecha)
{
    // Sums are signed per product. When nothing was deleted that day, one default element is
    // returned, so the vector is never empty.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, SUM(Cantidad) AS cnt, SUM(Valor) AS total FROM CORRECCIONES "
        "WHERE Concepto = 'Comanda Borrada' AND Fecha = ? GROUP BY NombreProducto ORDER BY NombreProducto"),
                                    {iso(fecha)});
    QVector<RegistroComanda> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda l;
        l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        l.Cantidad = rs.Doble(QStringLiteral("cnt"));
        l.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("total")));
        r << l;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroComanda> DAO_Correcciones::getFacturasReversadas(const QDate& fecha)
{
    // Quantities are summed as absolute values and values keep their sign. Unlike
    // getComandasBorradas, an empty result stays empty.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT idFactura, NombreProducto, SUM(ABS(Cantidad)) AS cnt, SUM(Valor) AS total FROM CORRECCIONES "
        "WHERE Estado = 'Factura Reversada' AND Concepto = 'Ventas' AND Fecha = ? GROUP BY idFactura, NombreProducto "
        "ORDER BY idFactura, NombreProducto"),
                                    {iso(fecha)});
    QVector<RegistroComanda> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda l;
        l.IdMesa = QString::number(rs.Entero(QStringLiteral("idFactura")));
        l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        l.Cantidad = rs.Doble(QStringLiteral("cnt"));
        l.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("total")));
        r << l;
    }
    return r;
}
