/*
 * Chooses where an export is written. Removable drives plugged in now are offered one at a time,
 * and the program's Documentos folder is the fallback, created when missing. Extraibles reads
 * either the roots set by setRaicesExtraibles, which live in a function-local static, or the
 * system's mounted volumes. Elegir asks about each drive in order and returns the first one
 * accepted. RutaLibre then finds a file name not yet taken in the chosen folder.
 */
#include "export/CarpetaExportacion.h"
#include "data/Interlocutor.h"
#include "data/RutaPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace carpeta_exportacion {

QStringList& raices()
{
    // Empty until setRaicesExtraibles fills it; while it is empty, Extraibles looks at the
    // system's volumes.
    static QStringList r;
    return r;
}

bool escribible(const QString& carpeta)
{
    // A folder counts only when it exists as a directory and is writable.
    const QFileInfo f(carpeta);
    return f.isDir() && f.isWritable();
}

} // namespace carpeta_exportacion

QString CarpetaExportacion::Documentos()
{
    return QDir(RutaAplicacion()).filePath(QStringLiteral("Documentos"));
}

QStringList CarpetaExportacion::Extraibles()
{
    namespace ce = carpeta_exportacion;
    QStringList r;
    // Roots that have been set replace the system's volumes completely: the result is each
    // writable sub-folder of each root, sorted by name.
    if (!ce::raices().isEmpty()) {
        for (const QString& raiz : ce::raices())
            for (const QString& d : QDir(raiz).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                if (ce::escribible(QDir(raiz).filePath(d)))
                    r << QDir(raiz).filePath(d);
        return r;
    }
    // Desktop sessions and udisks mount sticks under /media/<user> or /run/media/<user>.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString raiz = v.rootPath();
        // Volumes that are invalid, not ready or read-only are never offered.
        if (!v.isValid() || !v.isReady() || v.isReadOnly())
            continue;
        if ((raiz.startsWith(QLatin1String("/media/")) || raiz.startsWith(QLatin1String("/run/media/"))) && ce::escribible(raiz))
            r << raiz;
    }
    return r;
}

void CarpetaExportacion::setRaicesExtraibles(const QStringList& raices)
{
    carpeta_exportacion::raices() = raices;
}

QString CarpetaExportacion::Elegir()
{
    // Drives are asked about in turn; the first yes ends the search and the rest are not asked
    // about.
    for (const QString& unidad : Extraibles())
        if (MsgPregunta(QStringLiteral("¿Guardar la exportación en la memoria USB \"%1\"?").arg(QFileInfo(unidad).fileName()),
                        QStringLiteral("Exportar")))
            return unidad;
    const QString documentos = Documentos();
    if (!QDir().mkpath(documentos)) {
        MsgInformacion(QStringLiteral("No se pudo crear la carpeta %1: no se exportaron los datos").arg(QDir::toNativeSeparators(documentos)),
                       QStringLiteral("Exportar"));
        // An empty path tells the caller that nothing was exported.
        return QString();
    }
    return documentos;
}

QString CarpetaExportacion::Aviso(const QString& ruta)
{
    return QStringLiteral("Datos totalmente exportados\nArchivo: %1").arg(QDir::toNativeSeparators(ruta));
}

QString CarpetaExportacion::RutaLibre(const QString& carpeta, const QString& nombre)
{
    const QDir d(carpeta);
    const QFileInfo f(nombre);
    // "datos.v2.xlsx" splits into the base "datos.v2" and ".xlsx"; a name with no suffix gets no
    // dot.
    const QString base = f.completeBaseName(), extension = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    QString ruta = d.filePath(base + extension);
    // Counting starts at 2: if "datos.xlsx" and "datos (2).xlsx" both exist, the result is "datos
    // (3).xlsx".
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = d.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension));
    return ruta;
}
