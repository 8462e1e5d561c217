#pragma once
#include "cash/InformesCaja.h"

// The printouts the daily close, the cash count and the transfers ask for, printed for real.
class InformesCajaImpresos : public InformesCaja {
public:
    void CuadreCaja() override;
    void RelacionFacturas(bool agruparMesa) override;
    void VentaDiaria() override;
    void VentaDiariaConAcompanamientos() override;
    void CierreParcial(const QString& hora, double monto) override;
    void ComprobanteCierre(const QString& fecha) override;
    void Anulaciones(const QString& fecha) override;
    void Traslado(const QString& tipo, const QString& motivo, double valor) override;
};

// Puts them in place of the notes (the program does it at start).
void RegistrarInformesCaja();
