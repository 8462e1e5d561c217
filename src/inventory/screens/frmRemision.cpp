/*
 * Builds and runs the touch screen for a remission or a receipt of supplies. All data lives in the
 * DocumentoRemision member documento, and the table is redrawn from it after every change.
 * Choosing Remision opens the typing table at once. Choosing Recibo first asks for the sender's
 * number: if no sender is found, the typing table opens; if one or more are found, the
 * confirmation table opens, where clicking a line changes its state. While typing, a supply picked
 * in the floating search box lands on a line, the quantity box sets its quantity or cost, and an
 * empty line always stays last. LimpiarRemision returns the screen to its starting state with no
 * class chosen.
 */
#include "inventory/screens/frmRemision.h"

#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "parties/screens/DialogClienteFactura.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/CajaSinControl.h"
#include "ui/touch/Twips.h"
#include "ui/grids/ReglaCifra.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace frm_remision {

// Column indices of the seven-column typing table; CostoBase is kept hidden there.
constexpr int Codigo = 0, Nombre = 1, Cantidad = 2, Medida = 3, Costo = 4, Eliminar = 5, CostoBase = 6;
// Confirmation layout: the line state sits under "Costo" and the movement under "Confirmado".
constexpr int Estado = 4, IdMovimiento = 5;

// The font is taken by value, so the caller's font is untouched and a resized copy comes back.
QFont grande(QFont f, int puntos)
{
    f.setPointSize(puntos);
    return f;
}

// Every footer and frame button is at least 150 by 60; the tipo value goes to setTipo and is 4
// unless given.
BtnGeneral* boton(const QString& texto, int tipo = 4)
{
    auto* b = new BtnGeneral;
    b->setTipo(tipo);
    b->setCaption(texto);
    b->setMinimumSize(150, 60);
    return b;
}

// Cells carry only the enabled and selectable flags, never editable, so every change goes through
// the document and the boxes above the table.
QTableWidgetItem* celda(const QString& texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    i->setTextAlignment(a);
    return i;
}

// Enter in a box runs the action; other keys go on to the box.
class TeclaEnter : public QObject {
public:
    // The filter is parented to the box it watches, so it is destroyed with that box.
    TeclaEnter(QObject* padre, std::function<void()> accion) : QObject(padre), m_accion(std::move(accion)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_accion();
                // Returning true consumes the key, so the box itself never receives Enter.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_accion;
};

} // namespace frm_remision

frmRemision::frmRemision(QWidget* parent) : QWidget(parent)
{
    using namespace frm_remision;
    setWindowTitle(QStringLiteral("Remision o Recibo de Insumos y/o Productos"));
    // Every font below is a resized copy of the form's own font.
    const QFont base = font();

    Label = new QLabel;
    Label->setFont(grande(base, 14));
    Label->setAlignment(Qt::AlignCenter);

    // The group keeps the two radio buttons exclusive; ids 0 and 1 match the Option1 indices.
    auto* grupo = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("Remision"), QStringLiteral("Recibo")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(captions[i]);
        Option1[i]->setFont(grande(base, 14));
        Option1[i]->setMinimumHeight(52);
        Option1[i]->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 32px; height: 32px; }"));
        grupo->addButton(Option1[i], i);
    }
    TextNRemision = new QLineEdit;
    TextNRemision->setPlaceholderText(QStringLiteral("Número de la remisión"));
    TextNRemision->setFont(grande(base, 14));
    TextNRemision->setMinimumSize(260, 52);
    // Only a whole number: the invoice printer prints it as one.
    TextNRemision->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,18}")), TextNRemision));
    MarcarCajaNumero(TextNRemision);
    TextNRemision->installEventFilter(new TeclaEnter(TextNRemision, [this] { TextNRemision_Enter(); }));
    // The till has no Enter key at hand: a finger loads the sender's lines here.
    BtnBuscarRemision = boton(QStringLiteral("Buscar"));

    FrameTerceros = new QGroupBox(QStringLiteral("Informacion Destino"));
    FrameTerceros->setFont(grande(base, 12));
    LabelCliente = new QLabel;
    LblAgencia = new QLabel;
    for (QLabel* l : {LabelCliente, LblAgencia}) {
        l->setFont(grande(base, 12));
        l->setMinimumWidth(260);
        // Gives each label room for four lines of text, plus 4 pixels.
        l->setMinimumHeight(QFontMetrics(l->font()).lineSpacing() * 4 + 4);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    BtnCliente = boton(QStringLiteral("Tercero"));
    auto* lt = new QHBoxLayout(FrameTerceros);
    lt->addWidget(LabelCliente, 1);
    lt->addWidget(LblAgencia, 1);
    lt->addWidget(BtnCliente);

    FrameLinea = new QGroupBox(QStringLiteral("Insumo y cantidad"));
    FrameLinea->setFont(grande(base, 12));
    // The search box grows down over the lines to show its suggestions, so it floats over a
    // place kept in the frame: inside the layout its list was cut to a single row.
    TextNombre = new TextSearch(this);
    TextNombre->setCaption(QString());
    // m_hueco only holds the place: its height matches the search box, so the frame keeps room for
    // it.
    m_hueco = new QWidget;
    m_hueco->setFixedHeight(TextNombre->height());
    TextCantidad = new QLineEdit;
    TextCantidad->setFont(grande(base, 14));
    TextCantidad->setMinimumSize(200, 52);
    TextCantidad->setPlaceholderText(QStringLiteral("Cantidad"));
    // Decimal entry: digits and one comma (a point becomes the comma).
    ReglaCifra::Instalar(TextCantidad, ReglaCifra::Clase::Decimal);
    TextCantidad->installEventFilter(new TeclaEnter(TextCantidad, [this] { TextCantidad_Enter(); }));
    auto* ll = new QHBoxLayout(FrameLinea);
    // The search place takes three parts of the row's width and the quantity box takes one.
    ll->addWidget(m_hueco, 3);
    ll->addWidget(TextCantidad, 1);

    TablaRemisiones = new QTableWidget;
    TablaRemisiones->setFont(grande(base, 12));
    TablaRemisiones->verticalHeader()->hide();
    TablaRemisiones->verticalHeader()->setDefaultSectionSize(48);
    TablaRemisiones->setSelectionBehavior(QAbstractItemView::SelectRows);
    TablaRemisiones->setSelectionMode(QAbstractItemView::SingleSelection);
    TablaRemisiones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaRemisiones->horizontalHeader()->setMinimumHeight(44);
    // Dragging with a finger scrolls the table.
    QScroller::grabGesture(TablaRemisiones->viewport(), QScroller::LeftMouseButtonGesture);

    FrameEnviaTerceros = new QGroupBox(QStringLiteral("Lista de terceros que me envian materia prima"));
    FrameEnviaTerceros->setFont(grande(base, 12));
    ComboRecibos = new QComboBox;
    ComboRecibos->setMinimumHeight(52);
    ComboRecibos->setFont(grande(base, 13));
    BtnAceptar = boton(QStringLiteral("Aceptar"), 2);
    auto* le = new QHBoxLayout(FrameEnviaTerceros);
    le->addWidget(ComboRecibos, 1);
    le->addWidget(BtnAceptar);

    BtnRegistrar = boton(QStringLiteral("Registrar"), 1);
    BtnImprimir = boton(QStringLiteral("Imprimir"), 5);
    BtnNuevaRemision = boton(QStringLiteral("Nuevo"), 9);
    LabelTotal = new QLabel;
    LabelTotal->setFont(grande(base, 16));
    // Room for a total of millions, and no more: the four keys beside it fit a 1024 screen.
    LabelTotal->setMinimumWidth(QFontMetrics(LabelTotal->font()).horizontalAdvance(QStringLiteral("Total: ") + FormatoMoneda(99999999)));
    ButtonSalir = boton(QString(), 3);

    auto* clase = new QHBoxLayout;
    clase->addWidget(Option1[0]);
    clase->addWidget(Option1[1]);
    clase->addWidget(TextNRemision);
    clase->addWidget(BtnBuscarRemision);
    clase->addStretch(1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(LabelTotal);
    pie->addStretch(1);
    for (BtnGeneral* b : {BtnNuevaRemision, BtnImprimir, BtnRegistrar, ButtonSalir})
        pie->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label);
    l->addLayout(clase);
    l->addWidget(FrameTerceros);
    l->addWidget(FrameEnviaTerceros);
    l->addWidget(FrameLinea);
    l->addWidget(TablaRemisiones, 1);
    l->addLayout(pie);
    resize(1340, 740);
    // Moves and resizes of the place or its frame reach eventFilter, which keeps the floating
    // search box over the place.
    for (QWidget* w : {m_hueco, static_cast<QWidget*>(FrameLinea)})
        w->installEventFilter(this);

    // Clicking a radio button chooses the document class, which rebuilds the screen for that
    // class.
    connect(Option1[0], &QRadioButton::clicked, this, [this] { ElegirClase(DocumentoRemision::Clase::Remision); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { ElegirClase(DocumentoRemision::Clase::Recibo); });
    connect(BtnCliente, &BtnGeneral::Click, this, &frmRemision::BtnCliente_Click);
    connect(BtnAceptar, &BtnGeneral::Click, this, &frmRemision::BtnAceptar_Click);
    // Buscar runs the same lookup as Enter in the number box.
    connect(BtnBuscarRemision, &BtnGeneral::Click, this, &frmRemision::TextNRemision_Enter);
    // The search reports the chosen row as a list of its values; the first value is taken as the
    // supply's code.
    connect(TextNombre, &TextSearch::SelectOption, this, [this](QStringList& v) {
        if (!v.isEmpty())
            ElegirInsumo(v.value(0));
    });
    connect(TablaRemisiones, &QTableWidget::cellClicked, this, &frmRemision::TablaRemisiones_Click);
    connect(BtnRegistrar, &BtnGeneral::Click, this, &frmRemision::BtnRegistrar_Click);
    connect(BtnImprimir, &BtnGeneral::Click, this, &frmRemision::BtnImprimir_Click);
    connect(BtnNuevaRemision, &BtnGeneral::Click, this, &frmRemision::LimpiarRemision);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);

    // The screen opens with no class chosen.
    LimpiarRemision();
}

// Repositions the floating search box whenever its place or frame moves, resizes, shows or hides.
// The event is not consumed and still goes on to default handling.
bool frmRemision::eventFilter(QObject* o, QEvent* e)
{
    // ShowToParent and HideToParent come even while the window itself is not shown yet.
    if ((o == m_hueco || o == FrameLinea)
        && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::ShowToParent
            || e->type() == QEvent::HideToParent))
        ubicarNombre();
    return QWidget::eventFilter(o, e);
}

void frmRemision::ubicarNombre()
{
    // isHidden, not isVisible: before the window is first shown every child reports not visible,
    // while isHidden is true only after an explicit hide.
    TextNombre->setVisible(!FrameLinea->isHidden());
    // The search box is a child of the form, so the place's top-left corner is mapped into form
    // coordinates.
    TextNombre->move(m_hueco->mapTo(this, QPoint(0, 0)));
    // The width follows the place, while the box keeps its own height.
    TextNombre->resize(m_hueco->width(), TextNombre->height());
    // Raising the box puts it above the table and frames, so its suggestion list draws on top.
    TextNombre->raise();
}

// Resets the screen: the document, the table, the line frame, the total, the third party and the
// number box are emptied or hidden, and the supply list is read again.
void frmRemision::LimpiarRemision()
{
    documento.Limpiar();
    TablaRemisiones->clear();
    TablaRemisiones->setRowCount(0);
    TablaRemisiones->setColumnCount(0);
    TablaRemisiones->hide();
    FrameLinea->hide();
    LabelTotal->clear();
    // A failed read of the supply list is reported and the rest of the reset still runs.
    try {
        TextNombre->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, false));
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("No se pudo leer la lista de insumos: %1").arg(QString::fromUtf8(e.what())), ajustes().identidad.NombreEstablecimiento);
    }
    TextNombre->setColumnaFiltro(0);
    TextNombre->setColumnaFiltro(1);
    const bool modo4 = ajustes().identidad.ModoFuncionamiento == 4;
    // The code column takes the longest code whole.
    const int codigo = int(Twips::aTwips(QFontMetrics(TextNombre->Tabla1()->font()).horizontalAdvance(QStringLiteral("000000000000")) + 16));
    // Column 2 is always 0 wide. Columns 3 to 5 are 1000 wide only when ModoFuncionamiento is 4,
    // and 0 wide otherwise.
    const int anchos[] = {codigo, 4500, 0, modo4 ? 1000 : 0, modo4 ? 1000 : 0, modo4 ? 1000 : 0};
    for (int i = 0; i < 6; ++i)
        TextNombre->setColWidth(i, anchos[i]);
    // At most eight suggestions are listed.
    TextNombre->setNumeroResultados(8);
    TextNombre->setText(QString());
    TextCantidad->clear();
    BtnRegistrar->setEnabled(true);
    Label->setText(DocumentoRemision::Encabezado(DocumentoRemision::Clase::Ninguna));
    LabelCliente->clear();
    LblAgencia->clear();
    QButtonGroup* g = Option1[0]->group();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is dropped while
    // both buttons are cleared and then restored.
    g->setExclusive(false);
    Option1[0]->setChecked(false);
    Option1[1]->setChecked(false);
    g->setExclusive(true);
    // The captions go back to the plain names that ElegirClase may have replaced.
    Option1[0]->setText(QStringLiteral("Remision"));
    Option1[1]->setText(QStringLiteral("Recibo"));
    TextNRemision->hide();
    BtnBuscarRemision->hide();
    FrameEnviaTerceros->hide();
}

// Shows the screen for class c. The chosen radio button gets DocumentoRemision::Rotulo as its
// caption, the other gets its plain name, and then the document takes the class.
void frmRemision::ElegirClase(DocumentoRemision::Clase c)
{
    using C = DocumentoRemision::Clase;
    // A failing Rotulo is reported, but the class is still chosen.
    try {
        Option1[0]->setText(c == C::Remision ? DocumentoRemision::Rotulo(c) : QStringLiteral("Remision"));
        Option1[1]->setText(c == C::Recibo ? DocumentoRemision::Rotulo(c) : QStringLiteral("Recibo"));
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), ajustes().identidad.NombreEstablecimiento);
    }
    Option1[c == C::Recibo ? 1 : 0]->setChecked(true);
    FrameTerceros->setTitle(DocumentoRemision::TituloTercero(c));
    Label->setText(DocumentoRemision::Encabezado(c));
    documento.Elegir(c);
    FrameEnviaTerceros->hide();
    // A remission goes straight to typing lines, and the sender list stays hidden.
    if (c == C::Remision) {
        TextNRemision->hide();
        BtnBuscarRemision->hide();
        CargarTablaCreacion();
    } else {
        // The lines wait for the sender's number.
        TablaRemisiones->hide();
        FrameLinea->hide();
        TextNRemision->setEnabled(true);
        TextNRemision->show();
        BtnBuscarRemision->show();
        TextNRemision->setFocus();
    }
}

// Switches the table to the seven-column typing layout and keeps at least one line, the empty one
// that receives the next supply.
void frmRemision::CargarTablaCreacion()
{
    documento.estado = DocumentoRemision::Estado::Creacion;
    if (documento.Lineas.isEmpty())
        documento.NuevaLinea();
    TablaRemisiones->clear();
    TablaRemisiones->setColumnCount(7);
    TablaRemisiones->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                                                QStringLiteral("Medida"), QStringLiteral("Costo"), QStringLiteral("Eliminar"),
                                                QStringLiteral("CostoBase")});
    QHeaderView* h = TablaRemisiones->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Interactive);
    // Nombre starts at 0 wide and then stretches over the spare width; CostoBase is 0 wide and
    // hidden.
    const int anchos[] = {130, 0, 150, 150, 160, 130, 0};
    for (int c = 0; c < 7; ++c)
        TablaRemisiones->setColumnWidth(c, anchos[c]);
    h->setSectionResizeMode(frm_remision::Nombre, QHeaderView::Stretch);
    TablaRemisiones->setColumnHidden(frm_remision::CostoBase, true);
    TablaRemisiones->show();
    FrameLinea->show();
    mostrarLineas();
    // The last line, the empty one, is made current so that a picked supply lands there.
    TablaRemisiones->setCurrentCell(int(documento.Lineas.size()) - 1, frm_remision::Nombre);
    TextNombre->setFocus();
}

// Confirmation layout: six columns, the last two holding the line state and the movement id. There
// is no typing frame, and rows come from mostrarLineas once a sender's lines are loaded.
void frmRemision::CargarTablaModificacion()
{
    documento.estado = DocumentoRemision::Estado::Modificacion;
    TablaRemisiones->clear();
    TablaRemisiones->setColumnCount(6);
    TablaRemisiones->setColumnHidden(frm_remision::CostoBase, false);
    TablaRemisiones->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                                                QStringLiteral("Medida"), QStringLiteral("Costo"), QStringLiteral("Confirmado")});
    QHeaderView* h = TablaRemisiones->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Interactive);
    const int anchos[] = {130, 0, 150, 150, 200, 150};
    for (int c = 0; c < 6; ++c)
        TablaRemisiones->setColumnWidth(c, anchos[c]);
    h->setSectionResizeMode(frm_remision::Nombre, QHeaderView::Stretch);
    TablaRemisiones->setRowCount(0);
    TablaRemisiones->show();
    FrameLinea->hide();
}

// Rebuilds every row from documento.Lineas. The document state picks what columns 4 and 5 hold, so
// the matching CargarTabla must have set the columns first.
void frmRemision::mostrarLineas()
{
    using namespace frm_remision;
    const bool creacion = documento.estado == DocumentoRemision::Estado::Creacion;
    // The total shows only while typing; in confirmation it is blank.
    LabelTotal->setText(creacion ? QStringLiteral("Total: ") + FormatoMoneda(documento.Total().Valor()) : QString());
    const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
    TablaRemisiones->setRowCount(int(documento.Lineas.size()));
    for (int f = 0; f < documento.Lineas.size(); ++f) {
        const DocumentoRemision::Linea& l = documento.Lineas[f];
        TablaRemisiones->setItem(f, Codigo, celda(l.Codigo));
        TablaRemisiones->setItem(f, Nombre, celda(l.Nombre));
        TablaRemisiones->setItem(f, Cantidad, celda(l.Cantidad, derecha));
        TablaRemisiones->setItem(f, Medida, celda(l.Medida));
        if (creacion) {
            // A line with no supply shows no cost, and an empty line shows no delete mark, so the
            // trailing empty line never offers deletion.
            TablaRemisiones->setItem(f, Costo, celda(l.Codigo.isEmpty() ? QString() : FormatoMoneda(l.Costo.Valor()), derecha));
            TablaRemisiones->setItem(f, Eliminar, celda(l.Vacia() ? QString() : QStringLiteral("✖"), Qt::AlignCenter));
            // This hidden column holds the base cost as a plain number.
            TablaRemisiones->setItem(f, CostoBase, celda(TextoNumero(l.CostoBase)));
        } else {
            TablaRemisiones->setItem(f, Estado, celda(l.Confirmado ? QStringLiteral("Confirmado") : QStringLiteral("No Confirmado")));
            TablaRemisiones->setItem(f, IdMovimiento, celda(QString::number(l.IdMovimiento), derecha));
            // A line that arrived shows like a pressed button; locked lines cannot change.
            const QColor fondo = l.Confirmado ? palette().color(QPalette::Button) : QColor(Qt::white);
            // Columns 0 to 5 all got items just above, so item() is never null here.
            for (int c = 0; c < 6; ++c) {
                TablaRemisiones->item(f, c)->setBackground(fondo);
                if (l.Bloqueada)
                    TablaRemisiones->item(f, c)->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            }
        }
    }
}

void frmRemision::mostrarTercero()
{
    LabelCliente->setText(documento.TextoTercero());
    LblAgencia->setText(documento.TextoSucursal());
}

// A third party the document refuses is reported, and the labels still show whatever the document
// holds.
void frmRemision::ElegirTercero(int idTercero, const QString& codSucursal)
{
    try {
        documento.ElegirTercero(idTercero, codSucursal);
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), ajustes().identidad.NombreEstablecimiento);
    }
    mostrarTercero();
}

void frmRemision::BtnCliente_Click()
{
    DialogClienteFactura d(this);
    // who sends the goods received is a supplier, not a customer
    if (documento.clase == DocumentoRemision::Clase::Recibo)
        d.cliente.rol = ClienteFactura::Rol::Proveedor;
    d.exec();
    // The dialog's choice is taken only when cliente.Cerrado is 1.
    if (d.cliente.Cerrado == 1)
        ElegirTercero(d.cliente.idTercero, d.cliente.CodSucursal);
}

// Looks up who sent the typed number. Only a receipt uses this, and an empty number does nothing.
void frmRemision::TextNRemision_Enter()
{
    const QString numero = TextNRemision->text().trimmed();
    if (numero.isEmpty() || documento.clase != DocumentoRemision::Clase::Recibo)
        return;
    // The number is stored on the document before the lookup, so a later Aceptar and its message
    // can use it.
    documento.NumeroRemision = numero;
    try {
        RecibosEncontrados = DocumentoRemision::Remitentes(numero);
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), ajustes().identidad.NombreEstablecimiento);
        // A failed lookup leaves the screen as it was.
        return;
    }
    if (RecibosEncontrados.isEmpty()) {
        // Nobody sent it: the receipt is typed by hand.
        documento.Lineas.clear();
        // Clearing the lines first makes CargarTablaCreacion start from exactly one empty line.
        CargarTablaCreacion();
        return;
    }
    CargarTablaModificacion();
    // When several senders used the number, the choice waits for Aceptar.
    if (RecibosEncontrados.size() > 1) {
        ComboRecibos->clear();
        for (const RegistroMovimiento& r : RecibosEncontrados)
            ComboRecibos->addItem(r.Detalle);
        ComboRecibos->setPlaceholderText(QStringLiteral("Seleccione un remitente"));
        // Index -1 shows the placeholder, so BtnAceptar_Click refuses until a sender is picked.
        ComboRecibos->setCurrentIndex(-1);
        FrameEnviaTerceros->show();
        ComboRecibos->setFocus();
        return;
    }
    // A single sender loads at once. If its lines are not found, that is reported, and the third
    // party and table are redrawn with whatever the document holds.
    if (!documento.CargarRemisionRecibida(RecibosEncontrados.first()))
        MsgInformacion(QStringLiteral("No se encontraron las líneas de la remision %1").arg(numero), ajustes().identidad.NombreEstablecimiento);
    mostrarTercero();
    mostrarLineas();
}

void frmRemision::BtnAceptar_Click()
{
    // currentIndex is -1 while nothing is picked; the upper bound keeps the index inside
    // RecibosEncontrados.
    const int i = ComboRecibos->currentIndex();
    if (i < 0 || i >= RecibosEncontrados.size())
        return;
    if (!documento.CargarRemisionRecibida(RecibosEncontrados[i]))
        MsgInformacion(QStringLiteral("No se encontraron las líneas de la remision %1").arg(documento.NumeroRemision), ajustes().identidad.NombreEstablecimiento);
    mostrarTercero();
    mostrarLineas();
    // The sender list hides only after the load, even when the lines were not found.
    FrameEnviaTerceros->hide();
}

// Puts the supply with this code on the current line, or on the last line when no valid line is
// current, then moves on to its quantity.
void frmRemision::ElegirInsumo(const QString& codigo)
{
    int fila = TablaRemisiones->currentRow();
    if (fila < 0 || fila >= documento.Lineas.size())
        fila = int(documento.Lineas.size()) - 1;
    // With no lines the row is -1, and a code the document refuses leaves everything unchanged.
    if (fila < 0 || !documento.PonerInsumo(fila, codigo))
        return;
    TextNombre->setText(QString());
    mostrarLineas();
    TablaRemisiones->setCurrentCell(fila, frm_remision::Cantidad);
    // The quantity box now edits the quantity and starts from the line's current quantity.
    m_columnaEditada = frm_remision::Cantidad;
    TextCantidad->setPlaceholderText(QStringLiteral("Cantidad de ") + documento.Lineas[fila].Nombre);
    TextCantidad->setText(documento.Lineas[fila].Cantidad);
    TextCantidad->setFocus();
}

// Writes the typed value into the current line's quantity or cost, as m_columnaEditada says, then
// returns to the search box for the next supply.
void frmRemision::TextCantidad_Enter()
{
    const int fila = TablaRemisiones->currentRow();
    if (fila < 0 || fila >= documento.Lineas.size() || documento.Lineas[fila].Codigo.isEmpty())
        return;
    const QString texto = TextCantidad->text().trimmed();
    if (!EsNumerico(texto))
        return;    // the box stays open
    // m_columnaEditada is Costo only after a click on a cost cell.
    if (m_columnaEditada == frm_remision::Costo)
        documento.PonerCosto(fila, texto);
    else
        documento.PonerCantidad(fila, texto);
    // Next line: the last one stays empty for the next supply.
    if (!documento.Lineas.last().Vacia())
        documento.NuevaLinea();
    // Example: with line A and an empty line, a quantity for A adds nothing. Picking B into the
    // empty line and entering its quantity leaves B last and not empty, so a new empty line
    // follows it.
    mostrarLineas();
    TextCantidad->clear();
    TextCantidad->setPlaceholderText(QStringLiteral("Cantidad"));
    // Back to quantity mode, so the next picked supply is asked for its quantity.
    m_columnaEditada = frm_remision::Cantidad;
    TablaRemisiones->setCurrentCell(int(documento.Lineas.size()) - 1, frm_remision::Nombre);
    TextNombre->setFocus();
}

// Clicks act by state. In confirmation, any cell of a line asks the document to change that line's
// state. While typing, the column decides. With no class chosen, nothing happens.
void frmRemision::TablaRemisiones_Click(int fila, int columna)
{
    using namespace frm_remision;
    if (fila < 0 || fila >= documento.Lineas.size())
        return;
    TablaRemisiones->setCurrentCell(fila, columna);
    if (documento.estado == DocumentoRemision::Estado::Modificacion) {
        if (documento.CambiarEstado(fila))
            mostrarLineas();
        return;
    }
    if (documento.estado != DocumentoRemision::Estado::Creacion)
        return;
    const DocumentoRemision::Linea& l = documento.Lineas[fila];
    // Only lines with data can be deleted, so the empty last line stays.
    if (columna == Eliminar) {
        if (l.Vacia())
            return;
        documento.EliminarLinea(fila);
        mostrarLineas();
        return;
    }
    // A click on the quantity or cost of a line with a supply reopens the box with that value
    // selected, so typing replaces it.
    if ((columna == Cantidad || columna == Costo) && !l.Codigo.isEmpty()) {
        m_columnaEditada = columna;
        TextCantidad->setPlaceholderText((columna == Costo ? QStringLiteral("Costo de ") : QStringLiteral("Cantidad de ")) + l.Nombre);
        TextCantidad->setText(columna == Costo ? TextoNumero(l.Costo.Valor()) : l.Cantidad);
        TextCantidad->setFocus();
        TextCantidad->selectAll();
        return;
    }
    // Any other cell returns focus to the supply search.
    TextNombre->setFocus();
}

// Registers the document under the number in the box. A missing piece reported as a Falta sends
// the user to that piece; other outcomes start the screen over.
void frmRemision::BtnRegistrar_Click()
{
    documento.NumeroRemision = TextNRemision->text();
    DocumentoRemision::Resultado r;
    try {
        r = documento.Registrar();
    } catch (const std::exception& e) {
        // An exception keeps everything on screen so it can be tried again.
        MsgInformacion(QStringLiteral("El documento no se registró: %1").arg(QString::fromUtf8(e.what())), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    using F = DocumentoRemision::Falta;
    switch (r.falta) {
    // Number faults send focus back to the number box.
    case F::NumeroRemision:
    case F::NumeroInconsistente:
    case F::NumeroNoEntero:
        TextNRemision->setFocus();
        return;
    // When no third party is set, the picker opens at once.
    case F::Tercero:
        BtnCliente_Click();
        return;
    // With a class chosen, the lines stay on screen to be corrected. With no class there is
    // nothing to keep, so the screen resets.
    case F::Concepto:
    case F::SinInsumos:
    case F::CantidadInvalida:
    case F::LineaSinMovimiento:
    case F::YaConfirmada:
        if (documento.clase != DocumentoRemision::Clase::Ninguna)
            return;
        break;
    case F::Ninguna:
    case F::Rechazada:
    case F::Cancelada:
        break;
    }
    // The document was registered, refused while writing, or not confirmed: the screen starts again.
    LimpiarRemision();
}

// Prints the current document, or, while no ClaseDocumento is set, the number typed in the box.
void frmRemision::BtnImprimir_Click()
{
    try {
        // An empty ClaseDocumento means the typed number is used; otherwise the document supplies
        // its own print number.
        const QString numero = documento.ClaseDocumento.isEmpty() ? TextNRemision->text() : documento.NumeroImpresion();
        RegistroTercero t = documento.Tercero;
        // The copy of the third party carries the document's branch code; documento.Tercero itself
        // is unchanged.
        t.CodigoSucursal = documento.CodigoSucursal;
        if (numero.trimmed().isEmpty()) {
            MsgInformacion(QStringLiteral("No hay un documento para imprimir"), ajustes().identidad.NombreEstablecimiento);
            return;
        }
        ImprimirDocumentoRemision(numero, t, documento.ImpresionEsRecibo(), true);
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("No se pudo imprimir: %1").arg(QString::fromUtf8(e.what())), ajustes().identidad.NombreEstablecimiento);
    }
}
