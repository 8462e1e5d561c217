/*
 * Builds the invoice-history window: date pickers and query, print-all and export buttons on top,
 * the list of invoices found on the left, and the selected invoice's detail with customer
 * assignment and reprint on the right. All loading, selection, search and printing go through the
 * `historico` member; the window only passes it the touches and redraws from what it returns. The
 * constructor and Consultar load a range and call lista, which fills the grid and then anchos to
 * size its columns and rows. Every selection or navigation calls Mostrar, which fills the four
 * detail grids and then apilar to fix their heights. The order matters: anchos measures the cells
 * lista has just written, and apilar reads the row counts Mostrar has just set.
 */
#include "payment/screens/DialogHistoricoFacturas.h"
#include "export/CarpetaExportacion.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "parties/screens/DialogClienteFactura.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dialog_historico_facturas {

// Makes a read-only grid that selects whole rows, with rows 40 high (the unit apilar uses for
// heights), columns sized to their content and the last one stretched, and finger dragging on the
// viewport to scroll it. The grid has no parent until a layout takes it.
QTableWidget* grilla(const QStringList& titulos)
{
    auto* t = new QTableWidget(0, titulos.size());
    t->setHorizontalHeaderLabels(titulos);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(40);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    QFont f = t->font();
    f.setPointSize(11);
    t->setFont(f);
    QScroller::grabGesture(t->viewport(), QScroller::LeftMouseButtonGesture);
    return t;
}

// Writes one row; cells past the column count are dropped, and columns with no cell keep what they
// had. The row must already exist, so callers set the row count first. An invalid colour, the
// default, leaves the style's background.
void fila(QTableWidget* t, int f, const QStringList& celdas, const QColor& fondo = {})
{
    for (int c = 0; c < celdas.size() && c < t->columnCount(); ++c) {
        auto* i = new QTableWidgetItem(celdas[c]);
        if (fondo.isValid())
            i->setBackground(fondo);
        t->setItem(f, c, i);
    }
}

// A touch-sized button with bold 12-point text on a light background, used for every action in the
// window.
BotonTactil* boton(const QString& t)
{
    auto* b = new BotonTactil(t);
    b->setMinimumSize(110, 60);
    b->setColorFondo(QColor(225, 230, 240));
    QFont f = b->font();
    f.setPointSize(12);
    f.setBold(true);
    b->setFont(f);
    return b;
}

// A date picker with a calendar popup and a finger-high box.
QDateEdit* fecha()
{
    auto* d = new QDateEdit;
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(52);
    return d;
}

}

DialogHistoricoFacturas::DialogHistoricoFacturas(QWidget* parent) : QWidget(parent)
{
    using namespace dialog_historico_facturas;
    setWindowTitle(QStringLiteral("Historico de Facturacion"));
    dtpFechaInicial = fecha();
    dtpFechaFinal = fecha();
    // Both pickers start on the day before FechaTrabajo, and the same day is loaded at the end of
    // the constructor, so the first list matches the pickers.
    const QDate ayer = FechaTrabajo().addDays(-1);
    dtpFechaInicial->setDate(ayer);
    dtpFechaFinal->setDate(ayer);
    cmdConsultar = boton(QStringLiteral("Consultar"));
    cmdImprimirTodos = boton(QStringLiteral("Imprimir Todas"));
    cmdExportar = boton(QStringLiteral("Exportar"));
    lblDesdeHasta = new QLabel;
    lblFechaSeleccionada = new QLabel(QStringLiteral("Fecha de Busqueda"));
    auto* pista = new QLabel(QStringLiteral(
        "Selecciona un rango de fechas y da clic en consultar para obtener la lista de facturas de la fecha seleccionada"));
    pista->setWordWrap(true);
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Fecha Inicial")));
    filtros->addWidget(dtpFechaInicial);
    filtros->addWidget(new QLabel(QStringLiteral("Fecha Final")));
    filtros->addWidget(dtpFechaFinal);
    filtros->addWidget(cmdConsultar);
    filtros->addWidget(cmdImprimirTodos);
    filtros->addWidget(cmdExportar);
    filtros->addStretch(1);

    mfgFacturas = grilla({QStringLiteral("Id"), QStringLiteral("Mesa"), QStringLiteral("Base"), QStringLiteral("Impuesto"), QStringLiteral("Total"),
                          QStringLiteral("Hora"), QStringLiteral("Fecha"), QStringLiteral("Nombre Cliente"), QStringLiteral("Documento Cliente"),
                          QStringLiteral("Dirección"), QStringLiteral("Telefono"), QStringLiteral("Medio Pago")});
    // Twelve columns beside the detail on a narrow till: the headers wrap at their blanks and
    // every column is as wide as it needs (anchos), so the list never scrolls sideways.
    mfgFacturas->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    mfgFacturas->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // Room for two header lines plus 10 pixels: a title wraps onto at most two lines, and a third
    // would be clipped.
    mfgFacturas->horizontalHeader()->setFixedHeight(2 * mfgFacturas->horizontalHeader()->fontMetrics().height() + 10);
    txtBuscaFactura = new QLineEdit;
    txtBuscaFactura->setPlaceholderText(QStringLiteral("Buscar Factura Numero"));
    txtBuscaFactura->setMinimumHeight(52);
    Command1 = boton(QStringLiteral("<<"));
    Command2 = boton(QStringLiteral("<"));
    Command3 = boton(QStringLiteral(">"));
    Command4 = boton(QStringLiteral(">>"));
    auto* nav = new QHBoxLayout;
    nav->addWidget(txtBuscaFactura, 1);
    // The four navigation buttons are narrower than the default touch button so they fit beside
    // the search box.
    for (BotonTactil* b : {Command1, Command2, Command3, Command4}) {
        b->setMinimumWidth(64);
        nav->addWidget(b);
    }
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(mfgFacturas, 1);
    izquierda->addLayout(nav);

    lblNFactura = new QLabel;
    QFont titulo = lblNFactura->font();
    titulo.setPointSize(15);
    titulo.setBold(true);
    lblNFactura->setFont(titulo);
    lblNMesa = new QLabel;
    lblFecha = new QLabel;
    lblHora = new QLabel;
    // The number above its table, date and hour: the detail stays narrow beside the list.
    auto* cabecera = new QGridLayout;
    cabecera->addWidget(lblNFactura, 0, 0, 1, 3);
    cabecera->addWidget(lblNMesa, 1, 0);
    cabecera->addWidget(lblFecha, 1, 1);
    cabecera->addWidget(lblHora, 1, 2);
    // History keeps a closed invoice's lines grouped by product, without hour or waiter. Every
    // row of the detail says what it is, so the grids need no header.
    msgListaProductos = grilla({QStringLiteral("Producto"), QStringLiteral("Cant"), QStringLiteral("Valor")});
    msgMediosPago = grilla({QStringLiteral("Medio de Pago"), QStringLiteral("Valor")});
    msgImpuestos = grilla({QStringLiteral("Impuesto"), QStringLiteral("Valor")});
    msgDetalles = grilla({QStringLiteral("Detalle"), QStringLiteral("Valor")});
    for (QTableWidget* t : {msgListaProductos, msgMediosPago, msgImpuestos, msgDetalles}) {
        t->horizontalHeader()->hide();
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    lblNombreCliente = new QLabel;
    lblIdentificacionCliente = new QLabel;
    CommandImprimir = boton(QStringLiteral("Imprimir"));
    bntGuardar = boton(QStringLiteral("Asignar Cliente"));
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Nombre")));
    cliente->addWidget(lblNombreCliente, 1);
    cliente->addWidget(new QLabel(QStringLiteral("Identificacion")));
    cliente->addWidget(lblIdentificacionCliente);
    auto* acciones = new QHBoxLayout;
    acciones->addWidget(CommandImprimir);
    acciones->addWidget(bntGuardar);
    auto* derecha = new QVBoxLayout;
    // Kept so anchos can ask the detail column for its size hint when it budgets the list's width.
    m_detalle = derecha;
    derecha->addLayout(cabecera);
    // Long invoices scroll the whole detail; the lines grid scrolls on its own past 12 lines.
    auto* pila = new QWidget;
    auto* apilados = new QVBoxLayout(pila);
    apilados->setContentsMargins(0, 0, 0, 0);
    apilados->setSpacing(0);
    for (QTableWidget* t : {msgListaProductos, msgMediosPago, msgImpuestos, msgDetalles})
        apilados->addWidget(t);
    apilados->addStretch(1);
    auto* desplazable = new QScrollArea;
    desplazable->setWidget(pila);
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    QScroller::grabGesture(desplazable->viewport(), QScroller::LeftMouseButtonGesture);
    derecha->addWidget(desplazable, 1);
    derecha->addLayout(cliente);
    derecha->addLayout(acciones);

    auto* cuerpo = new QHBoxLayout;
    // The list's twelve columns want the room; the invoice's few lines read in less.
    cuerpo->addLayout(izquierda, 3);
    cuerpo->addLayout(derecha, 2);
    auto* todo = new QVBoxLayout(this);
    auto* nombre = new QLabel(ajustes().identidad.NombreEstablecimiento);
    nombre->setFont(titulo);
    // The range found beside the name, leaving the row of dates and buttons room on a narrow till.
    auto* encabezado = new QHBoxLayout;
    encabezado->addWidget(nombre);
    encabezado->addStretch(1);
    encabezado->addWidget(lblFechaSeleccionada);
    encabezado->addWidget(lblDesdeHasta);
    // A way out for the finger, and Escape for the keyboard.
    cmdSalir = Tactil::BotonSalir(this);
    encabezado->addWidget(cmdSalir);
    todo->addLayout(encabezado);
    todo->addWidget(pista);
    todo->addLayout(filtros);
    todo->addLayout(cuerpo, 1);

    connect(cmdConsultar, &QAbstractButton::clicked, this, &DialogHistoricoFacturas::Consultar);
    // Any cell selects its row's invoice by row index; the column is ignored.
    connect(mfgFacturas, &QTableWidget::cellClicked, this, [this](int f, int) {
        historico.Seleccionar(f);
        Mostrar();
    });
    // Searched on every keystroke. The detail is redrawn only when Buscar reports a match, so a
    // partial number leaves the previous invoice on screen.
    connect(txtBuscaFactura, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (historico.Buscar(t))
            Mostrar();
    });
    connect(Command1, &QAbstractButton::clicked, this, [this] { historico.Primera(); Mostrar(); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { historico.Anterior(); Mostrar(); });
    connect(Command3, &QAbstractButton::clicked, this, [this] { historico.Siguiente(); Mostrar(); });
    connect(Command4, &QAbstractButton::clicked, this, [this] { historico.Ultima(); Mostrar(); });
    connect(CommandImprimir, &QAbstractButton::clicked, this, [this] { historico.Reimprimir(); });
    // The progress callback sets the caption, for example "Imprime 3/10", and processes events so
    // it is painted while printing runs inside this same call. The caption is restored once
    // ImprimirTodas returns.
    connect(cmdImprimirTodos, &QAbstractButton::clicked, this, [this] {
        historico.ImprimirTodas([this](int i, int n) {
            cmdImprimirTodos->setText(QStringLiteral("Imprime %1/%2").arg(i).arg(n));
            QCoreApplication::processEvents();
        });
        cmdImprimirTodos->setText(QStringLiteral("Imprimir Todas"));
    });
    // An empty folder means the choice was cancelled. The person is told and the file is opened
    // only when Exportar returns a non-empty path.
    connect(cmdExportar, &QAbstractButton::clicked, this, [this] {
        const QString carpeta = CarpetaExportacion::Elegir();
        if (carpeta.isEmpty())
            return;
        const QString ruta = historico.Exportar(carpeta);
        if (!ruta.isEmpty()) {
            MsgExito(CarpetaExportacion::Aviso(ruta), QStringLiteral("Proceso completo"));
            AbrirArchivo(ruta);
        }
    });
    // The chosen customer's id goes to historico, and the detail is then redrawn with the customer
    // it now carries.
    connect(bntGuardar, &QAbstractButton::clicked, this, [this] {
        historico.AsignarCliente(DialogClienteFactura::Seleccionar(this).Id);
        Mostrar();
    });
    // Only the list is filled at start. The detail grids stay empty, and apilar sizes each of them
    // to one row.
    historico.Cargar(ayer, ayer);
    lista();
    apilar();
}

void DialogHistoricoFacturas::Consultar()
{
    // Loads the picked range and redraws the list only; the detail keeps whatever invoice it
    // showed.
    historico.Cargar(dtpFechaInicial->date(), dtpFechaFinal->date());
    lista();
}

void DialogHistoricoFacturas::lista()
{
    using namespace dialog_historico_facturas;
    lblFechaSeleccionada->setText(QStringLiteral("Fecha "));
    const QVector<FilaHistorico>& filas = historico.Filas();
    mfgFacturas->setRowCount(filas.size());
    for (int i = 0; i < filas.size(); ++i) {
        const FilaHistorico& r = filas[i];
        // One row per invoice in the grid's column order; courtesy invoices are painted yellow.
        fila(mfgFacturas, i,
             {QString::number(r.Id), r.Mesa, r.Base.Texto(), r.Impuesto.Texto(), r.Total.Texto(), r.Hora,
              r.Fecha.toString(QStringLiteral("dd/MM/yyyy")), r.Nombre, r.Documento, r.Direccion, r.Telefono, r.Especie},
             r.Cortesia() ? QColor(255, 255, 0) : QColor());
    }
    // Base and tax mean something only under the "Comun" regime.
    const bool comun = ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun");
    // Columns 2 and 3 are Base and Impuesto.
    mfgFacturas->setColumnHidden(2, !comun);
    mfgFacturas->setColumnHidden(3, !comun);
    lblDesdeHasta->setText(historico.DesdeHasta());
    // Run after the cells are written and the columns hidden, so widths count only visible columns
    // and the new data.
    anchos();
}

void DialogHistoricoFacturas::anchos()
{
    // Columns 7 to 10 are the customer's name, document, address and phone; kTope is in pixels.
    constexpr int kPrimeraDelCliente = 7, kUltimaDelCliente = 10, kTope = 160;
    QHeaderView* h = mfgFacturas->horizontalHeader();
    const QFontMetrics fm(h->font());
    const QFontMetrics celdas(mfgFacturas->font());
    // Header padding on both sides plus 2 pixels, added to the width of each header word.
    const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2;
    int total = 0;
    for (int c = 0; c < mfgFacturas->columnCount(); ++c) {
        if (mfgFacturas->isColumnHidden(c))
            continue;
        // A column is as wide as its widest cell text plus 10. It is then widened to fit each
        // header word alone, since headers wrap at blanks. For "Medio Pago" holding "Efectivo",
        // the width is the widest of "Efectivo"+10, "Medio"+margen and "Pago"+margen.
        int ancho = 0;
        for (int f = 0; f < mfgFacturas->rowCount(); ++f)
            if (const QTableWidgetItem* i = mfgFacturas->item(f, c))
                ancho = qMax(ancho, celdas.horizontalAdvance(i->text()) + 10);
        // A customer's name, document, address or phone wraps in a column of at most kTope,
        // its row growing to show it whole, rather than pushing the list past the screen.
        if (c >= kPrimeraDelCliente && c <= kUltimaDelCliente)
            ancho = qMin(ancho, kTope);
        // Applied after the kTope cap, so a long header word can still make a customer column
        // wider than 160.
        for (const QString& palabra : mfgFacturas->horizontalHeaderItem(c)->text().split(u' ', Qt::SkipEmptyParts))
            ancho = qMax(ancho, fm.horizontalAdvance(palabra) + margen);
        mfgFacturas->setColumnWidth(c, ancho);
        total += ancho;
    }
    // As wide as its columns, but leaving the detail the room it asks for on the screen: past
    // that (long customer data on a narrow till) the list scrolls sideways.
    int ancho = total + 2 * mfgFacturas->frameWidth() + mfgFacturas->verticalScrollBar()->sizeHint().width();
    // Before the window is shown it may have no screen yet; the primary screen stands in for it.
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
        // Available width less the window margins, the detail's size hint and 12 pixels of
        // spacing. On a 1366-pixel screen with 9-pixel margins and a 500-pixel detail, resto =
        // 1366 − 18 − 500 − 12 = 836. A list needing 900 then gets 836 and scrolls sideways.
        const int resto = pantalla->availableGeometry().width() - m.left() - m.right() - m_detalle->sizeHint().width() - 2 * 6;
        ancho = qMin(ancho, resto);
    }
    mfgFacturas->setMinimumWidth(ancho);
    mfgFacturas->setWordWrap(true);
    // Wrapped customer data makes a row taller through resizeRowToContents, but no row falls below
    // the larger of 40 and Tactil::AltoDedo.
    const int alto = qMax(mfgFacturas->verticalHeader()->defaultSectionSize(), Tactil::AltoDedo);
    for (int f = 0; f < mfgFacturas->rowCount(); ++f) {
        mfgFacturas->resizeRowToContents(f);
        if (mfgFacturas->rowHeight(f) < alto)
            mfgFacturas->setRowHeight(f, alto);
    }
}

void DialogHistoricoFacturas::Mostrar()
{
    using namespace dialog_historico_facturas;
    const DetalleHistorico& d = historico.Detalle();
    // With no invoice found, the previous detail stays on screen untouched.
    if (!d.Encontrada)
        return;
    lblNFactura->setText(QStringLiteral("Factura ") + QString::number(d.Numero));
    // Credit text, when present, follows the table text after three spaces.
    lblNMesa->setText(d.TextoCredito.isEmpty() ? d.TextoMesa : d.TextoMesa + QStringLiteral("   ") + d.TextoCredito);
    lblFecha->setText(d.Fecha.toString(QStringLiteral("dd/MM/yyyy")));
    lblHora->setText(d.Hora);
    // Setting the row count first lets fila write into existing rows, and it drops the previous
    // invoice's extra rows.
    const auto llenar = [](QTableWidget* t, const QVector<QStringList>& filas) {
        t->setRowCount(int(filas.size()));
        for (int i = 0; i < filas.size(); ++i)
            fila(t, i, filas[i]);
    };
    llenar(msgListaProductos, d.FilasLineas);
    llenar(msgMediosPago, d.FilasPagos);
    llenar(msgImpuestos, d.FilasImpuestos);
    // A hidden tax grid still gets its height set in apilar.
    msgImpuestos->setVisible(d.ImpuestosVisibles);
    llenar(msgDetalles, d.FilasDetalles);
    lblNombreCliente->setText(d.NombreCliente);
    lblIdentificacionCliente->setText(d.DocumentoCliente);
    // Heights depend on the row counts just set.
    apilar();
}

void DialogHistoricoFacturas::apilar()
{
    for (QTableWidget* t : {msgListaProductos, msgMediosPago, msgImpuestos, msgDetalles}) {
        const int h = t->verticalHeader()->defaultSectionSize();
        // One row more than the data rows. For example, 3 payment lines give 4 × 40 pixels plus
        // both frame edges.
        int filas = t->rowCount() + 1;
        if (t == msgListaProductos) {
            // Up to 11 lines whole; from 12 on, 12 rows high with a scroll bar.
            const bool largo = t->rowCount() >= 12;
            t->setVerticalScrollBarPolicy(largo ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // For products: 0 lines give 1 row of height, 5 give 6, 11 give 12, and 12 or more
            // stay at 12 with the bar always shown.
            filas = t->rowCount() == 0 ? 1 : largo ? 12 : filas;
        }
        t->setFixedHeight(filas * h + 2 * t->frameWidth());
    }
    // Laid out now, so the detail never shows the previous invoice's heights.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
