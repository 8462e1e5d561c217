#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QLabel;

// The staff list: every user of the system in a report grid, the door to the registration
// dialog. Users with "Registrar Accesos" also get a button to add a new one.
class FrmAcceso : public QWidget {
    Q_OBJECT
public:
    explicit FrmAcceso(QWidget* parent = nullptr);

    QLabel* lblCaption[2];
    FlexGridReport* TablaUsuarios;
    BtnGeneral* btnAdicionar;
    BtnGeneral* ButtonCerrar;

    // Reads the list again (every time the window becomes active).
    void CargarLista();

protected:
    bool event(QEvent* e) override;

private:
    void abrirUsuario(int idTercero);
};
