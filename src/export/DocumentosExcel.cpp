/*
 * Lays out printable sheets for stock remittances, sales invoices and purchase invoices as
 * HojaExcel grids, and saves one sheet as a workbook in the documents folder. The documentos_excel
 * helpers write a cell's value and then merge a FormatoCelda into that cell's format, so later
 * calls add to what earlier calls set. Each builder sets up the page, writes the issuer header and
 * the party block, then writes one row per line starting below the column titles. After the lines
 * come the amount rows and a closing block counted from the total row. NombreArchivoDocumento
 * cleans a name, and GuardarDocumento then keeps the file inside the folder.
 */
#include "export/DocumentosExcel.h"
#include "data/FormatoValor.h"
#include "data/Runtime.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

// The money format used by every amount cell; cantidadComoTexto also sets it on its quantity
// cells.
const QString FormatoMontoDocumento = QStringLiteral("_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)");

namespace documentos_excel {

const QString Firma = QStringLiteral("____________________________________");
constexpr double AltoFilaPie = 12.5;

// The documents folder set by setCarpetaDocumentos; when it is empty, CarpetaDocumentos falls back
// to the application data location.
QString& carpeta()
{
    static QString c;
    return c;
}

// Only the parts passed in are set; every other part of the format stays unset.
FormatoCelda formato(std::optional<AlineacionH> h = std::nullopt, std::optional<double> tamano = std::nullopt,
                     std::optional<bool> negrita = std::nullopt)
{
    FormatoCelda f;
    f.horizontal = h;
    f.tamano = tamano;
    f.negrita = negrita;
    return f;
}

void texto(HojaExcel& h, int fila, int col, const QString& t, const FormatoCelda& f = {})
{
    h.setTexto(fila, col, t);
    h.Formato(fila, col).Combinar(f);
}

// Money goes in as a number the sheet can add up; bold is set only when asked for, and otherwise
// stays unset.
void monto(HojaExcel& h, int fila, int col, double v, AlineacionH al, bool negrita = false)
{
    h.setNumero(fila, col, v);
    FormatoCelda f = formato(al);
    f.formatoNumero = FormatoMontoDocumento;
    if (negrita)
        f.negrita = true;
    h.Formato(fila, col).Combinar(f);
}

// Quantities as the fixed Spanish (Colombia) number text: "3,00", "1.250,50".
QString cantidadTexto(double v)
{
    // The sign is dropped, so a returned quantity of -3 prints as "3,00".
    return FormatoValor(std::abs(v), QStringLiteral("Standard"));
}

// Margins, the page number on the right of the header, portrait on letter paper.
void pagina(HojaExcel& h)
{
    h.pagina.encabezadoDer = QStringLiteral("Pagina &P/&N");
    h.pagina.margenes = HojaExcel::Pagina::Margenes{};
    h.pagina.vertical = true;
    h.pagina.papel = 1;
    h.pagina.zoom = 100;
}

// Sets up the page, puts the logo at the top-left cell when a path is given, and gives the whole
// sheet size 9 centred vertically.
void hojaBase(HojaExcel& h, const QString& logo)
{
    pagina(h);
    if (!logo.isEmpty())
        h.InsertarImagen(1, 1, logo, 100, 50);
    FormatoCelda f;
    f.tamano = 9;
    f.vertical = AlineacionV::Centro;
    h.setFormatoHoja(f);
}

void anchos(HojaExcel& h, double anchoB)
{
    // Column A is 8 wide, B as given (30 on invoices, 35 on the remittance), and C to F are 10
    // each.
    h.setAnchoColumna(1, 8);
    h.setAnchoColumna(2, anchoB);
    for (int c = 3; c <= 6; ++c)
        h.setAnchoColumna(c, 10);
}

// B2 to B5, each merged over B:D; F2 to F4 on the right.
void encabezado(HojaExcel& h, const EmisorDocumento& e, const QDate& fecha, const QString& titulo, const QString& numero)
{
    FormatoCelda centrado = formato(AlineacionH::Centro, 8);
    // Header text is not wrapped.
    centrado.ajustarTexto = false;
    const QString lineas[] = {e.nombre, QStringLiteral("NIT: ") + e.nit, e.direccion,
                              QStringLiteral("Telefono: ") + e.telefono1 + QStringLiteral(" - ") + e.telefono2};
    // Rows 2 to 5 are each merged across B:D before writing, so the text is centred over the three
    // columns.
    for (int i = 0; i < 4; ++i) {
        h.Combinar(2 + i, 2, 2 + i, 4);
        texto(h, 2 + i, 2, lineas[i].toUpper(), centrado);
    }
    // An invalid date leaves "FECHA: " with nothing after it.
    const QString dia = fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    texto(h, 2, 6, (QStringLiteral("Fecha: ") + dia).toUpper(), formato(AlineacionH::Derecha, 8));
    texto(h, 3, 6, titulo.toUpper(), formato(AlineacionH::Derecha, 8));
    texto(h, 4, 6, numero.toUpper(), formato(AlineacionH::Derecha, 10, true));
}

// Rows 7 and 8; the row of the column titles that follows.
// The party's internal number shows on a customer's document only: on a supplier's it would
// read as a customer number of ours.
int bloqueTercero(HojaExcel& h, const TerceroDocumento& t, const QString& nombre, bool conNumero = true)
{
    // With no party name, nothing is written and the column titles go on row 7.
    if (t.nombre.isEmpty())
        return 7;
    texto(h, 7, 1, nombre.toUpper());
    texto(h, 7, 5, (QStringLiteral("Nit/Cedula: ") + t.documento).toUpper());
    texto(h, 8, 1, (QStringLiteral("Dirección: ") + t.direccion).toUpper());
    if (conNumero)
        texto(h, 8, 3, (QStringLiteral("Cliente: ") + QString::number(t.id)).toUpper());
    texto(h, 8, 5, (QStringLiteral("Telefono: ") + t.telefono).toUpper());
    // Row 9 stays empty between the party block and the titles.
    return 10;
}

// The column titles of an invoice: Calibri bold, a continuous edge above and below A to F.
void filaTitulos(HojaExcel& h, int fila, const QStringList& titulos, bool cursiva, Borde borde, int hastaCol)
{
    for (int c = 1; c <= hastaCol; ++c) {
        FormatoCelda f;
        f.fuente = QStringLiteral("Calibri");
        f.negrita = true;
        f.cursiva = cursiva;
        f.bordeInferior = borde;
        f.bordeSuperior = borde;
        // The first column is left-aligned, the last (hastaCol) right-aligned and the rest
        // centred; a title missing from the list writes an empty cell.
        f.horizontal = c == 1 ? AlineacionH::Izquierda : c == hastaCol ? AlineacionH::Derecha : AlineacionH::Centro;
        texto(h, fila, c, titulos.value(c - 1), f);
    }
    // Marks rows 1 to the title row as the page's title rows.
    h.pagina.filaTituloDesde = 1;
    h.pagina.filaTituloHasta = fila;
}

void bordeSuperior(HojaExcel& h, int fila)
{
    FormatoCelda f;
    f.bordeSuperior = Borde::Continuo;
    h.FormatoRango(fila, 1, fila, 6, f);
}

// E and F of a row below the lines, 12.5 points high.
void filaMonto(HojaExcel& h, int fila, const QString& rotulo, Dinero valor, bool negrita = false)
{
    FormatoCelda f = formato(AlineacionH::Derecha);
    if (negrita)
        f.negrita = true;
    // The label goes in E and the value in F; both are bold on the total row.
    texto(h, fila, 5, rotulo, f);
    monto(h, fila, 6, valor.Valor(), AlineacionH::Derecha, negrita);
    h.setAltoFila(fila, AltoFilaPie);
}

// The signature block and the closing text, counted from the total row.
void cierre(HojaExcel& h, int total, const QString& textoFinal, bool combinar)
{
    // Rows total+1 to total+11 all get the footer height. With the total on row 20, the signature
    // lines go on 23, their labels on 24, and the closing text starts on 26.
    for (int f = total + 1; f <= total + 11; ++f)
        h.setAltoFila(f, AltoFilaPie);
    texto(h, total + 3, 1, Firma);
    texto(h, total + 3, 4, Firma);
    texto(h, total + 4, 1, QStringLiteral("FIRMA Y SELLO DEL EMISOR"));
    texto(h, total + 4, 4, QStringLiteral("ACEPTADA POR"));
    const int n = total + 6;
    // With combinar, the text fills A:F over five rows (26 to 30 in that example), wrapped and
    // left-aligned; otherwise it sits in A alone.
    if (combinar) {
        FormatoCelda f = formato(AlineacionH::Izquierda);
        f.ajustarTexto = true;
        h.FormatoRango(n, 1, n + 4, 6, f);
        h.Combinar(n, 1, n + 4, 6);
    }
    texto(h, n, 1, textoFinal, formato(std::nullopt, 7));
}

void lineaTexto(HojaExcel& h, int fila, int col, const QString& t, AlineacionH al)
{
    texto(h, fila, col, t, formato(al));
}

void celdaNombre(HojaExcel& h, int fila, const QString& nombre, bool ajustar)
{
    FormatoCelda f = formato(AlineacionH::Izquierda);
    f.vertical = AlineacionV::Centro;
    f.ajustarTexto = ajustar;
    texto(h, fila, 2, nombre, f);
}

// Value per unit, left empty when there is no quantity to divide by.
void unitario(HojaExcel& h, int fila, int col, double valor, double cantidad)
{
    // A zero quantity gets only the alignment and no value, so there is no division. Otherwise,
    // -300 over 3 gives 100, since the sign is dropped.
    if (cantidad == 0) {
        h.Formato(fila, col).Combinar(formato(AlineacionH::Centro));
        return;
    }
    monto(h, fila, col, std::abs(valor / cantidad), AlineacionH::Centro);
}

// A quantity the sheet can add up: a number, shown with its two decimals.
void cantidadNumero(HojaExcel& h, int fila, int col, double cantidad)
{
    // The sign is dropped here too; this cell holds a number, unlike the text written by
    // cantidadComoTexto.
    h.setNumero(fila, col, std::abs(cantidad));
    FormatoCelda f = formato(AlineacionH::Centro);
    f.formatoNumero = QStringLiteral("#,##0.00");
    h.Formato(fila, col).Combinar(f);
}

void cantidadComoTexto(HojaExcel& h, int fila, int col, double cantidad)
{
    // The quantity goes in as text ("1.250,50"), so the sheet cannot add it up.
    texto(h, fila, col, cantidadTexto(cantidad), formato(AlineacionH::Centro));
    h.Formato(fila, col).formatoNumero = FormatoMontoDocumento;
}

bool esRetencion(const QString& nombre, const char* cual)
{
    // Compared in upper case, so "Retencion Fuente" matches; accented letters must still match
    // exactly.
    return nombre.toUpper() == QLatin1String(cual);
}

} // namespace documentos_excel

namespace dx = documentos_excel;

EmisorDocumento EmisorEstablecimiento()
{
    // Read from the settings on every call, so a change of identity shows on the next document.
    return {ajustes().identidad.NombreEstablecimiento, ajustes().identidad.NumeroIdentificacionEstablecimiento, ajustes().identidad.DireccionEstablecimiento, ajustes().identidad.TelefonoEstablecimiento1,
            ajustes().identidad.TelefonoEstablecimiento2};
}

QString LogoDocumentos()
{
    return RutaAplicacion() + QStringLiteral("/imagenes/ico.png");
}

bool EsFacturaCompra(const QString& regimenEmisor)
{
    // Case-insensitive: "Comun" and "COMUN" both count as a purchase invoice; any other regime
    // gives the remittance layout.
    return regimenEmisor.toUpper() == QLatin1String("COMUN");
}

HojaExcel HojaRemisionInsumos(const DocumentoRemision& d)
{
    HojaExcel h;
    dx::pagina(h);
    // This sheet has no logo; only the font size is set for the whole sheet.
    h.setTamanoFuente(9);
    dx::texto(h, 1, 2, d.esRecibo ? QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS") : QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS"),
              dx::formato(AlineacionH::Centro, 14, true));
    const EmisorDocumento& e = d.emisor;
    dx::texto(h, 3, 1, e.nombre.toUpper());
    dx::texto(h, 4, 1, (QStringLiteral("NIT: ") + e.nit).toUpper());
    dx::texto(h, 5, 1, e.direccion.toUpper());
    dx::texto(h, 6, 1, (QStringLiteral("Telefono: ") + e.telefono1).toUpper());
    dx::texto(h, 3, 3, (QStringLiteral("Fecha: ") + d.fecha).toUpper());
    dx::texto(h, 4, 3, (QStringLiteral("Remision #: ") + d.numero).toUpper());
    // The receipt number shows only on a receipt.
    if (d.esRecibo)
        dx::texto(h, 5, 3, (QStringLiteral("Recibo De Mercancia #: ") + d.numeroRecibo).toUpper());

    int titulo = 8;
    const TerceroDocumento& t = d.tercero;
    // A party id of 0 means no party block, and the titles stay on row 8.
    if (t.id != 0) {
        switch (t.sucursal) {
        case TerceroDocumento::Sucursal::Hallada:
            dx::texto(h, 8, 1, (t.nombre + QStringLiteral(" - ") + t.nombreSucursal).toUpper());
            dx::texto(h, 8, 3, (QStringLiteral("Nit/Cedula: ") + t.documento).toUpper());
            dx::texto(h, 9, 1, (QStringLiteral("Dirección: ") + t.direccionSucursal).toUpper());
            dx::texto(h, 9, 3, (QStringLiteral("Telefono: ") + t.telefonoSucursal).toUpper());
            titulo = 11;
            break;
        // When a branch was looked for but not found, no party lines are written and the titles go
        // on row 10.
        case TerceroDocumento::Sucursal::NoHallada:
            titulo = 10;
            break;
        case TerceroDocumento::Sucursal::Ninguna:
            dx::texto(h, 8, 1, t.nombre.toUpper());
            dx::texto(h, 8, 3, (QStringLiteral("Nit/Cedula: ") + t.documento).toUpper());
            dx::texto(h, 9, 1, (QStringLiteral("Dirección: ") + t.direccion).toUpper());
            dx::texto(h, 9, 3, (QStringLiteral("Cliente: ") + QString::number(t.id)).toUpper());
            dx::texto(h, 10, 3, (QStringLiteral("Telefono: ") + t.telefono).toUpper());
            titulo = 12;
            break;
        }
    }

    dx::filaTitulos(h, titulo,
                    {QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"), QStringLiteral("CANTIDAD"), QStringLiteral("UNIDAD"),
                     QStringLiteral("STANDAR")},
                    true, Borde::Doble, 5);
    // Column 4 (UNIDAD) is right-aligned to match its values, instead of centred.
    h.Formato(titulo, 4).horizontal = AlineacionH::Derecha;
    dx::anchos(h, 35);

    int fila = titulo + 1;
    for (const LineaRemision& l : d.lineas) {
        // A code that reads as a number is stored as a number; any other code is stored as text.
        if (const auto codigo = NumeroDeTexto(l.codigo))
            h.setNumero(fila, 1, *codigo);
        else
            h.setTexto(fila, 1, l.codigo);
        h.Formato(fila, 1).horizontal = AlineacionH::Izquierda;
        dx::celdaNombre(h, fila, l.nombre, true);
        dx::lineaTexto(h, fila, 3, dx::cantidadTexto(l.cantidad), AlineacionH::Centro);
        dx::lineaTexto(h, fila, 4, l.unidad, AlineacionH::Derecha);
        // A numeric standard is multiplied by the quantity: standard "2" with quantity 3 writes 6.
        // Any other text is copied as it is.
        if (const auto n = NumeroDeTexto(l.standar))
            h.setNumero(fila, 5, *n * l.cantidad);
        else
            h.setTexto(fila, 5, l.standar);
        ++fila;
    }
    // fila is now the row after the last line: its bottom edge is doubled, and the signatures go
    // five rows lower.
    FormatoCelda doble;
    doble.bordeInferior = Borde::Doble;
    h.FormatoRango(fila, 1, fila, 5, doble);
    dx::texto(h, fila + 5, 1, dx::Firma);
    dx::texto(h, fila + 5, 3, dx::Firma);
    dx::texto(h, fila + 6, 1, QStringLiteral("FIRMA Y SELLO ALMACEN"));
    dx::texto(h, fila + 6, 3, QStringLiteral("ACEPTADA POR"));
    return h;
}

HojaExcel HojaFacturaVenta(const DocumentoFacturaVenta& d)
{
    HojaExcel h;
    dx::hojaBase(h, d.logo);
    // A reversed invoice says so in B1:D1, above the issuer block.
    if (d.reversada) {
        FormatoCelda f = dx::formato(AlineacionH::Centro, 8, true);
        f.ajustarTexto = false;
        h.Combinar(1, 2, 1, 4);
        dx::texto(h, 1, 2, QStringLiteral("Factura Reversada"), f);
    }
    // Prefix "FV" with number 12 gives "FV-12"; with no prefix the result is just "12".
    const QString numero = (d.prefijo.isEmpty() ? QString() : d.prefijo + QLatin1Char('-')) + QString::number(d.numero);
    dx::encabezado(h, d.emisor, d.fecha, d.titulo, numero);
    const int titulo = dx::bloqueTercero(h, d.cliente, d.nombreCliente);
    dx::filaTitulos(h, titulo,
                    {QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"), QStringLiteral("CANTIDAD"), QStringLiteral("VLR. UNITARIO"),
                     QStringLiteral("IMPUESTO"), QStringLiteral("TOTAL")},
                    false, Borde::Continuo, 6);
    dx::anchos(h, 30);

    int fila = titulo + 1;
    for (const LineaFacturaVenta& l : d.lineas) {
        dx::lineaTexto(h, fila, 1, l.codigo, AlineacionH::Izquierda);
        dx::celdaNombre(h, fila, l.nombre, true);
        dx::cantidadComoTexto(h, fila, 3, l.cantidad);
        dx::unitario(h, fila, 4, l.valor.Valor(), l.cantidad);
        dx::lineaTexto(h, fila, 5, l.impuesto, AlineacionH::Centro);
        // The total column shows the absolute value of the line.
        dx::monto(h, fila, 6, l.valor.Abs().Valor(), AlineacionH::Derecha);
        ++fila;
    }
    // Leaves one empty row, then draws a continuous edge across A:F on top of the first amount
    // row.
    ++fila;
    dx::bordeSuperior(h, fila);

    // The discount shows only when it is positive, and it is printed as a negative amount.
    if (d.descuento > Dinero())
        dx::filaMonto(h, fila++, QStringLiteral("Descuento en ventas "), -d.descuento);
    // Tax rows appear only when the regime is exactly "Comun" and the first tax has a label; each
    // tax then gets a base row and a tax row.
    const bool impuestos = d.regimenEmisor == QLatin1String("Comun") && !d.impuestos.isEmpty() && !d.impuestos.first().etiqueta.isEmpty();
    if (impuestos) {
        for (const ImpuestoFacturaVenta& i : d.impuestos) {
            dx::filaMonto(h, fila++, QStringLiteral("Base ") + i.etiqueta, i.base);
            dx::filaMonto(h, fila++, i.etiqueta, i.valor);
        }
        // The withholding shows only together with the taxes, printed as a negative amount.
        if (d.conRetencion)
            dx::filaMonto(h, fila++, QStringLiteral("Rte. Fuente"), -d.retencion);
    }
    // The total is d.total as given; the rows above it are not added up here.
    dx::filaMonto(h, fila, QStringLiteral("TOTAL FACTURA"), d.total, true);
    dx::cierre(h, fila, d.pie, true);
    return h;
}

HojaExcel HojaFacturaCompra(const DocumentoFacturaCompra& d)
{
    const bool compra = EsFacturaCompra(d.regimenEmisor);
    HojaExcel h;
    dx::hojaBase(h, d.logo);
    // A non-purchase document is titled REMISION and has its own set of columns.
    dx::encabezado(h, d.emisor, d.fecha, compra ? QStringLiteral("FACTURA DE COMPRA") : QStringLiteral("REMISION"), d.numero);
    // false: a supplier's internal number is not printed.
    const int titulo = dx::bloqueTercero(h, d.proveedor, d.proveedor.nombre, false);
    dx::filaTitulos(h, titulo,
                    compra ? QStringList{QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"), QStringLiteral("CANTIDAD"),
                                         QStringLiteral("VLR. UNITARIO"), QStringLiteral("IMPUESTO"), QStringLiteral("TOTAL")}
                           : QStringList{QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"), QString(), QStringLiteral("CANTIDAD"),
                                         QStringLiteral("VLR. UNITARIO"), QStringLiteral("VALOR TOTAL")},
                    false, Borde::Continuo, 6);
    dx::anchos(h, 30);

    // Consecutive lines of the same tax type add into one group; a type that comes back after a
    // different one opens a new group. For example, types IVA, IVA, EXENTO, IVA give three groups.
    struct Grupo {
        QString tipo;
        Dinero bases, impuestos;
    };
    // The first group takes the first line's type, so body lines of that type at the start add
    // into it rather than appending a new group.
    QVector<Grupo> grupos{{d.lineas.isEmpty() ? QString() : d.lineas.first().tipoImpuesto, {}, {}}};
    Dinero fuente, ica, suma;
    int fila = titulo + 1;
    for (const LineaDocumentoCompra& l : d.lineas) {
        // Withholding lines are not printed as lines. Their total is kept for the footer, and if
        // there are several, the last one found wins.
        if (dx::esRetencion(l.nombre, "RETENCION FUENTE")) {
            fuente = l.total;
            continue;
        }
        if (dx::esRetencion(l.nombre, "RETENCION ICA")) {
            ica = l.total;
            continue;
        }
        dx::lineaTexto(h, fila, 1, l.codigo, AlineacionH::Izquierda);
        // Names wrap only on a purchase invoice.
        dx::celdaNombre(h, fila, l.nombre, compra);
        if (compra) {
            dx::cantidadNumero(h, fila, 3, l.cantidad);
            dx::unitario(h, fila, 4, l.total.Valor(), l.cantidad);
            dx::lineaTexto(h, fila, 5, l.nombreImpuesto, AlineacionH::Centro);
        } else {
            // On a remittance, the quantity sits in column 4 in the money format and the unit
            // value in column 5; column 3 stays empty.
            dx::monto(h, fila, 4, std::abs(l.cantidad), AlineacionH::Centro);
            dx::unitario(h, fila, 5, l.total.Valor(), l.cantidad);
        }
        dx::monto(h, fila, 6, l.total.Abs().Valor(), AlineacionH::Derecha);
        // suma adds the absolute line totals, while each group's tax is total minus base with the
        // signs kept.
        suma += l.total.Abs();
        if (l.tipoImpuesto != grupos.last().tipo)
            grupos.append({l.tipoImpuesto, {}, {}});
        grupos.last().bases += l.base;
        grupos.last().impuestos += l.total - l.base;
        ++fila;
    }
    ++fila;
    dx::bordeSuperior(h, fila);

    // Tax and withholding rows need a purchase invoice, a supplier whose regime is COMUN in any
    // case, and a first group that has a type.
    if (compra && d.proveedor.regimen.toUpper() == QLatin1String("COMUN") && !grupos.first().tipo.isEmpty()) {
        for (const Grupo& g : grupos) {
            dx::filaMonto(h, fila++, QStringLiteral("Base ") + g.tipo, g.bases);
            dx::filaMonto(h, fila++, g.tipo, g.impuestos);
        }
        if (!ica.EsCero())
            dx::filaMonto(h, fila++, QStringLiteral("Rte. ICA"), -ica);
        if (!fuente.EsCero())
            dx::filaMonto(h, fila++, QStringLiteral("Rte. Fuente"), -fuente);
    }
    // The sum of the lines less both withholdings: lines of 100 and 50 with a source withholding
    // of 5 give 145.
    dx::filaMonto(h, fila, QStringLiteral("TOTAL "), suma - ica - fuente, true);
    // A remittance gets a fixed consignment text, not merged.
    dx::cierre(h, fila, compra ? d.pie : QStringLiteral("MERCANCIA EN CONSIGNACIÓN"), compra);
    return h;
}

QString CarpetaDocumentos()
{
    // With no folder set, the platform's application data location plus "/documentos" is used.
    if (dx::carpeta().isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/documentos");
    return dx::carpeta();
}

void setCarpetaDocumentos(const QString& carpeta)
{
    dx::carpeta() = carpeta;
}

QString NombreArchivoDocumento(const QString& texto)
{
    QString r;
    for (const QChar ch : texto) {
        // Control and format characters are dropped; path separators, quotes and the other listed
        // characters become "_".
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
            continue;
        r += QStringLiteral("/\\\"'`:*?<>|").contains(ch) ? QChar(u'_') : ch;
    }
    // Repeats until no ".." is left: "a...b" becomes "a_.b", and "../x", already turned into
    // ".._x", ends as "__x".
    while (r.contains(QLatin1String("..")))
        r.replace(QLatin1String(".."), QLatin1String("_"));
    r = r.trimmed();
    // A name left empty, or holding only dots and spaces, is refused.
    if (QString(r).remove(QLatin1Char('.')).trimmed().isEmpty())
        throw ErrorExcel(QStringLiteral("\"%1\" no sirve como nombre del documento: escriba un número con letras o cifras").arg(texto.trimmed()));
    return r;
}

QString GuardarDocumento(const HojaExcel& hoja, const QString& archivo)
{
    const QString carpeta = CarpetaDocumentos();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(carpeta))
        throw ErrorExcel(QStringLiteral("No se pudo crear la carpeta de documentos %1").arg(QDir::toNativeSeparators(carpeta)));
    // The file's parent must be the folder itself; a name that would resolve elsewhere is refused.
    const QString ruta = QDir(carpeta).filePath(archivo);
    // the name comes from NombreArchivoDocumento: it stays in the folder
    if (QFileInfo(ruta).absolutePath() != QFileInfo(carpeta).absoluteFilePath())
        throw ErrorExcel(QStringLiteral("El nombre %1 no es válido para un documento").arg(archivo));
    // A workbook holding only this sheet.
    LibroExcel libro;
    libro.AgregarHoja(hoja);
    libro.Guardar(ruta);
    return ruta;
}
