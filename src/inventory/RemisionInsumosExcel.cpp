/*
 * Builds the workbook of a remission or goods receipt. RemisionInsumosHoja reads the document's
 * movements, taking the open day first and history second, and looks up each line's supply
 * standard. It hands the record from DocumentoDeRemision to HojaRemisionInsumos.
 * RemisionInsumosExcel saves that sheet under the document number. A database error while reading
 * is raised again as ErrorExcel carrying the reason.
 */
#include "inventory/RemisionInsumosExcel.h"
#include "data/ErrorBD.h"
#include "data/Runtime.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"

namespace remision_insumos_excel {

// An empty list, or a lone row with Id 0 and no code, counts as a document without lines.
bool tieneLineas(const QVector<RegistroMovimiento>& m)
{
    return !m.isEmpty() && !(m.size() == 1 && m.first().Id == 0 && m.first().Codigo.isEmpty());
}

QString fechaMostrada(const QString& fecha)
{
    const auto f = FechaDeValor(QVariant(fecha));
    // Text that FechaDeValor cannot read is shown unchanged.
    return f ? f->toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}

} // namespace remision_insumos_excel

DocumentoRemision DocumentoDeRemision(const QString& numero, const RegistroTercero& tercero, bool esRecibo,
                                      const QVector<RegistroMovimiento>& movimientos, const QVector<QString>& standares)
{
    DocumentoRemision d;
    d.emisor = EmisorEstablecimiento();
    d.numero = numero;
    d.esRecibo = esRecibo;
    if (!movimientos.isEmpty()) {
        // The date and receipt number come from the first movement, and the receipt number is "0"
        // when it is empty. With no movements, both keep their defaults.
        d.fecha = remision_insumos_excel::fechaMostrada(movimientos.first().Fecha);
        d.numeroRecibo = movimientos.first().NumeroRR.isEmpty() ? QStringLiteral("0") : movimientos.first().NumeroRR;
    }
    TerceroDocumento& t = d.tercero;
    t.id = tercero.idTercero;
    t.documento = tercero.IdDocumento;
    t.nombre = tercero.Nombre;
    t.direccion = tercero.Direccion;
    t.telefono = tercero.Telefono1;
    t.regimen = tercero.regimen;
    // With no branch chosen the branch state keeps its default. A chosen code that matches none of
    // Sucursales gives NoHallada, and the first matching branch is used.
    if (!tercero.CodigoSucursal.isEmpty()) {
        t.sucursal = TerceroDocumento::Sucursal::NoHallada;
        for (const RegistroSucursal& s : tercero.Sucursales) {
            if (s.IdSyA == tercero.CodigoSucursal) {
                t.sucursal = TerceroDocumento::Sucursal::Hallada;
                t.nombreSucursal = s.Nombre;
                t.direccionSucursal = s.Direccion;
                t.telefonoSucursal = s.Telefono;
                break;
            }
        }
    }
    for (qsizetype i = 0; i < movimientos.size(); ++i) {
        const RegistroMovimiento& m = movimientos[i];
        // standares.value(i) yields an empty text past its end, so the standards pair with lines
        // by position.
        d.lineas.append({m.Codigo, m.Nombre, m.Cantidad, m.Unidad, standares.value(i)});
    }
    return d;
}

HojaExcel RemisionInsumosHoja(const QString& Numero, const RegistroTercero& Tercero, bool EsRecibo, QString* nombre)
{
    const QString numero = Numero.trimmed();
    // The name is set before any reading, so the caller holds it even when the reading throws.
    if (nombre)
        *nombre = NombreArchivoDocumento(numero);
    const QString que = EsRecibo ? QStringLiteral("El recibo") : QStringLiteral("La remisión");
    QVector<RegistroMovimiento> movimientos;
    QVector<QString> standares;
    try {
        DAO_MovInv mov;
        // The first call reads the open day and the second reads history. History is read only
        // when the day gives no lines.
        movimientos = mov.getDocumento(numero, EsRecibo, Tercero, true);
        if (!remision_insumos_excel::tieneLineas(movimientos))
            movimientos = mov.getDocumento(numero, EsRecibo, Tercero, false);
        if (!remision_insumos_excel::tieneLineas(movimientos))
            throw ErrorExcel(QStringLiteral("%1 %2 de %3 no tiene productos en el día abierto ni en el historial")
                                 .arg(que, numero, Tercero.Nombre.isEmpty() ? QStringLiteral("ese tercero") : Tercero.Nombre));
        DAO_Inventar insumos;
        for (const RegistroMovimiento& m : movimientos)
            standares.append(m.Codigo.isEmpty() ? QString() : insumos.getInsumo(m.Codigo).Standar);
    } catch (const ErrorBD& e) {
        // The message names the document in lower case, for example "la remisión 15".
        throw ErrorExcel(QStringLiteral("No se pudo leer %1 %2: %3").arg(que.toLower(), numero, e.Descripcion()));
    }
    return HojaRemisionInsumos(DocumentoDeRemision(numero, Tercero, EsRecibo, movimientos, standares));
}

QString RemisionInsumosExcel(const QString& Numero, const RegistroTercero& Tercero, bool EsRecibo, bool)
{
    QString nombre;
    const HojaExcel hoja = RemisionInsumosHoja(Numero, Tercero, EsRecibo, &nombre);
    // The file name is the document number plus ".xlsx".
    return GuardarDocumento(hoja, nombre + QStringLiteral(".xlsx"));
}
