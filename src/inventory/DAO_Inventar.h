#pragma once
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "inventory/RegistroInsumo.h"

#include <QString>

// The supply register INSUMOS as the catalogue uses it: one supply by code or name, its first
// presentation, creating, changing and deleting supplies with their audit rows and outbox
// entries, code allocation under a classification prefix, the inventory numbers, the costs the
// recipe screens store, the prepared-items list, the search texts and the product overview.
// Every write joins the caller's transaction, or is a transaction of its own.
class DAO_Inventar {
public:
    // The supply of a code (any form: it is brought to the stored one); an empty record when
    // none. With details also its classification, children, relation lines and first own line.
    RegistroInsumo getInsumo(const QVariant& codigo, bool detalles = false);
    // The supply whose name equals the given one without regard to case; the name is replaced
    // by its upper-case form.
    RegistroInsumo getInsumoNombre(QString& nombre, bool detalles = false);
    // Code, name and content of a parent's first child; the parent itself (empty name,
    // content 1) when it has none.
    RegistroInsumo getInsumoHijo(const QString& codigo);
    // The next free code under a classification prefix. Raises when the prefix has no free
    // code left (the next number would fall under another prefix).
    QString NuevoCodigo(const QString& prefijo);
    // Inserts the supply and returns its code: the record's own, or a new one under its
    // classification when the record's code is empty or "0".
    QString NuevoInsumo(const RegistroInsumo& insumo);
    // Rewrites the supply of the record's code (nothing when it does not exist); with hijos,
    // a main supply also writes its children, creating those without a code.
    bool ModificarInsumo(const RegistroInsumo& insumo, bool hijos = false);
    // Deletes the supply and its children, each queued "E" before it goes.
    void EliminarInsumo(const QString& codigo);
    void RegistrarPreparacion(const QString& codigo);
    void setCostoUEPS(double costo, const QString& codigo);
    void setCostoEstimado(double costo, const QString& codigo);
    // The number n of the inventory "Inventario" n named so (any case), created when missing.
    qint16 getCodigoInvetario(const QString& nombre);
    // True when the code is in use in the open day: order lines, purchases, today's movements
    // or an open production run.
    bool getUsoHoy(const QString& codigo);

    // The classification rows one level below a code ("" for the first level shown): the
    // shortest code length above the parent's (above 1 for no parent), codes under the parent.
    Recordset listaCategorias(const QString& padre);

    // Search text of the supply boxes; every "?" stands for the typed pattern. Columns: code,
    // name, product flag, measure, category, rank (names that match first). With raiz only
    // main supplies among plain supplies; at most `resultados` (8 when not above 0) product
    // supplies.
    QString getNombresInsumosSql(int resultados, bool raiz);
    // Supplies with codes longer than a prefix, in process or finished, counted in units.
    Recordset getNombresProductoProceso();
    // The product overview of the product list window: every product with its supply and every
    // plain supply, what the business does with each ("(v)"), prices as text.
    Recordset getDetalleProductosRs();

    // ---- the concept catalogue INVENTAR
    // The expense concepts, by name: 0, Nombre, CODIGOC (its account), Medida "Unidad", 2; the two
    // cash transfer items and "*" left out.
    Recordset getNombresGastos();
    // A concept's movements: the open day's outflow rows of that name and the summary-ledger
    // rows of the last 90 days (NOMBREPRODUCTO, CANTIDAD, VALORES, FECHA), newest first.
    Recordset getHistoricoGastos(const QString& nombre);
    // Search text of the purchase item box ("@Item" the typed pattern): the raw-material supplies
    // (account "143010001") and the expense concepts (their own account), by name. Columns:
    // CODIGO (0 for a concept), NOMBRE, CODIGOC, MEDIDA.
    QString getNombresCyGSQL();

    static QString DestinoServidor() { return DAO_Comunicaciones::Servidor; }
    static constexpr int TablaInsumos = 1;
};
