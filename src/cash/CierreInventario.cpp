// The stock side of the close: production runs and the day's consumption booked at the final
// close, movements costed before they go to history, supply costs and balances, and what the
// server gets of them.
#include "cash/CierreDiario.h"
#include "cash/Dao_Caja.h"
#include "catalogue/DAO_Productos.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/LibroMovimientos.h"
#include "shell/clsUsuario.h"

#include <cmath>

namespace cierre_inventario {

// Formats a date as two-digit day, two-digit month and four-digit year separated by slashes, the
// form the movement details carry.
QString corta(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Codes pass through a whole number, as the movements have always stored them.
QString codigo(const QString& texto)
{
    // Surrounding spaces are trimmed before parsing, so " 0042 " comes back as "42".
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    // Text that is not a whole number, a negative one, or one above the 32-bit signed maximum
    // throws, which stops the caller's whole run.
    if (!ok || n < 0 || n > 2147483647)
        throw std::runtime_error(QStringLiteral("El código \"%1\" no es un número de insumo").arg(texto).toStdString());
    return QString::number(n);
}

} // namespace cierre_inventario

// Books every open production run as stock movements: the produced item enters, its parent item
// enters scaled by the item's own quantity, and each fixed recipe ingredient leaves; then the
// general books are closed and the runs marked closed.
void Dao_Caja::FinProduccion()
{
    using namespace cierre_inventario;
    DAO_MovInv mov;
    DAO_Inventar inv;
    const QString detalle = QStringLiteral("Producto Vendido ") + corta(FechaTrabajo());
    Recordset runs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCCION WHERE Estado = 'Abierto' ORDER BY Nombre, Id"));
    for (; !runs.Eof(); runs.MoveNext()) {
        const double cantidad = runs.Doble(QStringLiteral("Cantidad"));
        // Costo is read per unit: a run of 3 at 2000 books a cost of 6000.
        const double costo = cantidad * runs.Doble(QStringLiteral("Costo"));
        const QString usuario = runs.Texto(QStringLiteral("Usuario"));
        RegistroMovimiento m;
        m.Codigo = codigo(runs.Texto(QStringLiteral("IdProducto")));
        m.Nombre = runs.Texto(QStringLiteral("Nombre"));
        m.Concepto = QStringLiteral("Producido");
        m.Cantidad = std::abs(cantidad);
        m.Costo = costo;
        m.Detalle = detalle;
        // Only the first movement carries the current user; the parent, marker and ingredient
        // movements carry the run's user.
        m.Usuario = UsuarioActual().Nombre();
        m.Control = QStringLiteral("General");
        mov.RegistrarMovimiento(m, 0);
        const RegistroInsumo s = inv.getInsumo(m.Codigo);
        // The parent is booked only when the item exists, names a non-empty parent and that parent
        // is not the item itself.
        if (!s.Codigo.isEmpty() && s.Padre != s.Codigo && !s.Padre.isEmpty()) {
            const RegistroInsumo padre = inv.getInsumo(s.Padre);
            if (!padre.Codigo.isEmpty()) {
                m.Codigo = codigo(padre.Codigo);
                m.Nombre = padre.Nombre;
                m.Concepto = QStringLiteral("Producido ");
                // The parent's quantity is the item's quantity times the run's: 0.5 × 4 gives 2.
                // Cost and detail carry over from the item's movement because m is reused.
                m.Cantidad = std::abs(s.cantidad * std::abs(cantidad));
                m.Usuario = usuario;
                mov.RegistrarMovimiento(m, 0);
            }
        }
        Recordset receta = ConnAdmin->Query(QStringLiteral(
            "SELECT * FROM RZS WHERE IdProducto = ? AND Tipo = 'FIJO' ORDER BY Insumo"), {runs.Texto(QStringLiteral("IdProducto"))});
        if (receta.Eof()) {
            // The only trace of a product produced without a recipe.
            m.Codigo = QStringLiteral("99999999");
            m.Nombre = runs.Texto(QStringLiteral("Nombre"));
            m.Concepto = QStringLiteral("=ojo=Producto sin Receta=ojo=");
            mov.RegistrarMovimiento(m, 0);
        }
        for (; !receta.Eof(); receta.MoveNext()) {
            m.Codigo = codigo(receta.Texto(QStringLiteral("IdInsumo")));
            m.Nombre = receta.Texto(QStringLiteral("Insumo"));
            m.Concepto = QStringLiteral("Preparado de produccion");
            // Ingredients leave stock with the run's signed quantity: a run of 3 with 0.25 per
            // unit books -0.75.
            m.Cantidad = -1 * cantidad * receta.Doble(QStringLiteral("Cantidad"));
            m.Detalle = QStringLiteral("Produccion de ") + receta.Texto(QStringLiteral("Producto"));
            m.Usuario = usuario;
            mov.RegistrarMovimiento(m, 0);
        }
    }
    // Runs after every run's movements are registered; the update's WHERE matches the SELECT
    // above, so the runs just booked become closed.
    LibroMovimientos::CerrarGenerales();
    ConnAdmin->comando(QStringLiteral("UPDATE PRODUCCION SET Estado = 'Cerrado' WHERE Estado = 'Abierto'"));
}

// Books the working date's sales and courtesies as kind 3 movements and their recipe components as
// kind 4, collected in memory and written in one call, then hands over the day's net purchases.
void Dao_Caja::Actuainventarios()
{
    using namespace cierre_inventario;
    DAO_MovInv mov;
    const QString dia = corta(FechaTrabajo());
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT R.Codigo, R.NombreProducto, R.Cantidad, R.Concepto, I.Inventario, I.Categoria FROM RVENT R "
        "INNER JOIN INSUMOS I ON I.Codigo = R.Codigo WHERE (R.Concepto = 'Ventas' OR R.Concepto LIKE 'Cortesia%') "
        "AND LENGTH(R.Codigo) > 0 AND R.Fecha = ? ORDER BY R.Codigo, R.Id"), {FechaTrabajo()});
    // The day's consumption is booked at once, in the order worked out here.
    QVector<DAO_MovInv::Movimiento> movimientos;
    const DAO_Productos::Recetas recetas;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString item = codigo(rs.Texto(QStringLiteral("Codigo")));
        const QString concepto = rs.Texto(QStringLiteral("Concepto"));
        // Courtesy is detected by prefix, case-insensitively, so a courtesy's concept text is
        // carried into both movements.
        const bool cortesia = concepto.startsWith(QLatin1String("Cortesia"), Qt::CaseInsensitive);
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        const double cantidad = rs.Doble(QStringLiteral("Cantidad"));
        RegistroMovimiento m;
        m.Codigo = item;
        m.Nombre = nombre;
        m.Concepto = cortesia ? QStringLiteral("Producto ") + concepto : QStringLiteral("Producto Vendido");
        m.Cantidad = cantidad;
        m.Detalle = QStringLiteral("Producto Vendido ") + dia;
        m.Usuario = UsuarioActual().Nombre();
        movimientos << DAO_MovInv::Movimiento{m, 3};
        // An item kept in stock that is not a finished product leaves stock itself, so its recipe
        // is not exploded.
        if (rs.Entero(QStringLiteral("Inventario")) != 0 && rs.Texto(QStringLiteral("Categoria")) != QLatin1String("Producto Terminado"))
            continue;
        for (const RegistroInsumo& c : recetas.Componentes(item)) {
            // Components without a code, or equal to the item, are skipped so the item is not
            // booked twice.
            if (c.Codigo.isEmpty() || codigo(c.Codigo) == item)
                continue;
            RegistroMovimiento s;
            s.Codigo = codigo(c.Codigo);
            s.Nombre = c.Nombre;
            s.Concepto = cortesia ? QStringLiteral(" ") + concepto : QStringLiteral("Producto Preparado para la Venta");
            // A component's quantity is its per-unit amount times the line's: 0.2 × 5 gives 1.
            s.Cantidad = c.cantidad * cantidad;
            s.Detalle = QStringLiteral("Insumo de ") + nombre + QLatin1Char(' ') + dia;
            s.Usuario = UsuarioActual().Nombre();
            movimientos << DAO_MovInv::Movimiento{s, 4};
        }
    }
    mov.RegistrarMovimientos(movimientos);
    // Stock is costed at what was paid net of tax: the books claim the purchase tax apart, and
    // the cost of sales comes out of this cost.
    rs = ConnAdmin->Query(QStringLiteral(
        "SELECT CodigoAB AS Codigo, SUM(Cantidad) AS Cantidad, SUM(Valor - COALESCE(ImpVr, 0)) AS Valor FROM CONGEN "
        "WHERE LENGTH(TRIM(CodigoAB)) = 8 AND Concepto = 'Compras y Gastos' AND Fecha = ? "
        "GROUP BY CodigoAB, NombreProducto, CodigoC ORDER BY CodigoAB, MIN(IDCOMANDA)"), {FechaTrabajo()});
    // One purchase per group of code, name and account, with the value net of tax: 11900 paid with
    // 1900 tax counts as 10000.
    QVector<DAO_MovInv::Compra> compras;
    for (; !rs.Eof(); rs.MoveNext())
        compras << DAO_MovInv::Compra{rs.Texto(QStringLiteral("Codigo")), rs.Doble(QStringLiteral("Cantidad")), rs.Doble(QStringLiteral("Valor"))};
    mov.setCompras(compras);
}

// These four steps each build a fresh DAO and delegate all of their work to it.
void CierreDiario::CostearMovimientos()
{
    DAO_MovInv().ActualizaCostosHistoria();
}

void CierreDiario::CostosFinales()
{
    DAO_Inventar().ActualizaCostos();
}

void CierreDiario::SaldosDeCierre()
{
    DAO_Inventar().setSaldoCierre();
}

void CierreDiario::OutboxInventario()
{
    // Stock balances are queued for the outbox before the cost snapshots.
    DAO_Comunicaciones com;
    com.setSaldoInusmos();
    com.setAllCostos();
}
