// Settlement of an account and the invoice summary.
#include "data/DAO_Comunicaciones.h"
#include "orders/DAO_Comandas.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Correcciones.h"
#include "orders/DiaTrabajo.h"
#include "data/Encolar.h"
#include "shell/EntornoComandas.h"
#include "orders/ErrorComanda.h"
#include "orders/Numeros.h"
#include "orders/LineasCuenta.h"
#include "orders/LiquidacionCuenta.h"
#include "orders/PagosFactura.h"
#include "orders/PreciosEnMemoria.h"
#include "orders/ReglasFactura.h"
#include "data/Transaccion.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "orders/DAO_SalidasFactura.h"
#include "reservations/DAO_Reservas.h"
#include "data/Utilidades.h"
#include "parties/LibroComanCyG.h"

#include <algorithm>
#include <functional>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QTime>
#include <cmath>
#include <limits>
#include <vector>
#include <optional>
#include "orders/LibroComandas.h"

using namespace ReglasFactura;
using namespace LiquidacionCuenta;
using CalculoCuenta::impuestosLineas;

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

// A tax's line from the exact sums of its rows (taxes kept to 4 decimals), scaled by the
// account's discount factor and rounded once to the centavo: rounding the sums before scaling
// would move some taxes by a centavo.
RegistroImpuesto impuestoDeSumas(const QString& nombre, double base, double iva, double factor)
{
    const double escala = factor > 0 ? factor : 1;
    RegistroImpuesto impuesto{nombre};
    impuesto.Base = Dinero::AlCentavo(base * escala);
    impuesto.Valor = Dinero::AlCentavo(iva * escala);
    return impuesto;
}

// The tax lines of an open account whose prices are replaced in memory, line by line.
QVector<RegistroImpuesto> impuestosEnMemoria(const PreciosEnMemoria& precios, int idFactura, const QString& mesa, double factor)
{
    Parametros p;
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IDCOMANDA, ImpX, BImp, ImpVr FROM COMANDAS WHERE ImpX <> '' AND ImpX <> '0' AND Concepto = 'Ventas' AND ")
                                        + filtroCuenta(idFactura, mesa, p) + QStringLiteral(" ORDER BY ImpX, IDCOMANDA"), p);
    struct Suma {
        QString nombre;
        double base = 0, iva = 0;
    };
    QVector<Suma> sumas;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("ImpX"));
        double base = rs.Doble(QStringLiteral("BImp")), iva = rs.Doble(QStringLiteral("ImpVr"));
        if (const PreciosEnMemoria::Precio* pr = precios.Linea(int(rs.Entero(QStringLiteral("IDCOMANDA"))))) {
            base = pr->BImp;
            iva = pr->ImpVr;
        }
        if (sumas.isEmpty() || sumas.last().nombre != nombre)
            sumas << Suma{nombre};
        sumas.last().base += base;
        sumas.last().iva += iva;
    }
    QVector<RegistroImpuesto> r;
    for (const Suma& x : sumas)
        r << impuestoDeSumas(x.nombre, x.base, x.iva, factor);
    if (r.isEmpty())
        r.resize(1);
    return r;
}

int minutoDelDia(const QString& hora)
{
    // A stored time is "HH:mm:ss": read at once when it is one; anything else as Qt reads it.
    const auto cifra = [&hora](int i) { return hora.size() > i && hora.at(i) >= u'0' && hora.at(i) <= u'9' ? hora.at(i).unicode() - u'0' : -1; };
    const int h1 = cifra(0), h2 = cifra(1), m1 = cifra(3), m2 = cifra(4), s1 = cifra(6), s2 = cifra(7);
    if (h1 >= 0 && h2 >= 0 && m1 >= 0 && m2 >= 0 && s1 >= 0 && s2 >= 0 && hora.at(2) == u':' && hora.at(5) == u':'
        && h1 * 10 + h2 < 24 && m1 < 6 && s1 < 6)
        return (h1 * 10 + h2) * 60 + m1 * 10 + m2;
    const QTime t = QTime::fromString(hora.left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

// A line from its IDCOMANDA, Valor, BImp, ImpVr, Detalle1 and ImpX, with its price replaced
// in memory if it is.
LineaGravada lineaGravada(const QVariant& id, Dinero valor, const QVariant& base, const QVariant& impuesto, double descuento,
                          const QVariant& impx, const PreciosEnMemoria* precios)
{
    LineaGravada l;
    l.id = id.toLongLong();
    l.impx = impx.isNull() ? QString() : impx.toString();
    l.valor = valor;
    l.base = base.toDouble();
    l.impuesto = impuesto.toDouble();
    if (const PreciosEnMemoria::Precio* pr = precios ? precios->Linea(int(l.id)) : nullptr) {
        l.valor = pr->Valor;
        l.base = pr->BImp;
        l.impuesto = pr->ImpVr;
    }
    l.descuento = Dinero::AlCentavo(descuento);
    l.conDescuento = !l.descuento.EsCero();
    return l;
}

LineaGravada lineaGravada(const QVariant& id, const QVariant& valor, const QVariant& base, const QVariant& impuesto,
                          const QVariant& descuento, const QVariant& impx, const PreciosEnMemoria* precios)
{
    return lineaGravada(id, Dinero::DeCampo(valor), base, impuesto, NumerosComanda::LeerO(descuento), impx, precios);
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
Dinero valorCuentaLineas(const QString& mesa, Dinero descuento)
{
    Dinero v = -descuento;
    for (const LineaGravada& l : lineasPendientes(mesa))
        v += l.valor - l.descuento;
    return v;
}

QVector<RegistroImpuesto> impuestosCuenta(int idFactura, const QString& mesa, bool porLinea, double factor)
{
    return impuestosLineas(lineasCuenta(idFactura, mesa, true), porLinea, factor);
}

// The payment rows, in their order, in one statement.
void insertarPagos(const QString& mesa, int numeroFilas, const QVector<FilaPago>& filas)
{
    if (filas.isEmpty())
        return;
    QVector<FilaComanda> pagos;
    const QString fecha = FechaSql(FechaTrabajoTexto()), hora = EntornoComandas::HoraActual();
    for (const FilaPago& fila : filas) {
        FilaComanda comanda;
        comanda.Cantidad = 0;
        comanda.Valor = (-fila.monto).Campo();
        comanda.NombreProducto = fila.nombre;
        comanda.IdMesa = mesa;
        comanda.Fecha = fecha;
        comanda.Hora = hora;
        comanda.Estado = QStringLiteral("Cancelado");
        comanda.Especie = medioFila(fila.pago);
        comanda.Mesero = EntornoComandas::NombreUsuario();
        comanda.Nick = EntornoComandas::NickUsuario();
        comanda.Concepto = QStringLiteral("Caja Recibido");
        comanda.IdProducto = 12;
        comanda.IdFactura = numeroFilas;
        comanda.Detalle = fila.pago.Etiqueta;
        // A tip's row leaves the change and the amount due empty.
        if (fila.ventas) {
            comanda.Detalle1 = NumerosComanda::Texto(fila.cambio.Valor());
            comanda.Detalle2 = NumerosComanda::Texto(fila.porPagar.Valor());
        }
        comanda.Ok = QString::number(fila.pago.CodigoMedio);
        comanda.Desp = QStringLiteral("X");
        comanda.DespCoc = QStringLiteral("Y");
        comanda.Tin = QStringLiteral("O");
        pagos << comanda;
    }
    LibroComandas::AnotarVarias(pagos);
}

// A text column equal to a text, as the engine compares them (without regard to case).
bool igual(const QVariant& v, QLatin1String texto)
{
    if (v.isNull())
        return false;
    // A text is compared where it lies: every row of a table asks this of several columns. Case
    // folds one character into one, so texts of other lengths differ, and most are written as
    // the program writes them.
    if (v.typeId() == QMetaType::QString) {
        const QString& s = *static_cast<const QString*>(v.constData());
        return s.size() == texto.size() && (s == texto || s.compare(texto, Qt::CaseInsensitive) == 0);
    }
    return v.toString().compare(texto, Qt::CaseInsensitive) == 0;
}

// The rows of the discounts and the withholding the settlement books for an invoice, in one
// statement; they come back for the outbox. The discount is shared among the means that paid
// the sale in proportion to what each paid (to the centavo, the shares adding up to it), so that
// each means' figures show its own part; the withholding goes with the first means.
Recordset insertarSalidas(int numero, const QString& especie, int ok, const QString& detalle, Dinero descuento, const Retencion& retencion,
                          const QVector<ParteMedio>& medios)
{
    QVector<FilaComanCyG> filas;
    const auto fila = [&](const QString& nombre, Dinero valor, const QString& cuenta, const QString& especieFila, int okFila) {
        FilaComanCyG salida;
        salida.NombreProducto = nombre;
        salida.Cantidad = 1;
        salida.Valor = valor.Campo();
        salida.IdMesa = QStringLiteral("87");
        salida.Fecha = FechaTrabajoTexto();
        salida.Hora = EntornoComandas::HoraActual();
        salida.Estado = QStringLiteral("Cancelado");
        salida.Especie = especieFila;
        salida.Mesero = EntornoComandas::NombreUsuario();
        salida.Concepto = QStringLiteral("Descuentos en Ventas");
        salida.Detalle = QStringLiteral("Fact N° %1 %2").arg(numero).arg(detalle);
        salida.IdProducto = QStringLiteral("12");
        salida.IdFactura = QString::number(numero);
        salida.ok = QString::number(okFila);
        salida.CodigoC = cuenta;
        filas << salida;
    };
    if (descuento > Dinero()) {
        QVector<double> pesos;
        for (const ParteMedio& m : medios)
            pesos << double(m.pagado.Centavos());
        const QVector<Dinero> partes = medios.size() > 1 ? descuento.Repartir(pesos) : QVector<Dinero>{descuento};
        for (qsizetype i = 0; i < partes.size(); ++i)
            if (!partes[i].EsCero() || partes.size() == 1)
                fila(QStringLiteral("Descuentos en Ventas"), partes[i], QStringLiteral("417501001"),
                     medios.size() > 1 ? medios[i].especie : especie, medios.size() > 1 ? medios[i].ok : ok);
    }
    if (!retencion.Cuenta.isEmpty())
        fila(QStringLiteral("Retencion Fuente"), retencion.Valor, retencion.Cuenta, especie, ok);
    return LibroComanCyG::AnotarVarias(filas);
}

// The rows in the order of their keys (what a statement's RETURNING does not promise).
void ordenarPorClave(Recordset& rs)
{
    if (!rs.IsOpen())
        return;
    const int clave = rs.FieldIndex(QStringLiteral("IDCOMANDA"));
    QVector<QVariantList>& filas = rs.datos()->filas;
    std::sort(filas.begin(), filas.end(),
              [clave](const QVariantList& a, const QVariantList& b) { return a.at(clave).toLongLong() < b.at(clave).toLongLong(); });
    rs.MoveFirst();
}

// getDetalleDomicilio's text, a sale row's Detalle2 at a time.
void anotarDomicilio(QString& texto, const QVariant& detalle2)
{
    if (!detalle2.isNull() && !detalle2.toString().isEmpty() && detalle2.toString() != QLatin1String("0"))
        texto += QLatin1Char(' ') + detalle2.toString();
}

// The settlement's lines in the audit log, in one statement: the number the counter gave the
// table, and a tip other than the one suggested. The tip's row comes back for the outbox.
Recordset registrarCorrecciones(bool numeroNuevo, int numero, const QString& mesa, const RegistroFactura& factura, const QString& autorizaPropina)
{
    const bool propina = factura.Propina.Redondeado() != factura.PropinaSugerida.Redondeado();
    if (!numeroNuevo && !propina)
        return {};
    QVector<FilaCorreccion> filas;
    const QString hora = EntornoComandas::HoraActual(), fecha = FechaTrabajoTexto();
    if (numeroNuevo) {
        FilaCorreccion fila;
        fila.Hora = hora;
        fila.Fecha = fecha;
        fila.Valor = 0;
        fila.NombreProducto = DAO_Comandas::TextoAsignacionFactura + mesa;
        fila.Cantidad = 1;
        fila.Concepto = QStringLiteral("Asignacion idFactura");
        fila.Responsable = EntornoComandas::NombreUsuario();
        fila.Estado = QStringLiteral("Comandas");
        fila.idFactura = qlonglong(numero);
        fila.idMesa = mesa;
        filas << fila;
    }
    if (propina) {
        FilaCorreccion fila;
        fila.Hora = hora;
        fila.Fecha = fecha;
        fila.Valor = (factura.Propina.Redondeado() - factura.PropinaSugerida.Redondeado()).Campo();
        fila.NombreProducto = QStringLiteral("Modificacion Propina");
        fila.Cantidad = 1;
        fila.Concepto = QStringLiteral("Modificacion Propina");
        fila.Responsable = autorizaPropina;
        fila.Estado = QStringLiteral("Propinas");
        fila.idFactura = numero;
        fila.idMesa = factura.Mesa;
        fila.Mesero = EntornoComandas::NombreUsuario();
        filas << fila;
    }
    Recordset rs = BitacoraCorrecciones::AnotarVarias(filas);
    QVector<QVariantList>& leidas = rs.datos()->filas;
    const int concepto = rs.FieldIndex(QStringLiteral("Concepto"));
    leidas.erase(std::remove_if(leidas.begin(), leidas.end(),
                                [concepto](const QVariantList& leida) { return !igual(leida.at(concepto), QLatin1String("Modificacion Propina")); }),
                 leidas.end());
    rs.MoveFirst();
    return rs;
}

// Until the counter gives the account its number, its rows carry this one, which no invoice
// reaches: the counter's row is then locked only for the last statements of the settlement,
// and the rows of a transaction not committed are seen by no other terminal.
constexpr int NumeroProvisional = std::numeric_limits<int>::max();

// A product of a line as the bill joins it: its category, or nothing when the catalogue lacks it
// (the bill leaves such a line out).
using ProductoDe = std::function<std::optional<QString>(const Recordset&)>;

// The product columns of a reading joined with PRODUCTOS.
std::optional<QString> productoUnido(const Recordset& rs)
{
    if (rs.Field(QStringLiteral("CodigoCatalogo")).isNull())
        return std::nullopt;
    return rs.Texto(QStringLiteral("Categoria"));
}

// What getMeseroFactura and getMeseroMesaPendiente choose among the sale lines: the waiter whose
// lines add up to least, the first by name on a tie; "NN" when no line names one.
class EleccionMesero {
public:
    void Anotar(const QVariant& mesero, const QVariant& valor)
    {
        Anotar(mesero, Dinero::DeCampo(valor));
    }
    // The row's value already turned into money (null is none).
    void Anotar(const QVariant& mesero, Dinero valor)
    {
        if (mesero.isNull())
            return;
        const QString nombre = mesero.toString();
        if (QStringView(nombre).trimmed().isEmpty())
            return;
        // A table's rows mostly come one waiter after another: the one before is tried first. An
        // account has a few waiters, looked for one after the other.
        if (m_ultimo < 0 || nombre != m_meseros[m_ultimo].first) {
            const QString clave = nombre.toCaseFolded();
            const auto it = std::find(m_claves.cbegin(), m_claves.cend(), clave);
            m_ultimo = int(it - m_claves.cbegin());
            if (it == m_claves.cend()) {
                m_claves.push_back(clave);
                m_meseros.push_back({nombre, Dinero()});
            }
        }
        m_meseros[m_ultimo].second += valor;
    }
    QString Elegido() const
    {
        const std::pair<QString, Dinero>* r = nullptr;
        for (const auto& m : m_meseros)
            if (!r || m.second < r->second
                || (m.second == r->second && m.first.compare(r->first, Qt::CaseInsensitive) < 0))
                r = &m;
        return r ? r->first : QStringLiteral("NN");
    }

private:
    QVector<QString> m_claves;   // the waiters' names case-folded, in m_meseros's order
    QVector<std::pair<QString, Dinero>> m_meseros;
    int m_ultimo = -1;   // the waiter of the row before
};

// A taxed sale row's tax, base and tax as stored (or replaced in memory).
struct FilaImpuesto {
    QString impuesto;
    double base = 0, valor = 0;
};

// getImpuestosFactura's taxes (no factor) from the taxed sale rows of an account: with prices in
// memory in the order of the rows, by tax name, as it reads them; otherwise summed per tax and
// ordered by its name, as the engine groups them.
QVector<RegistroImpuesto> impuestosDeFilas(QVector<FilaImpuesto> filas, bool enMemoria)
{
    std::stable_sort(filas.begin(), filas.end(),
                     [](const FilaImpuesto& a, const FilaImpuesto& b) { return a.impuesto.compare(b.impuesto, Qt::CaseInsensitive) < 0; });
    QVector<FilaImpuesto> sumas;
    for (const FilaImpuesto& i : filas) {
        const bool otro = sumas.isEmpty() || (enMemoria ? sumas.last().impuesto != i.impuesto
                                                        : sumas.last().impuesto.compare(i.impuesto, Qt::CaseInsensitive) != 0);
        if (otro)
            sumas << FilaImpuesto{i.impuesto};
        sumas.last().base += i.base;
        sumas.last().valor += i.valor;
    }
    QVector<RegistroImpuesto> r;
    for (const FilaImpuesto& x : sumas)
        r << impuestoDeSumas(x.impuesto, x.base, x.valor, 0);
    if (r.isEmpty())
        r.resize(1);
    return r;
}

struct LecturaFactura {
    Dinero pagoRegistrado;
    QVector<RegistroPago> pagos;
    int personas = 0, minutos = 0;
    QString fecha, hora;
    int cliente = 0;   // getClienteFactura's
    // An open account's: its taxed pending lines (as lineasCuenta gives them) and
    // getDetalleDomicilio's text.
    QVector<LineaGravada> gravadas;
    QString domicilio;
    bool conDomicilio = false;   // domicilio holds getDetalleDomicilio's text
    bool conPagoRegistrado = false;
    // getLineasCuenta's lines before grouping, and the waiter of the bill.
    QVector<RegistroComanda> lineas = QVector<RegistroComanda>(1);
    QString mesero;
    // A numbered account's: getDetalleEfectivoFactura's change and getImpuestosFactura's taxes.
    Dinero cambio;
    QVector<RegistroImpuesto> impuestos;
    // What was read with the rows, when it was: the invoice's discount row and the day its
    // credit is due.
    std::optional<Dinero> descuento;
    std::optional<QString> fechaLimite;
    // The withholding the settlement booked.
    std::optional<Dinero> retencion;

    // A "Caja Recibido" row: the amount due it recorded, and the payment when it has a value.
    void anotarPago(const QVariant& nombre, const QVariant& registrado, const QVariant& detalle, const QVariant& valor, const QVariant& hora)
    {
        if (igual(nombre, QLatin1String("Valor recibido ventas")))
            if (const auto v = NumerosComanda::Leer(registrado)) {
                const Dinero d = Dinero::AlCentavo(*v);
                pagoRegistrado = conPagoRegistrado ? std::max(pagoRegistrado, d) : d;
                conPagoRegistrado = true;
            }
        if (!Dinero::DeCampo(valor).EsCero())
            pagos << PagosFactura::DeFila(nombre, detalle, valor, hora);
    }
};

// The discount of an invoice, its rows as DAO_SalidasFactura adds them, for a reading's rows.
const QString SubconsultaDescuento = QStringLiteral(
    "(SELECT SUM(ABS(Valor)) FROM COMANCYG WHERE NombreProducto = 'Descuentos en Ventas' AND Concepto = 'Descuentos en Ventas' "
    "AND IdFactura = ?) AS DescuentoFactura");

// The same for the open account of a table (no number yet), from one reading of the table's
// pending rows and of its rows without a number: opening a table asked for each apart.
LecturaFactura leerCuentaAbierta(const QString& mesa)
{
    // The working date comes with the rows, and the credit's due day is looked up on it: in a row
    // of their own ahead of the table's (no IDCOMANDA), so that they are not copied into each.
    // The statement is the same on every opening: it is written once.
    static const QString sql = QStringLiteral(
        "SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, ")
                               + SubconsultaDescuento + QStringLiteral(
        ", (SELECT FechaPago FROM CXPG WHERE IdFactura = '0' AND Concepto LIKE 'Consumo Factura N°%' AND Fecha = %1 ORDER BY IDCOMANDA "
        "LIMIT 1) AS FechaLimite, %1 AS FechaTrabajo UNION ALL "
        "SELECT C.Concepto, C.Hora, C.Estado, C.IdFactura, C.Detalle2, C.NombreProducto, C.Detalle, C.Valor, C.Tercero, C.IDCOMANDA, "
        "C.BImp, C.ImpVr, C.Detalle1, C.ImpX, C.CodigoAB, C.Cantidad, C.Mesero, P.Categoria, "
        "CASE WHEN P.CodigoAB IS NULL THEN NULL ELSE 1 END, NULL, NULL, NULL "
        "FROM COMANDAS C LEFT JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.IdMesa = ? AND "
        "(C.Estado = 'Pendiente' OR C.IdFactura = 0 OR (C.Concepto = 'Ventas' AND C.Detalle2 <> ''))").arg(DiaTrabajo::Subconsulta());
    Recordset rs = ConnAdmin->Query(sql, {QStringLiteral("0"), mesa});
    // The rows are read in the order they were written. They are put in that order here, by
    // their numbers alone: sorted by the engine, every row would be copied whole into its sorter.
    std::vector<std::pair<qlonglong, int>> orden;
    orden.reserve(size_t(rs.RecordCount()));
    int constantes = -1;   // the row of the date, due day and discount
    for (int i = 0; i < rs.RecordCount(); ++i) {
        rs.Move(i);
        if (rs.Field(9).isNull())
            constantes = i;
        else
            orden.emplace_back(rs.Field(9).toLongLong(), i);
    }
    std::sort(orden.begin(), orden.end());
    const PreciosEnMemoria* precios = PreciosEnMemoria::De(mesa);
    LecturaFactura r;
    r.lineas.reserve(int(orden.size()) + 1);
    EleccionMesero mesero;
    double personas = 0;
    std::optional<QString> primeraVenta, ultimaVenta;
    // Each value is made as it is read: a row reads only the columns its kind needs.
    const auto f = [&rs](int i) -> const QVariant& { return rs.Field(i); };
    // The line's columns by their places in the statement above.
    const lineas_cuenta::Columnas columnas{.IdComanda = 9, .Hora = 1, .Mesero = 16, .CodigoAB = 14, .Cantidad = 15, .Valor = 7,
                                            .NombreProducto = 5, .ImpX = 13, .ImpVr = 11, .Detalle = 6, .Detalle1 = 12, .Falta = {}};
    lineas_cuenta::Repetidos repetidos;
    QString categoria;
    for (const auto& [id, fila] : orden) {
        rs.Move(fila);
        const bool ventas = igual(f(0), QLatin1String("Ventas")), pendiente = igual(f(2), QLatin1String("Pendiente"));
        const bool sinNumero = !f(3).isNull() && f(3).toLongLong() == 0;
        if (ventas)
            anotarDomicilio(r.domicilio, f(4));
        if (pendiente) {
            // A pending row's value and discount, each turned once for all that use them.
            const Dinero valor = Dinero::DeCampo(f(7));
            const double descuento = NumerosComanda::LeerO(f(12));
            // The bill's lines: every pending row with a value whose product the catalogue has.
            // (productoUnido's test, by the columns' places)
            if (!f(7).isNull() && f(7).toDouble() != 0 && !f(18).isNull())
                r.lineas << lineas_cuenta::Linea(rs, columnas, lineas_cuenta::TextoRepetido(f(17), categoria), precios, valor, descuento,
                                                 &repetidos);
            if (ventas) {
                const QString hora = lineas_cuenta::TextoRepetido(f(1), repetidos.hora);
                if (!primeraVenta)
                    primeraVenta = hora;
                ultimaVenta = hora;
                if (CalculoCuenta::gravada(f(13)))
                    r.gravadas << lineaGravada(f(9), valor, f(10), f(11), descuento, f(13), precios);
                mesero.Anotar(f(16), valor);
            }
        }
        if (!sinNumero)
            continue;
        if (pendiente) {
            if (ventas)
                personas += NumerosComanda::LeerO(f(4));
            if (!f(8).isNull())
                r.cliente = std::max(r.cliente, int(f(8).toLongLong()));
        }
        if (igual(f(0), QLatin1String("Caja Recibido")))
            r.anotarPago(f(5), f(4), f(6), f(7), f(1));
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
    r.mesero = mesero.Elegido();
    r.conDomicilio = true;
    r.hora = EntornoComandas::HoraActual();
    // A table without rows reads no discount row, due day nor date: they are asked apart. So is
    // the due day when the stored date is no plain date (the day worked on is then another).
    if (orden.empty() || constantes < 0) {
        r.fecha = FechaTrabajoTexto();
    } else {
        rs.Move(constantes);
        r.fecha = TextoFechaIso(DiaTrabajo::DeLectura(f(21)));
        r.descuento = Dinero::DeCampo(f(19));
        if (!f(21).isNull() && f(21).toString() == r.fecha)
            r.fechaLimite = f(20).isNull() ? QString() : f(20).toString();
    }
    return r;
}

// What getResumenFactura asks of a numbered account, from every row of its number (COMANDAS's
// columns by name): the change and the waiter look at all of them, the rest at the table's.
LecturaFactura leerFilasFactura(Recordset& rs, const QString& mesa, const ProductoDe& producto)
{
    const PreciosEnMemoria* precios = mesa.isEmpty() ? nullptr : PreciosEnMemoria::De(mesa);
    LecturaFactura r;
    EleccionMesero mesero;
    QVector<FilaImpuesto> impuestos;
    double personas = 0;
    bool conCambio = false;
    std::optional<QString> primeraVenta, ultimoPago;
    const QVariantList* primera = nullptr;
    const QVariantList* ultima = nullptr;
    const auto col = [&rs](const char* nombre) { return rs.FieldIndex(QString::fromLatin1(nombre)); };
    const int cMesa = col("IdMesa"), cConcepto = col("Concepto"), cHora = col("Hora"), cTercero = col("Tercero"), cDetalle = col("Detalle"),
              cDetalle1 = col("Detalle1"), cDetalle2 = col("Detalle2"), cNombre = col("NombreProducto"), cValor = col("Valor"),
              cMesero = col("Mesero"), cImpX = col("ImpX"), cBImp = col("BImp"), cImpVr = col("ImpVr"), cId = col("IDCOMANDA");
    const lineas_cuenta::Columnas columnas = lineas_cuenta::Columnas::De(rs);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QVariantList& f = rs.Filas().at(rs.AbsolutePosition());
        const bool ventas = igual(f.at(cConcepto), QLatin1String("Ventas")), recibido = igual(f.at(cConcepto), QLatin1String("Caja Recibido"));
        if (ventas)
            mesero.Anotar(f.at(cMesero), f.at(cValor));
        if (recibido && !conCambio && igual(f.at(cDetalle), QLatin1String("Efectivo"))
            && (igual(f.at(cNombre), QLatin1String("Valor recibido ventas")) || igual(f.at(cNombre), QLatin1String("Valor recibido propinas")))
            && NumerosComanda::Leer(f.at(cDetalle2))) {
            r.cambio = Dinero::AlCentavo(NumerosComanda::LeerO(f.at(cDetalle1)));
            conCambio = true;
        }
        if (f.at(cMesa).isNull() || f.at(cMesa).toString().compare(mesa, Qt::CaseInsensitive) != 0)
            continue;
        if (!primera)
            primera = &f;
        ultima = &f;
        if (!f.at(cTercero).isNull())
            r.cliente = std::max(r.cliente, int(f.at(cTercero).toLongLong()));
        if (ventas) {
            personas += NumerosComanda::LeerO(f.at(cDetalle2));
            if (!primeraVenta)
                primeraVenta = f.at(cHora).toString();
            if (const std::optional<QString> categoria = producto(rs))
                r.lineas << lineas_cuenta::Linea(rs, columnas, *categoria, precios);
            if (CalculoCuenta::gravada(f.at(cImpX))) {
                FilaImpuesto i{f.at(cImpX).toString(), f.at(cBImp).toDouble(), f.at(cImpVr).toDouble()};
                if (const PreciosEnMemoria::Precio* pr = precios ? precios->Linea(int(f.at(cId).toLongLong())) : nullptr) {
                    i.base = pr->BImp;
                    i.valor = pr->ImpVr;
                }
                impuestos << i;
            }
        } else if (recibido) {
            ultimoPago = f.at(cHora).toString();
            r.anotarPago(f.at(cNombre), f.at(cDetalle2), f.at(cDetalle), f.at(cValor), f.at(cHora));
        }
    }
    rs.MoveFirst();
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
    r.mesero = mesero.Elegido();
    r.impuestos = impuestosDeFilas(impuestos, precios != nullptr);
    r.fecha = primera ? FechaSql(primera->at(col("Fecha"))) : FechaTrabajoTexto();
    r.hora = !ultima || ultima->at(cHora).isNull() ? QStringLiteral("00:00:00") : ultima->at(cHora).toString();
    return r;
}

// A numbered account read in one statement: every row of its number, with its products and its
// discount row.
LecturaFactura leerFactura(int idFactura, const QString& mesa)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT C.*, P.Categoria, P.CodigoAB AS CodigoCatalogo, ") + SubconsultaDescuento
                                        + QStringLiteral(" FROM COMANDAS C LEFT JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
                                                         "WHERE C.IdFactura = ? ORDER BY C.IDCOMANDA"),
                                    {QString::number(idFactura), idFactura});
    LecturaFactura r = leerFilasFactura(rs, mesa, productoUnido);
    if (!rs.Eof())
        r.descuento = Dinero::DeCampo(rs.Field(QStringLiteral("DescuentoFactura")));
    return r;
}

// The summary of an account, from a reading of its rows when there is one (what it does not
// hold is asked apart), or from a query per part.
RegistroFactura resumirCuenta(DAO_Comandas& dao, int idFactura, const QString& mesa, Dinero descuento, bool agrupar,
                              const std::optional<LecturaFactura>& leida)
{
    RegistroFactura f;
    f.Mesa = mesa;
    f.IdFactura = idFactura;
    f.Lineas = !leida ? dao.getLineasCuenta(mesa, idFactura, agrupar) : agrupar ? lineas_cuenta::Agrupar(leida->lineas) : leida->lineas;
    DAO_SalidasFactura salidas;
    f.DescuentoGlobal = !descuento.EsCero()          ? descuento
                        : leida && leida->descuento ? *leida->descuento
                                                    : salidas.getDescuentoFactura(idFactura);
    // Read without a copy: the lines are shared with the reading.
    const QVector<RegistroComanda>& lineas = f.Lineas;
    for (const RegistroComanda& l : lineas)
        f.DescuentoLineas += Dinero::DeCampo(NumerosComanda::LeerO(l.Descuento));
    f.PagoRegistrado = leida ? leida->pagoRegistrado : dao.getPagoRegistrado(idFactura, mesa);
    for (int i = 1; i < lineas.size(); ++i)
        f.Subtotal += lineas[i].Valor;
    f.PorPagar = f.Subtotal - f.DescuentoGlobal;
    f.Pagos = leida ? leida->pagos : dao.getPagosFactura(idFactura, mesa);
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
        const bool numerada = leida && idFactura >= 1;
        f.Cambio = numerada ? leida->cambio : dao.getDetalleEfectivoFactura(idFactura);
        f.EfectivoRecibido += f.Cambio;
        f.Impuestos = numerada ? leida->impuestos : dao.getImpuestosFactura(idFactura, mesa, 0);
    } else {
        // Until the settlement books them in the discount row, the line discounts are owed; the
        // taxes are those the settlement will store, after both discounts.
        f.PorPagar -= f.DescuentoLineas;
        const double factor = FactorDescuento(f.DescuentoGlobal, f.PorPagar);
        f.Impuestos = idFactura == 0 && leida ? impuestosLineas(leida->gravadas, f.DescuentoLineas > Dinero(), factor)
                                              : impuestosCuenta(idFactura, mesa, f.DescuentoLineas > Dinero(), factor);
    }
    f.NombreMesero = leida ? leida->mesero : idFactura != 0 ? dao.getMeseroFactura(idFactura) : dao.getMeseroMesaPendiente(mesa);
    if (leida) {
        f.NumeroPersonas = leida->personas;
        f.MinutosMesa = leida->minutos;
        f.FechaFactura = leida->fecha;
        f.HoraUltima = leida->hora;
    } else {
        f.NumeroPersonas = dao.getPersonasMesa(mesa, idFactura);
        f.MinutosMesa = dao.getMinutosMesa(mesa, idFactura);
        f.FechaFactura = dao.getFechaFactura(idFactura, mesa);
        f.HoraUltima = dao.getHoraUltima(idFactura, mesa);
    }
    f.ClaseMesa = mesa.isEmpty() ? 1 : TipoMesa(mesa);
    if (f.Lineas.size() > 1) {
        // The service is on the value before taxes, as the order screen shows it.
        Dinero antesDeImpuestos = f.PorPagar;
        for (const RegistroImpuesto& i : f.Impuestos)
            antesDeImpuestos -= i.Valor;
        f.PropinaSugerida = PropinaSugerida(f.ClaseMesa, antesDeImpuestos);
    }
    // No customer has an id below 1: an account without one asks nothing more.
    if (const int cliente = leida ? leida->cliente : dao.getClienteFactura(idFactura, mesa); cliente > 0)
        f.Cliente = DAO_Terceros().CargarTercero(cliente);
    f.DatosDomicilio = leida && leida->conDomicilio ? leida->domicilio : dao.getDetalleDomicilio(mesa);
    if (AplicaRetencion(f.Cliente)) {
        f.Retencion = !(idFactura > 0 && f.ConPagos) ? dao.RetencionCuenta(mesa, f.DescuentoGlobal, f.DescuentoLineas, f.Cliente)
                      : leida && leida->retencion ? *leida->retencion : salidas.getRteFteFactura(idFactura);
        f.PorPagar = ReglasFactura::PorPagar(f.PorPagar, f.Retencion);
    }
    f.FechaLimitePago = leida && leida->fechaLimite ? *leida->fechaLimite
                                                    : DAO_CxPg().getFechaLimitePago(idFactura, QDate::fromString(f.FechaFactura, Qt::ISODate));
    return f;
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

// How many times a settlement reads the table before it reads it under the write lock.
constexpr int LecturasCobro = 4;

// A pending line as the settlement read it: what another terminal changes when it reprices it,
// discounts it or changes its tax.
struct MarcasLinea {
    QVariant valor, descuento, impuesto;
};

// The rows the settlement's UPDATE gave back (IDCOMANDA, Valor, Detalle1, ImpX) are the lines
// read, every one, as they were.
bool mismasMarcas(const Recordset& cobradas, const QHash<qlonglong, MarcasLinea>& leidas)
{
    if (cobradas.Filas().size() != leidas.size())
        return false;
    for (const QVariantList& fila : cobradas.Filas()) {
        const auto it = leidas.constFind(fila.at(0).toLongLong());
        if (it == leidas.cend() || fila.at(1) != it->valor || fila.at(2) != it->descuento || fila.at(3) != it->impuesto)
            return false;
    }
    return true;
}

// The outcome is told here once, however it became known.
void conocerCobro(const CobroEnDuda& cobro, bool guardado)
{
    if (!cobroEnDuda || cobroEnDuda->mesa != cobro.mesa || cobroEnDuda->numero != cobro.numero)
        return;
    cobroEnDuda.reset();
    cobroConocido = CobroConocido{cobro, guardado};
    // What the server kept is told whatever was told before: a cashier who misses it charges twice.
    if (guardado)
        MsgExito(QStringLiteral("Volvió la conexión con el servidor: el pago de la mesa %1 SÍ quedó guardado con la factura %2. "
                                "No la cobre de nuevo: la mesa queda cerrada con esa factura.")
                     .arg(cobro.mesa)
                     .arg(cobro.numero),
                 ajustes().identidad.NombreEstablecimiento);
    else
        MsgDesenlace(QStringLiteral("Volvió la conexión con el servidor: el pago de la mesa %1 NO quedó guardado. La mesa sigue "
                                    "pendiente: cóbrela de nuevo.")
                         .arg(cobro.mesa),
                     ajustes().identidad.NombreEstablecimiento);
}
} // namespace

void DAO_Comandas::DejarCobroEnDuda(const QString& mesa, int numero)
{
    cobroEnDuda = ::CobroEnDuda{mesa, numero};
    cobroConocido.reset();
    // Told the moment the server answers again, whatever statement finds it back.
    ConnAdmin->AlConocerDesenlace([cobro = *cobroEnDuda](bool guardada) { conocerCobro(cobro, guardada); });
    MsgInformacion(TextoCobroEnDuda(mesa, numero), ajustes().identidad.NombreEstablecimiento);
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
    const ::CobroEnDuda cobro = *cobroEnDuda;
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
        conocerCobro(cobro, guardadas > 0);
    } catch (const std::exception&) {
        return DesenlaceCobro::EnDuda;
    }
    return tomar().value_or(DesenlaceCobro::EnDuda);
}

std::function<void()>& DAO_Comandas::SondaCobro()
{
    static std::function<void()> sonda;
    return sonda;
}

namespace {

// What the settlement reads of the table before it writes: its pending rows with their products,
// the texts of a delivery and the working date, in one statement.
struct CuentaLeida {
    QVector<LineaGravada> lineas;                          // the pending rows
    QHash<qlonglong, std::optional<QString>> productos;    // each one's product, for the invoice's lines
    QHash<qlonglong, MarcasLinea> marcas;                  // what another terminal would change in a line
    QString domicilio;
    int numerada = 0;   // the number a pre-bill gave the account, 0 when none
    QVariant dia;       // the working date as the statement read it
};

CuentaLeida leerCuentaPendiente(const QString& mesa)
{
    Recordset leidas = ConnAdmin->Query(QStringLiteral(
        "SELECT C.IDCOMANDA, C.Concepto, C.Estado, C.IdFactura, C.Valor, C.BImp, C.ImpVr, C.Detalle1, C.ImpX, C.Detalle2, P.Categoria, "
        "P.CodigoAB AS CodigoCatalogo, %1 AS FechaTrabajo FROM COMANDAS C LEFT JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
        "WHERE C.IdMesa = ? AND (C.Estado = 'Pendiente' OR (C.Concepto = 'Ventas' AND C.Detalle2 <> '')) ORDER BY C.IDCOMANDA")
                                            .arg(DiaTrabajo::Subconsulta()),
                                        {mesa});
    CuentaLeida cuenta;
    // The rows the settlement writes belong to that day (the transaction's one reading).
    if (!leidas.Filas().isEmpty()) {
        cuenta.dia = leidas.Filas().first().at(12);
        DiaTrabajo::DeLectura(cuenta.dia);
    }
    const PreciosEnMemoria* precios = PreciosEnMemoria::De(mesa);
    int ventas = 0;
    for (leidas.MoveFirst(); !leidas.Eof(); leidas.MoveNext()) {
        const QVariantList& fila = leidas.Filas().at(leidas.AbsolutePosition());
        const bool venta = igual(fila.at(1), QLatin1String("Ventas"));
        if (venta)
            anotarDomicilio(cuenta.domicilio, fila.at(9));
        if (!igual(fila.at(2), QLatin1String("Pendiente")))
            continue;
        cuenta.lineas << lineaGravada(fila.at(0), fila.at(4), fila.at(5), fila.at(6), fila.at(7), fila.at(8), precios);
        cuenta.lineas.last().venta = venta;
        cuenta.productos.insert(cuenta.lineas.last().id, productoUnido(leidas));
        cuenta.marcas.insert(cuenta.lineas.last().id, MarcasLinea{fila.at(4), fila.at(7), fila.at(8)});
        ventas += venta;
        if (!fila.at(3).isNull())
            cuenta.numerada = std::max(cuenta.numerada, int(fila.at(3).toLongLong()));
    }
    if (ventas == 0)
        throw ErrorComanda(QStringLiteral("La mesa %1 no tiene una cuenta pendiente.").arg(mesa));
    return cuenta;
}

// Settles the rows read, in one statement that also stores each one's discounted base and its
// share of its tax: a line another terminal added meanwhile stays pending, and one it numbered
// at a pre-bill, or changed, comes back other than read, or not at all.
Recordset marcarCobradas(const QString& mesa, int numeroFilas, const CuentaLeida& leida, const Liquidacion& liquidacion, int idTercero)
{
    QVector<qlonglong> ids;
    for (const LineaGravada& l : leida.lineas)
        ids << l.id;
    return LibroComandas::Cobrar(mesa, numeroFilas, liquidacion.especie, idTercero, liquidacion.bases, leida.numerada, ids);
}

// The counter's next invoice number, with the day the control row holds as it is taken.
using NumeroDelContador = std::function<int(std::optional<QDate>*)>;

// The invoice's number, last: an account numbered at its pre-bill keeps it, any other takes it
// from the counter. The day is the one the control row holds as the number is taken: false when
// a close moved it since the reading.
bool numerarCuenta(const CuentaLeida& leida, const NumeroDelContador& delContador, int& numero)
{
    if (leida.numerada == 0) {
        std::optional<QDate> dia;
        numero = delContador(&dia);
        return dia == DiaTrabajo::Guardada(leida.dia);
    }
    if (const std::optional<QDate> dia = DiaTrabajo::Guardada(leida.dia))
        return DiaTrabajo::Tomar(*dia);
    return true;
}

// The invoice as recorded, read back from what was written (an account numbered before keeps
// rows written before, so it is read again).
RegistroFactura facturaGuardada(DAO_Comandas& dao, int numero, const QString& mesa, const CuentaLeida& leida,
                                const Liquidacion& liquidacion, Recordset& filas)
{
    if (leida.numerada > 0) {
        int numeroLeido = numero;
        QString mesaLeida = mesa;
        return dao.getResumenFactura(numeroLeido, mesaLeida, {});
    }
    LecturaFactura escrita = leerFilasFactura(filas, mesa, [&leida](const Recordset& rs) {
        return leida.productos.value(rs.Entero(QStringLiteral("IDCOMANDA")));
    });
    escrita.descuento = liquidacion.descuento > Dinero() ? liquidacion.descuento : Dinero();
    escrita.retencion = liquidacion.retencion.Cuenta.isEmpty() ? Dinero() : liquidacion.retencion.Valor.Abs();
    escrita.fechaLimite = QString();   // a number just given has no credit yet
    escrita.domicilio = leida.domicilio;
    escrita.conDomicilio = true;
    return resumirCuenta(dao, numero, mesa, Dinero(), ajustes().facturaDatos.AgruparProductosCuenta, escrita);
}

// The invoice as recorded must balance. When it does not, lines another terminal added, moved or
// deleted since this one loaded the table leave a value that the bill in hand cannot stand for,
// before or after its discounts.
void comprobarCuadre(const RegistroFactura& cuenta, const RegistroFactura& factura, const QString& mesa)
{
    if (factura.PorPagar.Redondeado() == factura.Pagado.Redondeado())
        return;
    const Dinero global = cuenta.DescuentoGlobal, lineas = cuenta.DescuentoLineas, subtotal = cuenta.Subtotal;
    const Dinero vistos[] = {subtotal, subtotal + global, subtotal + lineas, subtotal + global + lineas};
    const bool cambiada =
        std::none_of(std::begin(vistos), std::end(vistos), [&](Dinero v) { return v.Redondeado() == factura.Subtotal.Redondeado(); });
    if (cambiada)
        throw CuentaCambiada(QStringLiteral("La mesa %1 cambió en otra terminal mientras se cobraba: su cuenta ahora es de %2 "
                                            "(se estaba cobrando %3). No se guardó nada; cobre de nuevo la cuenta actualizada.")
                                 .arg(mesa, FormatoMoneda(factura.PorPagar.Valor()), FormatoMoneda(cuenta.PorPagar.Valor())),
                             factura.PorPagar);
    throw ErrorComanda(QStringLiteral("Lo pagado no coincide con el valor de la factura."));
}

// Before anything is written: a payment that is no amount is refused, naming the means to correct,
// and a settlement of the table left in doubt is asked about first. The number to give back
// when the settlement ends here; none when it goes on.
std::optional<int> antesDeCobrar(DAO_Comandas& dao, RegistroFactura& cuenta, bool propia)
{
    const QString mesa = cuenta.Mesa;
    for (const RegistroPago& pago : cuenta.Pagos)
        if (const QString falta = FaltaNumero(pago.Valor.Valor(), ClaseNumero::MontoOCero); !falta.isEmpty()) {
            const QString texto = QStringLiteral("El pago en %1 no es válido: %2 Corríjalo y grabe de nuevo; no se guardó nada.")
                                      .arg(pago.Etiqueta.isEmpty() ? QStringLiteral("efectivo") : pago.Etiqueta, falta);
            if (!propia)
                throw ErrorComanda(texto);
            MsgInformacion(texto, ajustes().identidad.NombreEstablecimiento);
            return 0;
        }
    // The table's settlement left in doubt, or its outcome told since and not yet taken.
    const int enDuda = cobroEnDuda && cobroEnDuda->mesa == mesa                ? cobroEnDuda->numero
                       : cobroConocido && cobroConocido->cobro.mesa == mesa ? cobroConocido->cobro.numero
                                                                            : 0;
    // Inside a caller's transaction the server cannot be asked: while unknown, it is not charged.
    if (!propia && cobroEnDuda && cobroEnDuda->mesa == mesa)
        throw ErrorComanda(DAO_Comandas::TextoCobroEnDuda(mesa, cobroEnDuda->numero));
    if (!propia || enDuda == 0)
        return std::nullopt;
    switch (DAO_Comandas::ConsultarCobroEnDuda(mesa, enDuda)) {
    case DAO_Comandas::DesenlaceCobro::EnDuda:
        MsgInformacion(DAO_Comandas::TextoCobroEnDuda(mesa, enDuda), ajustes().identidad.NombreEstablecimiento);
        return 0;
    case DAO_Comandas::DesenlaceCobro::Guardado:
        try {
            // Lines pending again are a new account of the table, settled as any.
            if (ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) AS n FROM COMANDAS WHERE Estado = 'Pendiente' AND IdMesa = ? "
                                                "AND Concepto = 'Ventas'"),
                                 {mesa})
                    .Entero(QStringLiteral("n"))
                > 0)
                return std::nullopt;
            // Kept: the table is closed with that invoice, as any paid table is.
            int numero = enDuda;
            QString mesaLeida = mesa;
            cuenta = dao.getResumenFactura(numero, mesaLeida, {});
        } catch (const ErrorBD&) {
            // the bill in hand stands for it
        }
        return enDuda;
    case DAO_Comandas::DesenlaceCobro::NoGuardado:
        break;   // settled now as any table
    }
    return std::nullopt;
}

// What one attempt at the settlement came to.
enum class Intento { Cobrada, LeerDeNuevo };

// The invoice's rows once it has its number: the rows written so far take it, then the discount
// and withholding rows, the reservation it fulfils, the audit log and the outbox, all in the
// attempt's transaction. `factura` becomes the invoice as recorded as soon as it is read back,
// so that a failure after that tells its figures.
void asentarFactura(DAO_Comandas& dao, int numero, const RegistroFactura& cuenta, RegistroFactura& factura, const CuentaLeida& leida,
                    const Liquidacion& liquidacion, const QString& autorizaPropina)
{
    const QString mesa = cuenta.Mesa;
    // The rows written so far take the number, and come back as the invoice's rows.
    Recordset filas;
    if (leida.numerada == 0) {
        filas = LibroComandas::Renumerar(numero, NumeroProvisional);
        ordenarPorClave(filas);
    }
    Recordset salidas = insertarSalidas(numero, liquidacion.especieSalidas, liquidacion.okSalidas, factura.DetalleDescuento,
                                        liquidacion.descuento, liquidacion.retencion, liquidacion.medios);
    factura = facturaGuardada(dao, numero, mesa, leida, liquidacion, filas);
    comprobarCuadre(cuenta, factura, mesa);
    factura.IdFactura = numero;

    // The reservation whose deposit pays is fulfilled by this invoice; one that is no longer
    // pending (fulfilled on another terminal) cannot pay twice.
    if (cuenta.IdReserva > 0 && !DAO_Reservas().Cumplir(cuenta.IdReserva, numero))
        throw ErrorComanda(QStringLiteral("El abono de la reserva %1 no se pudo aplicar a la cuenta.").arg(cuenta.IdReserva));
    // The log: the number given to the table, and a tip other than the one suggested.
    Recordset correccion = registrarCorrecciones(leida.numerada == 0, numero, mesa, factura, autorizaPropina);
    // The outbox learns of the invoice in the same transaction.
    if (leida.numerada > 0)
        filas = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ? ORDER BY IDCOMANDA"), {numero});
    const QString alta = QStringLiteral("A");
    DAO_Comunicaciones().EncolarLotes({{&salidas, CodigoTabla::ComanCyG, alta, false},
                                       {&filas, CodigoTabla::Comandas, alta, true},
                                       {&correccion, CodigoTabla::Correcciones, alta, false}},
                                      DAO_Comunicaciones::Servidor);
}

// One attempt at settling the bill in hand (`cuenta`), worked on its copy `factura`: it reads the
// table's pending rows, computes the invoice, writes its rows and commits. `numero` holds the
// invoice's number as soon as it is known, so that a commit left without answer can name it.
Intento intentarCobro(DAO_Comandas& dao, const NumeroDelContador& delContador, const RegistroFactura& cuenta, RegistroFactura& factura,
                      const QString& autorizaPropina, bool propia, int intento, int& numero)
{
    numero = 0;
    const QString mesa = cuenta.Mesa;
    // Read before the write lock is taken, so that other terminals write meanwhile: the rows
    // settled must still be the ones read once it is held, or the table is read again. The last
    // reading is made under the lock, as is one inside a caller's transaction.
    const bool bajoBloqueo = !propia || intento >= LecturasCobro;
    std::optional<Transaccion> transaccion;
    if (bajoBloqueo)
        transaccion.emplace();
    const CuentaLeida leida = leerCuentaPendiente(mesa);
    numero = leida.numerada;
    const int numeroFilas = leida.numerada > 0 ? leida.numerada : NumeroProvisional;
    const Liquidacion liquidacion = LiquidacionCuenta::Calcular(factura, leida.lineas);
    if (!transaccion) {
        if (const std::function<void()>& sonda = DAO_Comandas::SondaCobro())
            sonda();
        transaccion.emplace();
        DiaTrabajo::DeLectura(leida.dia);
    }
    const Recordset cobradas = marcarCobradas(mesa, numeroFilas, leida, liquidacion, factura.Cliente.idTercero);
    if (!bajoBloqueo && !mismasMarcas(cobradas, leida.marcas))
        return Intento::LeerDeNuevo;
    insertarPagos(mesa, numeroFilas, liquidacion.pagos);
    // The number is taken as the last step before the commit, so that a settlement that fails
    // takes none and terminals settling at once wait on the counter only for it.
    if (!numerarCuenta(leida, delContador, numero)) {
        numero = 0;
        if (!propia || intento > LecturasCobro)
            throw ErrorComanda(QStringLiteral("Otra terminal cerró el día mientras se cobraba la mesa %1: no se guardó nada. "
                                              "Cobre de nuevo la cuenta.").arg(mesa));
        return Intento::LeerDeNuevo;
    }
    asentarFactura(dao, numero, cuenta, factura, leida, liquidacion, autorizaPropina);
    transaccion->Confirmar();
    return Intento::Cobrada;
}

} // namespace

int DAO_Comandas::CancelarCuenta(RegistroFactura& cuenta, const QString& autorizaPropina)
{
    const bool propia = !ConnAdmin->EnTransaccion();
    if (const std::optional<int> fin = antesDeCobrar(*this, cuenta, propia))
        return *fin;
    // Each attempt works on a copy (the bill becomes the invoice as recorded only at the commit):
    // a settlement that fails leaves the caller's bill as it was, ready to be settled again.
    RegistroFactura factura = cuenta;
    const NumeroDelContador delContador = [this, &cuenta](std::optional<QDate>* dia) { return numeroFacturaCuenta(cuenta.Mesa, dia); };
    int numero = 0;
    try {
        for (int intento = 1;; ++intento) {
            factura = cuenta;
            if (intentarCobro(*this, delContador, cuenta, factura, autorizaPropina, propia, intento, numero) == Intento::Cobrada) {
                cuenta = factura;
                return numero;
            }
        }
    } catch (const std::exception& error) {
        if (!propia)
            throw;
        if (numero > 0 && dynamic_cast<const ErrorConexion*>(&error) && ConnAdmin->DesenlacePendiente()) {
            // Charging again could bill the table twice.
            DejarCobroEnDuda(cuenta.Mesa, numero);
            return 0;
        }
        MsgInformacion(TextoFalloCancelacion(factura, error), ajustes().identidad.NombreEstablecimiento);
        return 0;
    }
}

QString DAO_Comandas::TextoFalloCancelacion(const RegistroFactura& factura, const std::exception& causa)
{
    // A changed table is told as such, with its total now, never with the figures it had.
    if (const auto* cambiada = dynamic_cast<const CuentaCambiada*>(&causa))
        return cambiada->Mensaje();
    // What was due is what the person was asked for: the tip included.
    const auto* comanda = dynamic_cast<const ErrorComanda*>(&causa);
    const auto* bd = dynamic_cast<const ErrorBD*>(&causa);
    const QString motivo = comanda ? comanda->Mensaje() : bd ? bd->Descripcion() : QString::fromUtf8(causa.what());
    QString texto = QStringLiteral("Hubo un error en el procedimiento de cancelación de la cuenta... Es necesario volver a cancelarla\r\n"
                                   "Por pagar = %1 - Pagado %2")
                        .arg((factura.PorPagar.Redondeado() + factura.Propina.Redondeado()).Texto(), factura.Pagado.Texto());
    if (!motivo.isEmpty())
        texto += QStringLiteral("\r\n") + motivo;
    return texto;
}

Dinero DAO_Comandas::RetencionCuenta(const QString& mesa, Dinero descuentoGlobal, Dinero descuentoLineas, const RegistroTercero& cliente)
{
    CalculoCuenta::Entrada cuenta;
    cuenta.descuentoCuenta = descuentoGlobal;
    cuenta.descuentoLineas = descuentoLineas;
    cuenta.valorCuenta = valorCuentaLineas(mesa, descuentoGlobal);
    cuenta.impuestos = impuestosCuenta(0, mesa, descuentoLineas > Dinero(), 0);
    cuenta.cliente = cliente;
    return CalculoCuenta::Calcular(cuenta).retencion.Valor;
}

QVector<RegistroImpuesto> DAO_Comandas::ImpuestosPedido(const QVector<clsComandas>& pedido)
{
    // The lines as they will be read back: the tax column of an untaxed line is stored blank.
    QVector<LineaGravada> lineas;
    Dinero descuentos;
    for (const clsComandas& c : pedido) {
        LineaGravada l;
        l.id = lineas.size() + 1;
        l.impx = c.ImpX.isEmpty() ? QStringLiteral(" ") : c.ImpX;
        l.valor = c.valor;
        l.base = c.BImp;
        l.impuesto = c.ImpVr;
        l.descuento = c.descuento;
        l.conDescuento = !c.descuento.EsCero();
        descuentos += c.descuento;
        if (CalculoCuenta::gravada(l.impx))
            lineas << l;
    }
    return impuestosLineas(lineas, descuentos > Dinero(), 0);
}

int DAO_Comandas::setClienteFactura(int idTercero, int idFactura, const QString& mesa)
{
    return LibroComandas::AsignarTercero(idTercero, idFactura, mesa);
}

int DAO_Comandas::setRecomendadorFactura(int idTercero, int idFactura, const QString& mesa)
{
    const QString usuario = QString::number(idTercero);
    return LibroComandas::AsignarRecomendador(usuario, idFactura, mesa);
}

void DAO_Comandas::setPrePagoFactura(int idFactura, const QString& idPrePago)
{
    LibroComandas::FijarPrepago(idFactura, QStringLiteral("P") + idPrePago);
}

void DAO_Comandas::setDescuentoComanda(int idcomanda, Dinero descuento)
{
    LibroComandas::FijarDescuentoLinea(idcomanda, NumerosComanda::Texto(descuento.Valor()));
}

void DAO_Comandas::setCambioPreciosComanda(const QString&, const QVector<clsComandas>& pedido, bool)
{
    for (const clsComandas& l : pedido)
        LibroComandas::FijarPrecio(l.id, l.valor.Campo(), l.ImpVr, l.BImp);
}

// ---- Invoice summary ----

RegistroFactura DAO_Comandas::getResumenFactura(int& idFactura, QString& mesa, Dinero descuento)
{
    return getResumenFactura(idFactura, mesa, descuento, ajustes().facturaDatos.AgruparProductosCuenta);
}

RegistroFactura DAO_Comandas::getResumenFactura(int& idFactura, QString& mesa, Dinero descuento, bool agrupar)
{
    if (mesa.isEmpty())
        mesa = getMesaFactura(idFactura);
    if (idFactura == 0 && ajustes().comandas.NumeracionCuentasAbiertas)
        idFactura = int(NumerosComanda::LeerO(getFacturaMesa(mesa)));
    // An account's rows at its table are read once for what several queries would give.
    const std::optional<LecturaFactura> leida = mesa.isEmpty() ? std::nullopt
                                                : idFactura >= 1 ? std::optional(leerFactura(idFactura, mesa))
                                                : idFactura == 0 ? std::optional(leerCuentaAbierta(mesa))
                                                                 : std::nullopt;
    return resumirCuenta(*this, idFactura, mesa, descuento, agrupar, leida);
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

Dinero DAO_Comandas::getPagoRegistrado(int idFactura, const QString& mesa)
{
    Parametros p{idFactura};
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Detalle2 FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido ventas' AND IdFactura = ?")
                                        + piezaMesa(mesa, p), p);
    std::optional<Dinero> mayor;
    for (const auto& fila : rs.Filas())
        if (const auto v = NumerosComanda::Leer(fila.at(0)))
            mayor = std::max(mayor.value_or(Dinero::AlCentavo(*v)), Dinero::AlCentavo(*v));
    return mayor.value_or(Dinero());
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
    return FechaTrabajoTexto();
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
        l.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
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
        r << impuestoDeSumas(rs.Texto(QStringLiteral("IMPUESTO")), rs.Doble(QStringLiteral("BASE")), rs.Doble(QStringLiteral("IVA")), factor);
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroPago> DAO_Comandas::getPagosFactura(int idFactura, const QString& mesa)
{
    Parametros p;
    const QString condiciones = piezaMesa(mesa, p);
    return PagosFactura::Leer(QStringLiteral("COMANDAS"), idFactura, condiciones, p);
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
