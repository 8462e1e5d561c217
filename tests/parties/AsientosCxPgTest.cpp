/*
 * Tests the static write helpers of AsientosCxPg against the CXPG table. Each case reloads the
 * same six entries, runs one write, and compares the whole table, row by row in key order, with
 * the untouched list after that case's own edits. The edits show which rows a write may change or
 * delete and what the write answers. A second test writes a sparse row to show that the fields it
 * leaves out keep the table's defaults.
 */
#include "BaseDatosPrueba.h"
#include "parties/AsientosCxPg.h"

#include <functional>

namespace {
class AsientosCxPgBD : public PruebaBD {
public:
    // The entries as "IdEmpleado|IdFactura|Concepto|Estado|Especie|FechaPago|Cantidad|Valor|Hora", by key.
    QStringList filas()
    {
        // A stable order by key lets the cases edit the expected list by position, as in f[1] or
        // removeAt(4).
        Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM CXPG ORDER BY IDCOMANDA"));
        QStringList todas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList partes;
            for (const char* c : {"IdEmpleado", "IdFactura", "Concepto", "Estado", "Especie", "FechaPago", "Cantidad", "Valor", "Hora"}) {
                const QVariant v = rs.Field(QLatin1String(c));
                // A null is shown as the word NULL, FechaPago as an ISO date, and Hora cut to 8
                // characters, so that a time such as 10:15:00 compares the same whatever the
                // engine appends.
                partes << (v.isNull() ? QStringLiteral("NULL")
                                      : QByteArray(c) == "FechaPago" ? v.toDate().toString(Qt::ISODate)
                                      : QByteArray(c) == "Hora"      ? v.toString().left(8)
                                                                     : v.toString());
            }
            todas << partes.join(QLatin1Char('|'));
        }
        return todas;
    }
    qlonglong id(const QString& concepto)
    {
        // Returns the smallest key with that concept. The cases look up only concepts that appear
        // on a single row.
        return Conn().Query(QStringLiteral("SELECT MIN(IDCOMANDA) AS N FROM CXPG WHERE Concepto = ?"), {concepto}).Entero(QStringLiteral("N"));
    }
};

// Builds an open entry dated 2026-03-09 with no Especie or FechaPago, so both read back as NULL
// until a write fills them.
FilaCxPg entrada(int tercero, const QString& factura, const QString& concepto, double valor, const QString& estado = QStringLiteral("Pendiente"))
{
    FilaCxPg f;
    f.IdEmpleado = tercero;
    f.NombreProducto = QStringLiteral("Cuenta Por Pagar");
    f.Nombre = QStringLiteral("Proveedora Muñoz");
    f.Cantidad = 1;
    f.Valor = valor;
    f.Fecha = QDate(2026, 3, 9);
    f.Hora = QStringLiteral("10:15:00");
    f.Estado = estado;
    f.Concepto = concepto;
    f.Ok = 0;
    // This is the means the SaldarConSuMedio case expects to see copied into Especie.
    f.IdProducto = QStringLiteral("Tarjeta");
    f.IdFactura = factura;
    return f;
}
} // namespace

// Each write touches only the entries it names; settling takes an open entry only.
TEST_P(AsientosCxPgBD, EachWriteTouchesOnlyItsEntries)
{
    const QString venta = QStringLiteral("Consumo Factura N° 15");
    const QString abonoVenta = QStringLiteral("Pago por abono Factura 15");
    // By position: 0–1 are supplier 7's purchase and instalment on F-1, 2 is supplier 8's purchase
    // on the same F-1, 3 is the settled sale of invoice 15, 4 is its open instalment and 5 is the
    // row marked "****".
    const QStringList intactas = {
        QStringLiteral("7|F-1|Compras y Gastos|Pendiente|NULL|NULL|1|-500|10:15:00"),
        QStringLiteral("7|F-1|Abono|Pendiente|NULL|NULL|1|200|10:15:00"),
        QStringLiteral("8|F-1|Compras y Gastos|Pendiente|NULL|NULL|1|-90|10:15:00"),
        QStringLiteral("3|15|") + venta + QStringLiteral("|Cancelado|Efectivo|2026-03-01|1|40|10:15:00"),
        QStringLiteral("3|15|") + abonoVenta + QStringLiteral("|Pendiente|NULL|NULL|1|10|10:15:00"),
        QStringLiteral("3|****|Marcada|Pendiente|NULL|NULL|1|1|10:15:00"),
    };
    struct Caso {
        const char* nombre;
        std::function<QVariant(AsientosCxPgBD&)> escribir;
        // When a write answers nothing, this stays invalid and the answer is not compared.
        QVariant dice;   // what the write answers, when it answers
        std::function<void(QStringList&)> cambio;
    };
    // Saldar answers true on an open row and false on a settled one, leaving that row unchanged.
    // SaldarFactura answers 2 for supplier 7's two F-1 rows and leaves supplier 8's F-1 row open.
    // BorrarDeVenta removes invoice 15's rows only on their own date. removeAt(4) runs before
    // removeAt(3), so the second index still points at the right row.
    const std::vector<Caso> casos = {
        {"salda una abierta",
         [](AsientosCxPgBD& a) { return QVariant(AsientosCxPg::Saldar(a.id(QStringLiteral("Abono")), QStringLiteral("Efectivo"), QStringLiteral("Ana"), QDate(2026, 3, 9))); },
         true, [](QStringList& f) { f[1] = QStringLiteral("7|F-1|Abono|Cancelado|Efectivo|2026-03-09|1|200|10:15:00"); }},
        {"no salda de nuevo una saldada",
         [venta](AsientosCxPgBD& a) { return QVariant(AsientosCxPg::Saldar(a.id(venta), QStringLiteral("Tarjeta"), QStringLiteral("Ana"), QDate(2026, 3, 9))); },
         false, [](QStringList&) {}},
        {"salda con el medio que la trajo",
         [abonoVenta](AsientosCxPgBD& a) { return QVariant(AsientosCxPg::SaldarConSuMedio(a.id(abonoVenta), QDate(2026, 3, 9))); },
         true, [abonoVenta](QStringList& f) { f[4] = QStringLiteral("3|15|") + abonoVenta + QStringLiteral("|Cancelado|Tarjeta|2026-03-09|1|10|10:15:00"); }},
        {"salda la factura de un proveedor y no la de otro",
         [](AsientosCxPgBD&) { return QVariant(AsientosCxPg::SaldarFactura(QStringLiteral("F-1"), 7, QDate(2026, 3, 9))); },
         2, [](QStringList& f) {
             // SaldarFactura sets Estado and FechaPago but leaves Especie NULL, unlike Saldar.
             f[0] = QStringLiteral("7|F-1|Compras y Gastos|Cancelado|NULL|2026-03-09|1|-500|10:15:00");
             f[1] = QStringLiteral("7|F-1|Abono|Cancelado|NULL|2026-03-09|1|200|10:15:00");
         }},
        {"reabre una saldada",
         [venta](AsientosCxPgBD& a) { AsientosCxPg::Reabrir(a.id(venta)); return QVariant(); },
         {}, [venta](QStringList& f) { f[3] = QStringLiteral("3|15|") + venta + QStringLiteral("|Pendiente|NULL|NULL|1|40|10:15:00"); }},
        {"borra lo de una venta en su fecha",
         [](AsientosCxPgBD&) { AsientosCxPg::BorrarDeVenta(QStringLiteral("15"), QDate(2026, 3, 9)); return QVariant(); },
         {}, [](QStringList& f) { f.removeAt(4); f.removeAt(3); }},
        {"no borra lo de una venta en otra fecha",
         [](AsientosCxPgBD&) { AsientosCxPg::BorrarDeVenta(QStringLiteral("15"), QDate(2026, 3, 8)); return QVariant(); },
         {}, [](QStringList&) {}},
        {"borra la compra de un proveedor",
         [](AsientosCxPgBD&) { AsientosCxPg::BorrarDeCompra(QStringLiteral("F-1"), 8); return QVariant(); },
         {}, [](QStringList& f) { f.removeAt(2); }},
        {"borra las marcadas",
         [](AsientosCxPgBD&) { AsientosCxPg::BorrarMarcadas(); return QVariant(); },
         {}, [](QStringList& f) { f.removeAt(5); }},
        {"agrupa en una y pone su hora",
         [](AsientosCxPgBD& a) {
             // Agrupar writes the count and the value and leaves IdFactura at 0, as the expected
             // row shows.
             AsientosCxPg::Agrupar(a.id(QStringLiteral("Abono")), 3, 250.5);
             // The key is looked up again by concept, which Agrupar did not change.
             AsientosCxPg::PonerHora(a.id(QStringLiteral("Abono")), QStringLiteral("11:00:00"));
             return QVariant();
         },
         {}, [](QStringList& f) { f[1] = QStringLiteral("7|0|Abono|Pendiente|NULL|NULL|3|250.5|11:00:00"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from an empty table, so no case sees another case's writes.
        Conn().comando(QStringLiteral("DELETE FROM CXPG"));
        // The settled sale has a payment date of 2026-03-01, so settling it again on 2026-03-09
        // would show in the row.
        FilaCxPg saldada = entrada(3, QStringLiteral("15"), venta, 40, QStringLiteral("Cancelado"));
        saldada.Especie = QStringLiteral("Efectivo");
        saldada.FechaPago = QDate(2026, 3, 1);
        // Inserted in the order of intactas. Anotar answers the new key.
        for (const FilaCxPg& f : {entrada(7, QStringLiteral("F-1"), QStringLiteral("Compras y Gastos"), -500),
                                  entrada(7, QStringLiteral("F-1"), QStringLiteral("Abono"), 200),
                                  entrada(8, QStringLiteral("F-1"), QStringLiteral("Compras y Gastos"), -90), saldada,
                                  entrada(3, QStringLiteral("15"), abonoVenta, 10), entrada(3, QStringLiteral("****"), QStringLiteral("Marcada"), 1)})
            EXPECT_GT(AsientosCxPg::Anotar(f), 0);
        QStringList esperadas = intactas;
        // The expected list is edited before the write, so it does not depend on what the write
        // does.
        c.cambio(esperadas);
        const QVariant dice = c.escribir(*this);
        if (c.dice.isValid()) {
            // Compared as text, so a bool answer and a count both match their expected QVariant.
            EXPECT_EQ(dice.toString(), c.dice.toString());
        }
        EXPECT_EQ(filas(), esperadas);
    }
}

// An entry leaves out what it does not give: the table's defaults hold.
TEST_P(AsientosCxPgBD, AnEntryKeepsTheDefaultsOfWhatItLeavesOut)
{
    // Only three fields are set, and everything else comes from the table's defaults.
    FilaCxPg f;
    f.IdEmpleado = 2;
    f.Valor = -1234.5;
    f.Concepto = QStringLiteral("Prepago Peña");
    const qlonglong id = AsientosCxPg::Anotar(f);
    Recordset rs = Conn().Query(QStringLiteral("SELECT Ok, Codigo, Concepto, Valor FROM CXPG WHERE IDCOMANDA = ?"), {id});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Entero(QStringLiteral("Ok")), 0);
    // Ok and Codigo were never set, yet both read back as zero.
    EXPECT_EQ(rs.Doble(QStringLiteral("Codigo")), 0.0);
    EXPECT_EQ(rs.Texto(QStringLiteral("Concepto")), QStringLiteral("Prepago Peña"));
    EXPECT_EQ(rs.Doble(QStringLiteral("Valor")), -1234.5);
}

INSTANCIAR_MOTORES(AsientosCxPgBD);
