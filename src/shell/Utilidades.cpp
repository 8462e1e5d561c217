#include "shell/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "printing/Impresora.h"
#include "data/ImpresorasSistema.h"

// ---------------------------------------------------------------- cash drawer

namespace utilidades_shell {
int impresoraFactura()
{
    return BuscarImpresora(QStringLiteral("Factura"), ListaImpresorasSistema());
}
}

void AbrirCajon()
{
    // A PDF file has no drawer: the pulse goes nowhere, silently.
    const int numero = utilidades_shell::impresoraFactura();
    if (EsImpresoraPdf(ListaImpresorasSistema().nombres.value(numero)))
        return;
    SeleccionarImpresora(numero);
    Impresora& p = Printer();
    // The drawer opens when a character goes out in the driver's control font; the printer
    // layer turns it into the drawer pulse on the queue.
    if (ajustes().impresion.MarcaImpresora != QLatin1String("Bixolon") && !ajustes().impresion.MarcaImpresora.isEmpty()) {
        p.setFontSize(10);
        p.setFontName(QStringLiteral("control"));
        p.Print(QStringLiteral("A"));
        p.setFontName(QStringLiteral("20 cpi"));
    } else {
        p.setFontSize(9.5);
        p.setFontName(QStringLiteral("FontA1x1"));
        p.setFontSize(9.5);
        p.setFontName(QStringLiteral("FontControl"));
        p.Print(QStringLiteral("A"));
    }
    p.EndDoc();
}
