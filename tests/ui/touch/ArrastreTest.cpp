/*
 * Tests the drag helpers clsFrameDrag, clsShape, clsFormDrag and cDragMagnetic by sending
 * synthetic mouse events straight to widgets with QApplication::sendEvent, so no real pointer is
 * needed. The Marco fixture gives each test a shown 400 x 300 form holding a 100 x 60 frame at
 * (50, 40). A helper is attached with Class_Init and driven by press, move and release, and the
 * tests then read Arrastrando, PunteroConfinado and the widget positions. cDragMagnetic is tested
 * twice: Posicion as a pure calculation on an Entrada, and then the whole path from registration
 * to drop, with its message boxes and signals.
 */
#include "Ayudas.h"
#include "ui/touch/ClasesArrastre.h"
#include "ui/touch/cDragMagnetic.h"
#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

void raton(QWidget* w, QEvent::Type t, QPoint local, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    // As in a real drag, a release reports no buttons held, while a move reports no changing
    // button but keeps the given one held. A press reports the button as both.
    const Qt::MouseButtons botones = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(t, QPointF(local), QPointF(w->mapToGlobal(local)), t == QEvent::MouseMove ? Qt::NoButton : b, botones, m);
    QApplication::sendEvent(w, &e);
}

// A 400 x 300 form holding a 100 x 60 frame at (50, 40).
struct Marco : ::testing::Test {
    QWidget form;
    QFrame* marco = nullptr;
    void SetUp() override
    {
        form.resize(400, 300);
        marco = new QFrame(&form);
        marco->setFrameShape(QFrame::Box);
        marco->setGeometry(50, 40, 100, 60);
        form.show();
    }
    // Takes the frame at (10, 10) and lets it go after moving the pointer by (dx, dy).
    void arrastrar(int dx, int dy)
    {
        raton(marco, QEvent::MouseButtonPress, QPoint(10, 10));
        raton(marco, QEvent::MouseMove, QPoint(10 + dx, 10 + dy));
        raton(marco, QEvent::MouseButtonRelease, marco->mapFromGlobal(form.mapToGlobal(QPoint(60 + 50 + dx, 50 + dy))));
    }
};

}

TEST_F(Marco, SoloElBotonIzquierdoArrastra)
{
    clsFrameDrag d;
    d.Class_Init(marco);
    // A right-button press and move neither start a drag nor move the frame. The left-button drag
    // by (30, 20) then takes it from (50, 40) to (80, 60) and ends on release.
    raton(marco, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    raton(marco, QEvent::MouseMove, QPoint(60, 60), Qt::RightButton);
    EXPECT_FALSE(d.Arrastrando());
    EXPECT_EQ(marco->pos(), QPoint(50, 40));
    arrastrar(30, 20);
    EXPECT_EQ(marco->pos(), QPoint(80, 60));
    EXPECT_FALSE(d.Arrastrando());
}

TEST_F(Marco, SinLimiteSeQuedaMedioFuera)
{
    clsFrameDrag d;
    d.Class_Init(marco);
    // Without setLimitarArea nothing is clamped, so moving 100 to the left leaves the frame at x =
    // -50, half outside the form, and the pointer is never confined.
    arrastrar(-100, 0);
    EXPECT_EQ(marco->pos(), QPoint(-50, 40));
    EXPECT_TRUE(d.PunteroConfinado().isNull());
}

TEST_F(Marco, ConLimiteQuedaDentroYElPunteroTambien)
{
    clsFrameDrag d;
    // The limit is switched on before Class_Init. From the press on, the pointer is confined to
    // the form's rectangle in global coordinates.
    d.setLimitarArea(true);
    d.Class_Init(marco);
    raton(marco, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(d.PunteroConfinado(), QRect(form.mapToGlobal(QPoint(0, 0)), form.size()));
    // The move asks for x = 50 - 80 = -30, but the pointer is held at the form's left edge. The
    // grab point is 10 inside the frame, so the frame stops at 0 - 10 = -10.
    raton(marco, QEvent::MouseMove, QPoint(-70, 10));   // 20 pixels beyond the form's left edge
    EXPECT_EQ(marco->x(), -10);                           // the pointer stopped at the edge
    raton(marco, QEvent::MouseButtonRelease, QPoint(10, 10));
    // The release pulls the frame fully inside, to x = 0, and lifts the confinement.
    EXPECT_EQ(marco->pos(), QPoint(0, 40));
    EXPECT_TRUE(d.PunteroConfinado().isNull());
    // Dropped with its right edge beyond the form: flush with the right edge.
    marco->move(330, 40);
    raton(marco, QEvent::MouseButtonPress, QPoint(10, 10));
    raton(marco, QEvent::MouseButtonRelease, QPoint(10, 10));
    // At x = 330 the 100-wide frame reaches 430 in a 400-wide form, so a press and release with no
    // movement leave it at 400 - 100 = 300.
    EXPECT_EQ(marco->pos(), QPoint(300, 40));
}

TEST_F(Marco, UnSegundoClassInitNoCambiaNada)
{
    auto* otro = new QFrame(&form);
    otro->setGeometry(200, 200, 50, 50);
    clsFrameDrag d;
    d.Class_Init(marco);
    // The second Class_Init is ignored. The first frame keeps the drag and a press on the new one
    // starts nothing.
    d.Class_Init(otro);
    raton(otro, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_FALSE(d.Arrastrando());
    arrastrar(5, 5);
    EXPECT_EQ(marco->pos(), QPoint(55, 45));
}

TEST_F(Marco, FormaConPruebaDeAcierto)
{
    auto* forma = new QFrame(&form);
    forma->setGeometry(200, 100, 80, 40);
    clsShape s;
    s.Class_Init(&form, forma);
    // The shape covers x 200 to 280, and its right edge counts as a hit.
    raton(&form, QEvent::MouseButtonPress, QPoint(281, 120));   // 1 pixel outside
    EXPECT_FALSE(s.Arrastrando());
    raton(&form, QEvent::MouseButtonPress, QPoint(280, 120));   // exactly on the right edge
    EXPECT_TRUE(s.Arrastrando());
    raton(&form, QEvent::MouseMove, QPoint(300, 150));
    // The move from (280, 120) to (300, 150) is (20, 30), which takes the shape from (200, 100) to
    // (220, 130).
    EXPECT_EQ(forma->pos(), QPoint(220, 130));
    raton(&form, QEvent::MouseButtonRelease, QPoint(300, 150));
    EXPECT_FALSE(s.Arrastrando());
    EXPECT_TRUE(s.PunteroConfinado().isNull());
}

TEST_F(Marco, ElFormularioEnteroSeMueve)
{
    // clsFormDrag moves the top-level form itself by the pointer's offset and never confines the
    // pointer.
    clsFormDrag d;
    d.Class_Init(&form);
    const QPoint antes = form.pos();
    raton(&form, QEvent::MouseButtonPress, QPoint(300, 250));
    raton(&form, QEvent::MouseMove, QPoint(320, 240));
    EXPECT_TRUE(d.PunteroConfinado().isNull());
    raton(&form, QEvent::MouseButtonRelease, QPoint(320, 240));
    // (320, 240) - (300, 250) = (20, -10).
    EXPECT_EQ(form.pos(), antes + QPoint(20, -10));
}

TEST(ImanTest, PosicionConImanes)
{
    // Posicion depends only on the Entrada: the parent rectangle, the window size, the grab
    // offset, the press point, the current pointer and the other windows. It returns no value
    // while the drag is still in its dead zone.
    cDragMagnetic::Entrada e;
    e.padre = QRect(0, 0, 800, 600);
    e.tamano = QSize(100, 50);
    e.agarre = QPoint(10, 10);
    e.inicioPuntero = QPoint(300, 300);
    e.otros = { QRect(500, 100, 100, 100) };
    // Left edge 9 pixels right of the other window's left: snaps; 10: does not.
    e.puntero = QPoint(509 + 10, 400);
    // The snap distance is 10 by default. The window's x is the pointer's x minus the grab's 10,
    // so 519 gives 509, which is 9 from 500.
    EXPECT_EQ(e.nivel, 10);
    EXPECT_EQ(cDragMagnetic::Posicion(e)->x(), 500);
    e.puntero = QPoint(510 + 10, 400);
    EXPECT_EQ(cDragMagnetic::Posicion(e)->x(), 510);
    // Right edge near the other's left: the window ends against it.
    e.puntero = QPoint(395 + 10, 400);
    // A pointer at 405 puts the left edge at 395 and the right edge at 495, 5 short of 500, so the
    // window moves to 400.
    EXPECT_EQ(cDragMagnetic::Posicion(e)->x(), 400);
    // The dead zone right after the press.
    e.puntero = QPoint(305, 292);
    // (305, 292) is only 5 and 8 away from the press at (300, 300). With imanControles off, the
    // same pointer gives the plain (305 - 10, 292 - 10).
    EXPECT_FALSE(cDragMagnetic::Posicion(e).has_value());
    e.imanControles = false;
    EXPECT_EQ(cDragMagnetic::Posicion(e), QPoint(295, 282));
    // Snap to the parent's edges, or held inside it.
    e.puntero = QPoint(15, 200);
    // A left edge 5 from the parent's 0 snaps to 0. An edge at -50 is too far to snap, so it stays
    // outside until soloArea clamps it to 0.
    EXPECT_EQ(cDragMagnetic::Posicion(e)->x(), 0);
    e.puntero = QPoint(-40, 200);
    EXPECT_EQ(cDragMagnetic::Posicion(e)->x(), -50);
    e.soloArea = true;
    EXPECT_EQ(cDragMagnetic::Posicion(e)->x(), 0);
    e.puntero = QPoint(760, 590);
    // soloArea also clamps the far corner: 800 - 100 = 700 and 600 - 50 = 550.
    EXPECT_EQ(cDragMagnetic::Posicion(e), QPoint(700, 550));
}

TEST(ImanTest, RegistroYArrastre)
{
    QWidget form;
    form.resize(500, 400);
    auto* a = new QFrame(&form);
    a->setFrameShape(QFrame::Box);
    a->setGeometry(20, 20, 100, 60);
    auto* b = new QFrame(&form);
    b->setGeometry(300, 200, 100, 60);
    form.show();
    cDragMagnetic iman;
    EXPECT_TRUE(iman.AddControl(a, QStringLiteral("12"), 100, 20));
    EXPECT_TRUE(iman.AddControl(b, QString(), 0, 0));
    QStringList avisos;
    // AlAbrir answers the modal box opened by a refused AddControl. Registering the same widget
    // twice and registering null each show a box and return false.
    ayudas::AlAbrir<QMessageBox>([&](QMessageBox* m) { avisos << m->windowTitle() + QLatin1Char('|') + m->text(); m->accept(); });
    EXPECT_FALSE(iman.AddControl(a, QString(), 0, 0));
    ayudas::AlAbrir<QMessageBox>([&](QMessageBox* m) { avisos << m->text(); m->accept(); });
    EXPECT_FALSE(iman.AddControl(nullptr, QString(), 0, 0));
    EXPECT_EQ(avisos, (QStringList { QStringLiteral("Error in cDragMagnetic.ssc_Subclass|Window handle is already subclassed."),
                                     QStringLiteral("Invalid window handle.") }));
    auto* c = new QFrame(&form);
    // The data text "doce" makes AddControl throw std::invalid_argument instead of showing a box.
    EXPECT_THROW(iman.AddControl(c, QStringLiteral("doce"), 0, 0), std::invalid_argument);

    // Outside the grab area nothing starts.
    raton(a, QEvent::MouseButtonPress, QPoint(101, 5));
    EXPECT_FALSE(iman.Arrastrando());
    raton(a, QEvent::MouseButtonRelease, QPoint(101, 5));

    QSignalSpy moviendo(&iman, &cDragMagnetic::Dragin), fin(&iman, &cDragMagnetic::EndDrag);
    const QPoint origen = form.mapToGlobal(QPoint(0, 0));
    // A press on the grab spot starts the drag and lifts a out as a window of its own until the
    // release.
    raton(a, QEvent::MouseButtonPress, QPoint(100, 20));
    EXPECT_TRUE(iman.Arrastrando());
    EXPECT_TRUE(a->isWindow());
    // Moves use global points built from the form's origin, because during the drag a is a
    // separate window and its local coordinates no longer follow the form.
    auto mover = [&](QPoint enForm) {
        const QPoint g = origen + enForm;
        QMouseEvent e(QEvent::MouseMove, QPointF(a->mapFromGlobal(g)), QPointF(g), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(a, &e);
    };
    // The press was at (120, 40) in form coordinates, so this move is only 5 away and Dragin stays
    // silent.
    mover(QPoint(125, 45));   // within reach of the press: stays
    EXPECT_EQ(moviendo.count(), 0);
    mover(QPoint(250, 150));
    ASSERT_EQ(moviendo.count(), 1);
    // Dragin carries the data text at index 1 and x and y at 2 and 3. Pointer x 250 minus the
    // grab's 100 gives 150.
    EXPECT_EQ(moviendo[0][1].toString(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(moviendo[0][2].toDouble(), 150);
    mover(QPoint(295, 222));  // its right edge 5 short of b's left and its top 2 below b's: snaps
    // 295 - 100 = 195 would leave the right edge at 295, so x snaps to 300 - 100 = 200.
    EXPECT_DOUBLE_EQ(moviendo.last()[2].toDouble(), 200);
    EXPECT_DOUBLE_EQ(moviendo.last()[3].toDouble(), 200);   // and its top onto b's top
    const QPoint g = origen + QPoint(295, 222);
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(a->mapFromGlobal(g)), QPointF(g), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(a, &suelta);
    ASSERT_EQ(fin.count(), 1);
    // On release a goes back into the form at the snapped place with full opacity, and EndDrag
    // carries the final x.
    EXPECT_FALSE(a->isWindow());
    EXPECT_EQ(a->parentWidget(), &form);
    EXPECT_EQ(a->pos(), QPoint(200, 200));
    EXPECT_DOUBLE_EQ(a->windowOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(fin[0][2].toDouble(), 200);
    // A control registered with no vData gives "0".
    raton(b, QEvent::MouseButtonPress, QPoint(5, 5));
    raton(b, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(fin.last()[1].toString(), QStringLiteral("0"));
}
