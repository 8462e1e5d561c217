#pragma once
#include "printing/Impresora.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

// A printer drawn through Qt: a CUPS queue by device name, or a PDF file ("pdf:" + path).
// Receipt printers' device fonts become a fixed-pitch face stretched to their characters per inch.
class ImpresoraQt : public Impresora {
public:
    explicit ImpresoraQt(const QString& nombre);
    ~ImpresoraQt() override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const QString& texto) const override;
    QPrinter& printer() { return m_printer; }
    // The face the current font is drawn with.
    QFont FuenteActual() const { return fuente(FontName(), FontSize(), FontBold(), FontItalic(), FontUnderline()); }

protected:
    void dibujar(const TextoImpreso& t) override;
    void iniciarDocumento() override;
    void pasarPagina() override;
    void terminarDocumento() override;
    void cancelarDocumento() override;

private:
    QPrinter m_printer;
    QPainter m_painter;
    bool m_pdf = false;
    QFont fuente(const QString& nombre, double tamano, bool negrita, bool cursiva, bool subrayado) const;
    double pixelesPorTwip() const;
};
