/*
 * Turns the stylist report's recordsets into display rows and formats money and rates for them.
 * FilasHoy and FilasHistorico walk rows already ordered by person and pass each row's name to an
 * Agrupador. It writes the name row and, when the name changes, calls back the caller's total
 * lambda, which emits and resets the running sums; a final total() closes the last person.
 * DetalleCostos builds the cost breakdown of one order line from its add-ons.
 */
#include "staff/RendimientoEstilista.h"
#include "catalogue/DAO_Productos.h"
#include "data/Runtime.h"
#include "orders/DAO_Acompanamientos.h"

#include <cmath>

namespace RendimientoEstilista {

QStringList TitulosHoy()
{
    return {QStringLiteral("ID"), QStringLiteral("Nombre"), QStringLiteral("Cnt"), QStringLiteral("Valor"), QStringLiteral("Efectivo"),
            QStringLiteral("Tarjeta"), QStringLiteral("Descuento"), QStringLiteral("Comision"), QStringLiteral("Total")};
}

QStringList TitulosHistorico()
{
    return {QStringLiteral("Nombre"), QStringLiteral("Valor"), QStringLiteral("Descuento"), QStringLiteral("Comision"), QStringLiteral("Total")};
}

QString Monto(Dinero valor)
{
    return valor.TextoSimbolo();
}

QString Porcentaje(double fraccion)
{
    return TextoNumero(fraccion * 100) + QLatin1Char('%');
}

namespace {


// Rows grouped per person: the name row when the person changes, after the previous person's
// total and an empty row.
class Agrupador {
public:
    Agrupador(QVector<FilaReporte>& filas, int columnas, int columnaNombre) : m_filas(filas), m_columnas(columnas), m_columnaNombre(columnaNombre) {}
    // Total is any callable; it runs only when a new name follows an earlier one, so at that
    // moment the caller's sums still belong to the previous person.
    template <class Total>
    void persona(const QString& nombre, Total total)
    {
        // Consecutive rows of the same person add no rows, so people must come grouped: a name
        // seen again after another one gets a second name row and a second total.
        if (m_hay && nombre == m_actual)
            return;
        if (m_hay) {
            total();
            m_filas << FilaReporte{TipoFila::Vacia, QStringList(m_columnas, QString())};
        }
        m_hay = true;
        m_actual = nombre;
        QStringList c(m_columnas, QString());
        c[m_columnaNombre] = nombre;
        m_filas << FilaReporte{TipoFila::Empleado, c};
    }
    bool hay() const { return m_hay; }

private:
    QVector<FilaReporte>& m_filas;
    int m_columnas;
    int m_columnaNombre;
    bool m_hay = false;
    QString m_actual;
};

} // namespace

QVector<FilaReporte> FilasHoy(const Recordset& rs)
{
    QVector<FilaReporte> r;
    Recordset filas = rs;
    // A closed or empty recordset returns here, before total() could emit a total row for nobody.
    if (!filas.IsOpen() || filas.RecordCount() == 0)
        return r;
    Dinero efectivo, tarjeta, descuento, turno;
    // As in each line, the total's Valor is efectivo plus tarjeta; the Comision cell is left
    // blank.
    auto total = [&] {
        r << FilaReporte{TipoFila::Total, {QString(), QStringLiteral("Total Empleado"), QString(), Monto(efectivo + tarjeta), Monto(efectivo),
                                           Monto(tarjeta), Monto(descuento), QString(), Monto(turno)}};
        efectivo = tarjeta = descuento = turno = Dinero();
    };
    // Nine cells per row, with the name in column 1, matching TitulosHoy.
    Agrupador grupos(r, 9, 1);
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
        grupos.persona(filas.Texto(QStringLiteral("MESERO")), total);
        const Dinero e = Dinero::DeCampo(filas.Field(QStringLiteral("EFECTIVO"))), t = Dinero::DeCampo(filas.Field(QStringLiteral("TARJETA")));
        const Dinero d = Dinero::DeCampo(filas.Field(QStringLiteral("DESCUENTOS"))), f = Dinero::DeCampo(filas.Field(QStringLiteral("TURNO")));
        // CNT is shown as its absolute value: a stored -2 shows as 2.
        r << FilaReporte{TipoFila::Linea, {QString::number(filas.Entero(QStringLiteral("IDCOMANDA"))), filas.Texto(QStringLiteral("NOMBREPRODUCTO")),
                                           TextoNumero(std::abs(filas.Doble(QStringLiteral("CNT")))), Monto(e + t), Monto(e), Monto(t), Monto(d),
                                           Porcentaje(filas.Doble(QStringLiteral("COMISION"))), Monto(f)}};
        efectivo += e;
        tarjeta += t;
        descuento += d;
        turno += f;
    }
    // Closes the last person, whose total no change of name triggers.
    total();
    return r;
}

QVector<FilaReporte> FilasHistorico(const Recordset& rs)
{
    QVector<FilaReporte> r;
    Recordset filas = rs;
    if (!filas.IsOpen() || filas.RecordCount() == 0)
        return r;
    Dinero honorarios;
    auto total = [&] {
        r << FilaReporte{TipoFila::Total, {QStringLiteral("Total Empleado"), QString(), QString(), QString(), Monto(honorarios)}};
        honorarios = Dinero();
    };
    // Five cells per row, with the name in column 0, matching TitulosHistorico; the total row puts
    // its label there too.
    Agrupador grupos(r, 5, 0);
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
        grupos.persona(filas.Texto(QStringLiteral("EMPLEADO")), total);
        const Dinero h = Dinero::DeCampo(filas.Field(QStringLiteral("HONORARIOS")));
        r << FilaReporte{TipoFila::Linea, {filas.Texto(QStringLiteral("CONCEPTO")), Monto(Dinero::DeCampo(filas.Field(QStringLiteral("VENDIDO")))),
                                           Monto(Dinero::DeCampo(filas.Field(QStringLiteral("DESCUENTO")))),
                                           Porcentaje(filas.Doble(QStringLiteral("COMISION"))), Monto(h)}};
        honorarios += h;
    }
    total();
    return r;
}

QVector<QStringList> DetalleCostos(const QString& idComanda)
{
    QVector<QStringList> r;
    bool numero = false;
    // Blanks around the id are ignored: " 42 " gives 42, while "abc" gives an empty result.
    const int id = idComanda.trimmed().toInt(&numero);
    if (!numero)
        return r;
    const QVector<RegistroAcompanamiento> lista = DAO_Acompanamientos().getListaAcompanamientos(id);
    // The first add-on also names the product; an empty insumo there counts as a line without
    // supplies.
    if (lista.isEmpty() || lista.first().insumo.isEmpty())
        return r;
    const RegistroProducto producto = DAO_Productos().getProducto(lista.first().CodigoProducto);
    // Starts from the catalogue price rounded to the cent and takes off each add-on's rounded
    // cost: a price of 20.00 with costs of 3.50 and 1.25 leaves a TOTAL of 15.25.
    Dinero queda = Dinero::AlCentavo(producto.PrecioUnidad);
    r << QStringList{producto.NombreProducto, QStringLiteral("1"), Monto(queda)};
    for (const RegistroAcompanamiento& a : lista) {
        const Dinero costo = Dinero::AlCentavo(a.Costo);
        r << QStringList{a.insumo, TextoNumero(a.cantidad), Monto(-costo)};
        queda -= costo;
    }
    r << QStringList{QStringLiteral("TOTAL"), QString(), Monto(queda)};
    return r;
}

}
