/*
 * Supplies the audit-log viewer's kinds, headings, column widths, colours and rows, and prints
 * those rows. Filas reads DAO_Correcciones rows into 13 texts in the column order of Titulos, and
 * Imprimir finds its cells by those headings, so the two lists must keep the same order and
 * spelling. Anchos chooses its layout by a position in Tipos, which ties it to that list's order.
 * ColorFila is the single source of both the rows' colours and the legend's.
 */
#include "orders/ListaCorrecciones.h"
#include "orders/DAO_Correcciones.h"
#include "printing/Impresora.h"
#include "data/Enlaces.h"
#include "orders/ImpresionComandas.h"

namespace ListaCorrecciones {

QStringList Tipos()
{
    // Positions 0 to 6 (Balance Inconsistente through Traslado Efectivo) and Factura Reversada,
    // the last at 17, get the first layout in Anchos. Inserting a kind ahead of them shifts which
    // kinds get it.
    return {QStringLiteral("Balance Inconsistente"), QStringLiteral("Borrado Compras y Gastos"), QStringLiteral("Borrado Traslado Efectivo"),
            QStringLiteral("Factura Anulada"), QStringLiteral("Comanda Borrada"), QStringLiteral("Compras y Gastos"),
            QStringLiteral("Traslado Efectivo"), QStringLiteral("Asignacion idFactura"), QStringLiteral("Auditoria"),
            QStringLiteral("Impresion Cuenta"), QStringLiteral("Modifica Producto"), QStringLiteral("Modificacion Inusmo"),
            QStringLiteral("Modificacion Receta "), QStringLiteral("Nuevo Inusmo"), QStringLiteral("Nuevo Producto"),
            QStringLiteral("Traslado Completo de la mesa "), QStringLiteral("Traslado producto de la mesa "), QStringLiteral("Factura Reversada")};
}

QStringList Titulos()
{
    // "Concpeto" (position 8) and "Concepto" (position 11) are distinct headings; Imprimir looks
    // up the former by that exact text.
    return {QStringLiteral("id"), QStringLiteral("Nombre"), QStringLiteral("Mesa"), QStringLiteral("Cantidad"), QStringLiteral("Valor"),
            QStringLiteral("IdFactura"), QStringLiteral("Cajero"), QStringLiteral("Responsable"), QStringLiteral("Concpeto"),
            QStringLiteral("hora"), QStringLiteral("Hora RV."), QStringLiteral("Concepto"), QStringLiteral("Fecha")};
}

QVector<int> Anchos(int posicionTipo)
{
    // Times (HH:mm:ss) and dates (yyyy-MM-dd) wide enough to be read whole.
    // A reversed invoice is money: its amount, invoice number and the hour of the reversal show.
    if (posicionTipo < 7 || posicionTipo == int(Tipos().indexOf(QStringLiteral("Factura Reversada"))))
        return {700, 3500, 500, 500, 1000, 1000, 1000, 1700, 0, 900, 900, 2500, 1200};
    // This set hides Mesa, Valor, IdFactura, Cajero, Hora RV. and Concepto, and widens Responsable
    // and Concpeto.
    return {700, 3500, 0, 500, 0, 0, 0, 3000, 3500, 900, 0, 0, 1200};
}

Color ColorFila(const QString& estado)
{
    if (estado == QLatin1String("Enviado Cortesia"))
        return {224, 224, 224};
    if (estado == QLatin1String("Factura Reversada"))
        return {255, 255, 128};
    if (estado == QLatin1String("Justificacion - Factura Reversada"))
        return {192, 192, 0};
    // Any other Estado, empty included, gets Color's default white.
    return {};
}

QVector<Leyenda> Leyendas()
{
    // The legend takes its colours from ColorFila itself, so they stay equal to the rows' colours;
    // "Otros Movimientos" shows the default white.
    return {{QStringLiteral("Cortesias"), ColorFila(QStringLiteral("Enviado Cortesia"))},
            {QStringLiteral("Factura Anulada"), ColorFila(QStringLiteral("Factura Reversada"))},
            {QStringLiteral("Justificacion Factura Anulada"), ColorFila(QStringLiteral("Justificacion - Factura Reversada"))},
            {QStringLiteral("Otros Movimientos"), ColorFila({})}};
}

QVector<QStringList> Filas(const QDate& desde, const QDate& hasta, const QString& tipo)
{
    // Same order as Titulos: Mesero fills Cajero, HoraCorrec fills Hora RV., the Concepto column
    // fills "Concpeto", and Estado fills "Concepto".
    static const QStringList columnas{QStringLiteral("idComanda"), QStringLiteral("NombreProducto"), QStringLiteral("idMesa"),
                                      QStringLiteral("Cantidad"), QStringLiteral("Valor"), QStringLiteral("idFactura"),
                                      QStringLiteral("Mesero"), QStringLiteral("Responsable"), QStringLiteral("Concepto"),
                                      QStringLiteral("Hora"), QStringLiteral("HoraCorrec"), QStringLiteral("Estado"), QStringLiteral("Fecha")};
    QVector<QStringList> r;
    for (Recordset rs = DAO_Correcciones().ListaCorrecionesDia(desde, hasta, tipo); !rs.Eof(); rs.MoveNext()) {
        QStringList fila;
        for (const QString& c : columnas)
            fila << rs.Texto(c);
        r << fila;
    }
    return r;
}

QString NombreArchivo(const QDate& desde, const QDate& hasta)
{
    return QStringLiteral("Lista correcciones del ") + desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" al ") +
           hasta.toString(QStringLiteral("dd/MM/yyyy"));
}

void Imprimir(const QVector<QStringList>& filas, const QDate& fecha)
{
    const QStringList t = Titulos();
    // value() gives an empty text when a heading is not found or a row has fewer cells.
    auto celda = [&t](const QStringList& fila, const QString& titulo) { return fila.value(t.indexOf(titulo)); };
    const QString raya(34, QLatin1Char('_'));
    // The printer is the one that ImpresionComandas' NombreImpresora names for "Factura". Font and
    // size are set before the first line is printed.
    auto p = Impresoras::Abrir(
        Enlaces::Usar(ImpresionComandas::Instancia().NombreImpresora, "ImpresionComandas::NombreImpresora")(QStringLiteral("Factura")));
    p->setFontName(QStringLiteral("Courier 17 CPI"));
    p->setFontSize(9);
    // Day and month print as plain numbers, without a leading zero.
    p->Print(QStringLiteral("Fecha: %1/%2/%3").arg(fecha.day()).arg(fecha.month()).arg(fecha.year()));
    // Each row prints as a block between two rules of 34 underscores, followed by 48 asterisks.
    // Valor, IdFactura, the Estado cell and Fecha are not printed.
    for (const QStringList& f : filas) {
        p->Print(raya);
        p->Print(QStringLiteral("Nombre: ") + celda(f, QStringLiteral("Nombre")));
        p->Print(QStringLiteral("Mesa: ") + celda(f, QStringLiteral("Mesa")) + QStringLiteral(" / Cant.: ") + celda(f, QStringLiteral("Cantidad")));
        p->Print(QStringLiteral("Res.: ") + celda(f, QStringLiteral("Responsable")));
        p->Print(QStringLiteral("Caj.: ") + celda(f, QStringLiteral("Cajero")) + QStringLiteral("  [") + celda(f, QStringLiteral("Concpeto")) +
                 QLatin1Char(']'));
        p->Print(QStringLiteral("H.: ") + celda(f, QStringLiteral("hora")) + QStringLiteral(" / H. RV: ") + celda(f, QStringLiteral("Hora RV.")));
        p->Print(raya);
        p->Print(QString(48, QLatin1Char('*')));
    }
    p->EndDoc();
}

}
