#pragma once
#include "printing/ImpresoraMemoria.h"

// In-memory printers in place of the installed ones for one test; what they printed is read
// from ImpresoraMemoria (Documentos, DocumentosDe, Pulsos).
class ImpresorasPrueba {
public:
    explicit ImpresorasPrueba(const QStringList& nombres = {QStringLiteral("Caja"), QStringLiteral("Cocina")},
                              const QString& predeterminada = {})
    {
        ImpresoraMemoria::Limpiar();
        Impresoras::UsarMemoria(nombres, predeterminada);
    }
    ~ImpresorasPrueba()
    {
        Impresoras::UsarSistema();
        ImpresoraMemoria::Limpiar();
    }
    ImpresorasPrueba(const ImpresorasPrueba&) = delete;
    ImpresorasPrueba& operator=(const ImpresorasPrueba&) = delete;
    QList<DocumentoImpreso> Documentos() const { return ImpresoraMemoria::Documentos(); }
    QList<DocumentoImpreso> De(const QString& impresora) const { return ImpresoraMemoria::DocumentosDe(impresora); }
    QStringList Pulsos() const { return ImpresoraMemoria::Pulsos(); }
};
