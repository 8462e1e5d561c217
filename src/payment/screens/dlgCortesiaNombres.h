#pragma once
#include <QDialog>
#include <QStringList>

class BotonTactil;
class MatrizBotones;

// "Conceptos de Cortesia" (and its twin "Cortesias"): one button per courtesy concept; the
// concept touched in Cortesia, empty when closed without a choice.
class dlgCortesiaNombres : public QDialog {
    Q_OBJECT
public:
    explicit dlgCortesiaNombres(QWidget* parent = nullptr, const QString& titulo = QStringLiteral("Conceptos de Cortesia"));
    QString Cortesia;
    void Elegir(int indice);
    MatrizBotones* mtzCortesias;
    BotonTactil* cmdCancelar;   // closes without a courtesy
    QStringList Conceptos;

protected:
    void showEvent(QShowEvent* e) override;
};

class dlgTipoCortesia : public dlgCortesiaNombres {
    Q_OBJECT
public:
    explicit dlgTipoCortesia(QWidget* parent = nullptr) : dlgCortesiaNombres(parent, QStringLiteral("Cortesias")) {}
};
