/*
 * Runs a modal photo picker of employees on top of a SeleccionEmpleado, which holds the people,
 * the grid shape, the highlight and the choice. The constructor builds one button per employee and
 * sizes the grid to the screen. Touches and keys go to m_sel, and then resaltar repaints which
 * button is red. The dialog accepts only when m_sel.Elegir agrees. done() closes m_sel exactly
 * once, whatever way the dialog ends, and Elegir reads idTercero after exec returns.
 */
#include "staff/screens/DialogSeleccionEmpleado.h"
#include "parties/screens/DialogosVecinos.h"
#include "shell/Dao_Pw.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace dialog_seleccion_empleado {

// An empty or undecodable photo is replaced by the default image.
QPixmap foto(const clsUsuario& u)
{
    QPixmap p;
    if (u.Imagen().isEmpty() || !p.loadFromData(u.Imagen()))
        p.loadFromData(Dao_Pw::ImagenPorDefecto());
    return p;
}

const QString Normal = QStringLiteral("QToolButton { background: #f4f4f4; border: 2px solid #9a9a9a; border-radius: 6px; font-size: 14pt; }");
const QString Rojo = QStringLiteral("QToolButton { background: #ff0000; color: white; border: 3px solid #800000; border-radius: 6px; "
                                    "font-size: 15pt; font-weight: bold; }");

} // namespace dialog_seleccion_empleado

namespace dse = dialog_seleccion_empleado;

DialogSeleccionEmpleado::DialogSeleccionEmpleado(SeleccionEmpleado seleccion, QWidget* parent) : QDialog(parent), m_sel(std::move(seleccion))
{
    setWindowTitle(QStringLiteral("Empleados"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Seleccione con un clic sobre la foto del empleado"));
    QFont f = Label1->font();
    f.setPointSize(14);
    Label1->setFont(f);
    Frame1 = new QFrame;
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(Frame1);
    rejilla->setSpacing(8);
    const int columnas = m_sel.Columnas();
    const int filas = m_sel.Filas();
    const QScreen* pantalla = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // Uses 90% of the parent's screen or of the primary one. With no screen at all, it uses a
    // fixed 1229x691 and skips centring.
    const QSize tamano = pantalla ? pantalla->availableGeometry().size() * 0.9 : QSize(1229, 691);
    // The side is the smaller of the width and height share per cell, minus 12. For 4 columns, 3
    // rows and 1728x972: (1728-60)/4 = 417, (972-120)/3 = 284, so the side is 272 and the icon is
    // 136. With no columns the side is 100.
    const int lado = columnas > 0 ? qMin((tamano.width() - 60) / columnas, (tamano.height() - 120) / qMax(filas, 1)) - 12 : 100;
    for (int i = 0; i < m_sel.Empleados().size(); ++i) {
        const clsUsuario& u = m_sel.Empleados()[i];
        auto* b = new QToolButton;
        b->setText(u.Nombre());
        b->setIcon(QIcon(dse::foto(u)));
        b->setIconSize(QSize(lado / 2, lado / 2));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setMinimumSize(96, 96);
        b->setFocusPolicy(Qt::NoFocus);
        // Buttons fill row by row; with 4 columns, i = 5 lands at row 1, column 1.
        rejilla->addWidget(b, i / columnas, i % columnas);
        connect(b, &QToolButton::clicked, this, [this, i] { Pulsar(i); });
        CommandFoto << b;
    }
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addWidget(Frame1, 1);
    resize(tamano);
    if (pantalla)
        move(pantalla->availableGeometry().center() - rect().center());
    // Paints the starting highlight before the dialog is shown.
    resaltar();
}

int DialogSeleccionEmpleado::Elegir(QWidget* padre, const QString& accesos)
{
    SeleccionEmpleado s(accesos);
    // With nobody to offer, the dialog is never built or shown.
    if (!s.HayEmpleados())
        return 0;
    DialogSeleccionEmpleado d(std::move(s), padre);
    d.exec();
    // Gives whatever id m_sel holds after the dialog closes, whether or not anyone was chosen.
    return d.idTercero();
}

void DialogSeleccionEmpleado::resaltar()
{
    for (int i = 0; i < CommandFoto.size(); ++i)
        CommandFoto[i]->setStyleSheet(i == m_sel.Resaltado() ? dse::Rojo : dse::Normal);
}

void DialogSeleccionEmpleado::Pulsar(int indice)
{
    // If m_sel refuses the index, the dialog stays open.
    if (m_sel.Elegir(indice))
        accept();
}

void DialogSeleccionEmpleado::Tecla(int codigo)
{
    // Enter chooses the highlighted person through the same path as a touch; any other code moves
    // the highlight.
    if (codigo == 13) {
        Pulsar(m_sel.Resaltado());
        return;
    }
    m_sel.Mover(codigo);
    resaltar();
}

void DialogSeleccionEmpleado::keyPressEvent(QKeyEvent* e)
{
    // Qt keys become the codes 37..40 and 13 that Tecla expects. Other keys, such as Escape, go to
    // QDialog and can end in done().
    switch (e->key()) {
    case Qt::Key_Left: Tecla(37); return;
    case Qt::Key_Up: Tecla(38); return;
    case Qt::Key_Right: Tecla(39); return;
    case Qt::Key_Down: Tecla(40); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Tecla(13); return;
    default: QDialog::keyPressEvent(e);
    }
}

void DialogSeleccionEmpleado::done(int r)
{
    // The flag makes Cerrar run only once, even if done() is reached more than once.
    if (!m_cerrado) {
        m_cerrado = true;
        m_sel.Cerrar();
    }
    QDialog::done(r);
}
