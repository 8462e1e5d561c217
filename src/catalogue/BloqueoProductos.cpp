/*
 * Reads and writes the product-blocking settings. Category windows live in the settings table
 * through DAO_XX0100, and add-on marks live in the Actualiza column of RZS. Every hour passes
 * through hora, so a blank hour reads as "00" both when a window is tested and when it is stored.
 * Loading starts from the categories DAO_Productos lists and attaches the hours of any stored row
 * whose name matches case-insensitively. Each save runs under a Transaccion confirmed only after
 * all its writes.
 */
#include "catalogue/BloqueoProductos.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/Transaccion.h"
#include "data/DAO_XX0100.h"
#include "data/clsConnAdmin.h"

#include <QSet>

namespace {
const QString kPrefijo = QStringLiteral("BLQ ");
const QString kCero = QStringLiteral("00");

// A trimmed hour, with blank giving "00", so "", " " and "00" all count as an unset end.
QString hora(const QString& h)
{
    const QString t = h.trimmed();
    return t.isEmpty() ? kCero : t;
}
}

bool VentanaBloqueo::Habilitada() const
{
    // For example "00" and " " make a disabled window, while "07" and "00" make an enabled one.
    return hora(HoraInicial) != kCero || hora(HoraFinal) != kCero;
}

namespace BloqueoProductos {

QString Valor(const QString& inicio, const QString& fin)
{
    // For example " 7" and "" give "7**00".
    return hora(inicio) + QStringLiteral("**") + hora(fin);
}

QPair<QString, QString> LeerValor(const QString& valor)
{
    const int sep = valor.indexOf(QStringLiteral("**"));
    if (sep < 0)
        return {hora(valor), kCero};
    // For example "08**17" gives {"08", "17"} and "08**" gives {"08", "00"}.
    return {hora(valor.left(sep)), hora(valor.mid(sep + 2))};
}

QVector<VentanaBloqueo> CargarVentanas()
{
    DAO_XX0100 ajustes;
    // Stored names are case-folded, so a row saved for "Bebidas" still matches the category
    // "BEBIDAS".
    QSet<QString> guardadas;
    for (const RegistroBloqueo& b : ajustes.getCategoriasBloqueadas())
        if (!b.Nombre.isEmpty())
            guardadas.insert(b.Nombre.toCaseFolded());
    QVector<VentanaBloqueo> r;
    for (const QString& categoria : DAO_Productos().getCategorias(QString())) {
        VentanaBloqueo v;
        v.Categoria = categoria;
        // A category without a stored row keeps the struct's defaults, "00" and "00".
        if (!categoria.isEmpty() && guardadas.contains(categoria.toCaseFolded())) {
            const auto horas = LeerValor(ajustes.getVariable(kPrefijo + categoria));
            v.HoraInicial = horas.first;
            v.HoraFinal = horas.second;
        }
        r.append(v);
    }
    return r;
}

void GuardarVentanas(const QVector<VentanaBloqueo>& ventanas)
{
    Transaccion t;
    DAO_XX0100 ajustes;
    // Clearing first means a window switched off, with both hours "00", loses its row instead of
    // being stored as "00**00".
    ajustes.LimpiarBloqueoCategoria();
    for (const VentanaBloqueo& v : ventanas)
        if (v.Habilitada() && !v.Categoria.isEmpty())
            ajustes.setVariable(kPrefijo + v.Categoria, Valor(v.HoraInicial, v.HoraFinal));
    t.Confirmar();
}

QVector<AdicionalBloqueo> CargarAdicionales()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdInsumo, Insumo, Actualiza FROM RZS WHERE Tipo LIKE 'VARIABLE%' GROUP BY IdInsumo, Insumo, Actualiza "
        "ORDER BY Insumo, IdInsumo"));
    QVector<AdicionalBloqueo> r;
    // Only "B" in Actualiza reads as blocked. Any other value is shown as enabled.
    for (; !rs.Eof(); rs.MoveNext())
        r.append({rs.Texto(QStringLiteral("IdInsumo")), rs.Texto(QStringLiteral("Insumo")),
                  rs.Texto(QStringLiteral("Actualiza")) == QLatin1String("B")});
    return r;
}

void GuardarAdicionales(const QVector<QPair<QString, bool>>& marcas)
{
    Transaccion t;
    for (const auto& m : marcas)
        ConnAdmin->comando(QStringLiteral("UPDATE RZS SET Actualiza = ? WHERE IdInsumo = ?"),
                           {m.second ? QStringLiteral("B") : QStringLiteral("X"), CodigoCatalogo::Normalizar(m.first)});
    t.Confirmar();
}

QStringList Horas()
{
    QStringList r;
    // Each hour is zero-padded to two digits: 0 gives "00" and 9 gives "09".
    for (int h = 0; h < 24; ++h)
        r << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    return r;
}

}
