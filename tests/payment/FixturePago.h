/*
 * Shared fixture for the payment tests. UsuarioPago builds a user whose access profile enables the
 * given functions and entities. EleccionesGuionadas answers the payment dialogs from preset fields
 * and logs each request. PruebaPago sets up a cashier till with eight payment means and owns a
 * SesionPago that draws its dialogs from those scripted answers. The fixture records each finish
 * result and tip change. Helpers load a stored table into the session and type amounts for a
 * means.
 */
#pragma once
#include "AjustesPrueba.h"
#include "orders/FixtureComandas.h"
#include "catalogue/ListaProductosVenta.h"
#include "payment/EleccionesPago.h"
#include "payment/SesionPago.h"
#include "shell/Acceso.h"

#include <QStringList>
#include <memory>

// A user whose profile enables exactly these functions and entities.
inline clsUsuario UsuarioPago(const QString& nombre, const QStringList& funciones, const QStringList& entidades = {})
{
    // The id is always 7, and the nick is the first word of the name, so "Caja Uno" becomes
    // "Caja".
    clsUsuario u;
    u.setNombre(nombre);
    u.setNick(nombre.section(u' ', 0, 0));
    u.setId(7);
    auto acceso = QSharedPointer<clsAccesoUsuario>::create();
    ColeccionOrdenada<clsFuncion> f;
    for (const QString& n : funciones)
        f.Add(n, clsFuncion{true, 0, {}, n, {}});
    acceso->setFunciones(f);
    ColeccionOrdenada<bool> e;
    for (const QString& n : entidades)
        e.Add(n, true);
    acceso->setEntidades(e);
    u.setAcceso(acceso);
    return u;
}

// The dialogs of the payment answered from a script.
class EleccionesGuionadas : public EleccionesPago {
public:
    // The values the overrides return when the session asks for them.
    CreditoElegido credito;
    int empleado = 0;
    QString cortesia;
    PrePagoElegido prepago;
    QStringList pedidos;        // what was asked, in order
    Dinero valorPrePago;        // the amount the prepaid dialog was given

    CreditoElegido ClienteCredito() override
    {
        pedidos << QStringLiteral("credito");
        return credito;
    }
    int Empleado(const QString& accesos) override
    {
        // The request is logged together with the access list the session passed.
        pedidos << QStringLiteral("empleado ") + accesos;
        return empleado;
    }
    QString ConceptoCortesia() override
    {
        pedidos << QStringLiteral("cortesia");
        return cortesia;
    }
    PrePagoElegido PrePago(Dinero valor) override
    {
        pedidos << QStringLiteral("prepago");
        valorPrePago = valor;
        return prepago;
    }
};

// A till with its payment means and a payment session over the restaurant of PruebaComandas.
class PruebaPago : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });    // tickets are not what these tests look at
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComandaMostrador = false; });
        // The means are numbered by position, so "Credito" is code 3 and carries the "CLIENTE"
        // user list.
        medios({QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Debito"), QStringLiteral("Tarjeta Credito"), QStringLiteral("Credito"),
                QStringLiteral("Cortesia"), QStringLiteral("Reservas"), QStringLiteral("Cupo Credito"), QStringLiteral("Ninguno")},
               {{3, QStringLiteral("CLIENTE")}});
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionLocalizador = false; });
        FijarAjuste([&](Ajustes& a) { a.comandas.ComandaSoloMostrador = false; });
        CuantasListasPrecio = 0;
        FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
        FijarAjuste([&](Ajustes& a) { a.sucursal.ImprimirAlGrabar = QStringLiteral("No Aplica"); });
        FijarAjuste([&](Ajustes& a) { a.impresion.NumeroCopiasFacturas = 1; });
        FijarAjuste([&](Ajustes& a) { a.impresion.PreguntarCopiaFactura = false; });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirReciboPago = QStringLiteral("False"); });
        FijarAjuste([&](Ajustes& a) { a.impresion.AbrirCajonPagoEfectivo = false; });
        FijarAjuste([&](Ajustes& a) { a.creditos.FechaPagoCreditoVentas = false; });
        // A cashier terminal, cleared again in TearDown.
        ModoTerminal = QStringLiteral("CAJERO");
        // The session is built after every setting is in place, with elecciones as its source of
        // dialog answers.
        sesion = std::make_unique<SesionPago>(elecciones);
        sesion->Finalizar = [this](bool ok) { finales << ok; };
        sesion->CambioPropina = [this](Dinero p) { propinas << p.Valor(); };
    }
    void TearDown() override
    {
        // The session goes first, before the means list and the base fixture it was built over are
        // torn down.
        sesion.reset();
        FijarAjuste([&](Ajustes& a) { a.medios.ListaMediosPago.clear(); });
        ModoTerminal.clear();
        PruebaComandas::TearDown();
    }

    // The means in code order; usuarios gives the "Usuario" list of some positions.
    static void medios(const QStringList& captions, const QHash<int, QString>& usuarios = {})
    {
        // Clearing first means a call replaces the means instead of adding to them.
        FijarAjuste([&](Ajustes& a) { a.medios.ListaMediosPago.clear(); });
        for (int i = 0; i < captions.size(); ++i) {
            RegistroMedioPago m;
            m.Nombre = QStringLiteral("Medios de Pago %1").arg(i);
            m.Descripcion = captions[i];
            m.Visible = true;
            // The Vr of each means is its position as text, and Nombre is "Medios de Pago" plus
            // that position.
            m.Vr = QString::number(i);
            m.Usuario = usuarios.value(i);
            FijarAjuste([&](Ajustes& a) { a.medios.ListaMediosPago << m; });
        }
    }
    int medio(const QString& caption) const
    {
        // A linear search by caption that gives -1 when no means has that caption.
        for (int i = 0; i < ajustes().medios.ListaMediosPago.size(); ++i)
            if (ajustes().medios.ListaMediosPago[i].Descripcion == caption)
                return i;
        return -1;
    }
    // A stored table account loaded into the session as the order screen does it.
    void cargarMesa(const QString& mesa, double propina = 0, double descuento = 0, int idTercero = 0)
    {
        int n = 0;
        QString m = mesa;
        const RegistroFactura f = dao.getResumenFactura(n, m, {});
        // The amount due is PorPagar minus the discount rounded half-even to two decimals, then
        // rounded. For example, 28,000 with a discount of 1,000 gives 27,000. The tip goes in as
        // the last argument.
        sesion->CargaCuenta(mesa, idTercero, 0, Dinero::DeValor(descuento), 0, {}, {}, (f.PorPagar - Dinero::DeValor(descuento, 2, Dinero::Redondeo::MitadPar)).Redondeado(), Dinero::DeValor(propina));
    }
    // Amounts typed for a means, each followed by Enter.
    void pagar(const QString& caption, const QString& texto)
    {
        // Selects the means by its code position, then enters the text as if it were typed.
        sesion->SeleccionarMedioPago(medio(caption));
        sesion->RegistrarValorRecibido(texto);
    }

    PersonaGuionada persona;
    EleccionesGuionadas elecciones;
    std::unique_ptr<SesionPago> sesion;
    // Each Finalizar result in order, and each tip value sent through CambioPropina.
    QVector<bool> finales;
    QVector<double> propinas;
};
