/*
 * Declares the query window. Its widgets are public members created in the constructor. The three
 * query methods are the targets of the button connections. m_titulo holds the export title of the
 * last query.
 */
#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
namespace UnidadesVendidas {
struct Tabla;
}

// Cross tables of what was sold, bought and spent, by day, hour or month.
class DialogUnidadesVendidas : public QWidget {
    Q_OBJECT
public:
    explicit DialogUnidadesVendidas(QWidget* parent = nullptr);

    QGroupBox* Mes;
    QLineEdit* txtAnoVentas;
    QComboBox* cboMesVentas;
    QComboBox* cboNegocios;
    BtnGeneral* ButtonConsultarVentas;
    BtnGeneral* btnVerValores;
    QDateEdit* dtprDia;
    BtnGeneral* ButtonTransparentVentasDia;
    QGroupBox* FrameCompras;
    QLineEdit* txtAnoCompras;
    QComboBox* cmbMesCompras;
    QComboBox* cboFiltroInsumo;
    BtnGeneral* cmdCyGCantidades;
    BtnGeneral* cmdCyGValores;
    FlexGridReport* TablaResultado;
    BtnGeneral* ButtonSalir;

    void ConsultarVentas(bool valores);
    void VentasDia();
    void ConsultarCompras(bool valores);

private:
    QString m_titulo;
    // Empty when no business is chosen, which queries every business line.
    QString negocio() const;
    void cargar(const UnidadesVendidas::Tabla& t, bool fijar);
};
