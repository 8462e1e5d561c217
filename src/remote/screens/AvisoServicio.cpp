// While a call to the central server's account service waits for its answer, a modal notice
// covers the screen: nothing else can be touched, and no second call starts.
#include "data/Enlaces.h"
#include "remote/WebService.h"
#include "remote/screens/PantallasRemoto.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace aviso_servicio {

QPointer<QDialog>& dialogo()
{
    static QPointer<QDialog> d;
    return d;
}

void mostrar(bool esperando)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    delete dialogo().data();
    if (!esperando)
        return;
    auto* d = new QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::FramelessWindowHint);
    d->setObjectName(QStringLiteral("dlgEsperaServicio"));
    d->setModal(true);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setStyleSheet(QStringLiteral("QDialog { background: #fff8d8; border: 2px solid #8a7a3a; }"));
    auto* l = new QLabel(QStringLiteral("Consultando el servidor central...\nUn momento, por favor."), d);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(14);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    auto* v = new QVBoxLayout(d);
    v->setContentsMargins(40, 30, 40, 30);
    v->addWidget(l);
    d->show();
    dialogo() = d;
}

} // namespace aviso_servicio

void RegistrarAvisoServicio()
{
    Enlaces::Marcar("WebService::RegistrarAvisoEspera");
    WebService::RegistrarAvisoEspera(aviso_servicio::mostrar);
}
