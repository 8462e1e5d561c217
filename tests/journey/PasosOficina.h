#pragma once
// The steps the back-office journeys share: the first sign-in of a new database, the mouse and
// keyboard on search boxes and lists, and the parties and products created from their windows.
#include "BaseJornada.h"
#include "Toque.h"
#include "inventory/screens/frmRemision.h"
#include "ui/grids/TextSearch.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

class PasosOficina : public BaseJornada {
protected:
    // The office is used with a mouse: what a finger would miss is listed beside the pictures,
    // not failed on.
    void revisar(QWidget* w, const QString& nombre) override { anotar(w, nombre); }

    QString ajuste(const QString& clave)
    {
        return valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ?"), {clave}).toString();
    }

    // The first user of a new database changes his password; the program ends, and he signs in
    // with the new one.
    void primerIngreso()
    {
        using namespace Toque;
        arrancarPrograma({});
        Teclear(QStringLiteral("101579"));
        Tocar(QStringLiteral("0"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Su clave es insegura debe cambiarla")), En([](QWidget* clave) {
                  Teclear(QStringLiteral("2468"), clave);
                  Tocar(QStringLiteral("Aceptar"), {}, clave);
                  Teclear(QStringLiteral("2468"), clave);
                  Tocar(QStringLiteral("Aceptar"), {}, clave);
              })});
        EXPECT_GE(finales, 1);
        terminar();
        arrancarPrograma({});
        Teclear(QStringLiteral("1012468"), nullptr, {Responder(QStringLiteral("Aceptar"), QStringLiteral("jornada muy productiva"))});
        captura(QStringLiteral("menu"));
    }

    // Types into a search box as a person does, and waits for its list to settle.
    static void buscar(TextSearch* caja, const QString& texto)
    {
        using namespace Toque;
        TocarWidget(caja->TextBuscar());
        caja->TextBuscar()->selectAll();
        Escribir(texto);
        EXPECT_TRUE(Esperar([caja] { return !caja->Temporizador()->isActive(); }));
        QApplication::processEvents();
    }

    // Enter in the box that has the focus, as the keyboard sends it.
    static void enter()
    {
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f) << "nothing takes the Enter";
        QTest::keyClick(f, Qt::Key_Return);
    }

    // An entry of a drop-down list picked, and the list closed again.
    static void elegir(QWidget* lista, const QString& opcion)
    {
        using namespace Toque;
        ASSERT_TRUE(lista);
        ASSERT_TRUE(Desplegar(lista));
        Tocar(opcion);
        EXPECT_TRUE(Esperar([] { return QApplication::activePopupWidget() == nullptr; }));
    }

    // The general settings opened, with the business's name and tax number; null when they do
    // not open.
    QWidget* configuracionGeneral()
    {
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Configuracion General"));
        QWidget* panel = Toque::Arriba();
        if (!panel)
            return nullptr;
        Toque::Llenar(QStringLiteral("Nombre del Establecimiento"), QStringLiteral("LA FONDA DEL PUERTO"));
        Toque::Llenar(QStringLiteral("Numero de Identificacion"), QStringLiteral("900123456"));
        return panel;
    }

    // The general settings' printers: every invoice to the PDF printer.
    static void impresoraPdf()
    {
        Toque::Tocar(QStringLiteral("Manejo de Impresoras"));
        ASSERT_NO_FATAL_FAILURE(elegir(qobject_cast<QComboBox*>(Toque::Campo(QStringLiteral("Enviar Impresion de Facturas a"))),
                                       QStringLiteral("Archivo PDF (Documentos)")));
    }

    // The party of a remission, looked up by part of its name and touched in the list.
    static void elegirTercero(QWidget* caja, const QString& busqueda, const QString& nombre)
    {
        using namespace Toque;
        auto* cajaNombre = caja->findChild<TextSearch*>(QStringLiteral("TextNombre"));
        ASSERT_TRUE(cajaNombre);
        buscar(cajaNombre, busqueda);
        Tocar(nombre, {}, caja);
        if (caja->isVisible())
            Tocar(QStringLiteral("Aceptar"), {}, caja);
    }

    // A line of a remission: the product looked up by name (the suggestions under the box are cut
    // by its frame: one match, and Enter takes it), then its quantity.
    static void lineaRemision(frmRemision* w, const QString& producto, const QString& cantidad)
    {
        using namespace Toque;
        ASSERT_TRUE(w->TextNombre->isVisible());
        buscar(w->TextNombre, producto);
        QTest::keyClick(w->TextNombre->TextBuscar(), Qt::Key_Return);
        ASSERT_TRUE(w->TextCantidad->isVisible());
        TocarWidget(w->TextCantidad);
        Escribir(cantidad);
        enter();
    }

    // "Nuevo Producto" asks for the product's level until it has one.
    static void nivelProducto(QWidget* caja, const QString& nivel)
    {
        for (int i = 0; i < 4 && caja->isVisible(); ++i)
            Toque::Tocar(nivel, {}, caja);
    }
    static void guardarProducto(QWidget* caja)
    {
        Toque::Tocar(QStringLiteral("Guardar"), {}, caja);
        if (caja->isVisible())
            Toque::Tocar(QStringLiteral("Salir"), {}, caja);
    }

    // A supplier's window filled in: document and name typed into their search boxes, phone,
    // address, and the common regime.
    static void datosProveedor(QWidget* caja, const QString& documento, const QString& nombre, const QString& telefono,
                               const QString& direccion)
    {
        using namespace Toque;
        auto* cajaDocumento = caja->findChild<TextSearch*>(QStringLiteral("txtsDocumento"));
        auto* cajaNombre = caja->findChild<TextSearch*>(QStringLiteral("txtsNombre"));
        ASSERT_TRUE(cajaDocumento && cajaNombre);
        buscar(cajaDocumento, documento);
        buscar(cajaNombre, nombre);
        Llenar(QStringLiteral("Telefono1"), telefono, caja);
        Llenar(QStringLiteral("Direccion"), direccion, caja);
        ASSERT_NO_FATAL_FAILURE(elegir(qobject_cast<QComboBox*>(Campo(QStringLiteral("Regimen"), caja)), QStringLiteral("Comun")));
    }
};
