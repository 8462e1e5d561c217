/*
 * Draws a one-sheet workbook on a printer as a spreadsheet page and sends documents to the invoice
 * printer. DibujarHoja gets column edges and one shrink factor from columnas, then places each row
 * below the last, starting a new page when a row would pass the paper's height. Each cell's text
 * comes from TextoCeldaHoja, which formats numbers through numero and conFormato according to the
 * cell's number format. ImprimirHoja opens a letter-size job on the printer found for "Factura"
 * and draws the sheet on it. GuardarEImprimirHoja saves the workbook first and prints whether or
 * not the save succeeded.
 */
#include "export/ImpresionHoja.h"
#include "export/DocumentosExcel.h"
#include "data/ImpresorasSistema.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "printing/Impresora.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace impresion_hoja {

// Column widths are kept in characters and become twips at this rate: the default 8.43 characters
// gives 885.15 twips.
constexpr double TwipsPorCaracter = 105;    // a character of the sheet's 11-point font
constexpr double AnchoPorDefecto = 8.43;    // characters
constexpr double AltoPorDefecto = 15;       // points
constexpr double MinimoFuente = 6;

// The number as a format section asks: grouped or not, the decimals its "0"s (and "#"s, as
// needed) after the point.
QString conFormato(double v, const QString& seccion)
{
    // Without "#,#" or "0,0" the thousands dots that FormatoDecimales puts in are removed at the
    // end; the decimal comma stays.
    const bool agrupado = seccion.contains(QLatin1String("#,#")) || seccion.contains(QLatin1String("0,0"));
    const int punto = int(seccion.indexOf(QLatin1Char('.')));
    int fijos = 0, opcionales = 0;
    if (punto >= 0)
        for (int i = punto + 1; i < seccion.size(); ++i) {
            if (seccion[i] == QLatin1Char('0'))
                ++fijos;
            else if (seccion[i] == QLatin1Char('#'))
                ++opcionales;
            else
                break;
        }
    // Formats with every possible decimal, then drops trailing zeros only within the optional
    // ones. With "#,##0.0#", 3.5 gives "3,50" and then "3,5", while 3 gives "3,00" and then "3,0",
    // because only one zero may go.
    QString t = FormatoDecimales(v, fijos + opcionales);
    if (opcionales > 0 && t.contains(QLatin1Char(','))) {
        int quitar = 0;
        while (quitar < opcionales && t.endsWith(QLatin1Char('0')))
            t.chop(1), ++quitar;
        // When every decimal was an optional zero the comma goes too: "0.##" turns 3 into "3".
        if (t.endsWith(QLatin1Char(',')))
            t.chop(1);
    }
    if (!agrupado)
        t.remove(QLatin1Char('.'));
    return t;
}

QString numero(double v, const QString& formato)
{
    const QString f = formato.trimmed();
    // An empty format, "General" or the text format "@" falls back to TextoNumero.
    if (f.isEmpty() || f.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 || f == QLatin1String("@"))
        return TextoNumero(v);
    // positive;negative;zero;text, as the format gives them
    const QStringList secciones = f.split(QLatin1Char(';'));
    const bool parentesis = secciones.size() > 1 && secciones[1].contains(QLatin1Char('('));
    // A zero shows as a dash only when the third section holds the quoted "-".
    if (v == 0 && secciones.size() > 2 && secciones[2].contains(QLatin1String("\"-\"")))
        return QStringLiteral("-");
    // A negative number is formatted as its absolute value with the second section, then wrapped
    // in parentheses if that section has one, or given a minus sign otherwise.
    if (v < 0 && secciones.size() > 1) {
        const QString t = conFormato(-v, secciones[1]);
        return parentesis ? QLatin1Char('(') + t + QLatin1Char(')') : QLatin1Char('-') + t;
    }
    return conFormato(v, secciones[0]);
}

struct Columnas {
    QVector<double> x;       // left edge of each column (1-based; x[n+1] the right edge)
    double escala = 1;       // of the fonts and rows: only ever smaller
};

// The result has n+2 edges, so x[c+1] is the right edge of column c for every c up to n.
Columnas columnas(const HojaExcel& h, double anchoPapel)
{
    const int n = std::max(1, h.UltimaColumna());
    QVector<double> anchos(n + 1, 0);
    double total = 0;
    for (int c = 1; c <= n; ++c) {
        anchos[c] = h.AnchoColumna(c).value_or(AnchoPorDefecto) * TwipsPorCaracter;
        total += anchos[c];
    }
    // The columns take the paper's width, as "fit to the page width" does; the fonts shrink with
    // them on a narrower paper and keep their size on a wider one.
    Columnas r;
    // This is one factor for all columns. With 10 default columns (8851.5 twips) on 12240 twips of
    // paper it is about 1.38, so the columns widen and escala stays 1. At 0.8, fonts and rows also
    // shrink to 0.8.
    const double ancho = total > 0 ? anchoPapel / total : 1;
    r.escala = std::min(1.0, ancho);
    r.x.resize(n + 2);
    r.x[1] = 0;
    for (int c = 1; c <= n; ++c)
        r.x[c + 1] = r.x[c] + anchos[c] * ancho;
    return r;
}

// The merged range that starts at the cell, when one does.
std::optional<HojaExcel::Rango> combinacionDesde(const HojaExcel& h, int fila, int col)
{
    // Searches linearly; a range's first pair is its top-left (row, column) and its second pair
    // holds the last column.
    for (const HojaExcel::Rango& r : h.Combinadas())
        if (r.first.first == fila && r.first.second == col)
            return r;
    return std::nullopt;
}

// Cuts a text to the width (twips) in the printer's current font.
QString recortar(Impresora& p, QString t, double ancho)
{
    // Drops one character at a time until the text fits; it becomes empty when not even one
    // character fits.
    while (!t.isEmpty() && p.TextWidth(t) > ancho)
        t.chop(1);
    return t;
}

bool vacia(const HojaExcel& h, int fila, int col)
{
    const HojaExcel::Celda* c = h.celda(fila, col);
    return !c || c->tipo == HojaExcel::Tipo::Vacia;
}

} // namespace impresion_hoja

QString TextoCeldaHoja(const HojaExcel::Celda& c)
{
    switch (c.tipo) {
    case HojaExcel::Tipo::Texto:
        return c.texto;
    case HojaExcel::Tipo::Numero:
        return impresion_hoja::numero(c.numero, c.formato.formatoNumero.value_or(QString()));
    case HojaExcel::Tipo::Fecha:
        return c.fecha.toString(c.conHora ? QStringLiteral("dd/MM/yyyy hh:mm") : QStringLiteral("dd/MM/yyyy"));
    // Formulas have no shown value here and are left blank, like empty cells.
    case HojaExcel::Tipo::Formula:
    case HojaExcel::Tipo::Vacia:
        break;
    }
    return {};
}

void DibujarHoja(const HojaExcel& h, Impresora& p)
{
    namespace ih = impresion_hoja;
    const ih::Columnas cols = ih::columnas(h, p.ScaleWidth());
    const int ultimaCol = std::max(1, h.UltimaColumna());
    const double alto = p.ScaleHeight();
    const QString fuenteHoja = p.FontName();
    double y = 0;
    for (int fila = 1; fila <= h.UltimaFila(); ++fila) {
        // Converts points to twips (×20) and scales them: a default 15-point row is 300 twips at
        // escala 1.
        const double altoFila = h.AltoFila(fila).value_or(ih::AltoPorDefecto) * 20 * cols.escala;
        // Breaks the page only when y > 0, so a row taller than the paper is still printed, on its
        // own page, instead of causing endless new pages.
        if (alto > 0 && y + altoFila > alto && y > 0) {
            p.NewPage();
            y = 0;
        }
        // A picture is drawn with the row it is anchored to, at its column's left edge; a file
        // that is not there is skipped.
        for (const HojaExcel::Imagen& i : h.Imagenes())
            if (i.fila == fila && i.col <= ultimaCol && QFileInfo(i.ruta).isFile())
                p.PaintPicture(i.ruta, cols.x[i.col], y, i.anchoPuntos * 20 * cols.escala, i.altoPuntos * 20 * cols.escala);
        for (int col = 1; col <= ultimaCol; ++col) {
            const HojaExcel::Celda* c = h.celda(fila, col);
            if (!c)
                continue;
            const FormatoCelda& f = c->formato;
            // Borders are drawn before the empty-text check, so ruled empty cells still show their
            // lines.
            if (f.bordeSuperior.value_or(Borde::Ninguno) != Borde::Ninguno)
                p.Line(cols.x[col], y, cols.x[col + 1], y);
            if (f.bordeInferior.value_or(Borde::Ninguno) != Borde::Ninguno) {
                p.Line(cols.x[col], y + altoFila, cols.x[col + 1], y + altoFila);
                if (*f.bordeInferior == Borde::Doble)
                    p.Line(cols.x[col], y + altoFila - 30, cols.x[col + 1], y + altoFila - 30);
            }
            const QString texto = TextoCeldaHoja(*c);
            // Cells inside a merge other than its top-left are skipped; the top-left cell's text
            // spans up to the merge's last column, cut at ultimaCol.
            if (texto.isEmpty() || (h.EnCombinacion(fila, col) && !ih::combinacionDesde(h, fila, col)))
                continue;
            int hasta = col;
            if (const auto r = ih::combinacionDesde(h, fila, col))
                hasta = std::min(ultimaCol, r->second.second);
            p.setFontName(f.fuente.value_or(fuenteHoja));
            // Font size shrinks with the columns but never below 6 points: 11 at escala 0.5 gives
            // 6, not 5.5.
            p.setFontSize(std::max(ih::MinimoFuente, f.tamano.value_or(11) * cols.escala));
            p.setFontBold(f.negrita.value_or(false));
            p.setFontItalic(f.cursiva.value_or(false));
            p.setFontUnderline(false);
            AlineacionH al = f.horizontal.value_or(AlineacionH::General);
            if (al == AlineacionH::General)
                al = c->tipo == HojaExcel::Tipo::Texto ? AlineacionH::Izquierda : AlineacionH::Derecha;
            // A text runs over the empty cells beside it, as on the sheet: a left-aligned one to
            // its right (the last column to the paper's edge), a right-aligned one to its left.
            double derecha = cols.x[hasta + 1], izquierda = cols.x[col];
            // Only unmerged cells spill into neighbouring cells, and only across empty cells that
            // are not part of a merge.
            if (hasta == col && al != AlineacionH::Derecha) {
                int s = col + 1;
                for (; s <= ultimaCol && ih::vacia(h, fila, s) && !h.EnCombinacion(fila, s); ++s)
                    derecha = cols.x[s + 1];
                if (s > ultimaCol)
                    derecha = std::max(derecha, p.ScaleWidth());
            }
            if (hasta == col && al != AlineacionH::Izquierda)
                for (int s = col - 1; s >= 1 && ih::vacia(h, fila, s) && !h.EnCombinacion(fila, s); --s)
                    izquierda = cols.x[s];
            if (al == AlineacionH::Centro) {   // it stays centred on its cell
                const double centro = (cols.x[col] + cols.x[hasta + 1]) / 2;
                const double mitad = std::min(centro - izquierda, derecha - centro);
                izquierda = centro - mitad;
                derecha = centro + mitad;
            }
            const QString t = ih::recortar(p, texto, derecha - izquierda);
            const double ancho = p.TextWidth(t);
            double x = izquierda;
            if (al == AlineacionH::Derecha)
                x = derecha - ancho;
            else if (al == AlineacionH::Centro)
                x = izquierda + (derecha - izquierda - ancho) / 2;
            const double altoTexto = p.TextHeight(t);
            p.setCurrentX(x);
            // The text sits at the bottom of its row; a text taller than the row starts at the
            // row's top.
            p.setCurrentY(y + std::max(0.0, altoFila - altoTexto));
            p.PrintSeguido(t);
        }
        y += altoFila;
    }
    // Each cell sets its own font, so the sheet's font name is restored for whatever is printed
    // next.
    p.setFontName(fuenteHoja);
}

bool ImprimirHoja(const HojaExcel& hoja, const QString& documento)
{
    const ImpresorasSistema impresoras = ListaImpresorasSistema();
    const qint16 n = BuscarImpresora(QStringLiteral("Factura"), impresoras);
    // value() gives an empty name for an index outside the list, so that case also reaches the
    // message below.
    const QString nombre = impresoras.nombres.value(n);
    if (n < 0 || nombre.isEmpty()) {
        MsgInformacion(QStringLiteral("No hay impresora disponible: %1 no se imprimió").arg(documento));
        return false;
    }
    try {
        // Failures while opening, drawing or finishing the job are reported the same way, and the
        // function returns false.
        TrabajoImpresion t(nombre, Papel::Carta, documento);
        t->setFontName(QStringLiteral("Arial"));
        DibujarHoja(hoja, *t);
        t.Terminar();
    } catch (const ErrorImpresora& e) {
        MsgInformacion(QStringLiteral("%1 no se imprimió: %2").arg(documento, e.Descripcion()));
        return false;
    }
    return true;
}

bool GuardarEImprimirHoja(const HojaExcel& hoja, const QString& nombre)
{
    try {
        // A failed save is only reported; the paper is printed anyway.
        GuardarDocumento(hoja, nombre + QStringLiteral(".xlsx"));
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion());
    }
    return ImprimirHoja(hoja, nombre);
}
