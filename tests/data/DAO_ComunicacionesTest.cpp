/*
 * Tests the outbox DAO that writes rows into COMUNICACIONES, and a small message DAO, once per
 * database engine. The fixture sets the branch key, branch code and server code in SetUp, turns
 * every synchronisation mode off, and builds a two-row Prueba table that most tests queue from.
 * The helpers read the outbox back in ID order or count its rows per Destino, so each test can
 * compare what was queued. The tests cover the single-row, row-list, recordset, whole-table and
 * batch entry points, and how destinations and mode copies are chosen. They also cover how values
 * become texts, transactions, refusals, requests, support notices, cleaning and the day's
 * snapshots.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_Mensaje.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"

#include <QMap>
#include <limits>

namespace {

// Fixture shared by the outbox tests; settings changed through FijarAjuste in a test stay in force
// until TearDown resets them.
class DAO_ComunicacionesTest : public PruebaBD {
protected:
    // One DAO per test; every call in a test goes through it, so the tests depend only on settings
    // and tables, not on state kept between calls.
    DAO_Comunicaciones dao;
    // The tables of later subsystems, with the columns the outbox copies, when not there yet.
    void tablasDelDia()
    {
        // Each table or view is created only when absent, so calling this on an engine whose
        // schema already has it does not fail.
        if (!Conn().TableExists(QStringLiteral("COSTOS")))
            Esquema::Ejecutar(Conn(), QStringLiteral(
                "CREATE TABLE COSTOS (IdRegistro {ID}, Fecha {FECHA}, Codigo {TEXTO}, Nombre {TEXTO}, Medida {TEXTO}, "
                "CostoP {DOBLE}, CostoUEPS {DOBLE}, CostoPEPS {DOBLE})"));
        // Every COSTOS row gives one balance row with fixed numbers (1.5, 2, 3.5) and 'x', so the
        // balance snapshot has known, mixed whole and fractional values to turn into texts.
        if (!Conn().TableExists(QStringLiteral("SaldoInsumosUltimoCierre")))
            Esquema::Vista(Conn(), QStringLiteral("SaldoInsumosUltimoCierre"),
                           QStringLiteral("SELECT Codigo, Nombre, Medida, 1.5 AS Cantidad_Movimientos, 2 AS Cantidad_Inicial, "
                                          "3.5 AS Saldo, 'x' AS UINVF FROM COSTOS"));
    }
    // With these settings the tests expect Origen "CLAVE0500100001" (key followed by branch code)
    // and the server-station copy to go to "CLAVESRV" (key followed by server code).
    void SetUp() override
    {
        PruebaBD::SetUp();
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("CLAVE"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = QStringLiteral("0500100001"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoServidor = QStringLiteral("SRV"); });
        // All four modes start off, so no test sees mode copies unless it turns a mode on itself.
        FijarAjuste([&](Ajustes& a) { a.sucursal.ServidorUnoUno = a.sucursal.ServidorUnoMuchos = a.sucursal.TerminalCliente = a.sucursal.SucursalDependiente = false; });
        // Column order matters: prueba() reads Valor, Nulo, Vacio, Nombre, Foto and Fecha, which
        // the tests expect in Campo1 to Campo6.
        Esquema::Ejecutar(Conn(), QStringLiteral(
            "CREATE TABLE Prueba (Id {ID}, Valor {DOBLE}, Nulo {TEXTO}, Vacio {TEXTO}, Nombre {TEXTO}, Foto {BINARIO}, Fecha {FECHA})"));
        // Two rows in Id order: "Ana's" with 10.0 (an apostrophe that the writes must quote) and
        // "Luis" with 12.5; both have a null, an empty text, four bytes of binary and the same
        // date.
        for (const QString& n : {QStringLiteral("Ana's"), QStringLiteral("Luis")})
            Conn().comando(QStringLiteral("INSERT INTO Prueba (Valor, Nulo, Vacio, Nombre, Foto, Fecha) VALUES (?, ?, ?, ?, ?, ?)"),
                           {n == QLatin1String("Luis") ? 12.5 : 10.0, QVariant(), QStringLiteral(""), n, QByteArray("\x89PNG", 4),
                            QDate(2024, 3, 16)});
    }
    // Settings are cleared before the base TearDown so the next test does not inherit this branch
    // identity or any mode a test turned on.
    void TearDown() override
    {
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal.clear(); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal.clear(); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoServidor.clear(); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.ServidorUnoUno = a.sucursal.ServidorUnoMuchos = a.sucursal.TerminalCliente = a.sucursal.SucursalDependiente = false; });
        PruebaBD::TearDown();
    }
    // The fixed column list keeps Campo numbering stable across engines, whatever order SELECT *
    // would give.
    Recordset prueba() { return Conn().Query(QStringLiteral("SELECT Valor, Nulo, Vacio, Nombre, Foto, Fecha FROM Prueba ORDER BY Id")); }
    // Takes the connection so a test can read the outbox through a second connection and see only
    // committed rows.
    Recordset bandeja(clsConnAdmin& c) { return c.Query(QStringLiteral("SELECT * FROM COMUNICACIONES ORDER BY ID")); }
    Recordset bandeja() { return bandeja(Conn()); }
    // Counts outbox rows per Destino; for example, two rows to DESTINO and two copies to CLAVESRV
    // give {CLAVESRV: 2, DESTINO: 2}, so comparisons ignore the order the rows were written in.
    QMap<QString, int> porDestino()
    {
        QMap<QString, int> m;
        Recordset rs = bandeja();
        for (; !rs.Eof(); rs.MoveNext())
            ++m[rs.Texto(QStringLiteral("Destino"))];
        return m;
    }
};

TEST_P(DAO_ComunicacionesTest, DataRowCarriesTheColumnsAsTexts)
{
    // With key "S" and an empty branch code, Origen is just "S", which shows the origin is the key
    // followed by the code.
    FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("S"); });
    FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal.clear(); });
    Recordset rs = prueba();
    // EncolarFila queues only the row under the cursor, here the first one, "Ana's".
    dao.EncolarFila(rs, 2, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    Recordset b = bandeja();
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.Entero(QStringLiteral("Servicio")), 2);
    EXPECT_EQ(b.Entero(QStringLiteral("Tabla")), 2);
    EXPECT_EQ(b.Texto(QStringLiteral("Origen")), QStringLiteral("S"));
    // The Servidor destination is stored as this fifteen-character text.
    EXPECT_EQ(b.Texto(QStringLiteral("Destino")), QStringLiteral("000000000000000"));
    EXPECT_EQ(b.Texto(QStringLiteral("Funcion")), QStringLiteral("A"));
    EXPECT_FALSE(b.Bool(QStringLiteral("Enviado")));
    // Expected texts: 10.0 becomes "10" with no decimals, the null and the empty text both become
    // empty, the binary column becomes empty, and the date is written as year-month-day.
    const QStringList esperados{QStringLiteral("10"), QString(), QString(), QStringLiteral("Ana's"), QString(), QStringLiteral("2024-03-16")};
    for (int i = 0; i < esperados.size(); ++i) {
        const QVariant v = b.Field(QStringLiteral("Campo%1").arg(i + 1));
        EXPECT_FALSE(v.isNull()) << "Campo" << i + 1 << " holds an empty text, not a null";
        EXPECT_EQ(v.toString(), esperados[i]) << "Campo" << i + 1;
    }
    // Fields past the row's six columns stay null.
    EXPECT_TRUE(b.Field(QStringLiteral("Campo7")).isNull());
    // Moving the cursor makes the next EncolarFila queue "Luis", whose 12.5 must come out with a
    // decimal comma as "12,5".
    rs.MoveNext();
    dao.EncolarFila(rs, 2, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT Campo1 FROM COMUNICACIONES WHERE Campo4 = 'Luis'")).Texto(QStringLiteral("Campo1")),
              QStringLiteral("12,5"));
}

TEST_P(DAO_ComunicacionesTest, ManyRowsAreQueuedWholeAndInTheirOrder)
{
    // Two full batches and a few rows more, each row with its own values.
    for (int i = 0; i < 131; ++i)
        Conn().comando(QStringLiteral("INSERT INTO Prueba (Valor, Nombre, Fecha) VALUES (?, ?, ?)"),
                       {i + 0.5, QStringLiteral("fila %1").arg(i), QDate(2024, 3, 16)});
    Recordset rs = prueba();
    ASSERT_EQ(rs.RecordCount(), 133);
    dao.EncolarFilas(rs, 2, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    // After queuing every row, the cursor is left back on the first row.
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    Recordset b = bandeja();
    ASSERT_EQ(b.RecordCount(), 133);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), b.MoveNext()) {
        EXPECT_EQ(b.Texto(QStringLiteral("Campo4")), rs.Texto(QStringLiteral("Nombre")));
        // TextoCampo is the same value-to-text rule used when rows are queued, so each Campo1 can
        // be checked against it row by row.
        EXPECT_EQ(b.Texto(QStringLiteral("Campo1")), DAO_Comunicaciones::TextoCampo(rs.Field(QStringLiteral("Valor"))));
        EXPECT_EQ(b.Texto(QStringLiteral("Origen")), QStringLiteral("CLAVE0500100001"));
    }
}

// Each entry point must queue nothing when the destination is empty or the recordset has no rows.
TEST_P(DAO_ComunicacionesTest, NothingIsQueuedWithoutDestinationOrRows)
{
    Recordset rs = prueba();
    dao.EncolarFila(rs, 2, QStringLiteral("A"), QString());
    dao.EncolarFilas(rs, 2, QStringLiteral("A"), QString());
    dao.EncolarRecordset(rs, 2, QStringLiteral("A"), QString());
    dao.setSolicitud(26, QStringLiteral("E"), QString(), QStringLiteral("x"));
    Recordset vacio = Conn().Query(QStringLiteral("SELECT * FROM Prueba WHERE Id < 0"));
    dao.EncolarFila(vacio, 2, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    dao.EncolarFilas(vacio, 2, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    dao.EncolarCambio(vacio, 12, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    // A support notice with an empty message text queues nothing either.
    dao.setEMailSoporte(QStringLiteral("cliente"), QString(), QStringLiteral("300"));
    EXPECT_EQ(bandeja().RecordCount(), 0);
}

TEST_P(DAO_ComunicacionesTest, ThirdPartyGoesToEveryOtherBranchOfTheClient)
{
    // Adds a row to SUCYAGEN whose Id and Nombre are both the branch code, owned by the given
    // client.
    auto sucursal = [&](const QString& cliente, const QString& codigo) {
        Conn().comando(QStringLiteral("INSERT INTO SUCYAGEN (IdSyA, Nombre, idCliente) VALUES (?, ?, ?)"), {codigo, codigo, cliente});
    };
    sucursal(QStringLiteral("CLAVE"), QStringLiteral("0500100001"));   // this branch
    sucursal(QStringLiteral("CLAVE"), QStringLiteral("0500100002"));
    sucursal(QStringLiteral("CLAVE"), QStringLiteral("0500100003"));
    // The client is stored in lower case, yet the test expects this branch to get a copy, so
    // client matching ignores case; the destination is still built with this branch's own key,
    // "CLAVE1100100001".
    sucursal(QStringLiteral("clave"), QStringLiteral("1100100001"));
    sucursal(QStringLiteral("OTRA"), QStringLiteral("0500100009"));
    Recordset rs = prueba();
    dao.EncolarCambio(rs, 12, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    // Table code 12 goes to the given destination and to each other branch of the client, but not
    // to this branch or to the branch of OTRA.
    EXPECT_EQ(porDestino(), (QMap<QString, int>{{QStringLiteral("CLAVE0500100002"), 1}, {QStringLiteral("CLAVE0500100003"), 1},
                                               {QStringLiteral("CLAVE1100100001"), 1}, {QStringLiteral("000000000000000"), 1}}));
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    // Another table code goes only where it is sent.
    Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    // For code 13 the same call sends only to the destination it was given.
    dao.EncolarCambio(rs, 13, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    EXPECT_EQ(porDestino(), (QMap<QString, int>{{QStringLiteral("000000000000000"), 1}}));
}

TEST_P(DAO_ComunicacionesTest, WholeListsGetTheCopiesOfTheSynchronisationMode)
{
    // Each case turns on modes, queues the two Prueba rows under a table code and lists the
    // expected rows per destination: a mode copy adds two rows to CLAVESRV or to Servidor.
    struct Caso {
        bool unoUno, unoMuchos, cliente;
        qint16 codigo;
        QString destino;
        QMap<QString, int> esperado;
    };
    const QString dest = QStringLiteral("DESTINO");
    const QString srv = QStringLiteral("CLAVESRV");
    const QString central = DAO_Comunicaciones::Servidor;
    const QList<Caso> casos = {
        {false, false, false, 2, dest, {{dest, 2}}},
        {true, false, false, 2, dest, {{srv, 2}, {dest, 2}}},
        {true, false, false, 7, dest, {{dest, 2}}},
        {false, true, false, 25, dest, {{central, 2}, {dest, 2}}},
        {false, true, false, 1, central, {{central, 4}}},
        {false, true, false, 11, dest, {{dest, 2}}},
        {false, false, true, 7, dest, {{srv, 2}, {dest, 2}}},
        {false, false, true, 24, dest, {{srv, 2}, {dest, 2}}},
        {false, false, true, 8, dest, {{dest, 2}}},
        {true, false, true, 7, dest, {{dest, 2}}},      // the first mode that is on decides
        {true, true, true, 6, dest, {{srv, 2}, {dest, 2}}},
        {false, true, true, 11, dest, {{dest, 2}}},
    };
    for (const auto& c : casos) {
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
        FijarAjuste([&](Ajustes& a) { a.sucursal.ServidorUnoUno = c.unoUno; });
        FijarAjuste([&](Ajustes& a) { a.sucursal.ServidorUnoMuchos = c.unoMuchos; });
        FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = c.cliente; });
        Recordset rs = prueba();
        // The cursor is put on the last row to show that EncolarRecordset still queues every row
        // and then leaves the cursor on the first.
        rs.MoveLast();
        dao.EncolarRecordset(rs, c.codigo, QStringLiteral("A"), c.destino);
        EXPECT_EQ(porDestino(), c.esperado) << "modos " << c.unoUno << c.unoMuchos << c.cliente << " tabla " << c.codigo;
        EXPECT_EQ(rs.AbsolutePosition(), 0);
    }
    // The single-row entry point adds no copies for the modes.
    Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    FijarAjuste([&](Ajustes& a) { a.sucursal.ServidorUnoUno = true; });
    Recordset rs = prueba();
    // With ServidorUnoUno on and code 2, the recordset call above would add a CLAVESRV copy;
    // EncolarCambio must write only the one row to dest.
    dao.EncolarCambio(rs, 2, QStringLiteral("A"), dest);
    EXPECT_EQ(porDestino(), (QMap<QString, int>{{dest, 1}}));
}

TEST_P(DAO_ComunicacionesTest, TableQueuedByTheEngineReadsAsItsRowsQueuedOneByOne)
{
    // Each column type is covered, so the engine-side queue and the row-by-row queue are compared
    // on doubles, integers, booleans, texts, binaries and dates.
    Esquema::Ejecutar(Conn(), QStringLiteral(
        "CREATE TABLE Valores (Id {ID}, Valor {DOBLE}, Entero {ENTERO}, Marca {BOOL}, Nombre {TEXTO}, Foto {BINARIO}, Fecha {FECHA})"));
    // (No infinite value: the connection refuses to write one.)
    const QList<QVariant> valores = {0.0, -0.0, 10.0, 12.5, -3.75, 0.1 + 0.2, 2.0 / 3.0, 1234567.891, 123456789012.345, 0.0001,
                                     1e-5, 1.5e-7, -2.5e-9, 1e15, -1e15, 1.5e20, 999999999999999.0, 4503599627370495.5, 1e300,
                                     -1e300, QVariant()};
    // Entero is null on every third row, Marca alternates, Nombre carries Ñ, an apostrophe and
    // double quotes and is null on every fourth row, and the day of month follows the row number.
    for (int i = 0; i < valores.size(); ++i)
        Conn().comando(QStringLiteral("INSERT INTO Valores (Valor, Entero, Marca, Nombre, Foto, Fecha) VALUES (?, ?, ?, ?, ?, ?)"),
                       {valores[i], i % 3 ? QVariant(i - 5) : QVariant(), i % 2, i % 4 ? QStringLiteral("Ñoño's \"%1\"").arg(i) : QString(),
                        QByteArray("\x89PNG", 4), QDate(2024, 3, i + 1)});
    // The server can hold what the connection refuses to write: it reads as the program reads it.
    const bool servidor = Conn().motor() == Motor::PostgreSQL;
    // NaN and both infinities are written by SQL directly on PostgreSQL, since they cannot go
    // through a bound parameter; their rows add three to the count.
    if (servidor)
        Conn().comando(QStringLiteral("INSERT INTO Valores (Valor) VALUES (CAST('NaN' AS DOUBLE PRECISION)), "
                                      "(CAST('Infinity' AS DOUBLE PRECISION)), (CAST('-Infinity' AS DOUBLE PRECISION))"));
    const int filas = int(valores.size()) + (servidor ? 3 : 0);
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM Valores WHERE Id > ? ORDER BY Id"), {0});
    // The same rows are queued twice, row by row to UNO and by EncolarTabla to DOS, so the two
    // sets of texts can be compared column by column.
    dao.EncolarRecordset(rs, 24, QStringLiteral("A"), QStringLiteral("UNO"));
    dao.EncolarTabla(QStringLiteral("Valores"), QStringLiteral("Id > ? ORDER BY Id"), {0}, 24, QStringLiteral("A"), QStringLiteral("DOS"));
    // Destino and ID are left out because they differ between the two sets by design.
    const QString campos = QStringLiteral("Servicio, Tabla, Origen, Funcion, Campo1, Campo2, Campo3, Campo4, Campo5, Campo6, Campo7, Campo8");
    Recordset uno = Conn().Query(QStringLiteral("SELECT %1 FROM COMUNICACIONES WHERE Destino = 'UNO' ORDER BY ID").arg(campos));
    Recordset dos = Conn().Query(QStringLiteral("SELECT %1 FROM COMUNICACIONES WHERE Destino = 'DOS' ORDER BY ID").arg(campos));
    ASSERT_EQ(uno.RecordCount(), filas);
    ASSERT_EQ(dos.RecordCount(), filas);
    for (; !uno.Eof(); uno.MoveNext(), dos.MoveNext())
        for (int c = 0; c < uno.FieldCount(); ++c)
            EXPECT_EQ(dos.Field(c).toString(), uno.Field(c).toString()) << "fila " << uno.AbsolutePosition() << " columna " << c;
    // The synchronisation mode's copy, and a table that does not exist queues nothing.
    Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    // With TerminalCliente on, code 24 gets a CLAVESRV copy through EncolarTabla too; the filter
    // picks one row, so one copy and one row to DOS are expected.
    FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = true; });
    dao.EncolarTabla(QStringLiteral("Valores"), QStringLiteral("Id = ?"), {1}, 24, QStringLiteral("A"), QStringLiteral("DOS"));
    EXPECT_EQ(porDestino(), (QMap<QString, int>{{QStringLiteral("CLAVESRV"), 1}, {QStringLiteral("DOS"), 1}}));
    // A missing table makes the call throw ErrorBD instead of queuing nothing quietly.
    EXPECT_THROW(dao.EncolarTabla(QStringLiteral("NoExiste"), QStringLiteral("1 = 1"), {}, 24, QStringLiteral("A"), QStringLiteral("DOS")),
                 ErrorBD);
}

// Recordsets of different widths queued together read as each queued alone: the same rows in
// the same order, a narrower row's last fields empty, the mode's copies only where asked.
TEST_P(DAO_ComunicacionesTest, RecordsetsQueuedTogetherReadAsQueuedApart)
{
    for (int i = 0; i < 70; ++i)   // more than one batch
        Conn().comando(QStringLiteral("INSERT INTO Prueba (Valor, Nombre) VALUES (?, ?)"), {i + 0.25, QStringLiteral("fila %1").arg(i)});
    FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = true; });   // tables 6 and 10 get a copy for the server station
    // Reads the whole outbox as lists of texts without the ID column, keeping nulls apart from
    // empty texts, and empties the outbox so the next read starts clean.
    const auto leer = [&] {
        QVector<QVariantList> r;
        Recordset b = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES ORDER BY ID"));
        for (; !b.Eof(); b.MoveNext()) {
            QVariantList f;
            for (int c = 0; c < b.FieldCount(); ++c)
                if (b.FieldName(c).compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
                    f << (b.Field(c).isNull() ? QVariant() : QVariant(b.Field(c).toString()));
            r << f;
        }
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
        return r;
    };
    Recordset ancho = prueba();
    // A two-column recordset whose rows are shorter than those of ancho, so its Campo3 and later
    // must stay empty when rows of both widths are written together.
    Recordset angosto = Conn().Query(QStringLiteral("SELECT Nombre, Valor FROM Prueba WHERE Id < 4 ORDER BY Id"));
    Recordset vacio = Conn().Query(QStringLiteral("SELECT * FROM Prueba WHERE Id < 0"));
    // Queued apart: angosto twice (codes 9 and 10, without copies) and ancho once with its mode
    // copy, which is the row count checked below.
    dao.EncolarFilas(angosto, 9, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    dao.EncolarRecordset(ancho, 6, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    dao.EncolarFilas(angosto, 10, QStringLiteral("E"), DAO_Comunicaciones::Servidor);
    const QVector<QVariantList> apart = leer();
    ASSERT_EQ(apart.size(), 2 * angosto.RecordCount() + 2 * ancho.RecordCount());
    // The fourth field of each entry asks for the mode copies; the empty recordset must add
    // nothing, and the entries must come out in this order.
    dao.EncolarLotes({{&angosto, 9, QStringLiteral("A"), false},
                      {&vacio, 6, QStringLiteral("A"), true},
                      {&ancho, 6, QStringLiteral("A"), true},
                      {&angosto, 10, QStringLiteral("E"), false}},
                     DAO_Comunicaciones::Servidor);
    EXPECT_EQ(leer(), apart);
    EXPECT_EQ(ancho.AbsolutePosition(), 0);
    // A batch with an empty destination queues nothing, even when copies are asked for.
    dao.EncolarLotes({{&ancho, 6, QStringLiteral("A"), true}}, QString());
    EXPECT_TRUE(leer().isEmpty()) << "no destination, nothing queued";
}

TEST_P(DAO_ComunicacionesTest, OutboxRowLivesAndDiesWithItsChange)
{
    // A second connection reads only what has been committed.
    auto otra = bd->OtraConexion();
    // The first pass rolls back and the second commits, so the outbox row is checked both ways.
    for (const bool confirmar : {false, true}) {
        Conn().BeginTrans();
        Conn().comando(QStringLiteral("UPDATE Prueba SET Nombre = ? WHERE Nombre = ?"), {QStringLiteral("Luisa"), QStringLiteral("Luis")});
        Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM Prueba WHERE Nombre = ?"), {QStringLiteral("Luisa")});
        // Written inside the open transaction, so the outbox row must share the fate of the
        // update.
        dao.EncolarCambio(rs, 6, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
        EXPECT_EQ(bandeja().RecordCount(), 1);
        // Only PostgreSQL is checked for the other connection seeing nothing before the commit.
        if (GetParam() == Motor::PostgreSQL) {
            EXPECT_EQ(bandeja(*otra).RecordCount(), 0) << "another terminal sees nothing before the commit";
        }
        if (confirmar)
            Conn().CommitTrans();
        else
            Conn().RollbackTrans();
        // The outbox row and the changed name must both exist after a commit and both be gone
        // after a rollback.
        const int cambiadas = Conn().Query(QStringLiteral("SELECT Id FROM Prueba WHERE Nombre = 'Luisa'")).RecordCount();
        EXPECT_EQ(bandeja(*otra).RecordCount(), confirmar ? 1 : 0);
        EXPECT_EQ(cambiadas, confirmar ? 1 : 0);
    }
}

TEST_P(DAO_ComunicacionesTest, ARowWiderThanTheOutboxQueuesNothing)
{
    QString columnas;
    // Columns C0 to CamposMaximos make CamposMaximos + 1 text columns plus Id, one more than the
    // outbox can hold.
    for (int i = 0; i <= DAO_Comunicaciones::CamposMaximos; ++i)
        columnas += QStringLiteral(", C%1 {TEXTO}").arg(i);
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Ancha (Id {ID}") + columnas + QStringLiteral(")"));
    Conn().comando(QStringLiteral("INSERT INTO Ancha (C0) VALUES ('x')"));
    Conn().comando(QStringLiteral("INSERT INTO Ancha (C0) VALUES ('y')"));
    // With the mode on, the call would also write copies; the refusal must cover those too.
    FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = true; });
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM Ancha"));
    try {
        dao.EncolarRecordset(rs, 6, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
        FAIL() << "a row wider than the outbox must be refused";
    } catch (const ErrorBD& e) {
        // The error text says nothing was queued, the outbox is empty, and no transaction is left
        // open afterwards.
        EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("no se encoló nada")));
    }
    EXPECT_EQ(bandeja().RecordCount(), 0);
    EXPECT_FALSE(Conn().EnTransaccion());
}

TEST_P(DAO_ComunicacionesTest, RequestsNameTheAskingStation)
{
    // Campo1 names the asking station: key and branch code for a plain branch, key and server code
    // for a client terminal, the key alone for a dependent branch, and the client terminal form
    // when both are on.
    struct Caso { bool cliente, dependiente; QString solicitante; };
    const Caso casos[] = {
        {false, false, QStringLiteral("CLAVE0500100001")},
        {true, false, QStringLiteral("CLAVESRV")},
        {false, true, QStringLiteral("CLAVE")},
        {true, true, QStringLiteral("CLAVESRV")},
    };
    for (const auto& c : casos) {
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
        FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = c.cliente; });
        FijarAjuste([&](Ajustes& a) { a.sucursal.SucursalDependiente = c.dependiente; });
        // The apostrophe in the text must be stored as it is, as the Campo2 check shows.
        dao.setSolicitud(26, QStringLiteral("E"), DAO_Comunicaciones::Servidor, QStringLiteral("O'Brien"));
        Recordset b = bandeja();
        ASSERT_EQ(b.RecordCount(), 1);
        // Requests are written with Servicio 1, and Origen stays key and branch code whatever the
        // modes.
        EXPECT_EQ(b.Entero(QStringLiteral("Servicio")), 1);
        EXPECT_EQ(b.Entero(QStringLiteral("Tabla")), 26);
        EXPECT_EQ(b.Texto(QStringLiteral("Origen")), QStringLiteral("CLAVE0500100001"));
        EXPECT_EQ(b.Texto(QStringLiteral("Funcion")), QStringLiteral("E"));
        EXPECT_EQ(b.Texto(QStringLiteral("Campo1")), c.solicitante);
        EXPECT_EQ(b.Texto(QStringLiteral("Campo2")), QStringLiteral("O'Brien"));
        EXPECT_FALSE(b.Bool(QStringLiteral("Enviado")));
    }
}

TEST_P(DAO_ComunicacionesTest, NoticesAndCleaning)
{
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Asadero Doña Rosa"); });
    // A support notice goes to Servidor with Servicio 4, Tabla 20 and no Funcion; Campo3 takes the
    // establishment name from the settings.
    dao.setEMailSoporte(QStringLiteral("Cliente"), QStringLiteral("La impresora no 'imprime'"), QStringLiteral("3001234567"));
    Recordset b = bandeja();
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.Entero(QStringLiteral("Servicio")), 4);
    EXPECT_EQ(b.Entero(QStringLiteral("Tabla")), 20);
    EXPECT_TRUE(b.Field(QStringLiteral("Funcion")).isNull());
    EXPECT_EQ(b.Texto(QStringLiteral("Destino")), DAO_Comunicaciones::Servidor);
    EXPECT_EQ(b.Texto(QStringLiteral("Campo2")), QStringLiteral("La impresora no 'imprime'"));
    EXPECT_EQ(b.Texto(QStringLiteral("Campo3")), QStringLiteral("Asadero Doña Rosa"));
    EXPECT_EQ(b.Texto(QStringLiteral("Campo4")), QStringLiteral("3001234567"));
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento.clear(); });

    Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    // Each row says whether limpiarComunicaciones must delete it; Campo1 marks the rows that
    // should stay.
    struct Fila { QString origen, destino, funcion; bool enviado, queda; };
    // Expected: sent rows from this branch to Servidor go, and sent rows from Servidor with
    // Funcion X go; unsent rows, rows sent to another branch and sent server rows with Funcion A
    // stay.
    const Fila filas[] = {
        {QStringLiteral("CLAVE0500100001"), DAO_Comunicaciones::Servidor, QStringLiteral("A"), true, false},
        {QStringLiteral("CLAVE0500100001"), DAO_Comunicaciones::Servidor, QStringLiteral("A"), false, true},
        {QStringLiteral("CLAVE0500100001"), QStringLiteral("CLAVE0500100002"), QStringLiteral("A"), true, true},
        {DAO_Comunicaciones::Servidor, QStringLiteral("CLAVE0500100001"), QStringLiteral("X"), true, false},
        {DAO_Comunicaciones::Servidor, QStringLiteral("CLAVE0500100001"), QStringLiteral("A"), true, true},
        {DAO_Comunicaciones::Servidor, QStringLiteral("CLAVE0500100001"), QStringLiteral("X"), false, true},
    };
    for (const auto& f : filas)
        Conn().comando(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, Enviado, Campo1) VALUES (2, 6, ?, ?, ?, ?, ?)"),
                       {f.origen, f.destino, f.funcion, f.enviado, f.queda ? QStringLiteral("queda") : QStringLiteral("sale")});
    dao.limpiarComunicaciones();
    Recordset r = Conn().Query(QStringLiteral("SELECT Campo1 FROM COMUNICACIONES"));
    // Four of the six rows stay, and every remaining row is marked "queda".
    EXPECT_EQ(r.RecordCount(), 4);
    for (; !r.Eof(); r.MoveNext())
        EXPECT_EQ(r.Texto(QStringLiteral("Campo1")), QStringLiteral("queda"));
}

TEST_P(DAO_ComunicacionesTest, DaySnapshotsGoToTheCentralServer)
{
    tablasDelDia();
    // Only COSTOS rows dated on the working day are queued, so the row of the day before must be
    // skipped.
    PonerFechaTrabajo(QDate(2024, 3, 16));
    for (const QString& f : {QStringLiteral("2024-03-16"), QStringLiteral("2024-03-15")})
        Conn().comando(QStringLiteral("INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {f, QStringLiteral("01010001"), QStringLiteral("Harina"), QStringLiteral("GRAMOS"), 1.25, 1.0, 1.5});
    dao.setAllCostos();
    Recordset b = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Tabla = 17"));
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.Texto(QStringLiteral("Campo2")), QStringLiteral("2024-03-16"));
    // Campo2 carries the date and Campo6 the CostoP, written with a decimal comma.
    EXPECT_EQ(b.Texto(QStringLiteral("Campo6")), QStringLiteral("1,25"));
    EXPECT_EQ(b.Texto(QStringLiteral("Destino")), DAO_Comunicaciones::Servidor);
    // The expected balances: one row per supply.
    for (const char* codigo : {"1010001", "1010002"})
        Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, medida) VALUES (?, 'Harina', 'GRAMOS')"),
                       {QString::fromLatin1(codigo)});
    // The balance snapshot must write two rows with Funcion A under code 19.
    dao.setSaldoInusmos();
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT ID FROM COMUNICACIONES WHERE Tabla = 19 AND Funcion = 'A'")).RecordCount(), 2);
}

// The day's snapshots are written by the engine itself: each row carries the texts it would have
// carried read and queued one by one (decimal comma, whole numbers without decimals, the smallest
// and largest numbers, nulls, Spanish letters).
TEST_P(DAO_ComunicacionesTest, DaySnapshotsQueueTheTextsOfTheirRowsAsReadOneByOne)
{
    tablasDelDia();
    PonerFechaTrabajo(QDate(2024, 3, 16));
    // Rows that mix nulls, an empty measure, accented names and very small and very large costs,
    // so the engine's text rules are checked on hard cases.
    struct Fila {
        const char* nombre;
        QVariant medida, p, ueps, peps;
    };
    const Fila filas[] = {
        {"Harina", QStringLiteral("GRAMOS"), 1.25, 1.0, 1.5},
        {"Ñame dulce", QVariant(), 1e-05, 1e15, -2.5},
        {"Azúcar", QStringLiteral(""), QVariant(), 0.0, 123456.789},
        {"Café", QStringLiteral("LIBRA"), 1.0 / 3, 2.5e-7, 1234567890123.5},
    };
    int n = 0;
    for (const Fila& f : filas)
        Conn().comando(QStringLiteral("INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {QStringLiteral("2024-03-16"), QStringLiteral("0101000%1").arg(++n), QString::fromUtf8(f.nombre), f.medida, f.p, f.ueps, f.peps});
    // Only the first three names get an INSUMOS row, each with cost 0.1 times its number.
    for (int i = 1; i <= 3; ++i)
        Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, medida, Costo) VALUES (?, ?, 'GRAMOS', ?)"),
                       {QStringLiteral("0101000%1").arg(i), QString::fromUtf8(filas[i - 1].nombre), 0.1 * i});
    dao.setAllCostos();
    dao.setSaldoInusmos();
    // The same rows read and queued one by one, to a destination of their own.
    const QString referencia = QStringLiteral("REFERENCIA");
    // The same working-day query and the same view are queued row by row to REFERENCIA, giving the
    // texts the engine-side snapshots must match.
    Recordset costos = Conn().Query(QStringLiteral(
        "SELECT IdRegistro, Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS FROM COSTOS WHERE Fecha = ?"), {FechaTrabajoTexto()});
    dao.EncolarFilas(costos, 17, QStringLiteral("A"), referencia);
    Recordset saldos = Conn().Query(QStringLiteral(
        "SELECT Codigo, Nombre, Medida, Cantidad_Movimientos, Cantidad_Inicial, Saldo, UINVF FROM SaldoInsumosUltimoCierre"));
    dao.EncolarFilas(saldos, 19, QStringLiteral("A"), referencia);
    // Joins each row's columns with "|", writing "<null>" for nulls so a null differs from an
    // empty text, then sorts because the two paths may write rows in different orders.
    const auto filasA = [&](const QString& destino) {
        QStringList r;
        Recordset rs = Conn().Query(QStringLiteral(
            "SELECT Servicio, Tabla, Origen, Funcion, Campo1, Campo2, Campo3, Campo4, Campo5, Campo6, Campo7, Campo8, Campo9 "
            "FROM COMUNICACIONES WHERE Destino = ? AND Tabla IN (17, 19)"), {destino});
        for (const QVariantList& f : rs.Filas()) {
            QStringList textos;
            for (const QVariant& v : f)
                textos << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            r << textos.join(u'|');
        }
        r.sort();
        return r;
    };
    const QStringList escritas = filasA(DAO_Comunicaciones::Servidor);
    EXPECT_GT(saldos.RecordCount(), 0);
    // Four cost rows plus one row per balance row must come from the engine-side snapshots.
    EXPECT_EQ(escritas.size(), 4 + int(saldos.RecordCount()));
    EXPECT_EQ(escritas, filasA(referencia));
}

// The message tests need only the base database fixture.
class DAO_MensajeTest : public PruebaBD {};

TEST_P(DAO_MensajeTest, EachUserReadsOnlyTheirMessagesNewestFirst)
{
    DAO_Mensaje dao;
    // With no messages the result is an empty string.
    EXPECT_EQ(dao.getMensaje(QStringLiteral("ana")), QString());
    auto mensaje = [&](const QString& destino, const QString& texto, int prioridad) {
        Conn().comando(QStringLiteral("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES (?, ?, ?)"), {destino, texto, prioridad});
    };
    mensaje(QStringLiteral("ana"), QStringLiteral("m1"), 0);
    mensaje(QStringLiteral("o'neil"), QStringLiteral("otro"), 0);
    mensaje(QStringLiteral("ana"), QStringLiteral("m2"), -2);
    mensaje(QStringLiteral("anabel"), QStringLiteral("no"), 0);
    mensaje(QStringLiteral("ana"), QStringLiteral("m3"), 1);
    // Messages are joined with " / " after each one, newest first regardless of PRIORIDAD, and the
    // destination must match exactly, so "anabel" is left out.
    EXPECT_EQ(dao.getMensaje(QStringLiteral("ana")), QStringLiteral("m3 / m2 / m1 / "));
    EXPECT_EQ(dao.getMensaje(QStringLiteral("o'neil")), QStringLiteral("otro / "));
    // After cleaning, the message with priority -2 is gone while those with 0 and 1 stay.
    dao.LimpiarListaServidor();
    EXPECT_EQ(dao.getMensaje(QStringLiteral("ana")), QStringLiteral("m3 / m1 / "));
}

// Runs each fixture's tests once per database engine, which GetParam() returns inside the tests.
INSTANCIAR_MOTORES(DAO_ComunicacionesTest);
INSTANCIAR_MOTORES(DAO_MensajeTest);

} // namespace
