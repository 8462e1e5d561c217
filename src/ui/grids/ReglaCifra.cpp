/*
 * Keeps a number box to its typing rules: Instalar hangs a Filtro on the box, and the Filtro sees
 * each key press before the box does. The Filtro asks Rechazo about the key against the text left
 * once the selection is removed. For a digit, when the box has a maximum, it also reads the text
 * the key would produce (Resultado) and compares it with that maximum. A refused key is reported
 * through Contar and never reaches the box. Admite applies the same Rechazo rules for screens that
 * read the keys themselves.
 */
#include "ui/grids/ReglaCifra.h"

#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "ui/grids/Teclas.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace regla_cifra {

bool esDigito(int c)
{
    return c >= '0' && c <= '9';
}

// The number as text for the message: 32767 as "32.767".
QString cifra(double x)
{
    return FormatoDecimales(x, 0);
}

// What stays of the text when a key replaces what is chosen.
QString sinElegido(const QLineEdit* caja)
{
    QString t = caja->text();
    if (caja->hasSelectedText())
        t.remove(caja->selectionStart(), caja->selectedText().size());
    return t;
}

class Filtro : public QObject {
public:
    // The box is the filter's Qt parent, so the filter is deleted with the box. An empty m_maximo
    // means the box has no upper limit.
    Filtro(QLineEdit* caja, ReglaCifra::Clase clase, std::optional<double> maximo) : QObject(caja), m_caja(caja), m_clase(clase), m_maximo(maximo) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_caja || e->type() != QEvent::KeyPress)
            return false;
        const int tecla = CodigoTecla(static_cast<QKeyEvent*>(e));
        // Enter (13), Backspace (8), Escape (27) and keys that type nothing (-1) reach the box
        // untouched.
        if (tecla < 32)
            return false;
        // The key replaces the selection, so the rule is checked against what remains. For "1,5"
        // with ",5" selected, a "," meets the text "1", which has no comma, so it is kept.
        QString motivo = ReglaCifra::Rechazo(tecla, sinElegido(m_caja), m_clase);
        // Only a digit is measured against the maximum. Text that NumeroDeTexto cannot read as a
        // number is not refused here.
        if (motivo.isEmpty() && m_maximo && esDigito(tecla)) {
            const auto v = NumeroDeTexto(ReglaCifra::Resultado(m_caja, tecla));
            if (v && *v > *m_maximo)
                motivo = QStringLiteral("Aquí cabe un número hasta %1.").arg(cifra(*m_maximo));
        }
        if (motivo.isEmpty())
            return false;
        ReglaCifra::Contar(motivo);
        // Returning true consumes the press, so the box never inserts the key.
        return true;
    }

private:
    QLineEdit* m_caja;
    ReglaCifra::Clase m_clase;
    std::optional<double> m_maximo;
};

} // namespace regla_cifra

namespace ReglaCifra {

QString Rechazo(int tecla, const QString& texto, Clase clase)
{
    using regla_cifra::esDigito;
    // Control codes, 127 and digits pass whatever the text holds.
    if (tecla < 32 || tecla == 127 || esDigito(tecla))
        return {};
    const bool conComa = texto.contains(QLatin1Char(','));
    // "." is refused only once the text already holds the decimal comma.
    if (tecla == '.')
        return conComa ? QStringLiteral("El punto separa los miles: no va después de la coma decimal.") : QString();
    if (tecla == ',') {
        if (clase == Clase::Entera)
            return QStringLiteral("Aquí va un número entero: no lleva coma decimal.");
        return conComa ? QStringLiteral("El número ya tiene su coma decimal: lleva una sola.") : QString();
    }
    // Any other printable key is refused, with the message that fits the kind of box.
    return clase == Clase::Entera ? QStringLiteral("Aquí van solo cifras: los dígitos y el punto de los miles.")
                                  : QStringLiteral("Aquí van solo cifras: los dígitos, el punto de los miles y la coma decimal.");
}

QString Resultado(const QLineEdit* caja, int tecla)
{
    QString t = caja->text();
    // With a selection the key lands at its start, not at the caret. For "1234" with "23"
    // selected, the text becomes "14" at position 1, and a '9' gives "194".
    int pos = caja->cursorPosition();
    if (caja->hasSelectedText()) {
        pos = caja->selectionStart();
        t.remove(pos, caja->selectedText().size());
    }
    return t.insert(pos, QChar(char16_t(tecla)));
}

void Instalar(QLineEdit* caja, Clase clase, std::optional<double> maximo)
{
    // The filter's parent is the box, which therefore owns it.
    caja->installEventFilter(new regla_cifra::Filtro(caja, clase, maximo));
    // A number box: a keypad of its window is enough to type in it.
    caja->setProperty("pelmar_numero", true);
    caja->setProperty("pelmar_entera", clase == Clase::Entera);
    if (maximo)
        caja->setProperty("pelmar_maximo", *maximo);
}

bool Admite(const QLineEdit* caja, int tecla, Clase clase)
{
    // Admite does not check the maximum, only the Rechazo rules.
    const QString rechazo = Rechazo(tecla, regla_cifra::sinElegido(caja), clase);
    if (rechazo.isEmpty())
        return true;
    Contar(rechazo);
    return false;
}

void Contar(const QString& rechazo)
{
    MsgInformacion(rechazo);
}

} // namespace ReglaCifra
