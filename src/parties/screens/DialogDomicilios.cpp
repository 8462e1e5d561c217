/*
 * Builds a modal touch dialog where a home-delivery customer is found by typing in a telephone or
 * a name search box, or is taken from the third-party selection dialog, and is then accepted. The
 * ClienteDomicilio member m_cliente holds the chosen id, does the choosing and the accepting, and
 * names the box to fix when acceptance fails. The dialog copies its data into the three boxes and
 * the preferences grid. Reiniciar clears both the model and the boxes, so it may only run once
 * every widget exists. A row chosen in a box fills all three boxes and loads the preferences,
 * while a customer returned by the selection dialog fills the boxes but leaves the grid as it was.
 */
#include "parties/screens/DialogDomicilios.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "parties/screens/DialogosVecinos.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/CajasTerceros.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DialogDomicilios::DialogDomicilios(QWidget* parent) : QDialog(parent)
{
    using namespace CajasTerceros;
    setObjectName(QStringLiteral("DialogDomicilios"));
    setWindowTitle(QStringLiteral("Registro de Clientes con Domicilios"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    // Every geometry below uses the same twips units as this size, so the frame's width of 12000 -
    // 240 leaves 120 on each side.
    setFixedSize(Twips::aPx(12000, 9000));
    CajasTerceros::EstiloTactil(this);

    auto* marco = new QGroupBox(QStringLiteral("Datos del Cliente"), this);
    marco->setGeometry(Twips::aPx(120, 60, 12000 - 240, 2700));
    Etiqueta(this, QStringLiteral("Direccion"), 300, 1740, 9000);
    txtDireccion = new TextValidador(this);
    txtDireccion->setObjectName(QStringLiteral("txtDireccion"));
    txtDireccion->setGeometry(Twips::aPx(300, 1740 + AltoEtiqueta, 9000, AltoCaja));
    ImageSelectCliente = new QPushButton(QIcon(Dibujos::Accion(9, 32)), QStringLiteral("Agregar Cliente"), this);
    // The button starts 120 above the address box and is 240 taller, so it sits centred on the
    // box's height.
    ImageSelectCliente->setGeometry(Twips::aPx(9480, 1740 + AltoEtiqueta - 120, 2280, AltoCaja + 240));

    Etiqueta(this, QStringLiteral("Preferencias"), 180, 2880, 6000);
    fgrPreferencias = GrillasCaja::Grilla(this, "fgrPreferencias");
    fgrPreferencias->setGeometry(Twips::aPx(180, 3180, 12000 - 360, 4500));
    CommandCargarRegistro = GrillasCaja::Boton(this, 2);
    cmdSalir = GrillasCaja::Boton(this, 3);
    // Read after setFixedSize, so height() is already final; this is the y of the whole bottom
    // row.
    const int abajo = height() - cmdSalir->height() - Twips::aPx(120);
    cmdSalir->move(width() - cmdSalir->width() - Twips::aPx(180), abajo);
    CommandCargarRegistro->move(cmdSalir->x() - CommandCargarRegistro->width() - Twips::aPx(150), abajo);
    txtDireccion->setAccessibleName(QStringLiteral("Direccion"));
    QPushButton* teclado = CajasTerceros::Teclado(this);
    // The keyboard button goes at the left of that row, as tall as the taller of itself and the
    // exit button, so the row lines up.
    teclado->setGeometry(Twips::aPx(180), abajo, teclado->width(), qMax(teclado->height(), cmdSalir->height()));

    // The search boxes, made last so that their lists open over the rest.
    txtTelefono = Busqueda(this, "txtTelefono", QStringLiteral("Telefono"), 300, 360, 3300);
    txtNombre = Busqueda(this, "txtNombre", QStringLiteral("Nombre"), 3780, 360, 7980);
    // Both boxes load a list from ListaClienteTelefono, with a different flag for each; the
    // telephone box filters on column 2 and the name box on column 1.
    txtTelefono->CargarConsulta(DAO_Terceros::ListaClienteTelefono(false));
    txtTelefono->setColumnaFiltro(2);
    txtNombre->CargarConsulta(DAO_Terceros::ListaClienteTelefono(true));
    txtNombre->setColumnaFiltro(1);
    // A width of 0 hides columns 0, 3 and 4, but they stay in the row, so the id in column 0 still
    // reaches Elegir as the first value.
    for (TextSearch* b : {txtTelefono, txtNombre}) {
        b->setColWidth(0, 0);
        b->setColWidth(1, 3000);
        b->setColWidth(2, 1000);
        b->setColWidth(3, 0);
        b->setColWidth(4, 0);
        b->setNumeroResultados(5);
    }

    // The flag tells Elegir which box the row came from, so it can quiet the other box while
    // writing into it.
    connect(txtTelefono, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v, true); });
    connect(txtNombre, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v, false); });
    // Every change to the typed name asks AceptarVisible again whether the accept button shows.
    connect(txtNombre, &TextSearch::Change, this,
            [this](QString& t) { CommandCargarRegistro->setVisible(ClienteDomicilio::AceptarVisible(t)); });
    connect(ImageSelectCliente, &QPushButton::clicked, this, [this] {
        // The form starts from what was typed here; closed without a customer, nothing typed is lost.
        const TerceroElegido escrito{0, txtNombre->Text(), txtTelefono->Text(), txtDireccion->Text()};
        const TerceroElegido t =
            Enlaces::Usar(DialogosVecinos::Instancia().SeleccionTerceros, "DialogosVecinos::SeleccionTerceros")(this, escrito);
        if (t.Elegido())
            ElegirRegistrado(t.Id, t.Nombre, t.Telefono, t.Direccion);
    });
    connect(CommandCargarRegistro, &BtnGeneral::Click, this, &DialogDomicilios::Aceptar);
    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::reject);

    // Called last because it needs every box, the grid and both buttons.
    Reiniciar();
}

void DialogDomicilios::Reiniciar()
{
    m_cliente.Reiniciar();
    txtTelefono->setText(QString());
    txtNombre->setText(QString());
    txtDireccion->setText(QString());
    for (TextSearch* b : {txtTelefono, txtNombre})
        b->setEnabled(true);
    fgrPreferencias->Limpiar();
    // Shown when the dialog opens, whatever the empty name says.
    CommandCargarRegistro->setVisible(true);
    // Focus goes to the inner edit given by TextBuscar, where the typing happens.
    txtTelefono->TextBuscar()->setFocus();
}

void DialogDomicilios::Elegir(const QStringList& valores, bool porTelefono)
{
    // The id comes from the first value; with an empty list, value(0) gives an empty string and
    // toInt gives 0. If the model then holds id 0, nothing on the screen changes.
    const ClienteDomicilio::Datos d = m_cliente.Elegir(valores.value(0).toInt());
    if (m_cliente.idCliente == 0)
        return;
    TextSearch* otra = porTelefono ? txtNombre : txtTelefono;
    // Written by the dialog, not typed: no search of the other box.
    otra->setNumeroResultados(0);
    txtNombre->setText(d.nombre);
    txtDireccion->setText(d.direccion);
    txtTelefono->setText(d.telefono);
    // Restores the same five results the constructor set.
    otra->setNumeroResultados(5);
    CommandCargarRegistro->setVisible(true);
    // Runs after the boxes are filled, because the query reads their text.
    cargarPreferencias();
}

void DialogDomicilios::ElegirRegistrado(int idTercero, const QString& nombre, const QString& telefono, const QString& direccion)
{
    txtNombre->setText(nombre);
    txtTelefono->setText(telefono);
    txtDireccion->setText(direccion);
    // Unlike Elegir, this path does not reload the preferences grid.
    m_cliente.ElegirRegistrado(idTercero);
    CommandCargarRegistro->setVisible(true);
    // Focus on the accept button, so a single touch confirms the returned customer.
    CommandCargarRegistro->setFocus();
}

void DialogDomicilios::cargarPreferencias()
{
    // Preferences are queried from the texts of the boxes, not from the id, in the order
    // telephone, name, address.
    Recordset rs = ClienteDomicilio::Preferencias({txtTelefono->Text(), txtNombre->Text(), txtDireccion->Text()});
    fgrPreferencias->CargarTabla(rs);
}

void DialogDomicilios::Aceptar()
{
    // Aceptar gets the same three texts in the same order; on true, accept() closes the dialog so
    // the caller can read idCliente() and the boxes.
    if (m_cliente.Aceptar({txtTelefono->Text(), txtNombre->Text(), txtDireccion->Text()})) {
        accept();
        return;
    }
    // On false, foco names the field to fix; Ninguno leaves the focus where it was.
    switch (m_cliente.foco()) {
    case ClienteDomicilio::Campo::Telefono:
        txtTelefono->TextBuscar()->setFocus();
        break;
    case ClienteDomicilio::Campo::Nombre:
        txtNombre->TextBuscar()->setFocus();
        break;
    case ClienteDomicilio::Campo::Direccion:
        txtDireccion->Entrada()->setFocus();
        break;
    case ClienteDomicilio::Campo::Ninguno:
        break;
    }
}
