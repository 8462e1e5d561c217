#include "ui/grids/TextValidador.h"

#include <algorithm>
#include <cmath>
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "ui/grids/ReglaCifra.h"
#include "ui/grids/Teclas.h"
#include "ui/touch/CajaSinControl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

namespace {

// Hidden characters show as "X".
class EstiloClave : public QProxyStyle {
public:
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        if (h == QStyle::SH_LineEdit_PasswordCharacter)
            return 'X';
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

bool esDigito(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TextValidador::TextValidador(QWidget* padre) : QWidget(padre), m_entrada(new QLineEdit(this))
{
    m_entrada->installEventFilter(this);
    setFocusProxy(m_entrada);
    connect(m_entrada, &QLineEdit::textChanged, this, &TextValidador::alCambiar);
    resize(m_entrada->sizeHint().width() * 2, m_entrada->sizeHint().height());
}

void TextValidador::resizeEvent(QResizeEvent*)
{
    m_entrada->setGeometry(0, 0, width(), height());
}

void TextValidador::setCaption(const QString& c)
{
    m_caption = c;
    m_entrada->setPlaceholderText(c);
}

void TextValidador::setText(const QString& t)
{
    m_mostrado.clear();
    m_tecleado.clear();
    if (m_entrada->text() == t) {
        alCambiar(t);
        return;
    }
    m_entrada->setText(t);
}

int TextValidador::TipoMonto()
{
    return TipoNumero(Dinero::Decimales() > 0);
}

void TextValidador::setTipo(int t)
{
    m_tipo = t;
    // A number box: a keypad of its window is enough to type in it.
    MarcarCajaNumero(m_entrada, t == 1 || t == 3 || t == 4);
    if (t == 5) {
        auto* estilo = new EstiloClave;
        estilo->setParent(this);
        m_entrada->setStyle(estilo);
        m_entrada->setEchoMode(QLineEdit::Password);
    } else if (m_entrada->echoMode() == QLineEdit::Password) {
        m_entrada->setEchoMode(QLineEdit::Normal);
    }
}

void TextValidador::SeleccionarTodo()
{
    m_entrada->selectAll();
}

bool TextValidador::DocumentoValido(const QString& texto)
{
    const QStringList partes = texto.split(QLatin1Char('-'));
    return partes.size() == 2 && EsNumerico(partes[0]) && EsNumerico(partes[1]);
}

void TextValidador::ReglaNumerica(int& tecla, const QString& texto)
{
    if (DocumentoValido(texto))
        return;
    // A "." stays as typed: it groups thousands ("1.234.567") or, alone and not before three
    // digits, is read as the decimal point; after the decimal comma it has no place.
    if (!ReglaCifra::Rechazo(tecla, texto, ReglaCifra::Clase::Decimal).isEmpty())
        tecla = 0;
}

void TextValidador::ReglaDocumento(int& tecla, const QString& texto)
{
    if (tecla == 13 || tecla == 8)
        return;
    if (!esDigito(tecla) && tecla != '-') {
        tecla = 0;
        return;
    }
    const QString candidato = texto + QChar(char16_t(tecla));
    if (candidato.size() == 1 ? esDigito(tecla) : EsNumerico(candidato))
        return;
    if (!DocumentoValido(candidato))
        tecla = 0;
}

namespace {
// Digits after the last "." of a text without a decimal comma; -1 when it has no ".".
int digitosTrasPunto(const QString& texto)
{
    if (texto.contains(QLatin1Char(',')))
        return -1;
    const qsizetype p = texto.lastIndexOf(QLatin1Char('.'));
    if (p < 0)
        return -1;
    int n = 0;
    for (qsizetype i = p + 1; i < texto.size() && texto.at(i).isDigit(); ++i)
        ++n;
    return n;
}
} // namespace

QString TextValidador::FormaMostrada(const QString& texto, int tipo)
{
    if ((tipo != 1 && tipo != 4) || !EsNumerico(texto))
        return {};
    // A "." still being typed (fewer than three digits after it) may be a group or the decimal
    // point: the text waits as typed.
    if (const int n = digitosTrasPunto(texto); n >= 0 && n < 3)
        return {};
    // the box writes its own group separators: every "." in it groups
    QString sinGrupos = texto;
    if (!sinGrupos.contains(QLatin1Char(',')) || sinGrupos.indexOf(QLatin1Char('.')) < sinGrupos.indexOf(QLatin1Char(',')))
        sinGrupos.remove(QLatin1Char('.'));
    const auto v = NumeroDeTexto(sinGrupos);
    if (!v)
        return {};
    // A decimal comma typed in a box of whole numbers keeps its decimals as typed: "12345,5" is
    // shown "12.345,5" and read as such, never taken for 123.455 when the next digit comes.
    if (const int coma = int(sinGrupos.indexOf(QLatin1Char(','))); tipo == 1 && coma >= 0) {
        QString entero = sinGrupos.left(coma), decimales = sinGrupos.mid(coma + 1);
        const bool negativo = sinGrupos.contains(QLatin1Char('-'));
        entero.remove(QLatin1Char('-'));
        decimales.remove(QLatin1Char('-'));
        const auto e = NumeroDeTexto(entero.isEmpty() ? QStringLiteral("0") : entero);
        if (e && std::all_of(decimales.begin(), decimales.end(), [](QChar c) { return c.isDigit(); }))
            return (negativo ? QStringLiteral("-") : QString()) + FormatoDecimales(*e, 0) + QLatin1Char(',') + decimales;
    }
    return tipo == 1 ? FormatoDecimales(*v, 0) : FormatoMonedaSimbolo(*v, 2);
}

QString TextValidador::FormaAlSalir(const QString& texto, int tipo)
{
    if (tipo != 1 && tipo != 4)
        return {};
    const auto v = NumeroDeTexto(texto.trimmed());
    if (!v || !std::isfinite(*v))
        return {};
    if (tipo == 4)
        return FormatoMonedaSimbolo(*v, 2);
    // A whole-number box left with a decimal point typed as "." shows it as the decimal comma.
    if (const int n = digitosTrasPunto(texto); n > 0 && n < 3 && texto.count(QLatin1Char('.')) == 1) {
        QString t = texto.trimmed();
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        return FormaMostrada(t, 1);
    }
    return {};
}

void TextValidador::alCambiar(const QString& t)
{
    // An amount is shown as currency once the box is left, never while it is typed: a rewrite
    // in the middle would take the next digit for a decimal.
    if (!t.isEmpty() && m_tipo != 4) {
        const QString forma = FormaMostrada(t, m_tipo);
        if (!forma.isEmpty() && forma != t) {
            // the rewrite is itself a change: it is stored and told first
            m_entrada->setText(forma);
            m_entrada->setCursorPosition(int(forma.size()));
        }
    }
    m_texto = m_entrada->text();
    emit Change();
}

void TextValidador::alSalir()
{
    if (const QString forma = FormaAlSalir(m_entrada->text(), m_tipo); !forma.isEmpty() && forma != m_entrada->text()) {
        const QString tecleado = m_entrada->text();
        m_entrada->setText(forma);
        m_tecleado = m_tipo == 4 ? tecleado : QString();
        m_mostrado = m_tipo == 4 ? forma : QString();
    }
    if (m_tipo != 2 || m_entrada->text().isEmpty() || DocumentoValido(m_entrada->text()))
        return;
    QPointer<QLineEdit> entrada = m_entrada;
    QTimer::singleShot(0, this, [entrada] {
        MsgInformacion(QStringLiteral("El número no es un valor valido"));
        if (entrada)
            entrada->setFocus();
    });
}

bool TextValidador::eventFilter(QObject* o, QEvent* e)
{
    if (o != m_entrada)
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn: {
        // An amount shown as currency goes back to what was typed, to go on typing it.
        if (m_tipo == 4 && !m_mostrado.isEmpty() && m_entrada->text() == m_mostrado)
            m_entrada->setText(m_tecleado);
        m_mostrado.clear();
        m_tecleado.clear();
        // from the caret to the end selected: all of it with the caret at the start
        QPointer<QLineEdit> entrada = m_entrada;
        QTimer::singleShot(0, this, [entrada] {
            if (entrada && entrada->hasFocus())
                entrada->setSelection(entrada->cursorPosition(), int(entrada->text().size()));
        });
        return false;
    }
    case QEvent::FocusOut:
        alSalir();
        return false;
    case QEvent::KeyPress: {
        if (m_reenviando)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const int original = CodigoTecla(k);
        if (original < 0)
            return false;
        int tecla = original;
        // The keypad's decimal key is the decimal comma.
        if (tecla == '.' && (k->modifiers() & Qt::KeypadModifier) && m_tipo != 0 && m_tipo != 2 && m_tipo != 5)
            tecla = ',';
        if (m_tipo == 1 || m_tipo == 3 || m_tipo == 4) {
            // typing replaces what is chosen: the rule reads the text the key lands in
            QString antes = m_entrada->text();
            if (m_entrada->hasSelectedText())
                antes.remove(m_entrada->selectionStart(), m_entrada->selectedText().size());
            if (!DocumentoValido(antes))
                if (const QString rechazo = ReglaCifra::Rechazo(tecla, antes, ReglaCifra::Clase::Decimal); !rechazo.isEmpty()) {
                    tecla = 0;
                    ReglaCifra::Contar(rechazo);
                }
        } else if (m_tipo == 2)
            ReglaDocumento(tecla, m_entrada->text());
        emit KeyPress(tecla);
        if (tecla == original)
            return false;
        if (tecla != 0) {
            m_reenviando = true;
            EnviarTecla(m_entrada, tecla);
            m_reenviando = false;
        }
        return true;
    }
    default:
        return false;
    }
}
