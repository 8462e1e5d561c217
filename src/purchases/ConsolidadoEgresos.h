#pragma once
#include "data/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// One row of the outflow consolidation grid.
struct FilaConsolidado {
    enum class Tipo { Linea, Resumen, Total, Separador };
    Tipo tipo = Tipo::Separador;
    int Bloque = 0;               // 1 purchases and expenses, 2 sales discounts, 3 cash transfers,
                                  // 4 supplier payments, 5 payments on third parties' accounts
    QStringList Celdas;           // one per column of the view
    quint32 Color = 0xFFFFFF;     // 0x00BBGGRR, painted over the row's first nine columns
    bool Oculta = false;          // a line of a purchase invoice, shown through its summary
    bool Eliminable = false;      // its block and concept allow deleting it from the open day
    QString Concepto;
    qlonglong Clave = 0;          // IDCOMANDA of a line; 0 for summaries, totals and separators
    bool DelDiaAbierto = false;   // the key is of the open day's table (else history or ledger)
    bool DelLibro = false;        // the key is of the ledger of accounts (a closed day's payment)
};

// The outflows of a day (the open day's table, or history with the ledger entries paid that
// day) or of a month of closed days, in coloured blocks each closed by its net total and an
// empty row. The screen shows it; the deletion and the printed list work on it.
struct Consolidado {
    bool Diario = true;
    QDate Fecha;                  // the day shown, or a day of the month shown
    QStringList Titulos;
    QVector<int> Anchos;          // twips; only the daily view sets them
    QVector<FilaConsolidado> Filas;   // grid rows from 1 (row 0 holds the titles)
    QString NombreArchivo;        // title of a spreadsheet export of the view

    // The lines a click on a purchase invoice's summary shows or hides: those of its number and
    // detail up to its block's total.
    QVector<int> LineasDeResumen(int fila) const;
};

namespace ConsolidadoEgresos {

// Colours, 0x00BBGGRR.
constexpr quint32 Verde = 0x00FF00, Blanco = 0xFFFFFF, Cian = 0xFFFF00, Magenta = 0xFF00FF, Amarillo = 0x00FFFF, Rojo = 0x0000FF,
                  RojoClaro = 0x8080FF;

// Legend captions and colours of the daily blocks.
QStringList Leyendas();
QVector<quint32> ColoresLeyenda();

// The daily view of the rows getConsultaCCyGGRs gives for that date: on the open day its lines,
// to which the view adds one summary per purchase invoice and the engine's order.
Consolidado Dia(Recordset& rs, const QDate& fecha, const QDate& fechaCalendario);
// The same, with the working date as the caller read it (the open day's rows can be deleted).
Consolidado Dia(Recordset& rs, const QDate& fecha, const QDate& fechaCalendario, const QDate& fechaTrabajo);
// Reads the day and builds its view. A failing query raises.
Consolidado LeerDia(const QDate& fecha, const QDate& fechaCalendario);
// The monthly view of closed days: the month's history rows and its supplier payments of the
// summary ledger.
Consolidado Mes(Recordset& historia, Recordset& pagos, const QDate& diaDelMes);
// Reads the month of the day given and builds its view. A failing query raises.
Consolidado LeerMes(const QDate& diaDelMes);

enum class Eliminacion { Ignorada, NoPermitida, Cancelada, Eliminada, YaEliminada };
// A double click on a row: on the open day's daily view, for a user allowed to ("Eliminar
// Egresos" or "Eliminar Compras y Gastos"), a purchase, expense or transfer line not bought on
// credit is deleted once the person confirms. Anything else deletable by nobody is refused with
// a message; rows without a key, other days and users without the right are ignored.
Eliminacion EliminarFila(const Consolidado& c, int fila);

// The voucher of a row of the supplier payments or of the third parties' accounts: the open
// day's outflow row, or the ledger entry of a closed day. Other rows print nothing.
void ImprimirRegistro(const FilaConsolidado& f);

// Export title of the view.
QString TituloExportacion();

} // namespace ConsolidadoEgresos
