#include "shell/ReglasClave.h"

bool ClaveInsegura(const QString& clave)
{
    if (clave.size() < 3)
        return true;
    for (int n = 1; n <= ClavePorDefecto.size(); ++n)
        if (clave.endsWith(ClavePorDefecto.left(n)))
            return true;
    return false;
}

bool PerfilIngresa(const QString& acceso)
{
    const QString a = acceso.trimmed();
    return a.compare(QLatin1String("CLIENTE"), Qt::CaseInsensitive) != 0
        && a.compare(QLatin1String("PROVEEDOR"), Qt::CaseInsensitive) != 0;
}

QString TextoIngreso(int idEmpleado, const QString& clave)
{
    return QString::number(idEmpleado) + clave;
}
