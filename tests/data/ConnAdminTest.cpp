#include "BaseDatosPrueba.h"
#include "data/Esquema.h"
#include "data/RstADO.h"

#include <QDate>
#include <thread>

namespace {

class ConnAdminTest : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        Esquema::Ejecutar(Conn(), QStringLiteral(
            "CREATE TABLE Prueba (Id {ID}, Nombre {TEXTO}, Valor {DOBLE}, Cantidad {ENTERO}, Activo {BOOL}, Fecha {FECHA})"));
    }
};

TEST_P(ConnAdminTest, BindsTypedAndNamedParameters)
{
    auto& c = Conn();
    EXPECT_EQ(c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Valor, Cantidad, Activo, Fecha) VALUES (?, ?, ?, ?, ?)"),
                        {QStringLiteral("O'Neil"), 12.5, 7, true, QDate(2024, 1, 31)}), 1);
    // "name::value" binds the value as text, never rewritten as a date.
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, ?)"), {QStringLiteral("codigo::1/2"), 2});
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, ?)"), {QStringLiteral("a::b::c"), 3});

    Recordset rs = c.Query(QStringLiteral("SELECT * FROM Prueba ORDER BY Cantidad"));
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Texto(QStringLiteral("nombre")), QStringLiteral("codigo::1/2").mid(8));
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("NOMBRE")), QStringLiteral("b"));
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("O'Neil"));
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Valor")), 12.5);
    EXPECT_TRUE(rs.Bool(QStringLiteral("Activo")));
    EXPECT_EQ(rs.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-01-31"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(RsVacio(rs));
}

TEST_P(ConnAdminTest, UnbindableTypeRaisesInsteadOfShifting)
{
    EXPECT_THROW(Conn().comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, ?)"),
                                {QVariant::fromValue(QStringList{QStringLiteral("x")}), 1}),
                 ErrorBD);
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT * FROM Prueba")).RecordCount(), 0);
}

TEST_P(ConnAdminTest, TextComparesWithoutCaseAndNamesKeepTheirSpelling)
{
    auto& c = Conn();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES (?)"), {QStringLiteral("Pan Blanco")});
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES (?)"), {QStringLiteral("arepa")});
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba WHERE Nombre = ?"), {QStringLiteral("PAN BLANCO")}).RecordCount(), 1);
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba WHERE Nombre LIKE ?"), {QStringLiteral("%blan%")}).RecordCount(), 1);
    Recordset rs = c.Query(QStringLiteral("SELECT Nombre, Valor AS TotalVenta FROM Prueba ORDER BY Nombre"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("arepa"));
    EXPECT_EQ(rs.FieldName(0), QStringLiteral("Nombre"));
    EXPECT_EQ(rs.FieldName(1), QStringLiteral("TotalVenta"));
    Recordset todo = c.Query(QStringLiteral("SELECT * FROM Prueba"));
    EXPECT_EQ(todo.FieldName(5), QStringLiteral("Fecha"));
}

TEST_P(ConnAdminTest, InsertReturnsTheNewKey)
{
    auto& c = Conn();
    const qlonglong a = c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('a')"));
    const qlonglong b = c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES (?)"), {QStringLiteral("b")});
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c.comando(QStringLiteral("UPDATE Prueba SET Valor = 1 WHERE Id = -1")), 0);
}

TEST_P(ConnAdminTest, RollbackLeavesNoTraceAndDeferredWorkWaits)
{
    auto& c = Conn();
    int corridos = 0;
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('x')"));
    c.FueraDeTransaccion([&] {
        EXPECT_FALSE(c.EnTransaccion());
        c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('temporizador')"));
        ++corridos;
    });
    EXPECT_EQ(corridos, 0);
    c.RollbackTrans();
    EXPECT_EQ(corridos, 1);
    Recordset rs = c.Query(QStringLiteral("SELECT Nombre FROM Prueba"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("temporizador"));
}

TEST_P(ConnAdminTest, UpdatableRecordsetWritesBackByKey)
{
    auto& c = Conn();
    Recordset rs = c.QueryUpdate(QStringLiteral("Prueba"));
    rs.AddNew();
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("uno"));
    rs.Update();
    EXPECT_GT(rs.Entero(QStringLiteral("Id")), 0);
    rs.AddNew();
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("dos"));
    rs.Update();

    Recordset e = c.QueryUpdate(QStringLiteral("SELECT * FROM Prueba WHERE Nombre = ?"), {QStringLiteral("UNO")});
    e.setField(QStringLiteral("Valor"), 3.5);
    e.Update();
    EXPECT_DOUBLE_EQ(c.Query(QStringLiteral("SELECT Valor FROM Prueba WHERE Nombre = 'uno'")).Doble(QStringLiteral("Valor")), 3.5);

    Recordset b = c.QueryUpdate(QStringLiteral("SELECT * FROM Prueba ORDER BY Id"));
    while (!b.Eof()) {   // the ADO loop: delete, then move on
        b.Delete();
        b.MoveNext();
    }
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba")).RecordCount(), 0);
}

TEST_P(ConnAdminTest, CounterIncrementsAtomicallyAcrossConnections)
{
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Contador (Id {ID}, Nombre {TEXTO}, Valor {ENTERO})"));
    Conn().comando(QStringLiteral("INSERT INTO Contador (Nombre, Valor) VALUES ('factura', 0)"));
    constexpr int porHilo = 40;
    std::vector<qlonglong> numeros[2];
    std::thread hilos[2];
    for (int h = 0; h < 2; ++h)
        hilos[h] = std::thread([&, h] {
            auto c = bd->OtraConexion();
            for (int i = 0; i < porHilo; ++i)
                numeros[h].push_back(c->Incrementar(QStringLiteral("Contador"), QStringLiteral("Valor"), QStringLiteral("Nombre = ?"), {QStringLiteral("factura")}));
        });
    for (auto& t : hilos)
        t.join();
    std::vector<qlonglong> todos(numeros[0]);
    todos.insert(todos.end(), numeros[1].begin(), numeros[1].end());
    std::sort(todos.begin(), todos.end());
    ASSERT_EQ(todos.size(), size_t(2 * porHilo));
    for (int i = 0; i < 2 * porHilo; ++i)
        EXPECT_EQ(todos[i], i + 1);
}

INSTANCIAR_MOTORES(ConnAdminTest);

} // namespace
