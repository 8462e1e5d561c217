/*
 * Prints through a QPrinter and QPainter, either to a system queue or to a PDF file. The
 * constructor picks the target, and aplicarPapel sets page size and margins lazily, caching the
 * paper last applied. When tiraPdf holds, drawing calls are buffered and terminarDocumento paints
 * them on one roll-wide page as long as their content; otherwise each call paints at once. Device
 * fonts are drawn in a monospaced font stretched horizontally to the character cell, and all
 * positions arrive in twips and are scaled by pixelesPorTwip.
 */
#include "printing/gui/ImpresoraQt.h"
#include "data/VariablesEntorno.h"
#include "data/ImpresorasSistema.h"
#include "printing/FuenteDispositivo.h"

#include <QFile>

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <algorithm>

namespace impresora_qt {
constexpr double mmPorPulgada = 25.4;
// An 80 mm roll prints 72 mm between margins of 4 mm.
constexpr double anchoRolloMm = 80;
constexpr double margenRolloMm = 4;
// 12.7 mm is half an inch on every side of a sheet.
constexpr double margenHojaMm = 12.7;
// A device font's glyphs take this share of its line.
constexpr double altoGlifo = 0.8;
}

ImpresoraQt::ImpresoraQt(const QString& nombre) : Impresora(nombre), m_printer(QPrinter::HighResolution)
{
    // A named PDF printer gets one file per document, chosen in iniciarDocumento; "pdf:" names a
    // fixed file after the prefix.
    if (EsImpresoraPdf(nombre)) {
        m_pdf = true;
        m_carpeta = true;
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    } else if (nombre.startsWith(QLatin1String("pdf:"))) {
        m_pdf = true;
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(nombre.mid(4));
    } else {
        m_printer.setPrinterName(nombre);
        // An unknown queue fails here rather than at the first page.
        if (!m_printer.isValid())
            throw ErrorImpresora(QStringLiteral("No se encontró la impresora %1").arg(nombre));
    }
    m_printer.setFullPage(false);
    // A placeholder; iniciarDocumento sets the document's own name.
    m_printer.setDocName(QStringLiteral("PelmarPOS"));
}

ImpresoraQt::~ImpresoraQt()
{
    terminarAlDestruir();
}

void ImpresoraQt::aplicarPapel() const
{
    const Papel papel = PapelDocumento();
    // Skips reapplying when the paper is unchanged; terminarDocumento clears m_papelAplicado
    // because the strip overwrites the page size.
    if (m_papelAplicado && m_papelDe == papel)
        return;
    m_papelAplicado = true;
    m_papelDe = papel;
    const QMarginsF hoja(impresora_qt::margenHojaMm, impresora_qt::margenHojaMm, impresora_qt::margenHojaMm, impresora_qt::margenHojaMm);
    switch (papel) {
    case Papel::Carta:
        m_printer.setPageSize(QPageSize(QPageSize::Letter));
        m_printer.setPageMargins(hoja, QPageLayout::Millimeter);
        break;
    case Papel::MediaCarta:
        m_printer.setPageSize(QPageSize(QPageSize::Statement));   // 5.5 x 8.5 in, half a letter sheet
        m_printer.setPageMargins(hoja, QPageLayout::Millimeter);
        break;
    case Papel::Rollo:
    // For a real queue nothing is set, so the driver's paper stays.
    case Papel::Predeterminado:
        // A queue keeps the paper its driver has; a PDF file gets a letter sheet (the roll
        // is drawn on a strip of its own at the end).
        if (m_pdf) {
            m_printer.setPageSize(QPageSize(QPageSize::Letter));
            m_printer.setPageMargins(hoja, QPageLayout::Millimeter);
        }
        break;
    }
}

double ImpresoraQt::pixelesPorTwip() const
{
    // Printer dots per inch over twips per inch; with a twip as 1/1440 inch, 1200 dpi gives about
    // 0.83 pixels per twip.
    return m_printer.resolution() / TwipsPorPulgada;
}

double ImpresoraQt::ScaleWidth() const
{
    if (tiraPdf())
        return (impresora_qt::anchoRolloMm - 2 * impresora_qt::margenRolloMm) / impresora_qt::mmPorPulgada * TwipsPorPulgada;
    aplicarPapel();
    const double ancho = m_printer.pageLayout().paintRect(QPageLayout::Inch).width() * TwipsPorPulgada;
    // Falls back to the base width when the layout reports no paint area.
    return ancho > 0 ? ancho : Impresora::ScaleWidth();
}

double ImpresoraQt::ScaleHeight() const
{
    if (tiraPdf())
        return 0;
    aplicarPapel();
    return m_printer.pageLayout().paintRect(QPageLayout::Inch).height() * TwipsPorPulgada;
}

QFont ImpresoraQt::fuente(const QString& nombre, double tamano, bool negrita, bool cursiva, bool subrayado) const
{
    const FuenteDispositivo d = MapearFuenteDispositivo(nombre, tamano);
    QFont f(d.EsDispositivo() ? QStringLiteral("DejaVu Sans Mono") : nombre);
    if (d.EsDispositivo()) {
        f.setStyleHint(QFont::TypeWriter);
        // A device line is alto sixths of an inch; at 1200 dpi, alto 1 gives 200 px and glyphs of
        // 160 px.
        const double linea = d.alto * TwipsPorPulgada / 6 * pixelesPorTwip();
        f.setPixelSize(qMax(1, qRound(linea * impresora_qt::altoGlifo)));
    } else {
        // Points to pixels: a 10 pt font at 600 dpi is 83 px; qMax keeps tiny sizes from reaching
        // 0.
        f.setPixelSize(qMax(1, qRound(tamano * m_printer.resolution() / 72.0)));
    }
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setUnderline(subrayado);
    return f;
}

double ImpresoraQt::estiramiento(const QFont& f, double anchoCaracter) const
{
    // The scale that makes a '0' exactly one cell wide: a 120-twip cell at 600 dpi is 50 px, so a
    // 40 px '0' gives 1.25.
    const double natural = QFontMetricsF(f, &m_printer).horizontalAdvance(u'0');
    return natural > 0 ? anchoCaracter * pixelesPorTwip() / natural : 1;
}

double ImpresoraQt::EstiramientoActual() const
{
    if (!Dispositivo().EsDispositivo())
        return 1;
    return estiramiento(FuenteActual(), AnchoCaracter());
}

double ImpresoraQt::TextWidth(const QString& texto) const
{
    if (Dispositivo().EsDispositivo())
        return Impresora::TextWidth(texto);
    const QFont f = fuente(FontName(), FontSize(), FontBold(), FontItalic(), FontUnderline());
    return QFontMetricsF(f, &m_printer).horizontalAdvance(texto) / pixelesPorTwip();
}

void ImpresoraQt::iniciarDocumento()
{
    if (m_carpeta) {
        // Filed under the working day its papers belong to; the clock gives only the hour.
        const QDateTime ahora = QDateTime::currentDateTime();
        m_archivo = Impresoras::ArchivoPdf(Documento(), QDateTime(FechaTrabajo(), ahora.time()));
        m_printer.setOutputFileName(m_archivo);
    }
    m_printer.setDocName(Documento());
    aplicarPapel();
    // Fixed for the whole document, so all drawing calls of one document take the same path.
    m_tira = tiraPdf();
    m_textos.clear();
    m_trazos.clear();
    m_imagenes.clear();
    // A strip starts painting only at the end, once its height is known; a failed start removes
    // the folder PDF file just named.
    if (!m_tira && !m_painter.begin(&m_printer)) {
        if (m_carpeta)
            QFile::remove(m_archivo);
        throw ErrorImpresora(QStringLiteral("No se pudo imprimir en %1").arg(DeviceName()));
    }
}

void ImpresoraQt::pintarTexto(const TextoImpreso& t)
{
    const QFont f = fuente(t.fuente, t.tamano, t.negrita, t.cursiva, t.subrayado);
    const double k = pixelesPorTwip();
    const QFontMetricsF fm(f, &m_printer);
    m_painter.save();
    m_painter.setFont(f);
    m_painter.setPen(Qt::black);
    // Moving down by the ascent makes t.y the top of the text; the horizontal scale comes after
    // the translation so it stretches glyphs, not the position.
    m_painter.translate(t.x * k, t.y * k + fm.ascent());
    if (t.dispositivo.EsDispositivo())
        m_painter.scale(estiramiento(f, t.anchoCaracter), 1);
    m_painter.drawText(QPointF(0, 0), t.texto);
    m_painter.restore();
}

void ImpresoraQt::pintarTrazo(const TrazoImpreso& t)
{
    const double k = pixelesPorTwip();
    m_painter.save();
    // At least one pixel, so hairlines still show.
    m_painter.setPen(QPen(Qt::black, qMax(1.0, t.grosor * k)));
    m_painter.drawLine(QPointF(t.x1 * k, t.y1 * k), QPointF(t.x2 * k, t.y2 * k));
    m_painter.restore();
}

void ImpresoraQt::pintarImagen(const ImagenImpresa& i)
{
    const QImage imagen(i.ruta);
    if (imagen.isNull())
        return;   // a missing logo leaves its place empty
    const double k = pixelesPorTwip();
    // The image is scaled into the rectangle given in twips.
    m_painter.drawImage(QRectF(i.x * k, i.y * k, i.ancho * k, i.alto * k), imagen);
}

void ImpresoraQt::dibujar(const TextoImpreso& t)
{
    if (m_tira)
        m_textos << t;
    else
        pintarTexto(t);
}

void ImpresoraQt::dibujarTrazo(const TrazoImpreso& t)
{
    if (m_tira)
        m_trazos << t;
    else
        pintarTrazo(t);
}

void ImpresoraQt::dibujarImagen(const ImagenImpresa& i)
{
    if (m_tira)
        m_imagenes << i;
    else
        pintarImagen(i);
}

void ImpresoraQt::pasarPagina()
{
    if (m_tira)
        return;   // the strip goes on
    if (!m_printer.newPage())
        throw ErrorImpresora(QStringLiteral("No se pudo pasar de página en %1").arg(DeviceName()));
}

// The strip's height is the lowest bottom among texts, strokes and images, at least half an inch,
// plus the top and bottom margins.
void ImpresoraQt::terminarDocumento()
{
    if (m_tira) {
        m_tira = false;
        // A strip as long as what was printed on it.
        double fondo = TwipsPorPulgada / 2;
        for (const TextoImpreso& t : m_textos)
            fondo = std::max(fondo, t.y + t.dispositivo.alto * TwipsPorPulgada / 6 + t.tamano * 4);
        for (const TrazoImpreso& t : m_trazos)
            fondo = std::max({fondo, t.y1, t.y2});
        for (const ImagenImpresa& i : m_imagenes)
            fondo = std::max(fondo, i.y + i.alto);
        // Example: a bottom of 2 in gives 50.8 mm plus 8 mm of margins, so a 58.8 mm page.
        const double altoMm = fondo / TwipsPorPulgada * impresora_qt::mmPorPulgada + 2 * impresora_qt::margenRolloMm;
        m_printer.setPageSize(QPageSize(QSizeF(impresora_qt::anchoRolloMm, altoMm), QPageSize::Millimeter, QStringLiteral("Rollo"),
                                        QPageSize::ExactMatch));
        const double m = impresora_qt::margenRolloMm;
        m_printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
        m_papelAplicado = false;
        if (!m_painter.begin(&m_printer))
            throw ErrorImpresora(QStringLiteral("No se pudo imprimir en %1").arg(DeviceName()));
        // Images go first so that text and strokes are painted over them.
        for (const ImagenImpresa& i : m_imagenes)
            pintarImagen(i);
        for (const TextoImpreso& t : m_textos)
            pintarTexto(t);
        for (const TrazoImpreso& t : m_trazos)
            pintarTrazo(t);
    }
    // Only an active painter is ended, since a strip whose painter failed has already thrown.
    if (m_painter.isActive() && !m_painter.end())
        throw ErrorImpresora(QStringLiteral("No se pudo terminar el documento en %1").arg(DeviceName()));
}

void ImpresoraQt::cancelarDocumento()
{
    m_tira = false;
    m_textos.clear();
    m_trazos.clear();
    m_imagenes.clear();
    if (m_painter.isActive()) {
        // Aborting before ending asks the printer to drop the job instead of finishing it.
        m_printer.abort();
        m_painter.end();
    }
    // A dropped document leaves no file behind.
    if (m_carpeta && !m_archivo.isEmpty())
        QFile::remove(m_archivo);
    m_archivo.clear();
}

namespace {
// The UI library makes Qt's printers the ones the core opens.
const bool registradaImpresoraQt = [] {
    // Runs once when this library's statics initialize; from then on every printer the factory
    // opens is an ImpresoraQt, whose constructor may throw for an unknown queue.
    Impresoras::RegistrarFabrica([](const QString& nombre) -> std::unique_ptr<Impresora> {
        return std::make_unique<ImpresoraQt>(nombre);
    });
    return true;
}();
}
