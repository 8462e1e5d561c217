#pragma once
#include "catalogue/RegistroReceta.h"

#include <QDialog>
#include <QVector>

class BotonTactil;
class QLabel;
class QWidget;

// "Opciones de Pedido": the options of one accompaniment group of a product, one button each; a
// blocked option shows disabled. The caller sets producto and Variable, shows it and reads the
// three results (code empty when nothing was chosen).
class DialogOpcionesComanda : public QDialog {
    Q_OBJECT
public:
    explicit DialogOpcionesComanda(QWidget* parent = nullptr);

    QString producto;
    QString NombreProducto;   // what the title shows; the code when none is given
    QString Variable;
    QString CodigoAcompanamiento;
    QString NombreAcompanamiento;
    double CantidadAcompanamiento = 0;

    // Reads the group's options and lays out their buttons; false when the group has none
    // (the dialog is then not shown).
    bool Cargar();
    void Elegir(int indice);

    QLabel* LabelTitulo;
    QWidget* frmOpciones;
    QVector<BotonTactil*> CommandFoto;
    BotonTactil* cmdSalir;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QVector<RegistroReceta> m_opciones;
    void disponer();
};

// Sizes a dialog to 80 % of the screen it will show on and centres it there.
void TamanoDialogoPedido(QWidget* dialogo, double fraccion = 0.8);
