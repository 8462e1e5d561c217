#pragma once
#include <QDate>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

// How a row of the count sheet is painted.
enum class ColorConteo {
    Blanco,       // nothing to say
    Registrado,   // counted for the day being registered, or a count was just typed
    Vencido,      // the last count is a month old
    SinCambio,    // a supply never counted keeps the colour it has
};

// One supply on the count sheet.
struct FilaConteo {
    QString Codigo;
    QString Nombre;
    QString Medida;
    QString Padre;
    std::optional<QDate> UltimoInventario;   // date of its last registered count
    QString UltimoRegistro;                  // quantity of that count, as stored
    QString Conteo;                          // the count typed now
    bool ContadoDia = false;                 // already counted for the day, or a count typed
    double Esperado = 0;                     // the balance the count is held against
    // What the typed count finds over (above 0) or under the balance expected; none untyped.
    std::optional<double> Diferencia() const;
};

// The physical count of one inventory, without a screen. A count is the stock found as the
// working day stands, held against the balance expected then; it is dated, as the screen says,
// the day before the working date, at whose close it puts the stock found less what the open
// day moved so far. Saving registers each typed count (and, with "Registro
// Completo Inventario", a zero for every supply not counted for that day) and queues the
// balances of the last close.
class ConteoInventario {
public:
    using Progreso = std::function<void(int hecho, int total)>;

    void Cargar(int inventario, const Progreso& progreso = {});
    const QVector<FilaConteo>& Filas() const { return m_filas; }
    int Inventario() const { return m_inventario; }
    // The day a count registered now is dated: the day before the working date.
    static QDate DiaRegistro();

    ColorConteo ColorAlCargar(int fila) const;
    // Recolouring when the cursor leaves a row: a month old counts from the 30th day here; a
    // row counted for the day stays so.
    ColorConteo ColorAlSalir(int fila) const;

    // Takes a typed count; a text that is not a number is refused with a message and the row is
    // left as it was.
    bool Confirmar(int fila, const QString& texto);
    // The row the arrow keys lead to: the next one up or down that is no group heading (parent
    // ending in "0000"), stopping at the first or last row; -1 when there is no row that way.
    int FilaArriba(int fila) const;
    int FilaAbajo(int fila) const;
    // Rows reordered by the screen's sort.
    void Ordenar(int columna, bool descendente);

    struct Paso {
        QString Codigo;
        double Cantidad = 0;
    };
    QVector<Paso> PlanGuardado(bool registroCompleto) const;
    // Registers the plan and queues the balances of the last close, in one transaction: a
    // failure leaves nothing registered.
    void Guardar(bool registroCompleto, const Progreso& progreso = {});
    // The registered counts of the inventory on the invoice printer, and its count differences
    // for a user allowed "Consultar Inconsistencias".
    static void Imprimir(int inventario, const QString& nombre);

private:
    QVector<FilaConteo> m_filas;
    int m_inventario = 0;
    QDate m_trabajo;   // the working date the count was loaded on: each row's colour is read against it
};
