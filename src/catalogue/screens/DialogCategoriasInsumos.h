#pragma once
#include "catalogue/NivelCategorias.h"

#include <QDialog>
#include <QHash>

class MatrizBotones;
class QLabel;
class QPushButton;

// Chooser of a supply category: a button matrix over the classification tree, one level at a
// time, "Regresar" last. A category as long as the classification prefix of a supply code is
// chosen on touch: Codigo and Nombre take it and the dialog closes. Both are emptied each time
// the dialog is shown, so leaving without a choice leaves them empty.
class DialogCategoriasInsumos : public QDialog {
    Q_OBJECT
public:
    explicit DialogCategoriasInsumos(QWidget* parent = nullptr);
    QString Codigo;
    QString Nombre;

    MatrizBotones* mtzCategorias;
    QLabel* lblNivel;
    QPushButton* cmdCancelar;

    const NivelCategorias& Nivel() const { return m_nivel; }
    void Elegir(int indice);
    void MostrarNivel(const QString& prefijo);

protected:
    void showEvent(QShowEvent* e) override;

private:
    NivelCategorias m_nivel;
    QHash<QString, QString> m_nombres;
};
