/*
 * Builds the text of the "Relacion de Egresos" printout and sends it to the printer configured as
 * "Factura". Each grid row becomes one fixed-column line. The rows sit between a header carrying
 * the date consulted and a footer carrying the date and time of printing. Lineas returns the same
 * document Imprimir prints, with the time passed in rather than read from the clock.
 */
#include "purchases/RelacionEgresos.h"
#include "data/Interlocutor.h"
#include "printing/Impresora.h"
#include "pos_printing/DisenoPos.h"
#include "pos_printing/DocumentoPos.h"
#include "pos_printing/imprimir.h"

#include <QDateTime>
#include <algorithm>

namespace relacion_egresos {

// A rule of 35 '=' characters, printed under the header and above the footer.
const QString Regla = QString(35, QLatin1Char('='));

QString fecha(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace relacion_egresos

// Trace: cells "3", "Arroz", "12.500". The quantity is padded to "3    " (5 characters) and the
// product is appended, giving "3    Arroz" (10 characters). The 6-character value then starts at
// max(42-6, 11) = 36, so the line is 42 long and the value ends at column 42.
QString RelacionEgresos::Linea(const QStringList& celdas)
{
    QString l = celdas.value(0).trimmed();
    // A quantity of 5 or more characters gets a single blank instead, so the product starts later
    // than column 6.
    l = l.size() < 5 ? l.leftJustified(5) : l + QLatin1Char(' ');
    l += celdas.value(1).left(18);
    const QString valor = celdas.value(2).trimmed();
    // A row with no value prints without padding. A row whose cells are all blank yields an empty
    // string.
    if (valor.isEmpty())
        return l.trimmed().isEmpty() ? QString() : l.trimmed();
    // The second operand keeps at least one blank between the product and a value too wide to end
    // at column 42.
    const int desde = std::max(ColumnaFinValor - int(valor.size()), int(l.size()) + 1);
    return l.leftJustified(desde) + valor;
}

namespace relacion_egresos {

DocumentoPos documento(const QVector<QStringList>& filas, const QDate& fechaConsultada, const QDateTime& ahora)
{
    const QString hora = QStringLiteral("hora  ") + ahora.time().toString(QStringLiteral("HH:mm:ss"));
    DocumentoPos d;
    // The header: title, the date consulted, the current time, then the rule.
    for (const QString& l : {QStringLiteral("Relacion de Egresos"), QStringLiteral("Impreso el dia  ") + fecha(fechaConsultada), hora, Regla})
        d.Fila(l);
    for (const QStringList& f : filas)
        d.Fila(RelacionEgresos::Linea(f));
    // The footer repeats the time but with today's date, which can differ from the date consulted.
    for (const QString& l : {Regla, QStringLiteral("Impreso el dia  ") + fecha(ahora.date()), hora})
        d.Fila(l);
    DisenoPos::InfoPelmar(d);
    return d;
}

} // namespace relacion_egresos

QStringList RelacionEgresos::Lineas(const QVector<QStringList>& filas, const QDate& fechaConsultada, const QDateTime& ahora)
{
    return relacion_egresos::documento(filas, fechaConsultada, ahora).Lineas();
}

void RelacionEgresos::Imprimir(const QVector<QStringList>& filas, const QDate& fechaConsultada)
{
    // With no printer named "Factura" the person is told and nothing is opened.
    if (imprimir::NombreImpresora(QStringLiteral("Factura")).isEmpty()) {
        MsgInformacion(QStringLiteral("No hay una impresora instalada: la relación de egresos no se imprimió."));
        return;
    }
    // An ErrorImpresora from opening, sending or closing is shown with its description. EndDoc is
    // reached only if the send did not throw.
    try {
        auto p = Impresoras::Abrir(imprimir::NombreImpresora(QStringLiteral("Factura")));
        EnviarDocumento(relacion_egresos::documento(filas, fechaConsultada, QDateTime::currentDateTime()), *p);
        p->EndDoc();
    } catch (const ErrorImpresora& e) {
        MsgInformacion(QStringLiteral("La relación de egresos no se imprimió: ") + e.Descripcion());
    }
}
