/*
 * Creates a touch button with the given caption and object name, a white face, Arial 12 and a
 * fixed 180 by 56 size.
 */
#include "remote/screens/BotonDialogo.h"
#include "ui/touch/BotonTactil.h"

BotonTactil* BotonDialogo(const QString& texto, const QString& nombre, QWidget* padre, bool negrita)
{
    auto* b = new BotonTactil(texto, padre);
    b->setObjectName(nombre);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    f.setBold(negrita);
    b->setFont(f);
    b->setColorFondo(Qt::white);
    b->setFixedSize(180, 56);
    return b;
}
