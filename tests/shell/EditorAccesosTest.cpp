#include "Impresion.h"
#include "shell/EditorAccesos.h"

#include <gtest/gtest.h>

namespace {
ColeccionOrdenada<clsFuncion> catalogo()
{
    struct F { int id; const char* e; const char* f; bool h; } fs[] = {
        {20, "Caja", "Cierre", true}, {21, "Caja", "Consultar Facturas", false}, {22, "Caja", "Modificar Propina", true},
        {1, "Comandas", "Imprimir Pre-Cuenta", false}};
    ColeccionOrdenada<clsFuncion> c;
    for (const auto& f : fs) {
        clsFuncion x;
        x.id = f.id;
        x.entidad = QString::fromLatin1(f.e);
        x.Funcion = QString::fromLatin1(f.f);
        x.Habilitado = f.h;
        c.Add(x.Funcion, x);
    }
    return c;
}
QStringList marcas(const QVector<EditorAccesos::Fila>& filas)
{
    QStringList r;
    for (const auto& f : filas)
        r << (f.Encabezado() ? QStringLiteral("[") + f.funcion + QStringLiteral("]") : f.habilitado);
    return r;
}
}

TEST(EditorAccesos, EncabezadosYMarcas)
{
    auto filas = EditorAccesos::Filas(catalogo());
    EXPECT_EQ(marcas(filas), (QStringList{"[Caja]", "Si", "No", "Si", "[Comandas]", "No"}));

    // A heading flips each row of its entity on its own: mixed stays mixed, inverted.
    EditorAccesos::Tocar(filas, 0);
    EXPECT_EQ(marcas(filas), (QStringList{"[Caja]", "No", "Si", "No", "[Comandas]", "No"}));
    // A row touched twice is back as it was.
    EditorAccesos::Tocar(filas, 5);
    EditorAccesos::Tocar(filas, 5);
    EXPECT_EQ(filas[5].habilitado, QStringLiteral("No"));
    EditorAccesos::Tocar(filas, 5);
    EditorAccesos::Tocar(filas, 99);   // nothing there

    const auto lista = EditorAccesos::Habilitadas(filas, QStringLiteral("BARRA"));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.ValorEn(0).id, 21);
    EXPECT_EQ(lista.ValorEn(1).id, 1);
    EXPECT_EQ(lista.ValorEn(1).acceso, QStringLiteral("BARRA"));
    EXPECT_TRUE(EditorAccesos::Filas({}).isEmpty());
}
