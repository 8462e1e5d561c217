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
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Fecha FROM COMANDAS WHERE ") + RegistroControl::Condicion());
    if (rs.Eof())
        return std::nullopt;
    const QDate d = QDate::fromString(rs.Texto(QStringLiteral("Fecha")).left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

bool DiaTrabajo::Tomar(const QDate& fecha)
{
    return ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = Cantidad WHERE %1 AND Fecha = ?").arg(RegistroControl::Condicion()),
                              {fecha}) > 0;
}

void DiaTrabajo::Avanzar(const QDate& fecha)
{
    ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE ") + RegistroControl::Condicion(), {fecha.addDays(1)});
}

void DiaTrabajo::Registrar()
{
    Enlaces::Poner(LectorFechaTrabajo::Ranura(), &DiaTrabajo::Leer, "LectorFechaTrabajo");
}
