#pragma once
#include "data/Runtime.h"
#include "shell/clsFuncion.h"

// The rights of one user: every catalogue function keyed by its name (enabled or not), and the
// entities that some profile uses, true when this user's profile enables one of their functions.
// Keys ignore letter case and are not trimmed. Item() of an absent name raises, as screens that
// read the collection directly expect.
class clsAccesoUsuario {
public:
    ColeccionOrdenada<clsFuncion>& Funciones() { return m_funciones; }
    const ColeccionOrdenada<clsFuncion>& Funciones() const { return m_funciones; }
    void setFunciones(ColeccionOrdenada<clsFuncion> f) { m_funciones = std::move(f); }

    ColeccionOrdenada<bool>& Entidades() { return m_entidades; }
    const ColeccionOrdenada<bool>& Entidades() const { return m_entidades; }
    void setEntidades(ColeccionOrdenada<bool> e) { m_entidades = std::move(e); }

private:
    ColeccionOrdenada<clsFuncion> m_funciones;
    ColeccionOrdenada<bool> m_entidades;
};
