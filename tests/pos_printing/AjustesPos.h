#pragma once
// Settings of a restaurant as the printing tests start from, and the captures of their
// documents: each composed layout is printed to a PDF strip of receipt paper (or a sheet) and the
// PDF rendered to a picture under printing_pos/ among the run's screenshots.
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
    NombreEstablecimiento = QStringLiteral("Restaurante La Ceiba");
    ActividadEconomica = QStringLiteral("Expendio de comidas");
    CodigoActividadEconomica = QStringLiteral("5611");
    NitEstablecimiento = QStringLiteral("NIT");
    NumeroIdentificacionEstablecimiento = QStringLiteral("900.123.456-7");
    NombreRepresentanteLegal = QStringLiteral("Marta");
    Apellido1RepresentanteLegal = QStringLiteral("Rojas");
    Apellido2RepresentanteLegal = QStringLiteral("Díaz");
    DireccionEstablecimiento = QStringLiteral("Calle 10 # 4-32");
    TelefonoEstablecimiento1 = QStringLiteral("6015551234");
    TelefonoEstablecimiento2 = QStringLiteral("3001234567");
    RegimenEstablecimiento = QStringLiteral("Comun");
    ResolucionDianFacturacion = QStringLiteral("18760000001");
    ResolucionDianFecha = QStringLiteral("2024-01-10");
    FacturaInicial = QStringLiteral("1");
    FacturaFinal = QStringLiteral("5000");
    FacturaPrefijo.clear();
    FacturacionDecimales = false;
    FacturacionLocalizador = false;
    ImprimirTurno = false;
    PresentacionProductosCuenta.clear();
    PropinaActiva = true;
    PorcentajeServicio = 10;
    OpcionPropinaCincoDiez = false;
    ResaltarTotalCuenta = false;
    ValorDomicilio = 3000;
    ConceptoDomicilio = QStringLiteral("Domicilio");
    NumeracionServer = false;
    NumeracionCuentasAbiertas = false;
    EncabezadoFactura.clear();
    EncabezadoPreFactura.clear();
    PieFactura.clear();
    PiePreFactura.clear();
    NombreFacturaCerrada = QStringLiteral("Factura");
    NombreFacturaNoCerrada = QStringLiteral("Pre Factura");
    TituloVendedor = QStringLiteral("Mesero");
    NumeroMesaFactura = true;
    HoraFactura = true;
    NombreMeseroFactura = true;
    PermanenciaFactura = false;
    PersonasFactura = false;
    for (bool* b : {&DatoFacturaClienteNombre, &DatoFacturaClienteDireccion, &DatoFacturaClienteTelefono, &DatoFacturaClienteCedula,
                    &DatoFacturaEmpleadoNombre, &DatoFacturaEmpleadoDireccion, &DatoFacturaEmpleadoTelefono, &DatoFacturaEmpleadoCedula})
        *b = true;
    ImprimeEspacioClienteCuenta = false;
    ImprimeEspacioClienteCuentaNoCerrada = false;
    ImprimeLeyendaPropinaCuenta = false;
    ImprimeLeyendaPropinaCuentaNoCerrada = false;
    TamanoFactura.clear();
    AgruparProductosCuenta = false;
    ImprimirCopiaComandaRespaldo = false;
    NumeroDeComandas = 1;
    ColumnasRolloImpresora = 42;
    ImprimirFacturaEn = QStringLiteral("Caja");
    ImprimirComandaEn = QStringLiteral("Cocina");
}

// 15 March 2024 at 20:30:05, Ana at the till, every identity line shown.
inline ContextoImpresion ContextoDePrueba()
{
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
    QTemporaryDir dir;
    const QString pdf = dir.path() + QStringLiteral("/doc.pdf");
    {
        TrabajoImpresion trabajo(std::make_unique<ImpresoraQt>(QStringLiteral("pdf:") + pdf));
        trabajo->setPapel(Papel::Rollo);
        EnviarDocumento(d, *trabajo);
        trabajo.Terminar();
    }
    EXPECT_EQ(GuardarPdfComoImagen(pdf, QStringLiteral("printing_pos"), nombre), 1) << nombre.toStdString();
}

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
