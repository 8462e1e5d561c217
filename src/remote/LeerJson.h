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

    ValorJson();
    ~ValorJson();
    ValorJson(const ValorJson&);
    ValorJson(ValorJson&&) noexcept;
    ValorJson& operator=(const ValorJson&);
    ValorJson& operator=(ValorJson&&) noexcept;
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

    Tipo tipo() const { return m_tipo; }
    bool EsNada() const { return m_tipo == Tipo::Nada; }
    bool EsObjeto() const { return m_tipo == Tipo::Objeto; }
    bool EsArreglo() const { return m_tipo == Tipo::Arreglo; }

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
    // Kept small (32 bytes): a long list holds millions of them.
    Tipo m_tipo = Tipo::Nada;
    bool m_logico = false;
    qint8 m_largoPropio = -1;   // 0 to 8: the text is in m_propio, not in the node
    struct Tramo {
        qint32 desde;
        qint32 largo;   // -1: all of the node's text
    };
    // A short number keeps its own text: millions of them share no node, and cost no count of
    // its references.
    union {
        Tramo m_tramo{0, -1};
        char m_propio[sizeof(Tramo)];
    };
    double m_numero = 0;
    // The text (or the text this one is a stretch of), or an object's members, or an array's items.
    QExplicitlySharedDataPointer<NodoJson> m_nodo;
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
