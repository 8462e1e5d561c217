#include "purchases/ConsolidadoEgresos.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "printing/Impresora.h"
#include "data/Enlaces.h"
#include "parties/ImpresionComprobantes.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/clsUsuario.h"

#include <QHash>

#include <cmath>
#include <functional>

namespace consolidado_egresos {

namespace ce = ConsolidadoEgresos;

// Without copies: a day or a month compares thousands of rows.
bool es(const QString& a, const char* b)
{
    return QStringView(a).trimmed().compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

bool empieza(const QString& a, const char* b)
{
    return QStringView(a).trimmed().startsWith(QLatin1StringView(b), Qt::CaseInsensitive);
}

QString miles(Dinero v)
{
    return FormatoValor(v.Valor(), QStringLiteral("###,###,###"));
}

// A quantity as TextoNumero writes it; whole numbers, nearly every quantity of a day, without
// the general conversion.
QString cantidadTexto(double x)
{
    if (x == std::trunc(x) && std::abs(x) < 1e15)
        return QString::number(qlonglong(x));
    return TextoNumero(x);
}

QString fechaCorta(const QDate& d)
{
    return TextoFechaDia(d);
}

// One row of a source as the views read it.
struct Origen {
    double cantidad = 0;
    Dinero valor;
    QString nombre, hora, detalle, especie, mesero, concepto, factura, origen;
    QVariant clave;
    QDate fecha;
    bool resumen = false;
};

// Where each column of a source is, looked up once per source (a month holds thousands of rows);
// -1 for a column the source does not have.
struct Columnas {
    int cantidad, valor, nombre, detalle, especie, concepto, fecha, hora, mesero, factura, clave, ok, origen;
    explicit Columnas(const Recordset& rs)
        : cantidad(rs.FieldIndex(QStringLiteral("CANTIDAD"))), valor(rs.FieldIndex(QStringLiteral("VALOR"))),
          nombre(rs.FieldIndex(QStringLiteral("NOMBREPRODUCTO"))), detalle(rs.FieldIndex(QStringLiteral("DETALLE"))),
          especie(rs.FieldIndex(QStringLiteral("ESPECIE"))), concepto(rs.FieldIndex(QStringLiteral("CONCEPTO"))),
          fecha(rs.FieldIndex(QStringLiteral("FECHA"))), hora(rs.FieldIndex(QStringLiteral("HORA"))), mesero(rs.FieldIndex(QStringLiteral("MESERO"))),
          factura(rs.FieldIndex(QStringLiteral("idfactura"))), clave(rs.FieldIndex(QStringLiteral("IDCOMANDA"))),
          ok(rs.FieldIndex(QStringLiteral("OK"))), origen(rs.FieldIndex(QStringLiteral("ORIGEN")))
    {
    }
};

QString texto(const QVariantList& f, int i)
{
    return i < 0 ? QString() : f.at(i).toString();
}

double numero(const QVariantList& f, int i)
{
    return i < 0 ? 0 : ValorNumerico(f.at(i));
}

// The date of each row; a day's or a month's rows repeat a few dates, each read once.
class Fechas {
public:
    QDate de(const QVariant& v)
    {
        if (v.metaType().id() == QMetaType::QString) {
            const QString t = v.toString();
            if (t == m_texto && m_leida)
                return m_fecha;
            m_texto = t;
            m_fecha = FechaDeValor(v).value_or(QDate());
            m_leida = true;
            return m_fecha;
        }
        return FechaDeValor(v).value_or(QDate());
    }
private:
    QString m_texto;
    QDate m_fecha;
    bool m_leida = false;
};

Origen leer(const QVariantList& f, const Columnas& c, Fechas& fechas)
{
    Origen o;
    o.cantidad = numero(f, c.cantidad);
    if (c.valor >= 0)
        o.valor = Dinero::DeCampo(f.at(c.valor));
    o.nombre = texto(f, c.nombre);
    o.detalle = texto(f, c.detalle);
    o.especie = texto(f, c.especie);
    o.concepto = texto(f, c.concepto);
    if (c.fecha >= 0)
        o.fecha = fechas.de(f.at(c.fecha));
    o.hora = texto(f, c.hora);
    o.mesero = texto(f, c.mesero);
    o.factura = texto(f, c.factura);
    if (c.clave >= 0)
        o.clave = f.at(c.clave);
    o.resumen = c.ok >= 0 && numero(f, c.ok) == 0;
    o.origen = texto(f, c.origen);
    return o;
}

// Blocks of the daily view, in order. A row of the concept "Pago Proveedores" goes to the
// supplier payments unless it is an account movement ("Cuenta Por ..."), which has a block of
// its own; a discount booked as a purchase is a discount.
int bloqueDia(const Origen& o)
{
    if (es(o.concepto, "Compras y Gastos") && !es(o.nombre, "Descuentos en Ventas") && !es(o.nombre, "Cuenta Por Cobrar")
        && !es(o.nombre, "Cuenta Por Pagar"))
        return 1;
    if (es(o.nombre, "Descuentos en Ventas") && (es(o.concepto, "Descuentos en Ventas") || es(o.concepto, "Compras y Gastos")))
        return 2;
    if (es(o.concepto, "Traslado Efectivo"))
        return 3;
    if (empieza(o.nombre, "Cuenta Por"))
        return 5;
    if (es(o.nombre, "Pago Proveedores") || es(o.concepto, "Pago Proveedores"))
        return 4;
    return 0;
}

// A day repeats a few concepts, names and amounts over thousands of rows: each block and each
// amount's text is worked out once per spelling or value.
class Memoria {
public:
    int bloque(const Origen& o)
    {
        const std::pair<QString, QString> clave{o.concepto, o.nombre};
        auto it = m_bloques.constFind(clave);
        if (it == m_bloques.constEnd())
            it = m_bloques.insert(clave, bloqueDia(o));
        return *it;
    }
    // Purchases in the currency's own form, the other blocks in thousands.
    QString valor(Dinero v, bool moneda)
    {
        QHash<qint64, QString>& textos = moneda ? m_moneda : m_miles;
        auto it = textos.constFind(v.Centavos());
        if (it == textos.constEnd())
            it = textos.insert(v.Centavos(), moneda ? v.Texto() : miles(v));
        return *it;
    }
private:
    QHash<std::pair<QString, QString>, int> m_bloques;
    QHash<qint64, QString> m_moneda, m_miles;
};

struct Bloque {
    int cpg;
    quint32 color;
    const char* total;
};

const Bloque BloquesDia[] = {
    {1, ce::Verde, "Total Compras y Gastos"},
    {2, ce::Cian, "Valor Neto Descuentos"},
    {2, ce::Magenta, "Valor Neto Traslados Efectivo"},
    {3, ce::Amarillo, "Valor Neto Pago Proveedores  "},
    {4, ce::Rojo, "Valor Neto Pagos Terceros  "},
};

// The total row of a block and the empty row after it.
void cerrarBloque(Consolidado& c, int bloque, quint32 color, const char* etiqueta, double cantidad, Dinero valor)
{
    FilaConsolidado t;
    t.tipo = FilaConsolidado::Tipo::Total;
    t.Bloque = bloque;
    t.Color = color;
    t.Celdas = QStringList(c.Titulos.size());
    t.Celdas[0] = cantidadTexto(cantidad);
    t.Celdas[1] = QString::fromUtf8(etiqueta);
    t.Celdas[2] = miles(valor);
    c.Filas << t;
    FilaConsolidado s;
    s.Celdas = QStringList(c.Titulos.size());
    c.Filas << s;
}

QStringList titulosMes()
{
    return {QStringLiteral("Cant"), QStringLiteral("Producto"), QStringLiteral("Valor"), QStringLiteral("Fecha"), QStringLiteral("Detalle"),
            QStringLiteral("Superv"), QStringLiteral("Control"), QStringLiteral("Cpg"), QStringLiteral("Mesero")};
}

} // namespace consolidado_egresos

namespace ceg = consolidado_egresos;

QVector<int> Consolidado::LineasDeResumen(int fila) const
{
    QVector<int> r;
    if (fila < 0 || fila >= Filas.size() || Filas[fila].tipo != FilaConsolidado::Tipo::Resumen)
        return r;
    const QString numero = Filas[fila].Celdas.value(9), detalle = Filas[fila].Celdas.value(1);
    for (int i = fila + 1; i < Filas.size() && !Filas[i].Celdas.value(9).isEmpty(); ++i)
        if (Filas[i].tipo == FilaConsolidado::Tipo::Linea && Filas[i].Celdas.value(9) == numero && Filas[i].Celdas.value(4) == detalle)
            r << i;
    return r;
}

QStringList ConsolidadoEgresos::Leyendas()
{
    return {QStringLiteral("Compras y Gastos"), QStringLiteral("Descuento en Ventas"), QStringLiteral("Traslado de Efectivo"),
            QStringLiteral("Pago a Proveedores"), QStringLiteral("Pago a Terceros")};
}

QVector<quint32> ConsolidadoEgresos::ColoresLeyenda()
{
    return {Verde, Cian, Magenta, Amarillo, Rojo};
}

QString ConsolidadoEgresos::TituloExportacion()
{
    return QStringLiteral("Compras, gastos y egresos ") + FechaTrabajoTexto();
}

Consolidado ConsolidadoEgresos::Dia(Recordset& rs, const QDate& fecha, const QDate& fechaCalendario)
{
    return Dia(rs, fecha, fechaCalendario, FechaTrabajo());
}

Consolidado ConsolidadoEgresos::Dia(Recordset& rs, const QDate& fecha, const QDate& fechaCalendario, const QDate& fechaTrabajo)
{
    Consolidado c;
    c.Diario = true;
    c.Fecha = fecha;
    c.NombreArchivo = QStringLiteral("Consolidado Egresos Día ") + ceg::fechaCorta(fechaCalendario);
    c.Titulos = {QStringLiteral("Cant"), QStringLiteral("Producto"), QStringLiteral("Valor"), QStringLiteral("Hora"), QStringLiteral("Detalle"),
                 QStringLiteral("Superv"), QStringLiteral("Control"), QStringLiteral("Cpg"), QStringLiteral("Mesero"), QStringLiteral("IdFactura"),
                 QStringLiteral("Imprimir")};
    // Wide enough that a time or an amount is never cut.
    c.Anchos = {450, 3000, 1150, 950, 2200, 800, 0, 0, 2500, 0, 1000};
    const bool abierto = fecha == fechaTrabajo;
    // Each row of the day read once, with its block; then the blocks in order, each row in the
    // order it came.
    QVector<ceg::Origen> filas;
    QVector<int> porBloque[6];
    filas.reserve(rs.RecordCount());
    const ceg::Columnas columnas(rs);
    ceg::Fechas fechas;
    ceg::Memoria memoria;
    for (const QVariantList& v : rs.Filas()) {
        ceg::Origen o = ceg::leer(v, columnas, fechas);
        if (o.fecha != fecha)
            continue;
        porBloque[o.resumen ? 1 : memoria.bloque(o)] << int(filas.size());
        filas << std::move(o);
    }
    c.Filas.reserve(filas.size() + 10);
    for (int b = 1; b <= 5; ++b) {
        const ceg::Bloque& bloque = ceg::BloquesDia[b - 1];
        const QString cpg = QString::number(bloque.cpg);
        double cantidad = 0;
        Dinero valor;
        for (const int i : std::as_const(porBloque[b])) {
            const ceg::Origen& o = filas[i];
            FilaConsolidado& f = c.Filas.emplaceBack();
            f.tipo = o.resumen ? FilaConsolidado::Tipo::Resumen : FilaConsolidado::Tipo::Linea;
            f.Bloque = b;
            f.Concepto = o.concepto;
            const bool deLaCaja = abierto && (o.origen.isEmpty() || o.origen == QLatin1String("COMANCYG"));
            f.DelDiaAbierto = deLaCaja;
            f.DelLibro = o.origen == QLatin1String("CXPG");
            f.Clave = o.clave.isNull() ? 0 : qlonglong(ValorNumerico(o.clave));
            const bool imprimible = (b == 4 || b == 5) && (deLaCaja || o.origen == QLatin1String("CXPG"));
            f.Celdas = {ceg::cantidadTexto(o.cantidad), o.nombre, memoria.valor(o.valor, b == 1),
                        o.hora, o.detalle, o.especie, o.clave.isNull() ? QString() : o.clave.toString(), cpg, o.mesero,
                        o.factura, imprimible ? QStringLiteral("Imprimir") : QString()};
            if (b == 1) {
                f.Color = o.resumen ? Verde : Blanco;
                f.Oculta = !o.resumen;
            } else {
                f.Color = bloque.color;
            }
            f.Eliminable = !o.resumen && (b == 1 || b == 3) && o.especie.trimmed() != QStringLiteral("Crédito");
            if (!o.resumen) {
                cantidad += o.cantidad;
                valor += o.valor;
            }
        }
        ceg::cerrarBloque(c, b, bloque.color, bloque.total, cantidad, valor);
    }
    return c;
}

Consolidado ConsolidadoEgresos::LeerDia(const QDate& fecha, const QDate& fechaCalendario)
{
    QString texto = fecha.isValid() ? fecha.toString(Qt::ISODate) : QString();
    // The working date read once: it decides both which table is read and which rows can go.
    const QDate hoy = FechaTrabajo();
    Recordset rs = DAO_ComanCyG().getConsultaCCyGGRs(texto, hoy);
    return Dia(rs, FechaDeValor(texto).value_or(fecha), fechaCalendario, hoy);
}

Consolidado ConsolidadoEgresos::Mes(Recordset& historia, Recordset& pagos, const QDate& diaDelMes)
{
    Consolidado c;
    c.Diario = false;
    c.Fecha = diaDelMes;
    c.NombreArchivo = QStringLiteral("Consolidado de Egresos mes ") + QString::number(diaDelMes.month());
    c.Titulos = ceg::titulosMes();
    QVector<ceg::Origen> filas;
    filas.reserve(historia.RecordCount());
    const ceg::Columnas columnasHistoria(historia);
    ceg::Fechas fechas;
    for (const QVariantList& v : historia.Filas())
        filas << ceg::leer(v, columnasHistoria, fechas);
    const struct {
        int cpg;
        quint32 color;
        const char* total;
        std::function<bool(const ceg::Origen&)> toma;
    } pasadas[] = {
        {1, Verde, "Total Compras y Gastos",
         [](const ceg::Origen& o) { return ceg::es(o.concepto, "Compras y Gastos") && !ceg::es(o.nombre, "Descuentos en Ventas"); }},
        {2, Cian, "Valor Neto Descuentos", [](const ceg::Origen& o) { return ceg::es(o.nombre, "Descuentos en Ventas"); }},
        {2, Amarillo, "Valor Neto Traslados Efectivo", [](const ceg::Origen& o) { return ceg::es(o.concepto, "Traslado Efectivo"); }},
    };
    int b = 0;
    for (const auto& p : pasadas) {
        ++b;
        double cantidad = 0;
        Dinero valor;
        for (const ceg::Origen& o : filas) {
            if (!p.toma(o))
                continue;
            FilaConsolidado f;
            f.tipo = FilaConsolidado::Tipo::Linea;
            f.Bloque = b;
            f.Concepto = o.concepto;
            f.Color = p.color;
            f.Clave = o.clave.isNull() ? 0 : qlonglong(ValorNumerico(o.clave));
            f.Celdas = {ceg::cantidadTexto(o.cantidad), o.nombre, ceg::miles(o.valor), ceg::fechaCorta(o.fecha), o.detalle, o.especie,
                        o.clave.toString(), QString::number(p.cpg), o.mesero};
            cantidad += o.cantidad;
            valor += o.valor;
            c.Filas << f;
        }
        ceg::cerrarBloque(c, b, p.color, p.total, cantidad, valor);
    }
    double cantidad = 0;
    Dinero valor;
    const ceg::Columnas columnasPagos(pagos);
    for (const QVariantList& v : pagos.Filas()) {
        const ceg::Origen o = ceg::leer(v, columnasPagos, fechas);
        FilaConsolidado f;
        f.tipo = FilaConsolidado::Tipo::Linea;
        f.Bloque = 4;
        f.Concepto = o.concepto;
        f.Color = RojoClaro;
        f.Celdas = {ceg::cantidadTexto(o.cantidad), o.nombre, ceg::miles(o.valor), ceg::fechaCorta(o.fecha), o.nombre, QString(), QString(), QString(),
                    QString()};
        cantidad += o.cantidad;
        valor += o.valor;
        c.Filas << f;
    }
    ceg::cerrarBloque(c, 4, RojoClaro, "Valor Neto Pago Proveedores ", cantidad, valor);
    return c;
}

Consolidado ConsolidadoEgresos::LeerMes(const QDate& diaDelMes)
{
    const QDate desde(diaDelMes.year(), diaDelMes.month(), 1);
    const QDate hasta = desde.addMonths(1).addDays(-1);
    // Closed days only; sales and payments received are no outflows.
    Recordset historia = ConnAdmin->Query(QStringLiteral(
        "SELECT cantidad AS CANTIDAD, NombreProducto AS NOMBREPRODUCTO, Valor AS VALOR, fecha AS FECHA, Detalle AS DETALLE, Especie AS ESPECIE, "
        "IDCOMANDA, mesero AS MESERO, concepto AS CONCEPTO FROM CONGEN WHERE fecha >= ? AND fecha <= ? "
        "AND concepto IN ('Compras y Gastos', 'Descuentos en Ventas', 'Traslado Efectivo') ORDER BY fecha, IDCOMANDA"),
                                          {desde, hasta});
    Recordset pagos = ConnAdmin->Query(QStringLiteral("SELECT Cantidad AS CANTIDAD, NombreProducto AS NOMBREPRODUCTO, Valor AS VALOR, "
                                                      "Fecha AS FECHA, Concepto AS CONCEPTO FROM RVENT WHERE Concepto = 'Pago Proveedores' "
                                                      "AND Fecha >= ? AND Fecha <= ? ORDER BY Fecha, Id"),
                                       {desde, hasta});
    return Mes(historia, pagos, diaDelMes);
}

ConsolidadoEgresos::Eliminacion ConsolidadoEgresos::EliminarFila(const Consolidado& c, int fila)
{
    if (!c.Diario || c.Fecha != FechaTrabajo() || fila < 0 || fila >= c.Filas.size())
        return Eliminacion::Ignorada;
    const FilaConsolidado& f = c.Filas[fila];
    if (!EsNumerico(f.Celdas.value(6)) || !f.DelDiaAbierto)
        return Eliminacion::Ignorada;
    const clsUsuario& u = UsuarioActual();
    if (!u.FuncionActiva(QStringLiteral("Eliminar Egresos")) && !u.FuncionActiva(QStringLiteral("Eliminar Compras y Gastos")))
        return Eliminacion::Ignorada;
    if (!f.Eliminable) {
        MsgInformacion(QStringLiteral("No es posible eliminar este registro"), NombreEstablecimiento);
        return Eliminacion::NoPermitida;
    }
    if (!MsgPregunta(QStringLiteral("Esta seguro que desea eliminar este registro"), QStringLiteral("Eliminacion de Registro")))
        return Eliminacion::Cancelada;
    if (!DAO_ComanCyG().EliminarConcepto(f.Clave)) {
        MsgInformacion(QStringLiteral("Este registro ya había sido eliminado"), QStringLiteral("Registro Eliminado"));
        return Eliminacion::YaEliminada;
    }
    MsgInformacion(QStringLiteral("Borrado Transaccion de Caja"), QStringLiteral("Registro Eliminado"));
    return Eliminacion::Eliminada;
}

void ConsolidadoEgresos::ImprimirRegistro(const FilaConsolidado& f)
{
    if (f.tipo != FilaConsolidado::Tipo::Linea || f.Clave <= 0 || (!f.DelDiaAbierto && !f.DelLibro))
        return;
    try {
        if (f.DelLibro)
            Enlaces::Usar(ImpresionComprobantes::Instancia().ReciboCxPg, "ImpresionComprobantes::ReciboCxPg")(f.Clave, QString());
        else
            Enlaces::Usar(ImpresionComprobantes::Instancia().RegistroCompra, "ImpresionComprobantes::RegistroCompra")(f.Clave, QString());
    } catch (const ErrorImpresora& e) {
        MsgInformacion(QStringLiteral("El comprobante no se imprimió: ") + e.Descripcion(), NombreEstablecimiento);
    }
}
