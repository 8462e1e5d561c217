/*
 * Builds a fixed-size dialog that warns that the database is too large or inconsistent. On
 * "Aceptar" it runs AceptarCompactacion with the current mode and keeps the outcome for Exito().
 * The constructor calls setEsCompactacion(true), so the compaction message shows unless the caller
 * switches modes. Each mode change re-fits the label's font to the new text.
 */
#include "shell/screens/dlgCompactarBd.h"
#include "data/CompactacionBd.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// The database picture: a stack of three disks.
QPixmap dibujoBaseDatos(int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Each disk is 70% of the side wide and centred. Its lid is 18% tall, and disks are 24% apart.
    // For a side of 64 px: width 44.8, x 9.6, lid 11.52.
    const double ancho = lado * 0.7, x = (lado - ancho) / 2, alto = lado * 0.18;
    const QColor cuerpo(0x2f, 0x6d, 0xb5), tapa(0x7f, 0xb2, 0xe5);
    // Drawn bottom disk first, so each upper disk's body and bottom edge are painted over the lid
    // of the disk below it.
    for (int i = 2; i >= 0; --i) {
        const double y = lado * 0.12 + i * lado * 0.24;
        g.setPen(QPen(QColor(0x1d, 0x45, 0x75), 1.5));
        g.setBrush(cuerpo);
        g.drawRect(QRectF(x, y + alto / 2, ancho, lado * 0.24));
        g.drawEllipse(QRectF(x, y + lado * 0.24, ancho, alto));
        g.setBrush(tapa);
        g.drawEllipse(QRectF(x, y, ancho, alto));
    }
    return p;
}
}

dlgCompactarBd::dlgCompactarBd(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Compactar Base de Datos"));
    setFixedSize(Twips::aPx(5430, 3150));

    m_lblText = new QLabel(this);
    m_lblText->setGeometry(Twips::aPx(120, 120, 3975, 1935));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    f.setBold(true);
    m_lblText->setFont(f);
    m_lblText->setWordWrap(true);
    m_lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_imgBd = new QLabel(this);
    m_imgBd->setGeometry(Twips::aPx(4320, 120, 960, 960));
    // The picture is sized from the label's pixel width, so it must come after setGeometry.
    m_imgBd->setPixmap(dibujoBaseDatos(m_imgBd->width()));

    m_cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    m_cmdAceptar->setGeometry(Twips::aPx(1560, 2280, 2175, 735));
    QFont fb(QStringLiteral("Arial"));
    fb.setPointSize(12);
    m_cmdAceptar->setFont(fb);
    m_cmdAceptar->setDefault(true);
    connect(m_cmdAceptar, &QPushButton::clicked, this, &dlgCompactarBd::Aceptar);

    setEsCompactacion(true);
}

void dlgCompactarBd::setEsCompactacion(bool b)
{
    m_esCompactacion = b;
    m_lblText->setText(b ? QStringLiteral("El tamaño de la base de datos a excedido el limite, por favor, cierre todas las "
                                          "instancias de PelmarPOS en computadores terminales y haga clic en 'Aceptar' "
                                          "para reparar la base de datos")
                         : QStringLiteral("La base de datos no esta consistente, haga clic en 'Aceptar' para reparar la base de datos"));
    // Arial may be missing: with a wider face the text shrinks until it fits its place.
    QFont f = m_lblText->font();
    f.setPointSizeF(12);
    // The measuring box is very tall, so the wrapped height is never clipped by the box itself.
    const QRect caja(0, 0, m_lblText->width(), 10000);
    // Steps down 0.5 pt from 12 until the wrapped text fits the label's height, stopping at 7 pt
    // even if it still overflows.
    while (f.pointSizeF() > 7
           && QFontMetrics(f).boundingRect(caja, Qt::TextWordWrap, m_lblText->text()).height() > m_lblText->height())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    m_lblText->setFont(f);
}

void dlgCompactarBd::Aceptar()
{
    // The button is disabled and repainted, and pending non-input events are run, so
    // "Procesando..." is visible before the blocking call. Clicks during the work are not
    // delivered.
    m_cmdAceptar->setText(QStringLiteral("Procesando..."));
    m_cmdAceptar->setEnabled(false);
    m_cmdAceptar->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_exito = AceptarCompactacion(m_esCompactacion);
    // The dialog is accepted whether or not the work succeeded; callers must read Exito() for the
    // result.
    accept();
}
