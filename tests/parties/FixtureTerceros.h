/*
 * Gives the party and account tests a shared fixture on top of PruebaBD. SetUp fixes the working
 * date at 2024-03-09 and sets FechaPagoCreditoVentas, ImprimirNotificacionesCxPg,
 * FacturacionDecimales and CupoCrediticioClientes off. It also sets the branch and establishment,
 * sends invoices to the "Caja" printer and signs in ANA CAJERA. The helpers write CXPG entries
 * straight into the table and read CXPG, COMANCYG and the outbox back, so each test books a state
 * and checks what the code under test left. TearDown signs out and clears the branch key and code
 * before the base tear-down.
 */
#pragma once
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "shell/clsUsuario.h"

// A business on its working day (not the PC's), with a signed-in cashier, on a fresh database
// of each engine.
class PruebaTerceros : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // Later expectations such as FechaPago '2024-03-09' come from this working date, not from
        // the PC clock.
        PonerFechaTrabajo(QDate(2024, 3, 9));
        FijarAjuste([&](Ajustes& a) { a.creditos.FechaPagoCreditoVentas = false; });
        FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCxPg = false; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](Ajustes& a) { a.creditos.CupoCrediticioClientes = false; });
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("CLAVE1"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = QStringLiteral("0500100001"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        // The signed-in user's name is what settlements write as Supervisor and, for supplier
        // instalments, as Mesero.
        clsUsuario u;
        u.setNombre(QStringLiteral("ANA CAJERA"));
        setUsuarioActual(u);
    }
    void TearDown() override
    {
        setUsuarioActual(clsUsuario());
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal.clear(); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal.clear(); });
        PruebaBD::TearDown();
    }

    // Inserts a party with only name, document and roles set and returns the id InsertarTercero
    // gives; a customer unless told otherwise.
    int tercero(const QString& nombre, const QString& documento, bool cliente = true, bool proveedor = false)
    {
        RegistroTercero t;
        t.Nombre = nombre;
        t.IdDocumento = documento;
        t.cliente = cliente;
        t.proveedor = proveedor;
        return DAO_Terceros().InsertarTercero(t);
    }
    qlonglong contar(const QString& sql, const Parametros& p = {})
    {
        return Conn().Query(sql, p).Field(0).toLongLong();
    }
    // Outbox rows of a table code.
    qlonglong encolados(int tabla) { return contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ?"), {tabla}); }
    // filtro is pasted into the SQL as text and p binds its placeholders; rows come in key order
    // so tests can read them in insertion order.
    Recordset entradas(const QString& filtro = QStringLiteral("1 = 1"), const Parametros& p = {})
    {
        return Conn().Query(QStringLiteral("SELECT * FROM CXPG WHERE ") + filtro + QStringLiteral(" ORDER BY IDCOMANDA"), p);
    }
    Recordset caja(const QString& filtro = QStringLiteral("1 = 1"), const Parametros& p = {})
    {
        return Conn().Query(QStringLiteral("SELECT * FROM COMANCYG WHERE ") + filtro + QStringLiteral(" ORDER BY IDCOMANDA"), p);
    }
    QString estado(qlonglong id)
    {
        return Conn().Query(QStringLiteral("SELECT Estado FROM CXPG WHERE IDCOMANDA = ?"), {id}).Texto(QStringLiteral("Estado"));
    }
    // An open entry as another subsystem would have left it.
    qlonglong entrada(int cuenta, double valor, const QString& concepto, const QString& factura, const QString& fecha = QStringLiteral("2024-03-09"),
                      const QString& estado = QStringLiteral("Pendiente"), const QVariant& fechaPago = {})
    {
        // Nombre takes the party's stored name, loaded by its id.
        const QString nombre = terceros.CargarTercero(cuenta).Nombre;
        // IdEmpleado holds the account id, Supervisor 'LUIS' and Ok 0; a missing fechaPago is
        // bound as a NULL of string type rather than as an invalid QVariant.
        return Conn().Insert(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, "
                                            "Concepto, Ok, IdProducto, Supervisor, IdFactura, Codigo, Tercero, FechaPago) "
                                            "VALUES (?, 'Cuenta Por Cobrar', ?, 1, ?, ?, '10:00:00', ?, ?, 0, 'ND', 'LUIS', ?, 0, '0', ?)"),
                             {cuenta, nombre, valor, fecha, estado, concepto, factura,
                              fechaPago.isValid() ? fechaPago : QVariant(QMetaType::fromType<QString>())});
    }
    PersonaGuionada persona;
    DAO_CxPg cxpg;
    DAO_Terceros terceros;
};
