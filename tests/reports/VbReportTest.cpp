#include "BaseDatosPrueba.h"
#include "Capturas.h"
#include "PersonaGuionada.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "reports/html/VbReport.h"

#include <QFile>
#include <QTextBrowser>

namespace {

// A closed day in history: three sales lines in two preparation areas, one of them discounted,
// one of an account whose table is not on the floor plan, and one whose table is in a zone the
// plan no longer has; the summary rows and a deleted order line.
class VbReportPrueba : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        Conn().comando(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (0, 'TERRAZA'), (1, 'SALON')"));
        Conn().comando(QStringLiteral("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, Alto, ancho) VALUES ('5', 1, 0, 0, 1, 1), "
                                      "('6', 7, 0, 0, 1, 1)"));
        venta(QStringLiteral("HAMBURGUESA <DOBLE> & PAPAS"), QStringLiteral("COCINA"), QStringLiteral("LUIS"), QStringLiteral("5"), 20000, 1481, 18519);
        venta(QStringLiteral("CERVEZA"), QStringLiteral("BAR"), QStringLiteral("ANA"), QStringLiteral("6"), 8000, 593, 7397);   // 10 off
        venta(QStringLiteral("ENSALADA"), QStringLiteral("COCINA"), QStringLiteral("ANA"), QStringLiteral("99"), 6000, 444, 5551);  // 5 off: none
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, mesero, concepto) "
                                      "VALUES ('5', 'Valor recibido ventas', 1, -34000, ?, 'CAJA 1', 'Caja Recibido')"), {dia});
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, SubTotal, Costo) VALUES "
                                      "('Ventas', 'HAMBURGUESA <DOBLE> & PAPAS', 1, 20000, ?, 20000, 9000), "
                                      "('Ventas', 'POSTRE', 1, 0, ?, 0, 100), ('Cortesia Gerencia', 'CAFE', 2, 6000, ?, 6000, 0)"),
                       {dia, dia, dia});
        Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Responsable, Concepto, "
                                      "idFactura, HoraCorrec) VALUES ('LIMONADA', 1, 5000, ?, '12:00:00', 'LUIS', 'GERENTE', 'Comanda Borrada', 0, "
                                      "'12:05:00')"), {dia});
    }
    void venta(const QString& nombre, const QString& area, const QString& mesero, const QString& mesa, double valor, double imp, double base)
    {
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, mesero, estado, concepto, BImp, ImpVr, "
                                      "Impx, CodigoC) VALUES (?, ?, 1, ?, ?, ?, 'Cancelado', 'Ventas', ?, ?, 'IMPOCONSUMO', ?)"),
                       {mesa, nombre, valor, dia, mesero, base, imp, area});
    }
    // The part of the page from a section's title to the end of its table.
    static QString seccion(const QString& html, const QString& titulo)
    {
        const qsizetype i = html.indexOf(QStringLiteral("<h2>") + titulo + QStringLiteral("</h2>"));
        return i < 0 ? QString() : html.mid(i, html.indexOf(QStringLiteral("</table>"), i) - i);
    }
    const QDate dia{2024, 3, 8};
};

TEST_P(VbReportPrueba, LaPaginaDelDiaCerradoSeccionPorSeccion)
{
    const QString html = VbReport().Documento(dia);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><head><meta charset='utf-8'><style>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</html>")));
    EXPECT_EQ(html.count(QStringLiteral("<th")), html.count(QStringLiteral("</th>")));
    // Database texts are escaped.
    EXPECT_TRUE(html.contains(QStringLiteral("HAMBURGUESA &lt;DOBLE&gt; &amp; PAPAS")));
    EXPECT_FALSE(html.contains(QStringLiteral("<DOBLE>")));

    const struct {
        const char* titulo;
        QStringList contiene;
        QStringList noContiene;
    } casos[] = {
        // The discounted beer counts with base plus tax; the salad 5 over is no discount.
        {"Ventas por Area de Preparacion",
         {QStringLiteral("<td style='border-left: #000 solid 1px;'>BAR</td>"), QStringLiteral("7.990</td>"), QStringLiteral("26.000</td>"),
          QStringLiteral("<th style='border: #000 solid 1px; '>33.990</th>")},
         {}},
        {"Ventas por Cajero", {QStringLiteral("CAJA 1</td>"), QStringLiteral("34.000</th>")}, {}},
        // LUIS sold nothing at the bar: an empty cell, no change to that column's total.
        {"Ventas por Mesero",
         {QStringLiteral("<th style='border: #000 solid 1px; width: 100px;'>BAR</th>"),
          QStringLiteral("LUIS</td><td style='border: #000 solid 1px; width: 100px;'></td><td style='border: #000 solid 1px; width: 100px;'>20.000</td>"),
          QStringLiteral("<th style='border: #000 solid 1px; width: 100px;'>7.990</th><th style='border: #000 solid 1px; width: 100px;'>26.000</th>")},
         {}},
        // Zones by id; a zone the plan no longer has reads "Sin zona"; a table off the plan is out.
        {"Venta por Area de Servicio",
         {QStringLiteral(">SALON</td>"), QStringLiteral(">Sin zona</td>"),
          QStringLiteral("<th style='border: #000 solid 1px; width: 100px;'>7.990</th><th style='border: #000 solid 1px; width: 100px;'>20.000</th>")},
         {QStringLiteral("TERRAZA")}},
        {"Descuentos", {QStringLiteral("CERVEZA</td>"), QStringLiteral(">10</td>")}, {QStringLiteral("ENSALADA"), QStringLiteral("HAMBURGUESA")}},
        {"Cortesias", {QStringLiteral("CAFE</td>"), QStringLiteral("Cortesia Gerencia</td>"), QStringLiteral("6.000</th>")}, {}},
        {"Anulaciones", {QStringLiteral("LIMONADA</td>"), QStringLiteral("GERENTE</td>"), QStringLiteral("5.000</th>")}, {}},
        // The sale value is the stored base of the day (18,519), not the subtotal without 8 %;
        // a product without sale value leaves its margin empty.
        {"Costo de Venta",
         {QStringLiteral(">18.519</td>"), QStringLiteral(">51% </td>"),
          QStringLiteral("POSTRE</td><td style='border-left: #000 solid 1px; width: 150px; padding-left: 5px'>1</td>"
                         "<td style='border-left: #000 solid 1px; width: 150px; padding-left: 5px'>0</td>"
                         "<td style='border-left: #000 solid 1px; width: 150px; padding-left: 5px'>100</td>"
                         "<td style='border-left: #000 solid 1px; width: 150px; padding-left: 5px'></td>")},
         {}},
    };
    for (const auto& c : casos) {
        const QString s = seccion(html, QString::fromUtf8(c.titulo));
        ASSERT_FALSE(s.isEmpty()) << c.titulo;
        for (const QString& t : c.contiene)
            EXPECT_TRUE(s.contains(t)) << c.titulo << ": " << t.toStdString() << "\n" << s.toStdString();
        for (const QString& t : c.noContiene)
            EXPECT_FALSE(s.contains(t)) << c.titulo << ": " << t.toStdString();
    }

    QTextBrowser vista;
    vista.resize(1366, 768);
    vista.setHtml(html);
    GuardarCaptura(&vista, QStringLiteral("printing_reports"), QStringLiteral("informe_diario_html"));
}

TEST_P(VbReportPrueba, UnDiaSinFilasMuestraCadaSeccionConTotalesEnCero)
{
    const QString html = VbReport().Documento(QDate(2020, 1, 1));
    for (const char* t : {"Ventas", "Ventas por Area de Preparacion", "Ventas por Cajero", "Ventas por Mesero", "Venta por Area de Servicio",
                          "Descuentos", "Compras y Gastos", "Cortesias", "Anulaciones", "Costo de Venta"})
        EXPECT_FALSE(seccion(html, QString::fromUtf8(t)).isEmpty()) << t;
    EXPECT_TRUE(seccion(html, QStringLiteral("Ventas")).contains(QStringLiteral("<center>0</center></th>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<td")));
}

TEST_P(VbReportPrueba, ElInformeSeEscribeEnteroYSeAbreUnoPorInforme)
{
    QStringList abiertos;
    InstalarAbridor([&](const QString& r) { abiertos << r; });
    ASSERT_TRUE(VbReport().ventas(dia, dia.addDays(3)));
    ASSERT_TRUE(VbReport().ventas(dia));
    ASSERT_EQ(abiertos.size(), 2);
    // Two reports in the same second keep both files.
    EXPECT_NE(abiertos[0], abiertos[1]);
    for (const QString& ruta : abiertos) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        const QByteArray datos = f.readAll();
        EXPECT_TRUE(datos.startsWith("\xEF\xBB\xBF<html>"));
        EXPECT_TRUE(datos.contains("COMPROBANTE DE INFORME DIARIO CAJA 08/03/2024"));
    }

    // A folder that cannot be written: the person is told and nothing is opened.
    PersonaGuionada persona;
    const QByteArray temporal = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc");   // no file can be made there, not even by root
    EXPECT_FALSE(VbReport().ventas(dia));
    qputenv("TMPDIR", temporal);
    InstalarAbridor({});
    EXPECT_EQ(abiertos.size(), 2);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("No se pudo escribir el informe"))) << persona.Ultimo().toStdString();
}

} // namespace

INSTANCIAR_MOTORES(VbReportPrueba);
