#include "ui/grids/RepartoColumnas.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>

namespace {

// Room a cell keeps around its text.
constexpr int Margen = 8;

int palabraMasLarga(const QFontMetrics& fm, const QString& texto)
{
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    int ancho = 0;
    for (const QString& palabra : texto.split(blancos, Qt::SkipEmptyParts))
        ancho = std::max(ancho, fm.horizontalAdvance(palabra));
    return ancho;
}

} // namespace

RepartoColumnas::RepartoColumnas(QTableView* tabla, QVector<int> columnasTexto)
    : QObject(tabla), m_tabla(tabla), m_texto(std::move(columnasTexto))
{
    QHeaderView* h = tabla->horizontalHeader();
    h->setStretchLastSection(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    tabla->setWordWrap(true);
    tabla->setTextElideMode(Qt::ElideNone);
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla->viewport()->installEventFilter(this);
    if (QAbstractItemModel* m = tabla->model()) {
        connect(m, &QAbstractItemModel::rowsInserted, this, &RepartoColumnas::pedir);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &RepartoColumnas::pedir);
        connect(m, &QAbstractItemModel::modelReset, this, &RepartoColumnas::pedir);
        connect(m, &QAbstractItemModel::dataChanged, this, &RepartoColumnas::pedir);
        connect(m, &QAbstractItemModel::headerDataChanged, this, &RepartoColumnas::pedir);
    }
}

bool RepartoColumnas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Resize)
        Repartir();
    return QObject::eventFilter(objeto, evento);
}

// A table filled cell by cell asks many times; it is shared once, when the filling is done.
void RepartoColumnas::pedir()
{
    if (m_pedido)
        return;
    m_pedido = true;
    QMetaObject::invokeMethod(this, [this] { Repartir(); }, Qt::QueuedConnection);
}

void RepartoColumnas::Repartir()
{
    m_pedido = false;
    QAbstractItemModel* m = m_tabla->model();
    if (!m)
        return;
    QHeaderView* h = m_tabla->horizontalHeader();
    const QFontMetrics fm(m_tabla->font());
    const QFontMetrics fmTitulo(h->font());
    const int columnas = m->columnCount();
    // Each column's whole width (title and cells on one line) and its least (title and names
    // broken between words; a figure never broken).
    QVector<int> entero(columnas, 0), minimo(columnas, 0);
    int figurasEnteras = 0, figurasMinimas = 0, textosEnteros = 0, textosMinimos = 0;
    for (int c = 0; c < columnas; ++c) {
        if (m_tabla->isColumnHidden(c))
            continue;
        m_tabla->resizeColumnToContents(c);
        entero[c] = h->sectionSize(c);
        const bool texto = m_texto.contains(c);
        int palabra = palabraMasLarga(fmTitulo, m->headerData(c, Qt::Horizontal).toString());
        for (int f = 0; f < m->rowCount(); ++f) {
            const QString celda = m->index(f, c).data().toString();
            palabra = std::max(palabra, texto ? palabraMasLarga(fm, celda) : fm.horizontalAdvance(celda));
        }
        minimo[c] = std::min(entero[c], palabra + Margen);
        (texto ? textosEnteros : figurasEnteras) += entero[c];
        (texto ? textosMinimos : figurasMinimas) += minimo[c];
    }
    // Names give way first, then the figures' titles; only then does the table scroll.
    const int ancho = m_tabla->viewport()->width();
    const auto entre = [](int menos, int mas, qint64 sobra, qint64 holgura) {
        return holgura <= 0 ? mas : menos + int(std::clamp<qint64>(sobra, 0, holgura) * (mas - menos) / holgura);
    };
    int dado = 0, ultimoTexto = -1;
    for (int c = 0; c < columnas; ++c) {
        if (m_tabla->isColumnHidden(c))
            continue;
        int w;
        if (m_texto.contains(c)) {
            if (figurasEnteras + textosEnteros <= ancho)
                w = entero[c] + (ancho - figurasEnteras - textosEnteros) / int(m_texto.size());
            else
                w = entre(minimo[c], entero[c], ancho - figurasEnteras - textosMinimos, textosEnteros - textosMinimos);
            ultimoTexto = c;
        } else {
            w = entre(minimo[c], entero[c], ancho - textosMinimos - figurasMinimas, figurasEnteras - figurasMinimas);
        }
        h->resizeSection(c, w);
        dado += w;
    }
    // What integer division left over goes to the last name, so the columns end at the edge.
    if (ultimoTexto >= 0 && dado < ancho)
        h->resizeSection(ultimoTexto, h->sectionSize(ultimoTexto) + ancho - dado);
    // A title broken over lines needs the title row tall enough for them.
    int alto = 0;
    for (int c = 0; c < columnas; ++c)
        if (!m_tabla->isColumnHidden(c))
            alto = std::max(alto, fmTitulo.boundingRect(QRect(0, 0, std::max(1, h->sectionSize(c) - Margen), 1 << 20),
                                                        Qt::AlignCenter | Qt::TextWordWrap,
                                                        m->headerData(c, Qt::Horizontal).toString()).height());
    h->setMinimumHeight(alto + Margen);
}
