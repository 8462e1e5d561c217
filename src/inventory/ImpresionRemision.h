#pragma once
#include "parties/RegistroTercero.h"

#include <QString>
#include <QStringList>
#include <memory>

// The printouts of a remission or receipt. Report printing and the workbooks put their own
// implementation in place (setImpresionRemision) at start-up; until they do, each request is only
// noted, for the tests to read. `hoy` says where the document's lines are read:
// the open day, or the history for a document of an earlier day.
class ImpresionRemision {
public:
    virtual ~ImpresionRemision() = default;
    // On the invoice printer.
    virtual void RemisionInsumos(qlonglong numero, const RegistroTercero& tercero, bool esRecibo, bool hoy) = 0;
    // The workbook "<numero>.xlsx", drawn on the printer; returns its path.
    virtual QString RemisionInsumosExcel(const QString& numero, const RegistroTercero& tercero, bool esRecibo, bool hoy) = 0;
    // False while requests are only noted.
    virtual bool Imprime() const { return true; }
};

class ImpresionRemisionAnotada : public ImpresionRemision {
public:
    void RemisionInsumos(qlonglong numero, const RegistroTercero&, bool esRecibo, bool) override
    {
        anotados << (esRecibo ? QStringLiteral("RECEPCION ") : QStringLiteral("REMISION ")) + QString::number(numero);
    }
    QString RemisionInsumosExcel(const QString& numero, const RegistroTercero&, bool esRecibo, bool) override
    {
        anotados << (esRecibo ? QStringLiteral("RECEPCION ") : QStringLiteral("REMISION ")) + numero + QStringLiteral(".xlsx");
        return QString();
    }
    bool Imprime() const override { return false; }
    QStringList anotados;
};

ImpresionRemision& ImpresionesRemision();
// nullptr puts the noting implementation back.
void setImpresionRemision(std::shared_ptr<ImpresionRemision> impresion);
