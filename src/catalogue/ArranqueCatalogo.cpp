#include "catalogue/ListaProductosVenta.h"
#include "shell/EtapaArranque.h"

// The second start-up stage loads the sale catalogue (the stage skips it in operating mode 4).
static const RegistroArranque cargaCatalogo(EtapaArranque::Paso::Catalogo, [] { CargarListaProductosVenta(); });
