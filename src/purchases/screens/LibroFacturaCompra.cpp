// The supplier invoice print of the pending supplier accounts: the workbook, then the printer.
#include "data/Interlocutor.h"
#include "data/Utilidades.h"
#include "parties/screens/DialogCxPProveedores.h"
#include "purchases/FacturaCompraExcel.h"

namespace libro_factura_compra {

void imprimir(const QString& factura, int idProveedor)
{
    QString ruta;
    try {
        ruta = FacturaCompraExcel(factura, idProveedor);
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion());
        return;
    }
    ImprimirLibro(ruta);
}

} // namespace libro_factura_compra

static const bool registroLibroFacturaCompra = [] {
    DialogCxPProveedores::RegistrarLibroFactura(libro_factura_compra::imprimir);
    return true;
}();
