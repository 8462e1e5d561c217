#include "shell/Acceso.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "data/RutaPrograma.h"
#include "data/Utilidades.h"

#include <QDir>
#include <QUrl>

QString UrlServicioWeb;
QString ModoTerminal;

namespace {
constexpr int LargoEtiqueta = 13;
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

void LeerAcceso()
{
    const DatosAcceso d = InterpretarAcceso(LeerArchivo(RutaAplicacion() + QStringLiteral("/acceso")), RutaAplicacion());
    RutaBaseDatos = d.ruta;
    CarpetaBaseDatos = d.carpeta;
    NombreBaseDatos = d.nombre;
    UrlServicioWeb = d.url;
    ModoTerminal = d.modo;
    // On the server an administrator sees which terminal holds what.
    clsConnAdmin::setNombreAplicacion(QStringList{QStringLiteral("Pelmar"), d.etiqueta, d.modo}.join(u' ').simplified());
}

bool ExcedeTamanoBaseDatos(qint64 bytes)
{
    return RedondearPar(double(bytes) / 1e6, 0) > 600;
}
