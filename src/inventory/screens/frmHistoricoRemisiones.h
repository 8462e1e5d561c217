#pragma once
#include "inventory/screens/frmRemisiones.h"

// "Historico de Remisiones": the same list, loaded on demand, every column shown.
class frmHistoricoRemisiones : public ListaRemisiones {
    Q_OBJECT
public:
    explicit frmHistoricoRemisiones(QWidget* parent = nullptr);

    BtnGeneral* ButtonSalir;
};
