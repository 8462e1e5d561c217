#pragma once
#include "ui/touch/BotonTactil.h"
#include <QVariantMap>
#include <QWidget>

// The command button of the standard actions. `tipo` picks picture and default caption so that
// the same action looks the same everywhere: 0 "Elminar", 1 "Guardar", 2 "Aceptar", 3 "Salir"
// (whatever the caption), 4 look up, 5 "Imprimir", 6 refresh, 7 spreadsheet, 8 "Modificar",
// 9 "Nuevo"; 4, 6 and 7 show only their picture unless given a caption; other values show no
// picture. Its size is fixed.
class BtnGeneral : public QWidget {
    Q_OBJECT
public:
    explicit BtnGeneral(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool Enabled() const;
    void setEnabled(bool e);
    qint32 tipo() const { return m_tipo; }
    void setTipo(qint32 t);

    // Saved settings "Tipo" and "Caption".
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap GuardarPropiedades() const;

    BotonTactil* cmdGeneral;

signals:
    void Click();
    void PropiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void RefrescarBoton();
    QString m_caption;
    qint32 m_tipo = 0;
};
