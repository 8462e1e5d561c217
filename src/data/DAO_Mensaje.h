#pragma once
#include <QString>

// Messages for the staff that the synchroniser writes into MENSAJE. The program only reads
// them and clears the server's list rows. Holds no state.
class DAO_Mensaje {
public:
    // The messages for that nick, newest read first, each followed by " / "; "" when none.
    QString getMensaje(const QString& nick);
    // Deletes the server's list rows (priority -2).
    void LimpiarListaServidor();
};
