// The purchase windows driven as a cashier would: the invoice, the quick expense, the day's
// outflows and the cost of sales; a screenshot of each main state.
#include "AjustesPrueba.h"
#include "Capturas.h"
#include "ImpresorasPrueba.h"
#include "purchases/FixtureCompras.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/screens/DialogCostosyUtilidades.h"
#include "purchases/screens/DialogCyG.h"
#include "purchases/screens/FrmCCyGG.h"
#include "purchases/screens/FrmCyG.h"
#include "shell/clsAccesoUsuario.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace {

namespace efc = EditorFacturaCompra;

// Fixture for the purchase windows. SetUp adds the inventory accounts 519530 and 513535, which
// later lines and expenses choose by code.
class PantallasCompras : public PruebaCompras {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the connection exists before the inserts.
        PruebaCompras::SetUp();
        Conn().comando(QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre) VALUES (519530, 'ASEO Y CAFETERIA')"));
        Conn().comando(QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre) VALUES (513535, 'GAS NATURAL')"));
    }
    // Sends key code 13 (carriage return) through the box's KeyPress signal, as pressing Enter
    // would.
    static void enter(TextValidador* t)
    {
        int tecla = 13;
        emit t->KeyPress(tecla);
    }
    // The text is set before Enter so that the window's Enter handling reads the new value.
    static void escribir(TextValidador* t, const QString& texto)
    {
        t->setText(texto);
        enter(t);
    }
};

// Takes a credit invoice from choosing the supplier through saving, reloading, deleting a line and
// saving again to close.
TEST_P(PantallasCompras, ACreditInvoiceThroughTheWindow)
{
    const RegistroTercero p = proveedor(QStringLiteral("AVICOLA SANTA FE"), QStringLiteral("900777"), QStringLiteral("Comun"));
    conDerechos({QStringLiteral("Modificar Compras y Gastos")});
    DialogCyG w;
    w.resize(1366, 768);
    w.show();
    EXPECT_FALSE(w.FrameProveedor->isVisible());
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("factura_inicio"));
    // Choosing the third means, Crédito, is what brings the supplier frame into view.
    w.OptionEspecie[2]->click();
    EXPECT_EQ(w.Especie(), QStringLiteral("Crédito"));
    EXPECT_TRUE(w.FrameProveedor->isVisible());
    QStringList fila{QString::number(p.idTercero), p.IdDocumento, p.Nombre, QStringLiteral("PROVEEDOR")};
    // The row handed over holds id, document, name and type. The label then shows the name and the
    // document on two lines.
    emit w.txtProveedor->SelectOption(fila);
    EXPECT_EQ(w.LblTercero->text(), QStringLiteral("AVICOLA SANTA FE\r\n900777"));
    EXPECT_TRUE(w.FrameNumeroFactura->isVisible());
    // Entering the number locks it and opens the line entry.
    escribir(w.TextIdFactura, QStringLiteral("FV-88"));
    EXPECT_TRUE(w.FrameRegistro->isVisible());
    EXPECT_FALSE(w.TextIdFactura->isEnabled());
    EXPECT_TRUE(w.txtInsumo->isVisible());

    // One line: item, quantity (a bad one first), tax, base.
    w.ElegirInsumo({QStringLiteral("1511001"), QStringLiteral("PECHUGA"), QStringLiteral("143010001"), QStringLiteral("Kilo")});
    EXPECT_EQ(w.LabelMedidaHistorico->text(), QStringLiteral("La cantidad mostrada en la tabla esta en Kilo"));
    EXPECT_TRUE(w.TextPivote->isVisible());
    // A zero quantity is refused with a message, and the box waits for another value.
    escribir(w.TextPivote, QStringLiteral("0"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Valor no valido"));
    escribir(w.TextPivote, QStringLiteral("10"));
    ASSERT_TRUE(w.ComboImpuesto->isVisible());
    // The tax list here offers no "Ninguno" entry.
    EXPECT_EQ(w.ComboImpuesto->findText(QStringLiteral("Ninguno")), -1);
    w.ComboImpuesto->setCurrentIndex(w.ComboImpuesto->findText(QStringLiteral("IVA 19%")));
    emit w.ComboImpuesto->activated(w.ComboImpuesto->currentIndex());
    // With IVA 19% chosen, 600000 is taken as the base: 600000 × 1.19 = 714000 as the line total.
    escribir(w.TextPivote, QStringLiteral("600000"));
    ASSERT_EQ(w.TablaFactura->rowCount(), 2);
    EXPECT_EQ(NumeroDeTexto(w.Lineas()[0].Total).value_or(0), 714000);
    EXPECT_TRUE(w.txtInsumo->isVisible());
    // A second line, exempt, typed by its total.
    w.ElegirInsumo({QStringLiteral("0"), QStringLiteral("ASEO Y CAFETERIA"), QStringLiteral("519530"), QStringLiteral("Unidad")});
    // Quantity 1; choosing Excento leaves the line's tax value at "0".
    escribir(w.TextPivote, QStringLiteral("1"));
    w.ComboImpuesto->setCurrentIndex(w.ComboImpuesto->findText(QStringLiteral("Excento")));
    emit w.ComboImpuesto->activated(w.ComboImpuesto->currentIndex());
    EXPECT_EQ(w.Lineas()[1].VrImp, QStringLiteral("0"));
    // Enter on an empty box means there is no base, so the next value, 50000, is taken as the line
    // total.
    escribir(w.TextPivote, QString());   // no base: the total is asked
    escribir(w.TextPivote, QStringLiteral("50000"));
    // The taxes table has two rows, and the IVA total comes first.
    EXPECT_EQ(w.TablaImpuestos->rowCount(), 2);
    EXPECT_EQ(w.TablaImpuestos->item(0, 0)->text(), QStringLiteral("Total IVA 19%"));
    // the withholding typed: the total shown is at once what will be stored
    w.txtReteICA->Entrada()->setText(QStringLiteral("5000"));
    EXPECT_EQ(w.LabelTotal->text(), FacturaCompra::Monto(Dinero::DePesos(714000 + 50000 - 5000)));
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("factura_lineas"));

    // Saving and continuing writes three rows under this number and supplier: the two lines and
    // the withholding.
    emit w.CmdGrabarSeguir->Click();
    EXPECT_EQ(filas(QStringLiteral("IdFactura = 'FV-88' AND Tercero = ?"), {QString::number(p.idTercero)}), 3);
    // Reset after the save: first stage, number and withholdings cleared.
    EXPECT_TRUE(w.TextIdFactura->Text().isEmpty());
    EXPECT_TRUE(w.txtReteICA->Text().isEmpty());
    EXPECT_FALSE(w.FrameRegistro->isVisible());

    // Reopened: the saved lines and the ICA withholding come back.
    w.OptionEspecie[2]->click();
    emit w.txtProveedor->SelectOption(fila);
    escribir(w.TextIdFactura, QStringLiteral("FV-88"));
    ASSERT_EQ(w.TablaFactura->rowCount(), 3);
    EXPECT_EQ(NumeroDeTexto(w.txtReteICA->Text()).value_or(0), 5000);
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("factura_recargada"));
    // After the first line is deleted, saving and closing leaves two stored rows (one line and the
    // withholding) and hides the window.
    w.EliminarLinea(0);
    EXPECT_EQ(w.TablaFactura->rowCount(), 2);
    emit w.CommandGrabarSalir->Click();
    EXPECT_EQ(filas(QStringLiteral("IdFactura = 'FV-88'")), 2);
    EXPECT_FALSE(w.isVisible());
}

// A line being typed keeps the item's name readable on both tills: on the narrow one the taxes,
// withholdings and total go under the lines, and nothing of the window passes the screen's edge.
TEST_P(PantallasCompras, TheItemsNameKeepsItsRoomOnBothScreens)
{
    const RegistroTercero p = proveedor(QStringLiteral("AVICOLA SANTA FE"), QStringLiteral("900777"), QStringLiteral("Comun"));
    conDerechos({QStringLiteral("Modificar Compras y Gastos")});
    // The same line is typed on a 1366 and a 1024 wide till; SCOPED_TRACE marks which width
    // failed.
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(tamano.width());
        DialogCyG w;
        w.resize(tamano);
        w.show();
        w.OptionEspecie[2]->click();
        QStringList fila{QString::number(p.idTercero), p.IdDocumento, p.Nombre, QStringLiteral("PROVEEDOR")};
        emit w.txtProveedor->SelectOption(fila);
        escribir(w.TextIdFactura, QStringLiteral("FV-90"));
        ASSERT_TRUE(w.FrameRegistro->isVisible());
        // no line yet: a total of nothing leaves the withholding boxes their width
        GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("factura_sin_lineas_%1_%2").arg(tamano.width()).arg(NombreMotor(GetParam())));
        // A long item name, to test the width of the name column.
        w.ElegirInsumo({QStringLiteral("1511001"), QStringLiteral("PECHUGA DE POLLO MARINADA"), QStringLiteral("143010001"), QStringLiteral("Kilo")});
        escribir(w.TextPivote, QStringLiteral("10"));
        w.ComboImpuesto->setCurrentIndex(w.ComboImpuesto->findText(QStringLiteral("IVA 19%")));
        emit w.ComboImpuesto->activated(w.ComboImpuesto->currentIndex());
        escribir(w.TextPivote, QStringLiteral("600000"));
        ASSERT_EQ(w.TablaFactura->rowCount(), 2);
        // Lets pending layout events run before any size is measured.
        QApplication::processEvents();
        // The window keeps the size it was given, and its minimum width fits inside it.
        EXPECT_EQ(w.size(), tamano);
        EXPECT_LE(w.minimumSizeHint().width(), tamano.width());
        // The totals go below the lines only on the narrower till.
        EXPECT_EQ(w.TotalesDebajo(), tamano.width() < 1366);
        const QFontMetrics fm = w.TablaFactura->fontMetrics();
        // The name column must be at least as wide as "PECHUGA DE POLLO" in the table's font, plus
        // 12 pixels.
        EXPECT_GE(w.TablaFactura->columnWidth(efc::NombreInsumo), fm.horizontalAdvance(QStringLiteral("PECHUGA DE POLLO")) + 12);
        EXPECT_FALSE(w.TablaFactura->horizontalScrollBar()->isVisible()) << "every column in view";
        // Each widget's rectangle, mapped into window coordinates, must lie inside the window.
        for (QWidget* x : std::initializer_list<QWidget*>{w.TablaImpuestos, w.LabelTotal, w.txtReteICA, w.CommandGrabarSalir}) {
            const QRect r(x->mapTo(&w, QPoint(0, 0)), x->size());
            EXPECT_TRUE(w.rect().contains(r)) << x->metaObject()->className();
        }
        GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("factura_linea_%1_%2").arg(tamano.width()).arg(NombreMotor(GetParam())));
    }
}

TEST_P(PantallasCompras, AnInvoiceWithoutNumberOrWithABadLineStaysOpen)
{
    // Simplified regime for both the business and the supplier: the tax column is hidden and no
    // withholding at source is offered.
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    const RegistroTercero p = proveedor(QStringLiteral("TIENDA DON PEPE"), QStringLiteral("3344"), QStringLiteral("Simplificado"));
    DialogCyG w;
    w.resize(1366, 768);
    w.show();
    // The first means, cash.
    w.OptionEspecie[0]->click();
    QStringList fila{QString::number(p.idTercero), p.IdDocumento, p.Nombre, QStringLiteral("PROVEEDOR")};
    emit w.txtProveedor->SelectOption(fila);
    escribir(w.TextIdFactura, QStringLiteral("77"));
    EXPECT_TRUE(w.TablaFactura->isColumnHidden(efc::Impuesto));
    w.ElegirInsumo({QStringLiteral("0"), QStringLiteral("GAS NATURAL"), QStringLiteral("513535"), QStringLiteral("Unidad")});
    escribir(w.TextPivote, QStringLiteral("2"));
    escribir(w.TextPivote, QStringLiteral("90000"));   // quantity, then straight to the total
    // With no tax, the 90000 total is also the base.
    EXPECT_EQ(NumeroDeTexto(w.Lineas()[0].Base).value_or(0), 90000);
    EXPECT_FALSE(w.txtReteFuente->isVisible());
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("factura_simplificado"));
    // With the quantity cell made non-numeric, saving is refused with a message naming the item.
    // The entry stays open and nothing is stored.
    w.TablaFactura->item(0, efc::Cantidad)->setText(QStringLiteral("dos"));
    emit w.CmdGrabarSeguir->Click();
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("GAS NATURAL"))) << persona.Ultimo().toStdString();
    EXPECT_TRUE(w.FrameRegistro->isVisible());
    EXPECT_EQ(filas(), 0);
}

// Quick expense form: save stays disabled until a concept, quantity, value and means are given.
TEST_P(PantallasCompras, QuickExpenses)
{
    FrmCyG w;
    w.resize(1100, 560);
    w.show();
    EXPECT_FALSE(w.CmdGrabarSeguir->Enabled());
    EXPECT_FALSE(w.frmMediosPago->isVisible());
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("gasto_inicio"));
    // Choosing the concept locks its box and shows its unit.
    w.ElegirConcepto({QStringLiteral("0"), QStringLiteral("GAS NATURAL"), QStringLiteral("513535"), QStringLiteral("Unidad"), QStringLiteral("2")});
    EXPECT_FALSE(w.txtConcepto->Enabled());
    EXPECT_EQ(w.lblMedida->text(), QStringLiteral("Unidad"));
    w.txtCantidad->setText(QStringLiteral("1"));
    w.txtValor->setText(QStringLiteral("85000"));
    // The means frame appears once quantity and value are filled.
    EXPECT_TRUE(w.frmMediosPago->isVisible());
    // The second option is stored as Tarjeta, as the row check below shows.
    w.MatOp1[1]->click();
    EXPECT_TRUE(w.CmdGrabarSeguir->Enabled());
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("gasto_listo"));
    emit w.CmdGrabarSeguir->Click();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro Completo"));
    EXPECT_EQ(filas(QStringLiteral("NombreProducto = 'GAS NATURAL' AND Especie = 'Tarjeta' AND CodigoC = '513535'")), 1);
    // After the save the form resets: the concept box opens again, no means is checked and save is
    // off.
    EXPECT_TRUE(w.txtConcepto->Enabled());
    EXPECT_FALSE(w.MatOp1[0]->isChecked() || w.MatOp1[1]->isChecked());
    EXPECT_FALSE(w.CmdGrabarSeguir->Enabled());

    // The same concept again: its movement of today shows; a zero quantity is refused.
    w.ElegirConcepto({QStringLiteral("0"), QStringLiteral("GAS NATURAL"), QStringLiteral("513535"), QStringLiteral("Unidad"), QStringLiteral("2")});
    // Choosing the same concept shows today's movement for it in a two-row history.
    EXPECT_EQ(w.msgHistorico->rows(), 2);
    w.txtCantidad->setText(QStringLiteral("0"));
    w.txtValor->setText(QStringLiteral("1000"));
    w.MatOp1[0]->click();
    // Grabar returns false for a zero quantity and shows its message. Nothing is stored, so one
    // row remains.
    EXPECT_FALSE(w.Grabar());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La cantidad debe ser mayor que 0. Debe esribir una cantidad valida"));
    EXPECT_EQ(filas(), 1);
}

TEST_P(PantallasCompras, TheDaysOutflowsDeleteAndPrint)
{
    // Before the window opens, the DAO records an expense with no supplier, a cash delivery of
    // 200000 and two lines of invoice FV-9.
    DAO_ComanCyG dao;
    dao.RegistrarCompraGasto(RegistroTercero(), QStringLiteral("0"), QStringLiteral("GAS NATURAL"), Dinero::DePesos(85000), Dinero::DePesos(85000), 1, QStringLiteral("Efectivo"),
                             QStringLiteral("Pipeta"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Unidad"), QStringLiteral("513535"));
    dao.RegistrarTraslado(QStringLiteral("ENTREGAR EFECTIVO"), Dinero::DePesos(200000), QStringLiteral("Consignación"));
    const RegistroTercero p = proveedor(QStringLiteral("AVICOLA SANTA FE"), QStringLiteral("900777"));
    // Each line has base 100000, total 119000, quantity 5 and IVA 19%.
    for (const char* n : {"PECHUGA", "MUSLOS"})
        dao.RegistrarCompraGasto(p, QStringLiteral("1511"), QString::fromLatin1(n), Dinero::DePesos(100000), Dinero::DePesos(119000), 5, QStringLiteral("Efectivo"), p.Nombre,
                                 QStringLiteral("FV-9"), QStringLiteral("IVA 19%"), QStringLiteral("Kilo"), QStringLiteral("143010001"));
    // Grants the delete right, sends invoice printing to "Caja" and sets up a test printer by that
    // name that collects what is printed.
    conDerechos({QStringLiteral("Eliminar Egresos")});
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});

    FrmCCyGG w;
    w.resize(1366, 768);
    w.show();
    // The window opens in view mode 1 on the working day.
    EXPECT_EQ(w.ModoVista(), 1);
    EXPECT_EQ(w.LabelFecha->text(), QStringLiteral("09/03/2024"));
    FlexGridReport* g = w.fgrComprasGastos;
    int resumen = -1, gas = -1;
    // Rows from 1 onward are searched by column name for the invoice summary and the gas expense.
    for (int r = 1; r < g->rows(); ++r) {
        if (g->TextMatrix(r, QStringLiteral("Detalle")) == QStringLiteral("Factura N° FV-9"))
            resumen = r;
        if (g->TextMatrix(r, QStringLiteral("Producto")) == QStringLiteral("GAS NATURAL"))
            gas = r;
    }
    ASSERT_GT(resumen, 0);
    ASSERT_GT(gas, 0);
    // The invoice starts collapsed: the row after the summary has height 0, and the summary row is
    // reported hidden in the query table.
    EXPECT_EQ(g->RowHeight(resumen + 1), 0);
    EXPECT_TRUE(g->TablaConsulta()->isRowHidden(resumen));
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("consolidado_dia"));
    // Choosing the summary's Producto cell opens the invoice and gives the next row a height.
    w.SeleccionarFila(resumen, QStringLiteral("Producto"));
    EXPECT_GT(g->RowHeight(resumen + 1), 0);
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("consolidado_factura_abierta"));

    // The single queued answer, true, accepts the delete confirmation.
    persona.respuestas = {true};
    w.EliminarFila(gas);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Borrado Transaccion de Caja"));
    // The row is gone both from COMANCYG and from the grid.
    EXPECT_EQ(filas(QStringLiteral("NombreProducto = 'GAS NATURAL'")), 0);
    for (int r = 1; r < g->rows(); ++r)
        EXPECT_NE(g->TextMatrix(r, QStringLiteral("Producto")), QStringLiteral("GAS NATURAL"));

    // Printing sends one job to Caja that carries the outflow report title.
    emit w.CommandImprimir->Click();
    ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
    EXPECT_TRUE(impresoras.De(QStringLiteral("Caja"))[0].Texto().contains(QStringLiteral("Relacion de Egresos")));

    // Command1 switches to mode 0, a nine-column grid, and Command4 returns to mode 1.
    emit w.Command1->Click();
    EXPECT_EQ(w.ModoVista(), 0);
    EXPECT_EQ(g->Cols(), 9);
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("consolidado_mes"));
    emit w.Command4->Click();
    EXPECT_EQ(w.ModoVista(), 1);
    QString titulo;
    // An export request names the file after the report and the working day.
    emit g->SolicitudExportar(titulo);
    EXPECT_EQ(g->NombreArchivo, QStringLiteral("Compras, gastos y egresos 2024-03-09"));
}

TEST_P(PantallasCompras, CostOfSales)
{
    // Cost of sales over one sale of 12 AJIACO dated 2024-03-04.
    Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, Codigo, Costo) VALUES "
                                  "('Ventas', 'AJIACO', 12, 240000, ?, '1311001', 9000)"),
                   {QDate(2024, 3, 4)});
    DialogCostosyUtilidades w;
    w.resize(1366, 768);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Costos y Utilidades"));
    // The range defaults to the first and last day of March 2024.
    EXPECT_EQ(w.dtpFechaInicialEstimado->date(), QDate(2024, 3, 1));
    EXPECT_EQ(w.dtpFechaFinalEstimado->date(), QDate(2024, 3, 31));
    emit w.btnConsultar->Click();
    // The computed table's file name keeps a trailing space, and its CODIGO column is held at
    // width 0.
    EXPECT_EQ(w.fgrTablaCostoCalculado->NombreArchivo, QStringLiteral("Costo de venta del 01/03/2024 al 31/03/2024 "));
    EXPECT_EQ(w.fgrTablaCostoCalculado->ColWidth(QStringLiteral("CODIGO")), 0);
    // The second tab is shown for the capture, and the estimated table names its file from the
    // same range.
    w.sstSeleccion->setCurrentIndex(1);
    GuardarCaptura(&w, QStringLiteral("purchases"), QStringLiteral("costo_venta"));
    QString titulo;
    emit w.fgrTablaCostoEstimado->SolicitudExportar(titulo);
    EXPECT_EQ(w.fgrTablaCostoEstimado->NombreArchivo, QStringLiteral("Costo estimado de 01/03/2024 a 31/03/2024"));
}

// Runs every TEST_P above once for each parameter the macro supplies.
INSTANCIAR_MOTORES(PantallasCompras);

} // namespace
