// The staff day book: worked time, the Monday-first calendar, the month's attendance and the
// clock-in as the server receives it.
#include "staff/FixturePersonal.h"
#include "data/TablaCruzada.h"
#include "staff/AsistenciaIndividual.h"
#include "staff/MetasDiarias.h"
#include "staff/DAO_Program.h"

#include <gtest/gtest.h>

TEST(TiempoTrabajado, EntradasYSalidasDeLaJornada)
{
    // Each case is an entry time, an exit time and the expected worked time as H:MM, or "---" when
    // either time is missing or unreadable. Times before 05:00 count as the previous business day
    // plus 24 hours: 02:10 becomes 26:10, and 26:10 − 22:15 = 3:55. 04:50 becomes 28:50, while
    // 05:10 stays, so 5:10 − 28:50 = −23:40.
    struct Caso { const char* entrada; const char* salida; const char* tiempo; } casos[] = {
        {"08:00:00", "17:30:00", "9:30"},
        {"22:15:00", "02:10:00", "3:55"},    // past midnight belongs to the business day
        {"05:30:00", "14:00:00", "8:30"},    // 05:00 already is the new day: not 24 hours more
        {"04:50:00", "05:10:00", "-23:40"},  // 04:50 is the end of the night before
        {"9:05:00", "17:00:00", "7:55"},     // one hour digit
        {"23:50:00", "00:10:00", "0:20"},
        {"12:00:00", "12:00:00", "0:00"},
        {"08:00:00", "", "---"},             // one log-in only
        {"", "17:00:00", "---"},
        {"", "", "---"},
        {"ocho", "17:00:00", "---"},
    };
    // On failure the streamed pair shows which case broke.
    for (const auto& c : casos)
        EXPECT_EQ(AsistenciaIndividual::CalcularTiempoTrabajado(QString::fromLatin1(c.entrada), QString::fromLatin1(c.salida)),
                  QString::fromLatin1(c.tiempo))
            << c.entrada << " - " << c.salida;
}

TEST(CalendarioAsistencia, LunesPrimeroYSemanasQueBajanTrasElDomingo)
{
    // Any date in the month selects it, so the 14th and the 20th work as well as the 1st. Monday
    // is column 0 and Sunday column 6. September 2024 puts day 1 at row 0 column 6. Days 2–8 fill
    // row 1, and so on until day 30 at row 5 column 0. February 2021 starts on a Monday and ends
    // at row 3 column 6.
    struct Caso { QDate mes; int dias; int columnaDelUno; int ultimaFila; int columnaDelUltimo; } casos[] = {
        {{2024, 9, 14}, 30, 6, 5, 0},   // September 2024 starts on a Sunday: last column, then a row lower
        {{2024, 1, 20}, 31, 0, 4, 2},   // January 2024 starts on a Monday
        {{2024, 2, 1}, 29, 3, 4, 3},    // a leap February
        {{2021, 2, 1}, 28, 0, 3, 6},    // four full weeks
    };
    for (const auto& c : casos) {
        const auto celdas = AsistenciaIndividual::Calendario(c.mes);
        ASSERT_EQ(celdas.size(), c.dias) << c.mes.toString().toStdString();
        EXPECT_EQ(celdas.first().fila, 0);
        EXPECT_EQ(celdas.first().columna, c.columnaDelUno);
        EXPECT_EQ(celdas.last().fila, c.ultimaFila);
        EXPECT_EQ(celdas.last().columna, c.columnaDelUltimo);
        // Consecutive days either move one column right, or go from column 6 to column 0 of the
        // next row.
        for (int i = 1; i < celdas.size(); ++i) {
            const auto &a = celdas[i - 1], &b = celdas[i];
            EXPECT_EQ(b.dia, a.dia + 1);
            EXPECT_TRUE(a.columna == 6 ? b.fila == a.fila + 1 && b.columna == 0 : b.fila == a.fila && b.columna == a.columna + 1);
        }
    }
    // The month's name, three spaces, then the year.
    EXPECT_EQ(AsistenciaIndividual::TituloMes(QDate(2025, 3, 9)), QStringLiteral("Marzo   2025"));
    // MesSiguiente gives the first day of the following month and MesAnterior the last day of the
    // previous one, across year ends and a leap February.
    EXPECT_EQ(AsistenciaIndividual::MesSiguiente(QDate(2024, 12, 31)), QDate(2025, 1, 1));
    EXPECT_EQ(AsistenciaIndividual::MesSiguiente(QDate(2024, 1, 31)), QDate(2024, 2, 1));
    EXPECT_EQ(AsistenciaIndividual::MesAnterior(QDate(2024, 1, 15)), QDate(2023, 12, 31));
    EXPECT_EQ(AsistenciaIndividual::MesAnterior(QDate(2024, 3, 1)), QDate(2024, 2, 29));
    EXPECT_EQ(DAO_Program::NombreDiaSemana(QDate(2024, 3, 10)), QStringLiteral("Domingo"));
    EXPECT_EQ(DAO_Program::NombreDiaSemana(QDate(2024, 3, 13)), QStringLiteral("Miercoles"));
    EXPECT_EQ(DAO_Program::NombreDiaSemana(QDate(2024, 3, 16)), QStringLiteral("Sabado"));
    // An invalid date has no day name.
    EXPECT_EQ(DAO_Program::NombreDiaSemana(QDate()), QString());
}

namespace {
// Reuses the staff fixture's helpers, which insert Program rows and employees.
class Asistencia : public PruebaPersonal {};
}

TEST_P(Asistencia, ElMesDeUnaPersonaEsDeEseAnoYEnOrden)
{
    const QString ana = QStringLiteral("ANA O'NEIL");
    // The number after the times is the day's access count (the 20th reads back 3 below). The last
    // argument is the role that the day's people list shows.
    dia(ana, QDate(2024, 3, 20), QStringLiteral("08:00:00"), QStringLiteral("17:30:00"), 3, QStringLiteral("ESTILISTA"));
    dia(ana, QDate(2024, 3, 2), QStringLiteral("22:15:00"), QStringLiteral("02:10:00"), 2);
    dia(ana, QDate(2024, 3, 9));                                              // made ahead, not signed in on
    dia(ana, QDate(2023, 3, 15), QStringLiteral("08:00:00"), QStringLiteral("09:00:00"), 2);   // March of another year
    dia(ana, QDate(2024, 4, 1), QStringLiteral("08:00:00"), {}, 1);
    dia(QStringLiteral("LUIS"), QDate(2024, 3, 20), QStringLiteral("10:00:00"), {}, 1, QStringLiteral("MESERO"));

    // Only March 2024 rows for this name, in date order: the 2023 row, the April row and LUIS's
    // row are left out.
    const auto mes = AsistenciaIndividual::AsistenciaMes(ana, 2024, 3);
    QStringList vistas;
    for (const auto& f : mes)
        vistas << QStringLiteral("%1 %2 %3 %4").arg(f.fecha.toString(Qt::ISODate), f.entrada, f.salida, f.tiempo);
    // The row for the 9th has empty entry and exit, so the empty fields and the "---" are joined
    // by three single spaces.
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("2024-03-02 22:15:00 02:10:00 3:55"), QStringLiteral("2024-03-09   ---"),
                                   QStringLiteral("2024-03-20 08:00:00 17:30:00 9:30")}));
    // The scheduled days come as day numbers of the requested year and month only.
    EXPECT_EQ(AsistenciaIndividual::DiasProgramados(ana, 2024, 3), (QSet<int>{2, 9, 20}));
    EXPECT_EQ(AsistenciaIndividual::DiasProgramados(ana, 2023, 3), (QSet<int>{15}));
    EXPECT_TRUE(AsistenciaIndividual::AsistenciaMes(QStringLiteral("NADIE"), 2024, 3).isEmpty());

    // The ledger screen's view of the working date's month: a row made ahead has no accesses yet.
    const auto objetos = DAO_Program().getAsistenciaIndividual(QStringLiteral(" ANA O'NEIL "));
    ASSERT_EQ(objetos.size(), 3);
    EXPECT_EQ(objetos[1].Accesos, 0);
    // 2 March 2024 was a Saturday.
    EXPECT_EQ(objetos[0].dia, QStringLiteral("Sabado"));
    EXPECT_EQ(objetos[2].Accesos, 3);

    MetasDiarias::Guardar({MetasDiarias::Meta{QDate(2024, 3, 20), Dinero::DePesos(700000), {}}});
    // Both people with their role, sorted by name.
    Recordset dia20 = AsistenciaIndividual::PersonasDelDia(QDate(2024, 3, 20));
    EXPECT_EQ(filas(dia20), (QStringList{QStringLiteral("ANA O'NEIL|ESTILISTA"), QStringLiteral("LUIS|MESERO")}));

    // All of March: ANA's three days plus LUIS's day on the 20th make 4 rows. The first row is the
    // 2nd, with 3:55 worked.
    Recordset todo = DAO_Program().getAllRs(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(todo.RecordCount(), 4);
    EXPECT_EQ(todo.Texto(QStringLiteral("HORAS TRABAJADAS (HH:mm)")), QStringLiteral("3:55"));
}

TEST_P(Asistencia, LosConfirmadosDelDiaConSuCargo)
{
    // The fifth argument, CAJERO, is the role the confirmed list reports instead of ESTILISTA.
    empleado(60, QStringLiteral("ANA O'NEIL"), QStringLiteral("ESTILISTA"), 0, QStringLiteral("CAJERO"));
    empleado(61, QStringLiteral("LUIS"), QStringLiteral("MESERO"));
    dia(QStringLiteral("ANA O'NEIL"), FechaTrabajo(), QStringLiteral("08:00:00"), QStringLiteral("17:00:00"), 2);
    dia(QStringLiteral("LUIS"), FechaTrabajo(), QStringLiteral("08:00:00"), {}, 1);
    dia(QStringLiteral("LUIS"), FechaTrabajo().addDays(-1), QStringLiteral("08:00:00"), {}, 1);
    Conn().comando(QStringLiteral("UPDATE Program SET Confirmacion = 'Si' WHERE Fecha = ? AND Nombre = ?"), {FechaTrabajo(), QStringLiteral("ANA O'NEIL")});
    // LUIS is only confirmed for the previous day, so he stays out of the working day's confirmed
    // list.
    Conn().comando(QStringLiteral("UPDATE Program SET Confirmacion = 'Si' WHERE Fecha = ?"), {FechaTrabajo().addDays(-1)});
    Recordset rs = DAO_Program().listaConfirmados();
    EXPECT_EQ(filas(rs), QStringList{QStringLiteral("60|ANA O'NEIL|CAJERO")});
    // Both are scheduled for the working date, whether confirmed or not.
    EXPECT_EQ(filas(DAO_Program().ListaProgramados(FechaTrabajo())).size(), 2);
}

TEST_P(Asistencia, ElServidorRecibeLaFilaComoQuedaYElNombreConApostrofe)
{
    empleado(60, QStringLiteral("ANA O'NEIL"), QStringLiteral("ESTILISTA"));
    clsUsuario ana;
    ana.setNombre(QStringLiteral("ANA O'NEIL"));
    ana.setId(60);
    // The session user is ANA, id 60, whose clock-in is recorded.
    setUsuarioActual(ana);
    PersonaGuionada persona;
    // Another person's row on the same day, which must not reach the outbox.
    dia(QStringLiteral("OTRO"), FechaTrabajo(), QStringLiteral("07:00:00"), {}, 1);
    DAO_Program p;
    // The first call stores the entry with 1 access. The second keeps the entry, sets the exit to
    // 13:45:10 and raises the count to 2. Only the first shows the welcome.
    p.setIngreso(FechaTrabajo(), QTime(8, 0));
    p.setIngreso(FechaTrabajo(), QTime(13, 45, 10));
    EXPECT_EQ(persona.titulos.count(QStringLiteral("Bienvenida!")), 1);
    // The welcome ends with six spaces and the name, with its apostrophe intact.
    EXPECT_TRUE(persona.mostrados.first().endsWith(QStringLiteral("      ANA O'NEIL")));
    // The outbox copies Program's columns in order: Nombre, Fecha, Funcion, lugar, Entrada, Salida, Accesos.
    QStringList cola = filas(QStringLiteral("SELECT Campo1, Campo2, Campo5, Campo6, Campo7 FROM COMUNICACIONES WHERE Tabla = 15 ORDER BY ID"));
    ASSERT_EQ(cola.size(), 2);
    // Each call queues one row of table 15. The exit is empty after the first call and filled
    // after the second.
    EXPECT_EQ(cola[0], QStringLiteral("ANA O'NEIL|2024-03-09|08:00:00||1"));
    EXPECT_EQ(cola[1], QStringLiteral("ANA O'NEIL|2024-03-09|08:00:00|13:45:10|2"));
}

// Instantiates the parameterised Asistencia tests; without it they would not run.
INSTANCIAR_MOTORES(Asistencia);
