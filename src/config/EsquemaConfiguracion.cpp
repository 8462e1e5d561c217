// Reference rows the configuration panel edits but never creates on its own.
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "orders/RegistroControl.h"

namespace esquema_configuracion {

// The eight tax slots. A new database sells at once: under "Comun" every product takes slot 1,
// so slot 1 exists (exempt, rate 0) and the others are free ("Ninguno") until the owner names
// them. A database that already holds any tax row is left as it is.
void sembrarImpuestos(clsConnAdmin& c)
{
    Recordset rs = c.Query(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'Impuesto%' LIMIT 1"));
    if (!rs.Eof())
        return;
    for (int n = 1; n <= 8; ++n)
        c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES (?, ?, '0', 0)"),
                  {QStringLiteral("Impuesto%1").arg(n), n == 1 ? QStringLiteral("Excento") : QStringLiteral("Ninguno")});
}

// The sections of the sales summary and of the close's consolidated report. A new database
// shows what was sold, by kind of sale, by category and by payment means, what was bought and the
// cash moved; a database whose panel ever stored any of these keys keeps its choice.
void sembrarSeccionesResumen(clsConnAdmin& c)
{
    Recordset rs = c.Query(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'Imprimir Consolidado%' LIMIT 1"));
    if (!rs.Eof())
        return;
    for (const char* clave : {"Imprimir Consolidado Cierre Productos", "Imprimir Consolidado Cierre Mesa", "Imprimir Consolidado Cierre Categorias",
                              "Imprimir Consolidado Cierre Compras", "Imprimir Consolidado Cierre Medios", "Imprimir Consolidado Cierre Traslados"})
        c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES (?, '1', ' ', 0)"), {QString::fromLatin1(clave)});
}

// The tickets of the room's tables. A till that never sold prints them as an area with a
// printer is given one (the counter's and the deliveries' already print): missing, the key
// read as "Pantalla", and a new till choosing a printer for its kitchen saw nothing printed and
// nothing said. A database that sold keeps what it had.
void sembrarComandaMesa(clsConnAdmin& c)
{
    if (!c.Query(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre = 'Imprimir Comanda'")).Eof())
        return;
    if (!c.Query(QStringLiteral("SELECT IDCOMANDA FROM COMANDAS WHERE Concepto = 'Ventas' LIMIT 1")).Eof() || !c.Query(QStringLiteral("SELECT IdFactura FROM CONGEN LIMIT 1")).Eof())
        return;
    c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES ('Imprimir Comanda', 'Impresora', ' ', 0)"));
}

// A Colombian invoice must carry the business's name, NIT, DIAN resolution and authorised range:
// a new database prints them (and its address and telephone) as soon as the owner types them.
// Rows the panel already wrote keep the owner's choice; a missing row is made empty and shown.
void sembrarIdentidadVisible(clsConnAdmin& c)
{
    for (const char* clave : {"Nombre Establecimiento", "Numero Identificacion", "Direccion", "Telefono 1", "Regimen",
                              "Resolucion Dian Facturacion", "Resolucion Dian Fecha", "Factura Inicial", "Factura Final"}) {
        const QString nombre = QString::fromLatin1(clave);
        if (c.Query(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre = ?"), {nombre}).Eof())
            c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2, visible) VALUES (?, '', ' ', 0, 1)"), {nombre});
    }
}

// The papers of the daily close: a new database prints the cash reconciliation, the invoices,
// the sales by line, the consolidated report and the voided invoices. A database whose panel
// ever stored any of them keeps its choice.
void sembrarInformesCierre(clsConnAdmin& c)
{
    const QStringList claves{QStringLiteral("Imprimir Cuadre Caja"), QStringLiteral("Imprimir Relacion Facturas"),
                             QStringLiteral("Imprimir Ventas Linea"), QStringLiteral("Imprimir Consolidado Cierre"),
                             QStringLiteral("Imprimir Anulaciones Cierre")};
    for (const QString& clave : claves)
        if (!c.Query(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre = ?"), {clave}).Eof())
            return;
    for (const QString& clave : claves)
        c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES (?, '1', ' ', 0)"), {clave});
}

// Supplies ticked "Lo cuento" are counted on a list: a new database has one to count them on.
void sembrarListaInventario(clsConnAdmin& c)
{
    if (c.Query(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'Inventario%' LIMIT 1")).Eof())
        c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES ('Inventario1', 'GENERAL', ' ', 0)"));
}

// A database never used: nothing sold, bought, paid or closed, and every tax and payment means
// still as the first steps left them (slot 1 "Excento", cash, the rest "Ninguno" and inactive).
bool nuncaUsada(clsConnAdmin& c)
{
    // the control rows of the orders' and the purchases' tables are there from the start
    for (const char* tabla : {"COMANDAS", "COMANCYG", "CONGEN", "CXPG"})
        if (!c.Query(QStringLiteral("SELECT 1 FROM %1 WHERE NOT (%2) LIMIT 1").arg(QString::fromLatin1(tabla), RegistroControl::Condicion())).Eof())
            return false;
    return c.Query(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'Impuesto%' AND Descripcion <> 'Ninguno' "
                                  "AND NOT (Nombre = 'Impuesto1' AND Descripcion = 'Excento') LIMIT 1")).Eof()
        && c.Query(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'Medios de Pago%' AND Vr <> '0' "
                                  "AND (Descripcion <> 'Ninguno' OR visible <> 0 OR COALESCE(Usuario, '') <> '') LIMIT 1")).Eof();
}

// A new owner sells on credit, against a reservation's deposit and as a courtesy, and charges
// the Colombian taxes, without guessing the names the program's own flows look for. The prepaid
// account means is there to be switched on. Over an owner's data nothing is touched.
void sembrarMediosEImpuestos(clsConnAdmin& c)
{
    if (!nuncaUsada(c))
        return;
    struct Impuesto { int casilla; const char* nombre; const char* tasa; };
    for (const Impuesto& i : {Impuesto{2, "IVA 19%", "19"}, Impuesto{3, "IVA 5%", "5"}, Impuesto{4, "Impoconsumo 8%", "8"}})
        c.comando(QStringLiteral("UPDATE XX0100 SET Descripcion = ?, Vr = ? WHERE Nombre = ?"),
                  {QString::fromUtf8(i.nombre), QString::fromLatin1(i.tasa), QStringLiteral("Impuesto%1").arg(i.casilla)});
    struct Medio { int codigo; const char* nombre; const char* usuario; bool activo; };
    for (const Medio& m : {Medio{6, "Credito", "CLIENTE, ", true}, Medio{7, "Reservas", "", true}, Medio{8, "Cortesia", "", true},
                           Medio{9, "Cupo Credito", "", false}})
        c.comando(QStringLiteral("UPDATE XX0100 SET Descripcion = ?, Usuario = ?, visible = ? WHERE Nombre = 'Medios de Pago Tarjeta' AND Vr = ?"),
                  {QString::fromUtf8(m.nombre), QString::fromUtf8(m.usuario), m.activo ? 1 : 0, QString::number(m.codigo)});
}

const RegistroEsquema registroEsquemaConfiguracion(QStringLiteral("configuracion"), 230,
                                                   {sembrarImpuestos, sembrarSeccionesResumen, sembrarComandaMesa,
                                                    sembrarIdentidadVisible, sembrarInformesCierre, sembrarListaInventario,
                                                    sembrarMediosEImpuestos});

} // namespace esquema_configuracion
