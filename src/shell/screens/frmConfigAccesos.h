#pragma once
#include "shell/EditorAccesos.h"

#include <QWidget>

class BtnGeneral;
class GrillaFlex;
class QComboBox;

// The access-profile editor: every function of the catalogue under its entity, "Si" on green or
// "No" on red for the profile loaded; a touch flips a row, or every row of an entity.
class frmConfigAccesos : public QWidget {
    Q_OBJECT
public:
    explicit frmConfigAccesos(QWidget* parent = nullptr);

    QComboBox* cmbAccesos;
    BtnGeneral* cmdCargar;
    BtnGeneral* cmdModificar;
    BtnGeneral* cmdGuardar;
    BtnGeneral* cmdEliminar;
    BtnGeneral* cmdCerrar;
    GrillaFlex* msgFunciones;

    QString AccesoActual() const { return m_acceso; }
    const QVector<EditorAccesos::Fila>& Filas() const { return m_filas; }
    // A touch on a data row (from 1; row 0 is the title row).
    void TocarFila(int fila);

private:
    void LlenarGrilla(const QString& acceso);
    void LlenarLista();
    void pintarFila(int fila);
    void Guardar();
    void CrearNuevo();
    void terminarGuardado(bool ok);
    void reiniciar();
    QString m_acceso;
    QVector<EditorAccesos::Fila> m_filas;
};
