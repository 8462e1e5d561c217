#include "remote/LeerJson.h"
#include "remote/cStringBuilder.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

// Members in the order read. Most objects are small: a name is found by walking them, and an
// index by name is built only for large ones.
class ObjetoJson {
public:
    QList<std::pair<QString, ValorJson>> miembros;
    QHash<QString, qsizetype> indice;

    static constexpr qsizetype Pocos = 16;
    qsizetype buscar(const QString& nombre) const
    {
        if (miembros.size() > Pocos)
            return indice.value(nombre, -1);
        for (qsizetype i = 0; i < miembros.size(); ++i)
            if (miembros[i].first == nombre)
                return i;
        return -1;
    }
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

ValorJson ValorJson::Vacio()
{
    ValorJson v;
    v.m_tipo = Tipo::Vacio;
    return v;
}

ValorJson ValorJson::Nulo()
{
    ValorJson v;
    v.m_tipo = Tipo::Nulo;
    return v;
}

ValorJson ValorJson::DeTexto(const QString& texto)
{
    ValorJson v;
    v.m_tipo = Tipo::Texto;
    v.m_texto = texto;
    return v;
}

ValorJson ValorJson::DeNumero(const QString& escrito, double valor)
{
    ValorJson v;
    v.m_tipo = Tipo::Numero;
    v.m_texto = escrito;
    v.m_numero = valor;
    return v;
}

ValorJson ValorJson::DeTexto(const QString& fuente, qsizetype desde, qsizetype largo)
{
    ValorJson v;
    v.m_tipo = Tipo::Texto;
    v.m_texto = fuente;
    v.m_desde = desde;
    v.m_largo = largo;
    return v;
}

ValorJson ValorJson::DeNumero(const QString& fuente, qsizetype desde, qsizetype largo, double valor)
{
    ValorJson v = DeTexto(fuente, desde, largo);
    v.m_tipo = Tipo::Numero;
    v.m_numero = valor;
    return v;
}

ValorJson ValorJson::DeLogico(bool valor)
{
    ValorJson v;
    v.m_tipo = Tipo::Logico;
    v.m_logico = valor;
    return v;
}

ValorJson ValorJson::NuevoObjeto()
{
    ValorJson v;
    v.m_tipo = Tipo::Objeto;
    v.m_objeto = std::make_shared<ObjetoJson>();
    return v;
}

ValorJson ValorJson::ObjetoDe(QList<std::pair<QString, ValorJson>>&& miembros)
{
    ValorJson v;
    v.m_tipo = Tipo::Objeto;
    v.m_objeto = std::make_shared<ObjetoJson>();
    v.m_objeto->miembros = std::move(miembros);
    if (v.m_objeto->miembros.size() > ObjetoJson::Pocos)
        for (qsizetype i = 0; i < v.m_objeto->miembros.size(); ++i)
            v.m_objeto->indice.insert(v.m_objeto->miembros[i].first, i);
    return v;
}

ValorJson ValorJson::ArregloDe(QList<ValorJson>&& elementos)
{
    ValorJson v;
    v.m_tipo = Tipo::Arreglo;
    v.m_arreglo = std::make_shared<QList<ValorJson>>(std::move(elementos));
    return v;
}

ValorJson ValorJson::NuevoArreglo()
{
    ValorJson v;
    v.m_tipo = Tipo::Arreglo;
    v.m_arreglo = std::make_shared<QList<ValorJson>>();
    return v;
}

QString ValorJson::Texto() const
{
    switch (m_tipo) {
    case Tipo::Texto:
    case Tipo::Numero:
        return texto();
    case Tipo::Logico:
        return m_logico ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return {};
    }
}

double ValorJson::Numero() const
{
    switch (m_tipo) {
    case Tipo::Numero:
        return m_numero;
    case Tipo::Texto: {
        bool ok = false;
        const double v = QLocale::c().toDouble(texto().trimmed(), &ok);
        return ok ? v : 0;
    }
    default:
        return 0;
    }
}

bool ValorJson::Logico() const
{
    switch (m_tipo) {
    case Tipo::Logico:
        return m_logico;
    case Tipo::Numero:
        return m_numero != 0;
    case Tipo::Texto:
        return texto().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || Numero() != 0;
    default:
        return false;
    }
}

bool ValorJson::Existe(const QString& nombre) const
{
    return m_objeto && m_objeto->buscar(nombre) >= 0;
}

ValorJson ValorJson::Miembro(const QString& nombre) const
{
    const qsizetype i = m_objeto ? m_objeto->buscar(nombre) : -1;
    return i < 0 ? Vacio() : m_objeto->miembros[i].second;
}

QStringList ValorJson::Claves() const
{
    QStringList r;
    if (m_objeto)
        for (const auto& m : std::as_const(m_objeto->miembros))
            r << m.first;
    return r;
}

bool ValorJson::Agregar(const QString& nombre, const ValorJson& valor)
{
    return m_objeto && m_objeto->agregar(nombre, valor);
}

const QList<ValorJson>& ValorJson::Elementos() const
{
    static const QList<ValorJson> ninguno;
    return m_arreglo ? *m_arreglo : ninguno;
}

void ValorJson::AgregarElemento(const ValorJson& valor)
{
    if (m_arreglo)
        m_arreglo->append(valor);
}

int ValorJson::Cuenta() const
{
    if (m_objeto)
        return int(m_objeto->miembros.size());
    return m_arreglo ? int(m_arreglo->size()) : 0;
}

namespace leer_json {

thread_local QString errores;

// A failure that the object and array readers catch and report: a number that does not
// convert, one too large, a repeated member.
struct Fallo {
    QString descripcion;
};

const QString kTipos = QStringLiteral("No coinciden los tipos");
const QString kDesbordamiento = QStringLiteral("Desbordamiento");
const QString kClaveRepetida = QStringLiteral("Esta clave ya está asociada con un elemento de esta colección");
// The largest 96-bit decimal, the bound of the numbers the service writes.
constexpr double kMayorDecimal = 79228162514264337593543950335.0;

class Lector {
public:
    explicit Lector(const QString& t) : m_t(t), m_n(int(t.size())) {}

    ValorJson Leer()
    {
        SaltarBlancosJson();
        if (m_i < m_n && m_t[m_i] == u'{')
            return LeerObjetoJson();
        if (m_i < m_n && m_t[m_i] == u'[')
            return LeerArregloJson();
        errores = QStringLiteral("Invalid JSON");
        return {};
    }

private:
    const QString& m_t;
    const int m_n;
    int m_i = 0;                 // 0-based; messages give it from 1
    cStringBuilder m_texto;      // one buffer for every text with escapes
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
    static void anotar(const QString& m) { errores += m + QStringLiteral("\r\n"); }

    void SaltarBlancosJson()
    {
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
        default:
            return LeerNumeroJson();
        }
    }

    // The members of the object being read, kept on the stack until it closes, so that each
    // object takes one allocation of its exact size.
    template <class T>
    using Pila = QVarLengthArray<T, 8>;

    // What objects and arrays share: the opening mark, blanks, commas (which may be missing),
    // the closing mark and the end of the text. leerUno reads one member or item and answers
    // false to stop.
    template <class F>
    void recorrer(QChar cierre, const QString& faltante, F leerUno)
    {
        SaltarBlancosJson();
        ++m_i;
        while (!m_detenido) {
            SaltarBlancosJson();
            if (m_i < m_n && c() == cierre) {
                ++m_i;
                return;
            }
            if (m_i < m_n && c() == u',') {
                ++m_i;
                SaltarBlancosJson();
            } else if (m_i >= m_n) {
                anotar(faltante + m_t.right(20));
                return;
            }
            if (!leerUno())
                return;
        }
    }

    template <class T>
    static QList<T> lista(Pila<T>& pila)
    {
        QList<T> r;
        r.reserve(pila.size());
        for (T& e : pila)
            r.append(std::move(e));
        return r;
    }

    ValorJson LeerObjetoJson()
    {
        if (!entrar())
            return {};
        Pila<std::pair<QString, ValorJson>> miembros;
        QSet<QString> nombres;   // for the large ones
        auto repetido = [&](const QString& nombre) {
            if (miembros.size() <= ObjetoJson::Pocos)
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
                if (m_detenido && v.EsNada())
                    return false;
                if (repetido(nombre))
                    throw Fallo{kClaveRepetida};
                if (!nombres.isEmpty())
                    nombres.insert(nombre);
                miembros.append({nombre, std::move(v)});
                return true;
            } catch (const Fallo& f) {
                anotar(f.descripcion + QStringLiteral(": ") + nombre);
                return false;
            }
        });
        --m_profundidad;
        return ValorJson::ObjetoDe(lista(miembros));
    }

    ValorJson LeerArregloJson()
    {
        if (!entrar())
            return {};
        Pila<ValorJson> elementos;
        recorrer(u']', QStringLiteral("Missing ']': "), [&] {
            try {
                ValorJson v = LeerValorJson();
                if (m_detenido && v.EsNada())
                    return false;
                elementos.append(std::move(v));
                return true;
            } catch (const Fallo& f) {
                anotar(f.descripcion + QStringLiteral(": ") + m_t.mid(m_i, 20));
                return false;
            }
        });
        --m_profundidad;
        return ValorJson::ArregloDe(lista(elementos));
    }

    QString LeerClaveJson()
    {
        SaltarBlancosJson();
        // The usual name: in quotes, no blank inside, a colon after it.
        if (m_i < m_n && (c() == u'"' || c() == u'\'')) {
            const QChar comilla = c();
            int j = m_i + 1;
            while (j < m_n && m_t[j] != comilla && m_t[j] != u'"' && m_t[j] != u'\'' && m_t[j] != u' ' && m_t[j] != u'\t'
                   && m_t[j] != u'\r' && m_t[j] != u'\n')
                ++j;
            if (j < m_n && m_t[j] == comilla && j + 1 < m_n && m_t[j + 1] == u':') {
                const QString nombre = clave(QStringView(m_t).mid(m_i + 1, j - m_i - 1));
                m_i = j + 2;
                return nombre;
            }
        }
        bool dobles = false, simples = false;
        QString nombre;
        while (m_i < m_n) {
            const QChar ch = c();
            ++m_i;
            if (ch == u'"' || ch == u'\'') {
                bool& comillas = ch == u'"' ? dobles : simples;
                comillas = !comillas;
                if (!comillas) {
                    SaltarBlancosJson();
                    if (m_i >= m_n || c() != u':') {
                        anotar(QStringLiteral("Invalid Key at position %1 : ").arg(m_i + 1) + nombre);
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
        return nombre;
    }

    ValorJson LeerTextoJson()
    {
        SaltarBlancosJson();
        const QChar comilla = c();
        ++m_i;
        // A text without escapes is a piece of the input as it stands.
        const int inicio = m_i;
        while (m_i < m_n && c() != comilla && c() != u'\\')
            ++m_i;
        if (m_i >= m_n || c() == comilla) {
            const ValorJson t = ValorJson::DeTexto(m_t, inicio, m_i - inicio);
            if (m_i < m_n)
                ++m_i;
            return t;
        }
        cStringBuilder& sb = m_texto;
        sb.Remove(0, sb.Length());
        int tramo = inicio;   // start of the plain characters not yet copied
        auto copiar = [&] {
            sb.Append(QStringView(m_t).mid(tramo, m_i - tramo));
        };
        while (m_i < m_n) {
            const QChar ch = c();
            if (ch == comilla) {
                copiar();
                ++m_i;
                return ValorJson::DeTexto(sb.toString());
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
            switch (c().unicode()) {
            case '"':
            case '\\':
            case '/':
            case '\'':
                // The escaped character starts the next stretch of plain characters.
                ++m_i;
                break;
            case 'b': sb.Append(u"\b"); tramo = ++m_i; break;
            case 'f': sb.Append(u"\f"); tramo = ++m_i; break;
            case 'n': sb.Append(u"\n"); tramo = ++m_i; break;
            case 'r': sb.Append(u"\r"); tramo = ++m_i; break;
            case 't': sb.Append(u"\t"); tramo = ++m_i; break;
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
                sb.Append(QStringView(&codigo, 1));
                tramo = m_i;
                break;
            }
            default:
                // An unknown escape drops its backslash: the character is read as it stands.
                break;
            }
        }
        copiar();
        return ValorJson::DeTexto(sb.toString());
    }

    ValorJson LeerNumeroJson()
    {
        SaltarBlancosJson();
        const int inicio = m_i;
        while (m_i < m_n && QStringView(u"+-0123456789.eE").contains(c()))
            ++m_i;
        if (m_i >= m_n)
            return ValorJson::Vacio();
        const QStringView escrito = QStringView(m_t).mid(inicio, m_i - inicio);
        // The C locale, whatever the machine's: from_chars knows no locale (nor a leading "+").
        char corto[64];
        const QByteArray largo = escrito.size() > qsizetype(sizeof corto) ? escrito.toLatin1() : QByteArray();
        if (largo.isEmpty())
            for (qsizetype k = 0; k < escrito.size(); ++k)
                corto[k] = char(escrito[k].unicode());
        const char* p = largo.isEmpty() ? corto : largo.constData();
        const char* fin = p + escrito.size();
        if (p != fin && *p == '+' && p + 1 != fin && p[1] != '-' && p[1] != '+')
            ++p;
        double v = 0;
        const auto [hasta, error] = std::from_chars(p, fin, v);
        if (escrito.isEmpty() || hasta != fin || error == std::errc::invalid_argument)
            throw Fallo{kTipos};
        if (error == std::errc::result_out_of_range || !std::isfinite(v) || std::abs(v) > kMayorDecimal)
            throw Fallo{kDesbordamiento};
        return ValorJson::DeNumero(m_t, inicio, m_i - inicio, v);
    }

    // An unknown word is stepped over whole, so that a list never reads it again and again.
    void saltarPalabra()
    {
        const int inicio = m_i;
        while (m_i < m_n && c().isLetterOrNumber())
            ++m_i;
        if (m_i == inicio)
            ++m_i;
    }

    ValorJson LeerLogicoJson()
    {
        SaltarBlancosJson();
        const QStringView resto = QStringView(m_t).mid(m_i);
        if (resto.startsWith(u"true")) {
            m_i += 4;
            return ValorJson::DeLogico(true);
        }
        if (resto.startsWith(u"false")) {
            m_i += 5;
            return ValorJson::DeLogico(false);
        }
        anotar(QStringLiteral("Invalid Boolean at position %1 : ").arg(m_i + 1) + resto.toString());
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
        anotar(QStringLiteral("Invalid null value at position %1 : ").arg(m_i + 1) + resto.toString());
        saltarPalabra();
        return ValorJson::Vacio();
    }
};

} // namespace leer_json

ValorJson LeerJson(const QString& texto)
{
    leer_json::errores.clear();
    return leer_json::Lector(texto).Leer();
}

QString ErroresJson()
{
    return leer_json::errores;
}
