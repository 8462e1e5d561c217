#pragma once
#include "parties/EstadoCuentaTercero.h"

#include <QString>
#include <QVector>

// The register of third parties' accounts without a screen: one entry at a time for the party
// chosen, a credit or a debit, in cash, by card or as a note with its ledger code. The screen
// reveals its parts in the order this class is told them and closes once it says so.
class RegistroCuentaTercero {
public:
    enum class Lado { Ninguno, Credito, Debito };
    enum class Medio { Ninguno, Efectivo, Tarjeta, Nota };

    // What an entry of a side and a means books in the ledger.
    struct Plan {
        bool credito = false;           // RegistrarCredito (Valor negative) or RegistrarDebito
        QString especie;                // kind handed to the ledger: "Efectivo", "Tarjeta", "NC", "ND"
        QString nombreProducto;         // "Cuenta Por Pagar" or "Cuenta Por Cobrar"
        bool caja = false;              // a settled row of the day's outflows as well
        bool operator==(const Plan&) const = default;
    };
    static Plan PlanDe(Lado lado, Medio medio);

    // The lines shown on each side's option.
    static QString LineasLado(Lado lado);
    // The note option's caption once a side is chosen.
    static QString CaptionNota(Lado lado);
    struct ConceptoNota {
        QString concepto;
        QString codigo;   // nine digits of the chart of accounts
    };
    static QVector<ConceptoNota> ConceptosNota(Lado lado);

    // ---- the entry in progress ---------------------------------------------------------------
    int idTercero() const { return m_id; }
    const QString& nombre() const { return m_nombre; }
    Lado lado() const { return m_lado; }
    Medio medio() const { return m_medio; }
    double codigo() const { return m_codigo; }
    // The chosen party's pending statement; its balance is what the zero question compares.
    const EstadoCuentaTercero::Estado& estado() const { return m_estado; }

    // Everything back to "no party chosen".
    void ReiniciarRegistro();
    // The party of a search row; refused (told) for the signed-in user's own account.
    bool ElegirTercero(int idTercero, const QString& nombre);
    void ElegirLado(Lado lado);
    // A means other than the note forgets any ledger code picked from the note list.
    void ElegirMedio(Medio medio);
    // A concept of the note list (from 0): its name is appended to the concept text, which is
    // returned, and its code is the entry's.
    QString ElegirConcepto(int indice, const QString& conceptoActual);

    struct Resultado {
        bool cerrar = false;       // the screen closes (booked, or the person declined)
        bool focoValor = false;    // refused: the amount box takes the focus
        bool grabado = false;      // an entry reached the ledger
    };
    // Checks, asks when the entry would leave the balance at zero, and books.
    Resultado Grabar(const QString& valorTexto, const QString& concepto, const QString& textoBusqueda);

private:
    Resultado validarConcepto(Dinero valor, const QString& concepto);
    bool grabarMovimientoTercero(Dinero valor, const QString& concepto);

    int m_id = 0;
    QString m_nombre;
    Lado m_lado = Lado::Ninguno;
    Medio m_medio = Medio::Ninguno;
    double m_codigo = 0;
    EstadoCuentaTercero::Estado m_estado;
};
