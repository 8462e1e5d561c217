/*
 * Paints a matrix of supplies by category and by kind of record that mentions them, using a fixed
 * table of colours. Filas reads the supplies of one category, gathers their seven flags in kind
 * order and asks Color for each cell; Color looks up the category's column and the kind's row in
 * the table and picks the colour for having or lacking that kind.
 */
#include "inventory/Trazabilidad.h"
#include "inventory/DAO_Inventar.h"

namespace trazabilidad {

using Trazabilidad::Amarillo;
using Trazabilidad::Blanco;
using Trazabilidad::Rojo;

// The colour when the supply has the kind, and the colour when it does not.
struct Regla {
    quint32 si, no;
};
// [kind][category]: raw material, product in process, finished product.
constexpr Regla reglas[7][3] = {
    {{Blanco, Rojo}, {Rojo, Blanco}, {Rojo, Blanco}},           // Compras
    {{Amarillo, Blanco}, {Amarillo, Blanco}, {Blanco, Rojo}},   // Venta
    {{Blanco, Rojo}, {Blanco, Blanco}, {Amarillo, Blanco}},     // Movimiento
    {{Blanco, Rojo}, {Rojo, Blanco}, {Blanco, Rojo}},           // Receta
    {{Blanco, Rojo}, {Blanco, Amarillo}, {Rojo, Blanco}},       // Inventario
    {{Rojo, Blanco}, {Rojo, Blanco}, {Rojo, Blanco}},           // Producido
    {{Blanco, Amarillo}, {Blanco, Amarillo}, {Amarillo, Blanco}},   // Componente
};

// Maps the three known category names to table columns 0 to 2; any other text gives -1.
int indiceCategoria(const QString& c)
{
    if (c == QLatin1String("Materia Prima"))
        return 0;
    if (c == QLatin1String("Producto en Proceso"))
        return 1;
    if (c == QLatin1String("Producto Terminado"))
        return 2;
    return -1;
}

} // namespace trazabilidad

QStringList Trazabilidad::Titulos()
{
    return {QStringLiteral("Codigo"),  QStringLiteral("Nombre"), QStringLiteral("Categoria"),  QStringLiteral("Compras"), QStringLiteral("Venta"),
            QStringLiteral("Movimiento"), QStringLiteral("Receta"), QStringLiteral("Inventario"), QStringLiteral("Producido"), QStringLiteral("Componente")};
}

quint32 Trazabilidad::Color(const QString& categoria, int k, bool tiene)
{
    const int c = trazabilidad::indiceCategoria(categoria);
    // An unknown category or a kind outside 0 to 6 paints white. For example a "Producto
    // Terminado" with no sales reads reglas[1][2].no, which is Rojo.
    if (c < 0 || k < 0 || k > 6)
        return Blanco;
    return tiene ? trazabilidad::reglas[k][c].si : trazabilidad::reglas[k][c].no;
}

QVector<Trazabilidad::Fila> Trazabilidad::Filas(const QString& categoria)
{
    QVector<Fila> r;
    for (const RegistroInsumo& s : DAO_Inventar().getTrazabilidadInsumos(categoria)) {
        // The flags must stay in the order of the table rows and of the kind titles, columns 3 to
        // 9 of Titulos.
        const bool marcas[7] = {s.trazabilidadCompras,    s.trazabilidadVenta,          s.trazabilidadMovimiento,         s.trazabilidadReceta,
                                s.trazabilidadRegistroInventario, s.trazabilidadProducido, s.trazabilidadComponenteDeProducto};
        Fila f{s.Codigo, s.Nombre, categoria, {}};
        for (int k = 0; k < 7; ++k)
            f.Colores[size_t(k)] = Color(categoria, k, marcas[k]);
        r << f;
    }
    return r;
}
