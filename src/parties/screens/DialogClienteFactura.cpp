/*
 * Implements the invoice customer dialog, whose widgets pass input to the ClienteFactura member
 * `cliente` and repaint from it. Picking a row in either search box calls Elegir, which asks
 * cliente to load that party; mostrarTercero then refills the boxes and the branch table. The
 * branch panel keeps the chosen municipality's code in m_codigoMunicipio and passes it to
 * cliente.GrabarSucursal. On accept, cliente names the refused field, and the dialog focuses it.
 * Seleccionar wraps the whole flow: build, pre-fill, run modally and read the result.
 */
#include "parties/screens/DialogClienteFactura.h"
#include "data/Recordset.h"
#include "parties/screens/DialogosVecinos.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/CajasTerceros.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace dialogo_cliente_factura {
// The button is AltoCaja tall, so it lines up with the boxes next to it.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, int izq, int arriba, int ancho)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(Twips::aPx(izq, arriba, ancho, CajasTerceros::AltoCaja));
    return b;
}
// The colour square is 240 twips wide and starts 60 twips down. It therefore ends at arriba + 300,
// the bottom of its 300-twip caption, which is drawn 330 twips to the right.
QLabel* muestra(QWidget* padre, const QString& color, const QString& texto, int izq, int arriba)
{
    auto* cuadro = new QLabel(padre);
    cuadro->setGeometry(Twips::aPx(izq, arriba + 60, 240, 240));
    cuadro->setStyleSheet(QStringLiteral("background:%1; border:1px solid #555;").arg(color));
    return CajasTerceros::Etiqueta(padre, texto, izq + 330, arriba, 1200);
}
}

DialogClienteFactura::DialogClienteFactura(QWidget* parent) : QDialog(parent)
{
    using namespace CajasTerceros;
    using namespace dialogo_cliente_factura;
    setObjectName(QStringLiteral("DialogClienteFactura"));
    setWindowTitle(QStringLiteral("Seleccion y Registro de Terceros"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    setFixedSize(Twips::aPx(11400, 10200));
    EstiloTactil(this);
    cliente.Iniciar();

    // One row of caption plus box, plus a 180-twip gap: 300 + 660 + 180 = 1140 twips. y starts at
    // 1320, on the second row. The first row is left free for the Documento and Nombre searches,
    // which are built last.
    const int fila = AltoEtiqueta + AltoCaja + 180;
    int y = 180 + fila;
    TextDireccion = Caja(this, "TextDireccion", QStringLiteral("Direccion"), 180, y, 4500);
    TextCiudad = Caja(this, "TextCiudad", QStringLiteral("Ciudad"), 4860, y, 3000);
    TextTelefono = Caja(this, "TextTelefono", QStringLiteral("Telefono"), 8040, y, 3180);
    y += fila;
    muestra(this, QStringLiteral("#ff0000"), QStringLiteral("Cliente"), 180, y);
    muestra(this, QStringLiteral("#ffffff"), QStringLiteral("Otros"), 1800, y);
    Etiqueta(this, QStringLiteral("Los campos marcados con * son obligatorios"), 3600, y, 5000);
    // The button is raised 60 twips so it lines up with the colour squares on this row.
    BtnAdSucursal = boton(this, "BtnAdSucursal", QStringLiteral("Agregar Sucursal"), 8640, y - 60, 2580);
    y += 480;

    Frame = new QGroupBox(QStringLiteral("Sucursales y Agencias"), this);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setGeometry(Twips::aPx(180, y, 5400, 3900));
    // Column 0 is hidden and holds each branch's IdSyA, which the cell-click handler reads back.
    ListaSucursales = new QTableWidget(0, 4, Frame);
    ListaSucursales->setObjectName(QStringLiteral("ListaSucursales"));
    ListaSucursales->setGeometry(Twips::aPx(90, 330, 5220, 3480));
    ListaSucursales->setHorizontalHeaderLabels({QString(), QStringLiteral("Agencia"), QStringLiteral("Ciudad"), QStringLiteral("Departamento")});
    ListaSucursales->setColumnHidden(0, true);
    ListaSucursales->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListaSucursales->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaSucursales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaSucursales->verticalHeader()->hide();
    ListaSucursales->horizontalHeader()->setStretchLastSection(true);

    ControlPanelXP = new QGroupBox(QStringLiteral("Sucursales"), this);
    ControlPanelXP->setObjectName(QStringLiteral("ControlPanelXP"));
    ControlPanelXP->setGeometry(Twips::aPx(5760, y, 5460, 3900));
    TextNombreSucursal = Caja(ControlPanelXP, "TextNombreSucursal", QStringLiteral("*Nombre"), 90, 300, 5280);
    TextDirSucursal = Caja(ControlPanelXP, "TextDirSucursal", QStringLiteral("*Direccion"), 90, 300 + fila, 5280);
    // Telefono sits on the panel's fourth row (3 × fila). Grabar shares that row, shifted down
    // AltoEtiqueta so it aligns with the box rather than its caption.
    TextTelSucursal = Caja(ControlPanelXP, "TextTelSucursal", QStringLiteral("Telefono"), 90, 300 + 3 * fila, 2700);
    BtnGrabarSucursal = boton(ControlPanelXP, "BtnGrabarSucursal", QStringLiteral("Grabar"), 2970, 300 + 3 * fila + AltoEtiqueta, 2400);
    // Ubicacion goes on the third row. It is built after the panel's other boxes so its list opens
    // over them.
    TextUbicacion = Busqueda(ControlPanelXP, "TextUbicacion", QStringLiteral("*Ubicacion"), 90, 300 + 2 * fila, 5280);
    // Column 1 is widened to the full box width, 5280 twips, and typing filters on it.
    TextUbicacion->setColWidth(1, 5280);
    TextUbicacion->setColumnaFiltro(1);

    OKButton = new BtnGeneral(this);
    OKButton->setTipo(2);
    CancelButton = new BtnGeneral(this);
    CancelButton->setTipo(3);
    CancelButton->setCaption(QStringLiteral("Cancelar"));
    // The buttons sit 120 twips above the bottom edge. Cancel is 180 twips in from the right, and
    // OK is 120 twips to the left of Cancel.
    const int abajo = height() - CancelButton->height() - Twips::aPx(120);
    CancelButton->move(width() - CancelButton->width() - Twips::aPx(180), abajo);
    OKButton->move(CancelButton->x() - OKButton->width() - Twips::aPx(120), abajo);
    QPushButton* teclado = Teclado(this);
    // The keyboard key goes at the left margin. It is made at least as tall as Cancel so the
    // bottom row is even.
    teclado->setGeometry(Twips::aPx(180), abajo, teclado->width(), qMax(teclado->height(), CancelButton->height()));

    // The search boxes last, so that their lists open over the rest.
    TextDocumento = Busqueda(this, "TextDocumento", QStringLiteral("* Documento"), 180, 180, 3300);
    TextDocumento->CargarConsulta(DAO_Terceros::ListaDomunentoSql(false, 5));
    // Documento filters on column 1 and Nombre on column 2. These are the columns Busqueda shows
    // as document and name.
    TextDocumento->setColumnaFiltro(1);
    TextNombre = Busqueda(this, "TextNombre", QStringLiteral("* Nombre"), 3660, 180, 7560);
    TextNombre->CargarConsulta(DAO_Terceros::ListaNombreSql(false, 5));
    TextNombre->setColumnaFiltro(2);
    for (TextSearch* b : {TextDocumento, TextNombre}) {
        // Columns 3 to 6 of the results get width 0, so they stay hidden.
        for (int c = 3; c <= 6; ++c)
            b->setColWidth(c, 0);
        b->ResaltarIgualQue(4, QStringLiteral("1"), 255);
        b->setNumeroResultados(7);
    }
    // The municipality list feeds the Ubicacion search. Its selections arrive in the handler below
    // as code and name.
    Recordset municipios = DAO_Terceros().ListaPSyAGRs();
    TextUbicacion->CargarRecordSet(municipios);

    // All three start hidden. mostrarTercero shows the table and the add button when cliente
    // allows. The panel appears only through the add button.
    Frame->hide();
    BtnAdSucursal->hide();
    ControlPanelXP->hide();

    connect(TextDocumento, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    connect(TextNombre, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    // Value 0 is the municipality code and value 1 its name. The box shows only the name, so the
    // code is kept apart for saving.
    connect(TextUbicacion, &TextSearch::SelectOption, this, [this](QStringList& v) {
        m_codigoMunicipio = v.value(0);
        TextUbicacion->setText(v.value(1));
    });
    // Clicks on a row with no item in column 0 are ignored.
    connect(ListaSucursales, &QTableWidget::cellClicked, this, [this](int f, int) {
        if (QTableWidgetItem* i = ListaSucursales->item(f, 0))
            cliente.ElegirSucursal(i->text());
    });
    // The panel and the stored code are cleared so a previous branch's entries don't carry over
    // into a new one.
    connect(BtnAdSucursal, &QPushButton::clicked, this, [this] {
        for (QLineEdit* t : {TextNombreSucursal, TextDirSucursal, TextTelSucursal})
            t->clear();
        TextUbicacion->setText(QString());
        m_codigoMunicipio.clear();
        ControlPanelXP->show();
    });
    connect(BtnGrabarSucursal, &QPushButton::clicked, this, &DialogClienteFactura::GrabarSucursal);
    connect(OKButton, &BtnGeneral::Click, this, &DialogClienteFactura::Aceptar);
    connect(CancelButton, &BtnGeneral::Click, this, &DialogClienteFactura::Cancelar);
}

// Value 0 of the picked row is the party's id. If cliente refuses it, the boxes keep their text.
// Focus moves to Telefono either way.
void DialogClienteFactura::Elegir(const QStringList& fila)
{
    if (cliente.Elegir(fila.value(0).toInt()))
        mostrarTercero();
    TextTelefono->setFocus();
}

// The table is emptied and rebuilt from cliente.Sucursales() on each call. That keeps repeated
// calls, such as after saving a branch, from duplicating rows.
void DialogClienteFactura::mostrarTercero()
{
    const RegistroTercero& t = cliente.Tercero();
    TextDocumento->setText(cliente.DocumentoMostrado());
    TextNombre->setText(cliente.NombreMostrado());
    TextTelefono->setText(t.Telefono1);
    TextDireccion->setText(t.Direccion);
    TextCiudad->setText(t.Ciudad);
    const QVector<RegistroSucursal> sucursales = cliente.Sucursales();
    ListaSucursales->setRowCount(0);
    for (const RegistroSucursal& s : sucursales) {
        const int f = ListaSucursales->rowCount();
        ListaSucursales->insertRow(f);
        const QStringList celdas{s.IdSyA, s.Nombre, s.NombreMunicipio, s.NombreDpto};
        for (int c = 0; c < celdas.size(); ++c)
            ListaSucursales->setItem(f, c, new QTableWidgetItem(celdas[c]));
    }
    // The table and the add button are only ever shown here. A later call does not hide them.
    if (cliente.SucursalesVisibles())
        Frame->show();
    if (cliente.AgregarSucursalVisible())
        BtnAdSucursal->show();
}

// The panel is hidden and the list refreshed only when cliente saves the branch. On refusal, the
// typed entries stay for correction.
void DialogClienteFactura::GrabarSucursal()
{
    if (cliente.GrabarSucursal(TextNombreSucursal->text(), TextDirSucursal->text(), TextUbicacion->Text(), m_codigoMunicipio,
                               TextTelSucursal->text())) {
        mostrarTercero();
        ControlPanelXP->hide();
    }
}

// Each field cliente refuses gets the focus, and the dialog stays open. Only Campo::Ninguno closes
// it as accepted.
void DialogClienteFactura::Aceptar()
{
    switch (cliente.Aceptar(TextDocumento->Text(), TextNombre->Text(), TextDireccion->text(), TextCiudad->text(), TextTelefono->text())) {
    case ClienteFactura::Campo::Ninguno:
        accept();
        break;
    case ClienteFactura::Campo::Documento:
        TextDocumento->setFocus();
        break;
    case ClienteFactura::Campo::Nombre:
        TextNombre->setFocus();
        break;
    case ClienteFactura::Campo::Sucursal:
        ListaSucursales->setFocus();
        break;
    }
}

// cliente is told first, so its state already shows the cancellation when callers read it after
// exec.
void DialogClienteFactura::Cancelar()
{
    cliente.Cancelar();
    reject();
}

// Surrounding spaces are trimmed before the check, so a field of only spaces counts as empty and
// does not overwrite the box.
void DialogClienteFactura::Escrito(const TerceroElegido& escrito)
{
    if (!escrito.Nombre.trimmed().isEmpty())
        TextNombre->setText(escrito.Nombre.trimmed());
    if (!escrito.Telefono.trimmed().isEmpty())
        TextTelefono->setText(escrito.Telefono.trimmed());
    if (!escrito.Direccion.trimmed().isEmpty())
        TextDireccion->setText(escrito.Direccion.trimmed());
}

// The dialog lives on the stack, and cliente is read after exec returns but before it is
// destroyed.
TerceroElegido DialogClienteFactura::Seleccionar(QWidget* padre, const TerceroElegido& escrito)
{
    DialogClienteFactura d(padre);
    d.Escrito(escrito);
    d.exec();
    TerceroElegido t;
    // Anything other than Cerrado == 1 with a positive id returns the default TerceroElegido. Its
    // Id is 0, so Elegido() is false.
    if (d.cliente.Cerrado == 1 && d.cliente.idTercero > 0)
        t = {d.cliente.idTercero, d.cliente.NombreCliente.trimmed(), d.cliente.Telefono, d.cliente.Direccion};
    return t;
}
