/*
 * Exercises the catalogue editors over one combo product and three supplies, one of which has an
 * estimated cost. The side-dish dialog picks a product, adds lines through its embedded editor and
 * saves them to RZS as numbered groups. A second test checks, at two window sizes, that codes and
 * categories fit their columns in the search list. The recipe editor validates lines, totals costs
 * and stores the product's cost on saving, then exports every recipe. The quick-product form
 * checks its fields in a fixed order before creating a product.
 */
#include "AjustesPrueba.h"
#include "CapturasCatalogo.h"
#include "FixtureCatalogo.h"
#include "catalogue/DAO_Rzs.h"
#include "catalogue/screens/DialogAcompanamientos.h"
#include "catalogue/screens/EditorAdicionales.h"
#include "catalogue/screens/frmAdProductoMercado.h"
#include "catalogue/screens/frmRz.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "data/Utilidades.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/ControlPanelXP.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

class Editores : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        Producto(QStringLiteral("13110001"), QStringLiteral("COMBO"), 15000);
        Supply(QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1, 500, 1);
        Supply(QStringLiteral("15110002"), QStringLiteral("ENSALADA"), 1, 700, 1);
        Supply(QStringLiteral("15110003"), QStringLiteral("GASEOSA"), 1, 900, 1);
        // Only PAPAS gets an estimated cost, so the estimated totals below count PAPAS alone.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = 600 WHERE Codigo = '15110001'"));
    }
};

TEST_P(Editores, SideDishGroupsAreNumberedInTheOrderListAndSaved)
{
    DialogAcompanamientos w;
    w.show();
    w.ElegirProducto(QStringLiteral("13110001"), QStringLiteral("COMBO"));
    // No groups yet: the dialog opens a new line with its panel.
    EXPECT_TRUE(w.adicionales->cpxDatoAcompanamiento->isVisible());
    EditorAdicionales* e = w.adicionales;
    const struct {
        const char* codigo;
        const char* grupo;
    } lineas[] = {{"15110001", "salsas"}, {"15110003", "bebidas"}, {"15110002", "SALSAS"}};
    // The first line reuses the one the dialog opened; each later line needs Agregar first.
    bool primera = true;
    for (const auto& l : lineas) {
        if (!primera)
            e->Agregar();
        primera = false;
        e->ElegirInsumo(QString::fromLatin1(l.codigo));
        e->txtCantidad->setText(QStringLiteral("1"));
        // Group names typed in mixed case end up upper case, so salsas and SALSAS form one group.
        e->cmbGrupo->setEditText(QString::fromLatin1(l.grupo));
        ASSERT_TRUE(e->Aceptar());
    }
    // SALSAS, BEBIDAS, SALSAS: both SALSAS rows take the last place; BEBIDAS goes first.
    EXPECT_EQ(e->Orden(), (QStringList{QStringLiteral("SALSAS"), QStringLiteral("BEBIDAS"), QStringLiteral("SALSAS")}));
    CapturaCatalogo(&w, QStringLiteral("acompanamientos"));
    w.Grabar();
    // Saving clears the chosen product.
    EXPECT_TRUE(w.CodigoProducto.isEmpty());
    // BEBIDAS, first in the order, becomes VARIABLE 1 with GASEOSA, and both SALSAS lines become
    // VARIABLE 2. The product is stored by name.
    EXPECT_EQ(Valor(QStringLiteral("SELECT IdInsumo FROM RZS WHERE Tipo = 'VARIABLE 1'")), QStringLiteral("15110003"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE Tipo = 'VARIABLE 2' AND NombreGrupo = 'SALSAS'")), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Producto FROM RZS WHERE Tipo = 'VARIABLE 1'")), QStringLiteral("COMBO"));

    // Loaded again, deleting every row and saving removes the groups.
    w.ElegirProducto(QStringLiteral("13110001"), QStringLiteral("COMBO"));
    // Header plus the three saved lines.
    ASSERT_EQ(e->msgAdicionales->Rows(), 4);
    // One yes for each deletion's confirmation. Eliminar(1) takes the first row each time as the
    // rest move up.
    persona.respuestas << true << true << true;
    for (int i = 0; i < 3; ++i)
        e->Eliminar(1);
    w.Grabar();
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS")), 0);
}

// The supplies a side dish is searched among show their code and their category whole at both
// screen sizes: a finger tells a raw material from a product in the making by it.
TEST_P(Editores, TheSideDishSearchShowsCodesAndCategoriesWhole)
{
    Supply(QStringLiteral("13110002"), QStringLiteral("SALSA DE LA CASA"), 1, 0, 1, QStringLiteral("UNIDAD"), QString(),
           QStringLiteral("Producto en Proceso"));
    // Gives the search two categories to tell apart: the 1511 supplies become Materia Prima, and
    // the new one is Producto en Proceso.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Categoria = 'Materia Prima' WHERE Codigo LIKE '1511%'"));
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(tamano.width());
        DialogAcompanamientos w;
        w.resize(tamano);
        w.show();
        w.ElegirProducto(QStringLiteral("13110001"), QStringLiteral("COMBO"));
        TextSearch* caja = w.adicionales->txtNombreInsumo;
        ASSERT_TRUE(caja->isVisible());
        // SA matches at least SALSA DE LA CASA and ENSALADA, one of each category.
        caja->TextBuscar()->setText(QStringLiteral("SA"));
        caja->Buscar();
        GrillaFlex* lista = caja->Tabla1();
        ASSERT_TRUE(lista->isVisible());
        ASSERT_GE(lista->rowCount(), 2);
        QStringList categorias;
        for (int f = 0; f < lista->rowCount(); ++f)
            for (int c = 0; c < lista->columnCount(); ++c) {
                // Only cells a user can see are measured, so hidden or zero-width columns and
                // empty cells are skipped.
                if (lista->isColumnHidden(c) || lista->columnWidth(c) == 0 || !lista->item(f, c))
                    continue;
                const QString t = lista->item(f, c)->text();
                const bool categoria = t.startsWith(QLatin1String("Producto")) || t == QLatin1String("Materia Prima");
                if (categoria)
                    categorias << t;
                if (categoria || t.startsWith(QLatin1String("1311")) || t.startsWith(QLatin1String("1511"))) {
                    // The text plus 6 pixels must fit within the column width, so it is not cut
                    // short.
                    EXPECT_LE(lista->fontMetrics().horizontalAdvance(t) + 6, lista->columnWidth(c)) << t.toStdString();
                }
            }
        EXPECT_TRUE(categorias.contains(QStringLiteral("Producto en Proceso"))) << categorias.join(u',').toStdString();
        EXPECT_TRUE(categorias.contains(QStringLiteral("Materia Prima"))) << categorias.join(u',').toStdString();
        // The list's rectangle, mapped into window coordinates, must lie inside the window so that
        // no row falls off screen.
        const QRect enVentana(lista->mapTo(&w, QPoint(0, 0)), lista->size());
        EXPECT_TRUE(w.rect().contains(enVentana)) << "la lista sale de la ventana";
        CapturaCatalogo(&w, QStringLiteral("acompanamientos-busqueda-%1").arg(tamano.width()));
        // the line accepted shows its code whole too
        EditorAdicionales* e = w.adicionales;
        e->ElegirInsumo(QStringLiteral("13110002"));
        e->txtCantidad->setText(QStringLiteral("1"));
        e->cmbGrupo->setEditText(QStringLiteral("SALSAS"));
        ASSERT_TRUE(e->Aceptar());
        GrillaFlex* lineas = e->msgAdicionales;
        ASSERT_GE(lineas->Rows(), 2);
        // Row 1 is the accepted line, right under the header.
        EXPECT_EQ(lineas->TextMatrix(1, 0), QStringLiteral("13110002"));
        EXPECT_LE(lineas->fontMetrics().horizontalAdvance(lineas->TextMatrix(1, 0)) + 6, lineas->columnWidth(0));
        CapturaCatalogo(&w, QStringLiteral("acompanamientos-linea-%1").arg(tamano.width()));
    }
}

TEST_P(Editores, RecipeEditorStoresTheCostsOfTheLinesItSaves)
{
    Supply(QStringLiteral("13110002"), QStringLiteral("SALSA DE LA CASA"), 1, 0, 1, QStringLiteral("UNIDAD"), QString(),
           QStringLiteral("Producto en Proceso"));
    frmRz w;
    w.show();
    w.ElegirProducto(QStringLiteral("13110002"), QStringLiteral("SALSA DE LA CASA"));
    EXPECT_EQ(w.LabelMedida->text(), QStringLiteral("Medida: 1 UNIDAD"));
    ASSERT_EQ(w.TablaReceta->Rows(), 2);   // the entry row
    // Choosing the product writes nothing.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Costo = 77 WHERE Codigo = '13110002'"));
    // The product cannot be a line of its own recipe.
    EXPECT_FALSE(w.ElegirInsumo(1, QStringLiteral("13110002")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El insumo ya fue registrado"));
    ASSERT_TRUE(w.ElegirInsumo(1, QStringLiteral("15110001")));
    // A negative quantity is refused.
    EXPECT_FALSE(w.AceptarCantidad(1, QStringLiteral("-2")));
    ASSERT_TRUE(w.AceptarCantidad(1, QStringLiteral("2")));
    ASSERT_TRUE(w.ElegirInsumo(2, QStringLiteral("15110002")));
    ASSERT_TRUE(w.AceptarCantidad(2, QStringLiteral("3")));
    EXPECT_FALSE(w.ElegirInsumo(3, QStringLiteral("15110001")));
    // Costs 500 and 700 give 2 × 500 + 3 × 700 = 3100.
    EXPECT_DOUBLE_EQ(w.TotalCalculado(), 3100);
    // Only PAPAS has an estimated cost: 2 × 600 = 1200.
    EXPECT_DOUBLE_EQ(w.TotalEstimado(), 1200);
    CapturaCatalogo(&w, QStringLiteral("recetas"));
    // The cost is still the 77 set before choosing, so nothing was written yet.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Costo FROM INSUMOS WHERE Codigo = '13110002'")).toDouble(), 77);

    // The supply's cost changes before saving: the stored cost follows the lines saved.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Costo = 1000 WHERE Codigo = '15110002'"));
    persona.respuestas << true;
    w.EliminarFila(1);
    w.Grabar();
    // With PAPAS deleted, the stored cost is 3 × 1000 = 3000, taken from the supply's cost at
    // saving rather than the 2100 shown earlier. The estimate is 0 because ENSALADA has none.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Costo FROM INSUMOS WHERE Codigo = '13110002'")).toDouble(), 3000);
    EXPECT_EQ(Valor(QStringLiteral("SELECT CostoEstimado FROM INSUMOS WHERE Codigo = '13110002'")).toDouble(), 0);
    // One FIJO line remains for the product.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE IdProducto = '13110002' AND Tipo = 'FIJO'")), 1);
    EXPECT_FALSE(w.TablaReceta->isVisible());

    QStringList abiertos;
    // Records the files the export would open instead of opening them. The hook is cleared after
    // the call.
    InstalarAbridor([&](const QString& r) { abiertos << r; });
    const QString ruta = bd->Carpeta() + QStringLiteral("/todas");
    // The file chooser is replaced so it returns a path without extension, and the export adds
    // .xlsx.
    w.ElegirArchivo = [&] { return ruta; };
    w.ExportarTodas();
    InstalarAbridor({});
    EXPECT_EQ(abiertos, QStringList{ruta + QStringLiteral(".xlsx")});
    EXPECT_TRUE(QFile::exists(ruta + QStringLiteral(".xlsx")));
}

TEST_P(Editores, QuickProductFromAGroupAndAPrice)
{
    // The regime is set before the form is built; the saved product's ImpX is checked below.
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    frmAdProductoMercado w;
    w.show();
    ASSERT_EQ(w.chkCodigoAB.size(), 7);   // the level-2 groups of the classification
    EXPECT_EQ(w.chkCodigoAB.at(1)->text(), QStringLiteral("BEBIDAS"));
    // With the form empty, the name is checked first, then the group, then the price.
    w.Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un nombre de producto"));
    w.txtNombreProducto->setText(QStringLiteral("agua con gas"));
    w.Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar un codigo de producto"));
    w.ElegirGrupo(0);
    w.ElegirGrupo(1);   // the last box clicked decides
    // Group 1 is BEBIDAS, and its code 1211 comes from the last box clicked.
    EXPECT_EQ(w.CodigoElegido(), QStringLiteral("1211"));
    // The price keeps the one rule for money, told in its words.
    const int productos = Conn().Query(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")).Field(0).toInt();
    const struct {
        const char* precio;
        const char* aviso;
    } precios[] = {{"", "Debe escribir un precio de producto"},
                   {"0", "Precio \"0\": El valor debe ser mayor que 0."},
                   {"abc", "Precio \"abc\": El valor no es un número."},
                   {"999.999.999.999.999", "Precio \"999.999.999.999.999\": El valor no puede ser mayor que 1.000.000.000."}};
    for (const auto& p : precios) {
        w.txtPrecio->setText(QString::fromUtf8(p.precio));
        w.Grabar();
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(p.aviso)) << p.precio;
    }
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")).Field(0).toInt(), productos);
    w.txtPrecio->setText(QStringLiteral("2500"));
    QApplication::processEvents();   // the group boxes, laid out as they show
    CapturaCatalogo(&w, QStringLiteral("producto_rapido"));
    w.Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El Registro se Hizo Correctamente"));
    // The first code under 1211, since no product in that group exists yet.
    EXPECT_EQ(w.CodigoProducto, 12110001);
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = '12110001'"));
    // The name is stored upper case, the category is NN and the barcode is empty.
    EXPECT_EQ(rs.Texto(QStringLiteral("NombreProducto")), QStringLiteral("AGUA CON GAS"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Categoria")), QStringLiteral("NN"));
    EXPECT_EQ(rs.Entero(QStringLiteral("ImpX")), 0);
    EXPECT_EQ(rs.Texto(QStringLiteral("CodigoBarras")), QString());
}

INSTANCIAR_MOTORES(Editores);

}
