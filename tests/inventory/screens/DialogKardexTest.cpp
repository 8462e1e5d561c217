#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "PersonaGuionada.h"
#include "XlsxPrueba.h"
#include "data/Utilidades.h"
#include "inventory/screens/DialogKardex.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"

#include <QDateEdit>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace dialog_kardex_test {

// HARINA counted twice, with a purchase, uses and a shortage between; the open day's movement
// must not show.
class DialogoKardex : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 0, 1, QStringLiteral("KILO"));
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 10, Dia(-10));
        Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 25, Dia(-8), 2000, QStringLiteral("Compra Insumos"));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -14.5, Dia(-6));
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 20, Dia(-4));
        Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 0.5, Dia(-4));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -19.5, Dia(-2));
        Conn().comando(QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                                      "Unidad, SyA, NumeroRR, COSTO) VALUES ('15110001', 'HARINA', 'Inventario De Baja POS', 0, "
                                      "'10:00:00', ?, -1, 'x', 'PRUEBA', 'KILO', '0', '0', 0)"),
                       {FechaTrabajo()});
        p = std::make_unique<DialogKardex>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        p.reset();
        PruebaInventario::TearDown();
    }
    std::unique_ptr<DialogKardex> p;
};

TEST_P(DialogoKardex, ChoosingASupplyShowsItsCard)
{
    EXPECT_EQ(p->DTPickerFechaInicial->date(), FechaTrabajo());
    EXPECT_EQ(p->FlexGridKardex->rows(), 1);
    p->CargarKardex(p->DTPickerFechaInicial->date());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar un producto"));

    p->txtNombreInsumo_SelectOption({QStringLiteral("15110001"), QStringLiteral("HARINA")});
    EXPECT_EQ(p->lblMedida->text(), QStringLiteral("Medida: KILO"));
    // Opening count, purchase, sale, later count, its shortage, sale: the open day is left out.
    ASSERT_EQ(p->FlexGridKardex->rows(), 7);
    EXPECT_EQ(p->FlexGridKardex->TextMatrix(3, 7), QStringLiteral("20,50"));
    EXPECT_EQ(p->FlexGridKardex->TextMatrix(5, 5), QStringLiteral("-"));
    EXPECT_EQ(p->FlexGridKardex->TextMatrix(6, 7), QStringLiteral("0,50000"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("dialogo_kardex"));

    // A reference date before the last count starts the card at the only count on or before it.
    p->DTPickerFechaInicial->setDate(Dia(-5));
    p->CargarKardex(p->DTPickerFechaInicial->date());
    EXPECT_EQ(p->FlexGridKardex->rows(), 7);
    p->DTPickerFechaInicial->setDate(Dia(-11));
    p->CargarKardex(p->DTPickerFechaInicial->date());
    // No count on or before it: a year back, so the first count comes as a later count.
    EXPECT_EQ(p->FlexGridKardex->TextMatrix(1, 0), QStringLiteral("3"));

    // Typing without choosing keeps the supply; the export title takes the typed text.
    p->txtNombreInsumo->setText(QStringLiteral("AZUCAR"));
    QString titulo;
    emit p->FlexGridKardex->SolicitudExportar(titulo);
    EXPECT_EQ(titulo, QStringLiteral("Kardex AZUCAR"));
    EXPECT_EQ(p->Insumo().Codigo, QStringLiteral("15110001"));
    // The card exports under the establishment's identity, its titles in row 5.
    QTemporaryDir carpeta;
    QString ruta = carpeta.filePath(QStringLiteral("kardex.xlsx"));
    InstalarAbridor([](const QString&) {});
    p->FlexGridKardex->ExportarExcel(ruta);
    InstalarAbridor({});
    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
    EXPECT_EQ(x.Texto(QStringLiteral("A1")), QStringLiteral("Nombre Establecimiento: "));
    EXPECT_EQ(x.Texto(QStringLiteral("A3")), QStringLiteral("Tipo Identificacion: "));
    // The grid's own row numbers and its hidden key column stay out of the workbook: the card
    // starts in column A with its dates.
    EXPECT_LT(p->FlexGridKardex->ColWidth(0), 10);
    EXPECT_EQ(x.Texto(QStringLiteral("A5")), p->FlexGridKardex->TextMatrix(0, 1));
    EXPECT_EQ(x.Tipo(QStringLiteral("A6")), QStringLiteral("d"));
    for (const QString& ref : x.Referencias())
        EXPECT_NE(x.Texto(ref), p->FlexGridKardex->TextMatrix(0, 0)) << ref.toStdString();
    EXPECT_TRUE(x.Encabezado().contains(QStringLiteral("Auxiliar Kardex AZUCAR"))) << x.Encabezado().toStdString();

    // A chosen code no supply has: the message, and the card stays.
    const int filas = p->FlexGridKardex->rows();
    p->txtNombreInsumo_SelectOption({QStringLiteral("15119999"), QStringLiteral("NADA")});
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar un producto"));
    EXPECT_EQ(p->FlexGridKardex->rows(), filas);
}

INSTANCIAR_MOTORES(DialogoKardex);

} // namespace dialog_kardex_test
