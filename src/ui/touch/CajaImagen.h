#pragma once
#include <QImage>
#include <QWidget>

// A picture box with a persistent back image: what is drawn on it stays in the image, which the
// box shows whenever it repaints and which can be read back as a picture.
class CajaImagen : public QWidget {
    Q_OBJECT
public:
    explicit CajaImagen(QWidget* parent = nullptr);

    QColor colorFondo() const { return m_fondo; }
    void setColorFondo(const QColor& c);
    // Fills the back image with the background colour.
    void Cls();
    // The back image (as big as the box).
    QImage& Imagen();
    const QImage& Imagen() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void seguirTamano() const;
    QColor m_fondo;
    mutable QImage m_imagen;
};
