/*
 * Turns the order store's rows into the two boards' rows: per table, its times, consumption and a
 * warning colour, and per pending line, its state, its colour and the minutes it has waited. Filas
 * and Leer each query DAO_Comandas once per call and hold no state between calls. Marcar writes
 * back the delivery of a single line after checking who owns it.
 */
#include "order_screen/Tableros.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "orders/DAO_Comandas.h"
#include "shell/Utilidades.h"
#include "shell/clsUsuario.h"

#include <algorithm>

// The grid shows these as stacked header lines; the breaks inside "Nº Per son as" split one word
// over three lines.
QStringList TableroMesas::Titulos()
{
    const QString s = QStringLiteral("\r\n");
    return {QStringLiteral("Mesa"),
            QStringLiteral("Valor") + s + QStringLiteral("Consumo"),
            QStringLiteral("Hora") + s + QStringLiteral("llegada"),
            QStringLiteral("Tiempo") + s + QStringLiteral(" En la ") + s + QStringLiteral("Mesa"),
            QStringLiteral("Nº Per") + s + QStringLiteral("son") + s + QStringLiteral(" as"),
            QStringLiteral("Hora") + s + QStringLiteral("Ultimo") + s + QStringLiteral("Pedido"),
            QStringLiteral("Tiempo") + s + QStringLiteral("sin hacer") + s + QStringLiteral("Pedido")};
}

// Thresholds are checked from the highest down, so 75 minutes gets the 60-minute colour and 45
// gets the 30-minute one; below 30, 0 leaves the row as it is.
quint32 TableroMesas::ColorSinPedido(int minutos)
{
    if (minutos >= 60)
        return 0x008080FF;
    if (minutos >= 30)
        return 0x0080FFFF;
    return 0;
}

QVector<TableroMesas::Fila> TableroMesas::Filas(const QTime& ahora)
{
    QVector<Fila> r;
    // The store computes the times against ahora; each record becomes one row in the store's
    // order.
    for (Recordset rs = DAO_Comandas().getTiemposMesaRs(ahora); !rs.Eof(); rs.MoveNext()) {
        const int pedido = int(rs.Entero(QStringLiteral("PEDIDO")));
        Fila f;
        f.Celdas = {rs.Texto(QStringLiteral("IdMesa")),
                    FormatoMoneda(rs.Doble(QStringLiteral("CONSUMO"))),
                    rs.Texto(QStringLiteral("LLEGADA")),
                    QString::number(rs.Entero(QStringLiteral("PERMANENCIA"))),
                    TextoNumero(rs.Doble(QStringLiteral("personas"))),
                    rs.Texto(QStringLiteral("ULTIMO")),
                    QString::number(pedido)};
        // The colour follows the last cell, the minutes since the last order, not the minutes
        // seated.
        f.Color = ColorSinPedido(pedido);
        r << f;
    }
    return r;
}

QString TableroPendientes::Estado(const QString& despCoc, const QString& desp)
{
    // Only these three combinations of the two marks are listed; any other pair yields an empty
    // state, and Leer skips the line.
    if (despCoc == QLatin1String("Y") && desp == QLatin1String("X"))
        return QStringLiteral("Procesando");
    if (despCoc == QLatin1String("S") && desp == QLatin1String("X"))
        return QStringLiteral("Preparado");
    if (despCoc == QLatin1String("Y") && desp == QLatin1String("S"))
        return QStringLiteral("En la Mesa");
    return {};
}

quint32 TableroPendientes::ColorEstado(const QString& estado)
{
    if (estado == QLatin1String("Procesando"))
        return 0x000000FF;
    if (estado == QLatin1String("Preparado"))
        return 0x0000FF00;
    if (estado == QLatin1String("En la Mesa"))
        return 0x0000FFFF;
    return 0;
}

TableroPendientes::Lista TableroPendientes::Leer(int minutoAhora)
{
    const QString nick = UsuarioActual().nick();
    // The nick filters the query only when it is known and validation is required; otherwise an
    // empty text is passed.
    const QVector<clsComandas> lineas = DAO_Comandas().getPendientes(!nick.isEmpty() && !ajustes().comandas.DespacharComandasSinValidacion ? nick : QString());
    Lista r;
    r.HayLineas = !lineas.isEmpty();
    for (const clsComandas& c : lineas) {
        // Checked before the state filter, so a line without value flags its table even when the
        // line itself is not listed; each table is added once.
        if (c.valor <= Dinero() && !r.Inconsistentes.contains(c.idmesa))
            r.Inconsistentes << c.idmesa;
        const QString estado = Estado(c.despCoc, c.desp);
        if (estado.isEmpty())
            continue;
        Fila f;
        f.IdComanda = c.id;
        f.Mesa = c.idmesa;
        f.Cantidad = -c.cantidad;
        f.Producto = c.NombreProducto;
        f.Minutos = minutoAhora - c.IdProducto;
        f.Nick = c.nick;
        f.Estado = estado;
        f.Color = ColorEstado(estado);
        r.Filas << f;
    }
    // stable_sort keeps the store's order among lines with the same minutes.
    std::stable_sort(r.Filas.begin(), r.Filas.end(), [](const Fila& a, const Fila& b) { return a.Minutos > b.Minutos; });
    return r;
}

TableroPendientes::Lista TableroPendientes::LeerFormulacion()
{
    Lista r;
    for (const clsComandas& c : DAO_Comandas().getProductosPendientesFormulacion()) {
        Fila f;
        f.IdComanda = c.id;
        f.Producto = c.NombreProducto;
        f.Mesero = c.Mesero;
        f.Hora = c.Hora;
        f.Codigo = c.CodigoAB;
        r.Filas << f;
    }
    // Unlike Leer, every returned line is listed, so HayLineas simply follows the rows.
    r.HayLineas = !r.Filas.isEmpty();
    return r;
}

QString TableroPendientes::Marcar(int idComanda, const QString& nickLinea)
{
    // When any waiter may mark any line, the owner check is skipped and the mark is written.
    if (nickLinea != UsuarioActual().nick() && !ajustes().comandas.DespacharComandasSinValidacion)
        return QStringLiteral("no se puede afectar un producto de otro usuario");
    DAO_Comandas().setDespachadoMesero(idComanda);
    return {};
}
