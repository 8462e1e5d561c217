/*
 * Builds one button per payment means in the settings' list. Each button is labelled with the
 * means' description, or its name when that is empty, and shows the means' image when one loads.
 * The first button is light green. The buttons are placed in a grid again on every resize, and a
 * touch stores that button's text in NombreMedioPago and accepts.
 */
#include "payment/screens/dlgMediosPago.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/RejillaBotones.h"

#include <QPixmap>

dlgMediosPago::dlgMediosPago(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Medios de Pago"));
    QFont f = font();
    f.setPointSize(13);
    f.setBold(true);
    for (int i = 0; i < ajustes().medios.ListaMediosPago.size(); ++i) {
        const RegistroMedioPago& m = ajustes().medios.ListaMediosPago[i];
        auto* b = new BotonTactil(m.Descripcion.isEmpty() ? m.Nombre : m.Descripcion, this);
        b->setFont(f);
        b->setColorFondo(i == 0 ? QColor(0x80, 0xFF, 0x80) : QColor(0xE0, 0xE0, 0xE0));
        QPixmap imagen;
        // An empty or unreadable image leaves the button without an icon, and the button is still
        // made.
        if (!m.Imagen.isEmpty() && imagen.loadFromData(m.Imagen)) {
            b->setIcon(imagen);
            b->setIconSize(QSize(48, 48));
        }
        // The index is captured by value, so each button passes its own position in BtnMedioPago.
        connect(b, &QAbstractButton::clicked, this, [this, i] { Elegir(i); });
        BtnMedioPago << b;
    }
    resize(720, 480);
}

void dlgMediosPago::Elegir(int indice)
{
    if (indice < 0 || indice >= BtnMedioPago.size())
        return;
    NombreMedioPago = BtnMedioPago[indice]->text();
    accept();
}

void dlgMediosPago::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    disponer();
}

void dlgMediosPago::disponer()
{
    const int n = int(BtnMedioPago.size());
    if (n == 0)
        return;
    // The grid is computed for the dialog's size less an 8 px margin on every side, then each
    // position is shifted by that margin.
    const DistribucionRejilla d = DistribuirRejilla(n, 0, 8, width() - 16, height() - 16, 0);
    for (int i = 0; i < n; ++i)
        BtnMedioPago[i]->setGeometry(d.posiciones[i].toRect().translated(8, 8));
}
