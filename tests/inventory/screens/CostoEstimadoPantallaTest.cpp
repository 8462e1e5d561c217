/*
 * Drives the estimated-cost dialog against a database seeded by the inventory fixture, with two
 * supplies of known cost. The first test types costs into the grid's editor row after row and
 * checks each value in the CostoEstimado column of INSUMOS. The second test adds purchases dated
 * today and reloads the list. It then checks the latest and average purchase costs the grid shows
 * and the state of the empty search box. Screenshots are taken only on the SQLite engine.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "inventory/screens/dlgCostoEstimado.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"
#include "data/Utilidades.h"

#include <QLineEdit>
#include <QTest>
#include <memory>
#include <utility>
#include <QCoreApplication>

namespace costo_estimado_pantalla_test {

// Each test gets a freshly shown dialog over the same two supplies; the dialog reads its list when
// it opens, so data added later needs a reload.
class CostoEstimadoPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // ACEITE and SAL are the two supplies the first test edits, in grid rows 1 and 2 below the
        // header row.
        Supply(QStringLiteral("15110001"), QStringLiteral("ACEITE"), 1, 12000, 1, QStringLiteral("LITRO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("SAL"), 1, 800, 1, QStringLiteral("KILO"));
        // The dialog is built after the supplies exist so that its first load lists them; TearDown
        // destroys it before the fixture's own teardown.
        p = std::make_unique<dlgCostoEstimado>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        p.reset();
        PruebaInventario::TearDown();
    }
    // Reads the stored estimated cost straight from the table, so the test checks what was saved
    // and not what the grid shows.
    double estimado(const QString& codigo)
    {
        return Valor(QStringLiteral("SELECT CostoEstimado FROM INSUMOS WHERE Codigo = ?"), {codigo}).toDouble();
    }
    std::unique_ptr<dlgCostoEstimado> p;
};

TEST_P(CostoEstimadoPantalla, CostsTypedOneAfterAnother)
{
    // Three rows: the header and the two seeded supplies.
    ASSERT_EQ(p->fgrListaCostos->rows(), 3);
    p->fgrListaCostos->setRow(1);
    // Selecting the row is what brings up the editor box read on the next line; setting the row
    // alone is not enough.
    p->fgrListaCostos_SelectRow();
    QLineEdit* caja = p->fgrListaCostos->TextPivote()->Entrada();
    ASSERT_TRUE(caja->isVisible());
    QTest::keyClicks(caja, QStringLiteral("2.5"));
    // Captures are taken once, on SQLite, while the typed value is still in the box.
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("costo_estimado"));
    // Enter saves the value; the next line checks that 2.5 reached the database.
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(estimado(QStringLiteral("15110001")), 2.5);
    // On to the next row; Enter on the last one stores it and stays.
    EXPECT_EQ(p->fgrListaCostos->row(), 2);
    ASSERT_TRUE(caja->isVisible());
    QTest::keyClicks(caja, QStringLiteral("900"));
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(estimado(QStringLiteral("15110002")), 900);
    // Row 2 is the last row, so Enter saves 900 and the selection stays on it.
    EXPECT_EQ(p->fgrListaCostos->row(), 2);
    QString titulo;
    // The export request fills the title by reference; an empty string goes in and the grid's
    // title comes back.
    emit p->fgrListaCostos->SolicitudExportar(titulo);
    EXPECT_EQ(titulo, QStringLiteral("Lista de costos"));
}

// A supply bought for the first time today has its cost before the close books the purchase;
// the search box shows its prompt and holds nothing to search for.
TEST_P(CostoEstimadoPantalla, ASupplyBoughtTodayIsCostedBeforeTheClose)
{
    Supply(QStringLiteral("15110003"), QStringLiteral("HARINA"), 1, 0, 1, QStringLiteral("KILO"));
    // Two purchases dated today: 4 units worth 10,000 and then 1 unit worth 4,000, giving 5 units
    // worth 14,000.
    for (const auto& [cantidad, valor] : {std::pair{4.0, 10000.0}, std::pair{1.0, 4000.0}})
        Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Concepto, "
                                      "Especie, Estado, IdFactura) VALUES ('87', 'HARINA', '15110003', ?, ?, ?, '10:00:00', "
                                      "'Compras y Gastos', 'Efectivo', 'Cancelado', '0')"),
                       {cantidad, valor, Dia(0)});
    // Reloads the list so the new supply appears, making four rows with the header.
    p->CargarListaCostos();
    ASSERT_EQ(p->fgrListaCostos->rows(), 4);
    int harina = -1;
    // Scans from row 1 because row 0 is the header; the supply's row is found by its name in
    // column 1.
    for (int f = 1; f < p->fgrListaCostos->rows(); ++f)
        if (p->fgrListaCostos->TextMatrix(f, 1) == QLatin1String("HARINA"))
            harina = f;
    ASSERT_GT(harina, 0);
    EXPECT_EQ(p->fgrListaCostos->TextMatrix(harina, 2), FormatoMoneda(4000));   // the latest purchase
    EXPECT_EQ(p->fgrListaCostos->TextMatrix(harina, 3), FormatoMoneda(2800));   // 14,000 over 5 units
    QLineEdit* buscar = p->fgrListaCostos->TextBuscar();
    EXPECT_TRUE(buscar->text().isEmpty());
    EXPECT_EQ(buscar->placeholderText(), QStringLiteral("Buscar"));
    if (GetParam() == Motor::SQLite)
        for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
            p->resize(tamano);
            // Lets the resize and layout events run before the widget is grabbed.
            QCoreApplication::processEvents();
            GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("costos-compra-del-dia-%1").arg(tamano.width()));
        }
}

INSTANCIAR_MOTORES(CostoEstimadoPantalla);

} // namespace costo_estimado_pantalla_test
