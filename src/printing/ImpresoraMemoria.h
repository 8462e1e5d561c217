#pragma once
#include "printing/Impresora.h"

#include <QList>

// A document as the in-memory printer received it.
struct DocumentoImpreso {
    QString impresora;
    QString documento;      // the job's name, which names the PDF file
    QList<TextoImpreso> textos;
    QList<TrazoImpreso> trazos;
    QList<ImagenImpresa> imagenes;
    Papel papel = Papel::Predeterminado;
    QStringList lineas;     // each printed line, its characters placed by column
    int paginas = 1;
    bool cancelado = false;
    // The lines joined by "\n", for comparing a whole printout.
    QString Texto() const { return lineas.join(u'\n'); }
};

// A printer that keeps what it prints, for tests and for machines without printers. Documents
// are kept when they end (EndDoc) or are dropped (KillDoc, marked cancelado).
class ImpresoraMemoria : public Impresora {
public:
    explicit ImpresoraMemoria(const QString& nombre, double alto = 0);
    ~ImpresoraMemoria() override;
    double ScaleHeight() const override { return m_alto > 0 ? m_alto : Impresora::ScaleHeight(); }

    static QList<DocumentoImpreso> Documentos();
    static QList<DocumentoImpreso> DocumentosDe(const QString& impresora);
    // Printers whose drawer was opened, one entry per pulse.
    static QStringList Pulsos();
    static void Limpiar();
    // A printer marked so raises ErrorImpresora at every line, as a printer that went away.
    static void MarcarFallida(const QString& nombre, bool falla = true);
    // A printer marked so stands for a queue with a driver (a PDF queue): it takes no raw bytes.
    static void MarcarConControlador(const QString& nombre, bool conControlador = true);

protected:
    void dibujar(const TextoImpreso& t) override;
    void dibujarTrazo(const TrazoImpreso& t) override;
    void dibujarImagen(const ImagenImpresa& i) override;
    void iniciarDocumento() override;
    void pasarPagina() override;
    void terminarDocumento() override;
    void cancelarDocumento() override;
    void lineaTerminada(const QString& linea) override;
    void abrirCajon() override;
    bool tomaCrudo() const override;

private:
    double m_alto;
    DocumentoImpreso m_doc;
    void comprobar() const;
};
