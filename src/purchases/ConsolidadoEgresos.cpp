#include "purchases/ConsolidadoEgresos.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/TextoSinMayusculas.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "printing/Impresora.h"
#include "data/Enlaces.h"
#include "data/FilasCrudas.h"
#include "parties/ImpresionComprobantes.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/clsUsuario.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// The spellings of one text column read row after row: each is made once and numbered, and
// the rows that repeat it share it. A row like the one before it costs one comparison. What
// depends on a text (its block, its group, its place) is then worked out once per number.
class TextosColumna {
public:
    // The text of v (null gives an empty text) and its spelling's number, -1 for null.
    int leer(const QVariant& v, QString& texto)
    {
        if (v.isNull()) {
            texto = QString();
            return -1;
        }
        if (v.typeId() != QMetaType::QString)
            return numerar(v.toString(), texto);
        return numerar(*static_cast<const QString*>(v.constData()), texto);
    }
    // The same from the engine's UTF-8, which must outlive this: a spelling seen before is
    // found by its bytes and not decoded again.
    int leer(const char* bytes, qsizetype largo, QString& texto)
    {
        const std::string_view b(bytes, size_t(largo));
        if (m_ultimoBytes < 0 || b != m_bytesUltimos) {
            auto it = m_porBytes.find(b);
            m_ultimoBytes = it != m_porBytes.end() ? it->second : m_porBytes.emplace(b, numerar(QString::fromUtf8(bytes, largo), texto)).first->second;
            m_bytesUltimos = b;
        }
        texto = m_textos.at(m_ultimoBytes);
        return m_ultimoBytes;
    }
    const QString& texto(int id) const { return m_textos.at(id); }
    int cuantos() const { return int(m_textos.size()); }
    // Each spelling's number among the different texts they are once folded to lower case (or
    // as they are): spellings that differ only in case share it.
    QVector<int> Plegadas(bool plegar, QVector<QString>* textos = nullptr) const
    {
        QVector<int> r(m_textos.size());
        QHash<QString, int> vistos;
        for (int id = 0; id < m_textos.size(); ++id) {
            const QString p = plegar ? m_textos[id].toCaseFolded() : m_textos[id];
            auto it = vistos.constFind(p);
            if (it == vistos.constEnd()) {
                it = vistos.insert(p, int(vistos.size()));
                if (textos)
                    *textos << p;
            }
            r[id] = *it;
        }
        return r;
    }

private:
    int numerar(const QString& s, QString& texto)
    {
        if (m_ultimo < 0 || s != m_textos.at(m_ultimo)) {
            auto it = m_ids.constFind(s);
            if (it == m_ids.constEnd()) {
                it = m_ids.insert(s, int(m_textos.size()));
                m_textos << s;
            }
            m_ultimo = *it;
        }
        texto = m_textos.at(m_ultimo);
        return m_ultimo;
    }
    QHash<QString, int> m_ids;
    QVector<QString> m_textos;
    int m_ultimo = -1;
    std::unordered_map<std::string_view, int> m_porBytes;
    std::string_view m_bytesUltimos;
    int m_ultimoBytes = -1;
};

// One row of a source as the views read it.
struct Origen {
    enum Texto { Nombre, Detalle, Especie, Concepto, Factura, Fecha, Textos };
    double cantidad = 0;
    Dinero valor;
    double valorCrudo = 0;        // as stored: a summary adds these up, as the engine would
    bool conValor = false;
    QString nombre, hora, detalle, especie, mesero, concepto, factura, origen;
    int id[Textos] = {-1, -1, -1, -1, -1, -1};   // spelling of each text, -1 for null
    QVariant clave;
    qlonglong claveNumero = 0;
    QDate fecha;
    bool resumen = false;
};

} // namespace consolidado_egresos

// Its members move by their bytes: a vector of thousands of rows grows without copying them.
Q_DECLARE_TYPEINFO(consolidado_egresos::Origen, Q_RELOCATABLE_TYPE);

namespace consolidado_egresos {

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

// The control key as shown: a whole number without the general conversion.
QString textoClave(const QVariant& v)
{
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return QString::number(v.toLongLong());
    return v.isNull() ? QString() : v.toString();
}

// The rows of a source read by column, with their texts numbered per column. While the result
// still holds the engine's rows, they are read in place: no variant is made for a text, and a
// text seen before is not decoded again.
class Lector {
public:
    explicit Lector(const Recordset& rs) : c(rs), m_valores(size_t(std::max(0, rs.FieldCount()))) {}

    QVector<Origen> leer(Recordset& rs)
    {
        QVector<Origen> r;
        m_crudas = rs.Crudas();
        if (m_crudas) {
            r.reserve(m_crudas->Filas());
            for (m_fila = 0; m_fila < m_crudas->Filas(); ++m_fila)
                fila(r.emplaceBack());
        } else if (rs.IsOpen()) {
            r.reserve(rs.RecordCount());
            m_rs = &rs;
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                fila(r.emplaceBack());
            m_rs = nullptr;
        }
        return r;
    }
    // The date of a spelling of the date column, each read once.
    QDate fecha(int id)
    {
        if (id < 0)
            return FechaDeValor(QVariant()).value_or(QDate());
        if (m_fechas.size() <= id)
            m_fechas.resize(id + 1);
        auto& f = m_fechas[id];
        if (!f)
            f = FechaDeValor(t[Origen::Fecha].texto(id)).value_or(QDate());
        return *f;
    }
    TextosColumna t[Origen::Textos];

private:
    const QVariant& valor(int columna)
    {
        if (m_rs)
            return m_rs->Field(columna);
        QVariant& v = m_valores[size_t(columna)];
        m_crudas->Poner(m_fila, columna, v);
        return v;
    }
    int texto(int columna, TextosColumna& textos, QString& destino)
    {
        if (columna < 0)
            return -1;
        if (m_crudas) {
            const FilasCrudas::Valor x = m_crudas->Leer(m_fila, columna);
            if (x.tipo == FilasCrudas::Valor::Nulo) {
                destino = QString();
                return -1;
            }
            if (x.tipo == FilasCrudas::Valor::Texto)
                return textos.leer(x.bytes, x.largo, destino);
        }
        return textos.leer(valor(columna), destino);
    }
    void fila(Origen& o)
    {
        if (c.cantidad >= 0)
            o.cantidad = ValorNumerico(valor(c.cantidad));
        if (c.valor >= 0) {
            const QVariant& v = valor(c.valor);
            o.conValor = !v.isNull();
            o.valorCrudo = v.toDouble();
            o.valor = Dinero::DeCampo(v);
        }
        o.id[Origen::Nombre] = texto(c.nombre, t[Origen::Nombre], o.nombre);
        o.id[Origen::Detalle] = texto(c.detalle, t[Origen::Detalle], o.detalle);
        o.id[Origen::Especie] = texto(c.especie, t[Origen::Especie], o.especie);
        o.id[Origen::Concepto] = texto(c.concepto, t[Origen::Concepto], o.concepto);
        o.id[Origen::Factura] = texto(c.factura, t[Origen::Factura], o.factura);
        if (c.fecha >= 0) {
            QString s;
            o.id[Origen::Fecha] = texto(c.fecha, t[Origen::Fecha], s);
            o.fecha = fecha(o.id[Origen::Fecha]);
        }
        texto(c.hora, m_hora, o.hora);
        texto(c.mesero, m_mesero, o.mesero);
        if (c.clave >= 0) {
            o.clave = valor(c.clave);
            o.claveNumero = o.clave.toLongLong();
        }
        o.resumen = c.ok >= 0 && ValorNumerico(valor(c.ok)) == 0;
        texto(c.origen, m_origen, o.origen);
    }
    Columnas c;
    Recordset* m_rs = nullptr;
    std::shared_ptr<const FilasCrudas> m_crudas;
    int m_fila = 0;
    std::vector<QVariant> m_valores;
    TextosColumna m_hora, m_mesero, m_origen;
    QVector<std::optional<QDate>> m_fechas;
};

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
        const quint64 clave = quint64(quint32(o.id[Origen::Concepto])) << 32 | quint32(o.id[Origen::Nombre]);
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
    QString cantidad(double x)
    {
        if (x != x)
            return cantidadTexto(x);
        auto it = m_cantidades.constFind(x);
        if (it == m_cantidades.constEnd())
            it = m_cantidades.insert(x, cantidadTexto(x));
        return *it;
    }
private:
    QHash<quint64, int> m_bloques;   // by the spellings of concept and name
    QHash<qint64, QString> m_moneda, m_miles;
    QHash<double, QString> m_cantidades;
};

// The open day's lines with one summary row per purchase invoice (its detail, number, payment
// means and date; the sum of the lines it counts), in the order the engine gives a closed day's
// rows: by invoice number regardless of case, the summary before its lines, then the key. Each
// engine puts nulls where it does (SQLite first, the server last). Grouping and ordering here
// costs a fraction of the server's case-blind grouping and sorting: each spelling of a text is
// folded and compared once, not once a row. The summaries go to resumenes; the order is given
// as places, those past the lines being the summaries'.
QVector<int> conResumenes(const QVector<Origen>& lineas, QVector<Origen>& resumenes, const Lector& lector, bool nulosPrimero)
{
    // In key order, as the engine would read them: the first line of an invoice gives its
    // summary's spellings, and the sums add up in that order.
    QVector<int> porClave(lineas.size());
    std::iota(porClave.begin(), porClave.end(), 0);
    const auto antes = [&](int a, int b) { return lineas[a].claveNumero < lineas[b].claveNumero; };
    if (!std::is_sorted(porClave.cbegin(), porClave.cend(), antes))
        std::stable_sort(porClave.begin(), porClave.end(), antes);
    const auto igual = [](const QString& t, const char* x) { return QStringView(t).compare(QLatin1StringView(x), Qt::CaseInsensitive) == 0; };
    // The lines a summary adds up: purchases and expenses, but discounts and account movements.
    const auto resumida = [&](const Origen& o) {
        return o.id[Origen::Concepto] >= 0 && igual(o.concepto, "Compras y Gastos") && o.id[Origen::Nombre] >= 0
               && !igual(o.nombre, "Descuentos en Ventas") && !igual(o.nombre, "Cuenta Por Cobrar") && !igual(o.nombre, "Cuenta Por Pagar");
    };
    // What the engines group by: case-blind texts, the date as it is, null a value of its own.
    QVector<QString> facturasPlegadas;
    const QVector<int> detalles = lector.t[Origen::Detalle].Plegadas(true), facturas = lector.t[Origen::Factura].Plegadas(true, &facturasPlegadas),
                       especies = lector.t[Origen::Especie].Plegadas(true), fechas = lector.t[Origen::Fecha].Plegadas(false);
    const auto de = [](const QVector<int>& plegadas, int id) { return quint32(id < 0 ? -1 : plegadas[id]); };
    QHash<quint64, bool> resumidas;
    QHash<std::pair<quint64, quint64>, int> grupos;
    QVector<double> sumas;
    for (const int i : std::as_const(porClave)) {
        const Origen& o = lineas[i];
        const quint64 cn = quint64(quint32(o.id[Origen::Concepto])) << 32 | quint32(o.id[Origen::Nombre]);
        auto r = resumidas.constFind(cn);
        if (r == resumidas.constEnd())
            r = resumidas.insert(cn, resumida(o));
        if (!*r)
            continue;
        const std::pair<quint64, quint64> k{quint64(de(detalles, o.id[Origen::Detalle])) << 32 | de(facturas, o.id[Origen::Factura]),
                                            quint64(de(especies, o.id[Origen::Especie])) << 32 | de(fechas, o.id[Origen::Fecha])};
        auto g = grupos.constFind(k);
        if (g == grupos.constEnd()) {
            g = grupos.insert(k, int(resumenes.size()));
            Origen& s = resumenes.emplaceBack();
            s.cantidad = 1;
            s.nombre = o.detalle;
            s.detalle = QStringLiteral("Factura N° ") + o.factura;
            s.especie = o.especie;
            s.fecha = o.fecha;
            s.concepto = QStringLiteral("Compras y Gastos");
            s.factura = o.factura;
            s.id[Origen::Factura] = o.id[Origen::Factura];
            s.resumen = true;
            s.origen = o.origen;
            sumas << 0.0;
        }
        if (o.conValor) {
            sumas[*g] += o.valorCrudo;
            resumenes[*g].conValor = true;
        }
    }
    for (int g = 0; g < resumenes.size(); ++g)
        if (resumenes[g].conValor)
            resumenes[g].valor = Dinero::DeCampo(QVariant(sumas[g]));
    // The invoice numbers are put in order once per folded text (null is the last number); the
    // rows then by that rank.
    const int sinFactura = int(facturasPlegadas.size());
    QVector<int> porNumero(sinFactura + 1);
    std::iota(porNumero.begin(), porNumero.end(), 0);
    std::sort(porNumero.begin(), porNumero.end(), [&](int a, int b) {
        if ((a == sinFactura) != (b == sinFactura))
            return (a == sinFactura) == nulosPrimero;
        return a != sinFactura && facturasPlegadas[a].compare(facturasPlegadas[b]) < 0;
    });
    QVector<int> rango(porNumero.size());
    for (int k = 0; k < porNumero.size(); ++k)
        rango[porNumero[k]] = k;
    const int total = int(lineas.size() + resumenes.size());
    struct Orden {
        int rango;
        bool linea;
        bool sinClave;
        qlonglong clave;
        int fila;
    };
    std::vector<Orden> orden;
    orden.reserve(size_t(total));
    for (int i = 0; i < total; ++i) {
        const Origen& o = i < lineas.size() ? lineas[i] : resumenes[i - lineas.size()];
        const int f = o.id[Origen::Factura];
        orden.push_back(Orden{rango[f < 0 ? sinFactura : facturas[f]], !o.resumen, o.clave.isNull() == nulosPrimero, o.claveNumero, i});
    }
    std::sort(orden.begin(), orden.end(), [](const Orden& a, const Orden& b) {
        if (a.rango != b.rango)
            return a.rango < b.rango;
        if (a.linea != b.linea)
            return b.linea;
        if (a.sinClave != b.sinClave)
            return a.sinClave;
        if (a.clave != b.clave)
            return a.clave < b.clave;
        return a.fila < b.fila;
    });
    QVector<int> r;
    r.reserve(total);
    for (const Orden& o : orden)
        r << o.fila;
    return r;
}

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
    // order it came. The open day's rows come as lines only: their summaries and order are made
    // here.
    ceg::Lector lector(rs);
    QVector<ceg::Origen> filas = lector.leer(rs), resumenes;
    QVector<int> orden;
    if (abierto && !filas.isEmpty()) {
        orden = ceg::conResumenes(filas, resumenes, lector, ConnAdmin->motor() == Motor::SQLite);
    } else {
        orden.resize(filas.size());
        std::iota(orden.begin(), orden.end(), 0);
    }
    const auto fila = [&](int i) -> ceg::Origen& { return i < filas.size() ? filas[i] : resumenes[i - filas.size()]; };
    QVector<int> porBloque[6];
    ceg::Memoria memoria;
    for (const int i : std::as_const(orden)) {
        const ceg::Origen& o = fila(i);
        if (o.fecha == fecha)
            porBloque[o.resumen ? 1 : memoria.bloque(o)] << i;
    }
    c.Filas.reserve(orden.size() + 10);
    const QString imprimir = QStringLiteral("Imprimir");
    for (int b = 1; b <= 5; ++b) {
        const ceg::Bloque& bloque = ceg::BloquesDia[b - 1];
        const QString cpg = QString::number(bloque.cpg);
        double cantidad = 0;
        Dinero valor;
        for (const int i : std::as_const(porBloque[b])) {
            // Each row is shown once: its texts move into its cells.
            ceg::Origen& o = fila(i);
            FilaConsolidado& f = c.Filas.emplaceBack();
            f.tipo = o.resumen ? FilaConsolidado::Tipo::Resumen : FilaConsolidado::Tipo::Linea;
            f.Bloque = b;
            f.Concepto = std::move(o.concepto);
            const bool deLaCaja = abierto && (o.origen.isEmpty() || o.origen == QLatin1String("COMANCYG"));
            f.DelDiaAbierto = deLaCaja;
            f.DelLibro = o.origen == QLatin1String("CXPG");
            f.Clave = o.clave.isNull() ? 0 : qlonglong(ValorNumerico(o.clave));
            const bool imprimible = (b == 4 || b == 5) && (deLaCaja || f.DelLibro);
            if (b == 1) {
                f.Color = o.resumen ? Verde : Blanco;
                f.Oculta = !o.resumen;
            } else {
                f.Color = bloque.color;
            }
            f.Eliminable = !o.resumen && (b == 1 || b == 3) && QStringView(o.especie).trimmed() != QStringLiteral("Crédito");
            f.Celdas.reserve(11);
            f.Celdas.emplaceBack(memoria.cantidad(o.cantidad));
            f.Celdas.emplaceBack(std::move(o.nombre));
            f.Celdas.emplaceBack(memoria.valor(o.valor, b == 1));
            f.Celdas.emplaceBack(std::move(o.hora));
            f.Celdas.emplaceBack(std::move(o.detalle));
            f.Celdas.emplaceBack(std::move(o.especie));
            f.Celdas.emplaceBack(ceg::textoClave(o.clave));
            f.Celdas.emplaceBack(cpg);
            f.Celdas.emplaceBack(std::move(o.mesero));
            f.Celdas.emplaceBack(std::move(o.factura));
            f.Celdas.emplaceBack(imprimible ? imprimir : QString());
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
    const QVector<ceg::Origen> filas = ceg::Lector(historia).leer(historia);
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
    for (const ceg::Origen& o : ceg::Lector(pagos).leer(pagos)) {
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
    Parametros p;
    const QString dias = DiasDelRango(QStringLiteral("fecha"), desde, hasta, p);
    Recordset historia = ConnAdmin->Query(QStringLiteral(
        "SELECT cantidad AS CANTIDAD, NombreProducto AS NOMBREPRODUCTO, Valor AS VALOR, fecha AS FECHA, Detalle AS DETALLE, Especie AS ESPECIE, "
        "IDCOMANDA, mesero AS MESERO, concepto AS CONCEPTO FROM CONGEN WHERE %1 "
        "AND %2 ORDER BY fecha, IDCOMANDA")
            .arg(dias, texto_sin_mayusculas::EnLista(QStringLiteral("concepto"), {QStringLiteral("Compras y Gastos"),
                                                                               QStringLiteral("Descuentos en Ventas"),
                                                                               QStringLiteral("Traslado Efectivo")})),
                                          p);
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
        MsgInformacion(QStringLiteral("No es posible eliminar este registro"), ajustes().identidad.NombreEstablecimiento);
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
        MsgInformacion(QStringLiteral("El comprobante no se imprimió: ") + e.Descripcion(), ajustes().identidad.NombreEstablecimiento);
    }
}
