/*
 * Records cash hand-overs in the EntrEfectivo table and reads them back. FigurasEntrega::Leer
 * gathers the open day's figures from DAO_Comandas and DAO_ComanCyG. registrarEntregaTotal writes
 * those figures, the counted total and the difference as one statement, while registrarEntrega
 * checks and writes a single count line. Every write goes through escribir, which stamps the
 * working date, the time and the current user, then re-reads the new row by its key and queues it
 * under TablaEntregas. UltimaHora and saldoHora read back the working date's statements.
 */
#include "cash/DAO_EntrEfectivo.h"
#include "data/Dinero.h"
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

Dinero FigurasEntrega::EsperadoSinPropinas() const
{
    // Example: sales 500000 + opening 100000 - purchases 80000 + transfers 20000 + supplier
    // payments 10000 = 550000. Transfers and supplier payments are added, so their stored sign
    // decides whether they raise or lower the figure.
    return VentasEfectivo + SaldoInicial - ComprasEfectivo + Traslados + PagoProveedoresEfectivo;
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
    // Sales pending invoice are read for display only; no expected figure uses them.
    f.PorFacturar = c.VentasPorFacturar();
    const TotalPropinas p = c.totalPropinas(dia);
    f.PropinasEfectivo = p.Efectivo;
    f.PropinasTarjeta = p.Tarjeta;
    f.ComprasEfectivo = s.totalEfectivo(dia);
    f.ComprasTotal = s.totalCyG(dia);
    f.Traslados = s.totalTraslados(dia);
    // Supplier payments are read with an empty argument, unlike the other totals, which take the
    // day from "00:00:00".
    const TotalesMedioPago pp = s.totalPagoProveedores({});
    f.PagoProveedoresEfectivo = pp.Efectivo;
    f.PagoProveedoresTarjeta = pp.Tarjeta;
    return f;
}

QString DAO_EntrEfectivo::HoraEntrega()
{
    // The dot before the seconds matters, because saldoHora finds a statement by exact text
    // equality on Hora.
    return QTime::currentTime().toString(QStringLiteral("HH:mm.ss"));
}

void DAO_EntrEfectivo::escribir(const QString& concepto, double cantidad, Dinero valor, const QString& aprueba)
{
    const qlonglong id = ConnAdmin->Insert(QStringLiteral(
        "INSERT INTO EntrEfectivo (Concepto, Cantidad, Valor, Fecha, Hora, Responsable, Aprueba) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {concepto, cantidad, valor.Campo(), FechaTrabajo(), HoraEntrega(), UsuarioActual().Nombre(), aprueba});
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
    // A value such as "1500.5" passes LeerNumero but fails here and is refused like any other bad
    // value.
    if (v && *v.valor != std::trunc(*v.valor)) {
        v.falta = QStringLiteral("El valor debe ser un número entero de pesos.");
        v.valor.reset();
    }
    if (!v)
        throw ErrorEntrega(QStringLiteral("El valor \"%1\" de %2 no es válido: %3 Corrija el conteo.")
                               .arg(valor, concepto, v.falta));
    // Both texts are checked before anything is written, so a refused line leaves no row behind.
    escribir(concepto, *n.valor, Dinero::DeCampo(*v.valor), aprueba);
}

Dinero DAO_EntrEfectivo::saldoEntrega()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo En Caja' ORDER BY ID DESC LIMIT 1"));
    // Takes the newest row by ID; no rows give zero.
    return rs.Eof() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
}

void DAO_EntrEfectivo::registrarEntregaTotal(Dinero total, const QString& aprueba, const QString& observaciones)
{
    const FigurasEntrega f = FigurasEntrega::Leer();
    DAO_Comandas c;
    DAO_ComanCyG s;
    const Dinero esperado = f.Esperado();
    // Example: total purchases 90000 with 60000 in cash put 30000 on the card row.
    const Dinero compras = s.totalCyG(QStringLiteral("00:00:00"));
    const struct {
        const char* concepto;
        Dinero valor;
    } filas[] = {
        {"Saldo Inicial", f.SaldoInicial},
        {"Total Ventas Efectivo", f.VentasEfectivo},
        {"Total Ventas Tarjeta", f.VentasTarjeta},
        {"Ventas por Facturar", c.VentasPorFacturar()},
        {"Propinas Efectivo", f.PropinasEfectivo},
        {"Propinas Tarjeta", f.PropinasTarjeta},
        {"Compras y Gastos Efectivo", f.ComprasEfectivo},
        {"Compras y Gastos Tarjeta", compras - f.ComprasEfectivo},
        {"Total Compras y Gastos", compras},
        {"Total Traslados", f.Traslados},
        {"Pago Proveedores Efectivo", f.PagoProveedoresEfectivo},
        {"Pago Proveedores Tarjeta", f.PagoProveedoresTarjeta},
        {"Saldo Registrado", total},
        {"Saldo actual", esperado},
        {"Diferencia", total - esperado},
    };
    // Rows are written in array order, which is the order historialEntregas returns them in.
    for (const auto& fila : filas)
        escribir(QString::fromUtf8(fila.concepto), 0, fila.valor, aprueba);
    // The observations travel in the Aprueba column, trimmed and cut to 149 characters, with zero
    // quantity and zero value.
    escribir(QStringLiteral("Observaciones"), 0, Dinero(), CortarCaracteres(observaciones.trimmed(), 149));
    // The e-mail compares the count with the expected cash without tips, whereas the stored
    // Diferencia row includes cash tips.
    if (ajustes().notificaciones.EmailEntregaCaja) {
        const Dinero sinPropinas = f.EsperadoSinPropinas();
        EncolarCorreo(TablaEntregas, {TextoNumero(sinPropinas.Valor()), TextoNumero(total.Valor()), TextoNumero((total - sinPropinas).Valor()),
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
    // Each statement begins with its "Saldo Inicial" row, so that row's Hora marks the statement's
    // time.
    return rs.Eof() ? QStringLiteral("00:00:00") : rs.Texto(QStringLiteral("Hora"));
}

Dinero DAO_EntrEfectivo::saldoHora(const QString& hora)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo Registrado' AND Fecha = ? AND Hora = ? ORDER BY ID"),
        {FechaTrabajo(), hora});
    // Several statements stamped in the same second return the lowest ID's value.
    return rs.Eof() ? DAO_Comandas().saldoInicial() : Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
}
