/*
 * Reads the reservation book RESERVAS and checks the fields a person types for a reservation. Rows
 * are turned into clsReserva values by leer. coleccion and CargarReserva then pass them through
 * repartirAbonos, which fills each deposit's split by means from the sums in the ledger table
 * CXPG. Day arguments given as text go through FechaSql before they are bound. ConsultarDia hands
 * back its Recordset with the Pago column already rewritten as currency text. Messages to the
 * person go through MsgInformacion, and the reader still receives a value it can test.
 */
#include "reservations/DAO_Reservas.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

// The queries below spell 'Pendiente' inside their SQL, so changing this constant does not change
// what they select.
const QString DAO_Reservas::Pendiente = QStringLiteral("Pendiente");
const QString DAO_Reservas::Cumplida = QStringLiteral("Cumplida");

namespace dao_reservas {

const QString TituloDatos = QStringLiteral("Datos de Registro");

// A value that cannot be read as a date becomes an invalid QDate instead of failing the row.
QDate fecha(const QVariant& v)
{
    return FechaDeValor(v).value_or(QDate());
}

// Reads only the current row. The three deposit parts keep their defaults until repartirAbonos
// fills them.
clsReserva leer(const Recordset& rs)
{
    clsReserva r;
    r.idCodigo = int(rs.Entero(QStringLiteral("IdCodigo")));
    r.Fecha = fecha(rs.Field(QStringLiteral("Fecha")));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.Telefono = rs.Texto(QStringLiteral("Telefono"));
    r.FechaReserva = fecha(rs.Field(QStringLiteral("FechaReserva")));
    r.Hora = rs.Texto(QStringLiteral("Hora"));
    r.Personas = qint16(rs.Entero(QStringLiteral("Personas")));
    r.Abono = rs.Doble(QStringLiteral("Abono"));
    r.Detalles = rs.Texto(QStringLiteral("Detalles"));
    r.Mesa = rs.Texto(QStringLiteral("Mesa"));
    r.estado = rs.Texto(QStringLiteral("Estado"));
    r.especie = rs.Texto(QStringLiteral("Especie"));
    return r;
}

// The first day of the month and the first of the next, for a range that an index serves.
std::pair<QString, QString> mes(int m, int a)
{
    // Together the two bounds form a half-open range. For month 12, addMonths carries the upper
    // bound to the first of month 1 of year a+1.
    const QDate d(a, m, 1);
    return {d.toString(Qt::ISODate), d.addMonths(1).toString(Qt::ISODate)};
}

} // namespace dao_reservas

// The tests run in order on sums. For 0, 50 and 0 the total is above zero and efectivo+tarjeta is
// 50, but efectivo+consignacion is 0, so the result is "Tarjeta". Because the first test is
// negated, a NaN total also gives "".
QString DAO_Reservas::EtiquetaMedios(double efectivo, double tarjeta, double consignacion)
{
    if (!(efectivo + tarjeta + consignacion > 0))
        return {};
    if (efectivo + tarjeta == 0)
        return QStringLiteral("Consignacion");
    if (efectivo + consignacion == 0)
        return QStringLiteral("Tarjeta");
    if (tarjeta + consignacion == 0)
        return QStringLiteral("Efectivo");
    return QStringLiteral("Mixto");
}

int DAO_Reservas::PersonasDeTexto(const QString& texto)
{
    // NumeroDeTexto is reached only for text that EsNumerico accepts. The 0 to 32767 bound matches
    // the qint16 that leer stores, so "40000" gives -1.
    const std::optional<double> n = EsNumerico(texto) ? NumeroDeTexto(texto) : std::nullopt;
    if (!n || *n < 0 || *n > 32767)
        return -1;
    return int(Dinero::RedondearCifra(*n));
}

DAO_Reservas::Campo DAO_Reservas::ValidarDatos(const QString& nombre, const QString& personas, const QString& mesa,
                                               const QDate& fechaReserva)
{
    // Checks run in screen order and stop at the first failure, which the caller can use to focus
    // that field.
    if (nombre.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe seleccionar un cliente para la reserva"), dao_reservas::TituloDatos);
        return Campo::Nombre;
    }
    // Testing EsNumerico first means empty or non-numeric text gets this message instead of the
    // one LeerNumero reports.
    if (!EsNumerico(personas)) {
        MsgInformacion(QStringLiteral("Falta el Numero de Personas"), dao_reservas::TituloDatos);
        return Campo::Personas;
    }
    if (const LecturaNumero l = LeerNumero(personas, ClaseNumero::Personas); !l) {
        MsgInformacion(l.falta, dao_reservas::TituloDatos);
        return Campo::Personas;
    }
    if (mesa.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Falta el Numero de la mesa"), dao_reservas::TituloDatos);
        return Campo::Mesa;
    }
    // An invalid date is refused with the same message as a date before the working date.
    if (!fechaReserva.isValid() || fechaReserva < FechaTrabajo()) {
        MsgInformacion(QStringLiteral("Fecha de la reserva no puede ser menor a la fecha del sistema"), dao_reservas::TituloDatos);
        return Campo::Fecha;
    }
    return Campo::Ninguno;
}

qint16 DAO_Reservas::getNumReservasHoy()
{
    // Hora is stored "HH:mm" everywhere, so texts compare as times.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) AS cnt FROM RESERVAS WHERE FechaReserva = ? AND Hora >= ?"),
                                    {FechaTrabajo().toString(Qt::ISODate), QTime::currentTime().toString(QStringLiteral("HH:mm"))});
    // Every state is counted, not only pending ones. With no row the count is 0.
    return rs.Eof() ? 0 : qint16(rs.Entero(QStringLiteral("cnt")));
}

QStringList DAO_Reservas::ListaResevas(int cMonth, int cYear)
{
    // An out-of-range month gives the same one-empty-text list that a month with no reservations
    // gives.
    if (cMonth < 1 || cMonth > 12)
        return {QString()};
    const auto [desde, hasta] = dao_reservas::mes(cMonth, cYear);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT FechaReserva AS RFECHA FROM RESERVAS WHERE FechaReserva >= ? AND FechaReserva < ? "
                                                   "GROUP BY FechaReserva ORDER BY FechaReserva"),
                                    {desde, hasta});
    QStringList dias;
    for (; !rs.Eof(); rs.MoveNext())
        dias << FechaSql(rs.Field(QStringLiteral("RFECHA")));
    return dias.isEmpty() ? QStringList{QString()} : dias;
}

Recordset DAO_Reservas::ConsultarDia(const QString& fecha, bool soloValidas)
{
    const QString dia = FechaSql(fecha);
    Recordset rs = soloValidas
        ? ConnAdmin->Query(QStringLiteral("SELECT IdCodigo, Nombre, Abono AS Pago, Detalles, Mesa, Fecha AS \"Fecha Registro\", Abono "
                                          "FROM RESERVAS WHERE FechaReserva = ? AND Estado = 'Pendiente' ORDER BY Hora, IdCodigo"),
                           {dia})
        : ConnAdmin->Query(QStringLiteral("SELECT Nombre, Telefono, Hora, Personas, Abono AS Pago, Detalles, Mesa, Especie, Estado, "
                                          "IdCodigo FROM RESERVAS WHERE FechaReserva = ? ORDER BY Hora, IdCodigo"),
                           {dia});
    // The deposit shows as money; the number stays in Abono for whoever takes it.
    const int pago = rs.FieldIndex(QStringLiteral("Pago"));
    // Both queries select Pago, so the index is valid in either branch. The rows are rewritten in
    // place in the Recordset that is returned.
    for (QVariantList& fila : rs.datos()->filas)
        fila[pago] = FormatoValor(ValorNumerico(fila[pago]), QStringLiteral("Currency"));
    return rs;
}

// All rows are read into a vector first so repartirAbonos can fill them through pointers. Only
// then is each one moved into the collection under its number as text.
ColeccionOrdenada<clsReserva> DAO_Reservas::coleccion(const QString& sql, const Parametros& p)
{
    Recordset rs = ConnAdmin->Query(sql, p);
    std::vector<clsReserva> reservas;
    for (; !rs.Eof(); rs.MoveNext())
        reservas.push_back(dao_reservas::leer(rs));
    repartirAbonos(reservas);
    ColeccionOrdenada<clsReserva> c;
    for (clsReserva& r : reservas)
        c.Add(QString::number(r.idCodigo), std::move(r));
    return c;
}

void DAO_Reservas::repartirAbonos(std::vector<clsReserva>& reservas)
{
    // One reading of the ledger for the whole list: the sum of each means of each reservation.
    QHash<QString, clsReserva*> porNumero;
    // Only reservations with a positive Abono are looked up; the others keep zero parts. The
    // pointers stay valid because the vector is not resized here.
    for (clsReserva& r : reservas)
        if (r.Abono > 0)
            porNumero.insert(QString::number(r.idCodigo), &r);
    const QStringList numeros = porNumero.keys();
    // Keys are sent in batches. For example, 450 numbers become three queries of 200, 200 and 50
    // placeholders.
    constexpr int Tanda = 200;
    for (int i = 0; i < numeros.size(); i += Tanda) {
        const QStringList tanda = numeros.mid(i, Tanda);
        // The leading 1 binds IdEmpleado, which comes before the IN list in the SQL.
        Parametros p{1};
        for (const QString& n : tanda)
            p << n;
        QStringList marcas;
        marcas.fill(QStringLiteral("?"), tanda.size());
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdFactura, IdProducto, SUM(Valor) AS Val FROM CXPG WHERE IdEmpleado = ? "
                                                       "AND IdFactura IN (%1) GROUP BY IdFactura, IdProducto")
                                            .arg(marcas.join(QStringLiteral(", "))),
                                        p);
        for (; !rs.Eof(); rs.MoveNext()) {
            // IdFactura is trimmed before it is matched against the number text. Ledger rows for
            // reservations not in this list are skipped.
            clsReserva* r = porNumero.value(rs.Texto(QStringLiteral("IdFactura")).trimmed());
            if (!r)
                continue;
            const QString medio = rs.Texto(QStringLiteral("IdProducto"));
            // Sums are taken as magnitudes. Any means other than Efectivo or Tarjeta, compared
            // without case, is counted as consignacion.
            const double v = std::abs(rs.Doble(QStringLiteral("Val")));
            if (medio.compare(QLatin1String("Efectivo"), Qt::CaseInsensitive) == 0)
                r->AbonoEfectivo += v;
            else if (medio.compare(QLatin1String("Tarjeta"), Qt::CaseInsensitive) == 0)
                r->AbonoTarjeta += v;
            else
                r->AbonoConsignacion += v;
        }
    }
}

ColeccionOrdenada<clsReserva> DAO_Reservas::RegistroDia(const QString& fecha)
{
    // This filters on Fecha, the day of registration, not on FechaReserva.
    return coleccion(QStringLiteral("SELECT * FROM RESERVAS WHERE Fecha = ? ORDER BY IdCodigo"), {FechaSql(fecha)});
}

int DAO_Reservas::NuevoIdReserva()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(IdCodigo) AS ID FROM RESERVAS"));
    return int(rs.Entero(QStringLiteral("ID"))) + 1;
}

bool DAO_Reservas::ContadorReservasDia(const QString& fecha)
{
    // LIMIT 1 is enough because only the existence of a row is needed.
    return !ConnAdmin->Query(QStringLiteral("SELECT IdCodigo FROM RESERVAS WHERE FechaReserva = ? AND Estado = 'Pendiente' LIMIT 1"),
                             {FechaSql(fecha)})
                .Eof();
}

clsReserva DAO_Reservas::CargarReserva(int idReserva)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {idReserva});
    if (rs.Eof()) {
        MsgInformacion(QStringLiteral("No existe la reserva %1").arg(idReserva));
        return {};
    }
    // The row is wrapped in a vector because repartirAbonos works on vectors.
    std::vector<clsReserva> r{dao_reservas::leer(rs)};
    repartirAbonos(r);
    return r[0];
}

QString DAO_Reservas::getDetalleHoy()
{
    return getDetalleHoy(FechaTrabajo());
}

QString DAO_Reservas::getDetalleHoy(const QDate& fechaTrabajo)
{
    // Lines are joined with CRLF. The name is cut to 10 characters and the details to 60, and a
    // null Personas shows as nothing before " Personas".
    QString r = QStringLiteral("Las Reservas para hoy son :\r\n");
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Hora, Nombre, Personas, Detalles FROM RESERVAS WHERE FechaReserva = ? "
                                                   "ORDER BY Hora, IdCodigo"),
                                    {fechaTrabajo.toString(Qt::ISODate)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant personas = rs.Field(QStringLiteral("Personas"));
        r += QStringLiteral("\r\n") + rs.Texto(QStringLiteral("Hora")) + QStringLiteral("   ")
            + rs.Texto(QStringLiteral("Nombre")).left(10) + QStringLiteral("     ")
            + (personas.isNull() ? QString() : QString::number(personas.toLongLong())) + QStringLiteral(" Personas  ")
            + rs.Texto(QStringLiteral("Detalles")).left(60);
    }
    return r;
}

ColeccionOrdenada<clsReserva> DAO_Reservas::SinCumplir()
{
    // Only pending reservations registered strictly before the working date qualify, newest
    // registration first, at most 15.
    return coleccion(QStringLiteral("SELECT * FROM RESERVAS WHERE Estado = 'Pendiente' AND Fecha < ? ORDER BY Fecha DESC, IdCodigo DESC LIMIT 15"),
                     {FechaTrabajo().toString(Qt::ISODate)});
}
