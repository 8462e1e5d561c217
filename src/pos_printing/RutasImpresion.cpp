#include "pos_printing/RutasImpresion.h"
#include "data/RstADO.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

#include <limits>

QVector<RegistroRutaImpresion> ImpresorasNegocio;

namespace {
RegistroCargaAjustes cargaRutasImpresion([] { ImpresorasNegocio = CargarRutasImpresion(); });

qint16 posicion(const QString& nombre, const ImpresorasSistema& impresoras)
{
    const qsizetype i = impresoras.nombres.indexOf(nombre);   // exact, case-sensitive
    return i < 0 || i > std::numeric_limits<qint16>::max() ? qint16(-1) : qint16(i);
}
} // namespace

QVector<RegistroRutaImpresion> CargarRutasImpresion(const ImpresorasSistema& impresoras)
{
    static const QString ninguna = QStringLiteral("Ninguna");
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT SUBSTR(Nombre, 9) AS Nom, Descripcion, Vr FROM XX0100 WHERE Nombre LIKE 'IMPRIME%' ORDER BY Descripcion, Id"));
    QVector<RegistroRutaImpresion> rutas;
    bool hayFilas = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        hayFilas = true;
        RegistroRutaImpresion r;
        r.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
        r.Vr = rs.Texto(QStringLiteral("Vr"));
        r.Nom = rs.Texto(QStringLiteral("Nom"));
        if (r.Descripcion == ninguna && r.Vr == ninguna)
            continue;
        r.IndiceCopia = BuscarImpresoraNombre(r.Vr, impresoras);
        const qint16 primera = posicion(r.Descripcion, impresoras);
        r.IndiceImpresora = primera < 0 ? r.IndiceCopia : primera;
        rutas.append(r);
    }
    CerrarRs(rs);
    if (!hayFilas) {
        // No route configured: tickets go to the invoice printer, with no second printer.
        RegistroRutaImpresion r;
        r.IndiceImpresora = BuscarImpresora(QStringLiteral("Facturas"), impresoras);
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
