/*
 * Sells one fixed working day through the order fixture and prints the text of every cash-desk
 * closing report, once per engine instance. SetUp fixes the working date, the branch code and the
 * print clock, and TearDown restores them in reverse before the base fixture tears down. vender
 * must run before the reports are built, since the reports read the rows it stores. desde and
 * capturar are helpers for reading a layout from a given line and rendering one to a PDF roll
 * saved as an image.
 */
#include "CapturaPdf.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "cash/CierreDiario.h"
#include "cash/InformesCaja.h"
#include "orders/FixtureComandas.h"
#include "printing/gui/ImpresoraQt.h"
#include "printing/pos/DisenoPos.h"
#include "printing/reports/InformesCajaImpresos.h"
#include "printing/reports/InformesCierre.h"
#include "shell/FinPrograma.h"

#include <QTemporaryDir>

namespace {

// A day of a small restaurant sold through the order store, and the printouts of its cash desk.
class InformesCierrePrueba : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FechaTrabajo = QDate(2024, 3, 9);
        FechaTrabajoTexto = QStringLiteral("2024-03-09");
        ImprimirComanda.clear();
        FacturaPrefijo.clear();
        CodigoSucursal = QStringLiteral("BOG001");
        ContextoImpresion::FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(22, 15, 0)));
        // Moves the "Registro de Control" rows onto the working date with a value of 50000, so
        // they fall inside the day being reported.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, Valor = 50000 WHERE NombreProducto = 'Registro de Control'"), {FechaTrabajo});
    }
    void TearDown() override
    {
        // The frozen clock and the installed cash reports are global, so they are cleared here;
        // otherwise they would leak into the next test.
        ContextoImpresion::FijarReloj({});
        setInformesCaja(nullptr);
        FechaTrabajo = QDate();
        FechaTrabajoTexto.clear();
        PruebaComandas::TearDown();
    }
    // Table 5 paid in cash, table 6 by card with a tip, a cash purchase and a transfer out.
    void vender()
    {
        // ASSERT inside a helper only returns from vender, so the calling test goes on;
        // persona.Ultimo() adds the last message shown, which explains why a sale was refused.
        guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 2)}, 2);
        RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 36000)});
        ASSERT_GT(dao.CancelarCuenta(f, {}), 0) << persona.Ultimo().toStdString();
        guardar(QStringLiteral("1500"), {linea(QStringLiteral("103"), 3)}, 3);
        RegistroFactura g = cuenta(QStringLiteral("1500"), {pago(QStringLiteral("Tarjeta Visa"), 20000, 2)}, 2000);
        ASSERT_GT(dao.CancelarCuenta(g, QStringLiteral("GERENTE")), 0) << persona.Ultimo().toStdString();
        salida(QStringLiteral("Compras y Gastos"), QStringLiteral("TOMATE"), QStringLiteral("Efectivo"), 8000);
        // The transfer out is stored as a negative value, as cash leaving the desk.
        salida(QStringLiteral("Traslado Efectivo"), QStringLiteral("ENTREGAR EFECTIVO"), QStringLiteral("Efectivo"), -5000);
    }
    void salida(const QString& concepto, const QString& nombre, const QString& especie, double valor)
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto) "
            "VALUES ('87', ?, 1, ?, ?, '10:00:00', 'ANA', ?, 'Cancelado', '77', ?)"),
                       {nombre, valor, FechaTrabajo, especie, concepto});
    }
    // A history row of a closed day.
    void historia(const QDate& fecha, const QString& concepto, const QString& nombre, double valor, const QString& factura = QStringLiteral("0"),
                  const QString& especie = QStringLiteral("Efectivo"), const QString& mesa = QStringLiteral("5"), double impuesto = 0,
                  const QString& impx = {})
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, Especie, estado, idfactura, concepto, BImp, ImpVr, Impx) "
            "VALUES (?, ?, 1, ?, ?, '12:00:00', ?, 'Cancelado', ?, ?, ?, ?, ?)"),
                       {mesa, nombre, valor, fecha, especie, factura, concepto, valor - impuesto, impuesto, impx});
    }
    // The lines of a layout without their trailing blanks, from the line that reads desde.
    static QStringList desde(const DocumentoPos& d, const QString& inicio, int cuantas = -1)
    {
        // Trailing blanks are chopped first so callers can compare against plain text. If inicio
        // is never found, i ends at r.size() and an empty list comes back. A cuantas of -1 returns
        // every remaining line.
        QStringList r;
        for (const QString& l : d.Lineas()) {
            QString t = l;
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            r << t;
        }
        int i = 0;
        while (i < r.size() && r[i].trimmed() != inicio)
            ++i;
        return r.mid(i, cuantas);
    }
    static void capturar(const DocumentoPos& d, const QString& nombre)
    {
        // The temporary folder is deleted when this function returns. The inner block must
        // therefore end the job, and with it write the file, before the PDF is converted to an
        // image.
        QTemporaryDir dir;
        const QString pdf = dir.path() + QStringLiteral("/informe.pdf");
        {
            TrabajoImpresion trabajo(std::make_unique<ImpresoraQt>(QStringLiteral("pdf:") + pdf));
            trabajo->setPapel(Papel::Rollo);
            trabajo->setFontSize(10);
            trabajo->setFontName(kFuenteCuenta);
            EnviarDocumento(d, *trabajo);
            trabajo.Terminar();
        }
        // At least one page image must come out of the PDF for the report to count as rendered.
        EXPECT_GE(GuardarPdfComoImagen(pdf, QStringLiteral("printing_reports"), nombre), 1) << nombre.toStdString();
    }
    PersonaGuionada persona;
    InformesCierre informes;
};

// Makes no assertions: every report is built from the same day and its text is written to standard
// output, separated by dashes, for inspection.
TEST_P(InformesCierrePrueba, Volcado)
{
    vender();
    // All seven documents are built before the loop starts, so a report that fails to build stops
    // the dump before anything is printed.
    for (const DocumentoPos& d : {informes.DocumentoCuadreCaja(), informes.DocumentoRelacionFacturas(false),
                                  informes.DocumentoRelacionFacturas(true), informes.DocumentoVentaDiaria(),
                                  informes.DocumentoVentaDiariaConAcompanamientos(), informes.DocumentoCierreParcial(QStringLiteral("00:00:00"), 80000),
                                  informes.DocumentoTraslados(QStringLiteral("ENTREGAR EFECTIVO"), QStringLiteral("consignacion  banco\r\nsucursal"), 1500.7)})
        std::cout << d.Texto().toStdString() << "\n-----------\n";
}

} // namespace

// Runs the fixture once for each engine set up by INSTANCIAR_MOTORES.
INSTANCIAR_MOTORES(InformesCierrePrueba);
