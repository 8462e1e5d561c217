#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "parties/DAO_Terceros.h"
#include "parties/DAO_Usuarios.h"
#include "shell/DAO_Accesos.h"
#include "shell/Dao_Pw.h"
#include "shell/ReglasClave.h"

namespace {
class Usuarios : public PruebaBD {
protected:
    Dao_Pw pw;
    DAO_Accesos accesos;
    // A staff row written straight into PW.
    void persona(int id, int codigo, const QString& nombre, const QString& clave, const QString& perfil = QStringLiteral("MESERO"))
    {
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, PW, Nick, Acceso, Labor) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {id, codigo, nombre, clave, nombre.left(4), perfil, perfil});
    }
    static ColeccionOrdenada<clsFuncion> lista(const QString& perfil, std::initializer_list<int> ids)
    {
        ColeccionOrdenada<clsFuncion> l;
        int n = 0;
        for (int id : ids) {
            clsFuncion f;
            f.id = id;
            f.acceso = perfil;
            l.Add(QString::number(++n), f);
        }
        return l;
    }
};
}

TEST_P(Usuarios, LaBaseNuevaDejaEntrarAlAdministradorConLaClavePorDefecto)
{
    const clsUsuario u = pw.getUsuarioClave(QStringLiteral("1015790"));
    ASSERT_EQ(u.Nombre(), QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(u.labor(), QStringLiteral("MAESTRO"));
    EXPECT_TRUE(ClaveInsegura(QStringLiteral("5790")));
    // The administrator profile holds every function of the catalogue, and so every entity.
    Recordset rs = Conn().Query(QStringLiteral("SELECT FUNCION, ENTIDAD FROM FUNCIONES"));
    ASSERT_GT(rs.RecordCount(), 40);
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_TRUE(u.FuncionActiva(rs.Texto(QStringLiteral("FUNCION")))) << rs.Texto(QStringLiteral("FUNCION")).toStdString();
        EXPECT_TRUE(u.EntidadActiva(rs.Texto(QStringLiteral("ENTIDAD")))) << rs.Texto(QStringLiteral("ENTIDAD")).toStdString();
    }
}

TEST_P(Usuarios, LosDerechosSalenDelPerfilDelUsuarioQueLosPregunta)
{
    persona(500, 201, QStringLiteral("ANA"), QStringLiteral("1234"));
    const clsUsuario ana = pw.getUsuarioClave(QStringLiteral("2011234"));
    ASSERT_FALSE(ana.Vacio());
    struct Caso { const char* nombre; bool funcion; bool esperado; } casos[] = {
        {"Imprimir Pre-Cuenta", true, true},
        {"imprimir pre-cuenta", true, true},       // any letter case
        {"Imprimir Pre-Cuenta ", true, false},     // no trimming
        {"Cerrar Cuentas", true, false},           // in the catalogue, not in the profile
        {"No existe", true, false},
        {"Comandas", false, true},
        {"Caja", false, false},                    // used by other profiles only
        {"Ninguna", false, false},
    };
    for (const auto& c : casos) {
        const QString n = QString::fromUtf8(c.nombre);
        EXPECT_EQ(c.funcion ? ana.FuncionActiva(n) : ana.EntidadActiva(n), c.esperado) << c.nombre;
    }
    // Nobody signed in: everything false.
    const clsUsuario nadie;
    EXPECT_FALSE(nadie.FuncionActiva(QStringLiteral("Imprimir Pre-Cuenta")));
    EXPECT_FALSE(nadie.EntidadActiva(QStringLiteral("Comandas")));
    // Screens that read the collection directly get a failure for an absent name.
    EXPECT_THROW(ana.acceso().Funciones().Item(QStringLiteral("No existe")), std::exception);
    // An authoriser's object answers for the authoriser, whoever is signed in.
    setUsuarioActual(pw.getUsuarioClave(QStringLiteral("1015790")));
    EXPECT_FALSE(ana.FuncionActiva(QStringLiteral("Cerrar Cuentas")));
    EXPECT_TRUE(UsuarioActual().FuncionActiva(QStringLiteral("Cerrar Cuentas")));
    setUsuarioActual(clsUsuario());
}

TEST_P(Usuarios, ElTextoSeComparaComoCodigoYClaveYNuncaEntraAmbiguo)
{
    persona(500, 201, QStringLiteral("ANA"), QStringLiteral("7777"));
    persona(501, 20, QStringLiteral("LUIS"), QStringLiteral("17777"));   // 20 + 17777 = 201 + 7777
    persona(502, 301, QStringLiteral("CLIENTE UNO"), QStringLiteral("4444"), QStringLiteral("CLIENTE"));
    persona(503, 302, QStringLiteral("O'BRIEN"), QStringLiteral("' OR ''='"));
    struct Caso { const char* texto; const char* nombre; } casos[] = {
        {"2017777", ""},              // two people behind one text: neither signs in
        {"3014444", "CLIENTE UNO"},   // a customer signs in, as school terminals need
        {"302' OR ''='", "O'BRIEN"},  // a quote is a character of the password, nothing more
        {"' OR ''='", ""},
        {"1015790", "ADMINISTRADOR"},
        {"10157901", ""},
        {"01015790", ""},
        {"", ""},
        // the code is digits 0 to 9 and nothing else
        {"101 5790", ""},
        {" 1015790", ""},
        {"101\t5790", ""},
        {"+1015790", ""},
        {"１０１5790", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pw.getUsuarioClave(QString::fromUtf8(c.texto)).Nombre(), QString::fromUtf8(c.nombre)) << c.texto;
    // nothing after a NUL is ignored: the text is no password
    EXPECT_EQ(pw.getUsuarioClave(QStringLiteral("1015790") + QChar(u'\0') + QStringLiteral("basura")).Nombre(), QString());
    EXPECT_EQ(pw.getPwIdEmpleado(QStringLiteral("1015790") + QChar(u'\0')).Nombre, QString());
    EXPECT_EQ(pw.getPwIdEmpleado(QStringLiteral("1015790")).Nombre, QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(pw.getPwIdEmpleado(QStringLiteral("3014444")).Nombre, QStringLiteral("CLIENTE UNO"));
    EXPECT_EQ(pw.getPwIdEmpleado(QStringLiteral("10' OR '1'='1")).Nombre, QString());
}

TEST_P(Usuarios, UnaClaveQueConfundiriaDosTextosEsAmbigua)
{
    persona(500, 201, QStringLiteral("ANA"), QStringLiteral("7777"));
    persona(501, 300, QStringLiteral("TERE"), QStringLiteral("CLAVE"), QStringLiteral("CLIENTE"));
    struct Caso { int id; int codigo; const char* clave; bool ambigua; } casos[] = {
        {0, 20, "17777", true},       // same text as ANA's
        {0, 2017, "777", true},       // same text, cut elsewhere
        {0, 2017, "7771", true},      // ANA's text begins this one: ANA would sign in first
        {0, 20, "1777", false},       // "201777" is too short to be tried, so it captures nothing
        {500, 201, "7777", false},    // ANA herself
        {0, 202, "7777", false},
        {0, 300, "clave", true},      // a customer signs in too: the same text is taken
        {0, 30, "0clave", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pw.ClaveAmbigua(c.id, c.codigo, QString::fromUtf8(c.clave)), c.ambigua) << c.codigo << c.clave;
}

TEST_P(Usuarios, NuevoIdempleadoDaElMenorCodigoLibreDesde101)
{
    struct Caso { std::vector<int> codigos; int esperado; } casos[] = {
        {{}, 102},                    // the master user holds 101
        {{102, 104}, 103},
        {{50, 102}, 103},             // a low code never makes it hand out a taken one
        {{102, 103, 1000}, 104},
    };
    for (const auto& c : casos) {
        Conn().comando(QStringLiteral("DELETE FROM PW WHERE IdEmpleado <> 101"));
        int id = 1000;
        for (int codigo : c.codigos)
            persona(++id, codigo, QStringLiteral("P%1").arg(codigo), QStringLiteral("x"));
        EXPECT_EQ(pw.NuevoIdempleado(), c.esperado);
    }
    Conn().comando(QStringLiteral("DELETE FROM PW"));
    EXPECT_EQ(pw.NuevoIdempleado(), 101);
    persona(1, 101, QStringLiteral("A"), QStringLiteral("x"));
    EXPECT_TRUE(pw.ValidaIdEmpleado(1, 101));
    EXPECT_FALSE(pw.ValidaIdEmpleado(2, 101));
    EXPECT_TRUE(pw.ValidaIdEmpleado(2, 102));
}

TEST_P(Usuarios, CrearModificarYEliminarUnUsuario)
{
    RegistroUsuario r;
    r.IdEmpleado = pw.NuevoIdempleado();
    r.Nombre = QStringLiteral("  maria perez   ");
    r.Documento = QStringLiteral(" 52123   ");
    r.nick = QStringLiteral(" Mari ");
    r.acceso = QStringLiteral("MESERO");
    r.labor = QStringLiteral("MESERO");
    const int id = DAO_Usuarios().CrearUsuario(r);
    ASSERT_GT(id, 0);
    RegistroUsuario leido = pw.getPw(id);
    EXPECT_EQ(leido.Nombre, QStringLiteral("MARIA PEREZ"));
    EXPECT_EQ(leido.Documento, QStringLiteral("52123"));
    EXPECT_EQ(leido.nick, QStringLiteral("Mari"));
    EXPECT_EQ(leido.pw, ClavePorDefecto);
    EXPECT_EQ(leido.lugar, QStringLiteral("COLOMBIA"));
    DAO_Terceros terceros;
    const RegistroTercero t = terceros.CargarTercero(id);
    EXPECT_EQ(t.Nombre, QStringLiteral("MARIA PEREZ"));
    EXPECT_TRUE(t.empleado);

    // A change of code is saved: the row is found by its key, not by the code box.
    leido.IdEmpleado = 150;
    leido.Nombre = QStringLiteral("Maria Perez Gil ");
    leido.lugar = QStringLiteral("Pelmar Soporte Técnico");
    ASSERT_TRUE(DAO_Usuarios().ActualizarUsuario(leido));
    EXPECT_EQ(pw.getPw(id).IdEmpleado, 150);
    EXPECT_EQ(pw.getPw(id).Nombre, QStringLiteral("MARIA PEREZ GIL"));
    EXPECT_EQ(terceros.CargarTercero(id).Nombre, QStringLiteral("MARIA PEREZ GIL"));
    RegistroUsuario nadie;
    nadie.idTercero = 99999;
    EXPECT_FALSE(DAO_Usuarios().ActualizarUsuario(nadie));
    // Creating and changing queue the person's row and the third party's for the server.
    auto encoladas = [&](int tabla, const char* funcion) {
        return Conn().Query(QStringLiteral("SELECT COUNT(*) AS N FROM COMUNICACIONES WHERE Tabla = ? AND Funcion = ?"),
                            {tabla, QString::fromLatin1(funcion)}).Entero(QStringLiteral("N"));
    };
    EXPECT_EQ(encoladas(25, "A"), 2);
    EXPECT_EQ(encoladas(12, "A"), 2);

    // A user row that cannot be written leaves no third party behind.
    RegistroUsuario repetido;
    repetido.IdEmpleado = 150;
    repetido.Nombre = QStringLiteral("Otra Persona");
    repetido.Documento = QStringLiteral("999");
    EXPECT_THROW(DAO_Usuarios().CrearUsuario(repetido), ErrorBD);
    EXPECT_TRUE(terceros.IdTerceroPorDocumento(QStringLiteral("999")).Nombre.isEmpty());

    EXPECT_TRUE(pw.InicializarClave(id));
    EXPECT_FALSE(pw.InicializarClave(99999));
    ASSERT_TRUE(pw.Eliminar(id));
    EXPECT_EQ(encoladas(25, "E"), 1);
    EXPECT_EQ(pw.getPw(id).idTercero, 0);
    EXPECT_EQ(pw.getUsuarioClave(QStringLiteral("1015790")).Nombre(), QStringLiteral("ADMINISTRADOR"));   // nobody else went
    EXPECT_FALSE(terceros.CargarTercero(id).Nombre.isEmpty());      // the third party stays
}

TEST_P(Usuarios, LaFotoSeGuardaConElUsuario)
{
    const QByteArray foto("\x89PNG bytes of a picture", 24);
    RegistroUsuario r;
    r.IdEmpleado = 102;
    r.Nombre = QStringLiteral("Ana");
    r.Documento = QStringLiteral("77");
    r.acceso = QStringLiteral("MESERO");
    const int id = DAO_Usuarios().CrearUsuario(r, foto);
    EXPECT_EQ(pw.getPw(id).imagen, foto);
    EXPECT_EQ(pw.getImagenUsuario(QStringLiteral("ANA")), foto);
    Conn().comando(QStringLiteral("UPDATE PW SET PW = '2468' WHERE IdTercero = ?"), {id});
    EXPECT_EQ(pw.getUsuarioClave(QStringLiteral("1022468")).Imagen(), foto);
    // Without one, the default picture of the program folder (none here).
    EXPECT_TRUE(pw.getPw(1).imagen.isEmpty());
    EXPECT_EQ(pw.getImagenUsuario(QStringLiteral("ADMINISTRADOR")), Dao_Pw::ImagenPorDefecto());
}

TEST_P(Usuarios, ListasDePersonal)
{
    persona(500, 201, QStringLiteral("ANA"), QStringLiteral("1234"));
    persona(501, 202, QStringLiteral("*"), QStringLiteral("1234"));
    persona(502, 301, QStringLiteral("ANACLETO"), QStringLiteral("1234"), QStringLiteral("CLIENTE"));
    const auto lista = pw.getListaUsuarios(QString(), QString());
    QStringList nombres;
    for (const auto& r : lista)
        nombres << r.Nombre;
    EXPECT_EQ(nombres, (QStringList{"ADMINISTRADOR", "ANA"}));
    EXPECT_EQ(lista.at(1).Telefono, QStringLiteral("Actualizado"));
    EXPECT_EQ(pw.getListaUsuarios(QStringLiteral("ana"), QStringLiteral("CLIENTE")).at(0).Nombre, QStringLiteral("ANACLETO"));
    const auto vacia = pw.getListaUsuarios(QStringLiteral("ZZZ"), QString());
    ASSERT_EQ(vacia.size(), 1);
    EXPECT_EQ(vacia.at(0).idTercero, 0);
    EXPECT_EQ(pw.getLabores(), (QStringList{"CLIENTE", "MAESTRO", "MESERO"}));
    EXPECT_EQ(pw.getEmpleadosImagen(QStringLiteral("MESERO, CLIENTE")).size(), 3);
}

TEST_P(Usuarios, PerfilesSeReescribenEnteroONada)
{
    PersonaGuionada persona;
    const int total = accesos.getListaFunciones(QString()).Count();
    for (const auto& [k, f] : accesos.getListaFunciones(QString()))
        EXPECT_FALSE(f.Habilitado) << k.toStdString();

    accesos.crearAcceso(QStringLiteral("Barra"));
    EXPECT_TRUE(accesos.getAccesos().contains(QStringLiteral("BARRA")));
    ASSERT_TRUE(accesos.registrar(lista(QStringLiteral("barra"), {1, 2}), QStringLiteral("barra")));
    auto barra = accesos.getListaFunciones(QStringLiteral("BARRA"));
    EXPECT_EQ(barra.Count(), total);
    EXPECT_TRUE(barra.Item(QStringLiteral("Imprimir Pre-Cuenta")).Habilitado);
    EXPECT_FALSE(barra.Item(QStringLiteral("Cerrar Cuentas")).Habilitado);
    EXPECT_TRUE(accesos.getListaEntidades(QStringLiteral("Barra")).Item(QStringLiteral("Comandas")));
    EXPECT_FALSE(accesos.getListaEntidades(QStringLiteral("Barra")).Item(QStringLiteral("Caja")));

    // A rewrite that fails half way leaves the profile as it was.
    EXPECT_FALSE(accesos.registrar(lista(QStringLiteral("BARRA"), {5, 6, 6}), QStringLiteral("BARRA")));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("en procedimiento registrar de Módulo de clase DAO_Accesos"))) << persona.Ultimo().toStdString();
    barra = accesos.getListaFunciones(QStringLiteral("BARRA"));
    EXPECT_TRUE(barra.Item(QStringLiteral("Imprimir Pre-Cuenta")).Habilitado);
    EXPECT_FALSE(barra.Item(QStringLiteral("Registrar Descuento")).Habilitado);

    ASSERT_TRUE(accesos.registrar(ColeccionOrdenada<clsFuncion>(), QStringLiteral("BARRA")));
    EXPECT_FALSE(accesos.getListaEntidades(QStringLiteral("BARRA")).Item(QStringLiteral("Comandas")));

    // A new profile is created with its functions or not at all.
    EXPECT_FALSE(accesos.crearYRegistrar(lista(QStringLiteral("COCINA"), {1, 1}), QStringLiteral("Cocina")));
    EXPECT_FALSE(accesos.existeAcceso(QStringLiteral("COCINA")));
    EXPECT_TRUE(accesos.crearYRegistrar(lista(QStringLiteral("COCINA"), {1}), QStringLiteral("Cocina")));
    EXPECT_TRUE(accesos.existeAcceso(QStringLiteral("cocina")));
}

INSTANCIAR_MOTORES(Usuarios);
