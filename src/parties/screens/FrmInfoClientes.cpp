/*
 * Builds the two ListaInfoTerceros windows, one for customers and one for suppliers, each from a
 * Definicion holding its texts, its DAO query, its column widths and how a chosen id opens its
 * record dialog.
 */
#include "parties/screens/FrmInfoClientes.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/dlgProveedor.h"
#include "parties/screens/dlgRegistroCliente.h"

ListaInfoTerceros* InfoTerceros::FrmInfoClientes()
{
    ListaInfoTerceros::Definicion d;
    d.caption = QStringLiteral("Informacion de Clientes");
    d.titulo = QStringLiteral("Lista de Clientes");
    d.instruccion = QStringLiteral("Haga doble clic sobre el cliente para modificarlo o clic en nuevo para agregar un cliente");
    d.exportacion = QStringLiteral("Relacion de informacion de los clientes");
    d.lista = [] { return DAO_Terceros().ListaClienteGeneral(); };
    // Six widths; the 0 hides the first column.
    d.anchos = {0, 3000, 1500, 3000, 1500, 2000};
    d.abrir = [](QWidget* padre, int id) {
        // The dialog lives on the stack and exec() blocks, with the id set beforehand so it opens
        // on that record.
        dlgRegistroCliente r(padre);
        r.idTerceroEdicion = id;
        r.exec();
    };
    // The definition is moved into a window without a parent, and the caller receives it.
    auto* w = new ListaInfoTerceros(std::move(d));
    w->setObjectName(QStringLiteral("FrmInfoClientes"));
    return w;
}

ListaInfoTerceros* InfoTerceros::FrmInfoProveedores()
{
    ListaInfoTerceros::Definicion d;
    d.caption = QStringLiteral("Informacion Proveedores");
    d.titulo = QStringLiteral("Lista de Proveedores");
    d.instruccion = QStringLiteral("Haga doble clic sobre un proveedor para modificarlo o clic en nuevo para agregar un proveedor");
    d.exportacion = QStringLiteral("Relacion de informacion de los proveedores");
    d.lista = [] { return DAO_Terceros().ListaProveedorGeneral(); };
    d.anchos = {0, 3500, 2000, 3000, 2000, 2500};
    d.abrir = [](QWidget* padre, int id) {
        dlgProveedor p(padre);
        p.idTerceroEdicion = id;
        p.exec();
    };
    auto* w = new ListaInfoTerceros(std::move(d));
    w->setObjectName(QStringLiteral("FrmInfoProveedores"));
    return w;
}

