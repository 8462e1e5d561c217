#pragma once
#include "config/ModeloConfiguracion.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

class BtnGeneral;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

// "Panel de Configuracion": the settings of the business over fifteen pages. The pages are the
// tabs of SSTab1, chosen from the column of finger-sized captions at its left. "Aplicar" stores
// what changed in one transaction and closes; "Salir" closes without storing. Everything the
// controls do is the model's (ModeloConfiguracion); this screen only shows it.
class DialogConfiguracion : public QDialog {
    Q_OBJECT
public:
    explicit DialogConfiguracion(QWidget* parent = nullptr);

    ModeloConfiguracion modelo;
    // What the close pays as commission and where its rate comes from, shown beside its box.
    static QString TextoComisiones();

    QListWidget* lstPestanas;
    QTabWidget* SSTab1;
    BtnGeneral* ButtonAplicar;
    BtnGeneral* ButtonSalir;
    BtnGeneral* ButtonServidor;   // the server-update dialog
    // Inner tab strips.
    QTabWidget* SSTabEstructuraFactura;
    QTabWidget* SSTab2;
    QTabWidget* sstabDescuentos;
    QTabWidget* stbDescuentos;
    QTabWidget* sstDescuentoConvenio;

    // Invoice structure.
    QFrame* FrameBorde[2];
    QTableWidget* TablaPresentacionProdcutos1;
    QTableWidget* TablaPresentacionProdcutos2;
    QRadioButton* OptionImpresionFiscal;
    QRadioButton* OptionImpresionCarta;
    QRadioButton* OptionImpresionMediaCarta;
    // Printers.
    QTableWidget* TablaAsignacionImpresoras;
    // Where the tickets go, said on the tickets' page and on the ticket printers' tab.
    QList<QLabel*> lblDestinoComandas;
    QPushButton* btnReiniciarImpresoras;
    // Happy hour and agreements.
    QComboBox* TxtDesde;
    QComboBox* TxtHasta;
    QLineEdit* TxtHFDcto;
    QLineEdit* TxtDetalleHoraFeliz;
    QLabel* LblCon;
    QPushButton* chkHoraFeliz;
    QTableWidget* msgHoraFelizDiaSemana;
    QTableWidget* msgHoraFelizCategorias;
    QListWidget* msgDtoConvenioNombres;
    QPushButton* cmdDtoConvenioSumar;
    QPushButton* cmdDtoConvenioModificar;
    QPushButton* cmdDtoConvenioEliminar;
    QTableWidget* msgDtoConvenioDia;
    QTableWidget* msgDtoConvenioCategorias;
    // Inventories.
    QTableWidget* msgTipoInv;
    QTableWidget* FlexInsumos;
    QPushButton* Command2;
    QLineEdit* txtNumeroRemision;
    QLineEdit* txtNumeroRecibo;
    // Taxes and price lists.
    QLineEdit* TxtImpuesto[8];
    QLineEdit* TxTax[8];
    QPushButton* Lblxc[8];
    QPushButton* Frame3;
    QTableWidget* msgListaProductoImpuesto;
    QPushButton* cmdCambiaImpuesto;
    QLineEdit* txtPrecio[5];
    // Courtesies and payment means.
    QTableWidget* msgCortesias;
    QTableWidget* FlexMediosDP;

    // The control of a single setting (or of a visible flag); null when it has none.
    QWidget* Control(const QString& clave) const { return m_controles.value(clave, m_destinos.value(clave)); }
    void IrAPagina(PaginaConfiguracion p);

    // "Aplicar": true when it stored the settings (the panel then closes).
    bool Aplicar();

    // Handlers a finger's touch runs, by the grid's row (0 the first data row) and column.
    void Lblxc_Click(int slot);
    void Frame3_Click();
    void msgListaProductoImpuesto_Click(int fila);
    void cmdCambiaImpuesto_Click();
    void FlexMediosDP_Click(int fila, int columna);
    void msgHoraFelizCategorias_Click(int fila);
    void msgDtoConvenioCategorias_Click(int fila);
    void DescuentoDia_Click(QTableWidget* grilla, int fila, bool horaFeliz);
    void msgDtoConvenioNombres_Click();
    void chkHoraFeliz_Click();
    void Command2_Click();
    void FlexInsumos_Click(int fila);
    void btnReiniciarImpresoras_Click();
    void TablaPresentacion_Click(bool compuesto);

    // Where the panel asks for a picture file (a dialog; tests answer instead).
    std::function<QString()> ElegirImagen;
    // Where the panel asks which of a list to take: the chosen rows, nothing when cancelled.
    std::function<std::optional<QVector<bool>>(const QString& titulo, const QStringList& opciones, const QVector<bool>& elegidas, bool varias)>
        ElegirDeLista;

    // Escape, "Salir" and the window's close: with changes not applied the person is asked first.
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QHash<QString, QWidget*> m_controles;
    QHash<QString, QWidget*> m_destinos;   // other fields a refused apply shows, by the refusal's name
    bool m_cargando = false;
    bool m_aplicado = false;   // closing after an apply asks nothing
    bool m_volverAlInicio = false;
    int m_filaImpuesto = -1;
    // The close page's three columns: side by side where they fit, else the last under the first.
    QGridLayout* m_rejillaCierre = nullptr;
    QWidget* m_columnasCierre[3] = {};
    void acomodarCierre();
    // The order page's check boxes: two columns where they fit, else one.
    QGridLayout* m_rejillaComandas = nullptr;
    QList<QWidget*> m_casillasComandas;
    void acomodarComandas();
    // Rows of blocks that go one under another where the page is narrower than the blocks.
    QList<QBoxLayout*> m_filasAdaptables;
    void acomodarFilas();

    QWidget* paginaInformacionGeneral();
    QWidget* paginaFacturacion();
    QWidget* paginaComandas();
    QWidget* paginaEstructuraFactura();
    QWidget* paginaProductos();
    QWidget* paginaCajaCierre();
    QWidget* paginaImpresoras();
    QWidget* paginaDescuentos();
    QWidget* paginaInventarios();
    QWidget* paginaImpuestos();
    QWidget* paginaCortesias();
    QWidget* paginaMediosPago();
    QWidget* paginaDomicilios();
    QWidget* paginaCreditos();
    QWidget* paginaNotificaciones();

    // Controls bound to a single setting by its key.
    QCheckBox* casilla(const QString& clave);
    QCheckBox* casillaVisible(const QString& clave);
    QLineEdit* texto(const QString& clave, bool numerico = false);
    QComboBox* combo(const QString& clave, const QStringList& lista);
    QPlainTextEdit* largo(const QString& clave);
    QWidget* fila(const QString& clave, QWidget* control);
    // The model's state on every bound control.
    void Refrescar();
    QLabel* destinoComandas();
    void llenarImpresoras();
    void llenarProductosImpuesto();
    void llenarMedios();
    // The weekday and category grids of the happy hour or of the agreements, as two tabs.
    QTabWidget* semanaYCategorias(QTableWidget*& dias, QTableWidget*& categorias, bool horaFeliz);
    void llenarSemana(QTableWidget* grilla, const SemanaDescuento& dias);
    void llenarCategorias(QTableWidget* grilla, const QVector<CategoriaMarcada>& categorias);
    void llenarConvenios();
    void mostrarRechazo(const RechazoConfiguracion& r);
};
