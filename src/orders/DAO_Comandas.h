#pragma once
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "orders/RegistroRVent.h"
#include "orders/clsMesa.h"
#include "orders/RegistroComanda.h"
#include "orders/RegistroFactura.h"
#include "orders/clsAcompanamientos.h"
#include "orders/clsComandas.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <exception>
#include <functional>
#include <optional>

// Three texts of a status list (table, state, detail).
struct RegistroEstadoMesa {
    QString Mesa;
    QString Estado;
    QString Detalle;
};

// Cash and card amounts of the tips.
struct TotalPropinas {
    Dinero Efectivo;
    Dinero Tarjeta;
};

// The order table COMANDAS through the whole life of an account. Stateless: every operation
// runs its statements through ConnAdmin (this thread's connection).
class DAO_Comandas {
public:
    // --- Control row (RegistroControl): counters and the opening cash that outlive the day ---
    // The next order-ticket number, taken atomically.
    int consecutivo();
    // n ticket numbers taken at once, in one statement: the first of them (the others follow it).
    int consecutivos(int n);
    void ReiniciarConsecutivo();
    // Opening cash; 0 (with a message) when it cannot be read.
    Dinero saldoInicial();
    void CambiarSaldoInicial(Dinero saldo);
    // {next invoice number, first invoice number of the day}.
    QVector<int> LimiteFacturas();
    double getFacturaInicial();
    double getFacturaUltima();
    int getIdFacturaActual();
    // An invoice number (the counter advances), or -1 when none could be taken; a counter of
    // 0 or less is answered unchanged.
    int SiguienteFactura();
    // A new authorised range that starts above the next invoice number moves it up to the
    // range's start (the day's first invoice too, while none has been given since); never
    // down. True when it moved.
    bool SubirSiguienteFactura(qlonglong facturaInicial);
    // The account's invoice number; with modificacion a new one is drawn (and logged) when it
    // has none. Raises ErrorComanda when no number can be given (outside the authorised range).
    int IdFacturaCuenta(const QString& Mesa, bool modificacion);
    // A new number from the counter for the table's account, noted in the corrections.
    int TomarFacturaCuenta(const QString& Mesa);
    // The log's text for a number given to a table, the table's id following.
    static inline const QString TextoAsignacionFactura = QStringLiteral("Asignacion idFactura a la mesa  ");
    int SetIdComandServer(int idFactura);
    int getIdComandServer(int idFactura);
    // Empties the open day, keeping the control row.
    void InicializarTabla();

    // --- Saving an order ---
    // Stores the new lines of an account with their side dishes and outbox rows in one
    // transaction (all or nothing; an error is raised after the rollback), then asks for the
    // kitchen and bar tickets unless the order came from a tablet; a ticket that fails to print
    // is told to the person, the order stays saved. Stored side dishes get fila -1.
    void setCuentaMesa(const QVector<clsComandas>& pedido, const QString& Mesa, QVector<clsAcompanamientos>& Acompanamientos,
                       int idTercero, int nPersonas, int idRecomendado, bool remoto);
    QVector<clsComandas> getPendientes(const QString& nick = {});
    QVector<clsComandas> getProductosPendientesFormulacion();
    void setDesmarcarModificacionFormula(int idcomanda);

    // --- Settlement ---
    // Settles the account of factura.Mesa into a numbered invoice in one transaction; the
    // invoice number, or 0 after a rollback (the cashier is told; inside a caller's transaction
    // the failure is raised to it). The record is the payment control's: Subtotal the account's
    // value V after every discount (0: taken from the lines), DescuentoGlobal its discount D,
    // Impuestos its taxes after the line discounts as the account's summary gives them. The
    // lines keep the share f = 1 - D / (D + V) of their base and tax, and the withholding is
    // taken on the taxes' bases times f. Settled, the record becomes the invoice as recorded;
    // rolled back, it stays as it was.
    int CancelarCuenta(RegistroFactura& factura, const QString& autorizaPropina);
    // Runs after the settlement has read the table and before it takes the write lock (tests
    // stand another terminal there).
    static std::function<void()>& SondaCobro();
    // What the cashier is told when a settlement was rolled back: settle again, with the amounts
    // the record held and the cause.
    static QString TextoFalloCancelacion(const RegistroFactura& factura, const std::exception& causa);
    // A settlement whose commit got no answer while the server was away is in doubt: it may hold
    // its invoice or nothing. The number it took, 0 when the table has none in doubt.
    static int CobroEnDuda(const QString& mesa);
    // A settlement of the table that took that number lost its commit's answer with the server
    // away (ConnAdmin->DesenlacePendiente()): it is remembered, the cashier is told not to charge
    // it again, and its outcome is told the moment the server answers.
    static void DejarCobroEnDuda(const QString& mesa, int numero);
    // What became of it, asked now; the cashier is told once, when it becomes known (whichever
    // statement finds the server back first), with the table and its invoice.
    enum class DesenlaceCobro { EnDuda, Guardado, NoGuardado };
    static DesenlaceCobro ConsultarCobroEnDuda(const QString& mesa, int numero);
    // What the cashier reads while it is still unknown.
    static QString TextoCobroEnDuda(const QString& mesa, int numero);
    // The withholding of a pending account for a customer: the one computation the summary,
    // the payment screen and the settlement share (base after the discounts as the settlement
    // stores them).
    Dinero RetencionCuenta(const QString& mesa, Dinero descuentoGlobal, Dinero descuentoLineas, const RegistroTercero& cliente);
    // The taxes of lines not stored yet (a counter's order), as the settlement will store them
    // once they are: per tax, each line after its own discount, each tax rounded once.
    static QVector<RegistroImpuesto> ImpuestosPedido(const QVector<clsComandas>& lineas);
    int setClienteFactura(int idTercero, int idFactura, const QString& mesa);
    int setRecomendadorFactura(int idTercero, int idFactura, const QString& mesa);
    void setPrePagoFactura(int idFactura, const QString& idPrePago);
    void setDescuentoComanda(int idcomanda, Dinero descuento);
    void setCambioPreciosComanda(const QString& idmesa, const QVector<clsComandas>& pedido, bool rooback = false);

    // --- Invoice summary ---
    // The account (idFactura 0) or the invoice; fills in whichever of the two is missing. Equal
    // products are merged into one line when "Agrupar Productos Cuenta" is on, or as asked.
    RegistroFactura getResumenFactura(int& idFactura, QString& mesa, Dinero descuento);
    RegistroFactura getResumenFactura(int& idFactura, QString& mesa, Dinero descuento, bool agrupar);
    int getMinutosMesa(const QString& mesa, int idFactura);
    QString getHoraUltima(int idFactura, const QString& mesa);
    Dinero getPagoRegistrado(int idFactura, const QString& mesa);
    QString getFechaFactura(int idFactura, const QString& mesa);
    int getClienteFactura(int idFactura, const QString& mesa);
    int getPersonasMesa(const QString& mesa, int idFactura);
    QString getMesaFactura(int idFactura);
    QString getFacturaMesa(const QString& mesa);
    int NumeroPersonasFacturas(int idFactura);
    QVector<RegistroComanda> getLineasFactura(int idFactura);
    QVector<RegistroImpuesto> getImpuestosFactura(int idFactura, const QString& mesa, double factor);
    QVector<RegistroPago> getPagosFactura(int idFactura, const QString& mesa);
    RegistroComanda getMesaHoraFactura(int idFactura, const QString& mesa);
    // The customer of a delivery invoice; the empty record when none.
    RegistroTercero getClienteDomicilio(int idFactura);

    // --- Print marks and ticket lines ---
    QVector<RegistroComanda> getLineasCuenta(const QString& mesa, int idFactura);
    QVector<RegistroComanda> getLineasCuenta(const QString& mesa, int idFactura, bool agrupar);
    // The lines of one preparation area still waiting for their ticket, whenever they were
    // ordered; the mark stays until DesmarcarImpresionComanda after the ticket printed.
    QVector<RegistroComanda> getLineasComandaArea(const QString& area, const QString& mesa, int idFactura, bool tableta);
    // Claims for one ticket run, in one statement, the lines of a table (or of an invoice) still
    // waiting for their ticket: two terminals that save the same table at once never both print
    // a line. Gives the claim, empty when nothing was waiting (or another run took it). A claim
    // whose run never ended (its terminal went down) is taken again after ten minutes.
    QString ReclamarImpresion(const QString& mesa, int idFactura, bool tableta);
    // The same under a claim made beforehand (NuevoReclamo); the lines it took.
    int ReclamarImpresion(const QString& mesa, int idFactura, bool tableta, const QString& reclamo);
    // A claim of its own for one ticket run, stamped with the second it was taken.
    static QString NuevoReclamo(bool tableta);
    // The condition, on COMANDAS's own columns, of a line waiting for a ticket run: its mark, or
    // a claim whose run never ended; its values go to p.
    static QString EsperaTicket(bool tableta, QVariantList& p);
    // The lines of one area under a claim, with their waiter.
    QVector<RegistroComanda> getLineasReclamadas(const QString& area, const QString& reclamo);
    // What a claim holds for the tickets of several areas, read in one statement: element i of
    // lineas holds area i's lines (from element 1) and of acompanamientos the side dishes that
    // area prepares for lines of another (from element 0); sinArea the areas of claimed lines
    // that none of them names.
    struct LecturaReclamo {
        QVector<QVector<RegistroComanda>> lineas, acompanamientos;
        QStringList sinArea;
        int tomados = -1;   // ticket numbers drawn with the reading (-1: none asked for)
        int ultimo = 0;     // the last of them
    };
    // The tickets a reading is expected to make, so that the same statement draws their numbers
    // where the engine allows it: one per waiter of each area that has a printer (conImpresora,
    // by area) with the lines of another waiter than `mesero` under their own.
    struct TicketsEsperados {
        QVector<bool> conImpresora;
        QString mesero;
    };
    // `previas` are statements of the caller's transaction still to run (the order's outbox rows):
    // on the server, one of them goes in the reading's own statement, one exchange fewer. Without
    // `acompanamientos` the caller knows no claimed line has side dishes: none are looked for.
    LecturaReclamo LeerReclamo(const QStringList& areas, const QString& reclamo, const TicketsEsperados* esperados = nullptr,
                               const QVector<DAO_Comunicaciones::Sentencia>& previas = {}, bool acompanamientos = true);
    // The first of n consecutive ticket numbers for what the reading found: those it drew, with
    // the missing ones drawn or the extra ones given back while the counter is still held.
    int NumerosReclamo(const LecturaReclamo& leido, int n);
    // The lines still under the claim (their ticket did not print) wait again with their mark.
    void SoltarImpresion(const QString& reclamo, bool tableta);
    QVector<RegistroComanda> getLineasEliminadasArea(const QString& area, const QString& mesa, int idFactura, bool tableta = false);
    void DesmarcarImpresionComanda(int idComanda);
    // The same for the lines of a run whose tickets printed, in one statement.
    void DesmarcarImpresion(const QVector<int>& idComandas);
    // Ends a ticket run: the lines whose ticket printed lose their mark and the rest of the
    // claim waits again with its mark, at once.
    void TerminarImpresion(const QString& reclamo, const QVector<int>& impresas, bool tableta);
    // Records one bill print of the table; its invoice number when open accounts are numbered.
    // Opens no transaction; errors reach the caller.
    int MarcarImpresion(const QString& mesa);
    bool estaImpresa(const QString& mesa);
    Recordset ImpuestosPreFactura(const QString& mesa);
    void MarcarFactura(int idFactura);
    // Delivery tables (2000 to 2999) with a bill request; one empty text when none. Clears nothing:
    // the printer of the bills takes each request with TomarCuentaDomicilio once it printed.
    QStringList getDomiciliosCuentaPorImprimir();
    // Clears the table's bill requests; false when none was left (another terminal took them).
    bool TomarCuentaDomicilio(const QString& mesa);
    QStringList getMesasComandaPorImprimir();
    QStringList getMesasPorImprimir();

    // --- Courtesies, staff consumption, annulment ---
    // The courtesy's number of the day; 0, with no number taken, when there is nothing to convert.
    int ConvertirCortesia(const QString& idmesa, const QString& concepto, int idFactura);
    void AnularFactura(int idFactura, const QString& justificacion);
    void ConvertirGastoPersonal(int idFactura, const QString& concepto, bool recuperaNumeracion);
    void RegistrarCortesia(int idFactura);

    // --- Transfers ---
    void TrasladarProducto(int idcomanda, const QString& Mesa, double cantidad);
    void TransladarMesa(const QString& mesaOrigen, const QString& mesaDestino);

    // --- Open-day figures (a time "HH:mm:ss" counts rows after it; "" or "00:00:00" the whole day) ---
    Dinero totalVentas(const QString& Hora = {});
    Dinero VentasPorFacturar();
    Dinero totalEfectivo(const QString& Hora);
    Dinero totalTarjeta(const QString& Hora);
    TotalPropinas totalPropinas(const QString& Hora);
    QString MensajePropinas();
    QVector<RegistroComanda> getValoresRecibidos();
    QVector<RegistroComanda> getVentasProductos(const QString& ignorado = {});
    QVector<RegistroImpuesto> getImpuestosVentas();
    // The rows of a tax query (IMPUESTO, BASE, IVA, CANTIDAD), one element when there are none.
    static QVector<RegistroImpuesto> LeerImpuestos(Recordset& rs);
    Recordset RelacionFaturas(bool agrupa);
    QVector<RegistroRVent> getClasificacionVentas();
    Recordset RelacionFaturasDescuentos();
    QVector<RegistroFactura> getListaFacturas();

    // --- Staff, floor and tips ---
    Recordset ProductosMeseros(const QString& Negocio);
    Recordset getVentaCajeroRs();
    Recordset getVentaAreaRs();
    Recordset RepartoPropinasHoy();
    Recordset getTiemposServicioRs();
    Recordset getTiemposMesaRs();
    Recordset getTiemposMesaRs(const QTime& ahora);
    double cantidadVendida(const QString& Nombre);
    int getOcupacionClientes();
    int getOcupacionMesa();
    Recordset getListaMediosPagoRs();
    Recordset ListaFacturasCredito();
    Recordset getRendimientoEstilistaRs(const QDate& fInicial, const QDate& fFinal);
    Dinero getDescuentoHoraFeliz(const QString& idmesa);
    Dinero getDescuentoConvenio(const QString& idmesa, const QString& DtoConvenio);
    QVector<RegistroEstadoMesa> getEstadoPendientes();

    // --- Table numbers, boards and dispatch ---
    // Next counter and delivery numbers, from per-day counters no two terminals share; raises
    // ErrorComanda when the day's range is used up.
    QString getMesaMostradorSiguiente();
    int MesaMostradorSiguiente();
    int getMesaDomicilioSiguiente();
    QString getMesaEsperaSiguiente();
    QVector<clsMesa> getMesasPendientes(bool Espera);
    QVector<RegistroComanda> getDomiciliosPendientes();
    QVector<RegistroComanda> getMostradoresPendientes();
    QString Mesero(const QString& mesa);
    QString getMeseroMesaPendiente(const QString& mesa);
    QString getMeseroFactura(int idFactura);
    void setDespachadoMesero(int idcomanda);
    void MarcarDespachadoMesa(const QString& idmesa);
    void setDetalleComanda(int idcomanda, const QString& detalle);
    void setDetalleDomicilio(const QString& domicilio, const QString& detalle);
    QString getDetalleDomicilio(const QString& domicilio);
    void setMarcaParaEliminar(int idcomanda);
    Dinero getDetalleEfectivoFactura(int idFactura);
    // The first free table number up to 50 among the pending accounts.
    int BuscarMesaDomicilio();

    // --- Tablet orders ---
    // Takes in the waiting tablet rows; the tables that received lines, in order of first
    // appearance. A row that cannot be taken in (an unknown product among them) is set aside and
    // logged, never read again; a bill asked for that does not print stays for the next pass,
    // and why is added to fallos. One row never stops the others.
    QStringList getComandasRemotas(QStringList* fallos = nullptr);
    QVector<int> getPendienteEliminar();

private:
    // dia, when asked, gets the working date the control row held as it gave the number.
    int tomarFactura(std::optional<QDate>* dia = nullptr);
    // TomarFacturaCuenta without its line in the audit log (the settlement writes it with its own).
    int numeroFacturaCuenta(const QString& Mesa, std::optional<QDate>* dia = nullptr);
};
