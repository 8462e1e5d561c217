#pragma once
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>

// Moving a form or a control with the finger or the mouse: press the left button on it, drag,
// release. While a drag with LimitarArea is on, the pointer cannot leave the container's client
// area, and the drop keeps the control inside it.
class ArrastreControl : public QObject {
    Q_OBJECT
public:
    bool Arrastrando() const { return m_arrastrando; }
    // The screen rectangle the pointer is held in; empty when it is free.
    QRect PunteroConfinado() const { return m_confin; }
    ~ArrastreControl() override;

protected:
    explicit ArrastreControl(QObject* parent = nullptr);
    void enganchar(QWidget* observado, QWidget* movido);
    bool eventFilter(QObject* o, QEvent* e) override;
    // Press: whether it starts a drag, and the start point.
    virtual bool empezar(const QPointF& pos, QPointF& inicio);
    virtual void mover(const QPointF& pos);
    virtual bool confinaPuntero() const { return m_limitar; }
    void soltar();

    QPointer<QWidget> m_observado;
    QPointer<QWidget> m_movido;
    bool m_limitar = false;
    bool m_arrastrando = false;
    QPointF m_inicio;
    QRect m_confin;
};

class clsFrameDrag : public ArrastreControl {
    Q_OBJECT
public:
    explicit clsFrameDrag(QObject* parent = nullptr) : ArrastreControl(parent) {}
    void Class_Init(QWidget* ControlFrame) { enganchar(ControlFrame, ControlFrame); }
    bool LimitarArea() const { return m_limitar; }
    void setLimitarArea(bool v) { m_limitar = v; }
};

class clsImageDrag : public ArrastreControl {
    Q_OBJECT
public:
    explicit clsImageDrag(QObject* parent = nullptr) : ArrastreControl(parent) {}
    void Class_Init(QWidget* ElImage) { enganchar(ElImage, ElImage); }
    bool LimitarArea() const { return m_limitar; }
    void setLimitarArea(bool v) { m_limitar = v; }
};

class clsLabelDrag : public ArrastreControl {
    Q_OBJECT
public:
    explicit clsLabelDrag(QObject* parent = nullptr) : ArrastreControl(parent) {}
    void Class_Init(QWidget* ControlLabel) { enganchar(ControlLabel, ControlLabel); }
    bool LimitarArea() const { return m_limitar; }
    void setLimitarArea(bool v) { m_limitar = v; }
};

class clsPicDrag : public ArrastreControl {
    Q_OBJECT
public:
    explicit clsPicDrag(QObject* parent = nullptr) : ArrastreControl(parent) {}
    void Class_Init(QWidget* PicBox) { enganchar(PicBox, PicBox); }
    bool LimitarArea() const { return m_limitar; }
    void setLimitarArea(bool v) { m_limitar = v; }
};

// Moves the whole window; never holds the pointer.
class clsFormDrag : public ArrastreControl {
    Q_OBJECT
public:
    explicit clsFormDrag(QObject* parent = nullptr) : ArrastreControl(parent) {}
    void Class_Init(QWidget* ElForm) { enganchar(ElForm, ElForm ? ElForm->window() : nullptr); }
};

// A shape has no mouse of its own: its form is watched, and a press on the shape's rectangle
// (edges included) starts the drag. The pointer is never held.
class clsShape : public ArrastreControl {
    Q_OBJECT
public:
    explicit clsShape(QObject* parent = nullptr) : ArrastreControl(parent) {}
    void Class_Init(QWidget* ElForm, QWidget* Elshape);
    bool LimitarArea() const { return m_limitar; }
    void setLimitarArea(bool v) { m_limitar = v; }

protected:
    bool empezar(const QPointF& pos, QPointF& inicio) override;
    void mover(const QPointF& pos) override;
    bool confinaPuntero() const override { return false; }
};
