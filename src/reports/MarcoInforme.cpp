/*
 * Shared helpers for the printed reports: text formats for figures and quantities, row builders
 * that right-align amounts on a DocumentoPos, date reading for report arguments, and the sending
 * path. Enviar resolves a printer setting to a device name. Both Enviar and EnviarA run the job
 * through TrabajoInforme, which sets the report face, writes the document and finishes the job.
 * TrabajoInforme turns a printer error into a warning and a false answer.
 */
#include "reports/MarcoInforme.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "printing/Impresora.h"
#include "pos_printing/DisenoPos.h"
#include "pos_printing/imprimir.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace MarcoInforme {

QString Cifra(double x)
{
    return ::Dinero::DeValor(x).Texto();
}

QString Monto(double x)
{
    return ::Dinero::DeValor(x).Texto();
}

QString Monto(::Dinero x)
{
    return x.Texto();
}

QString Cantidad(double x)
{
    // The text has four decimals, then trailing zeros and a bare comma are cut: "1,5000" becomes
    // "1,5" and "1.200,0000" becomes "1.200".
    QString t = FormatoDecimales(x, 4);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}

QString Numero(double x)
{
    return DisenoPos::Numero(x);
}

// A figure that may come as a number or as a formatted text ("$1.234,50", "-4.000"): the
// dots group thousands, the comma marks the decimals; an empty text is 0.
double Valor(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() != QMetaType::QString)
        return v.toDouble();
    // Only digits, the minus sign and the comma are kept, so "$1.234,50" becomes "1234,50", then
    // "1234.50", which reads as 1234.5; a text with no digit reads as 0.
    QString t;
    for (const QChar ch : v.toString())
        if (ch.isDigit() || ch == QLatin1Char('-') || ch == QLatin1Char(','))
            t += ch;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

::Dinero Importe(const QVariant& v)
{
    // The figure is read through Valor and made money with 2 decimals and the MitadPar rounding.
    return ::Dinero::DeValor(Valor(v), 2, ::Dinero::Redondeo::MitadPar);
}

ItemPos ADerecha(const QString& texto, int ancho)
{
    // The start column is ancho minus the trimmed length, never below 1: "1.500" with ancho 40
    // starts at column 35 and ends at 39.
    return ItemPos{texto.trimmed(), std::max(1, int(ancho - texto.trimmed().size()))};
}

void LineaMonto(DocumentoPos& d, const QString& etiqueta, const QString& monto, int ancho)
{
    d.Fila({ItemPos{etiqueta, 1}, ADerecha(monto, ancho)});
}

void TituloSeccion(DocumentoPos& d, const QString& texto)
{
    d.Tamano(14);
    d.Negrita(true);
    // An empty title still writes a single space, so the bold size-14 row is printed.
    d.Fila(texto.isEmpty() ? QStringLiteral(" ") : texto);
    d.Negrita(false);
    d.Tamano(10);
}

void Vacias(DocumentoPos& d, int n)
{
    for (int i = 0; i < n; ++i)
        d.Vacia();
}

void Regla(DocumentoPos& d)
{
    d.Fila(DisenoPos::Regla());
}

std::optional<QDate> LeerFecha(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Each format is tried on the first 10 characters. The rest may only follow a "T" or a space,
    // so a date with a time after it is accepted; any other tail, or no format matching, raises
    // FechaNoValida.
    for (const char* formato : {"yyyy-MM-dd", "yyyy/MM/dd", "dd/MM/yyyy"}) {
        const QDate f = QDate::fromString(t.left(10), QString::fromLatin1(formato));
        if (f.isValid() && (t.size() == 10 || t.at(10) == QLatin1Char('T') || t.at(10) == QLatin1Char(' ')))
            return f;
    }
    throw FechaNoValida();
}

QString FechaSqlTexto(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("yyyy/MM/dd"));
}

bool HayImpresora()
{
    // The built-in PDF printer counts once it is the invoice printer.
    return !Impresoras::Instaladas().isEmpty() || !imprimir::NombreImpresora(QStringLiteral("Factura")).isEmpty();
}

void AvisarFechaNoValida(const QString& titulo)
{
    MsgInformacion(QStringLiteral("Fecha no válida"), titulo);
}

bool Enviar(const DocumentoPos& d, const QString& titulo, const QString& impresora)
{
    const QString dispositivo = imprimir::NombreImpresora(impresora);
    // A setting that names no printer sends nothing and answers false, without a message.
    if (dispositivo.isEmpty())
        return false;
    return EnviarA(d, titulo, dispositivo);
}

// One job in the reports' own face; a failure drops it and is told.
static bool TrabajoInforme(const QString& titulo, const QString& dispositivo, const std::function<void(Impresora&)>& escribir)
{
    try {
        // Size, face, bold and underline are set before any row is written, so each report starts
        // at size 10 plain in kFuenteCuenta.
        TrabajoImpresion t(dispositivo, Papel::Predeterminado, titulo);
        t->setFontSize(10);
        t->setFontName(kFuenteCuenta);
        t->setFontBold(false);
        t->setFontUnderline(false);
        escribir(*t);
        // Only a job that reaches Terminar counts as printed.
        t.Terminar();
        return true;
    } catch (const ErrorImpresora& e) {
        // The job was dropped when it left its scope; the close that called goes on.
        MsgAviso(QStringLiteral("No se imprimió %1: %2").arg(titulo, e.Descripcion()));
        return false;
    }
}

bool EnviarA(const DocumentoPos& d, const QString& titulo, const QString& dispositivo)
{
    return TrabajoInforme(titulo, dispositivo, [&](Impresora& p) { EnviarDocumento(d, p); });
}

bool Enviar(const HojaInforme& h, const QString& titulo, const QString& impresora)
{
    const QString dispositivo = imprimir::NombreImpresora(impresora);
    if (dispositivo.isEmpty())
        return false;
    return TrabajoInforme(titulo, dispositivo, [&](Impresora& p) { EnviarHoja(h, p); });
}

} // namespace MarcoInforme
