#pragma once
// The printer layer: what the printouts ask of a printer (font, position, print a line, new
// page, end of document), with back ends for a CUPS queue and a PDF file (UI library) and an
// in-memory one for tests. Positions are in twips (1440 to the inch), as the layouts give them.
#include "printing/FuenteDispositivo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

class ErrorImpresora : public std::runtime_error {
public:
    explicit ErrorImpresora(const QString& descripcion)
        : std::runtime_error(descripcion.toStdString()), m_descripcion(descripcion) {}
    // A description that names what did not print, over the cause it wraps.
    ErrorImpresora(const QString& descripcion, const QString& causa)
        : std::runtime_error(descripcion.toStdString()), m_descripcion(descripcion), m_causa(causa) {}
    QString Descripcion() const { return m_descripcion; }
    // Why it did not print, without naming the document: for a caller that names it itself.
    QString Causa() const { return m_causa.isEmpty() ? m_descripcion : m_causa; }
private:
    QString m_descripcion;
    QString m_causa;
};

// The paper a document asks for. Predeterminado is the printer's own: the roll of a receipt
// printer, the queue's paper of a CUPS printer, a letter sheet for a PDF file.
enum class Papel { Predeterminado, Rollo, Carta, MediaCarta };

// A rule drawn on the page (twips), and a picture placed on it.
struct TrazoImpreso {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double grosor = 15;   // twips
    int pagina = 1;
};
struct ImagenImpresa {
    QString ruta;
    double x = 0, y = 0, ancho = 0, alto = 0;
    int pagina = 1;
};

// One text as it went to the paper.
struct TextoImpreso {
    QString texto;
    QString fuente;
    double tamano = 0;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    double x = 0;          // twips from the left of the printable area
    double y = 0;          // twips from the top of the page
    int pagina = 1;
    double anchoCaracter = 0;   // twips of one character of its font
    FuenteDispositivo dispositivo;   // the receipt printer's font behind it
};

namespace Impresoras {
// A job whose document is out, its printer's answer still to come: jobs to different printers go
// out together and their answers are read after, each raw job on a connection of its own.
// Esperar raises ErrorImpresora as sending the job at once would have; an answer never waited
// for is read when the job is dropped, and its failure with it.
class EnvioEnCurso {
public:
    EnvioEnCurso();
    explicit EnvioEnCurso(const QString& error);   // a job that failed before it went out
    EnvioEnCurso(EnvioEnCurso&& otro) noexcept;
    EnvioEnCurso& operator=(EnvioEnCurso&& otro) noexcept;
    ~EnvioEnCurso();
    void Esperar();
    struct Crudo;

private:
    friend EnvioEnCurso EmpezarCrudo(const QString& cola, const QByteArray& datos);
    std::unique_ptr<Crudo> m_crudo;
    QString m_error;
};
}

class Impresora {
public:
    static constexpr double TwipsPorPulgada = 1440;

    explicit Impresora(const QString& nombre);
    virtual ~Impresora();
    Impresora(const Impresora&) = delete;
    Impresora& operator=(const Impresora&) = delete;

    QString DeviceName() const { return m_nombre; }
    // What the document is ("Factura 12", "Comanda COCINA"): the job's name, and the name of
    // the file a PDF printer writes.
    QString Documento() const { return m_documento; }
    void setDocumento(const QString& d) { m_documento = d; }

    QString FontName() const { return m_fuente; }
    void setFontName(const QString& f) { m_fuente = f; }
    double FontSize() const { return m_tamano; }
    void setFontSize(double t) { m_tamano = t > 0 ? t : m_tamano; }
    bool FontBold() const { return m_negrita; }
    void setFontBold(bool b) { m_negrita = b; }
    bool FontItalic() const { return m_cursiva; }
    void setFontItalic(bool b) { m_cursiva = b; }
    bool FontUnderline() const { return m_subrayado; }
    void setFontUnderline(bool b) { m_subrayado = b; }

    double CurrentX() const { return m_x; }
    void setCurrentX(double x) { m_x = x < 0 ? 0 : x; }
    double CurrentY() const { return m_y; }
    void setCurrentY(double y) { m_y = y < 0 ? 0 : y; }
    // Printable width and height of the page; a height of 0 is an endless roll.
    virtual double ScaleWidth() const;
    virtual double ScaleHeight() const;
    // The paper of the next document; asked for before its first line.
    Papel PapelDocumento() const { return m_papel; }
    void setPapel(Papel p) { m_papel = p; }
    // A receipt roll (at most 90 mm wide): device fonts are laid across it by columns.
    bool EsRollo() const;
    int Page() const { return m_pagina; }

    // Prints at the print position and moves to the start of the next line ("Print texto").
    // A text in a drawer control font opens the cash drawer instead of printing.
    void Print(const QString& texto = {});
    // Prints and stays on the line, after the text ("Print texto;").
    void PrintSeguido(const QString& texto);
    // Moves to column n (from 1) of the line, or of the next line when the line has passed it.
    void Tab(int columna);
    // Column of the print position, from 1.
    int Columna() const;
    // Width of one character of the current font (fixed-pitch layouts count in characters).
    double AnchoCaracter() const;
    // The receipt printer's font behind the current one (none for an ordinary face).
    const FuenteDispositivo& Dispositivo() const { return letra().dispositivo; }
    virtual double TextWidth(const QString& texto) const;
    virtual double TextHeight(const QString& texto = QStringLiteral("A")) const;

    // A rule from one point to another, and a picture file in a box (twips, current page).
    void Line(double x1, double y1, double x2, double y2, double grosor = 15);
    void PaintPicture(const QString& ruta, double x, double y, double ancho, double alto);

    void NewPage();
    // Ends the document and sends it to the printer; nothing happens when none was started.
    void EndDoc();
    // Ends the document as EndDoc does, without waiting for the printer's answer where it can
    // (a raw queue): see Impresoras::EnvioEnCurso. Other printers take it at once.
    Impresoras::EnvioEnCurso EndDocAparte();
    // Drops the document being printed.
    void KillDoc();
    bool DocumentoAbierto() const { return m_abierto; }
    // Why no document can start on this printer (the queue's state when it was opened): the
    // first line raises it, while the drawer pulse, which needs no paper, still goes out.
    void setImpedimento(const QString& motivo) { m_impedimento = motivo; }

    // Characters per inch of a receipt printer's device font ("Courier 14 CPI" 14, "20 cpi" 20,
    // "FontA1x1" 17); 0 for any other face.
    static int CaracteresPorPulgada(const QString& fuente);
    // The drivers' control fonts in which printing a character opens the drawer.
    static bool EsFuenteControl(const QString& fuente);
    // The pulse that opens the cash drawer wired to a receipt printer.
    static QByteArray PulsoCajon();

protected:
    virtual void dibujar(const TextoImpreso& t) = 0;
    virtual void dibujarTrazo(const TrazoImpreso& t) { (void)t; }
    virtual void dibujarImagen(const ImagenImpresa& i) { (void)i; }
    // The document starts at its first line, and goes on to a new page.
    virtual void iniciarDocumento() {}
    virtual void pasarPagina() = 0;
    virtual void terminarDocumento() = 0;
    virtual Impresoras::EnvioEnCurso terminarDocumentoAparte();
    virtual void cancelarDocumento() {}
    // A line has been finished (its characters placed by column), for the text view of tests.
    virtual void lineaTerminada(const QString& linea) { (void)linea; }
    // Default: the raw pulse to this printer's CUPS queue.
    virtual void abrirCajon();
    // Whether the queue passes bytes to the device as they come. The drawer's pulse goes only
    // to one that does: a queue with a driver (a PDF one among them) would print it as a page.
    virtual bool tomaCrudo() const { return true; }
    // For the back ends' destructors: an open document is sent, not lost.
    void terminarAlDestruir();

private:
    QString m_nombre;
    QString m_documento = QStringLiteral("Documento");
    QString m_fuente = QStringLiteral("Courier New");
    double m_tamano = 10;
    bool m_negrita = false, m_cursiva = false, m_subrayado = false;
    double m_x = 0, m_y = 0;
    int m_pagina = 1;
    Papel m_papel = Papel::Predeterminado;
    QString m_impedimento;
    bool m_abierto = false;
    QString m_linea;   // characters of the current line, by column
    // What the current face and size come to, worked out once per change of them: every text
    // placed asks for it several times.
    struct Letra {
        QString fuente;
        double tamano = -1;
        FuenteDispositivo dispositivo;
        int cpi = 0;
        bool control = false;
    };
    mutable Letra m_letra;
    const Letra& letra() const;
    void abrir();
    void escribir(const QString& texto);
    void colocar(const QString& texto);
    void saltoLinea();
};

// The installed printers and the way to open one by its device name.
namespace Impresoras {
// Device names of the installed printers, in the order CUPS lists them (kept a few seconds).
QStringList Instaladas();
// The printers a document can be sent to: the installed ones, then the built-in PDF printer.
QStringList Lista();
// The folder the built-in PDF printer writes to: "Documentos" in the program folder.
QString CarpetaPdf();
// A new, empty file of that folder for one document, named after it, the date and time and a
// counter ("Factura-12_2026-03-05_14-30-00_001.pdf"): no document ever overwrites another.
// Raises ErrorImpresora when the folder cannot be written.
QString ArchivoPdf(const QString& documento, const QDateTime& cuando);
// Name of the default printer, "" when none.
QString Predeterminada();
// What CUPS says of a queue: whether it exists, takes jobs, and prints bytes as
// they come (a raw queue, for receipt printers driven by their own commands).
struct EstadoCola {
    bool existe = false;
    bool cruda = false;
    bool aceptaTrabajos = true;
    bool detenida = false;
    QStringList razones;   // printer-state-reasons, "none" left out
    // Why a job cannot go to this queue now, in words for the person; "" when it can.
    QString Impedimento(const QString& nombre) const;
};
EstadoCola Estado(const QString& nombre);
// Opens a printer by device name, for one document. "pdf:" followed by a path writes a PDF
// file; the built-in PDF printer writes each document to a new file of CarpetaPdf(). A CUPS queue is asked first: one that does not exist raises ErrorImpresora saying so,
// and one out of paper, offline, stopped or refusing jobs raises it at the document's first
// line; a raw queue gets the receipt printers' own commands, any other queue is drawn through
// its driver.
std::unique_ptr<Impresora> Abrir(const QString& nombre);
using Fabrica = std::function<std::unique_ptr<Impresora>(const QString& nombre)>;
// The UI library registers the CUPS and PDF back ends here.
void RegistrarFabrica(Fabrica f);
// In-memory printers with these names take the place of the installed ones (tests, and machines
// without printers); an empty list is a machine without printers. UsarSistema goes back.
void UsarMemoria(const QStringList& nombres, const QString& predeterminada = {});
void UsarSistema();
bool EnMemoria();
// Sends bytes untouched to a CUPS queue (a raw job). Raises ErrorImpresora when CUPS refuses it.
void EnviarCrudo(const QString& cola, const QByteArray& datos);
// The same job, its answer read by Esperar: on a kept-open connection to the scheduler that no
// other job of this thread is waiting on.
EnvioEnCurso EmpezarCrudo(const QString& cola, const QByteArray& datos);
}

// The current printer (the printouts' "Printer"). Before any choice it is the default printer,
// or the first installed one. Raises ErrorImpresora when no printer is installed.
Impresora& Printer();
// Makes the printer at that position of Impresoras::Lista() the current one; an open document
// of the previous one is ended first. Raises ErrorImpresora when there is no such printer.
void SeleccionarImpresora(int numero);
// Forgets the current printer (ending its open document).
void SoltarImpresora();

// One printout: a printer object of its own, opened by name when the job starts, sent by
// Terminar and dropped, never half-sent, when it leaves its scope unended (an error included).
// Another printout, from a timer or elsewhere, has its own job and cannot end this one.
class TrabajoImpresion {
public:
    explicit TrabajoImpresion(const QString& impresora, Papel papel = Papel::Predeterminado, const QString& documento = {});
    explicit TrabajoImpresion(std::unique_ptr<Impresora> impresora);
    ~TrabajoImpresion();
    TrabajoImpresion(const TrabajoImpresion&) = delete;
    TrabajoImpresion& operator=(const TrabajoImpresion&) = delete;
    Impresora& operator*() { return *m_p; }
    Impresora* operator->() { return m_p.get(); }
    // Ends the document and sends it; raises ErrorImpresora when it cannot be sent.
    void Terminar();
    // Ends the document and sends it without waiting for the printer's answer where it can;
    // what went wrong is raised by Esperar on what it gives.
    Impresoras::EnvioEnCurso Empezar();
private:
    std::unique_ptr<Impresora> m_p;
    bool m_terminado = false;
};
