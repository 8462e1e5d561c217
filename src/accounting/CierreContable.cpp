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

void insertar(const QVector<QVariantList>& filas)
{
    const int porLote = 150;
    for (int i = 0; i < filas.size(); i += porLote) {
        QStringList marcas;
        Parametros p;
        for (int j = i; j < qMin(int(filas.size()), i + porLote); ++j) {
            marcas << QStringLiteral("('99', ?, ?, 'Saldo Inicial', ?, ?)");
            p << filas[j];
        }
        ConnAdmin->comando(QStringLiteral("INSERT INTO Konta (Id, Fecha, Codigo, Nombre, CentroCosto, Concepto) VALUES ") + marcas.join(u','), p);
    }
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
        ConnAdmin->comando(QStringLiteral("DELETE FROM Konta WHERE Concepto = ? AND Fecha >= ? AND Fecha <= ?"),
                           {concepto, QDate(anio, 2, 1), QDate(anio + 1, 1, 1)});

        // Each account's movement per month of the year, up to the last month closed. The
        // carry-forward rows themselves add nothing and open no account.
        QMap<QString, QVector<double>> movimiento;   // by code; months 1..12 at 0..11
        QMap<QString, int> primerMes;
        for (Recordset rs = ConnAdmin->Query(QStringLiteral(
                 "SELECT Codigo, substr(Fecha, 6, 2) AS Mes, SUM(Debito - Credito) AS Saldo FROM Konta "
                 "WHERE Fecha >= ? AND Fecha < ? AND (Concepto IS NULL OR Concepto <> ?) GROUP BY Codigo, substr(Fecha, 6, 2)"),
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
