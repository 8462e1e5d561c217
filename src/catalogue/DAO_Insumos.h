#pragma once
#include "catalogue/RegistroInsumo.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"

#include <QHash>
#include <QString>
#include <functional>
#include <QStringList>
#include <QVector>

// One inventory: the settings row "Inventario" + Numero, whose Descripcion is its name.
struct RegistroInventario {
    qint16 Numero = 0;
    QString Nombre;
};

// The supply register INSUMOS, master data beside the products: one supply by code or name,
// creating, changing and deleting supplies with their audit rows and outbox entries, code
// allocation under a classification prefix, the inventories a supply is kept in and the supply
// lists of the catalogue's editors. Codes are in the catalogue's one stored form
// (CodigoCatalogo). Refusals raise ErrorInventario before anything is written. The stock, counts
// and costs over these supplies are the inventory's (DAO_Inventar).
class DAO_Insumos {
public:
    // The supply of a code (any form: it is brought to the stored one); an empty record when
    // none. With details also its classification, children, relation lines and first own line.
    RegistroInsumo getInsumo(const QVariant& codigo, bool detalles = false);
    // Many supplies in a few reads, by normalised code, as getInsumo gives them without details;
    // codes that are no supply are not in the answer. comoEscritos keys them by the code as
    // stored instead: the one getInsumo finds by that very text.
    QHash<QString, RegistroInsumo> getInsumos(const QStringList& codigos, bool comoEscritos = false);
    // The supply whose name equals the given one without regard to case; the name is replaced
    // by its upper-case form.
    RegistroInsumo getInsumoNombre(QString& nombre, bool detalles = false);
    // Code, name and content of a parent's first child; the parent itself (empty name,
    // content 1) when it has none.
    RegistroInsumo getInsumoHijo(const QString& codigo);
    // The rows of a code, or with porPadre of a main supply and its children.
    Recordset getInsumoRs(const QString& codigo, bool porPadre);
    // Every supply (group headers left out), and every main supply, by code.
    Recordset getAllRs();
    Recordset getAllInsumosRs();
    // The next free code under a classification prefix: the prefix, then DigitosCodigoInv digits.
    // Refuses a prefix that is not a number and a prefix with no free code left.
    QString NuevoCodigo(const QString& prefijo);
    // Inserts the supply and returns its code: the record's own, or the next free one under the
    // first LongitudPrefijoInv digits of its classification when the code is empty or "0". Two
    // terminals numbering under one prefix never share a code: the insert decides and the one
    // that loses takes the next. Clears the history a deleted supply of the same code left.
    QString NuevoInsumo(const RegistroInsumo& insumo);
    // Rewrites the supply of the record's code (nothing when it does not exist); with hijos,
    // a main supply also writes its presentations, creating those without a code. An existing
    // presentation changes only its own fields.
    bool ModificarInsumo(const RegistroInsumo& insumo, bool hijos = false);
    // Many supplies rewritten as ModificarInsumo does without presentations, in one transaction:
    // each by its own statement, their entries in the prepared list, log rows and outbox copies
    // together.
    void ModificarInsumos(const QVector<RegistroInsumo>& insumos);
    // Deletes the supply and its children, each queued "E" before it goes.
    void EliminarInsumo(const QString& codigo);
    void setCostoUEPS(double costo, const QString& codigo);
    void setCostoEstimado(double costo, const QString& codigo);
    // The list of prepared item codes.
    void RegistrarPreparacion(const QString& codigo);
    void EliminarPreparacion(const QString& codigo);
    // True when the code is in use in the open day: order lines, purchases, today's movements
    // or an open production run.
    bool getUsoHoy(const QString& codigo);

    // ---- Inventories
    // The inventories with a name, by number.
    QVector<RegistroInventario> ListaTipos();
    // The number of the inventory named so (any case), created when missing: the number after
    // the highest. Two terminals creating inventories at once get different numbers. An empty
    // name is refused.
    qint16 getCodigoInvetario(const QString& nombre);

    // ---- Classification
    // The classification rows one level below a code ("" for the first level shown): the
    // shortest code length above the parent's (above 1 for no parent), codes under the parent.
    Recordset listaCategorias(const QString& padre);

    // ---- Lists of the catalogue's editors
    // Search text of the supply boxes; every "?" stands for the typed pattern. Columns: code,
    // name, product flag, measure, category, rank (names that match first). With raiz only
    // main supplies among plain supplies; at most `resultados` (8 when not above 0) product
    // supplies. In mode 4 the products joined to their supplies.
    QString getNombresInsumosSql(int resultados, bool raiz);
    Recordset getNombresProductoProceso();
    // The product overview of the product list window.
    Recordset getDetalleProductosRs();

    static QString DestinoServidor() { return DAO_Comunicaciones::Servidor; }
    static constexpr int TablaInsumos = 1;
    // Digits of a classification prefix and of a whole item code, from the settings.
    // Drops the stock history an earlier supply left under a code now given to a new one. The
    // movements' owner sits above the catalogue and puts it in place at start-up.
    static std::function<void(const QString& codigo)> BorrarMovimientosAnteriores;

    static int LargoPrefijo();
    static int LargoCodigo();
};
