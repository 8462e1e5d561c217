#pragma once
#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;

// Mouse-wheel scrolling of grids: each wheel message that reaches a hooked window scrolls it one
// line up or down, whatever distance the message carries. The hooks an object made come off when
// the object ends; a hook comes off by itself when its window is destroyed.
class clsMW : public QObject {
    Q_OBJECT
public:
    explicit clsMW(QObject* padre = nullptr);
    ~clsMW() override;

    // Hooks the window: a table or any scrollable view scrolls its rows, a scroll bar moves one
    // step; any other window is hooked and left as it is. Returns false, with the error reported,
    // for no window or one this object already hooked.
    bool InitMouseWheel(QWidget* ventana);
    // The window's hook of any object, if there is one.
    static bool Enganchada(QWidget* ventana);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Gancho {
        QPointer<QWidget> ventana;   // what was hooked
        QPointer<QWidget> receptor;  // where its wheel messages arrive (a view's viewport)
    };
    QVector<Gancho> m_ganchos;
    static void Reportar(const QString& rutina, const QString& mensaje);
};
