#pragma once
#include <QDialog>

class BtnGeneral;
class GrillaFlex;

// "Estado Ventas": the open day's sales as they stand: the invoices paid with other means than
// cash, every payment grouped by payment means (a touch on a group's total shows or hides its
// payments), and the products sold with their total. It reads once, when it opens.
class DialogVentas : public QDialog {
    Q_OBJECT
public:
    explicit DialogVentas(QWidget* parent = nullptr);

    GrillaFlex* MSFlexGrid1;       // non-cash payments by invoice
    GrillaFlex* FlexMediosdePago;  // payments by payment means
    GrillaFlex* msgProductos;      // products sold
    BtnGeneral* ButtonImprimir;
    BtnGeneral* ButtonSalir;

    // Shows or hides the payments of the group whose "Total" row is touched.
    void AlternarGrupo(int fila);
    // Prints the open day's sales by line.
    void Imprimir();

private:
    void cargarNoEfectivo();
    void cargarMediosPago();
    void cargarProductos();
};
