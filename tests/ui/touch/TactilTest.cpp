#include "Ayudas.h"
#include "Capturas.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Tactil.h"

#include <QLocale>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QScroller>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A finger dragged up over the list, in small steps, as a touch screen reports it.
void arrastrarHaciaArriba(QAbstractScrollArea* area, int distancia)
{
    QWidget* v = area->viewport();
    QPoint p(v->width() / 2, v->height() - 20);
    QTest::mouseMove(v, p);
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, p);
    // A finger's pace, not a wait for anything: the scroller reads a drag from the time between
    // the moves, and moves that come all at once are no drag to it.
    for (int i = 0; i < 30; ++i) {
        p.ry() -= distancia / 30;
        QTest::mouseMove(v, p);
        QTest::qWait(5);
    }
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
}

bool esperar(const std::function<bool()>& condicion)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion() && reloj.elapsed() < 60000)   // a loaded machine's limit; ends when it holds
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condicion();
}

TEST(Tactil, TwoWordCaptionsOfTheStandardButtonAreNeverCut)
{
    for (const char* caption : {"Agregar nuevo", "Cargar Acceso", "Crear Nuevo", "Nuevo Producto", "Bloquear Productos",
                                "Bloquear Adicionales", "Exportar a Excel", "Exportar Recetas", "Importar de Excel"}) {
        BtnGeneral b;
        b.setTipo(9);
        b.setCaption(QString::fromUtf8(caption));
        EXPECT_TRUE(b.cmdGeneral->CaptionCabe(b.size())) << caption;
        QRect imagen, texto;
        b.cmdGeneral->Disposicion(b.size(), imagen, texto);
        EXPECT_FALSE(imagen.intersects(texto)) << caption;
        EXPECT_TRUE(b.cmdGeneral->rect().contains(texto)) << caption;
    }
    // A caption that fits keeps its picture above and its letters.
    BtnGeneral guardar;
    guardar.setTipo(1);
    QRect imagen, texto;
    guardar.cmdGeneral->Disposicion(guardar.size(), imagen, texto);
    EXPECT_LT(imagen.bottom(), texto.top());
    EXPECT_EQ(guardar.cmdGeneral->FuenteCaption(guardar.size()), guardar.cmdGeneral->font());

    QWidget w;
    auto* lay = new QHBoxLayout(&w);
    for (const char* caption : {"Agregar nuevo", "Cargar Acceso", "Bloquear Adicionales", "Guardar"}) {
        auto* b = new BtnGeneral(&w);
        b->setTipo(9);
        b->setCaption(QString::fromUtf8(caption));
        lay->addWidget(b);
    }
    w.show();
    ayudas::Captura(&w, QStringLiteral("BtnGeneral_dos_palabras"));
}

TEST(Tactil, ListsScrollByDraggingAndATouchIsStillAClick)
{
    QListWidget lista;
    for (int i = 0; i < 200; ++i)
        lista.addItem(QStringLiteral("Producto %1").arg(i));
    lista.resize(300, 400);
    Tactil::ListaTactil(&lista);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    EXPECT_TRUE(Tactil::EsArrastrable(&lista));
    // Rows a fingertip tall.
    EXPECT_GE(lista.visualItemRect(lista.item(0)).height(), Tactil::AltoDedo);

    const int elegida = lista.currentRow();
    arrastrarHaciaArriba(&lista, 300);
    EXPECT_TRUE(esperar([&] { return lista.verticalScrollBar()->value() > 100; })) << lista.verticalScrollBar()->value();
    EXPECT_EQ(lista.currentRow(), elegida);   // dragging chose nothing

    // A touch that does not move chooses the row under it, and scrolls nothing.
    QScroller* scroller = QScroller::scroller(lista.viewport());
    scroller->stop();   // the flick would glide on for a while
    ASSERT_EQ(scroller->state(), QScroller::Inactive);
    const int antes = lista.verticalScrollBar()->value();
    QListWidgetItem* tocado = lista.itemAt(QPoint(20, 100));
    ASSERT_NE(tocado, nullptr);
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, Qt::NoModifier, lista.visualItemRect(tocado).center());
    EXPECT_TRUE(esperar([&] { return lista.currentItem() == tocado; }));
    EXPECT_EQ(lista.verticalScrollBar()->value(), antes);
}

TEST(Tactil, GridsGetFingerRowsAndEveryScrollAreaOfTheApplicationDrags)
{
    Tactil::InstalarEnAplicacion();
    QTableWidget tabla(30, 3);
    tabla.verticalHeader()->setDefaultSectionSize(18);
    tabla.show();   // polished: the application's filter makes it a touch grid
    EXPECT_TRUE(Tactil::EsArrastrable(&tabla));
    EXPECT_GE(tabla.rowHeight(0), Tactil::AltoDedo);
    EXPECT_EQ(tabla.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);

    // Drop-downs open where a fingertip lands, and their text still fits beside the arrow.
    QDateEdit fecha(QDate(2024, 3, 9));
    fecha.setCalendarPopup(true);
    fecha.resize(200, Tactil::AltoDedo);
    fecha.show();
    QStyleOptionComboBox o;
    o.initFrom(&fecha);
    o.rect = fecha.rect();
    const QRect flecha = fecha.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, &fecha);
    const QRect texto = fecha.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &fecha);
    EXPECT_GE(flecha.width(), Tactil::AltoDedo);
    EXPECT_LT(texto.right(), flecha.left());
    EXPECT_GE(texto.width(), fecha.fontMetrics().horizontalAdvance(QStringLiteral("09/03/2024")));
    GuardarCaptura(&fecha, QStringLiteral("touch"), QStringLiteral("fecha_desplegable"));
}

// A style sheet sizes the arrows of the drop-downs under it; the touch layer tells it a
// fingertip, whether the sheet was there before the box or came with its parent.
TEST(Tactil, DropDownArrowsUnderAStyleSheetAreAFingertipWide)
{
    Tactil::InstalarEnAplicacion();
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("QComboBox, QDateEdit { min-height: 42px; padding: 0 6px; }"));
    auto* lay = new QVBoxLayout(&panel);
    auto* lista = new QComboBox(&panel);
    lista->setEditable(true);
    lista->addItems({QStringLiteral("Ninguna"), QStringLiteral("Archivo PDF (Documentos)")});
    auto* fecha = new QDateEdit(QDate(1976, 1, 1));
    fecha->setCalendarPopup(true);
    fecha->ensurePolished();   // polished alone, before its parent's sheet reaches it
    lay->addWidget(lista);
    lay->addWidget(fecha);
    panel.resize(400, 200);
    panel.show();
    QApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{lista, fecha}) {
        QStyleOptionComboBox o;
        o.initFrom(w);
        o.rect = w->rect();
        o.editable = true;
        o.subControls = QStyle::SC_All;
        EXPECT_GE(w->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, w).width(), Tactil::AltoDedo)
            << w->metaObject()->className();
    }
}

TEST(Tactil, SmallButtonsGrowToAFingertip)
{
    QWidget w;
    auto* lay = new QHBoxLayout(&w);
    auto* boton = new QPushButton(QStringLiteral("Reiniciar"), &w);
    auto* mas = new QPushButton(QStringLiteral("+"), &w);
    auto* marca = new QCheckBox(QStringLiteral("Lo vendo"), &w);
    for (QWidget* b : std::initializer_list<QWidget*>{boton, mas, marca})
        lay->addWidget(b);
    Tactil::BotonesTactiles(&w);
    w.show();
    for (QWidget* b : std::initializer_list<QWidget*>{boton, mas, marca})
        EXPECT_GE(b->height(), Tactil::AltoDedo) << b->metaObject()->className();
    EXPECT_GE(mas->width(), Tactil::AltoDedo);
    EXPECT_GE(boton->width(), boton->fontMetrics().horizontalAdvance(boton->text()));
}

TEST(Tactil, AWindowTakesTheWholeScreenWithoutAFrame)
{
    QWidget ventana;
    ventana.setMinimumSize(800, 600);
    Tactil::PantallaCompleta(&ventana);
    ASSERT_TRUE(ventana.isVisible());
    EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(ventana.geometry(), ventana.screen()->geometry());
}

} // namespace

TEST(Tactil, ADateIsTypedStraightThroughWhateverTheCursor)
{
    const struct {
        const char* desde;
        const char* teclas;   // "<" is Backspace
        const char* leida;
    } casos[] = {
        { "01/01/1976", "15032026", "15/03/2026" },
        { "01/01/1976", "2512", "25/12/1976" },          // day and month only: the year stays
        { "01/01/1976", "3", "31/01/1976" },             // read as it goes
        { "15/01/2024", "3102", "31/01/2024" },          // 31 February never shows...
        { "15/01/2024", "310220", "31/01/2024" },
        { "15/01/2024", "31032024", "31/03/2024" },      // ...and the month after it mends it
        { "01/01/1976", "29<8", "28/01/1976" },          // Backspace takes back the last digit
        { "01/01/1976", "1503202601", "01/03/2026" },    // a ninth digit starts a new date
    };
    for (const auto& c : casos) {
        QDateEdit fecha(QDate::fromString(QString::fromLatin1(c.desde), QStringLiteral("dd/MM/yyyy")));
        fecha.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        Tactil::FechaTactil(&fecha);
        fecha.show();
        fecha.setFocus();
        // The cursor anywhere: a finger lands where it lands.
        fecha.setCurrentSection(QDateTimeEdit::YearSection);
        for (const char t : std::string(c.teclas)) {
            if (t == '<')
                QTest::keyClick(&fecha, Qt::Key_Backspace);
            else
                QTest::keyClick(&fecha, t);
        }
        EXPECT_EQ(fecha.date().toString(QStringLiteral("dd/MM/yyyy")), QString::fromLatin1(c.leida)) << c.desde << " + " << c.teclas;
    }
}

TEST(Tactil, ADateBoxOpensACalendarForTheFinger)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Restaurar { QLocale l; ~Restaurar() { QLocale::setDefault(l); } } restaurar{antes};
    QWidget ventana;
    auto* fecha = new QDateEdit(QDate(2024, 3, 9), &ventana);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Tactil::FechaTactil(fecha);
    fecha->setGeometry(10, 10, 220, fecha->minimumHeight());
    ventana.resize(300, 80);
    EXPECT_TRUE(fecha->calendarPopup());
    EXPECT_GE(fecha->height(), Tactil::AltoDedo);
    QCalendarWidget* calendario = fecha->calendarWidget();
    ASSERT_NE(calendario, nullptr);
    for (const char* flecha : { "qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_yearbutton" }) {
        auto* b = calendario->findChild<QToolButton*>(QLatin1String(flecha));
        ASSERT_NE(b, nullptr) << flecha;
        EXPECT_GE(b->minimumSizeHint().expandedTo(b->minimumSize()).height(), Tactil::AltoDedo) << flecha;
    }
    EXPECT_GE(calendario->minimumSize().height(), 8 * Tactil::AltoDedo);
    // In Spanish on a machine set to English.
    auto* mes = calendario->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(mes, nullptr);
    EXPECT_EQ(mes->text().toLower(), QStringLiteral("marzo"));
    ventana.show();
    GuardarCaptura(&ventana, QStringLiteral("touch"), QStringLiteral("fecha_tactil"));
    calendario->resize(calendario->minimumSize());
    calendario->show();
    GuardarCaptura(calendario, QStringLiteral("touch"), QStringLiteral("calendario_tactil"));
}

TEST(Tactil, ALongPressIsTheRightButtonAndClicksNothing)
{
    QWidget ventana;
    auto* b = new QPushButton(QStringLiteral("Mesa 4"), &ventana);
    b->setGeometry(10, 10, 120, 60);
    Tactil::PulsacionLarga(b);
    int derechos = 0;
    // As the screens listen: the right button released over the button.
    struct Oyente : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
                ++*n;
            return false;
        }
    } oyente;
    oyente.n = &derechos;
    b->installEventFilter(&oyente);
    QSignalSpy clics(b, &QPushButton::clicked);
    ventana.show();

    const QPoint centro = b->rect().center();
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, centro);
    EXPECT_TRUE(QTest::qWaitFor([&] { return derechos > 0; }, 60000));   // held until it is the right button
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, centro);
    EXPECT_EQ(derechos, 1);
    EXPECT_EQ(clics.count(), 0);
    EXPECT_FALSE(b->isDown());

    // A short touch is a click, and no right button.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, centro);
    // Nothing more can come: the finger is up and no long press is on its way.
    EXPECT_FALSE(Tactil::PulsacionLargaEnCurso());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(derechos, 1);

    // A finger that moves away is dragging, not pressing long.
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, centro);
    EXPECT_TRUE(Tactil::PulsacionLargaEnCurso());
    QTest::mouseMove(b, centro + QPoint(40, 0));
    // The finger still down, the move has already called the long press off.
    EXPECT_FALSE(Tactil::PulsacionLargaEnCurso());
    QCoreApplication::sendPostedEvents();
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, centro + QPoint(40, 0));
    EXPECT_EQ(derechos, 1);
}

TEST(Tactil, AFullScreenWindowHasAFingerSizedWayOutAndEscape)
{
    for (const bool conEscape : { false, true }) {
        auto* ventana = new QWidget;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> viva(ventana);
        auto* l = new QVBoxLayout(ventana);
        BotonTactil* salir = Tactil::BotonSalir(ventana);
        l->addWidget(salir);
        ventana->show();
        QApplication::setActiveWindow(ventana);
        EXPECT_EQ(salir->text(), QStringLiteral("Salir"));
        EXPECT_GE(salir->height(), Tactil::AltoDedo);
        EXPECT_GE(salir->width(), Tactil::AltoDedo);
        if (conEscape)
            QTest::keyClick(ventana, Qt::Key_Escape);
        else
            QTest::mouseClick(salir, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(viva.isNull()) << (conEscape ? "Escape" : "Salir");
        delete viva.data();
    }
}
