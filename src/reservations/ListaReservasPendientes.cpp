/*
 * Turns the day's query rows into list rows and keeps the one a touch picks. CargarTabla replaces
 * the rows and the title, and Seleccionar indexes those rows, so a pick always comes from the last
 * load.
 */
#include "reservations/ListaReservasPendientes.h"
#include "data/Runtime.h"
#include "reservations/DAO_Reservas.h"

void ListaReservasPendientes::CargarTabla(const QString& fecha)
{
    Recordset rs = DAO_Reservas().ConsultarDia(fecha, true);
    m_filas.clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        FilaListaReserva f;
        f.Id = int(rs.Entero(QStringLiteral("idcodigo")));
        f.Nombre = rs.Texto(QStringLiteral("Nombre"));
        f.Abono = Dinero::DeCampo(rs.Field(QStringLiteral("Abono")));
        f.Pago = rs.Texto(QStringLiteral("Pago"));
        f.Detalles = rs.Texto(QStringLiteral("Detalles"));
        f.Mesa = rs.Texto(QStringLiteral("Mesa"));
        const auto registro = FechaDeValor(rs.Field(QStringLiteral("Fecha Registro")));
        // A registration date that cannot be read leaves the cell empty instead of failing.
        f.FechaRegistro = registro ? registro->toString(QStringLiteral("dd/MM/yyyy")) : QString();
        m_filas.push_back(f);
    }
    const auto dia = FechaDeValor(fecha);
    // A day text that does not parse as a date goes into the title as it was given.
    m_titulo = QStringLiteral("Reservas Fecha ") + (dia ? dia->toString(QStringLiteral("dd/MM/yyyy")) : fecha);
}

void ListaReservasPendientes::Seleccionar(int fila)
{
    if (fila < 0 || fila >= int(m_filas.size()))
        return;
    m_idReserva = m_filas[size_t(fila)].Id;
    m_valor = m_filas[size_t(fila)].Abono;
}
