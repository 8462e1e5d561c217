/*
 * Writes rows into the CORRECCIONES audit table and answers two questions about invoices from it.
 * A FilaCorreccion holds one QVariant per column. insercion turns any number of rows into a single
 * INSERT whose column list is the union of the columns the rows set, binding each set value and
 * writing NULL for the rest. Generica fills the usual row from the working date, the current time
 * and the signed-in user. Anotar and AnotarVarias store rows through the shared ConnAdmin.
 */
#include "shell/BitacoraCorrecciones.h"
#include "data/FechaTrabajo.h"
#include "data/clsConnAdmin.h"
#include "shell/EntornoComandas.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace bitacora_correcciones {

// The invoice number is read through a double and truncated: " 12.7 " gives 12, and empty or
// non-numeric text gives 0.
qlonglong numeroFactura(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? qlonglong(v) : 0;
}

using Columna = QVariant FilaCorreccion::*;

// Every column of a row, as the table names it.
const std::array<std::pair<const char*, Columna>, 16> Columnas{{
    {"idMesa", &FilaCorreccion::idMesa},
    {"NombreProducto", &FilaCorreccion::NombreProducto},
    {"Cantidad", &FilaCorreccion::Cantidad},
    {"Valor", &FilaCorreccion::Valor},
    {"Fecha", &FilaCorreccion::Fecha},
    {"Hora", &FilaCorreccion::Hora},
    {"Estado", &FilaCorreccion::Estado},
    {"Mesero", &FilaCorreccion::Mesero},
    {"Responsable", &FilaCorreccion::Responsable},
    {"Concepto", &FilaCorreccion::Concepto},
    {"IdProducto", &FilaCorreccion::IdProducto},
    {"idFactura", &FilaCorreccion::idFactura},
    {"HoraCorrec", &FilaCorreccion::HoraCorrec},
    {"Especie", &FilaCorreccion::Especie},
    {"Detalle", &FilaCorreccion::Detalle},
    {"idgenerado", &FilaCorreccion::idgenerado},
}};

// The INSERT of the rows over the columns any of them gives; a column one row lacks is NULL there.
QString insercion(const QVector<FilaCorreccion>& filas, Parametros& p)
{
    // A column enters the statement when at least one row gives it a valid value, and columns
    // follow the order of Columnas.
    QStringList nombres;
    QVector<Columna> usadas;
    for (const auto& [nombre, columna] : Columnas)
        if (std::any_of(filas.cbegin(), filas.cend(), [c = columna](const FilaCorreccion& f) { return (f.*c).isValid(); })) {
            nombres << QLatin1String(nombre);
            usadas << columna;
        }
    QStringList valores;
    // Values are appended to p in the same row-then-column order as the ? marks, so positional
    // binding lines them up. Row A with idMesa and Fecha and row B with Valor and Fecha give
    // columns idMesa, Valor, Fecha and "(?, NULL, ?), (NULL, ?, ?)", binding A.idMesa, A.Fecha,
    // B.Valor and B.Fecha.
    for (const FilaCorreccion& f : filas) {
        QStringList marcas;
        for (Columna c : usadas) {
            if ((f.*c).isValid()) {
                marcas << QStringLiteral("?");
                p << f.*c;
            } else {
                marcas << QStringLiteral("NULL");
            }
        }
        valores << QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QStringLiteral("INSERT INTO CORRECCIONES (") + nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ")
         + valores.join(QStringLiteral(", "));
}

} // namespace bitacora_correcciones

FilaCorreccion FilaCorreccion::DeLinea(const Recordset& linea)
{
    FilaCorreccion fila;
    // Only these seven columns are copied; Estado, Responsable, Concepto and the rest stay
    // invalid, and so go unwritten unless the caller sets them.
    fila.idMesa = linea.Field(QStringLiteral("IdMesa"));
    fila.NombreProducto = linea.Field(QStringLiteral("NombreProducto"));
    fila.Cantidad = linea.Field(QStringLiteral("Cantidad"));
    fila.Valor = linea.Field(QStringLiteral("Valor"));
    fila.Fecha = linea.Field(QStringLiteral("Fecha"));
    fila.Hora = linea.Field(QStringLiteral("Hora"));
    fila.Mesero = linea.Field(QStringLiteral("Mesero"));
    return fila;
}

qlonglong BitacoraCorrecciones::Anotar(const FilaCorreccion& fila)
{
    Parametros p;
    // A one-row vector goes through the same builder, and the key comes from the connection's
    // Insert.
    const QString sql = bitacora_correcciones::insercion({fila}, p);
    return ConnAdmin->Insert(sql, p);
}

Recordset BitacoraCorrecciones::AnotarVarias(const QVector<FilaCorreccion>& filas)
{
    Parametros p;
    const QString sql = bitacora_correcciones::insercion(filas, p);
    // RETURNING * hands back every column of each stored row, including those the database fills
    // in, within the same statement.
    return ConnAdmin->Query(sql + QStringLiteral(" RETURNING *"), p);
}

bool BitacoraCorrecciones::FacturaAnulada(double idFactura)
{
    // Any row naming the invoice counts, whatever its Estado; the double is truncated to an
    // integer before it is bound.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idComanda FROM CORRECCIONES WHERE idFactura = ? LIMIT 1"),
                                    {qlonglong(idFactura)});
    return !rs.Eof();
}

bool BitacoraCorrecciones::FacturaReversada(int idFactura)
{
    // Unlike FacturaAnulada, only a row whose Estado is exactly 'Factura Reversada' counts.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idComanda FROM CORRECCIONES WHERE idFactura = ? AND Estado = 'Factura Reversada' LIMIT 1"),
                                    {idFactura});
    return !rs.Eof();
}

void BitacoraCorrecciones::registrar(const QString& NombreProducto, const QString& Concepto, const QString& Tabla, double Cantidad,
                                     const QString& idFactura, const QString& idmesa)
{
    // The key of the new row is discarded.
    Anotar(Generica(NombreProducto, Concepto, Tabla, Cantidad, idFactura, idmesa));
}

FilaCorreccion BitacoraCorrecciones::Generica(const QString& NombreProducto, const QString& Concepto, const QString& Tabla, double Cantidad,
                                              const QString& idFactura, const QString& idmesa)
{
    FilaCorreccion fila;
    fila.Hora = EntornoComandas::HoraActual();
    fila.Fecha = FechaTrabajoTexto();
    fila.Valor = 0;
    fila.NombreProducto = NombreProducto;
    fila.Cantidad = Cantidad;
    fila.Concepto = Concepto;
    fila.Responsable = EntornoComandas::NombreUsuario();
    // The Tabla argument is stored in the Estado column.
    fila.Estado = Tabla;
    // The invoice text goes through numeroFactura, so an empty id is stored as 0 rather than NULL.
    fila.idFactura = bitacora_correcciones::numeroFactura(idFactura);
    fila.idMesa = idmesa;
    return fila;
}
