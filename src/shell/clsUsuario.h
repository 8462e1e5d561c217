#pragma once
#include "shell/clsAccesoUsuario.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

// A person of the register as the program holds it: the signed-in user, an authoriser who typed
// a code, or a plain record of a staff list. Copies share the rights object, as references did.
// The photo is kept as the bytes of its picture file; screens decode it.
class clsUsuario {
public:
    clsUsuario();

    QString Nombre() const { return m_nombre.trimmed(); }
    void setNombre(const QString& v) { m_nombre = v.trimmed(); }
    int id() const { return m_id; }
    void setId(int v) { m_id = v; }
    int IdEmpleado() const { return m_idEmpleado; }
    void setIdEmpleado(int v) { m_idEmpleado = v; }
    QString pw() const { return m_pw; }
    void setPw(const QString& v) { m_pw = v; }
    QString Documento() const { return m_documento.trimmed(); }
    void setDocumento(const QString& v) { m_documento = v; }
    QString nick() const { return m_nick; }
    void setNick(const QString& v) { m_nick = v; }
    QString labor() const { return m_labor; }
    void setLabor(const QString& v) { m_labor = v; }
    QString Direccion() const { return m_direccion; }
    void setDireccion(const QString& v) { m_direccion = v; }
    QString Telefono() const { return m_telefono; }
    void setTelefono(const QString& v) { m_telefono = v; }
    QByteArray Imagen() const { return m_imagen; }
    void setImagen(const QByteArray& v) { m_imagen = v; }
    // Name of the access profile the rights were read from.
    QString Perfil() const { return m_perfil; }
    void setPerfil(const QString& v) { m_perfil = v; }

    clsAccesoUsuario& acceso() { return *m_acceso; }
    const clsAccesoUsuario& acceso() const { return *m_acceso; }
    void setAcceso(QSharedPointer<clsAccesoUsuario> a) { m_acceso = a ? a : QSharedPointer<clsAccesoUsuario>::create(); }

    // Rights of this user (not of whoever is signed in). Unknown names and empty users: false.
    bool FuncionActiva(const QString& funcion) const;
    bool EntidadActiva(const QString& entidad) const;
    // Writes pw into this user's PW row; true when the row was written.
    bool Modificar();

    bool Vacio() const { return Nombre().isEmpty(); }

private:
    QString m_nombre;
    int m_id = 0;
    int m_idEmpleado = 0;
    QString m_pw;
    QString m_documento;
    QString m_nick;
    QString m_labor;
    QString m_direccion;
    QString m_telefono;
    QByteArray m_imagen;
    QString m_perfil;
    QSharedPointer<clsAccesoUsuario> m_acceso;
};

// The signed-in user. Never absent: nobody signed in is an empty user.
clsUsuario& UsuarioActual();
void setUsuarioActual(const clsUsuario& u);
