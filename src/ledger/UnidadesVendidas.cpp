/*
 * Converts the sales-store recordsets from DAO_Rvent into Tabla values that hold only display
 * text. Each public query chooses a store method from its arguments and passes the recordset to
 * tabla. tabla copies the field names as titles and formats every row. The count of leading text
 * columns decides which cells stay text and where the fixed columns end. Ano checks a typed year
 * and tells the user when it fails. The two title functions build the captions used for export.
 */
#include "ledger/UnidadesVendidas.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Recordset.h"
#include "data/Runtime.h"
#include "ledger/DAO_Rvent.h"

namespace unidades_vendidas {

// Units show as they are; values with thousands and two decimals. Text columns stay text.
UnidadesVendidas::Tabla tabla(Recordset rs, bool valores, int columnasTexto)
{
    UnidadesVendidas::Tabla t;
    t.Titulos = rs.Campos();
    // The fixed columns are the text columns plus the first numeric one. With one text column (the
    // product), 1 + 1 = 2 columns stay fixed: the product and the column after it.
    t.ColumnasFijas = columnasTexto + 1;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList f;
        for (int c = 0; c < t.Titulos.size(); ++c) {
            const QVariant v = rs.Field(c);
            // Cells before columnasTexto are copied as text. A null numeric cell becomes an empty
            // string, not 0. Other cells use FormatoValor "Standard" when valores is set, and
            // TextoNumero otherwise.
            if (c < columnasTexto)
                f << v.toString();
            else if (v.isNull())
                f << QString();
            else
                f << (valores ? FormatoValor(ValorNumerico(v), QStringLiteral("Standard")) : TextoNumero(ValorNumerico(v)));
        }
        t.Filas << f;
    }
    return t;
}

} // namespace unidades_vendidas

UnidadesVendidas::Tabla UnidadesVendidas::Ventas(int mes, int ano, const QString& negocio, bool valores)
{
    DAO_Rvent r;
    return unidades_vendidas::tabla(valores ? r.ValorVendidasProductoMes(mes, ano, negocio) : r.UnidadesVendidasProductoMes(mes, ano, negocio),
                                    valores, 1);
}

UnidadesVendidas::Tabla UnidadesVendidas::VentasDia(const QDate& dia, const QString& negocio)
{
    return unidades_vendidas::tabla(DAO_Rvent().UnidadesVendidasProductoDia(dia, negocio), false, 1);
}

UnidadesVendidas::Tabla UnidadesVendidas::ComprasGastos(const QString& filtro, int ano, int mes, bool valores)
{
    DAO_Rvent r;
    if (filtro == QLatin1String("Compras"))
        return unidades_vendidas::tabla(valores ? r.getValorComprasMes(ano, mes, 0) : r.getUnidadesCompradasMes(ano, mes, 0), valores, 1);
    if (filtro == QLatin1String("Gastos"))
        return unidades_vendidas::tabla(valores ? r.getValorGastosMes(ano, mes, 0) : r.getUnidadesGastosMes(ano, mes, 0), valores, 1);
    // This view has two text columns (product and kind), so tabla gets 2 and the table fixes 2 + 1
    // = 3 columns.
    if (filtro == QLatin1String("Compras y Gastos"))
        return unidades_vendidas::tabla(valores ? r.getValorCompraGastosMes(ano, mes, 0) : r.getUnidadesComprasGastosMes(ano, mes, 0), valores, 2);
    // Any other filter text gives a default Tabla: no titles, no rows and ColumnasFijas 0, which
    // cargar shows as an empty grid.
    return {};
}

std::optional<int> UnidadesVendidas::Ano(const QString& texto)
{
    bool ok = false;
    const int a = texto.trimmed().toInt(&ok);
    // The text is trimmed before parsing, so " 2026 " passes. "26" parses to 26 and fails the 1900
    // bound, so the user gets the message instead of a query for year 26.
    if (ok && a >= 1900 && a <= 9999)
        return a;
    MsgInformacion(QStringLiteral("El año \"%1\" no es válido: escriba el año con cuatro cifras, por ejemplo 2026").arg(texto.trimmed()),
                   QStringLiteral("Error en los datos"));
    return std::nullopt;
}

QString UnidadesVendidas::TituloVentas(const QString& mes, const QString& ano, const QString& negocio)
{
    return QStringLiteral("Ventas registradas mes ") + mes + QStringLiteral(" de ") + ano + QLatin1Char(' ') + negocio;
}

QString UnidadesVendidas::TituloCompras(const QString& filtro, const QString& mes, const QString& ano)
{
    return QStringLiteral("Compras registradas ") + filtro + QStringLiteral(" mes ") + mes + QStringLiteral(" de ") + ano;
}
