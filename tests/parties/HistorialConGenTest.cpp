/*
 * Checks HistorialConGen against a real CONGEN table on each engine. One query is copied in
 * through Copiar, then each marking call runs on a fresh copy. The table is then compared row by
 * row with the untouched copy plus only the changes that call should make. Rows are read back as
 * pipe-joined text of seven columns, so one string comparison shows every column that moved.
 */
#include "BaseDatosPrueba.h"
#include "parties/HistorialConGen.h"

#include <functional>

namespace {
class HistorialConGenBD : public PruebaBD {
protected:
    // The rows as "idfactura|concepto|fecha|Tercero|Detalle|usuario|ok", by key.
    QStringList filas()
    {
        Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM CONGEN ORDER BY IDCOMANDA"));
        QStringList todas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList partes;
            for (const char* c : {"idfactura", "concepto", "fecha", "Tercero", "Detalle", "usuario", "ok"}) {
                const QVariant v = rs.Field(QLatin1String(c));
                // Dates go through toDate and ISO text so each engine's date type reads the same;
                // NULL is spelled out so it differs from an empty string.
                partes << (v.isNull() ? QStringLiteral("NULL") : QByteArray(c) == "fecha" ? v.toDate().toString(Qt::ISODate) : v.toString());
            }
            todas << partes.join(QLatin1Char('|'));
        }
        return todas;
    }
};
} // namespace

// A query's rows land in the columns named; each mark touches only the rows it names.
TEST_P(HistorialConGenBD, CopiesAQueryAndEachMarkTouchesOnlyItsRows)
{
    const QStringList columnas = {QStringLiteral("idfactura"), QStringLiteral("concepto"), QStringLiteral("fecha"), QStringLiteral("Tercero"),
                                  QStringLiteral("NombreProducto"), QStringLiteral("ok")};
    // Empties CONGEN and copies four rows: Copiar gets the column list and a builder that appends
    // the SELECT to the head it is given, with ids and dates bound as parameters. The product
    // names go to NombreProducto, so Detalle stays NULL in every fresh row.
    const auto sembrar = [&] {
        Conn().comando(QStringLiteral("DELETE FROM CONGEN"));
        HistorialConGen::Copiar(columnas, [](const QString& cabeza) {
            return cabeza + QStringLiteral("SELECT ?, 'Ventas', ?, '41', 'Piña colada', NULL UNION ALL "
                                           "SELECT ?, 'Ventas', ?, '41', 'Piña colada', NULL UNION ALL "
                                           "SELECT ?, 'Compras y Gastos', ?, '41', 'Harina', 'M' UNION ALL "
                                           "SELECT ?, 'Ventas', ?, '52', 'Ñame', NULL");
        }, {QStringLiteral("15"), QDate(2026, 3, 9), QStringLiteral("16"), QDate(2026, 4, 2), QStringLiteral("15"), QDate(2026, 3, 9),
            QStringLiteral("17"), QDate(2026, 3, 10)});
    };
    // The fresh copy as filas reads it; only the third row starts with ok 'M'.
    const QStringList intactas = {QStringLiteral("15|Ventas|2026-03-09|41|NULL|NULL|NULL"), QStringLiteral("16|Ventas|2026-04-02|41|NULL|NULL|NULL"),
                                  QStringLiteral("15|Compras y Gastos|2026-03-09|41|NULL|NULL|M"),
                                  QStringLiteral("17|Ventas|2026-03-10|52|NULL|NULL|NULL")};
    struct Caso {
        const char* nombre;
        std::function<void()> escribir;
        std::function<void(QStringList&)> cambio;
    };
    // Each case names the call to run and edits the fresh rows into what it expects. Invoice 15
    // has a Ventas row and a Compras y Gastos row on 2026-03-09, so a mark by invoice shows which
    // of the two it picks.
    const std::vector<Caso> casos = {
        {"copia", [] {}, [](QStringList&) {}},
        {"marca para imprimir las ventas de una factura", [] { HistorialConGen::MarcarFacturaParaImprimir(QStringLiteral("15")); },
         [](QStringList& f) { f[0] = QStringLiteral("15|Ventas|2026-03-09|41|Imprimir|NULL|NULL"); }},
        {"pone el cliente de la factura en su fecha", [] { EXPECT_EQ(HistorialConGen::PonerCliente(99, 15, QDate(2026, 3, 9)), 2); },
         [](QStringList& f) {
             f[0] = QStringLiteral("15|Ventas|2026-03-09|99|NULL|NULL|NULL");
             f[2] = QStringLiteral("15|Compras y Gastos|2026-03-09|99|NULL|NULL|M");
         }},
        {"no pone el cliente en otra fecha", [] { EXPECT_EQ(HistorialConGen::PonerCliente(99, 15, QDate(2026, 3, 10)), 0); },
         [](QStringList&) {}},
        {"reinicia el consumo del cliente", [] { HistorialConGen::ReiniciarConsumoCliente(41); },
         [](QStringList& f) {
             // Customer 41 owns rows 0 to 2, yet only the two Ventas rows get usuario X; the
             // Compras y Gastos row, already marked M, does not.
             f[0] = QStringLiteral("15|Ventas|2026-03-09|41|NULL|X|NULL");
             f[1] = QStringLiteral("16|Ventas|2026-04-02|41|NULL|X|NULL");
         }},
        {"marca el mes de un concepto", [] { HistorialConGen::MarcarMes(QStringLiteral("M"), QStringLiteral("Ventas"), QStringLiteral("03")); },
         [](QStringList& f) {
             // Month 03 of Ventas hits rows 0 and 3; row 1 is in April and row 2 has another
             // concept.
             f[0] = QStringLiteral("15|Ventas|2026-03-09|41|NULL|NULL|M");
             f[3] = QStringLiteral("17|Ventas|2026-03-10|52|NULL|NULL|M");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Re-seeding before each case keeps one case's marks out of the next.
        sembrar();
        c.escribir();
        QStringList esperadas = intactas;
        c.cambio(esperadas);
        EXPECT_EQ(filas(), esperadas);
    }
}

INSTANCIAR_MOTORES(HistorialConGenBD);
