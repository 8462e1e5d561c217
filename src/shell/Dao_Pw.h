#pragma once
#include "data/Recordset.h"
#include "shell/RegistroUsuario.h"
#include "shell/clsUsuario.h"

#include <QStringList>
#include <QVector>

// The register of people PW: staff who sign in, and the customers and suppliers other screens
// file there. Holds no state; every value is bound as a parameter.
class Dao_Pw {
public:
    // The log-in lookup. The typed text is employee code followed by password: every way of
    // cutting it into a code and a password is compared with the rows, code with code and
    // password with password. Exactly one row must match: none, or more than one, gives the
    // empty user. Customer and supplier rows match like any other and carry the rights of their
    // own profile ("CLIENTE" for a customer: school terminals sign customers in).
    clsUsuario getUsuarioClave(const QString& clave);
    RegistroUsuario getPw(int idTercero);
    // Approval texts of three-digit codes: the first three characters are the code. Any row,
    // customers' included.
    RegistroUsuario getPwIdEmpleado(const QString& clave);
    RegistroUsuario getPwNombre(const QString& nombre);
    Recordset propieadadesUsuario(const QString& nombreUsuario);
    // The stored photo of a person, or the default picture.
    QByteArray getImagenUsuario(const QString& nombre);
    QByteArray getImagenDocumento(const QString& nombre, const QString& documento);

    // Whether the person of idTercero has a row.
    bool Existe(int idTercero);
    // The user's row alone, queued for the server; as a level of the caller's transaction, in
    // which DAO_Usuarios writes the person as a party. The new row gets the default password; a
    // picture, when given, is stored as its file bytes.
    void InsertarFila(const RegistroUsuario& usuario, const QByteArray& imagen);
    // Saves the row of the record's person (by IdTercero), the picture only when one is given.
    void ActualizarFila(const RegistroUsuario& usuario, const QByteArray& imagen);
    // Deletes the person's row, by key. The third party stays.
    bool Eliminar(int idTercero);
    // Sets the default password again; true only when the row was written.
    bool InicializarClave(int idTercero);

    // The lowest code from 101 up that no row holds.
    int NuevoIdempleado();
    bool ValidaIdEmpleado(int idTercero, int idEmpleado);
    // True when signing in with this code and password could be confused with another person's
    // (any row signs in): the same typed text, or one that begins the other (the keypad signs in the
    // moment a text matches). idTercero is the person's own row, left out of the comparison.
    bool ClaveAmbigua(int idTercero, int idEmpleado, const QString& clave);

    // Staff rows (never "*", customers or suppliers unless the profile asks for them), by code.
    QVector<RegistroUsuario> getListaUsuarios(const QString& nombre, const QString& acceso);
    QVector<clsUsuario> getEmpleadosImagen(const QString& labores);
    QStringList getLabores();
    // The stylist report's rows of the open day, by MESERO: the commission lines of
    // RendimientoEmpleado, and every ledger entry of the working date as a row of its own
    // (IDCOMANDA 0, its name and concept, zero amounts, TURNO its value with the sign reversed).
    Recordset getValorTurnosRs();
    Recordset UsuariosFiltro(const QString& texto);
    QStringList ListaTerceros(const QString& nombre, const QString& cargo);
    QStringList ListaTercerosCodigo();
    Recordset ListaTercerosAcceso();
    Recordset BuscarUsuariosRs(const QString& nombre, const QString& documento);

    static QByteArray ImagenPorDefecto();
};
