#include "inventory/screens/frmHistoricoRemisiones.h"

#include "shell/screens/RegistroOpcion.h"

static const RegistroOpcion opcionFrmHistoricoRemisiones(QStringLiteral("Consultar Remisiones"), [] { return new frmHistoricoRemisiones; });

frmHistoricoRemisiones::frmHistoricoRemisiones(QWidget* parent)
    : ListaRemisiones(QStringLiteral("Historico de Remisiones"), parent)
{
}
