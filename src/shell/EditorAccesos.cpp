/*
 * Turns the function list of a profile into editor rows, flips marks when rows are touched, and
 * collects the functions marked "Si". Filas builds the rows, Tocar edits them in place, and
 * Habilitadas produces the list that DAO_Accesos::registrar writes.
 */
#include "shell/EditorAccesos.h"

QVector<EditorAccesos::Fila> EditorAccesos::Filas(const ColeccionOrdenada<clsFuncion>& funciones)
{
    QVector<Fila> filas;
    QString entidad;
    bool primera = true;
    for (const auto& [nombre, f] : funciones) {
        // A heading is added whenever the entity differs from the previous row's. An entity's
        // functions form one block only when they arrive consecutively.
        if (primera || f.entidad != entidad) {
            filas.append({0, QString(), f.entidad, QString()});
            entidad = f.entidad;
            primera = false;
        }
        filas.append({f.id, f.entidad, f.Funcion, f.Habilitado ? QStringLiteral("Si") : QStringLiteral("No")});
    }
    return filas;
}

namespace {
void voltear(EditorAccesos::Fila& f)
{
    f.habilitado = f.habilitado == QLatin1String("No") ? QStringLiteral("Si") : QStringLiteral("No");
}
}

void EditorAccesos::Tocar(QVector<Fila>& filas, int fila)
{
    if (fila < 0 || fila >= filas.size())
        return;
    if (!filas[fila].Encabezado()) {
        voltear(filas[fila]);
        return;
    }
    if (fila + 1 >= filas.size())
        return;
    // A heading has no entity of its own, so the block's entity is read from the row below it.
    const QString entidad = filas[fila + 1].entidad;
    // Each row is flipped on its own, not set to one value: a block of Si, No becomes No, Si.
    for (int i = fila + 1; i < filas.size() && filas[i].entidad == entidad && !filas[i].Encabezado(); ++i)
        voltear(filas[i]);
}

ColeccionOrdenada<clsFuncion> EditorAccesos::Habilitadas(const QVector<Fila>& filas, const QString& acceso)
{
    ColeccionOrdenada<clsFuncion> lista;
    for (const Fila& f : filas) {
        if (f.id > 0 && f.habilitado == QLatin1String("Si")) {
            clsFuncion x;
            x.acceso = acceso;
            x.id = f.id;
            x.entidad = f.entidad;
            x.Funcion = f.funcion;
            x.Habilitado = true;
            // Keyed by the id as text; headings and "No" rows are skipped.
            lista.Add(QString::number(f.id), x);
        }
    }
    return lista;
}
