#include "catalogue/ListaProductosVenta.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_Rzs.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <vector>

QVector<RegistroProducto> ListaProductosVenta;
qint16 CuantasListasPrecio = 0;

namespace {
QHash<QString, int> indice;   // code -> position in ListaProductosVenta

// The codes in their stored form (digits, no leading zero), the ones stored lines carry, by their
// number in one flat table: opening a table looks up each of its lines, and a look-up here is one
// trip to memory where the hash of texts takes several.
struct Casilla {
    qint64 codigo = 0;
    int pos = -1;   // -1: empty
};
std::vector<Casilla> numerico;   // a power of two long, at most half full

// Digits without a leading zero: what Normalizar gives back unchanged (a stored line's code),
// so it need not be made again for every line of an account.
bool enFormaGuardada(const QString& codigo)
{
    if (codigo.isEmpty() || (codigo.size() > 1 && codigo.front() == u'0'))
        return false;
    return std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The number of a code in its stored form short enough for one; nothing for any other.
std::optional<qint64> numeroCodigo(const QString& codigo)
{
    if (codigo.size() > 18 || !enFormaGuardada(codigo))
        return std::nullopt;
    qint64 n = 0;
    for (const QChar c : codigo)
        n = n * 10 + (c.unicode() - u'0');
    return n;
}

size_t casillaDe(qint64 codigo, size_t mascara)
{
    quint64 h = quint64(codigo) * 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 32)) & mascara;
}

// The slot of the code, or the empty one where it would go.
Casilla& buscarCasilla(std::vector<Casilla>& tabla, qint64 codigo)
{
    const size_t mascara = tabla.size() - 1;
    size_t i = casillaDe(codigo, mascara);
    while (tabla[i].pos >= 0 && tabla[i].codigo != codigo)
        i = (i + 1) & mascara;
    return tabla[i];
}
} // namespace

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
    size_t largo = 16;
    while (largo < 2 * size_t(lista.size()))
        largo *= 2;
    std::vector<Casilla> nuevoNumerico(largo);
    for (int i = 0; i < lista.size(); ++i) {
        RegistroProducto& p = lista[i];
        const auto it = tipos.constFind(p.CodigoAB);
        p.GruposAcompanamiento = it == tipos.constEnd() ? QStringList{QString()} : *it;
        if (p.CodigoAB.isEmpty())
            continue;
        // A code listed twice is the later product's, in both.
        nuevo.insert(p.CodigoAB, i);
        if (const std::optional<qint64> n = numeroCodigo(p.CodigoAB))
            buscarCasilla(nuevoNumerico, *n) = {*n, i};
    }
    ListaProductosVenta = std::move(lista);
    indice = std::move(nuevo);
    numerico = std::move(nuevoNumerico);
    CuantasListasPrecio = qint16(listas);
}

const RegistroProducto* ProductoVenta(const QString& codigo)
{
    if (const std::optional<qint64> n = numerico.empty() ? std::nullopt : numeroCodigo(codigo)) {
        const int pos = buscarCasilla(numerico, *n).pos;
        // The catalogue may have been replaced or emptied without this index.
        if (pos < 0 || pos >= ListaProductosVenta.size() || ListaProductosVenta.at(pos).CodigoAB != codigo)
            return nullptr;
        return &ListaProductosVenta.at(pos);
    }
    const QString c = enFormaGuardada(codigo) ? codigo : CodigoCatalogo::Normalizar(codigo);
    const auto it = indice.constFind(c);
    // The catalogue may have been replaced or emptied without this index.
    if (it == indice.constEnd() || *it >= ListaProductosVenta.size() || ListaProductosVenta.at(*it).CodigoAB != c)
        return nullptr;
    return &ListaProductosVenta.at(*it);
}

std::vector<const RegistroProducto*> ProductosVenta(const QList<QString>& codigos)
{
    const qsizetype n = codigos.size();
    std::vector<const RegistroProducto*> r(size_t(n), nullptr);
    // Each step's reads are asked of memory for every code before any is waited on: the slot, then
    // the product, then its code's text (and the prices its lines copy next).
    std::vector<int> pos(size_t(n), -2);   // -2: not a number's code, looked up alone
    if (!numerico.empty()) {
        std::vector<qint64> numeros(static_cast<size_t>(n));
        const size_t mascara = numerico.size() - 1;
        for (qsizetype i = 0; i < n; ++i)
            if (const std::optional<qint64> k = numeroCodigo(codigos[i])) {
                numeros[size_t(i)] = *k;
                pos[size_t(i)] = -1;
                __builtin_prefetch(&numerico[casillaDe(*k, mascara)]);
            }
        for (qsizetype i = 0; i < n; ++i)
            if (int& p = pos[size_t(i)]; p == -1) {
                p = buscarCasilla(numerico, numeros[size_t(i)]).pos;
                if (p >= 0 && p < ListaProductosVenta.size()) {
                    const RegistroProducto& x = ListaProductosVenta.at(p);
                    __builtin_prefetch(&x.CodigoAB);
                    __builtin_prefetch(&x.Precio);
                    __builtin_prefetch(&x.ImpVrPrecio);
                }
            }
        for (qsizetype i = 0; i < n; ++i)
            if (const int p = pos[size_t(i)]; p >= 0 && p < ListaProductosVenta.size())
                __builtin_prefetch(ListaProductosVenta.at(p).CodigoAB.constData());
    }
    for (qsizetype i = 0; i < n; ++i) {
        const int p = pos[size_t(i)];
        if (p == -2)
            r[size_t(i)] = ProductoVenta(codigos[i]);
        else if (p >= 0 && p < ListaProductosVenta.size() && ListaProductosVenta.at(p).CodigoAB == codigos[i])
            r[size_t(i)] = &ListaProductosVenta.at(p);
    }
    return r;
}
