#include "AjustesPrueba.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "config/ModeloConfiguracion.h"
#include "data/DAO_XX0100.h"
#include "data/VariablesEntorno.h"
#include "orders/FixtureComandas.h"
#include "pos_printing/Cuentas.h"
#include "pos_printing/DisenoPos.h"

namespace {

class NuevaBase : public PruebaComandas {
protected:
    ImpresorasPrueba impresoras;
    PersonaGuionada persona;
};

// A new database set to "Comun" with an authorised range sells at once, and its first invoice
// is the range's first number.
TEST_P(NuevaBase, SetToComunItSellsAndItsFirstInvoiceIsTheStartOfTheRange)
{
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET ImpX = 0"));
    FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    ModeloConfiguracion m;
    m.Cargar();
    // The tax slots a new database holds: exempt, the Colombian taxes, the rest free.
    EXPECT_EQ(m.Impuesto(1), (ImpuestoPanel{QStringLiteral("Excento"), QStringLiteral("0")}));
    EXPECT_EQ(m.Impuesto(2), (ImpuestoPanel{QStringLiteral("IVA 19%"), QStringLiteral("19")}));
    EXPECT_EQ(m.Impuesto(3), (ImpuestoPanel{QStringLiteral("IVA 5%"), QStringLiteral("5")}));
    EXPECT_EQ(m.Impuesto(4), (ImpuestoPanel{QStringLiteral("Impoconsumo 8%"), QStringLiteral("8")}));
    for (int n = 5; n <= 8; ++n)
        EXPECT_EQ(m.Impuesto(n).nombre, QStringLiteral("Ninguno"));
    m.PonerTexto(QStringLiteral("Regimen"), QStringLiteral("Comun"));
    m.PonerTexto(QStringLiteral("Factura Inicial"), QStringLiteral("1000"));
    m.PonerTexto(QStringLiteral("Factura Final"), QStringLiteral("1999"));
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(ajustes().identidad.RegimenEstablecimiento, QStringLiteral("Comun"));
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toLongLong(), 1000);
    EXPECT_EQ(control(QStringLiteral("IdProducto")).toLongLong(), 1000);

    // Every product took slot 1 and finds it: the catalogue offers it.
    const RegistroProducto p = DAO_Productos().getProducto(QStringLiteral("101"));
    EXPECT_EQ(p.ImpX, 1);
    EXPECT_TRUE(p.MotivoNoVendible.isEmpty()) << p.MotivoNoVendible.toStdString();
    EXPECT_NE(ProductoVenta(QStringLiteral("101")), nullptr);

    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)});
    RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 20000)});
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 1000) << persona.Ultimo().toStdString();
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toLongLong(), 1001);

    // A new range that starts below the next number leaves it where it is.
    m.Cargar();
    m.PonerTexto(QStringLiteral("Factura Inicial"), QStringLiteral("500"));
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toLongLong(), 1001);
    FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
}

// The business data the owner types in the panel's first two tabs.
void datosNegocio(ModeloConfiguracion& m)
{
    for (const auto& [clave, valor] : {std::pair{"Nombre Establecimiento", "Restaurante La Ceiba"}, {"Numero Identificacion", "900123456-7"},
                                       {"Direccion", "Calle 10 # 5-20"}, {"Telefono 1", "6015551234"},
                                       {"Resolucion Dian Facturacion", "18760000001"}, {"Factura Inicial", "1000"},
                                       {"Factura Final", "1999"}})
        m.PonerTexto(QString::fromLatin1(clave), QString::fromLatin1(valor));
    m.PonerFechaResolucion(QDate(2026, 3, 1));
}

// A new database prints a complete Colombian invoice as soon as the owner has typed his
// business: name, NIT, DIAN resolution with its date and range; and the titles follow the regime
// chosen after a first apply made without one.
TEST_P(NuevaBase, OnceTheOwnerTypesHisBusinessTheInvoiceIsComplete)
{
    FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    ModeloConfiguracion m;
    m.Cargar();
    // A first apply before the regime is chosen.
    m.PonerTexto(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Restaurante La Ceiba"));
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(ajustes().impresion.NombreFacturaCerrada, QStringLiteral("Boleto Fiscal"));
    m.Cargar();
    datosNegocio(m);
    m.PonerTexto(QStringLiteral("Regimen"), QStringLiteral("Comun"));
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(ajustes().impresion.NombreFacturaCerrada, QStringLiteral("Factura"));
    EXPECT_EQ(ajustes().impresion.NombreFacturaNoCerrada, QStringLiteral("Pre Factura"));
    EXPECT_EQ(DAO_XX0100().getVariable(QStringLiteral("Nombre factura cerrada")), QStringLiteral("Factura"));

    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)});
    RegistroFactura cobrada = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 20000)});
    const int id = int(dao.CancelarCuenta(cobrada, {}));
    ASSERT_EQ(id, 1000) << persona.Ultimo().toStdString();
    int n = id;
    QString mesa = QStringLiteral("5");
    const RegistroFactura f = dao.getResumenFactura(n, mesa, {});
    CuentasPos::OpcionesFactura o;
    o.numero = id;
    const QStringList lineas = CuentasPos::Factura(f, o, ContextoImpresion::Actual()).Lineas();
    QStringList limpias;
    for (const QString& l : lineas)
        limpias << l.trimmed();
    for (const char* esperada : {"RESTAURANTE LA CEIBA", "NIT 900123456-7", "CALLE 10 # 5-20", "TEL 6015551234", "REGIMEN COMUN",
                                 "RESOLUCION DIAN 18760000001", "DEL 01/03/2026", "DESDE 1000 HASTA 1999"})
        EXPECT_TRUE(limpias.contains(QString::fromLatin1(esperada))) << esperada << "\n" << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.join(u'\n').contains(QStringLiteral("Factura No"))) << lineas.join(u'\n').toStdString();

    // The owner may still leave out a row: the panel's boxes keep his choice, the NIT's included.
    m.Cargar();
    EXPECT_TRUE(m.Visible(QStringLiteral("Numero Identificacion")));
    m.MarcarVisible(QStringLiteral("Numero Identificacion"), false);
    ASSERT_TRUE(m.Aplicar());
    EXPECT_FALSE(CuentasPos::Factura(f, o, ContextoImpresion::Actual()).Texto().contains(QStringLiteral("900123456-7")));
    FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
}

// A new database prints the close's papers, and a credit invoice names its credit in its header.
TEST_P(NuevaBase, TheCloseReportsAreOnAndACreditInvoiceNamesItsCredit)
{
    for (const char* clave : {"Imprimir Cuadre Caja", "Imprimir Relacion Facturas", "Imprimir Ventas Linea", "Imprimir Consolidado Cierre",
                              "Imprimir Anulaciones Cierre"})
        EXPECT_EQ(DAO_XX0100().getVariable(QString::fromLatin1(clave)), QStringLiteral("1")) << clave;
    ::VariablesEntorno2();
    EXPECT_TRUE(ajustes().cierre.ImprimeCuadreCaja && ajustes().cierre.ImprimirRelacionFacturas && ajustes().cierre.ImprimirVentasLinea && ajustes().cierre.ImprimirConsolidadoCierre && ajustes().cierre.ImprimirAnulacionesCierre);

    guardar(QStringLiteral("7"), {linea(QStringLiteral("101"), 1)});
    RegistroFactura cobrada = cuenta(QStringLiteral("7"), {pago(QStringLiteral("Credito Casa"), 20000, 3)});
    const int id = int(dao.CancelarCuenta(cobrada, {}));
    ASSERT_GT(id, 0) << persona.Ultimo().toStdString();
    int n = id;
    QString mesa = QStringLiteral("7");
    const RegistroFactura f = dao.getResumenFactura(n, mesa, {});
    EXPECT_EQ(f.TextoCredito, QStringLiteral("Credito Casa"));
    EXPECT_TRUE(CuentasPos::Factura(f, CuentasPos::OpcionesFactura{}, ContextoImpresion::Actual()).Texto().contains(QStringLiteral("CREDITO CASA")));
}

INSTANCIAR_MOTORES(NuevaBase);

} // namespace
