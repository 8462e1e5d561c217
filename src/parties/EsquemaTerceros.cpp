#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

#include <QDateTime>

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
    // The ledger keeps the reservation deposits in account 1 and the prepaid accounts in 2. On a
    // new database (this step runs before the staff register seeds its administrator) party 1
    // is the reservations desk and the numbering of parties starts at 3. An older database
    // keeps its rows: the ledger refuses the entries that would land on a real party.
    [](clsConnAdmin& c) {
        if (c.Query(QStringLiteral("SELECT idTercero FROM TERCEROS WHERE idTercero = 1")).Eof()) {
            c.comando(QStringLiteral(
                "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, representante, TipoDocumento, Persona, regimen, Direccion, "
                "Ciudad, Telefono1, Telefono2, Mail, Comentarios, idCliente, FIngreso, OTRO) "
                "VALUES (1, '', 'CENTRAL RESERVAS', 'No Definido', 'No Definido', 'No definido', 'No Definido', ' ', 'No Definido', "
                "'No Definifo', 'No Definifo', 'No Definido', 'No Definido', '', ?, 1)"),
                      {QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        }
        if (c.motor() == Motor::SQLite)
            c.comando(QStringLiteral("UPDATE sqlite_sequence SET seq = 2 WHERE name = 'TERCEROS' COLLATE NOCASE AND seq < 2"));
        else
            c.Query(QStringLiteral("SELECT setval(pg_get_serial_sequence('terceros', 'idtercero'), "
                                   "GREATEST((SELECT MAX(idTercero) FROM TERCEROS), 2))"));
    },
});
