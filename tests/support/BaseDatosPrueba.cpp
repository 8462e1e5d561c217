#include "BaseDatosPrueba.h"
#include "data/Esquema.h"
#include "shell/RutaPrograma.h"

#include <QUuid>

QString NombreMotor(Motor m)
{
    return m == Motor::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

namespace {
QString servidorPruebas()
{
    const QString s = qEnvironmentVariable("PELMAR_PG_TEST");
    if (s.isEmpty())
        throw ErrorBD(-1, QStringLiteral("No hay servidor PostgreSQL de pruebas: PELMAR_PG_TEST está vacía (scripts/test lo inicia)"));
    return s;
}
}

BaseDatosPrueba::BaseDatosPrueba(Motor motor, bool crearEsquema) : m_motor(motor)
{
    if (motor == Motor::SQLite) {
        m_ruta = m_dir.filePath(QStringLiteral("Pelmar.db"));
    } else {
        const QString base = servidorPruebas();
        m_esquema = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128);
        {
            clsConnAdmin admin(base);
            admin.comando(QStringLiteral("CREATE SCHEMA ") + m_esquema);
        }
        m_ruta = base + (base.contains('?') ? QStringLiteral("&schema=") : QStringLiteral("?schema=")) + m_esquema;
    }
    m_conn = std::make_unique<clsConnAdmin>(m_ruta);
    if (crearEsquema)
        Esquema::CrearOActualizar(*m_conn);
}

BaseDatosPrueba::~BaseDatosPrueba()
{
    m_conn.reset();
    if (m_motor == Motor::PostgreSQL && !m_esquema.isEmpty()) {
        try {
            clsConnAdmin admin(servidorPruebas());
            admin.comando(QStringLiteral("DROP SCHEMA ") + m_esquema + QStringLiteral(" CASCADE"));
        } catch (...) {
        }
    }
}

std::unique_ptr<clsConnAdmin> BaseDatosPrueba::OtraConexion() const
{
    return std::make_unique<clsConnAdmin>(m_ruta);
}

void PruebaBD::SetUp()
{
    bd = std::make_unique<BaseDatosPrueba>(GetParam());
    ConnAdmin = &bd->Conn();
    setRutaPrograma(bd->Carpeta());
}

void PruebaBD::TearDown()
{
    ConnAdmin = nullptr;
    bd.reset();
}
