/*
 * Builds the 40-column printouts of the cash desk: cash count, invoice relation, sales by line,
 * outflows by sale, two forms of the daily close voucher, partial close, annulments and transfers.
 * Each printout has a Documento method that reads its data and composes a DocumentoPos. A printing
 * method hands Imprimir a title and a lambda calling that builder, and returns Imprimir's result.
 * Without dates the builders read the open day from DAO_Comandas and DAO_ComanCyG; with dates they
 * read history from Dao_ConGen and DAO_Rvent. The helpers in informes_cierre lay out the rows.
 */
#include "reports/InformesCierre.h"
#include "cash/Dao_Caja.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "pos_printing/DisenoPos.h"
#include "reports/MarcoInforme.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/clsUsuario.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <functional>

namespace informes_cierre {

using namespace MarcoInforme;

// Switches on the tax columns and the courtesy handling. The regime text must match exactly, so
// any other spelling counts as not common.
bool Comun()
{
    return ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun");
}

// The range of two date texts: an empty end is the start.
std::pair<QDate, QDate> Rango(const QString& desde, const QString& hasta)
{
    // A start for which LeerFecha gives no date falls back to the working day, and an end without
    // a date falls back to that start.
    const auto d = LeerFecha(desde);
    const auto h = LeerFecha(hasta);
    const QDate inicio = d.value_or(FechaTrabajo());
    return {inicio, h.value_or(inicio)};
}

QString NumeroFactura(double numero)
{
    // With a configured prefix the number prints as the prefix, a dash and TextoNumero of it;
    // without one it prints as plain Numero.
    if (!ajustes().facturacion.FacturaPrefijo.isEmpty())
        return ajustes().facturacion.FacturaPrefijo + QLatin1Char('-') + TextoNumero(numero);
    return Numero(numero);
}

// A name cut at a word boundary before ancho, and its rest.
std::pair<QString, QString> Cortar(const QString& nombre, int ancho)
{
    // AjustarTexto gives the cut position. The rest is empty when the whole name fits, and callers
    // test for that before printing a continuation line.
    const int c = DisenoPos::AjustarTexto(nombre, ancho);
    return {nombre.left(c), nombre.size() > c ? nombre.mid(c) : QString()};
}

// ---------------------------------------------------------------- cash reconciliation

struct DatosCuadre {
    // Rows come in runs of equal NombreProducto, and each run prints as one section. A name that
    // reappears after another starts a second section rather than joining the first.
    QVector<RegistroComanda> recibidos;
    TotalesMedioPago descuentos, compras, proveedores, abonos;
    ::Dinero traslados;
    QVector<RegistroImpuesto> impuestos;
    // The balance block prints only when this is true. The open day always sets it; a history
    // range sets it only when the closes recorded balances.
    bool conSaldos = false;
    ::Dinero saldoInicial, saldoActual;
};

// Composes the cash count shared by the open-day and history forms, so both print the same layout:
// header, user, received values by class, outflow totals, taxes under the common regime, then
// balances.
DocumentoPos ComponerCuadre(const DatosCuadre& x)
{
    DocumentoPos d;
    const ContextoImpresion c = ContextoImpresion::Actual();
    DisenoPos::ImprimirEncabezado(d, c, true);
    d.Vacia();
    d.Fila(UsuarioActual().Nombre());
    d.Vacia();
    DisenoPos::ImprimeLineas(d, QStringLiteral("CUADRE DE CAJA"), 40, 2, 0);
    d.Vacia();
    // Only the inner loop advances i, so each outer pass consumes one run of rows with the same
    // class and closes it with its total. Example: classes A, A, B with 10, 20 and 5 give an A
    // section totalling 30 and a B section totalling 5.
    for (int i = 0; i < x.recibidos.size();) {
        const QString clase = x.recibidos[i].NombreProducto;
        Regla(d);
        TituloSeccion(d, clase.toUpper());
        Regla(d);
        ::Dinero total;
        for (; i < x.recibidos.size() && x.recibidos[i].NombreProducto == clase; ++i) {
            const ::Dinero v = x.recibidos[i].Valor;
            LineaMonto(d, clase + QLatin1Char(' ') + x.recibidos[i].Detalle, Monto(v));
            total += v;
        }
        Regla(d);
        LineaMonto(d, QStringLiteral("TOTAL ") + clase.toUpper(), Monto(total));
        d.Vacia();
    }
    LineaMonto(d, QStringLiteral("Traslados"), Monto(x.traslados));
    LineaMonto(d, QStringLiteral("Compras Gastos Efectivo"), Monto(x.compras.Efectivo));
    LineaMonto(d, QStringLiteral("Compras Gastos Tarjeta"), Monto(x.compras.Tarjeta));
    LineaMonto(d, QStringLiteral("Compras Gastos Credito"), Monto(x.compras.Credito));
    LineaMonto(d, QStringLiteral("Descuentos Efectivo"), Monto(x.descuentos.Efectivo));
    LineaMonto(d, QStringLiteral("Descuentos Tarjeta"), Monto(x.descuentos.Tarjeta));
    // Paid to suppliers apart from what parties brought in (a prepaid top-up is no supplier).
    LineaMonto(d, QStringLiteral("Proveedores Efectivo"), Monto(x.proveedores.Efectivo));
    LineaMonto(d, QStringLiteral("Proveedores Tarjeta"), Monto(x.proveedores.Tarjeta));
    // Party payments print only when either medium has some amount, so a day without them leaves
    // no zero lines.
    if (!x.abonos.Efectivo.EsCero() || !x.abonos.Tarjeta.EsCero()) {
        LineaMonto(d, QStringLiteral("Abonos Terceros Efectivo"), Monto(x.abonos.Efectivo));
        LineaMonto(d, QStringLiteral("Abonos Terceros Tarjeta"), Monto(x.abonos.Tarjeta));
    }
    d.Vacia();
    // Taxes print only under the common regime. The builders also load them only then, so the
    // vector is empty otherwise.
    if (Comun())
        for (const RegistroImpuesto& i : x.impuestos) {
            LineaMonto(d, QStringLiteral("Base ") + i.Impuesto, Monto(i.Base));
            LineaMonto(d, i.Impuesto, Monto(i.Iva));
        }
    d.Vacia();
    if (x.conSaldos) {
        // A rule of fourteen equals signs, ending at column 40, stands above the two balances.
        d.Fila({ADerecha(QString(14, QLatin1Char('=')), 40)});
        LineaMonto(d, QStringLiteral("SALDO INICIAL"), Monto(x.saldoInicial));
        LineaMonto(d, QStringLiteral("SALDO ACTUAL"), Monto(x.saldoActual));
        d.Vacia();
    }
    DisenoPos::InfoPelmar(d);
    Vacias(d, 8);
    return d;
}

// ---------------------------------------------------------------- invoice relation

struct FilaFactura {
    // Read with Valor. The numbered listing uses it as its map key and looks it up with its double
    // counter.
    double numero = 0;
    ::Dinero total, base, impuesto;
    QString clase, especie;
};

// Reads the recordset to its end. Base and tax are read only under the common regime and stay zero
// otherwise, so the simplified listing and its totals carry only the total.
QVector<FilaFactura> LeerFacturas(Recordset rs, bool comun)
{
    QVector<FilaFactura> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        FilaFactura f;
        f.numero = Valor(rs.Field(QStringLiteral("IDFACTURA")));
        f.total = Importe(rs.Field(QStringLiteral("TOTAL")));
        if (comun) {
            f.base = Importe(rs.Field(QStringLiteral("BASE")));
            f.impuesto = Importe(rs.Field(QStringLiteral("IMPUESTO")));
        }
        f.clase = rs.Texto(QStringLiteral("MESA"));
        f.especie = rs.Texto(QStringLiteral("ESPECIE"));
        r << f;
    }
    return r;
}

// The grand totals of a listing. Each listing adds only the rows it counts, so courtesy rows never
// reach them.
struct Totales {
    ::Dinero total, base, impuesto;
    void Sumar(const FilaFactura& f)
    {
        total += f.total;
        base += f.base;
        impuesto += f.impuesto;
    }
};

bool EsCortesia(const FilaFactura& f, bool comun)
{
    // Under the simplified regime a Cortesia row counts as an ordinary sale and is summed.
    return comun && f.especie == QLatin1String("Cortesia");
}

void LineaDatos(DocumentoPos& d, const QString& numero, const FilaFactura& f, bool comun)
{
    // Common regime: the base ends at column 17, the tax at 28 and the total at 40; otherwise only
    // the total prints.
    if (comun)
        d.Fila({ItemPos{numero, 1}, ADerecha(Monto(f.base), 17), ADerecha(Monto(f.impuesto), 28), ADerecha(Monto(f.total), 40)});
    else
        d.Fila({ItemPos{numero, 1}, ADerecha(Monto(f.total), 40)});
}

void LineaCortesia(DocumentoPos& d, const QString& numero)
{
    d.Fila({ItemPos{numero, 1}, ItemPos{QStringLiteral("CORTESIA"), 15}});
}

void LineaCero(DocumentoPos& d, double numero, bool comun)
{
    const QString n = NumeroFactura(numero);
    if (comun)
        d.Fila({ItemPos{n, 1}, ADerecha(QStringLiteral("0"), 17), ADerecha(QStringLiteral("0"), 29), ADerecha(QStringLiteral("0"), 40)});
    else
        d.Fila({ItemPos{n, 1}, ADerecha(QStringLiteral("0"), 40)});
}

// By kind of sale: every row prints; a courtesy row under the common regime is marked and, as
// in the numbered listing, adds nothing, so both listings give the same grand total.
void ListadoAgrupado(DocumentoPos& d, const QVector<FilaFactura>& filas, bool comun, Totales& t)
{
    // filas must not be empty, because the first row's class opens the first group; the caller
    // checks this. Rows are expected in runs of equal class, since each change of class closes a
    // group.
    QString clave = filas.first().clase;
    ::Dinero grupo;
    auto titulo = [&] {
        TituloSeccion(d, clave);
        Regla(d);
    };
    auto cierre = [&] {
        d.Vacia();
        LineaMonto(d, QStringLiteral("Total ") + clave, Monto(grupo));
    };
    titulo();
    for (const FilaFactura& f : filas) {
        // A change of class prints the closing total of the group just ended, then a rule and the
        // new heading. Example: classes A, A, B with 10, 20 and 5 print Total A 30, and after the
        // loop Total B 5.
        if (f.clase != clave) {
            cierre();
            clave = f.clase;
            grupo = ::Dinero();
            Regla(d);
            titulo();
        }
        // Under the common regime the number prints as plain Numero; otherwise it goes through
        // NumeroFactura. The numbered listing always uses NumeroFactura.
        const QString numero = comun ? Numero(f.numero) : NumeroFactura(f.numero);
        // A courtesy row is shown but is added to neither the group nor the grand total.
        if (EsCortesia(f, comun)) {
            LineaCortesia(d, numero);
            continue;
        }
        LineaDatos(d, numero, f, comun);
        t.Sumar(f);
        grupo += f.total;
    }
    cierre();
}

// By number from the first to the last: the rows of one invoice summed into one line, a
// number without rows (an annulled invoice) as a zero line.
void ListadoNumerado(DocumentoPos& d, const QVector<FilaFactura>& filas, double primera, double ultima, bool comun, Totales& t)
{
    // Gathers every row of one invoice under its number, so all of them sum into one line whatever
    // their order in the query.
    QMap<double, QVector<FilaFactura>> porNumero;
    for (const FilaFactura& f : filas)
        porNumero[f.numero] << f;
    // Walks each whole number from the first to the last. Numbers without rows print as zero
    // lines, and rows outside the range are left out. Example: first 101, last 104 and rows for
    // 101 and 103 give data lines for 101 and 103 and zero lines for 102 and 104. The defaults 0
    // and -1 print no line at all.
    for (double i = primera; i <= ultima; ++i) {
        const auto it = porNumero.constFind(i);
        if (it == porNumero.constEnd()) {
            LineaCero(d, i, comun);
            continue;
        }
        FilaFactura suma;
        // An invoice counts as a courtesy only when every one of its rows is one; a mixed invoice
        // prints the sum of its other rows. Under the simplified regime EsCortesia is always
        // false, so every invoice sums all its rows.
        bool cortesia = true;
        for (const FilaFactura& f : *it)
            if (!EsCortesia(f, comun)) {
                cortesia = false;
                suma.total += f.total;
                suma.base += f.base;
                suma.impuesto += f.impuesto;
            }
        if (cortesia) {
            LineaCortesia(d, NumeroFactura(i));
            continue;
        }
        LineaDatos(d, NumeroFactura(i), suma, comun);
        t.Sumar(suma);
    }
}

// ---------------------------------------------------------------- sales by line

// A quantity as a number whose last digit falls in column ultima.
ItemPos CantidadHasta(double cantidad, int ultima)
{
    // The start column is ultima less the text's length without surrounding blanks, at least 1,
    // while the text placed keeps those blanks. Example: quantity 12 with ultima 28 starts at
    // column 26, and a text longer than ultima starts at column 1.
    const QString t = Numero(cantidad);
    return ItemPos{t, std::max(1, int(ultima - t.trimmed().size()))};
}


void LineasProducto(DocumentoPos& d, const RegistroComanda& r)
{
    // A name over 20 columns breaks at a word, and the rest continues on the following lines, 20
    // wide.
    const auto [nombre, resto] = Cortar(r.NombreProducto, 20);
    d.Fila({ItemPos{nombre, 1}, CantidadHasta(r.Cantidad, 28), ADerecha(Cifra(r.Valor.Valor()), 40)});
    if (!resto.isEmpty())
        DisenoPos::ImprimeLineas(d, resto, 20, 0, 0);
}


} // namespace informes_cierre

// ==================================================================== cash reconciliation

DocumentoPos InformesCierre::DocumentoCuadreCaja()
{
    using namespace informes_cierre;
    // Reads the open day. Received values and taxes come from the orders and outflows from the
    // purchases and expenses. The initial balance comes from the orders and the current one from
    // Dao_Caja, so the balance block always prints.
    DAO_Comandas comandas;
    DAO_ComanCyG cyg;
    DatosCuadre x;
    x.recibidos = comandas.getValoresRecibidos();
    x.descuentos = cyg.totalDescuentosVentas();
    x.compras = cyg.totalComprasGastos();
    // The same query, with false and then true, splits payments to suppliers from what parties
    // paid in; the two print as separate lines.
    x.proveedores = cyg.totalAbonosTerceros(false);
    x.abonos = cyg.totalAbonosTerceros(true);
    x.traslados = cyg.totalTraslados({});
    if (Comun())
        x.impuestos = comandas.getImpuestosVentas();
    x.conSaldos = true;
    x.saldoInicial = comandas.saldoInicial();
    x.saldoActual = Dao_Caja().saldoActual();
    return ComponerCuadre(x);
}

DocumentoPos InformesCierre::DocumentoCuadreCajaFechas(const QString& desde, const QString& hasta)
{
    using namespace informes_cierre;
    // Every figure comes from history for the range that Rango gives.
    const auto [inicio, fin] = Rango(desde, hasta);
    Dao_ConGen congen;
    DatosCuadre x;
    x.recibidos = congen.getValoresRecibidosFechas(inicio, fin);
    // An empty range gets one blank entry, so the count still prints a section with an empty
    // class, a single zero line and a zero total.
    if (x.recibidos.isEmpty())
        x.recibidos.resize(1);
    x.descuentos = congen.totalDescuentosVentasFechas(inicio, fin);
    x.compras = congen.totalComprasGastosFechas(inicio, fin);
    x.proveedores = congen.totalAbonosTercerosFechas(inicio, fin, false);
    x.abonos = congen.totalAbonosTercerosFechas(inicio, fin, true);
    // The range's own transfers and taxes, from history, not the open day's.
    x.traslados = congen.totalTrasladosFechas(inicio, fin);
    if (Comun())
        x.impuestos = congen.getImpuestosVentasFechas(inicio, fin);
    // The cash the closes recorded, so that a reprint shows what the close printed.
    if (const auto saldos = DAO_Rvent().SaldosCaja(inicio, fin)) {
        x.conSaldos = true;
        x.saldoInicial = saldos->first;
        x.saldoActual = saldos->second;
    }
    return ComponerCuadre(x);
}

bool InformesCierre::ImprimirCuadreCaja()
{
    using namespace informes_cierre;
    // Imprimir receives the title and a builder for this object; its result is what this method
    // returns.
    return Imprimir(QStringLiteral("CUADRE DE CAJA"), [&] { return DocumentoCuadreCaja(); });
}

bool InformesCierre::ImprimirCuadreCajaFechas(const QString& desde, const QString& hasta)
{
    using namespace informes_cierre;
    return Imprimir(QStringLiteral("CUADRE DE CAJA"), [&] { return DocumentoCuadreCajaFechas(desde, hasta); });
}

// ==================================================================== invoice relation

DocumentoPos InformesCierre::DocumentoRelacionFacturas(bool agrupa, const QString& fecha1, const QString& fecha2)
{
    using namespace informes_cierre;
    const bool comun = Comun();
    const auto inicio = LeerFecha(fecha1);
    QVector<FilaFactura> filas;
    Recordset descuentos;
    double primera = 0, ultima = -1;
    QDate desde, hasta;
    // Without a readable first date, the open day's invoices and discounts come from the orders
    // and the number range comes from LimiteFacturas. With a date, history is read for the range.
    if (!inicio) {
        DAO_Comandas comandas;
        filas = LeerFacturas(comandas.RelacionFaturas(agrupa), comun);
        descuentos = comandas.RelacionFaturasDescuentos();
        const QVector<int> limites = comandas.LimiteFacturas();
        // limites[0] is taken as the number after the last invoice and limites[1] as the first.
        // Example: 106 and 101 list invoices 101 to 105. With fewer than two values, or a first
        // value of zero or less, the range stays 0 to -1 and the numbered listing prints nothing.
        if (limites.size() >= 2 && limites[0] > 0) {
            primera = limites[1];
            ultima = limites[0] - 1;
        }
    } else {
        desde = *inicio;
        hasta = LeerFecha(fecha2).value_or(desde);
        Dao_ConGen congen;
        filas = LeerFacturas(congen.RelacionFaturas(desde, agrupa, hasta), comun);
        descuentos = congen.RelacionFaturasDescuentos(desde, hasta);
        for (const FilaFactura& f : filas) {
            // Takes the lowest and highest number among the rows. While ultima is below primera,
            // which holds only before the first row, the row sets primera outright instead of
            // being compared with the default 0. Example: rows 205, 203, 207 give 205/205, then
            // 203/205, then 203/207. With no rows the range stays 0 to -1.
            primera = ultima < primera ? f.numero : std::min(primera, f.numero);
            ultima = std::max(ultima, f.numero);
        }
    }

    DocumentoPos d;
    DisenoPos::ImprimirEncabezado(d, ContextoImpresion::Actual(), true);
    d.Fila(UsuarioActual().Nombre());
    d.Vacia();
    DisenoPos::ImprimeLineas(d, QStringLiteral("RELACION DE FACTURAS"), 40, 2, 0);
    // Only a history query prints its dates: a range as two dates, a single day as one.
    if (inicio) {
        if (desde != hasta)
            d.Fila(QStringLiteral("De la Fecha ") + FechaSqlTexto(desde) + QStringLiteral(" a la Fecha ") + FechaSqlTexto(hasta));
        else
            d.Fila(QStringLiteral("Fecha consulta ") + FechaSqlTexto(desde));
    }
    Vacias(d, 2);
    Regla(d);
    if (comun)
        d.Fila({ItemPos{QStringLiteral("FACT. Nro"), 1}, ADerecha(QStringLiteral("BASE"), 18), ADerecha(QStringLiteral("V.IMP"), 28),
                ADerecha(QStringLiteral("TOTAL"), 38)});
    else
        d.Fila({ItemPos{QStringLiteral("FACT. Nro"), 1}, ADerecha(QStringLiteral("TOTAL"), 38)});
    Regla(d);
    Totales t;
    // The grouped listing needs a first row, so an empty grouped query prints no rows; the
    // numbered listing copes with an empty range on its own. Either way, the totals below then
    // print zero.
    if (agrupa && !filas.isEmpty())
        ListadoAgrupado(d, filas, comun, t);
    else if (!agrupa)
        ListadoNumerado(d, filas, primera, ultima, comun, t);
    d.Fila(QStringLiteral(" "));
    Regla(d);
    if (comun)
        d.Fila({ItemPos{QStringLiteral("TOTAL"), 1}, ADerecha(Monto(t.base), 18), ADerecha(Monto(t.impuesto), 27), ADerecha(Monto(t.total), 40)});
    else
        LineaMonto(d, QStringLiteral("TOTAL"), Monto(t.total));

    Regla(d);
    d.Vacia();
    d.Fila(QStringLiteral("DESCUENTOS"));
    Regla(d);
    LineaMonto(d, QStringLiteral("FACT. Nro"), QStringLiteral("DESCUENTO"));
    Regla(d);
    ::Dinero totalDescuentos;
    // Only discounts above zero are listed and summed; zero and negative ones are skipped.
    for (; !descuentos.Eof(); descuentos.MoveNext()) {
        const ::Dinero descuento = Importe(descuentos.Field(QStringLiteral("DESCUENTO")));
        if (descuento <= ::Dinero())
            continue;
        LineaMonto(d, NumeroFactura(Valor(descuentos.Field(QStringLiteral("IDFACTURA")))), Monto(descuento));
        totalDescuentos += descuento;
    }
    d.Vacia();
    Regla(d);
    LineaMonto(d, QStringLiteral("TOTAL DESCUENTOS"), Monto(totalDescuentos));
    Regla(d);
    d.Vacia();
    DisenoPos::InfoPelmar(d);
    Vacias(d, 8);
    return d;
}

bool InformesCierre::RelacionFacturas(bool agrupa, const QString& fecha1, const QString& fecha2)
{
    using namespace informes_cierre;
    return Imprimir(QStringLiteral("RELACION DE FACTURAS"), [&] { return DocumentoRelacionFacturas(agrupa, fecha1, fecha2); });
}

// ==================================================================== sales by line

DocumentoPos InformesCierre::DocumentoVentaDiaria(const QString& fechaInicial, const QString& fechaFinal)
{
    using namespace informes_cierre;
    QVector<RegistroComanda> lista;
    ::Dinero bruta;
    // The end text decides the source. An empty end reads the open day even when a start is given,
    // and any other end reads history for the range Rango gives.
    if (fechaFinal.trimmed().isEmpty()) {
        DAO_Comandas comandas;
        lista = comandas.getVentasProductos();
        bruta = Importe(comandas.totalVentas());
    } else {
        const auto [inicio, fin] = Rango(fechaInicial, fechaFinal);
        Dao_ConGen congen;
        lista = congen.getVentasProductosFechas(inicio, fin);
        // In the order the close printed them: by category only when grouped.
        if (!ajustes().cierre.AgrupaVentasLinea && !lista.isEmpty())
            std::stable_sort(lista.begin() + 1, lista.end(), [](const RegistroComanda& a, const RegistroComanda& b) {
                return a.NombreProducto < b.NombreProducto;
            });
        // The range's own gross sales, not the open day's.
        bruta = congen.totalVentasFechas(inicio, fin);
    }
    // Element 0 is dropped for both sources; an empty list stays empty.
    if (!lista.isEmpty())
        lista.removeFirst();   // element 0 carries no line

    DocumentoPos d;
    DisenoPos::ImprimirEncabezado(d, ContextoImpresion::Actual(), true);
    d.Fila(UsuarioActual().nick());
    d.Vacia();
    DisenoPos::ImprimeLineas(d, QStringLiteral("VENTAS POR LINEA"), 40, 2, 0);
    d.Vacia();
    d.Fila({ItemPos{QStringLiteral("DESCRIPCION"), 1}, ItemPos{QStringLiteral("CANT"), 26}, ADerecha(QStringLiteral("TOTAL"), 40)});
    if (ajustes().cierre.AgrupaVentasLinea) {
        QString categoria;
        ::Dinero total;
        for (const RegistroComanda& r : lista) {
            // A change of category prints the previous subtotal only when it is not zero, so
            // nothing prints before the first category. A category whose lines net to zero also
            // gets no total. Example: category A with 5 and -5, then B with 7, print no total for
            // A and a total of 7 after B.
            if (r.Categoria != categoria) {
                if (!total.EsCero()) {
                    Regla(d);
                    d.Fila(QStringLiteral("Total ") + Monto(total));
                    total = ::Dinero();
                }
                categoria = r.Categoria;
                Regla(d);
                TituloSeccion(d, categoria);
                Regla(d);
            }
            LineasProducto(d, r);
            total += Importe(r.Valor);
        }
        if (!total.EsCero()) {
            Regla(d);
            LineaMonto(d, QStringLiteral("Total "), Monto(total));
        }
    } else {
        Regla(d);
        for (const RegistroComanda& r : lista)
            LineasProducto(d, r);
    }
    Vacias(d, 2);
    // The gross total sits between two rules of nineteen equals signs starting at column 21, with
    // its text right-aligned to column 39.
    const QString cierre(19, QLatin1Char('='));
    d.Fila({ItemPos{cierre, 21}});
    d.Fila({ADerecha(QStringLiteral("TOTAL VENTA BRUTA     ") + Monto(bruta), 39)});
    d.Fila({ItemPos{cierre, 21}});
    Vacias(d, 2);
    DisenoPos::InfoPelmar(d);
    Vacias(d, 8);
    return d;
}

bool InformesCierre::VentaDiaria(const QString& fechaInicial, const QString& fechaFinal)
{
    using namespace informes_cierre;
    return Imprimir(QStringLiteral("VENTAS POR LINEA"), [&] { return DocumentoVentaDiaria(fechaInicial, fechaFinal); });
}

DocumentoPos InformesCierre::DocumentoVentaDiariaConAcompanamientos(const QString& fecha, const QString& fechaF)
{
    using namespace informes_cierre;
    QVector<RegistroComanda> lista;
    DAO_Acompanamientos acompanamientos;
    // Unlike the sales by line, the start text decides here. An empty start reads today's units;
    // any other start reads the range that Rango gives.
    if (fecha.trimmed().isEmpty()) {
        lista = acompanamientos.getUnidadesVendidasHoy();
    } else {
        const auto [inicio, fin] = Rango(fecha, fechaF);
        lista = acompanamientos.getUnidadesVendidasFechas(inicio, fin);
    }
    // The lone blank entry of an empty list is no line.
    if (lista.size() == 1 && lista.first().NombreProducto.isEmpty() && lista.first().Cantidad == 0)
        lista.clear();

    DocumentoPos d;
    DisenoPos::ImprimeLineas(d, ajustes().identidad.NombreEstablecimiento, 40, 2, 0);
    DisenoPos::ImprimeLineas(d, ajustes().identidad.NumeroIdentificacionEstablecimiento, 40, 2, 0);
    d.Vacia();
    DisenoPos::ImprimeLineas(d, QStringLiteral("SALIDAS POR VENTAS"), 40, 2, 0);
    d.Vacia();
    d.Fila(UsuarioActual().Nombre());
    // The date text prints as given, so the open day prints an empty row here.
    d.Fila(fecha);
    d.Vacia();
    d.Fila({ItemPos{QStringLiteral("DESCRIPCION"), 1}, ItemPos{QStringLiteral("CANT"), 34}});
    Regla(d);
    for (const RegistroComanda& r : lista)
        d.Fila({ItemPos{r.NombreProducto.left(20), 1}, CantidadHasta(r.Cantidad, 40)});
    d.Vacia();
    DisenoPos::InfoPelmar(d);
    Vacias(d, 8);
    return d;
}

bool InformesCierre::VentaDiariaConAcompanamientos(const QString& fecha, const QString& fechaF)
{
    using namespace informes_cierre;
    return Imprimir(QStringLiteral("SALIDAS POR VENTAS"), [&] { return DocumentoVentaDiariaConAcompanamientos(fecha, fechaF); });
}

// ==================================================================== daily close voucher

namespace informes_cierre {

using FilaCierre = InformesCierre::FilaCierre;

// Resolves the range with Rango and hands its start back through inicio for the header. The rows
// keep the order that DatosCierre returns, and the concept breaks of the voucher rely on that
// order.
QVector<FilaCierre> LeerCierre(const QString& fecha, const QString& fecha1, QDate& inicio)
{
    const auto [desde, hasta] = Rango(fecha, fecha1);
    inicio = desde;
    QVector<FilaCierre> r;
    Recordset rs = DAO_Rvent().DatosCierre(desde, hasta);
    for (; !rs.Eof(); rs.MoveNext())
        r << FilaCierre{rs.Texto(QStringLiteral("NOMBREPRODUCTO")), rs.Texto(QStringLiteral("Concepto")),
                        Valor(rs.Field(QStringLiteral("CANT"))), Importe(rs.Field(QStringLiteral("VAL")))};
    return r;
}

void EncabezadoCierre(DocumentoPos& d, const QDate& inicio)
{
    const ContextoImpresion c = ContextoImpresion::Actual();
    DisenoPos::ImprimirEncabezado(d, c, true);
    // The print time goes at column 1 and the range's start date at column 22.
    d.Fila({ItemPos{c.Hora(), 1}, ItemPos{QStringLiteral("Fecha ") + FechaSqlTexto(inicio), 22}});
}

} // namespace informes_cierre

DocumentoPos InformesCierre::DocumentoCierreDiario(const QString& fecha, const QString& fecha1)
{
    using namespace informes_cierre;
    QDate inicio;
    const QVector<FilaCierre> filas = LeerCierre(fecha, fecha1, inicio);
    DocumentoPos d;
    EncabezadoCierre(d, inicio);
    d.Vacia();
    // The voucher title carries the last three characters of the branch code.
    DisenoPos::ImprimeLineas(d, QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA ") + ajustes().sucursal.CodigoSucursal.right(3), 40, 2, 0);
    Regla(d);
    QString concepto;
    ::Dinero total;
    // Rows are grouped by concept as they arrive. Each change of concept prints the finished
    // concept's total in whole units and a rule, then the new concept's heading, and resets the
    // total. No total prints before the first heading, because concept starts empty.
    for (const FilaCierre& f : filas) {
        if (f.concepto != concepto) {
            if (!concepto.isEmpty()) {
                LineaMonto(d, QStringLiteral("TOTAL ") + concepto, total.Texto(0));
                Regla(d);
            }
            concepto = f.concepto;
            d.Fila(concepto.toUpper());
            total = ::Dinero();
        }
        // A courtesy row prints its name, cut before 33 columns, and its quantity without sign
        // ending near column 40, with no value. Its value still adds to the concept's total.
        if (f.concepto == QLatin1String("Cortesias")) {
            const auto [nombre, resto] = Cortar(f.nombre, 33);
            d.Fila({ItemPos{nombre, 1}, CantidadHasta(std::abs(f.cantidad), 40)});
            if (!resto.isEmpty())
                d.Fila(resto);
        } else {
            // Other rows cut the name before 17 columns and show the quantity without sign and the
            // value in whole units.
            const auto [nombre, resto] = Cortar(f.nombre, 17);
            d.Fila({ItemPos{nombre, 1}, CantidadHasta(std::abs(f.cantidad), 28), ADerecha(f.valor.Texto(0), 40)});
            if (!resto.isEmpty())
                d.Fila(resto);
        }
        total += f.valor;
    }
    Vacias(d, 25);
    return d;
}

bool InformesCierre::cierreDiario(const QString& fecha, const QString& fecha1)
{
    using namespace informes_cierre;
    return Imprimir(QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA"), [&] { return DocumentoCierreDiario(fecha, fecha1); });
}

// Reads the same data as the daily close, but FilasCierreDiario3 lays it out instead of concept
// sections.
DocumentoPos InformesCierre::DocumentoCierreDiario3(const QString& fecha, const QString& fecha1)
{
    using namespace informes_cierre;
    QDate inicio;
    const QVector<FilaCierre> filas = LeerCierre(fecha, fecha1, inicio);
    DocumentoPos d;
    EncabezadoCierre(d, inicio);
    Regla(d);
    d.Fila(QStringLiteral(" "));
    FilasCierreDiario3(d, filas);
    Regla(d);
    Vacias(d, 25);
    return d;
}

void InformesCierre::FilasCierreDiario3(DocumentoPos& d, const QVector<FilaCierre>& filas)
{
    using namespace informes_cierre;
    using DisenoPos::Entero;
    // The name's first characters on the row's line, the rest from column 1 on the next.
    const auto fila = [&d](const QString& nombre, int corte, QList<ItemPos> despues) {
        // Puts the first corte characters of the name at column 1, ahead of the row's other items;
        // a longer name continues on the next line. Example: a 20-character name with corte 16
        // puts 16 characters on the row and 4 below.
        despues.prepend(ItemPos{nombre.left(corte), 1});
        d.Fila(despues);
        if (nombre.size() > corte)
            d.Fila(nombre.mid(corte));
    };
    // Once a sales or discount row has been seen, every later row that no earlier branch takes
    // prints as name and value without a quantity. marca never returns to false within the call.
    bool marca = false;
    for (const FilaCierre& f : filas) {
        // Preparation and accompaniment rows and the two received-value totals are left out of
        // this voucher.
        if (f.concepto.startsWith(QLatin1String("Preparacion de ")) || f.concepto.startsWith(QStringLiteral("Acompañamiento de")) ||
            f.nombre == QLatin1String("Valor recibido ventas") || f.nombre == QLatin1String("Valor recibido propinas"))
            continue;
        // Set before the branches below, so the row that raises it prints under marca itself
        // unless an earlier branch takes it.
        if (f.concepto == QLatin1String("Ventas Tarjeta") || f.concepto == QLatin1String("Ventas Efectivo") ||
            f.nombre == QLatin1String("Descuentos en Ventas"))
            marca = true;
        // Values print without sign, except on the discount line, which shows f.valor as stored.
        const ::Dinero v = f.valor.Abs();
        const auto conSufijo = [&](double cantidad, const QString& sufijo) {
            ItemPos c = CantidadHasta(cantidad, 30);
            c.texto += sufijo;
            fila(f.nombre, 16, {c});
        };
        // mid(15) drops the length of "Valor Recibido ", so the line shows what follows that text,
        // then the name. A concept of just Efectivo is shorter than 15 characters, which leaves an
        // empty text and a line that starts with a blank. Zero amounts print nothing.
        if (f.concepto.startsWith(QLatin1String("Valor Recibido"), Qt::CaseInsensitive) || f.concepto == QLatin1String("Efectivo")) {
            if (!v.EsCero())
                d.Fila({ItemPos{f.concepto.mid(15) + QLatin1Char(' ') + f.nombre, 1}, ADerecha(Entero(v), 40)});
        } else if (f.nombre == QLatin1String("Total Ventas") || f.nombre == QLatin1String("Compras y Gastos")) {
            Regla(d);
            d.Fila({ItemPos{f.nombre, 1}, ADerecha(Entero(v), 40)});
            Regla(d);
        } else if (f.concepto == QLatin1String("CONSUMO ADIMINISTRATIVO")) {
            conSufijo(std::abs(f.cantidad), QStringLiteral("C. Admin"));
        } else if (f.concepto == QLatin1String("CONSUMO EMPLEADOS")) {
            conSufijo(std::abs(f.cantidad), QStringLiteral("C. Empleados"));
        } else if (f.concepto == QLatin1String("CORTESIA")) {
            // The courtesy quantity keeps its sign, unlike the two consumption kinds above.
            conSufijo(f.cantidad, QStringLiteral("Cortesia"));
        } else if (f.concepto.startsWith(QLatin1String("Invent"))) {
            if (!f.nombre.startsWith(QLatin1String("Valor recibido")))
                fila(f.nombre, 16, {CantidadHasta(std::abs(f.cantidad), 30), ADerecha(f.concepto.mid(11), 40)});
        } else if (marca) {
            if (f.nombre == QLatin1String(" Comensales Hoy")) {
                d.Fila({ItemPos{f.nombre, 1}, ADerecha(Entero(std::abs(f.cantidad)), 40)});
            } else if (f.nombre == QLatin1String("Descuentos en Ventas")) {
                d.Fila({ItemPos{f.nombre, 1}, ADerecha(Entero(f.valor), 40)});
                Regla(d);
            } else {
                d.Fila({ItemPos{f.nombre, 1}, ADerecha(Entero(v), 40)});
            }
        } else {
            // Any other row: the name is cut at 18 characters, the quantity ends near column 32
            // and the value at 40.
            fila(f.nombre, 18, {CantidadHasta(std::abs(f.cantidad), 32), ADerecha(Entero(v), 40)});
        }
    }
}

bool InformesCierre::CierreDiario3(const QString& fecha, const QString& fecha1)
{
    using namespace informes_cierre;
    return Imprimir(QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA"), [&] { return DocumentoCierreDiario3(fecha, fecha1); });
}

// ==================================================================== partial close

DocumentoPos InformesCierre::DocumentoCierreParcial(const QString& hora, ::Dinero monto)
{
    using namespace informes_cierre;
    // Reads only the open day. The hora text goes to the cash, card, tips, transfer and
    // cash-purchase totals and to the purchase list. The sales list, the initial balance, the
    // pending sales, the credit purchases and the supplier payments are read without it.
    DAO_Comandas comandas;
    DAO_ComanCyG cyg;
    QVector<RegistroComanda> ventas = comandas.getVentasProductos();
    QVector<RegistroComanCyG> compras = cyg.getListaComprasGastos(hora);
    // Each figure is a sum of stored amounts: to the centavo once, then added exactly.
    const ::Dinero saldoInicial = Importe(comandas.saldoInicial());
    const ::Dinero ventasEfectivo = Importe(comandas.totalEfectivo(hora));
    const ::Dinero ventasTarjeta = Importe(comandas.totalTarjeta(hora));
    const ::Dinero porFacturar = Importe(comandas.VentasPorFacturar());
    const TotalPropinas propinas = comandas.totalPropinas(hora);
    const ::Dinero propinasEfectivo = Importe(propinas.Efectivo);
    const ::Dinero comprasEfectivo = Importe(cyg.totalEfectivo(hora));
    // The card and the credit purchases each as they are, not all purchases less the cash ones.
    const ::Dinero comprasTarjeta = Importe(cyg.totalTarjeta(hora));
    const ::Dinero comprasCredito = cyg.totalComprasGastos().Credito;
    const ::Dinero traslados = Importe(cyg.totalTraslados(hora));
    const TotalesMedioPago proveedores = cyg.totalPagoProveedores({});
    // The cash expected in the drawer; card, pending and credit figures do not enter it. Example:
    // initial 100000, cash sales 250000, cash purchases 30000, transfers 20000, supplier cash 0
    // and cash tips 5000 give 345000. Transfers and supplier payments are added with the sign they
    // carry.
    const ::Dinero saldoActual = ventasEfectivo + saldoInicial - comprasEfectivo + traslados + proveedores.Efectivo + propinasEfectivo;
    const ::Dinero registrado = monto;

    // Two decimals throughout this voucher, unlike the whole units of the daily close.
    const auto monedaFija = [](::Dinero x) { return x.Texto(2); };
    DocumentoPos d;
    const QDateTime ahora = ContextoImpresion::Actual(false).ahora;
    d.Fila({ItemPos{QStringLiteral("               Cierre Parcial ") + ahora.time().toString(QStringLiteral("HH:mm:ss")), 1},
            ItemPos{QStringLiteral("Fecha ") + ahora.date().toString(QStringLiteral("dd/MM/yyyy")), 22}});
    Regla(d);
    // Serves both the sales list and the purchase list. It starts at index 1, skipping element 0
    // as the sales by line does, and prints the subtotal under the given label with two decimals.
    const auto lineas = [&](const auto& lista, const QString& etiqueta) {
        ::Dinero total;
        for (int i = 1; i < lista.size(); ++i) {
            d.Fila({ItemPos{Numero(lista[i].Cantidad) + QLatin1Char(' ') + lista[i].NombreProducto.left(15), 1},
                    ItemPos{DisenoPos::Entero(lista[i].Valor), 32}});
            total += Importe(lista[i].Valor);
        }
        d.Vacia();
        LineaMonto(d, etiqueta, monedaFija(total));
        Regla(d);
        d.Vacia();
    };
    lineas(ventas, QStringLiteral("TOTAL VENTAS "));
    lineas(compras, QStringLiteral("TOTAL COMPRAS "));
    LineaMonto(d, QStringLiteral("Saldo Incial"), monedaFija(saldoInicial));
    d.Vacia();
    LineaMonto(d, QStringLiteral("Ventas Efectivo"), monedaFija(ventasEfectivo));
    LineaMonto(d, QStringLiteral("Ventas Tarjeta"), monedaFija(ventasTarjeta));
    LineaMonto(d, QStringLiteral("Ventas por Facturar"), monedaFija(porFacturar));
    LineaMonto(d, QStringLiteral("Propina Efectivo"), monedaFija(propinasEfectivo));
    LineaMonto(d, QStringLiteral("Propina Tarjeta"), monedaFija(Importe(propinas.Tarjeta)));
    d.Vacia();
    LineaMonto(d, QStringLiteral("Total Compras Efectivo"), monedaFija(comprasEfectivo));
    LineaMonto(d, QStringLiteral("Total Compras Tarjeta"), monedaFija(comprasTarjeta));
    LineaMonto(d, QStringLiteral("Total Compras Credito"), monedaFija(comprasCredito));
    d.Vacia();
    LineaMonto(d, QStringLiteral("Total Traslados"), monedaFija(traslados));
    d.Vacia();
    LineaMonto(d, QStringLiteral("Pago Proveedores Efectivo"), monedaFija(proveedores.Efectivo));
    LineaMonto(d, QStringLiteral("Pago Proveedores Tarjeta"), monedaFija(proveedores.Tarjeta));
    d.Vacia();
    LineaMonto(d, QStringLiteral("Saldo Actual"), monedaFija(saldoActual));
    // The counted amount and the difference print only for a positive monto. Example: 340000
    // counted against 345000 expected prints a difference of minus 5000.
    if (registrado > ::Dinero()) {
        LineaMonto(d, QStringLiteral("Saldo Registrado"), monedaFija(registrado));
        LineaMonto(d, QStringLiteral("Diferencia"), monedaFija(registrado - saldoActual));
    }
    d.Fila(QString(45, QLatin1Char('.')) + QLatin1Char(' '));
    d.Vacia();
    d.Fila(QString(25, QLatin1Char(' ')) + QStringLiteral("...."));
    Vacias(d, 5);
    return d;
}

bool InformesCierre::CierreParcial(const QString& hora, ::Dinero monto)
{
    using namespace informes_cierre;
    return Imprimir(QStringLiteral("CIERRE PARCIAL"), [&] { return DocumentoCierreParcial(hora, monto); });
}

// ==================================================================== annulments and transfers

DocumentoPos InformesCierre::DocumentoAnulaciones(const QString& fecha)
{
    using namespace informes_cierre;
    // A date that LeerFecha cannot read lists the working day.
    const QDate dia = LeerFecha(fecha).value_or(FechaTrabajo());
    const QVector<RegistroComanda> lineas = DAO_Correcciones().getComandasBorradas(dia);
    DocumentoPos d;
    DisenoPos::ImprimirEncabezado(d, ContextoImpresion::Actual(), true);
    d.Vacia();
    DisenoPos::ImprimeLineas(d, QStringLiteral("LISTA DE ANULACIONES"), 40, 2, 0);
    Regla(d);
    d.Fila(QStringLiteral("Fecha Consulta ") + FechaSqlTexto(dia));
    d.Vacia();
    ::Dinero total;
    // Deleted lines print only when the first one has a name. A list whose first entry is nameless
    // counts as empty and adds nothing to the total.
    if (!lineas.isEmpty() && !lineas.first().NombreProducto.isEmpty())
        for (const RegistroComanda& l : lineas) {
            const auto [nombre, resto] = Cortar(l.NombreProducto, 20);
            d.Fila({ItemPos{nombre, 1}, CantidadHasta(l.Cantidad, 30), ADerecha(Monto(Importe(l.Valor)), 40)});
            if (!resto.isEmpty())
                DisenoPos::ImprimeLineas(d, resto, 25, 0, 0);
            total += Importe(l.Valor);
        }
    // The invoices reversed that day, each with the lines it held: a reversal undoes a sale
    // as a deletion does, and the owner checks both on this list.
    const QVector<RegistroComanda> reversadas = DAO_Correcciones().getFacturasReversadas(dia);
    if (!reversadas.isEmpty()) {
        d.Vacia();
        d.Fila(QStringLiteral("FACTURAS REVERSADAS"));
        Regla(d);
        QString factura;
        for (const RegistroComanda& l : reversadas) {
            if (l.IdMesa != factura) {
                factura = l.IdMesa;
                d.Fila(QStringLiteral("Factura ") + NumeroFactura(factura.toDouble()).trimmed());
            }
            const auto [nombre, resto] = Cortar(l.NombreProducto, 20);
            d.Fila({ItemPos{nombre, 1}, CantidadHasta(l.Cantidad, 30), ADerecha(Monto(Importe(l.Valor)), 40)});
            if (!resto.isEmpty())
                DisenoPos::ImprimeLineas(d, resto, 25, 0, 0);
            // Reversed lines add to the same total as the deleted ones, so TOTAL covers both.
            total += Importe(l.Valor);
        }
    }
    d.Vacia();
    LineaMonto(d, QStringLiteral("TOTAL"), Monto(total));
    DisenoPos::InfoPelmar(d);
    return d;
}

bool InformesCierre::Anulaciones(const QString& fecha)
{
    using namespace informes_cierre;
    return Imprimir(QStringLiteral("LISTA DE ANULACIONES"), [&] { return DocumentoAnulaciones(fecha); });
}

DocumentoPos InformesCierre::DocumentoTraslados(const QString& concepto, const QString& detalle, ::Dinero monto)
{
    using namespace informes_cierre;
    DocumentoPos d;
    DisenoPos::ImprimirEncabezado(d, ContextoImpresion::Actual(), true);
    d.Vacia();
    d.Fila(concepto.toUpper());
    Regla(d);
    DisenoPos::ImprimeLineas(d, detalle, 40, 0, 0);
    d.Vacia();
    d.Fila(monto.Texto(0));   // whole pesos, whatever the currency's decimals
    Regla(d);
    Vacias(d, 5);
    Regla(d);
    d.Fila(QStringLiteral("Responsable:"));
    d.Fila(UsuarioActual().Nombre().toUpper());
    d.Vacia();
    DisenoPos::InfoPelmar(d);
    return d;
}

bool InformesCierre::traslados(const QString& concepto, const QString& detalle, ::Dinero monto)
{
    using namespace informes_cierre;
    // The concept is also the title handed to Imprimir.
    return Imprimir(concepto, [&] { return DocumentoTraslados(concepto, detalle, monto); });
}
