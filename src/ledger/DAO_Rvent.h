#pragma once
#include "data/Dinero.h"
#include "data/Recordset.h"
#include "orders/RegistroRVent.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// The newest physical count of a supply.
struct RegistroConteo {
    QString Nombre;
    double Cantidad = 0;
    QDate Fecha;
};

// The optional sections of the close summary, as the close-summary switches choose them.
struct SeccionesCierre {
    bool Productos = false;
    bool Mesa = false;
    bool Categorias = false;
    bool CategoriasImpuestos = false;
    bool CategoriasDescuentos = false;
    bool Negocio = false;
    bool NegocioImpuestos = false;
    bool NegocioDescuentos = false;
    bool Compras = false;
    bool ComprasProveedores = false;
    bool Terceros = false;
    bool Medios = false;
    bool Traslados = false;
    // The switches as the settings loader left them ("Imprimir Consolidado Cierre ..." on "1").
    static SeccionesCierre DesdeAjustes();
};

// The summary ledger RVENT (one row per concept, name and day of each close; readers sum) and
// its monthly consolidation RVMES. Stateless.
//
// The writers run on the open day (COMANDAS, COMANCYG) for the working date, inside the daily
// close's transaction: they join it, open no box and run no event loop; an error rises to the
// close. Dates are stored as ISO texts; amounts are rounded here, never by the engine.
class DAO_Rvent {
public:
    // ---- Close-time writers ----
    // One row dated the working date, stamped now; an empty name is stored as " ". Always 0.
    int InsertarRegistro(const RegistroRVent& registro, double item);
    // The cost of the working date's "Ventas" rows from the supply of the same code; rows of
    // no supply keep 0.
    void ActualizarCostoVentas();
    // The five writers below, in the close's order; each step's caption goes to paso first.
    void EscribirDia(const std::function<void(const QString&)>& paso = {});
    // "Ventas Hora" per hour of the day and "Ventas Mesa" per table.
    void setVentasHora();
    // "Egresos Terceros": the day's purchase and expense lines per detail, payment kind and supplier.
    void setComprasProveedor();
    // "Ventas por Area de Preparacion" and "Ventas por Categoria".
    void setVentasAreaCategoria();
    // "Descuento por Area" and "Descuento por Categoria": the lines of invoices that carry a
    // "Descuentos en Ventas" row, each line once.
    void setDescuentosAreaCategoria();
    // "Impuestos por Area <tax>" and "Impuesto por Categoria <tax>", bases whole (half to even).
    void setImpuestosAreaCategoria();
    // The month close of a month just ended (1 to 12): its RVENT totals per concept, name, code
    // and account into RVMES, dated its last day, replacing what a previous run stored for it.
    // Run after the close's commit; an error is shown and nothing is stored. Inside a caller's
    // transaction the error rises instead.
    void setCierreMes(int mes, int anio);
    // The month a close of that day ends: the month before, when the day is the 1st.
    static std::optional<std::pair<int, int>> MesTerminado(const QDate& diaCerrado);
    // A row of the history's month summary: `mes` ("01".."12") goes into CODIGO.
    static void AnotarMes(const QString& concepto, const QString& nombre, double cantidad, const QVariant& valor, const QString& mes);
    // The run total of a product's latest month row; the table has no key, so the row is named
    // by its own figures.
    static void TotalizarMes(const QString& total, const QString& concepto, const QString& nombre, const QVariant& codigo,
                             const QVariant& cantidad, const QVariant& valor);

    // ---- Close summary ----
    // The close voucher of a day or of a range (hasta empty or equal: one day): columns
    // NOMBREPRODUCTO, CANT, Concepto, VAL, identificador, ordered by section and concept. One
    // statement. A reversed range gives no row.
    // The cash the range opened with (the first close of its first day) and closed with (the
    // last close of its last day), as the closes recorded them; nullopt when no close is there.
    std::optional<std::pair<Dinero, Dinero>> SaldosCaja(const QDate& desde, const QDate& hasta);
    Recordset DatosCierre(const QDate& desde, const QDate& hasta = {}, const SeccionesCierre& secciones = SeccionesCierre::DesdeAjustes());

    // ---- Inventory quantities ----
    // The newest count of the supply on or before the date (any date when empty); with none,
    // the name, 0 and the 1st of January of this year.
    RegistroConteo RegistroInventario(const QString& nombre, const QDate& fecha = {});
    // Units sold or given as courtesy: that day when the dates are equal, else the days after
    // desde up to hasta.
    double cantidad_vendida_desde_hasta(const QString& nombre, const QDate& desde, const QDate& hasta);
    // Units bought, with the same dates.
    double cantidad_comprada_desde_hasta(const QString& nombre, const QDate& desde, const QDate& hasta);

    // ---- Crosstabs (numbers; days "01".."31", hours "HH Hrs", months "Ene".."Dic") ----
    // Products x day of a month (x month of the year, "Ene".."Dic", when mes is outside 1..12):
    // NombreProducto, total, one column per day with sales. With a
    // business line, only products of the catalogue in that line.
    Recordset UnidadesVendidasProductoMes(int mes, int ano, const QString& negocio = {});
    Recordset ValorVendidasProductoMes(int mes, int ano, const QString& negocio = {});
    // Products of the catalogue x hour of one day of history.
    Recordset UnidadesVendidasProductoDia(const QDate& fecha, const QString& negocio = {});
    // Purchase (account 143010001) and expense items x day of a month, or x month of the year
    // (twelve columns) when mes is 0; filtro above 0 keeps the items of that INVENTAR filter.
    Recordset getUnidadesGastosMes(int ano, int mes, int filtro);
    Recordset getValorGastosMes(int ano, int mes, int filtro);
    Recordset getUnidadesCompradasMes(int ano, int mes, int filtro);
    Recordset getValorComprasMes(int ano, int mes, int filtro);
    Recordset getUnidadesComprasGastosMes(int ano, int mes, int filtro);
    Recordset getValorCompraGastosMes(int ano, int mes, int filtro);

    // ---- Cost and profit ----
    // Per product sold: CODIGO, Producto, CANTIDAD VENTA, Costo Unitario, VALOR, TOTAL COSTO,
    // TOTAL VENTA, UTILIDAD, % UTILIDAD (a fraction); null where a division has nothing to divide.
    Recordset TablaCostoUtilidad(const QDate& fechaInicial, const QDate& fechaFinal);
    // The same from the recipes' estimated costs (CostoVentaEstimado).
    Recordset TablaCostoUtilidadEstiado(const QDate& fechaInicial, const QDate& fechaFinal);
};
