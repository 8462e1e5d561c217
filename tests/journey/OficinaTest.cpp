// The owner's month in the back office, on the program as the office PC runs it: the start of
// main.cpp, the main window over the whole screen, and from there mouse and keyboard on what the
// person sees. Each step checks what was stored and what was printed (the PDF's own text).
#include "PasosOficina.h"
#include "BaseDatosPrueba.h"
#include "CapturaPdf.h"
#include "Toque.h"
#include "VerificacionTactil.h"
#include "XlsxPrueba.h"
#include "accounting/screens/FrmRMes.h"
#include "app/Registros.h"
#include "export/LibroExcel.h"
#include "data/ImpresorasSistema.h"
#include "data/Interlocutor.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "export/CarpetaExportacion.h"
#include "catalogue/screens/dlgProducto.h"
#include "inventory/screens/DialogKardex.h"
#include "inventory/screens/FrmIInv.h"
#include "inventory/screens/FrmVerInvt.h"
#include "inventory/screens/DialogInconsistenciasInventario.h"
#include "inventory/screens/frmRemision.h"
#include "parties/screens/DialogCxPProveedores.h"
#include "payment/screens/frmCreditos.h"
#include "printing/Impresora.h"
#include "purchases/screens/DialogCyG.h"
#include "reservations/screens/FrmReservas.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "shell/FinPrograma.h"
#include "shell/screens/MDIForm1.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"

#include <QPointer>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>

using namespace Toque;

namespace {

class Oficina : public PasosOficina {
protected:
    void SetUp() override
    {
        PasosOficina::SetUp();
        // no USB stick plugged in on this office PC, whatever the test machine has
        ASSERT_TRUE(QDir(bd->Carpeta()).mkpath(QStringLiteral("media")));
        CarpetaExportacion::setRaicesExtraibles({bd->Carpeta() + QStringLiteral("/media")});
    }

    void TearDown() override
    {
        PasosOficina::TearDown();
        CarpetaExportacion::setRaicesExtraibles({});
    }

    void arrancar(QList<Respuesta> respuestas = {}) { arrancarPrograma(respuestas); }

    static int ancho() { return QGuiApplication::primaryScreen()->geometry().width(); }
    QString carpeta() const override { return QStringLiteral("oficina-%1-%2").arg(ancho()).arg(NombreMotor(motor())); }
    // A mouse misses no small target, but reads no cut text and reaches nothing past the screen.
    void revisar(QWidget* w, const QString& nombre) override
    {
        QList<VerificacionTactil::Falta> vistas;
        for (const VerificacionTactil::Falta& f : anotar(w, nombre))
            if (f.que != QStringLiteral("pequeño"))
                vistas << f;
        VerificacionTactil::Informar(vistas, w, carpeta() + u'/' + m_ultimaCaptura);
    }

    // The office PC of another screen: the same month in a process of its own whose screen has
    // that width. True when it ran there.
    bool enPantallaDe(int pantalla) { return enProcesoDePantalla(pantalla, EsperaOtraPantalla); }

    // The PDF files of the built-in printer whose name starts so, oldest first.
    static QStringList pdfs(const QString& inicio)
    {
        const QDir d(Impresoras::CarpetaPdf());
        QStringList r;
        for (const QString& a : d.entryList({inicio + QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
            r << d.filePath(a);
        return r;
    }

    // The text of the paper of that name printed since `antes` listed the printer's files; a
    // failure when there is none.
    static QString papelNuevo(const QStringList& antes, const QString& nombre)
    {
        QStringList nuevos = pdfs(nombre + u'_');
        for (const QString& a : antes)
            nuevos.removeAll(a);
        if (nuevos.size() != 1) {
            ADD_FAILURE() << nuevos.size() << " papeles " << nombre.toStdString() << "\n" << pdfs(QString()).join(u'\n').toStdString();
            return QString();
        }
        return TextoPdf(nuevos.first()).simplified();
    }

    // ---- the month

    void primerIngreso()
    {
        PasosOficina::primerIngreso();
        EXPECT_TRUE(Buscar(QStringLiteral("Configuracion")));
    }

    // The business: its identity, the purchases' 19 % IVA, and the PDF printer for its papers.
    void negocio()
    {
        QPointer<QWidget> panel = configuracionGeneral();
        ASSERT_TRUE(panel);
        Llenar(QStringLiteral("Direccion"), QStringLiteral("CALLE 10 # 5-21"));
        capturaArriba(QStringLiteral("negocio"));
        Tocar(QStringLiteral("Facturacion"));
        Llenar(QStringLiteral("Resolucion DIAN Facturación"), QStringLiteral("18764000001234"));
        Llenar(QStringLiteral("Factura Inicial"), QStringLiteral("1"));
        Llenar(QStringLiteral("Factura Final"), QStringLiteral("5000"));
        // the regime's list, under its caption
        QComboBox* regimen = nullptr;
        for (QComboBox* c : panel->findChildren<QComboBox*>())
            if (c->isVisible() && c->findText(QStringLiteral("Simplificado")) >= 0)
                regimen = c;
        ASSERT_NO_FATAL_FAILURE(elegir(regimen, QStringLiteral("Comun")));
        EXPECT_EQ(regimen->currentText(), QStringLiteral("Comun"));
        capturaArriba(QStringLiteral("negocio-facturacion"));
        auto* fecha = qobject_cast<QDateEdit*>(Campo(QStringLiteral("Fecha de Resolucion")));
        ASSERT_TRUE(fecha);
        TocarWidget(fecha);
        Escribir(QStringLiteral("15032026"));
        EXPECT_EQ(fecha->date(), QDate(2026, 3, 15));
        // The purchases' IVA in the second tax slot.
        Tocar(QStringLiteral("Impuestos"));
        TocarWidget(enesimo(QStringLiteral("% Editar"), 1));
        // "Ninguno" typed over, as a person selects it first
        if (auto* nombre = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            nombre->selectAll();
        Escribir(QStringLiteral("IVA 19%"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Escribir(QStringLiteral("19"));
        capturaArriba(QStringLiteral("negocio-impuestos"));
        ASSERT_NO_FATAL_FAILURE(impresoraPdf());
        capturaArriba(QStringLiteral("negocio-impresoras"));
        Tocar(QStringLiteral("Aplicar"));
        EXPECT_FALSE(panel && panel->isVisible());
        EXPECT_EQ(ajuste(QStringLiteral("Nombre Establecimiento")), QStringLiteral("LA FONDA DEL PUERTO"));
        EXPECT_EQ(ajuste(QStringLiteral("Imprimir Factura En")), ImpresoraPdf());
        EXPECT_EQ(ajuste(QStringLiteral("Regimen")), QStringLiteral("Comun"));
        EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = 'Impuesto2'")).toString(), QStringLiteral("IVA 19%"));
    }


    // The first credit customer, typed over a customer list that is still empty.
    void clienteCredito()
    {
        ASSERT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE Cliente = ? OR Proveedor = ?"), {true, true}), 0);
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Información Clientes"));
        capturaArriba(QStringLiteral("clientes-vacio"));
        Tocar(QStringLiteral("Nuevo"), {En([this](QWidget* caja) {
                  auto* nombre = caja->findChild<TextSearch*>(QStringLiteral("TextNombre"));
                  ASSERT_TRUE(nombre);
                  buscar(nombre, QStringLiteral("Carlos Andres Ruiz"));
                  EXPECT_EQ(nombre->NumeroResultados(), 0);
                  auto* documento = caja->findChild<TextSearch*>(QStringLiteral("TextDocumento"));
                  ASSERT_TRUE(documento);
                  buscar(documento, QStringLiteral("79555111"));
                  Llenar(QStringLiteral("Telefono1"), QStringLiteral("3001234567"), caja);
                  capturaArriba(QStringLiteral("cliente-nuevo"));
                  Tocar(QStringLiteral("Grabar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Registro de informacion correcta"))}, caja);
              })});
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '79555111' AND Nombre = 'CARLOS ANDRES RUIZ'")), 1);
        capturaArriba(QStringLiteral("clientes"));
        Tocar(QStringLiteral("Salir"));
    }


    // A supply bought and counted in grams, created from "Nuevo Producto" under its category.
    void insumo(const QString& nombre, const QString& unidad)
    {
        Tocar(QStringLiteral("Nuevo Producto"), {En([](QWidget* caja) { nivelProducto(caja, QStringLiteral("MATERIA PRIMA")); }), En([=, this](QWidget* caja) {
                  Llenar(QStringLiteral("Nombre"), nombre, caja);
                  Tocar(QStringLiteral("Lo compro"), {}, caja);
                  Tocar(QStringLiteral("Lo cuento"), {}, caja);
                  ASSERT_NO_FATAL_FAILURE(elegir(qobject_cast<QComboBox*>(Campo(QStringLiteral("Unidad de Medida"), caja)), unidad));
                  capturaArriba(QStringLiteral("insumo-") + nombre.toLower().replace(u' ', u'-'));
                  guardarProducto(caja);
              })});
    }

    // One line of a recipe: the supply looked up by name and touched in the list, its quantity.
    void lineaReceta(dlgProducto* d, const QString& insumo, const QString& cantidad)
    {
        TocarWidget(d->cmdAddRz);
        buscar(d->txtInusmoRz, insumo);
        Tocar(insumo, {}, d);
        TocarWidget(d->txtCantidadRz->Entrada());
        d->txtCantidadRz->Entrada()->selectAll();
        Escribir(cantidad);
        TocarWidget(d->cmdAceptarRz);
    }

    // The dish the supplies go into: sold, prepared, its recipe in grams.
    void platoConReceta()
    {
        Tocar(QStringLiteral("Nuevo Producto"), {En([](QWidget* caja) {
                  Tocar(QStringLiteral("PLATOS PREPARADOS"), {}, caja);
                  for (int i = 0; i < 3 && caja->isVisible(); ++i)
                      Tocar(QStringLiteral("PLATOS PREPARADOS"), {}, caja);
              }), En([this](QWidget* caja) {
                  auto* d = qobject_cast<dlgProducto*>(caja);
                  ASSERT_TRUE(d);
                  Llenar(QStringLiteral("Nombre"), QStringLiteral("CARNE ASADA"), caja);
                  Tocar(QStringLiteral("Lo vendo"), {}, caja);
                  Llenar(QStringLiteral("Precio:"), QStringLiteral("28000"), caja);
                  Llenar(QStringLiteral("Categoria:"), QStringLiteral("PLATOS"), caja);
                  Llenar(QStringLiteral("Area de Preparación"), QStringLiteral("COCINA"), caja);
                  Tocar(QStringLiteral("Lo preparo"), {}, caja);
                  lineaReceta(d, QStringLiteral("CARNE RES"), QStringLiteral("250"));
                  lineaReceta(d, QStringLiteral("ARROZ"), QStringLiteral("150"));
                  EXPECT_EQ(d->msgReceta->Rows(), 3) << "two lines under the titles";
                  capturaArriba(QStringLiteral("plato-receta"));
                  guardarProducto(caja);
              })});
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS WHERE NombreProducto = 'CARNE ASADA'")), 1);
        for (const auto& [insumo, gramos] : {std::pair{"CARNE RES", 250.0}, std::pair{"ARROZ", 150.0}})
            EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Cantidad FROM RZS WHERE Producto = 'CARNE ASADA' AND Insumo = ?"), {QString::fromUtf8(insumo)})
                                 .toDouble(),
                             gramos)
                << insumo;
    }

    void insumos()
    {
        abrirMenu(QStringLiteral("Bodega"), QStringLiteral("Productos"));
        insumo(QStringLiteral("CARNE RES"), QStringLiteral("Gramos"));
        insumo(QStringLiteral("ARROZ"), QStringLiteral("Gramos"));
        platoConReceta();
        capturaArriba(QStringLiteral("insumos"));
        Tocar(QStringLiteral("Salir"));
        for (const char* n : {"CARNE RES", "ARROZ"})
            EXPECT_EQ(valor(QStringLiteral("SELECT Medida FROM INSUMOS WHERE Nombre = ?"), {QString::fromUtf8(n)}).toString(),
                      QStringLiteral("Gramos"))
                << n;
    }

    // The supplier, under the common regime, with his withholding at source.
    void proveedor()
    {
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Información proveedores"));
        Tocar(QStringLiteral("Nuevo"), {En([this](QWidget* caja) {
                  ASSERT_NO_FATAL_FAILURE(datosProveedor(caja, QStringLiteral("800555777"), QStringLiteral("CARNES DEL SUR SAS"),
                                                         QStringLiteral("6045551234"), QStringLiteral("CRA 50 # 10-20")));
                  Llenar(QStringLiteral("Valor Rte Fuente"), QStringLiteral("2,5"), caja);
                  capturaArriba(QStringLiteral("proveedor-nuevo"));
                  Tocar(QStringLiteral("Aceptar"), {Responder(QStringLiteral("Aceptar"))}, caja);
              })});
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '800555777' AND Proveedor = ?"), {true}), 1);
        Tocar(QStringLiteral("Salir"));
    }


    // The purchase screen on the supplier's invoice of that number, paid by the means of that
    // place ("Efectivo", "Tarjeta", "Crédito"), its first line on the meat and waiting for its
    // quantity; null when it does not get there.
    DialogCyG* compraDeCarne(int especie, const QString& numero)
    {
        Tocar(QStringLiteral("Comprar"));
        QPointer<DialogCyG> w = qobject_cast<DialogCyG*>(Arriba());
        if (!w) {
            ADD_FAILURE() << "no purchase screen";
            return nullptr;
        }
        TocarWidget(w->OptionEspecie[especie]);
        EXPECT_TRUE(w->OptionEspecie[especie]->isChecked()) << w->OptionEspecie[especie]->text().toStdString();
        buscar(w->txtProveedor, QStringLiteral("CARNES"));
        Tocar(QStringLiteral("CARNES DEL SUR SAS"));
        TocarWidget(w->TextIdFactura->Entrada());
        Escribir(numero);
        enter();
        if (!w->txtInsumo->isVisible()) {
            ADD_FAILURE() << "no line to fill";
            return nullptr;
        }
        buscar(w->txtInsumo, QStringLiteral("CARNE"));
        capturaArriba(QStringLiteral("compra-insumo-") + numero);
        Tocar(QStringLiteral("CARNE RES"));
        if (!w->TextPivote->isVisible()) {
            ADD_FAILURE() << "no quantity asked";
            return nullptr;
        }
        return w;
    }

    // The supplier's invoice on credit: 10.000 g of meat at 19 % IVA, his withholding at source.
    void compraCredito()
    {
        QPointer<DialogCyG> w = compraDeCarne(2, QStringLiteral("1020"));
        ASSERT_TRUE(w);
        TocarWidget(w->TextPivote->Entrada());
        Escribir(QStringLiteral("10000"));
        enter();
        ASSERT_TRUE(w->ComboImpuesto->isVisible()) << w->TablaFactura->rowCount();
        // the office's mouse on the cell's list (its arrow is narrower than a finger)
        QTest::mouseClick(w->ComboImpuesto, Qt::LeftButton);
        ASSERT_TRUE(Esperar([] { return QApplication::activePopupWidget() != nullptr; }));
        Tocar(QStringLiteral("IVA 19%"));
        EXPECT_TRUE(Esperar([] { return QApplication::activePopupWidget() == nullptr; }));
        ASSERT_TRUE(w->TextPivote->isVisible());
        TocarWidget(w->TextPivote->Entrada());
        Escribir(QStringLiteral("200000"));
        enter();
        TocarWidget(w->txtReteFuente->Entrada());
        w->txtReteFuente->Entrada()->selectAll();
        Escribir(QStringLiteral("5000"));
        enter();
        // what the window shows owed is what is stored: after the withholding
        EXPECT_TRUE(w->LabelTotal->text().contains(QStringLiteral("233.000"))) << w->LabelTotal->text().toStdString();
        capturaArriba(QStringLiteral("compra-credito"));
        Tocar(QStringLiteral("Grabar y Salir"));
        EXPECT_FALSE(w && w->isVisible());
        const QString id = valor(QStringLiteral("SELECT IdTercero FROM TERCEROS WHERE IdDocumento = '800555777'")).toString();
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANCYG WHERE IdFactura = '1020' AND Tercero = ?"), {id}).toDouble(),
                         238000 - 5000);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM CXPG WHERE IdFactura = '1020'")).toDouble(), -(238000 - 5000));
    }

    // "Compras a Credito": the invoice printed on the PDF printer and read back, then paid.
    void comprasACredito()
    {
        abrirMenu(QStringLiteral("Creditos"), QStringLiteral("Compras a Credito"));
        auto* w = qobject_cast<DialogCxPProveedores*>(Arriba());
        ASSERT_TRUE(w);
        Tocar(QStringLiteral("CARNES DEL SUR SAS"));
        Tocar(QStringLiteral("1020"));
        capturaArriba(QStringLiteral("compras-credito"));
        const int antes = int(pdfs(QStringLiteral("Factura-de-compra-1020_")).size());
        TocarWidget(w->cmdImprimir);
        const QStringList archivos = pdfs(QStringLiteral("Factura-de-compra-1020_"));
        ASSERT_EQ(archivos.size(), antes + 1) << Mostrados().join(u'|').toStdString();
        const QString texto = TextoPdf(archivos.last()).simplified();
        for (const char* t : {"LA FONDA DEL PUERTO", "FACTURA DE COMPRA", "CARNES DEL SUR SAS", "CARNE RES", "10.000,00", "Base IVA 19%", "200.000",
                              "Rte. Fuente", "(5.000)", "233.000"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("CLIENTE"))) << texto.toStdString();
        GuardarPdfComoImagen(archivos.last(), carpeta(), QStringLiteral("factura-compra"));

        // paid in full, in cash
        Tocar(QStringLiteral("Pagar"));
        TocarWidget(w->txtAbono->Entrada());
        Escribir(QStringLiteral("233000"));
        capturaArriba(QStringLiteral("compras-credito-pago"));
        TocarWidget(w->cmdCerrarCuenta, {Responder(QStringLiteral("Aceptar"))});
        EXPECT_NEAR(valor(QStringLiteral("SELECT SUM(Valor) FROM CXPG WHERE IdFactura = '1020'")).toDouble(), 0, 0.5);
        TocarWidget(w->cmdCerrar);
    }

    // The delivery's goods receipt, 10.000 g, entered again under the invoice's number: it is
    // taken, and the person is told that the two meet.
    void recepcion()
    {
        abrirMenu(QStringLiteral("Bodega"), QStringLiteral("Inventarios"));
        Tocar(QStringLiteral("Remisiones"));
        auto* w = qobject_cast<frmRemision*>(Arriba());
        ASSERT_TRUE(w);
        TocarWidget(w->Option1[1]);
        Tocar(QStringLiteral("Tercero"), {En([this](QWidget* caja) {
                  capturaArriba(QStringLiteral("recepcion-tercero"));
                  elegirTercero(caja, QStringLiteral("CARNES"), QStringLiteral("CARNES DEL SUR SAS"));
              })});
        EXPECT_TRUE(w->LabelCliente->text().startsWith(QStringLiteral("CARNES DEL SUR SAS"))) << w->LabelCliente->text().toStdString();
        // the sender's number: the delivery note says 1020, as the invoice did
        // the window is the person's again once the box has closed
        w->activateWindow();
        QApplication::processEvents();
        TocarWidget(w->TextNRemision);
        ASSERT_TRUE(w->TextNRemision->hasFocus());
        Escribir(QStringLiteral("1020"));
        QTest::keyClick(w->TextNRemision, Qt::Key_Return);
        ASSERT_NO_FATAL_FAILURE(lineaRemision(w, QStringLiteral("CARNE RES"), QStringLiteral("10000")));
        capturaArriba(QStringLiteral("recepcion"));
        Tocar(QStringLiteral("Registrar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("contados dos veces")),
                                            Responder(QStringLiteral("Aceptar"), QStringLiteral("Desea imprimir"))});
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM movinvhoy WHERE Concepto = 'Recibo' AND Nombre = 'CARNE RES'")).toDouble(),
                         10000);
        // who sent the goods stays a supplier: he is not taken for a customer
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '800555777' AND Proveedor = ? AND Cliente = ?"),
                         {true, false}),
                  1);
        // its paper, on the PDF printer
        const QStringList papeles = pdfs(QStringLiteral("RECEPCION-DE-INSUMOS_"));
        ASSERT_EQ(papeles.size(), 1) << Mostrados().join(u'|').toStdString();
        const QString texto = TextoPdf(papeles.last()).simplified();
        for (const char* t : {"RECEPCION DE INSUMOS Y/O PRODUCTOS", "CARNES DEL SUR SAS", "CARNE RES", "10.000"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
        GuardarPdfComoImagen(papeles.last(), carpeta(), QStringLiteral("recepcion"));
        TocarWidget(w->ButtonSalir);
    }


    // The sales statistics exported: the file lands in the program folder's "Documentos", the
    // message names it, and an independent reader finds the grid in it.
    void exportarEstadisticas()
    {
        abrirMenu(QStringLiteral("Estadisticas"), QStringLiteral("Estadistica de Ventas"));
        Tocar(QStringLiteral("Ventas"));
        QWidget* pantalla = Arriba();
        ASSERT_TRUE(pantalla);
        auto* grilla = pantalla->findChild<FlexGridReport*>();
        ASSERT_TRUE(grilla);
        capturaArriba(QStringLiteral("estadisticas"));
        const QStringList antes = QDir(CarpetaExportacion::Documentos()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        TocarWidget(grilla->BotonExcel(), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Datos totalmente exportados"))});
        QStringList nuevos = QDir(CarpetaExportacion::Documentos()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        for (const QString& a : antes)
            nuevos.removeAll(a);
        ASSERT_EQ(nuevos.size(), 1);
        const QString ruta = QDir(CarpetaExportacion::Documentos()).filePath(nuevos.first());
        EXPECT_TRUE(Mostrados().join(u'\n').contains(QDir::toNativeSeparators(ruta)));
        XlsxPrueba x(ruta);
        ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
        // every title the grid shows is in the sheet, under the business's name
        QStringList textos;
        for (const QString& ref : x.Referencias())
            textos << x.Texto(ref);
        EXPECT_TRUE(textos.contains(QStringLiteral("LA FONDA DEL PUERTO"))) << textos.join(u'|').toStdString();
        int titulos = 0;
        for (int c = 0; c < grilla->Cols(); ++c) {
            const QString titulo = grilla->TextMatrix(0, c);
            if (titulo.isEmpty() || grilla->ColWidth(c) == 0)
                continue;
            ++titulos;
            EXPECT_TRUE(textos.contains(titulo)) << titulo.toStdString() << "\n" << textos.join(u'|').toStdString();
        }
        EXPECT_GT(titulos, 0);
        Tocar(QStringLiteral("Salir"));
    }

    // Contabilidad → Balance de Prueba: the month's debits and credits meet.
    void balance()
    {
        Tocar(QStringLiteral("Contabilidad"));
        auto* w = qobject_cast<FrmRMes*>(Arriba());
        ASSERT_TRUE(w);
        TocarWidget(w->cmdBalancePrueba->cmdGeneral);
        capturaArriba(QStringLiteral("balance-de-prueba"));
        FlexGridReport* g = w->msgPrincipal;
        ASSERT_GE(g->rows(), 2);
        EXPECT_EQ(g->TextMatrix(g->rows() - 1, 1), QStringLiteral("TOTAL"));
        int debito = -1, credito = -1;
        for (int c = 0; c < g->Cols(); ++c) {
            const QString t = g->TextMatrix(0, c).toUpper();
            if (t.startsWith(QStringLiteral("DEB")) || t.startsWith(QStringLiteral("DÉB")))
                debito = c;
            else if (t.startsWith(QStringLiteral("CRED")) || t.startsWith(QStringLiteral("CRÉD")))
                credito = c;
        }
        ASSERT_GE(debito, 0);
        ASSERT_GE(credito, 0);
        // the purchase, its withholding and its payment are in the month: the totals are not empty
        EXPECT_GT(g->rows(), 2);
        EXPECT_FALSE(g->TextMatrix(g->rows() - 1, debito).isEmpty());
        EXPECT_EQ(g->TextMatrix(g->rows() - 1, debito), g->TextMatrix(g->rows() - 1, credito)) << "the trial balance balances";
        EXPECT_NEAR(valor(QStringLiteral("SELECT SUM(Debito) - SUM(Credito) FROM Konta")).toDouble(), 0, 0.5) << "every voucher balances";
        // the inventory account beside the stock the balances screen valued
        int nuevo = -1;
        for (int c = 0; c < g->Cols(); ++c)
            if (g->TextMatrix(0, c).toUpper() == QLatin1String("NUEVO SALDO"))
                nuevo = c;
        ASSERT_GE(nuevo, 0);
        QStringList filas;
        double inventario = std::nan("");
        for (int f = 1; f < g->rows(); ++f) {
            filas << g->TextMatrix(f, 0) + u'=' + g->TextMatrix(f, nuevo);
            if (g->TextMatrix(f, 0) == QLatin1String("1430"))
                inventario = cifra(g->TextMatrix(f, nuevo));
        }
        // The books hold the two purchases less the dishes' cost: 200.000 + 40.000 − 10.000. The
        // goods receipt and the count's shortage moved stock at cost without a voucher of their
        // own, so the stock valued stands that far from it.
        EXPECT_DOUBLE_EQ(inventario, 230000) << filas.join(u'|').toStdString();
        const double recibido = valor(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Nombre = 'CARNE RES' AND Concepto = 'Recibo'")).toDouble();
        const double faltante = valor(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Nombre = 'CARNE RES' AND Concepto = 'Faltante'")).toDouble();
        EXPECT_DOUBLE_EQ(inventario + (recibido - faltante) * 20, m_valorado) << recibido << " " << faltante;
        Tocar(QStringLiteral("Salir"));
    }

    // The day closed from the cash panel: the attendance confirmed, the close, the program's end;
    // the next start works on the next day.
    void cierre()
    {
        const QStringList antes = pdfs(QString());
        const QDate dia = cierreFinal(false);
        // the close's papers, on the PDF printer, read back: the day's cash, its purchase with
        // the withholding, and the empty sales lists of a day without sales
        const QString fecha = QStringLiteral("Fecha ") + dia.toString(QStringLiteral("dd/MM/yyyy"));
        const struct {
            const char* archivo;
            QStringList lineas;
        } cierreImpreso[] = {
            {"CUADRE-DE-CAJA", {"CUADRE DE CAJA", "Compras Gastos Credito 233.000", "Proveedores Efectivo -233.000", "SALDO ACTUAL -233.000"}},
            {"COMPROBANTE-DE-INFORME-DIARIO-CAJA",
             {"COMPROBANTE DE INFORME DIARIO CAJA", "CARNE RES 10000 238.000", "RETENCION FUENTE 1 -5.000", "TOTAL Compras y Gastos 233.000",
              "Saldo al Cierre 1 -233.000"}},
            {"RELACION-DE-FACTURAS", {"RELACION DE FACTURAS", "TOTAL DESCUENTOS 0"}},
            {"VENTAS-POR-LINEA", {"VENTAS POR LINEA", "TOTAL VENTA BRUTA 0"}},
            {"LISTA-DE-ANULACIONES", {"LISTA DE ANULACIONES"}},
        };
        for (const auto& c : cierreImpreso) {
            const QString texto = papelNuevo(antes, QString::fromUtf8(c.archivo));
            for (const QString& l : QStringList{QStringLiteral("LA FONDA DEL PUERTO"), QStringLiteral("NIT 900123456"), fecha} + c.lineas)
                EXPECT_TRUE(texto.contains(l)) << c.archivo << ": " << l.toStdString() << "\n" << texto.toStdString();
        }
        if (const QStringList cuadre = pdfs(QStringLiteral("CUADRE-DE-CAJA_")); !cuadre.isEmpty())
            GuardarPdfComoImagen(cuadre.last(), carpeta(), QStringLiteral("cierre-cuadre"));
        // the day's purchase went to history, and the journal has the day's voucher
        EXPECT_GT(contar(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE IdFactura = '1020'")), 0);
        EXPECT_GT(contar(QStringLiteral("SELECT COUNT(*) FROM Konta")), 0);
        diaSiguiente(dia);
        captura(QStringLiteral("dia-siguiente"));
    }

    // The program started again after a close: a new day's first sign-in, the greeting, then
    // the machine's other date.
    void diaSiguiente(const QDate& cerrado)
    {
        const QString otraFecha = QStringLiteral("La fecha de trabajo no coincide con la del PC");
        arrancar({Responder(QStringLiteral("Aceptar"), otraFecha)});
        Teclear(QStringLiteral("1012468"), nullptr,
                {Responder(QStringLiteral("Aceptar"), QStringLiteral("jornada muy productiva")), Responder(QStringLiteral("Aceptar"), otraFecha)});
        EXPECT_EQ(FechaTrabajo(), cerrado.addDays(1));
    }

    // Two kilos of the meat kept in grams, bought in cash by the purchase screen with the line's
    // unit changed to KILO: 40.000 without tax.
    void compraKilo()
    {
        QPointer<DialogCyG> w = compraDeCarne(0, QStringLiteral("1021"));
        ASSERT_TRUE(w);
        // the line's unit: its cell, then KILO from the units the meat can be bought in (the
        // office's mouse on the list's arrow)
        ASSERT_TRUE(TocarCelda(QStringLiteral("CARNE RES"), QStringLiteral("Medida"), {}, w));
        ASSERT_TRUE(w->ComboImpuesto->isVisible());
        QTest::mouseClick(w->ComboImpuesto, Qt::LeftButton, {}, QPoint(w->ComboImpuesto->width() - 8, w->ComboImpuesto->height() / 2));
        ASSERT_TRUE(Esperar([] { return QApplication::activePopupWidget() != nullptr; }));
        capturaArriba(QStringLiteral("compra-kilo-medida"));
        Tocar(QStringLiteral("KILO"));
        EXPECT_TRUE(Esperar([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(w->LabelMedidaHistorico->text(), QStringLiteral("La cantidad mostrada en la tabla esta en KILO"));
        ASSERT_TRUE(w->TextPivote->isVisible());
        TocarWidget(w->TextPivote->Entrada());
        Escribir(QStringLiteral("2"));
        enter();
        ASSERT_TRUE(w->ComboImpuesto->isVisible()) << w->TablaFactura->rowCount();
        QTest::mouseClick(w->ComboImpuesto, Qt::LeftButton, {}, QPoint(w->ComboImpuesto->width() - 8, w->ComboImpuesto->height() / 2));
        ASSERT_TRUE(Esperar([] { return QApplication::activePopupWidget() != nullptr; }));
        Tocar(QStringLiteral("Excento"));
        EXPECT_TRUE(Esperar([] { return QApplication::activePopupWidget() == nullptr; }));
        ASSERT_TRUE(w->TextPivote->isVisible());
        TocarWidget(w->TextPivote->Entrada());
        Escribir(QStringLiteral("40000"));
        enter();
        // no withholding on so small a purchase
        TocarWidget(w->txtReteFuente->Entrada());
        w->txtReteFuente->Entrada()->selectAll();
        Escribir(QStringLiteral("0"));
        enter();
        EXPECT_TRUE(w->LabelTotal->text().contains(QStringLiteral("40.000"))) << w->LabelTotal->text().toStdString();
        capturaArriba(QStringLiteral("compra-kilo"));
        Tocar(QStringLiteral("Grabar y Salir"));
        EXPECT_FALSE(w && w->isVisible()) << Mostrados().join(u'|').toStdString();
        // stored in grams, with what was typed beside it for the papers
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT Cantidad, CantidadRegistro, MedidaRegistro, Valor FROM COMANCYG "
                                                       "WHERE IdFactura = '1021' AND NombreProducto = 'CARNE RES'"));
        ASSERT_FALSE(rs.Eof());
        EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Cantidad")), 2000);
        EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("CantidadRegistro")), 2);
        EXPECT_EQ(rs.Texto(QStringLiteral("MedidaRegistro")).toUpper(), QStringLiteral("KILO"));
        EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Valor")), 40000);
    }

    // The second day closed: the dishes sold after the purchase in KILO.
    void cierreConVentas()
    {
        m_segundoDia = cierreFinal(false);
        diaSiguiente(m_segundoDia);
    }

    // What the closed day left, read back where the owner reads it: the card in the kardex with
    // the 2.000 g in, the gram at 20, the cost of sales of the two dishes at recipe × cost, and
    // the stock valued by the balances screen.
    void kilosLeidos()
    {
        const QStringList celdas = tarjetaKardex(QStringLiteral("kardex-kilo"));
        const QString dia = m_segundoDia.toString(QStringLiteral("dd/MM/yyyy"));
        // the day's purchase row: date, detail, grams in, and the gram's cost
        QStringList compra;
        for (int i = 0; i + 8 < celdas.size(); ++i)
            if (celdas.value(i) == dia && celdas.value(i + 1) == QLatin1String("Compra"))
                compra = celdas.mid(i, 9);
        EXPECT_EQ(compra.value(2), QStringLiteral("2000")) << celdas.join(u'|').toStdString();
        EXPECT_EQ(compra.value(8), QStringLiteral("$20,00")) << celdas.join(u'|').toStdString();
        Tocar(QStringLiteral("Salir"));
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Costo FROM INSUMOS WHERE Nombre = 'CARNE RES'")).toDouble(), 20);
        // two dishes: the recipe's grams at each supply's cost
        const double receta = valor(QStringLiteral("SELECT SUM(r.Cantidad * i.Costo) FROM RZS r JOIN INSUMOS i ON i.Nombre = r.Insumo "
                                                   "WHERE r.Producto = 'CARNE ASADA'")).toDouble();
        EXPECT_DOUBLE_EQ(receta, 250 * 20);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Debito) FROM Konta WHERE TipoComp = 'Diario' AND Codigo = '613575001' AND Fecha = ?"),
                               {m_segundoDia})
                             .toDouble(),
                         2 * receta);
        // the balances screen values what is on hand
        abrirMenu(QStringLiteral("Estadisticas"), QStringLiteral("Estadistica de Inventarios"));
        Tocar(QStringLiteral("Consultar Saldo"));
        auto* v = qobject_cast<FrmVerInvt*>(Arriba());
        ASSERT_TRUE(v);
        ASSERT_GE(v->ComboTipo->count(), 1);
        ASSERT_NO_FATAL_FAILURE(elegir(v->ComboTipo, v->ComboTipo->itemText(0)));
        Tocar(QStringLiteral("Ver saldos"));
        capturaArriba(QStringLiteral("saldos-valorados"));
        FlexGridReport* g = v->FlexGridReport1;
        int costo = -1;
        for (int c = 0; c < g->Cols(); ++c)
            if (g->TextMatrix(0, c) == QLatin1String("Costo"))
                costo = c;
        ASSERT_GE(costo, 0);
        m_valorado = 0;
        QStringList filas;
        for (int f = 1; f < g->rows(); ++f) {
            m_valorado += cifra(g->TextMatrix(f, costo));
            filas << g->TextMatrix(f, 1) + u'=' + g->TextMatrix(f, costo);
        }
        EXPECT_DOUBLE_EQ(m_valorado, valor(QStringLiteral("SELECT CantKal * Costo FROM INSUMOS WHERE Nombre = 'CARNE RES'")).toDouble())
            << filas.join(u'|').toStdString();
        Tocar(QStringLiteral("Salir"));
    }

    // A figure as the grids show money: "$ 420.000,00".
    static double cifra(QString t)
    {
        t.remove(QRegularExpression(QStringLiteral("[^0-9,-]")));
        return t.replace(u',', u'.').toDouble();
    }


    // The meat's card in the kardex, its rows' cells one after the other; shot under that name.
    QStringList tarjetaKardex(const QString& nombre)
    {
        abrirMenu(QStringLiteral("Estadisticas"), QStringLiteral("Estadistica de Inventarios"));
        Tocar(QStringLiteral("Kardex"));
        auto* w = qobject_cast<DialogKardex*>(Arriba());
        if (!w) {
            ADD_FAILURE() << "no kardex";
            return {};
        }
        buscar(w->txtNombreInsumo, QStringLiteral("CARNE RES"));
        QTest::keyClick(w->txtNombreInsumo->TextBuscar(), Qt::Key_Return);
        capturaArriba(nombre);
        EXPECT_EQ(w->lblMedida->text().toUpper(), QStringLiteral("MEDIDA: GRAMOS"));
        QStringList celdas;
        for (int f = 1; f < w->FlexGridKardex->rows(); ++f)
            for (int c = 0; c < w->FlexGridKardex->Cols(); ++c)
                celdas << w->FlexGridKardex->TextMatrix(f, c);
        return celdas;
    }

    // The meat's kardex on the next day: the closed day's receipt of 10.000 g is on its card.
    // Exported, the sheet holds the titles the card shows, side by side, and nothing hidden.
    void kardex()
    {
        const QStringList celdas = tarjetaKardex(QStringLiteral("kardex"));
        // the receipt and the invoice of the one delivery both entered it, as the warning said
        for (const char* c : {"Recibo", "Compra", "10000", "20.000,00"})
            EXPECT_TRUE(celdas.contains(QString::fromUtf8(c))) << c << "\n" << celdas.join(u'|').toStdString();
        auto* w = qobject_cast<DialogKardex*>(Arriba());
        ASSERT_TRUE(w);
        const QStringList antes = QDir(CarpetaExportacion::Documentos()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        TocarWidget(w->FlexGridKardex->BotonExcel(), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Datos totalmente exportados"))});
        QStringList nuevos = QDir(CarpetaExportacion::Documentos()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        for (const QString& a : antes)
            nuevos.removeAll(a);
        ASSERT_EQ(nuevos.size(), 1);
        XlsxPrueba x(QDir(CarpetaExportacion::Documentos()).filePath(nuevos.first()));
        ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
        // the titles of the columns the card shows (a title's line break kept as the sheet's
        // escape of it), then nothing
        QStringList hoja;
        for (int c = 1; c <= 10; ++c)
            hoja << x.Texto(HojaExcel::LetrasColumna(c) + QStringLiteral("5")).replace(QStringLiteral("_x000D_\n"), QStringLiteral(" "));
        EXPECT_EQ(hoja, (QStringList{"Fecha", "Detalle", "Ingresos Cantidad", "Egresos Cantidad", "Saldo Cantidad", "Costo", "Registro Manual",
                                     "CONCEPTO", "", ""}))
            << hoja.join(u'|').toStdString();
        Tocar(QStringLiteral("Salir"));
    }

    // The next morning's count of the meat: 19.500 g where the books say 20.000 g. The count is
    // stored on the closed day with the 500 g missing, and its paper is read back.
    void conteo()
    {
        abrirMenu(QStringLiteral("Bodega"), QStringLiteral("Inventarios"));
        Tocar(QStringLiteral("Registrar Saldo"));
        QPointer<FrmIInv> w = qobject_cast<FrmIInv*>(Arriba());
        ASSERT_TRUE(w);
        ASSERT_GE(w->cmbCategorias->count(), 1);
        ASSERT_NO_FATAL_FAILURE(elegir(w->cmbCategorias, w->cmbCategorias->itemText(0)));
        Tocar(QStringLiteral("Ver Registro"));
        GrillaFlex* g = w->mshTablaRegistro;
        ASSERT_GE(g->Cols(), 5);
        TocarCelda(QStringLiteral("CARNE RES"), g->TextMatrix(0, 4));
        ASSERT_TRUE(w->txtPivote->isVisible());
        Escribir(QStringLiteral("19500"));
        QTest::keyClick(w->txtPivote, Qt::Key_Return);
        capturaArriba(QStringLiteral("conteo"));
        const QStringList antes = pdfs(QString());
        Tocar(QStringLiteral("Guardar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Desea Imprimir el Registro"))});
        EXPECT_FALSE(w && w->isVisible());
        const QDate dia = FechaTrabajo().addDays(-1);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Nombre = 'CARNE RES' AND Concepto = 'Faltante'")).toDouble(), 500);
        EXPECT_DOUBLE_EQ(
            valor(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Nombre = 'CARNE RES' AND Concepto = 'Registro Inventario' AND Fecha = ?"), {dia})
                .toDouble(),
            19500);
        // its papers: the count, and the inventory's differences
        const QString registro = papelNuevo(antes, QStringLiteral("REGISTRO-DE-INVENTARIO"));
        EXPECT_TRUE(registro.contains(QStringLiteral("CARNE RES"))) << registro.toStdString();
        EXPECT_TRUE(registro.contains(QStringLiteral("19.500")) || registro.contains(QStringLiteral("19500"))) << registro.toStdString();
        const QString diferencias = papelNuevo(antes, QStringLiteral("INCONSISTENCIAS-DE-INVENTARIO"));
        for (const char* t : {"LA FONDA DEL PUERTO", "Inconsistencias de Inventario", "FALTANTE", "CARNE RES 500 Gramos"})
            EXPECT_TRUE(diferencias.contains(QString::fromUtf8(t))) << t << "\n" << diferencias.toStdString();
        EXPECT_FALSE(diferencias.contains(QStringLiteral("ARROZ"))) << "nothing missing of what was not counted";
        if (const QStringList p = pdfs(QStringLiteral("INCONSISTENCIAS-DE-INVENTARIO_")); !p.isEmpty())
            GuardarPdfComoImagen(p.last(), carpeta(), QStringLiteral("conteo-diferencias"));
        // the card now starts from the count: 19.500 g on the closed day
        const QStringList celdas = tarjetaKardex(QStringLiteral("kardex-conteo"));
        for (const QString& c : {QStringLiteral("Registro Inventario"), QStringLiteral("19.500,00"), dia.toString(QStringLiteral("dd/MM/yyyy"))})
            EXPECT_TRUE(celdas.contains(c)) << c.toStdString() << "\n" << celdas.join(u'|').toStdString();
        Tocar(QStringLiteral("Salir"));
    }

    // The balances on the count's day, as they stood before it: the 19.500 g counted and the
    // 500 g missing.
    void saldosPasados()
    {
        const QDate dia = FechaTrabajo().addDays(-1);
        abrirMenu(QStringLiteral("Estadisticas"), QStringLiteral("Estadistica de Inventarios"));
        Tocar(QStringLiteral("Consultar Saldo"));
        auto* v = qobject_cast<FrmVerInvt*>(Arriba());
        ASSERT_TRUE(v);
        ASSERT_NO_FATAL_FAILURE(elegir(v->ComboTipo, v->ComboTipo->itemText(0)));
        v->dtpFecha->setDate(dia);
        Tocar(QStringLiteral("Ver saldos"));
        capturaArriba(QStringLiteral("saldos-fecha"));
        FlexGridReport* g = v->FlexGridReport1;
        QStringList carne;
        for (int f = 1; f < g->rows(); ++f)
            if (g->TextMatrix(f, 1) == QLatin1String("CARNE RES"))
                for (int c = 0; c < g->Cols(); ++c)
                    carne << g->TextMatrix(0, c).simplified() + u'=' + g->TextMatrix(f, c);
        EXPECT_TRUE(carne.contains(QStringLiteral("Saldo al cierre ") + dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("=20.000,00")))
            << carne.join(u'|').toStdString();
        Tocar(QStringLiteral("Salir"));
    }

    // At the month's end the differences recalculated from the inconsistencies screen: the
    // screen runs to its end and the count stays.
    void recalculo()
    {
        abrirMenu(QStringLiteral("Estadisticas"), QStringLiteral("Estadistica de Inventarios"));
        Tocar(QStringLiteral("Inconsistencias de Inventario"));
        auto* d = qobject_cast<DialogInconsistenciasInventario*>(Arriba());
        ASSERT_TRUE(d);
        Tocar(QStringLiteral("Recalcular"));
        capturaArriba(QStringLiteral("inconsistencias-recalculadas"));
        EXPECT_TRUE(d->cmdReCalcular->isEnabled());
        EXPECT_DOUBLE_EQ(
            valor(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Nombre = 'CARNE RES' AND Concepto = 'Registro Inventario'")).toDouble(),
            19500);
        Tocar(QStringLiteral("Salir"));
    }

    // A payment means seen in the configuration panel: a new database already holds it active
    // (charged to CLIENTE when `cliente`); else the first free slot is named so, charged, made
    // active. Then applied.
    void medioDePago(const QString& nombre, bool cliente, const std::function<void()>& ademas = {})
    {
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Configuracion General"));
        QPointer<QWidget> panel = Arriba();
        ASSERT_TRUE(panel);
        Tocar(QStringLiteral("Medios de Pago Facturacion"));
        if (contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Descripcion = ? AND visible = ?"), {nombre, true}) == 0) {
            Tocar(QStringLiteral("Ninguno"), {En([nombre](QWidget* caja) {
                      Escribir(nombre);
                      Tocar(QStringLiteral("Aceptar"), {}, caja);
                  })});
            if (cliente)
                TocarCelda(nombre, QStringLiteral("Usuarios"), {En([](QWidget* caja) {
                               Tocar(QStringLiteral("CLIENTE"), {}, caja);
                               Tocar(QStringLiteral("Aceptar"), {}, caja);
                           })});
            TocarCelda(nombre, QStringLiteral("Estado"));
        }
        capturaArriba(QStringLiteral("medio-") + nombre.toLower());
        if (ademas)
            ademas();
        Tocar(QStringLiteral("Aplicar"));
        EXPECT_FALSE(panel && panel->isVisible());
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Descripcion = ? AND visible = ?"), {nombre, true}), 1);
        if (cliente) {
            EXPECT_TRUE(valor(QStringLiteral("SELECT Usuario FROM XX0100 WHERE Descripcion = ?"), {nombre}).toString().startsWith(QStringLiteral("CLIENTE")));
        }
    }

    // What the customer owes on his ledger: his sales on credit not yet paid.
    double debe(const QString& documento)
    {
        return valor(QStringLiteral("SELECT COALESCE(SUM(c.Valor), 0) FROM CXPG c JOIN TERCEROS t ON t.IdTercero = c.IdEmpleado "
                                     "WHERE t.IdDocumento = ? AND c.Estado <> 'Cancelado'"),
                      {documento})
                    .toDouble();
    }

    // The credit customer's lunch at the counter, charged to his account, and later paid in
    // cash from "Ventas a Credito": what he owes goes to the bill's amount and back to zero.
    void ventaCredito()
    {
        // a new database holds the credit means: the credits' screen asks for nothing
        abrirMenu(QStringLiteral("Creditos"), QStringLiteral("Ventas a Credito"));
        auto* creditos = qobject_cast<frmCreditos*>(Arriba());
        ASSERT_TRUE(creditos);
        EXPECT_FALSE(creditos->lblAvisoCredito->isVisible()) << creditos->lblAvisoCredito->text().toStdString();
        capturaArriba(QStringLiteral("ventas-credito-aviso"));
        Tocar(QStringLiteral("Salir"));
        // the bills are printed as they are paid, on the PDF printer set up with the business,
        // and name the customer of a credit sale with his document
        medioDePago(QStringLiteral("Credito"), true, [this] {
            Tocar(QStringLiteral("Manejo de Impresoras"));
            Tocar(QStringLiteral("Imprimir factura al cerrarla cuenta"));
            Tocar(QStringLiteral("Estructura de Factura"));
            Tocar(QStringLiteral("Datos de terceros"));
            for (QGroupBox* g : Arriba()->findChildren<QGroupBox*>())
                if (g->isVisible() && g->title() == QLatin1String("Datos Clientes"))
                    for (QCheckBox* c : g->findChildren<QCheckBox*>())
                        if (c->text() == QLatin1String("Nombre") || c->text() == QStringLiteral("Cedula ó Nit"))
                            TocarWidget(c);
            capturaArriba(QStringLiteral("estructura-factura"));
        });
        EXPECT_EQ(ajuste(QStringLiteral("Imprimir al grabar")), QStringLiteral("Aplica"));
        for (const char* clave : {"Dato Factura Cliente Nombre", "Dato Factura Cliente Cedula"})
            EXPECT_EQ(ajuste(QString::fromUtf8(clave)), QStringLiteral("Aplica")) << clave;
        EXPECT_DOUBLE_EQ(debe(QStringLiteral("79555111")), 0);
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("Mostrador"));
        Tocar(QStringLiteral("PLATOS"));
        Tocar(QStringLiteral("CARNE ASADA"));
        Tocar(QStringLiteral("Pagar"));
        capturaArriba(QStringLiteral("venta-credito-pago"));
        const QStringList antes = pdfs(QString());
        Tocar(QStringLiteral("Credito"), {En([this](QWidget* caja) {
                  auto* nombre = caja->findChild<TextSearch*>(QStringLiteral("TextNombre"));
                  ASSERT_TRUE(nombre);
                  buscar(nombre, QStringLiteral("CARLOS"));
                  QTest::keyClick(nombre->TextBuscar(), Qt::Key_Return);
                  capturaArriba(QStringLiteral("venta-credito-cliente"));
                  Tocar(QStringLiteral("Aceptar"), {}, caja);
              })});
        capturaArriba(QStringLiteral("venta-credito"));
        Tocar(QStringLiteral("Salir"));
        EXPECT_DOUBLE_EQ(debe(QStringLiteral("79555111")), 28000) << Mostrados().join(u'|').toStdString();
        QStringList nuevos = pdfs(QString());
        for (const QString& a : antes)
            nuevos.removeAll(a);
        // the bill: stored on his name, charged on credit, and its paper says so and names him
        const QString id = valor(QStringLiteral("SELECT IdTercero FROM TERCEROS WHERE IdDocumento = '79555111'")).toString();
        EXPECT_EQ(valor(QStringLiteral("SELECT MAX(Tercero) FROM COMANDAS WHERE IdFactura = 1")).toString(), id);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 1 AND Concepto = 'Ventas'")).toDouble(), 28000);
        const QString factura = papelNuevo(antes, QStringLiteral("Factura-1"));
        for (const char* t : {"LA FONDA DEL PUERTO", "NIT 900123456", "CREDITO Factura No 1", "CARNE ASADA 28.000", "Credito 28.000",
                              "Nombre: CARLOS ANDRES RUIZ", "Documento: 79555111", "RESOLUCION DIAN 18764000001234"})
            EXPECT_TRUE(factura.contains(QString::fromUtf8(t))) << t << "\n" << factura.toStdString();
        if (const QStringList p = pdfs(QStringLiteral("Factura-1_")); !p.isEmpty())
            GuardarPdfComoImagen(p.last(), carpeta(), QStringLiteral("factura-credito"));
        abrirMenu(QStringLiteral("Creditos"), QStringLiteral("Ventas a Credito"));
        ASSERT_TRUE(qobject_cast<frmCreditos*>(Arriba()));
        EXPECT_TRUE(qobject_cast<frmCreditos*>(Arriba())->lblAvisoCredito->isHidden());
        Tocar(QStringLiteral("Consultar"));
        capturaArriba(QStringLiteral("ventas-credito"));
        Tocar(QStringLiteral("CARLOS ANDRES RUIZ"));
        capturaArriba(QStringLiteral("ventas-credito-elegida"));
        Tocar(QStringLiteral("Pagar en Efectivo"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("cerrar esta cuenta en efectivo")),
                                                      Responder(QStringLiteral("Aceptar"), QStringLiteral("correctamente legalizada"))});
        EXPECT_DOUBLE_EQ(debe(QStringLiteral("79555111")), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Cancelado' AND Especie = 'Efectivo'")), 1);
        Tocar(QStringLiteral("Salir"));
    }

    // A table for four booked from the till's "Reservas" with a 20.000 cash deposit, the means
    // for deposits switched on first; its ticket read back. The bill of that evening uses the
    // deposit and the rest is paid in cash: the reservation is fulfilled with the bill's number.
    void reservaConAbono()
    {
        medioDePago(QStringLiteral("Reservas"), false);
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("Reservas"));
        auto* w = qobject_cast<FrmReservas*>(Arriba());
        ASSERT_TRUE(w);
        Tocar(QStringLiteral("Nuevo"));
        TocarWidget(w->TextNombreCliente);
        Escribir(QStringLiteral("LUCIA GOMEZ"));
        TocarWidget(w->TextPersonas);
        Escribir(QStringLiteral("4"));
        TocarWidget(w->TextMesa);
        Escribir(QStringLiteral("5"));
        TocarWidget(w->txtAbonoEfectivo->Entrada());
        w->txtAbonoEfectivo->Entrada()->selectAll();
        Escribir(QStringLiteral("20000"));
        capturaArriba(QStringLiteral("reserva"));
        QStringList antes = pdfs(QString());
        Tocar(QStringLiteral("Guardar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Desea Imprimir el Tiquete de Reserva"))});
        const int id = valor(QStringLiteral("SELECT IdCodigo FROM RESERVAS WHERE Nombre = 'LUCIA GOMEZ'")).toInt();
        ASSERT_GT(id, 0) << Mostrados().join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Abono FROM RESERVAS WHERE IdCodigo = ?"), {id}).toDouble(), 20000);
        EXPECT_EQ(valor(QStringLiteral("SELECT Estado FROM RESERVAS WHERE IdCodigo = ?"), {id}).toString(), QStringLiteral("Pendiente"));
        const QString tiquete = papelNuevo(antes, QStringLiteral("Reserva-1"));
        const QString hoy = FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy"));
        for (const QString& t : {QStringLiteral("Reserva Dia ") + hoy, QStringLiteral("Cliente: LUCIA GOMEZ"), QStringLiteral("Mesa: 5"),
                                 QStringLiteral("Abono: $20.000 Efectivo")})
            EXPECT_TRUE(tiquete.contains(t)) << t.toStdString() << "\n" << tiquete.toStdString();
        Tocar(QStringLiteral("Salir"));

        Tocar(QStringLiteral("Mostrador"));
        Tocar(QStringLiteral("PLATOS"));
        Tocar(QStringLiteral("CARNE ASADA"));
        Tocar(QStringLiteral("Pagar"));
        Tocar(QStringLiteral("Reservas"));
        capturaArriba(QStringLiteral("pago-reservas"));
        Tocar(QStringLiteral("LUCIA GOMEZ"));
        capturaArriba(QStringLiteral("pago-abono"));
        antes = pdfs(QString());
        Tocar(QStringLiteral("Grabar el Saldo Efectivo 8.000"));
        capturaArriba(QStringLiteral("pago-abono-grabado"));
        Tocar(QStringLiteral("Salir"));
        const int factura = valor(QStringLiteral("SELECT IdFactura FROM RESERVAS WHERE IdCodigo = ?"), {id}).toInt();
        EXPECT_EQ(factura, 2);
        EXPECT_EQ(valor(QStringLiteral("SELECT Estado FROM RESERVAS WHERE IdCodigo = ?"), {id}).toString(), QStringLiteral("Cumplida"));
        // the bill's sale and what paid it: the deposit, then the cash
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 2 AND Concepto = 'Ventas'")).toDouble(), 28000);
        QStringList pagos;
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT Detalle, Valor FROM COMANDAS WHERE IdFactura = 2 AND Concepto = 'Caja Recibido' "
                                                       "ORDER BY IDCOMANDA"));
        for (; !rs.Eof(); rs.MoveNext())
            pagos << rs.Texto(QStringLiteral("Detalle")) + u'|' + TextoNumero(rs.Doble(QStringLiteral("Valor")));
        EXPECT_EQ(pagos, (QStringList{QStringLiteral("Efectivo|-8000"), QStringLiteral("Reservas|-20000")}));
        const QString papel = papelNuevo(antes, QStringLiteral("Factura-2"));
        for (const char* t : {"Factura No 2", "CARNE ASADA 28.000", "TOTAL 28.000", "ventas Efectivo 8.000 ventas Reservas 20.000 TOTAL PAGADO 28.000",
                              "Efectivo Recibido 8.000 Cambio Entregado 0"})
            EXPECT_TRUE(papel.contains(QString::fromUtf8(t))) << t << "\n" << papel.toStdString();
        if (const QStringList p = pdfs(QStringLiteral("Factura-2_")); !p.isEmpty())
            GuardarPdfComoImagen(p.last(), carpeta(), QStringLiteral("factura-abono"));
    }

    QDate m_segundoDia;
    double m_valorado = 0;

    void mes()
    {
        for (void (Oficina::*paso)() : {&Oficina::primerIngreso, &Oficina::negocio, &Oficina::clienteCredito, &Oficina::insumos, &Oficina::proveedor, &Oficina::compraCredito,
                                        &Oficina::comprasACredito, &Oficina::recepcion, &Oficina::exportarEstadisticas, &Oficina::cierre,
                                        &Oficina::kardex, &Oficina::conteo, &Oficina::saldosPasados, &Oficina::compraKilo, &Oficina::ventaCredito,
                                        &Oficina::reservaConAbono, &Oficina::cierreConVentas, &Oficina::kilosLeidos, &Oficina::balance, &Oficina::recalculo}) {
            (this->*paso)();
            if (HasFailure())
                return;
        }
    }

};

TEST_P(Oficina, UnMesDeOficina)
{
    if (!enPantallaDe(1366))
        mes();
}

TEST_P(Oficina, UnMesEnPantallaDe1024)
{
    if (!enPantallaDe(1024))
        mes();
}

INSTANCIAR_MOTORES(Oficina);

} // namespace
