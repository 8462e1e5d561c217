/*
 * Writes the rows of COMANCYG, which hold purchases, expenses, cash transfers and returns of
 * goods, through LibroComanCyG, and queues each insertion or deletion for the server through
 * DAO_Comunicaciones. Each insertion is normally queued at once, in its own transaction. While
 * RegistrarJuntas runs its callback, m_pendientes is set, so RegistrarCompraGasto only collects
 * the new keys, and RegistrarJuntas queues them together with one query afterwards. A deletion
 * reads the row, deletes it, writes an audit row and queues the deletion, all in one transaction.
 */
#include "purchases/DAO_ComanCyG.h"
#include "shell/BitacoraCorrecciones.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/NumeroEntrada.h"
#include "data/DAO_Comunicaciones.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Conversion.h"
#include "orders/DAO_SalidasFactura.h"
#include "parties/DAO_CxPg.h"
#include "shell/clsUsuario.h"
#include "orders/RegistroControl.h"
#include "parties/LibroComanCyG.h"

#include <cmath>
#include <utility>

// Account code written into CodigoC of every cash transfer.
const QString DAO_ComanCyG::CuentaTraslados = QStringLiteral("132505001");

namespace dao_comancyg {

const QString Entregar = QStringLiteral("ENTREGAR EFECTIVO");
const QString Recibir = QStringLiteral("RECIBIR EFECTIVO");

// Only the first argument is trimmed, and letter case is ignored, so " recibir efectivo " matches
// Recibir.
bool es(const QString& a, const QString& b)
{
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

void encolar(const Recordset& rs, const QString& funcion)
{
    DAO_Comunicaciones().EncolarCambio(rs, DAO_ComanCyG::CodigoTabla, funcion, DAO_Comunicaciones::Servidor);
}

// Inserts one row and queues it by its own key, both or neither; with pendientes, the key is
// kept there for the caller to queue later, in the same transaction.
qlonglong insertar(const QStringList& columnas, const Parametros& valores, QVector<qlonglong>* pendientes = nullptr)
{
    return EnTransaccion(*ConnAdmin, [&] {
        const qlonglong id = LibroComanCyG::Anotar(FilaComanCyG::DeColumnas(columnas, valores));
        if (pendientes)
            pendientes->append(id);
        else
            encolar(ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA = ?"), {id}), QStringLiteral("A"));
        return id;
    });
}

// A transfer or a return of goods: one row of quantity 1 paid in cash.
bool registrarMovimiento(const char* procedimiento, const QString& nombre, Dinero monto, const QString& detalle, const QString& idFactura,
                         const QString& cuenta)
{
    // The absolute value is checked, so a negative amount for ENTREGAR passes. A rejected amount
    // shows its message and writes nothing.
    if (const QString falta = FaltaNumero(monto.Abs().Valor(), ClaseNumero::MontoOCero); !falta.isEmpty()) {
        MsgInformacion(falta);
        return false;
    }
    try {
        // A fixed shape: IdMesa 87, quantity 1, paid in cash, state Cancelado, concept Traslado
        // Efectivo.
        insertar({QStringLiteral("IdMesa"), QStringLiteral("NombreProducto"), QStringLiteral("Cantidad"), QStringLiteral("Valor"),
                  QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("Mesero"), QStringLiteral("Especie"), QStringLiteral("Estado"),
                  QStringLiteral("IdFactura"), QStringLiteral("Concepto"), QStringLiteral("ok"), QStringLiteral("IdProducto"),
                  QStringLiteral("Detalle"), QStringLiteral("Imp"), QStringLiteral("Codigo"), QStringLiteral("ImpX"), QStringLiteral("ImpVr"),
                  QStringLiteral("CantidadRegistro"), QStringLiteral("CodigoC"), QStringLiteral("CodigoAB"), QStringLiteral("Tercero")},
                 {QStringLiteral("87"), nombre, 1.0, monto.Campo(), FechaTrabajoTexto(), Ahora(), UsuarioActual().Nombre(), QStringLiteral("Efectivo"),
                  QStringLiteral("Cancelado"), idFactura, QStringLiteral("Traslado Efectivo"), QStringLiteral("0"), QStringLiteral("0"), detalle,
                  0.0, 0, QStringLiteral("0"), 0.0, 1.0, cuenta, QStringLiteral("0"), QStringLiteral("0")});
        return true;
    } catch (const ErrorBD& e) {
        // Only database errors are caught and reported with the procedure's name. Any other
        // exception propagates to the caller.
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure %3 of Módulo de clase DAO_ComanCyG")
                           .arg(e.Numero())
                           .arg(e.Descripcion(), QString::fromLatin1(procedimiento)));
        return false;
    }
}

} // namespace dao_comancyg

// Returns 1 when the quantity is zero and 2 when a credit invoice already exists for that
// supplier; in both cases nothing is written. Otherwise it returns 0 after writing. Database
// errors propagate.
int DAO_ComanCyG::RegistrarCompraGasto(const RegistroTercero& tercero, const QString& codigoAB, const QString& nombre, Dinero base,
                                       Dinero valor, double cantidad, const QString& especie, const QString& detalle,
                                       const QString& idFactura, const QString& impX, const QString& medida, const QString& codigoC)
{
    namespace d = dao_comancyg;
    if (cantidad == 0)
        return 1;
    const QString factura = idFactura.trimmed();
    // The duplicate check runs only for credit purchases whose invoice number, once trimmed, is
    // not "0".
    if (factura != QLatin1String("0") && especie == QStringLiteral("Crédito") && DAO_CxPg().ExisteFacturaProveedor(factura, tercero.idTercero))
        return 2;
    const bool entregar = d::es(nombre, d::Entregar);
    const bool traslado = entregar || d::es(nombre, d::Recibir);
    // The supplier's CREE share is kept out of the value paid, to the centavo.
    const Dinero monto = entregar ? -valor : valor;
    // With Sangre 0.04 and an amount of 12345.67, the value paid is 0.96 × 12345.67 = 11851.8432,
    // stored as 11851.84. The tax is taken from the full amount: 11900 with a base of 10000 gives
    // 1900.
    const Dinero pagado = tercero.Sangre == 0 ? monto : Dinero::DeValor((1 - tercero.Sangre) * monto.Valor(), 2, Dinero::Redondeo::MitadPar);
    const Dinero impuesto = monto - base;
    // Stock and costs read Cantidad in the supply's own unit; the invoice keeps what was typed.
    const DAO_Conversion::CantidadInsumo q = DAO_Conversion::AlInsumo(codigoAB, medida, cantidad);
    // ENTREGAR stores a negative value and zero in Imp and ImpVr. Both transfer names force cash.
    // The name is stored trimmed and upper-cased, and an empty detail becomes "Sin Detalle".
    // CantidadRegistro and MedidaRegistro keep the quantity and unit as typed.
    d::insertar({QStringLiteral("Valor"), QStringLiteral("IdMesa"), QStringLiteral("NombreProducto"), QStringLiteral("Cantidad"),
                 QStringLiteral("Medida"), QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("IdProducto"), QStringLiteral("Especie"),
                 QStringLiteral("IdFactura"), QStringLiteral("Estado"), QStringLiteral("Mesero"), QStringLiteral("Imp"), QStringLiteral("CodigoC"),
                 QStringLiteral("CodigoAB"), QStringLiteral("Tercero"), QStringLiteral("ImpX"), QStringLiteral("ImpVr"),
                 QStringLiteral("CantidadRegistro"), QStringLiteral("MedidaRegistro"), QStringLiteral("Detalle"), QStringLiteral("ok"),
                 QStringLiteral("Concepto")},
                {pagado.Campo(), QStringLiteral("87"), nombre.trimmed().toUpper(), q.cantidad, q.medida, FechaTrabajoTexto(), Ahora(),
                 QStringLiteral("0"), traslado ? QStringLiteral("Efectivo") : especie, factura, QStringLiteral("Cancelado"),
                 UsuarioActual().Nombre(), entregar ? QVariant(0.0) : monto.Campo(), codigoC, codigoAB, QString::number(tercero.idTercero), impX,
                 entregar ? QVariant(0.0) : impuesto.Campo(), cantidad, medida, detalle.trimmed().isEmpty() ? QStringLiteral("Sin Detalle") : detalle,
                 QStringLiteral("0"), traslado ? QStringLiteral("Traslado Efectivo") : QStringLiteral("Compras y Gastos")},
                m_pendientes ? &*m_pendientes : nullptr);
    return 0;
}

void DAO_ComanCyG::RegistrarJuntas(const std::function<void()>& escribir)
{
    // From here on, RegistrarCompraGasto collects keys instead of queuing each row.
    m_pendientes.emplace();
    try {
        escribir();
    } catch (...) {
        m_pendientes.reset();
        throw;
    }
    // m_pendientes is cleared before the query, so later calls queue one by one even if the query
    // below throws.
    const QVector<qlonglong> ids = std::exchange(m_pendientes, std::nullopt).value();
    if (ids.isEmpty())
        return;
    Parametros p;
    for (qlonglong id : ids)
        p << id;
    // One placeholder per collected key, read in key order, so the server receives the rows in the
    // order they were written.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA IN (%1) ORDER BY IDCOMANDA")
                                        .arg(MarcasSql(ids.size())),
                                    p);
    DAO_Comunicaciones().EncolarFilas(rs, CodigoTabla, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
}

bool DAO_ComanCyG::RegistrarTraslado(const QString& nombre, Dinero valor, const QString& detalle)
{
    namespace d = dao_comancyg;
    const bool entregar = d::es(nombre, d::Entregar);
    // Any other name returns false without writing.
    if (!entregar && !d::es(nombre, d::Recibir))
        return false;
    // The sign comes from the name, not from the value: 500 or -500 under ENTREGAR is stored as
    // -500, and under RECIBIR as 500.
    const Dinero monto = valor.Abs();
    // The detail is cut to 50 characters, and a transfer carries no invoice ("0").
    return d::registrarMovimiento("RegistrarTraslado", entregar ? d::Entregar : d::Recibir, entregar ? -monto : monto, CortarCaracteres(detalle, 50),
                                  QStringLiteral("0"), CuentaTraslados);
}

bool DAO_ComanCyG::RegistrarDevolucion(Dinero valor, const QString& detalle, const QString& idFactura)
{
    // A return is always stored as a positive amount under its own account code.
    return dao_comancyg::registrarMovimiento("RegistrarDevolucion", QStringLiteral("Devolucion Mercancia"), valor.Abs(), detalle,
                                             idFactura, QStringLiteral("143010001"));
}

void DAO_ComanCyG::EliminarFacturaProveedor(const QString& idFactura, int tercero)
{
    // Deletes every row of that invoice, trimmed, for that supplier's id written as text.
    DAO_SalidasFactura::Eliminar(QStringLiteral("IdFactura = ? AND Tercero = ?"), {idFactura.trimmed(), QString::number(tercero)});
}

bool DAO_ComanCyG::EliminarConcepto(qlonglong idComanda)
{
    return EnTransaccion(*ConnAdmin, [&] {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA = ?"), {idComanda});
        // An unknown key returns false, and the transaction writes nothing.
        if (rs.Eof())
            return false;
        // Deleted first: a row another terminal took a moment ago leaves no audit row.
        if (LibroComanCyG::Eliminar(idComanda) == 0)
            return false;
        // The audit row carries the deleted row's concept both as its state and as its concept,
        // and it takes the working date rather than the row's own date.
        const QVariant concepto = rs.Field(QStringLiteral("Concepto"));
        FilaCorreccion fila;
        fila.idMesa = QStringLiteral("87");
        fila.NombreProducto = rs.Field(QStringLiteral("NombreProducto"));
        fila.Cantidad = rs.Field(QStringLiteral("Cantidad"));
        fila.Valor = rs.Field(QStringLiteral("Valor"));
        fila.Fecha = FechaTrabajoTexto();
        fila.Hora = rs.Field(QStringLiteral("Hora"));
        fila.Estado = concepto;
        fila.Mesero = rs.Field(QStringLiteral("Mesero"));
        fila.Responsable = UsuarioActual().Nombre();
        fila.Concepto = concepto;
        fila.IdProducto = 12;
        fila.idFactura = idComanda;
        fila.HoraCorrec = Ahora();
        fila.Especie = rs.Field(QStringLiteral("Especie"));
        BitacoraCorrecciones::Anotar(fila);
        // The deletion is queued from the copy read before the row was removed.
        dao_comancyg::encolar(rs, QStringLiteral("E"));
        return true;
    });
}

void DAO_ComanCyG::InicializarTabla()
{
    // Empties the table except the rows matching the control condition.
    LibroComanCyG::EliminarSalvoControl(RegistroControl::Condicion());
}

void DAO_ComanCyG::limpiarTabla()
{
    // Deletes every row except the first.
    LibroComanCyG::EliminarSalvoPrimera();
}
