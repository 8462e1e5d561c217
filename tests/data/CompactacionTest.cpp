#include "Impresion.h"
#include "PersonaGuionada.h"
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
    otra.Cerrar();
    EXPECT_EQ(bytes(ruta), antes);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/2024013115.MDB")));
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
