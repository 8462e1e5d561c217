#pragma once
#include "data/Dinero.h"
#include "data/Recordset.h"

#include <QString>

// The signed-in user's own account in the ledger: pending entries up to the working date
// (idcomanda, idempleado, fecha, concepto, valor, Supervisor, Hora), their total, and the
// closing row that says who owes whom. A positive total means the holder owes the business.
class CuentaPersonal {
public:
    // Reads the statement of the third party up to the date (yyyy-MM-dd).
    void Cargar(int idTercero, const QString& fecha);
    // Reads the signed-in user's statement up to the working date.
    void CargarUsuario();

    const Recordset& Filas() const { return m_filas; }
    Dinero Total() const { return m_total; }
    // The valor cell of a row as shown: grouped number; a cell that is no number as it stands.
    QString ValorMostrado(int fila) const;
    // The closing row's concept: "Saldo en contra del Proveedor" (owes), "Saldo a Favor del
    // Proveedor" (is owed), empty when the total is 0 (no closing row).
    QString ConceptoCierre() const;
    QString ValorCierre() const;
    // -1, 0, 1 as the total is below, at or above zero.
    int Signo() const;

    static QString Titulo(const QString& nombre) { return QStringLiteral("Estado de Cuenta - ") + nombre; }
    static QString NombreExportacion(const QString& nombre) { return QStringLiteral("Estado de cuenta ") + nombre; }

private:
    Recordset m_filas;
    Dinero m_total;
};
