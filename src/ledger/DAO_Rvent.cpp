// The close-time writers of the summary ledger and the month close.
#include "ledger/DAO_Rvent.h"
#include "ledger/CentavosDiario.h"
#include "data/GruposEnOrden.h"
#include "data/TextoSinMayusculas.h"
#include "inventory/LibroRvent.h"
#include "data/Dinero.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/Utilidades.h"

#include <QHash>
#include <cmath>
#include <functional>

namespace dao_rvent {

// An area or category: an empty text is summed under "NULL", a missing one stays missing.
QVariant nombreGrupo(const QVariant& v)
{
    return !v.isNull() && v.toString().isEmpty() ? QVariant(QStringLiteral("NULL")) : v;
}

// Rows grouped in memory the way the database groups texts: without regard to case, a missing
// value apart from an empty one; each group keeps the first spelling met.
struct Grupo {
    QVariant nombre;
    QString impuesto;
    double lineas = 0;   // lines, or units
    Dinero valor;
    Dinero base;
};

class Agrupador : public GruposEnOrden<Grupo> {
public:
    Grupo& de(const QVariant& nombre, const QString& impuesto = {})
    {
        const QString clave = (nombre.isNull() ? QStringLiteral("\x01") : nombre.toString().toCaseFolded()) + QChar(2)
                              + impuesto.toCaseFolded();
        return GruposEnOrden::de(clave, [&] { return Grupo{nombre, impuesto, 0, {}, {}}; });
    }
};

// The category of each product of the catalogue, by code. The writers read the open day once
// per family, grouped by area and product code, and put the codes under their categories here
// (a line of a product the catalogue lacks has no category).
class Categorias {
public:
    Categorias()
    {
        for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT CodigoAB, Categoria FROM PRODUCTOS")); !rs.Eof(); rs.MoveNext())
            m_de.insert(rs.Texto(QStringLiteral("CodigoAB")).toCaseFolded(), rs.Field(QStringLiteral("Categoria")));
    }
    const QVariant* de(const QVariant& codigo) const
    {
        auto it = m_de.constFind(codigo.toString().toCaseFolded());
        return it == m_de.constEnd() || codigo.isNull() ? nullptr : &*it;
    }
private:
    QHash<QString, QVariant> m_de;
};

// One row per group, the sums as the family wants them (`sumas` fills them in).
void insertar(const Agrupador& g, const QString& concepto, int item, const std::function<void(FilaRvent&, const Grupo&)>& sumas)
{
    const QString dia = FechaTrabajoTexto();
    for (const Grupo& x : g.grupos()) {
        FilaRvent f;
        f.Concepto = concepto + x.impuesto;
        f.NombreProducto = nombreGrupo(x.nombre);
        sumas(f, x);
        f.Fecha = dia;
        f.Item = item;
        LibroRvent::Anotar(f);
    }
}

// The sums of a discount or tax family: lines, value and base.
void conBase(FilaRvent& f, const Grupo& x)
{
    f.Cantidad = x.lineas;
    f.Valor = x.valor.Campo();
    f.SubTotal = x.base.Campo();
}

} // namespace dao_rvent

int DAO_Rvent::InsertarRegistro(const RegistroRVent& r, double item)
{
    FilaRvent f;
    f.NombreProducto = r.NombreProducto.isEmpty() ? QStringLiteral(" ") : r.NombreProducto;
    f.Valor = r.Valor.Campo();
    f.SubTotal = r.SubTotal.Campo();
    f.Concepto = r.Concepto;
    f.Fecha = FechaTrabajoTexto();
    f.Cantidad = r.Cantidad;
    f.Hora = Ahora();
    f.Item = item;
    f.Codigo = r.Codigo;
    LibroRvent::Anotar(f);
    return 0;
}

std::optional<std::pair<Dinero, Dinero>> DAO_Rvent::SaldosCaja(const QDate& desde, const QDate& hasta)
{
    const QDate fin = hasta.isValid() ? hasta : desde;
    Recordset inicial = ConnAdmin->Query(QStringLiteral(
        "SELECT Valor FROM RVENT WHERE Concepto = 'Efectivo' AND NombreProducto = 'Saldo Inicial' AND Fecha = ? ORDER BY Id LIMIT 1"), {desde});
    Recordset final_ = ConnAdmin->Query(QStringLiteral(
        "SELECT Valor FROM RVENT WHERE Concepto = 'Efectivo' AND NombreProducto = 'Nuevo Saldo' AND Fecha = ? ORDER BY Id DESC LIMIT 1"), {fin});
    if (inicial.Eof() || final_.Eof())
        return std::nullopt;
    return std::make_pair(Dinero::DeCampo(inicial.Field(QStringLiteral("Valor"))), Dinero::DeCampo(final_.Field(QStringLiteral("Valor"))));
}

void DAO_Rvent::ActualizarCostoVentas()
{
    LibroRvent::CostearVentas(FechaTrabajoTexto());
}

void DAO_Rvent::setVentasAreaCategoria()
{
    namespace t = texto_sin_mayusculas;
    const dao_rvent::Categorias categorias;
    dao_rvent::Agrupador areas, grupos;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT %1 AS Negocio, %2 AS CodigoAB, SUM(Valor) AS VALOR, SUM(Cantidad) AS CANT FROM COMANDAS WHERE %3 GROUP BY %4, %5")
                                             .arg(t::Muestra(QStringLiteral("Negocio")), t::Muestra(QStringLiteral("CodigoAB")),
                                                  t::Igual(QStringLiteral("Concepto"), QStringLiteral("Ventas")), t::Clave(QStringLiteral("Negocio")),
                                                  t::Clave(QStringLiteral("CodigoAB"))));
         !rs.Eof(); rs.MoveNext()) {
        const Dinero valor = Dinero::DeCampo(rs.Field(QStringLiteral("VALOR")));
        const double cantidad = rs.Doble(QStringLiteral("CANT"));
        const QVariant* categoria = categorias.de(rs.Field(QStringLiteral("CodigoAB")));
        for (dao_rvent::Grupo* g : {&areas.de(rs.Field(QStringLiteral("Negocio"))), categoria ? &grupos.de(*categoria) : nullptr})
            if (g) {
                g->valor += valor;
                g->lineas += cantidad;
            }
    }
    const auto valores = [](FilaRvent& f, const dao_rvent::Grupo& x) {
        f.Valor = x.valor.Campo();
        f.Cantidad = x.lineas;
    };
    dao_rvent::insertar(areas, QStringLiteral("Ventas por Area de Preparacion"), 202, valores);
    dao_rvent::insertar(grupos, QStringLiteral("Ventas por Categoria"), 203, valores);
}

void DAO_Rvent::setDescuentosAreaCategoria()
{
    // A line takes part once when its invoice carries a sales discount row, whatever else the
    // outflow table holds under the same number. Its discount is what its value has beyond its
    // base and tax. A discounted base keeps fractions of a centavo, so the invoice's discount is
    // taken to the centavo (whatever the currency's decimals: 2.399,60 stays so with whole pesos)
    // and shared over its lines in proportion: the areas' and categories' discounts then add up
    // to the invoices' to the centavo, and each line's net sale is its value less its share.
    const dao_rvent::Categorias categorias;
    dao_rvent::Agrupador areas, grupos;
    struct Linea {
        QVariant negocio, codigo;
        Dinero valor;
        double descuento;
    };
    QVector<Linea> factura;
    const auto repartir = [&] {
        double exacto = 0;
        QVector<double> pesos;
        for (const Linea& l : std::as_const(factura)) {
            exacto += l.descuento;
            pesos << l.descuento;
        }
        const QVector<Dinero> partes = Dinero::DeCampo(exacto).Repartir(pesos);
        for (qsizetype i = 0; i < factura.size(); ++i) {
            const Linea& l = factura[i];
            const QVariant* categoria = categorias.de(l.codigo);
            for (dao_rvent::Grupo* g : {&areas.de(l.negocio), categoria ? &grupos.de(*categoria) : nullptr})
                if (g) {
                    g->lineas += 1;
                    g->valor += partes[i];
                    g->base += l.valor - partes[i];
                }
        }
        factura.clear();
    };
    namespace t = texto_sin_mayusculas;
    QVariant numero;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT C.IdFactura, C.Negocio, C.CodigoAB, C.Valor, C.Valor - C.BImp - COALESCE(C.ImpVr, 0) AS DESCUENTO FROM COMANDAS C "
             "WHERE %1 AND C.BImp IS NOT NULL AND C.Fecha = ? "
             // The outflow table is small, and its number's index finds an invoice's rows.
             "AND EXISTS (SELECT 1 FROM COMANCYG G WHERE G.Concepto = 'Descuentos en Ventas' AND G.IdFactura = CAST(C.IdFactura AS CITEXT)) "
             "ORDER BY C.IdFactura, C.IDCOMANDA")
                                             .arg(t::Igual(QStringLiteral("C.Concepto"), QStringLiteral("Ventas"))),
                                         {FechaTrabajoTexto()});
         !rs.Eof(); rs.MoveNext()) {
        const QVariant n = rs.Field(QStringLiteral("IdFactura"));
        if (!factura.isEmpty() && n != numero)
            repartir();
        numero = n;
        factura << Linea{rs.Field(QStringLiteral("Negocio")), rs.Field(QStringLiteral("CodigoAB")), Dinero::DeCampo(rs.Field(QStringLiteral("Valor"))),
                         rs.Doble(QStringLiteral("DESCUENTO"))};
    }
    if (!factura.isEmpty())
        repartir();
    dao_rvent::insertar(areas, QStringLiteral("Descuento por Area"), 67, dao_rvent::conBase);
    dao_rvent::insertar(grupos, QStringLiteral("Descuento por Categoria"), 68, dao_rvent::conBase);
}

void DAO_Rvent::setImpuestosAreaCategoria()
{
    // The area rows count the sale lines, the category rows every line with a base. Lines come
    // grouped by their base too, so that each base is made whole, half to even, before it is added.
    namespace t = texto_sin_mayusculas;
    const dao_rvent::Categorias categorias;
    dao_rvent::Agrupador areas, grupos;
    const QString venta = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(t::Igual(QStringLiteral("Concepto"), QStringLiteral("Ventas")));
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT %1 AS VENTA, %2 AS Negocio, %3 AS CodigoAB, %4 AS ImpX, BImp, COUNT(*) AS N, SUM(ImpVr) AS IMP "
             "FROM COMANDAS WHERE BImp IS NOT NULL GROUP BY %1, %5, %6, %7, BImp")
                                             .arg(venta, t::Muestra(QStringLiteral("Negocio")), t::Muestra(QStringLiteral("CodigoAB")),
                                                  t::Muestra(QStringLiteral("ImpX")), t::Clave(QStringLiteral("Negocio")),
                                                  t::Clave(QStringLiteral("CodigoAB")), t::Clave(QStringLiteral("ImpX"))));
         !rs.Eof(); rs.MoveNext()) {
        const QString impuesto = rs.Texto(QStringLiteral("ImpX"));
        const QVariant* categoria = categorias.de(rs.Field(QStringLiteral("CodigoAB")));
        const qlonglong n = rs.Entero(QStringLiteral("N"));
        for (dao_rvent::Grupo* g : {rs.Entero(QStringLiteral("VENTA")) ? &areas.de(rs.Field(QStringLiteral("Negocio")), impuesto) : nullptr,
                                    categoria ? &grupos.de(*categoria, impuesto) : nullptr})
            if (g) {
                g->lineas += double(n);
                g->valor += Dinero::DeCampo(rs.Field(QStringLiteral("IMP")));
                g->base += Dinero::DeCentavos(n * Dinero::DeValor(rs.Doble(QStringLiteral("BImp")), 0, Dinero::Redondeo::MitadPar).Centavos());
            }
    }
    dao_rvent::insertar(areas, QStringLiteral("Impuestos por Area "), 67, dao_rvent::conBase);
    dao_rvent::insertar(grupos, QStringLiteral("Impuesto por Categoria "), 68, dao_rvent::conBase);
}

void DAO_Rvent::setVentasHora()
{
    namespace t = texto_sin_mayusculas;
    const QString d = FechaTrabajoTexto();
    const QString ventas = t::Igual(QStringLiteral("Concepto"), QStringLiteral("Ventas"));
    // The hour as a plain number ("9"), as the ledger has always named it.
    const QString columnas = QStringLiteral("Concepto, NombreProducto, Valor, Fecha, Item");
    LibroRvent::Copiar(columnas, QStringLiteral(
        "SELECT 'Ventas Hora', CAST(CAST(SUBSTR(Hora, 1, 2) AS INTEGER) AS TEXT), ") + CentavosDiario::SumaPesos(QStringLiteral("Valor")) +
        QStringLiteral(", Fecha, 200 FROM COMANDAS "
        "WHERE %1 AND Fecha = ? GROUP BY CAST(CAST(SUBSTR(Hora, 1, 2) AS INTEGER) AS TEXT), Fecha").arg(ventas), {d});
    // By table as the tables' index orders them (some tens of groups).
    LibroRvent::Copiar(columnas, QStringLiteral(
        "SELECT 'Ventas Mesa', IdMesa, ") + CentavosDiario::SumaPesos(QStringLiteral("Valor")) +
        QStringLiteral(", Fecha, 201 FROM COMANDAS WHERE Concepto = 'Ventas' AND Fecha = ? GROUP BY IdMesa, Fecha"),
                       {d});
}

void DAO_Rvent::EscribirDia(const std::function<void(const QString&)>& paso)
{
    const auto avisar = [&paso](const QString& texto) {
        if (paso)
            paso(texto);
    };
    avisar(QStringLiteral("Consolidando informacion de ventas por area de preparación y categoria"));
    setVentasAreaCategoria();
    avisar(QStringLiteral("Consolidando informacion de descuentos por area de preparación y categoria"));
    setDescuentosAreaCategoria();
    avisar(QStringLiteral("Consolidando informacion de impuestos por area de preparación y categoria"));
    setImpuestosAreaCategoria();
    avisar(QStringLiteral("Consolidando informacion de ventas por hora"));
    setVentasHora();
    avisar(QStringLiteral("Consolidando informacion de compras por proveedor"));
    setComprasProveedor();
}

void DAO_Rvent::setComprasProveedor()
{
    LibroRvent::Copiar(QStringLiteral("Concepto, NombreProducto, Valor, Fecha, Item, Tercero, SubTotal, Cantidad"), QStringLiteral(
        "SELECT 'Egresos Terceros', Detalle, ") + CentavosDiario::SumaPesos(QStringLiteral("Valor")) +
        QStringLiteral(", Fecha, 201, Tercero, SUM(Valor - COALESCE(ImpVr, 0)), 1 FROM COMANCYG "
        "WHERE Concepto = 'Compras y Gastos' GROUP BY Detalle, Especie, Fecha, Tercero"));
}

std::optional<std::pair<int, int>> DAO_Rvent::MesTerminado(const QDate& diaCerrado)
{
    if (!diaCerrado.isValid() || diaCerrado.day() != 1)
        return std::nullopt;
    const QDate anterior = diaCerrado.addDays(-1);
    return std::make_pair(anterior.month(), anterior.year());
}

void DAO_Rvent::AnotarMes(const QString& concepto, const QString& nombre, double cantidad, const QVariant& valor, const QString& mes)
{
    ConnAdmin->comando(QStringLiteral("INSERT INTO RVMES (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, CODIGO) VALUES (?, ?, ?, ?, ?)"),
                       {concepto, nombre, cantidad, valor, mes});
}

void DAO_Rvent::TotalizarMes(const QString& total, const QString& concepto, const QString& nombre, const QVariant& codigo,
                             const QVariant& cantidad, const QVariant& valor)
{
    ConnAdmin->comando(QStringLiteral(
        "UPDATE RVMES SET TNpMes = ? WHERE CONCEPTO = ? AND NOMBREPRODUCTO = ? AND CODIGO = ? AND CANTIDAD = ? AND VALOR = ?"),
                       {total, concepto, nombre, codigo, cantidad, valor});
}

void DAO_Rvent::setCierreMes(int mes, int anio)
{
    const QDate primero(anio, mes, 1);
    if (!primero.isValid()) {
        MsgInformacion(QStringLiteral("El mes %1 de %2 no es válido para el cierre de mes").arg(mes).arg(anio));
        return;
    }
    const QDate siguiente = primero.addMonths(1);
    const QDate ultimo = siguiente.addDays(-1);
    const bool propia = !ConnAdmin->EnTransaccion();
    try {
        EnTransaccion(*ConnAdmin, [&] {
            ConnAdmin->comando(QStringLiteral("DELETE FROM RVMES WHERE FECHA = ?"), {ultimo});
            ConnAdmin->comando(QStringLiteral(
                "INSERT INTO RVMES (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, FECHA, CODIGO, CODIGOC) "
                "SELECT Concepto, NombreProducto, SUM(Cantidad), SUM(Valor), CAST(? AS TEXT), Codigo, CodigoC FROM RVENT "
                "WHERE Fecha >= ? AND Fecha < ? GROUP BY Concepto, NombreProducto, Codigo, CodigoC"),
                               {ultimo, primero, siguiente});
        });
    } catch (const ErrorBD& e) {
        if (!propia)
            throw;
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure setCierreMes of Módulo de clase DAO_Rvent").arg(e.Numero()).arg(e.Descripcion()));
    }
}
