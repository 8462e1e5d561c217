/*
 * Checks the remission and receipt counters that DAO_MovInv keeps as text in the Descripcion of an
 * XX0100 row found by Nombre, and the documents written with those numbers. The Nuevo methods
 * preview the next number and the Secuencia methods take it, so the first test interleaves both
 * with direct UPDATEs of the row. A second test takes numbers from two terminals at once. The last
 * follows a document from start to finish: lines written in a transaction, read back by third
 * party and branch, receipts listed as pending, then confirmed, then found in the remission
 * history.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_MovInv.h"
#include "catalogue/ErrorInventario.h"
#include "data/Transaccion.h"
#include "orders/DosTerminales.h"

#include <QSet>

namespace {

class Documentos : public PruebaInventario {
protected:
    // One DAO serves every step of a test. DosTerminales builds its own per terminal, so the
    // terminals never share this one.
    DAO_MovInv mov;
};

TEST_P(Documentos, CountersStartAtOneAndAreTakenOncePerNumber)
{
    // Member pointers let one sequence of steps run against both counters: nuevo previews the
    // number and tomar takes and stores it.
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
        // Taking returns the 1 just previewed, which shows the preview does not advance the
        // counter. The taken value is then stored as the text "1".
        EXPECT_EQ((mov.*c.tomar)(), 1);
        EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {c.nombre}), QStringLiteral("1"));
        // With 1 stored, the preview is the stored value plus one.
        EXPECT_EQ((mov.*c.nuevo)(), 2);
        // Writing '41' straight into the row shows the counter is read back from the table each
        // time: the preview is 42, the take is 42 and 42 is stored.
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = '41' WHERE Nombre = ?"), {c.nombre});
        EXPECT_EQ((mov.*c.nuevo)(), 42);
        EXPECT_EQ((mov.*c.tomar)(), 42);
        EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {c.nombre}), QStringLiteral("42"));
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = NULL WHERE Nombre = ?"), {c.nombre});
        // A NULL value counts as no number yet, so the take starts again at 1.
        EXPECT_EQ((mov.*c.tomar)(), 1);
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'x' WHERE Nombre = ?"), {c.nombre});
        // A value that is not a number makes both the preview and the take throw ErrorBD. The
        // check after shows the failed take left 'x' unchanged.
        EXPECT_THROW((mov.*c.nuevo)(), ErrorBD);
        EXPECT_THROW((mov.*c.tomar)(), ErrorBD);
        EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {c.nombre}), QStringLiteral("x"));
    }
}

TEST_P(Documentos, TwoTerminalsTakeDistinctNumbers)
{
    // Indexed by the terminal number, 0 or 1, that DosTerminales passes to the lambda, so each
    // terminal appends only to its own vector.
    QVector<int> numeros[2];
    const auto fallos = DosTerminales(*bd, [&](int t) {
        // Each terminal gets its own DAO_MovInv, so the two share only the counter row in the
        // database.
        DAO_MovInv d;
        for (int i = 0; i < 15; ++i)
            numeros[t] << d.SecuenciaNumeroRemision();
    });
    // DosTerminales returns one failure text per terminal. Any text stops the test here and prints
    // both.
    ASSERT_TRUE(fallos[0].isEmpty() && fallos[1].isEmpty()) << (fallos[0] + fallos[1]).toStdString();
    QSet<int> todos;
    for (const auto& l : numeros)
        for (int n : l)
            todos.insert(n);
    // Thirty takes giving thirty distinct values means no number went to both terminals.
    EXPECT_EQ(todos.size(), 30);
    // A preview of 31 shows the counter moved once per take, 30 times in all.
    EXPECT_EQ(mov.NuevoNumeroRemision(), 31);
    // Concurrent first takes must not leave two counter rows for the same name.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Nombre = 'Numero de Remision'")), 1);
}

TEST_P(Documentos, ARemissionAndAReceiptAreWrittenListedAndConfirmed)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("PAN D'ORO"));
    Supply(QStringLiteral("15110002"), QStringLiteral("QUESO"));
    // Adds a third party 900123 and one of its branches, 0500100001. Each document line below
    // names them through IdTercero and SyA.
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (IdDocumento, Nombre) VALUES ('900123', 'PANADERIA CENTRAL')"));
    Conn().comando(QStringLiteral("INSERT INTO SUCYAGEN (Tercero, IdSyA, Nombre) VALUES ('900123', '0500100001', 'SEDE NORTE')"));
    // Builds one document line. The same number goes into Control and NumeroRR, the name follows
    // the code of one of the two supplies above, and Costo is fixed at 1000.
    const auto linea = [](const QString& concepto, const QString& codigo, double cantidad, const QString& numero, bool confirmado) {
        RegistroMovimiento m;
        m.Codigo = codigo;
        m.Nombre = codigo == QLatin1String("15110001") ? QStringLiteral("PAN D'ORO") : QStringLiteral("QUESO");
        m.Concepto = concepto;
        m.Cantidad = cantidad;
        m.Costo = 1000;
        m.Control = numero;
        m.NumeroRR = numero;
        m.IdTercero = QStringLiteral("900123");
        m.SyA = QStringLiteral("0500100001");
        m.Confirmado = confirmado;
        return m;
    };
    // The number is taken with the lines: a document that fails takes none.
    int remision = 0;
    // Taking the number and writing both lines in one EnTransaccion makes them commit together.
    EnTransaccion(Conn(), [&] {
        remision = mov.SecuenciaNumeroRemision();
        const QString n = QString::number(remision);
        ASSERT_TRUE(mov.RegistrarDocumento(linea(QStringLiteral("Remision"), QStringLiteral("15110001"), 5, n, true), QStringLiteral("CLAVE0500100001")));
        ASSERT_TRUE(mov.RegistrarDocumento(linea(QStringLiteral("Remision"), QStringLiteral("15110002"), 2, n, true), QStringLiteral("CLAVE0500100001")));
    });
    // This transaction takes a number and then throws. EnTransaccion rethrows the ErrorInventario,
    // and the preview afterwards is still remision + 1, so the take was rolled back.
    EXPECT_THROW(EnTransaccion(Conn(), [&] {
                     mov.SecuenciaNumeroRemision();
                     throw ErrorInventario(QStringLiteral("la pantalla falló"));
                 }),
                 ErrorInventario);
    EXPECT_EQ(mov.NuevoNumeroRemision(), remision + 1);

    RegistroTercero t;
    t.IdDocumento = QStringLiteral("900123");
    // Looked up by number and the third party's document alone. Both lines come back in the order
    // they were written.
    QVector<RegistroMovimiento> doc = mov.getDocumento(remision, false, t, true);
    ASSERT_EQ(doc.size(), 2);
    EXPECT_EQ(doc[0].Cantidad, 5);   // stored leaving, shown as the quantity sent
    EXPECT_EQ(doc[0].Control, QString::number(remision));
    EXPECT_EQ(doc[1].Nombre, QStringLiteral("QUESO"));
    t.CodigoSucursal = QStringLiteral("00001");
    // The text overload, with the fixture's branch code 00001, finds the same two lines.
    EXPECT_EQ(mov.getDocumento(QString::number(remision), false, t, true).size(), 2);
    t.CodigoSucursal = QStringLiteral("99999");
    // An unknown branch does not give an empty vector: its first element is a blank record.
    // Callers therefore check Nombre rather than size. The same holds with both flags flipped.
    EXPECT_TRUE(mov.getDocumento(remision, false, t, true).first().Nombre.isEmpty());
    EXPECT_TRUE(mov.getDocumento(remision, true, t, false).first().Nombre.isEmpty());

    // Two receipts waiting for confirmation are listed once each, with the branch's name.
    const int recibo = mov.SecuenciaNumeroRecibo();
    // Writes two receipts, F-77 and F-78, each with two unconfirmed lines. The receipt number
    // taken above is used only when confirming.
    for (const QString& n : {QStringLiteral("F-77"), QStringLiteral("F-78")})
        for (const QString& c : {QStringLiteral("15110001"), QStringLiteral("15110002")})
            mov.RegistrarDocumento(linea(QStringLiteral("Recibo"), c, 3, n, false), QStringLiteral("CLAVE0500100001"));
    // An empty argument lists the pending receipts, one row per receipt rather than per line (2
    // rows for 4 lines). Detalle is the branch name, then " - ", then the third party's name.
    QVector<RegistroMovimiento> pendientes = mov.getRecibosDia(QString());
    ASSERT_EQ(pendientes.size(), 2);
    EXPECT_EQ(pendientes[0].NumeroRR, QStringLiteral("F-77"));
    EXPECT_FALSE(pendientes[0].Confirmado);
    EXPECT_EQ(pendientes[0].Detalle, QStringLiteral("SEDE NORTE - PANADERIA CENTRAL"));
    // Given a receipt number, the same call returns that receipt's lines instead.
    QVector<RegistroMovimiento> lineas = mov.getRecibosDia(QStringLiteral("F-77"));
    ASSERT_EQ(lineas.size(), 2);
    for (const RegistroMovimiento& l : mov.getDocumento(QStringLiteral("F-77"), true, RegistroTercero{}, true))
        EXPECT_TRUE(l.Nombre.isEmpty());   // another third party's document number
    // With no branch code, the lookup goes by third party alone and finds F-77. Each of its lines
    // is confirmed with the receipt number taken earlier, so only F-78 stays pending.
    t.CodigoSucursal.clear();
    for (const RegistroMovimiento& l : mov.getDocumento(QStringLiteral("F-77"), true, t, true))
        mov.ConfirmarRegistro(l.Id, recibo);
    pendientes = mov.getRecibosDia(QString());
    ASSERT_EQ(pendientes.size(), 1);
    EXPECT_EQ(pendientes[0].NumeroRR, QStringLiteral("F-78"));

    // The history of documents holds the open day while the period holds the working date.
    struct Caso {
        QDate desde, hasta;
        int documentos;
    };
    // Dia(n) is the working date plus n days. Ranges that hold the working date find 3 records,
    // and the range ending the day before finds none.
    const Caso casos[] = {{Dia(0), Dia(3), 3}, {Dia(-1), Dia(0), 3}, {Dia(-5), Dia(-1), 0}};
    // Dates are passed as ISO text, and the failure message names the start date of the case.
    for (const Caso& c : casos)
        EXPECT_EQ(mov.getHistoricoRemisionesRs(c.desde.toString(Qt::ISODate), c.hasta.toString(Qt::ISODate)).RecordCount(), c.documentos)
            << c.desde.toString(Qt::ISODate).toStdString();
}

INSTANCIAR_MOTORES(Documentos);

} // namespace
