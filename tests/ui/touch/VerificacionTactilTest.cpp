/*
 * Tests VerificacionTactil::Revisar, which looks through a shown window and returns a list of
 * Falta for what a finger cannot touch or read. The faults cover targets that are too small, text
 * that is cut, widgets cut by their parent or the screen, widgets covered by another, and captions
 * asking for a right click. A table of cases builds one arrangement in a fresh 400 x 300 window.
 * Each case expects either no fault, or exactly one fault naming the widget called "objeto", which
 * every helper builder uses as its name. Later tests check a window larger than the screen and
 * that GuardarCaptura fails the test when its screenshot shows a fault. They also check that open
 * drop-down lists, completion lists and menus, which are windows of their own, are looked at
 * together with the window they came from.
 */
#include "Capturas.h"
#include "VerificacionTactil.h"
#include "ui/touch/Tactil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QStyledItemDelegate>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStyleFactory>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of 400 x 300 with one widget placed by `poner`; the fault the check must find in it
// (empty: none) and the object it must name.
struct CasoDedo {
    // The case's description, streamed into failure messages.
    const char* caso;
    std::function<void(QWidget*)> poner;
    // The expected fault as UTF-8 text, compared with Falta::que.
    const char* falta;
};

// Each builder names its widget "objeto", because the table expects the single fault to name that
// object.
QPushButton* boton(QWidget* v, const char* texto, const QRect& g)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), v);
    b->setObjectName(QStringLiteral("objeto"));
    b->setGeometry(g);
    return b;
}

QLabel* etiqueta(QWidget* v, const char* texto, const QRect& g)
{
    auto* l = new QLabel(QString::fromUtf8(texto), v);
    l->setObjectName(QStringLiteral("objeto"));
    l->setGeometry(g);
    return l;
}

// Three rows and one column, filling the window apart from a 10 px margin, so the header text and
// the row heights are what each case varies.
QTableWidget* tabla(QWidget* v, int altoFila, const char* encabezado, int anchoColumna)
{
    auto* t = new QTableWidget(3, 1, v);
    t->setObjectName(QStringLiteral("objeto"));
    t->setGeometry(10, 10, 380, 280);
    t->setHorizontalHeaderLabels({ QString::fromUtf8(encabezado) });
    t->ensurePolished();   // the application's touch rows first, then this grid's own
    // The minimum section size is lowered to 10, so a default of 20 is not raised to the style's
    // minimum and the grid really has short rows.
    t->verticalHeader()->setMinimumSectionSize(10);
    t->verticalHeader()->setDefaultSectionSize(altoFila);
    // Set after polishing so that a narrow column, such as 40, really cuts its header text.
    t->setColumnWidth(0, anchoColumna);
    return t;
}

QDateEdit* fecha(QWidget* v)
{
    // The builder sets no geometry; callers place the box at the width under test.
    auto* d = new QDateEdit(QDate(2026, 12, 12), v);
    d->setObjectName(QStringLiteral("objeto"));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// Six tabs a finger tall on a bar of 300 px: the bar shows its arrows.
QTabBar* pestanas(QWidget* v, const QString& estilo)
{
    auto* t = new QTabBar(v);
    t->setObjectName(QStringLiteral("objeto"));
    // The extra style is appended after the defaults, so a caller's rule, such as the scroller
    // width, can add to them.
    t->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: %1px; min-width: 90px; } ").arg(Tactil::AltoDedo) + estilo);
    for (int i = 1; i <= 6; ++i)
        t->addTab(QStringLiteral("Hoja %1").arg(i));
    t->setUsesScrollButtons(true);
    // Six tabs at least 90 px wide need 540 px or more, well beyond the 300 px bar, so the scroll
    // arrows show.
    t->setGeometry(10, 10, 300, t->sizeHint().height());
    return t;
}

// A list longer than its box: its scroll bar shows.
QTableWidget* lista(QWidget* v, const QString& estiloBarra)
{
    // Rows a finger tall, so the scroll bar is the only thing under test.
    QTableWidget* t = tabla(v, Tactil::AltoDedo, "Mesa", 100);
    t->setObjectName(QStringLiteral("objeto"));
    t->setRowCount(40);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // An empty style leaves the bar as the application's touch style draws it.
    if (!estiloBarra.isEmpty())
        t->verticalScrollBar()->setStyleSheet(estiloBarra);
    return t;
}

TEST(VerificacionTactil, FindsWhatAFingerCannotTouchOrReadAndNothingElse)
{
    const CasoDedo casos[] = {
        { "a button as tall as a finger", [](QWidget* v) { boton(v, "Aceptar", { 10, 10, 120, Tactil::AltoDedo }); }, "" },
        { "a button 30 px tall", [](QWidget* v) { boton(v, "Aceptar", { 10, 10, 120, 30 }); }, "pequeño" },
        { "an icon button 32 px wide", [](QWidget* v) { boton(v, "", { 10, 10, 32, 48 }); }, "pequeño" },
        { "a text box 28 px tall", [](QWidget* v) {
              auto* e = new QLineEdit(v);
              e->setObjectName(QStringLiteral("objeto"));
              e->setGeometry(10, 10, 200, 28);
          }, "pequeño" },
        { "a read-only box 28 px tall shows, it is not touched", [](QWidget* v) {
              // This box is not named objeto, and the case expects no fault at all: a read-only
              // field is only looked at, so its height is not held to a finger's.
              auto* e = new QLineEdit(QStringLiteral("12"), v);
              e->setReadOnly(true);
              e->setGeometry(10, 10, 200, 28);
          }, "" },
        { "a check box 26 px tall", [](QWidget* v) {
              auto* c = new QCheckBox(QStringLiteral("Activo"), v);
              c->setObjectName(QStringLiteral("objeto"));
              c->setGeometry(10, 10, 200, 26);
          }, "pequeño" },
        { "a caption wider than its button", [](QWidget* v) { boton(v, "Valor Cuenta mas Propina", { 10, 10, 60, 48 }); }, "texto cortado" },
        { "a label that fits", [](QWidget* v) { etiqueta(v, "Por pagar", { 10, 10, 200, 30 }); }, "" },
        { "a label narrower than its text", [](QWidget* v) { etiqueta(v, "Valor Cuenta mas Propina", { 10, 10, 60, 30 }); }, "texto cortado" },
        { "a label lower than its letters", [](QWidget* v) { etiqueta(v, "Total", { 10, 10, 200, 6 }); }, "texto cortado" },
        { "a label half outside its window", [](QWidget* v) { etiqueta(v, "Total", { 360, 10, 80, 30 }); }, "cortado por su padre" },
        { "a button outside its panel", [](QWidget* v) {
              // The panel is 200 x 200, but the button spans x 150 to 270, so its parent's edge
              // cuts it while the 400 x 300 window does not.
              auto* panel = new QWidget(v);
              panel->setGeometry(0, 0, 200, 200);
              boton(panel, "Salir", { 150, 150, 120, 48 });
          }, "cortado por su padre" },
        { "content below a scroll area's fold scrolls, it is not cut", [](QWidget* v) {
              // The area shows 100 px of a 600 px content, and the button at y 500 is reached by
              // scrolling, not cut.
              auto* area = new QScrollArea(v);
              area->setGeometry(0, 0, 400, 100);
              // The content has no parent until setWidget gives it to the area.
              auto* contenido = new QWidget;
              contenido->resize(380, 600);
              boton(contenido, "Salir", { 10, 500, 120, 48 });
              area->setWidget(contenido);
          }, "" },
        { "grid rows 20 px tall", [](QWidget* v) { tabla(v, 20, "Mesa", 100); }, "pequeño" },
        { "grid rows a finger tall", [](QWidget* v) { tabla(v, Tactil::AltoDedo, "Mesa", 100); }, "" },
        { "a grid only read, its rows 30 px tall, takes no touch", [](QWidget* v) {
              // TablaDeLectura makes the grid read-only for touch, so 30 px rows raise no fault.
              Tactil::TablaDeLectura(tabla(v, 30, "Total", 100), 30);
          }, "" },
        { "a column header cut by its column", [](QWidget* v) { tabla(v, Tactil::AltoDedo, "Tiempo (min)", 40); }, "texto cortado" },
        { "a header that wraps between its words in a high header", [](QWidget* v) {
              QTableWidget* t = tabla(v, Tactil::AltoDedo, "Registro Manual", 70);
              // With word wrap and a 53 px header, "Registro Manual" can break between its words
              // inside 70 px.
              t->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
              t->horizontalHeader()->setFixedHeight(53);
          }, "" },
        { "a wrapping header whose longest word is cut", [](QWidget* v) {
              // At 30 px even the longest single word does not fit, so the header text is cut.
              QTableWidget* t = tabla(v, Tactil::AltoDedo, "Registro Manual", 30);
              t->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
              t->horizontalHeader()->setFixedHeight(53);
          }, "texto cortado" },
        { "a date box that shows only part of its year", [](QWidget* v) { fecha(v)->setGeometry(10, 10, 100, Tactil::AltoDedo); }, "texto cortado" },
        { "a date box with a calendar, at the width it asks for", [](QWidget* v) {
              QDateEdit* d = fecha(v);
              // The width from sizeHint leaves room for the whole date and the calendar button;
              // the 100 px case before this one cuts the year.
              d->setGeometry(10, 10, d->sizeHint().width(), Tactil::AltoDedo);
          }, "" },
        { "a hidden small button is not on the screen", [](QWidget* v) { boton(v, "Ok", { 10, 10, 20, 20 })->hide(); }, "" },
        { "tabs wider than their bar, with arrows a finger wide", [](QWidget* v) { pestanas(v, QString()); }, "" },
        { "tabs wider than their bar, with arrows narrower than a finger", [](QWidget* v) {
              // A 40 px scroller is narrower than a finger, so the arrows are reported as too
              // small.
              pestanas(v, QStringLiteral("QTabBar::scroller { width: 40px; }"));
          }, "pequeño" },
        { "a list's scroll bar as the touch style draws it", [](QWidget* v) { lista(v, QString()); }, "" },
        { "a list's scroll bar 16 px wide", [](QWidget* v) { lista(v, QStringLiteral("QScrollBar:vertical { width: 16px; }")); }, "pequeño" },
        { "a panel laid over a button", [](QWidget* v) {
              boton(v, "Mesa 5", { 10, 10, 120, 60 });
              auto* panel = new QLabel(QStringLiteral("Pendientes"), v);
              // The label spans x 60 to 260 and y 20 to 120, over the button's x 10 to 130 and y
              // 10 to 70. The fault names the covered button, the only widget called objeto.
              panel->setGeometry(60, 20, 200, 100);
          }, "tapado" },
        { "a panel beside a button", [](QWidget* v) {
              boton(v, "Mesa 5", { 10, 10, 120, 60 });
              auto* panel = new QLabel(QStringLiteral("Pendientes"), v);
              // The label starts at x 140, right of the button's edge at 130, so nothing overlaps.
              panel->setGeometry(140, 20, 200, 100);
          }, "" },
        { "a list that stays laid over a button", [](QWidget* v) {
              boton(v, "Mesa 5", { 10, 10, 120, 60 });
              QTableWidget* t = tabla(v, Tactil::AltoDedo, "Mostrador", 100);
              // Renamed, so the covered button stays the only objeto.
              t->setObjectName(QStringLiteral("pendientes"));
              t->setGeometry(60, 20, 200, 200);
          }, "tapado" },
        { "a list a touch opened over a button, until a choice is made", [](QWidget* v) {
              boton(v, "Mesa 5", { 10, 10, 120, 60 });
              QTableWidget* t = tabla(v, Tactil::AltoDedo, "Resultados", 100);
              t->setObjectName(QStringLiteral("resultados"));
              t->setGeometry(60, 20, 200, 200);
              // Sobrepuesta marks the grid as opened by a touch, so lying over the button raises
              // no fault.
              Tactil::Sobrepuesta(t);
          }, "" },
        { "a list a touch opened that runs past its window's edge", [](QWidget* v) {
              QTableWidget* t = tabla(v, Tactil::AltoDedo, "Resultados", 100);
              // Even when marked as opened by a touch, the grid is held to its window: from y 100
              // with a height of 300 it reaches 400, past the window's 300.
              t->setGeometry(10, 100, 380, 300);
              Tactil::Sobrepuesta(t);
          }, "cortado por su padre" },
        { "a caption that asks for the right button", [](QWidget* v) { etiqueta(v, "Click Derecho Traslado", { 10, 10, 300, 30 }); }, "pide clic derecho" },
        { "a caption that says how to move a table by finger", [](QWidget* v) {
              etiqueta(v, "Mantenga el dedo sobre la mesa", { 10, 10, 300, 30 });
          }, "" },
    };
    for (const CasoDedo& c : casos) {
        // Each case gets a fresh window, and unique_ptr deletes it and its children when the loop
        // turns.
        auto ventana = std::make_unique<QWidget>();
        ventana->resize(400, 300);
        c.poner(ventana.get());
        // Shown before Revisar; a hidden widget counts as not on the screen, as the hidden button
        // case expects.
        ventana->show();
        const QList<VerificacionTactil::Falta> faltas = VerificacionTactil::Revisar(ventana.get());
        QStringList dichas;
        for (const auto& f : faltas)
            dichas << f.Describir();
        const QString esperada = QString::fromUtf8(c.falta);
        if (esperada.isEmpty()) {
            EXPECT_TRUE(faltas.isEmpty()) << c.caso << ": " << dichas.join(u'\n').toStdString();
            continue;
        }
        // An ASSERT inside the loop ends the whole test, so cases after a failing one are not run.
        ASSERT_EQ(faltas.size(), 1) << c.caso << ": " << dichas.join(u'\n').toStdString();
        EXPECT_EQ(faltas[0].que, esperada) << c.caso;
        EXPECT_EQ(faltas[0].objeto, QStringLiteral("objeto")) << c.caso;
    }
}

TEST(VerificacionTactil, AWindowLargerThanTheScreenIsCutByIt)
{
    // The window is never shown; its 1600 x 900 size is expected to exceed the screen the test
    // runs on.
    QWidget ventana;
    ventana.resize(1600, 900);
    const auto faltas = VerificacionTactil::Revisar(&ventana);
    ASSERT_EQ(faltas.size(), 1);
    EXPECT_EQ(faltas[0].que, QStringLiteral("cortado por la pantalla"));
}

TEST(VerificacionTactil, EveryScreenshotFailsTheTestThatShowsAFault)
{
    // This passes only if the block causes exactly one nonfatal failure whose message contains
    // cmdImprimir, the name of the 32 x 32 button.
    EXPECT_NONFATAL_FAILURE(
        {
            QWidget ventana;
            ventana.resize(300, 200);
            auto* b = new QPushButton(QStringLiteral("Imprimir"), &ventana);
            b->setObjectName(QStringLiteral("cmdImprimir"));
            b->setGeometry(10, 10, 32, 32);
            GuardarCaptura(&ventana, QStringLiteral("touch"), QStringLiteral("verificacion_boton_chico"));
        },
        "cmdImprimir");
}


// An open drop-down's list is looked at with its window: entries smaller than a fingertip are
// found there too.
TEST(VerificacionTactil, LooksInsideAnOpenDropDownList)
{
    // A delegate that gives every entry the same height, so the open list's rows are exactly the
    // height under test.
    struct Entradas : QStyledItemDelegate {
        int alto;
        Entradas(int a, QObject* p) : QStyledItemDelegate(p), alto(a) {}
        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {120, alto}; }
    };
    // 16 px entries must be found; entries a finger tall must not.
    for (const int alto : {16, Tactil::AltoDedo}) {
        QWidget ventana;
        ventana.resize(400, 300);
        auto* lista = new QComboBox(&ventana);
        lista->setGeometry(10, 10, 220, Tactil::AltoDedo);
        lista->addItems({QStringLiteral("COCINA"), QStringLiteral("BARRA"), QStringLiteral("Ninguna")});
        ventana.show();
        // Set before showPopup, so the open list is laid out with these heights.
        lista->setItemDelegate(new Entradas(alto, lista));
        lista->showPopup();
        // Lets the popup appear before Revisar looks for it.
        QCoreApplication::processEvents();
        const QList<VerificacionTactil::Falta> faltas = VerificacionTactil::Revisar(&ventana);
        // Closed after the check, before the window goes out of scope.
        lista->hidePopup();
        QStringList dichas;
        for (const auto& f : faltas)
            dichas << f.Describir();
        // Only "pequeño" faults shorter than a finger count, so other faults in the report do not
        // change the outcome.
        const bool pequenas = std::any_of(faltas.begin(), faltas.end(), [](const VerificacionTactil::Falta& f) {
            return f.que == QStringLiteral("pequeño") && f.tamano.height() < Tactil::AltoDedo;
        });
        EXPECT_EQ(pequenas, alto < Tactil::AltoDedo) << alto << ": " << dichas.join(u'\n').toStdString();
    }
}

// A completion's open list, a window of no parent, is looked at with the box's window: its rows
// are a fingertip tall under the touch style, and rows lower than that are found.
TEST(VerificacionTactil, LooksInsideAnOpenCompletionList)
{
    struct Entradas : QStyledItemDelegate {
        using QStyledItemDelegate::QStyledItemDelegate;
        // Every row 18 px tall, lower than a finger.
        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {120, 18}; }
    };
    for (const bool bajas : {false, true}) {
        QWidget ventana;
        ventana.resize(400, 300);
        auto* caja = new QLineEdit(&ventana);
        caja->setGeometry(10, 10, 220, Tactil::AltoDedo);
        auto* completar = new QCompleter(QStringList{QStringLiteral("LUIS MESA"), QStringLiteral("LUCIA PEREZ"), QStringLiteral("MARIA")}, caja);
        completar->setCaseSensitivity(Qt::CaseInsensitive);
        caja->setCompleter(completar);
        ventana.show();
        // "LU" matches two of the three names, case aside, so the popup has rows to check.
        completar->setCompletionPrefix(QStringLiteral("LU"));
        completar->complete();
        QAbstractItemView* lista = completar->popup();
        // qWaitFor processes events until the popup is visible or its default timeout passes; the
        // ASSERT ends the test if the popup never shows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return lista->isVisible(); }));
        if (bajas) {
            lista->setItemDelegate(new Entradas(lista));
            // The popup is already open, so its rows must be laid out again to take the 18 px
            // height.
            lista->doItemsLayout();
        } else {
            // Without the low delegate, the touch style itself must give rows at least a finger
            // tall.
            EXPECT_GE(lista->sizeHintForRow(0), Tactil::AltoDedo) << "the touch style's rows";
        }
        const QList<VerificacionTactil::Falta> faltas = VerificacionTactil::Revisar(&ventana);
        lista->hide();
        QStringList dichas;
        for (const auto& f : faltas)
            dichas << f.Describir();
        const bool pequenas = std::any_of(faltas.begin(), faltas.end(), [](const VerificacionTactil::Falta& f) {
            return f.que == QStringLiteral("pequeño") && f.tamano.height() < Tactil::AltoDedo;
        });
        EXPECT_EQ(pequenas, bajas) << dichas.join(u'\n').toStdString();
    }
}

// An open menu is looked at with its window: entries lower than a fingertip are found there.
TEST(VerificacionTactil, LooksInsideAnOpenMenu)
{
    // The plain desktop style's entries, and the touch style's.
    static QStyle* escritorio = QStyleFactory::create(QStringLiteral("Fusion"));
    for (const bool tactil : {false, true}) {
        QWidget ventana;
        ventana.resize(400, 300);
        ventana.show();
        auto* menu = new QMenu(&ventana);
        menu->setObjectName(QStringLiteral("objeto"));
        if (!tactil)
            menu->setStyle(escritorio);
        menu->addAction(QStringLiteral("Informe del mes"));
        menu->addAction(QStringLiteral("Generar tabla"));
        // The menu opens at the window's point 10, 10, converted to screen coordinates.
        menu->popup(ventana.mapToGlobal(QPoint(10, 10)));
        QCoreApplication::processEvents();
        const QList<VerificacionTactil::Falta> faltas = VerificacionTactil::Revisar(&ventana);
        menu->hide();
        QStringList dichas;
        for (const auto& f : faltas)
            dichas << f.Describir();
        const bool pequenas = std::any_of(faltas.begin(), faltas.end(), [](const VerificacionTactil::Falta& f) {
            // Faults are matched by their class, so only the menu's own entries count.
            return f.que == QStringLiteral("pequeño") && f.clase == QStringLiteral("QMenu");
        });
        EXPECT_EQ(pequenas, !tactil) << tactil << ": " << dichas.join(u'\n').toStdString();
    }
}

}
