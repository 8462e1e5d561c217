// Control row, counters and invoice numbering.
#include "orders/DAO_Comandas.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Correcciones.h"
#include "orders/DiaTrabajo.h"
#include "orders/ErrorComanda.h"
#include "orders/Numeros.h"
#include "orders/RegistroControl.h"
#include "data/VariablesEntorno.h"
#include "orders/LibroComandas.h"

#include <QDate>

namespace {
const QString& kControl = RegistroControl::Condicion();

Recordset control(const QString& columnas)
{
    return ConnAdmin->Query(QStringLiteral("SELECT %1 FROM COMANDAS WHERE %2").arg(columnas, kControl));
}
}

int DAO_Comandas::consecutivo()
{
    return int(LibroComandas::Incrementar(QStringLiteral("Cantidad")));
}

int DAO_Comandas::consecutivos(int n)
{
    // On SQLite an UPDATE ... RETURNING builds and drops a temporary table at every run, which
    // costs more than reading the counter back in the same transaction; the server returns it.
    if (ConnAdmin->motor() == Motor::PostgreSQL)
        return int(LibroComandas::Incrementar(QStringLiteral("Cantidad"), n)) - n + 1;
    return EnTransaccion(*ConnAdmin, [&] {
        LibroComandas::SumarAlContador(n);
        const Recordset rs = control(QStringLiteral("Cantidad"));
        if (rs.Eof())
            throw ErrorBD(-6, QStringLiteral("No se encontró el registro del contador COMANDAS.Cantidad"));
        return int(rs.Entero(QStringLiteral("Cantidad"))) - n + 1;
    });
}

void DAO_Comandas::ReiniciarConsecutivo()
{
    LibroComandas::ReiniciarContador();
}

Dinero DAO_Comandas::saldoInicial()
{
    try {
        Recordset rs = control(QStringLiteral("Valor"));
        return rs.Eof() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error Saldo Inicial"));
        return {};
    }
}

void DAO_Comandas::CambiarSaldoInicial(Dinero saldo)
{
    LibroComandas::FijarSaldoInicial(saldo.Campo());
}

QVector<int> DAO_Comandas::LimiteFacturas()
{
    Recordset rs = control(QStringLiteral("IdFactura, IdProducto"));
    if (rs.Eof())
        return {0, 0};
    return {int(rs.Entero(QStringLiteral("IdFactura"))), int(rs.Entero(QStringLiteral("IdProducto")))};
}

double DAO_Comandas::getFacturaInicial()
{
    Recordset rs = control(QStringLiteral("IdProducto"));
    return rs.Eof() ? 0 : double(rs.Entero(QStringLiteral("IdProducto")));
}

double DAO_Comandas::getFacturaUltima()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT MAX(IdFactura) AS id FROM COMANDAS WHERE NOT (%1)").arg(kControl));
    double ultima = 1;
    if (!rs.Eof() && !rs.Field(QStringLiteral("id")).isNull()) {
        Recordset c = control(QStringLiteral("IdFactura AS id"));
        ultima = c.Eof() || c.Field(QStringLiteral("id")).isNull() ? 1 : double(c.Entero(QStringLiteral("id")) - 1);
    }
    return ultima == 0 ? getFacturaInicial() : ultima;
}

int DAO_Comandas::getIdFacturaActual()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdFactura FROM RegistroControl"));
    if (rs.Eof() || rs.Field(QStringLiteral("IdFactura")).isNull())
        return 1;
    return int(rs.Entero(QStringLiteral("IdFactura")));
}

int DAO_Comandas::tomarFactura(std::optional<QDate>* dia)
{
    // Only numbers inside the authorised range ("Factura Inicial" .. "Factura Final") are given.
    const qlonglong inicial = qlonglong(NumerosComanda::LeerO(ajustes().facturacion.FacturaInicial));
    const qlonglong final = qlonglong(NumerosComanda::LeerO(ajustes().facturacion.FacturaFinal));
    auto comprobar = [&] {
        Recordset rs = control(QStringLiteral("IdFactura"));
        if (rs.Eof())
            throw ErrorComanda(QStringLiteral("No existe el registro de control de la tabla de comandas: no se puede numerar la factura."));
        const qlonglong actual = rs.Entero(QStringLiteral("IdFactura"));
        if (actual <= 0)
            throw ErrorComanda(QStringLiteral("El registro de control no tiene un número de factura válido (%1): no se puede numerar la factura.").arg(actual));
        if (final > 0 && actual > final)
            throw ErrorComanda(QStringLiteral("Se agotó la numeración de facturas autorizada: la factura %1 pasa de la Factura Final %2. "
                                              "No se puede facturar hasta registrar una nueva resolución de facturación.").arg(actual).arg(final));
        if (inicial > 0 && actual < inicial)
            throw ErrorComanda(QStringLiteral("La factura %1 está antes de la Factura Inicial autorizada %2: no se puede facturar.").arg(actual).arg(inicial));
    };
    // The range is part of the counter's condition: the checks that say why run only when no
    // number was given, and a settlement pays one statement for its number.
    QString condicion = kControl + QStringLiteral(" AND IdFactura > 0");
    Parametros p;
    if (final > 0) {
        condicion += QStringLiteral(" AND IdFactura <= ?");
        p << final;
    }
    if (inicial > 0) {
        condicion += QStringLiteral(" AND IdFactura >= ?");
        p << inicial;
    }
    // The working date comes back with the number: a close that moved it first shows here.
    Recordset rs;
    try {
        rs = LibroComandas::TomarFactura(condicion, p);
    } catch (const ErrorBD& e) {
        // A refusal of the engine (a lock waited for too long, a lost server) spoils the open
        // transaction and is itself the reason: nothing more is run in it.
        if (!ConnAdmin->TransaccionAnulada() && !dynamic_cast<const ErrorConexion*>(&e))
            comprobar();
        throw;
    }
    if (rs.Eof()) {
        // No row matched: say why, or another terminal took the last number of the range.
        comprobar();
        throw ErrorBD(-6, QStringLiteral("No se encontró el registro del contador COMANDAS.IdFactura"));
    }
    if (dia)
        *dia = DiaTrabajo::Guardada(rs.Field(1));
    return int(rs.Field(0).toLongLong() - 1);
}

int DAO_Comandas::SiguienteFactura()
{
    try {
        Recordset rs = control(QStringLiteral("IdFactura"));
        if (!rs.Eof() && rs.Entero(QStringLiteral("IdFactura")) <= 0)
            return int(rs.Entero(QStringLiteral("IdFactura")));
        return tomarFactura();
    } catch (const std::exception&) {
        return -1;
    }
}

bool DAO_Comandas::SubirSiguienteFactura(qlonglong facturaInicial)
{
    return LibroComandas::SubirFactura(facturaInicial);
}

int DAO_Comandas::IdFacturaCuenta(const QString& Mesa, bool modificacion)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT MAX(IdFactura) AS ID FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {Mesa});
    const int n = rs.Eof() ? 0 : int(rs.Entero(QStringLiteral("ID")));
    if (!modificacion || n > 0)
        return n;
    return TomarFacturaCuenta(Mesa);
}

int DAO_Comandas::TomarFacturaCuenta(const QString& Mesa)
{
    const int n = numeroFacturaCuenta(Mesa);
    DAO_Correcciones().registrar(TextoAsignacionFactura + Mesa, QStringLiteral("Asignacion idFactura"), QStringLiteral("Comandas"), 1,
                                 QString::number(n), Mesa);
    return n;
}

int DAO_Comandas::numeroFacturaCuenta(const QString& Mesa, std::optional<QDate>* dia)
{
    int n = 0;
    // The counter is taken atomically; a retry only covers a passing failure of the engine.
    for (int intento = 1;; ++intento) {
        try {
            n = tomarFactura(dia);
            break;
        } catch (const ErrorComanda&) {
            throw;
        } catch (const ErrorBD& e) {
            // a wait past the lock limit already took its time: no second wait
            if (intento >= 3 || dynamic_cast<const ErrorConexion*>(&e) || ConnAdmin->EnTransaccion()
                || e.Estado() == QLatin1String("55P03"))
                throw ErrorComanda(QStringLiteral("No se pudo tomar un número de factura para la mesa %1: %2").arg(Mesa, e.Descripcion()));
        }
    }
    return n;
}

int DAO_Comandas::SetIdComandServer(int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT COUNT(*) AS n, MAX(idComandServer) AS s FROM COMANDAS WHERE IdFactura = ?"), {idFactura});
    if (rs.Eof() || rs.Entero(QStringLiteral("n")) == 0)
        return 0;
    if (const int s = int(rs.Entero(QStringLiteral("s"))); s != 0)
        return s;
    const int s = int(LibroComandas::Incrementar(QStringLiteral("idComandServer")) - 1);
    LibroComandas::NumerarServidor(s, idFactura);
    // Another terminal may have numbered the invoice at the same moment: its number stands.
    Recordset otra = ConnAdmin->Query(QStringLiteral("SELECT MAX(idComandServer) AS s FROM COMANDAS WHERE IdFactura = ?"), {idFactura});
    return otra.Eof() ? s : int(otra.Entero(QStringLiteral("s")));
}

int DAO_Comandas::getIdComandServer(int idFactura)
{
    // A numbered invoice gets its server order number now, so that the number printed is
    // the one it keeps.
    if (idFactura > 0)
        if (const int s = SetIdComandServer(idFactura); s > 0)
            return s;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idComandServer FROM RegistroControl"));
    const qlonglong s = rs.Eof() ? 0 : rs.Entero(QStringLiteral("idComandServer"));
    return s > 0 ? int(s) : 1;
}

void DAO_Comandas::InicializarTabla()
{
    LibroComandas::EliminarSalvoControl();
}
