/*
 * Builds the modal credit-customer form of the industrial mode and hands its reads and writes to
 * the FichaClienteCredito held in m_ficha. Selecting a row in either search box calls Elegir,
 * which fills contact, regime and tax boxes from the record m_ficha returns. Aceptar reads every
 * box into a DatosClienteCredito and accepts only if m_ficha.Aceptar agrees; the class getters
 * then read the id, name and tax values from m_ficha. The Regimen Comun check shows or hides the
 * tax group.
 */
#include "parties/screens/dlgClienteCreditoIndustrial.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/CajasTerceros.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

dlgClienteCreditoIndustrial::dlgClienteCreditoIndustrial(QWidget* parent) : QDialog(parent)
{
    using namespace CajasTerceros;
    setObjectName(QStringLiteral("dlgClienteCreditoIndustrial"));
    setWindowTitle(QStringLiteral("Credito Cliente"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    setFixedSize(Twips::aPx(9600, 7200));
    EstiloTactil(this);

    // fila steps down one labelled row with a 180 gap; the first row starts under the search row
    // at 180.
    const int fila = AltoEtiqueta + AltoCaja + 180;
    int y = 180 + fila;   // under the search boxes, made last
    TextTelefono = Caja(this, "TextTelefono", QStringLiteral("Telefono"), 180, y, 3300);
    TextDireccion = Caja(this, "TextDireccion", QStringLiteral("Direccion"), 3660, y, 5760);
    y += fila;
    Text1 = Caja(this, "Text1", QStringLiteral("Ciudad"), 180, y, 3300);
    chkComun = Marca(this, "chkComun", QStringLiteral("Regimen Comun"), 3660, y + AltoEtiqueta, 3300);
    y += fila;
    // txtRteFteP and txtIcaP are handed to Impuestos together with the group; Elegir and Aceptar
    // read and write them afterwards.
    frmImpuestos = Impuestos(this, 180, y, 7000, txtRteFteP, txtIcaP);

    auto* nota = new QLabel(QStringLiteral("Los campos marcados con * son obligatorios"), this);
    // The note sits at 7200 - 900 = 6300, in the band above the bottom edge beside the buttons.
    nota->setGeometry(Twips::aPx(180, 7200 - 900, 4500, 600));
    nota->setWordWrap(true);
    cmdAceptar = new BtnGeneral(this);
    cmdAceptar->setTipo(2);
    cmdCerrar = new BtnGeneral(this);
    cmdCerrar->setTipo(3);
    cmdCerrar->setCaption(QStringLiteral("Cerrar"));
    // Close sits 180 from the right edge and Accept 120 to its left, both on the line abajo.
    const int abajo = height() - cmdCerrar->height() - Twips::aPx(120);
    cmdCerrar->move(width() - cmdCerrar->width() - Twips::aPx(180), abajo);
    cmdAceptar->move(cmdCerrar->x() - cmdAceptar->width() - Twips::aPx(120), abajo);

    // The search boxes come last so they stack above the boxes built earlier.
    txtDocumento = Busqueda(this, "txtDocumento", QStringLiteral("* Documento"), 180, 180, 3300);
    txtDocumento->setCaption(QStringLiteral("Numero Documento"));
    txtDocumento->CargarConsulta(DAO_Terceros::ListaDomunentoSql(false, 5));
    txtDocumento->setColumnaFiltro(1);
    txtNombre = Busqueda(this, "txtNombre", QStringLiteral("*Nombre del cliente"), 3660, 180, 5760);
    txtNombre->setCaption(QStringLiteral("Nombre"));
    txtNombre->CargarConsulta(DAO_Terceros::ListaNombreSql(false, 5));
    txtNombre->setColumnaFiltro(2);
    for (TextSearch* b : {txtDocumento, txtNombre}) {
        for (int c = 3; c <= 6; ++c)
            b->setColWidth(c, 0);
        // Parties that are customers already stand out.
        b->ResaltarIgualQue(4, QStringLiteral("1"), 255);
        b->setNumeroResultados(7);
    }

    // The tax group follows the check box: checking it shows the group, unchecking hides it.
    connect(chkComun, &QCheckBox::toggled, frmImpuestos, &QWidget::setVisible);
    connect(txtDocumento, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    connect(txtNombre, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgClienteCreditoIndustrial::Aceptar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &dlgClienteCreditoIndustrial::Cerrar);
}

void dlgClienteCreditoIndustrial::Elegir(const QStringList& valores)
{
    const DatosClienteCredito d = m_ficha.Elegir(valores.value(0).toInt());
    // m_ficha.Elegir returns a value, not a flag; an empty name marks that no record was found,
    // and the boxes are then left as typed.
    if (!d.nombre.isEmpty()) {
        txtDocumento->setText(d.documento);
        txtNombre->setText(d.nombre);
        TextTelefono->setText(d.telefono);
        TextDireccion->setText(d.direccion);
        chkComun->setChecked(d.comun);
        txtRteFteP->setText(d.reteFuente);
        txtIcaP->setText(d.ica);
    }
    TextTelefono->setFocus();
}

void dlgClienteCreditoIndustrial::Aceptar()
{
    DatosClienteCredito d;
    d.documento = txtDocumento->Text();
    d.nombre = txtNombre->Text();
    d.telefono = TextTelefono->text();
    d.direccion = TextDireccion->text();
    d.comun = chkComun->isChecked();
    d.reteFuente = txtRteFteP->Text();
    d.ica = txtIcaP->Text();
    if (m_ficha.Aceptar(d)) {
        accept();
        return;
    }
    // On refusal focus goes to the name box when the name is blank or only spaces, otherwise to
    // the document box.
    CajasTerceros::Enfocar(d.nombre.trimmed().isEmpty() ? CampoFicha::Nombre : CampoFicha::Documento, txtNombre, txtDocumento);
}

void dlgClienteCreditoIndustrial::Cerrar()
{
    // m_ficha.Cerrar runs before reject(), so exec() then returns QDialog::Rejected.
    m_ficha.Cerrar();
    reject();
}
