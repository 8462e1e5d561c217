/*
 * Runs the table-plan storage and its editor once for each database engine that INSTANCIAR_MOTORES
 * instantiates. The fixture inserts zones and tables straight into ZONAS and MESAS, and DAO_Zonas
 * and DAO_Mesas read them back. EditorPlano loads both lists with Cargar and changes them in
 * memory: zones, tables, names, grids and rectangles. Guardar then writes them back, returning an
 * empty string on success or a message when it refuses. Other tests check that a failing
 * PlanoMesas::GuardarPlano leaves no transaction open, and that the start-up tasks load the zones
 * into ListaZonas.
 */
#include "FixturePedido.h"
#include "order_screen/EditorPlano.h"
#include "order_screen/PlanoMesas.h"
#include "shell/frmPreLoad.h"

namespace {

class PlanoMesasTest : public PruebaPedido {
protected:
    // Writes a zone row directly, bypassing the editor, so a test can set up any stored plan.
    void zona(int id, const char* nombre)
    {
        Conn().comando(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (?, ?)"), {id, QString::fromUtf8(nombre)});
    }
    // Position defaults to 0,0 and size to 1000 by 1000. The QVariant arguments let a case store a
    // null or fractional size.
    void mesa(const char* id, int zona, QVariant x = 0, QVariant y = 0, QVariant alto = 1000, QVariant ancho = 1000)
    {
        Conn().comando(QStringLiteral("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, Alto, ancho) VALUES (?, ?, ?, ?, ?, ?)"),
                       {QString::fromUtf8(id), zona, x, y, alto, ancho});
    }
    // Renders each table as "id@zone", for example "30@1", so one list comparison checks ids,
    // zones and read order at once.
    static QStringList ids(const QVector<RegistroMesa>& m)
    {
        QStringList r;
        for (const RegistroMesa& x : m)
            r << x.idmesa + u'@' + QString::number(x.Zona);
        return r;
    }
};

TEST_P(PlanoMesasTest, ReadersFollowTheEmptyListConventionAndTheStoredSizes)
{
    // With no rows, each reader returns one blank, inactive record rather than an empty vector.
    const QVector<RegistroMesa> vacias = DAO_Mesas().getMesas();
    ASSERT_EQ(vacias.size(), 1);
    EXPECT_TRUE(vacias[0].idmesa.isEmpty());
    EXPECT_FALSE(vacias[0].Activa);
    ASSERT_EQ(DAO_Zonas().getZonas().size(), 1);
    EXPECT_TRUE(DAO_Zonas().getZonas()[0].Nombre.isEmpty());

    // A null double stored as the height of table "1".
    const QVariant nulo(QMetaType::fromType<double>());
    // A null height, a zero width and a 0.3 height all read back as 1000, while a width of 1200 is
    // kept as stored.
    mesa("1", 0, 300, 2000, nulo, 0);
    mesa("2", 0, 0, 0, 0.3, 1200);
    const QVector<RegistroMesa> m = DAO_Mesas().getMesas();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].posicionX, 300);   // from the top
    EXPECT_EQ(m[0].posicionY, 2000);  // from the left
    EXPECT_EQ(m[0].Alto, 1000);
    EXPECT_EQ(m[0].ancho, 1000);
    EXPECT_EQ(m[1].Alto, 1000);
    EXPECT_EQ(m[1].ancho, 1200);
    EXPECT_TRUE(m[1].Activa);

    // Zones are inserted as 1 then 0 but read back as 0 then 1, and the id comes back as text.
    zona(1, "Terraza");
    zona(0, "Salón");
    const QVector<RegistroZona> z = DAO_Zonas().getZonas();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].Nombre, QStringLiteral("Salón"));
    EXPECT_EQ(z[1].id, QStringLiteral("1"));
}

TEST_P(PlanoMesasTest, OccupiedTablesAreThoseOfTheRoom)
{
    // With no orders stored, the reader returns the single blank record here too.
    ASSERT_EQ(DAO_Mesas().getMesasOcupadas().size(), 1);
    EXPECT_TRUE(DAO_Mesas().getMesasOcupadas()[0].idmesa.isEmpty());
    // Of these ids, "1000" and "1500" are left out of the result while "999" and "ESPERA 2" stay.
    for (const char* m : {"5", "999", "1000", "1500", "ESPERA 2"})
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, Estado, Concepto, Valor) VALUES (?, 'Pendiente', 'Ventas', 1)"),
                       {QString::fromLatin1(m)});
    QStringList r;
    for (const RegistroMesa& m : DAO_Mesas().getMesasOcupadas())
        r << m.idmesa;
    EXPECT_EQ(r, (QStringList{QStringLiteral("5"), QStringLiteral("999"), QStringLiteral("ESPERA 2")}));
}

TEST_P(PlanoMesasTest, EachStoredListLoadsOnItsOwn)
{
    // Tables are stored but no zone is.
    mesa("4", 0);
    mesa("5", 0);
    EditorPlano e;
    // Cargar supplies a "Zona 1" when none is stored and still keeps the two tables. Saving writes
    // them back unchanged in zone 0.
    e.Cargar();
    ASSERT_EQ(e.Zonas.size(), 1);
    EXPECT_EQ(e.Zonas[0].Nombre, QStringLiteral("Zona 1"));
    EXPECT_EQ(e.Mesas.size(), 2);   // kept: the next save does not drop them
    ASSERT_EQ(e.Guardar(), QString());
    EXPECT_EQ(ids(DAO_Mesas().getMesas()), (QStringList{QStringLiteral("4@0"), QStringLiteral("5@0")}));

    // Clearing only MESAS leaves an empty table list after reloading, yet the default zone appears
    // again, so each list loads independently.
    Conn().comando(QStringLiteral("DELETE FROM MESAS"));
    e.Cargar();
    EXPECT_TRUE(e.Mesas.isEmpty());
    EXPECT_EQ(e.Zonas[0].Nombre, QStringLiteral("Zona 1"));
}

TEST_P(PlanoMesasTest, DeletingAZoneRenumbersTheLaterZonesAndTheirTables)
{
    zona(0, "Salon");
    zona(1, "Bar");
    zona(2, "Terraza");
    mesa("1", 0);
    mesa("20", 1);
    mesa("30", 2);
    mesa("31", 2);
    EditorPlano e;
    e.Cargar();
    // Deleting zone 1 drops its table "20", moves Terraza down to id 1 and carries tables 30 and
    // 31 to zone 1 with it.
    e.ZonaActual = 1;
    ASSERT_TRUE(e.EliminarZona());
    ASSERT_EQ(e.Guardar(), QString());
    const QVector<RegistroZona> z = DAO_Zonas().getZonas();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[1].Nombre, QStringLiteral("Terraza"));
    EXPECT_EQ(z[1].id, QStringLiteral("1"));
    EXPECT_EQ(ids(DAO_Mesas().getMesas()), (QStringList{QStringLiteral("1@0"), QStringLiteral("30@1"), QStringLiteral("31@1")}));
    // With one zone left nothing is deleted.
    e.Cargar();
    e.ZonaActual = 0;
    EXPECT_TRUE(e.EliminarZona());
    EXPECT_FALSE(e.EliminarZona());
}

TEST_P(PlanoMesasTest, TableIdsAreUniqueAndOfTheRoom)
{
    EditorPlano e;
    e.Cargar();
    // In an empty plan the new ids are 1 and then 2.
    const int a = e.AgregarMesa(1500, 1500);
    const int b = e.AgregarMesa(1500, 1500);
    EXPECT_EQ(e.Mesas[a].idmesa, QStringLiteral("1"));
    EXPECT_EQ(e.Mesas[b].idmesa, QStringLiteral("2"));
    // Each new table on a free spot of its own, beside the one before.
    auto rect = [&e](int k) { return QRectF(e.Mesas[k].posicionY, e.Mesas[k].posicionX, e.Mesas[k].ancho, e.Mesas[k].Alto); };
    EXPECT_EQ(rect(a).topLeft(), QPointF(0, 0));
    EXPECT_FALSE(rect(a).intersects(rect(b)));
    EXPECT_EQ(rect(b).top(), 0);
    struct Caso {
        const char* id;
        bool guarda;
    };
    // Refused names are a duplicate "1", "1000", an empty name and "DOMICILIO". "Barra 1" and
    // "999" are accepted. After a refused rename, the current table stays on b.
    for (const Caso c : {Caso{"1", false}, Caso{"1000", false}, Caso{"", false}, Caso{"DOMICILIO", false}, Caso{"Barra 1", true},
                         Caso{"999", true}}) {
        e.MesaActual = b;
        e.RenombrarMesa(QString::fromUtf8(c.id));
        EXPECT_EQ(e.Validar().isEmpty(), c.guarda) << c.id;
        if (!c.guarda) {
            EXPECT_EQ(e.MesaActual, b) << c.id;
        }
    }
    // A refused save leaves the stored plan as it was.
    mesa("77", 0);
    e.MesaActual = b;
    e.RenombrarMesa(QStringLiteral("1"));
    EXPECT_FALSE(e.Guardar().isEmpty());
    EXPECT_EQ(ids(DAO_Mesas().getMesas()), QStringList{QStringLiteral("77@0")});
}

TEST_P(PlanoMesasTest, AGridReplacesTheTablesOfTheShownZone)
{
    // Zone 1's table "50" must survive a grid laid on zone 0, while "7" of zone 0 is replaced.
    zona(0, "Salon");
    zona(1, "Terraza");
    mesa("50", 1);
    mesa("7", 0);
    EditorPlano e;
    e.Cargar();
    e.ZonaActual = 0;
    struct Caso {
        const char* filas;
        const char* columnas;
        const char* inicial;
    };
    // The cases are non-numeric rows, empty columns, zero rows, a negative start, and starts of
    // 990 and 45. Each is refused with a message and leaves both loaded tables untouched.
    for (const Caso c : {Caso{"a", "4", "1"}, Caso{"3", "", "1"}, Caso{"0", "4", "1"}, Caso{"3", "4", "-1"}, Caso{"3", "4", "990"},
                         Caso{"3", "4", "45"}}) {
        EXPECT_FALSE(e.GenerarCuadricula(QString::fromLatin1(c.filas), QString::fromLatin1(c.columnas), QString::fromLatin1(c.inicial)).isEmpty())
            << c.filas << ' ' << c.columnas << ' ' << c.inicial;
        EXPECT_EQ(e.Mesas.size(), 2);
    }
    EXPECT_EQ(e.GenerarCuadricula(QStringLiteral("a"), QStringLiteral("4"), QStringLiteral("1")),
              QStringLiteral("Hay una insconsistencia en los datos suministrados"));
    // A 3 by 4 grid from 1 makes tables 1 to 12, 2250 wide and 2500 tall. With "50" that gives the
    // 13 stored rows. Table 4 sits in the fourth column at 3 × 2250 = 6750, and table 5 starts the
    // second row at 2500.
    ASSERT_EQ(e.GenerarCuadricula(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("1")), QString());
    ASSERT_EQ(e.Guardar(), QString());
    const QVector<RegistroMesa> m = DAO_Mesas().getMesas();
    ASSERT_EQ(m.size(), 13);
    EXPECT_EQ(m[0].idmesa, QStringLiteral("50"));   // the other zone's table stays
    EXPECT_EQ(m[1].idmesa, QStringLiteral("1"));
    EXPECT_EQ(m[1].ancho, 2250);
    EXPECT_EQ(m[1].Alto, 2500);
    EXPECT_EQ(m[4].idmesa, QStringLiteral("4"));
    EXPECT_EQ(m[4].posicionY, 3 * 2250);
    EXPECT_EQ(m[5].posicionX, 2500);   // 5 starts the second row
}

TEST_P(PlanoMesasTest, TheSaveIsOneTransactionAndAnotherTerminalReadsIt)
{
    zona(0, "Salon");
    mesa("1", 0);
    EditorPlano e;
    e.Cargar();
    e.AgregarZona();
    e.RenombrarZona(QStringLiteral("Terraza"));
    const int k = e.AgregarMesa(1200, 800);
    // The rectangle's x of 2000 is stored as posicionY and its y of 300 as posicionX.
    e.FijarRectangulo(k, QRectF(2000, 300, 1200, 800));
    ASSERT_EQ(e.Guardar(), QString());
    // The rows are read through a second connection by swapping the global ConnAdmin. It is
    // restored before any assertion, so a failure cannot leave the global pointing at a connection
    // about to be destroyed.
    auto otra = bd->OtraConexion();
    clsConnAdmin* propia = ConnAdmin;
    ConnAdmin = otra.get();
    const QVector<RegistroZona> z = DAO_Zonas().getZonas();
    const QVector<RegistroMesa> m = DAO_Mesas().getMesas();
    ConnAdmin = propia;
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[1].Nombre, QStringLiteral("Terraza"));
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[1].idmesa, QStringLiteral("2"));
    EXPECT_EQ(m[1].Zona, 1);
    EXPECT_EQ(m[1].posicionX, 300);
    EXPECT_EQ(m[1].posicionY, 2000);

    // A failure half-way leaves the plan as it was.
    Conn().comando(QStringLiteral("DROP TABLE MESAS"));
    EXPECT_THROW(PlanoMesas::GuardarPlano({RegistroZona{QStringLiteral("0"), {}, false, QStringLiteral("Otra")}}, {}), std::exception);
    EXPECT_FALSE(Conn().EnTransaccion());
    EXPECT_EQ(DAO_Zonas().getZonas().size(), 2);
}

TEST_P(PlanoMesasTest, TheSecondStartUpStageLoadsTheZones)
{
    // The zone task must come after the second batch of settings and before the sale catalogue.
    const QStringList t = frmPreLoad::Tareas();
    const int zonas = int(t.indexOf(QStringLiteral("zonas del plano")));
    ASSERT_GE(zonas, 0);
    EXPECT_LT(t.indexOf(QStringLiteral("segundo lote de ajustes")), zonas);
    EXPECT_GT(t.indexOf(QStringLiteral("catalogo de venta")), zonas);
    zona(0, "Salon");
    // Emptied first, so the size check proves EjecutarTareas filled it from ZONAS.
    ListaZonas.clear();
    frmPreLoad::EjecutarTareas();
    ASSERT_EQ(ListaZonas.size(), 1);
    EXPECT_EQ(ListaZonas[0].Nombre, QStringLiteral("Salon"));
}

INSTANCIAR_MOTORES(PlanoMesasTest);

} // namespace
