#include "shell/screens/UtilidadesCombos.h"
#include "catalogue/DAO_Productos.h"
#include "data/DAO_XX0100.h"
#include "data/Interlocutor.h"
#include "printing/Impresora.h"
#include "data/UtilidadesTablas.h"

#include <QApplication>
#include <QBarSeries>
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
    if (tipos.size() <= 1) {
        combo->setEditText(QStringLiteral("no hay tipo"));
        return;
    }
    combo->addItem(QStringLiteral("NINGUNO"));
    combo->addItems(tipos);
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

void CargarNegocios(QComboBox* combo)
{
    combo->clear();
    const QStringList negocios = DAO_Productos().lista_negocio();
    if (negocios.size() > 1)
        combo->addItems(negocios.mid(1));
}

void CargarCategorias(QComboBox* combo)
{
    combo->clear();
    const QStringList categorias = DAO_Productos().getCategorias(QString());
    if (!categorias.value(0).isEmpty())
        combo->addItems(categorias);
}

void CargarCategoriasSeleccion(QComboBox* combo)
{
    combo->clear();
    combo->setEditable(true);
    const QStringList categorias = DAO_Productos().getCategorias(QString());
    if (!categorias.value(0).isEmpty() || categorias.size() > 1)
        combo->addItems(categorias);
    combo->setEditText(QStringLiteral("Seleccione Uno"));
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
        MsgAviso(QStringLiteral(" No hay datos en el FlexGrid para copiar"), QApplication::applicationDisplayName());
        return;
    }
    QVector<QStringList> filas;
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
    if (auto* barras = qobject_cast<QBarSeries*>(series.first())) {
        barras->setLabelsVisible(true);
        barras->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        barras->setLabelsFormat(QStringLiteral("@value"));
        barras->setLabelsPrecision(12);
    }
}

void AjustarImagen(QLabel* caja)
{
    caja->setScaledContents(true);
}
