/*
 * The helpers are meant to be used in order. AjustesPosDePrueba writes a fixed restaurant
 * configuration one field per FijarAjuste call, and tests then override single fields with their
 * own FijarAjuste calls. ContextoDePrueba supplies the moment, user and visible identity lines
 * that every document is composed with. CapturarRollo and CapturarHoja both print through a
 * TrabajoImpresion onto an ImpresoraQt whose target is a "pdf:" path inside a temporary directory,
 * then render that file. The roll version asserts a single page, while the sheet version returns
 * the page count to its caller. The functions are inline so several test files can include this
 * header.
 */
#pragma once
// Settings of a restaurant as the printing tests start from, and the captures of their
// documents: each composed layout is printed to a PDF strip of receipt paper (or a sheet) and the
// PDF rendered to a picture under printing_pos/ among the run's screenshots.
#include "AjustesPrueba.h"
#include "CapturaPdf.h"
#include "FechaTrabajoFija.h"
#include "data/VariablesEntorno.h"
#include "printing/Impresora.h"
#include "printing/gui/ImpresoraQt.h"
#include "pos_printing/DisenoPos.h"
#include "pos_printing/FacturaHoja.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void AjustesPosDePrueba()
{
    // Identity of the establishment as it appears in the document headers; the two phone numbers
    // are stored here, but the context decides which identity lines are printed.
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante La Ceiba"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.ActividadEconomica = QStringLiteral("Expendio de comidas"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.CodigoActividadEconomica = QStringLiteral("5611"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.NitEstablecimiento = QStringLiteral("NIT"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento = QStringLiteral("900.123.456-7"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreRepresentanteLegal = QStringLiteral("Marta"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.Apellido1RepresentanteLegal = QStringLiteral("Rojas"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.Apellido2RepresentanteLegal = QStringLiteral("Díaz"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.DireccionEstablecimiento = QStringLiteral("Calle 10 # 4-32"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.TelefonoEstablecimiento1 = QStringLiteral("6015551234"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.TelefonoEstablecimiento2 = QStringLiteral("3001234567"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    // Resolution number and invoice range 1 to 5000. The prefix is cleared so invoice numbers
    // print bare, for example "Factura No  120 ", whereas CuentasPosTest's "A" prefix gives
    // "A-120".
    FijarAjuste([&](Ajustes& a) { a.facturacion.ResolucionDianFacturacion = QStringLiteral("18760000001"); });
    FijarAjuste([&](Ajustes& a) { a.facturacion.ResolucionDianFecha = QStringLiteral("2024-01-10"); });
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaInicial = QStringLiteral("1"); });
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaFinal = QStringLiteral("5000"); });
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo.clear(); });
    // Neither decimals, a locator, nor turn numbers by default; CuentasPosTest switches the
    // locator and the turn on per case.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionLocalizador = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimirTurno = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PresentacionProductosCuenta.clear(); });
    // Tips are on at 10 percent of service, and a delivery charges 3000 under the concept
    // "Domicilio".
    FijarAjuste([&](Ajustes& a) { a.propinas.PropinaActiva = true; });
    FijarAjuste([&](Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
    FijarAjuste([&](Ajustes& a) { a.propinas.OpcionPropinaCincoDiez = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ResaltarTotalCuenta = false; });
    FijarAjuste([&](Ajustes& a) { a.propinas.ValorDomicilio = 3000; });
    FijarAjuste([&](Ajustes& a) { a.propinas.ConceptoDomicilio = QStringLiteral("Domicilio"); });
    FijarAjuste([&](Ajustes& a) { a.comandas.NumeracionServer = false; });
    FijarAjuste([&](Ajustes& a) { a.comandas.NumeracionCuentasAbiertas = false; });
    FijarAjuste([&](Ajustes& a) { a.impresion.EncabezadoFactura.clear(); });
    FijarAjuste([&](Ajustes& a) { a.impresion.EncabezadoPreFactura.clear(); });
    FijarAjuste([&](Ajustes& a) { a.impresion.PieFactura.clear(); });
    FijarAjuste([&](Ajustes& a) { a.impresion.PiePreFactura.clear(); });
    // Titles for the two invoice states, "Factura" when closed and "Pre Factura" when not, and the
    // label "Mesero" placed before the waiter's name.
    FijarAjuste([&](Ajustes& a) { a.impresion.NombreFacturaCerrada = QStringLiteral("Factura"); });
    FijarAjuste([&](Ajustes& a) { a.impresion.NombreFacturaNoCerrada = QStringLiteral("Pre Factura"); });
    FijarAjuste([&](Ajustes& a) { a.impresion.TituloVendedor = QStringLiteral("Mesero"); });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.NumeroMesaFactura = true; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.HoraFactura = true; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.NombreMeseroFactura = true; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PermanenciaFactura = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PersonasFactura = false; });
    // Turns on all eight customer and employee data switches at once; CuentasPosTest turns all of
    // them off again to test an invoice on credit.
    FijarAjuste([&](Ajustes& a) {
        for (bool* b : {&a.facturaDatos.DatoFacturaClienteNombre, &a.facturaDatos.DatoFacturaClienteDireccion, &a.facturaDatos.DatoFacturaClienteTelefono, &a.facturaDatos.DatoFacturaClienteCedula,
                        &a.facturaDatos.DatoFacturaEmpleadoNombre, &a.facturaDatos.DatoFacturaEmpleadoDireccion, &a.facturaDatos.DatoFacturaEmpleadoTelefono, &a.facturaDatos.DatoFacturaEmpleadoCedula})
            *b = true;
    });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeEspacioClienteCuenta = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeEspacioClienteCuentaNoCerrada = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeLeyendaPropinaCuenta = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeLeyendaPropinaCuentaNoCerrada = false; });
    FijarAjuste([&](Ajustes& a) { a.impresion.TamanoFactura.clear(); });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.AgruparProductosCuenta = false; });
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirCopiaComandaRespaldo = false; });
    FijarAjuste([&](Ajustes& a) { a.impresion.NumeroDeComandas = 1; });
    // The roll is 42 columns wide. "Caja" and "Cocina" are the printer names that CrudaPos
    // registers as raw queues.
    FijarAjuste([&](Ajustes& a) { a.impresion.ColumnasRolloImpresora = 42; });
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComandaEn = QStringLiteral("Cocina"); });
}

// 15 March 2024 at 20:30:05, Ana at the till, every identity line shown.
inline ContextoImpresion ContextoDePrueba()
{
    // ahora is the print moment, which differs from the invoice's own date and hour that the
    // invoice tests print. visibles lists the identity lines to show; "Telefono 2" is not among
    // them.
    ContextoImpresion c;
    c.ahora = QDateTime(QDate(2024, 3, 15), QTime(20, 30, 5));
    c.usuario = QStringLiteral("Ana Cajera");
    c.visibles = {QStringLiteral("Nombre Establecimiento"), QStringLiteral("Actividad Economica"), QStringLiteral("Codigo Actividad Economica"),
                  QStringLiteral("Numero Identificacion"), QStringLiteral("Nombre Representante Legal"), QStringLiteral("Direccion"),
                  QStringLiteral("Telefono 1"), QStringLiteral("Regimen"), QStringLiteral("Resolucion Dian Facturacion"),
                  QStringLiteral("Factura Inicial")};
    return c;
}

// The layout printed to a PDF strip of receipt paper and rendered as a picture.
inline void CapturarRollo(const DocumentoPos& d, const QString& nombre)
{
    // QTemporaryDir deletes its directory when the function returns, so the PDF exists only for
    // the rendering below.
    QTemporaryDir dir;
    const QString pdf = dir.path() + QStringLiteral("/doc.pdf");
    {
        // The inner block destroys the job and its printer before the PDF is read back.
        TrabajoImpresion trabajo(std::make_unique<ImpresoraQt>(QStringLiteral("pdf:") + pdf));
        trabajo->setPapel(Papel::Rollo);
        EnviarDocumento(d, *trabajo);
        trabajo.Terminar();
    }
    // A receipt must render to exactly one picture; on failure the capture name is added to the
    // message.
    EXPECT_EQ(GuardarPdfComoImagen(pdf, QStringLiteral("printing_pos"), nombre), 1) << nombre.toStdString();
}

// Uses the sheet's own paper, and returns the page count so the caller can check how many pages
// the sheet took.
inline int CapturarHoja(const HojaPos& h, const QString& nombre)
{
    QTemporaryDir dir;
    const QString pdf = dir.path() + QStringLiteral("/hoja.pdf");
    {
        TrabajoImpresion trabajo(std::make_unique<ImpresoraQt>(QStringLiteral("pdf:") + pdf));
        trabajo->setPapel(h.papel);
        FacturaHoja::Enviar(h, *trabajo);
        trabajo.Terminar();
    }
    return GuardarPdfComoImagen(pdf, QStringLiteral("printing_pos"), nombre, 100);
}
