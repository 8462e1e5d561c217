/*
 * Reads and writes Program, which holds one attendance row per person and date plus the daily goal
 * row. setIngreso records the current user's sign-in on the right business date and queues the row
 * for the server. The lists catch ErrorBD, show it, and return an empty recordset. The attendance
 * readers turn rows into clsAsistencia values or a memory recordset with the worked time.
 */
#include "staff/DAO_Program.h"
#include "staff/MetasDiarias.h"
#include "data/Interlocutor.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/ErrorBD.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/Utilidades.h"
#include "shell/clsUsuario.h"
#include "staff/AsistenciaIndividual.h"

#include <functional>

void DAO_Program::setIngreso()
{
    setIngreso(FechaTrabajo(), QTime::currentTime());
}

void DAO_Program::setIngreso(const QDate& fechaTrabajo, const QTime& ahora)
{
    const QString nombre = UsuarioActual().Nombre();
    const QString hora = ahora.toString(QStringLiteral("HH:mm:ss"));
    const QString d = fechaTrabajo.toString(Qt::ISODate);

    // Any row of the working date marked "Cerrado" makes the whole date count as closed.
    Recordset dia = ConnAdmin->Query(QStringLiteral("SELECT Dia FROM Program WHERE Fecha = ? ORDER BY Nombre"), {d});
    bool cerrado = false;
    for (; !dia.Eof(); dia.MoveNext())
        cerrado = cerrado || dia.Texto(QStringLiteral("Dia")) == QLatin1String("Cerrado");
    // An empty working date is the day after a closed one; but a schedule with no attendance at all is
    // a new database, whose first sign-in belongs to the working date itself.
    const bool primeraVez = dia.RecordCount() == 0
        && ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Nombre <> 'Meta Asignada'")).Field(0).toInt() == 0;
    // Rows present and none closed: the working date. Any closed, or no rows while other people's
    // rows exist elsewhere: the next day. A table with no personal rows at all: the working date.
    const QString e = ((dia.RecordCount() == 0 && !primeraVez) || cerrado) ? fechaTrabajo.addDays(1).toString(Qt::ISODate) : d;

    // Read before the transaction, so the branch below depends on the row as it was before this
    // sign-in.
    const Recordset previa = ConnAdmin->Query(QStringLiteral("SELECT Entrada, Accesos FROM Program WHERE Nombre = ? AND Fecha = ?"), {nombre, e});
    bool bienvenida = false;
    EnTransaccion(*ConnAdmin, [&] {
        // First sign-in of the date: inserted with Accesos 1 and welcomed.
        if (previa.Eof()) {
            ConnAdmin->comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Dia, Accesos) VALUES (?, ?, ?, ?, ?, 1)"),
                               {nombre, e, ajustes().identidad.NombreEstablecimiento, hora, QStringLiteral("Abierto")});
            bienvenida = true;
        } else if (!previa.Texto(QStringLiteral("Entrada")).isEmpty()) {
            ConnAdmin->comando(QStringLiteral("UPDATE Program SET Salida = ?, Accesos = ?, Dia = ? WHERE Nombre = ? AND Fecha = ?"),
                               {hora, previa.Entero(QStringLiteral("Accesos")) + 1, QStringLiteral("Abierto"), nombre, e});
        } else {
            // The row exists without an entry, as when it was only scheduled: the entry is filled,
            // Accesos restarts at 1, and the person is welcomed.
            ConnAdmin->comando(QStringLiteral("UPDATE Program SET Entrada = ?, Accesos = 1, Dia = ? WHERE Nombre = ? AND Fecha = ?"),
                               {hora, QStringLiteral("Abierto"), nombre, e});
            bienvenida = true;
        }
        // The server gets the row as it now stands.
        const Recordset fila = ConnAdmin->Query(QStringLiteral("SELECT * FROM Program WHERE Nombre = ? AND Fecha = ?"), {nombre, e});
        // Queued inside the same EnTransaccion call as the write it mirrors.
        DAO_Comunicaciones().EncolarCambio(fila, 15, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    });
    // Reached only if EnTransaccion returns normally.
    if (bienvenida)
        MsgExito(QStringLiteral("    Hoy sera una jornada muy productiva \r\n  Contagiare a todos con mi buena energia \r\n"
                                      "Mi alegria y entusiasmo solo generaran Calidad \r\n\r\n      ")
                           + nombre,
                       QStringLiteral("Bienvenida!"));
}

namespace dao_program {

// The lists of the close and the schedule show their own failure and give no result.
Recordset mostrandoFallo(const QString& titulo, const std::function<Recordset()>& consulta)
{
    // Only ErrorBD is caught; any other exception reaches the caller.
    try {
        return consulta();
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), titulo);
        return {};
    }
}

clsAsistencia asistencia(const Recordset& rs)
{
    clsAsistencia a;
    a.Accesos = int(rs.Entero(QStringLiteral("Accesos")));
    a.Nombre = rs.Texto(QStringLiteral("Nombre"));
    // A Fecha that is not ISO text gives an invalid date, and its day name is then empty.
    a.Fecha = QDate::fromString(rs.Texto(QStringLiteral("Fecha")), Qt::ISODate);
    a.Entrada = rs.Texto(QStringLiteral("Entrada"));
    a.Salida = rs.Texto(QStringLiteral("Salida"));
    a.dia = DAO_Program::NombreDiaSemana(a.Fecha);
    return a;
}

} // namespace dao_program

Recordset DAO_Program::listaConfirmados()
{
    return dao_program::mostrandoFallo(QStringLiteral("Error Program Lista Confirmados"), [] {
        // Only people marked Confirmacion 'Si' on the working date are listed, with their PW id
        // and access.
        return ConnAdmin->Query(QStringLiteral(
            "SELECT w.IdTercero AS idTercero, w.Nombre AS usuario, w.Acceso AS cargo FROM Program p INNER JOIN PW w ON w.Nombre = p.Nombre "
            "WHERE p.Fecha = ? AND p.Confirmacion = 'Si'"), {FechaSql(FechaTrabajoTexto())});
    });
}

Recordset DAO_Program::ListaProgramados(const QDate& fecha)
{
    return dao_program::mostrandoFallo(QStringLiteral("Error Program Lista "), [&] {
        return ConnAdmin->Query(QStringLiteral("SELECT Nombre, Funcion FROM Program WHERE Fecha = ?"), {fecha});
    });
}

QVector<clsAsistencia> DAO_Program::getAsistenciaIndividual(const QString& nombre)
{
    return getAsistenciaIndividual(nombre, FechaTrabajo().month(), FechaTrabajo().year());
}

QVector<clsAsistencia> DAO_Program::getAsistenciaIndividual(const QString& nombre, int mes, int anio)
{
    QVector<clsAsistencia> r;
    const QDate desde(anio, mes, 1);
    // A month outside 1..12 or an invalid year gives no rows.
    if (!desde.isValid())
        return r;
    // Only that month of that year: rows of the same month of other years stay out.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM Program WHERE Nombre = ? AND Fecha >= ? AND Fecha < ? ORDER BY Fecha"),
                                         {nombre.trimmed(), desde, desde.addMonths(1)});
         !rs.Eof(); rs.MoveNext())
        r << dao_program::asistencia(rs);
    return r;
}

Recordset DAO_Program::getAllRs(const QDate& desde, const QDate& hasta)
{
    QVector<QVariantList> filas;
    // The goal row is skipped, and Entrada and Salida are read as text so each row can get its
    // worked time.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Fecha, Nombre, Entrada, Salida FROM Program WHERE Fecha >= ? AND Fecha <= ? "
                                                        "AND Nombre <> ? ORDER BY Fecha, Nombre"),
                                         {desde, hasta, QString::fromUtf8(MetasDiarias::NombreMeta)});
         !rs.Eof(); rs.MoveNext()) {
        const QString entrada = rs.Texto(QStringLiteral("Entrada")), salida = rs.Texto(QStringLiteral("Salida"));
        filas << QVariantList{rs.Field(QStringLiteral("Fecha")), rs.Field(QStringLiteral("Nombre")), entrada, salida,
                              AsistenciaIndividual::CalcularTiempoTrabajado(entrada, salida)};
    }
    // The titles become the columns, in the same order as each row's values.
    return RecordsetMemoria({QStringLiteral("FECHA"), QStringLiteral("NOMBRE"), QStringLiteral("HORA ENTRADA (HH:mm:ss)"),
                             QStringLiteral("HORA SALIDA (HH:mm:ss)"), QStringLiteral("HORAS TRABAJADAS (HH:mm)")},
                            filas);
}

QString DAO_Program::NombreDiaSemana(const QDate& fecha)
{
    static const char* const nombres[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
    // The array starts on Sunday, so a DiaSemana of 1 gives "Domingo" and 7 gives "Sabado"; an
    // invalid date gives an empty name.
    return fecha.isValid() ? QString::fromLatin1(nombres[DiaSemana(fecha) - 1]) : QString();
}
