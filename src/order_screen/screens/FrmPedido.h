#pragma once
#include "order_screen/CuentaPedido.h"
#include "order_screen/PlanoMesas.h"

#include <QPointer>
#include <QVector>
#include <QWidget>
#include <memory>

class BotonTactil;
class CltAviso;
class ControlPago;
class GrillaFlex;
class MatrizBotones;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QTimer;
class TextSearch;
class TextValidador;
class TecladoPedido;

// "Registro de Ventas": the waiter's screen. The account panel on the left (its lines, totals,
// customer), the floor plan, the product pads, the code entry or the payment control in the
// middle, the command menu on the right. It shows a CuentaPedido and passes every touch to it;
// what rises from below is shown and the screen goes on.
class FrmPedido : public QWidget {
    Q_OBJECT
public:
    // Without choices given, the screen's own dialogs answer.
    explicit FrmPedido(QWidget* parent = nullptr, Elecciones* elecciones = nullptr);
    ~FrmPedido() override;

protected:
    // Closing with lines not stored asks first.
    void closeEvent(QCloseEvent* e) override;

public:

    CuentaPedido& Cuenta() { return *m_cuenta; }

    // ---- frame and menu
    void Reinicio();
    void MostrarMenuPedido(int modo);
    void OpcionMenuPedido(const QString& caption);
    // The commands the menu shows (its empty places left out).
    QStringList ComandosMenu() const;
    void MostrarPago();
    // ---- the account panel
    void CargarCuentaMesa();
    void Refrescar();
    void ClickPedido(int fila, int columna);       // fila from 0 among the lines
    void DobleClickPedido(int fila);
    void DetallePedido();
    void TerminarNota(int fila, const QString& texto);
    void AtajoTecladoPedido(int tecla);
    void AsignarCliente();
    void AsignarRecomendador();
    // ---- the map
    void MostrarMapaMesas(int zona);
    void ActualizarColoresMesas();
    void MostrarImagenZona(int zona);
    void CargarMapaMesas();
    void ClickMesa(int indice);
    void SoltarDerechoMesa(int indice);
    void ClickZona(int indice);
    void CargarListaDomicilios();
    void ClickDomicilio(int fila);
    void MarcarSalida();
    void ClickMostrador(int fila);
    // ---- products
    void MostrarProductos();
    void CargarBotonesCategorias();
    void CargarBotonesProductos(const QString& categoria);
    void ClickCategoria(int indice);
    void ClickProducto(int indice);
    void ClickDerechoCategoria(int indice);
    void ClickDerechoProducto(int indice);
    void CargarListaMostrador();
    void ClickBotonMostrador(int indice);
    void CodigoBarras();
    void NombreElegido(const QStringList& valores);
    void CantidadIngresada();
    void Pesar();

    int ModoPedido() const { return m_cuenta->ModoPedido; }
    int IndiceZona = 0;
    int IndiceMesa = 0;
    QStringList ListaCategorias;
    QVector<RegistroProducto> ListaProductosCategoria;
    QString CategoriaActual;

    // ---- controls
    QWidget* pctCuenta;
    QLabel* lblMesa;
    QLabel* lblMesero;
    GrillaFlex* msgPedido;
    BotonTactil* cmdDetallePedido;
    GrillaFlex* msgTotalesCuenta;
    QGroupBox* FrameDatosDomicilio;
    QLabel* LabelNombreClienteDomicilio;
    QLabel* LabelTelefonoClienteDomicilio;
    QLabel* LabelDireccionClienteDomicilio;
    QLabel* TextDetalleDomicilio;
    QGroupBox* pctDatosCliente;
    BotonTactil* cmdAsignarCliente;
    QLabel* LabelNombre;
    QLabel* LabelTelefono;
    QLabel* LabelDireccion;
    QGroupBox* pctDatosRecomendado;
    BotonTactil* cmdAsignaRecomendador;
    QLabel* lblNombreRecomendador;
    QLabel* lblDocumentoRecomendador;

    QStackedWidget* centro;
    QTabWidget* SSTMapaMesas;
    QWidget* frmZonas;
    QVector<BotonTactil*> cmdZona;
    QWidget* pctZona;
    QVector<BotonTactil*> cmdMesa;
    QLabel* Txtoo;
    GrillaFlex* msgMostrador;
    QLabel* lblMostrador;   // the title over the pending counter sales
    GrillaFlex* msgListaDomicilios;
    BotonTactil* BtnSalidaDomicilio;

    QWidget* pctProductos;
    MatrizBotones* mzCategorias;
    QScrollArea* desplazaProductos;
    MatrizBotones* mzProductos;

    QWidget* frmCodigos;
    QLineEdit* txtCodigo;
    TextSearch* txtNombreProducto;
    TextValidador* txtCantidad;
    QLabel* lblCodigoNoAsignado;
    BotonTactil* cmdPesar;
    BotonTactil* cmdTecladoNombre;
    TecladoPedido* tecladoCodigos;
    MatrizBotones* mtzFacturasReversadas;

    QWidget* pagPago;
    ControlPago* ctlPosPago = nullptr;
    MatrizBotones* OptionMenuSuperior;
    CltAviso* cltAviso;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<Elecciones> m_propias;
    Elecciones* m_elecciones = nullptr;
    std::unique_ptr<CuentaPedido> m_cuenta;
    QStringList m_comandos;
    bool m_pantallaIniciada = false;
    QPointer<QWidget> m_pendientes;
    int anchoCuenta() const;
    void construirCuenta();
    void construirMapa();
    void construirProductos();
    void construirCodigos();
    void mostrarPagina(QWidget* pagina);
    void pintarPedido();
    void pintarTotales();
    void pintarCliente();
    void abrirMesa(int indice);
    // A stored account of the lists (counter sales, deliveries).
    void abrirCuenta(const QString& id);
    bool pedirNombreMesa(QString& nombre);
    void cargarProductos();
    void colorearMesas(bool decidirHabilitado);
    void ubicarAviso();
    void ajustarCuenta();
    void mostrarDatosCliente();
    void ubicarMostrador();
    // The strip kept at the map's right or bottom for the pending counter sales when the plan
    // leaves them no free place: the plan fits in what is left.
    QSize m_franjaMostrador{0, 0};   // width at the right, height at the bottom
    QVector<QRect> rectangulosPlano(int ancho, int alto) const;
    void recargarPlano();
    void editarNota(int fila);
};
