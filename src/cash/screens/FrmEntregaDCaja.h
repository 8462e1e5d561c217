#pragma once
#include "cash/EntregaCaja.h"

#include <QWidget>
#include <functional>
#include <optional>

class BotonTactil;
class QLabel;
class QLineEdit;
class QTableWidget;
class xcKeypadMedio;

// "Inventario de Valores en Efectivo": the cash counted denomination by denomination, then the
// day's first count, a hand-over approved by a second user, or "Registro Final".
class FrmEntregaDCaja : public QWidget {
    Q_OBJECT
public:
    explicit FrmEntregaDCaja(QWidget* parent = nullptr);

    BotonTactil* Image1[ConteoEfectivo::NumeroDenominaciones] = {};
    QLineEdit* Text1 = nullptr;                // the quantity
    xcKeypadMedio* teclado = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;       // the count lines
    QLabel* Label3 = nullptr;                  // last invoice issued
    QLineEdit* txtObservaciones = nullptr;
    QLabel* lblTotalRegistrado = nullptr;
    QLabel* lblDenominacion = nullptr;
    BotonTactil* cmdAgregar = nullptr;
    BotonTactil* cmdHistorialEntregas = nullptr;
    BotonTactil* cmdParcial = nullptr;
    BotonTactil* cmdRegistrar = nullptr;
    BotonTactil* cmdRegistroFinal = nullptr;
    BotonTactil* cmdCerrar = nullptr;

    // The approver's code and password (the masked input box unless a test puts its own).
    std::function<std::optional<QString>()> PedirClave;

    int Seleccion() const { return m_seleccion; }
    const ConteoEfectivo& Conteo() const { return m_conteo; }
    void MarcarDenominacion(int indice);
    void AgregarDenominacion();
    void Registrar();
    void RegistroFinal();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void mostrar();
    void terminar(ResultadoEntrega r);
    ConteoEfectivo m_conteo;
    int m_seleccion = 0;
};
