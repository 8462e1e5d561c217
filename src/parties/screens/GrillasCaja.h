#pragma once
// The pieces the cash-side screens of third parties are built with: grids a finger scrolls,
// tables loaded from rows, tints, option buttons and date boxes a finger can hit.
#include "parties/EstadoCuentaTercero.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace GrillasCaja {

// A report grid with rows of finger height that scrolls by dragging.
FlexGridReport* Grilla(QWidget* padre, const char* nombre);
// A plain table (no search band), read-only, rows of finger height, scrolled by dragging.
QTableWidget* Tabla(QWidget* padre, const char* nombre);
// Titles and rows into the report grid; widths in twips per column (0 hides one).
void Llenar(FlexGridReport* g, const QStringList& titulos, const QVector<QStringList>& filas, const QVector<int>& anchos = {});
// The same into a plain table.
void Llenar(QTableWidget* t, const QStringList& titulos, const QVector<QStringList>& filas, const QVector<int>& anchos = {});
// A tint a finger can read dark text on.
QColor Color(EstadoCuentaTercero::Tono tono);
// A command button of a standard action (BtnGeneral kinds) with an optional caption.
BtnGeneral* Boton(QWidget* padre, int tipo, const QString& caption = {});
// A checkable button standing for an option.
QPushButton* Opcion(QWidget* padre, const QString& texto);
// A date box with a calendar, shown dd/MM/yyyy.
QDateEdit* Fecha(QWidget* padre, const QDate& fecha);
// The working date, or today when none is loaded.
QDate Hoy();
// Larger text for the whole screen.
void EstiloTactil(QWidget* pantalla);

}
