// A restaurant's day, by touch, on the program as the till runs it: the start of main.cpp, the
// main window over the whole screen, and from there only touches on what the person sees.
#include "BaseDatosPrueba.h"
#include "Toque.h"
#include "VerificacionTactil.h"
#include "app/Registros.h"
#include "data/RutaPrograma.h"
#include "data/Interlocutor.h"
#include "data/UbicacionBaseDatos.h"
#include "shell/Acceso.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/Arranque.h"
#include "shell/FinPrograma.h"
#include "shell/screens/MDIForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Toque;

namespace {

class Jornada : public ::testing::TestWithParam<Motor> {
protected:
    Motor motor() const { return GetParam(); }
    int ancho() const { return m_ancho; }

    // A screen of another width is another till: the same test runs in a process of its own
    // whose screen has that width. True when it ran there.
    bool enOtroProceso()
    {
        const QSize pantalla = QGuiApplication::primaryScreen()->geometry().size();
        if (pantalla.width() == ancho())
            return false;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PELMAR_PANTALLA"), QStringLiteral("%1x768").arg(ancho()));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))});
        EXPECT_TRUE(p.waitForFinished(240000));
        const QString salida = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << salida.toStdString();
        EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << salida.toStdString();
        return true;
    }

    void SetUp() override
    {
        bd = std::make_unique<BaseDatosPrueba>(motor());
        setRutaPrograma(bd->Carpeta());
        // The database of the installation, as the till's acceso file names it.
        QFile acceso(bd->Carpeta() + QStringLiteral("/acceso"));
        ASSERT_TRUE(acceso.open(QIODevice::WriteOnly));
        acceso.write(bd->Ruta().toUtf8() + "\nTerminal No:1 MAESTRO\n");
        acceso.close();
        InstalarFinPrograma([this] { ++finales; });
        RegistrarPrograma();
        Mostrados();
        Arriba();   // from here the windows are seen in the order they show
    }

    void TearDown() override
    {
        anotarFaltas();
        terminar();
        InstalarFinPrograma([] {});
        InstalarPersona(nullptr);
        RutaBaseDatos.clear();
        ModoTerminal.clear();
        bd.reset();
    }

    // The program starts as main.cpp starts it.
    void arrancar(QList<Respuesta> respuestas = {})
    {
        finales = 0;
        principal = std::make_unique<MDIForm1>();
        bool cargado = false;
        Hacer(QStringLiteral("arrancar"), [&] { cargado = principal->Cargar(); }, respuestas);
        ASSERT_TRUE(cargado);
        principal->Mostrar();
        QApplication::processEvents();
        ASSERT_EQ(principal->size(), QSize(ancho(), 768));
    }

    // The program has ended (its loop returned): what main.cpp does next.
    void terminar()
    {
        if (!principal)
            return;
        principal.reset();
        TerminarSistema();
        LiberarInstancia();
        // The process ends: no window of this run is left for the next.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                w->hide();
                w->deleteLater();
            }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    QString carpeta() const { return QStringLiteral("jornada-%1-%2").arg(ancho()).arg(NombreMotor(motor())); }

    // The whole screen as the person sees it. What a finger finds wrong on it fails the step
    // that shows it, as in every screen test; the findings are also listed in
    // faltas-tactiles.txt beside the pictures.
    void guardar(QWidget* w, const QString& nombre)
    {
        const QString d = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../capturas/") + carpeta()).absolutePath();
        QDir().mkpath(d);
        w->grab().save(d + u'/' + nombre + QStringLiteral(".png"));
        const QList<VerificacionTactil::Falta> faltas = VerificacionTactil::Revisar(w);
        for (const VerificacionTactil::Falta& f : faltas)
            m_faltas << nombre + QStringLiteral(": ") + f.Describir();
        VerificacionTactil::Informar(faltas, w, carpeta() + u'/' + nombre);
    }
    void captura(const QString& nombre) { guardar(principal.get(), nombre); }
    void capturaArriba(const QString& nombre)
    {
        QWidget* w = Arriba();
        guardar(w ? w : principal.get(), nombre);
    }
    void anotarFaltas()
    {
        QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/../capturas/") + carpeta() + QStringLiteral("/faltas-tactiles.txt"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(m_faltas.join(u'\n').toUtf8() + "\n");
    }

    qlonglong contar(const QString& sql, const QVariantList& p = {}) { return valor(sql, p).toLongLong(); }
    QVariant valor(const QString& sql, const QVariantList& p = {})
    {
        Recordset r = bd->Conn().Query(sql, p);
        return r.Eof() ? QVariant() : r.Field(0);
    }

    // ---- the day

    void primerIngreso()
    {
        arrancar();
        captura(QStringLiteral("01-inicio"));
        // The first user of a new database and its first password, which must be changed.
        Teclear(QStringLiteral("101579"));
        Tocar(QStringLiteral("0"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Su clave es insegura debe cambiarla")), En([this](QWidget* clave) {
                  guardar(clave, QStringLiteral("02-cambio-clave"));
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
        captura(QStringLiteral("03-menu"));
        EXPECT_TRUE(Buscar(QStringLiteral("Configuracion")));
    }

    void dia(int anchoPantalla)
    {
        m_ancho = anchoPantalla;
        if (enOtroProceso())
            return;
        // Each step builds on the one before: the first that fails ends the day.
        for (void (Jornada::*paso)() : {&Jornada::primerIngreso, &Jornada::configurar, &Jornada::productos,
                                        &Jornada::mostrador, &Jornada::plano, &Jornada::mesa, &Jornada::cierre,
                                        &Jornada::cerrarConPendientes}) {
            (this->*paso)();
            if (HasFailure())
                return;
        }
    }

    // The screen of a caption of the main menu, inside its group.
    void abrirMenu(const QString& grupo, const QString& opcion, QList<Respuesta> respuestas = {})
    {
        Tocar(grupo);
        Tocar(opcion, respuestas);
        QApplication::processEvents();
    }

    // The n-th (from 0) of the visible buttons with that caption in the window on top.
    static QWidget* enesimo(const QString& caption, int n)
    {
        int i = 0;
        for (QAbstractButton* b : Arriba()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().simplified() == caption && i++ == n)
                return b;
        ADD_FAILURE() << "No hay " << n + 1 << " botones \"" << caption.toStdString() << "\"";
        return nullptr;
    }

    QString ajuste(const QString& clave)
    {
        return valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {clave}).toString();
    }

    void configurar()
    {
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Configuracion General"));
        QWidget* panel = Arriba();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->windowTitle(), QStringLiteral("Panel de Configuracion"));
        Llenar(QStringLiteral("Nombre del Establecimiento"), QStringLiteral("LA FONDA DEL PUERTO"));
        Llenar(QStringLiteral("Numero de Identificacion"), QStringLiteral("900123456"));
        Llenar(QStringLiteral("Direccion"), QStringLiteral("CALLE 10 # 5-21"));
        capturaArriba(QStringLiteral("04-configuracion-negocio"));

        Tocar(QStringLiteral("Facturacion"));
        Llenar(QStringLiteral("Resolucion DIAN Facturación"), QStringLiteral("18764000001234"));
        Llenar(QStringLiteral("Factura Inicial"), QStringLiteral("1"));
        Llenar(QStringLiteral("Factura Final"), QStringLiteral("5000"));
        // Tables pay a 10 % tip; the counter does not ("Cobrar propina en mostrador" stays off).
        Tocar(QStringLiteral("Permite Cobro de Propina"));
        Llenar(QStringLiteral("Porcentaje Servicio"), QStringLiteral("10"));
        capturaArriba(QStringLiteral("05-configuracion-facturacion"));

        // The consumption tax in the second slot.
        Tocar(QStringLiteral("Impuestos"));
        TocarWidget(enesimo(QStringLiteral("% Editar"), 1));
        Escribir(QStringLiteral("IMPOCONSUMO"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Escribir(QStringLiteral("8"));
        capturaArriba(QStringLiteral("06-configuracion-impuestos"));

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
        capturaArriba(QStringLiteral("07-configuracion-medios"));

        // No receipt printer on this till: the invoices go to the PDF printer, a file each.
        Tocar(QStringLiteral("Manejo de Impresoras"));
        const QString pdf = QStringLiteral("Archivo PDF (Documentos)");
        if (auto* lista = qobject_cast<QComboBox*>(Campo(QStringLiteral("Enviar Impresion de Facturas a")))) {
            TocarWidget(lista);
            // A synthetic press and release on a drop-down closes the list it opens at once
            // offscreen; the list is opened as that touch opens it on the till.
            if (!Esperar([] { return QApplication::activePopupWidget() != nullptr; }, 300))
                lista->showPopup();
            Tocar(pdf);
            EXPECT_EQ(lista->currentText(), pdf);
        } else {
            Llenar(QStringLiteral("Enviar Impresion de Facturas a"), pdf);
        }
        Tocar(QStringLiteral("Imprimir factura al cerrarla cuenta"));
        capturaArriba(QStringLiteral("07-configuracion-impresoras"));
        Tocar(QStringLiteral("Aplicar"));
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(ajuste(QStringLiteral("Nombre Establecimiento")), QStringLiteral("LA FONDA DEL PUERTO"));
        EXPECT_EQ(ajuste(QStringLiteral("Factura Final")), QStringLiteral("5000"));
        EXPECT_EQ(ajuste(QStringLiteral("Servicio")), QStringLiteral("10"));
        EXPECT_EQ(ajuste(QStringLiteral("Imprimir Factura En")), pdf);
        EXPECT_EQ(valor(QStringLiteral("SELECT Vr FROM XX0100 WHERE Nombre = 'Impuesto2'")).toString().trimmed(), QStringLiteral("8"));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Descripcion = 'Tarjeta'")), 1);
        captura(QStringLiteral("08-configurado"));
    }

    // A product created from "Nuevo Producto": its supply category chosen level by level, then
    // what it is sold as.
    void nuevoProducto(const QStringList& niveles, const QString& nombre, const QString& precio, const QString& categoria,
                       const QString& area, const QString& captura = {})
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
                  if (!captura.isEmpty())
                      capturaArriba(captura);
                  Tocar(QStringLiteral("Guardar"), {}, caja);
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
        capturaArriba(QStringLiteral("09-productos"));
        // The second level of the category picker holds one entry, highlighted: touching it chooses it.
        nuevoProducto({QStringLiteral("BEBIDAS")}, QStringLiteral("CERVEZA CLUB"), QStringLiteral("5950"),
                      QStringLiteral("BEBIDAS"), QStringLiteral("BARRA"), QStringLiteral("10-producto-cerveza"));
        EXPECT_EQ(precio(QStringLiteral("CERVEZA CLUB")), 5950);
        nuevoProducto({QStringLiteral("PLATOS PREPARADOS")}, QStringLiteral("BANDEJA PAISA"), QStringLiteral("23900"),
                      QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
        EXPECT_EQ(precio(QStringLiteral("BANDEJA PAISA")), 23900);
        // A third drink, at a price with cents typed in the Colombian form.
        nuevoProducto({QStringLiteral("BEBIDAS")}, QStringLiteral("JUGO DE MORA"), QStringLiteral("4500,5"), QStringLiteral("BEBIDAS"),
                      QStringLiteral("BARRA"));
        EXPECT_DOUBLE_EQ(precio(QStringLiteral("JUGO DE MORA")), 4500.5);
        capturaArriba(QStringLiteral("11-productos"));
        Tocar(QStringLiteral("Salir"));
    }

    // The floor plan: one zone with two tables.
    void plano()
    {
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Mapa de Mesas"));
        Tocar(QStringLiteral("Agregar Mesa"));
        capturaArriba(QStringLiteral("16-plano"));
        Tocar(QStringLiteral("Grabar Mapa"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("El mapa se ha guardado correctamente"))});
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MESAS WHERE idmesa = '1'")), 1);
    }

    QStringList pendientes(const QString& mesa)
    {
        QStringList r;
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT NombreProducto FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas' "
                                                       "AND (IdFactura IS NULL OR IdFactura = 0) ORDER BY IDCOMANDA"), {mesa});
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.Texto(QStringLiteral("NombreProducto"));
        return r;
    }

    // A table's order, stored, reopened and added to; a line corrected from the list.
    void mesa()
    {
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("1"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("PLATOS"));
        Tocar(QStringLiteral("BANDEJA PAISA"));
        capturaArriba(QStringLiteral("17-mesa"));
        const Respuesta personas = En([](QWidget* caja) {
            Teclear(QStringLiteral("2"), caja);
            Tocar(QStringLiteral("Enter"), {}, caja);
        });
        Tocar(QStringLiteral("Grabar"), {personas});
        EXPECT_EQ(pendientes(QStringLiteral("1")), (QStringList{QStringLiteral("CERVEZA CLUB"), QStringLiteral("BANDEJA PAISA")}));
        // Reopened and added to.
        Tocar(QStringLiteral("1"));
        Tocar(QStringLiteral("Cargar Productos"));
        Tocar(QStringLiteral("BEBIDAS"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("Grabar"));
        EXPECT_EQ(pendientes(QStringLiteral("1")).size(), 3);
        captura(QStringLiteral("18-mesa-grabada"));

        // The plate touched in the corrections list is the one deleted.
        Tocar(QStringLiteral("Corregir"), {En([this](QWidget* caja) {
                  Tocar(QStringLiteral("BANDEJA PAISA"), {}, caja);
                  capturaArriba(QStringLiteral("19-corregir"));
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

        // The table paid in cash.
        Tocar(QStringLiteral("1"));
        Tocar(QStringLiteral("Pagar"));
        capturaArriba(QStringLiteral("19-mesa-pago"));
        // The tip offered follows the panel's percentage; the button with it pays it all.
        QWidget* saldo = nullptr;
        for (QAbstractButton* b : Arriba()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().simplified().startsWith(QStringLiteral("Grabar el Saldo Efectivo"))
                && !b->text().contains(QStringLiteral("Sin propina")))
                saldo = b;
        TocarWidget(saldo);
        EXPECT_EQ(facturas(), 2);
        EXPECT_TRUE(pendientes(QStringLiteral("1")).isEmpty());
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 2 AND Concepto = 'Ventas'")).toDouble(), 11900);
        EXPECT_GT(documentos(), antes + 1);   // the invoice, printed to a file
        Tocar(QStringLiteral("Salir"));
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
        captura(QStringLiteral("12-vender"));
        capturaArriba(QStringLiteral("12-vender-arriba"));
        Tocar(QStringLiteral("Mostrador"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("PLATOS"));
        Tocar(QStringLiteral("BANDEJA PAISA"));
        capturaArriba(QStringLiteral("13-mostrador"));
        Tocar(QStringLiteral("Pagar"));
        capturaArriba(QStringLiteral("14-mostrador-pago"));
        // No tip at the counter: its setting is off. The exact amount settles it at once.
        Tocar(QStringLiteral("Grabar el Saldo Efectivo 35.800"));
        capturaArriba(QStringLiteral("15-mostrador-pagado"));
        EXPECT_EQ(facturas(), 1);
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = 1 AND Concepto = 'Ventas'")).toDouble(), 2 * 5950 + 23900);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Concepto = 'Ventas'")), 3);
        Tocar(QStringLiteral("Salir"));
    }

    // The final close from the cash panel: the attendance first, then the close, which says it
    // was done before the program ends.
    void cierre()
    {
        abrirMenu(QStringLiteral("Caja"), QStringLiteral("Movimiento de Caja"));
        capturaArriba(QStringLiteral("20-caja"));
        Tocar(QStringLiteral("Cierrre Final"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Confirmar asistencia del personal"))});
        capturaArriba(QStringLiteral("21-caja-asistencia"));
        Tocar(QStringLiteral("Asistencia Confirmada"));
        const QDate dia = FechaTrabajo;
        const QString siguiente = dia.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
        Tocar(QStringLiteral("Cierrre Final"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("¿Esta seguro de Hacer Cierre Final?")),
                                                 Responder(QStringLiteral("Aceptar"), QStringLiteral("se trabaja con fecha ") + siguiente)});
        EXPECT_GE(finales, 1) << "the close ends the program";
        terminar();
        EXPECT_GT(contar(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Fecha = ?"), {dia}), 0);

        // The next start works on the next day, which the clock of this machine has not reached.
        const QString otraFecha = QStringLiteral("La fecha de trabajo no coincide con la del PC");
        arrancar({Responder(QStringLiteral("Aceptar"), otraFecha)});
        Teclear(QStringLiteral("1012468"), nullptr, {Responder(QStringLiteral("Aceptar"), otraFecha)});
        EXPECT_EQ(FechaTrabajo, dia.addDays(1));
        captura(QStringLiteral("22-dia-siguiente"));

        // The closed day's summary shows what was sold and how it was paid.
        abrirMenu(QStringLiteral("Estadisticas"), QStringLiteral("Estadistica de Ventas"));
        Tocar(QStringLiteral("Resumen Ventas"));
        Tocar(QStringLiteral("Consultar"));
        capturaArriba(QStringLiteral("23-resumen-ventas"));
        for (const char* linea : {"CERVEZA CLUB", "BANDEJA PAISA", "Total Ventas", "Ventas Mostrador", "Efectivo", "Total Valor recibido ventas"})
            EXPECT_TRUE(Buscar(QString::fromUtf8(linea))) << linea;
        Tocar(QStringLiteral("Salir"));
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
        capturaArriba(QStringLiteral("24-pedido-sin-grabar"));
        Hacer(QStringLiteral("cerrar la ventana principal"), [this] { principal->close(); },
              {Responder(QStringLiteral("Aceptar"), QStringLiteral("1 producto(s) sin grabar"))});
        EXPECT_EQ(finales, 1);
    }

    std::unique_ptr<BaseDatosPrueba> bd;
    std::unique_ptr<MDIForm1> principal;
    int finales = 0;
    int m_ancho = 1366;
    QStringList m_faltas;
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
