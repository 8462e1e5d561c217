#pragma once
#include <QRectF>
#include <QVector>
#include <QtGlobal>

// Geometry of the touch button grids: where n buttons go inside a container, the grid of their
// indices, and the moves of the highlight with the arrow keys. Plain values, in twips.

// Grid of element indices by [row][column], one row and one column more than the buttons use,
// so the last row and last column are always empty. An empty cell holds 0, as does (0, 0).
using MatrizIndices = QVector<QVector<qint16>>;

struct DistribucionRejilla {
    int filas = 0;
    int columnas = 0;
    double ancho = 0;              // of every element
    double alto = 0;
    QVector<QRectF> posiciones;    // element k (from the first) at posiciones[k]
    MatrizIndices indices;         // empty when there is nothing to lay out
};

// The button matrix's rule: rows given win; else columns given; else rows = ceiling(sqrt n)
// and columns = ceiling(n / rows). Elements are numbered from 0.
DistribucionRejilla DistribuirElementos(int n, int filas, int columnas, double separador,
                                        double anchoContenedor, double altoContenedor);

// The dialogs' rule: columns = ceiling(sqrt n) and rows = ceiling(n / columns) unless rows are
// given; elements are numbered from primerIndice (the grid's cells hold those numbers).
DistribucionRejilla DistribuirRejilla(int n, int filas, double separador, double anchoContenedor,
                                      double altoContenedor, int primerIndice);

// The index the highlight moves to from `actual` with the key (37 left, 38 up, 39 right,
// 40 down); any other key leaves it. Rows and columns wrap round.
int MoverEnRejilla(int tecla, const MatrizIndices& rejilla, int actual);
