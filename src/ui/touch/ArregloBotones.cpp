/*
 * Keeps a control array of touch buttons in a map from index to guarded pointer, so the lowest
 * index is always the first key and an element deleted elsewhere reads as null. Each element's
 * clicked signal is relayed as Click with that element's index. DistribuirBotones places a run of
 * elements on the grid that DistribuirRejilla computes for the container. DesplazamientoTeclado
 * moves the array's last element over the button an arrow key reaches.
 */
#include "ui/touch/ArregloBotones.h"
#include "ui/touch/Twips.h"
#include <QVariant>

ArregloBotones::ArregloBotones(BotonTactil* modelo, int indice, QObject* parent)
    : QObject(parent)
{
    m_elementos.insert(indice, modelo);
    enlazar(modelo, indice);
}

void ArregloBotones::enlazar(BotonTactil* b, int i)
{
    connect(b, &QAbstractButton::clicked, this, [this, i] { emit Click(i); });
}

// New elements copy the lowest element, not the one before them, and start hidden; a model named
// "Mesa" gives "Mesa_3" for index 3.
BotonTactil* ArregloBotones::Load(int i)
{
    if (BotonTactil* b = m_elementos.value(i))
        return b;
    BotonTactil* m = m_elementos.first();
    auto* b = new BotonTactil(m->parentWidget());
    b->setObjectName(m->objectName().isEmpty() ? QString() : QStringLiteral("%1_%2").arg(m->objectName()).arg(i));
    b->setFont(m->font());
    b->setColorFondo(m->colorFondo());
    b->setColorTexto(m->colorTexto());
    b->setPosicionImagen(m->posicionImagen());
    b->setIconSize(m->iconSize());
    b->setFocusPolicy(m->focusPolicy());
    b->setText(m->text());
    b->setEnabled(m->isEnabled());
    b->setGeometry(m->geometry());
    b->hide();
    m_elementos.insert(i, b);
    enlazar(b, i);
    return b;
}

void ArregloBotones::Unload(int i)
{
    // The lowest element is kept because Load copies from it. An element already destroyed leaves
    // a null pointer, and then only its map entry is removed.
    if (i == LBound())
        return;
    if (auto b = m_elementos.take(i))
        delete b.data();
}

MatrizIndices DistribuirBotones(ArregloBotones& botones, QWidget* contenedor, qint16 n, qint32 separador, qint16& filas,
                                bool& yaCreados, const QVariant&, qint16& primerIndice)
{
    if (n <= 0)
        return {};
    const DistribucionRejilla d = DistribuirRejilla(n, filas, separador, Twips::aTwips(contenedor->width()),
                                                    Twips::aTwips(contenedor->height()), primerIndice);
    if (filas < 1)
        filas = qint16(d.filas);
    for (int k = 0; k < n; ++k) {
        const int i = primerIndice + k;
        // Element primerIndice must already exist. The others are fetched when yaCreados is set,
        // and any element missing from the map is loaded anyway.
        BotonTactil* b = k == 0 || yaCreados ? botones.Elemento(i) : botones.Load(i);
        if (!b)
            b = botones.Load(i);
        b->setGeometry(Twips::aPx(d.posiciones[k]));
        // Only the elements after the first are shown here; the first keeps its own visibility.
        if (k > 0)
            b->show();
    }
    return d.indices;
}

int DesplazamientoTeclado(qint16& tecla, const MatrizIndices& rejilla, qint16& actual, ArregloBotones& botones)
{
    const int nuevo = MoverEnRejilla(tecla, rejilla, actual);
    actual = qint16(nuevo);
    // The highlight copies the target's text, position, icon and enabled state, and uses its font
    // in bold and one point larger, raised above it.
    BotonTactil* resalte = botones.Elemento(botones.UBound());
    BotonTactil* b = botones.Elemento(nuevo);
    if (resalte && b) {
        resalte->setText(b->text());
        resalte->move(b->pos());
        resalte->show();
        resalte->setIcon(b->icon());
        QFont f = b->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() + 1);
        resalte->setFont(f);
        resalte->raise();
        resalte->setEnabled(b->isEnabled());
    }
    return nuevo;
}
