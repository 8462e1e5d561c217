// Saving an order, pending lines, table numbers, boards and dispatch marks.
#include "orders/DAO_Comandas.h"
#include "data/Runtime.h"
#include "catalogue/DAO_Productos.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/Contadores.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DiaTrabajo.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Encolar.h"
#include "shell/EntornoComandas.h"
#include "orders/ErrorComanda.h"
#include "orders/Numeros.h"
#include "data/Transaccion.h"
#include "data/Enlaces.h"
#include "orders/ImpresionComandas.h"
#include "data/Utilidades.h"
#include "orders/LibroComandas.h"

#include <QSet>
#include <functional>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Checks the whole order before anything is written, throwing ErrorComanda at the first fault. It
// checks the table, each line's product, its quantity and amounts, the codes of the side dishes
// that belong to a line of this order, and whether each product may be sold.
void validarPedido(const QVector<clsComandas>& pedido, const QString& mesa, const QVector<clsAcompanamientos>& acompanamientos)
{
    if (mesa.trimmed().isEmpty())
        throw ErrorComanda(QStringLiteral("El pedido no tiene mesa: no se grabó nada."));
    QSet<int> filas;
    for (const clsComandas& l : pedido) {
        if (l.CodigoAB.trimmed().isEmpty() || l.NombreProducto.trimmed().isEmpty())
            throw ErrorComanda(QStringLiteral("Una línea del pedido no tiene producto: no se grabó nada."));
        // NaN and infinities are refused, and so is a zero quantity; a negative quantity passes
        // this check.
        if (!std::isfinite(l.cantidad) || l.cantidad == 0 || !std::isfinite(l.BImp) || !std::isfinite(l.ImpVr))
            throw ErrorComanda(QStringLiteral("La línea de %1 no tiene una cantidad o un valor válido: no se grabó nada.").arg(l.NombreProducto));
        // Collects the row keys of the order so that only side dishes tied to one of these lines
        // are checked below.
        filas.insert(l.idComandServer);
    }
    // A side dish with a negative fila is skipped; setCuentaMesa sets fila to -1 once a side dish
    // is stored, so a repeated call with the same vector does not check it again.
    for (const clsAcompanamientos& a : acompanamientos)
        if (a.fila >= 0 && filas.contains(a.fila) && a.CodigoAcompanamiento.trimmed().isEmpty())
            throw ErrorComanda(QStringLiteral("Un acompañamiento del pedido no tiene código: no se grabó nada."));
    // A product that cannot be sold (its tax row is missing) never reaches an account, whoever
    // sends it: the order screen, a tablet or any other till.
    DAO_Productos productos;
    // Each distinct product code is asked about once, even when several lines carry it.
    QSet<QString> vistos;
    for (const clsComandas& l : pedido) {
        if (vistos.contains(l.CodigoAB))
            continue;
        vistos.insert(l.CodigoAB);
        const QString motivo = productos.MotivoNoVendible(l.CodigoAB);
        if (!motivo.isEmpty())
            throw ErrorComanda(motivo + QStringLiteral(": no se grabó nada."));
    }
}

bool imprimirAhora(const QString& mesa)
{
    // The choice depends on TipoMesa's result. With 0, counter printing must be on and
    // counter-only orders off. With 1, the ImprimirComanda setting must equal "Impresora". With 2,
    // the order always prints. Any other value never prints.
    switch (TipoMesa(mesa)) {
    case 0: return ajustes().impresion.ImprimirComandaMostrador && !ajustes().comandas.ComandaSoloMostrador;
    case 1: return ajustes().impresion.ImprimirComanda == QLatin1String("Impresora");
    case 2: return true;
    default: return false;
    }
}

clsComandas lineaPendiente(const Recordset& rs)
{
    // Copies one pending COMANDAS row into a clsComandas; the amount goes through Dinero::DeCampo
    // and the keys and times through Entero.
    clsComandas c;
    c.id = int(rs.Entero(QStringLiteral("IDCOMANDA")));
    c.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
    c.idmesa = rs.Texto(QStringLiteral("IdMesa"));
    c.valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
    c.desp = rs.Texto(QStringLiteral("Desp"));
    c.despCoc = rs.Texto(QStringLiteral("DespCoc"));
    c.IdProducto = int(rs.Entero(QStringLiteral("IdProducto")));
    c.nick = rs.Texto(QStringLiteral("Nick"));
    c.Hora = rs.Texto(QStringLiteral("Hora"));
    c.Mesero = rs.Texto(QStringLiteral("Mesero"));
    c.cantidad = rs.Doble(QStringLiteral("Cantidad"));
    c.Tdc = int(rs.Entero(QStringLiteral("Tdc")));
    c.Tdm = int(rs.Entero(QStringLiteral("Tdm")));
    c.Negocio = rs.Texto(QStringLiteral("Negocio"));
    return c;
}

// The numeric table ids of the open day strictly between two bounds, highest first.
double mayorMesaEntre(double desde, double hasta)
{
    // Every distinct table id is read and filtered here, because ids are text and some are not
    // numbers.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT DISTINCT IdMesa FROM COMANDAS WHERE IdMesa IS NOT NULL"));
    // Starts at 0, so when no id falls in the range the result is 0, and siguienteEnRango then
    // uses its lower bound instead.
    double mayor = 0;
    for (const auto& f : rs.Filas()) {
        const double n = NumerosComanda::Mesa(f.at(0).toString());
        // Only whole numbers strictly inside the bounds count. For example, ids "1003", "1007.5"
        // and "2001" with bounds 1000 and 2000 give 1003.
        if (n > desde && n < hasta && n == std::floor(n))
            mayor = std::max(mayor, n);
    }
    return mayor;
}

int siguienteEnRango(const QString& contador, int base, int tope, const QString& nombre)
{
    const double mayor = mayorMesaEntre(base, tope);
    // The larger of the base and the highest id in use goes to SiguienteNumeroDia as the day
    // counter's floor.
    const qlonglong n = SiguienteNumeroDia(contador, FechaTrabajoTexto(), qlonglong(std::max<double>(base, mayor)));
    // A number that reaches the top is refused. For the counter range 1000 to 2000 the message
    // offers 1001 to 1999.
    if (n >= tope)
        throw ErrorComanda(QStringLiteral("Se agotaron los números de %1 del día (%2 a %3).").arg(nombre).arg(base + 1).arg(tope - 1));
    return int(n);
}

} // namespace

void DAO_Comandas::setCuentaMesa(const QVector<clsComandas>& pedido, const QString& Mesa, QVector<clsAcompanamientos>& Acompanamientos,
                                 int idTercero, int nPersonas, int /*idRecomendado*/, bool remoto)
{
    // Validation runs before any transaction opens, so a refused order writes nothing.
    validarPedido(pedido, Mesa, Acompanamientos);
    QVector<int> guardados;   // side dishes stored, marked only once the save committed
    QString nick;
    // An order that prints claims its tickets in its own transaction: its lines are stored under
    // the run's claim, the table's older lines still waiting join it, and the tickets are read
    // and numbered before the commit; they print once it is committed.
    bool enReclamo = false;   // reading the tickets, which failed the save
    // Does the whole save in one Transaccion. It is called first with the print decision and again
    // with false if reading the tickets fails. It clears guardados and nick on each run so a retry
    // does not keep the failed run's values.
    const auto grabar = [&](bool imprime) {
        guardados.clear();
        nick.clear();
        // A claim exists only when the order prints; otherwise the string stays empty and no line
        // carries it.
        const QString reclamo = imprime ? NuevoReclamo(false) : QString();
        std::function<int()> comandas;
        Transaccion t;
        // The number the table's account already has, whether older lines wait for their ticket,
        // and the working date, in one reading.
        Parametros pc;
        // EsperaTicket appends its parameters to pc before Mesa is added. That order matches the
        // placeholders, because the condition sits in the select list ahead of "IdMesa = ?".
        const QString esperan =
            imprime ? QStringLiteral("MAX(CASE WHEN NOT Valor = 0 AND %1 THEN 1 ELSE 0 END)").arg(EsperaTicket(false, pc)) : QStringLiteral("0");
        pc << Mesa;
        Recordset cuenta = ConnAdmin->Query(QStringLiteral("SELECT MAX(IdFactura) AS ID, %1 AS Esperan, %2 AS FechaTrabajo FROM COMANDAS "
                                                           "WHERE IdMesa = ? AND Estado = 'Pendiente'").arg(esperan, DiaTrabajo::Subconsulta()),
                                            pc);
        // Starts true when older lines of the table wait for a ticket, and becomes true for any
        // new line that goes on a ticket.
        bool reclamadas = cuenta.Entero(QStringLiteral("Esperan")) > 0;
        // The account's current invoice number, copied into every new line so they join the open
        // account.
        const int f = int(cuenta.Entero(QStringLiteral("ID")));
        const QString fecha = DiaTrabajo::DeLectura(cuenta.Field(QStringLiteral("FechaTrabajo"))).toString(Qt::ISODate);
        DAO_Acompanamientos acompanamientos;
        QVector<DAO_Comunicaciones::Sentencia> colaServidor;   // the order's outbox rows, still to queue
        QVector<std::pair<QString, QString>> pares;
        for (const clsAcompanamientos& a : Acompanamientos)
            pares << std::make_pair(a.CodigoProducto, a.CodigoAcompanamiento);
        // In ModoFuncionamiento 3, side dishes are not stored. The line is flagged for the server
        // instead (see below), so nothing is preloaded.
        if (ajustes().identidad.ModoFuncionamiento != 3)
            acompanamientos.Precargar(pares);
        // Every line in one statement, the rows coming back for the outbox; then their side
        // dishes in one more, and the copies of both in a third.
        QVector<FilaComanda> lineas;
        const QString hora = EntornoComandas::HoraActual();
        for (int i = 0; i < pedido.size(); ++i) {
            const clsComandas& l = pedido[i];
            // A line of no value never goes on a ticket: it keeps the plain mark.
            const bool enTicket = imprime && !l.valor.EsCero();
            reclamadas = reclamadas || enTicket;
            FilaComanda r = FilaComanda::VentaPendiente();
            r.CodigoAB = l.CodigoAB;
            r.IdMesa = Mesa;
            r.NombreProducto = l.NombreProducto;
            r.Cantidad = l.cantidad;
            r.Fecha = fecha;
            r.Mesero = l.Mesero;
            r.Nick = l.nick;
            r.Negocio = l.Negocio;
            r.IdProducto = l.IdProducto;
            r.Hora = hora;
            r.Valor = l.valor.Campo();
            r.Detalle = l.detalle;
            // Lines on a ticket carry this run's claim; the rest keep the plain mark "X".
            r.ImprM = enTicket ? reclamo : QStringLiteral("X");
            r.BImp = l.BImp;
            // An empty tax code is stored as a single space.
            r.ImpX = l.ImpX.isEmpty() ? QStringLiteral(" ") : l.ImpX;
            r.ImpVr = l.ImpVr;
            r.IdFactura = f;
            r.Tercero = idTercero;
            // The number of people is written only on the first line's Detalle2.
            r.Detalle2 = i == 0 && nPersonas > 0 ? QString::number(nPersonas) : QString();
            r.Detalle1 = NumerosComanda::Texto(l.descuento.Valor());
            lineas << r;
        }
        if (!pedido.isEmpty()) {
            // All lines are inserted in one call, and the returned rows feed both the side dishes
            // and the outbox.
            Recordset rs = LibroComandas::AnotarYLeer(lineas);
            // The rows in the order of their keys, which is the order of the lines.
            const int clave = rs.FieldIndex(QStringLiteral("IDCOMANDA"));
            QVector<QVariantList>& filas = rs.datos()->filas;
            std::sort(filas.begin(), filas.end(),
                      [clave](const QVariantList& a, const QVariantList& b) { return a.at(clave).toLongLong() < b.at(clave).toLongLong(); });
            // A row count that differs from the order throws inside the transaction, before
            // Confirmar, so the save is not committed.
            if (filas.size() != pedido.size())
                throw ErrorComanda(QStringLiteral("El pedido no se grabó entero: no se grabó nada."));
            for (int i = 0; i < pedido.size(); ++i) {
                const clsComandas& l = pedido[i];
                const qlonglong id = filas.at(i).at(clave).toLongLong();
                // A side dish belongs to the line whose idComandServer equals its fila. Each
                // stored side dish's index goes to guardados, to be marked only after the commit.
                for (int a = 0; a < Acompanamientos.size(); ++a) {
                    const clsAcompanamientos& ac = Acompanamientos[a];
                    if (ac.fila < 0 || ac.fila != l.idComandServer)
                        continue;
                    // This flag gives EstadoServer the value "X", which
                    // getProductosPendientesFormulacion later lists.
                    if (ajustes().identidad.ModoFuncionamiento == 3)
                        LibroComandas::MarcarServidor(id, QStringLiteral("X"));
                    else
                        acompanamientos.Anotar(int(id), ac.CodigoProducto, ac.CodigoAcompanamiento, std::abs(l.cantidad));
                    guardados << a;
                }
                // nick ends as the last line's nick, used below as the ticket's waiter when not
                // empty.
                nick = l.nick;
            }
            // The copies carry the mark of a line waiting for its ticket, as the lines had before
            // any run claimed them: a claim is this terminal's own business.
            if (imprime) {
                const int marca = rs.FieldIndex(QStringLiteral("ImprM"));
                for (QVariantList& fila : filas)
                    fila[marca] = QStringLiteral("X");
            }
            // The lines and their side dishes reach the outbox in one statement, in that order: when
            // the order prints, with the reading of its tickets.
            Recordset escritos = acompanamientos.Escribir();
            const QString a = QStringLiteral("A");
            // Builds the outbox statements for the written lines and side dishes, both with the
            // action "A".
            colaServidor = DAO_Comunicaciones::SentenciasLotes(
                {{&rs, CodigoTabla::Comandas, a, false}, {&escritos, CodigoTabla::Acompanamientos, a, false}}, DAO_Comunicaciones::Servidor);
        }
        // When nothing is claimed, the outbox rows are queued here. Otherwise they are handed to
        // ComandasReclamadas together with the ticket reading.
        if (!reclamadas)
            for (const DAO_Comunicaciones::Sentencia& s : std::as_const(colaServidor))
                ConnAdmin->comando(s.sql, s.valores);
        // The table's older waiting lines take this run's claim too, so they print on the same
        // tickets.
        if (imprime && cuenta.Entero(QStringLiteral("Esperan")) > 0)
            ReclamarImpresion(Mesa, 0, false, reclamo);
        // enReclamo is true only while the tickets are read, so the catch below can tell a ticket
        // failure from a save failure.
        if (reclamadas) {
            enReclamo = true;
            comandas = Enlaces::Usar(ImpresionComandas::Instancia().ComandasReclamadas, "ImpresionComandas::ComandasReclamadas")(
                Mesa, nick.isEmpty() ? EntornoComandas::NombreUsuario() : nick, reclamo, colaServidor,
                !guardados.isEmpty() || cuenta.Entero(QStringLiteral("Esperan")) > 0);
            enReclamo = false;
        }
        // The commit comes after the reading; the function returned here does the printing only
        // once the save is committed.
        t.Confirmar();
        return comandas;
    };
    std::function<int()> comandas;
    try {
        // A remote order never prints from here.
        comandas = grabar(!remoto && imprimirAhora(Mesa));
    } catch (const std::exception&) {
        // Tickets that cannot be read never cost the order: it is saved again alone and the usual
        // run after it says what failed. Inside a caller's transaction, now spoilt, the save fails.
        if (!enReclamo || ConnAdmin->EnTransaccion())
            throw;
        // The repeated save passes false, so its lines keep the mark "X" and nothing is claimed.
        // The print then goes through ComandaFactura with invoice 0.
        enReclamo = false;
        grabar(false);
        // The lambda captures Mesa and nick by reference; it is called further down in this same
        // method, while both still live.
        comandas = [&] {
            return Enlaces::Usar(ImpresionComandas::Instancia().ComandaFactura, "ImpresionComandas::ComandaFactura")(
                Mesa, nick.isEmpty() ? EntornoComandas::NombreUsuario() : nick, 0, false);
        };
    }
    // Marks only the side dishes of the save that committed, so later checks and loops over this
    // vector skip them.
    for (int a : guardados)
        Acompanamientos[a].fila = -1;
    if (comandas) {
        // The order is saved by now: a ticket that fails is told, not raised as a failed save
        // (its lines keep their mark for the next ticket run).
        try {
            // Printing happens after the transaction; a failure here only informs the user, since
            // the save is kept.
            comandas();
        } catch (const std::exception& e) {
            MsgInformacion(QStringLiteral("El pedido quedó grabado, pero sus comandas no se imprimieron: ") + QString::fromUtf8(e.what()));
        }
    }
}

QVector<clsComandas> DAO_Comandas::getPendientes(const QString& nick)
{
    // An empty nick lists every pending line; the rows are ordered by table, then area, then id.
    Recordset rs = nick.isEmpty()
        ? ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE Estado = 'Pendiente' ORDER BY IdMesa, Negocio, IDCOMANDA"))
        : ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE Estado = 'Pendiente' AND Nick = ? ORDER BY IdMesa, Negocio, IDCOMANDA"),
                           {nick});
    QVector<clsComandas> r;
    for (; !rs.Eof(); rs.MoveNext())
        r << lineaPendiente(rs);
    return r;
}

QVector<clsComandas> DAO_Comandas::getProductosPendientesFormulacion()
{
    // Lists the lines whose EstadoServer is "X", the flag setCuentaMesa sets in ModoFuncionamiento
    // 3 instead of storing side dishes.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IDCOMANDA, NombreProducto, Mesero, Hora, CodigoAB FROM COMANDAS WHERE EstadoServer = 'X' ORDER BY IDCOMANDA"));
    QVector<clsComandas> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        clsComandas c;
        c.id = int(rs.Entero(QStringLiteral("IDCOMANDA")));
        c.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        c.Mesero = rs.Texto(QStringLiteral("Mesero"));
        c.Hora = rs.Texto(QStringLiteral("Hora"));
        c.CodigoAB = rs.Texto(QStringLiteral("CodigoAB"));
        r << c;
    }
    return r;
}

void DAO_Comandas::setDesmarcarModificacionFormula(int idcomanda)
{
    // Clears that flag with an empty mark.
    LibroComandas::MarcarServidor(idcomanda, QStringLiteral(""));
}

// ---- Table numbers ----

QString DAO_Comandas::getMesaMostradorSiguiente()
{
    return QString::number(MesaMostradorSiguiente());
}

int DAO_Comandas::MesaMostradorSiguiente()
{
    // Counter tables take numbers strictly between 1000 and 2000.
    return siguienteEnRango(QStringLiteral("Mostrador"), 1000, 2000, QStringLiteral("mostrador"));
}

int DAO_Comandas::getMesaDomicilioSiguiente()
{
    // Delivery tables take numbers strictly between 2000 and 3000.
    return siguienteEnRango(QStringLiteral("Domicilio"), 2000, 3000, QStringLiteral("domicilio"));
}

QString DAO_Comandas::getMesaEsperaSiguiente()
{
    // mid(6) drops the six letters of "ESPERA" before the number is read. The highest number in
    // use is the floor for the "Espera" day counter.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT DISTINCT IdMesa FROM COMANDAS WHERE IdMesa LIKE 'ESPERA%'"));
    qlonglong mayor = 0;
    for (const auto& f : rs.Filas())
        mayor = std::max(mayor, qlonglong(NumerosComanda::LeerO(f.at(0).toString().mid(6), 0)));
    return QStringLiteral("ESPERA ") + QString::number(SiguienteNumeroDia(QStringLiteral("Espera"), FechaTrabajoTexto(), mayor));
}

// ---- Boards ----

QVector<clsMesa> DAO_Comandas::getMesasPendientes(bool Espera)
{
    // Impr is 1 when any line has an Ok other than null, empty or "0". Atiende is the
    // alphabetically greatest waiter's name.
    QString sql = QStringLiteral(
        "SELECT IdMesa, MAX(Mesero) AS Atiende, MAX(CASE WHEN Ok IS NULL OR Ok = '' OR Ok = '0' THEN 0 ELSE 1 END) AS Impr "
        "FROM COMANDAS WHERE Estado = 'Pendiente' AND Concepto = 'Ventas'");
    if (Espera)
        sql += QStringLiteral(" AND IdMesa LIKE 'Espera%'");
    sql += QStringLiteral(" GROUP BY IdMesa ORDER BY IdMesa");
    QVector<clsMesa> r;
    for (Recordset rs = ConnAdmin->Query(sql); !rs.Eof(); rs.MoveNext()) {
        clsMesa m;
        m.Nombre = rs.Texto(QStringLiteral("IdMesa"));
        m.Ocupada = true;
        m.Impresa = rs.Entero(QStringLiteral("Impr")) > 0;
        // "NN" stands in when the table has no waiter.
        m.Mesero = rs.Field(QStringLiteral("Atiende")).isNull() ? QStringLiteral("NN") : rs.Texto(QStringLiteral("Atiende"));
        r << m;
    }
    return r;
}

QVector<RegistroComanda> DAO_Comandas::getDomiciliosPendientes()
{
    struct Domicilio { int t = 0; int id = 0; bool primero = true; };
    std::map<int, Domicilio> porMesa;
    // Gathers, per delivery table, the smallest Tdm and the smallest IdProducto over its pending
    // lines.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdMesa, Tdm, IdProducto FROM COMANDAS WHERE Estado = 'Pendiente'"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const double n = NumerosComanda::Mesa(rs.Texto(QStringLiteral("IdMesa")));
        // Only ids strictly between 2000 and 3000 count; others, including non-numeric ones, are
        // skipped.
        if (!(n > 2000 && n < 3000))
            continue;
        Domicilio& d = porMesa[int(n)];
        const int t = int(rs.Entero(QStringLiteral("Tdm")));
        const int id = int(rs.Entero(QStringLiteral("IdProducto")));
        // The first row of a table sets both values; each later row keeps the minimum.
        d.t = d.primero ? t : std::min(d.t, t);
        d.id = d.primero ? id : std::min(d.id, id);
        d.primero = false;
    }
    const int b = int(MinutosJornadaHora());
    QVector<RegistroComanda> r;
    for (const auto& [mesa, d] : porMesa) {
        RegistroComanda e;
        // The number is reported without its 2000 offset: table 2005 shows as "5".
        e.IdMesa = QString::number(mesa - 2000);
        // Minutes since the delivery left (0 while it has not), and minutes in preparation.
        e.Tdm = d.t > 0 ? (b - d.t == 0 ? 1 : b - d.t) : d.t;
        e.Tdc = std::abs((b - d.id) - e.Tdm);
        r << e;
    }
    // An empty board still returns one entry, with IdMesa "0".
    if (r.isEmpty()) {
        r.resize(1);
        r[0].IdMesa = QStringLiteral("0");
    }
    return r;
}

QVector<RegistroComanda> DAO_Comandas::getMostradoresPendientes()
{
    std::map<int, QString> primeraHora;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdMesa, Hora FROM COMANDAS WHERE Estado = 'Pendiente' ORDER BY IDCOMANDA"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const double n = NumerosComanda::Mesa(rs.Texto(QStringLiteral("IdMesa")));
        // Rows come in id order, so the first Hora seen for each counter table is kept. The map
        // then lists the tables in numeric order.
        if (n > 1000 && n < 2000 && !primeraHora.count(int(n)))
            primeraHora[int(n)] = rs.Texto(QStringLiteral("Hora"));
    }
    QVector<RegistroComanda> r;
    for (const auto& [mesa, hora] : primeraHora) {
        RegistroComanda e;
        // The number is reported without its 1000 offset.
        e.IdMesa = QString::number(mesa - 1000);
        e.Hora = hora;
        r << e;
    }
    // As with deliveries, an empty board returns one entry with IdMesa "0".
    if (r.isEmpty()) {
        r.resize(1);
        r[0].IdMesa = QStringLiteral("0");
    }
    return r;
}

// ---- Waiters ----

QString DAO_Comandas::Mesero(const QString& mesa)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Mesero FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente' ORDER BY IDCOMANDA LIMIT 1"), {mesa});
    // Returns the waiter of the table's first pending line, or "NN" when there is no line or its
    // waiter is null.
    return rs.Eof() || rs.Field(QStringLiteral("Mesero")).isNull() ? QStringLiteral("NN") : rs.Texto(QStringLiteral("Mesero"));
}

QString DAO_Comandas::getMeseroMesaPendiente(const QString& mesa)
{
    // Blank waiters are left out, the rest are grouped, and the first group is taken when ordered
    // by summed value ascending, then by name. "NN" comes back when there is no such group.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Mesero, SUM(Valor) AS total FROM COMANDAS WHERE TRIM(Mesero) <> '' AND IdMesa = ? AND Estado = 'Pendiente' "
        "AND Concepto = 'Ventas' GROUP BY Mesero ORDER BY SUM(Valor), Mesero LIMIT 1"), {mesa});
    return rs.Eof() ? QStringLiteral("NN") : rs.Texto(QStringLiteral("Mesero"));
}

QString DAO_Comandas::getMeseroFactura(int idFactura)
{
    // Applies the same choice to the sales lines of one invoice.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Mesero, SUM(Valor) AS total FROM COMANDAS WHERE TRIM(Mesero) <> '' AND IdFactura = ? AND Concepto = 'Ventas' "
        "GROUP BY Mesero ORDER BY SUM(Valor), Mesero LIMIT 1"), {idFactura});
    return rs.Eof() ? QStringLiteral("NN") : rs.Texto(QStringLiteral("Mesero"));
}

// ---- Dispatch and notes ----

void DAO_Comandas::setDespachadoMesero(int idcomanda)
{
    // Stamps the dispatch with the current minute from MinutosJornadaHora and passes the
    // validation setting on.
    const int m = int(MinutosJornadaHora());
    LibroComandas::DespacharLinea(idcomanda, m, ajustes().comandas.DespacharComandasSinValidacion);
}

void DAO_Comandas::MarcarDespachadoMesa(const QString& idmesa)
{
    // The dispatch and the requeue of every pending line of the table share one transaction, so
    // the outbox receives the rows as they stand after the dispatch.
    Transaccion t;
    LibroComandas::DespacharMesa(idmesa, int(MinutosJornadaHora()));
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE Estado = 'Pendiente' AND IdMesa = ? ORDER BY IDCOMANDA"),
                                    {idmesa});
    EncolarTodas(rs, CodigoTabla::Comandas, QStringLiteral("A"));
    t.Confirmar();
}

void DAO_Comandas::setDetalleComanda(int idcomanda, const QString& detalle)
{
    // The note is cut to 100 characters before it is stored.
    LibroComandas::FijarDetalle(idcomanda, CortarCaracteres(detalle, 100));
}

void DAO_Comandas::setDetalleDomicilio(const QString& domicilio, const QString& detalle)
{
    // Delivery notes are cut to 49 characters.
    LibroComandas::FijarDetalleDomicilio(domicilio, CortarCaracteres(detalle, 49));
}

QString DAO_Comandas::getDetalleDomicilio(const QString& domicilio)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Detalle2 FROM COMANDAS WHERE Detalle2 <> '' AND Concepto = 'Ventas' AND IdMesa = ? ORDER BY IDCOMANDA"), {domicilio});
    // Joins each Detalle2 other than "0", each preceded by a space, so a non-empty result starts
    // with a space.
    QString r;
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.Texto(QStringLiteral("Detalle2")) != QLatin1String("0"))
            r += QLatin1Char(' ') + rs.Texto(QStringLiteral("Detalle2"));
    return r;
}

void DAO_Comandas::setMarcaParaEliminar(int idcomanda)
{
    // Sets the mark "E", which getLineasEliminadasArea selects for the deletion ticket.
    LibroComandas::MarcarImpresion(idcomanda, QStringLiteral("E"));
}

Dinero DAO_Comandas::getDetalleEfectivoFactura(int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Detalle2, Detalle1 FROM COMANDAS WHERE Detalle = 'Efectivo' AND Concepto = 'Caja Recibido' "
        "AND (NombreProducto = 'Valor recibido ventas' OR NombreProducto = 'Valor recibido propinas') AND IdFactura = ? ORDER BY IDCOMANDA"),
                                    {idFactura});
    // Returns Detalle1, rounded to the cent, from the first cash row for which
    // NumerosComanda::Leer of Detalle2 is true. It returns a default Dinero when there is none.
    for (; !rs.Eof(); rs.MoveNext())
        if (NumerosComanda::Leer(rs.Field(QStringLiteral("Detalle2"))))
            return Dinero::AlCentavo(NumerosComanda::LeerO(rs.Field(QStringLiteral("Detalle1"))));
    return {};
}

int DAO_Comandas::BuscarMesaDomicilio()
{
    // Pending table ids come in the database's order for IdMesa; with none pending, the answer is
    // 1.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdMesa FROM COMANDAS WHERE Estado = 'Pendiente' GROUP BY IdMesa ORDER BY IdMesa"));
    if (rs.Eof())
        return 1;
    QStringList mesas;
    for (const auto& f : rs.Filas())
        mesas << f.at(0).toString();
    const int ultima = int(NumerosComanda::LeerO(mesas.last()));
    // When the last id is not 50, the next number after it is returned.
    if (ultima != 50)
        return ultima + 1;
    // Otherwise the first gap among the first 50 ids is returned. For example, "1", "2" and "50"
    // give 3. With no gap, the answer is 50.
    for (int i = 0; i < mesas.size() && i < 50; ++i)
        if (int(NumerosComanda::LeerO(mesas[i])) != i + 1)
            return i + 1;
    return ultima;
}
