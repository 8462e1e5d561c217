/*
 * A touch screen for moving cash into or out of the register. Two toggle buttons choose the
 * direction, and the first click reveals a group holding the amount and detail fields, a numeric
 * keypad and a full keyboard that type straight into those fields, and the save button. ElegirTipo
 * keeps the toggles exclusive and recolours them, and Tipo reads the choice back. Grabar hands the
 * direction, the amount text and the detail text to TrasladoEfectivo::Grabar, then either puts
 * focus on the field the result names or closes the window.
 */
#include "cash/screens/frmEntregaEfectivo.h"
#include "cash/InformesCaja.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace frm_entrega_efectivo {
const QColor Apagado(120, 120, 120);
// Every button built here refuses keyboard focus, so tapping it leaves focus where it was.
BotonTactil* boton(const QString& t, const QColor& c, int alto)
{
    auto* b = BotonTactil::Coloreado(t, c, alto, 0, 15);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
// A single-line field whose placeholder names its data, 56 pixels high with 18-point text, sized
// for fingers.
QLineEdit* caja(const QString& marca)
{
    auto* e = new QLineEdit;
    e->setPlaceholderText(marca);
    e->setMinimumHeight(56);
    QFont f = e->font();
    f.setPointSize(18);
    e->setFont(f);
    return e;
}
} // namespace frm_entrega_efectivo

frmEntregaEfectivo::frmEntregaEfectivo(QWidget* parent) : QWidget(parent)
{
    using namespace frm_entrega_efectivo;
    setWindowTitle(QStringLiteral("Traslado Efectivo"));
    CheckRecibir = boton(QStringLiteral("Recibir Efectivo"), Apagado, 90);
    CheckEntregar = boton(QStringLiteral("Entregar Efectivo"), Apagado, 90);
    // Both direction buttons are checkable. A click passes the clicked button itself to
    // ElegirTipo, which then decides the state of the other one.
    for (BotonTactil* b : {CheckRecibir, CheckEntregar}) {
        b->setCheckable(true);
        connect(b, &QAbstractButton::clicked, this, [this, b] { ElegirTipo(b); });
    }
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(CheckRecibir);
    tipos->addWidget(CheckEntregar);

    // The group stays hidden until ElegirTipo runs, so no amount or detail can be typed before a
    // direction is touched.
    FrameDatosTraslado = new QGroupBox(QStringLiteral("Cargar Valor a Tarjeta "));
    txtValorTraslado = caja(QStringLiteral("<Valor>"));
    txtValorTraslado->setAlignment(Qt::AlignRight);
    txtDetalleTraslado = caja(QStringLiteral("<Detalle>"));
    txtDetalleTraslado->setMaxLength(200);
    tecladoValor = new xcKeypadMedio;
    tecladoDetalle = new xcKeyboard;
    // Each keyboard is frozen at its current size so the layouts neither stretch nor squeeze its
    // keys.
    tecladoValor->setFixedSize(tecladoValor->size());
    tecladoDetalle->setFixedSize(tecladoDetalle->size());
    CommandGrabarEntrega = boton(QStringLiteral("Grabar Traslado"), QColor(0, 110, 50), 72);
    // Keypad keys: "Clear" erases the character before the amount's cursor and "Sign" moves focus
    // to the detail. Any other key text is inserted at the amount's cursor, so keys "1", "2",
    // "Clear" leave "1".
    connect(tecladoValor, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        const QString t = k.toString();
        if (t == QLatin1String("Clear"))
            txtValorTraslado->backspace();
        else if (t == QLatin1String("Sign"))
            txtDetalleTraslado->setFocus();
        else
            txtValorTraslado->insert(t);
    });
    // Keyboard keys edit only the detail: "BS" erases and any other text is inserted. "CR" saves
    // exactly as the save button does.
    connect(tecladoDetalle, &xcKeyboard::TeclaPulsada, this, [this](const QString& k) {
        if (k == QLatin1String("BS"))
            txtDetalleTraslado->backspace();
        else if (k == QLatin1String("CR"))
            Grabar();
        else
            txtDetalleTraslado->insert(k);
    });
    connect(CommandGrabarEntrega, &QAbstractButton::clicked, this, [this] { Grabar(); });
    // The amount, detail and save button stack in a left column that takes the spare width, with
    // the keypad on their right. The full keyboard sits centred under both.
    auto* valor = new QHBoxLayout;
    auto* lv = new QVBoxLayout;
    lv->addWidget(txtValorTraslado);
    lv->addWidget(txtDetalleTraslado);
    lv->addWidget(CommandGrabarEntrega);
    lv->addStretch();
    valor->addLayout(lv, 1);
    valor->addWidget(tecladoValor);
    auto* datos = new QVBoxLayout(FrameDatosTraslado);
    datos->setContentsMargins(4, 2, 4, 4);
    datos->addLayout(valor);
    datos->addWidget(tecladoDetalle, 0, Qt::AlignHCenter);
    FrameDatosTraslado->setVisible(false);

    cmdSalir = boton(QStringLiteral("Salir"), QColor(60, 60, 60), 64);
    connect(cmdSalir, &QAbstractButton::clicked, this, [this] { close(); });
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdSalir);

    auto* todo = new QVBoxLayout(this);
    // the two keyboards take most of a 768-line screen: spare the gaps
    todo->setContentsMargins(8, 4, 8, 4);
    todo->setSpacing(4);
    // The heading repeats the window title set at the top of the constructor.
    auto* titulo = new QLabel(windowTitle());
    QFont ft = titulo->font();
    ft.setPointSize(18);
    ft.setBold(true);
    titulo->setFont(ft);
    titulo->setAlignment(Qt::AlignCenter);
    todo->addWidget(titulo);
    todo->addLayout(tipos);
    todo->addWidget(FrameDatosTraslado, 1);
    todo->addStretch();
    todo->addLayout(pie);
}

// Entregar is tested first. Ninguno comes back when neither toggle is checked, which happens after
// a checked toggle is clicked again.
TrasladoEfectivo::Tipo frmEntregaEfectivo::Tipo() const
{
    if (CheckEntregar->isChecked())
        return TrasladoEfectivo::Tipo::Entregar;
    if (CheckRecibir->isChecked())
        return TrasladoEfectivo::Tipo::Recibir;
    return TrasladoEfectivo::Tipo::Ninguno;
}

// Checking one toggle unchecks the other, while unchecking one leaves both off. Recibir shows
// green and Entregar rust when checked, grey otherwise. The data group is shown on every click,
// including one that leaves both off, so Grabar can still be reached with Tipo() giving Ninguno.
void frmEntregaEfectivo::ElegirTipo(BotonTactil* marcado)
{
    BotonTactil* otro = marcado == CheckRecibir ? CheckEntregar : CheckRecibir;
    if (marcado->isChecked())
        otro->setChecked(false);
    CheckRecibir->setColorFondo(CheckRecibir->isChecked() ? QColor(0, 110, 50) : frm_entrega_efectivo::Apagado);
    CheckEntregar->setColorFondo(CheckEntregar->isChecked() ? QColor(170, 60, 20) : frm_entrega_efectivo::Apagado);
    FrameDatosTraslado->setVisible(true);
    txtValorTraslado->setFocus();
}

void frmEntregaEfectivo::Grabar()
{
    using R = TrasladoEfectivo::Resultado;
    // Validation and storage are left to TrasladoEfectivo::Grabar. The screen only reacts to the
    // result.
    const R r = TrasladoEfectivo::Grabar(Tipo(), txtValorTraslado->text(), txtDetalleTraslado->text());
    // On an invalid amount the whole text is selected, so the next key typed replaces it.
    if (r == R::ValorInvalido) {
        txtValorTraslado->setFocus();
        txtValorTraslado->selectAll();
        return;
    }
    if (r == R::SinDetalle) {
        txtDetalleTraslado->setFocus();
        return;
    }
    // Without a direction the window stays open and nothing is focused. Any result other than
    // these three closes the window.
    if (r == R::SinTipo)
        return;
    close();
}
