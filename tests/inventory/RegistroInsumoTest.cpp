/*
 * Tests how DAO_Inventar registers supplies, with each test run once per parameter that
 * INSTANCIAR_MOTORES supplies. The tests cover five areas: new codes numbered under a
 * classification prefix by the prefix-length and digit settings, refusals that write nothing, a
 * parent supply saved together with its presentations, lookups of missing or malformed rows, and
 * two terminals numbering at the same time. Each test seeds the fixture's database through
 * PruebaInventario helpers such as Supply and FijarAjuste. It then calls the DAO and checks the
 * result through the same DAO or with direct counts via Contar.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_Inventar.h"
#include "catalogue/ErrorInventario.h"
#include "orders/DosTerminales.h"

#include <QSet>

#include <cmath>

namespace {

// Fixture with one DAO that every step of a test shares, plus two helpers: one builds unsaved
// records, the other measures writes.
class RegistroInsumos : public PruebaInventario {
protected:
    DAO_Inventar inv;

    // Builds an unsaved supply with category "Materia Prima" and measure "GRAMOS". The default
    // classification 1511 is the one the numbering cases assume, and an empty code leaves the
    // numbering to NuevoInsumo.
    RegistroInsumo nuevo(const QString& nombre, const QString& categoria = QStringLiteral("1511"), const QString& codigo = QString())
    {
        RegistroInsumo s;
        s.Nombre = nombre;
        s.CodigoCategoria = categoria;
        s.Codigo = codigo;
        s.Categoria = QStringLiteral("Materia Prima");
        s.medida = QStringLiteral("GRAMOS");
        return s;
    }
    // Sums the row counts of the three tables a registration or modification can write. A test
    // compares the sum before and after to show that a refused call wrote nothing, whichever table
    // it would have touched.
    int escritos()
    {
        return Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")) + Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES"))
               + Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES"));
    }
};

TEST_P(RegistroInsumos, CodesFollowTheDigitSettingsOfEachPrefix)
{
    struct Caso {
        qint16 prefijo, digitos;
        QString categoria;
        QStringList existentes;
        QString esperado;   // "" when refused
    };
    // With prefix 4 and 4 digits, 1511 on an empty table gives 15110001. With 1511, 15110009 and
    // 151100099 present the next code is 15110010, because only eight-digit codes are items.
    // 15119999 leaves no room, so the call throws. Prefix 5 with 3 digits gives 15112002 after
    // 15112001, prefix 3 with 2 digits gives 15101, and the non-numeric 15A1 is refused.
    const Caso casos[] = {
        {4, 4, QStringLiteral("1511"), {}, QStringLiteral("15110001")},
        // the header and a longer code under the prefix are no item of it
        {4, 4, QStringLiteral("1511"), {QStringLiteral("1511"), QStringLiteral("15110009"), QStringLiteral("151100099")},
         QStringLiteral("15110010")},
        {4, 4, QStringLiteral("1511"), {QStringLiteral("15119999")}, QString()},   // full
        {5, 3, QStringLiteral("15112"), {QStringLiteral("15112001")}, QStringLiteral("15112002")},
        {3, 2, QStringLiteral("151"), {}, QStringLiteral("15101")},
        {4, 4, QStringLiteral("15A1"), {}, QString()},
    };
    for (const Caso& c : casos) {
        // Each case starts from an empty INSUMOS, so codes left by the previous case cannot shift
        // this case's expected number.
        Conn().comando(QStringLiteral("DELETE FROM INSUMOS"));
        for (const QString& e : c.existentes)
            Supply(e, QStringLiteral("EXISTE ") + e);
        // The settings differ between cases, so both are set again before each call.
        FijarAjuste([&](Ajustes& a) { a.inventario.LongitudPrefijoInv = c.prefijo; });
        FijarAjuste([&](Ajustes& a) { a.inventario.DigitosCodigoInv = c.digitos; });
        SCOPED_TRACE(c.categoria.toStdString() + " " + c.existentes.join(',').toStdString());
        // An empty expectation marks a refusal. The case then checks only that ErrorInventario is
        // thrown and skips the NuevoInsumo check.
        if (c.esperado.isEmpty()) {
            EXPECT_THROW(inv.NuevoCodigo(c.categoria), ErrorInventario);
            continue;
        }
        // NuevoCodigo must not take the code for itself: NuevoInsumo, called next with a longer
        // classification under the same prefix, is expected to return the same code.
        EXPECT_EQ(inv.NuevoCodigo(c.categoria), c.esperado);
        // A new supply numbered under a longer classification code takes its prefix.
        EXPECT_EQ(inv.NuevoInsumo(nuevo(QStringLiteral("NUEVO"), c.categoria + QStringLiteral("77"))), c.esperado);
    }
}

TEST_P(RegistroInsumos, RefusalsWriteNothing)
{
    // The seeded row gives the duplicate-code case a code to collide with and gives the
    // modification further down a row to load.
    Supply(QStringLiteral("15110001"), QStringLiteral("ARROZ"));
    struct Caso {
        QString nombre, categoria, codigo, mensaje;
    };
    // Each refusal comes with the exact message it must carry: a blank name, a non-numeric code,
    // neither code nor category, and a code already taken.
    const Caso casos[] = {
        {QStringLiteral("   "), QStringLiteral("1511"), QString(), QStringLiteral("Escriba el nombre del insumo")},
        {QStringLiteral("PAPA"), QStringLiteral("1511"), QStringLiteral("12AB"), QStringLiteral("El código de insumo \"12AB\" no es un número")},
        {QStringLiteral("PAPA"), QString(), QStringLiteral("0"), QStringLiteral("El insumo PAPA no tiene código ni categoría: no se puede numerar")},
        {QStringLiteral("PAPA"), QString(), QStringLiteral("15110001"), QStringLiteral("Ya existe un insumo con el código 15110001")},
    };
    // Counted after the seed row, so any write made by a refused call shows up as a difference at
    // the end.
    const int antes = escritos();
    for (const Caso& c : casos) {
        try {
            inv.NuevoInsumo(nuevo(c.nombre, c.categoria, c.codigo));
            // Reached only when NuevoInsumo returned instead of throwing; the expected message
            // names the case that failed.
            ADD_FAILURE() << c.mensaje.toStdString();
        } catch (const ErrorInventario& e) {
            EXPECT_EQ(e.Mensaje(), c.mensaje);
        }
    }
    // A modification that blanks the name must also be refused; the last check confirms the stored
    // name stayed ARROZ.
    RegistroInsumo sinNombre = inv.getInsumo(QStringLiteral("15110001"));
    sinNombre.Nombre.clear();
    EXPECT_THROW(inv.ModificarInsumo(sinNombre), ErrorInventario);
    EXPECT_EQ(escritos(), antes);
    EXPECT_EQ(inv.getInsumo(QStringLiteral("15110001")).Nombre, QStringLiteral("ARROZ"));
}

TEST_P(RegistroInsumos, ASupplyLivesWithItsPresentations)
{
    Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 4, Dia(-5));   // left by a deleted supply of that code
    // A lower-case name of 260 characters; the read-back expects it upper-cased and cut to its
    // first 200 characters.
    RegistroInsumo s = nuevo(QStringLiteral("pan d'oro ") + QString(250, QLatin1Char('x')));
    // An invalid quantity and valuation method, which the read-back shows replaced by 1 and PEPS.
    s.cantidad = -2;
    s.tipo = QStringLiteral("UEPS");
    const QString codigo = inv.NuevoInsumo(s);
    ASSERT_EQ(codigo, QStringLiteral("15110001"));
    // The true flag also loads the presentations into Hijos.
    RegistroInsumo leido = inv.getInsumo(codigo, true);
    EXPECT_EQ(leido.Nombre, (QStringLiteral("PAN D'ORO ") + QString(250, QLatin1Char('X'))).left(200));
    EXPECT_EQ(leido.cantidad, 1);
    EXPECT_EQ(leido.tipo, QStringLiteral("PEPS"));
    // A parent supply is its own Padre, and a new supply gets the first count date 2001-01-01.
    EXPECT_EQ(leido.Padre, codigo);
    EXPECT_EQ(leido.UInvF, QDate(2001, 1, 1));
    EXPECT_EQ(leido.NombreCategoria, QStringLiteral("MATERIA PRIMA"));
    // A new supply already lists one presentation entry, and that entry has no code.
    ASSERT_EQ(leido.Hijos.size(), 1);
    EXPECT_TRUE(leido.Hijos[0].Codigo.isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = ?"), {codigo}), 0);
    // Registration adds one PREPARACIONES row and one CORRECCIONES row, under the concept spelt
    // "Nuevo Inusmo" exactly as the data has it.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PREPARACIONES WHERE CODIGO = ?"), {codigo}), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Nuevo Inusmo' AND NombreProducto LIKE ?"),
                     {codigo + QStringLiteral(" - PAN D'ORO%")}), 1);
    EXPECT_EQ(Cola(1, QStringLiteral("A"), codigo), 1);

    // An existing presentation with a cost and stock limits of its own, and a new one.
    Supply(QStringLiteral("15110002"), QStringLiteral("PAN D'ORO CAJA"), 12, 300, 0, QStringLiteral("Unidad"), codigo);
    // The stock limit and count are set directly in the table; the assertions after the save show
    // that fields the presentation row does not carry keep their stored values.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET StockMx = 40, UInvC = 3 WHERE Codigo = '15110002'"));
    leido = inv.getInsumo(codigo, true);
    ASSERT_EQ(leido.Hijos.size(), 1);
    leido.Hijos[0].Nombre = QStringLiteral("caja x 24");
    leido.Hijos[0].cantidad = 24;
    RegistroInsumo bolsa;
    bolsa.Nombre = QStringLiteral("bolsa");
    // A NaN quantity, which the save is expected to store as 1.
    bolsa.cantidad = std::nan("");
    bolsa.Categoria = QStringLiteral("Materia Prima");
    leido.Hijos.append(bolsa);
    leido.Nombre = QStringLiteral("Pan D'oro");
    // Saving the parent with the children flag updates 15110002 and inserts the bag, which takes
    // the next free code, 15110003, with the parent as its Padre.
    ASSERT_TRUE(inv.ModificarInsumo(leido, true));
    const RegistroInsumo caja = inv.getInsumo(QStringLiteral("15110002"));
    EXPECT_EQ(caja.Nombre, QStringLiteral("CAJA X 24"));
    EXPECT_EQ(caja.cantidad, 24);
    EXPECT_EQ(caja.Costo, 300);       // what the presentation row does not carry stays
    EXPECT_EQ(caja.StockMx, 40);
    EXPECT_EQ(caja.UInvC, 3);
    const RegistroInsumo b = inv.getInsumo(QStringLiteral("15110003"));
    EXPECT_EQ(b.Nombre, QStringLiteral("BOLSA"));
    EXPECT_EQ(b.Padre, codigo);
    EXPECT_EQ(b.cantidad, 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Modificacion Inusmo' AND NombreProducto = ?"),
                     {codigo + QStringLiteral(" - Pan D'oro")}), 1);
    // A presentation saved with the children flag never writes other rows.
    RegistroInsumo hijo = inv.getInsumo(QStringLiteral("15110003"), true);
    RegistroInsumo otra;
    otra.Nombre = QStringLiteral("OTRA");
    otra.cantidad = 1;
    hijo.Hijos = {otra};
    inv.ModificarInsumo(hijo, true);
    // The count of three (parent, box and bag, since the parent is its own Padre) shows that
    // saving a presentation with a child of its own added no row.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS WHERE Padre = ?"), {codigo}), 3);

    // getInsumoNombre takes the name by reference and leaves it upper-cased.
    QString nombre = QStringLiteral("pan d'oro");
    EXPECT_EQ(inv.getInsumoNombre(nombre).Codigo, codigo);
    EXPECT_EQ(nombre, QStringLiteral("PAN D'ORO"));
    // For the parent, the first presentation is 15110002; a presentation with no presentations of
    // its own gives an empty record.
    EXPECT_EQ(inv.getInsumoHijo(codigo).Codigo, QStringLiteral("15110002"));
    EXPECT_EQ(inv.getInsumoHijo(QStringLiteral("15110002")).Nombre, QString());
    EXPECT_EQ(inv.getInsumoRs(codigo, true).RecordCount(), 3);

    // Counted before the delete, so the difference of 3 shows one entry per removed row: parent,
    // box and bag.
    const int borrados = Cola(1, QStringLiteral("E"));
    inv.EliminarInsumo(codigo);
    EXPECT_EQ(Cola(1, QStringLiteral("E")) - borrados, 3);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 0);
}

TEST_P(RegistroInsumos, LookupsOfMissingOrOddRows)
{
    // A code that does not exist gives an empty record with no children, not an error.
    const RegistroInsumo nada = inv.getInsumo(QStringLiteral("99990001"), true);
    EXPECT_TRUE(nada.Codigo.isEmpty());
    EXPECT_TRUE(nada.Hijos.isEmpty());
    const RegistroInsumo sinDetalle = [&] {
        Supply(QStringLiteral("15110001"), QStringLiteral("ARROZ"));
        // Leading zeros are ignored in the lookup: 0015110001 finds 15110001.
        return inv.getInsumo(QStringLiteral("0015110001"));
    }();
    EXPECT_EQ(sinDetalle.Codigo, QStringLiteral("15110001"));
    // Even without the children flag, one presentation entry and one relation entry come back.
    EXPECT_EQ(sinDetalle.Hijos.size(), 1);
    EXPECT_EQ(sinDetalle.Relaciones.size(), 1);
    // NULL quantity, stock, cost and count date, and an empty Padre, must be read as 1, 0, the
    // supply's own code and January 1 of the current year.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET cantidad = NULL, Stock = NULL, CostoEstimado = NULL, UInvF = NULL, Padre = ''"));
    const RegistroInsumo raro = inv.getInsumo(QStringLiteral("15110001"));
    EXPECT_EQ(raro.cantidad, 1);
    EXPECT_EQ(raro.Stock, 0);
    EXPECT_EQ(raro.Padre, QStringLiteral("15110001"));
    EXPECT_EQ(raro.UInvF, QDate(QDate::currentDate().year(), 1, 1));

    RegistroInsumo conteo;
    conteo.Codigo = QStringLiteral("15110001");
    conteo.UInvC = 7.5;
    // A leap day checks that the count date is stored and read back exactly.
    conteo.UInvF = QDate(2024, 2, 29);
    EXPECT_TRUE(inv.setFechasConteo(conteo));
    EXPECT_EQ(inv.getInsumo(QStringLiteral("15110001")).UInvF, QDate(2024, 2, 29));
    conteo.Codigo = QStringLiteral("15110099");
    // An unknown code makes setFechasConteo return false.
    EXPECT_FALSE(inv.setFechasConteo(conteo));
    EXPECT_TRUE(inv.ModificarInsumo(conteo));   // no row: nothing written, no error
}

TEST_P(RegistroInsumos, TwoTerminalsNumberingUnderOnePrefixNeverShareACode)
{
    QStringList codigos[2];
    // Each terminal uses its own DAO and registers eight supplies under 1511 at the same time.
    // DosTerminales returns each terminal's failures as text.
    const auto fallos = DosTerminales(*bd, [&](int t) {
        DAO_Inventar d;
        for (int i = 0; i < 8; ++i) {
            RegistroInsumo s;
            s.Nombre = QStringLiteral("T%1 %2").arg(t).arg(i);
            s.CodigoCategoria = QStringLiteral("1511");
            codigos[t] << d.NuevoInsumo(s);
        }
    });
    ASSERT_TRUE(fallos[0].isEmpty() && fallos[1].isEmpty()) << (fallos[0] + fallos[1]).toStdString();
    QSet<QString> todos;
    for (const auto& l : codigos)
        for (const QString& c : l)
            todos.insert(c);
    // Sixteen distinct codes and sixteen rows mean no code was given twice; 15110016 must be among
    // them.
    EXPECT_EQ(todos.size(), 16);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 16);
    EXPECT_TRUE(todos.contains(QStringLiteral("15110016")));
}

// Instantiates every parameterised test of this fixture over the parameters INSTANCIAR_MOTORES
// provides.
INSTANCIAR_MOTORES(RegistroInsumos);

} // namespace
