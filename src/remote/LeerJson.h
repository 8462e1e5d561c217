#pragma once
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class NodoJson;

// One value read from JSON. Objects and arrays are shared, as references are: a copy of a value
// names the same object. An object keeps its members in the order read, names compared with
// regard to case. A number keeps the text it was written as and its value.
class ValorJson {
public:
    enum class Tipo {
        Nada,      // no value at all: what LeerJson gives for a text that is no object or array
        Vacio,     // an empty value (a number cut off by the end of the text, a bad null)
        Nulo,
        Texto,
        Numero,
        Logico,
        Objeto,
        Arreglo,
    };

    ValorJson() noexcept = default;
    ~ValorJson()
    {
        if (m_meta & kConNodo)
            soltar();
    }
    ValorJson(const ValorJson& o) noexcept : m_dato(o.m_dato), m_meta(o.m_meta)
    {
        if (m_meta & kConNodo)
            retener();
    }
    ValorJson(ValorJson&& o) noexcept : m_dato(o.m_dato), m_meta(o.m_meta) { o.m_meta = 0; }
    ValorJson& operator=(const ValorJson& o) noexcept
    {
        ValorJson copia(o);
        intercambiar(copia);
        return *this;
    }
    ValorJson& operator=(ValorJson&& o) noexcept
    {
        ValorJson tomado(std::move(o));
        intercambiar(tomado);
        return *this;
    }
    static ValorJson Vacio();
    static ValorJson Nulo();
    static ValorJson DeTexto(const QString& texto);
    static ValorJson DeNumero(const QString& escrito, double valor);
    // A text or a number that is a stretch of a larger text (the input, which it shares).
    static ValorJson DeTexto(const QExplicitlySharedDataPointer<NodoJson>& fuente, qsizetype desde, qsizetype largo);
    static ValorJson DeNumero(const QExplicitlySharedDataPointer<NodoJson>& fuente, qsizetype desde, qsizetype largo, double valor);
    static QExplicitlySharedDataPointer<NodoJson> Fuente(const QString& texto);
    static ValorJson DeLogico(bool valor);
    static ValorJson NuevoObjeto();
    static ValorJson NuevoArreglo();
    // An object or an array made at once of what was read; the names are taken as distinct.
    static ValorJson ObjetoDe(QList<std::pair<QString, ValorJson>>&& miembros);
    static ValorJson ArregloDe(QList<ValorJson>&& elementos);

    Tipo tipo() const { return Tipo(m_meta & kTipo); }
    bool EsNada() const { return tipo() == Tipo::Nada; }
    bool EsObjeto() const { return tipo() == Tipo::Objeto; }
    bool EsArreglo() const { return tipo() == Tipo::Arreglo; }

    // A text as read, a number as written, a truth value as "True"/"False"; "" otherwise.
    QString Texto() const;
    // A number's value, a text read as a number in the C locale; 0 otherwise.
    double Numero() const;
    bool Logico() const;

    // Object members. A missing member is an empty value.
    bool Existe(const QString& nombre) const;
    ValorJson Miembro(const QString& nombre) const;
    QStringList Claves() const;
    // False, changing nothing, when the object already holds that name.
    bool Agregar(const QString& nombre, const ValorJson& valor);

    // Array items, in the order read.
    const QList<ValorJson>& Elementos() const;
    void AgregarElemento(const ValorJson& valor);

    // Members or items.
    int Cuenta() const;

private:
    // Kept to 16 bytes, as a long list holds millions of them: writing and freeing them is most
    // of the reading's cost.
    //
    // m_dato: a number's value, or the node (an object's members, an array's items, a text, or
    // the input a text is a stretch of, or a long number's text and value).
    // m_meta: bits 0-2 the type, bit 3 set when m_dato is a counted node, bits 4-5 where the
    // text is, bit 6 a truth value, bits 8-63 a short number's characters (four bits each) or a
    // stretch's start and length (28 bits each).
    quint64 m_dato = 0;
    quint64 m_meta = 0;

    static constexpr quint64 kTipo = 0x7;
    static constexpr quint64 kConNodo = 0x8;
    static constexpr quint64 kTextoNodo = 0x10;    // all of the node's text
    static constexpr quint64 kTextoTramo = 0x20;   // a stretch of the node's text
    static constexpr quint64 kVerdadero = 0x40;
    static constexpr int kCarga = 8;
    static constexpr int kBitsTramo = 28;
    static constexpr int kCifrasPropias = (64 - kCarga) / 4;

    void intercambiar(ValorJson& o) noexcept
    {
        std::swap(m_dato, o.m_dato);
        std::swap(m_meta, o.m_meta);
    }
    void retener() const;
    void soltar();
    NodoJson* nodo() const { return m_meta & kConNodo ? reinterpret_cast<NodoJson*>(quintptr(m_dato)) : nullptr; }
    static ValorJson ConNodo(Tipo tipo, NodoJson* nodo, quint64 forma);
    static bool Empacar(const QChar* escrito, qsizetype largo, quint64& meta);
    QString texto() const;
    NodoJson* obj() const;
    QList<ValorJson>* arr() const;
};
// Nothing in it points into itself: a list may move it as bytes.
Q_DECLARE_TYPEINFO(ValorJson, Q_RELOCATABLE_TYPE);

// Reads JSON tolerantly: single quotes, bare member names, missing commas, comments and
// parentheses as blanks are accepted. Gives an object or an array (by the text's first
// significant character), and nothing otherwise. It never raises: what it found wrong is in
// ErroresJson, and whatever was read before a reader stopped is returned.
ValorJson LeerJson(const QString& texto);
// What the last LeerJson found wrong, each message ended by a line break; "" when nothing.
// Past a hundred messages the rest are counted, not written.
QString ErroresJson();
// What kind of fault the last LeerJson found first, so that a caller that needs the whole answer
// (a balance) can refuse a part of one.
enum class FalloJson {
    Ninguno,      // read whole, nothing wrong
    NoEsJson,     // no object or array at all
    Inconcluso,   // the text ended inside an object, array, text or number: a cut answer
    MalFormado,   // a bad number, word, name or repeated member; or nested too deep
    Excesivo,     // longer than LargoMaximoJson: not read at all
};
FalloJson UltimoFalloJson();
// The longest text read, in characters; a longer one gives nothing. A tablet or a service feeds
// the reader: its answers are far smaller.
constexpr qsizetype LargoMaximoJson = 64 * 1024 * 1024;
// Characters the last LeerJson looked at or copied, to show its work grows with its input alone.
qint64 TrabajoUltimoJson();
// How deep objects and arrays may nest; deeper input stops the reading with a message.
constexpr int ProfundidadMaximaJson = 512;
