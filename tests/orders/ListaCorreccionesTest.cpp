/*
 * Tests `ListaCorrecciones` on a database fixture that runs once per engine. The test inserts rows
 * into CORRECCIONES, then checks the list's kinds, column widths, titles and rows filtered by date
 * and kind. It also checks row colours, legends and the export file name. Last, it prints the rows
 * and inspects the document captured for the invoice printer.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "ImpresorasPrueba.h"
#include "data/VariablesEntorno.h"
#include "orders/ListaCorrecciones.h"

namespace {

class VisorCorrecciones : public PruebaBD {
protected:
    // Every row gets table '4', quantity -2, value 5000, hour 12:00:00, LUIS, ANA, invoice 31 and
    // correction hour 12:05:00. Only name, date, state and concept vary. The printed lines checked
    // below come from these fixed values.
    void fila(const QString& concepto, const QString& estado, const QString& nombre, const QDate& fecha)
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO CORRECCIONES (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Mesero, Responsable, Concepto, idFactura, HoraCorrec) "
            "VALUES ('4', ?, -2, 5000, ?, '12:00:00', ?, 'LUIS', 'ANA', ?, 31, '12:05:00')"),
                       {nombre, fecha, estado, concepto});
    }
};

TEST_P(VisorCorrecciones, ListsAKindInTheRangeAndPrintsIt)
{
    // A fixed date keeps the file name and the printed heading exact.
    const QDate hoy(2024, 3, 9);
    fila(QStringLiteral("Comanda Borrada"), QStringLiteral("Comandas"), QStringLiteral("SOPA"), hoy);
    fila(QStringLiteral("Factura Anulada"), QStringLiteral("Enviado Cortesia"), QStringLiteral("JUGO"), hoy);
    // Concept "Ventas" with state "Factura Reversada". The search for "Factura Reversada" finds
    // this row, while the justification row whose state only contains those words is left out.
    fila(QStringLiteral("Ventas"), QStringLiteral("Factura Reversada"), QStringLiteral("ARROZ"), hoy);
    fila(QStringLiteral("Justificacion"), QStringLiteral("Justificacion - Factura Reversada"), QStringLiteral("error de cobro"), hoy);
    // Dated the day before, so a one-day range misses it and a two-day range finds it (2 rows).
    fila(QStringLiteral("Comanda Borrada"), QStringLiteral("Comandas"), QStringLiteral("AYER"), hoy.addDays(-1));

    const QStringList tipos = ListaCorrecciones::Tipos();
    // `Anchos` takes the kind's index, so index 4 is "Comanda Borrada" and its layout hides column
    // 8.
    ASSERT_EQ(tipos.size(), 18);
    EXPECT_EQ(tipos.indexOf(QStringLiteral("Comanda Borrada")), 4);
    EXPECT_EQ(ListaCorrecciones::Anchos(4)[8], 0);      // layout A hides the concept …
    EXPECT_EQ(ListaCorrecciones::Anchos(14)[2], 0);     // … layout B the table
    // A reversed invoice shows its amount and its number.
    const QVector<int> reversada = ListaCorrecciones::Anchos(17);
    EXPECT_GT(reversada[4], 0);
    EXPECT_GT(reversada[5], 0);
    EXPECT_EQ(ListaCorrecciones::Titulos().size(), 13);

    const QVector<QStringList> borradas = ListaCorrecciones::Filas(hoy, hoy, QStringLiteral("Comanda Borrada"));
    ASSERT_EQ(borradas.size(), 1);
    EXPECT_EQ(borradas[0][1], QStringLiteral("SOPA"));
    // Column 11 of a listed row holds the state.
    EXPECT_EQ(borradas[0][11], QStringLiteral("Comandas"));
    EXPECT_EQ(ListaCorrecciones::Filas(hoy.addDays(-1), hoy, QStringLiteral("Comanda Borrada")).size(), 2);
    const QVector<QStringList> reversadas = ListaCorrecciones::Filas(hoy, hoy, QStringLiteral("Factura Reversada"));
    ASSERT_EQ(reversadas.size(), 1);   // by group: not the justification
    EXPECT_EQ(reversadas[0][1], QStringLiteral("ARROZ"));
    EXPECT_TRUE(ListaCorrecciones::Filas(hoy, hoy, QStringLiteral("Auditoria")).isEmpty());

    // Colours follow the group, not the kind chosen.
    EXPECT_EQ(ListaCorrecciones::ColorFila(QStringLiteral("Enviado Cortesia")), (ListaCorrecciones::Color{224, 224, 224}));
    EXPECT_EQ(ListaCorrecciones::ColorFila(QStringLiteral("Factura Reversada")), (ListaCorrecciones::Color{255, 255, 128}));
    EXPECT_EQ(ListaCorrecciones::Leyendas().size(), 4);
    EXPECT_EQ(ListaCorrecciones::NombreArchivo(hoy, hoy), QStringLiteral("Lista correcciones del 09/03/2024 al 09/03/2024"));

    // The list prints on the printer named by ImprimirFacturaEn, so that setting is pointed at
    // "Caja".
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina")});
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    ListaCorrecciones::Imprimir(borradas, hoy);
    const QList<DocumentoImpreso> docs = impresoras.De(QStringLiteral("Caja"));
    ASSERT_EQ(docs.size(), 1);
    const QStringList lineas = docs.first().lineas;
    // The heading writes the date without leading zeros, unlike the file name.
    EXPECT_EQ(lineas.value(0).trimmed(), QStringLiteral("Fecha: 9/3/2024"));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Nombre: SOPA")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Mesa: 4 / Cant.: -2")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Caj.: LUIS  [Comanda Borrada]")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("H.: 12:00:00 / H. RV: 12:05:00")));
    // Exactly one 48-asterisk separator for the one row printed.
    EXPECT_EQ(lineas.count(QString(48, QLatin1Char('*'))), 1);
    EXPECT_EQ(docs.first().textos.first().fuente, QStringLiteral("Courier 17 CPI"));
    // Only the heading when nothing is listed.
    ListaCorrecciones::Imprimir({}, hoy);
    // An empty list still prints a one-line document.
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).last().lineas.size(), 1);
}

// Runs every test of the fixture on each database engine.
INSTANCIAR_MOTORES(VisorCorrecciones);

} // namespace
