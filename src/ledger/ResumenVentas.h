#pragma once
#include "data/Dinero.h"
#include "data/Recordset.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// The sales summary of a range of closed days as its grid shows it: the close summary's lines
// concept after concept, each opened by the concept's name in capitals (so that rows of the
// same name under different concepts, such as the three "Efectivo", read apart on screen and in
// the workbook), each but the last closed by a separator, its total and another separator.
namespace ResumenVentas {

enum class TipoFila { Detalle, Separador, Total, Titulo };

struct Fila {
    TipoFila Tipo = TipoFila::Detalle;
    QString Nombre;
    double Cantidad = 0;   // shown without its sign
    Dinero Valor;          // with its sign
    // The three cells: name, quantity, value ("##,###,###", empty for 0; a total with grouping
    // and no decimals, "0" for 0); a separator is 57 "=" in each.
    QStringList Celdas() const;
};

QStringList Titulos();               // "Nombre producto", "Cantidad", "Valor"
QVector<int> Anchos();               // twips
// The rows of a close summary (DatosCierre's columns), in its order.
QVector<Fila> Filas(const Recordset& datosCierre);
// The close summary of the range turned into rows.
QVector<Fila> Consultar(const QDate& desde, const QDate& hasta);
// The title an export of the grid carries: "Resumen de caja de dd/MM/yyyy a dd/MM/yyyy".
QString TituloExportacion(const QDate& desde, const QDate& hasta);
// The range the window opens with: the day before the working date.
QDate FechaInicial();

}

// The export list of sales: its export title, "Relacion Ventas del dd-MM-yyyy a dd-MM-yyyy".
QString TituloExportacionVentas(const QDate& desde, const QDate& hasta);
