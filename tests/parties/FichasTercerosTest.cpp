/*
 * Tests the rules and the loader of the party account list, and the three party dialogs
 * FichaProveedor, FichaCliente and FichaClienteCredito, driven without widgets. Each dialog is
 * loaded through Cargar or Elegir and shown through Mostrar into a data struct. Aceptar or Grabar
 * then validates in order and reports the box to focus and whether to close. Messages are read
 * back from persona.Ultimo(), and confirmations are answered ahead of time through
 * persona.respuestas. Database effects are checked with contar counts over TERCEROS and
 * COMUNICACIONES.
 */
#include "AjustesPrueba.h"
#include "FixtureTerceros.h"
#include "parties/FichasTerceros.h"
#include "parties/ListaCuentasTerceros.h"

namespace {

class FichasTerceros : public PruebaTerceros {};

// ---- the list of accounts -----------------------------------------------------------------

TEST(ListaCuentasTercerosReglas, OptionsFlagsColoursAndDaysOverdue)
{
    using namespace ListaCuentasTerceros;
    const struct {
        int opcion;
        Roles roles;
    } opciones[] = {{Otros, {false, false, false, true}},      {Clientes, {true, false, false, false}},
                    {Proveedores, {false, true, false, false}}, {Empleados, {false, false, true, false}},
                    {Todos, {false, false, false, false}}};
    for (const auto& o : opciones)
        EXPECT_TRUE(RolesDe(o.opcion) == o.roles) << Opciones().value(o.opcion).toStdString();

    // The colour comes from the sign in the text wherever it sits, as in "$-4.000,00" or
    // "-$4.000". Zero is green, and text with no figure, whether empty or a heading, gets no
    // colour.
    const struct {
        const char* total;
        Color color;
    } colores[] = {{"$1.500,00", Color::Verde}, {"$0,00", Color::Verde}, {"$-4.000,00", Color::Rojo}, {"-$4.000", Color::Rojo},
                   {"", Color::Ninguno}, {"TOTAL", Color::Ninguno}};
    for (const auto& c : colores)
        EXPECT_EQ(ColorSaldo(QString::fromUtf8(c.total)), c.color) << c.total;

    // Days overdue count from the due date to the working date. 28 February to 9 March 2024 is 10
    // days across the leap day, and one year back is 366. A due date on or after the working date,
    // an empty one or an unreadable one gives 0. The dd/MM/yyyy form is read too.
    const QDate trabajo(2024, 3, 9);
    const struct {
        const char* fechaPago;
        int dias;
    } moras[] = {{"2024-02-28", 10}, {"2024-03-09", 0}, {"2024-03-10", 0}, {"2023-03-09", 366}, {"28/02/2024", 10}, {"", 0}, {"nunca", 0}};
    for (const auto& m : moras)
        EXPECT_EQ(DiasMora(QString::fromLatin1(m.fechaPago), trabajo), m.dias) << m.fechaPago;

    // A row id that is not a number reads as 0.
    EXPECT_EQ(IdDeFila(QStringLiteral("57")), 57);
    EXPECT_EQ(IdDeFila(QStringLiteral("id")), 0);
}

TEST_P(FichasTerceros, TheListInItsTwoModes)
{
    using namespace ListaCuentasTerceros;
    EXPECT_TRUE(CargarListaTerceros(true, Todos, FechaTrabajo()).filas.isEmpty());   // no debtor: headings only

    const int zoe = tercero(QStringLiteral("Zoe"), QStringLiteral("10"));
    const int acme = tercero(QStringLiteral("Acme"), QStringLiteral("30"), false, true);
    entrada(zoe, 1500, QStringLiteral("Consumo Factura N° 1"), QStringLiteral("1"), QStringLiteral("2024-02-20"), QStringLiteral("Pendiente"),
            QStringLiteral("2024-02-28"));
    entrada(acme, -4000, QStringLiteral("Compras y Gastos"), QStringLiteral("F1"));

    // Debtor mode lists Zoe alone, with her +1500 entry and its due date; Acme's -4000 entry stays
    // out. The name is upper-cased, the amount grouped, and the arrears shown as 10 days.
    const Tabla deudores = CargarListaTerceros(true, Todos, FechaTrabajo());
    EXPECT_EQ(deudores.titulos.last(), QStringLiteral("Días de Mora"));
    ASSERT_EQ(deudores.filas.size(), 1);
    EXPECT_EQ(deudores.filas[0], (QStringList{QString::number(zoe), "ZOE", "10", "1.500", "28/02/2024", "10"}));

    // Balance mode puts the receivable and payable totals after the party rows. Acme is red for
    // its -4000, Zoe is green, and each total takes its own colour.
    const Tabla saldos = CargarListaTerceros(false, Todos, FechaTrabajo());
    EXPECT_EQ(saldos.anchos.first(), 0);   // the id: kept, not shown
    ASSERT_EQ(saldos.filas.size(), 4);
    EXPECT_EQ(saldos.filas[0][1], QStringLiteral("ACME"));
    // What is owed to the business and what it owes are totalled apart, each in its colour.
    EXPECT_EQ(saldos.filas[2][1], QStringLiteral("TOTAL POR COBRAR"));
    EXPECT_EQ(saldos.filas[3][1], QStringLiteral("TOTAL POR PAGAR"));
    EXPECT_EQ(saldos.colores, (QVector<Color>{Color::Rojo, Color::Verde, Color::Verde, Color::Rojo}));
    EXPECT_EQ(CargarListaTerceros(false, Proveedores, FechaTrabajo()).filas.size(), 2);
}

// ---- supplier dialog ------------------------------------------------------------------------

TEST_P(FichasTerceros, ANewSupplierIsCheckedAndSaved)
{
    // In a new supplier dialog Cargar returns false. Aceptar checks the name before the document,
    // so a missing name is reported even with a document typed.
    FichaProveedor f;
    EXPECT_FALSE(f.Cargar());   // a new one: no delete button
    DatosProveedor d;
    d.documento = QStringLiteral("900");
    EXPECT_EQ(f.Aceptar(d).foco, CampoFicha::Nombre);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe ingresar un nombre de proveedor"));
    d.nombre = QStringLiteral("Distribuidora D'Oro");
    // A document of blanks counts as empty, and nothing is written until both checks pass.
    d.documento = QStringLiteral("  ");
    EXPECT_EQ(f.Aceptar(d).foco, CampoFicha::Documento);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El valor del documento no puede ser nulo"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE proveedor <> 0")), 0);

    d.documento = QStringLiteral("900-1");
    d.regimen = QStringLiteral("Comun");
    d.granContribuyente = true;
    const ResultadoFicha r = f.Aceptar(d);
    EXPECT_TRUE(r.cerrar);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro de informacion correcta"));
    const RegistroTercero t = terceros.IdTerceroPorDocumento(QStringLiteral("900-1"));
    // The saved name is upper-cased with the apostrophe intact; the supplier and big-taxpayer
    // flags and the regime are stored as given.
    EXPECT_EQ(t.Nombre, QStringLiteral("DISTRIBUIDORA D'ORO"));
    EXPECT_TRUE(t.proveedor);
    EXPECT_TRUE(t.GranContribuyente);
    EXPECT_EQ(t.regimen, QStringLiteral("Comun"));

    // The tax boxes follow the regime read without regard to case: "comun" shows them,
    // "Simplificado" hides them.
    EXPECT_TRUE(FichaProveedor::ImpuestosVisibles(QStringLiteral("comun")));
    EXPECT_FALSE(FichaProveedor::ImpuestosVisibles(QStringLiteral("Simplificado")));
}

TEST_P(FichasTerceros, AnExistingPartyBecomesASupplierAndKeepsTheRest)
{
    RegistroTercero c;
    c.Nombre = QStringLiteral("Cliente Grande");
    c.IdDocumento = QStringLiteral("800");
    c.cliente = true;
    c.Cupo = Dinero::DePesos(100000);
    const int id = terceros.InsertarTercero(c);

    // Chosen in the name box of a dialog opened for a new supplier.
    FichaProveedor f;
    f.Cargar();
    // Elegir loads the existing customer. Mostrar pads its name and document with three leading
    // blanks, and Aceptar trims them back.
    ASSERT_TRUE(f.Elegir(id));
    DatosProveedor d = f.Mostrar();
    EXPECT_EQ(d.nombre, QStringLiteral("   CLIENTE GRANDE"));
    EXPECT_EQ(d.documento, QStringLiteral("   800"));
    d.autorretenedor = true;
    // The save updates the same row rather than inserting a second: it turns on the supplier flag
    // and keeps the customer flag and the limit.
    ASSERT_TRUE(f.Aceptar(d).cerrar);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Modificacion de informacion correcta"));
    const RegistroTercero t = terceros.CargarTercero(id);
    EXPECT_EQ(t.Nombre, QStringLiteral("CLIENTE GRANDE"));   // the blanks are trimmed
    EXPECT_TRUE(t.proveedor);
    EXPECT_TRUE(t.cliente);
    EXPECT_TRUE(t.Autorretenedor);
    EXPECT_EQ(t.Cupo, Dinero::DePesos(100000));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '800'")), 1);

    // Deleting asks first.
    persona.respuestas = {false};
    EXPECT_FALSE(f.Eliminar(d.nombre));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Esta seguro que desea eliminar a CLIENTE GRANDE"));
    persona.respuestas = {true};
    EXPECT_TRUE(f.Eliminar(d.nombre));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proveedor Eliminado"));
    EXPECT_EQ(terceros.CargarTercero(id).idTercero, 0);
}

// ---- customer dialog ------------------------------------------------------------------------

TEST_P(FichasTerceros, ACustomerNeedsThreeWordsAndADocument)
{
    // Palabras ignores repeated, leading and trailing blanks; the customer dialog requires at
    // least three words.
    const struct {
        const char* nombre;
        int palabras;
    } nombres[] = {{"Juan Perez", 2}, {"Juan  Perez", 2}, {" Juan Perez ", 2}, {"Juan Perez Gil", 3}, {"Juan  Perez   Gil", 3}, {"", 0}};
    for (const auto& n : nombres)
        EXPECT_EQ(FichaCliente::Palabras(QString::fromLatin1(n.nombre)), n.palabras) << n.nombre;

    FichaCliente f;
    EXPECT_FALSE(f.Cargar());
    DatosCliente d;
    d.nombre = QStringLiteral("Juan  Perez");
    d.documento = QStringLiteral("1");
    EXPECT_EQ(f.Grabar(d).foco, CampoFicha::Nombre);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El nombre debe tener minimo 3 palabras"));
    d.nombre = QStringLiteral("Juan Perez Gil");
    d.documento.clear();
    EXPECT_EQ(f.Grabar(d).foco, CampoFicha::Documento);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE Nombre = 'JUAN PEREZ GIL'")), 0);
    // Eliminar with nothing saved returns false and shows nothing new: the last message is still
    // the document one from the failed Grabar.
    EXPECT_FALSE(f.Eliminar());   // nothing saved, nothing to delete
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El valor del documento no puede ser nulo"));

    d.documento = QStringLiteral("1020");
    const struct {
        const char* cupo;
        const char* aviso;
    } cupos[] = {{"-500", "El valor no puede ser negativo."}, {"99999999999999999999", "El valor no puede ser mayor que 1.000.000.000."}};
    for (const auto& c : cupos) {
        d.cupo = QString::fromLatin1(c.cupo);
        EXPECT_EQ(f.Grabar(d).foco, CampoFicha::Cupo) << c.cupo;
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.aviso));
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE Nombre = 'JUAN PEREZ GIL'")), 0);
    d.cupo = QStringLiteral("abc");
    ASSERT_TRUE(f.Grabar(d).cerrar);
    const RegistroTercero t = terceros.IdTerceroPorDocumento(QStringLiteral("1020"));
    EXPECT_TRUE(t.cliente);
    EXPECT_EQ(t.Cupo, Dinero());
    // Its outbox rows carry it as a customer.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12 AND Campo2 = '1020'")), 1);
}

// A control character typed or pasted into any box of a party is refused with a message that
// names the box; nothing of the party is written.
TEST_P(FichasTerceros, AControlCharacterInAnyBoxIsRefusedAndNothingIsWritten)
{
    // Positions in the messages count from 1. So a NUL after "10" is at position 3, and a NUL
    // after the 14 characters of "Juan Perez Gil" is at 15.
    const auto con = [](const char* antes, char16_t c, const char* despues) {
        return QString::fromUtf8(antes) + QChar(c) + QString::fromUtf8(despues);
    };
    // Counts taken before any attempt; both must be unchanged at the end, so no refused save may
    // leave a party or an outbox row.
    const qlonglong terceros = contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS"));
    const qlonglong encolados = contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES"));
    // Each case names a DatosContacto member. Applying it to DatosCliente and to DatosProveedor
    // needs both to derive from DatosContacto, which lets one table drive both dialogs. A newline
    // in the address and a tab in the mail get messages of their own, and boxes with no CampoFicha
    // focus Ninguno.
    const struct {
        QString DatosContacto::*campo;
        QString texto;
        CampoFicha foco;
        const char* aviso;
    } casos[] = {
        {&DatosContacto::documento, con("10", u'\0', "20"), CampoFicha::Documento,
         "El documento lleva un carácter de control invisible (código 0, posición 3), que no se admite: quítelo."},
        {&DatosContacto::nombre, con("Juan Perez Gil", u'\0', ""), CampoFicha::Nombre,
         "El nombre lleva un carácter de control invisible (código 0, posición 15), que no se admite: quítelo."},
        {&DatosContacto::nombre, con("Juan Perez", u'\x1b', " Gil"), CampoFicha::Nombre,
         "El nombre lleva un carácter de control invisible (código 27, posición 11), que no se admite: quítelo."},
        {&DatosContacto::direccion, con("Calle 10 # 20-30", u'\n', "Apto 2"), CampoFicha::Ninguno,
         "La dirección debe ser de una sola línea: quite el salto de línea (posición 17)."},
        {&DatosContacto::mail, con("ana@", u'\t', "x.co"), CampoFicha::Ninguno,
         "El correo no puede llevar tabuladores: quite el de la posición 5."},
        {&DatosContacto::telefono1, con("300", u'\x85', "1"), CampoFicha::Ninguno,
         "El teléfono lleva un carácter de control invisible (código 133, posición 4), que no se admite: quítelo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        DatosCliente cliente;
        cliente.nombre = QStringLiteral("Juan Perez Gil");
        cliente.documento = QStringLiteral("1020");
        // Only this case's box is spoiled while name and document stay valid, so the refusal comes
        // from the control character alone.
        cliente.*c.campo = c.texto;
        FichaCliente f;
        const ResultadoFicha r = f.Grabar(cliente);
        EXPECT_FALSE(r.cerrar);
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.aviso));

        DatosProveedor proveedor;
        proveedor.nombre = QStringLiteral("Acme");
        proveedor.documento = QStringLiteral("900");
        proveedor.*c.campo = c.texto;
        FichaProveedor p;
        EXPECT_EQ(p.Aceptar(proveedor).foco, c.foco);
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.aviso));
    }
    // The city box is checked only through the supplier dialog, and only against the start of its
    // message.
    DatosProveedor proveedor;
    proveedor.nombre = QStringLiteral("Acme");
    proveedor.documento = QStringLiteral("900");
    proveedor.ciudad = con("Cali", u'\0', "");
    EXPECT_FALSE(FichaProveedor().Aceptar(proveedor).cerrar);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("La ciudad lleva un carácter de control"))) << persona.Ultimo().toStdString();

    // The credit dialog's Aceptar returns a bare bool; its document gets the same
    // control-character check.
    DatosClienteCredito credito;
    credito.nombre = QStringLiteral("Otro Cliente");
    credito.documento = con("555", u'\0', "");
    EXPECT_FALSE(FichaClienteCredito().Aceptar(credito));
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("El documento lleva un carácter de control"))) << persona.Ultimo().toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS")), terceros);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), encolados);
}

TEST_P(FichasTerceros, EditingASupplierHereKeepsItsRoleAndLimit)
{
    // The customer credit limit setting is off here, yet editing must still keep the stored limit.
    FijarAjuste([&](Ajustes& a) { a.creditos.CupoCrediticioClientes = false; });
    RegistroTercero p;
    p.Nombre = QStringLiteral("Ana Maria Rojas");
    p.IdDocumento = QStringLiteral("700");
    p.proveedor = true;
    p.Cupo = Dinero::DePesos(250000);
    FichaCliente f;
    // Setting idTerceroEdicion before Cargar opens the record for editing, and Cargar then returns
    // true.
    f.idTerceroEdicion = terceros.InsertarTercero(p);
    ASSERT_TRUE(f.Cargar());
    DatosCliente d = f.Mostrar();
    EXPECT_EQ(d.cupo, QStringLiteral("250000"));   // shown even while its box is disabled
    d.telefono1 = QStringLiteral("3200");
    // A save from the customer dialog adds the customer flag, keeps the supplier flag, and leaves
    // the 250000 limit untouched.
    ASSERT_TRUE(f.Grabar(d).cerrar);
    const RegistroTercero t = terceros.CargarTercero(f.idTerceroEdicion);
    EXPECT_TRUE(t.proveedor);
    EXPECT_TRUE(t.cliente);
    EXPECT_EQ(t.Cupo, Dinero::DePesos(250000));
    EXPECT_EQ(t.Telefono1, QStringLiteral("3200"));

    persona.respuestas = {true};
    ASSERT_TRUE(f.Eliminar());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro Eliminado"));
}

// ---- credit customer dialog -----------------------------------------------------------------

TEST_P(FichasTerceros, ACreditCustomerChosenOrTyped)
{
    RegistroTercero e;
    e.Nombre = QStringLiteral("Empresa Sas");
    e.IdDocumento = QStringLiteral("901");
    e.proveedor = true;
    e.Cupo = Dinero::DePesos(90000);
    e.regimen = QStringLiteral("Comun");
    const int id = terceros.InsertarTercero(e);

    FichaClienteCredito f;
    // Elegir returns the party with two trailing blanks on document and name, ticks comun from the
    // regime "Comun", and records the id in idCliente.
    const DatosClienteCredito vista = f.Elegir(id);
    EXPECT_EQ(vista.documento, QStringLiteral("901  "));
    EXPECT_EQ(vista.nombre, QStringLiteral("EMPRESA SAS  "));
    EXPECT_TRUE(vista.comun);
    EXPECT_EQ(f.idCliente, id);

    DatosClienteCredito d = vista;
    d.nombre = QStringLiteral("  ");
    // A name of blanks is refused before the document is looked at.
    EXPECT_FALSE(f.Aceptar(d));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un nombre para el cliente"));
    d.nombre = vista.nombre;
    d.documento.clear();
    EXPECT_FALSE(f.Aceptar(d));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un documento para el cliente"));

    d.documento = vista.documento;
    d.comun = false;   // cleared: saved "Simplificado", its percentages as typed
    d.reteFuente = QStringLiteral("abc");
    d.ica = QStringLiteral("0,8");
    // Percentages are read loosely: "abc" gives 0, and "0,8" with a comma gives 0.8. The name kept
    // in Nombre is trimmed, and the chosen id is kept.
    ASSERT_TRUE(f.Aceptar(d));
    EXPECT_EQ(f.idCliente, id);
    EXPECT_EQ(f.Nombre, QStringLiteral("EMPRESA SAS"));
    EXPECT_EQ(f.valorRteFteP, 0);
    EXPECT_DOUBLE_EQ(f.valorICAP, 0.8);
    // The stored party gains the customer flag and the regime Simplificado while keeping its
    // supplier flag and its 90000 limit.
    const RegistroTercero t = terceros.CargarTercero(id);
    EXPECT_EQ(t.regimen, QStringLiteral("Simplificado"));
    EXPECT_TRUE(t.cliente);
    EXPECT_TRUE(t.proveedor);
    EXPECT_EQ(t.Cupo, Dinero::DePesos(90000));

    // A new dialog: typed without choosing, a new customer.
    FichaClienteCredito nuevo;
    DatosClienteCredito n;
    n.nombre = QStringLiteral("Otro Cliente");
    n.documento = QStringLiteral("555");
    // Without Elegir, Aceptar inserts a fresh party as a customer.
    ASSERT_TRUE(nuevo.Aceptar(n));
    EXPECT_GT(nuevo.idCliente, id);
    EXPECT_TRUE(terceros.CargarTercero(nuevo.idCliente).cliente);
    // Cerrar forgets the customer by resetting idCliente to 0.
    nuevo.Cerrar();
    EXPECT_EQ(nuevo.idCliente, 0);
}

INSTANCIAR_MOTORES(FichasTerceros);

} // namespace
