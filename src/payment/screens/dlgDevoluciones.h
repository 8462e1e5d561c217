/*
 * Declares the returns dialog. Its boxes mirror the Devoluciones member devolucion. Elegir,
 * CantidadIngresada, ValorIngresado and Aceptar are the steps called by the search list, the event
 * filter and the accept button. The private leer and mostrar copy values between the boxes and
 * devolucion.
 */
#pragma once
#include "payment/Devoluciones.h"

#include <QDialog>

class BotonTactil;
class QLineEdit;
class TextSearch;

// "Devoluciones": a product returned against an invoice, with its voucher.
class dlgDevoluciones : public QDialog {
    Q_OBJECT
public:
    explicit dlgDevoluciones(QWidget* parent = nullptr);

    Devoluciones devolucion;

    TextSearch* txtNombreProducto;
    QLineEdit* txtCantidad;
    QLineEdit* txtValor;
    QLineEdit* txtIdFactura;
    BotonTactil* cmdAceptar;
    BotonTactil* cmdCerrar;

    void Elegir(const QStringList& fila);
    void CantidadIngresada();
    void ValorIngresado();
    void Aceptar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void leer();
    void mostrar();
};
