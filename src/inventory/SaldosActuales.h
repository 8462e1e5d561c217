#pragma once
#include "catalogue/RegistroInsumo.h"
#include "data/Dinero.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

// The balance of a supply as of now: what the last count or the last close left, and what the
// open day did to it.
struct FilaSaldo {
    RegistroInsumo Insumo;
    double Base = 0;          // the count registered for the day before, else the last close
    double Uso = 0;           // sold or used today, always an outflow
    double Compras = 0;
    double Movimientos = 0;   // manual movements of the open day
    double Produccion = 0;    // open production runs
    double Saldo() const { return Base + Uso + Compras + Movimientos + Produccion; }
};

// A supply to buy: it is at or below its minimum stock, and buying the difference to the
// maximum brings it back (a negative suggestion, above the maximum, is shown as it comes).
struct FilaMercado {
    QString Nombre;
    double Saldo = 0;
    double StockMinimo = 0;
    double StockMaximo = 0;
    double Sugerida = 0;
    Dinero Valor;   // the suggestion at the supply's unit cost
};

// Current balances of one inventory (0: the supplies kept in none). The open day's activity is
// read once per load and met with the supplies by code.
class SaldosActuales {
public:
    using Progreso = std::function<void(int hecho, int total)>;

    void Cargar(int inventario, const Progreso& progreso = {});
    const QVector<FilaSaldo>& Filas() const { return m_filas; }
    // The supplies whose balance is not above the limit; "Agotados" is the limit 0.
    QVector<FilaSaldo> HastaLimite(double limite) const;
    QVector<FilaMercado> ListaMercado() const;
    static double Base(const RegistroInsumo& s, const QDate& fechaTrabajo);
    // Per supply code, what the open day did to it so far: sold or used, bought (in the
    // supply's unit), moved by hand and produced.
    static QHash<QString, double> MovimientosHoy();

private:
    QVector<FilaSaldo> m_filas;
};

// The rows the balance screen shows. The full list (limite -1) puts production beside the
// movements so that the columns add up to the balance; a filtered list shows movements alone.
namespace SaldosPantalla {
QStringList TitulosSaldos();
QVector<int> AnchosSaldos(int anchoGrilla);
QStringList CeldasSaldo(const FilaSaldo& f, bool completo);
QStringList TitulosMercado();
QVector<int> AnchosMercado(int anchoGrilla);
QStringList CeldasMercado(const FilaMercado& m);
} // namespace SaldosPantalla

// Quantities on the balance screens: 4 decimals below one, else `decimales`. A zero takes 4
// decimals only with ceroConCuatro.
QString FormatoCantidadSaldo(double x, int decimales = 2, bool ceroConCuatro = true);
