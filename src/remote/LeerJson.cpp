/*
 * Reads a JSON-like text into ValorJson values and records, per thread, the error messages, the
 * first kind of failure and a count of characters walked. ValorJson keeps short numbers packed
 * inside itself and everything else in a reference-counted NodoJson. Texts without escapes usually
 * point into one shared node that holds the whole input. Lector walks the text once, with
 * LeerValorJson choosing a reader for each value, and objects and arrays share recorrer. It
 * accepts more than strict JSON: single quotes, missing commas, unquoted keys, and comments and
 * parentheses treated as blanks. Bad numbers and repeated keys are thrown as Fallo and caught by
 * the innermost object or array, which stops there; other problems are noted and reading goes on.
 */
#include "remote/LeerJson.h"

#include <QHash>
#include <QSet>
#include <QLocale>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

// Members in the order read. Most objects are small: a name is found by walking them, and an
// index by name is built only for large ones.
class NodoJson : public QSharedData {
public:
    // For a text value, its own characters; in the source node, the whole input that stretches
    // point into.
    QString texto;
    double numero = 0;   // a long number's value (its text is texto)
    QList<std::pair<QString, ValorJson>> miembros;
    // Member positions by name, filled only once an object has more than Pocos members.
    QHash<QString, qsizetype> indice;
    QList<ValorJson> elementos;   // an array's

    static constexpr qsizetype Pocos = 16;
    // Up to Pocos members a linear walk is used. Beyond that only the index is asked, so it must
    // already be complete.
    qsizetype buscar(const QString& nombre) const
    {
        if (miembros.size() > Pocos)
            return indice.value(nombre, -1);
        for (qsizetype i = 0; i < miembros.size(); ++i)
            if (miembros[i].first == nombre)
                return i;
        return -1;
    }
    // Refuses a name that is already present. The member that takes the count past Pocos builds
    // the index for all members at once (the 17th indexes positions 0 to 16); later members add
    // only themselves.
    bool agregar(const QString& nombre, const ValorJson& valor)
    {
        if (buscar(nombre) >= 0)
            return false;
        miembros.append({nombre, valor});
        if (miembros.size() > Pocos) {
            if (indice.isEmpty())
                for (qsizetype i = 0; i < miembros.size(); ++i)
                    indice.insert(miembros[i].first, i);
            else
                indice.insert(nombre, miembros.size() - 1);
        }
        return true;
    }
};

static_assert(sizeof(ValorJson) == 16, "a long list holds millions of values");

namespace {

// The characters a number is written with, four bits each; 0 ends a short number.
constexpr char kCifras[] = "\0" "0123456789.-+eE";
static_assert(sizeof kCifras == 17);

// Code 0 marks a character that no short number may hold. Digit d becomes d + 1, so that 0 can end
// the packed digits: '7' is 8 and 'E' is 15, and each code indexes kCifras back to its character.
int codigoCifra(char16_t ch)
{
    if (ch >= u'0' && ch <= u'9')
        return ch - u'0' + 1;
    switch (ch) {
    case u'.': return 11;
    case u'-': return 12;
    case u'+': return 13;
    case u'e': return 14;
    case u'E': return 15;
    default: return 0;
    }
}

} // namespace

void ValorJson::retener() const
{
    nodo()->ref.ref();
}

void ValorJson::soltar()
{
    NodoJson* n = nodo();
    // m_meta is cleared before the count drops, so this value no longer claims the node; the last
    // holder deletes it.
    m_meta = 0;
    if (!n->ref.deref())
        delete n;
}

// The new value takes its own reference. A fresh node from new starts at zero, so it ends at one;
// a shared source node gains one more per stretch.
ValorJson ValorJson::ConNodo(Tipo tipo, NodoJson* nodo, quint64 forma)
{
    nodo->ref.ref();
    ValorJson v;
    v.m_dato = quint64(quintptr(nodo));
    v.m_meta = quint64(tipo) | kConNodo | forma;
    return v;
}

// Fits a number written in at most kCifrasPropias characters, all among the fifteen number
// characters, into meta with no node. "-1.5" gives codes 12, 2, 11, 6, packed as 12 | 2 << 4 | 11
// << 8 | 6 << 12 above kCarga. Any other character or a longer text returns false, and the caller
// keeps a node instead.
bool ValorJson::Empacar(const QChar* escrito, qsizetype largo, quint64& meta)
{
    if (largo < 0 || largo > kCifrasPropias)
        return false;
    quint64 cifras = 0;
    for (qsizetype k = 0; k < largo; ++k) {
        const int codigo = codigoCifra(escrito[k].unicode());
        if (!codigo)
            return false;
        cifras |= quint64(codigo) << (4 * k);
    }
    // Only the type and digits are set here; the callers store the double itself in m_dato.
    meta = quint64(Tipo::Numero) | cifras << kCarga;
    return true;
}

NodoJson* ValorJson::obj() const
{
    return tipo() == Tipo::Objeto ? nodo() : nullptr;
}

QList<ValorJson>* ValorJson::arr() const
{
    NodoJson* n = tipo() == Tipo::Arreglo ? nodo() : nullptr;
    return n ? &n->elementos : nullptr;
}

// Returns one of three forms: the node's whole text, a stretch of it whose start and length are
// packed in m_meta, or a number's packed digits read back four bits at a time until a zero code.
QString ValorJson::texto() const
{
    if (const NodoJson* n = nodo()) {
        if (m_meta & kTextoNodo)
            return n->texto;
        if (m_meta & kTextoTramo) {
            constexpr quint64 mascara = (quint64(1) << kBitsTramo) - 1;
            const quint64 tramo = m_meta >> kCarga;
            // The low kBitsTramo bits of the packed field are the start and the next ones the
            // length, as DeTexto(fuente, ...) wrote them.
            return n->texto.mid(qsizetype(tramo & mascara), qsizetype(tramo >> kBitsTramo & mascara));
        }
        return {};
    }
    if (tipo() != Tipo::Numero)
        return {};
    char propio[kCifrasPropias];
    qsizetype largo = 0;
    for (quint64 cifras = m_meta >> kCarga; cifras && largo < kCifrasPropias; cifras >>= 4)
        propio[largo++] = kCifras[cifras & 0xF];
    return QString::fromLatin1(propio, largo);
}

// The node holding the whole input, so that texts and long numbers can point into it; the returned
// pointer holds one reference for as long as the reader lives.
QExplicitlySharedDataPointer<NodoJson> ValorJson::Fuente(const QString& texto)
{
    QExplicitlySharedDataPointer<NodoJson> n(new NodoJson);
    n->texto = texto;
    return n;
}

ValorJson ValorJson::Vacio()
{
    ValorJson v;
    v.m_meta = quint64(Tipo::Vacio);
    return v;
}

ValorJson ValorJson::Nulo()
{
    ValorJson v;
    v.m_meta = quint64(Tipo::Nulo);
    return v;
}

ValorJson ValorJson::DeTexto(const QString& texto)
{
    NodoJson* n = new NodoJson;
    n->texto = texto;
    return ConNodo(Tipo::Texto, n, kTextoNodo);
}

// The double is stored next to its text, so Numero never parses. The text is kept so the number
// can be written back as it was read.
ValorJson ValorJson::DeNumero(const QString& escrito, double valor)
{
    ValorJson v;
    if (Empacar(escrito.constData(), escrito.size(), v.m_meta)) {
        v.m_dato = std::bit_cast<quint64>(valor);
        return v;
    }
    NodoJson* n = new NodoJson;
    n->texto = escrito;
    n->numero = valor;
    return ConNodo(Tipo::Numero, n, kTextoNodo);
}

// A negative length means the whole source text. A stretch whose start and length both fit in
// kBitsTramo bits shares the source node: start 5 and length 3 pack as 5 | 3 << kBitsTramo, and
// texto() later returns mid(5, 3). A stretch too far in or too long is copied into its own node.
ValorJson ValorJson::DeTexto(const QExplicitlySharedDataPointer<NodoJson>& fuente, qsizetype desde, qsizetype largo)
{
    if (largo < 0)
        return ConNodo(Tipo::Texto, fuente.data(), kTextoNodo);
    constexpr qsizetype limite = qsizetype(1) << kBitsTramo;
    if (desde >= 0 && desde < limite && largo < limite)
        return ConNodo(Tipo::Texto, fuente.data(), kTextoTramo | (quint64(desde) | quint64(largo) << kBitsTramo) << kCarga);
    return DeTexto(fuente->texto.mid(desde, largo));
}

// Packs the stretch's characters when they are few enough; otherwise the written text is copied,
// with the value, into a node of its own.
ValorJson ValorJson::DeNumero(const QExplicitlySharedDataPointer<NodoJson>& fuente, qsizetype desde, qsizetype largo, double valor)
{
    ValorJson v;
    if (largo >= 0 && Empacar(fuente->texto.constData() + desde, largo, v.m_meta)) {
        v.m_dato = std::bit_cast<quint64>(valor);
        return v;
    }
    return DeNumero(largo < 0 ? fuente->texto : fuente->texto.mid(desde, largo), valor);
}

ValorJson ValorJson::DeLogico(bool valor)
{
    ValorJson v;
    v.m_meta = quint64(Tipo::Logico) | (valor ? kVerdadero : 0);
    return v;
}

ValorJson ValorJson::NuevoObjeto()
{
    return ConNodo(Tipo::Objeto, new NodoJson, 0);
}

// The index is built here for more than Pocos members, since buscar relies on it then. No
// duplicate check is made; the object reader rejects repeated names before they reach this list.
ValorJson ValorJson::ObjetoDe(QList<std::pair<QString, ValorJson>>&& miembros)
{
    NodoJson* n = new NodoJson;
    n->miembros = std::move(miembros);
    if (n->miembros.size() > NodoJson::Pocos)
        for (qsizetype i = 0; i < n->miembros.size(); ++i)
            n->indice.insert(n->miembros[i].first, i);
    return ConNodo(Tipo::Objeto, n, 0);
}

ValorJson ValorJson::ArregloDe(QList<ValorJson>&& elementos)
{
    NodoJson* n = new NodoJson;
    n->elementos = std::move(elementos);
    return ConNodo(Tipo::Arreglo, n, 0);
}

ValorJson ValorJson::NuevoArreglo()
{
    return ConNodo(Tipo::Arreglo, new NodoJson, 0);
}

// A boolean gives "True" or "False"; null, empty, objects and arrays give an empty string.
QString ValorJson::Texto() const
{
    switch (tipo()) {
    case Tipo::Texto:
    case Tipo::Numero:
        return texto();
    case Tipo::Logico:
        return Logico() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return {};
    }
}

// A text is parsed in the C locale after trimming, so "1,5" is not 1.5. A text that does not parse
// gives 0, as does every other type.
double ValorJson::Numero() const
{
    switch (tipo()) {
    case Tipo::Numero:
        return nodo() ? nodo()->numero : std::bit_cast<double>(m_dato);
    case Tipo::Texto: {
        bool ok = false;
        const double v = QLocale::c().toDouble(texto().trimmed(), &ok);
        return ok ? v : 0;
    }
    default:
        return 0;
    }
}

// A text is true when it reads "true" in any case or parses to a non-zero number: "TRUE" and " 2 "
// are true, "yes" is false.
bool ValorJson::Logico() const
{
    switch (tipo()) {
    case Tipo::Logico:
        return m_meta & kVerdadero;
    case Tipo::Numero:
        return Numero() != 0;
    case Tipo::Texto:
        return texto().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || Numero() != 0;
    default:
        return false;
    }
}

bool ValorJson::Existe(const QString& nombre) const
{
    return obj() && obj()->buscar(nombre) >= 0;
}

// A missing name, or a value that is not an object, gives Vacio rather than an error.
ValorJson ValorJson::Miembro(const QString& nombre) const
{
    const qsizetype i = obj() ? obj()->buscar(nombre) : -1;
    return i < 0 ? Vacio() : obj()->miembros[i].second;
}

// Names come back in the order they were read.
QStringList ValorJson::Claves() const
{
    QStringList r;
    if (obj())
        for (const auto& m : std::as_const(obj()->miembros))
            r << m.first;
    return r;
}

// False when this is not an object or the name is already there; an existing value is never
// replaced.
bool ValorJson::Agregar(const QString& nombre, const ValorJson& valor)
{
    return obj() && obj()->agregar(nombre, valor);
}

// Values that are not arrays give a shared empty list, so callers may loop without checking the
// type.
const QList<ValorJson>& ValorJson::Elementos() const
{
    static const QList<ValorJson> ninguno;
    return arr() ? *arr() : ninguno;
}

void ValorJson::AgregarElemento(const ValorJson& valor)
{
    if (arr())
        arr()->append(valor);
}

// Members for an object, items for an array, 0 for anything else.
int ValorJson::Cuenta() const
{
    if (obj())
        return int(obj()->miembros.size());
    return arr() ? int(arr()->size()) : 0;
}

namespace leer_json {

// Per-thread results of the last LeerJson on that thread, read by the three functions at the end.
thread_local QString errores;
thread_local FalloJson fallo = FalloJson::Ninguno;
thread_local int mensajes = 0;
thread_local qint64 trabajo = 0;

constexpr int MaximoMensajes = 100;
// A message quotes this much of the text at most: a fuzzed input of many bad words would
// otherwise copy the rest of the text once for each.
constexpr qsizetype LargoCita = 40;

// Only the first failure kind of a reading is kept; later ones add messages but do not change it.
void marcar(FalloJson f)
{
    if (fallo == FalloJson::Ninguno)
        fallo = f;
}

// A failure that the object and array readers catch and report: a number that does not
// convert, one too large, a repeated member.
struct Fallo {
    QString descripcion;
};

// Messages of the failures that end an object or array; each is followed by the member name or the
// text reached.
const QString kTipos = QStringLiteral("No coinciden los tipos");
const QString kDesbordamiento = QStringLiteral("Desbordamiento");
const QString kClaveRepetida = QStringLiteral("Esta clave ya está asociada con un elemento de esta colección");
// The largest 96-bit decimal, the bound of the numbers the service writes.
constexpr double kMayorDecimal = 79228162514264337593543950335.0;

// Reads one text once, from left to right. m_i is the only position, and every reader leaves it
// just past what it read.
class Lector {
public:
    explicit Lector(const QString& t) : m_t(t), m_n(int(t.size())), m_fuente(ValorJson::Fuente(t)) {}

    qint64 Trabajo() const { return m_trabajo; }

    ValorJson Leer()
    {
        SaltarBlancosJson();
        if (m_i < m_n && m_t[m_i] == u'{')
            return LeerObjetoJson();
        if (m_i < m_n && m_t[m_i] == u'[')
            return LeerArregloJson();
        errores = QStringLiteral("Invalid JSON");
        marcar(FalloJson::NoEsJson);
        return {};
    }

private:
    // A reference: the text must live as long as the reader, as LeerJson's argument does.
    const QString& m_t;
    const int m_n;
    const QExplicitlySharedDataPointer<NodoJson> m_fuente;   // what texts and numbers are stretches of
    int m_i = 0;                 // 0-based; messages give it from 1
    mutable qint64 m_trabajo = 0;   // added to the thread's figure once, at the end
    QString m_texto;             // one buffer for every text with escapes, emptied keeping its room
    // One string per hash. A second name with the same hash gets a fresh string each time and
    // never replaces the first.
    QHash<size_t, QString> m_claves;

    // Member names repeat from object to object: each is made once and shared.
    QString clave(QStringView nombre)
    {
        const size_t h = qHash(nombre);
        const auto i = m_claves.constFind(h);
        if (i != m_claves.constEnd() && *i == nombre)
            return *i;
        QString s = nombre.toString();
        if (i == m_claves.constEnd())
            m_claves.insert(h, s);
        return s;
    }
    int m_profundidad = 0;
    bool m_detenido = false;     // too deep: every reader returns what it has

    QChar c() const { return m_t[m_i]; }
    // After MaximoMensajes messages, one line says more errors followed, and the rest are only
    // counted; the failure kind is still recorded.
    static void anotar(const QString& m, FalloJson f = FalloJson::MalFormado)
    {
        marcar(f);
        ++mensajes;
        if (mensajes <= MaximoMensajes) {
            errores += m + QStringLiteral("\r\n");
            trabajo += m.size();
        } else if (mensajes == MaximoMensajes + 1) {
            errores += QStringLiteral("(más errores sin detallar)\r\n");
        }
    }
    QString cita(qsizetype desde) const { return m_t.mid(desde, LargoCita); }
    // The characters between where a loop began and where it stopped, as work done.
    void contar(qsizetype desde) const { m_trabajo += std::max<qsizetype>(m_i - desde, 0); }
    // Counts them however the loop leaves.
    struct Cuenta {
        const Lector& l;
        int desde;
        ~Cuenta() { l.contar(desde); }
    };

    // Parentheses, slashes and asterisks count as blanks; the last two may also open a comment.
    static bool esBlanco(char16_t ch)
    {
        return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == u'(' || ch == u')' || ch == u'/' || ch == u'*';
    }

    void SaltarBlancosJson()
    {
        // Most calls stand on a value already.
        if (m_i >= m_n || !esBlanco(m_t[m_i].unicode()))
            return;
        const Cuenta cuenta{*this, m_i};
        bool barra = false, comentario = false, bloque = false;
        for (; m_i < m_n; ++m_i) {
            switch (m_t[m_i].unicode()) {
            case '\r':
            case '\n':
                if (!bloque)
                    barra = comentario = false;
                break;
            case '\t':
            case ' ':
            case '(':
            case ')':
                break;
            case '/':
                if (!bloque) {
                    if (barra) {
                        comentario = true;
                        barra = false;
                    } else {
                        barra = true;
                        comentario = bloque = false;
                    }
                } else if (barra) {
                    barra = comentario = bloque = false;
                }
                break;
            case '*':
                if (barra) {
                    comentario = bloque = true;
                    barra = false;
                } else {
                    barra = true;
                }
                break;
            default:
                if (!comentario)
                    return;
            }
        }
    }

    // Entering one more level of objects and arrays; false (with the message) past the bound.
    bool entrar()
    {
        // Checked before any character is consumed. Stopping sets m_detenido, which ends every
        // enclosing loop, so each reader returns what it has read.
        if (m_profundidad >= ProfundidadMaximaJson) {
            anotar(QStringLiteral("Más de %1 niveles de objetos y listas anidados en la posición %2")
                       .arg(ProfundidadMaximaJson).arg(m_i + 1));
            m_detenido = true;
            return false;
        }
        ++m_profundidad;
        return true;
    }

    ValorJson LeerValorJson()
    {
        SaltarBlancosJson();
        // At the end of the text this goes to the number reader, which marks the text as
        // unfinished.
        if (m_i >= m_n)
            return LeerNumeroJson();
        switch (c().unicode()) {
        case '{':
            return LeerObjetoJson();
        case '[':
            return LeerArregloJson();
        case '"':
        case '\'':
            return LeerTextoJson();
        case 't':
        case 'f':
            return LeerLogicoJson();
        case 'n':
            return LeerNuloJson();
        // Anything else is read as a number; a character that cannot start one ends as a type
        // mismatch.
        default:
            return LeerNumeroJson();
        }
    }

    // What objects and arrays share: the opening mark, blanks, commas (which may be missing),
    // the closing mark and the end of the text. leerUno reads one member or item and answers
    // false to stop.
    template <class F>
    void recorrer(QChar cierre, const QString& faltante, F leerUno)
    {
        SaltarBlancosJson();
        // Steps over the opening mark, which the caller has already checked.
        ++m_i;
        while (!m_detenido) {
            SaltarBlancosJson();
            if (m_i < m_n && c() == cierre) {
                ++m_i;
                return;
            }
            // A comma is optional, so "[1 2]" reads two items. At the end of the text with no
            // closing mark, the last 20 characters are quoted and the failure is Inconcluso.
            if (m_i < m_n && c() == u',') {
                ++m_i;
                SaltarBlancosJson();
            } else if (m_i >= m_n) {
                anotar(faltante + m_t.right(20), FalloJson::Inconcluso);
                return;
            }
            // When leerUno stops, the closing mark is left unread and the value keeps what was
            // read so far.
            if (!leerUno())
                return;
        }
    }

    ValorJson LeerObjetoJson()
    {
        if (!entrar())
            return {};
        QList<std::pair<QString, ValorJson>> miembros;
        QSet<QString> nombres;   // for the large ones
        // Small objects are searched as they are read. Past Pocos, the names are copied into the
        // set once and then kept up to date.
        auto repetido = [&](const QString& nombre) {
            if (miembros.size() <= NodoJson::Pocos)
                return std::any_of(miembros.begin(), miembros.end(), [&](const auto& m) { return m.first == nombre; });
            if (nombres.isEmpty())
                for (const auto& m : miembros)
                    nombres.insert(m.first);
            return nombres.contains(nombre);
        };
        recorrer(u'}', QStringLiteral("Missing '}': "), [&] {
            const QString nombre = LeerClaveJson();
            try {
                ValorJson v = LeerValorJson();
                // A value cut short by the depth bound is not stored.
                if (m_detenido && v.EsNada())
                    return false;
                // A repeated name goes through the same catch as bad numbers and stops the object;
                // the first value stays.
                if (repetido(nombre))
                    throw Fallo{kClaveRepetida};
                if (!nombres.isEmpty())
                    nombres.insert(nombre);
                miembros.append({nombre, std::move(v)});
                return true;
            } catch (const Fallo& f) {
                // A Fallo thrown inside a nested object or array is caught there, so this catch
                // sees only failures of this object's own members.
                anotar(f.descripcion + QStringLiteral(": ") + nombre.left(LargoCita));
                return false;
            }
        });
        // Decremented however the loop ended, so the next sibling is measured from the same level.
        --m_profundidad;
        return ValorJson::ObjetoDe(std::move(miembros));
    }

    ValorJson LeerArregloJson()
    {
        if (!entrar())
            return {};
        QList<ValorJson> elementos;
        recorrer(u']', QStringLiteral("Missing ']': "), [&] {
            try {
                ValorJson v = LeerValorJson();
                if (m_detenido && v.EsNada())
                    return false;
                elementos.append(std::move(v));
                return true;
            } catch (const Fallo& f) {
                // The message quotes the next 20 characters from where the failure was found.
                anotar(f.descripcion + QStringLiteral(": ") + m_t.mid(m_i, 20));
                return false;
            }
        });
        --m_profundidad;
        return ValorJson::ArregloDe(std::move(elementos));
    }

    QString LeerClaveJson()
    {
        // Keys may be in double quotes, in single quotes or in none, and any blanks inside a key
        // are dropped.
        SaltarBlancosJson();
        // The usual name: in quotes, no blank inside, a colon after it.
        if (m_i < m_n && (c() == u'"' || c() == u'\'')) {
            const QChar comilla = c();
            int j = m_i + 1;
            while (j < m_n && m_t[j] != comilla && m_t[j] != u'"' && m_t[j] != u'\'' && m_t[j] != u' ' && m_t[j] != u'\t'
                   && m_t[j] != u'\r' && m_t[j] != u'\n')
                ++j;
            m_trabajo += j - m_i;
            // Only a closing quote of the same kind, followed at once by a colon, takes this path;
            // the name is then shared through clave.
            if (j < m_n && m_t[j] == comilla && j + 1 < m_n && m_t[j + 1] == u':') {
                const QString nombre = clave(QStringView(m_t).mid(m_i + 1, j - m_i - 1));
                m_i = j + 2;
                return nombre;
            }
        }
        // Otherwise the key is rebuilt character by character from the same start: quotes toggle,
        // blanks are dropped, and a colon outside quotes ends it. "\"a b\": 1" gives "ab", and
        // "a:1" gives "a".
        bool dobles = false, simples = false;
        QString nombre;
        const Cuenta cuenta{*this, m_i};
        while (m_i < m_n) {
            const QChar ch = c();
            ++m_i;
            if (ch == u'"' || ch == u'\'') {
                bool& comillas = ch == u'"' ? dobles : simples;
                comillas = !comillas;
                if (!comillas) {
                    SaltarBlancosJson();
                    // A closing quote must be followed, after blanks, by a colon. Otherwise the
                    // name so far is returned with a message, and the value is read from there.
                    if (m_i >= m_n || c() != u':') {
                        anotar(QStringLiteral("Invalid Key at position %1 : ").arg(m_i + 1) + nombre.left(LargoCita));
                        return nombre;
                    }
                }
            } else if (ch == u':') {
                if (!dobles && !simples)
                    return nombre;
                nombre += ch;
            } else if (ch != u'\r' && ch != u'\n' && ch != u'\t' && ch != u' ') {
                nombre += ch;
            }
        }
        // Reaching the end returns whatever was gathered, with no message; the object reader then
        // meets the end.
        return nombre;
    }

    ValorJson LeerTextoJson()
    {
        SaltarBlancosJson();
        const QChar comilla = c();
        ++m_i;
        // A text without escapes is a piece of the input as it stands.
        const int inicio = m_i;
        const Cuenta cuenta{*this, inicio};
        while (m_i < m_n && c() != comilla && c() != u'\\')
            ++m_i;
        // With no escape before the closing quote, or no closing quote at all, the value is a
        // stretch of the input. An unterminated text runs to the end without a message.
        if (m_i >= m_n || c() == comilla) {
            const ValorJson t = ValorJson::DeTexto(m_fuente, inicio, m_i - inicio);
            if (m_i < m_n)
                ++m_i;
            return t;
        }
        QString& sb = m_texto;
        sb.resize(0);   // keeps its room for the next text
        int tramo = inicio;   // start of the plain characters not yet copied
        // Appends the plain characters from tramo up to m_i and counts them as work.
        auto copiar = [&] {
            sb.append(QStringView(m_t).mid(tramo, m_i - tramo));
            m_trabajo += m_i - tramo;
        };
        while (m_i < m_n) {
            const QChar ch = c();
            if (ch == comilla) {
                copiar();
                ++m_i;
                // Built from the buffer's characters, so the result does not share the buffer that
                // the next text reuses.
                return ValorJson::DeTexto(QString(sb.constData(), sb.size()));
            }
            if (ch != u'\\') {
                ++m_i;
                continue;
            }
            copiar();
            ++m_i;
            tramo = m_i;
            if (m_i >= m_n)
                break;
            // For "a\"b", the backslash ends the stretch "a", the quote starts the next one, and
            // the text is a"b.
            switch (c().unicode()) {
            case '"':
            case '\\':
            case '/':
            case '\'':
                // The escaped character starts the next stretch of plain characters.
                ++m_i;
                break;
            case 'b': sb.append(QChar(u'\b')); tramo = ++m_i; break;
            case 'f': sb.append(QChar(u'\f')); tramo = ++m_i; break;
            case 'n': sb.append(QChar(u'\n')); tramo = ++m_i; break;
            case 'r': sb.append(QChar(u'\r')); tramo = ++m_i; break;
            case 't': sb.append(QChar(u'\t')); tramo = ++m_i; break;
            case 'u': {
                // Up to four hexadecimal digits; fewer end the code early, none gives code 0.
                ++m_i;
                char16_t codigo = 0;
                for (int k = 0; k < 4 && m_i < m_n; ++k, ++m_i) {
                    const int d = QStringView(u"0123456789abcdef").indexOf(c().toLower());
                    if (d < 0)
                        break;
                    codigo = char16_t(codigo * 16 + d);
                }
                sb.append(QChar(codigo));
                tramo = m_i;
                break;
            }
            default:
                // An unknown escape drops its backslash: the character is read as it stands.
                break;
            }
        }
        // Reached only when there is no closing quote; what was read is kept.
        copiar();
        return ValorJson::DeTexto(QString(sb.constData(), sb.size()));
    }

    static bool deNumero(char16_t ch)
    {
        return (ch >= u'0' && ch <= u'9') || ch == u'.' || ch == u'-' || ch == u'+' || ch == u'e' || ch == u'E';
    }

    ValorJson LeerNumeroJson()
    {
        SaltarBlancosJson();
        const int inicio = m_i;
        const char16_t* t = reinterpret_cast<const char16_t*>(m_t.constData());
        // A plain integer of few digits is its own exact value; anything else goes to from_chars.
        const bool negativo = m_i < m_n && t[m_i] == u'-';
        if (negativo)
            ++m_i;
        const int digitos = m_i;
        quint64 entero = 0;
        while (m_i < m_n && t[m_i] >= u'0' && t[m_i] <= u'9')
            entero = entero * 10 + (t[m_i++] - u'0');
        // A number is short when it has one to 15 digits and no '.', 'e' or sign follows; such an
        // integer is exact as a double. "-42," gives -42 with no parsing, while "1.25" and "1e3"
        // go on to from_chars.
        const bool corto = m_i > digitos && m_i - digitos <= 15 && (m_i >= m_n || !deNumero(t[m_i]));
        while (m_i < m_n && deNumero(t[m_i]))
            ++m_i;
        contar(inicio);
        // A number that runs into the end of the text means the enclosing object or array was
        // never closed. The failure is Inconcluso and the value is empty.
        if (m_i >= m_n) {
            marcar(FalloJson::Inconcluso);
            return ValorJson::Vacio();
        }
        if (corto)
            return ValorJson::DeNumero(m_fuente, inicio, m_i - inicio, negativo ? -double(entero) : double(entero));
        const QStringView escrito = QStringView(m_t).mid(inicio, m_i - inicio);
        // The C locale, whatever the machine's: from_chars knows no locale (nor a leading "+").
        char propio[64];
        // Up to 64 characters are copied into the stack buffer; longer ones go through toLatin1.
        const QByteArray largo = escrito.size() > qsizetype(sizeof propio) ? escrito.toLatin1() : QByteArray();
        if (largo.isEmpty())
            for (qsizetype k = 0; k < escrito.size(); ++k)
                propio[k] = char(escrito[k].unicode());
        const char* p = largo.isEmpty() ? propio : largo.constData();
        const char* fin = p + escrito.size();
        // A single leading '+' is dropped; "+-1" and "++1" keep it and fail as a mismatch.
        if (p != fin && *p == '+' && p + 1 != fin && p[1] != '-' && p[1] != '+')
            ++p;
        double v = 0;
        const auto [hasta, error] = std::from_chars(p, fin, v);
        // An empty stretch (the value began with something else, such as a closing mark) or
        // characters left over, as in "1-2", are a type mismatch.
        if (escrito.isEmpty() || hasta != fin || error == std::errc::invalid_argument)
            throw Fallo{kTipos};
        // A value too large for a double, or beyond kMayorDecimal in magnitude, is an overflow;
        // either one ends the enclosing object or array.
        if (error == std::errc::result_out_of_range || !std::isfinite(v) || std::abs(v) > kMayorDecimal)
            throw Fallo{kDesbordamiento};
        return ValorJson::DeNumero(m_fuente, inicio, m_i - inicio, v);
    }

    // An unknown word is stepped over whole, so that a list never reads it again and again.
    void saltarPalabra()
    {
        const int inicio = m_i;
        // Letters and digits are stepped over, and at least one character always is, so reading
        // always moves on.
        while (m_i < m_n && c().isLetterOrNumber())
            ++m_i;
        if (m_i == inicio)
            ++m_i;
        contar(inicio);
    }

    ValorJson LeerLogicoJson()
    {
        SaltarBlancosJson();
        const QStringView resto = QStringView(m_t).mid(m_i);
        // Only the prefix is checked: "trueX" gives true, and X is read next.
        if (resto.startsWith(u"true")) {
            m_i += 4;
            return ValorJson::DeLogico(true);
        }
        if (resto.startsWith(u"false")) {
            m_i += 5;
            return ValorJson::DeLogico(false);
        }
        // Anything else starting with 't' or 'f' is reported, skipped as one word and read as
        // false.
        anotar(QStringLiteral("Invalid Boolean at position %1 : ").arg(m_i + 1) + cita(m_i));
        saltarPalabra();
        return ValorJson::DeLogico(false);
    }

    ValorJson LeerNuloJson()
    {
        SaltarBlancosJson();
        const QStringView resto = QStringView(m_t).mid(m_i);
        if (resto.startsWith(u"null")) {
            m_i += 4;
            return ValorJson::Nulo();
        }
        // A bad word starting with 'n' gives Vacio instead of null.
        anotar(QStringLiteral("Invalid null value at position %1 : ").arg(m_i + 1) + cita(m_i));
        saltarPalabra();
        return ValorJson::Vacio();
    }
};

} // namespace leer_json

ValorJson LeerJson(const QString& texto)
{
    using namespace leer_json;
    errores.clear();
    fallo = FalloJson::Ninguno;
    mensajes = 0;
    trabajo = 0;
    // Texts longer than LargoMaximoJson are refused before any reading, with failure Excesivo.
    if (texto.size() > LargoMaximoJson) {
        errores = QStringLiteral("El texto JSON tiene %1 caracteres, más que el límite de %2").arg(texto.size()).arg(LargoMaximoJson);
        fallo = FalloJson::Excesivo;
        return {};
    }
    Lector lector(texto);
    ValorJson v = lector.Leer();
    // The reader's count of characters walked is added to the message characters that anotar
    // already counted.
    trabajo += lector.Trabajo();
    return v;
}

QString ErroresJson()
{
    // The messages of the last LeerJson on this thread, each ended by a CR LF.
    return leer_json::errores;
}

FalloJson UltimoFalloJson()
{
    return leer_json::fallo;
}

qint64 TrabajoUltimoJson()
{
    return leer_json::trabajo;
}
