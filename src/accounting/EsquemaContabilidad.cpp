#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "ledger/DiarioKonta.h"

// The journal is the close's table; what the accounting window adds is how it reads it.
static const RegistroEsquema registroEsquemaContabilidad(QStringLiteral("contabilidad"), 215, {
    [](clsConnAdmin& c) {
        // The statements and the carry-forward sum a month or a year of the journal by account:
        // read from the index alone, without a visit to each row.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_KONTA_SALDOS ON Konta (Fecha, Codigo, Concepto, Debito, Credito, CentroCosto)"));
    },
    [](clsConnAdmin& c) {
        // The journal's sums per month, account and kind of row, in centavos, kept by its writer:
        // the month close and the statements read a year as a few hundred rows. A journal
        // already written is summed into it here.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE KontaMes (Mes {TEXTO} NOT NULL, Codigo {TEXTO} NOT NULL, Tipo {TEXTO} NOT NULL, "
            "Debito {DOBLE} NOT NULL DEFAULT 0, Credito {DOBLE} NOT NULL DEFAULT 0, CentroCosto {DOBLE} NOT NULL DEFAULT 0, "
            "Filas {LARGO} NOT NULL DEFAULT 0, PRIMARY KEY (Mes, Codigo, Tipo))"));
        DiarioKonta::RehacerSaldosMes(c);
    },
    [](clsConnAdmin& c) {
        // On the server each row the close posts was compared down the index by account and kind,
        // and every comparison of the case-blind type lowers both texts: 25.000 rows took 250 ms
        // there against 60 keyed by date alone. The readers take a range of dates; the other
        // columns ride along, so they still read from the index alone.
        Esquema::CambiarIndiceServidor(
            c, QStringLiteral("IX_KONTA_SALDOS"),
            QStringLiteral("CREATE INDEX IX_KONTA_SALDOS ON Konta (Fecha) INCLUDE (Codigo, Concepto, Debito, Credito, CentroCosto)"));
    },
});
