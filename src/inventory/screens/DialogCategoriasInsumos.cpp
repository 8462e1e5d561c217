/*
 * Lets a person walk the supply category tree on a touch button matrix and pick one category.
 * MostrarNivel fills the buttons with the children of one code, Elegir either descends into a
 * short code or accepts a code long enough to be a category, and the back button pops the path
 * kept in m_ruta and shows the level before it.
 */
#include "inventory/screens/DialogCategoriasInsumos.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "ui/touch/MatrizBotones.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogCategoriasInsumos::DialogCategoriasInsumos(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Categorias de Insumos"));
    lblRuta = new QLabel(this);
    cmdAtras = new QPushButton(QStringLiteral("Atrás"), this);
    mtzCategorias = new MatrizBotones(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblRuta, 1);
    arriba->addWidget(cmdAtras);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(mtzCategorias, 1);
    resize(720, 520);
    // The matrix reports the pressed button's index, which matches the position in m_codigos.
    connect(mtzCategorias, &MatrizBotones::Click, this, [this](int& i) { Elegir(i); });
    // Going back drops the last code of the path and shows the level of the code now last, or the
    // top level when the path is empty.
    connect(cmdAtras, &QPushButton::clicked, this, [this] {
        if (m_ruta.isEmpty())
            return;
        m_ruta.removeLast();
        MostrarNivel(m_ruta.isEmpty() ? QString() : m_ruta.last());
    });
    MostrarNivel(QString());
}

void DialogCategoriasInsumos::MostrarNivel(const QString& padre)
{
    // Both lists are rebuilt together so button i, code i and name i always match.
    m_codigos.clear();
    m_nombres.clear();
    Recordset rs = DAO_Inventar().listaCategorias(padre);
    for (; !rs.Eof(); rs.MoveNext()) {
        m_codigos << rs.Texto(QStringLiteral("Codigo"));
        m_nombres << rs.Texto(QStringLiteral("Nombre"));
    }
    lblRuta->setText(padre.isEmpty() ? QStringLiteral("Seleccione la categoria") : padre);
    cmdAtras->setEnabled(!m_ruta.isEmpty());
    // The button count is set and laid out before the captions are written into the buttons.
    mtzCategorias->setNumeroElementos(qint16(m_codigos.size()));
    mtzCategorias->Distribuir();
    for (int i = 0; i < m_codigos.size(); ++i)
        mtzCategorias->setCaption(i, m_nombres.at(i));
}

void DialogCategoriasInsumos::Elegir(int i)
{
    if (i < 0 || i >= m_codigos.size())
        return;
    const QString codigo = m_codigos.at(i);
    // Codes at least as long as the classification prefix are final; a prefix length that is not
    // positive counts as 4. With 4, a code of 2 characters opens a deeper level and one of 4 is
    // chosen.
    const int largo = LongitudPrefijoInv > 0 ? LongitudPrefijoInv : 4;
    if (codigo.size() >= largo) {
        CodigoCategoria = codigo;
        NombreCategoria = m_nombres.at(i);
        accept();
        return;
    }
    // The code is added to the path before showing its level, so the back button is enabled there.
    m_ruta << codigo;
    MostrarNivel(codigo);
}
