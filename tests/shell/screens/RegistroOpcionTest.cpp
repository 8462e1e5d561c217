/*
 * Tests the registry that opens screens by name. Names are case-sensitive, and a screen is built
 * by its factory only when none is open. A closed and deleted screen is built again on the next
 * open. A death test checks that duplicate registrations, unregistered names, doubly set slots,
 * doubly marked hooks and used empty slots stop the program with a message naming the entry.
 */
#include "data/Enlaces.h"
#include "shell/screens/RegistroOpcion.h"

#include <QApplication>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

TEST(RegistroOpcion, UnaInstanciaMientrasEstaAbierta)
{
    // Counts factory calls, so a reused window shows as one creation.
    int creadas = 0;
    Opciones::Registrar(QStringLiteral("Pantalla de prueba"), [&creadas] {
        ++creadas;
        return new QWidget;
    });
    EXPECT_TRUE(Opciones::Registrada(QStringLiteral("Pantalla de prueba")));
    // Lookup is case-sensitive: a lower-case initial is another, unregistered name.
    EXPECT_FALSE(Opciones::Registrada(QStringLiteral("pantalla de prueba")));
    EXPECT_TRUE(Opciones::Registradas().contains(QStringLiteral("Pantalla de prueba")));

    QPointer<QWidget> a = Opciones::Abrir(QStringLiteral("Pantalla de prueba"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    // While the first window is alive, opening again returns it and does not call the factory.
    EXPECT_EQ(Opciones::Abrir(QStringLiteral("Pantalla de prueba")), a.data());
    EXPECT_EQ(creadas, 1);

    // Closed, it goes away; the next selection makes a new one.
    a->close();
    // Closing only schedules the deletion. Flushing deferred deletes carries it out now, so the
    // QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(Opciones::Abierta(QStringLiteral("Pantalla de prueba")), nullptr);
    QWidget* b = Opciones::Abrir(QStringLiteral("Pantalla de prueba"));
    EXPECT_EQ(creadas, 2);
    // The test owns this second window and deletes it itself.
    delete b;
}

// A registration made twice, or a hook used that nobody set, is a mistake of the program: it
// stops at once, naming what was wrong, instead of telling a cashier something is missing.
TEST(RegistroOpcionDeathTest, LoQueFaltaOSeRepiteDetieneElProgramaConSuNombre)
{
    // Under the threadsafe style each death case re-runs the test binary in a child process, which
    // suits a process already running Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Caso {
        const char* nombre;
        std::function<void()> paso;
        const char* mensaje;
    };
    // Each case pairs a step that must kill the process with text that must appear in the output,
    // the name the step used.
    const Caso casos[] = {
        {"pantalla dos veces",
         [] {
             Opciones::Registrar(QStringLiteral("Repetida"), [] { return new QWidget; });
             Opciones::Registrar(QStringLiteral("Repetida"), [] { return new QWidget; });
         },
         "Repetida"},
        {"pantalla sin registrar", [] { Opciones::Abrir(QStringLiteral("Nunca registrada")); }, "Nunca registrada"},
        {"ranura puesta dos veces",
         [] {
             std::function<void()> ranura;
             Enlaces::Poner(ranura, [] {}, "Vecinos::Prueba");
             Enlaces::Poner(ranura, [] {}, "Vecinos::Prueba");
         },
         "Vecinos::Prueba"},
        {"gancho marcado dos veces",
         [] {
             Enlaces::Marcar("RegistrarPrueba");
             Enlaces::Marcar("RegistrarPrueba");
         },
         "RegistrarPrueba"},
        {"ranura vacía usada",
         [] {
             const std::function<void()> vacia;
             // The result of Usar on the empty slot is called at once.
             Enlaces::Usar(vacia, "Vecinos::Vacia")();
         },
         "Vecinos::Vacia"},
    };
    // Each step runs in its own child process, so a registration made in one case never reaches
    // the next case or this process.
    for (const Caso& c : casos)
        EXPECT_DEATH(c.paso(), c.mensaje) << c.nombre;
}
