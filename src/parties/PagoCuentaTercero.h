#pragma once
#include "parties/EstadoCuentaTercero.h"
#include "data/Dinero.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class clsUsuario;

// One third party's pending account up to a cut-off date, and its settlement, without a
// screen. What is settled is exactly what was listed: a new cut-off date is listed first.
class PagoCuentaTercero {
public:
    // The grid's titles and widths (twips); the last column holds the receipt's printer picture.
    static QStringList Titulos();
    static QVector<int> Anchos();
    // The column a touch on asks for the entry's receipt.
    static constexpr int ColumnaRecibo = 5;
    static constexpr int ColumnaImpresora = 7;

    // Paying is for users whose profile enables "Registrar Cuentas por Pagar"; printing, for all.
    static bool PuedePagar(const clsUsuario& usuario);

    // The party's name and its entries up to the date.
    void Cargar(int idTercero, const QDate& fechaLimite);
    // The entries up to the date ("Filtrar Fecha").
    void CargarCuentaTercero(const QDate& fechaLimite);

    int idTercero() const { return m_id; }
    const QString& nombre() const { return m_nombre; }
    QDate fechaListada() const { return m_fecha; }
    Dinero saldo() const { return m_saldo; }
    const QVector<QStringList>& filas() const { return m_filas; }
    const QVector<qlonglong>& entradas() const { return m_entradas; }
    // "Poveedor --> " and the name.
    QString Caption() const;
    // "Por Cobrar $…", "Por Pagar -$…", or "" for a balance of zero.
    QString EtiquetaTotal() const;
    EstadoCuentaTercero::Tono Tono() const;

    // Settles the entries listed with the means ("Efectivo" or "Tarjeta") and tells the person
    // how it went; true when something was settled.
    bool PagarCuentaTercero(const QString& especie);
    // The statement up to the date listed.
    void ImprimirEstado() const;
    // Asks, then prints the receipt of the entry of a row (from 0); a row that is no entry, nothing.
    void ImprimirRecibo(int fila) const;

private:
    int m_id = 0;
    QString m_nombre;
    QString m_rol = QStringLiteral("Tercero");
    QDate m_fecha;
    Dinero m_saldo;
    QVector<QStringList> m_filas;
    QVector<qlonglong> m_entradas;
};
