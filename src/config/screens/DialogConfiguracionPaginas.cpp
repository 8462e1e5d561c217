// The pages of the panel that hold grids, lists and families of rows.
#include "config/ReglasConfiguracion.h"
#include "config/screens/ControlesConfiguracion.h"
#include "config/screens/DialogConfiguracion.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "ui/grids/ReglaCifra.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace ControlesConfiguracion;

namespace dialog_configuracion_paginas {

// Weekday captions indexed 0 to 6 with Sunday first; the row index of a weekday grid and the index
// into a SemanaDescuento follow this same order.
const char* const Dias[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};

// Builds the hour choices "00" through "23", zero-padded to two digits so they compare as text
// with stored hours and sort in order.
QStringList horas()
{
    QStringList h;
    for (int i = 0; i < 24; ++i)
        h << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return h;
}

// New grid cells are left-aligned unless centrada is set; the table takes ownership once the item
// is placed with setItem.
QTableWidgetItem* celda(const QString& texto, bool centrada = false)
{
    auto* i = new QTableWidgetItem(texto);
    if (centrada)
        i->setTextAlignment(Qt::AlignCenter);
    return i;
}

// Rewrites the text of an existing cell and creates one only where the cell is empty, so repeated
// fills keep items and any icon or background already on them. The alignment argument therefore
// applies only when the cell is first created.
void ponerCelda(QTableWidget* g, int fila, int columna, const QString& texto, bool centrada = false)
{
    if (QTableWidgetItem* i = g->item(fila, columna))
        i->setText(texto);
    else
        g->setItem(fila, columna, celda(texto, centrada));
}

// A sample of how the product lines of a bill are laid out; not editable.
QTableWidget* muestra(const QStringList& titulos, const QList<QStringList>& filas, const QList<int>& anchos)
{
    // Each cell after the first is centered only in a four-column sample, so the three-column
    // sample keeps every column left-aligned.
    QTableWidget* g = Grilla(titulos);
    g->setRowCount(int(filas.size()));
    for (int r = 0; r < filas.size(); ++r)
        for (int c = 0; c < filas.at(r).size(); ++c)
            g->setItem(r, c, celda(filas.at(r).at(c), c > 0 && titulos.size() == 4 ? true : false));
    // Widths are applied per listed column; a sample with fewer widths than titles leaves the rest
    // at the grid's default.
    for (int c = 0; c < anchos.size(); ++c)
        g->setColumnWidth(c, anchos.at(c));
    g->verticalHeader()->setDefaultSectionSize(30);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    // The grid is sized to its content so no scroll bar appears: width is the first four column
    // widths plus 6, with missing widths counting 0, and height is a 40-pixel header plus 30 per
    // row plus 4. For the simple sample this gives 40+180+80+6 = 306 by 40+150+4 = 194.
    g->setFixedSize(anchos.value(0) + anchos.value(1) + anchos.value(2) + anchos.value(3) + 6, 40 + 30 * int(filas.size()) + 4);
    return g;
}

// The outline of a paper size, drawn to scale.
class Hoja : public QWidget {
public:
    // The widget is 4 pixels wider than the sheet, for the 2-pixel pen around it, and always 180
    // tall, so sheets of different heights share a bottom line when aligned to the bottom.
    Hoja(int ancho, int alto) : m_tamano(ancho, alto) { setFixedSize(ancho + 4, 180); }
protected:
    // Draws a white sheet with a thick black outline and grey rule lines every 10 pixels from y =
    // 14. The lines stop while y is still below the height minus 6, so a half-letter sheet of
    // height 85 gets lines at 14, 24 and so on up to 74.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::white);
        p.drawRect(2, 2, m_tamano.width(), m_tamano.height());
        p.setPen(QPen(Qt::gray, 1));
        for (int y = 14; y < m_tamano.height() - 6; y += 10)
            p.drawLine(8, y, m_tamano.width() - 6, y);
    }
private:
    QSize m_tamano;
};

// A touch on a category marks it with "X", or clears the mark.
void alternarMarca(QTableWidget* grilla, QVector<CategoriaMarcada>& categorias, int fila)
{
    // A row outside the model's list is ignored, so a touch on an empty area below the data or a
    // stale row cannot index past the vector.
    if (fila < 0 || fila >= categorias.size())
        return;
    // The flag in the model is flipped first and the cell is written from the new value, so the
    // grid and the model stay in step without a full refill.
    bool& m = categorias[fila].marcada;
    m = !m;
    ponerCelda(grilla, fila, 1, m ? QStringLiteral("X") : QString(), true);
}

// An empty byte array, or data that cannot be decoded, yields a null pixmap that is returned
// unscaled. Any readable image is shrunk to fit 46 by 46 pixels with its proportions kept,
// matching the icon size set on the payment grid.
QPixmap miniatura(const QByteArray& imagen)
{
    QPixmap p;
    if (!imagen.isEmpty())
        p.loadFromData(imagen);
    return p.isNull() ? p : p.scaled(46, 46, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Any state other than Activo or Permanente is shown as "Inactivo".
QString textoEstado(MedioPagoPanel::Estado e)
{
    switch (e) {
    case MedioPagoPanel::Estado::Activo:
        return QStringLiteral("Activo");
    case MedioPagoPanel::Estado::Permanente:
        return QStringLiteral("Permanente");
    default:
        return QStringLiteral("Inactivo");
    }
}

} // namespace dialog_configuracion_paginas

namespace dcp = dialog_configuracion_paginas;

// ---- Estructura de Factura -------------------------------------------------------------------

QWidget* DialogConfiguracion::paginaEstructuraFactura()
{
    // The inner tab widget is stored in the member before the tabs are added, and it is returned
    // as the whole page.
    SSTabEstructuraFactura = new QTabWidget;
    const PaginaConfiguracion ef = PaginaConfiguracion::EstructuraFactura;

    // Datos de la factura
    auto* datos = new QWidget;
    auto* ld = new QHBoxLayout(datos);
    auto* cabeza = Marco(QStringLiteral("Encabezado de Factura"));
    auto* lc = new QGridLayout(cabeza);
    int n = 0;
    // Header flags are laid out column by column, seven rows to a column: the item at position n
    // goes to row n % 7 and column n / 7. The ninth item, n = 8, lands in row 1 of the second
    // column. The three fixed flags after the loop continue the same count.
    for (const DefinicionVisible& v : DefinicionesVisibles())
        if (v.grupo == QLatin1String("Encabezado de Factura")) {
            lc->addWidget(casillaVisible(v.clave), n % 7, n / 7);
            ++n;
        }
    for (const char* c : {"Hora Factura", "Numero Mesa Factura", "Nombre Mesero Factura"}) {
        lc->addWidget(casilla(QString::fromUtf8(c)), n % 7, n / 7);
        ++n;
    }
    // two columns: three are wider than a 1024 screen's page
    lc->setRowStretch(7, 1);
    auto* pie = Marco(QStringLiteral("Pie de Factura"));
    auto* lp = new QVBoxLayout(pie);
    lp->addWidget(casilla(QStringLiteral("Personas Factura")));
    lp->addWidget(casilla(QStringLiteral("Permanencia Factura")));
    lp->addWidget(casillaVisible(QStringLiteral("Direccion")));
    lp->addWidget(casillaVisible(QStringLiteral("Telefono 1")));
    lp->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(pie);
    derecha->addWidget(casilla(QStringLiteral("ResaltarTotal Cuenta")));
    derecha->addStretch();
    // The header block takes two parts of the width and the footer column one part, and the header
    // is pinned to the top.
    ld->addWidget(cabeza, 2, Qt::AlignTop);
    ld->addLayout(derecha, 1);
    // Registering the row lets acomodarFilas stack the header over the footer when the page is
    // narrower than both blocks side by side.
    m_filasAdaptables << ld;
    SSTabEstructuraFactura->addTab(datos, QStringLiteral("Datos de la factura"));

    // Presentación productos: a touch on a sample chooses it; its frame marks the choice.
    auto* presentacion = new QWidget;
    auto* lpr = new QGridLayout(presentacion);
    TablaPresentacionProdcutos1 = dcp::muestra(
        {QStringLiteral("Cnt"), QStringLiteral("Producto"), QStringLiteral("Valor")},
        {{"1", "Nombre producto 1", "1.000"}, {"20", "Nombre producto 2", "30.000"}, {"30", "Nombre producto 3", "150.000"},
         {"100", "Nombre producto 4", "1.500"}, {"5", "Nombre producto 5", "2.500"}},
        {40, 180, 80});
    TablaPresentacionProdcutos2 = dcp::muestra(
        {QStringLiteral("PRODUCTO"), QStringLiteral("CANT"), QStringLiteral("V.UNI"), QStringLiteral("TOTAL")},
        {{"Nombre producto 1", "1", "1.000", "1.000"}, {"Nombre producto 2", "20", "1.500", "30.000"},
         {"Nombre producto 3", "30", "5.000", "150.000"}, {"Nombre producto 4", "100", "150", "1.500"},
         {"Nombre producto 5", "5", "500", "2.500"}},
        {150, 50, 70, 70});
    QTableWidget* muestras[2] = {TablaPresentacionProdcutos1, TablaPresentacionProdcutos2};
    const char* rotulos[2] = {"Presentacion de productos simple", "Presentacion de productos Compuesto"};
    // Each sample is placed in a box 16 pixels larger than it. The blue frame fills the whole box
    // and the sample sits 8 pixels in, raised above the frame, so only the frame's border shows
    // around it. A touch on any cell of the second sample chooses the compound layout, and on the
    // first the simple one.
    for (int i = 0; i < 2; ++i) {
        auto* caja = new QWidget;
        const QSize t = muestras[i]->size();
        caja->setFixedSize(t + QSize(16, 16));
        FrameBorde[i] = new QFrame(caja);
        FrameBorde[i]->setGeometry(0, 0, t.width() + 16, t.height() + 16);
        FrameBorde[i]->setStyleSheet(QStringLiteral("QFrame { border: 5px solid #1f5fa8; border-radius: 6px; }"));
        muestras[i]->setParent(caja);
        muestras[i]->move(8, 8);
        muestras[i]->raise();
        connect(muestras[i], &QTableWidget::cellClicked, this, [this, i] { TablaPresentacion_Click(i == 1); });
        lpr->addWidget(new QLabel(QString::fromUtf8(rotulos[i])), 0, i);
        lpr->addWidget(caja, 1, i, Qt::AlignLeft | Qt::AlignTop);
    }
    lpr->addWidget(casilla(QStringLiteral("Agrupar Productos Cuenta")), 2, 0, 1, 2);
    lpr->setRowStretch(3, 1);
    lpr->setColumnStretch(2, 1);
    SSTabEstructuraFactura->addTab(presentacion, QStringLiteral("Presentación productos"));

    // Datos de terceros
    auto* terceros = new QWidget;
    auto* lt = new QHBoxLayout(terceros);
    // For each third-party group, only settings of the invoice-structure page whose group has that
    // name become check boxes, in the order DefinicionesAjustes lists them.
    for (const char* grupo : {"Datos Clientes", "Datos Empleados"}) {
        auto* m = Marco(QString::fromUtf8(grupo));
        auto* lm = new QVBoxLayout(m);
        for (const DefinicionAjuste& d : DefinicionesAjustes())
            if (d.pagina == ef && d.grupo == QLatin1String(grupo))
                lm->addWidget(casilla(d.clave));
        lm->addStretch();
        lt->addWidget(m);
    }
    SSTabEstructuraFactura->addTab(terceros, QStringLiteral("Datos de terceros"));

    // Tamaño del papel
    auto* papel = new QWidget;
    auto* lpa = new QGridLayout(papel);
    OptionImpresionFiscal = new QRadioButton(QStringLiteral("Rollo de impresora fiscal"));
    OptionImpresionCarta = new QRadioButton(QStringLiteral("Carta"));
    OptionImpresionMediaCarta = new QRadioButton(QStringLiteral("Media carta"));
    // Each paper choice is its radio button, the word stored in "Tamaño de Factura", and the
    // outline size drawn above it.
    const std::tuple<QRadioButton*, const char*, QSize> opciones[] = {
        {OptionImpresionFiscal, "rollo", QSize(50, 170)}, {OptionImpresionCarta, "carta", QSize(130, 170)},
        {OptionImpresionMediaCarta, "media carta", QSize(130, 85)}};
    int col = 0;
    for (const auto& [opcion, palabra, tamano] : opciones) {
        lpa->addWidget(new dcp::Hoja(tamano.width(), tamano.height()), 0, col, Qt::AlignBottom);
        lpa->addWidget(opcion, 1, col);
        const QString p = QString::fromUtf8(palabra);
        // Only the button that becomes checked writes its word, since unchecking the previous one
        // also emits toggled with false. While m_cargando is set nothing is written to the model.
        connect(opcion, &QRadioButton::toggled, this, [this, p](bool marcada) {
            if (marcada && !m_cargando)
                modelo.PonerTexto(QStringLiteral("Tamaño de Factura"), p);
        });
        ++col;
    }
    lpa->setColumnStretch(3, 1);
    lpa->setRowStretch(2, 1);
    SSTabEstructuraFactura->addTab(papel, QStringLiteral("Tamaño del papel"));

    // Etiquetas de las cuentas
    auto* etiquetas = new QWidget;
    auto* le = new QGridLayout(etiquetas);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(fila(QStringLiteral("Nombre factura no cerrada"), texto(QStringLiteral("Nombre factura no cerrada"))));
    izquierda->addWidget(fila(QStringLiteral("Nombre factura cerrada"), texto(QStringLiteral("Nombre factura cerrada"))));
    for (const char* c : {"Imprimie Espacio Cliente Cuenta", "Imprimie Leyenda Propina Cuenta", "Imprimie Espacio Cliente Cuenta No Cerrada",
                          "Imprimie Leyenda Propina Cuenta No Cerrada"})
        izquierda->addWidget(casilla(QString::fromUtf8(c)));
    izquierda->addStretch();
    auto* textos = new QVBoxLayout;
    // Each of the four long texts uses the same key as its row caption and its setting.
    for (const char* c : {"Encabezado de Factura", "Pie de Factura", "Encabezado de PreFactura", "Pie de PreFactura"})
        textos->addWidget(fila(QString::fromUtf8(c), largo(QString::fromUtf8(c))));
    textos->addStretch();
    le->addLayout(izquierda, 0, 0);
    le->addLayout(textos, 0, 1);
    le->setColumnStretch(1, 1);
    SSTabEstructuraFactura->addTab(etiquetas, QStringLiteral("Etiquetas de las cuentas"));

    // Otras Etiquetas
    auto* otras = new QWidget;
    auto* lo = new QVBoxLayout(otras);
    QLineEdit* vendedor = texto(QStringLiteral("Titulo del Vendedor"));
    vendedor->setMaximumWidth(360);
    lo->addWidget(fila(QStringLiteral("Titulo del Vendedor"), vendedor));
    lo->addStretch();
    SSTabEstructuraFactura->addTab(otras, QStringLiteral("Otras Etiquetas"));
    return SSTabEstructuraFactura;
}

void DialogConfiguracion::TablaPresentacion_Click(bool compuesto)
{
    // The model is written first and Refrescar then puts its state on every bound control, so the
    // page shows the stored choice rather than the touched grid.
    modelo.PonerTexto(QStringLiteral("Presentacion Productos Cuenta"), compuesto ? QStringLiteral("Compuesto") : QStringLiteral("Simple"));
    Refrescar();
}

// ---- Manejo de Impresoras ----------------------------------------------------------------------

QWidget* DialogConfiguracion::paginaImpresoras()
{
    SSTab2 = new QTabWidget;
    auto* factura = new QWidget;
    auto* lf = new QGridLayout(factura);
    lf->setHorizontalSpacing(24);
    // The invoice printer's choices come from the model's printer list, while remission and brand
    // use the fixed options of their setting definitions. Those definitions must exist, since the
    // result of DefinicionAjusteDe is used without a check.
    lf->addWidget(fila(QStringLiteral("Imprimir Factura En"), combo(QStringLiteral("Imprimir Factura En"), modelo.Impresoras())), 0, 0);
    lf->addWidget(fila(QStringLiteral("Imprimir Remision En"),
                       combo(QStringLiteral("Imprimir Remision En"), DefinicionAjusteDe(QStringLiteral("Imprimir Remision En"))->opciones)),
                  1, 0);
    lf->addWidget(fila(QStringLiteral("Marca Impresora"),
                       combo(QStringLiteral("Marca Impresora"), DefinicionAjusteDe(QStringLiteral("Marca Impresora"))->opciones)),
                  2, 0);
    QLineEdit* copias = texto(QStringLiteral("Numero Copias Facturas"), true);
    copias->setMaximumWidth(120);
    lf->addWidget(fila(QStringLiteral("Numero Copias Facturas"), copias), 3, 0);
    auto* casillas = new QVBoxLayout;
    for (const char* c : {"Imprimir al grabar", "Preguntar Copia Factura", "Imprimir Recibo de Pago", "Activar envio de mensajes"})
        casillas->addWidget(casilla(QString::fromUtf8(c)));
    casillas->addStretch();
    // The check boxes span the four rows of the left column, and row 4 takes the spare height so
    // all rows stay at the top.
    lf->addLayout(casillas, 0, 1, 4, 1);
    lf->setRowStretch(4, 1);
    SSTab2->addTab(factura, QStringLiteral("Impresora de facturación"));

    auto* comandas = new QWidget;
    auto* lc = new QVBoxLayout(comandas);
    TablaAsignacionImpresoras = Grilla({QStringLiteral("Sus categorias"), QStringLiteral("Impresora primaria"), QStringLiteral("Impresora secundaria")});
    TablaAsignacionImpresoras->setColumnWidth(0, 260);
    TablaAsignacionImpresoras->setColumnWidth(1, 300);
    TablaAsignacionImpresoras->setColumnWidth(2, 300);
    TablaAsignacionImpresoras->verticalHeader()->setDefaultSectionSize(48);
    lc->addWidget(TablaAsignacionImpresoras, 1);
    lc->addWidget(destinoComandas());
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(casilla(QStringLiteral("Imprimir Copia Comanda Respaldo")));
    abajo->addStretch();
    btnReiniciarImpresoras = new QPushButton(QStringLiteral("Reiniciar Lista Impresoras"));
    connect(btnReiniciarImpresoras, &QPushButton::clicked, this, &DialogConfiguracion::btnReiniciarImpresoras_Click);
    abajo->addWidget(btnReiniciarImpresoras);
    lc->addLayout(abajo);
    SSTab2->addTab(comandas, QStringLiteral("Impresoras de Comandas"));
    // The grid is filled only after the tab is built, because llenarImpresoras writes into
    // TablaAsignacionImpresoras, which must already exist.
    llenarImpresoras();
    return SSTab2;
}

void DialogConfiguracion::llenarImpresoras()
{
    const QVector<RutaPanel>& rutas = modelo.Rutas();
    // Contents are cleared and the row count reset to the model's routes, so a shorter route list
    // after a reset leaves no stale rows.
    TablaAsignacionImpresoras->clearContents();
    TablaAsignacionImpresoras->setRowCount(int(rutas.size()));
    for (int r = 0; r < rutas.size(); ++r) {
        dcp::ponerCelda(TablaAsignacionImpresoras, r, 0, rutas.at(r).area);
        for (int c = 1; c <= 2; ++c) {
            // Only a printer of the list can be picked; a stored one that is gone is still shown.
            const QString actual = c == 1 ? rutas.at(r).primaria : rutas.at(r).secundaria;
            auto* cb = new QComboBox;
            // The printer list is fetched for every combo. A stored printer that is not in it is
            // put first so the combo can still show it; for example a route stored with "Barra2"
            // when only "Cocina" exists gets the list "Barra2", "Cocina".
            QStringList lista = modelo.Impresoras();
            if (!lista.contains(actual))
                lista.prepend(actual);
            cb->addItems(lista);
            // The current text is set before the handler is connected, so filling the combo writes
            // nothing back to the model.
            cb->setCurrentText(actual);
            // Column 2 is the secondary printer. The route index and column are captured by value,
            // so each combo writes to its own route even after other rows change. Refrescar
            // follows so controls that depend on the routes, such as the ticket destination
            // labels, show the new state.
            connect(cb, &QComboBox::currentTextChanged, this, [this, r, c](const QString& t) {
                modelo.PonerImpresora(r, c == 2, t);
                Refrescar();
            });
            // The table takes ownership of the combo, and placing one in a cell that already holds
            // a widget deletes the old one.
            TablaAsignacionImpresoras->setCellWidget(r, c, cb);
        }
    }
}

void DialogConfiguracion::btnReiniciarImpresoras_Click()
{
    // The model rebuilds its printer assignments and the grid is rebuilt from them, since the
    // number of routes may change.
    modelo.ReiniciarImpresoras();
    llenarImpresoras();
}

// ---- Descuentos ---------------------------------------------------------------------------------

QWidget* DialogConfiguracion::paginaDescuentos()
{
    sstabDescuentos = new QTabWidget;

    auto* permanente = new QWidget;
    auto* lp = new QVBoxLayout(permanente);
    lp->addWidget(casilla(QStringLiteral("Descuento")));
    auto* tope = new QHBoxLayout;
    // The discount cap is a numeric field bound to "Valor Descuento"; the "%" label after it is
    // text only.
    QLineEdit* valor = texto(QStringLiteral("Valor Descuento"), true);
    valor->setMaximumWidth(120);
    tope->addWidget(new QLabel(QStringLiteral("Porcentaje tope de Descuentos")));
    tope->addWidget(valor);
    tope->addWidget(new QLabel(QStringLiteral("%")));
    tope->addStretch();
    lp->addLayout(tope);
    lp->addStretch();
    sstabDescuentos->addTab(permanente, QStringLiteral("Descuento Permanente"));

    // Happy hour
    auto* hf = new QWidget;
    auto* lh = new QVBoxLayout(hf);
    auto* arriba = new QGridLayout;
    TxtDesde = new QComboBox;
    TxtHasta = new QComboBox;
    for (QComboBox* c : {TxtDesde, TxtHasta}) {
        // Both hour combos offer only whole hours from 00 to 23.
        c->addItems(dcp::horas());
        c->setToolTip(QStringLiteral("Hora de 24 donde Las 00 son las 12 de la noche"));
    }
    // The stored hours are shown before any handler is connected, so opening the page neither
    // writes to the model nor raises the order warning.
    TxtDesde->setCurrentText(modelo.horaFeliz.desde);
    TxtHasta->setCurrentText(modelo.horaFeliz.hasta);
    // The hours are compared as whole numbers, and equal hours pass. The warning does not undo the
    // choice: the model already holds the new hour. With Desde "22" and Hasta "02", 2 is less than
    // 22, so the person is warned but both values stay stored.
    auto avisarOrden = [this] {
        if (!m_cargando && TxtHasta->currentText().toInt() < TxtDesde->currentText().toInt())
            MsgInformacion(QStringLiteral("La Hora feliz debe iniciar a una hora \nmenor de la que termina Revise!"));
    };
    connect(TxtDesde, &QComboBox::currentTextChanged, this, [this, avisarOrden](const QString& h) {
        modelo.horaFeliz.desde = h;
        avisarOrden();
    });
    connect(TxtHasta, &QComboBox::currentTextChanged, this, [this, avisarOrden](const QString& h) {
        modelo.horaFeliz.hasta = h;
        avisarOrden();
    });
    // The discount is kept as the field's text. Each edit copies it to the model unchanged, with
    // the decimal rule that ReglaCifra installs on the field.
    TxtHFDcto = new QLineEdit(modelo.horaFeliz.descuento);
    ReglaCifra::Instalar(TxtHFDcto, ReglaCifra::Clase::Decimal);
    TxtHFDcto->setMaximumWidth(100);
    connect(TxtHFDcto, &QLineEdit::textChanged, this, [this](const QString& t) { modelo.horaFeliz.descuento = t; });
    TxtDetalleHoraFeliz = new QLineEdit(modelo.horaFeliz.detalle);
    TxtDetalleHoraFeliz->setMaxLength(50);
    TxtDetalleHoraFeliz->setPlaceholderText(QStringLiteral("Maximo 50 Caracteres"));
    LblCon = new QLabel;
    // Stores the detail and shows how many characters it has after trimming, so "  Cerveza "
    // counts 7. It is run once by hand so the counter is right before the first edit.
    auto contar = [this](const QString& t) {
        modelo.horaFeliz.detalle = t;
        LblCon->setText(QStringLiteral("Caracteres %1").arg(t.trimmed().size()));
    };
    contar(modelo.horaFeliz.detalle);
    connect(TxtDetalleHoraFeliz, &QLineEdit::textChanged, this, contar);
    chkHoraFeliz = new QPushButton;
    chkHoraFeliz->setMinimumWidth(240);
    connect(chkHoraFeliz, &QPushButton::clicked, this, &DialogConfiguracion::chkHoraFeliz_Click);
    arriba->addWidget(Rotulado(QStringLiteral("Desde las (Horas)"), TxtDesde), 0, 0);
    arriba->addWidget(Rotulado(QStringLiteral("Hasta las (Horas)"), TxtHasta), 0, 1);
    arriba->addWidget(Rotulado(QStringLiteral("Descuento a Aplicar (%)"), TxtHFDcto), 0, 2);
    auto* detalle = new QWidget;
    auto* ldet = new QHBoxLayout(detalle);
    ldet->setContentsMargins(0, 0, 0, 0);
    ldet->addWidget(TxtDetalleHoraFeliz, 1);
    ldet->addWidget(LblCon);
    arriba->addWidget(Rotulado(QStringLiteral("Aplica a"), detalle), 0, 3);
    // under the hours: beside them the row is wider than a 1024 screen's page
    arriba->addWidget(chkHoraFeliz, 1, 0, 1, 3, Qt::AlignLeft);
    arriba->setColumnStretch(3, 1);
    lh->addLayout(arriba);
    // semanaYCategorias sets msgHoraFelizDiaSemana and msgHoraFelizCategorias through its
    // reference parameters. This must run before llenarSemana, which tells the happy-hour grid
    // from the agreements grid by comparing against msgHoraFelizDiaSemana.
    stbDescuentos = semanaYCategorias(msgHoraFelizDiaSemana, msgHoraFelizCategorias, true);
    lh->addWidget(stbDescuentos, 1);
    sstabDescuentos->addTab(hf, QStringLiteral("Hora Fefiz"));
    llenarSemana(msgHoraFelizDiaSemana, modelo.horaFeliz.dias);
    llenarCategorias(msgHoraFelizCategorias, modelo.horaFeliz.categorias);
    // The caption names the action a touch will take: an active happy hour offers to disable it.
    chkHoraFeliz->setText(modelo.horaFeliz.activa ? QStringLiteral("Deshabilitar Hora Feliz") : QStringLiteral("Habilitar Hora Feliz"));

    // Agreements: each button writes at once.
    auto* convenios = new QWidget;
    auto* lcv = new QHBoxLayout(convenios);
    auto* nombres = new QVBoxLayout;
    nombres->addWidget(new QLabel(QStringLiteral("Convenios")));
    msgDtoConvenioNombres = new QListWidget;
    msgDtoConvenioNombres->setStyleSheet(QStringLiteral("QListWidget::item { min-height: 42px; }"));
    Arrastre(msgDtoConvenioNombres);
    connect(msgDtoConvenioNombres, &QListWidget::itemClicked, this, &DialogConfiguracion::msgDtoConvenioNombres_Click);
    nombres->addWidget(msgDtoConvenioNombres, 1);
    cmdDtoConvenioSumar = new QPushButton(QStringLiteral("Agregar Nuevo"));
    cmdDtoConvenioModificar = new QPushButton(QStringLiteral("Modificar"));
    cmdDtoConvenioEliminar = new QPushButton(QStringLiteral("Eliminar"));
    for (QPushButton* b : {cmdDtoConvenioSumar, cmdDtoConvenioModificar, cmdDtoConvenioEliminar})
        nombres->addWidget(b);
    // The list is refilled only when the model reports that an agreement was added.
    connect(cmdDtoConvenioSumar, &QPushButton::clicked, this, [this] {
        if (modelo.AgregarConvenio())
            llenarConvenios();
    });
    // Nothing happens without a selected agreement; with one, the list is refilled only when the
    // model reports a change.
    connect(cmdDtoConvenioModificar, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* i = msgDtoConvenioNombres->currentItem(); i && modelo.ModificarConvenio(i->text()))
            llenarConvenios();
    });
    // A selected agreement is deleted and the list refilled whatever EliminarConvenio does, so the
    // list always reflects the model afterwards.
    connect(cmdDtoConvenioEliminar, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* i = msgDtoConvenioNombres->currentItem()) {
            modelo.EliminarConvenio(i->text());
            llenarConvenios();
        }
    });
    sstDescuentoConvenio = semanaYCategorias(msgDtoConvenioDia, msgDtoConvenioCategorias, false);
    lcv->addLayout(nombres, 1);
    lcv->addWidget(sstDescuentoConvenio, 3);
    sstabDescuentos->addTab(convenios, QStringLiteral("Convenios"));
    // Filled last, after semanaYCategorias has created the agreement grids that llenarConvenios
    // writes into.
    llenarConvenios();
    return sstabDescuentos;
}

QTabWidget* DialogConfiguracion::semanaYCategorias(QTableWidget*& dias, QTableWidget*& categorias, bool horaFeliz)
{
    auto* t = new QTabWidget;
    dias = Grilla({QStringLiteral("Día"), QStringLiteral("Hora Inicial"), QStringLiteral("Hora Final"), QStringLiteral("Descuento %")});
    categorias = Grilla({QStringLiteral("Categoria"), QStringLiteral("Aplica")});
    // The lambda captures the grid pointer itself. Only the discount column reacts to touches,
    // since the two hour columns hold combos that handle their own changes.
    QTableWidget* d = dias;
    connect(d, &QTableWidget::cellClicked, this, [this, d, horaFeliz](int r, int c) {
        if (c == 3)
            DescuentoDia_Click(d, r, horaFeliz);
    });
    // A touch on any column of a category row toggles that category in the happy-hour list or in
    // the agreement list, depending on which block built the grid.
    connect(categorias, &QTableWidget::cellClicked, this, [this, horaFeliz](int r, int) {
        horaFeliz ? msgHoraFelizCategorias_Click(r) : msgDtoConvenioCategorias_Click(r);
    });
    t->addTab(dias, horaFeliz ? QStringLiteral("Día de la semana") : QStringLiteral("Día de la Semana"));
    t->addTab(categorias, horaFeliz ? QStringLiteral("Categoria Productos") : QStringLiteral("Categorias de Productos"));
    return t;
}

void DialogConfiguracion::llenarSemana(QTableWidget* grilla, const SemanaDescuento& dias)
{
    // The target in the model is chosen by the grid's identity: any grid other than
    // msgHoraFelizDiaSemana writes to modelo.convenioDias.
    const bool horaFeliz = grilla == msgHoraFelizDiaSemana;
    grilla->setRowCount(7);
    grilla->setColumnWidth(0, 160);
    grilla->setColumnWidth(1, 130);
    grilla->setColumnWidth(2, 130);
    grilla->setColumnWidth(3, 140);
    for (int r = 0; r < 7; ++r) {
        dcp::ponerCelda(grilla, r, 0, QString::fromLatin1(dcp::Dias[r]));
        for (int c = 1; c <= 2; ++c) {
            // Hour combos are created only on the first fill and reused on later ones. Their
            // handler is connected once, so refilling the grid for another agreement does not
            // stack connections.
            auto* cb = qobject_cast<QComboBox*>(grilla->cellWidget(r, c));
            if (!cb) {
                cb = new QComboBox;
                cb->addItems(dcp::horas());
                // The handler writes the combo's row into inicio for column 1 or fin for column 2,
                // in whichever weekday set of the model the grid belongs to.
                connect(cb, &QComboBox::currentTextChanged, this, [this, horaFeliz, r, c](const QString& h) {
                    SemanaDescuento& s = horaFeliz ? modelo.horaFeliz.dias : modelo.convenioDias;
                    (c == 1 ? s[size_t(r)].inicio : s[size_t(r)].fin) = h;
                });
                grilla->setCellWidget(r, c, cb);
            }
            const QString h = c == 1 ? dias[size_t(r)].inicio : dias[size_t(r)].fin;
            // Signals are blocked while the stored hour is shown, so filling does not write the
            // same value back or write into the model while another agreement is being loaded.
            const QSignalBlocker b(cb);
            // The stored text is normalised by ReglasConfiguracion::Hora and used as is when that
            // gives no value. Text that matches no item leaves the combo where it was, which on
            // the first fill is "00", because these combos are not editable.
            cb->setCurrentText(ReglasConfiguracion::Hora(h).value_or(h));
        }
        dcp::ponerCelda(grilla, r, 3, dias[size_t(r)].descuento, true);
    }
}

void DialogConfiguracion::llenarCategorias(QTableWidget* grilla, const QVector<CategoriaMarcada>& categorias)
{
    // The row count follows the category list, and existing cells are rewritten in place by
    // ponerCelda.
    grilla->setRowCount(int(categorias.size()));
    grilla->setColumnWidth(0, 320);
    grilla->setColumnWidth(1, 120);
    for (int r = 0; r < categorias.size(); ++r) {
        dcp::ponerCelda(grilla, r, 0, categorias.at(r).categoria);
        dcp::ponerCelda(grilla, r, 1, categorias.at(r).marcada ? QStringLiteral("X") : QString(), true);
    }
}

void DialogConfiguracion::llenarConvenios()
{
    // The names are rebuilt from the model, so any selection is lost; the grids show whatever days
    // and categories the model currently holds for agreements.
    msgDtoConvenioNombres->clear();
    msgDtoConvenioNombres->addItems(modelo.Convenios());
    llenarSemana(msgDtoConvenioDia, modelo.convenioDias);
    llenarCategorias(msgDtoConvenioCategorias, modelo.convenioCategorias);
}

void DialogConfiguracion::chkHoraFeliz_Click()
{
    // The flag changes only in the model and is not stored until "Aplicar"; the caption is updated
    // to match it.
    modelo.horaFeliz.activa = !modelo.horaFeliz.activa;
    chkHoraFeliz->setText(modelo.horaFeliz.activa ? QStringLiteral("Deshabilitar Hora Feliz") : QStringLiteral("Habilitar Hora Feliz"));
}

void DialogConfiguracion::DescuentoDia_Click(QTableWidget* grilla, int fila, bool horaFeliz)
{
    // Only the seven weekday rows are valid.
    if (fila < 0 || fila >= 7)
        return;
    SemanaDescuento& s = horaFeliz ? modelo.horaFeliz.dias : modelo.convenioDias;
    // The prompt starts at the stored discount parsed as a number, or at 0 when the text does not
    // parse. A cancelled prompt changes nothing.
    const auto x = PedirNumero(QStringLiteral("Descuento % del %1").arg(QString::fromLatin1(dcp::Dias[fila])), {},
                               ReglasConfiguracion::Numero(s[size_t(fila)].descuento).value_or(0));
    if (!x)
        return;
    QString t = TextoNumero(*x);
    // Only the happy hour is capped: 90 or more is refused with a message and stored as "00", so
    // 95 becomes "00" while 89.5 is kept. Agreement discounts take any value the prompt returns.
    if (horaFeliz && *x >= 90) {
        MsgInformacion(QStringLiteral("No es posible aplicar un descuento superiror o igual a 90%"));
        t = QStringLiteral("00");
    }
    // The model and the cell are written together, so the grid needs no refill.
    s[size_t(fila)].descuento = t;
    dcp::ponerCelda(grilla, fila, 3, t, true);
}

void DialogConfiguracion::msgHoraFelizCategorias_Click(int fila)
{
    dcp::alternarMarca(msgHoraFelizCategorias, modelo.horaFeliz.categorias, fila);
}

void DialogConfiguracion::msgDtoConvenioCategorias_Click(int fila)
{
    dcp::alternarMarca(msgDtoConvenioCategorias, modelo.convenioCategorias, fila);
}

void DialogConfiguracion::msgDtoConvenioNombres_Click()
{
    // A selected name loads that agreement through MostrarConvenio, and both grids are then
    // refilled from the model's agreement fields.
    if (QListWidgetItem* i = msgDtoConvenioNombres->currentItem()) {
        modelo.MostrarConvenio(i->text());
        llenarSemana(msgDtoConvenioDia, modelo.convenioDias);
        llenarCategorias(msgDtoConvenioCategorias, modelo.convenioCategorias);
    }
}

// ---- Inventarios --------------------------------------------------------------------------------

QWidget* DialogConfiguracion::paginaInventarios()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* izquierda = new QVBoxLayout;
    auto* frame1 = Marco(QStringLiteral("Nombre de cada Inventario"));
    auto* lf = new QVBoxLayout(frame1);
    msgTipoInv = Grilla({QStringLiteral("#"), QStringLiteral("Nombre lista inventario")});
    // The grid lists inventories 1 to 101; row r shows inventory r + 1, and the number column is
    // set once and never edited.
    msgTipoInv->setRowCount(101);
    msgTipoInv->setColumnWidth(0, 60);
    msgTipoInv->horizontalHeader()->setStretchLastSection(true);
    for (int n = 1; n <= 101; ++n) {
        dcp::ponerCelda(msgTipoInv, n - 1, 0, QString::number(n), true);
        dcp::ponerCelda(msgTipoInv, n - 1, 1, modelo.Inventario(n));
    }
    // A touch asks for that inventory's new name, starting from the current one. Cancelling leaves
    // it as it was; otherwise the model and the cell are written together.
    connect(msgTipoInv, &QTableWidget::cellClicked, this, [this](int r, int) {
        const auto t = PedirTexto(QStringLiteral("Nombre del inventario %1").arg(r + 1), {}, modelo.Inventario(r + 1));
        if (!t)
            return;
        modelo.PonerInventario(r + 1, *t);
        dcp::ponerCelda(msgTipoInv, r, 1, *t);
    });
    lf->addWidget(msgTipoInv);
    FlexInsumos = Grilla({QStringLiteral("Insumo"), QStringLiteral("Tipo Inventario"), QStringLiteral("Codigo")});
    FlexInsumos->setColumnWidth(0, 220);
    FlexInsumos->setColumnWidth(1, 160);
    FlexInsumos->horizontalHeader()->setStretchLastSection(true);
    // The supplies grid stays hidden until "Edicion Individual" fills it and swaps it in place of
    // the inventory names.
    FlexInsumos->hide();
    connect(FlexInsumos, &QTableWidget::cellClicked, this, [this](int r, int) { FlexInsumos_Click(r); });
    lf->addWidget(FlexInsumos);
    izquierda->addWidget(frame1, 1);
    Command2 = new QPushButton(QStringLiteral("Edicion Individual"));
    connect(Command2, &QPushButton::clicked, this, &DialogConfiguracion::Command2_Click);
    izquierda->addWidget(Command2);

    auto* derecha = new QVBoxLayout;
    auto* label9 = new QLabel(QStringLiteral("Consecutivos de Control Para Movimientos de Remision o Recibo de Insumos o Productos"));
    label9->setWordWrap(true);
    derecha->addWidget(label9);
    auto* frame9 = Marco(QString());
    auto* l9 = new QHBoxLayout(frame9);
    txtNumeroRemision = new QLineEdit(modelo.NumeroRemision);
    txtNumeroRecibo = new QLineEdit(modelo.NumeroRecibo);
    for (QLineEdit* t : {txtNumeroRemision, txtNumeroRecibo})
        t->setMaximumWidth(160);
    // The remission number takes digits and the decimal comma (a point becomes one).
    connect(txtNumeroRemision, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString limpio;
        for (QChar c : t)
            if (c.isDigit() || c == u',' || c == u'.')
                limpio += c == u'.' ? QChar(u',') : c;
        if (limpio != t) {
            const int cursor = txtNumeroRemision->cursorPosition();
            txtNumeroRemision->setText(limpio);
            txtNumeroRemision->setCursorPosition(std::min(cursor, int(limpio.size())));
        }
        modelo.NumeroRemision = limpio;
    });
    // The receipt number is copied to the model exactly as typed.
    connect(txtNumeroRecibo, &QLineEdit::textEdited, this, [this](const QString& t) { modelo.NumeroRecibo = t; });
    l9->addWidget(Rotulado(QStringLiteral("Numero de Remision"), txtNumeroRemision));
    l9->addWidget(Rotulado(QStringLiteral("Numero de Recibo "), txtNumeroRecibo));
    l9->addStretch();
    derecha->addWidget(frame9);
    // Every setting defined for the inventories page becomes a check box under the consecutive
    // numbers.
    for (const DefinicionAjuste& d : DefinicionesAjustes())
        if (d.pagina == PaginaConfiguracion::Inventarios)
            derecha->addWidget(casilla(d.clave));
    derecha->addStretch();
    l->addLayout(izquierda, 1);
    l->addLayout(derecha, 1);
    // Registering the row lets acomodarFilas put the right column under the left one on narrow
    // pages.
    m_filasAdaptables << l;
    return w;
}

void DialogConfiguracion::Command2_Click()
{
    // Each supply shows the name of its eligible inventory, or "Ninguno" when its number matches
    // none. If two eligible entries share a number, the last one wins.
    const QVector<InsumoInventario> insumos = modelo.Insumos();
    FlexInsumos->setRowCount(int(insumos.size()));
    for (int r = 0; r < insumos.size(); ++r) {
        const InsumoInventario& i = insumos.at(r);
        QString inventario = QStringLiteral("Ninguno");
        for (const auto& [n, nombre] : modelo.InventariosElegibles())
            if (n == i.inventario)
                inventario = nombre;
        dcp::ponerCelda(FlexInsumos, r, 0, i.nombre);
        dcp::ponerCelda(FlexInsumos, r, 1, inventario);
        dcp::ponerCelda(FlexInsumos, r, 2, i.codigo);
    }
    // The inventory names grid is hidden and not shown again by this page's code once the supplies
    // are listed.
    msgTipoInv->hide();
    FlexInsumos->show();
}

void DialogConfiguracion::FlexInsumos_Click(int fila)
{
    if (fila < 0 || fila >= FlexInsumos->rowCount())
        return;
    // The choices are the eligible inventories in model order, followed by "Ninguno" with number
    // 0, so an index into opciones also indexes numeros.
    QStringList opciones;
    QVector<int> numeros;
    for (const auto& [n, nombre] : modelo.InventariosElegibles()) {
        opciones << nombre;
        numeros << n;
    }
    opciones << QStringLiteral("Ninguno");
    numeros << 0;
    const QString actual = FlexInsumos->item(fila, 1)->text();
    QVector<bool> elegidas(opciones.size(), false);
    // The current inventory is preselected by its name; a name not in the list preselects the
    // first choice, since indexOf gives -1 and qMax raises it to 0.
    elegidas[qMax(0, int(opciones.indexOf(actual)))] = true;
    // A single choice is asked for. ElegirDeLista is called without a check, so it must be set
    // before a supply is touched.
    const auto r = ElegirDeLista(QStringLiteral("Inventario de %1").arg(FlexInsumos->item(fila, 0)->text()), opciones, elegidas, false);
    if (!r)
        return;
    // The first chosen row is taken; a result with no row chosen changes nothing.
    const int i = int(r->indexOf(true));
    if (i < 0)
        return;
    // Stored at once, whether or not the panel is applied.
    if (modelo.AsignarInventario(FlexInsumos->item(fila, 2)->text(), numeros.at(i)))
        FlexInsumos->item(fila, 1)->setText(opciones.at(i));
}

// ---- Impuestos ----------------------------------------------------------------------------------

QWidget* DialogConfiguracion::paginaImpuestos()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* frame2 = Marco(QStringLiteral("Registro General de Impuestos"));
    auto* g = new QGridLayout(frame2);
    g->addWidget(new QLabel(QStringLiteral("Nombre")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tarifa")), 0, 2);
    // Eight slots: index k holds tax number k + 1.
    for (int k = 0; k < 8; ++k) {
        const ImpuestoPanel i = modelo.Impuesto(k + 1);
        TxtImpuesto[k] = new QLineEdit(i.nombre);
        // Room for a tax's whole name ("Impoconsumo 8%"), read from its start.
        TxtImpuesto[k]->setMinimumWidth(TxtImpuesto[k]->fontMetrics().horizontalAdvance(QStringLiteral("Impoconsumo 19%")) + 36);
        // The cursor is placed at the start so a long name is read from its beginning.
        TxtImpuesto[k]->setCursorPosition(0);
        TxTax[k] = new QLineEdit(i.tasa);
        ReglaCifra::Instalar(TxTax[k], ReglaCifra::Clase::Decimal);
        TxTax[k]->setMaximumWidth(90);
        Lblxc[k] = new QPushButton(QStringLiteral("% Editar"));
        // Both fields start disabled and are enabled only by that slot's "% Editar". An edit in
        // either field writes the slot's name and rate together, reading both fields each time.
        // The texts are set before these handlers are connected, so building the page writes
        // nothing.
        for (QLineEdit* t : {TxtImpuesto[k], TxTax[k]}) {
            t->setEnabled(false);
            connect(t, &QLineEdit::textChanged, this, [this, k] { modelo.PonerImpuesto(k + 1, TxtImpuesto[k]->text(), TxTax[k]->text()); });
        }
        connect(Lblxc[k], &QPushButton::clicked, this, [this, k] { Lblxc_Click(k + 1); });
        g->addWidget(new QLabel(QStringLiteral("Impuesto Nº %1").arg(k + 1)), k + 1, 0);
        g->addWidget(TxtImpuesto[k], k + 1, 1);
        g->addWidget(TxTax[k], k + 1, 2);
        g->addWidget(Lblxc[k], k + 1, 3);
        // The rate field is registered as "Impuesto1" to "Impuesto8", so a refused apply naming
        // that tax can show it, and Control returns it for that key.
        m_destinos.insert(QStringLiteral("Impuesto%1").arg(k + 1), TxTax[k]);
    }
    g->setRowStretch(9, 1);
    auto* derecha = new QVBoxLayout;
    Frame3 = new QPushButton(QStringLiteral("Registro Individual Impuestos\n(toque para ver los productos)"));
    Frame3->setMinimumHeight(90);
    connect(Frame3, &QPushButton::clicked, this, &DialogConfiguracion::Frame3_Click);
    // The products grid and the change button stay hidden until the registry button is touched.
    msgListaProductoImpuesto = Grilla({QStringLiteral("Codigo"), QStringLiteral("Producto"), QStringLiteral("Precio\nVenta"),
                                       QStringLiteral("Categoria"), QStringLiteral("Nombre del\n  Impuesto")});
    msgListaProductoImpuesto->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgListaProductoImpuesto->setColumnWidth(0, 90);
    msgListaProductoImpuesto->setColumnWidth(1, 220);
    msgListaProductoImpuesto->setColumnWidth(2, 90);
    msgListaProductoImpuesto->setColumnWidth(3, 120);
    msgListaProductoImpuesto->horizontalHeader()->setStretchLastSection(true);
    msgListaProductoImpuesto->hide();
    connect(msgListaProductoImpuesto, &QTableWidget::cellClicked, this, [this](int r, int) { msgListaProductoImpuesto_Click(r); });
    cmdCambiaImpuesto = new QPushButton(QStringLiteral("Con click Cambia el Impuesto"));
    cmdCambiaImpuesto->hide();
    connect(cmdCambiaImpuesto, &QPushButton::clicked, this, &DialogConfiguracion::cmdCambiaImpuesto_Click);
    derecha->addWidget(Frame3);
    derecha->addWidget(msgListaProductoImpuesto, 1);
    derecha->addWidget(cmdCambiaImpuesto);
    derecha->addStretch();
    l->addWidget(frame2, 2);
    l->addLayout(derecha, 3);
    return w;
}

// Enables both fields of the given slot and disables all others. A slot outside 1 to 8 leaves
// every field disabled and moves the focus nowhere.
void DialogConfiguracion::Lblxc_Click(int slot)
{
    // One slot at a time is open for editing.
    for (int k = 0; k < 8; ++k) {
        TxtImpuesto[k]->setEnabled(k + 1 == slot);
        TxTax[k]->setEnabled(k + 1 == slot);
    }
    if (slot >= 1 && slot <= 8)
        TxtImpuesto[slot - 1]->setFocus();
}

void DialogConfiguracion::Frame3_Click()
{
    // The products are loaded from the model only on request, and the button is then replaced by
    // the grid.
    modelo.CargarProductosImpuesto();
    llenarProductosImpuesto();
    Frame3->hide();
    msgListaProductoImpuesto->show();
}

void DialogConfiguracion::llenarProductosImpuesto()
{
    const QVector<ProductoImpuesto>& productos = modelo.ProductosImpuesto();
    QTableWidget* g = msgListaProductoImpuesto;
    // Repaints are suspended while the whole list is written and resumed at the end. Each fill
    // places new items, and the table deletes any item it replaces.
    g->setUpdatesEnabled(false);
    g->setRowCount(int(productos.size()));
    for (int r = 0; r < productos.size(); ++r) {
        const ProductoImpuesto& p = productos.at(r);
        g->setItem(r, 0, dcp::celda(p.codigo));
        g->setItem(r, 1, dcp::celda(p.nombre));
        // Prices are shown with no decimals and right-aligned; the tax column shows the name of
        // the product's slot as the model reports it.
        auto* precio = dcp::celda(FormatoDecimales(p.precio, 0));
        precio->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(r, 2, precio);
        g->setItem(r, 3, dcp::celda(p.categoria));
        g->setItem(r, 4, dcp::celda(modelo.NombreImpuesto(p.impx)));
    }
    g->setUpdatesEnabled(true);
}

void DialogConfiguracion::msgListaProductoImpuesto_Click(int fila)
{
    // A row outside the model's product list is ignored.
    if (fila < 0 || fila >= modelo.ProductosImpuesto().size())
        return;
    // The previously touched row loses its highlight, so only the row being changed is marked.
    if (m_filaImpuesto >= 0 && m_filaImpuesto < msgListaProductoImpuesto->rowCount())
        msgListaProductoImpuesto->item(m_filaImpuesto, 4)->setBackground(QBrush());
    // A touch already changes the product's tax once: the model returns the slot it moved to, and
    // the cell shows that slot's name. The row is remembered so the button can keep changing the
    // same product.
    const int slot = modelo.CambiarImpuesto(fila);
    QTableWidgetItem* i = msgListaProductoImpuesto->item(fila, 4);
    i->setText(modelo.NombreImpuesto(slot));
    i->setBackground(QColor(0, 192, 192));
    m_filaImpuesto = fila;
    cmdCambiaImpuesto->show();
}

void DialogConfiguracion::cmdCambiaImpuesto_Click()
{
    // Without a touched product the button does nothing; otherwise each press asks the model for
    // the next slot of that same row.
    if (m_filaImpuesto < 0)
        return;
    const int slot = modelo.CambiarImpuesto(m_filaImpuesto);
    msgListaProductoImpuesto->item(m_filaImpuesto, 4)->setText(modelo.NombreImpuesto(slot));
}

// ---- Cortesias ----------------------------------------------------------------------------------

QWidget* DialogConfiguracion::paginaCortesias()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* frame = Marco(QStringLiteral("Conceptos de cortesias"));
    auto* lf = new QVBoxLayout(frame);
    msgCortesias = Grilla({QStringLiteral("N°"), QStringLiteral("Concepto")});
    msgCortesias->setRowCount(7);
    msgCortesias->setColumnWidth(0, 60);
    msgCortesias->setColumnWidth(1, 420);
    // The grid fits its seven rows exactly: 60 + 420 + 6 = 486 wide and 44 × 7 + 46 = 354 tall.
    msgCortesias->setFixedSize(486, 44 * 7 + 46);
    for (int r = 1; r <= 7; ++r) {
        const QString concepto = modelo.Cortesia(r);
        // A number is shown only beside a concept that has text.
        dcp::ponerCelda(msgCortesias, r - 1, 0, concepto.isEmpty() ? QString() : QString::number(r), true);
        dcp::ponerCelda(msgCortesias, r - 1, 1, concepto);
    }
    // A touch asks for the concept of courtesy r + 1. Cancelling changes nothing; otherwise the
    // model and the concept cell are written, while the number column keeps what it showed when
    // the page was built.
    connect(msgCortesias, &QTableWidget::cellClicked, this, [this](int r, int) {
        const auto t = PedirTexto(QStringLiteral("Concepto de cortesia %1").arg(r + 1), {}, modelo.Cortesia(r + 1));
        if (!t)
            return;
        modelo.PonerCortesia(r + 1, *t);
        dcp::ponerCelda(msgCortesias, r, 1, *t);
    });
    lf->addWidget(msgCortesias);
    l->addWidget(frame, 0, Qt::AlignLeft);
    l->addStretch();
    return w;
}

// ---- Medios de Pago -----------------------------------------------------------------------------

QWidget* DialogConfiguracion::paginaMediosPago()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    FlexMediosDP = Grilla({QStringLiteral("Nombre"), QStringLiteral("Usuarios"), QStringLiteral("% Descuento"), QStringLiteral("Imagen"),
                           QStringLiteral("Acceso Cajero"), QStringLiteral("Estado")});
    FlexMediosDP->verticalHeader()->setDefaultSectionSize(54);
    FlexMediosDP->setIconSize(QSize(46, 46));
    // Every column in sight on either screen: the fixed ones as wide as their titles ask, the
    // users' list takes what is left, so that "Estado" never hides behind a scroll bar.
    const int anchos[] = {180, 0, 130, 80, 140, 120};
    for (int c = 0; c < 6; ++c)
        if (anchos[c] > 0) {
            // A fixed column is never narrower than its title asks: if the header hint for "Acceso
            // Cajero" exceeds 140, the hint is used.
            FlexMediosDP->setColumnWidth(c, std::max(anchos[c], FlexMediosDP->horizontalHeader()->sectionSizeHint(c)));
            FlexMediosDP->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        }
    FlexMediosDP->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(FlexMediosDP, &QTableWidget::cellClicked, this, &DialogConfiguracion::FlexMediosDP_Click);
    l->addWidget(FlexMediosDP, 1);
    llenarMedios();
    return w;
}

void DialogConfiguracion::llenarMedios()
{
    // The grid mirrors modelo.medios row for row and is rewritten in full after every touch.
    FlexMediosDP->setRowCount(int(modelo.medios.size()));
    for (int r = 0; r < modelo.medios.size(); ++r) {
        const MedioPagoPanel& m = modelo.medios.at(r);
        dcp::ponerCelda(FlexMediosDP, r, 0, m.nombre);
        dcp::ponerCelda(FlexMediosDP, r, 1, m.usuarios);
        dcp::ponerCelda(FlexMediosDP, r, 2, m.descuento, true);
        // An empty cell is created first so that item(r, 3) exists before the icon is set. A
        // medium with no readable image gets an empty icon.
        dcp::ponerCelda(FlexMediosDP, r, 3, QString(), true);
        FlexMediosDP->item(r, 3)->setIcon(QIcon(dcp::miniatura(m.imagen)));
        dcp::ponerCelda(FlexMediosDP, r, 4, m.acceso ? QStringLiteral("X") : QString(), true);
        dcp::ponerCelda(FlexMediosDP, r, 5, dcp::textoEstado(m.estado), true);
    }
}

void DialogConfiguracion::FlexMediosDP_Click(int fila, int columna)
{
    // Each column has its own editor, and the grid is refilled at the end so changes made inside
    // the model, such as a new image or state, also appear.
    if (fila < 0 || fila >= modelo.medios.size())
        return;
    MedioPagoPanel& m = modelo.medios[fila];
    switch (columna) {
    case 0:
        // Only a free slot ("Ninguno" when the panel opened) can be named.
        if (modelo.NombreMedioEditable(fila))
            if (const auto t = PedirTexto(QStringLiteral("Nombre del medio de pago"), {}, m.nombre))
                m.nombre = *t;
        break;
    case 1: {
        // The chosen users are preselected from the current text, and several may be chosen. A
        // cancelled list keeps the users as they were.
        const QStringList lista = modelo.UsuariosPosibles();
        if (const auto elegidas = ElegirDeLista(QStringLiteral("Usuarios de %1").arg(m.nombre), lista,
                                                ReglasConfiguracion::UsuariosElegidos(m.usuarios, lista), true))
            m.usuarios = ReglasConfiguracion::TextoUsuarios(lista, *elegidas);
        break;
    }
    case 2:
        if (const auto x = PedirNumero(QStringLiteral("% Descuento de %1").arg(m.nombre), {},
                                       ReglasConfiguracion::Numero(m.descuento).value_or(0))) {
            // Only values from 0 up to but not including 100 are stored: 99.9 is kept, while 100
            // or -5 brings the message and leaves the old discount.
            if (*x >= 100 || *x < 0)
                MsgInformacion(QStringLiteral("El valor del descuento no puede ser superior al valor de la venta"));
            else
                m.descuento = TextoNumero(*x);
        }
        break;
    case 3: {
        // With no picture chooser set, or an empty path, nothing happens. A path that does not
        // load as an image brings a message, and only a readable file is handed to the model.
        const QString ruta = ElegirImagen ? ElegirImagen() : QString();
        if (!ruta.isEmpty() && QImage(ruta).isNull())
            MsgInformacion(QStringLiteral("No se puede leer la imagen %1 del medio de pago \"%2\": elija un archivo BMP, JPEG, GIF o PNG.")
                               .arg(ruta, m.nombre));
        else if (!ruta.isEmpty())
            modelo.ElegirImagenMedio(fila, ruta);
        break;
    }
    case 4:
        // Cashier access is flipped directly on the row; the state column goes through the model,
        // which decides the next state.
        m.acceso = !m.acceso;
        break;
    case 5:
        modelo.CambiarEstadoMedio(fila);
        break;
    default:
        break;
    }
    llenarMedios();
}
