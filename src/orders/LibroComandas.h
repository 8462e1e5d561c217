#pragma once
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "orders/LiquidacionCuenta.h"

#include <QString>
#include <QVariant>
#include <QVector>

// One row of the open day's orders COMANDAS, column by column. A column left without a value is
// not written (it keeps its default); each value is bound as given.
struct FilaComanda {
    QVariant IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Mesero, Nick, Especie, Estado, Concepto, Ok, DespCoc, Desp,
        Tdc, Tdm, Negocio, Tin, IdProducto, Detalle, Detalle1, Detalle2, ImprCoc, ImprM, BImp, ImpX, ImpVr, IdFactura, Tercero, Usuario,
        EstadoServer, idComandServer;

    // A sale line as an order writes it, before its product: pending, not dispatched, not printed
    // at the kitchen.
    static FilaComanda VentaPendiente();
};

// COMANDAS, the writer of its rows and of its control row (the working date, the order-ticket
// and invoice counters, the opening cash). Every call runs inside the caller's transaction when
// there is one; the outbox and the audit log are the caller's.
class LibroComandas {
public:
    // Adds a row; its key.
    static qlonglong Anotar(const FilaComanda& fila);
    // Adds the rows in one statement (nothing when there are none).
    static void AnotarVarias(const QVector<FilaComanda>& filas);
    // The same, the rows coming back as stored (in no promised order).
    static Recordset AnotarYLeer(const QVector<FilaComanda>& filas);
    // Drops a line by its key (its side dishes go with it); the rows dropped.
    static int Eliminar(qlonglong idComanda);
    // Every row but the control row: the day emptied.
    static void EliminarSalvoControl();
    // A line's printing mark (ImprM): "B" taken for deletion, "E" sent, " " to print again...
    static void MarcarImpresion(qlonglong idComanda, const QString& marca);
    // Rows other than the control row take the date of the period being closed.
    static void Fechar(const QVariant& fecha);
    // An invoice's rows without a server order number take `numero`.
    static void NumerarServidor(int numero, int idFactura);
    // A line given away: its concept, paid as "Cortesia".
    static void MarcarCortesia(qlonglong idComanda, const QString& concepto);
    // A payment row leaves its amount (and with `sinCantidad` its quantity) at 0 under a name
    // that keeps what it was.
    static void AnularRecibido(qlonglong idComanda, const QString& nombre, bool sinCantidad);
    // A sale line given away after its invoice: no value, quantity, kitchen time or means.
    static void AnularVenta(qlonglong idComanda);
    // A line of a reversed invoice back on its account, with its tax as now figured.
    static void ReabrirLinea(qlonglong idComanda, const QVariant& impX, const QVariant& bImp, const QVariant& impVr);
    // What remains of a line part of which went to another table.
    static void Partir(qlonglong idComanda, double cantidad, const QVariant& valor, double bImp, double impVr);
    // A line to another table's account.
    static void MoverLinea(qlonglong idComanda, const QString& mesa, int idFactura);
    // An open account to another table.
    static void MoverCuenta(const QString& mesaOrigen, const QString& mesaDestino, int idFactura);

    // ---- Orders and dispatch ----
    // A line's mark for the server (EstadoServer): "X" its recipe changed, "" seen.
    static void MarcarServidor(qlonglong idComanda, const QString& marca);
    // A line served, `minutos` into the working day; with `conCocina` the kitchen's time too.
    static void DespacharLinea(qlonglong idComanda, int minutos, bool conCocina);
    // Every open line of a table served.
    static void DespacharMesa(const QString& mesa, int minutos);
    // A line's note (Detalle).
    static void FijarDetalle(qlonglong idComanda, const QString& detalle);
    // A delivery's note, on its last sale line (Detalle2).
    static void FijarDetalleDomicilio(const QString& domicilio, const QString& detalle);

    // ---- Tickets and bills ----
    // Claims for printing (ImprM) the open lines of a table with a value, or the sale lines of an
    // invoice, that wait for a ticket: `p` holds the claim, the table or invoice, then what
    // `espera` (the condition of waiting) binds. The lines claimed.
    static int ReclamarMesa(const QString& espera, const Parametros& p);
    static int ReclamarFactura(const QString& espera, const Parametros& p);
    // The UPDATE of a WITH that adds K.N tickets to the control row's counter and gives back the
    // last number (Ultimo) and how many were taken (Tomados).
    static QString SumarTicketsEnWith();
    // Takes n back from the order-ticket counter.
    static void RestarAlContador(int n);
    // Lines of a claim back to `marca` ("X" to print, "C" for the tablets).
    static void SoltarReclamo(const QString& reclamo, const QString& marca);
    // Lines printed no more waiting (ImprM " "), in parts.
    static void Desmarcar(const QVector<int>& idComandas);
    // The lines of a claim: the printed ones done (" "), the others back to `marca`.
    static void TerminarReclamo(const QString& reclamo, const QVector<int>& impresas, const QString& marca);
    // A bill printed for a table: its open lines count one more print (Ok).
    static void ContarImpresionCuenta(const QString& mesa);
    // A table's open lines take the account's number.
    static void NumerarCuentaAbierta(const QString& mesa, int idFactura);
    // An invoice to print again (Detalle1 "Imprimir").
    static void MarcarFacturaImprimir(int idFactura);
    // A delivery's bill taken for printing; whether one waited.
    static bool TomarCuentaDomicilio(const QString& mesa);

    // ---- Settlement ----
    // Settles the lines read of a table (those still pending, not numbered past `numerada`):
    // cancelled with `especie` and the provisional number, the customer when given, each line's
    // discounted base and tax. The rows settled (IDCOMANDA, Valor, Detalle1, ImpX).
    static Recordset Cobrar(const QString& mesa, int numeroFilas, const QVariant& especie, int idTercero, const QVector<LiquidacionCuenta::BaseLinea>& bases,
                            int numerada, const QVector<qlonglong>& ids);
    // The rows of a provisional number take the invoice's; they come back as stored.
    static Recordset Renumerar(int numero, int provisional);
    // An invoice's (or a table's open account's) customer, or its recommender (Usuario); rows changed.
    static int AsignarTercero(const QVariant& idTercero, int idFactura, const QString& mesa);
    static int AsignarRecomendador(const QString& usuario, int idFactura, const QString& mesa);
    // The prepayment an invoice's sale lines carry (Detalle2).
    static void FijarPrepago(int idFactura, const QString& prepago);
    // A line's discount as text (Detalle1).
    static void FijarDescuentoLinea(qlonglong idComanda, const QString& descuento);
    // A line's price and its tax.
    static void FijarPrecio(qlonglong idComanda, const QVariant& valor, double impVr, double bImp);

    // ---- The control row ----
    // Adds n to the order-ticket counter (Cantidad).
    static void SumarAlContador(int n);
    // The order-ticket counter back to 1.
    static void ReiniciarContador();
    // Adds `paso` to the control row's counter `columna` and returns its new value, in one
    // statement so that two terminals never take the same number.
    static qlonglong Incrementar(const QString& columna, qlonglong paso = 1);
    // The opening cash (Valor).
    static void FijarSaldoInicial(const QVariant& saldo);
    // The close's opening cash of the next day, and the invoice the day ends on (IdProducto).
    static void CerrarDia(const QVariant& saldo);
    // Takes the next invoice number where `condicion` (on the control row) holds; the number
    // taken plus one and the working date, or no row.
    static Recordset TomarFactura(const QString& condicion, const Parametros& p);
    // The next invoice number back to `idFactura`, when it is the one after it.
    static void DevolverFactura(int idFactura);
    // Raises the next invoice number to `factura` when it is below; whether it was.
    static bool SubirFactura(qlonglong factura);
    // Locks the control row while its working date is `fecha`; whether it was.
    static bool TomarDia(const QVariant& fecha);
    // The working date.
    static void FijarFecha(const QVariant& fecha);
};
