#pragma once
#include <QString>
#include "data/Dinero.h"
#include <QVector>
#include <functional>

struct FigurasEntrega;
#include <optional>

// The cash counted in the register, denomination by denomination, as the count screen builds
// it: at most one line per denomination, kept in descending order.
class ConteoEfectivo {
public:
    static constexpr int NumeroDenominaciones = 10;
    static const int Denominaciones[NumeroDenominaciones];
    struct Linea {
        int Denominacion = 0;
        QString Cantidad;   // as typed ("0" for an empty box)
        Dinero Valor;       // denomination × quantity
    };
    // Adds the line of the denomination at that index, or replaces it (true then, so that the
    // screen can say so). An empty quantity counts 0; "abc", a negative quantity or one whose
    // value passes 10^12 raise ErrorEntrega and change nothing.
    bool Agregar(int indice, const QString& cantidad);
    const QVector<Linea>& Lineas() const { return m_lineas; }
    Dinero Total() const;
    // The selection after an arrow key (Qt key code) on the three rows of the panel (3, 3 and
    // 4 denominations): right and left run through all ten, down and up move a row.
    static int Mover(int indice, int tecla);
    void Limpiar() { m_lineas.clear(); }

private:
    QVector<Linea> m_lineas;
};

// How a "Registrar" ended.
enum class ResultadoEntrega {
    Cancelada,      // the person said no, or a refusal was told: nothing recorded
    PrimerConteo,   // the day's first count: recorded, the program goes on
    Entregada,      // a hand-over approved by a second user, or "Registro Final": the program ends
};

// The count screen's procedures without the screen.
class EntregaCaja {
public:
    // "Registrar": the day's first count after the person confirms the amount (the opening cash
    // becomes the count when "Actualizar Saldo Entrega" is on and no cash has moved yet; the
    // question says so when it has); on a day that already holds a
    // count, a hand-over approved by another "MAESTRO" or "CAJERO" user, whose code and password
    // come from pedirClave. Whether this is the first count is decided again, atomically across
    // terminals, when it is written.
    ResultadoEntrega Registrar(const ConteoEfectivo& conteo, const QString& observaciones,
                               const std::function<std::optional<QString>()>& pedirClave);
    // "Registro Final": the signed-in user approves his own count; nothing asked.
    ResultadoEntrega RegistroFinal(const ConteoEfectivo& conteo, const QString& observaciones);
    // "Lista Parciales": the open day's lists the settings ask for.
    static void ListaParciales();
    // The count lines and the statement, whole in one transaction, the partial close printed
    // for users with "Consultar Entrega Efectivo". With primerConteo, false (and nothing
    // written) when another terminal recorded the day's first count meanwhile.
    bool RegistrarEntregaCaja(const ConteoEfectivo& conteo, const QString& aprueba, const QString& observaciones,
                              bool primerConteo = false);
    // The text told after a recorded hand-over.
    static QString TextoRegistrado(Dinero total, const QString& aprueba);
    // The line added to the first count's question when cash already moved that day.
    static QString TextoSaldoSeConserva(Dinero saldoInicial);
    // True when the day's cash figures already depart from the opening cash.
    static bool EfectivoMovido(const FigurasEntrega& f);

private:
    bool m_saldoReemplazado = false;
};
