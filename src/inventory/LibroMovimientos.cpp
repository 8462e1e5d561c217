/*
 * Writes, copies, deletes and updates rows of the stock movement tables, picking movinvhoy, movinv
 * or movinv2 through Nombre. Anotar inserts typed rows through the column map, and Copiar puts an
 * INSERT head before a caller's source statement. PasarDiaAHistoria uses Copiar to copy the open
 * day into history; it leaves the day's rows in place, which only VaciarDia removes. Every
 * statement runs on the shared ConnAdmin connection.
 */
#include "inventory/LibroMovimientos.h"
#include "data/InsercionFilas.h"

namespace libro_movimientos {

// Pairs each column name with its FilaMovimiento member for InsertarFilas; ID is not in the list.
constexpr ColumnaFila<FilaMovimiento> Columnas[] = {
    {"Codigo", &FilaMovimiento::Codigo},       {"Nombre", &FilaMovimiento::Nombre},
    {"Concepto", &FilaMovimiento::Concepto},   {"Item", &FilaMovimiento::Item},
    {"Hora", &FilaMovimiento::Hora},           {"Fecha", &FilaMovimiento::Fecha},
    {"Cantidad", &FilaMovimiento::Cantidad},   {"Detalle", &FilaMovimiento::Detalle},
    {"Usuario", &FilaMovimiento::Usuario},     {"Unidad", &FilaMovimiento::Unidad},
    {"IdTercero", &FilaMovimiento::IdTercero}, {"SyA", &FilaMovimiento::SyA},
    {"NumeroRR", &FilaMovimiento::NumeroRR},   {"Control", &FilaMovimiento::Control},
    {"COSTO", &FilaMovimiento::COSTO},         {"Antecedente", &FilaMovimiento::Antecedente},
    {"Confirmado", &FilaMovimiento::Confirmado}, {"CantidadRegistro", &FilaMovimiento::CantidadRegistro},
};

} // namespace libro_movimientos

QString LibroMovimientos::Nombre(Tabla t)
{
    switch (t) {
    case Tabla::Dia:
        return QStringLiteral("movinvhoy");
    case Tabla::Historia:
        return QStringLiteral("movinv");
    case Tabla::CopiaCierre:
        // CopiaCierre breaks out to movinv2 after the switch, which also answers any value outside
        // the enum.
        break;
    }
    return QStringLiteral("movinv2");
}

Recordset LibroMovimientos::Anotar(Tabla t, const QVector<FilaMovimiento>& filas)
{
    return InsertarFilas(Nombre(t), libro_movimientos::Columnas, filas, true);
}

void LibroMovimientos::Copiar(Tabla t, const QStringList& columnas, const std::function<QString(const QString&)>& sentencia,
                              const Parametros& p)
{
    // sentencia receives the INSERT head with its column list and must append a source, such as a
    // SELECT whose columns match in the same order.
    ConnAdmin->comando(sentencia(QStringLiteral("INSERT INTO %1 (%2) ").arg(Nombre(t), columnas.join(QStringLiteral(", ")))), p);
}

void LibroMovimientos::PasarDiaAHistoria()
{
    const QStringList columnas = {
        QStringLiteral("Codigo"), QStringLiteral("Nombre"),    QStringLiteral("Concepto"),    QStringLiteral("Item"),
        QStringLiteral("Hora"),   QStringLiteral("Fecha"),     QStringLiteral("Cantidad"),    QStringLiteral("Detalle"),
        QStringLiteral("Usuario"), QStringLiteral("Unidad"),   QStringLiteral("IdTercero"),   QStringLiteral("SyA"),
        QStringLiteral("NumeroRR"), QStringLiteral("Control"), QStringLiteral("COSTO"),       QStringLiteral("Antecedente"),
        QStringLiteral("Confirmado"), QStringLiteral("CantidadRegistro")};
    // The same column list sits on both sides, without ID, and the day's rows are read in ID
    // order.
    Copiar(Tabla::Historia, columnas, [&](const QString& cabeza) {
        return cabeza + QStringLiteral("SELECT %1 FROM movinvhoy ORDER BY ID").arg(columnas.join(QStringLiteral(", ")));
    });
}

void LibroMovimientos::Borrar(Tabla t, qlonglong id)
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(Nombre(t)), {id});
}

void LibroMovimientos::BorrarHistoriaInsumo(const QString& codigo)
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM movinv WHERE Codigo = ?"), {codigo});
}

void LibroMovimientos::BorrarHistoriaAntesDe(const QDate& fecha)
{
    // Strictly before, so rows of the given date itself stay.
    ConnAdmin->comando(QStringLiteral("DELETE FROM movinv WHERE Fecha < ?"), {fecha});
}

void LibroMovimientos::VaciarDia()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM movinvhoy"));
}

int LibroMovimientos::Confirmar(qlonglong id, const QString& control)
{
    return ConnAdmin->comando(QStringLiteral("UPDATE movinvhoy SET Confirmado = 1, Control = ? WHERE ID = ?"), {control, id});
}

int LibroMovimientos::ConfirmarRecibo(qlonglong id, const QString& control)
{
    // Only an unconfirmed Recibo row is touched, so a second confirmation or a row of another
    // concept changes nothing.
    return ConnAdmin->comando(QStringLiteral("UPDATE movinvhoy SET Confirmado = 1, Control = ? WHERE ID = ? AND Confirmado = 0 "
                                             "AND Concepto = 'Recibo'"),
                              {control, id});
}

int LibroMovimientos::Legalizar(qlonglong id, const QString& antecedente)
{
    // Works on the history, not on the open day like the confirmations above.
    return ConnAdmin->comando(QStringLiteral("UPDATE movinv SET Antecedente = ? WHERE ID = ?"), {antecedente, id});
}

void LibroMovimientos::CerrarGenerales()
{
    // Every history row marked General becomes Cierre, whatever its date.
    ConnAdmin->comando(QStringLiteral("UPDATE movinv SET Control = 'Cierre' WHERE Control = 'General'"));
}

void LibroMovimientos::CostearSinCosto(Tabla t, const QVariant& fecha)
{
    // Rows of that date with a null or zero cost take the supply's unit cost times the quantity as
    // a positive total. The EXISTS test leaves rows whose supply has no cost untouched instead of
    // setting them to null. For example, a cost of 2.5 and a quantity of -4 give 10.
    ConnAdmin->comando(QStringLiteral(
                           "UPDATE %1 SET COSTO = ABS((SELECT C.Costo FROM INSUMOS C WHERE C.Codigo = %1.Codigo) * Cantidad) "
                           "WHERE Fecha = ? AND COALESCE(COSTO, 0) = 0 "
                           "AND EXISTS (SELECT 1 FROM INSUMOS C WHERE C.Codigo = %1.Codigo AND C.Costo IS NOT NULL)")
                           .arg(Nombre(t)),
                       {fecha});
}
