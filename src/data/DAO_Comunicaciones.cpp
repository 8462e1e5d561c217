#include "data/DAO_Comunicaciones.h"
#include "data/Esquema.h"
#include "data/RstADO.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <algorithm>
#include <QHash>
#include <QDateTime>
#include <QTime>
#include <cmath>

static const RegistroEsquema registroComunicaciones(QStringLiteral("comunicaciones"), 11, {
    [](clsConnAdmin& c) {
        QString campos;
        for (int i = 1; i <= DAO_Comunicaciones::CamposMaximos; ++i)
            campos += QStringLiteral(", Campo%1 {TEXTO}").arg(i);
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE COMUNICACIONES (ID {ID}, Servicio {ENTERO}, Tabla {ENTERO}, Origen {TEXTO}, Destino {TEXTO}, "
            "Funcion {TEXTO}, Enviado {BOOL} NOT NULL DEFAULT 0") + campos + QStringLiteral(")"));
        // The synchroniser looks for the rows not yet sent.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX COMUNICACIONES_ENVIADO ON COMUNICACIONES (Enviado)"));
    },
    [](clsConnAdmin& c) {
        // The close deletes the rows already sent, which "Enviado <> 0" finds in no index: only
        // those rows are in this one, so the deletion never reads the unsent copies of the day
        // (tens of thousands, queued by the close itself) and queuing a row costs it nothing.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX COMUNICACIONES_ENVIADAS ON COMUNICACIONES (Destino, Origen) WHERE Enviado <> 0"));
    },
});

const QString DAO_Comunicaciones::Servidor = QStringLiteral("000000000000000");

namespace {

QString listaCampos(int n)
{
    if (n > DAO_Comunicaciones::CamposMaximos)
        throw ErrorBD(-20, QStringLiteral("La fila tiene %1 columnas y la tabla de comunicaciones solo admite %2: no se encoló nada")
                               .arg(n).arg(DAO_Comunicaciones::CamposMaximos));
    QString s;
    for (int i = 1; i <= n; ++i)
        s += QStringLiteral(", Campo%1").arg(i);
    return s;
}

QString marcas(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QStringLiteral(", ?");
    return s;
}

// The insert of one data row of n columns, written once per width: every booked movement or
// sale line queues one.
QString sentenciaFila(int n)
{
    thread_local QHash<int, QString> hechas;
    if (auto it = hechas.constFind(n); it != hechas.constEnd())
        return *it;
    const QString sql = QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion") + listaCampos(n)
        + QStringLiteral(") VALUES (2, ?, ?, ?, ?") + marcas(n) + QStringLiteral(")");
    hechas.insert(n, sql);
    return sql;
}

void agregarFila(Parametros& p, const Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino)
{
    p << int(codigo) << DAO_Comunicaciones::CodigoEstacion() << destino << funcion;
    for (int i = 0; i < rs.FieldCount(); ++i)
        p << DAO_Comunicaciones::TextoCampo(rs.Field(i));
}

void insertarFila(const QString& sql, const Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino)
{
    Parametros p;
    agregarFila(p, rs, codigo, funcion, destino);
    ConnAdmin->comando(sql, p);
}

// Rows go in batches of up to this many per statement (one text per width and count, kept
// prepared): a close queues tens of thousands, a sale a few, and one statement per row costs a
// round trip each.
constexpr int FilasPorLote = 64;

// The insert of `filas` data rows of n columns.
QString sentenciaLote(int n, int filas)
{
    if (filas == 1)
        return sentenciaFila(n);
    thread_local QHash<QPair<int, int>, QString> hechas;
    const QPair<int, int> clave{n, filas};
    if (auto it = hechas.constFind(clave); it != hechas.constEnd())
        return *it;
    const QString fila = QStringLiteral("(2, ?, ?, ?, ?") + marcas(n) + QStringLiteral(")");
    QStringList lista;
    for (int i = 0; i < filas; ++i)
        lista << fila;
    const QString sql = QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion") + listaCampos(n)
        + QStringLiteral(") VALUES ") + lista.join(QLatin1Char(','));
    hechas.insert(clave, sql);
    return sql;
}

// The extra destination the synchronisation mode gives a copy of table `codigo`: the first mode
// that is on decides it; empty for none.
QString destinoCopia(qint16 codigo)
{
    static const QList<qint16> replicadas{1, 2, 3, 6, 9, 10, 25};
    static const QList<qint16> deCliente{1, 2, 3, 6, 7, 9, 10, 11, 24, 25};
    if (ajustes().sucursal.ServidorUnoUno)
        return replicadas.contains(codigo) ? DAO_Comunicaciones::EstacionServidor() : QString();
    if (ajustes().sucursal.ServidorUnoMuchos)
        return replicadas.contains(codigo) ? DAO_Comunicaciones::Servidor : QString();
    if (ajustes().sucursal.TerminalCliente && deCliente.contains(codigo))
        return DAO_Comunicaciones::EstacionServidor();
    return {};
}

// The SQL that turns column `c` into the text TextoCampo gives its value as read: "" for null
// and bytes, a whole number without decimals, any other number to 15 significant digits with
// the decimal comma ("1e-05" style below 1e-4 and from 1e15 on), anything else as it reads.
QString textoColumnaSqlite(const QString& c)
{
    return QStringLiteral(
        "CASE typeof(%1) WHEN 'null' THEN '' WHEN 'blob' THEN '' WHEN 'real' THEN CASE "
        "WHEN ABS(%1) > 1.7976931348623157e308 THEN CASE WHEN %1 > 0 THEN 'inf' ELSE '-inf' END "
        "WHEN %1 = CAST(%1 AS INTEGER) AND ABS(%1) < 1e15 THEN CAST(CAST(%1 AS INTEGER) AS TEXT) "
        // The engine writes "1.0e-05" where the program writes "1e-05".
        "ELSE REPLACE(REPLACE(CAST(%1 AS TEXT), '.0e', 'e'), '.', ',') END ELSE CAST(%1 AS TEXT) END").arg(c);
}

QString textoColumnaPostgres(const QString& c, int tipo)
{
    constexpr int Bool = 16, Bytea = 17, Float4 = 700, Float8 = 701, Numeric = 1700;
    if (tipo == Bytea)
        return QStringLiteral("''");
    if (tipo == Bool)
        return QStringLiteral("CASE WHEN %1 IS NULL THEN '' WHEN %1 THEN '1' ELSE '0' END").arg(c);
    if (tipo != Float4 && tipo != Float8 && tipo != Numeric)
        return QStringLiteral("COALESCE(CAST(%1 AS TEXT), '')").arg(c);
    // The value as the program reads it: single precision and numeric through their text.
    const QString d = tipo == Float8 ? c : QStringLiteral("CAST(CAST(%1 AS TEXT) AS DOUBLE PRECISION)").arg(c);
    // A double made numeric keeps 15 significant digits. Whole amounts, nearly every value the
    // close queues, are asked first: null fails that test, and so do not-a-number and the
    // infinities (the server's NaN equals itself but is no smaller than 1e15).
    return QStringLiteral(
        "CASE WHEN %2 = TRUNC(%2) AND ABS(%2) < 1e15 THEN CAST(CAST(%2 AS BIGINT) AS TEXT) "
        "WHEN %1 IS NULL THEN '' WHEN %2 = CAST('NaN' AS DOUBLE PRECISION) THEN 'nan' "
        "WHEN %2 = CAST('Infinity' AS DOUBLE PRECISION) THEN 'inf' WHEN %2 = CAST('-Infinity' AS DOUBLE PRECISION) THEN '-inf' "
        "WHEN ABS(%2) >= 1e-4 AND ABS(%2) < 1e15 THEN REPLACE(CAST(CAST(%2 AS NUMERIC) AS TEXT), '.', ',') "
        "ELSE REPLACE(REGEXP_REPLACE(REGEXP_REPLACE(TRIM(TO_CHAR(%2, '9.99999999999999EEEE')), '0+e', 'e'), '\\.e', 'e'), '.', ',') END")
        .arg(c, d);
}

// INSERT ... SELECT of the rows of `tabla` meeting `condicion`, each column as its queued text:
// every column in table order, or those named in `columnas`, in their order. Named columns are
// read once into a materialised set first: a view's column that a subquery computes would be
// computed again for every time the text of its value mentions it. Its values then come before
// the four of the row's header.
QString sentenciaTabla(const QString& tabla, const QString& condicion, const QStringList& columnas = {})
{
    QVector<std::pair<QString, QString>> todas;   // name, its text
    if (ConnAdmin->motor() == Motor::PostgreSQL) {
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT attname, CAST(atttypid AS INTEGER) AS tipo FROM pg_attribute WHERE attrelid = CAST(to_regclass(?) AS OID) "
            "AND attnum > 0 AND NOT attisdropped ORDER BY attnum"), {tabla});
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString nombre = rs.Texto(QStringLiteral("attname"));
            todas.append({nombre, textoColumnaPostgres(QLatin1Char('"') + nombre + QLatin1Char('"'), int(rs.Entero(QStringLiteral("tipo"))))});
        }
    } else {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {tabla});
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString nombre = rs.Texto(QStringLiteral("name"));
            todas.append({nombre, textoColumnaSqlite(QLatin1Char('"') + nombre + QLatin1Char('"'))});
        }
    }
    if (todas.isEmpty())
        throw ErrorBD(-20, QStringLiteral("No existe la tabla %1: no se encoló nada").arg(tabla));
    const QString insertar = QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion");
    if (columnas.isEmpty()) {
        QStringList textos;
        for (const auto& c : todas)
            textos << c.second;
        return insertar + listaCampos(int(textos.size())) + QStringLiteral(") SELECT 2, ?, ?, ?, ?, ") + textos.join(QStringLiteral(", "))
            + QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE ") + condicion;
    }
    QStringList leidas, textos;
    for (const QString& nombre : columnas) {
        const auto it = std::find_if(todas.cbegin(), todas.cend(),
                                     [&nombre](const std::pair<QString, QString>& c) { return c.first.compare(nombre, Qt::CaseInsensitive) == 0; });
        if (it == todas.cend())
            throw ErrorBD(-20, QStringLiteral("La tabla %1 no tiene la columna %2: no se encoló nada").arg(tabla, nombre));
        leidas << QLatin1Char('"') + it->first + QLatin1Char('"');
        textos << it->second;
    }
    return QStringLiteral("WITH F AS MATERIALIZED (SELECT ") + leidas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tabla
        + QStringLiteral(" WHERE ") + condicion + QStringLiteral(") ") + insertar + listaCampos(int(textos.size()))
        + QStringLiteral(") SELECT 2, ?, ?, ?, ?, ") + textos.join(QStringLiteral(", ")) + QStringLiteral(" FROM F");
}

// Rows of a recordset for some destinations, queued together with others.
struct Envio {
    Recordset* rs;
    qint16 codigo;
    QString funcion;
    QStringList destinos;
};

// Every row of each recordset to each of its destinations in turn (the rows' order kept within
// each), in batches of FilasPorLote rows per statement and one statement for the rest; a batch
// is as wide as its widest row, the others' last fields left null.
QVector<DAO_Comunicaciones::Sentencia> sentenciasEnvios(const QVector<Envio>& envios)
{
    QVector<const Envio*> llenos;
    int ancho = 0;
    for (const Envio& e : envios)
        if (!e.destinos.isEmpty() && e.rs && e.rs->IsOpen() && e.rs->RecordCount() > 0) {
            llenos << &e;
            ancho = std::max(ancho, e.rs->FieldCount());
        }
    QVector<DAO_Comunicaciones::Sentencia> r;
    if (llenos.isEmpty())
        return r;
    listaCampos(ancho);   // too wide a row is refused before anything is written
    Parametros p;
    int enLote = 0;
    const auto cerrar = [&] {
        if (enLote > 0)
            r.append({sentenciaLote(ancho, enLote), p});
        p.clear();
        enLote = 0;
    };
    for (const Envio* e : llenos)
        for (const QString& d : e->destinos)
            for (e->rs->MoveFirst(); !e->rs->Eof(); e->rs->MoveNext()) {
                agregarFila(p, *e->rs, e->codigo, e->funcion, d);
                for (int i = e->rs->FieldCount(); i < ancho; ++i)
                    p << QVariant();
                if (++enLote == FilasPorLote)
                    cerrar();
            }
    cerrar();
    for (const Envio* e : llenos)
        e->rs->MoveFirst();
    return r;
}

void encolarEnvios(const QVector<Envio>& envios)
{
    const QVector<DAO_Comunicaciones::Sentencia> sentencias = sentenciasEnvios(envios);
    if (sentencias.isEmpty())
        return;
    EnTransaccion(*ConnAdmin, [&] {
        for (const DAO_Comunicaciones::Sentencia& s : sentencias)
            ConnAdmin->comando(s.sql, s.valores);
    });
}

void encolarLotes(Recordset& rs, qint16 codigo, const QString& funcion, const QStringList& destinos)
{
    encolarEnvios({Envio{&rs, codigo, funcion, destinos}});
}

} // namespace

QString DAO_Comunicaciones::CodigoEstacion()
{
    return ajustes().sucursal.ClaveSucursal + ajustes().sucursal.CodigoSucursal;
}

QString DAO_Comunicaciones::EstacionServidor()
{
    return ajustes().sucursal.ClaveSucursal + ajustes().sucursal.CodigoServidor;
}

QString DAO_Comunicaciones::TextoCampo(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QStringLiteral("");
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        return QStringLiteral("");   // pictures and files do not travel
    case QMetaType::Double:
    case QMetaType::Float: {
        const double x = v.toDouble();
        if (std::isfinite(x) && x == std::trunc(x) && std::abs(x) < 1e15)
            return QString::number(qlonglong(x));
        return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        return v.toString();
    }
}

// ---- Data rows -----------------------------------------------------------------------------

void DAO_Comunicaciones::EncolarFila(const Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino)
{
    if (destino.isEmpty() || !rs.IsOpen() || RsVacio(rs))
        return;
    insertarFila(sentenciaFila(rs.FieldCount()), rs, codigo, funcion, destino);
}

void DAO_Comunicaciones::EncolarFilas(Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino)
{
    if (destino.isEmpty())
        return;
    encolarLotes(rs, codigo, funcion, {destino});
}

void DAO_Comunicaciones::EncolarSucursales(const Recordset& rs, qint16 codigo, const QString& funcion)
{
    Recordset suc = ConnAdmin->Query(QStringLiteral("SELECT IdSyA FROM SUCYAGEN WHERE idCliente = ? AND IdSyA <> ? ORDER BY ID"),
                                     {ajustes().sucursal.ClaveSucursal, ajustes().sucursal.CodigoSucursal});
    QStringList sucursales;
    for (; !suc.Eof(); suc.MoveNext())
        sucursales << suc.Texto(QStringLiteral("IdSyA"));
    CerrarRs(suc);
    for (const QString& s : sucursales)
        EncolarFila(rs, codigo, funcion, ajustes().sucursal.ClaveSucursal + s);
}

void DAO_Comunicaciones::EncolarCambio(const Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino)
{
    EnTransaccion(*ConnAdmin, [&] {
        if (codigo == 12)
            EncolarSucursales(rs, codigo, funcion);
        EncolarFila(rs, codigo, funcion, destino);
    });
}

void DAO_Comunicaciones::EncolarRecordset(Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino)
{
    // The copy's rows and the destination's go together, in the statements of one batch.
    QStringList destinos;
    for (const QString& d : {destinoCopia(codigo), destino})
        if (!d.isEmpty())
            destinos << d;
    encolarLotes(rs, codigo, funcion, destinos);
}

void DAO_Comunicaciones::EncolarTabla(const QString& tabla, const QString& condicion, const QVariantList& valores, qint16 codigo,
                                      const QString& funcion, const QString& destino)
{
    const QString sql = sentenciaTabla(tabla, condicion);
    EnTransaccion(*ConnAdmin, [&] {
        for (const QString& d : {destinoCopia(codigo), destino})
            if (!d.isEmpty())
                ConnAdmin->comando(sql, Parametros{int(codigo), CodigoEstacion(), d, funcion} + valores);
    });
}

// ---- Requests, notices and lists -------------------------------------------------------------

void DAO_Comunicaciones::setEmail(qint16 codigo, const QStringList& textos)
{
    Parametros p{CodigoEstacion(), Servidor, int(codigo)};
    for (const QString& t : textos)
        p << (t.isNull() ? QStringLiteral("") : t);
    ConnAdmin->comando(QStringLiteral("INSERT INTO COMUNICACIONES (Origen, Destino, Servicio, Tabla") + listaCampos(int(textos.size()))
                           + QStringLiteral(") VALUES (?, ?, 4, ?") + marcas(int(textos.size())) + QStringLiteral(")"),
                       p);
}

void DAO_Comunicaciones::setSolicitud(qint16 codigo, const QString& funcion, const QString& destino, const QString& valor)
{
    if (destino.isEmpty())
        return;
    // The station that asks: the server station on a client terminal; a dependent branch
    // asks with its key alone.
    const QString solicitante = ajustes().sucursal.TerminalCliente       ? EstacionServidor()
                                : ajustes().sucursal.SucursalDependiente ? ajustes().sucursal.ClaveSucursal
                                                      : CodigoEstacion();
    ConnAdmin->comando(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, Campo1, Campo2) "
                                      "VALUES (1, ?, ?, ?, ?, ?, ?)"),
                       {int(codigo), CodigoEstacion(), destino, funcion, solicitante, valor.isNull() ? QStringLiteral("") : valor});
}

void DAO_Comunicaciones::limpiarComunicaciones()
{
    // Both read the index of sent rows, whose condition they repeat word for word.
    ConnAdmin->comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE Enviado <> 0 AND Destino = ?"), {Servidor});
    ConnAdmin->comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE Enviado <> 0 AND Origen = ? AND Funcion = 'X'"), {Servidor});
}

namespace {

// The columns of the rows of a table (or view) that meet a condition, to one destination, written
// by the engine in one statement, each value as EncolarFilas would queue it: the close queues the
// balance and the cost of every supply.
void encolarColumnas(const QString& tabla, const QStringList& columnas, const QString& condicion, const Parametros& valores,
                     qint16 codigo, const QString& funcion, const QString& destino)
{
    ConnAdmin->comando(sentenciaTabla(tabla, condicion, columnas),
                       valores + Parametros{int(codigo), DAO_Comunicaciones::CodigoEstacion(), destino, funcion});
}

} // namespace

void DAO_Comunicaciones::setSaldoInusmos()
{
    encolarColumnas(QStringLiteral("SaldoInsumosUltimoCierre"),
                    {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Medida"), QStringLiteral("Cantidad_Movimientos"),
                     QStringLiteral("Cantidad_Inicial"), QStringLiteral("Saldo"), QStringLiteral("UINVF")},
                    QStringLiteral("1 = 1"), {}, 19, QStringLiteral("A"), Servidor);
}

void DAO_Comunicaciones::setAllCostos()
{
    encolarColumnas(QStringLiteral("COSTOS"),
                    {QStringLiteral("IdRegistro"), QStringLiteral("Fecha"), QStringLiteral("Codigo"), QStringLiteral("Nombre"),
                     QStringLiteral("Medida"), QStringLiteral("CostoP"), QStringLiteral("CostoUEPS"), QStringLiteral("CostoPEPS")},
                    QStringLiteral("Fecha = ?"), {FechaTrabajoTexto()}, 17, QStringLiteral("A"), Servidor);
}

void DAO_Comunicaciones::setListaInusmos()
{
    // The supplies, not their group headers.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE LENGTH(Codigo) > 4 ORDER BY Codigo"));
    EncolarRecordset(rs, 1, QStringLiteral("A"), Servidor);
    CerrarRs(rs);
}

void DAO_Comunicaciones::setListaProductos()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE NombreProducto <> ?"), {QStringLiteral("*")});
    EncolarRecordset(rs, 2, QStringLiteral("A"), Servidor);
    CerrarRs(rs);
}

void DAO_Comunicaciones::setListaRzs()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM RZS ORDER BY IDPRODUCTO"));
    EncolarRecordset(rs, 3, QStringLiteral("A"), Servidor);
    CerrarRs(rs);
}

void DAO_Comunicaciones::setConGen()
{
    EncolarTabla(QStringLiteral("CONGEN"), QStringLiteral("Fecha = ?"), {FechaTrabajoTexto()}, 24, QStringLiteral("A"), Servidor);
}

void DAO_Comunicaciones::setEMailSoporte(const QString& cliente, const QString& mensaje, const QString& telefono)
{
    if (mensaje.isEmpty())
        return;
    setEmail(20, {cliente, mensaje, ajustes().identidad.NombreEstablecimiento, telefono});
}

namespace {

QVector<Envio> enviosLotes(const QVector<DAO_Comunicaciones::Lote>& lotes, const QString& destino)
{
    QVector<Envio> envios;
    for (const DAO_Comunicaciones::Lote& l : lotes) {
        QStringList destinos;
        if (l.copias && !destinoCopia(l.codigo).isEmpty())
            destinos << destinoCopia(l.codigo);
        destinos << destino;
        envios << Envio{l.rs, l.codigo, l.funcion, destinos};
    }
    return envios;
}

} // namespace

void DAO_Comunicaciones::EncolarLotes(const QVector<Lote>& lotes, const QString& destino)
{
    if (!destino.isEmpty())
        encolarEnvios(enviosLotes(lotes, destino));
}

QVector<DAO_Comunicaciones::Sentencia> DAO_Comunicaciones::SentenciasLotes(const QVector<Lote>& lotes, const QString& destino)
{
    return destino.isEmpty() ? QVector<Sentencia>() : sentenciasEnvios(enviosLotes(lotes, destino));
}
