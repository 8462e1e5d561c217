#include "AjustesPrueba.h"
#include "PersonaGuionada.h"
#include "data/DAO_XX0100.h"
#include "data/VariablesEntorno.h"
#include "orders/DAO_Comandas.h"
#include "printing/Impresora.h"
#include "pos_printing/RutasImpresion.h"
#include "shell/Acceso.h"
#include "shell/Arranque.h"
#include "data/RutaPrograma.h"
#include "shell/frmPreLoad.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Start-up loads the first batch of settings, and the hidden form's tasks the second, on a
// new database and on one that holds settings.
class ArranqueAjustes : public ::testing::Test {
protected:
    QTemporaryDir programa;
    PersonaGuionada persona;
    void SetUp() override
    {
        setRutaPrograma(programa.path());
        Impresoras::UsarMemoria({QStringLiteral("Caja"), QStringLiteral("Cocina")}, QStringLiteral("Caja"));
    }
    void TearDown() override
    {
        TerminarSistema();
        RutaBaseDatos.clear();
        Impresoras::UsarSistema();
    }
    void arrancar()
    {
        ASSERT_TRUE(IniciarSistema({}));
        frmPreLoad::EjecutarTareas();   // what the hidden form's timer runs
    }
};

TEST_F(ArranqueAjustes, BothBatchesLoadOnANewDatabaseAndOnAFilledOne)
{
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("de otra carga"); });
    FijarAjuste([&](Ajustes& a) { a.impresion.TituloVendedor.clear(); });
    FijarAjuste([&](Ajustes& a) { a.medios.ListaMediosPago.clear(); });
    arrancar();
    EXPECT_EQ(ajustes().identidad.NombreEstablecimiento, QString());
    EXPECT_EQ(FechaTrabajoTexto(), FechaTrabajoTexto());
    EXPECT_EQ(ajustes().impresion.TituloVendedor, QStringLiteral("Mesero"));
    // cash, then the means of the program's own flows a new database holds active
    QStringList medios;
    for (const RegistroMedioPago& m : ajustes().medios.ListaMediosPago)
        medios << m.Descripcion;
    EXPECT_EQ(medios, (QStringList{QStringLiteral("Efectivo"), QStringLiteral("Credito"), QStringLiteral("Reservas"), QStringLiteral("Cortesia")}));
    ASSERT_EQ(ImpresorasNegocio.size(), 1);

    DAO_XX0100 dao;
    dao.setVariable(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Asadero Doña Rosa"));
    dao.setVariable(QStringLiteral("Propina"), QStringLiteral("Aplica"));
    dao.setVariable(QStringLiteral("Titulo del Vendedor"), QStringLiteral("Mesera"));
    dao.setLongVariable(QStringLiteral("Pie de Factura"), QStringLiteral("Gracias por su visita. ").repeated(5));
    dao.setVariable(QStringLiteral("IMPRIME COCINA"), QStringLiteral("Cocina"), QStringLiteral("Ninguna"));
    TerminarSistema();

    arrancar();
    EXPECT_EQ(ajustes().identidad.NombreEstablecimiento, QStringLiteral("Asadero Doña Rosa"));
    EXPECT_EQ(TituloPrincipal(), QStringLiteral("PelmarPOS / 1.0.363 - Asadero Doña Rosa ()"));
    EXPECT_TRUE(ajustes().propinas.PropinaActiva);
    EXPECT_EQ(ajustes().impresion.TituloVendedor, QStringLiteral("Mesera"));
    EXPECT_EQ(ajustes().impresion.PieFactura, QStringLiteral("Gracias por su visita. ").repeated(5));
    ASSERT_EQ(ImpresorasNegocio.size(), 1);
    EXPECT_EQ(ImpresorasNegocio[0].Nom, QStringLiteral("COCINA"));
    EXPECT_EQ(ImpresorasNegocio[0].IndiceImpresora, 1);
}

} // namespace
