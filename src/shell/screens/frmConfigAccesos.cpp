/*
 * Lets a person load an access profile from the editable combo, flip its functions in the grid,
 * and save the marks under the loaded profile or as a new one. m_filas holds the rows built by
 * EditorAccesos::Filas from DAO_Accesos' function list. Grid row i+1 mirrors m_filas[i], with row
 * 0 as the title row. Touches go through EditorAccesos::Tocar, and only the rows it changed are
 * repainted. Every save, whether it succeeds or fails, shows a message and resets the window to no
 * profile loaded.
 */
#include "shell/screens/frmConfigAccesos.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "shell/DAO_Accesos.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace {
// Green marks an enabled function and red a disabled one, both in the grid and in the legend.
const QColor Verde(128, 255, 128);
const QColor Rojo(255, 128, 128);
// Placeholder edit text of the combo; "Cargar Acceso" ignores it.
const QString Seleccione = QStringLiteral("-- Seleccione Uno --");
}

frmConfigAccesos::frmConfigAccesos(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmConfigAccesos"));
    setWindowTitle(QStringLiteral("Configuracion de Accesos"));
    setWindowIcon(QApplication::windowIcon());
    resize(Twips::aPx(10800, 9600));

    auto* lblAcceso = new QLabel(QStringLiteral("Acceso"), this);
    lblAcceso->setGeometry(Twips::aPx(120, 120, 3000, 255));
    cmbAccesos = new QComboBox(this);
    cmbAccesos->setObjectName(QStringLiteral("cmbAccesos"));
    cmbAccesos->setEditable(true);
    cmbAccesos->setGeometry(Twips::aPx(120), Twips::aPx(400), Twips::aPx(3000), Tactil::AltoDedo);

    auto boton = [this](const char* nombre, const char* texto, int tipo) {
        auto* b = new BtnGeneral(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setTipo(tipo);
        b->setCaption(QString::fromUtf8(texto));
        return b;
    };
    cmdCargar = boton("cmdCargar", "Cargar Acceso", 6);
    cmdModificar = boton("cmdModificar", "Modificar", 8);
    cmdGuardar = boton("cmdGuardar", "Crear Nuevo", 9);
    cmdEliminar = boton("cmdEliminar", "Eliminar", 0);
    cmdCerrar = boton("cmdCerrar", "Cerrar", 3);
    // A profile is never deleted: the button stays, doing nothing.
    cmdEliminar->setEnabled(false);
    // Buttons are stacked below the combo in the order listed, each 120/90 twips below the
    // previous one.
    int y = cmbAccesos->geometry().bottom() + 1 + Twips::aPx(120);
    for (BtnGeneral* b : {cmdCargar, cmdModificar, cmdGuardar, cmdEliminar, cmdCerrar}) {
        b->move(Twips::aPx(120), y);
        y += b->height() + Twips::aPx(90);
    }

    // Draws a filled colour square with its caption beside it, both at the given top position in
    // twips.
    auto leyenda = [this](const QColor& c, const QString& texto, double arriba) {
        auto* cuadro = new QFrame(this);
        cuadro->setGeometry(Twips::aPx(120, arriba, 300, 300));
        cuadro->setAutoFillBackground(true);
        QPalette p = cuadro->palette();
        p.setColor(QPalette::Window, c);
        cuadro->setPalette(p);
        auto* l = new QLabel(texto, this);
        l->setGeometry(Twips::aPx(540, arriba, 2400, 300));
    };
    leyenda(Verde, QStringLiteral("Habilitado"), 8400);
    leyenda(Rojo, QStringLiteral("No Habilitado"), 8820);

    msgFunciones = new GrillaFlex(this);
    msgFunciones->setObjectName(QStringLiteral("msgFunciones"));
    msgFunciones->setGeometry(Twips::aPx(3360, 120, 7320, 9360));
    // Cells are never edited in place; marks change only through TocarFila.
    msgFunciones->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(cmdCargar, &BtnGeneral::Click, this, [this] {
        // MatchFixedString compares without case, and the combo's own item text becomes the
        // profile. Typing "admin" loads an item "ADMIN"; unknown or placeholder text does nothing.
        const int i = cmbAccesos->findText(cmbAccesos->currentText(), Qt::MatchFixedString);
        if (cmbAccesos->currentText() == Seleccione || i < 0)
            return;
        m_acceso = cmbAccesos->itemText(i);
        LlenarGrilla(m_acceso);
    });
    // "Modificar" writes the marks under the loaded profile; "Crear Nuevo" writes the same marks
    // under a new name.
    connect(cmdModificar, &BtnGeneral::Click, this, &frmConfigAccesos::Guardar);
    connect(cmdGuardar, &BtnGeneral::Click, this, &frmConfigAccesos::CrearNuevo);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // The clicked row is shifted by one into TocarFila's numbering.
    connect(msgFunciones, &QTableWidget::cellClicked, this, [this](int r, int) { TocarFila(r + 1); });

    // Opens with no profile loaded: the grid is filled for an empty name and the combo shows the
    // placeholder.
    LlenarGrilla(QString());
    LlenarLista();
}

void frmConfigAccesos::LlenarGrilla(const QString& acceso)
{
    // m_filas is rebuilt before the grid is sized, and the grid gets one extra row for the titles.
    m_filas = EditorAccesos::Filas(DAO_Accesos().getListaFunciones(acceso));
    msgFunciones->setFixedRows(1);
    msgFunciones->setCols(4);
    msgFunciones->setRows(int(m_filas.size()) + 1);
    const QStringList titulos{QStringLiteral("Id"), QStringLiteral("Entidad"), QStringLiteral("Funcion"), QStringLiteral("Habilitado")};
    for (int c = 0; c < 4; ++c)
        msgFunciones->setTextMatrix(0, c, titulos[c]);
    // Rows are painted before the columns are fitted, so the widths follow the real contents.
    for (int i = 0; i < m_filas.size(); ++i)
        pintarFila(i + 1);
    AjustarColumnasTabla(msgFunciones);
    EstiloTabla(msgFunciones, 8);
    // Entity heading rows get their own height once the table style is applied.
    for (int i = 0; i < m_filas.size(); ++i)
        if (m_filas[i].Encabezado())
            msgFunciones->setRowHeight(i + 1, 300);
    // Id and Entidad stay in the grid but are hidden by zero width. Columns are always found by
    // title, so the title order above drives every column lookup.
    msgFunciones->setColWidth(ColumnaPorTitulo(QStringLiteral("Id"), msgFunciones), 0);
    msgFunciones->setColWidth(ColumnaPorTitulo(QStringLiteral("Entidad"), msgFunciones), 0);
    msgFunciones->setColWidth(ColumnaPorTitulo(QStringLiteral("Funcion"), msgFunciones), 5800);
    msgFunciones->clearSelection();
    msgFunciones->scrollToTop();
}

// fila is a grid row (1-based); its data is m_filas[fila-1]. A heading row gets its Funcion cell
// in bold 12 and no colour. Any other row is green only when Habilitado is exactly "Si", and red
// for every other text.
void frmConfigAccesos::pintarFila(int fila)
{
    const EditorAccesos::Fila& f = m_filas.at(fila - 1);
    msgFunciones->setTextMatrix(fila, ColumnaPorTitulo(QStringLiteral("Id"), msgFunciones), QString::number(f.id));
    msgFunciones->setTextMatrix(fila, ColumnaPorTitulo(QStringLiteral("Entidad"), msgFunciones), f.entidad);
    const int colFuncion = ColumnaPorTitulo(QStringLiteral("Funcion"), msgFunciones);
    msgFunciones->setTextMatrix(fila, colFuncion, f.funcion);
    msgFunciones->setTextMatrix(fila, ColumnaPorTitulo(QStringLiteral("Habilitado"), msgFunciones), f.habilitado);
    if (f.Encabezado()) {
        msgFunciones->setRow(fila);
        msgFunciones->setCol(colFuncion);
        msgFunciones->setCellFontBold(true);
        msgFunciones->setCellFontSize(12);
        return;
    }
    ColorearFilaTabla(msgFunciones, f.habilitado == QLatin1String("Si") ? Verde : Rojo, fila);
}

void frmConfigAccesos::TocarFila(int fila)
{
    // Row 0, the title row, and rows past the data are ignored.
    if (fila < 1 || fila > m_filas.size())
        return;
    // One touch can change several rows, such as every row of an entity. Comparing against this
    // copy repaints only those rows.
    const QVector<EditorAccesos::Fila> antes = m_filas;
    EditorAccesos::Tocar(m_filas, fila - 1);
    for (int i = 0; i < m_filas.size(); ++i)
        if (!(m_filas[i] == antes[i]))
            pintarFila(i + 1);
    // The selection would hide the colour that tells the mark.
    msgFunciones->clearSelection();
}

void frmConfigAccesos::LlenarLista()
{
    cmbAccesos->clear();
    cmbAccesos->addItems(DAO_Accesos().getAccesos());
    // Set after the items are added, so the placeholder shows instead of the first profile.
    cmbAccesos->setEditText(Seleccione);
}

// Both outcomes are titled with the establishment's name, and both end in reiniciar, so the loaded
// profile is dropped either way.
void frmConfigAccesos::terminarGuardado(bool ok)
{
    if (ok)
        MsgExito(QStringLiteral("Registro Correcto"), ajustes().identidad.NombreEstablecimiento);
    else
        MsgInformacion(QStringLiteral("Error en el Registro"), ajustes().identidad.NombreEstablecimiento);
    reiniciar();
}

void frmConfigAccesos::reiniciar()
{
    // Back to how the window opened; a later "Modificar" needs a profile loaded again.
    m_acceso.clear();
    LlenarGrilla(QString());
    LlenarLista();
}

void frmConfigAccesos::Guardar()
{
    // With no profile loaded there is nothing to save under, so the window is only reset and
    // nothing is written.
    if (m_acceso.isEmpty())
        reiniciar();
    else
        terminarGuardado(DAO_Accesos().registrar(EditorAccesos::Habilitadas(m_filas, m_acceso), m_acceso));
}

void frmConfigAccesos::CrearNuevo()
{
    const auto nombre = PedirTexto(QStringLiteral("Nombre del nuevo acceso"), QApplication::applicationDisplayName());
    // A cancelled prompt or a blank name does nothing.
    if (!nombre || nombre->trimmed().isEmpty())
        return;
    DAO_Accesos accesos;
    if (accesos.existeAcceso(*nombre)) {
        MsgInformacion(QStringLiteral("Ya existe un acceso con ese nombre"), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    // The profile is stored trimmed and in capitals, so " caja " becomes "CAJA". It is created
    // with the marks currently in the grid.
    const QString acceso = nombre->trimmed().toUpper();
    terminarGuardado(accesos.crearYRegistrar(EditorAccesos::Habilitadas(m_filas, acceso), acceso));
}
