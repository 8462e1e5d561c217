#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class BotonTactil;
class xcKeyboard;

// A message to the support service, sent as an e-mail through the outbox. The touch keyboard
// types into the box last touched.
class dlgSoporte : public QDialog {
    Q_OBJECT
public:
    explicit dlgSoporte(QWidget* parent = nullptr);

    // "Enviar": refuses an empty message, keeping what was typed; otherwise queues it, empties
    // the boxes and closes.
    void cmdEnviar_Click();

    QLabel* lblExplicacion;
    QPlainTextEdit* txtMensajeSoporte;
    QLineEdit* txtNombre;
    QLineEdit* txtTelefono;
    xcKeyboard* teclado;
    BotonTactil* cmdEnviar;
    BotonTactil* cmdCerrar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_campo;   // where the keyboard types
    void tecla(const QString& k);
};
