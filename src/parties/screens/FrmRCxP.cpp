/*
 * Builds the "Control de Terceros" window, which records one debit or credit entry on a third
 * party's account. The RegistroCuentaTercero member m_registro holds the chosen party, side and
 * means and does the saving. The window reveals its panels in order: search, side (MatOp), means
 * (MatOp1), then amount and concept with the save button, and each choice hides whatever comes
 * after it. Choosing a party locks the search box and fills the statement, the attendance and the
 * last payments. The Nota means swaps the payments list for touchable concepts. The constructor
 * and every show that is not spontaneous reset it all.
 */
#include "parties/screens/FrmRCxP.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/CajasTerceros.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace frm_rcxp {

using Lado = RegistroCuentaTercero::Lado;
using Medio = RegistroCuentaTercero::Medio;

// The highlight colours of the search results and what each one means.
struct Leyenda {
    const char* texto;
    quint32 color;   // 0x00BBGGRR, as the search box takes it
};
// These colours serve both the legend labels and the highlight rules on the search box, so the two
// always match.
const Leyenda Colores[] = {{"Cliente", 0xFFC0C0}, {"Proveedor Interno", 0x8080FF}, {"Proveedor Externo", 0xFFFFFF}};

QColor qcolor(quint32 bgr)
{
    // Unpacks the BGR value; for example, 0x8080FF gives red 0xFF, green 0x80 and blue 0x80, and
    // 0xFFC0C0 gives red 0xC0, green 0xC0 and blue 0xFF.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace frm_rcxp

FrmRCxP::FrmRCxP(QWidget* parent) : QWidget(parent)
{
    using namespace frm_rcxp;
    setObjectName(QStringLiteral("FrmRCxP"));
    setWindowTitle(QStringLiteral("Control de Terceros"));
    setWindowIcon(QApplication::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    GrillasCaja::EstiloTactil(this);
    resize(Twips::aPx(20100, 10500));

    // The left column: side, means, amount and concept, revealed in that order.
    const int izq = 180, ancho = 7800;
    frmSigno = new QGroupBox(QStringLiteral("Tipo de movimiento"), this);
    frmSigno->setGeometry(Twips::aPx(izq, 1260, ancho, 2700));
    auto* lados = new QHBoxLayout(frmSigno);
    for (const Lado l : {Lado::Credito, Lado::Debito}) {
        auto* b = GrillasCaja::Opcion(frmSigno, (l == Lado::Credito ? QStringLiteral("CREDITO\n") : QStringLiteral("DEBITO\n"))
                                                    + RegistroCuentaTercero::LineasLado(l));
        b->setStyleSheet(b->styleSheet() + QStringLiteral(" QPushButton { text-align: left; font-size: 10pt; }"));
        // Tall enough for the multi-line caption.
        b->setMinimumHeight(Twips::aPx(2100));
        lados->addWidget(b);
        MatOp << b;
    }
    FrameOpcionesCredito = new QGroupBox(QStringLiteral("Forma de pago"), this);
    FrameOpcionesCredito->setGeometry(Twips::aPx(izq, 4020, ancho, 1200));
    auto* medios = new QHBoxLayout(FrameOpcionesCredito);
    for (const QString& t : {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"), QStringLiteral("Nota Credito")}) {
        auto* b = GrillasCaja::Opcion(FrameOpcionesCredito, t);
        medios->addWidget(b);
        MatOp1 << b;
    }
    frmValores = new QGroupBox(this);
    frmValores->setGeometry(Twips::aPx(izq, 5280, ancho, 2100));
    CajasTerceros::Etiqueta(frmValores, QStringLiteral("Valor  $"), 180, 240, 2800);
    TextValor = new TextValidador(frmValores);
    TextValor->setObjectName(QStringLiteral("TextValor"));
    TextValor->setTipo(4);
    TextValor->setGeometry(Twips::aPx(180, 540, 2800, CajasTerceros::AltoCaja));
    TextConcepto = CajasTerceros::Caja(frmValores, "TextConcepto", QStringLiteral("Concepto"), 3180, 240, ancho - 3360);
    // Limits typed text and text added from the concept list alike to 250 characters.
    TextConcepto->setMaxLength(250);
    auto* ayuda = new QLabel(QStringLiteral("Con una nota, toque un concepto de la lista para agregarlo"), frmValores);
    ayuda->setGeometry(Twips::aPx(180, 1320, ancho - 360, 600));
    ayuda->setWordWrap(true);

    cmdGrabar = GrillasCaja::Boton(this, 1);
    cmdSalir = GrillasCaja::Boton(this, 3);
    // Read after the resize, so it is measured from the final height.
    const int abajo = height() - cmdSalir->height() - Twips::aPx(150);
    // The buttons end at the right edge of the left column, izq + ancho, rather than at the
    // window's edge.
    cmdSalir->move(Twips::aPx(izq + ancho) - cmdSalir->width(), abajo);
    cmdGrabar->move(cmdSalir->x() - cmdGrabar->width() - Twips::aPx(150), abajo);

    // The right column: last payments (or the note concepts), the statement and the attendance.
    const int der = 8220, anchoDer = 20100 - der - 180;
    FramePagos = new QGroupBox(QStringLiteral("Ultimos Pagos"), this);
    FramePagos->setGeometry(Twips::aPx(der, 120, anchoDer, 3840));
    msgListaPagos = GrillasCaja::Tabla(FramePagos, "msgListaPagos");
    (new QVBoxLayout(FramePagos))->addWidget(msgListaPagos);
    SSTab1 = new QTabWidget(this);
    // The tabs reach the bottom with 150 to spare: 10500 - 4020 - 150 = 6330 tall.
    SSTab1->setGeometry(Twips::aPx(der, 4020, anchoDer, 10500 - 4020 - 150));
    auto* cuenta = new QWidget;
    auto* cv = new QVBoxLayout(cuenta);
    msgDetalleCuenta = GrillasCaja::Grilla(cuenta, "msgDetalleCuenta");
    lblSaldo = new QLabel(cuenta);
    lblSaldo->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
    cv->addWidget(msgDetalleCuenta, 1);
    cv->addWidget(lblSaldo);
    SSTab1->addTab(cuenta, QStringLiteral("Cuenta Tercero"));
    // Created without a parent; addTab gives it one.
    fgrAsistencia = GrillasCaja::Grilla(nullptr, "fgrAsistencia");
    SSTab1->addTab(fgrAsistencia, QStringLiteral("Control de Asistencia"));

    // The search box and its legend, made last so that its list opens over the rest.
    auto* leyenda = new QWidget(this);
    // The legend sits between the search box and the side panel, which starts at 1260.
    leyenda->setGeometry(Twips::aPx(izq, 1020 - 60, ancho, 300));
    auto* lh = new QHBoxLayout(leyenda);
    lh->setContentsMargins(0, 0, 0, 0);
    for (const Leyenda& l : Colores) {
        auto* m = new QLabel(QString::fromLatin1(l.texto), leyenda);
        m->setAlignment(Qt::AlignCenter);
        m->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray; font-size: 9pt;").arg(qcolor(l.color).name()));
        lh->addWidget(m);
    }
    txtNombreTercero = CajasTerceros::Busqueda(this, "txtNombreTercero", QStringLiteral("Escriba aqui el NombreTercero"), izq, 60, ancho);
    txtNombreTercero->CargarConsulta(DAO_Terceros::ListaNombreSql(true, 10));
    txtNombreTercero->setColumnaFiltro(2);
    txtNombreTercero->setColumnaFiltro(1);
    txtNombreTercero->setColWidth(1, 1500);
    txtNombreTercero->setColWidth(2, 3000);
    // Columns 3 to 7 are hidden but stay in each row, and columns 3 and 4 drive the highlighting
    // below.
    for (int c = 3; c <= 7; ++c)
        txtNombreTercero->setColWidth(c, 0);
    txtNombreTercero->setNumeroResultados(8);
    // A row whose column 3 equals INTERNO or EXTERNO, or whose column 4 equals "1", takes the
    // matching legend colour.
    txtNombreTercero->ResaltarIgualQue(3, QStringLiteral("INTERNO"), Colores[1].color);
    txtNombreTercero->ResaltarIgualQue(3, QStringLiteral("EXTERNO"), Colores[2].color);
    txtNombreTercero->ResaltarIgualQue(4, QStringLiteral("1"), Colores[0].color);

    connect(txtNombreTercero, &TextSearch::SelectOption, this, [this](QStringList& v) { ElegirTercero(v); });
    for (int i = 0; i < MatOp.size(); ++i)
        connect(MatOp[i], &QPushButton::clicked, this, [this, i] { ElegirLado(i); });
    for (int i = 0; i < MatOp1.size(); ++i)
        connect(MatOp1[i], &QPushButton::clicked, this, [this, i] { ElegirMedio(i); });
    connect(msgListaPagos, &QTableWidget::cellClicked, this, [this](int fila, int) { ElegirConcepto(fila); });
    // Once a party is chosen, typing a value shows the side panel again.
    connect(TextValor, &TextValidador::Change, this, [this] {
        if (m_registro.idTercero() != 0)
            frmSigno->setVisible(true);
    });
    connect(msgDetalleCuenta, &FlexGridReport::SolicitudExportar, this,
            [this](QString& titulo) { titulo = QStringLiteral("Estado de Cuenta ") + txtNombreTercero->Text(); });
    connect(cmdGrabar, &BtnGeneral::Click, this, &FrmRCxP::Grabar);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);

    ReiniciarRegistro();
}

void FrmRCxP::showEvent(QShowEvent* e)
{
    // Each opening starts a new entry. Coming back from one of the screen's own message boxes
    // does not: what was typed stays.
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, not from show(), so only an explicit
    // show starts a new entry.
    if (!e->spontaneous())
        ReiniciarRegistro();
}

void FrmRCxP::ReiniciarRegistro()
{
    m_registro.ReiniciarRegistro();
    txtNombreTercero->setText(QString());
    txtNombreTercero->setEnabled(true);
    TextConcepto->clear();
    TextValor->setText(QString());
    // Exclusivity is switched off for a moment because Qt will not uncheck the only checked button
    // of an auto-exclusive group.
    for (QPushButton* b : MatOp + MatOp1) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    // Restores the caption that ElegirLado replaces.
    MatOp1[2]->setText(QStringLiteral("Nota Credito"));
    frmSigno->setVisible(false);
    FrameOpcionesCredito->setVisible(false);
    frmValores->setVisible(false);
    cmdGrabar->setVisible(false);
    // The grids are emptied but keep their headings.
    GrillasCaja::Llenar(fgrAsistencia, EstadoCuentaTercero::TitulosAsistencia(), {}, EstadoCuentaTercero::AnchosAsistencia());
    GrillasCaja::Llenar(msgDetalleCuenta, {QStringLiteral("Fecha"), QStringLiteral("Detalle"), QStringLiteral("Valor")}, {});
    msgDetalleCuenta->setBackColor(GrillasCaja::Color(EstadoCuentaTercero::Tono::Ninguno));
    lblSaldo->clear();
    GrillasCaja::Llenar(msgListaPagos, {QStringLiteral("Fecha"), QStringLiteral("Concepto"), QStringLiteral("Valor"), QStringLiteral("Fecha Pago")},
                        {});
    txtNombreTercero->TextBuscar()->setFocus();
}

void FrmRCxP::ElegirTercero(const QStringList& valores)
{
    // The box is disabled once a party is taken, so later selections are ignored until the next
    // reset.
    if (!txtNombreTercero->Enabled())
        return;
    // Column 2 holds the name and column 0 the id; a short list gives empty values and id 0.
    const QString nombre = valores.value(2);
    txtNombreTercero->setText(nombre);
    // When the model refuses, the name stays in the box, the box stays enabled and nothing else is
    // revealed.
    if (!m_registro.ElegirTercero(valores.value(0).toInt(), nombre))
        return;
    cargarEstadoCuenta();
    txtNombreTercero->setEnabled(false);
    // Must run after setText above, because the attendance is looked up by the box's text.
    cargarAsistencia();
    cargarUltimosPagos();
    frmSigno->setVisible(true);
}

void FrmRCxP::ElegirLado(int indice)
{
    using Lado = RegistroCuentaTercero::Lado;
    // Index 0 is Credito and 1 is Debito, the order the buttons were made in.
    const Lado lado = indice == 0 ? Lado::Credito : Lado::Debito;
    m_registro.ElegirLado(lado);
    MatOp[indice]->setChecked(true);
    // A new side clears the means and hides the values, so the means must be chosen again.
    for (QPushButton* b : MatOp1) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    MatOp1[2]->setText(RegistroCuentaTercero::CaptionNota(lado));
    FrameOpcionesCredito->setVisible(true);
    frmValores->setVisible(false);
    cmdGrabar->setVisible(false);
    // Brings back the payments list in case the note concepts were showing.
    cargarUltimosPagos();
}

void FrmRCxP::ElegirMedio(int indice)
{
    using Medio = RegistroCuentaTercero::Medio;
    // 0, 1 and 2 follow the order the buttons were made in: Efectivo, Tarjeta, Nota.
    const Medio medio = indice == 0 ? Medio::Efectivo : indice == 1 ? Medio::Tarjeta : Medio::Nota;
    m_registro.ElegirMedio(medio);
    MatOp1[indice]->setChecked(true);
    if (medio == Medio::Nota)
        cargarConceptosNota();
    else
        cargarUltimosPagos();
    frmValores->setVisible(true);
    cmdGrabar->setVisible(true);
    TextValor->Entrada()->setFocus();
}

void FrmRCxP::ElegirConcepto(int fila)
{
    // Touches on the list count as concepts only when the means is Nota.
    if (m_registro.medio() != RegistroCuentaTercero::Medio::Nota)
        return;
    // The model builds the new concept from the touched row and the text already typed.
    TextConcepto->setText(m_registro.ElegirConcepto(fila, TextConcepto->text()));
    TextValor->Entrada()->setFocus();
}

void FrmRCxP::Grabar()
{
    const RegistroCuentaTercero::Resultado r = m_registro.Grabar(TextValor->Text(), TextConcepto->text(), txtNombreTercero->Text());
    // When cerrar is set, close() also deletes the window; otherwise focus returns to the value
    // only when the result asks for it.
    if (r.cerrar) {
        close();
        return;
    }
    if (r.focoValor)
        TextValor->Entrada()->setFocus();
}

void FrmRCxP::cargarEstadoCuenta()
{
    const EstadoCuentaTercero::Estado& e = m_registro.estado();
    GrillasCaja::Llenar(msgDetalleCuenta, e.titulos, e.filas, e.anchos);
    msgDetalleCuenta->setBackColor(GrillasCaja::Color(e.fondo));
    // An empty label shows "Saldo en cero"; otherwise the label is followed by the balance as
    // money.
    lblSaldo->setText(e.etiqueta.isEmpty() ? QStringLiteral("Saldo en cero") : e.etiqueta + EstadoCuentaTercero::TextoMoneda(e.saldo));
}

void FrmRCxP::cargarUltimosPagos()
{
    const EstadoCuentaTercero::UltimosPagos u = EstadoCuentaTercero::CargarUltimosPagos(m_registro.idTercero());
    QVector<QStringList> filas;
    for (const auto& f : u.filas)
        filas << f.celdas;
    GrillasCaja::Llenar(msgListaPagos, u.titulos, filas, u.anchos);
    // Rows with a tone get its colour and subtotal rows turn bold; empty cells have no item and
    // are skipped.
    for (int f = 0; f < u.filas.size(); ++f) {
        for (int c = 0; c < msgListaPagos->columnCount(); ++c) {
            QTableWidgetItem* i = msgListaPagos->item(f, c);
            if (!i)
                continue;
            if (u.filas[f].tono != EstadoCuentaTercero::Tono::Ninguno)
                i->setBackground(GrillasCaja::Color(u.filas[f].tono));
            if (u.filas[f].subtotal) {
                QFont fuente = i->font();
                fuente.setBold(true);
                i->setFont(fuente);
            }
        }
    }
}

void FrmRCxP::cargarAsistencia()
{
    // Attendance is looked up by the typed name and the working date.
    const auto dias = EstadoCuentaTercero::CargarAsistenciaTercero(txtNombreTercero->Text(), FechaTrabajo());
    QVector<QStringList> filas;
    for (const auto& d : dias)
        filas << d.celdas;
    GrillasCaja::Llenar(fgrAsistencia, EstadoCuentaTercero::TitulosAsistencia(), filas, EstadoCuentaTercero::AnchosAsistencia());
    // Sundays stand out from the entry to the accesses.
    for (int i = 0; i < dias.size(); ++i)
        if (dias[i].domingo)
            for (int c = 1; c <= 4; ++c)
                fgrAsistencia->ColorearCelda(GrillasCaja::Color(EstadoCuentaTercero::Tono::Amarillo), i + 1, c);
}

void FrmRCxP::cargarConceptosNota()
{
    QVector<QStringList> filas;
    for (const auto& c : RegistroCuentaTercero::ConceptosNota(m_registro.lado()))
        filas << QStringList{c.concepto, c.codigo};
    // The grid's rows follow the ConceptosNota order, so the row index from a touch goes straight
    // back to ElegirConcepto.
    GrillasCaja::Llenar(msgListaPagos, {QStringLiteral("Concepto"), QStringLiteral(" Codigo ")}, filas, {5000, 1500});
}
