/*
 * Shows the signed-in person's attendance as a month calendar of day buttons, a table of the
 * people on a touched day, and a table of the person's entries and exits for the month. The
 * constructor creates all 32 day buttons once and hides them. CargarCalendario places the ones
 * AsistenciaIndividual::Calendario gives for FechaCalendario into the grid and paints their
 * backgrounds. It then hands over to MarcarProgramacion, which colours the text of programmed
 * days, fills the day's people and reloads the month through CargarAsistenciaMes. The month arrows
 * only move FechaCalendario and rebuild. Each button's "fondo" property carries its background
 * from CargarCalendario to later restyles.
 */
#include "staff/screens/DialogAsistIndividual.h"
#include "data/Utilidades.h"
#include "shell/clsUsuario.h"
#include "staff/AsistenciaIndividual.h"
#include "staff/screens/ControlesPersonal.h"
#include "ui/touch/BtnGeneral.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dialog_asist_individual {

const QString Verde = QStringLiteral("#00FF00");      // today
const QString Gris = QStringLiteral("#808080");       // Sundays
// Text colour of the days the person is programmed; it only changes the text, so the background
// set in CargarCalendario stays.
const QString TextoProgramado = QStringLiteral("#00C000");

// An empty colour falls back to the palette, so estilo(b, {}, {}) returns a button to its plain
// look; each call replaces the whole stylesheet.
void estilo(QPushButton* b, const QString& fondo, const QString& texto)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; font-size: 16pt; font-weight: bold; border: 1px solid #a0a0a0; }")
                         .arg(fondo.isEmpty() ? QStringLiteral("palette(button)") : fondo,
                              texto.isEmpty() ? QStringLiteral("palette(button-text)") : texto));
}

} // namespace dialog_asist_individual

namespace dai = dialog_asist_individual;

DialogAsistIndividual::DialogAsistIndividual(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Asistencia Individual"));
    Frame1 = new QGroupBox;
    QFont titulo = Frame1->font();
    titulo.setPointSize(14);
    titulo.setBold(true);
    Frame1->setFont(titulo);
    Label1 = new QPushButton(QStringLiteral("◀"));
    Label3 = new QPushButton(QStringLiteral("▶"));
    for (QPushButton* b : {Label1, Label3}) {
        b->setMinimumSize(64, 48);
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* calendario = new QVBoxLayout(Frame1);
    auto* navegar = new QHBoxLayout;
    navegar->addWidget(Label1);
    navegar->addStretch();
    navegar->addWidget(Label3);
    calendario->addLayout(navegar);
    auto* semana = new QGridLayout;
    const QStringList dias{QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("J"), QStringLiteral("V"),
                           QStringLiteral("S"), QStringLiteral("D")};
    // Row 0 holds the weekday letters with Monday in column 0, so column 6 is Sunday and day
    // buttons start at row 1.
    for (int c = 0; c < 7; ++c) {
        auto* l = new QLabel(dias[c]);
        l->setAlignment(Qt::AlignCenter);
        semana->addWidget(l, 0, c);
    }
    // Kept so CargarCalendario can take the day buttons out of this grid and put them back for
    // each month.
    m_dias = semana;
    // Index d is day d, so MatCal[d] needs no offset; button 0 is made only to keep that mapping
    // and gets no click handler. Each lambda reads FechaCalendario when clicked, so the same
    // button means day d of whatever month is shown.
    for (int d = 0; d <= 31; ++d) {
        auto* b = new QPushButton(d == 0 ? QString() : QString::number(d));
        b->setMinimumSize(56, 48);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        MatCal << b;
        if (d > 0)
            connect(b, &QPushButton::clicked, this, [this, d] {
                MarcarProgramacion(QDate(FechaCalendario.year(), FechaCalendario.month(), d));
            });
    }
    calendario->addLayout(semana);
    Label4 = new QLabel;
    Label4->setWordWrap(true);
    calendario->addWidget(Label4);
    calendario->addStretch();

    MSFlexGrid1 = new QTableWidget(0, 2);
    MSFlexGrid1->setHorizontalHeaderLabels({QStringLiteral("nombre"), QStringLiteral("funcion")});
    MSFlexGrid1->setColumnWidth(0, 260);
    MSFlexGrid1->setColumnWidth(1, 180);
    ControlesPersonal::Arrastrable(MSFlexGrid1);
    lblNombre = new QLabel;
    QFont negrita = lblNombre->font();
    negrita.setBold(true);
    negrita.setPointSize(12);
    lblNombre->setFont(negrita);
    MSFlexGrid3 = new QTableWidget(0, 4);
    MSFlexGrid3->setHorizontalHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Entrada"), QStringLiteral("Salida"), QStringLiteral("Tiempo")});
    for (int c = 0; c < 4; ++c)
        MSFlexGrid3->setColumnWidth(c, c == 0 ? 130 : 110);
    ControlesPersonal::Arrastrable(MSFlexGrid3);
    cmdCerrar = new BtnGeneral;
    cmdCerrar->setTipo(3);
    cmdCerrar->setMinimumSize(140, 64);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Frame1, 3);
    izquierda->addWidget(new QLabel(QStringLiteral("Personas del día")));
    izquierda->addWidget(MSFlexGrid1, 2);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(lblNombre);
    derecha->addWidget(MSFlexGrid3, 1);
    derecha->addWidget(cmdCerrar, 0, Qt::AlignRight);
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addLayout(derecha, 1);

    connect(Label1, &QPushButton::clicked, this, &DialogAsistIndividual::MesAnterior);
    connect(Label3, &QPushButton::clicked, this, &DialogAsistIndividual::MesSiguiente);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    resize(1100, 700);
    // Opens on the current month; CargarCalendario also fills both tables through
    // MarcarProgramacion.
    FechaCalendario = QDate::currentDate();
    CargarCalendario();
}

void DialogAsistIndividual::CargarCalendario()
{
    // Every button is hidden, unstyled and removed before the new month is placed, so a day such
    // as 31 does not linger after moving to a 30-day month. removeWidget keeps the button alive in
    // MatCal.
    for (QPushButton* b : MatCal) {
        b->hide();
        dai::estilo(b, {}, {});
        m_dias->removeWidget(b);
    }
    Frame1->setTitle(AsistenciaIndividual::TituloMes(FechaCalendario));
    // Only the day number is kept, so a month's own date is never compared.
    const int hoy = QDate::currentDate().day();
    for (const auto& c : AsistenciaIndividual::Calendario(FechaCalendario)) {
        QPushButton* b = MatCal[c.dia];
        // Today's number is green in every month shown; Sundays are grey.
        const QString fondo = c.columna == 6 ? dai::Gris : (c.dia == hoy ? dai::Verde : QString());
        // Stored because MarcarProgramacion rewrites the stylesheet and must restore this
        // background.
        b->setProperty("fondo", fondo);
        dai::estilo(b, fondo, {});
        // Calendar rows shift down by one to leave row 0 for the weekday letters.
        m_dias->addWidget(b, c.fila + 1, c.columna);
        b->show();
    }
    // FechaCalendario acts as the touched day, so the day table and the month table match the
    // month just drawn.
    MarcarProgramacion(FechaCalendario);
}

void DialogAsistIndividual::MesAnterior()
{
    FechaCalendario = AsistenciaIndividual::MesAnterior(FechaCalendario);
    CargarCalendario();
}

void DialogAsistIndividual::MesSiguiente()
{
    FechaCalendario = AsistenciaIndividual::MesSiguiente(FechaCalendario);
    CargarCalendario();
}

void DialogAsistIndividual::MarcarProgramacion(const QDate& fecha)
{
    const QString nombre = UsuarioActual().Nombre();
    const QSet<int> programados = AsistenciaIndividual::DiasProgramados(nombre, fecha.year(), fecha.month());
    // Starts at 1 to skip the unused button 0. Buttons hidden for this month are restyled too,
    // which does not show them.
    for (int d = 1; d < MatCal.size(); ++d)
        dai::estilo(MatCal[d], MatCal[d]->property("fondo").toString(), programados.contains(d) ? dai::TextoProgramado : QString());

    // A day without anyone empties the list rather than leave another day's people under it.
    QVector<QStringList> filas;
    for (Recordset rs = AsistenciaIndividual::PersonasDelDia(fecha); !rs.Eof(); rs.MoveNext())
        filas << QStringList{rs.Texto(QStringLiteral("nombre")), rs.Texto(QStringLiteral("funcion"))};
    ControlesPersonal::LlenarTabla(MSFlexGrid1, filas);
    Label4->setText(QStringLiteral("Los dias en verde son los  programados para :") + QStringLiteral("  ") + nombre);
    // The month table is rebuilt on every touched day, not only when the month changes.
    CargarAsistenciaMes();
}

void DialogAsistIndividual::CargarAsistenciaMes()
{
    const QString nombre = UsuarioActual().Nombre();
    // Months run 1..12 and the list is zero-based, so March reads index 2; value() gives an empty
    // string for an index outside the list.
    lblNombre->setText(QStringLiteral("Asistencia ") + nombre + QLatin1Char('\n') + ListaMeses().value(FechaCalendario.month() - 1)
                       + QLatin1Char(' ') + QString::number(FechaCalendario.year()));
    QVector<QStringList> filas;
    // Entry, exit and time go into the table as the strings AsistenciaMes gives; only the date is
    // formatted.
    for (const auto& f : AsistenciaIndividual::AsistenciaMes(nombre, FechaCalendario.year(), FechaCalendario.month()))
        filas << QStringList{f.fecha.toString(QStringLiteral("dd/MM/yyyy")), f.entrada, f.salida, f.tiempo};
    ControlesPersonal::LlenarTabla(MSFlexGrid3, filas);
}
