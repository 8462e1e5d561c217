/*
 * Builds the widgets the third-party dialogs are laid out with. Each widget is created with the
 * given parent, so Qt frees it along with that parent. Every position and size is given in twips
 * and converted with Twips::aPx. Captioned controls put the caption at the given top and the
 * control AltoEtiqueta twips below it, AltoCaja tall and as wide as the caption. The keyboard
 * helpers only forward to TecladoDialogo.
 */
#include "parties/screens/CajasTerceros.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "data/Interlocutor.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/TecladoDialogo.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// The caption is AltoEtiqueta (300) twips high, so a control placed 300 twips lower starts right
// under it.
QLabel* CajasTerceros::Etiqueta(QWidget* padre, const QString& texto, int izq, int arriba, int ancho)
{
    auto* l = new QLabel(texto, padre);
    l->setGeometry(Twips::aPx(izq, arriba, ancho, AltoEtiqueta));
    return l;
}

// A caption and its box take 300 + 660 = 960 twips together. The caption text doubles as the box's
// accessible name, so the two stay the same.
QLineEdit* CajasTerceros::Caja(QWidget* padre, const char* nombre, const QString& etiqueta, int izq, int arriba, int ancho)
{
    Etiqueta(padre, etiqueta, izq, arriba, ancho);
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setAccessibleName(etiqueta);
    t->setGeometry(Twips::aPx(izq, arriba + AltoEtiqueta, ancho, AltoCaja));
    return t;
}

// Columns: 0 gets width 0 so it stays hidden, 1 gets 1200 twips and 2 gets 2200. Callers may widen
// them afterwards, as the client dialog does for its location box.
TextSearch* CajasTerceros::Busqueda(QWidget* padre, const char* nombre, const QString& etiqueta, int izq, int arriba, int ancho)
{
    Etiqueta(padre, etiqueta, izq, arriba, ancho);
    auto* b = new TextSearch(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAccessibleName(etiqueta);
    b->setGeometry(Twips::aPx(izq, arriba + AltoEtiqueta, ancho, AltoCaja));
    b->setColWidth(0, 0);
    b->setColWidth(1, 1200);
    b->setColWidth(2, 2200);
    return b;
}

// The check box has no caption above it. It sits at arriba itself, AltoCaja tall.
QCheckBox* CajasTerceros::Marca(QWidget* padre, const char* nombre, const QString& texto, int izq, int arriba, int ancho)
{
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setGeometry(Twips::aPx(izq, arriba, ancho, AltoCaja));
    return c;
}

// The frame is AltoEtiqueta + AltoCaja + 420 = 1380 twips high. That leaves 300 twips at the top
// for the frame title before the inner captions.
QGroupBox* CajasTerceros::Impuestos(QWidget* padre, int izq, int arriba, int ancho, TextValidador*& reteFuente, TextValidador*& ica)
{
    auto* marco = new QGroupBox(QStringLiteral("Impuestos"), padre);
    marco->setGeometry(Twips::aPx(izq, arriba, ancho, AltoEtiqueta + AltoCaja + 420));
    // ancho minus three 180-twip gaps (left, middle, right), split between two boxes. With ancho
    // 5400, mitad is 2430. The left box spans 180 to 2610 and the right box 2790 to 5220, leaving
    // 180 at the edge.
    const int mitad = (ancho - 540) / 2;
    auto caja = [&](const QString& etiqueta, int x) {
        Etiqueta(marco, etiqueta, x, 300, mitad);
        auto* t = new TextValidador(marco);
        t->setTipo(3);
        t->setGeometry(Twips::aPx(x, 300 + AltoEtiqueta, mitad, AltoCaja));
        return t;
    };
    // Only the withholding box gets the "%" caption. The ICA box is built the same way but without
    // it.
    reteFuente = caja(QStringLiteral("Valor Rte Fuente"), 180);
    reteFuente->setCaption(QStringLiteral("%"));
    ica = caja(QStringLiteral("Valor ICA"), 360 + mitad);
    // The frame starts hidden, and callers show it when needed. The two boxes still exist and can
    // be read while it is hidden.
    marco->setVisible(false);
    return marco;
}

// Focus goes to the search widget's inner text box, where typing happens. Any other CampoFicha
// value leaves focus where it is.
void CajasTerceros::Enfocar(CampoFicha foco, TextSearch* nombre, TextSearch* documento)
{
    if (foco == CampoFicha::Nombre)
        nombre->TextBuscar()->setFocus();
    else if (foco == CampoFicha::Documento)
        documento->TextBuscar()->setFocus();
}

// The sheet is set on the dialog, so it cascades to every child of that type. This includes boxes
// added after this call.
void CajasTerceros::EstiloTactil(QWidget* dialogo)
{
    dialogo->setStyleSheet(QStringLiteral("QLineEdit { font-size: 12pt; } QComboBox { font-size: 12pt; min-height: 42px; } "
                                          "QCheckBox, QRadioButton { font-size: 11pt; } "
                                          "QCheckBox::indicator, QRadioButton::indicator { width: 26px; height: 26px; }"));
}

QPushButton* CajasTerceros::Teclado(QWidget* dialogo)
{
    return TecladoDialogo::Boton(dialogo);
}

void CajasTerceros::TeclearEn(QLineEdit* caja, const QString& texto)
{
    TecladoDialogo::TeclearEn(caja, texto);
}
