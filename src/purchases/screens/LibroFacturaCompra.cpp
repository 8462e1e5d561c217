// The supplier invoice print of the pending supplier accounts: the workbook, then the printer.
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "purchases/screens/PantallasCompras.h"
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

void RegistrarLibroFacturaCompra()
{
    Enlaces::Marcar("DialogCxPProveedores::RegistrarLibroFactura");
    DialogCxPProveedores::RegistrarLibroFactura(libro_factura_compra::imprimir);
}
