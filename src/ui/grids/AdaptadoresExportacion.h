#pragma once
#include "export/modExcel.h"

#include <QPointer>

class GrillaFlex;
class ModeloGrillaReporte;
class QProgressBar;
class QTableView;

// The visible grid of a report grid as the exports read it.
class FuenteModeloVisible : public FuenteTabla {
public:
    FuenteModeloVisible(const ModeloGrillaReporte& m, const QTableView* vista) : m_m(m), m_vista(vista) {}
    int Filas() const override;
    int Columnas() const override;
    QString Texto(int fila, int col) const override;
    int AnchoColumna(int col) const override;
private:
    int desde() const;
    const ModeloGrillaReporte& m_m;
    const QTableView* m_vista;
};

// A plain grid as the exports read it.
class FuenteGrillaFlex : public FuenteTabla {
public:
    explicit FuenteGrillaFlex(const GrillaFlex* g) : m_g(g) {}
    int Filas() const override;
    int Columnas() const override;
    QString Texto(int fila, int col) const override;
    int AnchoColumna(int col) const override;
private:
    const GrillaFlex* m_g;
};

// A screen's progress bar driven by an export; values outside its range are refused.
class BarraQt : public BarraAvance {
public:
    explicit BarraQt(QProgressBar* b) : m_b(b) {}
    void setMinimo(int v) override;
    void setMaximo(int v) override;
    void setValor(int v) override;
    int Valor() const override;
    int Maximo() const override;
private:
    QPointer<QProgressBar> m_b;
};
