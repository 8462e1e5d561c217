// A restaurant's day, by touch, on the program as the till runs it: the start of main.cpp, the
// main window over the whole screen, and from there only touches on what the person sees.
#include "BaseJornada.h"
#include "BaseDatosPrueba.h"
#include "CapturaPdf.h"
#include "CifrasPapel.h"
#include "Toque.h"
#include "VerificacionTactil.h"
#include "app/Registros.h"
#include "catalogue/screens/EditorAdicionales.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "data/FormatoValor.h"
#include "data/RutaPrograma.h"
#include "data/Runtime.h"
#include "data/Interlocutor.h"
#include "data/UbicacionBaseDatos.h"
#include "shell/Acceso.h"
#include "shell/clsUsuario.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/Arranque.h"
#include "shell/FinPrograma.h"
#include "shell/screens/MDIForm1.h"
#include "order_screen/MapaMesas.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/xcKeyboard.h"

#include <QPointer>
#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QPixmap>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace Toque;

namespace {

class Jornada : public BaseJornada {
protected:
    int ancho() const { return m_ancho; }

    // A screen of another width is another till: the same test runs in a process of its own
    // whose screen has that width. True when it ran there.
    bool enOtroProceso() { return enProcesoDePantalla(ancho(), EsperaOtraPantalla); }

    // The program starts as main.cpp starts it, filling the till's screen.
    void arrancar(QList<Respuesta> respuestas = {})
    {
        arrancarPrograma(respuestas);
        ASSERT_EQ(principal->size(), QSize(ancho(), 768));
    }

    QString carpeta() const override { return QStringLiteral("jornada-%1-%2").arg(ancho()).arg(NombreMotor(motor())); }

    // What a finger finds wrong on the screen fails the step that shows it, as in every screen
    // test.
    void revisar(QWidget* w, const QString& nombre) override
    {
        VerificacionTactil::Informar(anotar(w, nombre), w, carpeta() + u'/' + m_ultimaCaptura);
    }

    // ---- the day

    void primerIngreso()
    {
        arrancar();
        captura(QStringLiteral("inicio"));
        // The first user of a new database and its first password, which must be changed.
        Teclear(QStringLiteral("101579"));
        Tocar(QStringLiteral("0"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Su clave es insegura debe cambiarla")), En([this](QWidget* clave) {
                  guardar(clave, QStringLiteral("cambio-clave"));
                  Teclear(QStringLiteral("2468"), clave);
                  Tocar(QStringLiteral("Aceptar"), {}, clave);
                  Teclear(QStringLiteral("2468"), clave);
                  Tocar(QStringLiteral("Aceptar"), {}, clave);
              })});
        EXPECT_GE(finales, 1) << "the program ends after the change";
        terminar();
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PW WHERE IdEmpleado = 101 AND Pw = '2468'")), 1);

        arrancar();
        // Signing in greets the person with the day's motto.
        Teclear(QStringLiteral("1012468"), nullptr, {Responder(QStringLiteral("Aceptar"), QStringLiteral("jornada muy productiva"))});
        captura(QStringLiteral("menu"));
        EXPECT_TRUE(Buscar(QStringLiteral("Configuracion")));
    }

    void dia(int anchoPantalla)
    {
        m_ancho = anchoPantalla;
        if (enOtroProceso())
            return;
        // Each step builds on the one before: the first that fails ends the day.
        for (void (Jornada::*paso)() : {&Jornada::primerIngreso, &Jornada::configurar, &Jornada::productos,
                                        &Jornada::mostrador, &Jornada::plano, &Jornada::mesa, &Jornada::mesaPago, &Jornada::reversion,
                                        &Jornada::mostradorReversado, &Jornada::meseroEnMesa2,
                                        &Jornada::domicilio, &Jornada::reinicioConMesaPendiente,
                                        &Jornada::comandasEnPantalla, &Jornada::teclasEnSuLugar, &Jornada::entregaCaja, &Jornada::cierre, &Jornada::estadisticas,
                                        &Jornada::cerrarConPendientes}) {
            (this->*paso)();
            if (HasFailure())
                return;
        }
    }


    QString ajuste(const QString& clave)
    {
        return valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {clave}).toString();
    }

    void configurar()
    {
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Configuracion General"));
        QPointer<QWidget> panel = Arriba();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->windowTitle(), QStringLiteral("Panel de Configuracion"));
        // The panel's boxes take text from the touch keyboard too.
        aDedo(panel, QStringLiteral("Nombre del Establecimiento"), QStringLiteral("La Fonda del Puerto"));
        Llenar(QStringLiteral("Numero de Identificacion"), QStringLiteral("900123456"));
        Llenar(QStringLiteral("Direccion"), QStringLiteral("CALLE 10 # 5-21"));
        capturaArriba(QStringLiteral("configuracion-negocio"));

        Tocar(QStringLiteral("Facturacion"));
        Llenar(QStringLiteral("Resolucion DIAN Facturación"), QStringLiteral("18764000001234"));
        Llenar(QStringLiteral("Factura Inicial"), QStringLiteral("1"));
        Llenar(QStringLiteral("Factura Final"), QStringLiteral("5000"));
        fechaResolucion();
        // Tables pay a 10 % tip; the counter does not ("Cobrar propina en mostrador" stays off).
        Tocar(QStringLiteral("Permite Cobro de Propina"));
        Llenar(QStringLiteral("Porcentaje Servicio"), QStringLiteral("10"));
        capturaArriba(QStringLiteral("configuracion-facturacion"));

        // The consumption tax in the second slot.
        Tocar(QStringLiteral("Impuestos"));
        TocarWidget(enesimo(QStringLiteral("% Editar"), 1));
        Escribir(QStringLiteral("IMPOCONSUMO"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Escribir(QStringLiteral("8"));
        capturaArriba(QStringLiteral("configuracion-impuestos"));

        // Escape meant for a drop-down does not throw the taxes away: the panel asks first.
        Hacer(QStringLiteral("Escape"), [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
              {Responder(QStringLiteral("Cerrar"), QStringLiteral("Hay cambios sin aplicar"))});
        EXPECT_TRUE(panel->isVisible());

        // A second payment means in the first free slot.
        Tocar(QStringLiteral("Medios de Pago Facturacion"));
        Tocar(QStringLiteral("Ninguno"), {En([](QWidget* caja) {
                  Escribir(QStringLiteral("Tarjeta"));
                  Tocar(QStringLiteral("Aceptar"), {}, caja);
              })});
        // A named slot stays "Inactivo" until it is switched on.
        TocarCelda(QStringLiteral("Tarjeta"), QStringLiteral("Estado"));
        capturaArriba(QStringLiteral("configuracion-medios"));

        // No receipt printer on this till: the invoices go to the PDF printer, a file each.
        Tocar(QStringLiteral("Manejo de Impresoras"));
        const QString pdf = QStringLiteral("Archivo PDF (Documentos)");
        impresoraPdf(panel, pdf);
        Tocar(QStringLiteral("Imprimir factura al cerrarla cuenta"));
        capturaArriba(QStringLiteral("configuracion-impresoras"));
        Tocar(QStringLiteral("Aplicar"));
        EXPECT_FALSE(panel && panel->isVisible());
        EXPECT_EQ(ajuste(QStringLiteral("Nombre Establecimiento")), QStringLiteral("La Fonda del Puerto"));
        EXPECT_EQ(ajuste(QStringLiteral("Factura Final")), QStringLiteral("5000"));
        EXPECT_EQ(ajuste(QStringLiteral("Servicio")), QStringLiteral("10"));
        EXPECT_EQ(ajuste(QStringLiteral("Propina")), QStringLiteral("Aplica")) << "the tip ticked on every screen";
        EXPECT_EQ(ajuste(QStringLiteral("Imprimir Factura En")), pdf);
        // A new till prints the tickets of its tables as soon as an area has a printer.
        EXPECT_EQ(ajuste(QStringLiteral("Imprimir Comanda")), QStringLiteral("Impresora"));
        EXPECT_EQ(ajuste(QStringLiteral("Resolucion Dian Fecha")), QStringLiteral("20/03/2026"));
        EXPECT_EQ(valor(QStringLiteral("SELECT Vr FROM XX0100 WHERE Nombre = 'Impuesto2'")).toString().trimmed(), QStringLiteral("8"));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Descripcion = 'Tarjeta' AND visible = ?"), {true}), 1);
        captura(QStringLiteral("configurado"));
    }

    // The window with the list or calendar dropped down over it, as the screen shows them.
    void capturaDesplegada(QWidget* ventana, const QString& nombre)
    {
        QPixmap p = ventana->grab();
        QWidget* lista = QApplication::activePopupWidget();
        if (lista) {
            QPainter pintor(&p);
            pintor.drawPixmap(ventana->mapFromGlobal(lista->mapToGlobal(QPoint(0, 0))), lista->grab());
        }
        p.save(archivoCaptura(nombre));
        if (lista)
            revisar(lista, nombre);
    }

    // The resolution date by finger: its digits typed on the box from its 01/01/1976, then the
    // day touched on the calendar that drops down from it.
    void fechaResolucion()
    {
        auto* fecha = qobject_cast<QDateEdit*>(Campo(QStringLiteral("Fecha de Resolucion")));
        ASSERT_TRUE(fecha);
        EXPECT_EQ(fecha->date(), QDate(1976, 1, 1));
        TocarWidget(fecha);
        Escribir(QStringLiteral("15032026"));
        EXPECT_EQ(fecha->date(), QDate(2026, 3, 15));
        ASSERT_TRUE(Desplegar(fecha));
        capturaDesplegada(fecha->window(), QStringLiteral("configuracion-calendario"));
        // The year moves by whole keys: ten back, ten forward, without closing the calendar.
        Tocar(QStringLiteral("««"));
        EXPECT_EQ(fecha->date(), QDate(2016, 3, 15));
        Tocar(QStringLiteral("»»"));
        EXPECT_EQ(fecha->date(), QDate(2026, 3, 15));
        ASSERT_TRUE(QApplication::activePopupWidget()) << "the calendar stays open";
        Tocar(QStringLiteral("20"));
        EXPECT_TRUE(Esperar([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(fecha->date(), QDate(2026, 3, 20));
    }

    // The printer of the invoices chosen from its drop-down: its arrow touched, then the entry.
    void impresoraPdf(QWidget* panel, const QString& pdf)
    {
        auto* lista = qobject_cast<QComboBox*>(Campo(QStringLiteral("Enviar Impresion de Facturas a")));
        ASSERT_TRUE(lista);
        ASSERT_TRUE(Desplegar(lista));
        capturaDesplegada(panel, QStringLiteral("configuracion-impresoras-lista"));
        Tocar(pdf);
        EXPECT_TRUE(Esperar([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(lista->currentText(), pdf);
    }

    // A product created from "Nuevo Producto": its supply category chosen level by level, then
    // what it is sold as.
    void nuevoProducto(const QStringList& niveles, const QString& nombre, const QString& precio, const QString& categoria,
                       const QString& area, const QString& captura = {}, const std::function<void(QWidget* caja)>& antesDeGuardar = {},
                       const QList<Respuesta>& alGuardar = {})
    {
        Tocar(QStringLiteral("Nuevo Producto"), {En([niveles](QWidget* caja) {
                  // Each level shows the one entry chosen above it, highlighted, until the last.
                  for (const QString& n : niveles)
                      Tocar(n, {}, caja);
                  for (int i = 0; i < 3 && caja->isVisible(); ++i) {
                      Tocar(niveles.last(), {}, caja);
                  }
              }), En([=, this](QWidget* caja) {
                  Llenar(QStringLiteral("Nombre"), nombre, caja);
                  Tocar(QStringLiteral("Lo vendo"), {}, caja);
                  Llenar(QStringLiteral("Precio:"), precio, caja);
                  Llenar(QStringLiteral("Categoria:"), categoria, caja);
                  Llenar(QStringLiteral("Area de Preparación"), area, caja);
                  if (antesDeGuardar)
                      antesDeGuardar(caja);
                  if (!captura.isEmpty())
                      capturaArriba(captura);
                  Tocar(QStringLiteral("Guardar"), alGuardar, caja);
                  if (caja->isVisible())
                      Tocar(QStringLiteral("Salir"), {}, caja);
              })});
    }

    double precio(const QString& nombre)
    {
        return valor(QStringLiteral("SELECT PrecioUnidad FROM PRODUCTOS WHERE NombreProducto = ?"), {nombre}).toDouble();
    }

    void productos()
    {
        abrirMenu(QStringLiteral("Bodega"), QStringLiteral("Productos"));
        capturaArriba(QStringLiteral("productos"));
        // The second level of the category picker holds one entry, highlighted: touching it chooses it.
        // Its name given again on the editor's touch keyboard.
        nuevoProducto({QStringLiteral("BEBIDAS")}, QStringLiteral("CERVEZA CLUB"), QStringLiteral("5950"),
                      QStringLiteral("BEBIDAS"), QStringLiteral("BARRA"), QStringLiteral("producto-cerveza"),
                      [](QWidget* caja) {
                          // The name box shows "Nombre" only while empty: found by that hint.
                          for (QLineEdit* e : caja->findChildren<QLineEdit*>())
                              if (e->isVisible() && e->placeholderText() == QLatin1String("Nombre"))
                                  TocarWidget(e);
                          Tocar(QStringLiteral("Teclado"), {En([](QWidget* teclado) {
                                    teclearEnTeclado(QStringLiteral("Cerveza Club"), teclado);
                                    Tocar(QStringLiteral("Aceptar"), {}, teclado);
                                })}, caja);
                      });
        EXPECT_EQ(precio(QStringLiteral("CERVEZA CLUB")), 5950);
        nuevoProducto({QStringLiteral("PLATOS PREPARADOS")}, QStringLiteral("BANDEJA PAISA"), QStringLiteral("23900"),
                      QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
        EXPECT_EQ(precio(QStringLiteral("BANDEJA PAISA")), 23900);
        // A third drink, at a price with cents typed in the Colombian form: invoices without
        // decimals sell it at whole pesos, which the editor says before it is kept.
        nuevoProducto({QStringLiteral("BEBIDAS")}, QStringLiteral("JUGO DE MORA"), QStringLiteral("4500,5"), QStringLiteral("BEBIDAS"),
                      QStringLiteral("BARRA"), {}, {}, {Responder(QStringLiteral("Aceptar"), QStringLiteral("se venderá a 4.500"))});
        EXPECT_DOUBLE_EQ(precio(QStringLiteral("JUGO DE MORA")), 4500.5);
        productosPesadoYConAdicionales();
        capturaArriba(QStringLiteral("productos"));
        Tocar(QStringLiteral("Salir"));
    }

    // One add-on of a product's group, as the product editor takes it: the supply looked up by
    // name and touched in the list, its quantity, its group.
    void adicional(EditorAdicionales* editor, const QString& insumo, const QString& grupo)
    {
        Tocar(QStringLiteral("Agregar uno"));
        capturaArriba(QStringLiteral("producto-adicional"));
        TocarWidget(editor->txtNombreInsumo->TextBuscar());
        Escribir(insumo.left(5));
        // The list under the box shows what was found a moment after the typing stops.
        EXPECT_TRUE(Esperar([editor, insumo] {
            const GrillaFlex* t = editor->txtNombreInsumo->Tabla1();
            for (int f = 0; t->isVisible() && f < t->rowCount(); ++f)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (t->TextMatrix(f, c).trimmed() == insumo)
                        return true;
            return false;
        }));
        // The list found drops under the box whole, in rows a finger can touch.
        capturaArriba(QStringLiteral("producto-adicional-busqueda"));
        EXPECT_GE(editor->txtNombreInsumo->Tabla1()->rowHeight(0), Tactil::AltoDedo);
        Tocar(insumo);
        TocarWidget(editor->txtCantidad->Entrada());
        Escribir(QStringLiteral("1"));
        TocarWidget(editor->cmbGrupo->lineEdit());
        editor->cmbGrupo->lineEdit()->selectAll();
        Escribir(grupo);
        TocarWidget(editor->cmdAceptar);
    }

    // A product sold by weight, its price that of a kilo; a lunch whose drink is chosen from its
    // group of add-ons when it is ordered.
    void productosPesadoYConAdicionales()
    {
        nuevoProducto({QStringLiteral("PLATOS PREPARADOS")}, QStringLiteral("LOMO AL PESO"), QStringLiteral("48000"),
                      QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
        EXPECT_EQ(precio(QStringLiteral("LOMO AL PESO")), 48000);
        nuevoProducto({QStringLiteral("PLATOS PREPARADOS")}, QStringLiteral("ALMUERZO EJECUTIVO"), QStringLiteral("18000"),
                      QStringLiteral("PLATOS"), QStringLiteral("COCINA"), QStringLiteral("producto-adicionales"), [this](QWidget* caja) {
                          Tocar(QStringLiteral("Combo"), {}, caja);
                          capturaArriba(QStringLiteral("producto-combo"));
                          auto* editor = caja->findChild<EditorAdicionales*>();
                          ASSERT_TRUE(editor);
                          adicional(editor, QStringLiteral("JUGO DE MORA"), QStringLiteral("BEBIDA"));
                          adicional(editor, QStringLiteral("CERVEZA CLUB"), QStringLiteral("BEBIDA"));
                          EXPECT_EQ(editor->Filas().size(), 2);
                      });
        EXPECT_EQ(precio(QStringLiteral("ALMUERZO EJECUTIVO")), 18000);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RZS R JOIN PRODUCTOS P ON P.CodigoAB = R.IdProducto "
                                        "WHERE P.NombreProducto = 'ALMUERZO EJECUTIVO' AND R.NombreGrupo = 'BEBIDA'")),
                  2);
    }

    // The floor plan: one zone with two tables.
    void plano()
    {
        // Opened and left without saving: a way out that asks first.
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Mapa de Mesas"));
        QWidget* editor = Arriba();
        EXPECT_TRUE(Buscar(QStringLiteral("Teclado"))) << "the names and figures by finger";
        Tocar(QStringLiteral("Salir"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("sin grabar"))});
        EXPECT_FALSE(editor && editor->isVisible());
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Mapa de Mesas"));
        Tocar(QStringLiteral("Agregar Mesa"));
        capturaArriba(QStringLiteral("plano"));
        Tocar(QStringLiteral("Grabar Mapa"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("El mapa se ha guardado correctamente"))});
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MESAS WHERE idmesa = '1'")), 1);
    }

    // The products of a table's sales lines that meet the condition, in the order taken.
    QStringList lineasMesa(const QString& mesa, const QString& condicion)
    {
        QStringList r;
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT NombreProducto FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas' AND ")
                                            + condicion + QStringLiteral(" ORDER BY IDCOMANDA"),
                                        {mesa});
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.Texto(QStringLiteral("NombreProducto"));
        return r;
    }

    // No kitchen printer on this till: a saved order says plainly that its tickets did not print.
    static Respuesta sinComandas() { return Responder(QStringLiteral("Aceptar"), QStringLiteral("no se imprimieron")); }

    // A table's lines not invoiced yet.
    QStringList pendientes(const QString& mesa) { return lineasMesa(mesa, QStringLiteral("(IdFactura IS NULL OR IdFactura = 0)")); }

    // A table's order, stored, reopened and added to; a line corrected from the list.
    void mesa()
    {
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("1"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("PLATOS"));
        Tocar(QStringLiteral("BANDEJA PAISA"));
        // The waiter's note on the beer, touched on its line in the detailed view.
        Tocar(QStringLiteral("Ver Detalle"));
        TocarCelda(QStringLiteral("CERVEZA CLUB"), QStringLiteral("Detalle"), {En([](QWidget* teclado) {
                       Teclear(QStringLiteral("SIN"), teclado);
                       Tocar(QStringLiteral("ESPACIO"), {}, teclado);
                       Teclear(QStringLiteral("HIELO"), teclado);
                       Tocar(QStringLiteral("ENTER"), {}, teclado);
                   })});
        capturaArriba(QStringLiteral("mesa-nota"));
        Tocar(QStringLiteral("Volver"));
        capturaArriba(QStringLiteral("mesa"));
        const Respuesta personas = Marcar(QStringLiteral("2"));
        Tocar(QStringLiteral("Grabar"), {personas, sinComandas()});
        EXPECT_EQ(pendientes(QStringLiteral("1")), (QStringList{QStringLiteral("CERVEZA CLUB"), QStringLiteral("BANDEJA PAISA")}));
        EXPECT_EQ(valor(QStringLiteral("SELECT Detalle FROM COMANDAS WHERE IdMesa = '1' AND NombreProducto = 'CERVEZA CLUB'")).toString(),
                  QStringLiteral("SIN HIELO"));
        // Reopened and added to.
        Tocar(QStringLiteral("1"));
        Tocar(QStringLiteral("Cargar Productos"));
        Tocar(QStringLiteral("BEBIDAS"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("Grabar"), {sinComandas()});
        EXPECT_EQ(pendientes(QStringLiteral("1")).size(), 3);
        captura(QStringLiteral("mesa-grabada"));

        // The plate touched in the corrections list is the one deleted.
        Tocar(QStringLiteral("Corregir"), {En([this](QWidget* caja) {
                  Tocar(QStringLiteral("BANDEJA PAISA"), {}, caja);
                  capturaArriba(QStringLiteral("corregir"));
                  Tocar(QStringLiteral("Borrar"), {En([](QWidget* justificacion) {
                            Escribir(QStringLiteral("Pedido equivocado"));
                            Tocar(QStringLiteral("Aceptar"), {}, justificacion);
                        })}, caja);
              })});
        EXPECT_EQ(pendientes(QStringLiteral("1")), (QStringList{QStringLiteral("CERVEZA CLUB"), QStringLiteral("CERVEZA CLUB")}));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Comanda Borrada' AND NombreProducto = 'BANDEJA PAISA'")), 1);

        // The pre-bill, printed to a file.
        const int antes = documentos();
        Tocar(QStringLiteral("1"));
        Tocar(QStringLiteral("Imprimir Cuenta"));
        EXPECT_EQ(documentos(), antes + 1);
    }

    // What the table's invoice stored as paid: "name|means|value" per payment row, in order.
    QStringList pagos(int factura)
    {
        QStringList r;
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT NombreProducto, Especie, Valor FROM COMANDAS WHERE IdFactura = ? "
                                                       "AND Concepto = 'Caja Recibido' ORDER BY IDCOMANDA"), {factura});
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1|%2|%3").arg(rs.Texto(QStringLiteral("NombreProducto")), rs.Texto(QStringLiteral("Especie")),
                                                TextoNumero(rs.Doble(QStringLiteral("Valor"))));
        return r;
    }

    // The table paid part in cash and the rest by card, with the tip the settings give: 10 % of
    // 11.900 sold without tax, brought down to a multiple of 50 ("Redondear Valores"), whatever
    // the size of the screen.
    void mesaPago()
    {
        Tocar(QStringLiteral("1"));
        Tocar(QStringLiteral("Pagar"));
        capturaArriba(QStringLiteral("mesa-pago"));
        EXPECT_TRUE(Buscar(QStringLiteral("1.150"))) << "the tip offered";
        EXPECT_TRUE(Buscar(QStringLiteral("Grabar el Saldo Efectivo 13.050")));
        Teclear(QStringLiteral("5000"));
        Tocar(QStringLiteral("Enter"));
        EXPECT_TRUE(Buscar(QStringLiteral("Por pagar 8.050")));
        Tocar(QStringLiteral("Tarjeta"));
        capturaArriba(QStringLiteral("mesa-pago-mixto"));
        const int antes = documentos();
        Tocar(QStringLiteral("Grabar el Saldo Tarjeta 8.050"));
        EXPECT_EQ(facturas(), 2);
        EXPECT_TRUE(pendientes(QStringLiteral("1")).isEmpty());
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 2 AND Concepto = 'Ventas'")).toDouble(), 11900);
        // The tip is taken from the first payment; no change was given.
        EXPECT_EQ(pagos(2), (QStringList{QStringLiteral("Valor recibido propinas|Efectivo|-1150"),
                                         QStringLiteral("Valor recibido ventas|Efectivo|-3850"),
                                         QStringLiteral("Valor recibido ventas|Tarjeta|-8050")}));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 2 AND Concepto = 'Caja Recibido' "
                                        "AND Detalle1 <> '' AND Detalle1 <> '0'")), 0) << "no change";
        EXPECT_GT(documentos(), antes);   // the invoice, printed to a file
        Tocar(QStringLiteral("Salir"));
    }

    // The table's invoice reversed from the invoice list and paid again, all in cash: the
    // account goes back to its table under the same number and settles again with it.
    void reversion()
    {
        Tocar(QStringLiteral("Vender"));
        const int antes = documentos();
        Tocar(QStringLiteral("Lista facturas"), {En([this](QWidget* lista) {
                  capturaArriba(QStringLiteral("reversion-lista"));
                  Tocar(QStringLiteral("Reverar Factura"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Seguro de Reversar este Pago?"))},
                        lista);
                  capturaArriba(QStringLiteral("reversion-hecha"));
                  Tocar(QStringLiteral("Cerrar"), {}, lista);
              })});
        EXPECT_EQ(documentos(), antes + 1) << "the reversal copy";
        EXPECT_EQ(pendientesFactura(QStringLiteral("1")), (QStringList{QStringLiteral("CERVEZA CLUB"), QStringLiteral("CERVEZA CLUB")}));
        // The lines are pending again under their number; the payments stay, emptied and named with what they were.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 2 AND Concepto = 'Ventas' AND Estado = 'Pendiente'")), 2);
        EXPECT_EQ(pagos(2), (QStringList{QStringLiteral("Valor recibido propinas..-1150|Efectivo|0"),
                                         QStringLiteral("Valor recibido ventas..-3850|Efectivo|0"),
                                         QStringLiteral("Valor recibido ventas..-8050|Tarjeta|0")}));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Factura Reversada' AND IdFactura = 2")), 5);

        Tocar(QStringLiteral("1"));
        Tocar(QStringLiteral("Pagar"));
        capturaArriba(QStringLiteral("reversion-pago"));
        const QStringList impresos = archivosPdf();
        // A 20.000 note for 13.050: the change is said before the invoice is stored.
        Tocar(QStringLiteral("20.000"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Y debe dar un Cambio de $ 6.950"))});
        // Paid again, it prints as the invoice it is again, not as its reversal.
        QStringList nuevos;
        for (const QString& a : archivosPdf())
            if (!impresos.contains(a) && QFileInfo(a).fileName().startsWith(QStringLiteral("Factura")))
                nuevos << a;
        ASSERT_EQ(nuevos.size(), 1) << nuevos.join(u' ').toStdString();
        EXPECT_TRUE(QFileInfo(nuevos.first()).fileName().startsWith(QStringLiteral("Factura-2_"))) << nuevos.first().toStdString();
        const QString papel = TextoPdf(nuevos.first());
        EXPECT_FALSE(papel.contains(QStringLiteral("REVERSADA"), Qt::CaseInsensitive)) << papel.toStdString();
        EXPECT_TRUE(papel.contains(QStringLiteral("11.900"))) << papel.toStdString();
        EXPECT_TRUE(pendientesFactura(QStringLiteral("1")).isEmpty());
        EXPECT_EQ(facturas(), 2) << "the same number";
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 2 AND Concepto = 'Ventas' AND Estado = 'Cancelado'")).toDouble(),
                  11900);
        const QStringList p = pagos(2);
        EXPECT_EQ(p.mid(3), (QStringList{QStringLiteral("Valor recibido propinas|Efectivo|-1150"),
                                         QStringLiteral("Valor recibido ventas|Efectivo|-11900")}))
            << p.join(u' ').toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT Detalle1 FROM COMANDAS WHERE IdFactura = 2 AND NombreProducto = 'Valor recibido ventas'")).toString().toDouble(),
                  6950) << "the change, on the sales row";
        // What was sold is what was received, once.
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 2 AND NombreProducto = 'Valor recibido ventas'")).toDouble(),
                  -11900);
        // The invoice list shows it paid again, and finds it balanced.
        Tocar(QStringLiteral("Lista facturas"), {En([this](QWidget* lista) {
                  Tocar(QStringLiteral(">>"), {}, lista);
                  capturaArriba(QStringLiteral("reversion-pagada"));
                  EXPECT_TRUE(Textos(lista).contains(QStringLiteral("Factura N° 2"))) << Textos(lista).toStdString();
                  Tocar(QStringLiteral("Cerrar"), {}, lista);
              })});
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE NombreProducto LIKE 'Balance Inconsistente%'")), 0);
        Tocar(QStringLiteral("Salir"));
    }

    // The counter sale reversed from the invoice list waits on the floor plan at once, under a
    // title, in rows a finger can touch at either size; touched, its account opens and is paid
    // again under its number.
    void mostradorReversado()
    {
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("Lista facturas"), {En([](QWidget* lista) {
                  TocarCelda(QStringLiteral("1001"), QStringLiteral("N° Factura"), {}, lista);
                  Tocar(QStringLiteral("Reverar Factura"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Seguro de Reversar este Pago?"))},
                        lista);
                  Tocar(QStringLiteral("Cerrar"), {}, lista);
              })});
        EXPECT_EQ(pendientesFactura(QStringLiteral("1001")), (QStringList{QStringLiteral("CERVEZA CLUB"), QStringLiteral("BANDEJA PAISA")}));
        QWidget* titulo = Buscar(QStringLiteral("Ventas de mostrador pendientes"));
        QWidget* mapa = Arriba()->findChild<QWidget*>(QStringLiteral("pctZona"));
        auto* lista = Arriba()->findChild<GrillaFlex*>(QStringLiteral("msgMostrador"));
        ASSERT_TRUE(titulo && mapa && lista);
        ASSERT_TRUE(lista->isVisible()) << "shown as soon as the invoice list closes";
        capturaArriba(QStringLiteral("mostrador-reversado"));
        EXPECT_EQ(lista->TextMatrix(1, 1), QStringLiteral("Mostrador 1"));
        EXPECT_GE(lista->rowHeight(0), Tactil::AltoDedo);
        // The title sits on the list, and both lie whole on the map.
        EXPECT_EQ(titulo->geometry().bottom() + 1, lista->geometry().top());
        EXPECT_TRUE(mapa->rect().contains(titulo->geometry().united(lista->geometry())));
        EXPECT_GE(lista->viewport()->height(), lista->rowHeight(0)) << "its row shows whole";
        Tocar(QStringLiteral("Mostrador 1"));
        EXPECT_TRUE(Buscar(QStringLiteral("BANDEJA PAISA")));
        Tocar(QStringLiteral("Pagar"));
        Tocar(QStringLiteral("Grabar el Saldo Efectivo 35.800"));
        EXPECT_TRUE(pendientesFactura(QStringLiteral("1001")).isEmpty());
        EXPECT_EQ(facturas(), 2) << "paid again under its number";
        EXPECT_FALSE(lista->isVisible()) << "nothing left waiting";
        EXPECT_FALSE(titulo->isVisible());
        Tocar(QStringLiteral("Salir"));
    }

    // A table's pending lines, whatever invoice number they carry.
    QStringList pendientesFactura(const QString& mesa) { return lineasMesa(mesa, QStringLiteral("Estado = 'Pendiente'")); }

    // Signs in from the keypad of the start screen; a first password is changed, which ends
    // the program, and the person signs in again with the new one. The day's first sign-in of a
    // person is greeted with the motto.
    void ingresar(const QString& codigo, const QString& clave, const QString& nueva = {})
    {
        const bool primera = contar(QStringLiteral("SELECT COUNT(*) FROM Program P JOIN PW ON PW.Nombre = P.Nombre WHERE PW.IdEmpleado = ?"),
                                    {codigo.toInt()})
                             == 0;
        if (!nueva.isEmpty()) {
            Teclear(codigo + clave, nullptr, {Responder(QStringLiteral("Aceptar"), QStringLiteral("Su clave es insegura debe cambiarla")),
                                              En([nueva](QWidget* caja) {
                                                  for (int i = 0; i < 2; ++i) {
                                                      Teclear(nueva, caja);
                                                      Tocar(QStringLiteral("Aceptar"), {}, caja);
                                                  }
                                              })});
            EXPECT_GE(finales, 1) << "the program ends after the change";
            terminar();
            arrancar();
        }
        QList<Respuesta> saludo;
        if (primera)
            saludo << Responder(QStringLiteral("Aceptar"), QStringLiteral("jornada muy productiva"));
        Teclear(codigo + (nueva.isEmpty() ? clave : nueva), nullptr, saludo);
    }

    // A waiter registered by the owner from the staff screen; the waiter signs in and takes the
    // order of table 2: a weighed plate of 0,750 kilo and a lunch with its drink chosen; the
    // cashier then takes its payment in cash.
    void meseroEnMesa2()
    {
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Usuarios"));
        capturaArriba(QStringLiteral("usuarios"));
        Tocar(QStringLiteral("Agregar nuevo"), {En([this](QWidget* caja) {
                  Llenar(QStringLiteral("*Cedula"), QStringLiteral("1020304050"), caja);
                  aDedo(caja, QStringLiteral("*Nombre"), QStringLiteral("PEDRO PÉREZ"));
                  Llenar(QStringLiteral("Nick"), QStringLiteral("PEDRO"), caja);
                  TocarWidget(Campo(QStringLiteral("Acceso"), caja));
                  Tocar(QStringLiteral("MESERO"));
                  Llenar(QStringLiteral("Labor"), QStringLiteral("MESERO"), caja);
                  capturaArriba(QStringLiteral("mesero"));
                  Tocar(QStringLiteral("Grabar"), {}, caja);
              })});
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT IdEmpleado, Acceso, Labor, Nombre FROM PW WHERE Nick = 'PEDRO'"));
        ASSERT_FALSE(rs.Eof()) << "the waiter is stored";
        const QString codigo = rs.Texto(QStringLiteral("IdEmpleado"));
        EXPECT_EQ(rs.Texto(QStringLiteral("Acceso")), QStringLiteral("MESERO"));
        EXPECT_EQ(rs.Texto(QStringLiteral("Labor")), QStringLiteral("MESERO"));
        EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")).trimmed(), QStringLiteral("PEDRO PÉREZ"));
        Tocar(QStringLiteral("Salir"));
        // A second table for the waiter.
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Mapa de Mesas"));
        Tocar(QStringLiteral("Agregar Mesa"));
        // A new table comes on a free spot, beside table 1.
        capturaArriba(QStringLiteral("plano-mesa2"));
        Tocar(QStringLiteral("Grabar Mapa"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("El mapa se ha guardado correctamente"))});
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MESAS WHERE idmesa = '2'")), 1);
        // The stored columns keep their old names: posicionY is the left edge.
        EXPECT_GT(valor(QStringLiteral("SELECT posicionY FROM MESAS WHERE idmesa = '2'")).toDouble(),
                  valor(QStringLiteral("SELECT posicionY + ancho FROM MESAS WHERE idmesa = '1'")).toDouble()) << "the tables side by side";

        // The owner leaves; the waiter signs in with the first password and changes it.
        Tocar(QStringLiteral("Salir"));
        ingresar(codigo, QStringLiteral("5790"), QStringLiteral("8642"));
        captura(QStringLiteral("menu-mesero"));

        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("2"));
        Tocar(QStringLiteral("PLATOS"));
        Tocar(QStringLiteral("LOMO AL PESO"));
        // The weight typed as the quantity of its line (its only line: the "1" in "Cnt"), on the
        // keypad of the number box.
        Tocar(QStringLiteral("1"), {Marcar(QStringLiteral("0,750"))});
        // The lunch asks for its drink.
        Tocar(QStringLiteral("ALMUERZO EJECUTIVO"), {En([this](QWidget* caja) {
                  capturaArriba(QStringLiteral("mesa2-bebida"));
                  Tocar(QStringLiteral("JUGO DE MORA"), {}, caja);
              })});
        capturaArriba(QStringLiteral("mesa2"));
        Tocar(QStringLiteral("Grabar"), {Marcar(QStringLiteral("2")), sinComandas()});
        EXPECT_EQ(pendientes(QStringLiteral("2")), (QStringList{QStringLiteral("LOMO AL PESO"), QStringLiteral("ALMUERZO EJECUTIVO")}));
        // Stored as a quantity going out.
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Cantidad FROM COMANDAS WHERE IdMesa = '2' AND NombreProducto = 'LOMO AL PESO'")).toDouble(), -0.75);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Valor FROM COMANDAS WHERE IdMesa = '2' AND NombreProducto = 'LOMO AL PESO'")).toDouble(), 36000);
        EXPECT_EQ(valor(QStringLiteral("SELECT MAX(Mesero) FROM COMANDAS WHERE IdMesa = '2'")).toString().trimmed(), QStringLiteral("PEDRO PÉREZ"));
        // The drink chosen is the lunch's one add-on line.
        EXPECT_EQ(valor(QStringLiteral("SELECT A.Acompanamiento FROM ACOMPANAMIENTOS A JOIN COMANDAS C ON C.IdComanda = A.IdComanda "
                                       "WHERE C.IdMesa = '2' AND C.NombreProducto = 'ALMUERZO EJECUTIVO'")).toString().trimmed(),
                  QStringLiteral("JUGO DE MORA"));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS A JOIN COMANDAS C ON C.IdComanda = A.IdComanda WHERE C.IdMesa = '2'")), 1);
        captura(QStringLiteral("mesa2-grabada"));
        trasladoDelMesero();
        Tocar(QStringLiteral("Salir"));
        Tocar(QStringLiteral("Salir"));

        // The cashier takes the payment of table 2 in cash, its tip included.
        ingresar(QStringLiteral("101"), QStringLiteral("2468"));
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("2"));
        Tocar(QStringLiteral("Pagar"));
        capturaArriba(QStringLiteral("mesa2-pago"));
        QWidget* saldo = nullptr;
        for (QAbstractButton* b : Arriba()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().simplified().startsWith(QStringLiteral("Grabar el Saldo Efectivo"))
                && !b->text().contains(QRegularExpression(QStringLiteral("Sin (propina|domicilio)"))))
                saldo = b;
        TocarWidget(saldo);
        EXPECT_TRUE(pendientes(QStringLiteral("2")).isEmpty());
        const qlonglong factura = valor(QStringLiteral("SELECT MAX(IdFactura) FROM COMANDAS WHERE IdMesa = '2' AND Concepto = 'Ventas'")).toLongLong();
        EXPECT_GT(factura, 0);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas'"), {factura}).toDouble(),
                         36000 + 18000);
        Tocar(QStringLiteral("Salir"));
    }

    // The table button of the floor plan that shows this name (a grid cell may show the same).
    static QWidget* botonMesa(const QString& mesa)
    {
        for (BotonTactil* b : Arriba()->findChildren<BotonTactil*>())
            if (b->isVisible() && b->text().trimmed() == mesa)
                return b;
        ADD_FAILURE() << "No hay mesa " << mesa.toStdString();
        return nullptr;
    }

    // The waiter's beer, ordered on table 2 and moved to table 1 where its customer sat down:
    // touched on its line, then table 1. Table 1 keeps it pending for the next start.
    void trasladoDelMesero()
    {
        TocarWidget(botonMesa(QStringLiteral("2")));
        Tocar(QStringLiteral("Cargar Productos"));
        Tocar(QStringLiteral("BEBIDAS"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("Grabar"), {sinComandas()});
        EXPECT_EQ(pendientes(QStringLiteral("2")).size(), 3);
        TocarWidget(botonMesa(QStringLiteral("2")));
        Tocar(QStringLiteral("Trasladar productos"));
        TocarCelda(QStringLiteral("CERVEZA CLUB"), QStringLiteral("Nombre"));
        capturaArriba(QStringLiteral("mesa2-traslado"));
        TocarWidget(botonMesa(QStringLiteral("1")));
        EXPECT_EQ(pendientes(QStringLiteral("1")), QStringList{QStringLiteral("CERVEZA CLUB")}) << "the beer moved";
        EXPECT_EQ(pendientes(QStringLiteral("2")), (QStringList{QStringLiteral("LOMO AL PESO"), QStringLiteral("ALMUERZO EJECUTIVO")}));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto LIKE 'Traslado producto de la mesa%'")), 1);
        captura(QStringLiteral("mesa1-trasladada"));
    }

    // The files the PDF printer has written, with their paths.
    QStringList archivosPdf() const
    {
        QStringList r;
        const QDir d(bd->Carpeta() + QStringLiteral("/Documentos"));
        for (const QString& a : d.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            r << d.filePath(a);
        return r;
    }

    // The documents the PDF printer has written.
    int documentos() const
    {
        return int(QDir(bd->Carpeta() + QStringLiteral("/Documentos")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }

    qlonglong facturas() { return contar(QStringLiteral("SELECT COUNT(DISTINCT IdFactura) FROM COMANDAS WHERE IdFactura > 0 AND Concepto = 'Ventas'")); }

    // A counter sale, paid in cash with the exact amount.
    void mostrador()
    {
        Tocar(QStringLiteral("Vender"));
        captura(QStringLiteral("vender"));
        capturaArriba(QStringLiteral("vender-arriba"));
        Tocar(QStringLiteral("Mostrador"));
        // Equal products group: two touches on the beer are one line of two.
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("PLATOS"));
        Tocar(QStringLiteral("BANDEJA PAISA"));
        capturaArriba(QStringLiteral("mostrador"));
        // "Corregir" over lines not stored yet asks first; kept, they are all still there (the
        // payment below stores them).
        Tocar(QStringLiteral("Corregir"), {Responder(QStringLiteral("Cerrar"), QStringLiteral("2 producto(s) sin grabar"))});
        EXPECT_TRUE(Buscar(QStringLiteral("BANDEJA PAISA")));
        Tocar(QStringLiteral("Pagar"));
        capturaArriba(QStringLiteral("mostrador-pago"));
        // No tip at the counter: its setting is off. The exact amount settles it at once.
        Tocar(QStringLiteral("Grabar el Saldo Efectivo 35.800"));
        capturaArriba(QStringLiteral("mostrador-pagado"));
        EXPECT_EQ(facturas(), 1);
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 1 AND Concepto = 'Ventas'")).toDouble(), 2 * 5950 + 23900);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Concepto = 'Ventas'")), 2);
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Cantidad FROM COMANDAS WHERE IdFactura = 1 AND NombreProducto = 'CERVEZA CLUB'")).toDouble(), -2);
        Tocar(QStringLiteral("Salir"));
    }

    // Typed with the touch keyboard a box of the till opens: its keys type the capitals they
    // show, Shift before a small letter; the space bar, Ñ and the digits as keys.
    static void teclearEnTeclado(const QString& texto, QWidget* caja)
    {
        const xcKeyboard* teclado = caja->findChild<xcKeyboard*>();
        EXPECT_TRUE(teclado && teclado->CapsLock()) << "the keys type what they show";
        const bool mayusculas = teclado && teclado->CapsLock();
        for (const QChar c : texto) {
            if (c == u' ') {
                TocarWidget(caja->findChild<QWidget*>(QStringLiteral("cmdSpace")));
                continue;
            }
            // An accented vowel: the accent's key, then the vowel's.
            QChar letra = c;
            if (c.decompositionTag() == QChar::Canonical && c.decomposition().size() == 2 && c.decomposition().at(1) == QChar(0x0301)) {
                Tocar(QString(QChar(0x00b4)), {}, caja);
                letra = c.decomposition().at(0);
            }
            if (letra.isLetter() && letra.isUpper() != mayusculas)
                Tocar(QStringLiteral("Shift"), {}, caja);
            // The key shows the case it types, after Shift too.
            Tocar(QString(letra), {}, caja);
        }
    }

    // The box under that caption touched, and filled from the dialog's "Teclado".
    static void aDedo(QWidget* dialogo, const QString& etiqueta, const QString& texto)
    {
        TocarWidget(Campo(etiqueta, dialogo));
        Tocar(QStringLiteral("Teclado"), {En([texto](QWidget* teclado) {
                  teclearEnTeclado(texto, teclado);
                  Tocar(QStringLiteral("Aceptar"), {}, teclado);
              })}, dialogo);
    }

    // A delivery for a customer registered from the delivery dialog itself, all by finger: the
    // order saved with its means, then found in the deliveries' list and paid.
    void domicilio()
    {
        const QString nombre = QStringLiteral("Rosa Peña");
        const double valorDomicilio = ajustes().propinas.ValorDomicilio;   // the settings' charge for a delivery
        if (!ajuste(QStringLiteral("Valor Domicilio")).isEmpty()) {
            EXPECT_EQ(ajuste(QStringLiteral("Valor Domicilio")).toDouble(), valorDomicilio);
        }
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("Domicilios"), {En([&, this](QWidget* dialogo) {
                  capturaArriba(QStringLiteral("domicilio"));
                  Tocar(QStringLiteral("Agregar Cliente"), {En([&, this](QWidget* ficha) {
                            aDedo(ficha, QStringLiteral("* Documento"), QStringLiteral("52123456"));
                            aDedo(ficha, QStringLiteral("* Nombre"), nombre);
                            aDedo(ficha, QStringLiteral("Direccion"), QStringLiteral("Cra 7 12-30"));
                            aDedo(ficha, QStringLiteral("Telefono"), QStringLiteral("3001234567"));
                            capturaArriba(QStringLiteral("domicilio-cliente"));
                            Tocar(QStringLiteral("Aceptar"), {}, ficha);
                        })}, dialogo);
                  capturaArriba(QStringLiteral("domicilio-datos"));
                  Tocar(QStringLiteral("Aceptar"), {}, dialogo);
              })});
        const qlonglong cliente = contar(QStringLiteral("SELECT idTercero FROM TERCEROS WHERE Nombre = ?"), {nombre});
        EXPECT_GT(cliente, 0);
        // The name boxes write capitals, Ñ included.
        EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM TERCEROS WHERE idTercero = ?"), {cliente}).toString(), nombre.toUpper());
        EXPECT_EQ(valor(QStringLiteral("SELECT Telefono1 FROM TERCEROS WHERE idTercero = ?"), {cliente}).toString(), QStringLiteral("3001234567"));
        EXPECT_EQ(valor(QStringLiteral("SELECT Direccion FROM TERCEROS WHERE idTercero = ?"), {cliente}).toString(), QStringLiteral("Cra 7 12-30"));
        EXPECT_EQ(valor(QStringLiteral("SELECT IdDocumento FROM TERCEROS WHERE idTercero = ?"), {cliente}).toString(), QStringLiteral("52123456"))
            << "the delivery keeps the document it was registered with";
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE Nombre = ?"), {nombre}), 1) << "registered once";

        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("PLATOS"));
        Tocar(QStringLiteral("BANDEJA PAISA"));
        capturaArriba(QStringLiteral("domicilio-pedido"));
        // No kitchen printer on this till: the order is stored and the screen says so once.
        Tocar(QStringLiteral("Grabar"), {Responder(QStringLiteral("Efectivo")), sinComandas()});
        const QString mesa = QStringLiteral("2001");
        EXPECT_EQ(pendientes(mesa), (QStringList{QStringLiteral("CERVEZA CLUB"), QStringLiteral("BANDEJA PAISA")}));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas' AND Tercero = ?"), {mesa, cliente}), 2)
            << "the delivery's lines carry its customer";

        // Found in the deliveries' list and paid in cash, the delivery's value with it.
        const qlonglong antes = facturas();
        const int impresos = documentos();
        Tocar(QStringLiteral("DOMICILIOS"));
        capturaArriba(QStringLiteral("domicilios"));
        // It leaves with the rider: marked dispatched from its row.
        Tocar(QStringLiteral("Domicilio 1"));
        Tocar(QStringLiteral("Marcar Salida"));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas' AND Desp = 'S'"), {mesa}), 2);
        capturaArriba(QStringLiteral("domicilio-despachado"));
        Tocar(QStringLiteral("Domicilio 1"));
        Tocar(QStringLiteral("Pagar"));
        capturaArriba(QStringLiteral("domicilio-pago"));
        const double total = 5950 + 23900 + valorDomicilio;
        Tocar(QStringLiteral("Grabar el Saldo Efectivo ") + FormatoValor(total, QStringLiteral("###,###,###")));
        EXPECT_EQ(facturas(), antes + 1);
        EXPECT_GT(documentos(), impresos) << "the invoice, printed to a file";
        EXPECT_TRUE(pendientes(mesa).isEmpty());
        const qlonglong factura = contar(QStringLiteral("SELECT MAX(IdFactura) FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas'"), {mesa});
        EXPECT_GT(factura, 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas'"), {factura}).toDouble(), 5950 + 23900);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas' AND Tercero = ?"), {factura, cliente}), 2);
        auto recibido = [&, this](const char* que) {
            return valor(QStringLiteral("SELECT SUM(ABS(Valor)) FROM COMANDAS WHERE IdFactura = ? AND NombreProducto = ? AND Especie = 'Efectivo'"),
                         {factura, QString::fromLatin1(que)}).toDouble();
        };
        EXPECT_DOUBLE_EQ(recibido("Valor recibido ventas"), 5950 + 23900);
        EXPECT_DOUBLE_EQ(recibido("Valor recibido domicilio"), valorDomicilio);
        Tocar(QStringLiteral("Salir"));
    }

    // The touched table's button on the floor plan, as the order screen paints it.
    static QColor colorDe(const QString& mesa)
    {
        auto* b = qobject_cast<BotonTactil*>(Buscar(mesa));
        return b ? b->colorFondo() : QColor();
    }

    // Signed in again after the program ended: the greeting was the day's first entry's.
    void volverAEntrar()
    {
        terminar();
        arrancar();
        Teclear(QStringLiteral("1012468"));
        EXPECT_TRUE(Buscar(QStringLiteral("Vender")));
    }

    // A table saved and not paid when the program ends is found pending when it starts again,
    // on the same day; then it is paid, so that the day can be closed.
    void reinicioConMesaPendiente()
    {
        const QDate dia = FechaTrabajo();
        // Table 1 holds the beer the waiter moved there.
        EXPECT_EQ(pendientes(QStringLiteral("1")), QStringList{QStringLiteral("CERVEZA CLUB")});
        // The cashier signs out; then the till is switched off.
        Tocar(QStringLiteral("Salir"));
        EXPECT_TRUE(Buscar(QStringLiteral("0"))) << "the sign-in keypad";

        volverAEntrar();
        EXPECT_EQ(FechaTrabajo(), dia) << "the same day goes on";
        Tocar(QStringLiteral("Vender"));
        capturaArriba(QStringLiteral("reinicio-mesa-pendiente"));
        EXPECT_EQ(colorDe(QStringLiteral("1")), ColorGuardado::aQColor(MapaMesas::Color(MapaMesas::Estado::Ocupada)))
            << "the table is shown pending";
        EXPECT_EQ(pendientes(QStringLiteral("1")), QStringList{QStringLiteral("CERVEZA CLUB")});

        // Reopened: its line is there; paid in cash with the tip offered.
        const qlonglong antes = facturas();
        Tocar(QStringLiteral("1"));
        EXPECT_TRUE(Buscar(QStringLiteral("CERVEZA CLUB")));
        Tocar(QStringLiteral("Pagar"));
        QWidget* saldo = nullptr;
        for (QAbstractButton* b : Arriba()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().simplified().startsWith(QStringLiteral("Grabar el Saldo Efectivo"))
                && !b->text().contains(QRegularExpression(QStringLiteral("Sin (propina|domicilio)"))))
                saldo = b;
        TocarWidget(saldo);
        EXPECT_EQ(facturas(), antes + 1);
        EXPECT_TRUE(pendientes(QStringLiteral("1")).isEmpty());
        Tocar(QStringLiteral("Salir"));
    }

    // The first printer of an area's tickets chosen on the panel's ticket printers' tab.
    void impresoraArea(QWidget* panel, const QString& area, const QString& impresora)
    {
        Tocar(QStringLiteral("Manejo de Impresoras"));
        Tocar(QStringLiteral("Impresoras de Comandas"));
        QComboBox* lista = nullptr;
        for (QTableWidget* t : panel->findChildren<QTableWidget*>())
            for (int r = 0; t->isVisible() && r < t->rowCount(); ++r)
                if (t->item(r, 0) && t->item(r, 0)->text() == area)
                    lista = qobject_cast<QComboBox*>(t->cellWidget(r, 1));
        ASSERT_TRUE(lista) << area.toStdString();
        ASSERT_TRUE(Desplegar(lista));
        Tocar(impresora);
        EXPECT_TRUE(Esperar([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(lista->currentText(), impresora);
    }

    // What the panel says of where the tickets go, on the page on show.
    static QString destinoComandas(QWidget* panel)
    {
        for (QLabel* l : panel->findChildren<QLabel*>(QStringLiteral("lblDestinoComandas")))
            if (l->isVisible())
                return l->text();
        ADD_FAILURE() << "No se ve a dónde van las comandas";
        return {};
    }

    // Tickets sent to the screen: the panel says plainly that the tables' tickets do not print
    // and where each area's would go; a table saved meanwhile prints nothing, and its ticket is
    // offered, and printed, once the tickets go back to the printers.
    void comandasEnPantalla()
    {
        const QString pdf = QStringLiteral("Archivo PDF (Documentos)");
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Configuracion General"));
        QWidget* panel = Arriba();
        ASSERT_TRUE(panel);
        impresoraArea(panel, QStringLiteral("BARRA"), pdf);
        EXPECT_TRUE(destinoComandas(panel).contains(QStringLiteral("BARRA: cada comanda se guarda como archivo PDF en Documentos")))
            << destinoComandas(panel).toStdString();
        EXPECT_TRUE(destinoComandas(panel).contains(QStringLiteral("COCINA: sin impresora"))) << destinoComandas(panel).toStdString();
        capturaArriba(QStringLiteral("comandas-impresoras"));
        Tocar(QStringLiteral("Manejo de Comandas"));
        Tocar(QStringLiteral("Imprimir Comanda Mesa"));
        EXPECT_TRUE(destinoComandas(panel).contains(QStringLiteral("Mesas: las comandas NO se imprimen"))) << destinoComandas(panel).toStdString();
        capturaArriba(QStringLiteral("comandas-pantalla"));
        Tocar(QStringLiteral("Aplicar"));
        EXPECT_EQ(ajuste(QStringLiteral("Imprimir Comanda")), QStringLiteral("Pantalla"));

        // Table 2's beer, saved while the tickets go to the screen: no file, and nothing said.
        const int antes = documentos();
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("2"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("Grabar"), {Marcar(QStringLiteral("2"))});
        EXPECT_EQ(pendientes(QStringLiteral("2")), QStringList{QStringLiteral("CERVEZA CLUB")});
        EXPECT_EQ(documentos(), antes);
        Tocar(QStringLiteral("Salir"));

        // Back to the printers: the beer's ticket is offered and printed.
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Configuracion General"));
        panel = Arriba();
        Tocar(QStringLiteral("Manejo de Comandas"));
        Tocar(QStringLiteral("Imprimir Comanda Mesa"));
        const QStringList previos = archivosPdf();
        Tocar(QStringLiteral("Aplicar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("1 producto(s) de las mesas 2 grabados mientras las comandas iban a pantalla"))});
        EXPECT_EQ(ajuste(QStringLiteral("Imprimir Comanda")), QStringLiteral("Impresora"));
        QStringList nuevos;
        for (const QString& a : archivosPdf())
            if (!previos.contains(a))
                nuevos << a;
        ASSERT_EQ(nuevos.size(), 1) << nuevos.join(u' ').toStdString();
        EXPECT_TRUE(TextoPdf(nuevos.first()).contains(QStringLiteral("CERVEZA CLUB"))) << TextoPdf(nuevos.first()).toStdString();
        // Printed once: the next save of the table does not print it again.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '2' AND Estado = 'Pendiente' AND ImprM = 'X'")), 0);

        // The bar without a printer again, as the rest of the day has it; table 2 paid.
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Configuracion General"));
        panel = Arriba();
        impresoraArea(panel, QStringLiteral("BARRA"), QStringLiteral("Ninguna"));
        Tocar(QStringLiteral("Aplicar"));
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("2"));
        Tocar(QStringLiteral("Pagar"));
        TocarWidget(saldoConPropina());
        EXPECT_TRUE(pendientes(QStringLiteral("2")).isEmpty());
        Tocar(QStringLiteral("Salir"));
    }

    // The payment panel's key that settles the rest in cash with the tip offered.
    static QWidget* saldoConPropina()
    {
        for (QAbstractButton* b : Arriba()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().simplified().startsWith(QStringLiteral("Grabar el Saldo Efectivo"))
                && !b->text().contains(QRegularExpression(QStringLiteral("Sin (propina|domicilio)"))))
                return b;
        ADD_FAILURE() << "No hay \"Grabar el Saldo Efectivo\" con propina";
        return nullptr;
    }

    // Where the order screen's command keys are over a table just opened, one line per key.
    QStringList lugaresDeLasTeclas()
    {
        Tocar(QStringLiteral("Vender"));
        TocarWidget(botonMesa(QStringLiteral("2")));
        QStringList r;
        for (const QString& c : {QStringLiteral("Grabar"), QStringLiteral("Reiniciar"), QStringLiteral("Salir")})
            if (QWidget* b = Buscar(c))
                r << QStringLiteral("%1 %2,%3 %4x%5").arg(c).arg(b->mapToGlobal(QPoint()).x()).arg(b->mapToGlobal(QPoint()).y())
                         .arg(b->width()).arg(b->height());
        capturaArriba(QStringLiteral("teclas-") + UsuarioActual().Nombre().simplified().section(u' ', 0, 0).toLower());
        Tocar(QStringLiteral("Reiniciar"));
        Tocar(QStringLiteral("Salir"));
        return r;
    }

    // The command keys keep their places whoever signs in: the keys the waiter may not use
    // leave their places empty, so that a touch learnt on the cashier's screen never lands on
    // another command.
    void teclasEnSuLugar()
    {
        const QStringList cajero = lugaresDeLasTeclas();
        ASSERT_EQ(cajero.size(), 3);
        const QString mesero = valor(QStringLiteral("SELECT IdEmpleado FROM PW WHERE Nick = 'PEDRO'")).toString();
        Tocar(QStringLiteral("Salir"));
        ingresar(mesero, QStringLiteral("8642"));
        EXPECT_EQ(lugaresDeLasTeclas(), cajero);
        Tocar(QStringLiteral("Salir"));
        ingresar(QStringLiteral("101"), QStringLiteral("2468"));
        EXPECT_TRUE(Buscar(QStringLiteral("Configuracion")));
    }

    // The cash in the drawer counted by denomination and handed over before the close: the
    // day's first count, approved by the cashier. The statement stored sets the count against
    // what was taken in cash.
    void entregaCaja()
    {
        // What the day took in cash, from its invoices: sales and tips paid in cash.
        auto recibido = [this](const char* que) {
            return valor(QStringLiteral("SELECT SUM(ABS(Valor)) FROM COMANDAS WHERE NombreProducto = ? AND Especie = 'Efectivo'"),
                         {QString::fromLatin1(que)}).toDouble();
        };
        const double ventas = recibido("Valor recibido ventas");
        const double propinas = recibido("Valor recibido propinas");
        const double inicial = valor(QStringLiteral("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")).toDouble();
        EXPECT_GT(ventas, 0);
        // Notes and coins for the whole of it, to the 50 pesos the smallest coin allows.
        const double esperado = ventas + propinas + inicial;
        double resto = esperado;
        QList<QPair<int, int>> piezas;
        for (int d : {50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50})
            if (const int n = int(resto / d); n > 0) {
                piezas << qMakePair(d, n);
                resto -= double(n) * d;
            }
        const double contado = esperado - resto;

        abrirMenu(QStringLiteral("Caja"), QStringLiteral("Movimiento de Caja"));
        // The count waits over the panel until it is registered.
        QPointer<QWidget> conteo;
        bool visto = false;
        Tocar(QStringLiteral("Registro Entrega Efectivo"), {En([&](QWidget* w) {
                  conteo = w;
                  visto = true;
                  EXPECT_EQ(w->windowTitle(), QStringLiteral("Inventario de Valores en Efectivo"));
                  for (const auto& [d, n] : piezas) {
                      Tocar(QStringLiteral("$ ") + FormatoValor(d, QStringLiteral("###,###,###")), {}, w);
                      Teclear(QString::number(n), w);
                      Tocar(QStringLiteral("Agregar"), {}, w);
                  }
                  Tocar(QStringLiteral("Escribir"), {En([](QWidget* teclado) {
                            teclearEnTeclado(QStringLiteral("Sin novedad"), teclado);
                            Tocar(QStringLiteral("Aceptar"), {}, teclado);
                        })}, w);
                  capturaArriba(QStringLiteral("entrega-caja"));
                  Tocar(QStringLiteral("Registrar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Esta Seguro que desea aprobar el valor de $")
                                                                                        + FormatoValor(contado, QStringLiteral("###,###,###")))}, w);
              })});
        ASSERT_TRUE(visto) << "the count screen opens";
        EXPECT_FALSE(conteo && conteo->isVisible()) << "the day's first count closes the screen";
        auto fila = [this](const char* concepto) {
            return valor(QStringLiteral("SELECT Valor FROM EntrEfectivo WHERE Concepto = ? ORDER BY ID DESC"), {QString::fromLatin1(concepto)}).toDouble();
        };
        for (const auto& [d, n] : piezas)
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EntrEfectivo WHERE Concepto = ? AND Cantidad = ? AND Valor = ?"),
                             {FormatoValor(d, QStringLiteral("###,###,###")), n, double(d) * n}), 1) << d;
        EXPECT_DOUBLE_EQ(fila("Saldo Inicial"), inicial);
        EXPECT_DOUBLE_EQ(fila("Total Ventas Efectivo"), ventas);
        EXPECT_DOUBLE_EQ(fila("Propinas Efectivo"), propinas);
        EXPECT_DOUBLE_EQ(fila("Saldo Registrado"), contado);
        EXPECT_DOUBLE_EQ(fila("Saldo actual"), esperado);
        EXPECT_DOUBLE_EQ(fila("Diferencia"), contado - esperado);
        EXPECT_EQ(valor(QStringLiteral("SELECT Aprueba FROM EntrEfectivo WHERE Concepto = 'Observaciones'")).toString(), QStringLiteral("Sin novedad"));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EntrEfectivo WHERE Fecha = ?"), {FechaTrabajo()}), piezas.size() + 16);
        EXPECT_EQ(finales, 0) << "the day's first count does not end the program";
        capturaArriba(QStringLiteral("caja-tras-entrega"));
        Tocar(QStringLiteral("Salir"));
    }

    // The final close from the cash panel: the attendance first, then the close, which says it
    // was done before the program ends.
    void cierre()
    {
        const QStringList antes = archivosPdf();
        const QDate dia = cierreFinal(true);
        EXPECT_GT(contar(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Fecha = ?"), {dia}), 0);
        papelesCierre(dia, antes);

        // The next start works on the next day, which the clock of this machine has not reached.
        const QString otraFecha = QStringLiteral("La fecha de trabajo no coincide con la del PC");
        arrancar({Responder(QStringLiteral("Aceptar"), otraFecha)});
        // The new day's first sign-in is greeted before the machine's other date is told.
        Teclear(QStringLiteral("1012468"), nullptr,
                {Responder(QStringLiteral("Aceptar"), QStringLiteral("jornada muy productiva")), Responder(QStringLiteral("Aceptar"), otraFecha)});
        EXPECT_EQ(FechaTrabajo(), dia.addDays(1));
        captura(QStringLiteral("dia-siguiente"));

        // The closed day's summary shows what was sold and how it was paid.
        abrirMenu(QStringLiteral("Estadisticas"), QStringLiteral("Estadistica de Ventas"));
        Tocar(QStringLiteral("Resumen Ventas"));
        Tocar(QStringLiteral("Consultar"));
        capturaArriba(QStringLiteral("resumen-ventas"));
        for (const char* linea : {"CERVEZA CLUB", "BANDEJA PAISA", "Total Ventas", "Ventas Mostrador", "Efectivo", "Total Valor recibido ventas"})
            EXPECT_TRUE(Buscar(QString::fromUtf8(linea))) << linea;
        Tocar(QStringLiteral("Salir"));
    }

    // The close's papers, printed to files, read back: their totals are what the day's history
    // says was sold, received and tipped, line by line and invoice by invoice.
    void papelesCierre(const QDate& dia, const QStringList& antes)
    {
        QMap<QString, QString> papeles;
        for (const QString& a : archivosPdf())
            if (!antes.contains(a)) {
                const QString texto = TextoPdf(a);
                for (const char* t : {"CUADRE DE CAJA", "RELACION DE FACTURAS", "VENTAS POR LINEA", "COMPROBANTE DE INFORME DIARIO CAJA",
                                      "LISTA DE ANULACIONES"})
                    if (texto.contains(QString::fromLatin1(t)))
                        papeles.insert(QString::fromLatin1(t), texto);
            }
        ASSERT_EQ(papeles.size(), 5) << papeles.keys().join(u'|').toStdString();
        const auto suma = [&](const QString& donde) {
            return valor(QStringLiteral("SELECT SUM(Valor) FROM CONGEN WHERE fecha = ? AND ") + donde, {dia}).toDouble();
        };
        const double vendido = suma(QStringLiteral("concepto = 'Ventas'"));
        const double ventas = -suma(QStringLiteral("NombreProducto = 'Valor recibido ventas'"));
        const double propinas = -suma(QStringLiteral("NombreProducto = 'Valor recibido propinas'"));
        const double descuentos = suma(QStringLiteral("NombreProducto = 'Descuentos en Ventas'"));
        const double saldo = valor(QStringLiteral("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")).toDouble();
        EXPECT_GT(vendido, 0);
        struct Total {
            const char* papel;
            const char* desde;
            const char* etiqueta;
            double valor;
        };
        QList<Total> totales = {
            {"VENTAS POR LINEA", "", "TOTAL VENTA BRUTA", vendido},
            {"RELACION DE FACTURAS", "", "TOTAL", vendido},
            {"RELACION DE FACTURAS", "", "TOTAL DESCUENTOS", descuentos},
            {"CUADRE DE CAJA", "", "TOTAL VENTAS", ventas},
            {"CUADRE DE CAJA", "", "TOTAL PROPINAS", propinas},
            {"CUADRE DE CAJA", "", "SALDO ACTUAL", saldo},
            {"COMPROBANTE DE INFORME DIARIO CAJA", "", "TOTAL Ventas", vendido},
            {"COMPROBANTE DE INFORME DIARIO CAJA", "", "TOTAL Clasificacion Ventas", vendido},
            {"COMPROBANTE DE INFORME DIARIO CAJA", "", "TOTAL Ventas por Categoria", vendido},
            {"COMPROBANTE DE INFORME DIARIO CAJA", "", "TOTAL Valor recibido ventas", ventas},
            {"COMPROBANTE DE INFORME DIARIO CAJA", "", "TOTAL Valor recibido propinas", propinas},
            {"COMPROBANTE DE INFORME DIARIO CAJA", "EFECTIVO", "Saldo al Cierre", saldo},
        };
        for (const Total& t : totales) {
            const QList<double> leidas = CifrasPapel(papeles.value(QString::fromLatin1(t.papel)), QString::fromUtf8(t.etiqueta), QString::fromLatin1(t.desde));
            EXPECT_EQ(leidas.isEmpty() ? -1 : leidas.last(), t.valor) << t.papel << " / " << t.etiqueta << "\n"
                                                                      << papeles.value(QString::fromLatin1(t.papel)).toStdString();
        }
        // Each product's units and amount on the sales by line; each invoice's on its list.
        const QString lineas = papeles.value(QStringLiteral("VENTAS POR LINEA"));
        for (Recordset rs = bd->Conn().Query(QStringLiteral("SELECT NombreProducto, SUM(-Cantidad) AS u, SUM(Valor) AS v FROM CONGEN "
                                                            "WHERE fecha = ? AND concepto = 'Ventas' GROUP BY NombreProducto"), {dia});
             !rs.Eof(); rs.MoveNext())
            EXPECT_EQ(CifrasPapel(lineas, rs.Texto(QStringLiteral("NombreProducto")) + u' '),
                      (QList<double>{rs.Doble(QStringLiteral("u")), rs.Doble(QStringLiteral("v"))}))
                << rs.Texto(QStringLiteral("NombreProducto")).toStdString() << "\n" << lineas.toStdString();
        const QString facturasDia = papeles.value(QStringLiteral("RELACION DE FACTURAS"));
        for (Recordset rs = bd->Conn().Query(QStringLiteral("SELECT idfactura, SUM(Valor) AS v FROM CONGEN WHERE fecha = ? AND concepto = 'Ventas' "
                                                            "GROUP BY idfactura"), {dia});
             !rs.Eof(); rs.MoveNext())
            EXPECT_EQ(CifrasPapel(facturasDia, rs.Texto(QStringLiteral("idfactura")) + u' ', QStringLiteral("FACT. Nro")),
                      QList<double>{rs.Doble(QStringLiteral("v"))})
                << rs.Texto(QStringLiteral("idfactura")).toStdString() << "\n" << facturasDia.toStdString();
        // The invoice reversed during the day is on the list of annulments.
        EXPECT_TRUE(papeles.value(QStringLiteral("LISTA DE ANULACIONES")).contains(QStringLiteral("Factura 2")))
            << papeles.value(QStringLiteral("LISTA DE ANULACIONES")).toStdString();
    }

    // The grid of a report screen as text, row by row (the title row first).
    static QList<QStringList> filasDe(FlexGridReport* g)
    {
        QList<QStringList> r;
        if (!g)
            return r;
        for (int f = 0; f < g->rows(); ++f) {
            QStringList l;
            for (int c = 0; c < g->Cols(); ++c)
                l << g->TextMatrix(f, c);
            r << l;
        }
        return r;
    }

    // The cell of a grid's row (found by its first cell) under a title, or "" with a failure.
    static QString celda(const QList<QStringList>& filas, const QString& fila, const QString& titulo)
    {
        const int c = filas.isEmpty() ? -1 : int(filas.first().indexOf(titulo));
        for (const QStringList& f : filas)
            if (c >= 0 && f.value(0) == fila)
                return f.value(c);
        ADD_FAILURE() << "No hay celda " << fila.toStdString() << " / " << titulo.toStdString();
        return {};
    }

    static QString pesos(double v) { return FormatoValor(v, QStringLiteral("###,###,###")); }

    // The closed day in history, and the sales statistics on the next day's start: the day's
    // line by means and its sales per product show what was sold.
    void estadisticas()
    {
        const QDate dia = FechaTrabajo().addDays(-1);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 0) << "the day left the open table";
        const double vendido = valor(QStringLiteral("SELECT SUM(Valor) FROM CONGEN WHERE fecha = ? AND concepto = 'Ventas'"), {dia}).toDouble();
        const double efectivo = valor(QStringLiteral("SELECT SUM(ABS(Valor)) FROM CONGEN WHERE fecha = ? AND NombreProducto = 'Valor recibido ventas' "
                                                     "AND Especie = 'Efectivo'"), {dia}).toDouble();
        EXPECT_GT(vendido, 0) << "the closed day is in history";
        EXPECT_GT(efectivo, 0);
        QList<QPair<QString, double>> productos;
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT NombreProducto, SUM(Valor) AS v FROM CONGEN WHERE fecha = ? AND concepto = 'Ventas' "
                                                       "GROUP BY NombreProducto ORDER BY NombreProducto"), {dia});
        for (; !rs.Eof(); rs.MoveNext())
            productos << qMakePair(rs.Texto(QStringLiteral("NombreProducto")), rs.Doble(QStringLiteral("v")));
        EXPECT_GE(productos.size(), 2);

        abrirMenu(QStringLiteral("Estadisticas"), QStringLiteral("Estadistica de Ventas"));
        Tocar(QStringLiteral("Ventas"));
        QPointer<QWidget> pantalla = Arriba();
        ASSERT_TRUE(pantalla);
        EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("Estadisticas Ventas"));
        // It opens on the working month; the closed day may be the last of the one before.
        if (dia.month() != FechaTrabajo().month()) {
            // Its button shows the whole name, or three letters where the names do not fit.
            QString mes = QLocale(QLocale::Spanish).standaloneMonthName(dia.month());
            mes[0] = mes[0].toUpper();
            for (QAbstractButton* b : pantalla->findChildren<QAbstractButton*>())
                if (b->isVisible() && (b->text() == mes || b->text() == mes.left(3))) {
                    TocarWidget(b);
                    break;
                }
        }
        capturaArriba(QStringLiteral("estadisticas-medios"));
        const QString d = QString::number(dia.day());
        QList<QStringList> medios = filasDe(pantalla->findChild<FlexGridReport*>());
        EXPECT_EQ(celda(medios, d, QStringLiteral("Total Venta Bruta")), pesos(vendido));
        EXPECT_EQ(celda(medios, d, QStringLiteral("Ventas Efectivo")), pesos(efectivo));
        EXPECT_EQ(celda(medios, QStringLiteral("Total"), QStringLiteral("Total Venta Bruta")), pesos(vendido));

        Tocar(QStringLiteral("Ventas Por Producto"));
        Tocar(QStringLiteral("Lista Completa"));
        capturaArriba(QStringLiteral("estadisticas-productos"));
        QList<QStringList> porProducto = filasDe(pantalla->findChild<FlexGridReport*>());
        for (const auto& [nombre, v] : productos) {
            EXPECT_EQ(celda(porProducto, nombre, d), pesos(v)) << nombre.toStdString();
            EXPECT_EQ(celda(porProducto, nombre, QStringLiteral("Total Ventas")), pesos(v)) << nombre.toStdString();
        }
        EXPECT_EQ(celda(porProducto, QStringLiteral("Total"), d), pesos(vendido));
        Tocar(QStringLiteral("Salir"));
        EXPECT_FALSE(pantalla && pantalla->isVisible());
    }

    // Closing the main window over an order not stored asks first; "Cerrar" keeps the run.
    void cerrarConPendientes()
    {
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("Mostrador"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Hacer(QStringLiteral("cerrar la ventana principal"), [this] { principal->close(); },
              {Responder(QStringLiteral("Cerrar"), QStringLiteral("1 producto(s) sin grabar"))});
        EXPECT_TRUE(principal->isVisible());
        EXPECT_EQ(finales, 0);
        capturaArriba(QStringLiteral("pedido-sin-grabar"));
        Hacer(QStringLiteral("cerrar la ventana principal"), [this] { principal->close(); },
              {Responder(QStringLiteral("Aceptar"), QStringLiteral("1 producto(s) sin grabar"))});
        EXPECT_EQ(finales, 1);
    }

    int m_ancho = 1366;
};

TEST_P(Jornada, UnDiaEnPantallaDe1366)
{
    dia(1366);
}

TEST_P(Jornada, UnDiaEnPantallaDe1024)
{
    dia(1024);
}

INSTANCIAR_MOTORES(Jornada);

} // namespace
