// Print marks, ticket lines and bill prints.
#include "orders/DAO_Comandas.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Correcciones.h"
#include "data/TablaCruzada.h"
#include "orders/FilasPorArea.h"
#include "shell/EntornoComandas.h"
#include "orders/Numeros.h"
#include "orders/LineasCuenta.h"
#include "orders/PreciosEnMemoria.h"
#include "orders/RegistroControl.h"
#include "orders/LibroComandas.h"

#include <QDateTime>
#include <QHash>
#include <QUuid>
#include <algorithm>

namespace {

// Lines of a ticket: id, quantity, the catalogue's name and the note.
QVector<RegistroComanda> lineasTicket(Recordset rs)
{
    QVector<RegistroComanda> r(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda l;
        l.IdComanda = int(rs.Entero(QStringLiteral("IDCOMANDA")));
        l.Cantidad = rs.Doble(QStringLiteral("Cantidad"));
        l.NombreProducto = rs.Texto(QStringLiteral("NombreCatalogo"));
        l.Detalle = rs.Texto(QStringLiteral("Detalle"));
        if (rs.HasField(QStringLiteral("Nick"))) {
            l.Mesero = rs.Texto(QStringLiteral("Mesero"));
            l.Nick = rs.Texto(QStringLiteral("Nick"));
        }
        r << l;
    }
    return r;
}

QStringList listaMesas(Recordset rs)
{
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext())
        r << rs.Texto(QStringLiteral("IdMesa"));
    if (r.isEmpty())
        r << QString();
    return r;
}

} // namespace

QVector<RegistroComanda> DAO_Comandas::getLineasCuenta(const QString& mesa, int idFactura)
{
    return getLineasCuenta(mesa, idFactura, ajustes().facturaDatos.AgruparProductosCuenta);
}

QVector<RegistroComanda> DAO_Comandas::getLineasCuenta(const QString& mesa, int idFactura, bool agrupar)
{
    const PreciosEnMemoria* precios = PreciosEnMemoria::De(mesa);
    const QString base = QStringLiteral(
        "SELECT C.IDCOMANDA, C.ImpX, C.ImpVr, C.CodigoAB, C.Cantidad, C.Valor, C.NombreProducto, C.Detalle, C.Hora, P.Categoria, "
        "C.Mesero, C.Detalle1 FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.IdMesa = ? ");
    Recordset rs = idFactura == 0
        ? ConnAdmin->Query(base + QStringLiteral("AND C.Estado = 'Pendiente' AND NOT C.Valor = 0 ORDER BY C.IDCOMANDA"), {mesa})
        : ConnAdmin->Query(base + QStringLiteral("AND C.IdFactura = ? AND C.Concepto = 'Ventas' ORDER BY C.IDCOMANDA"), {mesa, idFactura});
    QVector<RegistroComanda> r(1);
    for (; !rs.Eof(); rs.MoveNext())
        r << lineas_cuenta::Linea(rs, rs.Texto(QStringLiteral("Categoria")), precios);
    return agrupar ? lineas_cuenta::Agrupar(r) : r;
}

QVector<RegistroComanda> DAO_Comandas::getLineasComandaArea(const QString& area, const QString& mesa, int idFactura, bool tableta)
{
    const QString marca = tableta ? QStringLiteral("C") : QStringLiteral("X");
    const QString base = QStringLiteral(
        "SELECT C.IDCOMANDA, C.Cantidad, P.NombreProducto AS NombreCatalogo, C.Detalle FROM COMANDAS C "
        "INNER JOIN PRODUCTOS P ON C.CodigoAB = P.CodigoAB ");
    if (idFactura == 0)
        return lineasTicket(ConnAdmin->Query(base + QStringLiteral(
            "WHERE C.IdMesa = ? AND NOT C.Valor = 0 AND C.ImprM = ? AND P.Negocio = ? ORDER BY C.IDCOMANDA"), {mesa, marca, area}));
    return lineasTicket(ConnAdmin->Query(base + QStringLiteral(
        "WHERE C.IdFactura = ? AND C.Estado = 'Pendiente' AND C.Concepto = 'Ventas' AND C.ImprM = ? AND P.Negocio = ? ORDER BY C.IDCOMANDA"),
                                         {idFactura, marca, area}));
}

namespace {

QString marcaTicket(bool tableta)
{
    return tableta ? QStringLiteral("C") : QStringLiteral("X");
}

// "P", the mark a claim replaces and the second it was taken (ten digits, so that claims compare
// as text in time order).
QString sello(bool tableta, qint64 segundo)
{
    return QStringLiteral("P") + marcaTicket(tableta) + QStringLiteral("%1").arg(segundo, 10, 10, QChar(u'0'));
}

} // namespace

QString DAO_Comandas::NuevoReclamo(bool tableta)
{
    // The stamp and a part of its own.
    return sello(tableta, QDateTime::currentSecsSinceEpoch()) + u'-' + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

QString DAO_Comandas::EsperaTicket(bool tableta, QVariantList& p)
{
    p << marcaTicket(tableta) << QStringLiteral("P") + marcaTicket(tableta) + u'%' << sello(tableta, QDateTime::currentSecsSinceEpoch() - 600);
    return QStringLiteral("(ImprM = ? OR (ImprM LIKE ? AND ImprM < ?))");
}

QString DAO_Comandas::ReclamarImpresion(const QString& mesa, int idFactura, bool tableta)
{
    const QString reclamo = NuevoReclamo(tableta);
    return ReclamarImpresion(mesa, idFactura, tableta, reclamo) > 0 ? reclamo : QString();
}

int DAO_Comandas::ReclamarImpresion(const QString& mesa, int idFactura, bool tableta, const QString& reclamo)
{
    Parametros p{reclamo};
    if (idFactura == 0) {
        // Only the account still open: a line of a paid account that never printed (its area had
        // no printer then) is no ticket for the kitchen any more.
        p << mesa;
        const QString espera = EsperaTicket(tableta, p);
        return LibroComandas::ReclamarMesa(espera, p);
    }
    p << idFactura;
    const QString espera = EsperaTicket(tableta, p);
    return LibroComandas::ReclamarFactura(espera, p);
}

QVector<RegistroComanda> DAO_Comandas::getLineasReclamadas(const QString& area, const QString& reclamo)
{
    return lineasTicket(ConnAdmin->Query(QStringLiteral(
        "SELECT C.IDCOMANDA, C.Cantidad, P.NombreProducto AS NombreCatalogo, C.Detalle, C.Mesero, C.Nick FROM COMANDAS C "
        "INNER JOIN PRODUCTOS P ON C.CodigoAB = P.CodigoAB WHERE C.ImprM = ? AND P.Negocio = ? ORDER BY C.IDCOMANDA"), {reclamo, area}));
}

namespace {

// The tickets the claimed lines of `lectura` make, each column as the database compares it
// exactly: per area with a printer, one per waiter, the lines of `mesero` or of nobody under
// `mesero`, anyone else's under their nick, else their name.
QString ticketsDe(const QString& lectura, const DAO_Comandas::TicketsEsperados& e, Parametros& p)
{
    QStringList sumas;
    for (int i = 0; i < e.conImpresora.size(); ++i)
        if (e.conImpresora[i])
            sumas << QStringLiteral("COUNT(DISTINCT CASE WHEN EnArea%1 THEN Quien END)").arg(i);
    if (sumas.isEmpty())
        return QStringLiteral("SELECT 0 AS N");
    p << e.mesero << e.mesero << e.mesero;
    return QStringLiteral(
               "SELECT %1 AS N FROM (SELECT *, CASE WHEN (COALESCE(CAST(Nick AS TEXT), '') = '' AND COALESCE(CAST(Mesero AS TEXT), '') = '') "
               "OR CAST(Nick AS TEXT) = CAST(? AS TEXT) OR CAST(Mesero AS TEXT) = CAST(? AS TEXT) THEN CAST(? AS TEXT) "
               "WHEN COALESCE(CAST(Nick AS TEXT), '') <> '' THEN CAST(Nick AS TEXT) ELSE CAST(Mesero AS TEXT) END AS Quien "
               "FROM %2 WHERE Clase = 0) Q")
        .arg(sumas.join(QStringLiteral(" + ")), lectura);
}

} // namespace

DAO_Comandas::LecturaReclamo DAO_Comandas::LeerReclamo(const QStringList& areas, const QString& reclamo, const TicketsEsperados* esperados,
                                                       const QVector<DAO_Comunicaciones::Sentencia>& previas, bool buscarAcompanamientos)
{
    // The claimed lines with their catalogue name and area, then the side dishes that a product
    // of another area makes (found by name), each with a column per area saying whether it goes
    // there, compared as the database compares texts.
    Parametros p;
    const QString enLinea = filas_por_area::Columnas(QStringLiteral("P.Negocio"), areas, p);
    p << reclamo;
    QString lectura = QStringLiteral(
        "SELECT 0 AS Clase, C.IDCOMANDA, C.Cantidad, P.NombreProducto AS NombreCatalogo, C.Detalle, C.Mesero, C.Nick, P.Negocio, "
        "C.IDCOMANDA AS Orden") + enLinea + QStringLiteral(
        " FROM COMANDAS C INNER JOIN PRODUCTOS P ON C.CodigoAB = P.CodigoAB WHERE C.ImprM = ?");
    if (buscarAcompanamientos) {
        const QString enAcompanamiento = filas_por_area::Columnas(QStringLiteral("P.Negocio"), areas, p);
        p << reclamo;
        lectura += QStringLiteral(" UNION ALL SELECT 1, A.IDCOMANDA, A.CANTIDAD, A.ACOMPANAMIENTO, A.NOMBREPRODUCTO, NULL, NULL, P.Negocio, A.ID")
                   + enAcompanamiento
                   + QStringLiteral(" FROM COMANDAS C INNER JOIN ACOMPANAMIENTOS A ON A.IDCOMANDA = C.IDCOMANDA "
                                    "INNER JOIN PRODUCTOS P ON P.NombreProducto = A.ACOMPANAMIENTO "
                                    "WHERE C.ImprM = ? AND P.Negocio <> C.Negocio");
    }
    // On the server the ticket counter moves in the same statement, by the tickets the lines
    // make: one exchange fewer while the counter is held. SQLite cannot write inside a reading.
    const bool numerar = esperados && ConnAdmin->motor() == Motor::PostgreSQL;
    // A write in a WITH runs whether or not the rest reads it; the reading does not see its rows.
    const bool unaPrevia = numerar && previas.size() == 1;
    if (!unaPrevia)
        for (const DAO_Comunicaciones::Sentencia& s : previas)
            ConnAdmin->comando(s.sql, s.valores);
    const int n = int(areas.size());
    Recordset rs;
    if (numerar) {
        const QString numerada = QStringLiteral("L AS (%1), K AS (%2), T AS (%3) "
                                                "SELECT L.*, T.Ultimo, T.Tomados FROM L LEFT JOIN T ON TRUE ORDER BY 1, 9")
                                     .arg(lectura, ticketsDe(QStringLiteral("L"), *esperados, p), LibroComandas::SumarTicketsEnWith());
        rs = unaPrevia ? ConnAdmin->Query(QStringLiteral("WITH E AS (") + previas[0].sql + QStringLiteral("), ") + numerada,
                                          previas[0].valores + p)
                       : ConnAdmin->Query(QStringLiteral("WITH ") + numerada, p);
    } else {
        rs = ConnAdmin->Query(lectura + QStringLiteral(" ORDER BY 1, 9"), p);
    }
    QVector<QVector<QVariantList>> lineas(n), acompanamientos(n);
    LecturaReclamo r;
    if (numerar) {
        r.tomados = 0;
        if (!rs.Eof() && !rs.Field(9 + n).isNull()) {
            r.ultimo = int(rs.Entero(9 + n));
            r.tomados = int(rs.Entero(10 + n));
        }
    }
    for (const QVariantList& f : rs.Filas()) {
        const bool acompanamiento = f.at(0).toInt() == 1;
        bool enAlguna = false;
        for (int i = 0; i < n; ++i)
            if (f.at(9 + i).toBool()) {
                (acompanamiento ? acompanamientos : lineas)[i] << f.mid(1, 6);
                enAlguna = true;
            }
        const QString area = f.at(7).toString();
        if (!enAlguna && !acompanamiento
            && std::none_of(r.sinArea.cbegin(), r.sinArea.cend(), [&area](const QString& a) { return a.compare(area, Qt::CaseInsensitive) == 0; }))
            r.sinArea << area;
    }
    std::sort(r.sinArea.begin(), r.sinArea.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const QStringList campos{QStringLiteral("IDCOMANDA"), QStringLiteral("Cantidad"), QStringLiteral("NombreCatalogo"),
                             QStringLiteral("Detalle"), QStringLiteral("Mesero"), QStringLiteral("Nick")};
    // A side dish's columns under the names its ticket reads: the add-on, then its main dish.
    const QStringList camposAcompanamiento{QStringLiteral("IDCOMANDA"), QStringLiteral("CANTIDAD"), QStringLiteral("ACOMPANAMIENTO"),
                                           QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("Mesero"), QStringLiteral("Nick")};
    for (int i = 0; i < n; ++i) {
        r.lineas << lineasTicket(RecordsetMemoria(campos, lineas[i]));
        r.acompanamientos << DAO_Acompanamientos::AcompanamientosTicket(RecordsetMemoria(camposAcompanamiento, acompanamientos[i]));
    }
    return r;
}

int DAO_Comandas::NumerosReclamo(const LecturaReclamo& leido, int n)
{
    if (leido.tomados <= 0)
        return n > 0 ? consecutivos(n) : 0;
    // The reading holds the counter until the commit: what is drawn or given back now keeps the
    // numbers consecutive, with no other terminal's in between.
    const int primero = leido.ultimo - leido.tomados + 1;
    if (n > leido.tomados)
        consecutivos(n - leido.tomados);
    else if (n < leido.tomados)
        LibroComandas::RestarAlContador(leido.tomados - n);
    return n > 0 ? primero : 0;
}

void DAO_Comandas::SoltarImpresion(const QString& reclamo, bool tableta)
{
    if (!reclamo.isEmpty())
        LibroComandas::SoltarReclamo(reclamo, tableta ? QStringLiteral("C") : QStringLiteral("X"));
}

QVector<RegistroComanda> DAO_Comandas::getLineasEliminadasArea(const QString& area, const QString& mesa, int idFactura, bool)
{
    // "E" comes from the tablets, "B" from a deletion at this terminal.
    const QString base = QStringLiteral(
        "SELECT C.IDCOMANDA, C.Cantidad, P.NombreProducto AS NombreCatalogo, C.Detalle FROM COMANDAS C "
        "INNER JOIN PRODUCTOS P ON C.CodigoAB = P.CodigoAB ");
    if (idFactura == 0)
        return lineasTicket(ConnAdmin->Query(base + QStringLiteral(
            "WHERE C.IdMesa = ? AND C.Estado = 'Pendiente' AND NOT C.Valor = 0 AND C.ImprM IN ('E', 'B') AND P.Negocio = ? "
            "ORDER BY C.IDCOMANDA"), {mesa, area}));
    return lineasTicket(ConnAdmin->Query(base + QStringLiteral(
        "WHERE C.IdFactura = ? AND C.Concepto = 'Ventas' AND C.ImprM IN ('E', 'B') AND P.Negocio = ? ORDER BY C.IDCOMANDA"),
                                         {idFactura, area}));
}

void DAO_Comandas::DesmarcarImpresionComanda(int idComanda)
{
    LibroComandas::MarcarImpresion(idComanda, QStringLiteral(" "));
}

void DAO_Comandas::DesmarcarImpresion(const QVector<int>& idComandas)
{
    LibroComandas::Desmarcar(idComandas);
}

namespace {

// A write whose loss to a power cut costs no more than a reprint: on SQLite it does not wait for
// the disk (the next commit that does takes it there with its own). Were it lost, its lines would
// keep their claim and print again once it is ten minutes old, as after a run that never ended.
template <class Escribir>
void sinEsperarDisco(Escribir&& escribir)
{
    if (ConnAdmin->motor() != Motor::SQLite || ConnAdmin->EnTransaccion()) {
        escribir();
        return;
    }
    const qlonglong antes = ConnAdmin->Query(QStringLiteral("PRAGMA synchronous")).Entero(QStringLiteral("synchronous"));
    const auto volver = [antes] { ConnAdmin->comando(QStringLiteral("PRAGMA synchronous = %1").arg(antes)); };
    ConnAdmin->comando(QStringLiteral("PRAGMA synchronous = NORMAL"));
    try {
        escribir();
    } catch (...) {
        volver();
        throw;
    }
    volver();
}

} // namespace

void DAO_Comandas::TerminarImpresion(const QString& reclamo, const QVector<int>& impresas, bool tableta)
{
    if (impresas.isEmpty() || impresas.size() > 500) {
        sinEsperarDisco([&] {
            DesmarcarImpresion(impresas);
            SoltarImpresion(reclamo, tableta);
        });
        return;
    }
    sinEsperarDisco([&] { LibroComandas::TerminarReclamo(reclamo, impresas, marcaTicket(tableta)); });
}

int DAO_Comandas::MarcarImpresion(const QString& mesa)
{
    // The table's lines first, then the invoice counter: the settlement takes them in that order,
    // so a bill and a payment of one table on two terminals wait for each other, never deadlock.
    LibroComandas::ContarImpresionCuenta(mesa);
    const int n = ajustes().comandas.NumeracionCuentasAbiertas ? IdFacturaCuenta(mesa, true) : 0;
    if (n > 0)
        LibroComandas::NumerarCuentaAbierta(mesa, n);
    FilaComanda impresion;
    impresion.IdMesa = mesa;
    impresion.NombreProducto = QStringLiteral("Impresion Cuenta");
    impresion.Concepto = QStringLiteral("Impresion");
    impresion.Fecha = FechaTrabajoTexto();
    impresion.Hora = EntornoComandas::HoraActual();
    impresion.Mesero = EntornoComandas::NombreUsuario();
    impresion.Ok = QStringLiteral("");
    LibroComandas::AnotarVarias({impresion});
    DAO_Correcciones().registrar(QStringLiteral("Impresion Cuenta Mesa ") + mesa, QStringLiteral("Impresion Cuenta"), QStringLiteral("Comandas"), 1,
                                 QString::number(n), mesa);
    return n;
}

bool DAO_Comandas::estaImpresa(const QString& mesa)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Ok FROM COMANDAS WHERE Estado = 'Pendiente' AND Concepto = 'Ventas' AND IdMesa = ? ORDER BY IDCOMANDA LIMIT 1"), {mesa});
    return !rs.Eof() && NumerosComanda::LeerO(rs.Field(QStringLiteral("Ok"))) > 0;
}

Recordset DAO_Comandas::ImpuestosPreFactura(const QString& mesa)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT ImpX AS IMPUESTO, SUM(Valor - ImpVr) AS BASE, SUM(ImpVr) AS IVA FROM COMANDAS "
        "WHERE Concepto = 'Ventas' AND Estado = 'Pendiente' AND IdMesa = ? GROUP BY ImpX ORDER BY ImpX"), {mesa});
}

void DAO_Comandas::MarcarFactura(int idFactura)
{
    LibroComandas::MarcarFacturaImprimir(idFactura);
}

QStringList DAO_Comandas::getDomiciliosCuentaPorImprimir()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdMesa FROM COMANDAS WHERE ImprM = 'X' AND NombreProducto = 'Impresion Cuenta' GROUP BY IdMesa ORDER BY IdMesa"));
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString mesa = rs.Texto(QStringLiteral("IdMesa"));
        const double n = NumerosComanda::Mesa(mesa);
        if (n >= 2000 && n < 3000)
            r << mesa;
    }
    if (r.isEmpty())
        r << QString();
    return r;
}

bool DAO_Comandas::TomarCuentaDomicilio(const QString& mesa)
{
    return LibroComandas::TomarCuentaDomicilio(mesa);
}

QStringList DAO_Comandas::getMesasComandaPorImprimir()
{
    return listaMesas(ConnAdmin->Query(QStringLiteral("SELECT IdMesa FROM COMANDAS WHERE ImprM = 'C' GROUP BY IdMesa ORDER BY IdMesa")));
}

QStringList DAO_Comandas::getMesasPorImprimir()
{
    // Listing only: clearing every mark here would lose the tickets still waiting.
    return listaMesas(ConnAdmin->Query(QStringLiteral(
        "SELECT IdMesa FROM COMANDAS WHERE ImprM = 'X' AND Estado = 'Pendiente' GROUP BY IdMesa ORDER BY IdMesa")));
}
