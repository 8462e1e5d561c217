#include "shell/EtapaArranque.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(EtapaArranque, CadaCargaCorreCuandoLosModosLaPiden)
{
    using P = EtapaArranque::Paso;
    struct Caso { int modo; const char* terminal; const char* cargas; } casos[] = {
        {0, "MAESTRO", "ajustes zonas catalogo tabletas"},
        {4, "MAESTRO", "ajustes zonas tabletas"},
        {0, "CAJACOLEGIO", "ajustes zonas catalogo tabletas"},
        {0, "SOPORTE", "ajustes zonas catalogo tabletas"},
        {0, "CAJERO", "ajustes zonas catalogo"},
        {0, "TERMINAL", "ajustes zonas catalogo"},
        {3, "", "ajustes zonas catalogo"},
    };
    for (const auto& c : casos) {
        QStringList hechas;
        auto anotar = [&](const char* n) { return [&hechas, n] { hechas << QString::fromLatin1(n); }; };
        // Registered in any order, they run in the order of their steps.
        EtapaArranque::Ejecutar(c.modo, QString::fromLatin1(c.terminal), anotar("ajustes"),
                                {{P::Tabletas, anotar("tabletas")}, {P::Catalogo, anotar("catalogo")}, {P::Zonas, anotar("zonas")}});
        EXPECT_EQ(hechas.join(' '), QString::fromLatin1(c.cargas)) << c.modo << c.terminal;
    }
}

TEST(EtapaArranque, UnaCargaQueFallaDetieneLaEtapa)
{
    using P = EtapaArranque::Paso;
    bool tabletas = false;
    EXPECT_THROW(EtapaArranque::Ejecutar(0, QStringLiteral("MAESTRO"), {},
                                         {{P::Catalogo, [] { throw std::runtime_error("sin catalogo"); }},
                                          {P::Tabletas, [&] { tabletas = true; }}}),
                 std::runtime_error);
    EXPECT_FALSE(tabletas);
}
