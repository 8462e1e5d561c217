/*
 * Drives the FrmCorr screen for deleting order lines on each database engine. A user with the
 * "Eliminar Comandas Despachadas" function enabled gets a list panel that deletes the marked lines
 * after asking for a reason. Without that function, a one-line panel asks for an authorisation
 * code and refuses a dispatched line. The fixture saves three pending lines on two tables, and
 * each test sets the user's access before building the screen. PersonaGuionada gives the prompts
 * their scripted answers and records the messages shown.
 */
#include "AjustesPrueba.h"
#include "orders/FixtureComandas.h"
#include "Capturas.h"
#include "orders/screens/FrmCorr.h"
#include "ui/grids/GrillaFlex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class PantallaBorrado : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        // The code typed later, "2014321", is this waiter's employee number 201 followed by his
        // password 4321.
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso) VALUES (51, 201, 'LUIS MESERO', '4321', 'LUIS', 'MESERO')"));
        // Table 3 gets two lines and table 4 gets one. The lists below count a heading row, so
        // they show 4 rows for the lines and 3 for the tables.
        guardar(QStringLiteral("3"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 2)});
        guardar(QStringLiteral("4"), {linea(QStringLiteral("103"), 1)});
    }
    void conDerecho(bool habilitado)
    {
        // Installs on the current user an access that holds only the deletion function, enabled or
        // not as asked.
        clsUsuario u = UsuarioActual();
        clsFuncion f;
        f.Habilitado = habilitado;
        ColeccionOrdenada<clsFuncion> funciones;
        funciones.Add(QStringLiteral("Eliminar Comandas Despachadas"), f);
        auto acceso = QSharedPointer<clsAccesoUsuario>::create();
        acceso->setFunciones(funciones);
        u.setAcceso(acceso);
        setUsuarioActual(u);
    }
    static void captura(QWidget& w, const QString& nombre)
    {
        GuardarCaptura(&w, QStringLiteral("orders"), nombre);
    }
    PersonaGuionada persona;
};

TEST_P(PantallaBorrado, TheListPanelDeletesTheMarkedLinesWithAJustification)
{
    conDerecho(true);
    FrmCorr w;
    EXPECT_FALSE(w.frmMaestro->isHidden());
    EXPECT_TRUE(w.frmSupervisor->isHidden());
    ASSERT_EQ(w.msgListaPendientes->Rows(), 4);
    ASSERT_EQ(w.msgListaPedidos->Rows(), 3);
    // Marking table 1 marks both of its lines, rows 1 and 2.
    w.MarcarMesa(1);   // table 3: both its lines
    EXPECT_TRUE(w.Marcada(1) && w.Marcada(2));
    EXPECT_FALSE(w.Marcada(3));
    w.MarcarFila(3);
    w.MarcarFila(3);   // a second click unmarks
    EXPECT_FALSE(w.Marcada(3));
    w.resize(1000, 600);
    captura(w, QStringLiteral("FrmCorr-lista"));

    // A null answer cancels the prompt for a reason, so nothing is deleted.
    persona.respuestas = {QVariant()};   // cancelled: nothing deleted
    w.Borrar();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 3);
    persona.respuestas = {QStringLiteral("Pedido equivocado")};
    w.Borrar();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND IdMesa = '3'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND IdMesa = '4'")), 1);
    // One correction row is written for each deleted line, and each carries the reason given.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Comanda Borrada' AND Detalle = 'Pedido equivocado'")), 2);
}

TEST_P(PantallaBorrado, TheOneLinePanelNeedsTheWaitersCodeAndAnUndispatchedLine)
{
    conDerecho(false);
    // The first pending line is marked dispatched, and the panel opens on it, so delete starts
    // disabled.
    dao.setDespachadoMesero(dao.getPendientes().first().id);
    FrmCorr w;
    EXPECT_TRUE(w.frmMaestro->isHidden());
    EXPECT_FALSE(w.frmSupervisor->isHidden());
    EXPECT_EQ(w.lblDespachado->text(), QStringLiteral("DESPACHADO"));
    EXPECT_FALSE(w.cmdEliminar->isEnabled());
    w.Siguiente();
    EXPECT_EQ(w.lblDespachado->text(), QStringLiteral("NO DESPACHADO"));
    EXPECT_EQ(w.Label8->text(), QStringLiteral("1"));
    w.Anterior();
    // From the second line, two steps back reach the first and then wrap around to the last.
    w.Anterior();   // wraps to the last line
    EXPECT_EQ(w.Label9->text(), QStringLiteral("4"));
    w.resize(600, 500);
    captura(w, QStringLiteral("FrmCorr-linea"));

    const int id = w.LineaMostrada();
    w.Eliminar();
    EXPECT_FALSE(w.txtClaveAutorizacion->isHidden());
    w.txtClaveAutorizacion->setText(QStringLiteral("2014321"));
    persona.respuestas = {QStringLiteral("Se pidió por error")};
    w.Aceptar();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IDCOMANDA = ?"), {id}), 0);
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("Reversion Realizada")));
    // Of the three pending lines, two remain.
    EXPECT_EQ(dao.getPendientes().size(), 2);
}

// With nothing pending the one-line panel says so once, when it opens: showing it (and the
// message itself) activates it again, and the activation only reads the lists.
TEST_P(PantallaBorrado, NothingPendingIsSaidOnceWhenThePanelOpens)
{
    conDerecho(false);
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE Concepto = 'Ventas'"));
    FrmCorr w;
    // Showing and activating the screen twice must still show the "nothing pending" message only
    // once.
    for (int i = 0; i < 2; ++i) {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.hide();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(persona.mostrados.count(QStringLiteral("No hay registros pendientes")), 1) << persona.mostrados.join(u'|').toStdString();
    EXPECT_FALSE(w.cmdEliminar->isEnabled());
}

INSTANCIAR_MOTORES(PantallaBorrado);

} // namespace
