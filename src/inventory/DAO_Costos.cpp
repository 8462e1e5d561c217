/*
 * Reads current supply costs from the CONSULTACOSTOS view and writes dated snapshots of them to
 * COSTOS. setCosto stores and queues one snapshot in a single transaction. setAllCosto prunes old
 * snapshots and inserts a fresh one for each named supply, also in one transaction.
 */
#include "inventory/DAO_Costos.h"
#include "data/DAO_Comunicaciones.h"
#include "data/FechaTrabajo.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/FechasInventario.h"
#include "data/Runtime.h"

#include <QDate>

QVector<clsCosto> DAO_Costos::getAll()
{
    QVector<clsCosto> r;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CONSULTACOSTOS ORDER BY Codigo")); !rs.Eof(); rs.MoveNext()) {
        clsCosto c;
        c.Codigo = rs.Texto(QStringLiteral("Codigo"));
        c.Nombre = rs.Texto(QStringLiteral("Nombre"));
        c.medida = rs.Texto(QStringLiteral("medida"));
        // Each cost sums its two parts: ipromedio 10 and rpromedio 2.5 give CostoP 12.5. CostoPEPS
        // is not read.
        c.CostoP = rs.Doble(QStringLiteral("ipromedio")) + rs.Doble(QStringLiteral("rpromedio"));
        c.CostoUEPS = rs.Doble(QStringLiteral("iueps")) + rs.Doble(QStringLiteral("rueps"));
        r.append(c);
    }
    return r;
}

void DAO_Costos::setCosto(const clsCosto& c)
{
    EnTransaccion(*ConnAdmin, [&] {
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING *"),
            {FechaTrabajoTexto(), c.Codigo, c.Nombre, c.medida, c.CostoP, c.CostoUEPS, c.CostoPEPS});
        // Queued from the row that RETURNING gives back, inside the insert's transaction.
        DAO_Comunicaciones().EncolarCambio(rs, 17, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    });
}

void DAO_Costos::setAllCosto()
{
    const QDate hoy = FechasInventario::Trabajo();
    EnTransaccion(*ConnAdmin, [&] {
        // Fecha <= today - 90 removes snapshots exactly 90 days old as well.
        ConnAdmin->comando(QStringLiteral("DELETE FROM COSTOS WHERE Fecha <= ?"), {hoy.addDays(-90)});
        // One row per code and name, with names of length 0 left out; CostoPEPS is written as 0.
        ConnAdmin->comando(QStringLiteral(
            "INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS) "
            "SELECT ?, Codigo, Nombre, MAX(medida), MAX(ipromedio + rpromedio), MAX(iueps + rueps), 0 FROM CONSULTACOSTOS "
            "WHERE LENGTH(Nombre) > 0 GROUP BY Codigo, Nombre"),
            {hoy});
    });
}
