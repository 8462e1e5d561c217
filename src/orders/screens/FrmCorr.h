#pragma once
#include "orders/clsComandas.h"
#include <QSet>
#include <QVector>
#include <QWidget>

class BtnGeneral;
class GrillaFlex;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Situacion de Registros": deletes pending order lines. A user who may delete dispatched
// lines marks them on the list (or a whole table) and deletes them with a justification; anyone
// else deletes one undispatched line at a time with that line's waiter's code. Every deletion
// goes through the audit log's deletion.
class FrmCorr : public QWidget {
    Q_OBJECT
public:
    explicit FrmCorr(QWidget* parent = nullptr);

    // Reads the pending lines and the user's right again, as each activation does.
    // The lists read again; the empty list is said only when asked (on loading and after a
    // deletion), not on each activation, which the message itself causes.
    void Cargar(bool avisar = true);
    // List panel.
    void MarcarFila(int fila);
    void MarcarMesa(int fila);
    bool Marcada(int fila) const { return m_marcadas.contains(fila); }
    void Borrar();
    // One-line panel.
    void Primero();
    void Anterior();
    void Siguiente();
    void Ultimo();
    void Eliminar();
    void Aceptar();
    int LineaMostrada() const;

    QFrame* frmMaestro;
    QFrame* frmSupervisor;
    GrillaFlex* msgListaPendientes;
    GrillaFlex* msgListaPedidos;
    BtnGeneral* cmdBorrar;
    BtnGeneral* cmdSalir;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* Label7;     // product
    QLabel* Label8;     // quantity
    QLabel* Label9;     // table
    QLabel* lblMesero;
    QLabel* Label11;    // hour
    QLabel* Label12;    // value
    QLabel* Label13;    // kitchen
    QLabel* Label14;    // table service
    QLabel* lblDespachado;
    QLabel* Label16;
    QPushButton* cmdEliminar;
    QLineEdit* txtClaveAutorizacion;
    QPushButton* cmdAceptar;

protected:
    void changeEvent(QEvent* e) override;

private:
    QVector<clsComandas> m_lineas;
    QSet<int> m_marcadas;
    int m_actual = -1;
    void pintar(int fila);
    void mostrar(int i);
    void navegacion(bool activa);
};
