#pragma once
#include "order_screen/PlanoMesas.h"

#include <QRectF>
#include <QString>
#include <QVector>

// The floor-plan editor's state without its window: the zones and tables being edited, the
// shown zone and the current table, and every edit the window offers. Table k is the window's
// table button k; a deleted table stays in the list, inactive. Rectangles are twips of the
// design area (left, top, width, height).
class EditorPlano {
public:
    QVector<RegistroZona> Zonas;
    QVector<RegistroMesa> Mesas;
    int ZonaActual = 0;
    int MesaActual = 0;

    // Reads the stored plan, each list on its own: without zones the plan starts with "Zona 1"
    // and keeps every stored table; without tables it starts with none.
    void Cargar();

    // ---- zones
    void AgregarZona();
    // Deletes the shown zone with its tables; later zones move down one place and their tables
    // with them. Nothing with a single zone (false).
    bool EliminarZona();
    void RenombrarZona(const QString& nombre);
    // The tables shown with a zone: active and of that zone.
    bool Visible(int mesa, int zona) const;

    // ---- tables
    // A new table in the shown zone, at the top-left corner, of the given size, numbered with the
    // first whole number no other table of the plan uses. Returns its index.
    int AgregarMesa(double ancho, double alto);
    void EliminarMesa();
    void RenombrarMesa(const QString& id);
    // Replaces the tables of the shown zone by a grid of rows × columns numbered from the first
    // number, filling the design area. A message ("" when done); nothing changes on a refusal.
    QString GenerarCuadricula(const QString& filas, const QString& columnas, const QString& inicial);

    // ---- position and size of the current table
    QRectF Rectangulo(int mesa) const;
    void FijarRectangulo(int mesa, const QRectF& r);
    // The table dragged so that the pointer, pressed at (xInicial, yInicial) inside it, is now at
    // (x, y) inside it: never past the edges of the design area.
    void Arrastrar(int mesa, double xInicial, double yInicial, double x, double y);
    // A typed position or size ("Eje x", "Eje y", "Ancho", "Alto"): a message when the text is
    // no number, or a size not above 0 ("" when applied).
    enum class Medida { X, Y, Ancho, Alto };
    QString AplicarMedida(Medida medida, const QString& texto);

    // ---- saving
    // Why the plan cannot be saved ("" when it can): a table id that is empty, reserved, not a
    // room number, or used twice. The offending table becomes current and its zone shown.
    QString Validar();
    // Validates and saves in one transaction; a message when refused.
    QString Guardar();

    static constexpr double LadoManija = 100;
    static constexpr double MedidaMinima = 50;
};

// The four sizing handles of the current table, just outside its corners.
namespace ManijasMesa {
enum Manija { SuperiorIzquierda, SuperiorDerecha, InferiorIzquierda, InferiorDerecha };
QRectF Posicion(Manija manija, const QRectF& mesa, double lado = EditorPlano::LadoManija);
// The table after dropping a handle with its centre at the point: the edges that meet at that
// corner follow the handle, the opposite ones stay; a width or height under 1 becomes 50.
QRectF Soltar(Manija manija, const QPointF& punto, const QRectF& mesa, double lado = EditorPlano::LadoManija);
}
