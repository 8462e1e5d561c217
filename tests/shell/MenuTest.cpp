#include "Impresion.h"
#include "shell/MenuPrincipal.h"

#include <gtest/gtest.h>

namespace {
// A user whose profile enables exactly these functions and entities.
clsUsuario conDerechos(const QStringList& funciones, const QStringList& entidades)
{
    clsUsuario u;
    u.setNombre(QStringLiteral("PRUEBA"));
    ColeccionOrdenada<clsFuncion> f;
    for (const QString& n : funciones) {
        clsFuncion x;
        x.Funcion = n;
        x.Habilitado = true;
        f.Add(n, x);
    }
    ColeccionOrdenada<bool> e;
    for (const QString& n : entidades)
        e.Add(n, true);
    u.acceso().setFunciones(f);
    u.acceso().setEntidades(e);
    return u;
}

const QStringList Todo{"Comandas", "Domicilios", "Compras y Gastos", "Caja", "Egresos", "Entrega Efectivo", "Inventarios",
                       "Productos", "Recetas", "Cuentas por Pagar", "Estadisticas", "Contabilidad", "Saldos",
                       "Correcciones", "Proveedores", "Clientes", "Reservas", "Asistencia"};
const QStringList TodasFunciones{
    "Registrar Saldo Insumos", "Registrar Saldo despues de la primera venta", "Registrar Remisiones",
    "Trasladar Productos Insumos", "Registrar Produccion", "Consultar Cuentas por Pagar", "Resumen de Ventas",
    "Rendimiento Mesero", "Ventas por medio de Pago", "Movimiento Mensual Productos Cantidad", "Cortesias",
    "Costo de Venta", "Historico de Facturas", "Consultar Inconsistencias", "Consultar Saldo Insumos",
    "Consultar Movimiento", "Consultar Costos", "Consultar Kardex", "Consultar Asistencia", "Modificar Empleados",
    "Modificar Configuracion", "Registrar Egresos", "Modificar Accesos", "Modificar Mesas"};
}

TEST(Menu, CadaPerfilVeSoloSusEntradas)
{
    struct Caso {
        const char* nombre;
        QStringList funciones, entidades;
        QStringList principal;
    } casos[] = {
        {"sin derechos", {}, {}, {"Mi Asistencia", "Configuracion", "Salir"}},
        {"comandas", {}, {"Comandas"}, {"Vender", "Mi Asistencia", "Configuracion", "Salir"}},
        {"domicilios", {}, {"Domicilios"}, {"Vender", "Mi Asistencia", "Configuracion", "Salir"}},
        {"egresos", {}, {"Egresos"}, {"Caja", "Mi Asistencia", "Configuracion", "Salir"}},
        {"recetas", {}, {"Recetas"}, {"Bodega", "Mi Asistencia", "Configuracion", "Salir"}},
        {"todo", TodasFunciones, Todo,
         {"Vender", "Comprar", "Caja", "Bodega", "Creditos", "Estadisticas", "Contabilidad", "Mi Asistencia",
          "Configuracion", "Salir"}},
    };
    for (const auto& c : casos) {
        const MenuUsuario m = CargarMenu(conDerechos(c.funciones, c.entidades), 0, Dinero());
        EXPECT_EQ(m.Captions(), c.principal) << c.nombre;
        EXPECT_EQ(m.Captions(QStringLiteral("Configuracion")).last(), QStringLiteral("Cambio de Contraseña")) << c.nombre;
    }

    const MenuUsuario nada = CargarMenu(conDerechos({}, {}), 0, Dinero());
    EXPECT_EQ(nada.Captions(QStringLiteral("Configuracion")), (QStringList{"Consultar Cuenta Personal", "Cambio de Contraseña"}));
    EXPECT_FALSE(nada.SubMenus.contains(QStringLiteral("Caja")));
    // A group whose rights give it no entry is still a group, with an empty list.
    const MenuUsuario egresos = CargarMenu(conDerechos({}, {"Egresos"}), 0, Dinero());
    EXPECT_TRUE(egresos.SubMenus.contains(QStringLiteral("Caja")));
    EXPECT_TRUE(egresos.Captions(QStringLiteral("Caja")).isEmpty());

    const MenuUsuario todo = CargarMenu(conDerechos(TodasFunciones, Todo), 0, Dinero());
    EXPECT_EQ(todo.Captions(QStringLiteral("Caja")), (QStringList{"Movimiento de Caja", "Traslado de Efectivo", "Abono Pre-Pago"}));
    EXPECT_EQ(todo.Captions(QStringLiteral("Bodega")), (QStringList{"Productos", "Inventarios"}));
    EXPECT_EQ(todo.Captions(QStringLiteral("Estadisticas")),
              (QStringList{"Estadistica de Ventas", "Estadistica de Inventarios", "Auditoria", "Asistencia"}));
    EXPECT_EQ(todo.Captions(QStringLiteral("Configuracion")),
              (QStringList{"Usuarios", "Configuracion General", "Registro y Modificacion de Egresos", "Configurar Accesos",
                           "Mapa de Mesas", "Metas", "Información proveedores", "Información Clientes", "Consultar Cuenta Personal",
                           "Cambio de Contraseña"}));
    EXPECT_EQ(todo.MenuPrincipal.first(), (EntradaMenu{QStringLiteral("Vender"), 20}));
    EXPECT_EQ(todo.MenuPrincipal.last(), (EntradaMenu{QStringLiteral("Salir"), 22}));
}

TEST(Menu, ModoYVentasDelDiaCambianEntradas)
{
    const QStringList f{"Rendimiento Mesero", "Registrar Saldo Insumos"};
    const QStringList e{"Estadisticas", "Inventarios"};
    EXPECT_TRUE(CargarMenu(conDerechos(f, e), 0, Dinero()).Captions(QStringLiteral("Estadistica de Ventas")).contains(QStringLiteral("Rendimiento Mesero")));
    const QStringList estilista = CargarMenu(conDerechos(f, e), 3, Dinero()).Captions(QStringLiteral("Estadistica de Ventas"));
    EXPECT_TRUE(estilista.contains(QStringLiteral("Rendimiento Estilista")));
    EXPECT_FALSE(estilista.contains(QStringLiteral("Rendimiento Mesero")));

    struct Caso { bool despues; Dinero ventas; bool ofrecido; } casos[] = {
        {false, Dinero(), true}, {false, Dinero::DePesos(1500), false}, {true, Dinero::DePesos(1500), true}, {true, Dinero(), true}};
    for (const auto& c : casos) {
        QStringList fs = f;
        if (c.despues)
            fs << QStringLiteral("Registrar Saldo despues de la primera venta");
        const bool ofrecido = CargarMenu(conDerechos(fs, e), 0, c.ventas).Captions(QStringLiteral("Inventarios")).contains(QStringLiteral("Registrar Saldo"));
        EXPECT_EQ(ofrecido, c.ofrecido) << c.despues << " " << c.ventas.Texto().toStdString();
        const QString rechazo = RechazoOpcion(QStringLiteral("Registrar Saldo"), conDerechos(fs, e), 1, c.ventas);
        EXPECT_EQ(rechazo.isEmpty(), c.despues || c.ventas.EsCero());
    }
}

TEST(Menu, CadaCaptionTieneSuAccion)
{
    struct Caso { const char* caption; AccionMenu accion; const char* pantalla; } casos[] = {
        {"Vender", AccionMenu::Pantalla, "FrmPedido"},
        {"Usuarios", AccionMenu::Pantalla, "FrmAcceso"},
        {"Cambio de Contraseña", AccionMenu::Pantalla, "FrmClave"},
        {"Configurar Accesos", AccionMenu::Pantalla, "frmConfigAccesos"},
        {"Mi Asistencia", AccionMenu::Pantalla, "DialogAsistIndividual"},
        {"Inventarios", AccionMenu::SubMenu, ""},
        {"Estadistica de Ventas", AccionMenu::SubMenu, ""},
        {"Salir", AccionMenu::Salir, ""},
        {"Asistencia", AccionMenu::Ninguna, ""},
        {"vender", AccionMenu::Ninguna, ""},   // captions compare with their letter case
        {"", AccionMenu::Ninguna, ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(AccionOpcion(QString::fromUtf8(c.caption)), c.accion) << c.caption;
        EXPECT_EQ(PantallaOpcion(QString::fromUtf8(c.caption)), QString::fromUtf8(c.pantalla)) << c.caption;
    }
    // Every entry the menu can offer has something to do, except the one left open.
    const MenuUsuario todo = CargarMenu(conDerechos(TodasFunciones, Todo), 0, Dinero());
    QStringList captions = todo.Captions();
    for (const auto& l : todo.SubMenus)
        for (const auto& e : l)
            captions << e.Caption;
    for (const QString& c : captions) {
        if (c != QLatin1String("Asistencia")) {
            EXPECT_NE(AccionOpcion(c), AccionMenu::Ninguna) << c.toStdString();
        }
    }

    EXPECT_EQ(RechazoOpcion(QStringLiteral("Vender"), clsUsuario(), 0, Dinero()), QStringLiteral("No hay productos registrados"));
    EXPECT_EQ(RechazoOpcion(QStringLiteral("Vender"), clsUsuario(), 3, Dinero()), QString());
}
