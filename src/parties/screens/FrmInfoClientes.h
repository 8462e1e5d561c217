#pragma once
#include "parties/screens/ListaInfoTerceros.h"

// "Informacion de Clientes" and "Informacion Proveedores": the customers and the suppliers with
// their contact data, each list opening its own record dialog.
namespace InfoTerceros {
ListaInfoTerceros* FrmInfoClientes();
ListaInfoTerceros* FrmInfoProveedores();
}
