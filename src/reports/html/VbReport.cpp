/*
 * Builds the daily cash report as one HTML page and shows it. Documento chains the sections in a
 * fixed order. Each section queries the day's records with the date as its parameter, which
 * CostoVenta binds twice. Each opens a table with Inicio, adds one escaped row per record while
 * summing its columns, and closes the table with FilaTotales. Money sums go through Dinero to the
 * centavo and print in whole units, while quantities are summed as doubles. ventas catches any
 * std::exception raised while building, tells the person and answers false; otherwise it passes
 * the page to ReporteHtml.
 */
#include "reports/html/VbReport.h"
#include "data/Dinero.h"
#include "data/DAO_XX0100.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/TextoSinMayusculas.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "pos_printing/DisenoPos.h"

#include <QVector>
#include <exception>

namespace vb_report {

// The paid value of a sales line: its value, or base plus tax when it was discounted (10 or more).
const QString kPagado = QStringLiteral(
    "CASE WHEN Valor - (COALESCE(ImpVr, 0) + COALESCE(BImp, 0)) < 10 THEN Valor ELSE COALESCE(ImpVr, 0) + COALESCE(BImp, 0) END");
// The discount is that same difference when it is 10 or more, else 0. For example, Valor 12000
// with ImpVr 1900 and BImp 9000 leaves 1100: kPagado then counts the line as 10900 and kDescuento
// as 1100.
const QString kDescuento = QStringLiteral(
    "CASE WHEN Valor - COALESCE(ImpVr, 0) - COALESCE(BImp, 0) < 10 THEN 0 ELSE Valor - COALESCE(ImpVr, 0) - COALESCE(BImp, 0) END");
// The quantity counts only on lines that carry a discount, under the same 10-unit threshold.
const QString kCantDescuento = QStringLiteral("CASE WHEN Valor - COALESCE(ImpVr, 0) - COALESCE(BImp, 0) < 10 THEN 0 ELSE Cantidad END");

// A figure grouped in whole units: a quantity, a margin, or an amount of money.
QString Monto(double x)
{
    // No decimals are printed; the same format serves quantities, margins and amounts.
    return FormatoDecimales(x, 0);
}
QString Monto(::Dinero x)
{
    return x.Texto(0);
}

QString Texto(const QVariant& v)
{
    // Cell texts are HTML-escaped so that names containing < or & do not break the table; null
    // gives an empty text.
    return v.isNull() ? QString() : v.toString().toHtmlEscaped();
}

double Numero(const QVariant& v)
{
    // Null reads as 0, so missing values add nothing to the sums.
    return v.isNull() ? 0 : v.toDouble();
}
// A stored sum of money, to the centavo; null is nothing.
::Dinero Importe(const QVariant& v)
{
    return ::Dinero::DeCampo(v);
}

QString Centrado(double x)
{
    // The number in TextoNumero's form, wrapped in center tags.
    return QStringLiteral("<center>") + TextoNumero(x) + QStringLiteral("</center>");
}

// Cell openings: kA and kD draw only the left border, kB and kC add left padding, and kC also sets
// a 150px width; the kT openings are header cells with a full border, used in the total rows.
const QString kA = QStringLiteral("<td style='border-left: #000 solid 1px;'>");
const QString kB = QStringLiteral("<td style='border-left: #000 solid 1px; padding-left: 5px'>");
const QString kC = QStringLiteral("<td style='border-left: #000 solid 1px; width: 150px; padding-left: 5px'>");
const QString kD = QStringLiteral("<td style='border-left: #000 solid 1px'>");
const QString kTA = QStringLiteral("<th style='border: #000 solid 1px; '>");
const QString kTC = QStringLiteral("<th style='border: #000 solid 1px; width: 150px; padding-left: 5px'>");
const QString kTD = QStringLiteral("<th style='border: #000 solid 1px;'>");

// A header column: its width in pixels and its title, which Inicio writes as given, without
// escaping.
struct Columna {
    int ancho;
    QString titulo;
};

// The start of a section: its title, the table and its header row.
QString Inicio(const QString& titulo, const QVector<Columna>& columnas)
{
    QString h = QStringLiteral("<h2>") + titulo + QStringLiteral("</h2>") +
                QStringLiteral("<table style='border-collapse: collapse; border: #000 solid 1px; font-size: 10px'><tr>");
    for (const Columna& c : columnas)
        h += QStringLiteral("<th style='border: #000 solid 1px; width: %1px;'>").arg(c.ancho) + c.titulo + QStringLiteral("</th>");
    return h + QStringLiteral("</tr>");
}

QString Celda(const QString& apertura, const QString& contenido)
{
    // Closes a data cell; apertura sets its border and width.
    return apertura + contenido + QStringLiteral("</td>");
}

QString Total(const QString& apertura, const QString& contenido)
{
    // Closes a totals cell opened with one of the kT openings.
    return apertura + contenido + QStringLiteral("</th>");
}

QString FilaTotales(const QString& celdas)
{
    // Every section's table ends here: the row starts with a "Total" cell and carries the closing
    // table tag, so a section that skipped this call would leave its table open.
    return QStringLiteral("<tr><th style='border: #000 solid 1px; padding-left: 5px'>Total</th>") + celdas + QStringLiteral("</tr></table>");
}

Recordset Consulta(const QString& sql, const QDate& fecha)
{
    // The single ? of each section's query is bound to the day.
    return ConnAdmin->Query(sql, {fecha});
}

QString Ventas(const QDate& fecha, bool porArea)
{
    // Paid value, quantity, tax and base are summed per group, with kPagado deciding the paid
    // value of each line.
    const QString campos = QStringLiteral("SUM(%1) AS Val, SUM(Cantidad) AS Cant, SUM(ImpVr) AS Imp, SUM(BImp) AS Base").arg(kPagado);
    // By area, the rows group on CodigoC alone; otherwise they group by product within area, with
    // the area as an extra last column. In both cases field 0 is the row label.
    Recordset rs = Consulta(porArea ? QStringLiteral("SELECT CodigoC AS Area, %1 FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? "
                                                     "GROUP BY CodigoC ORDER BY CodigoC").arg(campos)
                                    : QStringLiteral("SELECT NombreProducto, %1, CodigoC AS AREA FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? "
                                                     "GROUP BY NombreProducto, CodigoC ORDER BY CodigoC, NombreProducto").arg(campos),
                            fecha);
    QVector<Columna> columnas{{300, porArea ? QStringLiteral("Area") : QStringLiteral("Nombre")}, {100, QStringLiteral("Cantidad")},
                              {100, QStringLiteral("Impuesto")}, {100, QStringLiteral("Base Impuesto")}, {100, QStringLiteral("Total Pagado")}};
    if (!porArea)
        columnas << Columna{200, QStringLiteral("Area")};
    QString h = Inicio(porArea ? QStringLiteral("Ventas por Area de Preparacion") : QStringLiteral("Ventas"), columnas);
    double cant = 0;
    ::Dinero imp, base, val;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double c = Numero(rs.Field(QStringLiteral("Cant")));
        const ::Dinero i = Importe(rs.Field(QStringLiteral("Imp"))), b = Importe(rs.Field(QStringLiteral("Base"))),
                       v = Importe(rs.Field(QStringLiteral("Val")));
        // Quantity is centred, and the tax, base and paid value print in whole units.
        h += QStringLiteral("<tr>") + Celda(kA, Texto(rs.Field(0))) +
             Celda(kA, QStringLiteral("<center>") + TextoNumero(c) + QStringLiteral(" </center>")) + Celda(kA, Monto(i)) +
             Celda(kA, Monto(b) + QLatin1Char(' ')) + Celda(kA, Monto(v));
        if (!porArea)
            h += Celda(kA, Texto(rs.Field(QStringLiteral("AREA"))));
        h += QStringLiteral("</tr>");
        cant += c;
        imp += i;
        base += b;
        val += v;
    }
    // The totals row carries quantity, tax, base and paid value after the Total cell; in the
    // product view, the Area column gets no total cell.
    return h + FilaTotales(Total(kTA, Centrado(cant)) + Total(kTA, Monto(imp)) + Total(kTA, Monto(base)) + Total(kTA, Monto(val)));
}

QString Cajeros(const QDate& fecha)
{
    // Cashiers are summed from the 'Valor recibido ventas' lines by absolute value, so the
    // received amounts add up positive whatever their stored sign.
    Recordset rs = Consulta(QStringLiteral("SELECT Mesero, SUM(ABS(Valor)) AS Val FROM CONGEN WHERE NombreProducto = 'Valor recibido ventas' "
                                           "AND fecha = ? GROUP BY Mesero ORDER BY Mesero"),
                            fecha);
    QString h = Inicio(QStringLiteral("Ventas por Cajero"), {{300, QStringLiteral("Cajero")}, {100, QStringLiteral("Valor")}});
    ::Dinero val;
    for (; !rs.Eof(); rs.MoveNext()) {
        const ::Dinero v = Importe(rs.Field(QStringLiteral("Val")));
        h += QStringLiteral("<tr>") + Celda(kA, Texto(rs.Field(QStringLiteral("Mesero")))) + Celda(kA, Monto(v)) + QStringLiteral("</tr>");
        val += v;
    }
    return h + FilaTotales(Total(kTA, Monto(val)));
}

// A cross-tab of paid sales: one row per label, one column per preparation area. The database
// sums each cell; the pivot only lays the sums out.
QString Cruzada(const QString& titulo, const QString& primera, const QString& sql, const QDate& fecha)
{
    // TablaCruzada pivots the day's labelled sums: field 0 is the label and each further field is
    // an area, so the columns and their totals start at index 1.
    Recordset datos = ConnAdmin->Query(sql, {fecha});
    Recordset rs = TablaCruzada(datos, {QStringLiteral("Rotulo")}, QStringLiteral("Area"), QStringLiteral("Val"));
    const QStringList campos = rs.Campos();
    QString h = QStringLiteral("<h2>") + titulo + QStringLiteral("</h2>") +
                QStringLiteral("<table style='border-collapse: collapse; border: #000 solid 1px; font-size: 10px'><tr>") +
                QStringLiteral("<th style='border: #000 solid 1px; width: 300px;'>") + primera + QStringLiteral("</th>");
    for (int i = 1; i < campos.size(); ++i)
        h += QStringLiteral("<th style='border: #000 solid 1px; width: 100px;'>") + campos[i].toHtmlEscaped() + QStringLiteral("</th>");
    h += QStringLiteral("</tr>");
    // One total per field; index 0 belongs to the label and stays unused.
    QVector<::Dinero> totales(campos.size());
    for (; !rs.Eof(); rs.MoveNext()) {
        h += QStringLiteral("<tr>") + Celda(kA, Texto(rs.Field(0)));
        for (int i = 1; i < campos.size(); ++i) {
            const QVariant v = rs.Field(i);
            // A label that sold nothing of an area leaves its cell empty.
            h += QStringLiteral("<td style='border: #000 solid 1px; width: 100px;'>") + (v.isNull() ? QString() : Monto(Importe(v))) +
                 QStringLiteral("</td>");
            // A null cell adds only what Importe gives for it to the area total.
            totales[i] += Importe(v);
        }
        h += QStringLiteral("</tr>");
    }
    QString t;
    for (int i = 1; i < campos.size(); ++i)
        t += QStringLiteral("<th style='border: #000 solid 1px; width: 100px;'>") + Monto(totales[i]) + QStringLiteral("</th>");
    return h + FilaTotales(t);
}

QString Descuentos(const QDate& fecha)
{
    Recordset rs = Consulta(QStringLiteral("SELECT NombreProducto, SUM(%1) AS Descuento, SUM(%2) AS cDesc FROM CONGEN "
                                           "WHERE concepto = 'Ventas' AND fecha = ? GROUP BY NombreProducto ORDER BY NombreProducto")
                                .arg(kDescuento, kCantDescuento),
                            fecha);
    QString h = Inicio(QStringLiteral("Descuentos"), {{300, QStringLiteral("Nombre")}, {100, QStringLiteral("Cantidad")}, {100, QStringLiteral("Descuento")}});
    double cant = 0;
    ::Dinero desc;
    for (; !rs.Eof(); rs.MoveNext()) {
        const ::Dinero d = Importe(rs.Field(QStringLiteral("Descuento")));
        const double c = Numero(rs.Field(QStringLiteral("cDesc")));
        // Products whose summed discount is zero or below are left out, and their quantity stays
        // out of the total.
        if (d <= ::Dinero())
            continue;
        h += QStringLiteral("<tr>") + Celda(kA, Texto(rs.Field(QStringLiteral("NombreProducto")))) + Celda(kA, Monto(c)) + Celda(kA, Monto(d)) +
             QStringLiteral("</tr>");
        cant += c;
        desc += d;
    }
    return h + FilaTotales(Total(kTA, Monto(cant)) + Total(kTA, Monto(desc)));
}

QString Compras(const QDate& fecha)
{
    // The base is computed here as value minus tax, and the concept test is built by
    // texto_sin_mayusculas::Igual.
    Recordset rs = Consulta(QStringLiteral("SELECT NombreProducto, SUM(Valor) AS Valor, SUM(Cantidad) AS Cantidad, SUM(ImpVr) AS ImpVr, "
                                           "SUM(Valor - COALESCE(ImpVr, 0)) AS BImp FROM CONGEN WHERE %1 AND fecha = ? "
                                           "GROUP BY NombreProducto ORDER BY NombreProducto")
                                .arg(texto_sin_mayusculas::Igual(QStringLiteral("concepto"), QStringLiteral("Compras y Gastos"))),
                            fecha);
    // Unlike the sales tables, the figure columns here are 150px wide through kC, whatever width
    // their headers ask for.
    QString h = Inicio(QStringLiteral("Compras y Gastos"), {{300, QStringLiteral("Nombre")}, {50, QStringLiteral("Cantidad")}, {50, QStringLiteral("Impuesto")},
                                                            {50, QStringLiteral("Base Impuesto")}, {50, QStringLiteral("Total")}});
    double cant = 0;
    ::Dinero imp, base, val;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double c = Numero(rs.Field(QStringLiteral("Cantidad")));
        const ::Dinero i = Importe(rs.Field(QStringLiteral("ImpVr"))), b = Importe(rs.Field(QStringLiteral("BImp"))),
                       v = Importe(rs.Field(QStringLiteral("Valor")));
        h += QStringLiteral("<tr>") + Celda(kB, Texto(rs.Field(QStringLiteral("NombreProducto")))) + Celda(kC, Centrado(c)) + Celda(kC, Monto(i)) +
             Celda(kC, Monto(b)) + Celda(kC, Monto(v)) + QStringLiteral("</tr>");
        cant += c;
        imp += i;
        base += b;
        val += v;
    }
    return h + FilaTotales(Total(kTC, Centrado(cant)) + Total(kTC, Monto(imp)) + Total(kTC, Monto(base)) + Total(kTC, Monto(val)));
}

QString Cortesias(const QDate& fecha)
{
    // Courtesies come from RVENT for every concept starting with 'Cortesia', grouped by product
    // and concept.
    Recordset rs = Consulta(QStringLiteral("SELECT NombreProducto, SUM(Valor) AS Val, SUM(Cantidad) AS Cant, Concepto FROM RVENT "
                                           "WHERE Concepto LIKE 'Cortesia%' AND Fecha = ? GROUP BY NombreProducto, Concepto ORDER BY Concepto, NombreProducto"),
                            fecha);
    QString h = Inicio(QStringLiteral("Cortesias"), {{300, QStringLiteral("Nombre")}, {50, QStringLiteral("Cantidad")}, {50, QStringLiteral("Valor")},
                                                     {50, QStringLiteral("Concepto")}});
    double cant = 0;
    ::Dinero val;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double c = Numero(rs.Field(QStringLiteral("Cant")));
        const ::Dinero v = Importe(rs.Field(QStringLiteral("Val")));
        h += QStringLiteral("<tr>") + Celda(kB, Texto(rs.Field(QStringLiteral("NombreProducto")))) + Celda(kC, Centrado(c)) + Celda(kC, Monto(v)) +
             Celda(kC, Texto(rs.Field(QStringLiteral("Concepto")))) + QStringLiteral("</tr>");
        cant += c;
        val += v;
    }
    // The Concepto column closes with an empty total cell.
    return h + FilaTotales(Total(kTC, Centrado(cant)) + Total(kTC, Monto(val)) + Total(kTC, QString()));
}

QString Anulaciones(const QDate& fecha)
{
    // Each deleted order line is its own row, ordered by idComanda; fields are read by position,
    // in the order of the select.
    Recordset rs = Consulta(QStringLiteral("SELECT NombreProducto, Cantidad, Valor, idFactura, Hora, Mesero, HoraCorrec, Responsable "
                                           "FROM CORRECCIONES WHERE Fecha = ? AND Concepto = 'Comanda Borrada' ORDER BY idComanda"),
                            fecha);
    QString h = Inicio(QStringLiteral("Anulaciones"),
                       {{300, QStringLiteral("Nombre")}, {50, QStringLiteral("Cantidad")}, {50, QStringLiteral("Valor")}, {50, QStringLiteral("Factura No")},
                        {50, QStringLiteral("Hora Registro")}, {50, QStringLiteral("Mesero")}, {50, QStringLiteral("Hora Eliminacion")},
                        {50, QStringLiteral("Responsable Eliminacion")}});
    double cant = 0;
    ::Dinero val;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double c = Numero(rs.Field(1));
        const ::Dinero v = Importe(rs.Field(2));
        h += QStringLiteral("<tr>") + Celda(kB, Texto(rs.Field(0))) + Celda(kD, Monto(c)) + Celda(kD, Monto(v));
        // Fields 3 to 7 are the invoice, entry time, waiter, deletion time and person responsible,
        // printed as escaped text.
        for (int i = 3; i < 8; ++i)
            h += Celda(kD, Texto(rs.Field(i)));
        h += QStringLiteral("</tr>");
        cant += c;
        val += v;
    }
    return h + FilaTotales(Total(kTD, Monto(cant)) + Total(kTD, Monto(val)));
}

QString CostoVenta(const QDate& fecha)
{
    // The sale value is the product's taxable base of the day as stored with its lines; a
    // product without lines falls back to its summary subtotal.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT R.NombreProducto, R.Cantidad AS Cant, COALESCE(B.Base, R.SubTotal) AS Val, ABS(R.Costo * R.Cantidad) AS CostoP FROM RVENT R "
        "LEFT JOIN (SELECT NombreProducto, SUM(BImp) AS Base FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? GROUP BY NombreProducto) B "
        "ON B.NombreProducto = R.NombreProducto WHERE R.Fecha = ? AND R.Concepto = 'Ventas' ORDER BY R.Id"),
                                    {fecha, fecha});
    QString h = Inicio(QStringLiteral("Costo de Venta"), {{300, QStringLiteral("Nombre")}, {50, QStringLiteral("Cantidad")}, {50, QStringLiteral("Valor Venta")},
                                                          {50, QStringLiteral("Costo")}, {50, QStringLiteral("Utilidad")}});
    ::Dinero val, costo;
    for (; !rs.Eof(); rs.MoveNext()) {
        const ::Dinero v = Importe(rs.Field(QStringLiteral("Val"))), c = Importe(rs.Field(QStringLiteral("CostoP")));
        // The margin is 100 × (1 − cost / sale): a sale of 10000 with a cost of 6000 gives "40% ".
        // A zero sale value leaves the cell empty instead of dividing by zero.
        const QString margen = !v.EsCero() ? Monto(100 * (1 - c.Valor() / v.Valor())) + QStringLiteral("% ") : QString();
        h += QStringLiteral("<tr>") + Celda(kB, Texto(rs.Field(QStringLiteral("NombreProducto")))) + Celda(kC, Monto(Numero(rs.Field(QStringLiteral("Cant"))))) +
             Celda(kC, Monto(v)) + Celda(kC, Monto(c)) + Celda(kC, margen) + QStringLiteral("</tr>");
        val += v;
        costo += c;
    }
    // Only the sale value and cost have totals; the quantity and margin cells stay empty.
    return h + FilaTotales(Total(kTC, QString()) + Total(kTC, Monto(val)) + Total(kTC, Monto(costo)) + Total(kTC, QString()));
}

} // namespace vb_report

QString VbReport::EstiloHtml()
{
    // Body and span text use a 10px sans-serif face; table cells use 9px with left padding.
    return QStringLiteral(
        "<style>body{font-family: Arial,Helvetica Neue,Helvetica,sans-serif;font-size: 10px;font-style: normal;font-variant: normal;"
        "font-weight: 400;}span{font-family: Arial,Helvetica Neue,Helvetica,sans-serif;font-size: 10px;font-style: normal;"
        "font-variant: normal;font-weight: 400;}td{font-size: 9px;padding-left: 5px}</style>");
}

QString VbReport::EncabezadoHtml()
{
    DAO_XX0100 ajustes;
    QString h;
    // An identity line is kept when it has text and DAO_XX0100 marks its row visible; each kept
    // line is escaped and followed by a line break.
    for (const auto& [fila, texto] : DisenoPos::LineasIdentidad())
        if (!texto.trimmed().isEmpty() && ajustes.EsVisible(fila))
            h += texto.toHtmlEscaped() + QStringLiteral("<br/>");
    return h;
}

QString VbReport::Documento(const QDate& fecha)
{
    using namespace vb_report;
    const QString dia = fecha.toString(QStringLiteral("dd/MM/yyyy"));
    // The heading carries the day as dd/MM/yyyy, followed by the identity lines.
    QString cuerpo = QStringLiteral("<h1>COMPROBANTE DE INFORME DIARIO CAJA ") + dia + QStringLiteral("</h1>") + EncabezadoHtml();
    // Sections follow in this order: sales by product, sales by area, cashiers, waiters, service
    // zones, discounts, purchases, courtesies, deletions and cost of sales.
    cuerpo += Ventas(fecha, false);
    cuerpo += Ventas(fecha, true);
    cuerpo += Cajeros(fecha);
    cuerpo += Cruzada(QStringLiteral("Ventas por Mesero"), QStringLiteral("Mesero"),
                      QStringLiteral("SELECT Mesero AS Rotulo, CodigoC AS Area, SUM(%1) AS Val FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? "
                                     "GROUP BY Mesero, CodigoC ORDER BY Mesero")
                          .arg(kPagado),
                      fecha);
    // Zones by id, which the floor-plan editor keeps equal to their position.
    cuerpo += Cruzada(QStringLiteral("Venta por Area de Servicio"), QStringLiteral("Zona"),
                      QStringLiteral("SELECT COALESCE(Z.Nombre, 'Sin zona') AS Rotulo, C.CodigoC AS Area, SUM(%1) AS Val FROM CONGEN C "
                                     "INNER JOIN MESAS M ON C.idmesa = M.idmesa LEFT JOIN ZONAS Z ON Z.id = M.Zona "
                                     "WHERE C.concepto = 'Ventas' AND C.fecha = ? GROUP BY M.Zona, Z.Nombre, C.CodigoC ORDER BY M.Zona")
                          .arg(kPagado),
                      fecha);
    cuerpo += Descuentos(fecha);
    cuerpo += Compras(fecha);
    cuerpo += Cortesias(fecha);
    cuerpo += Anulaciones(fecha);
    cuerpo += CostoVenta(fecha);
    // The page declares UTF-8 and carries the style and a title with the same day as its heading.
    return QStringLiteral("<html><head><meta charset='utf-8'>") + EstiloHtml() + QStringLiteral("<title>COMPROBANTE DE INFORME DIARIO CAJA ") + dia +
           QStringLiteral("</title></head>") + cuerpo + QStringLiteral("</html>");
}

bool VbReport::ventas(const QDate& fecha, const QDate&)
{
    // The second date is not read; the report covers fecha alone.
    QString html;
    // Any std::exception thrown while the queries run or the page is built stops the report with a
    // message naming its cause.
    try {
        html = Documento(fecha);
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("No se pudo preparar el informe diario de caja: %1").arg(QString::fromUtf8(e.what())),
                       QStringLiteral("Informe diario de caja"));
        return false;
    }
    ReporteHtml(html);
    // Success means ReporteHtml left a last page that is not empty.
    return !UltimoReporteHtml().isEmpty();
}
