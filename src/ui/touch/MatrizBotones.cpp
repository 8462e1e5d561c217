/*
 * Lays out and drives the touch menu. There are two button arrays, one per style, each seeded with
 * a template button at index 0, and arreglo picks the active array. Distribuir trims both arrays
 * to their templates. disponer then places m_n elements from DistribuirElementos, and Distribuir
 * appends the pivot, a copy of element 0 with a larger font and the pivot colour, raised above it.
 * Touches, Enter and selectIndex all go through elegir, which moves the pivot and emits Click.
 * Arrow keys move the pivot through the index matrix, and a resize lays the same buttons out
 * again.
 */
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/CajaImagen.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/CodigosTecla.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"
#include "ui/touch/clasBackGround.h"
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Size of one button in twips, the templates' geometry before any layout.
constexpr double kAnchoDiseno = 855, kAltoDiseno = 1215;
}

MatrizBotones::MatrizBotones(QWidget* parent)
    : QWidget(parent)
    , m_bgNormal(ColorGuardado::Resaltado)
    , m_bgPivote(ColorGuardado::RGB(255, 128, 0))
{
    setFocusPolicy(Qt::StrongFocus);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    // One template per style is kept at index 0; nuevoElemento copies its font, picture position,
    // colour, geometry and enabled state.
    for (auto* a : { &m_menu, &m_menu2 }) {
        auto* b = new BotonTactil(this);
        b->setFont(f);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(Twips::aPx(0, 0, kAnchoDiseno, kAltoDiseno));
        b->installEventFilter(this);
        Tactil::PulsacionLarga(b);   // ClickRight by finger
        pintarFondo(b, m_bgNormal);
        b->hide();   // nothing shows until there are elements
        connect(b, &QAbstractButton::clicked, this, [this] { elegir(0); });
        a->append(b);
    }
    m_menu[0]->setObjectName(QStringLiteral("BtnMenu0"));
    m_menu2[0]->setObjectName(QStringLiteral("BtnMenu2_0"));
    // Hidden surface that setPicture renders standard-style pictures into.
    m_superficie = new CajaImagen(this);
    m_superficie->setObjectName(QStringLiteral("pctImagenBoton"));
    m_superficie->setColorFondo(Qt::transparent);
    m_superficie->hide();
}

void MatrizBotones::pintarFondo(BotonTactil* b, quint32 c) { b->setColorFondo(ColorGuardado::aQColor(c)); }

BotonTactil* MatrizBotones::Elemento(int index) const
{
    const auto& a = arreglo();
    // An out-of-range index gives nullptr; once laid out, index NumeroElementos is the pivot.
    return index >= 0 && index < a.size() ? a[index].data() : nullptr;
}

BotonTactil* MatrizBotones::Pivote() const { return m_distribuida ? arreglo().last().data() : nullptr; }

BotonTactil* MatrizBotones::nuevoElemento(QVector<QPointer<BotonTactil>>& a)
{
    BotonTactil* m = a[0];
    auto* b = new BotonTactil(m->text(), this);
    // For example, a button added to m_menu while it holds 2 is named "BtnMenu_2".
    b->setObjectName(QStringLiteral("%1_%2").arg(&a == &m_menu ? QStringLiteral("BtnMenu") : QStringLiteral("BtnMenu2")).arg(a.size()));
    b->setFont(m->font());
    b->setFocusPolicy(Qt::NoFocus);
    b->setPosicionImagen(m->posicionImagen());
    b->setColorFondo(m->colorFondo());
    b->setGeometry(m->geometry());
    b->setEnabled(m->isEnabled());
    b->installEventFilter(this);
    Tactil::PulsacionLarga(b);   // ClickRight by finger
    const int i = int(a.size());
    // The index captured is a.size() before the append, so the caller must append the button
    // straight away for its Click to match its place.
    connect(b, &QAbstractButton::clicked, this, [this, i] { elegir(i); });
    return b;
}

void MatrizBotones::disponer(QVector<QPointer<BotonTactil>>& a, bool reusar)
{
    // The layout is computed in twips from the widget's current size; its index matrix is kept
    // even when m_n is 0.
    const DistribucionRejilla d = DistribuirElementos(m_n, m_filas, m_columnas, m_separador, Twips::aTwips(width()),
                                                      Twips::aTwips(height()));
    m_indices = d.indices;
    if (m_n <= 0)
        return;
    // On a relayout the pivot comes off the end, so the loop sees only elements; it goes back last
    // afterwards.
    BotonTactil* pivote = reusar && m_distribuida ? a.takeLast().data() : nullptr;
    for (int i = 0; i < m_n; ++i) {
        // A QPointer whose button was deleted reads null, and a new element takes its place.
        BotonTactil* b = i < a.size() ? a[i].data() : nullptr;
        if (!b) {
            b = nuevoElemento(a);
            a.append(b);
        }
        b->setGeometry(Twips::aPx(d.posiciones[i]));
        pintarFondo(b, m_bgNormal);
        // Empty places stay hidden but keep their position in the grid.
        b->setVisible(!m_vacios.contains(i));
    }
    if (pivote) {
        a.append(pivote);
        // The pivot takes its element's new geometry, since the sizes may have changed.
        moverPivote(m_pivote, true);
    }
}

void MatrizBotones::Distribuir(quint8 componente, qint32 PicturePosition)
{
    m_alterno = componente != 0;
    m_vacios.clear();
    // Both arrays drop to their template and lose its icon, so no buttons of the other style
    // remain.
    for (auto* a : { &m_menu, &m_menu2 }) {
        while (a->size() > 1)
            delete a->takeLast().data();
        (*a)[0]->setIcon(QIcon());
    }
    m_menu[0]->setVisible(!m_alterno && m_n > 0);
    m_menu2[0]->setVisible(m_alterno && m_n > 0);
    if (m_alterno) {
        // For example, 7 gives Arriba and 1 gives Izquierda.
        const bool arriba = PicturePosition >= 6;   // 6..12 above or below; 0..5 beside
        m_menu2[0]->setPosicionImagen(arriba ? BotonTactil::PosicionImagen::Arriba : BotonTactil::PosicionImagen::Izquierda);
    }
    auto& a = arreglo();
    // Pivote() reads null until the new pivot is appended below.
    m_distribuida = false;
    disponer(a, false);

    // With m_n 0, disponer returned early, so the pivot copies the template and stays hidden.
    BotonTactil* cero = a[0];
    BotonTactil* p = nuevoElemento(a);
    p->setObjectName(QStringLiteral("Pivote"));
    p->setText(cero->text());
    p->setGeometry(cero->geometry());
    QFont f = cero->font();
    // For example, 9.75 points becomes 11.75.
    f.setPointSizeF(f.pointSizeF() + 2);
    p->setFont(f);
    pintarFondo(p, m_bgPivote);
    p->setEnabled(cero->isEnabled());
    p->setIcon(cero->icon());
    p->setIconSize(cero->iconSize());
    a.append(p);
    // An empty matrix shows nothing, so that nothing can be chosen from it.
    p->setVisible(m_n > 0);
    p->raise();
    m_distribuida = true;
    m_pivote = 0;
    // elegir compares this count to notice a layout made while Click is handled.
    ++m_distribuciones;
}

void MatrizBotones::moverPivote(int i, bool conTamano)
{
    BotonTactil* p = Pivote();
    BotonTactil* b = Elemento(i);
    // Nothing moves for an index out of range or for the pivot itself.
    if (!p || !b || b == p)
        return;
    // Touches and relayouts also take the element's size and enabled state; arrow keys only move
    // the pivot, keeping its size.
    if (conTamano) {
        p->hide();
        p->setGeometry(b->geometry());
        p->setEnabled(b->isEnabled());
    } else {
        p->move(b->pos());
    }
    p->setText(b->text());
    p->setIcon(b->icon());
    p->setIconSize(b->iconSize());
    // The pivot hides when the element it covers is an empty place.
    p->setVisible(m_n > 0 && !m_vacios.contains(i));
    p->raise();
}

void MatrizBotones::elegir(int i)
{
    if (!m_distribuida || m_n <= 0)
        return;
    // The pivot's own index is size-1, so touching the pivot keeps m_pivote and chooses it again.
    if (i < arreglo().size() - 1) {
        m_pivote = qint16(i);
        moverPivote(i, true);
    }
    // Focus returns here so arrow keys and Enter reach the matrix after a touch.
    setFocus();
    const int enviado = m_pivote;
    const quint32 distribucion = m_distribuciones;
    int indice = enviado;
    emit Click(indice);
    // A host that laid the matrix out again while handling the touch (another level, another
    // menu) put the highlight on its first element: the index chosen before means nothing there.
    if (distribucion != m_distribuciones || indice == enviado || indice < 0 || indice >= m_n)
        return;
    m_pivote = qint16(indice);
    moverPivote(m_pivote, true);
}

void MatrizBotones::selectIndex(int index) { elegir(index); }

QString MatrizBotones::Caption(int index) const
{
    BotonTactil* b = Elemento(index);
    return b ? b->text() : QString();
}

void MatrizBotones::setCaption(int index, const QString& texto)
{
    if (BotonTactil* b = Elemento(index))
        b->setText(texto);
    // The pivot mirrors the caption of the element it covers.
    if (index == 0 || index == m_pivote)
        if (BotonTactil* p = Pivote())
            p->setText(texto);
}

void MatrizBotones::setBgBotonNormal(quint32 c)
{
    m_bgNormal = c;
    for (auto& b : arreglo())
        if (b)
            pintarFondo(b, c);
    emit PropiedadCambiada(QStringLiteral("BgBotonNormal"));
    update();
}

void MatrizBotones::setBgBotonPivote(quint32 c)
{
    m_bgPivote = c;
    // Only the standard style's pivot, the last of m_menu, is repainted here.
    if (m_menu.size() > 1)
        pintarFondo(m_menu.last(), c);
    emit PropiedadCambiada(QStringLiteral("BgBotonPivote"));
    update();
}

bool MatrizBotones::Enabled(int index) const
{
    BotonTactil* b = Elemento(index);
    return b && b->isEnabled();
}

void MatrizBotones::setVacio(int index, bool vacio)
{
    if (vacio)
        m_vacios.insert(index);
    else
        m_vacios.remove(index);
    // Visibility changes now only for places below m_n; the set still records the index for the
    // next resize.
    if (BotonTactil* b = Elemento(index); b && index < m_n)
        b->setVisible(!vacio);
    if (index == m_pivote)
        if (BotonTactil* p = Pivote())
            p->setVisible(m_n > 0 && !vacio);
}

void MatrizBotones::setEnabled(int index, bool habilitado)
{
    if (BotonTactil* b = Elemento(index))
        b->setEnabled(habilitado);
}

QSizeF MatrizBotones::SuperficieImagen(int index) const
{
    BotonTactil* b = Elemento(index);
    if (!b)
        return {};
    // A scale of 0 counts as 0.7, so an 855 by 1215 twip button gives 598.5 by 850.5.
    const double e = m_escala == 0 ? 0.7 : m_escala;
    return QSizeF(Twips::aTwips(b->width()) * e, Twips::aTwips(b->height()) * e);
}

QPixmap MatrizBotones::Picture(int index) const
{
    BotonTactil* b = Elemento(index);
    if (!b || b->icon().isNull())
        return {};
    // The icon is returned as a pixmap at the button's icon size.
    return b->icon().pixmap(b->iconSize());
}

void MatrizBotones::setPicture(int index, const QPixmap& imagen)
{
    BotonTactil* b = Elemento(index);
    if (!b)
        return;
    // The alternate style uses the picture as given, at its own size.
    if (m_alterno) {
        b->setIcon(QIcon(imagen));
        b->setIconSize(imagen.size());
        return;
    }
    // An unset scale is fixed at 0.7 from now on.
    if (m_escala == 0)
        m_escala = 0.7;
    const QSizeF s = SuperficieImagen(index);
    // At least 1 by 1 pixel, so the surface is never empty.
    m_superficie->resize(Twips::aPx(s.width(), s.height()).expandedTo(QSize(1, 1)));
    clasBackGround fondo;
    fondo.setForm(m_superficie);
    fondo.setImagen(imagen);
    fondo.setScaleMargin(32);
    fondo.Refresh();
    // Setting a standard-style picture also enables the element; the rendered surface becomes its
    // icon.
    b->setEnabled(true);
    b->setIcon(QIcon(QPixmap::fromImage(m_superficie->Imagen())));
    b->setIconSize(m_superficie->size());
}

void MatrizBotones::LeerPropiedades(const QVariantMap& bolsa)
{
    // Missing keys fall back to the constructor's colours, and each setter emits
    // PropiedadCambiada.
    setBgBotonNormal(bolsa.value(QStringLiteral("BgBotonNormal"), ColorGuardado::Resaltado).toUInt());
    setBgBotonPivote(bolsa.value(QStringLiteral("BgBotonPivote"), ColorGuardado::RGB(255, 128, 0)).toUInt());
    // The new separador applies at the next Distribuir or resize.
    m_separador = bolsa.value(QStringLiteral("separador"), 100).toInt();
}

QVariantMap MatrizBotones::GuardarPropiedades() const
{
    QVariantMap m;
    m.insert(QStringLiteral("BgBotonNormal"), m_bgNormal);
    m.insert(QStringLiteral("BgBotonPivote"), m_bgPivote);
    m.insert(QStringLiteral("separador"), m_separador);
    return m;
}

void MatrizBotones::resizeEvent(QResizeEvent*)
{
    // Before the first Distribuir there is nothing to place.
    if (!m_distribuida)
        return;
    (m_alterno ? m_menu : m_menu2)[0]->hide();
    disponer(arreglo(), true);
}

void MatrizBotones::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    setFocus();
}

void MatrizBotones::keyPressEvent(QKeyEvent* e)
{
    // The key becomes one of the system's codes, and the host sees it first and may change it.
    const int tecleado = CodigosTecla::Codigo(e);
    int codigo = tecleado;
    emit KeyDown(codigo);
    switch (codigo) {
    case CodigosTecla::Izquierda:
    case CodigosTecla::Arriba:
    case CodigosTecla::Derecha:
    case CodigosTecla::Abajo:
        if (m_distribuida && m_n > 0) {
            // MoverEnRejilla finds the neighbour of the current pivot in the index matrix.
            m_pivote = qint16(MoverEnRejilla(codigo, m_indices, m_pivote));
            moverPivote(m_pivote, false);
        }
        break;
    case CodigosTecla::Intro:
        elegir(m_pivote);
        break;
    // A key that was already 0 goes to default handling; one the host set to 0 is swallowed.
    case 0:
        if (tecleado != 0)
            break;   // the host took the key
        [[fallthrough]];
    default:
        QWidget::keyPressEvent(e);   // left to the host's window
        return;
    }
    // Arrows, Enter and keys the host cancelled stop here.
    e->accept();
}

bool MatrizBotones::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        auto* b = qobject_cast<BotonTactil*>(o);
        // Only a right-button release inside the button counts.
        if (b && m->button() == Qt::RightButton && b->rect().contains(m->position().toPoint())) {
            // The index is looked up in the active array, so the pivot reports NumeroElementos.
            int indice = int(arreglo().indexOf(b));
            if (indice >= 0 && m_n > 0)
                emit ClickRight(indice);
        }
    }
    return QWidget::eventFilter(o, e);
}
