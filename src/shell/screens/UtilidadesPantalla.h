#pragma once
#include <QString>

class QComboBox;

// Adds "Enero" ... "Diciembre" after the combo's items and selects the position of the working
// month minus 1 (the working month itself on an empty combo).
void CargarMeses(QComboBox* combo);
void CargarMeses(QComboBox* combo, const QString& fechaTrabajoTexto);
// Makes the desktop open the files the core asks to open.
void InstalarAbridorEscritorio();
