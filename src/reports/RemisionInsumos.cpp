/*
 * Prints the remission or reception document of a stock movement and registers the printers the
 * remission screens use. Documento reads the movement's lines for the number and third party, then
 * writes the header and the party block. It adds a cost row and a quantity row per line, then the
 * cost total and a signature line. Imprimir checks for a printer and sends the document. Impresa
 * wraps this and the workbook export behind ImpresionRemision, and RegistrarImpresionRemision
 * installs it.
 */
#include "reports/RemisionInsumos.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "export/ImpresionHoja.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/ImpresionRemision.h"
#include "inventory/RemisionInsumosExcel.h"
#include "pos_printing/DisenoPos.h"
#include "reports/MarcoInforme.h"

#include <QDir>
#include <cmath>

DocumentoPos RemisionInsumos::Documento(int numero, const RegistroTercero& tercero, bool recibo, bool hoy)
{
    using namespace MarcoInforme;
    QVector<RegistroMovimiento> lineas = DAO_MovInv().getDocumento(numero, recibo, tercero, hoy);
    // A document with no lines still prints one default-built line, so the table and its total
    // always have a row.
    if (lineas.isEmpty())
        lineas.resize(1);
    const ContextoImpresion c = ContextoImpresion::Actual();
    DocumentoPos d;
    DisenoPos::ImprimirEncabezado(d, c, true);
    DisenoPos::ImprimeLineas(d, ajustes().identidad.DireccionEstablecimiento, 40, 2, 0);
    d.Vacia();
    DisenoPos::ImprimeLineas(d, recibo ? QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS") : QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS"), 40,
                             2, 0);
    d.Vacia();
    d.Fila(QStringLiteral("Documento #: ") + Numero(numero));
    d.Fila(QStringLiteral("Fecha ") + ContextoImpresion::FechaTrabajoImpresa() + QStringLiteral(" Hora ") + c.Hora());
    d.Vacia();
    d.Negrita(true);
    d.Fila(recibo ? QStringLiteral("Datos Origen:") : QStringLiteral("Datos Destino:"));
    d.Negrita(false);
    Regla(d);
    // A third party with id 0 prints no party block.
    if (tercero.idTercero != 0) {
        QStringList bloque;
        const QString sucursal = tercero.CodigoSucursal.trimmed();
        // With a branch code, only the branch whose IdSyA matches is printed; when none matches,
        // the block stays empty and nothing about the party prints.
        if (!sucursal.isEmpty()) {
            for (const RegistroSucursal& s : tercero.Sucursales)
                if (s.IdSyA == sucursal) {
                    bloque = {tercero.Nombre, QStringLiteral("Sucursal: ") + s.Nombre, QStringLiteral("Nit/Cedula: ") + tercero.IdDocumento,
                              QStringLiteral("Dirección: ") + s.Direccion, QStringLiteral("Telefono: ") + s.Telefono};
                    break;
                }
        } else {
            bloque = {tercero.Nombre, QStringLiteral("Nit/Cedula: ") + tercero.IdDocumento, QStringLiteral("Dirección: ") + tercero.Direccion,
                      QStringLiteral("Cliente: ") + QString::number(tercero.idTercero), QStringLiteral("Telefono: ") + tercero.Telefono1};
        }
        for (const QString& l : bloque)
            d.Fila(l.toUpper());
    }
    d.Vacia();
    // Each line's cost beside its code, and their total: the amount the third party's account
    // is booked with, which the person who signs must be able to read.
    d.Fila({ItemPos{QStringLiteral("CODIGO"), 1}, ADerecha(QStringLiteral("COSTO"), 40)});
    d.Fila({ItemPos{QStringLiteral("NOMBRE"), 1}, ItemPos{QStringLiteral("CNT"), 27}, ItemPos{QStringLiteral("MEDIDA"), 34}});
    Regla(d);
    ::Dinero total;
    for (const RegistroMovimiento& m : lineas) {
        // Costs and quantities print without sign, so received and sent documents show the same
        // positive figures.
        const ::Dinero costo = Importe(m.Costo).Abs();
        total += costo;
        // The code is printed as a number through DisenoPos::Numero.
        d.Fila({ItemPos{Numero(m.Codigo.toDouble()), 1}, ADerecha(Monto(costo), 40)});
        // Quantities keep the decimals they have (1.5 prints 1,5).
        d.Fila({ItemPos{m.Nombre, 1}, ADerecha(Cantidad(std::abs(m.Cantidad)), 30), ADerecha(m.Unidad, 40)});
    }
    Regla(d);
    LineaMonto(d, QStringLiteral("TOTAL"), Monto(total));
    Vacias(d, 5);
    // A 36-character underscore line for the receiver's signature.
    d.Fila(QString(36, QLatin1Char('_')));
    d.Fila(QStringLiteral("ACEPTADA POR"));
    d.Vacia();
    DisenoPos::InfoPelmar(d);
    return d;
}

bool RemisionInsumos::Imprimir(int numero, const RegistroTercero& tercero, bool recibo, bool hoy)
{
    if (!MarcoInforme::HayImpresora())
        return false;
    return MarcoInforme::Enviar(Documento(numero, tercero, recibo, hoy),
                                recibo ? QStringLiteral("RECEPCION DE INSUMOS") : QStringLiteral("REMISION DE INSUMOS"));
}

namespace remision_insumos {

class Impresa : public ImpresionRemision {
public:
    void RemisionInsumos(qlonglong numero, const RegistroTercero& tercero, bool esRecibo, bool hoy) override
    {
        // A job that fails on its way is told by the frame itself.
        if (!MarcoInforme::HayImpresora()) {
            // Without a printer, the person is told which document was not printed, and nothing is
            // sent.
            MsgInformacion(QStringLiteral("No hay impresora disponible: el documento %1 no se imprimió").arg(numero));
            return;
        }
        ::RemisionInsumos().Imprimir(int(numero), tercero, esRecibo, hoy);
    }
    QString RemisionInsumosExcel(const QString& numero, const RegistroTercero& tercero, bool esRecibo, bool) override
    {
        QString nombre;
        HojaExcel hoja;
        // A sheet that cannot be built shows its message and returns an empty path, so the caller
        // gets no file.
        try {
            hoja = ::RemisionInsumosHoja(numero, tercero, esRecibo, &nombre);
        } catch (const ErrorExcel& e) {
            MsgInformacion(e.Descripcion());
            return QString();
        }
        GuardarEImprimirHoja(hoja, nombre);
        // The returned path is the saved workbook in the documents folder, named nombre plus
        // ".xlsx".
        return QDir(CarpetaDocumentos()).filePath(nombre + QStringLiteral(".xlsx"));
    }
};

} // namespace remision_insumos

void RegistrarImpresionRemision()
{
    setImpresionRemision(std::make_shared<remision_insumos::Impresa>());
}
