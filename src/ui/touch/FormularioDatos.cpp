/*
 * Builds the modal records dialog and fills its table from a Recordset. The constructor stacks
 * three widgets: the wrapping caption, a read-only table that selects whole rows, and a fixed-size
 * close button that accepts the dialog. All sizes are given in twips and converted with
 * Twips::aPx. setRst keeps a copy of the records and rebuilds the table from nothing, turning each
 * value into a cell through celda.
 */
#include "ui/touch/FormularioDatos.h"
#include "ui/touch/Tactil.h"
#include "data/Runtime.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Twips.h"
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

FormularioDatos::FormularioDatos(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormularioDatos"));
    setModal(true);
    setWindowIcon(QApplication::windowIcon());
    // Initial size is 9000 by 6600 twips, converted to pixels.
    resize(Twips::aPx(9000, 6600));

    auto* lay = new QVBoxLayout(this);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setWordWrap(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(15.75);
    lblCaption->setFont(f);
    lay->addWidget(lblCaption);

    grdDatos = new QTableWidget(this);
    grdDatos->setObjectName(QStringLiteral("grdDatos"));
    // Cells cannot be edited; the list is only for reading.
    grdDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDatos->verticalHeader()->hide();
    grdDatos->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every row is 480 twips high.
    grdDatos->verticalHeader()->setDefaultSectionSize(Twips::aPx(480));
    grdDatos->horizontalHeader()->setStretchLastSection(true);
    Tactil::ListaTactil(grdDatos);
    // Stretch factor 1 gives the table whatever height the caption and the button leave.
    lay->addWidget(grdDatos, 1);

    auto* cerrar = new BotonTactil(QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cerrar->setFixedSize(Twips::aPx(2175, 735));
    cerrar->setColorFondo(Qt::white);
    lay->addWidget(cerrar, 0, Qt::AlignHCenter);
    connect(cerrar, &QAbstractButton::clicked, this, &QDialog::accept);
}

namespace {
// Numbers and dates as they read in Colombia, numbers to the right.
QTableWidgetItem* celda(const QVariant& v)
{
    QString t;
    bool numero = true;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // FloatingPointShortest prints only the digits needed to read the value back, so 2.5 shows
        // no trailing zeros.
        t = LocaleColombia().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Every integer type goes through toLongLong and is grouped by the same locale.
        t = LocaleColombia().toString(v.toLongLong());
        break;
    case QMetaType::QDate:
        // Dates read day first, for example 03/07/2024.
        t = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        break;
    default:
        // Any other type, including a null value, shows QVariant's own text, left-aligned.
        t = v.toString();
        numero = false;
    }
    auto* it = new QTableWidgetItem(t);
    if (numero)
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return it;
}
}

void FormularioDatos::setRst(const Recordset& rst)
{
    m_rst = rst;
    // clear drops the old items and headers before the counts are set again.
    grdDatos->clear();
    // A closed recordset gives no fields and no rows, so the table ends up empty.
    const QStringList campos = rst.IsOpen() ? rst.Campos() : QStringList();
    grdDatos->setColumnCount(int(campos.size()));
    grdDatos->setHorizontalHeaderLabels(campos);
    const auto& filas = rst.IsOpen() ? rst.Filas() : QVector<QVariantList>();
    grdDatos->setRowCount(int(filas.size()));
    // A row with more values than fields drops the extra values; a shorter row leaves its last
    // cells empty.
    for (int i = 0; i < filas.size(); ++i)
        for (int j = 0; j < filas[i].size() && j < campos.size(); ++j)
            grdDatos->setItem(i, j, celda(filas[i][j]));
    // Columns fit their contents once filled; the last one still stretches to the table's width.
    grdDatos->resizeColumnsToContents();
}
