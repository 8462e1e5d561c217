#pragma once
#include "Capturas.h"
#include "data/TablaCruzada.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// A recordset built in memory, as a query would hand it over.
inline Recordset RsDe(const QStringList& campos, const QVector<QVariantList>& filas)
{
    return RecordsetMemoria(campos, filas);
}

// Saves a picture of the widget among the run's screenshots (grids/), for a person to look at.
inline QString Capturar(QWidget* w, const QString& nombre)
{
    GuardarCaptura(w, QStringLiteral("grids"), nombre);
    return CarpetaDeCapturas(QStringLiteral("grids")) + u'/' + nombre + QStringLiteral(".png");
}
