/*
 * Lays out n buttons in a container and moves a highlight across them. Both public layouts choose
 * the row and column counts by their own rule and pass them to colocar. colocar computes the
 * element size, each rectangle and the index matrix. MoverEnRejilla later finds the current index
 * in that matrix and steps from its cell.
 */
#include "ui/touch/RejillaBotones.h"
#include "ui/touch/CodigosTecla.h"
#include <cmath>

namespace {

int techo(double v) { return int(std::ceil(v - 1e-9)); }

DistribucionRejilla colocar(int n, int filas, int columnas, double sep, double anchoCont, double altoCont,
                            bool altoAbsoluto, int primerIndice)
{
    DistribucionRejilla d;
    d.filas = filas;
    d.columnas = columnas;
    // A container too small for the gaps gets elements of no width rather than negative ones.
    d.ancho = qMax(0.0, (anchoCont - columnas * sep) / columnas);
    const double alto = (altoCont - filas * sep) / filas;
    d.alto = altoAbsoluto ? std::fabs(alto) : qMax(0.0, alto);
    d.indices = MatrizIndices(filas + 1, QVector<qint16>(columnas + 1, 0));
    for (int k = 0; k < n; ++k) {
        // Elements fill row by row: with 3 columns, element 4 sits at row 1, column 1.
        const int fila = k / columnas, col = k % columnas;
        d.posiciones << QRectF(col * (d.ancho + sep), fila * (d.alto + sep), d.ancho, d.alto);
        // Cell (0, 0) is left at 0, the value every empty cell holds.
        if (k > 0)
            d.indices[fila][col] = qint16(primerIndice + k);
    }
    return d;
}

}

DistribucionRejilla DistribuirElementos(int n, int filas, int columnas, double separador, double anchoContenedor,
                                        double altoContenedor)
{
    if (n <= 0)
        return {};
    if (filas >= 1) {
        columnas = techo(double(n) / filas);
    } else if (columnas >= 1) {
        filas = techo(double(n) / columnas);
    } else {
        // With neither count given, n = 10 gives 4 rows and 3 columns.
        filas = techo(std::sqrt(double(n)));
        columnas = techo(double(n) / filas);
    }
    return colocar(n, filas, columnas, separador, anchoContenedor, altoContenedor, true, 0);
}

DistribucionRejilla DistribuirRejilla(int n, int filas, double separador, double anchoContenedor, double altoContenedor,
                                      int primerIndice)
{
    if (n <= 0)
        return {};
    int columnas;
    if (filas < 1) {
        // With no rows given, n = 10 gives 4 columns and 3 rows.
        columnas = techo(std::sqrt(double(n)));
        filas = techo(double(n) / columnas);
    } else {
        columnas = techo(double(n) / filas);
    }
    return colocar(n, filas, columnas, separador, anchoContenedor, altoContenedor, false, primerIndice);
}

int MoverEnRejilla(int tecla, const MatrizIndices& g, int actual)
{
    if (g.isEmpty() || g[0].isEmpty())
        return actual;
    const int R = int(g.size()) - 1, C = int(g[0].size()) - 1;
    int f = 0, c = 0;
    bool hallado = false;
    // An index not found in the grid leaves the search at cell (0, 0).
    for (int i = 0; i <= R && !hallado; ++i)
        for (int j = 0; j <= C && !hallado; ++j)
            if (g[i][j] == actual) {
                f = i;
                c = j;
                hallado = true;
            }
    switch (tecla) {
    case CodigosTecla::Derecha:
        // When the next cell is empty or past the edge, the move wraps to column 0.
        c = (c + 1 <= C && g[f][c + 1] != 0) ? c + 1 : 0;
        break;
    case CodigosTecla::Izquierda:
        c = c > 0 ? c - 1 : C - 1;
        break;
    case CodigosTecla::Arriba:
        // Going up from row 0 lands on row R when that row holds something in this column, else on
        // row R - 1.
        f = f > 0 ? f - 1 : (g[R][c] != 0 ? R : R - 1);
        break;
    case CodigosTecla::Abajo:
        f = (f + 1 <= R && g[f + 1][c] != 0) ? f + 1 : 0;
        break;
    default:
        return actual;
    }
    return g[f][c];
}
