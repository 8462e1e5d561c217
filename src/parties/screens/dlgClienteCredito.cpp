/*
 * Builds the modal credit-customer form and passes what the user picks and types to the
 * ClienteCredito held in m_cliente. Both search boxes list customer recordsets from DAO_Terceros;
 * choosing a row calls Elegir, which fills the contact boxes when m_cliente finds that id. Aceptar
 * packs document, name, phone and address with the payment means and date, and accepts only when
 * m_cliente.Aceptar agrees; otherwise focus moves to the field that m_cliente.foco() names. The
 * FechaPagoCreditoVentas setting decides whether the payment date is shown.
 */
#include "parties/screens/dlgClienteCredito.h"
#include "data/VariablesEntorno.h"
#include "parties/screens/DialogosVecinos.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/CajasTerceros.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

dlgClienteCredito::dlgClienteCredito(QWidget* parent) : QDialog(parent)
{
    using namespace CajasTerceros;
    setObjectName(QStringLiteral("dlgClienteCredito"));
    setWindowTitle(QStringLiteral("Credito Clientes"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    setFixedSize(Twips::aPx(10200, 6600));
    CajasTerceros::EstiloTactil(this);

    auto* marco = new QGroupBox(QStringLiteral("Datos del Cliente"), this);
    marco->setObjectName(QStringLiteral("FrameDatoscCliente"));
    marco->setGeometry(Twips::aPx(120, 60, 10200 - 240, 4500));
    // fila steps down one labelled row: label height, box height and a 120 gap; the first row
    // starts below the search boxes at 300.
    const int fila = AltoEtiqueta + AltoCaja + 120;
    int y = 300 + fila;
    TextTelefono = Caja(this, "TextTelefono", QStringLiteral("Telefono"), 300, y, 3000);
    TextDireccion = Caja(this, "TextDireccion", QStringLiteral("Direccion"), 3480, y, 6420);
    y += fila;
    lblFechaPago = Etiqueta(this, QStringLiteral("Fecha de Pago"), 300, y, 3000);
    dtpFechaPago = GrillasCaja::Fecha(this, GrillasCaja::Hoy());
    dtpFechaPago->setGeometry(Twips::aPx(300, y + AltoEtiqueta, 3000, AltoCaja));
    Etiqueta(this, QStringLiteral("Medio de pago"), 3480, y, 3000);
    ComboMedioPago = new QComboBox(this);
    ComboMedioPago->addItems({QStringLiteral("Efectivo"), QStringLiteral("Cheque")});
    ComboMedioPago->setGeometry(Twips::aPx(3480, y + AltoEtiqueta, 3000, AltoCaja));
    auto* nota = new QLabel(QStringLiteral("Los campos marcados con * son obligatorios"), this);
    nota->setGeometry(Twips::aPx(6660, y + AltoEtiqueta, 3240, AltoCaja));
    nota->setWordWrap(true);
    // The setting only hides the label and picker; Aceptar still passes dtpFechaPago's date, which
    // stays today while hidden.
    const bool conFecha = ajustes().creditos.FechaPagoCreditoVentas;
    lblFechaPago->setVisible(conFecha);
    dtpFechaPago->setVisible(conFecha);

    OKButton = GrillasCaja::Boton(this, 2, QStringLiteral("Aceptar"));
    CancelButton = GrillasCaja::Boton(this, 3);
    CancelButton->setCaption(QStringLiteral("Cerrar"));
    const int abajo = height() - CancelButton->height() - Twips::aPx(120);
    CancelButton->move(width() - CancelButton->width() - Twips::aPx(180), abajo);
    OKButton->move(CancelButton->x() - OKButton->width() - Twips::aPx(150), abajo);

    TextDocumento = Busqueda(this, "TextDocumento", QStringLiteral("* Documento"), 300, 300, 3000);
    TextNombre = Busqueda(this, "TextNombre", QStringLiteral("* Nombre del cliente"), 3480, 300, 6420);
    DAO_Terceros terceros;
    // filtro numbers the boxes in loop order, so the document box filters on column 1 and the name
    // box on column 2.
    int filtro = 1;
    for (TextSearch* b : {TextDocumento, TextNombre}) {
        // Each box gets its own recordset from a fresh ListaClienteDocumento call, hides column 3,
        // highlights rows whose column 3 reads CLIENTE and lists at most 4 results.
        Recordset rs = terceros.ListaClienteDocumento();
        b->CargarRecordSet(rs);
        b->setColumnaFiltro(filtro++);
        b->setColWidth(3, 0);
        b->ResaltarIgualQue(3, QStringLiteral("CLIENTE"), 255);
        b->setNumeroResultados(4);
    }

    connect(TextDocumento, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    connect(TextNombre, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    connect(OKButton, &BtnGeneral::Click, this, &dlgClienteCredito::Aceptar);
    connect(CancelButton, &BtnGeneral::Click, this, &dlgClienteCredito::Cancelar);
}

void dlgClienteCredito::Elegir(const QStringList& valores)
{
    const auto d = m_cliente.Elegir(valores.value(0).toInt());
    // When m_cliente finds no record the boxes keep what was typed; focus still moves to the phone
    // box.
    if (d) {
        TextDocumento->setText(d->documento);
        TextNombre->setText(d->nombre);
        TextTelefono->setText(d->telefono);
        TextDireccion->setText(d->direccion);
    }
    TextTelefono->setFocus();
}

void dlgClienteCredito::Aceptar()
{
    // Members not set here keep DatosClienteCuenta's defaults; the payment means goes as the combo
    // text, Efectivo or Cheque.
    DatosClienteCuenta d;
    d.documento = TextDocumento->Text();
    d.nombre = TextNombre->Text();
    d.telefono = TextTelefono->text();
    d.direccion = TextDireccion->text();
    if (m_cliente.Aceptar(d, ComboMedioPago->currentText(), dtpFechaPago->date())) {
        accept();
        return;
    }
    // On refusal, a Documento focus from m_cliente selects the document box and any other value
    // the name box.
    CajasTerceros::Enfocar(m_cliente.foco() == CampoCliente::Documento ? CampoFicha::Documento : CampoFicha::Nombre, TextNombre,
                           TextDocumento);
}

void dlgClienteCredito::Cancelar()
{
    // m_cliente is told before reject(), after which exec() returns QDialog::Rejected.
    m_cliente.Cancelar();
    reject();
}
