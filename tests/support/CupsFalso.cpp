#include "CupsFalso.h"
#include "printing/Impresora.h"

#include <QDir>
#include <QFile>

CupsFalso::CupsFalso() : m_path(qgetenv("PATH"))
{
    QDir(m_dir.path()).mkpath(QStringLiteral("opciones"));
    QDir(m_dir.path()).mkpath(QStringLiteral("trabajos"));
    const QByteArray d = m_dir.path().toUtf8();
    escribir(QStringLiteral("lpstat"), "#!/bin/sh\n"
                                       "case \"$1\" in\n"
                                       "  -e) cat '" + d + "/colas' 2>/dev/null ;;\n"
                                       "  -d) [ -f '" + d + "/predeterminada' ] && echo \"system default destination: $(cat '" + d +
                                           "/predeterminada')\" || echo 'no system default destination' ;;\n"
                                       "esac\n",
             true);
    escribir(QStringLiteral("lpoptions"), "#!/bin/sh\n"
                                          "if [ -f \"" + d + "/opciones/$2\" ]; then cat \"" + d + "/opciones/$2\"; exit 0; fi\n"
                                          "echo 'lpoptions: The printer or class does not exist.' >&2\n"
                                          "exit 1\n",
             true);
    escribir(QStringLiteral("lp"), "#!/bin/sh\n"
                                   "if [ -f '" + d + "/lpfalla' ]; then echo 'lp: Error - The printer or class does not exist.' >&2; exit 1; fi\n"
                                   "n=$(ls '" + d + "/trabajos' | wc -l)\n"
                                   "cat > \"" + d + "/trabajos/$(printf %04d \"$n\")-$2\"\n",
             true);
    qputenv("PATH", d + ':' + m_path);
    Impresoras::UsarSistema();
}

CupsFalso::~CupsFalso()
{
    qputenv("PATH", m_path);
    Impresoras::UsarSistema();
}

void CupsFalso::escribir(const QString& nombre, const QByteArray& contenido, bool ejecutable)
{
    QFile f(m_dir.path() + u'/' + nombre);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    f.close();
    if (ejecutable)
        f.setPermissions(QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
}

void CupsFalso::Cola(const QString& nombre, const QString& opciones)
{
    if (!m_colas.contains(nombre))
        m_colas << nombre;
    escribir(QStringLiteral("colas"), m_colas.join(u'\n').toUtf8() + '\n');
    escribir(QStringLiteral("opciones/") + nombre, opciones.toUtf8() + '\n');
}

void CupsFalso::ColaCruda(const QString& nombre)
{
    Cola(nombre, QStringLiteral("copies=1 device-uri=usb://Impresora/Recibos printer-info='%1' printer-is-accepting-jobs=true "
                                "printer-make-and-model='Local Raw Printer' printer-state=3 printer-state-reasons=none")
                     .arg(nombre));
}

void CupsFalso::Predeterminada(const QString& nombre)
{
    escribir(QStringLiteral("predeterminada"), nombre.toUtf8());
}

void CupsFalso::LpFalla(bool falla)
{
    if (falla)
        escribir(QStringLiteral("lpfalla"), "1");
    else
        QFile::remove(m_dir.path() + QStringLiteral("/lpfalla"));
}

QList<QByteArray> CupsFalso::Trabajos(const QString& cola) const
{
    QList<QByteArray> r;
    QDir d(m_dir.path() + QStringLiteral("/trabajos"));
    for (const QString& f : d.entryList(QDir::Files, QDir::Name)) {
        if (f.mid(5) != cola)
            continue;
        QFile archivo(d.filePath(f));
        archivo.open(QIODevice::ReadOnly);
        r << archivo.readAll();
    }
    return r;
}
