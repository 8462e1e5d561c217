#include "orders/LineasCuenta.h"
#include "data/ErrorBD.h"
#include "orders/Numeros.h"

#include <QHash>
#include <algorithm>

namespace lineas_cuenta {

Columnas Columnas::De(const Recordset& rs)
{
    Columnas c;
    const auto columna = [&](const QString& nombre) {
        const int i = rs.FieldIndex(nombre);
        if (i < 0 && c.Falta.isEmpty())
            c.Falta = nombre;
        return i;
    };
    c.IdComanda = columna(QStringLiteral("IDCOMANDA"));
    c.Hora = columna(QStringLiteral("Hora"));
    c.Mesero = columna(QStringLiteral("Mesero"));
    c.CodigoAB = columna(QStringLiteral("CodigoAB"));
    c.Cantidad = columna(QStringLiteral("Cantidad"));
    c.Valor = columna(QStringLiteral("Valor"));
    c.NombreProducto = columna(QStringLiteral("NombreProducto"));
    c.ImpX = columna(QStringLiteral("ImpX"));
    c.ImpVr = columna(QStringLiteral("ImpVr"));
    c.Detalle = columna(QStringLiteral("Detalle"));
    c.Detalle1 = columna(QStringLiteral("Detalle1"));
    return c;
}

RegistroComanda Linea(const Recordset& rs, const Columnas& c, const QString& categoria, const PreciosEnMemoria* precios)
{
    if (!c.Falta.isEmpty())
        throw ErrorBD(3265, QStringLiteral("No existe el campo %1 en el resultado").arg(c.Falta));
    RegistroComanda l;
    l.IdComanda = int(rs.Entero(c.IdComanda));
    l.Hora = rs.Texto(c.Hora);
    l.Mesero = rs.Texto(c.Mesero);
    l.CodigoABTexto = rs.Texto(c.CodigoAB);
    l.CodigoAB = l.CodigoABTexto.toLongLong();
    l.Cantidad = rs.Doble(c.Cantidad);
    l.Valor = Dinero::DeCampo(rs.Field(c.Valor));
    l.NombreProducto = rs.Texto(c.NombreProducto);
    const QString impx = rs.Texto(c.ImpX);
    l.ImpX = impx.size() > 1 ? impx : QString();
    l.ImpVr = rs.Doble(c.ImpVr);
    l.Detalle = rs.Texto(c.Detalle);
    l.Descuento = NumerosComanda::Texto(NumerosComanda::LeerO(rs.Field(c.Detalle1)));
    l.Categoria = categoria;
    if (const PreciosEnMemoria::Precio* p = precios ? precios->Linea(l.IdComanda) : nullptr) {
        l.Valor = p->Valor;
        l.ImpVr = p->ImpVr;
    }
    return l;
}

RegistroComanda Linea(const Recordset& rs, const QString& categoria, const PreciosEnMemoria* precios)
{
    return Linea(rs, Columnas::De(rs), categoria, precios);
}

QVector<RegistroComanda> Agrupar(const QVector<RegistroComanda>& lineas)
{
    QVector<RegistroComanda> r(1);
    QHash<QString, int> grupo;
    for (int i = 1; i < lineas.size(); ++i) {
        const RegistroComanda& l = lineas[i];
        const QString clave = l.NombreProducto.toCaseFolded() + QChar(1) + l.CodigoABTexto + QChar(1) + l.ImpX + QChar(1) + l.Categoria;
        auto it = grupo.constFind(clave);
        if (it == grupo.constEnd()) {
            grupo.insert(clave, int(r.size()));
            r << l;
            r.last().Detalle.clear();
            continue;
        }
        RegistroComanda& g = r[*it];
        g.ImpVr += l.ImpVr;
        g.Cantidad += l.Cantidad;
        g.Valor += l.Valor;
        g.Descuento = NumerosComanda::Texto(NumerosComanda::LeerO(g.Descuento) + NumerosComanda::LeerO(l.Descuento));
        g.IdComanda = std::max(g.IdComanda, l.IdComanda);
        g.Hora = std::max(g.Hora, l.Hora);
        g.Mesero = std::max(g.Mesero, l.Mesero);
    }
    return r;
}

} // namespace lineas_cuenta
