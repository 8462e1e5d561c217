/*
 * Reads PDF files through QtPdf for tests: one routine renders each page to a PNG in the run's
 * screenshot folder, the other joins the text of all pages, one line break after each. Each loads
 * the file on its own and returns 0 or an empty string when loading fails.
 */
#include "CapturaPdf.h"
#include "Capturas.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>

int GuardarPdfComoImagen(const QString& pdf, const QString& carpeta, const QString& nombre, double puntosPorPulgada)
{
    QPdfDocument documento;
    if (documento.load(pdf) != QPdfDocument::Error::None)
        return 0;
    const QString d = CarpetaDeCapturas(carpeta);
    for (int i = 0; i < documento.pageCount(); ++i) {
        const QSizeF puntos = documento.pagePointSize(i);
        // Page sizes are in points of 1/72 inch, so at 150 dots per inch a 595×842 point page
        // becomes 1240×1754 pixels.
        const QSize tamano = (puntos * puntosPorPulgada / 72).toSize();
        QImage pagina = documento.render(i, tamano);
        // The page on white, as on paper.
        QImage papel(pagina.size(), QImage::Format_RGB32);
        papel.fill(Qt::white);
        QPainter(&papel).drawImage(0, 0, pagina);
        // The first page has no suffix; the second is saved as nombre-2.png, the third
        // nombre-3.png.
        papel.save(d + u'/' + nombre + (i == 0 ? QString() : QStringLiteral("-%1").arg(i + 1)) + QStringLiteral(".png"));
    }
    return documento.pageCount();
}

QString TextoPdf(const QString& pdf)
{
    QPdfDocument documento;
    if (documento.load(pdf) != QPdfDocument::Error::None)
        return QString();
    QString texto;
    for (int i = 0; i < documento.pageCount(); ++i)
        texto += documento.getAllText(i).text() + u'\n';
    return texto;
}
