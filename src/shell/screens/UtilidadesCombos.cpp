/*
 * Fills shared combos from the data layer, clears forms, copies grids, and gives bar charts their
 * own value labels. FormatoGrilla styles a chart and, for a bar series, attaches one
 * EtiquetasBarras that is later found by its object name. The overlay redraws its text items
 * whenever the plot area, the bar sets or their values change. EtiquetasGrafico and
 * FuenteEtiquetasGrafico read those items back.
 */
#include "shell/screens/UtilidadesCombos.h"
#include "data/DAO_XX0100.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "printing/Impresora.h"
#include "data/UtilidadesTablas.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsSimpleTextItem>
#include <QChart>
#include <QClipboard>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QValueAxis>

void CargarTipos(QComboBox* combo)
{
    combo->clear();
    combo->setEditable(true);
    const QStringList tipos = DAO_XX0100().lista_categoria_inv();
    // One type and no types are treated alike: the combo gets no items and shows only the message.
    if (tipos.size() <= 1) {
        combo->setEditText(QStringLiteral("no hay tipo"));
        return;
    }
    combo->addItem(QStringLiteral("NINGUNO"));
    combo->addItems(tipos);
    // The prompt is edit text, not an item, so it is never a choice in the list.
    combo->setEditText(QStringLiteral("Seleccione Uno"));
}

void CargarImpresoras(QComboBox* combo)
{
    combo->setEditable(true);
    combo->addItem(QStringLiteral("Ninguna"));
    combo->addItems(Impresoras::Lista());
    combo->setEditText(QStringLiteral("Seleccione Una Impresora"));
}

void CargarMedidas(QComboBox* combo, const QString& medida)
{
    combo->setEditable(true);
    const QStringList unidades = DAO_XX0100().ListaMedidaInsumosReceta(medida);
    combo->addItems(unidades);
    // Shows the given unit, or the first listed unit when none is given. With no units, value(0)
    // yields an empty text.
    combo->setEditText(medida.isEmpty() ? unidades.value(0) : medida);
}

void CargarImpuestos(QComboBox* combo)
{
    combo->clear();
    for (Recordset rs = DAO_XX0100().lista_Tipos_Impuesto(); !rs.Eof(); rs.MoveNext()) {
        const QString d = rs.Texto(QStringLiteral("Descripcion"));
        if (d != QLatin1String("Ninguno"))
            combo->addItem(d);
    }
    // With no tax type left there is nothing to select.
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void LimpiarControles(QWidget* formulario)
{
    // Only plain text boxes: the editors inside combos and spin boxes belong to those controls.
    for (QLineEdit* t : formulario->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(t->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(t->parentWidget()))
            t->clear();
}

void CopiarGrilla(QTableWidget* grilla)
{
    if (grilla->rowCount() < 1) {
        MsgInformacion(QStringLiteral(" No hay datos en el FlexGrid para copiar"), QApplication::applicationDisplayName());
        return;
    }
    QVector<QStringList> filas;
    // The header row is copied only when the header is shown. Cells without an item copy as empty
    // text, which keeps the columns aligned.
    if (!grilla->horizontalHeader()->isHidden()) {
        QStringList titulos;
        for (int c = 0; c < grilla->columnCount(); ++c) {
            const auto* it = grilla->horizontalHeaderItem(c);
            titulos << (it ? it->text() : QString());
        }
        filas << titulos;
    }
    for (int r = 0; r < grilla->rowCount(); ++r) {
        QStringList fila;
        for (int c = 0; c < grilla->columnCount(); ++c) {
            const auto* it = grilla->item(r, c);
            fila << (it ? it->text() : QString());
        }
        filas << fila;
    }
    QApplication::clipboard()->setText(TextoCopiarGrilla(filas));
    MsgInformacion(QStringLiteral("Las filas del Flexgrid se copiaron al portapapeles "), QApplication::applicationDisplayName());
}

namespace utilidades_combos {

// The value labels of the sales chart, in the format "###.###.###" (thousands grouped with ".",
// no decimals, nothing for 0) and the font "Microsoft Sans Serif" 8: the chart's own labels
// know neither, so these are drawn over its bars and follow them.
class EtiquetasBarras : public QObject {
public:
    // Parented to the chart, so the overlay and its text items go away with it.
    EtiquetasBarras(QChart* grafico, QAbstractBarSeries* serie) : QObject(grafico), m_grafico(grafico), m_serie(serie)
    {
        setObjectName(QStringLiteral("EtiquetasFormatoGrilla"));
        connect(grafico, &QChart::plotAreaChanged, this, &EtiquetasBarras::colocar);
        // A change in the number of bar sets connects the new sets before the labels are redrawn.
        connect(serie, &QAbstractBarSeries::countChanged, this, &EtiquetasBarras::vigilar);
        vigilar();
    }
    QList<QGraphicsSimpleTextItem*> Etiquetas() const { return m_etiquetas; }

private:
    QChart* m_grafico;
    QAbstractBarSeries* m_serie;
    QList<QGraphicsSimpleTextItem*> m_etiquetas;

    void vigilar()
    {
        for (QBarSet* s : m_serie->barSets()) {
            // UniqueConnection lets vigilar run again on countChanged without connecting a set
            // twice.
            connect(s, &QBarSet::valuesAdded, this, &EtiquetasBarras::colocar, Qt::UniqueConnection);
            connect(s, &QBarSet::valuesRemoved, this, &EtiquetasBarras::colocar, Qt::UniqueConnection);
            connect(s, &QBarSet::valueChanged, this, &EtiquetasBarras::colocar, Qt::UniqueConnection);
        }
        colocar();
    }
    void colocar()
    {
        // Each redraw deletes the old items and builds new ones, so the labels follow the current
        // plot.
        qDeleteAll(m_etiquetas);
        m_etiquetas.clear();
        const QList<QBarSet*> conjuntos = m_serie->barSets();
        if (conjuntos.isEmpty())
            return;
        QFont fuente(QStringLiteral("Microsoft Sans Serif"));
        fuente.setStyleHint(QFont::SansSerif);
        fuente.setPointSizeF(8);
        // Only the first set is labelled, with one label per bar.
        const QBarSet* s = conjuntos.first();
        for (int i = 0; i < s->count(); ++i) {
            const double v = s->at(i);
            // A zero bar gets an empty label instead of a 0.
            auto* e = new QGraphicsSimpleTextItem(v == 0 ? QString() : FormatoDecimales(v, 0), m_grafico);
            e->setFont(fuente);
            // mapToPosition gives the top of bar i in chart coordinates. The label is centred on
            // it, 2 pixels above, with z 10 so the bars do not cover it.
            const QPointF cima = m_grafico->mapToPosition(QPointF(i, v), m_serie);
            const QRectF caja = e->boundingRect();
            e->setPos(cima.x() - caja.width() / 2, cima.y() - caja.height() - 2);
            e->setZValue(10);
            m_etiquetas << e;
        }
    }
};

} // namespace utilidades_combos

void FormatoGrilla(QChart* grafico)
{
    grafico->legend()->hide();
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->setDropShadowEnabled(false);
    for (QAbstractAxis* eje : grafico->axes())
        eje->setLinePen(QPen(QColor(192, 192, 192)));
    const auto series = grafico->series();
    if (series.isEmpty())
        return;
    auto* barras = qobject_cast<QAbstractBarSeries*>(series.first());
    // Only a first series of bars gets labels. A chart that already carries the overlay is left
    // alone, so calling FormatoGrilla twice adds no second set of labels.
    if (!barras || grafico->findChild<utilidades_combos::EtiquetasBarras*>(QStringLiteral("EtiquetasFormatoGrilla")))
        return;
    // The series' own labels are hidden so they do not show beside the drawn ones.
    barras->setLabelsVisible(false);
    new utilidades_combos::EtiquetasBarras(grafico, barras);
}

QStringList EtiquetasGrafico(const QChart* grafico)
{
    QStringList r;
    // Returns the texts in bar order, or an empty list when the chart has no overlay.
    if (const auto* e = grafico->findChild<utilidades_combos::EtiquetasBarras*>(QStringLiteral("EtiquetasFormatoGrilla")))
        for (const QGraphicsSimpleTextItem* i : e->Etiquetas())
            r << i->text();
    return r;
}

QFont FuenteEtiquetasGrafico(const QChart* grafico)
{
    if (const auto* e = grafico->findChild<utilidades_combos::EtiquetasBarras*>(QStringLiteral("EtiquetasFormatoGrilla")))
        if (!e->Etiquetas().isEmpty())
            return e->Etiquetas().first()->font();
    // Returns a default QFont when there is no overlay or no bar yet.
    return {};
}

void AjustarImagen(QLabel* caja)
{
    // The picture is stretched to the label's size without keeping its proportions.
    caja->setScaledContents(true);
}
