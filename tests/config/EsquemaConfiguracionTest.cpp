#include "BaseDatosPrueba.h"
#include "data/DAO_XX0100.h"
#include "data/Esquema.h"

namespace {

class EsquemaConfiguracion : public PruebaBD {
protected:
    QStringList impuestos(clsConnAdmin& c)
    {
        QStringList r;
        Recordset rs = c.Query(QStringLiteral("SELECT Nombre, Descripcion, Vr FROM XX0100 WHERE Nombre LIKE 'Impuesto%' ORDER BY Id"));
        for (const QVariantList& f : rs.Filas())
            r << f.at(0).toString() + QLatin1Char('=') + f.at(1).toString() + QLatin1Char('/') + f.at(2).toString();
        return r;
    }
    // Runs the schema again from the given modules on (their recorded versions forgotten).
    static QStringList modulosDesde(int orden)
    {
        QStringList r;
        for (const QString& m : Esquema::Firma().split(QLatin1Char(';')))
            if (m.section(QLatin1Char(':'), 1, 1).toInt() >= orden)
                r << m;
        return r;
    }
};

TEST_P(EsquemaConfiguracion, ANewDatabaseHoldsTheEightTaxSlotsAndAnOlderOneKeepsItsOwn)
{
    EXPECT_EQ(impuestos(Conn()), (QStringList{QStringLiteral("Impuesto1=Excento/0"), QStringLiteral("Impuesto2=IVA 19%/19"),
                                              QStringLiteral("Impuesto3=IVA 5%/5"), QStringLiteral("Impuesto4=Impoconsumo 8%/8"),
                                              QStringLiteral("Impuesto5=Ninguno/0"), QStringLiteral("Impuesto6=Ninguno/0"),
                                              QStringLiteral("Impuesto7=Ninguno/0"), QStringLiteral("Impuesto8=Ninguno/0")}));
    // A database that already names a tax is left alone when the step runs on it.
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Impuesto%'"));
    DAO_XX0100().setVariable(QStringLiteral("Impuesto2"), QStringLiteral("IVA 19"), QStringLiteral("19"));
    Conn().comando(QStringLiteral("DELETE FROM VERSION_ESQUEMA WHERE Modulo = 'configuracion'"));
    Esquema::CrearOActualizar(Conn());
    EXPECT_EQ(impuestos(Conn()), QStringList{QStringLiteral("Impuesto2=IVA 19/19")});
}

// A database never used starts with the means the program's own flows look for and the Colombian
// taxes; over anything an owner did (a sale, a closed day, a purchase, a means or tax named) the
// step changes nothing.
TEST_P(EsquemaConfiguracion, ANewDatabaseStartsWithTheFlowsMeansAndTheTaxesNeverOverAnOwnersData)
{
    auto medios = [this] {
        QStringList r;
        Recordset rs = Conn().Query(QStringLiteral("SELECT Vr, Descripcion, visible, Usuario FROM XX0100 WHERE Nombre LIKE 'Medios de Pago%' ORDER BY Id"));
        for (const QVariantList& f : rs.Filas())
            r << QStringLiteral("%1=%2/%3/%4").arg(f.at(0).toString(), f.at(1).toString(), QString::number(f.at(2).toInt()), f.at(3).toString());
        return r;
    };
    const QStringList nuevos{QStringLiteral("0=Efectivo/1/"), QStringLiteral("1=Ninguno/0/"), QStringLiteral("2=Ninguno/0/"),
                             QStringLiteral("3=Ninguno/0/"), QStringLiteral("4=Ninguno/0/"), QStringLiteral("5=Ninguno/0/"),
                             QStringLiteral("6=Credito/1/CLIENTE, "), QStringLiteral("7=Reservas/1/"), QStringLiteral("8=Cortesia/1/"),
                             QStringLiteral("9=Cupo Credito/0/")};
    EXPECT_EQ(medios(), nuevos);
    const QStringList impuestosNuevos = impuestos(Conn());
    struct Caso { const char* que; const char* uso; bool siembra; } casos[] = {
        {"never used", nullptr, true},
        {"sold today", "INSERT INTO COMANDAS (IdMesa, NombreProducto, Concepto, Valor) VALUES ('1', 'CERVEZA', 'Ventas', 5950)", false},
        {"a closed day", "INSERT INTO CONGEN (idmesa, NombreProducto, Valor, IdFactura) VALUES ('1', 'CERVEZA', 5950, '7')", false},
        {"a purchase", "INSERT INTO COMANCYG (NombreProducto, Valor, Concepto) VALUES ('ARROZ', 2000, 'Compras y Gastos')", false},
        {"a means named", "UPDATE XX0100 SET Descripcion = 'Nequi', visible = 1 WHERE Nombre = 'Medios de Pago Tarjeta' AND Vr = '1'", false},
        {"a tax named", "UPDATE XX0100 SET Descripcion = 'IVA 16%', Vr = '16' WHERE Nombre = 'Impuesto5'", false},
    };
    for (const auto& k : casos) {
        // back to what the first steps leave, then the use, then the step again
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Ninguno', Vr = '0' WHERE Nombre LIKE 'Impuesto%' AND Nombre <> 'Impuesto1'"));
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Ninguno', visible = 0, Usuario = NULL WHERE Nombre = 'Medios de Pago Tarjeta'"));
        for (const char* t : {"DELETE FROM COMANDAS WHERE Concepto = 'Ventas'", "DELETE FROM CONGEN", "DELETE FROM COMANCYG WHERE NombreProducto = 'ARROZ'"})
            Conn().comando(QString::fromLatin1(t));
        if (k.uso)
            Conn().comando(QString::fromLatin1(k.uso));
        const QStringList antesMedios = medios(), antesImpuestos = impuestos(Conn());
        Conn().comando(QStringLiteral("DELETE FROM VERSION_ESQUEMA WHERE Modulo = 'configuracion'"));
        Esquema::CrearOActualizar(Conn());
        EXPECT_EQ(medios(), k.siembra ? nuevos : antesMedios) << k.que;
        EXPECT_EQ(impuestos(Conn()), k.siembra ? impuestosNuevos : antesImpuestos) << k.que;
    }
}

// A till that never sold prints the tickets of its room's tables; one that sold keeps the
// missing key, which reads as the screen.
TEST_P(EsquemaConfiguracion, ANewTillPrintsTheTablesTicketsAndOneThatSoldKeepsItsWay)
{
    auto comanda = [this] {
        Recordset rs = Conn().Query(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = 'Imprimir Comanda'"));
        return rs.Eof() ? QStringLiteral("(ninguno)") : rs.Texto(QStringLiteral("Descripcion"));
    };
    EXPECT_EQ(comanda(), QStringLiteral("Impresora"));
    struct Caso { const char* que; const char* venta; const char* esperado; } casos[] = {
        {"never sold", nullptr, "Impresora"},
        {"sold today", "INSERT INTO COMANDAS (IdMesa, NombreProducto, Concepto, Valor) VALUES ('1', 'CERVEZA', 'Ventas', 5950)", "(ninguno)"},
        {"sold on a closed day", "INSERT INTO CONGEN (idmesa, NombreProducto, Valor, IdFactura) VALUES ('1', 'CERVEZA', 5950, '7')", "(ninguno)"},
    };
    for (const auto& k : casos) {
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = 'Imprimir Comanda'"));
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE Concepto = 'Ventas'"));
        Conn().comando(QStringLiteral("DELETE FROM CONGEN"));
        if (k.venta)
            Conn().comando(QString::fromLatin1(k.venta));
        Conn().comando(QStringLiteral("DELETE FROM VERSION_ESQUEMA WHERE Modulo = 'configuracion'"));
        Esquema::CrearOActualizar(Conn());
        EXPECT_EQ(comanda(), QString::fromLatin1(k.esperado)) << k.que;
    }
}

// An older database whose settings already hold the authorised range gets its order table with
// the next invoice at the range's start (the setting's value is its Descripcion).
TEST_P(EsquemaConfiguracion, TheOrderTableStartsAtTheStoredFirstInvoice)
{
    BaseDatosPrueba vacia(GetParam(), false);
    clsConnAdmin& c = vacia.Conn();
    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE VERSION_ESQUEMA (Modulo {TEXTO} PRIMARY KEY, Version {ENTERO} NOT NULL)"));
    // First the modules before the order store, as a database made before it had them.
    const QStringList despues = modulosDesde(60);
    ASSERT_TRUE(despues.join(QLatin1Char(';')).contains(QStringLiteral("comandas:60:")));
    for (const QString& m : despues)
        c.comando(QStringLiteral("INSERT INTO VERSION_ESQUEMA (Modulo, Version) VALUES (?, ?)"),
                  {m.section(QLatin1Char(':'), 0, 0), m.section(QLatin1Char(':'), 2, 2).toInt()});
    Esquema::CrearOActualizar(c);
    c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Factura Inicial', '500', ' ')"));
    for (const QString& m : despues)
        c.comando(QStringLiteral("DELETE FROM VERSION_ESQUEMA WHERE Modulo = ?"), {m.section(QLatin1Char(':'), 0, 0)});
    Esquema::CrearOActualizar(c);
    Recordset rs = c.Query(QStringLiteral("SELECT IdFactura, IdProducto FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Entero(QStringLiteral("IdFactura")), 500);
    EXPECT_EQ(rs.Entero(QStringLiteral("IdProducto")), 500);
}

INSTANCIAR_MOTORES(EsquemaConfiguracion);

} // namespace
