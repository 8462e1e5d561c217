#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// Table reservations with their deposits. The reserved day is FechaReserva.
static const RegistroEsquema registroEsquemaReservas(QStringLiteral("reservas"), 180, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RESERVAS (IdCodigo {ENTERO} PRIMARY KEY, Fecha {FECHA}, Nombre {TEXTO}, Telefono {TEXTO}, "
            "FechaReserva {FECHA}, Hora {TEXTO}, Personas {ENTERO}, Mesa {TEXTO}, Abono {DOBLE} DEFAULT 0, "
            "Detalles {TEXTO}, Especie {TEXTO}, Estado {TEXTO}, IdTercero {ENTERO} DEFAULT 0)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX RESERVAS_FECHARESERVA ON RESERVAS (FechaReserva)"));
    },
    // The database numbers the reservations, so that two terminals never take the same number;
    // IdFactura is the invoice whose payment consumed the deposit (0 while none), which leaves
    // IdTercero to the customer. The lists read by registration day and by state.
    [](clsConnAdmin& c) {
        const QString columnas = QStringLiteral("IdCodigo, Fecha, Nombre, Telefono, FechaReserva, Hora, Personas, Mesa, Abono, Detalles, "
                                                "Especie, Estado, IdTercero");
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RESERVAS_NUEVA (IdCodigo {ID}, Fecha {FECHA}, Nombre {TEXTO}, Telefono {TEXTO}, "
            "FechaReserva {FECHA}, Hora {TEXTO}, Personas {ENTERO}, Mesa {TEXTO}, Abono {DOBLE} DEFAULT 0, "
            "Detalles {TEXTO}, Especie {TEXTO}, Estado {TEXTO}, IdTercero {ENTERO} DEFAULT 0, IdFactura {ENTERO} NOT NULL DEFAULT 0)"));
        c.comando(QStringLiteral("INSERT INTO RESERVAS_NUEVA (%1) SELECT %1 FROM RESERVAS").arg(columnas));
        c.comando(QStringLiteral("DROP TABLE RESERVAS"));
        c.comando(QStringLiteral("ALTER TABLE RESERVAS_NUEVA RENAME TO RESERVAS"));
        if (c.motor() == Motor::PostgreSQL)
            c.Query(QStringLiteral("SELECT setval(pg_get_serial_sequence('reservas', 'idcodigo'), "
                                   "COALESCE((SELECT MAX(IdCodigo) FROM RESERVAS), 0) + 1, false)"));
        // A deposit an invoice of the open day consumed left its closing row there, with the
        // invoice then kept in IdTercero: the annulment of that invoice still finds it.
        c.comando(QStringLiteral(
            "UPDATE RESERVAS SET IdFactura = IdTercero WHERE Estado = 'Cumplida' AND IdTercero > 0 AND EXISTS "
            "(SELECT 1 FROM COMANCYG WHERE COMANCYG.IdMesa = '88' AND COMANCYG.Mesero LIKE 'CENTRAL RESERVAS%' "
            "AND COMANCYG.IdFactura = CAST(RESERVAS.IdCodigo AS TEXT))"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX RESERVAS_FECHARESERVA ON RESERVAS (FechaReserva)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX RESERVAS_FECHA ON RESERVAS (Fecha)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX RESERVAS_ESTADO ON RESERVAS (Estado, FechaReserva)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX RESERVAS_FACTURA ON RESERVAS (IdFactura)"));
    },
});
