/*
 * Adds an exit button of at least 150 by 60, which closes the window, to the inherited list's
 * footer m_pie.
 */
#include "inventory/screens/frmHistoricoRemisiones.h"

#include "ui/touch/BtnGeneral.h"

#include <QHBoxLayout>

frmHistoricoRemisiones::frmHistoricoRemisiones(QWidget* parent)
    : ListaRemisiones(QStringLiteral("Historico de Remisiones"), parent)
{
    ButtonSalir = new BtnGeneral;
    ButtonSalir->setTipo(3);
    ButtonSalir->setMinimumSize(150, 60);
    m_pie->addWidget(ButtonSalir);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}
