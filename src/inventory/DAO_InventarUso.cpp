// What the open day uses, buys and commits of the supplies.
#include "catalogue/CodigoCatalogo.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "orders/EntornoComandas.h"

bool DAO_Inventar::getUsoHoy(const QString& codigoDado)
{
    const QString c = CodigoCatalogo::Normalizar(codigoDado);
    // Today's movements are still in movinvhoy; the history holds them once the day is closed.
    return !ConnAdmin->Query(QStringLiteral(
                                 "SELECT 1 FROM COMANCYG WHERE CodigoAB = ? "
                                 "UNION SELECT 1 FROM COMANDAS WHERE CodigoAB = ? "
                                 "UNION SELECT 1 FROM movinv WHERE Codigo = ? AND Fecha = ? "
                                 "UNION SELECT 1 FROM movinvhoy WHERE Codigo = ? "
                                 "UNION SELECT 1 FROM PRODUCCION WHERE IdProducto = ? AND Estado = 'Abierto'"),
                             {c, c, c, EntornoComandas::FechaTrabajoTexto(), c, c})
                .Eof();
}
