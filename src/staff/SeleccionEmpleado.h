#pragma once
#include "shell/clsUsuario.h"

#include <QString>
#include <QVector>

// The employee picker without its screen: the staff offered for a list of labours, their grid
// (as many columns as the square root of their number, rounded up), the highlight the arrow keys
// move over it, and the choice. The result is the chosen person's idTercero, 0 for none.
class SeleccionEmpleado {
public:
    // Labours separated by "," (blanks around each ignored); empty offers all the staff but
    // customers and suppliers.
    explicit SeleccionEmpleado(const QString& accesos);
    explicit SeleccionEmpleado(QVector<clsUsuario> empleados);

    const QVector<clsUsuario>& Empleados() const { return m_empleados; }
    int Columnas() const { return ColumnasRejilla(int(m_empleados.size())); }
    int Filas() const;
    int Resaltado() const { return m_resaltado; }

    // False, after telling the person, when nobody is offered: the result is then 0.
    bool HayEmpleados();
    // Arrow keys (37 left, 38 up, 39 right, 40 down) move the highlight, wrapping round within
    // the row or the column; any other key leaves it.
    void Mover(int tecla);
    // Chooses the person at that place, or the highlighted one; false when there is none.
    bool Elegir(int indice);
    bool ElegirResaltado() { return Elegir(m_resaltado); }
    // The picker closes: without a choice the person is asked to choose next time and the
    // result is 0.
    void Cerrar();

    int idTercero = 0;
    QString NombreEmpleado;

    static int ColumnasRejilla(int n);
    // The place the key moves to from `actual` in a grid of n places and that many columns.
    static int Vecino(int actual, int tecla, int n, int columnas);

private:
    QVector<clsUsuario> m_empleados;
    int m_resaltado = 0;
};
