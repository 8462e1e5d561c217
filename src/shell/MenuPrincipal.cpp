/*
 * Builds each user's menu from their rights and maps menu captions to what they do. CargarMenu
 * asks the user's entity and function rights through the small Constructor helper and fills the
 * main column and the submenus by group caption; the order of the agregar calls is the order
 * shown. AccionOpcion, PantallaOpcion and CaptionsConPantalla answer from two fixed tables, Grupos
 * and Pantallas, matched by exact caption. RechazoOpcion checks again, when an entry is chosen,
 * the two conditions that can change after the menu was built.
 */
#include "shell/MenuPrincipal.h"

#include <QStringList>

QStringList MenuUsuario::Captions(const QString& grupo) const
{
    QStringList r;
    // An empty group means the main column; value() returns an empty list for an unknown group
    // and, unlike operator[], adds no key.
    for (const auto& e : grupo.isEmpty() ? MenuPrincipal : SubMenus.value(grupo))
        r << e.Caption;
    return r;
}

namespace {
// Wraps the user so that rights are asked with UTF-8 literals; it holds a reference, so it must
// not outlive the user.
class Constructor {
public:
    Constructor(const clsUsuario& u) : u(u) {}
    bool E(const char* e) const { return u.EntidadActiva(QString::fromUtf8(e)); }
    bool F(const char* f) const { return u.FuncionActiva(QString::fromUtf8(f)); }
    // Stops at the first enabled function; the result is true when at least one of the names is
    // enabled, and false for an empty list.
    bool alguna(std::initializer_list<const char*> fs) const
    {
        for (const char* f : fs)
            if (F(f))
                return true;
        return false;
    }
    static void agregar(ListaMenu& l, bool si, const QString& caption, int imagen)
    {
        if (si)
            l.append({caption, imagen});
    }
    const clsUsuario& u;
};
}

MenuUsuario CargarMenu(const clsUsuario& usuario, int modoFuncionamiento, Dinero ventasDelDia)
{
    const Constructor c(usuario);
    MenuUsuario m;
    auto& p = m.MenuPrincipal;
    auto& s = m.SubMenus;
    // agregar is static, so a plain function pointer to it is called like a free function.
    auto agregar = &Constructor::agregar;

    agregar(p, c.E("Comandas") || c.E("Domicilios"), QStringLiteral("Vender"), 20);
    agregar(p, c.E("Compras y Gastos"), QStringLiteral("Comprar"), 6);

    // The group button appears when any of the three entities is enabled; each entry inside
    // follows its own entity.
    if (c.E("Caja") || c.E("Egresos") || c.E("Entrega Efectivo")) {
        agregar(p, true, QStringLiteral("Caja"), 4);
        // operator[] creates the group's list on first use, so SubMenus gets the key even if no
        // entry is added.
        auto& g = s[QStringLiteral("Caja")];
        agregar(g, c.E("Caja"), QStringLiteral("Movimiento de Caja"), 4);
        agregar(g, c.E("Entrega Efectivo"), QStringLiteral("Traslado de Efectivo"), 4);
        agregar(g, c.E("Caja"), QStringLiteral("Abono Pre-Pago"), 4);
    }

    if (c.E("Inventarios") || c.E("Productos") || c.E("Recetas")) {
        agregar(p, true, QStringLiteral("Bodega"), 23);
        auto& g = s[QStringLiteral("Bodega")];
        agregar(g, c.E("Productos"), QStringLiteral("Productos"), 23);
        agregar(g, c.E("Inventarios"), QStringLiteral("Inventarios"), 12);
        // The Inventarios list is filled whenever the Bodega block runs, even when the Inventarios
        // entry itself was not added.
        auto& i = s[QStringLiteral("Inventarios")];
        // While sales are still zero, Registrar Saldo Insumos alone is enough; once the day has
        // any sale, the after-first-sale right is needed too. Sales are read only once here, so
        // RechazoOpcion checks the same rule again when the entry is chosen.
        agregar(i, c.F("Registrar Saldo Insumos") && (c.F("Registrar Saldo despues de la primera venta") || ventasDelDia.EsCero()),
                QStringLiteral("Registrar Saldo"), 12);
        agregar(i, c.F("Registrar Remisiones"), QStringLiteral("Remisiones"), 12);
        agregar(i, c.F("Trasladar Productos Insumos"), QStringLiteral("Trasladar Productos"), 12);
        agregar(i, c.F("Registrar Produccion"), QStringLiteral("Registrar Produccion"), 12);
    }

    if (c.E("Cuentas por Pagar")) {
        agregar(p, true, QStringLiteral("Creditos"), 7);
        auto& g = s[QStringLiteral("Creditos")];
        const bool consultar = c.F("Consultar Cuentas por Pagar");
        // The list is offered to every user with the entity; the three other entries need the
        // consult right.
        agregar(g, true, QStringLiteral("Lista de Creditos"), 12);
        agregar(g, consultar, QStringLiteral("Ventas a Credito"), 7);
        agregar(g, consultar, QStringLiteral("Compras a Credito"), 7);
        agregar(g, consultar, QStringLiteral("Historico Cuentas Cerradas"), 7);
    }

    if (c.E("Estadisticas")) {
        agregar(p, true, QStringLiteral("Estadisticas"), 10);
        auto& g = s[QStringLiteral("Estadisticas")];
        agregar(g, c.alguna({"Resumen de Ventas", "Rendimiento Mesero", "Ventas por medio de Pago",
                             "Movimiento Mensual Productos Cantidad", "Movimiento Mensual Productos Valor", "Cortesias",
                             "Costo de Venta", "Historico de Facturas"}),
                QStringLiteral("Estadistica de Ventas"), 10);
        // Inventory statistics are also offered through the Saldos or Compras y Gastos entities,
        // without any of the listed functions.
        agregar(g, c.alguna({"Consultar Inconsistencias", "Consultar Movimiento", "Consultar Consumo", "Consultar Costos",
                             "Consultar Kardex"}) || c.E("Saldos") || c.E("Compras y Gastos"),
                QStringLiteral("Estadistica de Inventarios"), 23);
        agregar(g, c.E("Correcciones"), QStringLiteral("Auditoria"), 10);
        agregar(g, c.F("Consultar Asistencia"), QStringLiteral("Asistencia"), 21);

        // Filled whether or not the Estadistica de Ventas entry was added to its group.
        auto& v = s[QStringLiteral("Estadistica de Ventas")];
        agregar(v, c.F("Resumen de Ventas"), QStringLiteral("Resumen Ventas"), 10);
        agregar(v, c.F("Resumen de Ventas"), QStringLiteral("Tiempos de Servicio"), 10);
        // Each of the two captions has its own form in Pantallas, so the mode also picks the
        // screen.
        agregar(v, c.F("Rendimiento Mesero"),
                modoFuncionamiento == 3 ? QStringLiteral("Rendimiento Estilista") : QStringLiteral("Rendimiento Mesero"), 10);
        agregar(v, c.F("Ventas por medio de Pago"), QStringLiteral("Ventas"), 10);
        agregar(v, c.alguna({"Movimiento Mensual Productos Cantidad", "Movimiento Mensual Productos Valor"}),
                QStringLiteral("Movimiento Mensual"), 10);
        agregar(v, c.F("Cortesias"), QStringLiteral("Cortesias"), 10);
        agregar(v, c.F("Costo de Venta"), QStringLiteral("Costo de Venta"), 10);
        agregar(v, c.F("Historico de Facturas"), QStringLiteral("Historico de Facturas"), 10);
        // One right, Historico de Facturas, yields two entries.
        agregar(v, c.F("Historico de Facturas"), QStringLiteral("Relacion para exportación"), 10);

        auto& n = s[QStringLiteral("Estadistica de Inventarios")];
        agregar(n, c.F("Consultar Inconsistencias"), QStringLiteral("Inconsistencias de Inventario"), 23);
        agregar(n, c.F("Consultar Saldo Insumos"), QStringLiteral("Consultar Saldo"), 23);
        agregar(n, c.F("Consultar Movimiento"), QStringLiteral("Moviemiento inventario"), 23);
        agregar(n, c.F("Registrar Remisiones"), QStringLiteral("Lista de Remisiones"), 23);
        agregar(n, c.F("Registrar Remisiones"), QStringLiteral("Consultar Remisiones"), 23);
        agregar(n, c.F("Consultar Costos"), QStringLiteral("Consultar Costos"), 23);
        agregar(n, c.F("Consultar Kardex"), QStringLiteral("Kardex"), 23);
        agregar(n, c.E("Compras y Gastos"), QStringLiteral("Relación Insumo - Proveedor"), 23);
    }

    agregar(p, c.E("Contabilidad"), QStringLiteral("Contabilidad"), 24);
    // Mi Asistencia, Configuracion and Salir are added for everyone, so every main column has at
    // least these three, with Salir last.
    agregar(p, true, QStringLiteral("Mi Asistencia"), 21);
    agregar(p, true, QStringLiteral("Configuracion"), 8);
    auto& g = s[QStringLiteral("Configuracion")];
    agregar(g, c.F("Modificar Empleados"), QStringLiteral("Usuarios"), 19);
    agregar(g, c.F("Modificar Configuracion"), QStringLiteral("Configuracion General"), 8);
    agregar(g, c.alguna({"Modificar Egresos", "Registrar Egresos", "Eliminar Egresos"}),
            QStringLiteral("Registro y Modificacion de Egresos"), 4);
    agregar(g, c.F("Modificar Accesos"), QStringLiteral("Configurar Accesos"), 19);
    agregar(g, c.F("Modificar Mesas"), QStringLiteral("Mapa de Mesas"), 14);
    agregar(g, c.F("Modificar Configuracion"), QStringLiteral("Metas"), 10);
    agregar(g, c.E("Proveedores"), QStringLiteral("Información proveedores"), 15);
    agregar(g, c.E("Clientes"), QStringLiteral("Información Clientes"), 5);
    // Everyone's own account: the screen asks for no right.
    agregar(g, true, QStringLiteral("Consultar Cuenta Personal"), 9);
    agregar(g, true, QStringLiteral("Cambio de Contraseña"), 9);
    agregar(p, true, QStringLiteral("Salir"), 22);
    return m;
}

namespace {
// The caption must match the text given in CargarMenu exactly, or the entry opens nothing.
struct Opcion {
    const char* caption;
    const char* pantalla;
};
// The dispatch table: caption and the form it opens.
const Opcion Pantallas[] = {
    {"Vender", "FrmPedido"},
    {"Comprar", "DialogCyG"},
    {"Movimiento de Caja", "FrmCaja"},
    {"Traslado de Efectivo", "frmEntregaEfectivo"},
    {"Productos", "dlgProductos"},
    {"Ventas a Credito", "frmCreditos"},
    {"Inconsistencias de Inventario", "DialogInconsistenciasInventario"},
    {"Registrar Saldo", "FrmIInv"},
    {"Remisiones", "frmRemision"},
    {"Kardex", "DialogKardex"},
    {"Consultar Saldo", "FrmVerInvt"},
    {"Moviemiento inventario", "DialogDtllMovInsumo"},
    {"Lista de Remisiones", "frmRemisiones"},
    {"Trasladar Productos", "FrmMInventarios"},
    {"Registrar Produccion", "DialogProduccion"},
    {"Auditoria", "FrmCorrecciones"},
    {"Usuarios", "FrmAcceso"},
    {"Cambio de Contraseña", "FrmClave"},
    {"Relacion para exportación", "frmExportacionVentas"},
    {"Contabilidad", "FrmRMes"},
    {"Configurar Accesos", "frmConfigAccesos"},
    {"Configuracion General", "DialogConfiguracion"},
    {"Historico de Facturas", "DialogHistoricoFacturas"},
    {"Relación Insumo - Proveedor", "frmComprasProveedor"},
    {"Mapa de Mesas", "DialogConfigMesas"},
    {"Registro y Modificacion de Egresos", "DialogEgresos"},
    {"Resumen Ventas", "FrmRVentas"},
    {"Tiempos de Servicio", "frmTiemposServicio"},
    {"Rendimiento Mesero", "DialogRendimientoMeseros"},
    {"Rendimiento Estilista", "dlgRendimientoEstilista"},
    {"Ventas", "FrmEVentas"},
    {"Movimiento Mensual", "DialogUnidadesVendidas"},
    {"Cortesias", "DialogCortesias"},
    {"Costo de Venta", "DialogCostosyUtilidades"},
    {"Lista de Creditos", "frmCCxPg"},
    {"Compras a Credito", "DialogCxPProveedores"},
    {"Información Clientes", "FrmInfoClientes"},
    {"Información proveedores", "FrmInfoProveedores"},
    {"Consultar Costos", "dlgCostoEstimado"},
    {"Historico Cuentas Cerradas", "dlgHistoricoCxPg"},
    {"Mi Asistencia", "DialogAsistIndividual"},
    {"Metas", "FrmAsigMetas"},
    {"Abono Pre-Pago", "frmRPrePago"},
    {"Consultar Cuenta Personal", "dlgCuentaPersonal"},
    {"Consultar Remisiones", "frmHistoricoRemisiones"},
};
// Every key that CargarMenu puts into SubMenus is listed here; a group added there but not here
// would be treated as a screen caption or as nothing.
const char* const Grupos[] = {"Caja", "Bodega", "Inventarios", "Creditos", "Estadisticas",
                              "Estadistica de Ventas", "Estadistica de Inventarios", "Configuracion"};
}

// Linear search with exact, case-sensitive comparison; the first matching row wins, and no match
// gives an empty string.
QString PantallaOpcion(const QString& caption)
{
    for (const auto& o : Pantallas)
        if (caption == QString::fromUtf8(o.caption))
            return QString::fromUtf8(o.pantalla);
    return {};
}

// The order follows Pantallas, not the menu.
QStringList CaptionsConPantalla()
{
    QStringList r;
    for (const auto& o : Pantallas)
        r << QString::fromUtf8(o.caption);
    return r;
}

AccionMenu AccionOpcion(const QString& caption)
{
    // Groups are checked before Salir and the forms, so a caption found in both tables would open
    // its submenu.
    for (const char* g : Grupos)
        if (caption == QString::fromUtf8(g))
            return AccionMenu::SubMenu;
    if (caption == QLatin1String("Salir"))
        return AccionMenu::Salir;
    // Any other caption is a screen only when PantallaOpcion finds a form for it.
    return PantallaOpcion(caption).isEmpty() ? AccionMenu::Ninguna : AccionMenu::Pantalla;
}

QString RechazoOpcion(const QString& caption, const clsUsuario& usuario, int productosRegistrados, Dinero ventasDelDia)
{
    // Uses the count passed in, so the caller decides when to query the catalogue; zero products
    // blocks selling.
    if (caption == QLatin1String("Vender") && productosRegistrados == 0)
        return QStringLiteral("No hay productos registrados");
    // Compares with a default-constructed Dinero, the same rule CargarMenu applied when it built
    // the menu: after the first sale, Registrar Saldo needs its own right.
    if (caption == QLatin1String("Registrar Saldo") && ventasDelDia > Dinero()
        && !usuario.FuncionActiva(QStringLiteral("Registrar Saldo despues de la primera venta")))
        return QStringLiteral("Funcion no Habilidata");
    // An empty string lets the caption open.
    return {};
}
