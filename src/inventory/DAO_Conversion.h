#pragma once
#include <QString>
#include <QStringList>
#include <QPair>
#include <QVector>
#include <optional>

class clsConnAdmin;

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

    // How many `medida` one `unidad` holds, letter case aside: 1 for the same unit; the rule
    // between them, or its inverse; else through a measure both have a rule to (a KILO is two
    // LIBRA through GRAMOS). None when no rule leads from one to the other.
    static std::optional<double> Factor(const QString& unidad, const QString& medida);
    static std::optional<double> Factor(clsConnAdmin& c, const QString& unidad, const QString& medida);

    // A quantity as typed, in the unit of the supply it moves. Stock, costs and the books read
    // only the supply's unit; the typed pair stays beside it for the papers.
    struct CantidadInsumo {
        double cantidad = 0;       // in the supply's unit
        QString medida;            // the supply's unit ("" for no supply: then as typed)
        double registrada = 0;     // as typed
        QString unidad;            // as typed
    };
    // The quantity of `unidad` turned into the unit of the supply `codigo`. An empty unit is the
    // supply's own (kept empty), and so is "Unidad" where no rule turns it into the supply's
    // measure (the movements of old always carried it so). A code of no supply, or a supply
    // without unit, keeps the quantity as typed. A unit that no rule turns into the supply's is refused
    // (ErrorBD), naming both: nothing may be booked a thousand times too large or small.
    static CantidadInsumo AlInsumo(const QString& codigo, const QString& unidad, double cantidad);

    // A schema step over stored rows that held the typed quantity only: `cantidad` becomes
    // `registrada` (the quantity typed in `unidad`) turned into the unit of the supply `codigo`
    // names, wherever a rule turns one into the other; rows with no rule stay as they are.
    // `filtro` narrows the rows ("" for all). Returns the (code, factor) pairs it applied.
    struct Columnas {
        QString tabla, codigo, unidad, registrada, cantidad, filtro;
    };
    static QVector<QPair<QString, double>> ConvertirGuardadas(clsConnAdmin& c, const Columnas& col);
};
