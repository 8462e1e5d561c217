/*
 * Exercises the inventory-differences dialog on two counts of two supplies, a week apart, under
 * two supply groups, with LOMO used in a product recipe. The first test recomputes the differences
 * and walks the group and difference rows. It checks the kardex, the recipe and the "component of"
 * panels, and then switches the period and the traceability view. The second test defines two
 * inventories and routes printing to a captured test printer named "Caja". It checks that each
 * inventory's count sheet prints, followed by its differences when it has any. Screenshots are
 * saved only on SQLite.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "ImpresorasPrueba.h"
#include "data/VariablesEntorno.h"
#include "inventory/ConteoInventario.h"
#include "inventory/screens/DialogInconsistenciasInventario.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace inconsistencias_pantalla_test {

// A count a week ago and one for the day: LOMO short, TOMATE over; LOMO goes into a sauce.
class InconsistenciasPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // The group codes are deleted first so that the insert does not duplicate rows the fixture
        // may already hold.
        Conn().comando(QStringLiteral("DELETE FROM PuAb WHERE Codigo IN ('151', '152')"));
        Conn().comando(QStringLiteral("INSERT INTO PuAb (Codigo, Nombre) VALUES ('151', 'CARNES'), ('152', 'VERDURAS')"));
        Supply(QStringLiteral("15110001"), QStringLiteral("LOMO"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15210001"), QStringLiteral("TOMATE"), 1, 0, 1, QStringLiteral("KILO"));
        // A product whose recipe line uses 0.3 of LOMO, so LOMO shows up later as a component of
        // product 13110001.
        Producto(QStringLiteral("13110001"), QStringLiteral("LOMO EN SALSA"), 32000);
        Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 0.3);
        const QDate hoy = ConteoInventario::DiaRegistro();
        // LOMO is counted at 10 and then 8, a shortage of 2; TOMATE at 3 and then 4, a surplus of
        // 1.
        for (const auto& [codigo, nombre, antes, ahora] : {std::tuple{"15110001", "LOMO", 10.0, 8.0}, std::tuple{"15210001", "TOMATE", 3.0, 4.0}}) {
            Historia(QString::fromLatin1(codigo), QStringLiteral("Registro Inventario"), antes, hoy.addDays(-7), 0, {}, QString::fromLatin1(nombre));
            Historia(QString::fromLatin1(codigo), QStringLiteral("Registro Inventario"), ahora, hoy, 0, {}, QString::fromLatin1(nombre));
        }
        // Every supply with a code starting with 15 is marked as last counted on the registration
        // day.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvF = ? WHERE Codigo LIKE '15%'"), {hoy});
    }
    // Created inside each test, so the second test can add data before the dialog loads.
    std::unique_ptr<DialogInconsistenciasInventario> d;
};

TEST_P(InconsistenciasPantalla, OpensOnTheLastCountAndShowsTheSupplyTouched)
{
    d = std::make_unique<DialogInconsistenciasInventario>();
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    EXPECT_EQ(d->DTPicker1->date(), ConteoInventario::DiaRegistro());
    // Opening the dialog does not compute the differences; the grid holds only its header until
    // the recalculation.
    EXPECT_EQ(d->FlexDifer->rows(), 1);   // nothing recomputed yet
    EXPECT_FALSE(d->LblRz->isVisible());
    // The button is enabled again once the recalculation ends.
    d->cmdReCalcular->Click();
    EXPECT_TRUE(d->cmdReCalcular->isEnabled());
    FlexGridReport* g = d->FlexDifer;
    // Five rows: the header, group and difference rows, with CARNES at row 1, LOMO's shortage at
    // row 2 and TOMATE's surplus at row 4.
    ASSERT_EQ(g->rows(), 5);
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("Nombre")), QStringLiteral("CARNES"));
    EXPECT_EQ(g->TextMatrix(2, QStringLiteral("Concepto")), QStringLiteral("Faltante"));
    EXPECT_EQ(g->TextMatrix(4, QStringLiteral("Concepto")), QStringLiteral("Sobrante"));
    // A group row changes the selection and nothing else.
    g->setRow(1);
    d->FlexDifer_SelectRow();
    // Selecting a group row stores the group's code, 151, and leaves the detail panels hidden.
    EXPECT_EQ(d->CodigoSeleccionado, QStringLiteral("151"));
    EXPECT_FALSE(d->LblRz->isVisible());
    g->setRow(2);
    d->FlexDifer_SelectRow();
    // Selecting a difference row loads that supply's kardex and the panels for its recipe and for
    // the products it is part of.
    EXPECT_GT(d->FlexInsumos->rows(), 1);
    EXPECT_EQ(d->LblRz->text(), QStringLiteral("Pendiente La Receta"));
    EXPECT_FALSE(d->FlexRz->isVisible());
    EXPECT_EQ(d->LblComp->text(), QStringLiteral("Es Componente de"));
    ASSERT_EQ(d->FlexComponenteD->rowCount(), 1);
    // The component list holds one entry: the product code with a "P " prefix.
    EXPECT_EQ(d->FlexComponenteD->TextMatrix(0, 0), QStringLiteral("P 13110001"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(d.get(), QStringLiteral("inventory"), QStringLiteral("inconsistencias"));
    // The month of a date without differences: the header alone.
    d->Opt1[0]->click();
    EXPECT_EQ(g->rows(), 5);
    // Two months back no count exists, so no difference is found and only the header is left.
    d->DTPicker1->setDate(ConteoInventario::DiaRegistro().addMonths(-2));
    EXPECT_EQ(g->rows(), 1);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(d.get(), QStringLiteral("inventory"), QStringLiteral("inconsistencias_vacia"));
    // The raw materials' traceability replaces the list and hides the kardex.
    d->Opt[1]->click();
    EXPECT_EQ(d->CategoriaTrazabilidad, QStringLiteral("Materia Prima"));
    ASSERT_EQ(g->rows(), 3);
    EXPECT_EQ(g->TextMatrix(0, 9), QStringLiteral("Componente"));
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("Nombre")), QStringLiteral("LOMO"));
    EXPECT_FALSE(d->FlexInsumos->isVisible());
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(d.get(), QStringLiteral("inventory"), QStringLiteral("trazabilidad"));
    // Switching back restores the differences layout, whose column 1 is headed "Fecha".
    d->Opt[0]->click();
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Fecha"));
}

// The print button of the list prints, for each defined inventory in the order of its number,
// the count sheet and then its differences; an inventory whose count found no difference prints
// its sheet alone.
TEST_P(InconsistenciasPantalla, PrintsTheCountAndDifferencesOfEachInventory)
{
    // The two inventories are inserted as number 2 and then number 1, so the print order must
    // follow the number and not the order of insertion.
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES ('Inventario2', 'BAR'), ('Inventario1', 'COCINA')"));
    // LIMON is placed in the BAR inventory, as the third document shows, and not with LOMO and
    // TOMATE.
    Supply(QStringLiteral("15210002"), QStringLiteral("LIMON"), 1, 0, 2, QStringLiteral("KILO"));
    const QDate hoy = ConteoInventario::DiaRegistro();
    // LIMON has only today's count and no earlier one, so it produces no difference and BAR prints
    // its sheet alone.
    Historia(QStringLiteral("15210002"), QStringLiteral("Registro Inventario"), 6, hoy, 0, {}, QStringLiteral("LIMON"));
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvF = ? WHERE Codigo = '15210002'"), {hoy});
    // Receipt printing goes to the printer named "Caja", which the test printer object on the next
    // line captures.
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    d = std::make_unique<DialogInconsistenciasInventario>();
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    d->cmdReCalcular->Click();
    // The print button belongs to the report grid and shows only once the list holds data.
    ASSERT_TRUE(d->FlexDifer->BotonImprimir()->isVisible());
    QTest::mouseClick(d->FlexDifer->BotonImprimir(), Qt::LeftButton);
    const QList<DocumentoImpreso> docs = impresoras.De(QStringLiteral("Caja"));
    // Three documents: COCINA's sheet and differences, then BAR's sheet; on failure, the last
    // message shown is printed.
    ASSERT_EQ(docs.size(), 3) << persona.Ultimo().toStdString();
    // Whitespace is collapsed so that a name and its quantity match as "LOMO 8" whatever the
    // column padding.
    auto texto = [](const DocumentoImpreso& doc) { return doc.Texto().simplified(); };
    EXPECT_TRUE(texto(docs[0]).contains(QStringLiteral("Registro de Inventario de COCINA"))) << docs[0].Texto().toStdString();
    EXPECT_TRUE(texto(docs[0]).contains(QStringLiteral("LOMO 8"))) << docs[0].Texto().toStdString();
    EXPECT_TRUE(texto(docs[0]).contains(QStringLiteral("TOMATE 4"))) << docs[0].Texto().toStdString();
    EXPECT_FALSE(texto(docs[0]).contains(QStringLiteral("LIMON")));
    EXPECT_TRUE(texto(docs[1]).contains(QStringLiteral("Inconsistencias de Inventario COCINA"))) << docs[1].Texto().toStdString();
    EXPECT_TRUE(texto(docs[1]).contains(QStringLiteral("FALTANTE"))) << docs[1].Texto().toStdString();
    EXPECT_TRUE(texto(docs[1]).contains(QStringLiteral("SOBRANTE"))) << docs[1].Texto().toStdString();
    EXPECT_TRUE(texto(docs[2]).contains(QStringLiteral("Registro de Inventario de BAR"))) << docs[2].Texto().toStdString();
    EXPECT_TRUE(texto(docs[2]).contains(QStringLiteral("LIMON 6"))) << docs[2].Texto().toStdString();
    // Clears the print destination so that later tests do not print to "Caja".
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn.clear(); });
}

// Runs every test once per database engine.
INSTANCIAR_MOTORES(InconsistenciasPantalla);

} // namespace inconsistencias_pantalla_test
