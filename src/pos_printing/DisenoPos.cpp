/*
 * Supplies the pieces that every receipt layout is built from: a print context (time, user, and
 * the identity rows the owner made visible), text for money, numbers, dates and tables, a word
 * wrapper that turns text into centred or indented rows, and the header, product, totals, customer
 * and footer blocks. Each block appends rows to the DocumentoPos it receives and reads the
 * settings through ajustes() when called. ContextoImpresion::Actual must run with identity for the
 * header and resolution blocks to print more than rules. FijarReloj fixes the time that later
 * Actual calls use until it is reset.
 */
#include "pos_printing/DisenoPos.h"
#include "data/Dinero.h"
#include "data/DAO_XX0100.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "shell/EntornoComandas.h"
#include "data/Utilidades.h"
#include "orders/ReglasFactura.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace diseno_pos {

// One clock shared by every context; an empty value means the real current time.
std::optional<QDateTime>& relojFijo()
{
    static std::optional<QDateTime> r;
    return r;
}

// The identity rows whose visibility decides the header and resolution lines.
const QStringList& filasIdentidad()
{
    // Only these ten rows are checked for visibility; the first seven feed the header and the last
    // three feed the resolution block.
    static const QStringList f{
        QStringLiteral("Nombre Establecimiento"), QStringLiteral("Actividad Economica"), QStringLiteral("Codigo Actividad Economica"),
        QStringLiteral("Numero Identificacion"), QStringLiteral("Nombre Representante Legal"), QStringLiteral("Direccion"),
        QStringLiteral("Telefono 1"), QStringLiteral("Regimen"), QStringLiteral("Resolucion Dian Facturacion"),
        QStringLiteral("Factura Inicial")};
    return f;
}

// The per-unit tip of a discount voucher: nothing in the system sets one, so the GROUPON tip
// lines show 0 and the totals add nothing for them.
constexpr double kPropinaGroupon = 0;

} // namespace diseno_pos

// ---------------------------------------------------------------- context

QString ContextoImpresion::FechaTrabajoImpresa()
{
    // Formats FechaTrabajo(), which need not match the clock time the context holds.
    return FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy"));
}

ContextoImpresion ContextoImpresion::Actual(bool conIdentidad)
{
    ContextoImpresion c;
    c.ahora = diseno_pos::relojFijo().value_or(QDateTime::currentDateTime());
    c.usuario = EntornoComandas::NombreUsuario();
    // Without identity the visible set stays empty, so ImprimirEncabezado and ImprimirResolucion
    // print only their rules.
    if (!conIdentidad)
        return c;
    DAO_XX0100 ajustes;
    for (const QString& f : diseno_pos::filasIdentidad())
        if (ajustes.EsVisible(f))
            c.visibles.insert(f);
    return c;
}

void ContextoImpresion::FijarReloj(const QDateTime& ahora)
{
    // An invalid date-time clears the fixed clock, so the next Actual reads the real time again.
    if (ahora.isValid())
        diseno_pos::relojFijo() = ahora;
    else
        diseno_pos::relojFijo().reset();
}

// ---------------------------------------------------------------- values

namespace DisenoPos {

QString Regla()
{
    return QString(35, u'=');
}

QString Numero(double x)
{
    // Example: -1500 gives a minus, then TextoNumero(1500), then a blank. A positive value gets a
    // leading blank instead, so signed and unsigned numbers take the same width.
    return (x < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + TextoNumero(std::abs(x)) + QLatin1Char(' ');
}

QString Moneda(double x)
{
    return Dinero::DeValor(x).Texto();
}

QString Moneda(Dinero x)
{
    return x.Texto();
}

QString Entero(double x)
{
    return Entero(Dinero::DeValor(x, 0, Dinero::Redondeo::MitadArriba));
}

QString Entero(Dinero x)
{
    // Rounded half up by RedondeadoA(100); a result of zero prints as an empty string rather than
    // 0.
    const Dinero pesos = x.RedondeadoA(100, Dinero::Redondeo::MitadArriba);
    return pesos.EsCero() ? QString() : pesos.Texto(0);
}

QString Fecha(const QString& texto)
{
    static const QRegularExpression iso(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}$)"));
    // Only an exact year-month-day text becomes day/month/year; any other text, or a date
    // FechaDeValor cannot read, comes back unchanged.
    if (iso.match(texto.trimmed()).hasMatch())
        if (const auto f = FechaDeValor(texto.trimmed()))
            return f->toString(QStringLiteral("dd/MM/yyyy"));
    return texto;
}

bool EsNumero(const QString& mesa)
{
    return EsNumerico(mesa);
}

double ValorMesa(const QString& mesa)
{
    // Non-numeric text counts as 0.
    return NumeroDeTexto(mesa).value_or(0);
}

int ClaseMesa(const QString& mesa)
{
    try {
        // A table that TipoMesa rejects with an exception is read as class 1.
        return TipoMesa(mesa);
    } catch (const std::exception&) {
        return 1;
    }
}

// ---------------------------------------------------------------- text layout

int AjustarTexto(const QString& texto, int n)
{
    // Returns how many leading characters hold whole words that stay under n, trailing blank
    // included. Example with n 13 and Arroz con pollo: Arroz gives 6, con brings it to 10, and
    // pollo would reach 15, so 10 comes back. A first word of n letters or more gives 0.
    int largo = 0;
    for (const QString& palabra : texto.split(u' ')) {
        if (largo + palabra.size() >= n)
            break;
        largo += int(palabra.size()) + 1;
    }
    return largo;
}

int ColumnaDerecha(const QString& texto, int ancho)
{
    // Example: a 6-character amount ending at column 40 starts at column 34.
    return ancho - int(texto.trimmed().size());
}

int ColumnaMonto(double x)
{
    // Example: 500 falls in the up-to-999 band and returns 34; values of 9 or less and above
    // 9,999,999 return 0.
    if (x <= 9 || x > 9999999)
        return 0;
    if (x <= 99)
        return 35;
    if (x <= 999)
        return 34;
    if (x <= 9999)
        return 32;
    if (x <= 99999)
        return 31;
    if (x <= 999999)
        return 30;
    return 28;
}

void ImprimeLineas(DocumentoPos& d, const QString& texto, int ancho, int alineacion, int espacio)
{
    // Empty text adds no row at all, so an empty setting leaves no gap in the header or
    // resolution.
    if (texto.isEmpty())
        return;
    const QString mayusculas = texto.toUpper();
    // Each CRLF-separated piece is wrapped on its own, and an empty piece prints nothing.
    for (const QStringView tramo : QStringView(mayusculas).split(u"\r\n")) {
        // Six passes halving every run of blanks leave a run of n as n / 64, rounded up.
        QString linea;
        linea.reserve(tramo.size());
        for (qsizetype i = 0; i < tramo.size();) {
            if (tramo[i] != u' ') {
                linea += tramo[i++];
                continue;
            }
            qsizetype n = 0;
            while (i < tramo.size() && tramo[i] == u' ')
                ++n, ++i;
            linea.resize(linea.size() + (n + 63) / 64, u' ');
        }
        if (linea.isEmpty())
            continue;
        // The words between single blanks, empty ones included: where each starts and how long.
        QVarLengthArray<std::pair<qsizetype, int>, 32> palabras;
        for (qsizetype desde = 0;;) {
            const qsizetype blanco = linea.indexOf(u' ', desde);
            const qsizetype hasta = blanco < 0 ? linea.size() : blanco;
            // Every blank splits, so a leading or trailing blank gives an empty word of length 0.
            palabras.append({desde, int(hasta - desde)});
            if (blanco < 0)
                break;
            desde = blanco + 1;
        }
        for (qsizetype i = 0; i < palabras.size();) {
            const qsizetype inicio = palabras[i].first;
            // A word of ancho letters or more is not counted against the width and stays in the
            // current group. Example: width 35 and words of 10, 12 and 15 letters give a count of
            // 11, then 24; 24 plus 15 passes 35, so the first row holds two words and the third
            // starts the next.
            int cuenta = palabras[i].second >= ancho ? 0 : palabras[i].second + 1;
            for (++i; i < palabras.size(); ++i) {
                const int largo = palabras[i].second;
                if (largo >= ancho)
                    continue;
                if (cuenta + largo > ancho)
                    break;
                cuenta += largo + 1;
            }
            // The group's words as the line holds them, each after a single blank.
            const qsizetype fin = palabras[i - 1].first + palabras[i - 1].second;
            // trimmed drops the blank that a leading empty word leaves.
            const QString impreso = linea.mid(inicio, fin - inicio).trimmed();
            int columna = 1;
            // Centred rows use the width. Otherwise espacio, when it is 1 or more, is the start
            // column, and the column never falls below 1.
            if (alineacion == 2)
                columna = ColumnaCentrada(ancho, impreso.size());
            else if (espacio >= 1)
                columna = espacio;
            d.Fila({ItemPos{impreso, std::max(columna, 1)}});
        }
    }
}

// ---------------------------------------------------------------- blocks

QVector<std::pair<QString, QString>> LineasIdentidad()
{
    // A row the owner has not filled in prints nothing rather than a bare caption.
    const auto si = [](const QString& valor, const QString& texto) { return valor.trimmed().isEmpty() ? QString() : texto; };
    // The tax number reads "NIT 900..." even when no document type was typed.
    const QString tipo = ::ajustes().identidad.NitEstablecimiento.trimmed().isEmpty() ? QStringLiteral("NIT") : ::ajustes().identidad.NitEstablecimiento;
    // With all three name parts empty this is two blanks, which si treats as empty, so the row
    // prints nothing.
    const QString representante =
        ::ajustes().identidad.NombreRepresentanteLegal + QLatin1Char(' ') + ::ajustes().identidad.Apellido1RepresentanteLegal + QLatin1Char(' ') + ::ajustes().identidad.Apellido2RepresentanteLegal;
    return {
        {QStringLiteral("Nombre Establecimiento"), ::ajustes().identidad.NombreEstablecimiento},
        {QStringLiteral("Actividad Economica"), ::ajustes().identidad.ActividadEconomica},
        {QStringLiteral("Codigo Actividad Economica"),
         si(::ajustes().identidad.CodigoActividadEconomica, QStringLiteral("Codigo Actividad Economica ") + ::ajustes().identidad.CodigoActividadEconomica)},
        {QStringLiteral("Numero Identificacion"), si(::ajustes().identidad.NumeroIdentificacionEstablecimiento, tipo + QLatin1Char(' ') + ::ajustes().identidad.NumeroIdentificacionEstablecimiento)},
        {QStringLiteral("Nombre Representante Legal"), si(representante, representante)},
        {QStringLiteral("Direccion"), ::ajustes().identidad.DireccionEstablecimiento},
        {QStringLiteral("Telefono 1"), si(::ajustes().identidad.TelefonoEstablecimiento1, QStringLiteral("Tel ") + ::ajustes().identidad.TelefonoEstablecimiento1)},
    };
}

void ImprimirEncabezado(DocumentoPos& d, const ContextoImpresion& c, bool conFecha)
{
    d.Fila(Regla());
    // Rows print in list order and only when visible, each centred in 40 columns; an empty value
    // prints nothing.
    for (const auto& [fila, texto] : LineasIdentidad())
        if (c.visibles.contains(fila))
            ImprimeLineas(d, texto, 40, 2, 0);
    // The optional date row uses the working date with the context's clock hour.
    if (conFecha)
        d.Fila(QStringLiteral("Fecha ") + ContextoImpresion::FechaTrabajoImpresa() + QStringLiteral(" Hora ") + c.Hora());
}

void ImprimirResolucion(DocumentoPos& d, const ContextoImpresion& c)
{
    d.Fila(Regla());
    const auto linea = [&](const char* fila, const QString& valor, const QString& texto) {
        if (c.visibles.contains(QString::fromUtf8(fila)) && !valor.trimmed().isEmpty())
            ImprimeLineas(d, texto, 40, 2, 0);
    };
    linea("Regimen", ::ajustes().identidad.RegimenEstablecimiento, QStringLiteral("Regimen ") + ::ajustes().identidad.RegimenEstablecimiento);
    linea("Resolucion Dian Facturacion", ::ajustes().facturacion.ResolucionDianFacturacion, QStringLiteral("Resolucion DIAN ") + ::ajustes().facturacion.ResolucionDianFacturacion);
    // The date row of the resolution needs the resolution number too: with no number its value is
    // empty and linea skips it.
    linea("Resolucion Dian Facturacion", ::ajustes().facturacion.ResolucionDianFacturacion.trimmed().isEmpty() ? QString() : ::ajustes().facturacion.ResolucionDianFecha, QStringLiteral(" Del ") + ::ajustes().facturacion.ResolucionDianFecha);
    // The range row prints when either end is set, since the two values are joined before the
    // blank test.
    linea("Factura Inicial", ::ajustes().facturacion.FacturaInicial + ::ajustes().facturacion.FacturaFinal, QStringLiteral("Desde ") + ::ajustes().facturacion.FacturaInicial + QStringLiteral(" Hasta ") + ::ajustes().facturacion.FacturaFinal);
    d.Fila(Regla());
}

void InfoPelmar(DocumentoPos& d)
{
    d.Fila(Regla());
    d.Fila(QStringLiteral("Software Pelmar POS para restaurantes"));
    d.Fila(QStringLiteral("www.pelmarpos.com.co"));
    d.Fila(Regla());
}

void ImprimirLineasProductos(DocumentoPos& d, const QVector<RegistroComanda>& lineas)
{
    d.Fuente(kFuenteCuenta);
    d.Fila(Regla());
    // Compuesto puts the name first and adds a unit price; any other setting prints quantity, name
    // and total.
    const bool compuesto = ::ajustes().facturaDatos.PresentacionProductosCuenta == QLatin1String("Compuesto");
    if (compuesto)
        d.Fila({{QStringLiteral("PRODUCTO"), 1}, {QStringLiteral("CANT"), 16}, {QStringLiteral("V.UNI"), 25}, {QStringLiteral("TOTAL"), 35}});
    else
        d.Fila({{QStringLiteral("CANT"), 1}, {QStringLiteral("PRODUCTO"), 9}, {QStringLiteral("TOTAL"), 35}});
    d.Vacia();
    // The name column holds 13 or 18 characters, and the rest of the name wraps onto the following
    // rows.
    const int ancho = compuesto ? 13 : 18;
    for (int i = 1; i < lineas.size(); ++i) {
        const RegistroComanda& l = lineas[i];
        const int n = AjustarTexto(l.NombreProducto, ancho);
        // Lines whose value is not above zero are left off the paper.
        if (!(l.Valor > Dinero()))
            continue;
        const double unidades = std::abs(l.Cantidad);
        const QString total = Moneda(l.Valor);
        if (compuesto) {
            // The unit price is the line value over the absolute quantity, or 0 when the quantity
            // is 0.
            const QString unitario = Moneda(unidades != 0 ? l.Valor.Valor() / unidades : 0);
            d.Fila({{l.NombreProducto.left(n), 1},
                    {Numero(unidades), 20 - int(TextoNumero(unidades).size())},
                    {unitario, ColumnaDerecha(unitario, 30)},
                    {total, ColumnaDerecha(total, 40)}});
        } else {
            d.Fila({{Numero(unidades), 1}, {l.NombreProducto.left(n), 7}, {total, ColumnaDerecha(total, 40)}});
        }
        if (l.NombreProducto.size() > n)
            ImprimeLineas(d, l.NombreProducto.mid(n), 40, 0, compuesto ? 0 : 5);
        // The discount is text; one that does not parse, or is not above 0, prints no row.
        const std::optional<double> descuento = NumeroDeTexto(l.Descuento);
        if (descuento && *descuento > 0) {
            const QString monto = Moneda(-*descuento);
            d.Fila({{QStringLiteral("Descuento ") + l.NombreProducto.left(8) + QStringLiteral("..."), compuesto ? 1 : 7},
                    {monto, ColumnaDerecha(monto, 40)}});
        }
    }
    d.Fila(Regla());
}

void ImprimirTotales(DocumentoPos& d, RegistroFactura& f, int groupones)
{
    const Dinero propinaGroupon = Dinero::DeValor(groupones * diseno_pos::kPropinaGroupon);
    const auto resaltado = [&d](const QString& texto) {
        d.Tamano(15);
        d.Negrita(true);
        d.Fila(texto);
        d.Tamano(10);
        d.Negrita(false);
    };
    // Tip rows need some tip or voucher, with tips switched on and a service percentage of at
    // least 1; otherwise only the total prints.
    const bool bloquePropina = (f.PropinaSugerida > Dinero() || f.Propina > Dinero() || groupones >= 1) && ::ajustes().propinas.PropinaActiva && ::ajustes().propinas.PorcentajeServicio >= 1;
    // The bill's own rule says whether it carries the delivery fee or the tip (and what the fee
    // is); the tip shown is the one paid or the one the summary suggested.
    const ClaseVenta clase = ClaseMesa(f.Mesa) == 2 || f.ClaseMesa == 2 ? ClaseVenta::Domicilio : ClaseVentaMesa(f.Mesa);
    // The delivery charge comes from ReglasFactura's current settings for this sale class; only
    // its type and value are read below.
    const ReglasFactura::CargoCuenta cargo = ReglasFactura::CargoSugerido(clase, Dinero(), ReglasFactura::AjustesCargo::Actuales());
    const bool domicilio = cargo.Tipo == ReglasFactura::Cargo::Domicilio;
    if (!bloquePropina) {
        if (::ajustes().facturaDatos.ResaltarTotalCuenta)
            resaltado(QStringLiteral(" ** TOTAL ") + Moneda(f.PorPagar.Valor()) + QStringLiteral(" **"));
        else
            d.FilaMonto(QStringLiteral("TOTAL "), Moneda(f.PorPagar.Valor()));
    } else {
        // With payments recorded, tip rows show only when paid plus tip exceed what was due.
        // Example: due 50,000, paid 50,000 and tip 5,000 leave 5,000 over, so SUB TOTAL 50,000 and
        // PROPINA 5,000 print.
        if (f.ConPagos) {
            // Measured against what was due after the discount: against the subtotal before it,
            // a discount larger than the tip hid the tip, and the paper did not add up to its total.
            if (f.Pagado + f.Propina - f.PorPagar > Dinero()) {
                d.FilaMonto(QStringLiteral("SUB TOTAL"), Moneda(f.PorPagar.Valor()));
                if (domicilio) {
                    d.FilaMonto(::ajustes().propinas.ConceptoDomicilio.toUpper(), Moneda(f.Propina.Valor()));
                } else if (groupones >= 1) {
                    d.FilaMonto(QStringLiteral("PROPINA GROUPON "), Moneda(propinaGroupon.Valor()));
                    d.FilaMonto(QStringLiteral("PROPINA  "), Moneda((f.Propina - propinaGroupon).Valor()));
                } else {
                    d.FilaMonto(QStringLiteral("PROPINA"), Moneda(f.Propina.Valor()));
                }
            }
        } else {
            d.FilaMonto(QStringLiteral("SUB TOTAL"), Moneda(f.PorPagar.Valor()));
            if (domicilio) {
                d.FilaMonto(::ajustes().propinas.ConceptoDomicilio.toUpper() + QLatin1Char(' '), Moneda(cargo.Valor));
                // On a delivery the suggested tip is replaced by the delivery charge, and the
                // record keeps that value.
                f.PropinaSugerida = cargo.Valor;
            } else if (::ajustes().propinas.OpcionPropinaCincoDiez) {
                d.FilaMonto(QStringLiteral("__ APRUEBA PROPINA 10% "), Moneda(f.PropinaSugerida.Valor()));
                // The 5% row is half the suggestion, which the 10% row prints unchanged.
                d.FilaMonto(QStringLiteral("__ APRUEBA PROPINA 5% "), Moneda(f.PropinaSugerida.Por(0.5).Valor()));
                d.FilaMonto(QStringLiteral("__ OTRO VALOR "), QString(13, u'_'));
            } else if (groupones >= 1) {
                d.FilaMonto(QStringLiteral("PROPINA SUGERIDA "), Moneda(f.PropinaSugerida.Valor()));
                d.FilaMonto(QStringLiteral("PROPINA GROUPON "), Moneda(propinaGroupon.Valor()));
            } else {
                d.FilaMonto(QStringLiteral("PROPINA SUGERIDA "), Moneda(f.PropinaSugerida.Valor()));
            }
        }
        // Example: due 80,000 with a suggested tip of 8,000 and no payments gives a total of
        // 88,000; with payments, the paid tip is added instead.
        const Dinero total = f.PorPagar + (f.ConPagos ? f.Propina : f.PropinaSugerida + propinaGroupon);
        if (::ajustes().propinas.OpcionPropinaCincoDiez) {
            // the cashier writes the total in by hand
        } else if (::ajustes().facturaDatos.ResaltarTotalCuenta) {
            resaltado(QStringLiteral("** TOTAL ") + Moneda(total.Valor()) + QStringLiteral(" **"));
        } else {
            d.FilaMonto(QStringLiteral("TOTAL"), Moneda(total.Valor()));
        }
    }
    // The tax table prints only for the Comun regime when the first tax has a name; each tax then
    // gets a base and a value.
    if (::ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun") && !f.Impuestos.isEmpty() && !f.Impuestos[0].Impuesto.isEmpty()) {
        d.Fila(QStringLiteral(" "));
        d.Fila(Regla());
        d.Fila({{QStringLiteral("IMPUESTO"), 1}, {QStringLiteral("BASE"), ColumnaDerecha(QStringLiteral("BASE"), 25)},
                {QStringLiteral("VALOR"), ColumnaDerecha(QStringLiteral("VALOR"), 40)}});
        for (const RegistroImpuesto& i : f.Impuestos) {
            const QString base = Moneda(i.Base), valor = Moneda(i.Valor);
            d.Fila({{i.Impuesto.toUpper(), 1}, {base, ColumnaDerecha(base, 25)}, {valor, ColumnaDerecha(valor, 40)}});
        }
    }
    d.Fila(Regla());
}

// ---------------------------------------------------------------- customer blocks

void LineasCliente(DocumentoPos& d, const RegistroTercero& c, bool aCredito)
{
    const bool empleado = c.empleado;
    // A sale on credit always shows the name and document; the other rows follow the employee or
    // customer switches.
    const bool nombre = aCredito || (empleado ? ::ajustes().facturaDatos.DatoFacturaEmpleadoNombre : ::ajustes().facturaDatos.DatoFacturaClienteNombre);
    const bool direccion = empleado ? ::ajustes().facturaDatos.DatoFacturaEmpleadoDireccion : ::ajustes().facturaDatos.DatoFacturaClienteDireccion;
    const bool telefono = empleado ? ::ajustes().facturaDatos.DatoFacturaEmpleadoTelefono : ::ajustes().facturaDatos.DatoFacturaClienteTelefono;
    const bool cedula = aCredito || (empleado ? ::ajustes().facturaDatos.DatoFacturaEmpleadoCedula : ::ajustes().facturaDatos.DatoFacturaClienteCedula);
    if (nombre)
        d.Fila(QStringLiteral("Nombre: ") + c.Nombre.toUpper());
    if (direccion)
        d.Fila((empleado ? QStringLiteral("Direccion: ") : QStringLiteral("Dirección: ")) + c.Direccion.toUpper());
    if (telefono)
        d.Fila(QStringLiteral("Telefono: ") + c.Telefono1.toUpper());
    if (cedula)
        d.Fila(QStringLiteral("Documento: ") + c.IdDocumento.toUpper());
}

void FirmaCliente(DocumentoPos& d)
{
    // Four blank rows leave room to sign.
    for (int i = 0; i < 4; ++i)
        d.Fila(QStringLiteral(" "));
    d.Fila(QStringLiteral("FIRMA: _____________________________"));
    d.Fila(QStringLiteral("C.C.: ______________________________"));
}

void EspacioCliente(DocumentoPos& d)
{
    d.Fila(QStringLiteral(" "));
    d.Fila(QStringLiteral("NOMBRE: _____________________________"));
    d.Fila(QStringLiteral("CEDULA: _____________________________"));
    d.Fila(QStringLiteral("DIRECCION: __________________________"));
}

void DatosDomicilio(DocumentoPos& d, const RegistroTercero& c, bool ajustarDireccion)
{
    d.Negrita(true);
    d.Fila(QStringLiteral("DATOS DOMICILIO"));
    d.Negrita(false);
    d.Fila(QStringLiteral("Nombre: ") + c.Nombre);
    // With ajustarDireccion the address wraps at 40 columns, flush left; otherwise it stays on one
    // row whatever its length.
    if (ajustarDireccion)
        ImprimeLineas(d, QStringLiteral("Direccion: ") + c.Direccion, 40, 0, 0);
    else
        d.Fila(QStringLiteral("Direccion: ") + c.Direccion);
    d.Fila(QStringLiteral("Telefono: ") + c.Telefono1);
}

void LeyendaPropina(DocumentoPos& d)
{
    static const char* const lineas[] = {
        "Por disposición de la Superintendencia ", "de Industria y Comercio, se informa que", "en este establecimiento la propina es",
        "sugerida al consumidor y corresponde ",   "al 10% del total de la factura, el cual", "puede ser aceptado, modificado o ",
        "rechazado por usted de acuerdo con ",     "valoración del servicio prestado, si no ", "desea cancelar este valor, haga caso ",
        "omiso del mismo."};
    // Ten fixed rows, each converted from UTF-8 so the accents print.
    for (const char* l : lineas)
        d.Fila(QString::fromUtf8(l));
}

void LineaPago(DocumentoPos& d, const RegistroPago& p, bool domicilio)
{
    QString etiqueta = p.Etiqueta;
    // Only on deliveries, where a tip payment prints as a delivery payment.
    if (domicilio && etiqueta.contains(QLatin1String("propina"), Qt::CaseInsensitive))
        etiqueta.replace(QLatin1String("propina"), QLatin1String("domicilio"));   // lower case only, as written
    d.FilaMonto(etiqueta, Moneda(p.Valor.Valor()));
}

} // namespace DisenoPos
