#include "pos_printing/imprimir.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "pos_printing/Cuentas.h"
#include "pos_printing/EnvioPos.h"
#include "pos_printing/FacturaHoja.h"
#include "pos_printing/RutasImpresion.h"
#include "pos_printing/Tickets.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace imprimir_pos {

// The printer a route's ticket goes to first: its first printer, or its second one when the
// first is "Ninguna".
QString primeraDe(const RegistroRutaImpresion& r)
{
    return r.Descripcion == QLatin1String("Ninguna") ? r.Vr : r.Descripcion;
}

bool copiaEnRespaldo(const RegistroRutaImpresion& ruta)
{
    return ajustes().impresion.ImprimirCopiaComandaRespaldo && EnvioPos::EsImpresora(ruta.Vr) && ruta.Descripcion != QLatin1String("Ninguna");
}

// The first pass of a ticket, on its route's first printer.
EnvioPos::Pase primerPase(const RegistroRutaImpresion& ruta, const DocumentoPos& ticket, const QString& que, const QString& tipo)
{
    return EnvioPos::Pase(primeraDe(ruta), ruta, ticket, EnvioPos::CopiasComanda(), que, tipo);
}

// The passes of one ticket: the first one (perhaps already sent), then one on the route's second
// printer when backup copies are asked for. True when the first pass printed (the area has its
// ticket).
bool imprimirPases(const RegistroRutaImpresion& ruta, EnvioPos::Pase& primero, const DocumentoPos& ticket, const QString& que,
                   const QString& tipo, QStringList& problemas)
{
    const bool impreso = primero.Terminar(problemas);
    if (copiaEnRespaldo(ruta))
        EnvioPos::PaseTicket(ruta.Vr, ruta, ticket, EnvioPos::CopiasComanda(), que + QStringLiteral(" (copia)"), tipo + QStringLiteral(" copia"),
                             problemas);
    return impreso;
}

bool imprimirPases(const RegistroRutaImpresion& ruta, const DocumentoPos& ticket, const QString& que, const QString& tipo,
                   QStringList& problemas)
{
    EnvioPos::Pase primero = primerPase(ruta, ticket, que, tipo);
    return imprimirPases(ruta, primero, ticket, que, tipo, problemas);
}

// What went wrong in a run, raised once at its end, when every area has had its turn.
void informar(const QStringList& problemas)
{
    if (!problemas.isEmpty())
        throw ErrorImpresora(problemas.join(u'\n'));
}

// An area with no first printer set is left out on its own; the others go on.
bool rutaUtil(const RegistroRutaImpresion& r)
{
    return !r.Descripcion.trimmed().isEmpty();
}

// The ticket numbers of the areas with lines, drawn together (one statement).
QVector<int> numerosDeTicket(DAO_Comandas& comandas, const QVector<QVector<RegistroComanda>>& lineasRuta)
{
    QVector<int> numeros(lineasRuta.size());
    const int n = int(std::count_if(lineasRuta.begin(), lineasRuta.end(), [](const QVector<RegistroComanda>& l) { return l.size() > 1; }));
    int siguiente = n > 0 ? comandas.consecutivos(n) : 0;
    for (int r = 0; r < lineasRuta.size(); ++r)
        if (lineasRuta[r].size() > 1)
            numeros[r] = siguiente++;
    return numeros;
}

void desmarcar(DAO_Comandas& comandas, const QVector<int>& lineas)
{
    if (!lineas.isEmpty())
        comandas.DesmarcarImpresion(lineas);
}

// An area without a first printer keeps its lines waiting, and the run says so.
void sinImpresora(const QString& area, QStringList& problemas)
{
    problemas << QStringLiteral("El área %1 no tiene impresora: sus productos no se imprimieron.").arg(area);
}

void sinImpresora(const RegistroRutaImpresion& ruta, const QVector<RegistroComanda>& lineas, QStringList& problemas)
{
    if (lineas.size() > 1)
        sinImpresora(ruta.Nom, problemas);
}

// The date of a past invoice as the caller gave it; a text that is no date finds no invoice
// rather than any.
QDate fechaHistorica(const QString& fecha)
{
    const std::optional<QDate> f = FechaDeValor(fecha);
    if (!f)
        throw ErrorImpresora(QStringLiteral("No se puede imprimir la factura: \"%1\" no es una fecha.").arg(fecha));
    return *f;
}

bool mismaFecha(const QString& a, const QString& b)
{
    const auto fa = FechaDeValor(a), fb = FechaDeValor(b);
    return fa && fb ? *fa == *fb : a == b;
}

// One area ticket: the lines of one waiter for one area.
struct TicketArea {
    int ruta = 0;
    QString mesero;
    QVector<RegistroComanda> lineas{1};   // from index 1
    int numero = 0;
};

// The waiter a ticket names: the one who asked for the run when the lines are theirs (or carry no
// waiter), else the lines' own: lines another terminal saved at the same moment are not credited
// to whoever printed them. The reading of a claim counts the tickets the same way
// (DAO_Comandas::LeerReclamo).
QString meseroDe(const RegistroComanda& l, const QString& mesero)
{
    if ((l.Nick.isEmpty() && l.Mesero.isEmpty()) || l.Nick == mesero || l.Mesero == mesero)
        return mesero;
    return l.Nick.isEmpty() ? l.Mesero : l.Nick;
}

// The tickets of the claimed lines (element i of lineasRuta: route i's), for every route in table
// order, one per waiter.
QVector<TicketArea> ticketsArea(const QVector<QVector<RegistroComanda>>& lineasRuta, const QVector<RegistroRutaImpresion>& rutas,
                                const QString& mesero, QStringList& problemas)
{
    QVector<TicketArea> r;
    for (int i = 0; i < rutas.size(); ++i) {
        const QVector<RegistroComanda>& lineas = lineasRuta[i];
        if (!rutaUtil(rutas[i])) {
            sinImpresora(rutas[i], lineas, problemas);
            continue;
        }
        const int primero = int(r.size());
        for (int k = 1; k < lineas.size(); ++k) {
            const QString quien = meseroDe(lineas[k], mesero);
            auto it = std::find_if(r.begin() + primero, r.end(), [&quien](const TicketArea& t) { return t.mesero == quien; });
            if (it == r.end()) {
                r << TicketArea{i, quien};
                it = r.end() - 1;
            }
            it->lineas << lineas[k];
        }
    }
    return r;
}

// What one run claimed, read with its tickets numbered.
struct Reclamo {
    QString marca;   // empty: nothing was waiting, or another run took it
    QVector<TicketArea> tickets;
    QVector<QVector<RegistroComanda>> acompanamientosRuta;
    QStringList areasSinRuta;   // areas of claimed lines that no route takes
    QStringList problemas;      // found while reading: routes without a printer
    ContextoImpresion contexto;   // with the working date read in the claim's transaction
};

// Reads the lines and side dishes a claim took and draws the tickets' numbers, inside the claim's
// transaction: what another terminal's run took is its to print.
Reclamo leerReclamo(DAO_Comandas& comandas, const QVector<RegistroRutaImpresion>& rutas, const QString& marca, const QString& mesero,
                    const QVector<DAO_Comunicaciones::Sentencia>& previas = {}, bool acompanamientos = true)
{
    Reclamo r;
    r.marca = marca;
    QStringList areas;
    DAO_Comandas::TicketsEsperados esperados{{}, mesero};
    for (const RegistroRutaImpresion& ruta : rutas) {
        areas << ruta.Nom;
        esperados.conImpresora << rutaUtil(ruta);
    }
    // The side dishes are found through their main lines' claim.
    const DAO_Comandas::LecturaReclamo leido = comandas.LeerReclamo(areas, marca, &esperados, previas, acompanamientos);
    r.acompanamientosRuta = leido.acompanamientos;
    for (int i = 0; i < rutas.size(); ++i)
        if (!rutaUtil(rutas[i]))
            r.acompanamientosRuta[i].clear();   // an area without a printer gets no side dishes' ticket
    r.tickets = ticketsArea(leido.lineas, rutas, mesero, r.problemas);
    // Lines of an area no route takes never reach a ticket: they wait for the area's printer.
    for (const QString& area : leido.sinArea)
        if (std::none_of(rutas.begin(), rutas.end(),
                         [&area](const RegistroRutaImpresion& x) { return x.Nom.compare(area, Qt::CaseInsensitive) == 0; }))
            r.areasSinRuta << area;
    const int primero = comandas.NumerosReclamo(leido, int(r.tickets.size()));
    for (int k = 0; k < r.tickets.size(); ++k)
        r.tickets[k].numero = primero + k;
    r.contexto = ContextoImpresion::Actual(false);
    r.contexto.fechaTrabajo = ContextoImpresion::FechaTrabajoImpresa();
    return r;
}

// Prints what a run claimed; the lines whose ticket printed are added to impresas as they print.
int imprimirReclamo(const Reclamo& r, const QVector<RegistroRutaImpresion>& rutas, const QString& mesa, const QString& mesero,
                    QVector<int>& impresas, QStringList& problemas)
{
    const ContextoImpresion& c = r.contexto;
    int ultimo = 0;
    QHash<int, const TicketArea*> ticketDeLinea;   // line id -> the ticket that carried it
    // Each ticket's first job goes out at once when no ticket before it could send anything to
    // that printer: every printer still gets its jobs in the run's order, and the outcomes are
    // taken in that order below, as if the jobs had gone one after another.
    QVector<DocumentoPos> documentos;
    std::vector<EnvioPos::Pase> pases;
    pases.reserve(size_t(r.tickets.size()));
    QStringList ocupadas;   // printers a ticket before may send to
    for (const TicketArea& t : r.tickets) {
        const RegistroRutaImpresion& ruta = rutas[t.ruta];
        documentos << TicketsPos::Area(mesa, t.mesero, t.numero, t.lineas, c);
        EnvioPos::Pase& pase = pases.emplace_back(primerPase(ruta, documentos.last(), QStringLiteral("la comanda de ") + ruta.Nom,
                                                             QStringLiteral("Comanda ") + ruta.Nom));
        if (!pase.Primera().isEmpty() && !ocupadas.contains(pase.Primera()))
            pase.Empezar();
        ocupadas << pase.Impresoras();
        if (copiaEnRespaldo(ruta))
            ocupadas << EnvioPos::Pase(ruta.Vr, ruta, {}, 1, {}, {}).Impresoras();
    }
    for (int k = 0; k < r.tickets.size(); ++k) {
        const TicketArea& t = r.tickets[k];
        const RegistroRutaImpresion& ruta = rutas[t.ruta];
        ultimo = t.numero;
        if (!imprimirPases(ruta, pases[size_t(k)], documentos[k], QStringLiteral("la comanda de ") + ruta.Nom,
                           QStringLiteral("Comanda ") + ruta.Nom, problemas)) {
            problemas.last() += QStringLiteral(" Sus productos siguen pendientes y saldrán con la próxima comanda.");
            continue;
        }
        for (int i = 1; i < t.lineas.size(); ++i) {
            impresas << t.lineas[i].IdComanda;
            ticketDeLinea.insert(t.lineas[i].IdComanda, &t);
        }
    }
    for (int i = 0; i < rutas.size(); ++i) {
        const QVector<RegistroComanda>& a = r.acompanamientosRuta.value(i);
        if (a.isEmpty() || a[0].NombreProducto.isEmpty())
            continue;
        const TicketArea* principal = ticketDeLinea.value(a[0].IdComanda);
        const DocumentoPos ticket =
            TicketsPos::Acompanamientos(mesa, principal ? principal->mesero : mesero, principal ? principal->numero : 0, a, c);
        imprimirPases(rutas[i], ticket, QStringLiteral("los acompañamientos de ") + rutas[i].Nom,
                      QStringLiteral("Acompañamientos ") + rutas[i].Nom, problemas);
    }
    return ultimo;
}

// Prints what a run claimed and ends the run: the lines whose ticket printed lose their mark, the
// rest wait for the next run, whatever stopped this one. What went wrong is raised at the end.
int imprimirYTerminar(const Reclamo& reclamo, const QVector<RegistroRutaImpresion>& rutas, const QString& mesa, const QString& mesero,
                      bool tableta)
{
    DAO_Comandas comandas;
    QStringList problemas = reclamo.problemas;
    QVector<int> impresas;
    int ultimo = 0;
    try {
        ultimo = imprimirReclamo(reclamo, rutas, mesa, mesero, impresas, problemas);
    } catch (...) {
        // What printed does not print again.
        try {
            comandas.TerminarImpresion(reclamo.marca, impresas, tableta);
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
        throw;
    }
    comandas.TerminarImpresion(reclamo.marca, impresas, tableta);
    for (const QString& area : reclamo.areasSinRuta)
        sinImpresora(area, problemas);
    informar(problemas);
    return ultimo;
}

} // namespace imprimir_pos

QString imprimir::NombreImpresora(const QString& valor)
{
    const ImpresorasSistema impresoras = ListaImpresorasSistema();
    return impresoras.nombres.value(BuscarImpresora(valor, impresoras));
}

int imprimir::ComandaFactura(const QString& mesa, const QString& mesero, int idFactura, bool tableta)
{
    DAO_Comandas comandas;
    const QVector<RegistroRutaImpresion> rutas = ImpresorasNegocio;
    // The claim, its lines and its numbers in one transaction.
    const imprimir_pos::Reclamo reclamo = EnTransaccion(*ConnAdmin, [&] {
        const QString marca = comandas.ReclamarImpresion(mesa, idFactura, tableta);
        return marca.isEmpty() ? imprimir_pos::Reclamo() : imprimir_pos::leerReclamo(comandas, rutas, marca, mesero);
    });
    if (reclamo.marca.isEmpty())
        return 0;
    return imprimir_pos::imprimirYTerminar(reclamo, rutas, mesa, mesero, tableta);
}

std::function<int()> imprimir::ComandasReclamadas(const QString& mesa, const QString& mesero, const QString& reclamo,
                                                  const QVector<DAO_Comunicaciones::Sentencia>& previas, bool acompanamientos)
{
    DAO_Comandas comandas;
    const QVector<RegistroRutaImpresion> rutas = ImpresorasNegocio;
    auto leido = std::make_shared<const imprimir_pos::Reclamo>(imprimir_pos::leerReclamo(comandas, rutas, reclamo, mesero, previas, acompanamientos));
    return [leido, rutas, mesa, mesero] { return imprimir_pos::imprimirYTerminar(*leido, rutas, mesa, mesero, false); };
}

int imprimir::EliminaComandaFactura(const QString& mesa, const QString&, int idFactura, bool tableta)
{
    if (!EnvioPos::HayImpresoras())
        return 0;
    const QVector<RegistroRutaImpresion> rutas = ImpresorasNegocio;
    const ContextoImpresion c = ContextoImpresion::Actual(false);
    DAO_Comandas comandas;
    QVector<QVector<RegistroComanda>> lineasRuta(rutas.size());
    for (int r = 0; r < rutas.size(); ++r)
        if (imprimir_pos::rutaUtil(rutas[r]))
            lineasRuta[r] = comandas.getLineasEliminadasArea(rutas[r].Nom, mesa, idFactura, tableta);
    const QVector<int> numeros = imprimir_pos::numerosDeTicket(comandas, lineasRuta);
    int ultimo = 0;
    QVector<int> impresas;
    QStringList problemas;
    for (int r = 0; r < rutas.size(); ++r) {
        const QVector<RegistroComanda>& lineas = lineasRuta[r];
        if (lineas.size() <= 1)
            continue;
        ultimo = numeros[r];
        if (!imprimir_pos::imprimirPases(rutas[r], TicketsPos::Anulacion(mesa, lineas, c), QStringLiteral("la anulación de ") + rutas[r].Nom,
                                         QStringLiteral("Anulación ") + rutas[r].Nom, problemas))
            continue;
        for (int i = 1; i < lineas.size(); ++i)
            impresas << lineas[i].IdComanda;
    }
    imprimir_pos::desmarcar(comandas, impresas);
    imprimir_pos::informar(problemas);
    return ultimo;
}

bool imprimir::valeAnulacion(double cantidad, const QString& producto, const QString& mesa, const QString& mesero, const QString& hora,
                             const QString& negocio)
{
    if (!EnvioPos::HayImpresoras())
        return false;
    RegistroRutaImpresion ruta;
    ruta.Vr = QStringLiteral("Ninguna");
    for (const RegistroRutaImpresion& r : ImpresorasNegocio)
        if (r.Nom.compare(negocio, Qt::CaseInsensitive) == 0) {
            ruta = r;
            break;
        }
    // An area without a route prints at the invoice printer.
    const QString primera = imprimir_pos::rutaUtil(ruta) ? imprimir_pos::primeraDe(ruta) : EnvioPos::ImpresoraFactura();
    const DocumentoPos vale = TicketsPos::ValeAnulacion(cantidad, producto, mesa, mesero, hora, ContextoImpresion::Actual(false));
    QStringList problemas;
    EnvioPos::PaseTicket(primera, ruta, vale, 1, QStringLiteral("el vale de anulación de ") + producto, QStringLiteral("Vale de anulación"),
                         problemas);
    imprimir_pos::informar(problemas);
    return true;
}

bool imprimir::PreFactura(const QString& idmesa, Dinero descuento, int, double, bool conPropina, const QString& medioPago, bool esCortesia,
                          int cntGroupones, int)
{
    DAO_Comandas comandas;
    int numero = 0;
    QString mesa = idmesa;
    RegistroFactura f = comandas.getResumenFactura(numero, mesa, descuento);
    if (f.Subtotal.EsCero())
        return false;
    const ContextoImpresion c = ContextoImpresion::Actual();
    // The bill is marked as printed only if it prints: a failure undoes the mark.
    EnTransaccion(*ConnAdmin, [&] {
        if (!esCortesia)
            numero = comandas.MarcarImpresion(idmesa);
        CuentasPos::OpcionesPreFactura o;
        o.idmesa = idmesa;
        o.descuento = Dinero::AlCentavo(descuento);
        o.conPropina = conPropina;
        o.medioPago = medioPago;
        o.groupones = cntGroupones;
        if (ajustes().comandas.NumeracionServer)
            o.numero = comandas.getIdComandServer(numero);
        else if (ajustes().comandas.NumeracionCuentasAbiertas)
            o.numero = numero;
        else {
            // The number the invoice will take: the control row's next one. "The last plus one"
            // said 2 before the day's first invoice, which then came out as 1.
            const int siguiente = comandas.LimiteFacturas().value(0);
            o.numero = siguiente > 0 ? qlonglong(siguiente) : qlonglong(comandas.getFacturaUltima()) + 1;
        }
        EnvioPos::ImprimirCuenta(CuentasPos::PreFactura(f, o, c), QStringLiteral("la cuenta de la mesa ") + idmesa,
                                 QStringLiteral("Cuenta mesa ") + idmesa);
    });
    return true;
}

bool imprimir::Factura(int idFactura, const QString& mesa, const QString& fecha, const QString& titulo, const QString& observaciones,
                       const QString& fechaPago)
{
    qlonglong numero = idFactura;
    if (fecha.isEmpty() && ajustes().comandas.NumeracionServer)
        numero = DAO_Comandas().getIdComandServer(idFactura);
    QString m = mesa;   // the caller's table stays as it was
    RegistroFactura f;
    bool reversada = false;
    if (!fecha.isEmpty()) {
        f = Dao_ConGen().getResumenFacturaHistorico(idFactura, m, imprimir_pos::fechaHistorica(fecha));
    } else if (DAO_Correcciones().FacturaReversadaSinPagar(idFactura)) {
        // Only the log's word makes an invoice reversed (a fully discounted sale prints as
        // itself), and only until the sale is paid again under its number.
        f = DAO_Correcciones().getCorreccionesFactura(idFactura, true);
        reversada = true;
    } else {
        int n = idFactura;
        f = DAO_Comandas().getResumenFactura(n, m, {});
    }
    if (f.Mesa.isEmpty())
        return false;
    const QString que = QStringLiteral("la factura ") + QString::number(idFactura);
    const QString tipo = (reversada ? QStringLiteral("Factura reversada ") : QStringLiteral("Factura ")) + QString::number(numero);
    if (ajustes().impresion.TamanoFactura == QLatin1String("carta") || ajustes().impresion.TamanoFactura == QLatin1String("media carta")) {
        const Papel papel = ajustes().impresion.TamanoFactura == QLatin1String("carta") ? Papel::Carta : Papel::MediaCarta;
        const HojaPos hoja = FacturaHoja::Componer(f, numero, reversada, papel);
        try {
            const QString impresora = EnvioPos::ImpresoraFactura();
            if (impresora.isEmpty())
                throw ErrorImpresora(QStringLiteral("No hay impresoras instaladas"));
            EnvioPos::Dibujar(impresora, papel, [&hoja](Impresora& p) { FacturaHoja::Enviar(hoja, p); }, tipo);
            return true;
        } catch (const ErrorImpresora& e) {
            throw ErrorImpresora(QStringLiteral("No se pudo imprimir %1: %2.").arg(que, e.Descripcion()), e.Causa());
        }
    }
    CuentasPos::OpcionesFactura o;
    o.numero = numero;
    o.titulo = reversada ? QStringLiteral("Factura Reversada") : titulo;
    o.observaciones = observaciones;
    o.fechaPago = fechaPago;
    EnvioPos::ImprimirCuenta(CuentasPos::Factura(f, o, ContextoImpresion::Actual()), que, tipo);
    return true;
}

bool imprimir::Recibo(int idFactura, const QString& mesa, const QString& fecha, const QString& titulo)
{
    if (ajustes().impresion.TamanoFactura == QLatin1String("carta") || ajustes().impresion.TamanoFactura == QLatin1String("media carta"))
        return false;   // the payment receipt exists on the receipt printer only
    QString m = mesa;
    int n = idFactura;
    const RegistroFactura f = fecha.isEmpty() ? DAO_Comandas().getResumenFactura(n, m, {})
                                              : Dao_ConGen().getResumenFacturaHistorico(idFactura, m, imprimir_pos::fechaHistorica(fecha));
    if (f.Lineas.size() <= 1)
        return false;
    EnvioPos::ImprimirCuenta(CuentasPos::Recibo(f, idFactura, mesa, titulo, ContextoImpresion::Actual()),
                             QStringLiteral("el recibo de la factura ") + QString::number(idFactura),
                             QStringLiteral("Recibo factura ") + QString::number(idFactura));
    return true;
}

bool imprimir::ReciboVentaCredito(const QString& idFactura, const QString& fecha, const QString&)
{
    const std::optional<double> valor = NumeroDeTexto(idFactura);
    if (!valor || *valor != std::trunc(*valor) || *valor < 0 || *valor > 2147483647) {
        throw ErrorImpresora(QStringLiteral("No se puede imprimir el recibo: \"%1\" no es un número de factura.").arg(idFactura));
    }
    const int id = int(*valor);
    QString mesa;
    RegistroFactura f;
    if (!imprimir_pos::mismaFecha(fecha, FechaTrabajoTexto())) {
        f = Dao_ConGen().getResumenFacturaHistorico(id, mesa, imprimir_pos::fechaHistorica(fecha));
    } else {
        int n = id;
        f = DAO_Comandas().getResumenFactura(n, mesa, {});
    }
    if (!EnvioPos::HayImpresoras())
        return false;
    EnvioPos::ImprimirCuenta(CuentasPos::ReciboVentaCredito(f, idFactura, fecha, ContextoImpresion::Actual()),
                             QStringLiteral("el recibo de la factura ") + idFactura, QStringLiteral("Recibo factura ") + idFactura);
    return true;
}

bool imprimir::ValeCortesia(const QString& mesa, const QString& concepto, int numero)
{
    if (!EnvioPos::HayImpresoras())
        return false;
    int factura = 0;
    QString m = mesa;
    const RegistroFactura f = DAO_Comandas().getResumenFactura(factura, m, {});
    if (f.Lineas.size() <= 1)
        return false;
    EnvioPos::ImprimirCuenta(CuentasPos::ValeCortesia(f, concepto, numero, ContextoImpresion::Actual()),
                             QStringLiteral("el vale de cortesía"), QStringLiteral("Vale de cortesía ") + QString::number(numero));
    return true;
}

bool imprimir::CuentaCortesia(int id, const QString& fecha, const QString& concepto, const QString& hora)
{
    const RegistroFactura f =
        DAO_Correcciones().getDetalleCortesia(id, FechaDeValor(fecha).value_or(QDate()), concepto, hora);
    if (!EnvioPos::HayImpresoras() || f.Lineas.size() <= 1)
        return false;
    EnvioPos::ImprimirCuenta(CuentasPos::CuentaCortesia(f, id, fecha, hora, ContextoImpresion::Actual()),
                             QStringLiteral("la cortesía ") + QString::number(id), QStringLiteral("Cortesía ") + QString::number(id));
    return true;
}

bool imprimir::reserva(int codReserva)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {codReserva});
    if (rs.Eof())
        return false;
    CuentasPos::DatosReserva r;
    r.fechaReserva = rs.Field(QStringLiteral("FechaReserva"));
    r.nombre = rs.Field(QStringLiteral("Nombre"));
    r.telefono = rs.Field(QStringLiteral("Telefono"));
    r.hora = rs.Field(QStringLiteral("Hora"));
    r.mesa = rs.Field(QStringLiteral("Mesa"));
    r.detalles = rs.Field(QStringLiteral("Detalles"));
    r.abono = rs.Field(QStringLiteral("Abono"));
    r.especie = rs.Field(QStringLiteral("Especie"));
    r.fecha = rs.Field(QStringLiteral("Fecha"));
    EnvioPos::ImprimirCuenta(CuentasPos::Reserva(r, ContextoImpresion::Actual(false)),
                             QStringLiteral("la reserva ") + QString::number(codReserva),
                             QStringLiteral("Reserva ") + QString::number(codReserva));
    return true;
}
