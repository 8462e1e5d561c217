// Two business days of a small restaurant with every paper of the close turned on, then the
// month closed over them. Each day: sales at the counter, a partial close, the first cash count,
// a prepaid top-up in cash, a receipt from a branch and a remission back to it, and the final
// close, on the program as main.cpp starts it. Each step checks what was stored against what was
// printed (the PDF's own text) and that every voucher of the journal balances.
#include "PasosOficina.h"
#include "CapturaPdf.h"
#include "Toque.h"
#include "data/FormatoValor.h"
#include "data/ImpresorasSistema.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "accounting/screens/FrmRMes.h"
#include "cash/screens/FrmCaja.h"
#include "inventory/screens/frmRemision.h"
#include "payment/screens/frmRPrePago.h"
#include "purchases/screens/FrmCCyGG.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/grids/TextSearch.h"
#include "printing/Impresora.h"

#include <QPointer>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Toque;

namespace {

class DosDias : public PasosOficina {
protected:
    QString carpeta() const override { return QStringLiteral("dos-dias-1366-%1").arg(NombreMotor(motor())); }

    // The PDF files of the built-in printer, by name.
    static QSet<QString> papeles()
    {
        const QDir d(Impresoras::CarpetaPdf());
        QSet<QString> r;
        for (const QString& a : d.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            r << d.filePath(a);
        return r;
    }
    // The text of each paper printed since `antes`, simplified.
    static QStringList impresos(const QSet<QString>& antes)
    {
        QStringList r;
        for (const QString& p : papeles())
            if (!antes.contains(p))
                r << TextoPdf(p).simplified();
        return r;
    }
    // The one paper of those that carries the title, or a failure.
    static QString papel(const QStringList& textos, const QString& titulo)
    {
        for (const QString& t : textos)
            if (t.contains(titulo))
                return t;
        ADD_FAILURE() << "No se imprimió \"" << titulo.toStdString() << "\" entre " << textos.size() << " papeles:\n"
                      << textos.join(QStringLiteral("\n---\n")).toStdString();
        return {};
    }

    static QString pesos(double v) { return FormatoValor(v, QStringLiteral("###,###,###")); }

    // ---- the installation

    // The business, the PDF printer for every paper, and every paper of the close turned on.
    void configurar()
    {
        QPointer<QWidget> panel = configuracionGeneral();
        ASSERT_TRUE(panel);
        ASSERT_NO_FATAL_FAILURE(impresoraPdf());
        Tocar(QStringLiteral("Opciones caja y cierre"));
        // Every report and section of the close, the partial close and the commissions.
        QStringList tocadas;
        for (QCheckBox* c : panel->findChildren<QCheckBox*>()) {
            const QString t = c->text().simplified();
            const auto* marco = qobject_cast<QGroupBox*>(c->parentWidget());
            const bool delCierre = marco && (marco->title() == QLatin1String("Datos del consolidado general")
                                             || marco->title() == QStringLiteral("Información que se imprime al Cierre"));
            if (!c->isVisible() || c->isChecked()
                || !(delCierre || t == QLatin1String("Imprimir Consolidado General") || t == QLatin1String("Imprimir anulaciones al cierre")
                     || t == QLatin1String("Cierre parcial") || t == QLatin1String("Liquidar comisiones al cierre")))
                continue;
            TocarWidget(c);
            EXPECT_TRUE(c->isChecked()) << t.toStdString();
            tocadas << t;
        }
        EXPECT_FALSE(tocadas.isEmpty());
        capturaArriba(QStringLiteral("opciones-cierre"));
        Tocar(QStringLiteral("Aplicar"));
        EXPECT_FALSE(panel && panel->isVisible());
        for (const char* clave : {"Imprimir Consolidado Cierre", "Imprimir Consolidado Cierre Terceros", "Imprimir Consolidado Cierre Medios",
                                  "Imprimir Cuadre Caja", "Imprimir Relacion Facturas", "Imprimir Ventas Linea", "Cierre Parcial"})
            EXPECT_EQ(ajuste(QString::fromLatin1(clave)), QStringLiteral("1")) << clave;
        EXPECT_EQ(ajuste(QStringLiteral("Imprimir Factura En")), ImpresoraPdf());
    }

    // A product sold, created from "Nuevo Producto" under its supply category.
    void nuevoProducto(const QString& nivel, const QString& nombre, const QString& precio, const QString& categoria, const QString& area)
    {
        Tocar(QStringLiteral("Nuevo Producto"), {En([nivel](QWidget* caja) { nivelProducto(caja, nivel); }), En([=](QWidget* caja) {
                  Llenar(QStringLiteral("Nombre"), nombre, caja);
                  Tocar(QStringLiteral("Lo vendo"), {}, caja);
                  Llenar(QStringLiteral("Precio:"), precio, caja);
                  Llenar(QStringLiteral("Categoria:"), categoria, caja);
                  Llenar(QStringLiteral("Area de Preparación"), area, caja);
                  guardarProducto(caja);
              })});
    }

    void productos()
    {
        abrirMenu(QStringLiteral("Bodega"), QStringLiteral("Productos"));
        nuevoProducto(QStringLiteral("BEBIDAS"), QStringLiteral("CERVEZA CLUB"), QStringLiteral("5000"), QStringLiteral("BEBIDAS"),
                      QStringLiteral("BARRA"));
        nuevoProducto(QStringLiteral("PLATOS PREPARADOS"), QStringLiteral("BANDEJA PAISA"), QStringLiteral("27000"), QStringLiteral("PLATOS"),
                      QStringLiteral("COCINA"));
        Tocar(QStringLiteral("Salir"));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS WHERE NombreProducto IN ('CERVEZA CLUB', 'BANDEJA PAISA')")), 2);
    }

    // ---- a business day

    // The rice the branch sends and takes back, in grams, and the branch as a party.
    void arrozYSede()
    {
        abrirMenu(QStringLiteral("Bodega"), QStringLiteral("Productos"));
        Tocar(QStringLiteral("Nuevo Producto"), {En([](QWidget* caja) { nivelProducto(caja, QStringLiteral("MATERIA PRIMA")); }), En([](QWidget* caja) {
                  Llenar(QStringLiteral("Nombre"), QStringLiteral("ARROZ"), caja);
                  Tocar(QStringLiteral("Lo compro"), {}, caja);
                  ASSERT_NO_FATAL_FAILURE(elegir(qobject_cast<QComboBox*>(Campo(QStringLiteral("Unidad de Medida"), caja)), QStringLiteral("Gramos")));
                  guardarProducto(caja);
              })});
        Tocar(QStringLiteral("Salir"));
        abrirMenu(QStringLiteral("Configuracion"), QStringLiteral("Información proveedores"));
        Tocar(QStringLiteral("Nuevo"), {En([](QWidget* caja) {
                  ASSERT_NO_FATAL_FAILURE(datosProveedor(caja, QStringLiteral("900111222"), QStringLiteral("SEDE NORTE"), QStringLiteral("6045550000"),
                                                         QStringLiteral("CRA 70 # 1-10")));
                  Tocar(QStringLiteral("Aceptar"), {Responder(QStringLiteral("Aceptar"))}, caja);
              })});
        Tocar(QStringLiteral("Salir"));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE Nombre = 'SEDE NORTE'")), 1);
    }

    // A receipt of rice from the branch under its delivery number, then a remission of part of it
    // back: each its paper, and each its entry with the branch, in its own direction.
    void remisiones()
    {
        const auto documento = [this](int clase, const QString& numero, const QString& gramos) {
            abrirMenu(QStringLiteral("Bodega"), QStringLiteral("Inventarios"));
            Tocar(QStringLiteral("Remisiones"));
            auto* w = qobject_cast<frmRemision*>(Arriba());
            ASSERT_TRUE(w);
            TocarWidget(w->Option1[clase]);
            Tocar(QStringLiteral("Tercero"), {En([](QWidget* caja) { elegirTercero(caja, QStringLiteral("SEDE"), QStringLiteral("SEDE NORTE")); })});
            w->activateWindow();
            QApplication::processEvents();
            if (!numero.isEmpty()) {
                TocarWidget(w->TextNRemision);
                Escribir(numero);
                QTest::keyClick(w->TextNRemision, Qt::Key_Return);
            }
            ASSERT_NO_FATAL_FAILURE(lineaRemision(w, QStringLiteral("ARROZ"), gramos));
            capturaArriba(QStringLiteral("remision-%1-%2").arg(dia).arg(clase));
            const QSet<QString> antes = papeles();
            Tocar(QStringLiteral("Registrar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Desea imprimir"))});
            EXPECT_EQ(impresos(antes).size(), 1) << "its paper";
            TocarWidget(w->ButtonSalir);
        };
        documento(1, QStringLiteral("%1").arg(5000 + dia), QStringLiteral("10000"));
        if (HasFailure())
            return;
        documento(0, QString(), QStringLiteral("4000"));
        const QString sede = valor(QStringLiteral("SELECT idTercero FROM TERCEROS WHERE Nombre = 'SEDE NORTE'")).toString();
        // Goods received: we owe the branch; goods sent: the branch owes us.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = ? AND Concepto = 'Remision' AND Fecha = ? "
                                        "AND NombreProducto = 'Cuenta Por Pagar'"), {sede, FechaTrabajo()}), 1);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = ? AND Concepto = 'Remision' AND Fecha = ? "
                                        "AND NombreProducto = 'Cuenta Por Cobrar'"), {sede, FechaTrabajo()}), 1);
    }


    // A counter sale paid in cash with the exact amount.
    void venta(int cervezas, int bandejas)
    {
        Tocar(QStringLiteral("Vender"));
        Tocar(QStringLiteral("Mostrador"));
        for (int i = 0; i < cervezas; ++i)
            Tocar(QStringLiteral("CERVEZA CLUB"));
        Tocar(QStringLiteral("PLATOS"));
        for (int i = 0; i < bandejas; ++i)
            Tocar(QStringLiteral("BANDEJA PAISA"));
        Tocar(QStringLiteral("Pagar"));
        const double total = cervezas * 5000.0 + bandejas * 27000.0;
        capturaArriba(QStringLiteral("venta-%1").arg(dia));
        Tocar(QStringLiteral("Grabar el Saldo Efectivo ") + pesos(total));
        Tocar(QStringLiteral("Salir"));
        vendido += total;
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE Concepto = 'Ventas' AND Fecha = ?"), {FechaTrabajo()}).toDouble(),
                         vendido);
    }

    // The day's outflows, opened from the cash panel's cell: they read on either engine, with the
    // day's sales and its top-ups in the open tables.
    void egresos()
    {
        abrirMenu(QStringLiteral("Caja"), QStringLiteral("Movimiento de Caja"));
        auto* caja = qobject_cast<FrmCaja*>(Arriba());
        ASSERT_TRUE(caja);
        bool visto = false;
        TocarWidget(caja->celdas[PanelCaja::CyG], {En([&](QWidget* w) {
                        visto = true;
                        auto* egresos = qobject_cast<FrmCCyGG*>(w);
                        ASSERT_TRUE(egresos) << w->metaObject()->className();
                        EXPECT_EQ(egresos->LabelFecha->text(), FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy")));
                        EXPECT_GT(egresos->fgrComprasGastos->rows(), 1);
                        capturaArriba(QStringLiteral("egresos-%1").arg(dia));
                        Tocar(QStringLiteral("Salir"), {}, w);
                    })});
        EXPECT_TRUE(visto) << "the outflows open over the panel";
        Tocar(QStringLiteral("Salir"));
    }

    // The sign-in of the same day after a partial close, and of the next day after the final one:
    // a working date other than the computer's is said at the start and at the sign-in.
    // The first sign-in of an attendance date is welcomed. A working date nobody signed in on
    // yet, or one whose attendance closed, books the sign-in on the next date.
    void volver(const QDate& fecha)
    {
        const bool abierto = contar(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Fecha = ?"), {fecha}) > 0
                             && contar(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Fecha = ? AND Dia = 'Cerrado'"), {fecha}) == 0;
        const QDate asistencia = abierto ? fecha : fecha.addDays(1);
        const bool primera = contar(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Nombre = 'ADMINISTRADOR' AND Fecha = ? "
                                                   "AND Entrada IS NOT NULL"), {asistencia}) == 0;
        const QString otraFecha = QStringLiteral("La fecha de trabajo no coincide con la del PC");
        QList<Respuesta> alArrancar, alEntrar;
        // The welcome and the date's warning come in either order.
        const auto aceptar = En([](QWidget* caja) { Tocar(QStringLiteral("Aceptar"), {}, caja); });
        if (primera)
            alEntrar << aceptar;
        if (fecha != QDate::currentDate()) {
            alArrancar << Responder(QStringLiteral("Aceptar"), otraFecha);
            alEntrar << aceptar;
        }
        arrancarPrograma(alArrancar);
        Teclear(QStringLiteral("1012468"), nullptr, alEntrar);
        QApplication::processEvents();
        EXPECT_EQ(FechaTrabajo(), fecha);
    }

    // The partial close from the cash panel: its papers, and the program ends on the same date.
    void cierreParcial()
    {
        const QSet<QString> antes = papeles();
        const QString hoy = FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy"));
        abrirMenu(QStringLiteral("Caja"), QStringLiteral("Movimiento de Caja"));
        capturaArriba(QStringLiteral("caja-parcial-%1").arg(dia));
        Tocar(QStringLiteral("Cierrre Parcial"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("¿Esta seguro de Hacer Cierre Parcial?")),
                                                   Responder(QStringLiteral("Aceptar"), QStringLiteral("se trabaja con fecha ") + hoy)});
        EXPECT_GE(finales, 1) << "the partial close ends the program";
        terminar();
        parciales = impresos(antes);
        EXPECT_FALSE(parciales.isEmpty()) << "the partial close prints its papers";
        volver(QDate::fromString(hoy, QStringLiteral("dd/MM/yyyy")));
    }

    // The day's first cash count: notes for what the drawer holds. The record and the slip printed
    // with it agree on every figure.
    void entrega(double contado)
    {
        QList<QPair<int, int>> piezas;
        double resto = contado;
        for (int d : {50000, 20000, 10000, 5000, 2000, 1000})
            if (const int n = int(resto / d); n > 0) {
                piezas << qMakePair(d, n);
                resto -= double(n) * d;
            }
        ASSERT_EQ(resto, 0);
        const QSet<QString> antes = papeles();
        // No count window is left over from an earlier day of this process.
        EXPECT_EQ(Opciones::Abierta(QStringLiteral("Inventario de Valores en Efectivo")), nullptr);
        abrirMenu(QStringLiteral("Caja"), QStringLiteral("Movimiento de Caja"));
        auto* caja = qobject_cast<FrmCaja*>(Arriba());
        ASSERT_TRUE(caja);
        bool visto = false;
        const auto contar = [&](QWidget* w) {
            visto = true;
            for (const auto& [d, n] : piezas) {
                Tocar(QStringLiteral("$ ") + pesos(d), {}, w);
                Teclear(QString::number(n), w);
                Tocar(QStringLiteral("Agregar"), {}, w);
            }
            capturaArriba(QStringLiteral("entrega-%1").arg(dia));
            Tocar(QStringLiteral("Registrar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Esta Seguro que desea aprobar el valor de $") + pesos(contado))}, w);
        };
        // The count waits over the panel until it is registered.
        TocarWidget(caja->facturax, {En(contar)});
        ASSERT_TRUE(visto) << "the count opens over the panel";
        Tocar(QStringLiteral("Salir"));
        const auto fila = [this](const char* concepto) {
            return valor(QStringLiteral("SELECT Valor FROM EntrEfectivo WHERE Concepto = ? AND Fecha = ? ORDER BY ID DESC"),
                         {QString::fromLatin1(concepto), FechaTrabajo()}).toDouble();
        };
        EXPECT_DOUBLE_EQ(fila("Saldo Registrado"), contado);
        // What the drawer holds is what the day took: nothing counted twice, nothing missing.
        EXPECT_DOUBLE_EQ(fila("Saldo actual"), contado);
        EXPECT_DOUBLE_EQ(fila("Diferencia"), 0);
        const QString slip = papel(impresos(antes), QStringLiteral("Cierre Parcial"));
        const auto linea = [](const QString& rotulo, double v) { return rotulo + QLatin1Char(' ') + FormatoMoneda(v, true).simplified(); };
        for (const auto& [rotulo, v] : {std::pair{QStringLiteral("Saldo Incial"), fila("Saldo Inicial")},
                                        std::pair{QStringLiteral("Saldo Actual"), fila("Saldo actual")},
                                        std::pair{QStringLiteral("Saldo Registrado"), fila("Saldo Registrado")},
                                        std::pair{QStringLiteral("Diferencia"), fila("Diferencia")}})
            EXPECT_TRUE(slip.contains(linea(rotulo, v))) << linea(rotulo, v).toStdString() << "\n" << slip.toStdString();
    }

    // A prepaid wristband topped up in cash from "Abono Pre-Pago".
    void prepago(double monto)
    {
        abrirMenu(QStringLiteral("Caja"), QStringLiteral("Abono Pre-Pago"));
        auto* w = qobject_cast<frmRPrePago*>(Arriba());
        ASSERT_TRUE(w);
        TocarWidget(w->txtIdPrepago);
        Escribir(QStringLiteral("4455"));
        TocarWidget(w->txtValor);
        Escribir(QString::number(qlonglong(monto)));
        ASSERT_NO_FATAL_FAILURE(elegir(w->cmbTipoPrepago, QStringLiteral("01 - Manilla")));
        ASSERT_NO_FATAL_FAILURE(elegir(w->cmbEspecie, QStringLiteral("Efectivo")));
        capturaArriba(QStringLiteral("prepago-%1").arg(dia));
        Tocar(QStringLiteral("Grabar"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Registro Completo"))});
        Tocar(QStringLiteral("Cerrar"));
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM COMANCYG WHERE Concepto = 'Pago Proveedores' AND Fecha = ?"), {FechaTrabajo()}).toDouble(),
                         monto);
    }

    // The final close with every paper: the papers' figures are the stored ones, and the day's
    // voucher balances.
    void cierre(double efectivoPrepago)
    {
        const QSet<QString> antes = papeles();
        // The staff who came confirmed one by one on the attendance list, then the close.
        abrirMenu(QStringLiteral("Caja"), QStringLiteral("Movimiento de Caja"));
        auto* caja = qobject_cast<FrmCaja*>(Arriba());
        ASSERT_TRUE(caja);
        Tocar(QStringLiteral("Cierrre Final"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Confirmar asistencia del personal"))});
        ASSERT_TRUE(caja->areaAsistencia->isVisible());
        for (int f = 0; f < caja->msgAsistencia->rowCount(); ++f)
            if (caja->msgAsistencia->item(f, 0)->text() == QLatin1String("No"))
                caja->MarcarLinea(f);
        capturaArriba(QStringLiteral("asistencia-%1").arg(dia));
        Tocar(QStringLiteral("Asistencia Confirmada"));
        const QDate cerrado = FechaTrabajo();
        Tocar(QStringLiteral("Cierrre Final"),
              {Responder(QStringLiteral("Aceptar"), QStringLiteral("¿Esta seguro de Hacer Cierre Final?")),
               Responder(QStringLiteral("Aceptar"), QStringLiteral("se trabaja con fecha ") + cerrado.addDays(1).toString(QStringLiteral("dd/MM/yyyy")))});
        EXPECT_GE(finales, 1) << "the close ends the program";
        terminar();
        const QStringList textos = impresos(antes);
        const double ventas = valor(QStringLiteral("SELECT SUM(Valor) FROM CONGEN WHERE Fecha = ? AND Concepto = 'Ventas'"), {cerrado}).toDouble();
        EXPECT_DOUBLE_EQ(ventas, vendido) << "the day's sales went to history";
        // Each paper covers the whole day, the part before the partial close included.
        const QString cuadre = papel(textos, QStringLiteral("CUADRE DE CAJA"));
        EXPECT_TRUE(cuadre.contains(pesos(ventas))) << cuadre.toStdString();
        const QString comprobante = papel(textos, QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA"));
        EXPECT_TRUE(comprobante.contains(pesos(ventas))) << comprobante.toStdString();
        // The parties' movement of the day: the prepaid account by name, with the cash it took.
        EXPECT_TRUE(comprobante.contains(QStringLiteral("MOVIMIENTO TERCEROS PREPAGOS 2 1 ") + pesos(efectivoPrepago))) << comprobante.toStdString();
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Valor) FROM RVENT WHERE Fecha = ? AND Concepto = 'Pago Proveedores'"), {cerrado}).toDouble(),
                         efectivoPrepago);
        const QString relacion = papel(textos, QStringLiteral("RELACION"));
        EXPECT_TRUE(relacion.contains(pesos(ventas))) << relacion.toStdString();
        const QString lineas = papel(textos, QStringLiteral("VENTAS POR LINEA"));
        EXPECT_TRUE(lineas.contains(QStringLiteral("CERVEZA CLUB"))) << lineas.toStdString();
        libroCuadrado(cerrado);
        volver(cerrado.addDays(1));
        vendido = 0;
    }

    // The month closed over the two days from "Contabilidad": it asks first and says what it did;
    // the journal still balances, voucher by voucher and as a whole.
    void cierreMes()
    {
        Tocar(QStringLiteral("Contabilidad"));
        auto* w = qobject_cast<FrmRMes*>(Arriba());
        ASSERT_TRUE(w);
        Hacer(QStringLiteral("Cierre Mensual"), [w] { w->mnuCierreMensual->trigger(); },
              {Responder(QStringLiteral("Aceptar"), QStringLiteral("Cierre contable de"))});
        // Its result, in a notice that closes itself: done, and the year's journal balances.
        const auto ultimo = [] {
            const QStringList m = Mostrados();
            return m.isEmpty() ? QString() : m.last();
        };
        ASSERT_TRUE(Esperar([&] { return ultimo().contains(QStringLiteral("Proceso completo")); }, 10000)) << ultimo().toStdString();
        EXPECT_FALSE(ultimo().contains(QStringLiteral("no cuadra"))) << ultimo().toStdString();
        capturaArriba(QStringLiteral("cierre-mensual"));
        Tocar(QStringLiteral("Salir"));
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT Fecha, NumeroComp, SUM(Debito) AS d, SUM(Credito) AS c FROM Konta "
                                                       "GROUP BY Fecha, NumeroComp"));
        int comprobantes = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            ++comprobantes;
            EXPECT_NEAR(rs.Doble(QStringLiteral("d")), rs.Doble(QStringLiteral("c")), 0.005)
                << rs.Texto(QStringLiteral("Fecha")).toStdString() << " " << rs.Texto(QStringLiteral("NumeroComp")).toStdString();
        }
        EXPECT_GE(comprobantes, 3) << "two days and the carry-forward";
    }

    // Every voucher of the journal for the date has equal debits and credits, and is not empty.
    void libroCuadrado(const QDate& fecha)
    {
        Recordset rs = bd->Conn().Query(QStringLiteral("SELECT NumeroComp, SUM(Debito) AS d, SUM(Credito) AS c FROM Konta WHERE Fecha = ? "
                                                       "GROUP BY NumeroComp"), {fecha});
        int comprobantes = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            ++comprobantes;
            EXPECT_NEAR(rs.Doble(QStringLiteral("d")), rs.Doble(QStringLiteral("c")), 0.005) << rs.Texto(QStringLiteral("NumeroComp")).toStdString();
        }
        EXPECT_GT(comprobantes, 0) << "the close wrote the day's voucher";
    }

    // The cash the day opened with.
    double saldoInicial()
    {
        return valor(QStringLiteral("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")).toDouble();
    }

    void unDia(int cervezas, int bandejas)
    {
        ++dia;
        const double prepagado = 10000;
        // What the drawer opened with, before the day's sales and its partial close.
        const double apertura = saldoInicial();
        for (const auto& paso : std::initializer_list<std::function<void()>>{
                 [&] { venta(cervezas, bandejas); }, [&] { cierreParcial(); }, [&] { entrega(apertura + vendido); }, [&] { prepago(prepagado); },
                 [&] { remisiones(); }, [&] { egresos(); }, [&] { cierre(prepagado); }}) {
            paso();
            if (HasFailure())
                return;
        }
    }

    int dia = 0;
    double vendido = 0;
    QStringList parciales;
};

TEST_P(DosDias, DosDiasConTodosLosPapelesDelCierre)
{
    for (const auto& paso : std::initializer_list<std::function<void()>>{
             [&] { primerIngreso(); }, [&] { configurar(); }, [&] { productos(); }, [&] { arrozYSede(); }, [&] { unDia(2, 1); }, [&] { unDia(1, 1); }, [&] { cierreMes(); }}) {
        paso();
        if (HasFailure())
            return;
    }
}

INSTANCIAR_MOTORES(DosDias);

} // namespace
