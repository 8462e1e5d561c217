#include "Capturas.h"
#include "cash/CierreDiario.h"
#include "cash/FixtureCaja.h"
#include "cash/PanelCaja.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

class PruebaVentanaCierre : public PruebaCaja {
protected:
    void TearDown() override
    {
        CierreDiario::Sonda() = nullptr;
        PruebaCaja::TearDown();
    }
};

TEST_P(PruebaVentanaCierre, MuestraCadaPasoYNoDejaTocarNadaMientrasCierra)
{
    venta(QStringLiteral("Cancelado"), 12000);
    pago(QStringLiteral("Valor recibido ventas"), QStringLiteral("Efectivo"), 12000);
    // What stands below the close: a button of the panel.
    QWidget panel;
    panel.resize(1366, 768);
    auto* boton = new QPushButton(QStringLiteral("Cierre Parcial"), &panel);
    boton->setGeometry(20, 20, 300, 90);
    int pulsado = 0;
    QObject::connect(boton, &QPushButton::clicked, [&] { ++pulsado; });
    panel.show();
    QCoreApplication::processEvents();

    // A finger on the panel's button, through the screen as a real touch comes.
    const auto toque = [&] { QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, boton->geometry().center()); };
    toque();
    ASSERT_EQ(pulsado, 1);
    pulsado = 0;

    QStringList textos;
    QVector<int> valores;
    int capturas = 0;
    bool modal = true;
    CierreDiario::Sonda() = [&](int) {
        auto* v = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!v) {
            modal = false;
            return;
        }
        QCoreApplication::processEvents();
        textos << v->labelText();
        valores << v->value();
        // Every caption fits the window, and the window fits the till's screen.
        auto* etiqueta = v->findChild<QLabel*>();
        if (etiqueta && etiqueta->sizeHint().width() > v->width())
            ADD_FAILURE() << "caption cut: " << v->labelText().toStdString();
        EXPECT_LE(v->width(), 1366);
        if (textos.size() == 2 || textos.size() == 12)
            GuardarCaptura(v, QStringLiteral("cash"), QStringLiteral("20-cierre-paso-%1").arg(++capturas));
        toque();
    };
    ASSERT_TRUE(PanelCaja::ProcedimientoCierre()(true, FechaTrabajo())) << persona.Ultimo().toStdString();

    EXPECT_TRUE(modal);
    ASSERT_GE(textos.size(), 10);
    EXPECT_EQ(capturas, 2);
    // Each step's caption, the bar moving on.
    EXPECT_TRUE(textos.contains(QStringLiteral("Trasladando datos al historial comandas...")));
    for (int i = 1; i < valores.size(); ++i)
        EXPECT_LE(valores[i - 1], valores[i]);
    EXPECT_GT(valores.last(), valores.first());
    // No touch reached the panel while the close ran.
    EXPECT_EQ(pulsado, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    toque();
    EXPECT_EQ(pulsado, 1);
}

INSTANCIAR_MOTORES(PruebaVentanaCierre);
