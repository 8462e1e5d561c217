#pragma once
// Short lists on the receipt printer: what is owed to each third party, and four plain lists of
// a caller's text table under a title (rows from 1; row 0 is not printed). Without a printer
// nothing prints and the answer is false.
#include "pos_printing/DocumentoPos.h"

#include <QString>
#include <QStringList>
#include <QVector>

using TablaTextos = QVector<QStringList>;

class InformesListas {
public:
    bool listaCxPg();
    DocumentoPos DocumentoListaCxPg();
    // Every product of the catalogue with its unit price; nothing when there is none.
    bool listaPrecios();
    DocumentoPos DocumentoListaPrecios();

    // Column 0 (cut to 20) and column 1 at the right.
    bool ListaCantidadNombre(const TablaTextos& tabla, const QString& titulo);
    // Column 0 whole and column 1 at the right.
    bool ListaNombreConcepto(const TablaTextos& tabla, const QString& titulo);
    // Column 1, column 0 (cut to 25) and column 2 at the right.
    bool ListaNombreConceptoCantidad(const TablaTextos& tabla, const QString& titulo);
    // Three columns at size 8, 57 columns wide: quantity, name (40) and value.
    bool ListaCantidadNombreValor(const TablaTextos& tabla, const QString& titulo);

    enum class Lista { CantidadNombre, NombreConcepto, NombreConceptoCantidad, CantidadNombreValor };
    static DocumentoPos DocumentoLista(Lista tipo, const TablaTextos& tabla, const QString& titulo);
};
