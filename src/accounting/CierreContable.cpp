#include "accounting/CierreContable.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"

#include <QMap>

namespace CierreContable {

namespace cierre_contable {

bool enCurso = false;

// Holds the carry-forward for this program while it runs; on the server, a lock of the
// transaction keeps other terminals out until it ends.
class Turno {
public:
    Turno()
    {
        if (enCurso)
            throw EnCurso();
        enCurso = true;
    }
    ~Turno() { enCurso = false; }
    Turno(const Turno&) = delete;
    Turno& operator=(const Turno&) = delete;
};

void bloquearServidor()
{
    if (ConnAdmin->motor() != Motor::PostgreSQL)
        return;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT pg_try_advisory_xact_lock(hashtext('CierreContable')) AS libre"));
    if (!rs.Bool(QStringLiteral("libre")))
        throw EnCurso();
}

QDate apertura(int anio, int mes)
{
    return mes == 12 ? QDate(anio + 1, 1, 1) : QDate(anio, mes + 1, 1);
}

// The rows go in blocks of one constant statement, prepared once, and the few left over one by
// one through another: no statement text is built per row or per count of rows.
void insertar(const QVector<QVariantList>& filas)
{
    constexpr int porLote = 64;
    static const QString lote = [] {
        QStringList marcas;
        for (int i = 0; i < porLote; ++i)
            marcas << QStringLiteral("('99', ?, ?, 'Saldo Inicial', ?, ?)");
        return QStringLiteral("INSERT INTO Konta (Id, Fecha, Codigo, Nombre, CentroCosto, Concepto) VALUES ") + marcas.join(u',');
    }();
    int i = 0;
    for (; i + porLote <= filas.size(); i += porLote) {
        Parametros p;
        for (int j = i; j < i + porLote; ++j)
            p << filas[j];
        ConnAdmin->comando(lote, p);
    }
    for (; i < filas.size(); ++i)
        ConnAdmin->comando(QStringLiteral("INSERT INTO Konta (Id, Fecha, Codigo, Nombre, CentroCosto, Concepto) "
                                          "VALUES ('99', ?, ?, 'Saldo Inicial', ?, ?)"),
                           Parametros(filas[i].cbegin(), filas[i].cend()));
}

} // namespace cierre_contable

namespace cc = cierre_contable;

void ArrastrarSaldos(int anio, int mes, const std::function<void(int)>& progreso)
{
    if (mes < 1 || mes > 12 || anio < 1)
        throw ErrorBD(-1, QStringLiteral("Periodo de cierre no válido: %1/%2").arg(mes).arg(anio));
    cc::Turno turno;
    EnTransaccion(*ConnAdmin, [&] {
        cc::bloquearServidor();
        const QString concepto = QString::fromLatin1(ConceptoSaldo);
        // The rows of the twelve dates it rebuilds, 1 February to the next 1 January: each date
        // is a seek in the journal's index, not a pass over the year.
        Parametros aperturas{concepto};
        for (int i = 1; i <= 12; ++i)
            aperturas << cc::apertura(anio, i);
        ConnAdmin->comando(QStringLiteral("DELETE FROM Konta WHERE Concepto = ? AND Fecha IN (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), aperturas);

        // Each account's movement per month of the year, up to the last month closed. The
        // carry-forward rows themselves add nothing and open no account. Summed per day and
        // account first, the year is read in the order of the journal's index, with no sort of
        // all its rows.
        QMap<QString, QVector<double>> movimiento;   // by code; months 1..12 at 0..11
        QMap<QString, int> primerMes;
        for (Recordset rs = ConnAdmin->Query(QStringLiteral(
                 "SELECT Codigo, substr(Fecha, 6, 2) AS Mes, SUM(Saldo) AS Saldo FROM (SELECT Fecha, Codigo, SUM(Debito - Credito) AS Saldo "
                 "FROM Konta WHERE Fecha >= ? AND Fecha < ? AND (Concepto IS NULL OR Concepto <> ?) GROUP BY Fecha, Codigo) AS d "
                 "GROUP BY Codigo, substr(Fecha, 6, 2)"),
                                             {QDate(anio, 1, 1), cc::apertura(anio, mes), concepto});
             !rs.Eof(); rs.MoveNext()) {
            const QString codigo = rs.Texto(QStringLiteral("Codigo"));
            const int m = rs.Texto(QStringLiteral("Mes")).toInt();
            if (m < 1 || m > 12)
                continue;
            QVector<double>& v = movimiento[codigo];
            v.resize(12);
            v[m - 1] += rs.Doble(QStringLiteral("Saldo"));
            primerMes[codigo] = primerMes.contains(codigo) ? qMin(primerMes.value(codigo), m) : m;
        }

        for (int i = 1; i <= mes; ++i) {
            QVector<QVariantList> filas;
            const QDate fecha = cc::apertura(anio, i);
            for (auto it = movimiento.cbegin(); it != movimiento.cend(); ++it) {
                if (primerMes.value(it.key()) > i)
                    continue;
                double saldo = 0;
                for (int m = 0; m < i; ++m)
                    saldo += it.value()[m];
                filas << QVariantList{fecha, it.key(), saldo, concepto};
            }
            cc::insertar(filas);
            if (progreso)
                progreso(i);
        }
    });
}

bool CierreMensualContable(const std::function<void(int, int)>& progreso)
{
    const QDate hoy = FechaTrabajo;
    if (!hoy.isValid())
        return false;
    try {
        ArrastrarSaldos(hoy.year(), hoy.month(), [&](int i) {
            if (progreso)
                progreso(i, hoy.month());
        });
    } catch (const EnCurso& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Cierre Contabilidad"));
        return false;
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("No se pudo hacer el cierre contable; no se cambió nada.\r\n") + e.Descripcion(),
                       QStringLiteral("Cierre Contabilidad"));
        return false;
    }
    MsgAviso(QStringLiteral("Proceso completo"), QStringLiteral("Cierre Contabilidad"));
    return true;
}

QDate FechaCierreMes(const QDate& fechaTrabajo)
{
    return fechaTrabajo.addDays(-fechaTrabajo.day());
}

}
