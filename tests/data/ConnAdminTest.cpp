/*
 * Parameterised tests that drive the connection layer on each engine, picked by the Motor value
 * GetParam() returns. A few plain tests also check the UTF-8 writer and the placeholder numbering
 * on their own. Each TEST_P starts from the Prueba table that SetUp creates. It runs statements
 * through comando, Query, Insert, QueryUpdate or QueryProgres, then checks values, types and
 * column names in the Recordset, along with the ErrorBD state and Spanish description. Several
 * tests use BeginTrans, CommitTrans, RollbackTrans and FueraDeTransaccion to show what survives a
 * failure. The lock and counter tests open a second connection with bd->OtraConexion().
 */
#include "BaseDatosPrueba.h"
#include "data/Esquema.h"
#include "data/MotorPostgres.h"
#include "data/RstADO.h"
#include "data/Transaccion.h"

#include <QDate>
#include <thread>

#include <cmath>
#include <limits>

namespace {

// Fixture for every TEST_P below: PruebaBD supplies Conn() and bd, and SetUp adds the Prueba table
// the tests fill.
class ConnAdminTest : public PruebaBD {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the table is created on the connection it prepares and
        // that Conn() returns.
        PruebaBD::SetUp();
        // Column order matters later: Id, Nombre, Valor, Cantidad, Activo and Fecha sit at indexes
        // 0 to 5. Some tests expect FieldName(5) to be Fecha and six fields from SELECT *. The
        // braced type names let the same text run on both engines.
        Esquema::Ejecutar(Conn(), QStringLiteral(
            "CREATE TABLE Prueba (Id {ID}, Nombre {TEXTO}, Valor {DOBLE}, Cantidad {ENTERO}, Activo {BOOL}, Fecha {FECHA})"));
    }
};

// Typed values bind by position, and a column read by name ignores letter case.
TEST_P(ConnAdminTest, BindsTypedAndNamedParameters)
{
    auto& c = Conn();
    // comando returns the number of rows affected, 1 here. The quote in "O'Neil" shows the value
    // is bound, not pasted into the SQL.
    EXPECT_EQ(c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Valor, Cantidad, Activo, Fecha) VALUES (?, ?, ?, ?, ?)"),
                        {QStringLiteral("O'Neil"), 12.5, 7, true, QDate(2024, 1, 31)}), 1);
    // A named value binds its value as text, never rewritten as a date; a plain text is bound
    // whole, "::" and all.
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, ?)"),
              {ValorNombrado{QStringLiteral("codigo"), QStringLiteral("1/2")}, 2});
    // The "::" would be a cast on the server if pasted in; as a bound value it is stored as
    // written.
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, ?)"), {QStringLiteral("a::b::c"), 3});

    // ORDER BY Cantidad gives the rows in the order 2, 3, 7: first "1/2", then "a::b::c", then
    // "O'Neil" with its other values.
    Recordset rs = c.Query(QStringLiteral("SELECT * FROM Prueba ORDER BY Cantidad"));
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Texto(QStringLiteral("nombre")), QStringLiteral("1/2"));
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("NOMBRE")), QStringLiteral("a::b::c"));
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("O'Neil"));
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Valor")), 12.5);
    EXPECT_TRUE(rs.Bool(QStringLiteral("Activo")));
    // The date comes back as ISO text on both engines, read through Texto.
    EXPECT_EQ(rs.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-01-31"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    // RsVacio also answers true once the cursor has passed the last row, not only for a result
    // with no rows.
    EXPECT_TRUE(RsVacio(rs));
}

// A value of a type with no binding must raise rather than let the values after it slide into the
// wrong placeholders.
TEST_P(ConnAdminTest, UnbindableTypeRaisesInsteadOfShifting)
{
    EXPECT_THROW(Conn().comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, ?)"),
                                {QVariant::fromValue(QStringList{QStringLiteral("x")}), 1}),
                 ErrorBD);
    // No row at all proves the insert did not run with the one value it could bind.
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT * FROM Prueba")).RecordCount(), 0);
}

// The server's text stops at a NUL: a text holding one is refused on both engines, never stored
// or looked for cut short, and the transaction it was part of leaves nothing behind. Bytes keep theirs.
TEST_P(ConnAdminTest, TextsWithANulAreRefusedNeverCut)
{
    auto& c = Conn();
    // "PA" is also the whole text of the row inserted next, so a value cut at its NUL would match,
    // or overwrite, that row.
    const QString conNulo = QStringLiteral("PA") + QChar(u'\0') + QStringLiteral("ZZ");
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES ('PA', 1)"));
    // Five cases: insert, update, equality, LIKE through a named value, and a digits prefix before
    // a NUL. Every one must be refused before it reaches the data.
    const struct {
        const char* sql;
        Parametros p;
    } casos[] = {
        {"INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, 2)", {conNulo}},
        {"UPDATE Prueba SET Nombre = ? WHERE Cantidad = 1", {conNulo}},
        {"SELECT * FROM Prueba WHERE Nombre = ?", {conNulo}},
        {"SELECT * FROM Prueba WHERE Nombre LIKE ?", {ValorNombrado{QStringLiteral("Item"), conNulo}}},
        {"SELECT * FROM Prueba WHERE Nombre = ?", {QStringLiteral("1015790") + QChar(u'\0') + QStringLiteral("basura")}},
    };
    for (const auto& k : casos) {
        try {
            c.Query(QString::fromUtf8(k.sql), k.p);
            ADD_FAILURE() << k.sql << ": a text with a NUL must be refused";
        } catch (const ErrorBD& e) {
            // The refusal names the null character, so a caller can tell it apart from other
            // errors.
            EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("carácter nulo"))) << qPrintable(e.Descripcion());
        }
    }
    // A NUL written into the SQL text itself, not a parameter, is refused too.
    EXPECT_THROW(c.Query(QStringLiteral("SELECT * FROM Prueba WHERE Nombre = 'PA") + QChar(u'\0') + QStringLiteral("ZZ'")), ErrorBD);
    // The first insert succeeds and the second throws. The assertion at the end of this block
    // shows that EnTransaccion leaves neither row behind.
    EXPECT_THROW(EnTransaccion(c, [&] {
                     c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES ('antes', 3)"));
                     c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, 4)"), {conNulo});
                 }),
                 ErrorBD);
    Recordset rs = c.Query(QStringLiteral("SELECT Nombre FROM Prueba"));
    // Only the original 'PA' row remains: no 'antes', no stored NUL text, and the UPDATE did not
    // change it.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("PA"));

    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE Bytes (Id {ID}, Datos {BINARIO})"));
    // Five bytes with a NUL in the middle: a binary column must store and return all five.
    const QByteArray bytes("PA\0ZZ", 5);
    c.comando(QStringLiteral("INSERT INTO Bytes (Datos) VALUES (?)"), {bytes});
    EXPECT_EQ(c.Query(QStringLiteral("SELECT Datos FROM Bytes")).Field(QStringLiteral("Datos")).toByteArray(), bytes);
}

// SQLite would store NULL or ±Inf and the server "nan" or "-Infinity", after which every sum
// over the column is nan or infinite.
TEST_P(ConnAdminTest, AnAmountThatIsNotANumberIsNeverWritten)
{
    auto& c = Conn();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Valor) VALUES ('A', 100)"));
    // Double NaN, plus and minus infinity, and float minus infinity and NaN. The float ones check
    // that the refusal does not depend on the variant holding a double.
    const QVariant noFinitos[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, QVariant(float(-HUGE_VALF)), QVariant(float(std::nanf("")))};
    for (const QVariant& v : noFinitos) {
        EXPECT_THROW(c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Valor) VALUES ('B', ?)"), {v}), ErrorBD) << v.toString().toStdString();
        EXPECT_THROW(c.comando(QStringLiteral("UPDATE Prueba SET Valor = ? WHERE Nombre = 'A'"), {v}), ErrorBD) << v.toString().toStdString();
        // A non-finite value is refused even where it is only compared, not stored.
        EXPECT_THROW(c.Query(QStringLiteral("SELECT COUNT(*) FROM Prueba WHERE Valor < ?"), {v}), ErrorBD) << v.toString().toStdString();
    }
    try {
        c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Valor) VALUES ('B', ?)"), {-HUGE_VAL});
    } catch (const ErrorBD& e) {
        // Minus infinity gets its own wording in the description.
        EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("menos infinito"))) << e.Descripcion().toStdString();
    }
    // The sum stays 100 and the count 1: no 'B' row was added and 'A' kept its amount through
    // every refused update.
    EXPECT_EQ(c.Query(QStringLiteral("SELECT SUM(Valor) FROM Prueba")).Field(0).toDouble(), 100);
    EXPECT_EQ(c.Query(QStringLiteral("SELECT COUNT(*) FROM Prueba")).Field(0).toInt(), 1);
}

// A full disk is told as what it is and what to do, the engine's words left to the log; the
// transaction keeps nothing. SQLite fills its page limit; the server answers disk_full as it
// does when its disk is full.
TEST_P(ConnAdminTest, AFullDiskIsToldInSpanishAndKeepsNothing)
{
    auto& c = Conn();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('antes')"));
    QString lleno;
    if (c.motor() == Motor::SQLite) {
        // Allowing one page beyond the current count leaves too little room for the
        // 200000-character text bound below, so SQLite reports its page limit as full.
        const int paginas = c.Query(QStringLiteral("PRAGMA page_count")).Field(0).toInt();
        c.Query(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas + 1));
        lleno = QStringLiteral("INSERT INTO Prueba (Nombre) VALUES (?)");
    } else {
        // The server cannot be filled on demand, so a DO block raises the disk_full error code
        // with English text; the check below proves that text is replaced.
        lleno = QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'could not extend file: No space left on device' "
                               "USING ERRCODE = 'disk_full'; END $$");
    }
    c.BeginTrans();
    // This row shares the transaction with the failing statement and must vanish with it.
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('en la misma')"));
    try {
        // Only the SQLite statement has a placeholder; the DO block takes no parameters.
        c.comando(lleno, c.motor() == Motor::SQLite ? Parametros{QString(200000, u'x')} : Parametros{});
        ADD_FAILURE() << "no fallo";
    } catch (const ErrorBD& e) {
        EXPECT_TRUE(e.Descripcion().startsWith(QStringLiteral("El disco del equipo donde está la base de datos está lleno. "
                                                              "No se guardó nada de la última acción; inténtela de nuevo. Libere espacio")))
            << e.Descripcion().toStdString();
        // No English engine words and no statement text may reach the user's message.
        EXPECT_FALSE(e.Descripcion().contains(QStringLiteral("full")) || e.Descripcion().contains(QStringLiteral("space"))
                     || e.Descripcion().contains(QStringLiteral("INSERT")))
            << e.Descripcion().toStdString();
    }
    // The limit is raised again after the rollback so later statements on this connection are not
    // capped.
    c.RollbackTrans();
    if (c.motor() == Motor::SQLite)
        c.Query(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    // Only 'antes', written before the transaction, is counted.
    EXPECT_EQ(c.Query(QStringLiteral("SELECT COUNT(*) FROM Prueba")).Field(0).toInt(), 1);
}

TEST_P(ConnAdminTest, TextComparesWithoutCaseAndNamesKeepTheirSpelling)
{
    auto& c = Conn();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES (?)"), {QStringLiteral("Pan Blanco")});
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES (?)"), {QStringLiteral("arepa")});
    // Equality ignores case, so "PAN BLANCO" finds "Pan Blanco".
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba WHERE Nombre = ?"), {QStringLiteral("PAN BLANCO")}).RecordCount(), 1);
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba WHERE Nombre LIKE ?"), {QStringLiteral("%blan%")}).RecordCount(), 1);
    // Sorting ignores case as well: "arepa" comes before "Pan Blanco". By character codes, capital
    // 'P' would sort before lower-case 'a'.
    Recordset rs = c.Query(QStringLiteral("SELECT Nombre, Valor AS TotalVenta FROM Prueba ORDER BY Nombre"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("arepa"));
    // Names keep the spelling written in the query, alias included. The server itself folds
    // unquoted names to lower case.
    EXPECT_EQ(rs.FieldName(0), QStringLiteral("Nombre"));
    EXPECT_EQ(rs.FieldName(1), QStringLiteral("TotalVenta"));
    Recordset todo = c.Query(QStringLiteral("SELECT * FROM Prueba"));
    // Index 5 is the last column created in SetUp.
    EXPECT_EQ(todo.FieldName(5), QStringLiteral("Fecha"));
}

TEST_P(ConnAdminTest, InsertReturnsTheNewKey)
{
    auto& c = Conn();
    // Insert returns the key of the new row, with or without parameters.
    const qlonglong a = c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('a')"));
    const qlonglong b = c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES (?)"), {QStringLiteral("b")});
    EXPECT_GT(a, 0);
    // Two inserts in a row get consecutive keys.
    EXPECT_EQ(b, a + 1);
    // No row has a negative Id, so nothing is updated and comando returns 0.
    EXPECT_EQ(c.comando(QStringLiteral("UPDATE Prueba SET Valor = 1 WHERE Id = -1")), 0);
}

TEST_P(ConnAdminTest, RollbackLeavesNoTraceAndDeferredWorkWaits)
{
    auto& c = Conn();
    int corridos = 0;
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('x')"));
    // The callback is held while the transaction is open; it runs only once the transaction has
    // ended, and then outside it.
    c.FueraDeTransaccion([&] {
        EXPECT_FALSE(c.EnTransaccion());
        c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('temporizador')"));
        ++corridos;
    });
    EXPECT_EQ(corridos, 0);
    c.RollbackTrans();
    // It ran at the rollback, not at the commit alone.
    EXPECT_EQ(corridos, 1);
    Recordset rs = c.Query(QStringLiteral("SELECT Nombre FROM Prueba"));
    ASSERT_EQ(rs.RecordCount(), 1);
    // Only the deferred insert remains; the row written inside the transaction was rolled back.
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("temporizador"));
}

TEST_P(ConnAdminTest, UpdatableRecordsetWritesBackByKey)
{
    auto& c = Conn();
    // A bare table name is enough for an updatable recordset.
    Recordset rs = c.QueryUpdate(QStringLiteral("Prueba"));
    rs.AddNew();
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("uno"));
    // Update writes the new row and fills in its generated Id, which reads back above 0.
    rs.Update();
    EXPECT_GT(rs.Entero(QStringLiteral("Id")), 0);
    rs.AddNew();
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("dos"));
    rs.Update();

    // 'UNO' finds 'uno' because text compares without case; the change is then written back by the
    // row's key.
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

// Two threads, each on its own connection, share one counter row and increment it 40 times each.
TEST_P(ConnAdminTest, CounterIncrementsAtomicallyAcrossConnections)
{
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Contador (Id {ID}, Nombre {TEXTO}, Valor {ENTERO})"));
    Conn().comando(QStringLiteral("INSERT INTO Contador (Nombre, Valor) VALUES ('factura', 0)"));
    constexpr int porHilo = 40;
    std::vector<qlonglong> numeros[2];
    std::thread hilos[2];
    for (int h = 0; h < 2; ++h)
        hilos[h] = std::thread([&, h] {
            // Each thread opens its own connection; none is shared across threads.
            auto c = bd->OtraConexion();
            for (int i = 0; i < porHilo; ++i)
                numeros[h].push_back(c->Incrementar(QStringLiteral("Contador"), QStringLiteral("Valor"), QStringLiteral("Nombre = ?"), {QStringLiteral("factura")}));
        });
    for (auto& t : hilos)
        t.join();
    std::vector<qlonglong> todos(numeros[0]);
    todos.insert(todos.end(), numeros[1].begin(), numeros[1].end());
    // Merged and sorted, the 80 results must be exactly 1 to 80, so no number was handed out twice
    // or skipped.
    std::sort(todos.begin(), todos.end());
    ASSERT_EQ(todos.size(), size_t(2 * porHilo));
    for (int i = 0; i < 2 * porHilo; ++i)
        EXPECT_EQ(todos[i], i + 1);
}

// Every kind of value goes in and comes back the same, and with the same type, on both engines.
TEST_P(ConnAdminTest, ValuesComeBackWithTheSameTypesOnBothEngines)
{
    auto& c = Conn();
    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE Tipos (Id {ID}, Texto {TEXTO}, Entero {ENTERO}, Largo {LARGO}, "
                                        "Doble {DOBLE}, Bool {BOOL}, Fecha {FECHA}, FechaHora {FECHAHORA}, Hora {HORA}, Datos {BINARIO})"));
    // The bytes hold a NUL, a quote, 0xff, a backslash and a question mark. None of them may be
    // taken as text, quoting or a placeholder.
    const QByteArray bytes("\x00\x01'\xff\\?", 6);
    const qlonglong grande = 9007199254740993LL;
    c.comando(QStringLiteral("INSERT INTO Tipos (Texto, Entero, Largo, Doble, Bool, Fecha, FechaHora, Hora, Datos) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("¿Qué? 'sí'"), 42, grande, 0.1, false, QDate(2024, 2, 29),
               QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)), QTime(7, 5, 0), bytes});
    // A plain null QVariant, typed nulls for int and double, and an empty byte array are all read
    // back below as null.
    c.comando(QStringLiteral("INSERT INTO Tipos (Texto, Entero, Doble, Datos) VALUES (?, ?, ?, ?)"),
              {QVariant(), QVariant(QMetaType::fromType<int>()), QVariant(QMetaType::fromType<double>()), QByteArray()});

    Recordset rs = c.Query(QStringLiteral("SELECT * FROM Tipos ORDER BY Id"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Field(QStringLiteral("Texto")), QVariant(QStringLiteral("¿Qué? 'sí'")));
    // Integers come back as qlonglong, not int, whatever width the column has.
    EXPECT_EQ(rs.Field(QStringLiteral("Entero")), QVariant(qlonglong(42)));
    EXPECT_EQ(rs.Field(QStringLiteral("Largo")), QVariant(grande));
    EXPECT_EQ(rs.Field(QStringLiteral("Doble")), QVariant(0.1));
    // A boolean is stored and read as the integer 0, not as a bool.
    EXPECT_EQ(rs.Field(QStringLiteral("Bool")), QVariant(qlonglong(0)));
    EXPECT_EQ(rs.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-02-29"));
    EXPECT_EQ(rs.Texto(QStringLiteral("FechaHora")), QStringLiteral("2024-02-29 23:59:58"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Hora")), QStringLiteral("07:05:00"));
    EXPECT_EQ(rs.Field(QStringLiteral("Datos")), QVariant(bytes));
    rs.MoveNext();
    for (const char* campo : {"Texto", "Entero", "Largo", "Doble", "Datos"})
        EXPECT_TRUE(rs.Field(QString::fromLatin1(campo)).isNull()) << campo;
    // On a null field, Texto gives an empty QString and Entero gives 0.
    EXPECT_EQ(rs.Texto(QStringLiteral("Texto")), QString());
    EXPECT_EQ(rs.Entero(QStringLiteral("Entero")), 0);

    // Aggregates and arithmetic give numbers that read the same way on both engines.
    Recordset a = c.Query(QStringLiteral("SELECT COUNT(*) AS N, SUM(Entero) AS S, AVG(Doble) AS A, "
                                         "Entero * 1.0 / NULLIF(?, 0) AS D, ? AS Eco FROM Tipos WHERE Entero IS NOT NULL GROUP BY Entero"),
                          {4, QStringLiteral("eco")});
    EXPECT_EQ(a.Entero(QStringLiteral("N")), 1);
    EXPECT_EQ(a.Entero(QStringLiteral("S")), 42);
    EXPECT_DOUBLE_EQ(a.Doble(QStringLiteral("A")), 0.1);
    EXPECT_DOUBLE_EQ(a.Doble(QStringLiteral("D")), 10.5);
    EXPECT_EQ(a.Texto(QStringLiteral("Eco")), QStringLiteral("eco"));
}

// Numbers at their limits read the same by the cursor as in the whole rows, with the same types.
TEST_P(ConnAdminTest, NumbersAtTheirLimitsReadAlikeByTheCursorAndWhole)
{
    auto& c = Conn();
    const bool servidor = c.motor() == Motor::PostgreSQL;
    // Nine bound values are cast to fixed types; on the server six literal columns follow at
    // indexes 9 to 14.
    const QString sql = QStringLiteral(
        "SELECT CAST(? AS BIGINT), CAST(? AS BIGINT), CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS DOUBLE PRECISION), "
        "CAST(? AS DOUBLE PRECISION), CAST(? AS DOUBLE PRECISION), CAST(? AS TEXT), CAST(? AS TEXT)%1")
                            .arg(servidor ? QStringLiteral(", CAST('NaN' AS DOUBLE PRECISION), CAST('-Infinity' AS DOUBLE PRECISION), "
                                                           "CAST('Infinity' AS NUMERIC), CAST(-12.5 AS NUMERIC), TRUE, FALSE")
                                          : QString());
    const qlonglong minimo = std::numeric_limits<qlonglong>::min(), maximo = std::numeric_limits<qlonglong>::max();
    const QVariantList esperados{minimo, maximo, -7, 0, -0.5, 1e300, 2.5e-300, QStringLiteral(""), QStringLiteral("-12")};
    Recordset rs = c.Query(sql, {minimo, maximo, -7, 0, -0.5, 1e300, 2.5e-300, QStringLiteral(""), QStringLiteral("-12")});
    QVariantList cursor;
    for (int i = 0; i < rs.FieldCount(); ++i)
        cursor << rs.Field(i);
    const QVariantList entera = rs.Filas().at(0);
    ASSERT_EQ(cursor.size(), entera.size());
    for (int i = 0; i < esperados.size(); ++i) {
        // Expected int values are widened to qlonglong, since integers always come back as that
        // type. For example -7 is compared as qlonglong -7.
        const QVariant e = esperados[i].typeId() == QMetaType::Int ? QVariant(qlonglong(esperados[i].toInt())) : esperados[i];
        EXPECT_EQ(cursor[i].typeId(), e.typeId()) << i;
        EXPECT_EQ(cursor[i], e) << i;
        // The empty text at index 7 must read as an empty string, never as null.
        EXPECT_FALSE(cursor[i].isNull()) << i;
        // The cursor and Filas() must give the same value and the same type for each column.
        EXPECT_EQ(entera[i], cursor[i]) << i;
        EXPECT_EQ(entera[i].typeId(), cursor[i].typeId()) << i;
    }
    // Server only: NaN and infinities read as doubles, a NUMERIC reads as a double, and TRUE and
    // FALSE read as 1 and 0 in qlonglong.
    if (servidor) {
        EXPECT_TRUE(std::isnan(cursor[9].toDouble()));
        EXPECT_TRUE(std::isnan(entera[9].toDouble()));
        // The same checks run over both the cursor's values and the whole row.
        for (const QVariantList* fila : {static_cast<const QVariantList*>(&cursor), &entera}) {
            EXPECT_EQ((*fila)[10].toDouble(), -HUGE_VAL);
            EXPECT_EQ((*fila)[11].toDouble(), HUGE_VAL);
            EXPECT_EQ((*fila)[12], QVariant(-12.5));
            EXPECT_EQ((*fila)[13], QVariant(qlonglong(1)));
            EXPECT_EQ((*fila)[14], QVariant(qlonglong(0)));
        }
    }
}

// Columns are found by name in any letter case, every row, in a result wider than the names a
// recordset remembers where it found: by literal names, by names built at run time (one of them
// made where another, freed, lay before) and not at all by a name that is not there.
TEST_P(ConnAdminTest, EveryColumnOfAWideResultIsFoundByItsNameEveryRow)
{
    auto& c = Conn();
    QStringList columnas;
    for (int i = 1; i <= 24; ++i)
        columnas << QStringLiteral("%1 * Cantidad AS Col%2").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 3; ++i)
        c.comando(QStringLiteral("INSERT INTO Prueba (Cantidad) VALUES (?)"), {i});
    Recordset rs = c.Query(QStringLiteral("SELECT %1 FROM Prueba ORDER BY Cantidad").arg(columnas.join(QStringLiteral(", "))));
    // Static, so each row looks up the very same QString objects again, in mixed case.
    static const QString literales[] = {
        QStringLiteral("COL01"), QStringLiteral("col02"), QStringLiteral("Col03"), QStringLiteral("cOL04"), QStringLiteral("Col05"),
        QStringLiteral("Col06"), QStringLiteral("Col07"), QStringLiteral("Col08"), QStringLiteral("Col09"), QStringLiteral("Col10"),
        QStringLiteral("Col11"), QStringLiteral("Col12"), QStringLiteral("Col13"), QStringLiteral("Col14"), QStringLiteral("Col15"),
        QStringLiteral("Col16"), QStringLiteral("Col17"), QStringLiteral("Col18"), QStringLiteral("Col19"), QStringLiteral("COL20")};
    for (int fila = 1; !rs.Eof(); rs.MoveNext(), ++fila) {
        // Col01 to Col20 by literal name; for k = 4 on the third row the value is 5 * 3 = 15.
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(rs.Entero(literales[k]), (k + 1) * fila) << k;
        for (int k = 21; k <= 24; ++k) {
            // Each name is built anew on every pass, and the one before it is freed, so lookups
            // cannot rely on a name object staying alive.
            const QString nombre = QStringLiteral("col%1").arg(k);
            // "col21" is found at index 20, and so on up to "col24" at 23.
            EXPECT_EQ(rs.FieldIndex(nombre), k - 1);
            EXPECT_EQ(rs.Entero(nombre), k * fila);
        }
        EXPECT_EQ(rs.FieldIndex(QStringLiteral("Col25")), -1);
        // Cantidad is in the table but not in this select list, so reading it by name throws.
        EXPECT_THROW(rs.Field(QStringLiteral("Cantidad")), ErrorBD);
    }
}

// A text equal to one read a little before in its column is kept once: every row still reads its
// own value exactly, by the cursor and whole, however close to the one before (case, accents, a
// blank, empty against null, values that differ only in their middle, repeats that are not next to
// each other, a run of values that never repeat and then do), and changing one row's text leaves
// the others as they were.
TEST_P(ConnAdminTest, RepeatedTextsReadBackExactly)
{
    auto& c = Conn();
    QVariantList textos{QStringLiteral("Pendiente"), QStringLiteral("Pendiente"), QStringLiteral("PENDIENTE"), QStringLiteral("Pendiente "),
                        QStringLiteral("Añejo"), QStringLiteral("Añejo"), QStringLiteral("Anejo"), QStringLiteral("Añejo"), QString(""),
                        QVariant(), QString(""), QVariant(), QVariant(), QStringLiteral("ü€𝄞"), QStringLiteral("ü€𝄞")};
    // Twelve passes add three texts each. The number in the first cycles 0, 1, 2. The other two
    // differ only by "sur" against "norte" in their middle.
    for (int i = 0; i < 12; ++i)
        textos << QStringLiteral("Mesa %1 de la terraza norte, turno de Ana").arg(i % 3)
               << QStringLiteral("Mesa 1 de la terraza sur, turno de Ana") << QStringLiteral("Mesa 1 de la terraza norte, turno de Ana");
    for (int i = 0; i < 100; ++i)
        textos << QStringLiteral("Producto %1").arg(i);
    // The list totals 15 + 36 + 100 + 3 = 154 texts. It ends with a repeat right after its first
    // use and with a "Pendiente" from far back.
    textos << QStringLiteral("Producto 99") << QStringLiteral("Producto 99") << QStringLiteral("Pendiente");
    c.BeginTrans();
    for (int i = 0; i < textos.size(); ++i)
        c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, ?)"), {textos[i], i});
    c.CommitTrans();

    Recordset rs = c.Query(QStringLiteral("SELECT Nombre FROM Prueba ORDER BY Cantidad"));
    ASSERT_EQ(rs.RecordCount(), textos.size());
    for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        const QVariant& v = rs.Field(0);
        // Null and empty must stay apart: row 8 holds "" and row 9 holds null.
        EXPECT_EQ(v.isNull(), textos[i].isNull()) << i;
        if (!textos[i].isNull()) {
            EXPECT_EQ(v.typeId(), QMetaType::QString) << i;
            EXPECT_EQ(v.toString(), textos[i].toString()) << i;
        }
    }
    const QVector<QVariantList>& filas = rs.Filas();
    ASSERT_EQ(filas.size(), textos.size());
    for (int i = 0; i < textos.size(); ++i) {
        EXPECT_EQ(filas[i][0].isNull(), textos[i].isNull()) << i;
        EXPECT_EQ(filas[i][0].toString(), textos[i].toString()) << i;
    }
    QVariantList fila = rs.Filas().at(0);
    QString primero = fila[0].toString();
    // Writing to the copy detaches it under Qt's implicit sharing. Rows 0 and 1 hold the same
    // text, and neither may change.
    primero[0] = u'X';
    EXPECT_EQ(rs.Filas().at(0).at(0).toString(), QStringLiteral("Pendiente"));
    EXPECT_EQ(rs.Filas().at(1).at(0).toString(), QStringLiteral("Pendiente"));
}

// One statement run row after row keeps no value of the row before: each row is stored as it
// was given, whichever of its values are null, shorter or longer than the last, or large.
TEST_P(ConnAdminTest, AStatementRunRowAfterRowStoresEachRowAsGiven)
{
    auto& c = Conn();
    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE Filas (Orden {ENTERO}, Texto {TEXTO}, Monto {DOBLE}, Grande {LARGO}, Datos {BINARIO})"));
    // 5000 two-byte characters plus "fin", far longer than the rows around it.
    const QString largo = QString(5000, u'ñ') + QStringLiteral("fin");
    // Ten bytes with NULs inside, so a length taken up to the first NUL would be wrong.
    const QByteArray bytes("\x00\x01\xff\0 sigue", 10);
    // Each row differs from the one before it in nulls, lengths and sizes, so any value left over
    // from the previous run of the statement would show up.
    const struct { QVariant texto, monto, grande, datos; } filas[] = {
        {QStringLiteral("Sopa del día con arroz"), 12500.5, qlonglong(9000000000), bytes},
        {QStringLiteral("Té"), QVariant(), QVariant(), QVariant()},
        {largo, 0.1 + 0.2, -qlonglong(9000000000), QByteArray(6000, 'x')},
        {QVariant(), -0.0, 7, QByteArray("")},
        {QStringLiteral("Ñandú 🍲 €"), 1e-7, std::numeric_limits<qlonglong>::max(), QVariant()},
        {QString(""), 123456789.12345678, std::numeric_limits<qlonglong>::min(), bytes},
    };
    // All six inserts run the same statement inside one transaction.
    c.BeginTrans();
    for (int i = 0; i < int(std::size(filas)); ++i)
        c.comando(QStringLiteral("INSERT INTO Filas (Orden, Texto, Monto, Grande, Datos) VALUES (?, ?, ?, ?, ?)"),
                  {i, filas[i].texto, filas[i].monto, filas[i].grande, filas[i].datos});
    c.CommitTrans();
    Recordset rs = c.Query(QStringLiteral("SELECT Texto, Monto, Grande, Datos FROM Filas ORDER BY Orden"));
    ASSERT_EQ(rs.RecordCount(), int(std::size(filas)));
    for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        const auto& f = filas[i];
        EXPECT_EQ(rs.Field(0).isNull(), f.texto.isNull()) << i;
        EXPECT_EQ(rs.Field(0).toString(), f.texto.toString()) << i;
        EXPECT_EQ(rs.Field(1).isNull(), f.monto.isNull()) << i;
        // Compared with == and not a tolerance, so 0.1 + 0.2 must come back unrounded.
        EXPECT_EQ(rs.Field(1).toDouble(), f.monto.toDouble()) << i;
        EXPECT_EQ(rs.Field(2).isNull(), f.grande.isNull()) << i;
        EXPECT_EQ(rs.Field(2).toLongLong(), f.grande.toLongLong()) << i;
        EXPECT_EQ(rs.Field(3).isNull(), f.datos.isNull()) << i;
        EXPECT_EQ(rs.Field(3).toByteArray(), f.datos.toByteArray()) << i;
    }
}

// The engines write a text's UTF-8 themselves: every character, and texts holding surrogates
// (whole or alone), come out byte for byte as Qt's own conversion, after what is already there.
TEST(ValoresSentencia, TextsAreWrittenInUtf8ByteForByteAsQtWritesThem)
{
    QString bmp;
    // Every BMP code point from 1 up, skipping the surrogate range D800 to DFFF, which can only
    // appear in pairs.
    for (int c = 1; c < 0x10000; ++c)
        if (c < 0xD800 || c >= 0xE000)
            bmp += QChar(char16_t(c));
    // A null text, accents, the whole BMP, characters outside the BMP, and lone surrogates in the
    // middle, at the start and at the end.
    const QString casos[] = {QString(), QStringLiteral("Añejo, café y ñandú"), bmp, QStringLiteral("sopa 🍲 y 𝄞"),
                             QStringLiteral("a") + QChar(char16_t(0xD800)) + QStringLiteral("b"),
                             QChar(char16_t(0xDFFF)) + QStringLiteral("ñ"), QStringLiteral("é") + QChar(char16_t(0xDBFF))};
    for (const QString& t : casos) {
        valores_sentencia::Bytes b;
        // The "ya" prefix checks that AnadirUtf8 appends after what the buffer holds rather than
        // overwriting it.
        b.append("ya", 2);
        valores_sentencia::AnadirUtf8(b, t);
        EXPECT_EQ(QByteArray(b.constData() + 2, b.size() - 2), t.toUtf8()) << qPrintable(t.left(20));
        EXPECT_EQ(QByteArray(b.constData(), 2), QByteArray("ya"));
    }
}

// Values are made as they are read, row after row, in the recordset's own storage: what a caller
// copied from one row keeps that row's value after the cursor moves on (a text shorter, longer or
// with accents after it, the same text again, one as long or differing only in case, a null,
// another type in the same column), a row read again or out of order reads the same, and the
// whole rows asked for halfway agree with what was read.
TEST_P(ConnAdminTest, ValuesCopiedFromARowKeepItsValueAfterTheCursorMoves)
{
    auto& c = Conn();
    const QVariantList nombres{QStringLiteral("Añejo de la casa"), QStringLiteral("Ron"), QString(""), QVariant(),
                               QStringLiteral("CERVEZA NACIONAL 330"), QStringLiteral("ü€𝄞"), QStringLiteral("Té"), QStringLiteral("Pan"),
                               QStringLiteral("Pan"), QStringLiteral("Paz"), QStringLiteral("PAZ"), QStringLiteral("PAZ"),
                               QStringLiteral("Sopa del día con arroz")};
    c.BeginTrans();
    // Valor is null where i % 4 == 3, that is rows 3, 7 and 11; otherwise it is i * 1.5, so row 2
    // holds 3.0.
    for (int i = 0; i < nombres.size(); ++i)
        c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Valor, Cantidad) VALUES (?, ?, ?)"),
                  {nombres[i], i % 4 == 3 ? QVariant() : QVariant(i * 1.5), i});
    c.CommitTrans();

    Recordset rs = c.Query(QStringLiteral("SELECT Nombre, Valor, Cantidad FROM Prueba ORDER BY Cantidad"));
    QVariantList copias, valores;
    QStringList textos;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The copies are stored by value; each must keep its row's value after the cursor moves
        // and the storage is reused.
        copias << rs.Field(0);
        textos << rs.Texto(QStringLiteral("Nombre"));
        valores << rs.Field(1);
        EXPECT_EQ(rs.Field(0), rs.Field(QStringLiteral("nombre")));   // read twice, the same
    }
    ASSERT_EQ(copias.size(), nombres.size());
    for (int i = 0; i < nombres.size(); ++i) {
        EXPECT_EQ(copias[i].isNull(), nombres[i].isNull()) << i;
        EXPECT_EQ(copias[i].toString(), nombres[i].toString()) << i;
        EXPECT_EQ(textos[i], nombres[i].toString()) << i;
        EXPECT_EQ(textos[i].isEmpty(), nombres[i].toString().isEmpty()) << i;
        if (i % 4 == 3)
            EXPECT_TRUE(valores[i].isNull()) << i;
        else
            EXPECT_EQ(valores[i], QVariant(i * 1.5)) << i;
    }

    // Back and forth, then the whole rows, then on by the cursor again.
    rs.Move(5);
    const QVariant& quinto = rs.Field(0);
    EXPECT_EQ(quinto.toString(), QStringLiteral("ü€𝄞"));
    rs.Move(1);
    EXPECT_EQ(rs.Texto(0), QStringLiteral("Ron"));
    EXPECT_EQ(rs.Entero(2), 1);
    // Whole rows are asked for with the cursor halfway through and must hold every row, with
    // Cantidad as qlonglong.
    const QVector<QVariantList>& filas = rs.Filas();
    ASSERT_EQ(filas.size(), nombres.size());
    for (int i = 0; i < nombres.size(); ++i) {
        EXPECT_EQ(filas[i][0].isNull(), nombres[i].isNull()) << i;
        EXPECT_EQ(filas[i][0].toString(), nombres[i].toString()) << i;
        EXPECT_EQ(filas[i][2], QVariant(qlonglong(i))) << i;
    }
    // Row 2 holds an empty, non-null text.
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(0), QString());
    EXPECT_FALSE(rs.Field(0).isNull());
    // Once the whole rows exist, Field returns a reference into that same storage.
    EXPECT_EQ(&rs.Field(0), &filas[2][0]);
    rs.MoveLast();
    EXPECT_EQ(rs.Texto(0), QStringLiteral("Sopa del día con arroz"));

    // Only SQLite lets one column hold values of different types row by row.
    if (c.motor() == Motor::SQLite) {
        // One column whose rows hold a number, a text, nothing and a decimal, one after another.
        Recordset mezcla = c.Query(QStringLiteral(
            "SELECT CASE Cantidad % 4 WHEN 0 THEN Cantidad WHEN 1 THEN Nombre WHEN 2 THEN NULL ELSE Cantidad + 0.5 END "
            "FROM Prueba ORDER BY Cantidad"));
        QVariantList vistos;
        for (; !mezcla.Eof(); mezcla.MoveNext())
            vistos << mezcla.Field(0);
        ASSERT_EQ(vistos.size(), nombres.size());
        for (int i = 0; i < nombres.size(); ++i) {
            // Rows cycle by i % 4: the integer i, the name, null, then i + 0.5. For example row 5
            // gives "ü€𝄞" and row 7 gives 7.5.
            const QVariant esperado = i % 4 == 0 ? QVariant(qlonglong(i))
                                      : i % 4 == 1 ? QVariant(nombres[i].toString())
                                      : i % 4 == 2 ? QVariant()
                                                   : QVariant(i + 0.5);
            EXPECT_EQ(vistos[i].typeId(), esperado.typeId()) << i;
            EXPECT_EQ(vistos[i], esperado) << i;
        }

        // Bytes that are not plain UTF-8 read as Qt reads them, after a text that was.
        const QList<QByteArray> bytes{"A\xc3\xb1""ejo a\xc3\xb1""ejo", "\xc3", "\xef\xbb\xbf""A", "\xc0\xaf", "\xf0\x9d\x84\x9e",
                                      "\xed\xa0\x80", "x\xe2\x82", "\xf4\x90\x80\x80"};
        QStringList partes;
        for (const QByteArray& b : bytes)
            partes << QStringLiteral("SELECT CAST(X'%1' AS TEXT)").arg(QString::fromLatin1(b.toHex()));
        Recordset raros = c.Query(partes.join(QStringLiteral(" UNION ALL ")));
        for (const QByteArray& b : bytes) {
            ASSERT_FALSE(raros.Eof());
            EXPECT_EQ(raros.Texto(0), QString::fromUtf8(b)) << b.toHex().constData();
            raros.MoveNext();
        }
    }
}

// A question mark inside a literal, a quoted name or a comment is not a parameter.
TEST_P(ConnAdminTest, QuestionMarksInLiteralsAreNotParameters)
{
    // Only the last question mark is a placeholder: the others sit in a literal, next to an
    // escaped quote, or in a comment. The single bound value goes to c.
    Recordset rs = Conn().Query(QStringLiteral("SELECT '¿?' AS a, 'it''s ?' AS b, ? AS c -- ¿y esto?\n"), {QStringLiteral("x")});
    EXPECT_EQ(rs.Texto(QStringLiteral("a")), QStringLiteral("¿?"));
    EXPECT_EQ(rs.Texto(QStringLiteral("b")), QStringLiteral("it's ?"));
    EXPECT_EQ(rs.Texto(QStringLiteral("c")), QStringLiteral("x"));
}

TEST(NumeradosTest, PlaceholdersBecomeNumberedOutsideQuotesAndComments)
{
    // Numerados turns each placeholder into $1, $2 and so on. Literals, quoted names, comments and
    // "::" casts stay untouched, and an unclosed literal is left as it is.
    const struct { const char* sql; const char* esperado; } casos[] = {
        {"SELECT ? , ?", "SELECT $1 , $2"},
        {"SELECT '?' || ?", "SELECT '?' || $1"},
        {"SELECT 'it''s ?', ?", "SELECT 'it''s ?', $1"},
        {"SELECT \"a?\" FROM t WHERE x = ?", "SELECT \"a?\" FROM t WHERE x = $1"},
        {"SELECT ? -- ¿?\n, ?", "SELECT $1 -- ¿?\n, $2"},
        {"SELECT /* ? */ ?", "SELECT /* ? */ $1"},
        {"SELECT x::text FROM t WHERE y = ?", "SELECT x::text FROM t WHERE y = $1"},
        {"SELECT 'sin cerrar ?", "SELECT 'sin cerrar ?"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(MotorPostgres::Numerados(QString::fromUtf8(k.sql)), QString::fromUtf8(k.esperado)) << k.sql;
}

TEST_P(ConnAdminTest, WrongStatementsRaiseWithoutTouchingData)
{
    auto& c = Conn();
    const QString insertar = QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES (?, ?)");
    // One value too few and, on the next line, one too many both raise instead of binding part of
    // the list.
    EXPECT_THROW(c.comando(insertar, {QStringLiteral("solo uno")}), ErrorBD);
    EXPECT_THROW(c.comando(insertar, {QStringLiteral("a"), 1, 2}), ErrorBD);
    // Two statements in one call are refused. The row count below shows the first one was not run
    // either.
    EXPECT_THROW(c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('a'); DELETE FROM Prueba")), ErrorBD);
    EXPECT_THROW(c.Query(QStringLiteral("SELECT NoExiste FROM Prueba")), ErrorBD);
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba")).RecordCount(), 0);
    // the same statement still runs after its failures
    EXPECT_EQ(c.comando(insertar, {QStringLiteral("a"), 1}), 1);
}

TEST_P(ConnAdminTest, DuplicateKeyIsRecognisedOnBothEngines)
{
    auto& c = Conn();
    // The key is text, and text compares without case.
    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE Codigos (Codigo {TEXTO} PRIMARY KEY, Nombre {TEXTO} NOT NULL)"));
    c.comando(QStringLiteral("INSERT INTO Codigos (Codigo, Nombre) VALUES (?, ?)"), {QStringLiteral("A1"), QStringLiteral("uno")});
    try {
        // 'a1' equals the stored 'A1' without case, so it counts as a duplicate key.
        c.comando(QStringLiteral("INSERT INTO Codigos (Codigo, Nombre) VALUES (?, ?)"), {QStringLiteral("a1"), QStringLiteral("otro")});
        FAIL() << "a key that differs only in case is the same key";
    } catch (const ErrorBD& e) {
        EXPECT_TRUE(e.ClaveDuplicada()) << qPrintable(e.Descripcion());
        EXPECT_TRUE(e.Descripcion().startsWith(QStringLiteral("Ya existe un registro"))) << qPrintable(e.Descripcion());
    }
    try {
        c.comando(QStringLiteral("INSERT INTO Codigos (Codigo) VALUES (?)"), {QStringLiteral("B2")});
        FAIL() << "a missing required value must raise";
    } catch (const ErrorBD& e) {
        // A missing required value gives SQLSTATE 23502, the not-null violation code, and is not
        // taken for a duplicate key.
        EXPECT_EQ(e.Estado(), QStringLiteral("23502"));
        EXPECT_FALSE(e.ClaveDuplicada());
    }
}

// A statement that fails inside a transaction ends it on both engines, as it does on the server:
// a caller that carries on cannot commit half a change.
TEST_P(ConnAdminTest, FailedStatementSpoilsTheTransaction)
{
    auto& c = Conn();
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('mitad')"));
    // The failed statement does not end the transaction by itself; EnTransaccion still reports it
    // open.
    EXPECT_THROW(c.comando(QStringLiteral("INSERT INTO NoExiste (x) VALUES (1)")), ErrorBD);
    EXPECT_TRUE(c.EnTransaccion());
    try {
        c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('resto')"));
        FAIL();
    } catch (const ErrorBD& e) {
        // Every later statement in the spoilt transaction is refused with PostgreSQL's state for
        // an aborted transaction, on both engines.
        EXPECT_EQ(e.Estado(), QStringLiteral("25P02"));
    }
    // The commit raises, and afterwards no transaction is open and not even 'mitad' was kept.
    EXPECT_THROW(c.CommitTrans(), ErrorBD);
    EXPECT_FALSE(c.EnTransaccion());
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba")).RecordCount(), 0);

    // after a rollback the connection works again
    c.BeginTrans();
    // A failed query inside a transaction spoils it too; only RollbackTrans makes the connection
    // usable again.
    EXPECT_THROW(c.Query(QStringLiteral("SELECT NoExiste FROM Prueba")), ErrorBD);
    c.RollbackTrans();
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('entero')"));
    c.CommitTrans();
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba")).RecordCount(), 1);
}

TEST_P(ConnAdminTest, DeferredWorkThatFailsDoesNotUndoTheCommit)
{
    auto& c = Conn();
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('venta')"));
    // The deferred insert fails after the commit.
    c.FueraDeTransaccion([&] { c.comando(QStringLiteral("INSERT INTO NoExiste (x) VALUES (1)")); });
    // That failure is not raised from CommitTrans, and the row committed before it stays.
    EXPECT_NO_THROW(c.CommitTrans());
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba")).RecordCount(), 1);
}

TEST_P(ConnAdminTest, InsertKeyInEveryForm)
{
    auto& c = Conn();
    // A trailing semicolon and spaces do not stop Insert from finding the key.
    const qlonglong a = c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES (?);  "), {QStringLiteral("a")});
    EXPECT_GT(a, 0);
    // an insert that inserts nothing has no key
    EXPECT_EQ(c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) SELECT Nombre FROM Prueba WHERE Id < 0")), -1);
    // several rows: the last key, as the engine's last identity
    const qlonglong b = c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) SELECT Nombre FROM Prueba UNION ALL SELECT 'z'"));
    // The previous statement copies 'a' and adds 'z', two rows, and Insert reports the key of the
    // last one, a + 2.
    EXPECT_EQ(b, a + 2);
    EXPECT_EQ(c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('r') RETURNING Id")), b + 1);
    // inside a rolled-back transaction the key is given and then nothing remains
    c.BeginTrans();
    // 'r' took b + 1, so this key is at least b + 2, even though the rollback then discards the
    // row.
    EXPECT_GT(c.Insert(QStringLiteral("INSERT INTO Prueba (Nombre) VALUES ('t')")), b + 1);
    c.RollbackTrans();
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Prueba WHERE Nombre = 't'")).RecordCount(), 0);
}

TEST_P(ConnAdminTest, QueryProgresTellsAndStops)
{
    auto& c = Conn();
    c.BeginTrans();
    // 1200 rows, inserted inside one transaction.
    for (int i = 0; i < 1200; ++i)
        c.comando(QStringLiteral("INSERT INTO Prueba (Cantidad) VALUES (?)"), {i});
    c.CommitTrans();
    Recordset rs;
    QList<int> avisos;
    c.QueryProgres(QStringLiteral("SELECT * FROM Prueba WHERE Cantidad >= ?"), rs, {0}, [&](int n) { avisos << n; return true; });
    EXPECT_EQ(rs.RecordCount(), 1200);
    // The callback is told every 500 rows and once at the end: 500, 1000, 1200.
    EXPECT_EQ(avisos, (QList<int>{500, 1000, 1200}));
    Recordset corto;
    // At n = 500 the callback returns false, so reading stops with 500 rows, and the recordset is
    // not at its end.
    c.QueryProgres(QStringLiteral("SELECT * FROM Prueba"), corto, {}, [](int n) { return n < 500; });
    EXPECT_EQ(corto.RecordCount(), 500);
    EXPECT_FALSE(corto.Eof());
}

TEST_P(ConnAdminTest, UpdatableRecordsetKeepsDefaultsAndExplicitKeys)
{
    auto& c = Conn();
    // Puestos has a default of 4 that the recordset does not set.
    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE MesasPrueba (Codigo {TEXTO} PRIMARY KEY, Puestos {ENTERO} DEFAULT 4, Nota {TEXTO})"));
    Recordset rs = c.QueryUpdate(QStringLiteral("SELECT * FROM MesasPrueba"));
    rs.AddNew();
    rs.setField(QStringLiteral("Codigo"), QStringLiteral("M1"));
    rs.Update();
    // After Update the row is read back, so the default stored by the engine shows.
    EXPECT_EQ(rs.Entero(QStringLiteral("Puestos")), 4);   // the stored default shows
    rs.setField(QStringLiteral("Nota"), QStringLiteral("ventana"));
    // A second Update on the same row writes back by its key, Codigo.
    rs.Update();
    // 'm1' finds 'M1' because text compares without case.
    Recordset leido = c.Query(QStringLiteral("SELECT * FROM MesasPrueba WHERE Codigo = 'm1'"));
    EXPECT_EQ(leido.Texto(QStringLiteral("Nota")), QStringLiteral("ventana"));
    EXPECT_EQ(leido.Entero(QStringLiteral("Puestos")), 4);
    rs.Delete();
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM MesasPrueba")).RecordCount(), 0);
    // without the key in the result it cannot write back
    Recordset sinClave = c.QueryUpdate(QStringLiteral("SELECT Nota FROM MesasPrueba"));
    sinClave.AddNew();
    sinClave.setField(QStringLiteral("Nota"), QStringLiteral("x"));
    EXPECT_THROW(sinClave.Update(), ErrorBD);
}

// A terminal that waits too long for another's lock is told so in Spanish, on both engines.
TEST_P(ConnAdminTest, WaitingTooLongForAnotherTerminalIsReported)
{
    auto& c = Conn();
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Cantidad) VALUES ('mesa', 1)"));
    auto otra = bd->OtraConexion();
    // Only the second connection waits; it gives up after 100 milliseconds, set per engine.
    otra->comando(GetParam() == Motor::SQLite ? QStringLiteral("PRAGMA busy_timeout = 100") : QStringLiteral("SET lock_timeout = 100"));
    c.BeginTrans();
    // The first connection holds the row inside its open transaction.
    c.comando(QStringLiteral("UPDATE Prueba SET Cantidad = 2"));
    try {
        otra->comando(QStringLiteral("UPDATE Prueba SET Cantidad = 3"));
        FAIL() << "the second terminal must not write while the first holds the row";
    } catch (const ErrorBD& e) {
        // Both engines give PostgreSQL's lock-not-available state with a Spanish description.
        EXPECT_EQ(e.Estado(), QStringLiteral("55P03"));
        EXPECT_TRUE(e.Descripcion().startsWith(QStringLiteral("La base de datos está ocupada por otra terminal"))) << qPrintable(e.Descripcion());
    }
    c.CommitTrans();
    // Once the first transaction commits, the same update goes through and changes its one row.
    EXPECT_EQ(otra->comando(QStringLiteral("UPDATE Prueba SET Cantidad = 3")), 1);
}

// A statement the program runs over and over is kept ready by the engine: it must still see a
// table whose columns changed (here or at another terminal), take values of other kinds, and,
// refused again, give its own reason rather than a spoilt transaction's.
TEST_P(ConnAdminTest, RepeatedStatementsFollowTableChanges)
{
    auto& c = Conn();
    const QString leer = QStringLiteral("SELECT * FROM Prueba WHERE Cantidad = ?");
    const QString contar = QStringLiteral("SELECT count(*) FROM Prueba WHERE Valor > ?");
    c.comando(QStringLiteral("INSERT INTO Prueba (Nombre, Valor, Cantidad) VALUES ('uno', 1.5, 1)"));
    // Each statement is run three times, so the later runs can use what the engine kept from the
    // first.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.Query(leer, {1}).FieldCount(), 6);
        EXPECT_EQ(c.Query(contar, {1}).Field(0).toInt(), 1);
    }
    EXPECT_EQ(c.Query(contar, {1.25}).Field(0).toInt(), 1);
    // The same statement takes a double, then a text. The stored 1.5 is above 1.25 but not above
    // "1.75", so the counts are 1 and 0.
    EXPECT_EQ(c.Query(contar, {QStringLiteral("1.75")}).Field(0).toInt(), 0);

    // A column added on this connection must show at once in the repeated SELECT *.
    c.comando(QStringLiteral("ALTER TABLE Prueba ADD COLUMN Nota TEXT"));
    Recordset rs = c.Query(leer, {1});
    EXPECT_EQ(rs.FieldCount(), 7);
    c.comando(QStringLiteral("UPDATE Prueba SET Nota = 'ya'"));
    EXPECT_EQ(c.Query(leer, {1}).Texto(QStringLiteral("Nota")), QStringLiteral("ya"));

    auto otra = bd->OtraConexion();
    // A column added from another connection must also show, raising the count to 8.
    otra->comando(QStringLiteral("ALTER TABLE Prueba ADD COLUMN Otra TEXT"));
    EXPECT_EQ(c.Query(leer, {1}).FieldCount(), 8);

    c.BeginTrans();
    const QString falla = QStringLiteral("SELECT * FROM NoExiste WHERE x = ?");
    for (int i = 0; i < 2; ++i) {
        try {
            c.Query(falla, {1});
            FAIL() << "a missing table must raise";
        } catch (const ErrorBD& e) {
            if (i == 0) {
                // Only the first failure inside the transaction is checked; it must give its own
                // reason, not the state of a spoilt transaction.
                EXPECT_NE(e.Estado(), QStringLiteral("25P02")) << qPrintable(e.Descripcion());
            }
        }
    }
    c.RollbackTrans();
    // After the rollback, every attempt reports the missing table again, never a spoilt
    // transaction.
    for (int i = 0; i < 2; ++i) {
        try {
            c.Query(falla, {1});
            FAIL() << "a missing table must raise";
        } catch (const ErrorBD& e) {
            EXPECT_NE(e.Estado(), QStringLiteral("25P02")) << qPrintable(e.Descripcion());
        }
    }
}

INSTANCIAR_MOTORES(ConnAdminTest);

} // namespace
