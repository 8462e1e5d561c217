#pragma once
#include "staff/MetasDiarias.h"
#include <QWidget>

class BtnGeneral;
class QTableWidget;
class TextValidador;
class TecladoNumerico;

// "Asigancion Metas": the sales goal of each business date around the working date. A touch on
// a date opens the box over its goal; Enter writes the number typed; Delete empties the goal of
// the current date. Closing the screen, however it is closed, saves every date with a goal.
class FrmAsigMetas : public QWidget {
    Q_OBJECT
public:
    explicit FrmAsigMetas(QWidget* parent = nullptr);

    QTableWidget* msgMetas;
    TextValidador* txtMeta;
    TecladoNumerico* Teclado;
    BtnGeneral* ButtonGrabar;

    const QVector<MetasDiarias::Meta>& Metas() const { return m_metas; }
    // Opens the box over the goal of the row (1 is the first date; 0, the header, does nothing).
    void EditarCelda(int fila);
    // Enter in the box: a number goes into the goal of the row being edited; anything else is
    // ignored.
    void AceptarMeta();
    // Delete: the goal of the current row is emptied; its date stays.
    void BorrarMeta();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QVector<MetasDiarias::Meta> m_metas;
    int m_filaEdicion = 0;
    void CargarMetas();
    void mostrarFila(int fila);
};
