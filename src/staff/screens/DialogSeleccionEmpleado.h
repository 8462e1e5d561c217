#pragma once
#include "staff/SeleccionEmpleado.h"

#include <QDialog>
#include <QVector>

class QFrame;
class QLabel;
class QToolButton;

// "Empleados": one large button with name and photo per person offered, in a grid that fills
// most of the screen; the red one is the highlight the arrow keys move and Enter chooses.
// Closing without a choice asks to choose next time and gives 0.
class DialogSeleccionEmpleado : public QDialog {
    Q_OBJECT
public:
    DialogSeleccionEmpleado(SeleccionEmpleado seleccion, QWidget* parent = nullptr);

    // Shows the picker for the labours (separated by ","; empty offers all the staff) and gives
    // the chosen person's idTercero, 0 for none; with nobody to offer it says so and gives 0.
    static int Elegir(QWidget* padre, const QString& accesos);

    QFrame* Frame1;
    QVector<QToolButton*> CommandFoto;
    QLabel* Label1;
    int idTercero() const { return m_sel.idTercero; }
    QString NombreEmpleado() const { return m_sel.NombreEmpleado; }
    int Resaltado() const { return m_sel.Resaltado(); }

    // A touch on a person's button.
    void Pulsar(int indice);
    // Arrow keys (37..40) and Enter (13), as the keyboard gives them.
    void Tecla(int codigo);

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    SeleccionEmpleado m_sel;
    bool m_cerrado = false;
    void resaltar();
};
