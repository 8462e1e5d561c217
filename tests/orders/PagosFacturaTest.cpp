#include "BaseDatosPrueba.h"
#include "orders/PagosFactura.h"

namespace {
class PagosDeFactura : public PruebaBD {};

// History keeps the invoice's number as text.
QVariant numeroFacturaEn(const QString& tabla, int numero)
{
    return tabla == QLatin1String("CONGEN") ? QVariant(QString::number(numero)) : QVariant(numero);
}
} // namespace

// The open day and history keep an invoice's payments alike and are read alike: the rows of
// value, in the order written, labelled by what follows "Valor recibido" and the means.
TEST_P(PagosDeFactura, TheOpenDayAndHistoryAnswerAlike)
{
    const struct {
        const char* nombre;
        const char* medio;
        double valor;
        const char* mesa;
    } filas[] = {
        {"Valor recibido propinas", "Efectivo", -2000, "5"},
        {"Valor recibido ventas", "Efectivo", -30000, "5"},
        {"Valor recibido ventas", "Tarjeta Débito", 0, "5"},     // no value: no payment
        {"Valor recibido ventas", "Crédito Casa", -12500.5, "5"},
        {"Valor recibido ventas", "Efectivo", -99, "7"},         // another table's invoice 41
    };
    for (const QString& tabla : {QStringLiteral("COMANDAS"), QStringLiteral("CONGEN")})
        for (const auto& f : filas)
            Conn().comando(QStringLiteral("INSERT INTO %1 (NombreProducto, Detalle, Valor, Hora, Concepto, IdFactura, IdMesa) "
                                          "VALUES (?, ?, ?, '12:30:00', 'Caja Recibido', ?, ?)").arg(tabla),
                           {QString::fromUtf8(f.nombre), QString::fromUtf8(f.medio), f.valor, numeroFacturaEn(tabla, 41), QString::fromUtf8(f.mesa)});
    const QStringList esperados{QStringLiteral(" propinas Efectivo|2000.00|Valor recibido propinas|12:30:00"),
                                QStringLiteral(" ventas Efectivo|30000.00|Valor recibido ventas|12:30:00"),
                                QStringLiteral(" ventas Crédito Casa|12500.50|Valor recibido ventas|12:30:00")};
    for (const QString& tabla : {QStringLiteral("COMANDAS"), QStringLiteral("CONGEN")}) {
        QStringList leidos;
        for (const RegistroPago& p : PagosFactura::Leer(tabla, numeroFacturaEn(tabla, 41), QStringLiteral(" AND IdMesa = ?"), {QStringLiteral("5")}))
            leidos << QStringLiteral("%1|%2|%3|%4").arg(p.Etiqueta, QString::number(p.Valor.Valor(), 'f', 2), p.Concepto, p.Hora);
        EXPECT_EQ(leidos, esperados) << tabla.toStdString();
        // An invoice without payments gives one empty payment, which the bill reads as "no payments".
        const QVector<RegistroPago> ninguno = PagosFactura::Leer(tabla, numeroFacturaEn(tabla, 42));
        ASSERT_EQ(ninguno.size(), 1);
        EXPECT_TRUE(ninguno.first().Etiqueta.isEmpty());
    }
}

INSTANCIAR_MOTORES(PagosDeFactura);
