/*
 * Builds and prints the purchase receipt of a registered supplier invoice. Documento reads the
 * invoice lines and the supplier, lays out each product with its quantity and line value, then
 * prints the total, the invoice number and the supplier data. Imprimir sends the result to the
 * invoice printer.
 */
#include "reports/ReciboCompra.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_Terceros.h"
#include "pos_printing/DisenoPos.h"
#include "reports/MarcoInforme.h"
#include "purchases/DAO_ComanCyG.h"

DocumentoPos ReciboCompra::Documento(const QString& idFactura, int idTercero)
{
    using namespace MarcoInforme;
    Recordset rs = DAO_ComanCyG().ConsultarFacturaRegistradaRs(idFactura, idTercero);
    DocumentoPos d;
    // An invoice with no lines gives an empty document, and Imprimir then answers false.
    if (rs.Eof())
        return d;
    const RegistroTercero proveedor = DAO_Terceros().CargarTercero(idTercero);
    DisenoPos::ImprimirEncabezado(d, ContextoImpresion::Actual(), true);
    d.Vacia();
    DisenoPos::ImprimeLineas(d, QStringLiteral("RECIBO DE COMPRA"), 40, 2, 0);
    // The "Especie" field of the first line, upper-cased, prints as a second title line.
    DisenoPos::ImprimeLineas(d, rs.Texto(QStringLiteral("Especie")).toUpper(), 40, 2, 0);
    d.Vacia();
    d.Fila(QStringLiteral("Fecha ") + FechaTrabajoTexto());
    Regla(d);
    d.Fila({ItemPos{QStringLiteral("PRODUCTO"), 1}, ItemPos{QStringLiteral("CANT"), 25}, ItemPos{QStringLiteral("VALOR"), 35}});
    ::Dinero total;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = rs.Texto(QStringLiteral("CODIGOAB")).trimmed();
        // A code is printed above the product only when it is not empty and not "0".
        if (!codigo.isEmpty() && codigo != QLatin1String("0"))
            d.Fila(codigo);
        const QString nombre = rs.Texto(QStringLiteral("NOMBREPRODUCTO"));
        // The line value is read by position, from the seventh column of the record.
        const ::Dinero linea = Importe(rs.Field(6));
        const QString cantidad = FormatoDecimales(Valor(rs.Field(QStringLiteral("CANTIDADREGISTRO"))), 0);
        const QString valor = linea.Texto(0);
        // A name of more than 18 characters prints its first 18 alone; the rest shares the next
        // row with the quantity at column 23 and the value ending at column 39.
        if (nombre.size() > 18)
            d.Fila(nombre.left(18));
        d.Fila({ItemPos{nombre.size() > 18 ? nombre.mid(18) : nombre, 1}, ItemPos{cantidad, 23}, ADerecha(valor, 40)});
        total += linea;
    }
    Regla(d);
    LineaMonto(d, QStringLiteral("Total Compra "), total.Texto(0));
    Regla(d);
    d.Fila(QStringLiteral("Fact No ") + idFactura);
    d.Fila(QStringLiteral("Cliente: ") + proveedor.Nombre);
    d.Fila(QStringLiteral("CC/NIT:") + proveedor.IdDocumento);
    DisenoPos::InfoPelmar(d);
    return d;
}

bool ReciboCompra::Imprimir(const QString& idFactura, int idTercero, bool historica)
{
    // historica answers false before anything is read.
    if (historica || !MarcoInforme::HayImpresora())
        return false;
    const DocumentoPos d = Documento(idFactura, idTercero);
    return !d.EstaVacio() && MarcoInforme::Enviar(d, QStringLiteral("RECIBO DE COMPRA"));
}
