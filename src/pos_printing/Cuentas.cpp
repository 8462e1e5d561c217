/*
 * Lays out each bill of the receipt printer as rows of a DocumentoPos, appended in print order
 * from the DisenoPos blocks: header, title and table, product lines, totals, payments, customer
 * block, resolution, footer and blank feed rows. The cuentas_pos helpers hold the pieces that
 * several bills share. The table text drives most choices: a numeric table above 2000 counts as a
 * delivery, and one between 1000 and 2000 as a counter. ImprimirTotales can store a suggested tip
 * in the record it is given; PreFactura passes the caller's record, while Factura and Recibo pass
 * their own copy.
 */
#include "pos_printing/Cuentas.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <cmath>

namespace cuentas_pos {

using namespace DisenoPos;

// Blank rows that move the paper on after the last printed line; the bills use 7 or 10 of them.
void repetir(DocumentoPos& d, int veces)
{
    for (int i = 0; i < veces; ++i)
        d.Fila(QStringLiteral(" "));
}

QString fechaHora(const QString& fecha, const QString& hora)
{
    // The date goes through Fecha, so an ISO date becomes day/month/year and any other text prints
    // as given; the hour is added only when the HoraFactura setting is on.
    return QStringLiteral("Fecha ") + Fecha(fecha) + (ajustes().facturaDatos.HoraFactura ? QStringLiteral(" Hora ") + hora : QString());
}

// A value of the reservation row as the print statement writes it.
QString valor(const QVariant& v)
{
    // Null or invalid values print as nothing, so an empty reservation column leaves only its
    // caption.
    if (v.isNull() || !v.isValid())
        return QString();
    switch (v.metaType().id()) {
    // Numbers go through Numero, so they carry its leading sign or blank and its trailing blank.
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return Numero(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        // Text and every other type go through Fecha: an ISO date text becomes day/month/year, and
        // any other text prints unchanged.
        return Fecha(v.toString());
    }
}

// The top of both courtesy vouchers: the header, the concept and the invoice header text.
void inicioCortesia(DocumentoPos& d, const QString& titulo, const ContextoImpresion& c)
{
    d.Estilo(kFuenteCuenta, 10);
    ImprimirEncabezado(d, c, false);
    d.Vacia();
    // The concept is centred in 40 columns; when the invoice header is set, it is centred in 35
    // columns below the concept.
    ImprimeLineas(d, titulo, 40, 2, 0);
    if (!ajustes().impresion.EncabezadoFactura.isEmpty()) {
        d.Vacia();
        ImprimeLineas(d, ajustes().impresion.EncabezadoFactura, 35, 2, 0);
    }
    d.Fila(QStringLiteral(" "));
}

// Their end: the form to write the customer in when there is none, the footer and the feed.
void cierreCortesia(DocumentoPos& d, const RegistroFactura& f)
{
    if (f.Cliente.Nombre.isEmpty())
        EspacioCliente(d);
    d.Fila(QStringLiteral(" "));
    d.Fila(Regla());
    InfoPelmar(d);
    repetir(d, 10);
}

// Whether some of the bill was charged to an account ("ventas Credito", "Credito Casa").
bool aCredito(const RegistroFactura& f)
{
    // Zero-value payments are ignored, so a credit method left at 0 does not force the customer's
    // name and document onto the invoice.
    for (const RegistroPago& p : f.Pagos)
        if (!p.Valor.EsCero() && p.Etiqueta.contains(QLatin1String("Credito"), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace cuentas_pos

namespace CuentasPos {

using namespace DisenoPos;

QString NumeroDocumento(qlonglong numero)
{
    // Example: prefix FV and number 15 give FV-15; without a prefix the number goes through
    // Numero, with its leading and trailing blank.
    return ajustes().facturacion.FacturaPrefijo.isEmpty() ? Numero(double(numero)) : ajustes().facturacion.FacturaPrefijo + QLatin1Char('-') + QString::number(numero);
}

int Groupones(const QVector<RegistroComanda>& lineas)
{
    double suma = 0;
    // Counting starts at index 1, as in ImprimirLineasProductos, so the first entry of lineas is
    // never counted.
    for (int i = 1; i < lineas.size(); ++i)
        if (lineas[i].NombreProducto.trimmed().toUpper() == QLatin1String("GROUPON"))
            suma = Dinero::RedondearCifra(suma + std::abs(lineas[i].Cantidad));
    // The sum is held between 0 and 32767 before it is truncated to int.
    return int(std::clamp(suma, 0.0, 32767.0));
}

DocumentoPos PreFactura(RegistroFactura& f, const OpcionesPreFactura& o, const ContextoImpresion& c)
{
    DocumentoPos d;
    d.Estilo(kFuenteCuenta, 10);
    ImprimirEncabezado(d, c, false);
    ImprimeLineas(d, ajustes().impresion.EncabezadoPreFactura, 35, 2, 0);
    // numerica and mesa describe the record's table. argumento is the table the caller passed, and
    // the title and the delivery checks below read it.
    const bool numerica = EsNumero(f.Mesa);
    const double mesa = ValorMesa(f.Mesa);
    const double argumento = ValorMesa(o.idmesa);
    // A numeric caller table counts as a delivery when it is above 2000; otherwise a record table
    // class of 2 decides.
    const bool domicilio = EsNumero(o.idmesa) ? argumento > 2000 : f.ClaseMesa == 2;
    d.Fila((numerica && argumento > 2000 ? ajustes().impresion.NombreFacturaCerrada : ajustes().impresion.NombreFacturaNoCerrada) + QStringLiteral(" No ") + NumeroDocumento(o.numero));
    if (ajustes().facturaDatos.NumeroMesaFactura) {
        // Example: table 2005 prints Domicilio 5 and 1003 prints Mostrador 3. Exactly 1000 or
        // 2000, or any non-numeric table, prints as Mesa with the text as typed.
        if (numerica && mesa > 2000)
            d.Fila(QStringLiteral("Domicilio ") + Numero(mesa - 2000));
        else if (numerica && mesa > 1000 && mesa < 2000)
            d.Fila(QStringLiteral("Mostrador ") + Numero(mesa - 1000));
        else
            d.Fila(QStringLiteral("Mesa ") + f.Mesa);
    }
    d.Fila(QStringLiteral("Fecha ") + ContextoImpresion::FechaTrabajoImpresa() + (ajustes().facturaDatos.HoraFactura ? QStringLiteral(" Hora ") + c.Hora() : QString()));
    if (ajustes().facturaDatos.NombreMeseroFactura)
        d.Fila(ajustes().impresion.TituloVendedor + QStringLiteral("  ") + f.NombreMesero);
    ImprimirLineasProductos(d, f.Lineas);
    // The amounts go through Entero, so a row can come out empty when its amount rounds to zero.
    if (!o.descuento.EsCero()) {
        d.FilaMonto(QStringLiteral("SUB TOTAL"), Entero(f.Subtotal));
        d.FilaMonto(QStringLiteral("Descuento en Ventas"), Entero(-o.descuento));
    }
    // The tip is cleared before ImprimirTotales, so the totals block and TOTAL PAGADO print
    // without it and the caller's record keeps 0 as its suggested tip.
    if (!o.conPropina)
        f.PropinaSugerida = Dinero();
    ImprimirTotales(d, f, o.groupones);
    // The payment rows print only when the caller names a payment method; the tip row also needs
    // conPropina.
    if (!o.medioPago.isEmpty()) {
        if (o.conPropina)
            d.FilaMonto(QStringLiteral("propinas ") + o.medioPago, Moneda(f.PropinaSugerida.Valor()));
        d.FilaMonto(QStringLiteral("ventas ") + o.medioPago, Moneda(f.PorPagar.Valor()));
        d.Vacia();
        d.FilaMonto(QStringLiteral("TOTAL PAGADO"), Moneda((f.PorPagar + (o.conPropina ? f.PropinaSugerida : Dinero())).Valor()));
    }
    if (!f.Cliente.Nombre.isEmpty()) {
        // A customer on a non-numeric table or one below 2000 gets the data lines and a signature.
        // Above 2000 they get the delivery block and its detail, and a table of exactly 2000
        // prints neither.
        if (!numerica || mesa < 2000) {
            RegistroTercero cliente = f.Cliente;
            cliente.empleado = false;   // the pre-bill follows the customer switches
            LineasCliente(d, cliente);
            d.Fila(Regla());
            FirmaCliente(d);
        } else if (mesa > 2000) {
            DatosDomicilio(d, f.Cliente, true);
            d.Fila(QStringLiteral("Detalle: ") + f.DatosDomicilio);
        }
    } else if (ajustes().facturaDatos.ImprimeEspacioClienteCuentaNoCerrada) {
        EspacioCliente(d);
    }
    ImprimirResolucion(d, c);
    // The tip legend needs both tests to pass: the bill is not a delivery by the rule above, and
    // the caller's table is not a number of 2000 or more.
    if (ajustes().facturaDatos.ImprimeLeyendaPropinaCuentaNoCerrada && ajustes().propinas.PropinaActiva && !domicilio && !(EsNumero(o.idmesa) && argumento >= 2000))
        LeyendaPropina(d);
    if (!ajustes().impresion.PiePreFactura.isEmpty()) {
        d.Vacia();
        ImprimeLineas(d, ajustes().impresion.PiePreFactura, 35, 2, 0);
    }
    d.Fila(QStringLiteral(" "));
    // Stay time and head count are left off deliveries, judged by the caller's table.
    if (!EsNumero(o.idmesa) || argumento < 2000) {
        if (ajustes().facturaDatos.PermanenciaFactura)
            d.Fila(QStringLiteral("Permanencia  ") + QString::number(f.MinutosMesa) + QStringLiteral("  Minutos "));
        if (ajustes().facturaDatos.PersonasFactura)
            d.Fila(QStringLiteral("Personas ") + QString::number(f.NumeroPersonas));
    }
    InfoPelmar(d);
    cuentas_pos::repetir(d, 7);
    return d;
}

DocumentoPos Factura(RegistroFactura f, const OpcionesFactura& o, const ContextoImpresion& c)
{
    // f is taken by value, so a suggested tip that ImprimirTotales writes never reaches the
    // caller.
    DocumentoPos d;
    d.Estilo(kFuenteCuenta, 10);
    ImprimirEncabezado(d, c, false);
    if (!o.titulo.isEmpty()) {
        d.Vacia();
        ImprimeLineas(d, o.titulo, 40, 2, 0);
    }
    ImprimeLineas(d, ajustes().impresion.EncabezadoFactura, 35, 2, 0);
    if (!f.TextoCredito.isEmpty()) {
        // The credit text prints upper-cased and centred in 40 columns, followed by a blank row.
        ImprimeLineas(d, f.TextoCredito.toUpper(), 40, 2, 0);
        d.Fila(QStringLiteral(" "));
    }
    d.Fila(ajustes().impresion.NombreFacturaCerrada + QStringLiteral(" No ") + NumeroDocumento(o.numero));
    const bool numerica = EsNumero(f.Mesa);
    // A non-numeric table counts as 0, so it is never taken for a delivery below.
    const double mesa = numerica ? ValorMesa(f.Mesa) : 0;
    // The locator setting wins over every table rule. Below it, example: 2007 prints Domicilio 7.
    // Table 1005 prints Mostrador 5 only when turns are off and table numbers are on; otherwise it
    // prints Turno 4, the table minus 1001.
    if (ajustes().facturaDatos.FacturacionLocalizador)
        d.Fila(QStringLiteral("Localizador ") + f.Mesa);
    else if (!numerica)
        d.Fila(QStringLiteral("Mesa ") + f.Mesa);
    else if (mesa > 2000)
        d.Fila(QStringLiteral("Domicilio ") + Numero(mesa - 2000));
    else if (mesa > 1000 && mesa < 2000)
        d.Fila(!ajustes().facturaDatos.ImprimirTurno && ajustes().facturaDatos.NumeroMesaFactura ? QStringLiteral("Mostrador ") + Numero(mesa - 1000)
                                                   : QStringLiteral("Turno ") + Numero(mesa - 1001));
    else
        d.Fila(QStringLiteral("Mesa ") + f.Mesa);
    d.Fila(cuentas_pos::fechaHora(f.FechaFactura, f.HoraUltima));
    if (ajustes().facturaDatos.NombreMeseroFactura)
        d.Fila(ajustes().facturaDatos.ImprimirTurno ? f.NombreMesero : ajustes().impresion.TituloVendedor + QStringLiteral("  ") + f.NombreMesero);
    ImprimirLineasProductos(d, f.Lineas);
    // Example: subtotal 100,000, line discounts 5,000 and global discount 15,000 print SUB TOTAL
    // 95,000 and a discount of -10,000, the part the lines did not already take. Equal discounts
    // print neither row.
    if (f.DescuentoGlobal != f.DescuentoLineas) {
        d.FilaMonto(QStringLiteral("SUB TOTAL"), Moneda((f.Subtotal - f.DescuentoLineas).Valor()));
        d.FilaMonto(QStringLiteral("Descuento en Ventas "), Moneda((-(f.DescuentoGlobal - f.DescuentoLineas).Abs()).Valor()));
    }
    ImprimirTotales(d, f, Groupones(f.Lineas));
    const bool domicilio = mesa > 2000;
    for (const RegistroPago& p : f.Pagos)
        LineaPago(d, p, domicilio);
    // Paid amount plus tip, printed only when something was paid.
    if (!f.Pagado.EsCero()) {
        d.Vacia();
        d.FilaMonto(QStringLiteral("TOTAL PAGADO"), Moneda((f.Propina + f.Pagado).Valor()));
    }
    if (f.EfectivoRecibido > Dinero()) {
        d.Fila(Regla());
        d.FilaMonto(QStringLiteral("Efectivo Recibido"), Moneda(f.EfectivoRecibido.Valor()));
        d.FilaMonto(QStringLiteral("Cambio Entregado"), Moneda(f.Cambio.Valor()));
    }
    // The customer block needs a stored third party (id above 0); a sale on credit forces its name
    // and document rows.
    if (f.Cliente.idTercero > 0) {
        d.Fila(Regla());
        if (!domicilio) {
            LineasCliente(d, f.Cliente, cuentas_pos::aCredito(f));
            FirmaCliente(d);
        } else {
            DatosDomicilio(d, f.Cliente, true);
        }
    }
    if (f.Cliente.Nombre.isEmpty() && ajustes().facturaDatos.ImprimeEspacioClienteCuenta)
        EspacioCliente(d);
    ImprimirResolucion(d, c);
    // Uses the table's class rule rather than the above-2000 test, so any table of class 2 skips
    // the legend.
    if (ajustes().facturaDatos.ImprimeLeyendaPropinaCuenta && ajustes().propinas.PropinaActiva && ClaseMesa(f.Mesa) != 2)
        LeyendaPropina(d);
    if (!ajustes().impresion.PieFactura.trimmed().isEmpty()) {
        d.Vacia();
        ImprimeLineas(d, ajustes().impresion.PieFactura, 35, 2, 0);
    }
    if (!o.observaciones.isEmpty()) {
        d.Vacia();
        ImprimeLineas(d, o.observaciones, 35, 2, 0);
    }
    d.Fila(QStringLiteral(" "));
    if (ajustes().facturaDatos.PermanenciaFactura)
        d.Fila(QStringLiteral("Permanencia  ") + QString::number(f.MinutosMesa) + QStringLiteral("  Minutos "));
    if (ajustes().facturaDatos.PersonasFactura)
        d.Fila(QStringLiteral("Personas ") + QString::number(f.NumeroPersonas));
    // The record's payment deadline wins over the one the caller passes.
    if (!f.FechaLimitePago.isEmpty() || !o.fechaPago.isEmpty())
        d.Fila(QStringLiteral("Fecha para pago ") + Fecha(!f.FechaLimitePago.isEmpty() ? f.FechaLimitePago : o.fechaPago));
    d.Fila(Regla());
    InfoPelmar(d);
    cuentas_pos::repetir(d, 10);
    return d;
}

DocumentoPos Recibo(RegistroFactura f, int idFactura, const QString& mesa, const QString& titulo, const ContextoImpresion& c)
{
    DocumentoPos d;
    d.Estilo(kFuenteCuenta, 10);
    // Unlike the other bills, the header here carries the working date and the clock hour.
    ImprimirEncabezado(d, c, true);
    if (!titulo.isEmpty()) {
        d.Vacia();
        ImprimeLineas(d, titulo, 40, 2, 0);
    }
    d.Fila(QStringLiteral(" "));
    ImprimeLineas(d, QStringLiteral("RECIBO DE PAGO"), 35, 2, 0);
    d.Fila(QStringLiteral(" "));
    d.Fila(QStringLiteral("Cancelacion factura No") + NumeroDocumento(idFactura));
    d.Fila(QStringLiteral("Fecha ") + Fecha(f.FechaFactura));
    d.Fila(QStringLiteral(" "));
    ImprimirTotales(d, f, 0);
    // Payment labels follow the caller's mesa argument, while the customer block below follows the
    // record's table; a non-numeric record table reads as 0 and prints the customer lines.
    const bool domicilio = EsNumero(mesa) && ValorMesa(mesa) > 2000;
    for (const RegistroPago& p : f.Pagos)
        LineaPago(d, p, domicilio);
    if (f.EfectivoRecibido > Dinero()) {
        d.Fila(QStringLiteral(" "));
        d.FilaMonto(QStringLiteral("Efectivo Recibido"), Moneda(f.EfectivoRecibido.Valor()));
        d.FilaMonto(QStringLiteral("Cambio Entregado"), Moneda(f.Cambio.Valor()));
    }
    if (f.Cliente.idTercero > 0) {
        d.Fila(Regla());
        if (ValorMesa(f.Mesa) <= 2000)
            LineasCliente(d, f.Cliente);
        else
            DatosDomicilio(d, f.Cliente, false);
    }
    if (!ajustes().impresion.PieFactura.isEmpty()) {
        d.Vacia();
        ImprimeLineas(d, ajustes().impresion.PieFactura, 35, 2, 0);
    }
    d.Fila(QStringLiteral(" "));
    InfoPelmar(d);
    cuentas_pos::repetir(d, 10);
    return d;
}

DocumentoPos ReciboVentaCredito(const RegistroFactura& f, const QString& idFactura, const QString& fecha, const ContextoImpresion& c)
{
    DocumentoPos d;
    d.Estilo(kFuenteCuenta, 10);
    ImprimirEncabezado(d, c, true);
    d.Vacia();
    ImprimeLineas(d, QStringLiteral("CANCELACION DE CUENTA"), 40, 2, 0);
    d.Vacia();
    d.Fila(Regla());
    d.Fila(QStringLiteral("FACTURA No. ") + idFactura);
    d.Fila(QStringLiteral("FECHA FACTURA ") + fecha);
    d.Fila(QStringLiteral("Valor: ") + FormatoDecimales(f.PorPagar.Valor(), 0));
    d.Fila(QStringLiteral("A NOMBRE DE:"));
    ImprimeLineas(d, f.Cliente.Nombre, 40, 0, 0);
    d.Fila(Regla());
    // Three blank rows leave room to sign above the 35-character line.
    for (int i = 0; i < 3; ++i)
        d.Vacia();
    d.Fila(QString(35, u'_'));
    d.Fila(QStringLiteral("CC:"));
    d.Fila(Regla());
    d.Fila(QStringLiteral("RESPONSABLE:"));
    d.Fila(c.usuario.toUpper());
    d.Vacia();
    InfoPelmar(d);
    return d;
}

DocumentoPos ValeCortesia(const RegistroFactura& f, const QString& titulo, int numero, const ContextoImpresion& c)
{
    DocumentoPos d;
    cuentas_pos::inicioCortesia(d, titulo, c);
    // A number of 0 or below leaves the title without a number.
    d.Fila(QStringLiteral("Cortesia Especial No ") + (numero > 0 ? QString::number(numero) : QString()));
    d.Fila(QStringLiteral("Mesa ") + f.Mesa);
    d.Fila(cuentas_pos::fechaHora(f.FechaFactura, f.HoraUltima));
    ImprimirLineasProductos(d, f.Lineas);
    // A named customer sees the total to pay; otherwise a centred Cortesia Especial line stands in
    // its place.
    if (!f.Cliente.Nombre.isEmpty())
        d.FilaMonto(QStringLiteral("TOTAL CUENTA"), Moneda(f.PorPagar.Valor()));
    else
        ImprimeLineas(d, QStringLiteral("Cortesia Especial"), 40, 2, 0);
    if (f.Cliente.idTercero > 0) {
        d.Fila(Regla());
        if (ValorMesa(f.Mesa) <= 2000) {
            LineasCliente(d, f.Cliente);
            FirmaCliente(d);
        } else {
            DatosDomicilio(d, f.Cliente, true);
        }
    }
    cuentas_pos::cierreCortesia(d, f);
    return d;
}

DocumentoPos CuentaCortesia(const RegistroFactura& f, int id, const QString& fecha, const QString& hora, const ContextoImpresion& c)
{
    DocumentoPos d;
    cuentas_pos::inicioCortesia(d, f.TextoCredito, c);
    // The invoice number prints only when the record's own id matches the one asked for.
    if (f.IdFactura == id)
        d.Fila(QStringLiteral("Cortesia de Factura No ") + Numero(id));
    d.Fila(QStringLiteral("Mesa ") + f.Mesa);
    d.Fila(cuentas_pos::fechaHora(fecha, hora));
    d.Fila(QStringLiteral(" "));
    d.Fila(QStringLiteral("Cajero: ") + f.NombreMesero);
    ImprimirLineasProductos(d, f.Lineas);
    // This total is the subtotal, not PorPagar.
    d.FilaMonto(QStringLiteral("TOTAL CUENTA"), Moneda(f.Subtotal.Valor()));
    if (f.Cliente.idTercero > 0) {
        LineasCliente(d, f.Cliente);
        FirmaCliente(d);
    }
    cuentas_pos::cierreCortesia(d, f);
    return d;
}

DocumentoPos Reserva(const DatosReserva& r, const ContextoImpresion& c)
{
    const QString puntos(57, u'.');
    DocumentoPos d;
    // The title prints at size 18 in the ticket font, the body at 14, and the deposit at 17.
    d.Estilo(kFuenteTicket, 18);
    d.Fila(QStringLiteral("Reserva Dia ") + cuentas_pos::valor(r.fechaReserva));
    d.Tamano(14);
    d.Fila(QString(26, u'='));
    d.Fila(QStringLiteral("Cliente: "));
    d.Fila(QStringLiteral("   ") + cuentas_pos::valor(r.nombre).toUpper());
    d.Fila(QStringLiteral("Telefono: "));
    d.Fila(QStringLiteral("   ") + cuentas_pos::valor(r.telefono));
    d.Fila(puntos);
    d.Fila(QStringLiteral("Hora: ") + cuentas_pos::valor(r.hora));
    d.Fila(QStringLiteral("Mesa: ") + cuentas_pos::valor(r.mesa));
    if (!cuentas_pos::valor(r.detalles).isEmpty())
        d.Fila(cuentas_pos::valor(r.detalles));
    d.Fila(puntos);
    // The deposit block, with its amount and payment kind, prints only for a positive deposit.
    const Dinero abono = Dinero::DeCampo(r.abono);
    if (abono > Dinero()) {
        d.Tamano(17);
        d.Fila(QStringLiteral("Abono: ") + abono.TextoSimbolo());
        d.Fila(cuentas_pos::valor(r.especie));
        d.Tamano(14);
        d.Fila(puntos);
    }
    d.Fila(QStringLiteral("Responsable: "));
    d.Fila(c.usuario);
    d.Fila(QStringLiteral("Registro Realizado el: ") + cuentas_pos::valor(r.fecha));
    d.Fila(QString(27, u'='));
    return d;
}

} // namespace CuentasPos
