#pragma once
#include <QImage>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>
#include <optional>

// A push button that draws itself: word-wrapped caption, optional picture above, left, right or
// below it, a border that follows its style and state, and hover tracking. The month calendar's
// day buttons are these. Colours are stored values (RGB with red low, or 0x800000NN system
// colours). A press shows at once; sounds are not played.
class BriselButton : public QWidget {
    Q_OBJECT
public:
    // A rectangle whose right and bottom lie just outside it.
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
        int ancho() const { return right - left; }
        int alto() const { return bottom - top; }
        bool operator==(const Rect&) const = default;
    };
    enum Posicion { Arriba = 0, Izquierda = 1, Derecha = 2, Abajo = 3 };

    explicit BriselButton(QWidget* parent = nullptr);

    // Where picture and caption go inside a face of w x h pixels (picture pw x ph, caption
    // tw x th as measured); both centred as one group, 4 pixels apart.
    static void Disponer(int w, int h, bool hayImagen, bool hayTexto, int pw, int ph, int tw, int th, int posicion,
                         Rect& imagen, Rect& texto);

    void ConvertRGB();
    void Refresh();
    void GoToURL();
    enum class RutaUrl { Ninguna, Correo, Hipervinculo };
    static RutaUrl Ruta(const QString& url);
    // The container's Enter (default button) or Esc (cancel button) reaching this button.
    void TeclaDeAcceso(int tecla);

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool e);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int p);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap& p);
    bool ShowBorderOnFocus() const { return m_bordeFoco; }
    void setShowBorderOnFocus(bool v);
    bool ShowFocusRect() const { return m_rectFoco; }
    void setShowFocusRect(bool v);
    bool RAISED() const { return m_raised; }
    void setRAISED(bool v);
    bool BorderEdged() const { return m_borderEdged; }
    void setBorderEdged(bool v);
    QString URL() const { return m_url; }
    void setURL(const QString& u);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    int PicturePosition() const { return m_posicion; }
    void setPicturePosition(int p);
    // Nothing: no picture; an empty pixmap is a picture object without an image.
    std::optional<QPixmap> Picture() const { return m_picture; }
    void setPicture(const std::optional<QPixmap>& p);
    int PictureWidth() const { return m_pw; }
    void setPictureWidth(int w);
    int PictureHeight() const { return m_ph; }
    void setPictureHeight(int h);
    int PictureSize() const { return m_pictureSize; }
    void setPictureSize(int s);
    std::optional<QPixmap> PictureHover() const { return m_pictureHover; }
    void setPictureHover(const std::optional<QPixmap>& p);
    bool XPStyle() const { return m_xp; }
    void setXPStyle(bool v);
    quint32 XPColor_Pressed() const { return m_xpPressed; }
    void setXPColor_Pressed(quint32 c);
    quint32 XPColor_Hover() const { return m_xpHover; }
    void setXPColor_Hover(quint32 c);
    bool XPDefaultColors() const { return m_xpDefault; }
    void setXPDefaultColors(bool v);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 c);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 c);
    QString SoundOver() const { return m_soundOver; }
    void setSoundOver(const QString& s);
    QString SoundClick() const { return m_soundClick; }
    void setSoundClick(const QString& s);
    QString version() const;
    void setVersion(const QString&) {}
    // The form's default button draws the classic raised frame.
    bool Default() const { return m_default; }
    void setDefault(bool v);

    // Saved settings (missing keys take their defaults; "Enabled" missing loads disabled).
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap GuardarPropiedades() const;

    // State, for hosts and tests.
    bool HasFocus() const { return m_hasFocus; }
    bool IsPressed() const { return m_isPressed; }
    bool IsHover() const { return m_isHover; }
    double BaseRed() const { return m_baseR; }
    double BaseGreen() const { return m_baseG; }
    double BaseBlue() const { return m_baseB; }
    Rect OuterRect() const { return m_outer; }
    Rect InnerRect() const { return m_inner; }
    Rect PictureRect() const { return m_pictureRect; }
    Rect TextRect() const { return m_textRect; }
    Rect FocusRect() const { return m_focusRect; }
    // The persistent image the button shows.
    const QImage& Superficie() const { return m_img; }
    QColor ColorCara() const { return m_cara; }
    QColor ColorTinta() const { return m_tinta; }

signals:
    void Click();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseIn(int Shift);
    void MouseOut(int Shift);
    void PropiedadCambiada(const QString& nombre);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void cambio(const QString& nombre);
    void entrar(int shift);
    void salir();
    void bajar(int boton, int shift, float x, float y);
    bool dentro(float x, float y) const;
    void medirTexto(int& tw, int& th) const;
    void pintarBorde(QPainter& p);
    QColor color(quint32 c) const;

    // properties
    int m_mousePointer = 0;
    QPixmap m_mouseIcon;
    bool m_bordeFoco = false, m_rectFoco = false, m_raised = false, m_borderEdged = false;
    QString m_url;
    QString m_caption;
    int m_posicion = Izquierda;
    std::optional<QPixmap> m_picture, m_normalPicture, m_pictureHover;
    int m_pw = 32, m_ph = 32, m_pictureSize = 1;
    bool m_xp = true;
    quint32 m_xpPressed, m_xpHover;
    bool m_xpDefault = false;
    quint32 m_backColor, m_foreColor;
    QString m_soundOver = QStringLiteral("over.wav"), m_soundClick = QStringLiteral("click.wav");
    bool m_default = false;
    // state
    bool m_hasFocus = false, m_isPressed = false, m_isHover = false, m_keyHeld = false;
    int m_lastButton = 0, m_lastShift = 0;
    float m_lastX = 0, m_lastY = 0;
    double m_hoverLift = 100, m_pressLift = 160, m_baseR = 0, m_baseG = 0, m_baseB = 0;
    Rect m_outer, m_inner, m_pictureRect, m_textRect, m_focusRect;
    // drawing surface: its colours persist between repaints, as a window's do
    QImage m_img;
    QColor m_cara, m_tinta;
};
