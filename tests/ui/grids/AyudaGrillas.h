#pragma once
#include "data/TablaCruzada.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// A recordset built in memory, as a query would hand it over.
inline Recordset RsDe(const QStringList& campos, const QVector<QVariantList>& filas)
{
    return RecordsetMemoria(campos, filas);
}

// Saves a picture of the widget into capturas/grids in the build folder, for a person to look at.
inline QString Capturar(QWidget* w, const QString& nombre)
{
    const QString carpeta = QCoreApplication::applicationDirPath() + QStringLiteral("/../capturas/grids");
    QDir().mkpath(carpeta);
    const QString ruta = carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png");
    w->grab().save(ruta);
    return ruta;
}
