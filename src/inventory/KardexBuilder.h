#pragma once
#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One movement of the history as the kardex reads it.
struct MovimientoKardex {
    int Id = 0;
    QDate Fecha;
    QString Concepto;
    QString Detalle;
    double Cantidad = 0;
    QVariant Costo;     // null when the movement was never costed
};

// The stock card of one supply, ready for a grid: 14 columns of text per row, the grid's titles,
// widths and colours. Rows come by date; within a date the base count, the ordinary movements,
// a later count (which restarts the balance) and the shortage or surplus it found.
struct Kardex {
    enum Tipo { ConteoBase = 1, Movimiento = 2, Conteo = 3, Diferencia = 4 };
    static constexpr int Columnas = 14;
    static constexpr int AltoTitulos = 650;                 // twips
    static constexpr unsigned Fondo = 0xC0FFC0;             // light green, the whole grid
    static constexpr unsigned ColorConteo = 0xFFFFFF;
    static constexpr unsigned ColorDiferencia = 0xFF8080;   // light red
    static constexpr unsigned ColorSaldo = 0xFFFFFF;        // columns 7 and 8 on every row
    // Names of the loaded fields, and the titles they take (two-line titles joined by CR LF).
    QStringList Campos;
    QStringList Titulos;
    // Width of each column in twips for the view; 0 or 2 hide it, -1 keeps the loaded width.
    QVector<int> Anchos;
    QVector<QStringList> Filas;
    QVector<int> Tipos;
    QDate FechaBase;
    bool Compacto = false;
    // The colour a row is painted, 0 when it keeps the grid's.
    unsigned ColorFila(int fila) const;
};

// Builds the kardex, without a screen: the base date from the supply's counts, the rows of the
// history from it on, the running balance restarted by every count, differences shown but never
// added, and a valuation in the hidden columns that an empty cost never stops.
class KardexBuilder {
public:
    // The kardex of a supply from the older of its two latest counts on or before the date (the
    // working date minus 12 months when it was never counted); empty for a code that is no number.
    static Kardex Construir(const QString& codigo, const QString& fecha, bool compacto);
    // The kardex of movements already read, from a base date.
    static Kardex Armar(QVector<MovimientoKardex> movimientos, const QDate& base, bool compacto);
    // A balance: 5 decimals below 1 in absolute value, else 2, digits grouped.
    static QString FormatoSaldo(double x);
};
