/*
 * Defines the database schema for branches and agencies, and the municipality lookup that branches
 * point to. The schema is registered as two steps, each handed a clsConnAdmin. The first step
 * creates SUCYAGEN and indexes it by branch code. The second creates PSyAG, fills it from the
 * static Municipios list and indexes SUCYAGEN by party. Municipios is read only here, to seed
 * PSyAG.
 */
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

namespace sucyagen {

// One row of the seed list. All three fields point at string literals with static storage, so no
// copy or free is needed.
struct Municipio {
    // Five digits. In this list every municipality of a department shares the first two digits,
    // for example 05 on every ANTIOQUIA row.
    const char* codigo;
    const char* nombre;
    const char* departamento;
};

// DANE codes (DIVIPOLA) of the capitals of the 32 departments and of the capital district, and
// of the larger municipalities. A branch code begins with its municipality's code.
const Municipio Municipios[] = {
    // capitals
    {"05001", "MEDELLÍN", "ANTIOQUIA"},
    {"08001", "BARRANQUILLA", "ATLÁNTICO"},
    {"11001", "BOGOTÁ, D.C.", "BOGOTÁ, D.C."},
    {"13001", "CARTAGENA DE INDIAS", "BOLÍVAR"},
    {"15001", "TUNJA", "BOYACÁ"},
    {"17001", "MANIZALES", "CALDAS"},
    {"18001", "FLORENCIA", "CAQUETÁ"},
    {"19001", "POPAYÁN", "CAUCA"},
    {"20001", "VALLEDUPAR", "CESAR"},
    {"23001", "MONTERÍA", "CÓRDOBA"},
    {"27001", "QUIBDÓ", "CHOCÓ"},
    {"41001", "NEIVA", "HUILA"},
    {"44001", "RIOHACHA", "LA GUAJIRA"},
    {"47001", "SANTA MARTA", "MAGDALENA"},
    {"50001", "VILLAVICENCIO", "META"},
    {"52001", "PASTO", "NARIÑO"},
    {"54001", "CÚCUTA", "NORTE DE SANTANDER"},
    {"63001", "ARMENIA", "QUINDÍO"},
    {"66001", "PEREIRA", "RISARALDA"},
    {"68001", "BUCARAMANGA", "SANTANDER"},
    {"70001", "SINCELEJO", "SUCRE"},
    {"73001", "IBAGUÉ", "TOLIMA"},
    {"76001", "CALI", "VALLE DEL CAUCA"},
    {"81001", "ARAUCA", "ARAUCA"},
    {"85001", "YOPAL", "CASANARE"},
    {"86001", "MOCOA", "PUTUMAYO"},
    {"88001", "SAN ANDRÉS", "ARCHIPIÉLAGO DE SAN ANDRÉS, PROVIDENCIA Y SANTA CATALINA"},
    {"91001", "LETICIA", "AMAZONAS"},
    {"94001", "INÍRIDA", "GUAINÍA"},
    {"95001", "SAN JOSÉ DEL GUAVIARE", "GUAVIARE"},
    {"97001", "MITÚ", "VAUPÉS"},
    {"99001", "PUERTO CARREÑO", "VICHADA"},
    // larger municipalities
    {"05088", "BELLO", "ANTIOQUIA"},
    {"05266", "ENVIGADO", "ANTIOQUIA"},
    {"05360", "ITAGÜÍ", "ANTIOQUIA"},
    {"05615", "RIONEGRO", "ANTIOQUIA"},
    {"05045", "APARTADÓ", "ANTIOQUIA"},
    {"05631", "SABANETA", "ANTIOQUIA"},
    {"08758", "SOLEDAD", "ATLÁNTICO"},
    {"08433", "MALAMBO", "ATLÁNTICO"},
    {"13430", "MAGANGUÉ", "BOLÍVAR"},
    {"15238", "DUITAMA", "BOYACÁ"},
    {"15759", "SOGAMOSO", "BOYACÁ"},
    {"25175", "CHÍA", "CUNDINAMARCA"},
    {"25269", "FACATATIVÁ", "CUNDINAMARCA"},
    {"25290", "FUSAGASUGÁ", "CUNDINAMARCA"},
    {"25307", "GIRARDOT", "CUNDINAMARCA"},
    {"25754", "SOACHA", "CUNDINAMARCA"},
    {"25899", "ZIPAQUIRÁ", "CUNDINAMARCA"},
    {"44430", "MAICAO", "LA GUAJIRA"},
    {"47189", "CIÉNAGA", "MAGDALENA"},
    {"52356", "IPIALES", "NARIÑO"},
    {"52835", "SAN ANDRÉS DE TUMACO", "NARIÑO"},
    {"66170", "DOSQUEBRADAS", "RISARALDA"},
    {"68081", "BARRANCABERMEJA", "SANTANDER"},
    {"68276", "FLORIDABLANCA", "SANTANDER"},
    {"68307", "GIRÓN", "SANTANDER"},
    {"68547", "PIEDECUESTA", "SANTANDER"},
    {"76109", "BUENAVENTURA", "VALLE DEL CAUCA"},
    {"76111", "GUADALAJARA DE BUGA", "VALLE DEL CAUCA"},
    {"76147", "CARTAGO", "VALLE DEL CAUCA"},
    {"76364", "JAMUNDÍ", "VALLE DEL CAUCA"},
    {"76520", "PALMIRA", "VALLE DEL CAUCA"},
    {"76834", "TULUÁ", "VALLE DEL CAUCA"},
    {"76892", "YUMBO", "VALLE DEL CAUCA"},
};

} // namespace sucyagen

// Branches and agencies: those of the customers, and the business's own (idCliente holds the
// business's key on those).
static const RegistroEsquema registroSucursales(QStringLiteral("sucyagen"), 120, {
    [](clsConnAdmin& c) {
        // The column types are written as braced names ({ID}, {ENTERO}, {TEXTO}) and passed to
        // Esquema::Ejecutar that way, not as concrete SQL types. The party is held twice:
        // idtercero as an integer and Tercero as text.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE SUCYAGEN (ID {ID}, idtercero {ENTERO}, Tercero {TEXTO}, IdSyA {TEXTO}, Nombre {TEXTO}, "
            "Direccion {TEXTO}, Telefono {TEXTO}, idCliente {TEXTO})"));
        // Branches are looked up by their IdSyA code. The client dialog keeps that code in a
        // hidden column and hands it back when a branch is chosen.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX SUCYAGEN_IdSyA ON SUCYAGEN (IdSyA)"));
    },
    // The municipalities a branch is in, and the party's branches found by its document.
    [](clsConnAdmin& c) {
        // Codigo is the primary key, so each municipality code can appear only once. Both names
        // are required.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE PSyAG (Codigo {TEXTO} PRIMARY KEY, NombreMunicipio {TEXTO} NOT NULL, NombreDpto {TEXTO} NOT NULL)"));
        // This index serves lookups by municipality name.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX PSyAG_NOMBRE ON PSyAG (NombreMunicipio)"));
        // Each seed row goes in through a parameterised INSERT. The codes are plain digits, so
        // Latin-1 decoding is enough. The names carry letters such as Í and Ñ, so they must be
        // decoded as UTF-8 or they would be stored garbled.
        for (const auto& m : sucyagen::Municipios)
            c.comando(QStringLiteral("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(m.codigo), QString::fromUtf8(m.nombre), QString::fromUtf8(m.departamento)});
        // This index is on SUCYAGEN, the table the first step creates, not on PSyAG.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX SUCYAGEN_TERCERO ON SUCYAGEN (Tercero)"));
    },
});
