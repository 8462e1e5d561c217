#include "printing/gui/ImpresoraQt.h"

#include <QFontMetricsF>
#include <QPageLayout>

ImpresoraQt::ImpresoraQt(const QString& nombre) : Impresora(nombre), m_printer(QPrinter::HighResolution)
{
    if (nombre.startsWith(QLatin1String("pdf:"))) {
        m_pdf = true;
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(nombre.mid(4));
        m_printer.setPageSize(QPageSize(QPageSize::Letter));
    } else {
        m_printer.setPrinterName(nombre);
        if (!m_printer.isValid())
            throw ErrorImpresora(QStringLiteral("La impresora %1 no está disponible").arg(nombre));
    }
    m_printer.setFullPage(false);
    m_printer.setDocName(QStringLiteral("PelmarPOS"));
}

ImpresoraQt::~ImpresoraQt()
{
    terminarAlDestruir();
}

double ImpresoraQt::pixelesPorTwip() const
{
    return m_printer.resolution() / TwipsPorPulgada;
}

double ImpresoraQt::ScaleWidth() const
{
    const double ancho = m_printer.pageLayout().paintRect(QPageLayout::Inch).width() * TwipsPorPulgada;
    return ancho > 0 ? ancho : Impresora::ScaleWidth();
}

double ImpresoraQt::ScaleHeight() const
{
    return m_printer.pageLayout().paintRect(QPageLayout::Inch).height() * TwipsPorPulgada;
}

QFont ImpresoraQt::fuente(const QString& nombre, double tamano, bool negrita, bool cursiva, bool subrayado) const
{
    const int cpi = CaracteresPorPulgada(nombre);
    QFont f(cpi > 0 ? QStringLiteral("DejaVu Sans Mono") : nombre);
    if (cpi > 0)
        f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(qMax(1, qRound(tamano * m_printer.resolution() / 72.0)));
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setUnderline(subrayado);
    if (cpi > 0) {
        // Every character takes exactly 1/cpi of an inch, as on the receipt printer.
        const double natural = QFontMetricsF(f, const_cast<QPrinter*>(&m_printer)).horizontalAdvance(u'0');
        const double deseado = double(m_printer.resolution()) / cpi;
        if (natural > 0)   // a share of the advance, which holds at any device resolution
            f.setLetterSpacing(QFont::PercentageSpacing, 100.0 * deseado / natural);
    }
    return f;
}

double ImpresoraQt::TextWidth(const QString& texto) const
{
    if (CaracteresPorPulgada(FontName()) > 0)
        return Impresora::TextWidth(texto);
    const QFont f = fuente(FontName(), FontSize(), FontBold(), FontItalic(), FontUnderline());
    return QFontMetricsF(f, const_cast<QPrinter*>(&m_printer)).horizontalAdvance(texto) / pixelesPorTwip();
}

void ImpresoraQt::iniciarDocumento()
{
    if (!m_painter.begin(&m_printer))
        throw ErrorImpresora(QStringLiteral("No se pudo imprimir en %1").arg(DeviceName()));
}

void ImpresoraQt::dibujar(const TextoImpreso& t)
{
    const QFont f = fuente(t.fuente, t.tamano, t.negrita, t.cursiva, t.subrayado);
    m_painter.setFont(f);
    m_painter.setPen(Qt::black);
    const double k = pixelesPorTwip();
    const QFontMetricsF fm(f, &m_printer);
    m_painter.drawText(QPointF(t.x * k, t.y * k + fm.ascent()), t.texto);
}

void ImpresoraQt::pasarPagina()
{
    if (!m_printer.newPage())
        throw ErrorImpresora(QStringLiteral("No se pudo pasar de página en %1").arg(DeviceName()));
}

void ImpresoraQt::terminarDocumento()
{
    if (m_painter.isActive() && !m_painter.end())
        throw ErrorImpresora(QStringLiteral("No se pudo terminar el documento en %1").arg(DeviceName()));
}

void ImpresoraQt::cancelarDocumento()
{
    if (m_painter.isActive()) {
        m_printer.abort();
        m_painter.end();
    }
}

namespace {
// The UI library makes Qt's printers the ones the core opens.
const bool registrada = [] {
    Impresoras::RegistrarFabrica([](const QString& nombre) -> std::unique_ptr<Impresora> {
        return std::make_unique<ImpresoraQt>(nombre);
    });
    return true;
}();
}
