#pragma once
#include "data/Dinero.h"
#include <QString>

// The customer of a credit sale, with the due date chosen ("" none).
struct CreditoElegido {
    int IdTercero = 0;      // 0: nobody chosen
    QString FechaPago;
};

// What the prepaid-account dialog accepted. On a school register the account is known by its
// document, kept as typed; elsewhere by the third party.
struct PrePagoElegido {
    bool Aceptado = false;
    int IdTercero = 0;
    QString Documento;      // school registers: the document, leading zeros kept
    QString FechaPago;
};

// What the payment control asks the person in dialogs of its own and of its neighbours, beyond
// the message boxes (data/Interlocutor.h). The control answers with the dialogs; tests answer
// from a script. Every answer may be "nothing chosen".
class EleccionesPago {
public:
    virtual ~EleccionesPago() = default;
    // The customer of a credit sale, created or updated on acceptance.
    virtual CreditoElegido ClienteCredito() = 0;
    // An employee offered from those access profiles (comma separated); 0: nobody.
    virtual int Empleado(const QString& accesos) = 0;
    // A courtesy concept; empty: none.
    virtual QString ConceptoCortesia() = 0;
    // The prepaid account that pays valor, after its balance was checked.
    virtual PrePagoElegido PrePago(Dinero valor) = 0;
};
