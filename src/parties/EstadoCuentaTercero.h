#pragma once
#include "data/Dinero.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// What the register of third parties shows of the party chosen, without a screen: its pending
// statement with the balance, its settled entries grouped by the day they were settled, and the
// attendance of the person of that name in the working month.
namespace EstadoCuentaTercero {

// Tints of rows and backgrounds; the screen picks the colour a finger can read text on.
enum class Tono { Ninguno, Verde, Rojo, Gris, Amarillo };

// An amount as the lists show it: grouped, with the billing decimals ("-1.250.000").
QString TextoValor(double valor);
// The same with "$" after the sign ("-$1.250.000").
QString TextoMoneda(Dinero valor);

struct Estado {
    QStringList titulos;            // idcomanda, idempleado, fecha, concepto, valor
    QVector<int> anchos;            // twips; the two ids are 0: kept, not shown
    QVector<QStringList> filas;     // one per pending entry, then the balance row
    QVector<qlonglong> entradas;    // the entries listed, in their order
    Dinero saldo;                   // sum of the listed values: above 0 the party owes the business
    QString etiqueta;               // "Valor a Pagar es ", "Valor a Cobrar  es " or ""
    Tono fondo = Tono::Ninguno;
};
// Every pending entry of the party, oldest first, and the balance row.
Estado CargarEstadoCuenta(int idTercero);
// The label and tint of a balance.
QString EtiquetaSaldo(Dinero saldo);
Tono TonoSaldo(Dinero saldo);

struct FilaPago {
    QStringList celdas;   // Fecha, Concepto, Valor, Fecha Pago
    Tono tono = Tono::Ninguno;
    bool subtotal = false;
};
struct UltimosPagos {
    QStringList titulos;
    QVector<int> anchos;
    QVector<FilaPago> filas;
};
// The settled entries, the latest settlement first: each run of entries settled the same day
// in one tint (green, then grey, alternately), closed by its "Valor Total  " row.
UltimosPagos CargarUltimosPagos(int idTercero);

struct FilaAsistencia {
    QStringList celdas;   // Fecha, Entrada, Salida, hours of stay, accesses, position from 1
    bool domingo = false;
};
QStringList TitulosAsistencia();
QVector<int> AnchosAsistencia();
// The person's days of the working month and year, by date.
QVector<FilaAsistencia> CargarAsistenciaTercero(const QString& nombre, const QDate& fechaTrabajo);
// Hours of stay "h:mm" between two times of the day book; hours 0 to 4 belong to the night of
// the business day (24 to 28). "---" when either time is missing or unreadable.
QString HorasPermanencia(const QString& entrada, const QString& salida);

}
