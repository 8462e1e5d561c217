#pragma once
#include "remote/MonitorTabletasBD.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class clsSystray;

// The hidden tablet-control form of the master, support and school-register terminals: it runs
// the tablet monitor and shows, where the desktop has a notification area, an icon whose picture
// changes every second while the monitor runs.
class FrmPDA : public QWidget {
    Q_OBJECT
public:
    explicit FrmPDA(QWidget* parent = nullptr);
    ~FrmPDA() override;

    // The one form of the run, loaded hidden (its timers start); nothing when already loaded.
    static FrmPDA* Cargar();
    static FrmPDA* Instancia();
    static void Descargar();

    MonitorTabletas& Monitor() { return m_monitor; }
    QTimer& TmrIcono() { return m_tmrIcono; }
    // The picture shown last (0 or 1) and the icon's tooltip.
    int EstadoIcono() const { return m_estadoIcono; }
    QString TextoIcono() const { return m_textoIcono; }
    static QPixmap Imagen(int estado);
    // Nothing where the desktop has no notification area.
    clsSystray* SysTray() const { return m_sysTray; }

    void TmrIcono_Timer();

private:
    MonitorTabletasBD m_monitor;
    QTimer m_tmrIcono;
    clsSystray* m_sysTray = nullptr;
    int m_estadoIcono = 0;
    QString m_textoIcono;
    void mostrarIcono(int estado, const QString& texto);
};
