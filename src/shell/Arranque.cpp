/*
 * Brings the program up and takes it down. InstanciaUnica keeps one lock file per program folder
 * in a static holder until LiberarInstancia. IniciarSistema reads the acceso file into the globals
 * and may compact an oversized local file. AbrirBaseDatos then opens ConnAdmin, checks the file
 * and creates or upgrades the schema, after which the settings and the start-up form are loaded.
 * Each failure is shown in a message box and answered with false, and TerminarSistema closes what
 * was opened. The companion-program lists read ModoTerminal, which LeerAcceso sets.
 */
#include "shell/Arranque.h"
#include "data/CompactacionBd.h"
#include "data/Esquema.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/Acceso.h"
#include "data/RutaPrograma.h"
#include "data/Utilidades.h"
#include "shell/frmPreLoad.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlQuery>
#include <memory>

QString VersionPrograma()
{
    return QStringLiteral(PELMAR_VERSION);
}

// ---------------------------------------------------------------- single instance

namespace {
std::unique_ptr<QLockFile>& candado()
{
    static std::unique_ptr<QLockFile> c;
    return c;
}
}

// Returns true at once when this run already holds the lock, so a second call takes nothing new.
bool InstanciaUnica()
{
    if (candado())
        return true;
    // Tries one lock path without waiting. On success the lock moves into the static holder and c
    // is left empty, so NoError comes back; otherwise the reason for the refusal comes back.
    auto intentar = [](const QString& ruta) {
        auto c = std::make_unique<QLockFile>(ruta);
        // Never stale by age (a long run keeps its lock); a copy that died is found by its pid.
        c->setStaleLockTime(0);
        if (c->tryLock(0))
            candado() = std::move(c);
        return c ? c->error() : QLockFile::NoError;
    };
    const QLockFile::LockError e = intentar(RutaAplicacion() + QStringLiteral("/PelmarPOS.lock"));
    // Only a folder problem retries elsewhere; a LockFailedError, meaning another live copy holds
    // the lock, ends here with false.
    if (e == QLockFile::PermissionError || e == QLockFile::UnknownError) {
        // A program folder we may not write to: the lock goes to the temporary folder, named
        // after the program folder.
        const QString clave = QString::fromLatin1(QCryptographicHash::hash(RutaAplicacion().toUtf8(), QCryptographicHash::Md5).toHex());
        // The MD5 hex of the program folder path makes the name per installation. Copies in two
        // folders do not block each other, while two runs from one folder share it.
        intentar(CarpetaTemporal() + QStringLiteral("/PelmarPOS-") + clave + QStringLiteral(".lock"));
    }
    return bool(candado());
}

// Dropping the held QLockFile unlocks it, and a later InstanciaUnica can take it again.
void LiberarInstancia()
{
    candado().reset();
}

// ---------------------------------------------------------------- database

namespace {

QString nombreVisible(const QString& ruta)
{
    if (!DireccionServidor::Es(ruta))
        return ruta;
    // never show the password; an address that does not read well is shown as written
    const auto d = DireccionServidor::Leer(ruta);
    if (!d.problema.isEmpty())
        return DireccionServidor::Visible(ruta);
    // An IPv6 host is bracketed so that its colons are not read as the port separator: host ::1,
    // port 5432 and base pelmar show as [::1]:5432/pelmar.
    const QString equipo = d.host.contains(u':') ? u'[' + d.host + u']' : d.host;
    return QStringLiteral("%1:%2/%3").arg(equipo).arg(d.puerto).arg(d.base);
}

bool esPorDefecto(const QString& ruta)
{
    // Both paths are made absolute before comparing, so a relative way of naming the program
    // folder's default file still counts.
    return QFileInfo(ruta).absoluteFilePath()
           == QFileInfo(RutaAplicacion() + u'/' + NombreBaseDatosPorDefecto()).absoluteFilePath();
}

void fallar(const QString& texto)
{
    MsgInformacion(texto, QStringLiteral("PelmarPOS"));
}

} // namespace

bool AbrirBaseDatos()
{
    const QString ruta = RutaBaseDatos;
    const bool servidor = DireccionServidor::Es(ruta);
    // A missing local file is refused unless it is the default one, which the connection is
    // allowed to create; server addresses skip the file test.
    if (!servidor && !QFileInfo::exists(ruta) && !esPorDefecto(ruta)) {
        fallar(QStringLiteral("No se encontró la base de datos %1, indicada en el archivo acceso de %2. "
                              "Revise la primera línea del archivo acceso o la conexión con el equipo donde está la base de datos.")
                   .arg(ruta, RutaAplicacion()));
        return false;
    }
    try {
        // The second argument is true only for the local default file. If the constructor throws,
        // ConnAdmin is never assigned, so nothing needs closing.
        ConnAdmin = new clsConnAdmin(ruta, !servidor && esPorDefecto(ruta));
    } catch (const ErrorBD& e) {
        fallar(QStringLiteral("No se pudo abrir la base de datos %1.\n%2").arg(nombreVisible(ruta), e.Descripcion()));
        return false;
    }
    try {
        if (!servidor) {
            // quick_check runs on local files only; any first field other than "ok", including no
            // row at all, stops the start.
            Recordset rs = ConnAdmin->Query(QStringLiteral("PRAGMA quick_check"));
            const QString estado = rs.Eof() ? QString() : rs.Field(0).toString();
            if (estado != QLatin1String("ok"))
                throw ErrorBD(11, QStringLiteral("La base de datos %1 está dañada (%2); el programa no la usará. "
                                                 "Recupérela de un respaldo.").arg(ruta, estado));
        }
        Esquema::CrearOActualizar(*ConnAdmin);
    } catch (const ErrorBD& e) {
        // Number 11 marks the damage message built above, which is shown as it stands; any other
        // error is wrapped with the visible database name.
        fallar(e.Numero() == 11 ? e.Descripcion()
                                : QStringLiteral("No se pudieron crear o actualizar las tablas de la base de datos %1.\n%2")
                                      .arg(nombreVisible(ruta), e.Descripcion()));
        // The connection is open by this point, so it is closed before returning false.
        TerminarSistema();
        return false;
    }
    return true;
}

bool IniciarSistema(const std::function<void()>& compactar)
{
    // This must come first, because it fills RutaBaseDatos, ModoTerminal and the other globals
    // that everything below reads.
    if (const QString problema = LeerAcceso(); !problema.isEmpty()) {
        fallar(problema);
        return false;
    }
    if (!DireccionServidor::Es(RutaBaseDatos)) {
        const QFileInfo archivo(RutaBaseDatos);
        // Compaction happens before the file is opened. It runs only for an existing local file
        // over the size limit, and only when a callback was given.
        if (archivo.isFile() && ExcedeTamanoBaseDatos(archivo.size()) && compactar)
            compactar();
    }
    if (!AbrirBaseDatos())
        return false;
    try {
        VariablesEntorno();
    } catch (const ErrorBD& e) {
        fallar(QStringLiteral("No se pudieron leer los ajustes de la base de datos %1.\n%2").arg(nombreVisible(RutaBaseDatos), e.Descripcion()));
        TerminarSistema();
        return false;
    }
    // The start-up form and the acceso permission warning follow only once the settings have been
    // read.
    frmPreLoad::Cargar();
    AvisarAccesoLegible();
    return true;
}

void AvisarAccesoLegible()
{
    const QString ruta = RutaAplicacion() + QStringLiteral("/acceso");
    const QFileInfo acceso(ruta);
    // Nothing is shown when the file is missing or only its owner may read it; any group or other
    // read bit triggers the message.
    if (!acceso.exists() || !(acceso.permissions() & (QFile::ReadGroup | QFile::ReadOther)))
        return;
    MsgInformacion(QStringLiteral("Otros usuarios de este equipo pueden leer el archivo %1, que puede guardar la clave del "
                                  "servidor de la base de datos. Pida al encargado del equipo que lo deje solo para el dueño "
                                  "(chmod 600 %1).").arg(ruta),
                   QStringLiteral("PelmarPOS"));
}

QString TituloPrincipal()
{
    // ModoTerminal is empty when the default database applies, so the title then ends in "()".
    return QStringLiteral("PelmarPOS / ") + VersionPrograma() + QStringLiteral(" - ") + ajustes().identidad.NombreEstablecimiento
           + QStringLiteral(" (") + ModoTerminal + QStringLiteral(")");
}

// ---------------------------------------------------------------- companion programs

namespace {
QStringList programasDetenidos(const QStringList& modos)
{
    QStringList r;
    // Nothing is listed unless the terminal mode is one of those asked for. The acceso reading has
    // already upper-cased and trimmed ModoTerminal.
    if (!modos.contains(ModoTerminal.trimmed()))
        return r;
    const QString sincronizador = NombreProgramaSincronizador();
    const QString archivo = RutaAplicacion() + u'/' + sincronizador;
    // A program is listed only when its file exists and it is not already running, so a running
    // one is left alone.
    if (ExisteArchivo(archivo) && !ProgramaActivo(archivo))
        r << archivo;
    // The web server is considered only when a path is configured and exists, and it counts as
    // running whenever a wampmanager.exe process is found.
    if (!ajustes().soporte.RutaWamp.trimmed().isEmpty() && ExisteArchivo(ajustes().soporte.RutaWamp) && !ProcesoActivo(QStringLiteral("wampmanager.exe")))
        r << ajustes().soporte.RutaWamp;
    return r;
}
}

QStringList ProgramasCompania()
{
    return programasDetenidos({QStringLiteral("MAESTRO")});
}

QStringList ProgramasVigilados()
{
    return programasDetenidos({QStringLiteral("MAESTRO"), QStringLiteral("CAJACOLEGIO")});
}

void IniciarProgramasCompania()
{
    // Each program is started detached, with no arguments, and with its own folder as the working
    // directory.
    for (const QString& programa : ProgramasCompania())
        QProcess::startDetached(programa, {}, QFileInfo(programa).absolutePath());
}

void TerminarSistema()
{
    frmPreLoad::Descargar();
    // Resetting ConnAdmin to nullptr lets a second call skip the closing.
    if (ConnAdmin) {
        ConnAdmin->Cerrar();
        delete ConnAdmin;
        ConnAdmin = nullptr;
    }
}
