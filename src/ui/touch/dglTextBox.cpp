#include "ui/touch/dglTextBox.h"
#include "ui/touch/Twips.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

dglTextBox::dglTextBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("dglTextBox"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    setPalette(pal);
    setFixedSize(Twips::aPx(11115, 6000));

    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(Twips::aPx(120, 120, 10875, 735));
    lblCaption->setWordWrap(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    lblCaption->setFont(f);

    txtTexto = new QLineEdit(this);
    txtTexto->setObjectName(QStringLiteral("txtTexto"));
    txtTexto->setGeometry(Twips::aPx(120, 960, 10875, 600));
    QFont g(QStringLiteral("Arial"));
    g.setPointSizeF(18);
    txtTexto->setFont(g);

    teclado = new xcKeyboard(this);
    teclado->move(Twips::aPx(120), Twips::aPx(1680));
    connect(teclado, &xcKeyboard::TeclaPulsada, this, &dglTextBox::tecla);

    cmdAceptar = new BotonTactil(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Twips::aPx(3000, 5280, 2175, 615));
    cmdCerrar = new BotonTactil(QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setGeometry(Twips::aPx(5940, 5280, 2175, 615));
    for (auto* b : { cmdAceptar, cmdCerrar }) {
        QFont bf(QStringLiteral("Arial"));
        bf.setPointSizeF(12);
        b->setFont(bf);
        b->setColorFondo(Qt::white);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(cmdAceptar, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(txtTexto, &QLineEdit::returnPressed, this, &QDialog::accept);
}

void dglTextBox::Cargar(const QString& texto, const QString& titulo, const QString& inicial)
{
    setWindowIcon(QApplication::windowIcon());
    lblCaption->setText(texto);
    txtTexto->setText(inicial);
    txtTexto->selectAll();
    txtTexto->setFocus();
    setWindowTitle(titulo);
}

std::optional<QString> dglTextBox::Resultado() const
{
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return txtTexto->text();
}

void dglTextBox::tecla(const QString& k)
{
    if (k == QLatin1String("CR"))
        accept();
    else if (k == QLatin1String("BS"))
        txtTexto->backspace();
    else
        txtTexto->insert(k);
}
