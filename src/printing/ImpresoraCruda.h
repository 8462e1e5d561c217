#pragma once
#include "printing/Impresora.h"

// A receipt printer behind a raw CUPS queue, spoken to in its own commands: plain text in its
// fonts A and B (the device fonts), double height and width for the large sizes, bold,
// Spanish letters in its code page 850, a paper cut at the end of each document and the
// drawer pulse. Columns become blanks in the font of the text that follows them. The document
// goes to the queue as one job when it ends.
class ImpresoraCruda : public Impresora {
public:
    explicit ImpresoraCruda(const QString& nombre);
    ~ImpresoraCruda() override;

    // The bytes of the document so far.
    QByteArray Bytes() const { return m_bytes; }
    // A text in code page 850: accented letters as the printer draws them, letters it lacks
    // without their accent, anything else (emoji, symbols) as "?".
    static QByteArray CodigoPagina850(const QString& texto);

protected:
    void dibujar(const TextoImpreso& t) override;
    void iniciarDocumento() override;
    void pasarPagina() override;
    void terminarDocumento() override;
    Impresoras::EnvioEnCurso terminarDocumentoAparte() override;
    void cancelarDocumento() override;
    void lineaTerminada(const QString& linea) override;

private:
    QByteArray m_bytes;
    double m_x = 0;                 // twips already filled on the line
    char m_letra = 0;               // printer font in force
    int m_tamano = -1;              // size command in force
    bool m_negrita = false, m_subrayado = false;
    void estilo(const TextoImpreso& t);
};
