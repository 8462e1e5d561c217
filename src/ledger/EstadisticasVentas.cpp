#include "ledger/EstadisticasVentas.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "catalogue/DAO_PUCAB.h"
#include "ledger/CruzadaTotal.h"
#include "ledger/ResumenDiaVentas.h"
#include "data/TextoSinMayusculas.h"

#include <QMap>
#include <algorithm>

namespace estadisticas_ventas {

std::pair<QDate, QDate> mes(int m, int anio)
{
    const QDate d(anio, m, 1);
    return {d, d.addMonths(1)};
}

// "Total" and "Promedio": per column, the sum of its numeric cells and that sum over their count.
// A money column adds exact centavos.
void totales(TablaEstadistica& t)
{
    const int n = int(t.Titulos.size());
    t.Total = QVariantList(n);
    t.Promedio = QVariantList(n);
    t.Total[0] = QStringLiteral("Total");
    t.Promedio[0] = QStringLiteral("Promedio");
    for (int c = 1; c < n; ++c) {
        const bool dinero = t.Dinero.value(c);
        double suma = 0;
        ::Dinero monto;
        int cuenta = 0;
        for (const QVariantList& f : t.Filas)
            if (EsNumerico(f.value(c))) {
                if (dinero)
                    monto += ::Dinero::DeCampo(f.value(c));
                else
                    suma += ValorNumerico(f.value(c));
                ++cuenta;
            }
        if (cuenta > 0) {
            t.Total[c] = dinero ? monto.Campo() : QVariant(suma);
            t.Promedio[c] = (dinero ? monto.Valor() : suma) / cuenta;
        }
    }
}

// A money sum of 0 shows nothing.
QVariant dinero(::Dinero x)
{
    return x.EsCero() ? QVariant() : x.Campo();
}

} // namespace estadisticas_ventas

namespace ev = estadisticas_ventas;

int TablaEstadistica::ColumnaOculta() const
{
    return int(Titulos.indexOf(QStringLiteral("XX")));
}

QStringList TablaEstadistica::BotonesGrafica() const
{
    QStringList r;
    for (int c = 1; c < Titulos.size(); ++c)
        if (c != ColumnaOculta())
            r << Titulos[c];
    return r;
}

std::optional<TablaEstadistica::Grafica> TablaEstadistica::GraficaColumna(const QString& titulo) const
{
    const int c = int(Titulos.indexOf(titulo));
    if (c < 0 || Filas.isEmpty())
        return std::nullopt;
    Grafica g;
    g.Titulo = QStringLiteral("Comportamiento ") + titulo;
    g.Serie = titulo + QStringLiteral(" por día");
    const double escala = titulo == QLatin1String("OCUPACION") ? 1 : 1000;
    for (const QVariantList& f : Filas) {
        g.Etiquetas << f.value(0).toString();
        g.Valores << (EsNumerico(f.value(c)) ? ValorNumerico(f.value(c)) / escala : 0.0);
    }
    return g;
}

TablaEstadistica EstadisticasVentas::VentasMediosPago(int m, int anio)
{
    TablaEstadistica t;
    t.Titulos = QStringList{QStringLiteral("Dia"), QStringLiteral("Total Venta Bruta"), QStringLiteral("Total Venta Neta"), QStringLiteral("OCUPACION"),
                            QStringLiteral("Propinas"), QStringLiteral("Descuentos")};
    const auto [desde, hasta] = ev::mes(m, anio);
    if (!desde.isValid()) {
        ev::totales(t);
        return t;
    }
    // From the day summaries the closes keep (a day no close summarised, from the ledger's rows).
    // A summary already holds one row per day, concept and name: the rows are grouped only where
    // the ledger's own rows come too. The concept is lowered once a row and compared as plain text.
    Parametros p;
    bool conHuecos = false;
    const QString origen = ResumenDiaVentas::FilasCierre(desde, hasta, p, &conHuecos);
    namespace tsm = texto_sin_mayusculas;
    const QString concepto = tsm::Clave(QStringLiteral("Concepto"));
    const QString condicion = QStringLiteral("(%1 LIKE '%2' OR %3)")
                                  .arg(concepto, tsm::Constante(QStringLiteral("Valor recibido%")),
                                       tsm::EnLista(QStringLiteral("Concepto"), {QStringLiteral("Ocupacion"), QStringLiteral("Descuentos en Ventas Diario"),
                                                                               QStringLiteral("Venta Diaria")}));
    Recordset rs = ConnAdmin->Query(
        conHuecos ? QStringLiteral("SELECT Fecha, Concepto, NombreProducto, SUM(AbsValor) AS VALOR, SUM(Cantidad) AS CANT FROM %1 R WHERE %2 "
                                   "GROUP BY Fecha, Concepto, NombreProducto ORDER BY Fecha")
                        .arg(origen, condicion)
                  : QStringLiteral("SELECT Fecha, Concepto, NombreProducto, AbsValor AS VALOR, Cantidad AS CANT FROM %1 R WHERE %2 ORDER BY Fecha")
                        .arg(origen, condicion),
        p);
    struct Dia {
        ::Dinero bruta, neta, propinas, descuentos;
        double ocupacion = 0;
        QMap<QString, ::Dinero> medios;
    };
    QMap<QString, Dia> dias;
    QMap<QString, QString> pivotes;   // folded -> as first written
    for (; !rs.Eof(); rs.MoveNext()) {
        Dia& d = dias[rs.Texto(QStringLiteral("Fecha"))];
        const QString concepto = rs.Texto(QStringLiteral("Concepto"));
        const ::Dinero valor = ::Dinero::DeCampo(rs.Field(QStringLiteral("VALOR")));
        const auto es = [&](const char* c) { return concepto.compare(QLatin1String(c), Qt::CaseInsensitive) == 0; };
        if (es("Venta Diaria"))
            d.bruta += valor;
        if (es("Valor recibido ventas"))
            d.neta += valor;
        if (es("Ocupacion"))
            d.ocupacion += rs.Doble(QStringLiteral("CANT"));
        if (es("Valor recibido propinas"))
            d.propinas += valor;
        if (es("Descuentos en Ventas Diario"))
            d.descuentos += valor;
        // One column per means of the sales; the other concepts have theirs above, and a column
        // of everything else would reach the workbook with no name and no meaning.
        if (!es("Valor recibido ventas"))
            continue;
        const QString pivote = QStringLiteral("Ventas ") + rs.Texto(QStringLiteral("NombreProducto"));
        if (!pivotes.contains(pivote.toCaseFolded()))
            pivotes.insert(pivote.toCaseFolded(), pivote);
        d.medios[pivote.toCaseFolded()] += valor;
    }
    // The means in the order of their titles.
    QStringList claves = pivotes.keys();
    std::sort(claves.begin(), claves.end(), [&](const QString& a, const QString& b) { return pivotes[a].compare(pivotes[b], Qt::CaseInsensitive) < 0; });
    for (const QString& k : claves)
        t.Titulos << pivotes[k];
    for (auto it = dias.constBegin(); it != dias.constEnd(); ++it) {
        const Dia& d = it.value();
        QVariantList f{it.key().mid(8, 2), ev::dinero(d.bruta), ev::dinero(d.neta), d.ocupacion, ev::dinero(d.propinas), ev::dinero(d.descuentos)};
        for (const QString& k : claves)
            f << (d.medios.contains(k) ? ev::dinero(d.medios.value(k)) : QVariant());
        t.Filas << f;
    }
    t.Dinero = QVector<bool>(t.Titulos.size(), true);
    t.Dinero[0] = false;
    t.Dinero[3] = false;
    ev::totales(t);
    return t;
}

std::optional<TablaEstadistica> EstadisticasVentas::ConceptoPorDia(const QString& concepto, int m, int anio, const QStringList& grupos)
{
    if (grupos.isEmpty())
        return std::nullopt;
    const auto [desde, hasta] = ev::mes(m, anio);
    TablaEstadistica t;
    if (!desde.isValid()) {
        t.Titulos = QStringList{QStringLiteral("NombreProducto"), QStringLiteral("Total Ventas")};
        ev::totales(t);
        return t;
    }
    // The sales and purchases come from the day summaries the closes keep (a few rows a day and
    // item); any other concept from the ledger's rows.
    Parametros p;
    QStringList condiciones;
    const bool resumido = concepto == QLatin1String("Ventas") || concepto == QLatin1String("Compras y Gastos");
    const QString origen = resumido ? ResumenDiaVentas::Filas(concepto, desde, hasta, p) : QStringLiteral("RVENT");
    if (!resumido) {
        condiciones << QStringLiteral("Concepto = ? AND Fecha >= ? AND Fecha < ?");
        p << concepto << desde << hasta;
    }
    // The complete list is every item, those whose code is in no group too.
    if (!grupos.contains(QStringLiteral("*"))) {
        QStringList marcas;
        for (const QString& g : grupos) {
            marcas << QStringLiteral("?");
            p << g;
        }
        condiciones << QStringLiteral("SUBSTR(Codigo, 1, 3) IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    const QString donde = condiciones.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    // A purchase's withholding (and a discount line) is a negative row: what it takes off what was
    // bought, as the books and the cash panel take it, never added to it.
    const QString valor = concepto == QLatin1String("Compras y Gastos") ? QStringLiteral("SUM(Valor)")
                          : resumido                                   ? QStringLiteral("SUM(AbsValor)")
                                                                        : QStringLiteral("SUM(ABS(Valor))");
    // On the server an item is grouped and sorted by its name lowered once.
    namespace tsm = texto_sin_mayusculas;
    const QString clave = tsm::Clave(QStringLiteral("NombreProducto"));
    const QString nombre = tsm::Muestra(QStringLiteral("NombreProducto"));
    const Recordset rs = CruzadaConTotal(QStringLiteral("SELECT %1 AS NombreProducto, SUBSTR(Fecha, 9, 2) AS PIVOTE, %2 AS VALOR FROM %3 R%4 "
                                                        "GROUP BY %5, SUBSTR(Fecha, 9, 2) ORDER BY %5")
                                             .arg(nombre, valor, origen, donde, clave),
                                         p, {QStringLiteral("NombreProducto")}, QStringLiteral("Total Ventas"), ValoresCruzada::Dinero);
    t.Titulos = rs.Campos();
    t.Titulos[0] = QStringLiteral("NombreProducto");
    for (QVariantList f : rs.Filas()) {
        for (int c = 1; c < f.size(); ++c)
            if (!f.at(c).isNull())
                f[c] = ev::dinero(::Dinero::DeCampo(f.at(c)));
        t.Filas << f;
    }
    t.Dinero = QVector<bool>(t.Titulos.size(), true);
    t.Dinero[0] = false;
    ev::totales(t);
    return t;
}

QStringList EstadisticasVentas::CaptionsGrupos()
{
    QStringList r;
    for (const RegistroCodigoNombre& g : DAO_PUCAB().getCodigosNivel(3))
        if (!g.Nombre.isEmpty())
            r << g.Codigo + QStringLiteral(" - ") + g.Nombre;
    return r;
}

QString EstadisticasVentas::CodigoGrupo(const QString& caption)
{
    return caption.left(3);
}

QString EstadisticasVentas::TextoBotonFiltro(bool algunoMarcado)
{
    return algunoMarcado ? QStringLiteral("Generar") : QStringLiteral("Lista Completa");
}

std::optional<int> EstadisticasVentas::AnioConsulta(const QString& texto)
{
    bool ok = false;
    const int anio = texto.trimmed().toInt(&ok);
    if (!ok || anio < 1900 || anio > 9999) {
        MsgInformacion(QStringLiteral("Escriba el año de la consulta (cuatro dígitos)"));
        return std::nullopt;
    }
    return anio;
}

QString EstadisticasVentas::TituloVista(const QString& vista)
{
    if (vista == QLatin1String("Ventas"))
        return QStringLiteral("Ventas de Productos Mes a Mes");
    if (vista == QLatin1String("Compras"))
        return QStringLiteral("Comportamiento Compras Mes a Mes");
    return QStringLiteral("Comportamiento Ventas Por Medio de Pago");
}
