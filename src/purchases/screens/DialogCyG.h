#pragma once
#include "parties/RegistroTercero.h"
#include "purchases/EditorFacturaCompra.h"
#include "purchases/FacturaCompra.h"

#include <QWidget>

class BtnGeneral;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TextSearch;
class TextValidador;

// "Registro de Compras y Gastos": one supplier invoice of the open day, in four stages (payment
// means, supplier, invoice number, lines); its lines with their taxes, the withholdings and the
// net total; saved over whatever the day held under that number and supplier.
class DialogCyG : public QWidget {
    Q_OBJECT
public:
    explicit DialogCyG(QWidget* parent = nullptr);

    QGroupBox* FrameEspeciePago;
    QRadioButton* OptionEspecie[3];    // "Efectivo", "Tarjeta", "Crédito"
    QGroupBox* FrameProveedor;
    TextSearch* txtProveedor;
    TextValidador* txtDocumento;
    QLabel* LabelAviso;
    QLabel* LblTercero;
    QGroupBox* FrameNumeroFactura;
    TextValidador* TextIdFactura;
    QGroupBox* FrameRegistro;
    QTableWidget* TablaFactura;
    TextSearch* txtInsumo;
    TextValidador* TextPivote;
    QComboBox* ComboImpuesto;
    QTableWidget* TablaImpuestos;
    TextValidador* txtReteFuente;
    TextValidador* txtReteICA;
    QLabel* LabelReteFuente;
    QLabel* LabelReteICA;
    QLabel* LabelTotal;
    QLabel* LabelMedidaHistorico;
    BtnGeneral* cmdCopy;
    BtnGeneral* cmdTraslados;
    BtnGeneral* CommandRegistrarInsumo;
    BtnGeneral* CmdGrabarSeguir;
    BtnGeneral* CommandGrabarSalir;
    BtnGeneral* cmdSalir;

    // Back to the first stage; the invoice number and the withholdings are cleared too.
    void ReiniciarCompra();
    void ElegirEspecie(int indice);
    void ProveedorElegido(const RegistroTercero& t);
    // Enter on the invoice number: the lines stage (the saved invoice loaded for a user who may
    // modify purchases).
    void AbrirFactura();
    // The cell editor of a column of the current line.
    void EditarCelda(int fila, int columna);
    // Enter in the number editor or the list editor.
    void AceptarEditor();
    // An item chosen in the search box, on the current line.
    void ElegirInsumo(const QStringList& fila);
    void EliminarLinea(int fila);
    void CalcularTotalesFactura();
    // Saves; true when the invoice was stored.
    bool GrabarFacturaCompra();

    QString Especie() const { return m_especie; }
    const RegistroTercero& Proveedor() const { return m_proveedor; }
    QVector<LineaFacturaCompra> Lineas() const;

    // Whether the taxes, withholdings and total sit under the lines rather than beside them.
    bool TotalesDebajo() const { return m_totalesDebajo; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ajustarTotales();
    void colocarTotales(bool debajo);
    void setLinea(int fila, const LineaFacturaCompra& l);
    LineaFacturaCompra linea(int fila) const;
    void cargarTablaImpuestos(const TotalesFacturaCompra& t);
    void nuevaFilaSiUltima(int fila);
    void hideEditores();
    void ubicar(QWidget* editor, int fila, int columna);
    void irA(int fila, int columna);

    QString m_especie;
    RegistroTercero m_proveedor;
    QVector<EditorFacturaCompra::TipoImpuesto> m_tipos;
    int m_fila = 0;
    int m_columna = 0;
    QGridLayout* m_registro = nullptr;
    QGridLayout* m_totales = nullptr;
    QLabel* m_tituloTotal = nullptr;
    bool m_totalesDebajo = false;
};
