#include "ui/touch/Tactil.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/CajaSinControl.h"
#include "ui/touch/TecladoEnPantalla.h"
#include "data/Runtime.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemDelegate>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComplex>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScroller>
#include <QShortcut>
#include <QScrollerProperties>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace tactil_detalle {

// Rows of plain lists and trees no lower than a fingertip.
class DelegadoDedo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        s.setHeight(qMax(s.height(), Tactil::AltoDedo));
        return s;
    }
};

// A completion pop-up's rows no lower than a fingertip, drawn as Qt's own completion delegate
// draws them: the row under the finger or the keys shows as current.
class DelegadoCompletar : public QItemDelegate {
public:
    explicit DelegadoCompletar(QAbstractItemView* vista)
        : QItemDelegate(vista), m_vista(vista)
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QStyleOptionViewItem copia = o;
        copia.showDecorationSelected = true;
        if (m_vista->currentIndex() == i)
            copia.state |= QStyle::State_HasFocus;
        QItemDelegate::paint(p, copia, i);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QSize s = QItemDelegate::sizeHint(o, i);
        s.setHeight(qMax(s.height(), Tactil::AltoDedo));
        return s;
    }

private:
    QAbstractItemView* m_vista;
};

// A drop-down under a style sheet has its arrow sized by the sheet (16 px unless it says), not by
// the application's style: the sheet is told a fingertip.
void flechaAncha(QWidget* w)
{
    static const QString regla = QStringLiteral("\nQComboBox::drop-down, QDateTimeEdit::drop-down { width: %1px; }").arg(Tactil::AltoDedo);
    // Checked by its text, not by a mark: a screen that sets the box's own sheet later drops it.
    if (qstrcmp(w->style()->metaObject()->className(), "QStyleSheetStyle") != 0 || w->styleSheet().contains(regla))
        return;
    w->setStyleSheet(w->styleSheet() + regla);
}

// Where a check box or radio button answers by itself: its mark and caption.
QRect zonaPropia(QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &opt, b);
}

// Gives every list, grid and scrolling panel dragging as it is polished, before it shows; makes
// a check box or radio button answer on its whole row, which a layout may make much wider than
// its mark and caption (a person takes the row for the same line).
class FiltroAplicacion : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease)
            if (qobject_cast<QCheckBox*>(o) || qobject_cast<QRadioButton*>(o))
                return filaEntera(static_cast<QAbstractButton*>(o), static_cast<QMouseEvent*>(e));
        if (e->type() == QEvent::StyleChange && (qobject_cast<QComboBox*>(o) || qobject_cast<QDateTimeEdit*>(o))) {
            flechaAncha(static_cast<QWidget*>(o));   // a sheet that came with a new parent
            return false;
        }
        if (e->type() != QEvent::Polish || !o->isWidgetType())
            return false;
        if (auto* caja = qobject_cast<QLineEdit*>(o))
            RechazarCaracteresControl(caja);
        if (qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o))
            return false;   // a finger there selects text
        if (qobject_cast<QComboBox*>(o) || qobject_cast<QDateTimeEdit*>(o))
            flechaAncha(static_cast<QWidget*>(o));
        // The entries of a drop-down's list a fingertip tall, whatever the style draws them.
        if (auto* c = qobject_cast<QComboBox*>(o); c && !dynamic_cast<DelegadoDedo*>(c->itemDelegate()))
            c->setItemDelegate(new DelegadoDedo(c));
        if (auto* f = qobject_cast<QDateTimeEdit*>(o))
            Tactil::FechaTactil(f);
        else if (auto* c = qobject_cast<QCalendarWidget*>(o))
            Tactil::CalendarioTactil(c);
        else if (auto* v = qobject_cast<QAbstractItemView*>(o))
            Tactil::ListaTactil(v);
        else if (auto* a = qobject_cast<QScrollArea*>(o))
            Tactil::Arrastrable(a);
        return false;
    }

private:
    // A touch on the row beside the mark and caption: taken here, the button clicked on release.
    bool filaEntera(QAbstractButton* b, QMouseEvent* m)
    {
        const QPoint p = m->position().toPoint();
        if (m->type() == QEvent::MouseButtonPress) {
            if (m->button() != Qt::LeftButton || !b->isEnabled() || !b->rect().contains(p) || zonaPropia(b).contains(p))
                return false;
            m_pulsado = b;
            b->setDown(true);
            return true;
        }
        if (m_pulsado != b)
            return false;
        if (m->type() == QEvent::MouseMove)
            return true;
        m_pulsado = nullptr;
        b->setDown(false);
        if (b->rect().contains(p))
            b->click();
        return true;
    }

    QPointer<QAbstractButton> m_pulsado;
};

const char* const kPantalla = "pelmar_pantalla_completa";

// Where the digits of a date stand in its display format, when it has only a day, a month and a
// year of fixed width ("dd/MM/yyyy"); empty for any other format, which keeps its own typing.
QList<int> PosicionesDigitos(const QString& formato)
{
    QList<int> posiciones;
    for (int i = 0; i < formato.size();) {
        const QChar c = formato[i];
        int n = 1;
        while (i + n < formato.size() && formato[i + n] == c)
            ++n;
        if (c.isLetter()) {
            const bool fijo = (c == u'd' && n == 2) || (c == u'M' && n == 2) || (c == u'y' && (n == 2 || n == 4));
            if (!fijo)
                return {};
            for (int k = 0; k < n; ++k)
                posiciones << i + k;
        }
        i += n;
    }
    return posiciones;
}

// Reads the digits typed on a date box from the left into the digits of the date it shows, so
// that a date is typed straight through, whatever section the cursor was in.
class LectorFecha : public QObject {
public:
    explicit LectorFecha(QDateTimeEdit* fecha)
        : QObject(fecha), m_fecha(fecha)
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_fecha)
            return false;
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            m_digitos.clear();
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString formato = m_fecha->displayFormat();
        const QList<int> posiciones = PosicionesDigitos(formato);
        if (posiciones.isEmpty())
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Backspace && !m_digitos.isEmpty()) {
            m_digitos.chop(1);
            return true;
        }
        const QString t = k->text();
        if (t.size() != 1 || !t[0].isDigit() || t[0].unicode() > '9')
            return false;
        if (m_digitos.size() >= posiciones.size())
            m_digitos.clear();
        m_digitos += t;
        QString texto = m_fecha->date().toString(formato);
        for (int i = 0; i < m_digitos.size(); ++i)
            texto[posiciones[i]] = m_digitos[i];
        const QDate leida = QDate::fromString(texto, formato);
        // A date not valid yet (31 with the month still February) waits for the next digits.
        if (leida.isValid())
            m_fecha->setDate(leida);
        return true;
    }

private:
    QDateTimeEdit* m_fecha;
    QString m_digitos;
};

const char* const kFechaTactil = "pelmar_fecha_tactil";

// Turns a finger held still on a widget into the right button's press and release there.
class FiltroPulsacionLarga : public QObject {
public:
    FiltroPulsacionLarga()
    {
        m_reloj.setSingleShot(true);
        m_reloj.setInterval(Tactil::MsPulsacionLarga);
        QObject::connect(&m_reloj, &QTimer::timeout, this, [this] { cumplida(); });
    }
    static FiltroPulsacionLarga* Unico()
    {
        static FiltroPulsacionLarga* f = new FiltroPulsacionLarga;
        return f;
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton)
                return false;
            m_destino = w;
            m_punto = m->position().toPoint();
            m_cumplida = false;
            m_reloj.start();
            return false;
        }
        case QEvent::MouseMove:
            if (w == m_destino && !m_cumplida && m_reloj.isActive()
                && (static_cast<QMouseEvent*>(e)->position().toPoint() - m_punto).manhattanLength() > 12)
                m_reloj.stop();
            return false;
        case QEvent::MouseButtonRelease: {
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || w != m_destino)
                return false;
            m_reloj.stop();
            if (!m_cumplida)
                return false;
            // The long press was the right button: lifting the finger is no click.
            m_cumplida = false;
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setDown(false);
            return true;
        }
        default:
            return false;
        }
    }

    bool enCurso() const { return m_reloj.isActive(); }

private:
    void cumplida()
    {
        QPointer<QWidget> w = m_destino;
        if (!w)
            return;
        m_cumplida = true;
        const QPointF local(m_punto);
        const QPointF global(w->mapToGlobal(m_punto));
        QMouseEvent baja(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w, &baja);
        if (!w)
            return;
        QMouseEvent sube(QEvent::MouseButtonRelease, local, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &sube);
    }
    QTimer m_reloj;
    QPointer<QWidget> m_destino;
    QPoint m_punto;
    bool m_cumplida = false;
};

// A drop-down's arrow (combo boxes, dates with a calendar) wide enough for a fingertip; the text
// gives up the room.
class EstiloTactil : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc, const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, o, sc, w);
        if (cc != CC_ComboBox || !o || (sc != SC_ComboBoxArrow && sc != SC_ComboBoxEditField))
            return r;
        const QRect marco = o->rect;
        const int ancho = qMin(AnchoFlecha, marco.width() / 3);
        const int borde = marco.right() - ancho;
        if (sc == SC_ComboBoxArrow)
            return QRect(borde + 1, marco.top() + 1, ancho - 1, marco.height() - 2);
        if (r.right() > borde - 2)
            r.setRight(borde - 2);
        return r;
    }
    // Check boxes and option buttons: a box a finger sees, a row a finger hits.
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        if (m == PM_IndicatorWidth || m == PM_IndicatorHeight || m == PM_ExclusiveIndicatorWidth || m == PM_ExclusiveIndicatorHeight)
            return LadoCasilla;
        // The arrows that bring hidden tabs into view: a fingertip wide each; scroll bars a
        // fingertip thick, for whoever drags the bar rather than the list.
        if (m == PM_TabBarScrollButtonWidth || m == PM_ScrollBarExtent)
            return Tactil::AltoDedo;
        if (m == PM_ScrollBarSliderMin)
            return Tactil::AltoDedo;
        return QProxyStyle::pixelMetric(m, o, w);
    }
    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override
    {
        QSize r = QProxyStyle::sizeFromContents(t, o, s, w);
        if (t == CT_CheckBox || t == CT_RadioButton || t == CT_MenuItem || t == CT_MenuBarItem)
            r.setHeight(qMax(r.height(), Tactil::AltoDedo));
        // A date box with a calendar is drawn as a drop-down: its text needs room beside the
        // wide arrow, not beside a spin box's narrow buttons.
        if (const auto* f = qobject_cast<const QDateTimeEdit*>(w); t == CT_SpinBox && f && f->calendarPopup())
            r.setWidth(qMax(r.width(), s.width() + AnchoFlecha + 12));
        return r;
    }
    // The arrow starts one pixel inside the frame: a fingertip wide once there.
    static constexpr int AnchoFlecha = Tactil::AltoDedo + 1;
    static constexpr int LadoCasilla = 26;
};

} // namespace tactil_detalle

namespace Tactil {

void Arrastrable(QAbstractScrollArea* area)
{
    if (!area || EsArrastrable(area))
        return;
    QWidget* superficie = area->viewport();
    QScroller::grabGesture(superficie, QScroller::LeftMouseButtonGesture);
    QScroller* s = QScroller::scroller(superficie);
    QScrollerProperties p = s->scrollerProperties();
    // The list stops at its ends instead of springing past them.
    p.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    p.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    s->setScrollerProperties(p);
}

bool EsArrastrable(QAbstractScrollArea* area)
{
    return area && QScroller::hasScroller(area->viewport())
           && QScroller::grabbedGesture(area->viewport()) != Qt::GestureType(0);
}

void ListaTactil(QAbstractItemView* vista)
{
    if (!vista)
        return;
    vista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    vista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Arrastrable(vista);
    if (auto* t = qobject_cast<QTableView*>(vista)) {
        if (EsTablaDeLectura(t))
            return;
        QHeaderView* filas = t->verticalHeader();
        filas->setMinimumSectionSize(qMax(filas->minimumSectionSize(), AltoDedo));
        filas->setDefaultSectionSize(qMax(filas->defaultSectionSize(), AltoDedo));
    } else if (vista->itemDelegate() && qstrcmp(vista->itemDelegate()->metaObject()->className(), "QStyledItemDelegate") == 0) {
        // Views that draw their items their own way (a combo's list) keep them as they are.
        vista->setItemDelegate(new tactil_detalle::DelegadoDedo(vista));
    } else if (vista->itemDelegate() && qstrcmp(vista->itemDelegate()->metaObject()->className(), "QCompleterItemDelegate") == 0) {
        // A completion pop-up's rows are as low as their text otherwise.
        vista->setItemDelegate(new tactil_detalle::DelegadoCompletar(vista));
    }
}

void TablaDeLectura(QTableView* tabla, int altoFila)
{
    tabla->setProperty("tactilLectura", true);
    tabla->setSelectionMode(QAbstractItemView::NoSelection);
    tabla->setFocusPolicy(Qt::NoFocus);
    tabla->verticalHeader()->setMinimumSectionSize(altoFila);
    tabla->verticalHeader()->setDefaultSectionSize(altoFila);
    for (int r = 0; r < tabla->model()->rowCount(); ++r)
        tabla->setRowHeight(r, altoFila);
}

bool EsTablaDeLectura(const QWidget* w)
{
    return w && w->property("tactilLectura").toBool();
}

void Sobrepuesta(QWidget* lista)
{
    lista->setProperty("tactilSobrepuesta", true);
}

bool EsSobrepuesta(const QWidget* w)
{
    return w && w->property("tactilSobrepuesta").toBool();
}

void BotonesTactiles(QWidget* raiz)
{
    if (!raiz)
        return;
    for (QAbstractButton* b : raiz->findChildren<QAbstractButton*>()) {
        if (qobject_cast<BotonTactil*>(b))
            continue;
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            b->setStyleSheet(QStringLiteral("QCheckBox::indicator, QRadioButton::indicator { width: 26px; height: 26px; }"));
            b->setMinimumHeight(AltoDedo);
            continue;
        }
        b->setMinimumHeight(qMax(b->minimumHeight(), AltoDedo));
        b->setMinimumWidth(qMax(b->minimumWidth(), qMax(AltoDedo, b->sizeHint().width() + 16)));
    }
    for (QTabBar* t : raiz->findChildren<QTabBar*>())
        t->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: %1px; padding: 0 18px; }").arg(AltoDedo - 8));
}

void CalendarioTactil(QCalendarWidget* calendario)
{
    if (!calendario)
        return;
    // Months and days named as the staff reads them, whatever language the machine has.
    calendario->setLocale(LocaleColombia());
    for (const char* nombre : { "qt_calendar_prevmonth", "qt_calendar_nextmonth" }) {
        if (auto* b = calendario->findChild<QToolButton*>(QLatin1String(nombre))) {
            b->setMinimumSize(AltoDedo, AltoDedo);
            b->setIconSize(QSize(AltoDedo - 16, AltoDedo - 16));
        }
    }
    for (const char* nombre : { "qt_calendar_monthbutton", "qt_calendar_yearbutton" })
        if (auto* b = calendario->findChild<QToolButton*>(QLatin1String(nombre)))
            b->setMinimumSize(AltoDedo, AltoDedo);
    if (auto* anio = calendario->findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit")))
        anio->setMinimumHeight(AltoDedo);
    // The year by whole keys, ten or one at a time: the spin box's arrows are a few pixels, and
    // the month arrows take twelve touches a year.
    auto* barra = calendario->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    auto* fila = barra ? qobject_cast<QHBoxLayout*>(barra->layout()) : nullptr;
    if (fila && !calendario->property("pelmar_anios").toBool()) {
        calendario->setProperty("pelmar_anios", true);
        auto anios = [calendario](const QString& texto, const char* nombre, int paso) {
            auto* b = new QToolButton(calendario->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")));
            b->setObjectName(QLatin1String(nombre));
            b->setText(texto);
            b->setAutoRaise(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumSize(AltoDedo, AltoDedo);
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            QObject::connect(b, &QToolButton::clicked, calendario, [calendario, paso] {
                const QDate d = calendario->selectedDate();
                const QDate nueva = d.isValid() ? d.addYears(paso) : QDate(calendario->yearShown() + paso, calendario->monthShown(), 1);
                if (nueva.isValid() && nueva >= calendario->minimumDate() && nueva <= calendario->maximumDate()) {
                    calendario->setSelectedDate(nueva);
                    calendario->setCurrentPage(nueva.year(), nueva.month());
                }
            });
            return b;
        };
        fila->insertWidget(0, anios(QStringLiteral("««"), "pelmar_anio_menos10", -10));
        fila->insertWidget(1, anios(QStringLiteral("«"), "pelmar_anio_menos1", -1));
        fila->addWidget(anios(QStringLiteral("»"), "pelmar_anio_mas1", 1));
        fila->addWidget(anios(QStringLiteral("»»"), "pelmar_anio_mas10", 10));
        // Room on the bar for the longest month's name beside the year keys.
        if (auto* mes = calendario->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))) {
            int largo = 0;
            for (int m = 1; m <= 12; ++m)
                largo = qMax(largo, mes->fontMetrics().horizontalAdvance(calendario->locale().standaloneMonthName(m)));
            mes->setMinimumWidth(largo + AltoDedo);
        }
        fila->activate();
        calendario->setMinimumWidth(qMax(calendario->minimumWidth(), barra->minimumSizeHint().width() + 8));
    }
    // Six weeks under the names of the days, each day a fingertip; a column of week numbers
    // when it is shown.
    const int columnas = calendario->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 7 : 8;
    const int filas = calendario->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 6 : 7;
    calendario->setMinimumSize(calendario->minimumSize().expandedTo(QSize(columnas * AltoDedo, (filas + 1) * AltoDedo + 8)));
}

void FechaTactil(QDateTimeEdit* fecha)
{
    if (!fecha)
        return;
    fecha->setMinimumHeight(qMax(fecha->minimumHeight(), AltoDedo));
    if (fecha->property(tactil_detalle::kFechaTactil).toBool())
        return;
    fecha->setProperty(tactil_detalle::kFechaTactil, true);
    if (fecha->displayedSections() & QDateTimeEdit::DateSections_Mask) {
        fecha->setCalendarPopup(true);
        CalendarioTactil(fecha->calendarWidget());
    }
    fecha->installEventFilter(new tactil_detalle::LectorFecha(fecha));
}

void PulsacionLarga(QWidget* w)
{
    if (!w || w->property("pelmar_pulsacion_larga").toBool())
        return;
    w->setProperty("pelmar_pulsacion_larga", true);
    // Ahead of the widget's other filters, so that it sees the finger before they act on it.
    w->installEventFilter(tactil_detalle::FiltroPulsacionLarga::Unico());
}

bool PulsacionLargaEnCurso()
{
    return tactil_detalle::FiltroPulsacionLarga::Unico()->enCurso();
}

BotonTactil* BotonSalir(QWidget* ventana)
{
    auto* b = BotonTactil::Coloreado(QStringLiteral("Salir"), QColor(60, 60, 60), AltoDedo + 12, 120);
    b->setObjectName(QStringLiteral("cmdSalir"));
    if (ventana) {
        QObject::connect(b, &QAbstractButton::clicked, ventana, [ventana] { ventana->close(); });
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), ventana);
        escape->setContext(Qt::WindowShortcut);
        QObject::connect(escape, &QShortcut::activated, ventana, [ventana] { ventana->close(); });
    }
    return b;
}

void PantallaCompleta(QWidget* ventana)
{
    if (!ventana)
        return;
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    ventana->setWindowFlag(Qt::FramelessWindowHint, true);
    if (pantalla) {
        ventana->setMinimumSize(ventana->minimumSize().boundedTo(pantalla->geometry().size()));
        ventana->setGeometry(pantalla->geometry());
        if (!ventana->property(tactil_detalle::kPantalla).toBool()) {
            ventana->setProperty(tactil_detalle::kPantalla, true);
            QObject::connect(pantalla, &QScreen::geometryChanged, ventana, [ventana](const QRect& g) { ventana->setGeometry(g); });
        }
    }
    ventana->setWindowState(ventana->windowState() | Qt::WindowFullScreen);
    ventana->show();
    // Without a window manager nothing else will size it: the screen's rectangle once more,
    // now that the window exists.
    if (pantalla)
        ventana->setGeometry(pantalla->geometry());
}

void InstalarEnAplicacion()
{
    static tactil_detalle::FiltroAplicacion* filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new tactil_detalle::FiltroAplicacion(qApp);
    qApp->installEventFilter(filtro);
    TecladoEnPantalla::Instalar();
    QApplication::setStyle(new tactil_detalle::EstiloTactil);
}

}
