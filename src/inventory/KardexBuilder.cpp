#include "inventory/KardexBuilder.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"

#include <algorithm>
#include <cmath>

namespace kardex_builder {

const QString Conteo = QStringLiteral("Registro Inventario");

bool esConteo(const QString& c)
{
    return c.compare(Conteo, Qt::CaseInsensitive) == 0;
}

bool esDiferencia(const QString& c)
{
    return c.compare(QLatin1String("Faltante"), Qt::CaseInsensitive) == 0 || c.compare(QLatin1String("Sobrante"), Qt::CaseInsensitive) == 0;
}

QString moneda(double x)
{
    return FormatoMonedaSimbolo(x, 2);
}

} // namespace kardex_builder

unsigned Kardex::ColorFila(int fila) const
{
    switch (Tipos.value(fila)) {
    case ConteoBase:
    case Conteo:
        return ColorConteo;
    case Diferencia:
        return ColorDiferencia;
    default:
        return 0;
    }
}

QString KardexBuilder::FormatoSaldo(double x)
{
    return FormatoDecimales(x, std::abs(x) < 1 ? 5 : 2);
}

Kardex KardexBuilder::Armar(QVector<MovimientoKardex> movimientos, const QDate& base, bool compacto)
{
    using namespace kardex_builder;
    Kardex k;
    k.FechaBase = base;
    k.Compacto = compacto;
    k.Campos = {QStringLiteral("identificador"), QStringLiteral("FECHA"), QStringLiteral("CONCEPTO"), QStringLiteral("ingreso"),
                QStringLiteral("vingreso"), QStringLiteral("egreso"), QStringLiteral("vegreso"), QStringLiteral("saldo"),
                QStringLiteral("COSTO"), QStringLiteral("costo"), QStringLiteral("registro"), QStringLiteral("CONCEPTO"),
                QStringLiteral("id"), QStringLiteral("PI")};
    k.Titulos = {QStringLiteral("10000"), QStringLiteral("Fecha"), QStringLiteral("Detalle"), QStringLiteral("Ingresos\r\nCantidad"),
                 QStringLiteral("Ingresos\r\nValor"), QStringLiteral("Egresos\r\nCantidad"), QStringLiteral("Egresos\r\nValor"),
                 QStringLiteral("Saldo\r\nCantidad"), QStringLiteral("Saldo\r\nValor"), QStringLiteral("Costo"),
                 QStringLiteral("Registro Manual"), k.Campos.at(11), k.Campos.at(12), QStringLiteral("Cantidad")};
    // Wide enough for a whole date and most details at the screens' font.
    k.Anchos = compacto ? QVector<int>{2, 1300, 4200, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0, 1000}
                        : QVector<int>{2, 1300, 4200, 1100, 0, 1000, 0, 1000, 0, 1500, 1000, -1, 0, 0};

    QVector<QPair<int, MovimientoKardex>> filas;
    for (const MovimientoKardex& m : movimientos) {
        int tipo = Kardex::Movimiento;
        if (esConteo(m.Concepto))
            tipo = m.Fecha == base ? Kardex::ConteoBase : Kardex::Conteo;
        else if (esDiferencia(m.Concepto))
            tipo = Kardex::Diferencia;
        // Only the base count of the base date: that day's movements are in it.
        if (m.Fecha < base || (m.Fecha == base && tipo != Kardex::ConteoBase))
            continue;
        filas.append({tipo, m});
    }
    // By date; within a date the base count, the movements, a later count, its difference.
    std::stable_sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) {
        if (a.second.Fecha != b.second.Fecha)
            return a.second.Fecha < b.second.Fecha;
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.Id < b.second.Id;
    });

    double saldo = 0;
    double unitario = 0;   // the unit cost the hidden valuation carries from row to row
    const QString cero = TextoNumero(0);
    for (const auto& [tipo, m] : filas) {
        QStringList c;
        for (int i = 0; i < Kardex::Columnas; ++i)
            c << QString();
        const double costo = ValorNumerico(m.Costo);   // an empty cost counts as 0
        c[0] = QString::number(tipo);
        c[1] = m.Fecha.toString(QStringLiteral("dd/MM/yyyy"));
        c[2] = tipo == Kardex::Movimiento ? m.Detalle : m.Concepto;
        c[4] = c[6] = moneda(0);
        c[9] = moneda(0);
        c[10] = cero;
        c[11] = m.Concepto;
        c[12] = QString::number(m.Id);
        c[13] = TextoNumero(m.Cantidad);
        switch (tipo) {
        case Kardex::ConteoBase:
        case Kardex::Conteo:
            // The balance restarts at the quantity found.
            saldo = m.Cantidad;
            c[3] = c[5] = cero;
            // The balance column shows what the count found: a zero here read as an empty store.
            c[7] = FormatoSaldo(saldo);
            c[8] = moneda(costo);
            c[10] = TextoNumero(m.Cantidad);
            break;
        case Kardex::Diferencia:
            // Shown, never added: the count already set the balance.
            c[3] = c[5] = c[7] = QStringLiteral("-");
            c[8] = moneda(m.Cantidad * unitario);
            c[10] = TextoNumero(m.Cantidad);
            break;
        default: {
            const double entra = m.Cantidad > 0 ? m.Cantidad : 0;
            const double sale = m.Cantidad < 0 ? m.Cantidad : 0;
            saldo += entra + sale;
            c[3] = TextoNumero(entra);
            c[5] = TextoNumero(sale);
            c[7] = FormatoSaldo(saldo);
            // A purchase carries its unit cost; other movements their total. The column shows the
            // unit cost on every row, so that its figures compare.
            const double porUnidad = m.Cantidad == 0 ? 0
                : m.Concepto.compare(QLatin1String("Compra"), Qt::CaseInsensitive) == 0 ? std::abs(costo)
                                                                                       : std::abs(costo / m.Cantidad);
            c[8] = moneda(saldo * unitario);
            c[9] = moneda(porUnidad);
            if (porUnidad != 0)
                unitario = porUnidad;
        }
        }
        k.Filas.append(c);
        k.Tipos.append(tipo);
    }
    return k;
}

Kardex KardexBuilder::Construir(const QString& codigo, const QString& fecha, bool compacto)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    if (!CodigoCatalogo::EsCodigo(c))
        return Armar({}, QDate(), compacto);
    const QDate base = DAO_MovInv().getUltimosConteos(c, fecha).UInvF;
    // The history only: the open day is not on the card until it is closed. No upper date.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT ID, Fecha, Concepto, Detalle, Cantidad, COSTO FROM movinv WHERE Codigo = ? "
        "AND (Fecha > ? OR (Fecha = ? AND Concepto = 'Registro Inventario')) ORDER BY Fecha, ID"),
                                    {c, base, base});
    QVector<MovimientoKardex> movimientos;
    movimientos.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        MovimientoKardex m;
        m.Id = int(rs.Entero(QStringLiteral("ID")));
        m.Fecha = FechaDeValor(rs.Field(QStringLiteral("Fecha"))).value_or(QDate());
        m.Concepto = rs.Texto(QStringLiteral("Concepto"));
        m.Detalle = rs.Texto(QStringLiteral("Detalle"));
        m.Cantidad = rs.Doble(QStringLiteral("Cantidad"));
        m.Costo = rs.Field(QStringLiteral("COSTO"));
        movimientos.append(m);
    }
    return Armar(movimientos, base, compacto);
}
