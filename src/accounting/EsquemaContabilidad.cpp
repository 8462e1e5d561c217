#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The journal is the close's table; what the accounting window adds is how it reads it.
static const RegistroEsquema registroEsquemaContabilidad(QStringLiteral("contabilidad"), 215, {
    [](clsConnAdmin& c) {
        // The statements and the carry-forward sum a month or a year of the journal by account:
        // read from the index alone, without a visit to each row.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_KONTA_SALDOS ON Konta (Fecha, Codigo, Concepto, Debito, Credito, CentroCosto)"));
    },
});
