/*
 * Asks for the quantity of a weighed product, either from the scale or typed by hand.
 * MensajeBascula fills the read-only scale box. On show, the dialog picks the scale option if a
 * reading is already there, and the manual option otherwise. Keypad keys and typed Enter both lead
 * to Aceptar, which checks the chosen text with CantidadPesada::Cantidad and, when it is valid,
 * stores it in CantidadIngresada and accepts. An event filter keeps the manual box to decimal
 * characters.
 */
#include "order_screen/screens/frmCantidad.h"
#include "data/Interlocutor.h"
#include "order_screen/CantidadPesada.h"
#include "shell/Utilidades.h"
#include "ui/grids/ReglaCifra.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeypad.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

frmCantidad::frmCantidad(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ingrese la cantidad"));
    QFont f = font();
    f.setPointSize(14);
    auto* titulo = new QLabel(QStringLiteral("Seleccione una de las opciones a continuacion ") + QStringLiteral("para ingresar la cantidad:"), this);
    titulo->setFont(f);
    titulo->setWordWrap(true);
    optBascula = new QRadioButton(QStringLiteral(" Aqui si desea ingresar el peso automaticamente"), this);
    optManual = new QRadioButton(QStringLiteral("Aqui si desea ingresar el peso manualmente"), this);
    txtBascula = new QLineEdit(this);
    txtManual = new QLineEdit(this);
    lblMedida = new QLabel(QStringLiteral("Kg"), this);
    QFont g = f;
    g.setPointSize(20);
    for (QLineEdit* e : {txtBascula, txtManual}) {
        e->setFont(g);
        e->setMinimumHeight(56);
    }
    for (QRadioButton* o : {optBascula, optManual}) {
        o->setFont(f);
        o->setMinimumHeight(48);
        o->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 32px; height: 32px; }"));
    }
    // Only MensajeBascula writes this box. The person cannot type into it.
    txtBascula->setReadOnly(true);
    Teclado = new xcKeypadMax(this);
    // The keypad is kept at its own size so the grid layout does not stretch its keys.
    Teclado->setFixedSize(Teclado->size());
    cmdEnviar = new BotonTactil(QStringLiteral("ACEPTAR"), this);
    f.setBold(true);
    cmdEnviar->setFont(f);
    cmdEnviar->setMinimumSize(180, 64);
    cmdEnviar->setColorFondo(QColor(0x80, 0xFF, 0x80));
    auto* l = new QGridLayout(this);
    l->addWidget(titulo, 0, 0, 1, 2);
    l->addWidget(optBascula, 1, 0, 1, 2);
    l->addWidget(txtBascula, 2, 0);
    l->addWidget(optManual, 3, 0, 1, 2);
    l->addWidget(txtManual, 4, 0);
    l->addWidget(lblMedida, 4, 1);
    l->addWidget(cmdEnviar, 6, 0, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    // The keypad takes column 2 across all seven rows, to the right of the options.
    l->addWidget(Teclado, 0, 2, 7, 1, Qt::AlignTop);
    // Row 5 is empty and takes the spare height, which pushes ACEPTAR to the bottom.
    l->setRowStretch(5, 1);
    // Both boxes are filtered so that Enter accepts from either one. Typed characters are checked
    // only in the manual box.
    txtManual->installEventFilter(this);
    txtBascula->installEventFilter(this);
    connect(optBascula, &QRadioButton::toggled, this, [this](bool si) {
        if (!si)
            return;
        // Choosing the scale discards any typed amount and locks the manual box, so only the
        // reading counts.
        txtManual->clear();
        txtManual->setReadOnly(true);
        txtBascula->setFocus();
    });
    connect(optManual, &QRadioButton::toggled, this, [this](bool si) {
        if (!si)
            return;
        txtManual->setReadOnly(false);
        txtManual->setFocus();
    });
    connect(Teclado, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) { Tecla(k.toString()); });
    connect(cmdEnviar, &QAbstractButton::clicked, this, &frmCantidad::Aceptar);
    resize(1020, 520);
}

void frmCantidad::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Decided once per show: a reading that arrives after the dialog is shown fills the box but
    // does not switch the option.
    if (!txtBascula->text().isEmpty())
        optBascula->setChecked(true);
    else
        optManual->setChecked(true);
}

void frmCantidad::MensajeBascula(const QString& mensaje)
{
    // A message that LecturaBascula does not turn into a reading leaves the previous reading in
    // place.
    if (const auto t = CantidadPesada::LecturaBascula(mensaje))
        txtBascula->setText(*t);
}

void frmCantidad::Tecla(const QString& t)
{
    // Any keypad key switches to manual entry. Through the toggled handler, this unlocks the box
    // before the key is applied.
    if (!optManual->isChecked())
        optManual->setChecked(true);
    // "Clear" empties the box and "Sign" acts as ACEPTAR. Any other key text is inserted at the
    // cursor.
    if (t == QLatin1String("Clear"))
        txtManual->clear();
    else if (t == QLatin1String("Sign"))
        Aceptar();
    else
        txtManual->insert(t);
}

void frmCantidad::Aceptar()
{
    // Scale chosen but nothing read: the result is cleared and the dialog switches to manual entry
    // instead of closing.
    if (optBascula->isChecked() && txtBascula->text().isEmpty()) {
        MsgInformacion(QStringLiteral("Verifique la conexion de la bascula o ingrese el peso en la siguiente opcion:"));
        CantidadIngresada.clear();
        optManual->setChecked(true);
        return;
    }
    const QString texto = optBascula->isChecked() ? txtBascula->text() : txtManual->text();
    // An invalid quantity keeps the dialog open and moves the focus to the manual box, even if the
    // scale was chosen.
    if (!CantidadPesada::Cantidad(texto)) {
        MsgInformacion(QStringLiteral("Cantidad no valida"));
        txtManual->setFocus();
        return;
    }
    CantidadIngresada = texto;
    accept();
}

bool frmCantidad::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter or keypad Enter accepts, and the event is consumed so the box does not see it.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        Aceptar();
        return true;
    }
    // Keys from the scale box, and keys with no text such as arrows, pass through unfiltered.
    if (o != txtManual || k->text().isEmpty())
        return QDialog::eventFilter(o, e);
    // Backspace carries a control character as its text, so it is let through here before the
    // digit rule could reject it.
    if (k->key() == Qt::Key_Backspace)
        return false;
    // The key is swallowed when ReglaCifra rejects the character for a decimal amount in the box's
    // current text.
    return !ReglaCifra::Admite(txtManual, k->text().at(0).unicode(), ReglaCifra::Clase::Decimal);
}
