/*
 * Builds the printouts of one closed day from the history ledgers: an invoice relation laid out in
 * character columns, the same relation placed by page positions, and the day's sales per product.
 * Each builder first turns the date text into a day through Dia, then reads that day's rows
 * through Dao_ConGen and composes a DocumentoPos or a HojaInforme. The bool methods pass their
 * builder to Imprimir as a callable, together with the shared title. Both relation layouts take
 * their invoices from Facturas and their totals from Sumas, so they print the same figures.
 */
#include "reports/InformesHistorico.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "ledger/Dao_ConGen.h"
#include "pos_printing/DisenoPos.h"
#include "reports/MarcoInforme.h"
#include "shell/clsUsuario.h"

namespace informes_historico {

using namespace MarcoInforme;

// Used as the printed heading of every layout here and as the job title given to Imprimir, the
// invoice relations included.
const QString kTitulo = QStringLiteral("VENTAS DIARIAS POR LINEA");

// When LeerFecha yields nothing, FechaNoValida is thrown, so the caller's builder stops before any
// ledger is read.
QDate Dia(const QString& fecha)
{
    const auto f = LeerFecha(fecha);
    if (!f)
        throw FechaNoValida();
    return *f;
}

// The business name and number, the title, who prints and the date line.
DocumentoPos Encabezado(const QString& lineaFecha)
{
    DocumentoPos d;
    DisenoPos::ImprimeLineas(d, ajustes().identidad.NombreEstablecimiento, 40, 2, 0);
    DisenoPos::ImprimeLineas(d, ajustes().identidad.NumeroIdentificacionEstablecimiento, 40, 2, 0);
    d.Vacia();
    DisenoPos::ImprimeLineas(d, kTitulo, 40, 2, 0);
    d.Vacia();
    d.Fila(UsuarioActual().Nombre());
    d.Fila(lineaFecha);
    return d;
}

// One invoice number, with base, tax and total already summed over all its rows.
struct FacturaDia {
    QString numero;
    ::Dinero base, impuesto, total;
};

// The day's invoices, their rows summed into one per number. Under the common regime a
// courtesy adds nothing, as in the invoice relation of the cash desk, so both give one total;
// under any other regime no tax is charged and the whole total is the base.
QVector<FacturaDia> Facturas(const QDate& dia)
{
    const bool comun = ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun");
    Recordset rs = Dao_ConGen().RelacionFaturas(dia, false);
    QVector<FacturaDia> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString numero = TextoNumero(Valor(rs.Field(QStringLiteral("IDFACTURA"))));
        // Rows of one number must arrive one after another, because a new entry starts whenever
        // the number differs from the last entry's. For example, the numbers 5, 5, 6 give two
        // entries, and 5, 6, 5 gives three.
        if (r.isEmpty() || r.last().numero != numero) {
            FacturaDia f;
            f.numero = numero;
            r << f;
        }
        // The entry is created before this skip, so an invoice made only of courtesies still
        // prints, with zeros.
        if (comun && rs.Texto(QStringLiteral("ESPECIE")) == QLatin1String("Cortesia"))
            continue;
        FacturaDia& f = r.last();
        const ::Dinero total = Importe(rs.Field(QStringLiteral("TOTAL")));
        f.total += total;
        // Outside the common regime a row with TOTAL 11900 adds 11900 to the base and nothing to
        // the tax.
        f.base += comun ? Importe(rs.Field(QStringLiteral("BASE"))) : total;
        f.impuesto += comun ? Importe(rs.Field(QStringLiteral("IMPUESTO"))) : ::Dinero();
    }
    return r;
}

// Whole-peso sums: each addition rounded, a half to the even neighbour.
struct Sumas {
    ::Dinero base, impuesto, total;
    void Sumar(const FacturaDia& f)
    {
        // The sum is rounded after each addition, not once at the end, so the printed total can
        // differ from the rounded sum of the printed rows.
        const auto sumar = [](::Dinero& suma, ::Dinero x) { suma = (suma + x).RedondeadoA(100, ::Dinero::Redondeo::MitadPar); };
        sumar(base, f.base);
        sumar(impuesto, f.impuesto);
        sumar(total, f.total);
    }
};

QString Patron(::Dinero x)
{
    return DisenoPos::Entero(x);
}

// Used in the positioned layout as the rule above and below the totals row, starting at x 1000.
QString ReglaCorta()
{
    return QString(25, QLatin1Char('='));
}

} // namespace informes_historico

// ==================================================================== by columns

DocumentoPos InformesHistorico::DocumentoRelacionFacturasHistorico(const QString& fecha)
{
    using namespace informes_historico;
    // The date is checked before the ledger read and the header, so an invalid text produces no
    // partial layout.
    const QDate dia = Dia(fecha);
    const QVector<FacturaDia> facturas = Facturas(dia);
    DocumentoPos d = Encabezado(FechaSqlTexto(dia));
    Vacias(d, 2);
    Regla(d);
    // The character offsets 1, 15, 25 and 35 are repeated in the heading, row and totals lines,
    // and must stay equal for the columns to line up.
    d.Fila({ItemPos{QStringLiteral("FACT. Nro"), 1}, ItemPos{QStringLiteral("BASE"), 15}, ItemPos{QStringLiteral("IMPUESTO"), 25},
            ItemPos{QStringLiteral("TOTAL"), 35}});
    Regla(d);
    Sumas s;
    for (const FacturaDia& f : facturas) {
        // This columns layout joins the prefix and the number with a hyphen.
        d.Fila({ItemPos{ajustes().facturacion.FacturaPrefijo + QLatin1Char('-') + f.numero, 1}, ItemPos{Patron(f.base), 15}, ItemPos{Patron(f.impuesto), 25},
                ItemPos{Patron(f.total), 35}});
        s.Sumar(f);
    }
    Regla(d);
    d.Fila({ItemPos{QStringLiteral("Totales"), 1}, ItemPos{Patron(s.base), 15}, ItemPos{Patron(s.impuesto), 25}, ItemPos{Patron(s.total), 35}});
    Regla(d);
    Vacias(d, 2);
    DisenoPos::InfoPelmar(d);
    Vacias(d, 8);
    return d;
}

bool InformesHistorico::RelacionFacturasHistorico(const QString& fecha)
{
    using namespace informes_historico;
    return Imprimir(kTitulo, [&] { return DocumentoRelacionFacturasHistorico(fecha); });
}

// ==================================================================== by positions

HojaInforme InformesHistorico::HojaRelacionFacturasHistorico2(const QString& fecha)
{
    using namespace informes_historico;
    const QDate dia = Dia(fecha);
    const QVector<FacturaDia> facturas = Facturas(dia);
    HojaInforme h;
    DocumentoPos d = Encabezado(FechaSqlTexto(dia));
    Vacias(d, 2);
    Regla(d);
    h.Lineas(d);
    // The page coordinates begin with the heading at y 2000. Invoice rows start at 2500 and move
    // down 250 each, and their amounts carry a third flag that the headings do not.
    h.Renglon(2000, {{QStringLiteral("FACT. Nro"), 0}, {QStringLiteral("BASE"), 1000}, {QStringLiteral("IMPUESTO"), 1700},
                     {QStringLiteral("TOTAL"), 2800}});
    DocumentoPos regla;
    Regla(regla);
    h.Lineas(regla);
    Sumas s;
    double y = 2500;
    for (const FacturaDia& f : facturas) {
        h.Renglon(y, {{ajustes().facturacion.FacturaPrefijo + f.numero, 0}, {Patron(f.base), 1500, true}, {Patron(f.impuesto), 2600, true},
                      {Patron(f.total), 3400, true}});
        s.Sumar(f);
        y += 250;
    }
    // With two invoices the rows sit at 2500 and 2750 and y leaves the loop at 3000. Adding 600
    // gives 3600, so the rules fall at 3350 and 3850 and the totals at 3600.
    y += 600;
    h.Renglon(y - 250, {{ReglaCorta(), 1000}});
    h.Renglon(y, {{QStringLiteral("Totales"), 0}, {Patron(s.base), 1500, true}, {Patron(s.impuesto), 2600, true}, {Patron(s.total), 3400, true}});
    h.Renglon(y + 250, {{ReglaCorta(), 1000}});
    // The footer is composed as its own layout and appended after the positioned rows.
    DocumentoPos pie;
    Vacias(pie, 2);
    DisenoPos::InfoPelmar(pie);
    Vacias(pie, 8);
    h.Lineas(pie);
    return h;
}

bool InformesHistorico::RelacionFacturasHistorico2(const QString& fecha)
{
    using namespace informes_historico;
    return Imprimir(kTitulo, [&] { return HojaRelacionFacturasHistorico2(fecha); });
}

// ==================================================================== sales per product

HojaInforme InformesHistorico::HojaVentaDiariaHistorico(const QString& fecha)
{
    using namespace informes_historico;
    const QDate dia = Dia(fecha);
    Dao_ConGen congen;
    QVector<RegistroComanda> ventas = congen.getVentasProductosFechas(dia, dia);
    if (!ventas.isEmpty())
        ventas.removeFirst();   // element 0 carries no line
    // The day's own gross sales, not the open day's.
    const ::Dinero bruta = congen.totalVentasFechas(dia, dia);

    HojaInforme h;
    // The day consulted, not the working date: the lines below are that day's.
    DocumentoPos d = Encabezado(FechaSqlTexto(dia));
    d.Vacia();
    const QString guiones(34, QLatin1Char('-'));
    d.Fila(guiones);
    d.Fila(QStringLiteral("C = CLIENTES"));
    d.Fila(QStringLiteral("B = BAJAS"));
    d.Fila(QStringLiteral("I = CORTESIAS"));
    d.Fila(guiones);
    h.Lineas(d);
    h.Renglon(2500, {{QStringLiteral("DESCRIPCION"), 0}, {QStringLiteral("CANT"), 1800}, {QStringLiteral("TOTAL"), 2500}});
    DocumentoPos regla;
    Regla(regla);
    h.Lineas(regla);
    double y = 3000;
    for (const RegistroComanda& r : ventas) {
        // A product sold with zero value is marked I, as in the legend above. Every other product
        // is marked C.
        const QString marca = r.Valor.EsCero() ? QStringLiteral("I ") : QStringLiteral("C ");
        // Only the first 14 characters of the name fit before the quantity at x 2000.
        h.Renglon(y, {{marca + r.NombreProducto.left(14), 0}, {Numero(r.Cantidad), 2000}, {FormatoDecimales(r.Valor.Valor(), 2), 3200, true}});
        y += 250;
    }
    DocumentoPos cierre;
    Vacias(cierre, 2);
    const QString iguales(14, QLatin1Char('='));
    cierre.Fila({ItemPos{iguales, 26}});
    const QString monto = bruta.Texto(2);
    // This sets the start column so the total ends near column 40. For example, with monto
    // "125000.00" (9 characters), largo is 20 and the row starts at column 20.
    const int largo = int(QStringLiteral("TOTAL      ").size() + monto.size());
    cierre.Fila({ItemPos{QStringLiteral("TOTAL     ") + monto, 40 - largo}});
    cierre.Fila({ItemPos{iguales, 26}});
    Vacias(cierre, 2);
    DisenoPos::InfoPelmar(cierre);
    Vacias(cierre, 8);
    h.Lineas(cierre);
    return h;
}

bool InformesHistorico::VentaDiariaHistorico(const QString& fecha)
{
    using namespace informes_historico;
    return Imprimir(kTitulo, [&] { return HojaVentaDiariaHistorico(fecha); });
}
