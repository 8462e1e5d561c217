/*
 * Lists audit-log rows of the chosen kind between two dates and colours each row by its group.
 * Buscar asks ListaCorrecciones for the rows, titles and widths of the kind chosen, adds the rows
 * to the grid and paints each one from its twelfth field. Imprimir reads the grid's rows back and
 * hands them to ListaCorrecciones::Imprimir. When the grid asks to export, the file name is set
 * from the date range.
 */
#include "orders/screens/FrmCorrecciones.h"
#include "data/VariablesEntorno.h"
#include "orders/ListaCorrecciones.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include "ui/touch/Tactil.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Used for both the legend swatches and the row colours, so the two always match.
QColor color(const ListaCorrecciones::Color& c)
{
    return QColor(c.r, c.g, c.b);
}
}

FrmCorrecciones::FrmCorrecciones(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lista de correciones"));
    auto* texto = new QLabel(QStringLiteral("Muestra la lista de todas las correciones registradas en el sistema, seleccione un intervalo de "
                                            "fechas y un tipo de consulta para iniciar, luego presione el botón buscar para ver el resultado"));
    texto->setWordWrap(true);
    // Both dates start on FechaTrabajo's date, so the initial range is a single day.
    dtpFechaInicial = new QDateEdit(FechaTrabajo());
    dtpFechaFinal = new QDateEdit(dtpFechaInicial->date());
    for (QDateEdit* d : {dtpFechaInicial, dtpFechaFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    cboConsultas = new QComboBox;
    cboConsultas->addItems(ListaCorrecciones::Tipos());
    // No kind is selected at first, so Buscar does nothing until the user picks one.
    cboConsultas->setPlaceholderText(QStringLiteral("Seleccione Uno"));
    cboConsultas->setCurrentIndex(-1);
    cboConsultas->setMinimumHeight(Tactil::AltoDedo);
    cmdSearch = new BtnGeneral;
    cmdSearch->setTipo(4);
    cmdSearch->setCaption(QStringLiteral("Buscar"));
    cmdImpricorreccion = new BtnGeneral;
    cmdImpricorreccion->setTipo(5);
    ButtonSalir = new BtnGeneral;
    ButtonSalir->setTipo(3);
    MSFlexGrid1 = new FlexGridReport;

    auto* filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Fecha inicial")), 0, 0);
    filtros->addWidget(dtpFechaInicial, 1, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Fecha final")), 0, 1);
    filtros->addWidget(dtpFechaFinal, 1, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Consulta")), 0, 2);
    filtros->addWidget(cboConsultas, 1, 2);
    filtros->addWidget(cmdSearch, 0, 3, 2, 1);

    auto* leyenda = new QFrame;
    leyenda->setFrameShape(QFrame::StyledPanel);
    auto* filasLeyenda = new QHBoxLayout(leyenda);
    // One colour swatch and text per legend entry, in the colours the rows are painted with.
    for (const ListaCorrecciones::Leyenda& l : ListaCorrecciones::Leyendas()) {
        auto* caja = new QLabel;
        caja->setFixedSize(16, 16);
        caja->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(color(l.color).name()));
        filasLeyenda->addWidget(caja);
        filasLeyenda->addWidget(new QLabel(l.texto));
    }
    filasLeyenda->addStretch();

    auto* botones = new QHBoxLayout;
    botones->addWidget(leyenda, 1);
    botones->addWidget(cmdImpricorreccion);
    botones->addWidget(ButtonSalir);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(texto);
    todo->addLayout(filtros);
    todo->addWidget(MSFlexGrid1, 1);
    todo->addLayout(botones);
    resize(1100, 650);

    connect(cmdSearch, &BtnGeneral::Click, this, &FrmCorrecciones::Buscar);
    connect(cmdImpricorreccion, &BtnGeneral::Click, this, &FrmCorrecciones::Imprimir);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    connect(MSFlexGrid1, &FlexGridReport::SolicitudImprimir, this, &FrmCorrecciones::Imprimir);
    // The export request only sets NombreArchivo from the two dates; the string argument is left
    // untouched.
    connect(MSFlexGrid1, &FlexGridReport::SolicitudExportar, this, [this](QString&) {
        MSFlexGrid1->NombreArchivo = ListaCorrecciones::NombreArchivo(dtpFechaInicial->date(), dtpFechaFinal->date());
    });
}

void FrmCorrecciones::Buscar()
{
    // The index both guards the search and picks the column widths; the item's text is the kind
    // passed to Filas.
    const int posicion = cboConsultas->currentIndex();
    if (posicion < 0)
        return;
    // The grid is emptied and its title row rewritten on every search, so results never pile up.
    MSFlexGrid1->Limpiar();
    const QVector<QStringList> filas =
        ListaCorrecciones::Filas(dtpFechaInicial->date(), dtpFechaFinal->date(), cboConsultas->currentText());
    const QStringList titulos = ListaCorrecciones::Titulos();
    const QVector<int> anchos = ListaCorrecciones::Anchos(posicion);
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setCols(titulos.size());
    for (int c = 0; c < titulos.size(); ++c) {
        MSFlexGrid1->setTextMatrix(0, c, titulos[c]);
        MSFlexGrid1->setColWidth(c, anchos[c]);
    }
    for (const QStringList& f : filas) {
        // Each row is added as tab-joined cells and painted at once, so rows() - 1 is the row just
        // added. value(11) gives an empty string instead of failing when a row has fewer fields.
        MSFlexGrid1->AddItem(f.join(QLatin1Char('\t')));
        MSFlexGrid1->PintarFila(MSFlexGrid1->rows() - 1, color(ListaCorrecciones::ColorFila(f.value(11))));
    }
    MSFlexGrid1->FormatoTabla();
}

// Prints what the grid shows, from row 1 and as many columns as there are titles, dated with
// FechaTrabajo rather than the chosen range.
void FrmCorrecciones::Imprimir()
{
    const QStringList titulos = ListaCorrecciones::Titulos();
    QVector<QStringList> filas;
    for (int f = 1; f < MSFlexGrid1->rows(); ++f) {
        QStringList celdas;
        for (int c = 0; c < titulos.size(); ++c)
            celdas << MSFlexGrid1->TextMatrix(f, c);
        filas << celdas;
    }
    ListaCorrecciones::Imprimir(filas, FechaTrabajo());
}
