/*
 * Holds two layers of rows for a report grid: full rows (m_comp), whose values are either their
 * own QVariantList or read on demand from the shared Recordset m_resultado by record number, and
 * visible rows (m_vis), each pointing at an origen full row and holding its own texts (t) and
 * styles (e) over it. Row 0 of both layers is the title row, which Qt sees as the horizontal
 * header, so model row i is visible row i + 1. While m_indexada is set, full column 0 is each
 * row's number and stored values start at desplazamiento(). Loading, filtering, sorting and
 * deletion rebuild m_vis, and m_visibleDeSucio marks the reverse map behind VisibleDe for a
 * rebuild on its next use.
 */
#include "ui/grids/ModeloGrillaReporte.h"
#include "data/Runtime.h"
#include "ui/grids/MedidorTexto.h"

#include <QBrush>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <numeric>

// A full-grid text equal to this marks a tick cell; EsTick reports it and the display role shows
// it as empty.
const QString ModeloGrillaReporte::TextoTick = QStringLiteral("(v)");
// The form that TextoVisible gives a tick on data rows: the two line breaks push the mark below
// the cell's first line.
const QString ModeloGrillaReporte::TextoTickVisible = QStringLiteral("\r\n\r\n(v)");

void EstiloCelda::Combinar(const EstiloCelda& o)
{
    // Only fields that o sets replace this style's, so an explicit negrita of false still
    // overrides an inherited true.
    if (o.fondo) fondo = o.fondo;
    if (o.frente) frente = o.frente;
    if (o.alineacion) alineacion = o.alineacion;
    if (o.negrita) negrita = o.negrita;
    if (o.tamano) tamano = o.tamano;
}

ModeloGrillaReporte::ModeloGrillaReporte(QObject* padre) : QAbstractTableModel(padre)
{
    // Starts with a title row alone in each layer, the visible one pointing at the full one, so
    // rowCount() is 0; widths of -1 mean the default.
    m_comp.resize(1);
    m_vis.resize(1);
    m_vis[0].origen = 0;
    m_anchosComp.fill(-1, m_colsComp);
    m_anchosVis.fill(-1, m_colsVis);
}

namespace {

// %.15g of a double whose shortest exact digits are 15 or fewer: those same digits (no double is
// nearer to them, so rounding it to 15 digits gives them back), laid out as %g lays them out.
// False when the shortest form needs more digits; the caller then rounds.
bool generalQuince(double d, char* buf, int largo, int& n)
{
    char sci[40];
    // The shortest exact scientific form, for example 1234.5 as "1.2345e+03".
    const auto r = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific);
    if (r.ec != std::errc())
        return false;
    const char* p = sci;
    const bool negativo = *p == '-';
    if (negativo)
        ++p;
    char cifras[20];
    int nc = 0;
    // Collects the digits without the point; a 16th digit means the shortest form is longer than
    // %.15g would print.
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') {
            if (nc == 15)
                return false;
            cifras[nc++] = *p;
        }
    if (p == r.ptr)
        return false;
    int exponente = 0;
    // Skips a '+' sign; from_chars reads a '-' itself.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, exponente);
    // 32 characters hold the longest output: a sign, 15 digits, a point and zero padding or an
    // exponent.
    if (largo < 32)
        return false;
    char* o = buf;
    if (negativo)
        *o++ = '-';
    // %g switches to an exponent below 1e-4 or at 15 digits and above: 1.5e-05 stays "1.5e-05",
    // while 1.2345e+03 becomes "1234.5".
    if (exponente < -4 || exponente >= 15) {
        *o++ = cifras[0];
        if (nc > 1) {
            *o++ = '.';
            for (int i = 1; i < nc; ++i)
                *o++ = cifras[i];
        }
        *o++ = 'e';
        *o++ = exponente < 0 ? '-' : '+';
        const int e = std::abs(exponente);
        if (e < 10)
            *o++ = '0';
        o = std::to_chars(o, buf + largo, e).ptr;
    } else if (exponente >= 0) {
        for (int i = 0; i <= exponente; ++i)
            *o++ = i < nc ? cifras[i] : '0';
        if (nc > exponente + 1) {
            *o++ = '.';
            for (int i = exponente + 1; i < nc; ++i)
                *o++ = cifras[i];
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        // For a negative exponent, zeros follow "0." before the digits: 1.25e-03 gives "0." + "00"
        // + "125" = "0.00125".
        for (int i = -1; i > exponente; --i)
            *o++ = '0';
        for (int i = 0; i < nc; ++i)
            *o++ = cifras[i];
    }
    n = int(o - buf);
    return true;
}

// A double as the regional text writes it: 15 significant digits, decimal comma, "E" exponent.
int textoDoble(double d, char* buf, int largo)
{
    // Whole numbers below 1e15 are written as integers, so 42.0 gives "42".
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
        const auto r = std::to_chars(buf, buf + largo, qlonglong(d));
        return int(r.ptr - buf);
    }
    int n = 0;
    // (A subnormal double has fewer digits of its own than 15: it is rounded the long way.)
    if (std::fpclassify(d) != FP_NORMAL || !generalQuince(d, buf, largo, n)) {
        const auto r = std::to_chars(buf, buf + largo, d, std::chars_format::general, 15);
        // A failed conversion yields an empty text.
        n = r.ec == std::errc() ? int(r.ptr - buf) : 0;
    }
    // Regional form: "1.5e-05" becomes "1,5E-05".
    for (int i = 0; i < n; ++i) {
        if (buf[i] == '.')
            buf[i] = ',';
        else if (buf[i] == 'e')
            buf[i] = 'E';
    }
    return n;
}

} // namespace

// Measures a value as TextoDeValor would write it, without building a QString for numbers: their
// digits go to the Latin-1 path of the measurer.
double AnchoValor(const MedidorTexto& medidor, const QVariant& v)
{
    char buf[40];
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return medidor.Twips(*static_cast<const QString*>(v.constData()));
    case QMetaType::LongLong: {
        const auto r = std::to_chars(buf, buf + sizeof buf, *static_cast<const qlonglong*>(v.constData()));
        return medidor.Twips(QLatin1StringView(buf, r.ptr - buf));
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        // Int, UInt and ULongLong are all written through toLongLong.
        const auto r = std::to_chars(buf, buf + sizeof buf, v.toLongLong());
        return medidor.Twips(QLatin1StringView(buf, r.ptr - buf));
    }
    case QMetaType::Double: {
        const int n = textoDoble(*static_cast<const double*>(v.constData()), buf, int(sizeof buf));
        return medidor.Twips(QLatin1StringView(buf, n));
    }
    default:
        // Float, Bool, dates and every other type take the QString that TextoDeValor builds.
        return medidor.Twips(ModeloGrillaReporte::TextoDeValor(v));
    }
}

QString ModeloGrillaReporte::TextoDeValor(const QVariant& v)
{
    // Null and invalid values read as empty, before any type is looked at.
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return *static_cast<const QString*>(v.constData());
    case QMetaType::Double:
    case QMetaType::Float: {
        char buf[40];
        const int n = textoDoble(v.toDouble(), buf, int(sizeof buf));
        return QString::fromLatin1(buf, n);
    }
    case QMetaType::Bool:
        // Booleans use the Spanish words, and dates use the fixed day/month/year order.
        return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
        return v.toString();
    }
}

void ModeloGrillaReporte::setFuente(const QFont& f)
{
    m_fuente = f;
    // Fonts in data() and headerData() are built from m_fuente, so every cell and title is
    // announced again for FontRole.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

// ------------------------------------------------------------------------------ Qt model

int ModeloGrillaReporte::rowCount(const QModelIndex& p) const
{
    // Visible rows minus the title row, which Qt gets as the header.
    return p.isValid() ? 0 : int(m_vis.size()) - 1;
}

int ModeloGrillaReporte::columnCount(const QModelIndex& p) const
{
    return p.isValid() ? 0 : m_colsVis;
}

Qt::Alignment ModeloGrillaReporte::AlineacionVisible(int fila, int col) const
{
    const EstiloCelda e = EstiloVisible(fila, col);
    int a = e.alineacion.value_or(9);
    // A tick is always centred (code 4), whatever its style says.
    if (EsTick(fila, col))
        a = 4;
    // Code 9, or no alignment at all, is the general one: right when the visible text is numeric,
    // left otherwise.
    if (a == 9)
        return (EsNumerico(TextoVisible(fila, col)) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    Qt::Alignment h = a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
    Qt::Alignment v = a % 3 == 0 ? Qt::AlignTop : a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return h | v;
}

QVariant ModeloGrillaReporte::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid())
        return {};
    // Model row 0 is visible row 1; the title row is only reached through headerData.
    const int fila = i.row() + 1, col = i.column();
    switch (rol) {
    case Qt::DisplayRole:
        // the tick is drawn; its mark lies below, out of sight
        return EsTick(fila, col) ? QString() : TextoVisible(fila, col);
    case Qt::EditRole:
        // Editing sees the real text, tick marks included.
        return TextoVisible(fila, col);
    case RolTick:
        return EsTick(fila, col);
    case Qt::TextAlignmentRole:
        return int(AlineacionVisible(fila, col));
    case Qt::BackgroundRole: {
        const auto e = EstiloVisible(fila, col);
        return e.fondo ? QVariant(QBrush(*e.fondo)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const auto e = EstiloVisible(fila, col);
        return e.frente ? QVariant(QBrush(*e.frente)) : QVariant();
    }
    case Qt::FontRole: {
        const auto e = EstiloVisible(fila, col);
        // With neither weight nor size set, no font is returned and the view uses its own.
        if (!e.negrita && !e.tamano)
            return {};
        QFont f = m_fuente;
        if (e.negrita)
            f.setBold(*e.negrita);
        if (e.tamano && *e.tamano > 0)
            f.setPointSizeF(*e.tamano);
        return f;
    }
    default:
        return {};
    }
}

QVariant ModeloGrillaReporte::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (o != Qt::Horizontal || seccion < 0 || seccion >= m_colsVis)
        return QAbstractTableModel::headerData(seccion, o, rol);
    switch (rol) {
    case Qt::DisplayRole:
        return TextoVisible(0, seccion);
    case Qt::FontRole: {
        QFont f = m_fuente;
        const auto e = EstiloVisible(0, seccion);
        // Titles are bold unless their style explicitly sets negrita to false.
        f.setBold(e.negrita.value_or(true));
        if (e.tamano && *e.tamano > 0)
            f.setPointSizeF(*e.tamano);
        return f;
    }
    case Qt::TextAlignmentRole:
        // Titles are always centred and wrapped; their alignment code has no effect here.
        return int(Qt::AlignCenter | Qt::TextWordWrap);
    case Qt::BackgroundRole: {
        const auto e = EstiloVisible(0, seccion);
        return e.fondo ? QVariant(QBrush(*e.fondo)) : QVariant();
    }
    default:
        return {};
    }
}

// ------------------------------------------------------------------------------ change notices

void ModeloGrillaReporte::cambiado(int filaVisible, int col)
{
    // Visible row 0 is the header, so a change there becomes a header notice for that column.
    if (filaVisible == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    if (filaVisible > 0 && filaVisible < int(m_vis.size()) && col >= 0 && col < m_colsVis)
        emit dataChanged(index(filaVisible - 1, col), index(filaVisible - 1, col));
}

void ModeloGrillaReporte::filaCambiada(int filaVisible)
{
    if (filaVisible == 0)
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, m_colsVis - 1));
    else if (filaVisible > 0 && filaVisible < int(m_vis.size()) && m_colsVis > 0)
        emit dataChanged(index(filaVisible - 1, 0), index(filaVisible - 1, m_colsVis - 1));
}

void ModeloGrillaReporte::completaCambiada(int fila, int col)
{
    // A full-row change is shown only through the first visible row mapped to it, and only when
    // that row has no text of its own in the column.
    const int v = VisibleDe(fila);
    if (v >= 0 && !m_vis[v].t.contains(col))
        cambiado(v, col);
}

const QVariant* ModeloGrillaReporte::valorCompleto(int fila, int col) const
{
    // Columns before desplazamiento() have no stored value, and neither have columns outside the
    // full width; both give null.
    if (fila < 0 || fila >= int(m_comp.size()) || col < desplazamiento() || col >= m_colsComp)
        return nullptr;
    const FilaCompleta& f = m_comp[fila];
    const int k = col - desplazamiento();
    // Rows with their own values answer from their list; a short list gives null for the columns
    // past its end.
    if (f.registro < 0)
        return k < f.v.size() ? &f.v[k] : nullptr;
    if (k >= m_colsResultado || !m_resultado.IsOpen() || f.registro >= m_resultado.RecordCount())
        return nullptr;
    // Rows still reading the result move its cursor to their record and point at that field.
    m_resultado.Move(f.registro);
    return &m_resultado.Field(k);
}

void ModeloGrillaReporte::valoresPropios(FilaCompleta& f) const
{
    // Copies a result-backed row's fields into its own list and cuts the link (registro -1). A
    // record number beyond the result leaves the row with an empty list.
    if (f.registro < 0)
        return;
    f.v.clear();
    if (m_resultado.IsOpen() && f.registro < m_resultado.RecordCount()) {
        m_resultado.Move(f.registro);
        f.v.reserve(m_colsResultado);
        for (int k = 0; k < m_colsResultado; ++k)
            f.v << m_resultado.Field(k);
    }
    f.registro = -1;
}

void ModeloGrillaReporte::tomarResultado(const Recordset& rs)
{
    // Rows still reading the result before keep their values.
    for (FilaCompleta& f : m_comp)
        valoresPropios(f);
    m_resultado = rs;
    // Values read from the result are limited to this many columns.
    m_colsResultado = rs.FieldCount();
}

void ModeloGrillaReporte::ponerCompleto(int fila, int col, const QString& texto)
{
    // In indexed mode column 0 is computed, so writes to it are dropped, except the title.
    if (m_indexada && col == 0) {
        // the index column is each row's own number; only its title is kept
        if (fila == 0)
            m_tituloIndice = texto;
        return;
    }
    // Detaching first keeps the row's other values when one of them is written.
    valoresPropios(m_comp[fila]);
    QVariantList& v = m_comp[fila].v;
    const int k = col - desplazamiento();
    // The list grows with nulls up to the written column; with desplazamiento() 1, column 3 is
    // index 2.
    while (v.size() <= k)
        v.append(QVariant());
    v[k] = texto;
}

int ModeloGrillaReporte::Origen(int fila) const
{
    return fila >= 0 && fila < int(m_vis.size()) ? m_vis[fila].origen : -1;
}

int ModeloGrillaReporte::VisibleDe(int filaCompleta) const
{
    // The reverse map is rebuilt in full only after m_visibleDeSucio is set; a full row shown
    // twice maps to its first visible row.
    if (m_visibleDeSucio) {
        m_visibleDe.fill(-1, m_comp.size());
        for (int r = 0; r < int(m_vis.size()); ++r) {
            const int o = m_vis[r].origen;
            if (o >= 0 && o < int(m_comp.size()) && m_visibleDe[o] < 0)
                m_visibleDe[o] = r;
        }
        m_visibleDeSucio = false;
    }
    return filaCompleta >= 0 && filaCompleta < int(m_visibleDe.size()) ? m_visibleDe[filaCompleta] : -1;
}

// ------------------------------------------------------------------------------ sizes

void ModeloGrillaReporte::setFilas(int n)
{
    n = std::max(0, n);
    const int antes = int(m_comp.size());
    Q_UNUSED(antes);
    // Both layers get n rows, and new visible rows point at the full rows of the same number.
    m_comp.resize(n);
    setFilasVisibles(n);
    m_visibleDeSucio = true;
}

void ModeloGrillaReporte::setFilasVisibles(int n)
{
    n = std::max(0, n);
    const int antes = int(m_vis.size());
    if (n == antes)
        return;
    if (n < antes) {
        // Model rows are visible rows minus one: going from 10 to 4 removes model rows 3 to 8.
        // Going to 0 drops the title row as well, which is not a model row, so the model is reset
        // instead.
        if (n >= 1)
            beginRemoveRows({}, n - 1, antes - 2);
        else
            beginResetModel();
        m_vis.resize(n);
        if (n >= 1)
            endRemoveRows();
        else
            endResetModel();
    } else {
        if (antes >= 1)
            beginInsertRows({}, antes - 1, n - 2);
        else
            beginResetModel();
        m_vis.resize(n);
        for (int r = antes; r < n; ++r)
            m_vis[r].origen = r < int(m_comp.size()) ? r : -1;
        if (antes >= 1)
            endInsertRows();
        else
            endResetModel();
    }
    m_visibleDeSucio = true;
}

void ModeloGrillaReporte::setCols(int n)
{
    n = std::max(0, n);
    beginResetModel();
    // the texts of columns that go are gone
    const int guardadas = std::max(0, n - desplazamiento());
    for (auto& f : m_comp)
        if (f.v.size() > guardadas)
            f.v.resize(guardadas);
    m_colsResultado = std::min(m_colsResultado, guardadas);
    const int antesComp = int(m_anchosComp.size()), antesVis = int(m_anchosVis.size());
    m_colsComp = m_colsVis = n;
    m_anchosComp.resize(n);
    m_anchosVis.resize(n);
    // New columns start at the default width, -1.
    for (int c = antesComp; c < n; ++c)
        m_anchosComp[c] = -1;
    for (int c = antesVis; c < n; ++c)
        m_anchosVis[c] = -1;
    endResetModel();
    emit columnasCambiadas();
}

// ------------------------------------------------------------------------------ texts

QString ModeloGrillaReporte::TextoCompleto(int fila, int col) const
{
    if (fila < 0 || fila >= int(m_comp.size()) || col < 0 || col >= m_colsComp)
        return {};
    // In indexed mode column 0 is the row's number, and the title row shows the kept index title.
    if (m_indexada && col == 0)
        return fila == 0 ? m_tituloIndice : QString::number(fila);
    const QVariant* v = valorCompleto(fila, col);
    return v ? TextoDeValor(*v) : QString();
}

QString ModeloGrillaReporte::TextoVisible(int fila, int col) const
{
    if (fila < 0 || fila >= int(m_vis.size()) || col < 0 || col >= m_colsVis)
        return {};
    const FilaVisible& v = m_vis[fila];
    auto it = v.t.constFind(col);
    // A visible row's own text wins over the full grid's, even when it is empty.
    if (it != v.t.cend())
        return *it;
    if (v.origen < 0)
        return {};
    // The index column shows the full row's number, so after a filter or a sort it is no longer
    // the visible position.
    if (col == 0 && fila > 0 && m_indexada)
        return QString::number(v.origen);
    const QString s = TextoCompleto(v.origen, col);
    return fila > 0 && s == TextoTick ? TextoTickVisible : s;
}

bool ModeloGrillaReporte::EsTick(int fila, int col) const
{
    if (fila <= 0 || fila >= int(m_vis.size()) || m_vis[fila].t.contains(col))
        return false;
    const int o = m_vis[fila].origen;
    // o > 0 leaves the title row out, and a text of the visible row's own in that column cancels
    // the tick.
    return o > 0 && TextoCompleto(o, col) == TextoTick;
}

void ModeloGrillaReporte::Escribir(int fila, int col, const QString& texto)
{
    if (fila < 0 || fila >= int(m_vis.size()) || col < 0 || col >= m_colsVis)
        return;
    FilaVisible& v = m_vis[fila];
    // Writes go through to the full row when the visible row has one, and its own text is dropped
    // so that the full value shows. Unmapped rows, and the index column of data rows, keep the
    // text as their own.
    if (v.origen >= 0 && v.origen < int(m_comp.size()) && col < m_colsComp && !(m_indexada && col == 0 && fila > 0)) {
        ponerCompleto(v.origen, col, texto);
        v.t.remove(col);
    } else {
        v.t.insert(col, texto);
    }
    cambiado(fila, col);
}

void ModeloGrillaReporte::EscribirVisible(int fila, int col, const QString& texto)
{
    if (fila < 0 || fila >= int(m_vis.size()) || col < 0 || col >= m_colsVis)
        return;
    // Writes only over the full grid, leaving the full row untouched.
    m_vis[fila].t.insert(col, texto);
    cambiado(fila, col);
}

void ModeloGrillaReporte::EscribirCompleto(int fila, int col, const QString& texto)
{
    if (fila < 0 || fila >= int(m_comp.size()) || col < 0 || col >= m_colsComp)
        return;
    ponerCompleto(fila, col, texto);
    completaCambiada(fila, col);
}

// ------------------------------------------------------------------------------ looks

EstiloCelda ModeloGrillaReporte::EstiloCompleto(int fila, int col) const
{
    if (fila < 0 || fila >= int(m_comp.size()))
        return {};
    // A column with no style gives an empty EstiloCelda, whose fields are all unset.
    return m_comp[fila].e.value(col);
}

EstiloCelda ModeloGrillaReporte::EstiloVisible(int fila, int col) const
{
    if (fila < 0 || fila >= int(m_vis.size()))
        return {};
    const FilaVisible& v = m_vis[fila];
    EstiloCelda e;
    if (v.origen >= 0 && v.origen < int(m_comp.size())) {
        // from the full grid, only the background: alignments and fonts were never copied
        const auto c = m_comp[v.origen].e.value(col);
        e.fondo = c.fondo;
    }
    if (auto it = v.e.constFind(col); it != v.e.cend())
        e.Combinar(*it);
    return e;
}

void ModeloGrillaReporte::EstilizarVisible(int fila, int col, const EstiloCelda& e)
{
    if (fila < 0 || fila >= int(m_vis.size()) || col < 0 || col >= m_colsVis)
        return;
    // Merges into what the cell already has, so fields that e does not set are kept.
    m_vis[fila].e[col].Combinar(e);
    cambiado(fila, col);
}

void ModeloGrillaReporte::EstilizarCompleto(int fila, int col, const EstiloCelda& e)
{
    if (fila < 0 || fila >= int(m_comp.size()) || col < 0 || col >= m_colsComp)
        return;
    m_comp[fila].e[col].Combinar(e);
    // A full-grid style is announced only when the row is visible; only its background reaches the
    // screen.
    const int v = VisibleDe(fila);
    if (v >= 0)
        cambiado(v, col);
}

void ModeloGrillaReporte::setAnchoVisible(int col, int twips)
{
    if (col < 0 || col >= m_colsVis)
        return;
    // Only visible widths are announced; full widths, set below, are stored without a signal.
    m_anchosVis[col] = twips;
    emit columnasCambiadas();
}

void ModeloGrillaReporte::setAnchoCompleto(int col, int twips)
{
    if (col < 0 || col >= m_colsComp)
        return;
    m_anchosComp[col] = twips;
}

int ModeloGrillaReporte::AltoFila(int fila) const
{
    // -1 when no height was set for the row.
    return m_altos.value(fila, -1);
}

void ModeloGrillaReporte::setAltoFila(int fila, int twips)
{
    if (fila < 0 || fila >= int(m_vis.size()))
        return;
    m_altos[fila] = twips;
    emit alturasCambiadas();
}

void ModeloGrillaReporte::setCombinarFila(int fila, bool combinar)
{
    // No range check: filaCambiada ignores rows that are not there.
    m_combinadas[fila] = combinar;
    filaCambiada(fila);
}

bool ModeloGrillaReporte::FilaCombinada(int fila) const
{
    return m_combinadas.value(fila, false);
}

// ------------------------------------------------------------------------------ loading

void ModeloGrillaReporte::Vaciar()
{
    // Back to a single empty title row in indexed mode; column counts and widths are left as they
    // are.
    beginResetModel();
    m_comp.resize(1);
    m_comp[0] = FilaCompleta{};
    m_resultado = Recordset();
    m_colsResultado = 0;
    m_tituloIndice.clear();
    m_vis.resize(1);
    m_vis[0] = FilaVisible{};
    m_vis[0].origen = 0;
    m_altos.clear();
    m_combinadas.clear();
    m_indexada = true;
    m_visibleDeSucio = true;
    endResetModel();
}

void ModeloGrillaReporte::mostrarTodo()
{
    // One visible row per full row, in the same order and without texts or styles of its own. No
    // model signal is sent here; callers do this inside a reset.
    m_vis.resize(m_comp.size());
    for (int r = 0; r < int(m_comp.size()); ++r)
        m_vis[r] = FilaVisible{r, {}, {}};
    m_visibleDeSucio = true;
}

namespace {

// What a loaded cell adds to its column's width: nothing when it is null. A text held null is
// empty and measures nothing, so only numbers are asked whether they are null.
double anchoCelda(const MedidorTexto& medidor, const QVariant& v)
{
    // An invalid variant measures nothing, and so does a held null; strings skip the null test,
    // because a null string is empty anyway.
    switch (v.metaType().id()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::QString:
        return medidor.Twips(*static_cast<const QString*>(v.constData()));
    default:
        return v.isNull() ? 0 : AnchoValor(medidor, v);
    }
}

// The same width from the value as the engine gave it, when it is one the grid writes without a
// variant (a number, a text or nothing). False for any other.
bool anchoCrudo(const MedidorTexto& medidor, const FilasCrudas::Valor& v, double& ancho)
{
    // Texts are measured from their UTF-8 bytes without building a QString; other kinds make the
    // caller fall back to the variant.
    char buf[40];
    switch (v.tipo) {
    case FilasCrudas::Valor::Nulo:
        ancho = 0;
        return true;
    case FilasCrudas::Valor::Texto:
        ancho = medidor.TwipsUtf8(v.bytes, v.largo);
        return true;
    case FilasCrudas::Valor::Entero: {
        const auto r = std::to_chars(buf, buf + sizeof buf, qlonglong(v.entero));
        ancho = medidor.Twips(QLatin1StringView(buf, r.ptr - buf));
        return true;
    }
    case FilasCrudas::Valor::Doble:
        ancho = medidor.Twips(QLatin1StringView(buf, textoDoble(v.doble, buf, int(sizeof buf))));
        return true;
    default:
        return false;
    }
}

} // namespace

void ModeloGrillaReporte::Cargar(const Recordset& rs, const MedidorTexto& medidor,
                                 const std::function<void(int, int)>& avance)
{
    const QStringList campos = rs.Campos();
    const int n = int(campos.size());

    beginResetModel();
    m_indexada = true;
    m_tituloIndice.clear();
    // One index column is placed before the result's fields.
    m_colsComp = m_colsVis = n + 1;
    m_comp.clear();
    tomarResultado(rs);
    const int total = m_resultado.RecordCount();
    m_comp.reserve(total + 1);
    QVector<double> anchos(n + 1, 0.0);
    FilaCompleta titulos;
    for (int k = 0; k < n; ++k) {
        titulos.v << campos[k];
        anchos[k + 1] = medidor.Twips(campos[k]);
    }
    m_comp.push_back(std::move(titulos));

    // the rows read the result's own values; every cell is measured once, from the value as the
    // engine gave it (a value is made only for a cell shown)
    const int paso = std::max(100, total / 200);
    const auto todas = m_resultado.Crudas();
    // Raw rows are used only when their column count matches the fields; otherwise each cell is
    // measured through its variant.
    const auto crudas = todas && todas->Columnas() == n ? todas : nullptr;
    std::vector<FilasCrudas::Valor> crudos(size_t(crudas ? n : 0));
    // The count starts at 1 for the title row, which is why min() keeps the reported progress
    // within total.
    int contador = 1;
    for (int r = 0; r < total; ++r) {
        m_resultado.Move(r);
        if (crudas)
            crudas->LeerFila(r, crudos.data());
        for (int j = 0; j < n; ++j) {
            double w;
            if (!crudas || !anchoCrudo(medidor, crudos[size_t(j)], w))
                w = anchoCelda(medidor, m_resultado.Field(j));
            if (w > anchos[j + 1])
                anchos[j + 1] = w;
        }
        // A loaded row holds only its record number; its values stay in the result until it is
        // written to or another result is taken.
        m_comp.push_back(FilaCompleta{{}, {}, r});
        ++contador;
        if (avance && contador % paso == 0)
            avance(std::min(contador, total), total);
    }
    mostrarTodo();
    m_anchosComp.fill(-1, n + 1);
    m_anchosVis.resize(n + 1);
    // The index column's visible width is set to 0.
    m_anchosVis[0] = 0;
    for (int k = 1; k <= n; ++k)
        m_anchosVis[k] = int(std::lround(anchos[k])) + 240;
    m_altos.clear();
    m_combinadas.clear();
    endResetModel();
    emit columnasCambiadas();
}

void ModeloGrillaReporte::materializarVisible()
{
    for (int r = 0; r < int(m_vis.size()); ++r) {
        FilaVisible& v = m_vis[r];
        if (v.origen < 0)
            continue;
        for (int c = 0; c < m_colsVis; ++c)
            if (!v.t.contains(c))
                v.t.insert(c, TextoVisible(r, c));
        const auto& ec = m_comp.value(v.origen).e;
        for (auto it = ec.cbegin(); it != ec.cend(); ++it) {
            EstiloCelda e;
            e.fondo = it->fondo;
            EstiloCelda propio = v.e.value(it.key());
            e.Combinar(propio);
            v.e.insert(it.key(), e);
        }
        v.origen = -1;
    }
    m_visibleDeSucio = true;
}

void ModeloGrillaReporte::CargarCompletaPlana(const Recordset& rs, const MedidorTexto& medidor)
{
    // the visible grid stays as it is: it keeps its own copy of what it shows
    materializarVisible();
    const QStringList campos = rs.Campos();
    const int n = int(campos.size());
    // No model reset: the visible rows were made self-contained above, so nothing Qt shows
    // changes.
    m_indexada = false;
    m_colsComp = n;
    m_comp.clear();
    tomarResultado(rs);
    const int total = m_resultado.RecordCount();
    m_comp.reserve(total + 1);
    QVector<double> anchos(n, 0.0);
    FilaCompleta titulos;
    for (int k = 0; k < n; ++k) {
        titulos.v << campos[k];
        anchos[k] = medidor.Twips(campos[k]);
    }
    m_comp.push_back(std::move(titulos));
    for (int r = 0; r < total; ++r) {
        FilaCompleta f{{}, {}, r};
        m_resultado.Move(r);
        for (int j = 0; j < n; ++j) {
            const QVariant& v = m_resultado.Field(j);
            // Null cells neither widen their column nor get an alignment.
            if (v.isNull())
                continue;
            anchos[j] = std::max(anchos[j], AnchoValor(medidor, v));
            // Cells that EsNumerico rejects are marked left and middle (code 1) in the full grid.
            if (!EsNumerico(v))
                f.e[j].alineacion = 1;
        }
        m_comp.push_back(std::move(f));
    }
    m_anchosComp.resize(n);
    for (int k = 0; k < n; ++k)
        m_anchosComp[k] = int(std::lround(anchos[k] + 240));
    m_visibleDeSucio = true;
}

void ModeloGrillaReporte::AgregarFila(const QString& filaTabulada)
{
    const QStringList partes = filaTabulada.split(QLatin1Char('\t'));
    FilaCompleta f;
    const int nueva = int(m_comp.size());
    // column 0 numbers the row; the texts fill the columns after it
    for (int i = 0; i < partes.size() && desplazamiento() + i < m_colsComp; ++i)
        f.v << partes[i];
    m_comp.push_back(std::move(f));

    const int filaVisible = int(m_vis.size());
    beginInsertRows({}, filaVisible - 1, filaVisible - 1);
    FilaVisible v;
    v.origen = nueva;
    if (!m_indexada) {
        // the full grid has no index column: the visible grid keeps its own texts
        for (int i = 0; i < partes.size() && 1 + i < m_colsVis; ++i)
            v.t.insert(1 + i, partes[i]);
        // Outside indexed mode the number shown is the row's visible position; the title row is 0,
        // so the first data row shows 1.
        v.t.insert(0, QString::number(filaVisible));
    }
    // The visible row marks left-middle (code 1) every column whose text EsNumerico rejects.
    for (int c = 1; c < m_colsVis; ++c) {
        const QString t = c - 1 < partes.size() ? partes[c - 1] : QString();
        if (!EsNumerico(t))
            v.e[c].alineacion = 1;
    }
    m_vis.push_back(std::move(v));
    m_visibleDeSucio = true;
    endInsertRows();
    // The index column is hidden once, and the signal is sent only when its width actually
    // changes.
    if (m_anchosVis.value(0, -1) != 0 && !m_anchosVis.isEmpty()) {
        m_anchosVis[0] = 0;
        emit columnasCambiadas();
    }
}

// ------------------------------------------------------------------------------ filter

void ModeloGrillaReporte::Filtrar(int col, const QString& clave)
{
    // "*" + the words in capitals with blanks as "*" + "*"; "?", "#" and "[" typed act as wildcards
    QString patron = clave.toUpper();
    // "juan perez" becomes the pattern "*JUAN*PEREZ*".
    patron.replace(QLatin1Char(' '), QLatin1Char('*'));
    const PatronLike p(QLatin1Char('*') + patron + QLatin1Char('*'), Qt::CaseInsensitive);
    const bool todas = col < 0 || col >= m_colsComp;   // a column that is not there lets every row pass

    beginResetModel();
    QVector<FilaVisible> nuevas;
    nuevas.reserve(m_comp.size());
    nuevas.push_back(FilaVisible{0, {}, {}});
    for (int r = 1; r < int(m_comp.size()); ++r) {
        bool pasa = todas;
        if (!pasa) {
            const QVariant* v = valorCompleto(r, col);
            // String values are matched in place, without a copy; any other value is matched by
            // its text.
            if (v && v->metaType().id() == QMetaType::QString)
                pasa = p.Coincide(*static_cast<const QString*>(v->constData()));
            else
                pasa = p.Coincide(TextoCompleto(r, col));
        }
        if (pasa)
            nuevas.push_back(FilaVisible{r, {}, {}});
    }
    // the title row keeps what the visible grid had of its own
    nuevas[0] = m_vis.isEmpty() ? FilaVisible{0, {}, {}} : m_vis[0];
    nuevas[0].origen = 0;
    m_vis = std::move(nuevas);
    // Heights set for data rows are dropped and the title row's is kept; merged rows are all
    // cleared.
    for (auto it = m_altos.begin(); it != m_altos.end();)
        it = it.key() > 0 ? m_altos.erase(it) : std::next(it);
    m_combinadas.clear();
    m_visibleDeSucio = true;
    endResetModel();
}

// ------------------------------------------------------------------------------ deletion

void ModeloGrillaReporte::EliminarFila(int fila)
{
    // The title row cannot be deleted.
    if (fila < 1 || fila >= int(m_vis.size()))
        return;
    const int origen = m_vis[fila].origen;
    beginRemoveRows({}, fila - 1, fila - 1);
    m_vis.remove(fila);
    // looks and heights stay with the rows they belong to
    QMap<int, int> altos;
    // Heights after the deleted row move up by one so that they stay with their rows.
    for (auto it = m_altos.cbegin(); it != m_altos.cend(); ++it)
        if (it.key() != fila)
            altos.insert(it.key() > fila ? it.key() - 1 : it.key(), *it);
    m_altos = altos;
    // The full row goes too (never the title row, origen 0), and later full rows are renumbered.
    if (origen > 0 && origen < int(m_comp.size())) {
        m_comp.remove(origen);
        for (auto& v : m_vis)
            if (v.origen > origen)
                --v.origen;
            else if (v.origen == origen)
                v.origen = -1;   // shown twice: what is left keeps no record
    }
    m_visibleDeSucio = true;
    endRemoveRows();
    // Column 0 of every row is announced again, because the index column shows origen numbers,
    // which just shifted for the rows after the deleted one.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

// ------------------------------------------------------------------------------ sort

namespace {

struct ClaveOrden {
    bool numero = false;
    double valor = 0;
    QString texto;
};

// Codes 1-4 compare numbers: a text NumeroDeTexto reads as a number becomes one; otherwise it
// stays a text for codes 1-2 and counts as 0 for codes 3-4. Codes 5-8 always compare texts.
ClaveOrden claveDe(const QString& s, int codigo)
{
    ClaveOrden k;
    k.texto = s;
    if (codigo <= 4) {
        if (auto n = NumeroDeTexto(s)) {
            k.numero = true;
            k.valor = *n;
        } else if (codigo >= 3) {
            k.numero = true;   // numeric sort: a text counts as 0
        }
    }
    return k;
}

bool menor(const ClaveOrden& a, const ClaveOrden& b, int codigo)
{
    if (codigo <= 4) {
        // With codes 1-2, numbers come before texts: "9", "10", "abc" sort as 9, 10, abc.
        if (a.numero != b.numero)
            return a.numero;   // numbers before texts
        if (a.numero)
            return a.valor < b.valor;
    }
    // Only codes 7 and 8 compare case-sensitively.
    const Qt::CaseSensitivity cs = codigo == 7 || codigo == 8 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return QString::compare(a.texto, b.texto, cs) < 0;
}

// Stable order of the rows 1.. by their key; descending codes are even.
QVector<int> orden(int filas, const std::function<QString(int)>& texto, int codigo)
{
    // Orders rows 1 to filas-1 and never moves the title row; a code outside 1-8 returns them in
    // their current order.
    QVector<int> idx(filas - 1);
    std::iota(idx.begin(), idx.end(), 1);
    if (codigo < 1 || codigo > 8)
        return idx;
    QVector<ClaveOrden> claves(filas);
    // Each key is computed once, before sorting, not on every comparison.
    for (int r = 1; r < filas; ++r)
        claves[r] = claveDe(texto(r), codigo);
    const bool desc = codigo % 2 == 0;
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        // Descending orders compare with their arguments swapped, so equal keys keep their
        // previous order in both directions.
        return desc ? menor(claves[b], claves[a], codigo) : menor(claves[a], claves[b], codigo);
    });
    return idx;
}

} // namespace

void ModeloGrillaReporte::Ordenar(int colCompleta, int codigoCompleta, int colVisible, int codigoVisible)
{
    beginResetModel();
    const int nc = int(m_comp.size());
    // The full grid is sorted only with two or more data rows and a column that is there.
    if (nc > 2 && colCompleta >= 0 && colCompleta < m_colsComp) {
        const QVector<int> idx = orden(nc, [&](int r) { return TextoCompleto(r, colCompleta); }, codigoCompleta);
        QVector<int> nuevoDe(nc, -1);
        QVector<FilaCompleta> nuevas;
        nuevas.reserve(nc);
        nuevas.push_back(std::move(m_comp[0]));
        nuevoDe[0] = 0;
        for (int i = 0; i < idx.size(); ++i) {
            // nuevoDe maps old full indices to new ones: an order {3, 1, 2} gives nuevoDe[3] = 1,
            // nuevoDe[1] = 2 and nuevoDe[2] = 3. The visible rows are then repointed so that they
            // keep showing the same rows.
            nuevoDe[idx[i]] = i + 1;
            nuevas.push_back(std::move(m_comp[idx[i]]));
        }
        m_comp = std::move(nuevas);
        for (auto& v : m_vis)
            if (v.origen >= 0 && v.origen < nc)
                v.origen = nuevoDe[v.origen];
    }
    const int nv = int(m_vis.size());
    // The visible order is sorted on its own afterwards, and its title row stays first.
    if (nv > 2 && colVisible >= 0 && colVisible < m_colsVis) {
        const QVector<int> idx = orden(nv, [&](int r) { return TextoVisible(r, colVisible); }, codigoVisible);
        QVector<FilaVisible> nuevas;
        nuevas.reserve(nv);
        nuevas.push_back(std::move(m_vis[0]));
        for (int r : idx)
            nuevas.push_back(std::move(m_vis[r]));
        m_vis = std::move(nuevas);
    }
    m_visibleDeSucio = true;
    endResetModel();
}
