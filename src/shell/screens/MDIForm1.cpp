/*
 * Runs the main window's life. The constructor publishes the window as the instance, and Cargar
 * runs start-up and then the registered log-in callback. Closing the window closes the others
 * before shutting the system down. The callback lives in a function-local static, so it can be
 * registered before any window exists.
 */
#include "shell/screens/MDIForm1.h"
#include "shell/screens/dlgCompactarBd.h"
#include "shell/Arranque.h"
#include "shell/FinPrograma.h"
#include "data/RutaPrograma.h"
#include "ui/touch/Tactil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QScreen>

namespace {
MDIForm1::InicioSesion& inicioSesion()
{
    static MDIForm1::InicioSesion i;
    return i;
}
MDIForm1* instanciaMdi = nullptr;
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    // The newest window becomes the instance. The destructor clears it only if it still points
    // here, so an older window's destruction leaves a newer one in place.
    instanciaMdi = this;
    setWindowTitle(QStringLiteral("PelmarPOS"));
    setMinimumSize(800, 600);
}

MDIForm1::~MDIForm1()
{
    if (instanciaMdi == this)
        instanciaMdi = nullptr;
}

MDIForm1* MDIForm1::Instancia() { return instanciaMdi; }

void MDIForm1::RegistrarInicioSesion(InicioSesion inicio)
{
    inicioSesion() = std::move(inicio);
}

bool MDIForm1::Cargar()
{
    // The compaction dialog is handed to IniciarSistema, which decides whether to show it. A false
    // result stops start-up before the title, icon or company programs are set up.
    const bool ok = IniciarSistema([this] {
        dlgCompactarBd dlg(this);
        dlg.setEsCompactacion(true);
        dlg.exec();
    });
    if (!ok)
        return false;
    setWindowTitle(TituloPrincipal());
    const QString icono = RutaAplicacion() + QStringLiteral("/imagenes/icono.ico");
    if (QFileInfo::exists(icono))
        QApplication::setWindowIcon(QIcon(icono));   // every window of the system takes it
    IniciarProgramasCompania();
    // An empty std::function tests false, so without a registered log-in start-up ends here.
    if (inicioSesion())
        inicioSesion()(this);
    return true;
}

void MDIForm1::Mostrar()
{
    Tactil::PantallaCompleta(this);
}

void MDIForm1::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the run, whatever else is open; each open screen is closed
    // first, so that one holding unsaved work asks the person and may keep the run going.
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    for (QWidget* w : ventanas) {
        // Only visible real windows other than this one are asked to close; popups and tooltips
        // are passed over.
        if (w == this || !w->isVisible() || !w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (!w->close()) {
            // One refused close cancels the whole shutdown, but windows closed before it stay
            // closed.
            e->ignore();
            return;
        }
    }
    TerminarSistema();
    LiberarInstancia();
    e->accept();
    FinalizarPrograma();
}

void MDIForm1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fondo(rect().topLeft(), rect().bottomLeft());
    fondo.setColorAt(0, QColor(0x23, 0x3e, 0x63));
    fondo.setColorAt(1, QColor(0x10, 0x1c, 0x2e));
    p.fillRect(rect(), fondo);
    QFont f = font();
    f.setPointSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("PelmarPOS"));
}

QPixmap MDIForm1::imgEditar()
{
    QPixmap px(20, 20);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(10, 10);
    // Drawing about the centre at 45 degrees keeps the pencil inside the 20-pixel square: the body
    // runs from -9 to 4 and the tip from 4 to 9.
    p.rotate(45);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x10), 1));
    p.setBrush(QColor(0xf2, 0xb1, 0x34));
    p.drawRect(QRectF(-2.5, -9, 5, 13));          // the pencil's body
    p.setBrush(QColor(0xe8, 0xc9, 0x9b));
    p.drawPolygon(QPolygonF({QPointF(-2.5, 4), QPointF(2.5, 4), QPointF(0, 9)}));   // its tip
    return px;
}

QPixmap MDIForm1::imgEliminar()
{
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 3, Qt::SolidLine, Qt::RoundCap));
    // Half-pixel coordinates and round caps keep the 3-pixel cross centred and soft-ended within
    // 16 pixels.
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return px;
}
