#pragma once
#include <QObject>
#include <QVector>

class QTableView;

// Shares a table's width among its columns so that nothing has to be scrolled sideways: figures
// as wide as their widest text, and the text columns (names, waiters, taxes) what is left, each at
// least as wide as its longest word so a name goes on to a second line rather than being cut.
// Only when even that does not fit does the table scroll. It follows the table's resizes and rows.
class RepartoColumnas : public QObject {
public:
    RepartoColumnas(QTableView* tabla, QVector<int> columnasTexto);

    void Repartir();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pedir();
    QTableView* m_tabla;
    QVector<int> m_texto;
    bool m_pedido = false;
};
