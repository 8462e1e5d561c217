#include "ledger/Dao_ConGen.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "data/Utilidades.h"

#include <QHash>
#include <QTime>
#include <cmath>
#include <optional>

namespace dao_congen {

QString numero(int idFactura)
{
    return QString::number(idFactura);
}

// " AND Fecha = ?" when the date is given; a text that is no date matches nothing.
QString condicionFecha(const QString& fecha, Parametros& p)
{
    if (fecha.isEmpty())
        return QString();
    p << FechaSql(fecha);
    return QStringLiteral(" AND fecha = ?");
}

QString condicionMesa(const QString& mesa, Parametros& p)
{
    if (mesa.isEmpty())
        return QString();
    p << mesa;
    return QStringLiteral(" AND idmesa = ?");
}

int minutoDelDia(const QVariant& hora)
{
    const auto t = HoraDeValor(hora);
    return t ? t->hour() * 60 + t->minute() : 0;
}

} // namespace dao_congen

QString Dao_ConGen::getMesaFacturaHistorico(int idFactura, const QString& fecha)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString f = dao_congen::condicionFecha(fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idmesa FROM CONGEN WHERE concepto = 'Ventas' AND idfactura = ?") + f +
                                        QStringLiteral(" ORDER BY IDCOMANDA LIMIT 1"), p);
    return rs.Eof() ? QString() : rs.Texto(QStringLiteral("idmesa"));
}

QString Dao_ConGen::getMeseroFacturaHistorico(int idFactura, const QString& fecha)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString f = dao_congen::condicionFecha(fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT mesero FROM CONGEN WHERE TRIM(COALESCE(mesero, '')) <> '' AND idfactura = ?") + f +
                                        QStringLiteral(" ORDER BY IDCOMANDA LIMIT 1"), p);
    return rs.Eof() ? QStringLiteral("NN") : rs.Texto(QStringLiteral("mesero"));
}

int Dao_ConGen::getPersonasFacturaHistorico(int idFactura, const QString& fecha)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString f = dao_congen::condicionFecha(fecha, p);
    double personas = 0;
    const Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT detalle2 FROM CONGEN WHERE concepto = 'Ventas' AND idfactura = ?") + f, p);
    for (const auto& fila : rs.Filas())
        personas += NumeroDeTexto(fila.at(0).toString()).value_or(0);
    return int(EnteroPar(personas));
}

int Dao_ConGen::getTerceroFacturaHistorico(int idFactura, const QString& fecha)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString f = dao_congen::condicionFecha(fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Tercero) AS Id FROM CONGEN WHERE idfactura = ?") + f, p);
    return rs.Eof() ? 0 : int(EnteroPar(NumeroDeTexto(rs.Texto(QStringLiteral("Id"))).value_or(0)));
}

double Dao_ConGen::getCambioFacturaHistorico(int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT detalle2, detalle1 FROM CONGEN WHERE Detalle = 'Efectivo' AND concepto = 'Caja Recibido' "
        "AND (NombreProducto = 'Valor recibido ventas' OR NombreProducto = 'Valor recibido propinas') AND idfactura = ? ORDER BY IDCOMANDA"),
                                    {dao_congen::numero(idFactura)});
    for (; !rs.Eof(); rs.MoveNext())
        if (EsNumerico(rs.Texto(QStringLiteral("detalle2"))))
            return NumeroDeTexto(rs.Texto(QStringLiteral("detalle1"))).value_or(0);
    return 0;
}

double Dao_ConGen::getPagoFacturaHistorico(int idFactura, const QString& mesa)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString m = dao_congen::condicionMesa(mesa, p);
    double mayor = 0;
    const Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT detalle2 FROM CONGEN WHERE concepto = 'Caja Recibido' AND idfactura = ?") + m, p);
    for (const auto& fila : rs.Filas())
        mayor = std::max(mayor, NumeroDeTexto(fila.at(0).toString()).value_or(0));
    return mayor;
}

QString Dao_ConGen::getHoraFacturaHistorico(int idFactura, const QString& fecha)
{
    if (idFactura == 0)
        return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    Parametros p{dao_congen::numero(idFactura)};
    const QString f = dao_congen::condicionFecha(fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT hora FROM CONGEN WHERE idfactura = ?") + f + QStringLiteral(" ORDER BY IDCOMANDA DESC LIMIT 1"), p);
    return rs.Eof() ? QStringLiteral("00:00:00") : rs.Texto(QStringLiteral("hora"));
}

int Dao_ConGen::getPermanenciaFactura(int idFactura, const QString& mesa, const QString& fecha)
{
    auto hora = [&](const char* concepto, const char* orden) {
        Parametros p{QString::fromLatin1(concepto), dao_congen::numero(idFactura)};
        const QString m = dao_congen::condicionMesa(mesa, p);
        const QString f = dao_congen::condicionFecha(fecha, p);
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT hora FROM CONGEN WHERE concepto = ? AND idfactura = ?") + m + f +
                                            QStringLiteral(" ORDER BY IDCOMANDA ") + QString::fromLatin1(orden) + QStringLiteral(" LIMIT 1"), p);
        return rs.Eof() ? std::optional<int>() : std::optional<int>(dao_congen::minutoDelDia(rs.Field(QStringLiteral("hora"))));
    };
    const auto desde = hora("Ventas", "ASC");
    const auto hasta = hora("Caja Recibido", "DESC");
    if (!desde && !hasta)
        return 0;
    const int a = desde.value_or(0);
    int b = hasta.value_or(0);
    if (b < a)
        b += 1440;
    return b - a;
}

double Dao_ConGen::getDescuentoFactura(int idFactura, const QString&, const QString& fecha)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString f = dao_congen::condicionFecha(fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Valor FROM CONGEN WHERE NombreProducto = 'Descuentos en Ventas' AND idfactura = ?") + f +
                                        QStringLiteral(" ORDER BY IDCOMANDA LIMIT 1"), p);
    return rs.Eof() ? 0 : std::abs(rs.Doble(QStringLiteral("Valor")));
}

QVector<RegistroComanda> Dao_ConGen::getLineasFacturaHistorico(int idFactura, const QString& mesa, const QString& fecha)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString m = dao_congen::condicionMesa(mesa, p);
    const QString f = dao_congen::condicionFecha(fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, cantidad, Valor, ImpVr, detalle1, IDCOMANDA FROM CONGEN WHERE idfactura = ? AND concepto = 'Ventas'") + m + f +
                                        QStringLiteral(" ORDER BY IDCOMANDA"), p);
    // One line per product, in the order the products first appear.
    QVector<RegistroComanda> r(1);
    QHash<QString, int> indice;
    QVector<double> descuentos(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        auto it = indice.constFind(nombre);
        if (it == indice.constEnd()) {
            it = indice.insert(nombre, int(r.size()));
            RegistroComanda l;
            l.NombreProducto = nombre;
            r << l;
            descuentos << 0;
        }
        RegistroComanda& l = r[*it];
        l.Cantidad += rs.Doble(QStringLiteral("cantidad"));
        l.Valor += rs.Doble(QStringLiteral("Valor"));
        l.ImpVr += rs.Doble(QStringLiteral("ImpVr"));
        descuentos[*it] += NumeroDeTexto(rs.Texto(QStringLiteral("detalle1"))).value_or(0);
    }
    for (int i = 1; i < r.size(); ++i)
        r[i].Descuento = TextoNumero(descuentos[i]);
    return r;
}

QVector<RegistroImpuesto> Dao_ConGen::getImpuestosFacturaHistorico(int idFactura, const QString& mesa)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString m = dao_congen::condicionMesa(mesa, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Impx, BImp, ImpVr FROM CONGEN WHERE COALESCE(Impx, '') <> '' AND concepto = 'Ventas' AND estado = 'Cancelado' "
        "AND idfactura = ?") + m + QStringLiteral(" ORDER BY Impx, IDCOMANDA"), p);
    QVector<RegistroImpuesto> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("Impx"));
        if (r.isEmpty() || r.last().Impuesto != nombre) {
            RegistroImpuesto i;
            i.Impuesto = nombre;
            r << i;
        }
        r.last().Base += double(EnteroPar(rs.Doble(QStringLiteral("BImp"))));   // each line's base whole before it is summed
        r.last().Valor += rs.Doble(QStringLiteral("ImpVr"));
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroPago> Dao_ConGen::getPagosFacturaHistorico(int idFactura, const QString& mesa, const QString& fecha)
{
    Parametros p{dao_congen::numero(idFactura)};
    const QString m = dao_congen::condicionMesa(mesa, p);
    const QString f = dao_congen::condicionFecha(fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, Detalle, Valor FROM CONGEN WHERE concepto = 'Caja Recibido' AND idfactura = ? AND Valor <> 0") + m + f +
                                        QStringLiteral(" ORDER BY IDCOMANDA"), p);
    QVector<RegistroPago> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroPago pago;
        pago.Etiqueta = rs.Texto(QStringLiteral("NombreProducto")).mid(14) + QLatin1Char(' ') + rs.Texto(QStringLiteral("Detalle"));
        pago.Valor = std::abs(rs.Doble(QStringLiteral("Valor")));
        r << pago;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

RegistroFactura Dao_ConGen::getResumenFacturaHistorico(int idFactura, QString& mesa, const QString& fecha)
{
    RegistroFactura f;
    f.IdFactura = idFactura;
    if (mesa.isEmpty())
        mesa = getMesaFacturaHistorico(idFactura, fecha);
    f.Mesa = mesa;
    f.Lineas = getLineasFacturaHistorico(idFactura, mesa, fecha);
    f.Impuestos = getImpuestosFacturaHistorico(idFactura, mesa);
    f.DescuentoGlobal = getDescuentoFactura(idFactura, mesa, fecha);
    for (const RegistroComanda& l : f.Lineas)
        f.DescuentoLineas += NumeroDeTexto(l.Descuento).value_or(0);
    f.PagoRegistrado = getPagoFacturaHistorico(idFactura, mesa);
    if (f.Lineas.size() > 1) {
        for (int i = 1; i < f.Lineas.size(); ++i)
            f.Subtotal += f.Lineas[i].Valor;
        f.PorPagar = f.Subtotal - f.DescuentoGlobal;
    }
    f.ConPagos = true;
    f.Pagos = getPagosFacturaHistorico(idFactura, mesa, fecha);
    if (!f.Pagos[0].Etiqueta.isEmpty()) {
        for (const RegistroPago& p : f.Pagos)
            if (Like(p.Etiqueta, QStringLiteral("*Credito*"))) {
                f.TextoCredito = p.Etiqueta.trimmed().mid(7);
                break;
            }
        for (const RegistroPago& p : f.Pagos) {
            if (Like(p.Etiqueta, QStringLiteral("*Efectivo*")))
                f.EfectivoRecibido += p.Valor;
            if (Like(p.Etiqueta, QStringLiteral("*propina*")))
                f.Propina += p.Valor;
            else
                f.Pagado += p.Valor;
        }
        f.Cambio = getCambioFacturaHistorico(idFactura);
        f.EfectivoRecibido += f.Cambio;
    }
    f.NumeroPersonas = getPersonasFacturaHistorico(idFactura, fecha);
    f.NombreMesero = getMeseroFacturaHistorico(idFactura, fecha);
    f.MinutosMesa = getPermanenciaFactura(idFactura, mesa, fecha);
    f.FechaFactura = fecha;
    f.HoraUltima = getHoraFacturaHistorico(idFactura, fecha);
    if (f.Lineas.size() > 1) {
        const double t = NumeroDeTexto(mesa).value_or(0);
        if (t > 1000 && t < 2000) {
            f.PropinaSugerida = 0;
        } else if (RegimenEstablecimiento != QLatin1String("Comun")) {
            f.PropinaSugerida = std::trunc(PorcentajeServicio / 100.0 * f.PorPagar);
        } else {
            double bases = 0;
            for (const RegistroImpuesto& i : f.Impuestos)
                bases += i.Base;
            f.PropinaSugerida = std::trunc(PorcentajeServicio / 100.0 * bases / 100) * 100;
        }
    }
    f.Cliente = DAO_Terceros().CargarTercero(getTerceroFacturaHistorico(idFactura, fecha));
    return f;
}
