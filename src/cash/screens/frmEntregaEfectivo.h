#pragma once
#include "cash/TrasladoEfectivo.h"

#include <QWidget>

class BotonTactil;
class QGroupBox;
class QLineEdit;
class QWidget;
class xcKeyboard;
class xcKeypadMedio;

// "Traslado Efectivo": cash handed out of the register or received into it, with its amount
// and reason.
class frmEntregaEfectivo : public QWidget {
    Q_OBJECT
public:
    explicit frmEntregaEfectivo(QWidget* parent = nullptr);
    BotonTactil* CheckRecibir = nullptr;
    BotonTactil* CheckEntregar = nullptr;
    QGroupBox* FrameDatosTraslado = nullptr;
    QLineEdit* txtValorTraslado = nullptr;
    QLineEdit* txtDetalleTraslado = nullptr;
    xcKeypadMedio* tecladoValor = nullptr;
    xcKeyboard* tecladoDetalle = nullptr;
    BotonTactil* CommandGrabarEntrega = nullptr;
    BotonTactil* cmdSalir = nullptr;

    TrasladoEfectivo::Tipo Tipo() const;
    void ElegirTipo(BotonTactil* marcado);
    void Grabar();
};
