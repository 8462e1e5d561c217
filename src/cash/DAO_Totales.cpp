/*
 * Summarises COMANDAS rows into tab-separated lines: one per product within a concept and one
 * "Totales" line per concept, each with quantity and grouped value. The query sorts by Concepto
 * and then NombreProducto, so a change of either closes the group in progress. Two closing lambdas
 * share the running sums. The date text is converted in place by FechaSql and handed back to the
 * caller. Rows under concept "*" trigger a message and are left out of the sums.
 */
#include "cash/DAO_Totales.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "orders/RegistroControl.h"

DAO_Totales::Filas DAO_Totales::Totales(QString& fecha)
{
    fecha = FechaSql(fecha);
    Filas r;
    // Column widths for the four tab-separated fields.
    r.anchos = {2500, 600, 1500, 1500};
    // The control record is no line of the day.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT fecha, cantidad, nombreproducto, valor, idfactura, especie, detalle, concepto, ok, ImprM FROM COMANDAS "
        "WHERE NombreProducto IS NULL OR NOT (%1) "
        "ORDER BY Concepto DESC, NombreProducto DESC, IDCOMANDA").arg(RegistroControl::Condicion()));
    const QString formato = QStringLiteral("###,###,###,###");
    const auto fila = [&](const QString& nombre, double cantidad, Dinero valor, const QString& concepto) {
        r.filas << QStringList{nombre, TextoNumero(cantidad), FormatoValor(valor.Valor(), formato), concepto}.join(QLatin1Char('\t'));
    };
    QString concepto, nombre;
    double cantidadProducto = 0, cantidadConcepto = 0;
    Dinero valorProducto, valorConcepto;
    bool producto = false, grupo = false;
    // Writes the product line only if a row was added since the last close, then resets the sums.
    const auto cerrarProducto = [&] {
        if (producto)
            fila(nombre, cantidadProducto, valorProducto, concepto);
        producto = false;
        cantidadProducto = 0;
        valorProducto = {};
    };
    const auto cerrarConcepto = [&] {
        cerrarProducto();
        if (grupo)
            fila(QStringLiteral("Totales ") + concepto, cantidadConcepto, valorConcepto, concepto);
        grupo = false;
        cantidadConcepto = 0;
        valorConcepto = {};
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString c = rs.Texto(QStringLiteral("concepto")).trimmed();
        if (c == QLatin1String("*")) {
            MsgInformacion(QStringLiteral("el concepto es ") + concepto + QLatin1Char('\n') + QString::number(c.size()));
            continue;
        }
        if (c.isEmpty())
            MsgInformacion(QStringLiteral("ESTE ES CERO "));
        const QString n = rs.Texto(QStringLiteral("nombreproducto"));
        // Example: rows (Bebidas, Agua), (Bebidas, Agua), (Bebidas, Jugo), (Almuerzo, Sopa) give
        // an Agua line with both rows summed, a Jugo line, then "Totales Bebidas" when Almuerzo
        // begins.
        if (!grupo || c != concepto)
            cerrarConcepto();
        else if (n != nombre)
            cerrarProducto();
        concepto = c;
        nombre = n;
        grupo = producto = true;
        const double cantidad = rs.Doble(QStringLiteral("cantidad"));
        const Dinero valor = Dinero::DeCampo(rs.Field(QStringLiteral("valor")));
        cantidadProducto += cantidad;
        valorProducto += valor;
        cantidadConcepto += cantidad;
        valorConcepto += valor;
    }
    // Flushes the last product and concept; with no rows nothing is written.
    cerrarConcepto();
    return r;
}
