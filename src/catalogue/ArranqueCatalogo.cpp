#include "catalogue/ListaProductosVenta.h"
#include "data/VariablesEntorno.h"
#include "shell/Acceso.h"
#include "shell/EtapaArranque.h"
#include "shell/frmPreLoad.h"

// The second start-up stage loads the sale catalogue (not in operating mode 4).
static const TareaArranque cargaCatalogo(QStringLiteral("catalogo de venta"), 50, [] {
    if (EtapaArranque::Aplica(EtapaArranque::Paso::Catalogo, ajustes().identidad.ModoFuncionamiento, ModoTerminal))
        CargarListaProductosVenta();
});
