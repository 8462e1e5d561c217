/*
 * Builds the modal supplier form, with the dlg_proveedor::lista helper for its two editable lists,
 * and delegates loading, saving and deleting to the FichaProveedor in m_ficha. The caller sets
 * idTerceroEdicion before showing; each show runs Cargar, which clears contact boxes and fills the
 * form when m_ficha finds that id. Every action copies idTerceroEdicion into m_ficha first, while
 * mostrar and leer move a DatosProveedor between m_ficha and the widgets. Choosing a name in the
 * search box switches the form to that supplier, and Close sets idTerceroEdicion to 0 before
 * rejecting.
 */
#include "parties/screens/dlgProveedor.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/CajasTerceros.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace dlg_proveedor {

// Makes a label and, under it, an editable combo with the given items.
QComboBox* lista(QWidget* padre, const char* nombre, const QString& etiqueta, const QStringList& items, int izq, int arriba, int ancho)
{
    CajasTerceros::Etiqueta(padre, etiqueta, izq, arriba, ancho);
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->addItems(items);
    // Index -1 leaves no item selected, so the combo's text stays empty until the user picks or
    // types.
    c->setCurrentIndex(-1);
    c->setGeometry(Twips::aPx(izq, arriba + CajasTerceros::AltoEtiqueta, ancho, CajasTerceros::AltoCaja));
    return c;
}

} // namespace dlg_proveedor

dlgProveedor::dlgProveedor(QWidget* parent) : QDialog(parent)
{
    using namespace CajasTerceros;
    setObjectName(QStringLiteral("dlgProveedor"));
    setWindowTitle(QStringLiteral("Proveedor"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    setFixedSize(Twips::aPx(11400, 8400));
    EstiloTactil(this);

    // fila steps down one labelled row with a 180 gap; y starts at 180 and skips the search row
    // first.
    const int fila = AltoEtiqueta + AltoCaja + 180;
    int y = 180;
    y += fila;   // the search boxes' row, made last
    TextTelefono1 = Caja(this, "TextTelefono1", QStringLiteral("Telefono1"), 180, y, 3500);
    TextTelefono2 = Caja(this, "TextTelefono2", QStringLiteral("Telefono2"), 3860, y, 3500);
    TextMail = Caja(this, "TextMail", QStringLiteral("Mail"), 7540, y, 3680);
    y += fila;
    TextDireccion = Caja(this, "TextDireccion", QStringLiteral("Direccion"), 180, y, 7180);
    TextCiudad = Caja(this, "TextCiudad", QStringLiteral("Ciudad"), 7540, y, 3680);
    y += fila;
    TextNRepresentante = Caja(this, "TextNRepresentante", QStringLiteral("Nombre Representante Legal"), 180, y, 7180);
    cboPersona = dlg_proveedor::lista(this, "cboPersona", QStringLiteral("Persona"), {QStringLiteral("Natural"), QStringLiteral("Juridica")},
                                      7540, y, 3680);
    y += fila;
    cboRegimen = dlg_proveedor::lista(this, "cboRegimen", QStringLiteral("Regimen"),
                                      {QStringLiteral("Simplificado"), QStringLiteral("Comun")}, 180, y, 3500);
    chkGranContribiyente = Marca(this, "chkGranContribiyente", QStringLiteral("Gran Contribuyente"), 3860, y + AltoEtiqueta, 3500);
    chkAutorretenedor = Marca(this, "chkAutorretenedor", QStringLiteral("Autorretenedor"), 7540, y + AltoEtiqueta, 3680);
    y += fila;
    // The tax group holds txtRteFteP and txtIcaP, which mostrar and leer use.
    frmImpuestos = Impuestos(this, 180, y, 7180, txtRteFteP, txtIcaP);

    cmdEliminar = new BtnGeneral(this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdEliminar->setTipo(0);
    cmdEliminar->setCaption(QStringLiteral("Eliminar"));
    cmdAceptar = new BtnGeneral(this);
    cmdAceptar->setTipo(2);
    CommandButton = new BtnGeneral(this);
    CommandButton->setTipo(3);
    CommandButton->setCaption(QStringLiteral("Cerrar"));
    // Buttons go right to left on the line abajo: Close 180 from the right edge, Accept 120 to its
    // left and Delete 120 further left.
    const int abajo = height() - CommandButton->height() - Twips::aPx(120);
    CommandButton->move(width() - CommandButton->width() - Twips::aPx(180), abajo);
    cmdAceptar->move(CommandButton->x() - cmdAceptar->width() - Twips::aPx(120), abajo);
    cmdEliminar->move(cmdAceptar->x() - cmdEliminar->width() - Twips::aPx(120), abajo);

    // Last, so that their lists open over the boxes below.
    txtsDocumento = Busqueda(this, "txtsDocumento", QStringLiteral("Documento"), 180, 180, 3500);
    txtsDocumento->CargarConsulta(DAO_Terceros::ListaDomunentoSql(false, 5));
    txtsDocumento->setColumnaFiltro(1);
    txtsNombre = Busqueda(this, "txtsNombre", QStringLiteral("Nombre"), 3860, 180, 7360);
    txtsNombre->CargarConsulta(DAO_Terceros::ListaNombreSql(false, 5));
    txtsNombre->setColumnaFiltro(2);

    // Runs on every text change of the regime, typed or picked; ImpuestosVisibles decides from
    // that text whether the tax group shows.
    auto regimen = [this] { frmImpuestos->setVisible(FichaProveedor::ImpuestosVisibles(cboRegimen->currentText())); };
    connect(cboRegimen, &QComboBox::currentTextChanged, this, regimen);
    connect(txtsNombre, &TextSearch::SelectOption, this, [this](QStringList& v) { ElegirNombre(v); });
    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgProveedor::Aceptar);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgProveedor::Eliminar);
    // Clearing idTerceroEdicion on Close means a caller reading it after a rejected exec() sees 0.
    connect(CommandButton, &BtnGeneral::Click, this, [this] {
        idTerceroEdicion = 0;
        reject();
    });
}

void dlgProveedor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Reloading on every show lets the same dialog object be reopened for another
    // idTerceroEdicion.
    Cargar();
}

void dlgProveedor::Cargar()
{
    // Only these four boxes and the two search boxes are cleared; the other fields keep earlier
    // values unless mostrar overwrites them.
    for (QLineEdit* t : {TextTelefono1, TextTelefono2, TextDireccion, TextMail})
        t->clear();
    txtsNombre->setText(QString());
    txtsDocumento->setText(QString());
    m_ficha.idTerceroEdicion = idTerceroEdicion;
    const bool existe = m_ficha.Cargar();
    if (existe)
        mostrar(m_ficha.Mostrar());
    // Delete is offered only when m_ficha found an existing supplier for the id.
    cmdEliminar->setVisible(existe);
}

void dlgProveedor::mostrar(const DatosProveedor& d)
{
    txtsNombre->setText(d.nombre);
    txtsDocumento->setText(d.documento);
    TextTelefono1->setText(d.telefono1);
    TextTelefono2->setText(d.telefono2);
    TextDireccion->setText(d.direccion);
    TextMail->setText(d.mail);
    TextNRepresentante->setText(d.representante);
    TextCiudad->setText(d.ciudad);
    // On an editable combo setCurrentText sets the edit text, so a value not among the items still
    // appears.
    cboRegimen->setCurrentText(d.regimen);
    cboPersona->setCurrentText(d.persona);
    chkAutorretenedor->setChecked(d.autorretenedor);
    chkGranContribiyente->setChecked(d.granContribuyente);
    txtRteFteP->setText(d.reteFuente);
    txtIcaP->setText(d.ica);
}

// Reads every widget into a fresh DatosProveedor, the mirror of mostrar, for Aceptar to hand to
// m_ficha.
DatosProveedor dlgProveedor::leer() const
{
    DatosProveedor d;
    d.nombre = txtsNombre->Text();
    d.documento = txtsDocumento->Text();
    d.telefono1 = TextTelefono1->text();
    d.telefono2 = TextTelefono2->text();
    d.direccion = TextDireccion->text();
    d.mail = TextMail->text();
    d.representante = TextNRepresentante->text();
    d.ciudad = TextCiudad->text();
    d.persona = cboPersona->currentText();
    d.regimen = cboRegimen->currentText();
    d.granContribuyente = chkGranContribiyente->isChecked();
    d.autorretenedor = chkAutorretenedor->isChecked();
    d.reteFuente = txtRteFteP->Text();
    d.ica = txtIcaP->Text();
    return d;
}

void dlgProveedor::ElegirNombre(const QStringList& valores)
{
    // The id is stored before the lookup, so it stays set even when m_ficha.Elegir fails and the
    // form is left unchanged.
    idTerceroEdicion = valores.value(0).toInt();
    if (!m_ficha.Elegir(idTerceroEdicion))
        return;
    mostrar(m_ficha.Mostrar());
    cmdAceptar->setFocus();
}

void dlgProveedor::Aceptar()
{
    m_ficha.idTerceroEdicion = idTerceroEdicion;
    // ResultadoFicha says which box gets focus and whether to close; focus is set in both cases.
    const ResultadoFicha r = m_ficha.Aceptar(leer());
    CajasTerceros::Enfocar(r.foco, txtsNombre, txtsDocumento);
    if (r.cerrar) {
        // After accept the caller reads idTerceroEdicion, so it takes m_ficha's id at this point.
        idTerceroEdicion = m_ficha.idTerceroEdicion;
        accept();
    }
}

void dlgProveedor::Eliminar()
{
    m_ficha.idTerceroEdicion = idTerceroEdicion;
    // The name in the box is passed to m_ficha.Eliminar; the dialog accepts only on true and
    // otherwise stays open.
    if (m_ficha.Eliminar(txtsNombre->Text()))
        accept();
}
