/*
 * Computes each supply's current balance. porCodigo folds a DAO list into totals per code. Cargar
 * reads today's usage, purchases, manual movements and production once, then meets them with every
 * named supply of the inventory by code. HastaLimite and ListaMercado only filter the rows Cargar
 * left, so Cargar must run first. SaldosPantalla turns rows into grid titles, widths and cells.
 */
#include "inventory/SaldosActuales.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"

#include <QHash>
#include <cmath>
#include <utility>

namespace saldos_actuales {
// Rows of the same code add up, and rows without a code are dropped. With comoSalida every
// quantity counts negative whatever its stored sign, so 2 and -3 give -5.
QHash<QString, double> porCodigo(const QVector<RegistroInsumo>& lista, bool comoSalida)
{
    QHash<QString, double> h;
    for (const RegistroInsumo& r : lista)
        if (!r.Codigo.isEmpty())
            h[r.Codigo] += comoSalida ? -std::fabs(r.cantidad) : r.cantidad;
    return h;
}
} // namespace saldos_actuales

double SaldosActuales::Base(const RegistroInsumo& s, const QDate& fechaTrabajo)
{
    // The count is used only when UInvF is exactly the day before the working date; any other date
    // falls back to CantKal.
    return s.UInvF == fechaTrabajo.addDays(-1) ? s.UInvC : s.CantKal;
}

QHash<QString, double> SaldosActuales::MovimientosHoy()
{
    using saldos_actuales::porCodigo;
    DAO_Inventar inv;
    // Usage seeds the hash as outflow and the other three parts add with their own signs. A code
    // found only in a later part still gets an entry.
    QHash<QString, double> r = porCodigo(inv.getUsoInsumosHoy(), true);
    for (const auto& parte : {porCodigo(inv.getComprasHoy(), false), porCodigo(DAO_MovInv().getMovimientosDia(), false),
                              porCodigo(inv.getInsumosProduccion(), false)})
        for (auto it = parte.constBegin(); it != parte.constEnd(); ++it)
            r[it.key()] += it.value();
    return r;
}

void SaldosActuales::Cargar(int inventario, const Progreso& progreso)
{
    using saldos_actuales::porCodigo;
    // Cleared first, so a second Cargar replaces the rows instead of appending to them.
    m_filas.clear();
    DAO_Inventar inv;
    const QVector<RegistroInsumo> insumos = inv.getInsumosInventario(qint16(inventario));
    const auto uso = porCodigo(inv.getUsoInsumosHoy(), true);
    const auto compras = porCodigo(inv.getComprasHoy(), false);
    const auto movimientos = porCodigo(DAO_MovInv().getMovimientosDia(), false);
    const auto produccion = porCodigo(inv.getInsumosProduccion(), false);
    m_filas.reserve(insumos.size());
    const QDate dia = FechaTrabajo();
    for (int i = 0; i < insumos.size(); ++i) {
        const RegistroInsumo& s = insumos.at(i);
        // Unnamed supplies get no row but still advance the progress, so progress ends at the
        // list's size.
        if (!s.Nombre.isEmpty()) {
            FilaSaldo f;
            f.Insumo = s;
            if (f.Insumo.medida.isEmpty())
                f.Insumo.medida = QStringLiteral("Unidad");
            f.Base = Base(s, dia);
            f.Uso = uso.value(s.Codigo);
            f.Compras = compras.value(s.Codigo);
            f.Movimientos = movimientos.value(s.Codigo);
            f.Produccion = produccion.value(s.Codigo);
            m_filas.append(std::move(f));
        }
        if (progreso)
            progreso(i + 1, int(insumos.size()));
    }
}

QVector<FilaSaldo> SaldosActuales::HastaLimite(double limite) const
{
    QVector<FilaSaldo> l;
    for (const FilaSaldo& f : m_filas)
        if (f.Saldo() <= limite)
            l.append(f);
    return l;
}

QVector<FilaMercado> SaldosActuales::ListaMercado() const
{
    QVector<FilaMercado> l;
    for (const FilaSaldo& f : m_filas) {
        const double saldo = f.Saldo();
        // Only supplies at or below their minimum are listed. For example, saldo 2, Stock 5,
        // StockMx 12 and Costo 1000 give a suggestion of 10 and a value of 10000.
        if (saldo > f.Insumo.Stock)
            continue;
        const double sugerida = f.Insumo.StockMx - saldo;
        l.append({f.Insumo.Nombre, saldo, f.Insumo.Stock, f.Insumo.StockMx, sugerida, Dinero::DeValor(sugerida * f.Insumo.Costo)});
    }
    return l;
}

QString FormatoCantidadSaldo(double x, int decimales, bool ceroConCuatro)
{
    const double a = std::fabs(x);
    // 0.5 and -0.3 take 4 decimals, 1.2 takes `decimales`, and 0 takes 4 decimals only with
    // ceroConCuatro.
    const bool cuatro = a < 1 && (a > 0 || ceroConCuatro);
    return FormatoDecimales(x, cuatro ? 4 : decimales);
}

namespace SaldosPantalla {
QStringList TitulosSaldos()
{
    return {QStringLiteral("Fecha Ultimo\r\nRegistro Saldo"), QStringLiteral("Nombre"), QStringLiteral("Saldo\r\nUltimo cierre"),
            QStringLiteral("Traslados\r\nHoy"), QStringLiteral("Compra\r\nHoy"), QStringLiteral("Venta\r\nHoy"), QStringLiteral("Saldo"),
            QStringLiteral("Unidad"), QStringLiteral("Medida"), QStringLiteral("CantidadMedida"), QStringLiteral("Costo")};
}

QVector<int> AnchosSaldos(int anchoGrilla)
{
    // There are eleven widths, one per title. The name column takes the grid width minus 11200,
    // never below 2400, so a grid of 15000 gives 3800. Medida and CantidadMedida get width 0.
    return {1200, qMax(2400, anchoGrilla - 11200), 1200, 1200, 1200, 1200, 1200, 1200, 0, 0, 1700};
}

QStringList CeldasSaldo(const FilaSaldo& f, bool completo)
{
    const RegistroInsumo& s = f.Insumo;
    // A supply with no count date shows the fixed date 01/01/2001.
    const QDate fecha = s.UInvF.isValid() ? s.UInvF : QDate(2001, 1, 1);
    // The full list adds production into the transfers cell so the columns sum to the balance. A
    // zero base shows 2 decimals there and 4 in a filtered list. The cost cell is the balance
    // times the unit cost.
    return {fecha.toString(QStringLiteral("dd/MM/yyyy")),
            s.Nombre,
            FormatoCantidadSaldo(f.Base, 2, !completo),
            FormatoCantidadSaldo(completo ? f.Movimientos + f.Produccion : f.Movimientos),
            FormatoCantidadSaldo(f.Compras),
            FormatoCantidadSaldo(f.Uso),
            FormatoCantidadSaldo(f.Saldo()),
            s.medida,
            s.medida,
            QStringLiteral("1"),
            FormatoMonedaSimbolo(f.Saldo() * s.Costo, 2)};
}

QStringList TitulosMercado()
{
    return {QStringLiteral("Nombre"), QStringLiteral("Saldo Actual"), QStringLiteral("Stock Minimo"), QStringLiteral("Stock Maximo"),
            QStringLiteral("Compra sugerida"), QStringLiteral("Valor Compra")};
}

QVector<int> AnchosMercado(int anchoGrilla)
{
    // The name column gets the grid width minus 7100, at least 2400.
    return {qMax(2400, anchoGrilla - 7100), 1200, 1200, 1200, 1200, 1200};
}

QStringList CeldasMercado(const FilaMercado& m)
{
    // A zero balance shows 2 decimals here, while the stock and suggestion cells keep the
    // 4-decimal zero.
    return {m.Nombre,
            FormatoCantidadSaldo(m.Saldo, 2, false),
            FormatoCantidadSaldo(m.StockMinimo),
            FormatoCantidadSaldo(m.StockMaximo),
            FormatoCantidadSaldo(m.Sugerida),
            m.Valor.TextoSimbolo()};
}
} // namespace SaldosPantalla
