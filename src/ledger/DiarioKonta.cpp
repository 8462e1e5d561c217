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
    const bool servidor = enServidor();
    // On the server each statement also adds its rows' sums.
    const auto texto = [servidor](const QString& s) { return servidor ? conSaldosMes(s, 1) : s; };
    const QVector<SentenciaFilas> sentencias =
        InsercionFilas(QStringLiteral("Konta"), Columnas, filas, ConnAdmin->MaximoParametros(), CorteFilas{porLote, restoUnoAUno}, texto);
    EnTransaccion(*ConnAdmin, [&] {
        const qlonglong ultima = servidor ? 0 : ultimaFila();
        for (const SentenciaFilas& s : sentencias)
            ConnAdmin->comando(s.sql, s.valores);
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
