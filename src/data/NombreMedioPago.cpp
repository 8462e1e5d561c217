/*
 * Names are compared through one key: blanks made single, accents stripped and case folded.
 */
#include "data/NombreMedioPago.h"

#include <QStringList>

namespace NombreMedioPago {

QString Clave(const QString& nombre)
{
    // Form D splits an accented letter into its base and a non-spacing mark, which the loop drops.
    const QString descompuesto = nombre.simplified().normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(descompuesto.size());
    for (const QChar c : descompuesto)
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

bool Es(const QString& nombre, QLatin1String fijo)
{
    return Clave(nombre) == Clave(QString(fijo));
}

bool CreditoCliente(const QString& usuario)
{
    return Clave(usuario.section(u',', 0, 0)) == QLatin1String("cliente");
}

}
