#include "BaseDatosPrueba.h"
#include "data/Esquema.h"
#include "data/NombresColumnas.h"
#include "data/RutaPrograma.h"
#include "orders/RegistroControl.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUrl>
#include <QUuid>
#include <dlfcn.h>

QString NombreMotor(Motor m)
{
    return m == Motor::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

namespace {

// Templates of other builds are removed after this long unused.
constexpr qint64 SegundosDePlantilla = 3600;

QString servidorPruebas()
{
    const QString s = qEnvironmentVariable("PELMAR_PG_TEST");
    if (s.isEmpty())
        throw ErrorBD(-1, QStringLiteral("No hay servidor PostgreSQL de pruebas: PELMAR_PG_TEST está vacía (scripts/test lo inicia)"));
    return s;
}

// The core library as loaded: it names the build.
QFileInfo bibliotecaNucleo()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Esquema::CrearOActualizar), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname));
    return {};
}

// Names the schema this build creates: its modules and steps, the core library as built, and
// the day (steps may write the date).
QString huellaEsquema()
{
    static const QString huella = [] {
        QByteArray datos = Esquema::Firma().toUtf8() + QDate::currentDate().toString(Qt::ISODate).toUtf8();
        const QFileInfo lib = bibliotecaNucleo();
        if (!lib.filePath().isEmpty())
            datos += lib.absoluteFilePath().toUtf8() + QByteArray::number(lib.size())
                     + QByteArray::number(lib.lastModified().toMSecsSinceEpoch());
        return QString::fromLatin1(QCryptographicHash::hash(datos, QCryptographicHash::Sha1).toHex().left(16));
    }();
    return huella;
}

// Where the SQLite templates live: beside the build's libraries, shared by every test process of
// the build (each test program runs in a temporary folder of its own, so not there).
QString carpetaPlantillas()
{
    const QString elegida = qEnvironmentVariable("PELMAR_PLANTILLAS");
    if (!elegida.isEmpty())
        return elegida;
    const QFileInfo lib = bibliotecaNucleo();
    if (!lib.filePath().isEmpty())
        return lib.absolutePath() + QStringLiteral("/../pelmar-plantillas");
    return QDir::tempPath() + QStringLiteral("/pelmar-plantillas");
}

// The SQLite template file of this build, made by the first test that needs it.
QString plantillaArchivo()
{
    const QString carpeta = carpetaPlantillas();
    QDir().mkpath(carpeta);
    const QString archivo = carpeta + QStringLiteral("/") + huellaEsquema() + QStringLiteral(".db");
    if (QFileInfo::exists(archivo))
        return archivo;
    QLockFile cerrojo(archivo + QStringLiteral(".lock"));
    cerrojo.setStaleLockTime(120000);
    cerrojo.lock();
    if (QFileInfo::exists(archivo))
        return archivo;
    const QString temporal = archivo + QStringLiteral(".nuevo");
    QFile::remove(temporal);
    {
        clsConnAdmin c(temporal);
        c.comando(QStringLiteral("PRAGMA synchronous = OFF"));
        Esquema::CrearOActualizar(c);
    }
    QFile::rename(temporal, archivo);
    // templates of other builds
    const auto viejas = QDir(carpeta).entryInfoList({QStringLiteral("*.db")}, QDir::Files);
    for (const QFileInfo& f : viejas)
        if (f.absoluteFilePath() != archivo && f.lastModified().secsTo(QDateTime::currentDateTime()) > SegundosDePlantilla)
            QFile::remove(f.absoluteFilePath());
    return archivo;
}

QString conBase(const QString& direccion, const QString& base)
{
    QUrl u(direccion);
    u.setPath(QStringLiteral("/") + base);
    u.setQuery(QString());
    return u.toString();
}

// The template database of this build on the test server, made by the first test that needs it.
QString plantillaServidor(clsConnAdmin& admin, const QString& direccion)
{
    const QString nombre = QStringLiteral("pelmar_pl_") + huellaEsquema();
    admin.Query(QStringLiteral("SELECT pg_advisory_lock(hashtext(?))"), {nombre});
    struct Soltar {
        clsConnAdmin& a;
        const QString& n;
        ~Soltar() { try { a.Query(QStringLiteral("SELECT pg_advisory_unlock(hashtext(?))"), {n}); } catch (...) {} }
    } soltar{admin, nombre};

    const QString leer = QStringLiteral("SELECT datname, datistemplate, shobj_description(oid, 'pg_database') AS Nota "
                                        "FROM pg_database WHERE datname LIKE 'pelmar\\_pl\\_%'");
    Recordset rs = admin.Query(leer);
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.Texto(QStringLiteral("datname")) == nombre && rs.Bool(QStringLiteral("datistemplate")))
            return nombre;

    admin.comando(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nombre));
    admin.comando(QStringLiteral("CREATE DATABASE %1").arg(nombre));
    int tablas;
    {
        clsConnAdmin c(conBase(direccion, nombre));
        Esquema::CrearOActualizar(c);
        tablas = int(c.Query(QStringLiteral("SELECT COUNT(*) AS N FROM information_schema.tables WHERE table_schema = 'public'"))
                         .Entero(QStringLiteral("N")));
    }
    admin.comando(QStringLiteral("COMMENT ON DATABASE %1 IS '%2 %3'").arg(nombre).arg(tablas).arg(QDateTime::currentSecsSinceEpoch()));
    admin.comando(QStringLiteral("ALTER DATABASE %1 IS_TEMPLATE true").arg(nombre));

    // templates of other builds, unless another run is copying one right now
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString otra = rs.Texto(QStringLiteral("datname"));
        const qint64 hecha = rs.Texto(QStringLiteral("Nota")).section(QLatin1Char(' '), 1, 1).toLongLong();
        if (otra == nombre || QDateTime::currentSecsSinceEpoch() - hecha < SegundosDePlantilla)
            continue;
        try {
            admin.comando(QStringLiteral("ALTER DATABASE %1 IS_TEMPLATE false").arg(otra));
            admin.comando(QStringLiteral("DROP DATABASE %1").arg(otra));
        } catch (const ErrorBD&) {
        }
    }
    return nombre;
}

// How the server copies the template: PELMAR_PG_COPIA (FILE_COPY or WAL_LOG) when given, else
// by file on servers that know the choice.
QString estrategiaCopia(clsConnAdmin& admin)
{
    static const QString estrategia = [&admin] {
        const QString elegida = qEnvironmentVariable("PELMAR_PG_COPIA");
        if (!elegida.isEmpty())
            return elegida == QLatin1String("WAL_LOG") ? QStringLiteral(" STRATEGY WAL_LOG") : QStringLiteral(" STRATEGY FILE_COPY");
        const int version = admin.Query(QStringLiteral("SELECT current_setting('server_version_num')::int AS V")).Entero(QStringLiteral("V"));
        return version >= 150000 ? QStringLiteral(" STRATEGY FILE_COPY") : QString();
    }();
    return estrategia;
}

} // namespace

BaseDatosPrueba::BaseDatosPrueba(Motor motor, bool crearEsquema) : m_motor(motor)
{
    if (motor == Motor::SQLite) {
        m_ruta = m_dir.filePath(QStringLiteral("Pelmar.db"));
        if (crearEsquema && !QFile::copy(plantillaArchivo(), m_ruta))
            throw ErrorBD(-1, QStringLiteral("No se pudo copiar la base de datos de plantilla a %1").arg(m_ruta));
        m_conn = std::make_unique<clsConnAdmin>(m_ruta);
        // nothing here needs to survive a power cut
        m_conn->comando(QStringLiteral("PRAGMA synchronous = OFF"));
        return;
    }
    const QString direccion = servidorPruebas();
    const QString propio = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128);
    {
        clsConnAdmin admin(direccion);
        if (crearEsquema) {
            // A copy of the template costs a fraction of building the schema again, whatever its
            // size. Copying its files beats writing every page of it through the server's log
            // (the default strategy since version 15), even with the checkpoints it forces.
            const QString plantilla = plantillaServidor(admin, direccion);
            admin.comando(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2%3").arg(propio, plantilla, estrategiaCopia(admin)));
            m_base = propio;
            m_ruta = conBase(direccion, propio);
        } else {
            admin.comando(QStringLiteral("CREATE SCHEMA ") + propio);
            m_esquema = propio;
            m_ruta = direccion + (direccion.contains('?') ? QStringLiteral("&schema=") : QStringLiteral("?schema=")) + propio;
        }
    }
    m_conn = std::make_unique<clsConnAdmin>(m_ruta);
    // The copy holds every step of this build; only how names are spelt is read back.
    if (crearEsquema) {
        const Recordset nombres = m_conn->Query(QStringLiteral("SELECT Nombre FROM NOMBRES_COLUMNAS"));
        for (const auto& f : nombres.Filas())
            NombresColumnas::Registrar(f.at(0).toString());
    }
}

BaseDatosPrueba::~BaseDatosPrueba()
{
    m_conn.reset();
    if (m_motor != Motor::PostgreSQL)
        return;
    try {
        clsConnAdmin admin(servidorPruebas());
        if (!m_base.isEmpty())
            admin.comando(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(m_base));
        else if (!m_esquema.isEmpty())
            admin.comando(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_esquema));
    } catch (...) {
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

void PonerFechaTrabajo(const QDate& fecha)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE ") + RegistroControl::Condicion(), {fecha});
}
