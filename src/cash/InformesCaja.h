#pragma once
#include "data/Dinero.h"

#include <QString>
#include <QStringList>
#include <memory>

// The printouts the close, the cash count and the transfer ask for. The report printing puts
// its own implementation in place (setInformesCaja) at start-up; until it does, each request is
// only noted, in order, for the tests to read.
class InformesCaja {
public:
    virtual ~InformesCaja() = default;
    // The day's papers: of the open tables (fecha empty), or of a closed date (ISO text).
    virtual void CuadreCaja(const QString& fecha = {}) = 0;
    virtual void RelacionFacturas(bool agruparMesa, const QString& fecha = {}) = 0;
    virtual void VentaDiaria(const QString& fecha = {}) = 0;
    virtual void VentaDiariaConAcompanamientos(const QString& fecha = {}) = 0;
    virtual void CierreParcial(const QString& hora, Dinero monto) = 0;
    virtual void ComprobanteCierre(const QString& fecha) = 0;
    virtual void Anulaciones(const QString& fecha) = 0;
    virtual void Traslado(const QString& tipo, const QString& motivo, Dinero valor) = 0;
    // False while these are only noted.
    virtual bool Imprime() const { return true; }
};

// What is noted when nothing prints yet.
class InformesAnotados : public InformesCaja {
public:
    void CuadreCaja(const QString&) override { anotados << QStringLiteral("CUADRE DE CAJA"); }
    void RelacionFacturas(bool, const QString&) override { anotados << QStringLiteral("RELACION DE FACTURAS"); }
    void VentaDiaria(const QString&) override { anotados << QStringLiteral("VENTAS POR LINEA"); }
    void VentaDiariaConAcompanamientos(const QString&) override { anotados << QStringLiteral("SALIDAS POR VENTAS"); }
    void CierreParcial(const QString&, Dinero) override { anotados << QStringLiteral("CIERRE PARCIAL"); }
    void ComprobanteCierre(const QString&) override { anotados << QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA"); }
    void Anulaciones(const QString&) override { anotados << QStringLiteral("LISTA DE ANULACIONES"); }
    void Traslado(const QString& tipo, const QString&, Dinero) override { anotados << tipo; }
    bool Imprime() const override { return false; }
    QStringList anotados;
};

// The printouts in use: the registered ones, else the notes.
InformesCaja& Informes();
void setInformesCaja(std::shared_ptr<InformesCaja> informes);
// The notes taken since the last call, emptied (none once real printouts are registered).
QStringList TomarInformesAnotados();
// The day's partial printouts, each under its setting, in the order the close and the cash
// hand-over print them: cash reconciliation, invoice relation, sales by line, outflows by sales;
// of the open tables, or of a whole closed date (fecha as ISO text).
void ImprimirInformesParciales(const QString& fecha = {});
