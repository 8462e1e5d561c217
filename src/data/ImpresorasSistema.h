#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The installed printers, in the order the platform lists them, and the default one's name.
struct ImpresorasSistema {
    QStringList nombres;
    QString predeterminada;
    // When set, the default printer is asked for only when a lookup needs it.
    std::function<QString()> leerPredeterminada;
    QString Predeterminada() const { return leerPredeterminada ? leerPredeterminada() : predeterminada; }
};

// Where the list of installed printers comes from: the printer layer installs it at start-up,
// so that the settings and the ticket routes can ask without knowing the printer layer.
void setFuenteImpresoras(std::function<ImpresorasSistema()> fuente);
ImpresorasSistema ListaImpresorasSistema();
