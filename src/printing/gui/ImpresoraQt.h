#pragma once
#include "printing/Impresora.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QPrinter>

// A printer drawn through Qt: a CUPS queue by device name (through its driver), a PDF file
// ("pdf:" + path), or the built-in PDF printer (a new file of its folder for each document). Device fonts become a fixed-pitch face stretched to the cells the printer
// layer gives them (the receipt printer's columns across a roll, its characters per inch on a
// sheet), twice as high or wide for the large sizes. A PDF of a roll is one strip as long as
// the document.
class ImpresoraQt : public Impresora {
public:
    explicit ImpresoraQt(const QString& nombre);
    ~ImpresoraQt() override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const QString& texto) const override;
    QPrinter& printer() { return m_printer; }
    // The face the current font is drawn with, before its stretch to the cells.
    QFont FuenteActual() const { return fuente(FontName(), FontSize(), FontBold(), FontItalic(), FontUnderline()); }
    // How much the current device font is stretched sideways to fill its cells (1 for others).
    double EstiramientoActual() const;

protected:
    void dibujar(const TextoImpreso& t) override;
    void dibujarTrazo(const TrazoImpreso& t) override;
    void dibujarImagen(const ImagenImpresa& i) override;
    void iniciarDocumento() override;
    void pasarPagina() override;
    void terminarDocumento() override;
    void cancelarDocumento() override;
    // A PDF file, or a queue drawn through its driver, takes no raw bytes: no drawer pulse.
    bool tomaCrudo() const override { return false; }

private:
    mutable QPrinter m_printer;
    QPainter m_painter;
    bool m_pdf = false;
    bool m_carpeta = false;    // the built-in PDF printer
    QString m_archivo;         // its file for the document being printed
    mutable bool m_papelAplicado = false;
    mutable Papel m_papelDe = Papel::Predeterminado;
    // A roll to a PDF file is drawn at the end, on a strip of the document's length.
    bool m_tira = false;
    QList<TextoImpreso> m_textos;
    QList<TrazoImpreso> m_trazos;
    QList<ImagenImpresa> m_imagenes;

    void aplicarPapel() const;
    bool tiraPdf() const { return m_pdf && PapelDocumento() == Papel::Rollo; }
    QFont fuente(const QString& nombre, double tamano, bool negrita, bool cursiva, bool subrayado) const;
    double estiramiento(const QFont& f, double anchoCaracter) const;
    double pixelesPorTwip() const;
    void pintarTexto(const TextoImpreso& t);
    void pintarTrazo(const TrazoImpreso& t);
    void pintarImagen(const ImagenImpresa& i);
};
