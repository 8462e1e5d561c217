#include "AjustesPrueba.h"

#include <gtest/gtest.h>

// A reload publishes a new snapshot: the next read sees it, while what a reader took before keeps
// the values it was taken with and stays valid; a snapshot put back is current again.
TEST(InstantaneaAjustes, AChangeIsSeenAtTheNextReadAndAnEarlierReferenceKeepsItsValues)
{
    const auto antes = InstantaneaAjustes();
    const Ajustes& tomado = ajustes();
    const qint16 copias = tomado.impresion.NumeroCopiasFacturas;
    const QString titulo = tomado.impresion.TituloVendedor;

    FijarAjuste([](Ajustes& a) {
        a.impresion.NumeroCopiasFacturas = 3;
        a.impresion.TituloVendedor = QStringLiteral("Camarero Ñandú");
    });
    EXPECT_EQ(ajustes().impresion.NumeroCopiasFacturas, 3);
    EXPECT_EQ(ajustes().impresion.TituloVendedor, QStringLiteral("Camarero Ñandú"));
    EXPECT_EQ(tomado.impresion.NumeroCopiasFacturas, copias);
    EXPECT_EQ(tomado.impresion.TituloVendedor, titulo);
    EXPECT_EQ(ajustes().propinas.ValorDomicilio, tomado.propinas.ValorDomicilio) << "a change keeps every other value";

    PublicarAjustes(antes);
    EXPECT_EQ(&ajustes(), antes.get());
    EXPECT_EQ(ajustes().impresion.NumeroCopiasFacturas, copias);
}
