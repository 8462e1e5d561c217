/*
 * Turns a grid read through FuenteTabla into an .xlsx workbook in one of two layouts.
 * ExportarTablaExcel drops the columns ColumnaOculta rejects and writes the identity block read
 * through DAO_XX0100, the titles in row 5 and the data from row 6. ExportarTablaFormatoExcel keeps
 * every column, giving the hidden ones width 0, writes the titles in row 7 and the data from row 8
 * inside a formatted table, and takes the identity from ajustes(). Both pass each data text
 * through EscribirCeldaTabla and set the header and footer with pagina() before Guardar, so they
 * return true only once the file is written.
 */
#include "export/modExcel.h"
#include "data/TextoTemporal.h"
#include "data/DAO_XX0100.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <QDateTime>

const QString PieExportacion = QStringLiteral("Generado por PelmarPOS");

// A width from 0 to 9 twips hides the column, so 9 is hidden and 10 is shown; a negative width
// counts as shown.
bool ColumnaOculta(int anchoTwips)
{
    return anchoTwips >= 0 && anchoTwips < 10;
}

namespace {

// A date written in a grid (with or without its time); a time of day alone is no date.
std::optional<QDateTime> fechaDeTexto(const QString& t, bool* conHora)
{
    // The text must pass FechaDeValor and also yield a FechaHoraDeValor. The time is kept when it
    // is not midnight, or when the text has a colon, so a time typed as midnight still shows.
    if (!FechaDeValor(QVariant(t)))
        return std::nullopt;
    const auto fh = FechaHoraDeValor(QVariant(t));
    if (!fh)
        return std::nullopt;
    *conHora = fh->time() != QTime(0, 0) || t.contains(QLatin1Char(':'));
    return fh;
}

// Only the header, footer, orientation and zoom are set here; the title rows and columns are
// separate fields, so callers may set those before or after. Literal() lets an "&" in the title
// print as itself, while "&P" stays the page number code.
void pagina(HojaExcel& h, const QString& titulo)
{
    h.pagina.encabezadoIzq = QStringLiteral("Auxiliar ") + HojaExcel::Literal(titulo);
    h.pagina.encabezadoDer = QStringLiteral("Pagina &P");
    h.pagina.pieCentro = HojaExcel::Literal(PieExportacion);
    h.pagina.horizontal = true;
    h.pagina.zoom = 100;
}

// The heading look: Calibri, bold, italic, double bottom border, at the size given. It is used for
// the title row and, at size 8, for the last grid row.
FormatoCelda fuenteTitulos(double tamano)
{
    FormatoCelda f;
    f.fuente = QStringLiteral("Calibri");
    f.negrita = true;
    f.cursiva = true;
    f.tamano = tamano;
    f.bordeInferior = Borde::Doble;
    return f;
}

} // namespace

// Numbers are tried before dates, so a text that reads as a number never becomes a date. An empty
// text writes nothing and leaves the cell as it was. With sinFormulas every "=" becomes ".", so
// "=B8" is written as the text ".B8".
void EscribirCeldaTabla(HojaExcel& hoja, int fila, int col, const QString& texto, bool sinFormulas)
{
    if (texto.isEmpty())
        return;
    if (const auto n = NumeroDeTexto(texto)) {
        hoja.setNumero(fila, col, *n);
        return;
    }
    bool conHora = false;
    if (const auto f = fechaDeTexto(texto, &conHora)) {
        hoja.setFecha(fila, col, *f, conHora);
        return;
    }
    QString t = texto;
    if (sinFormulas)
        t.replace(QLatin1Char('='), QLatin1Char('.'));
    hoja.setTexto(fila, col, t);
}

bool ExportarTablaExcel(const QString& Archivo, const FuenteTabla& Tabla, const QString& Titulo, bool)
{
    LibroExcel libro;
    HojaExcel& h = libro.AgregarHoja(QStringLiteral("Hoja1"));
    DAO_XX0100 ajustes;

    FormatoCelda etiqueta;
    etiqueta.negrita = true;
    etiqueta.cursiva = true;
    etiqueta.tamano = 12;
    // Each label is merged across columns 1 to 3, and its setting is written in column 4 of the
    // same row, rows 1 to 3.
    const std::pair<const char*, const char*> bloque[] = {
        {"Nombre Establecimiento: ", "Nombre Establecimiento"},
        {"Actividad Economica: ", "Actividad Economica"},
        {"Tipo Identificacion: ", "Numero Identificacion"},
    };
    int fila = 1;
    for (const auto& [texto, clave] : bloque) {
        h.setTexto(fila, 1, QString::fromUtf8(texto));
        h.Formato(fila, 1).Combinar(etiqueta);
        h.Combinar(fila, 1, fila, 3);
        h.setTexto(fila, 4, ajustes.ObtenerVariable(QString::fromUtf8(clave)));
        ++fila;
    }
    FormatoCelda centrada = etiqueta;
    centrada.horizontal = AlineacionH::Centro;
    // The line under the identity says what the sheet holds: the caller's text, else its title.
    h.setTexto(4, 1, TextoTemporal.isEmpty() ? Titulo : TextoTemporal);
    h.Formato(4, 1).Combinar(centrada);
    h.Combinar(4, 1, 4, 2);
    // Only A5 is centred. The later fuenteTitulos(9) replaces its size 12 and leaves the centring
    // in place.
    h.Formato(5, 1).Combinar(centrada);

    // A column the grid hides (an inner key, a colour code) is not the person's: the sheet shows
    // what the screen shows, side by side.
    const int filas = Tabla.Filas();
    // The grid column that lands in sheet column k+1 is visibles[k]. With widths 1500, 0 and 1200,
    // visibles is {0, 2}, so grid column 2 goes to column B.
    QVector<int> visibles;
    for (int c = 0; c < Tabla.Columnas(); ++c)
        if (!ColumnaOculta(Tabla.AnchoColumna(c)))
            visibles << c;
    for (int k = 0; k < visibles.size(); ++k) {
        h.setTexto(5, k + 1, Tabla.Texto(0, visibles[k]));
        h.Formato(5, k + 1).Combinar(fuenteTitulos(9));
    }
    FormatoCelda datos;
    datos.tamano = 8;
    // Grid row r goes to sheet row r+5. Row 0 holds the titles, so a grid with one row writes no
    // data. The last grid row also takes the heading look at size 8.
    for (int r = 1; r < filas; ++r) {
        for (int k = 0; k < visibles.size(); ++k) {
            EscribirCeldaTabla(h, r + 5, k + 1, Tabla.Texto(r, visibles[k]), false);
            h.Formato(r + 5, k + 1).Combinar(datos);
            if (r == filas - 1)
                h.Formato(r + 5, k + 1).Combinar(fuenteTitulos(8));
        }
    }
    // The columns are fitted only after every text is written. The labels merged over columns 1 to
    // 3 do not widen column A.
    for (int k = 0; k < visibles.size(); ++k)
        h.AutoAjustarColumna(k + 1);
    h.pagina.filaTituloDesde = h.pagina.filaTituloHasta = 5;
    pagina(h, Titulo);
    libro.Guardar(Archivo);
    return true;
}

// The unnamed bool is not read.
bool ExportarTablaFormatoExcel(const QString& Archivo, const FuenteTabla& Tabla, const QString& Titulo, bool,
                               BarraAvance* Barra)
{
    LibroExcel libro;
    HojaExcel& h = libro.AgregarHoja(QStringLiteral("Hoja1"));
    const int filas = Tabla.Filas(), cols = Tabla.Columnas();

    if (Barra) {
        Barra->setValor(0);
        Barra->setMinimo(0);
        Barra->setMaximo(5);
    }
    // With 100 rows the step is 20. Sheet rows 8 to 106 then advance the bar at 20, 40, 60, 80 and
    // 100, which makes the 5 steps. With fewer than 3 rows the step is 0 and every row advances
    // the bar, capped at the maximum.
    const qlonglong paso = (filas + 2) / 5;   // a fifth of the rows, to the nearest
    auto avanzar = [&] {
        if (Barra && Barra->Valor() + 1 <= Barra->Maximo())
            Barra->setValor(Barra->Valor() + 1);
    };

    for (int c = 0; c < cols; ++c)
        h.setTexto(7, c + 1, Tabla.Texto(0, c));

    // mode 4 ties the "Valor…" columns to column D divided by the cell on their left
    QVector<bool> columnaValor(cols, false);
    // The scan starts at grid column 1, because a formula needs a column on its left. For grid
    // column 5 on row 8 the formula is "=IF(E8=0, 0, $D$8/E8)".
    if (::ajustes().identidad.ModoFuncionamiento == 4)
        for (int c = 1; c < cols; ++c)
            columnaValor[c] = Like(Tabla.Texto(0, c), QStringLiteral("Valor*"));
    for (int r = 1; r < filas; ++r) {
        const int i = r + 7;
        for (int c = 0; c < cols; ++c) {
            if (columnaValor[c]) {
                const QString izq = HojaExcel::LetrasColumna(c) + QString::number(i);
                h.setFormula(i, c + 1, QStringLiteral("=IF(%1=0, 0, $D$%2/%1)").arg(izq).arg(i));
                continue;
            }
            EscribirCeldaTabla(h, i, c + 1, Tabla.Texto(r, c), true);
        }
        if (paso == 0 || i % paso == 0)
            avanzar();
    }

    // std::max keeps the range at least one column wide when the grid has no columns.
    h.AgregarTabla(7, 1, filas + 7, std::max(1, cols), QStringLiteral("Tabla2"), 9);

    // Hidden columns stay in the sheet with width 0, so sheet columns match grid columns and the
    // formulas' references to D and to the left neighbour hold.
    int primeraVisible = 0;   // 1-based; 0 when every column is hidden
    for (int c = 0; c < cols; ++c) {
        if (ColumnaOculta(Tabla.AnchoColumna(c))) {
            h.setAnchoColumna(c + 1, 0);
        } else {
            if (primeraVisible == 0)
                primeraVisible = c + 1;
            h.AutoAjustarColumna(c + 1);
        }
    }

    h.pagina.filaTituloDesde = 1;
    h.pagina.filaTituloHasta = 7;
    h.pagina.colTituloDesde = h.pagina.colTituloHasta = primeraVisible > 0 ? primeraVisible : 1;
    pagina(h, Titulo);

    h.setTamanoFuente(9);

    // The identity and the title go in the first visible column, so a zero-width column cannot
    // hide them. They are skipped when every column is hidden, and row 5 stays empty.
    if (primeraVisible > 0) {
        const int k = primeraVisible;
        h.setTexto(1, k, ::ajustes().identidad.NombreEstablecimiento.toUpper());
        h.setTexto(2, k, (QStringLiteral("NIT: ") + ::ajustes().identidad.NumeroIdentificacionEstablecimiento).toUpper());
        h.setTexto(3, k, ::ajustes().identidad.DireccionEstablecimiento.toUpper());
        h.setTexto(4, k, (QStringLiteral("Telefono: ") + ::ajustes().identidad.TelefonoEstablecimiento1).toUpper());
        h.setTexto(6, k, Titulo.toUpper());
        FormatoCelda t;
        t.tamano = 16;
        t.negrita = true;
        t.horizontal = AlineacionH::Izquierda;
        t.vertical = AlineacionV::Abajo;
        t.ajustarTexto = false;
        h.Formato(6, k).Combinar(t);
    }
    h.Inmovilizar(7, 1);
    libro.Guardar(Archivo);
    return true;
}
