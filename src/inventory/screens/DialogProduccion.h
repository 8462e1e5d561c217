/*
 * Declares the production window: an entry grid with its two floating editors, a list of open
 * production, and save and exit buttons.
 */
#pragma once
#include "inventory/ProduccionDia.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class GrillaFlex;
class QLabel;
class QTabWidget;
class TextSearch;
class TextValidador;

// The day's production of items made in the house, and what is still open.
class DialogProduccion : public QWidget {
    Q_OBJECT
public:
    explicit DialogProduccion(QWidget* parent = nullptr);

    QTabWidget* SSTab;
    QLabel* lblCaption[2];
    GrillaFlex* MSFlexGrid;
    TextSearch* TextNombreInsumo;
    TextValidador* TextCantidad;
    FlexGridReport* fgrConsulta;
    BtnGeneral* ButtonGrabar;
    BtnGeneral* ButtonSalir;

    void MSFlexGrid_Click(int fila);
    void TextNombreInsumo_SelectOption(const QStringList& valores);
    void TextCantidad_KeyPress(int& tecla);
    void ButtonGrabar_Click();
    // The grid's contents as ProduccionDia rows, the form that Registrar receives.
    QVector<ProduccionDia::Fila> Filas() const;

private:
    // Refills the Consulta tab from the open production.
    void CargarProduccionAbierta();
};
