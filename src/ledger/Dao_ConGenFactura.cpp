// History ledger: one past invoice read back into the record the open day's summary fills.
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "orders/ClaseVenta.h"
#include "ledger/DaoConGenComun.h"
#include "ledger/Dao_ConGen.h"
#include "parties/DAO_Terceros.h"
#include "shell/Utilidades.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace dcgf = dao_congen;

namespace dao_congen_factura {

// The first row of a lookup of one invoice, or an empty result.
Recordset primera(const QString& sql, Parametros p, const QString& orden = QStringLiteral("IDCOMANDA"))
{
    return ConnAdmin->Query(sql + QStringLiteral(" ORDER BY ") + orden + QStringLiteral(" LIMIT 1"), p);
}

// Minute of the business day of a stored time; nothing for a text that is no time.
std::optional<double> minutoJornada(const QVariant& hora)
{
    if (hora.isNull() || hora.toString().trimmed().isEmpty())
        return std::nullopt;
    try {
        return MinutosJornadaHora(hora);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace dao_congen_factura

namespace dcgfa = dao_congen_factura;

int Dao_ConGen::getPermanenciaFactura(int idFactura, const QString& mesa, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones(mesa, fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT concepto, hora FROM CONGEN WHERE idfactura = ? AND (concepto = 'Ventas' OR concepto = 'Caja Recibido')") + condiciones, p);
    double primeraVenta = std::numeric_limits<double>::max(), ultimoPago = -1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto m = dcgfa::minutoJornada(rs.Field(QStringLiteral("hora")));
        if (!m)
            continue;
        if (rs.Texto(QStringLiteral("concepto")).compare(QLatin1String("Ventas"), Qt::CaseInsensitive) == 0)
            primeraVenta = std::min(primeraVenta, *m);
        else
            ultimoPago = std::max(ultimoPago, *m);
    }
    if (ultimoPago < 0 || primeraVenta == std::numeric_limits<double>::max())
        return 0;
    double b = std::floor(ultimoPago);
    const double a = std::floor(primeraVenta);
    if (b < a)
        b += 1440;
    return int(b - a);
}

void Dao_ConGen::MarcarFactura(const QString& idFactura)
{
    ConnAdmin->comando(QStringLiteral("UPDATE CONGEN SET Detalle = 'Imprimir' WHERE idfactura = ? AND concepto = 'Ventas'"), {idFactura});
}

int Dao_ConGen::IdCLienteFactura(int idFactura)
{
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT Tercero FROM CONGEN WHERE idfactura = ? AND concepto = 'Ventas'"), {QString::number(idFactura)});
    return rs.Eof() ? 0 : int(EnteroPar(ValorNumerico(rs.Field(QStringLiteral("Tercero")))));
}

QDate Dao_ConGen::getFechaCuenta(int idFactura)
{
    const QDate neutra(2000, 1, 1);
    if (idFactura == 0)
        return neutra;
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT fecha FROM CONGEN WHERE idfactura = ?"), {QString::number(idFactura)},
                                  QStringLiteral("IDCOMANDA DESC"));
    const auto f = rs.Eof() ? std::nullopt : FechaDeValor(rs.Field(QStringLiteral("fecha")));
    return f ? *f : neutra;
}

int Dao_ConGen::setClienteFactura(int idTercero, int idFactura, const QDate& fecha)
{
    return ConnAdmin->comando(QStringLiteral("UPDATE CONGEN SET Tercero = ? WHERE idfactura = ? AND fecha = ?"),
                              {QString::number(idTercero), QString::number(idFactura), fecha});
}

QString Dao_ConGen::getMesaFacturaHistorico(int idFactura, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT idmesa FROM CONGEN WHERE concepto = 'Ventas' AND idfactura = ?") + condiciones, p);
    return rs.Eof() ? QString() : rs.Texto(QStringLiteral("idmesa"));
}

QString Dao_ConGen::getMeseroFacturaHistorico(int idFactura, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT mesero FROM CONGEN WHERE TRIM(mesero) <> '' AND idfactura = ?") + condiciones, p);
    return rs.Eof() ? QStringLiteral("NN") : rs.Texto(QStringLiteral("mesero"));
}

int Dao_ConGen::getPersonasFacturaHistorico(int idFactura, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    double personas = 0;
    const Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT detalle2 FROM CONGEN WHERE concepto = 'Ventas' AND idfactura = ?") + condiciones, p);
    for (const QVariantList& f : rs.Filas())
        if (EsNumerico(f.at(0)))
            personas += ValorNumerico(f.at(0));
    return int(EnteroPar(personas));
}

int Dao_ConGen::getTerceroFacturaHistorico(int idFactura, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Tercero) AS Id FROM CONGEN WHERE idfactura = ?") + condiciones, p);
    const QVariant id = rs.Eof() ? QVariant() : rs.Field(QStringLiteral("Id"));
    return EsNumerico(id) ? int(EnteroPar(ValorNumerico(id))) : 0;
}

double Dao_ConGen::getCambioFacturaHistorico(int idFactura)
{
    const Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT detalle2, detalle1 FROM CONGEN WHERE Detalle = 'Efectivo' AND concepto = 'Caja Recibido' "
        "AND (NombreProducto = 'Valor recibido ventas' OR NombreProducto = 'Valor recibido propinas') AND idfactura = ? ORDER BY IDCOMANDA"),
                                          {QString::number(idFactura)});
    for (const QVariantList& f : rs.Filas())
        if (EsNumerico(f.at(0)))
            return EsNumerico(f.at(1)) ? ValorNumerico(f.at(1)) : 0;
    return 0;
}

double Dao_ConGen::getPagoFacturaHistorico(int idFactura, const QString& mesa)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones(mesa, {}, p);
    double mayor = 0;
    bool alguno = false;
    const Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT detalle2 FROM CONGEN WHERE concepto = 'Caja Recibido' AND idfactura = ?")
                                              + condiciones, p);
    for (const QVariantList& f : rs.Filas()) {
        const double v = EsNumerico(f.at(0)) ? ValorNumerico(f.at(0)) : 0;
        mayor = alguno ? std::max(mayor, v) : v;
        alguno = true;
    }
    return mayor;
}

QString Dao_ConGen::getHoraFacturaHistorico(int idFactura, const QDate& fecha)
{
    if (idFactura == 0)
        return Ahora();
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT hora FROM CONGEN WHERE idfactura = ?") + condiciones, p, QStringLiteral("IDCOMANDA DESC"));
    return rs.Eof() ? QStringLiteral("00:00:00") : rs.Texto(QStringLiteral("hora"));
}

RegistroFactura Dao_ConGen::getResumenFacturaHistorico(int idFactura, QString& mesa, const QDate& fecha)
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
        if (EsNumerico(l.Descuento))
            f.DescuentoLineas += ValorNumerico(l.Descuento);
    f.PagoRegistrado = getPagoFacturaHistorico(idFactura, mesa);
    if (f.Lineas.size() > 1) {
        for (int i = 1; i < f.Lineas.size(); ++i)
            f.Subtotal += f.Lineas[i].Valor;
        f.PorPagar = f.Subtotal - f.DescuentoGlobal;
    }
    f.ConPagos = true;
    f.Pagos = getPagosFacturaHistorico(idFactura, mesa, fecha);
    if (!f.Pagos.value(0).Etiqueta.isEmpty()) {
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
    f.FechaFactura = fecha.isValid() ? FechaSql(fecha) : QString();
    f.HoraUltima = getHoraFacturaHistorico(idFactura, fecha);
    if (f.Lineas.size() > 1) {
        const double porcentaje = PorcentajeServicio / 100.0;
        if (ClaseVentaMesa(mesa) == ClaseVenta::Mostrador) {
            f.PropinaSugerida = 0;
        } else if (!RegimenComun()) {
            f.PropinaSugerida = std::trunc(porcentaje * f.PorPagar);
        } else {
            double bases = 0;
            for (const RegistroImpuesto& i : f.Impuestos)
                bases += i.Base;
            // The service on the taxed base, down to a multiple of 100.
            f.PropinaSugerida = std::trunc(porcentaje * bases / 100) * 100;
        }
    }
    f.Cliente = DAO_Terceros().CargarTercero(getTerceroFacturaHistorico(idFactura, fecha));
    return f;
}
