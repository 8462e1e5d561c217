#pragma once
#include "reservations/FormularioReservas.h"

#include <QWidget>
#include <vector>

class BtnGeneral;
class ControlPanelXP;
class FlexGridReport;
class QCalendarWidget;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TextValidador;

// "Registro de Reservas": the day's registrations and the panel where a reservation is typed or
// changed; the calendar of reserved days with a panel to change one or add to its deposit; and
// the overdue reservations, which can be closed. What it computes and stores is done by
// FormularioReservas.
class FrmReservas : public QWidget {
    Q_OBJECT
public:
    explicit FrmReservas(QWidget* parent = nullptr);

    // Colours of a pending reservation and of any other, in every list.
    static const QColor ColorPendiente;
    static const QColor ColorCumplida;

    QTabWidget* SSTab;

    // "Registrar o Modificar"
    FlexGridReport* fgrReservasHoy;
    ControlPanelXP* frmRegistroReserva;
    QFrame* Frame;
    QLineEdit* TextNombreCliente;
    QLineEdit* TextTelefono;
    QDateEdit* dtpFecha;
    QLabel* lblDiaSemana;
    QTimeEdit* dtpHora;
    QLineEdit* TextPersonas;
    QLineEdit* TextMesa;
    QLineEdit* TextDetalles;
    QGroupBox* frmAbono;
    TextValidador* txtAbonoEfectivo;
    TextValidador* txtAbonoTarjeta;
    TextValidador* txtAbonoConsignacion;
    QPushButton* chkEstado;
    BtnGeneral* BtnRegistrar;
    BtnGeneral* cmdNuevo;
    BtnGeneral* cmdImprimir;

    // "Consulta"
    QCalendarWidget* dtpAlmanaque;
    QLabel* LabelFechaConsulta;
    FlexGridReport* fgrConsultaReservas;
    QFrame* frmConsultaReserva;
    QLineEdit* txtClienteConsulta;
    QLineEdit* txtTelefonoConsulta;
    QDateEdit* dtpFechaConsulta;
    QTimeEdit* dtpHoraConsulta;
    QLineEdit* txtPersonasConsulta;
    QLineEdit* txtMesaConsulta;
    QLineEdit* txtDetalleConsulta;
    QGroupBox* frmAbonoConsulta;
    QLabel* lblAbonoEfectivo;
    QLabel* lblAbonoTarjeta;
    QLabel* lblAbonoConsignacion;
    TextValidador* txtAbonoEfectivoConsulta;
    TextValidador* txtAbonoTarjetaConsulta;
    TextValidador* txtAbonoConsignacionConsulta;
    BtnGeneral* cmdModificar;
    BtnGeneral* cmdImprimirConsulta;

    // "Sin Cumplirr"
    FlexGridReport* fgrListaPendientes;

    BtnGeneral* cmdCerrar;

    FormularioReservas Formulario;

    // What the controls do (also driven by the tests).
    void Nuevo();
    void Guardar();
    void SeleccionReservaHoy(int fila);
    void CambiarEstado();
    void Imprimir();
    void SeleccionDia(const QDate& dia);
    void SeleccionConsulta(int fila);
    void Modificar();
    // A touch on a cell of the overdue list; only the "Cerrar" column acts.
    void SeleccionPendiente(int fila, int columna);
    void LimpiarFormulario();
    void MarcarDiasReservas();
    void CargarReservasHoy();
    void CargarPendientes();
    void CargarConsultaDia(const QDate& dia);
    void CargarReservaRegistro(int idReserva);
    void CargarReservaConsulta(int idReserva);
    void MostrarDiaSemana();

private:
    std::vector<FilaReserva> m_pendientes;
    PanelReserva panelRegistro() const;
    PanelReserva panelConsulta() const;
    void llenarLista(FlexGridReport* grilla, const std::vector<FilaReserva>& filas, bool conCerrar);
    void enfocar(DAO_Reservas::Campo campo, QWidget* personas, QWidget* mesa, QWidget* fecha, QWidget* nombre);
};
