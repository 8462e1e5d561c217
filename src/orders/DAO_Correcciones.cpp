#include "orders/DAO_Correcciones.h"
#include "data/clsConnAdmin.h"
#include "orders/Contadores.h"
#include "orders/EntornoComandas.h"
#include "orders/ErrorComanda.h"

#include <cmath>

namespace {

QString iso(const QDate& d)
{
    if (!d.isValid())
        throw ErrorComanda(QStringLiteral("La fecha de la consulta no es válida."));
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

qlonglong numero(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? qlonglong(v) : 0;
}

// One line of an invoice record from an audit row.
RegistroComanda lineaCorreccion(const Recordset& rs)
{
    RegistroComanda l;
    l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
    l.Cantidad = std::abs(rs.Doble(QStringLiteral("Cantidad")));
    l.Valor = std::abs(rs.Doble(QStringLiteral("Valor")));
    return l;
}

} // namespace

bool DAO_Correcciones::FacturaAnulada(double idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idComanda FROM CORRECCIONES WHERE idFactura = ? LIMIT 1"),
                                    {qlonglong(idFactura)});
    return !rs.Eof();
}

Recordset DAO_Correcciones::ListaCorrecionesDia(const QDate& desde, const QDate& hasta, const QString& Consulta)
{
    if (Consulta == QLatin1String("Factura Reversada"))
        return ConnAdmin->Query(QStringLiteral(
            "SELECT * FROM CORRECCIONES WHERE (Fecha >= ? AND Fecha <= ?) AND Estado = ? ORDER BY idComanda"),
                                {iso(desde), iso(hasta), Consulta});
    return ConnAdmin->Query(QStringLiteral(
        "SELECT * FROM CORRECCIONES WHERE (Fecha >= ? AND Fecha <= ?) AND Concepto LIKE ? ORDER BY idComanda"),
                            {iso(desde), iso(hasta), Consulta + QLatin1Char('%')});
}

void DAO_Correcciones::registrar(const QString& NombreProducto, const QString& Concepto, const QString& Tabla, double Cantidad,
                                 const QString& idFactura, const QString& idmesa)
{
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO CORRECCIONES (Hora, Fecha, Valor, NombreProducto, Cantidad, Concepto, Responsable, Estado, idFactura, idMesa) "
        "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
                       {EntornoComandas::HoraActual(), EntornoComandas::FechaTrabajoTexto(), NombreProducto, Cantidad, Concepto,
                        EntornoComandas::NombreUsuario(), Tabla, numero(idFactura), idmesa});
}

int DAO_Correcciones::getSiguienteIdCortesia()
{
    return int(SiguienteNumeroDia(QStringLiteral("Cortesia"), EntornoComandas::FechaTrabajoTexto()));
}

int DAO_Correcciones::getSiguenteBonoDevolucion()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT DISTINCT idMesa FROM CORRECCIONES WHERE Concepto = 'Bono Devolucion'"));
    qlonglong mayor = 0;
    for (const auto& f : rs.Filas())
        mayor = std::max(mayor, numero(f.at(0).toString()));
    return int(mayor + 1);
}

RegistroFactura DAO_Correcciones::getCorreccionesFactura(int idFactura, bool anuladas)
{
    const QString filtro = anuladas ? QStringLiteral("(Concepto = 'Comanda Borrada' OR Estado = 'Factura Reversada')")
                                    : QStringLiteral("Estado = 'Enviado Cortesia'");
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE idFactura = ? AND %1 ORDER BY idComanda").arg(filtro),
                                    {idFactura});
    RegistroFactura f;
    f.Lineas.resize(1);     // lines from element 1, as in every invoice record
    f.Impuestos.resize(1);
    f.Pagos.resize(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        f.Lineas << lineaCorreccion(rs);
        f.Subtotal += rs.Doble(QStringLiteral("Valor"));
        f.Mesa = rs.Texto(QStringLiteral("idMesa"));
    }
    return f;
}

RegistroFactura DAO_Correcciones::getDetalleCortesia(int idCortesia, const QDate& fecha, const QString& concepto,
                                                     const QString& horaCorreccion)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT * FROM CORRECCIONES WHERE IdProducto = ? AND Estado = 'Enviado Cortesia' AND Fecha = ? AND Concepto = ? "
        "AND HoraCorrec = ? ORDER BY idComanda"),
                                    {idCortesia, iso(fecha), concepto, horaCorreccion});
    RegistroFactura f;
    f.Lineas.resize(1);
    f.Impuestos.resize(1);
    f.Pagos.resize(1);
    if (rs.Eof())
        return f;
    f.TextoCredito = rs.Texto(QStringLiteral("Concepto"));
    f.IdFactura = int(rs.Entero(QStringLiteral("idFactura")));
    f.FechaFactura = iso(fecha);
    f.HoraUltima = rs.Texto(QStringLiteral("HoraCorrec"));
    f.Mesa = rs.Texto(QStringLiteral("idMesa"));
    f.NombreMesero = rs.Texto(QStringLiteral("Responsable"));
    for (; !rs.Eof(); rs.MoveNext()) {
        f.Lineas << lineaCorreccion(rs);
        f.Subtotal += rs.Doble(QStringLiteral("Valor"));
    }
    return f;
}

QVector<RegistroComanda> DAO_Correcciones::getComandasBorradas(const QDate& fecha)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, SUM(Cantidad) AS cnt, SUM(Valor) AS total FROM CORRECCIONES "
        "WHERE Concepto = 'Comanda Borrada' AND Fecha = ? GROUP BY NombreProducto ORDER BY NombreProducto"),
                                    {iso(fecha)});
    QVector<RegistroComanda> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda l;
        l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        l.Cantidad = rs.Doble(QStringLiteral("cnt"));
        l.Valor = rs.Doble(QStringLiteral("total"));
        r << l;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}
