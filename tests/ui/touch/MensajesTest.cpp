#include "AjustesPrueba.h"
#include "Ayudas.h"
#include "ui/touch/FormularioDatos.h"
#include "ui/touch/InterlocutorTactil.h"
#include <QTableWidget>
#include "ui/touch/ModuleMsg.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/dglMsgBox.h"
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using ayudas::AlAbrir;
using ayudas::Captura;

TEST(MensajesTest, TituloVacioTomaElNombreDelNegocio)
{
    const QString antes = ajustes().identidad.NombreEstablecimiento;
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Asadero La Brasa"); });
    QString visto;
    AlAbrir<dglMsgBox>([&](dglMsgBox* b) { visto = b->windowTitle(); b->cmdAceptar->click(); });
    ModuleMsg::MsgInformacion(QStringLiteral("Hola"));
    EXPECT_EQ(visto, QStringLiteral("Asadero La Brasa"));
    AlAbrir<dglNumberBox>([&](dglNumberBox* b) { visto = b->windowTitle(); b->close(); });
    ModuleMsg::PedirNumero(QStringLiteral("Cantidad"));
    EXPECT_EQ(visto, QStringLiteral("Asadero La Brasa"));
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = antes; });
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

// Messages from the server are long: the box grows, then wraps, then takes smaller letters, and
// shows the whole text on either screen of the tills, buttons and face inside it. A short message
// keeps the usual box.
TEST(MensajesTest, UnMensajeLargoSeMuestraEnteroEnLaPantalla)
{
    const QString direccion = QStringLiteral(
        "No se pudo abrir la base de datos postgresql://pelmar:***@192.168.1.10:5432/pelmar?statement_timeout=5min.\n"
        "La dirección del servidor de la base de datos no es válida: la dirección está mal formada (los caracteres de la clave "
        "que no sean letras, números o -._~ se escriben codificados, como %40 en lugar de @)");
    const QString clave = QStringLiteral(
        "No se pudo abrir la base de datos del servidor 127.0.0.1:5432/pelmar: el servidor no aceptó la clave del usuario "
        "«pelmar».\n\n(connection to server at \"127.0.0.1\", port 5432 failed: FATAL: password authentication failed for "
        "user \"pelmar\" QPSQL: Unable to connect)");
    const QString bloqueo = QStringLiteral(
        "Hubo un error en el procedimiento de cancelación de la cuenta... Es necesario volver a cancelarla\r\n"
        "Por pagar = 28.000 - Pagado 28.000\r\nNo se pudo tomar un número de factura para la mesa 1: La base de datos está "
        "ocupada por otra terminal: esta terminal esperó 20 segundos por la tabla COMANDAS y desistió. No se guardó nada de "
        "la última acción; inténtela de nuevo. (canceling statement due to lock timeout) [UPDATE COMANDAS SET IdFactura = "
        "COALESCE(IdFactura, 0) + 1 WHERE NombreProducto = 'Registro de Control' AND IdFactura > 0 RETURNING IdFactura]");
    const QString enorme = QString(QStringLiteral("una palabra tras otra, ")).repeated(120);
    const struct {
        const char* nombre;
        QString texto;
        int tipo;
    } casos[] = {
        {"corto", QStringLiteral("Cuenta grabada"), dglMsgBox::Informacion},
        {"direccion", direccion, dglMsgBox::Informacion},
        {"clave", clave, dglMsgBox::Informacion},
        {"bloqueo", bloqueo, dglMsgBox::Informacion},
        {"pregunta", bloqueo + QStringLiteral(" ¿Desea intentarlo de nuevo?"), dglMsgBox::Pregunta},
        {"enorme", enorme, dglMsgBox::Informacion},
    };
    const QSize usual = dglMsgBox().size();
    for (const QSize pantalla : {QSize(1366, 768), QSize(1024, 768)}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nombre << " " << pantalla.width());
            dglMsgBox b;
            b.TipoMsgbox = c.tipo;
            b.Cargar(c.texto, QStringLiteral("Restaurante"));
            b.Ajustar(pantalla);
            b.show();
            EXPECT_EQ(b.lblText->text(), c.texto);
            EXPECT_LE(b.width(), pantalla.width());
            EXPECT_LE(b.height(), pantalla.height());
            EXPECT_GE(b.width(), usual.width());
            EXPECT_GE(b.height(), usual.height());
            if (c.texto.size() < 50) {
                EXPECT_EQ(b.size(), usual);
            }
            // the whole text within its label: as tall as it needs, no word wider than it
            EXPECT_GE(b.lblText->height(), b.lblText->heightForWidth(b.lblText->width()));
            const QFontMetrics fm(b.lblText->font());
            for (const QString& palabra : c.texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                EXPECT_LE(fm.horizontalAdvance(palabra), b.lblText->width()) << qPrintable(palabra);
            EXPECT_GE(b.lblText->font().pointSizeF(), dglMsgBox::kPuntosMinimos);
            // the face and the buttons inside the box, clear of the text
            QWidget* boton = c.tipo == dglMsgBox::Pregunta ? static_cast<QWidget*>(b.CancelButton) : b.cmdAceptar;
            const QRect botonEnCaja(boton->mapTo(&b, QPoint(0, 0)), boton->size());
            EXPECT_TRUE(b.rect().contains(botonEnCaja)) << botonEnCaja.x() << "," << botonEnCaja.y();
            EXPECT_GT(botonEnCaja.top(), b.lblText->geometry().bottom());
            EXPECT_TRUE(b.rect().contains(b.imgIcono[c.tipo]->geometry()));
            EXPECT_GT(b.imgIcono[c.tipo]->x(), b.lblText->geometry().right());
            if (QByteArray(c.nombre) != "corto")
                Captura(&b, QStringLiteral("msg_largo_%1_%2").arg(QString::fromLatin1(c.nombre)).arg(pantalla.width()));
            b.close();
        }
    }
}

TEST(MensajesTest, CadaTipoMuestraSuCaraYSusBotones)
{
    const char* nombres[] = { "msg_pregunta", "msg_informacion", "msg_aviso", "msg_exito" };
    const QString textos[] = { QStringLiteral("¿Desea anular la factura 1234?"),
                               QStringLiteral("La mesa 12 tiene una cuenta abierta por otro mesero, no se puede trasladar"),
                               QStringLiteral("Datos almacenados"), QStringLiteral("Cierre Final del 14/12/2026 terminado.") };
    for (int tipo = 0; tipo < dglMsgBox::kTipos; ++tipo) {
        dglMsgBox b;
        b.TipoMsgbox = tipo;
        b.Cargar(textos[tipo], QStringLiteral("Restaurante"));
        b.show();
        for (int i = 0; i < dglMsgBox::kTipos; ++i)
            EXPECT_EQ(b.imgIcono[i]->isVisible(), i == tipo);
        EXPECT_EQ(b.OKButton->isVisible(), tipo == 0);
        EXPECT_EQ(b.CancelButton->isVisible(), tipo == 0);
        EXPECT_EQ(b.cmdAceptar->isVisible(), tipo != 0);
        EXPECT_EQ(b.focusWidget(), tipo == 0 ? b.OKButton : b.cmdAceptar);
        Captura(&b, QString::fromLatin1(nombres[tipo]));
        b.close();
    }
}

// A success never wears the face of a refusal: each kind its own picture.
TEST(MensajesTest, ElExitoYElRechazoTienenCarasDistintas)
{
    dglMsgBox b;
    for (int i = 0; i < dglMsgBox::kTipos; ++i)
        for (int j = i + 1; j < dglMsgBox::kTipos; ++j)
            EXPECT_NE(b.imgIcono[i]->pixmap().toImage(), b.imgIcono[j]->pixmap().toImage()) << i << " " << j;
    // Through the core's procedure a success opens the success box, which waits for Aceptar.
    InterlocutorTactil tactil;
    InstalarPersona(&tactil);
    int tipo = -1;
    bool esperaAceptar = false;
    AlAbrir<dglMsgBox>([&](dglMsgBox* m) {
        tipo = m->TipoMsgbox;
        esperaAceptar = m->cmdAceptar->isVisible() && !m->trmClose->isActive();
        m->cmdAceptar->click();
    });
    MsgExito(QStringLiteral("Proceso completo"));
    InstalarPersona(nullptr);
    EXPECT_EQ(tipo, dglMsgBox::Exito);
    EXPECT_TRUE(esperaAceptar);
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
        QCoreApplication::processEvents();
        // A box closes by itself only on its timer, which a question never arms.
        seguiaAbierta = b->isVisible() && !b->trmClose->isActive();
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
