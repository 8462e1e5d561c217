/*
 * Answers this user's rights from its shared rights object and writes its password to PW. The
 * signed-in user is a static built on first use, and setUsuarioActual overwrites it by copy.
 */
#include "shell/clsUsuario.h"
#include "data/clsConnAdmin.h"

clsUsuario::clsUsuario() : m_acceso(QSharedPointer<clsAccesoUsuario>::create()) {}

bool clsUsuario::FuncionActiva(const QString& funcion) const
{
    const auto& f = m_acceso->Funciones();
    // Exists is checked first, so an unknown function gives false without reading an item.
    return f.Exists(funcion) && f.Item(funcion).Habilitado;
}

bool clsUsuario::EntidadActiva(const QString& entidad) const
{
    return m_acceso->Entidades().Valor(entidad, false);
}

bool clsUsuario::Modificar()
{
    return ConnAdmin->comando(QStringLiteral("UPDATE PW SET PW = ? WHERE IDTERCERO = ? "), {m_pw, m_id}) > 0;
}

namespace {
clsUsuario& actual()
{
    static clsUsuario u;
    return u;
}
}

clsUsuario& UsuarioActual() { return actual(); }

void setUsuarioActual(const clsUsuario& u) { actual() = u; }
