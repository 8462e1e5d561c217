#include "data/MotorPostgres.h"

#include <QRegularExpression>

#include <cctype>
#include <charconv>
#include <cmath>
#include <libpq-fe.h>
#include <limits>
#include <memory>
#include <poll.h>
#include <vector>

namespace {

// Type numbers of the server's built-in types.
constexpr Oid TipoBool = 16, TipoBytea = 17, TipoInt8 = 20, TipoInt2 = 21, TipoInt4 = 23, TipoOid = 26,
              TipoFloat4 = 700, TipoFloat8 = 701, TipoNumeric = 1700;

using Resultado = MotorPostgres::Resultado;

// A read's rows kept in the server's own result: a value is parsed only when it is asked for.
class FilasPostgres final : public FilasCrudas {
public:
    FilasPostgres(Resultado res, int filas) : m_res(std::move(res))
    {
        m_filas = filas;
        m_columnas = PQnfields(m_res.get());
        m_tipos.resize(size_t(m_columnas));
        for (int c = 0; c < m_columnas; ++c)
            m_tipos[size_t(c)] = PQftype(m_res.get(), c);
    }

    Valor Leer(int f, int col) const override
    {
        const PGresult* res = m_res.get();
        Valor v;
        const char* t = PQgetvalue(res, f, col);
        if (esNulo(t, f, col))
            return v;
        switch (m_tipos[size_t(col)]) {
        case TipoInt2:
        case TipoInt4:
        case TipoInt8:
        case TipoOid:
            v.tipo = Valor::Entero;
            v.entero = entero(t);
            break;
        case TipoBool:
            v.tipo = Valor::Entero;
            v.entero = t[0] == 't' ? 1 : 0;
            break;
        case TipoFloat4:
        case TipoFloat8:
        case TipoNumeric:
            v.tipo = Valor::Doble;
            v.doble = doble(t, PQgetlength(res, f, col));
            break;
        case TipoBytea:
            v.tipo = Valor::Otro;
            break;
        default:
            v.tipo = Valor::Texto;
            v.bytes = t;
            v.largo = PQgetlength(res, f, col);
        }
        return v;
    }

    // The value straight into the variant, by the column's type: a loop reading row after row
    // makes nothing but the value itself.
    void Poner(int f, int col, QVariant& v) const override
    {
        const PGresult* res = m_res.get();
        const char* t = PQgetvalue(res, f, col);
        if (esNulo(t, f, col)) {
            v = QVariant();
            return;
        }
        switch (m_tipos[size_t(col)]) {
        case TipoInt2:
        case TipoInt4:
        case TipoInt8:
        case TipoOid:
            PonerEntero(v, entero(t));
            return;
        case TipoBool:
            PonerEntero(v, t[0] == 't' ? 1 : 0);
            return;
        case TipoFloat4:
        case TipoFloat8:
        case TipoNumeric:
            PonerDoble(v, doble(t, PQgetlength(res, f, col)));
            return;
        case TipoBytea:
            v = Convertir(f, col);
            return;
        default:
            PonerTexto(v, t, PQgetlength(res, f, col));
        }
    }

protected:
    QVariant Convertir(int f, int col) const override
    {
        size_t largo = 0;
        unsigned char* b = PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(m_res.get(), f, col)), &largo);
        QVariant v(QByteArray(reinterpret_cast<const char*>(b), qsizetype(largo)));
        PQfreemem(b);
        return v;
    }

private:
    Resultado m_res;
    std::vector<Oid> m_tipos;

    // A null reads as an empty text: only an empty one is asked whether it is null.
    bool esNulo(const char* t, int f, int col) const { return *t == '\0' && PQgetisnull(m_res.get(), f, col); }

    // The server writes whole numbers as an optional sign and digits, ended by the text's end.
    static qint64 entero(const char* t)
    {
        const bool negativo = *t == '-';
        if (negativo)
            ++t;
        quint64 x = 0;
        for (; *t >= '0' && *t <= '9'; ++t)
            x = x * 10 + quint64(*t - '0');
        return negativo ? qint64(0 - x) : qint64(x);
    }

    static double doble(const char* t, int n)
    {
        double x = 0;
        if (std::from_chars(t, t + n, x).ec == std::errc())
            return x;
        const QByteArray s = QByteArray(t, n).toLower();
        if (s.contains("nan"))
            return std::numeric_limits<double>::quiet_NaN();
        if (s.contains("inf"))
            return s.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
        return 0;
    }
};

} // namespace

namespace motor_postgres {

// The first word of a statement, in upper case.
QByteArray primeraPalabra(const QByteArray& sql)
{
    int i = 0;
    while (i < sql.size() && (std::isspace(uchar(sql.at(i))) || sql.at(i) == '('))
        ++i;
    int j = i;
    while (j < sql.size() && std::isalpha(uchar(sql.at(j))))
        ++j;
    return sql.mid(i, j - i).toUpper();
}

// Reads and changes of rows are worth keeping prepared; anything else (a table's definition, a
// setting) may change what kept statements mean, so it sends them away.
enum class ClaseSentencia { Datos, Transaccion, Otra };

ClaseSentencia clase(const QByteArray& sql)
{
    static const QByteArrayList datos{"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "VALUES"};
    static const QByteArrayList transaccion{"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "START", "END"};
    const QByteArray p = primeraPalabra(sql);
    if (datos.contains(p))
        return ClaseSentencia::Datos;
    return transaccion.contains(p) ? ClaseSentencia::Transaccion : ClaseSentencia::Otra;
}

constexpr int MaximoPreparadas = 500;

} // namespace motor_postgres

void MotorPostgres::LiberarResultado::operator()(PGresult* r) const
{
    PQclear(r);
}

// Messages the server sends outside a statement. A fatal one is its farewell before it closes
// the connection (the end of the stream may come a moment later).
void MotorPostgres::recibirAviso(void* yo, const PGresult* res)
{
    const char* gravedad = PQresultErrorField(res, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (gravedad && (qstrcmp(gravedad, "FATAL") == 0 || qstrcmp(gravedad, "PANIC") == 0))
        static_cast<MotorPostgres*>(yo)->m_despedida = true;
}

MotorPostgres::MotorPostgres(pg_conn* conn)
{
    setConexion(conn);
}

void MotorPostgres::setConexion(pg_conn* conn)
{
    m_conn = conn;
    m_despedida = false;
    // A new session holds no prepared statement.
    ++m_generacion;
    m_enServidor = 0;
    m_descartar = false;
    // Notices are not printed; a farewell marks the connection as gone.
    if (m_conn)
        PQsetNoticeReceiver(m_conn, recibirAviso, this);
}

QString MotorPostgres::Numerados(const QString& sSql, int* cuantos)
{
    QString r;
    r.reserve(sSql.size() + 16);
    int n = 0;
    const int largo = int(sSql.size());
    for (int i = 0; i < largo; ++i) {
        const QChar c = sSql.at(i);
        if (c == u'\'' || c == u'"') {
            // a literal or a quoted name, to its closing quote (a doubled quote stays inside)
            const int fin = sSql.indexOf(c, i + 1);
            const int hasta = fin < 0 ? largo - 1 : fin;
            r += QStringView(sSql).mid(i, hasta - i + 1);
            i = hasta;
        } else if (c == u'-' && i + 1 < largo && sSql.at(i + 1) == u'-') {
            const int fin = sSql.indexOf(u'\n', i);
            const int hasta = fin < 0 ? largo - 1 : fin;
            r += QStringView(sSql).mid(i, hasta - i + 1);
            i = hasta;
        } else if (c == u'/' && i + 1 < largo && sSql.at(i + 1) == u'*') {
            const int fin = sSql.indexOf(QLatin1String("*/"), i + 2);
            const int hasta = fin < 0 ? largo - 1 : fin + 1;
            r += QStringView(sSql).mid(i, hasta - i + 1);
            i = hasta;
        } else if (c == u'?') {
            r += u'$';
            r += QString::number(++n);
        } else {
            r += c;
        }
    }
    if (cuantos)
        *cuantos = n;
    return r;
}

FalloSentencia MotorPostgres::fallo(const PGresult* res) const
{
    FalloSentencia f;
    f.estado = res ? QString::fromLatin1(PQresultErrorField(res, PG_DIAG_SQLSTATE)) : QString();
    f.texto = QString::fromUtf8(res ? PQresultErrorMessage(res) : PQerrorMessage(m_conn)).trimmed();
    if (f.texto.isEmpty())
        f.texto = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    bool ok = false;
    f.numero = f.estado.toInt(&ok);
    if (!ok)
        f.numero = -1;
    // A lock wait names the table in its context, in the server's language.
    if (const char* contexto = res ? PQresultErrorField(res, PG_DIAG_CONTEXT) : nullptr) {
        static const QRegularExpression relacion(QStringLiteral("(?:relation \"|relación «)([^\"»]+)"));
        if (const auto m = relacion.match(QString::fromUtf8(contexto)); m.hasMatch())
            f.relacion = m.captured(1);
    }
    f.conexionPerdida = PQstatus(m_conn) == CONNECTION_BAD || f.estado.startsWith(QLatin1String("08"))
                        || f.estado == QLatin1String("57P01") || f.estado == QLatin1String("57P02")
                        || f.estado == QLatin1String("57P03");
    return f;
}

std::optional<FalloSentencia> MotorPostgres::Comenzar(qlonglong& id)
{
    // Two statements in one simple query: the transaction begun stays open after it.
    Resultado res(PQexec(m_conn, "BEGIN; SELECT txid_current()"));
    if (!res || PQresultStatus(res.get()) != PGRES_TUPLES_OK || PQntuples(res.get()) != 1)
        return fallo(res.get());
    const char* t = PQgetvalue(res.get(), 0, 0);
    id = 0;
    std::from_chars(t, t + PQgetlength(res.get(), 0, 0), id);
    return std::nullopt;
}

bool MotorPostgres::Viva()
{
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK)
        return false;
    // Whatever the server said while the connection sat idle (a farewell, then the end of the
    // stream when it was terminated) is read now, before anything is sent.
    for (int i = 0; i < 8 && PQstatus(m_conn) == CONNECTION_OK; ++i) {
        pollfd p{PQsocket(m_conn), POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || !PQconsumeInput(m_conn))
            break;
        PQisBusy(m_conn);   // parses what came: a farewell reaches recibirAviso
    }
    if (m_despedida)
        return false;
    while (PGnotify* a = PQnotifies(m_conn))
        PQfreemem(a);
    return PQstatus(m_conn) == CONNECTION_OK;
}

void MotorPostgres::olvidarPreparadas()
{
    if (m_enServidor > 0)
        m_descartar = true;
    ++m_generacion;
    m_enServidor = 0;
}

MotorPostgres::Conocida& MotorPostgres::conocida(const QString& sSql)
{
    if (m_ultima && m_textoUltima.constData() == sSql.constData() && m_textoUltima.size() == sSql.size())
        return *m_ultima;
    auto it = m_conocidas.find(sSql);
    if (it == m_conocidas.end()) {
        if (m_conocidas.size() > 2000) {
            // the names of the ones prepared go with them
            olvidarPreparadas();
            m_conocidas.clear();
            m_ultima = nullptr;
        }
        Conocida c;
        c.sql = Numerados(sSql, &c.parametros).toUtf8();
        c.clase = int(motor_postgres::clase(c.sql));
        it = m_conocidas.emplace(sSql, std::move(c)).first;
    }
    m_ultima = &it->second;
    m_textoUltima = sSql;
    return it->second;
}

// The name a statement is prepared under on the server: none the first time it is seen (most
// statements run once), nor while stale ones wait to be sent away.
QByteArray MotorPostgres::nombrePreparada(Conocida& c, const unsigned* tipos, int n, Resultado& fallida)
{
    if (m_descartar && PQtransactionStatus(m_conn) != PQTRANS_INERROR) {
        Resultado r(PQexec(m_conn, "DEALLOCATE ALL"));
        if (r && PQresultStatus(r.get()) == PGRES_COMMAND_OK)
            m_descartar = false;
    }
    if (m_descartar || c.clase != int(motor_postgres::ClaseSentencia::Datos))
        return {};
    Variante* v = nullptr;
    for (Variante& x : c.variantes)
        if (std::equal(x.tipos.begin(), x.tipos.end(), tipos, tipos + n)) {
            v = &x;
            break;
        }
    if (!v) {
        if (c.variantes.size() >= 16)
            return {};
        v = &c.variantes.emplace_back();
        v->tipos.assign(tipos, tipos + n);
    }
    if (v->generacion != m_generacion) {
        v->generacion = m_generacion;
        v->nombre.clear();
        v->usos = 0;
    }
    if (!v->nombre.isEmpty() || ++v->usos < 2)
        return v->nombre;
    if (m_enServidor >= motor_postgres::MaximoPreparadas) {
        olvidarPreparadas();
        return {};
    }
    const QByteArray nombre = "pelmar_" + QByteArray::number(++m_siguiente);
    Resultado r(PQprepare(m_conn, nombre.constData(), c.sql.constData(), n, tipos));
    if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
        // The caller reports the server's own refusal.
        fallida = std::move(r);
        return {};
    }
    ++m_enServidor;
    v->nombre = nombre;
    return nombre;
}

int MotorPostgres::ProcesoServidor() const
{
    return m_conn ? PQbackendPID(m_conn) : 0;
}

std::optional<FalloSentencia> MotorPostgres::Ejecutar(const QString& sSql, const QVariantList& valores, bool leer,
                                                      ResultadoSentencia& r, const ProgresoLectura& progreso)
{
    Conocida& c = conocida(sSql);
    const QByteArray sql = c.sql;
    const int clase = c.clase;
    const int n = int(valores.size());
    // The server would take a value too many as a parameter nobody uses.
    if (c.parametros != n) {
        FalloSentencia f;
        f.texto = QStringLiteral("La sentencia espera %1 parámetros y recibió %2").arg(c.parametros).arg(n);
        return f;
    }

    // Every value's text one after another in one buffer, each ended by a NUL (libpq reads a
    // text value to its end); bytes go as they are, in binary.
    using namespace valores_sentencia;
    Bytes datos;
    QVarLengthArray<const char*, 16> punteros(n);
    QVarLengthArray<qsizetype, 16> desde(n);
    QVarLengthArray<int, 16> largos(n), formatos(n);
    QVarLengthArray<Oid, 16> tipos(n);
    const auto numero = [&datos](auto x) {
        char t[32];
        const auto fin = std::to_chars(t, t + sizeof t, x).ptr;
        datos.append(t, fin - t);
    };
    for (int i = 0; i < n; ++i) {
        const QVariant& v = valores.at(i);
        const int tipo = v.typeId();
        punteros[i] = nullptr;
        desde[i] = -1;
        largos[i] = formatos[i] = 0;
        tipos[i] = 0;
        if (Nulo(v) && tipo != QMetaType::QByteArray)
            continue;
        if (tipo == QMetaType::QByteArray) {
            const QByteArray& b = Como<QByteArray>(v);
            if (b.isNull())
                continue;
            punteros[i] = b.constData();
            largos[i] = int(b.size());
            tipos[i] = TipoBytea;
            formatos[i] = 1;
            continue;
        }
        desde[i] = datos.size();
        switch (tipo) {
        case QMetaType::QString:
            // No type given: the server takes the column's (citext keeps comparing without case).
            AnadirUtf8(datos, Como<QString>(v));
            break;
        case QMetaType::Double: {
            // As a decimal constant would be: round(?, 2) and the like keep working.
            char t[40];
            const auto fin = std::to_chars(t, t + sizeof t, Como<double>(v), std::chars_format::general, 17).ptr;
            datos.append(t, fin - t);
            tipos[i] = TipoNumeric;
            break;
        }
        default: {
            const qlonglong x = tipo == QMetaType::Int ? Como<int>(v) : tipo == QMetaType::LongLong ? Como<qlonglong>(v) : v.toLongLong();
            numero(x);
            tipos[i] = (x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max()) ? TipoInt4 : TipoInt8;
        }
        }
        largos[i] = int(datos.size() - desde[i]);
        datos.append('\0');
    }
    for (int i = 0; i < n; ++i)
        if (desde[i] >= 0)
            punteros[i] = datos.constData() + desde[i];

    Resultado res;
    const QByteArray nombre = nombrePreparada(c, tipos.constData(), n, res);
    if (!res)
        res.reset(nombre.isEmpty()
                      ? PQexecParams(m_conn, sql.constData(), n, tipos.constData(), punteros.constData(), largos.constData(), formatos.constData(), 0)
                      : PQexecPrepared(m_conn, nombre.constData(), n, punteros.constData(), largos.constData(), formatos.constData(), 0));
    ExecStatusType estado = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
    if (!nombre.isEmpty() && estado == PGRES_FATAL_ERROR
        && qstrcmp(PQresultErrorField(res.get(), PG_DIAG_SQLSTATE), "0A000") == 0) {
        // Another terminal changed a table a kept statement reads ("cached plan must not change
        // result type"). Outside a transaction nothing was lost: run it afresh.
        olvidarPreparadas();
        if (PQtransactionStatus(m_conn) == PQTRANS_IDLE) {
            res.reset(PQexecParams(m_conn, sql.constData(), n, tipos.constData(), punteros.constData(), largos.constData(), formatos.constData(), 0));
            estado = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
        }
    }
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK)
        return fallo(res.get());
    if (nombre.isEmpty() && clase == int(motor_postgres::ClaseSentencia::Otra))
        olvidarPreparadas();
    const char* afectadas = PQcmdTuples(res.get());
    std::from_chars(afectadas, afectadas + qstrlen(afectadas), r.afectadas);
    if (!leer || estado != PGRES_TUPLES_OK)
        return std::nullopt;
    const int columnas = PQnfields(res.get());
    int filas = PQntuples(res.get());
    for (int c = 0; c < columnas; ++c)
        r.campos << QString::fromUtf8(PQfname(res.get(), c));
    if (progreso)
        for (int k = FilasPorAviso; k <= filas; k += FilasPorAviso)
            if (!progreso(k)) {
                filas = k;
                break;
            }
    r.crudas = std::make_shared<FilasPostgres>(std::move(res), filas);
    return std::nullopt;
}
