/*
 * Defines the shell's part of the database schema: one registered step that creates the staff
 * table PW and the access tables, then fills them. The function catalogue in Catalogo is written
 * into FUNCIONES, five profiles into ACCESOS, and darFunciones links profiles to functions in
 * Acceso_Funcion by matching function names. Last comes the master user, first as a row of
 * TERCEROS and then as the PW row that points to it through the id that insert returns. Column
 * types are braced placeholders handed to Esquema::Ejecutar, not concrete SQL types.
 */
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "shell/ReglasClave.h"

#include <QStringList>

namespace {
// One catalogue row: id becomes FUNCIONES.ID and the IDFUNCION a profile is granted; entidad
// groups functions; nombre is the text that screens, menus and profile lists match exactly, and
// FUNCIONES keeps it UNIQUE, so two rows with one name would make the catalogue insert fail.
struct Funcion {
    int id;
    const char* entidad;
    const char* nombre;
};

// Every function and entity name that a screen or a menu entry asks for. Entities are enabled
// through their functions, so an entity that screens only ask about gets one function of its own.
const Funcion Catalogo[] = {
    {1, "Comandas", "Imprimir Pre-Cuenta"},
    {2, "Comandas", "Trasladar Productos Comandas"},
    {3, "Comandas", "Eliminar Comandas No Despachadas"},
    {4, "Comandas", "Eliminar Comandas Despachadas"},
    {5, "Comandas", "Registrar Descuento"},
    {6, "Comandas", "Cerrar Cuentas"},
    {7, "Comandas", "Abrir Cajon Monedero"},
    {10, "Domicilios", "Registrar Domicilios"},
    {20, "Caja", "Consultar Saldo Caja"},
    {21, "Caja", "Cierre"},
    {22, "Caja", "Consultar Facturas"},
    {23, "Caja", "Reversar Facturas"},
    {24, "Caja", "Registrar Cortesias"},
    {25, "Caja", "Modificar Propina"},
    {26, "Caja", "Consultar Valor Propinas"},
    {30, "Egresos", "Registrar Egresos"},
    {31, "Egresos", "Modificar Egresos"},
    {32, "Egresos", "Eliminar Egresos"},
    {40, "Entrega Efectivo", "Consultar Entrega Efectivo"},
    {41, "Entrega Efectivo", "Registrar Entrega Efectivo"},
    {50, "Compras y Gastos", "Registrar Compras y Gastos"},
    {51, "Compras y Gastos", "Modificar Compras y Gastos"},
    {52, "Compras y Gastos", "Eliminar Compras y Gastos"},
    {60, "Inventarios", "Registrar Saldo Insumos"},
    {61, "Inventarios", "Registrar Saldo despues de la primera venta"},
    {62, "Inventarios", "Registrar Remisiones"},
    {63, "Inventarios", "Trasladar Productos Insumos"},
    {64, "Inventarios", "Registrar Produccion"},
    {65, "Inventarios", "Eliminar Traslados"},
    {70, "Productos", "Modificar Productos"},
    {75, "Recetas", "Modificar Recetas"},
    {80, "Saldos", "Consultar Saldo Insumos"},
    {81, "Saldos", "Consultar Inconsistencias"},
    {82, "Saldos", "Consultar Movimiento"},
    {83, "Saldos", "Consultar Consumo"},
    {84, "Saldos", "Consultar Costos"},
    {85, "Saldos", "Consultar Kardex"},
    {90, "Cuentas por Pagar", "Consultar Cuentas por Pagar"},
    {91, "Cuentas por Pagar", "Registrar Cuentas por Pagar"},
    {100, "Estadisticas", "Resumen de Ventas"},
    {101, "Estadisticas", "Rendimiento Mesero"},
    {102, "Estadisticas", "Ventas por medio de Pago"},
    {103, "Estadisticas", "Movimiento Mensual Productos Cantidad"},
    {104, "Estadisticas", "Movimiento Mensual Productos Valor"},
    {105, "Estadisticas", "Cortesias"},
    {106, "Estadisticas", "Costo de Venta"},
    {107, "Estadisticas", "Historico de Facturas"},
    {110, "Correcciones", "Consultar Correcciones"},
    {120, "Asistencia", "Consultar Asistencia"},
    {130, "Contabilidad", "Consultar Contabilidad"},
    {140, "Proveedores", "Registrar Proveedores"},
    {150, "Clientes", "Registrar Clientes"},
    {160, "Reservas", "Registrar Reservas"},
    {170, "Configuracion", "Modificar Configuracion"},
    {171, "Configuracion", "Modificar Accesos"},
    {172, "Configuracion", "Registrar Accesos"},
    {173, "Configuracion", "Modificar Empleados"},
    {174, "Configuracion", "Modificar Mesas"},
};

// Profiles are made of function names, not ids, and darFunciones ignores a name that is absent
// from Catalogo. MESERO's two names also turn on the Comandas and Domicilios entities, which is
// what the Vender button asks for.
const QStringList PerfilMesero{"Imprimir Pre-Cuenta", "Registrar Domicilios"};
// Twelve names for CAJERO, every one present in Catalogo; matching is exact and case-sensitive.
const QStringList PerfilCajero{"Imprimir Pre-Cuenta", "Trasladar Productos Comandas", "Eliminar Comandas No Despachadas",
                               "Registrar Descuento", "Cerrar Cuentas", "Abrir Cajon Monedero", "Registrar Domicilios",
                               "Consultar Facturas", "Registrar Cortesias", "Registrar Egresos",
                               "Registrar Entrega Efectivo", "Registrar Clientes"};

// Walks Catalogo, not the list, so each function is granted at most once per profile whatever
// duplicates the list has; an empty list grants the whole catalogue, which is how ADMINISTRADOR
// gets everything.
void darFunciones(clsConnAdmin& c, const QString& perfil, const QStringList& funciones)
{
    for (const auto& f : Catalogo)
        if (funciones.isEmpty() || funciones.contains(QString::fromUtf8(f.nombre)))
            c.comando(QStringLiteral("INSERT INTO Acceso_Funcion (ACCESO, IDFUNCION) VALUES (?, ?)"), {perfil, f.id});
}
}

// The staff register and the access profiles. A new database lets its first person in: the
// catalogue of functions, an administrator profile holding all of them, and the master user
// (code 101, password the default one, which the first log-in has changed).
static const RegistroEsquema registroEsquemaShell(QStringLiteral("shell"), 30, {
    [](clsConnAdmin& c) {
        // PW.IdTercero is the key and is taken from TERCEROS; IdEmpleado, the code typed at
        // log-in, gets its own unique index below.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE PW (IdTercero {ENTERO} PRIMARY KEY, IdEmpleado {ENTERO} NOT NULL, Nombre {TEXTO}, "
            "Documento {TEXTO}, PW {TEXTO}, Nick {TEXTO}, Acceso {TEXTO}, Labor {TEXTO}, Lugar {TEXTO}, Fecha {FECHA}, "
            "Base {DOBLE} DEFAULT 0, Direccion {TEXTO}, Telefono {TEXTO}, Imagen {BINARIO}, Actualiza {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE UNIQUE INDEX PW_IDEMPLEADO ON PW (IdEmpleado)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX PW_NOMBRE ON PW (Nombre)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE ACCESOS (Acceso {TEXTO} PRIMARY KEY)"));
        // The composite key keeps one row per profile and function.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE Acceso_Funcion (ACCESO {TEXTO} NOT NULL, IDFUNCION {ENTERO} NOT NULL, PRIMARY KEY (ACCESO, IDFUNCION))"));
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE FUNCIONES (ID {ENTERO} PRIMARY KEY, ENTIDAD {TEXTO} NOT NULL, FUNCION {TEXTO} NOT NULL UNIQUE)"));

        // The catalogue goes in before any profile is granted, so every IDFUNCION that
        // darFunciones writes exists in FUNCIONES.
        for (const auto& f : Catalogo)
            c.comando(QStringLiteral("INSERT INTO FUNCIONES (ID, ENTIDAD, FUNCION) VALUES (?, ?, ?)"),
                      {f.id, QString::fromUtf8(f.entidad), QString::fromUtf8(f.nombre)});
        // CLIENTE and PROVEEDOR get a profile row but no functions below.
        for (const char* p : {"ADMINISTRADOR", "CAJERO", "MESERO", "CLIENTE", "PROVEEDOR"})
            c.comando(QStringLiteral("INSERT INTO ACCESOS (Acceso) VALUES (?)"), {QString::fromLatin1(p)});
        darFunciones(c, QStringLiteral("ADMINISTRADOR"), {});
        darFunciones(c, QStringLiteral("CAJERO"), PerfilCajero);
        darFunciones(c, QStringLiteral("MESERO"), PerfilMesero);

        // Insert returns the new row's id, which is reused as IdTercero of the master user; the
        // statement binds thirteen values and fixes empleado to 1, and it needs TERCEROS to exist
        // when this step runs.
        const qlonglong id = c.Insert(QStringLiteral(
            "INSERT INTO TERCEROS (IdDocumento, Nombre, representante, TipoDocumento, Persona, regimen, Direccion, Ciudad, "
            "Telefono1, Telefono2, Mail, Comentarios, idCliente, empleado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
            {QStringLiteral("101"), QStringLiteral("ADMINISTRADOR"), QStringLiteral("No Definido"), QStringLiteral("No Definido"),
             QStringLiteral("No definido"), QStringLiteral("No Definido"), QStringLiteral(" "), QStringLiteral("No Definido"),
             QStringLiteral("No Definifo"), QStringLiteral("No Definifo"), QStringLiteral("No Definido"),
             QStringLiteral("No Definido"), QString()});
        // Labor MAESTRO makes Sesion::Intentar ask this user for the clock code, and the default
        // password makes ClaveInsegura force a change at first log-in; Acceso ADMINISTRADOR ties
        // the user to the full profile.
        c.comando(QStringLiteral(
            "INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Documento, PW, Nick, Acceso, Labor, Lugar, Base, Actualiza) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
            {id, 101, QStringLiteral("ADMINISTRADOR"), QStringLiteral("101"), ClavePorDefecto, QStringLiteral("Admin"),
             QStringLiteral("ADMINISTRADOR"), QStringLiteral("MAESTRO"), QStringLiteral("COLOMBIA"), QStringLiteral("X")});
    },
});
