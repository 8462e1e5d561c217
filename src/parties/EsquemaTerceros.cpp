#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The register of third parties. It runs before the staff register, whose rows link to it.
static const RegistroEsquema registroEsquemaTerceros(QStringLiteral("terceros"), 25, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE TERCEROS (idTercero {ID}, IdDocumento {TEXTO}, Nombre {TEXTO}, representante {TEXTO}, "
            "TipoDocumento {TEXTO}, Persona {TEXTO}, GranContribuyente {BOOL} NOT NULL DEFAULT 0, "
            "Autorretenedor {BOOL} NOT NULL DEFAULT 0, regimen {TEXTO}, Direccion {TEXTO}, Ciudad {TEXTO}, "
            "Telefono1 {TEXTO}, Telefono2 {TEXTO}, Mail {TEXTO}, Sangre {DOBLE} DEFAULT 0, Comentarios {TEXTO}, "
            "idCliente {TEXTO}, Cupo {DOBLE} DEFAULT 0, FNacimiento {FECHA}, FIngreso {FECHAHORA}, FRetiro {FECHA}, "
            "proveedor {BOOL} NOT NULL DEFAULT 0, cliente {BOOL} NOT NULL DEFAULT 0, empleado {BOOL} NOT NULL DEFAULT 0, "
            "SOCIO {BOOL} NOT NULL DEFAULT 0, OTRO {BOOL} NOT NULL DEFAULT 0, SyA {BOOL} NOT NULL DEFAULT 0)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX TERCEROS_DOCUMENTO ON TERCEROS (IdDocumento)"));
    },
});
