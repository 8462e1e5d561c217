// The supplier invoice print of the pending supplier accounts: the workbook kept, the sheet to the printer.
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "purchases/screens/PantallasCompras.h"
#include "export/ImpresionHoja.h"
#include "parties/screens/DialogCxPProveedores.h"
#include "purchases/FacturaCompraExcel.h"

namespace libro_factura_compra {

void imprimir(const QString& factura, int idProveedor)
{
    QString nombre;
    HojaExcel hoja;
    try {
        hoja = FacturaCompraHoja(factura, idProveedor, &nombre);
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion());
        return;
    }
    GuardarEImprimirHoja(hoja, nombre);
}

} // namespace libro_factura_compra

void RegistrarLibroFacturaCompra()
{
    Enlaces::Marcar("DialogCxPProveedores::RegistrarLibroFactura");
    DialogCxPProveedores::RegistrarLibroFactura(libro_factura_compra::imprimir);
}
