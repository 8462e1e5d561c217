#include "parties/screens/CajasTerceros.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

QLabel* CajasTerceros::Etiqueta(QWidget* padre, const QString& texto, int izq, int arriba, int ancho)
{
    auto* l = new QLabel(texto, padre);
    l->setGeometry(Twips::aPx(izq, arriba, ancho, AltoEtiqueta));
    return l;
}

QLineEdit* CajasTerceros::Caja(QWidget* padre, const char* nombre, const QString& etiqueta, int izq, int arriba, int ancho)
{
    Etiqueta(padre, etiqueta, izq, arriba, ancho);
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setGeometry(Twips::aPx(izq, arriba + AltoEtiqueta, ancho, AltoCaja));
    return t;
}

TextSearch* CajasTerceros::Busqueda(QWidget* padre, const char* nombre, const QString& etiqueta, int izq, int arriba, int ancho)
{
    Etiqueta(padre, etiqueta, izq, arriba, ancho);
    auto* b = new TextSearch(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(Twips::aPx(izq, arriba + AltoEtiqueta, ancho, AltoCaja));
    b->setColWidth(0, 0);
    b->setColWidth(1, 1200);
    b->setColWidth(2, 2200);
    return b;
}

QCheckBox* CajasTerceros::Marca(QWidget* padre, const char* nombre, const QString& texto, int izq, int arriba, int ancho)
{
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setGeometry(Twips::aPx(izq, arriba, ancho, AltoCaja));
    return c;
}

void CajasTerceros::EstiloTactil(QWidget* dialogo)
{
    dialogo->setStyleSheet(QStringLiteral("QLineEdit { font-size: 12pt; } QComboBox { font-size: 12pt; min-height: 34px; } "
                                          "QCheckBox, QRadioButton { font-size: 11pt; } "
                                          "QCheckBox::indicator, QRadioButton::indicator { width: 26px; height: 26px; }"));
}
