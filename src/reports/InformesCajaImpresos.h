#pragma once
#include "cash/InformesCaja.h"

// The printouts the daily close, the cash count and the transfers ask for, printed for real.
class InformesCajaImpresos : public InformesCaja {
public:
    void CuadreCaja(const QString& fecha) override;
    void RelacionFacturas(bool agruparMesa, const QString& fecha) override;
    void VentaDiaria(const QString& fecha) override;
    void VentaDiariaConAcompanamientos(const QString& fecha) override;
    void CierreParcial(const QString& hora, Dinero monto) override;
    void ComprobanteCierre(const QString& fecha) override;
    void Anulaciones(const QString& fecha) override;
    void Traslado(const QString& tipo, const QString& motivo, Dinero valor) override;
};

// Puts them in place of the notes (the program does it at start).
void RegistrarInformesCaja();
