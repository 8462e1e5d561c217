/*
 * Supplies a validator that refuses any edit holding a control character and tells the person once
 * per edit, after the event loop resumes. Also marks a line box as numeric through a dynamic
 * property.
 */
#include "ui/touch/CajaSinControl.h"
#include "data/Interlocutor.h"
#include "data/TextoEntrada.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace {

class ValidadorSinControl : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        // A negative position means the text holds no control character.
        if (PosicionCaracterControl(texto) < 0)
            return Acceptable;
        // One notice for one edit, however many times the box asks again before it shows.
        if (m_aviso.isEmpty()) {
            m_aviso = FaltaTexto(texto, QStringLiteral("El texto"));
            QPointer<const ValidadorSinControl> yo(this);
            // Deferring the message keeps a modal box from opening inside validate. The QPointer
            // drops the call if the validator went away with its box.
            QTimer::singleShot(0, this, [yo] {
                if (!yo)
                    return;
                const QString aviso = yo->m_aviso;
                // The notice is cleared before it shows, so the next rejected edit can raise a new
                // one.
                yo->m_aviso.clear();
                MsgInformacion(aviso);
            });
        }
        return Invalid;
    }

private:
    mutable QString m_aviso;
};

} // namespace

void RechazarCaracteresControl(QLineEdit* caja)
{
    if (caja && !caja->validator())
        caja->setValidator(new ValidadorSinControl(caja));
}

void MarcarCajaNumero(QLineEdit* caja, bool numero)
{
    if (caja)
        caja->setProperty("pelmar_numero", numero);
}

bool EsCajaNumero(const QLineEdit* caja)
{
    return caja && (caja->property("pelmar_numero").toBool() || qobject_cast<const QAbstractSpinBox*>(caja->parentWidget()));
}
