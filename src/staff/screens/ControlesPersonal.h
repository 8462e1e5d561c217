#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;
class QTableWidget;
class QWidget;


// Pieces the staff and accounting report screens share: finger-sized date pickers, grids that
// scroll with a finger, and a plain table filled with rows of texts.
namespace ControlesPersonal {

// The working date, or today when none is loaded.
QDate FechaInicial();
QDateEdit* SelectorFecha(const QDate& fecha);
void Arrastrable(FlexGridReport* g);
void Arrastrable(QTableWidget* t);
QLabel* Descripcion(const QString& texto);
// Replaces the table's rows with these texts (one list per row).
void LlenarTabla(QTableWidget* t, const QVector<QStringList>& filas);

// The history tab of a report: "Fecha Inicial" and "Fecha Final" on the date, the button
// "Consultar" and a report grid without filter below them. Fills the four pointers.
QWidget* PestanaHistorica(const QDate& fecha, QDateEdit*& inicial, QDateEdit*& final_, BtnGeneral*& consultar, FlexGridReport*& rejilla);

}
