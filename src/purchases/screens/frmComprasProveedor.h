#pragma once
#include "purchases/ComprasProveedor.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QTabWidget;
class TextSearch;

// "Compras por proveedor": from whom and at what price an item was bought, and what a supplier
// sold the business, over the closed days between two dates. It changes nothing.
class frmComprasProveedor : public QWidget {
    Q_OBJECT
public:
    explicit frmComprasProveedor(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    TextSearch* txtInsumo;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultarInsumo;
    FlexGridReport* fgrInsumo;
    TextSearch* txtProvedor;
    QDateEdit* dtpFechaInicialProveedor;
    QDateEdit* dtpFechaFinalProveedor;
    BtnGeneral* cmdConsultarProvedor;
    FlexGridReport* fgrProveedor;
    BtnGeneral* cmdCerrar;

    // A row of either search (its values, the code or id first).
    void ElegirInsumo(const QStringList& valores);
    void ElegirProveedor(const QStringList& valores);
    void ConsultarInsumo();
    void ConsultarProveedor();
    const ComprasProveedor& compras() const { return m_compras; }

private:
    ComprasProveedor m_compras;
};
