#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "inventory/screens/dlgCostoEstimado.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

namespace costo_estimado_pantalla_test {

class CostoEstimadoPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Supply(QStringLiteral("15110001"), QStringLiteral("ACEITE"), 1, 12000, 1, QStringLiteral("LITRO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("SAL"), 1, 800, 1, QStringLiteral("KILO"));
        p = std::make_unique<dlgCostoEstimado>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        p.reset();
        PruebaInventario::TearDown();
    }
    double estimado(const QString& codigo)
    {
        return Valor(QStringLiteral("SELECT CostoEstimado FROM INSUMOS WHERE Codigo = ?"), {codigo}).toDouble();
    }
    std::unique_ptr<dlgCostoEstimado> p;
};

TEST_P(CostoEstimadoPantalla, CostsTypedOneAfterAnother)
{
    ASSERT_EQ(p->fgrListaCostos->rows(), 3);
    p->fgrListaCostos->setRow(1);
    p->fgrListaCostos_SelectRow();
    QLineEdit* caja = p->fgrListaCostos->TextPivote()->Entrada();
    ASSERT_TRUE(caja->isVisible());
    QTest::keyClicks(caja, QStringLiteral("2.5"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("costo_estimado"));
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(estimado(QStringLiteral("15110001")), 2.5);
    // On to the next row; Enter on the last one stores it and stays.
    EXPECT_EQ(p->fgrListaCostos->row(), 2);
    ASSERT_TRUE(caja->isVisible());
    QTest::keyClicks(caja, QStringLiteral("900"));
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(estimado(QStringLiteral("15110002")), 900);
    EXPECT_EQ(p->fgrListaCostos->row(), 2);
    QString titulo;
    emit p->fgrListaCostos->SolicitudExportar(titulo);
    EXPECT_EQ(titulo, QStringLiteral("Lista de costos"));
}

INSTANCIAR_MOTORES(CostoEstimadoPantalla);

} // namespace costo_estimado_pantalla_test
