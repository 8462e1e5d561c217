/*
 * Keeps the one shared set of registered print services and runs the close printouts of a date
 * range. ImpresionesResumenVentas reads the close settings to build the ordered list of printout
 * names. ImprimirResumenVentas walks that list, compares each name with the constants below and
 * calls the matching registered service through Enlaces::Usar.
 */
#include "ledger/ImpresionVentas.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"

ServiciosImpresionVentas& ImpresionVentas()
{
    // A function-local static: a single instance, made on first use and shared by every caller, so
    // the services registered into it are the ones later prints reach.
    static ServiciosImpresionVentas s;
    return s;
}

namespace impresion_ventas {

const QString Cuadre = QStringLiteral("CUADRE DE CAJA");
const QString Relacion = QStringLiteral("RELACION DE FACTURAS");
const QString Linea = QStringLiteral("VENTAS POR LINEA");
const QString Salidas = QStringLiteral("SALIDAS POR VENTAS");
const QString Comprobante = QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA");

} // namespace impresion_ventas

QStringList ImpresionesResumenVentas()
{
    namespace iv = impresion_ventas;
    QStringList r;
    if (ajustes().cierre.ImprimeCuadreCaja)
        r << iv::Cuadre;
    if (ajustes().cierre.ImprimirRelacionFacturas)
        r << iv::Relacion;
    if (ajustes().cierre.ImprimirVentasLinea)
        r << iv::Linea;
    // Unlike the other three flags, this setting is a variant and is read through toBool.
    if (ajustes().cierre.ImprimirVentaAcompanamientos.toBool())
        r << iv::Salidas;
    // The close voucher is added with no setting, so the list is never empty.
    r << iv::Comprobante;
    return r;
}

void ImprimirResumenVentas(const QDate& desde, const QDate& hasta)
{
    namespace iv = impresion_ventas;
    const ServiciosImpresionVentas& s = ImpresionVentas();
    for (const QString& nombre : ImpresionesResumenVentas()) {
        if (nombre == iv::Cuadre)
            Enlaces::Usar(s.CuadreCajaFechas, "ImpresionVentas::CuadreCajaFechas")(desde, hasta);
        else if (nombre == iv::Relacion)
            Enlaces::Usar(s.RelacionFacturas, "ImpresionVentas::RelacionFacturas")(ajustes().cierre.AgrupacionReporteFacturasMesa, desde, hasta);
        else if (nombre == iv::Linea)
            Enlaces::Usar(s.VentaDiaria, "ImpresionVentas::VentaDiaria")(desde, hasta);
        else if (nombre == iv::Salidas)
            Enlaces::Usar(s.VentaDiariaConAcompanamientos, "ImpresionVentas::VentaDiariaConAcompanamientos")(desde, hasta);
        else if (nombre == iv::Comprobante)
            Enlaces::Usar(s.CierreDiario, "ImpresionVentas::CierreDiario")(desde, hasta);
    }
}
