#include "Ayudas.h"
#include "ui/touch/ArregloBotones.h"
#include "ui/touch/RejillaBotones.h"
#include <gtest/gtest.h>

TEST(RejillaTest, FilasYColumnasDeLaMatriz)
{
    const struct { int n, filas, columnas, filasEsperadas, columnasEsperadas; } casos[] = {
        { 10, 0, 0, 4, 3 }, { 10, 2, 0, 2, 5 }, { 10, 0, 4, 3, 4 }, { 10, 2, 4, 2, 5 },
        { 1, 0, 0, 1, 1 }, { 4, 0, 0, 2, 2 }, { 5, 0, 0, 3, 2 }, { 7, 1, 0, 1, 7 },
    };
    for (const auto& c : casos) {
        const auto d = DistribuirElementos(c.n, c.filas, c.columnas, 100, 6000, 4000);
        EXPECT_EQ(d.filas, c.filasEsperadas) << c.n << " " << c.filas << " " << c.columnas;
        EXPECT_EQ(d.columnas, c.columnasEsperadas) << c.n << " " << c.filas << " " << c.columnas;
        EXPECT_EQ(d.indices.size(), d.filas + 1);
        EXPECT_EQ(d.indices[0].size(), d.columnas + 1);
    }
    EXPECT_TRUE(DistribuirElementos(0, 0, 0, 100, 6000, 4000).indices.isEmpty());
}

TEST(RejillaTest, PosicionesDejanUnSeparadorAlFinal)
{
    // One element fills the control less one gap at the right and at the bottom.
    auto d = DistribuirElementos(1, 0, 0, 100, 3000, 2000);
    EXPECT_EQ(d.posiciones[0], QRectF(0, 0, 2900, 1900));
    // 10 elements in 4 rows of 3: element i at row i / 3, column i mod 3.
    d = DistribuirElementos(10, 0, 0, 100, 3300, 4400);
    EXPECT_DOUBLE_EQ(d.ancho, 1000);
    EXPECT_DOUBLE_EQ(d.alto, 1000);
    EXPECT_EQ(d.posiciones[5], QRectF(2200, 1100, 1000, 1000));
    EXPECT_EQ(d.posiciones[9], QRectF(0, 3300, 1000, 1000));
    EXPECT_EQ(d.indices[1][2], 5);
    EXPECT_EQ(d.indices[3][0], 9);
    EXPECT_EQ(d.indices[3][1], 0);
    // The dialogs' rule puts columns first and numbers from the first index.
    d = DistribuirRejilla(10, 0, 100, 4400, 3300, 5);
    EXPECT_EQ(d.columnas, 4);
    EXPECT_EQ(d.filas, 3);
    EXPECT_EQ(d.indices[0][0], 0);
    EXPECT_EQ(d.indices[0][1], 6);
    EXPECT_EQ(d.indices[2][1], 14);
    EXPECT_EQ(DistribuirRejilla(10, 2, 100, 4400, 3300, 0).columnas, 5);
}

TEST(RejillaTest, FlechasDanLaVuelta)
{
    // 10 elements, 4 rows of 3:  0 1 2 / 3 4 5 / 6 7 8 / 9 . .
    const auto g = DistribuirElementos(10, 0, 0, 100, 3300, 4400).indices;
    const struct { int tecla, desde, hasta; } casos[] = {
        { 39, 0, 1 }, { 39, 2, 0 }, { 39, 5, 3 }, { 39, 9, 9 },   // right wraps to the row's first
        { 37, 4, 3 }, { 37, 3, 5 }, { 37, 9, 0 },                  // left of a short row lands on 0
        { 40, 1, 4 }, { 40, 7, 1 }, { 40, 9, 0 },                  // down from the bottom goes to the top
        { 38, 4, 1 }, { 38, 0, 9 }, { 38, 1, 0 }, { 38, 2, 0 },    // up from the top: the bottom row, or 0
        { 65, 4, 4 }, { 13, 7, 7 },
    };
    for (const auto& c : casos)
        EXPECT_EQ(MoverEnRejilla(c.tecla, g, c.desde), c.hasta) << c.tecla << " from " << c.desde;
}

TEST(RejillaTest, DistribuirBotonesYResalte)
{
    QWidget contenedor;
    contenedor.resize(300, 200);
    auto* cero = new BotonTactil(QStringLiteral("Ana"), &contenedor);
    ArregloBotones botones(cero);
    qint16 filas = 0, primero = 0;
    bool creados = false;
    const auto g = DistribuirBotones(botones, &contenedor, 10, 100, filas, creados, {}, primero);
    EXPECT_EQ(filas, 3);
    EXPECT_EQ(botones.Count(), 10);
    EXPECT_EQ(g[2][1], 9);
    // 300 px = 4500 twips, 4 columns with gaps of 100: 1025 x 900 twips each.
    EXPECT_EQ(botones[0]->geometry(), QRect(0, 0, 68, 60));
    EXPECT_EQ(botones[5]->pos(), QPoint(75, 67));
    EXPECT_TRUE(botones[9]->isVisibleTo(&contenedor));

    // Already created: existing elements are moved, none added.
    creados = true;
    contenedor.resize(600, 400);
    DistribuirBotones(botones, &contenedor, 10, 100, filas, creados, {}, primero);
    EXPECT_EQ(botones.Count(), 10);
    EXPECT_EQ(botones[5]->pos(), QPoint(150, 133));

    // The highlight is the array's last element.
    for (int i = 0; i < 10; ++i)
        botones[i]->setText(QStringLiteral("E%1").arg(i));
    BotonTactil* resalte = botones.Load(10);
    qint16 actual = 4, tecla = 39;
    EXPECT_EQ(DesplazamientoTeclado(tecla, g, actual, botones), 5);
    EXPECT_EQ(actual, 5);
    EXPECT_EQ(resalte->text(), QStringLiteral("E5"));
    EXPECT_EQ(resalte->pos(), botones[5]->pos());
    EXPECT_TRUE(resalte->font().bold());
    EXPECT_DOUBLE_EQ(resalte->font().pointSizeF(), botones[5]->font().pointSizeF() + 1);
    tecla = 65;
    EXPECT_EQ(DesplazamientoTeclado(tecla, g, actual, botones), 5);
    contenedor.show();
    ayudas::Captura(&contenedor, QStringLiteral("DistribuirBotones"));
}
