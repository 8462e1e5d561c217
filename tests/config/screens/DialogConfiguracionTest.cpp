/*
 * Drives the real configuration panel on screen against each database engine, checking what a
 * touch till needs and what its edits store. Each test builds a DialogConfiguracion from the
 * seeded fixture, shows it at till size, and works it through its controls, grid click handlers
 * and page jumps. Questions and number prompts are answered by the scripted person, whose last
 * message is read back to check refusals. The list and picture pickers are replaced through the
 * panel's hooks. Aplicar is the step that validates, stores and closes; the stored rows and
 * reloaded settings are then checked. Screen captures of each page are saved along the way.
 */
#include "data/Runtime.h"
#include "Capturas.h"
#include "Toque.h"
#include "config/FixtureConfiguracion.h"
#include "config/screens/ControlesConfiguracion.h"
#include "config/screens/DialogConfiguracion.h"
#include "ui/touch/Tactil.h"
#include "shell/Sesion.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTableWidget>
#include <QTest>
#include <QGroupBox>
#include <algorithm>

namespace {

// Adds products, business data, two inventories, a visible card means, one agreement and a supply
// on top of the configuration fixture.
class PantallaConfiguracion : public PruebaConfiguracion {
protected:
    void SetUp() override
    {
        PruebaConfiguracion::SetUp();
        // Three products in three categories and two businesses. The tax grid later counts three
        // rows, and the category grids list BEBIDAS first.
        producto(QStringLiteral("101"), QStringLiteral("SOPA DEL DIA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
        producto(QStringLiteral("102"), QStringLiteral("LIMONADA"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
        producto(QStringLiteral("103"), QStringLiteral("TORTA"), QStringLiteral("POSTRES"), QStringLiteral("COCINA"));
        dao.setVariable(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Restaurante El Fogón"));
        dao.setVariable(QStringLiteral("Numero Identificacion"), QStringLiteral("900123456"));
        // These names are the choices the supply grid offers, in this order, before "Ninguno".
        dao.setVariable(QStringLiteral("Inventario1"), QStringLiteral("BODEGA"));
        dao.setVariable(QStringLiteral("Inventario2"), QStringLiteral("BAR"));
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Tarjeta', visible = 1 WHERE Nombre = 'Medios de Pago Tarjeta' AND Vr = '1'"));
        // The "CLUB" agreement: the agreements test reads this entry back as the grid's row 1,
        // with a start hour of 17 and a discount of 10.
        dao.setVariable(QStringLiteral("DtoCD CLUB"), QStringLiteral("2"), QStringLiteral("17**19"), 10);
        // A supply with a full-length code in inventory 1, which the supply grid later shows as
        // BODEGA.
        Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Categoria, cantidad) VALUES ('15110002', 'AZUCAR', 1, 'Materia Prima', 1)"));
    }
    void mostrar(DialogConfiguracion& w)
    {
        // The larger till's size. Exposure is awaited because scroll bars and geometry are only
        // settled once the window is really on screen.
        w.resize(1366, 768);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // The panel shown on its close page: the page.
    QWidget* paginaCierre(DialogConfiguracion& w)
    {
        mostrar(w);
        w.IrAPagina(PaginaConfiguracion::CajaCierre);
        // Lets the page switch lay out before the caller reads its widgets.
        QApplication::processEvents();
        return w.SSTab1->currentWidget();
    }
    QString png(const QString& nombre)
    {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        // The picture goes into the test database's folder, and its path is what the picker hook
        // returns.
        const QString ruta = bd->Carpeta() + QLatin1Char('/') + nombre;
        i.save(ruta, "PNG");
        return ruta;
    }
};

TEST_P(PantallaConfiguracion, EveryPageFitsTheTillAndIsCaptured)
{
    DialogConfiguracion w;
    mostrar(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Panel de Configuracion"));
    ASSERT_EQ(w.SSTab1->count(), NumeroPaginasConfiguracion);
    ASSERT_EQ(w.lstPestanas->count(), NumeroPaginasConfiguracion);
    // The page captions, in the panel's order, fit their column.
    for (int i = 0; i < NumeroPaginasConfiguracion; ++i) {
        EXPECT_EQ(w.lstPestanas->item(i)->text(), TituloPagina(PaginaConfiguracion(i)));
        // The caption plus a 16-pixel margin must fit inside the list's viewport.
        EXPECT_LE(w.lstPestanas->fontMetrics().horizontalAdvance(w.lstPestanas->item(i)->text()) + 16, w.lstPestanas->viewport()->width());
    }
    // Every check box and text box is big enough for a finger.
    for (QCheckBox* c : w.findChildren<QCheckBox*>())
        EXPECT_GE(c->sizeHint().height(), 40) << c->text().toStdString();
    for (QLineEdit* t : w.findChildren<QLineEdit*>()) {
        // Line edits inside combo boxes and spin boxes take their height from their parent, so
        // only standalone ones are checked.
        if (!qobject_cast<QComboBox*>(t->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(t->parentWidget())) {
            EXPECT_GE(t->sizeHint().height(), 38);
        }
    }

    auto capturar = [&](const QString& nombre) {
        QApplication::processEvents();
        GuardarCaptura(&w, QStringLiteral("config"), nombre);
    };
    // One capture name per page, in page order. This array holds fifteen names, so the loop
    // assumes the panel has no more pages than that.
    const char* const nombres[] = {"00-informacion-general", "01-facturacion", "02-comandas", "03-estructura", "04-productos",
                                   "05-caja-cierre", "06-impresoras", "07-descuentos", "08-inventarios", "09-impuestos",
                                   "10-cortesias", "11-medios-pago", "12-domicilios", "13-creditos", "14-notificaciones"};
    for (int i = 0; i < NumeroPaginasConfiguracion; ++i) {
        // Choosing a caption in the list must switch the tab widget to the same page.
        w.lstPestanas->setCurrentRow(i);
        EXPECT_EQ(w.SSTab1->currentIndex(), i);
        // The page shows whole: nothing to scroll at 1366 x 768.
        auto* area = qobject_cast<QAbstractScrollArea*>(w.SSTab1->currentWidget());
        ASSERT_TRUE(area);
        QApplication::processEvents();
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << nombres[i];
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << nombres[i];
        capturar(QString::fromLatin1(nombres[i]));
    }
    // The inner pages.
    w.IrAPagina(PaginaConfiguracion::EstructuraFactura);
    // Index 0 is skipped: the loop above already captured this page as it opened.
    for (int i = 1; i < w.SSTabEstructuraFactura->count(); ++i) {
        w.SSTabEstructuraFactura->setCurrentIndex(i);
        capturar(QStringLiteral("03-estructura-%1").arg(i));
    }
    w.IrAPagina(PaginaConfiguracion::Impresoras);
    w.SSTab2->setCurrentIndex(1);
    capturar(QStringLiteral("06-impresoras-comandas"));
    w.IrAPagina(PaginaConfiguracion::Descuentos);
    w.sstabDescuentos->setCurrentIndex(1);
    capturar(QStringLiteral("07-descuentos-hora-feliz"));
    w.stbDescuentos->setCurrentIndex(1);
    capturar(QStringLiteral("07-descuentos-hora-feliz-categorias"));
    w.sstabDescuentos->setCurrentIndex(2);
    // Selecting the row alone does not fill the agreement's grids; the click handler does.
    w.msgDtoConvenioNombres->setCurrentRow(0);
    w.msgDtoConvenioNombres_Click();
    capturar(QStringLiteral("07-descuentos-convenios"));
    w.IrAPagina(PaginaConfiguracion::Inventarios);
    // Fills the supply grid that the inventory page shows on demand.
    w.Command2_Click();
    capturar(QStringLiteral("08-inventarios-insumos"));
    w.IrAPagina(PaginaConfiguracion::Impuestos);
    // Opens tax slot 2, lists the products and moves product row 1 on one slot, so the capture
    // shows an edited list.
    w.Lblxc_Click(2);
    w.Frame3_Click();
    w.msgListaProductoImpuesto_Click(1);
    capturar(QStringLiteral("09-impuestos-productos"));
}

TEST_P(PantallaConfiguracion, ControlsShowTheModelAndItsRules)
{
    DialogConfiguracion w;
    mostrar(w);
    auto* servicio = qobject_cast<QLineEdit*>(w.Control(QStringLiteral("Servicio")));
    auto* propina = qobject_cast<QCheckBox*>(w.Control(QStringLiteral("Propina")));
    auto* comanda = qobject_cast<QCheckBox*>(w.Control(QStringLiteral("Imprimir Comanda")));
    ASSERT_TRUE(servicio && propina && comanda);
    // The stored name, accent included, reaches the box unchanged.
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.Control(QStringLiteral("Nombre Establecimiento")))->text(), QStringLiteral("Restaurante El Fogón"));
    // A missing "Agrupar productos comanda" shows ticked, as the running system reads it.
    EXPECT_TRUE(qobject_cast<QCheckBox*>(w.Control(QStringLiteral("Agrupar productos comanda")))->isChecked());
    // Ticking the tip fills the service rate with 10.
    propina->click();
    EXPECT_EQ(servicio->text(), QStringLiteral("10"));
    // A new till prints its tables' tickets: their copies are open until the box is unticked.
    EXPECT_TRUE(comanda->isChecked());
    EXPECT_TRUE(w.Control(QStringLiteral("Numero De Comandas"))->isEnabled());
    // Unticking the ticket print disables the number of copies.
    comanda->click();
    EXPECT_FALSE(w.Control(QStringLiteral("Numero De Comandas"))->isEnabled());
    // A point typed in a numeric box stays as typed and is read as the number it writes; a
    // letter does not arrive, nor a point after the decimal comma.
    servicio->clear();
    // The billing page is shown so that the box can take key clicks.
    w.IrAPagina(PaginaConfiguracion::Facturacion);
    QTest::keyClicks(servicio, QStringLiteral("12.5x"));
    EXPECT_EQ(servicio->text(), QStringLiteral("12.5"));
    // The model follows each keystroke, with no apply needed.
    EXPECT_EQ(w.modelo.Texto(QStringLiteral("Servicio")), QStringLiteral("12.5"));
    EXPECT_EQ(NumeroDeTexto(w.modelo.Texto(QStringLiteral("Servicio"))), 12.5);
    servicio->clear();
    // The point before the comma is taken as a thousands mark, and the point after the comma is
    // dropped: 1.234,5 reads as 1234.5.
    QTest::keyClicks(servicio, QStringLiteral("1.234,5."));
    EXPECT_EQ(NumeroDeTexto(servicio->text()), 1234.5);
    // The samples choose the layout of the products; the frame marks the choice.
    w.TablaPresentacion_Click(true);
    EXPECT_EQ(w.modelo.Texto(QStringLiteral("Presentacion Productos Cuenta")), QStringLiteral("Compuesto"));
    EXPECT_FALSE(w.FrameBorde[1]->isHidden());
    EXPECT_TRUE(w.FrameBorde[0]->isHidden());
    // The size radios are exclusive, and the choice is written in the model's words.
    w.OptionImpresionMediaCarta->setChecked(true);
    EXPECT_FALSE(w.OptionImpresionFiscal->isChecked());
    EXPECT_EQ(w.modelo.Texto(QStringLiteral("Tamaño de Factura")), QStringLiteral("media carta"));
    // A tax slot opens for editing alone.
    w.Lblxc_Click(3);
    EXPECT_TRUE(w.TxtImpuesto[2]->isEnabled());
    EXPECT_FALSE(w.TxtImpuesto[0]->isEnabled());
    w.TxtImpuesto[2]->setText(QStringLiteral("IVA 5"));
    w.TxTax[2]->setText(QStringLiteral("5"));
    // The new name and rate reach the model as soon as they are typed.
    EXPECT_EQ(w.modelo.Impuesto(3), (ImpuestoPanel{QStringLiteral("IVA 5"), QStringLiteral("5")}));
    // Each touch on a product moves it one slot on; the button moves the last one touched.
    w.Frame3_Click();
    ASSERT_EQ(w.msgListaProductoImpuesto->rowCount(), 3);
    // A new database holds slots 1 to 4: from the exempt one to IVA 19 %, then to slot 3 under
    // the name just typed for it.
    w.msgListaProductoImpuesto_Click(0);
    EXPECT_EQ(w.msgListaProductoImpuesto->item(0, 4)->text(), QStringLiteral("IVA 19%"));
    w.cmdCambiaImpuesto_Click();
    EXPECT_EQ(w.msgListaProductoImpuesto->item(0, 4)->text(), QStringLiteral("IVA 5"));
}

// The close page fits the width of either till without a sideways scroll, and it sets the rate
// of the staff's commission, which is stored.
TEST_P(PantallaConfiguracion, TheClosePageFitsAndSetsTheCommissionRate)
{
    DialogConfiguracion w;
    // Opens the panel on the close page and returns the page.
    QWidget* pagina = paginaCierre(w);
    auto* comision = pagina->findChild<QLabel*>(QStringLiteral("lblComisiones"));
    ASSERT_TRUE(comision);
    EXPECT_TRUE(comision->isVisible());
    EXPECT_EQ(comision->text(), DialogConfiguracion::TextoComisiones());
    EXPECT_TRUE(comision->text().contains(QStringLiteral("\"Base\"")));
    auto* tasa = qobject_cast<QLineEdit*>(w.Control(QStringLiteral("Porcentaje Comision Cierre")));
    ASSERT_TRUE(tasa);
    // The rate shows 1 when it was never stored.
    EXPECT_EQ(tasa->text(), QStringLiteral("1")) << "never set: one per cent";
    auto* area = qobject_cast<QAbstractScrollArea*>(pagina);
    ASSERT_TRUE(area);
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(tamano.width());
        w.resize(tamano);
        QApplication::processEvents();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        // Nothing sticks out on the right of the page's visible width.
        for (QWidget* c : area->viewport()->findChildren<QWidget*>()) {
            // Only buttons, edits and labels are checked. Containers may extend past the width
            // without showing anything there.
            if (!c->isVisible() || (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c) && !qobject_cast<QLabel*>(c)))
                continue;
            // The widget's right edge, mapped into the viewport, must lie within the viewport's
            // width.
            EXPECT_LE(c->mapTo(area->viewport(), QPoint(c->width(), 0)).x(), area->viewport()->width()) << c->objectName().toStdString()
                << " " << (qobject_cast<QAbstractButton*>(c) ? qobject_cast<QAbstractButton*>(c)->text().toStdString() : std::string());
        }
        GuardarCaptura(&w, QStringLiteral("config"), QStringLiteral("05-caja-cierre-comisiones-%1").arg(tamano.width()));
    }
    // A rate out of bounds is refused; two and a half per cent is stored as typed.
    ASSERT_TRUE(Toque::TocarWidget(tasa));
    tasa->selectAll();
    QTest::keyClicks(tasa, QStringLiteral("150"));
    // 150 is outside 0 to 100: the apply fails and names the range.
    EXPECT_FALSE(w.Aplicar());
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("entre 0 y 100"))) << persona.Ultimo().toStdString();
    tasa->selectAll();
    QTest::keyClicks(tasa, QStringLiteral("2,5"));
    EXPECT_TRUE(w.Aplicar()) << persona.Ultimo().toStdString();
    // The rate is stored as typed, decimal comma included.
    EXPECT_EQ(dao.getVariable(QStringLiteral("Porcentaje Comision Cierre")), QStringLiteral("2,5"));
}

// No page of the panel scrolls sideways on either till, and a page taller than the screen moves
// under a dragging finger.
TEST_P(PantallaConfiguracion, NoPageScrollsSideways)
{
    DialogConfiguracion w;
    mostrar(w);
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        w.resize(tamano);
        for (int i = 0; i < w.SSTab1->count(); ++i) {
            SCOPED_TRACE(QStringLiteral("%1 a %2").arg(w.SSTab1->tabText(i)).arg(tamano.width()).toStdString());
            w.SSTab1->setCurrentIndex(i);
            QApplication::processEvents();
            auto* area = qobject_cast<QAbstractScrollArea*>(w.SSTab1->currentWidget());
            ASSERT_TRUE(area);
            // A page wider than the screen would show this bar at one of the two widths.
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            // Every page must also accept a finger drag to scroll vertically.
            EXPECT_TRUE(Tactil::EsArrastrable(area));
            // The page index is padded to two digits, so the captures sort in page order.
            GuardarCaptura(&w, QStringLiteral("config"), QStringLiteral("pagina-%1-%2").arg(i, 2, 10, QLatin1Char('0')).arg(tamano.width()));
        }
    }
}

// The invoice layout's tabs do not all fit a 1024 screen: the arrows that bring the others into
// view are a fingertip each way, and a touch on the right one shows the last tab.
TEST_P(PantallaConfiguracion, TheInvoiceLayoutTabArrowsAreFingerSized)
{
    DialogConfiguracion w;
    mostrar(w);
    w.IrAPagina(PaginaConfiguracion::EstructuraFactura);
    QTabBar* barra = w.SSTabEstructuraFactura->tabBar();
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(tamano.width());
        w.resize(tamano);
        QApplication::processEvents();
        QList<QToolButton*> flechas;
        // The tab bar's scroll arrows are its direct tool-button children. Hidden ones are
        // ignored, so at 1366 the list may be empty.
        for (QToolButton* f : barra->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (f->isVisible())
                flechas << f;
        if (tamano.width() == 1024) {
            ASSERT_EQ(flechas.size(), 2) << "the tabs overflow a 1024 screen";
        }
        for (QToolButton* f : flechas) {
            EXPECT_GE(f->width(), Tactil::AltoDedo);
            EXPECT_GE(f->height(), Tactil::AltoDedo);
        }
        if (!flechas.isEmpty()) {
            // The right arrow is whichever of the two points right.
            QToolButton* derecha = flechas.first()->arrowType() == Qt::RightArrow ? flechas.first() : flechas.last();
            // Each touch scrolls one tab, stopping when the arrow disables. The tab count bounds
            // the loop if the arrow never disables.
            for (int i = 0; i < barra->count() && derecha->isEnabled(); ++i)
                ASSERT_TRUE(Toque::TocarWidget(derecha));
            // The last tab's right edge lies within the bar once it has been scrolled into view.
            EXPECT_LE(barra->tabRect(barra->count() - 1).right(), barra->width()) << "the last tab is reached";
        }
        GuardarCaptura(&w, QStringLiteral("config"), QStringLiteral("estructura-factura-pestanas-%1").arg(tamano.width()));
    }
}

// Every box of the close page answers the first touch of a finger.
TEST_P(PantallaConfiguracion, TheClosePageAnswersEveryFirstTouch)
{
    DialogConfiguracion w;
    QWidget* pagina = paginaCierre(w);
    w.resize(1366, 768);
    QApplication::processEvents();
    // Ticking the report's boxes from top to bottom, one touch each, leaves every one ticked: a
    // section's report is never below it, where the touch meant to tick it would clear it.
    QGroupBox* consolidado = nullptr;
    // The report's group is found by its title. If two groups shared the title, the last one found
    // would be kept.
    for (QGroupBox* g : pagina->findChildren<QGroupBox*>())
        if (g->title() == QLatin1String("Datos del consolidado general"))
            consolidado = g;
    ASSERT_TRUE(consolidado);
    QList<QCheckBox*> enOrden = consolidado->findChildren<QCheckBox*>();
    // Thirteen report boxes are expected in this group.
    ASSERT_EQ(enOrden.size(), 13);
    // Sorted by their top edge inside the group, so the touches below go from top to bottom.
    std::sort(enOrden.begin(), enOrden.end(),
              [&](QCheckBox* a, QCheckBox* b) { return a->mapTo(consolidado, QPoint()).y() < b->mapTo(consolidado, QPoint()).y(); });
    // Clears every ticked box first, so that the next pass starts from all unticked.
    for (QCheckBox* c : enOrden) {
        if (c->isChecked()) {
            ASSERT_TRUE(Toque::TocarWidget(c));
        }
    }
    // Each box must still be unticked when its turn comes. If a touch on a box above had ticked
    // it, this touch would clear it.
    for (QCheckBox* c : enOrden) {
        ASSERT_FALSE(c->isChecked()) << c->text().toStdString() << " was ticked by a box above it";
        ASSERT_TRUE(Toque::TocarWidget(c));
    }
    for (QCheckBox* c : enOrden)
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
    const QList<QCheckBox*> casillas = pagina->findChildren<QCheckBox*>();
    // The page holds at least 26 boxes in all.
    ASSERT_GE(casillas.size(), 26);
    for (QCheckBox* c : casillas) {
        SCOPED_TRACE(c->text().toStdString());
        const bool antes = c->isChecked();
        // Two touches on each box must toggle it and then restore it, so no box needs a second
        // touch to react.
        ASSERT_TRUE(Toque::TocarWidget(c));
        EXPECT_NE(c->isChecked(), antes);
        ASSERT_TRUE(Toque::TocarWidget(c));
        EXPECT_EQ(c->isChecked(), antes);
    }
}

TEST_P(PantallaConfiguracion, TheResolutionDateIsTypedByItsDigits)
{
    DialogConfiguracion w;
    mostrar(w);
    auto* fecha = qobject_cast<QDateEdit*>(w.Control(QStringLiteral("Resolucion Dian Fecha")));
    ASSERT_TRUE(fecha);
    EXPECT_TRUE(fecha->calendarPopup());
    fecha->setFocus();
    // Digits alone, with no separators: the edit moves on from day to month to year by itself.
    QTest::keyClicks(fecha, QStringLiteral("15032026"));
    EXPECT_EQ(fecha->date(), QDate(2026, 3, 15));
    // The model takes the typed date at once.
    EXPECT_EQ(w.modelo.FechaResolucion(), QDate(2026, 3, 15));
}

// The users of a payment means are ticked by a touch on the row's box or on its name; either
// touch toggles it exactly once.
TEST_P(PantallaConfiguracion, TheUsersOfAMeansTickByATouchOnTheBoxOrTheName)
{
    std::optional<QVector<bool>> elegidas;
    // Runs the modal list picker while the script acts on the window with this title; the picker's
    // answer is kept in elegidas.
    ASSERT_TRUE(Toque::Hacer(QStringLiteral("Usuarios de Credito"), [&] {
        elegidas = ControlesConfiguracion::ElegirEnLista(nullptr, QStringLiteral("Usuarios de Credito"),
                                                         {QStringLiteral("CLIENTE"), QStringLiteral("MESERO")}, {false, true}, true);
    }, {Toque::En([](QWidget* caja) {
        auto* lista = caja->findChild<QListWidget*>();
        ASSERT_NE(lista, nullptr);
        // A point 10 pixels in from the row's left edge lands on the tick box; the row's centre
        // lands on the name.
        const auto tocar = [lista](int fila, bool enLaCasilla) {
            const QRect r = lista->visualItemRect(lista->item(fila));
            const QPoint p = enLaCasilla ? QPoint(r.left() + 10, r.center().y()) : r.center();
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
        };
        tocar(0, true);
        EXPECT_EQ(lista->item(0)->checkState(), Qt::Checked) << "la casilla de CLIENTE";
        // A touch on MESERO's name unticks it, and the next touch on its box ticks it again: each
        // touch toggles once, never twice.
        tocar(1, false);
        EXPECT_EQ(lista->item(1)->checkState(), Qt::Unchecked) << "el nombre de MESERO";
        tocar(1, true);
        EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked) << "la casilla de MESERO";
        // Accepting returns the ticks, so both users come back chosen.
        Toque::Tocar(QStringLiteral("Aceptar"));
    })}));
    ASSERT_TRUE(elegidas.has_value());
    EXPECT_EQ(*elegidas, (QVector<bool>{true, true}));
}

TEST_P(PantallaConfiguracion, PaymentMeansAreEditedCellByCell)
{
    DialogConfiguracion w;
    mostrar(w);
    w.IrAPagina(PaginaConfiguracion::MediosPago);
    // Every column in sight on either till, "Estado" too: nothing behind a scroll bar.
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        w.resize(tamano);
        QApplication::processEvents();
        QTableWidget* g = w.FlexMediosDP;
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << tamano.width();
        // Column 5 is the state column. Its right edge must lie within the viewport, and its width
        // must hold the header's text.
        EXPECT_LE(g->columnViewportPosition(5) + g->columnWidth(5), g->viewport()->width()) << tamano.width();
        EXPECT_GE(g->columnWidth(5), g->horizontalHeader()->sectionSizeHint(5)) << tamano.width();
    }
    w.resize(1366, 768);
    QApplication::processEvents();
    // Row 0 cash (permanent), row 1 the card, row 2 a free slot.
    ASSERT_GE(w.FlexMediosDP->rowCount(), 3);
    EXPECT_EQ(w.FlexMediosDP->item(0, 5)->text(), QStringLiteral("Permanente"));
    // Answers queued for the prompts in order: the free slot's name, a first discount and then a
    // second.
    persona.respuestas << QStringLiteral("Nequi") << 150.0 << 4.5;
    // Row 2 has no name, so the touch asks for one.
    w.FlexMediosDP_Click(2, 0);
    EXPECT_EQ(w.FlexMediosDP->item(2, 0)->text(), QStringLiteral("Nequi"));
    w.FlexMediosDP_Click(1, 0);   // a named means keeps its name: nothing is asked
    EXPECT_EQ(w.FlexMediosDP->item(1, 0)->text(), QStringLiteral("Tarjeta"));
    // The prompt gets 150, which is refused with its message, and the cell stays 0. The next touch
    // gets 4.5, shown with a decimal comma.
    w.FlexMediosDP_Click(2, 2);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El valor del descuento no puede ser superior al valor de la venta"));
    EXPECT_EQ(w.FlexMediosDP->item(2, 2)->text(), QStringLiteral("0"));
    w.FlexMediosDP_Click(2, 2);
    EXPECT_EQ(w.FlexMediosDP->item(2, 2)->text(), QStringLiteral("4,5"));
    // Replaces the picker: it must be offered a multiple choice, and it ticks only the first
    // option, so the cell shows the single name in the stored format.
    w.ElegirDeLista = [](const QString&, const QStringList& opciones, const QVector<bool>&, bool varias) {
        EXPECT_TRUE(varias);
        QVector<bool> r(opciones.size(), false);
        r[0] = true;
        return std::optional<QVector<bool>>(r);
    };
    w.FlexMediosDP_Click(2, 1);
    EXPECT_EQ(w.FlexMediosDP->item(2, 1)->text(), QStringLiteral("CLIENTE, "));
    // The picture picker returns a freshly saved image, so the cell gains an icon.
    w.ElegirImagen = [&] { return png(QStringLiteral("nequi.png")); };
    w.FlexMediosDP_Click(2, 3);
    EXPECT_FALSE(w.FlexMediosDP->item(2, 3)->icon().isNull());
    // Touching the access and state columns toggles them to "X" and "Activo".
    w.FlexMediosDP_Click(2, 4);
    w.FlexMediosDP_Click(2, 5);
    EXPECT_EQ(w.FlexMediosDP->item(2, 4)->text(), QStringLiteral("X"));
    EXPECT_EQ(w.FlexMediosDP->item(2, 5)->text(), QStringLiteral("Activo"));
    GuardarCaptura(&w, QStringLiteral("config"), QStringLiteral("11-medios-pago-editados"));
    QPointer<DialogConfiguracion> vivo(&w);
    // The panel lives on the stack, and Aplicar closes it, so deleting it on close must be off.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(w.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_FALSE(w.isVisible());
    // The grid's row 2 is stored as the card means with Vr "2".
    Recordset rs = Conn().Query(QStringLiteral("SELECT Descripcion, Usuario, Vr2, visible, acceso FROM XX0100 WHERE Nombre = 'Medios de Pago Tarjeta' AND Vr = '2'"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Descripcion")), QStringLiteral("Nequi"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Usuario")), QStringLiteral("CLIENTE, "));
    EXPECT_EQ(rs.Doble(QStringLiteral("Vr2")), 4.5);
    EXPECT_TRUE(rs.Bool(QStringLiteral("visible")));
    EXPECT_EQ(rs.Texto(QStringLiteral("acceso")), QStringLiteral("X"));
}

TEST_P(PantallaConfiguracion, ARefusedApplyShowsTheFieldAndKeepsThePanelOpen)
{
    DialogConfiguracion w;
    mostrar(w);
    auto* inicial = qobject_cast<QLineEdit*>(w.Control(QStringLiteral("Factura Inicial")));
    // An initial invoice number with no final one is refused.
    inicial->setText(QStringLiteral("50"));
    w.IrAPagina(PaginaConfiguracion::Notificaciones);
    EXPECT_FALSE(w.Aplicar());
    EXPECT_TRUE(w.isVisible());
    // The refusal returns to the billing page, where the field is, and names the missing field.
    EXPECT_EQ(w.SSTab1->currentIndex(), int(PaginaConfiguracion::Facturacion));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("\"Factura Final\""))) << persona.Ultimo().toStdString();
    EXPECT_EQ(inicial->text(), QStringLiteral("50"));
    GuardarCaptura(&w, QStringLiteral("config"), QStringLiteral("01-facturacion-rechazo"));
    // Nothing is stored on a refused apply.
    EXPECT_TRUE(dao.getVariable(QStringLiteral("Factura Inicial")).isEmpty());   // nothing stored
    // "Salir" over changes not applied asks first; "Cerrar" keeps the panel and its edits, "Aceptar"
    // closes without storing anything.
    qobject_cast<QLineEdit*>(w.Control(QStringLiteral("Nombre Establecimiento")))->setText(QStringLiteral("Otro"));
    // Answering no to the question keeps the panel open with the edit.
    persona.respuestas = {false};
    w.ButtonSalir->cmdGeneral->click();
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Hay cambios sin aplicar"))) << persona.Ultimo().toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.modelo.Texto(QStringLiteral("Nombre Establecimiento")), QStringLiteral("Otro"));
    // Answering yes closes it without storing: the stored name is still the seeded one.
    persona.respuestas = {true};
    w.ButtonSalir->cmdGeneral->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(guardado(QStringLiteral("Nombre Establecimiento")), QStringLiteral("Restaurante El Fogón"));
}

TEST_P(PantallaConfiguracion, TheMenuCaptionOpensOnePanelAndBringsItBackWithItsEdits)
{
    // Logs in the administrator, whose rights allow opening the panel.
    Sesion::Intentar(QStringLiteral("1015790"), false);   // the administrator holds "Modificar Configuracion"
    QWidget* primero = Opciones::Abrir(QStringLiteral("Configuracion General"));
    auto* w = qobject_cast<DialogConfiguracion*>(primero);
    ASSERT_TRUE(w);
    w->modelo.PonerTexto(QStringLiteral("Telefono 1"), QStringLiteral("sin guardar"));
    // A second open returns the same panel, with its unapplied edit intact.
    EXPECT_EQ(Opciones::Abrir(QStringLiteral("Configuracion General")), primero);
    EXPECT_EQ(w->modelo.Texto(QStringLiteral("Telefono 1")), QStringLiteral("sin guardar"));
    EXPECT_FALSE(w->isModal());
    QPointer<QWidget> vigilado(primero);
    // The close asks about the unsaved edit; yes lets it go.
    persona.respuestas = {true};   // leave the edit behind
    primero->close();
    // Delivers the pending deferred delete, so the guarded pointer clears only if the panel was
    // really destroyed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigilado.isNull());
    Sesion::CerrarSesion();
}

TEST_P(PantallaConfiguracion, AgreementsAndHappyHourFromTheGrids)
{
    DialogConfiguracion w;
    mostrar(w);
    w.IrAPagina(PaginaConfiguracion::Descuentos);
    // Only the seeded "CLUB" agreement exists.
    ASSERT_EQ(w.msgDtoConvenioNombres->count(), 1);
    w.msgDtoConvenioNombres->setCurrentRow(0);
    w.msgDtoConvenioNombres_Click();
    EXPECT_EQ(w.msgDtoConvenioDia->item(1, 3)->text(), QStringLiteral("10"));
    EXPECT_EQ(qobject_cast<QComboBox*>(w.msgDtoConvenioDia->cellWidget(1, 1))->currentText(), QStringLiteral("17"));
    // Friday 20 to 22 at 15%, on drinks; stored at once under the name typed.
    qobject_cast<QComboBox*>(w.msgDtoConvenioDia->cellWidget(5, 1))->setCurrentText(QStringLiteral("20"));
    qobject_cast<QComboBox*>(w.msgDtoConvenioDia->cellWidget(5, 2))->setCurrentText(QStringLiteral("22"));
    // The touch on the day asks for the discount, 15; adding the agreement asks for its name,
    // which is stored in capitals.
    persona.respuestas << 15.0 << QStringLiteral("empleados");
    w.DescuentoDia_Click(w.msgDtoConvenioDia, 5, false);
    w.msgDtoConvenioCategorias_Click(0);
    // Adding stores the new agreement at once, with no apply.
    w.cmdDtoConvenioSumar->click();
    EXPECT_EQ(w.msgDtoConvenioNombres->count(), 2);
    EXPECT_EQ(dao.getValor(QStringLiteral("DtoCD EMPLEADOS"), QStringLiteral("6")), QStringLiteral("20**22"));
    EXPECT_EQ(dao.getValor(QStringLiteral("DtoCC EMPLEADOS"), QStringLiteral("BEBIDAS")), QStringLiteral("Aplica"));

    // Happy hour: a discount of 90 is refused in the grid; the switch changes its caption.
    persona.respuestas << 90.0;
    w.DescuentoDia_Click(w.msgHoraFelizDiaSemana, 0, true);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No es posible aplicar un descuento superiror o igual a 90%"));
    EXPECT_EQ(w.msgHoraFelizDiaSemana->item(0, 3)->text(), QStringLiteral("00"));
    EXPECT_EQ(w.chkHoraFeliz->text(), QStringLiteral("Habilitar Hora Feliz"));
    // The switch only changes its caption here; the setting is stored on apply.
    w.chkHoraFeliz_Click();
    EXPECT_EQ(w.chkHoraFeliz->text(), QStringLiteral("Deshabilitar Hora Feliz"));
    w.TxtDetalleHoraFeliz->setText(QStringLiteral("Cocteles"));
    // The counter shows the length of the detail text, eight characters.
    EXPECT_EQ(w.LblCon->text(), QStringLiteral("Caracteres 8"));
    w.msgHoraFelizCategorias_Click(0);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(w.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_TRUE(ajustes().horaFeliz.HoraFelizActiva);
    EXPECT_EQ(ajustes().horaFeliz.HoraFelizDetalle, QStringLiteral("Cocteles"));
    // The category ticked on the happy-hour grid is stored under its own key.
    EXPECT_TRUE(existe(QStringLiteral("HFC BEBIDAS")));
}

TEST_P(PantallaConfiguracion, PrintersAndSuppliesFromTheirGrids)
{
    DialogConfiguracion w;
    mostrar(w);
    ASSERT_EQ(w.TablaAsignacionImpresoras->rowCount(), 2);
    // Column 2 holds each row's secondary printer choice.
    auto* secundaria = qobject_cast<QComboBox*>(w.TablaAsignacionImpresoras->cellWidget(0, 2));
    ASSERT_TRUE(secundaria);
    EXPECT_EQ(secundaria->currentText(), QStringLiteral("Caja"));
    secundaria->setCurrentText(QStringLiteral("Ninguna"));
    // The model's routes follow the combo box at once.
    EXPECT_EQ(w.modelo.Rutas().at(0).secundaria, QStringLiteral("Ninguna"));
    // Resetting restores the secondary printer shown before the edit.
    w.btnReiniciarImpresoras_Click();
    EXPECT_EQ(qobject_cast<QComboBox*>(w.TablaAsignacionImpresoras->cellWidget(0, 2))->currentText(), QStringLiteral("Caja"));

    // The products' supplies have short codes: only full supply codes are listed, with their inventory.
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Categoria, cantidad) VALUES ('15110001', 'ARROZ', 0, 'Materia Prima', 1)"));
    w.Command2_Click();
    // Only the two full-code supplies are listed, in code order; the products' short-code supplies
    // are left out. Inventory 0 shows as "Ninguno" and inventory 1 as BODEGA.
    ASSERT_EQ(w.FlexInsumos->rowCount(), 2);
    EXPECT_EQ(w.FlexInsumos->item(0, 1)->text(), QStringLiteral("Ninguno"));
    EXPECT_EQ(w.FlexInsumos->item(1, 1)->text(), QStringLiteral("BODEGA"));
    w.ElegirDeLista = [](const QString&, const QStringList& opciones, const QVector<bool>&, bool varias) {
        EXPECT_FALSE(varias);
        // A single choice among the stored inventory names, in order, then "Ninguno".
        EXPECT_EQ(opciones, (QStringList{QStringLiteral("BODEGA"), QStringLiteral("BAR"), QStringLiteral("Ninguno")}));
        return std::optional<QVector<bool>>(QVector<bool>{false, true, false});
    };
    w.FlexInsumos_Click(0);
    EXPECT_EQ(w.FlexInsumos->item(0, 1)->text(), QStringLiteral("BAR"));
    // Choosing the second name stores inventory number 2.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Inventario FROM INSUMOS WHERE Codigo = '15110001'")).toInt(), 2);
}

// Runs every test once per database engine.
INSTANCIAR_MOTORES(PantallaConfiguracion);

} // namespace
