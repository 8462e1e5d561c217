/*
 * Touch dialog that walks the supply classification one level at a time. Each show starts at the
 * top. MostrarNivel loads a NivelCategorias and lays its entries out as buttons, titling the level
 * with a name remembered in m_nombres. Elegir either accepts an eligible category and closes, or
 * loads the level whose code the touched button holds, going down or back up.
 */
#include "catalogue/screens/DialogCategoriasInsumos.h"
#include "ui/touch/MatrizBotones.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogCategoriasInsumos::DialogCategoriasInsumos(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("CATEGORIAS INSUMOS"));
    lblNivel = new QLabel(this);
    QFont f = lblNivel->font();
    f.setPointSize(14);
    f.setBold(true);
    lblNivel->setFont(f);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setMinimumSize(140, 56);
    mtzCategorias = new MatrizBotones(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblNivel, 1);
    arriba->addWidget(cmdCancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(mtzCategorias, 1);
    resize(900, 600);
    connect(mtzCategorias, &MatrizBotones::Click, this, [this](int& i) { Elegir(i); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogCategoriasInsumos::showEvent(QShowEvent* e)
{
    Codigo.clear();
    Nombre.clear();
    MostrarNivel(QString());
    QDialog::showEvent(e);
}

void DialogCategoriasInsumos::MostrarNivel(const QString& prefijo)
{
    m_nivel.Cargar(prefijo);
    const auto& entradas = m_nivel.Entradas();
    // The last entry is the way back and has no name, so it is not recorded.
    for (int i = 0; i < entradas.size() - 1; ++i)
        m_nombres.insert(entradas.at(i).Codigo, entradas.at(i).Nombre);
    // The level's name says where the person stands; the levels above were seen on the way down.
    lblNivel->setText(prefijo.isEmpty() ? QStringLiteral("Seleccione la categoria") : m_nombres.value(prefijo, prefijo));
    // One button per entry, the way back included.
    mtzCategorias->setNumeroElementos(qint16(entradas.size()));
    mtzCategorias->Distribuir();
    for (int i = 0; i < entradas.size() - 1; ++i)
        mtzCategorias->setCaption(i, entradas.at(i).Nombre);
    // The way back is always the last button, whatever code it carries.
    mtzCategorias->setCaption(entradas.size() - 1, QStringLiteral("Regresar"));
    mtzCategorias->setFocus();
}

void DialogCategoriasInsumos::Elegir(int i)
{
    const auto& entradas = m_nivel.Entradas();
    // Indices outside the current entries are ignored.
    if (i < 0 || i >= entradas.size())
        return;
    if (m_nivel.EsElegible(i)) {
        Codigo = entradas.at(i).Codigo;
        Nombre = entradas.at(i).Nombre;
        accept();
        return;
    }
    const QString codigo = entradas.at(i).Codigo;   // the level about to load replaces the entries
    // The way back lands here too: its code is the level above, "" for the top.
    MostrarNivel(codigo);
}
