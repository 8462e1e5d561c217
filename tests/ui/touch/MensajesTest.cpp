#include "Ayudas.h"
#include "ui/touch/FormularioDatos.h"
#include "ui/touch/InterlocutorTactil.h"
#include <QTableWidget>
#include "ui/touch/ModuleMsg.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/dglMsgBox.h"
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using ayudas::AlAbrir;
using ayudas::Captura;

TEST(MensajesTest, TituloVacioTomaElNombreDelNegocio)
{
    const QString antes = NombreEstablecimiento;
    NombreEstablecimiento = QStringLiteral("Asadero La Brasa");
    QString visto;
    AlAbrir<dglMsgBox>([&](dglMsgBox* b) { visto = b->windowTitle(); b->cmdAceptar->click(); });
    ModuleMsg::MsgInformacion(QStringLiteral("Hola"));
    EXPECT_EQ(visto, QStringLiteral("Asadero La Brasa"));
    AlAbrir<dglNumberBox>([&](dglNumberBox* b) { visto = b->windowTitle(); b->close(); });
    ModuleMsg::PedirNumero(QStringLiteral("Cantidad"));
    EXPECT_EQ(visto, QStringLiteral("Asadero La Brasa"));
    NombreEstablecimiento = antes;
    AlAbrir<dglMsgBox>([&](dglMsgBox* b) { visto = b->windowTitle(); b->cmdAceptar->click(); });
    ModuleMsg::MsgInformacion(QStringLiteral("Hola"), QStringLiteral("Mesas"));
    EXPECT_EQ(visto, QStringLiteral("Mesas"));
}

TEST(MensajesTest, LetraMenorSoloParaTextosLargosQueNoSonPreguntas)
{
    const struct { int tipo; int largo; double puntos; } casos[] = {
        { dglMsgBox::Informacion, 50, 15.75 }, { dglMsgBox::Informacion, 51, 12 },
        { dglMsgBox::Aviso, 51, 12 }, { dglMsgBox::Aviso, 10, 15.75 }, { dglMsgBox::Pregunta, 200, 15.75 },
    };
    for (const auto& c : casos) {
        dglMsgBox b;
        b.TipoMsgbox = c.tipo;
        b.Cargar(QString(c.largo, QLatin1Char('x')), QStringLiteral("t"));
        EXPECT_DOUBLE_EQ(b.lblText->font().pointSizeF(), c.puntos) << c.tipo << " " << c.largo;
    }
}

TEST(MensajesTest, CadaTipoMuestraSuCaraYSusBotones)
{
    const char* nombres[] = { "msg_pregunta", "msg_informacion", "msg_aviso" };
    for (int tipo = 0; tipo < 3; ++tipo) {
        dglMsgBox b;
        b.TipoMsgbox = tipo;
        b.Cargar(tipo == 0 ? QStringLiteral("¿Desea anular la factura 1234?")
                           : QStringLiteral("La mesa 12 tiene una cuenta abierta por otro mesero, no se puede trasladar"),
                 QStringLiteral("Restaurante"));
        b.show();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(b.imgIcono[i]->isVisible(), i == tipo);
        EXPECT_EQ(b.OKButton->isVisible(), tipo == 0);
        EXPECT_EQ(b.CancelButton->isVisible(), tipo == 0);
        EXPECT_EQ(b.cmdAceptar->isVisible(), tipo != 0);
        EXPECT_EQ(b.focusWidget(), tipo == 0 ? b.OKButton : b.cmdAceptar);
        Captura(&b, QString::fromLatin1(nombres[tipo]));
        b.close();
    }
}

TEST(MensajesTest, PreguntaDevuelveVerdaderoSoloConAceptar)
{
    AlAbrir<dglMsgBox>([](dglMsgBox* b) { QTest::mouseClick(b->OKButton, Qt::LeftButton); });
    EXPECT_TRUE(ModuleMsg::MsgPregunta(QStringLiteral("¿Seguro?")));
    AlAbrir<dglMsgBox>([](dglMsgBox* b) { QTest::mouseClick(b->CancelButton, Qt::LeftButton); });
    EXPECT_FALSE(ModuleMsg::MsgPregunta(QStringLiteral("¿Seguro?")));
    AlAbrir<dglMsgBox>([](dglMsgBox* b) { b->close(); });
    EXPECT_FALSE(ModuleMsg::MsgPregunta(QStringLiteral("¿Seguro?")));
    // Keyboard: the focus starts on Aceptar; Tab goes to Cerrar; Enter presses the focused one.
    // The focus is the box's own, whether or not the window system made it the active window.
    AlAbrir<dglMsgBox>([](dglMsgBox* b) { QTest::keyClick(b->focusWidget(), Qt::Key_Return); });
    EXPECT_TRUE(ModuleMsg::MsgPregunta(QStringLiteral("¿Seguro?")));
    AlAbrir<dglMsgBox>([](dglMsgBox* b) {
        QTest::keyClick(b, Qt::Key_Tab);
        EXPECT_EQ(b->focusWidget(), b->CancelButton);
        QTest::keyClick(b->focusWidget(), Qt::Key_Space);
    });
    EXPECT_FALSE(ModuleMsg::MsgPregunta(QStringLiteral("¿Seguro?")));
}

TEST(MensajesTest, EscapeNoCierraYLaPreguntaNoSeCierraSola)
{
    bool seguiaAbierta = false;
    AlAbrir<dglMsgBox>([&](dglMsgBox* b) {
        QTest::keyClick(b, Qt::Key_Escape);
        QTest::qWait(1100);
        seguiaAbierta = b->isVisible();
        b->OKButton->click();
    });
    EXPECT_TRUE(ModuleMsg::MsgPregunta(QStringLiteral("¿Imprimir la cuenta?")));
    EXPECT_TRUE(seguiaAbierta);
}

TEST(MensajesTest, AvisoSeCierraSoloTrasOchocientosMilisegundos)
{
    // The notice closes by itself on its timer (nobody presses anything), or earlier on Aceptar.
    int intervalo = 0;
    bool activo = false;
    AlAbrir<dglMsgBox>([&](dglMsgBox* b) { intervalo = b->trmClose->interval(); activo = b->trmClose->isActive(); });
    ModuleMsg::MsgAviso(QStringLiteral("Cuenta grabada"));
    EXPECT_EQ(intervalo, 800);
    EXPECT_TRUE(activo);

    bool cerrada = false;
    AlAbrir<dglMsgBox>([&](dglMsgBox* b) { b->cmdAceptar->click(); cerrada = !b->isVisible(); });
    ModuleMsg::MsgAviso(QStringLiteral("Cuenta grabada"));
    EXPECT_TRUE(cerrada);
}

TEST(MensajesTest, ElNucleoPreguntaConLasCajasTactiles)
{
    InterlocutorTactil persona;
    InstalarPersona(&persona);
    QString texto;
    AlAbrir<dglMsgBox>([&](dglMsgBox* b) { texto = b->lblText->text(); b->OKButton->click(); });
    EXPECT_TRUE(MsgPregunta(QStringLiteral("¿Cerrar el día?")));
    EXPECT_EQ(texto, QStringLiteral("¿Cerrar el día?"));
    InstalarPersona(nullptr);
}

TEST(MensajesTest, ListaDeDatosBajoElTexto)
{
    auto datos = QSharedPointer<Recordset::Datos>::create();
    datos->abierto = true;
    datos->campos = QStringList { QStringLiteral("Codigo"), QStringLiteral("Insumo"), QStringLiteral("Saldo") };
    datos->filas = { { 12, QStringLiteral("Harina de trigo"), -3.5 }, { 40, QStringLiteral("Queso costeño"), -1 } };
    const Recordset rs(datos);
    const QString texto = QStringLiteral("los siguientes insumos tiene saldo negativo, legalice el movimiento de estos insumos para continuar con el cierre ");
    QString titulo;
    double puntos = 0;
    int filas = 0;
    AlAbrir<FormularioDatos>([&](FormularioDatos* f) {
        titulo = f->windowTitle();
        puntos = f->lblCaption->font().pointSizeF();
        filas = f->grdDatos->rowCount();
        EXPECT_EQ(f->grdDatos->item(1, 1)->text(), QStringLiteral("Queso costeño"));
        Captura(f, QStringLiteral("FormularioDatos"));
        f->findChild<BotonTactil*>(QStringLiteral("cmdCerrar"))->click();
    });
    ModuleMsg::MostrarFormularioDatos(texto, rs, QStringLiteral("Cierre"));
    EXPECT_EQ(titulo, QStringLiteral("Cierre"));
    EXPECT_DOUBLE_EQ(puntos, 12);
    EXPECT_EQ(filas, 2);
    // The core reaches it through the person installed.
    InterlocutorTactil persona;
    InstalarPersona(&persona);
    AlAbrir<FormularioDatos>([&](FormularioDatos* f) { filas = f->grdDatos->rowCount() + 10; f->accept(); });
    MostrarFormularioDatos(QStringLiteral("corto"), rs);
    EXPECT_EQ(filas, 12);
    InstalarPersona(nullptr);
}
