/*
 * Builds the modal customer-assignment form and relays between its boxes and the AsignacionCliente
 * held in m_asignacion. Picking a row in either search box calls Elegir, which asks m_asignacion
 * for that id, copies the found data into the boxes and fills the consumption grid and totals
 * through MostrarCliente. Aceptar gathers the boxes with datos() and accepts only when
 * m_asignacion.Aceptar agrees; otherwise focus goes to the field that m_asignacion.foco() names.
 * Cancelar informs m_asignacion before rejecting, and the clear-sales button stays hidden until a
 * customer is found.
 */
#include "parties/screens/dlgAsignarCliene.h"
#include "parties/screens/DialogosVecinos.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/CajasTerceros.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

dlgAsignarCliene::dlgAsignarCliene(QWidget* parent) : QDialog(parent)
{
    using namespace CajasTerceros;
    setObjectName(QStringLiteral("dlgAsignarCliene"));
    setWindowTitle(QStringLiteral("Asignacion de Cliente"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    // The form is fixed at 13200 by 9600 in the units Twips::aPx takes, and every position below
    // is computed against these same numbers.
    setFixedSize(Twips::aPx(13200, 9600));
    CajasTerceros::EstiloTactil(this);

    auto* panel = new QGroupBox(QStringLiteral("Cliente"), this);
    panel->setObjectName(QStringLiteral("frmClientePersonal"));
    panel->setGeometry(Twips::aPx(120, 60, 13200 - 240, 4080));
    // fila is the step from one labelled row to the next: label height, box height and a 120 gap.
    const int fila = AltoEtiqueta + AltoCaja + 120;
    int y = 300 + fila;   // under the search boxes, made last
    txtTelefono = Caja(this, "txtTelefono", QStringLiteral("Teléfono"), 300, y, 3000);
    txtMovil = Caja(this, "txtMovil", QStringLiteral("Movil"), 3480, y, 3000);
    txtEmail = Caja(this, "txtEmail", QStringLiteral("Email"), 6660, y, 6240);
    y += fila;
    txtProfesion = Caja(this, "txtProfesion", QStringLiteral("Profesion"), 300, y, 6180);
    Etiqueta(this, QStringLiteral("Fecha de Naciemitno"), 6660, y, 3000);
    dtpFechaNacimiento = GrillasCaja::Fecha(this, GrillasCaja::Hoy());
    dtpFechaNacimiento->setGeometry(Twips::aPx(6660, y + AltoEtiqueta, 3000, AltoCaja));
    auto* nota = new QLabel(QStringLiteral("Los campos marcados con * son obligatorios"), this);
    nota->setGeometry(Twips::aPx(9840, y + AltoEtiqueta, 3060, AltoCaja));
    nota->setWordWrap(true);

    y = 4260;
    txtTotalFacturado = Caja(this, "txtTotalFacturado", QStringLiteral("Facturado"), 180, y, 2400);
    txtVisitas = Caja(this, "txtVisitas", QStringLiteral("Visitas"), 2760, y, 1500);
    // Both totals are filled only from m_asignacion through MostrarCliente, so they are read-only
    // and right-aligned like numbers.
    for (QLineEdit* e : {txtTotalFacturado, txtVisitas}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    cmdLimpiarLista = GrillasCaja::Boton(this, 0, QStringLiteral("Limpiar Ventas"));
    cmdLimpiarLista->setToolTip(QStringLiteral("Elimina el historico de ventas para que reinicie la consulta"));
    cmdLimpiarLista->move(Twips::aPx(4500), Twips::aPx(y + 60));
    fgrPreferencias = GrillasCaja::Grilla(this, "fgrPreferencias");
    // With y at 4260 the grid starts at 5220 and is 13200 - 360 = 12840 wide and 9600 - 4260 - 960
    // - 1080 = 3300 high, leaving 1080 at the bottom for the buttons.
    fgrPreferencias->setGeometry(Twips::aPx(180, y + 960, 13200 - 360, 9600 - y - 960 - 1080));

    OKButton = GrillasCaja::Boton(this, 2);
    CancelButton = GrillasCaja::Boton(this, 3);
    CancelButton->setCaption(QStringLiteral("Cerrar"));
    // This runs after setFixedSize, so width() and height() are final; Close sits 180 from the
    // right edge and OK 150 to its left, both on the line abajo.
    const int abajo = height() - CancelButton->height() - Twips::aPx(90);
    CancelButton->move(width() - CancelButton->width() - Twips::aPx(180), abajo);
    OKButton->move(CancelButton->x() - OKButton->width() - Twips::aPx(150), abajo);

    // The search boxes are created after the other widgets so that, as later siblings, they stack
    // above them and their result lists are not covered.
    txtDocumento = Busqueda(this, "txtDocumento", QStringLiteral("* Documento"), 300, 300, 3000);
    txtDocumento->CargarConsulta(DAO_Terceros::ListaDomunentoSql(false, 5));
    txtDocumento->setColumnaFiltro(1);
    txtNombre = Busqueda(this, "txtNombre", QStringLiteral("* Nombre"), 3480, 300, 9420);
    txtNombre->CargarConsulta(DAO_Terceros::ListaNombreSql(false, 5));
    txtNombre->setColumnaFiltro(2);
    // Columns 3 to 6 get width 0 so only the first columns show; rows whose column 4 equals "1"
    // are highlighted, and at most 7 results are listed.
    for (TextSearch* b : {txtDocumento, txtNombre}) {
        for (int c = 3; c <= 6; ++c)
            b->setColWidth(c, 0);
        b->ResaltarIgualQue(4, QStringLiteral("1"), 255);
        b->setNumeroResultados(7);
    }
    // There is no consumption to clear before Elegir finds a known customer, so the button starts
    // hidden.
    cmdLimpiarLista->setVisible(false);

    connect(txtDocumento, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    connect(txtNombre, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    connect(cmdLimpiarLista, &BtnGeneral::Click, this, &dlgAsignarCliene::LimpiarLista);
    connect(OKButton, &BtnGeneral::Click, this, &dlgAsignarCliene::Aceptar);
    connect(CancelButton, &BtnGeneral::Click, this, &dlgAsignarCliene::Cancelar);
}

DatosClienteCuenta dlgAsignarCliene::datos() const
{
    // Values go in the member order of DatosClienteCuenta; the fifth is always passed empty
    // because no box on this form supplies it.
    return {txtDocumento->Text(),  txtNombre->Text(),    txtTelefono->text(), txtMovil->text(),
            QString(),             txtEmail->text(),     txtProfesion->text(), dtpFechaNacimiento->date()};
}

void dlgAsignarCliene::Elegir(const QStringList& valores)
{
    // QStringList::value gives an empty string for a missing entry, so an empty row reaches
    // m_asignacion.Elegir as id 0.
    const auto d = m_asignacion.Elegir(valores.value(0).toInt());
    if (!d) {
        cmdLimpiarLista->setVisible(false);
    } else {
        txtDocumento->setText(d->documento);
        txtNombre->setText(d->nombre);
        txtTelefono->setText(d->telefono);
        txtMovil->setText(d->movil);
        txtEmail->setText(d->mail);
        txtProfesion->setText(d->profesion);
        // An invalid birth date in the record leaves the picker on what it already showed, which
        // is today at first.
        if (d->nacimiento.isValid())
            dtpFechaNacimiento->setDate(d->nacimiento);
        MostrarCliente();
        cmdLimpiarLista->setVisible(true);
    }
    // Focus moves to the phone box whether or not a customer was found.
    txtTelefono->setFocus();
}

void dlgAsignarCliene::MostrarCliente()
{
    Recordset rs = m_asignacion.Consumo();
    fgrPreferencias->CargarTabla(rs);
    fgrPreferencias->NombreArchivo = txtNombre->Text();
    txtVisitas->setText(m_asignacion.Visitas());
    txtTotalFacturado->setText(m_asignacion.Facturado());
}

void dlgAsignarCliene::LimpiarLista()
{
    // The consumption is reset in m_asignacion first, then MostrarCliente redraws the grid, visits
    // and billed amount from that reset state.
    m_asignacion.ReiniciarConsumo();
    MostrarCliente();
}

void dlgAsignarCliene::Aceptar()
{
    if (m_asignacion.Aceptar(datos())) {
        accept();
        return;
    }
    // On refusal, a Documento focus from m_asignacion selects the document box; any other value
    // selects the name box.
    CajasTerceros::Enfocar(m_asignacion.foco() == CampoCliente::Documento ? CampoFicha::Documento : CampoFicha::Nombre, txtNombre,
                           txtDocumento);
}

void dlgAsignarCliene::Cancelar()
{
    // m_asignacion is told first, then reject() makes exec() return QDialog::Rejected.
    m_asignacion.Cancelar();
    reject();
}
