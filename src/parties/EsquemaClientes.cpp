#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

namespace {

// What each customer usually orders: the sale lines of the open day and of the history, tagged
// with the buyer's telephone and name. soloClientes leaves out the history's lines sold to no one.
void vistaPreferencias(clsConnAdmin& c, bool soloClientes)
{
    const QString texto = c.motor() == Motor::SQLite ? QStringLiteral("TEXT") : QStringLiteral("CITEXT");
    const QString clientes = soloClientes ? QStringLiteral(" AND G.Tercero <> '0'") : QString();
    Esquema::Vista(c, QStringLiteral("PreferenciasClientes"), QStringLiteral(
        "SELECT T.Telefono1 AS telefono, T.Nombre AS nombre, C.NombreProducto AS Producto, C.Cantidad AS Cantidad, C.Valor AS Valor "
        "FROM COMANDAS C INNER JOIN TERCEROS T ON T.idTercero = C.Tercero WHERE C.Concepto = 'Ventas' "
        "UNION ALL "
        "SELECT T.Telefono1, T.Nombre, G.NombreProducto, G.cantidad, G.Valor "
        "FROM CONGEN G INNER JOIN TERCEROS T ON G.Tercero = CAST(T.idTercero AS %1) WHERE G.concepto = 'Ventas'%2").arg(texto, clientes));
}

} // namespace

// Contact customers, and what each customer usually orders. Runs after the order lines and the
// history exist.
static const RegistroEsquema registroEsquemaClientes(QStringLiteral("clientes"), 125, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE Clientes (Id {ID}, IdTercero {ENTERO}, Direccion {TEXTO}, Telefono {TEXTO}, Comentarios {TEXTO}, "
            "nombre {TEXTO}, documento {TEXTO})"));
        // A customer's history is found by its id, kept as text in the history.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IF NOT EXISTS IX_CONGEN_TERCERO ON CONGEN (Tercero)"));
        vistaPreferencias(c, false);
    },
    [](clsConnAdmin& c) {
        // A sale to no one is kept as party '0', most lines of a day: the server compared each
        // line the close copied with the thousands of '0' before it, lowering both texts at every
        // step. Party '0' is no one, so the index leaves those lines out; the view says so too,
        // so that a customer's lines are still found through it.
        if (Esquema::CambiarIndiceServidor(c, QStringLiteral("IX_CONGEN_TERCERO"),
                                           QStringLiteral("CREATE INDEX IX_CONGEN_TERCERO_CLIENTE ON CONGEN (Tercero) WHERE Tercero <> '0'")))
            vistaPreferencias(c, true);
    },
});
