/*
 * Resolves printer names to qint16 positions in the list a registered source supplies, and keeps
 * every fallback off the built-in PDF printer. The source sits in one process-wide slot set by
 * setFuenteImpresoras, and while it is unset the list is empty.
 */
#include "data/ImpresorasSistema.h"
#include "data/VariablesEntorno.h"

#include <limits>

namespace impresoras_sistema {
qint16 posicion(const QString& nombre, const ImpresorasSistema& impresoras)
{
    const qsizetype i = impresoras.nombres.indexOf(nombre);   // exact, case-sensitive
    // A position beyond qint16's range counts as not found rather than wrapping to a wrong
    // printer.
    return i < 0 || i > std::numeric_limits<qint16>::max() ? qint16(-1) : qint16(i);
}

std::function<ImpresorasSistema()>& fuente()
{
    static std::function<ImpresorasSistema()> f;
    return f;
}
} // namespace impresoras_sistema

void setFuenteImpresoras(std::function<ImpresorasSistema()> f)
{
    impresoras_sistema::fuente() = std::move(f);
}

ImpresorasSistema ListaImpresorasSistema()
{
    const auto& f = impresoras_sistema::fuente();
    return f ? f() : ImpresorasSistema();
}

QString ImpresoraPdf()
{
    return QStringLiteral("Archivo PDF (Documentos)");
}

bool EsImpresoraPdf(const QString& nombre)
{
    return nombre == ImpresoraPdf();
}

QString ImpresorasSistema::PrimeraInstalada() const
{
    for (const QString& n : nombres)
        if (!EsImpresoraPdf(n))
            return n;
    return QString();
}

qint16 BuscarImpresoraNombre(const QString& valor, const ImpresorasSistema& impresoras)
{
    const qint16 i = impresoras_sistema::posicion(valor, impresoras);
    return i < 0 ? qint16(0) : i;
}

qint16 ImpresoraPredeterminada(const ImpresorasSistema& impresoras)
{
    const QString nombre = impresoras.Predeterminada();
    // An empty default name falls to position 0, the first listed printer.
    const qint16 i = nombre.isEmpty() ? qint16(0) : BuscarImpresoraNombre(nombre, impresoras);
    // The built-in PDF printer is listed last: reached here, no printer is installed.
    return EsImpresoraPdf(impresoras.nombres.value(i)) ? qint16(-1) : i;
}

qint16 BuscarImpresora(const QString& valor, const ImpresorasSistema& impresoras)
{
    // Only the exact text "Comanda" selects the ticket printer setting, and any other value, empty
    // included, reads the invoice printer setting.
    const QString buscada = valor == QLatin1String("Comanda") ? ajustes().impresion.ImprimirComandaEn : ajustes().impresion.ImprimirFacturaEn;
    const qint16 i = impresoras_sistema::posicion(buscada, impresoras);
    // A setting that names no listed printer falls back to the default, which may be -1.
    return i < 0 ? ImpresoraPredeterminada(impresoras) : i;
}
