/*
 * Tests the party data layer reached through the fixture's terceros member, together with
 * DAO_Usuarios and DAO_Clientes, on each engine. The cases insert parties and check how stored
 * text is normalised and defaulted and how ids are numbered. They also check that updates keep
 * fields the record does not supply, that deletion is refused while a party is in use, and how
 * branch codes are numbered. Finally they run the search-box SQL texts and the customer listings
 * and consumption figures. Fixture helpers add system users, write sales to COMANDAS or CONGEN,
 * and run search statements with their placeholders bound.
 */
#include "AjustesPrueba.h"
#include "FixtureTerceros.h"
#include "parties/DAO_Clientes.h"
#include "parties/DAO_Usuarios.h"

namespace {

// Adds three helpers to PruebaTerceros: one for search statements, one for system users and one
// for sales rows.
class RegistroTerceros : public PruebaTerceros {
protected:
    // Runs a search-box statement as the box does: every @Item bound to the typed pattern.
    QStringList buscar(const QString& sql, const QString& texto, int columna = 2)
    {
        // The typed text is wrapped in % on both sides, so each bound value matches anywhere
        // inside a column.
        const QString patron = QLatin1Char('%') + texto + QLatin1Char('%');
        Parametros p;
        // Counting occurrences of @Item gives one bound value per placeholder, in order, all the
        // same pattern.
        for (int i = 0; i < sql.count(QStringLiteral("@Item")); ++i)
            p << patron;
        QStringList r;
        // A copy of sql is modified because replace works in place. Each @Item becomes a
        // positional ?, and the column at index columna is collected from every row.
        for (Recordset rs = Conn().Query(QString(sql).replace(QStringLiteral("@Item"), QStringLiteral("?")), p); !rs.Eof(); rs.MoveNext())
            r << rs.Field(columna).toString();
        return r;
    }
    // A PW row linking the party to an employee code makes it a user of the system, which the
    // deletion and search tests check for.
    void usuario(int idTercero, int codigo)
    {
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, PW, Acceso) VALUES (?, ?, 'X', '1', 'MESERO')"),
                       {idTercero, codigo});
    }
    // When historia is true the sale goes to CONGEN with a fixed date and an optional usuario.
    // Otherwise it goes to COMANDAS on table 5 with Estado Cancelado. In both cases the customer
    // is stored in Tercero, as text in CONGEN.
    void venta(bool historia, int cliente, const QString& producto, double cantidad, double valor, int factura,
               const QVariant& usuario = {})
    {
        if (historia)
            Conn().comando(QStringLiteral("INSERT INTO CONGEN (NombreProducto, cantidad, Valor, concepto, Tercero, idfactura, usuario, fecha) "
                                          "VALUES (?, ?, ?, 'Ventas', ?, ?, ?, '2024-01-05')"),
                           {producto, cantidad, valor, QString::number(cliente), QString::number(factura),
                            usuario.isValid() ? usuario : QVariant(QMetaType::fromType<QString>())});
        else
            Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Concepto, Tercero, IdFactura, Estado) "
                                          "VALUES ('5', ?, ?, ?, 'Ventas', ?, ?, 'Cancelado')"),
                           {producto, cantidad, valor, cliente, factura});
    }
};

// Text is trimmed and upper-cased. The representative is trimmed from 59 to 57 characters and then
// cut to 48. Every blank field takes its stored default, and each default is compared exactly as
// stored.
TEST_P(RegistroTerceros, BlankTextsTakeTheirDefaults)
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("  juan d'angelo ");
    t.IdDocumento = QStringLiteral("ab-1");
    t.representante = QStringLiteral("  ") + QString(55, QLatin1Char('r')) + QStringLiteral(" x");
    const int id = terceros.InsertarTercero(t);
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"), {id});
    const struct {
        const char* columna;
        QString valor;
    } esperados[] = {{"Nombre", "JUAN D'ANGELO"}, {"IdDocumento", "AB-1"}, {"representante", QString(48, QLatin1Char('R'))},
                     {"TipoDocumento", "No Definido"}, {"Persona", "No definido"}, {"regimen", "No Definido"},
                     {"Ciudad", "No Definido"}, {"Mail", "No Definido"}, {"Comentarios", "No Definido"},
                     {"Telefono1", "No Definifo"}, {"Telefono2", "No Definifo"}, {"Direccion", " "}, {"SyA", "0"}};
    for (const auto& e : esperados)
        EXPECT_EQ(rs.Texto(QString::fromLatin1(e.columna)), e.valor) << e.columna;
    // FIngreso is only checked to start with the current year.
    EXPECT_EQ(rs.Texto(QStringLiteral("FIngreso")).left(4).toInt(), QDate::currentDate().year());
    // The insert writes one row under table code 12.
    EXPECT_EQ(encolados(12), 1);
}

// An imposed id is kept even when it is below the highest, as 40 is after 57. Automatic numbering
// always continues above the highest id seen so far.
TEST_P(RegistroTerceros, ImposedIdsAndTheNumberingAfterThem)
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("Impuesto");
    t.idTercero = 57;
    EXPECT_EQ(terceros.InsertarTercero(t), 57);
    t.idTercero = 0;
    const int siguiente = terceros.InsertarTercero(t);
    EXPECT_GT(siguiente, 57);
    t.idTercero = 40;   // below the highest: kept as given
    EXPECT_EQ(terceros.InsertarTercero(t), 40);
    t.idTercero = 0;
    EXPECT_GT(terceros.InsertarTercero(t), siguiente);
}

// An update leaves out anything the record leaves empty and writes the tax flags, phone and roles.
// A separate call writes the roles alone.
TEST_P(RegistroTerceros, AnUpdateWritesWhatTheRecordSupplies)
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("Proveedora");
    t.IdDocumento = QStringLiteral("900");
    t.proveedor = true;
    t.Cupo = Dinero::DePesos(500000);
    t.FNacimiento = QDate(1980, 5, 1);
    const int id = terceros.InsertarTercero(t);

    // Started from the loaded party: roles, limit and dates stay; the tax flags are written.
    RegistroTercero u = terceros.CargarTercero(id);
    // An empty name is not written, so the stored name survives. The phone is stored trimmed.
    u.Nombre = QString();
    u.Telefono1 = QStringLiteral(" 3001234 ");
    u.GranContribuyente = true;
    u.Autorretenedor = true;
    u.cliente = true;
    ASSERT_TRUE(terceros.ActualizarTercero(u));
    const RegistroTercero l = terceros.CargarTercero(id);
    EXPECT_EQ(l.Nombre, QStringLiteral("PROVEEDORA"));
    EXPECT_EQ(l.Telefono1, QStringLiteral("3001234"));
    EXPECT_TRUE(l.GranContribuyente);
    EXPECT_TRUE(l.Autorretenedor);
    // proveedor stays true from the insert, because u was loaded from the stored party.
    EXPECT_TRUE(l.proveedor);
    EXPECT_TRUE(l.cliente);
    EXPECT_EQ(l.Cupo, Dinero::DePesos(500000));
    EXPECT_EQ(l.FNacimiento, QDate(1980, 5, 1));
    // Two rows under code 12 now: one from the insert and one from the update.
    EXPECT_EQ(encolados(12), 2);

    // An id nobody has: nothing changes, nothing is queued, and it still answers true.
    u.idTercero = 9999;
    EXPECT_TRUE(terceros.ActualizarTercero(u));
    EXPECT_EQ(encolados(12), 2);

    // The roles alone, queued too.
    u = l;
    u.proveedor = false;
    u.OTRO = true;
    // ActualizarRolesTercero writes only the role flags. cliente stays true because u was copied
    // from the loaded party l.
    terceros.ActualizarRolesTercero(u);
    const RegistroTercero r = terceros.CargarTercero(id);
    EXPECT_FALSE(r.proveedor);
    EXPECT_TRUE(r.cliente);
    EXPECT_TRUE(r.OTRO);
    EXPECT_EQ(encolados(12), 3);
}

// Making an existing customer a user returns that party's id. Updating the user then writes its
// phone into Telefono1, while the customer role, limit and birth date stay.
TEST_P(RegistroTerceros, ACustomerWhoBecomesStaffKeepsWhatItWas)
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("Carla Ruiz");
    t.IdDocumento = QStringLiteral("52");
    t.cliente = true;
    t.Cupo = Dinero::DePesos(200000);
    t.FNacimiento = QDate(1990, 1, 2);
    const int id = terceros.InsertarTercero(t);
    RegistroUsuario u;
    u.idTercero = id;
    u.IdEmpleado = 150;
    u.Nombre = QStringLiteral("Carla Ruiz");
    u.Documento = QStringLiteral("52");
    u.acceso = QStringLiteral("MESERO");
    DAO_Usuarios usuarios;
    ASSERT_EQ(usuarios.CrearUsuario(u), id);
    u.Telefono = QStringLiteral("3109");
    ASSERT_TRUE(usuarios.ActualizarUsuario(u));
    const RegistroTercero l = terceros.CargarTercero(id);
    EXPECT_TRUE(l.empleado);
    EXPECT_TRUE(l.cliente);
    EXPECT_EQ(l.Cupo, Dinero::DePesos(200000));
    EXPECT_EQ(l.FNacimiento, QDate(1990, 1, 2));
    EXPECT_EQ(l.Telefono1, QStringLiteral("3109"));
}

// Lookups ignore case and take single quotes as plain text. The name lookup also matches an
// accented name typed in lower case.
TEST_P(RegistroTerceros, LookupsByNameTelephoneAndDocument)
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("María D'Angelo");
    t.IdDocumento = QStringLiteral("o'neil-7");
    t.Telefono1 = QStringLiteral("601 555");
    const int id = terceros.InsertarTercero(t);
    EXPECT_EQ(terceros.IdTerceroPorNombre(QStringLiteral("maría d'angelo")).idTercero, id);
    EXPECT_EQ(terceros.IdTerceroPorTelefono(QStringLiteral("601 555")).idTercero, id);
    EXPECT_EQ(terceros.IdTerceroPorDocumento(QStringLiteral("O'NEIL-7")).idTercero, id);
    // A miss returns an empty record with no branches at all. CargarTercero, by contrast, gives
    // one empty branch element.
    const RegistroTercero nadie = terceros.IdTerceroPorDocumento(QStringLiteral("nadie"));
    EXPECT_EQ(nadie.idTercero, 0);
    EXPECT_TRUE(nadie.Nombre.isEmpty());
    EXPECT_TRUE(nadie.Sucursales.isEmpty());
}

// Deletion is refused for a party with a pending entry, for a system user and for the reserves
// account. The message names the party in capitals.
TEST_P(RegistroTerceros, DeletingIsRefusedWhileThePartyIsInUse)
{
    const int conDeuda = tercero(QStringLiteral("Con Deuda"), QStringLiteral("1"));
    const int conUsuario = tercero(QStringLiteral("Mesero Luis"), QStringLiteral("2"));
    const int libre = tercero(QStringLiteral("Libre"), QStringLiteral("3"));
    entrada(conDeuda, 5000, QStringLiteral("Consumo Factura N° 1"), QStringLiteral("1"));
    usuario(conUsuario, 700);
    // A Cancelado entry does not count as pending, so this party can still be deleted.
    entrada(libre, 5000, QStringLiteral("Consumo Factura N° 2"), QStringLiteral("2"), QStringLiteral("2024-03-01"), QStringLiteral("Cancelado"));
    RegistroSucursal s;
    s.Nombre = QStringLiteral("Norte");
    s.NombreMunicipio = QStringLiteral("CALI");
    ASSERT_TRUE(terceros.RegistrarSucursal(terceros.CargarTercero(libre), s));
    // The code 12 count is taken after setup so that the three refusals can be shown to add
    // nothing.
    const qlonglong antes = encolados(12);

    const struct {
        int id;
        const char* aviso;
    } rechazos[] = {{conDeuda, "No se puede eliminar a CON DEUDA: tiene cuentas pendientes"},
                    {conUsuario, "No se puede eliminar a MESERO LUIS: es usuario del sistema"},
                    {DAO_CxPg::CuentaReservas, "No se puede eliminar a CENTRAL RESERVAS: guarda los abonos de las reservas"}};
    for (const auto& r : rechazos) {
        EXPECT_FALSE(terceros.Eliminar(r.id));
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(r.aviso));
        // Each refused party still loads with its own id.
        EXPECT_EQ(terceros.CargarTercero(r.id).idTercero, r.id);
    }
    EXPECT_EQ(encolados(12), antes);

    ASSERT_TRUE(terceros.Eliminar(libre));
    EXPECT_EQ(terceros.CargarTercero(libre).idTercero, 0);
    // The deletion writes one row with Funcion E for table 12.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12 AND Funcion = 'E'")), 1);
    // Its branches and its settled history stay.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM SUCYAGEN WHERE idtercero = ?"), {libre}), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = ?"), {libre}), 1);
    // A second deletion of the same id fails.
    EXPECT_FALSE(terceros.Eliminar(libre));   // gone already
}

// A branch code is the municipality code followed by a five-digit number counted per party and
// municipality. A given code is kept as it is.
TEST_P(RegistroTerceros, BranchesAreNumberedByPartyAndMunicipality)
{
    const int id = tercero(QStringLiteral("Cadena"), QStringLiteral("800"));
    const RegistroTercero t = terceros.CargarTercero(id);
    ASSERT_EQ(t.Sucursales.size(), 1);   // none yet: one empty element
    EXPECT_TRUE(t.Sucursales.first().IdSyA.isEmpty());

    const struct {
        const char* nombre;
        const char* municipio;
        const char* codigo;   // given; "" numbers it
        // Traced: the first MEDELLÍN branch gets 05001 then 00001, and the next gets 00002. CALI
        // starts again at 76001 then 00001. The given 0500100099 is kept even with no
        // municipality. The next MEDELLÍN branch follows the highest number, giving 0500100100.
        const char* esperado;
    } casos[] = {{"Norte", "MEDELLÍN", "", "0500100001"},
                 {"Sur", "MEDELLÍN", "", "0500100002"},
                 {"Centro", "CALI", "", "7600100001"},
                 {"Propia", "", "0500100099", "0500100099"},
                 {"Otra", "MEDELLÍN", "", "0500100100"}};
    for (const auto& c : casos) {
        RegistroSucursal s;
        s.Nombre = QString::fromLatin1(c.nombre);
        // Municipality names carry accents, so they are read as UTF-8 while the plain names use
        // Latin-1.
        s.NombreMunicipio = QString::fromUtf8(c.municipio);
        s.IdSyA = QString::fromLatin1(c.codigo);
        s.Direccion = QStringLiteral("Calle 1");
        ASSERT_TRUE(terceros.RegistrarSucursal(t, s)) << persona.Ultimo().toStdString();
    }
    const RegistroTercero conSucursales = terceros.CargarTercero(id);
    QStringList codigos;
    for (const RegistroSucursal& s : conSucursales.Sucursales)
        codigos << s.IdSyA;
    EXPECT_EQ(codigos, (QStringList{"0500100001", "0500100002", "7600100001", "0500100099", "0500100100"}));
    // The municipality name fills in its department and municipality code on the stored branch.
    EXPECT_EQ(conSucursales.Sucursales[2].NombreMunicipio, QStringLiteral("CALI"));
    EXPECT_EQ(conSucursales.Sucursales[2].NombreDpto, QStringLiteral("VALLE DEL CAUCA"));
    EXPECT_EQ(conSucursales.Sucursales[2].Codigo, QStringLiteral("76001"));
    // Tercero on a branch holds the party's document, not its id.
    EXPECT_EQ(conSucursales.Sucursales[0].Tercero, QStringLiteral("800"));
    // Five registrations give five rows under table code 13.
    EXPECT_EQ(encolados(13), 5);

    // A town that is not in the list: refused, nothing written.
    RegistroSucursal fuera;
    fuera.Nombre = QStringLiteral("Lejos");
    fuera.NombreMunicipio = QStringLiteral("MACONDO");
    EXPECT_FALSE(terceros.RegistrarSucursal(t, fuera));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El municipio \"MACONDO\" no está en la lista de municipios: la sucursal no se registró"));
    // SUCYAGEN still holds only the five earlier branches.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM SUCYAGEN")), 5);

    // A name taken in a municipality, by any party, whatever its case.
    RegistroSucursal norte;
    norte.Nombre = QStringLiteral("norte");
    norte.Codigo = QStringLiteral("05001");
    // getSucursalNombre matches the name without regard to case, and only within the municipality
    // code given.
    EXPECT_TRUE(terceros.getSucursalNombre(norte));
    norte.Codigo = QStringLiteral("76001");
    EXPECT_FALSE(terceros.getSucursalNombre(norte));

    // Reading and changing one branch.
    RegistroSucursal sur = terceros.getSucursal(QStringLiteral("0500100002"), QStringLiteral("800"));
    EXPECT_EQ(sur.Nombre, QStringLiteral("Sur"));
    EXPECT_TRUE(terceros.getSucursal(QStringLiteral("0500100002"), QStringLiteral("801")).Nombre.isEmpty());
    sur.Nombre = QStringLiteral("Sur Mayor");
    sur.Telefono = QStringLiteral("604 1");
    ASSERT_TRUE(terceros.ModificarSucursal(sur));
    EXPECT_EQ(terceros.getSucursal(QStringLiteral("0500100002"), QStringLiteral("800")).Telefono, QStringLiteral("604 1"));
    EXPECT_EQ(encolados(13), 6);
    sur.IdSyA = QStringLiteral("0000000000");   // no such branch: nothing, nothing queued
    EXPECT_TRUE(terceros.ModificarSucursal(sur));
    EXPECT_EQ(encolados(13), 6);
}

// The municipality list holds each code listed below, and every code in it has five characters.
TEST_P(RegistroTerceros, TheMunicipalitiesHoldTheCapitals)
{
    Recordset rs = terceros.ListaPSyAGRs();
    QStringList codigos;
    for (; !rs.Eof(); rs.MoveNext())
        codigos << rs.Texto(QStringLiteral("Codigo"));
    // The 32 department capitals and the capital district.
    for (const char* c : {"05001", "08001", "11001", "13001", "15001", "17001", "18001", "19001", "20001", "23001", "27001",
                          "41001", "44001", "47001", "50001", "52001", "54001", "63001", "66001", "68001", "70001", "73001",
                          "76001", "81001", "85001", "86001", "88001", "91001", "94001", "95001", "97001", "99001"})
        EXPECT_TRUE(codigos.contains(QString::fromLatin1(c))) << c;
    for (const QString& c : codigos)
        EXPECT_EQ(c.size(), 5) << c.toStdString();
}

// Search-box statements are run through buscar with eleven matching parties, two of them users.
// The first two arguments of each SQL builder set the order and the limits.
TEST_P(RegistroTerceros, SearchBoxStatements)
{
    // Eleven parties whose name holds "ROJAS", two of them users of the system.
    QList<int> ids;
    for (int i = 0; i < 11; ++i)
        ids << tercero(QStringLiteral("Rojas %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("D0-%1").arg(i));
    usuario(ids[0], 601);
    usuario(ids[1], 602);
    const QString primero = QStringLiteral("ROJAS 00");

    // By name: at most n of each kind (8 when no number is given), users listed once.
    EXPECT_EQ(buscar(DAO_Terceros::ListaNombreSql(false, 0), QStringLiteral("rojas")).size(), 2 + 8);
    EXPECT_EQ(buscar(DAO_Terceros::ListaNombreSql(false, 5), QStringLiteral("rojas")).size(), 2 + 5);
    // With the document, the typed text may be part of it.
    EXPECT_EQ(buscar(DAO_Terceros::ListaNombreSql(true, 10), QStringLiteral("d0-10")), QStringList{"ROJAS 10"});
    EXPECT_TRUE(buscar(DAO_Terceros::ListaNombreSql(false, 10), QStringLiteral("d0-10")).isEmpty());

    // By document: others first (at most five) unless the users are asked first.
    const QStringList otros = buscar(DAO_Terceros::ListaDomunentoSql(false, 5), QStringLiteral("0"), 3);
    ASSERT_EQ(otros.size(), 5 + 2);
    EXPECT_EQ(otros.first(), QStringLiteral("EXTERNO"));
    EXPECT_EQ(otros.last(), QStringLiteral("INTERNO"));
    const QStringList usuarios = buscar(DAO_Terceros::ListaDomunentoSql(true, 5), QStringLiteral("0"), 3);
    EXPECT_EQ(usuarios.first(), QStringLiteral("INTERNO"));
    // In column 2 the first user row is ROJAS 00, the first party given a user account.
    EXPECT_EQ(buscar(DAO_Terceros::ListaDomunentoSql(true, 5), QStringLiteral("0")).first(), primero);
    // With 0 as the number, all eleven parties come back.
    EXPECT_EQ(buscar(DAO_Terceros::ListaDomunentoSql(false, 0), QStringLiteral("0")).size(), 11);
    // The customer-by-phone statement, with its flag set to true, returns five rows for rojas.
    EXPECT_EQ(buscar(DAO_Terceros::ListaClienteTelefono(true), QStringLiteral("rojas")).size(), 5);
}

// The fourth tercero() argument marks a supplier. Three parties are added besides the customer: a
// supplier, an employee and a supplier with no document.
TEST_P(RegistroTerceros, ListsOfCustomersAndSuppliers)
{
    const int cliente = tercero(QStringLiteral("Cliente Uno"), QStringLiteral("10"));
    const int prov = tercero(QStringLiteral("Zeta Proveedor"), QStringLiteral("20"), false, true);
    RegistroTercero emp;
    emp.Nombre = QStringLiteral("Ana Empleada");
    emp.IdDocumento = QStringLiteral("30");
    emp.empleado = true;
    terceros.InsertarTercero(emp);
    tercero(QStringLiteral("Sin Documento"), QString(), false, true);

    // Employees and partners, then suppliers, then the rest; each by name.
    QStringList grupos;
    for (Recordset rs = terceros.listaNombres(); !rs.Eof(); rs.MoveNext())
        grupos << rs.Texto(QStringLiteral("NOMBRE")) + QLatin1Char(':') + rs.Texto(QStringLiteral("TIPO"));
    // Names come grouped INTERNO, then EXTERNO, then CLIENTE, and sorted by name within each
    // group. The supplier with no document still lists as EXTERNO.
    EXPECT_EQ(grupos, (QStringList{"ADMINISTRADOR:INTERNO", "ANA EMPLEADA:INTERNO", "SIN DOCUMENTO:EXTERNO", "ZETA PROVEEDOR:EXTERNO",
                                   "CENTRAL RESERVAS:CLIENTE", "CLIENTE UNO:CLIENTE"}));

    Recordset prov1 = terceros.ListaProveedores();
    // The supplier list has four columns and starts with the supplier. It also lists the employee
    // with ACCESO EMPLEADO and leaves out the party with no document.
    EXPECT_EQ(prov1.FieldCount(), 4);
    EXPECT_EQ(prov1.Entero(QStringLiteral("IDTERCERO")), prov);
    EXPECT_EQ(prov1.Texto(QStringLiteral("ACCESO")), QStringLiteral("PROVEEDOR"));
    QStringList conDocumento;
    for (; !prov1.Eof(); prov1.MoveNext())
        conDocumento << prov1.Texto(QStringLiteral("NOMBRE")) + QLatin1Char(':') + prov1.Texto(QStringLiteral("ACCESO"));
    EXPECT_TRUE(conDocumento.contains(QStringLiteral("ANA EMPLEADA:EMPLEADO")));
    EXPECT_FALSE(conDocumento.contains(QStringLiteral("SIN DOCUMENTO:PROVEEDOR")));
    // The general supplier list returns two rows.
    EXPECT_EQ(terceros.ListaProveedorGeneral().RecordCount(), 2);

    // The credit limit shows while its setting is on.
    const struct {
        bool cupo;
        int columnas;
    } casos[] = {{false, 6}, {true, 7}};
    for (const auto& c : casos) {
        // FijarAjuste changes the credit-limit setting for each case. The Cupo Creditos column
        // appears only when it is on, adding a seventh column.
        FijarAjuste([&](Ajustes& a) { a.creditos.CupoCrediticioClientes = c.cupo; });
        Recordset rs = terceros.ListaClienteGeneral();
        EXPECT_EQ(rs.FieldCount(), c.columnas);
        EXPECT_EQ(rs.Entero(QStringLiteral("idtercero")), cliente);
        EXPECT_EQ(rs.HasField(QStringLiteral("Cupo Creditos")), c.cupo);
    }
    // getListaClientes returns only the one customer added here, identified by its document.
    const QVector<RegistroTercero> clientes = terceros.getListaClientes();
    ASSERT_EQ(clientes.size(), 1);
    EXPECT_EQ(clientes.first().IdDocumento, QStringLiteral("10"));
}

// Billing totals, visits and consumption rows are read from both COMANDAS and CONGEN for one
// customer. Rows before a reset, or for another customer, are not counted.
TEST_P(RegistroTerceros, ACustomersFiguresAndTheirReset)
{
    const int id = tercero(QStringLiteral("Cliente Fiel"), QStringLiteral("10"));
    EXPECT_EQ(terceros.getTotalFacturadoCliente(id).Valor(), 0);
    EXPECT_EQ(terceros.getTotalVisitasCliente(id), 0);
    EXPECT_EQ(terceros.getConsumoClienteRs(id).RecordCount(), 0);

    venta(false, id, QStringLiteral("SOPA"), 2, 20000, 31);
    venta(false, id, QStringLiteral("JUGO"), 1, 5000, 31);
    venta(true, id, QStringLiteral("SOPA"), 2, 20000, 12);
    venta(true, id, QStringLiteral("JUGO"), 1, 5000, 12);
    // CONGEN rows with usuario set are left out. The total is 20000 + 5000 from COMANDAS plus
    // 20000 + 5000 from CONGEN, which gives 50000. Invoices 31 and 12 count as two visits.
    venta(true, id, QStringLiteral("TORTA"), 1, 8000, 9, QStringLiteral("X"));   // reset before
    venta(false, id + 1, QStringLiteral("SOPA"), 1, 10000, 32);                  // someone else
    EXPECT_DOUBLE_EQ(terceros.getTotalFacturadoCliente(id).Valor(), 50000);
    EXPECT_EQ(terceros.getTotalVisitasCliente(id), 2);
    // One row per product and source, even when both give the same figures.
    QStringList consumo;
    for (Recordset rs = terceros.getConsumoClienteRs(id); !rs.Eof(); rs.MoveNext())
        consumo << rs.Texto(QStringLiteral("NOMBREPRODUCTO")) + QLatin1Char(' ') + rs.Texto(QStringLiteral("FACTURADO")) + QLatin1Char(' ')
                       + rs.Texto(QStringLiteral("CNT"));
    // FACTURADO is formatted with dot thousands, and rows are ordered by product name.
    EXPECT_EQ(consumo, (QStringList{"JUGO 5.000 1", "JUGO 5.000 1", "SOPA 20.000 2", "SOPA 20.000 2"}));

    terceros.setReiniciarConsumoCliente(id);
    // A second reset changes nothing more. Afterwards one 25000 source, one visit and two rows
    // remain.
    terceros.setReiniciarConsumoCliente(id);
    EXPECT_DOUBLE_EQ(terceros.getTotalFacturadoCliente(id).Valor(), 25000);
    EXPECT_EQ(terceros.getTotalVisitasCliente(id), 1);
    EXPECT_EQ(terceros.getConsumoClienteRs(id).RecordCount(), 2);
}

// Preferences are grouped by product across COMANDAS and CONGEN and ordered by name. The -2 in
// COMANDAS counts as 2, so SOPA shows 2 + 3 = 5 and 20000 + 30000 = 50000.
TEST_P(RegistroTerceros, ADeliveryCustomersUsualOrder)
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("Rosa Gil");
    t.Telefono1 = QStringLiteral("3001");
    const int id = terceros.InsertarTercero(t);
    DAO_Clientes clientes;
    EXPECT_EQ(clientes.getPreferenciasClienteRs(QStringLiteral("3001"), QStringLiteral("ROSA GIL")).RecordCount(), 0);
    venta(false, id, QStringLiteral("SOPA"), -2, 20000, 31);
    venta(true, id, QStringLiteral("SOPA"), 3, 30000, 12);
    venta(true, id, QStringLiteral("JUGO"), 1, 5000, 12);
    QStringList filas;
    // The name is passed in lower case here, so the match ignores case.
    for (Recordset rs = clientes.getPreferenciasClienteRs(QStringLiteral("3001"), QStringLiteral("rosa gil")); !rs.Eof(); rs.MoveNext())
        filas << QStringLiteral("%1 %2 %3").arg(rs.Texto(QStringLiteral("Producto"))).arg(rs.Doble(QStringLiteral("CANT"))).arg(rs.Doble(QStringLiteral("VAL")));
    EXPECT_EQ(filas, (QStringList{"JUGO 1 5000", "SOPA 5 50000"}));
    // The telephone and the name must both match; quotes are plain text.
    EXPECT_EQ(clientes.getPreferenciasClienteRs(QStringLiteral("3001"), QStringLiteral("ROSA D'GIL")).RecordCount(), 0);
}

// Instantiates the parameterised suite so the TEST_P cases above run.
INSTANCIAR_MOTORES(RegistroTerceros);

} // namespace
