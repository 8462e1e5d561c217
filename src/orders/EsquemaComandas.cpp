// Tables of the order-line store: the open day's order table with its control row, the side
// dishes of its lines, the audit log and the store's own counters.
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "orders/RegistroControl.h"

#include <QDate>

namespace {

// The first invoice number of a new database: the start of the authorised range when the
// settings already hold one, else 1.
qlonglong primeraFactura(clsConnAdmin& c)
{
    if (!c.TableExists(QStringLiteral("XX0100")))
        return 1;
    // The setting's value is its Descripcion, as every setting's.
    Recordset rs = c.Query(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {QStringLiteral("Factura Inicial")});
    if (rs.Eof())
        return 1;
    bool ok = false;
    const qlonglong n = rs.Texto(QStringLiteral("Descripcion")).trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 1;
}

void crearTablas(clsConnAdmin& c)
{
    // Columns in the order the outbox copies them.
    Esquema::Ejecutar(c, QStringLiteral(
        "CREATE TABLE COMANDAS ("
        "IDCOMANDA {ID}, IdMesa {TEXTO}, NombreProducto {TEXTO}, CodigoAB {TEXTO}, Cantidad {DOBLE}, Valor {DOBLE}, "
        "Fecha {FECHA}, Hora {HORA}, Mesero {TEXTO}, Nick {TEXTO}, Especie {TEXTO}, Estado {TEXTO}, Concepto {TEXTO}, "
        "Ok {TEXTO}, DespCoc {TEXTO}, Desp {TEXTO}, Tdc {ENTERO} DEFAULT 0, Tdm {ENTERO} DEFAULT 0, Negocio {TEXTO}, "
        "Tin {TEXTO}, IdProducto {LARGO}, Detalle {TEXTO}, Detalle1 {TEXTO}, Detalle2 {TEXTO}, ImprCoc {TEXTO}, "
        "ImprM {TEXTO}, BImp {DOBLE}, ImpX {TEXTO}, ImpVr {DOBLE}, IdFactura {LARGO} DEFAULT 0, Tercero {LARGO} DEFAULT 0, "
        "Usuario {TEXTO}, EstadoServer {TEXTO}, idComandServer {LARGO} DEFAULT 0)"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COMANDAS_MESA ON COMANDAS (IdMesa, Estado)"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COMANDAS_FACTURA ON COMANDAS (IdFactura)"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COMANDAS_NOMBRE ON COMANDAS (NombreProducto)"));

    const qlonglong factura = primeraFactura(c);
    c.comando(QStringLiteral(
        "INSERT INTO COMANDAS (NombreProducto, Fecha, Valor, Cantidad, IdFactura, IdProducto, idComandServer, Tercero) "
        "VALUES (?, ?, 0, 0, ?, ?, 1, 0)"),
              {RegistroControl::Nombre(), QDate::currentDate(), factura, factura});

    // A side-dish line lives and dies with its order line.
    Esquema::Ejecutar(c, QStringLiteral(
        "CREATE TABLE ACOMPANAMIENTOS ("
        "ID {ID}, IDCOMANDA {ENTERO} NOT NULL REFERENCES COMANDAS (IDCOMANDA) ON DELETE CASCADE, "
        "NOMBREPRODUCTO {TEXTO}, CODPRODUCTO {TEXTO}, ACOMPANAMIENTO {TEXTO}, CODINSUMO {TEXTO}, "
        "CANTIDAD {DOBLE}, COSTO {DOBLE})"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_ACOMPANAMIENTOS_COMANDA ON ACOMPANAMIENTOS (IDCOMANDA)"));
    if (c.motor() == Motor::SQLite) {
        // SQLite enforces the foreign key only when each connection asks for it; the trigger
        // holds whatever the connection says.
        c.comando(QStringLiteral(
            "CREATE TRIGGER ACOMPANAMIENTOS_CON_SU_COMANDA AFTER DELETE ON COMANDAS "
            "BEGIN DELETE FROM ACOMPANAMIENTOS WHERE IDCOMANDA = OLD.IDCOMANDA; END"));
    }

    Esquema::Ejecutar(c, QStringLiteral(
        "CREATE TABLE CORRECCIONES ("
        "idComanda {ID}, idMesa {TEXTO}, NombreProducto {TEXTO}, Cantidad {DOBLE}, Valor {DOBLE}, Fecha {FECHA}, "
        "Hora {HORA}, Estado {TEXTO}, Mesero {TEXTO}, Responsable {TEXTO}, Concepto {TEXTO}, IdProducto {LARGO}, "
        "idFactura {LARGO}, HoraCorrec {HORA}, Especie {TEXTO}, Detalle {TEXTO}, idgenerado {LARGO})"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CORRECCIONES_FECHA ON CORRECCIONES (Fecha)"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CORRECCIONES_FACTURA ON CORRECCIONES (idFactura)"));

    // Numbers of the day that terminals must never share (counter and delivery tables,
    // courtesies): one row per counter and working date.
    Esquema::Ejecutar(c, QStringLiteral(
        "CREATE TABLE CONTADORES (Nombre {TEXTO} NOT NULL, Fecha {FECHA} NOT NULL, Valor {LARGO} NOT NULL DEFAULT 0, "
        "PRIMARY KEY (Nombre, Fecha))"));

    Esquema::Vista(c, QStringLiteral("RegistroControl"), QStringLiteral("SELECT * FROM COMANDAS WHERE ") + RegistroControl::Condicion());
    Esquema::Vista(c, QStringLiteral("PENDIENTES"), QStringLiteral(
        "SELECT IDCOMANDA, IdMesa, Valor, Hora, Detalle2, Mesero, Negocio FROM COMANDAS "
        "WHERE Estado = 'Pendiente' AND Concepto = 'Ventas'"));
}

const RegistroEsquema registroEsquemaComandas(QStringLiteral("comandas"), 60, {crearTablas});

} // namespace
