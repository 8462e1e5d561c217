#pragma once
#include "data/Recordset.h"
#include <QDialog>

class QLabel;
class QTableWidget;

// A modal list of records under an explanatory text, with one large button to close it.
class FormularioDatos : public QDialog {
    Q_OBJECT
public:
    explicit FormularioDatos(QWidget* parent = nullptr);

    // The records to list: one row per record, one column per field.
    void setRst(const Recordset& rst);
    Recordset rst() const { return m_rst; }

    QLabel* lblCaption;
    QTableWidget* grdDatos;

private:
    Recordset m_rst;
};
