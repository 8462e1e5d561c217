/*
 * Builds and fills the widgets that the third-party cash screens share. Grilla and Tabla create
 * grids and tables that scroll by dragging. The two Llenar overloads load titles and string rows
 * into either kind. Color, Boton, Opcion and Fecha make tints, command buttons, option buttons and
 * date boxes sized for a finger. Each factory only builds a widget and returns it to its parent,
 * and none keeps any state between calls.
 */
#include "parties/screens/GrillasCaja.h"
#include "data/TablaCruzada.h"
#include "data/VariablesEntorno.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

FlexGridReport* GrillasCaja::Grilla(QWidget* padre, const char* nombre)
{
    auto* g = new FlexGridReport(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    // Row height is set in twips, converted from the finger height, so a touch lands on one row.
    g->setRowHeightMin(int(Twips::aTwips(Tactil::AltoDedo)));
    // Applied to the inner query table, since that is the view the finger drags.
    Tactil::ListaTactil(g->TablaConsulta());
    return g;
}

QTableWidget* GrillasCaja::Tabla(QWidget* padre, const char* nombre)
{
    auto* t = new QTableWidget(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setWordWrap(false);
    Tactil::ListaTactil(t);
    return t;
}

void GrillasCaja::Llenar(FlexGridReport* g, const QStringList& titulos, const QVector<QStringList>& filas, const QVector<int>& anchos)
{
    // Every cell becomes a QVariant so the rows fit the in-memory recordset that the grid loads.
    QVector<QVariantList> datos;
    datos.reserve(filas.size());
    for (const QStringList& f : filas) {
        QVariantList v;
        for (const QString& c : f)
            v << c;
        datos << v;
    }
    Recordset rs = RecordsetMemoria(titulos, datos);
    // An empty recordset would leave no header row, so the titles are written by hand into a
    // single row.
    if (filas.isEmpty()) {
        // Only the titles: the grid shows what it would list.
        g->Limpiar();
        g->setRows(1);
        g->setCols(int(titulos.size()));
        for (int c = 0; c < titulos.size(); ++c)
            g->setTextMatrix(0, c, titulos[c]);
    } else {
        g->CargarTabla(rs);
    }
    // Widths are applied only up to the number of titles, so extra entries in anchos are ignored.
    for (int c = 0; c < anchos.size() && c < titulos.size(); ++c)
        g->setColWidth(c, anchos[c]);
}

void GrillasCaja::Llenar(QTableWidget* t, const QStringList& titulos, const QVector<QStringList>& filas, const QVector<int>& anchos)
{
    // clear() drops both the old items and the headers before the new shape is set.
    t->clear();
    t->setColumnCount(int(titulos.size()));
    t->setHorizontalHeaderLabels(titulos);
    t->setRowCount(int(filas.size()));
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < filas[f].size() && c < titulos.size(); ++c)
            t->setItem(f, c, new QTableWidgetItem(filas[f][c]));
    for (int c = 0; c < anchos.size() && c < titulos.size(); ++c) {
        // A width of 0 hides the column, and a positive width in twips is converted to pixels. A
        // negative width leaves the column visible at its current width.
        t->setColumnHidden(c, anchos[c] == 0);
        if (anchos[c] > 0)
            t->setColumnWidth(c, Twips::aPx(anchos[c]));
    }
}

QColor GrillasCaja::Color(EstadoCuentaTercero::Tono tono)
{
    using T = EstadoCuentaTercero::Tono;
    switch (tono) {
    case T::Verde:
        return QColor(0xC8, 0xF0, 0xC8);
    case T::Rojo:
        return QColor(0xF6, 0xC6, 0xC6);
    case T::Gris:
        return QColor(0xDC, 0xDC, 0xDC);
    case T::Amarillo:
        return QColor(0xFF, 0xF3, 0x9A);
    case T::Ninguno:
        break;
    }
    // Ninguno, and any value outside the switch, falls back to white.
    return QColor(Qt::white);
}

BtnGeneral* GrillasCaja::Boton(QWidget* padre, int tipo, const QString& caption)
{
    auto* b = new BtnGeneral(padre);
    b->setTipo(tipo);
    // An empty caption keeps whatever caption the button kind gives by default.
    if (!caption.isEmpty())
        b->setCaption(caption);
    return b;
}

QPushButton* GrillasCaja::Opcion(QWidget* padre, const QString& texto)
{
    auto* b = new QPushButton(texto, padre);
    b->setCheckable(true);
    // Auto-exclusive buttons that share a parent behave like radio buttons, so checking one
    // unchecks the others.
    b->setAutoExclusive(true);
    b->setMinimumHeight(Tactil::AltoDedo);
    b->setStyleSheet(QStringLiteral("QPushButton { font-size: 12pt; padding: 4px 10px; } "
                                    "QPushButton:checked { background: #2f6db5; color: white; }"));
    return b;
}

QDateEdit* GrillasCaja::Fecha(QWidget* padre, const QDate& fecha)
{
    auto* d = new QDateEdit(fecha, padre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(Tactil::AltoDedo);
    d->setStyleSheet(QStringLiteral("QDateEdit { font-size: 12pt; } QDateEdit::drop-down { width: 40px; }"));
    // The style sheet's size hint leaves the year no room beside the wide arrow.
    QFont letra = d->font();
    letra.setPointSize(12);
    // The width is the width of a sample date text at 12pt, plus 40 for the drop-down set in the
    // style sheet, plus 16 of margin. For example, a text that measures 90 px gives a minimum
    // width of 146 px.
    d->setMinimumWidth(QFontMetrics(letra).horizontalAdvance(QStringLiteral("00/00/00000")) + 40 + 16);
    return d;
}

QDate GrillasCaja::Hoy()
{
    // The date comes from the loaded working date, not directly from the system clock.
    return FechaTrabajo();
}

void GrillasCaja::EstiloTactil(QWidget* pantalla)
{
    // One sheet on the screen applies to all of its child widgets of these classes.
    pantalla->setStyleSheet(QStringLiteral("QLabel { font-size: 11pt; } QLineEdit { font-size: 12pt; } "
                                           "QComboBox { font-size: 12pt; min-height: 40px; } "
                                           "QGroupBox { font-size: 11pt; font-weight: bold; } "
                                           "QTabBar::tab { font-size: 11pt; min-height: 36px; padding: 4px 16px; }"));
}
