#pragma once
#include "data/Recordset.h"

#include <QVector>
#include <QWidget>
#include <functional>

class BtnGeneral;
class FlexGridReport;
class QLabel;

// A list of third parties with their contact data (the customers, the suppliers): a row
// touched twice, or touched and "Modificar", opens its record; "Nuevo" a new one. The list is
// read again when the record closes.
class ListaInfoTerceros : public QWidget {
    Q_OBJECT
public:
    struct Definicion {
        QString caption, titulo, instruccion, exportacion;
        std::function<Recordset()> lista;
        QVector<int> anchos;                         // twips of the first columns
        std::function<void(QWidget*, int)> abrir;    // the record of an id (0: a new one), modal
    };
    ListaInfoTerceros(Definicion d, QWidget* parent = nullptr);

    FlexGridReport* FlexGrid;
    BtnGeneral* BntNuevoCliente;
    BtnGeneral* cmdModificar;
    BtnGeneral* ButtonSalir;

    void Cargar();
    // The record of a data row (from 1); the title row or an empty list, nothing.
    void AbrirFila(int fila);
    void Nuevo();
    // How records open; tests put a script in place of the modal dialog.
    void setAbrir(std::function<void(QWidget*, int)> abrir) { m_def.abrir = std::move(abrir); }

private:
    Definicion m_def;
};
