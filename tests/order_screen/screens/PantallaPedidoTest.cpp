/*
 * Drives the order screen (FrmPedido) through whole workflows against a seeded database: the map
 * of tables, the category and product pads, saving, moving accounts and lines, counter sales,
 * deliveries, entry by code and tables by name. The PantallaPedido fixture builds on PruebaPedido.
 * It adds two zones, twelve room tables in a grid, one terrace table and a waiter with
 * permissions. It also swaps the payment-control factory in DialogosVecinos for one that builds a
 * PagoGrabado, and puts the program's factory back in TearDown. Tests answer dialogs through
 * persona.respuestas and product choices through elecciones. They then check the screen's state,
 * the pending COMANDAS rows through pendientes and the printed tickets through impreso, and save
 * screenshots through captura.
 */
#include "AjustesPrueba.h"
#include "Capturas.h"
#include "order_screen/FixturePedido.h"
#include "payment/screens/ControlPago.h"
#include "parties/screens/DialogosVecinos.h"
#include "order_screen/screens/FrmPedido.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/CltAviso.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace {

// The payment control as the payment subsystem will give it: here it keeps what it was handed.
class PagoGrabado : public ControlPago {
public:
    using ControlPago::ControlPago;
    // Counts calls, so a test can check that the payment loaded its means exactly once.
    void cargaMediosPago() override { ++medios; }
    // Copies what the screen hands over into the fields below; the unnamed arguments are ignored.
    void CargaCuenta(QString& Mesa, int& idTercero, int&, Dinero valorDescuento, double, QVector<clsComandas>& pedidoOrigen,
                     QVector<clsAcompanamientos>&, Dinero valorCuentaOrigen, Dinero valorPropinaOrigen) override
    {
        mesa = Mesa;
        tercero = idTercero;
        descuento = valorDescuento;
        lineas = pedidoOrigen;
        valor = valorCuentaOrigen;
        propina = valorPropinaOrigen;
    }
    // What the last CargaCuenta call received; stays at defaults until the screen asks for a
    // payment.
    int medios = 0;
    QString mesa;
    int tercero = 0;
    Dinero descuento, valor, propina;
    QVector<clsComandas> lineas;
};

// Each test starts from PruebaPedido's data plus the zones, tables and waiter added in SetUp, and
// the recording payment factory.
class PantallaPedido : public PruebaPedido {
protected:
    void SetUp() override
    {
        PruebaPedido::SetUp();
        zona(0, "Salón principal");
        zona(1, "Terraza");
        // k is the table's position in a 4-row grid: k/4 picks the column (2300 apart) and k%4 the
        // row (2200 apart). Table 5 is k=4, so x=2600, y=300, which the first test checks against
        // the drawn geometry.
        int k = 0;
        for (int m = 1; m <= 12; ++m, ++k)
            mesa(QString::number(m), 0, 300 + (k / 4) * 2300, 300 + (k % 4) * 2200, 1600, 1800);
        // T1 sits in zone 1, so it is hidden while the first zone is shown.
        mesa(QStringLiteral("T1"), 1, 500, 500, 2000, 2000);
        // LUIS holds "Cerrar Cuentas" among other permissions; the other-waiter test relies on a
        // user who holds none.
        usuario(QStringLiteral("LUIS MESERO"), QStringLiteral("LUIS"),
                {"Cerrar Cuentas", "Imprimir Pre-Cuenta", "Registrar Descuento", "Registrar Domicilios", "Trasladar Productos Comandas",
                 "Abrir Cajon Monedero", "Consultar Facturas", "Eliminar Comandas No Despachadas"},
                {"Reservas"});
        // Kept first so TearDown can restore the program's factory after the lambda below replaces
        // it.
        controlPrograma = DialogosVecinos::Instancia().CrearControlPago;
        // Every payment the screen creates goes through here, so pago always points at the latest
        // one and tests can read what it was handed.
        DialogosVecinos::Instancia().CrearControlPago = [this](QWidget* padre) {
            pago = new PagoGrabado(padre);
            return pago;
        };
    }
    void TearDown() override
    {
        // Restored before the base teardown, so the next test starts with the program's factory.
        DialogosVecinos::Instancia().CrearControlPago = controlPrograma;
        Twips::FijarPixelesPorPulgada(0);
        PruebaPedido::TearDown();
    }
    void zona(int id, const char* nombre)
    {
        Conn().comando(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (?, ?)"), {id, QString::fromUtf8(nombre)});
    }
    void mesa(const QString& id, int zona, double x, double y, double alto, double ancho)
    {
        Conn().comando(QStringLiteral("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, Alto, ancho) VALUES (?, ?, ?, ?, ?, ?)"),
                       {id, zona, x, y, alto, ancho});
    }
    // Shows the screen and processes events, so layout and geometry are settled before any check
    // reads them.
    std::unique_ptr<FrmPedido> pantalla(int ancho = 1366, int alto = 768)
    {
        auto w = std::make_unique<FrmPedido>(nullptr, &elecciones);
        w->resize(ancho, alto);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Index into cmdMesa of the button whose text is the table id, or -1; callers that index with
    // it unguarded rely on the table existing.
    static int boton(const FrmPedido& w, const QString& mesa)
    {
        for (int i = 0; i < w.cmdMesa.size(); ++i)
            if (w.cmdMesa[i]->text() == mesa)
                return i;
        return -1;
    }
    // Case-insensitive match on the category names; -1 when absent.
    static int categoria(const FrmPedido& w, const QString& c)
    {
        for (int i = 0; i < w.ListaCategorias.size(); ++i)
            if (w.ListaCategorias[i].compare(c, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // Searches only the products of the category last selected, so tocar must select the category
    // first.
    static int producto(const FrmPedido& w, const QString& nombre)
    {
        for (int i = 0; i < w.ListaProductosCategoria.size(); ++i)
            if (w.ListaProductosCategoria[i].NombreProducto == nombre)
                return i;
        return -1;
    }
    // Touches a category and one of its products on the pads.
    void tocar(FrmPedido& w, const char* categoriaNombre, const char* productoNombre)
    {
        // Selecting the category fills ListaProductosCategoria, which producto then searches.
        w.mzCategorias->selectIndex(categoria(w, QString::fromUtf8(categoriaNombre)));
        const int p = producto(w, QString::fromUtf8(productoNombre));
        // Stops the test if the product is not in that category, rather than selecting index -1.
        ASSERT_GE(p, 0) << productoNombre;
        w.mzProductos->selectIndex(p);
    }
    // Quantities are stored negative and are negated here, so a row with Cantidad -2 for CERVEZA
    // reads "2 CERVEZA"; ordering by IDCOMANDA keeps the order in which lines were saved.
    QStringList pendientes(const QString& mesa)
    {
        QStringList r;
        for (Recordset rs = Conn().Query(QStringLiteral("SELECT NombreProducto, Cantidad FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente' "
                                                        "AND Concepto = 'Ventas' ORDER BY IDCOMANDA"), {mesa});
             !rs.Eof(); rs.MoveNext())
            r << QString::number(-rs.Doble(QStringLiteral("Cantidad"))) + u' ' + rs.Texto(QStringLiteral("NombreProducto"));
        return r;
    }
    // Processing events first makes sure the screenshot shows the latest state.
    static void captura(QWidget* w, const QString& nombre)
    {
        QApplication::processEvents();
        GuardarCaptura(w, QStringLiteral("order_screen"), nombre);
    }
    PagoGrabado* pago = nullptr;
    std::function<ControlPago*(QWidget*)> controlPrograma;   // the program's, put back after each test
};

TEST_P(PantallaPedido, AWaiterTakesSavesAndMovesTheOrderOfARoomTable)
{
    auto w = pantalla();
    EXPECT_EQ(w->centro->currentWidget(), w->SSTMapaMesas);
    EXPECT_EQ(w->cmdZona.size(), 2);
    const int cinco = boton(*w, QStringLiteral("5"));
    ASSERT_GE(cinco, 0);
    EXPECT_TRUE(w->cmdMesa[cinco]->isVisible());
    EXPECT_FALSE(w->cmdMesa[boton(*w, QStringLiteral("T1"))]->isVisible());
    // The table is drawn where the plan puts it: top from posicionX, left from posicionY.
    const QRect r = w->cmdMesa[cinco]->geometry().adjusted(-2, -2, 2, 2);
    // Table 5's posicionX of 2600 is scaled by 7500 down the zone, and its posicionY of 300 by
    // 9000 across. The rectangle was widened by 2 on each side above, and 2 pixels of tolerance
    // are allowed.
    EXPECT_NEAR(r.top(), 2600.0 / 7500 * w->pctZona->height(), 2);
    EXPECT_NEAR(r.left(), 300.0 / 9000 * w->pctZona->width(), 2);

    // Table 5 is free: it opens on the pads.
    w->ClickMesa(cinco);
    // Opening a free table moves the screen into mode 2 with the product pads; saving later
    // returns it to mode 1.
    EXPECT_EQ(w->ModoPedido(), 2);
    EXPECT_EQ(w->centro->currentWidget(), w->pctProductos);
    EXPECT_EQ(w->lblMesa->text(), QStringLiteral("Mesa 5"));
    // Only Grabar is offered for a new order; Pagar appears only for a stored account.
    EXPECT_TRUE(w->ComandosMenu().contains(QStringLiteral("Grabar")));
    EXPECT_FALSE(w->ComandosMenu().contains(QStringLiteral("Pagar")));
    // Answers queued for the product-options dialog, taken in order when a product asks for its
    // choices.
    elecciones.opciones << OpcionElegida{QStringLiteral("15110001"), QStringLiteral("PAPAS FRANCESAS"), 1}
                        << OpcionElegida{QStringLiteral("15110004"), QStringLiteral("ARROZ"), 1};
    tocar(*w, "PLATOS", "HAMBURGUESA");
    tocar(*w, "BEBIDAS", "CERVEZA");
    tocar(*w, "BEBIDAS", "CERVEZA");
    persona.respuestas = {2.0};
    w->ClickPedido(1, 0);   // the quantity of the second line
    EXPECT_EQ(w->msgPedido->TextMatrix(2, 0), QStringLiteral("2"));
    // The double-click leaves the account at two lines; the second beer touch raised a quantity
    // rather than adding a line.
    w->DobleClickPedido(2);
    EXPECT_EQ(w->Cuenta().Lineas.size(), 2);
    captura(w.get(), QStringLiteral("pedido-productos"));
    // Saving stores the lines as pending rows, empties the shown account and prints one ticket per
    // printer: the hamburger to the kitchen and the beers to the bar.
    w->OpcionMenuPedido(QStringLiteral("Grabar"));
    EXPECT_EQ(w->ModoPedido(), 1);
    EXPECT_TRUE(w->Cuenta().Lineas.isEmpty());
    EXPECT_EQ(pendientes(QStringLiteral("5")), (QStringList{QStringLiteral("1 HAMBURGUESA"), QStringLiteral("2 CERVEZA")}));
    ASSERT_EQ(impreso(QStringLiteral("Cocina")).size(), 1);
    EXPECT_TRUE(impreso(QStringLiteral("Cocina")).first().contains(QStringLiteral("1 HAMBURGUESA")));
    ASSERT_EQ(impreso(QStringLiteral("Bar")).size(), 1);
    EXPECT_TRUE(impreso(QStringLiteral("Bar")).first().contains(QStringLiteral("2 CERVEZA")));
    // The map shows it occupied.
    EXPECT_EQ(w->cmdMesa[cinco]->colorFondo(), QColor(255, 0, 0));
    captura(w.get(), QStringLiteral("mapa-mesas"));

    // Reopened, it shows the stored account; the whole table goes to table 6.
    w->ClickMesa(cinco);
    // A table with stored lines reopens in mode 1 with its account, not on the pads.
    EXPECT_EQ(w->ModoPedido(), 1);
    EXPECT_EQ(w->Cuenta().Lineas.size(), 2);
    EXPECT_TRUE(w->ComandosMenu().contains(QStringLiteral("Trasladar toda la mesa")));
    captura(w.get(), QStringLiteral("cuenta-mesa"));
    w->OpcionMenuPedido(QStringLiteral("Trasladar toda la mesa"));
    // Mode 4 waits for a destination table while the notice is shown.
    EXPECT_EQ(w->ModoPedido(), 4);
    EXPECT_FALSE(w->cltAviso->isHidden());
    captura(w.get(), QStringLiteral("traslado-mesa"));
    w->ClickMesa(cinco);   // onto itself: refused, still waiting
    EXPECT_EQ(w->ModoPedido(), 4);
    // The whole account moves: table 5 is left empty and the screen now shows table 6.
    w->ClickMesa(boton(*w, QStringLiteral("6")));
    EXPECT_TRUE(pendientes(QStringLiteral("5")).isEmpty());
    EXPECT_EQ(pendientes(QStringLiteral("6")).size(), 2);
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("6"));
    EXPECT_EQ(w->Cuenta().Lineas.size(), 2);

    // Some lines go to table 7.
    w->OpcionMenuPedido(QStringLiteral("Trasladar productos"));
    // Marks the second line, the beers, for moving; its row turns pink.
    w->ClickPedido(1, 1);
    EXPECT_EQ(w->msgPedido->Celda(2, 0)->background().color(), QColor(0xFF, 0x80, 0x80));
    // Moves 1 of the 2 beers, so table 7 gets one and table 6 keeps the hamburger and one beer.
    persona.respuestas = {1.0};
    w->ClickMesa(boton(*w, QStringLiteral("7")));
    EXPECT_EQ(pendientes(QStringLiteral("7")), QStringList{QStringLiteral("1 CERVEZA")});
    EXPECT_EQ(pendientes(QStringLiteral("6")), (QStringList{QStringLiteral("1 HAMBURGUESA"), QStringLiteral("1 CERVEZA")}));
}

TEST_P(PantallaPedido, AFingerHeldOnATableMovesTheShownAccountThereAsTheRightButtonDoes)
{
    // On a touch screen the finger held on the table, as the map's hint says.
    auto w = pantalla();
    // Stores one beer at table 5 and reopens it, so a stored account is shown when the finger is
    // held on table 6.
    const int cinco = boton(*w, QStringLiteral("5"));
    w->ClickMesa(cinco);
    tocar(*w, "BEBIDAS", "CERVEZA");
    w->OpcionMenuPedido(QStringLiteral("Grabar"));
    w->ClickMesa(cinco);
    ASSERT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("5"));
    BotonTactil* seis = w->cmdMesa[boton(*w, QStringLiteral("6"))];
    ASSERT_TRUE(seis->isVisible());
    // A finger resting there by mistake: the move is asked first, and "Cerrar" leaves it. The
    // finger is held until the question is up.
    auto sostener = [seis, this] {
        const qsizetype antes = persona.mostrados.size();
        QTest::mousePress(seis, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return persona.mostrados.size() > antes; }, 60000)) << "a long press asks nothing";
        QTest::mouseRelease(seis, Qt::LeftButton);
    };
    // The first answer, false, declines the move; the beer stays at table 5.
    persona.respuestas = {false};
    sostener();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("¿Desea trasladar toda la cuenta de la mesa 5 a la mesa 6?"));
    EXPECT_EQ(pendientes(QStringLiteral("5")), QStringList{QStringLiteral("1 CERVEZA")});
    // Held again and accepted: the account moves to 6 and the screen follows it.
    persona.respuestas = {true};
    sostener();
    EXPECT_TRUE(pendientes(QStringLiteral("5")).isEmpty());
    EXPECT_EQ(pendientes(QStringLiteral("6")), QStringList{QStringLiteral("1 CERVEZA")});
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("6"));
}

TEST_P(PantallaPedido, AnOrderOfThirtyLinesAtBothScreenSizes)
{
    // Each size gets its own screen, so layouts are not carried between sizes.
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        auto w = pantalla(tamano.width(), tamano.height());
        w->ClickMesa(boton(*w, QStringLiteral("3")));
        // Cleared so that no option answers queued earlier reach these products.
        elecciones.opciones.clear();
        // Alternates 15 sancochos and 15 beers: 15·21600 + 15·5950 = 413250 pesos, in 30 grid rows
        // plus a header.
        for (int i = 0; i < 30; ++i)
            tocar(*w, i % 2 ? "BEBIDAS" : "PLATOS", i % 2 ? "CERVEZA" : "SANCOCHO DE GALLINA");
        EXPECT_EQ(w->msgPedido->Rows(), 31);
        EXPECT_EQ(w->Cuenta().ValorCuenta, Dinero::DePesos(15 * 21600 + 15 * 5950));
        // Finger-sized rows, pads and menu; the totals are all in view.
        EXPECT_GE(w->msgPedido->rowHeight(0), 44);
        EXPECT_GE(w->mzProductos->Elemento(0)->height(), 60);
        EXPECT_GE(w->OptionMenuSuperior->Elemento(0)->height(), 44);
        EXPECT_LE(w->msgTotalesCuenta->geometry().bottom(), w->pctCuenta->height());
        EXPECT_EQ(w->size(), tamano);   // nothing asks for more than the screen
        // Two taxes, an account discount and the tip: eight rows of totals, and still five whole
        // lines of the order in view, in the detail view too.
        elecciones.descuentos << DescuentoElegido{10, {}};
        ASSERT_TRUE(w->Cuenta().DescuentoCuenta());
        w->Refrescar();
        QApplication::processEvents();
        EXPECT_EQ(w->msgTotalesCuenta->rowCount(), 8);
        EXPECT_LE(w->msgTotalesCuenta->geometry().bottom(), w->pctCuenta->height());
        EXPECT_GE(w->msgPedido->viewport()->height(), 5 * w->msgPedido->rowHeight(0)) << w->msgPedido->viewport()->height();
        const QString nombre = QStringLiteral("pedido-30-lineas-%1").arg(tamano.width());
        captura(w.get(), nombre);
        // DetallePedido toggles the detail view; the second call below returns from it.
        w->DetallePedido();
        QApplication::processEvents();
        EXPECT_GE(w->msgPedido->rowHeight(0), 44);
        EXPECT_GE(w->msgPedido->viewport()->height(), 5 * w->msgPedido->rowHeight(0)) << w->msgPedido->viewport()->height();
        captura(w.get(), nombre + QStringLiteral("-detalle"));
        w->DetallePedido();
        QApplication::processEvents();
        EXPECT_TRUE(w->pctDatosCliente->isVisible()) << "back from the detail, the customer's frame";
        // Resets the screen at the end of each size's pass.
        w->OpcionMenuPedido(QStringLiteral("Reiniciar"));
    }
}

TEST_P(PantallaPedido, ACounterSaleGoesToThePaymentAndAPendingOneTakesMoreLines)
{
    auto w = pantalla();
    // A counter sale is paid directly, so Grabar is not offered.
    w->OpcionMenuPedido(QStringLiteral("Mostrador"));
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("MOSTRADOR"));
    EXPECT_FALSE(w->ComandosMenu().contains(QStringLiteral("Grabar")));
    tocar(*w, "BEBIDAS", "CERVEZA");
    // Pagar builds the payment through the recording factory; it must receive the one beer at 5950
    // pesos and the counter's id.
    w->OpcionMenuPedido(QStringLiteral("Pagar"));
    ASSERT_NE(pago, nullptr);
    EXPECT_EQ(pago->medios, 1);
    EXPECT_EQ(pago->mesa, QStringLiteral("MOSTRADOR"));
    ASSERT_EQ(pago->lineas.size(), 1);
    EXPECT_EQ(pago->lineas[0].NombreProducto, QStringLiteral("CERVEZA"));
    EXPECT_EQ(pago->valor, Dinero::DePesos(5950));
    EXPECT_EQ(w->centro->currentWidget(), w->pagPago);
    const QVector<clsComandas> entregadas = pago->lineas;
    bool ok = true;
    // A finished payment empties the account and returns the screen to the map.
    emit pago->Finalizar(ok);
    EXPECT_EQ(w->Cuenta().IdMesaActual, QString());
    EXPECT_EQ(w->centro->currentWidget(), w->SSTMapaMesas);

    // A counter sale left pending (its payment stored the lines and stopped) is reopened from the map.
    QVector<clsAcompanamientos> ninguno;
    // Stores the paid lines as pending under 1004 directly through the dao, standing in for a
    // counter payment that stopped after saving; Reinicio then lists it.
    dao.setCuentaMesa(entregadas, QStringLiteral("1004"), ninguno, 0, 0, 0, false);
    w->Reinicio();
    ASSERT_FALSE(w->msgMostrador->isHidden());
    EXPECT_EQ(w->msgMostrador->TextMatrix(1, 1), QStringLiteral("Mostrador 4"));
    EXPECT_FALSE(w->lblMostrador->isHidden()) << "the list says what it holds";
    // The list covers no table of any zone at either screen size, every table still a finger's
    // size (the touch check of the screenshot looks at what it covers too); the hint under the
    // plan asks for no mouse.
    for (const QSize& t : {QSize(1366, 768), QSize(1024, 768)}) {
        w->resize(t);
        QApplication::processEvents();
        w->Reinicio();
        QApplication::processEvents();
        const QRect panel = w->lblMostrador->geometry().united(w->msgMostrador->geometry());
        EXPECT_TRUE(w->pctZona->rect().contains(panel)) << t.width();
        ASSERT_FALSE(w->cmdMesa.isEmpty());
        for (const BotonTactil* m : w->cmdMesa) {
            EXPECT_FALSE(m->geometry().intersects(panel)) << "table " << m->text().toStdString() << " at " << t.width();
            EXPECT_GE(std::min(m->width(), m->height()), Tactil::AltoDedo) << "table " << m->text().toStdString() << " at " << t.width();
        }
        EXPECT_FALSE(w->Txtoo->text().contains(QStringLiteral("Click"), Qt::CaseInsensitive));
        GuardarCaptura(w.get(), QStringLiteral("order_screen"), QStringLiteral("mapa_mostrador_pendiente_%1").arg(t.width()));
    }
    w->resize(1366, 768);
    QApplication::processEvents();
    // Opens the first pending counter sale; new lines are added through "Cargar Productos" and
    // saved with it.
    w->ClickMostrador(0);
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("1004"));
    w->OpcionMenuPedido(QStringLiteral("Cargar Productos"));
    tocar(*w, "PLATOS", "SANCOCHO DE GALLINA");
    w->OpcionMenuPedido(QStringLiteral("Grabar"));
    EXPECT_TRUE(pendientes(QStringLiteral("1004")).contains(QStringLiteral("1 SANCOCHO DE GALLINA")));
    EXPECT_TRUE(impreso(QStringLiteral("Cocina")).last().contains(QStringLiteral("SANCOCHO")));
    // And moved whole onto a table.
    w->ClickMostrador(0);
    // Moved whole, the counter sale's lines land on table 9 in their saved order, and 1004 is left
    // empty.
    w->OpcionMenuPedido(QStringLiteral("Trasladar toda la mesa"));
    w->ClickMesa(boton(*w, QStringLiteral("9")));
    EXPECT_EQ(pendientes(QStringLiteral("9")), (QStringList{QStringLiteral("1 CERVEZA"), QStringLiteral("1 SANCOCHO DE GALLINA")}));
    EXPECT_TRUE(pendientes(QStringLiteral("1004")).isEmpty());
}

// The counter's search by name opens its list on the screen, whole or scrolling by dragging, in
// finger-tall rows, at either screen size; a touch on a row takes that product.
TEST_P(PantallaPedido, TheCounterSearchOpensFingerRowsWholeOnTheScreen)
{
    // Twenty products sharing the word ARROZ, with codes 91100001 to 91100020 and prices 1000 to
    // 20000, so the search returns more rows than may fit.
    for (int i = 1; i <= 20; ++i)
        Producto(QString::number(91100000 + i), QStringLiteral("ARROZ ESPECIAL %1").arg(i), 1000 * i);
    for (const QSize& t : {QSize(1366, 768), QSize(1024, 768)}) {
        auto w = pantalla(t.width(), t.height());
        w->CargarListaMostrador();   // the counter by code and name
        QApplication::processEvents();
        w->txtNombreProducto->setText(QStringLiteral("ARROZ"));
        w->txtNombreProducto->Buscar();
        QApplication::processEvents();
        GrillaFlex* lista = w->txtNombreProducto->Tabla1();
        ASSERT_TRUE(lista->isVisible()) << w->txtNombreProducto->NumeroResultados() << " " << w->txtNombreProducto->isVisible() << " "
                                        << w->frmCodigos->isVisible();
        ASSERT_EQ(lista->rowCount(), 20);
        EXPECT_GE(lista->rowHeight(0), Tactil::AltoDedo);
        EXPECT_TRUE(w->rect().contains(QRect(lista->mapTo(w.get(), QPoint(0, 0)), lista->size()))) << t.width();
        // Either all 20 rows fit in the viewport, or the scroll bar must be shown to reach the
        // rest.
        const bool todas = lista->viewport()->height() >= 20 * lista->rowHeight(0);
        EXPECT_TRUE(todas || lista->verticalScrollBar()->isVisible()) << "the rows out of sight are reached by scrolling";
        captura(w.get(), QStringLiteral("mostrador-busqueda-%1").arg(t.width()));
        // The name shown in result row 1, which the click on row 1, column 1 below must put into
        // the search field.
        const QString elegido = w->txtNombreProducto->valor(1).value(1);
        ASSERT_TRUE(elegido.startsWith(QStringLiteral("ARROZ ESPECIAL"))) << elegido.toStdString();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(1, 1)).center());
        EXPECT_FALSE(lista->isVisible()) << "chosen, it goes away";
        EXPECT_EQ(w->txtNombreProducto->Text().trimmed(), elegido);
    }
}

TEST_P(PantallaPedido, ADeliveryIsTakenSavedListedAndDispatched)
{
    // The delivery customer as its dialog registers it.
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (IdTercero, IdDocumento, Nombre, Direccion, Telefono1) "
                                  "VALUES (44, '3115550000', 'JOSÉ D''ALEMÁN', 'Cra 7 # 12-30', '3115550000')"));
    auto w = pantalla();
    // Answers the customer dialog that "Domicilios" opens.
    elecciones.clientes << TerceroElegido{44, QStringLiteral("JOSÉ D'ALEMÁN"), QStringLiteral("3115550000"), QStringLiteral("Cra 7 # 12-30")};
    w->OpcionMenuPedido(QStringLiteral("Domicilios"));
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("DOMICILIO"));
    EXPECT_EQ(w->LabelNombre->text(), QStringLiteral("JOSÉ D'ALEMÁN"));
    tocar(*w, "PLATOS", "SANCOCHO DE GALLINA");
    // A delivery's last totals row carries the delivery charge.
    EXPECT_TRUE(w->msgTotalesCuenta->TextMatrix(w->msgTotalesCuenta->Rows() - 1, 0).contains(QStringLiteral("Domicilio")));
    captura(w.get(), QStringLiteral("domicilio"));
    // The payment means asked for when the delivery is saved, shown later as "Pago en Tarjeta".
    elecciones.mediosPago << QStringLiteral("Tarjeta");
    w->OpcionMenuPedido(QStringLiteral("Grabar"));
    // The saved delivery is stored under 2001, not under "DOMICILIO".
    EXPECT_EQ(pendientes(QStringLiteral("2001")), QStringList{QStringLiteral("1 SANCOCHO DE GALLINA")});
    EXPECT_EQ(impreso(QStringLiteral("Cocina")).size(), 1);
    // Page 1 of the map holds the delivery list: a header row plus the one delivery.
    w->SSTMapaMesas->setCurrentIndex(1);
    ASSERT_EQ(w->msgListaDomicilios->Rows(), 2);
    EXPECT_EQ(w->msgListaDomicilios->TextMatrix(1, 1), QStringLiteral("Domicilio 1"));
    captura(w.get(), QStringLiteral("domicilios"));
    w->ClickDomicilio(0);
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("2001"));
    EXPECT_EQ(w->LabelNombreClienteDomicilio->text(), QStringLiteral("JOSÉ D'ALEMÁN"));
    EXPECT_EQ(w->TextDetalleDomicilio->text(), QStringLiteral("Pago en Tarjeta"));
    // MarcarSalida works on the current cell's row and shades it pink as dispatched.
    w->msgListaDomicilios->setCurrentCell(0, 1);
    w->MarcarSalida();
    EXPECT_EQ(w->msgListaDomicilios->Celda(1, 1)->background().color(), QColor(0xFF, 0x80, 0x80));

    // A table opened from the map next, with an account of its own, shows none of the delivery.
    Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Estado, Concepto, Mesero) "
                                  "SELECT '3', NombreProducto, CodigoAB, Cantidad, Valor, 'Pendiente', 'Ventas', Mesero FROM COMANDAS "
                                  "WHERE IdMesa = '2001' AND Concepto = 'Ventas'"));
    w->SSTMapaMesas->setCurrentIndex(0);
    w->ClickMesa(boton(*w, QStringLiteral("3")));
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("3"));
    EXPECT_FALSE(w->FrameDatosDomicilio->isVisible());
    EXPECT_EQ(w->LabelNombreClienteDomicilio->text(), QString());
    EXPECT_EQ(w->TextDetalleDomicilio->text(), QString());
}

TEST_P(PantallaPedido, EntryByCodeAndTheTablesOfOtherWaiters)
{
    // With entry by code on, the screen opens on the code frame with a counter account.
    FijarAjuste([&](Ajustes& a) { a.comandas.ComandaCodigos = true; });
    auto w = pantalla();
    EXPECT_EQ(w->centro->currentWidget(), w->frmCodigos);
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("MOSTRADOR"));
    // An unknown code shows the "not assigned" label and adds nothing; a known barcode clears the
    // field and adds a line.
    w->txtCodigo->setText(QStringLiteral("0000"));
    w->CodigoBarras();
    EXPECT_FALSE(w->lblCodigoNoAsignado->isHidden());
    EXPECT_TRUE(w->Cuenta().Lineas.isEmpty());
    w->txtCodigo->setText(QStringLiteral("7702004003508"));
    w->CodigoBarras();
    EXPECT_TRUE(w->lblCodigoNoAsignado->isHidden());
    EXPECT_EQ(w->txtCodigo->text(), QString());
    ASSERT_EQ(w->Cuenta().Lineas.size(), 1);
    w->NombreElegido({QString::fromLatin1(kSancocho), QStringLiteral("SANCOCHO DE GALLINA")});
    // Non-numeric quantity is refused with a message and leaves the line as it was.
    w->txtCantidad->setText(QStringLiteral("abc"));
    w->CantidadIngresada();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Cantidad no valida"));
    w->txtCantidad->setText(QStringLiteral("3"));
    w->CantidadIngresada();
    EXPECT_EQ(w->Cuenta().Lineas.last().Cnt, 3);
    // 'c' takes the first answer, 0, which is refused; 'C' takes 4 and sets the last line's
    // quantity.
    persona.respuestas = {0.0, 4.0};
    w->AtajoTecladoPedido('c');   // the last line's quantity, whichever is selected
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Cantidad no valida"));
    EXPECT_EQ(w->Cuenta().Lineas.last().Cnt, 3);
    w->AtajoTecladoPedido('C');
    EXPECT_EQ(w->Cuenta().Lineas.last().Cnt, 4);
    w->AtajoTecladoPedido('c');   // cancelled
    w->txtCantidad->setText(QStringLiteral("3"));
    w->CantidadIngresada();
    captura(w.get(), QStringLiteral("codigos"));
    EXPECT_EQ(w->size(), QSize(1366, 768));
    // Restored so later tests see the default entry.
    FijarAjuste([&](Ajustes& a) { a.comandas.ComandaCodigos = false; });

    // Another waiter's table cannot be opened by a waiter who does not close accounts.
    dao.setCuentaMesa(w->Cuenta().LeerLineasPedido(0), QStringLiteral("4"), w->Cuenta().AdicionalesCuenta, 0, 0, 0, false);
    usuario(QStringLiteral("ANA MESERA"), QStringLiteral("ANA"), {});
    w->Reinicio();
    EXPECT_FALSE(w->cmdMesa[boton(*w, QStringLiteral("4"))]->isEnabled());
    EXPECT_TRUE(w->cmdMesa[boton(*w, QStringLiteral("5"))]->isEnabled());
}

TEST_P(PantallaPedido, WithTablesByNameTheMapShowsTheOccupiedOnesAndANameIsTyped)
{
    // With tables by name, the zones are replaced by one "Agregar Mesa" button and tables come
    // from pending rows, here 'Barra 3'.
    FijarAjuste([&](Ajustes& a) { a.comandas.ComandaMesaVariable = true; });
    Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Estado, Concepto, Mesero) "
                                  "VALUES ('Barra 3', 'CERVEZA', '13110003', -1, 5950, 'Pendiente', 'Ventas', 'LUIS MESERO')"));
    auto w = pantalla();
    ASSERT_EQ(w->cmdZona.size(), 1);
    EXPECT_EQ(w->cmdZona[0]->text(), QStringLiteral("Agregar Mesa"));
    ASSERT_EQ(w->cmdMesa.size(), 1);
    EXPECT_EQ(w->cmdMesa[0]->text(), QStringLiteral("Barra 3"));
    // A single table fills the whole zone area, less the 2-pixel margin added back here.
    EXPECT_EQ(w->cmdMesa[0]->geometry().adjusted(-2, -2, 2, 2), w->pctZona->rect());
    // An empty name, or a number of the counter's, is refused; a name opens a new order.
    persona.respuestas = {QString(), QStringLiteral("1500"), QStringLiteral("Patio 1")};
    // Each ClickZona takes one answer: the empty name and "1500" leave the screen in mode 1, and
    // "Patio 1" opens a new order in mode 2.
    w->ClickZona(0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Escriba el nombre de la mesa"));
    EXPECT_EQ(w->ModoPedido(), 1);
    w->ClickZona(0);
    EXPECT_EQ(w->ModoPedido(), 1);
    w->ClickZona(0);
    EXPECT_EQ(w->Cuenta().IdMesaActual, QStringLiteral("Patio 1"));
    EXPECT_EQ(w->ModoPedido(), 2);
    tocar(*w, "BEBIDAS", "CERVEZA");
    w->OpcionMenuPedido(QStringLiteral("Grabar"));
    EXPECT_EQ(pendientes(QStringLiteral("Patio 1")), QStringList{QStringLiteral("1 CERVEZA")});
    // Once saved, the new name appears on the map beside 'Barra 3'.
    EXPECT_EQ(w->cmdMesa.size(), 2);
    captura(w.get(), QStringLiteral("mesas-por-nombre"));
    FijarAjuste([&](Ajustes& a) { a.comandas.ComandaMesaVariable = false; });
}

// Instantiates the parameterized suite.
INSTANCIAR_MOTORES(PantallaPedido);

} // namespace
