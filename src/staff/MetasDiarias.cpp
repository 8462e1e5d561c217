/*
 * Keeps each business date's sales goal in the Comision column of that date's Program row named
 * NombreMeta. Cargar reads the stored goals of the whole window in one query and makes one Meta
 * per date, leaving dates without a stored value unset. Guardar writes the set goals back by
 * updating the row, or inserting it when there is none.
 */
#include "staff/MetasDiarias.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "staff/DAO_Program.h"

#include <QHash>

namespace MetasDiarias {

QVector<QDate> Ventana(const QDate& fechaTrabajo)
{
    QVector<QDate> r;
    // -5 to 13 inclusive gives 19 dates; for 10 March the window runs from 5 March to 23 March.
    for (int i = -5; i <= 13; ++i)
        r << fechaTrabajo.addDays(i);
    return r;
}

std::optional<Dinero> Leer(const QDate& fecha)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Comision FROM Program WHERE Nombre = ? AND Fecha = ?"),
                                    {QString::fromLatin1(NombreMeta), fecha});
    // A missing row and a row whose Comision is null both count as no goal.
    if (rs.Eof() || rs.Field(QStringLiteral("Comision")).isNull())
        return std::nullopt;
    return Dinero::DeCampo(rs.Field(QStringLiteral("Comision")));
}

QVector<Meta> Cargar(const QDate& fechaTrabajo)
{
    const QVector<QDate> fechas = Ventana(fechaTrabajo);
    QHash<QDate, Dinero> guardadas;
    // Fecha is read back as text and parsed as an ISO date so it can match the window's QDate
    // keys; a text that does not parse gives an invalid key that matches no date.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Fecha, Comision FROM Program WHERE Nombre = ? AND Fecha >= ? AND Fecha <= ? "
                                                        "AND Comision IS NOT NULL"),
                                         {QString::fromLatin1(NombreMeta), fechas.first(), fechas.last()});
         !rs.Eof(); rs.MoveNext())
        guardadas.insert(QDate::fromString(rs.Texto(QStringLiteral("Fecha")), Qt::ISODate), Dinero::DeCampo(rs.Field(QStringLiteral("Comision"))));
    QVector<Meta> r;
    for (const QDate& f : fechas) {
        Meta m{f, std::nullopt, DAO_Program::NombreDiaSemana(f)};
        if (guardadas.contains(f))
            m.valor = guardadas.value(f);
        r << m;
    }
    return r;
}

void Guardar(const QVector<Meta>& metas)
{
    EnTransaccion(*ConnAdmin, [&] {
        for (const Meta& m : metas) {
            if (!m.valor || !m.fecha.isValid())
                continue;
            const int cambiadas = ConnAdmin->comando(QStringLiteral("UPDATE Program SET Comision = ? WHERE Nombre = ? AND Fecha = ?"),
                                                     {m.valor->Campo(), QString::fromLatin1(NombreMeta), m.fecha});
            // No row for that date yet: the inserted goal row carries only name, date and
            // Comision, and its other columns stay null.
            if (cambiadas == 0)
                ConnAdmin->comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Comision) VALUES (?, ?, ?)"),
                                   {QString::fromLatin1(NombreMeta), m.fecha, m.valor->Campo()});
        }
    });
}

QString Texto(const std::optional<Dinero>& valor)
{
    return valor ? valor->Texto() : QStringLiteral("Sin Asignar");
}

}
