#pragma once
#include <QFont>
#include <QStringList>
#include <QString>

class QChart;
class QComboBox;
class QLabel;
class QTableWidget;
class QWidget;

// Combo fillers of the editing screens, from the settings table (the catalogue's own are in
// catalogue/screens/CombosCatalogo.h).
void CargarTipos(QComboBox* combo);                          // inventory categories, "NINGUNO" first
void CargarImpresoras(QComboBox* combo);                     // "Ninguna" and the printers
void CargarMedidas(QComboBox* combo, const QString& medida); // units convertible with the measure
void CargarImpuestos(QComboBox* combo);                      // tax types
// Empties every text box of the form.
void LimpiarControles(QWidget* formulario);
// Copies every cell of the grid to the clipboard, tab-separated, one line per row.
void CopiarGrilla(QTableWidget* grilla);
// The sales chart: bars without a legend, light grey axes, each bar of the first series labelled
// with its value as "###.###.###" in "Microsoft Sans Serif" 8; the labels follow the values and
// the chart's size. The chart must hold its series.
void FormatoGrilla(QChart* grafico);
// The value labels FormatoGrilla put on the chart, in bar order, and their font.
QStringList EtiquetasGrafico(const QChart* grafico);
QFont FuenteEtiquetasGrafico(const QChart* grafico);
// Stretches the label's picture over its whole area.
void AjustarImagen(QLabel* caja);
