/*
 * Lets the user enter the supply quantities used by one order line. Abrir sets the product code
 * and order line id, then runs Cargar, and shows the modal dialog only when the product has
 * supplies. Cargar lists each supply with quantity 0 and its estimated cost. Selecting a row puts
 * the grid's edit box on Cantidad. Grabar sends code, name and quantity from every row to
 * ModificarFormulacion::Grabar and closes with accept only when that succeeds.
 */
#include "orders/screens/dlgModificarFormulacion.h"
#include "data/Interlocutor.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "orders/ModificarFormulacion.h"
#include "parties/screens/DialogosVecinos.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

void dlgModificarFormulacion::Abrir(QWidget* padre, const QString& codigoProducto, const QString& idComanda)
{
    // A stack dialog: exec blocks until it closes, and it is destroyed when Abrir returns.
    dlgModificarFormulacion d(padre);
    d.CodigoProducto = codigoProducto;
    d.idcomanda = idComanda;
    // When Cargar returns false the warning has already been shown and the dialog never opens.
    if (d.Cargar())
        d.exec();
}

dlgModificarFormulacion::dlgModificarFormulacion(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgModificarFormulacion"));
    setWindowTitle(QStringLiteral("Formulacion"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    ldlCaption = new QLabel(QStringLiteral("Selecciona el insumo y escriba la cantidad que se uso seguida de la tacla Enter. "
                                           "Cuando termine haga clic en grabar."));
    ldlCaption->setWordWrap(true);
    QFont f = ldlCaption->font();
    f.setPointSizeF(f.pointSizeF() * 1.2);
    ldlCaption->setFont(f);
    msgFormulacion = new FlexGridReport;
    // The grid gets a filter and loses its print button, since this list is edited, not printed.
    msgFormulacion->setFiltro(true);
    msgFormulacion->BotonImprimir()->hide();
    msgFormulacion->setRowHeightMin(660);
    // Numbers as typed: digits, one decimal comma (a point becomes it), backspace.
    msgFormulacion->setTipoTextPivote(3);
    // Dragging inside the table scrolls it, for touch screens.
    QScroller::grabGesture(msgFormulacion->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    cmdGrabar = new BtnGeneral;
    cmdGrabar->setTipo(1);
    cmdGrabar->setCaption(QStringLiteral("Grabar"));
    cmdCerrar = new BtnGeneral;
    cmdCerrar->setTipo(3);
    cmdCerrar->setCaption(QStringLiteral("Salir"));
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(cmdGrabar);
    pie->addWidget(cmdCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(ldlCaption);
    l->addWidget(msgFormulacion, 1);
    l->addLayout(pie);
    resize(1000, 680);

    connect(msgFormulacion, &FlexGridReport::SelectRow, this, &dlgModificarFormulacion::msgFormulacion_SelectRow);
    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgModificarFormulacion::cmdGrabar_Click);
    // Salir rejects, so nothing is stored.
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

bool dlgModificarFormulacion::Cargar()
{
    const QVector<ModificarFormulacion::Linea> lineas = ModificarFormulacion::Lineas(CodigoProducto);
    // A product with no supplies only gets the warning; the grid is left untouched.
    if (lineas.isEmpty()) {
        MsgInformacion(QStringLiteral("El producto no registra modificaciones para la formulacion"), QApplication::applicationName());
        return false;
    }
    // Cleared first, so the grid holds the title row at 0 and then exactly this product's
    // supplies.
    msgFormulacion->Limpiar();
    msgFormulacion->setCols(5);
    msgFormulacion->setRows(1);
    const QStringList titulos{QStringLiteral("Codigo"), QStringLiteral("Referencia"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                              QStringLiteral("Costo")};
    for (int c = 0; c < titulos.size(); ++c)
        msgFormulacion->setTextMatrix(0, c, titulos.at(c));
    // Every supply starts at quantity "0", and its cost is shown through FormatoNumero.
    for (const ModificarFormulacion::Linea& s : lineas)
        msgFormulacion->AddItem(QStringList{s.Codigo, s.Referencia, s.Nombre, QStringLiteral("0"), FormatoNumero(s.CostoEstimado)}
                                    .join(QLatin1Char('\t')));
    msgFormulacion->FormatoTabla();
    // Codigo's width 0 hides it from view while Grabar still reads it by title.
    const int anchos[] = {0, 1200, 3500, 1500, 1500};
    for (int c = 0; c < 5; ++c)
        msgFormulacion->setColWidth(c, anchos[c]);
    return true;
}

void dlgModificarFormulacion::msgFormulacion_SelectRow()
{
    // Row 0 is the title row, and a value below 0 means no row is selected; neither is edited.
    if (msgFormulacion->row() < 1)
        return;
    // The edit box goes over the Cantidad cell with its text selected, so typing replaces the
    // quantity.
    msgFormulacion->UbicarTextBox(QStringLiteral("Cantidad"));
    msgFormulacion->TextPivote()->SeleccionarTodo();
}

void dlgModificarFormulacion::cmdGrabar_Click()
{
    // Every row of the full table, whatever the filter shows.
    QVector<ModificarFormulacion::Cantidad> cantidades;
    // Row 0 is the title row. Cells are read by column title, so the column order doesn't matter
    // here.
    for (int fila = 1; fila < msgFormulacion->RowsAux(); ++fila)
        cantidades << ModificarFormulacion::Cantidad{msgFormulacion->ValorAuxiliar(fila, QStringLiteral("Codigo")),
                                                      msgFormulacion->ValorAuxiliar(fila, QStringLiteral("Nombre")),
                                                      msgFormulacion->ValorAuxiliar(fila, QStringLiteral("Cantidad"))};
    // On failure the dialog stays open with the quantities as entered.
    if (ModificarFormulacion::Grabar(idcomanda, CodigoProducto, cantidades))
        accept();
}
