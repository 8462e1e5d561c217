#include "Impresion.h"
#include "shell/Acceso.h"
#include "data/RutaPrograma.h"
#include "data/clsConnAdmin.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Programa = QStringLiteral("/opt/pelmar");

TEST(Acceso, LinesOfTheFileGiveTheDatabaseAndTheMode)
{
    struct Caso {
        QStringList lineas;
        const char* ruta; const char* carpeta; const char* nombre; const char* modo; const char* url; bool porDefecto;
        const char* problema = "";   // what the refusal quotes; "" when the file is fine
    };
    const Caso casos[] = {
        {{"\\\\MAESTRO\\datos\\Pelmar.db", "Terminal No:1  cajero  ", ""},
         "//MAESTRO/datos/Pelmar.db", "//MAESTRO/datos/", "Pelmar.db", "CAJERO", "", false},
        {{"/srv/pelmar/Datos.db", "1234567890123", "http://servicio/api"},
         "/srv/pelmar/Datos.db", "/srv/pelmar/", "Datos.db", "", "http://servicio/api", false},
        {{"/srv/pelmar/Datos.db", "Etiqueta-13ch maestro "}, "/srv/pelmar/Datos.db", "/srv/pelmar/", "Datos.db", "MAESTRO", "", false},
        {{"/srv/pelmar/Datos.db", "corta"}, "/srv/pelmar/Datos.db", "/srv/pelmar/", "Datos.db", "", "", false, "«corta»"},
        {{"datos/Local.db", "Etiqueta-13chSOPORTE"}, "/opt/pelmar/datos/Local.db", "/opt/pelmar/datos/", "Local.db", "SOPORTE", "", false},
        {{"/srv/pelmar/Datos.db", "", ""}, "/opt/pelmar/Pelmar.db", "/opt/pelmar/", "Pelmar.db", "", "", true,
         "/opt/pelmar/acceso indica la base de datos /srv/pelmar/Datos.db en la línea 1, pero le falta la línea 2"},
        {{"", "Etiqueta-13chMAESTRO", "http://x"}, "/opt/pelmar/Pelmar.db", "/opt/pelmar/", "Pelmar.db", "", "", true},
        {{"   ", "Etiqueta-13chMAESTRO"}, "/opt/pelmar/Pelmar.db", "/opt/pelmar/", "Pelmar.db", "", "", true},
        {{"", "", ""}, "/opt/pelmar/Pelmar.db", "/opt/pelmar/", "Pelmar.db", "", "", true},
        {{"postgresql://pos@maestro:5432/pelmar", "Etiqueta-13chTERMINAL"},
         "postgresql://pos@maestro:5432/pelmar", "", "pelmar", "TERMINAL", "", false},
        // a server named without line 2 would sell into a database of its own: refused
        {{"postgresql://pos:secreto@maestro/pelmar"}, "/opt/pelmar/Pelmar.db", "/opt/pelmar/", "Pelmar.db", "", "", true,
         "postgresql://pos:***@maestro/pelmar en la línea 1, pero le falta la línea 2"},
        {{"postgresql://pos@maestro/pelmar", "   ", "http://x"}, "/opt/pelmar/Pelmar.db", "/opt/pelmar/", "Pelmar.db", "", "", true, "le falta la línea 2"},
        // modes that are none of the five, quoted as written
        {{"postgresql://pos@maestro/pelmar", "Etiqueta-13chCAJER0"}, "postgresql://pos@maestro/pelmar", "", "pelmar", "CAJER0", "", false,
         "La línea 2 del archivo /opt/pelmar/acceso («Etiqueta-13chCAJER0»)"},
        {{"/srv/pelmar/Datos.db", "Etiqueta-13chHACKER;DROP"}, "/srv/pelmar/Datos.db", "/srv/pelmar/", "Datos.db", "HACKER;DROP", "", false,
         "(«Etiqueta-13chHACKER;DROP»)"},
        // a label of 9 characters turns TERMINAL into INAL
        {{"/srv/pelmar/Datos.db", "Terminal1TERMINAL"}, "/srv/pelmar/Datos.db", "/srv/pelmar/", "Datos.db", "INAL", "", false, "(«Terminal1TERMINAL»)"},
    };
    for (const auto& c : casos) {
        const DatosAcceso d = InterpretarAcceso(c.lineas, Programa);
        const QString donde = c.lineas.join(u'|');
        EXPECT_EQ(d.ruta, QString::fromUtf8(c.ruta)) << donde.toStdString();
        EXPECT_EQ(d.carpeta, QString::fromUtf8(c.carpeta)) << donde.toStdString();
        EXPECT_EQ(d.nombre, QString::fromUtf8(c.nombre)) << donde.toStdString();
        EXPECT_EQ(d.modo, QString::fromUtf8(c.modo)) << donde.toStdString();
        EXPECT_EQ(d.url, QString::fromUtf8(c.url)) << donde.toStdString();
        EXPECT_EQ(d.porDefecto, c.porDefecto) << donde.toStdString();
        if (*c.problema)
            EXPECT_TRUE(d.problema.contains(QString::fromUtf8(c.problema))) << donde.toStdString() << " -> " << d.problema.toStdString();
        else
            EXPECT_TRUE(d.problema.isEmpty()) << donde.toStdString() << " -> " << d.problema.toStdString();
        EXPECT_FALSE(d.problema.contains(QStringLiteral("secreto")));
    }
}

TEST(Acceso, LeerAccesoReadsTheProgramFoldersFile)
{
    QTemporaryDir dir;
    setRutaPrograma(dir.path());
    LeerAcceso();   // no file: the default database
    EXPECT_EQ(RutaBaseDatos, dir.path() + QStringLiteral("/Pelmar.db"));
    EXPECT_EQ(CarpetaBaseDatos, dir.path() + QStringLiteral("/"));
    EXPECT_TRUE(ModoTerminal.isEmpty());
    EXPECT_EQ(clsConnAdmin::NombreAplicacion(), QStringLiteral("Pelmar"));

    QFile f(dir.path() + QStringLiteral("/acceso"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("/srv/datos/Negocio.db\r\nTerminal No 1 maestro\r\nhttp://servicio\r\n");
    f.close();
    LeerAcceso();
    EXPECT_EQ(RutaBaseDatos, QStringLiteral("/srv/datos/Negocio.db"));
    EXPECT_EQ(NombreBaseDatos, QStringLiteral("Negocio.db"));
    EXPECT_EQ(ModoTerminal, QStringLiteral("MAESTRO"));
    EXPECT_EQ(UrlServicioWeb, QStringLiteral("http://servicio"));
    EXPECT_TRUE(LeerAcceso().isEmpty());
    // the server sees the terminal by its label and mode
    EXPECT_EQ(clsConnAdmin::NombreAplicacion(), QStringLiteral("Pelmar Terminal No 1 MAESTRO"));
    clsConnAdmin::setNombreAplicacion(QStringLiteral("Pelmar"));
    RutaBaseDatos.clear();
    ModoTerminal.clear();
    UrlServicioWeb.clear();
}

// A control character in the file is told as what it is, on the line it stands, never as a
// database that cannot be found; a tab stays a blank, as it always was.
TEST(Acceso, AControlCharacterInALineIsToldOnItsLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile(dir.filePath(QStringLiteral("Negocio.db"))).open(QIODevice::WriteOnly));
    const QString archivo = dir.path() + QStringLiteral("/acceso");
    const struct {
        QByteArray contenido;
        const char* problema;   // "" when the file is fine
    } casos[] = {
        {QByteArray("Negocio.db") + '\0' + "\nTerminal No 1 maestro\n", "La línea 1 del archivo %1 lleva un carácter de control invisible (código 0, posición 11)"},
        {QByteArray("Nego") + '\0' + "cio.db\nTerminal No 1 maestro\n", "La línea 1 del archivo %1 lleva un carácter de control invisible (código 0, posición 5)"},
        {"Negocio.db\nTerminal No 1 \x1bmaestro\n", "La línea 2 del archivo %1 lleva un carácter de control invisible (código 27, posición 15)"},
        {"Negocio.db\nTerminal No 1 maestro\nhttp://serv\x01icio\n", "La línea 3 del archivo %1 lleva un carácter de control invisible (código 1, posición 12)"},
        {"Negocio.db\t\nTerminal No 1\tmaestro\n", ""},
    };
    setRutaPrograma(dir.path());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.problema);
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.contenido);
        f.close();
        RutaBaseDatos = QStringLiteral("sin tocar");
        const QString problema = LeerAcceso();
        if (*c.problema) {
            EXPECT_TRUE(problema.startsWith(QString::fromUtf8(c.problema).arg(archivo))) << problema.toStdString();
            EXPECT_TRUE(problema.endsWith(QStringLiteral("Corríjala y vuelva a abrir el programa."))) << problema.toStdString();
            EXPECT_EQ(RutaBaseDatos, QStringLiteral("sin tocar"));
        } else {
            EXPECT_TRUE(problema.isEmpty()) << problema.toStdString();
            EXPECT_EQ(RutaBaseDatos, dir.filePath(QStringLiteral("Negocio.db")));
            EXPECT_EQ(ModoTerminal, QStringLiteral("MAESTRO"));
        }
    }
    clsConnAdmin::setNombreAplicacion(QStringLiteral("Pelmar"));
    RutaBaseDatos.clear();
    ModoTerminal.clear();
    UrlServicioWeb.clear();
}

TEST(Acceso, SizeRuleRoundsHalfToEven)
{
    EXPECT_FALSE(ExcedeTamanoBaseDatos(600'500'000));
    EXPECT_TRUE(ExcedeTamanoBaseDatos(600'500'001));
    EXPECT_FALSE(ExcedeTamanoBaseDatos(0));
    EXPECT_TRUE(ExcedeTamanoBaseDatos(601'499'999));
}

} // namespace
