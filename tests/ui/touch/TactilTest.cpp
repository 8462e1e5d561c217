#include "Ayudas.h"
#include "Capturas.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Tactil.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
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
    while (!condicion() && reloj.elapsed() < 3000)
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
    EXPECT_GE(flecha.width(), 36);
    EXPECT_LT(texto.right(), flecha.left());
    EXPECT_GE(texto.width(), fecha.fontMetrics().horizontalAdvance(QStringLiteral("09/03/2024")));
    GuardarCaptura(&fecha, QStringLiteral("touch"), QStringLiteral("fecha_desplegable"));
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
