/*
 * Fills, styles, clears and edits GrillaFlex grids, with row 0 always as the title row.
 * LlenarTablaRecordset copies a recordset's field names and rows into a grid, sizes each column to
 * its widest measured text, closes the recordset and ends with EstiloTabla. EstiloTabla formats
 * the title row and gives each grid one clsMW wheel hook. The editor helpers first make the target
 * cell current, then lay a line edit, TextValidador or combo box over it. Column lookups by title
 * ignore case and line breaks.
 */
#include "ui/grids/modTabla.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/RstADO.h"
#include "data/Runtime.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/MedidorTexto.h"
#include "ui/grids/ModeloGrillaReporte.h"
#include "ui/grids/TextValidador.h"
#include "ui/grids/clsMW.h"
#include "ui/touch/Twips.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>

QFont FuenteGrilla(double tamano)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    if (tamano > 0)
        f.setPointSizeF(tamano);
    return f;
}

void LlenarTablaRecordset(Recordset& rs, GrillaFlex* grilla, bool enteros, const QString& formato,
                          const QList<FuenteColumna>& fuentes)
{
    // Drawing stays off until every cell and width is set; the row steps leave only the title row
    // before the data goes in.
    grilla->setRedraw(false);
    grilla->setSelectionMode(1);
    grilla->setRows(2);
    grilla->setFixedRows(1);
    grilla->setFixedCols(0);
    grilla->setRows(1);
    const QStringList campos = rs.Campos();
    const int n = int(campos.size());
    grilla->setCols(n);
    // Each width starts at its title's width, measured in the reading font, so a column is never
    // narrower than its title.
    const MedidorTexto medidor(FuenteGrilla(PuntosLecturaGrilla));
    QVector<double> anchos(n, 0.0);
    for (int i = 0; i < n; ++i) {
        grilla->setTextMatrix(0, i, campos[i]);
        anchos[i] = medidor.Twips(campos[i]);
    }
    const auto& filas = rs.Filas();
    grilla->setRowCount(int(filas.size()));
    int j = 1;
    for (const QVariantList& valores : filas) {
        for (int k = 0; k < n && k < valores.size(); ++k) {
            const QVariant& v = valores[k];
            // A null value leaves its cell empty and does not widen the column.
            if (v.isNull())
                continue;
            QTableWidgetItem* celda = grilla->Celda(j, k);
            // Only the first font entry given for a column is used.
            for (const auto& [col, fuente] : fuentes) {
                if (col == k) {
                    celda->setFont(fuente);
                    break;
                }
            }
            QString texto;
            // With the "Scientific" format, a value whose plain text is at most six characters
            // (12.5 gives "12.5") is shown as it is; longer ones go through FormatoValor.
            if (EsNumerico(v)) {
                const double x = ValorNumerico(v);
                if (enteros)
                    texto = QString::number(qlonglong(Dinero::RedondearCifra(x)));
                else if (!formato.isEmpty())
                    texto = formato.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0
                                    && ModeloGrillaReporte::TextoDeValor(v).size() <= 6
                                ? ModeloGrillaReporte::TextoDeValor(v)
                                : FormatoValor(x, formato);
                else
                    texto = ModeloGrillaReporte::TextoDeValor(v);
            } else {
                // Only text cells are set to align left; numbers keep the grid's default
                // alignment.
                texto = ModeloGrillaReporte::TextoDeValor(v);
                celda->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            }
            celda->setText(texto);
            anchos[k] = std::max(anchos[k], medidor.Twips(texto));
        }
        ++j;
    }
    // Each column gets 240 twips of padding: text measured at 1000 twips gives a width of 1240.
    for (int k = 0; k < n; ++k)
        grilla->setColWidth(k, int(std::lround(anchos[k] + 240)));
    grilla->setRedraw(true);
    // The recordset is closed only after its rows are copied. The style asks for 8 points, but
    // EstiloTabla raises this to PuntosLecturaGrilla when that is larger.
    CerrarRs(rs);
    EstiloTabla(grilla, 8);
}

void EstiloTabla(GrillaFlex* grilla, double tamanoFuente)
{
    // A grid holding only its title row gets no style and no wheel hook.
    if (grilla->Rows() <= 1)
        return;
    grilla->setAllowUserResizing(1);
    grilla->setFixedCols(0);
    grilla->setFixedRows(1);
    grilla->setBackColorFixed(QColor(255, 255, 255));
    grilla->setRowHeight(0, 800);
    grilla->setGridColor(QColor(190, 190, 190));
    grilla->setSelectionMode(1);
    grilla->setFontSize(std::max(tamanoFuente, PuntosLecturaGrilla));
    grilla->setWordWrap(true);
    grilla->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grilla->setRowHeightMin(500);
    grilla->Refresh();
    // Alignment and bold apply to the current cell, so each column of row 0 is made current in
    // turn; the grid is left on row 0 and its last column.
    grilla->setRow(0);
    for (int c = 0; c < grilla->Cols(); ++c) {
        grilla->setCol(c);
        grilla->setCellAlignment(4);
        grilla->setCellFontBold(true);
    }
    grilla->setFontName(QStringLiteral("Arial"));
    // The flag checked here is set by any clsMW, so styling a grid twice hooks it only once. The
    // hook is the grid's child and ends with it.
    if (!clsMW::Enganchada(grilla)) {
        auto* rueda = new clsMW(grilla);
        rueda->InitMouseWheel(grilla);
    }
}

void VaciarTabla(GrillaFlex* grilla)
{
    grilla->Clear();
    grilla->setRows(1);
}

void LimpiarTablasFormulario(QWidget* formulario)
{
    for (GrillaFlex* g : formulario->findChildren<GrillaFlex*>())
        VaciarTabla(g);
}

QString NormalizarTitulo(QString titulo)
{
    titulo.remove(QLatin1Char('\r'));
    titulo.remove(QLatin1Char('\n'));
    return titulo.trimmed();
}

// Titles match after CR and LF are removed and blanks trimmed, ignoring case: "Total\nVenta"
// matches "totalventa". The first match wins, and -1 means no match.
int ColumnaPorTitulo(QString titulo, const QStringList& titulos)
{
    titulo = NormalizarTitulo(titulo);
    for (int i = 0; i < titulos.size(); ++i)
        if (NormalizarTitulo(titulos[i]).compare(titulo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ColumnaPorTitulo(QString titulo, const GrillaFlex* grilla)
{
    QStringList titulos;
    for (int c = 0; c < grilla->Cols(); ++c)
        titulos << grilla->TextMatrix(0, c);
    return ColumnaPorTitulo(titulo, titulos);
}

QString TextoTituloColumna(int col, const GrillaFlex* grilla)
{
    return grilla->TextMatrix(0, col);
}

void ColorearFilaTabla(GrillaFlex* grilla, const QColor& color, int fila)
{
    // A row of -1 means the last row. The grid's current row and column stay changed.
    grilla->setRow(fila == -1 ? grilla->Rows() - 1 : fila);
    for (int c = 0; c < grilla->Cols(); ++c) {
        grilla->setCol(c);
        grilla->setCellBackColor(color);
    }
}

void AlinearFilaTabla(GrillaFlex* grilla, const QColor& color, int fila)
{
    // Only colours the row; nothing is aligned.
    ColorearFilaTabla(grilla, color, fila);
}

void EliminarFilaTabla(GrillaFlex* grilla)
{
    try {
        // Every row below the current one moves up one place, and then the last row is dropped.
        // With 5 rows and row 2 current, rows 3 and 4 move to 2 and 3, leaving 4 rows. Grid errors
        // are ignored.
        for (int r = grilla->Row(); r <= grilla->Rows() - 2; ++r)
            for (int c = 0; c < grilla->Cols(); ++c)
                grilla->setTextMatrix(r, c, grilla->TextMatrix(r + 1, c));
        grilla->setRows(grilla->Rows() - 1);
        grilla->Refresh();
    } catch (const ErrorGrilla&) {
    }
}

void AjustarColumnasTabla(GrillaFlex* grilla)
{
    try {
        // Uses the grid's own font and measures the title row as well.
        const MedidorTexto medidor(grilla->font());
        for (int c = 0; c < grilla->Cols(); ++c) {
            double ancho = 0;
            for (int r = 0; r < grilla->Rows(); ++r)
                ancho = std::max(ancho, medidor.Twips(grilla->TextMatrix(r, c)));
            grilla->setColWidth(c, int(std::lround(ancho + 240)));
        }
    } catch (const ErrorGrilla& e) {
        MsgInformacion(e.Descripcion());
        grilla->setRedraw(true);
    }
}

namespace {

// The cell's rectangle in the coordinates of the editor's parent.
QRect rectanguloCelda(GrillaFlex* grilla, QWidget* editor)
{
    const QPoint enGrilla(Twips::aPx(grilla->CellLeft()), Twips::aPx(grilla->CellTop()));
    const QWidget* padre = editor->parentWidget();
    // The path goes through global coordinates, so the editor may have a different parent than the
    // grid.
    const QPoint p = padre ? padre->mapFromGlobal(grilla->mapToGlobal(enGrilla)) : grilla->mapToGlobal(enGrilla);
    return QRect(p, QSize(Twips::aPx(grilla->CellWidth()), Twips::aPx(grilla->CellHeight())));
}

} // namespace

void UbicarEditorCelda(GrillaFlex* grilla, QWidget* editor, int fila, int col)
{
    try {
        // This reads the row that is current before `fila` is applied: a grid sitting on its title
        // row places no editor at all.
        if (grilla->Row() == 0)
            return;
        if (col != -1)
            grilla->setCol(col);
        if (fila != -1)
            grilla->setRow(fila);
        const QRect r = rectanguloCelda(grilla, editor);
        editor->move(r.topLeft());
        // The editor takes the cell's width but keeps its own height.
        editor->resize(r.width(), editor->height());
        editor->setVisible(true);
        editor->raise();
        editor->setFocus();
    } catch (const ErrorGrilla&) {
    }
}

namespace {

// The box over the cell, as tall as it, holding its text all selected.
template <typename Caja>
void editarCelda(GrillaFlex* grilla, Caja* caja, int fila, int col, void (Caja::*seleccionar)())
{
    UbicarEditorCelda(grilla, caja, fila, col);
    try {
        // UbicarEditorCelda returns without a sign when the title row is current, so the same
        // check is needed here.
        if (grilla->Row() == 0)
            return;
        caja->resize(caja->width(), Twips::aPx(grilla->CellHeight()));
        caja->setVisible(true);
        // The text comes from the current cell, which UbicarEditorCelda has just set.
        caja->setText(grilla->Text());
        (caja->*seleccionar)();
    } catch (const ErrorGrilla&) {
    }
}

} // namespace

void EditarCelda(GrillaFlex* grilla, QLineEdit* caja, int fila, int col)
{
    editarCelda(grilla, caja, fila, col, &QLineEdit::selectAll);
}

void EditarCelda(GrillaFlex* grilla, TextValidador* caja, int fila, int col)
{
    editarCelda(grilla, caja, fila, col, &TextValidador::SeleccionarTodo);
}

void EditarCeldaCombo(GrillaFlex* grilla, QComboBox* combo, int fila, int col)
{
    UbicarEditorCelda(grilla, combo, fila, col);
    // The combo is shown even when the title row is current and it was not placed.
    combo->setVisible(true);
    const QString texto = grilla->Text();
    if (combo->isEditable()) {
        combo->setEditText(texto);
        combo->lineEdit()->selectAll();
    } else {
        // A text not in the list gives index -1, which leaves the combo with no item chosen.
        combo->setCurrentIndex(combo->findText(texto));
    }
}
