#pragma once
#include "ledger/EstadisticasVentas.h"
#include <QVector>
#include <QWidget>

class FlexGridReport;
class MatrizBotones;
class QButtonGroup;
class QChartView;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

// Sales statistics month by month, from the summary ledger: the sales of each day by payment
// means, the daily sales of each product, and the daily purchases and expenses of each item,
// each as a table with "Total" and "Promedio" rows and a bar chart of one of its columns. The
// computing lives in EstadisticasVentas; this window shows it.
class FrmEVentas : public QWidget {
    Q_OBJECT
public:
    explicit FrmEVentas(QWidget* parent = nullptr);

    QLabel* lblTituloPrincipal;
    QWidget* frmSeleccionMes;
    QVector<QPushButton*> OptMes;   // "Enero" .. "Diciembre"
    QLineEdit* txtYear;
    FlexGridReport* FlexDatos;
    QLabel* Label1;                 // wait notice
    QChartView* Chart;
    MatrizBotones* MBtnOpcionesGrafica;
    QGroupBox* FrameNu;
    QPushButton* cmdCompras;
    QPushButton* cmdGastos;
    QPushButton* cmdMediosPago;
    QPushButton* cmdVentasProducto;
    QFrame* FrameFiltro;
    QVector<QCheckBox*> Filtro;
    QPushButton* CmdTodos;

    // "Medios", "Ventas" or "Compras".
    QString VistaActual = QStringLiteral("Medios");
    QString ConceptoConsulta = QStringLiteral("Ventas");
    int MesSeleccionado = 0;

    // What each activation does: the working month's option selected (rebuilding the view when
    // that changes the selection) and the results shown.
    void Activar();
    // The payment-means view of the working month.
    void MostrarMediosPago();
    // The product ("Ventas") or purchase ("Compras") view: first the choice of groups.
    void ElegirGrupos(const QString& vista);
    // Builds the per-item table over the ticked groups, or over all of them when none is ticked.
    void GenerarPorItem();
    // A month option: the current view again for that month.
    void ElegirMes(int indice);
    // Charts the column of the current table that bears the title.
    void GraficarColumna(const QString& titulo);

    const TablaEstadistica& Tabla() const { return m_tabla; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TablaEstadistica m_tabla;
    QButtonGroup* m_meses;
    QStackedLayout* m_contenido;
    QWidget* m_resultados;
    QVBoxLayout* m_listaGrupos;
    QLabel* m_avisoGrupos;
    QStringList m_nombresMeses;
    int m_anchoMesesLargos = 0;     // the month row with the names whole

    void cargarMedios(int mes, int anio);
    void cargarPorItem(int mes, int anio, const QStringList& grupos);
    void mostrarTabla(bool medios);
    void seleccionarMes(int mes);
    void mostrarResultados();
    void ocultarResultados();
    void mostrarEspera();
    void cargarFiltroGrupos();
    void actualizarBotonFiltro();
    void ubicarFiltro();
    void nombrarMeses();
    QStringList gruposMarcados() const;
};
