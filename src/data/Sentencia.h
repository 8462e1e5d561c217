#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "data/FilasCrudas.h"

// What one statement gave back, whatever the engine: the columns and rows of a read, the rows
// a change touched and the key an insert generated.
struct ResultadoSentencia {
    QStringList campos;
    std::shared_ptr<const FilasCrudas> crudas;   // the rows read, as the engine gave them
    int afectadas = 0;
    qlonglong ultimaClave = -1;

    int CuantasFilas() const { return crudas ? crudas->Filas() : 0; }
    QVector<QVariantList> Filas() const { return crudas ? crudas->Todas() : QVector<QVariantList>(); }
};

// How a statement failed, for the connection administrator to raise.
struct FalloSentencia {
    int numero = -1;            // the engine's own number
    QString estado;             // SQLSTATE, on both engines (SQLite's constraint and lock codes mapped)
    QString texto;              // the engine's text
    QString relacion;           // the table the statement waited for, when the server names it
    bool conexionPerdida = false;
};

// Rows are handed to the progress callback every so many; it returns false to stop reading.
using ProgresoLectura = std::function<bool(int filas)>;
constexpr int FilasPorAviso = 500;
