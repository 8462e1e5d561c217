/*
 * Dialog that edits one product's side-dish groups. The product box lists every product by name.
 * Choosing one loads its recipe lines into EditorAdicionales as rows. Grabar turns the rows and
 * the group order back into recipe lines and saves them through DAO_Rzs. After a save the dialog
 * empties itself for the next product, so each save needs a fresh choice.
 */
#include "catalogue/screens/DialogAcompanamientos.h"
#include "ui/touch/Tactil.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_Rzs.h"
#include "catalogue/screens/EditorAdicionales.h"
#include "data/Interlocutor.h"
#include "catalogue/DAO_Insumos.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogAcompanamientos::DialogAcompanamientos(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ACOMPANAMIENTOS"));
    lblTitulo = new QLabel(QStringLiteral("Orden Acompañamientos"), this);
    QFont f = lblTitulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 3);
    lblTitulo->setFont(f);
    TextNombreProducto = new TextSearch(this);
    TextNombreProducto->setMinimumSize(420, 30);
    TextNombreProducto->setCaption(QStringLiteral("Nombre Producto"));
    adicionales = new EditorAdicionales(this);
    adicionales->setConsultaInsumos(DAO_Insumos().getNombresInsumosSql(5, false), 5);
    CommandNuevo = new QPushButton(QStringLiteral("Agregar Nuevo"), this);
    ButtonGrabar = new BtnGeneral(this);
    ButtonGrabar->setTipo(1);
    ButtonSalir = new BtnGeneral(this);
    ButtonSalir->setTipo(3);
    auto* botones = new QHBoxLayout;
    botones->addWidget(CommandNuevo);
    botones->addStretch();
    botones->addWidget(ButtonGrabar);
    botones->addWidget(ButtonSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblTitulo);
    l->addWidget(TextNombreProducto);
    l->addWidget(adicionales, 1);
    l->addLayout(botones);
    resize(820, 620);

    // The chosen row hands over column 0 as the code and column 1 as the name.
    connect(TextNombreProducto, &TextSearch::SelectOption, this,
            [this](QStringList& v) { ElegirProducto(v.value(0), v.value(1)); });
    connect(CommandNuevo, &QPushButton::clicked, adicionales, &EditorAdicionales::Agregar);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &DialogAcompanamientos::Grabar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::reject);

    // Every product's name goes into the box, which filters on column 1, the name, and lists 8
    // matches.
    Recordset rs = DAO_Productos().getAllNombresRs();
    TextNombreProducto->CargarRecordSet(rs);
    TextNombreProducto->setNumeroResultados(8);
    TextNombreProducto->setColumnaFiltro(1);
    Tactil::BotonesTactiles(this);
    // Starts with an empty editor: titles only and the data panel hidden.
    Preparar();
}

void DialogAcompanamientos::Preparar()
{
    adicionales->Limpiar();
}

void DialogAcompanamientos::ElegirProducto(const QString& codigo, const QString& nombre)
{
    // Clears any lines of the product shown before, so rows never mix between products.
    Preparar();
    CodigoProducto = codigo;
    TextNombreProducto->setText(nombre);
    // A reader that finds no line returns one empty element, so first() exists. An empty supply
    // there means the product has no lines yet, and a blank line is opened to fill.
    const QVector<RegistroReceta> lineas = DAO_Rzs().CargarLineasReceta(codigo, QString());
    if (lineas.first().Insumo.isEmpty()) {
        adicionales->Agregar();
        return;
    }
    // Cargar clears the editor again before filling it, then rebuilds the group combo and order
    // list from these rows.
    adicionales->Cargar(GruposAcompanamiento::Filas(lineas));
}

void DialogAcompanamientos::Grabar()
{
    // The code is set only by ElegirProducto, so typing a name without choosing it from the list
    // saves nothing.
    if (CodigoProducto.isEmpty()) {
        MsgInformacion(QStringLiteral("Debe seleccionar un producto"), QStringLiteral("Datos de Registro"));
        TextNombreProducto->setFocus();
        return;
    }
    // The rows, the group order as the order list shows it, the code and the name in the box
    // together make the lines that are saved.
    DAO_Rzs().GuardarRecetaVariable(
        GruposAcompanamiento::Lineas(adicionales->Filas(), adicionales->Orden(), CodigoProducto, TextNombreProducto->Text()));
    Preparar();
    // Clearing the code as well as the grid forces a new product choice before the next save.
    CodigoProducto.clear();
    TextNombreProducto->setText(QString());
    TextNombreProducto->setFocus();
}
