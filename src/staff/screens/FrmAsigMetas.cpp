/*
 * Lets the user edit the daily sales goals loaded for the working date. Cargar fills m_metas, and
 * each entry becomes a table row with its date, goal text and day. Touching a row floats txtMeta
 * over the goal cell, and the keypad or the keyboard fills it. AceptarMeta writes the value back
 * into m_metas and redraws that row. Nothing is written to storage until closeEvent calls Guardar,
 * which is also all that Grabar triggers by closing. Table rows are zero-based, while EditarCelda
 * and m_filaEdicion count from 1.
 */
#include "staff/screens/FrmAsigMetas.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/xcKeypad.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

FrmAsigMetas::FrmAsigMetas(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Asigancion Metas"));
    msgMetas = new QTableWidget(0, 3);
    msgMetas->setHorizontalHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Meta"), QString()});
    msgMetas->verticalHeader()->hide();
    msgMetas->verticalHeader()->setDefaultSectionSize(44);
    // Cells are never edited in place; values change only through txtMeta.
    msgMetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgMetas->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgMetas->setSelectionMode(QAbstractItemView::SingleSelection);
    msgMetas->setColumnWidth(0, 160);
    msgMetas->setColumnWidth(1, 220);
    msgMetas->horizontalHeader()->setStretchLastSection(true);
    QFont letra = msgMetas->font();
    letra.setPointSize(13);
    msgMetas->setFont(letra);
    // A finger drag scrolls the list.
    QScroller::grabGesture(msgMetas->viewport(), QScroller::LeftMouseButtonGesture);
    // Lets eventFilter catch Delete on the table.
    msgMetas->installEventFilter(this);

    // The box floats over the goal being edited; the keypad types into it.
    txtMeta = new TextValidador(msgMetas->viewport());
    txtMeta->setTipo(3);   // decimals are kept, whatever the billing shows
    txtMeta->hide();
    Teclado = new xcKeypadMax;   // finger-sized keys
    Teclado->setFixedSize(Teclado->size());
    ButtonGrabar = new BtnGeneral;
    ButtonGrabar->setTipo(1);
    ButtonGrabar->setCaption(QStringLiteral("Grabar"));
    ButtonGrabar->setMinimumSize(160, 64);

    auto* ayuda = new QLabel(QStringLiteral("Toque la meta de un día, escriba el valor y pulse Enter"));
    ayuda->setWordWrap(true);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(ayuda);
    derecha->addWidget(Teclado, 0, Qt::AlignHCenter);
    derecha->addStretch();
    derecha->addWidget(ButtonGrabar, 0, Qt::AlignRight);
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(msgMetas, 3);
    todo->addLayout(derecha, 2);

    // cellClicked's row is zero-based, so it is shifted to EditarCelda's numbering: the first date
    // is 1.
    connect(msgMetas, &QTableWidget::cellClicked, this, [this](int fila, int) { EditarCelda(fila + 1); });
    connect(txtMeta->Entrada(), &QLineEdit::returnPressed, this, &FrmAsigMetas::AceptarMeta);
    // Keys are ignored while no box is open. "Clear" empties the box, "Sign" acts as Enter, and
    // any other key is appended to the text.
    connect(Teclado, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        if (!txtMeta->isVisible())
            return;
        const QString t = k.toString();
        if (t == QLatin1String("Clear"))
            txtMeta->setText(QString());
        else if (t == QLatin1String("Sign"))
            AceptarMeta();
        else
            txtMeta->setText(txtMeta->Entrada()->text() + t);
    });
    // Saving happens in closeEvent, so closing is all Grabar has to do.
    connect(ButtonGrabar, &BtnGeneral::Click, this, &QWidget::close);

    CargarMetas();
    resize(1000, 700);
}

void FrmAsigMetas::CargarMetas()
{
    m_metas = MetasDiarias::Cargar(FechaTrabajo());
    // Rows are sized before mostrarFila writes each one by index.
    msgMetas->setRowCount(int(m_metas.size()));
    for (int i = 0; i < m_metas.size(); ++i)
        mostrarFila(i);
}

void FrmAsigMetas::mostrarFila(int i)
{
    const MetasDiarias::Meta& m = m_metas[i];
    const QStringList textos{m.fecha.toString(QStringLiteral("dd/MM/yyyy")), MetasDiarias::Texto(m.valor), m.dia};
    for (int c = 0; c < 3; ++c) {
        // setItem replaces any older item in the cell, so redrawing a row does not stack items.
        auto* item = new QTableWidgetItem(textos[c]);
        if (c == 1)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        msgMetas->setItem(i, c, item);
    }
}

void FrmAsigMetas::EditarCelda(int fila)
{
    // Rows outside 1..size are ignored.
    if (fila < 1 || fila > m_metas.size())
        return;
    m_filaEdicion = fila;
    msgMetas->setCurrentCell(fila - 1, 1);
    // The rectangle is taken at the moment of the touch; the box covers the cell where it is
    // currently scrolled.
    const QRect r = msgMetas->visualRect(msgMetas->model()->index(fila - 1, 1));
    txtMeta->setGeometry(r);
    const auto& v = m_metas[fila - 1].valor;
    // An empty goal opens an empty box.
    txtMeta->setText(v ? TextoNumero(v->Valor()) : QString());
    txtMeta->show();
    txtMeta->raise();
    txtMeta->Entrada()->setFocus();
    // Selecting the whole text makes the first keystroke replace the old value.
    txtMeta->SeleccionarTodo();
}

void FrmAsigMetas::AceptarMeta()
{
    // A non-numeric entry is ignored and the box stays open for correction.
    if (m_filaEdicion < 1 || !EsNumerico(txtMeta->Text()))
        return;
    // A goal keeps the centavos typed, whatever the currency's decimals.
    m_metas[m_filaEdicion - 1].valor = Dinero::DeValor(NumeroDeTexto(txtMeta->Text()).value_or(0), 2, Dinero::Redondeo::MitadPar);
    // Only this row is redrawn; the box hides and focus returns to the table so Delete keeps
    // working.
    mostrarFila(m_filaEdicion - 1);
    txtMeta->hide();
    msgMetas->setFocus();
}

void FrmAsigMetas::BorrarMeta()
{
    // currentRow is zero-based, unlike m_filaEdicion.
    const int fila = msgMetas->currentRow();
    if (fila < 0 || fila >= m_metas.size())
        return;
    m_metas[fila].valor.reset();
    mostrarFila(fila);
}

bool FrmAsigMetas::eventFilter(QObject* o, QEvent* e)
{
    // Delete is acted on when the key is released and is consumed there, so the table never
    // receives it.
    if (o == msgMetas && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        BorrarMeta();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void FrmAsigMetas::closeEvent(QCloseEvent* e)
{
    // Every way of closing saves the whole list, including goals that were emptied.
    MetasDiarias::Guardar(m_metas);
    QWidget::closeEvent(e);
}
