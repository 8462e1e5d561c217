/*
 * Builds the totals panel of an open account. EntradaActual fills an Entrada with the charge
 * settings current at the call, and Calcular turns the order lines into CalculoCuenta's input,
 * runs it, and lays its figures out as labelled money rows. EsDomicilio decides the delivery case,
 * which switches the last rows from tip to delivery fee.
 */
#include "order_screen/TotalesCuenta.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "orders/CalculoCuenta.h"
#include "orders/ReglasFactura.h"
#include "shell/Utilidades.h"


bool TotalesCuenta::EsDomicilio(const QString& idMesa)
{
    // The literal covers an account being taken as a delivery before it has a number.
    if (idMesa == QLatin1String("DOMICILIO"))
        return true;
    try {
        // A failing TipoMesa lookup counts as not a delivery, so the totals can still be computed.
        return TipoMesa(idMesa) == 2;
    } catch (const std::exception&) {
        return false;
    }
}

TotalesCuenta::Entrada TotalesCuenta::EntradaActual(const QString& idMesa, double porcentajeDescuento, int cantidadGroupon,
                                                    std::optional<Dinero> propina)
{
    Entrada e;
    e.IdMesa = idMesa;
    e.PorcentajeDescuento = porcentajeDescuento;
    e.CantidadGroupon = cantidadGroupon;
    e.Propina = propina;
    // Settings are read at each call; PropinaGroupon keeps its default.
    const ReglasFactura::AjustesCargo a = ReglasFactura::AjustesCargo::Actuales();
    e.PropinaActiva = a.PropinaActiva;
    e.PorcentajeServicio = a.PorcentajeServicio;
    e.PropinaMostrador = a.PropinaMostrador;
    e.ValorDomicilio = a.ValorDomicilio;
    return e;
}

TotalesCuenta::Resultado TotalesCuenta::Calcular(const QVector<LineaPedido>& lineas, const Entrada& e)
{
    Resultado r;
    // With no lines the result stays not calculated and has no rows.
    if (lineas.isEmpty())
        return r;
    r.Calculado = true;
    CalculoCuenta::Entrada entrada;
    for (const LineaPedido& l : lineas) {
        CalculoCuenta::Linea linea;
        linea.id = entrada.lineas.size() + 1;   // new lines have no key of their own yet
        linea.impx = l.ImpuestoNombre;
        linea.valor = l.Valor;
        linea.descuento = l.DescuentoValor();
        linea.conDescuento = !linea.descuento.EsCero();
        linea.impuesto = l.ImpuestoValor;
        // Each line's base is its value less its tax, e.g. 11900 with 1900 of tax gives 10900.
        linea.base = l.Valor.Valor() - l.ImpuestoValor;
        entrada.lineas << linea;
    }
    entrada.porcentajeDescuento = e.PorcentajeDescuento;
    // The table's label only matters where it decides: tips on and none at the counter.
    entrada.clase = EsDomicilio(e.IdMesa) ? ClaseVenta::Domicilio
                    : e.PropinaActiva && !e.PropinaMostrador && EtiquetaNombreMesa(e.IdMesa).toUpper().contains(QLatin1String("MOSTRADO"))
                        ? ClaseVenta::Mostrador
                        : ClaseVenta::Mesa;
    entrada.ajustesCargo = {e.PropinaActiva, e.PorcentajeServicio, e.PropinaMostrador, e.ValorDomicilio};
    entrada.propina = e.Propina;
    // Worked in cents: 3 groupon units at 500 cents each give 1500 cents, passed to the account as
    // an extra tip.
    const Dinero groupon = Dinero::DeCentavos(e.CantidadGroupon * e.PropinaGroupon.Centavos());
    entrada.propinaAdicional = groupon;
    const CalculoCuenta::Resultado cuenta = CalculoCuenta::Calcular(entrada);

    r.ValorCuenta = cuenta.valorCuenta;
    r.ValorDescuentoCuenta = cuenta.descuentoCuenta;
    r.DescuentoProductos = cuenta.descuentoLineas;
    r.ValorPropina = cuenta.propina;
    for (const CalculoCuenta::Grupo& g : cuenta.grupos)
        r.Impuestos << GrupoImpuesto{g.nombre, g.valor - g.impuesto, g.impuesto};

    auto fila = [&r](const QString& etiqueta, Dinero valor) { r.Filas << Fila{etiqueta, valor, valor.Texto()}; };
    // Rows appear only when they carry something: line discounts above zero, an account discount
    // only with a percentage.
    if (r.DescuentoProductos > Dinero())
        fila(QStringLiteral("Descuento por producto"), r.DescuentoProductos);
    if (e.PorcentajeDescuento > 0)
        fila(QStringLiteral("Descuento ") + FormatoMoneda(e.PorcentajeDescuento) + QStringLiteral("%"), r.ValorDescuentoCuenta);
    // An unnamed first group stands for untaxed sales, and then the base and tax rows are left
    // out.
    if (!r.Impuestos.first().Nombre.isEmpty())
        for (const GrupoImpuesto& g : r.Impuestos) {
            fila(QStringLiteral("Base ") + g.Nombre, g.Base);
            if (g.Impuesto > Dinero())
                fila(g.Nombre, g.Impuesto);
        }
    fila(QStringLiteral("Total Cuenta"), r.ValorCuenta);
    // The charge type chosen by CalculoCuenta, not EsDomicilio, picks these rows; ValorPropina
    // holds the delivery fee here.
    if (cuenta.cargo.Tipo == ReglasFactura::Cargo::Domicilio) {
        fila(QStringLiteral("Valor Domiciio"), r.ValorPropina);
        fila(QStringLiteral("Valor Cuenta mas Domicilio"), r.ValorPropina + r.ValorCuenta);
    } else if (cuenta.cargo.Tipo == ReglasFactura::Cargo::Propina && r.ValorPropina > Dinero()) {
        // The groupon part is shown apart and the tip row shows the rest, so the two rows add up
        // to ValorPropina.
        if (e.CantidadGroupon > 0)
            fila(QStringLiteral("Valor Propina Groupon"), groupon);
        fila(QStringLiteral("Valor Propina"), r.ValorPropina - groupon);
        fila(QStringLiteral("Valor Cuenta mas Propina"), r.ValorPropina + r.ValorCuenta);
    }
    return r;
}
