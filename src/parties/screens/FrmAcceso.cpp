/*
 * Builds the window that lists every user from Dao_Pw in a filterable report grid. A double click
 * on a row opens dlgAcceso modally with that row's idTercero, and the add button opens it with 0.
 * The list is read again after the dialog closes and whenever the window is activated. CargarLista
 * rebuilds the grid from nothing: headings in row 0, one tab-separated line for each user, and
 * column widths grown to fit the longest text. The add button is created for everyone but is shown
 * only when the current user has the "Registrar Accesos" function.
 */
#include "parties/screens/FrmAcceso.h"
#include "shell/Dao_Pw.h"
#include "parties/screens/dlgAcceso.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

FrmAcceso::FrmAcceso(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmAcceso"));
    setWindowTitle(QStringLiteral("Administrador de Terceros"));
    setWindowIcon(QApplication::windowIcon());
    resize(Twips::aPx(15000, 9000));

    auto* marco = new QFrame(this);
    marco->setGeometry(Twips::aPx(120, 120, 14760, 900));
    lblCaption[0] = new QLabel(QStringLiteral("Lista de usuarios "), marco);
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPointSizeF(14);
    titulo.setBold(true);
    lblCaption[0]->setFont(titulo);
    lblCaption[0]->setGeometry(Twips::aPx(120, 60, 14000, 420));
    lblCaption[1] = new QLabel(
        QStringLiteral("Haga doble clic sobre el usuario para modificarlo o clic en nuevo para registrar un usuario"), marco);
    lblCaption[1]->setGeometry(Twips::aPx(120, 480, 14000, 360));

    TablaUsuarios = new FlexGridReport(this);
    TablaUsuarios->setObjectName(QStringLiteral("TablaUsuarios"));
    TablaUsuarios->setFiltro(true);
    TablaUsuarios->setGeometry(Twips::aPx(120, 1080, 14760, 6600));

    btnAdicionar = new BtnGeneral(this);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    btnAdicionar->setTipo(9);
    btnAdicionar->setCaption(QStringLiteral("Agregar nuevo"));
    // Hidden by default; only the rights check below shows it.
    btnAdicionar->hide();
    ButtonCerrar = new BtnGeneral(this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));
    ButtonCerrar->setTipo(3);
    // Uses width() and height() after the resize, placing the button in the bottom-right corner
    // with a margin of 120.
    ButtonCerrar->move(width() - ButtonCerrar->width() - Twips::aPx(120), height() - ButtonCerrar->height() - Twips::aPx(120));
    btnAdicionar->move(ButtonCerrar->x() - btnAdicionar->width() - Twips::aPx(120), ButtonCerrar->y());

    if (UsuarioActual().FuncionActiva(QStringLiteral("Registrar Accesos")))
        btnAdicionar->show();

    connect(TablaUsuarios, &FlexGridReport::DblClk, this, [this] {
        // Column 0 holds idTercero at width 0, so it is read from the current row although it is
        // never seen.
        abrirUsuario(TablaUsuarios->TextMatrix(TablaUsuarios->row(), 0).toInt());
    });
    connect(TablaUsuarios, &FlexGridReport::SolicitudExportar, this,
            [](QString& t) { t = QStringLiteral("Lista de personal registrado"); });
    connect(btnAdicionar, &BtnGeneral::Click, this, [this] { abrirUsuario(0); });
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
    TablaUsuarios->NombreArchivo = QStringLiteral("Lista de personal registrado");
}

bool FrmAcceso::event(QEvent* e)
{
    // The list is read again whenever the window comes back to the front, so what the
    // registration dialog changed shows at once.
    if (e->type() == QEvent::WindowActivate)
        CargarLista();
    // Passing every event on to QWidget keeps normal activation handling after the reload.
    return QWidget::event(e);
}

void FrmAcceso::abrirUsuario(int idTercero)
{
    // The dialog lives on the stack; exec() blocks until it closes, and then the list is read
    // again.
    dlgAcceso d(this);
    d.setIdTercero(idTercero);
    d.exec();
    CargarLista();
}

void FrmAcceso::CargarLista()
{
    static const char* titulos[] = {"idTercero", "Codigo", "Nombre", "Acceso", "Labor", "Documento", "Direccion", "Telefono"};
    TablaUsuarios->Limpiar();
    // Eight columns, matching the eight headings and the eight cells built for each user.
    TablaUsuarios->setCols(8);
    for (int c = 0; c < 8; ++c)
        TablaUsuarios->setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
    // The widths are the least a column takes: a longer access level or labour widens its
    // column, since a finger cannot hover over a cut cell to read the rest.
    const QFontMetrics medida(FuenteGrilla(PuntosLecturaGrilla));   // the type the grid's format gives its cells
    // Column 0 starts at 0 and the loop below starts at 1, so the id column is never widened and
    // stays hidden.
    int anchos[] = {0, 900, 3900, 1200, 1200, 1200, 2000, 1200};
    for (const RegistroUsuario& u : Dao_Pw().getListaUsuarios(QString(), QString())) {
        const QStringList celdas{QString::number(u.idTercero), QString::number(u.IdEmpleado), u.Nombre, u.acceso,
                                 u.labor, u.Documento, u.Direccion, u.Telefono};
        TablaUsuarios->AddItem(celdas.join(QLatin1Char('\t')));
        for (int c = 1; c < 8; ++c)
            anchos[c] = std::max(anchos[c], int(Twips::aTwips(medida.horizontalAdvance(celdas[c]) + 16)));
    }
    for (int c = 0; c < 8; ++c)
        TablaUsuarios->setColWidth(c, anchos[c]);
    // Formatting comes after the widths are set.
    TablaUsuarios->FormatoTabla();
}
