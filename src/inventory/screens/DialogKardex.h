/*
 * Declares the stock-card window, which keeps the supply last picked and an empty placeholder that
 * the floating search box follows.
 */
#pragma once
#include "catalogue/RegistroInsumo.h"

#include <QDate>
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;
class QWidget;
class TextSearch;

// The stock card of one supply from its last counts, over the closed days.
class DialogKardex : public QWidget {
    Q_OBJECT
public:
    explicit DialogKardex(QWidget* parent = nullptr);

    QLabel* LabelNombre;
    TextSearch* txtNombreInsumo;
    QLabel* Label1;
    QDateEdit* DTPickerFechaInicial;
    BtnGeneral* ButtonKardex;
    BtnGeneral* btnCerrar;
    QLabel* lblMedida;
    FlexGridReport* FlexGridKardex;
    QWidget* Frame5;

    void txtNombreInsumo_SelectOption(const QStringList& fila);
    void CargarKardex(const QDate& referencia);
    // The supply whose kardex is shown. It stays empty until a name is selected.
    const RegistroInsumo& Insumo() const { return m_insumo; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    RegistroInsumo m_insumo;
    // Empty cell in the top row whose position and width the search box copies.
    QWidget* m_hueco = nullptr;
};
