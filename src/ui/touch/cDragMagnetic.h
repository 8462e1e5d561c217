#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <optional>

class QWidget;

// Lets the user pick up a registered child control with the left button and drag it as a half
// transparent floating window, its edges snapping to the other registered controls and to the
// parent's edges (or held inside the parent), and drops it back into its parent where it was
// released.
class cDragMagnetic : public QObject {
    Q_OBJECT
public:
    explicit cDragMagnetic(QObject* parent = nullptr);
    ~cDragMagnetic() override;

    // Registers a control; HeaderW and HeaderH above 0 limit the grab area to that corner
    // rectangle. vData comes back in the events; a text that is no whole number raises
    // std::invalid_argument (the control stays registered).
    bool AddControl(QWidget* lHwnd, const QString& vData, qint32 HeaderW, qint32 HeaderH);

    qint16 MagneticLevel() const { return m_nivel; }
    void setMagneticLevel(qint16 New_MagneticLevel) { m_nivel = New_MagneticLevel; }
    bool OnlyWorkArea() const { return m_soloArea; }
    void setOnlyWorkArea(bool v) { m_soloArea = v; }
    bool MagneticControls() const { return m_imanControles; }
    void setMagneticControls(bool v) { m_imanControles = v; }
    bool MagneticParent() const { return m_imanPadre; }
    void setMagneticParent(bool v) { m_imanPadre = v; }

    // Where the dragged window goes (screen pixels), or nothing in the dead zone right after the
    // press. padre: the parent's client area on screen; otros: the other registered windows.
    struct Entrada {
        QRect padre;
        QSize tamano;
        QPoint puntero, agarre, inicioPuntero;
        QVector<QRect> otros;
        int nivel = 10;
        bool soloArea = false, imanControles = true, imanPadre = true;
    };
    static std::optional<QPoint> Posicion(const Entrada& e);

    bool Arrastrando() const { return m_arrastrando; }

signals:
    void EndDrag(QWidget* hwnd, const QString& vData, double X, double y);
    void StarDrag(QWidget* hwnd, const QString& vData, double X, double y);
    void Dragin(QWidget* hwnd, const QString& vData, double X, double y);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void reportar(const QString& mensaje);
    void empezar(QWidget* w, const QPoint& global, const QPoint& local);
    void mover(const QPoint& global);
    void soltar();

    QVector<QPointer<QWidget>> m_registrados;
    qint16 m_nivel = 10;
    bool m_soloArea = false, m_imanControles = true, m_imanPadre = true;
    bool m_arrastrando = false;
    QPointer<QWidget> m_ventana, m_padre;
    QString m_vData;
    QPoint m_agarre, m_inicioPuntero, m_origenPadre;
    Qt::WindowFlags m_banderas;
};
