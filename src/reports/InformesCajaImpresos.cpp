/*
 * Implements InformesCaja by forwarding each call to a fresh InformesCierre, with a single date
 * given as both ends of the range. RegistrarInformesCaja installs that implementation and fills
 * the sales screens' printing slots. Those slots take QDate ranges, which pass to the same reports
 * as ISO text through Iso.
 */
#include "reports/InformesCajaImpresos.h"
#include "data/VariablesEntorno.h"
#include "ledger/ImpresionVentas.h"
#include "reports/InformesCierre.h"
#include "reports/html/VbReport.h"

namespace informes_caja_impresos {

QString Iso(const QDate& f)
{
    // An invalid date becomes an empty text, the form the reports' empty-date cases test for.
    return f.isValid() ? f.toString(Qt::ISODate) : QString();
}

} // namespace informes_caja_impresos

void InformesCajaImpresos::CuadreCaja(const QString& fecha)
{
    // An empty date prints the open day's count from the live tables; any other prints that one
    // day from history.
    if (fecha.isEmpty())
        InformesCierre().ImprimirCuadreCaja();
    else
        InformesCierre().ImprimirCuadreCajaFechas(fecha, fecha);
}

void InformesCajaImpresos::RelacionFacturas(bool agruparMesa, const QString& fecha)
{
    InformesCierre().RelacionFacturas(agruparMesa, fecha, fecha);
}

void InformesCajaImpresos::VentaDiaria(const QString& fecha)
{
    InformesCierre().VentaDiaria(fecha, fecha);
}

void InformesCajaImpresos::VentaDiariaConAcompanamientos(const QString& fecha)
{
    InformesCierre().VentaDiariaConAcompanamientos(fecha, fecha);
}

void InformesCajaImpresos::CierreParcial(const QString& hora, Dinero monto)
{
    InformesCierre().CierreParcial(hora, monto);
}

void InformesCajaImpresos::ComprobanteCierre(const QString& fecha)
{
    InformesCierre().cierreDiario(fecha);
}

void InformesCajaImpresos::Anulaciones(const QString& fecha)
{
    InformesCierre().Anulaciones(fecha);
}

void InformesCajaImpresos::Traslado(const QString& tipo, const QString& motivo, Dinero valor)
{
    InformesCierre().traslados(tipo, motivo, valor);
}

void RegistrarInformesCaja()
{
    using informes_caja_impresos::Iso;
    setInformesCaja(std::make_shared<InformesCajaImpresos>());
    // The sales screens: an invalid first date stands for the open day.
    ServiciosImpresionVentas& s = ImpresionVentas();
    s.CuadreCajaFechas = [](const QDate& desde, const QDate& hasta) {
        if (desde.isValid())
            InformesCierre().ImprimirCuadreCajaFechas(Iso(desde), Iso(hasta));
        else
            InformesCierre().ImprimirCuadreCaja();
    };
    s.RelacionFacturas = [](bool agrupa, const QDate& desde, const QDate& hasta) {
        InformesCierre().RelacionFacturas(agrupa, Iso(desde), Iso(hasta));
    };
    s.VentaDiaria = [](const QDate& desde, const QDate& hasta) {
        // An invalid start passes an empty end, which makes the sales by line read the open day. A
        // valid start with an invalid end repeats the start, so a history query always gets a
        // non-empty end.
        InformesCierre().VentaDiaria(Iso(desde), desde.isValid() ? Iso(hasta.isValid() ? hasta : desde) : QString());
    };
    s.VentaDiariaConAcompanamientos = [](const QDate& desde, const QDate& hasta) {
        InformesCierre().VentaDiariaConAcompanamientos(Iso(desde), Iso(hasta));
    };
    s.CierreDiario = [](const QDate& desde, const QDate& hasta) { InformesCierre().cierreDiario(Iso(desde), Iso(hasta)); };
    // An invalid start falls back to the working day; the end passes unchanged.
    s.ReporteHtml = [](const QDate& desde, const QDate& hasta) { VbReport().ventas(desde.isValid() ? desde : FechaTrabajo(), hasta); };
}
