#pragma once
#include <QString>

class QChart;
class QComboBox;
class QLabel;
class QTableWidget;
class QWidget;

// Combo fillers of the editing screens, from the settings table and the catalogue.
void CargarTipos(QComboBox* combo);                          // inventory categories, "NINGUNO" first
void CargarImpresoras(QComboBox* combo);                     // "Ninguna" and the printers
void CargarMedidas(QComboBox* combo, const QString& medida); // units convertible with the measure
void CargarImpuestos(QComboBox* combo);                      // tax types
// Empties every text box of the form.
void LimpiarControles(QWidget* formulario);
// Copies every cell of the grid to the clipboard, tab-separated, one line per row.
void CopiarGrilla(QTableWidget* grilla);
// The sales chart: bars without a legend, light grey axes, each bar labelled with its value.
void FormatoGrilla(QChart* grafico);
// Stretches the label's picture over its whole area.
void AjustarImagen(QLabel* caja);

// Business lines and product categories of the catalogue.
void CargarNegocios(QComboBox* combo);
void CargarCategorias(QComboBox* combo);
void CargarCategoriasSeleccion(QComboBox* combo);
