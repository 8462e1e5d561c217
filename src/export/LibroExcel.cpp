/*
 * Builds spreadsheet workbooks in memory and writes them as .xlsx files through libxlsxwriter.
 * HojaExcel keeps a sparse map of cells keyed by packed row and column, each cell starting from
 * the sheet-wide format, plus merged ranges, column widths, row heights, pictures and tables;
 * LibroExcel keeps the sheets in order. Guardar hands each sheet to escribirHoja, sharing one
 * Formatos cache so equal cell formats become a single library format, and one deque of byte
 * arrays that keeps every string and picture buffer alive until the workbook is closed. The file
 * is built under a temporary name beside the target and renamed over it only when complete.
 * Failures raise ErrorExcel with a Spanish text.
 */
#include "export/LibroExcel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <cmath>
#include <cstdio>
#include <deque>
#include <xlsxwriter.h>

namespace {

// setTexto cuts longer texts to this many UTF-16 units; MaxEncabezado is compared with UTF-8 bytes
// in secciones.
constexpr int MaxTexto = 32767;      // longest text a cell holds
constexpr int MaxEncabezado = 255;   // longest header or footer
constexpr double MaxAncho = 255;     // widest column

// Packs a 1-based position into one key, column in the low 20 bits and row above them; row 3,
// column 2 gives (3 << 20) | 2 = 3145730, and filaDe and colDe split it back. Columns up to 16384
// fit easily in 20 bits.
quint64 clave(int fila, int col)
{
    return (quint64(quint32(fila)) << 20) | quint32(col);
}
int filaDe(quint64 k) { return int(k >> 20); }
int colDe(quint64 k) { return int(k & 0xFFFFF); }

// Rows run 1 to 1048576 and columns 1 to 16384; every path that stores a cell, merge, width,
// height, picture or table checks here first.
void exigirCelda(int fila, int col)
{
    if (fila < 1 || col < 1 || fila > 1048576 || col > 16384)
        throw ErrorExcel(QStringLiteral("La celda (%1, %2) está fuera de la hoja").arg(fila).arg(col));
}

} // namespace

// Only fields that hold a value in o overwrite this format; an explicit false for negrita or
// cursiva still overrides, since the test is whether the optional is set, not its value.
void FormatoCelda::Combinar(const FormatoCelda& o)
{
    if (o.fuente) fuente = o.fuente;
    if (o.tamano) tamano = o.tamano;
    if (o.negrita) negrita = o.negrita;
    if (o.cursiva) cursiva = o.cursiva;
    if (o.ajustarTexto) ajustarTexto = o.ajustarTexto;
    if (o.horizontal) horizontal = o.horizontal;
    if (o.vertical) vertical = o.vertical;
    if (o.bordeInferior) bordeInferior = o.bordeInferior;
    if (o.bordeSuperior) bordeSuperior = o.bordeSuperior;
    if (o.formatoNumero) formatoNumero = o.formatoNumero;
}

// A new cell starts with the sheet-wide format; an existing one keeps its type, value and format,
// so callers only change what they set.
HojaExcel::Celda& HojaExcel::crear(int fila, int col)
{
    exigirCelda(fila, col);
    auto it = m_celdas.find(clave(fila, col));
    if (it == m_celdas.end()) {
        it = m_celdas.insert(clave(fila, col), Celda{});
        it->formato = m_formatoHoja;
    }
    return *it;
}

void HojaExcel::setTexto(int fila, int col, const QString& texto)
{
    Celda& c = crear(fila, col);
    // An empty text marks the cell Vacia, so column auto-fit ignores it and escribirHoja writes it
    // only as a formatted blank.
    c.tipo = texto.isEmpty() ? Tipo::Vacia : Tipo::Texto;
    c.texto = texto.left(MaxTexto);
}

void HojaExcel::setNumero(int fila, int col, double valor)
{
    Celda& c = crear(fila, col);
    // Infinity and NaN are stored as the text QString::number gives for them instead of a number.
    if (!std::isfinite(valor)) {   // the file format has no place for them
        c.tipo = Tipo::Texto;
        c.texto = QString::number(valor);
        return;
    }
    c.tipo = Tipo::Numero;
    c.numero = valor;
    c.texto.clear();
}

void HojaExcel::setFecha(int fila, int col, const QDateTime& valor, bool conHora)
{
    Celda& c = crear(fila, col);
    c.tipo = Tipo::Fecha;
    c.fecha = valor;
    c.conHora = conHora;
    // The default date format applies only when no number format is set yet, so one from the sheet
    // format or an earlier call wins.
    if (!c.formato.formatoNumero)
        c.formato.formatoNumero = conHora ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : QStringLiteral("dd/mm/yyyy");
}

void HojaExcel::setFormula(int fila, int col, const QString& formulaA1)
{
    Celda& c = crear(fila, col);
    c.tipo = Tipo::Formula;
    c.texto = formulaA1;
}

// Creates the cell when missing, which makes it count for UltimaFila and UltimaColumna and be
// visited when the sheet is written.
FormatoCelda& HojaExcel::Formato(int fila, int col)
{
    return crear(fila, col).formato;
}

// Merges f into every cell of the inclusive rectangle, creating them; a 100-row by 10-column range
// adds up to 1000 entries, and a range with fila2 below fila1 does nothing.
void HojaExcel::FormatoRango(int fila1, int col1, int fila2, int col2, const FormatoCelda& f)
{
    for (int r = fila1; r <= fila2; ++r)
        for (int c = col1; c <= col2; ++c)
            Formato(r, c).Combinar(f);
}

const HojaExcel::Celda* HojaExcel::celda(int fila, int col) const
{
    auto it = m_celdas.constFind(clave(fila, col));
    return it == m_celdas.cend() ? nullptr : &*it;
}

// Scans every stored cell; 0 for a sheet with none.
int HojaExcel::UltimaFila() const
{
    int n = 0;
    for (auto it = m_celdas.cbegin(); it != m_celdas.cend(); ++it)
        n = std::max(n, filaDe(it.key()));
    return n;
}

int HojaExcel::UltimaColumna() const
{
    int n = 0;
    for (auto it = m_celdas.cbegin(); it != m_celdas.cend(); ++it)
        n = std::max(n, colDe(it.key()));
    return n;
}

// Only the two corners are bounds-checked; EnCombinacion treats the first as top-left and the
// second as bottom-right.
void HojaExcel::Combinar(int fila1, int col1, int fila2, int col2)
{
    exigirCelda(fila1, col1);
    exigirCelda(fila2, col2);
    m_combinadas.push_back({{fila1, col1}, {fila2, col2}});
}

bool HojaExcel::EnCombinacion(int fila, int col) const
{
    for (const auto& [a, b] : m_combinadas)
        if (fila >= a.first && fila <= b.first && col >= a.second && col <= b.second)
            return true;
    return false;
}

// Kept between 0 and 255 characters; a width of 0 hides the column when the sheet is written.
void HojaExcel::setAnchoColumna(int col, double caracteres)
{
    exigirCelda(1, col);
    m_anchos[col] = std::clamp(caracteres, 0.0, MaxAncho);
}

std::optional<double> HojaExcel::AnchoColumna(int col) const
{
    auto it = m_anchos.constFind(col);
    if (it == m_anchos.cend())
        return std::nullopt;
    return *it;
}

// Width in digit widths: "Total" counts 1.2 for T, 1.0 for o, 0.55 for t, 1.0 for a and 0.55 for
// l, 4.3 in all; at 14 points in bold it becomes 4.3 × 14 / 11 × 1.08 ≈ 5.91. A non-positive size
// is taken as 11 points.
double AnchoEstimado(const QString& texto, double puntos, bool negrita)
{
    // Widths of the sheet's font relative to a digit: narrow letters and punctuation take less,
    // capitals and wide letters more. An estimate; the file stores no measured text.
    double w = 0;
    for (const QChar ch : texto) {
        const char16_t u = ch.unicode();
        if (QStringLiteral("iljtfrI.,;:'!|() ").contains(ch))
            w += 0.55;
        else if (QStringLiteral("mwMW@%").contains(ch))
            w += 1.45;
        else if (ch.isUpper())
            w += 1.2;
        else
            w += u < 0x2000 ? 1.0 : 1.6;
    }
    return w * (puntos > 0 ? puntos / 11.0 : 1.0) * (negrita ? 1.08 : 1.0);
}

namespace {

// Approximates what the cell shows: numbers with 10 significant digits and a decimal comma, so
// 1500.5 becomes "1500,5"; dates and formulas get fixed-width placeholders because their shown
// text is only known once the spreadsheet renders them.
QString textoMostrado(const HojaExcel::Celda& c)
{
    switch (c.tipo) {
    case HojaExcel::Tipo::Texto: return c.texto;
    case HojaExcel::Tipo::Numero: {
        QString s = QString::number(c.numero, 'g', 10);
        return s.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case HojaExcel::Tipo::Fecha: return c.conHora ? QStringLiteral("00/00/0000 00:00:00") : QStringLiteral("00/00/0000");
    case HojaExcel::Tipo::Formula: return QStringLiteral("0000000000");
    case HojaExcel::Tipo::Vacia: break;
    }
    return {};
}

} // namespace

// Takes the widest line of any non-empty cell in the column outside merged blocks and adds one
// character of padding, capped at 255; "Total" at 11 points gives 5.3. With no such cell the width
// is left as it was.
void HojaExcel::AutoAjustarColumna(int col)
{
    double ancho = 0;
    bool alguna = false;
    for (auto it = m_celdas.cbegin(); it != m_celdas.cend(); ++it) {
        if (colDe(it.key()) != col || it->tipo == Tipo::Vacia || EnCombinacion(filaDe(it.key()), col))
            continue;
        alguna = true;
        const QString t = textoMostrado(*it);
        // a text of several lines is as wide as its widest line
        for (const QString& linea : t.split(QLatin1Char('\n')))
            ancho = std::max(ancho, AnchoEstimado(linea, it->formato.tamano.value_or(11), it->formato.negrita.value_or(false)));
    }
    if (alguna)
        setAnchoColumna(col, std::min(MaxAncho, ancho + 1.0));
}

void HojaExcel::setTamanoFuente(double puntos)
{
    FormatoCelda f;
    f.tamano = puntos;
    setFormatoHoja(f);
}

// Existing cells receive f as well, overriding any field they set themselves, so sheet-wide
// formats should be set before per-cell ones.
void HojaExcel::setFormatoHoja(const FormatoCelda& f)
{
    m_formatoHoja.Combinar(f);
    for (auto& c : m_celdas)
        c.formato.Combinar(f);
}

// Kept between 0 and 409 points.
void HojaExcel::setAltoFila(int fila, double puntos)
{
    exigirCelda(fila, 1);
    m_altos[fila] = std::clamp(puntos, 0.0, 409.0);
}

std::optional<double> HojaExcel::AltoFila(int fila) const
{
    auto it = m_altos.constFind(fila);
    if (it == m_altos.cend())
        return std::nullopt;
    return *it;
}

// Only the path is stored; the file is read while saving, and one that cannot be read or is not a
// recognised PNG or JPEG is left out without an error.
void HojaExcel::InsertarImagen(int fila, int col, const QString& ruta, double anchoPuntos, double altoPuntos)
{
    exigirCelda(fila, col);
    m_imagenes.push_back({ruta, fila, col, anchoPuntos, altoPuntos});
}

// A table needs its header row plus at least one data row. The header cells are rewritten as text:
// a formula header is dropped, an empty one becomes "Columna" and its position in the table, and a
// repeat, compared without case, gets the first free number; "Importe", "importe" and an empty
// third cell become "Importe", "importe2" and "Columna3".
void HojaExcel::AgregarTabla(int fila1, int col1, int fila2, int col2, const QString& nombre, int estiloClaro)
{
    exigirCelda(fila1, col1);
    exigirCelda(fila2, col2);
    if (fila2 < fila1 + 1 || col2 < col1)
        throw ErrorExcel(QStringLiteral("Rango de tabla no válido"));
    // Headers as the spreadsheet program leaves them: text, not empty, unique without case.
    QStringList usados;
    for (int c = col1; c <= col2; ++c) {
        const Celda* cel = celda(fila1, c);
        QString h = cel ? textoMostrado(*cel) : QString();
        if (cel && cel->tipo == Tipo::Formula)
            h.clear();
        h = h.trimmed();
        if (h.isEmpty())
            h = QStringLiteral("Columna") + QString::number(c - col1 + 1);
        QString candidato = h;
        for (int n = 2; usados.contains(candidato, Qt::CaseInsensitive); ++n)
            candidato = h + QString::number(n);
        usados << candidato;
        Celda& dest = crear(fila1, c);
        dest.tipo = Tipo::Texto;
        dest.texto = candidato;
    }
    m_tablas.push_back({fila1, col1, fila2, col2, nombre, estiloClaro});
}

// Doubles each '&', which starts a code in header and footer texts; "I+D & Co" becomes "I+D &&
// Co".
QString HojaExcel::Literal(const QString& texto)
{
    QString s = texto;
    s.replace(QLatin1Char('&'), QLatin1String("&&"));
    return s;
}

// Bijective base 26: 28 gives 'B' from (28 - 1) % 26 = 1, then n = 27 / 26 = 1 gives 'A', so "AB";
// 0 or less gives an empty string.
QString HojaExcel::LetrasColumna(int col)
{
    QString r;
    for (int n = col; n > 0; n = (n - 1) / 26)
        r.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
    return r;
}

HojaExcel& LibroExcel::AgregarHoja(const QString& nombre)
{
    m_hojas.emplace_back(nombre);
    return m_hojas.back();
}

HojaExcel& LibroExcel::AgregarHoja(const HojaExcel& hoja)
{
    m_hojas.push_back(hoja);
    return m_hojas.back();
}

namespace {

// One xlsx format per distinct cell format.
class Formatos {
public:
    explicit Formatos(lxw_workbook* wb) : m_wb(wb) {}
    // A format with nothing set returns nullptr, which the library treats as its default format;
    // otherwise equal formats share one library format created on first use.
    lxw_format* de(const FormatoCelda& f)
    {
        if (f == FormatoCelda{})
            return nullptr;
        const QString k = claveDe(f);
        auto it = m_cache.constFind(k);
        if (it != m_cache.cend())
            return *it;
        lxw_format* x = workbook_add_format(m_wb);
        if (f.fuente) format_set_font_name(x, f.fuente->toUtf8().constData());
        if (f.tamano) format_set_font_size(x, *f.tamano);
        if (f.negrita.value_or(false)) format_set_bold(x);
        if (f.cursiva.value_or(false)) format_set_italic(x);
        if (f.ajustarTexto.value_or(false)) format_set_text_wrap(x);
        if (f.horizontal) {
            switch (*f.horizontal) {
            case AlineacionH::Izquierda: format_set_align(x, LXW_ALIGN_LEFT); break;
            case AlineacionH::Centro: format_set_align(x, LXW_ALIGN_CENTER); break;
            case AlineacionH::Derecha: format_set_align(x, LXW_ALIGN_RIGHT); break;
            case AlineacionH::General: break;
            }
        }
        if (f.vertical) {
            switch (*f.vertical) {
            case AlineacionV::Arriba: format_set_align(x, LXW_ALIGN_VERTICAL_TOP); break;
            case AlineacionV::Centro: format_set_align(x, LXW_ALIGN_VERTICAL_CENTER); break;
            case AlineacionV::Abajo: format_set_align(x, LXW_ALIGN_VERTICAL_BOTTOM); break;
            }
        }
        if (f.bordeInferior && *f.bordeInferior != Borde::Ninguno)
            format_set_bottom(x, *f.bordeInferior == Borde::Doble ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN);
        if (f.bordeSuperior && *f.bordeSuperior != Borde::Ninguno)
            format_set_top(x, *f.bordeSuperior == Borde::Doble ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN);
        if (f.formatoNumero) format_set_num_format(x, f.formatoNumero->toUtf8().constData());
        m_cache.insert(k, x);
        return x;
    }

private:
    static QString claveDe(const FormatoCelda& f)
    {
        // Optional flags become "1", "0" or "-" for unset, so unset and false give different keys;
        // fields are joined with the unit-separator character.
        auto o = [](const auto& v) { return v ? QString::number(double(*v)) : QStringLiteral("-"); };
        return QStringList{f.fuente.value_or(QStringLiteral("-")),
                           f.tamano ? QString::number(*f.tamano) : QStringLiteral("-"),
                           o(f.negrita), o(f.cursiva), o(f.ajustarTexto),
                           f.horizontal ? QString::number(int(*f.horizontal)) : QStringLiteral("-"),
                           f.vertical ? QString::number(int(*f.vertical)) : QStringLiteral("-"),
                           f.bordeInferior ? QString::number(int(*f.bordeInferior)) : QStringLiteral("-"),
                           f.bordeSuperior ? QString::number(int(*f.bordeSuperior)) : QStringLiteral("-"),
                           f.formatoNumero.value_or(QStringLiteral("-"))}
            .join(QChar(0x1F));
    }
    lxw_workbook* m_wb;
    QHash<QString, lxw_format*> m_cache;
};

// Size in pixels and resolution of a PNG or JPEG picture, read from its header.
struct Dimensiones {
    double ancho = 0, alto = 0, ppp = 96;
};

// PNG width and height are read big-endian from the IHDR fields at offsets 16 and 20. A pHYs chunk
// with unit byte 1 gives pixels per metre, so 3780 becomes about 96 per inch; otherwise 96 is
// assumed.
std::optional<Dimensiones> dimensionesImagen(const QByteArray& b)
{
    auto u16 = [&](qsizetype i) { return (quint32(quint8(b[i])) << 8) | quint8(b[i + 1]); };
    auto u32 = [&](qsizetype i) { return (u16(i) << 16) | u16(i + 2); };
    if (b.startsWith("\x89PNG\r\n\x1a\n") && b.size() >= 24) {
        Dimensiones d{double(u32(16)), double(u32(20)), 96};
        // pHYs in pixels per metre
        const qsizetype p = b.indexOf("pHYs");
        if (p > 0 && p + 13 <= b.size() && quint8(b[p + 12]) == 1 && u32(p + 4) > 0)
            d.ppp = u32(p + 4) * 0.0254;
        if (d.ancho > 0 && d.alto > 0)
            return d;
        return std::nullopt;
    }
    if (b.startsWith("\xFF\xD8")) {
        Dimensiones d;
        // Walks JPEG segments, each an 0xFF marker plus a two-byte length that counts itself, so
        // the next starts at i + 2 + largo. A JFIF header with density unit 1 gives dots per inch;
        // the first start-of-frame marker, excluding C4, C8 and CC, holds height then width after
        // its precision byte.
        for (qsizetype i = 2; i + 9 < b.size();) {
            if (quint8(b[i]) != 0xFF)
                return std::nullopt;
            const quint8 marca = quint8(b[i + 1]);
            const qsizetype largo = u16(i + 2);
            if (marca == 0xE0 && b.mid(i + 4, 5) == QByteArray("JFIF\0", 5) && i + 16 < b.size() && quint8(b[i + 11]) == 1 && u16(i + 12) > 0)
                d.ppp = u16(i + 12);
            if (marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC) {
                d.alto = u16(i + 5);
                d.ancho = u16(i + 7);
                if (d.ancho > 0 && d.alto > 0)
                    return d;
                return std::nullopt;
            }
            i += 2 + largo;
        }
    }
    return std::nullopt;
}

// Turns a library error into ErrorExcel naming what was being written.
void revisar(lxw_error e, const QString& que)
{
    if (e != LXW_NO_ERROR)
        throw ErrorExcel(QStringLiteral("No se pudo escribir %1 en la hoja de cálculo: %2").arg(que, QString::fromUtf8(lxw_strerror(e))));
}

// "&L…&C…&R…", shortened on the left section to the length the format allows.
QByteArray secciones(QString izq, const QString& centro, const QString& der)
{
    auto armar = [&] {
        QString s;
        if (!izq.isEmpty()) s += QStringLiteral("&L") + izq;
        if (!centro.isEmpty()) s += QStringLiteral("&C") + centro;
        if (!der.isEmpty()) s += QStringLiteral("&R") + der;
        return s.toUtf8();
    };
    QByteArray s = armar();
    // Only the left section is shortened, one character at a time, until the UTF-8 text fits; a
    // lone trailing '&' left by a cut is dropped too so no half code remains, while a literal "&&"
    // is kept.
    while (s.size() > MaxEncabezado && !izq.isEmpty()) {
        izq.chop(1);
        if (izq.endsWith(QLatin1Char('&')) && !izq.endsWith(QLatin1String("&&")))
            izq.chop(1);
        s = armar();
    }
    return s;
}

// Writes tables, then cells, merges, widths, heights, pictures, frozen panes and page setup.
// Strings handed to the library are pushed into textos, a deque, so adding more never moves the
// earlier ones.
void escribirHoja(lxw_workbook* wb, Formatos& formatos, const HojaExcel& h, std::deque<QByteArray>& textos)
{
    const QByteArray nombre = h.Nombre().toUtf8();
    // An empty name lets the library pick its default sheet name.
    lxw_worksheet* ws = workbook_add_worksheet(wb, h.Nombre().isEmpty() ? nullptr : nombre.constData());
    if (!ws)
        throw ErrorExcel(QStringLiteral("No se pudo crear la hoja \"%1\"").arg(h.Nombre()));

    // tables first: their headers are written by the table itself
    QSet<quint64> encabezados;
    for (const auto& t : h.Tablas()) {
        std::vector<lxw_table_column> cols(size_t(t.col2 - t.col1 + 1));
        std::vector<lxw_table_column*> punteros;
        for (int c = t.col1; c <= t.col2; ++c) {
            const auto* cel = h.celda(t.fila1, c);
            textos.push_back(cel ? cel->texto.toUtf8() : QByteArray());
            auto& col = cols[size_t(c - t.col1)];
            col = lxw_table_column{};
            col.header = const_cast<char*>(textos.back().constData());
            col.header_format = cel ? formatos.de(cel->formato) : nullptr;
            punteros.push_back(&col);
            // Header positions use the same packing as clave, so the cell loop below skips them
            // and the table alone writes them.
            encabezados.insert((quint64(quint32(t.fila1)) << 20) | quint32(c));
        }
        // The column list the library reads ends with a null pointer.
        punteros.push_back(nullptr);
        textos.push_back(t.nombre.toUtf8());
        lxw_table_options op{};
        op.name = t.nombre.isEmpty() ? nullptr : const_cast<char*>(textos.back().constData());
        op.style_type = LXW_TABLE_STYLE_TYPE_LIGHT;
        op.style_type_number = uint8_t(t.estiloClaro);
        op.columns = punteros.data();
        revisar(worksheet_add_table(ws, lxw_row_t(t.fila1 - 1), lxw_col_t(t.col1 - 1), lxw_row_t(t.fila2 - 1),
                                    lxw_col_t(t.col2 - 1), &op),
                QStringLiteral("la tabla %1").arg(t.nombre));
    }

    const int ultimaCol = h.UltimaColumna();
    // Visits every position of the bounding rectangle row by row, so a sheet whose only cell is at
    // row 1000, column 50 makes 50000 lookups.
    for (int f = 1, ultimaFila = h.UltimaFila(); f <= ultimaFila; ++f) {
        for (int c = 1; c <= ultimaCol; ++c) {
            const auto* cel = h.celda(f, c);
            if (!cel || encabezados.contains((quint64(quint32(f)) << 20) | quint32(c)))
                continue;
            lxw_format* fx = formatos.de(cel->formato);
            const lxw_row_t r = lxw_row_t(f - 1);
            const lxw_col_t k = lxw_col_t(c - 1);
            const QString donde = QStringLiteral("la celda (%1, %2)").arg(f).arg(c);
            switch (cel->tipo) {
            case HojaExcel::Tipo::Vacia:
                // An empty cell is written only when it has a format; otherwise it is left out.
                if (fx)
                    revisar(worksheet_write_blank(ws, r, k, fx), donde);
                break;
            case HojaExcel::Tipo::Texto:
                revisar(worksheet_write_string(ws, r, k, cel->texto.toUtf8().constData(), fx), donde);
                break;
            case HojaExcel::Tipo::Numero:
                revisar(worksheet_write_number(ws, r, k, cel->numero, fx), donde);
                break;
            case HojaExcel::Tipo::Formula:
                revisar(worksheet_write_formula(ws, r, k, cel->texto.toUtf8().constData(), fx), donde);
                break;
            case HojaExcel::Tipo::Fecha: {
                // Without conHora the time is written as midnight; seconds are whole.
                const QDate d = cel->fecha.date();
                const QTime t = cel->fecha.time();
                lxw_datetime dt{d.year(), d.month(), d.day(), cel->conHora ? t.hour() : 0,
                                cel->conHora ? t.minute() : 0, cel->conHora ? double(t.second()) : 0.0};
                revisar(worksheet_write_datetime(ws, r, k, &dt, fx), donde);
                break;
            }
            }
        }
    }

    for (const auto& [a, b] : h.Combinadas()) {
        // the merged block keeps the text and format of its first cell
        const auto* cel = h.celda(a.first, a.second);
        const QByteArray texto = cel && cel->tipo == HojaExcel::Tipo::Texto ? cel->texto.toUtf8() : QByteArray();
        revisar(worksheet_merge_range(ws, lxw_row_t(a.first - 1), lxw_col_t(a.second - 1), lxw_row_t(b.first - 1),
                                      lxw_col_t(b.second - 1), texto.constData(), cel ? formatos.de(cel->formato) : nullptr),
                QStringLiteral("una combinación de celdas"));
        // The merge wrote the first cell's text, empty for a number, so a number is written again
        // into the top-left cell to keep it visible.
        if (cel && cel->tipo == HojaExcel::Tipo::Numero)
            worksheet_write_number(ws, lxw_row_t(a.first - 1), lxw_col_t(a.second - 1), cel->numero, formatos.de(cel->formato));
    }

    for (auto it = h.Anchos().cbegin(); it != h.Anchos().cend(); ++it) {
        const lxw_col_t k = lxw_col_t(it.key() - 1);
        // A width of 0 or less hides the column.
        if (*it <= 0) {
            lxw_row_col_options op{};
            op.hidden = 1;
            revisar(worksheet_set_column_opt(ws, k, k, 0, nullptr, &op), QStringLiteral("el ancho de una columna"));
        } else {
            revisar(worksheet_set_column(ws, k, k, *it, nullptr), QStringLiteral("el ancho de una columna"));
        }
    }

    for (auto it = h.Altos().cbegin(); it != h.Altos().cend(); ++it)
        revisar(worksheet_set_row(ws, lxw_row_t(it.key() - 1), *it, nullptr), QStringLiteral("el alto de una fila"));

    for (const auto& im : h.Imagenes()) {
        QFile archivo(im.ruta);
        if (!archivo.open(QIODevice::ReadOnly))
            continue;
        textos.push_back(archivo.readAll());
        const auto d = dimensionesImagen(textos.back());
        if (!d)
            continue;
        // the library sizes a picture at 96 pixels per inch of its own resolution; a point is 1/72 inch
        lxw_image_options op{};
        // The library's natural size is pixels × 96 / ppp at 96 pixels per inch, and a point is
        // 96/72 pixels: a 192-pixel-wide picture at 96 ppp asked for 72 points scales by 96 / 192
        // = 0.5, and at 192 ppp by 96 / 96 = 1.
        op.x_scale = im.anchoPuntos * 96.0 / 72.0 / (d->ancho * 96.0 / d->ppp);
        op.y_scale = im.altoPuntos * 96.0 / 72.0 / (d->alto * 96.0 / d->ppp);
        op.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
        textos.push_back(QFileInfo(im.ruta).fileName().toUtf8());
        op.description = const_cast<char*>(textos.back().constData());
        // The picture bytes are the element before the file name just pushed; the deque keeps that
        // reference valid.
        const QByteArray& datos = textos[textos.size() - 2];
        if (worksheet_insert_image_buffer_opt(ws, lxw_row_t(im.fila - 1), lxw_col_t(im.col - 1),
                                              reinterpret_cast<const unsigned char*>(datos.constData()), size_t(datos.size()), &op)
            != LXW_NO_ERROR)
            continue;   // a picture the library cannot take is left out, like an unreadable one
    }

    // Counts map directly to the first unfrozen row and column: 7 frozen rows keeps rows 1 to 7 in
    // view.
    if (h.FilasInmoviles() > 0 || h.ColumnasInmoviles() > 0)
        worksheet_freeze_panes(ws, lxw_row_t(h.FilasInmoviles()), lxw_col_t(h.ColumnasInmoviles()));

    const auto& p = h.pagina;
    // An end row before the start is taken as the start, so filaTituloDesde 7 with filaTituloHasta
    // 0 repeats row 7 alone.
    if (p.filaTituloDesde > 0)
        revisar(worksheet_repeat_rows(ws, lxw_row_t(p.filaTituloDesde - 1), lxw_row_t(std::max(p.filaTituloDesde, p.filaTituloHasta) - 1)),
                QStringLiteral("las filas de títulos"));
    if (p.colTituloDesde > 0)
        revisar(worksheet_repeat_columns(ws, lxw_col_t(p.colTituloDesde - 1), lxw_col_t(std::max(p.colTituloDesde, p.colTituloHasta) - 1)),
                QStringLiteral("las columnas de títulos"));
    lxw_header_footer_options encOp{}, pieOp{};
    // Without explicit margins the header and footer use 0.3; they are written when they have text
    // or when margins are given, so those margins apply even with no text.
    encOp.margin = p.margenes ? p.margenes->encabezado : 0.3;
    pieOp.margin = p.margenes ? p.margenes->pie : 0.3;
    const QByteArray enc = secciones(p.encabezadoIzq, p.encabezadoCentro, p.encabezadoDer);
    if (!enc.isEmpty() || p.margenes)
        revisar(worksheet_set_header_opt(ws, enc.constData(), &encOp), QStringLiteral("el encabezado"));
    const QByteArray pie = secciones(p.pieIzq, p.pieCentro, p.pieDer);
    if (!pie.isEmpty() || p.margenes)
        revisar(worksheet_set_footer_opt(ws, pie.constData(), &pieOp), QStringLiteral("el pie de página"));
    if (p.margenes)
        worksheet_set_margins(ws, p.margenes->izquierda, p.margenes->derecha, p.margenes->superior, p.margenes->inferior);
    // Landscape wins when both orientations are set; a paper code outside 1 to 255 or a zoom
    // outside 10 to 400 is ignored.
    if (p.horizontal)
        worksheet_set_landscape(ws);
    else if (p.vertical)
        worksheet_set_portrait(ws);
    if (p.papel > 0 && p.papel < 256)
        worksheet_set_paper(ws, uint8_t(p.papel));
    if (p.zoom >= 10 && p.zoom <= 400)
        worksheet_set_print_scale(ws, uint16_t(p.zoom));
}

} // namespace

void LibroExcel::Guardar(const QString& ruta) const
{
    // An empty path or a folder fails before anything is written, as does a missing parent folder.
    const QFileInfo destino(ruta);
    if (ruta.isEmpty() || destino.isDir())
        throw ErrorExcel(QStringLiteral("No se indicó el archivo donde guardar la hoja de cálculo"));
    if (!destino.absoluteDir().exists())
        throw ErrorExcel(QStringLiteral("No existe la carpeta %1").arg(QDir::toNativeSeparators(destino.absolutePath())));
    // written beside the target and moved over it at the end: never a half-written file
    const QString temporal = destino.absolutePath() + QStringLiteral("/.") + destino.fileName() + QLatin1Char('.')
                             + QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QByteArray rutaTemporal = QFile::encodeName(temporal);
    lxw_workbook_options opciones{};
    const QByteArray carpetaTemp = QFile::encodeName(QDir::tempPath());
    opciones.tmpdir = const_cast<char*>(carpetaTemp.constData());
    lxw_workbook* wb = workbook_new_opt(rutaTemporal.constData(), &opciones);
    if (!wb)
        throw ErrorExcel(QStringLiteral("No se pudo crear la hoja de cálculo %1").arg(QDir::toNativeSeparators(ruta)));
    std::deque<QByteArray> textos;   // the library keeps pointers to them until the file is closed
    try {
        Formatos formatos(wb);
        // A book with no sheets still gets one default sheet.
        if (m_hojas.empty())
            workbook_add_worksheet(wb, nullptr);
        for (const auto& h : m_hojas)
            escribirHoja(wb, formatos, h, textos);
    } catch (...) {
        workbook_close(wb);
        QFile::remove(temporal);
        throw;
    }
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        QFile::remove(temporal);
        throw ErrorExcel(QStringLiteral("No se pudo guardar la hoja de cálculo %1: %2")
                             .arg(QDir::toNativeSeparators(ruta), QString::fromUtf8(lxw_strerror(e))));
    }
    // The target is replaced only after the complete file has been closed; if the rename fails,
    // the temporary file is removed.
    if (std::rename(rutaTemporal.constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temporal);
        throw ErrorExcel(QStringLiteral("No se pudo guardar la hoja de cálculo %1: el archivo está en uso o la carpeta no permite escribir")
                             .arg(QDir::toNativeSeparators(ruta)));
    }
}
