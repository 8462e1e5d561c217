/*
 * Drives the product list and the product editor screens against a small seeded catalogue, and
 * checks what they show, what they store and what they tell the person. The fixture seeds two
 * products, three supplies and a hamburger recipe: one fixed CARNE line and two add-on lines in
 * the group ACOMP. It also records every path handed to the file opener in abiertos. Each test
 * replaces the dialogs' hooks (file picker, category picker, editor opener) with lambdas, so no
 * real picker opens. It then calls the screen methods directly and reads the grids, boxes and
 * database back. Messages come from persona, which also holds queued answers for confirmations.
 */
#include "AjustesPrueba.h"
#include "CapturasCatalogo.h"
#include "FixtureCatalogo.h"
#include "catalogue/ExportacionCatalogo.h"
#include "catalogue/ListaProductosVenta.h"
#include "catalogue/screens/EditorAdicionales.h"
#include "catalogue/screens/dlgProducto.h"
#include "catalogue/screens/dlgProductos.h"
#include "data/VariablesEntorno.h"
#include "export/LibroExcel.h"
#include "data/Utilidades.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/FormularioDatos.h"
#include "ui/touch/InterlocutorTactil.h"
#include "ui/touch/Tactil.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

namespace {

class PantallaProductos : public PruebaCatalogo {
protected:
    // The base fixture runs first so the database exists before the seed rows go in. Worked
    // numbers: HAMBURGUESA's recipe cost is its fixed CARNE line alone, 1 × 1500 = 1500, the total
    // the editor later shows. The PAPAS and ENSALADA lines form the add-on group ACOMP under
    // VARIABLE 1, so they are not in that total.
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        Comun();
        // The trailing {11000, 10000} are the product's list prices; the editor shows the first
        // one as "11.000" in its first optional price box.
        Producto(QStringLiteral("13110001"), QStringLiteral("HAMBURGUESA"), 12000, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 1,
                 {11000, 10000});
        Producto(QStringLiteral("12110001"), QStringLiteral("LIMONADA"), 3500, QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
        // Each supply is priced per unit: CARNE 1500, PAPAS 500, ENSALADA 700; only CARNE's price
        // reaches a recipe total below.
        Supply(QStringLiteral("15110001"), QStringLiteral("CARNE"), 1, 1500, 1);
        Supply(QStringLiteral("15110002"), QStringLiteral("PAPAS"), 1, 500, 1);
        Supply(QStringLiteral("15110003"), QStringLiteral("ENSALADA"), 1, 700, 1);
        Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1);
        Linea(QStringLiteral("13110001"), QStringLiteral("15110002"), 1, QStringLiteral("VARIABLE 1"), QString(), QStringLiteral("ACOMP"));
        Linea(QStringLiteral("13110001"), QStringLiteral("15110003"), 1, QStringLiteral("VARIABLE 1"), QString(), QStringLiteral("ACOMP"));
        // The opener hook only records each requested path, so an export's "open the file" step is
        // checked without launching anything.
        InstalarAbridor([this](const QString& r) { abiertos << r; });
    }
    // The opener is reset before the base teardown so the lambda capturing this fixture is not
    // left installed after the fixture is gone.
    void TearDown() override
    {
        InstalarAbridor({});
        // The global sale list is cleared so catalogue entries loaded by one test are not found by
        // the next.
        ListaProductosVenta.clear();
        PruebaCatalogo::TearDown();
    }
    // Paths the screens asked to open, in order; the export test expects exactly one.
    QStringList abiertos;
};

TEST_P(PantallaProductos, ListShowsProductsAndSuppliesAndReloadsTheCatalogueOnClose)
{
    // The list screen is reachable from the shell only if its option is registered under this
    // name.
    EXPECT_TRUE(Opciones::Registrada(QStringLiteral("Productos")));
    dlgProductos w;
    w.resize(1100, 600);
    w.show();
    FlexGridReport* g = w.fgrListaPrecios;
    ASSERT_EQ(g->ContadorFilas(), 6);   // the titles, two products, three supplies
    // The product row is searched for rather than assumed, so the check does not depend on the
    // grid's sort order; fila stays -1 if the name is absent, and the ASSERT below stops there.
    int fila = -1;
    for (int f = 1; f <= 5; ++f)
        if (g->TextMatrix(f, 1) == QLatin1String("HAMBURGUESA"))
            fila = f;
    ASSERT_GT(fila, 0);
    // Both column 2 and column 5 of the hamburger's row carry the "(v)" mark.
    EXPECT_TRUE(g->TextMatrix(fila, 2).contains(QStringLiteral("(v)")));
    EXPECT_TRUE(g->TextMatrix(fila, 5).contains(QStringLiteral("(v)")));   // it has a fixed recipe
    CapturaCatalogo(&w, QStringLiteral("lista_productos"));

    // The edit hook replaces opening the editor and records the code it gets: an edited row passes
    // its own code, a new product passes an empty string.
    QStringList editados;
    w.EditarProducto = [&](const QString& c) { editados << c; };
    w.EditarFila(QStringLiteral("13110001"));
    w.NuevoProducto();
    EXPECT_EQ(editados, (QStringList{QStringLiteral("13110001"), QString()}));

    // The sale list is emptied first, so finding LIMONADA after accept shows that closing the list
    // reloaded the catalogue.
    ListaProductosVenta.clear();
    w.accept();
    EXPECT_NE(ProductoVenta(QStringLiteral("12110001")), nullptr);
}

TEST_P(PantallaProductos, ExportsOpenTheFileAndImportBringsPricesBack)
{
    dlgProductos w;
    w.show();
    const QString ruta = bd->Carpeta() + QStringLiteral("/precios.xlsx");
    // The picker hook ignores its flag and returns a fixed path in the test database's folder; it
    // is swapped for each file exported or imported below.
    w.ElegirArchivo = [&](bool) { return ruta; };
    w.ExportarListaPrecios();
    // Exporting writes the workbook and asks the opener for it exactly once.
    ASSERT_EQ(abiertos, QStringList{ruta});
    ASSERT_TRUE(QFile::exists(ruta));

    // A sheet of the person's own: one price raised, one new product.
    LibroExcel l;
    HojaExcel& h = l.AgregarHoja();
    // Headers sit on sheet row 7, columns 1 to 8, and the data starts on row 8. Row 8 raises
    // LIMONADA from 3500 to 4000 and leaves its name cell empty; row 9 brings a product the
    // catalogue lacks.
    const QStringList t = {QStringLiteral("CodigoAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Precio"), QStringLiteral("Categoria"),
                           QStringLiteral("Negocio"), QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};
    for (int c = 0; c < t.size(); ++c)
        h.setTexto(7, c + 1, t.at(c));
    h.setTexto(8, 1, QStringLiteral("12110001"));
    h.setNumero(8, 3, 4000);
    h.setTexto(8, 4, QStringLiteral("BEBIDAS"));
    h.setTexto(8, 5, QStringLiteral("BAR"));
    h.setTexto(9, 1, QStringLiteral("12110002"));
    h.setTexto(9, 2, QStringLiteral("MANGO BICHE"));
    h.setNumero(9, 3, 5000);
    h.setTexto(9, 4, QStringLiteral("BEBIDAS"));
    h.setTexto(9, 5, QStringLiteral("BAR"));
    const QString hoja = bd->Carpeta() + QStringLiteral("/editada.xlsx");
    l.Guardar(hoja);
    w.ElegirArchivo = [&](bool) { return hoja; };
    w.ImportarPrecios();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Importacion terminada"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = '12110001'")).toDouble(), 4000);
    // The empty name cell on row 8 leaves the stored name as it was.
    EXPECT_EQ(Valor(QStringLiteral("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB = '12110001'")), QStringLiteral("LIMONADA"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB = '12110002'")), QStringLiteral("MANGO BICHE"));
    // The grid grows from 6 to 7 rows: the titles, three products and three supplies.
    EXPECT_EQ(w.fgrListaPrecios->ContadorFilas(), 7);

    // A price the import cannot read: the person is told which row and why, the price stays.
    h.setTexto(8, 3, QStringLiteral("cuatro mil"));
    const QString mala = bd->Carpeta() + QStringLiteral("/mala.xlsx");
    l.Guardar(mala);
    w.ElegirArchivo = [&](bool) { return mala; };
    w.ImportarPrecios();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Importacion terminada: no se tomaron 1 de las 2 filas del archivo; estas son, con su motivo."));
    // 4000 is the price from the first import; the refused row changes nothing.
    EXPECT_EQ(Valor(QStringLiteral("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = '12110001'")).toDouble(), 4000);
    // At the terminal the rows come as a list under that text, each with its reason.
    {
        // The touch interlocutor is installed as the person so the refused rows come up in a data
        // form. ImportarPrecios blocks while that form is modal, so a 5 ms timer polls the active
        // modal widget from inside the form's event loop.
        InterlocutorTactil tactil;
        InstalarPersona(&tactil);
        QString motivo;
        auto* espera = new QTimer(&w);
        QObject::connect(espera, &QTimer::timeout, [&] {
            auto* f = qobject_cast<FormularioDatos*>(QApplication::activeModalWidget());
            if (!f || !f->isVisible())
                return;
            // The timer stops itself before reading, so the form is handled once. The first column
            // holds the sheet row number and the second the reason; accept() hands control back to
            // ImportarPrecios.
            espera->stop();
            ASSERT_EQ(f->grdDatos->rowCount(), 1);
            EXPECT_EQ(f->grdDatos->item(0, 0)->text(), QStringLiteral("8"));
            motivo = f->grdDatos->item(0, 1)->text();
            CapturaCatalogo(f, QStringLiteral("importacion_filas_no_tomadas"));
            f->accept();
        });
        espera->start(5);
        w.ImportarPrecios();
        EXPECT_EQ(motivo, QStringLiteral("La celda \"Precio\" (\"cuatro mil\") no es un número."));
        // The scripted person is put back so the checks below read persona again.
        InstalarPersona(&persona);
    }

    // A .xls file is written from a few fixed header bytes and 100 zero bytes; the import does not
    // take it, and its message names the .xlsx format.
    QFile xls(bd->Carpeta() + QStringLiteral("/viejo.xls"));
    ASSERT_TRUE(xls.open(QIODevice::WriteOnly));
    xls.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(100, '\0'));
    xls.close();
    w.ElegirArchivo = [&](bool) { return xls.fileName(); };
    w.ImportarPrecios();
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral(".xlsx"))) << persona.Ultimo().toStdString();
}

TEST_P(PantallaProductos, EditorLoadsAProductWithRecipeAddOnsAndItsSale)
{
    // A unit price of 0 checks that a product priced only through its lists still loads as sold.
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET PrecioUnidad = 0 WHERE CodigoAB = '13110001'"));
    dlgProducto w;
    w.CodigoEdicion = QStringLiteral("13110001");
    w.show();
    EXPECT_EQ(w.lblCodigo->text(), QStringLiteral("Producto: HAMBURGUESA (código 13110001)"));   // named, its code apart
    EXPECT_TRUE(w.chkVendo->isChecked());   // priced only by its lists, and still sold
    EXPECT_TRUE(w.chkPreparo->isChecked());
    EXPECT_TRUE(w.chkCombo->isChecked());
    EXPECT_TRUE(w.frmVenta->isVisible());
    EXPECT_TRUE(w.frmRz->isVisible());
    // The recipe grid's 2 rows and the add-on grid's 3 rows come from the seeded lines; the order
    // list holds the single group ACOMP.
    ASSERT_EQ(w.msgReceta->Rows(), 2);
    // Only the fixed line counts: 1 × 1500 = 1500, shown as "1.500,00".
    EXPECT_EQ(w.lblTotalReceta->text(), QStringLiteral("1.500,00"));
    ASSERT_EQ(w.adicionales->msgAdicionales->Rows(), 3);
    EXPECT_EQ(w.adicionales->msgListaOrden->Rows(), 1);
    EXPECT_EQ(w.txtPrecioOpcional[0]->Text(), QStringLiteral("11.000"));
    // The long form's bar a fingertip wide.
    QApplication::processEvents();
    ASSERT_TRUE(w.frmContenedor->verticalScrollBar()->isVisible());
    EXPECT_GE(w.frmContenedor->verticalScrollBar()->width(), Tactil::AltoDedo);
    CapturaCatalogo(&w, QStringLiteral("editor_producto"));

    // Saving unchanged must keep one product row and both VARIABLE 1 add-on rows, and the success
    // text comes as a notice box.
    w.Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro Correcto"));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Aviso);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '13110001'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE IdProducto = '13110001' AND Tipo = 'VARIABLE 1'")), 2);
}

// Every number the editor shows is read back by its box as the same number: opening a product
// and saving it unchanged keeps every stored value, decimals included.
TEST_P(PantallaProductos, SavingUnchangedKeepsEveryNumber)
{
    // One pass per value of the decimals setting; precioMostrado is what the price box must show
    // for precio under that setting.
    struct Caso {
        bool decimales;                 // "Facturacion Decimales": the price boxes take decimals
        double precio;
        std::array<double, 3> lista;
        const char* precioMostrado;
    };
    // With decimals on, 1234.5 shows as "1234,5" with no thousands mark; with them off, 1234567
    // shows as "1.234.567".
    const Caso casos[] = {
        {true, 1234.5, {0.5, 1.125, 2500.75}, "1234,5"},
        {false, 1234567, {1500, 1234, 0}, "1.234.567"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.decimales);
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        // Each pass rewrites the same rows, so the second pass starts from known values whatever
        // the first one saved.
        Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET PrecioUnidad = ?, Precio1 = ?, Precio2 = ?, Precio3 = ? WHERE CodigoAB = '13110001'"),
                       {c.precio, c.lista[0], c.lista[1], c.lista[2]});
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET Inventario = 1, Stock = 1.5, StockMx = 12.25 WHERE Codigo = '13110001'"));
        Conn().comando(QStringLiteral("UPDATE RZS SET Cantidad = 1.125 WHERE IdProducto = '13110001' AND Tipo = 'FIJO'"));
        Conn().comando(QStringLiteral("UPDATE RZS SET Cantidad = 0.25 WHERE IdProducto = '13110001' AND IdInsumo = '15110002'"));
        // The presentation supply is deleted before it is added again, so the loop's second pass
        // does not find it twice. It links half a unit (0.5) to 13110001, which the editor shows
        // in msgPresentacion as "0,5".
        Conn().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = '13110091'"));
        Supply(QStringLiteral("13110091"), QStringLiteral("MEDIA HAMBURGUESA"), 0.5, 0, 1, QStringLiteral("Unidad"), QStringLiteral("13110001"),
               QStringLiteral("Producto Terminado"));
        // Reads nine stored numbers as doubles; saving unchanged must leave the list equal element
        // by element, decimals included.
        auto guardado = [this] {
            return QVariantList{Valor(QStringLiteral("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = '13110001'")).toDouble(),
                                Valor(QStringLiteral("SELECT Precio1 FROM PRODUCTOS WHERE CodigoAB = '13110001'")).toDouble(),
                                Valor(QStringLiteral("SELECT Precio2 FROM PRODUCTOS WHERE CodigoAB = '13110001'")).toDouble(),
                                Valor(QStringLiteral("SELECT Precio3 FROM PRODUCTOS WHERE CodigoAB = '13110001'")).toDouble(),
                                Valor(QStringLiteral("SELECT Stock FROM INSUMOS WHERE Codigo = '13110001'")).toDouble(),
                                Valor(QStringLiteral("SELECT StockMx FROM INSUMOS WHERE Codigo = '13110001'")).toDouble(),
                                Valor(QStringLiteral("SELECT Cantidad FROM RZS WHERE IdProducto = '13110001' AND Tipo = 'FIJO'")).toDouble(),
                                Valor(QStringLiteral("SELECT Cantidad FROM RZS WHERE IdProducto = '13110001' AND IdInsumo = '15110002'")).toDouble(),
                                Valor(QStringLiteral("SELECT cantidad FROM INSUMOS WHERE Codigo = '13110091'")).toDouble()};
        };
        const QVariantList antes = guardado();

        dlgProducto w;
        w.CodigoEdicion = QStringLiteral("13110001");
        w.show();
        // Each box shows the number in the Spanish (Colombia) form it reads.
        EXPECT_EQ(w.txtPrecio->Text(), QString::fromUtf8(c.precioMostrado));
        EXPECT_EQ(w.txtStockMin->Text(), QStringLiteral("1,5"));
        EXPECT_EQ(w.txtStockMax->Text(), QStringLiteral("12,25"));
        EXPECT_EQ(w.msgReceta->TextMatrix(1, 2), QStringLiteral("1,125"));
        EXPECT_EQ(w.msgPresentacion->TextMatrix(1, 2), QStringLiteral("0,5"));
        // The first list price 0.5 and the recipe total are checked only when decimals are on.
        if (c.decimales) {
            EXPECT_EQ(w.txtPrecioOpcional[0]->Text(), QStringLiteral("0,5"));
            EXPECT_EQ(w.lblTotalReceta->text(), QStringLiteral("1.687,50"));   // 1,125 of a supply at 1.500
        }
        w.Grabar();
        ASSERT_EQ(persona.Ultimo(), QStringLiteral("Registro Correcto"));
        EXPECT_EQ(guardado(), antes);
        // The cost is 1.125 × 1500 = 1687.5 in both passes, whatever the decimals setting.
        EXPECT_EQ(Valor(QStringLiteral("SELECT Costo FROM INSUMOS WHERE Codigo = '13110001'")).toDouble(), 1687.5);
    }
}

TEST_P(PantallaProductos, AnEditedAddOnRowKeepsItsOwnSupply)
{
    dlgProducto w;
    w.CodigoEdicion = QStringLiteral("13110001");
    w.show();
    // Add a row with a new pick, then edit the first row without picking again.
    w.adicionales->Agregar();
    w.adicionales->ElegirInsumo(QStringLiteral("15110001"));
    w.adicionales->txtCantidad->setText(QStringLiteral("2"));
    w.adicionales->cmbGrupo->setEditText(QStringLiteral("proteina"));
    w.adicionales->Aceptar();
    ASSERT_EQ(w.adicionales->msgAdicionales->Rows(), 4);
    EXPECT_EQ(w.adicionales->msgAdicionales->TextMatrix(3, 4), QStringLiteral("PROTEINA"));
    // Editing row 1 and changing only its quantity must keep that row's own supply 15110003, not
    // the 15110001 picked for the previous row.
    w.adicionales->Editar(1);
    w.adicionales->txtCantidad->setText(QStringLiteral("3"));
    w.adicionales->Aceptar();
    EXPECT_EQ(w.adicionales->msgAdicionales->TextMatrix(1, 0), QStringLiteral("15110003"));
    EXPECT_EQ(w.adicionales->msgAdicionales->TextMatrix(1, 2), QStringLiteral("3"));

    // "Agregar uno" forgets the last pick: saving without one is refused.
    w.adicionales->Agregar();
    w.adicionales->txtCantidad->setText(QStringLiteral("1"));
    w.adicionales->Aceptar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar un insumo"));
    // Closing after the refusal adds nothing, so the grid keeps its 4 rows.
    w.adicionales->Cerrar();
    EXPECT_EQ(w.adicionales->msgAdicionales->Rows(), 4);

    // PROTEINA moved above ACOMP takes VARIABLE 1.
    ASSERT_EQ(w.adicionales->msgListaOrden->Rows(), 2);
    // The order list holds ACOMP and PROTEINA, and Subir(1) moves PROTEINA up. On save, its CARNE
    // row takes VARIABLE 1 and both ACOMP rows move to VARIABLE 2.
    w.adicionales->Subir(1);
    w.Grabar();
    EXPECT_EQ(Valor(QStringLiteral("SELECT IdInsumo FROM RZS WHERE IdProducto = '13110001' AND Tipo = 'VARIABLE 1'")),
              QStringLiteral("15110001"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE IdProducto = '13110001' AND Tipo = 'VARIABLE 2'")), 2);
}

TEST_P(PantallaProductos, NewItemFromItsCategoryWithRecipeAndSale)
{
    dlgProducto w;
    // The category hook answers "1311". With 13110001 already in that category, the saved product
    // gets the next code, 13110002.
    w.ElegirCategoria = [] { return QStringLiteral("1311"); };
    w.show();
    // A product not yet saved cannot be deleted.
    EXPECT_FALSE(w.cmdEliminar->Enabled());
    w.Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un nombr de producto"));
    // The name is typed in lower case and stored upper-cased.
    w.txtNombre->setText(QStringLiteral("perro caliente"));
    w.chkVendo->setChecked(true);
    w.chkPreparo->setChecked(true);
    w.txtPrecio->setText(QStringLiteral("9000"));
    w.cboCategoria->setEditText(QStringLiteral("PLATOS"));
    w.cboArea->setEditText(QStringLiteral("COCINA"));
    w.AgregarReceta();
    w.ElegirInsumoReceta(QStringLiteral("15110001"));
    // Two units of CARNE at 1500 give the recipe total 2 × 1500 = 3000, which is also stored as
    // the new item's cost.
    w.txtCantidadRz->setText(QStringLiteral("2"));
    w.AceptarReceta();
    EXPECT_EQ(w.lblTotalReceta->text(), QStringLiteral("3.000,00"));
    CapturaCatalogo(&w, QStringLiteral("editor_nuevo"));
    w.Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro Correcto"));
    EXPECT_EQ(w.CodigoEdicion, QStringLiteral("13110002"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB = '13110002'")), QStringLiteral("PERRO CALIENTE"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT Costo FROM INSUMOS WHERE Codigo = '13110002'")).toDouble(), 3000);
}

// A supply counted in stock shows its minimum and maximum stock boxes beside the list, wide
// enough for their captions, on both tills; what a finger types in them is stored.
TEST_P(PantallaProductos, ACountedSupplyShowsItsStockBoxes)
{
    // One pass per till size; CARNE RES is deleted first so each pass creates it anew under the
    // same name.
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(tamano.width());
        Conn().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Nombre = 'CARNE RES'"));
        dlgProducto w;
        w.ElegirCategoria = [] { return QStringLiteral("1511"); };
        // boundedTo only shrinks the dialog to the till's size and never enlarges it.
        w.resize(w.size().boundedTo(tamano));
        w.show();
        w.txtNombre->setText(QStringLiteral("carne res"));
        w.chkCompro->setChecked(true);
        w.chkCuento->setChecked(true);
        QApplication::processEvents();
        // Each stock box must fit its caption plus 12 pixels and be at least a finger tall.
        for (TextValidador* t : {w.txtStockMin, w.txtStockMax}) {
            ASSERT_TRUE(t->isVisible());
            EXPECT_GE(t->width(), t->Entrada()->fontMetrics().horizontalAdvance(t->Caption()) + 12) << t->Caption().toStdString();
            EXPECT_GE(t->height(), Tactil::AltoDedo);
        }
        w.txtStockMin->setText(QStringLiteral("5000"));
        w.txtStockMax->setText(QStringLiteral("20000"));
        CapturaCatalogo(&w, QStringLiteral("editor_insumo_stock_%1").arg(tamano.width()));
        w.Grabar();
        EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro Correcto"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT Stock FROM INSUMOS WHERE Nombre = 'CARNE RES'")).toDouble(), 5000);
        EXPECT_EQ(Valor(QStringLiteral("SELECT StockMx FROM INSUMOS WHERE Nombre = 'CARNE RES'")).toDouble(), 20000);
    }
}

TEST_P(PantallaProductos, DeletionIsRefusedWithItsReasonOrDoneWhole)
{
    // CARNE is used in HAMBURGUESA's recipe, so deleting it is refused with a message naming that
    // product, and its row stays.
    dlgProducto uso;
    uso.CodigoEdicion = QStringLiteral("15110001");
    uso.show();
    uso.Eliminar();
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("HAMBURGUESA"))) << persona.Ultimo().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '15110001'")), 1);

    dlgProducto w;
    w.CodigoEdicion = QStringLiteral("13110001");
    w.show();
    // The queued true answers the deletion's confirmation; the product row and all its recipe rows
    // go together.
    persona.respuestas << true;
    w.Eliminar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El insumo se ha eliminado correctamente"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '13110001'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE IdProducto = '13110001'")), 0);
}

// Every TEST_P above runs only for the parameters this instantiation supplies.
INSTANCIAR_MOTORES(PantallaProductos);

}
