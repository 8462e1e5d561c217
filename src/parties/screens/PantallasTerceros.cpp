/*
 * Connects the third-party screens to the rest of the program at startup. Each neighbour-dialog
 * slot gets a function that runs its dialog modally and returns the chosen party. Lists of credits
 * get a callback that opens a supplier account. Menu captions get factories that create a new
 * window each time the option is chosen.
 */
#include "parties/screens/PantallasTerceros.h"
#include "data/Enlaces.h"
#include "parties/screens/DialogosVecinos.h"
#include "parties/screens/DialogCxPProveedores.h"
#include "parties/screens/DialogDomicilios.h"
#include "parties/screens/FrmCProvee.h"
#include "parties/screens/FrmAcceso.h"
#include "parties/screens/FrmInfoClientes.h"
#include "parties/screens/FrmRCxP.h"
#include "parties/screens/dlgAsignarCliene.h"
#include "parties/screens/dlgClienteCredito.h"
#include "parties/screens/dlgClienteCreditoIndustrial.h"
#include "parties/screens/dlgHistoricoCxPg.h"
#include "parties/screens/frmCCxPg.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasTerceros()
{
    // The shared neighbour-dialog registry receives the providers, each registered under a name
    // string.
    auto& v = DialogosVecinos::Instancia();
    Enlaces::Poner(v.ClienteDomicilio, [](QWidget* padre) {
        DialogDomicilios d(padre);
        // A cancelled dialog returns a default TerceroElegido, which callers receive in place of a
        // choice.
        if (d.exec() != QDialog::Accepted)
            return TerceroElegido{};
        return TerceroElegido{d.idCliente(), d.txtNombre->Text(), d.txtTelefono->Text(), d.txtDireccion->Text()};
    }, "DialogosVecinos::ClienteDomicilio");
    Enlaces::Poner(v.AsignarCliente, [](QWidget* padre) {
        dlgAsignarCliene d(padre);
        if (d.exec() != QDialog::Accepted)
            return TerceroElegido{};
        const AsignacionCliente& a = d.asignacion();
        // This dialog supplies no address, so that field goes back empty.
        return TerceroElegido{a.idTercero, a.NombreCliente, a.Telefono, QString()};
    }, "DialogosVecinos::AsignarCliente");
    Enlaces::Poner(v.ClienteCredito, [](QWidget* padre) {
        dlgClienteCredito d(padre);
        if (d.exec() != QDialog::Accepted)
            return TerceroElegido{};
        const ClienteCredito& c = d.cliente();
        return TerceroElegido{c.idTercero, c.NombreCliente, c.Telefono, QString()};
    }, "DialogosVecinos::ClienteCredito");
    // In the industrial mode the order screen names the account's customer with this one.
    Enlaces::Poner(v.ClienteCreditoIndustrial, [](QWidget* padre) {
        dlgClienteCreditoIndustrial d(padre);
        // The result of exec is ignored, so whatever id and name the dialog holds are returned,
        // even after a cancel.
        d.exec();
        return TerceroElegido{d.idCliente(), d.Nombre(), QString(), QString()};
    }, "DialogosVecinos::ClienteCreditoIndustrial");
    // The name is marked here because this link is set through frmCCxPg's own function rather than
    // through Enlaces::Poner.
    Enlaces::Marcar("frmCCxPg::RegistrarCuentaTercero");
    frmCCxPg::RegistrarCuentaTercero([](int id) {
        // The supplier account opens without blocking and deletes itself on close, so several can
        // be open at once.
        auto* w = new FrmCProvee(id);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
    // Each factory runs when its option is chosen, so every choice builds a new window.
    Opciones::Registrar(QStringLiteral("Compras a Credito"), [] { return new DialogCxPProveedores; });
    Opciones::Registrar(QStringLiteral("Información Clientes"), [] { return InfoTerceros::FrmInfoClientes(); });
    Opciones::Registrar(QStringLiteral("Información proveedores"), [] { return InfoTerceros::FrmInfoProveedores(); });
    Opciones::Registrar(QStringLiteral("Registrar Cuenta"), [] { return new FrmRCxP; });
    Opciones::Registrar(QStringLiteral("Historico Cuentas Cerradas"), [] { return new dlgHistoricoCxPg; });
    Opciones::Registrar(QStringLiteral("Lista de Creditos"), [] { return new frmCCxPg; });
    // The users are people of the parties' table: their list and registration sit here.
    Opciones::Registrar(QStringLiteral("Usuarios"), [] { return new FrmAcceso; });
}
