// The close-time writers of the summary ledger and the month close.
#include "ledger/DAO_Rvent.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/EntornoComandas.h"
#include "shell/Utilidades.h"

#include <QHash>
#include <cmath>

namespace dao_rvent {

QString fechaTrabajo()
{
    return EntornoComandas::FechaTrabajoTexto();
}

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
    int lineas = 0;
    double valor = 0;
    double base = 0;
};

class Agrupador {
public:
    Grupo& de(const QVariant& nombre, const QString& impuesto)
    {
        const QString clave = (nombre.isNull() ? QStringLiteral("\x01") : nombre.toString().toCaseFolded()) + QChar(2)
                              + impuesto.toCaseFolded();
        auto it = m_indice.constFind(clave);
        if (it != m_indice.constEnd())
            return m_grupos[*it];
        m_indice.insert(clave, int(m_grupos.size()));
        m_grupos.push_back(Grupo{nombre, impuesto});
        return m_grupos.back();
    }
    const QVector<Grupo>& grupos() const { return m_grupos; }
private:
    QHash<QString, int> m_indice;
    QVector<Grupo> m_grupos;
};

void insertarImpuestos(const QString& sql, const QString& concepto, int item)
{
    Agrupador g;
    for (Recordset rs = ConnAdmin->Query(sql); !rs.Eof(); rs.MoveNext()) {
        Grupo& x = g.de(rs.Field(0), rs.Texto(QStringLiteral("ImpX")));
        x.lineas += 1;
        x.valor += rs.Doble(QStringLiteral("ImpVr"));
        x.base += double(EnteroPar(rs.Doble(QStringLiteral("BImp"))));
    }
    for (const Grupo& x : g.grupos())
        ConnAdmin->comando(QStringLiteral(
            "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {concepto + x.impuesto, nombreGrupo(x.nombre), x.lineas, x.valor, x.base, fechaTrabajo(), item});
}

void insertarDescuentos(const QString& sql, const QString& concepto, int item)
{
    for (Recordset rs = ConnAdmin->Query(sql, {fechaTrabajo()}); !rs.Eof(); rs.MoveNext()) {
        ConnAdmin->comando(QStringLiteral(
            "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {concepto, nombreGrupo(rs.Field(0)), rs.Entero(QStringLiteral("LINEAS")),
                            RedondearPar(rs.Doble(QStringLiteral("DESCUENTO")), 3), rs.Doble(QStringLiteral("NETO")), rs.Field(QStringLiteral("Fecha")),
                            item});
    }
}

} // namespace dao_rvent

int DAO_Rvent::InsertarRegistro(const RegistroRVent& r, double item)
{
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO RVENT (NombreProducto, Valor, SubTotal, Concepto, Fecha, Cantidad, Hora, Item, Codigo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {r.NombreProducto.isEmpty() ? QStringLiteral(" ") : r.NombreProducto, r.Valor, r.SubTotal, r.Concepto,
                        dao_rvent::fechaTrabajo(), r.Cantidad, Ahora(), item, r.Codigo});
    return 0;
}

void DAO_Rvent::ActualizarCostoVentas()
{
    ConnAdmin->comando(QStringLiteral(
        "UPDATE RVENT SET Costo = (SELECT I.Costo FROM INSUMOS I WHERE I.Codigo = RVENT.Codigo) "
        "WHERE Concepto = 'Ventas' AND Fecha = ? AND EXISTS (SELECT 1 FROM INSUMOS I WHERE I.Codigo = RVENT.Codigo)"),
                       {dao_rvent::fechaTrabajo()});
}

void DAO_Rvent::setVentasAreaCategoria()
{
    const QString d = dao_rvent::fechaTrabajo();
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Cantidad, Fecha, Item) "
        "SELECT 'Ventas por Area de Preparacion', CASE WHEN LENGTH(Negocio) = 0 THEN 'NULL' ELSE Negocio END, SUM(Valor), SUM(Cantidad), "
        "CAST(? AS TEXT), 202 FROM COMANDAS WHERE Concepto = 'Ventas' GROUP BY Negocio"), {d});
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Cantidad, Fecha, Item) "
        "SELECT 'Ventas por Categoria', CASE WHEN LENGTH(P.Categoria) = 0 THEN 'NULL' ELSE P.Categoria END, SUM(C.Valor), SUM(C.Cantidad), "
        "CAST(? AS TEXT), 203 FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.Concepto = 'Ventas' "
        "GROUP BY P.Categoria"), {d});
}

void DAO_Rvent::setDescuentosAreaCategoria()
{
    // A line takes part once when its invoice carries a sales discount row, whatever else the
    // outflow table holds under the same number.
    const QString conDescuento = QStringLiteral(
        "C.Concepto = 'Ventas' AND C.BImp IS NOT NULL AND C.Fecha = ? AND EXISTS (SELECT 1 FROM COMANCYG G "
        "WHERE G.Concepto = 'Descuentos en Ventas' AND G.IdFactura = CAST(C.IdFactura AS TEXT)) ");
    const QString sumas = QStringLiteral(
        "COUNT(*) AS LINEAS, SUM(C.Valor - C.BImp - COALESCE(C.ImpVr, 0)) AS DESCUENTO, SUM(C.BImp + COALESCE(C.ImpVr, 0)) AS NETO, C.Fecha ");
    dao_rvent::insertarDescuentos(QStringLiteral("SELECT C.Negocio, ") + sumas + QStringLiteral("FROM COMANDAS C WHERE ") + conDescuento
                                      + QStringLiteral("GROUP BY C.Negocio, C.Fecha"),
                                  QStringLiteral("Descuento por Area"), 67);
    dao_rvent::insertarDescuentos(QStringLiteral("SELECT P.Categoria, ") + sumas
                                      + QStringLiteral("FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE ") + conDescuento
                                      + QStringLiteral("GROUP BY P.Categoria, C.Fecha"),
                                  QStringLiteral("Descuento por Categoria"), 68);
}

void DAO_Rvent::setImpuestosAreaCategoria()
{
    // The area rows count the sale lines, the category rows every line with a base.
    dao_rvent::insertarImpuestos(QStringLiteral(
        "SELECT Negocio, ImpX, BImp, ImpVr FROM COMANDAS WHERE Concepto = 'Ventas' AND BImp IS NOT NULL ORDER BY IDCOMANDA"),
                                 QStringLiteral("Impuestos por Area "), 67);
    dao_rvent::insertarImpuestos(QStringLiteral(
        "SELECT P.Categoria, C.ImpX, C.BImp, C.ImpVr FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
        "WHERE C.BImp IS NOT NULL ORDER BY C.IDCOMANDA"),
                                 QStringLiteral("Impuesto por Categoria "), 68);
}

void DAO_Rvent::setVentasHora()
{
    const QString d = dao_rvent::fechaTrabajo();
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) "
        "SELECT 'Ventas Hora', CAST(CAST(SUBSTR(Hora, 1, 2) AS INTEGER) AS TEXT), SUM(Valor), Fecha, 200 FROM COMANDAS "
        "WHERE Concepto = 'Ventas' AND Fecha = ? GROUP BY CAST(CAST(SUBSTR(Hora, 1, 2) AS INTEGER) AS TEXT), Fecha"), {d});
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) "
        "SELECT 'Ventas Mesa', IdMesa, SUM(Valor), Fecha, 201 FROM COMANDAS WHERE Concepto = 'Ventas' AND Fecha = ? GROUP BY IdMesa, Fecha"),
                       {d});
}

void DAO_Rvent::setComprasProveedor()
{
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item, Tercero, SubTotal, Cantidad) "
        "SELECT 'Egresos Terceros', Detalle, SUM(Valor), Fecha, 201, Tercero, SUM(Valor - COALESCE(ImpVr, 0)), 1 FROM COMANCYG "
        "WHERE Concepto = 'Compras y Gastos' GROUP BY Detalle, Especie, Fecha, Tercero"));
}

std::optional<std::pair<int, int>> DAO_Rvent::MesTerminado(const QDate& diaCerrado)
{
    if (!diaCerrado.isValid() || diaCerrado.day() != 1)
        return std::nullopt;
    const QDate anterior = diaCerrado.addDays(-1);
    return std::make_pair(anterior.month(), anterior.year());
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
