/*
 * Tests EgresosItems, which picks or creates an expense item by name and gives it a type and a
 * sub-account before storing it in INVENTAR. The tests walk the order Seleccionar, ElegirTipo,
 * ElegirCuenta, Grabar. When a step is skipped, Grabar refuses and the message read through
 * persona says which choice is missing.
 */
#include "FixtureCaja.h"
#include "cash/EgresosItems.h"

class PruebaEgresos : public PruebaCaja {};

// A blank name is refused and a new name is stored upper-cased. Nothing reaches INVENTAR until a
// six-digit sub-account is chosen; the four-digit "5195" is rejected.
TEST_P(PruebaEgresos, UnEgresoNuevoNecesitaTipoYSubcuentaYSoloSeConfirmaGuardado)
{
    EgresosItems e;
    EXPECT_FALSE(e.Seleccionar(QStringLiteral("   ")));
    ASSERT_TRUE(e.Seleccionar(QStringLiteral("café d'olla")));
    EXPECT_EQ(e.modo(), EgresosItems::Modo::Nuevo);
    EXPECT_EQ(e.Nombre(), QStringLiteral("CAFÉ D'OLLA"));

    // Neither type nor account yet: told, nothing stored.
    EXPECT_FALSE(e.Grabar());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Elija el tipo del egreso: ACTIVOS, GASTOS o PATRIMONIO"));
    // Choosing GASTOS returns only account codes that start with 5.
    Recordset cuentas = e.ElegirTipo(QStringLiteral("GASTOS"));
    ASSERT_FALSE(cuentas.Eof());
    for (; !cuentas.Eof(); cuentas.MoveNext())
        EXPECT_TRUE(cuentas.Texto(QStringLiteral("codigo")).startsWith(QLatin1Char('5')));
    EXPECT_FALSE(e.Grabar());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Elija la sub-cuenta contable del egreso"));
    EXPECT_FALSE(e.ElegirCuenta(QStringLiteral("5195")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar una sub-cuenta"));
    EXPECT_EQ(cuenta(QStringLiteral("INVENTAR"), QStringLiteral("Nombre = ?"), {QStringLiteral("CAFÉ D'OLLA")}), 0);

    ASSERT_TRUE(e.ElegirCuenta(QStringLiteral("519595")));
    EXPECT_EQ(e.Etiqueta(), QStringLiteral("Codigo 519595"));
    // The stored code is the sub-account with "001" appended: 519595 gives 519595001.
    EXPECT_EQ(e.CodigoGuardar(), QStringLiteral("519595001"));
    ASSERT_TRUE(e.Grabar());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Regsitro de Inventario Correcto"));
    Recordset r = Conn().Query(QStringLiteral("SELECT Codigo, Tipo, Porcion FROM INVENTAR WHERE Nombre = ?"), {QStringLiteral("CAFÉ D'OLLA")});
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.Entero(QStringLiteral("Codigo")), 519595001);
    EXPECT_EQ(r.Texto(QStringLiteral("Tipo")), QStringLiteral("GASTOS"));
    // Once saved, the name is among those Nombres offers.
    EXPECT_TRUE(e.Nombres().contains(QStringLiteral("CAFÉ D'OLLA")));
}

// An item already in INVENTAR opens in Modificando mode. It cannot be saved until a new type and
// account are chosen, and saving rewrites its code and type and sets Actualiza to 'X'.
TEST_P(PruebaEgresos, UnEgresoExistenteMuestraSuCuentaYSeCambiaAlElegirOtra)
{
    Conn().comando(QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Tipo, Medida, CantidadMedida, Filtro) "
                                  "VALUES (519595001, 'ASEO', 'UNIDAD', 'VARIOS', 'UNIDAD', 1, 0)"));
    EgresosItems e;
    ASSERT_TRUE(e.Seleccionar(QStringLiteral("aseo")));
    EXPECT_EQ(e.modo(), EgresosItems::Modo::Modificando);
    EXPECT_FALSE(e.PuedeGrabar());
    // A type outside the list shows the class of the stored code.
    EXPECT_EQ(e.Prefijo(e.Tipo()), QStringLiteral("5"));
    EXPECT_TRUE(e.Etiqueta().contains(QStringLiteral("GASTOS")));
    e.ElegirTipo(QStringLiteral("ACTIVOS"));
    ASSERT_TRUE(e.ElegirCuenta(QStringLiteral("143505")));
    EXPECT_TRUE(e.PuedeGrabar());
    ASSERT_TRUE(e.Grabar());
    Recordset r = Conn().Query(QStringLiteral("SELECT Codigo, Tipo, Actualiza FROM INVENTAR WHERE Nombre = 'ASEO'"));
    EXPECT_EQ(r.Entero(QStringLiteral("Codigo")), 143505001);
    EXPECT_EQ(r.Texto(QStringLiteral("Tipo")), QStringLiteral("ACTIVOS"));
    EXPECT_EQ(r.Texto(QStringLiteral("Actualiza")), QStringLiteral("X"));
    // An item whose code is 0 offers the accounts of class 9.
    Conn().comando(QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre, Tipo) VALUES (0, 'SIN CUENTA', 'OTRO')"));
    ASSERT_TRUE(e.Seleccionar(QStringLiteral("SIN CUENTA")));
    // "OTRO" is not one of the three types, so the prefix comes from the item's stored code, 0,
    // which maps to class 9.
    EXPECT_EQ(e.Prefijo(QStringLiteral("OTRO")), QStringLiteral("9"));
}

INSTANCIAR_MOTORES(PruebaEgresos);
