#pragma once
#include <QString>
#include <QtGlobal>

// The printers of one preparation area ("Ninguna" stands for no printer), with their
// positions in the printer list fixed when the routes were loaded.
struct RegistroRutaImpresion {
    QString Descripcion;          // first printer's device name
    QString Vr;                   // second printer's device name
    QString Nom;                  // the preparation area (business line)
    qint16 IndiceImpresora = 0;   // position of the first printer
    qint16 IndiceCopia = 0;       // position of the second printer
};
