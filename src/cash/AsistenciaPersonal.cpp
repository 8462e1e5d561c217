/*
 * Builds and confirms the staff attendance of the working date. Cargar reads that date's schedule
 * rows from Program and marks each with the clock-in rule or an earlier confirmation. Confirmar
 * writes the marks and notes back inside one transaction and opens the next date's row.
 */
#include "cash/AsistenciaPersonal.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/clsUsuario.h"

#include <QDate>
#include <QTime>

namespace asistencia_personal {

// The goal row's name: Cargar skips it and Confirmar never writes it.
const QString kMeta = QStringLiteral("Meta Asignada");

// The hour of a clock time "HH:mm:ss" or "H:mm:ss"; nullopt when it is neither.
std::optional<int> hora(const QString& t)
{
    const QString s = t.trimmed();
    // 8 characters is "HH:mm:ss" and 7 is "H:mm:ss"; the hour is what comes before the last six,
    // so "9:30:00" gives 9.
    if (s.size() != 8 && s.size() != 7)
        return std::nullopt;
    bool ok = false;
    const int h = s.left(s.size() - 6).toInt(&ok);
    return ok ? std::optional<int>(h) : std::nullopt;
}

}

namespace AsistenciaPersonal {

QString Marca(const QString& entrada, const QString& salida, const QString& lugar, int accesos, const QString& confirmacion)
{
    // An earlier "Si" or "No" stands as it is, whatever the clock times say.
    if (confirmacion.size() == 2)
        return confirmacion;
    const auto e = asistencia_personal::hora(entrada);
    auto s = asistencia_personal::hora(salida);
    if (!e || !s)
        return QStringLiteral("No");
    // An exit at 2 counts as 26, so 18:00 to 2:00 is 8 hours.
    if (*s < 5)
        *s += 24;
    return *s - *e >= 8 && lugar != QLatin1String("XX") && accesos >= 2 ? QStringLiteral("Si") : QStringLiteral("No");
}

QVector<LineaAsistencia> Cargar()
{
    QVector<LineaAsistencia> r;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM Program WHERE Fecha = ? AND Nombre <> ? ORDER BY Nombre"),
                                    {FechaTrabajoTexto(), asistencia_personal::kMeta});
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaAsistencia l;
        l.Nombre = rs.Texto(QStringLiteral("Nombre"));
        l.Marca = Marca(rs.Texto(QStringLiteral("Entrada")), rs.Texto(QStringLiteral("Salida")), rs.Texto(QStringLiteral("lugar")),
                        static_cast<int>(rs.Entero(QStringLiteral("Accesos"))), rs.Texto(QStringLiteral("Confirmacion")));
        // The stored note carries the confirmation's "x" in front: shown without it, so that
        // confirming again does not pile them up.
        l.Notas = rs.Texto(QStringLiteral("Detalle"));
        if (l.Notas.startsWith(u'x'))
            l.Notas.remove(0, 1);
        r << l;
    }
    return r;
}

int Confirmar(const QVector<LineaAsistencia>& lineas)
{
    int sinJustificar = 0;
    const QString usuario = UsuarioActual().Nombre();
    const QString hoy = FechaTrabajoTexto();
    // The following date, checked below for its open schedule row.
    const QString manana = QDate::fromString(hoy, Qt::ISODate).addDays(1).toString(Qt::ISODate);
    EnTransaccion(*ConnAdmin, [&] {
        for (const LineaAsistencia& l : lineas) {
            // Counted before the name checks, so rows skipped below still count.
            if (l.Marca == QLatin1String("No") && l.Notas.trimmed().size() < 5)
                ++sinJustificar;
            if (l.Nombre.isEmpty() || l.Nombre == asistencia_personal::kMeta)
                continue;
            // The "x" that Cargar strips again.
            QString detalle = QStringLiteral("x") + l.Notas;
            if (l.Nombre == usuario)
                detalle = CortarCaracteres(detalle + QStringLiteral("  Confirmo a las ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), 30);
            ConnAdmin->comando(QStringLiteral("UPDATE Program SET Detalle = ?, Confirmacion = ?, Dia = 'Cerrado' WHERE Fecha = ? AND Nombre = ?"),
                               {detalle, l.Marca, hoy, l.Nombre});
        }
        Recordset n = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Fecha = ?"), {manana});
        // The new row has place "XX", which the clock-in rule marks "No" until the place changes.
        if (n.Field(0).toInt() == 0 && !usuario.isEmpty())
            ConnAdmin->comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Dia, lugar) VALUES (?, ?, 'Abierto', 'XX')"), {usuario, manana});
    });
    return sinJustificar;
}

}
