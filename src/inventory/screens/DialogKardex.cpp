/*
 * Builds a touch-friendly window that lists the stock movements of one supply from a chosen date.
 * Picking a name in the search box looks the supply up and loads the grid at once, and the button
 * reloads it for the date in the picker. The search box floats over the layout and follows an
 * empty placeholder through an event filter, so its drop-down list can cover the grid. Export
 * titles are filled from the name in the box.
 */
#include "inventory/screens/DialogKardex.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/screens/LlenarKardex.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dialog_kardex {

// Makes one legend entry: a 28×28 square in the given colour with a grey border, followed by the
// caption in the given font. The widget is returned without a parent, and the layout it is added
// to adopts it.
QWidget* muestra(const QColor& color, const QString& texto, const QFont& f)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(4, 0, 4, 0);
    auto* m = new QLabel;
    m->setFixedSize(28, 28);
    m->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(color.name()));
    auto* t = new QLabel(texto);
    t->setFont(f);
    l->addWidget(m);
    l->addWidget(t);
    return w;
}

} // namespace dialog_kardex

DialogKardex::DialogKardex(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Kardek de Inventario"));
    QFont f = font();
    f.setPointSize(13);
    LabelNombre = new QLabel(QStringLiteral("Nombre del Insumo"));
    LabelNombre->setFont(f);
    // The search box grows down over the grid to show its list: it is placed by hand.
    auto* hueco = new QWidget;
    // narrower on a narrow till, so that the window fits its screen
    hueco->setFixedHeight(44);
    hueco->setMinimumWidth(320);
    hueco->setMaximumWidth(560);
    hueco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Parented directly to the dialog and never put in a layout, so it can be drawn beyond the
    // row's height. Its place comes from the placeholder through eventFilter.
    txtNombreInsumo = new TextSearch(this);
    txtNombreInsumo->setCaption(QStringLiteral("Nombre del Insumo"));
    txtNombreInsumo->setFont(f);
    Label1 = new QLabel(QStringLiteral("Fecha Inicial"));
    Label1->setFont(f);
    DTPickerFechaInicial = new QDateEdit;
    DTPickerFechaInicial->setCalendarPopup(true);
    DTPickerFechaInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPickerFechaInicial->setMinimumSize(200, 52);
    DTPickerFechaInicial->setFont(f);
    ButtonKardex = new BtnGeneral;
    ButtonKardex->setTipo(4);
    ButtonKardex->setCaption(QStringLiteral("Mostrar Kardex"));
    btnCerrar = new BtnGeneral;
    btnCerrar->setTipo(3);
    lblMedida = new QLabel(QStringLiteral("Medida: "));
    lblMedida->setFont(f);
    FlexGridKardex = new FlexGridReport;
    FlexGridKardex->ExportarConIdentidad = true;
    FlexGridKardex->BotonImprimir()->hide();
    // Lets a finger drag scroll the grid in the same way a left-button drag would.
    QScroller::grabGesture(FlexGridKardex->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);

    Frame5 = new QWidget;
    auto* leyenda = new QHBoxLayout(Frame5);
    leyenda->setContentsMargins(0, 0, 0, 0);
    leyenda->addWidget(dialog_kardex::muestra(QColor(255, 255, 255), QStringLiteral("Registro Manual"), f));
    leyenda->addWidget(dialog_kardex::muestra(QColor(192, 255, 192), QStringLiteral("Registro Automatico"), f));
    leyenda->addWidget(dialog_kardex::muestra(QColor(255, 0, 0), QStringLiteral("Diferencia Calculada"), f));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(LabelNombre);
    arriba->addWidget(hueco);
    arriba->addSpacing(20);
    arriba->addWidget(Label1);
    arriba->addWidget(DTPickerFechaInicial);
    arriba->addWidget(ButtonKardex);
    arriba->addStretch(1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(lblMedida);
    pie->addStretch(1);
    pie->addWidget(Frame5);
    pie->addWidget(btnCerrar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(FlexGridKardex, 1);
    l->addLayout(pie);
    resize(1340, 700);
    // The box follows its place in the row as the window changes size.
    m_hueco = hueco;
    hueco->installEventFilter(this);
    // A starting geometry that holds until the placeholder's first move or resize event places the
    // box. Raising it here, after the main layout has taken in the other widgets, keeps it above
    // them.
    txtNombreInsumo->setGeometry(0, 0, 560, 44);
    txtNombreInsumo->raise();

    DTPickerFechaInicial->setDate(FechaTrabajo());
    // Code is in column 0 and name in column 1, which is why the first column is narrow and the
    // second wide.
    Recordset rs = DAO_Inventar().listaNombres(false, true);
    txtNombreInsumo->CargarRecordSet(rs);
    txtNombreInsumo->setColumnaFiltro(1);
    txtNombreInsumo->setColumnaFiltro(0);
    txtNombreInsumo->setColWidth(0, 1400);
    txtNombreInsumo->setColWidth(1, 6000);

    // Selecting a row loads the kardex straight away, without pressing Mostrar Kardex.
    connect(txtNombreInsumo, &TextSearch::SelectOption, this, [this](QStringList& v) { txtNombreInsumo_SelectOption(v); });
    connect(ButtonKardex, &BtnGeneral::Click, this, [this] { CargarKardex(DTPickerFechaInicial->date()); });
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // The grid passes the title by reference, and it becomes "Kardex " plus the name currently in
    // the search box.
    connect(FlexGridKardex, &FlexGridReport::SolicitudExportar, this,
            [this](QString& titulo) { titulo = QStringLiteral("Kardex ") + txtNombreInsumo->Text(); });
}

// mapTo gives the placeholder's top-left corner in the dialog's own coordinates, however deep it
// sits in the layouts, so the box lands on it. Only the width is copied; the box keeps its own
// height so its list can open downward. Events are still passed on unchanged.
bool DialogKardex::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_hueco && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        txtNombreInsumo->move(m_hueco->mapTo(this, QPoint(0, 0)));
        txtNombreInsumo->resize(m_hueco->width(), txtNombreInsumo->height());
    }
    return QWidget::eventFilter(o, e);
}

void DialogKardex::txtNombreInsumo_SelectOption(const QStringList& fila)
{
    // QStringList::value returns an empty string for a missing index, so a short row gives an
    // empty code and name instead of failing.
    txtNombreInsumo->setText(fila.value(1));
    m_insumo = DAO_Inventar().getInsumo(fila.value(0));
    CargarKardex(DTPickerFechaInicial->date());
}

void DialogKardex::CargarKardex(const QDate& referencia)
{
    // An empty name means no supply has been looked up yet. The grid is left as it was and focus
    // goes back to the search box.
    if (m_insumo.Nombre.isEmpty()) {
        MsgInformacion(QStringLiteral("Debe seleccionar un producto"));
        txtNombreInsumo->setFocus();
        return;
    }
    lblMedida->setText(QStringLiteral("Medida: ") + m_insumo.medida);
    FlexGridKardex->Limpiar();
    // The date reaches the query as an ISO yyyy-MM-dd string. The grid is cleared first so that
    // rows from an earlier supply or date do not remain.
    LlenarKardex(*FlexGridKardex, DAO_Inventar().getKardex(m_insumo, referencia.toString(Qt::ISODate), false));
}
