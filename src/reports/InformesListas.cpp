/*
 * Builds receipt-printer lists as DocumentoPos values and sends them through MarcoInforme. Each
 * public bool method checks for a printer, composes its document with the matching Documento
 * method and hands it to Enviar or EnviarA, so a Documento method can also be called alone to get
 * the layout without printing. The debts list reads the payable balances and the price list reads
 * the product catalogue. DocumentoLista lays out a caller's text table in one of four column
 * patterns chosen by Lista. Amount lines use MarcoInforme's right alignment, ending just before
 * column 40.
 */
#include "reports/InformesListas.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "catalogue/DAO_Productos.h"
#include "parties/DAO_CxPg.h"
#include "printing/Impresora.h"
#include "pos_printing/DisenoPos.h"
#include "pos_printing/imprimir.h"
#include "reports/MarcoInforme.h"

#include <QDateTime>
#include <algorithm>

namespace informes_listas {

using namespace MarcoInforme;

// A heading centred in 40 columns, printed as given.
void Centrado(DocumentoPos& d, const QString& texto)
{
    d.FilaCentrada(texto);
}

// A missing cell gives an empty text, since QList::value returns a default value for an index out
// of range, so short rows print blanks instead of failing.
QString Celda(const QStringList& fila, int i)
{
    return fila.value(i);
}

} // namespace informes_listas

DocumentoPos InformesListas::DocumentoListaCxPg()
{
    using namespace informes_listas;
    // No role asked: the debts with third parties of every role.
    Recordset rs = DAO_CxPg().ListaDeudas(false, false, false, false);
    DocumentoPos d;
    DisenoPos::ImprimirEncabezado(d, ContextoImpresion::Actual(), true);
    d.Vacia();
    DisenoPos::ImprimeLineas(d, QStringLiteral("CUENTAS POR PAGAR"), 40, 2, 0);
    d.Vacia();
    Regla(d);
    // The heading VALOR ends just before column 35, as ADerecha places it: 35 minus its 5 letters
    // puts its start at column 30.
    d.Fila({ItemPos{QStringLiteral("PROVEEDOR"), 1}, ADerecha(QStringLiteral("VALOR"), 35)});
    d.Vacia();
    ::Dinero total;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("NOMBRE"));
        // The closing row of the list is its grand total, not a third party.
        if (nombre.startsWith(QLatin1String("TOTAL")) && rs.Texto(QStringLiteral("IDEMPLEADO")) == QLatin1String("0"))
            continue;
        const ::Dinero valor = Importe(rs.Field(QStringLiteral("TOTAL")));
        total += valor;
        // Zero balances add nothing to the total and are left off the page.
        if (valor.EsCero())
            continue;
        // c is where AjustarTexto splits the name for 20 columns: the first part shares the line
        // with its amount, and the rest follows on lines of up to 25 columns.
        const int c = DisenoPos::AjustarTexto(nombre, 20);
        LineaMonto(d, nombre.left(c), Monto(valor));
        if (nombre.size() > c)
            DisenoPos::ImprimeLineas(d, nombre.mid(c), 25, 0, 0);
    }
    d.Vacia();
    LineaMonto(d, QStringLiteral("TOTAL"), Monto(total));
    DisenoPos::InfoPelmar(d);
    return d;
}

bool InformesListas::listaCxPg()
{
    using namespace informes_listas;
    // The printer check comes first, so without a printer the debts are not even read.
    if (!HayImpresora())
        return false;
    return Enviar(DocumentoListaCxPg(), QStringLiteral("CUENTAS POR PAGAR"));
}

DocumentoPos InformesListas::DocumentoListaPrecios()
{
    using namespace informes_listas;
    Recordset rs = DAO_Productos().getDetalleProductosRs();
    DocumentoPos d;
    if (rs.Eof())
        return d;
    DisenoPos::ImprimirEncabezado(d, ContextoImpresion::Actual(), true);
    // The price ends in column 39 by its printed text, as every other amount.
    for (; !rs.Eof(); rs.MoveNext())
        LineaMonto(d, rs.Texto(QStringLiteral("Nombre Producto")), Cifra(Valor(rs.Field(QStringLiteral("Precio")))));
    return d;
}

bool InformesListas::listaPrecios()
{
    using namespace informes_listas;
    if (!HayImpresora())
        return false;
    const DocumentoPos d = DocumentoListaPrecios();
    // An empty catalogue gives an empty document, which is not sent, and the answer is then false.
    return !d.EstaVacio() && Enviar(d, QStringLiteral("LISTA DE PRECIOS"));
}

DocumentoPos InformesListas::DocumentoLista(Lista tipo, const TablaTextos& tabla, const QString& titulo)
{
    using namespace informes_listas;
    DocumentoPos d;
    const QDateTime ahora = ContextoImpresion::Actual(false).ahora;
    const QString hora = ahora.time().toString(QStringLiteral("HH:mm:ss"));
    const QString fecha = ahora.date().toString(QStringLiteral("dd/MM/yyyy"));
    // The three-column layout prints its body at size 8 so that its 57 columns fit; its title
    // block is set at sizes 12 and 10 before that.
    if (tipo == Lista::CantidadNombreValor) {
        d.Tamano(12);
        Regla(d);
        Centrado(d, titulo);
        d.Tamano(10);
        Centrado(d, ajustes().identidad.NombreEstablecimiento);
        d.Fila(QStringLiteral("Hora: ") + hora);
        d.Fila(QStringLiteral("Fecha ") + fecha);
        d.Vacia();
        Regla(d);
        d.Tamano(8);
    } else {
        Centrado(d, ajustes().identidad.NombreEstablecimiento);
        Centrado(d, titulo);
        d.Vacia();
        d.Fila({ItemPos{hora, 1}, ItemPos{QStringLiteral("Fecha ") + fecha, 22}});
        d.Vacia();
    }
    // Row 0 holds the caller's column headings and is not printed; a table of one row or none
    // prints only the title block.
    for (int i = 1; i < tabla.size(); ++i) {
        const QStringList& f = tabla[i];
        // The right column by its whole length, as the caller gave it.
        const auto derecha = [](const QString& t) { return ItemPos{t, std::max(1, int(40 - t.size()))}; };
        // The right column starts at 40 minus its untrimmed length, never below 1: "12" starts at
        // column 38, and a text of 40 or more characters starts at column 1.
        switch (tipo) {
        case Lista::CantidadNombre:
            d.Fila({ItemPos{Celda(f, 0).left(20), 1}, derecha(Celda(f, 1))});
            break;
        case Lista::NombreConcepto:
            d.Fila({ItemPos{Celda(f, 0), 1}, derecha(Celda(f, 1))});
            break;
        case Lista::NombreConceptoCantidad:
            d.Fila({ItemPos{Celda(f, 1) + QLatin1Char(' ') + Celda(f, 0).left(25), 1}, derecha(Celda(f, 2))});
            break;
        case Lista::CantidadNombreValor:
            // The quantity ends before column 4, the name starts at column 5 cut to 40 characters,
            // and the value ends before column 57; the rest of a longer name continues alone on
            // the next row.
            d.Fila({ADerecha(Celda(f, 0), 4), ItemPos{Celda(f, 1).left(40), 5}, ADerecha(Celda(f, 2), 57)});
            if (Celda(f, 1).size() > 40)
                d.Fila(Celda(f, 1).mid(40));
            break;
        }
    }
    if (tipo == Lista::CantidadNombreValor) {
        // Size 10 is restored here so the footer prints at the report size and not at the body's
        // size 8.
        d.Tamano(10);
        DisenoPos::InfoPelmar(d);
    }
    // Five blank rows end every list.
    Vacias(d, 5);
    return d;
}

namespace informes_listas {

// The plain lists print on the first installed printer (the invoice printer when only the PDF
// printer is there).
bool EnviarPrimera(const DocumentoPos& d, const QString& titulo)
{
    if (!HayImpresora())
        return false;
    const QStringList instaladas = Impresoras::Instaladas();
    // HayImpresora has already passed, so when no printer is installed the invoice printer's name
    // is not empty; that name goes to EnviarA as the device.
    return EnviarA(d, titulo, instaladas.isEmpty() ? imprimir::NombreImpresora(QStringLiteral("Factura")) : instaladas.first());
}

} // namespace informes_listas

bool InformesListas::ListaCantidadNombre(const TablaTextos& tabla, const QString& titulo)
{
    using namespace informes_listas;
    return EnviarPrimera(DocumentoLista(Lista::CantidadNombre, tabla, titulo), titulo);
}

bool InformesListas::ListaNombreConcepto(const TablaTextos& tabla, const QString& titulo)
{
    using namespace informes_listas;
    return EnviarPrimera(DocumentoLista(Lista::NombreConcepto, tabla, titulo), titulo);
}

bool InformesListas::ListaNombreConceptoCantidad(const TablaTextos& tabla, const QString& titulo)
{
    using namespace informes_listas;
    return EnviarPrimera(DocumentoLista(Lista::NombreConceptoCantidad, tabla, titulo), titulo);
}

bool InformesListas::ListaCantidadNombreValor(const TablaTextos& tabla, const QString& titulo)
{
    using namespace informes_listas;
    // Unlike the other three lists, this one goes through Enviar, to the printer named by the
    // "Factura" setting.
    return Enviar(DocumentoLista(Lista::CantidadNombreValor, tabla, titulo), titulo);
}
