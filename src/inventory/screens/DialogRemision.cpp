/*
 * Shows one registered remission or receipt as read-only and prints it. The caller sets the
 * number, kind, third-party document, date and SyA members and then calls Cargar. Cargar reloads
 * the DocumentoRegistrado from those members and fills in the kind, date, third party, branch and
 * line table. A load that fails or throws leaves the table hidden and printing disabled. The
 * establishment heading is refreshed from the settings each time the dialog is shown.
 */
#include "inventory/screens/DialogRemision.h"

#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/BtnGeneral.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dialog_remision {

// Takes the font by value, so the caller's font is left unchanged.
QFont tamano(QFont f, int puntos)
{
    f.setPointSize(puntos);
    return f;
}

// Items are enabled but neither selectable nor editable, and text is right-aligned when asked, as
// for numbers.
QTableWidgetItem* celdaVisor(const QString& texto, bool derecha = false)
{
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled);
    i->setTextAlignment((derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return i;
}

} // namespace dialog_remision

DialogRemision::DialogRemision(QWidget* parent) : QDialog(parent)
{
    using namespace dialog_remision;
    setWindowTitle(QStringLiteral("Remision o Recibo de Insumos y/o Productos"));
    const QFont base = font();
    Label2 = new QLabel;
    Label2->setFont(tamano(base, 14));
    Label2->setAlignment(Qt::AlignCenter);
    const QString captions[] = {QStringLiteral("Remision"), QStringLiteral("Recibo")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(captions[i]);
        Option1[i]->setFont(tamano(base, 14));
        Option1[i]->setMinimumHeight(52);
        // Read-only: the kind is shown, not chosen.
        Option1[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Option1[i]->setFocusPolicy(Qt::NoFocus);
        // The buttons are not auto-exclusive, so Cargar can clear both and leave neither checked
        // when nothing loads.
        Option1[i]->setAutoExclusive(false);
    }
    lblFecha = new QLabel;
    lblFecha->setFont(tamano(base, 14));
    FrameTerceros = new QGroupBox(QStringLiteral("Informacion Tercero"));
    FrameTerceros->setFont(tamano(base, 12));
    LabelCliente = new QLabel;
    LblAgencia = new QLabel;
    auto* lt = new QHBoxLayout(FrameTerceros);
    for (QLabel* l : {LabelCliente, LblAgencia}) {
        l->setFont(tamano(base, 12));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Leaves room for four lines of text plus a small margin, so the area does not jump when a
        // name or branch takes several lines.
        l->setMinimumHeight(QFontMetrics(l->font()).lineSpacing() * 4 + 4);
        lt->addWidget(l, 1);
    }
    TablaRemisiones = new QTableWidget;
    TablaRemisiones->setFont(tamano(base, 12));
    TablaRemisiones->verticalHeader()->hide();
    // 48-pixel rows suit touch. Editing and selection are both switched off, so the table only
    // displays.
    TablaRemisiones->verticalHeader()->setDefaultSectionSize(48);
    TablaRemisiones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaRemisiones->setSelectionMode(QAbstractItemView::NoSelection);
    QScroller::grabGesture(TablaRemisiones->viewport(), QScroller::LeftMouseButtonGesture);
    BtnImprimir = new BtnGeneral;
    BtnImprimir->setTipo(5);
    BtnImprimir->setCaption(QStringLiteral("Imprimir"));
    BtnImprimir->setMinimumSize(150, 60);
    ButtonSalir = new BtnGeneral;
    ButtonSalir->setTipo(3);
    ButtonSalir->setMinimumSize(150, 60);

    auto* clase = new QHBoxLayout;
    clase->addWidget(Option1[0]);
    clase->addWidget(Option1[1]);
    clase->addStretch(1);
    clase->addWidget(lblFecha);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(BtnImprimir);
    pie->addWidget(ButtonSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label2);
    l->addLayout(clase);
    l->addWidget(FrameTerceros);
    l->addWidget(TablaRemisiones, 1);
    l->addLayout(pie);
    resize(1200, 700);

    connect(BtnImprimir, &BtnGeneral::Click, this, &DialogRemision::BtnImprimir_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::accept);
}

void DialogRemision::showEvent(QShowEvent* e)
{
    // Set on each show rather than in the constructor, so it reflects the establishment settings
    // in force at that moment.
    Label2->setText(ajustes().identidad.NombreEstablecimiento + QStringLiteral("\r\n") + ajustes().identidad.NumeroIdentificacionEstablecimiento);
    QDialog::showEvent(e);
}

void DialogRemision::Cargar()
{
    using namespace dialog_remision;
    // Everything is reset first, so a failed load never leaves the previous document on screen.
    TablaRemisiones->clear();
    TablaRemisiones->setRowCount(0);
    TablaRemisiones->hide();
    LabelCliente->clear();
    LblAgencia->clear();
    Option1[0]->setChecked(false);
    Option1[1]->setChecked(false);
    Option1[0]->setText(QStringLiteral("Remision"));
    Option1[1]->setText(QStringLiteral("Recibo"));
    lblFecha->clear();
    BtnImprimir->setEnabled(false);
    // A fresh DocumentoRegistrado is keyed from the dialog's members, so these must be set before
    // Cargar is called.
    documento = DocumentoRegistrado();
    documento.numero = numeroRemision;
    documento.esRemision = esRemision;
    documento.DocumentoTercero = DocumentoTercero;
    documento.fecha = fechaRemision;
    documento.SyA = SyA;
    // A false return ends quietly. An exception is reported with its message, under the
    // establishment name as title.
    try {
        if (!documento.Cargar())
            return;
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("No se pudo leer el documento: %1").arg(QString::fromUtf8(e.what())), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    // Index 0 is Remision and 1 is Recibo. The checked button's caption also gets the document
    // number appended.
    const int i = esRemision ? 0 : 1;
    Option1[i]->setChecked(true);
    Option1[i]->setText((esRemision ? QStringLiteral("Remision N° ") : QStringLiteral("Recibo N° ")) + numeroRemision);
    // Only the first ten characters are parsed as an ISO date and shown as day/month/year. If they
    // do not form a valid date, the stored text is shown as it is.
    const QDate dia = QDate::fromString(fechaRemision.left(10), Qt::ISODate);
    lblFecha->setText(dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : fechaRemision);
    TablaRemisiones->setColumnCount(5);
    TablaRemisiones->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                                                QStringLiteral("Medida"), QStringLiteral("Costo")});
    QHeaderView* h = TablaRemisiones->horizontalHeader();
    // Name's width of 0 is overridden by stretching, so that column takes whatever space the four
    // fixed columns leave.
    const int anchos[] = {130, 0, 150, 150, 180};
    for (int c = 0; c < 5; ++c)
        TablaRemisiones->setColumnWidth(c, anchos[c]);
    h->setSectionResizeMode(1, QHeaderView::Stretch);
    TablaRemisiones->setRowCount(int(documento.Lineas.size()));
    for (int f = 0; f < documento.Lineas.size(); ++f) {
        const RegistroMovimiento& m = documento.Lineas[f];
        TablaRemisiones->setItem(f, 0, celdaVisor(m.Codigo));
        TablaRemisiones->setItem(f, 1, celdaVisor(m.Nombre));
        TablaRemisiones->setItem(f, 2, celdaVisor(TextoNumero(m.Cantidad), true));
        TablaRemisiones->setItem(f, 3, celdaVisor(m.Unidad));
        TablaRemisiones->setItem(f, 4, celdaVisor(FormatoMoneda(m.Costo), true));
    }
    TablaRemisiones->show();
    // The client block is filled only for a positive third-party id; otherwise it stays blank.
    if (documento.Tercero.idTercero > 0)
        LabelCliente->setText(documento.Tercero.Nombre + QStringLiteral("\r\n") + documento.Tercero.IdDocumento);
    LblAgencia->setText(documento.TextoSucursal());
    BtnImprimir->setEnabled(true);
}

void DialogRemision::BtnImprimir_Click()
{
    // Printing needs a document number, so a number that is blank or only spaces does nothing.
    // Print errors are shown in a message instead of being passed on.
    if (documento.numero.trimmed().isEmpty())
        return;
    try {
        documento.Imprimir();
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("No se pudo imprimir: %1").arg(QString::fromUtf8(e.what())), ajustes().identidad.NombreEstablecimiento);
    }
}
