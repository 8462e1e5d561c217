#pragma once

class QComboBox;

// Combo fillers from the product catalogue that the editing screens share.
// The product categories (all of them), when there is any.
void CargarCategorias(QComboBox* combo);
// The same, and the combo's text set to "Seleccione Uno" in every case.
void CargarCategoriasSeleccion(QComboBox* combo);
// The business lines of the products (the list's empty first element left out).
void CargarNegocios(QComboBox* combo);
