#pragma once
#include "AjustesPrueba.h"
#include "FixtureCatalogo.h"
#include "ImpresorasPrueba.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/VariablesEntorno.h"
#include "order_screen/Elecciones.h"
#include "orders/DAO_Comandas.h"
#include "pos_printing/RutasImpresion.h"
#include "shell/clsUsuario.h"

#include <QQueue>
#include <initializer_list>
#include <memory>

// The choices of the order screen answered from a script, each kind from its own queue, with
// every question kept. An empty queue answers "nothing chosen".
class EleccionesGuionadas : public Elecciones {
public:
    // One entry is taken per OpcionGrupo call, in the order the groups are asked. A
    // default-constructed entry in the queue stands for nothing chosen in that group.
    QQueue<OpcionElegida> opciones;
    QQueue<QString> detalles;
    QQueue<int> empleados;
    QQueue<QString> mediosPago;
    QQueue<int> listas;
    QQueue<DescuentoElegido> descuentos;
    QQueue<TerceroElegido> clientes;
    QStringList preguntas;   // "grupo <producto> <grupo>", "detalle <producto>", ...

    // The third argument is ignored. The question is logged before the answer is taken.
    OpcionElegida OpcionGrupo(const QString& producto, const QString& grupo, const QString&) override
    {
        preguntas << QStringLiteral("grupo ") + producto + u' ' + grupo;
        return opciones.isEmpty() ? OpcionElegida{} : opciones.dequeue();
    }
    QString DetallePedido(const QString& producto, const QString&) override
    {
        preguntas << QStringLiteral("detalle ") + producto;
        return detalles.isEmpty() ? QString() : detalles.dequeue();
    }
    // With no scripted answer this gives 0.
    int Empleado(const QString& accesos) override
    {
        preguntas << QStringLiteral("empleado ") + accesos;
        return empleados.isEmpty() ? 0 : empleados.dequeue();
    }
    QString MedioPago() override
    {
        preguntas << QStringLiteral("medio de pago");
        return mediosPago.isEmpty() ? QString() : mediosPago.dequeue();
    }
    // An empty queue gives list 0.
    int ListaPrecio() override
    {
        preguntas << QStringLiteral("lista de precios");
        return listas.isEmpty() ? 0 : listas.dequeue();
    }
    // An empty queue gives a default DescuentoElegido. Tests queue one with its last field true to
    // stand for leaving without a choice.
    DescuentoElegido Descuento() override
    {
        preguntas << QStringLiteral("descuento");
        return descuentos.isEmpty() ? DescuentoElegido{} : descuentos.dequeue();
    }
    // These three share the single `clientes` queue. Answers are therefore consumed in the order
    // of asking, whichever kind is asked.
    TerceroElegido ClienteDomicilio() override { return tercero(QStringLiteral("cliente domicilio")); }
    TerceroElegido Cliente() override { return tercero(QStringLiteral("cliente")); }
    TerceroElegido Recomendador() override { return tercero(QStringLiteral("recomendador")); }

private:
    TerceroElegido tercero(const QString& que)
    {
        preguntas << que;
        return clientes.isEmpty() ? TerceroElegido{} : clientes.dequeue();
    }
};

// A user whose profile enables exactly these functions and entities.
inline clsUsuario UsuarioConDerechos(const QString& nombre, const QString& nick, std::initializer_list<const char*> funciones,
                                     std::initializer_list<const char*> entidades = {})
{
    // Every user built here gets the id 51, whatever the name.
    clsUsuario u;
    u.setNombre(nombre);
    u.setNick(nick);
    u.setId(51);
    auto acceso = QSharedPointer<clsAccesoUsuario>::create();
    ColeccionOrdenada<clsFuncion> f;
    // Each function is added under its name and marked enabled. Nothing else is enabled.
    for (const char* n : funciones) {
        clsFuncion x;
        x.Habilitado = true;
        f.Add(QString::fromUtf8(n), x);
    }
    acceso->setFunciones(f);
    ColeccionOrdenada<bool> e;
    // Each entity is added under its name with the value true.
    for (const char* n : entidades)
        e.Add(QString::fromUtf8(n), true);
    acceso->setEntidades(e);
    u.setAcceso(acceso);
    return u;
}

// A restaurant under the "Comun" regime: plates in the kitchen, drinks at the bar, a burger with
// two option groups (the second one with a blocked option), price lists, and a waiter signed in
// with the rights the test gives. Tickets print on in-memory printers.
class PruebaPedido : public PruebaCatalogo {
protected:
    static constexpr const char* kHamburguesa = "13110001";
    static constexpr const char* kSancocho = "13110002";
    static constexpr const char* kCerveza = "13110003";
    static constexpr const char* kLimonada = "13110004";
    static constexpr const char* kGratis = "13110005";

    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        // Sets the "Comun" regime. Impuesto then registers a second tax, number 2, at 8%.
        Comun();
        Impuesto(2, QStringLiteral("IMPOCONSUMO 8%"), 8);
        // The printers are named Caja, Cocina and Bar. The settings below send invoices to Caja
        // and order tickets to Cocina.
        impresoras = std::make_unique<ImpresorasPrueba>(QStringList{QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
        // Routes the BAR and COCINA areas to the Bar and Cocina printers. The products' area
        // fields below use these same area names.
        ImpresorasNegocio = {ruta(QStringLiteral("BAR"), QStringLiteral("Bar")), ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina"))};
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComandaEn = QStringLiteral("Cocina"); });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda = QStringLiteral("Impresora"); });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComandaMostrador = true; });
        FijarAjuste([&](Ajustes& a) { a.comandas.ComandaSoloMostrador = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.ComandaCodigos = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.ComandaMesaVariable = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.PreferenciasAutomaticas = true; });
        FijarAjuste([&](Ajustes& a) { a.comandas.RegistroComandasAbierto = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.NumeroPersonasComanda = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.AsignarVentasEmpleado = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.AsignaVentaMostrador = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.AsignaRecomendador = false; });
        FijarAjuste([&](Ajustes& a) { a.propinas.PropinaActiva = true; });
        FijarAjuste([&](Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
        FijarAjuste([&](Ajustes& a) { a.propinas.PropinaMostrador = QStringLiteral("False"); });
        FijarAjuste([&](Ajustes& a) { a.propinas.PropinaAntesImprimir = QStringLiteral("False"); });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.MedioPagoPreCuenta = false; });
        FijarAjuste([&](Ajustes& a) { a.propinas.ValorDomicilio = 3000; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.AgruparProductosCuenta = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.AgruparProductosComanda = false; });   // each touch its own line, unless a test groups them
        FijarAjuste([&](Ajustes& a) { a.comandas.NumeracionCuentasAbiertas = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.DespacharComandasSinValidacion = false; });
        FijarAjuste([&](Ajustes& a) { a.inventario.NoComandaInventarioNegativo = false; });
        FijarAjuste([&](Ajustes& a) { a.impresion.NumeroDeComandas = 1; });

        // The final braces give the price-list prices. A 0 leaves that list without a price, as
        // with the sancocho's first list.
        Producto(QString::fromLatin1(kHamburguesa), QStringLiteral("HAMBURGUESA"), 23800, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 1,
                 {20000, 25000});
        Producto(QString::fromLatin1(kSancocho), QStringLiteral("SANCOCHO DE GALLINA"), 21600, QStringLiteral("PLATOS"),
                 QStringLiteral("COCINA"), 2, {0, 19440});
        Producto(QString::fromLatin1(kCerveza), QStringLiteral("CERVEZA"), 5950, QStringLiteral("BEBIDAS"), QStringLiteral("BAR"), 1, {5000});
        Producto(QString::fromLatin1(kLimonada), QStringLiteral("LIMONADA D'ÑAÑO"), 4760, QStringLiteral("Bebidas"), QStringLiteral("BAR"), 1);
        // A product priced at 0, kept so tests can check that a product with no value is refused.
        Producto(QString::fromLatin1(kGratis), QStringLiteral("AGUA DE CORTESIA"), 0, QStringLiteral("BEBIDAS"), QStringLiteral("BAR"), 1);
        // The beer gets a plain bar code. The lemonade's contains an apostrophe, so lookups must
        // treat it as an ordinary character.
        Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET CodigoBarras = ? WHERE CodigoAB = ?"),
                       {QStringLiteral("7702004003508"), QString::fromLatin1(kCerveza)});
        Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET CodigoBarras = ? WHERE CodigoAB = ?"),
                       {QStringLiteral("77'02"), QString::fromLatin1(kLimonada)});
        // These supplies are the side dishes that the burger's option groups offer.
        Supply(QStringLiteral("15110001"), QStringLiteral("PAPAS FRANCESAS"), 1, 700, 1);
        Supply(QStringLiteral("15110002"), QStringLiteral("PAPA COCIDA"), 1, 500, 1);
        Supply(QStringLiteral("15110003"), QStringLiteral("ENSALADA"), 1, 300, 1);
        Supply(QStringLiteral("15110004"), QStringLiteral("ARROZ"), 1, 200, 1);
        // Attaches supplies to the burger in two groups, VARIABLE 1 and VARIABLE 2. The salad is
        // attached with quantity 0.5, the quantity the option carries.
        Linea(QString::fromLatin1(kHamburguesa), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"), QString(), QStringLiteral("ACOMPAÑANTE"));
        Linea(QString::fromLatin1(kHamburguesa), QStringLiteral("15110002"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("B"),
              QStringLiteral("ACOMPAÑANTE"));
        Linea(QString::fromLatin1(kHamburguesa), QStringLiteral("15110003"), 0.5, QStringLiteral("VARIABLE 2"), QString(), QStringLiteral("ENTRADA"));
        Linea(QString::fromLatin1(kHamburguesa), QStringLiteral("15110004"), 1, QStringLiteral("VARIABLE 2"), QString(), QStringLiteral("ENTRADA"));
        // Loads the catalogue only after every product and bar code above exists. Tests that
        // change PRODUCTOS afterwards see the stored row differ from the loaded one.
        CargarListaProductosVenta();

        // The waiter may close accounts, print pre-accounts, record discounts and deliveries, and
        // move products between orders.
        usuario(QStringLiteral("LUIS MESERO"), QStringLiteral("LUIS"), {"Cerrar Cuentas", "Imprimir Pre-Cuenta", "Registrar Descuento",
                                                                         "Registrar Domicilios", "Trasladar Productos Comandas"});
    }
    void TearDown() override
    {
        // An empty user replaces the signed-in waiter, so no rights carry into the next test.
        setUsuarioActual(clsUsuario());
        ImpresorasNegocio.clear();
        ListaProductosVenta.clear();
        // Tests set this count to make tables hand their lines to the payment, so it goes back to
        // 0 here.
        CuantasListasPrecio = 0;
        // The printers are released before the base teardown.
        impresoras.reset();
        PruebaCatalogo::TearDown();
    }

    static RegistroRutaImpresion ruta(const QString& area, const QString& impresora)
    {
        RegistroRutaImpresion r;
        r.Nom = area;
        r.Descripcion = impresora;
        // Every route gets the text "Ninguna" in Vr.
        r.Vr = QStringLiteral("Ninguna");
        return r;
    }
    static void usuario(const QString& nombre, const QString& nick, std::initializer_list<const char*> funciones,
                        std::initializer_list<const char*> entidades = {})
    {
        setUsuarioActual(UsuarioConDerechos(nombre, nick, funciones, entidades));
    }
    // Dereferences the catalogue entry directly. The code must be one that was in the catalogue
    // when it was loaded.
    static const RegistroProducto& venta(const char* codigo) { return *ProductoVenta(QString::fromLatin1(codigo)); }
    // Returns the first field of the first row as an integer. It is meant for COUNT queries.
    qlonglong contar(const QString& sql, const Parametros& p = {})
    {
        return Conn().Query(sql, p).Field(0).toLongLong();
    }
    // Every text printed on a printer, one document per element.
    QStringList impreso(const QString& impresora) const
    {
        QStringList r;
        for (const DocumentoImpreso& d : impresoras->De(impresora))
            r << d.Texto();
        return r;
    }

    std::unique_ptr<ImpresorasPrueba> impresoras;
    // Tests hand this object to the CuentaPedido they build. It lives as long as the fixture, so
    // queued answers stay available across every call a test makes.
    EleccionesGuionadas elecciones;
    // Used by tests that store order lines or settle accounts.
    DAO_Comandas dao;
};
