/*
 * Prints the point-of-sale documents, each opened through Impresoras::Abrir in the fixed-pitch
 * ticket face and closed with EndDoc. Kitchen and deletion tickets are built per route of
 * ImpresorasNegocio into a Ticket, printed once on each real printer of the route, and only then
 * are their lines' print marks cleared. The pre-bill and courtesy voucher read the table's account
 * summary and go to the invoice printer; the voided-line voucher goes to the ticket printer. Every
 * line loop starts at index 1, so a result of one row or fewer prints no line.
 */
#include "printing/pos/imprimir.h"
#include "data/VariablesEntorno.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "orders/EntornoComandas.h"
#include "printing/Impresora.h"
#include "printing/pos/RutasImpresion.h"
#include "data/Utilidades.h"

#include <QDate>
#include <cmath>

namespace {

const QString kFuenteTicket = QStringLiteral("Courier 14 CPI");

// A route printer counts unless it is blank or "Ninguna" in any case after trimming, so " ninguna
// " names no printer.
bool esImpresora(const QString& nombre)
{
    return !nombre.trimmed().isEmpty() && nombre.trimmed().compare(QLatin1String("Ninguna"), Qt::CaseInsensitive) != 0;
}

// Prints the absolute value, without decimals when whole and with two otherwise: -3 gives "3" and
// 2.5 gives "2.50".
QString cantidadTexto(double c)
{
    const double a = std::abs(c);
    return a == std::floor(a) ? QString::number(qlonglong(a)) : QString::number(a, 'f', 2);
}

// The real printers of one route, with the lines and side items its ticket prints.
struct Ticket {
    QStringList impresoras;
    QVector<RegistroComanda> lineas;
    QVector<RegistroComanda> acompanamientos;
};

// A number is shown after the title only when it is positive, so deletion tickets, passed 0, show
// the bare title.
void imprimirTicket(const QString& impresora, const QString& titulo, int numero, const QString& mesa, const QString& mesero,
                    const Ticket& t, const QString& pie)
{
    auto p = Impresoras::Abrir(impresora);
    p->setFontName(kFuenteTicket);
    p->setFontSize(10);
    p->setFontBold(true);
    p->Print(titulo + (numero > 0 ? QStringLiteral(" No ") + QString::number(numero) : QString()));
    p->setFontBold(false);
    p->Print(EtiquetaNombreMesa(mesa).trimmed());
    p->Print(QStringLiteral("Mesero: ") + mesero);
    p->Print(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + EntornoComandas::HoraActual());
    for (int i = 1; i < t.lineas.size(); ++i) {
        const RegistroComanda& l = t.lineas[i];
        p->Print(cantidadTexto(l.Cantidad) + QStringLiteral("  ") + l.NombreProducto);
        if (!l.Detalle.trimmed().isEmpty())
            p->Print(QStringLiteral("   * ") + l.Detalle.trimmed());
    }
    // A side item without a product name is skipped. The part of its detail after the first CRLF
    // goes in parentheses, and this is empty when the detail has no CRLF.
    for (const RegistroComanda& a : t.acompanamientos)
        if (!a.NombreProducto.isEmpty())
            p->Print(cantidadTexto(a.Cantidad) + QStringLiteral("  ") + a.NombreProducto + QStringLiteral(" (") +
                     a.Detalle.section(QStringLiteral("\r\n"), 1).trimmed() + QLatin1Char(')'));
    if (!pie.isEmpty())
        p->Print(pie);
    p->EndDoc();
}

} // namespace

// Only the exact text "Comanda" picks the ticket printer; any other value picks the invoice
// printer. If that name is not installed, the default printer is used, or else the first listed
// printer, which is empty when none is installed.
QString imprimir::NombreImpresora(const QString& valor)
{
    const QStringList lista = Impresoras::Lista();
    const QString nombre = valor == QLatin1String("Comanda") ? ImprimirComandaEn : ImprimirFacturaEn;
    if (lista.contains(nombre))
        return nombre;
    const QString pred = Impresoras::Predeterminada();
    return pred.isEmpty() ? lista.value(0) : pred;
}

void imprimir::ComandaFactura(const QString& mesa, const QString& mesero, int idFactura, bool tableta)
{
    DAO_Comandas comandas;
    DAO_Acompanamientos acompanamientos;
    // Every area's lines are read before anything prints or is cleared.
    QVector<Ticket> tickets;
    for (const RegistroRutaImpresion& ruta : ImpresorasNegocio) {
        Ticket t;
        for (const QString& i : {ruta.Descripcion, ruta.Vr})
            if (esImpresora(i))
                t.impresoras << i;
        t.lineas = comandas.getLineasComandaArea(ruta.Nom, mesa, idFactura, tableta);
        // A route is skipped when it has no real printer or no line past the first, and then its
        // side items are never read.
        if (t.lineas.size() <= 1 || t.impresoras.isEmpty())
            continue;
        t.acompanamientos = acompanamientos.getAcompanamientosComanda(mesa, idFactura, ruta.Nom, false, tableta);
        tickets << t;
    }
    for (const Ticket& t : tickets) {
        // One number per area ticket, taken once, so both of its printers show the same number.
        const int numero = comandas.consecutivo();
        for (const QString& impresora : t.impresoras)
            imprimirTicket(impresora, QStringLiteral("COMANDA"), numero, mesa, mesero, t, {});
        // Marks are cleared only after every printer of the route has printed.
        for (int i = 1; i < t.lineas.size(); ++i)
            comandas.DesmarcarImpresionComanda(t.lineas[i].IdComanda);
    }
}

// Unlike ComandaFactura, each area prints and clears as soon as it is read. The waiter argument is
// ignored: the current user appears as waiter and as responsible.
void imprimir::EliminaComandaFactura(const QString& mesa, const QString&, int idFactura, bool tableta)
{
    DAO_Comandas comandas;
    for (const RegistroRutaImpresion& ruta : ImpresorasNegocio) {
        Ticket t;
        for (const QString& i : {ruta.Descripcion, ruta.Vr})
            if (esImpresora(i))
                t.impresoras << i;
        t.lineas = comandas.getLineasEliminadasArea(ruta.Nom, mesa, idFactura, tableta);
        if (t.lineas.size() <= 1 || t.impresoras.isEmpty())
            continue;
        for (const QString& impresora : t.impresoras)
            imprimirTicket(impresora, QStringLiteral("ANULADO !!!!"), 0, mesa, EntornoComandas::NombreUsuario(), t,
                           QStringLiteral("Responsable: ") + EntornoComandas::NombreUsuario());
        for (int i = 1; i < t.lineas.size(); ++i)
            comandas.DesmarcarImpresionComanda(t.lineas[i].IdComanda);
    }
}

// The unnamed arguments are unused. A courtesy skips MarcarImpresion, and the bill number is
// printed only when positive. The total shown is PorPagar.
void imprimir::PreFactura(const QString& idmesa, double descuento, int, double, bool, const QString&, bool esCortesia, int, int)
{
    DAO_Comandas comandas;
    int numero = 0;
    QString mesa = idmesa;
    const RegistroFactura f = comandas.getResumenFactura(numero, mesa, descuento);
    if (!esCortesia)
        numero = comandas.MarcarImpresion(idmesa);
    auto p = Impresoras::Abrir(NombreImpresora(QStringLiteral("Factura")));
    p->setFontName(kFuenteTicket);
    p->setFontSize(9);
    p->Print(NombreEstablecimiento);
    p->Print(QStringLiteral("CUENTA") + (numero > 0 ? QStringLiteral(" No ") + QString::number(numero) : QString()));
    p->Print(EtiquetaNombreMesa(idmesa).trimmed() + QStringLiteral(" Hora ") + f.HoraUltima);
    for (int i = 1; i < f.Lineas.size(); ++i)
        p->Print(cantidadTexto(f.Lineas[i].Cantidad) + QStringLiteral("  ") + f.Lineas[i].NombreProducto + QStringLiteral("  ") +
                 FormatoMoneda(f.Lineas[i].Valor));
    p->Print(QStringLiteral("TOTAL CUENTA ") + FormatoMoneda(f.PorPagar));
    p->EndDoc();
}

// The summary is asked with no discount. Nothing prints when it has no line past the first. The
// total shown is Subtotal, not PorPagar as on the pre-bill.
void imprimir::ValeCortesia(const QString& mesa, const QString& concepto, int numero)
{
    int factura = 0;
    QString m = mesa;
    const RegistroFactura f = DAO_Comandas().getResumenFactura(factura, m, 0);
    if (f.Lineas.size() <= 1)
        return;
    auto p = Impresoras::Abrir(NombreImpresora(QStringLiteral("Factura")));
    p->setFontName(kFuenteTicket);
    p->setFontSize(9);
    p->Print(concepto);
    p->Print(QStringLiteral("Cortesia Especial No ") + QString::number(numero));
    p->Print(QStringLiteral("Mesa ") + mesa + QStringLiteral(" Hora ") + f.HoraUltima);
    p->Print(QStringLiteral("Fecha ") + f.FechaFactura);
    for (int i = 1; i < f.Lineas.size(); ++i)
        p->Print(cantidadTexto(f.Lineas[i].Cantidad) + QStringLiteral("  ") + f.Lineas[i].NombreProducto + QStringLiteral("  ") +
                 FormatoMoneda(f.Lineas[i].Valor));
    p->Print(QStringLiteral("TOTAL CUENTA ") + FormatoMoneda(f.Subtotal));
    p->Print(QStringLiteral("Cortesia Especial"));
    if (!f.DatosDomicilio.trimmed().isEmpty())
        p->Print(f.DatosDomicilio.trimmed());
    p->Print(QStringLiteral("FIRMA: _____________________________"));
    p->Print(QStringLiteral("C.C.: ______________________________"));
    p->EndDoc();
}

// The time printed is the one passed in, not the clock.
void imprimir::valeAnulacion(double cantidad, const QString& producto, const QString& mesa, const QString& mesero, const QString& hora,
                             const QString& negocio)
{
    auto p = Impresoras::Abrir(NombreImpresora(QStringLiteral("Comanda")));
    p->setFontName(kFuenteTicket);
    p->setFontSize(10);
    p->Print(QStringLiteral("ANULADO !!!!"));
    p->Print(cantidadTexto(cantidad) + QStringLiteral("  ") + producto);
    p->Print(EtiquetaNombreMesa(mesa).trimmed() + QStringLiteral("  ") + hora);
    p->Print(QStringLiteral("Mesero: ") + mesero);
    p->Print(negocio);
    p->EndDoc();
}
