/*
 * Declares the expenses screen, whose widgets and EgresosItems state are public members; the
 * constructor's connections call the five public methods, and m_nombres holds the names that
 * filtrar runs over.
 */
#pragma once
#include "cash/EgresosItems.h"

#include <QWidget>

class BotonTactil;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class xcKeyboard;

// "Registro de Egresos": the expense items by name, each with its type and sub-account.
class DialogEgresos : public QWidget {
    Q_OBJECT
public:
    explicit DialogEgresos(QWidget* parent = nullptr);
    QLineEdit* txtNombre = nullptr;
    QListWidget* propuestas = nullptr;
    xcKeyboard* teclado = nullptr;
    BotonTactil* ButtonAceptar = nullptr;
    QWidget* Frame = nullptr;
    QLabel* LabelCinsumoSelec = nullptr;
    // One button per entry of EgresosItems::Tipos, in the same order.
    BotonTactil* tipos[3] = {};
    QTableWidget* listaCodigoContable = nullptr;
    QLabel* LabelTip2 = nullptr;
    BotonTactil* ButtonGrabar = nullptr;
    BotonTactil* ButtonSalir = nullptr;
    EgresosItems items;

    void ReiniciarEgresos();
    void SeleccionarEgreso();
    void ElegirTipo(const QString& tipo);
    void ElegirCuenta(int fila);
    void Grabar();

private:
    void filtrar();
    QStringList m_nombres;
};
