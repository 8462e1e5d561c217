/*
 * Collects a free-text note for an order line. Cargar makes one button per preference that
 * DAO_PreferenciasX returns for the product and category; each button appends its caption as a new
 * line. "Mas Detalles" appends text typed on DialogTeclado, and "Cargar" converts the line ends
 * and accepts with the note in detalle. The buttons are placed as a grid in frmOpciones each time
 * that area is resized. Callers set NombreProducto and NombreCategoria before calling Cargar.
 */
#include "order_screen/screens/DialogDetalleComanda.h"
#include "order_screen/DAO_PreferenciasX.h"
#include "order_screen/screens/DialogOpcionesComanda.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/DialogTeclado.h"
#include "ui/touch/RejillaBotones.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

DialogDetalleComanda::DialogDetalleComanda(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Detalles Pedido"));
    frmOpciones = new QWidget(this);
    // The filter lets the dialog place the preference buttons again whenever the option area
    // changes size.
    frmOpciones->installEventFilter(this);
    TextDetalle = new QPlainTextEdit(this);
    QFont f = font();
    f.setPointSize(14);
    TextDetalle->setFont(f);
    f.setBold(true);
    cmdDetalles = new BotonTactil(QStringLiteral("Mas Detalles"), this);
    cmdCargar = new BotonTactil(QStringLiteral("Cargar"), this);
    for (BotonTactil* b : {cmdDetalles, cmdCargar}) {
        b->setFont(f);
        b->setMinimumSize(180, 64);
    }
    cmdCargar->setColorFondo(QColor(0x80, 0xFF, 0x80));
    auto* l = new QGridLayout(this);
    l->addWidget(frmOpciones, 0, 0, 1, 2);
    l->addWidget(TextDetalle, 0, 2);
    l->addWidget(cmdDetalles, 1, 1, Qt::AlignRight);
    l->addWidget(cmdCargar, 1, 2, Qt::AlignRight);
    l->setColumnStretch(0, 2);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(2, 1);
    connect(cmdDetalles, &QAbstractButton::clicked, this, &DialogDetalleComanda::MasDetalles);
    connect(cmdCargar, &QAbstractButton::clicked, this, &DialogDetalleComanda::CargarDetalle);
    // The dialog is sized and centred on its parent's screen, or on the primary screen when it has
    // no parent.
    TamanoDialogoPedido(this);
}

void DialogDetalleComanda::Cargar()
{
    // Cargar may run again on the same dialog: earlier buttons are deleted first, so none remain
    // from the previous product.
    qDeleteAll(CommandDetalle);
    CommandDetalle.clear();
    QFont f = font();
    f.setPointSize(14);
    f.setBold(true);
    const QStringList preferencias = DAO_PreferenciasX().PreferenciasProducto(NombreProducto, NombreCategoria);
    for (int i = 0; i < preferencias.size(); ++i) {
        auto* b = new BotonTactil(preferencias[i], frmOpciones);
        b->setFont(f);
        b->setColorFondo(QColor(0xE0, 0xE0, 0xE0));
        // The index is captured by value, so each button reports its own position in
        // CommandDetalle.
        connect(b, &QAbstractButton::clicked, this, [this, i] { Preferencia(i); });
        b->show();
        CommandDetalle << b;
    }
    TextDetalle->clear();
    disponer();
}

void DialogDetalleComanda::Preferencia(int indice)
{
    if (indice < 0 || indice >= CommandDetalle.size())
        return;
    const QString t = CommandDetalle[indice]->text();
    const QString nota = TextDetalle->toPlainText();
    // The first preference is written alone and each later one after a line break; touching "A"
    // then "B" gives two lines, A and B.
    TextDetalle->setPlainText(nota.isEmpty() ? t : nota + QLatin1Char('\n') + t);
}

void DialogDetalleComanda::AgregarTexto(const QString& texto)
{
    // Typed text joins the end of the last line directly, with no line break.
    TextDetalle->setPlainText(TextDetalle->toPlainText() + texto);
    TextDetalle->setFocus();
}

void DialogDetalleComanda::MasDetalles()
{
    DialogTeclado teclado(this);
    // The keyboard's text is appended however the keyboard was closed; an empty box adds nothing.
    teclado.exec();
    AgregarTexto(teclado.TxtTeclado->text());
}

// Folding CR LF to LF before expanding LF means text that already holds CR LF ends up with one CR
// LF per line, not CR CR LF.
void DialogDetalleComanda::CargarDetalle()
{
    // The box keeps its lines as LF; the notes of the system separate them with CR LF.
    detalle = TextDetalle->toPlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    accept();
}

bool DialogDetalleComanda::eventFilter(QObject* o, QEvent* e)
{
    // Only resizes of the option area are handled here; every event still goes on to QDialog.
    if (o == frmOpciones && e->type() == QEvent::Resize)
        disponer();
    return QDialog::eventFilter(o, e);
}

void DialogDetalleComanda::disponer()
{
    const int n = int(CommandDetalle.size());
    // With no preferences there is nothing to place, and DistribuirRejilla is never asked for zero
    // cells.
    if (n == 0)
        return;
    // The grid is computed for frmOpciones' current size, and one position is read per button in
    // CommandDetalle order.
    const DistribucionRejilla d = DistribuirRejilla(n, 0, 4, frmOpciones->width(), frmOpciones->height(), 0);
    for (int i = 0; i < n; ++i)
        CommandDetalle[i]->setGeometry(d.posiciones[i].toRect());
}
