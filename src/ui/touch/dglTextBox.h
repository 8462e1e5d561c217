#pragma once
#include "ui/touch/BotonTactil.h"
#include "ui/touch/CajaEntrada.h"
#include "ui/touch/xcKeyboard.h"
#include <optional>

class QLabel;
class QLineEdit;

// The system's box for asking one text: a prompt, a text box and the touch keyboard, with
// "Aceptar" and "Cerrar". Enter accepts; "Cerrar", the close box or Escape cancel.
class dglTextBox : public CajaEntrada {
    Q_OBJECT
public:
    explicit dglTextBox(QWidget* parent = nullptr);

    void Cargar(const QString& texto, const QString& titulo, const QString& inicial);
    std::optional<QString> Resultado() const;

    QLabel* lblCaption;
    QLineEdit* txtTexto;
    xcKeyboard* teclado;
    BotonTactil* cmdAceptar;
    BotonTactil* cmdCerrar;

private:
    void tecla(const QString& k);
};
