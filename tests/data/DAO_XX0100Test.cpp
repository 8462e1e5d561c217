/*
 * Checks DAO_XX0100 against a live database, running every case once for each engine the fixture
 * is instantiated with. The fixture helpers read and write XX0100 rows straight through Conn(), so
 * a test can seed raw rows and count them without relying on the DAO it is checking. The cases
 * cover single settings with case-insensitive names, long values stored as numbered pieces,
 * payment means with their pictures, catalogue and blocking lists, agreement discounts, print
 * routes and printers, the tax regime and the typed row readings and subqueries. Some cases change
 * shared state first (settings through FijarAjuste, the work date, the printer source), and the
 * printer case puts the system source back with Impresoras::UsarSistema once it is done with the
 * in-memory list.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/DAO_XX0100.h"
#include "data/RstADO.h"
#include "data/VariablesEntorno.h"
#include "data/Esquema.h"
#include "orders/DAO_Comandas.h"
#include "printing/Impresora.h"
#include "pos_printing/RutasImpresion.h"

#include <QFile>

namespace {

// Fixture for the parameterised suite: it holds one DAO per test and three helpers that reach
// XX0100 through Conn() without going through that DAO.
class DAO_XX0100Test : public PruebaBD {
protected:
    // Default-constructed for each test; every instance call in the cases goes through it, while
    // PartirValorLargo, LeerTodas and the Subconsulta functions are called on the class.
    DAO_XX0100 dao;
    // Counts rows whose Nombre equals the bound text; the name is a parameter, so quotes in it
    // reach the engine as data.
    int filas(const QString& nombre)
    {
        return Conn().Query(QStringLiteral("SELECT Id FROM XX0100 WHERE Nombre = ?"), {nombre}).RecordCount();
    }
    // Counts every row of XX0100, whatever its name.
    int total() { return Conn().Query(QStringLiteral("SELECT Id FROM XX0100")).RecordCount(); }
    // Inserts a raw row. When vr2 is left out it binds a null of type double rather than an
    // invalid QVariant, and the cases rely on a null Vr2 reading back as 0.
    void fila(const QString& nombre, const QVariant& descripcion, const QVariant& vr = QVariant(), const QVariant& vr2 = QVariant())
    {
        // Only these four columns are set; visible, Usuario, acceso and Imagen keep the table
        // defaults.
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES (?, ?, ?, ?)"),
                       {nombre, descripcion, vr, vr2.isValid() ? vr2 : QVariant(QMetaType::fromType<double>())});
    }
};

// A name with no row reads as an empty text, 0 and not visible, and once written it is found
// whatever the letter case of the lookup.
TEST_P(DAO_XX0100Test, SingleSettingsMatchWithoutCaseAndMissingRowsReadEmpty)
{
    // A new database holds this identity row (empty): the case is about a row it does not hold.
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = 'Nombre Establecimiento'"));
    // Taken after the delete, so the comparison further down shows that the four reads and
    // SetVisible on a missing name insert nothing.
    const int antes = total();
    EXPECT_EQ(dao.getVariable(QStringLiteral("Nombre Establecimiento")), QString());
    EXPECT_EQ(dao.getValor(QStringLiteral("Nombre Establecimiento")), QString());
    EXPECT_EQ(dao.getVr2(QStringLiteral("Nombre Establecimiento")), 0);
    EXPECT_FALSE(dao.EsVisible(QStringLiteral("Nombre Establecimiento")));
    dao.SetVisible(QStringLiteral("Nombre Establecimiento"), true);
    EXPECT_EQ(total(), antes) << "no read, and no SetVisible, adds a row";

    // The apostrophe in the value checks that the write binds it rather than splicing it into the
    // statement.
    dao.setVariable(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Asadero D'Lucía"));
    EXPECT_EQ(dao.getVariable(QStringLiteral("nombre establecimiento")), QStringLiteral("Asadero D'Lucía"));
    EXPECT_EQ(dao.ObtenerVariable(QStringLiteral("NOMBRE ESTABLECIMIENTO")), QStringLiteral("Asadero D'Lucía"));
    dao.SetVisible(QStringLiteral("nombre ESTABLECIMIENTO"), true);
    EXPECT_TRUE(dao.EsVisible(QStringLiteral("Nombre Establecimiento")));

    // A null Vr2 reads as 0; a value and its description pick the row.
    fila(QStringLiteral("DtoCD CLUB"), QStringLiteral("3"), QStringLiteral("18**20"));
    fila(QStringLiteral("DtoCD CLUB"), QStringLiteral("4"), QStringLiteral("17**19"), 12.0);
    EXPECT_EQ(dao.getVr2(QStringLiteral("DtoCD CLUB"), QStringLiteral("3")), 0);
    // The description " 4 " still picks the row written with "4", and the lower-case name finds
    // "DtoCD CLUB": both keys are compared loosely.
    EXPECT_EQ(dao.getVr2(QStringLiteral("dtocd club"), QStringLiteral(" 4 ")), 12);
    EXPECT_EQ(dao.getValor(QStringLiteral("DtoCD CLUB"), QStringLiteral("4")), QStringLiteral("17**19"));
    // With no description given, getValor returns the Vr of the first of the two rows, the one
    // inserted first.
    EXPECT_EQ(dao.getValor(QStringLiteral("DtoCD CLUB")), QStringLiteral("18**20")) << "first row written";
    dao.setVariable(QStringLiteral("Clave"), QStringLiteral("ABC123"));
    EXPECT_EQ(dao.obtener_clave(), QStringLiteral("ABC123"));
}

TEST_P(DAO_XX0100Test, PlainAndFamilyWritesKeyTheirRowsAsDocumented)
{
    // Plain: one row, overwritten in place, Vr a single space and Vr2 0.
    dao.setVariable(QStringLiteral("Servicio"), QStringLiteral("8"));
    // Upper-case name, empty vr and Vr2 0 take the plain path again and match the existing row, so
    // the count stays at one and the value becomes 10.
    dao.setVariable(QStringLiteral("SERVICIO"), QStringLiteral("10"), QString(), 0);
    EXPECT_EQ(filas(QStringLiteral("Servicio")), 1);
    EXPECT_EQ(dao.getVariable(QStringLiteral("Servicio")), QStringLiteral("10"));
    EXPECT_EQ(dao.getValor(QStringLiteral("Servicio")), QStringLiteral(" "));
    EXPECT_EQ(dao.getVr2(QStringLiteral("Servicio")), 0);

    // Third value: keyed by name, value and second value.
    dao.setVariable(QStringLiteral("DtoCD CLUB"), QStringLiteral("2"), QStringLiteral("18**20"), 10);
    dao.setVariable(QStringLiteral("DtoCD CLUB"), QStringLiteral("3"), QStringLiteral("18**20"), 15);
    EXPECT_EQ(filas(QStringLiteral("DtoCD CLUB")), 2);
    // Same name, description "2" and value "18**20" as the first write, so it updates that row's
    // Vr2 from 10 to 20 instead of adding a third row.
    dao.setVariable(QStringLiteral("DtoCD CLUB"), QStringLiteral("2"), QStringLiteral("18**20"), 20);
    EXPECT_EQ(filas(QStringLiteral("DtoCD CLUB")), 2);
    EXPECT_EQ(dao.getVr2(QStringLiteral("DtoCD CLUB"), QStringLiteral("2")), 20);
    EXPECT_EQ(dao.getVr2(QStringLiteral("DtoCD CLUB"), QStringLiteral("3")), 15);

    // Second value only: keyed by name and value.
    dao.setVariable(QStringLiteral("DtoCC CLUB"), QStringLiteral("BEBIDAS"), QStringLiteral("Aplica"));
    // "bebidas" matches "BEBIDAS" regardless of case, so only POSTRES adds a row, for a total of
    // two.
    dao.setVariable(QStringLiteral("DtoCC CLUB"), QStringLiteral("bebidas"), QStringLiteral("Aplica"));
    dao.setVariable(QStringLiteral("DtoCC CLUB"), QStringLiteral("POSTRES"), QStringLiteral("Aplica"));
    EXPECT_EQ(filas(QStringLiteral("DtoCC CLUB")), 2);

    // Texts with quotes are stored unchanged: nothing is pasted into the statement.
    const QString raro = QStringLiteral("x' OR '1'='1");
    dao.setVariable(raro, raro);
    EXPECT_EQ(dao.getVariable(raro), raro);
    // If the text had been spliced into a WHERE clause its OR would match every row; a single row
    // under this exact name shows it was stored as plain data.
    EXPECT_EQ(filas(raro), 1);

    // GuardarVariableII only updates: it returns false for a missing name and creates nothing.
    EXPECT_FALSE(dao.GuardarVariableII(QStringLiteral("No Existe"), QStringLiteral("x")));
    EXPECT_EQ(filas(QStringLiteral("No Existe")), 0);
    // The lower-case name finds "Servicio"; the call writes Vr, which getValor then returns.
    EXPECT_TRUE(dao.GuardarVariableII(QStringLiteral("servicio"), QStringLiteral("R")));
    EXPECT_EQ(dao.getValor(QStringLiteral("Servicio")), QStringLiteral("R"));
}

// setLongVariable splits a value into rows named "<name> 1", "<name> 2" and so on, each holding at
// most 50 characters, and getLongVariable joins them back in piece order.
TEST_P(DAO_XX0100Test, LongValuesComeBackExactlyOverRowsOfFiftyCharacters)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8D\x94");   // one character, two UTF-16 units
    // filas is the number of piece rows the value should occupy once written.
    struct Caso { QString texto; int filas; };
    const QList<Caso> casos = {
        {QString(), 0},
        {QString(50, QLatin1Char('a')), 1},
        {QString(51, QLatin1Char('b')), 2},
        {QString(120, QChar(0x00F1)), 3},                                       // ñ: 120 characters, 240 bytes
        {QStringLiteral("Régimen común ") + QString(36, QLatin1Char(' ')) + QStringLiteral("fin   "), 2},
        {QString(49, QLatin1Char('x')) + emoji + QStringLiteral("y"), 2},
        {QStringLiteral("Línea 1\nLínea 2\tcon tabulación ").repeated(20), 13},  // rows 10 and up sort after 9
    };
    // Each write replaces the previous value, so the count must also fall: three pieces for the ñ
    // case, then two for the next one, and zero for the empty text.
    for (const auto& c : casos) {
        dao.setLongVariable(QStringLiteral("Pie de Factura"), c.texto);
        // Read back under a lower-case name, so piece lookup also ignores case.
        EXPECT_EQ(dao.getLongVariable(QStringLiteral("pie de factura")), c.texto);
        // The trailing space in the pattern counts only the numbered pieces, not the bare name.
        // Worked example for the last case: each repetition is 31 characters, 20 of them make 620,
        // and 620 / 50 = 12.4 rounds up to 13 rows.
        EXPECT_EQ(Conn().Query(QStringLiteral("SELECT Id FROM XX0100 WHERE Nombre LIKE 'Pie de Factura %'")).RecordCount(), c.filas);
    }
    // After the last case the first piece carries the suffix 1, so numbering starts at 1, not 0.
    EXPECT_EQ(filas(QStringLiteral("Pie de Factura 1")), 1);
    // 49 characters plus one character made of two UTF-16 units is 51 units but 50 characters, and
    // it still fits in one piece: the limit counts characters, so a surrogate pair is never split.
    // Adding "y" in the earlier case gives 51 characters and two pieces.
    EXPECT_EQ(DAO_XX0100::PartirValorLargo(QString(49, QLatin1Char('x')) + emoji).size(), 1);
}

// The long-value writer removes only its own piece rows, even when the name of another setting
// starts with its name.
TEST_P(DAO_XX0100Test, LongValueLeavesSettingsThatOnlyBeginWithItsName)
{
    dao.setVariable(QStringLiteral("Pie de Factura Electronica"), QStringLiteral("otra"));
    dao.setLongVariable(QStringLiteral("Pie de Factura"), QStringLiteral("Gracias por su visita"));
    EXPECT_EQ(dao.getLongVariable(QStringLiteral("Pie de Factura")), QStringLiteral("Gracias por su visita"));
    // Writing an empty value removes every piece, but "Pie de Factura Electronica" keeps its
    // value.
    dao.setLongVariable(QStringLiteral("Pie de Factura"), QString());
    EXPECT_EQ(dao.getVariable(QStringLiteral("Pie de Factura Electronica")), QStringLiteral("otra"));
    // A row under the bare name counts as the first piece.
    fila(QStringLiteral("Pie de Factura 2"), QStringLiteral("B"));
    // The bare-name row is inserted after piece 2, so the result "AB" shows that pieces are read
    // in piece order, not in the order they were written.
    fila(QStringLiteral("Pie de Factura"), QStringLiteral("A"));
    EXPECT_EQ(dao.getLongVariable(QStringLiteral("Pie de Factura")), QStringLiteral("AB"));
}

TEST_P(DAO_XX0100Test, NewDatabaseHoldsTheCashMeansAndFreeSlots)
{
    // Cash first, then the means of the program's own flows, by their codes.
    QStringList visibles;
    // Only visible means are listed, each shown as its code and description.
    for (const RegistroMedioPago& m : dao.getMediosPago(true))
        visibles << m.Vr + QLatin1Char('=') + m.Descripcion;
    EXPECT_EQ(visibles, (QStringList{QStringLiteral("0=Efectivo"), QStringLiteral("6=Credito"), QStringLiteral("7=Reservas"), QStringLiteral("8=Cortesia")}));
    // With false the hidden rows come too; the second one is the unused card slot of a new
    // database, described "Ninguno" and not visible.
    const auto todos = dao.getMediosPago(false);
    ASSERT_GE(todos.size(), 2);
    EXPECT_EQ(todos[1].Nombre, QStringLiteral("Medios de Pago Tarjeta"));
    EXPECT_EQ(todos[1].Descripcion, QStringLiteral("Ninguno"));
    EXPECT_FALSE(todos[1].Visible);
}

TEST_P(DAO_XX0100Test, PaymentMeansOrderByCodeAndOnlyCardRowsAreModified)
{
    // Starting from an empty table means the order checked below depends only on the four rows
    // inserted here.
    Conn().comando(QStringLiteral("DELETE FROM XX0100"));
    EXPECT_EQ(dao.getMediosPago(false).size(), 1) << "one empty record";
    // Unlike the fixture's fila, this insert sets visible explicitly, so hidden and visible means
    // can be mixed.
    auto medio = [&](const QString& nombre, const QString& descripcion, const QString& codigo, bool visible) {
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, visible) VALUES (?, ?, ?, ?)"),
                       {nombre, descripcion, codigo, visible});
    };
    medio(QStringLiteral("Medios de Pago Tarjeta"), QStringLiteral("Visa"), QStringLiteral("10"), true);
    medio(QStringLiteral("Medios de Pago Tarjeta"), QStringLiteral("Oculta"), QStringLiteral("1"), false);
    medio(QStringLiteral("Medios de Pago Tarjeta"), QStringLiteral("Master"), QStringLiteral("11"), true);
    medio(QStringLiteral("Medios de Pago"), QStringLiteral("Efectivo"), QStringLiteral("2"), true);
    // Codes 10, 1, 11 and 2 come back as 2, 10, 11: the hidden code 1 is dropped, and the order is
    // numeric, since text order would put "10" and "11" before "2".
    const auto l = dao.getMediosPago(true);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].Descripcion, QStringLiteral("Efectivo"));
    EXPECT_EQ(l[1].Vr, QStringLiteral("10"));
    EXPECT_EQ(l[2].Vr, QStringLiteral("11"));

    // The picture lives in the test database's folder; ModificarMedioPago reads the file named in
    // RutaImagen and stores its bytes, which are checked in Imagen further down.
    QFile f(bd->Carpeta() + QStringLiteral("/visa.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x89PNG\0imagen", 11));
    f.close();
    // m starts as the card with code 10 as read back, and every field changed below is checked
    // after the save.
    RegistroMedioPago m = l[1];
    m.Descripcion = QStringLiteral("Visa Débito");
    m.Vr2 = 5;
    m.Usuario = QStringLiteral("CLIENTE, ");
    m.Acceso = QStringLiteral("X");
    m.RutaImagen = f.fileName();
    dao.ModificarMedioPago(m);
    m.RutaImagen.clear();
    m.Visible = false;
    dao.ModificarMedioPago(m);   // keeps the stored picture
    RegistroMedioPago efectivo = l[0];
    efectivo.Descripcion = QStringLiteral("Cambiado");
    dao.ModificarMedioPago(efectivo);   // not a card row: unchanged

    const auto todos = dao.getMediosPago(false);
    // The list without the visibility filter holds all four rows in code order, so index 2 is the
    // edited card with code 10 and index 1 is the cash row.
    ASSERT_EQ(todos.size(), 4);
    EXPECT_EQ(todos[1].Descripcion, QStringLiteral("Efectivo"));
    EXPECT_EQ(todos[2].Descripcion, QStringLiteral("Visa Débito"));
    EXPECT_EQ(todos[2].Vr2, 5);
    EXPECT_EQ(todos[2].Usuario, QStringLiteral("CLIENTE, "));
    EXPECT_EQ(todos[2].Acceso, QStringLiteral("X"));
    EXPECT_FALSE(todos[2].Visible);
    EXPECT_EQ(todos[2].Imagen, QByteArray("\x89PNG\0imagen", 11));

    // A picture path that does not exist makes the save throw ErrorBD, and the new description
    // must not be stored: the row stays as the earlier save left it.
    m.RutaImagen = bd->Carpeta() + QStringLiteral("/no-existe.png");
    m.Descripcion = QStringLiteral("No debe quedar");
    EXPECT_THROW(dao.ModificarMedioPago(m), ErrorBD);
    EXPECT_EQ(dao.getMediosPago(false)[2].Descripcion, QStringLiteral("Visa Débito"));
}

TEST_P(DAO_XX0100Test, CatalogueFamiliesKeepTheirOrder)
{
    // A new database holds the usual recipe measures and one count list; these lists start from none.
    Conn().comando(QStringLiteral("DELETE FROM CONVERSION"));
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = 'Medida Insumos Recetas'"));
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
    // An empty family comes back as a list holding one empty string, not as an empty list.
    EXPECT_EQ(dao.getListaCategoriaInventario(), QStringList{QString()});
    EXPECT_EQ(dao.lista_unidades(), QStringList{QString()});
    fila(QStringLiteral("Inventario10"), QStringLiteral("BAR"));
    fila(QStringLiteral("Inventario2"), QStringLiteral("COCINA"));
    fila(QStringLiteral("inventario1"), QStringLiteral("BODEGA"));
    // Written as 10, 2 and 1 (the last one in lower case) and read back as 1, 2, 10: the suffix is
    // ordered as a number, where text order would put 10 before 2.
    EXPECT_EQ(dao.getListaCategoriaInventario(), (QStringList{QStringLiteral("BODEGA"), QStringLiteral("COCINA"), QStringLiteral("BAR")}));
    EXPECT_EQ(dao.lista_categoria_inv(), dao.getListaCategoriaInventario());
    // LimpiarTipoInventarios removes the rows, so the list goes back to its single empty entry.
    dao.LimpiarTipoInventarios();
    EXPECT_EQ(dao.getListaCategoriaInventario(), QStringList{QString()});

    // Price lists: in the order written, empty names given their default.
    EXPECT_EQ(dao.getListaPrecios(), (QStringList{QStringLiteral("Precio Base"), QStringLiteral("Precio 1"), QStringLiteral("Precio 2"),
                                                  QStringLiteral("Precio 3"), QStringLiteral("Precio 4"), QString()}));
    dao.setVariable(QStringLiteral("Precio0"), QStringLiteral("Carta"));
    dao.setVariable(QStringLiteral("Precio1"), QString());
    // Once price rows exist, the expected list names only those rows: Precio1, written empty, gets
    // its default "Precio 1", while the slots with no row stay empty, still six entries in all.
    EXPECT_EQ(dao.getListaPrecios(), (QStringList{QStringLiteral("Carta"), QStringLiteral("Precio 1"), QString(), QString(), QString(), QString()}));

    // Taxes: duplicates collapse, ordered by name (without the slots a new database holds).
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Impuesto%'"));
    fila(QStringLiteral("Impuesto2"), QStringLiteral("IVA 5"), QStringLiteral("5"));
    fila(QStringLiteral("Impuesto1"), QStringLiteral("IVA 19"), QStringLiteral("19"));
    fila(QStringLiteral("Impuesto1"), QStringLiteral("IVA 19"), QStringLiteral("19"));
    // Impuesto1 is inserted twice with the same values and comes back once, and it is listed
    // before Impuesto2 because the list is ordered by name.
    Recordset rs = dao.lista_Tipos_Impuesto();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Texto(QStringLiteral("descripcion")), QStringLiteral("IVA 19"));

    // Units and conversions.
    EXPECT_TRUE(dao.registrar_unidad(QStringLiteral("libra"), 500, QStringLiteral("gramos")));
    EXPECT_TRUE(dao.registrar_unidad(QStringLiteral("botella"), 750, QStringLiteral("cc")));
    // Units are stored in upper case and listed in the order they were registered.
    EXPECT_EQ(dao.lista_unidades(), (QStringList{QStringLiteral("LIBRA"), QStringLiteral("BOTELLA")}));
    // With no filter the recipe measures are in alphabetical order, so BOTELLA comes before LIBRA.
    EXPECT_EQ(dao.ListaMedidaInsumosReceta(), (QStringList{QStringLiteral("BOTELLA"), QStringLiteral("LIBRA")}));
    // The filter keeps only the units that convert to the given unit: LIBRA to GRAMOS. A unit with
    // no conversions gives the single empty entry.
    EXPECT_EQ(dao.ListaMedidaInsumosReceta(QStringLiteral("GRAMOS")), QStringList{QStringLiteral("LIBRA")});
    EXPECT_EQ(dao.ListaMedidaInsumosReceta(QStringLiteral("KILOS")), QStringList{QString()});
    Recordset t = dao.TablaMedidas(QString(), QString());
    // The table is pivoted, with one column per target unit after the label column; the label
    // column's name is checked exactly as the DAO spells it.
    EXPECT_EQ(t.Campos(), (QStringList{QStringLiteral("CONVENRSION"), QStringLiteral("CC"), QStringLiteral("GRAMOS")}));
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.Texto(QStringLiteral("CONVENRSION")), QStringLiteral("BOTELLA"));
    EXPECT_EQ(t.Texto(QStringLiteral("CC")), QStringLiteral("750"));
    // BOTELLA has no conversion to GRAMOS, so that cell is null rather than 0.
    EXPECT_TRUE(t.Field(QStringLiteral("GRAMOS")).isNull());
    // Filtering by "libra" in lower case still finds its row and its quantity of 500.
    Recordset u = dao.TablaMedidas(QString(), QStringLiteral("libra"));
    ASSERT_EQ(u.RecordCount(), 1);
    EXPECT_EQ(u.Doble(QStringLiteral("Cantidad")), 500);
}

TEST_P(DAO_XX0100Test, CourtesyHappyHourAndBlockingLists)
{
    // With no Cortesia rows in a new database, the three default concepts are returned.
    EXPECT_EQ(dao.getConceptosCortesias(), (QStringList{QStringLiteral("Cortesia"), QStringLiteral("Consumo Administrativo"),
                                                        QStringLiteral("Consumo Empleados")}));
    dao.setVariable(QStringLiteral("Cortesia1"), QStringLiteral("GERENCIA"));
    // A single written concept replaces all three defaults instead of adding to them.
    EXPECT_EQ(dao.getConceptosCortesias(), QStringList{QStringLiteral("GERENCIA")});
    dao.LimpiarConceptosCortesias();
    // Clearing the concept rows brings the three defaults back.
    EXPECT_EQ(dao.getConceptosCortesias().size(), 3);

    EXPECT_EQ(dao.getCategoriasHoraFeliz(), QStringList{QString()});
    dao.setVariable(QStringLiteral("HFC POSTRES"), QStringLiteral("Aplica"));
    dao.setVariable(QStringLiteral("HFC BEBIDAS"), QStringLiteral("Aplica"));
    // The "HFC " prefix is stripped and the categories come back in the order they were written.
    EXPECT_EQ(dao.getCategoriasHoraFeliz(), (QStringList{QStringLiteral("POSTRES"), QStringLiteral("BEBIDAS")}));
    dao.LimpiarHoraFelizCategoria();
    EXPECT_EQ(dao.getCategoriasHoraFeliz(), QStringList{QString()});
    dao.setVariable(QStringLiteral("Hora Feliz Dia 6"), QStringLiteral("18**20"), QStringLiteral("15"));
    // LimpiarHoraFelizDia removes the day rows, shown here by the count for day 6 falling to zero.
    dao.LimpiarHoraFelizDia();
    EXPECT_EQ(filas(QStringLiteral("Hora Feliz Dia 6")), 0);

    struct Caso { QString ventana, inicio, fin; };
    // The expected hours show how the DAO reads the window "start**end": early hours (0 to 4 in
    // these cases) are counted past midnight as 24 to 28, while 5, 22 and 23 stay as they are. A
    // window with no separator gives only a start.
    const QList<Caso> casos = {
        {QStringLiteral("22**2"), QStringLiteral("22"), QStringLiteral("26")},
        {QStringLiteral("0**4"), QStringLiteral("24"), QStringLiteral("28")},
        {QStringLiteral("5**23"), QStringLiteral("5"), QStringLiteral("23")},
        {QStringLiteral("3"), QStringLiteral("27"), QString()},
    };
    for (const auto& c : casos)
        dao.setVariable(QStringLiteral("BLQ LICORES ") + c.ventana, c.ventana);
    // The entries come back in the same order as casos, with the "BLQ " prefix stripped from the
    // name.
    const auto b = dao.getCategoriasBloqueadas();
    ASSERT_EQ(b.size(), casos.size());
    for (int i = 0; i < casos.size(); ++i) {
        EXPECT_EQ(b[i].Nombre, QStringLiteral("LICORES ") + casos[i].ventana);
        EXPECT_EQ(b[i].HoraInicio, casos[i].inicio) << casos[i].ventana.toStdString();
        EXPECT_EQ(b[i].HoraFin, casos[i].fin) << casos[i].ventana.toStdString();
    }
    dao.LimpiarBloqueoCategoria();
    // After clearing, the list still holds one entry, and its name is empty.
    EXPECT_EQ(dao.getCategoriasBloqueadas().size(), 1);
    EXPECT_TRUE(dao.getCategoriasBloqueadas()[0].Nombre.isEmpty());
}

TEST_P(DAO_XX0100Test, AgreementRowsAreRemovedByExactName)
{
    // "CLUB" begins "CLUB SOCIAL": removing one leaves the other whole.
    for (const QString& convenio : {QStringLiteral("CLUB"), QStringLiteral("CLUB SOCIAL")}) {
        // DtoCD rows hold a weekday, an hour window and a discount; DtoCC rows hold the categories
        // the agreement covers.
        dao.setVariable(QStringLiteral("DtoCD ") + convenio, QStringLiteral("2"), QStringLiteral("18**20"), 10);
        dao.setVariable(QStringLiteral("DtoCD ") + convenio, QStringLiteral("6"), QStringLiteral("18**20"), 10);
        dao.setVariable(QStringLiteral("DtoCC ") + convenio, QStringLiteral("BEBIDAS "), QStringLiteral("Aplica"));
    }
    dao.setVariable(QStringLiteral("DtoCC CLUB SOCIAL"), QStringLiteral("POSTRES"), QStringLiteral("Aplica"));
    // The trailing space written after BEBIDAS is trimmed on reading, and the lower-case "club
    // social" still finds its rows.
    EXPECT_EQ(dao.getCategoriasDtoConvenio(QStringLiteral("CLUB")), QStringList{QStringLiteral("BEBIDAS")});
    EXPECT_EQ(dao.getCategoriasDtoConvenio(QStringLiteral("club social")),
              (QStringList{QStringLiteral("BEBIDAS"), QStringLiteral("POSTRES")}));
    EXPECT_EQ(dao.getDtoConvenioNombres(false), (QStringList{QStringLiteral("CLUB"), QStringLiteral("CLUB SOCIAL")}));

    PonerFechaTrabajo(QDate(2024, 3, 15));   // a Friday: weekday 6
    dao.setVariable(QStringLiteral("DtoCD EMPRESA"), QStringLiteral("3"), QStringLiteral("8**10"), 5);
    // EMPRESA has only a row for day 3, so the list filtered by the work date's weekday leaves it
    // out, while CLUB and CLUB SOCIAL each have a row for day 6.
    EXPECT_EQ(dao.getDtoConvenioNombres(true), (QStringList{QStringLiteral("CLUB"), QStringLiteral("CLUB SOCIAL")}));

    // The name is trimmed and compared regardless of case, but it must match the whole agreement
    // name, so CLUB SOCIAL keeps its two rows of each kind.
    dao.EliminarDtoConvenio(QStringLiteral("  club "));
    EXPECT_EQ(filas(QStringLiteral("DtoCD CLUB")), 0);
    EXPECT_EQ(filas(QStringLiteral("DtoCC CLUB")), 0);
    EXPECT_EQ(filas(QStringLiteral("DtoCD CLUB SOCIAL")), 2);
    EXPECT_EQ(filas(QStringLiteral("DtoCC CLUB SOCIAL")), 2);
    EXPECT_EQ(dao.getCategoriasDtoConvenio(QStringLiteral("CLUB")), QStringList{QString()});
    EXPECT_EQ(dao.getDtoConvenioNombres(false), (QStringList{QStringLiteral("CLUB SOCIAL"), QStringLiteral("EMPRESA")}));
}

TEST_P(DAO_XX0100Test, TicketRoutesFollowTheirPrinters)
{
    // Three system printers at indexes 0, 1 and 2, and the invoice setting below points at Zeta,
    // index 2.
    const ImpresorasSistema impresoras{{QStringLiteral("Caja"), QStringLiteral("Alfa"), QStringLiteral("Zeta")}, QStringLiteral("Caja"), {}};
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Zeta"); });
    // No printer row: one route to the invoice printer.
    auto r = CargarRutasImpresion(impresoras);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Nom, QString());
    EXPECT_EQ(r[0].Descripcion, QStringLiteral("Zeta"));
    EXPECT_EQ(r[0].IndiceImpresora, 2);
    EXPECT_EQ(r[0].Vr, QStringLiteral("Ninguna"));

    dao.setVariable(QStringLiteral("IMPRIME BAR"), QStringLiteral("Zeta"), QStringLiteral("Ninguna"));
    dao.setVariable(QStringLiteral("IMPRIME COCINA"), QStringLiteral("Alfa"), QStringLiteral("Ninguna"));
    dao.setVariable(QStringLiteral("IMPRIME TERRAZA"), QStringLiteral("Ninguna"), QStringLiteral("Ninguna"));
    dao.setVariable(QStringLiteral("IMPRIME PARRILLA"), QStringLiteral("Ninguna"), QStringLiteral("Caja"));
    dao.setVariable(QStringLiteral("IMPRIME HORNO"), QStringLiteral("alfa"), QStringLiteral("Zeta"));
    r = CargarRutasImpresion(impresoras);
    // Five rows give four routes: TERRAZA, with no printer and no copy, is dropped.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].Nom, QStringLiteral("COCINA"));
    EXPECT_EQ(r[0].IndiceImpresora, 1);
    EXPECT_EQ(r[0].IndiceCopia, 0);
    EXPECT_EQ(r[1].Nom, QStringLiteral("HORNO"));   // "alfa" is not "Alfa": the second printer stands in
    EXPECT_EQ(r[1].IndiceImpresora, 2);
    // PARRILLA has no main printer but sends a copy to Caja, so it stays a route; both of its
    // indexes read 0, and Caja is index 0 in the list.
    EXPECT_EQ(r[2].Nom, QStringLiteral("PARRILLA"));
    EXPECT_EQ(r[2].IndiceImpresora, 0);
    EXPECT_EQ(r[2].IndiceCopia, 0);
    EXPECT_EQ(r[3].Nom, QStringLiteral("BAR"));

    // The raw list returns all five rows, TERRAZA included, unlike the routes above.
    Recordset rs = dao.RsListaImpresoras();
    ASSERT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.Texto(QStringLiteral("Negocio")), QStringLiteral("BAR"));
    EXPECT_FALSE(dao.listaImpresorasVacia());
}

TEST_P(DAO_XX0100Test, PrinterRowsPerBusinessLineAndTheTaxRegime)
{
    // PRODUCTOS may be missing on some engines, so it is created here from a statement whose
    // {TEXTO} and {ENTERO} placeholders are passed to Esquema::Ejecutar.
    if (!Conn().TableExists(QStringLiteral("PRODUCTOS")))
        Esquema::Ejecutar(Conn(), QStringLiteral(
            "CREATE TABLE PRODUCTOS (CodigoAB {TEXTO} PRIMARY KEY, NombreProducto {TEXTO}, Negocio {TEXTO}, ImpX {ENTERO} DEFAULT 0, Actualiza {TEXTO})"));
    int codigo = 0;
    // COCINA and cocina differ only in case, so they show whether the printer rows merge business
    // lines written differently.
    for (const QString& negocio : {QStringLiteral("COCINA"), QStringLiteral("BAR"), QStringLiteral("PQ"), QStringLiteral("cocina")})
        Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES (?, ?, ?)"),
                       {QString::number(++codigo), QStringLiteral("P%1").arg(codigo), negocio});
    // A stale printer row, used to show when InicializarImpresoras clears the old rows.
    dao.setVariable(QStringLiteral("IMPRIME VIEJO"), QStringLiteral("Caja"), QStringLiteral("Ninguna"));

    // The printer source is now an empty in-memory list, so there is no printer to assign.
    Impresoras::UsarMemoria({});
    EXPECT_THROW(dao.InicializarImpresoras(), ErrorBD);
    // The failure comes before any delete, so the old row survives.
    EXPECT_EQ(filas(QStringLiteral("IMPRIME VIEJO")), 1) << "without a printer nothing is deleted";

    // Two in-memory printers; the rows checked below are all assigned the first one, Cocina-1.
    Impresoras::UsarMemoria({QStringLiteral("Cocina-1"), QStringLiteral("Caja")});
    dao.InicializarImpresoras();
    // The system printer source is put back right after the call, so later cases do not see the
    // in-memory list.
    Impresoras::UsarSistema();
    Recordset rs = dao.RsListaImpresoras();
    // The two COCINA spellings share one row and PQ gets none, giving two rows in all, BAR then
    // COCINA, compared in upper case.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Texto(QStringLiteral("Negocio")).toUpper(), QStringLiteral("BAR"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Descripcion")), QStringLiteral("Cocina-1"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Vr")), QStringLiteral("Cocina-1"));
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("Negocio")).toUpper(), QStringLiteral("COCINA"));
    EXPECT_EQ(filas(QStringLiteral("IMPRIME VIEJO")), 0);

    // The regime name is compared with its case: only "Comun" sets ImpX to 1, while "COMUN" and
    // "Simplificado" set 0. Every call marks each product with Actualiza "X".
    for (const auto& [regimen, impuesto] : {std::pair{QStringLiteral("Comun"), 1}, std::pair{QStringLiteral("COMUN"), 0},
                                            std::pair{QStringLiteral("Simplificado"), 0}}) {
        dao.CambiarRegimen(regimen);
        Recordset p = Conn().Query(QStringLiteral("SELECT ImpX, Actualiza FROM PRODUCTOS"));
        for (; !p.Eof(); p.MoveNext()) {
            EXPECT_EQ(p.Entero(QStringLiteral("ImpX")), impuesto) << regimen.toStdString();
            EXPECT_EQ(p.Texto(QStringLiteral("Actualiza")), QStringLiteral("X"));
        }
    }
}


TEST_P(DAO_XX0100Test, TaxListReportsItsOwnError)
{
    // Collects the titles of the messages shown during the case, so the error report can be
    // checked without a person answering it.
    PersonaGuionada persona;
    Conn().comando(QStringLiteral("DROP TABLE XX0100"));
    // With the table dropped, the query fails. The call returns a recordset that is not open
    // instead of throwing, and reports one message with its own title.
    Recordset rs = dao.lista_Tipos_Impuesto();
    EXPECT_FALSE(rs.IsOpen());
    ASSERT_EQ(persona.titulos.size(), 1);
    EXPECT_EQ(persona.titulos[0], QStringLiteral("Error XX0100 lista Tipos Impuesto"));
}

// The typed readings and the subqueries the reports join: each sees exactly its rows.
TEST_P(DAO_XX0100Test, RowReadingsAndSubqueriesSeeTheirOwnRows)
{
    // Starting empty, the thirteen rows inserted below are the whole table, which the LeerTodas
    // count depends on.
    Conn().comando(QStringLiteral("DELETE FROM XX0100"));
    fila(QStringLiteral("Impuesto2"), QStringLiteral("INC"), QStringLiteral("8"));
    fila(QStringLiteral("Impuesto1"), QStringLiteral("IVA"), QStringLiteral("19"));
    fila(QStringLiteral("IMPUESTO3"), QStringLiteral("IVA"), QStringLiteral("5"));
    fila(QStringLiteral("ImpuestoX"), QStringLiteral("Otro"), QStringLiteral("1"));
    fila(QStringLiteral("Impuestos Aplicados"), QStringLiteral("Algo"));
    fila(QStringLiteral("HFC BEBIDAS"), QStringLiteral("BEBIDAS"), QStringLiteral("0"));
    fila(QStringLiteral("HFCX"), QStringLiteral("X"));
    fila(QStringLiteral("DtoCC CLUB"), QStringLiteral("COMIDAS"), QStringLiteral("Aplica"));
    fila(QStringLiteral("DtoCC CLUB2"), QStringLiteral("BEBIDAS"), QStringLiteral("Aplica"));
    fila(QStringLiteral("Tasa_1"), QStringLiteral("a"));
    fila(QStringLiteral("TasaX1"), QStringLiteral("b"));
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2, visible, Usuario, acceso, Imagen) "
                                  "VALUES ('Medios de Pago Tarjeta', 'Visa', '3', 2.5, 1, 'CLIENTE', 'X', ?)"),
                   {QByteArray("\x89PNG\0", 5)});
    fila(QStringLiteral("Medios de Pago Efectivo"), QStringLiteral("Efectivo"), QStringLiteral("0"));

    const auto nombres = [](const QVector<FilaXX0100>& filas) {
        QStringList l;
        for (const FilaXX0100& f : filas)
            l << f.nombre;
        return l;
    };
    struct CasoFilas { const char* prefijo; OrdenFilas orden; QStringList esperadas; };
    // Prefixes match regardless of case and as plain text, so "Impuestos Aplicados" counts as an
    // Impuesto row. In description order, Impuesto1 and IMPUESTO3 share "IVA" and keep the order
    // in which they were written.
    const CasoFilas casosFilas[] = {
        {"impuesto", OrdenFilas::Escritura,
         {"Impuesto2", "Impuesto1", "IMPUESTO3", "ImpuestoX", "Impuestos Aplicados"}},
        {"Impuesto", OrdenFilas::Descripcion,
         {"Impuestos Aplicados", "Impuesto2", "Impuesto1", "IMPUESTO3", "ImpuestoX"}},
        {"Tasa_", OrdenFilas::Escritura, {"Tasa_1"}},   // "_" is no wildcard
        {"Nada", OrdenFilas::Escritura, {}},
    };
    // The case with no match returns an empty vector, not the single empty entry the catalogue
    // lists use.
    for (const CasoFilas& c : casosFilas)
        EXPECT_EQ(nombres(dao.FilasDe(QString::fromLatin1(c.prefijo), c.orden)), c.esperadas) << c.prefijo;
    // By name the letter case does not count: the three numbered taxes in their number's order.
    const QStringList porNombre = nombres(dao.FilasDe(QStringLiteral("Impuesto"), OrdenFilas::Nombre));
    // Only the first three are checked. A byte-wise order would put "IMPUESTO3" before
    // "Impuesto1", because 'M' sorts before 'm'.
    EXPECT_EQ(porNombre.mid(0, 3), (QStringList{"Impuesto1", "Impuesto2", "IMPUESTO3"}));

    // One row with every column; the first of its name whatever the case; none for a missing name.
    const auto visa = dao.Fila(QStringLiteral("medios de pago tarjeta"));
    ASSERT_TRUE(visa);
    EXPECT_EQ(visa->descripcion, QStringLiteral("Visa"));
    EXPECT_EQ(visa->vr, QStringLiteral("3"));
    EXPECT_EQ(visa->vr2, 2.5);
    EXPECT_TRUE(visa->visible);
    EXPECT_EQ(visa->usuario, QStringLiteral("CLIENTE"));
    EXPECT_EQ(visa->acceso, QStringLiteral("X"));
    EXPECT_EQ(visa->imagen, QByteArray("\x89PNG\0", 5));
    // A missing name gives an empty result, which converts to false.
    EXPECT_FALSE(dao.Fila(QStringLiteral("No Existe")));
    QStringList todas;
    // Each row is handed to the callback in the order it was inserted, so the first and last names
    // match the first and last inserts.
    DAO_XX0100::LeerTodas([&](FilaXX0100&& f) { todas << f.nombre; });
    EXPECT_EQ(todas.size(), 13);
    EXPECT_EQ(todas.first(), QStringLiteral("Impuesto2"));
    EXPECT_EQ(todas.last(), QStringLiteral("Medios de Pago Efectivo"));

    // Each subquery read on its own, its rows as text.
    const SubconsultaXX0100 convenio = DAO_XX0100::SubconsultaCategoriasConvenio(QStringLiteral("CLUB"));
    struct CasoSubconsulta { QString sql; QVariantList parametros; QStringList esperadas; };
    const CasoSubconsulta casos[] = {
        {QStringLiteral("SELECT Descripcion, Nombre, Vr FROM %1 X ORDER BY Descripcion").arg(DAO_XX0100::SubconsultaImpuestos()), {},
         {"Algo|Impuestos Aplicados|", "INC|Impuesto2|8", "IVA|Impuesto1|19", "Otro|ImpuestoX|1"}},
        {QStringLiteral("SELECT Nombre, Descripcion, Vr FROM %1 X WHERE X.Nombre = 'Impuesto' || CAST(? AS TEXT)")
             .arg(DAO_XX0100::SubconsultaFilasImpuesto()), {QStringLiteral("1")},
         {"Impuesto1|IVA|19"}},
        {QStringLiteral("SELECT Descripcion, Vr, Usuario FROM %1 X ORDER BY Vr").arg(DAO_XX0100::SubconsultaMediosPago()), {},
         {"Efectivo|0|", "Visa|3|CLIENTE"}},
        {QStringLiteral("SELECT Nombre FROM %1 X").arg(DAO_XX0100::SubconsultaCategoriasHoraFeliz()), {}, {"HFC BEBIDAS"}},
        {QStringLiteral("SELECT Categoria FROM %1 X").arg(convenio.sql), convenio.parametros, {"COMIDAS"}},
    };
    // Every column is read as text and joined with '|', so a null column shows as nothing between
    // the bars. Only four of the five tax rows come back, and of the two described IVA only
    // Impuesto1 appears.
    for (const CasoSubconsulta& c : casos) {
        QStringList filas;
        Recordset rs = Conn().Query(c.sql, c.parametros);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            // Reading by index needs no column names, so the same loop serves each subquery
            // whatever it selects.
            for (int i = 0; i < rs.Campos().size(); ++i)
                campos << rs.Texto(i);
            filas << campos.join(QLatin1Char('|'));
        }
        EXPECT_EQ(filas, c.esperadas) << c.sql.toStdString();
    }
}

// Runs each TEST_P of this fixture once for every parameter the macro supplies.
INSTANCIAR_MOTORES(DAO_XX0100Test);

} // namespace
