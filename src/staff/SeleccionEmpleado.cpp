/*
 * Holds the staff offered to the picker, laid out row by row in a near-square grid, and tracks the
 * highlighted place and the chosen person. Vecino does the grid arithmetic and Mover feeds it the
 * current highlight. Elegir copies the person's id and name into the public result fields, whose
 * id HayEmpleados and Cerrar set to 0.
 */
#include "staff/SeleccionEmpleado.h"
#include "data/Interlocutor.h"
#include "shell/Dao_Pw.h"

#include <cmath>

SeleccionEmpleado::SeleccionEmpleado(const QString& accesos) : m_empleados(Dao_Pw().getEmpleadosImagen(accesos)) {}

SeleccionEmpleado::SeleccionEmpleado(QVector<clsUsuario> empleados) : m_empleados(std::move(empleados)) {}

int SeleccionEmpleado::ColumnasRejilla(int n)
{
    // The small epsilon keeps exact squares from rounding up: n = 9 gives 3 columns, n = 10 gives
    // 4.
    return n <= 0 ? 0 : int(std::ceil(std::sqrt(double(n)) - 1e-9));
}

int SeleccionEmpleado::Filas() const
{
    const int c = Columnas();
    return c == 0 ? 0 : (int(m_empleados.size()) + c - 1) / c;
}

int SeleccionEmpleado::Vecino(int actual, int tecla, int n, int columnas)
{
    if (n <= 0 || columnas <= 0 || actual < 0 || actual >= n)
        return actual;
    const int fila = actual / columnas, col = actual % columnas;
    const int filas = (n + columnas - 1) / columnas;
    auto existe = [&](int f, int c) { return f * columnas + c < n; };
    switch (tecla) {
    case 39:   // right
        // Moving right past the row's last occupied place, or past the last column, goes back to
        // the row's first place: with 7 places in 3 columns, right from 6 stays on 6.
        return existe(fila, col + 1) && col + 1 < columnas ? actual + 1 : fila * columnas;
    case 37: { // left
        if (col > 0)
            return actual - 1;
        int c = columnas - 1;
        while (!existe(fila, c))
            --c;
        return fila * columnas + c;
    }
    case 40:   // down
        // Moving down from the bottom of a column goes to that column's top place: with 7 places
        // in 3 columns, down from 5 goes to 2.
        return existe(fila + 1, col) ? actual + columnas : col;
    case 38: { // up
        if (fila > 0)
            return actual - columnas;
        int f = filas - 1;
        while (!existe(f, col))
            --f;
        return f * columnas + col;
    }
    default:
        return actual;
    }
}

bool SeleccionEmpleado::HayEmpleados()
{
    if (!m_empleados.isEmpty())
        return true;
    idTercero = 0;
    MsgInformacion(QStringLiteral("No hay empleados para elegir"));
    return false;
}

void SeleccionEmpleado::Mover(int tecla)
{
    m_resaltado = Vecino(m_resaltado, tecla, int(m_empleados.size()), Columnas());
}

bool SeleccionEmpleado::Elegir(int indice)
{
    if (indice < 0 || indice >= m_empleados.size())
        return false;
    idTercero = m_empleados[indice].id();
    NombreEmpleado = m_empleados[indice].Nombre();
    return true;
}

void SeleccionEmpleado::Cerrar()
{
    if (!NombreEmpleado.isEmpty())
        return;
    MsgInformacion(QStringLiteral("Seleccione el empleado por favor"));
    idTercero = 0;
}
