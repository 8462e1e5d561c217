#include "shell/Acceso.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "data/RutaPrograma.h"
#include "data/TextoEntrada.h"
#include "data/Utilidades.h"

#include <QDir>
#include <QUrl>

QString UrlServicioWeb;
QString ModoTerminal;

namespace {
constexpr int LargoEtiqueta = 13;

const QStringList& modosConocidos()
{
    static const QStringList m{QStringLiteral("MAESTRO"), QStringLiteral("TERMINAL"), QStringLiteral("CAJERO"),
                               QStringLiteral("SOPORTE"), QStringLiteral("CAJACOLEGIO")};
    return m;
}

QString listaModos()
{
    return QStringLiteral("MAESTRO, TERMINAL, CAJERO, SOPORTE o CAJACOLEGIO");
}
}

QString NombreBaseDatosPorDefecto()
{
    return QStringLiteral("Pelmar.db");
}

DatosAcceso InterpretarAcceso(const QStringList& lineas, const QString& carpetaPrograma)
{
    const QString l1 = lineas.value(0).trimmed();
    const QString l2 = lineas.value(1);
    DatosAcceso d;
    const QString archivo = carpetaPrograma + QStringLiteral("/acceso");
    // A NUL or another control character would make a path that names no file, or a mode nobody
    // knows: the line is named, not a missing database. (A tab is a blank here, as it always was.)
    for (int i = 0; i < 3; ++i) {
        const QString falta = FaltaTexto(lineas.value(i), QStringLiteral("La línea %1 del archivo %2").arg(i + 1).arg(archivo), ClaseTexto::Nota);
        if (!falta.isEmpty()) {
            d.problema = falta + QStringLiteral(" Corríjala y vuelva a abrir el programa.");
            return d;
        }
    }
    // A first line without a second would quietly sell into a database of its own beside the
    // program (invoice numbers from 1 again): refused, never the default in its place.
    if (!l1.isEmpty() && l2.trimmed().isEmpty()) {
        d.problema = QStringLiteral("El archivo %1 indica la base de datos %2 en la línea 1, pero le falta la línea 2 "
                                    "(una etiqueta de 13 caracteres seguida del modo del terminal: %3). "
                                    "Complete la línea 2 y vuelva a abrir el programa; no se abrirá otra base de datos en su lugar.")
                         .arg(archivo, DireccionServidor::Es(l1) ? DireccionServidor::Visible(l1) : l1, listaModos());
    }
    if (l1.isEmpty() || l2.trimmed().isEmpty()) {
        d.carpeta = carpetaPrograma + u'/';
        d.nombre = NombreBaseDatosPorDefecto();
        d.ruta = d.carpeta + d.nombre;
        return d;
    }
    d.porDefecto = false;
    d.url = lineas.value(2);
    d.modo = l2.mid(LargoEtiqueta).trimmed().toUpper();
    d.etiqueta = l2.left(LargoEtiqueta).trimmed();
    // A mode nobody knows would start a terminal that behaves as none of them, told only in a
    // title bar a till does not show.
    if (l2.size() < LargoEtiqueta || (!d.modo.isEmpty() && !modosConocidos().contains(d.modo)))
        d.problema = QStringLiteral("La línea 2 del archivo %1 («%2») no indica un modo de terminal válido: debe llevar "
                                    "una etiqueta de exactamente 13 caracteres seguida del modo (%3). "
                                    "Corríjala y vuelva a abrir el programa.")
                         .arg(archivo, l2, listaModos());
    if (DireccionServidor::Es(l1)) {
        d.ruta = l1;
        d.nombre = DireccionServidor::Leer(l1).base;
        return d;
    }
    QString ruta = QString(l1).replace(u'\\', u'/');
    if (QDir::isRelativePath(ruta))
        ruta = carpetaPrograma + u'/' + ruta;
    d.ruta = ruta;
    const int barra = int(ruta.lastIndexOf(u'/'));
    d.carpeta = ruta.left(barra + 1);
    d.nombre = ruta.mid(barra + 1);
    return d;
}

QString LeerAcceso()
{
    const DatosAcceso d = InterpretarAcceso(LeerArchivo(RutaAplicacion() + QStringLiteral("/acceso")), RutaAplicacion());
    if (!d.problema.isEmpty())
        return d.problema;
    RutaBaseDatos = d.ruta;
    CarpetaBaseDatos = d.carpeta;
    NombreBaseDatos = d.nombre;
    UrlServicioWeb = d.url;
    ModoTerminal = d.modo;
    // On the server an administrator sees which terminal holds what.
    clsConnAdmin::setNombreAplicacion(QStringList{QStringLiteral("Pelmar"), d.etiqueta, d.modo}.join(u' ').simplified());
    return {};
}

bool ExcedeTamanoBaseDatos(qint64 bytes)
{
    return bytes > 600'500'000;   // past 600 MB, counted to the nearest MB (600,5 is still 600)
}
