#include "inventory/FixtureInventario.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/ErrorInventario.h"
#include "orders/DosTerminales.h"

#include <QSet>

namespace {

class Documentos : public PruebaInventario {
protected:
    DAO_MovInv mov;
};

TEST_P(Documentos, CountersStartAtOneAndAreTakenOncePerNumber)
{
    struct Caso {
        int (DAO_MovInv::*nuevo)();
        int (DAO_MovInv::*tomar)();
        QString nombre;
    };
    const Caso casos[] = {
        {&DAO_MovInv::NuevoNumeroRemision, &DAO_MovInv::SecuenciaNumeroRemision, QStringLiteral("Numero de Remision")},
        {&DAO_MovInv::NuevoNumeroRecibo, &DAO_MovInv::SecuenciaNumeroRecibo, QStringLiteral("Numero de Recibo Productos y/o Insumos")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        // No counter row: the first document is number 1, and the next 2.
        EXPECT_EQ((mov.*c.nuevo)(), 1);
        EXPECT_EQ((mov.*c.tomar)(), 1);
        EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {c.nombre}), QStringLiteral("1"));
        EXPECT_EQ((mov.*c.nuevo)(), 2);
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = '41' WHERE Nombre = ?"), {c.nombre});
        EXPECT_EQ((mov.*c.nuevo)(), 42);
        EXPECT_EQ((mov.*c.tomar)(), 42);
        EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {c.nombre}), QStringLiteral("42"));
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = NULL WHERE Nombre = ?"), {c.nombre});
        EXPECT_EQ((mov.*c.tomar)(), 1);
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'x' WHERE Nombre = ?"), {c.nombre});
        EXPECT_THROW((mov.*c.nuevo)(), ErrorInventario);
        EXPECT_THROW((mov.*c.tomar)(), ErrorInventario);
        EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {c.nombre}), QStringLiteral("x"));
    }
}

TEST_P(Documentos, TwoTerminalsTakeDistinctNumbers)
{
    QVector<int> numeros[2];
    const auto fallos = DosTerminales(*bd, [&](int t) {
        DAO_MovInv d;
        for (int i = 0; i < 15; ++i)
            numeros[t] << d.SecuenciaNumeroRemision();
    });
    ASSERT_TRUE(fallos[0].isEmpty() && fallos[1].isEmpty()) << (fallos[0] + fallos[1]).toStdString();
    QSet<int> todos;
    for (const auto& l : numeros)
        for (int n : l)
            todos.insert(n);
    EXPECT_EQ(todos.size(), 30);
    EXPECT_EQ(mov.NuevoNumeroRemision(), 31);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Nombre = 'Numero de Remision'")), 1);
}

INSTANCIAR_MOTORES(Documentos);

} // namespace
