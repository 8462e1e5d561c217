#pragma once
#include "ui/touch/BotonTactil.h"
#include "ui/touch/RejillaBotones.h"
#include <QMap>
#include <QObject>
#include <QPointer>

// A control array of touch buttons: elements by index, new ones copied from the lowest element
// (parent, size, font, colours, picture position, visibility off), one Click signal with the
// element's index. The dialogs that show employees, tables or payment means as buttons use it.
class ArregloBotones : public QObject {
    Q_OBJECT
public:
    // The array starts with its lowest element, placed by the host.
    ArregloBotones(BotonTactil* modelo, int indice = 0, QObject* parent = nullptr);

    BotonTactil* operator[](int i) const { return m_elementos.value(i); }
    BotonTactil* Elemento(int i) const { return m_elementos.value(i); }
    bool Existe(int i) const { return m_elementos.contains(i); }
    int LBound() const { return m_elementos.firstKey(); }
    int UBound() const { return m_elementos.lastKey(); }
    int Count() const { return int(m_elementos.size()); }

    // Creates element i as a copy of the lowest one (hidden); an existing one is returned as is.
    BotonTactil* Load(int i);
    // Removes element i; the lowest element stays.
    void Unload(int i);

signals:
    void Click(int Index);

private:
    void enlazar(BotonTactil* b, int i);
    QMap<int, QPointer<BotonTactil>> m_elementos;
};

// Lays out n buttons of the array inside the container, from the element `primerIndice`:
// columns = ceiling(sqrt n), rows = ceiling(n / columns) unless rows are given (below 1 means
// compute, and the rows computed are written back). With `yaCreados` False the elements after
// the first are created. The returned grid holds the indices; the gap is in twips.
MatrizIndices DistribuirBotones(ArregloBotones& botones, QWidget* contenedor, qint16 n, qint32 separador,
                                qint16& filas, bool& yaCreados, const QVariant& ignorado, qint16& primerIndice);

// Moves the highlight (the array's last element) over the grid with an arrow key; any other key
// puts it back on the current button. Returns the new index and writes it into `actual`.
int DesplazamientoTeclado(qint16& tecla, const MatrizIndices& rejilla, qint16& actual, ArregloBotones& botones);
