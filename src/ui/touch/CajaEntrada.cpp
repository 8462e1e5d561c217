/*
 * Lays out the parts shared by the dialogs that ask for a value: a fixed-size modal window in
 * light yellow, a word-wrapped 12-point prompt and a one-line text box. Every size is given in
 * twips and converted to pixels.
 */
#include "ui/touch/CajaEntrada.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"
#include <QLabel>
#include <QLineEdit>

CajaEntrada::CajaEntrada(QWidget* parent, const QString& nombre, double ancho, double alto, double altoTexto,
                         double puntosTexto, const QString& nombreTexto)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(nombre);
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    setPalette(pal);
    setFixedSize(Twips::aPx(ancho, alto));

    // The label and the box are 255 twips narrower than the window and start 120 twips in from its
    // left.
    const double anchoInterior = ancho - 255;
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("lblCaption"));
    m_prompt->setGeometry(Twips::aPx(120, 120, anchoInterior, 735));
    m_prompt->setWordWrap(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    m_prompt->setFont(f);

    m_texto = new QLineEdit(this);
    m_texto->setObjectName(nombreTexto);
    // A box a fingertip tall, grown about the line it was drawn on.
    const QRect caja = Twips::aPx(120, 960, anchoInterior, altoTexto);
    // Example: a 20 px box with a finger height of 45 px grows by 25, with 12 px above and 13 px
    // below. A box already as tall as a finger keeps its size.
    const int crece = qMax(0, Tactil::AltoDedo - caja.height());
    m_texto->setGeometry(caja.adjusted(0, -crece / 2, 0, crece - crece / 2));
    QFont g(QStringLiteral("Arial"));
    g.setPointSizeF(puntosTexto);
    m_texto->setFont(g);
}
