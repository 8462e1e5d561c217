#include "FixturePago.h"
#include "payment/HistoricoFacturas.h"
#include "export/LeerExcelRecordset.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Closed days as the close leaves them in the history ledger.
class HistoricoFacturasTest : public PruebaPago {
protected:
    void venta(int factura, const QString& mesa, const QString& fecha, double valor, const QString& especie = QStringLiteral("Efectivo"),
               int tercero = 0)
    {
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                      "concepto, BImp, ImpVr, Tercero) VALUES (?, 'HAMBURGUESA', 1, ?, ?, '13:10:00', 'LUIS MESERO', ?, "
                                      "'Cancelado', ?, 'Ventas', ?, ?, ?)"),
                       {mesa, valor, fecha, especie, QString::number(factura), valor / 1.08, valor - valor / 1.08, QString::number(tercero)});
    }
    HistoricoFacturas h;
};

TEST_P(HistoricoFacturasTest, ARangeIsListedSteppedAndSearched)
{
    venta(1520, QStringLiteral("4"), QStringLiteral("2024-03-01"), 20000);
    venta(1521, QStringLiteral("5"), QStringLiteral("2024-03-01"), 8000, QStringLiteral("Cortesia"));
    venta(1523, QStringLiteral("6"), QStringLiteral("2024-03-02"), 6000);
    h.Cargar(QDate(2024, 3, 1), QDate(2024, 3, 2));
    ASSERT_EQ(h.Filas().size(), 3);
    EXPECT_TRUE(h.Filas()[1].Cortesia());
    EXPECT_EQ(h.DesdeHasta(), QStringLiteral("Desde 1520 Hasta 1523"));
    h.Seleccionar(0);
    EXPECT_TRUE(h.Detalle().Encontrada);
    EXPECT_EQ(h.Detalle().Mesa, QStringLiteral("4"));
    // Wrapping both ways.
    h.Anterior();
    EXPECT_EQ(h.Numero(), 1523);
    h.Siguiente();
    EXPECT_EQ(h.Numero(), 1520);
    struct Caso {
        const char* texto;
        bool buscada;
        int numero;
    } casos[] = {{"1523", true, 1523}, {"", false, 1523}, {"abc", false, 1523}, {"99999999999999999999", false, 1523}, {"-5", false, 1523},
                 {"1521", true, 1521}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(h.Buscar(QString::fromUtf8(c.texto)), c.buscada);
        EXPECT_EQ(h.Numero(), c.numero);
    }
    EXPECT_EQ(h.FechaFactura, QDate(2024, 3, 1));
    // A range with nothing says so and keeps the numbers.
    persona.mostrados.clear();
    h.Cargar(QDate(2023, 1, 1), QDate(2023, 1, 2));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El dia no registra facturas "));
    EXPECT_EQ(h.DesdeHasta(), QStringLiteral("Desde 1520 Hasta 1523"));
}

TEST_P(HistoricoFacturasTest, ACustomerIsGivenOnTheInvoicesDateAndTheExportNameIsAFileName)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente) VALUES (70, 'CONSTRUCTORA \"ANDES\"', '900', 1)"));
    venta(7, QStringLiteral("4"), QStringLiteral("2024-03-01"), 20000);
    venta(7, QStringLiteral("9"), QStringLiteral("2024-02-01"), 5000);     // the same number on another day
    h.Cargar(QDate(2024, 3, 1), QDate(2024, 3, 1));
    h.Seleccionar(0);
    h.AsignarCliente(70);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro de cliente correcto"));
    EXPECT_EQ(h.Detalle().NombreCliente, QStringLiteral("CONSTRUCTORA \"ANDES\""));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE Tercero = '70'")), 1);
    h.AsignarCliente(0);    // nothing chosen: nothing said
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro de cliente correcto"));
    EXPECT_EQ(h.NombreExportacion(), QStringLiteral("Relación de facturas 01-03-2024"));
    h.Cargar(QDate(2024, 2, 1), QDate(2024, 3, 1));
    EXPECT_FALSE(h.NombreExportacion().contains(u'/'));
    EXPECT_EQ(h.NombreExportacion(), QStringLiteral("Relación de facturas de 01-02-2024 a 01-03-2024"));

    // The list is written under that name and reads back row by row.
    QTemporaryDir carpeta;
    const QString ruta = h.Exportar(carpeta.path());
    ASSERT_EQ(ruta, QDir(carpeta.path()).filePath(h.NombreExportacion() + QStringLiteral(".xlsx")));
    Recordset hoja = LeerExcelRecordset(ruta);
    ASSERT_EQ(hoja.RecordCount(), 2);
    EXPECT_EQ(hoja.Field(QStringLiteral("Mesa")).toString(), QStringLiteral("4"));
    EXPECT_EQ(hoja.Field(QStringLiteral("Nombre Cliente")).toString(), QStringLiteral("CONSTRUCTORA \"ANDES\""));
    hoja.MoveNext();
    EXPECT_EQ(hoja.Field(QStringLiteral("Mesa")).toString(), QStringLiteral("9"));
    // A folder that cannot be written is told, nothing claimed.
    persona.mostrados.clear();
    EXPECT_TRUE(h.Exportar(carpeta.filePath(QStringLiteral("no/existe"))).isEmpty());
    EXPECT_EQ(persona.mostrados.size(), 1);
}

TEST_P(HistoricoFacturasTest, PrintingEveryInvoiceGoesOverTheListAsItWasWhenPressed)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    for (int i = 1; i <= 3; ++i)
        venta(i, QString::number(i), QStringLiteral("2024-03-01"), 1000 * i);
    h.Cargar(QDate(2024, 3, 1), {});
    QVector<int> avance;
    // The list reloaded to an empty range half way does not stop the run.
    h.ImprimirTodas([&](int i, int n) {
        avance << i;
        if (i == 1)
            h.Cargar(QDate(2020, 1, 1), {});
        EXPECT_EQ(n, 3);
    });
    EXPECT_EQ(avance, (QVector<int>{1, 2, 3}));
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 3);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso finalizado"));
}

INSTANCIAR_MOTORES(HistoricoFacturasTest);

} // namespace
