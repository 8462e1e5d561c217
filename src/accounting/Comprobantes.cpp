#include "accounting/Comprobantes.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_CxPg.h"

#include <cmath>
#include <limits>

namespace Comprobantes {

namespace comprobantes {

const QString Caja = QStringLiteral("110505001");
const QString Bancos = QStringLiteral("111005001");
const QString Proveedores = QStringLiteral("220101001");

// Ledger dates are stored yyyy-MM-dd; the voucher shows them as the screens do.
QString fechaVista(const QString& iso)
{
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : iso;
}


// Brings the postings' side to the total the document's own figures give, by putting what each
// posting's rounding took on the largest one (the first of equals): the voucher then balances
// to the centavo.
void cuadrar(QVector<Asiento>& asientos, Dinero Asiento::*lado, Dinero total)
{
    if (asientos.isEmpty())
        return;
    Dinero suma;
    qsizetype mayor = 0;
    for (qsizetype i = 0; i < asientos.size(); ++i) {
        suma += asientos[i].*lado;
        if ((asientos[i].*lado).Abs() > (asientos[mayor].*lado).Abs())
            mayor = i;
    }
    asientos[mayor].*lado += total - suma;
}

// Cash when the kind is exactly "Efectivo", else banks.
Asiento contrapartida(const RegistroCxPg& pago)
{
    const bool efectivo = pago.Especie == QLatin1String("Efectivo");
    return {efectivo ? Caja : Bancos, efectivo ? QStringLiteral("Caja Principal") : QStringLiteral("Bancos"), {}, {}, fechaVista(pago.FechaPago)};
}

void avisar(const QString& texto)
{
    MsgInformacion(texto, ajustes().identidad.NombreEstablecimiento);
}

// A whole number that fits the lookups' 32 bits, from a text that reads as a number.
std::optional<int> numeroDocumento(const QString& texto, bool& esNumero)
{
    esNumero = EsNumerico(texto);
    if (!esNumero)
        return std::nullopt;
    const double v = NumeroDeTexto(texto).value_or(0);
    if (!(std::abs(v) <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return int(Dinero::RedondearCifra(v));
}

} // namespace comprobantes

namespace cp = comprobantes;

QString CuentaPago(const QString& texto, bool compra)
{
    if (Like(texto, QStringLiteral("*Efectivo*")))
        return cp::Caja;
    if (Like(texto, QStringLiteral("*Credito*")) || (compra && Like(texto, QStringLiteral("*Crédito*"))))
        return cp::Proveedores;
    return cp::Bancos;
}

QVector<Asiento> ComprobanteVenta(const RegistroFactura& f)
{
    QVector<Asiento> r;
    const QString fecha = f.FechaFactura;
    const bool conImpuestos = !f.Impuestos.value(0).Impuesto.isEmpty();
    Dinero impuestos, ventas;
    if (conImpuestos)
        for (const RegistroImpuesto& i : f.Impuestos)
            impuestos += i.Valor;
    for (int i = 1; i < f.Lineas.size(); ++i) {
        // A line's tax may be kept to 4 decimals: it is taken to the centavo before it is subtracted.
        r << Asiento{QStringLiteral("414015001"), f.Lineas[i].NombreProducto, {}, f.Lineas[i].Valor - Dinero::AlCentavo(f.Lineas[i].ImpVr), fecha};
        ventas += f.Lineas[i].Valor;
    }
    // The lines less the taxes shown come to the sale's value: what each line's rounding took goes
    // to one line. Without the taxes the lines keep their own figures.
    if (conImpuestos)
        cp::cuadrar(r, &Asiento::credito, ventas - impuestos);
    const Dinero propina = Dinero::AlCentavo(f.Propina);
    if (propina > Dinero())
        r << Asiento{QStringLiteral("237095001"), QStringLiteral("Propina"), {}, propina, fecha};
    if (conImpuestos)
        for (const RegistroImpuesto& i : f.Impuestos)
            r << Asiento{QStringLiteral("240801001"), i.Impuesto, {}, i.Valor, fecha};
    if (!f.Pagos.value(0).Etiqueta.isEmpty())
        for (const RegistroPago& p : f.Pagos)
            r << Asiento{CuentaPago(p.Etiqueta, false), p.Etiqueta, Dinero::AlCentavo(p.Valor), {}, fecha};
    return r;
}

QVector<Asiento> ComprobanteCompra(const RegistroFacturaCompra& f)
{
    // The lookup's date is not shown: the purchase voucher is undated, as the sales one.
    QVector<Asiento> r;
    Dinero bases;
    for (const RegistroComanCyG& l : f.Lineas) {
        r << Asiento{QStringLiteral("140505001"), l.NombreProducto, l.Base, {}, QString()};
        bases += r.back().debito;
    }
    const bool conImpuestos = !f.Impuestos.value(0).Impuesto.isEmpty();
    const bool conPagos = !f.Pagos.value(0).Etiqueta.isEmpty();
    Dinero impuestos, pagado;
    if (conImpuestos)
        for (const RegistroImpuesto& i : f.Impuestos)
            impuestos += i.Valor;
    if (conPagos)
        for (const RegistroPago& p : f.Pagos)
            pagado += Dinero::AlCentavo(p.Valor);
    // The goods cost what was paid less the taxes shown: the payments are the sums of the same
    // lines, so this moves the bases only by what rounding each one took.
    cp::cuadrar(r, &Asiento::debito, conPagos ? pagado - impuestos : bases);
    if (conImpuestos)
        for (const RegistroImpuesto& i : f.Impuestos)
            r << Asiento{QStringLiteral("24080100") + QString::number(i.Cantidad), i.Impuesto, i.Valor, {}, QString()};
    if (conPagos)
        for (const RegistroPago& p : f.Pagos)
            r << Asiento{CuentaPago(p.Etiqueta, true), p.Etiqueta, {}, Dinero::AlCentavo(p.Valor), QString()};
    return r;
}

QVector<Asiento> ComprobanteEgreso(const RegistroCxPg& pago, const QString& proveedor)
{
    const Dinero v = Dinero::AlCentavo(pago.Valor).Abs();
    Asiento caja = cp::contrapartida(pago);
    caja.credito = v;
    return {Asiento{cp::Proveedores, proveedor, v, {}, cp::fechaVista(pago.Fecha)}, caja};
}

QVector<Asiento> ReciboCaja(const RegistroCxPg& pago)
{
    const Dinero v = Dinero::AlCentavo(pago.Valor).Abs();
    Asiento caja = cp::contrapartida(pago);
    caja.debito = v;
    return {Asiento{cp::Proveedores, pago.Nombre, {}, v, cp::fechaVista(pago.Fecha)}, caja};
}

Resultado Buscar(Tipo tipo, const QString& numero, const RegistroTercero& proveedor)
{
    Resultado r;
    bool esNumero = false;
    switch (tipo) {
    case Tipo::FacturaVenta: {
        const auto n = cp::numeroDocumento(numero, esNumero);
        if (!esNumero)
            return r;
        r.nombreArchivo = QStringLiteral("Factura de venta No. ") + numero;
        RegistroFactura f;
        if (n) {
            QString mesa;
            f = Dao_ConGen().getResumenFacturaHistorico(*n, mesa);
        }
        if (f.Lineas.size() < 2) {
            cp::avisar(QStringLiteral("No se encontro la factura"));
            return r;
        }
        r.asientos = ComprobanteVenta(f);
        return r;
    }
    case Tipo::FacturaCompra:
    case Tipo::ComprobanteEgreso: {
        if (proveedor.idTercero == 0) {
            cp::avisar(QStringLiteral("Debe seleccionar un proveedor"));
            return r;
        }
        if (numero.isEmpty()) {
            cp::avisar(QStringLiteral("Debe escribir un numero de factura"));
            return r;
        }
        if (tipo == Tipo::FacturaCompra) {
            r.nombreArchivo = QStringLiteral("Factura de compra No. %1 de %2").arg(numero, proveedor.Nombre);
            const RegistroFacturaCompra f = Dao_ConGen().getDetalleFacturaCompraHistorico(numero, proveedor.idTercero);
            if (!f.Encontrada()) {
                cp::avisar(QStringLiteral("No se encontro la factura"));
                return r;
            }
            r.asientos = ComprobanteCompra(f);
            return r;
        }
        r.nombreArchivo = QStringLiteral("Comprobante de Egreso Factura No. %1 de %2").arg(numero, proveedor.Nombre);
        const RegistroCxPg pago = DAO_CxPg().getPagosProveedor(proveedor.idTercero, numero);
        if (Dinero::AlCentavo(pago.Valor).EsCero()) {
            cp::avisar(QStringLiteral("No se encontro la factura"));
            return r;
        }
        r.asientos = ComprobanteEgreso(pago, proveedor.Nombre);
        return r;
    }
    case Tipo::ReciboCaja:
        break;
    }
    const auto n = cp::numeroDocumento(numero, esNumero);
    if (!esNumero)
        return r;
    r.nombreArchivo = QStringLiteral("Recibo de Caja de Factura No. ") + numero;
    if (!n) {
        cp::avisar(QStringLiteral("No se encontro la factura"));
        return r;
    }
    const RegistroCxPg pago = DAO_CxPg().getPagosCreditoFactura(*n);
    if (Dinero::AlCentavo(pago.Valor).EsCero()) {
        cp::avisar(QStringLiteral("No se encontro el comprobante"));
        return r;
    }
    r.asientos = ReciboCaja(pago);
    return r;
}

QStringList Titulos()
{
    return {QStringLiteral("Codigo"), QStringLiteral("Detalle"), QStringLiteral("Debito"), QStringLiteral("Credito"), QStringLiteral("Fecha")};
}

QVector<int> Anchos()
{
    return {1500, 3000, 1500, 1500, 1500};
}

QStringList Celdas(const Asiento& a)
{
    return {a.codigo, a.detalle, a.debito.Texto(0), a.credito.Texto(0), a.fecha};
}

QString Titulo(Tipo tipo)
{
    switch (tipo) {
    case Tipo::FacturaVenta:
        return QStringLiteral("Facturas de Venta");
    case Tipo::FacturaCompra:
        return QStringLiteral("Facturas de Compra");
    case Tipo::ComprobanteEgreso:
        return QStringLiteral("Comprobande de Egreso");
    case Tipo::ReciboCaja:
        break;
    }
    return QStringLiteral("Recibo de Caja");
}

}
