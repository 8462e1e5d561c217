#include "cash/DAO_EntrEfectivo.h"
#include "data/DAO_Comunicaciones.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "data/Encolar.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/clsUsuario.h"

#include <QTime>
#include <cmath>

double FigurasEntrega::EsperadoSinPropinas() const
{
    return RedondearPar(VentasEfectivo + SaldoInicial - ComprasEfectivo + Traslados + PagoProveedoresEfectivo, 2);
}

FigurasEntrega FigurasEntrega::Leer()
{
    // "00:00:00" takes the whole open day, rows of the first minute after midnight included.
    const QString dia = QStringLiteral("00:00:00");
    DAO_Comandas c;
    DAO_ComanCyG s;
    FigurasEntrega f;
    f.SaldoInicial = c.saldoInicial();
    f.VentasEfectivo = c.totalEfectivo(dia);
    f.VentasTarjeta = c.totalTarjeta(dia);
    f.PorFacturar = c.VentasPorFacturar();
    const TotalPropinas p = c.totalPropinas(dia);
    f.PropinasEfectivo = p.Efectivo;
    f.PropinasTarjeta = p.Tarjeta;
    f.ComprasEfectivo = s.totalEfectivo(dia);
    f.ComprasTotal = s.totalCyG(dia);
    f.Traslados = s.totalTraslados(dia);
    const TotalesMedioPago pp = s.totalPagoProveedores({});
    f.PagoProveedoresEfectivo = pp.Efectivo;
    f.PagoProveedoresTarjeta = pp.Tarjeta;
    return f;
}

QString DAO_EntrEfectivo::HoraEntrega()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm.ss"));
}

void DAO_EntrEfectivo::escribir(const QString& concepto, double cantidad, double valor, const QString& aprueba)
{
    const qlonglong id = ConnAdmin->Insert(QStringLiteral(
        "INSERT INTO EntrEfectivo (Concepto, Cantidad, Valor, Fecha, Hora, Responsable, Aprueba) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {concepto, cantidad, valor, FechaTrabajo(), HoraEntrega(), UsuarioActual().Nombre(), aprueba});
    // The row is queued by the key its insert returned, never as "the last row".
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM EntrEfectivo WHERE ID = ?"), {id});
    Encolar(rs, TablaEntregas, QStringLiteral("A"));
}

void DAO_EntrEfectivo::registrarEntrega(const QString& concepto, const QString& cantidad, const QString& valor,
                                        const QString& aprueba)
{
    // Notes and coins are counted whole and are worth whole pesos: a fraction is a mistyped
    // count, told as such rather than rounded into the books.
    const LecturaNumero n = LeerNumero(cantidad, ClaseNumero::Unidades);
    if (!n)
        throw ErrorEntrega(QStringLiteral("La cantidad \"%1\" de %2 no es válida: %3 Corrija el conteo.")
                               .arg(cantidad, concepto, n.falta));
    LecturaNumero v = LeerNumero(valor, ClaseNumero::MontoOCero);
    if (v && *v.valor != std::trunc(*v.valor)) {
        v.falta = QStringLiteral("El valor debe ser un número entero de pesos.");
        v.valor.reset();
    }
    if (!v)
        throw ErrorEntrega(QStringLiteral("El valor \"%1\" de %2 no es válido: %3 Corrija el conteo.")
                               .arg(valor, concepto, v.falta));
    escribir(concepto, *n.valor, *v.valor, aprueba);
}

double DAO_EntrEfectivo::saldoEntrega()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo En Caja' ORDER BY ID DESC LIMIT 1"));
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("Valor"));
}

void DAO_EntrEfectivo::registrarEntregaTotal(double total, const QString& aprueba, const QString& observaciones)
{
    const FigurasEntrega f = FigurasEntrega::Leer();
    DAO_Comandas c;
    DAO_ComanCyG s;
    const double esperado = f.Esperado();
    const struct {
        const char* concepto;
        double valor;
    } filas[] = {
        {"Saldo Inicial", f.SaldoInicial},
        {"Total Ventas Efectivo", f.VentasEfectivo},
        {"Total Ventas Tarjeta", f.VentasTarjeta},
        {"Ventas por Facturar", c.VentasPorFacturar()},
        {"Propinas Efectivo", f.PropinasEfectivo},
        {"Propinas Tarjeta", f.PropinasTarjeta},
        {"Compras y Gastos Efectivo", f.ComprasEfectivo},
        {"Compras y Gastos Tarjeta", s.totalCyG(QStringLiteral("00:00:00")) - f.ComprasEfectivo},
        {"Total Compras y Gastos", s.totalCyG(QStringLiteral("00:00:00"))},
        {"Total Traslados", f.Traslados},
        {"Pago Proveedores Efectivo", f.PagoProveedoresEfectivo},
        {"Pago Proveedores Tarjeta", f.PagoProveedoresTarjeta},
        {"Saldo Registrado", total},
        {"Saldo actual", esperado},
        {"Diferencia", RedondearPar(total - esperado, 2)},
    };
    for (const auto& fila : filas)
        escribir(QString::fromUtf8(fila.concepto), 0, fila.valor, aprueba);
    escribir(QStringLiteral("Observaciones"), 0, 0, CortarCaracteres(observaciones.trimmed(), 149));
    if (EmailEntregaCaja) {
        const double sinPropinas = f.EsperadoSinPropinas();
        EncolarCorreo(TablaEntregas, {TextoNumero(sinPropinas), TextoNumero(total), TextoNumero(RedondearPar(total - sinPropinas, 2)),
                                      observaciones, UsuarioActual().Nombre()});
    }
}

Recordset DAO_EntrEfectivo::historialEntregas(const QDate& fecha)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Concepto, Valor, Hora, Responsable, Aprueba FROM EntrEfectivo WHERE Fecha = ? ORDER BY ID"), {fecha});
}

QString DAO_EntrEfectivo::UltimaHora()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Hora FROM EntrEfectivo WHERE Fecha = ? AND Concepto = 'Saldo Inicial' ORDER BY ID DESC LIMIT 1"), {FechaTrabajo()});
    return rs.Eof() ? QStringLiteral("00:00:00") : rs.Texto(QStringLiteral("Hora"));
}

double DAO_EntrEfectivo::saldoHora(const QString& hora)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo Registrado' AND Fecha = ? AND Hora = ? ORDER BY ID"),
        {FechaTrabajo(), hora});
    return rs.Eof() ? DAO_Comandas().saldoInicial() : rs.Doble(QStringLiteral("Valor"));
}
