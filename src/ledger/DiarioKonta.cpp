#include "ledger/DiarioKonta.h"
#include "data/InsercionFilas.h"
#include "data/TextoSinMayusculas.h"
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
QString sumarSaldosMes(const QString& origen, const QString& filtro, int signo, bool servidor)
{
    using namespace texto_sin_mayusculas;
    const auto suma = [signo](const char* columna) {
        return QStringLiteral("SUM(%1) * %2").arg(CentavosDiario::Sql(QString::fromLatin1(columna))).arg(signo);
    };
    // A day's sales are thousands of rows of one account: on the server each row's texts are
    // lowered once here, not at every comparison with a constant or with its group's key.
    const auto igual = [servidor](const char* columna, const char* constante) {
        return Igual(QString::fromLatin1(columna), QString::fromLatin1(constante), servidor);
    };
    const QString cuenta = QStringLiteral("COALESCE(Codigo, '')");
    return QStringLiteral(
               "INSERT INTO KontaMes (Mes, Codigo, Tipo, Debito, Credito, CentroCosto, Filas) "
               "SELECT substr(Fecha, 1, 7), %1, CASE WHEN %2 THEN CASE WHEN substr(Fecha, 6, 5) = '01-01' THEN '%3' ELSE '%4' END "
               "WHEN (Codigo IS NULL OR %5) AND %6 THEN '%7' ELSE '%8' END, ")
               .arg(Muestra(cuenta, servidor), igual("Concepto", DiarioKonta::ConceptoSaldo), QLatin1String(DiarioKonta::Apertura),
                    QLatin1String(DiarioKonta::Arrastre), igual("Codigo", DiarioKonta::CuentaResultado),
                    igual("COALESCE(Concepto, '')", DiarioKonta::ConceptoResultado), QLatin1String(DiarioKonta::Resultado),
                    QLatin1String(DiarioKonta::Movimiento))
           + QStringLiteral("%1, %2, %3, COUNT(*) * %4 FROM %5 WHERE %6 AND Fecha IS NOT NULL GROUP BY 1, %7, 3 "
                            "ON CONFLICT (Mes, Codigo, Tipo) DO UPDATE SET Debito = KontaMes.Debito + excluded.Debito, "
                            "Credito = KontaMes.Credito + excluded.Credito, CentroCosto = KontaMes.CentroCosto + excluded.CentroCosto, "
                            "Filas = KontaMes.Filas + excluded.Filas")
                 .arg(suma("Debito"), suma("Credito"), suma("CentroCosto"))
                 .arg(signo)
                 .arg(origen, filtro, Clave(cuenta, servidor));
}

bool enServidor() { return ConnAdmin->motor() == Motor::PostgreSQL; }

// On the server a write and its sums are one statement: the rows it wrote (or took out) are
// summed as it gives them back.
QString conSaldosMes(const QString& escritura, int signo)
{
    return QStringLiteral("WITH n AS (") + escritura + QStringLiteral(" RETURNING ") + QLatin1String(ColumnasSaldo) + QStringLiteral(") ")
           + sumarSaldosMes(QStringLiteral("n"), QStringLiteral("1 = 1"), signo, true);
}

// In SQLite the rows an INSERT adds take rowids past the last one there was.
qlonglong ultimaFila()
{
    return ConnAdmin->Query(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) AS u FROM Konta")).Entero(QStringLiteral("u"));
}

void sumarDesde(qlonglong ultima)
{
    ConnAdmin->comando(sumarSaldosMes(QStringLiteral("Konta"), QStringLiteral("rowid > ?"), 1, false), {ultima});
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
            ConnAdmin->comando(sumarSaldosMes(QStringLiteral("Konta"), filtro, -1, false), p);
            ConnAdmin->comando(QStringLiteral("DELETE FROM Konta WHERE ") + filtro, p);
        }
        // A month's account with no rows left has no sums either.
        ConnAdmin->comando(QStringLiteral("DELETE FROM KontaMes WHERE Filas = 0"));
    });
}

void DiarioKonta::RehacerSaldosMes(clsConnAdmin& c)
{
    c.comando(QStringLiteral("DELETE FROM KontaMes"));
    c.comando(sumarSaldosMes(QStringLiteral("Konta"), QStringLiteral("1 = 1"), 1, c.motor() == Motor::PostgreSQL));
}
