/*
 * Builds and writes the stock movements of one supply or product and lists and deletes the working
 * day's movements. Registrar checks the entry, reads the item, its parent for an opening and its
 * recipe for an item kept in no inventory, then asks Planear for the rows and writes them inside
 * one transaction. Planear only arranges rows and touches no database, so each kind of movement
 * can be traced from its inputs alone. The caption list is the bridge between the screen's option
 * texts and the Tipo values.
 */
#include "inventory/TrasladosInventario.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "shell/clsUsuario.h"

namespace traslados_inventario {

using Tipo = TrasladosInventario::Tipo;
using Fila = TrasladosInventario::Fila;

// An empty unit of measure is written as "Unidad", so no row goes out without a unit.
QString unidad(const QString& medida)
{
    return medida.isEmpty() ? QStringLiteral("Unidad") : medida;
}

// Fills one row to write; `item` is passed through untouched as the item number the writer takes.
Fila fila(const QString& codigo, const QString& nombre, const QString& concepto, double cantidad, const QString& detalle,
          const QString& medida, double item)
{
    Fila f;
    f.Movimiento.Codigo = codigo;
    f.Movimiento.Nombre = nombre;
    f.Movimiento.Concepto = concepto;
    f.Movimiento.Cantidad = cantidad;
    f.Movimiento.Detalle = detalle;
    f.Movimiento.Unidad = unidad(medida);
    f.Item = item;
    return f;
}

// The recipe components other than the item itself: an item without recipe lines is its own
// only component, and must not be moved twice.
QVector<RegistroInsumo> otros(const RegistroInsumo& insumo, const QVector<RegistroInsumo>& componentes)
{
    QVector<RegistroInsumo> r;
    // A recipe whose first line has no name is taken as no recipe at all, so nothing is returned.
    if (componentes.isEmpty() || componentes.first().Nombre.isEmpty())
        return r;
    // Lines with no code are skipped as well as the item's own code.
    for (const RegistroInsumo& c : componentes)
        if (!c.Codigo.isEmpty() && c.Codigo != insumo.Codigo)
            r.append(c);
    return r;
}

} // namespace traslados_inventario

// The position of each caption is the value of its Tipo: TipoDeCaption and Caption both cast
// between index and enum, so reordering one without the other swaps the kinds.
const QStringList TrasladosInventario::Captions{QStringLiteral("Abierto"), QStringLiteral("Enviado"), QStringLiteral("Recibido"),
                                                QStringLiteral("De Baja")};

// For example "Recibido" sits at index 2 and becomes Tipo::Recibido; any text not in the list
// gives no value.
std::optional<TrasladosInventario::Tipo> TrasladosInventario::TipoDeCaption(const QString& caption)
{
    const int i = Captions.indexOf(caption);
    if (i < 0)
        return std::nullopt;
    return Tipo(i);
}

QString TrasladosInventario::Caption(Tipo t)
{
    // Relies on Captions holding one entry for each Tipo value.
    return Captions.at(int(t));
}

// Each kind gets its own rows; only a write-off of an item kept in inventory shares the sending
// and receiving branch.
QVector<TrasladosInventario::Fila> TrasladosInventario::Planear(Tipo tipo, const RegistroInsumo& insumo, double q,
                                                                 const QString& detalle, const RegistroInsumo& padre,
                                                                 const QVector<RegistroInsumo>& componentes)
{
    using namespace traslados_inventario;
    QVector<Fila> r;
    switch (tipo) {
    case Tipo::Abierto:
        // An opening credits the parent with q times the item's `cantidad`: q = 2 packages of
        // cantidad 12 add 24 to the parent and take 2 from the item. An item that is its own
        // parent only gives up q.
        if (insumo.Padre != insumo.Codigo)
            r << fila(padre.Codigo, padre.Nombre, QStringLiteral("Abierto"), q * insumo.cantidad,
                      QStringLiteral("Abierto de ") + insumo.Nombre, padre.medida, 0);
        r << fila(insumo.Codigo, insumo.Nombre, QStringLiteral("Abierto"), -q, detalle, insumo.medida, 0);
        break;
    case Tipo::DeBaja:
        // An item kept in no inventory is written off through its components first, each reduced
        // by q times its quantity, and then the item itself, all with item number 3. Items kept in
        // an inventory fall through and are written as "Inventario De Baja POS".
        if (insumo.Inventario == 0) {
            for (const RegistroInsumo& c : otros(insumo, componentes))
                r << fila(c.Codigo, c.Nombre, QStringLiteral("De Baja"), -q * c.cantidad,
                          QStringLiteral("De Baja ") + insumo.Nombre + QLatin1Char(' ') + detalle, c.medida, 3);
            r << fila(insumo.Codigo, insumo.Nombre, QStringLiteral("De Baja"), -q, detalle, insumo.medida, 3);
            break;
        }
        [[fallthrough]];
    case Tipo::Enviado:
    case Tipo::Recibido: {
        // Only receiving adds stock; sending and a write-off that fell through both subtract q.
        const double cantidad = tipo == Tipo::Recibido ? q : -q;
        // The concept takes the caption, giving for example "Inventario Enviado POS".
        r << fila(insumo.Codigo, insumo.Nombre, QStringLiteral("Inventario ") + Caption(tipo) + QStringLiteral(" POS"), cantidad,
                  detalle, insumo.medida, 0);
        // What no inventory keeps is prepared from its components, whichever way it goes.
        if (insumo.Inventario == 0)
            for (const RegistroInsumo& c : otros(insumo, componentes))
                r << fila(c.Codigo, c.Nombre, QStringLiteral("Produccion"), -q * c.cantidad,
                          QStringLiteral("Produccion de ") + insumo.Nombre, c.medida, 0);
        break;
    }
    }
    return r;
}

// The parent is read here for the text only; when its code is not found the detail stays empty.
QString TrasladosInventario::DetalleInicial(Tipo tipo, const RegistroInsumo& insumo)
{
    if (tipo != Tipo::Abierto || insumo.Codigo.isEmpty() || insumo.Padre == insumo.Codigo)
        return {};
    const RegistroInsumo padre = DAO_Inventar().getInsumo(insumo.Padre);
    return padre.Codigo.isEmpty() ? QString() : QStringLiteral("Abierto para ") + padre.Nombre;
}

bool TrasladosInventario::Registrar(Tipo tipo, const QString& codigo, const QString& cantidad, const QString& detalle)
{
    const QString titulo = QStringLiteral("Error");
    DAO_Inventar inv;
    // A code that normalises to nothing is not looked up, and an item that is not found has an
    // empty code, so both cases stop here.
    const RegistroInsumo insumo = CodigoCatalogo::Normalizar(codigo).isEmpty() ? RegistroInsumo() : inv.getInsumo(codigo, true);
    if (insumo.Codigo.isEmpty()) {
        MsgInformacion(QStringLiteral("Busque y elija el insumo o producto que va a mover: no se registró nada"));
        return false;
    }
    // Text that is not a number, zero and negatives are all refused before anything is read or
    // written.
    const std::optional<double> q = NumeroDeTexto(cantidad.trimmed());
    if (!q || *q <= 0) {
        MsgInformacion(QStringLiteral("Escriba la cantidad de %1 (un número mayor que cero): no se registró nada").arg(insumo.Nombre));
        return false;
    }
    RegistroInsumo padre;
    // The parent is needed only for an opening of an item that is not its own parent; a missing
    // parent stops the movement with nothing written.
    if (tipo == Tipo::Abierto && insumo.Padre != insumo.Codigo) {
        padre = inv.getInsumo(insumo.Padre);
        if (padre.Codigo.isEmpty()) {
            MsgInformacion(QStringLiteral("%1 dice abrirse en el insumo %2, que no existe: corrija el insumo padre en el maestro. "
                                          "No se registró nada")
                               .arg(insumo.Nombre, insumo.Padre));
            return false;
        }
    }
    // Holds the name of the row being written so the error message can name it; it starts with the
    // item's name, which is what shows when the recipe cannot be read.
    QString actual = insumo.Nombre;
    try {
        QVector<RegistroInsumo> componentes;
        // Openings never use the recipe in Planear, so it is not read for them.
        if (insumo.Inventario == 0 && tipo != Tipo::Abierto)
            componentes = DAO_Productos().getComponentesProducto(insumo.Codigo, true, 0, QString());
        const QVector<Fila> filas = Planear(tipo, insumo, *q, detalle, padre, componentes);
        // A half-written movement would leave a parent opened without its package leaving, or
        // components consumed for nothing: all the rows or none.
        EnTransaccion(*ConnAdmin, [&] {
            DAO_MovInv mov;
            for (const Fila& f : filas) {
                actual = f.Movimiento.Nombre;
                // A refused row throws, so the loop stops there and the error reaches the catch
                // below with `actual` naming that row.
                if (!mov.RegistrarMovimiento(f.Movimiento, f.Item))
                    throw ErrorBD(-1, QStringLiteral("el registro fue rechazado"));
            }
        });
    } catch (const ErrorBD& e) {
        // An opening gets a shorter message without a title; every other kind names the row that
        // failed and shows the "Error" title.
        MsgInformacion(tipo == Tipo::Abierto
                           ? QStringLiteral("Hay un error en los datos ingresados: %1. No se registró nada").arg(e.Descripcion())
                           : QStringLiteral("Error en el registro de %1: %2. No se registró nada").arg(actual, e.Descripcion()),
                       tipo == Tipo::Abierto ? QString() : titulo);
        return false;
    }
    // Openings confirm success; the other kinds return true without a message.
    if (tipo == Tipo::Abierto)
        MsgExito(QStringLiteral("Registro de movimiento correcto"));
    return true;
}

// Reads the day's movements from the database in the order the query gives them and turns each
// into display texts and a pair of colours.
QVector<TrasladosInventario::FilaHoy> TrasladosInventario::MovimientosHoy()
{
    QVector<FilaHoy> r;
    Recordset rs = DAO_MovInv().getMovimientoHoyRs();
    const QDate dia = FechaTrabajo();
    // Reading stops at MaximoFilasHoy rows even when the query holds more.
    for (; !rs.Eof() && r.size() < MaximoFilasHoy; rs.MoveNext()) {
        FilaHoy f;
        f.Id = rs.Entero(QStringLiteral("ID"));
        const std::optional<QDate> fecha = FechaDeValor(rs.Field(QStringLiteral("Fecha")));
        // When the Fecha field cannot be read as a date, its raw text is shown instead.
        f.Textos << QString::number(f.Id) << (fecha ? fecha->toString(QStringLiteral("dd/MM/yyyy")) : rs.Texto(QStringLiteral("Fecha")))
                 << rs.Texto(QStringLiteral("Nombre")) << rs.Texto(QStringLiteral("Concepto"))
                 << TextoNumero(rs.Doble(QStringLiteral("Cantidad"))) << rs.Texto(QStringLiteral("Usuario"));
        // A row whose date cannot be read counts as not of the working day.
        const bool hoy = fecha && *fecha == dia;
        // The two colour values swap roles: 0x800080 is the background of a working-day row and
        // the text colour of the others.
        f.Fondo = hoy ? 0x800080 : 0xFF80FF;
        f.Letra = hoy ? 0xF0F0F0 : 0x800080;
        r << f;
    }
    return r;
}

bool TrasladosInventario::Eliminar(int id)
{
    // A missing id or a user without the function returns before any question is shown.
    if (id <= 0 || !UsuarioActual().FuncionActiva(QStringLiteral("Eliminar Traslados")))
        return false;
    if (!MsgPregunta(QStringLiteral("¿Esta seguro que desea eliminar el registro?")))
        return false;
    // Once the person confirms, the result is true whatever the delete call itself reports.
    DAO_MovInv().EliminarRegistro(id);
    return true;
}
