#pragma once
#include <QStringList>
#include <QVector>
#include <QWidget>

class BotonTactil;
class GrillaFlex;
class QTimer;

// "Lista de Pendientes": the lines of open accounts with their state (being prepared, ready,
// at the table); a touch marks a line delivered. Refreshed every 9 seconds while it is the
// active window. In operating mode 3 it lists the lines whose recipe is to be changed.
class frmPendientesComanda : public QWidget {
    Q_OBJECT
public:
    explicit frmPendientesComanda(QWidget* parent = nullptr);

    void CargarLista();
    // A touch on a line (fila from 1, 0 being the titles).
    void Tocar(int fila);

    GrillaFlex* msgListaPendientes;
    QTimer* trmRefresca;
    BotonTactil* cmdCerrar;

protected:
    void changeEvent(QEvent* e) override;

private:
    void titulosEnteros();
    void llenar(const QStringList& titulos, const QVector<QStringList>& filas);
};
