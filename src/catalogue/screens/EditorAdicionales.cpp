/*
 * Widget that edits the add-on lines of one product in an eight-column grid, with a side list of
 * the groups in order. Lines are added or edited through a panel holding a supply search, a
 * quantity and a group name. Aceptar writes the panel into the row being edited, then rebuilds the
 * group combo and the order list from the grid. Filas and Orden read the grid and the list back
 * out for saving. Row 0 of the grid is the titles, so data rows start at 1. m_fila is the row the
 * panel edits, -1 when none.
 */
#include "catalogue/screens/EditorAdicionales.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"
#include "catalogue/screens/BusquedaInsumos.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "catalogue/DAO_Insumos.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/ControlPanelXP.h"

#include <QComboBox>
#include <algorithm>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral("Datos de Registro");

// A supply's code whole, in the font the lines are shown in (EstiloTabla's), in twips.
int anchoCodigo(const GrillaFlex* g)
{
    // The font is never below 8 points. At PuntosLecturaGrilla 10, eight zeros are measured in a
    // 10-point font, 12 pixels are added as margin, and the sum is converted to twips.
    QFont f = g->font();
    f.setPointSizeF(std::max(8.0, PuntosLecturaGrilla));
    return int(Twips::aTwips(QFontMetrics(f).horizontalAdvance(QStringLiteral("00000000")) + 12));
}
}

EditorAdicionales::EditorAdicionales(QWidget* parent) : QWidget(parent)
{
    msgAdicionales = new GrillaFlex(this);
    // Both grids are read-only; lines change only through the panel and the Editar and Eliminar
    // columns.
    msgAdicionales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgAdicionales->setMinimumHeight(180);
    msgListaOrden = new GrillaFlex(this);
    msgListaOrden->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgListaOrden->setMaximumWidth(180);
    cpxDatoAcompanamiento = new ControlPanelXP(this);
    cpxDatoAcompanamiento->setCaption(QStringLiteral("Dato Acompanamiento"));
    txtNombreInsumo = new TextSearch(cpxDatoAcompanamiento);
    txtNombreInsumo->setMinimumSize(360, Tactil::AltoDedo);
    // The panel would cut the list, and the quantity under the box must stay free.
    txtNombreInsumo->setListaFlotante(true);
    LabelMedida = new QLabel(QStringLiteral("Medida"), cpxDatoAcompanamiento);
    txtCantidad = new TextValidador(cpxDatoAcompanamiento);
    txtCantidad->setCaption(QStringLiteral("Cantidad"));
    txtCantidad->setTipo(3);
    txtCantidad->setMinimumHeight(Tactil::AltoDedo);
    cmbGrupo = new QComboBox(cpxDatoAcompanamiento);
    // Editable, so a new group name can be typed as well as picked from the groups already in the
    // grid.
    cmbGrupo->setEditable(true);
    cmbGrupo->setPlaceholderText(QStringLiteral("Nombre Grupo"));
    cmbGrupo->setMinimumHeight(Tactil::AltoDedo);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), cpxDatoAcompanamiento);
    cmdCerrar = new QPushButton(QStringLiteral("Cerrar"), cpxDatoAcompanamiento);
    auto* lp = new QGridLayout(cpxDatoAcompanamiento);
    lp->setContentsMargins(8, 30, 8, 8);
    lp->addWidget(txtNombreInsumo, 0, 0, 1, 3);
    lp->addWidget(LabelMedida, 1, 0);
    lp->addWidget(txtCantidad, 1, 1);
    lp->addWidget(cmbGrupo, 1, 2);
    lp->addWidget(cmdAceptar, 2, 1);
    lp->addWidget(cmdCerrar, 2, 2);
    cpxDatoAcompanamiento->setMinimumHeight(150);

    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(msgAdicionales, 0, 0);
    auto* orden = new QVBoxLayout;
    orden->addWidget(new QLabel(QStringLiteral("Orden Acompañamientos"), this));
    orden->addWidget(msgListaOrden);
    l->addLayout(orden, 0, 1);
    l->addWidget(cpxDatoAcompanamiento, 1, 0, 1, 2);

    connect(txtNombreInsumo, &TextSearch::SelectOption, this, [this](QStringList& v) { ElegirInsumo(v.value(0)); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdCerrar, &QPushButton::clicked, this, &EditorAdicionales::Cerrar);
    // Clicks are routed by column title, and the row acted on is the grid's current row.
    connect(msgAdicionales, &QTableWidget::cellClicked, this, [this](int, int col) {
        const QString t = TextoTituloColumna(col, msgAdicionales);
        if (t == QLatin1String("Editar"))
            Editar(msgAdicionales->Row());
        else if (t == QLatin1String("Eliminar"))
            Eliminar(msgAdicionales->Row());
    });
    // Column 1 holds each group's "+"; touching it moves that group one place up.
    connect(msgListaOrden, &QTableWidget::cellClicked, this, [this](int fila, int col) {
        if (col == 1)
            Subir(fila);
    });
    Tactil::BotonesTactiles(this);
    // Starts with the grids set up, titles only, and the panel hidden.
    Limpiar();
}

void EditorAdicionales::setConsultaInsumos(const QString& sql, int resultados)
{
    // The code and the category whole ("Producto en Proceso" the longest): a finger tells a
    // product from a raw material by them.
    const QFontMetrics fm = txtNombreInsumo->Tabla1()->fontMetrics();
    // Each width is the sample text's width plus 16 pixels, in twips. The name gets 2700, and the
    // third, fourth and sixth fields get 0.
    const auto twips = [&fm](const char* muestra) { return int(Twips::aTwips(fm.horizontalAdvance(QString::fromUtf8(muestra)) + 16)); };
    ConfigurarBusquedaInsumos(txtNombreInsumo, sql, resultados, {twips("000000000"), 2700, 0, 0, twips("Producto en Proceso"), 0});
}

void EditorAdicionales::Limpiar()
{
    txtNombreInsumo->setText(QString());
    txtCantidad->setText(QString());
    // The group combo is emptied too; CargarGrupos refills it after a load or an Aceptar.
    cmbGrupo->clear();
    GrillaFlex* g = msgAdicionales;
    g->Clear();
    g->setCols(8);
    g->setRows(1);
    const QStringList titulos = {QStringLiteral("Index"), QStringLiteral("Nombre Insumo"), QStringLiteral("Cnt"), QStringLiteral("Unidad"),
                                 QStringLiteral("Grupo"), QStringLiteral("Editar"), QStringLiteral("Eliminar"), QStringLiteral("Orden")};
    // Column 7, the group order, is carried in each row at width 0.
    const int anchos[] = {1, 2600, 600, 1200, 1400, 800, 900, 0};   // the code column is set below
    for (int c = 0; c < 8; ++c) {
        g->setTextMatrix(0, c, titulos.at(c));
        g->setColWidth(c, anchos[c]);
    }
    EstiloTabla(g, 8);
    // The code column's width is applied after EstiloTabla so that it is the last width set.
    g->setColWidth(0, anchoCodigo(g));
    msgListaOrden->Clear();
    msgListaOrden->setCols(2);
    // The order list has no title row: its groups start at row 0, which Orden reads and Subir
    // relies on.
    msgListaOrden->setFixedRows(0);
    msgListaOrden->setRows(1);
    msgListaOrden->setColWidth(0, 1500);
    msgListaOrden->setColWidth(1, int(Twips::aTwips(Tactil::AltoDedo)));   // "+": a fingertip wide
    // Once its widths are set, the list is left with no rows.
    msgListaOrden->setRows(0);
    msgListaOrden->horizontalHeader()->hide();
    cpxDatoAcompanamiento->hide();
    Insumo = RegistroInsumo();
    // Nothing is picked and no row is being edited, so Aceptar has nothing to write until a supply
    // is chosen.
    m_fila = -1;
}

void EditorAdicionales::marcas(int fila)
{
    GrillaFlex* g = msgAdicionales;
    // These marks sit in the columns whose titles route clicks to Editar and Eliminar.
    g->setTextMatrix(fila, 5, QStringLiteral("✎"));
    g->setTextMatrix(fila, 6, QStringLiteral("✖"));
    for (int col : {5, 6}) {
        g->setRow(fila);
        g->setCol(col);
        g->setCellAlignment(4);
    }
}

void EditorAdicionales::Cargar(const QVector<FilaAdicional>& filas)
{
    Limpiar();
    for (const FilaAdicional& f : filas) {
        // Tabs split the text into the eight columns. The two empty fields before Orden are the
        // mark columns, filled by marcas.
        msgAdicionales->AddItem(f.Codigo + QLatin1Char('\t') + f.Nombre + QLatin1Char('\t') + f.Cantidad + QLatin1Char('\t') + f.Unidad
                                + QLatin1Char('\t') + f.Grupo + QStringLiteral("\t\t\t") + f.Orden);
        marcas(msgAdicionales->Rows() - 1);
    }
    EstiloTabla(msgAdicionales, 8);
    msgAdicionales->setColWidth(0, anchoCodigo(msgAdicionales));
    // The group combo and the order list are rebuilt from the rows just loaded.
    CargarGrupos();
    CargarOrdenGrupos();
}

QVector<FilaAdicional> EditorAdicionales::Filas() const
{
    QVector<FilaAdicional> r;
    // Rows from 1 skip the titles. Column 7 gives each row's order, and the mark columns 5 and 6
    // are left out.
    for (int f = 1; f < msgAdicionales->Rows(); ++f)
        r.append({msgAdicionales->TextMatrix(f, 0), msgAdicionales->TextMatrix(f, 1), msgAdicionales->TextMatrix(f, 2),
                  msgAdicionales->TextMatrix(f, 3), msgAdicionales->TextMatrix(f, 4), msgAdicionales->TextMatrix(f, 7)});
    return r;
}

QStringList EditorAdicionales::Orden() const
{
    QStringList r;
    // Read from row 0, top to bottom, the rows give the group order as last arranged with Subir.
    for (int f = 0; f < msgListaOrden->Rows(); ++f)
        r << msgListaOrden->TextMatrix(f, 0);
    return r;
}

void EditorAdicionales::CargarGrupos()
{
    // The typed text is kept. With two or more groups the first is shown: ["SALSAS","BEBIDAS"]
    // shows "SALSAS". With fewer, the typed text comes back.
    const QString texto = cmbGrupo->currentText();
    cmbGrupo->clear();
    const QStringList grupos = GruposAcompanamiento::Grupos(Filas());
    cmbGrupo->addItems(grupos);
    cmbGrupo->setEditText(grupos.size() >= 2 ? grupos.first() : texto);
}

void EditorAdicionales::CargarOrdenGrupos()
{
    // Rebuilding from the grid replaces any order Subir had set.
    msgListaOrden->setRows(0);
    for (const QString& g : GruposAcompanamiento::ListaOrden(Filas()))
        msgListaOrden->AddItem(g + QStringLiteral("\t+"));
}

void EditorAdicionales::ElegirInsumo(const QString& codigo)
{
    // The whole supply is read so that Aceptar has its code and the label its unit. An empty unit
    // shows as "Unidad".
    Insumo = DAO_Insumos().getInsumo(codigo);
    txtNombreInsumo->setText(Insumo.Nombre + QStringLiteral("   "));
    LabelMedida->setText(Insumo.medida.isEmpty() ? QStringLiteral("Unidad") : Insumo.medida);
    txtCantidad->setFocus();
}

void EditorAdicionales::Agregar()
{
    txtNombreInsumo->setText(QString());
    txtCantidad->setText(QString());
    // A supply picked for another line is never taken for this one.
    Insumo = RegistroInsumo();
    cpxDatoAcompanamiento->show();
    // A blank row is added at once and becomes the row the panel writes; Cerrar removes it if it
    // still has no code.
    msgAdicionales->AddItem(QString());
    m_fila = msgAdicionales->Rows() - 1;
    msgAdicionales->setRow(m_fila);
    marcas(m_fila);
    EstiloTabla(msgAdicionales, 8);
    txtNombreInsumo->setFocus();
}

void EditorAdicionales::Editar(int fila)
{
    // Row 0 is the titles; rows out of range are ignored.
    if (fila < 1 || fila >= msgAdicionales->Rows())
        return;
    m_fila = fila;
    // The line keeps its own supply unless another one is picked for it.
    Insumo = DAO_Insumos().getInsumo(msgAdicionales->TextMatrix(fila, 0));
    txtNombreInsumo->setText(msgAdicionales->TextMatrix(fila, 1));
    txtCantidad->setText(msgAdicionales->TextMatrix(fila, 2));
    LabelMedida->setText(msgAdicionales->TextMatrix(fila, 3));
    cmbGrupo->setEditText(msgAdicionales->TextMatrix(fila, 4));
    cpxDatoAcompanamiento->show();
    txtNombreInsumo->setFocus();
}

bool EditorAdicionales::Aceptar()
{
    // The checks run in order (supply, quantity, group), and each failure focuses the field to fix
    // and writes nothing.
    if (Insumo.Codigo.isEmpty()) {
        MsgInformacion(QStringLiteral("Debe seleccionar un insumo"), kTitulo);
        txtNombreInsumo->setFocus();
        return false;
    }
    if (!EsNumerico(txtCantidad->Text())) {
        MsgInformacion(QStringLiteral("Debe seleccionar una cantidad valida"), kTitulo);
        txtCantidad->setFocus();
        return false;
    }
    if (cmbGrupo->currentText().trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe seleccionar un grupo"), kTitulo);
        cmbGrupo->setFocus();
        return false;
    }
    // The row being edited is used if it is still a data row, otherwise the grid's current row.
    // For example, with m_fila -1 and current row 3, row 3 is written; if neither is a data row,
    // nothing is.
    const int fila = m_fila >= 1 && m_fila < msgAdicionales->Rows() ? m_fila : msgAdicionales->Row();
    if (fila < 1)
        return false;
    msgAdicionales->setTextMatrix(fila, 0, Insumo.Codigo);
    msgAdicionales->setTextMatrix(fila, 1, txtNombreInsumo->Text().trimmed());
    msgAdicionales->setTextMatrix(fila, 2, txtCantidad->Text());
    msgAdicionales->setTextMatrix(fila, 3, LabelMedida->text());
    // Groups are stored trimmed and upper-case, so "salsas " and "SALSAS" make one group.
    msgAdicionales->setTextMatrix(fila, 4, cmbGrupo->currentText().trimmed().toUpper());
    cpxDatoAcompanamiento->hide();
    // The next Aceptar needs a supply picked again and a row from Agregar, Editar or the grid's
    // current row.
    Insumo = RegistroInsumo();
    m_fila = -1;
    CargarGrupos();
    CargarOrdenGrupos();
    return true;
}

void EditorAdicionales::Cerrar()
{
    cpxDatoAcompanamiento->hide();
    // Only the last row is removed, and only while its code is empty, which is the blank row
    // Agregar adds. Edited and filled rows stay.
    const int ultima = msgAdicionales->Rows() - 1;
    if (ultima >= 1 && msgAdicionales->TextMatrix(ultima, 0).isEmpty())
        msgAdicionales->RemoveItem(ultima);
    m_fila = -1;
}

void EditorAdicionales::Eliminar(int fila)
{
    if (fila < 1 || fila >= msgAdicionales->Rows())
        return;
    if (!MsgPregunta(QStringLiteral("Esta seguro que desea eliminar este elemento"), kTitulo))
        return;
    // The group combo and the order list keep their entries until the next Aceptar or Cargar.
    msgAdicionales->RemoveItem(fila);
}

void EditorAdicionales::Subir(int fila)
{
    // Row 0 is already first.
    if (fila < 1 || fila >= msgListaOrden->Rows())
        return;
    // Only the names in column 0 are swapped; each row's "+" stays in place.
    const QString arriba = msgListaOrden->TextMatrix(fila - 1, 0);
    msgListaOrden->setTextMatrix(fila - 1, 0, msgListaOrden->TextMatrix(fila, 0));
    msgListaOrden->setTextMatrix(fila, 0, arriba);
}
