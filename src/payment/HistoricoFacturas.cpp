/*
 * Browses closed invoices over a date range. Cargar fills the list of rows, sets the navigation
 * bounds, and records which invoices were credit sales. Navigation and search set NumeroFactura,
 * MesaFactura and FechaFactura, re-read the invoice, and mostrar rebuilds m_detalle through
 * ContenidoDetalle, adding the credit label and debtor for credit sales. Reimprimir,
 * AsignarCliente and ImprimirTodas act on the current invoice or the listed ones, and Exportar
 * writes the list to a workbook named after the range. Cargar must run first, since the bounds and
 * credit labels come only from it.
 */
#include "payment/HistoricoFacturas.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "export/modExcel.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_Correcciones.h"
#include "payment/ServiciosPago.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace historico_facturas {

std::optional<int> numero(double n)
{
    // Rejects NaN, infinities, negatives and values beyond int before rounding with
    // Dinero::RedondearCifra.
    if (!std::isfinite(n) || n > std::numeric_limits<int>::max() || n < 0)
        return std::nullopt;
    return int(Dinero::RedondearCifra(n));
}

QDate fecha(const QVariant& v)
{
    const QDate d = v.toDate();
    // The date column may arrive as a date or as text. Text is parsed from its first 10 characters
    // as an ISO date, so a trailing time is ignored.
    return d.isValid() ? d : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

}

int HistoricoFacturas::Numero() const
{
    // A negative number is treated as 0, and every action below takes 0 as "no invoice".
    return std::max(NumeroFactura, 0);
}

void HistoricoFacturas::Cargar(const QDate& desde, const QDate& hasta)
{
    m_desde = desde;
    // An invalid end date means a single day.
    m_hasta = hasta.isValid() ? hasta : desde;
    // The list is cleared before the read, so an empty result leaves no stale rows.
    m_filas.clear();
    Recordset rs = Dao_ConGen().FacturasDia(desde, m_hasta);
    for (; !rs.Eof(); rs.MoveNext()) {
        FilaHistorico f;
        f.Id = static_cast<int>(rs.Entero(QStringLiteral("id")));
        f.Mesa = rs.Texto(QStringLiteral("Mesa"));
        // Sums of lines kept with four decimals: the invoice's figures at the currency's.
        f.Base = Dinero::DeValor(rs.Doble(QStringLiteral("SubTotal")));
        f.Impuesto = Dinero::DeValor(rs.Doble(QStringLiteral("Impuesto")));
        f.Total = Dinero::DeValor(rs.Doble(QStringLiteral("Total")));
        f.Hora = rs.Texto(QStringLiteral("Hrs"));
        f.Fecha = historico_facturas::fecha(rs.Field(QStringLiteral("FECHA")));
        f.Nombre = rs.Texto(QStringLiteral("Nombre"));
        f.Documento = rs.Texto(QStringLiteral("Documento"));
        f.Direccion = rs.Texto(QStringLiteral("Direccion"));
        f.Telefono = rs.Texto(QStringLiteral("Telefono"));
        f.Especie = rs.Texto(QStringLiteral("Especie"));
        m_filas << f;
    }
    m_creditos.clear();
    Recordset c = Dao_ConGen().ListaFacturasCredito(desde, m_hasta);
    for (; !c.Eof(); c.MoveNext()) {
        // Credit rows whose IDFACTURA is not a number are skipped. The rest are keyed by the
        // rounded number that mostrar looks up.
        const std::optional<double> n = NumeroDeTexto(c.Texto(QStringLiteral("IDFACTURA")).trimmed());
        if (!n)
            continue;
        // The EMPLEADO flag picks the label between employee and customer credit.
        const bool empleado = c.Field(QStringLiteral("EMPLEADO")).toBool();
        m_creditos.insert(int(Dinero::RedondearCifra(*n)), {empleado ? QStringLiteral("Credito Empleado") : QStringLiteral("Credito Cliente"),
                                               int(c.Entero(QStringLiteral("IDTERCERO")))});
    }
    // One box, saying what the load found: none after "no invoices", which already says it.
    if (m_filas.isEmpty()) {
        // Returning here leaves PrimeraFactura, UltimaFactura and NumeroFactura as the previous
        // load set them.
        MsgInformacion(QStringLiteral("El dia no registra facturas "), QStringLiteral("Error de proceso"));
        return;
    }
    // The bounds come from the first and last rows. Siguiente and Anterior step by one between
    // them, so they visit every number in that span, listed or not.
    NumeroFactura = PrimeraFactura = m_filas.first().Id;
    UltimaFactura = m_filas.last().Id;
    // For example, 3 rows from invoice 10 to 12 give "proceso terminado: 3 facturas, desde 10
    // hasta 12".
    MsgExito(QStringLiteral("proceso terminado: %1 %2, %3")
                       .arg(m_filas.size())
                       .arg(m_filas.size() == 1 ? QStringLiteral("factura") : QStringLiteral("facturas"), DesdeHasta().toLower()),
                   ajustes().identidad.NombreEstablecimiento);
}

QString HistoricoFacturas::DesdeHasta() const
{
    return QStringLiteral("Desde ") + QString::number(PrimeraFactura) + QStringLiteral(" Hasta ") + QString::number(UltimaFactura);
}

void HistoricoFacturas::Seleccionar(int fila)
{
    if (fila < 0 || fila >= m_filas.size())
        return;
    // A listed row also provides its table and date, which narrow the history read in
    // MostrarFactura.
    NumeroFactura = m_filas[fila].Id;
    MesaFactura = m_filas[fila].Mesa;
    FechaFactura = m_filas[fila].Fecha;
    MostrarFactura();
}

void HistoricoFacturas::Primera()
{
    NumeroFactura = PrimeraFactura;
    // A number reached by stepping has no known table, so it is cleared and the reader fills it.
    MesaFactura.clear();
    MostrarFactura();
}

void HistoricoFacturas::Anterior()
{
    // Wraps around: with bounds 10 to 12, Anterior from 10 goes to 12, and Siguiente from 12
    // returns to 10.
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
    // Search takes any number in range, not only listed ones, and leaves the table to the reader.
    NumeroFactura = *historico_facturas::numero(*n);
    MesaFactura.clear();
    const int numero = Numero();
    if (numero <= 0) {
        FechaFactura = Dao_ConGen().getFechaCuenta(numero);
        return true;
    }
    // The date and the invoice from one reading of its rows.
    QString mesa;
    // Only this path reads the invoice by its last day instead of through MostrarFactura.
    mostrar(numero, Dao_ConGen().getResumenFacturaUltimoDia(numero, mesa, FechaFactura), mesa);
    return true;
}

QString TextoMesaHistorico(const QString& mesa)
{
    // Numbers strictly between 1000 and 2000 are counter sales and those between 2000 and 3000 are
    // deliveries. For example, "1005" gives "MOSTRADOR # 5"; exactly 1000, 2000 or 3000 fall
    // through to "Mesa".
    if (!EsNumerico(mesa))
        return QStringLiteral("Mesa ") + mesa;
    const double n = ValorNumerico(mesa);
    if (n > 1000 && n < 2000)
        return QStringLiteral("MOSTRADOR # ") + TextoNumero(n - 1000);
    if (n > 2000 && n < 3000)
        return QStringLiteral("DOMICILIO # ") + TextoNumero(n - 2000);
    return QStringLiteral("Mesa ") + mesa;
}

DetalleHistorico ContenidoDetalle(const RegistroFactura& r)
{
    DetalleHistorico d;
    // An invoice counts as found only when it has a table.
    d.Encontrada = !r.Mesa.isEmpty();
    d.Resumen = r;
    d.Mesa = r.Mesa;
    d.TextoMesa = TextoMesaHistorico(r.Mesa);
    d.Fecha = FechaDeValor(r.FechaFactura).value_or(QDate());
    d.Hora = r.HoraUltima;
    d.Mesero = r.NombreMesero;
    d.Personas = r.NumeroPersonas;
    d.Permanencia = r.MinutosMesa;
    d.Cambio = r.Cambio;
    d.NombreCliente = r.Cliente.Nombre;
    d.DocumentoCliente = r.Cliente.IdDocumento;
    // Invoice records keep a blank element 0 of lines, and one blank tax and payment when none.
    d.Lineas = r.Lineas.mid(1);
    // The blank placeholder payment, with no label and a value of 0, is dropped.
    for (const RegistroPago& p : r.Pagos)
        if (!p.Etiqueta.isEmpty() || !p.Valor.EsCero())
            d.Pagos << p;
    for (const RegistroImpuesto& i : r.Impuestos)
        if (!i.Impuesto.isEmpty() || !i.Valor.EsCero())
            d.Impuestos << i;

    for (const RegistroComanda& l : d.Lineas)
        d.FilasLineas << QStringList{l.NombreProducto, TextoNumero(std::abs(l.Cantidad)), l.Valor.Texto()};
    // A discount row is added only when the global discount is positive.
    if (r.DescuentoGlobal > Dinero())
        d.FilasLineas << QStringList{QStringLiteral("Descuento en ventas"), QString(), FormatoMoneda(r.DescuentoGlobal.Valor())};

    // For example, 50000 to pay and a suggested tip of 5000 give SubTotal 50000, Propina Sugerida
    // 5000 and Total a Pagar 55000. Without a tip only the total row appears.
    if (r.PropinaSugerida > Dinero()) {
        d.FilasPagos << QStringList{QStringLiteral("SubTotal"), FormatoMoneda(r.PorPagar.Valor())};
        d.FilasPagos << QStringList{QStringLiteral("Propina Sugerida"), FormatoMoneda(r.PropinaSugerida.Valor())};
    }
    d.FilasPagos << QStringList{QStringLiteral("Total a Pagar"), FormatoMoneda((r.PorPagar + r.PropinaSugerida).Valor())};
    d.FilasPagos << QStringList{QString(), QString()};
    // Payment rows are listed only when something was paid.
    if (!r.Pagado.EsCero())
        for (const RegistroPago& p : d.Pagos)
            d.FilasPagos << QStringList{p.Etiqueta, FormatoMoneda(p.Valor.Valor())};

    // Rates only for an invoice paid with something besides tips.
    d.ImpuestosVisibles = !r.Pagado.EsCero() && !r.Impuestos.value(0).Impuesto.isEmpty();
    if (d.ImpuestosVisibles)
        for (const RegistroImpuesto& i : r.Impuestos) {
            d.FilasImpuestos << QStringList{QStringLiteral("Base ") + i.Impuesto, i.Base.Texto()};
            d.FilasImpuestos << QStringList{i.Impuesto, i.Valor.Texto()};
        }

    // Cash received and change appear only when cash above zero was received.
    if (r.EfectivoRecibido > Dinero()) {
        d.FilasDetalles << QStringList{QStringLiteral("Efectivo Recibido"), FormatoMoneda(r.EfectivoRecibido.Valor())};
        d.FilasDetalles << QStringList{QStringLiteral("Cambio Efectivo"), FormatoMoneda(r.Cambio.Valor())};
        d.FilasDetalles << QStringList{QString(), QString()};
    }
    d.FilasDetalles << QStringList{QStringLiteral("Numero personas"), QString::number(r.NumeroPersonas)};
    d.FilasDetalles << QStringList{QStringLiteral("Permanencia"), QString::number(r.MinutosMesa) + QStringLiteral(" min")};
    return d;
}

void HistoricoFacturas::MostrarFactura()
{
    const int n = Numero();
    // Number 0 means no invoice, so nothing is read and the current detail stays.
    if (n <= 0)
        return;
    // A copy of the table goes to the reader as an out-parameter, and mostrar stores whatever
    // comes back.
    QString mesa = MesaFactura;
    mostrar(n, Dao_ConGen().getResumenFacturaHistorico(n, mesa, FechaFactura), mesa);
}

void HistoricoFacturas::mostrar(int n, RegistroFactura r, const QString& mesa)
{
    MesaFactura = mesa;
    // Lines that add up to nothing here: the invoice was reversed or its lines deleted, and the
    // corrections log keeps them.
    if (r.Subtotal.EsCero())
        r = DAO_Correcciones().getCorreccionesFactura(n, true);
    if (r.Mesa.isEmpty())
        return;     // nothing of that number: the detail stays
    // The detail is replaced whole, so the credit fields of the previous invoice do not carry over
    // unless set below.
    m_detalle = ContenidoDetalle(r);
    m_detalle.Numero = n;
    // Only invoices recorded as credit sales by the last Cargar get a label and debtor.
    if (const auto c = m_creditos.constFind(n); c != m_creditos.constEnd()) {
        m_detalle.TextoCredito = c->Texto;
        m_detalle.Deudor = c->Deudor;
    }
}

void HistoricoFacturas::Reimprimir()
{
    const int n = Numero();
    if (n <= 0)
        return;
    // The invoice is marked before printing, so it stays marked even when the printout throws.
    Dao_ConGen().MarcarFactura(QString::number(n));
    try {
        // Printing errors are shown in a message box instead of propagating to the caller.
        ServiciosPago::Factura(n, MesaFactura, FechaFactura.toString(Qt::ISODate));
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), ajustes().identidad.NombreEstablecimiento);
    }
}

int HistoricoFacturas::ImprimirTodas(const std::function<void(int, int)>& progreso)
{
    // A copy: the list may be reloaded while the printouts run.
    const QVector<FilaHistorico> filas = m_filas;
    int impresas = 0;
    try {
        // A throw stops the remaining printouts, and the count so far is returned. Only calls that
        // returned true are counted, and "Proceso finalizado" is shown in every case.
        for (int i = 0; i < filas.size(); ++i) {
            if (ServiciosPago::Factura(filas[i].Id, filas[i].Mesa, filas[i].Fecha.toString(Qt::ISODate)))
                ++impresas;
            if (progreso)
                progreso(i + 1, filas.size());
        }
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), ajustes().identidad.NombreEstablecimiento);
    }
    MsgInformacion(QStringLiteral("Proceso finalizado"), ajustes().identidad.NombreEstablecimiento);
    return impresas;
}

void HistoricoFacturas::AsignarCliente(int idTercero)
{
    // An id of 0 or below is ignored without any message.
    if (idTercero <= 0)
        return;
    // Needs a valid invoice date, and fails when the update touched no row.
    if (!FechaFactura.isValid() || Dao_ConGen().setClienteFactura(idTercero, Numero(), FechaFactura) < 1) {
        MsgInformacion(QStringLiteral("Hubo un error en el registro de cliente"), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    MsgExito(QStringLiteral("Registro de cliente correcto"), ajustes().identidad.NombreEstablecimiento);
    // The invoice is re-read so the detail shows the new customer.
    MostrarFactura();
}

QString HistoricoFacturas::NombreExportacion() const
{
    // Dates written with dashes: a "/" would make the name a folder path.
    const auto texto = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    QString n = m_desde == m_hasta ? QStringLiteral("Relación de facturas ") + texto(m_hasta)
                                   : QStringLiteral("Relación de facturas de ") + texto(m_desde) + QStringLiteral(" a ") + texto(m_hasta);
    // The characters in this list are replaced with dashes so the result is usable as a file name.
    static const QString prohibidos = QStringLiteral("/\\:*?\"'<>|");
    for (QChar& c : n)
        if (prohibidos.contains(c))
            c = u'-';
    return n;
}

namespace historico_facturas {
// The listed invoices as the spreadsheet export reads a grid.
class FuenteHistorico : public FuenteTabla {
public:
    // Holds a reference to the list, so the source must not outlive the list it reads.
    explicit FuenteHistorico(const QVector<FilaHistorico>& f) : m_f(f), m_comun(ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun")) {}
    // One extra row for the header.
    int Filas() const override { return int(m_f.size()) + 1; }
    int Columnas() const override { return 12; }
    QString Texto(int fila, int col) const override
    {
        if (fila == 0)
            return QStringList{QStringLiteral("Id"), QStringLiteral("Mesa"), QStringLiteral("Base"), QStringLiteral("Impuesto"),
                               QStringLiteral("Total"), QStringLiteral("Hora"), QStringLiteral("Fecha"), QStringLiteral("Nombre Cliente"),
                               QStringLiteral("Documento Cliente"), QStringLiteral("Dirección"), QStringLiteral("Telefono"),
                               QStringLiteral("Medio Pago")}
                .value(col);
        // Data rows are offset by the header row.
        const FilaHistorico& r = m_f.at(fila - 1);
        switch (col) {
        case 0: return QString::number(r.Id);
        case 1: return r.Mesa;
        case 2: return TextoNumero(r.Base.Valor());
        case 3: return TextoNumero(r.Impuesto.Valor());
        case 4: return TextoNumero(r.Total.Valor());
        case 5: return r.Hora;
        case 6: return r.Fecha.toString(QStringLiteral("dd/MM/yyyy"));
        case 7: return r.Nombre;
        case 8: return r.Documento;
        case 9: return r.Direccion;
        case 10: return r.Telefono;
        // Column 11, and any column past it, is the payment means.
        default: return r.Especie;
        }
    }
    int AnchoColumna(int col) const override
    {
        // Base and tax columns get a width of 0 unless the regime is "Comun".
        if ((col == 2 || col == 3) && !m_comun)
            return 0;
        return col == 0 ? 750 : 1500;
    }

private:
    const QVector<FilaHistorico>& m_f;
    bool m_comun;
};
}

QString HistoricoFacturas::Exportar(const QString& carpeta) const
{
    const QString nombre = NombreExportacion();
    // An earlier export of the same range is kept: the new one takes the next free name.
    QString ruta = QDir(carpeta).filePath(nombre + QStringLiteral(".xlsx"));
    // For example, when the plain name exists, the file becomes "… (2).xlsx", then "… (3).xlsx",
    // and so on.
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = QDir(carpeta).filePath(QStringLiteral("%1 (%2).xlsx").arg(nombre).arg(n));
    try {
        // Both a false return and ErrorExcel give an empty path; only ErrorExcel is reported to
        // the person.
        if (ExportarTablaFormatoExcel(ruta, historico_facturas::FuenteHistorico(m_filas), nombre))
            return ruta;
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("No se exportaron los datos"));
    }
    return {};
}
