/*
 * Tests ListaCostos on a fixture with three purchased supplies and a finished sandwich. Filas is
 * expected to list only raw materials that have a cost, in code order. GuardarEstimado parses
 * typed text that uses a comma for decimals and dots for thousands, and refuses text that is
 * empty, not a number, negative or above one thousand million. Refusals are read from the
 * fixture's persona, which keeps the messages shown.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/ListaCostos.h"

namespace lista_costos_test {

// ACEITE and SAL are bought raw; the sandwich is made from them and is no raw material; AGUA
// has no cost at all.
class CostosLista : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Supply(QStringLiteral("15110001"), QStringLiteral("ACEITE"), 1, 12000, 1, QStringLiteral("LITRO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("SAL"), 1, 800, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110003"), QStringLiteral("AGUA"), 1, 0, 1, QStringLiteral("LITRO"));
        Supply(QStringLiteral("25110001"), QStringLiteral("SANDUCHE"), 1, 0, 0, QStringLiteral("Unidad"), QString(),
               QStringLiteral("Producto Terminado"));
        Linea(QStringLiteral("25110001"), QStringLiteral("15110001"), 0.1);
    }
    double estimado(const QString& codigo)
    {
        return Valor(QStringLiteral("SELECT CostoEstimado FROM INSUMOS WHERE Codigo = ?"), {codigo}).toDouble();
    }
};

TEST_P(CostosLista, RawMaterialsOnlyAndEstimatesAsTyped)
{
    const auto filas = ListaCostos::Filas();
    // AGUA (cost 0) and SANDUCHE (a finished product) are absent, leaving ACEITE then SAL.
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas.at(0).mid(0, 2), (QStringList{QStringLiteral("15110001"), QStringLiteral("ACEITE")}));
    EXPECT_EQ(filas.at(1).at(1), QStringLiteral("SAL"));

    const struct {
        const char* texto;
        bool guardado;
        double valor;
        const char* mensaje;   // the rule the refusal names
    } casos[] = {
        {"2500", true, 2500, ""}, {"2,5", true, 2.5, ""}, {"2.500", true, 2500, ""}, {"$ 12.000", true, 12000, ""},
        {"1.234.567,5", true, 1234567.5, ""}, {"0", true, 0, ""},
        {"", false, 0, "no es un número"}, {"abc", false, 0, "no es un número"},
        {"-3", false, 0, "El costo estimado \"-3\": El valor no puede ser negativo."},
        {"5000000000", false, 0, "no puede ser mayor que 1.000.000.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Resetting first shows that a refused text leaves 0 rather than the previous case's
        // value, and clearing the messages lets the next line tell whether this call showed one.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = 0"));
        persona.mostrados.clear();
        EXPECT_EQ(ListaCostos::GuardarEstimado(QStringLiteral("15110002"), QString::fromUtf8(c.texto)), c.guardado);
        EXPECT_DOUBLE_EQ(estimado(QStringLiteral("15110002")), c.valor);
        // A saved value shows no message; a refusal shows at least one, and the last one must name
        // the rule.
        EXPECT_EQ(persona.mostrados.isEmpty(), c.guardado);
        if (!c.guardado) {
            EXPECT_TRUE(persona.Ultimo().contains(QString::fromUtf8(c.mensaje))) << persona.Ultimo().toStdString();
        }
    }
}

INSTANCIAR_MOTORES(CostosLista);

} // namespace lista_costos_test
