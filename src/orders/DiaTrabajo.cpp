#include "orders/DiaTrabajo.h"
#include "data/Enlaces.h"
#include "data/FechaTrabajo.h"
#include "data/clsConnAdmin.h"
#include "orders/RegistroControl.h"
#include "orders/LibroComandas.h"

#include <functional>

const QString& RegistroControl::Nombre()
{
    static const QString nombre = QStringLiteral("Registro de Control");
    return nombre;
}

const QString& RegistroControl::Condicion()
{
    static const QString condicion = QStringLiteral("NombreProducto = '%1'").arg(Nombre());
    return condicion;
}

namespace {
thread_local std::optional<QDate> diaCerrandose;

// Inside one transaction the date is read once: a sale asks for it several times, and all its
// rows belong to one day anyway.
struct LecturaEnTransaccion {
    const clsConnAdmin* conexion = nullptr;
    quint64 serie = 0;
    std::optional<QDate> fecha;
};
thread_local LecturaEnTransaccion enTransaccion;

std::optional<QDate> fechaDe(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    const QString t = v.toString().left(10);
    // The stored form is read by hand: Qt's format parser costs more than the statement that read it.
    const auto digito = [&t](int i) { return t.at(i) >= u'0' && t.at(i) <= u'9'; };
    const auto numero = [&t](int desde, int cuantos) {
        int n = 0;
        for (int i = desde; i < desde + cuantos; ++i)
            n = n * 10 + (t.at(i).unicode() - u'0');
        return n;
    };
    QDate d;
    if (t.size() == 10 && t.at(4) == u'-' && t.at(7) == u'-' && digito(0) && digito(1) && digito(2) && digito(3) && digito(5) && digito(6)
        && digito(8) && digito(9))
        d = QDate(numero(0, 4), numero(5, 2), numero(8, 2));
    else
        d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QDate> leerFila()
{
    return fechaDe(ConnAdmin->Query(QStringLiteral("SELECT ") + DiaTrabajo::Subconsulta() + QStringLiteral(" AS Fecha")).Field(0));
}

// The date of the caller's open transaction: the first reading in it stands for all of it.
std::optional<QDate> deLaTransaccion(const clsConnAdmin* c, const std::function<std::optional<QDate>()>& leer)
{
    if (enTransaccion.conexion != c || enTransaccion.serie != c->SerieTransaccion())
        enTransaccion = {c, c->SerieTransaccion(), leer()};
    return enTransaccion.fecha;
}
}

DiaTrabajo::Cierre::Cierre(const QDate& fecha)
{
    diaCerrandose = fecha;
}

DiaTrabajo::Cierre::~Cierre()
{
    diaCerrandose.reset();
}

std::optional<QDate> DiaTrabajo::Leer()
{
    if (diaCerrandose)
        return diaCerrandose;
    if (!ConnAdmin)
        return std::nullopt;
    const clsConnAdmin* c = &*ConnAdmin;
    return c->EnTransaccion() ? deLaTransaccion(c, leerFila) : leerFila();
}

QString DiaTrabajo::Subconsulta()
{
    // One control row; LIMIT keeps a stray second one from failing the statement that asks.
    static const QString sql = QStringLiteral("(SELECT Fecha FROM COMANDAS WHERE %1 LIMIT 1)").arg(RegistroControl::Condicion());
    return sql;
}

QDate DiaTrabajo::DeLectura(const QVariant& leida)
{
    std::optional<QDate> f = diaCerrandose;
    if (!f && ConnAdmin && ConnAdmin->EnTransaccion())
        f = deLaTransaccion(&*ConnAdmin, [&leida] { return fechaDe(leida); });
    else if (!f)
        f = fechaDe(leida);
    // As FechaTrabajo(): a database without a date works on today's (asked only then).
    return f ? *f : QDate::currentDate();
}

std::optional<QDate> DiaTrabajo::Guardada(const QVariant& leida)
{
    return fechaDe(leida);
}

bool DiaTrabajo::Tomar(const QDate& fecha)
{
    return LibroComandas::TomarDia(fecha);
}

void DiaTrabajo::Avanzar(const QDate& fecha)
{
    enTransaccion = {};
    LibroComandas::FijarFecha(fecha.addDays(1));
}

void DiaTrabajo::Registrar()
{
    Enlaces::Poner(LectorFechaTrabajo::Ranura(), &DiaTrabajo::Leer, "LectorFechaTrabajo");
}
