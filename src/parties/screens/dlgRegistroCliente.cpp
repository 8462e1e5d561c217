/*
 * Builds the customer form by hand in twips and, on every show, refills it from FichaCliente,
 * which does the loading, checking, saving and deleting. The opener's idTerceroEdicion is copied
 * into m_ficha before each of Cargar, Grabar and Eliminar, so a changed id takes effect on the
 * next call. After a save that closes the form it is copied back, so the opener can read the saved
 * party's id. Grabar and Eliminar close the form with accept only when m_ficha reports success.
 */
#include "parties/screens/dlgRegistroCliente.h"
#include "data/VariablesEntorno.h"
#include "parties/screens/CajasTerceros.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QLineEdit>

dlgRegistroCliente::dlgRegistroCliente(QWidget* parent) : QDialog(parent)
{
    using namespace CajasTerceros;
    setObjectName(QStringLiteral("dlgRegistroCliente"));
    setWindowTitle(QStringLiteral("Registro Cliente"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    setFixedSize(Twips::aPx(9600, 6300));
    EstiloTactil(this);

    // One form row is a label, its box and a 180-twip gap. The search boxes at y 180 fill the
    // first row, and the other boxes take the second, third and fourth rows from 180 + fila on.
    const int fila = AltoEtiqueta + AltoCaja + 180;
    int y = 180 + fila;   // under the search boxes, made last
    TextTelefono1 = Caja(this, "TextTelefono1", QStringLiteral("Telefono1"), 180, y, 4500);
    TextTelefono2 = Caja(this, "TextTelefono2", QStringLiteral("Telefono2"), 4860, y, 4560);
    y += fila;
    TextDireccion = Caja(this, "TextDireccion", QStringLiteral("Direccion"), 180, y, 4500);
    TextMail = Caja(this, "TextMail", QStringLiteral("Mail"), 4860, y, 4560);
    y += fila;
    lblCupo = Etiqueta(this, QStringLiteral("Cupo creditos"), 180, y, 4500);
    txtCupo = new TextValidador(this);
    txtCupo->setObjectName(QStringLiteral("txtCupo"));
    txtCupo->setTipo(3);
    txtCupo->setGeometry(Twips::aPx(180, y + AltoEtiqueta, 4500, AltoCaja));

    cmdEliminar = new BtnGeneral(this);
    cmdEliminar->setTipo(0);
    cmdEliminar->setCaption(QStringLiteral("Eliminar"));
    cmdGrabar = new BtnGeneral(this);
    cmdGrabar->setTipo(1);
    cmdGrabar->setCaption(QStringLiteral("Grabar"));
    cmdSalir = new BtnGeneral(this);
    cmdSalir->setTipo(3);
    // The buttons line up right to left from the bottom right corner: Salir 180 twips from the
    // right edge, then Grabar and Eliminar each 120 twips left of the one before, all 120 twips
    // above the bottom.
    const int abajo = height() - cmdSalir->height() - Twips::aPx(120);
    cmdSalir->move(width() - cmdSalir->width() - Twips::aPx(180), abajo);
    cmdGrabar->move(cmdSalir->x() - cmdGrabar->width() - Twips::aPx(120), abajo);
    cmdEliminar->move(cmdGrabar->x() - cmdEliminar->width() - Twips::aPx(120), abajo);

    // Created after the other boxes, so in Qt they stack above their earlier siblings and come
    // after them in the default tab order.
    TextDocumento = Busqueda(this, "TextDocumento", QStringLiteral("Documento"), 180, 180, 3300);
    TextNombre = Busqueda(this, "TextNombre", QStringLiteral("Nombre"), 3660, 180, 5760);

    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgRegistroCliente::Grabar);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgRegistroCliente::Eliminar);
    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgRegistroCliente::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Loading on every show, not once in the constructor, lets the same dialog be reopened for
    // another idTerceroEdicion.
    Cargar();
}

void dlgRegistroCliente::Cargar()
{
    // Every box is emptied first, so a new customer (id 0) or a record that fails to load never
    // shows what the previous opening left.
    for (QLineEdit* t : {TextTelefono1, TextTelefono2, TextDireccion, TextMail})
        t->clear();
    TextNombre->setText(QString());
    TextDocumento->setText(QString());
    txtCupo->setText(QString());
    // Existing customers are offered as the name is typed, so that nobody is registered twice; a
    // supplier or an employee offered here would be taken for a customer.
    Recordset nombres = DAO_Terceros().listaNombres(true);
    TextNombre->CargarRecordSet(nombres);
    TextNombre->setColWidth(0, 1);
    TextNombre->setColumnaFiltro(1);
    TextNombre->setNumeroResultados(5);
    // The fields are filled only when FichaCliente::Cargar reports a record; otherwise they stay
    // as just cleared.
    m_ficha.idTerceroEdicion = idTerceroEdicion;
    if (m_ficha.Cargar()) {
        const DatosCliente d = m_ficha.Mostrar();
        TextNombre->setText(d.nombre);
        TextDocumento->setText(d.documento);
        TextTelefono1->setText(d.telefono1);
        TextTelefono2->setText(d.telefono2);
        TextDireccion->setText(d.direccion);
        TextMail->setText(d.mail);
        txtCupo->setText(d.cupo);
    }
    // Without credit limits the box is not offered at all: a box shown but closed to the finger
    // left the cursor where it was, and what was meant for it went into the address.
    lblCupo->setVisible(ajustes().creditos.CupoCrediticioClientes);
    txtCupo->setVisible(ajustes().creditos.CupoCrediticioClientes);
    // Visibility alone decides whether the limit can be typed, so the box is always left enabled.
    txtCupo->setEnabled(true);
}

void dlgRegistroCliente::Grabar()
{
    DatosCliente d;
    d.nombre = TextNombre->Text();
    d.documento = TextDocumento->Text();
    d.telefono1 = TextTelefono1->text();
    d.telefono2 = TextTelefono2->text();
    d.direccion = TextDireccion->text();
    d.mail = TextMail->text();
    d.cupo = txtCupo->Text();
    m_ficha.idTerceroEdicion = idTerceroEdicion;
    const ResultadoFicha r = m_ficha.Grabar(d);
    // Enfocar is given only the two search boxes, so the limit box is focused here when the failed
    // check was on the limit.
    CajasTerceros::Enfocar(r.foco, TextNombre, TextDocumento);
    if (r.foco == CampoFicha::Cupo)
        txtCupo->setFocus();
    // On a failed check the form stays open with what was typed, so the user can correct it and
    // press Grabar again.
    if (r.cerrar) {
        idTerceroEdicion = m_ficha.idTerceroEdicion;
        accept();
    }
}

void dlgRegistroCliente::Eliminar()
{
    m_ficha.idTerceroEdicion = idTerceroEdicion;
    // When the deletion does not go through, the form stays open on the same record.
    if (m_ficha.Eliminar())
        accept();
}
