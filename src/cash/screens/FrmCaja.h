#pragma once
#include "cash/AsistenciaPersonal.h"
#include "cash/PanelCaja.h"

#include <QWidget>

class BotonTactil;
class QLabel;
class QTableWidget;
class QWidget;

// "Informacion Administrativa": the open day's figures by means, the screens they open, the
// staff attendance confirmation and the two closes. Recomputed at each activation.
class FrmCaja : public QWidget {
    Q_OBJECT
public:
    explicit FrmCaja(QWidget* parent = nullptr);

    PanelCaja panel;
    BotonTactil* celdas[PanelCaja::NumeroCeldas] = {};
    QLabel* etiquetas[9] = {};     // the row and column captions the partial close hides
    QLabel* lblAbonosClientes = nullptr;    // shown with their cells
    QLabel* lblPagosProveedores = nullptr;
    QLabel* Label12 = nullptr;     // "Ocupacion  n  Personas"
    QLabel* Lblfact = nullptr;
    QLabel* lblSinCierre = nullptr;   // why the final close is not offered
    BotonTactil* CmdCierre = nullptr;
    BotonTactil* facturax = nullptr;
    BotonTactil* cmdCierreParcial = nullptr;
    QWidget* areaAsistencia = nullptr;
    QTableWidget* msgAsistencia = nullptr;
    BotonTactil* Command2 = nullptr;

    // What the activation does; public so that tests need no window manager.
    void Actualizar();
    void CargarAsistencia();
    // A touch on a line's mark or name flips it.
    void MarcarLinea(int fila);
    void ConfirmarAsistencia();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostrar();
    void abrir(const QString& caption);
    QVector<LineaAsistencia> m_asistencia;
};
