#include "payment/HistoricoFacturas.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "ledger/Dao_ConGen.h"
#include "payment/ServiciosPago.h"

#include <cmath>
#include <limits>

namespace historico_facturas {

std::optional<int> numero(double n)
{
    if (!std::isfinite(n) || n > std::numeric_limits<int>::max() || n < 0)
        return std::nullopt;
    return int(EnteroPar(n));
}

QDate fecha(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

}

int HistoricoFacturas::Numero() const
{
    return historico_facturas::numero(NumeroFactura).value_or(0);
}

void HistoricoFacturas::Cargar(const QDate& desde, const QDate& hasta)
{
    m_desde = desde;
    m_hasta = hasta.isValid() ? hasta : desde;
    m_filas.clear();
    Recordset rs = Dao_ConGen().FacturasDia(desde, m_hasta);
    for (; !rs.Eof(); rs.MoveNext()) {
        FilaHistorico f;
        f.Id = static_cast<int>(rs.Entero(QStringLiteral("id")));
        f.Mesa = rs.Texto(QStringLiteral("Mesa"));
        f.Base = rs.Doble(QStringLiteral("SubTotal"));
        f.Impuesto = rs.Doble(QStringLiteral("Impuesto"));
        f.Total = rs.Doble(QStringLiteral("Total"));
        f.Hora = rs.Texto(QStringLiteral("Hrs"));
        f.Fecha = historico_facturas::fecha(rs.Field(QStringLiteral("FECHA")));
        f.Nombre = rs.Texto(QStringLiteral("Nombre"));
        f.Documento = rs.Texto(QStringLiteral("Documento"));
        f.Direccion = rs.Texto(QStringLiteral("Direccion"));
        f.Telefono = rs.Texto(QStringLiteral("Telefono"));
        f.Especie = rs.Texto(QStringLiteral("Especie"));
        m_filas << f;
    }
    if (m_filas.isEmpty()) {
        MsgInformacion(QStringLiteral("El dia no registra facturas "), QStringLiteral("Error de proceso"));
        return;
    }
    NumeroFactura = PrimeraFactura = m_filas.first().Id;
    UltimaFactura = m_filas.last().Id;
}

QString HistoricoFacturas::DesdeHasta() const
{
    return QStringLiteral("Desde ") + TextoNumero(PrimeraFactura) + QStringLiteral(" Hasta ") + TextoNumero(UltimaFactura);
}

void HistoricoFacturas::Seleccionar(int fila)
{
    if (fila < 0 || fila >= m_filas.size())
        return;
    NumeroFactura = m_filas[fila].Id;
    MesaFactura = m_filas[fila].Mesa;
    FechaFactura = m_filas[fila].Fecha;
    MostrarFactura();
}

void HistoricoFacturas::Primera()
{
    NumeroFactura = PrimeraFactura;
    MesaFactura.clear();
    MostrarFactura();
}

void HistoricoFacturas::Anterior()
{
    NumeroFactura -= 1;
    if (NumeroFactura < PrimeraFactura)
        NumeroFactura = UltimaFactura;
    MesaFactura.clear();
    MostrarFactura();
}

void HistoricoFacturas::Siguiente()
{
    NumeroFactura += 1;
    if (NumeroFactura > UltimaFactura)
        NumeroFactura = PrimeraFactura;
    MesaFactura.clear();
    MostrarFactura();
}

void HistoricoFacturas::Ultima()
{
    NumeroFactura = UltimaFactura;
    MesaFactura.clear();
    MostrarFactura();
}

bool HistoricoFacturas::Buscar(const QString& texto)
{
    const std::optional<double> n = NumeroDeTexto(texto);
    // Only what an invoice number can be: an oversized number is no invoice.
    if (!n || !historico_facturas::numero(*n))
        return false;
    NumeroFactura = *historico_facturas::numero(*n);
    FechaFactura = Dao_ConGen().getFechaCuenta(Numero());
    MesaFactura.clear();
    MostrarFactura();
    return true;
}

void HistoricoFacturas::MostrarFactura()
{
    const int n = Numero();
    if (n <= 0)
        return;
    Dao_ConGen dao;
    DetalleHistorico d;
    QString mesa = MesaFactura;
    d.Resumen = dao.getResumenFacturaHistorico(n, mesa, FechaFactura);
    d.Lineas = dao.getLineasFacturaHistorico(n, mesa, FechaFactura);
    // Order-line arrays keep a blank element 0.
    if (!d.Lineas.isEmpty())
        d.Lineas.removeFirst();
    if (d.Lineas.isEmpty())
        return;     // nothing of that number on that date: the detail stays
    MesaFactura = mesa;
    d.Encontrada = true;
    d.Mesa = mesa;
    d.Fecha = FechaFactura;
    d.Pagos = dao.getPagosFacturaHistorico(n, mesa, FechaFactura);
    d.Impuestos = dao.getImpuestosFacturaHistorico(n, mesa);
    // Tax and payment arrays hold one blank element when there is none.
    d.Pagos.removeIf([](const RegistroPago& p) { return p.Etiqueta.isEmpty() && p.Valor == 0; });
    d.Impuestos.removeIf([](const RegistroImpuesto& i) { return i.Impuesto.isEmpty() && i.Valor == 0; });
    d.Hora = dao.getHoraFacturaHistorico(n, FechaFactura);
    d.Mesero = dao.getMeseroFacturaHistorico(n, FechaFactura);
    d.Personas = dao.getPersonasFacturaHistorico(n, FechaFactura);
    d.Permanencia = dao.getPermanenciaFactura(n, mesa, FechaFactura);
    d.Cambio = dao.getCambioFacturaHistorico(n);
    const int tercero = dao.getTerceroFacturaHistorico(n, FechaFactura);
    if (tercero > 0) {
        Recordset t = ConnAdmin->Query(QStringLiteral("SELECT Nombre, IdDocumento FROM TERCEROS WHERE idTercero = ?"), {tercero});
        if (!t.Eof()) {
            d.NombreCliente = t.Texto(QStringLiteral("Nombre"));
            d.DocumentoCliente = t.Texto(QStringLiteral("IdDocumento"));
        }
    }
    m_detalle = d;
}

void HistoricoFacturas::Reimprimir()
{
    const int n = Numero();
    if (n <= 0)
        return;
    Dao_ConGen().MarcarFactura(QString::number(n));
    try {
        ServiciosPago::Factura(n, MesaFactura, FechaFactura.toString(Qt::ISODate));
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), NombreEstablecimiento);
    }
}

int HistoricoFacturas::ImprimirTodas(const std::function<void(int, int)>& progreso)
{
    // A copy: the list may be reloaded while the printouts run.
    const QVector<FilaHistorico> filas = m_filas;
    int impresas = 0;
    try {
        for (int i = 0; i < filas.size(); ++i) {
            if (ServiciosPago::Factura(filas[i].Id, filas[i].Mesa, filas[i].Fecha.toString(Qt::ISODate)))
                ++impresas;
            if (progreso)
                progreso(i + 1, filas.size());
        }
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), NombreEstablecimiento);
    }
    MsgInformacion(QStringLiteral("Proceso finalizado"), NombreEstablecimiento);
    return impresas;
}

void HistoricoFacturas::AsignarCliente(int idTercero)
{
    if (idTercero <= 0)
        return;
    if (!FechaFactura.isValid() || Dao_ConGen().setClienteFactura(idTercero, Numero(), FechaFactura) < 1) {
        MsgInformacion(QStringLiteral("Hubo un error en el registro de cliente"), NombreEstablecimiento);
        return;
    }
    MsgInformacion(QStringLiteral("Registro de cliente correcto"), NombreEstablecimiento);
    MostrarFactura();
}

QString HistoricoFacturas::NombreExportacion() const
{
    // Dates written with dashes: a "/" would make the name a folder path.
    const auto texto = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    QString n = m_desde == m_hasta ? QStringLiteral("Relación de facturas ") + texto(m_hasta)
                                   : QStringLiteral("Relación de facturas de ") + texto(m_desde) + QStringLiteral(" a ") + texto(m_hasta);
    static const QString prohibidos = QStringLiteral("/\\:*?\"'<>|");
    for (QChar& c : n)
        if (prohibidos.contains(c))
            c = u'-';
    return n;
}
