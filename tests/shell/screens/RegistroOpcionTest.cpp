#include "shell/screens/RegistroOpcion.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {
int creadas = 0;
const RegistroOpcion prueba(QStringLiteral("Pantalla de prueba"), [] {
    ++creadas;
    return new QWidget;
});
}

TEST(RegistroOpcion, UnaInstanciaMientrasEstaAbierta)
{
    EXPECT_TRUE(Opciones::Registrada(QStringLiteral("Pantalla de prueba")));
    EXPECT_FALSE(Opciones::Registrada(QStringLiteral("pantalla de prueba")));
    EXPECT_EQ(Opciones::Abrir(QStringLiteral("Nada")), nullptr);

    QPointer<QWidget> a = Opciones::Abrir(QStringLiteral("Pantalla de prueba"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(Opciones::Abrir(QStringLiteral("Pantalla de prueba")), a.data());
    EXPECT_EQ(creadas, 1);

    // Closed, it goes away; the next selection makes a new one.
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(Opciones::Abierta(QStringLiteral("Pantalla de prueba")), nullptr);
    QWidget* b = Opciones::Abrir(QStringLiteral("Pantalla de prueba"));
    EXPECT_EQ(creadas, 2);
    delete b;
}
