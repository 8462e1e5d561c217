#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class QAbstractScrollArea;
class QGroupBox;
class QObject;
class QTableWidget;
class QWidget;

// The finger-sized look and the small pieces the configuration panel's pages are built from.
namespace ControlesConfiguracion {

// Style of the panel: boxes, fields, tabs and grid rows a finger can hit.
QString HojaEstilo();
// Lists and grids scroll by dragging a finger.
void Arrastre(QAbstractScrollArea* area);
// A page inside a scroll area, in case a screen is smaller than the till's.
QWidget* Desplazable(QWidget* pagina);
QGroupBox* Marco(const QString& titulo);
// A caption above its control.
QWidget* Rotulado(const QString& rotulo, QWidget* control);
// A grid of read-only cells with a title row, rows a finger can hit.
QTableWidget* Grilla(const QStringList& titulos, QWidget* padre = nullptr);
// Asks which entries of a list to take (one, or several when varias); nothing when cancelled.
std::optional<QVector<bool>> ElegirEnLista(QWidget* padre, const QString& titulo, const QStringList& opciones,
                                           const QVector<bool>& elegidas, bool varias);

} // namespace ControlesConfiguracion
