/*
 * Touch screen for naming an expense item and giving it a type and an account; the EgresosItems
 * member keeps the state, and the screen mirrors it. Typing, on the field or the on-screen
 * keyboard, filters the names. Enter, the keyboard's CR, Aceptar or a touch on a proposal hands
 * the text to SeleccionarEgreso, which opens the right-hand frame. A type button loads its
 * accounts, and a touch on an account shows Grabar. A successful save resets the screen to an
 * empty name.
 */
#include "cash/screens/DialogEgresos.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeyboard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dialog_egresos {
// The buttons take no focus, so the name field keeps the focus after any touch.
BotonTactil* boton(const QString& t, const QColor& c, int alto = 64)
{
    auto* b = BotonTactil::Coloreado(t, c, alto, 150);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
QLabel* etiqueta(const QString& t, int puntos)
{
    auto* l = new QLabel(t);
    QFont f = l->font();
    f.setPointSize(puntos);
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}
// Backgrounds of an unchosen type button and of the chosen one.
const QColor Tipo(90, 90, 90);
const QColor TipoElegido(0, 70, 140);
} // namespace dialog_egresos

DialogEgresos::DialogEgresos(QWidget* parent) : QWidget(parent)
{
    using namespace dialog_egresos;
    setWindowTitle(QStringLiteral("Registro de Egresos"));
    txtNombre = new QLineEdit;
    txtNombre->setPlaceholderText(QStringLiteral("Nombre del egreso"));
    txtNombre->setMinimumHeight(56);
    QFont fn = txtNombre->font();
    fn.setPointSize(18);
    txtNombre->setFont(fn);
    propuestas = new QListWidget;
    propuestas->setFont(fn);
    // A finger drag scrolls the list as a left-button drag would.
    QScroller::grabGesture(propuestas->viewport(), QScroller::LeftMouseButtonGesture);
    teclado = new xcKeyboard;
    // Fixed at its own size, so the layout neither stretches nor squeezes the keyboard.
    teclado->setFixedSize(teclado->size());
    ButtonAceptar = boton(QStringLiteral("Aceptar"), QColor(0, 110, 50));
    ButtonSalir = boton(QStringLiteral("Salir"), QColor(60, 60, 60));
    connect(txtNombre, &QLineEdit::textChanged, this, [this] { filtrar(); });
    connect(txtNombre, &QLineEdit::returnPressed, this, [this] { SeleccionarEgreso(); });
    // The touched name is written into the field first, so the selection receives exactly the
    // listed text.
    connect(propuestas, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        txtNombre->setText(it->text());
        SeleccionarEgreso();
    });
    // "BS" erases the character before the cursor, "CR" selects as Enter does, and any other key's
    // text is inserted at the cursor.
    connect(teclado, &xcKeyboard::TeclaPulsada, this, [this](const QString& k) {
        if (k == QLatin1String("BS"))
            txtNombre->backspace();
        else if (k == QLatin1String("CR"))
            SeleccionarEgreso();
        else
            txtNombre->insert(k);
    });
    connect(ButtonAceptar, &QAbstractButton::clicked, this, [this] { SeleccionarEgreso(); });
    connect(ButtonSalir, &QAbstractButton::clicked, this, [this] { close(); });

    Frame = new QWidget;
    LabelCinsumoSelec = etiqueta({}, 18);
    auto* filaTipos = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        tipos[i] = boton(EgresosItems::Tipos[i], Tipo);
        tipos[i]->setToolTip(QStringLiteral("El tipo de inventario clasifica los insumos en grupos para facilitar la recoleccion de datos"));
        const QString t = EgresosItems::Tipos[i];
        connect(tipos[i], &QAbstractButton::clicked, this, [this, t] { ElegirTipo(t); });
        filaTipos->addWidget(tipos[i]);
    }
    listaCodigoContable = new QTableWidget(0, 2);
    listaCodigoContable->setHorizontalHeaderLabels({QStringLiteral("codigo"), QStringLiteral("nombre")});
    listaCodigoContable->verticalHeader()->setVisible(false);
    listaCodigoContable->verticalHeader()->setDefaultSectionSize(44);
    listaCodigoContable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    listaCodigoContable->setColumnWidth(0, 140);
    listaCodigoContable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaCodigoContable->setSelectionBehavior(QAbstractItemView::SelectRows);
    QScroller::grabGesture(listaCodigoContable->viewport(), QScroller::LeftMouseButtonGesture);
    // Only the row matters; ElegirCuenta reads the code from that row's first column.
    connect(listaCodigoContable, &QTableWidget::cellClicked, this, [this](int fila, int) { ElegirCuenta(fila); });
    LabelTip2 = etiqueta(QStringLiteral("Concepto"), 12);
    ButtonGrabar = boton(QStringLiteral("Grabar"), QColor(0, 110, 50));
    connect(ButtonGrabar, &QAbstractButton::clicked, this, [this] { Grabar(); });
    auto* marco = new QVBoxLayout(Frame);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(LabelCinsumoSelec);
    marco->addWidget(etiqueta(QStringLiteral("Impuacion Contable"), 12));
    marco->addLayout(filaTipos);
    marco->addWidget(listaCodigoContable, 1);
    marco->addWidget(LabelTip2);
    marco->addWidget(ButtonGrabar);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(etiqueta(QStringLiteral("Nombre del Egreso a Ingresar o Modificar"), 13));
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(txtNombre, 1);
    nombre->addWidget(ButtonAceptar);
    izquierda->addLayout(nombre);
    izquierda->addWidget(propuestas, 1);
    izquierda->addWidget(teclado, 0, Qt::AlignHCenter);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda, 3);
    cuerpo->addWidget(Frame, 2);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(ButtonSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cuerpo, 1);
    todo->addLayout(pie);
    // Leaves the screen in its starting state: frame hidden, names loaded, field empty and
    // focused.
    ReiniciarEgresos();
}

// Matches the trimmed text anywhere in a name, ignoring case: "gas" lists both "Gasolina" and
// "Gastos varios". An empty field lists every name.
void DialogEgresos::filtrar()
{
    const QString t = txtNombre->text().trimmed();
    propuestas->clear();
    for (const QString& n : m_nombres)
        if (t.isEmpty() || n.contains(t, Qt::CaseInsensitive))
            propuestas->addItem(n);
}

void DialogEgresos::ReiniciarEgresos()
{
    Frame->setVisible(false);
    // The names are read again from items on each reset, not kept from construction.
    m_nombres = items.Nombres();
    txtNombre->clear();
    filtrar();
    listaCodigoContable->setRowCount(0);
    LabelCinsumoSelec->clear();
    txtNombre->setFocus();
}

void DialogEgresos::SeleccionarEgreso()
{
    // When items refuses the text, nothing on screen changes.
    if (!items.Seleccionar(txtNombre->text()))
        return;
    Frame->setVisible(true);
    LabelCinsumoSelec->setText(items.Nombre());
    // items decides whether Grabar shows here; choosing an account shows it later.
    ButtonGrabar->setVisible(items.PuedeGrabar());
    listaCodigoContable->setRowCount(0);
    // All type buttons go back to unchosen. An item being modified then gets its stored type
    // chosen, which also loads that type's accounts.
    for (BotonTactil* b : tipos)
        b->setColorFondo(dialog_egresos::Tipo);
    if (items.modo() == EgresosItems::Modo::Modificando)
        ElegirTipo(items.Tipo());
    LabelTip2->setText(items.Etiqueta());
}

void DialogEgresos::ElegirTipo(const QString& tipo)
{
    for (int i = 0; i < 3; ++i)
        tipos[i]->setColorFondo(EgresosItems::Tipos[i] == tipo ? dialog_egresos::TipoElegido : dialog_egresos::Tipo);
    // The table is emptied before the type's accounts fill it, one row each with code and name.
    Recordset rs = items.ElegirTipo(tipo);
    listaCodigoContable->setRowCount(0);
    for (int r = 0; !rs.Eof(); rs.MoveNext(), ++r) {
        listaCodigoContable->insertRow(r);
        const QString codigo = rs.Texto(QStringLiteral("codigo"));
        // Classes, groups and accounts stand out from the sub-accounts one may choose.
        const QColor fondo = codigo.size() < 6 ? QColor(255, 0, 255) : QColor(Qt::white);
        const QString celdas[2] = {codigo, rs.Texto(QStringLiteral("nombre"))};
        for (int c = 0; c < 2; ++c) {
            auto* it = new QTableWidgetItem(celdas[c]);
            it->setBackground(fondo);
            listaCodigoContable->setItem(r, c, it);
        }
    }
}

void DialogEgresos::ElegirCuenta(int fila)
{
    // A row without a first cell, or an account items refuses, leaves the label and the button as
    // they were.
    if (!listaCodigoContable->item(fila, 0) || !items.ElegirCuenta(listaCodigoContable->item(fila, 0)->text()))
        return;
    LabelTip2->setText(items.Etiqueta());
    ButtonGrabar->setVisible(true);
}

void DialogEgresos::Grabar()
{
    // The screen resets only on success, so a failed save keeps the choices for correction.
    if (items.Grabar())
        ReiniciarEgresos();
}
