#pragma once
#include <QDialog>
#include <QStringList>

class MatrizBotones;
class QLabel;
class QPushButton;

// Chooser of a supply category: a button matrix over the classification tree, one level at a
// time. Choosing a category whose code is as long as a classification prefix stores its code
// and name and closes; leaving without one leaves CodigoCategoria empty.
class DialogCategoriasInsumos : public QDialog {
    Q_OBJECT
public:
    explicit DialogCategoriasInsumos(QWidget* parent = nullptr);
    QString CodigoCategoria;
    QString NombreCategoria;

    MatrizBotones* mtzCategorias;
    QLabel* lblRuta;
    QPushButton* cmdAtras;

    // The rows shown now, in button order.
    QStringList Codigos() const { return m_codigos; }
    void Elegir(int indice);
    void MostrarNivel(const QString& padre);

private:
    QStringList m_codigos;
    QStringList m_nombres;
    QStringList m_ruta;
};
