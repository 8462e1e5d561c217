#pragma once
#include "catalogue/RegistroInsumo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// A supply's balance at the close of a past (or future) date, rebuilt from the history: its last
// count before the date plus what moved after it up to and including the date.
struct FilaSaldoFecha {
    RegistroInsumo Insumo;
    QDate UltimoConteo{2001, 1, 1};   // 1 January 2001 when it was never counted before the date
    double Registrado = 0;
    double Traslados = 0;
    double Compras = 0;
    double Ventas = 0;                // always an outflow
    double Costo = 0;                 // unit cost of its latest purchase on or before the date
    double Saldo() const { return Registrado + Traslados + Compras + Ventas; }
};

class SaldosFecha {
public:
    using Progreso = std::function<void(int hecho, int total)>;

    // The balances of one inventory's supplies at the date: three reads of the history for the
    // whole inventory, met with the supplies by code.
    void Cargar(int inventario, const QDate& fecha, const Progreso& progreso = {});
    const QVector<FilaSaldoFecha>& Filas() const { return m_filas; }

    // The class a history row falls in, as the balance adds it.
    enum class Clase { Ventas, Compras, Conteo, Traslados };
    static Clase ClaseDe(const QString& concepto);

    // The grid: titles (the balance column names the date), the cells of a row, the file name.
    static QStringList Titulos(const QDate& fecha);
    static QStringList Celdas(const FilaSaldoFecha& f);
    static QString NombreArchivo(const QString& inventario, const QDate& fecha);

private:
    QVector<FilaSaldoFecha> m_filas;
};
