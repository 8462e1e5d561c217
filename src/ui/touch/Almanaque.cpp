/*
 * Builds a touch calendar drawn at kEscala times its twip design: a month and year heading, month
 * and year arrow keys, a year box whose arrow opens a list of 1899 to 2101, 42 day buttons in six
 * rows of seven, and a label for the picked date. RefrescarCalendario rebuilds the whole view from
 * m_value. The arrows and the year list change lblMes or the list's current row, and
 * MostrarMesEncabezado then redraws the month those two show. Year changes reach anioElegido
 * through the list's currentRowChanged signal, and m_reconstruyendo stops that path from redrawing
 * while a refresh is still setting the labels.
 */
#include "ui/touch/Almanaque.h"
#include "ui/touch/Tactil.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Twips.h"
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

const QColor Almanaque::kVerde(0, 128, 0);
const QColor Almanaque::kRojo(255, 0, 0);
const QColor Almanaque::kMarcado(128, 255, 128);
const QColor Almanaque::kGrisNombres(64, 64, 64);

namespace {
// The year list holds every year from kPrimerAnio to kUltimoAnio, one row each, so row r is year
// 1899 + r; the arrow keys stop at these two ends.
constexpr int kPrimerAnio = 1899, kUltimoAnio = 2101;
const QColor kPlata(192, 192, 192);
const QColor kGris(128, 128, 128);

// The design size is multiplied by kEscala, so 8.25 points become 21.45.
QFont fuente(const char* nombre, double puntos, bool negrita = false, bool cursiva = false)
{
    QFont f(QString::fromLatin1(nombre));
    f.setPointSizeF(puntos * Almanaque::kEscala);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

QLabel* etiqueta(QWidget* padre, const QString& texto, const QFont& f, const QColor& c)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    return l;
}

void pintarTexto(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}
}

// Turns a rectangle given in design twips into pixels: each value is scaled by kEscala first and
// then converted by Twips::aPx.
QRect Almanaque::tw(double x, double y, double w, double h) const
{
    return Twips::aPx(x * kEscala, y * kEscala, w * kEscala, h * kEscala);
}

QColor Almanaque::colorTexto() const { return ColorGuardado::aQColor(ColorGuardado::Resaltado); }

Almanaque::Almanaque(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    MonthYearLabel = etiqueta(this, QStringLiteral("Meses"), fuente("Arial", 8.25, true), kGris);
    MonthYearLabel->setGeometry(tw(120, 240, 1530, 405));
    auto* mes = etiqueta(this, QStringLiteral("Mes"), fuente("Verdana", 8.25), colorTexto());
    mes->move(tw(2040, 120, 0, 0).topLeft());
    mes->adjustSize();
    auto* anio = etiqueta(this, QStringLiteral("Año"), fuente("Verdana", 8.25), colorTexto());
    anio->move(tw(2760, 120, 0, 0).topLeft());
    anio->adjustSize();

    auto flecha = [&](Dibujos::Flecha f, const char* nombre, double x, double y) {
        auto* b = new BotonTactil(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setColorFondo(Qt::white);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(tw(x, y, 255, 255));
        b->setIcon(QIcon(Dibujos::FlechaNav(f, int(20 * kEscala))));
        b->setIconSize(QSize(int(20 * kEscala) - 8, int(20 * kEscala) - 8));
        return b;
    };
    MonthUp = flecha(Dibujos::Flecha::Arriba, "MonthUp", 1680, 120);
    MonthDn = flecha(Dibujos::Flecha::Abajo, "MonthDn", 1680, 360);
    YearUp = flecha(Dibujos::Flecha::Arriba, "YearUp", 2520, 120);
    YearDn = flecha(Dibujos::Flecha::Abajo, "YearDn", 2520, 360);
    // The lower arrows sit over the upper ones' last twips, so they are raised last.
    MonthDn->raise();
    YearDn->raise();
    connect(MonthUp, &QAbstractButton::clicked, this, &Almanaque::MonthUp_Click);
    connect(MonthDn, &QAbstractButton::clicked, this, &Almanaque::monthDn);
    connect(YearUp, &QAbstractButton::clicked, this, &Almanaque::yearUp);
    connect(YearDn, &QAbstractButton::clicked, this, &Almanaque::yearDn);

    lblMes = etiqueta(this, QString(), fuente("Verdana", 8.25), kPlata.darker(150));
    lblMes->setGeometry(tw(2000, 330, 440, 270));
    lblMes->setAlignment(Qt::AlignCenter);

    PicContenedor = new QWidget(this);
    PicContenedor->setAutoFillBackground(true);
    PicContenedor->setGeometry(tw(2760, 310, 880, 300));
    lblYear = etiqueta(PicContenedor, QString(), fuente("Verdana", 8.25), kPlata.darker(150));
    // PicBoton is a picture, not a button: its presses reach eventFilter, which opens or closes
    // the year list.
    PicBoton = new QLabel(PicContenedor);
    PicBoton->setPixmap(Dibujos::FlechaNav(Dibujos::Flecha::Abajo, int(16 * kEscala)));
    PicBoton->resize(int(16 * kEscala), int(16 * kEscala));
    PicBoton->installEventFilter(this);
    PicContenedor->installEventFilter(this);

    lstYear = new QListWidget(this);
    lstYear->setObjectName(QStringLiteral("lstYear"));
    lstYear->setFont(fuente("Verdana", 8.25));
    lstYear->hide();
    lstYear->installEventFilter(this);
    Tactil::Arrastrable(lstYear);
    connect(lstYear, &QListWidget::currentRowChanged, this, &Almanaque::anioElegido);
    // currentRowChanged does not fire for a tap on the year that is already current, so
    // itemClicked also closes the list and redraws for that row.
    connect(lstYear, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { anioElegido(lstYear->row(it)); });

    PicDias = new QWidget(this);
    PicDias->setAutoFillBackground(true);
    PicDias->setPalette(pal);
    PicDias->setGeometry(tw(240, 840, 3495, 2600));
    PicDias->installEventFilter(this);
    const char* dias[] = { "Dom", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab" };
    for (int i = 0; i < 7; ++i) {
        lblDias[i] = etiqueta(PicDias, QString::fromLatin1(dias[i]), fuente("Arial", 8.25), kGrisNombres);
        lblDias[i]->move(tw(120 + 480 * i, i == 6 ? 120 : 90, 0, 0).topLeft());
        lblDias[i]->adjustSize();
    }
    for (int i = 0; i < 42; ++i) {
        auto* b = new BriselButton(PicDias);
        b->setObjectName(QStringLiteral("dateLabel%1").arg(i));
        b->setFont(fuente("MS Sans Serif", 8.25));
        // Button i sits in column i % 7 and row i / 7, 480 twips apart across and 360 down: i = 9
        // is column 2 of row 1, at 1080, 840 twips.
        b->setGeometry(tw(120 + 480 * (i % 7), 480 + 360 * (i / 7), 375, 255));
        b->setCaption(QString());
        b->setBackColor(ColorGuardado::RGB(255, 255, 255));
        b->setForeColor(ColorGuardado::Resaltado);
        b->setXPDefaultColors(true);
        connect(b, &BriselButton::Click, this, [this, i] { elegirDia(i); });
        dateLabel[i] = b;
    }

    etiqueta(this, QStringLiteral("Fecha Seleccionada : "), fuente("Verdana", 8.25), kVerde)->move(tw(360, 3720, 0, 0).topLeft());
    lblFechaSeleccionada = etiqueta(this, QString(), fuente("Verdana", 8.25, false, true), kGris);
    lblFechaSeleccionada->move(tw(2280, 3720, 0, 0).topLeft());

    // The widget keeps one size, 3945 by 4275 design twips; resizeEvent restores it whenever
    // something else changes it.
    setFixedSize(tw(0, 0, 3945, 4275).size());
    m_fechaPorDefecto = QDate::currentDate();
    // MarcarLista treats a list holding one empty text as no marked dates.
    m_listaFechas = QStringList { QString() };
    // The first drawing shows m_value as it stands here, 30 December 1899, until setValue or a
    // later refresh brings another date.
    RefrescarCalendario();
}

// Gregorian rule: February has 29 days in years divisible by 4, except centuries not divisible by
// 400. For example, 1900 gives 28, and 2000 and 2024 give 29.
int Almanaque::DiasDelMes(int anio, int mes)
{
    if (mes == 2) {
        if (anio % 4 != 0)
            return 28;
        if (anio % 100 != 0)
            return 29;
        return anio % 400 != 0 ? 28 : 29;
    }
    return (mes == 4 || mes == 6 || mes == 9 || mes == 11) ? 30 : 31;
}

// The list is read only while its current item shows the same text as lblYear. Otherwise, as when
// the shown year lies outside the list, the number in lblYear is used.
int Almanaque::anioSeleccionado() const
{
    const auto* it = lstYear->currentItem();
    return it && it->text() == lblYear->text() ? it->data(Qt::UserRole).toInt() : lblYear->text().toInt();
}

// Years outside 1899 to 2101 leave the list unchanged. A real row change fires currentRowChanged,
// so anioElegido relabels lblYear and redraws the month unless a refresh is running.
void Almanaque::seleccionarAnio(int anio)
{
    if (anio >= kPrimerAnio && anio <= kUltimoAnio)
        lstYear->setCurrentRow(anio - kPrimerAnio);
}

// Order matters here. The list rows must exist before a year is selected. The labels are set while
// m_reconstruyendo blocks anioElegido's redraw. The days are laid out before the colours are
// reset. Today, the selection and the marked dates are painted last, over those reset colours.
void Almanaque::RefrescarCalendario()
{
    m_reconstruyendo = true;
    // Rows are created only when missing, so later refreshes rewrite the same 203 rows.
    for (int i = 0; i <= kUltimoAnio - kPrimerAnio; ++i) {
        QListWidgetItem* it = lstYear->item(i);
        if (!it)
            it = new QListWidgetItem(lstYear);
        it->setText(QString::number(kPrimerAnio + i));
        it->setData(Qt::UserRole, kPrimerAnio + i);
    }
    m_fechaMostrada = m_value;
    lblMes->setText(QString::number(m_fechaMostrada.month()));
    seleccionarAnio(m_fechaMostrada.year());
    lblYear->setText(QString::number(m_fechaMostrada.year()));
    m_reconstruyendo = false;
    // The month's name is entry month − 1 of ListaMeses, so March reads entry 2.
    MonthYearLabel->setText(ListaMeses().value(m_fechaMostrada.month() - 1) + QLatin1Char(' ') + QString::number(m_fechaMostrada.year()));
    LlenarDias();
    for (auto* b : dateLabel) {
        b->setBackColor(ColorGuardado::RGB(255, 255, 255));
        b->setXPDefaultColors(true);
        b->setForeColor(ColorGuardado::Resaltado);
    }
    for (auto* l : lblDias)
        pintarTexto(l, kGrisNombres);
    MarcarHoy();
    MarcarSeleccion();
    DisponerCajaAnio();
    MarcarLista();
}

// Keeps the box's width and sets its height to 300 design twips. The arrow picture goes against
// the right edge with a 30-twip margin, and the year text fills the rest. The year list drops 20
// twips below the box, as wide as it and 1500 twips high. The resize here raises a Resize event
// that calls this again; that second call finds the same size and changes nothing more.
void Almanaque::DisponerCajaAnio()
{
    const QRect caja = PicContenedor->geometry();
    PicContenedor->resize(caja.width(), tw(0, 0, 0, 300).height());
    const int w = PicContenedor->width();
    PicBoton->move(w - (PicBoton->width() + Twips::aPx(30 * kEscala)), Twips::aPx(30 * kEscala));
    lblYear->setGeometry(Twips::aPx(90 * kEscala), PicBoton->y() + Twips::aPx(10 * kEscala) - 4,
                         w - PicBoton->width() - Twips::aPx(30 * kEscala), Twips::aPx(240 * kEscala));
    lstYear->setGeometry(caja.left(), caja.top() + PicContenedor->height() + Twips::aPx(20 * kEscala), w,
                         Twips::aPx(1500 * kEscala));
}

// Buttons before position m_primerDiaSemana are hidden, and day d goes on button m_primerDiaSemana
// + d − 2, as BotonDelDia computes. For example, with 3 and a 30-day month, buttons 0 and 1 are
// hidden, days 1 to 30 fill buttons 2 to 31, and buttons 32 to 41 are hidden.
void Almanaque::LlenarDias()
{
    const int anio = m_fechaMostrada.year(), mes = m_fechaMostrada.month();
    const int dias = DiasDelMes(anio, mes);
    m_primerDiaSemana = DiaSemana(QDate(anio, mes, 1));
    for (int i = 0; i < m_primerDiaSemana - 1; ++i)
        dateLabel[i]->hide();
    int d = 1;
    for (int p = m_primerDiaSemana; p <= 42; ++p, ++d) {
        BriselButton* b = dateLabel[p - 1];
        if (d <= dias) {
            // Days below 10 get two leading blanks, so comparisons with a day number trim the
            // caption first, while ResaltarElegido compares whole captions.
            b->setCaption(d < 10 ? QStringLiteral("  %1").arg(d) : QString::number(d));
            b->show();
        } else {
            b->hide();
        }
    }
}

// Applies only when the month shown is today's month; it changes the caption colour, not the
// background.
void Almanaque::MarcarHoy()
{
    const QDate hoy = QDate::currentDate();
    if (m_fechaMostrada.month() == hoy.month() && m_fechaMostrada.year() == hoy.year())
        dateLabel[BotonDelDia(hoy.day())]->setForeColor(ColorGuardado::deQColor(kVerde));
}

void Almanaque::MarcarSeleccion()
{
    const QColor c = m_value == QDate::currentDate() ? kVerde : kRojo;
    for (auto* b : dateLabel)
        if (b->Caption().trimmed() == QString::number(m_value.day()))
            b->setForeColor(ColorGuardado::deQColor(c));
}

// Every visible button goes back to the normal caption colour except the one whose caption is
// exactly this text, which turns red; today is then painted green again on top.
void Almanaque::ResaltarElegido(const QString& caption)
{
    for (auto* b : dateLabel) {
        if (b->isHidden())
            continue;
        b->setForeColor(b->Caption() == caption ? ColorGuardado::deQColor(kRojo) : ColorGuardado::Resaltado);
    }
    MarcarHoy();
}

// Marks are compared with m_value's month and year, which RefrescarCalendario,
// MostrarMesEncabezado and elegirDia keep on the month shown. Each button showing a day number is
// reset to white and turns light green when any listed date falls on it; buttons with empty
// captions are skipped.
void Almanaque::MarcarLista()
{
    // An empty list, or one whose first text is empty, marks nothing and leaves the backgrounds as
    // they are.
    if (m_listaFechas.isEmpty() || m_listaFechas[0].isEmpty())
        return;
    const int M = m_value.month(), Y = m_value.year();
    QVector<QDate> fechas;
    // A text that is no date marks nothing.
    for (const QString& t : m_listaFechas)
        fechas << FechaDeValor(t).value_or(QDate());
    for (auto* b : dateLabel) {
        bool ok = false;
        const int dia = b->Caption().trimmed().toInt(&ok);
        if (!ok)
            continue;
        b->setBackColor(ColorGuardado::RGB(255, 255, 255));
        for (const QDate& f : fechas)
            if (f.isValid() && f.month() == M && f.year() == Y && f.day() == dia) {
                b->setBackColor(ColorGuardado::deQColor(kMarcado));
                break;
            }
    }
}

// Rebuilds the month from lblMes and the selected year, so the arrows only need to change those
// first. m_value moves to day 1 of that month without ChangeValue, and the chosen day keeps its
// red caption if a button in the new month shows the same caption.
void Almanaque::MostrarMesEncabezado()
{
    // During RefrescarCalendario the labels are only half set, so a redraw triggered by the list
    // selection is skipped; the refresh draws the days itself.
    if (m_reconstruyendo)
        return;
    const int m = lblMes->text().toInt(), y = anioSeleccionado();
    m_fechaMostrada = QDate(y, m, 1);
    MonthYearLabel->setText(ListaMeses().value(m - 1) + QLatin1Char(' ') + QString::number(y));
    m_value = m_fechaMostrada;
    LlenarDias();
    ResaltarElegido(m_diaElegido);
    MarcarLista();
}

// Row −1 arrives when the list has no current row and is ignored.
void Almanaque::anioElegido(int fila)
{
    if (fila < 0)
        return;
    lstYear->hide();
    lblYear->setText(lstYear->item(fila)->text());
    MostrarMesEncabezado();
}

void Almanaque::elegirDia(int i)
{
    m_diaElegido = dateLabel[i]->Caption();
    ResaltarElegido(m_diaElegido);
    MarcarHoy();
    // m_value is built from the two labels, so it follows whatever month and year they currently
    // show.
    m_value = QDate(lblYear->text().toInt(), lblMes->text().toInt(), m_diaElegido.trimmed().toInt());
    lblFechaSeleccionada->setText(m_value.toString(QStringLiteral("dd/MM/yyyy")));
    lblFechaSeleccionada->adjustSize();
    emit ChangeValue(m_value);
}

// In December the month wraps to January of the next year, except in 2101, where it stays. The
// year change already redraws through anioElegido, and the call below redraws again with the same
// labels. ChangeMonth is emitted in every case.
void Almanaque::MonthUp_Click()
{
    const int m = lblMes->text().toInt();
    if (m < 12) {
        lblMes->setText(QString::number(m + 1));
    } else if (anioSeleccionado() != kUltimoAnio) {
        lblMes->setText(QStringLiteral("1"));
        seleccionarAnio(anioSeleccionado() + 1);
    }
    MostrarMesEncabezado();
    emit ChangeMonth();
}

// January steps back to December of the year before, stopping at 1899; ChangeMonth is emitted even
// at that end.
void Almanaque::monthDn()
{
    const int m = lblMes->text().toInt();
    if (m > 1) {
        lblMes->setText(QString::number(m - 1));
    } else if (anioSeleccionado() != kPrimerAnio) {
        lblMes->setText(QStringLiteral("12"));
        seleccionarAnio(anioSeleccionado() - 1);
    }
    MostrarMesEncabezado();
    emit ChangeMonth();
}

// The month is redrawn through the list's row change and anioElegido, and MarcarLista then
// repaints the marks for the new m_value. At either end of the list only ChangeYear is emitted.
void Almanaque::yearUp()
{
    if (anioSeleccionado() != kUltimoAnio)
        seleccionarAnio(anioSeleccionado() + 1);
    MarcarLista();
    emit ChangeYear();
}

void Almanaque::yearDn()
{
    if (anioSeleccionado() != kPrimerAnio)
        seleccionarAnio(anioSeleccionado() - 1);
    MarcarLista();
    emit ChangeYear();
}

// PropiedadCambiada is emitted before the view is rebuilt from the new date.
void Almanaque::setValue(const QDate& d)
{
    m_value = d;
    emit PropiedadCambiada(QStringLiteral("Value"));
    RefrescarCalendario();
    MarcarSeleccion();
}

void Almanaque::ListSelect(const QStringList& List)
{
    m_listaFechas = List;
    RefrescarCalendario();
}

// A bag without "Value" keeps the current date. Nothing is redrawn until the next refresh, such as
// when the widget is shown.
void Almanaque::LeerPropiedades(const QVariantMap& bolsa)
{
    m_value = bolsa.value(QStringLiteral("Value"), m_value).toDate();
}

// A date equal to the day the widget was created is not written, so reading the bag back leaves
// m_value as it was.
QVariantMap Almanaque::GuardarPropiedades() const
{
    QVariantMap m;
    if (m_value != m_fechaPorDefecto)
        m.insert(QStringLiteral("Value"), m_value);
    return m;
}

// The list given by ListSelect is drawn by this refresh and then dropped, so later refreshes mark
// nothing until ListSelect is called again.
void Almanaque::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    RefrescarCalendario();
    m_listaFechas = QStringList { QString() };
}

void Almanaque::resizeEvent(QResizeEvent*)
{
    const QSize s = tw(0, 0, 3945, 4275).size();
    if (size() != s)
        resize(s);
}

// A press on the calendar's own background closes the year list.
void Almanaque::mousePressEvent(QMouseEvent*) { lstYear->hide(); }

// PicBoton presses are consumed so no other handler sees them; all other events go on to their
// targets after the handling here.
bool Almanaque::eventFilter(QObject* o, QEvent* e)
{
    if (o == PicBoton && e->type() == QEvent::MouseButtonPress) {
        lstYear->setVisible(!lstYear->isVisible());
        lstYear->raise();
        if (lstYear->isVisible()) {
            lstYear->setFocus();
            // The current year is scrolled to the middle, so it is visible as soon as the list
            // opens.
            lstYear->scrollToItem(lstYear->currentItem(), QAbstractItemView::PositionAtCenter);
        }
        return true;
    }
    // Because opening the list gave it the focus, a tap anywhere else closes it.
    if (o == lstYear && e->type() == QEvent::FocusOut)
        lstYear->hide();
    if (o == PicContenedor && e->type() == QEvent::Resize)
        DisponerCajaAnio();
    if (o == PicContenedor && e->type() == QEvent::Paint) {
        QPainter p(PicContenedor);
        p.setPen(kPlata);
        p.drawRect(PicContenedor->rect().adjusted(0, 0, -1, -1));
    }
    if (o == PicDias && e->type() == QEvent::Paint) {
        QPainter p(PicDias);
        p.setPen(QPen(kPlata, kEscala));
        p.drawLine(tw(120, 360, 0, 0).topLeft(), tw(3360, 360, 0, 0).topLeft());
    }
    return QWidget::eventFilter(o, e);
}

// Draws the frame around the month number, the frame around the days area and the line above the
// picked-date row, all placed in design twips.
void Almanaque::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(kPlata, kEscala));
    p.drawRect(tw(1995, 315, 450, 300));
    p.drawRect(tw(120, 720, 3735, 3375));
    p.setPen(QPen(kGrisNombres, kEscala));
    p.drawLine(tw(360, 3600, 0, 0).topLeft(), tw(3600, 3600, 0, 0).topLeft());
}
