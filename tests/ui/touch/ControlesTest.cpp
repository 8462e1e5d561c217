#include "Ayudas.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/CajaImagen.h"
#include "ui/touch/ClassBotones.h"
#include "ui/touch/CltAviso.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/CtlReloj.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Twips.h"
#include "ui/touch/clsSystray.h"
#include <QCheckBox>
#include <QRadioButton>
#include <memory>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PanelTest, BrilloYSombreado)
{
    ControlPanelXP p;
    const struct { int dado, guardado; } brillos[] = { { 15, 10 }, { -3, 3 }, { 0, 0 }, { 7, 7 } };
    for (const auto& b : brillos) {
        p.setBrightness(qint16(b.dado));
        EXPECT_EQ(p.Brightness(), b.guardado) << b.dado;
    }
    // Brightness 0: a flat header in the header colour.
    EXPECT_EQ(ControlPanelXP::ColorFila(8421504, 0, 1), QColor(128, 128, 128));
    EXPECT_EQ(ControlPanelXP::ColorFila(8421504, 0, 24), QColor(128, 128, 128));
    EXPECT_EQ(ControlPanelXP::ColorFila(8421504, 4, 24), QColor(192, 192, 192));
    EXPECT_EQ(ControlPanelXP::ColorFila(8421504, 4, 1), QColor(255, 255, 255));   // held at 255
    EXPECT_EQ(ControlPanelXP::ColorFila(8421504, 32000, 1), QColor(255, 255, 255));
    EXPECT_EQ(ControlPanelXP::AjustarColor(ColorGuardado::RGB(100, 20, 200), -50), QColor(50, 0, 150));
}

TEST(PanelTest, AbrirYCerrar)
{
    Twips::FijarPixelesPorPulgada(96);
    QWidget w;
    w.resize(400, 300);
    auto* p = new ControlPanelXP(&w);
    p->setGeometry(10, 10, 300, 150);
    p->setCaption(QStringLiteral("Datos de la reserva"));
    p->setSizeHeight(2400);
    auto* l = new QLabel(QStringLiteral("Cliente: Ana Gómez"), p);
    l->move(12, 40);
    w.show();
    EXPECT_EQ(p->height(), 160);
    QSignalSpy expand(p, &ControlPanelXP::Expand);
    ayudas::Captura(&w, QStringLiteral("ControlPanelXP_abierto"));
    p->setPanelOpen(false);
    EXPECT_EQ(p->height(), 26);
    p->setSizeHeight(3000);
    EXPECT_EQ(p->height(), 26);
    ayudas::Captura(&w, QStringLiteral("ControlPanelXP_cerrado"));
    QTest::mouseClick(p->Picture1, Qt::LeftButton);
    ASSERT_EQ(expand.count(), 1);
    EXPECT_TRUE(expand[0][0].toBool());
    EXPECT_EQ(p->height(), 200);
    // A finger just beside the round button also works.
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() - 30, 20));
    EXPECT_FALSE(p->PanelOpen());
    p->setCanExpand(false);
    EXPECT_FALSE(p->Picture1->isVisible());
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() - 30, 20));
    EXPECT_FALSE(p->PanelOpen());
    p->setPanelOpen(true);
    EXPECT_EQ(p->height(), 200);
    EXPECT_EQ(p->IzquierdaTexto(), 8);
    p->setIcon(Dibujos::Accion(4, 16));
    EXPECT_EQ(p->IzquierdaTexto(), 26);
    Twips::FijarPixelesPorPulgada(0);
}

// Open, a panel laid out by a layout is as tall as its content needs, whatever SizeHeight says
// (the screens size their panels by what they hold); closed, it is its header.
TEST(PanelTest, AbiertoCabeLoQueContiene)
{
    Twips::FijarPixelesPorPulgada(96);
    QWidget w;
    w.resize(400, 400);
    auto* p = new ControlPanelXP(&w);
    p->setGeometry(10, 10, 300, 67);
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(8, 30, 8, 8);
    auto* caja = new QLineEdit(p);
    auto* boton = new QPushButton(QStringLiteral("Aceptar"), p);
    for (QWidget* c : std::initializer_list<QWidget*>{caja, boton}) {
        c->setMinimumHeight(44);
        l->addWidget(c);
    }
    w.show();
    QApplication::processEvents();
    EXPECT_GE(p->height(), l->minimumSize().height());
    for (QWidget* c : std::initializer_list<QWidget*>{caja, boton})
        EXPECT_TRUE(p->rect().contains(c->geometry())) << c->metaObject()->className();
    p->setPanelOpen(false);
    EXPECT_EQ(p->height(), 26);
    Twips::FijarPixelesPorPulgada(0);
}

TEST(RelojTest, HoraYEstado)
{
    EXPECT_EQ(CtlReloj::TextoHora(QTime(9, 5, 7)), QStringLiteral("09:05:07"));
    EXPECT_EQ(CtlReloj::TextoHora(QTime(21, 0, 0)), QStringLiteral("21:00:00"));
    CtlReloj r;
    r.LeerPropiedades({ { QStringLiteral("estado"), false } });
    EXPECT_FALSE(r.estado());
    EXPECT_EQ(r.Caption(), QStringLiteral("Hora actual"));
    EXPECT_TRUE(r.Timer1->isActive());   // runs whatever was stored
    const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hora.match(r.Caption()).hasMatch(); }, 10000)) << r.Caption().toStdString();
    r.CambiarEstado();
    EXPECT_FALSE(r.estado());
    EXPECT_FALSE(r.Timer1->isActive());
    r.CambiarEstado();
    EXPECT_TRUE(r.estado());
    QSignalSpy clic(&r, &CtlReloj::ClickPersonal);
    r.resize(140, 34);
    QTest::mouseClick(r.TxtHora, Qt::LeftButton);
    EXPECT_EQ(clic.count(), 1);
    r.show();
    ayudas::Captura(&r, QStringLiteral("CtlReloj"));
}

TEST(AvisoTest, TextoAlMostrarYAltoFijo)
{
    QWidget w;
    w.resize(500, 200);
    auto* a = new CltAviso(&w);
    a->setGeometry(0, 0, 500, 200);
    a->setCaption(QStringLiteral("Toque la mesa de destino de los productos"));
    w.show();
    EXPECT_EQ(a->height(), Twips::aPx(720));
    EXPECT_EQ(a->lblAviso->text(), QStringLiteral("Toque la mesa de destino de los productos"));
    EXPECT_TRUE(a->trmOculta->isActive());
    ayudas::Captura(&w, QStringLiteral("CltAviso"));
    a->setCaption(QStringLiteral("Otro"));
    EXPECT_EQ(a->lblAviso->text(), QStringLiteral("Toque la mesa de destino de los productos"));
    a->hide();
    a->show();
    EXPECT_EQ(a->lblAviso->text(), QStringLiteral("Otro"));
    a->trmOculta->setInterval(30);
    a->trmOculta->start();
    QSignalSpy oculto(a, &CltAviso::AvisoOculto);
    // It keeps ticking while shown (waits for two ticks, however loaded the machine is).
    EXPECT_TRUE(QTest::qWaitFor([&] { return oculto.count() >= 2; }, 10000));
    EXPECT_TRUE(a->isVisible());
}

TEST(SystrayTest, IconoTipYAvisos)
{
    QWidget form;
    form.setWindowIcon(QIcon(Dibujos::Accion(2, 32)));
    clsSystray s;
    EXPECT_FALSE(s.Init(&form, QStringLiteral("Control de tabletas")));
    s.SetIcon(Dibujos::Accion(6, 32), QStringLiteral("Conectado"));
    EXPECT_EQ(s.TipActual(), QStringLiteral("Conectado"));
    EXPECT_EQ(s.TooltipText(), QStringLiteral("Control de tabletas"));
    s.setTooltipText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(s.TipActual().size(), 127);
    s.ShowBalloonTip(QString(400, QLatin1Char('m')), 1, QString(100, QLatin1Char('t')), 1000);
    EXPECT_EQ(s.UltimoGloboTexto().size(), 255);
    EXPECT_EQ(s.UltimoGloboTitulo().size(), 63);
    QSignalSpy izq(&s, &clsSystray::LeftClick), der(&s, &clsSystray::RightClick), globo(&s, &clsSystray::BalloonClicked);
    for (int m : { 513, 514, 517, 1029, 600 })
        s.MouseMove(0, m);
    EXPECT_EQ(izq.count(), 1);
    EXPECT_EQ(der.count(), 1);
    EXPECT_EQ(globo.count(), 1);
}

TEST(SystrayTest, TransparenciaSoloEnLasPrimeras32x32)
{
    QImage img(40, 40, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 255));
    const QImage r = clsSystray::IconoTransparente(img, QColor(255, 0, 255));
    EXPECT_EQ(qAlpha(r.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(r.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(r.pixel(35, 5)), 255);
    EXPECT_EQ(qAlpha(r.pixel(5, 35)), 255);
    CajaImagen caja;
    caja.resize(32, 32);
    caja.setColorFondo(QColor(255, 0, 255));
    QPainter(&caja.Imagen()).fillRect(8, 8, 16, 16, Qt::blue);
    clsSystray s;
    s.DrawIcon(&caja, qint32(ColorGuardado::RGB(255, 0, 255)));
    const QImage icono = s.IconoActual().pixmap(32, 32).toImage();
    EXPECT_EQ(qAlpha(icono.pixel(2, 2)), 0);
    EXPECT_EQ(icono.pixelColor(16, 16), QColor(Qt::blue));
}

TEST(ClassBotonesTest, PresionarYSoltar)
{
    QWidget form;
    form.resize(300, 120);
    form.setAutoFillBackground(true);
    QPalette pal = form.palette();
    pal.setColor(QPalette::Window, QColor(0, 90, 60));
    form.setPalette(pal);
    auto* caja = new CajaImagen(&form);
    caja->setGeometry(40, 30, 160, 50);
    ClassBotones b;
    b.Init(caja, QStringLiteral("Cocina"), Qt::white, 14, Qt::yellow, Qt::white, Qt::yellow);
    b.Init(nullptr, QStringLiteral("otro"), Qt::red, 8, Qt::red, Qt::red, Qt::red);   // ignored
    EXPECT_EQ(b.Caja(), caja);
    form.show();
    EXPECT_EQ(caja->Imagen().pixelColor(0, 0), QColor(Qt::white));        // border
    EXPECT_EQ(caja->Imagen().pixelColor(5, 5), QColor(0, 90, 60));        // the form under it
    QTest::mousePress(caja, Qt::LeftButton);
    EXPECT_EQ(caja->pos(), QPoint(42, 31));
    EXPECT_EQ(caja->Imagen().pixelColor(0, 0), QColor(Qt::yellow));
    ayudas::Captura(&form, QStringLiteral("ClassBotones_apretado"));
    QTest::mouseRelease(caja, Qt::LeftButton);
    EXPECT_EQ(caja->pos(), QPoint(40, 30));
    EXPECT_EQ(caja->Imagen().pixelColor(0, 0), QColor(Qt::white));
    ayudas::Captura(&form, QStringLiteral("ClassBotones"));
}

TEST(CasillaTactilTest, ATouchAnywhereOnItsRowTicksIt)
{
    // Laid out wider than its caption, as a panel's column lays it out on a wide screen: the
    // middle of the row is blank. A plain check box ignores a touch there; on the till it does not.
    for (QAbstractButton* c : std::initializer_list<QAbstractButton*>{new QCheckBox(QStringLiteral("Permite Cobro de Propina")),
                                                                      new QRadioButton(QStringLiteral("Imprimir en papel"))}) {
        std::unique_ptr<QAbstractButton> dueno(c);
        c->resize(4 * c->sizeHint().width(), 44);
        c->show();
        const QPoint enBlanco(3 * c->width() / 4, 22);
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, enBlanco);
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
        if (qobject_cast<QCheckBox*>(c)) {
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 22));
            EXPECT_FALSE(c->isChecked()) << "on its box as before";
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() + 5, 22));
            EXPECT_FALSE(c->isChecked()) << "nothing outside it";
        }
    }
}
