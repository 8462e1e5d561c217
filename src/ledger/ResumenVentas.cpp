/*
 * Turns the close summary of a date range into the sales summary's grid rows and gives the grid's
 * titles, widths and export titles. Consultar reads the range through DAO_Rvent and passes the
 * recordset to Filas. Filas groups consecutive rows by concept, and Fila::Celdas then renders each
 * row as its three text cells.
 */
#include "ledger/ResumenVentas.h"
#include "data/FormatoValor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "ledger/DAO_Rvent.h"

#include <cmath>

QStringList ResumenVentas::Fila::Celdas() const
{
    switch (Tipo) {
    case TipoFila::Separador: {
        const QString igual(57, QLatin1Char('='));
        return {igual, igual, igual};
    }
    case TipoFila::Total:
        return {Nombre, QString(), Valor.Texto(0)};
    case TipoFila::Titulo:
        return {Nombre, QString(), QString()};
    case TipoFila::Detalle:
        break;
    }
    return {Nombre, TextoNumero(std::abs(Cantidad)), FormatoValor(Valor.Valor(), QStringLiteral("##,###,###"))};
}

QStringList ResumenVentas::Titulos()
{
    return {QStringLiteral("Nombre producto"), QStringLiteral("Cantidad"), QStringLiteral("Valor")};
}

QVector<int> ResumenVentas::Anchos()
{
    return {4500, 1000, 1200};
}

QVector<ResumenVentas::Fila> ResumenVentas::Filas(const Recordset& datos)
{
    QVector<Fila> r;
    QString actual;
    Dinero total;
    const auto separador = [] {
        Fila s;
        s.Tipo = TipoFila::Separador;
        return s;
    };
    for (const QVariantList& f : datos.Filas()) {
        // Columns of the close summary: name, CANT, Concepto, VAL.
        const QString concepto = f.value(2).toString();
        // A block starts whenever column 2 differs from the previous row's, so rows must come
        // sorted by concept; a concept met again later opens a second block. Example: rows Ventas,
        // Ventas, Efectivo give title VENTAS, two details, separator, Total Ventas, separator,
        // then title EFECTIVO and one detail.
        if (concepto != actual) {
            if (!actual.isEmpty()) {
                Fila t;
                t.Tipo = TipoFila::Total;
                t.Nombre = QStringLiteral("Total ") + actual;
                t.Valor = total;
                r << separador() << t << separador();
            }
            actual = concepto;
            // The running sum restarts with each concept, so each Total row covers only its own
            // block.
            total = Dinero();
            Fila t;
            t.Tipo = TipoFila::Titulo;
            t.Nombre = concepto.toUpper();
            r << t;
        }
        Fila d;
        d.Nombre = f.value(0).toString();
        d.Cantidad = ValorNumerico(f.value(1));
        d.Valor = Dinero::DeCampo(f.value(3));   // older discount rows keep 3 decimals
        total += d.Valor;
        r << d;
    }
    return r;
}

QVector<ResumenVentas::Fila> ResumenVentas::Consultar(const QDate& desde, const QDate& hasta)
{
    return Filas(DAO_Rvent().DatosCierre(desde, hasta));
}

QString ResumenVentas::TituloExportacion(const QDate& desde, const QDate& hasta)
{
    const QString f = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("Resumen de caja de ") + desde.toString(f) + QStringLiteral(" a ") + hasta.toString(f);
}

QDate ResumenVentas::FechaInicial()
{
    // For example, a working date of 5 March opens the window on 4 March.
    return FechaTrabajo().addDays(-1);
}

QString TituloExportacionVentas(const QDate& desde, const QDate& hasta)
{
    const QString f = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("Relacion Ventas del ") + desde.toString(f) + QStringLiteral(" a ") + hasta.toString(f);
}
