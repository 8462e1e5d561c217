#pragma once
#include "remote/ActualizacionServidor.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class BotonTactil;

// Asks the local web server to bring this branch's data as soon as it opens, and shows the
// whole exchange in a console, with the connection's state under it.
class dlgActualizacionServidor : public QDialog {
    Q_OBJECT
public:
    explicit dlgActualizacionServidor(QWidget* parent = nullptr, const QString& servidor = QStringLiteral("localhost"),
                                      quint16 puerto = 80);

    ActualizacionServidor& Cliente() { return m_cliente; }
    // Appends a text and a line break to the console and moves the caret to its end.
    void EscribirConsola(const QString& texto);

    QPlainTextEdit* txtConsole;
    QLabel* lblEstado;
    BotonTactil* cmdCerrar;

private:
    ActualizacionServidor m_cliente;
    void escrito(const QString& texto);
};
