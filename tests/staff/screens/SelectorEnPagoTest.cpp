// The employee picker as the payment control opens it: a means reserved for some labours offers
// only those people, and the one touched is charged the account; closing it without a choice
// charges nobody and leaves the table pending.
#include "Capturas.h"
#include "payment/FixturePago.h"
#include "parties/screens/DialogosVecinos.h"
#include "payment/screens/ctlPosPago.h"
#include "staff/screens/DialogSeleccionEmpleado.h"
#include "ui/touch/BotonTactil.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Payment fixture with two means and three staff rows, of which only two have a labour named in
// the list given for means 1.
class SelectorEnPago : public PruebaPago {
protected:
    void SetUp() override
    {
        // The base fixture runs first, since the rows below are written through its connection.
        PruebaPago::SetUp();
        medios({QStringLiteral("Efectivo"), QStringLiteral("Credito Empleados")}, {{1, QStringLiteral("MESERO, CAJERO")}});
        const struct {
            int id;
            const char* nombre;
            const char* labor;
        } personal[] = {{60, "LUIS PEREZ", "MESERO"}, {61, "CAMILA ROJAS", "CAJERO"}, {62, "SOFIA GOMEZ", "COCINA"}};
        // IdEmpleado is IdTercero plus 100 (CAMILA ROJAS: 61 and 161), so the check on the charged
        // id can tell which of the two the charge carries; Nick is the first four letters, "CAMI".
        for (const auto& p : personal)
            Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Nick, Acceso, Labor) VALUES (?, ?, ?, ?, 'MESERO', ?)"),
                           {p.id, p.id + 100, QString::fromLatin1(p.nombre), QString::fromLatin1(p.nombre).left(4), QString::fromLatin1(p.labor)});
    }
};

TEST_P(SelectorEnPago, ElMedioDeEmpleadosCargaLaCuentaAQuienSeEligeEnElSelector)
{
    // Both cases wait on this dialog, so the test stops here if no picker is registered.
    ASSERT_TRUE(DialogosVecinos::Instancia().SeleccionEmpleado);
    const struct {
        const char* caso;
        const char* mesa;
        const char* elegido;      // nullptr: the picker is closed without a choice
        int cargado;              // the third party charged; 0 nobody
        QStringList avisos;
    } casos[] = {
        {"elige a la cajera", "5", "CAMILA ROJAS", 61, {}},
        {"cierra sin elegir", "6", nullptr, 0, {QStringLiteral("Seleccione el empleado por favor"), QStringLiteral("Registro no realizado")}},
    };
    // Each case empties CXPG and the list of shown notices first, so the checks below see only
    // this case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Conn().comando(QStringLiteral("DELETE FROM CXPG"));
        persona.mostrados.clear();
        guardar(QString::fromLatin1(c.mesa), {linea(QStringLiteral("101"), 2)});
        ctlPosPago w;
        QVector<bool> fin;
        // Every Finalizar emission is recorded; the checks need its value, not just whether it
        // fired.
        QObject::connect(&w, &ControlPago::Finalizar, [&](bool& ok) { fin << ok; });
        w.resize(1366, 640);
        w.show();
        w.cargaMediosPago();
        int n = 0, tercero = 0, recomendado = 0;
        QString mesa = QString::fromLatin1(c.mesa);
        double descuento = 0, porcentaje = 0, propina = 0;
        // The amount due on the table's summary is passed as the account value and is the amount
        // the charge must carry.
        const double valor = dao.getResumenFactura(n, mesa, {}).PorPagar.Valor();
        QVector<clsComandas> lineas;
        QVector<clsAcompanamientos> adicionales;
        const double total = valor;
        w.CargaCuenta(mesa, tercero, recomendado, Dinero::DeValor(descuento), porcentaje, lineas, adicionales, Dinero::DeValor(valor), Dinero::DeValor(propina));

        QStringList ofrecidos;
        QTimer espera;
        const QString elegido = c.elegido ? QString::fromLatin1(c.elegido) : QString();
        // The click at 91 does not return while the picker is open, so this zero-interval timer
        // keeps firing inside that nested loop until the picker is the visible modal widget, then
        // stops itself so it acts only once.
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* d = qobject_cast<DialogSeleccionEmpleado*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            espera.stop();
            for (const QToolButton* b : d->CommandFoto)
                ofrecidos << b->text();
            // An empty name is the case that closes the picker without touching anyone.
            if (elegido.isEmpty()) {
                d->close();
                return;
            }
            // The screenshot is also a touch check of the picker.
            GuardarCaptura(d, QStringLiteral("personal"), QStringLiteral("selector-en-pago"));
            const qsizetype i = ofrecidos.indexOf(elegido);
            if (i < 0)
                d->close();   // not offered: the expectations below tell
            else
                QTest::mouseClick(d->CommandFoto[i], Qt::LeftButton);
        });
        // Started before the click because the click blocks until the picker closes.
        espera.start(0);
        QTest::mouseClick(w.BotonesMedios[1], Qt::LeftButton);
        // Stopped in case the picker never appeared.
        espera.stop();

        // Sorted because only the set offered is checked, not the order of the buttons; SOFIA
        // GOMEZ (COCINA) must be missing.
        ofrecidos.sort();
        EXPECT_EQ(ofrecidos, (QStringList{QStringLiteral("CAMILA ROJAS"), QStringLiteral("LUIS PEREZ")}));
        EXPECT_EQ(persona.mostrados, c.avisos);
        Recordset cargo = Conn().Query(QStringLiteral("SELECT IdEmpleado, Valor, Concepto FROM CXPG"));
        // With no choice, nothing is charged, the control reports one failed finish and the order
        // stays pending.
        if (c.cargado == 0) {
            EXPECT_EQ(cargo.RecordCount(), 0);
            EXPECT_EQ(fin, QVector<bool>{false});
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {mesa}), 1);
            continue;
        }
        // ASSERT rather than EXPECT so no field is read from an empty result.
        ASSERT_EQ(cargo.RecordCount(), 1);
        EXPECT_EQ(cargo.Entero(QStringLiteral("IdEmpleado")), c.cargado);
        EXPECT_DOUBLE_EQ(cargo.Doble(QStringLiteral("Valor")), total);
        EXPECT_EQ(cargo.Texto(QStringLiteral("Concepto")), QStringLiteral("Consumo Factura N° 1"));
        // Only the last finish must succeed; earlier emissions are allowed.
        EXPECT_FALSE(fin.isEmpty());
        EXPECT_TRUE(fin.last());
    }
}

} // namespace

// Runs every test above once on SQLite and once on PostgreSQL.
INSTANCIAR_MOTORES(SelectorEnPago);
