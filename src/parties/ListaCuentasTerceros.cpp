/*
 * Builds the table for the third-party account list in one of two modes. The debtors mode takes
 * the aged portfolio from DAO_CxPg and adds the days overdue for each entry. The balances mode
 * turns the screen option into four role flags, calls ListaDeudas and colours each row by the sign
 * of its total. Helpers turn cell texts into ids and colours.
 */
#include "parties/ListaCuentasTerceros.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "parties/DAO_CxPg.h"
#include "parties/LibroCuentas.h"

QStringList ListaCuentasTerceros::Opciones()
{
    return {QStringLiteral("Otros"), QStringLiteral("Clientes"), QStringLiteral("Proveedores"), QStringLiteral("Empleados"),
            QStringLiteral("Todos")};
}

ListaCuentasTerceros::Roles ListaCuentasTerceros::RolesDe(int opcion)
{
    Roles r;
    r.clientes = opcion == Clientes;
    r.proveedores = opcion == Proveedores;
    r.empleados = opcion == Empleados;
    r.otros = opcion == Otros;
    return r;
}

int ListaCuentasTerceros::DiasMora(const QString& fechaPago, const QDate& fechaTrabajo)
{
    const auto f = FechaDeValor(fechaPago);
    // A due date or working date that is missing or invalid gives 0 days.
    if (!f || !f->isValid() || !fechaTrabajo.isValid())
        return 0;
    // The difference is clamped at zero. A due date ten days before the working date gives 10, and
    // one ten days after gives 0.
    return int(std::max<qint64>(0, f->daysTo(fechaTrabajo)));
}

ListaCuentasTerceros::Color ListaCuentasTerceros::ColorSaldo(const QString& total)
{
    const auto v = NumeroDeTexto(total);
    if (!v)
        return Color::Ninguno;
    // A total of zero counts as green.
    return *v >= 0 ? Color::Verde : Color::Rojo;
}

int ListaCuentasTerceros::IdDeFila(const QString& celda)
{
    bool ok = false;
    const int id = celda.trimmed().toInt(&ok);
    // A cell that fails to parse, such as a heading, gives 0.
    return ok ? id : 0;
}

ListaCuentasTerceros::Tabla ListaCuentasTerceros::CargarListaTerceros(bool verDeudores, int opcion, const QDate& fechaTrabajo)
{
    Tabla t;
    DAO_CxPg cxpg;
    if (verDeudores) {
        t.titulos = {QStringLiteral("id"), QStringLiteral("Nombre"), QStringLiteral("Documento"), QStringLiteral("Valor"),
                     QStringLiteral("Fecha Pago"), QStringLiteral("Días de Mora")};
        t.anchos = {0, 5200, 2000, 2400, 1800, 1800};
        const QVector<RegistroCxPg> deudores = cxpg.getCarteraPorEdades();
        // A first entry with no name means there are no debtors. Only the titles and widths are
        // returned.
        if (deudores.first().Nombre.isEmpty())
            return t;
        for (const RegistroCxPg& d : deudores) {
            const auto fecha = FechaDeValor(d.FechaPago);
            // A due date that parses is shown as dd/MM/yyyy. One that does not is shown as stored.
            t.filas.append({QString::number(d.IdEmpleado), d.Nombre, d.Documento, d.Valor.Texto(),
                            fecha ? fecha->toString(QStringLiteral("dd/MM/yyyy")) : d.FechaPago,
                            QString::number(DiasMora(d.FechaPago, fechaTrabajo))});
            // Debtor rows are never coloured.
            t.colores.append(Color::Ninguno);
        }
        return t;
    }
    const Roles r = RolesDe(opcion);
    // The flags are passed in ListaDeudas' own order: clientes, proveedores, empleados, otros.
    Recordset rs = cxpg.ListaDeudas(r.clientes, r.proveedores, r.empleados, r.otros);
    t.titulos = {QStringLiteral("IDEMPLEADO"), QStringLiteral("NOMBRE"), QStringLiteral("Documento"), QStringLiteral("TOTAL")};
    t.anchos = {0, 6600, 2400, 2800};
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString total = rs.Texto(QStringLiteral("TOTAL"));
        t.filas.append({rs.Texto(QStringLiteral("IDEMPLEADO")), rs.Texto(QStringLiteral("NOMBRE")), rs.Texto(QStringLiteral("Documento")), total});
        // Colours stay parallel to the rows, one per appended row.
        t.colores.append(ColorSaldo(total));
    }
    return t;
}
