#pragma once
#include <QString>
#include <QtGlobal>

// The printers of one preparation area ("Ninguna" stands for no printer). The positions are
// those of the printer list when the routes were loaded; tickets look their printers up by
// name when they print, so a printer added or removed since never sends them elsewhere.
struct RegistroRutaImpresion {
    QString Descripcion;          // first printer's device name
    QString Vr;                   // second printer's device name
    QString Nom;                  // the preparation area (business line)
    qint16 IndiceImpresora = 0;   // position of the first printer
    qint16 IndiceCopia = 0;       // position of the second printer
};
