/*
 * Reads the "IMPRIME" settings rows into the ticket routes of the preparation areas. The printer
 * names are resolved to positions in the system's printer list. ImpresorasNegocio is filled again
 * each time the settings load runs the registered loader.
 */
#include "pos_printing/RutasImpresion.h"
#include "data/DAO_XX0100.h"
#include "data/RstADO.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

#include <limits>

QVector<RegistroRutaImpresion> ImpresorasNegocio;

namespace {
RegistroCargaAjustes cargaRutasImpresion([] { ImpresorasNegocio = CargarRutasImpresion(); });

qint16 posicion(const QString& nombre, const ImpresorasSistema& impresoras)
{
    // Gives −1 when the name is missing or when its position does not fit in a qint16.
    const qsizetype i = impresoras.nombres.indexOf(nombre);   // exact, case-sensitive
    return i < 0 || i > std::numeric_limits<qint16>::max() ? qint16(-1) : qint16(i);
}
} // namespace

QVector<RegistroRutaImpresion> CargarRutasImpresion(const ImpresorasSistema& impresoras)
{
    static const QString ninguna = QStringLiteral("Ninguna");
    const QVector<FilaXX0100> filas = DAO_XX0100().FilasDe(QStringLiteral("IMPRIME"), OrdenFilas::Descripcion);
    QVector<RegistroRutaImpresion> rutas;
    const bool hayFilas = !filas.isEmpty();
    for (const FilaXX0100& f : filas) {
        RegistroRutaImpresion r;
        r.Descripcion = f.descripcion;
        r.Vr = f.vr;
        // Drops the row name's first 8 characters, leaving the area.
        r.Nom = f.nombre.mid(8);   // after "IMPRIME "
        if (r.Descripcion == ninguna && r.Vr == ninguna)
            continue;
        r.IndiceCopia = BuscarImpresoraNombre(r.Vr, impresoras);
        const qint16 primera = posicion(r.Descripcion, impresoras);
        // When the first printer is not installed, its position falls back to the second
        // printer's.
        r.IndiceImpresora = primera < 0 ? r.IndiceCopia : primera;
        rutas.append(r);
    }
    // This is tested on the rows read, not on the routes kept. If every row says "Ninguna" twice,
    // the result is empty, not the fallback route.
    if (!hayFilas) {
        // No route configured: tickets go to the invoice printer, with no second printer.
        RegistroRutaImpresion r;
        r.IndiceImpresora = BuscarImpresora(QStringLiteral("Facturas"), impresoras);
        // When the position lies outside the list, the configured invoice printer's name is used
        // as given.
        r.Descripcion = impresoras.nombres.value(r.IndiceImpresora, ajustes().impresion.ImprimirFacturaEn);
        r.Vr = ninguna;
        r.IndiceCopia = 0;
        rutas.append(r);
    }
    return rutas;
}

QVector<RegistroRutaImpresion> CargarRutasImpresion()
{
    return CargarRutasImpresion(ListaImpresorasSistema());
}
