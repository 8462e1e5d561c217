#pragma once
#include "parties/RegistroTercero.h"

#include <QString>
#include <QVector>

// The third party picked or typed to be the customer of an invoice (or of a delivery or a
// remission), registered or updated with the customer role on accept; for a party that works
// with branches, the branch chosen. The results survive the use, as callers read them after.
class ClienteFactura {
public:
    // The role the party takes on accept: a customer for an invoice, a delivery or goods sent; a
    // supplier for goods received from him. Whatever other roles he has, he keeps.
    enum class Rol { Cliente, Proveedor };
    Rol rol = Rol::Cliente;

    // Every use starts from an empty record and no branch: nothing of an earlier party leaks
    // into a new one typed in.
    void Iniciar();

    // A party picked from a search list by its id. False when it has no name (nothing shown).
    bool Elegir(int idTercero);
    const RegistroTercero& Tercero() const { return m_tercero; }
    // The boxes of a shown party: two blanks before the document and the name, as the list shows them.
    QString DocumentoMostrado() const { return QStringLiteral("  ") + m_tercero.IdDocumento; }
    QString NombreMostrado() const { return QStringLiteral("  ") + m_tercero.Nombre; }
    // The party works with branches: "Agregar Sucursal" shows.
    bool AgregarSucursalVisible() const { return m_tercero.SyA; }
    // The branches listed (those with a name); the frame shows when there are any or SyA is on.
    QVector<RegistroSucursal> Sucursales() const;
    bool SucursalesVisibles() const { return m_tercero.SyA || !Sucursales().isEmpty(); }
    void ElegirSucursal(const QString& idSyA) { CodSucursal = idSyA; }

    // "Grabar" of the new-branch panel: refused (told) when the name is already used in that
    // municipality; otherwise added to the shown party, which becomes one that works with branches.
    bool GrabarSucursal(const QString& nombre, const QString& direccion, const QString& municipio, const QString& codigoMunicipio,
                        const QString& telefono);

    enum class Campo { Ninguno, Documento, Nombre, Sucursal };
    // "Aceptar": the first missing field is told and nothing is written. Otherwise the shown
    // party is updated (or a new one inserted) with the boxes, given the role, in one
    // transaction, and the results are set.
    Campo Aceptar(const QString& documento, const QString& nombre, const QString& direccion, const QString& ciudad,
                  const QString& telefono);
    // "Cancelar": no party chosen.
    void Cancelar();

    // Results.
    int idTercero = 0;
    int Cerrado = 0;            // 1 accepted, 2 cancelled
    QString NombreCliente;      // the name box as shown
    QString Telefono;
    QString Direccion;
    QString CodSucursal;

private:
    RegistroTercero m_tercero;
};
