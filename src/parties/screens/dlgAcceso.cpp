/*
 * Shows one user's personal and access data in a fixed-size dialog, and creates or changes the
 * user through DatosUsuario. The first time the dialog is shown, showEvent fills the combos and
 * search boxes. It then either prepares a blank new user, when m_idTercero is below 1, or loads
 * that user. Choosing a person in either search box copies that party's data into the form. The
 * mode lives in btnModificar's caption: "Grabar" registers a new user and "Modificar" changes the
 * loaded one. Closing the dialog clears the id and the loaded flag, so the next show starts over.
 */
#include "parties/screens/dlgAcceso.h"
#include "parties/screens/CajasTerceros.h"
#include "data/Runtime.h"
#include "parties/DAO_Terceros.h"
#include "shell/DAO_Accesos.h"
#include "parties/DatosUsuario.h"
#include "shell/Dao_Pw.h"
#include "shell/screens/ImagenesShell.h"
#include "shell/screens/UtilidadesCombos.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dlg_acceso {
// These fixed labours fill ComboLabor until CargarUsuario finds labours stored in the database.
const QStringList LaboresFijas{"MESERO", "CAJERO", "COCINA", "MAESTRO", "NEGADO", "BODEGA", "AUXILIAR"};

// Two rows in each frame, each a caption over a box a fingertip tall; tops in pixels.
constexpr int kFila1 = 20;
// A 17-pixel caption sits at the row's top and its box sits 18 below. If AltoDedo were 40, the
// second row would start at 88 and the frame would be 158 tall.
constexpr int kFila2 = kFila1 + 18 + Tactil::AltoDedo + 10;
constexpr int kAltoMarco = kFila2 + 18 + Tactil::AltoDedo + 12;

QRect bajoEtiqueta(double izq, int arriba, double ancho)
{
    // Twips are converted to pixels for left and width, while the top is already given in pixels.
    return QRect(Twips::aPx(izq), arriba + 18, Twips::aPx(ancho), Tactil::AltoDedo);
}

QLabel* etiqueta(QWidget* padre, const char* texto, double izq, int arriba, double ancho)
{
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setGeometry(Twips::aPx(izq), arriba, Twips::aPx(ancho), 17);
    return l;
}

QLineEdit* caja(QWidget* padre, const char* nombre, const char* texto, double izq, int arriba, double ancho)
{
    // The caption label is not kept, because only the line edit is read later.
    etiqueta(padre, texto, izq, arriba, ancho);
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setGeometry(bajoEtiqueta(izq, arriba, ancho));
    return t;
}

void elegirTexto(QComboBox* c, const QString& texto)
{
    // MatchFixedString compares without regard to case. On a combo that is not editable, such as
    // cmbAcceso, setEditText does nothing, so an unknown text keeps the current choice.
    const int i = c->findText(texto, Qt::MatchFixedString);
    if (i >= 0)
        c->setCurrentIndex(i);
    else
        c->setEditText(texto);
}
}

dlgAcceso::dlgAcceso(QWidget* parent) : QDialog(parent)
{
    using namespace dlg_acceso;
    setObjectName(QStringLiteral("dlgAcceso"));
    setWindowTitle(QStringLiteral("Datos de usuario"));
    setWindowIcon(QApplication::windowIcon());
    // The dialog's fixed size is given in twips and converted to pixels.
    setFixedSize(Twips::aPx(11400, 7200));

    const int margen = Twips::aPx(120);
    frmPersonales = new QGroupBox(QStringLiteral("Datos Personales"), this);
    // Frame heights come from the row constants, so the second frame is stacked below the first
    // one plus a margin.
    frmPersonales->setGeometry(margen, margen, Twips::aPx(7500), kAltoMarco);
    etiqueta(frmPersonales, "*Cedula", 120, kFila1, 3000);
    etiqueta(frmPersonales, "*Nombre", 3360, kFila1, 3900);
    TextTelefono = caja(frmPersonales, "TextTelefono", "Telefono", 120, kFila2, 3000);
    TextDireccion = caja(frmPersonales, "TextDireccion", "Dirección", 3360, kFila2, 3900);

    frmConfiguracion = new QGroupBox(QStringLiteral("Datos de Configuracion"), this);
    frmConfiguracion->setGeometry(margen, frmPersonales->geometry().bottom() + 1 + margen, Twips::aPx(7500), kAltoMarco);
    etiqueta(frmConfiguracion, "Acceso", 120, kFila1, 2300);
    cmbAcceso = new QComboBox(frmConfiguracion);
    cmbAcceso->setObjectName(QStringLiteral("cmbAcceso"));
    cmbAcceso->setGeometry(bajoEtiqueta(120, kFila1, 2300));
    etiqueta(frmConfiguracion, "Labor", 2580, kFila1, 2300);
    ComboLabor = new QComboBox(frmConfiguracion);
    ComboLabor->setObjectName(QStringLiteral("ComboLabor"));
    ComboLabor->setEditable(true);
    ComboLabor->addItems(LaboresFijas);
    ComboLabor->setGeometry(bajoEtiqueta(2580, kFila1, 2300));
    TextCodigo = caja(frmConfiguracion, "TextCodigo", "Codigo", 5040, kFila1, 2300);
    TextNick = caja(frmConfiguracion, "TextNick", "Nick", 120, kFila2, 2300);
    TextBase = caja(frmConfiguracion, "TextBase", "Base", 2580, kFila2, 2300);
    LabelRegistro = new QLabel(QStringLiteral("Registro--"), frmConfiguracion);
    LabelRegistro->setObjectName(QStringLiteral("LabelRegistro"));
    LabelRegistro->setGeometry(bajoEtiqueta(5040, kFila2, 2300));

    // The search boxes drop their results down over what lies below: they belong to the dialog,
    // not to their frame, so the frame does not cut the list, and made last they stay on top.
    const QPoint personales = frmPersonales->pos();
    TextCedula = new TextSearch(this);
    TextCedula->setObjectName(QStringLiteral("TextCedula"));
    // The rectangle is worked out in the frame's coordinates and then shifted by the frame's
    // position into dialog coordinates.
    TextCedula->setGeometry(bajoEtiqueta(120, kFila1, 3000).translated(personales));
    TextNombre = new TextSearch(this);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextNombre->setGeometry(bajoEtiqueta(3360, kFila1, 3900).translated(personales));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Twips::aPx(7800, 240, 3360, 3360));
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    CommandImagen1 = new QPushButton(QStringLiteral("Cargar Imagen"), this);
    CommandImagen1->setGeometry(Twips::aPx(7800), Image1->geometry().bottom() + 1 + margen, Twips::aPx(3360), Tactil::AltoDedo);
    Command10 = new QPushButton(QStringLiteral("Inicializar Clave"), this);
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setGeometry(Twips::aPx(7800), CommandImagen1->geometry().bottom() + 1 + margen, Twips::aPx(3360), Tactil::AltoDedo);

    btnModificar = new BtnGeneral(this);
    btnModificar->setObjectName(QStringLiteral("btnModificar"));
    // The BtnGeneral kind sets the button's default look; the caption is replaced later by the
    // mode.
    btnModificar->setTipo(1);
    btnEliminar = new BtnGeneral(this);
    btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    btnEliminar->setTipo(0);
    cmdSalir = new BtnGeneral(this);
    cmdSalir->setTipo(3);
    cmdSalir->setCaption(QStringLiteral("Salir"));
    // The buttons are placed right to left from the lower-right corner, each one's width setting
    // where the next goes, so all three must exist first.
    const int abajo = height() - cmdSalir->height() - Twips::aPx(120);
    cmdSalir->move(width() - cmdSalir->width() - Twips::aPx(120), abajo);
    btnEliminar->move(cmdSalir->x() - btnEliminar->width() - Twips::aPx(120), abajo);
    btnModificar->move(btnEliminar->x() - btnModificar->width() - Twips::aPx(120), abajo);
    // The touch keyboard for the box last touched, at the left of the same row.
    QPushButton* teclado = CajasTerceros::Teclado(this);
    // The keyboard button is centred vertically on the command row.
    teclado->move(Twips::aPx(120), abajo + (cmdSalir->height() - teclado->height()) / 2);

    connect(btnModificar, &BtnGeneral::Click, this, &dlgAcceso::guardar);
    connect(btnEliminar, &BtnGeneral::Click, this, [this] {
        // After a deletion the dialog reloads the same id, so the fields and the Eliminar button
        // show what remains.
        if (DatosUsuario::Eliminar(m_idTercero))
            CargarUsuario();
    });
    connect(Command10, &QPushButton::clicked, this, [this] { DatosUsuario::InicializarClave(m_idTercero); });
    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::reject);
    connect(CommandImagen1, &QPushButton::clicked, this, [this] {
        const QString archivo = QFileDialog::getOpenFileName(this, QStringLiteral("Cargar Imagen"), QString(),
                                                             QStringLiteral("Imágenes (*.jpg *.jpeg *.png *.bmp *.gif)"));
        if (!archivo.isEmpty())
            CargarImagen(archivo);
    });
    connect(TextCedula, &TextSearch::SelectOption, this, [this](QStringList& v) { elegirTercero(v, false); });
    connect(TextNombre, &TextSearch::SelectOption, this, [this](QStringList& v) { elegirTercero(v, true); });
    // Resetting on any close means the next showEvent reloads everything and treats the dialog as
    // new unless a new id is set.
    connect(this, &QDialog::finished, this, [this] {
        m_activado = false;
        m_idTercero = 0;
    });
}

bool dlgAcceso::Registrando() const
{
    // The mode is read from the caption, which CargarUsuario and PrepararNuevoUsuario set.
    return btnModificar->Caption() == QLatin1String("Grabar");
}

void dlgAcceso::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Any later show, for example after a restore, keeps what the user has typed.
    if (m_activado)
        return;
    // The combos are filled first, so the values set afterward have items to match.
    CargarUsuario();
    // Each search lists five results: the document box filters on column 1 and the name box on
    // column 2. Both hide column 1.
    TextCedula->CargarConsulta(DAO_Terceros::ListaDomunentoSql(true, 5));
    TextCedula->setColumnaFiltro(1);
    TextCedula->setNumeroResultados(5);
    TextCedula->setColWidth(1, 0);
    TextNombre->CargarConsulta(DAO_Terceros::ListaNombreSql(false, 5));
    TextNombre->setColumnaFiltro(2);
    TextNombre->setNumeroResultados(5);
    TextNombre->setColWidth(1, 0);
    // Both paths assign the fields again after CargarUsuario, so the chosen mode decides what is
    // shown.
    if (m_idTercero < 1)
        PrepararNuevoUsuario();
    else
        MostrarUsuario(DatosUsuario::Cargar(m_idTercero));
    m_activado = true;
}

void dlgAcceso::CargarUsuario()
{
    cmbAcceso->clear();
    cmbAcceso->addItems(DAO_Accesos().getAccesos());
    const QStringList labores = Dao_Pw().getLabores();
    // The stored labours replace the fixed list only when the first one has text.
    if (!labores.value(0).isEmpty()) {
        ComboLabor->clear();
        ComboLabor->addItems(labores);
    }
    MostrarUsuario(DatosUsuario::Cargar(m_idTercero));
    btnModificar->setCaption(QStringLiteral("Modificar"));
    // Only a person who is there can be deleted.
    btnEliminar->setEnabled(DatosUsuario::Cargar(m_idTercero).idTercero > 0);
}

void dlgAcceso::MostrarUsuario(const RegistroUsuario& r)
{
    TextNombre->setText(r.Nombre);
    TextCedula->setText(r.Documento);
    TextCodigo->setText(QString::number(r.IdEmpleado));
    TextNick->setText(r.nick);
    TextBase->setText(TextoNumero(r.base));
    LabelRegistro->setText(r.Fecha);
    dlg_acceso::elegirTexto(cmbAcceso, r.acceso);
    TextDireccion->setText(r.Direccion);
    TextTelefono->setText(r.Telefono);
    ComboLabor->setEditText(r.labor);
    // The pending picture is dropped, so a save without a newly loaded image passes empty bytes.
    m_imagen.clear();
    // The stored picture is looked up by the user's name, and only for a nonzero employee code.
    if (r.IdEmpleado != 0)
        mostrarImagen(Dao_Pw().getImagenUsuario(r.Nombre));
    else
        Image1->clear();
}

void dlgAcceso::PrepararNuevoUsuario()
{
    LimpiarControles(this);
    TextBase->setText(QStringLiteral("0"));
    // With more than one access level, the second one is the default for a new user.
    if (cmbAcceso->count() > 1)
        cmbAcceso->setCurrentIndex(1);
    m_imagen.clear();
    mostrarImagen(Dao_Pw::ImagenPorDefecto());
    // The code for a new user is proposed by Dao_Pw and shown before saving.
    TextCodigo->setText(QString::number(Dao_Pw().NuevoIdempleado()));
    btnModificar->setCaption(QStringLiteral("Grabar"));
    btnModificar->setEnabled(true);
    Command10->setEnabled(true);
    btnEliminar->setEnabled(false);
}

void dlgAcceso::mostrarImagen(const QByteArray& bytes)
{
    // The picture is shrunk by 4 pixels each way to stay inside the box frame, keeping its aspect
    // ratio.
    Image1->setPixmap(ImagenesShell::Foto(bytes).scaled(Image1->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool dlgAcceso::CargarImagen(const QString& archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QPixmap p;
    // Bytes that do not decode as an image are refused, and the previous picture and pending bytes
    // stay.
    if (!p.loadFromData(bytes))
        return false;
    m_imagen = bytes;
    mostrarImagen(bytes);
    return true;
}

void dlgAcceso::elegirTercero(const QStringList& valores, bool porNombre)
{
    // The first value of the chosen row is the party's id, and the whole party is reloaded from
    // it.
    const RegistroTercero t = DAO_Terceros().CargarTercero(valores.value(0).toInt());
    TextCedula->setText(t.IdDocumento);
    TextNombre->setText(t.Nombre);
    TextDireccion->setText(t.Direccion.trimmed());
    TextTelefono->setText(t.Telefono1);
    // Only a choice by name during a new registration presets MESERO access, MESERO labour and a
    // base of 0.
    if (porNombre && Registrando()) {
        dlg_acceso::elegirTexto(cmbAcceso, QStringLiteral("MESERO"));
        ComboLabor->setEditText(QStringLiteral("MESERO"));
        TextBase->setText(QStringLiteral("0"));
    }
}

void dlgAcceso::guardar()
{
    DatosUsuario::Formulario f;
    f.cedula = TextCedula->Text();
    f.nombre = TextNombre->Text();
    f.telefono = TextTelefono->text();
    f.direccion = TextDireccion->text();
    f.acceso = cmbAcceso->currentText();
    f.labor = ComboLabor->currentText();
    f.codigo = TextCodigo->text();
    f.nick = TextNick->text();
    f.base = TextBase->text();
    f.fecha = LabelRegistro->text();
    // The current caption decides between creating a user and changing the loaded one.
    const auto r = Registrando() ? DatosUsuario::RegistrarUsuario(f, m_imagen)
                                 : DatosUsuario::ModificarUsuario(m_idTercero, f, m_imagen);
    // The document search box is cleared whether or not the save succeeds.
    TextCedula->Limpiar();
    if (r.ok) {
        accept();
        return;
    }
    // On failure the dialog stays open and focus moves to the field that the result names.
    switch (r.foco) {
    case DatosUsuario::Campo::Nombre: TextNombre->setFocus(); break;
    case DatosUsuario::Campo::Cedula: TextCedula->setFocus(); break;
    case DatosUsuario::Campo::Nick: TextNick->setFocus(); break;
    case DatosUsuario::Campo::Codigo: TextCodigo->setFocus(); break;
    case DatosUsuario::Campo::Ninguno: break;
    }
}
