#pragma once
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "catalogue/RegistroProducto.h"

#include <QDate>
#include <QString>

// A fresh database on each engine with the settings the catalogue reads put back to known
// values, and small helpers to store supplies, products, recipe lines and tax rows.
class PruebaCatalogo : public PruebaBD {
protected:
    void SetUp() override;
    void TearDown() override;

    // Settings of a restaurant under the "Comun" regime, mode 0, working on a Monday.
    void Comun(double tasaImpuesto1 = 19);
    void Impuesto(int numero, const QString& descripcion, double tasa);
    void Supply(const QString& codigo, const QString& nombre, double contenido = 1, double costo = 0, int inventario = 0,
                const QString& medida = QStringLiteral("Unidad"), const QString& padre = QString(),
                const QString& categoria = QStringLiteral("Materia Prima"));
    // A product row with its own supply.
    void Producto(const QString& codigo, const QString& nombre, double precio, const QString& categoria = QStringLiteral("PLATOS"),
                  const QString& negocio = QStringLiteral("COCINA"), int impx = 1, std::array<double, 9> precios = {});
    void Linea(const QString& producto, const QString& insumo, double cantidad, const QString& tipo = QStringLiteral("FIJO"),
               const QString& actualiza = QString(), const QString& grupo = QString());
    int Contar(const QString& sql, const Parametros& p = {});
    QString Valor(const QString& sql, const Parametros& p = {});

    PersonaGuionada persona;
};

// The working date of a weekday (Sunday = 1 ... Saturday = 7) in a fixed week.
QDate DiaDeSemana(int dia);
