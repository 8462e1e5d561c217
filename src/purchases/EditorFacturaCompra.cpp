/*
 * Drives the cell-by-cell editing of a supplier invoice grid: column titles and widths, filling a
 * line from a chosen item, unit or tax, and checking each typed number. Each Elegir and Aceptar
 * method changes a LineaFacturaCompra in place and returns a Paso whose second field is the column
 * to go to next; the last field can carry a message such as "Valor no valido". Base and total are
 * worked out from each other through FacturaCompra with the line's tax, which needs a positive
 * quantity and a known tax first. Outside the common regime the tax columns are hidden and a line
 * is exempt.
 */
#include "purchases/EditorFacturaCompra.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <algorithm>

namespace editor_factura_compra {

// A trimmed, case-blind comparison with a fixed word.
bool es(const QString& a, const char* b)
{
    return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A number the person typed (the editor turns a typed "." into ","; the dots left group
// thousands); a text with two decimal commas is none.
std::optional<double> tecleado(const QString& texto)
{
    const QString t = texto.trimmed();
    // "1,5" passes on to NumeroDeTexto, while "1,2,3" is refused here.
    if (t.count(QLatin1Char(',')) > 1)
        return std::nullopt;
    return NumeroDeTexto(t);
}

std::optional<double> cantidad(const LineaFacturaCompra& l)
{
    const auto c = NumeroDeTexto(l.Cantidad);
    // A zero, negative or unreadable quantity counts as none.
    return c && *c > 0 ? c : std::nullopt;
}

// The line's tax is known: a rate, a fixed amount or exempt.
bool conImpuesto(const LineaFacturaCompra& l)
{
    // A trailing "%" is dropped so that a rate like "19%" reads as a number. A tax needs both a
    // name and a numeric value.
    QString t = l.VrImp.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    return !l.Impuesto.trimmed().isEmpty() && NumeroDeTexto(t).has_value();
}

} // namespace editor_factura_compra

namespace efc = editor_factura_compra;

QStringList EditorFacturaCompra::Titulos()
{
    return {QStringLiteral("Nombre Insumo"), QStringLiteral("Medida"), QStringLiteral("Cantidad"), QStringLiteral("Impuesto"),
            QStringLiteral("Vr Imp"), QStringLiteral("Base Impuesto"), QStringLiteral("Total"), QStringLiteral("ImpX"),
            QStringLiteral("Vr Unitario"), QStringLiteral("Codigo"), QStringLiteral("CodigoC")};
}

QVector<int> EditorFacturaCompra::Anchos(bool comun, int anchoGrilla)
{
    // Hidden columns get width 0, and the three tax columns are hidden outside the common regime.
    QVector<int> a{0, 1500, 800, comun ? 1200 : 0, comun ? 1000 : 0, comun ? 1200 : 0, 1200, 0, 1000, 0, 0};
    // The name column takes what is left after a margin of 200, at least 2000. With a grid of
    // 10000: common regime 9800 − 7900 = 1900, raised to 2000; otherwise 9800 − 4500 = 5300.
    int resto = anchoGrilla - 200;
    for (int i = 1; i < a.size(); ++i)
        resto -= a[i];
    a[0] = std::max(resto, 2000);
    return a;
}

bool EditorFacturaCompra::ConDecimales(int columna)
{
    // Quantity always takes decimals; money columns take them only when the currency has them.
    return columna == Cantidad || Dinero::Decimales() > 0;
}

QStringList EditorFacturaCompra::ListaImpuestos(const QVector<TipoImpuesto>& tipos)
{
    QStringList r;
    // "Ninguno" is left out and repeated descriptions are kept once, in first-seen order.
    for (const TipoImpuesto& t : tipos)
        if (!efc::es(t.Descripcion, "Ninguno") && !r.contains(t.Descripcion))
            r << t.Descripcion;
    return r;
}

EditorFacturaCompra::Paso EditorFacturaCompra::ElegirItem(LineaFacturaCompra& l, const QStringList& fila, bool comun)
{
    l.Codigo = fila.value(0);
    l.Nombre = fila.value(1);
    l.CodigoC = fila.value(2);
    l.Medida = fila.value(3);
    // Outside the common regime the line is fixed as exempt, with a rate of 0.
    if (!comun) {
        l.Impuesto = QStringLiteral("Excento");
        l.Tasa = true;
        l.VrImp = QStringLiteral("0");
    }
    return Paso{true, Cantidad, false, {}};
}

QString EditorFacturaCompra::TextoMedida(const QString& medida)
{
    return QStringLiteral("La cantidad mostrada en la tabla esta en ") + medida;
}

EditorFacturaCompra::Paso EditorFacturaCompra::ElegirMedida(LineaFacturaCompra& l, const QString& medida)
{
    if (medida.trimmed().isEmpty())
        return Paso{false, Medida, false, {}};
    l.Medida = medida;
    return Paso{true, Cantidad, false, {}};
}

EditorFacturaCompra::Paso EditorFacturaCompra::ElegirImpuesto(LineaFacturaCompra& l, const QString& descripcion,
                                                              const QVector<TipoImpuesto>& tipos)
{
    if (descripcion.trimmed().isEmpty())
        return Paso{false, Impuesto, false, {}};
    // Picking the same tax again moves on without resetting VrImp.
    if (l.Impuesto == descripcion)
        return Paso{true, BaseImpuesto, false, {}};
    const auto it = std::find_if(tipos.begin(), tipos.end(), [&](const TipoImpuesto& t) { return t.Descripcion == descripcion; });
    if (it == tipos.end())
        return Paso{false, Impuesto, false, {}};
    const double vr = NumeroDeTexto(it->Vr).value_or(0);
    l.Impuesto = it->Descripcion;
    // A Vr of "19" gives the percent text of 0.19 and goes to the base. A zero-valued tax other
    // than "Excento" or "Ninguno" is a fixed amount to be typed in VrImp, left blank until then.
    l.Tasa = vr != 0;
    l.VrImp = l.Tasa ? FormatoValor(vr / 100, QStringLiteral("Percent")) : QString();
    if (l.Tasa)
        return Paso{true, BaseImpuesto, false, {}};
    if (!efc::es(descripcion, "Excento") && !efc::es(descripcion, "Ninguno"))
        return Paso{true, VrImp, false, {}};
    l.VrImp = QStringLiteral("0");
    return Paso{true, BaseImpuesto, false, {}};
}

EditorFacturaCompra::Paso EditorFacturaCompra::AceptarNumero(LineaFacturaCompra& l, int columna, const QString& texto, bool comun)
{
    const int dec = Dinero::Decimales();
    const auto v = efc::tecleado(texto);
    switch (columna) {
    case Cantidad:
        // The quantity is kept as typed text. In the common regime it moves to the tax, otherwise
        // straight to the total.
        if (!v || *v <= 0)
            return Paso{true, Cantidad, false, QStringLiteral("Valor no valido")};
        l.Cantidad = texto.trimmed();
        return Paso{true, comun ? Impuesto : Total, false, {}};
    case VrImp:
        if (!v)
            return Paso{false, VrImp, false, {}};
        l.VrImp = FormatoDecimales(*v, dec);
        return Paso{true, BaseImpuesto, false, {}};
    case BaseImpuesto:
    case Total: {
        // Without a positive quantity the person goes back to it; without a known tax, to the tax,
        // or to the quantity outside the common regime.
        const auto q = efc::cantidad(l);
        if (!q)
            return Paso{true, Cantidad, false, {}};
        if (!efc::conImpuesto(l))
            return Paso{true, comun ? Impuesto : Cantidad, false, {}};
        const int otra = columna == BaseImpuesto ? Total : BaseImpuesto;
        QString& celda = columna == BaseImpuesto ? l.Base : l.Total;
        // Beyond the existing rule, a base typed as 0 stays on the base.
        if (!v || *v == 0) {
            celda.clear();
            // An empty base sends the person to the total, an empty total back to the base.
            return Paso{true, columna == BaseImpuesto && v ? BaseImpuesto : otra, false, {}};
        }
        // r is the rate or amount parsed from VrImp. Whichever cell was typed, the other is worked
        // out from it.
        const double r = FacturaCompra::ValorImpuesto(l.VrImp);
        double base = *v;
        if (columna == BaseImpuesto) {
            l.Base = FormatoMonedaSimbolo(*v, dec);
            l.Total = FormatoMonedaSimbolo(FacturaCompra::TotalDesdeBase(*v, r, l.Tasa), dec);
        } else {
            base = FacturaCompra::BaseDesdeTotal(*v, r, l.Tasa);
            l.Total = FormatoDecimales(*v, dec);
            l.Base = FormatoDecimales(base, dec);
        }
        // Unit value is the base over the quantity: a base of 10000 for 4 gives 2500.
        l.VrUnitario = FormatoDecimales(base / *q, dec);
        // A complete line returns to the name column with the third field set.
        return Paso{true, NombreInsumo, true, {}};
    }
    default:
        // A column outside the grid is refused. The others store the text as typed and move right,
        // wrapping to the name after the last.
        if (columna < 0 || columna >= Columnas)
            return Paso{false, columna, false, {}};
        switch (columna) {
        case NombreInsumo: l.Nombre = texto; break;
        case Medida: l.Medida = texto; break;
        case Impuesto: l.Impuesto = texto; break;
        case VrUnitario: l.VrUnitario = texto; break;
        case Codigo: l.Codigo = texto; break;
        case CodigoC: l.CodigoC = texto; break;
        default: break;
        }
        return Paso{true, columna + 1 < Columnas ? columna + 1 : NombreInsumo, false, {}};
    }
}
