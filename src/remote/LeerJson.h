#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

class ObjetoJson;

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

    ValorJson() = default;
    static ValorJson Vacio();
    static ValorJson Nulo();
    static ValorJson DeTexto(const QString& texto);
    static ValorJson DeNumero(const QString& escrito, double valor);
    // A text or a number that is a stretch of a larger text (the input, which it shares).
    static ValorJson DeTexto(const QString& fuente, qsizetype desde, qsizetype largo);
    static ValorJson DeNumero(const QString& fuente, qsizetype desde, qsizetype largo, double valor);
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
    Tipo m_tipo = Tipo::Nada;
    QString m_texto;          // the text, or the text it is a stretch of
    qsizetype m_desde = 0;
    qsizetype m_largo = -1;   // -1: all of m_texto
    QString texto() const { return m_largo < 0 ? m_texto : m_texto.mid(m_desde, m_largo); }
    double m_numero = 0;
    bool m_logico = false;
    std::shared_ptr<ObjetoJson> m_objeto;
    std::shared_ptr<QList<ValorJson>> m_arreglo;
};

// Reads JSON tolerantly: single quotes, bare member names, missing commas, comments and
// parentheses as blanks are accepted. Gives an object or an array (by the text's first
// significant character), and nothing otherwise. It never raises: what it found wrong is in
// ErroresJson, and whatever was read before a reader stopped is returned.
ValorJson LeerJson(const QString& texto);
// What the last LeerJson found wrong, each message ended by a line break; "" when nothing.
QString ErroresJson();
// How deep objects and arrays may nest; deeper input stops the reading with a message.
constexpr int ProfundidadMaximaJson = 512;
