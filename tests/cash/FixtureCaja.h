/*
 * Sets up a cash-till test on a fresh database. Each test starts on 9 March 2024 with fixed
 * settings, an opening-control row of 100,000 and four people in PW, with ANA CAJERA signed in and
 * holding no rights. PruebaCaja's helpers write sale, payment and outflow rows dated the working
 * date straight into COMANDAS and COMANCYG, and read single numbers or row counts back for
 * assertions. SetUp runs the base setup first and TearDown runs the base teardown last, because
 * every step in between writes to or reads from the database that the base fixture owns.
 */
#pragma once
#include "AjustesPrueba.h"
#include "reports/InformesCajaImpresos.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "cash/InformesCaja.h"
#include "data/VariablesEntorno.h"
#include "shell/clsUsuario.h"

#include <QStringList>

// A till on a fresh database of each engine: working date 9 March 2024, opening cash 100,000,
// a signed-in cashier and two more people who may approve (or not) a hand-over.
class PruebaCaja : public PruebaBD {
protected:
    void SetUp() override
    {
        // The base fixture must create the database before the working date, the settings and the
        // rows below can be written to it.
        PruebaBD::SetUp();
        PonerFechaTrabajo(QDate(2024, 3, 9));
        // Each setting is applied through its own FijarAjuste call. Together they turn off
        // hand-over e-mail, the tip update of the hand-over balance and the printing of outflow
        // notifications.
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        FijarAjuste([&](Ajustes& a) { a.notificaciones.EmailEntregaCaja = false; });
        FijarAjuste([&](Ajustes& a) { a.propinas.ActualizarSaldoEntrega = false; });
        FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesEgresos = false; });
        // The 'Registro de Control' row is given the value 100,000 and the working date, so the
        // day opens with that amount.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = 100000, Fecha = ? WHERE NombreProducto = 'Registro de Control'"),
                       {FechaTrabajo()});
        // Four people with IdTercero 50 to 53 and the accesses CAJERO, MESERO and MAESTRO; a test
        // signs any of them in by name with firmar.
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso) VALUES "
                                      "(50, 501, 'ANA CAJERA', '1111', 'ANA', 'CAJERO'), "
                                      "(51, 502, 'LUIS MESERO', '2222', 'LUIS', 'MESERO'), "
                                      "(52, 503, 'MARTA DUEÑA', 'o''k9', 'MARTA', 'MAESTRO'), "
                                      "(53, 504, 'PEDRO CAJERO', '4444', 'PEDRO', 'CAJERO')"));
        // With an empty list of rights, ANA starts with every right off; a test grants rights by
        // calling firmar again.
        firmar(QStringLiteral("ANA CAJERA"), {});
        // The close's and the count's printouts are only noted here, for the tests to read.
        setInformesCaja(nullptr);
        TomarInformesAnotados();
    }
    void TearDown() override
    {
        // Report registration comes back first, then a default clsUsuario clears the signed-in
        // user so it does not carry into the next test.
        RegistrarInformesCaja();
        setUsuarioActual(clsUsuario());
        PruebaBD::TearDown();
    }
    // Signs in a person with the rights given (every other right off).
    static void firmar(const QString& nombre, const QStringList& derechos)
    {
        // Each right name becomes an enabled clsFuncion keyed by that name; any name not in the
        // list has no entry.
        clsUsuario u;
        u.setNombre(nombre);
        ColeccionOrdenada<clsFuncion> funciones;
        for (const QString& d : derechos) {
            clsFuncion f;
            f.Habilitado = true;
            funciones.Add(d, f);
        }
        // The access object is shared through a QSharedPointer. setUsuarioActual then makes this
        // user the current one for the code under test.
        auto acceso = QSharedPointer<clsAccesoUsuario>::create();
        acceso->setFunciones(funciones);
        u.setAcceso(acceso);
        setUsuarioActual(u);
    }
    // A payment row of the open day (stored negative, as the settlement stores it).
    void pago(const QString& nombre, const QString& especie, double valor, const QString& hora = QStringLiteral("12:00:00"))
    {
        // The value is bound as -valor, so pago(n, "Efectivo", 30000) stores -30000. The especie
        // is written to both Especie and Detalle, on table '5' with invoice 1.
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Especie, Estado, Concepto, IdFactura, Detalle) "
            "VALUES ('5', ?, 1, ?, ?, ?, ?, 'Cancelado', 'Caja Recibido', 1, ?)"),
                       {nombre, -valor, FechaTrabajo(), hora, especie, especie});
    }
    // A HAMBURGUESA line (code 101) on table 5, paid in Efectivo at noon on the working date.
    // Unlike pago, the value is stored as given and estado goes straight into Estado.
    void venta(const QString& estado, double valor)
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Especie, Estado, Concepto, IdFactura) "
            "VALUES ('5', 'HAMBURGUESA', '101', 1, ?, ?, '12:00:00', 'Efectivo', ?, 'Ventas', 1)"),
                       {valor, FechaTrabajo(), estado});
    }
    // An outflow row of the open day.
    void salida(const QString& concepto, const QString& nombre, const QString& especie, double valor,
                const QString& estado = QStringLiteral("Cancelado"), const QString& hora = QStringLiteral("10:00:00"))
    {
        // An outflow on table '87' by ANA, stored with the value as given. It defaults to the
        // Cancelado state at 10:00:00.
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto) "
            "VALUES ('87', ?, 1, ?, ?, ?, 'ANA', ?, ?, '0', ?)"),
                       {nombre, valor, FechaTrabajo(), hora, especie, estado, concepto});
    }
    // Returns the first column of the first row as a number, or 0 when the query returns no row,
    // so a missing row and a true zero read the same.
    double uno(const QString& sql, const Parametros& p = {})
    {
        Recordset rs = Conn().Query(sql, p);
        return rs.Eof() ? 0 : ValorNumerico(rs.Field(0));
    }
    // The table and the condition are pasted into the SQL text with arg, and only p is bound. The
    // default condition counts every row.
    int cuenta(const QString& tabla, const QString& donde = QStringLiteral("1 = 1"), const Parametros& p = {})
    {
        return int(uno(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, donde), p));
    }
    // Counts the COMUNICACIONES rows whose Tabla equals the number given.
    int salientes(int tabla) { return cuenta(QStringLiteral("COMUNICACIONES"), QStringLiteral("Tabla = ?"), {tabla}); }
    PersonaGuionada persona;
};
