#pragma once
#include <QDialog>

class BtnGeneral;
class GrillaFlex;

// "Bloquear Adicionales": every supply offered as a side dish, blocked ("Si") or not; a touch on
// a row toggles it, "Grabar" writes every row and closes.
class frmBloquearAdicionales : public QDialog {
    Q_OBJECT
public:
    explicit frmBloquearAdicionales(QWidget* parent = nullptr);
    GrillaFlex* msgAdicionales;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdCerrar;

    void CargarAdicionales();
    void Alternar(int fila);
    void Grabar();
};
