#pragma once
#include "data/clsConnAdmin.h"
#include "Impresion.h"
#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh database for one test, on one engine: an SQLite file in a temporary folder, or a
// database of its own on the test server named by PELMAR_PG_TEST (scripts/test starts one).
// The whole schema is built once per build into a template (a file beside the build's libraries;
// a template database on the server) and each test gets a copy of it. A test that asks for no
// schema gets an empty file, or an empty schema of its own in the server's test database.
class BaseDatosPrueba {
public:
    explicit BaseDatosPrueba(Motor motor, bool crearEsquema = true);
    ~BaseDatosPrueba();
    // Address of this test's database, for a second connection to the same data.
    QString Ruta() const { return m_ruta; }
    clsConnAdmin& Conn() { return *m_conn; }
    // A second, independent connection to the same database (another terminal).
    std::unique_ptr<clsConnAdmin> OtraConexion() const;
    QString Carpeta() const { return m_dir.path(); }
private:
    Motor m_motor;
    QTemporaryDir m_dir;
    QString m_ruta;
    QString m_esquema;    // server: the test's own schema, or
    QString m_base;       // server: the test's own database
    std::unique_ptr<clsConnAdmin> m_conn;
};

QString NombreMotor(Motor m);

// Fixture for tests that run once on each engine. ConnAdmin points at the test's database and
// the program folder at its temporary folder.
class PruebaBD : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override;
    void TearDown() override;
    clsConnAdmin& Conn() { return bd->Conn(); }
    std::unique_ptr<BaseDatosPrueba> bd;
};

#define INSTANCIAR_MOTORES(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::testing::Values(Motor::SQLite, Motor::PostgreSQL), \
                             [](const ::testing::TestParamInfo<Motor>& i) { return NombreMotor(i.param).toStdString(); })

// The working date of this thread's database, written where the program keeps it: the control row.
void PonerFechaTrabajo(const QDate& fecha);
