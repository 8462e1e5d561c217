/*
 * A search box that offers a drop-down list of matches under its text field. m_tabla2 holds the
 * full result list. m_tabla1 is the visible list, rebuilt from it with column 0 holding the source
 * row in m_tabla2. Typing starts a 400 ms single-shot timer, and its timeout or Enter runs Buscar.
 * Buscar either queries the database (m_sentencia or m_consulta) or filters rows already loaded
 * with CargarArray, and Mostrar then sizes the widget or floats the list onto its window. Choosing
 * a row emits SelectOption with that row's values and closes the list.
 */
#include "ui/grids/TextSearch.h"
#include "data/Dinero.h"
#include "data/Busqueda.h"
#include "data/Interlocutor.h"
#include "data/RstADO.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/MedidorTexto.h"
#include "ui/grids/ModeloGrillaReporte.h"
#include "ui/grids/Teclas.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace {

// Both sizes are in twips and turned into pixels with Twips::aPx. AnchoImagen is the width of the
// picture on the right of the box.
constexpr int AltoCaja = 450;     // twips
constexpr int AnchoImagen = 450;

// The box and the rows of its list a fingertip tall.
int AltoCajaPx() { return std::max(Twips::aPx(AltoCaja), Tactil::AltoDedo); }

// The query's "@Item" marks (or its "?" marks) as positional parameters, each bound to the
// pattern: the same statement runs on both engines.
QString conMarcas(const QString& consulta, int* cuantas)
{
    // The \b keeps "@Item" from matching inside a longer name, and the match ignores case.
    static const QRegularExpression item(QStringLiteral("@Item\\b"), QRegularExpression::CaseInsensitiveOption);
    QString s = consulta;
    *cuantas = int(s.count(item));
    // With "@Item" marks, each one becomes "?" and is counted. Otherwise the query's own "?" marks
    // are counted.
    if (*cuantas > 0) {
        s.replace(item, QStringLiteral("?"));
        return s;
    }
    // marks outside quoted texts
    bool comillas = false;
    // A "?" inside a quoted literal is not a mark: "a LIKE ? AND b = '?'" counts 1.
    for (const QChar c : s) {
        if (c == QLatin1Char('\''))
            comillas = !comillas;
        else if (c == QLatin1Char('?') && !comillas)
            ++*cuantas;
    }
    return s;
}

// Each grid starts empty, without scroll bars or grid lines, with rows at least a fingertip tall.
void prepararGrilla(GrillaFlex* g)
{
    g->setFixedRows(0);
    g->setRows(0);
    g->setFrameShape(QFrame::Box);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setShowGrid(false);
    g->setSelectionMode(1);
    g->setFocusPolicy(Qt::StrongFocus);
    g->setWordWrap(false);
    g->verticalHeader()->setDefaultSectionSize(std::max(g->fontMetrics().height() + 8, Tactil::AltoDedo));
}

} // namespace

TextSearch::TextSearch(QWidget* padre)
    : QWidget(padre),
      m_texto(new QLineEdit(this)),
      m_imagen(new QLabel(this)),
      m_tabla1(new GrillaFlex(this)),
      m_tabla2(new GrillaFlex(this)),
      m_timer(new QTimer(this))
{
    prepararGrilla(m_tabla1);
    prepararGrilla(m_tabla2);
    Tactil::Sobrepuesta(m_tabla1);
    m_tabla1->hide();
    m_tabla2->hide();
    // The timer is started only when it is not already running (TextBuscar_KeyPress), so the
    // search runs 400 ms after the first key of a burst, not after the last.
    m_timer->setInterval(400);
    m_timer->setSingleShot(true);
    m_imagen->setPixmap(Dibujos::Accion(4, Twips::aPx(AnchoImagen) - 6));
    m_imagen->setAlignment(Qt::AlignCenter);
    m_texto->installEventFilter(this);
    m_tabla1->installEventFilter(this);
    // Focusing the widget focuses the text field.
    setFocusProxy(m_texto);

    connect(m_texto, &QLineEdit::textChanged, this, [this](const QString& t) {
        QString texto = t;
        emit Change(texto);
    });
    // A timeout with an empty box does not search.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_texto->text().isEmpty())
            Buscar();
    });
    connect(m_tabla1, &QTableWidget::cellClicked, this, [this](int fila, int) { elegir(fila); });
    // A current-cell change marks the row only when the list has the focus, as with the arrow keys
    // inside it.
    connect(m_tabla1, &QTableWidget::currentCellChanged, this, [this](int fila, int, int, int) {
        if (m_tabla1->hasFocus())
            MarcarSeleccion(fila);
    });

    // Starts 4000 twips wide and one box tall; the list grows it later.
    resize(Twips::aPx(4000), AltoCajaPx());
    UbicarControles();
}

int TextSearch::altoTexto() const
{
    return m_texto->height();
}

int TextSearch::altoFila() const
{
    // Without rows, the grid's default row height is used, so heights can be worked out before
    // filling.
    return m_tabla1->rowCount() > 0 ? m_tabla1->rowHeight(0) : m_tabla1->verticalHeader()->defaultSectionSize();
}

// ==================================================================================== members

bool TextSearch::Enabled() const
{
    return m_texto->isEnabled();
}

void TextSearch::setEnabled(bool e)
{
    m_texto->setEnabled(e);
}

// A last entry with a negative column is an unused slot and is overwritten; otherwise the
// highlight is appended. The entry counts as active only when the colour is above 0 and no more
// than 0x7FFFFFFF.
void TextSearch::ResaltarIgualQue(int columna, const QString& patron, quint32 color)
{
    Resaltado r{patron, columna, ColorGuardado::aQColor(color), color > 0 && color <= 0x7FFFFFFF};
    if (m_resaltados.last().columna >= 0)
        m_resaltados.push_back(r);
    else
        m_resaltados.last() = r;
}

// Stored one higher than the field, because grid column 0 holds the source row. An unused slot
// (negative) is filled before anything is appended.
void TextSearch::setColumnaFiltro(int campo)
{
    if (m_columnasFiltro.last() >= 0)
        m_columnasFiltro.push_back(campo + 1);
    else
        m_columnasFiltro.last() = campo + 1;
}

void TextSearch::setColWidth(int campo, int twips)
{
    // The field is shifted by one, as in setColumnaFiltro. The width lookups start at entry 1.
    m_anchos.push_back({campo + 1, twips});
}

void TextSearch::setCaption(const QString& c)
{
    m_caption = c;
    m_texto->setPlaceholderText(c);
}

QString TextSearch::Text() const
{
    return m_texto->text();
}

void TextSearch::setText(const QString& t)
{
    m_texto->setText(t);
}

int TextSearch::NumeroResultados() const
{
    return m_tabla1->rowCount();
}

// The k-th value comes from grid column k+1. With three columns the result is {col 1, col 2, ""}:
// the last slot stays empty. A row of -1 means the current row.
QStringList TextSearch::valor(int fila) const
{
    const int n = m_tabla1->columnCount();
    const int r = fila == -1 ? m_tabla1->currentRow() : fila;
    QStringList v;
    for (int k = 0; k < n; ++k) {
        const QTableWidgetItem* i = r >= 0 && k + 1 < n ? m_tabla1->item(r, k + 1) : nullptr;
        v << (i ? i->text() : QString());
    }
    return v;
}

void TextSearch::setSelLength(double n)
{
    // The length is rounded with Dinero::RedondearCifra and measured from the caret.
    const int largo = int(Dinero::RedondearCifra(n));
    m_texto->setSelection(m_texto->cursorPosition(), largo);
}

QString TextSearch::PatronParametro(const QString& texto)
{
    return Busqueda::Palabras(texto);
}

// ==================================================================================== layout

void TextSearch::resizeEvent(QResizeEvent*)
{
    // m_ubicar turns false at the first typed key, after which resizes no longer lay the controls
    // out again.
    if (m_ubicar)
        UbicarControles();
}

void TextSearch::UbicarControles()
{
    // A visible list with rows keeps the size Mostrar gave it.
    if (m_tabla1->isVisible() && m_tabla1->rowCount() > 0)
        return;
    const int imagen = Twips::aPx(AnchoImagen);
    const int alto = AltoCajaPx();
    // The text field takes the width minus the picture, which sits at the right edge.
    m_texto->setGeometry(0, 0, std::abs(width() - imagen), alto);
    if (height() != alto)
        resize(width(), alto);
    m_imagen->setGeometry(width() - imagen, 0, imagen, alto);
    // Both grids go under the box, as wide as the text field, keeping their own height.
    for (GrillaFlex* g : {m_tabla1, m_tabla2})
        g->setGeometry(0, alto, m_texto->width(), g->height());
}

// ==================================================================================== keys

void TextSearch::TextBuscar_KeyPress(int& codigo)
{
    // Every code but Enter is upper-cased: 'a' (97) becomes 'A' (65). The text is read before the
    // key is inserted, so the first key into an empty box hides the list and starts no timer.
    if (codigo != 13) {
        codigo = QChar(char16_t(codigo)).toUpper().unicode();
        m_ubicar = false;
        if (!m_texto->text().isEmpty()) {
            if (!m_timer->isActive())
                m_timer->start();
        } else {
            m_tabla1->hide();
        }
    }
    emit KeyPress(codigo);
}

bool TextSearch::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_texto) {
        // m_reenviando keeps the re-sent key from being filtered, and upper-cased, a second time.
        if (e->type() == QEvent::KeyPress && !m_reenviando) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Enter searches at once, and a single result is chosen without further input. Enter
            // then goes on below, where its code stays 13 and the event passes to the text field.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Buscar();
                if (m_tabla1->rowCount() == 1) {
                    m_tabla1->setCurrentCell(0, std::min(1, m_tabla1->columnCount() - 1));
                    QStringList v = valor(-1);
                    emit SelectOption(v);
                    cerrarLista();
                    m_timer->stop();
                }
            } else if (k->key() == Qt::Key_Down) {
                // Down moves into the list at its first row. The press is consumed even when there
                // is no list.
                if (m_tabla1->isVisible() && m_tabla1->rowCount() >= 1) {
                    m_timer->stop();
                    m_tabla1->setFocus();
                    m_tabla1->setCurrentCell(0, std::min(1, m_tabla1->columnCount() - 1));
                    MarcarSeleccion(0);
                }
                return true;
            }
            const int original = CodigoTecla(k);
            if (original < 0)
                return false;
            int codigo = original;
            TextBuscar_KeyPress(codigo);
            // An unchanged code lets the text field handle the key. A changed one (such as 'a'
            // into 'A') is consumed and re-sent as the new code.
            if (codigo == original)
                return false;
            if (codigo != 0 && codigo != 13) {
                m_reenviando = true;
                EnviarTecla(m_texto, codigo);
                m_reenviando = false;
            }
            return true;
        }
        if (e->type() == QEvent::FocusIn) {
            // Queued so it runs after the focus-in has been handled. It selects from the caret to
            // the end of the text.
            QTimer::singleShot(0, this, [this] {
                if (m_texto->hasFocus())
                    m_texto->setSelection(m_texto->cursorPosition(), int(m_texto->text().size()));
            });
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving the box with no results shrinks it to the text field's height.
            if (m_tabla1->rowCount() == 0)
                resize(width(), altoTexto());
        }
        return false;
    }
    if (o == m_tabla1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            elegir(m_tabla1->currentRow());
            return true;
        // Other keys typed in the list go to the text field. When the field is hidden they are
        // swallowed, and Escape is never passed on.
        default: {
            // typing in the list goes on in the text box
            if (!m_texto->isVisible())
                return true;
            m_texto->setFocus();
            const int codigo = CodigoTecla(k);
            if (codigo > 0 && codigo != 27)
                EnviarTecla(m_texto, codigo);
            return true;
        }
        }
    }
    return QWidget::eventFilter(o, e);
}

void TextSearch::elegir(int fila)
{
    // -1 (no current row) chooses nothing.
    if (fila < 0)
        return;
    // Column 1 is the first shown column; column 0 is zero-width.
    m_tabla1->setCurrentCell(fila, std::min(1, m_tabla1->columnCount() - 1));
    QStringList v = valor(fila);
    emit SelectOption(v);
    cerrarLista();
    m_timer->stop();
}

void TextSearch::cerrarLista()
{
    // The box shrinks back with its list: grown, it would lie over its neighbours and take
    // their touches.
    m_tabla1->hide();
    if (height() > altoTexto())
        resize(width(), altoTexto());
}

// ==================================================================================== search

void TextSearch::Buscar()
{
    // A pending timeout would repeat the same search.
    m_timer->stop();
    // Only ErrorBD is caught here; anything else leaves the method.
    try {
        BuscarTexto(m_texto->text());
    } catch (const ErrorBD& e) {
        // the box stays usable: the list closes and the person is told
        m_tabla1->setRowCount(0);
        Mostrar();
        MsgInformacion(QStringLiteral("No se pudo realizar la búsqueda: ") + e.Descripcion());
    }
}

void TextSearch::BuscarTexto(const QString& t)
{
    // m_sentencia builds the SQL and its parameters from the text. m_consulta goes through
    // conMarcas. With neither, the rows already in m_tabla2 are filtered further below.
    if (!m_sentencia.mSelect().isEmpty()) {
        if (!ConnAdmin)
            throw ErrorBD(-4, QStringLiteral("No hay conexión con la base de datos"));
        Parametros p;
        const QString sql = m_sentencia.Sentencia(t, p);
        Recordset rs = ConnAdmin->Query(sql, p);
        CargarRecordSet(rs);
    } else if (!m_consulta.isEmpty()) {
        if (!ConnAdmin)
            throw ErrorBD(-4, QStringLiteral("No hay conexión con la base de datos"));
        int marcas = 0;
        const QString sql = conMarcas(m_consulta, &marcas);
        // Every mark is bound to the same pattern: a query with two "@Item" gets two "?" and two
        // copies.
        const ValorNombrado patron{QStringLiteral("Item"), PatronParametro(t)};
        Parametros p;
        for (int i = 0; i < marcas; ++i)
            p << patron;
        Recordset rs = ConnAdmin->Query(sql, p);
        CargarRecordSet(rs);
        AplicarResaltados();
    }

    // the first rows of the full list into the drop-down
    m_tabla1->hide();
    // Column 0 of each copied row gets its source row. With m_limite 10 the loop copies at most 10
    // rows.
    m_tabla1->setRowCount(0);
    m_tabla1->setCols(m_tabla2->columnCount());
    int cuenta = 0;
    for (int j = 0; j < m_tabla2->rowCount(); ++j) {
        copiarFila(j);
        ++cuenta;
        if (cuenta > m_limite - 1)
            break;
    }

    // cuentaFiltro starts at 1, so with m_limite 10 the loop stops after 9 matching rows. The
    // setRowCount(0) below discards the rows copied above.
    if (m_consulta.isEmpty()) {
        // in memory: the rows whose key holds the text. An empty list has no row to set a
        // width on (the grid refuses it): there is nothing to show either.
        for (int i = 1; i < m_anchos.size() && m_tabla1->rowCount() > 0; ++i)
            if (m_anchos[i].first < m_tabla1->columnCount())
                m_tabla1->setColWidth(m_anchos[i].first, m_anchos[i].second);
        int cuentaFiltro = 1;
        m_tabla1->setRowCount(0);
        if (m_limite >= 1) {
            // "*text*" matches any row whose key contains the text, without regard to case.
            const PatronLike patron(QStringLiteral("*") + t.toUpper() + QStringLiteral("*"), Qt::CaseInsensitive);
            const int cols = m_tabla2->columnCount();
            for (int j = 0; j < m_tabla2->rowCount(); ++j) {
                QString clave;
                for (int f : m_columnasFiltro) {
                    // A negative or out-of-range filter column falls back to column 1, as does the
                    // -1 of an unused slot.
                    const int c = f < 0 || f >= cols ? 1 : f;
                    const QTableWidgetItem* i = c < cols ? m_tabla2->item(j, c) : nullptr;
                    clave += i ? i->text() : QString();
                }
                if (patron.Coincide(clave.toUpper())) {
                    copiarFila(j);
                    ++cuentaFiltro;
                    if (cuentaFiltro > m_limite - 1)
                        break;
                }
            }
        }
    }
    Mostrar();
}

void TextSearch::copiarFila(int j)
{
    // Column 0 records j so that origenDe can find the full list's row again.
    const int r = m_tabla1->rowCount();
    m_tabla1->insertRow(r);
    m_tabla1->setTextMatrix(r, 0, QString::number(j));
    for (int i = 1; i < m_tabla2->columnCount() && i < m_tabla1->columnCount(); ++i) {
        const QTableWidgetItem* fuente = m_tabla2->item(j, i);
        QTableWidgetItem* destino = m_tabla1->Celda(r, i);
        destino->setText(fuente ? fuente->text() : QString());
        destino->setBackground(fuente ? fuente->background() : QBrush());
        destino->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

// Both grids are loaded from the same recordset, which is rewound after each pass.
void TextSearch::CargarRecordSet(Recordset& rs)
{
    m_tabla1->setRowCount(0);
    m_tabla2->setRowCount(0);
    if (RsVacio(rs))
        return;
    LlenarResultados(rs, m_tabla1);
    rs.MoveFirst();
    LlenarResultados(rs, m_tabla2);
    rs.MoveFirst();
    CerrarRs(rs);
}

void TextSearch::LlenarResultados(Recordset& rs, GrillaFlex* g)
{
    g->setRowCount(0);
    if (RsVacio(rs))
        return;
    g->setRedraw(false);
    const int campos = rs.FieldCount();
    g->setCols(campos + 1);
    // Widths are in twips, indexed by grid column, so field i is at i+1.
    QVector<double> anchos(campos + 1, 0.0);
    const MedidorTexto medidor(g->font());
    const auto& filas = rs.Filas();
    g->setRowCount(int(filas.size()));
    for (int r = 0; r < filas.size(); ++r) {
        for (int i = 0; i < campos && i < filas[r].size(); ++i) {
            const QVariant& v = filas[r][i];
            // A null value leaves the cell empty and does not widen the column.
            if (v.isNull())
                continue;
            const QString t = ModeloGrillaReporte::TextoDeValor(v);
            g->setTextMatrix(r, i + 1, t);
            anchos[i + 1] = std::max(anchos[i + 1], medidor.Twips(t));
        }
    }
    int total = 0;
    for (int f = 1; f <= campos; ++f) {
        // The widest text plus 240 twips, unless setColWidth gave this field a width (taken as
        // positive). The grid's total adds a further 240: widest 1000 gives a 1240-twip column and
        // 1480 toward the total.
        int ancho = int(std::lround(anchos[f] + 240));
        for (int k = 1; k < m_anchos.size(); ++k)
            if (m_anchos[k].first == f)
                ancho = std::abs(m_anchos[k].second);
        g->setColWidth(f, ancho);
        total += ancho + 240;
    }
    // Column 0, the source-row column, is kept out of sight.
    g->setColWidth(0, 0);
    g->resize(Twips::aPx(total), g->height());
    g->setRedraw(true);
}

void TextSearch::CargarArray(const QStringList& lista)
{
    Limpiar();
    for (GrillaFlex* g : {m_tabla1, m_tabla2})
        g->setCols(2);
    // An empty list, or one whose first entry is empty, leaves both grids empty with their two
    // columns.
    if (lista.isEmpty() || lista.first().isEmpty())
        return;
    for (GrillaFlex* g : {m_tabla1, m_tabla2}) {
        for (const QString& e : lista)
            g->AddItem(QStringLiteral("\t") + e);
        g->setColWidth(0, 0);
        g->resize(m_texto->width(), g->height());
        // Column 1 takes the full width of the text field, converted back to twips.
        g->setColWidth(1, int(std::lround(Twips::aTwips(g->width()))));
    }
}

void TextSearch::Limpiar()
{
    VaciarTabla(m_tabla1);
    VaciarTabla(m_tabla2);
}

bool TextSearch::Pertenece(int columna) const
{
    // A column out of range compares as an empty string, so an empty box counts as a member
    // whenever the list has rows.
    for (int i = 0; i < m_tabla2->rowCount(); ++i) {
        const QTableWidgetItem* c = columna >= 0 && columna < m_tabla2->columnCount() ? m_tabla2->item(i, columna) : nullptr;
        if ((c ? c->text() : QString()) == m_texto->text())
            return true;
    }
    return false;
}

// ==================================================================================== colours

int TextSearch::origenDe(int fila) const
{
    const QTableWidgetItem* i = m_tabla1->item(fila, 0);
    bool ok = false;
    // A cell that cannot be read as a number gives back the row itself.
    const int s = i ? i->text().toInt(&ok) : -1;
    return ok ? s : fila;
}

void TextSearch::PintarFila(int fila, const QColor& color)
{
    // An invalid colour clears the background to the default brush.
    pintarFila(fila, color.isValid() ? QBrush(color) : QBrush());
}

void TextSearch::pintarFila(int fila, const QBrush& fondo)
{
    if (fila < 0 || fila >= m_tabla1->rowCount())
        return;
    // the full list's row is the one this row was copied from
    const int origen = origenDe(fila);
    for (int i = 0; i < m_tabla1->columnCount(); ++i) {
        QTableWidgetItem* celda = m_tabla1->Celda(fila, i);
        celda->setBackground(fondo);
        QBrush frente;
        // The source row in the full list takes the same background, because MarcarSeleccion
        // restores rows from there. The foreground is copied back from it.
        if (origen >= 0 && origen < m_tabla2->rowCount() && i < m_tabla2->columnCount()) {
            QTableWidgetItem* ref = m_tabla2->Celda(origen, i);
            ref->setBackground(fondo);
            frente = ref->foreground();
        }
        celda->setForeground(frente);
    }
}

void TextSearch::AplicarResaltados()
{
    // An inactive first entry turns every highlight off.
    if (!m_resaltados.first().activo)
        return;
    for (int i = 0; i < m_tabla1->rowCount(); ++i) {
        for (const Resaltado& r : m_resaltados) {
            if (r.columna + 1 >= m_tabla1->columnCount() || r.columna < 0)
                continue;
            const QTableWidgetItem* c = m_tabla1->item(i, r.columna + 1);
            const QString celda = c ? c->text() : QString();
            bool coincide;
            // A cell that reads as a number matches only a pattern that also reads as a number,
            // both rounded with Dinero::RedondearCifra. Other cells need equal text, ignoring
            // case. A later match overrides an earlier colour on the same row.
            if (const auto n = NumeroDeTexto(celda)) {
                const auto p = NumeroDeTexto(r.patron);
                coincide = p && Dinero::RedondearCifra(*n) == Dinero::RedondearCifra(*p);
            } else {
                coincide = celda.toUpper() == r.patron.toUpper();
            }
            if (coincide)
                PintarFila(i, r.color);
        }
    }
}

void TextSearch::MarcarSeleccion(int fila)
{
    // Does nothing while the list is hidden or empty.
    if (!m_tabla1->isVisible() || m_tabla1->rowCount() < 1)
        return;
    m_tabla1->setUpdatesEnabled(false);
    // Every row first gets back the colour saved in the full list's column 0; only then is the
    // chosen row highlighted.
    for (int i = 0; i < m_tabla1->rowCount(); ++i) {
        const int s = origenDe(i);
        const QTableWidgetItem* ref = s >= 0 && s < m_tabla2->rowCount() ? m_tabla2->item(s, 0) : nullptr;
        pintarFila(i, ref ? ref->background() : QBrush());
    }
    // -1 highlights the last row.
    const int r = fila == -1 ? m_tabla1->rowCount() - 1 : fila;
    if (r >= 0 && r < m_tabla1->rowCount()) {
        for (int c = 1; c < m_tabla1->columnCount(); ++c) {
            QTableWidgetItem* celda = m_tabla1->Celda(r, c);
            celda->setBackground(palette().color(QPalette::Highlight));
            celda->setForeground(QColor(255, 255, 255));
        }
    }
    m_tabla1->setUpdatesEnabled(true);
}

// ==================================================================================== display

void TextSearch::Mostrar()
{
    // A list without columns has nothing to show or size.
    if (m_tabla1->columnCount() == 0)
        return;
    AplicarResaltados();
    int total = 0;
    // Column 0 does not count toward the width.
    for (int c = 1; c < m_tabla1->columnCount(); ++c)
        total += m_tabla1->isColumnHidden(c) ? 0 : m_tabla1->columnWidth(c);
    const int filas = m_tabla1->rowCount();
    if (filas > 0) {
        m_tabla1->setVisible(true);
        // The list is as tall as its rows plus both frame edges.
        m_tabla1->resize(m_tabla1->width(), altoFila() * filas + 2 * m_tabla1->frameWidth());
        if (total == 0) {
            m_tabla1->hide();
        } else {
            const int imagen = m_imagen->width();
            // never narrower than the list it shows
            const int ancho = total > imagen + m_texto->width() ? total : std::max(total, m_texto->width());
            const int marco = 2 * m_tabla1->frameWidth();
            // A floating list is placed on the window instead of growing this widget.
            if (m_flotante) {
                mostrarFlotante(std::max(total, m_texto->width()) + marco, altoFila() * filas + marco);
                return;
            }
            resize(ancho + marco, altoTexto() + altoFila() * filas + marco);
            m_tabla1->setVisible(true);
            m_tabla1->setGeometry(0, altoTexto(), total + marco, altoFila() * filas + marco);
            raise();
        }
    } else {
        // No rows: the widget shrinks back to the text field.
        resize(width(), altoTexto());
        m_tabla1->hide();
        if (m_flotante)
            return;
    }
    m_tabla1->setVisible(true);
}

void TextSearch::mostrarFlotante(int ancho, int alto)
{
    QWidget* ventana = window();
    // A widget that is its own window has nowhere to float the list.
    if (ventana == this)
        return;
    // Re-parented only once. m_listaEnVentana lets the destructor and hideEvent reach it.
    if (m_tabla1->parentWidget() != ventana) {
        m_tabla1->setParent(ventana);
        m_listaEnVentana = m_tabla1;
    }
    // Over the box, so that what lies under it stays free, or under it where the room above is
    // short and more room is below; as many whole rows as fit.
    const QPoint caja = mapTo(ventana, QPoint(0, 0));
    const int debajo = ventana->height() - (caja.y() + altoTexto());
    const int encima = caja.y();
    // Below only when the room above is too short and the room below is larger. Example: box at y
    // 100, list 200 tall, window 600, box 40: above 100, below 460, so it goes below.
    const bool abajo = encima < alto && debajo > encima;
    const int espacio = abajo ? debajo : encima;
    const int marco = 2 * m_tabla1->frameWidth();
    const int fila = std::max(1, altoFila());
    // Whole rows that fit, at least one, never taller than needed. With 460 room, frame 2 and rows
    // of 30: 458/30 gives 15 rows, so 452, capped at the list's 200.
    const int h = std::min(alto, std::max(fila, (espacio - marco) / fila * fila) + marco);
    // A list that scrolls is wider by its bar: the bar never lies over the last column.
    const int barra = h < alto ? m_tabla1->verticalScrollBar()->sizeHint().width() : 0;
    // Never past the window's right edge.
    const int w = std::min(ancho + barra, ventana->width() - caja.x());
    m_tabla1->setVerticalScrollBarPolicy(h < alto ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_tabla1->setGeometry(caja.x(), abajo ? caja.y() + altoTexto() : caja.y() - h, w, h);
    m_tabla1->show();
    m_tabla1->raise();
}

// Once on the window, the list is no longer this widget's child, so Qt would not delete it with
// the widget.
TextSearch::~TextSearch()
{
    // A list left on the window goes with its box.
    delete m_listaEnVentana.data();
}

void TextSearch::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // The list on the window does not hide with the box by itself.
    if (m_listaEnVentana)
        m_listaEnVentana->hide();
}
