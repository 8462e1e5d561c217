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

QString Dinero(double valor, bool conDecimales)
{
    return FormatoMonedaSimbolo(valor, conDecimales ? 2 : 0);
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
    template <class Total>
    void persona(const QString& nombre, Total total)
    {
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

QVector<FilaReporte> FilasHoy(const Recordset& rs, bool conDecimales)
{
    QVector<FilaReporte> r;
    Recordset filas = rs;
    if (!filas.IsOpen() || filas.RecordCount() == 0)
        return r;
    double efectivo = 0, tarjeta = 0, descuento = 0, turno = 0;
    auto total = [&] {
        r << FilaReporte{TipoFila::Total, {QString(), QStringLiteral("Total Empleado"), QString(), Dinero(efectivo + tarjeta, conDecimales),
                                           Dinero(efectivo, conDecimales), Dinero(tarjeta, conDecimales), Dinero(descuento, conDecimales),
                                           QString(), Dinero(turno, conDecimales)}};
        efectivo = tarjeta = descuento = turno = 0;
    };
    Agrupador grupos(r, 9, 1);
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
        grupos.persona(filas.Texto(QStringLiteral("MESERO")), total);
        const double e = filas.Doble(QStringLiteral("EFECTIVO")), t = filas.Doble(QStringLiteral("TARJETA"));
        const double d = filas.Doble(QStringLiteral("DESCUENTOS")), f = filas.Doble(QStringLiteral("TURNO"));
        r << FilaReporte{TipoFila::Linea, {QString::number(filas.Entero(QStringLiteral("IDCOMANDA"))), filas.Texto(QStringLiteral("NOMBREPRODUCTO")),
                                           TextoNumero(std::abs(filas.Doble(QStringLiteral("CNT")))), Dinero(e + t, conDecimales),
                                           Dinero(e, conDecimales), Dinero(t, conDecimales), Dinero(d, conDecimales),
                                           Porcentaje(filas.Doble(QStringLiteral("COMISION"))), Dinero(f, conDecimales)}};
        efectivo += e;
        tarjeta += t;
        descuento += d;
        turno += f;
    }
    total();
    return r;
}

QVector<FilaReporte> FilasHistorico(const Recordset& rs, bool conDecimales)
{
    QVector<FilaReporte> r;
    Recordset filas = rs;
    if (!filas.IsOpen() || filas.RecordCount() == 0)
        return r;
    double honorarios = 0;
    auto total = [&] {
        r << FilaReporte{TipoFila::Total, {QStringLiteral("Total Empleado"), QString(), QString(), QString(), Dinero(honorarios, conDecimales)}};
        honorarios = 0;
    };
    Agrupador grupos(r, 5, 0);
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
        grupos.persona(filas.Texto(QStringLiteral("EMPLEADO")), total);
        const double h = filas.Doble(QStringLiteral("HONORARIOS"));
        r << FilaReporte{TipoFila::Linea, {filas.Texto(QStringLiteral("CONCEPTO")), Dinero(filas.Doble(QStringLiteral("VENDIDO")), conDecimales),
                                           Dinero(filas.Doble(QStringLiteral("DESCUENTO")), conDecimales),
                                           Porcentaje(filas.Doble(QStringLiteral("COMISION"))), Dinero(h, conDecimales)}};
        honorarios += h;
    }
    total();
    return r;
}

QVector<QStringList> DetalleCostos(const QString& idComanda, bool conDecimales)
{
    QVector<QStringList> r;
    bool numero = false;
    const int id = idComanda.trimmed().toInt(&numero);
    if (!numero)
        return r;
    const QVector<RegistroAcompanamiento> lista = DAO_Acompanamientos().getListaAcompanamientos(id);
    if (lista.isEmpty() || lista.first().insumo.isEmpty())
        return r;
    const RegistroProducto producto = DAO_Productos().getProducto(lista.first().CodigoProducto);
    double queda = producto.PrecioUnidad;
    r << QStringList{producto.NombreProducto, QStringLiteral("1"), Dinero(producto.PrecioUnidad, conDecimales)};
    for (const RegistroAcompanamiento& a : lista) {
        r << QStringList{a.insumo, TextoNumero(a.cantidad), Dinero(-a.Costo, conDecimales)};
        queda -= a.Costo;
    }
    r << QStringList{QStringLiteral("TOTAL"), QString(), Dinero(queda, conDecimales)};
    return r;
}

}
