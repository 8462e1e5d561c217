#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class TextSearch;

// "Historico cuentas cerradas": the settled entries of one third party over a range of entry
// dates. It changes nothing.
class dlgHistoricoCxPg : public QWidget {
    Q_OBJECT
public:
    explicit dlgHistoricoCxPg(QWidget* parent = nullptr);

    TextSearch* txtNombreTercero;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultar;
    BtnGeneral* cmdCerrar;
    FlexGridReport* fgrHistorico;

    int idTercero() const { return m_id; }
    // A row of the search results (its values, the id first and the name third).
    void ElegirTercero(const QStringList& valores);
    void Consultar();

private:
    int m_id = 0;
};
