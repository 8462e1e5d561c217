#pragma once
#include <QString>
#include <QVector>

// Which inventory keeps each supply, as a table of supplies against inventories. The columns
// are "NINGUNO" (number 0) and every defined inventory, by its number, whether or not a supply
// holds it yet; a number some supply holds that no setting names gets a column of its own.
class AsignacionInventarios {
public:
    struct Columna {
        int Numero = 0;
        QString Titulo;
    };
    struct Fila {
        QString Codigo;
        QString Nombre;
        int Inventario = 0;
    };

    void Cargar();
    const QVector<Columna>& Columnas() const { return m_columnas; }
    const QVector<Fila>& Filas() const { return m_filas; }
    // The column (from 0 among the inventory columns) of an inventory number; -1 when none.
    int ColumnaDe(int numero) const;
    // Moves the supply into the inventory of the column, stored at once (the whole supply row is
    // rewritten and queued). False when the supply or the column is not in the table, the supply
    // is gone, or the change was refused (the person is told why).
    bool Asignar(const QString& codigo, int columna);

private:
    QVector<Columna> m_columnas;
    QVector<Fila> m_filas;
};
