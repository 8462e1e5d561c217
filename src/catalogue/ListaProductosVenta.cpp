#include "catalogue/ListaProductosVenta.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_Rzs.h"

#include <QHash>
#include <algorithm>

QVector<RegistroProducto> ListaProductosVenta;
qint16 CuantasListasPrecio = 0;

namespace {
QHash<QString, int> indice;   // code -> position in ListaProductosVenta
}

void CargarListaProductosVenta()
{
    DAO_Productos dao;
    QVector<RegistroProducto> lista = dao.getProductosVenta();
    const int listas = dao.getCuantasListasPrecio();
    const QVector<RegistroGrupoAcompanamiento> grupos = DAO_Rzs().getProductosConAcompanamientos();
    // Each product takes the groups of its code; the first entry of a code wins.
    QHash<QString, QStringList> tipos;
    tipos.reserve(grupos.size());
    for (const RegistroGrupoAcompanamiento& g : grupos)
        if (!g.IdProducto.isEmpty() && !tipos.contains(g.IdProducto))
            tipos.insert(g.IdProducto, g.Tipos);
    QHash<QString, int> nuevo;
    nuevo.reserve(lista.size());
    for (int i = 0; i < lista.size(); ++i) {
        RegistroProducto& p = lista[i];
        const auto it = tipos.constFind(p.CodigoAB);
        p.GruposAcompanamiento = it == tipos.constEnd() ? QStringList{QString()} : *it;
        if (!p.CodigoAB.isEmpty())
            nuevo.insert(p.CodigoAB, i);
    }
    ListaProductosVenta = std::move(lista);
    indice = std::move(nuevo);
    CuantasListasPrecio = qint16(listas);
}

namespace {
// Digits without a leading zero: what Normalizar gives back unchanged (a stored line's code),
// so it need not be made again for every line of an account.
bool enFormaGuardada(const QString& codigo)
{
    if (codigo.isEmpty() || (codigo.size() > 1 && codigo.front() == u'0'))
        return false;
    return std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

const RegistroProducto* ProductoVenta(const QString& codigo)
{
    const QString c = enFormaGuardada(codigo) ? codigo : CodigoCatalogo::Normalizar(codigo);
    const auto it = indice.constFind(c);
    // The catalogue may have been replaced or emptied without this index.
    if (it == indice.constEnd() || *it >= ListaProductosVenta.size() || ListaProductosVenta.at(*it).CodigoAB != c)
        return nullptr;
    return &ListaProductosVenta.at(*it);
}
