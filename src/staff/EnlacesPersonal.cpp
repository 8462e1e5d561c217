/*
 * Fills the parties' DiasDelMes slot with a function that reads one person's monthly rows from the
 * staff day book and copies each row's date, entry, exit and log-in count.
 */
#include "staff/EnlacesPersonal.h"
#include "data/Enlaces.h"
#include "parties/AsistenciaTerceros.h"
#include "staff/DAO_Program.h"

void RegistrarAsistenciaTerceros()
{
    Enlaces::Poner(AsistenciaTerceros::Instancia().DiasDelMes, [](const QString& nombre, int mes, int anio) {
        QVector<AsistenciaTerceros::Dia> dias;
        for (const clsAsistencia& a : DAO_Program().getAsistenciaIndividual(nombre, mes, anio))
            dias << AsistenciaTerceros::Dia{a.Fecha, a.Entrada, a.Salida, a.Accesos};
        return dias;
    }, "AsistenciaTerceros::DiasDelMes");
}
