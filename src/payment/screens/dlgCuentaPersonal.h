#pragma once
#include "payment/CuentaPersonal.h"

#include <QWidget>

class BotonTactil;
class QTableWidget;

// "Estado de Cuenta": the signed-in user's pending entries in the ledger and the balance.
class dlgCuentaPersonal : public QWidget {
    Q_OBJECT
public:
    explicit dlgCuentaPersonal(QWidget* parent = nullptr);

    CuentaPersonal cuenta;
    QTableWidget* fgrCuentaPersonal;
    BotonTactil* cmdCerrar;

    // Reads the statement and fills the grid, with its closing row and colour.
    void Cargar();

private:
    void ajustarTamano();
};
