#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The working date's one owner. It lives in the control row and is read from there whenever it
// is asked (the ground's FechaTrabajo() asks through the reader registered at start-up), so
// every terminal works on the date the last close left; only the close moves it forward.
class DiaTrabajo {
public:
    // The stored date; none without a connection on this thread, a control row or a readable date.
    static std::optional<QDate> Leer();
    // The control row's date as one value of the caller's statement ("… AS FechaTrabajo"):
    // work that runs a statement anyway reads the date with it instead of asking apart.
    static QString Subconsulta();
    // The working date from what such a statement read, as FechaTrabajo() gives it. Inside a
    // transaction it becomes that transaction's one reading, so FechaTrabajo() asks no more.
    static QDate DeLectura(const QVariant& leida);
    // A stored date as it reads, whatever the transaction read before; none when it is no date.
    static std::optional<QDate> Guardada(const QVariant& leida);
    // Holds the control row for the caller's transaction while it still keeps fecha: false when
    // another terminal's close moved the date meanwhile.
    static bool Tomar(const QDate& fecha);
    // The day after fecha becomes the working date (the final close, inside its transaction).
    static void Avanzar(const QDate& fecha);
    // Hands Leer to the ground; once, from the program's list of registrations.
    static void Registrar();

    // While it lives, the close on this thread works on the day it closes, though it moves the
    // stored date forward inside its transaction: the next day begins when the close is over.
    class Cierre {
    public:
        explicit Cierre(const QDate& fecha);
        ~Cierre();
        Cierre(const Cierre&) = delete;
        Cierre& operator=(const Cierre&) = delete;
    };
};
