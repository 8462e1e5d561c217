#pragma once
#include <QAbstractButton>
#include <QColor>

// The push button every touch widget of the system is built from: a face of one colour, an
// optional picture above or beside a word-wrapped caption, a pressed look that a finger can see
// (darker face, sunken edge, content one pixel down and right) and a thick focus frame for the
// keyboard. Nothing depends on hovering.
class BotonTactil : public QAbstractButton {
    Q_OBJECT
public:
    enum class PosicionImagen { Arriba, Izquierda };

    explicit BotonTactil(QWidget* parent = nullptr);
    BotonTactil(const QString& texto, QWidget* parent = nullptr);
    // A key of one colour with its caption in bold of the given points, at least alto high and,
    // when ancho is given, that wide: the face of the cash desk's screens.
    static BotonTactil* Coloreado(const QString& texto, const QColor& fondo, int alto, int ancho = 0, int puntos = 13);

    QColor colorFondo() const { return m_fondo; }
    void setColorFondo(const QColor& c);
    // Invalid: black or white, whichever reads better on the face.
    QColor colorTexto() const { return m_texto; }
    void setColorTexto(const QColor& c);
    QColor colorTextoEfectivo() const;
    PosicionImagen posicionImagen() const { return m_posicion; }
    void setPosicionImagen(PosicionImagen p);
    // Draws the pictures of a "pressed" state without the button being held (a selected key).
    bool resaltado() const { return m_resaltado; }
    void setResaltado(bool r);

    // The rectangles the picture and the caption take inside a face of the given size. A caption
    // that does not fit below its picture goes beside it, and then in smaller letters, so that
    // no word of it is ever cut; FuenteCaption is the font it is then drawn in.
    void Disposicion(const QSize& cara, QRect& imagen, QRect& texto) const;
    QFont FuenteCaption(const QSize& cara) const;
    // The caption, in that font, fits whole in its rectangle.
    bool CaptionCabe(const QSize& cara) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Ajuste {
        QRect imagen, texto;
        QFont fuente;
        bool cabe = false;
    };
    Ajuste ajustar(const QSize& cara) const;
    Ajuste colocar(const QSize& cara, PosicionImagen posicion, const QFont& fuente) const;
    QColor m_fondo;
    QColor m_texto;
    PosicionImagen m_posicion = PosicionImagen::Arriba;
    bool m_resaltado = false;
};
