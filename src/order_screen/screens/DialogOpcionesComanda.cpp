/*
 * Offers the choices of one accompaniment group of a product, and sizes the order-screen dialogs.
 * Cargar reads the recipe lines for producto and Variable from DAO_Rzs, skips empty ones and makes
 * one button per option, disabling those marked "B". Elegir copies the chosen option's code,
 * caption and quantity into the public results and accepts. The buttons are laid out in
 * frmOpciones on load and on each resize of that area.
 */
#include "order_screen/screens/DialogOpcionesComanda.h"
#include "catalogue/DAO_Rzs.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/RejillaBotones.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

void TamanoDialogoPedido(QWidget* d, double fraccion)
{
    // The parent's screen is used so the dialog opens on the same display as the order screen.
    // With no parent the primary screen is used, and with no screen at all a 1366×768 area.
    QScreen* s = d->parentWidget() ? d->parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect a = s ? s->availableGeometry() : QRect(0, 0, 1366, 768);
    // Example: an available area of 1920×1040 at 0.8 gives 1536×832, which is then moved so its
    // centre lies on the area's centre.
    const QSize t(int(a.width() * fraccion), int(a.height() * fraccion));
    d->resize(t);
    d->move(a.center() - QPoint(t.width() / 2, t.height() / 2));
}

DialogOpcionesComanda::DialogOpcionesComanda(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Opciones de Pedido"));
    LabelTitulo = new QLabel(this);
    QFont t = LabelTitulo->font();
    t.setPointSize(18);
    t.setBold(true);
    LabelTitulo->setFont(t);
    LabelTitulo->setAlignment(Qt::AlignCenter);
    frmOpciones = new QWidget(this);
    frmOpciones->installEventFilter(this);
    cmdSalir = new BotonTactil(QStringLiteral("Salir"), this);
    cmdSalir->setFont(t);
    cmdSalir->setMinimumSize(180, 64);
    auto* l = new QVBoxLayout(this);
    l->addWidget(LabelTitulo);
    l->addWidget(frmOpciones, 1);
    l->addWidget(cmdSalir, 0, Qt::AlignRight);
    connect(cmdSalir, &QAbstractButton::clicked, this, &QDialog::reject);
    TamanoDialogoPedido(this);
}

bool DialogOpcionesComanda::Cargar()
{
    // Results are cleared first, so a dialog left through "Salir", or one with no options, reports
    // an empty code and a zero quantity.
    CodigoAcompanamiento.clear();
    NombreAcompanamiento.clear();
    CantidadAcompanamiento = 0;
    qDeleteAll(CommandFoto);
    CommandFoto.clear();
    m_opciones.clear();
    for (const RegistroReceta& r : DAO_Rzs().CargarLineasReceta(producto, Variable))
        if (!r.Vacia())
            m_opciones << r;
    // With no usable line the title and buttons are left alone, and the caller does not show the
    // dialog.
    if (m_opciones.isEmpty())
        return false;
    setWindowTitle(QStringLiteral("OPCIONES DE ") + (NombreProducto.trimmed().isEmpty() ? producto : NombreProducto));
    // The heading takes the group name of the first option only.
    LabelTitulo->setText(m_opciones.first().NombreGrupo);
    QFont f = font();
    f.setPointSize(16);
    f.setBold(true);
    for (int i = 0; i < m_opciones.size(); ++i) {
        auto* b = new BotonTactil(m_opciones[i].Insumo, frmOpciones);
        b->setFont(f);
        b->setColorFondo(QColor(0xE0, 0xE0, 0xE0));
        // An option whose Actualiza is "B" is shown but cannot be touched.
        b->setEnabled(m_opciones[i].Actualiza != QLatin1String("B"));
        connect(b, &QAbstractButton::clicked, this, [this, i] { Elegir(i); });
        b->show();
        CommandFoto << b;
    }
    disponer();
    return true;
}

void DialogOpcionesComanda::Elegir(int indice)
{
    // A disabled button is refused here too, so a blocked option is never chosen even when Elegir
    // is called directly.
    if (indice < 0 || indice >= m_opciones.size() || !CommandFoto[indice]->isEnabled())
        return;
    CodigoAcompanamiento = m_opciones[indice].IdInsumo;
    // The name is taken from the button's caption, which Cargar set from the option's Insumo.
    NombreAcompanamiento = CommandFoto[indice]->text();
    CantidadAcompanamiento = m_opciones[indice].Cantidad;
    accept();
}

bool DialogOpcionesComanda::eventFilter(QObject* o, QEvent* e)
{
    if (o == frmOpciones && e->type() == QEvent::Resize)
        disponer();
    return QDialog::eventFilter(o, e);
}

void DialogOpcionesComanda::disponer()
{
    const int n = int(CommandFoto.size());
    if (n == 0)
        return;
    const DistribucionRejilla d = DistribuirRejilla(n, 0, 10, frmOpciones->width(), frmOpciones->height(), 0);
    for (int i = 0; i < n; ++i)
        CommandFoto[i]->setGeometry(d.posiciones[i].toRect());
}
