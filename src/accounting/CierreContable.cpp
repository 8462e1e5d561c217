#include "accounting/CierreContable.h"
#include "ledger/CentavosDiario.h"
#include "ledger/DiarioKonta.h"
#include "accounting/SaldosCierre.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/Periodo.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"

#include <QMap>
#include <cmath>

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

FilaKonta saldoInicial(const QDate& fecha, const QVariant& codigo, const QVariant& saldo, const QString& concepto)
{
    FilaKonta f;
    f.Id = QStringLiteral("99");
    f.Fecha = fecha;
    f.Codigo = codigo;
    f.Nombre = QStringLiteral("Saldo Inicial");
    f.CentroCosto = saldo;
    f.Concepto = concepto;
    return f;
}

} // namespace cierre_contable

namespace cc = cierre_contable;

Arrastre ArrastrarSaldos(int anio, int mes, const std::function<void(int)>& progreso)
{
    Arrastre hecho;
    if (mes < 1 || mes > 12 || anio < 1)
        throw ErrorBD(-1, QStringLiteral("Periodo de cierre no válido: %1/%2").arg(mes).arg(anio));
    cc::Turno turno;
    EnTransaccion(*ConnAdmin, [&] {
        cc::bloquearServidor();
        const QString concepto = QString::fromLatin1(ConceptoSaldo);
        // The rows of the twelve dates it rebuilds, 1 February to the next 1 January: each date
        // is a seek in the journal's index, not a pass over the year.
        QVector<QDate> aperturas;
        for (int i = 1; i <= 12; ++i)
            aperturas << cc::apertura(anio, i);
        DiarioKonta::Borrar(concepto, aperturas);

        // Each account's movement per month of the year, up to the last month closed, with the
        // balances that opened the year (1 January) counted in January. The other carry-forward
        // rows add nothing, nor do the one-sided result rows older closes wrote per day. Read
        // from the journal's monthly sums its writer keeps, a year is a few hundred rows.
        QMap<QString, QVector<Dinero>> movimiento;   // by code; months 1..12 at 0..11
        QMap<QString, int> primerMes;
        for (Recordset rs = ConnAdmin->Query(QStringLiteral(
                 "SELECT Codigo, substr(Mes, 6, 2) AS Mes, SUM(Debito - Credito + CASE WHEN Tipo = ? THEN CentroCosto ELSE 0 END) AS Saldo "
                 "FROM KontaMes WHERE Mes >= ? AND Mes <= ? AND Tipo IN (?, ?) GROUP BY Codigo, substr(Mes, 6, 2)"),
                                             {QString::fromLatin1(DiarioKonta::Apertura), QStringLiteral("%1-01").arg(anio, 4, 10, QLatin1Char('0')),
                                              QStringLiteral("%1-%2").arg(anio, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0')),
                                              QString::fromLatin1(DiarioKonta::Movimiento), QString::fromLatin1(DiarioKonta::Apertura)});
             !rs.Eof(); rs.MoveNext()) {
            const QString codigo = rs.Texto(QStringLiteral("Codigo"));
            const int m = rs.Texto(QStringLiteral("Mes")).toInt();
            if (m < 1 || m > 12)
                continue;
            QVector<Dinero>& v = movimiento[codigo];
            v.resize(12);
            v[m - 1] += CentavosDiario::Leer(rs.Field(QStringLiteral("Saldo")));
            primerMes[codigo] = primerMes.contains(codigo) ? qMin(primerMes.value(codigo), m) : m;
        }

        // Assets, liabilities and equity carry their balance; income, costs and expenses are
        // not carried: their balance so far is the year's result, carried in the result account.
        // So the rows of a month add up to what the journal does: nothing, when it balances.
        const QString resultado = QString::fromLatin1(CuentaResultado);
        for (int i = 1; i <= mes; ++i) {
            QVector<FilaKonta> filas;
            const QDate fecha = cc::apertura(anio, i);
            Dinero utilidad;
            bool conResultado = false;
            for (auto it = movimiento.cbegin(); it != movimiento.cend(); ++it) {
                if (primerMes.value(it.key()) > i)
                    continue;
                Dinero saldo;
                for (int m = 0; m < i; ++m)
                    saldo += it.value()[m];
                if (it.key() == resultado || !DeBalance(it.key())) {
                    utilidad += saldo;
                    conResultado = true;
                    continue;
                }
                filas << cc::saldoInicial(fecha, it.key(), saldo.Campo(), concepto);
            }
            if (conResultado)
                filas << cc::saldoInicial(fecha, resultado, utilidad.Campo(), concepto);
            // Blocks of one constant statement and the few left over one by one: no statement
            // text is built per count of rows.
            DiarioKonta::Anotar(filas, 64, true);
            hecho = {fecha, int(filas.size()), -utilidad};
            if (progreso)
                progreso(i);
        }
    });
    return hecho;
}

bool CierreMensualContable(const std::function<void(int, int)>& progreso)
{
    const QDate hoy = FechaTrabajo();
    if (!hoy.isValid())
        return false;
    const QString titulo = QStringLiteral("Cierre Contabilidad");
    if (cc::enCurso) {
        MsgInformacion(EnCurso().Descripcion(), titulo);
        return false;
    }
    const QDate abre = cc::apertura(hoy.year(), hoy.month());
    if (!MsgPregunta(QStringLiteral("Cierre contable de %1: los saldos de enero a %2 de %3 abrirán el %4, con los ingresos, costos "
                                    "y gastos cerrados en la utilidad del ejercicio.\r\n¿Desea hacer el cierre?")
                         .arg(Periodo::Nombre(hoy), Periodo::Nombre(hoy).section(QLatin1Char(' '), 0, 0).toLower())
                         .arg(hoy.year())
                         .arg(abre.toString(QStringLiteral("dd/MM/yyyy"))),
                     titulo))
        return false;
    Arrastre hecho;
    try {
        hecho = ArrastrarSaldos(hoy.year(), hoy.month(), [&](int i) {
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
    QString texto = QStringLiteral("Proceso completo\r\n%1 cuentas abren el %2; %3 del ejercicio a la fecha: %4")
                        .arg(hecho.cuentas)
                        .arg(hecho.fecha.toString(QStringLiteral("dd/MM/yyyy")),
                             hecho.utilidad.EsNegativo() ? QStringLiteral("pérdida") : QStringLiteral("utilidad"),
                             hecho.utilidad.Abs().Texto());
    MsgAviso(texto, titulo);
    // A journal that does not balance carries that difference into every opening: the
    // accountant must hear of it in a box that waits, not in the notice that closes itself.
    const Dinero descuadre = SaldosCierre::Descuadre(QDate(hoy.year(), 1, 1), hecho.fecha.addDays(-1));
    if (!descuadre.EsCero())
        MsgInformacion(QStringLiteral("El diario del año no cuadra: los débitos superan a los créditos en %1. Los saldos que abren cada mes "
                                      "llevan esa diferencia.").arg(descuadre.Texto()),
                       titulo);
    return true;
}

QDate FechaCierreMes(const QDate& fechaTrabajo)
{
    return fechaTrabajo.addDays(-fechaTrabajo.day());
}

}
