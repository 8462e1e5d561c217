#pragma once
#include <QIcon>
#include <QObject>
#include <QPixmap>

class CajaImagen;
class QSystemTrayIcon;
class QWidget;

// One icon of the program in the desktop's notification area, with its tooltip, balloon tips and
// clicks. Texts are cut to the lengths the notification area takes (tooltip 127 characters,
// balloon text 255, balloon title 63). Without a notification area nothing shows.
class clsSystray : public QObject {
    Q_OBJECT
public:
    explicit clsSystray(QObject* parent = nullptr);
    ~clsSystray() override;

    // Icon from what is drawn on the box; a colour of 0 or more is transparent in its top-left
    // 32 x 32 pixels (a negative colour: no transparency). Colours are RGB with red low.
    void DrawIcon(CajaImagen* ppic, qint32 plngTransparentColor);
    bool Init(QWidget* pfrm, const QString& pstrTooltip);
    // Notifications by number: 514 left click, 517 right click, 515 double click,
    // 1027 balloon hidden, 1028 balloon timed out, 1029 balloon clicked.
    void MouseMove(int Button, int mensaje, int otro = 0);
    void SetIcon(const QPixmap& Image, const QString& tip);
    // penIcon: 0 none, 1 information, 2 warning, 3 error.
    void ShowBalloonTip(const QString& pstrMessage, qint32 penIcon, const QString& pstrTitle, int plngTimeout);
    QString TooltipText() const { return m_tooltip; }
    void setTooltipText(const QString& t);
    void delIcon();

    // What the notification area shows now.
    QIcon IconoActual() const;
    QString TipActual() const;
    QString UltimoGloboTexto() const { return m_globoTexto; }
    QString UltimoGloboTitulo() const { return m_globoTitulo; }
    bool Visible() const;

    static QImage IconoTransparente(const QImage& imagen, const QColor& transparente);

signals:
    void LeftClick();
    void RightClick();
    void doubleClick();
    void BalloonHide();
    void BalloonTimeOut();
    void BalloonClicked();

private:
    QSystemTrayIcon* m_icono;
    QString m_tooltip;
    QString m_globoTexto, m_globoTitulo;
};
