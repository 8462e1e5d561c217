/*
 * Builds the order screen's side lists from pending accounts and from the catalogue. Counter sales
 * and deliveries are read through DAO_Comandas, and their numbers become account ids by adding
 * 1000 or 2000. The pad helpers work only on what the caller passes and keep no state.
 */
#include "order_screen/ListasPedido.h"
#include "data/Runtime.h"
#include "orders/DAO_Comandas.h"

#include <cmath>

QVector<ListasPedido::FilaMostrador> ListasPedido::Mostradores()
{
    QVector<FilaMostrador> r;
    const QVector<RegistroComanda> m = DAO_Comandas().getMostradoresPendientes();
    // The first row decides for all: when its id is "0" or empty, the whole list comes back empty,
    // not just that row.
    if (m.isEmpty() || m.first().IdMesa == QLatin1String("0") || m.first().IdMesa.isEmpty())
        return r;
    for (const RegistroComanda& c : m)
        r << FilaMostrador{c.Hora, c.IdMesa};
    return r;
}

QString ListasPedido::IdMostrador(const QString& numeroOCaption)
{
    QString t = numeroOCaption.trimmed();
    // The prefix is 9 letters and case is ignored, so "mostrador 12" leaves "12", and 12 + 1000
    // gives "1012". Text that is no number gives an empty id.
    if (t.startsWith(QLatin1String("Mostrador"), Qt::CaseInsensitive))
        t = t.mid(9).trimmed();
    const auto n = NumeroDeTexto(t);
    return n ? QString::number(qlonglong(*n) + 1000) : QString();
}

QVector<ListasPedido::FilaDomicilio> ListasPedido::Domicilios()
{
    QVector<FilaDomicilio> r;
    const QVector<RegistroComanda> d = DAO_Comandas().getDomiciliosPendientes();
    // A first row whose id reads as 0 or less empties the whole list.
    if (d.isEmpty() || ValorNumerico(d.first().IdMesa) <= 0)
        return r;
    for (const RegistroComanda& c : d)
        r << FilaDomicilio{c.IdMesa, QStringLiteral("Domicilio ") + c.IdMesa, std::abs(c.Tdc), std::abs(c.Tdm)};
    return r;
}

QString ListasPedido::IdDomicilio(const QString& numero)
{
    const auto n = NumeroDeTexto(numero.trimmed());
    return n ? QString::number(qlonglong(*n) + 2000) : QString();
}

ListasPedido::TamanoPad ListasPedido::PadCategorias(int n)
{
    // For example, 4 categories give 1000 twips and 1 row, 12 give 2000 and 3, 13 to 30 give 3000
    // and 4, and 31 or more give 4000 and 5.
    if (n > 30)
        return {4000, 5};
    if (n >= 13)
        return {3000, 4};
    if (n >= 5)
        return {2000, 3};
    return {1000, 1};
}

QVector<RegistroProducto> ListasPedido::ProductosCategoria(const QVector<RegistroProducto>& catalogo, const QString& categoria)
{
    QVector<RegistroProducto> r;
    const QString c = categoria.toUpper();
    // Products without a CodigoAB are left out, even when their category matches.
    for (const RegistroProducto& p : catalogo)
        if (!p.CodigoAB.isEmpty() && p.Categoria.toUpper() == c)
            r << p;
    return r;
}

ListasPedido::BotonProducto ListasPedido::Boton(const RegistroProducto& p, const QStringList& agotados)
{
    // Blocked is tested first, so a product that is both blocked and sold out shows only
    // BLOQUEADO.
    if (p.Bloquear)
        return {p.NombreProducto + QStringLiteral(" BLOQUEADO"), false};
    if (agotados.contains(p.CodigoAB))
        return {p.NombreProducto + QStringLiteral(" AGOTADO"), false};
    return {p.NombreProducto, true};
}
