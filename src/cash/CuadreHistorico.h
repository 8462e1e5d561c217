#pragma once
#include <QDate>
#include <QString>
#include <QVector>

// One row of the "Cuadre de Caja" of a past date.
struct FilaCuadre {
    enum class Tipo { Titulo, Banda, Seccion, Detalle, Total, Saldo, Cierre };
    Tipo tipo = Tipo::Detalle;
    QString Concepto, Ingresos, Egresos, Total;
};

// The cash reconciliation of one business day rebuilt from history: the cash band, the band of
// cards and banks, the notes of the ledger of accounts and the closing row. Reads only. Amounts
// are whole pesos (half to even), shown grouped by thousands, 0 as nothing.
class CuadreHistorico {
public:
    static QVector<FilaCuadre> Construir(const QDate& fecha);
    // The report's caption: establishment, "Cuadre de Caja", the date.
    static QString Titulo(const QDate& fecha);
};
