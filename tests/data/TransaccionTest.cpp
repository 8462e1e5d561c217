#include "BaseDatosPrueba.h"
#include "data/Esquema.h"
#include "data/Transaccion.h"

#include <functional>
#include <stdexcept>

namespace {

class TransaccionTest : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Filas (Id {ID}, Nombre {TEXTO})"));
    }
    void fila(const QString& nombre) { Conn().comando(QStringLiteral("INSERT INTO Filas (Nombre) VALUES (?)"), {nombre}); }
    int filas() { return Conn().Query(QStringLiteral("SELECT * FROM Filas")).RecordCount(); }
};

// A level opened inside a transaction is part of it: only the outermost end reaches the database,
// and a level that ends badly leaves the whole transaction to roll back.
TEST_P(TransaccionTest, NestedLevelsAreDecidedByTheOutermost)
{
    auto& c = Conn();
    struct Caso {
        const char* nombre;
        bool interiorConfirma;
        bool exteriorConfirma;
        bool exteriorFalla;   // the outer commit raises
        int quedan;
    };
    const Caso casos[] = {
        {"both commit", true, true, false, 2},
        {"inner rolls back", false, true, true, 0},
        {"outer rolls back", true, false, false, 0},
        {"both roll back", false, false, false, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        c.comando(QStringLiteral("DELETE FROM Filas"));
        EXPECT_EQ(c.BeginTrans(), 1);
        fila(QStringLiteral("exterior"));
        EXPECT_EQ(c.BeginTrans(), 2);
        fila(QStringLiteral("interior"));
        if (k.interiorConfirma)
            c.CommitTrans();
        else
            c.RollbackTrans();
        EXPECT_EQ(c.NivelTransaccion(), 1);
        EXPECT_TRUE(c.EnTransaccion());
        if (!k.exteriorConfirma)
            c.RollbackTrans();
        else if (k.exteriorFalla)
            EXPECT_THROW(c.CommitTrans(), ErrorBD);
        else
            c.CommitTrans();
        EXPECT_FALSE(c.EnTransaccion());
        EXPECT_EQ(filas(), k.quedan);
    }
}

TEST_P(TransaccionTest, HelperOpensOrJoinsAndRollsBackOnAnyError)
{
    auto& c = Conn();
    // Its own: committed when the work returns, with the work's result.
    EXPECT_EQ(EnTransaccion(c, [&] { fila(QStringLiteral("a")); return 7; }), 7);
    EXPECT_EQ(filas(), 1);
    // An error that is not the database's rolls back too.
    EXPECT_THROW(EnTransaccion(c, [&] { fila(QStringLiteral("b")); throw std::runtime_error("regla"); }), std::runtime_error);
    EXPECT_EQ(filas(), 1);
    EXPECT_FALSE(c.EnTransaccion());

    // Joined: a caller that swallows the inner error cannot commit half of it.
    {
        Transaccion exterior(c);
        EXPECT_TRUE(exterior.Propia());
        fila(QStringLiteral("c"));
        try {
            EnTransaccion(c, [&] {
                Transaccion t(c);
                EXPECT_FALSE(t.Propia());
                fila(QStringLiteral("d"));
                throw std::runtime_error("regla");
            });
        } catch (const std::runtime_error&) {
        }
        EXPECT_THROW(fila(QStringLiteral("e")), ErrorBD) << "the spoilt transaction refuses further work";
        EXPECT_THROW(exterior.Confirmar(), ErrorBD);
    }
    EXPECT_FALSE(c.EnTransaccion());
    EXPECT_EQ(filas(), 1);

    // Leaving the scope without Confirmar rolls its own back; after it the connection works.
    {
        Transaccion t(c);
        fila(QStringLiteral("f"));
    }
    EXPECT_EQ(filas(), 1);
    EnTransaccion(c, [&] { EnTransaccion(c, [&] { fila(QStringLiteral("g")); }); });
    EXPECT_EQ(filas(), 2);
}

TEST_P(TransaccionTest, DeferredWorkWaitsForTheOutermostEnd)
{
    auto& c = Conn();
    bool corrido = false;
    EnTransaccion(c, [&] {
        EnTransaccion(c, [&] { c.FueraDeTransaccion([&] { corrido = true; }); });
        EXPECT_FALSE(corrido) << "the inner commit is not the end";
        fila(QStringLiteral("a"));
    });
    EXPECT_TRUE(corrido);
}

INSTANCIAR_MOTORES(TransaccionTest);

} // namespace
