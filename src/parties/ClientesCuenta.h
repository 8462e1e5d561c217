#pragma once
#include "data/Recordset.h"
#include "parties/RegistroTercero.h"

#include <QDate>
#include <QString>
#include <optional>

// The customer named on a bill and the customer of a credit sale, without a screen. A party
// chosen in a list is updated by its id whatever the boxes then say; one typed by hand is made
// new. Either way it becomes a customer and keeps its other roles.

// What the boxes show for a party chosen in a list: document and name each followed by two
// blanks, as the lists have always shown a chosen party.
struct DatosClienteCuenta {
    QString documento, nombre, telefono, movil, direccion, mail, profesion;
    QDate nacimiento;
};

// Which box a refused accept sends the person to.
enum class CampoCliente { Ninguno, Documento, Nombre };

// The customer assignment of a bill's account.
class AsignacionCliente {
public:
    // What the opener reads once the dialog closes.
    int idTercero = 0;
    QString NombreCliente;
    QString Telefono;
    QString Email;
    int Cerrado = 0;   // 1 accepted, 2 cancelled

    // The party of a list row; nullopt (the choice ignored) when it has no name.
    std::optional<DatosClienteCuenta> Elegir(int id);
    // The chosen customer's figures: products bought, billed amount and visits (grouped, no
    // decimals), counting the open day and the history not reset.
    Recordset Consumo() const;
    QString Facturado() const;
    QString Visitas() const;
    // The history stops counting in the figures; the open day's sales still count.
    void ReiniciarConsumo();
    // Document and name are required; then the customer is stored and handed back.
    bool Aceptar(const DatosClienteCuenta& d);
    CampoCliente foco() const { return m_foco; }
    void Cancelar();

private:
    RegistroTercero m_registro;
    CampoCliente m_foco = CampoCliente::Ninguno;
};

// The customer of a credit sale (or the one who recommended a bill), with the agreed payment date.
class ClienteCredito {
public:
    int idTercero = 0;
    QString NombreCliente;
    QString Telefono;
    QString especie;
    QString fechaPago;   // yyyy-MM-dd

    std::optional<DatosClienteCuenta> Elegir(int id);
    // Document and name are required. A chosen party keeps its stored document; its name,
    // telephone and address become the boxes'.
    bool Aceptar(const DatosClienteCuenta& d, const QString& medioPago, const QDate& fechaPago);
    CampoCliente foco() const { return m_foco; }
    void Cancelar();

private:
    RegistroTercero m_registro;
    CampoCliente m_foco = CampoCliente::Ninguno;
};
