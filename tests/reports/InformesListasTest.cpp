/*
 * Checks the list reports, the supply remission and the purchase receipt as printed lines and as
 * printer jobs. Each fixture pins the print clock and the settings its layout depends on, and
 * seeds only the tables its report reads. The remission fixture loads two lines of document 77
 * into movinvhoy. The receipt fixture loads supplier 60 and invoice F-88 into COMANCYG. The tests
 * compare stripped lines of the built DocumentoPos. They also route printing to ImpresorasPrueba
 * to count the documents each printer received.
 */
#include "AjustesPrueba.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "BaseDatosPrueba.h"
#include "data/VariablesEntorno.h"
#include "pos_printing/DisenoPos.h"
#include "reports/InformesListas.h"
#include "reports/RemisionInsumos.h"
#include "inventory/DocumentoRemision.h"
#include "inventory/ImpresionRemision.h"
#include "reports/ReciboCompra.h"
#include <QRegularExpression>
#include "shell/clsUsuario.h"

namespace {

// Lists print whole amounts and go to the "Caja" printer. The clock is fixed at night so the
// printed time does not vary.
class InformesListasPrueba : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // With decimals off, the payable of -1500.5 prints as -1.500, and the total of -71500.5
        // prints as -71.500.
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        ContextoImpresion::FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(22, 15, 0)));
    }
    void TearDown() override
    {
        ContextoImpresion::FijarReloj({});
        PruebaBD::TearDown();
    }
    // Only trailing spaces are removed, so column alignment made by leading spaces is still
    // compared.
    static QStringList lineas(const DocumentoPos& d)
    {
        QStringList r;
        for (QString l : d.Lineas()) {
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            r << l;
        }
        return r;
    }
    // The fixture holds one PersonaGuionada that lives for each test's whole run.
    PersonaGuionada persona;
};

TEST_P(InformesListasPrueba, LasCuentasPorPagarSaltanLaFilaDeTotalYSumanCadaTercero)
{
    // The first supplier's name is too long for the 29-character name column, so the report wraps
    // it onto two lines.
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, proveedor) VALUES "
                                  "(60, 'DISTRIBUIDORA DE CARNES DEL VALLE', '900', ?), (61, 'PANADERIA', '901', ?)"), {true, true});
    // Both payables are stored negative and keep their sign in the list and in the total.
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, IdProducto) "
                                  "VALUES (60, 'Cuenta Por Pagar', 'X', 1, -70000, '2024-03-01', '10:00:00', 'Pendiente', 'Compras y Gastos', 0, 'ND'), "
                                  "(61, 'Cuenta Por Pagar', 'Y', 1, -1500.5, '2024-03-02', '10:00:00', 'Pendiente', 'Compras y Gastos', 0, 'ND')"));
    const QStringList l = lineas(InformesListas().DocumentoListaCxPg());
    const int i = int(l.indexOf(QStringLiteral("PROVEEDOR                    VALOR")));
    ASSERT_GE(i, 0) << l.join(u'\n').toStdString();
    // The wrapped name puts its amount on the first line only. A blank line separates the rows
    // from the total: -70.000 + -1.500 = -71.500.
    EXPECT_EQ(l.mid(i, 7), (QStringList{QStringLiteral("PROVEEDOR                    VALOR"), QString(),
                                        QStringLiteral("DISTRIBUIDORA DE                -70.000"), QStringLiteral("CARNES DEL VALLE"),
                                        QStringLiteral("PANADERIA                        -1.500"), QString(),
                                        QStringLiteral("TOTAL                           -71.500")}));
}

TEST_P(InformesListasPrueba, LasListasSimplesConSusColumnas)
{
    // The first row of the table is treated as a heading and never printed. The loop checks this
    // by searching for its text.
    const TablaTextos tabla{{QStringLiteral("no se imprime")},
                            {QStringLiteral("3"), QStringLiteral("HAMBURGUESA DE LA CASA CON QUESO Y TOCINETA AHUMADA"), QStringLiteral("60.000")},
                            {QStringLiteral("12"), QStringLiteral("CERVEZA"), QStringLiteral("96.000")}};
    // Each case pairs a layout with lines that must appear somewhere in its output. Order and
    // neighbouring lines are not checked.
    const struct {
        InformesListas::Lista tipo;
        QStringList filas;
    } casos[] = {
        // A right column that does not fit after the left one goes to the next line.
        {InformesListas::Lista::CantidadNombre, {QStringLiteral("3"), QStringLiteral("HAMBURGUESA DE LA CASA CON QUESO Y TOCINETA AHUMADA"),
                                                 QStringLiteral("12                              CERVEZA")}},
        {InformesListas::Lista::NombreConceptoCantidad, {QStringLiteral("HAMBURGUESA DE LA CASA CON QUESO Y TOCINETA AHUMADA 3"),
                                                         QStringLiteral("                                 60.000"),
                                                         QStringLiteral("CERVEZA 12                       96.000")}},
        {InformesListas::Lista::CantidadNombreValor, {QStringLiteral("  3 HAMBURGUESA DE LA CASA CON QUESO Y TOCIN      60.000"),
                                                      QStringLiteral("ETA AHUMADA"), QStringLiteral(" 12 CERVEZA                                       96.000")}},
    };
    // Every layout is built from the same table, so the differences come only from the layout.
    for (const auto& c : casos) {
        const DocumentoPos d = InformesListas::DocumentoLista(c.tipo, tabla, QStringLiteral("Ventas del turno"));
        const QStringList l = lineas(d);
        EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("no se imprime")));
        for (const QString& f : c.filas)
            EXPECT_TRUE(l.contains(f)) << f.toStdString() << "\n" << l.join(u'\n').toStdString();
    }
    // The three-column list is the one at size 8; its heading is centred.
    const DocumentoPos d = InformesListas::DocumentoLista(InformesListas::Lista::CantidadNombreValor, tabla, QStringLiteral("Ventas del turno"));
    // The leading spaces are the centring of the title in the 35-character width.
    EXPECT_TRUE(lineas(d).contains(QStringLiteral("           Ventas del turno")));
    // At least one row of this layout is printed at size 8, which is what fits three columns with
    // the long name.
    EXPECT_TRUE(std::any_of(d.Filas().begin(), d.Filas().end(), [](const FilaPos& f) { return f.tamano == 8; }));

    // Two printers exist. The two list calls below must each land on a different one, one document
    // apiece.
    ImpresorasPrueba impresoras({QStringLiteral("Primera"), QStringLiteral("Caja")});
    ASSERT_TRUE(InformesListas().ListaCantidadNombre(tabla, QStringLiteral("Turno")));
    ASSERT_TRUE(InformesListas().ListaCantidadNombreValor(tabla, QStringLiteral("Turno")));
    EXPECT_EQ(impresoras.De(QStringLiteral("Primera")).size(), 1);
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
}

TEST_P(InformesListasPrueba, LaListaDePreciosSinProductosNoImprime)
{
    ImpresorasPrueba impresoras;
    // With PRODUCTOS empty, `listaPrecios` returns false and sends no document at all.
    EXPECT_FALSE(InformesListas().listaPrecios());
    EXPECT_TRUE(impresoras.Documentos().isEmpty());
    Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad) VALUES "
                                  "('1', 'LIMONADA', 'BEBIDAS', 'BAR', 4500), ('2', 'BANDEJA PAISA ESPECIAL DE CASA', 'COMIDAS', 'COCINA', 32000)"));
    EXPECT_TRUE(InformesListas().listaPrecios());
    // `value(0)` gives an empty document when "Caja" got nothing, so the checks below fail instead
    // of indexing out of range.
    const QStringList l = impresoras.De(QStringLiteral("Caja")).value(0).lineas;
    // Name and price fill a 39-character line with the price right-aligned. For example, a
    // 30-character name plus 3 spaces plus "32.000".
    EXPECT_TRUE(l.contains(QStringLiteral("BANDEJA PAISA ESPECIAL DE CASA   32.000"))) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("LIMONADA                          4.500")));
}

} // namespace

// The TEST_P cases of InformesListasPrueba only run once this instantiation supplies their
// parameters.
INSTANCIAR_MOTORES(InformesListasPrueba);

namespace {

// Every remission test reads document 77 of the working day: two received lines from tercero
// 900123. The second line is stored with a negative quantity and cost.
class RemisionPrueba : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        PonerFechaTrabajo(QDate(2024, 3, 9));
        FijarAjuste([&](Ajustes& a) { a.identidad.DireccionEstablecimiento = QStringLiteral("Calle 10 # 5-20"); });
        ContextoImpresion::FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(9, 30, 0)));
        // Costs are stored per line. The cheese line's -18000 is what the test expects to see
        // printed without its sign.
        Conn().comando(QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad, Unidad, IdTercero, NumeroRR, SyA, COSTO) VALUES "
                                      "('201', 'PAPA CRIOLLA', 'Recibo', '2024-03-09', 1.5, 'Kilo', '900123', '77', '', 4500), "
                                      "('202', 'QUESO CAMPESINO', 'Recibo', '2024-03-09', -12, 'Libra', '900123', '77', '', -18000)"));
    }
    void TearDown() override
    {
        ContextoImpresion::FijarReloj({});
        PruebaBD::TearDown();
    }
};

TEST_P(RemisionPrueba, LaRecepcionConElTerceroYSusCantidadesConDecimales)
{
    // Only the fields printed under "Datos Origen" are filled in.
    RegistroTercero t;
    t.idTercero = 60;
    t.IdDocumento = QStringLiteral("900123");
    t.Nombre = QStringLiteral("Granja El Roble");
    t.Direccion = QStringLiteral("Vereda La Palma");
    t.Telefono1 = QStringLiteral("3001234567");
    QStringList l;
    // The same trailing-space stripping as the other fixtures, done inline because this fixture
    // has no helper.
    for (QString x : RemisionInsumos().Documento(77, t, true).Lineas()) {
        while (x.endsWith(QLatin1Char(' ')))
            x.chop(1);
        l << x;
    }
    // The comparison starts at the origin block, because the heading above it depends on the flag
    // passed to Documento.
    const int i = int(l.indexOf(QStringLiteral("Datos Origen:")));
    ASSERT_GE(i, 0) << l.join(u'\n').toStdString();
    // Each line's cost beside its code (a cost stored negative without its sign) and their total.
    EXPECT_EQ(l.mid(i, 17), (QStringList{QStringLiteral("Datos Origen:"), QStringLiteral("==================================="),
                                         QStringLiteral("GRANJA EL ROBLE"), QStringLiteral("NIT/CEDULA: 900123"),
                                         QStringLiteral("DIRECCIÓN: VEREDA LA PALMA"), QStringLiteral("CLIENTE: 60"),
                                         QStringLiteral("TELEFONO: 3001234567"), QString(), QStringLiteral("CODIGO                            COSTO"),
                                         QStringLiteral("NOMBRE                    CNT    MEDIDA"),
                                         QStringLiteral("==================================="), QStringLiteral(" 201                              4.500"),
                                         QStringLiteral("PAPA CRIOLLA              1,5      Kilo"), QStringLiteral(" 202                             18.000"),
                                         QStringLiteral("QUESO CAMPESINO            12     Libra"), QStringLiteral("==================================="),
                                         QStringLiteral("TOTAL                            22.500")}));
    EXPECT_TRUE(l.contains(QStringLiteral("Documento #:  77")));

    // A document the day does not hold: one empty line, the rest as always.
    RegistroTercero nadie;
    // Document 78 has no movements, and with false the heading is the remission one.
    const QString vacio = RemisionInsumos().Documento(78, nadie, false).Texto();
    EXPECT_TRUE(vacio.contains(QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS")));
    // The regex matches a line with a space, a 0, at least one space and a trailing 0: the single
    // zero row printed in place of the missing lines.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\n 0 +0 *\n")).match(vacio).hasMatch()) << vacio.toStdString();
}

// The remission screens' print request, once the program registers the printed document.
TEST_P(RemisionPrueba, ElDocumentoRegistradoSaleEnLaImpresoraDeFacturas)
{
    // This registers the print routine that `ImprimirDocumentoRemision` uses.
    // `setImpresionRemision(nullptr)` at the end removes it so no other test sees it.
    RegistrarImpresionRemision();
    // The previous remission printer is saved so it can be put back at the end.
    const QString antes = ajustes().impresion.ImprimirRemisionEn;
    // The remission printer is set to "Facturacion" and the invoice printer to "Caja". The
    // expectation below finds the document on "Caja", the invoice printer.
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirRemisionEn = QStringLiteral("Facturacion"); });
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    RegistroTercero t;
    t.idTercero = 60;
    t.IdDocumento = QStringLiteral("900123");
    t.Nombre = QStringLiteral("Granja El Roble");
    // A local PersonaGuionada records what the person is told. `Ultimo()` returns the last
    // message, or an empty text if nothing was said.
    PersonaGuionada persona;
    {
        // The printers are scoped to this block so that the next block's empty set replaces them.
        ImpresorasPrueba impresoras({QStringLiteral("Caja")});
        ImprimirDocumentoRemision(QStringLiteral("77"), t, true, true);
        const QString texto = impresoras.De(QStringLiteral("Caja")).value(0).Texto();
        EXPECT_TRUE(texto.contains(QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("PAPA CRIOLLA")));
        // A successful print says nothing to the person.
        EXPECT_TRUE(persona.Ultimo().isEmpty()) << persona.Ultimo().toStdString();
    }
    {
        // Without a printer the person is told; nothing is said to have printed.
        ImpresorasPrueba ninguna(QStringList{});
        ImprimirDocumentoRemision(QStringLiteral("77"), t, true, true);
        // With no printer configured, the last message tells the person the document was not
        // printed.
        EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("no se imprimió"))) << persona.Ultimo().toStdString();
    }
    setImpresionRemision(nullptr);
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirRemisionEn = antes; });
}

} // namespace

INSTANCIAR_MOTORES(RemisionPrueba);

namespace {

// Every receipt test reads invoice F-88 from supplier 60, with two credit lines. The oil line has
// 2.5 litres at 30000.4 with code 301. The salt line has code "0".
class ReciboCompraPrueba : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        PonerFechaTrabajo(QDate(2024, 3, 9));
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });   // the receipt prints whole amounts all the same
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, proveedor) VALUES "
                                      "(60, 'DISTRIBUIDORA DEL VALLE', '900123', ?)"), {true});
        // The Especie value "Crédito" is what the receipt prints, upper-cased and centred, above
        // the date.
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, CantidadRegistro, MedidaRegistro, Valor, Imp, ImpVr, ImpX, Fecha, Hora, "
            "Mesero, Especie, Estado, IdFactura, Concepto, Tercero, CodigoAB) VALUES "
            "('87', 'ACEITE DE GIRASOL PREMIUM 3000', 2.5, 2.5, 'Litro', 30000.4, 30000.4, 0, 'Excento', '2024-03-09', '10:00:00', 'X', 'Crédito', "
            "'Pendiente', 'F-88', 'Compras y Gastos', '60', '301'), "
            "('87', 'SAL', 1, 1, 'Kilo', 2000, 2000, 0, 'Excento', '2024-03-09', '10:00:00', 'X', 'Crédito', 'Pendiente', 'F-88', "
            "'Compras y Gastos', '60', '0')"));
    }
    void TearDown() override
    {
        // Decimals are switched back off so the setting does not carry into the next fixture.
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        PruebaBD::TearDown();
    }
};

TEST_P(ReciboCompraPrueba, LasLineasDeLaFacturaYSuTotal)
{
    QStringList l;
    // The same trailing-space stripping as the other fixtures.
    for (QString x : ReciboCompra().Documento(QStringLiteral("F-88"), 60).Lineas()) {
        while (x.endsWith(QLatin1Char(' ')))
            x.chop(1);
        l << x;
    }
    const int i = int(l.indexOf(QStringLiteral("PRODUCTO                CANT      VALOR")));
    ASSERT_GE(i, 0) << l.join(u'\n').toStdString();
    // The comparison starts four lines above the column heading to cover the payment heading, a
    // blank line, the date and the rule. The code line is printed only for "301", not for "0". The
    // 2.5 prints as 2 and 30000.4 as 30.000. The total is 32.000 rather than 32.000,4.
    EXPECT_EQ(l.mid(i - 4, 15), (QStringList{QStringLiteral("               CRÉDITO"), QString(), QStringLiteral("Fecha 2024-03-09"),
                                              QStringLiteral("==================================="),
                                              QStringLiteral("PRODUCTO                CANT      VALOR"), QStringLiteral("301"),
                                              QStringLiteral("ACEITE DE GIRASOL"), QStringLiteral("PREMIUM 3000          2          30.000"),
                                              QStringLiteral("SAL                   1           2.000"), QStringLiteral("==================================="),
                                              QStringLiteral("Total Compra                     32.000"), QStringLiteral("==================================="),
                                              QStringLiteral("Fact No F-88"), QStringLiteral("Cliente: DISTRIBUIDORA DEL VALLE"),
                                              QStringLiteral("CC/NIT:900123")}));
    // An invoice without lines prints nothing.
    ImpresorasPrueba impresoras;
    // F-99 has no lines, so `Imprimir` returns false and the printers stay empty. F-88 then
    // prints.
    EXPECT_FALSE(ReciboCompra().Imprimir(QStringLiteral("F-99"), 60));
    EXPECT_TRUE(impresoras.Documentos().isEmpty());
    EXPECT_TRUE(ReciboCompra().Imprimir(QStringLiteral("F-88"), 60));
}

} // namespace

// The TEST_P cases of ReciboCompraPrueba only run once this instantiation supplies their
// parameters.
INSTANCIAR_MOTORES(ReciboCompraPrueba);
