#pragma once
#include <QString>
#include <QStringList>

// Searches for what the person typed, alike on both engines: the typed text is looked for as it
// stands ("%", "_" and the backslash are letters in it, not wildcards), and fields joined for a
// search compare without regard to case, as a single text column does.
namespace Busqueda {

// The escape character of every pattern built here; the SQLite LIKE of the connection takes it
// by default, as the server does.
inline constexpr char16_t Escape = u'\\';

// The text with "%", "_" and the escape character made literal for LIKE.
QString Literal(const QString& texto);
// Patterns of a typed text: anywhere in the field, at its start.
QString Contiene(const QString& texto);
QString EmpiezaCon(const QString& texto);
// The words of a typed text (split at blanks) anywhere in the field, in the order typed: "pan
// blanco" finds "PAN BLANCO TAJADO" and "PAN DE QUESO BLANCO". No words: every row.
QString Palabras(const QString& texto);

// "<fields> LIKE <marca> ESCAPE '\'": one field as it is; several joined (a missing one as
// empty) and compared as the server's case-blind text, since joining gives plain text there.
QString Condicion(const QStringList& campos, const QString& marca = QStringLiteral("?"));

} // namespace Busqueda
