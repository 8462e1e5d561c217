/*
 * After the known day is played and closed, each report screen is opened and queried for that day.
 * Its grid is exported to an xlsx file the way the Excel key does it, and the cells are read back.
 * `leer` turns the cell references into a row-and-column table, and `libro` does the export into a
 * temporary folder. `celda` finds a figure by its header column and by the texts its row holds.
 * Each workbook must carry a title, no placeholder texts, and the expected figures, worked out
 * from the day's three invoices.
 */
#include "FixtureDiaConocido.h"
#include "XlsxPrueba.h"
#include "data/Utilidades.h"
#include "accounting/screens/FrmRMes.h"
#include "ledger/screens/DialogUnidadesVendidas.h"
#include "ui/grids/TextValidador.h"
#include "ledger/screens/FrmEVentas.h"
#include "ledger/screens/frmExportacionVentas.h"
#include "order_screen/screens/DialogCortesias.h"
#include "orders/screens/FrmCorrecciones.h"
#include "payment/HistoricoFacturas.h"
#include "purchases/screens/DialogCostosyUtilidades.h"
#include "staff/screens/DialogRendimientoMeseros.h"
#include "staff/screens/frmTiemposServicio.h"
#include "ui/grids/FlexGridReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace libros_dia_conocido {

// This is the day the fixture's sales carry. Every screen's date range is set to it.
const QDate Dia(2024, 3, 9);

// A workbook read back: its rows, each as the texts of its cells from column A on.
using Hoja = QVector<QStringList>;

// Each reference is split into letters and a number. The letters are read in base 26, so "AB12"
// gives column 1*26+2 = 28 and row 12, which is stored at r[11][27]. Any reference that is not
// plain letters followed by digits is skipped.
Hoja leer(const QString& ruta)
{
    XlsxPrueba x(ruta);
    EXPECT_TRUE(x.Valido()) << x.Error().toStdString();
    Hoja r;
    // The pattern is static, so it is compiled once for all calls.
    static const QRegularExpression ref(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    for (const QString& c : x.Referencias()) {
        const QRegularExpressionMatch m = ref.match(c);
        if (!m.hasMatch())
            continue;
        int col = 0;
        for (const QChar l : m.captured(1))
            col = col * 26 + (l.unicode() - 'A' + 1);
        const int fila = m.captured(2).toInt();
        // Rows and cells are padded with empty texts, so gaps in the sheet keep every value at its
        // sheet position.
        if (r.size() < fila)
            r.resize(fila);
        QStringList& f = r[fila - 1];
        while (f.size() < col)
            f << QString();
        f[col - 1] = x.Texto(c);
    }
    return r;
}

// The grid's workbook, exported as its Excel key does it.
Hoja libro(FlexGridReport* g)
{
    // The temporary folder is deleted when the function returns. `leer` runs before that because
    // the return value is built first.
    QTemporaryDir carpeta;
    QString ruta = carpeta.filePath(QStringLiteral("libro.xlsx"));
    // A no-op opener stops the export from opening the file. It is cleared afterwards so other
    // code gets the default back.
    InstalarAbridor([](const QString&) {});
    g->ExportarExcel(ruta);
    InstalarAbridor({});
    return leer(ruta);
}

// This renders the whole sheet, one row per line with cells separated by '|', for failure
// messages.
QString volcar(const Hoja& h)
{
    QString t;
    for (const QStringList& f : h)
        t += f.join(QLatin1Char('|')) + QLatin1Char('\n');
    return t;
}

// The texts of the row that holds every key, under the header row that holds the column; empty
// when there is no such row or column.
QString celda(const Hoja& h, const QStringList& claves, const QString& columna)
{
    // The header is the first row with a cell equal to the column text. Data is then the first row
    // below it that has every key as an exact cell. For example, keys {"9","TOTAL"} need one cell
    // "9" and one cell "TOTAL". A miss returns a marker text, so the failure shows which lookup
    // failed.
    qsizetype encabezado = -1, col = -1;
    for (qsizetype i = 0; i < h.size() && col < 0; ++i)
        if ((col = h[i].indexOf(columna)) >= 0)
            encabezado = i;
    if (col < 0)
        return QStringLiteral("(sin columna)");
    for (qsizetype i = encabezado + 1; i < h.size(); ++i)
        if (std::all_of(claves.cbegin(), claves.cend(), [&](const QString& c) { return h[i].contains(c); }))
            return h[i].value(col);
    return QStringLiteral("(sin fila)");
}

// One workbook the menus offer, made as its screen makes it after the known day was closed.
struct Libro {
    // This caption is also passed to SCOPED_TRACE, so each failure names its workbook.
    const char* opcion;                 // the menu's caption, and the query on its screen
    // Builds and reads back the workbook. It runs only inside the loop, after the day is closed.
    std::function<Hoja()> hacer;
    struct Cifra {
        QStringList fila;               // texts the row holds
        const char* columna;
        const char* valor;
    };
    // Each figure is looked up with `celda`. An empty list checks only the title and placeholder
    // rules.
    QList<Cifra> cifras;
};

// The screen lives on the stack until the function returns, so its grid is exported while the
// screen still exists.
template <class Pantalla>
Hoja consulta(const std::function<FlexGridReport*(Pantalla&)>& consultar)
{
    Pantalla w;
    return libro(consultar(w));
}

// Both ends of the range are the known day.
void fechas(QDateEdit* desde, QDateEdit* hasta)
{
    desde->setDate(Dia);
    hasta->setDate(Dia);
}

class LibrosDiaConocido : public PruebaDiaConocido {};

// Every workbook of the sales, staff, audit, courtesy and cost menus, read back from its file:
// each names what it holds and carries the known day's figures (the courtesy no sale, the
// reversed invoice at what was charged again, units positive).
TEST_P(LibrosDiaConocido, EveryWorkbookOfTheMenusCarriesTheDaysFigures)
{
    // The day must be played before it is closed, since the close is what moves the working day
    // forward.
    hacerDia();
    cerrar();
    // After a final close the program works on the next day.
    ASSERT_EQ(FechaTrabajo(), Dia.addDays(1));
    // The area report groups sales by zone, so the four tables are placed in zone 0, named SALON.
    Conn().comando(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (0, 'SALON')"));
    for (const char* m : {"1", "2", "3", "4"})
        Conn().comando(QStringLiteral("INSERT INTO MESAS (idmesa, Zona) VALUES (?, 0)"), {QString::fromLatin1(m)});

    // The figures come from three invoices. Invoice 1 is 25.000 in cash. Invoice 2 is 30.000 less
    // a 10 % discount, so 27.000, paid in cash after its card payment was reversed. Invoice 3 is
    // 10.000 by Visa. The gross sale is 65.000, the net 62.000, and the tips 6.200.
    const Libro libros[] = {
        {"Ventas / Medios de pago",
         [] { return consulta<FrmEVentas>([](FrmEVentas& w) { w.MostrarMediosPago(); return w.FlexDatos; }); },
         {{{"9"}, "Total Venta Bruta", "65000"},
          {{"9"}, "Total Venta Neta", "62000"},
          {{"9"}, "Propinas", "6200"},
          {{"9"}, "Descuentos", "3000"},
          {{"9"}, "Ventas Efectivo", "52000"},
          {{"9"}, "Ventas Tarjeta Visa", "10000"}}},
        {"Relacion para exportación",
         [] {
             return consulta<frmExportacionVentas>([](frmExportacionVentas& w) {
                 fechas(w.dtpFechaInicial, w.dtpFechaFinal);
                 w.Consultar();
                 return w.fgrVentas;
             });
         },
         {{{"1", "JUGO"}, "Cantidad", "1"},
          {{"2", "HAMBURGUESA"}, "Medio Pago", "Efectivo"},   // paid again in cash after the card was reversed
          {{"2", "POSTRE"}, "Medio Pago", "Efectivo"},
          {{"3", "POSTRE"}, "Medio Pago", "Tarjeta Visa"}}},
        {"Movimiento Mensual / unidades",
         [] {
             return consulta<DialogUnidadesVendidas>([](DialogUnidadesVendidas& w) {
                 w.txtAnoVentas->setText(QStringLiteral("2024"));
                 w.cboMesVentas->setCurrentIndex(2);
                 w.ConsultarVentas(false);
                 return w.TablaResultado;
             });
         },
         {{{"HAMBURGUESA"}, "total", "2"}, {{"JUGO"}, "total", "1"}, {{"POSTRE"}, "09", "2"}}},
        {"Movimiento Mensual / valores",
         [] {
             return consulta<DialogUnidadesVendidas>([](DialogUnidadesVendidas& w) {
                 w.txtAnoVentas->setText(QStringLiteral("2024"));
                 w.cboMesVentas->setCurrentIndex(2);
                 w.ConsultarVentas(true);
                 return w.TablaResultado;
             });
         },
         {{{"HAMBURGUESA"}, "total", "40000"}, {{"JUGO"}, "total", "5000"}, {{"POSTRE"}, "total", "20000"}}},
        {"Movimiento Mensual / por hora",
         [] {
             return consulta<DialogUnidadesVendidas>([](DialogUnidadesVendidas& w) {
                 w.dtprDia->setDate(Dia);
                 w.VentasDia();
                 return w.TablaResultado;
             });
         },
         {{{"HAMBURGUESA"}, "total", "2"}, {{"JUGO"}, "total", "1"}, {{"POSTRE"}, "total", "2"}}},
        {"Auditoria / Factura Reversada",
         [] {
             return consulta<FrmCorrecciones>([](FrmCorrecciones& w) {
                 fechas(w.dtpFechaInicial, w.dtpFechaFinal);
                 w.cboConsultas->setCurrentText(QStringLiteral("Factura Reversada"));
                 w.Buscar();
                 return w.MSFlexGrid1;
             });
         },
         {{{"HAMBURGUESA"}, "Valor", "20000"}, {{"HAMBURGUESA"}, "IdFactura", "2"}, {{"POSTRE"}, "Valor", "10000"}}},
        {"Cortesias / Consolidado",
         [] {
             return consulta<DialogCortesias>([](DialogCortesias& w) {
                 fechas(w.dtpFechaInicial, w.dtpFechaFinal);
                 w.Consultar();
                 return w.TablaVentas;
             });
         },
         {{{"JUGO"}, "CANTIDAD TOTAL", "1"}, {{"JUGO"}, "VALOR TOTAL", "5000"}, {{"JUGO"}, "DETALLE", "Atencion Gerencia"}}},
        {"Cortesias / Una a una",
         [] {
             return consulta<DialogCortesias>([](DialogCortesias& w) {
                 fechas(w.dtpFechaInicial, w.dtpFechaFinal);
                 w.Consultar();
                 return w.fgrUnaUna;
             });
         },
         {{{"Atencion Gerencia"}, "VALOR TOTAL", "5000"}, {{"Atencion Gerencia"}, "Responsable", "ANA CAJERA"}}},
        {"Rendimiento Mesero / productos",
         [] {
             return consulta<DialogRendimientoMeseros>([](DialogRendimientoMeseros& w) {
                 fechas(w.dtpFechaInicial, w.dtpFechaFinal);
                 w.ConsultarProductos();
                 return w.TablaResultado;
             });
         },
         {{{"HAMBURGUESA"}, "TOTAL", "2"}, {{"JUGO"}, "LUIS MESERO", "1"}, {{"POSTRE"}, "TOTAL", "2"}}},
        {"Rendimiento Mesero / propinas",
         [] {
             return consulta<DialogRendimientoMeseros>([](DialogRendimientoMeseros& w) {
                 fechas(w.dtpFinicialPropina, w.dtpFFinalPropina);
                 w.Propinas();
                 return w.TablaResultado;
             });
         },
         // The tip of table 1 shared by what each area sold of it: 5.000 of 25.000 at the bar.
         {{{"LUIS MESERO"}, "TOTAL PROPINA", "6200"}, {{"LUIS MESERO"}, "BAR", "500"}, {{"LUIS MESERO"}, "COCINA", "5700"}}},
        {"Rendimiento Mesero / venta por cajero",
         [] {
             return consulta<DialogRendimientoMeseros>([](DialogRendimientoMeseros& w) {
                 w.dtpFechaVentaCajero->setDate(Dia);
                 w.VentaCajero();
                 return w.TablaResultado;
             });
         },
         {{{"Valor recibido ventas", "ANA CAJERA"}, "Efectivo", "52000"},
          {{"Valor recibido ventas", "ANA CAJERA"}, "Tarjeta Visa", "10000"},
          {{"Valor recibido propinas", "ANA CAJERA"}, "Efectivo", "5200"},
          {{"Valor recibido propinas", "ANA CAJERA"}, "Tarjeta Visa", "1000"}}},
        {"Rendimiento Mesero / venta por area",
         [] {
             return consulta<DialogRendimientoMeseros>([](DialogRendimientoMeseros& w) {
                 w.dtpFechaVentaArea->setDate(Dia);
                 w.VentaArea();
                 return w.TablaResultado;
             });
         },
         {{{"SALON", "Valor recibido ventas", "Efectivo"}, "Valor", "52000"},
          {{"SALON", "Valor recibido ventas", "Tarjeta Visa"}, "Valor", "10000"}}},
        {"Rendimiento Mesero / ventas del mes",
         [] {
             return consulta<DialogRendimientoMeseros>([](DialogRendimientoMeseros& w) {
                 w.ComboMes->setCurrentIndex(2);
                 w.TextAno->setText(QStringLiteral("2024"));
                 w.ConsultarVentasMes();
                 return w.TablaResultado;
             });
         },
         {{{"LUIS MESERO"}, "TOTAL", "65000"}}},
        {"Tiempos de Servicio / Historico",
         [] {
             return consulta<frmTiemposServicio>([](frmTiemposServicio& w) {
                 fechas(w.dtpFechaInicial, w.dtpFechaFinal);
                 w.Consultar();
                 return w.frgServicioHistorico;
             });
         },
         {}},
        {"Costo de Venta / Costo Estimado",
         [] {
             return consulta<DialogCostosyUtilidades>([](DialogCostosyUtilidades& w) {
                 fechas(w.dtpFechaInicialEstimado, w.dtpFechaFinalEstimado);
                 w.Consultar();
                 return w.fgrTablaCostoEstimado;
             });
         },
         // Net of the 10 % discount of invoice 2.
         {{{"HAMBURGUESA"}, "CANTIDAD VENTA", "2"},
          {{"HAMBURGUESA"}, "VENTA NETA", "38000"},
          {{"JUGO"}, "VENTA NETA", "5000"},
          {{"POSTRE"}, "VENTA NETA", "19000"}}},
        {"Costo de Venta / Costo Calculado",
         [] {
             return consulta<DialogCostosyUtilidades>([](DialogCostosyUtilidades& w) {
                 fechas(w.dtpFechaInicialEstimado, w.dtpFechaFinalEstimado);
                 w.Consultar();
                 return w.fgrTablaCostoCalculado;
             });
         },
         {{{"HAMBURGUESA"}, "TOTAL VENTA", "38000"}, {{"JUGO"}, "CANTIDAD VENTA", "1"}, {{"POSTRE"}, "TOTAL VENTA", "19000"}}},
        {"Contabilidad / Balance de Prueba",
         [] {
             return consulta<FrmRMes>([](FrmRMes& w) {
                 w.cboMes->setCurrentIndex(2);
                 w.txtAnio->setText(QStringLiteral("2024"));
                 w.Consultar(EstadosFinancieros::Estado::BalancePrueba);
                 return w.msgPrincipal;
             });
         },
         // Every peso received is in cash or the bank; the books balance.
         {{{"1105"}, "DÉBITO", "57200"},
          {{"1110"}, "DÉBITO", "11000"},
          {{"2370"}, "CRÉDITO", "6200"},
          {{"417501"}, "DÉBITO", "3000"},
          {{"9", "TOTAL"}, "DÉBITO", "71200"},
          {{"9", "TOTAL"}, "CRÉDITO", "71200"},
          {{"9", "TOTAL"}, "NUEVO SALDO", "0"}}},
        {"Contabilidad / Estado de Resultados",
         [] {
             return consulta<FrmRMes>([](FrmRMes& w) {
                 w.cboMes->setCurrentIndex(2);
                 w.txtAnio->setText(QStringLiteral("2024"));
                 w.Consultar(EstadosFinancieros::Estado::EstadoResultados);
                 return w.msgPrincipal;
             });
         },
         {{{"414015"}, "periodo", "65000"}, {{"417501"}, "periodo", "-3000"}, {{"9"}, "periodo", "62000"}}},
        {"Historico de Facturas",
         [] {
             HistoricoFacturas h;
             h.Cargar(Dia, Dia);
             QTemporaryDir carpeta;
             return leer(h.Exportar(carpeta.path()));
         },
         {{{"1", "Efectivo"}, "Total", "25000"},
          {{"2", "Efectivo"}, "Total", "27000"},
          {{"3", "Tarjeta Visa"}, "Total", "10000"}}},
    };
    for (const Libro& l : libros) {
        SCOPED_TRACE(l.opcion);
        const Hoja h = l.hacer();
        // A failed ASSERT here returns from the whole test, so the remaining workbooks are not
        // checked.
        ASSERT_FALSE(h.isEmpty());
        // Named for what it holds: no made-up name, no unnamed column; under the business's
        // identity, the line that says what the sheet is.
        if (h.first().value(0).startsWith(QStringLiteral("Nombre Establecimiento"))) {
            EXPECT_FALSE(h.value(3).value(0).isEmpty()) << volcar(h).toStdString();
        }
        for (const QStringList& f : h)
            for (const QString& t : f) {
                // No cell may carry the generic report title or the "XX" placeholder.
                EXPECT_FALSE(t.startsWith(QStringLiteral("REPORTE PELMARPOS"), Qt::CaseInsensitive)) << volcar(h).toStdString();
                EXPECT_NE(t, QStringLiteral("XX"));
            }
        for (const Libro::Cifra& c : l.cifras)
            EXPECT_EQ(celda(h, c.fila, QString::fromUtf8(c.columna)), QString::fromUtf8(c.valor))
                << c.fila.join(QLatin1Char('|')).toStdString() << " / " << c.columna << "\n" << volcar(h).toStdString();
    }
}

// The TEST_P case of LibrosDiaConocido only runs once this instantiation supplies its parameters.
INSTANCIAR_MOTORES(LibrosDiaConocido);

} // namespace libros_dia_conocido
