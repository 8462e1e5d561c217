/*
 * Builds bill lines (RegistroComanda) from COMANDAS rows and merges them per product. Columnas::De
 * resolves each column's index once and records the first name the result lacks. Every Linea
 * overload checks that record before reading, so a missing column throws when the first line is
 * read, not when the columns are looked up. The long Linea does the work; the other two fill in
 * the column places, the value and the discount, then delegate to it. Agrupar works only on lines
 * already built.
 */
#include "orders/LineasCuenta.h"
#include "data/ErrorBD.h"
#include "orders/Numeros.h"

#include <QHash>
#include <algorithm>

namespace lineas_cuenta {

Columnas Columnas::De(const Recordset& rs)
{
    Columnas c;
    // An absent column keeps index -1; only the first missing name is recorded, and later ones
    // leave Falta as it is.
    const auto columna = [&](const QString& nombre) {
        const int i = rs.FieldIndex(nombre);
        if (i < 0 && c.Falta.isEmpty())
            c.Falta = nombre;
        return i;
    };
    c.IdComanda = columna(QStringLiteral("IDCOMANDA"));
    c.Hora = columna(QStringLiteral("Hora"));
    c.Mesero = columna(QStringLiteral("Mesero"));
    c.CodigoAB = columna(QStringLiteral("CodigoAB"));
    c.Cantidad = columna(QStringLiteral("Cantidad"));
    c.Valor = columna(QStringLiteral("Valor"));
    c.NombreProducto = columna(QStringLiteral("NombreProducto"));
    c.ImpX = columna(QStringLiteral("ImpX"));
    c.ImpVr = columna(QStringLiteral("ImpVr"));
    c.Detalle = columna(QStringLiteral("Detalle"));
    c.Detalle1 = columna(QStringLiteral("Detalle1"));
    return c;
}

namespace {
// A product code as a number: most are plain digits, read at once; anything else as Qt reads it.
qlonglong codigoNumerico(const QString& codigo)
{
    // Up to 18 digits always fit in a qlonglong, so the loop cannot overflow. An empty or longer
    // code, or one with any non-digit such as a sign or a letter, is left to QString::toLongLong.
    // For "0042" the loop gives 42.
    if (codigo.isEmpty() || codigo.size() > 18)
        return codigo.toLongLong();
    qlonglong n = 0;
    for (const QChar c : codigo) {
        if (c < u'0' || c > u'9')
            return codigo.toLongLong();
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

void exigirColumnas(const Columnas& c)
{
    if (!c.Falta.isEmpty())
        throw ErrorBD(3265, QStringLiteral("No existe el campo %1 en el resultado").arg(c.Falta));
}
} // namespace

RegistroComanda Linea(const Recordset& rs, const Columnas& c, const QString& categoria, const PreciosEnMemoria* precios)
{
    // Checked before Valor and Detalle1 are read by index, because a missing column's index is -1.
    exigirColumnas(c);
    return Linea(rs, c, categoria, precios, Dinero::DeCampo(rs.Field(c.Valor)), NumerosComanda::LeerO(rs.Field(c.Detalle1)));
}

QString TextoRepetido(const QVariant& v, QString& anterior)
{
    if (v.typeId() == QMetaType::QString) {
        const QString& s = *static_cast<const QString*>(v.constData());
        // The null test keeps a null text apart from an empty one, which == alone treats as equal.
        // On a match the kept QString is returned and the row's own copy is let go, so two rows
        // ordered at "12:30" share one string.
        if (s.isNull() == anterior.isNull() && s == anterior)
            return anterior;
        return anterior = s;
    }
    return anterior = v.isNull() ? QString() : v.toString();
}

RegistroComanda Linea(const Recordset& rs, const Columnas& c, const QString& categoria, const PreciosEnMemoria* precios, Dinero valor,
                      double descuento, Repetidos* repetidos)
{
    exigirColumnas(c);
    // Most lines carry no discount: its text is shared rather than written for each.
    static const QString sinDescuento = QStringLiteral("0");
    RegistroComanda l;
    l.IdComanda = int(rs.Entero(c.IdComanda));
    if (repetidos) {
        l.Hora = TextoRepetido(rs.Field(c.Hora), repetidos->hora);
        l.Mesero = TextoRepetido(rs.Field(c.Mesero), repetidos->mesero);
    } else {
        l.Hora = rs.Texto(c.Hora);
        l.Mesero = rs.Texto(c.Mesero);
    }
    l.CodigoABTexto = rs.Texto(c.CodigoAB);
    l.CodigoAB = codigoNumerico(l.CodigoABTexto);
    l.Cantidad = rs.Doble(c.Cantidad);
    l.Valor = valor;
    l.NombreProducto = rs.Texto(c.NombreProducto);
    const QVariant& impx = rs.Field(c.ImpX);
    // A tax's name is longer than one character ("", "0" and the like are none): only then is it kept.
    if (!impx.isNull() && (impx.typeId() != QMetaType::QString || static_cast<const QString*>(impx.constData())->size() > 1)) {
        const QString t = impx.toString();
        // The string test above skips toString for texts of one character or fewer. This check
        // also drops a non-text value whose text is one character, such as the number 0.
        if (t.size() > 1)
            l.ImpX = t;
    }
    l.ImpVr = rs.Doble(c.ImpVr);
    l.Detalle = rs.Texto(c.Detalle);
    l.Descuento = descuento == 0 ? sinDescuento : NumerosComanda::Texto(descuento);
    l.Categoria = categoria;
    // A price held in memory for this IdComanda overrides both the valor passed in and the stored
    // ImpVr.
    if (const PreciosEnMemoria::Precio* p = precios ? precios->Linea(l.IdComanda) : nullptr) {
        l.Valor = p->Valor;
        l.ImpVr = p->ImpVr;
    }
    return l;
}

RegistroComanda Linea(const Recordset& rs, const QString& categoria, const PreciosEnMemoria* precios)
{
    return Linea(rs, Columnas::De(rs), categoria, precios);
}

QVector<RegistroComanda> Agrupar(const QVector<RegistroComanda>& lineas)
{
    // Slot 0 of the result is a default line, and the input's slot 0 is never read; grouping
    // starts at index 1.
    QVector<RegistroComanda> r(1);
    QHash<QString, int> grupo;
    for (int i = 1; i < lineas.size(); ++i) {
        const RegistroComanda& l = lineas[i];
        // QChar(1) separates the parts so that different splits never give the same key ("ab"+"c"
        // against "a"+"bc"). The name is case-folded, so "Cafe" and "CAFE" merge under the first
        // line's spelling.
        const QString clave = l.NombreProducto.toCaseFolded() + QChar(1) + l.CodigoABTexto + QChar(1) + l.ImpX + QChar(1) + l.Categoria;
        auto it = grupo.constFind(clave);
        if (it == grupo.constEnd()) {
            grupo.insert(clave, int(r.size()));
            r << l;
            r.last().Detalle.clear();
            continue;
        }
        // Amounts and discounts add up, and the highest id, time and waiter win, compared as text.
        // For example, "Cafe" lines of 2 and 1 units worth 3000 and 1500 become one line of 3
        // units worth 4500.
        RegistroComanda& g = r[*it];
        g.ImpVr += l.ImpVr;
        g.Cantidad += l.Cantidad;
        g.Valor += l.Valor;
        g.Descuento = NumerosComanda::Texto(NumerosComanda::LeerO(g.Descuento) + NumerosComanda::LeerO(l.Descuento));
        g.IdComanda = std::max(g.IdComanda, l.IdComanda);
        g.Hora = std::max(g.Hora, l.Hora);
        g.Mesero = std::max(g.Mesero, l.Mesero);
    }
    return r;
}

} // namespace lineas_cuenta
