#pragma once
#include <QWidget>

class BtnGeneral;
class DialogRemision;
class FlexGridReport;
class QDateEdit;
class QHBoxLayout;

// The remissions and receipts registered between two dates, one row per document.
class ListaRemisiones : public QWidget {
    Q_OBJECT
public:
    explicit ListaRemisiones(const QString& titulo, QWidget* parent = nullptr);

    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultar;
    FlexGridReport* fgrRemisiones;

    // Loads the list for the two dates.
    virtual void ConsultarRemisiones();

protected:
    QHBoxLayout* m_pie;
};

// "Remisiones y Recibidos": loads today's list at once; a double touch opens the document.
class frmRemisiones : public ListaRemisiones {
    Q_OBJECT
public:
    explicit frmRemisiones(QWidget* parent = nullptr);

    BtnGeneral* cmdNuevo;
    BtnGeneral* cmSalir;

    void ConsultarRemisiones() override;
    // The document of the current row in the viewer (set up, not shown), for the caller to show.
    void AbrirDocumento(DialogRemision& d) const;
    void fgrRemisiones_DblClk();
    void cmdNuevo_Click();
};
