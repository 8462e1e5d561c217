#pragma once
#include "parties/RegistroTercero.h"

#include <QString>

// The register of third parties TERCEROS: what the staff register needs of it.
class DAO_Terceros {
public:
    // Inserts the party and returns its id; an id above 0 in the record is kept.
    int InsertarTercero(const RegistroTercero& t);
    // Writes what the record supplies over the party of its id.
    bool ActualizarTercero(const RegistroTercero& t);
    // Rewrites the five role flags of the party of the record's id from the record; queues nothing.
    void ActualizarRolesTercero(const RegistroTercero& t);
    // The party of that id; the empty record (id 0, empty name) when there is none.
    RegistroTercero CargarTercero(int idTercero);
    RegistroTercero IdTerceroPorDocumento(const QString& documento);
    // Statements of the search boxes, with the parameter @Item; their first column is IDTERCERO.
    static QString ListaDomunentoSql(bool empleados, int resultados);
    static QString ListaNombreSql(bool conDocumento, int resultados);
};
