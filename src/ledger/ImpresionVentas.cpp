#include "ledger/ImpresionVentas.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"

ServiciosImpresionVentas& ImpresionVentas()
{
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
    if (ImprimeCuadreCaja)
        r << iv::Cuadre;
    if (ImprimirRelacionFacturas)
        r << iv::Relacion;
    if (ImprimirVentasLinea)
        r << iv::Linea;
    if (ImprimirVentaAcompanamientos.toBool())
        r << iv::Salidas;
    r << iv::Comprobante;
    return r;
}

void ImprimirResumenVentas(const QDate& desde, const QDate& hasta)
{
    namespace iv = impresion_ventas;
    const ServiciosImpresionVentas& s = ImpresionVentas();
    QStringList faltan;
    for (const QString& nombre : ImpresionesResumenVentas()) {
        if (nombre == iv::Cuadre && s.CuadreCajaFechas)
            s.CuadreCajaFechas(desde, hasta);
        else if (nombre == iv::Relacion && s.RelacionFacturas)
            s.RelacionFacturas(AgrupacionReporteFacturasMesa, desde, hasta);
        else if (nombre == iv::Linea && s.VentaDiaria)
            s.VentaDiaria(desde, hasta);
        else if (nombre == iv::Salidas && s.VentaDiariaConAcompanamientos)
            s.VentaDiariaConAcompanamientos(desde, hasta);
        else if (nombre == iv::Comprobante && s.CierreDiario)
            s.CierreDiario(desde, hasta);
        else
            faltan << nombre;
    }
    if (!faltan.isEmpty())
        MsgInformacion(QStringLiteral("Este equipo no tiene disponibles los reportes: ") + faltan.join(QStringLiteral(", ")) + QLatin1Char('.'));
}
