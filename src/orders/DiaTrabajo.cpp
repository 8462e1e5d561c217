#include "orders/DiaTrabajo.h"
#include "data/Enlaces.h"
#include "data/FechaTrabajo.h"
#include "data/clsConnAdmin.h"
#include "orders/RegistroControl.h"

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

std::optional<QDate> leerFila()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Fecha FROM COMANDAS WHERE ") + RegistroControl::Condicion());
    if (rs.Eof())
        return std::nullopt;
    const QDate d = QDate::fromString(rs.Texto(QStringLiteral("Fecha")).left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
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
    if (!c->EnTransaccion())
        return leerFila();
    if (enTransaccion.conexion != c || enTransaccion.serie != c->SerieTransaccion())
        enTransaccion = {c, c->SerieTransaccion(), leerFila()};
    return enTransaccion.fecha;
}

bool DiaTrabajo::Tomar(const QDate& fecha)
{
    return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = Cantidad WHERE %1 AND Fecha = ?").arg(RegistroControl::Condicion()),
                              {fecha}) > 0;
}

void DiaTrabajo::Avanzar(const QDate& fecha)
{
    enTransaccion = {};
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE ") + RegistroControl::Condicion(), {fecha.addDays(1)});
}

void DiaTrabajo::Registrar()
{
    Enlaces::Poner(LectorFechaTrabajo::Ranura(), &DiaTrabajo::Leer, "LectorFechaTrabajo");
}
