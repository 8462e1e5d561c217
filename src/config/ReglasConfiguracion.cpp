/*
 * Holds the checks and conversions behind the configuration panel. Hours, positive integers and
 * numbers are parsed from text, chosen user kinds are turned into their stored text and back, and
 * a product's tax slot is cycled. Resolution dates and weekday windows are read, and pictures are
 * recognised by their first bytes. Numero and FechaResolucion hand the general cases to
 * NumeroDeTexto and FechaDeValor.
 */
#include "config/ReglasConfiguracion.h"
#include "data/Runtime.h"

#include <QRegularExpression>

namespace ReglasConfiguracion {

QString TextoUsuarios(const QStringList& entradas, const QVector<bool>& elegidas)
{
    QString t;
    for (int i = 0; i < entradas.size() && i < elegidas.size(); ++i)
        if (elegidas.at(i))
            t.prepend(entradas.at(i) + QStringLiteral(", "));
    return t;
}

QVector<bool> UsuariosElegidos(const QString& texto, const QStringList& entradas)
{
    // Splitting "C, A, " gives "C", "A" and an empty piece. The isEmpty test keeps an empty entry
    // from matching that piece.
    const QStringList piezas = texto.split(QStringLiteral(", "));
    QVector<bool> r(entradas.size(), false);
    for (int i = 0; i < entradas.size(); ++i)
        r[i] = !entradas.at(i).isEmpty() && piezas.contains(entradas.at(i));
    return r;
}

// With slot 3 named "Ninguno", the cycle is slots 1 and 2: 1 gives 2, 2 gives 1, and 5 gives 1.
int SiguienteImpuesto(const QStringList& nombres, int actual)
{
    int ultimo = 8;
    for (int n = 2; n <= 8 && n <= nombres.size(); ++n)
        if (nombres.at(n - 1) == QLatin1String("Ninguno")) {
            ultimo = n - 1;
            break;
        }
    return actual >= 1 && actual < ultimo ? actual + 1 : 1;
}

// "7" gives "07", while "24" and "007" give nothing.
std::optional<QString> Hora(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,2}$"));
    const QString t = texto.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    const int h = t.toInt();
    if (h > 23)
        return std::nullopt;
    return QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
}

// The pattern allows at most 15 digits, so toLongLong cannot overflow. "0", "+5" and "1.0" give
// nothing.
std::optional<qlonglong> EnteroPositivo(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,15}$"));
    const QString t = texto.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    const qlonglong n = t.toLongLong();
    if (n < 1)
        return std::nullopt;
    return n;
}

std::optional<double> Numero(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    return NumeroDeTexto(texto);
}

QDate FechaResolucion(const QString& almacenada)
{
    const QDate porDefecto(1976, 1, 1);
    // Shorter texts skip both parsers. Longer ones try dd/MM/yyyy first, then FechaDeValor.
    if (almacenada.size() < 9)
        return porDefecto;
    const QDate d = QDate::fromString(almacenada.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        return d;
    return FechaDeValor(almacenada).value_or(porDefecto);
}

QString TextoFechaResolucion(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

bool EsImagen(const QByteArray& d)
{
    return d.startsWith("BM") || d.startsWith("\xFF\xD8\xFF") || d.startsWith("GIF87a") || d.startsWith("GIF89a")
        || d.startsWith("\x89PNG\r\n\x1A\n");
}

// A second "**" cuts off the rest: "18**20**x" gives "18" and "20". "18" alone gives "18" and an
// empty part.
std::pair<QString, QString> PartirVentana(const QString& ventana)
{
    const int sep = ventana.indexOf(QLatin1String("**"));
    if (sep < 0)
        return {ventana.trimmed(), QString()};
    return {ventana.left(sep).trimmed(), ventana.mid(sep + 2).section(QLatin1String("**"), 0, 0).trimmed()};
}

} // namespace ReglasConfiguracion
