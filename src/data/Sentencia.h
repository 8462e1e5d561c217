#pragma once
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "data/FilasCrudas.h"

// What one statement gave back, whatever the engine: the columns and rows of a read, the rows
// a change touched and the key an insert generated.
struct ResultadoSentencia {
    QStringList campos;
    std::shared_ptr<const FilasCrudas> crudas;   // the rows read, as the engine gave them
    int afectadas = 0;
    qlonglong ultimaClave = -1;

    int CuantasFilas() const { return crudas ? crudas->Filas() : 0; }
    QVector<QVariantList> Filas() const { return crudas ? crudas->Todas() : QVector<QVariantList>(); }
};

// How a statement failed, for the connection administrator to raise.
struct FalloSentencia {
    int numero = -1;            // the engine's own number
    QString estado;             // SQLSTATE, on both engines (SQLite's constraint and lock codes mapped)
    QString texto;              // the engine's text
    QString relacion;           // the table the statement waited for, when the server names it
    bool conexionPerdida = false;
};

// Rows are handed to the progress callback every so many; it returns false to stop reading.
using ProgresoLectura = std::function<bool(int filas)>;
constexpr int FilasPorAviso = 500;

// What the engines bind, made without a string or variant of its own for each value: a loop that
// inserts row after row does only the engine's own work.
namespace valores_sentencia {

// A parameter that binds NULL. For the kinds the layer binds (texts, numbers, bytes) this is what
// QVariant::isNull says, asked without a call: a null text or bytes value is not NULL, only a
// variant made empty of its type is.
inline bool Nulo(const QVariant& v)
{
    return v.data_ptr().is_null;
}

// A parameter's value as its own type, once its typeId says which.
template <typename T>
const T& Como(const QVariant& v)
{
    return *static_cast<const T*>(v.constData());
}

using Bytes = QVarLengthArray<char, 1024>;

// Appends t to b in UTF-8, byte for byte as QString::toUtf8 writes it. Text without surrogates
// (every character a till writes) is encoded here; anything else goes through Qt's converter.
inline void AnadirUtf8(Bytes& b, QStringView t)
{
    const qsizetype inicio = b.size();
    b.resize(inicio + t.size() * 3);
    char* o = b.data() + inicio;
    for (const QChar q : t) {
        const char16_t c = q.unicode();
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c < 0xE000) {
            b.resize(inicio);
            const QByteArray u = t.toUtf8();
            b.append(u.constData(), u.size());
            return;
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        }
    }
    b.resize(o - b.data());
}

} // namespace valores_sentencia
