// The journal postings of the final close. They read the history of the working date, where
// every period of the date lies once the close has copied the last one, so partial closes
// lose nothing. Amounts are worked out here (taxes rounded half to even) and written in batches.
#include "cash/CierreDiario.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

#include <QHash>
#include <cmath>

namespace contabilidad_cierre {

struct Asiento {
    QString codigo, nombre, tercero;
    double debito = 0, credito = 0;
    QString concepto, origen;
};

class Diario {
public:
    explicit Diario(const QDate& fecha) : m_fecha(fecha)
    {
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT T.IdTercero, T.IdDocumento FROM TERCEROS T WHERE CAST(T.IdTercero AS TEXT) IN "
            "(SELECT Tercero FROM CONGEN WHERE Fecha = ?)"), {fecha});
        for (; !rs.Eof(); rs.MoveNext())
            m_documentos.insert(rs.Texto(QStringLiteral("IdTercero")), rs.Texto(QStringLiteral("IdDocumento")));
    }
    QString documento(const QString& tercero) const { return m_documentos.value(tercero.trimmed()); }
    void agregar(Asiento a) { m_asientos.push_back(std::move(a)); }
    // Writes what was added, a few hundred rows per statement.
    void escribir()
    {
        const QString cabeza = QStringLiteral(
            "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"Or\") VALUES ");
        const QString comprobante = QStringLiteral("Aut") + m_fecha.toString(Qt::ISODate);
        constexpr int Lote = 200;
        for (int i = 0; i < m_asientos.size(); i += Lote) {
            QStringList filas;
            Parametros p;
            for (int k = i; k < std::min<int>(i + Lote, int(m_asientos.size())); ++k) {
                const Asiento& a = m_asientos[k];
                filas << QStringLiteral("(?, 'Diario', ?, ?, ?, ?, ?, ?, ?, ?)");
                p << comprobante << m_fecha << a.codigo << a.nombre << a.tercero << RedondearPar(a.debito, 2)
                  << RedondearPar(a.credito, 2) << a.concepto << a.origen;
            }
            ConnAdmin->comando(cabeza + filas.join(QLatin1Char(',')), p);
        }
        m_asientos.clear();
    }
private:
    QDate m_fecha;
    QHash<QString, QString> m_documentos;
    QVector<Asiento> m_asientos;
};

bool esCredito(const QString& detalle)
{
    return detalle.trimmed().toUpper().startsWith(QLatin1String("CREDITO")) ||
           detalle.trimmed().toUpper().startsWith(QStringLiteral("CRÉDITO"));
}

QString cuentaMedio(const QString& especie, const QString& credito)
{
    if (!credito.isEmpty())
        return credito;
    return especie.compare(QLatin1String("Efectivo"), Qt::CaseInsensitive) == 0 ? QStringLiteral("110505001")
                                                                               : QStringLiteral("111005001");
}

Recordset historia(const QDate& fecha, const QString& donde)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, Valor, ImpVr, ImpX, IdFactura, Tercero, Concepto, Detalle, Especie, CodigoC FROM CONGEN "
        "WHERE Fecha = ? AND (%1) ORDER BY IDCOMANDA").arg(donde), {fecha});
}

// Sums of a group of rows, keyed by the texts that make the group.
struct Suma {
    QStringList clave;
    double valor = 0;
};
class Grupos {
public:
    Suma& de(const QStringList& clave)
    {
        const QString k = clave.join(QChar(1)).toCaseFolded();
        auto it = m_indice.constFind(k);
        if (it != m_indice.constEnd())
            return m_sumas[*it];
        m_indice.insert(k, int(m_sumas.size()));
        m_sumas.push_back(Suma{clave});
        return m_sumas.back();
    }
    const QVector<Suma>& sumas() const { return m_sumas; }
private:
    QHash<QString, int> m_indice;
    QVector<Suma> m_sumas;
};

} // namespace contabilidad_cierre

using namespace contabilidad_cierre;

void ContabilidadCierre::Ventas(const std::function<void(const QString&)>& paso)
{
    const auto avisar = [&](const char* texto) {
        if (paso)
            paso(QString::fromUtf8(texto));
    };
    Diario d(m_fecha);
    Grupos impuestos;
    Recordset rs = historia(m_fecha, QStringLiteral("Concepto = 'Ventas'"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString tercero = rs.Texto(QStringLiteral("Tercero"));
        const double iva = RedondearPar(rs.Doble(QStringLiteral("ImpVr")));
        d.agregar({QStringLiteral("414015001"), rs.Texto(QStringLiteral("NombreProducto")), d.documento(tercero), 0,
                   std::abs(rs.Doble(QStringLiteral("Valor")) - iva), QStringLiteral("Venta Diaria"), rs.Texto(QStringLiteral("IdFactura"))});
        impuestos.de({rs.Texto(QStringLiteral("ImpX")), rs.Texto(QStringLiteral("IdFactura")), tercero}).valor += iva;
    }
    avisar("Registrando Contabilidad descuentos");
    rs = historia(m_fecha, QStringLiteral("NombreProducto = 'Descuentos en Ventas'"));
    for (; !rs.Eof(); rs.MoveNext())
        d.agregar({QStringLiteral("417501001"), rs.Texto(QStringLiteral("NombreProducto")), d.documento(rs.Texto(QStringLiteral("Tercero"))),
                   std::abs(rs.Doble(QStringLiteral("Valor"))), 0, rs.Texto(QStringLiteral("Concepto")), rs.Texto(QStringLiteral("IdFactura"))});
    // The payments of the day, read once and posted in three passes: tips, deliveries, means.
    rs = historia(m_fecha, QStringLiteral("Concepto = 'Caja Recibido'"));
    const auto recorrer = [&](const std::function<void()>& uno) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            uno();
    };
    const auto propio = [&](const char* nombre, const char* cuenta, const char* concepto) {
        recorrer([&] {
            const QString n = rs.Texto(QStringLiteral("NombreProducto"));
            if (n.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0)
                d.agregar({QString::fromLatin1(cuenta), n, d.documento(rs.Texto(QStringLiteral("Tercero"))), 0,
                           std::abs(rs.Doble(QStringLiteral("Valor"))), QString::fromLatin1(concepto), rs.Texto(QStringLiteral("IdFactura"))});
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
    if (hayPagos)
        recorrer([&] {
            const double valor = std::abs(rs.Doble(QStringLiteral("Valor")));
            if (valor == 0)
                return;
            const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
            const bool credito = esCredito(rs.Texto(QStringLiteral("Detalle")));
            d.agregar({cuentaMedio(rs.Texto(QStringLiteral("Especie")), credito ? QStringLiteral("220501001") : QString()), nombre,
                       d.documento(rs.Texto(QStringLiteral("Tercero"))), valor, 0,
                       credito ? QStringLiteral("Proveedores Nacionales") : nombre, rs.Texto(QStringLiteral("IdFactura"))});
        });
    if (RegimenEstablecimiento == QLatin1String("Comun")) {
        avisar("Registrando Contabilidad impuestos ventas");
        for (const Suma& s : impuestos.sumas())
            if (s.valor != 0)
                d.agregar({QStringLiteral("240801001"), s.clave[0], d.documento(s.clave[2]), 0, std::abs(s.valor),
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
    Diario d(m_fecha);
    Grupos pagos, impuestos;
    Recordset rs = historia(m_fecha, QStringLiteral("Concepto = 'Traslado Efectivo' OR Concepto = 'Compras y Gastos'"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString concepto = rs.Texto(QStringLiteral("Concepto"));
        const bool traslado = concepto.compare(QLatin1String("Traslado Efectivo"), Qt::CaseInsensitive) == 0;
        const QString factura = rs.Texto(QStringLiteral("IdFactura"));
        const QString origen = traslado ? QStringLiteral("1") : factura;
        const QString tercero = rs.Texto(QStringLiteral("Tercero"));
        const double valor = rs.Doble(QStringLiteral("Valor"));
        const double iva = rs.Doble(QStringLiteral("ImpVr"));
        d.agregar({rs.Texto(QStringLiteral("CodigoC")), rs.Texto(QStringLiteral("NombreProducto")), d.documento(tercero),
                   std::abs(valor - iva), 0, concepto, origen});
        pagos.de({origen, concepto, rs.Texto(QStringLiteral("Detalle")), rs.Texto(QStringLiteral("Especie")), tercero}).valor += valor;
        if (!traslado)
            impuestos.de({rs.Texto(QStringLiteral("ImpX")), factura}).valor += iva;
    }
    avisar("Registrando medios de pago compras");
    for (const Suma& s : pagos.sumas()) {
        const bool credito = esCredito(s.clave[2]);
        d.agregar({cuentaMedio(s.clave[3], credito ? QStringLiteral("220101001") : QString()), s.clave[1], d.documento(s.clave[4]), 0,
                   std::abs(s.valor), credito ? QStringLiteral("Proveedores Nacionales") : s.clave[1], s.clave[0]});
    }
    avisar("Registrando Contabilidad impuestos de compras");
    for (const Suma& s : impuestos.sumas())
        if (s.valor != 0)
            d.agregar({QStringLiteral("240811001"), s.clave[0], QStringLiteral("0"), std::abs(s.valor), 0,
                       QStringLiteral("Impuesto Compras y Gastos"), s.clave[1]});
    d.escribir();
}

void ContabilidadCierre::Proveedores()
{
    Diario d(m_fecha);
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, Valor, Tercero, Concepto, IdProducto FROM CXPG WHERE Concepto = 'Pago Proveedores' "
        "AND IdProducto <> 'ND' AND IdProducto <> 'NC' AND Fecha = ? ORDER BY IDCOMANDA"), {m_fecha});
    for (; !rs.Eof(); rs.MoveNext()) {
        const double v = rs.Doble(QStringLiteral("Valor"));
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        const QString tercero = rs.Texto(QStringLiteral("Tercero"));
        const QString concepto = rs.Texto(QStringLiteral("Concepto"));
        if (v > 0)
            d.agregar({QStringLiteral("220101001"), nombre, tercero, v, 0, concepto, QStringLiteral("1")});
        d.agregar({cuentaMedio(rs.Texto(QStringLiteral("IdProducto")), {}), nombre, tercero, v < 0 ? -v : 0, v > 0 ? v : 0, concepto,
                   QStringLiteral("1")});
    }
    d.escribir();
}

void ContabilidadCierre::CostoVentas()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT COUNT(*) AS n, SUM(Costo * Cantidad) AS costo FROM RVENT WHERE Concepto = 'Ventas' AND Fecha = ?"), {m_fecha});
    if (rs.Eof() || rs.Entero(QStringLiteral("n")) == 0)
        return;
    const double costo = std::abs(rs.Doble(QStringLiteral("costo")));
    Diario d(m_fecha);
    d.agregar({QStringLiteral("613575001"), QStringLiteral("Preparación de alimentos"), QString(), costo, 0,
               QStringLiteral("Alimentos preparados"), QStringLiteral("0")});
    d.agregar({QStringLiteral("143010001"), QStringLiteral("Productos Alimenticios"), QString(), 0, costo,
               QStringLiteral("Productos Alimenticios"), QStringLiteral("0")});
    d.escribir();
}
