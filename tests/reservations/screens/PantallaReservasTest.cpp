#include "AjustesPrueba.h"
#include "../FixtureReservas.h"
#include "Capturas.h"
#include "ImpresorasPrueba.h"
#include "printing/ImpresoraMemoria.h"
#include "reservations/screens/ControlListaReservas.h"
#include "reservations/screens/FrmReservas.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

namespace {

class PantallaReservas : public PruebaReservas {
protected:
    // A week of a small restaurant: what was booked today, an older booking for today already
    // fulfilled, and two overdue ones.
    void libro()
    {
        hoyEs(QDate(2024, 2, 20));
        vencidaConAbono = registrar(50000, 0, 0, QDate(2024, 3, 2), QStringLiteral("Carlos Andrés Restrepo"));
        vencidaSinAbono = registrar(0, 0, 0, QDate(2024, 3, 4), QStringLiteral("Familia Ospina"));
        hoyEs(QDate(2024, 3, 1));
        cumplida = dao.RegistrarReserva(cliente(QStringLiteral("Marta Lucía Gómez")), QDate(2024, 3, 9), QStringLiteral("13:00"), 8,
                                        QStringLiteral("7"), QStringLiteral("Almuerzo de empresa"), 0, 0, 0);
        dao.Cumplir(cumplida, 0);
        hoyEs(QDate(2024, 3, 9));
        paraHoy = dao.RegistrarReserva(cliente(QStringLiteral("Juliana Peña")), QDate(2024, 3, 9), QStringLiteral("20:00"), 4,
                                       QStringLiteral("12"), QStringLiteral("Cumpleaños, torta a las 9"), 30000, 20000, 0);
        registrar(0, 45000, 0, QDate(2024, 3, 15), QStringLiteral("Andrés Felipe Cárdenas"));
        registrar(0, 0, 0, QDate(2024, 3, 22), QStringLiteral("Sofía Mejía"));
    }
    int vencidaConAbono = 0, vencidaSinAbono = 0, cumplida = 0, paraHoy = 0;
};

TEST_P(PantallaReservas, TheThreeTabsOnTheWorkingDate)
{
    libro();
    ASSERT_TRUE(Opciones::Registrada(QStringLiteral("Reservas")));
    FrmReservas w;
    w.resize(1340, 700);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Registro de Reservas"));
    ASSERT_EQ(w.SSTab->count(), 3);
    EXPECT_EQ(w.SSTab->tabText(2), QStringLiteral("Sin Cumplirr"));
    // Today's registrations, whatever day they are for.
    ASSERT_EQ(w.fgrReservasHoy->rows(), 4);
    EXPECT_EQ(w.fgrReservasHoy->TextMatrix(1, QStringLiteral("Cliente")), QStringLiteral("Juliana Peña"));
    EXPECT_EQ(w.fgrReservasHoy->TextMatrix(1, QStringLiteral("Abono")), QStringLiteral("50.000"));
    EXPECT_EQ(w.fgrReservasHoy->TextMatrix(1, QStringLiteral("Especie")), QStringLiteral("Mixto"));
    EXPECT_EQ(w.lblDiaSemana->text(), QStringLiteral("Sabado "));
    EXPECT_EQ(w.dtpHora->time().minute(), 0);
    GuardarCaptura(&w, QStringLiteral("reservations"), QStringLiteral("FrmReservas-registro"));

    // A pending reservation on the grey panel, with its deposit by means.
    w.SeleccionReservaHoy(1);
    EXPECT_TRUE(w.chkEstado->isVisible());
    EXPECT_EQ(w.chkEstado->text(), QStringLiteral("Pendiente"));
    EXPECT_TRUE(w.Frame->isEnabled());
    EXPECT_EQ(w.txtAbonoEfectivo->Text(), QStringLiteral("30.000"));
    EXPECT_EQ(w.txtAbonoTarjeta->Text(), QStringLiteral("20.000"));
    EXPECT_EQ(w.dtpFecha->date(), QDate(2024, 3, 9));
    EXPECT_EQ(w.dtpHora->time(), QTime(20, 0));
    GuardarCaptura(&w, QStringLiteral("reservations"), QStringLiteral("FrmReservas-registro-pendiente"));

    // The consultation: the working date, its reservations coloured by state, the days marked.
    w.SSTab->setCurrentIndex(1);
    EXPECT_EQ(w.Formulario.IdReservaActual, 0);
    EXPECT_EQ(w.LabelFechaConsulta->text(), QStringLiteral("Fecha Consulta 09/03/2024"));
    ASSERT_EQ(w.fgrConsultaReservas->rows(), 3);
    EXPECT_EQ(w.fgrConsultaReservas->TextMatrix(1, QStringLiteral("Nombre")), QStringLiteral("Marta Lucía Gómez"));
    EXPECT_EQ(w.fgrConsultaReservas->TextMatrix(2, QStringLiteral("Pago")), QStringLiteral("$50.000,00"));
    EXPECT_LE(w.fgrConsultaReservas->ColWidth(QStringLiteral("Estado")), 10);
    for (const QDate& d : {QDate(2024, 3, 2), QDate(2024, 3, 4), QDate(2024, 3, 9), QDate(2024, 3, 15), QDate(2024, 3, 22)})
        EXPECT_EQ(w.dtpAlmanaque->dateTextFormat(d).background().color(), FrmReservas::ColorCumplida) << d.toString().toStdString();
    EXPECT_EQ(w.dtpAlmanaque->dateTextFormat(QDate(2024, 3, 10)).background().style(), Qt::NoBrush);
    w.SeleccionConsulta(2);
    EXPECT_EQ(w.txtClienteConsulta->text(), QStringLiteral("Juliana Peña"));
    EXPECT_EQ(w.lblAbonoEfectivo->text(), QStringLiteral("30.000"));
    EXPECT_EQ(w.lblAbonoConsignacion->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtAbonoTarjetaConsulta->Text(), QStringLiteral("0"));
    EXPECT_TRUE(w.frmConsultaReserva->isEnabled());
    GuardarCaptura(&w, QStringLiteral("reservations"), QStringLiteral("FrmReservas-consulta"));
    // A fulfilled one cannot be changed.
    w.SeleccionConsulta(1);
    EXPECT_FALSE(w.frmConsultaReserva->isEnabled());
    // Another month repaints the marks.
    w.dtpAlmanaque->setCurrentPage(2024, 4);
    EXPECT_EQ(w.dtpAlmanaque->dateTextFormat(QDate(2024, 3, 9)).background().style(), Qt::NoBrush);

    w.SSTab->setCurrentIndex(2);
    ASSERT_EQ(w.fgrListaPendientes->rows(), 3);
    EXPECT_EQ(w.fgrListaPendientes->TextMatrix(1, QStringLiteral("Cerrar")), QStringLiteral("Clic para cerrar"));
    GuardarCaptura(&w, QStringLiteral("reservations"), QStringLiteral("FrmReservas-sin-cumplir"));
}

TEST_P(PantallaReservas, RegisteringFulfillingAndClosingFromTheScreen)
{
    libro();
    FrmReservas w;
    w.resize(1340, 700);
    w.show();
    QTest::mouseClick(w.cmdNuevo->cmdGeneral, Qt::LeftButton);
    EXPECT_FALSE(w.chkEstado->isVisible());
    w.TextNombreCliente->setText(QStringLiteral("Ricardo Vélez"));
    QTest::keyClicks(w.TextMesa, QStringLiteral("3"));
    w.dtpFecha->setDate(QDate(2024, 3, 16));
    w.txtAbonoTarjeta->setText(QStringLiteral("15.000"));
    // The guests are missing: told, and the focus goes there.
    QTest::mouseClick(w.BtnRegistrar->cmdGeneral, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Falta el Numero de Personas"));
    EXPECT_EQ(w.focusWidget(), w.TextPersonas);
    EXPECT_EQ(w.txtAbonoEfectivo->Text(), QStringLiteral("0"));
    QTest::keyClicks(w.TextPersonas, QStringLiteral("2"));
    // Saved, and its ticket printed on the invoice printer when asked for.
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    const QString facturaEn = ajustes().impresion.ImprimirFacturaEn;
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    persona.respuestas = {true};
    QTest::mouseClick(w.BtnRegistrar->cmdGeneral, Qt::LeftButton);
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = facturaEn; });
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("Desea Imprimir el Tiquete de Reserva")));
    ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1) << persona.Ultimo().toStdString();
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).first().lineas.value(0), QStringLiteral("Reserva Dia 16/03/2024"));
    ASSERT_EQ(w.fgrReservasHoy->rows(), 5) << persona.Ultimo().toStdString();
    EXPECT_EQ(w.TextNombreCliente->text(), QString());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RESERVAS WHERE Nombre = 'Ricardo Vélez' AND Especie = 'Tarjeta'")), 1);

    // The fulfilled one of today's list locks the panel.
    w.SSTab->setCurrentIndex(2);
    w.SSTab->setCurrentIndex(0);
    for (int f = 1; f < w.fgrReservasHoy->rows(); ++f)
        if (w.fgrReservasHoy->TextMatrix(f, QStringLiteral("Cliente")) == QStringLiteral("Sofía Mejía")) {
            w.SeleccionReservaHoy(f);
            persona.respuestas = {true};
            w.CambiarEstado();
        }
    EXPECT_EQ(w.chkEstado->text(), QStringLiteral("Cumplida"));
    EXPECT_FALSE(w.chkEstado->isEnabled());
    EXPECT_FALSE(w.Frame->isEnabled());
    GuardarCaptura(&w, QStringLiteral("reservations"), QStringLiteral("FrmReservas-registro-cumplida"));
    w.Nuevo();
    EXPECT_TRUE(w.Frame->isEnabled());

    // The overdue list: only the "Cerrar" column acts, and not on a deposit.
    w.SSTab->setCurrentIndex(2);
    int conAbono = 0, sinAbono = 0;
    for (int f = 1; f < w.fgrListaPendientes->rows(); ++f)
        (w.fgrListaPendientes->TextMatrix(f, QStringLiteral("ID")).toInt() == vencidaConAbono ? conAbono : sinAbono) = f;
    persona.mostrados.clear();
    w.SeleccionPendiente(sinAbono, 2);
    EXPECT_TRUE(persona.mostrados.isEmpty());
    w.SeleccionPendiente(conAbono, 6);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No se puede cerrar una reserva con abono, debe cambiarle la fecha"));
    persona.respuestas = {true};
    w.SeleccionPendiente(sinAbono, 6);
    ASSERT_EQ(w.fgrListaPendientes->rows(), 2);
    EXPECT_EQ(w.fgrListaPendientes->TextMatrix(1, QStringLiteral("ID")).toInt(), vencidaConAbono);
}

TEST_P(PantallaReservas, TheListOverThePaymentMeans)
{
    libro();
    registrar(0, 0, 0, QDate(2024, 3, 9), QStringLiteral("Sin Abono"));
    ControlListaReservas c;
    c.resize(640, 420);
    QSignalSpy elegida(&c, &ControlListaReservas::SeleccionReserva);
    QSignalSpy cerrar(&c, &ControlListaReservas::CerrarLista);
    c.show();
    EXPECT_EQ(c.PanelXP->Caption(), QStringLiteral("Lista reservas pendiente hoy"));
    c.CargarTabla(FechaTrabajoTexto());
    EXPECT_EQ(c.PanelXP->Caption(), QStringLiteral("Reservas Fecha 09/03/2024"));
    // Pending ones of the day only, with or without deposit.
    ASSERT_EQ(c.Tabla->rowCount(), 2);
    EXPECT_EQ(c.Tabla->item(0, 1)->text(), QStringLiteral("Sin Abono"));
    EXPECT_EQ(c.Tabla->item(1, 2)->text(), QStringLiteral("$50.000,00"));
    EXPECT_TRUE(c.Tabla->isColumnHidden(0));
    GuardarCaptura(&c, QStringLiteral("reservations"), QStringLiteral("ControlListaReservas"));

    c.TocarFila(0);
    EXPECT_EQ(elegida.count(), 1);
    EXPECT_DOUBLE_EQ(c.valor().Valor(), 0);
    c.TocarFila(1);
    EXPECT_EQ(c.IdReserva(), paraHoy);
    EXPECT_DOUBLE_EQ(c.valor().Valor(), 50000);
    // A touch outside the rows keeps the pick and still reports.
    c.TocarFila(7);
    EXPECT_EQ(elegida.count(), 3);
    EXPECT_EQ(c.IdReserva(), paraHoy);
    // Laid out again, nothing is picked.
    c.resize(700, 420);
    EXPECT_DOUBLE_EQ(c.valor().Valor(), 0);
    EXPECT_EQ(c.cndCerrar->x() + c.cndCerrar->width(), 700);
    QTest::mouseClick(c.cndCerrar, Qt::LeftButton);
    EXPECT_EQ(cerrar.count(), 1);
    EXPECT_TRUE(c.isVisible());   // the host hides it
    EXPECT_EQ(c.Tabla->rowCount(), 2);

    // A deposit with decimals is handed over whole, decimals and all.
    Conn().comando(QStringLiteral("UPDATE RESERVAS SET Abono = 50000.5 WHERE IdCodigo = ?"), {paraHoy});
    c.CargarTabla(FechaTrabajoTexto());
    c.TocarFila(1);
    EXPECT_DOUBLE_EQ(c.valor().Valor(), 50000.5);
    // A day without pending reservations.
    c.CargarTabla(QStringLiteral("2024-03-10"));
    EXPECT_EQ(c.Tabla->rowCount(), 0);
    EXPECT_EQ(c.PanelXP->Caption(), QStringLiteral("Reservas Fecha 10/03/2024"));
}

INSTANCIAR_MOTORES(PantallaReservas);

} // namespace
