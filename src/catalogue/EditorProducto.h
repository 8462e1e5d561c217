#pragma once
#include "catalogue/GruposAcompanamiento.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

// A presentation of an item (a child supply) as the editor holds it.
struct FilaPresentacion {
    QString Codigo;      // empty for one not stored yet
    QString Nombre;
    QString Cantidad;    // units of the item it holds
    QString Medida;
};

// Everything the product editor shows of one catalogue item, and saves back. An item is always
// a supply; what else it is follows from its characteristics. Numbers are texts as the boxes
// read them, in Spanish (Colombia): "1234,5", never "1234.5", whose "." groups thousands there.
struct DatosArticulo {
    // The item's code; for a new item "" or the classification code chosen for it (at most
    // the length of a classification prefix).
    QString Codigo;
    QString Nombre;
    bool LoCompro = false;
    bool LoVendo = false;
    bool LoCuento = false;
    bool LoPreparo = false;
    bool Presentacion = false;
    bool Combo = false;
    bool EsPresentacion = false;      // the item is itself a presentation of another supply
    bool TieneProducto = false;       // a PRODUCTOS row exists for it
    QString Unidad = QStringLiteral("Unidad");
    QString Precio;                   // as typed
    std::array<QString, 3> PreciosLista;
    QString CodigoBarras;
    QString Categoria;
    QString Area;
    int IndiceImpuesto = -1;          // position in the tax list ("Comun" only); tax number = +1
    int Inventario = 0;               // inventory number (0 = none)
    QString StockMinimo;
    QString StockMaximo;
    QByteArray Imagen;                // stored picture, to show
    QString RutaImagen;               // picture chosen to store, "" keeps the stored one
    QVector<FilaReceta> Receta;
    QVector<double> CostoUnitarioReceta;   // unit cost of each recipe row's supply
    QVector<FilaAdicional> Adicionales;
    QStringList OrdenGrupos;
    QVector<FilaPresentacion> Presentaciones;
};

// The product editor's work without its screen: loading an item, the checks before saving,
// the save of the item with its product row, recipe, add-on groups, cost and presentations as
// one transaction, and the deletion.
namespace EditorProducto {
// True when the code names a stored item (a new item carries at most a classification code).
bool EsExistente(const QString& codigo);
DatosArticulo Cargar(const QString& codigo);

struct Aviso {
    QString texto;
    QString titulo;   // "" for the establishment name
};
// The first check that fails, none when the item may be saved.
std::optional<Aviso> Validar(const DatosArticulo& d);
// The checks of what was typed, which the save itself repeats: texts without control characters,
// and for an item for sale a price within the money rule (above 0, or 0 when a list price above 0
// sells it) and list prices empty or within it.
std::optional<Aviso> RevisarEntradas(const DatosArticulo& d);
// Invoices without decimals sell a price with cents rounded to the peso: the question that
// says so before saving, "" when the price sells as typed.
QString PreguntaCentavos(const DatosArticulo& d);
// Saves the item; returns its code (a new item's is given here). All or nothing: what
// RevisarEntradas refuses raises ErrorBD with its message before anything is written.
QString Guardar(DatosArticulo& d);

// Why an item cannot be deleted ("" when it can): in use today, or used in other recipes.
QString MotivoNoEliminar(const QString& codigo);
// Deletes the item's supply with its presentations, its product row and order notes, and its
// recipe lines, in one transaction. Raises when it cannot (MotivoNoEliminar says why).
void Eliminar(const QString& codigo);

// Cost of a recipe row: quantity times the supply's unit cost.
double CostoLinea(const QString& cantidad, double costoUnitario);
double TotalReceta(const DatosArticulo& d);
// A picture file that can be stored: "" when it can, else the text to show.
QString MotivoImagenNoValida(const QString& ruta);
constexpr qint64 TamanoMaximoImagen = 4999;
}
