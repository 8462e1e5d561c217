/*
 * Tests the FrmCorrecciones list of correction rows. The fixture inserts rows dated on a fixed
 * day, varying product, state and kind. The test sets that day as the work date, then checks the
 * kinds offered, the search by kind, the grid's columns, the export file name and what reaches the
 * "Caja" printer.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "Capturas.h"
#include "ImpresorasPrueba.h"
#include "data/VariablesEntorno.h"
#include "orders/screens/FrmCorrecciones.h"
#include "ui/grids/FlexGridReport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QTableView>

namespace {

class PantallaCorrecciones : public PruebaBD {
protected:
    void fila(const QString& concepto, const QString& estado, const QString& nombre)
    {
        // Every row shares table, quantity, value, times, waiter and invoice; only product, date,
        // state and kind vary.
        Conn().comando(QStringLiteral(
            "INSERT INTO CORRECCIONES (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Mesero, Responsable, Concepto, idFactura, HoraCorrec) "
            "VALUES ('4', ?, -2, 5000, ?, '12:00:00', ?, 'LUIS', 'ANA', ?, 31, '12:05:00')"),
                       {nombre, hoy, estado, concepto});
    }
    const QDate hoy{2024, 3, 9};
};

TEST_P(PantallaCorrecciones, ShowsTheKindChosenColouredAndPrintsIt)
{
    fila(QStringLiteral("Factura Anulada"), QStringLiteral("Enviado Cortesia"), QStringLiteral("JUGO"));
    fila(QStringLiteral("Factura Anulada"), QStringLiteral("Enviado Cortesia"), QStringLiteral("SOPA"));
    fila(QStringLiteral("Comanda Borrada"), QStringLiteral("Comandas"), QStringLiteral("ARROZ"));
    // The work date becomes the screen's start date.
    PonerFechaTrabajo(hoy);
    FrmCorrecciones w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lista de correciones"));
    EXPECT_EQ(w.dtpFechaInicial->date(), hoy);
    EXPECT_EQ(w.cboConsultas->count(), 18);

    w.Buscar();   // no kind chosen: nothing happens
    EXPECT_LE(w.MSFlexGrid1->rows(), 1);

    w.cboConsultas->setCurrentIndex(3);   // "Factura Anulada"
    w.Buscar();
    // Two "Factura Anulada" rows plus the heading; the "Comanda Borrada" row is left out.
    ASSERT_EQ(w.MSFlexGrid1->rows(), 3);
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(0, 7), QStringLiteral("Responsable"));
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("JUGO"));
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 11), QStringLiteral("Enviado Cortesia"));
    // The "Concpeto" column stays in the grid at zero width.
    EXPECT_EQ(w.MSFlexGrid1->ColWidth(QStringLiteral("Concpeto")), 0);

    w.resize(1100, 650);
    GuardarCaptura(&w, QStringLiteral("orders"), QStringLiteral("FrmCorrecciones"));

    QString titulo;
    // Emitting the export request sets the file name from the date range.
    emit w.MSFlexGrid1->SolicitudExportar(titulo);
    EXPECT_EQ(w.MSFlexGrid1->NombreArchivo, QStringLiteral("Lista correcciones del 09/03/2024 al 09/03/2024"));

    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina")});
    // Printing goes to the printer set for invoices, here "Caja".
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    w.Imprimir();
    ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
    const QStringList lineas = impresoras.De(QStringLiteral("Caja")).first().lineas;
    EXPECT_TRUE(lineas.contains(QStringLiteral("Nombre: JUGO")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Nombre: SOPA")));
    EXPECT_FALSE(lineas.contains(QStringLiteral("Nombre: ARROZ")));

    // A kind with no rows leaves the headings only.
    w.cboConsultas->setCurrentIndex(12);
    w.Buscar();
    EXPECT_EQ(w.MSFlexGrid1->rows(), 1);
}

INSTANCIAR_MOTORES(PantallaCorrecciones);

} // namespace
