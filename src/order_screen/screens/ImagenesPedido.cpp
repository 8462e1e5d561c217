/*
 * Draws the order screen's command pictures at run time instead of loading image files. dibujo
 * looks up a command key in a fixed table of symbol, fallback letter and colour. pictograma turns
 * one such entry into a square pixmap. The two ImagenesPedido functions only pick the entry and
 * the side length and hand them to that pair.
 */
#include "order_screen/screens/ImagenesPedido.h"

#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>

namespace imagenes_pedido {

struct Dibujo {
    QChar simbolo;
    QChar letra;   // when the font lacks the symbol
    QColor color;
};

Dibujo dibujo(const QString& clave)
{
    // The table is built once, on the first call. Keys must match exactly, case included; a key
    // not in the table gets the grey default below.
    static const QHash<QString, Dibujo> d{
        {QStringLiteral("Mostrador"), {QChar(0x2615), u'M', QColor(0, 128, 128)}},
        {QStringLiteral("Espera"), {QChar(0x231B), u'E', QColor(120, 120, 120)}},
        {QStringLiteral("Preferencias"), {QChar(0x270E), u'P', QColor(128, 0, 128)}},
        {QStringLiteral("Reservas"), {QChar(0x260E), u'R', QColor(65, 105, 225)}},
        {QStringLiteral("Listafacturas"), {QChar(0x2630), u'L', QColor(47, 79, 79)}},
        {QStringLiteral("Devoluciones"), {QChar(0x21B6), u'D', QColor(139, 69, 19)}},
        {QStringLiteral("Trasladartodalamesa"), {QChar(0x21C4), u'T', QColor(205, 92, 0)}},
        {QStringLiteral("Trasladarproductos"), {QChar(0x2192), u'T', QColor(210, 105, 30)}},
        {QStringLiteral("Asignarcliente"), {QChar(0x263A), u'C', QColor(0, 128, 128)}},
        {QStringLiteral("ImprimirCuenta"), {QChar(0x2399), u'I', QColor(70, 70, 70)}},
        {QStringLiteral("Ultimafactura"), {QChar(0x21BA), u'U', QColor(72, 61, 139)}},
        {QStringLiteral("Descuento"), {u'%', u'%', QColor(199, 21, 133)}},
        {QStringLiteral("Grabar"), {QChar(0x2714), u'G', QColor(34, 139, 34)}},
        {QStringLiteral("Reiniciar"), {QChar(0x21BB), u'R', QColor(30, 144, 255)}},
        {QStringLiteral("Pendientes"), {QChar(0x23F2), u'P', QColor(218, 165, 32)}},
        {QStringLiteral("Domicilios"), {QChar(0x2302), u'D', QColor(178, 34, 34)}},
        {QStringLiteral("Corregir"), {QChar(0x270D), u'C', QColor(220, 20, 60)}},
        {QStringLiteral("Monedero"), {u'$', u'$', QColor(46, 139, 87)}},
        {QStringLiteral("CargarProductos"), {u'+', u'+', QColor(0, 100, 0)}},
        {QStringLiteral("Pagar"), {u'$', u'$', QColor(0, 128, 0)}},
        {QStringLiteral("Salir"), {QChar(0x2716), u'X', QColor(128, 0, 0)}},
    };
    return d.value(clave, Dibujo{QChar(0x25CF), u'?', QColor(120, 120, 120)});
}

QPixmap pictograma(int lado, const Dibujo& d)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The fill runs from top to bottom, from the colour lightened to 140 percent down to the
    // colour itself, inside a border darkened by a factor of 150.
    QLinearGradient grad(0, 0, 0, lado);
    grad.setColorAt(0, d.color.lighter(140));
    grad.setColorAt(1, d.color);
    g.setBrush(grad);
    g.setPen(QPen(d.color.darker(150), 1));
    // The half-pixel inset puts the one-pixel border on pixel centres, so antialiasing keeps it
    // inside the square. Corners round by a fifth of the side, 7.2 pixels at the default 36.
    g.drawRoundedRect(QRectF(0.5, 0.5, lado - 1, lado - 1), lado / 5.0, lado / 5.0);
    QFont f(QStringLiteral("DejaVu Sans"));
    // The glyph is 62 percent of the side: 36 gives 22.32, truncated to 22 pixels.
    f.setPixelSize(int(lado * 0.62));
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    // When the font has no glyph for the symbol, the table's letter is drawn instead.
    const QChar c = QFontMetrics(f).inFont(d.simbolo) ? d.simbolo : d.letra;
    g.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QString(c));
    return p;
}

} // namespace imagenes_pedido

QPixmap ImagenesPedido::Comando(const QString& clave, int lado)
{
    return imagenes_pedido::pictograma(lado, imagenes_pedido::dibujo(clave));
}

QPixmap ImagenesPedido::Eliminar(int lado)
{
    return imagenes_pedido::pictograma(lado, {QChar(0x2716), u'X', QColor(200, 30, 30)});
}
