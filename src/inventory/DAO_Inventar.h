#pragma once
#include "catalogue/DAO_Insumos.h"
#include "data/Recordset.h"
#include "inventory/KardexBuilder.h"
#include "inventory/RegistroConcepto.h"
#include "inventory/RegistroNombreCantidad.h"
#include "catalogue/RegistroInsumo.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The inventory data layer over the supply register (DAO_Insumos, which it extends): the stock,
// counts and costs of the supplies, the classification, the expense items INVENTAR, the units
// and the production runs. Codes are in the catalogue's one stored form (CodigoCatalogo). Every
// write that spans statements joins the caller's transaction, or is a transaction of its own;
// refusals raise ErrorInventario before anything is written.
class DAO_Inventar : public DAO_Insumos {
public:
    // ---- Counts of a supply
    // Restores the last count of a supply (UInvC, UInvF); false when it has no row or it failed.
    bool setFechasConteo(const RegistroInsumo& insumo);

    // ---- Classification
    // One row per supply (CODIGO, NOMBRE), then one column per inventory number in use, titled
    // with the number, holding "XXX" in the supply's own inventory.
    Recordset getTablaCategorias();
    // For every supply of a category ("Materia Prima", "Producto en Proceso", "Producto
    // Terminado") that some record mentions, which kinds of records do; by code.
    QVector<RegistroInsumo> getTrazabilidadInsumos(const QString& categoria);

    // ---- Lists and searches
    // Supplies with costs and stock limits, headers included; main supplies only with raiz, one
    // inventory only when lInventario is above 0.
    Recordset getNombresInsumosRs(bool raiz, qint16 lInventario);
    // The supplies to check: those ever counted when the date text is a date, else the main
    // supplies. One empty record when none.
    QVector<RegistroInsumo> getInsumosInventariados(bool raiz, const QString& fecha);
    // Code, name, last count date and quantity (CANTIDAD), parent and measure of an inventory.
    Recordset getListaUltimoRegistroRs(qint16 lInventario);
    // The balances list: supplies (never finished products) with stock limits, last count and
    // the balance of the last close (Saldo), of one inventory or all (0).
    Recordset getSaldosInsumosRs(qint16 lInventario);
    // The supplies of an inventory (-1: of every inventory) as records, by name.
    QVector<RegistroInsumo> getInsumosInventario(qint16 inventario);
    // Names for the kardex and purchases: raw materials, supplies, or supplies and items.
    Recordset listaNombres(bool materiaPrima, bool soloInsumos);
    // What can be produced: supplies that are not raw materials, counted in units.
    Recordset listaInsumosProceso();
    // Purchase names: raw materials (account 143010001, kind 1) and expense items (their own
    // account, kind 2), cash transfers and "*" left out; as a list and as a search text.
    Recordset getNombresCyG();
    QString getNombresCyGSQL();
    Recordset getNombresMateriaPrima();
    Recordset getNombresInsumosRelacionados();
    // The headers and the supplies whose name contains `nombre` and whose category fits the
    // flags (raw material; in process; for sale), by code. filtro is not used.
    Recordset listaInsumos(int filtro, const QString& nombre, bool materiaPrima, bool proceso, bool venta);

    // ---- Expense and concept items (INVENTAR)
    // The item of a name, with the path of its account; a zeroed record when there is none.
    RegistroConcepto getItemEgreso(const QString& nombre);
    // Adds an item (counted in UNIDAD, today's date); false, after telling the person, when it
    // cannot be stored (an empty or repeated name).
    bool RegistrarEgreso(const RegistroConcepto& item);
    // Writes the record given into the item of its name; raises when there is none.
    void ModificarItemEgreso(const RegistroConcepto& item);
    // Names containing the fragment, "*" left out, by name; one "" when none.
    QStringList ListaNombresGastos(const QString& fragmento, int noUsado = 0);
    Recordset getNombresGastos();
    // The item's lines of the open day and of the summary ledger's last 90 days.
    Recordset getHistoricoGastos(const QString& nombre);
    // The latest count date of the per-name stock model; "1986-01-01" when none.
    QString MaxFechaRegistro();
    bool esFechaRegistro(const QString& fecha, const QString& nombre);
    // The item's stock in the per-name model: its last count plus what the summary ledger booked
    // under its name since, counts aside. A failed read answers the count alone.
    double getSaldoConcepto(const RegistroConcepto& item);
    // A count of the item found on the morning of the working date (dated the day before): the
    // item keeps it in its content measure and the summary ledger holds one count row per day.
    // A negative quantity or an unknown item is refused (ErrorInventario), nothing written.
    void RegistrarConteoConcepto(const RegistroConcepto& item, double contado);
    Recordset listaProductos(const QString& fragmento);
    QStringList ListaNombresInsumosFiltro(qint16 filtro, const QString& fragmento);
    qint16 NumeroFiltro(const QString& nombre);
    QStringList ListaPorciones();
    Recordset ListaInsumosMedida(const QString& fragmento);
    QStringList listaEgresos();
    void ActualizarSaldos(const QString& nombre, double saldo);
    Recordset SubProductosProduccion(const QString& fragmento);

    // ---- Units
    // The factor of a unit: the largest Cantidad of its rules, 1 when none or 0. The name is
    // upper-cased in the caller's variable; factors are remembered for the object's life.
    double unidad_fundamental(QString& unidad);
    QString porcion_insumo(const QString& nombre);
    QString MedidaInsumo(const QString& nombre);
    double CantidadMedidaInsumo(const QString& nombre);

    // ---- Production
    // Opens a production run of the supply; false (nothing written) for no supply or a
    // quantity of 0 or less.
    bool RegistrarProduccion(const RegistroInsumo& insumo, double cantidad);

    // ---- Kardex and counts at a date
    // The stock card of the supply (only its code is used) from the base count the date picks;
    // the grid of the screens is filled from it.
    Kardex getKardex(const RegistroInsumo& insumo, const QString& fecha, bool compacto);
    // The date of the latest count of the supplies of an inventory (below 1: of every supply);
    // "2001-01-01" when none.
    QString getFechaUltimoRegistroSaldo(qint16 filtro);
    // The quantities counted on that date: NOMBRE, CNT, PORCION; by name.
    Recordset InventarioRegistrado(qint16 filtro);
    // The supply's latest count before the date and its movements after it up to the date.
    Recordset getSaldoFecha(const QString& fecha, const QString& codigo);
    // The unit cost of the supply's latest purchase on or before the date; 0 when none.
    double getCostoFecha(const QString& codigo, const QString& fecha);

    // ---- Costs
    // The cost list: estimated, average and UEPS cost of every supply; a supply with an average
    // purchase cost is "Materia Prima", any other "Producto Terminado".
    QVector<RegistroInsumo> getListaCostos();
    // At the final close: every supply takes the cost of its latest purchase (a purchase
    // without cost keeps the supply's), then every product with a recipe its recipe's value.
    void ActualizaCostos();
    // After every close: every supply's balance at the close (CantKal), the expected balance
    // since its last count.
    void setSaldoCierre();
    double getCostoPromedioCompras(const QString& producto, const QString& desde, const QString& hasta);
    RegistroInsumo getCostosInsumo(const QString& codigo);

    // ---- Day use
    // Per supply the open day's use: sales and side dishes of stocked supplies, and the recipe
    // components of what is kept in no inventory. One empty element when none.
    QVector<RegistroInsumo> getUsoInsumosHoy();
    // Per supply the open day's purchased quantity.
    QVector<RegistroInsumo> getComprasHoy();
    // Per open production run the product (entering) and its components (leaving).
    QVector<RegistroInsumo> getInsumosProduccion();
    // The shortages and surpluses of a day (when dia is a date) or of a month, with the
    // classification group of each supply.
    Recordset getInconsistencias(qint16 mes, qint16 anio, const QString& dia);
    // What the recipes of the products sold consumed of a concept item, per product, from
    // element 1 (0 stays empty); over the summary ledger between dates, or the open day.
    QVector<RegistroNombreCantidad> getConsumoReceta(const RegistroConcepto& concepto, const QString& desde, const QString& hasta);
    QVector<RegistroNombreCantidad> getConsumoRecetaHoy(const RegistroConcepto& concepto);
    // The same day by day, from the last day back to the first: per day one row per consuming
    // product (Fecha, Producto, Cantidad as a positive number), then its "Total Venta" row.
    // Dates that are not dates are refused (ErrorInventario); a first day after the last gives no row.
    Recordset ConsumoDiario(const RegistroConcepto& concepto, const QString& desde, const QString& hasta);

private:
    QHash<QString, double> m_unidades;
};
