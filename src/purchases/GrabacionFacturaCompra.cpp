/*
 * Saves a supplier invoice from the grid, offers its receipt and loads a saved one back. Grabar
 * checks the header, each line in use and the typed withholdings before touching the database, and
 * refuses an invoice already paid. Then, inside one transaction, it replaces whatever the number
 * held: the supplier is updated, the old lines and payable are removed, and lines and withholdings
 * are registered together, with a new payable for the total on credit. Every refusal goes through
 * one path that shows the message and returns it in the result.
 */
#include "purchases/GrabacionFacturaCompra.h"
#include "inventory/CruceEntregaProveedor.h"
#include "data/Enlaces.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/clsUsuario.h"

namespace grabacion_factura_compra {

ImpresionReciboCompra& recibo()
{
    // A function-local static, so the printer stored by RegistrarReciboCompra is the one
    // ReciboCompra later calls.
    static ImpresionReciboCompra r;
    return r;
}

// A save that cannot go on: its reason for the person.
struct Rechazo {
    QString mensaje;
};

QString nombreLinea(const LineaFacturaCompra& l)
{
    return QStringLiteral("\"") + l.Nombre.trimmed() + QStringLiteral("\"");
}

// A minus sign as a word processor writes it ("−500") is a minus all the same.
QString conSignoMenos(QString t)
{
    return t.replace(QChar(0x2212), QLatin1Char('-'));
}

// A line's texts together with the numbers Grabar read from them, so the transaction registers
// values already checked instead of parsing again.
struct LineaNumerica {
    LineaFacturaCompra linea;
    double cantidad;
    Dinero base, total;
};

} // namespace grabacion_factura_compra

void RegistrarReciboCompra(ImpresionReciboCompra imprimir)
{
    grabacion_factura_compra::recibo() = std::move(imprimir);
}

void ReciboCompra(const QString& idFactura, int proveedor, bool historico)
{
    // Forwards the invoice, the supplier and the history flag to the printer registered by
    // RegistrarReciboCompra.
    Enlaces::Usar(grabacion_factura_compra::recibo(), "RegistrarReciboCompra")(idFactura, proveedor, historico);
}

ResultadoGrabacionCompra GrabacionFacturaCompra::Grabar(const FacturaCompraGrabar& f)
{
    namespace g = grabacion_factura_compra;
    ResultadoGrabacionCompra r;
    // Every refusal returns through here: the message is shown and also kept in the result, whose
    // Grabada stays false.
    const auto rechazar = [&](const QString& mensaje) {
        r.Mensaje = mensaje;
        MsgInformacion(mensaje);
        return r;
    };
    const QString numero = f.Numero.trimmed();
    if (numero.isEmpty())
        return rechazar(QStringLiteral("Escriba el numero de la factura: la compra no se grabó."));
    if (f.Proveedor.idTercero <= 0)
        return rechazar(QStringLiteral("Elija el proveedor de la factura: la compra no se grabó."));

    // Saving replaces what the number held: an invoice without lines would only erase it.
    const QVector<LineaFacturaCompra> usadas = FacturaCompra::LineasUsadas(f.Lineas);
    if (usadas.isEmpty())
        return rechazar(QStringLiteral("La factura %1 no tiene líneas: agregue lo comprado. La compra no se grabó.").arg(numero));
    QVector<g::LineaNumerica> lineas;
    for (const LineaFacturaCompra& l : usadas) {
        const auto c = NumeroDeTexto(l.Cantidad);
        const auto b = FacturaCompra::MontoLinea(l.Base), t = FacturaCompra::MontoLinea(l.Total);
        // The quantity must be a number above zero, and base and total must read as amounts; a
        // blank or zero quantity refuses the whole save.
        if (!c || !b || !t || *c <= 0)
            return rechazar(QStringLiteral("La línea %1 no tiene una cantidad, una base y un total válidos: la compra no se grabó.")
                                .arg(g::nombreLinea(l)));
        // A discount line (negative base) carries its share of a rate's tax, negative too.
        if (!b->EsNegativo() && *t < *b)
            return rechazar(QStringLiteral("La línea %1 tiene un total (%2) menor que su base (%3): el impuesto no puede ser negativo. "
                                           "La compra no se grabó.")
                                .arg(g::nombreLinea(l), l.Total.trimmed(), l.Base.trimmed()));
        lineas << g::LineaNumerica{l, *c, *b, *t};
    }
    // The withholdings as the totals panel gives them: none under another regime than "Comun".
    const TotalesFacturaCompra totales = FacturaCompra::CalcularTotales(f.Lineas, f.Proveedor, f.ReteFuente, f.ReteIca);
    if (totales.ConRetenciones) {
        // A withholding typed but not taken would raise the payable without a word.
        for (const auto& [caja, texto] : {std::pair{QStringLiteral("Ret. Fuente"), f.ReteFuente}, std::pair{QStringLiteral("Ret. ICA"), f.ReteIca}}) {
            const QString t = texto.trimmed();
            if (t.isEmpty())
                continue;
            // Only a blank box is skipped; any other box must read as an amount or zero once a
            // typographic minus has become "-".
            if (const LecturaNumero l = LeerNumero(g::conSignoMenos(t), ClaseNumero::MontoOCero); !l)
                return rechazar(QStringLiteral("La retención \"%1\" (\"%2\"): %3 La compra no se grabó.").arg(caja, t, l.falta));
        }
    }
    const Dinero ica = totales.ReteIca, fuente = totales.ReteFuente;
    const bool credito = f.Especie == QStringLiteral("Crédito");
    // The supplier's rate picks the account of both withholding lines, the ICA one included.
    const QString cuentaRetencion = FacturaCompra::CuentaRetencion(f.Proveedor.ReteFuentePorcentaje);

    try {
        DAO_CxPg cuentas;
        // Lines and payable of an invoice already paid stay as they are.
        if (cuentas.ExisteFacturaProveedor(numero, f.Proveedor.idTercero))
            return rechazar(QStringLiteral("La factura %1 de %2 ya fue pagada: no se puede modificar.").arg(numero, f.Proveedor.Nombre.trimmed()));
        r.Total = EnTransaccion(*ConnAdmin, [&] {
            RegistroTercero proveedor = f.Proveedor;
            proveedor.proveedor = true;
            DAO_Terceros().ActualizarTercero(proveedor);
            DAO_ComanCyG salidas;
            // Deleting first makes a second save of the same number replace its lines and payable
            // instead of adding to them.
            salidas.EliminarFacturaProveedor(numero, proveedor.idTercero);
            cuentas.EliminarCompra(numero, proveedor.idTercero);
            Dinero total;
            const auto registrar = [&](const QString& codigo, const QString& nombre, Dinero base, Dinero valor, double cantidad,
                                       const QString& impuesto, const QString& medida, const QString& cuenta) {
                const int resultado = salidas.RegistrarCompraGasto(proveedor, codigo.trimmed().isEmpty() ? QStringLiteral("0") : codigo, nombre,
                                                                   base, valor, cantidad, f.Especie, proveedor.Nombre, numero,
                                                                   impuesto.trimmed().isEmpty() ? QStringLiteral("0") : impuesto, medida, cuenta);
                // A blank code or tax is stored as "0"; result 1 is reported as "sin cantidad",
                // any other nonzero result as an invoice already paid.
                if (resultado != 0)
                    throw g::Rechazo{QStringLiteral("La línea \"%1\" fue rechazada (%2): la compra no se grabó.")
                                         .arg(nombre.trimmed(), resultado == 1 ? QStringLiteral("sin cantidad")
                                                                               : QStringLiteral("la factura ya fue pagada"))};
                // The total sums the values as registered, so withholdings, passed with negated
                // values, lower it: lines worth 1,000,000 with 25,000 at source give 975,000.
                total += valor;
            };
            salidas.RegistrarJuntas([&] {
                for (const g::LineaNumerica& l : lineas)
                    registrar(l.linea.Codigo, l.linea.Nombre, l.base, l.total, l.cantidad, l.linea.Impuesto, l.linea.Medida, l.linea.CodigoC);
                // A withholding line carries its amount as base and its negation as value; a zero
                // or negative withholding adds no line.
                if (ica > Dinero())
                    registrar(QStringLiteral("0"), QStringLiteral("Retencion ICA"), ica, -ica, 1, QStringLiteral("0"), QString(), cuentaRetencion);
                if (fuente > Dinero())
                    registrar(QStringLiteral("0"), QStringLiteral("Retencion Fuente"), fuente, -fuente, 1, QStringLiteral("0"), QString(),
                              cuentaRetencion);
            });
            // On credit the payable is the total after withholdings, and a failed registration
            // aborts the whole save.
            if (credito && !cuentas.RegistrarCredito(proveedor.idTercero, UsuarioActual().Nombre(), total, QStringLiteral("Compras y Gastos"),
                                                     QStringLiteral("ND"), numero, 0, QString()))
                throw g::Rechazo{QStringLiteral("La cuenta por pagar de la factura %1 no se registró: la compra no se grabó.").arg(numero)};
            return total;
        });
    } catch (const g::Rechazo& e) {
        return rechazar(e.mensaje);
    } catch (const ErrorBD& e) {
        return rechazar(QStringLiteral("La factura %1 no se grabó: %2").arg(numero, e.Descripcion()));
    }
    r.Grabada = true;
    // Reached only when the transaction returned without an exception.
    CruceEntregaProveedor::AvisarTrasFactura(f.Proveedor.IdDocumento, f.Proveedor.Nombre, numero);
    return r;
}

void GrabacionFacturaCompra::OfrecerRecibo(const FacturaCompraGrabar& f, const ResultadoGrabacionCompra& r)
{
    // No receipt for an invoice not saved, one whose total came to zero, or when purchase
    // notifications are off in the settings; otherwise the person is asked.
    if (!r.Grabada || r.Total.EsCero() || !ajustes().notificaciones.ImprimirNotificacionesCompras)
        return;
    if (MsgPregunta(QStringLiteral("Registro de compra correcto\nDesea imprimir un recibo de compra"), ajustes().identidad.NombreEstablecimiento))
        ReciboCompra(f.Numero.trimmed(), f.Proveedor.idTercero, false);
}

FacturaCompraCargada GrabacionFacturaCompra::Cargar(const QString& numero, int proveedor)
{
    FacturaCompraCargada c;
    // Only the open day's lines are read, so an invoice found only in history comes back with
    // Encontrada false.
    for (const RegistroComanCyG& e : DAO_ComanCyG().getDetalleFacturaCompra(numero, proveedor)) {
        const QString nombre = e.NombreProducto.trimmed();
        if (nombre.isEmpty())
            continue;
        // Any named row, a withholding included, marks the invoice as found; withholding rows fill
        // the two boxes instead of becoming grid lines.
        c.Encontrada = true;
        if (nombre.compare(QLatin1String("RETENCION FUENTE"), Qt::CaseInsensitive) == 0) {
            c.ReteFuente = e.Valor;
            continue;
        }
        if (nombre.compare(QLatin1String("RETENCION ICA"), Qt::CaseInsensitive) == 0) {
            c.ReteIca = e.Valor;
            continue;
        }
        LineaFacturaCompra l;
        l.Nombre = e.NombreProducto;
        l.Medida = e.Medida;
        // Stored numbers become text again, as the grid holds them.
        l.Cantidad = TextoNumero(e.Cantidad);
        l.Impuesto = e.ImpX;
        l.VrImp = e.NombreImpuesto;
        l.Base = TextoNumero(e.Base.Valor());
        l.Total = TextoNumero(e.Valor.Valor());
        l.Tasa = e.Tasa;
        l.VrUnitario = TextoNumero(e.Costo);
        l.Codigo = e.CodigoAB;
        l.CodigoC = e.CodigoC;
        c.Lineas << l;
    }
    return c;
}
