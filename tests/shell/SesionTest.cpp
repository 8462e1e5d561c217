/*
 * Exercises the sign-in shell against a test database. Sesion::Intentar splits the typed text into
 * an employee code and a password and reports an outcome. IniciarSesion then builds the menu and
 * records attendance through DAO_Program in the Program table, and CambioClave walks a password
 * change step by step. The signed-in user is process-wide state reached through UsuarioActual and
 * setUsuarioActual, so every fixture test starts and ends with CerrarSesion. Two tests check
 * functions that take their date or time as arguments and use no database, and PersonaGuionada
 * captures the titles and messages shown so the assertions can read them.
 */
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "reservations/DAO_Reservas.h"
#include "shell/CambioClave.h"
#include "shell/Dao_Pw.h"
#include "shell/Sesion.h"
#include "staff/DAO_Program.h"

namespace {
// Fixture for the database tests; each TEST_P below runs once for every parameter registered at
// the end of the file.
class Sesiones : public PruebaBD {
protected:
    // Collects the titles, messages and box kinds shown while a test runs, so the assertions can
    // read them back.
    PersonaGuionada persona;
    // The database comes up first; the session is then closed because the current user is static
    // state that would otherwise carry over from an earlier test.
    void SetUp() override
    {
        PruebaBD::SetUp();
        VariablesEntorno();
        Sesion::CerrarSesion();
    }
    // Mirrors SetUp in reverse: the session is closed before the database teardown.
    void TearDown() override
    {
        Sesion::CerrarSesion();
        PruebaBD::TearDown();
    }
    // Writes a PW row directly. The sign-in text for such a row is the code followed by the
    // password, so code 201 with "2468" is typed as "2012468". The nick is the first three letters
    // of the name.
    void usuario(int id, int codigo, const QString& nombre, const QString& clave, const QString& perfil, const QString& labor)
    {
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, PW, Nick, Acceso, Labor) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {id, codigo, nombre, clave, nombre.left(3), perfil, labor});
    }
    // Changes the password of the row with code 101, the administrator. With its default password,
    // the text "1015790" comes back as ClaveInsegura, so tests that need a plain sign-in set
    // "2468" first.
    void claveAdmin(const QString& clave)
    {
        Conn().comando(QStringLiteral("UPDATE PW SET PW = ? WHERE IdEmpleado = 101"), {clave});
    }
    // The condition is appended verbatim to the WHERE clause; the default "1 = 1" counts every
    // row.
    int filasProgram(const QString& condicion = QStringLiteral("1 = 1"))
    {
        return int(Conn().Query(QStringLiteral("SELECT COUNT(*) AS N FROM Program WHERE ") + condicion).Entero(QStringLiteral("N")));
    }
};
}

TEST_P(Sesiones, ElTextoTecleadoLlevaAUnResultado)
{
    // ANA and CLIENTE share the password 2468 but differ in code, so their texts differ only in
    // the first three digits.
    usuario(500, 201, QStringLiteral("ANA"), QStringLiteral("2468"), QStringLiteral("MESERO"), QStringLiteral("MESERO"));
    usuario(501, 202, QStringLiteral("BETO"), QStringLiteral("1235"), QStringLiteral("MESERO"), QStringLiteral("MESERO"));
    usuario(502, 301, QStringLiteral("CLIENTE"), QStringLiteral("2468"), QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"));
    // Each case gives the typed text, the second argument of Intentar, the expected outcome and
    // the name of whoever ends up signed in.
    struct Caso { const char* texto; bool adicional; ResultadoIngreso r; const char* nombre; } casos[] = {
        {"201246", false, ResultadoIngreso::NadaAun, ""},             // six characters are never tried
        {"2012468", false, ResultadoIngreso::Ingresado, "ANA"},
        {"2012468", true, ResultadoIngreso::Ingresado, "ANA"},        // the extra code is for master users
        {"2021235", false, ResultadoIngreso::ClaveInsegura, "BETO"},  // ends like the default password
        {"1015790", false, ResultadoIngreso::ClaveInsegura, "ADMINISTRADOR"},
        {"3012468", false, ResultadoIngreso::Ingresado, "CLIENTE"},   // a customer signs in
        {"2012469", false, ResultadoIngreso::NadaAun, ""},
    };
    // The name check shows that an insecure password still leaves its owner signed in (BETO,
    // ADMINISTRADOR), while a text that matches nobody leaves no one signed in.
    for (const auto& c : casos) {
        EXPECT_EQ(Sesion::Intentar(QString::fromUtf8(c.texto), c.adicional), c.r) << c.texto;
        EXPECT_EQ(UsuarioActual().Nombre(), QString::fromUtf8(c.nombre)) << c.texto;
    }
    claveAdmin(QStringLiteral("2468"));
    EXPECT_EQ(Sesion::Intentar(QStringLiteral("1012468"), false), ResultadoIngreso::Ingresado);
    // With the flag set, the administrator gets ClaveAdicional instead, while ANA, with the same
    // flag above, was simply Ingresado.
    EXPECT_EQ(Sesion::Intentar(QStringLiteral("1012468"), true), ResultadoIngreso::ClaveAdicional);
    Sesion::CerrarSesion();
    // After CerrarSesion the current user is empty and grants no entity.
    EXPECT_TRUE(UsuarioActual().Vacio());
    EXPECT_FALSE(UsuarioActual().EntidadActiva(QStringLiteral("Comandas")));
}

TEST_P(Sesiones, UnClienteEntraConLosDerechosDelPerfilCliente)
{
    // What a school gives its customers: their consumption and their credit.
    for (const char* funcion : {"Consultar Saldo Caja", "Registrar Clientes"})
        Conn().comando(QStringLiteral("INSERT INTO Acceso_Funcion (ACCESO, IDFUNCION) SELECT 'CLIENTE', ID FROM FUNCIONES WHERE FUNCION = ?"),
                       {QString::fromLatin1(funcion)});
    // The customer row uses the CLIENTE profile that was just granted the two functions above.
    usuario(502, 301, QStringLiteral("PEDRO ALUMNO"), QStringLiteral("2468"), QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"));
    ASSERT_EQ(Sesion::Intentar(QStringLiteral("3012468"), false), ResultadoIngreso::Ingresado);
    EXPECT_EQ(UsuarioActual().Nombre(), QStringLiteral("PEDRO ALUMNO"));
    // Rights follow the profile's rows in Acceso_Funcion: the granted function is active, and one
    // never granted is not.
    EXPECT_TRUE(UsuarioActual().FuncionActiva(QStringLiteral("Registrar Clientes")));
    EXPECT_FALSE(UsuarioActual().FuncionActiva(QStringLiteral("Cerrar Cuentas")));
    // Started with this argument, the session opens no order and shows only the entries checked
    // below.
    const Sesion::Inicio inicio = Sesion::IniciarSesion(QStringLiteral("CAJACOLEGIO"));
    EXPECT_FALSE(inicio.abrirPedido);
    EXPECT_EQ(inicio.menu.Captions(), (QStringList{QStringLiteral("Caja"), QStringLiteral("Mi Asistencia"),
                                                   QStringLiteral("Configuracion"), QStringLiteral("Salir")}));
    EXPECT_EQ(inicio.menu.Captions(QStringLiteral("Configuracion")),
              (QStringList{QStringLiteral("Información Clientes"), QStringLiteral("Consultar Cuenta Personal"),
                           QStringLiteral("Cambio de Contraseña")}));
    // An approval by a customer's code reads the customer's row too.
    EXPECT_EQ(Dao_Pw().getPwIdEmpleado(QStringLiteral("3012468")).Nombre, QStringLiteral("PEDRO ALUMNO"));
}

TEST_P(Sesiones, InicioDeSesionMenuFichajeYRegimen)
{
    claveAdmin(QStringLiteral("2468"));
    // The administrator signs in first, because IniciarSesion works on whoever is current.
    ASSERT_EQ(Sesion::Intentar(QStringLiteral("1012468"), false), ResultadoIngreso::Ingresado);
    // Started with this argument, the session opens an order straight away and writes no
    // attendance.
    const Sesion::Inicio terminal = Sesion::IniciarSesion(QStringLiteral("TERMINAL"));
    EXPECT_TRUE(terminal.abrirPedido);
    EXPECT_EQ(filasProgram(), 0);   // no clock-in on a waiters' terminal

    // Started with MAESTRO, no order opens, the menu begins with Vender, one attendance row is
    // written with Accesos = 1, and the last title shown is the welcome.
    const Sesion::Inicio inicio = Sesion::IniciarSesion(QStringLiteral("MAESTRO"));
    EXPECT_FALSE(inicio.abrirPedido);
    EXPECT_EQ(inicio.menu.Captions().first(), QStringLiteral("Vender"));
    EXPECT_EQ(filasProgram(QStringLiteral("Nombre = 'ADMINISTRADOR' AND Accesos = 1")), 1);
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Bienvenida!"));

    // The regime passed in is replaced by Simplificado for CAJERO and kept as it is for ANA.
    EXPECT_EQ(Sesion::RegimenSesion(QStringLiteral("CAJERO"), QStringLiteral("Comun")), QStringLiteral("Simplificado"));
    EXPECT_EQ(Sesion::RegimenSesion(QStringLiteral("ANA"), QStringLiteral("Comun")), QStringLiteral("Comun"));
}

TEST_P(Sesiones, ElMenuDelInicioMiraLasVentasDelDia)
{
    // Counting the stock is offered before the day's first sale only (without the right to do it later).
    claveAdmin(QStringLiteral("2468"));
    // Removing this right from the administrator's profile leaves the day's sales as the only
    // thing that decides whether the entry is offered.
    Conn().comando(QStringLiteral("DELETE FROM Acceso_Funcion WHERE ACCESO = (SELECT Acceso FROM PW WHERE IdEmpleado = 101) "
                                  "AND IDFUNCION IN (SELECT ID FROM FUNCIONES WHERE FUNCION = ?)"),
                   {QStringLiteral("Registrar Saldo despues de la primera venta")});
    // Each call starts a fresh MAESTRO session and reports whether the Inventarios submenu offers
    // Registrar Saldo.
    auto registrarSaldo = [] {
        const Sesion::Inicio inicio = Sesion::IniciarSesion(QStringLiteral("MAESTRO"));
        return inicio.menu.Captions(QStringLiteral("Inventarios")).contains(QStringLiteral("Registrar Saldo"));
    };
    ASSERT_EQ(Sesion::Intentar(QStringLiteral("1012468"), false), ResultadoIngreso::Ingresado);
    ASSERT_TRUE(registrarSaldo());
    // A COMANDAS row with Concepto 'Ventas' is enough to count as the day's first sale.
    Conn().comando(QStringLiteral("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, Concepto) VALUES ('AGUA', 2, 6000, 'Ventas')"));
    EXPECT_FALSE(registrarSaldo());
    // The second start on the same day raised Accesos on the existing row to 2 instead of adding a
    // row.
    EXPECT_EQ(filasProgram(QStringLiteral("Nombre = 'ADMINISTRADOR' AND Accesos = 2")), 1);
}

TEST_P(Sesiones, ElFichajeSeAnotaEnElDiaQueToca)
{
    // The current user is set directly, which skips Intentar and its insecure-password outcome;
    // setIngreso records attendance for this user.
    setUsuarioActual(Dao_Pw().getUsuarioClave(QStringLiteral("1015790")));
    const QDate d(2024, 3, 10);
    const QTime t1(8, 0, 0), t2(14, 30, 15);
    DAO_Program p;
    // The very first sign-in of a new database (no attendance at all) goes on the working date.
    p.setIngreso(d, t1);
    EXPECT_EQ(filasProgram(QStringLiteral("Nombre = 'ADMINISTRADOR' AND Fecha = '2024-03-10'")), 1);

    // An empty working date after earlier days: the row goes on the next day, and a second log-in updates it.
    Conn().comando(QStringLiteral("UPDATE Program SET Fecha = '2024-03-09', Dia = 'Cerrado'"));
    p.setIngreso(d, t1);
    // The second call on the same date finds the row written by the first and updates it.
    p.setIngreso(d, t2);
    // Only the row written by these two calls carries a date other than the closed day.
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM Program WHERE Fecha <> '2024-03-09'"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-03-11"));
    // Entrada keeps the first call's time, Salida takes the last call's time, and Accesos counts
    // both calls.
    EXPECT_EQ(rs.Texto(QStringLiteral("Entrada")), QStringLiteral("08:00:00"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Salida")), QStringLiteral("14:30:15"));
    EXPECT_EQ(rs.Entero(QStringLiteral("Accesos")), 2);
    // Only two of the three setIngreso calls made so far showed the welcome.
    EXPECT_EQ(persona.titulos.count(QStringLiteral("Bienvenida!")), 2);

    // A date with only its goal row counts as open: log-ins go on that date.
    Conn().comando(QStringLiteral("DELETE FROM Program"));
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Comision) VALUES ('Meta Asignada', '2024-03-10', 500000)"));
    p.setIngreso(d, t1);
    EXPECT_EQ(filasProgram(QStringLiteral("Nombre = 'ADMINISTRADOR' AND Fecha = '2024-03-10'")), 1);

    // Once the attendance is closed ("Cerrado", exactly), log-ins go to the next day; a row made
    // ahead with no entry gets its entry and the welcome.
    Conn().comando(QStringLiteral("UPDATE Program SET Dia = 'cerrado'"));
    p.setIngreso(d, t2);
    // The lowercase value does not close the day, so nothing was written on the next date.
    EXPECT_EQ(filasProgram(QStringLiteral("Fecha = '2024-03-11'")), 0);
    Conn().comando(QStringLiteral("UPDATE Program SET Dia = 'Cerrado'"));
    // A row made ahead for the next date, with no Entrada yet.
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Dia) VALUES ('ADMINISTRADOR', '2024-03-11', 'XX', 'Abierto')"));
    // The welcome count before the call, so the check below can see exactly one more.
    const int bienvenidas = int(persona.titulos.count(QStringLiteral("Bienvenida!")));
    p.setIngreso(d, t2);
    // The closed day sends this call to the next date, where it fills the row made ahead instead
    // of adding another: Entrada takes t2 and Accesos starts at 1.
    Recordset adelantada = Conn().Query(QStringLiteral("SELECT * FROM Program WHERE Fecha = '2024-03-11'"));
    EXPECT_EQ(adelantada.Texto(QStringLiteral("Entrada")), QStringLiteral("14:30:15"));
    EXPECT_EQ(adelantada.Entero(QStringLiteral("Accesos")), 1);
    EXPECT_EQ(persona.titulos.count(QStringLiteral("Bienvenida!")), bienvenidas + 1);
}

// No fixture is used: both functions take the time as an argument, so the check needs no database.
TEST(Sesion, ClaveAdicionalDeLosMaestros)
{
    PersonaGuionada persona;
    const QTime t(14, 7, 30);
    // The code is the minute and then the hour, two digits each, so 14:07:30 gives "07" + "14".
    EXPECT_EQ(Sesion::CodigoAdicional(t), QStringLiteral("0714"));
    // No answer at all and a three-digit answer both fail on length. "0614" is one minute back,
    // while "0514", two minutes back, is refused, and hour-then-minute order is wrong.
    struct Caso { std::optional<QString> respuesta; bool ok; const char* mensaje; } casos[] = {
        {std::nullopt, false, "La clave debe ser un valor mayor a 4 digitos"},
        {QStringLiteral("071"), false, "La clave debe ser un valor mayor a 4 digitos"},
        {QStringLiteral("0714"), true, ""},
        {QStringLiteral("0614"), true, ""},          // typed as the minute turned
        {QStringLiteral("0514"), false, "La clave Incorrecta"},
        {QStringLiteral("1407"), false, "La clave Incorrecta"},
    };
    for (const auto& c : casos) {
        // The list is cleared each round so Ultimo reflects only this call; an accepted answer
        // leaves no message at all.
        persona.mostrados.clear();
        EXPECT_EQ(Sesion::ValidarClaveAdicional(c.respuesta, t), c.ok) << c.respuesta.value_or("(nada)").toStdString();
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
        // A refusal waits for the person.
        if (!c.ok) {
            EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);
        }
    }
}

TEST(Sesion, AvisosDeFechaDeTrabajo)
{
    const QDate hoy(2024, 5, 20);
    // A one-day gap warns only when both flags are false. A one-year gap warns to correct the
    // clock even with unoUno set, and with neither flag set it follows the mismatch warning.
    struct Caso { QDate trabajo; bool unoUno, unoMuchos; QStringList avisos; } casos[] = {
        {hoy, false, false, {}},
        {hoy.addDays(-1), false, false, {"La fecha de trabajo no coincide con la del PC Ajuste! "}},
        {hoy.addDays(-1), true, false, {}},
        {hoy.addDays(-1), false, true, {}},
        {QDate(2023, 5, 20), true, false, {"Corrija la fecha y hora"}},
        {QDate(2023, 5, 20), false, false, {"La fecha de trabajo no coincide con la del PC Ajuste! ", "Corrija la fecha y hora"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Sesion::Fechando(hoy, c.trabajo, c.unoUno, c.unoMuchos), c.avisos) << c.trabajo.toString().toStdString();
}

TEST_P(Sesiones, CambioDeClave)
{
    // The test signs in directly as the administrator, whose row (code 101) is the one CambioClave
    // rewrites below.
    setUsuarioActual(Dao_Pw().getUsuarioClave(QStringLiteral("1015790")));
    const QString noSegura = QStringLiteral("No es una Clave segura cambiela! ");
    const QString noCambiada = QStringLiteral("Admin  su Clave No se ha Cambiado reintente!  ");
    CambioClave c;

    EXPECT_EQ(c.Aceptar(), CambioClave::Resultado::Reiniciada);   // nothing typed
    EXPECT_EQ(persona.Ultimo(), noCambiada);

    // Every password the log-in would call weak is refused here, as is one too short to be tried.
    for (const char* debil : {"5790", "12", "1235", "1257", "4579", "123"}) {
        // After each refusal the first box is empty and the dialog stays at step 1.
        c.setTexto1(QString::fromUtf8(debil));
        EXPECT_EQ(c.Aceptar(), CambioClave::Resultado::Reiniciada) << debil;
        EXPECT_EQ(persona.Ultimo(), noSegura) << debil;
        EXPECT_TRUE(c.Texto1().isEmpty());
        EXPECT_EQ(c.Paso(), 1);
    }

    c.setTexto1(QStringLiteral("2468"));
    // A password that passes asks for its repetition; pressing again with the repeat box still
    // empty just asks again.
    EXPECT_EQ(c.Aceptar(), CambioClave::Resultado::PedirRepeticion);
    EXPECT_EQ(c.Aceptar(), CambioClave::Resultado::PedirRepeticion);   // no repeat typed yet
    c.setTexto2(QStringLiteral("2469"));
    // A repetition that differs resets the whole change: step 0, with no repetition under way.
    EXPECT_EQ(c.Aceptar(), CambioClave::Resultado::Reiniciada);
    EXPECT_EQ(persona.Ultimo(), noCambiada);
    EXPECT_FALSE(c.Repitiendo());
    EXPECT_EQ(c.Paso(), 0);

    // A password that would make two people's texts alike is refused.
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, PW, Acceso) VALUES (700, 10, 'OTRO', '12468', 'MESERO')"));
    c.setTexto1(QStringLiteral("2468"));
    EXPECT_EQ(c.Aceptar(), CambioClave::Resultado::Reiniciada);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("otro usuario")));

    c.setTexto1(QStringLiteral("3690"));
    ASSERT_EQ(c.Aceptar(), CambioClave::Resultado::PedirRepeticion);
    c.setTexto2(QStringLiteral("3690"));
    // A matching repetition writes the row, and the new text "1013690" then signs in.
    EXPECT_EQ(c.Aceptar(), CambioClave::Resultado::Cambiada);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Admin  su Clave se ha cambiado con exito!  "));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Aviso);   // the one notice that closes itself
    EXPECT_EQ(Sesion::Intentar(QStringLiteral("1013690"), false), ResultadoIngreso::Ingresado);

    // Success is only reported when the row was written.
    Conn().comando(QStringLiteral("DELETE FROM PW WHERE IdEmpleado = 101"));
    c.setTexto1(QStringLiteral("4680"));
    ASSERT_EQ(c.Aceptar(), CambioClave::Resultado::PedirRepeticion);
    c.setTexto2(QStringLiteral("4680"));
    EXPECT_EQ(c.Aceptar(), CambioClave::Resultado::Reiniciada);
    EXPECT_EQ(persona.Ultimo(), noCambiada);
}

TEST_P(Sesiones, ReservasDelDia)
{
    const QDate d(2024, 6, 1);
    // With no reservation, the text is only the header and its CRLF.
    EXPECT_EQ(DAO_Reservas().getDetalleHoy(d), QStringLiteral("Las Reservas para hoy son :\r\n"));
    // Only the row dated on the given day is listed, and its Estado 'Cumplida' does not keep it
    // out. The name is cut to its first ten characters.
    Conn().comando(QStringLiteral("INSERT INTO RESERVAS (IdCodigo, FechaReserva, Hora, Nombre, Personas, Detalles, Estado) "
                                  "VALUES (1, '2024-06-01', '20:00', 'Maria Fernanda Lopez', 4, 'Mesa junto a la ventana', 'Cumplida')"));
    Conn().comando(QStringLiteral("INSERT INTO RESERVAS (IdCodigo, FechaReserva, Hora, Nombre, Personas) VALUES (2, '2024-06-02', '21:00', 'Otro', 2)"));
    EXPECT_EQ(DAO_Reservas().getDetalleHoy(d),
              QStringLiteral("Las Reservas para hoy son :\r\n\r\n20:00   Maria Fern     4 Personas  Mesa junto a la ventana"));
}

// Registers every TEST_P of Sesiones for each parameter this macro supplies.
INSTANCIAR_MOTORES(Sesiones);
