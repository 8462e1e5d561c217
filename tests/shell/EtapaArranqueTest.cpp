#include "shell/EtapaArranque.h"

#include <gtest/gtest.h>

TEST(EtapaArranque, CadaCargaCorreCuandoLosModosLaPiden)
{
    using P = EtapaArranque::Paso;
    struct Caso { int modo; const char* terminal; bool zonas, catalogo, tabletas; } casos[] = {
        {0, "MAESTRO", true, true, true},
        {4, "MAESTRO", true, false, true},
        {0, "CAJACOLEGIO", true, true, true},
        {0, "SOPORTE", true, true, true},
        {0, "CAJERO", true, true, false},
        {0, "TERMINAL", true, true, false},
        {3, "", true, true, false},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromLatin1(c.terminal);
        EXPECT_EQ(EtapaArranque::Aplica(P::Zonas, c.modo, t), c.zonas) << c.modo << c.terminal;
        EXPECT_EQ(EtapaArranque::Aplica(P::Catalogo, c.modo, t), c.catalogo) << c.modo << c.terminal;
        EXPECT_EQ(EtapaArranque::Aplica(P::Tabletas, c.modo, t), c.tabletas) << c.modo << c.terminal;
    }
}
