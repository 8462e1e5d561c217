/*
 * Base fixture for the inventory tests. SetUp fixes branch and inventory settings through
 * FijarAjuste after the catalogue's setup, and TearDown restores the terminal, presentation and
 * code-length settings before the catalogue's teardown. Historia writes movinv rows, Cola counts
 * COMUNICACIONES rows, and Dia builds dates from the working date.
 */
#pragma once
#include "AjustesPrueba.h"
#include "FixtureCatalogo.h"
#include "data/VariablesEntorno.h"

#include <QDate>

// A fresh database on each engine for the inventory layer: the catalogue's settings, a working
// date, a client terminal off, and helpers to put movements straight into the history.
class PruebaInventario : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = false; });
        FijarAjuste([&](Ajustes& a) { a.inventario.ManejoInventarioSinPresentaciones = false; });
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("CLAVE"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = QStringLiteral("00001"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoServidor = QStringLiteral("SRV"); });
    }
    // LongitudPrefijoInv and DigitosCodigoInv are set back to 4 here even though SetUp never sets
    // them, so a test that changes them leaves 4 for the next test.
    void TearDown() override
    {
        FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = false; });
        FijarAjuste([&](Ajustes& a) { a.inventario.ManejoInventarioSinPresentaciones = false; });
        FijarAjuste([&](Ajustes& a) { a.inventario.LongitudPrefijoInv = 4; });
        FijarAjuste([&](Ajustes& a) { a.inventario.DigitosCodigoInv = 4; });
        PruebaCatalogo::TearDown();
    }
    // A row of the history as the close leaves it.
    void Historia(const QString& codigo, const QString& concepto, double cantidad, const QDate& fecha, double costo = 0,
                  const QString& detalle = QString(), const QString& nombre = QString())
    {
        // Item 0, hour 10:00:00, user PRUEBA and the unit are fixed. An empty nombre becomes
        // "INSUMO " plus the code, and an empty detalle repeats the concept.
        Conn().comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                                      "Unidad, SyA, NumeroRR, COSTO) VALUES (?, ?, ?, 0, '10:00:00', ?, ?, ?, 'PRUEBA', 'Unidad', '0', '0', ?)"),
                       {codigo, nombre.isEmpty() ? QStringLiteral("INSUMO ") + codigo : nombre, concepto, fecha, cantidad,
                        detalle.isEmpty() ? concepto : detalle, costo});
    }
    int Cola(int tabla, const QString& funcion, const QString& campo1 = QString())
    {
        // A null campo1, the default, drops the Campo1 filter. An empty but non-null string still
        // filters on Campo1 = ''.
        if (campo1.isNull())
            return Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ? AND Funcion = ?"), {tabla, funcion});
        return Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ? AND Funcion = ? AND Campo1 = ?"),
                      {tabla, funcion, campo1});
    }
    // Dia(0) is the working date and Dia(-1) the day before.
    QDate Dia(int n) const { return FechaTrabajo().addDays(n); }
};
