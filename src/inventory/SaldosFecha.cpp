#include "inventory/SaldosFecha.h"
#include "data/TextoSinMayusculas.h"
#include "data/Dinero.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"

#include <QHash>
#include <cmath>

namespace saldos_fecha {

// 4 decimals below 1 (a count of 0 keeps 2), else 2.
QString cantidad(double x, bool ceroCorto = false)
{
    return FormatoDecimales(x, std::abs(x) < 1 && !(ceroCorto && x == 0) ? 4 : 2);
}

// The latest count of each supply of the inventory dated before the date.
const char* const ultimosConteos =
    "SELECT m.Codigo, MAX(m.Fecha) AS F FROM movinv m INNER JOIN INSUMOS i ON i.Codigo = m.Codigo "
    "WHERE i.Inventario = ? AND m.Concepto = 'Registro Inventario' AND m.Fecha < ? GROUP BY m.Codigo";

// On the server: each supply of the inventory with the columns of its latest movement of the
// concept up to the date (before it, when antes); of a day with two, the last written.
Recordset ultimoDeCadaInsumo(const QString& columnas, const QString& concepto, bool antes, int inventario, const QDate& fecha)
{
    return ConnAdmin->Query(QStringLiteral("SELECT i.Codigo, u.* FROM INSUMOS i CROSS JOIN LATERAL (SELECT %1 FROM movinv m "
                                           "WHERE m.Codigo = i.Codigo AND m.Concepto = '%2' AND m.Fecha %3 ? "
                                           "ORDER BY m.Fecha DESC, m.ID DESC LIMIT 1) u WHERE i.Inventario = ?")
                                .arg(columnas, concepto, antes ? QStringLiteral("<") : QStringLiteral("<=")),
                            {fecha, inventario});
}

} // namespace saldos_fecha

SaldosFecha::Clase SaldosFecha::ClaseDe(const QString& concepto)
{
    // Concepts compare without regard to case, as the column does: a group shows any of its spellings.
    const auto es = [&](const char* c) { return concepto.compare(QLatin1String(c), Qt::CaseInsensitive) == 0; };
    if (es("Producto Preparado para la Venta") || es("Producto Vendido"))
        return Clase::Ventas;
    if (concepto.toUpper().contains(QLatin1String("COMPRA")))
        return Clase::Compras;
    if (es("Registro Inventario"))
        return Clase::Conteo;
    return Clase::Traslados;
}

void SaldosFecha::Cargar(int inventario, const QDate& fecha, const Progreso& progreso)
{
    using namespace saldos_fecha;
    m_filas.clear();
    QVector<FilaSaldoFecha> filas;
    QHash<QString, int> indice;
    for (const RegistroInsumo& s : DAO_Inventar().getInsumosInventario(qint16(inventario))) {
        if (s.Nombre.isEmpty())
            continue;
        indice.insert(s.Codigo, int(filas.size()));
        FilaSaldoFecha f;
        f.Insumo = s;
        filas << f;
    }
    const int total = 3;
    if (progreso)
        progreso(0, total);
    if (filas.isEmpty())
        return;

    // Each supply's base count: the quantity of its latest count before the date (the last
    // written, of a day counted twice). The server, left to plan the whole inventory at once,
    // reads the whole history: there each supply seeks its own rows (LATERAL; OFFSET 0 keeps
    // the seek from being planned as a join over everything).
    namespace tsm = texto_sin_mayusculas;
    const bool servidor = tsm::EnServidor();
    Recordset rs = servidor
        ? ultimoDeCadaInsumo(QStringLiteral("m.Fecha, m.Cantidad"), QStringLiteral("Registro Inventario"), true, inventario, fecha)
        : ConnAdmin->Query(QStringLiteral("SELECT m.Codigo, m.Fecha, m.Cantidad FROM movinv m INNER JOIN (%1) u "
                                          "ON u.Codigo = m.Codigo AND u.F = m.Fecha WHERE m.Concepto = 'Registro Inventario' "
                                          "ORDER BY m.ID").arg(QLatin1String(ultimosConteos)),
                           {inventario, fecha});
    for (const QVariantList& r : rs.Filas()) {
        const auto it = indice.constFind(CodigoCatalogo::Normalizar(r.at(0)));
        if (it == indice.constEnd())
            continue;
        FilaSaldoFecha& f = filas[*it];
        f.Registrado = ValorNumerico(r.at(2));
        f.UltimoConteo = FechaDeValor(r.at(1)).value_or(f.UltimoConteo);
    }
    if (progreso)
        progreso(1, total);

    // What moved after it (everything up to the date when it was never counted), per concept.
    // Each supply's own span of its history: SQLite, left to choose, read the whole history
    // (CROSS JOIN keeps the supplies outside there). On the server a movement's concept is
    // lowered once, not at each of its comparisons.
    const QString concepto = tsm::Clave(QStringLiteral("m.Concepto"));
    const QString fuera = QStringLiteral("NOT (%1)").arg(tsm::EnLista(
        QStringLiteral("m.Concepto"), {QStringLiteral("Registro Inventario"), QStringLiteral("Faltante"), QStringLiteral("Sobrante")}));
    rs = servidor
        ? ConnAdmin->Query(QStringLiteral("SELECT i.Codigo, %1, SUM(m.Cantidad), SUM(ABS(m.Cantidad)) FROM INSUMOS i "
                                          "CROSS JOIN LATERAL (SELECT COALESCE(MAX(c.Fecha), ?) AS F FROM movinv c WHERE c.Codigo = i.Codigo "
                                          "AND c.Concepto = 'Registro Inventario' AND c.Fecha < ?) u "
                                          "CROSS JOIN LATERAL (SELECT m.Concepto, m.Cantidad FROM movinv m WHERE m.Codigo = i.Codigo "
                                          "AND m.Fecha > u.F AND m.Fecha <= ? OFFSET 0) m "
                                          "WHERE i.Inventario = ? AND %2 GROUP BY i.Codigo, %3")
                               .arg(tsm::Muestra(QStringLiteral("m.Concepto")), fuera, concepto),
                           {QDate(1900, 1, 1), fecha, fecha, inventario})
        : ConnAdmin->Query(QStringLiteral("SELECT m.Codigo, %2, SUM(m.Cantidad), SUM(ABS(m.Cantidad)) FROM INSUMOS i "
                                          "LEFT JOIN (%1) u ON u.Codigo = i.Codigo CROSS JOIN movinv m "
                                          "WHERE m.Codigo = i.Codigo AND i.Inventario = ? AND m.Fecha <= ? AND m.Fecha > COALESCE(u.F, ?) "
                                          "AND %3 GROUP BY m.Codigo, %4")
                               .arg(QLatin1String(ultimosConteos), tsm::Muestra(QStringLiteral("m.Concepto")), fuera, concepto),
                           {inventario, fecha, inventario, fecha, QDate(1900, 1, 1)});
    for (const QVariantList& r : rs.Filas()) {
        const auto it = indice.constFind(CodigoCatalogo::Normalizar(r.at(0)));
        if (it == indice.constEnd())
            continue;
        FilaSaldoFecha& f = filas[*it];
        const double neto = ValorNumerico(r.at(2));
        const double bruto = ValorNumerico(r.at(3));
        switch (ClaseDe(r.at(1).toString())) {
        case Clase::Ventas:
            f.Ventas -= bruto;
            break;
        case Clase::Compras:
            f.Compras += bruto;
            break;
        case Clase::Traslados:
            f.Traslados += neto;
            break;
        case Clase::Conteo:
            break;
        }
    }
    if (progreso)
        progreso(2, total);

    // The cost of each supply's latest purchase on or before the date (the last written, of a
    // day with two).
    rs = servidor
        ? ultimoDeCadaInsumo(QStringLiteral("m.COSTO"), QStringLiteral("Compra"), false, inventario, fecha)
        : ConnAdmin->Query(QStringLiteral("SELECT m.Codigo, m.COSTO FROM movinv m INNER JOIN ("
                                          "SELECT c.Codigo, MAX(c.Fecha) AS F FROM movinv c INNER JOIN INSUMOS i ON i.Codigo = c.Codigo "
                                          "WHERE i.Inventario = ? AND c.Concepto = 'Compra' AND c.Fecha <= ? GROUP BY c.Codigo) u "
                                          "ON u.Codigo = m.Codigo AND u.F = m.Fecha WHERE m.Concepto = 'Compra' ORDER BY m.ID"),
                           {inventario, fecha});
    for (const QVariantList& r : rs.Filas()) {
        const auto it = indice.constFind(CodigoCatalogo::Normalizar(r.at(0)));
        if (it != indice.constEnd())
            filas[*it].Costo = EsNumerico(r.at(1)) ? ValorNumerico(r.at(1)) : 0;
    }
    if (progreso)
        progreso(total, total);
    m_filas = std::move(filas);
}

QStringList SaldosFecha::Titulos(const QDate& fecha)
{
    return {QStringLiteral("Fecha Ultimo\r\nRegistro Inventario"),
            QStringLiteral("Nombre"),
            QStringLiteral("Cantidad\r\nRegistrada "),
            QStringLiteral("Traslados"),
            QStringLiteral("Compra"),
            QStringLiteral("Venta"),
            QStringLiteral("Saldo al cierre ") + fecha.toString(QStringLiteral("dd/MM/yyyy")),
            QStringLiteral("Costo"),
            QStringLiteral("Unidad"),
            QStringLiteral("CantidadMedida")};
}

QStringList SaldosFecha::Celdas(const FilaSaldoFecha& f)
{
    using saldos_fecha::cantidad;
    return {f.UltimoConteo.toString(QStringLiteral("dd/MM/yyyy")),
            f.Insumo.Nombre,
            cantidad(f.Registrado, true),
            cantidad(f.Traslados),
            cantidad(f.Compras),
            cantidad(f.Ventas),
            cantidad(f.Saldo()),
            Dinero::DeValor(f.Costo).TextoSimbolo(),
            f.Insumo.medida,
            QStringLiteral("1")};
}

QString SaldosFecha::NombreArchivo(const QString& inventario, const QDate& fecha)
{
    return QStringLiteral("Saldos de ") + inventario + QStringLiteral(" Fecha ") + fecha.toString(QStringLiteral("dd-MM-yyyy"));
}
