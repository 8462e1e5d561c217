#pragma once
// Shared procedures that turn values into the texts the system stores, prints and shows, and
// that deal with the machine around the program (files, processes, the shell). The shell's own
// ones (the cash drawer) are in shell/Utilidades.h.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// ---- dates, times, numbers, money and texts ----------------------------------------------

// The stored form of a date, "yyyy-MM-dd"; "" for anything that is no date.
QString FechaSql(const QVariant& valor);
// The days from desde to hasta of a date column, as a condition whose dates go into p: "c IN
// (?, ...)" for a span of up to a year, which an index on (date, concept) answers with one seek
// a day and concept (a range with a concept after it walks every row of the range, on the
// server lowering each row's concept); a longer span, or no span, stays "c >= ? AND c <= ?".
QString DiasDelRango(const QString& columna, const QDate& desde, const QDate& hasta, QVariantList& p);
// The time of day "HH:mm:ss".
QString Ahora();
// Amount with grouping, 2 decimals with decimal billing on ("Facturacion Decimales"), else 0.
QString FormatoMoneda(double monto, const QVariant& ignorado = {});
QString FormatoMoneda(double monto, bool conDecimales);
// 4 decimals strictly between -1 and 1, 2 with a fractional part, else none.
QString FormatoNumero(double numero);
// A quantity, or two quantities joined by one "-".
bool RangoValido(const QVariant& valor);
// Percent-decoding of texts from the tablets (UTF-8 bytes; "+" stays "+").
QString DecodificarUrl(const QString& texto);
// 0 counter, 1 table of the room, 2 delivery, 3 waiting list. A numeric identifier outside
// the 16-bit range raises std::overflow_error.
int TipoMesa(const QString& idMesa);
// Display label: " Mesa 12", "Mostrador 5", " Domicilio 1".
QString EtiquetaNombreMesa(const QString& idMesa);
// "Enero" ... "Diciembre" and an empty 13th element.
QStringList ListaMeses();
// Characters from inicio (from 1) up to, not including, fin; fin 0 means the length, written back.
QString CortarTexto(const QString& texto, int& inicio, int& fin);
// Minute of the business day: hours before 05:00 count as 24 to 28. An empty text means now;
// a value that is no time raises std::invalid_argument.
double MinutosJornadaHora(const QVariant& hora = QString());

// ---- files, folders, shell and processes ---------------------------------------------------

// The file or folder exists; a final "/" is ignored; "*" and "?" in the name match any entry.
bool ExisteArchivo(const QString& ruta);
// The system's temporary folder, never empty.
QString CarpetaTemporal();
// The lines of a text file plus one empty element; three empty elements when it cannot be read.
QStringList LeerArchivo(const QString& ruta);
// Hands a file, folder or address to the desktop to open with its program. The outcome is not
// reported. The UI installs the desktop's opener; the core falls back on xdg-open.
void AbrirArchivo(const QString& ruta);
using AbridorArchivos = std::function<void(const QString& ruta)>;
void InstalarAbridor(AbridorArchivos abridor);
// Writes the HTML to "ReportPelmarPOS HHmmss.html" in the temporary folder and opens it.
// Returns "" as always; the path written is in UltimoReporteHtml().
QString ReporteHtml(const QString& html);
QString UltimoReporteHtml();
// A process whose executable is named so runs (ignoring case and a ".exe" ending).
bool ProcesoActivo(const QString& nombre);
// The same for one program file, named by its path: a process runs it as its executable or as
// the script its interpreter runs. A program of the same name in another folder is another
// program: it neither counts as this one nor is ended with it.
bool ProgramaActivo(const QString& ruta);
bool TerminarPrograma(const QString& ruta);
