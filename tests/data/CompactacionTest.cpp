#include "Impresion.h"
#include "PersonaGuionada.h"
#include "ProcesoHijo.h"
#include "data/CompactacionBd.h"
#include "data/clsConnAdmin.h"
#include "data/UbicacionBaseDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QDateTime Momento(QDate(2024, 1, 31), QTime(15, 20));

class Compactacion : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ruta;
    PersonaGuionada persona;

    void SetUp() override
    {
        ruta = dir.path() + QStringLiteral("/Pelmar.db");
        clsConnAdmin c(ruta);
        c.comando(QStringLiteral("CREATE TABLE Ventas (Id INTEGER PRIMARY KEY, Nombre TEXT)"));
        c.BeginTrans();
        for (int i = 0; i < 3000; ++i)
            c.comando(QStringLiteral("INSERT INTO Ventas (Nombre) VALUES (?)"), {QString(200, QChar(u'a' + i % 26))});
        c.CommitTrans();
        c.comando(QStringLiteral("DELETE FROM Ventas WHERE Id > 10"));
        c.Cerrar();
    }
    static int filas(const QString& archivo)
    {
        clsConnAdmin c(archivo, false);
        return int(c.Query(QStringLiteral("SELECT COUNT(*) AS n FROM Ventas")).Entero(QStringLiteral("n")));
    }
    QByteArray bytes(const QString& archivo) const
    {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Compactacion, ShrinksKeepsTheOriginalAsBackupAndSaysSo)
{
    const QByteArray antes = bytes(ruta);
    ASSERT_TRUE(CompactarBase(ruta, Momento));
    const QString respaldo = dir.path() + QStringLiteral("/2024013115.MDB");
    EXPECT_EQ(RutaRespaldo(ruta, Momento), respaldo);
    EXPECT_EQ(bytes(respaldo), antes);
    EXPECT_LT(QFileInfo(ruta).size(), antes.size() / 4);
    EXPECT_EQ(filas(ruta), 10);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/copia.mdb")));
    EXPECT_EQ(persona.mostrados, QStringList{QStringLiteral("La compactación de la Base de Datos ha finalizado con exito, el sistema se cerrara")});
    EXPECT_EQ(persona.titulos, QStringList{QStringLiteral("Compactación de la Base de Datos")});

    // A second run in the same hour replaces that hour's backup with the file it finds.
    const QByteArray compactada = bytes(ruta);
    ASSERT_TRUE(CompactarBase(ruta, Momento.addSecs(600)));
    EXPECT_EQ(bytes(respaldo), compactada);
    // The next hour writes a backup of its own and leaves the earlier one.
    ASSERT_TRUE(CompactarBase(ruta, Momento.addSecs(3600)));
    EXPECT_TRUE(QFile::exists(respaldo));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/2024013116.MDB")));
}

TEST_F(Compactacion, FailureLeavesTheFileAloneAndIsReportedAsSuch)
{
    const QString basura = dir.path() + QStringLiteral("/Danada.db");
    {
        QFile f(basura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    EXPECT_FALSE(CompactarBase(basura, Momento));
    EXPECT_EQ(bytes(basura), QByteArray(8192, 'x'));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/2024013115.MDB")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/copia.mdb")));
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Error ")));
    EXPECT_TRUE(persona.Ultimo().endsWith(QStringLiteral(") in procedure CompactarBase of Módulo de clase DAO_XX0100")));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);
    EXPECT_FALSE(persona.Ultimo().contains(QStringLiteral("en uso"))) << persona.Ultimo().toStdString();

    EXPECT_FALSE(CompactarBase(dir.path() + QStringLiteral("/NoExiste.db"), Momento));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/NoExiste.db")));
}

TEST_F(Compactacion, AFileInUseIsNotReplaced)
{
    clsConnAdmin otra(ruta, false);
    otra.BeginTrans();
    otra.comando(QStringLiteral("INSERT INTO Ventas (Nombre) VALUES ('en curso')"));
    const QByteArray antes = bytes(ruta);
    EXPECT_FALSE(CompactarBase(ruta, Momento));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("en uso")));
    otra.RollbackTrans();
    EXPECT_EQ(bytes(ruta), antes);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/2024013115.MDB")));
    // merely open in another program, it is in use too
    persona.mostrados.clear();
    EXPECT_EQ(otra.Query(QStringLiteral("SELECT COUNT(*) AS n FROM Ventas")).Entero(QStringLiteral("n")), 10);
    EXPECT_FALSE(CompactarBase(ruta, Momento));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("en uso"))) << persona.Ultimo().toStdString();
    otra.Cerrar();
}

// --proceso-hijo escribirYCaer <file>: writes rows and ends without closing the file, as a
// program that is killed does, leaving them in the write-ahead log.
const RegistroHijo escribirYCaer("escribirYCaer", [](const QStringList& a) {
    auto* c = new clsConnAdmin(a.at(0), false);
    for (int i = 0; i < 5; ++i)
        c->comando(QStringLiteral("INSERT INTO Ventas (Nombre) VALUES ('tras la caida')"));
    std::fflush(stdout);
    std::_Exit(0);
    return 0;
});

TEST_F(Compactacion, RowsLeftInTheLogByAProgramThatDiedAreKept)
{
    auto hijo = LanzarHijo(QStringLiteral("escribirYCaer"), {ruta});
    ASSERT_TRUE(hijo->waitForFinished(20000));
    ASSERT_EQ(hijo->exitCode(), 0) << hijo->readAllStandardError().toStdString();
    ASSERT_GT(QFileInfo(ruta + QStringLiteral("-wal")).size(), 0) << "the rows should still be in the log";
    ASSERT_TRUE(CompactarBase(ruta, Momento));
    EXPECT_FALSE(QFileInfo(ruta + QStringLiteral("-wal")).size() > 0);
    EXPECT_EQ(filas(ruta), 15);
    EXPECT_EQ(filas(dir.path() + QStringLiteral("/2024013115.MDB")), 15);
}

TEST_F(Compactacion, RepairRebuildsWithTheSameSafety)
{
    ASSERT_TRUE(RepararBd(ruta, Momento));
    EXPECT_EQ(filas(ruta), 10);
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/2024013115.MDB")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La reparación de la Base de Datos ha finalizado con exito, el sistema se cerrara"));
}

TEST_F(Compactacion, ServerDatabasesAreNotCompacted)
{
    EXPECT_FALSE(CompactarBase(QStringLiteral("postgresql://pos@maestro/pelmar"), Momento));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("PostgreSQL")));
}

TEST_F(Compactacion, TheButtonReportsSuccessOnlyAfterSuccess)
{
    RutaBaseDatos = ruta;
    EXPECT_TRUE(AceptarCompactacion(true));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso finalizado con exito"));
    persona.mostrados.clear();
    RutaBaseDatos = dir.path() + QStringLiteral("/NoExiste.db");
    EXPECT_FALSE(AceptarCompactacion(false));
    EXPECT_FALSE(persona.mostrados.contains(QStringLiteral("Proceso finalizado con exito")));
    RutaBaseDatos.clear();
    EXPECT_EQ(NombreProgramaSincronizador(), QStringLiteral("SincronizadorPelmar"));
}

} // namespace
