// Settlement of an account and the invoice summary.
#include "data/DAO_Comunicaciones.h"
#include "orders/DAO_Comandas.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Correcciones.h"
#include "data/Encolar.h"
#include "shell/EntornoComandas.h"
#include "orders/ErrorComanda.h"
#include "orders/Numeros.h"
#include "orders/PreciosEnMemoria.h"
#include "orders/ReglasFactura.h"
#include "data/Transaccion.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "orders/DAO_SalidasFactura.h"
#include "reservations/DAO_Reservas.h"
#include "data/Utilidades.h"

#include <algorithm>
#include <QTime>
#include <cmath>
#include <limits>
#include <optional>

using namespace ReglasFactura;

namespace {


// " AND IdMesa = ?" when a table is given.
QString piezaMesa(const QString& mesa, Parametros& p)
{
    if (mesa.isEmpty())
        return {};
    p << mesa;
    return QStringLiteral(" AND IdMesa = ?");
}

// Rows of an account: its invoice's rows, or its pending rows while it has no number.
QString filtroCuenta(int idFactura, const QString& mesa, Parametros& p)
{
    p << idFactura;
    QString f = QStringLiteral("IdFactura = ?");
    if (idFactura < 1)
        f += QStringLiteral(" AND Estado = 'Pendiente'");
    return f + piezaMesa(mesa, p);
}

// The tax lines of an open account whose prices are replaced in memory, line by line.
QVector<RegistroImpuesto> impuestosEnMemoria(const PreciosEnMemoria& precios, int idFactura, const QString& mesa, double factor)
{
    Parametros p;
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IDCOMANDA, ImpX, BImp, ImpVr FROM COMANDAS WHERE ImpX <> '' AND ImpX <> '0' AND Concepto = 'Ventas' AND ")
                                        + filtroCuenta(idFactura, mesa, p) + QStringLiteral(" ORDER BY ImpX, IDCOMANDA"), p);
    QVector<RegistroImpuesto> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("ImpX"));
        double base = rs.Doble(QStringLiteral("BImp")), iva = rs.Doble(QStringLiteral("ImpVr"));
        if (const PreciosEnMemoria::Precio* pr = precios.Linea(int(rs.Entero(QStringLiteral("IDCOMANDA"))))) {
            base = pr->BImp;
            iva = pr->ImpVr;
        }
        if (r.isEmpty() || r.last().Impuesto != nombre)
            r << RegistroImpuesto{nombre};
        r.last().Base += base;
        r.last().Valor += iva;
    }
    for (RegistroImpuesto& i : r)
        if (factor > 0) {
            i.Base *= factor;
            i.Valor *= factor;
        }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

int minutoDelDia(const QString& hora)
{
    const QTime t = QTime::fromString(hora.left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

// A pending taxed line of the account as the settlement scales it.
struct LineaGravada {
    qlonglong id = 0;
    QString impx;
    double valor = 0, base = 0, impuesto = 0, descuento = 0;
    bool conDescuento = false;
};

// A line from its IDCOMANDA, Valor, BImp, ImpVr, Detalle1 and ImpX, with its price replaced
// in memory if it is.
LineaGravada lineaGravada(const QVariant& id, const QVariant& valor, const QVariant& base, const QVariant& impuesto,
                          const QVariant& descuento, const QVariant& impx, const PreciosEnMemoria* precios)
{
    LineaGravada l;
    l.id = id.toLongLong();
    l.impx = impx.isNull() ? QString() : impx.toString();
    l.valor = valor.toDouble();
    l.base = base.toDouble();
    l.impuesto = impuesto.toDouble();
    if (const PreciosEnMemoria::Precio* pr = precios ? precios->Linea(int(l.id)) : nullptr) {
        l.valor = pr->Valor;
        l.base = pr->BImp;
        l.impuesto = pr->ImpVr;
    }
    l.descuento = NumerosComanda::LeerO(descuento);
    l.conDescuento = l.descuento != 0;
    return l;
}

// The pending lines of a table, or the lines of a numbered account not paid yet; prices
// replaced in memory (a pre-bill at another list) take the place of the stored ones.
QVector<LineaGravada> lineasCuenta(int idFactura, const QString& mesa, bool soloGravadas)
{
    Parametros p;
    QString sql = QStringLiteral("SELECT IDCOMANDA, Valor, BImp, ImpVr, Detalle1, ImpX, Concepto FROM COMANDAS WHERE ");
    if (idFactura < 1) {
        sql += QStringLiteral("Estado = 'Pendiente' AND IdMesa = ?");
        p << mesa;
    } else {
        sql += filtroCuenta(idFactura, mesa, p);
    }
    if (soloGravadas)
        sql += QStringLiteral(" AND Concepto = 'Ventas' AND ImpX <> '' AND ImpX <> '0'");
    Recordset rs = ConnAdmin->Query(sql + QStringLiteral(" ORDER BY IDCOMANDA"), p);
    const PreciosEnMemoria* precios = mesa.isEmpty() ? nullptr : PreciosEnMemoria::De(mesa);
    QVector<LineaGravada> r;
    for (; !rs.Eof(); rs.MoveNext())
        r << lineaGravada(rs.Field(0), rs.Field(1), rs.Field(2), rs.Field(3), rs.Field(4), rs.Field(5), precios);
    return r;
}

QVector<LineaGravada> lineasPendientes(const QString& mesa)
{
    return lineasCuenta(0, mesa, false);
}

// The account's value after every discount, from its lines.
double valorCuentaLineas(const QString& mesa, double descuento)
{
    double v = -descuento;
    for (const LineaGravada& l : lineasPendientes(mesa))
        v += l.valor - l.descuento;
    return v;
}

// Base and tax of a line after its own discount (when line discounts apply) and the
// account's factor.
std::pair<double, double> escalar(const LineaGravada& l, double f, bool porLinea)
{
    double base = l.base, impuesto = l.impuesto;
    if (porLinea && l.conDescuento && l.valor != 0) {
        base = BaseConDescuentoLinea(l.base, l.valor, l.descuento);
        impuesto = l.impuesto > 0 ? BaseConDescuentoLinea(l.impuesto, l.valor, l.descuento) : 0;
    }
    if (f > 0) {
        base *= f;
        impuesto = impuesto > 0 ? impuesto * f : 0;
    }
    return {base, impuesto};
}

// The taxes of an account not paid yet, per tax, with each line after its own discount and the
// account's factor: the bases the settlement will store.
QVector<RegistroImpuesto> impuestosLineas(QVector<LineaGravada> lineas, bool porLinea, double f)
{
    std::stable_sort(lineas.begin(), lineas.end(), [](const LineaGravada& a, const LineaGravada& b) { return a.impx < b.impx; });
    QVector<RegistroImpuesto> r;
    for (const LineaGravada& l : lineas) {
        if (r.isEmpty() || r.last().Impuesto != l.impx)
            r << RegistroImpuesto{l.impx};
        const auto [base, impuesto] = escalar(l, f, porLinea);
        r.last().Base += base;
        r.last().Valor += impuesto;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroImpuesto> impuestosCuenta(int idFactura, const QString& mesa, bool porLinea, double f)
{
    return impuestosLineas(lineasCuenta(idFactura, mesa, true), porLinea, f);
}

QString medioFila(const RegistroPago& p)
{
    return p.Etiqueta == QLatin1String("Efectivo") ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
}

// A payment row of the settlement: a tip's part, or a payment of the sale with the change and
// the amount due.
struct FilaPago {
    QString nombre;
    RegistroPago pago;
    double monto = 0;
    bool ventas = false;
    double cambio = 0, porPagar = 0;
};

// The payment rows, in their order, in one statement.
void insertarPagos(const QString& mesa, int n, const QVector<FilaPago>& filas)
{
    if (filas.isEmpty())
        return;
    QString sql = QStringLiteral(
        "INSERT INTO COMANDAS (Cantidad, Valor, NombreProducto, IdMesa, Fecha, Hora, Estado, Especie, Mesero, Nick, Concepto, IdProducto, "
        "IdFactura, Detalle, Detalle1, Detalle2, Ok, Desp, DespCoc, Tin) VALUES ");
    Parametros v;
    const QString fecha = FechaSql(EntornoComandas::FechaTrabajoTexto()), hora = EntornoComandas::HoraActual();
    for (int i = 0; i < filas.size(); ++i) {
        const FilaPago& f = filas[i];
        if (i > 0)
            sql += QLatin1Char(',');
        sql += QStringLiteral("(0, ?, ?, ?, ?, ?, 'Cancelado', ?, ?, ?, 'Caja Recibido', 12, ?, ?, ?, ?, ?, 'X', 'Y', 'O')");
        // A tip's row leaves the change and the amount due empty.
        v << -f.monto << f.nombre << mesa << fecha << hora << medioFila(f.pago) << EntornoComandas::NombreUsuario()
          << EntornoComandas::NickUsuario() << n << f.pago.Etiqueta
          << (f.ventas ? QVariant(NumerosComanda::Texto(f.cambio)) : QVariant())
          << (f.ventas ? QVariant(NumerosComanda::Texto(f.porPagar)) : QVariant()) << QString::number(f.pago.CodigoMedio);
    }
    ConnAdmin->comando(sql, v);
}

// A row of the discounts or the withholding the settlement books, written before the account
// has its number: its invoice and its caption are given the number at the end.
struct SalidaCuenta {
    qlonglong id = 0;
    QString detalle;
};

QString detalleSalida(int n, const QString& detalle)
{
    return QStringLiteral("Fact N° %1 %2").arg(n).arg(detalle);
}

SalidaCuenta insertarSalida(const QString& nombre, double valor, int n, const QString& especie, int ok, const QString& detalle,
                            const QString& cuenta)
{
    const qlonglong id = ConnAdmin->Insert(QStringLiteral(
        "INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, IdMesa, Fecha, Hora, Estado, Especie, Mesero, Concepto, Detalle, "
        "IdProducto, IdFactura, ok, CodigoC) VALUES (?, 1, ?, '87', ?, ?, 'Cancelado', ?, ?, 'Descuentos en Ventas', ?, '12', ?, ?, ?)"),
                                           {nombre, valor, EntornoComandas::FechaTrabajoTexto(), EntornoComandas::HoraActual(), especie,
                                            EntornoComandas::NombreUsuario(), detalleSalida(n, detalle),
                                            QString::number(n), QString::number(ok), cuenta});
    return {id, detalle};
}

// Until the counter gives the account its number, its rows carry this one, which no invoice
// reaches: the counter's row is then locked only for the last statements of the settlement,
// and the rows of a transaction not committed are seen by no other terminal.
constexpr int NumeroProvisional = std::numeric_limits<int>::max();

// What getPagoRegistrado, getPagosFactura, getPersonasMesa, getMinutosMesa, getFechaFactura and
// getHoraUltima give for a numbered account at its table, from one reading of its rows (every
// settlement reads its invoice back).
bool igual(const QVariant& v, QLatin1String texto)
{
    return !v.isNull() && v.toString().compare(texto, Qt::CaseInsensitive) == 0;
}

// A payment row as getPagosFactura gives it (NombreProducto, Detalle, Valor, Hora).
RegistroPago pagoDeFila(const QVariant& nombre, const QVariant& detalle, const QVariant& valor, const QVariant& hora)
{
    const auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    RegistroPago pago;
    pago.Concepto = texto(nombre);
    pago.Etiqueta = pago.Concepto.mid(14) + QLatin1Char(' ') + texto(detalle);
    pago.Valor = std::abs(valor.toDouble());
    pago.Hora = texto(hora);
    return pago;
}

struct LecturaFactura {
    double pagoRegistrado = 0;
    QVector<RegistroPago> pagos;
    int personas = 0, minutos = 0;
    QString fecha, hora;
    int cliente = 0;   // getClienteFactura's
    // An open account's: its taxed pending lines (as lineasCuenta gives them) and
    // getDetalleDomicilio's text.
    QVector<LineaGravada> gravadas;
    QString domicilio;
    bool conPagoRegistrado = false;

    // A "Caja Recibido" row: the amount due it recorded, and the payment when it has a value.
    void anotarPago(const QVariant& nombre, const QVariant& registrado, const QVariant& detalle, const QVariant& valor, const QVariant& hora)
    {
        if (igual(nombre, QLatin1String("Valor recibido ventas")))
            if (const auto v = NumerosComanda::Leer(registrado)) {
                pagoRegistrado = conPagoRegistrado ? std::max(pagoRegistrado, *v) : *v;
                conPagoRegistrado = true;
            }
        if (!valor.isNull() && valor.toDouble() != 0)
            pagos << pagoDeFila(nombre, detalle, valor, hora);
    }
};

// The same for the open account of a table (no number yet), from one reading of the table's
// pending rows and of its rows without a number: opening a table asked for each apart.
LecturaFactura leerCuentaAbierta(const QString& mesa)
{
    const Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Concepto, Hora, Estado, IdFactura, Detalle2, NombreProducto, Detalle, Valor, Tercero, IDCOMANDA, BImp, ImpVr, Detalle1, "
        "ImpX FROM COMANDAS WHERE IdMesa = ? AND (Estado = 'Pendiente' OR IdFactura = 0 OR (Concepto = 'Ventas' AND Detalle2 <> '')) "
        "ORDER BY IDCOMANDA"), {mesa});
    const PreciosEnMemoria* precios = PreciosEnMemoria::De(mesa);
    LecturaFactura r;
    double personas = 0;
    std::optional<QString> primeraVenta, ultimaVenta;
    for (const QVariantList& f : rs.Filas()) {
        const bool ventas = igual(f.at(0), QLatin1String("Ventas")), pendiente = igual(f.at(2), QLatin1String("Pendiente"));
        const bool sinNumero = !f.at(3).isNull() && f.at(3).toLongLong() == 0;
        if (ventas && !f.at(4).isNull() && !f.at(4).toString().isEmpty() && f.at(4).toString() != QLatin1String("0"))
            r.domicilio += QLatin1Char(' ') + f.at(4).toString();
        if (ventas && pendiente) {
            if (!primeraVenta)
                primeraVenta = f.at(1).toString();
            ultimaVenta = f.at(1).toString();
            const QString impx = f.at(13).isNull() ? QString() : f.at(13).toString();
            if (!f.at(13).isNull() && !impx.isEmpty() && impx != QLatin1String("0"))
                r.gravadas << lineaGravada(f.at(9), f.at(7), f.at(10), f.at(11), f.at(12), f.at(13), precios);
        }
        if (!sinNumero)
            continue;
        if (pendiente) {
            if (ventas)
                personas += NumerosComanda::LeerO(f.at(4));
            if (!f.at(8).isNull())
                r.cliente = std::max(r.cliente, int(f.at(8).toLongLong()));
        }
        if (igual(f.at(0), QLatin1String("Caja Recibido")))
            r.anotarPago(f.at(5), f.at(4), f.at(6), f.at(7), f.at(1));
    }
    if (r.pagos.isEmpty())
        r.pagos.resize(1);
    r.personas = int(personas);
    if (primeraVenta) {
        const int desde = minutoDelDia(*primeraVenta);
        int hasta = minutoDelDia(*ultimaVenta);
        if (hasta < desde)
            hasta += 1440;
        r.minutos = hasta - desde;
    }
    r.fecha = EntornoComandas::FechaTrabajoTexto();
    r.hora = EntornoComandas::HoraActual();
    return r;
}

LecturaFactura leerFactura(int idFactura, const QString& mesa)
{
    const Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Concepto, Hora, Fecha, Detalle2, NombreProducto, Detalle, Valor, Tercero FROM COMANDAS WHERE IdFactura = ? AND IdMesa = ? "
        "ORDER BY IDCOMANDA"), {idFactura, mesa});
    const QVector<QVariantList>& filas = rs.Filas();
    LecturaFactura r;
    double personas = 0;
    std::optional<QString> primeraVenta, ultimoPago;
    for (const QVariantList& f : filas) {
        if (!f.at(7).isNull())
            r.cliente = std::max(r.cliente, int(f.at(7).toLongLong()));
        const QString concepto = f.at(0).toString();
        if (concepto.compare(QLatin1String("Ventas"), Qt::CaseInsensitive) == 0) {
            personas += NumerosComanda::LeerO(f.at(3));
            if (!primeraVenta)
                primeraVenta = f.at(1).toString();
        } else if (concepto.compare(QLatin1String("Caja Recibido"), Qt::CaseInsensitive) == 0) {
            ultimoPago = f.at(1).toString();
            r.anotarPago(f.at(4), f.at(3), f.at(5), f.at(6), f.at(1));
        }
    }
    if (r.pagos.isEmpty())
        r.pagos.resize(1);
    r.personas = int(personas);
    if (primeraVenta || ultimoPago) {
        const int desde = primeraVenta ? minutoDelDia(*primeraVenta) : 0;
        int hasta = ultimoPago ? minutoDelDia(*ultimoPago) : 0;
        if (hasta < desde)
            hasta += 1440;
        r.minutos = hasta - desde;
    }
    r.fecha = filas.isEmpty() ? EntornoComandas::FechaTrabajoTexto() : FechaSql(filas.first().at(2));
    r.hora = filas.isEmpty() || filas.last().at(1).isNull() ? QStringLiteral("00:00:00") : filas.last().at(1).toString();
    return r;
}

} // namespace

// ---- Settlement ----

namespace {
// A settlement whose COMMIT got no answer while the server could not be asked: the table and
// the invoice number it would have. Settling that table again first finds out what was kept.
struct CobroEnDuda {
    QString mesa;
    int numero = 0;
};
std::optional<CobroEnDuda> cobroEnDuda;
// Its outcome, once told, until the table's payment takes it.
struct CobroConocido {
    CobroEnDuda cobro;
    bool guardado = false;
};
std::optional<CobroConocido> cobroConocido;

// The outcome is told here once, however it became known.
void conocerCobro(const CobroEnDuda& d, bool guardado)
{
    if (!cobroEnDuda || cobroEnDuda->mesa != d.mesa || cobroEnDuda->numero != d.numero)
        return;
    cobroEnDuda.reset();
    cobroConocido = CobroConocido{d, guardado};
    MsgInformacion(guardado ? QStringLiteral("Volvió la conexión con el servidor: el pago de la mesa %1 SÍ quedó guardado con la factura %2. "
                                             "No la cobre de nuevo: la mesa queda cerrada con esa factura.")
                                  .arg(d.mesa).arg(d.numero)
                            : QStringLiteral("Volvió la conexión con el servidor: el pago de la mesa %1 NO quedó guardado. La mesa sigue "
                                             "pendiente: cóbrela de nuevo.")
                                  .arg(d.mesa),
                   NombreEstablecimiento);
}
} // namespace

void DAO_Comandas::DejarCobroEnDuda(const QString& mesa, int numero)
{
    cobroEnDuda = ::CobroEnDuda{mesa, numero};
    cobroConocido.reset();
    // Told the moment the server answers again, whatever statement finds it back.
    ConnAdmin->AlConocerDesenlace([d = *cobroEnDuda](bool guardada) { conocerCobro(d, guardada); });
    MsgInformacion(TextoCobroEnDuda(mesa, numero), NombreEstablecimiento);
}

int DAO_Comandas::CobroEnDuda(const QString& mesa)
{
    return cobroEnDuda && cobroEnDuda->mesa == mesa ? cobroEnDuda->numero : 0;
}

QString DAO_Comandas::TextoCobroEnDuda(const QString& mesa, int numero)
{
    return QStringLiteral("Se perdió la conexión con el servidor mientras se guardaba el pago de la mesa %1 (factura %2): "
                          "no se sabe aún si quedó pagada. No la cobre de nuevo: cuando vuelva la conexión el programa le dirá "
                          "si la factura %2 quedó guardada.")
        .arg(mesa)
        .arg(numero);
}

DAO_Comandas::DesenlaceCobro DAO_Comandas::ConsultarCobroEnDuda(const QString& mesa, int numero)
{
    const auto tomar = [&]() -> std::optional<DesenlaceCobro> {
        if (!cobroConocido || cobroConocido->cobro.mesa != mesa || cobroConocido->cobro.numero != numero)
            return std::nullopt;
        const bool guardado = std::exchange(cobroConocido, std::nullopt)->guardado;
        return guardado ? DesenlaceCobro::Guardado : DesenlaceCobro::NoGuardado;
    };
    if (const auto r = tomar())
        return *r;
    if (!cobroEnDuda || cobroEnDuda->mesa != mesa || cobroEnDuda->numero != numero)
        return DesenlaceCobro::NoGuardado;
    const ::CobroEnDuda d = *cobroEnDuda;
    try {
        // The server tells it through the settlement's notice.
        ConnAdmin->ConsultarDesenlace();
        if (const auto r = tomar())
            return *r;
        if (ConnAdmin->DesenlacePendiente())
            return DesenlaceCobro::EnDuda;
        // The server could not say: the invoice's rows do.
        const int guardadas = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) AS n FROM COMANDAS WHERE IdMesa = ? AND IdFactura = ? "
                                                              "AND Estado = 'Cancelado' AND Concepto = 'Ventas'"),
                                               {mesa, numero})
                                  .Entero(QStringLiteral("n"));
        conocerCobro(d, guardadas > 0);
    } catch (const std::exception&) {
        return DesenlaceCobro::EnDuda;
    }
    return tomar().value_or(DesenlaceCobro::EnDuda);
}

int DAO_Comandas::CancelarCuenta(RegistroFactura& cuenta, const QString& autorizaPropina)
{
    // Worked on a copy (the tip comes out of the payments, the change is spent): a settlement
    // that fails leaves the caller's bill as it was, ready to be settled again.
    RegistroFactura factura = cuenta;
    const QString mesa = factura.Mesa;
    const bool propia = !ConnAdmin->EnTransaccion();
    int n = 0;
    // A payment that is no amount (infinite, not a number, beyond any bill) is refused before
    // anything is written, naming the means to correct.
    for (const RegistroPago& p : factura.Pagos)
        if (const QString falta = FaltaNumero(p.Valor, ClaseNumero::MontoOCero); !falta.isEmpty()) {
            const QString texto = QStringLiteral("El pago en %1 no es válido: %2 Corríjalo y grabe de nuevo; no se guardó nada.")
                                      .arg(p.Etiqueta.isEmpty() ? QStringLiteral("efectivo") : p.Etiqueta, falta);
            if (!propia)
                throw ErrorComanda(texto);
            MsgInformacion(texto, NombreEstablecimiento);
            return 0;
        }
    // The table's settlement left in doubt, or its outcome told since and not yet taken.
    const int enDuda = cobroEnDuda && cobroEnDuda->mesa == mesa                ? cobroEnDuda->numero
                       : cobroConocido && cobroConocido->cobro.mesa == mesa ? cobroConocido->cobro.numero
                                                                            : 0;
    // Inside a caller's transaction the server cannot be asked: while unknown, it is not charged.
    if (!propia && cobroEnDuda && cobroEnDuda->mesa == mesa)
        throw ErrorComanda(TextoCobroEnDuda(mesa, cobroEnDuda->numero));
    if (propia && enDuda > 0) {
        switch (ConsultarCobroEnDuda(mesa, enDuda)) {
        case DesenlaceCobro::EnDuda:
            MsgInformacion(TextoCobroEnDuda(mesa, enDuda), NombreEstablecimiento);
            return 0;
        case DesenlaceCobro::Guardado:
            try {
                // Lines pending again are a new account of the table, settled as any.
                if (ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) AS n FROM COMANDAS WHERE Estado = 'Pendiente' AND IdMesa = ? "
                                                    "AND Concepto = 'Ventas'"),
                                     {mesa})
                        .Entero(QStringLiteral("n"))
                    > 0)
                    break;
                // Kept: the table is closed with that invoice, as any paid table is.
                int numero = enDuda;
                QString m = mesa;
                cuenta = getResumenFactura(numero, m, 0);
            } catch (const ErrorBD&) {
                // the bill in hand stands for it
            }
            return enDuda;
        case DesenlaceCobro::NoGuardado:
            break;   // settled now as any table
        }
    }
    try {
        Transaccion t;
        // An account numbered at its pre-bill keeps that number; any other takes its number from
        // the counter as the last step before the commit, so that a settlement that fails takes
        // none and terminals settling at once wait on the counter only for that step.
        Recordset pendientes = ConnAdmin->Query(QStringLiteral(
            "SELECT SUM(CASE WHEN Concepto = 'Ventas' THEN 1 ELSE 0 END) AS n, MAX(IdFactura) AS id FROM COMANDAS "
            "WHERE IdMesa = ? AND Estado = 'Pendiente'"), {mesa});
        if (pendientes.Entero(QStringLiteral("n")) == 0)
            throw ErrorComanda(QStringLiteral("La mesa %1 no tiene una cuenta pendiente.").arg(mesa));
        const int numerada = int(pendientes.Entero(QStringLiteral("id")));
        if (numerada > 0)
            n = numerada;
        // The number the rows are written with.
        const int w = numerada > 0 ? numerada : NumeroProvisional;

        // Cash is the means captioned "Efectivo", wherever it stands in the list.
        const QString K = medioFila(factura.Pagos.value(0)) != QLatin1String("Efectivo") ? QStringLiteral("Tarjeta")
                          : factura.Pagos.size() > 1                                   ? QStringLiteral("Mixto")
                                                                                       : QStringLiteral("Efectivo");
        const QString E = K == QLatin1String("Efectivo") ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
        const int Q = K == QLatin1String("Efectivo") ? 0 : 99;
        const double D = factura.DescuentoGlobal, DL = factura.DescuentoLineas;
        const bool porLinea = DL > 0;
        // The record's value V (after every discount) and taxes (after the line discounts) give
        // the factor and the withholding base.
        const Dinero descuento = Dinero::DeCampo(D);
        const Dinero valor = Dinero::DeCampo(factura.Subtotal > 0 ? factura.Subtotal : valorCuentaLineas(mesa, D));
        const double f = FactorDescuento(descuento, valor);
        const Retencion retencion = ReglasFactura::RetencionCuenta(factura.Impuestos, descuento, valor, factura.Cliente);

        // Discounts: the lines keep their discounted base and tax.
        QVector<SalidaCuenta> salidas;
        if (D + DL > 0) {
            for (const LineaGravada& l : lineasPendientes(mesa)) {
                if (!(porLinea && l.conDescuento) && f <= 0)
                    continue;
                const auto [base, impuesto] = escalar(l, f, porLinea);
                ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET BImp = ?, ImpVr = ? WHERE IDCOMANDA = ?"), {base, impuesto, l.id});
            }
            salidas << insertarSalida(QStringLiteral("Descuentos en Ventas"), D + DL, w, E, Q, factura.DetalleDescuento,
                                      QStringLiteral("417501001"));
        }
        if (!retencion.Cuenta.isEmpty())
            salidas << insertarSalida(QStringLiteral("Retencion Fuente"), retencion.Valor.Valor(), w, E, Q, factura.DetalleDescuento, retencion.Cuenta);

        if (factura.Cliente.idTercero > 0)
            ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Tercero = ? WHERE Estado = 'Pendiente' AND IdMesa = ?"),
                               {factura.Cliente.idTercero, mesa});
        ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = ?, Especie = ? WHERE Estado = 'Pendiente' AND IdMesa = ?"),
                           {w, K, mesa});

        // The tip comes out of the payments in order; what exceeds them is not recorded.
        Dinero T = Dinero::DeCampo(factura.Propina);
        const QString nombrePropina = factura.ClaseMesa == 2 ? QStringLiteral("Valor recibido domicilio") : QStringLiteral("Valor recibido propinas");
        QVector<FilaPago> pagos;
        for (RegistroPago& p : factura.Pagos) {
            if (T <= Dinero())
                break;
            const Dinero pago = Dinero::DeCampo(p.Valor), parte = std::min(pago, T);
            p.Valor = (pago - parte).Valor();
            T -= parte;
            pagos << FilaPago{nombrePropina, p, parte.Valor(), false, 0, 0};
        }
        for (RegistroPago& p : factura.Pagos) {
            if (p.Etiqueta.isEmpty() || p.Valor <= 0)
                continue;
            pagos << FilaPago{QStringLiteral("Valor recibido ventas"), p, p.Valor, true, factura.Cambio, factura.PorPagar};
            factura.Cambio = 0;
        }
        insertarPagos(mesa, w, pagos);

        // The invoice as recorded must balance.
        const int reserva = factura.IdReserva;
        int numero = w;
        QString m = mesa;
        factura = getResumenFactura(numero, m, 0);
        if (!Dinero::MismoMonto(factura.PorPagar, factura.Pagado)) {
            // Lines another terminal added, moved or deleted since this one loaded the table: the
            // value of the lines settled is none that the bill in hand can stand for, before or
            // after its discounts.
            const double D = cuenta.DescuentoGlobal, DL = cuenta.DescuentoLineas, S = cuenta.Subtotal;
            const double vistos[] = {S, S + D, S + DL, S + D + DL};
            const bool cambiada =
                std::none_of(std::begin(vistos), std::end(vistos), [&](double v) { return Dinero::MismoMonto(v, factura.Subtotal); });
            if (cambiada)
                throw CuentaCambiada(QStringLiteral("La mesa %1 cambió en otra terminal mientras se cobraba: su cuenta ahora es de %2 "
                                                    "(se estaba cobrando %3). No se guardó nada; cobre de nuevo la cuenta actualizada.")
                                         .arg(mesa, FormatoMoneda(factura.PorPagar), FormatoMoneda(cuenta.PorPagar)),
                                     factura.PorPagar);
            throw ErrorComanda(QStringLiteral("Lo pagado no coincide con el valor de la factura."));
        }

        // The number, last: the rows written so far take it.
        if (numerada == 0) {
            n = TomarFacturaCuenta(mesa);
            ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = ? WHERE IdFactura = ?"), {n, w});
            for (const SalidaCuenta& s : salidas)
                ConnAdmin->comando(QStringLiteral("UPDATE COMANCYG SET IdFactura = ?, Detalle = ? WHERE IDCOMANDA = ?"),
                                   {QString::number(n), detalleSalida(n, s.detalle), s.id});
            factura.IdFactura = n;
        }
        for (const SalidaCuenta& s : salidas) {
            Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA = ?"), {s.id});
            Encolar(rs, CodigoTabla::ComanCyG, QStringLiteral("A"));
        }

        // The reservation whose deposit pays is fulfilled by this invoice; one that is no longer
        // pending (fulfilled on another terminal) cannot pay twice.
        if (reserva > 0 && !DAO_Reservas().Cumplir(reserva, n))
            throw ErrorComanda(QStringLiteral("El abono de la reserva %1 no se pudo aplicar a la cuenta.").arg(reserva));

        // A tip other than the one suggested is noted; the note comes back for the outbox.
        Recordset correccion;
        if (!Dinero::MismoMonto(factura.Propina, factura.PropinaSugerida))
            correccion = ConnAdmin->Query(QStringLiteral(
                "INSERT INTO CORRECCIONES (Hora, Fecha, Valor, NombreProducto, Cantidad, Concepto, Responsable, Estado, idFactura, idMesa, Mesero) "
                "VALUES (?, ?, ?, 'Modificacion Propina', 1, 'Modificacion Propina', ?, 'Propinas', ?, ?, ?) RETURNING *"),
                                          {EntornoComandas::HoraActual(), EntornoComandas::FechaTrabajoTexto(),
                                           (Dinero::DeValor(factura.Propina) - Dinero::DeValor(factura.PropinaSugerida)).Campo(), autorizaPropina, n,
                                           factura.Mesa, EntornoComandas::NombreUsuario()});

        // The outbox learns of the invoice in the same transaction.
        Recordset filas = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ? ORDER BY IDCOMANDA"), {n});
        EncolarTodas(filas, CodigoTabla::Comandas, QStringLiteral("A"));
        if (correccion.IsOpen() && !correccion.Eof())
            Encolar(correccion, CodigoTabla::Correcciones, QStringLiteral("A"));
        t.Confirmar();
        cuenta = factura;
        return n;
    } catch (const std::exception& e) {
        if (!propia)
            throw;
        if (n > 0 && dynamic_cast<const ErrorConexion*>(&e) && ConnAdmin->DesenlacePendiente()) {
            // Charging again could bill the table twice.
            DejarCobroEnDuda(mesa, n);
            return 0;
        }
        MsgInformacion(TextoFalloCancelacion(factura, e), NombreEstablecimiento);
        return 0;
    }
}

QString DAO_Comandas::TextoFalloCancelacion(const RegistroFactura& f, const std::exception& e)
{
    // A changed table is told as such, with its total now, never with the figures it had.
    if (const auto* cambiada = dynamic_cast<const CuentaCambiada*>(&e))
        return cambiada->Mensaje();
    // What was due is what the person was asked for: the tip included.
    const auto* comanda = dynamic_cast<const ErrorComanda*>(&e);
    const auto* bd = dynamic_cast<const ErrorBD*>(&e);
    const QString causa = comanda ? comanda->Mensaje() : bd ? bd->Descripcion() : QString::fromUtf8(e.what());
    QString t = QStringLiteral("Hubo un error en el procedimiento de cancelación de la cuenta... Es necesario volver a cancelarla\r\n"
                               "Por pagar = %1 - Pagado %2").arg((Dinero::DeValor(f.PorPagar) + Dinero::DeValor(f.Propina)).Texto(), Dinero::DeValor(f.Pagado).Texto());
    if (!causa.isEmpty())
        t += QStringLiteral("\r\n") + causa;
    return t;
}

double DAO_Comandas::RetencionCuenta(const QString& mesa, double descuentoGlobal, double descuentoLineas, const RegistroTercero& cliente)
{
    return ReglasFactura::RetencionCuenta(impuestosCuenta(0, mesa, descuentoLineas > 0, 0), Dinero::DeCampo(descuentoGlobal),
                                          Dinero::DeCampo(valorCuentaLineas(mesa, descuentoGlobal)), cliente)
        .Valor.Valor();
}

int DAO_Comandas::setClienteFactura(int idTercero, int idFactura, const QString& mesa)
{
    if (idFactura > 0) {
        Parametros p{idTercero, idFactura};
        return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Tercero = ? WHERE IdFactura = ?") + piezaMesa(mesa, p), p);
    }
    return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Tercero = ? WHERE IdMesa = ? AND Estado = 'Pendiente'"), {idTercero, mesa});
}

int DAO_Comandas::setRecomendadorFactura(int idTercero, int idFactura, const QString& mesa)
{
    const QString usuario = QString::number(idTercero);
    if (idFactura > 0) {
        Parametros p{usuario, idFactura};
        return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Usuario = ? WHERE IdFactura = ?") + piezaMesa(mesa, p), p);
    }
    return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Usuario = ? WHERE IdMesa = ? AND Estado = 'Pendiente'"), {usuario, mesa});
}

void DAO_Comandas::setPrePagoFactura(int idFactura, const QString& idPrePago)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Detalle2 = ? WHERE Concepto = 'Ventas' AND IdFactura = ?"),
                       {QStringLiteral("P") + idPrePago, idFactura});
}

void DAO_Comandas::setDescuentoComanda(int idcomanda, double descuento)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Detalle1 = ? WHERE IDCOMANDA = ?"), {NumerosComanda::Texto(descuento), idcomanda});
}

void DAO_Comandas::setCambioPreciosComanda(const QString&, const QVector<clsComandas>& pedido, bool)
{
    for (const clsComandas& l : pedido)
        ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Valor = ?, ImpVr = ?, BImp = ? WHERE IDCOMANDA = ?"), {l.valor, l.ImpVr, l.BImp, l.id});
}

// ---- Invoice summary ----

RegistroFactura DAO_Comandas::getResumenFactura(int& idFactura, QString& mesa, double descuento)
{
    return getResumenFactura(idFactura, mesa, descuento, AgruparProductosCuenta);
}

RegistroFactura DAO_Comandas::getResumenFactura(int& idFactura, QString& mesa, double descuento, bool agrupar)
{
    if (mesa.isEmpty())
        mesa = getMesaFactura(idFactura);
    if (idFactura == 0 && NumeracionCuentasAbiertas)
        idFactura = int(NumerosComanda::LeerO(getFacturaMesa(mesa)));
    RegistroFactura f;
    f.Mesa = mesa;
    f.IdFactura = idFactura;
    // A numbered account's rows at its table are read once for what several queries would give.
    const std::optional<LecturaFactura> leida = mesa.isEmpty() ? std::nullopt
                                                : idFactura >= 1 ? std::optional(leerFactura(idFactura, mesa))
                                                : idFactura == 0 ? std::optional(leerCuentaAbierta(mesa))
                                                                 : std::nullopt;
    f.Lineas = getLineasCuenta(mesa, idFactura, agrupar);
    DAO_SalidasFactura salidas;
    f.DescuentoGlobal = descuento != 0 ? descuento : salidas.getDescuentoFactura(idFactura);
    for (int i = 0; i < f.Lineas.size(); ++i)
        f.DescuentoLineas += NumerosComanda::LeerO(f.Lineas[i].Descuento);
    f.PagoRegistrado = leida ? leida->pagoRegistrado : getPagoRegistrado(idFactura, mesa);
    for (int i = 1; i < f.Lineas.size(); ++i)
        f.Subtotal += f.Lineas[i].Valor;
    f.PorPagar = f.Subtotal - f.DescuentoGlobal;
    f.Pagos = leida ? leida->pagos : getPagosFactura(idFactura, mesa);
    f.ConPagos = !f.Pagos.value(0).Etiqueta.isEmpty();
    if (f.ConPagos) {
        for (const RegistroPago& p : f.Pagos)
            if (p.Etiqueta.contains(QLatin1String("Credito"))) {
                // From the word on ("Credito Casa"): the label begins "ventas ", so a fixed cut left "edito".
                f.TextoCredito = p.Etiqueta.mid(p.Etiqueta.indexOf(QLatin1String("Credito"))).trimmed();
                break;
            }
        for (const RegistroPago& p : f.Pagos) {
            if (p.Etiqueta.contains(QLatin1String("Efectivo")))
                f.EfectivoRecibido += p.Valor;
            if (p.Etiqueta.contains(QLatin1String("domicilio")) || p.Etiqueta.contains(QLatin1String("propina")))
                f.Propina += p.Valor;
            else
                f.Pagado += p.Valor;
        }
        f.Cambio = getDetalleEfectivoFactura(idFactura);
        f.EfectivoRecibido += f.Cambio;
        f.Impuestos = getImpuestosFactura(idFactura, mesa, 0);
    } else {
        // Until the settlement books them in the discount row, the line discounts are owed; the
        // taxes are those the settlement will store, after both discounts.
        f.PorPagar -= f.DescuentoLineas;
        const double factor = FactorDescuento(Dinero::DeCampo(f.DescuentoGlobal), Dinero::DeCampo(f.PorPagar));
        f.Impuestos = idFactura == 0 && leida ? impuestosLineas(leida->gravadas, f.DescuentoLineas > 0, factor)
                                              : impuestosCuenta(idFactura, mesa, f.DescuentoLineas > 0, factor);
    }
    f.NombreMesero = idFactura != 0 ? getMeseroFactura(idFactura) : getMeseroMesaPendiente(mesa);
    if (leida) {
        f.NumeroPersonas = leida->personas;
        f.MinutosMesa = leida->minutos;
        f.FechaFactura = leida->fecha;
        f.HoraUltima = leida->hora;
    } else {
        f.NumeroPersonas = getPersonasMesa(mesa, idFactura);
        f.MinutosMesa = getMinutosMesa(mesa, idFactura);
        f.FechaFactura = getFechaFactura(idFactura, mesa);
        f.HoraUltima = getHoraUltima(idFactura, mesa);
    }
    f.ClaseMesa = mesa.isEmpty() ? 1 : TipoMesa(mesa);
    if (f.Lineas.size() > 1) {
        // The service is on the value before taxes, as the order screen shows it.
        Dinero antesDeImpuestos = Dinero::DeCampo(f.PorPagar);
        for (const RegistroImpuesto& i : f.Impuestos)
            antesDeImpuestos -= Dinero::DeCampo(i.Valor);
        f.PropinaSugerida = PropinaSugerida(f.ClaseMesa, antesDeImpuestos).Valor();
    }
    // No customer has an id below 1: an account without one asks nothing more.
    if (const int cliente = leida ? leida->cliente : getClienteFactura(idFactura, mesa); cliente > 0)
        f.Cliente = DAO_Terceros().CargarTercero(cliente);
    f.DatosDomicilio = idFactura == 0 && leida ? leida->domicilio : getDetalleDomicilio(mesa);
    if (AplicaRetencion(f.Cliente)) {
        f.Retencion = idFactura > 0 && f.ConPagos ? salidas.getRteFteFactura(idFactura)
                                                  : RetencionCuenta(mesa, f.DescuentoGlobal, f.DescuentoLineas, f.Cliente);
        f.PorPagar = ReglasFactura::PorPagar(Dinero::DeCampo(f.PorPagar), Dinero::DeCampo(f.Retencion)).Valor();
    }
    f.FechaLimitePago = DAO_CxPg().getFechaLimitePago(idFactura, QDate::fromString(f.FechaFactura, Qt::ISODate));
    return f;
}

int DAO_Comandas::getMinutosMesa(const QString& mesa, int idFactura)
{
    // From the first sale line to the last one (an open account) or to the last payment.
    Recordset ventas, pagos;
    if (idFactura < 1) {
        ventas = ConnAdmin->Query(QStringLiteral(
            "SELECT Hora FROM COMANDAS WHERE Concepto = 'Ventas' AND Estado = 'Pendiente' AND IdMesa = ? ORDER BY IDCOMANDA"), {mesa});
        pagos = ventas;
    } else {
        ventas = ConnAdmin->Query(QStringLiteral(
            "SELECT Hora FROM COMANDAS WHERE Concepto = 'Ventas' AND IdMesa = ? AND IdFactura = ? ORDER BY IDCOMANDA"), {mesa, idFactura});
        pagos = ConnAdmin->Query(QStringLiteral(
            "SELECT Hora FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND IdMesa = ? AND IdFactura = ? ORDER BY IDCOMANDA"),
                                 {mesa, idFactura});
    }
    if (ventas.Filas().isEmpty() && pagos.Filas().isEmpty())
        return 0;
    const int desde = ventas.Filas().isEmpty() ? 0 : minutoDelDia(ventas.Filas().first().at(0).toString());
    int hasta = pagos.Filas().isEmpty() ? 0 : minutoDelDia(pagos.Filas().last().at(0).toString());
    if (hasta < desde)
        hasta += 1440;
    return hasta - desde;
}

QString DAO_Comandas::getHoraUltima(int idFactura, const QString& mesa)
{
    if (idFactura == 0)
        return EntornoComandas::HoraActual();
    Parametros p{idFactura};
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Hora FROM COMANDAS WHERE IdFactura = ?") + piezaMesa(mesa, p) +
                                        QStringLiteral(" ORDER BY IDCOMANDA DESC LIMIT 1"), p);
    return rs.Eof() || rs.Field(QStringLiteral("Hora")).isNull() ? QStringLiteral("00:00:00") : rs.Texto(QStringLiteral("Hora"));
}

double DAO_Comandas::getPagoRegistrado(int idFactura, const QString& mesa)
{
    Parametros p{idFactura};
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Detalle2 FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido ventas' AND IdFactura = ?")
                                        + piezaMesa(mesa, p), p);
    double mayor = 0;
    bool alguno = false;
    for (const auto& fila : rs.Filas())
        if (const auto v = NumerosComanda::Leer(fila.at(0))) {
            mayor = alguno ? std::max(mayor, *v) : *v;
            alguno = true;
        }
    return mayor;
}

QString DAO_Comandas::getFechaFactura(int idFactura, const QString& mesa)
{
    if (idFactura != 0) {
        Parametros p{idFactura};
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Fecha FROM COMANDAS WHERE IdFactura = ?") + piezaMesa(mesa, p) +
                                            QStringLiteral(" ORDER BY IDCOMANDA LIMIT 1"), p);
        if (!rs.Eof())
            return FechaSql(rs.Field(QStringLiteral("Fecha")));
    }
    return EntornoComandas::FechaTrabajoTexto();
}

int DAO_Comandas::getClienteFactura(int idFactura, const QString& mesa)
{
    Parametros p;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Tercero) AS Id FROM COMANDAS WHERE ") + filtroCuenta(idFactura, mesa, p), p);
    return rs.Eof() ? 0 : int(rs.Entero(QStringLiteral("Id")));
}

int DAO_Comandas::getPersonasMesa(const QString& mesa, int idFactura)
{
    Parametros p;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Detalle2 FROM COMANDAS WHERE Concepto = 'Ventas' AND ") +
                                        filtroCuenta(idFactura, mesa, p), p);
    double total = 0;
    for (const auto& fila : rs.Filas())
        total += NumerosComanda::LeerO(fila.at(0));
    return int(total);
}

QString DAO_Comandas::getMesaFactura(int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdMesa FROM COMANDAS WHERE (Concepto = 'Ventas' OR Concepto = 'Caja Recibido') AND IdFactura = ? ORDER BY IDCOMANDA LIMIT 1"),
                                    {idFactura});
    return rs.Eof() ? QString() : rs.Texto(QStringLiteral("IdMesa"));
}

QString DAO_Comandas::getFacturaMesa(const QString& mesa)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT MAX(IdFactura) AS IdFactura FROM COMANDAS WHERE Concepto = 'Ventas' AND Estado = 'Pendiente' AND IdMesa = ?"), {mesa});
    return QString::number(rs.Eof() ? 0 : rs.Entero(QStringLiteral("IdFactura")));
}

int DAO_Comandas::NumeroPersonasFacturas(int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Detalle2 FROM COMANDAS WHERE IdFactura = ? ORDER BY IDCOMANDA LIMIT 1"), {idFactura});
    return rs.Eof() ? 0 : int(NumerosComanda::LeerO(rs.Field(QStringLiteral("Detalle2"))));
}

QVector<RegistroComanda> DAO_Comandas::getLineasFactura(int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Cantidad, Valor, NombreProducto, IdMesa, Especie, Hora FROM COMANDAS WHERE IdFactura = ? ORDER BY IDCOMANDA"), {idFactura});
    QVector<RegistroComanda> r(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda l;
        l.Cantidad = rs.Doble(QStringLiteral("Cantidad"));
        l.Valor = rs.Doble(QStringLiteral("Valor"));
        l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        l.IdMesa = rs.Texto(QStringLiteral("IdMesa"));
        l.Especie = rs.Texto(QStringLiteral("Especie"));
        l.Hora = rs.Texto(QStringLiteral("Hora"));
        r << l;
    }
    return r;
}

QVector<RegistroImpuesto> DAO_Comandas::getImpuestosFactura(int idFactura, const QString& mesa, double factor)
{
    if (const PreciosEnMemoria* precios = mesa.isEmpty() ? nullptr : PreciosEnMemoria::De(mesa))
        return impuestosEnMemoria(*precios, idFactura, mesa, factor);
    Parametros p;
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT ImpX AS IMPUESTO, SUM(BImp) AS BASE, SUM(ImpVr) AS IVA FROM COMANDAS WHERE ImpX <> '' AND ImpX <> '0' "
        "AND Concepto = 'Ventas' AND ") + filtroCuenta(idFactura, mesa, p) + QStringLiteral(" GROUP BY ImpX ORDER BY ImpX"), p);
    QVector<RegistroImpuesto> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroImpuesto i;
        i.Impuesto = rs.Texto(QStringLiteral("IMPUESTO"));
        i.Base = rs.Doble(QStringLiteral("BASE"));
        i.Valor = rs.Doble(QStringLiteral("IVA"));
        if (factor > 0) {
            i.Base *= factor;
            i.Valor *= factor;
        }
        r << i;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroPago> DAO_Comandas::getPagosFactura(int idFactura, const QString& mesa)
{
    Parametros p{idFactura};
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, Hora, Detalle, ABS(Valor) AS VAL FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND Valor <> 0 AND IdFactura = ?")
                                        + piezaMesa(mesa, p) + QStringLiteral(" ORDER BY IDCOMANDA"), p);
    QVector<RegistroPago> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroPago pago;
        pago.Concepto = rs.Texto(QStringLiteral("NombreProducto"));
        pago.Etiqueta = pago.Concepto.mid(14) + QLatin1Char(' ') + rs.Texto(QStringLiteral("Detalle"));
        pago.Valor = rs.Doble(QStringLiteral("VAL"));
        pago.Hora = rs.Texto(QStringLiteral("Hora"));
        r << pago;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

RegistroComanda DAO_Comandas::getMesaHoraFactura(int idFactura, const QString& mesa)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdMesa, Hora FROM COMANDAS WHERE IdFactura = ? AND IdMesa = ? ORDER BY IDCOMANDA DESC LIMIT 1"), {idFactura, mesa});
    RegistroComanda r;
    if (!rs.Eof()) {
        r.IdMesa = rs.Texto(QStringLiteral("IdMesa"));
        r.Hora = rs.Texto(QStringLiteral("Hora"));
    }
    return r;
}

RegistroTercero DAO_Comandas::getClienteDomicilio(int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdMesa, Tercero FROM COMANDAS WHERE Concepto = 'Ventas' AND IdFactura = ? ORDER BY IDCOMANDA"), {idFactura});
    for (; !rs.Eof(); rs.MoveNext())
        if (NumerosComanda::Mesa(rs.Texto(QStringLiteral("IdMesa"))) > 2000)
            return DAO_Terceros().CargarTercero(int(rs.Entero(QStringLiteral("Tercero"))));
    return {};
}
