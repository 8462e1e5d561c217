#pragma once
#include "cash/DAO_Totales.h"

#include <QWidget>

class GrillaFlex;

// Summary of cash movements: the concepts of the day's cash, in cash and in other means, with
// no amounts yet; the second grid is left empty.
class frmMCaja : public QWidget {
    Q_OBJECT
public:
    explicit frmMCaja(QWidget* padre = nullptr);
    GrillaFlex* msgDatos() const { return m_datos; }
    GrillaFlex* msgOtrosDatos() const { return m_otros; }
    // Puts the totals by concept into a report grid, from its first row.
    static void MostrarTotales(GrillaFlex& tabla, const DAO_Totales::Filas& totales);

private:
    GrillaFlex* m_datos;
    GrillaFlex* m_otros;
};
