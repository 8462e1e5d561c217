// A sales invoice of 100 lines laid out and written as a workbook, beside the same cells, formats,
// merges, heights and page setup written by bare libxlsxwriter calls.
// Build with -DPELMAR_BENCH=ON; run build-bench/bin/bench_documentos_excel.
#include "FechaBench.h"
#include "export/DocumentosExcel.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <xlsxwriter.h>

namespace {

// Every figure below depends on this count: both benchmarks get their lines from factura(), so
// each writes 100 lines, and the direct sheet's totals start on row 111.
constexpr int Lineas = 100;
// Created in main before the benchmarks run and reset after them. Its path goes to
// setCarpetaDocumentos, and the direct benchmark writes its file inside it, so it must exist for
// the whole run.
std::unique_ptr<QTemporaryDir> carpeta;

// Each line has quantity 1 + i % 5 and value quantity × 12500, so the unit price is always 12500.
// For example, i = 7 gives quantity 3 and value 37500. The taxes, discount and total are fixed
// figures and are not summed from the lines.
DocumentoFacturaVenta factura()
{
    DocumentoFacturaVenta d;
    d.emisor = {QStringLiteral("Café Pelmar"), QStringLiteral("900123456-7"), QStringLiteral("Calle 10 # 5-20"), QStringLiteral("6041234"),
                QStringLiteral("3001234567")};
    d.regimenEmisor = QStringLiteral("Comun");
    d.titulo = QStringLiteral("Factura");
    d.numero = 815;
    d.fecha = QDate(2026, 11, 30);
    d.cliente = {57, QStringLiteral("800555111"), QStringLiteral("Eventos Andinos"), QStringLiteral("Cra 7"), QStringLiteral("310"),
                 QStringLiteral("Comun"), TerceroDocumento::Sucursal::Ninguna, {}, {}, {}};
    // Must come after cliente is assigned, because it copies the name from it.
    d.nombreCliente = d.cliente.nombre;
    for (int i = 0; i < Lineas; ++i)
        d.lineas.append({QString::number(100 + i), QStringLiteral("Producto de la carta %1").arg(i), double(1 + i % 5),
                         Dinero::DePesos(qint64(1 + i % 5) * 12500), QStringLiteral("IVA 19%")});
    d.impuestos = {{QStringLiteral("IVA 19%"), Dinero::DePesos(900000), Dinero::DePesos(171000)}};
    d.descuento = Dinero::DePesos(5000);
    d.total = Dinero::DePesos(1066000);
    d.conRetencion = true;
    d.pie = QStringLiteral("Resolución DIAN 18760000001");
    return d;
}

void BM_FacturaVentaExcel(benchmark::State& s)
{
    // The invoice is built once, outside the timed loop, so only the sheet layout and the file
    // write are measured.
    const DocumentoFacturaVenta d = factura();
    // Every iteration writes the same file name again. DoNotOptimize keeps the returned value, so
    // the call cannot be dropped.
    for (auto _ : s)
        benchmark::DoNotOptimize(GuardarDocumento(HojaFacturaVenta(d), QStringLiteral("Factura 815.xlsx")));
}
BENCHMARK(BM_FacturaVentaExcel)->Unit(benchmark::kMillisecond);

// The same sheet through the library alone.
void BM_LibxlsxwriterDirecto(benchmark::State& s)
{
    // Kept as byte arrays outside the loop because libxlsxwriter receives only raw char pointers,
    // which must stay valid until workbook_close.
    const DocumentoFacturaVenta d = factura();
    const QByteArray ruta = QDir(carpeta->path()).filePath(QStringLiteral("directo.xlsx")).toUtf8();
    const QByteArray temporal = QDir::tempPath().toUtf8();
    for (auto _ : s) {
        // Zero-initialised options; only tmpdir is set, which sends the library's scratch files to
        // the system temporary folder.
        lxw_workbook_options op{};
        op.tmpdir = const_cast<char*>(temporal.constData());
        // A new workbook each iteration, so every pass pays the full cost of creating, formatting
        // and writing the file.
        lxw_workbook* wb = workbook_new_opt(ruta.constData(), &op);
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        // Each call adds a new format owned by this workbook. Vertical centring is always set; al,
        // when non-zero, then sets the horizontal alignment, which libxlsxwriter keeps as a
        // separate attribute, so it does not undo the centring. bordes also adds thin top and
        // bottom borders and the font name.
        auto fmt = [&](int tam, bool neg, uint8_t al, const char* num, bool bordes) {
            lxw_format* f = workbook_add_format(wb);
            format_set_font_size(f, tam);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            if (neg) format_set_bold(f);
            if (al) format_set_align(f, al);
            if (num) format_set_num_format(f, num);
            if (bordes) {
                format_set_top(f, LXW_BORDER_THIN);
                format_set_bottom(f, LXW_BORDER_THIN);
                format_set_font_name(f, "Calibri");
            }
            return f;
        };
        // One number format string shared by the three amount formats below.
        const char* monto = "_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)";
        lxw_format* encab = fmt(8, false, LXW_ALIGN_CENTER, nullptr, false);
        lxw_format* der8 = fmt(8, false, LXW_ALIGN_RIGHT, nullptr, false);
        lxw_format* numero = fmt(10, true, LXW_ALIGN_RIGHT, nullptr, false);
        lxw_format* titulo = fmt(9, true, LXW_ALIGN_CENTER, nullptr, true);
        lxw_format* izq = fmt(9, false, LXW_ALIGN_LEFT, nullptr, false);
        lxw_format* centro = fmt(9, false, LXW_ALIGN_CENTER, monto, false);
        lxw_format* der = fmt(9, false, LXW_ALIGN_RIGHT, monto, false);
        lxw_format* derNeg = fmt(9, true, LXW_ALIGN_RIGHT, monto, false);
        worksheet_set_margins(ws, 0.7, 0.7, 0.75, 0.75);
        worksheet_set_header(ws, "&RPagina &P/&N");
        worksheet_set_portrait(ws);
        worksheet_set_paper(ws, 1);
        // Rows 1 to 4, columns 1 to 3 (zero-based) become four merged blocks, each with the same
        // text.
        for (int i = 0; i < 4; ++i)
            worksheet_merge_range(ws, lxw_row_t(1 + i), 1, lxw_row_t(1 + i), 3, "CAFÉ PELMAR", encab);
        worksheet_write_string(ws, 1, 5, "FECHA: 30/11/2026", der8);
        worksheet_write_string(ws, 2, 5, "FACTURA", der8);
        worksheet_write_string(ws, 3, 5, "815", numero);
        // The column titles go on row 9, the tenth row, directly above the first line.
        const char* titulos[] = {"COD. REF", "DESCRIPCIÓN", "CANTIDAD", "VLR. UNITARIO", "IMPUESTO", "TOTAL"};
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(ws, 9, lxw_col_t(c), titulos[c], titulo);
        // Rows 0 to 9 repeat on every printed page, so each page carries the heading block and the
        // titles.
        worksheet_repeat_rows(ws, 0, 9);
        int r = 10;
        for (const LineaFacturaVenta& l : d.lineas) {
            worksheet_write_string(ws, lxw_row_t(r), 0, l.codigo.toUtf8().constData(), izq);
            worksheet_write_string(ws, lxw_row_t(r), 1, l.nombre.toUtf8().constData(), izq);
            worksheet_write_string(ws, lxw_row_t(r), 2, QString::number(l.cantidad, 'f', 2).toUtf8().constData(), centro);
            worksheet_write_number(ws, lxw_row_t(r), 3, std::abs(l.valor.Valor() / l.cantidad), centro);
            worksheet_write_string(ws, lxw_row_t(r), 4, l.impuesto.toUtf8().constData(), centro);
            worksheet_write_number(ws, lxw_row_t(r), 5, l.valor.Abs().Valor(), der);
            ++r;
        }
        // Leaves one blank row after the lines. With 100 lines, r goes from 110 to 111.
        r += 1;
        // Four total rows, each 12.5 high; only the last one (k == 3) uses the bold amount format.
        // r ends at 115.
        for (int k = 0; k < 4; ++k, ++r) {
            worksheet_write_string(ws, lxw_row_t(r), 4, "Base IVA 19%", der);
            worksheet_write_number(ws, lxw_row_t(r), 5, 900000, k == 3 ? derNeg : der);
            worksheet_set_row(ws, lxw_row_t(r), 12.5, nullptr);
        }
        // Sets the height of rows 115 to 125, which covers the footer merge of rows 121 to 125
        // made just below.
        for (int k = 0; k < 11; ++k)
            worksheet_set_row(ws, lxw_row_t(r + k), 12.5, nullptr);
        worksheet_merge_range(ws, lxw_row_t(r + 6), 0, lxw_row_t(r + 10), 5, "Resolución DIAN", izq);
        // Column widths, in character units, for columns A to F.
        const int widths[] = {8, 30, 10, 10, 10, 10};
        for (int c = 0; c < 6; ++c)
            worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
        // workbook_close writes the file and frees the workbook with its formats; its result is
        // kept so the call cannot be dropped.
        benchmark::DoNotOptimize(workbook_close(wb));
    }
}
BENCHMARK(BM_LibxlsxwriterDirecto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    carpeta = std::make_unique<QTemporaryDir>();
    setCarpetaDocumentos(carpeta->path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Releasing the folder removes it, with every file the benchmarks wrote, before the program
    // exits.
    carpeta.reset();
    return 0;
}
