#pragma once
#include "data/Dinero.h"
#include "data/Recordset.h"

#include <QString>
#include <QStringList>

// Top-ups of prepaid wristbands and loyalty cards, and one card's statement. A card's account is
// the set of ledger entries of the prepaid holder (third party 2) whose concept is the account
// key: the type code, " - " and the card number as typed ("01 - 345").
class AbonoPrePago {
public:
    // The list texts of the prepaid types, in list order: "01 - Manilla", "02 - Tarjeta cliente fiel".
    static QStringList Tipos();
    // The type code of a list position: "01" for the first, "02" for anything else (nothing picked included).
    static QString CodigoTipo(int indice);
    static QString Clave(const QString& codigoTipo, const QString& numero);

    // What "Grabar" found wrong, in the order it looks: the field to go back to.
    enum class Campo { Ninguno, Numero, Especie, Tipo, Valor };
    // Records the top-up as a pending credit of the prepaid holder, paid in cash (especie 0) or
    // by card (1); -1 means no item picked. The first failing check is told and nothing is
    // written. The amount reads the Colombian way; a negative amount is refused (the ledger
    // stores only its size, which would credit what was meant as a correction).
    Campo Grabar(const QString& numero, int especie, int tipo, const QString& valor);

    // The statement of a card (VAL, DETALLE, FECHA) and its total, the sum of its VAL column.
    struct Estado {
        Recordset Filas;
        Dinero Total;
        QString TotalTexto;     // "Saldo Total " and the total as currency
    };
    Estado Consultar(int tipo, const QString& numero);
    // The export name of the statement.
    static QString NombreExportacion(const QString& numero) { return QStringLiteral("Cuenta codigo ") + numero; }
};
