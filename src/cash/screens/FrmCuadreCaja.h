#pragma once
#include <QDate>
#include <QVector>
#include <QWidget>

class BotonTactil;
class QDateEdit;
class QLabel;
class QTableWidget;

// "Cuadre de Caja" of a past date, from history: bands, sections, totals and balances; the
// detail rows are shown on request.
class FrmCuadreCaja : public QWidget {
    Q_OBJECT
public:
    explicit FrmCuadreCaja(QWidget* parent = nullptr);
    QDateEdit* dtpFecha = nullptr;
    BotonTactil* cmdConsultar = nullptr;
    BotonTactil* cmdDetalle = nullptr;
    BotonTactil* cmdSalir = nullptr;
    QLabel* lblCaption = nullptr;
    QTableWidget* grilla = nullptr;
    void CuadreCajaHistorico(const QDate& fecha);
    void MostrarDetalle(bool ver);
private:
    bool m_detalle = false;
    QVector<bool> m_esDetalle;
};
