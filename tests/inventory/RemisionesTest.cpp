/*
 * Tests the goods documents that DocumentoRemision builds and registers: remissions (goods sent to
 * a branch) and receipts (goods received from one). It checks the order in which Registrar's
 * checks refuse a document and the quantity limits. It checks the warning raised when a receipt
 * and a purchase invoice of one supplier share a number, and the rows, ledger entry, counter and
 * printout one registration leaves. It also covers rounding of line costs to the centavo, where
 * printing goes, numbering from two terminals, and a send, confirm and return between two branch
 * databases. SetUp installs ImpresionGrabada in place of printing so each test can read what was
 * sent to print, and TearDown removes it.
 */
#include "AjustesPrueba.h"
#include "inventory/CruceEntregaProveedor.h"
#include "parties/DAO_Terceros.h"
#include "purchases/GrabacionFacturaCompra.h"
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/DocumentoRemision.h"
#include "inventory/ImpresionRemision.h"
#include "orders/DosTerminales.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace {

// Records what was sent to print, with the lines the printout reads where the flag says.
class ImpresionGrabada : public ImpresionRemision {
public:
    // One print request: the document number, receipt or remission, whether it is of the open day,
    // whether it took the spreadsheet path, and how many lines the document reader returned.
    struct Pedido {
        QString numero;
        bool esRecibo = false;
        bool hoy = false;
        bool libro = false;
        int lineas = 0;
    };
    // Invoice-printer path; recorded with the spreadsheet flag off.
    void RemisionInsumos(qlonglong numero, const RegistroTercero& t, bool esRecibo, bool hoy) override
    {
        anotar(QString::number(numero), t, esRecibo, hoy, false);
    }
    // Spreadsheet path; recorded with the flag on, and returns a file name made from the number.
    QString RemisionInsumosExcel(const QString& numero, const RegistroTercero& t, bool esRecibo, bool hoy) override
    {
        anotar(numero, t, esRecibo, hoy, true);
        return numero + QStringLiteral(".xlsx");
    }
    QVector<Pedido> pedidos;

private:
    // Reads the document back with DAO_MovInv::getDocumento at the moment of printing and counts
    // only rows with a positive Id. Tests compare this count with the lines they registered, so it
    // shows the printout would find every line.
    void anotar(const QString& numero, const RegistroTercero& t, bool esRecibo, bool hoy, bool libro)
    {
        int n = 0;
        for (const RegistroMovimiento& m : DAO_MovInv().getDocumento(numero, esRecibo, t, hoy))
            n += m.Id > 0 ? 1 : 0;
        pedidos.append({numero, esRecibo, hoy, libro, n});
    }
};

class RemisionesDocumento : public PruebaInventario {
protected:
    // Before every test: the copy branch key is made equal to the branch's own key, remissions
    // print on the invoice printer, and an establishment name is set. Then the recording printer
    // is installed and the three supplies every test uses are seeded.
    void SetUp() override
    {
        PruebaInventario::SetUp();
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursalCopia = a.sucursal.ClaveSucursal; });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirRemisionEn = QStringLiteral("Facturacion"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("PANADERIA CENTRAL"); });
        impresion = std::make_shared<ImpresionGrabada>();
        setImpresionRemision(impresion);
        Insumos();
    }
    void TearDown() override
    {
        // The recording printer is removed before the base teardown so it does not carry over into
        // the next test.
        setImpresionRemision(nullptr);
        PruebaInventario::TearDown();
    }
    void Insumos()
    {
        // Costs 100, 250 and 40. MANTEQUILLA has an empty measure, which a document line shows as
        // "Unidad".
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 100, 1, QStringLiteral("Kilo"));
        Supply(QStringLiteral("15110002"), QStringLiteral("QUESO"), 1, 250, 1);
        Supply(QStringLiteral("15110003"), QStringLiteral("MANTEQUILLA"), 1, 40, 1, QString());
    }
    // A third party with one branch in Medellín; its id.
    int Tercero(const QString& documento, const QString& nombre, const QString& sucursal)
    {
        // The third party and its branch row are inserted; the generated IdTercero is then read
        // back by document number.
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (IdDocumento, Nombre, SyA) VALUES (?, ?, 1)"), {documento, nombre});
        Conn().comando(QStringLiteral("INSERT INTO SUCYAGEN (Tercero, IdSyA, Nombre) VALUES (?, ?, ?)"),
                       {documento, sucursal, QStringLiteral("SEDE ") + nombre});
        return Valor(QStringLiteral("SELECT IdTercero FROM TERCEROS WHERE IdDocumento = ?"), {documento}).toInt();
    }
    // A document of the kind for the third party's branch, with the lines (code, quantity) typed
    // after the supply was chosen, and the empty line the screen leaves at the end.
    DocumentoRemision Documento(DocumentoRemision::Clase c, int idTercero, const QString& sucursal,
                                const QVector<QPair<QString, QString>>& lineas)
    {
        // The lines are cleared after Elegir, so only the given lines are present. Each new line
        // is filled at its own index, supply first, then quantity, and the final NuevaLinea leaves
        // the empty row that Registrar must ignore. An idTercero of 0 leaves the third party
        // unchosen for the cases that test that check.
        DocumentoRemision d;
        d.Elegir(c);
        d.estado = DocumentoRemision::Estado::Creacion;
        d.Lineas.clear();
        if (idTercero > 0)
            d.ElegirTercero(idTercero, sucursal);
        for (const auto& l : lineas) {
            d.NuevaLinea();
            d.PonerInsumo(d.Lineas.size() - 1, l.first);
            d.PonerCantidad(d.Lineas.size() - 1, l.second);
        }
        d.NuevaLinea();
        return d;
    }
    // Current value of the named counter in XX0100, compared as text.
    QString Contador(const QString& nombre) { return Valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {nombre}); }
    double Stock(const QString& codigo)
    {
        // Total quantity of the open day's movements for the code; 0 when there are none.
        return Valor(QStringLiteral("SELECT COALESCE(SUM(Cantidad), 0) FROM movinvhoy WHERE Codigo = ?"), {codigo}).toDouble();
    }

    std::shared_ptr<ImpresionGrabada> impresion;
    const QString remision = QStringLiteral("Numero de Remision");
    const QString recibo = QStringLiteral("Numero de Recibo Productos y/o Insumos");
};

TEST_P(RemisionesDocumento, ChecksStopInTheirOrderAndWriteNothing)
{
    const int id = Tercero(QStringLiteral("800200"), QStringLiteral("SUR"), QStringLiteral("0500100002"));
    using C = DocumentoRemision::Clase;
    using F = DocumentoRemision::Falta;
    const QPair<QString, QString> harina{QStringLiteral("15110001"), QStringLiteral("3")};
    struct Caso {
        const char* nombre;
        std::function<DocumentoRemision()> documento;
        F falta;
        QString mensaje;
    };
    // The cases follow the order of Registrar's checks, so each case fails on its own check and
    // the expected Falta and message show where registration stops. A receipt with no sender's
    // number is refused for that before the missing third party is reported.
    const Caso casos[] = {
        {"receipt without the sender's number, before the third party",
         [&] { return Documento(C::Recibo, 0, {}, {harina}); }, F::NumeroRemision, QStringLiteral("Falta el Numero de la Remision ")},
        {"no third party", [&] { return Documento(C::Remision, 0, {}, {harina}); }, F::Tercero, QStringLiteral("Debe seleccionar un tercero")},
        {"no kind",
         [&] {
             DocumentoRemision d = Documento(C::Remision, id, {}, {harina});
             d.clase = C::Ninguna;
             return d;
         },
         F::Concepto, QStringLiteral("Debe seleccionar un concepto")},
        {"sender's number of blanks",
         [&] {
             DocumentoRemision d = Documento(C::Recibo, id, {}, {harina});
             d.NumeroRemision = QStringLiteral("   ");
             return d;
         },
         F::NumeroInconsistente, QStringLiteral("El dato en el numero de remision es inconsistente")},
        {"sender's number not a whole number",
         [&] {
             DocumentoRemision d = Documento(C::Recibo, id, {}, {harina});
             d.NumeroRemision = QStringLiteral("12.5");
             return d;
         },
         F::NumeroNoEntero, QStringLiteral("El numero de la remision debe ser un numero entero")},
        {"receipt whose sender's number was never entered",
         [&] {
             DocumentoRemision d;
             d.Elegir(C::Recibo);
             d.ElegirTercero(id, {});
             d.NumeroRemision = QStringLiteral("12");
             return d;
         },
         F::SinInsumos, QStringLiteral("Debe escribir un insumo para la remision")},
        {"only the empty starting line", [&] { return Documento(C::Remision, id, {}, {}); }, F::SinInsumos,
         QStringLiteral("Debe escribir un insumo para la remision")},
        {"a supply whose quantity is no number",
         [&] { return Documento(C::Remision, id, {}, {harina, {QStringLiteral("15110002"), QStringLiteral("dos")}}); }, F::CantidadInvalida,
         QStringLiteral("La cantidad de QUESO debe ser un número mayor que cero: el documento no se registró")},
        {"a supply of a quantity no remission carries",
         [&] { return Documento(C::Remision, id, {}, {harina, {QStringLiteral("15110002"), QStringLiteral("100000000000000000000")}}); },
         F::CantidadInvalida, QStringLiteral("La cantidad de QUESO no puede ser mayor que 10.000.000: el documento no se registró")},
        {"a supply without quantity",
         [&] { return Documento(C::Remision, id, {}, {{QStringLiteral("15110002"), QString()}, harina}); }, F::CantidadInvalida,
         QStringLiteral("La cantidad de QUESO debe ser un número mayor que cero: el documento no se registró")},
        {"a name typed without choosing the supply",
         [&] {
             // A name typed into the trailing empty line without choosing a supply is refused
             // rather than skipped.
             DocumentoRemision d = Documento(C::Remision, id, {}, {harina});
             d.Lineas.last().Nombre = QStringLiteral("AZUCAR");
             d.Lineas.last().Cantidad = QStringLiteral("2");
             return d;
         },
         F::CantidadInvalida, QStringLiteral("Elija el insumo de la línea \"AZUCAR\": el documento no se registró")},
        {"a confirmation row without movement",
         [&] {
             // Modification state on freshly built lines, which have no movement behind them.
             DocumentoRemision d = Documento(C::Recibo, id, {}, {harina});
             d.NumeroRemision = QStringLiteral("12");
             d.estado = DocumentoRemision::Estado::Modificacion;
             return d;
         },
         F::LineaSinMovimiento, QStringLiteral("La línea \"HARINA\" no es una línea recibida: cargue de nuevo la remision")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DocumentoRemision d = c.documento();
        const auto r = d.Registrar();
        EXPECT_EQ(r.falta, c.falta);
        // Ultimo is the last message shown to the person.
        EXPECT_EQ(persona.Ultimo(), c.mensaje);
    }
    // After every refusal, neither counter has moved and no movement, ledger or communication row
    // exists.
    EXPECT_EQ(Contador(remision), QStringLiteral("0"));
    EXPECT_EQ(Contador(recibo), QStringLiteral("0"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
}

TEST_P(RemisionesDocumento, StockInGramsIsReceivedWholeAndOnlyAnAbsurdQuantityStops)
{
    const int id = Tercero(QStringLiteral("800201"), QStringLiteral("CARNES"), QStringLiteral("0500100003"));
    using C = DocumentoRemision::Clase;
    struct Caso {
        const char* cantidad;
        double guardada;   // 0: refused
        const char* mensaje;
    };
    // A dot is a thousands separator, so "10.000" is ten thousand. The limit is 10.000.000:
    // 10000001 gets that limit's message, while 1e20 and inf are refused as not being a number
    // greater than zero.
    const Caso casos[] = {
        {"10.000", 10000, ""},    // ten kilos of meat in grams
        {"50000", 50000, ""},     // a sack of rice
        {"1.000.000", 1e6, ""},   // a tonne (at its cost of 250 a gram, ten would pass the money limit)
        {"10000001", 0, "La cantidad de QUESO no puede ser mayor que 10.000.000: el documento no se registró"},
        {"1e20", 0, "La cantidad de QUESO debe ser un número mayor que cero: el documento no se registró"},
        {"inf", 0, "La cantidad de QUESO debe ser un número mayor que cero: el documento no se registró"},
    };
    int numero = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cantidad);
        // Cleared for each case so Stock shows only this case's line.
        Conn().comando(QStringLiteral("DELETE FROM movinvhoy"));
        DocumentoRemision d = Documento(C::Recibo, id, QStringLiteral("0500100003"), {{QStringLiteral("15110002"), QString::fromUtf8(c.cantidad)}});
        // A new sender's number for each case: 101, 102 and so on.
        d.NumeroRemision = QString::number(++numero);
        // Answers no to the print question.
        persona.respuestas = {false};
        const auto r = d.Registrar();
        // Registration must succeed exactly when the case expects a stored quantity.
        EXPECT_EQ(r.ok(), c.guardada > 0) << persona.Ultimo().toStdString();
        EXPECT_DOUBLE_EQ(Stock(QStringLiteral("15110002")), c.guardada);
        if (c.guardada == 0) {
            EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
        }
    }
}

// One delivery entered as the supplier's invoice and as a goods receipt counts twice: whichever
// comes second tells the person, with the box that waits for Aceptar; other numbers and other
// suppliers stay silent.
TEST_P(RemisionesDocumento, AReceiptAndAPurchaseInvoiceOfTheSameDeliveryAreToldOfEachOther)
{
    const int carnes = Tercero(QStringLiteral("800301"), QStringLiteral("CARNES DEL SUR"), QStringLiteral("0500100004"));
    const int otro = Tercero(QStringLiteral("800302"), QStringLiteral("LACTEOS"), QStringLiteral("0500100005"));
    using C = DocumentoRemision::Clase;
    // Registers a receipt of 10.000 of QUESO from CARNES DEL SUR under the given sender's number,
    // answering no to printing; a failure stops the test.
    const auto recibir = [&](const QString& numero) {
        DocumentoRemision d = Documento(C::Recibo, carnes, QString(), {{QStringLiteral("15110002"), QStringLiteral("10.000")}});
        d.NumeroRemision = numero;
        persona.respuestas = {false};
        ASSERT_TRUE(d.Registrar().ok()) << persona.Ultimo().toStdString();
    };
    // Records a credit purchase invoice with one tax-exempt QUESO line of 10000 units for 250000
    // from the given supplier.
    const auto facturar = [&](int proveedor, const QString& numero) {
        FacturaCompraGrabar f;
        f.Numero = numero;
        f.Especie = QStringLiteral("Crédito");
        f.Proveedor = DAO_Terceros().CargarTercero(proveedor);
        LineaFacturaCompra l;
        l.Nombre = QStringLiteral("QUESO");
        l.Medida = QStringLiteral("Unidad");
        l.Cantidad = QStringLiteral("10000");
        l.Impuesto = QStringLiteral("Excento");
        l.VrImp = QStringLiteral("0");
        l.Tasa = true;
        l.Base = QStringLiteral("250000");
        l.Total = QStringLiteral("250000");
        l.Codigo = QStringLiteral("15110002");
        f.Lineas = {l};
        ASSERT_TRUE(GrabacionFacturaCompra::Grabar(f).Grabada) << persona.Ultimo().toStdString();
    };
    struct Caso {
        const char* nombre;
        bool reciboPrimero;
        int proveedorFactura;
        const char* numeroFactura;
        const char* aviso;   // empty: none
    };
    // A warning appears only for the same supplier and the same number, in either order; the
    // wording depends on which document came second.
    const Caso casos[] = {
        {"receipt, then the invoice of the same number", true, carnes, "77",
         "La factura de compra 77 de CARNES DEL SUR tiene el mismo número que un recibo de mercancía ya registrado del mismo proveedor."},
        {"invoice, then the receipt of the same number", false, carnes, "77",
         "El recibo de mercancía de CARNES DEL SUR lleva el número 77 de una factura de compra ya registrada del mismo proveedor."},
        {"receipt, then an invoice of another number", true, carnes, "78", ""},
        {"invoice, then a receipt of another number", false, carnes, "78", ""},
        {"another supplier's invoice of the same number", true, otro, "77", ""},
        {"receipt after another supplier's invoice", false, otro, "77", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the movements, purchases and ledger so the previous case's documents cannot
        // match.
        for (const char* tabla : {"movinvhoy", "COMANCYG", "CXPG"})
            Conn().comando(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        if (c.reciboPrimero) {
            recibir(QStringLiteral("77"));
            // Cleared between the two documents so that only the second document's messages are
            // examined.
            persona.mostrados.clear();
            facturar(c.proveedorFactura, QString::fromUtf8(c.numeroFactura));
        } else {
            facturar(c.proveedorFactura, QString::fromUtf8(c.numeroFactura));
            persona.mostrados.clear();
            recibir(QStringLiteral("77"));
        }
        const QString aviso = QString::fromUtf8(c.aviso);
        // Only messages with this phrase are warnings; there must be exactly one, beginning with
        // the expected text.
        const QStringList avisos = persona.mostrados.filter(QStringLiteral("contados dos veces"));
        if (aviso.isEmpty()) {
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(avisos.size(), 1);
            EXPECT_TRUE(avisos.first().startsWith(aviso)) << avisos.first().toStdString();
        }
        // nothing is refused: both documents stand
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo'")), 1);
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG WHERE IdFactura = ?"), {QString::fromUtf8(c.numeroFactura)}), 1);
    }
    // a closed day's documents count as well
    Conn().comando(QStringLiteral("DELETE FROM COMANCYG"));
    // An invoice of number 90 stored in CONGEN, for the closed-day documents the comment above
    // refers to.
    Conn().comando(QStringLiteral("INSERT INTO CONGEN (NombreProducto, Concepto, IdFactura, Tercero) VALUES ('QUESO', 'Compras y Gastos', "
                                  "'90', ?)"),
                   {QString::number(carnes)});
    // The number is matched after surrounding spaces are trimmed, and only for the same supplier.
    EXPECT_TRUE(CruceEntregaProveedor::HayFacturaCompra(carnes, QStringLiteral(" 90 ")));
    EXPECT_FALSE(CruceEntregaProveedor::HayFacturaCompra(otro, QStringLiteral("90")));
    // A third party with no receipt, queried with an empty number, finds none.
    EXPECT_FALSE(CruceEntregaProveedor::HayRecepcion(QStringLiteral("800301"), QString()));
}

TEST_P(RemisionesDocumento, ARegistrationWritesItsLinesOneLedgerEntryAndTakesItsNumber)
{
    const int id = Tercero(QStringLiteral("800200"), QStringLiteral("SUR"), QStringLiteral("0500100002"));
    using C = DocumentoRemision::Clase;
    struct Caso {
        C clase;
        QString contador, otro, concepto;
        double signo;
        QString referencia;    // of the ledger entry and of the lines' NumeroRR
        QString cuenta, tipo;   // goods sent: the branch owes us; goods received: we owe it
    };
    // A remission writes negative quantities, takes its own counter's next value "1" as reference,
    // and books a receivable (ND). A receipt writes positive quantities, uses the sender's number
    // 77 as reference, and books a payable (NC).
    const Caso casos[] = {
        {C::Remision, remision, recibo, QStringLiteral("Remision"), -1, QStringLiteral("1"), QStringLiteral("Cuenta Por Cobrar"), QStringLiteral("ND")},
        {C::Recibo, recibo, remision, QStringLiteral("Recibo"), 1, QStringLiteral("77"), QStringLiteral("Cuenta Por Pagar"), QStringLiteral("NC")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.concepto.toStdString());
        Conn().comando(QStringLiteral("DELETE FROM movinvhoy"));
        Conn().comando(QStringLiteral("DELETE FROM CXPG"));
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
        // Both counters are reset so the first number taken is 1.
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = '0' WHERE Nombre = ? OR Nombre = ?"), {remision, recibo});
        // QUESO's cost is restored to 250 each case, because the previous case's typed line total
        // changed it to 300.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET Costo = 250 WHERE Codigo = '15110002'"));
        impresion->pedidos.clear();
        DocumentoRemision d = Documento(c.clase, id, QStringLiteral("0500100002"),
                                        {{QStringLiteral("15110001"), QStringLiteral("3")},
                                         {QStringLiteral("15110002"), QStringLiteral("2")},
                                         {QStringLiteral("15110003"), QStringLiteral("1,5")}});
        // A stale sender's number in the hidden box does not reach a remission's entry.
        d.NumeroRemision = c.clase == C::Remision ? QStringLiteral("55") : QStringLiteral("77");
        ASSERT_EQ(d.Lineas.size(), 4);
        // 3 units of HARINA at 100 gives 300.
        EXPECT_EQ(d.Lineas[0].Costo, Dinero::DePesos(300));         // unit cost × quantity
        EXPECT_EQ(d.Lineas[2].Medida, QStringLiteral("Unidad"));
        d.PonerCosto(1, QStringLiteral("600"));     // the cost cell typed over
        EXPECT_EQ(d.Total(), Dinero::DePesos(300 + 600 + 60));

        persona.respuestas = {true};    // print it
        ASSERT_TRUE(d.Registrar().ok()) << persona.Ultimo().toStdString();
        // A registered document is reset for the next one: no kind and no lines, while the third
        // party is kept.
        EXPECT_EQ(d.clase, C::Ninguna);
        EXPECT_TRUE(d.Lineas.isEmpty());
        EXPECT_EQ(d.Tercero.idTercero, id);    // the third party stays for the next document

        Recordset rs = Conn().Query(QStringLiteral("SELECT Codigo, Concepto, Cantidad, Control, NumeroRR, SyA, IdTercero, Detalle, "
                                                   "Confirmado, COSTO, Unidad FROM movinvhoy ORDER BY ID"));
        // One row per filled line, in typing order; the trailing empty row writes nothing.
        const double cantidades[] = {3, 2, 1.5};
        for (double q : cantidades) {
            ASSERT_FALSE(rs.Eof());
            EXPECT_EQ(rs.Texto(QStringLiteral("Concepto")), c.concepto);
            EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Cantidad")), c.signo * q);
            EXPECT_EQ(rs.Texto(QStringLiteral("Control")), QStringLiteral("1"));
            EXPECT_EQ(rs.Texto(QStringLiteral("NumeroRR")), c.referencia);
            EXPECT_EQ(rs.Texto(QStringLiteral("SyA")), QStringLiteral("0500100002"));
            EXPECT_EQ(rs.Texto(QStringLiteral("IdTercero")), QStringLiteral("800200"));
            EXPECT_EQ(rs.Texto(QStringLiteral("Detalle")), QStringLiteral("SUR"));
            EXPECT_TRUE(rs.Bool(QStringLiteral("Confirmado")));
            rs.MoveNext();
        }
        EXPECT_TRUE(rs.Eof());
        // The typed line total sets the unit cost.
        EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT Costo FROM INSUMOS WHERE Codigo = '15110002'")).toDouble(), 300);
        // One communication row per line, addressed to the configured branch key joined to the
        // third party's branch code.
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND Destino = ?"),
                         {QStringLiteral("CLAVE0500100002")}),
                  3);

        Recordset cx = Conn().Query(QStringLiteral("SELECT IdEmpleado, NombreProducto, Valor, Hora, Estado, Concepto, IdProducto, IdFactura FROM CXPG"));
        ASSERT_EQ(cx.RecordCount(), 1);
        EXPECT_EQ(cx.Entero(QStringLiteral("IdEmpleado")), id);
        EXPECT_EQ(cx.Texto(QStringLiteral("NombreProducto")), c.cuenta);
        // Total 960 (300 + 600 + 60): +960 for a remission, −960 for a receipt.
        EXPECT_DOUBLE_EQ(cx.Doble(QStringLiteral("Valor")), -c.signo * 960);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(cx.Texto(QStringLiteral("Hora"))).hasMatch())
            << cx.Texto(QStringLiteral("Hora")).toStdString();
        EXPECT_EQ(cx.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
        EXPECT_EQ(cx.Texto(QStringLiteral("Concepto")), QStringLiteral("Remision"));
        EXPECT_EQ(cx.Texto(QStringLiteral("IdProducto")), c.tipo);
        EXPECT_EQ(cx.Texto(QStringLiteral("IdFactura")), c.referencia);

        // Only this kind's counter advances; the other stays at 0.
        EXPECT_EQ(Contador(c.contador), QStringLiteral("1"));
        EXPECT_EQ(Contador(c.otro), QStringLiteral("0"));
        // Printed on the invoice printer with its three lines.
        ASSERT_EQ(impresion->pedidos.size(), 1);
        EXPECT_EQ(impresion->pedidos[0].numero, c.referencia);
        EXPECT_EQ(impresion->pedidos[0].esRecibo, c.clase == C::Recibo);
        EXPECT_EQ(impresion->pedidos[0].lineas, 3);
        EXPECT_FALSE(impresion->pedidos[0].libro);
    }
}

TEST_P(RemisionesDocumento, ALineOfAFineUnitCostIsMoneyToTheCentavoAndTheEntryIsTheirSum)
{
    const int id = Tercero(QStringLiteral("800200"), QStringLiteral("SUR"), QStringLiteral("0500100002"));
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = '0' WHERE Nombre = ?"), {remision});
    // A cost per gram: three lines whose exact products carry fractions of a centavo.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Costo = 12.3456 WHERE Codigo = '15110001'"));
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Costo = 0.3333 WHERE Codigo = '15110002'"));
    DocumentoRemision d = Documento(DocumentoRemision::Clase::Remision, id, QStringLiteral("0500100002"),
                                    {{QStringLiteral("15110001"), QStringLiteral("3")}, {QStringLiteral("15110002"), QStringLiteral("7")}});
    ASSERT_EQ(d.Lineas.size(), 3);
    // 12,3456 × 3 = 37,0368, which rounds to 3704 centavos; 0,3333 × 7 = 2,3331, which rounds to
    // 233.
    EXPECT_EQ(d.Lineas[0].Costo, Dinero::DeCentavos(3704));   // 37,0368
    EXPECT_EQ(d.Lineas[1].Costo, Dinero::DeCentavos(233));    // 2,3331
    EXPECT_EQ(d.Total(), Dinero::DeCentavos(3704 + 233));
    persona.respuestas = {false};
    ASSERT_TRUE(d.Registrar().ok()) << persona.Ultimo().toStdString();
    Dinero lineas;
    for (Recordset rs = Conn().Query(QStringLiteral("SELECT COSTO FROM movinvhoy")); !rs.Eof(); rs.MoveNext()) {
        const double costo = rs.Doble(QStringLiteral("COSTO"));
        // Each stored line cost must already be an exact centavo amount; Abs keeps the sum
        // independent of the sign stored.
        EXPECT_DOUBLE_EQ(costo, Dinero::DeCampo(costo).Valor());
        lineas += Dinero::DeCampo(costo).Abs();
    }
    EXPECT_EQ(lineas, Dinero::DeCentavos(3704 + 233));
    const double entrada = Conn().Query(QStringLiteral("SELECT Valor FROM CXPG")).Doble(QStringLiteral("Valor"));
    // The ledger entry is 39,37: the sum 3704 + 233 centavos of the rounded line costs.
    EXPECT_DOUBLE_EQ(std::abs(entrada), 39.37);
}

TEST_P(RemisionesDocumento, PrintsWhereTheSettingSays)
{
    struct Caso {
        QString ajuste, numero;
        bool libro;
    };
    // libro true means the spreadsheet path was used. An empty setting prints like "Facturacion",
    // and a number that is not a whole number, such as F-12, goes to the spreadsheet even under
    // "Facturacion".
    const Caso casos[] = {
        {QStringLiteral("Facturacion"), QStringLiteral("12"), false},
        {QString(), QStringLiteral("12"), false},
        {QStringLiteral("Predeterminada Carta"), QStringLiteral("12"), true},
        {QStringLiteral("Facturacion"), QStringLiteral("F-12"), true},    // no whole number for the invoice printer
    };
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirRemisionEn = c.ajuste; });
        impresion->pedidos.clear();
        // A remission of the open day with an empty third party.
        ImprimirDocumentoRemision(c.numero, RegistroTercero(), false, true);
        ASSERT_EQ(impresion->pedidos.size(), 1);
        EXPECT_EQ(impresion->pedidos[0].libro, c.libro) << c.ajuste.toStdString();
    }
    // Without registered printouts the request is only noted; the cashier is told nothing.
    auto notas = std::make_shared<ImpresionRemisionAnotada>();
    setImpresionRemision(notas);
    persona.mostrados.clear();
    ImprimirDocumentoRemision(QStringLiteral("12"), RegistroTercero(), false, true);
    // The recording holds the kind and number as one entry.
    EXPECT_EQ(notas->anotados, QStringList{QStringLiteral("REMISION 12")});
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
}

TEST_P(RemisionesDocumento, TwoTerminalsRegisteringAtOnceNeverShareANumber)
{
    const int id = Tercero(QStringLiteral("800200"), QStringLiteral("SUR"), QStringLiteral("0500100002"));
    QVector<QString> numeros[2];
    const auto fallos = DosTerminales(*bd, [&](int t) {
        DocumentoRemision d;
        d.Elegir(DocumentoRemision::Clase::Remision);
        d.ElegirTercero(id, {});
        d.PonerInsumo(0, QStringLiteral("15110001"));
        d.PonerCantidad(0, QStringLiteral("1"));
        for (int i = 0; i < 5; ++i) {
            const auto r = d.Grabar();
            if (!r.ok())
                throw std::runtime_error(r.mensaje.toStdString());
            numeros[t] << d.NumeroDocumento;
        }
    });
    ASSERT_TRUE(fallos[0].isEmpty() && fallos[1].isEmpty()) << (fallos[0] + fallos[1]).toStdString();
    QSet<QString> todos;
    for (const auto& l : numeros)
        for (const QString& n : l)
            todos.insert(n);
    // Ten distinct numbers, the counter at 10, and ten distinct ledger references and movement
    // controls show that no number was shared.
    EXPECT_EQ(todos.size(), 10);
    EXPECT_EQ(Contador(remision), QStringLiteral("10"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(DISTINCT IdFactura) FROM CXPG")), 10);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(DISTINCT Control) FROM movinvhoy")), 10);
}

TEST_P(RemisionesDocumento, ABranchSendsTheOtherConfirmsTwoLinesAndReturnsOne)
{
    // Branch A (this database) sends to branch B of another business's third party record.
    const QString sucursalA = QStringLiteral("0500100001");
    const QString sucursalB = QStringLiteral("0500100002");
    const int idB = Tercero(QStringLiteral("800200"), QStringLiteral("SUR"), sucursalB);
    // Sends 3, 2 and 4 of the three supplies to branch B.
    DocumentoRemision envio = Documento(DocumentoRemision::Clase::Remision, idB, sucursalB,
                                        {{QStringLiteral("15110001"), QStringLiteral("3")},
                                         {QStringLiteral("15110002"), QStringLiteral("2")},
                                         {QStringLiteral("15110003"), QStringLiteral("4")}});
    ASSERT_TRUE(envio.Registrar().ok()) << persona.Ultimo().toStdString();
    // One communication per line, addressed to A's key joined to B's branch code.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND Destino = ?"), {ajustes().sucursal.ClaveSucursal + sucursalB}), 3);
    // The sent rows are kept to replay them into B's database further down.
    Recordset enviadas = Conn().Query(QStringLiteral("SELECT Codigo, Nombre, Fecha, Hora, Cantidad, Unidad, NumeroRR, COSTO FROM movinvhoy ORDER BY ID"));

    // Branch B: its own database, where A is a third party with its branch, working on A's day.
    const QDate diaA = FechaTrabajo();
    // A's database stays alive in a. A fresh database of the same parameter becomes bd and the
    // admin connection, working on A's date.
    const std::unique_ptr<BaseDatosPrueba> a = std::move(bd);
    bd = std::make_unique<BaseDatosPrueba>(GetParam());
    ConnAdmin = &bd->Conn();
    PonerFechaTrabajo(diaA);
    // B gets its own copy of the supplies, and A is registered there as a third party with its
    // branch.
    Insumos();
    const int idA = Tercero(QStringLiteral("900100"), QStringLiteral("CENTRAL"), sucursalA);
    // What the synchroniser delivers: the sender's lines as unconfirmed receipts.
    for (; !enviadas.Eof(); enviadas.MoveNext())
        Conn().comando(QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, "
                                      "IdTercero, SyA, NumeroRR, Control, COSTO, Confirmado) "
                                      "VALUES (?, ?, 'Recibo', 0, ?, ?, ?, 'CENTRAL', 'PRUEBA', ?, '900100', ?, ?, ?, ?, 0)"),
                       {enviadas.Texto(QStringLiteral("Codigo")), enviadas.Texto(QStringLiteral("Nombre")), enviadas.Texto(QStringLiteral("Hora")),
                        enviadas.Texto(QStringLiteral("Fecha")), std::abs(enviadas.Doble(QStringLiteral("Cantidad"))),
                        enviadas.Texto(QStringLiteral("Unidad")), sucursalA, enviadas.Texto(QStringLiteral("NumeroRR")),
                        enviadas.Texto(QStringLiteral("NumeroRR")), enviadas.Doble(QStringLiteral("COSTO"))});
    // An unconfirmed receipt already counts in stock.
    EXPECT_DOUBLE_EQ(Stock(QStringLiteral("15110003")), 4);

    // Loads received remission 1 through the list of its senders, as the screen does when the
    // number is typed.
    const auto cargar = [&] {
        DocumentoRemision d;
        d.Elegir(DocumentoRemision::Clase::Recibo);
        d.NumeroRemision = QStringLiteral("1");
        const auto remitentes = DocumentoRemision::Remitentes(d.NumeroRemision);
        EXPECT_EQ(remitentes.size(), 1);    // one sender of three lines is listed once
        if (!remitentes.isEmpty()) {
            // The sender is shown as the branch name, then a dash, then the third party's name.
            EXPECT_EQ(remitentes[0].Detalle, QStringLiteral("SEDE CENTRAL - CENTRAL"));
            EXPECT_TRUE(d.CargarRemisionRecibida(remitentes[0]));
        }
        return d;
    };
    DocumentoRemision recepcion = cargar();
    // Loaded but never registered, this copy stands in for a stale screen on another terminal.
    DocumentoRemision otraTerminal = cargar();
    ASSERT_EQ(recepcion.Lineas.size(), 3);
    EXPECT_EQ(recepcion.Tercero.idTercero, idA);
    EXPECT_EQ(recepcion.CodigoSucursal, sucursalA);
    for (const auto& l : recepcion.Lineas)
        EXPECT_FALSE(l.Confirmado || l.Bloqueada);
    EXPECT_TRUE(recepcion.CambiarEstado(0));
    EXPECT_TRUE(recepcion.CambiarEstado(1));
    persona.respuestas = {true};
    ASSERT_TRUE(recepcion.Registrar().ok()) << persona.Ultimo().toStdString();

    // B's stock rose by the two lines that arrived; the third went back to A's station.
    EXPECT_DOUBLE_EQ(Stock(QStringLiteral("15110001")), 3);
    EXPECT_DOUBLE_EQ(Stock(QStringLiteral("15110002")), 2);
    EXPECT_DOUBLE_EQ(Stock(QStringLiteral("15110003")), 0);
    // The return is one Remision row under number 1, addressed to A as third party.
    Recordset vuelta = Conn().Query(QStringLiteral("SELECT Codigo, Cantidad, Control, NumeroRR, SyA, IdTercero, COSTO FROM movinvhoy WHERE Concepto = 'Remision'"));
    ASSERT_EQ(vuelta.RecordCount(), 1);
    EXPECT_EQ(vuelta.Texto(QStringLiteral("Codigo")), QStringLiteral("15110003"));
    EXPECT_EQ(vuelta.Texto(QStringLiteral("Control")), QStringLiteral("1"));
    EXPECT_EQ(vuelta.Texto(QStringLiteral("NumeroRR")), QStringLiteral("1"));
    EXPECT_EQ(vuelta.Texto(QStringLiteral("IdTercero")), QStringLiteral("900100"));
    // One communication addressed to A's branch, for the returned line.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND Destino = ?"), {ajustes().sucursal.ClaveSucursal + sucursalA}), 1);
    // All three receipt rows end confirmed with Control 1, the returned one included.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo' AND Confirmado = 1 AND Control = '1'")), 3);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT Costo FROM INSUMOS WHERE Codigo = '15110003'")).toDouble(), 40);   // a return leaves the cost
    EXPECT_EQ(Contador(recibo), QStringLiteral("1"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);   // a confirmation books nothing
    // The return is listed as a remission under the sender's number.
    const QString hoy = Dia(0).toString(Qt::ISODate);
    Recordset lista = DAO_MovInv().getHistoricoRemisionesRs(hoy, hoy);
    QStringList filas;
    for (; !lista.Eof(); lista.MoveNext())
        filas << lista.Texto(QStringLiteral("CONCEPTO")) + QLatin1Char(' ') + lista.Texto(QStringLiteral("Documento"));
    filas.sort();
    EXPECT_EQ(filas, (QStringList{QStringLiteral("Recibo 1"), QStringLiteral("Remision 1")}));

    // A second confirmation is refused: reloaded, the lines are locked; a stale screen finds
    // them confirmed by the first.
    DocumentoRemision otra = cargar();
    ASSERT_EQ(otra.Lineas.size(), 3);
    for (const auto& l : otra.Lineas)
        EXPECT_TRUE(l.Confirmado && l.Bloqueada);
    // A locked line cannot change its confirmation.
    EXPECT_FALSE(otra.CambiarEstado(2));
    EXPECT_EQ(otra.Registrar().falta, DocumentoRemision::Falta::YaConfirmada);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La remision 1 ya fue confirmada"));
    // The stale screen's save is rejected, and the return, the counter and the stock stay as the
    // first confirmation left them.
    EXPECT_EQ(otraTerminal.Grabar().falta, DocumentoRemision::Falta::Rechazada);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision'")), 1);
    EXPECT_EQ(Contador(recibo), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Stock(QStringLiteral("15110003")), 0);

    // A number no sender used finds nobody: the receipt is typed by hand.
    EXPECT_TRUE(DocumentoRemision::Remitentes(QStringLiteral("2")).isEmpty());
}

TEST_P(RemisionesDocumento, TheViewerReadsAndReprintsTodayAndOlderDocuments)
{
    Tercero(QStringLiteral("800200"), QStringLiteral("SUR"), QStringLiteral("0500100002"));
    // The third party's id is read back from TERCEROS by its document number.
    const int id = Valor(QStringLiteral("SELECT IdTercero FROM TERCEROS WHERE IdDocumento = '800200'")).toInt();
    DocumentoRemision d = Documento(DocumentoRemision::Clase::Remision, id, QStringLiteral("0500100002"),
                                    {{QStringLiteral("15110001"), QStringLiteral("3")}, {QStringLiteral("15110002"), QStringLiteral("2")}});
    ASSERT_TRUE(d.Registrar().ok());
    // Remission 1 stays in the open day; remission 2, the same lines, was closed yesterday.
    Conn().comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, "
                                  "IdTercero, SyA, NumeroRR, Control, COSTO, Confirmado) "
                                  "SELECT Codigo, Nombre, Concepto, Item, Hora, ?, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, '2', '2', "
                                  "COSTO, Confirmado FROM movinvhoy"),
                   {Dia(-1)});
    struct Caso {
        QString numero, documento, fecha;
        bool hoy;
        int lineas;
        QString sucursal;
    };
    // An open-day and a closed-day remission of the same two lines, plus a third party that does
    // not exist: that case still loads, but with no lines and no branch.
    const Caso casos[] = {
        {QStringLiteral("1"), QStringLiteral("800200"), Dia(0).toString(Qt::ISODate), true, 2, QStringLiteral("SEDE SUR")},
        {QStringLiteral("2"), QStringLiteral("800200"), Dia(-1).toString(Qt::ISODate), false, 2, QStringLiteral("SEDE SUR")},
        {QStringLiteral("1"), QStringLiteral("999999"), Dia(0).toString(Qt::ISODate), true, 0, QString()},   // third party not found
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString() + " " + c.documento.toStdString());
        impresion->pedidos.clear();
        DocumentoRegistrado v;
        v.numero = c.numero;
        v.esRemision = true;
        v.DocumentoTercero = c.documento;
        v.fecha = c.fecha;
        // Branch key joined to the third party's branch code, the same form the communication
        // destination uses.
        v.SyA = ajustes().sucursal.ClaveSucursal + QStringLiteral("0500100002");
        ASSERT_TRUE(v.Cargar());
        EXPECT_EQ(v.hoy, c.hoy);
        EXPECT_EQ(v.Lineas.size(), c.lineas);
        EXPECT_EQ(v.Sucursal.Nombre, c.sucursal);
        // The reprint must carry the same open-day flag, and the recorder must read back the same
        // number of lines.
        v.Imprimir();
        ASSERT_EQ(impresion->pedidos.size(), 1);
        EXPECT_EQ(impresion->pedidos[0].hoy, c.hoy);
        EXPECT_EQ(impresion->pedidos[0].lineas, c.lineas);
    }
    DocumentoRegistrado vacio;
    // A viewer with nothing filled in does not load.
    EXPECT_FALSE(vacio.Cargar());
}

// Instantiates every parameterised test of this fixture over the parameters INSTANCIAR_MOTORES
// provides.
INSTANCIAR_MOTORES(RemisionesDocumento);

} // namespace
