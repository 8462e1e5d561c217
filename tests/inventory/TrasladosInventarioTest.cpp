/*
 * Tests inventory transfers in two layers. Planear turns a movement kind, a supply, a quantity, a
 * detail, a parent record and recipe components into movement rows without touching the database.
 * Registrar checks the typed code and quantity, writes the rows to movinvhoy with outbox entries
 * and reports through persona. MovimientosHoy lists today's movements, and Eliminar deletes one
 * only for a user holding the "Eliminar Traslados" function who confirms. The Traslados fixture
 * swaps the current user to grant or deny that right and restores the saved user in TearDown.
 */
#include "inventory/FixtureInventario.h"
#include "data/Runtime.h"
#include "inventory/TrasladosInventario.h"
#include "shell/clsAccesoUsuario.h"
#include "shell/clsUsuario.h"

#include <gtest/gtest.h>

namespace traslados_inventario_test {

// The fields of one movement row that the tests compare; planned rows and rows read back from
// movinvhoy are both projected onto it.
struct FilaEsperada {
    QString Codigo;
    QString Concepto;
    double Cantidad;
    double Item;
    QString Detalle;
    QString Unidad;
};

// googletest uses this to print rows in failure messages, so a mismatch shows every compared
// field.
void PrintTo(const FilaEsperada& f, std::ostream* os)
{
    *os << f.Codigo.toStdString() << " " << f.Concepto.toStdString() << " " << f.Cantidad << " item " << f.Item << " \""
        << f.Detalle.toStdString() << "\" " << f.Unidad.toStdString();
}

bool operator==(const FilaEsperada& a, const FilaEsperada& b)
{
    // Quantities are shifted by 1 before qFuzzyCompare because that function cannot compare
    // against zero; the other fields must match exactly.
    return a.Codigo == b.Codigo && a.Concepto == b.Concepto && qFuzzyCompare(1 + a.Cantidad, 1 + b.Cantidad) && a.Item == b.Item
        && a.Detalle == b.Detalle && a.Unidad == b.Unidad;
}

RegistroInsumo insumoPlan(const QString& codigo, const QString& nombre, qint16 inventario, const QString& padre = {},
                          double cantidad = 1, const QString& medida = QStringLiteral("Unidad"))
{
    RegistroInsumo r;
    r.Codigo = codigo;
    r.Nombre = nombre;
    r.Inventario = inventario;
    // An empty parent makes the supply its own parent, the case where opening moves only the
    // supply itself.
    r.Padre = padre.isEmpty() ? codigo : padre;
    r.cantidad = cantidad;
    r.medida = medida;
    return r;
}

// A recipe line: only code, name, quantity per unit and unit are set, and inventory and parent
// keep their defaults.
RegistroInsumo componente(const QString& codigo, const QString& nombre, double cantidad, const QString& medida)
{
    RegistroInsumo r;
    r.Codigo = codigo;
    r.Nombre = nombre;
    r.cantidad = cantidad;
    r.medida = medida;
    return r;
}

// Item is taken from the plan row and the other fields from its movement.
QVector<FilaEsperada> filasDe(const QVector<TrasladosInventario::Fila>& plan)
{
    QVector<FilaEsperada> r;
    for (const auto& f : plan)
        r << FilaEsperada{f.Movimiento.Codigo, f.Movimiento.Concepto, f.Movimiento.Cantidad, f.Item, f.Movimiento.Detalle, f.Movimiento.Unidad};
    return r;
}

// The kind, where the item is kept, its parent and its recipe decide the rows.
TEST(PlanTraslados, KindInventoryAndParentGiveTheRows)
{
    using T = TrasladosInventario::Tipo;
    const RegistroInsumo ron = insumoPlan(QStringLiteral("11"), QStringLiteral("RON"), 1, {}, 1, QStringLiteral("BOTELLA"));
    const RegistroInsumo sinMedida = insumoPlan(QStringLiteral("12"), QStringLiteral("LIMON"), 1, {}, 1, QString());
    const RegistroInsumo sanduche = insumoPlan(QStringLiteral("20"), QStringLiteral("SANDUCHE"), 0);
    const RegistroInsumo caja = insumoPlan(QStringLiteral("30"), QStringLiteral("CAJA CERVEZA"), 1, QStringLiteral("31"), 24,
                                           QStringLiteral("CAJA"));
    const RegistroInsumo cerveza = insumoPlan(QStringLiteral("31"), QStringLiteral("CERVEZA"), 1, {}, 1, QStringLiteral("BOTELLA"));
    const QVector<RegistroInsumo> receta{componente(QStringLiteral("41"), QStringLiteral("PAN"), 0.5, QStringLiteral("KILO")),
                                         componente(QStringLiteral("42"), QStringLiteral("QUESO"), 3, QString())};
    // What the catalogue gives an item without recipe lines: the item itself.
    const QVector<RegistroInsumo> soloEl{componente(QStringLiteral("20"), QStringLiteral("SANDUCHE"), 1, QStringLiteral("Unidad"))};
    // One default record stands for a component list with nothing usable; no production rows are
    // expected from it.
    const QVector<RegistroInsumo> ninguno{RegistroInsumo()};

    struct Caso {
        const char* nombre;
        T tipo;
        RegistroInsumo insumo;
        QVector<RegistroInsumo> componentes;
        QVector<FilaEsperada> filas;
    };
    // All cases use quantity 2. A supply kept in inventory 1 moves once whatever its recipe. One
    // kept in inventory 0 also spends its recipe: PAN 0.5 × 2 = −1 KILO, and QUESO 3 × 2 = −6 with
    // its empty unit written as Unidad. Writing it off lists the components first, all under item
    // 3, and the supply last. Opening a box of 24 adds 24 × 2 = 48 to its parent CERVEZA before
    // taking 2 boxes off.
    const Caso casos[] = {
        {"enviar lo que un inventario guarda", T::Enviado, ron, receta,
         {{"11", "Inventario Enviado POS", -2, 0, "mesa 4", "BOTELLA"}}},
        {"recibir lo que un inventario guarda", T::Recibido, ron, receta,
         {{"11", "Inventario Recibido POS", 2, 0, "mesa 4", "BOTELLA"}}},
        {"sin medida se anota Unidad", T::Enviado, sinMedida, ninguno,
         {{"12", "Inventario Enviado POS", -2, 0, "mesa 4", "Unidad"}}},
        {"recibir lo que ninguno guarda gasta la receta", T::Recibido, sanduche, receta,
         {{"20", "Inventario Recibido POS", 2, 0, "mesa 4", "Unidad"},
          {"41", "Produccion", -1, 0, "Produccion de SANDUCHE", "KILO"},
          {"42", "Produccion", -6, 0, "Produccion de SANDUCHE", "Unidad"}}},
        {"enviar lo que ninguno guarda gasta la receta", T::Enviado, sanduche, receta,
         {{"20", "Inventario Enviado POS", -2, 0, "mesa 4", "Unidad"},
          {"41", "Produccion", -1, 0, "Produccion de SANDUCHE", "KILO"},
          {"42", "Produccion", -6, 0, "Produccion de SANDUCHE", "Unidad"}}},
        {"sin receta se mueve una sola vez", T::Enviado, sanduche, soloEl,
         {{"20", "Inventario Enviado POS", -2, 0, "mesa 4", "Unidad"}}},
        {"sin componentes no hay produccion", T::Recibido, sanduche, ninguno,
         {{"20", "Inventario Recibido POS", 2, 0, "mesa 4", "Unidad"}}},
        {"dar de baja lo que un inventario guarda", T::DeBaja, ron, receta,
         {{"11", "Inventario De Baja POS", -2, 0, "mesa 4", "BOTELLA"}}},
        {"dar de baja lo que ninguno guarda", T::DeBaja, sanduche, receta,
         {{"41", "De Baja", -1, 3, "De Baja SANDUCHE mesa 4", "KILO"},
          {"42", "De Baja", -6, 3, "De Baja SANDUCHE mesa 4", "Unidad"},
          {"20", "De Baja", -2, 3, "mesa 4", "Unidad"}}},
        {"dar de baja sin receta", T::DeBaja, sanduche, soloEl, {{"20", "De Baja", -2, 3, "mesa 4", "Unidad"}}},
        {"abrir una caja en su padre", T::Abierto, caja, receta,
         {{"31", "Abierto", 48, 0, "Abierto de CAJA CERVEZA", "BOTELLA"}, {"30", "Abierto", -2, 0, "mesa 4", "CAJA"}}},
        {"abrir lo que es su propio padre", T::Abierto, ron, receta, {{"11", "Abierto", -2, 0, "mesa 4", "BOTELLA"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every case passes detail "mesa 4" and CERVEZA as the parent record, and only the box
        // case's expected rows name CERVEZA.
        EXPECT_EQ(filasDe(TrasladosInventario::Planear(c.tipo, c.insumo, 2, QStringLiteral("mesa 4"), cerveza, c.componentes)), c.filas);
    }
}

// RON and LIMON in inventory 1, a box of 24 beers opening into CERVEZA, and a sandwich kept in
// no inventory whose recipe takes half a kilo of PAN and 3 slices of QUESO.
class Traslados : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // The current user is saved before any test replaces it through conDerecho.
        usuario = UsuarioActual();
        Supply(QStringLiteral("15110001"), QStringLiteral("RON"), 1, 0, 1, QStringLiteral("BOTELLA"));
        Supply(QStringLiteral("15110011"), QStringLiteral("CERVEZA"), 1, 0, 1, QStringLiteral("BOTELLA"));
        // Opening 3 of these boxes below gives 3 × 24 = 72 CERVEZA. CAJA HUERFANA points at a code
        // that is never created, for the error case.
        Supply(QStringLiteral("15110010"), QStringLiteral("CAJA CERVEZA"), 24, 0, 1, QStringLiteral("CAJA"), QStringLiteral("15110011"));
        Supply(QStringLiteral("15110020"), QStringLiteral("CAJA HUERFANA"), 12, 0, 1, QStringLiteral("CAJA"), QStringLiteral("15119999"));
        Supply(QStringLiteral("15110021"), QStringLiteral("PAN"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110022"), QStringLiteral("QUESO"), 1, 0, 1, QStringLiteral("TAJADA"));
        // SANDUCHE is put in inventory 0, so moving it spends the two recipe lines added next.
        Supply(QStringLiteral("25110001"), QStringLiteral("SANDUCHE"), 1, 0, 0, QStringLiteral("Unidad"), QString(),
               QStringLiteral("Producto Terminado"));
        Linea(QStringLiteral("25110001"), QStringLiteral("15110021"), 0.5);
        Linea(QStringLiteral("25110001"), QStringLiteral("15110022"), 3);
    }
    void TearDown() override
    {
        setUsuarioActual(usuario);
        PruebaInventario::TearDown();
    }
    clsUsuario usuario;
    // Reads the written rows in ID order, which is the order of insertion, and checks that each
    // carries the working date.
    QVector<FilaEsperada> escritas()
    {
        QVector<FilaEsperada> r;
        Recordset rs = Conn().Query(QStringLiteral("SELECT Codigo, Concepto, Cantidad, Item, Detalle, Unidad, Fecha FROM movinvhoy ORDER BY ID"));
        for (; !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(FechaDeValor(rs.Field(6)), FechaTrabajo());
            r << FilaEsperada{rs.Texto(QStringLiteral("Codigo")), rs.Texto(QStringLiteral("Concepto")), rs.Doble(QStringLiteral("Cantidad")),
                              rs.Doble(QStringLiteral("Item")), rs.Texto(QStringLiteral("Detalle")), rs.Texto(QStringLiteral("Unidad"))};
        }
        return r;
    }
    // Gives the current user either a function list holding only an enabled "Eliminar Traslados"
    // or an empty one; TearDown restores the saved user.
    void conDerecho(bool si)
    {
        clsUsuario u = UsuarioActual();
        ColeccionOrdenada<clsFuncion> c;
        if (si) {
            clsFuncion f;
            f.Habilitado = true;
            c.Add(QStringLiteral("Eliminar Traslados"), f);
        }
        auto acceso = QSharedPointer<clsAccesoUsuario>::create();
        acceso->setFunciones(c);
        u.setAcceso(acceso);
        setUsuarioActual(u);
    }
};

TEST_P(Traslados, EachKindWritesItsRowsAndTheirOutbox)
{
    using T = TrasladosInventario::Tipo;
    const struct {
        const char* nombre;
        T tipo;
        const char* codigo;
        const char* cantidad;
        QVector<FilaEsperada> filas;
        const char* mensaje;
    } casos[] = {
        {"enviar", T::Enviado, "15110001", "2", {{"15110001", "Inventario Enviado POS", -2, 0, "barra", "BOTELLA"}}, ""},
        {"recibir con coma", T::Recibido, "15110001", "2,5", {{"15110001", "Inventario Recibido POS", 2.5, 0, "barra", "BOTELLA"}}, ""},
        {"recibir un sanduche", T::Recibido, "25110001", "2",
         {{"25110001", "Inventario Recibido POS", 2, 0, "barra", "Unidad"},
          {"15110021", "Produccion", -1, 0, "Produccion de SANDUCHE", "KILO"},
          {"15110022", "Produccion", -6, 0, "Produccion de SANDUCHE", "TAJADA"}},
         ""},
        {"dar de baja el ron", T::DeBaja, "15110001", "2", {{"15110001", "Inventario De Baja POS", -2, 0, "barra", "BOTELLA"}}, ""},
        {"dar de baja un sanduche", T::DeBaja, "25110001", "2",
         {{"15110021", "De Baja", -1, 3, "De Baja SANDUCHE barra", "KILO"},
          {"15110022", "De Baja", -6, 3, "De Baja SANDUCHE barra", "TAJADA"},
          {"25110001", "De Baja", -2, 3, "barra", "Unidad"}},
         ""},
        {"abrir una caja", T::Abierto, "15110010", "3",
         {{"15110011", "Abierto", 72, 0, "Abierto de CAJA CERVEZA", "BOTELLA"}, {"15110010", "Abierto", -3, 0, "barra", "CAJA"}},
         "Registro de movimiento correcto"},
        {"abrir el ron", T::Abierto, "15110001", "1", {{"15110001", "Abierto", -1, 0, "barra", "BOTELLA"}}, "Registro de movimiento correcto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both tables and the shown messages are cleared for each case, so the rows, outbox count
        // and last message belong to that case alone.
        Conn().comando(QStringLiteral("DELETE FROM movinvhoy"));
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
        persona.mostrados.clear();
        // The quantity comes as typed text; "2,5" is expected to read as 2.5.
        EXPECT_TRUE(TrasladosInventario::Registrar(c.tipo, QString::fromUtf8(c.codigo), QString::fromUtf8(c.cantidad), QStringLiteral("barra")));
        EXPECT_EQ(escritas(), c.filas);
        // One outbox entry is expected per written row.
        EXPECT_EQ(Cola(8, QStringLiteral("A")), c.filas.size());
        // Only opening shows a success message; the other kinds expect an empty last message.
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
    }
}

TEST_P(Traslados, BadEntryWritesNothing)
{
    using T = TrasladosInventario::Tipo;
    const struct {
        const char* nombre;
        T tipo;
        const char* codigo;
        const char* cantidad;
        const char* mensaje;
    } casos[] = {
        {"sin insumo", T::Enviado, "", "2", "Busque y elija el insumo o producto que va a mover: no se registró nada"},
        {"insumo que no existe", T::Recibido, "15119998", "2", "Busque y elija el insumo o producto que va a mover: no se registró nada"},
        {"sin cantidad", T::Enviado, "15110001", "", "Escriba la cantidad de RON (un número mayor que cero): no se registró nada"},
        {"cantidad de letras", T::DeBaja, "25110001", "dos", "Escriba la cantidad de SANDUCHE (un número mayor que cero): no se registró nada"},
        {"cantidad cero", T::Abierto, "15110010", "0", "Escriba la cantidad de CAJA CERVEZA (un número mayor que cero): no se registró nada"},
        {"padre que no existe", T::Abierto, "15110020", "1",
         "CAJA HUERFANA dice abrirse en el insumo 15119999, que no existe: corrija el insumo padre en el maestro. No se registró nada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_FALSE(TrasladosInventario::Registrar(c.tipo, QString::fromUtf8(c.codigo), QString::fromUtf8(c.cantidad), QStringLiteral("x")));
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
    }
    // Counted after all cases, so none of the refused entries wrote a row or an outbox entry.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
}

// A recipe that cannot be exploded stops the movement before any row is written.
TEST_P(Traslados, ARecipeThatFailsWritesNoRow)
{
    // With QUESO's cantidad at 0, SANDUCHE's recipe cannot be exploded. The test expects an error
    // titled "Error" and no rows written, so the recipe is resolved before any write.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET cantidad = 0 WHERE Codigo = '15110022'"));
    EXPECT_FALSE(TrasladosInventario::Registrar(TrasladosInventario::Tipo::Recibido, QStringLiteral("25110001"), QStringLiteral("2"), {}));
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Error en el registro de SANDUCHE: "))) << persona.Ultimo().toStdString();
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Error"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
}

TEST_P(Traslados, TodaysListKeepsTheNewest99AndDeletesOnlyWithTheRight)
{
    // Receives 1 through 150 RON, one movement each, so each row's quantity identifies it.
    for (int i = 1; i <= 150; ++i)
        TrasladosInventario::Registrar(TrasladosInventario::Tipo::Recibido, QStringLiteral("15110001"), QString::number(i), {});
    // A movement of another day in the open table is not listed.
    Conn().comando(QStringLiteral("UPDATE movinvhoy SET Fecha = ? WHERE Cantidad = 1"), {Dia(-1).toString(Qt::ISODate)});
    const auto filas = TrasladosInventario::MovimientosHoy();
    // The list stops at 99 and runs newest first: from 150 down to 52, since 150 − 99 + 1 = 52.
    ASSERT_EQ(filas.size(), 99);
    // The first text cell is skipped; the rest are date, name, concept, quantity and user.
    EXPECT_EQ(filas.first().Textos.mid(1), (QStringList{FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("RON"),
                                                        QStringLiteral("Inventario Recibido POS"), QStringLiteral("150"),
                                                        Valor(QStringLiteral("SELECT MAX(Usuario) FROM movinvhoy"))}));
    EXPECT_EQ(filas.last().Textos.at(4), QStringLiteral("52"));
    EXPECT_EQ(filas.first().Fondo, 0x800080u);

    const int id = filas.first().Id;
    conDerecho(false);
    // Without the right, Eliminar returns false and shows nothing, not even the confirmation.
    EXPECT_FALSE(TrasladosInventario::Eliminar(id));
    EXPECT_TRUE(persona.mostrados.isEmpty());
    conDerecho(true);
    persona.respuestas = {false};
    // With the right, answering No to the confirmation deletes nothing.
    EXPECT_FALSE(TrasladosInventario::Eliminar(id));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("¿Esta seguro que desea eliminar el registro?"));
    // An id of 0 is refused as well.
    EXPECT_FALSE(TrasladosInventario::Eliminar(0));
    persona.respuestas = {true};
    // Answering Yes deletes the row: the 150 written rows drop to 149, one outbox entry is queued,
    // and 149 becomes the newest listed.
    EXPECT_TRUE(TrasladosInventario::Eliminar(id));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 149);
    EXPECT_EQ(Cola(8, QStringLiteral("E")), 1);
    EXPECT_EQ(TrasladosInventario::MovimientosHoy().first().Textos.at(4), QStringLiteral("149"));
}

// Instantiates the parameterised fixture so each TEST_P above runs for every value this macro
// provides.
INSTANCIAR_MOTORES(Traslados);

} // namespace traslados_inventario_test
