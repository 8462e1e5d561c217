#pragma once
#include "data/Recordset.h"
#include "inventory/RegistroConcepto.h"

#include <QString>
#include <QStringList>

// The expense-item dialog without its screen: an item of INVENTAR is taken by name, created or
// changed, and given its type and a sub-account of the chart of accounts.
class EgresosItems {
public:
    enum class Modo { Ninguno, Nuevo, Modificando };
    static const QStringList Tipos;   // "ACTIVOS", "GASTOS", "PATRIMONIO"

    // Every item's name, "*" left out, by name.
    QStringList Nombres() const;
    // Takes a name: an existing item shows its type, its class's accounts and its account path;
    // a new one waits for its type and account. An empty name does nothing (false).
    bool Seleccionar(const QString& nombre);
    // The class prefix of a type: 1, 5, 3; for another text the first digit of the item's
    // stored code, 9 when that is 0.
    QString Prefijo(const QString& tipo) const;
    // Chooses the type and answers the accounts to offer (codigo, nombre).
    Recordset ElegirTipo(const QString& tipo);
    // A code of fewer than 6 characters is no sub-account: told, nothing chosen.
    bool ElegirCuenta(const QString& codigo);
    // The code stored: a sub-account of fewer than 7 digits gets "001".
    QString CodigoGuardar() const;
    // Stores the item. A new one needs a type of the list and a sub-account, and is confirmed
    // only once stored; a failed change is told and the dialog keeps its state.
    bool Grabar();

    Modo modo() const { return m_modo; }
    QString Nombre() const { return m_nombre; }
    QString Tipo() const { return m_tipo; }
    QString Cuenta() const { return m_cuenta; }
    QString Etiqueta() const { return m_etiqueta; }   // "Codigo …" or the account path
    bool PuedeGrabar() const { return m_modo == Modo::Nuevo || (m_modo == Modo::Modificando && m_cuentaElegida); }

private:
    Modo m_modo = Modo::Ninguno;
    QString m_nombre;
    QString m_tipo;
    QString m_cuenta = QStringLiteral("0");
    QString m_etiqueta = QStringLiteral("Concepto");
    bool m_cuentaElegida = false;
    RegistroConcepto m_item;
};
