#pragma once
#include "data/Recordset.h"
#include "orders/RegistroFactura.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// Bills that customers took on credit and still owe, and their payment in full, without a
// screen. A credit sale is a pending receivable of the accounts ledger whose concept names its
// invoice ("Consumo Factura N° 12", "Cortesia Factura N° 12").
namespace CreditosVentas {

// The entries registered between the two dates: ID, NOMBRE, DEUDA, FACTURA N°, FECHA, CONCEPTO.
Recordset CargarCreditos(const QDate& desde, const QDate& hasta);
// Widths by column title; the entry's id is kept but not shown.
QVector<std::pair<QString, int>> Anchos();

// One row of the list as the screen hands it over.
struct Credito {
    qlonglong id = 0;
    QString nombre;
    QString factura;    // "FACTURA N°": the invoice number, a courtesy's with a blank before it
    QString fecha;      // registration date as the list shows it
    QString concepto;
};

enum class Origen { Cortesia, Historia, Dia };
// Where the bill of an entry is read: the courtesy lines of the audit log, the history of its
// day, or the open day.
Origen OrigenFactura(const Credito& c, const QDate& fechaTrabajo);
RegistroFactura FacturaDe(const Credito& c, const QDate& fechaTrabajo);
// The bill as three columns: table and time, the lines, then the totals (with the tip apart
// when there is one). Empty when the bill has no line: such an entry cannot be paid here.
QVector<QStringList> FilasFactura(const RegistroFactura& f);

// Asks, settles the entry in full with the means ("Efectivo" or "Tarjeta") and its payment row
// in one transaction, tells how it went and, for cash under "Imprimir Notificaciones Creditos",
// prints the settlement receipt.
enum class Pago { Desistido, Pagado, NoPendiente };
Pago Pagar(const Credito& c, const QString& especie);

}
