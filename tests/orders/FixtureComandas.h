/*
 * Sets up each order test with the same starting point. SetUp runs the base database setup first,
 * then fixes a list of settings, two printer routes, a signed-in cashier, a tax row, three
 * products with their supplies and a recipe. TearDown clears the user and the routes before the
 * base teardown runs. Helpers build order lines as the order screen would, store them on a table
 * through the shared `dao`, and load that table's account with payments, so `cuenta` sees only
 * what `guardar` stored earlier.
 */
#pragma once
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "orders/DAO_Comandas.h"
#include "pos_printing/RutasImpresion.h"
#include "shell/clsUsuario.h"

#include <cmath>
#include <optional>

// A restaurant with a kitchen and a bar, a few products and a signed-in cashier, on a fresh
// database of each engine.
class PruebaComandas : public PruebaBD {
protected:
    void SetUp() override
    {
        // The base setup runs before anything else, so the database that every insert below writes
        // to is already there.
        PruebaBD::SetUp();
        // Settings as a new restaurant has them, unless a test says otherwise.
        FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
        FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](::Ajustes& a) { a.propinas.RedondearValores = false; });
        FijarAjuste([&](::Ajustes& a) { a.comandas.NumeracionCuentasAbiertas = false; });
        FijarAjuste([&](::Ajustes& a) { a.facturaDatos.AgruparProductosCuenta = false; });
        FijarAjuste([&](::Ajustes& a) { a.cierre.AgrupaVentasLinea = false; });
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda = QStringLiteral("Impresora"); });
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComandaMostrador = true; });
        FijarAjuste([&](::Ajustes& a) { a.comandas.ComandaSoloMostrador = false; });
        FijarAjuste([&](::Ajustes& a) { a.comandas.DespacharComandasSinValidacion = false; });
        FijarAjuste([&](::Ajustes& a) { a.comandas.ValeAnulacionComandas = false; });
        FijarAjuste([&](::Ajustes& a) { a.notificaciones.EmailCorreccionComandas = false; });
        FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
        FijarAjuste([&](::Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
        FijarAjuste([&](::Ajustes& a) { a.propinas.ValorDomicilio = 3000; });
        FijarAjuste([&](::Ajustes& a) { a.facturacion.FacturaInicial.clear(); });
        FijarAjuste([&](::Ajustes& a) { a.facturacion.FacturaFinal.clear(); });
        FijarAjuste([&](::Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComandaEn = QStringLiteral("Cocina"); });
        // The area names COCINA and BAR are the same values the products below use as their
        // Negocio, so each product is routed to one of these two printers.
        ImpresorasNegocio = {ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina")), ruta(QStringLiteral("BAR"), QStringLiteral("Bar"))};
        // Cashier id 7 stays signed in for the whole test, and TearDown replaces it with an empty
        // user.
        clsUsuario u;
        u.setNombre(QStringLiteral("ANA CAJERA"));
        u.setNick(QStringLiteral("ANA"));
        u.setId(7);
        setUsuarioActual(u);

        // The products' tax row, which a product needs to be sold under the "Comun" regime.
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Impuesto1', 'IMPOCONSUMO', '8')"));
        // Each product is also registered as a supply with cost 0 and inventory 1 through
        // `producto`.
        producto(QStringLiteral("101"), QStringLiteral("HAMBURGUESA"), QStringLiteral("COCINA"), 20000, QStringLiteral("COMIDAS"));
        producto(QStringLiteral("102"), QStringLiteral("CERVEZA"), QStringLiteral("BAR"), 8000, QStringLiteral("BEBIDAS"));
        producto(QStringLiteral("103"), QStringLiteral("ENSALADA"), QStringLiteral("BAR"), 6000, QStringLiteral("COMIDAS"));
        insumo(QStringLiteral("201"), QStringLiteral("PAPA FRANCESA"), 700, 1);
        // Code 103 is already a supply from the ENSALADA product above. `insumo` deletes it first,
        // so this call replaces that row with cost 1500 and inventory 0 instead of adding a second
        // row.
        insumo(QStringLiteral("103"), QStringLiteral("ENSALADA"), 1500, 0);
        // The recipe of product 101 takes supply 201 at -0.5 and supply 103 at 1.
        receta(QStringLiteral("101"), QStringLiteral("201"), -0.5);
        receta(QStringLiteral("101"), QStringLiteral("103"), 1);
    }
    void TearDown() override
    {
        // Cleanup runs in the reverse order of SetUp, and the base teardown comes last.
        setUsuarioActual(clsUsuario());
        ImpresorasNegocio.clear();
        PruebaBD::TearDown();
    }

    static RegistroRutaImpresion ruta(const QString& area, const QString& impresora)
    {
        RegistroRutaImpresion r;
        r.Nom = area;
        r.Descripcion = impresora;
        r.Vr = QStringLiteral("Ninguna");
        return r;
    }
    void producto(const QString& codigo, const QString& nombre, const QString& negocio, double precio, const QString& categoria)
    {
        // The tax sits inside the price at 8%. For a price of 20000, ImpVr is 20000 * 8 / 108 =
        // 1481.48…, stored unrounded.
        Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX, ImpVr) "
                                      "VALUES (?, ?, ?, ?, ?, 1, ?)"),
                       {codigo, nombre, categoria, negocio, precio, precio * 8 / 108});
        insumo(codigo, nombre, 0, 1);
    }
    void insumo(const QString& codigo, const QString& nombre, double costo, int inventario)
    {
        // The delete makes a repeated code replace the earlier supply. CostoEstimado is always
        // twice the cost, so 700 gives 1400.
        Conn().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = ?"), {codigo});
        Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo, CostoEstimado, Inventario, Categoria, cantidad) "
                                      "VALUES (?, ?, ?, ?, ?, 'Materia Prima', 1)"),
                       {codigo, nombre, costo, costo * 2, inventario});
    }
    void receta(const QString& producto, const QString& insumo, double cantidad)
    {
        Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo, Actualiza) VALUES (?, ?, ?, 'VARIABLE 1', 'X')"),
                       {producto, insumo, cantidad});
    }

    // An order line of units of a product, as the order screen builds it (tax of 8% inside).
    clsComandas linea(const QString& codigo, double unidades, int fila = 0, double descuento = 0)
    {
        Recordset p = Conn().Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
        clsComandas l;
        l.CodigoAB = codigo;
        l.NombreProducto = p.Texto(QStringLiteral("NombreProducto"));
        l.Negocio = p.Texto(QStringLiteral("Negocio"));
        // The quantity is stored as a negative number, so 2 units becomes -2.
        l.cantidad = -unidades;
        // Example with product 101 and 2 units: valor is 40000, ImpVr is round(40000 * 8 / 108) =
        // round(2962.96) = 2963, and BImp is 40000 - 2963 = 37037.
        const double valor = p.Doble(QStringLiteral("PrecioUnidad")) * unidades;
        l.valor = Dinero::AlCentavo(valor);
        l.ImpVr = std::round(valor * 8 / 108);
        l.BImp = valor - l.ImpVr;
        l.ImpX = QStringLiteral("IMPOCONSUMO");
        l.Mesero = QStringLiteral("LUIS MESERO");
        l.nick = QStringLiteral("LUIS");
        // IdProducto is 700 for every product. Only idComandServer changes from one line to the
        // next, through `fila`.
        l.IdProducto = 700;
        l.idComandServer = fila;
        l.descuento = Dinero::AlCentavo(descuento);
        return l;
    }
    // A line of a salad at any value, with its tax inside (as the order screen stores it).
    clsComandas lineaGravada(double valor, double impuesto, const QString& impx, double descuento = 0)
    {
        // Starts from one unit of salad and overwrites the value, tax, tax name and discount. The
        // base is the value minus the tax, so 1190.50 and 190.0798 give 1000.4202.
        clsComandas x = linea(QStringLiteral("103"), 1);
        x.valor = Dinero::AlCentavo(valor);
        x.ImpVr = impuesto;
        x.BImp = valor - impuesto;
        x.ImpX = impx;
        x.descuento = Dinero::AlCentavo(descuento);
        return x;
    }
    static clsAcompanamientos acompanamiento(const QString& producto, const QString& insumo, int fila)
    {
        clsAcompanamientos a;
        a.CodigoProducto = producto;
        a.CodigoAcompanamiento = insumo;
        a.fila = fila;
        return a;
    }
    void guardar(const QString& mesa, const QVector<clsComandas>& lineas, int personas = 0)
    {
        QVector<clsAcompanamientos> ninguno;
        // No accompaniments are passed. The other arguments are fixed except the number of guests.
        dao.setCuentaMesa(lineas, mesa, ninguno, 0, personas, 0, false);
    }
    static RegistroPago pago(const QString& etiqueta, Dinero valor, int codigo = 0)
    {
        RegistroPago p;
        p.Etiqueta = etiqueta;
        p.Valor = valor;
        p.CodigoMedio = codigo;
        return p;
    }
    static RegistroPago pago(const QString& etiqueta, double valor, int codigo = 0)
    {
        // Plain numbers become Dinero with 2 decimals, using the same rounding mode as the tip in
        // `cuenta`.
        return pago(etiqueta, Dinero::DeValor(valor, 2, Dinero::Redondeo::MitadPar), codigo);
    }
    // The account of a table as the payment screen loads it, paid with these payments.
    RegistroFactura cuenta(const QString& mesa, const QVector<RegistroPago>& pagos, double propina = 0)
    {
        // `getResumenFactura` takes the number and the table as variables, so local copies are
        // passed. Number 0 with no discount loads the table's pending account.
        int n = 0;
        QString m = mesa;
        RegistroFactura f = dao.getResumenFactura(n, m, {});
        // The given payments and tip replace whatever the loaded summary held.
        f.Pagos = pagos;
        f.Propina = Dinero::DeValor(propina, 2, Dinero::Redondeo::MitadPar);
        return f;
    }
    qlonglong contar(const QString& sql, const Parametros& p = {})
    {
        return Conn().Query(sql, p).Field(0).toLongLong();
    }
    QVariant control(const QString& columna)
    {
        // The column name is inserted into the SQL as text, not as a parameter, so the caller must
        // pass a column name or an expression.
        return Conn().Query(QStringLiteral("SELECT %1 FROM COMANDAS WHERE NombreProducto = 'Registro de Control'").arg(columna)).Field(0);
    }

    // One DAO per test, shared by all the helpers above.
    DAO_Comandas dao;
};
