/*
 * Tests DatosUsuario's staff register against the PW table: the field checks that run before any
 * write, then registering, loading, editing, resetting a password and deleting. PersonaGuionada
 * stands in for the user: it records each message shown and supplies queued yes/no answers to
 * confirmations. Every test starts from the fixture's database, and the expected row counts rely
 * on its seeded administrator row.
 */
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "parties/DatosUsuario.h"
#include "shell/Dao_Pw.h"

namespace {
class Registro : public PruebaBD {
protected:
    PersonaGuionada persona;
    void SetUp() override
    {
        PruebaBD::SetUp();
        // Built and discarded at once, so only what its construction does matters here.
        VariablesEntorno();
    }
    // The padded name, document and nick check trimming, and the base uses a comma as the decimal
    // mark.
    static DatosUsuario::Formulario formulario(const QString& codigo, const QString& cedula = QStringLiteral("52123   "))
    {
        DatosUsuario::Formulario f;
        f.cedula = cedula;
        f.nombre = QStringLiteral("Maria Perez   ");
        f.nick = QStringLiteral(" Mari ");
        f.acceso = QStringLiteral("MESERO");
        f.labor = QStringLiteral("MESERO");
        f.codigo = codigo;
        f.base = QStringLiteral("1500,5");
        return f;
    }
    // Maps an employee code to its party id through PW.
    int idDe(int codigo)
    {
        return int(Conn().Query(QStringLiteral("SELECT IdTercero FROM PW WHERE IdEmpleado = ?"), {codigo}).Entero(QStringLiteral("IdTercero")));
    }
};
}

TEST_P(Registro, SeRevisaAntesDeEscribir)
{
    // Occupies code 20 so the code checks have another user's row to collide with.
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, PW, Acceso) VALUES (900, 20, 'LUIS', '15790', 'MESERO')"));
    using C = DatosUsuario::Campo;
    // Each case gives the expected message and the form field that gets the focus.
    struct Caso { const char* nombre; const char* cedula; const char* nick; const char* codigo; const char* mensaje; C foco; } casos[] = {
        {"", "1", "n", "102", "Es necesario especificar un Nombre", C::Nombre},
        {"Ana", "   ", "n", "102", "Es necesario especificar un Numero de Identificación", C::Cedula},
        {"Ana", "1", " ", "102", "Es necesario especificar un Nombre", C::Nick},
        {"Ana", "1", "n", "101", "codigo para el registro no valido", C::Codigo},   // the administrator's
        {"Ana", "1", "n", "201", "codigo para el registro no valido", C::Codigo},   // 201 + 5790 is LUIS's text
        {"Ana", "1", "n", "abc", "codigo para el registro no valido", C::Codigo},
    };
    for (const auto& c : casos) {
        DatosUsuario::Formulario f = formulario(QString::fromLatin1(c.codigo), QString::fromUtf8(c.cedula));
        f.nombre = QString::fromUtf8(c.nombre);
        f.nick = QString::fromUtf8(c.nick);
        // The empty second argument is passed in every call of this file.
        const auto r = DatosUsuario::RegistrarUsuario(f, {});
        EXPECT_FALSE(r.ok) << c.codigo;
        EXPECT_EQ(r.foco, c.foco) << c.codigo;
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje)) << c.codigo;
    }
    // Two rows: the seeded administrator plus the one inserted above, so no rejected case wrote
    // anything.
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) AS N FROM PW")).Entero(QStringLiteral("N")), 2);
}

TEST_P(Registro, RegistrarModificarYEliminar)
{
    // Code 102 is free, so this registration passes every check.
    ASSERT_TRUE(DatosUsuario::RegistrarUsuario(formulario(QStringLiteral("102")), {}).ok);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Datos Correctamente Almacenados"));
    const int id = idDe(102);
    RegistroUsuario r = DatosUsuario::Cargar(id);
    // The name is trimmed and uppercased, while the document and nick are only trimmed.
    EXPECT_EQ(r.Nombre, QStringLiteral("MARIA PEREZ"));
    EXPECT_EQ(r.Documento, QStringLiteral("52123"));
    EXPECT_EQ(r.nick, QStringLiteral("Mari"));
    EXPECT_EQ(r.base, 1500);   // whole, a half to the even neighbour

    // The same person cannot be registered twice.
    EXPECT_FALSE(DatosUsuario::RegistrarUsuario(formulario(QStringLiteral("103"), QStringLiteral("52123")), {}).ok);
    // A second registration with the same document is refused even under a free code.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Esa persona ya está registrada como usuario"));

    // Editing keeps the decimals of the base and may change the code, never to someone else's.
    DatosUsuario::Formulario f = formulario(QStringLiteral("101"));
    // Code 101 belongs to the administrator, so the edit is refused.
    EXPECT_FALSE(DatosUsuario::ModificarUsuario(id, f, {}).ok);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("codigo para el registro no valido"));
    f.codigo = QStringLiteral("150");
    // Worked: "2500,75" is read with a comma decimal and kept as 2500.75.
    f.base = QStringLiteral("2500,75");
    ASSERT_TRUE(DatosUsuario::ModificarUsuario(id, f, {}).ok);
    r = DatosUsuario::Cargar(id);
    EXPECT_EQ(r.IdEmpleado, 150);
    EXPECT_DOUBLE_EQ(r.base, 2500.75);
    EXPECT_EQ(r.lugar, QStringLiteral("Pelmar Soporte Técnico"));

    // The reset says what happened.
    Conn().comando(QStringLiteral("UPDATE PW SET PW = '2468' WHERE IdTercero = ?"), {id});
    EXPECT_TRUE(DatosUsuario::InicializarClave(id));
    // The message shows the value the password was reset to.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Clave inicializada '5790'"));
    // Party 0 matches no user, so the reset fails with a message.
    EXPECT_FALSE(DatosUsuario::InicializarClave(0));
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("No se pudo inicializar la clave")));

    // Deleting asks first and removes the person loaded, by key.
    persona.respuestas << false;
    EXPECT_FALSE(DatosUsuario::Eliminar(id));
    EXPECT_EQ(DatosUsuario::Cargar(id).idTercero, id);
    persona.respuestas << true;
    EXPECT_TRUE(DatosUsuario::Eliminar(id));
    EXPECT_EQ(DatosUsuario::Cargar(id).idTercero, 0);
    // Deleting one user left the administrator's row in place.
    EXPECT_GT(idDe(101), 0);
}

INSTANCIAR_MOTORES(Registro);
