#pragma once
#include "data/Runtime.h"
#include "shell/clsFuncion.h"

#include <QStringList>

// The access profiles: ACCESOS (the names), Acceso_Funcion (the enabled functions of each) and
// the function catalogue FUNCIONES. Profile names compare without regard to letter case.
class DAO_Accesos {
public:
    // Records a new profile, upper-cased. An existing name raises.
    void crearAcceso(const QString& acceso);
    // Rewrites the profile's functions from the list, all or nothing. On failure shows the
    // error and answers false; the profile keeps what it had.
    bool registrar(const ColeccionOrdenada<clsFuncion>& lista, const QString& acceso);
    // crearAcceso and registrar in one transaction: a new profile never exists half written.
    bool crearYRegistrar(const ColeccionOrdenada<clsFuncion>& lista, const QString& acceso);
    // Every catalogue function, by entity and name, marked enabled or not for the profile.
    ColeccionOrdenada<clsFuncion> getListaFunciones(const QString& acceso);
    // For each entity some profile uses: whether this profile enables one of its functions.
    ColeccionOrdenada<bool> getListaEntidades(const QString& acceso);
    QStringList getAccesos();
    bool existeAcceso(const QString& acceso);

private:
    void escribir(const ColeccionOrdenada<clsFuncion>& lista, const QString& acceso);
    bool conMensaje(const std::function<void()>& trabajo);
};
