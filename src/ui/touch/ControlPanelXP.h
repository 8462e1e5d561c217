#pragma once
#include <QList>
#include <QPointer>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

// A panel with rounded corners and a shaded header (optional 16 x 16 icon and a caption) that
// closes down to its header and opens again with the round button at the header's right. Screens
// place their controls inside it. SizeHeight (the open height) is in twips.
class ControlPanelXP : public QWidget {
    Q_OBJECT
public:
    explicit ControlPanelXP(QWidget* parent = nullptr);

    qint16 Brightness() const { return m_brillo; }
    void setBrightness(qint16 b);   // above 10 gives 10, a negative value its absolute value
    void setEnabledPanel(bool e);   // kept, changes nothing
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    QPixmap PictureBack() const { return m_fondo; }
    void setPictureBack(const QPixmap& p);
    QPixmap Icon() const { return m_icono; }
    void setIcon(const QPixmap& p);
    quint32 TextColor() const { return m_texto; }
    void setTextColor(quint32 c);
    quint32 HeaderColor() const { return m_cabecera; }
    void setHeaderColor(quint32 c);
    bool PanelOpen() const { return m_abierto; }
    void setPanelOpen(bool v);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 c);
    bool CanExpand() const { return m_expandible; }
    void setCanExpand(bool v);
    double SizeHeight() const { return m_altoTwips; }
    void setSizeHeight(double twips);

    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap GuardarPropiedades() const;

    // Colour of header row y (1 lightest .. 24 darkest) and a colour moved by delta per channel.
    static QColor ColorFila(quint32 cabecera, int brillo, int y);
    static QColor AjustarColor(quint32 color, int delta);
    // Where the caption starts (8 without an icon, 26 with one).
    int IzquierdaTexto() const { return m_icono.isNull() ? 8 : 26; }

    QWidget* Picture1;   // the expand button
    static constexpr int kAltoCerrado = 390;   // twips: the header and two shadow rows

signals:
    void MouseMove(int Button, int Shift, float X, float y);
    void Expand(bool State);
    void PropiedadCambiada(const QString& nombre);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Disponer();
    void alternar();
    QString m_caption;
    QPixmap m_icono, m_fondo;
    quint32 m_backColor, m_texto = 0, m_cabecera = 8421504;
    bool m_abierto = true, m_expandible = true, m_enabled = true;
    QList<QPointer<QWidget>> m_ocultos;   // the content the closed panel hides
    double m_altoTwips = 1000;
    qint16 m_brillo = 4;
};
