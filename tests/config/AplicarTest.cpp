/*
 * Tests how ModeloConfiguracion applies settings: a model is filled by Cargar, edited through the
 * Poner*, Marcar* and CambiarImpuesto calls, and written by Aplicar, which reports a refusal
 * through UltimoRechazo and the last message shown to persona. The fixture's foto snapshot turns
 * the written tables into text, so one comparison proves that a refused or failed apply wrote
 * nothing. The cases cover input validation, rollback when a late step fails, two panels on two
 * connections, the outbox rows, the establishment's third-party record, per-product tax slots and
 * tax slots loaded by key number. Every test is parameterized and instantiated through
 * INSTANCIAR_MOTORES at the end.
 */
#include "FixtureConfiguracion.h"
#include "parties/DAO_Terceros.h"

#include <functional>

namespace {

// Fixture that adds a whole-table snapshot and a reader for the next invoice number to the shared
// configuration fixture.
class Aplicar : public PruebaConfiguracion {
protected:
    // Every row of the tables an apply writes, as text, to compare before and after.
    QStringList foto()
    {
        QStringList f;
        // The queries cover settings, third parties, product tax slots and the control row that
        // holds the next invoice number. The outbox is compared by row count only, because any
        // write to it adds rows.
        const char* const consultas[] = {
            "SELECT Nombre, Descripcion, Vr, Vr2, visible, Usuario, acceso FROM XX0100 ORDER BY Id",
            "SELECT idTercero, IdDocumento, Nombre, OTRO, cliente FROM TERCEROS ORDER BY idTercero",
            "SELECT CodigoAB, ImpX FROM PRODUCTOS ORDER BY CodigoAB",
            "SELECT IdFactura, IdProducto FROM COMANDAS WHERE NombreProducto = 'Registro de Control'",
            "SELECT COUNT(*) FROM COMUNICACIONES",
        };
        // Each query's rows are appended in ORDER BY order, so two snapshots are equal only when
        // every compared row and column matches in the same sequence.
        for (const char* c : consultas) {
            Recordset rs = Conn().Query(QString::fromLatin1(c));
            for (const QVariantList& fila : rs.Filas()) {
                QStringList campos;
                for (const QVariant& v : fila)
                    campos << v.toString();
                // The columns are joined with '|', so a change in any single column changes that
                // row's string.
                f << campos.join(QLatin1Char('|'));
            }
        }
        return f;
    }
    // The next invoice number lives in IdFactura of the COMANDAS row named 'Registro de Control';
    // the failure test expects 300 here after applying a range that starts at 300.
    qlonglong siguienteFactura()
    {
        return Valor(QStringLiteral("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")).toLongLong();
    }
};

TEST_P(Aplicar, BadInputIsRefusedNamingTheFieldAndNothingIsWritten)
{
    using P = PaginaConfiguracion;
    // One refusal case: a label for failure output, an edit that makes the model invalid, the page
    // the rejection must point to, and a fragment that the shown message must contain.
    struct Caso {
        const char* que;
        std::function<void(ModeloConfiguracion&)> estropear;
        P pagina;
        const char* mensaje;
    };
    // Builds an edit that sets one text key, so most cases need only a key and a bad value.
    auto texto = [](const char* clave, const char* valor) {
        return [=](ModeloConfiguracion& m) { m.PonerTexto(QString::fromUtf8(clave), QString::fromUtf8(valor)); };
    };
    // Sets both ends of the invoice range, because several checks compare the ends with each other
    // or with the next invoice.
    auto rango = [](const char* inicial, const char* final) {
        return [=](ModeloConfiguracion& m) {
            m.PonerTexto(QStringLiteral("Factura Inicial"), QString::fromUtf8(inicial));
            m.PonerTexto(QStringLiteral("Factura Final"), QString::fromUtf8(final));
        };
    };
    // Zero, decimals, an empty end and letters all get the "must be a whole number" message, so
    // zero is not a valid first invoice. In "range used up" the next invoice is 500 and the range
    // ends at 400, so the message names 500. The copy and delivery limits get their own messages
    // instead of the field name.
    const std::vector<Caso> casos = {
        {"range not a number", rango("1A", "100"), P::Facturacion, "\"Factura Inicial\" debe ser un número entero"},
        {"range of one end", rango("10", ""), P::Facturacion, "\"Factura Final\" debe ser un número entero"},
        {"range from zero", rango("0", "100"), P::Facturacion, "\"Factura Inicial\" debe ser un número entero"},
        {"range with decimals", rango("1", "100,5"), P::Facturacion, "\"Factura Final\" debe ser un número entero"},
        {"range reversed", rango("2000", "1000"), P::Facturacion, "no puede ser mayor que la \"Factura Final\""},
        {"range used up", rango("1", "400"), P::Facturacion, "siguiente factura por emitir (500)"},
        {"service above 100", texto("Servicio", "101"), P::Facturacion, "\"Porcentaje Servicio\""},
        {"service below 0", texto("Servicio", "-1"), P::Facturacion, "\"Porcentaje Servicio\""},
        {"service not a number", texto("Servicio", "diez"), P::Facturacion, "\"Porcentaje Servicio\""},
        {"discount cap", texto("Valor Descuento", "100,5"), P::Descuentos, "\"Porcentaje tope de Descuentos\""},
        {"tax rate", [](ModeloConfiguracion& m) { m.PonerImpuesto(3, QStringLiteral("IVA"), QStringLiteral("120")); }, P::Impuestos,
         "\"Impuesto Nº 3\""},
        {"tax without rate", [](ModeloConfiguracion& m) { m.PonerImpuesto(2, QStringLiteral("IVA"), QString()); }, P::Impuestos,
         "\"Impuesto Nº 2\""},
        {"delivery below 0", texto("Valor Domicilio", "-5"), P::Domicilios, "\"Valor Domicilio $\""},
        {"delivery empty", texto("Valor Domicilio", ""), P::Domicilios, "\"Valor Domicilio $\""},
        {"invoice copies", texto("Numero Copias Facturas", "-1"), P::Impresoras, "\"N° Copias Factura\""},
        {"invoice copies halved", texto("Numero Copias Facturas", "1,5"), P::Impresoras, "\"N° Copias Factura\""},
        {"ticket copies", texto("Numero De Comandas", "dos"), P::ManejoComandas, "\"Cuantas comandas desea imprimir?\""},
        {"a million ticket copies", texto("Numero De Comandas", "1000000"), P::ManejoComandas, "El número de copias no puede ser mayor que 5."},
        {"a delivery fee too large", texto("Valor Domicilio", "9999999999999999"), P::Domicilios, "El valor no puede ser mayor que 1.000.000.000."},
        {"digits zero", texto("Digitos Codigo Inv", "0"), P::Productos, "\"Codigo\" de \"Insumos digitos\""},
        {"digits empty", texto("Digitos Grupo Inv", ""), P::Productos, "\"Grupo\" de \"Insumos digitos\""},
        {"happy hour start", [](ModeloConfiguracion& m) { m.horaFeliz.desde = QStringLiteral("24"); }, P::Descuentos, "\"Desde las\""},
        {"happy hour end", [](ModeloConfiguracion& m) { m.horaFeliz.hasta = QStringLiteral("7a"); }, P::Descuentos, "\"Hasta las\""},
        {"happy hour discount", [](ModeloConfiguracion& m) { m.horaFeliz.descuento = QStringLiteral("90"); }, P::Descuentos,
         "superior o igual a 90%"},
        {"weekday discount", [](ModeloConfiguracion& m) { m.horaFeliz.dias[2] = {QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("95")}; },
         P::Descuentos, "hora feliz del Martes"},
        {"weekday hour", [](ModeloConfiguracion& m) { m.horaFeliz.dias[0] = {QStringLiteral("17"), QStringLiteral("25"), QStringLiteral("10")}; },
         P::Descuentos, "Las horas de la hora feliz del Domingo"},
        {"means discount", [](ModeloConfiguracion& m) { m.medios[1].descuento = QStringLiteral("100"); }, P::MediosPago,
         "medio de pago \"Ninguno\""},
        {"common regime without slot 1",
         [](ModeloConfiguracion& m) {
             // The common regime needs a named tax in slot 1, so naming slot 1 "Ninguno" or
             // leaving it unnamed is refused on the taxes page.
             m.PonerTexto(QStringLiteral("Regimen"), QStringLiteral("Comun"));
             m.PonerImpuesto(1, QStringLiteral("Ninguno"), QStringLiteral("0"));
         },
         P::Impuestos, "\"Impuesto Nº 1\""},
        {"common regime with slot 1 unnamed",
         [](ModeloConfiguracion& m) {
             m.PonerTexto(QStringLiteral("Regimen"), QStringLiteral("Comun"));
             m.PonerImpuesto(1, QString(), QStringLiteral("0"));
         },
         P::Impuestos, "\"Impuesto Nº 1\""},
    };
    // Fixes the next invoice at 500 before the snapshot, which gives the "range used up" case a
    // known number to report.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = 500 WHERE NombreProducto = 'Registro de Control'"));
    // The snapshot is taken once, so every refused case is checked against the same starting
    // tables.
    const QStringList antes = foto();
    for (const Caso& c : casos) {
        // Each case gets a fresh, freshly loaded model, so an invalid edit from an earlier case
        // cannot carry over.
        ModeloConfiguracion m;
        m.Cargar();
        // A valid edit goes in with the bad one, showing that a refusal drops the whole apply and
        // not only the bad field. The last check of the loop shows the panel still holds that
        // edit.
        m.PonerTexto(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Cambio que no debe llegar"));
        c.estropear(m);
        // Clearing the shown messages makes persona.Ultimo() refer to this case only.
        persona.mostrados.clear();
        EXPECT_FALSE(m.Aplicar()) << c.que;
        // ASSERT stops the test here, because the next line dereferences the rejection.
        ASSERT_TRUE(m.UltimoRechazo()) << c.que;
        EXPECT_EQ(m.UltimoRechazo()->pagina, c.pagina) << c.que;
        EXPECT_TRUE(persona.Ultimo().contains(QString::fromUtf8(c.mensaje))) << c.que << ": " << persona.Ultimo().toStdString();
        EXPECT_EQ(foto(), antes) << c.que;
        EXPECT_EQ(m.Texto(QStringLiteral("Nombre Establecimiento")), QStringLiteral("Cambio que no debe llegar")) << c.que;
    }
    // Both ends empty is no range; "0" copies is one copy.
    ModeloConfiguracion m;
    m.Cargar();
    m.PonerTexto(QStringLiteral("Numero Copias Facturas"), QStringLiteral("0"));
    // An empty service is accepted and does not count as a bad number.
    m.PonerTexto(QStringLiteral("Servicio"), QString());
    EXPECT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    // The service typed with blanks around it is stored without them.
    m.PonerTexto(QStringLiteral("Servicio"), QStringLiteral(" 10 "));
    EXPECT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(guardado(QStringLiteral("Servicio")), QStringLiteral("10"));
}

TEST_P(Aplicar, AFailureMidApplyLeavesEveryTableAsItWasAndThePanelWithItsEdits)
{
    // Product 101 gives the grid a row whose slot the two CambiarImpuesto calls below move to 2.
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 0);
    // A third party whose document is 800 matches the "Numero Identificacion" set next, so an
    // apply renames that party.
    DAO_Terceros().InsertarTercero([] {
        RegistroTercero t;
        t.IdDocumento = QStringLiteral("800");
        t.Nombre = QStringLiteral("VIEJO NOMBRE");
        return t;
    }());
    dao.setVariable(QStringLiteral("Numero Identificacion"), QStringLiteral("800"));
    ModeloConfiguracion m;
    m.Cargar();
    const QStringList antes = foto();
    // Settings, visible flags, families, regime, product slot, third party and invoice range.
    m.PonerTexto(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Nuevo Nombre"));
    m.PonerTexto(QStringLiteral("Regimen"), QStringLiteral("Comun"));
    m.PonerTexto(QStringLiteral("Factura Inicial"), QStringLiteral("300"));
    m.PonerTexto(QStringLiteral("Factura Final"), QStringLiteral("900"));
    m.MarcarVisible(QStringLiteral("Regimen"), true);
    m.PonerImpuesto(2, QStringLiteral("IVA 19"), QStringLiteral("19"));
    m.PonerCortesia(1, QStringLiteral("socios"));
    m.horaFeliz.activa = true;
    // Loading the grid while the regime is Comun and slot 2 is "IVA 19", then stepping the first
    // product twice, leaves it on slot 2, as the retry's check expects.
    m.CargarProductosImpuesto();
    m.CambiarImpuesto(0);
    m.CambiarImpuesto(0);
    // The outbox cannot be written: the last step fails.
    Conn().comando(QStringLiteral("ALTER TABLE COMUNICACIONES RENAME TO COMUNICACIONES_FUERA"));
    EXPECT_FALSE(m.Aplicar());
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("No se pudo aplicar la configuración"))) << persona.Ultimo().toStdString();
    // The failed apply must not leave a transaction open on the connection.
    EXPECT_FALSE(Conn().EnTransaccion());
    // The table is renamed back before the snapshot, because foto counts COMUNICACIONES rows.
    Conn().comando(QStringLiteral("ALTER TABLE COMUNICACIONES_FUERA RENAME TO COMUNICACIONES"));
    EXPECT_EQ(foto(), antes);
    // The panel keeps its edits after the failure, so the user can retry without typing them
    // again.
    EXPECT_EQ(m.Texto(QStringLiteral("Nombre Establecimiento")), QStringLiteral("Nuevo Nombre"));
    EXPECT_EQ(m.Impuesto(2).nombre, QStringLiteral("IVA 19"));

    // Tried again, all of it lands.
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(guardado(QStringLiteral("Nombre Establecimiento")), QStringLiteral("Nuevo Nombre"));
    EXPECT_TRUE(dao.EsVisible(QStringLiteral("Regimen")));
    // The range start 300 becomes the next invoice number.
    EXPECT_EQ(siguienteFactura(), 300);
    EXPECT_EQ(Valor(QStringLiteral("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = '101'")).toInt(), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Nombre FROM TERCEROS WHERE IdDocumento = '800'")).toString(), QStringLiteral("Nuevo Nombre"));
    EXPECT_EQ(guardado(QStringLiteral("Cortesia1")), QStringLiteral("SOCIOS"));
    EXPECT_TRUE(ajustes().horaFeliz.HoraFelizActiva);
}

TEST_P(Aplicar, TwoPanelsOnTwoTerminalsKeepEachOthersChanges)
{
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    dao.setVariable(QStringLiteral("Direccion"), QStringLiteral("Calle 1"));
    // A second connection stands in for another terminal. EnTerminal makes it current only within
    // its block, so b loads and applies there while a uses the default connection.
    auto otra = bd->OtraConexion();
    ModeloConfiguracion a, b;
    a.Cargar();
    {
        EnTerminal t(otra.get());
        b.Cargar();
    }
    // The two panels edit different keys and tax slots, so each apply must keep what the other
    // changed.
    a.PonerTexto(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Desde la caja"));
    a.PonerImpuesto(2, QStringLiteral("IVA 5"), QStringLiteral("5"));
    a.PonerImpresora(0, false, QStringLiteral("Cocina"));
    b.PonerTexto(QStringLiteral("Telefono 1"), QStringLiteral("Desde la barra"));
    b.PonerImpuesto(3, QStringLiteral("IVA 19"), QStringLiteral("19"));
    b.Marcar(QStringLiteral("Clave Adicional"), true);
    ASSERT_TRUE(a.Aplicar());
    {
        EnTerminal t(otra.get());
        // b applies after a but loaded before a's apply. Its stale copy of "Nombre
        // Establecimiento" and "Impuesto2" must not overwrite a's values.
        ASSERT_TRUE(b.Aplicar()) << persona.Ultimo().toStdString();
    }
    EXPECT_EQ(guardado(QStringLiteral("Nombre Establecimiento")), QStringLiteral("Desde la caja"));
    EXPECT_EQ(guardado(QStringLiteral("Telefono 1")), QStringLiteral("Desde la barra"));
    // Direccion was set before either panel loaded and neither edited it, so it must survive both
    // applies.
    EXPECT_EQ(guardado(QStringLiteral("Direccion")), QStringLiteral("Calle 1"));
    EXPECT_EQ(guardado(QStringLiteral("Impuesto2")), QStringLiteral("IVA 5"));
    EXPECT_EQ(guardado(QStringLiteral("Impuesto3")), QStringLiteral("IVA 19"));
    EXPECT_EQ(guardado(QStringLiteral("IMPRIME COCINA")), QStringLiteral("Cocina"));
    EXPECT_EQ(guardado(QStringLiteral("Clave Adicional")), QStringLiteral("1"));
    // Each apply asked the server to replace the branch's settings with all of them.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 26 AND Funcion = 'E' AND Servicio = 1")), 2);
    // Each apply sends one row per settings row, so two applies give twice the XX0100 row count.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 26 AND Funcion = 'A'")),
              Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100")) * 2);
}

TEST_P(Aplicar, TheOutboxCarriesARequestThenEverySettingsRow)
{
    ModeloConfiguracion m;
    m.Cargar();
    ASSERT_TRUE(m.Aplicar());
    Recordset rs = Conn().Query(QStringLiteral("SELECT Servicio, Funcion, Origen, Destino, Campo1, Campo2 FROM COMUNICACIONES ORDER BY ID"));
    // One request row plus one row per settings row.
    ASSERT_EQ(rs.RecordCount(), 1 + Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100")));
    EXPECT_EQ(rs.Entero(QStringLiteral("Servicio")), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("Funcion")), QStringLiteral("E"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Origen")), QStringLiteral("C1S1"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Destino")), QStringLiteral("000000000000000"));
    // The row after the request carries the Nombre of the lowest-Id settings row in Campo1.
    rs.MoveNext();
    EXPECT_EQ(rs.Entero(QStringLiteral("Servicio")), 2);
    EXPECT_EQ(rs.Texto(QStringLiteral("Funcion")), QStringLiteral("A"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Campo1")), Valor(QStringLiteral("SELECT Nombre FROM XX0100 ORDER BY Id LIMIT 1")).toString());
}

TEST_P(Aplicar, TheEstablishmentIsRecordedByTheNumberItWasLoadedWith)
{
    // The establishment is stored as a third party and found by the identification number the
    // model was loaded with.
    DAO_Terceros terceros;
    // A customer without a document: an empty number records nobody and touches nobody.
    RegistroTercero cliente;
    cliente.Nombre = QStringLiteral("Cliente Sin Documento");
    cliente.cliente = true;
    const int idCliente = terceros.InsertarTercero(cliente);
    // The document is forced to empty after the insert, so this customer would match an apply that
    // looks up an empty number.
    Conn().comando(QStringLiteral("UPDATE TERCEROS SET IdDocumento = '' WHERE idTercero = ?"), {idCliente});
    const int antes = Contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS"));
    ModeloConfiguracion m;
    m.Cargar();
    m.PonerTexto(QStringLiteral("Nombre Establecimiento"), QStringLiteral("El Fogón"));
    ASSERT_TRUE(m.Aplicar());
    // An empty number neither adds a party nor renames the customer with the empty document.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS")), antes);
    EXPECT_EQ(terceros.CargarTercero(idCliente).Nombre, QStringLiteral("CLIENTE SIN DOCUMENTO"));

    // A number: the establishment is inserted with its identity.
    m.Cargar();
    m.PonerTexto(QStringLiteral("Numero Identificacion"), QStringLiteral("900123"));
    m.PonerTexto(QStringLiteral("Tipo Identificacion"), QStringLiteral("NIT"));
    m.PonerTexto(QStringLiteral("Nombre Representante Legal"), QStringLiteral("Ana"));
    m.PonerTexto(QStringLiteral("Apellido 1 Representante Legal"), QStringLiteral("Gómez"));
    m.PonerTexto(QStringLiteral("Apellido 2 Representante Legal"), QStringLiteral("Ruiz"));
    m.PonerTexto(QStringLiteral("Regimen"), QStringLiteral("Simplificado"));
    ASSERT_TRUE(m.Aplicar());
    RegistroTercero t = terceros.IdTerceroPorDocumento(QStringLiteral("900123"));
    ASSERT_NE(t.idTercero, 0);
    const int id = t.idTercero;
    EXPECT_EQ(t.Nombre, QStringLiteral("EL FOGÓN"));
    // The representative is the name and both surnames joined with spaces and upper-cased, e.g.
    // "Ana", "Gómez", "Ruiz" gives "ANA GÓMEZ RUIZ".
    EXPECT_EQ(t.representante, QStringLiteral("ANA GÓMEZ RUIZ"));
    EXPECT_EQ(t.TipoDocumento, QStringLiteral("NIT"));
    EXPECT_EQ(t.regimen, QStringLiteral("Simplificado"));
    EXPECT_TRUE(t.OTRO);
    EXPECT_EQ(t.idCliente, QStringLiteral("C1"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS")), antes + 1);

    // The party is also a customer; a corrected number updates the same party and keeps its roles.
    Conn().comando(QStringLiteral("UPDATE TERCEROS SET cliente = 1, OTRO = 0 WHERE idTercero = ?"), {id});
    m.Cargar();
    // The model was loaded with 900123, so the party is found by that number and its document is
    // changed to 900124 instead of a new party being inserted.
    m.PonerTexto(QStringLiteral("Numero Identificacion"), QStringLiteral("900124"));
    ASSERT_TRUE(m.Aplicar());
    t = terceros.CargarTercero(id);
    EXPECT_EQ(t.IdDocumento, QStringLiteral("900124"));
    EXPECT_TRUE(t.cliente);
    // The apply sets OTRO back to true and leaves cliente as it was.
    EXPECT_TRUE(t.OTRO);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS")), antes + 1);
}

TEST_P(Aplicar, ProductSlotsAreSetByCodeAfterTheRegimeAndAVanishedProductIsNamed)
{
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 0);
    producto(QStringLiteral("102"), QStringLiteral("JUGO"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"), 0);
    producto(QStringLiteral("103"), QStringLiteral("POSTRE"), QStringLiteral("POSTRES"), QStringLiteral("COCINA"), 0);
    // A product without a supply of its code is stored all the same.
    Conn().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = '103'"));
    ModeloConfiguracion m;
    m.Cargar();
    m.PonerImpuesto(2, QStringLiteral("IVA 19"), QStringLiteral("19"));
    m.PonerImpuesto(3, QStringLiteral("IVA 5"), QStringLiteral("5"));
    m.PonerTexto(QStringLiteral("Regimen"), QStringLiteral("Comun"));
    m.CargarProductosImpuesto();
    ASSERT_EQ(m.ProductosImpuesto().size(), 3);
    // By name: JUGO, POSTRE, SOPA. Slot 0 is "Indeterminado"; the cycle is 1, 2, 3, back to 1.
    EXPECT_EQ(m.NombreImpuesto(m.ProductosImpuesto().at(0).impx), QStringLiteral("Indeterminado"));
    // Each call returns the product's new slot. Slots 2 and 3 are named, so POSTRE goes 1, 2, 3
    // and SOPA goes 1, 2, while JUGO leaves Indeterminado for 1.
    EXPECT_EQ(m.CambiarImpuesto(0), 1);
    EXPECT_EQ(m.CambiarImpuesto(1), 1);
    EXPECT_EQ(m.CambiarImpuesto(1), 2);
    EXPECT_EQ(m.CambiarImpuesto(1), 3);
    EXPECT_EQ(m.NombreImpuesto(3), QStringLiteral("IVA 5"));
    EXPECT_EQ(m.CambiarImpuesto(2), 1);
    EXPECT_EQ(m.CambiarImpuesto(2), 2);
    // JUGO is deleted after the grid was built, so the apply finds no product with code 102 and
    // must report it by name instead of failing.
    Conn().comando(QStringLiteral("DELETE FROM PRODUCTOS WHERE CodigoAB = '102'"));
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(m.ProductosOmitidos(), QStringList{QStringLiteral("JUGO")});
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("JUGO"))) << persona.Ultimo().toStdString();
    // The regime gave every product slot 1 first; the grid's choices come after it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = '103'")).toInt(), 3);
    EXPECT_EQ(Valor(QStringLiteral("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = '101'")).toInt(), 2);
    // Only the two products that still exist are sent to the outbox.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 2 AND Funcion = 'A'")), 2);
    // getValor on a tax slot returns its rate, here the 19 given to slot 2.
    EXPECT_EQ(dao.getValor(QStringLiteral("Impuesto2")), QStringLiteral("19"));

    // All eight in use: 7 goes to 8 and 8 back to 1.
    m.Cargar();
    for (int n = 1; n <= 8; ++n)
        m.PonerImpuesto(n, QStringLiteral("T%1").arg(n), QStringLiteral("1"));
    m.CargarProductosImpuesto();
    // Every product is set to slot 7 and the grid is reloaded, so it starts from 7 and not from
    // the values loaded before the update.
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET ImpX = 7"));
    m.CargarProductosImpuesto();
    EXPECT_EQ(m.CambiarImpuesto(0), 8);
    EXPECT_EQ(m.CambiarImpuesto(0), 1);
}

TEST_P(Aplicar, TaxSlotsLoadByTheirKeyNumber)
{
    // With the tax rows deleted and inserted again as 3 then 1, their row order differs from their
    // key numbers, so loading by position would misplace them.
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Impuesto%'"));
    dao.setVariable(QStringLiteral("Impuesto3"), QStringLiteral("IVA 5"), QStringLiteral("5"));
    dao.setVariable(QStringLiteral("Impuesto1"), QStringLiteral("IVA 19"), QStringLiteral("19"));
    ModeloConfiguracion m;
    m.Cargar();
    EXPECT_EQ(m.Impuesto(1).nombre, QStringLiteral("IVA 19"));
    EXPECT_EQ(m.Impuesto(2).nombre, QString());
    EXPECT_EQ(m.Impuesto(3).tasa, QStringLiteral("5"));
    // A slot named "Ninguno" with no rate is accepted, unlike the refused case of a named tax with
    // no rate.
    m.PonerImpuesto(2, QStringLiteral("Ninguno"), QString());
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(dao.getValor(QStringLiteral("Impuesto3")), QStringLiteral("5"));
    EXPECT_EQ(guardado(QStringLiteral("Impuesto2")), QStringLiteral("Ninguno"));
    // Each slot holds one row: the rate went to the row that bears the name.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Nombre = 'Impuesto1'")), 1);
}

// Runs every Aplicar test once for each parameter that INSTANCIAR_MOTORES supplies.
INSTANCIAR_MOTORES(Aplicar);

} // namespace
