/*
 * Registers a new product from a name, a price, an optional barcode and a classification group
 * chosen among check boxes built from the level-2 codes DAO_PUCAB returns. Each show rebuilds the
 * form through PrepararRegistroProducto, which clears the fields and recreates the boxes. A click
 * on a box sets the code that Grabar requires. Grabar validates, saves through
 * DAO_Productos().NuevoProducto and leaves the new number in CodigoProducto before accepting.
 * EliminarProductoMercado deletes by the typed name and then resets the form.
 */
#include "catalogue/screens/frmAdProductoMercado.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/TextoEntrada.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "catalogue/DAO_PUCAB.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Tactil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

frmAdProductoMercado::frmAdProductoMercado(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("REGISTRO DE PRODUCTO"));
    txtNombreProducto = new QLineEdit(this);
    txtNombreProducto->setPlaceholderText(QStringLiteral("Nombre del producto"));
    frmCodigo = new QGroupBox(QStringLiteral("Productos coincidentes"), this);
    // The grid layout is only created here; PrepararRegistroProducto takes it back from
    // frmCodigo->layout() to place the boxes.
    new QGridLayout(frmCodigo);
    frmRegistro = new QGroupBox(QStringLiteral("Datos de Registro"), this);
    txtPrecio = new TextValidador(frmRegistro);
    txtPrecio->setCaption(QStringLiteral("Valor producto"));
    txtPrecio->setTipo(TextValidador::TipoMonto());
    txtCodigoBarras = new TextValidador(frmRegistro);
    txtCodigoBarras->setCaption(QStringLiteral("Codigo de barras (opcional)"));
    txtCodigoBarras->setTipo(0);
    for (TextValidador* t : {txtPrecio, txtCodigoBarras})
        t->setMinimumHeight(Tactil::AltoDedo);
    txtNombreProducto->setMinimumHeight(Tactil::AltoDedo);
    auto* lr = new QGridLayout(frmRegistro);
    lr->addWidget(new QLabel(QStringLiteral("Precio:  "), frmRegistro), 0, 0);
    lr->addWidget(txtPrecio, 0, 1);
    lr->addWidget(new QLabel(QStringLiteral("Codigo Barras"), frmRegistro), 1, 0);
    lr->addWidget(txtCodigoBarras, 1, 1);
    cmdGrabar = new BtnGeneral(this);
    cmdGrabar->setTipo(1);
    cmdCerrar = new BtnGeneral(this);
    cmdCerrar->setTipo(3);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtNombreProducto);
    l->addWidget(frmCodigo, 1);
    l->addWidget(frmRegistro);
    l->addLayout(botones);
    resize(640, 520);

    connect(cmdGrabar, &BtnGeneral::Click, this, &frmAdProductoMercado::Grabar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

void frmAdProductoMercado::showEvent(QShowEvent* e)
{
    // Preparing before the base showEvent means every opening starts from a cleared form with
    // freshly loaded groups.
    PrepararRegistroProducto();
    QDialog::showEvent(e);
}

void frmAdProductoMercado::PrepararRegistroProducto()
{
    txtNombreProducto->clear();
    txtPrecio->setText(QStringLiteral("0"));
    cmdGrabar->show();
    m_codigo.clear();
    // The boxes of a previous opening are destroyed, and m_grupos is emptied with them. This keeps
    // the index i captured by each box matching its code in m_grupos.
    qDeleteAll(chkCodigoAB);
    chkCodigoAB.clear();
    m_grupos.clear();
    const QVector<RegistroCodigoNombre> grupos = DAO_PUCAB().getCodigosNivel(2);
    // A first entry with an empty code counts as no groups: n is 0 and no box is made.
    const int n = grupos.first().Codigo.isEmpty() ? 0 : int(grupos.size());
    // Boxes fill a near-square grid of ceil(sqrt(n)) columns. For example, 10 groups give 4
    // columns: boxes 0-3 on row 0, 4-7 on row 1, and 8-9 on row 2.
    const int columnas = n > 0 ? int(std::ceil(std::sqrt(double(n)))) : 1;
    auto* rejilla = static_cast<QGridLayout*>(frmCodigo->layout());
    for (int i = 0; i < n; ++i) {
        auto* c = new QCheckBox(grupos.at(i).Nombre, frmCodigo);
        rejilla->addWidget(c, i / columnas, i % columnas);
        // The lambda captures the index, not the box, so ElegirGrupo reads the code from m_grupos.
        connect(c, &QCheckBox::clicked, this, [this, i] { ElegirGrupo(i); });
        chkCodigoAB.append(c);
        m_grupos << grupos.at(i).Codigo;
    }
}

void frmAdProductoMercado::ElegirGrupo(int i)
{
    // An index outside m_grupos leaves the chosen code unchanged.
    if (i < 0 || i >= m_grupos.size())
        return;
    // The last box clicked decides, ticked or not.
    m_codigo = m_grupos.at(i) + QStringLiteral("11");
    txtPrecio->setFocus();
}

void frmAdProductoMercado::Grabar()
{
    // The checks run in order and only the first failure is shown: empty name, the FaltaTexto rule
    // on the name, no group chosen, empty price, then a price LeerNumero rejects. That last
    // message quotes the text and the reason LeerNumero gives.
    const QString precio = txtPrecio->Text();
    const LecturaNumero leido = LeerNumero(precio, ClaseNumero::Monto);
    QString aviso;
    if (txtNombreProducto->text().trimmed().isEmpty())
        aviso = QStringLiteral("Debe escribir un nombre de producto");
    else if (const QString falta = FaltaTexto(txtNombreProducto->text(), QStringLiteral("El nombre")); !falta.isEmpty())
        aviso = falta;
    else if (m_codigo.isEmpty())
        aviso = QStringLiteral("Debe seleccionar un codigo de producto");
    else if (precio.isEmpty())
        aviso = QStringLiteral("Debe escribir un precio de producto");
    else if (!leido)
        aviso = QStringLiteral("Precio \"%1\": %2").arg(precio, leido.falta);
    if (!aviso.isEmpty()) {
        MsgInformacion(aviso, ajustes().identidad.NombreEstablecimiento);
        return;
    }
    RegistroProducto p;
    // The name is stored trimmed and in upper case, with Negocio and Categoria set to "NN".
    p.NombreProducto = txtNombreProducto->text().trimmed().toUpper();
    p.Negocio = QStringLiteral("NN");
    p.Categoria = QStringLiteral("NN");
    p.PrecioUnidad = *leido.valor;
    p.CodigoAB = m_codigo;
    // The classification is the numeric value of the chosen code, narrowed to 32 bits.
    p.CodigoClasificacion = qint32(CodigoCatalogo::Numero(m_codigo));
    p.CodigoBarras = txtCodigoBarras->Text();
    // ImpX is 0 under the "Simplificado" regime and 1 under any other; ImpVr is always 0.
    p.ImpX = ajustes().identidad.RegimenEstablecimiento == QLatin1String("Simplificado") ? 0 : 1;
    p.ImpVr = 0;
    QString codigo;
    // A database error clears codigo and falls through to the same check as any other result.
    try {
        codigo = DAO_Productos().NuevoProducto(p);
    } catch (const ErrorBD&) {
        codigo.clear();
    }
    // Only a number of 1 or more counts as registered; that shows the success message and accepts.
    // Otherwise CodigoProducto keeps the lower value and the dialog stays open.
    CodigoProducto = CodigoCatalogo::Numero(codigo);
    if (CodigoProducto < 1) {
        MsgInformacion(QStringLiteral("Error en el registro"), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    MsgExito(QStringLiteral("El Registro se Hizo Correctamente"), ajustes().identidad.NombreEstablecimiento);
    accept();
}

void frmAdProductoMercado::EliminarProductoMercado()
{
    // Both boxes must be filled, though only the name selects the product to delete.
    if (txtNombreProducto->text().trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un nombre de producto"));
        return;
    }
    if (txtPrecio->Text().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un precio de producto"));
        return;
    }
    if (MsgPregunta(QStringLiteral("Esta seguro que quiere eliminar el producto"), ajustes().identidad.NombreEstablecimiento)) {
        // The second answer decides whether the supply is deleted too. The form is reset
        // afterwards whether or not the user confirmed.
        const bool total = MsgPregunta(QStringLiteral("¿Desea tambien, eliminar el producto de la lista de Insumos?"), ajustes().identidad.NombreEstablecimiento);
        QString nombre = txtNombreProducto->text().trimmed();
        const RegistroProducto p = DAO_Productos().getProductoNombre(nombre);
        if (DAO_Productos().Eliminar(p.CodigoAB, total))
            MsgExito(QStringLiteral("La Eliminacion se Hizo Correctamente"), ajustes().identidad.NombreEstablecimiento);
        else
            MsgInformacion(QStringLiteral("Error en el proceso"), ajustes().identidad.NombreEstablecimiento);
    }
    PrepararRegistroProducto();
}
