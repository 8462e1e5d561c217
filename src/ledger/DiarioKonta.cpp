#include "ledger/DiarioKonta.h"

#include <QStringList>

namespace {

struct Columna {
    const char* nombre;
    QVariant FilaKonta::*campo;
};

constexpr Columna Columnas[] = {
    {"Id", &FilaKonta::Id},           {"NumeroComp", &FilaKonta::NumeroComp}, {"TipoComp", &FilaKonta::TipoComp},
    {"Fecha", &FilaKonta::Fecha},     {"Codigo", &FilaKonta::Codigo},         {"Nombre", &FilaKonta::Nombre},
    {"CentroCosto", &FilaKonta::CentroCosto}, {"Tercero", &FilaKonta::Tercero}, {"Debito", &FilaKonta::Debito},
    {"Credito", &FilaKonta::Credito}, {"Concepto", &FilaKonta::Concepto},     {"\"Or\"", &FilaKonta::Or},
};

QVector<const Columna*> escritas(const FilaKonta& f)
{
    QVector<const Columna*> c;
    for (const Columna& col : Columnas)
        if ((f.*col.campo).isValid())
            c << &col;
    return c;
}

QString sentencia(const QVector<const Columna*>& columnas, int filas)
{
    QStringList nombres, marcas;
    for (const Columna* c : columnas) {
        nombres << QString::fromLatin1(c->nombre);
        marcas << QStringLiteral("?");
    }
    const QString fila = QLatin1Char('(') + marcas.join(u',') + QLatin1Char(')');
    QStringList todas;
    for (int i = 0; i < filas; ++i)
        todas << fila;
    return QStringLiteral("INSERT INTO Konta (") + nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") + todas.join(u',');
}

} // namespace

void DiarioKonta::Anotar(const QVector<FilaKonta>& filas, int porLote, bool restoUnoAUno)
{
    if (filas.isEmpty())
        return;
    porLote = std::max(1, porLote);
    const QVector<const Columna*> columnas = escritas(filas.first());
    const QString lleno = sentencia(columnas, porLote);
    const auto escribir = [&](int desde, int hasta, const QString& texto) {
        Parametros p;
        for (int k = desde; k < hasta; ++k)
            for (const Columna* c : columnas)
                p << filas[k].*c->campo;
        ConnAdmin->comando(texto, p);
    };
    int i = 0;
    for (; i + porLote <= filas.size(); i += porLote)
        escribir(i, i + porLote, lleno);
    if (i == filas.size())
        return;
    if (restoUnoAUno) {
        const QString una = sentencia(columnas, 1);
        for (; i < filas.size(); ++i)
            escribir(i, i + 1, una);
    } else {
        escribir(i, filas.size(), sentencia(columnas, filas.size() - i));
    }
}

void DiarioKonta::Copiar(const std::function<QString(const QString&)>& sentencia, const Parametros& p)
{
    ConnAdmin->comando(sentencia(QStringLiteral(
                           "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"Or\") ")),
                       p);
}

void DiarioKonta::Borrar(const QString& concepto, const QVector<QDate>& fechas)
{
    if (fechas.isEmpty())
        return;
    Parametros p{concepto};
    QStringList marcas;
    for (const QDate& f : fechas) {
        p << f;
        marcas << QStringLiteral("?");
    }
    ConnAdmin->comando(QStringLiteral("DELETE FROM Konta WHERE Concepto = ? AND Fecha IN (") + marcas.join(QStringLiteral(", ")) + u')', p);
}
