#pragma once
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRectF>

class CajaImagen;

// Paints a picture into a picture box so that the whole picture fits, keeps its proportions and
// is centred, leaving the result in the box's back image (a button face, a photo).
class clasBackGround {
public:
    void Refresh();    // fitted and centred
    void Refresh2();   // natural size, centred (cropped equally when larger)

    QPixmap Imagen() const { return m_imagen; }
    void setImagen(const QPixmap& p) { m_imagen = p; }
    CajaImagen* Form() const { return m_form; }
    void setForm(CajaImagen* f) { m_form = f; }
    qint16 ScaleMargin() const { return m_margen; }   // kept; painting does not use it
    void setScaleMargin(qint16 m) { m_margen = m; }

    // Where a picture of that size goes inside a target of that size (pixels).
    static QRect Ajuste(const QSize& imagen, const QSize& destino);
    static QRect Centrado(const QSize& imagen, const QSize& destino);

private:
    void pintar(QRect (*donde)(const QSize&, const QSize&));
    QPixmap m_imagen;
    QPointer<CajaImagen> m_form;
    qint16 m_margen = 0;
};

// Fits only the picture's longer side to the box (about 1% over), centred; the other side may
// overflow and be cut.
class ScaleImage {
public:
    void Establecer_Imagen(CajaImagen* Obj, const QPixmap& imagenx);
    // The rectangle drawn, in the box's own units, for a picture w x h in a box of that size.
    static QRectF Rectangulo(double w, double h, double anchoCaja, double altoCaja);
};
