// The journal postings of the final close. They read the history of the working date, where
// every period of the date lies once the close has copied the last one, so partial closes
// lose nothing. Amounts are worked out here in exact centavos (a sale line's tax rounded half
// to even to the peso), so that every voucher balances to the centavo, and written in batches.
// The sale lines, most of a day's rows, are copied by the engine when its figures for them are
// the program's to the centavo, as checked on the read.
#include "cash/CierreDiario.h"
#include "data/Dinero.h"
#include "data/GruposEnOrden.h"
#include "data/Runtime.h"
#include "data/TextoSinMayusculas.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "ledger/DiarioKonta.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <functional>

namespace contabilidad_cierre {

const QString Caja = QStringLiteral("110505001");
const QString Bancos = QStringLiteral("111005001");
const QString Proveedores = QStringLiteral("220101001");
const QString Clientes = QStringLiteral("130505001");
const QString Anticipos = QStringLiteral("280505001");
const QString Inventario = QStringLiteral("143010001");
const QString Comisiones = QStringLiteral("510518001");

// A stored amount of the row, to the centavo.
Dinero monto(const Recordset& rs, const QString& campo)
{
    return Dinero::DeCampo(rs.Field(campo));
}

struct Asiento {
    QString codigo, nombre, tercero;
    Dinero debito, credito;
    QString concepto, origen;
};

class Diario {
public:
    using Documentos = std::function<const QHash<QString, QString>&()>;
    Diario(const QDate& fecha, Documentos documentos) : m_fecha(fecha), m_documentos(std::move(documentos)) {}
    QString documento(const QString& tercero) const { return m_documentos().value(tercero.trimmed()); }
    void agregar(Asiento a) { m_asientos.push_back(std::move(a)); }
    // Drops what was added and not written: the engine wrote it.
    void olvidar() { m_asientos.clear(); }
    // A signed amount on its side: positive is a debit, negative a credit.
    void mover(const QString& codigo, const QString& nombre, const QString& tercero, Dinero valor, const QString& concepto,
               const QString& origen)
    {
        if (valor.EsCero())
            return;
        agregar({codigo, nombre, tercero, valor.EsNegativo() ? Dinero() : valor, valor.EsNegativo() ? -valor : Dinero(), concepto, origen});
    }
    QString comprobante() const { return QStringLiteral("Aut") + m_fecha.toString(Qt::ISODate); }
    // Writes what was added, a few hundred rows per statement.
    void escribir()
    {
        const QString comprobante = this->comprobante();
        QVector<FilaKonta> filas;
        filas.reserve(m_asientos.size());
        for (const Asiento& a : m_asientos) {
            FilaKonta f;
            f.NumeroComp = comprobante;
            f.TipoComp = QStringLiteral("Diario");
            f.Fecha = m_fecha;
            f.Codigo = a.codigo;
            f.Nombre = a.nombre;
            f.Tercero = a.tercero;
            f.Debito = a.debito.Campo();
            f.Credito = a.credito.Campo();
            f.Concepto = a.concepto;
            f.Or = a.origen;
            filas << f;
        }
        DiarioKonta::Anotar(filas, 200);
        m_asientos.clear();
    }
private:
    QDate m_fecha;
    Documentos m_documentos;
    QVector<Asiento> m_asientos;
};

bool esCredito(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    return t.startsWith(QLatin1String("CREDITO")) || t.startsWith(QStringLiteral("CRÉDITO"));
}

QString cuentaMedio(const QString& especie)
{
    return especie.trimmed().compare(QLatin1String("Efectivo"), Qt::CaseInsensitive) == 0 ? Caja : Bancos;
}

// The account that carries a third party's balance in the ledger of accounts: deposits and
// prepaid balances are advances received, a supplier's is a payable, anybody else's a
// receivable (a negative balance there is money the business owes the party).
class CuentasTerceros {
public:
    QString de(int idTercero)
    {
        if (idTercero == 1 || idTercero == 2)
            return Anticipos;
        auto it = m_cuentas.constFind(idTercero);
        if (it != m_cuentas.constEnd())
            return *it;
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT proveedor FROM TERCEROS WHERE idTercero = ?"), {idTercero});
        const QString c = !rs.Eof() && rs.Bool(QStringLiteral("proveedor")) ? Proveedores : Clientes;
        m_cuentas.insert(idTercero, c);
        return c;
    }
private:
    QHash<int, QString> m_cuentas;
};

Recordset historia(const QDate& fecha, const QString& donde)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT IDCOMANDA, NombreProducto, Valor, ImpVr, ImpX, IdFactura, Tercero, Concepto, Detalle, Especie, CodigoC, Mesero, IdMesa "
        "FROM CONGEN WHERE Fecha = ? AND (%1) ORDER BY IDCOMANDA").arg(donde), {fecha});
}

// An amount rounded to a whole number, a half to the even neighbour, in SQL both engines run
// alike: at an exact half the two round apart (PostgreSQL to even, SQLite away from zero), and
// half of a half is never one.
QString mitadPar(const QString& e)
{
    return QStringLiteral("(CASE WHEN ABS(%1 - ROUND(%1)) = 0.5 THEN 2 * ROUND(%1 / 2) ELSE ROUND(%1) END)").arg(e);
}

// A sale line's credit in centavos as the engine works it out: the value at the centavo less the
// tax at the peso, both a half to even. The tax's half is the same on the double as on the
// decimal it stands for; the value's is not always (1,015 is a little under it as a double), so
// each row's figure is checked against the program's before the engine writes it.
QString creditoVentaSql(bool comun)
{
    const QString valor = mitadPar(QStringLiteral("(COALESCE(C.Valor, 0) * 100)"));
    const QString iva = comun ? mitadPar(QStringLiteral("COALESCE(C.ImpVr, 0)")) : QStringLiteral("0");
    return QStringLiteral("ABS(%1 - 100 * %2)").arg(valor, iva);
}

// The parties of the date with their documents, as ContabilidadCierre::documentos() found them
// (a party the date's history names, by its trimmed number), written out as the table D a
// statement joins: asked to find them again, the engine, expecting a closed day to have a few
// lines, went through all of them once per party. The parameters go first in the statement.
std::pair<QString, Parametros> partesDelDia(const QHash<QString, QString>& documentos)
{
    if (documentos.isEmpty())
        return {QStringLiteral("WITH D (Clave, IdDocumento) AS (SELECT CAST(NULL AS TEXT), CAST(NULL AS TEXT) WHERE 1 = 0) "), {}};
    QStringList filas;
    Parametros p;
    for (auto it = documentos.cbegin(); it != documentos.cend(); ++it) {
        filas << QStringLiteral("(CAST(? AS TEXT), CAST(? AS TEXT))");
        p << it.key() << it.value();
    }
    return {QStringLiteral("WITH D (Clave, IdDocumento) AS (VALUES ") + filas.join(QStringLiteral(", ")) + QStringLiteral(") "), p};
}

// The sale lines of the date with the party's document each journal row carries, D being
// partesDelDia(). cabeza goes before the SELECT (an INSERT's, say).
QString ventasSql(const QString& partes, const QString& columnas, const QString& cabeza = {})
{
    return partes + QStringLiteral("%1SELECT %2 FROM CONGEN C LEFT JOIN D ON D.Clave = TRIM(C.Tercero) "
                                   "WHERE C.Fecha = ? AND C.Concepto = 'Ventas' ORDER BY C.IDCOMANDA").arg(cabeza, columnas);
}

// Sums of a group of rows, keyed by the texts that make the group.
struct Suma {
    QStringList clave;
    Dinero valor;
};
class Grupos : public GruposEnOrden<Suma> {
public:
    Suma& de(const QStringList& clave)
    {
        return GruposEnOrden::de(clave.join(QChar(1)).toCaseFolded(), [&] { return Suma{clave, {}}; });
    }
};

// The sale charges of the date to a party's account (credit, courtesy charged to an account,
// prepaid): per invoice number, the party and the amount.
struct Cargo {
    int tercero = 0;
    Dinero valor;
    QString nombre;
};
QHash<QString, Cargo> cargosVentas(const QDate& fecha)
{
    QHash<QString, Cargo> r;
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdEmpleado, IdFactura, Valor, Concepto FROM CXPG WHERE Fecha = ? AND (Concepto LIKE 'Consumo Factura N%' OR "
        "Concepto LIKE 'Cortesia Factura N%' OR Concepto LIKE 'Pago por abono Factura %') ORDER BY IDCOMANDA"), {fecha});
    for (; !rs.Eof(); rs.MoveNext()) {
        Cargo& c = r[rs.Texto(QStringLiteral("IdFactura")).trimmed()];
        c.tercero = int(rs.Entero(QStringLiteral("IdEmpleado")));
        c.valor += monto(rs, QStringLiteral("Valor"));
        c.nombre = rs.Texto(QStringLiteral("Concepto"));
    }
    return r;
}

// The party a payment row of the outflows names: its Tercero, else the number that ends its
// Mesero ("NAME id"); 0 when none.
int terceroDePago(const QString& tercero, const QString& mesero)
{
    bool ok = false;
    const int t = tercero.trimmed().toInt(&ok);
    if (ok && t > 0)
        return t;
    static const QRegularExpression numero(QStringLiteral("\\s(\\d+)\\s*$"));
    const QRegularExpressionMatch m = numero.match(mesero);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace contabilidad_cierre

using namespace contabilidad_cierre;

const QHash<QString, QString>& ContabilidadCierre::documentos()
{
    if (!m_documentos) {
        m_documentos.emplace();
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT T.IdTercero, T.IdDocumento FROM TERCEROS T WHERE CAST(T.IdTercero AS TEXT) IN "
            "(SELECT Tercero FROM CONGEN WHERE Fecha = ?)"), {m_fecha});
        for (; !rs.Eof(); rs.MoveNext())
            m_documentos->insert(rs.Texto(QStringLiteral("IdTercero")), rs.Texto(QStringLiteral("IdDocumento")));
    }
    return *m_documentos;
}

void ContabilidadCierre::Ventas(const std::function<void(const QString&)>& paso)
{
    const auto avisar = [&](const char* texto) {
        if (paso)
            paso(QString::fromUtf8(texto));
    };
    Diario d(m_fecha, [this]() -> const QHash<QString, QString>& { return documentos(); });
    Grupos impuestos;
    // The tax goes to its own account only where it is booked (the common regime); elsewhere the
    // line's whole value is income, so that the day's entries balance.
    const bool comun = ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun");
    // The engine's copy saves, on the server, a round trip and a statement to parse per batch of
    // rows, and on SQLite binding every value of every row: a busy day's journal took two thirds
    // longer bound value by value. Each party of the date is two of the statement's parameters.
    const bool copiaMotor = documentos().size() * 2 + 3 <= ConnAdmin->MaximoParametros();
    const QString credito = creditoVentaSql(comun);
    const auto partes = copiaMotor ? partesDelDia(documentos()) : std::pair<QString, Parametros>{};
    Recordset rs = copiaMotor ? ConnAdmin->Query(ventasSql(partes.first, QStringLiteral(
                                    "C.NombreProducto, C.Valor, C.ImpVr, C.ImpX, C.IdFactura, C.Tercero, %1 AS CreditoSql, "
                                    "COALESCE(D.IdDocumento, '') AS DocumentoSql").arg(credito)), partes.second + Parametros{m_fecha})
                              : historia(m_fecha, QStringLiteral("Concepto = 'Ventas'"));
    bool igual = copiaMotor;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString tercero = rs.Texto(QStringLiteral("Tercero"));
        const Dinero iva = comun ? Dinero::DeValor(rs.Doble(QStringLiteral("ImpVr")), 0, Dinero::Redondeo::MitadPar) : Dinero();
        Asiento a{QStringLiteral("414015001"), rs.Texto(QStringLiteral("NombreProducto")), d.documento(tercero), Dinero(),
                  (monto(rs, QStringLiteral("Valor")) - iva).Abs(), QStringLiteral("Venta Diaria"), rs.Texto(QStringLiteral("IdFactura"))};
        igual = igual && rs.Doble(QStringLiteral("CreditoSql")) == double(a.credito.Centavos()) &&
                rs.Texto(QStringLiteral("DocumentoSql")) == a.tercero;
        d.agregar(std::move(a));
        impuestos.de({rs.Texto(QStringLiteral("ImpX")), rs.Texto(QStringLiteral("IdFactura")), tercero}).valor += iva;
    }
    if (igual) {
        // The rows just added, written by the engine from history in the same order.
        DiarioKonta::Copiar(
            [&](const QString& cabeza) {
                return ventasSql(partes.first,
                                 QStringLiteral("?, 'Diario', ?, '414015001', COALESCE(C.NombreProducto, ''), COALESCE(D.IdDocumento, ''), 0, "
                                                "%1 / 100.0, 'Venta Diaria', COALESCE(C.IdFactura, '')").arg(credito),
                                 cabeza);
            },
            partes.second + Parametros{d.comprobante(), m_fecha, m_fecha});
        d.olvidar();
    }
    // The invoice's discount and the withholding its customer made, each to its own account.
    avisar("Registrando Contabilidad descuentos");
    rs = historia(m_fecha, QStringLiteral("Concepto = 'Descuentos en Ventas' OR NombreProducto = 'Descuentos en Ventas'"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        const QString cuenta = rs.Texto(QStringLiteral("CodigoC")).trimmed();
        const bool descuento = nombre.compare(QLatin1String("Descuentos en Ventas"), Qt::CaseInsensitive) == 0;
        d.agregar({descuento || cuenta.isEmpty() ? QStringLiteral("417501001") : cuenta, nombre,
                   d.documento(rs.Texto(QStringLiteral("Tercero"))), monto(rs, QStringLiteral("Valor")).Abs(), Dinero(),
                   rs.Texto(QStringLiteral("Concepto")), rs.Texto(QStringLiteral("IdFactura"))});
    }
    // The payments of the day, read once and posted in three passes: tips, deliveries, means.
    rs = historia(m_fecha, texto_sin_mayusculas::Igual(QStringLiteral("Concepto"), QStringLiteral("Caja Recibido")));
    const auto recorrer = [&](const std::function<void()>& uno) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            uno();
    };
    const auto propio = [&](const char* nombre, const char* cuenta, const char* concepto) {
        recorrer([&] {
            const QString n = rs.Texto(QStringLiteral("NombreProducto"));
            if (n.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0)
                d.mover(QString::fromLatin1(cuenta), n, d.documento(rs.Texto(QStringLiteral("Tercero"))),
                        monto(rs, QStringLiteral("Valor")), QString::fromLatin1(concepto), rs.Texto(QStringLiteral("IdFactura")));
        });
    };
    const bool hayPagos = !rs.Eof();
    avisar("Registrando propinas");
    if (hayPagos)
        propio("Valor recibido propinas", "237095001", "Propinas");
    avisar("Registrando domicilios");
    if (hayPagos)
        propio("Valor recibido domicilio", "423510001", "Domicilios");
    avisar("Registrando medios de pago ventas");
    if (hayPagos) {
        // What an invoice charged to a party's account is that party's debt (a credit sale,
        // a courtesy charged to someone) or comes out of its prepaid balance: the means whose
        // rows add up to the charge goes to the party's account, not to the bank.
        const QHash<QString, Cargo> cargos = cargosVentas(m_fecha);
        QHash<QString, QHash<QString, Dinero>> porMedio;   // invoice -> means -> sum
        recorrer([&] {
            porMedio[rs.Texto(QStringLiteral("IdFactura")).trimmed()][rs.Texto(QStringLiteral("Detalle")).trimmed().toCaseFolded()] +=
                -monto(rs, QStringLiteral("Valor"));
        });
        QHash<QString, QString> medioCargado;   // invoice -> means
        for (auto it = cargos.cbegin(); it != cargos.cend(); ++it) {
            const QHash<QString, Dinero> medios = porMedio.value(it.key());
            for (auto m = medios.cbegin(); m != medios.cend(); ++m)
                if (m.value() == it->valor) {
                    medioCargado.insert(it.key(), m.key());
                    break;
                }
        }
        CuentasTerceros terceros;
        recorrer([&] {
            const Dinero valor = -monto(rs, QStringLiteral("Valor"));
            if (valor.EsCero())
                return;
            const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
            const QString factura = rs.Texto(QStringLiteral("IdFactura")).trimmed();
            const QString detalle = rs.Texto(QStringLiteral("Detalle"));
            QString cuenta = cuentaMedio(rs.Texto(QStringLiteral("Especie")));
            QString concepto = nombre;
            if (medioCargado.value(factura, QStringLiteral("\x01")) == detalle.trimmed().toCaseFolded()) {
                cuenta = terceros.de(cargos.value(factura).tercero);
                concepto = cargos.value(factura).nombre;
            } else if (esCredito(detalle)) {
                // Charged elsewhere (the central accounts): still a receivable, never a supplier's account.
                cuenta = Clientes;
                concepto = QStringLiteral("Clientes Nacionales");
            }
            d.mover(cuenta, nombre, d.documento(rs.Texto(QStringLiteral("Tercero"))), valor, concepto, factura);
        });
        // A charge whose means the payments do not show still reaches the party's account.
        for (auto it = cargos.cbegin(); it != cargos.cend(); ++it)
            if (!medioCargado.contains(it.key()) && !it->valor.EsCero()) {
                d.mover(terceros.de(it->tercero), it->nombre, QString(), it->valor, it->nombre, it.key());
                d.mover(Bancos, it->nombre, QString(), -it->valor, it->nombre, it.key());
            }
    }
    if (comun) {
        avisar("Registrando Contabilidad impuestos ventas");
        for (const Suma& s : impuestos.grupos())
            if (!s.valor.EsCero())
                d.agregar({QStringLiteral("240801001"), s.clave[0], d.documento(s.clave[2]), Dinero(), s.valor.Abs(),
                           QStringLiteral("Impuesto Ventas"), s.clave[1]});
    }
    d.escribir();
}

void ContabilidadCierre::Compras(const std::function<void(const QString&)>& paso)
{
    const auto avisar = [&](const char* texto) {
        if (paso)
            paso(QString::fromUtf8(texto));
    };
    Diario d(m_fecha, [this]() -> const QHash<QString, QString>& { return documentos(); });
    Grupos pagos, impuestos;
    Recordset rs = historia(m_fecha, QStringLiteral("(%1 OR %2) AND (NombreProducto IS NULL OR NombreProducto <> 'Descuentos en Ventas')")
                                         .arg(texto_sin_mayusculas::Igual(QStringLiteral("Concepto"), QStringLiteral("Traslado Efectivo")),
                                              texto_sin_mayusculas::Igual(QStringLiteral("Concepto"), QStringLiteral("Compras y Gastos"))));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString concepto = rs.Texto(QStringLiteral("Concepto"));
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        const bool traslado = concepto.compare(QLatin1String("Traslado Efectivo"), Qt::CaseInsensitive) == 0;
        const QString factura = rs.Texto(QStringLiteral("IdFactura"));
        const QString origen = traslado ? QStringLiteral("1") : factura;
        const QString tercero = rs.Texto(QStringLiteral("Tercero"));
        const QString especie = rs.Texto(QStringLiteral("Especie"));
        const Dinero valor = monto(rs, QStringLiteral("Valor"));
        if (traslado) {
            // Money that comes into the till (a negative one leaves it): the till moves by the
            // amount, against the transfer's own account.
            d.mover(rs.Texto(QStringLiteral("CodigoC")), nombre, d.documento(tercero), -valor, concepto, origen);
            pagos.de({origen, concepto, rs.Texto(QStringLiteral("Detalle")), especie, tercero}).valor -= valor;
            continue;
        }
        // A withholding line carries a negative amount and no tax: it is owed to the tax office.
        const bool retencion = nombre.trimmed().toUpper().startsWith(QLatin1String("RETENCION"));
        const Dinero iva = retencion ? Dinero() : monto(rs, QStringLiteral("ImpVr"));
        d.mover(rs.Texto(QStringLiteral("CodigoC")), nombre, d.documento(tercero), valor - iva, concepto, origen);
        pagos.de({origen, concepto, rs.Texto(QStringLiteral("Detalle")), especie, tercero}).valor += valor;
        if (!iva.EsCero())
            impuestos.de({rs.Texto(QStringLiteral("ImpX")), factura}).valor += iva;
    }
    avisar("Registrando medios de pago compras");
    CuentasTerceros terceros;
    for (const Suma& s : pagos.grupos()) {
        // Paid on credit: the row's means says so (its detail holds the supplier's name).
        const bool credito = esCredito(s.clave[3]);
        const QString cuenta = !credito ? cuentaMedio(s.clave[3]) : terceros.de(s.clave[4].toInt());
        d.mover(cuenta, s.clave[1], d.documento(s.clave[4]), -s.valor, credito ? QStringLiteral("Proveedores Nacionales") : s.clave[1],
                s.clave[0]);
    }
    avisar("Registrando Contabilidad impuestos de compras");
    for (const Suma& s : impuestos.grupos())
        d.mover(QStringLiteral("240811001"), s.clave[0], QStringLiteral("0"), s.valor, QStringLiteral("Impuesto Compras y Gastos"), s.clave[1]);
    d.escribir();
}

void ContabilidadCierre::Proveedores()
{
    Diario d(m_fecha, [this]() -> const QHash<QString, QString>& { return documentos(); });
    CuentasTerceros terceros;
    // The money that moved with a third party: every payment row of the day's outflows, which is
    // what the till counts. Cash or bank moves by the row's amount; the party's account the
    // other way. A row names its party; a supplier invoice's payment that does not is a supplier's.
    Recordset rs = historia(m_fecha, texto_sin_mayusculas::Igual(QStringLiteral("Concepto"), QStringLiteral("Pago Proveedores")));
    for (; !rs.Eof(); rs.MoveNext()) {
        const Dinero v = monto(rs, QStringLiteral("Valor"));
        if (v.EsCero())
            continue;
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        const int id = terceroDePago(rs.Texto(QStringLiteral("Tercero")), rs.Texto(QStringLiteral("Mesero")));
        const QString documento = d.documento(QString::number(id));
        const QString cuenta = id > 0 ? terceros.de(id) : (v.EsNegativo() ? contabilidad_cierre::Proveedores : Clientes);
        // The till files every party's payment under one concept; the journal names the party's role.
        const QString concepto = cuenta == contabilidad_cierre::Proveedores ? QStringLiteral("Pago Proveedores")
                                 : cuenta == Anticipos                     ? QStringLiteral("Anticipos Clientes")
                                                                           : QStringLiteral("Pago Clientes");
        d.mover(cuenta, nombre, documento, -v, concepto, QStringLiteral("1"));
        d.mover(cuentaMedio(rs.Texto(QStringLiteral("Especie"))), nombre, documento, v, concepto, QStringLiteral("1"));
    }
    // Entries of the ledger of accounts that moved no money and whose other side no row of the day
    // carries: goods sent to or received from a branch, commissions owed to the staff.
    rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdEmpleado, Nombre, Valor, Concepto, Tercero FROM CXPG WHERE Fecha = ? AND (Concepto = 'Remision' OR Concepto = 'COMISION') "
        "ORDER BY IDCOMANDA"), {m_fecha});
    for (; !rs.Eof(); rs.MoveNext()) {
        const Dinero v = monto(rs, QStringLiteral("Valor"));
        if (v.EsCero())
            continue;
        const QString concepto = rs.Texto(QStringLiteral("Concepto"));
        const QString nombre = rs.Texto(QStringLiteral("Nombre"));
        const QString documento = rs.Texto(QStringLiteral("Tercero"));
        const bool remision = concepto == QLatin1String("Remision");
        d.mover(terceros.de(int(rs.Entero(QStringLiteral("IdEmpleado")))), nombre, documento, v, concepto, QStringLiteral("1"));
        d.mover(remision ? Inventario : Comisiones, nombre, documento, -v, concepto, QStringLiteral("1"));
    }
    d.escribir();
}

void ContabilidadCierre::CostoVentas()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT COUNT(*) AS n, SUM(Costo * Cantidad) AS costo FROM RVENT WHERE Concepto = 'Ventas' AND Fecha = ?"), {m_fecha});
    if (rs.Eof() || rs.Entero(QStringLiteral("n")) == 0)
        return;
    // Cost times quantity, summed by the engine: the total's one rounding to the centavo.
    const Dinero costo = monto(rs, QStringLiteral("costo")).Abs();
    Diario d(m_fecha, [this]() -> const QHash<QString, QString>& { return documentos(); });
    d.agregar({QStringLiteral("613575001"), QStringLiteral("Preparación de alimentos"), QString(), costo, Dinero(),
               QStringLiteral("Alimentos preparados"), QStringLiteral("0")});
    d.agregar({QStringLiteral("143010001"), QStringLiteral("Productos Alimenticios"), QString(), Dinero(), costo,
               QStringLiteral("Productos Alimenticios"), QStringLiteral("0")});
    d.escribir();
}
