// The costs of the supplies: the cost list, the close's refresh of the unit costs and of the
// closing balances, and two readers nothing calls.
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Rzs.h"
#include "data/Runtime.h"
#include "data/TextoSinMayusculas.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"

#include <QDate>
#include <QHash>

#include <algorithm>

QVector<RegistroInsumo> DAO_Inventar::getListaCostos()
{
    QVector<RegistroInsumo> r;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CONSULTACOSTOS ORDER BY Codigo")); !rs.Eof(); rs.MoveNext()) {
        RegistroInsumo s;
        s.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
        s.Nombre = rs.Texto(QStringLiteral("Nombre"));
        s.medida = rs.Texto(QStringLiteral("medida"));
        s.CostoEstimado = rs.Doble(QStringLiteral("estimado"));
        const double ipromedio = rs.Doble(QStringLiteral("ipromedio"));
        s.CostoP = ipromedio + rs.Doble(QStringLiteral("rpromedio"));
        s.CostoPEPS = 0;
        s.CostoUEPS = rs.Doble(QStringLiteral("iueps")) + rs.Doble(QStringLiteral("rueps"));
        s.Categoria = ipromedio > 0 ? QStringLiteral("Materia Prima") : QStringLiteral("Producto Terminado");
        r.append(s);
    }
    return r;
}

namespace dao_inventar_costos {

// Unit costs written a few hundred supplies to a statement, in the order given; a code listed
// twice takes its last cost, as one update after the other would leave it.
class Costos {
public:
    bool contiene(const QString& codigo) const { return m_posicion.contains(codigo.toCaseFolded()); }
    void poner(const QString& codigo, double costo)
    {
        const QString clave = codigo.toCaseFolded();
        const auto it = m_posicion.constFind(clave);
        if (it == m_posicion.constEnd()) {
            m_posicion.insert(clave, int(m_costos.size()));
            m_costos.push_back({codigo, costo});
        } else {
            m_costos[*it].second = costo;
        }
    }
    void escribir()
    {
        constexpr int Lote = 200;
        for (int i = 0; i < m_costos.size(); i += Lote) {
            QString casos, lista;
            Parametros p, codigos;
            for (int k = i; k < std::min<int>(i + Lote, int(m_costos.size())); ++k) {
                casos += QStringLiteral(" WHEN Codigo = ? THEN ?");
                lista += k > i ? QStringLiteral(", ?") : QStringLiteral("?");
                p << m_costos[k].first << m_costos[k].second;
                codigos << m_costos[k].first;
            }
            ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET Costo = CASE%1 END WHERE Codigo IN (%2)").arg(casos, lista), p + codigos);
        }
        m_costos.clear();
        m_posicion.clear();
    }

private:
    QVector<std::pair<QString, double>> m_costos;
    QHash<QString, int> m_posicion;
};

} // namespace dao_inventar_costos

void DAO_Inventar::ActualizaCostos()
{
    EnTransaccion(*ConnAdmin, [&] {
        // A purchase booked without a cost leaves the supply's cost as it was: a cost of 0 would
        // give its sales no cost.
        dao_inventar_costos::Costos comprados;
        for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, cVAlor FROM COSTOFINALINSUMOS")); !rs.Eof(); rs.MoveNext()) {
            const QVariant v = rs.Field(QStringLiteral("cVAlor"));
            if (EsNumerico(v))
                comprados.poner(rs.Field(QStringLiteral("Codigo")).toString(), ValorNumerico(v));
        }
        comprados.escribir();
        // Then what a recipe makes costs its recipe, purchases or not.
        // A recipe costed here may be a stocked ingredient of one costed after it: the chain is
        // followed in memory and written at the end. A recipe without components takes the
        // supply's stored cost, so a code met again is read after the costs before it are written.
        DAO_Rzs rzs;
        DAO_Productos::Recetas recetas;
        dao_inventar_costos::Costos hechos;
        for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdProducto FROM RZS GROUP BY IdProducto ORDER BY IdProducto"));
             !rs.Eof(); rs.MoveNext()) {
            const QString codigo = rs.Texto(QStringLiteral("IdProducto"));
            if (hechos.contiene(codigo))
                hechos.escribir();
            const double costo = rzs.ValorReceta(codigo, recetas);
            hechos.poner(codigo, costo);
            recetas.CambiarCosto(codigo, costo);
        }
        hechos.escribir();
    });
}

void DAO_Inventar::setSaldoCierre()
{
    // A supply without a row in the expected balances keeps its last counted quantity.
    EnTransaccion(*ConnAdmin, [&] {
        ConnAdmin->comando(QStringLiteral(
            "UPDATE INSUMOS SET CantKal = COALESCE((SELECT S.Saldo FROM SaldoInsumosUltimoCierre S WHERE S.Codigo = INSUMOS.Codigo), "
            "UInvC, 0)"));
    });
}

double DAO_Inventar::getCostoPromedioCompras(const QString& producto, const QString& desde, const QString& hasta)
{
    if (producto.isEmpty())
        return 0;
    Recordset rs;
    if (desde.isEmpty()) {
        rs = ConnAdmin->Query(QStringLiteral("SELECT Valor, ImpVr, Cantidad FROM CONGEN WHERE NombreProducto = ? "
                                             "AND Concepto = 'Compras y Gastos' ORDER BY Fecha DESC, IDCOMANDA DESC LIMIT 4"),
                              {producto});
    } else {
        rs = ConnAdmin->Query(QStringLiteral("SELECT Valor, ImpVr, Cantidad FROM CONGEN WHERE Fecha > ? AND Fecha < ? "
                                             "AND NombreProducto = ? AND %1 ORDER BY Fecha DESC")
                                  .arg(texto_sin_mayusculas::Igual(QStringLiteral("Concepto"), QStringLiteral("Compras y Gastos"))),
                              {FechaDeValor(desde).value_or(QDate()), FechaDeValor(hasta).value_or(QDate()), producto});
    }
    if (rs.RecordCount() == 0)
        return 0;
    double suma = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double cantidad = rs.Doble(QStringLiteral("Cantidad"));
        // A line without quantity has no unit cost: it counts, adding nothing.
        if (cantidad != 0)
            suma += (rs.Doble(QStringLiteral("Valor")) - rs.Doble(QStringLiteral("ImpVr"))) / cantidad;
    }
    return suma / rs.RecordCount();
}

RegistroInsumo DAO_Inventar::getCostosInsumo(const QString& codigo)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CONSULTACOSTOS WHERE Codigo = ?"), {c});
    RegistroInsumo r;
    if (rs.Eof())
        return r;
    r.Codigo = c;
    r.CostoEstimado = rs.Doble(QStringLiteral("estimado"));
    r.CostoP = rs.Doble(QStringLiteral("ipromedio")) + rs.Doble(QStringLiteral("rpromedio"));
    r.CostoPEPS = 0;
    r.Costo = rs.Doble(QStringLiteral("iueps")) + rs.Doble(QStringLiteral("rueps"));
    return r;
}
