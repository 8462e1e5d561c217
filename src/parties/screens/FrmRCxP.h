#pragma once
#include "parties/RegistroCuentaTercero.h"

#include <QVector>
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TextSearch;
class TextValidador;

// "Control de Terceros": books one entry at a time in the account of a third party chosen by
// name or document, and shows its statement, its last payments and its attendance. It closes
// once an entry is saved.
class FrmRCxP : public QWidget {
    Q_OBJECT
public:
    explicit FrmRCxP(QWidget* parent = nullptr);

    TextSearch* txtNombreTercero;
    QGroupBox* frmSigno;
    QVector<QPushButton*> MatOp;       // 0 credit, 1 debit
    QGroupBox* FrameOpcionesCredito;
    QVector<QPushButton*> MatOp1;      // 0 "Efectivo", 1 "Tarjeta", 2 the note
    QGroupBox* frmValores;
    TextValidador* TextValor;
    QLineEdit* TextConcepto;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdSalir;
    QGroupBox* FramePagos;
    QTableWidget* msgListaPagos;
    QTabWidget* SSTab1;
    FlexGridReport* msgDetalleCuenta;
    QLabel* lblSaldo;
    FlexGridReport* fgrAsistencia;

    const RegistroCuentaTercero& registro() const { return m_registro; }

    void ReiniciarRegistro();
    // A row of the search results (its values, the id first and the name third).
    void ElegirTercero(const QStringList& valores);
    void ElegirLado(int indice);
    void ElegirMedio(int indice);
    // A touch on a row of the note concepts (from 0).
    void ElegirConcepto(int fila);
    void Grabar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cargarEstadoCuenta();
    void cargarUltimosPagos();
    void cargarAsistencia();
    void cargarConceptosNota();

    RegistroCuentaTercero m_registro;
};
