/*
 * Tests the floor-plan editor dialog the way a user drives it. SetUp seeds one zone with six
 * tables. The tests then drag and resize tables with the mouse, type sizes, add and delete zones,
 * lay out a grid of tables and save. They check the editor's model in twips against on-screen
 * pixels through Escala, and they check what a second connection and a freshly built dialog read
 * back after saving.
 */
#include "Capturas.h"
#include "order_screen/FixturePedido.h"
#include "order_screen/screens/DialogConfigMesas.h"
#include "ui/touch/BotonTactil.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class EditorPlanoPantalla : public PruebaPedido {
protected:
    void SetUp() override
    {
        PruebaPedido::SetUp();
        // Tables 1 to 6 get size 1500 by 1800. k=1 inserts posicionX 500 and posicionY 3500, and
        // the drag check below expects table 2's left edge at 3500 and its top at 500.
        Conn().comando(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (0, 'Salón')"));
        for (int k = 0; k < 6; ++k)
            Conn().comando(QStringLiteral("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, Alto, ancho) VALUES (?, 0, ?, ?, 1500, 1800)"),
                           {QString::number(k + 1), 500 + (k / 3) * 3000, 500 + (k % 3) * 3000});
    }
    static void captura(QWidget* w, const QString& nombre)
    {
        // Unlike the other captura, this one does not show the widget: each test shows the dialog
        // itself.
        QApplication::processEvents();
        GuardarCaptura(w, QStringLiteral("order_screen"), nombre);
    }
};

TEST_P(EditorPlanoPantalla, ThePlanIsEditedByFingerSavedAndReadByAnotherTerminal)
{
    DialogConfigMesas d;
    // The fixed size gives a repeatable Escala for the pixel-to-twip checks.
    d.resize(1366, 740);
    d.show();
    QApplication::processEvents();
    ASSERT_EQ(d.ButtonMesa.size(), 6);
    EXPECT_EQ(d.ButtonZona.size(), 1);
    EXPECT_TRUE(d.ButtonMesa[0]->isVisible());
    // Table 1 is drawn where it is stored: 500 twips from the top and from the left.
    const double s = d.Escala();
    EXPECT_NEAR(d.ButtonMesa[0]->x(), 500 * s, 1);
    EXPECT_NEAR(d.ButtonMesa[0]->width(), 1800 * s, 1);

    // Dragging table 2 by its middle, then its bottom-right handle.
    const QPoint medio = d.ButtonMesa[1]->rect().center();
    QTest::mousePress(d.ButtonMesa[1], Qt::LeftButton, {}, medio);
    QTest::mouseMove(d.ButtonMesa[1], medio + QPoint(40, 30));
    QTest::mouseRelease(d.ButtonMesa[1], Qt::LeftButton, {}, medio + QPoint(40, 30));
    // A 40 by 30 pixel drag moves the model by pixels divided by Escala. The 2-twip tolerance
    // absorbs rounding.
    const QRectF movida = d.Editor().Rectangulo(1);
    EXPECT_NEAR(movida.left(), 3500 + 40 / s, 2);
    EXPECT_NEAR(movida.top(), 500 + 30 / s, 2);
    EXPECT_FALSE(d.Manijas[3]->isHidden());
    const QPoint esquina = d.RectanguloPantalla(movida).bottomRight() + QPoint(60, 45);
    // Dropping handle 3 beyond the bottom-right corner widens the table and keeps its top-left
    // corner.
    d.SoltarManija(3, esquina);
    EXPECT_GT(d.Editor().Rectangulo(1).width(), movida.width());
    EXPECT_EQ(d.Editor().Rectangulo(1).topLeft(), movida.topLeft());
    // Typed sizes: an empty box is refused, a number applies.
    d.TxtAncho->setText(QString());
    d.AplicarMedida(EditorPlano::Medida::Ancho);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Escriba un número"));
    d.TxtAncho->setText(QStringLiteral("1500"));
    d.AplicarMedida(EditorPlano::Medida::Ancho);
    EXPECT_EQ(d.Editor().Rectangulo(1).width(), 1500);
    // A step of 100 changes the height, and the height box follows it, rounded with llround.
    d.Paso(EditorPlano::Medida::Alto, 100);
    EXPECT_EQ(d.TxtAlto->text(), QString::number(qlonglong(std::llround(d.Editor().Rectangulo(1).height()))));

    // A second zone with a grid of tables, and a table renamed.
    d.AgregarZona();
    EXPECT_EQ(d.ButtonZona.size(), 2);
    EXPECT_EQ(d.TextNombrePiso->text(), QStringLiteral("Zona 2"));
    d.TextNombrePiso->setText(QStringLiteral("Terraza"));
    EXPECT_EQ(d.ButtonZona[1]->text(), QStringLiteral("Terraza"));
    d.TextFilas->setText(QStringLiteral("2"));
    d.TextColumnas->setText(QStringLiteral("3"));
    d.TextMesaInicial->setText(QStringLiteral("4"));
    d.Cuadricula();   // 4 is already table 4 of the other zone
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La mesa 4 ya existe en otra zona"));
    d.TextMesaInicial->setText(QStringLiteral("20"));
    // Starting at 20, the 2 by 3 grid adds six tables: 6 + 6 = 12.
    d.Cuadricula();
    EXPECT_EQ(d.ButtonMesa.size(), 12);
    captura(&d, QStringLiteral("editor-plano"));
    // Index 6 is the first table of the new grid.
    d.SeleccionarMesa(6);
    d.TextNombreMesa->setText(QStringLiteral("1"));   // a number the first zone uses
    EXPECT_EQ(d.ButtonMesa[6]->text(), QStringLiteral("1"));
    // Saving is refused while two tables share a name across zones.
    EXPECT_FALSE(d.Grabar());
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("dos veces")));
    // The apostrophe and Ñ check that such names survive saving and reading back.
    d.TextNombreMesa->setText(QStringLiteral("T-1 D'Ñaño"));
    ASSERT_TRUE(d.Grabar());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El mapa se ha guardado correctamente"));
    ASSERT_EQ(ListaZonas.size(), 2);

    // Another terminal reads the plan as saved.
    auto otra = bd->OtraConexion();
    // The global ConnAdmin is swapped so that the DAOs read through the other connection. It is
    // put back before any ASSERT can end the test early.
    clsConnAdmin* propia = ConnAdmin;
    ConnAdmin = otra.get();
    const QVector<RegistroZona> z = DAO_Zonas().getZonas();
    const QVector<RegistroMesa> m = DAO_Mesas().getMesas();
    ConnAdmin = propia;
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[1].Nombre, QStringLiteral("Terraza"));
    ASSERT_EQ(m.size(), 12);
    EXPECT_EQ(m[1].ancho, 1500);
    EXPECT_EQ(m[6].idmesa, QStringLiteral("T-1 D'Ñaño"));
    // Zone 1 is the zone added in this test.
    EXPECT_EQ(m[6].Zona, 1);

    // Opened again, the editor shows what was saved.
    DialogConfigMesas de_nuevo;
    EXPECT_EQ(de_nuevo.ButtonMesa.size(), 12);
    EXPECT_EQ(de_nuevo.Editor().Zonas[1].Nombre, QStringLiteral("Terraza"));
}

TEST_P(EditorPlanoPantalla, DeletingAZoneTakesItsTablesAndRenumbersTheRest)
{
    DialogConfigMesas d;
    d.show();
    QApplication::processEvents();
    // The two added zones each get one table, making tables 7 and 8.
    d.AgregarZona();
    d.AgregarMesa();
    d.AgregarZona();
    d.AgregarMesa();
    ASSERT_EQ(d.ButtonZona.size(), 3);
    d.SeleccionarZona(1);
    d.EliminarZona();
    EXPECT_EQ(d.ButtonZona.size(), 2);
    ASSERT_TRUE(d.Grabar());
    const QVector<RegistroMesa> m = DAO_Mesas().getMesas();
    ASSERT_EQ(m.size(), 7);
    EXPECT_EQ(m.last().Zona, 1);
    // Zone 2 became zone 1 once zone 1 was deleted.
    EXPECT_EQ(m.last().idmesa, QStringLiteral("8"));   // 7 went with its zone
    d.SeleccionarZona(0);
    d.EliminarZona();
    d.EliminarZona();   // the last zone stays
    EXPECT_EQ(d.ButtonZona.size(), 1);
}

INSTANCIAR_MOTORES(EditorPlanoPantalla);

} // namespace
