/*
 * Builds the kitchen and bar tickets as DocumentoPos layouts, row by row. The public functions in
 * TicketsPos start a new document and add rows in print order. Estilo sets the face and size, and
 * Tamano changes only the size for the rows after it. Area and Anulacion share the helpers in
 * tickets_pos: the banner rows, the line blocks with their notes, and the footer with who, the
 * number, and the date and hour.
 */
#include "pos_printing/Tickets.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <cmath>

namespace tickets_pos {

const QString barras = QString(23, u'/');
const QString guiones = QString(43, u'-');
const QString puntos = QString(57, u'.');

// The opening banner: a rule of slashes at size 10, then three blank rows.
void cabecera(DocumentoPos& d)
{
    d.Estilo(kFuenteTicket, 10);
    d.Fila(barras);
    for (int i = 0; i < 3; ++i)
        d.Fila(QStringLiteral(" "));
}

// The lines of an area or cancellation ticket: quantity and name, then each non-blank part of
// the note after an arrow.
void lineas(DocumentoPos& d, const QVector<RegistroComanda>& lineas)
{
    // Element 0 is skipped. The size goes back to 12 for each line, even for an unnamed line that
    // is skipped.
    for (int i = 1; i < lineas.size(); ++i) {
        const RegistroComanda& l = lineas[i];
        d.Estilo(kFuenteTicket, 12);
        if (l.NombreProducto.isEmpty())
            continue;
        d.Fila(guiones);
        DisenoPos::ImprimeLineas(d, TextoNumero(std::abs(l.Cantidad)) + QStringLiteral("   ") + l.NombreProducto, 22, 0, 0);
        // The note is split on "\r\n", and each non-blank part prints on its own arrow row.
        for (const QString& parte : l.Detalle.split(QStringLiteral("\r\n")))
            if (!parte.trimmed().isEmpty())
                DisenoPos::ImprimeLineas(d, QStringLiteral("-> ") + parte, 22, 0, 0);
    }
}

void pie(DocumentoPos& d, const QStringList& filas, const ContextoImpresion& c)
{
    d.Estilo(kFuenteTicket, 12);
    d.Fila(barras);
    for (const QString& f : filas)
        d.Fila(f);
    // The backslash prints as a single "\".
    d.Fila(QStringLiteral("Fecha\\Hora: "));
    d.Fila(c.FechaImpresa() + QLatin1Char(' ') + c.Hora());
    // Eight blank rows end every ticket that has this footer.
    for (int i = 0; i < 8; ++i)
        d.Fila(QStringLiteral(" "));
}

} // namespace tickets_pos

namespace TicketsPos {

QString LineaMesa(const QString& mesa, bool conLocalizador)
{
    // The locator wins whenever it is asked for and enabled, even for numeric tables.
    if (conLocalizador && ajustes().facturaDatos.FacturacionLocalizador)
        return QStringLiteral("LOCALIZADOR Nº: ") + mesa;
    if (DisenoPos::EsNumero(mesa)) {
        const double n = DisenoPos::ValorMesa(mesa);
        // The turn is checked before the delivery range. Example: "1005" of class 0 with turns on
        // prints turn 4, and "2003" otherwise prints delivery 3.
        if (ajustes().facturaDatos.ImprimirTurno && DisenoPos::ClaseMesa(mesa) == 0)
            // The turn the invoice prints.
            return QStringLiteral("TURNO Nº: ") + DisenoPos::Numero(n - 1001);
        if (n > 2000)
            return QStringLiteral("Domicilio Nº: ") + DisenoPos::Numero(n - 2000);
    }
    // Any other table, numeric or not, prints as given.
    return QStringLiteral("MESA Nº: ") + mesa;
}

DocumentoPos Area(const QString& mesa, const QString& mesero, int numero, const QVector<RegistroComanda>& lineas,
                  const ContextoImpresion& c)
{
    DocumentoPos d;
    tickets_pos::cabecera(d);
    // The table line is printed at 16, then the size drops back to 10 for the rule under it.
    d.Tamano(16);
    d.Fila(LineaMesa(mesa, true));
    d.Tamano(10);
    d.Fila(tickets_pos::barras);
    tickets_pos::lineas(d, lineas);
    tickets_pos::pie(d, {QStringLiteral("Atiende: ") + mesero, QStringLiteral("Pedido ") + QString::number(numero)}, c);
    return d;
}

DocumentoPos Acompanamientos(const QString& mesa, const QString& mesero, int pedido, const QVector<RegistroComanda>& acompanamientos,
                             const ContextoImpresion& c)
{
    DocumentoPos d;
    tickets_pos::cabecera(d);
    d.Tamano(16);
    d.Fila(QStringLiteral("Acompañamiento"));
    d.Fila(LineaMesa(mesa, true));
    d.Tamano(10);
    d.Fila(tickets_pos::barras);
    // Unlike the area ticket, this starts at element 0. Each note prints whole, not split into
    // parts.
    for (const RegistroComanda& a : acompanamientos) {
        d.Estilo(kFuenteTicket, 12);
        if (a.NombreProducto.isEmpty())
            continue;
        d.Fila(tickets_pos::guiones);
        DisenoPos::ImprimeLineas(d, TextoNumero(std::abs(a.Cantidad)) + QStringLiteral("   ") + a.NombreProducto, 22, 0, 0);
        DisenoPos::ImprimeLineas(d, a.Detalle, 22, 0, 0);
    }
    // With no known ticket number, "Pedido " prints with nothing after it.
    tickets_pos::pie(d, {QStringLiteral("Atiende: ") + mesero, QStringLiteral("Pedido ") + (pedido > 0 ? QString::number(pedido) : QString())},
                     c);
    return d;
}

DocumentoPos Anulacion(const QString& mesa, const QVector<RegistroComanda>& lineas, const ContextoImpresion& c)
{
    DocumentoPos d;
    // No opening blank rows here: the cancellation starts right at the slash rule.
    d.Estilo(kFuenteTicket, 10);
    d.Fila(tickets_pos::barras);
    d.Tamano(20);
    d.Fila(QStringLiteral("ANULADO !!!!"));
    d.Tamano(16);
    d.Fila(LineaMesa(mesa, false));
    d.Tamano(10);
    d.Fila(tickets_pos::barras);
    tickets_pos::lineas(d, lineas);
    tickets_pos::pie(d, {QStringLiteral("Responsable: ") + c.usuario}, c);
    return d;
}

DocumentoPos ValeAnulacion(double cantidad, const QString& producto, const QString& mesa, const QString& mesero, const QString& hora,
                           const ContextoImpresion& c)
{
    DocumentoPos d;
    d.Estilo(kFuenteTicket, 14);
    d.Vacia();
    d.Tamano(20);
    d.Fila(QStringLiteral("ANULADO !!!!"));
    d.Tamano(14);
    d.Fila(QString(26, u'='));
    d.Tamano(16);
    DisenoPos::ImprimeLineas(d, TextoNumero(std::abs(cantidad)) + QStringLiteral("  ") + producto, 15, 2, 0);
    d.Tamano(14);
    d.Fila(QStringLiteral("Nº MESA: ") + QStringLiteral("  ") + mesa);
    d.Fila(QStringLiteral("Responsable: "));
    DisenoPos::ImprimeLineas(d, mesero, 22, 2, 0);
    d.Fila(QStringLiteral("Eliminado por: "));
    d.Fila(c.usuario);
    d.Fila(tickets_pos::puntos);
    d.Tamano(17);
    // The date and the time apart: glued together they read as one number.
    d.Fila(QStringLiteral("Comandado a las: "));
    d.Fila(ContextoImpresion::FechaTrabajoImpresa() + QLatin1Char(' ') + hora);
    d.Fila(QStringLiteral("Eliminado a las: "));
    // Both rows use the working date. Only the hours differ: the caller's hour of ordering and the
    // context's hour of deletion.
    d.Fila(ContextoImpresion::FechaTrabajoImpresa() + QLatin1Char(' ') + c.Hora());
    d.Tamano(14);
    d.Fila(QString(27, u'='));
    return d;
}

} // namespace TicketsPos
