#pragma once
#include "data/FormatoValor.h"
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class GrillaFlex;
class QComboBox;
class QLineEdit;
class QWidget;
class Recordset;
class TextValidador;

// The procedures with which screens fill, style, search and edit their plain grids (GrillaFlex).
// Row 0 is the title row; sizes are twips; -1 as a row or column keeps the current one.

// A font for the cells of one column, as LlenarTablaRecordset's optional pairs give it.
using FuenteColumna = std::pair<int, QFont>;

// Fills the grid from the recordset: titles from the field names, one row per record, numbers as
// they are (or whole, half to even, or through a format text), texts aligned left, every column as
// wide as its widest text, then the standard look. The recordset is closed and released.
void LlenarTablaRecordset(Recordset& rs, GrillaFlex* grilla, bool enteros = false, const QString& formato = {},
                          const QList<FuenteColumna>& fuentes = {});
// The standard look: bold centred titles in a white row 800 twips high, grey grid lines, whole-row
// selection, Arial at the given size, wrapped texts, rows at least 500 twips, one wheel handler.
void EstiloTabla(GrillaFlex* grilla, double tamanoFuente = 8);
// Every text cleared and the grid left with its title row; the columns stay.
void VaciarTabla(GrillaFlex* grilla);
void LimpiarTablasFormulario(QWidget* formulario);
// The first column whose title matches (line breaks removed, blanks trimmed, case ignored); -1 when none.
int ColumnaPorTitulo(QString titulo, const GrillaFlex* grilla);
int ColumnaPorTitulo(QString titulo, const QStringList& titulos);
QString NormalizarTitulo(QString titulo);
QString TextoTituloColumna(int col, const GrillaFlex* grilla);
// Paints the background of every cell of one row (-1: the last row); leaves that row and its last
// column current.
void ColorearFilaTabla(GrillaFlex* grilla, const QColor& color, int fila = -1);
void AlinearFilaTabla(GrillaFlex* grilla, const QColor& color, int fila = -1);
// Deletes the current row by moving the texts of the rows below it up one place.
void EliminarFilaTabla(GrillaFlex* grilla);
// Every column as wide as its widest text.
void AjustarColumnasTabla(GrillaFlex* grilla);
// Places the editor over the cell (the grid's title row being current does nothing), shows it and
// gives it the focus.
void UbicarEditorCelda(GrillaFlex* grilla, QWidget* editor, int fila = -1, int col = -1);
// In-cell editing: the box over the cell, holding the cell's text, all of it selected.
void EditarCelda(GrillaFlex* grilla, QLineEdit* caja, int fila = -1, int col = -1);
void EditarCelda(GrillaFlex* grilla, TextValidador* caja, int fila = -1, int col = -1);
void EditarCeldaCombo(GrillaFlex* grilla, QComboBox* combo, int fila = -1, int col = -1);

// The font the standard look gives a grid of that size.
QFont FuenteGrilla(double tamano = 8);
// The smallest text of a report grid, read at arm's length on a till: the 8 points of the
// standard look are too small there.
constexpr double PuntosLecturaGrilla = 10;

