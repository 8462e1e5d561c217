#include "ledger/DiarioKonta.h"
#include "data/InsercionFilas.h"
#include "data/Transaccion.h"
#include "ledger/CentavosDiario.h"

#include <QStringList>

namespace {

using Columna = ColumnaFila<FilaKonta>;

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

// The columns KontaMes is summed from, as a write gives them back.
const char* const ColumnasSaldo = "Fecha, Codigo, Concepto, Debito, Credito, CentroCosto";

// Adds to KontaMes the sums of the rows `origen` holds that `filtro` keeps, each sum and count
// times `signo` (-1 for rows taken out). Every row is summed in centavos as the books sum it.
QString sumarSaldosMes(const QString& origen, const QString& filtro, int signo)
{
    const auto suma = [signo](const char* columna) {
        return QStringLiteral("SUM(%1) * %2").arg(CentavosDiario::Sql(QString::fromLatin1(columna))).arg(signo);
    };
    return QStringLiteral(
               "INSERT INTO KontaMes (Mes, Codigo, Tipo, Debito, Credito, CentroCosto, Filas) "
               "SELECT substr(Fecha, 1, 7), COALESCE(Codigo, ''), CASE WHEN Concepto = '%1' THEN "
               "CASE WHEN substr(Fecha, 6, 5) = '01-01' THEN '%2' ELSE '%3' END "
               "WHEN (Codigo IS NULL OR Codigo = '%4') AND COALESCE(Concepto, '') = '%5' THEN '%6' ELSE '%7' END, ")
               .arg(QLatin1String(DiarioKonta::ConceptoSaldo), QLatin1String(DiarioKonta::Apertura), QLatin1String(DiarioKonta::Arrastre),
                    QLatin1String(DiarioKonta::CuentaResultado), QLatin1String(DiarioKonta::ConceptoResultado),
                    QLatin1String(DiarioKonta::Resultado), QLatin1String(DiarioKonta::Movimiento))
           + QStringLiteral("%1, %2, %3, COUNT(*) * %4 FROM %5 WHERE %6 AND Fecha IS NOT NULL GROUP BY 1, 2, 3 "
                            "ON CONFLICT (Mes, Codigo, Tipo) DO UPDATE SET Debito = KontaMes.Debito + excluded.Debito, "
                            "Credito = KontaMes.Credito + excluded.Credito, CentroCosto = KontaMes.CentroCosto + excluded.CentroCosto, "
                            "Filas = KontaMes.Filas + excluded.Filas")
                 .arg(suma("Debito"), suma("Credito"), suma("CentroCosto"))
                 .arg(signo)
                 .arg(origen, filtro);
}

bool enServidor() { return ConnAdmin->motor() == Motor::PostgreSQL; }

// On the server a write and its sums are one statement: the rows it wrote (or took out) are
// summed as it gives them back.
QString conSaldosMes(const QString& escritura, int signo)
{
    return QStringLiteral("WITH n AS (") + escritura + QStringLiteral(" RETURNING ") + QLatin1String(ColumnasSaldo) + QStringLiteral(") ")
           + sumarSaldosMes(QStringLiteral("n"), QStringLiteral("1 = 1"), signo);
}

// In SQLite the rows an INSERT adds take rowids past the last one there was.
qlonglong ultimaFila()
{
    return ConnAdmin->Query(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) AS u FROM Konta")).Entero(QStringLiteral("u"));
}

void sumarDesde(qlonglong ultima)
{
    ConnAdmin->comando(sumarSaldosMes(QStringLiteral("Konta"), QStringLiteral("rowid > ?"), 1), {ultima});
}

} // namespace

void DiarioKonta::Anotar(const QVector<FilaKonta>& filas, int porLote, bool restoUnoAUno)
{
    if (filas.isEmpty())
        return;
    porLote = std::max(1, porLote);
    const bool servidor = enServidor();
    const auto texto = [&](const QVector<const Columna*>& columnas, int n) {
        const QString s = sentencia(columnas, n);
        return servidor ? conSaldosMes(s, 1) : s;
    };
    const auto escribir = [&](const QVector<const Columna*>& columnas, int desde, int hasta, const QString& texto) {
        Parametros p;
        for (int k = desde; k < hasta; ++k)
            for (const Columna* c : columnas)
                p << filas[k].*c->campo;
        ConnAdmin->comando(texto, p);
    };
    EnTransaccion(*ConnAdmin, [&] {
        const qlonglong ultima = servidor ? 0 : ultimaFila();
        // Rows that give the same columns are written together, in their order; a row that gives
        // others starts statements of its own, so no value is dropped and no default overwritten.
        for (int desde = 0; desde < filas.size();) {
            const QVector<const Columna*> columnas = escritas(filas[desde]);
            int hasta = desde + 1;
            while (hasta < filas.size() && escritas(filas[hasta]) == columnas)
                ++hasta;
            const QString lleno = texto(columnas, porLote);
            int i = desde;
            for (; i + porLote <= hasta; i += porLote)
                escribir(columnas, i, i + porLote, lleno);
            if (i < hasta) {
                if (restoUnoAUno) {
                    const QString una = texto(columnas, 1);
                    for (; i < hasta; ++i)
                        escribir(columnas, i, i + 1, una);
                } else {
                    escribir(columnas, i, hasta, texto(columnas, hasta - i));
                }
            }
            desde = hasta;
        }
        if (!servidor)
            sumarDesde(ultima);
    });
}

void DiarioKonta::Copiar(const std::function<QString(const QString&)>& sentencia, const Parametros& p)
{
    const QString insertar = sentencia(QStringLiteral(
        "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"Or\") "));
    if (enServidor()) {
        ConnAdmin->comando(conSaldosMes(insertar, 1), p);
        return;
    }
    EnTransaccion(*ConnAdmin, [&] {
        const qlonglong ultima = ultimaFila();
        ConnAdmin->comando(insertar, p);
        sumarDesde(ultima);
    });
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
    const QString filtro = QStringLiteral("Concepto = ? AND Fecha IN (") + marcas.join(QStringLiteral(", ")) + u')';
    EnTransaccion(*ConnAdmin, [&] {
        if (enServidor()) {
            ConnAdmin->comando(conSaldosMes(QStringLiteral("DELETE FROM Konta WHERE ") + filtro, -1), p);
        } else {
            ConnAdmin->comando(sumarSaldosMes(QStringLiteral("Konta"), filtro, -1), p);
            ConnAdmin->comando(QStringLiteral("DELETE FROM Konta WHERE ") + filtro, p);
        }
        // A month's account with no rows left has no sums either.
        ConnAdmin->comando(QStringLiteral("DELETE FROM KontaMes WHERE Filas = 0"));
    });
}

void DiarioKonta::RehacerSaldosMes(clsConnAdmin& c)
{
    c.comando(QStringLiteral("DELETE FROM KontaMes"));
    c.comando(sumarSaldosMes(QStringLiteral("Konta"), QStringLiteral("1 = 1"), 1));
}
