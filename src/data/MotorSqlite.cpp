#include "data/MotorSqlite.h"

#include <QChar>
#include <QDateTime>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <chrono>
#include <unistd.h>
#include <sqlite3.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int MaximoGuardadas = 100;

// One code point of UTF-8 text, advancing i. A malformed byte counts as a character of its own.
char32_t leerUtf8(const unsigned char* s, int n, int& i)
{
    const unsigned c = s[i++];
    if (c < 0x80)
        return c;
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return c;
    }
    if (i + extra > n)
        return c;
    for (int k = 0; k < extra; ++k)
        if ((s[i + k] & 0xC0) != 0x80)
            return c;
    for (int k = 0; k < extra; ++k)
        cp = (cp << 6) | (s[i++] & 0x3F);
    return cp;
}

inline char32_t plegar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toLower(c);
}

// Compares as PostgreSQL's citext does on a C.UTF-8 database: both texts in lower case, then
// code point by code point. Every key lookup and sort of a text column comes through here, so the
// bytes both texts share are skipped at once and A to Z are folded by table.
constexpr auto minusculasAscii = [] {
    std::array<unsigned char, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[size_t(c)] = (c >= 'A' && c <= 'Z') ? (unsigned char)(c + 32) : (unsigned char)c;
    return t;
}();

int compararUtf8(void*, int na, const void* va, int nb, const void* vb)
{
    const auto* a = static_cast<const unsigned char*>(va);
    const auto* b = static_cast<const unsigned char*>(vb);
    const int n = std::min(na, nb);
    int i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    // Back to a character's start: equal bytes before it decode alike, and an ASCII byte always
    // ends a character (no sequence of several bytes holds one).
    while (i > 0 && a[i - 1] >= 0x80)
        --i;
    int j = i;
    while (i < na && j < nb) {
        char32_t ca, cb;
        if (a[i] < 0x80 && b[j] < 0x80) {
            ca = minusculasAscii[a[i++]];
            cb = minusculasAscii[b[j++]];
        } else {
            ca = plegar(leerUtf8(a, na, i));
            cb = plegar(leerUtf8(b, nb, j));
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i < na)
        return 1;
    return j < nb ? -1 : 0;
}

std::u32string plegado(const unsigned char* s, int n)
{
    std::u32string r;
    r.reserve(size_t(n));
    for (int i = 0; i < n;)
        r.push_back(plegar(leerUtf8(s, n, i)));
    return r;
}

struct Comodin {
    enum Tipo { Letra, Uno, Varios } tipo;
    char32_t c;
};

// The server's default escape character of LIKE, taken here too so that a pattern means the same
// on both engines.
constexpr char32_t EscapePorDefecto = U'\\';

// A text as LIKE reads it: its characters folded to lower case. Plain ASCII is read in place,
// byte by byte; anything else is decoded and folded once.
struct TextoAscii {
    const unsigned char* s;
    size_t n;
    size_t size() const { return n; }
    char32_t operator[](size_t i) const { return minusculasAscii[s[i]]; }
};

bool esAscii(const unsigned char* s, int n)
{
    for (int i = 0; i < n; ++i)
        if (s[i] >= 0x80)
            return false;
    return true;
}

// LIKE with % and _, without regard to case; the escape character makes the next one literal.
// False in valido for a pattern that ends in the escape character, which the server refuses.
template <typename Texto>
bool coincide(const Texto& texto, const Texto& patron, char32_t escape, bool* valido = nullptr)
{
    QVarLengthArray<Comodin, 64> p;
    p.reserve(qsizetype(patron.size()));
    for (size_t k = 0; k < patron.size(); ++k) {
        const char32_t c = patron[k];
        if (c == escape && k + 1 == patron.size()) {
            if (valido)
                *valido = false;
            return false;
        }
        if (c == escape)
            p.push_back({Comodin::Letra, patron[++k]});
        else if (c == U'%')
            p.push_back({Comodin::Varios, c});
        else if (c == U'_')
            p.push_back({Comodin::Uno, c});
        else
            p.push_back({Comodin::Letra, c});
    }
    const size_t np = size_t(p.size());
    size_t t = 0, k = 0, estrella = SIZE_MAX, marca = 0;
    while (t < texto.size()) {
        if (k < np && (p[k].tipo == Comodin::Uno || (p[k].tipo == Comodin::Letra && p[k].c == texto[t]))) {
            ++t;
            ++k;
        } else if (k < np && p[k].tipo == Comodin::Varios) {
            estrella = k++;
            marca = t;
        } else if (estrella != SIZE_MAX) {
            k = estrella + 1;
            t = ++marca;
        } else {
            return false;
        }
    }
    while (k < np && p[k].tipo == Comodin::Varios)
        ++k;
    return k == np;
}

bool coincideUtf8(const unsigned char* txt, int nt, const unsigned char* pat, int np, char32_t escape, bool* valido = nullptr)
{
    // Every search box and prefix filter of the program comes here once a row: ASCII text and
    // pattern are matched without decoding or copying either.
    if (escape < 0x80 && esAscii(txt, nt) && esAscii(pat, np))
        return coincide(TextoAscii{txt, size_t(nt)}, TextoAscii{pat, size_t(np)}, escape, valido);
    return coincide(plegado(txt, nt), plegado(pat, np), escape, valido);
}

// like(pattern, text [, escape]): "text LIKE pattern [ESCAPE e]".
void funcionLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    const auto* pat = sqlite3_value_text(argv[0]);
    const int np = sqlite3_value_bytes(argv[0]);
    const auto* txt = sqlite3_value_text(argv[1]);
    const int nt = sqlite3_value_bytes(argv[1]);
    char32_t escape = EscapePorDefecto;
    if (argc == 3) {
        const auto* e = sqlite3_value_text(argv[2]);
        const int ne = sqlite3_value_bytes(argv[2]);
        int i = 0;
        if (ne > 0)
            escape = leerUtf8(e, ne, i);
        if (ne == 0 || i != ne) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = plegar(escape);
    }
    bool valido = true;
    const bool si = coincideUtf8(txt, nt, pat, np, escape, &valido);
    if (!valido) {
        sqlite3_result_error(ctx, "LIKE pattern must not end with escape character", -1);
        return;
    }
    sqlite3_result_int(ctx, si ? 1 : 0);
}


// A read's rows as SQLite gave them: each value in a cell of 16 bytes, texts and binary values
// copied into large blocks. Nothing is allocated per row or per value.
class FilasSqlite final : public FilasCrudas {
public:
    explicit FilasSqlite(int columnas) { m_columnas = columnas; }

    // One look at each value gives its type and contents: every sqlite3_column_* call checks the
    // statement and its row again, and they were most of a long read's own time. (The value is
    // the statement's own, read at once; a connection is used by one thread at a time.)
    void Anadir(sqlite3_stmt* st)
    {
        for (int i = 0; i < m_columnas; ++i) {
            Celda& c = nueva();
            sqlite3_value* v = sqlite3_column_value(st, i);
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER:
                c.tipo = Valor::Entero;
                c.entero = sqlite3_value_int64(v);
                break;
            case SQLITE_FLOAT:
                c.tipo = Valor::Doble;
                c.doble = sqlite3_value_double(v);
                break;
            case SQLITE_TEXT: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
                const int n = sqlite3_value_bytes(v);
                c.tipo = Valor::Texto;
                c.bytes = copiar(t, size_t(n));
                c.largo = quint32(n);
                break;
            }
            case SQLITE_BLOB: {
                // A value of no bytes comes without an address: it reads back as an empty value.
                const auto* b = static_cast<const char*>(sqlite3_value_blob(v));
                const int n = sqlite3_value_bytes(v);
                c.tipo = Valor::Binario;
                c.bytes = b ? copiar(b, size_t(n)) : nullptr;
                c.largo = quint32(n);
                break;
            }
            default:
                c.tipo = Valor::Nulo;
            }
        }
        ++m_filas;
    }

    // The cell read straight into the variant: one look at its type.
    void Poner(int fila, int columna, QVariant& v) const override
    {
        const Celda& c = celda(fila, columna);
        switch (c.tipo) {
        case Valor::Entero:
            PonerEntero(v, c.entero);
            return;
        case Valor::Doble:
            PonerDoble(v, c.doble);
            return;
        case Valor::Texto:
            PonerTexto(v, c.bytes, c.largo);
            return;
        case Valor::Binario:
            v = QVariant(QByteArray(c.bytes, c.largo));
            return;
        default:
            v = QVariant();
        }
    }

    Valor Leer(int fila, int columna) const override
    {
        const Celda& c = celda(fila, columna);
        Valor v;
        v.tipo = Valor::Tipo(c.tipo);
        switch (c.tipo) {
        case Valor::Entero:
            v.entero = c.entero;
            break;
        case Valor::Doble:
            v.doble = c.doble;
            break;
        case Valor::Texto:
        case Valor::Binario:
            v.bytes = c.bytes;
            v.largo = c.largo;
            break;
        default:
            break;
        }
        return v;
    }

    // (Leer is this class's own here, and made inline: no call per value.)
    void LeerFila(int fila, Valor* destino) const override
    {
        for (int c = 0; c < m_columnas; ++c)
            destino[c] = Leer(fila, c);
    }

private:
    struct Celda {
        union {
            qint64 entero;
            double doble;
            const char* bytes;
        };
        quint32 largo;
        quint8 tipo;
    };
    static constexpr size_t PorBloque = 4096;
    static constexpr size_t Trozo = 64 * 1024;
    std::vector<std::unique_ptr<Celda[]>> m_bloques;
    Celda* m_siguiente = nullptr;   // the next free cell of the last block
    size_t m_libres = 0;
    std::vector<std::unique_ptr<char[]>> m_trozos;
    char* m_libre = nullptr;
    size_t m_resta = 0;

    const Celda& celda(int fila, int columna) const
    {
        const size_t k = size_t(fila) * size_t(m_columnas) + size_t(columna);
        return m_bloques[k / PorBloque][k % PorBloque];
    }

    Celda& nueva()
    {
        if (m_libres == 0) {
            m_bloques.emplace_back(new Celda[PorBloque]);
            m_siguiente = m_bloques.back().get();
            m_libres = PorBloque;
        }
        --m_libres;
        return *m_siguiente++;
    }

    const char* copiar(const char* p, size_t n)
    {
        if (n == 0)
            return "";
        char* destino;
        if (n > Trozo / 4) {
            // A long value gets a block of its own; the one being filled goes on.
            m_trozos.emplace_back(new char[n]);
            destino = m_trozos.back().get();
        } else {
            if (n > m_resta) {
                m_trozos.emplace_back(new char[Trozo]);
                m_libre = m_trozos.back().get();
                m_resta = Trozo;
            }
            destino = m_libre;
            m_libre += n;
            m_resta -= n;
        }
        std::memcpy(destino, p, n);
        return destino;
    }
};

} // namespace

MotorSqlite::MotorSqlite(sqlite3* db) : m_db(db)
{
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_create_collation_v2(m_db, "NOCASE", SQLITE_UTF8, nullptr, compararUtf8, nullptr);
    const int banderas = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(m_db, "like", 2, banderas, nullptr, funcionLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "like", 3, banderas, nullptr, funcionLike, nullptr, nullptr, nullptr);
}

void MotorSqlite::setEsperaMaxima(int milisegundos)
{
    m_espera.maxima = std::max(0, milisegundos);
    m_espera.azar = (quint32(reinterpret_cast<quintptr>(this)) ^ quint32(QDateTime::currentMSecsSinceEpoch()) ^ quint32(::getpid())) | 1u;
    sqlite3_busy_handler(m_db, m_espera.maxima > 0 ? &MotorSqlite::esperar : nullptr, &m_espera);
}

int MotorSqlite::MaximoParametros() const
{
    return sqlite3_limit(m_db, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

int MotorSqlite::esperar(void* datos, int veces)
{
    auto& e = *static_cast<Espera*>(datos);
    const qint64 ahora = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now().time_since_epoch()).count();
    if (veces == 0)
        e.desde = ahora;
    if (ahora - e.desde >= e.maxima)
        return 0;
    // 1 to 4 ms, never growing: every waiter keeps trying as often as the others.
    e.azar ^= e.azar << 13;
    e.azar ^= e.azar >> 17;
    e.azar ^= e.azar << 5;
    sqlite3_sleep(1 + int(e.azar % 4));
    return 1;
}

MotorSqlite::~MotorSqlite()
{
    Liberar();
}

void MotorSqlite::Liberar()
{
    for (auto& [texto, g] : m_guardadas)
        sqlite3_finalize(g.stmt);
    m_guardadas.clear();
    m_ultima = nullptr;
}

int MotorSqlite::CompararSinCaso(const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return compararUtf8(nullptr, int(ua.size()), ua.constData(), int(ub.size()), ub.constData());
}

bool MotorSqlite::Parecido(const QString& texto, const QString& patron)
{
    const QByteArray t = texto.toUtf8(), p = patron.toUtf8();
    return coincideUtf8(reinterpret_cast<const unsigned char*>(t.constData()), int(t.size()),
                        reinterpret_cast<const unsigned char*>(p.constData()), int(p.size()), EscapePorDefecto);
}

// A kept statement's column names are made once, and read again while it gives the same ones.
QStringList MotorSqlite::nombresColumnas(sqlite3_stmt* st, int n, Guardada* guardada)
{
    bool iguales = guardada && guardada->nombres.size() == n;
    for (int i = 0; iguales && i < n; ++i)
        iguales = qstrcmp(guardada->nombres.at(i), sqlite3_column_name(st, i)) == 0;
    if (iguales)
        return guardada->campos;
    QStringList campos;
    QList<QByteArray> nombres;
    for (int i = 0; i < n; ++i) {
        nombres << QByteArray(sqlite3_column_name(st, i));
        campos << QString::fromUtf8(nombres.last());
    }
    if (guardada) {
        guardada->nombres = nombres;
        guardada->campos = campos;
    }
    return campos;
}

FalloSentencia MotorSqlite::fallo(int rc) const
{
    FalloSentencia f;
    f.numero = rc;
    f.texto = QString::fromUtf8(sqlite3_errmsg(m_db));
    switch (rc) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        f.estado = QStringLiteral("23505");
        break;
    case SQLITE_CONSTRAINT_NOTNULL:
        f.estado = QStringLiteral("23502");
        break;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        f.estado = QStringLiteral("23503");
        break;
    case SQLITE_CONSTRAINT_CHECK:
        f.estado = QStringLiteral("23514");
        break;
    default:
        if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
            f.estado = QStringLiteral("55P03");
        else if ((rc & 0xFF) == SQLITE_FULL)
            f.estado = QStringLiteral("53100");   // the server's disk_full
    }
    return f;
}

std::optional<FalloSentencia> MotorSqlite::Ejecutar(const QString& sSql, const QVariantList& valores, bool leer,
                                                    ResultadoSentencia& r, const ProgresoLectura& progreso)
{
    sqlite3_stmt* st = nullptr;
    Guardada* guardada = nullptr;
    if (m_ultima && !m_ultima->enUso && m_textoUltima.constData() == sSql.constData() && m_textoUltima.size() == sSql.size()) {
        guardada = m_ultima;
    } else if (auto it = m_guardadas.find(sSql); it != m_guardadas.end() && !it->second.enUso) {
        guardada = m_ultima = &it->second;
        m_textoUltima = sSql;
    } else {
        const bool nueva = it == m_guardadas.end();
        const QByteArray u = sSql.toUtf8();
        const char* cola = nullptr;
        const int rc = sqlite3_prepare_v3(m_db, u.constData(), int(u.size()), nueva ? SQLITE_PREPARE_PERSISTENT : 0, &st, &cola);
        if (rc != SQLITE_OK)
            return fallo(rc);
        if (!st)   // only blanks or a comment
            return std::nullopt;
        for (; cola && *cola; ++cola)
            if (!QChar::isSpace(uchar(*cola)) && *cola != ';') {
                sqlite3_finalize(st);
                FalloSentencia f;
                f.texto = QStringLiteral("No se pueden ejecutar varias sentencias a la vez");
                return f;
            }
        if (nueva) {
            if (m_guardadas.size() >= MaximoGuardadas) {
                m_ultima = nullptr;
                for (auto g = m_guardadas.begin(); g != m_guardadas.end();)
                    if (g->second.enUso) {
                        ++g;
                    } else {
                        sqlite3_finalize(g->second.stmt);
                        g = m_guardadas.erase(g);
                    }
            }
            guardada = m_ultima = &m_guardadas.emplace(sSql, Guardada{st, false, {}, {}}).first->second;
            m_textoUltima = sSql;
        }
    }
    if (guardada) {
        st = guardada->stmt;
        guardada->enUso = true;
    }
    // The statement goes back to the store (or away) however this call ends. Every parameter is
    // bound again before its next run, so the values stay bound, unless they are large enough
    // to be worth letting go of now.
    struct Devolver {
        sqlite3_stmt* st;
        Guardada* guardada;
        bool soltar = false;
        ~Devolver()
        {
            sqlite3_reset(st);
            if (!guardada) {
                sqlite3_finalize(st);
                return;
            }
            if (soltar)
                sqlite3_clear_bindings(st);
            guardada->enUso = false;
        }
    } devolver{st, guardada};

    if (sqlite3_bind_parameter_count(st) != valores.size()) {
        FalloSentencia f;
        f.texto = QStringLiteral("La sentencia espera %1 parámetros y recibió %2")
                      .arg(sqlite3_bind_parameter_count(st)).arg(valores.size());
        return f;
    }
    using namespace valores_sentencia;
    constexpr qsizetype Grande = 4096;
    Bytes texto;
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant& v = valores.at(i);
        const int tipo = v.typeId();
        int rc;
        if (Nulo(v) && tipo != QMetaType::QByteArray) {
            rc = sqlite3_bind_null(st, i + 1);
        } else {
            switch (tipo) {
            case QMetaType::QString:
                texto.clear();
                AnadirUtf8(texto, Como<QString>(v));
                rc = sqlite3_bind_text(st, i + 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
                devolver.soltar = devolver.soltar || texto.size() > Grande;
                break;
            case QMetaType::QByteArray: {
                const QByteArray& b = Como<QByteArray>(v);
                rc = b.isNull() ? sqlite3_bind_null(st, i + 1)
                                : sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                devolver.soltar = devolver.soltar || b.size() > Grande;
                break;
            }
            case QMetaType::Double:
                rc = sqlite3_bind_double(st, i + 1, Como<double>(v));
                break;
            case QMetaType::Int:
                rc = sqlite3_bind_int64(st, i + 1, Como<int>(v));
                break;
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(st, i + 1, Como<qlonglong>(v));
                break;
            default:
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
            }
        }
        if (rc != SQLITE_OK)
            return fallo(rc);
    }

    const qint64 antes = sqlite3_total_changes64(m_db);
    // The columns are known after the first step: a kept statement whose table changed is
    // compiled again there, and "*" may then name more columns than before.
    int rc = sqlite3_step(st);
    const int n = sqlite3_column_count(st);
    if (leer)
        r.campos = nombresColumnas(st, n, guardada);   // no callback has run yet
    auto filas = leer ? std::make_shared<FilasSqlite>(n) : nullptr;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        if (!leer)
            continue;
        filas->Anadir(st);
        if (progreso && filas->Filas() % FilasPorAviso == 0 && !progreso(filas->Filas()))
            break;
    }
    r.crudas = std::move(filas);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return fallo(rc);
    if (sqlite3_total_changes64(m_db) != antes) {
        r.afectadas = int(sqlite3_changes64(m_db));
        r.ultimaClave = sqlite3_last_insert_rowid(m_db);
    }
    return std::nullopt;
}
