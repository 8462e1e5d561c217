/*
 * Lists the supplies a product's recipe offers and records the quantities typed for one order
 * line. Grabar first checks the line id and then every quantity text, so a bad entry stops with a
 * message before anything is asked or written. Only after the user confirms does it write one
 * add-on per nonzero quantity and clear the line's modification mark inside one transaction. A
 * database error ends in a message and a false result.
 */
#include "orders/ModificarFormulacion.h"
#include "catalogue/DAO_Rzs.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"

#include <optional>
#include <utility>

QVector<ModificarFormulacion::Linea> ModificarFormulacion::Lineas(const QString& codigoProducto)
{
    QVector<Linea> r;
    for (const RegistroReceta& l : DAO_Rzs().CargarLineasReceta(codigoProducto, QString())) {
        // Empty recipe lines are skipped, so the result holds only lines with content.
        if (l.Vacia())
            continue;
        // Fields go by position: IdInsumo to Codigo, Empaque to Referencia, Insumo to Nombre, then
        // the estimated cost.
        r << Linea{l.IdInsumo, l.Empaque, l.Insumo, l.CostoEstimado};
    }
    return r;
}

bool ModificarFormulacion::Grabar(const QString& idComanda, const QString& codigoProducto, const QVector<Cantidad>& cantidades)
{
    // An id that reads as no number, as 0 or as below 0 means no line was chosen, and the call
    // stops before any quantity is checked.
    const std::optional<double> id = NumeroDeTexto(idComanda.trimmed());
    if (!id || *id <= 0) {
        MsgInformacion(QStringLiteral("No hay una línea de pedido elegida para registrar su formulación"), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    // Every text is checked before the question: nothing is half stored.
    QVector<std::pair<QString, double>> usadas;
    for (const Cantidad& c : cantidades) {
        const QString t = c.Texto.trimmed();
        // A blank box counts as 0 and is dropped below rather than rejected; any other text must
        // read as a number, and a negative one such as "-2" stops at the check below.
        const std::optional<double> v = t.isEmpty() ? std::optional<double>(0) : NumeroDeTexto(t);
        if (!v || *v < 0) {
            MsgInformacion(QStringLiteral("La cantidad \"%1\" de %2 no es un número válido: escriba la cantidad usada, por ejemplo 1,5. "
                                          "No se almacenó nada")
                               .arg(t, c.Nombre),
                           ajustes().identidad.NombreEstablecimiento);
            return false;
        }
        // Zero quantities are left out, so only the supplies actually used become add-on rows.
        if (*v != 0)
            usadas << std::pair{c.Codigo, *v};
    }
    // Declining the question returns false with nothing written.
    if (!MsgPregunta(QStringLiteral("Esta seguro que desea hacer el registro"), ajustes().identidad.NombreEstablecimiento))
        return false;
    try {
        // The add-ons and the cleared mark go together: the line never leaves the board half recorded.
        EnTransaccion(*ConnAdmin, [&] {
            DAO_Acompanamientos acompanamientos;
            // One add-on row per kept quantity, in the order the quantities came.
            for (const auto& [codigo, cantidad] : usadas)
                acompanamientos.registrar(int(*id), codigoProducto, codigo, cantidad);
            // The mark is cleared even when every quantity was 0, so confirming an all-zero form
            // still takes the line off the pending ones.
            DAO_Comandas().setDesmarcarModificacionFormula(int(*id));
        });
    } catch (const ErrorBD& e) {
        // An ErrorBD thrown inside the transaction is shown with its description, and the call
        // reports false.
        MsgInformacion(QStringLiteral("No se almacenó la formulación: %1").arg(e.Descripcion()), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    MsgExito(QStringLiteral("Datos almacenados correctamente"), ajustes().identidad.NombreEstablecimiento);
    return true;
}
