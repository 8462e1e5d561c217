#pragma once
#include <QString>
#include <QStringList>

// Conversion rules of units: one Unidad equals Cantidad of Medida. Holds no state.
class DAO_Conversion {
public:
    // The distinct units that have rules; one "" when there is none.
    QStringList ListaMedidaInsumosReceta();
    // Adds one rule (Codigo 0) and returns true. A quantity of 0 or less, or a unit or measure
    // without name, is refused (ErrorInventario) and nothing is written.
    bool registrar_conversion(const QString& unidad, double cantidad, const QString& medida);
    // The quantity of `unidad` expressed in `medida` by the first rule between them; unchanged
    // when there is no rule.
    double conversion(const QString& unidad, const QString& medida, double cantidad);
    // The base measure a unit converts to: "GRAMOS", else "CC", else "UNIDAD".
    QString Fundamental(const QString& unidad);
};
