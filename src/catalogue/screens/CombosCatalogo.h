#pragma once

class QComboBox;

// Business lines and product categories of the catalogue, for the editing screens' combos.
void CargarNegocios(QComboBox* combo);
void CargarCategorias(QComboBox* combo);
void CargarCategoriasSeleccion(QComboBox* combo);
