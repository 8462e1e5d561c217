// Courtesies, staff consumption, annulment and transfers of lines and tables.
#include "orders/DAO_Comandas.h"
#include "shell/BitacoraCorrecciones.h"
#include "catalogue/DAO_Rzs.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/LibroRvent.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Correcciones.h"
#include "data/Encolar.h"
#include "shell/EntornoComandas.h"
#include "orders/ErrorComanda.h"
#include "orders/Numeros.h"
#include "data/Dinero.h"
#include "data/Transaccion.h"
#include "parties/DAO_CxPg.h"
#include "data/Enlaces.h"
#include "orders/ImpresionComandas.h"
#include "orders/DAO_SalidasFactura.h"
#include "reservations/DAO_Reservas.h"
#include "orders/RegistroControl.h"
#include "orders/LibroComandas.h"

namespace {

// Copies an order line into the audit log in the group "Enviado Cortesia"; its new key.
qlonglong copiarACorrecciones(const Recordset& rs, const QString& concepto, qlonglong idProducto, const QString& detalle)
{
    FilaCorreccion fila = FilaCorreccion::DeLinea(rs);
    fila.Especie = rs.Field(QStringLiteral("Especie"));
    fila.Estado = QStringLiteral("Enviado Cortesia");
    fila.Responsable = EntornoComandas::NombreUsuario();
    fila.Concepto = concepto;
    // A null detalle is stored as a null string-typed QVariant, so the callers that pass QString()
    // leave Detalle null. An empty but non-null text is stored as an empty text.
    fila.Detalle = detalle.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(detalle);
    // IdProducto holds whatever the caller passes: the courtesy number in ConvertirCortesia, and
    // 12 in AnularFactura and ConvertirGastoPersonal.
    fila.IdProducto = idProducto;
    fila.idFactura = rs.Entero(QStringLiteral("IdFactura"));
    fila.HoraCorrec = EntornoComandas::HoraActual();
    // Anotar's key is returned so that AnularFactura can read the logged row back and queue it for
    // the outbox.
    return BitacoraCorrecciones::Anotar(fila);
}

Recordset filasFactura(int idFactura)
{
    // Rows matching RegistroControl::Condicion are left out, and the rest come in key order, so
    // callers walk an invoice's lines in the order they were written.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT * FROM COMANDAS WHERE NOT (%1) AND IdFactura = ? ORDER BY IDCOMANDA").arg(RegistroControl::Condicion()), {idFactura});
}

// Queues a row for deletion and deletes it; its side dishes go with it.
void eliminarFila(Recordset& rs)
{
    // The row is queued with code "E" before LibroComandas::Eliminar removes it by its IDCOMANDA.
    Encolar(rs, CodigoTabla::Comandas, QStringLiteral("E"));
    LibroComandas::Eliminar(rs.Entero(QStringLiteral("IDCOMANDA")));
}

QString fechaCorta()
{
    // The working date as zero-padded day/month/four-digit year, used in the detail of the sale's
    // inventory movement.
    return FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// With idFactura below 1 the table's pending rows are taken; otherwise the rows of that invoice at
// that table. It returns the courtesy number, or 0 when nothing was converted.
int DAO_Comandas::ConvertirCortesia(const QString& idmesa, const QString& concepto, int idFactura)
{
    Recordset rs = idFactura < 1
        ? ConnAdmin->Query(QStringLiteral(
              "SELECT * FROM COMANDAS WHERE NOT (%1) AND IdMesa = ? AND Estado = 'Pendiente' ORDER BY IDCOMANDA").arg(RegistroControl::Condicion()),
                           {idmesa})
        : ConnAdmin->Query(QStringLiteral(
              "SELECT * FROM COMANDAS WHERE NOT (%1) AND IdMesa = ? AND IdFactura = ? ORDER BY IDCOMANDA").arg(RegistroControl::Condicion()),
                           {idmesa, idFactura});
    // Nothing to give away takes no number: the day's courtesies stay numbered without gaps.
    if (rs.Eof() || !rs.Texto(QStringLiteral("Especie")).isEmpty())
        return 0;
    // The number is drawn only after both checks. A first row whose Especie is already filled also
    // returns 0 without drawing one, although only that first row is looked at.
    const int numero = DAO_Correcciones().getSiguienteIdCortesia();
    // The voucher is printed with the number before the transaction below is opened.
    Enlaces::Usar(ImpresionComandas::Instancia().ValeCortesia, "ImpresionComandas::ValeCortesia")(idmesa, concepto, numero);

    // The writes from here are confirmed together at t.Confirmar(); an exception thrown earlier
    // skips that call.
    Transaccion t;
    DAO_Acompanamientos acompanamientos;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int id = int(rs.Entero(QStringLiteral("IDCOMANDA")));
        // Only rows with a product code are copied to the audit log and have their side dishes
        // consolidated. Rows with an empty CodigoAB are only marked and queued.
        if (!rs.Texto(QStringLiteral("CodigoAB")).isEmpty()) {
            copiarACorrecciones(rs, concepto, numero, QString());
            acompanamientos.ConsolidaComanda(id, concepto);
        }
        LibroComandas::MarcarCortesia(id, concepto);
        // The row is read again after MarcarCortesia, so the outbox gets it as changed rather than
        // the copy held in rs.
        Recordset fila = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IDCOMANDA = ?"), {id});
        Encolar(fila, CodigoTabla::Comandas, QStringLiteral("A"));
    }
    // The invoice's booked "Descuentos en Ventas" rows in state Cancelado are removed. The number
    // is passed as text, and with idFactura below 1 the filter uses that same number.
    DAO_SalidasFactura::Eliminar(QStringLiteral("IdFactura = ? AND Concepto = 'Descuentos en Ventas' AND Estado = 'Cancelado'"),
                                 {QString::number(idFactura)});
    t.Confirmar();
    return numero;
}

void DAO_Comandas::AnularFactura(int idFactura, const QString& justificacion)
{
    // A number with no rows returns at once: no transaction is opened, and the discount,
    // reservation and credit sale are left as they are.
    Recordset rs = filasFactura(idFactura);
    if (rs.Eof())
        return;
    Transaccion t;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!rs.Texto(QStringLiteral("CodigoAB")).isEmpty()) {
            // The justification goes to the log row's Detalle and 12 to its IdProducto. The
            // returned key finds the logged row in CORRECCIONES by idComanda.
            const qlonglong id = copiarACorrecciones(rs, QStringLiteral("Factura Anulada"), 12, justificacion);
            Recordset c = ConnAdmin->Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE idComanda = ?"), {id});
            Encolar(c, CodigoTabla::Correcciones, QStringLiteral("A"));
        }
        // Every row is deleted, whether or not it had a product code.
        eliminarFila(rs);
    }
    // After the lines, the invoice's discount, its reservation and its sale in CXPG are undone in
    // the same transaction.
    DAO_SalidasFactura().EliminarDescuentoFactura(idFactura);
    DAO_Reservas().ReversarReserva(idFactura);
    DAO_CxPg().EliminarVenta(idFactura, 0);
    t.Confirmar();
}

void DAO_Comandas::ConvertirGastoPersonal(int idFactura, const QString& concepto, bool recuperaNumeracion)
{
    // The transaction is opened before reading, so the counter step at the end runs inside it even
    // when the invoice has no rows.
    Transaccion t;
    Recordset rs = filasFactura(idFactura);
    if (!rs.Eof()) {
        const QString dia = FechaTrabajoTexto();
        DAO_Acompanamientos acompanamientos;
        DAO_MovInv movimientos;
        DAO_Rzs recetas;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString codigo = rs.Texto(QStringLiteral("CodigoAB"));
            const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
            const double cantidad = rs.Doble(QStringLiteral("Cantidad"));
            // Each coded line becomes a zero-value RVENT row, queued, plus an audit entry,
            // consolidated side dishes, a product movement and one movement per recipe input.
            // Uncoded rows are only deleted.
            if (!codigo.isEmpty()) {
                FilaRvent consumo;
                consumo.Concepto = concepto;
                consumo.NombreProducto = nombre;
                consumo.Cantidad = cantidad;
                consumo.Valor = 0;
                consumo.Hora = EntornoComandas::HoraActual();
                consumo.Fecha = dia;
                consumo.Codigo = codigo;
                const qlonglong id = LibroRvent::Anotar(consumo);
                Recordset rv = ConnAdmin->Query(QStringLiteral("SELECT * FROM RVENT WHERE Id = ?"), {id});
                Encolar(rv, CodigoTabla::Rvent, QStringLiteral("A"));
                copiarACorrecciones(rs, concepto, 12, QString());
                acompanamientos.ConsolidaComanda(int(rs.Entero(QStringLiteral("IDCOMANDA"))), concepto);

                RegistroMovimiento m;
                m.Codigo = codigo;
                m.Nombre = nombre;
                m.Concepto = QStringLiteral("Producto Vendido ") + concepto;
                m.Cantidad = cantidad;
                m.Detalle = QStringLiteral("Producto Vendido ") + fechaCorta();
                movimientos.RegistrarMovimiento(m, 5);
                const QVector<RegistroReceta> receta = recetas.CargarRecetaFija(codigo, true);
                // Inputs are expanded only when the recipe is non-empty and its first entry names
                // one.
                if (!receta.isEmpty() && !receta.first().Insumo.isEmpty())
                    for (const RegistroReceta& r : receta) {
                        RegistroMovimiento c;
                        c.Codigo = r.IdInsumo;
                        c.Nombre = r.Insumo;
                        c.Concepto = QStringLiteral("Producto Preparado ") + concepto;
                        // Each input's quantity is the recipe's per-unit figure times the line's
                        // quantity, e.g. 0.2 per unit on a line of 3 gives 0.6.
                        c.Cantidad = r.Cantidad * cantidad;
                        c.Detalle = QStringLiteral("Insumo de ") + nombre + QLatin1Char(' ') + dia;
                        movimientos.RegistrarMovimiento(c, 5);
                    }
            }
            eliminarFila(rs);
        }
        // Unlike ConvertirCortesia, every Cancelado row of the invoice is removed here, whatever
        // its concept.
        DAO_SalidasFactura::Eliminar(QStringLiteral("IdFactura = ? AND Estado = 'Cancelado'"), {QString::number(idFactura)});
    }
    // The invoice number goes back to the counter only when it was the last one drawn.
    if (recuperaNumeracion && idFactura >= 0)
        LibroComandas::DevolverFactura(idFactura);
    t.Confirmar();
}

void DAO_Comandas::RegistrarCortesia(int idFactura)
{
    Transaccion t;
    // All rows of the invoice are read, without RegistroControl's filter.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ? ORDER BY IDCOMANDA"), {idFactura});
    const QString dia = FechaTrabajoTexto();
    for (; !rs.Eof(); rs.MoveNext()) {
        const int id = int(rs.Entero(QStringLiteral("IDCOMANDA")));
        const QString concepto = rs.Texto(QStringLiteral("Concepto"));
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        const Dinero valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        // A sale line adds an "Inventario Cortesia" row of value 0 to RVENT. That row is neither
        // queued nor given a product code here.
        if (concepto == QLatin1String("Ventas")) {
            FilaRvent cortesia;
            cortesia.Concepto = QStringLiteral("Inventario Cortesia");
            cortesia.NombreProducto = nombre;
            cortesia.Cantidad = rs.Field(QStringLiteral("Cantidad"));
            cortesia.Valor = 0;
            cortesia.Hora = EntornoComandas::HoraActual();
            cortesia.Fecha = dia;
            LibroRvent::Anotar(cortesia);
        }
        // "Valor recibido ventas" is always annulled, with its amount appended as text after "..".
        // A tip row is annulled only when non-zero; at zero it falls to the sale test below.
        if (nombre == QLatin1String("Valor recibido ventas") || (nombre == QLatin1String("Valor recibido propinas") && !valor.EsCero()))
            LibroComandas::AnularRecibido(id, nombre + QStringLiteral("..") + NumerosComanda::Texto(valor.Valor()), true);
        else if (concepto == QLatin1String("Ventas"))
            LibroComandas::AnularVenta(id);
    }
    t.Confirmar();
}

// ---- Transfers ----

void DAO_Comandas::TrasladarProducto(int idcomanda, const QString& Mesa, double cantidad)
{
    Transaccion t;
    // n is the destination table's invoice number, which both the moved line and the log entry
    // take.
    const int n = IdFacturaCuenta(Mesa, false);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IDCOMANDA = ?"), {idcomanda});
    if (rs.Eof()) {
        // A missing line writes nothing, but the transaction is still confirmed before returning.
        t.Confirmar();   // nothing written
        return;
    }
    const QString producto = rs.Texto(QStringLiteral("NombreProducto"));
    const QString concepto = QStringLiteral("Traslado producto de la mesa ") + rs.Texto(QStringLiteral("IdMesa")) +
                             QStringLiteral(" a la mesa ") + Mesa;
    const double Q = rs.Doble(QStringLiteral("Cantidad"));
    qlonglong nueva = 0;
    // The stored quantity is compared with its sign reversed: a cantidad that is zero or below, or
    // equal to -Q, moves the whole line through MoverLinea; any other positive amount splits it.
    if (cantidad > 0 && cantidad != -Q) {
        if (Q == 0)
            throw ErrorComanda(QStringLiteral("La línea de %1 no tiene cantidad: no se puede dividir.").arg(producto));
        // The destination takes its share rounded to the currency; the source keeps the rest,
        // so that the two lines add up to the line as it was.
        const double parte = cantidad / -Q;
        // Base and tax are four-decimal figures until the settlement shares the group's tax.
        const Dinero valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        const double base = rs.Doble(QStringLiteral("BImp")), impuesto = rs.Doble(QStringLiteral("ImpVr"));
        // Example: Q = -4, cantidad 1 gives parte 0.25. A Valor of 10000 sends 2500 to the new
        // line, which has Cantidad -1, and Partir leaves the source with Cantidad -3 and Valor
        // 7500.
        const Dinero valorDestino = valor.Por(parte);
        // Base and tax are rounded through Dinero for the destination only. The source is given
        // the differences at Partir, so each pair still adds up to the original figures.
        const double baseDestino = Dinero::DeValor(base * parte).Valor();
        const double impuestoDestino = Dinero::DeValor(impuesto * parte).Valor();
        FilaComanda trasladada = FilaComanda::VentaPendiente();
        trasladada.CodigoAB = rs.Field(QStringLiteral("CodigoAB"));
        trasladada.IdMesa = Mesa;
        trasladada.NombreProducto = producto;
        trasladada.Cantidad = -cantidad;
        trasladada.Fecha = FechaTrabajoTexto();
        trasladada.Mesero = rs.Field(QStringLiteral("Mesero"));
        trasladada.Nick = rs.Field(QStringLiteral("Nick"));
        trasladada.Negocio = rs.Field(QStringLiteral("Negocio"));
        trasladada.IdProducto = rs.Field(QStringLiteral("IdProducto"));
        trasladada.Hora = rs.Field(QStringLiteral("Hora"));
        trasladada.Valor = valorDestino.Campo();
        trasladada.Detalle = rs.Field(QStringLiteral("Detalle"));
        trasladada.ImprM = QStringLiteral("X");
        trasladada.BImp = baseDestino;
        trasladada.ImpX = rs.Field(QStringLiteral("ImpX"));
        trasladada.ImpVr = impuestoDestino;
        trasladada.IdFactura = n;
        trasladada.Tercero = rs.Entero(QStringLiteral("Tercero"));
        nueva = LibroComandas::Anotar(trasladada);
        // Partir runs after Anotar, and both rows are queued after the audit entry.
        LibroComandas::Partir(idcomanda, Q + cantidad, (valor - valorDestino).Campo(), base - baseDestino, impuesto - impuestoDestino);
    } else {
        LibroComandas::MoverLinea(idcomanda, Mesa, n);
    }
    DAO_Correcciones().registrar(producto, concepto, QStringLiteral("Comandas"), 1, QString::number(n), Mesa);
    Recordset fuente = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IDCOMANDA = ?"), {idcomanda});
    Encolar(fuente, CodigoTabla::Comandas, QStringLiteral("A"));
    // The destination row is queued only when a split created it. A whole move changes the source
    // row alone, which is queued above.
    if (nueva > 0) {
        Recordset destino = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IDCOMANDA = ?"), {nueva});
        Encolar(destino, CodigoTabla::Comandas, QStringLiteral("A"));
    }
    t.Confirmar();
}

void DAO_Comandas::TransladarMesa(const QString& mesaOrigen, const QString& mesaDestino)
{
    Transaccion t;
    // The destination's account number is kept when it has one; only when it returns 0 does the
    // origin's number carry over.
    int n = IdFacturaCuenta(mesaDestino, false);
    if (n == 0)
        n = IdFacturaCuenta(mesaOrigen, false);
    LibroComandas::MoverCuenta(mesaOrigen, mesaDestino, n);
    const QString nombre = QStringLiteral("Traslado ") + mesaOrigen + QStringLiteral(" a ") + mesaDestino;
    const QString concepto = QStringLiteral("Traslado Completo de la mesa ") + mesaOrigen + QStringLiteral(" a la mesa ") + mesaDestino;
    DAO_Correcciones c;
    // Both tables get the same log entry, each under its own IdMesa.
    c.registrar(nombre, concepto, QStringLiteral("Comandas"), 1, QString::number(n), mesaOrigen);
    c.registrar(nombre, concepto, QStringLiteral("Comandas"), 1, QString::number(n), mesaDestino);
    // Every pending row now at the destination is queued, including those that were already there
    // before the move.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente' ORDER BY IDCOMANDA"),
                                    {mesaDestino});
    EncolarTodas(rs, CodigoTabla::Comandas, QStringLiteral("A"));
    t.Confirmar();
}
