#include "data/Esquema.h"
#include "data/TextoSinMayusculas.h"
#include "data/clsConnAdmin.h"

// The history ledger of closed days: one row per order line or outflow the close copied.
static const RegistroEsquema registroEsquemaCierre(QStringLiteral("cierre"), 110, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE CONGEN (IDCOMANDA {ID}, idmesa {TEXTO}, NombreProducto {TEXTO}, cantidad {DOBLE}, Valor {DOBLE}, "
            "fecha {FECHA}, hora {HORA}, mesero {TEXTO}, Especie {TEXTO}, estado {TEXTO}, idfactura {TEXTO}, concepto {TEXTO}, "
            "ok {TEXTO}, idproducto {TEXTO}, Detalle {TEXTO}, detalle1 {TEXTO}, detalle2 {TEXTO}, CodigoAB {TEXTO}, "
            "BImp {DOBLE}, tdc {ENTERO}, tdm {ENTERO}, Impx {TEXTO}, ImpVr {DOBLE}, Tercero {TEXTO}, CODIGOC {TEXTO}, "
            "usuario {TEXTO}, CantidadRegistro {DOBLE}, MedidaRegistro {TEXTO}, Imp {DOBLE})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CONGEN_FECHA ON CONGEN (fecha, concepto)"));
    },
    [](clsConnAdmin& c) {
        // Past invoices are looked up by number.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CONGEN_FACTURA ON CONGEN (idfactura)"));
        // The journal the final close posts into; no key. CentroCosto is the balance brought
        // forward that only the closing balances fill.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE Konta (Id {TEXTO}, NumeroComp {TEXTO}, TipoComp {TEXTO}, Fecha {FECHA}, Codigo {TEXTO}, Nombre {TEXTO}, "
            "Tercero {TEXTO}, Debito {DOBLE} NOT NULL DEFAULT 0, Credito {DOBLE} NOT NULL DEFAULT 0, Concepto {TEXTO}, "
            "\"Or\" {TEXTO}, CentroCosto {DOBLE} NOT NULL DEFAULT 0)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_KONTA_FECHA ON Konta (Fecha, Codigo)"));
    },
    [](clsConnAdmin& c) {
        // Cash counts and hand-over statements of every business day, never emptied. Hora keeps
        // the "HH:mm.ss" text the rows are written with.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE EntrEfectivo (ID {ID}, Concepto {TEXTO}, Cantidad {DOBLE} DEFAULT 0, Valor {DOBLE} DEFAULT 0, "
            "Fecha {FECHA}, Hora {TEXTO}, Responsable {TEXTO}, Aprueba {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_ENTREFECTIVO_FECHA ON EntrEfectivo (Fecha, Concepto)"));
        // The raw copy of each closed period's stock movements, with the ids they had.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE movinv2 (ID {LARGO}, Codigo {TEXTO}, Nombre {TEXTO}, Concepto {TEXTO}, Item {DOBLE} DEFAULT 0, "
            "Hora {HORA}, Fecha {FECHA}, Cantidad {DOBLE}, Detalle {TEXTO}, Usuario {TEXTO}, Unidad {TEXTO}, "
            "IdTercero {TEXTO}, SyA {TEXTO}, NumeroRR {TEXTO}, Control {TEXTO}, COSTO {DOBLE} DEFAULT 0, "
            "Antecedente {TEXTO}, Confirmado {BOOL} DEFAULT 0)"));
    },
    [](clsConnAdmin& c) {
        // Each close writes a day's rows into every index of history and the journal: these two
        // are the first columns of wider ones, (idfactura, fecha) and the balances' index of the
        // journal, which answer the same look-ups.
        Esquema::Ejecutar(c, QStringLiteral("DROP INDEX IF EXISTS IX_CONGEN_FACTURA"));
        Esquema::Ejecutar(c, QStringLiteral("DROP INDEX IF EXISTS IX_KONTA_FECHA"));
    },
    // The raw copy keeps the quantity as typed beside the one in the supply's unit.
    [](clsConnAdmin& c) { Esquema::Ejecutar(c, QStringLiteral("ALTER TABLE movinv2 ADD COLUMN CantidadRegistro {DOBLE}")); },
    // The server lowered both concepts at every step down the tree, some twenty times for each
    // line a close copies: the concept is kept lowered once, and the readers that ask history
    // for a concept other than sales compare with it (texto_sin_mayusculas). Sales have their
    // own index, whose condition is the concept as written.
    [](clsConnAdmin& c) {
        Esquema::CambiarIndiceServidor(c, QStringLiteral("IX_CONGEN_FECHA"),
                                       QStringLiteral("CREATE INDEX IX_CONGEN_FECHA_CONCEPTO ON CONGEN (fecha, (%1))")
                                           .arg(texto_sin_mayusculas::Clave(QStringLiteral("concepto"), true)));
    },
});
