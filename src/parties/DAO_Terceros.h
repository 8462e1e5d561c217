#pragma once
#include "data/Recordset.h"
#include "data/Dinero.h"
#include "parties/RegistroSucursal.h"
#include "parties/RegistroTercero.h"

#include <QString>
#include <QVector>

// The register of third parties TERCEROS (customers, suppliers, employees, partners, others,
// each with its role flags) and their branches SUCYAGEN. Every change is queued for the
// central server with its outbox rows in one transaction.
class DAO_Terceros {
public:
    // ---- the register ------------------------------------------------------------------
    // Inserts the party and returns its id; an id above 0 in the record is kept. Blank texts
    // take their defaults ("No Definido"…).
    int InsertarTercero(const RegistroTercero& t);
    // Writes what the record supplies over the party of its id (non-empty texts, the dates of
    // birth, the numbers, the tax and role flags). Start from the loaded party to keep the rest.
    bool ActualizarTercero(const RegistroTercero& t);
    // The party of that id with its branches; the empty record (id 0, empty name, no branch)
    // when there is none.
    RegistroTercero CargarTercero(int idTercero);
    RegistroTercero IdTerceroPorNombre(const QString& nombre);
    RegistroTercero IdTerceroPorTelefono(const QString& telefono);
    RegistroTercero IdTerceroPorDocumento(const QString& documento);
    // Writes the five role flags of the record's party.
    void ActualizarRolesTercero(const RegistroTercero& t);
    // Deletes the party. Refused (told, false) while it has pending entries in the ledger, is
    // a user of the system, or is the reservations desk.
    bool Eliminar(int idTercero);

    // ---- searches and customer figures ---------------------------------------------------
    // Every party: employees and partners ("INTERNO"), suppliers ("EXTERNO"), the rest ("CLIENTE");
    // or only those who are customers.
    Recordset listaNombres(bool soloClientes = false);
    // Statement of a search box (parameter @Item): five parties by name or by telephone.
    static QString ListaClienteTelefono(bool porNombre);
    Recordset ListaClienteDocumento();
    // Customers with their contact data (and their credit limit while "Cupo Crediticio
    // Clientes" is on).
    Recordset ListaClienteGeneral();
    // Parties with a document, suppliers first, each marked EMPLEADO or PROVEEDOR.
    Recordset ListaProveedores();
    Recordset ListaProveedorGeneral();
    // Statements of the search boxes, with the parameter @Item; their first column is IDTERCERO.
    // "INTERNO" parties are users of the system (found by name), "EXTERNO" the others.
    static QString ListaDomunentoSql(bool empleados, int resultados);
    static QString ListaNombreSql(bool conDocumento, int resultados);
    // Products bought by the customer (today and the history not reset): NOMBREPRODUCTO,
    // FACTURADO, CNT.
    Recordset getConsumoClienteRs(int idTercero);
    // The customer's history stops counting in its figures.
    void setReiniciarConsumoCliente(int idTercero);
    Dinero getTotalFacturadoCliente(int idTercero);
    int getTotalVisitasCliente(int idTercero);
    // Customers, with id, document, name, address and telephones; one empty element when none.
    QVector<RegistroTercero> getListaClientes();

    // ---- branches ------------------------------------------------------------------------
    Recordset ListaPSyAGRs();
    // A branch of that name already exists in that municipality (any party).
    bool getSucursalNombre(const RegistroSucursal& s);
    // Adds a branch to the party. Its code is the one given, or the municipality's code and
    // the party's next sequence there. Refused (told, false) for a municipality that is not
    // in the list.
    bool RegistrarSucursal(const RegistroTercero& t, const RegistroSucursal& s);
    // Name, address and telephone of the branch; false when it failed.
    bool ModificarSucursal(const RegistroSucursal& s);
    RegistroSucursal getSucursal(const QString& idSyA, const QString& documento);

private:
    RegistroTercero cargarPor(const QString& condicion, const QString& valor);
    void encolar(int idTercero, const QString& funcion);
};
