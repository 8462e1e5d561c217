#pragma once
#include <QString>
#include <QVector>

// One row of the classification tree PuAb.
struct RegistroCodigoNombre {
    QString Codigo;
    QString Nombre;
};

// Reader of the classification tree PuAb, whose codes are the prefixes of supply and product
// codes (a code's length is its level). Codes are whole numbers in their digits, as every code.
class DAO_PUCAB {
public:
    // "code | name" of the classification of a supply or product code: the PuAb row equal to the
    // code's first LongitudPrefijoInv digits; "" when there is none.
    QString getCodigoPadre(const QString& codigo);
    // The rows whose code has that many digits, in code order; one empty element when none.
    QVector<RegistroCodigoNombre> getCodigosNivel(int longitud);
};
