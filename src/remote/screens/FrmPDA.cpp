/*
 * Keeps one hidden tablet-control form for the run, held by a guarded pointer that empties itself
 * when the form is deleted. Cargar creates it on first call and ties its deletion to the
 * application's quit signal. The form starts the tablet monitor and a one-second timer that
 * alternates the tray icon's picture. A start-up task loads the form when the tablet stage applies
 * to the terminal's mode.
 */
#include "remote/screens/FrmPDA.h"
#include "data/VariablesEntorno.h"
#include "shell/Acceso.h"
#include "shell/EtapaArranque.h"
#include "shell/frmPreLoad.h"
#include "ui/touch/clsSystray.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QSystemTrayIcon>

namespace frm_pda {
QPointer<FrmPDA>& instancia()
{
    static QPointer<FrmPDA> f;
    return f;
}
}

// The second start-up stage loads the tablet control where the terminal mode calls for it.
static const TareaArranque cargaControlTabletas(QStringLiteral("control de tabletas"), 60, [] {
    if (EtapaArranque::Aplica(EtapaArranque::Paso::Tabletas, ajustes().identidad.ModoFuncionamiento, ModoTerminal))
        FrmPDA::Cargar();
});

FrmPDA::FrmPDA(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("CONTROL DE PDA"));
    setWindowIcon(QApplication::windowIcon());
    m_tmrIcono.setInterval(1000);
    connect(&m_tmrIcono, &QTimer::timeout, this, &FrmPDA::TmrIcono_Timer);
    hide();
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_sysTray = new clsSystray(this);
        m_sysTray->Init(this, QStringLiteral("Control Tablet Pelmar"));
    }
    // The first tooltip reads "Conectando"; from the first timer tick on it reads "Conectado".
    mostrarIcono(0, QStringLiteral("Conectando"));
    m_monitor.Iniciar();
    m_tmrIcono.start();
}

FrmPDA::~FrmPDA()
{
    // The monitor is stopped before the members are destroyed, and the tray icon is removed only
    // when one was made.
    m_monitor.Detener();
    if (m_sysTray)
        m_sysTray->delIcon();
}

FrmPDA* FrmPDA::Cargar()
{
    auto& f = frm_pda::instancia();
    if (!f) {
        // The QPointer turns null when the form is deleted, so a Cargar after Descargar creates a
        // new form.
        f = new FrmPDA;
        // Hidden for the whole run; it goes when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, f, [] { FrmPDA::Descargar(); });
    }
    return f;
}

FrmPDA* FrmPDA::Instancia() { return frm_pda::instancia(); }

void FrmPDA::Descargar()
{
    // Deleting through data() does nothing when no form is loaded.
    delete frm_pda::instancia().data();
}

void FrmPDA::TmrIcono_Timer()
{
    // Flips between pictures 0 and 1 on every tick.
    mostrarIcono(m_estadoIcono == 0 ? 1 : 0, QStringLiteral("Conectado"));
}

void FrmPDA::mostrarIcono(int estado, const QString& texto)
{
    m_estadoIcono = estado;
    m_textoIcono = texto;
    if (m_sysTray)
        m_sysTray->SetIcon(Imagen(estado), texto);
}

QPixmap FrmPDA::Imagen(int estado)
{
    // A tablet whose screen lights up in turn: grey-blue, then green with the signal arcs.
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    g.setBrush(QColor(0x45, 0x45, 0x45));
    g.drawRoundedRect(QRectF(4, 2, 24, 28), 4, 4);
    g.setPen(Qt::NoPen);
    g.setBrush(estado == 0 ? QColor(0x7d, 0x9c, 0xb8) : QColor(0x3c, 0xb4, 0x4a));
    g.drawRect(QRectF(7, 5, 18, 20));
    g.setBrush(QColor(0xd0, 0xd0, 0xd0));
    g.drawEllipse(QRectF(14.5, 26, 3, 3));
    if (estado == 1) {
        g.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        // Draws three arcs of radius 3, 6 and 9 around (16, 19), each spanning 45 to 135 degrees.
        // Qt gives arc angles in sixteenths of a degree.
        for (int r = 3; r <= 9; r += 3)
            g.drawArc(QRectF(16 - r, 19 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    return p;
}
