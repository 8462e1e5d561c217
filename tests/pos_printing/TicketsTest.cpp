#include "AjustesPrueba.h"
#include "FixtureImpresionPos.h"
#include "orders/DAO_Acompanamientos.h"
#include "pos_printing/Tickets.h"

#include <QDateTime>
#include <QMap>
#include <functional>

namespace {

class Tickets : public PruebaImpresionPos {
protected:
    // Table 12: two burgers with a note (and a salad the bar prepares) and a beer.
    void pedidoMesa12()
    {
        clsComandas hamburguesa = linea(QStringLiteral("101"), 2, 1);
        hamburguesa.detalle = QStringLiteral("sin cebolla\r\n\r\nbien asada");
        QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("103"), 1)};
        dao.setCuentaMesa({hamburguesa, linea(QStringLiteral("102"), 1, 2)}, QStringLiteral("12"), acomp, 0, 0, 0, false);
    }
    qlonglong marcadas() { return contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'")); }
    // What saving an order told the person about its tickets: the order itself is saved, so a
    // ticket run that failed is shown, never raised as a failed save.
    QStringList avisosAlGuardar(const QString& mesa, const QVector<clsComandas>& lineas)
    {
        persona.mostrados.clear();
        EXPECT_EQ(errorDe([&] { guardar(mesa, lineas); }), QString());
        return persona.mostrados;
    }
    static QString sinComandas(const QString& por)
    {
        return QStringLiteral("El pedido quedó grabado, pero sus comandas no se imprimieron: ") + por;
    }
};

QStringList pie(const QString& atiende, int pedido)
{
    QStringList r{QStringLiteral("///////////////////////"), QStringLiteral("Atiende: ") + atiende,
                  QStringLiteral("Pedido ") + (pedido > 0 ? QString::number(pedido) : QString()), QStringLiteral("Fecha\\Hora: "),
                  QStringLiteral("15/03/2024 20:30:05")};
    for (int i = 0; i < 8; ++i)
        r << QStringLiteral(" ");
    return r;
}

TEST_P(Tickets, SavingAnOrderPrintsOneTicketPerAreaAsLaidOut)
{
    const int antes = int(control(QStringLiteral("Cantidad")).toInt());
    pedidoMesa12();
    const QString raya(43, u'-');
    // The kitchen's ticket: the empty line of the printer check, the table, the lines and notes.
    EXPECT_EQ(lineasDe(QStringLiteral("Cocina")),
              QStringList({"", "///////////////////////", " ", " ", " ", "MESA Nº: 12", "///////////////////////", raya, "2 HAMBURGUESA",
                           "-> SIN CEBOLLA", "-> BIEN ASADA"})
                  + pie(QStringLiteral("LUIS"), antes + 1));
    // The bar's ticket takes the next number; then the salad the bar prepares for the burger,
    // naming the kitchen's ticket.
    ASSERT_EQ(impresoras.De(QStringLiteral("Bar")).size(), 2);
    EXPECT_EQ(lineasDe(QStringLiteral("Bar"), 0),
              QStringList({"", "///////////////////////", " ", " ", " ", "MESA Nº: 12", "///////////////////////", raya, "1 CERVEZA"})
                  + pie(QStringLiteral("LUIS"), antes + 2));
    EXPECT_EQ(lineasDe(QStringLiteral("Bar"), 1),
              QStringList({"", "///////////////////////", " ", " ", " ", "Acompañamiento", "MESA Nº: 12", "///////////////////////", raya,
                           "2 ENSALADA", "ACOMPAÑANTE DE", "HAMBURGUESA"})
                  + pie(QStringLiteral("LUIS"), antes + 1));
    // Fonts: the ticket face, plain, the table line twice as high.
    for (const TextoImpreso& t : impresoras.De(QStringLiteral("Cocina")).first().textos) {
        EXPECT_EQ(t.fuente, QStringLiteral("Courier 17 CPI"));
        EXPECT_FALSE(t.negrita);
        if (t.texto.startsWith(QStringLiteral("MESA"))) {
            EXPECT_DOUBLE_EQ(t.tamano, 16);
        } else if (t.texto.contains(QStringLiteral("HAMBURGUESA"))) {
            EXPECT_DOUBLE_EQ(t.tamano, 12);
        }
    }
    EXPECT_EQ(marcadas(), 0);
    // Nothing left to print: another run prints nothing and draws no number.
    EXPECT_EQ(imprimir().ComandaFactura(QStringLiteral("12"), QStringLiteral("LUIS"), 0, false), 0);
    EXPECT_EQ(impresoras.Documentos().size(), 3);
    EXPECT_EQ(control(QStringLiteral("Cantidad")).toInt(), antes + 2);
}

TEST_P(Tickets, EveryTicketOfACounterOrderCallsTheTurnItsInvoicePrints)
{
    // Counter sale 1005 is turn 4 on its invoice: the kitchen's burger, the bar's beer and the
    // salad the bar prepares for the burger all call turn 4.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimirTurno = true; });
    QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("103"), 1)};
    dao.setCuentaMesa({linea(QStringLiteral("101"), 1, 1), linea(QStringLiteral("102"), 1, 2)}, QStringLiteral("1005"), acomp, 0, 0, 0,
                      false);
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimirTurno = false; });
    ASSERT_EQ(impresoras.De(QStringLiteral("Bar")).size(), 2);
    for (const QStringList& ticket : {lineasDe(QStringLiteral("Cocina")), lineasDe(QStringLiteral("Bar"), 0), lineasDe(QStringLiteral("Bar"), 1)}) {
        EXPECT_TRUE(ticket.contains(QStringLiteral("TURNO Nº:  4 "))) << ticket.join(u'|').toStdString();
        EXPECT_FALSE(ticket.contains(QStringLiteral("TURNO Nº:  5 "))) << ticket.join(u'|').toStdString();
    }
}

TEST_P(Tickets, CopiesGoToEveryPassWithOneNumber)
{
    struct Caso {
        int numeroDeComandas;
        bool respaldo;
        const char* segunda;
        int cocina, respaldoImpresas;
    };
    // A missing, empty or zero copy count prints one copy.
    const Caso casos[] = {{0, false, "Ninguna", 1, 0}, {-3, false, "Ninguna", 1, 0}, {2, true, "Bar", 2, 2}, {2, true, "Ninguna", 2, 0},
                          {1, false, "Bar", 1, 0}};
    for (const Caso& c : casos) {
        ImpresoraMemoria::Limpiar();
        FijarAjuste([&](Ajustes& a) { a.impresion.NumeroDeComandas = qint16(c.numeroDeComandas); });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirCopiaComandaRespaldo = c.respaldo; });
        RegistroRutaImpresion cocina = ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina"));
        cocina.Vr = QString::fromLatin1(c.segunda);
        ImpresorasNegocio = {cocina};
        guardar(QStringLiteral("7"), {linea(QStringLiteral("101"), 1)});
        const QList<DocumentoImpreso> enCocina = impresoras.De(QStringLiteral("Cocina"));
        EXPECT_EQ(enCocina.size(), c.cocina) << c.numeroDeComandas;
        EXPECT_EQ(impresoras.De(QStringLiteral("Bar")).size(), c.respaldoImpresas) << c.numeroDeComandas;
        for (const DocumentoImpreso& d : impresoras.Documentos())
            EXPECT_EQ(d.lineas.filter(QStringLiteral("Pedido ")), enCocina.first().lineas.filter(QStringLiteral("Pedido ")));
        EXPECT_EQ(marcadas(), 0);
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    }
}

TEST_P(Tickets, AnAreaWithoutAFirstPrinterIsLeftOutAlone)
{
    RegistroRutaImpresion sinImpresora = ruta(QStringLiteral("COCINA"), QString());
    // Routes are ordered by printer name: the empty one comes first and used to stop them all.
    ImpresorasNegocio = {sinImpresora, ruta(QStringLiteral("BAR"), QStringLiteral("Bar"))};
    // The order is saved; the run then says which area got no ticket.
    EXPECT_EQ(avisosAlGuardar(QStringLiteral("3"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)}),
              QStringList{sinComandas(QStringLiteral("El área COCINA no tiene impresora: sus productos no se imprimieron."))});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '3' AND Concepto = 'Ventas'")), 2);
    EXPECT_EQ(impresoras.De(QStringLiteral("Bar")).size(), 1);
    EXPECT_TRUE(impresoras.De(QStringLiteral("Cocina")).isEmpty());
    EXPECT_EQ(marcadas(), 1);   // the burger waits for its area to get a printer

    // Once its account is paid the burger is no ticket any more: the table's next order, with
    // the kitchen's printer back, prints only what it ordered.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = 7 WHERE IdMesa = '3' AND Concepto = 'Ventas'"));
    ImpresorasNegocio = {ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina")), ruta(QStringLiteral("BAR"), QStringLiteral("Bar"))};
    EXPECT_TRUE(avisosAlGuardar(QStringLiteral("3"), {linea(QStringLiteral("102"), 1)}).isEmpty());
    EXPECT_TRUE(impresoras.De(QStringLiteral("Cocina")).isEmpty());
    EXPECT_EQ(impresoras.De(QStringLiteral("Bar")).size(), 2);
}

// However many lines a run printed, those lose their mark and the one whose area has no printer
// keeps it for the next run.
TEST_P(Tickets, PrintedLinesLoseTheirMarkAndTheOthersKeepItWhateverTheirNumber)
{
    ImpresorasNegocio = {ruta(QStringLiteral("COCINA"), QString()), ruta(QStringLiteral("BAR"), QStringLiteral("Bar"))};
    for (const int bebidas : {1, 16, 17, 40}) {
        const QString mesa = QString::number(100 + bebidas);
        QVector<clsComandas> lineas{linea(QStringLiteral("101"), 1)};
        for (int i = 0; i < bebidas; ++i)
            lineas << linea(QStringLiteral("102"), 1);
        EXPECT_EQ(avisosAlGuardar(mesa, lineas).size(), 1) << bebidas;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND ImprM = ' '"), {mesa}), bebidas) << bebidas;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND ImprM = 'X' AND CodigoAB = '101'"), {mesa}), 1)
            << bebidas;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND ImprM LIKE 'P%'"), {mesa}), 0) << bebidas;
    }
}

TEST_P(Tickets, AFailingPrinterHandsTheTicketOnAndSaysSo)
{
    struct Caso {
        const char* nombre;
        QStringList fallan;
        const char* segunda;
        const char* imprime;        // nullptr: none could
        QStringList encabezado;     // lines above the ticket's own
        bool aviso;
    };
    const Caso casos[] = {
        {"the area's printer", {}, "Ninguna", "Cocina", {""}, false},
        {"its second printer, under an error line", {"Cocina"}, "Bar", "Bar", {"", "Error en Impresora Bar"}, false},
        {"the invoice printer, telling the person", {"Cocina"}, "Ninguna", "Caja", {"Error en Impresora Caja"}, true},
        {"the invoice printer after both", {"Cocina", "Bar"}, "Bar", "Caja", {"Error en Impresora Caja"}, true},
        {"none", {"Cocina", "Bar", "Caja"}, "Bar", nullptr, {}, false},
    };
    for (const Caso& c : casos) {
        ImpresoraMemoria::Limpiar();
        for (const QString& f : c.fallan)
            ImpresoraMemoria::MarcarFallida(f);
        RegistroRutaImpresion cocina = ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina"));
        cocina.Vr = QString::fromLatin1(c.segunda);
        ImpresorasNegocio = {cocina};
        const QStringList avisos = avisosAlGuardar(QStringLiteral("9"), {linea(QStringLiteral("101"), 1)});
        for (const QString& f : c.fallan)
            ImpresoraMemoria::MarcarFallida(f, false);
        QList<DocumentoImpreso> impresos;
        for (const DocumentoImpreso& d : impresoras.Documentos())
            if (!d.cancelado)
                impresos << d;
        if (!c.imprime) {
            EXPECT_TRUE(impresos.isEmpty()) << c.nombre;
            EXPECT_EQ(marcadas(), 1) << c.nombre;
            EXPECT_EQ(avisos, QStringList{sinComandas(QStringLiteral(
                                  "No se pudo imprimir la comanda de COCINA: La impresora Cocina no responde; "
                                  "La impresora Bar no responde; La impresora Caja no responde. Sus productos siguen "
                                  "pendientes y saldrán con la próxima comanda."))});
            // The next run, with the printer back, prints the waiting line once.
            imprimir().ComandaFactura(QStringLiteral("9"), QStringLiteral("LUIS"), 0, false);
            EXPECT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), 1);
            EXPECT_TRUE(impresoras.De(QStringLiteral("Cocina")).first().Texto().contains(QStringLiteral("1 HAMBURGUESA")));
            EXPECT_EQ(marcadas(), 0);
        } else {
            ASSERT_EQ(impresos.size(), 1) << c.nombre;
            EXPECT_EQ(impresos[0].impresora, QString::fromLatin1(c.imprime)) << c.nombre;
            EXPECT_EQ(impresos[0].lineas.mid(0, c.encabezado.size()), c.encabezado) << c.nombre;
            EXPECT_EQ(impresos[0].lineas.value(c.encabezado.size()), QStringLiteral("///////////////////////")) << c.nombre;
            EXPECT_EQ(avisos,
                      c.aviso ? QStringList{QStringLiteral("Error al imprimir, La impresora no esta disponible")} : QStringList()) << c.nombre;
            EXPECT_EQ(marcadas(), 0) << c.nombre;
        }
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    }
}

// A burger whose ticket waited (its order was stored without a run) keeps its salad: the table's
// next order, with no side dish of its own, prints both the burger and the salad the bar prepares.
TEST_P(Tickets, AWaitingLinesSideDishPrintsWithTheTablesNextOrder)
{
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    pedidoMesa12();
    ASSERT_TRUE(ImpresoraMemoria::Documentos().isEmpty());
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda = QStringLiteral("Impresora"); });
    guardar(QStringLiteral("12"), {linea(QStringLiteral("102"), 1)});
    EXPECT_TRUE(unico(QStringLiteral("Cocina")).contains(QStringLiteral("2 HAMBURGUESA")));
    const QList<DocumentoImpreso> bar = impresoras.De(QStringLiteral("Bar"));
    ASSERT_EQ(bar.size(), 2);
    EXPECT_TRUE(bar[1].Texto().contains(QStringLiteral("2 ENSALADA"))) << bar[1].Texto().toStdString();
    EXPECT_EQ(marcadas(), 0);
}

// The first tickets of a run to different printers go out together, yet every printer gets the
// run's tickets in the run's order: a ticket handed on to another area's printer, or its backup
// copy there, comes before that area's own ticket, as when they went one after another.
TEST_P(Tickets, EveryPrinterGetsARunsTicketsInTheRunsOrderWhateverFailed)
{
    struct Caso {
        const char* nombre;
        QStringList fallan;
        const char* segundaCocina;
        const char* segundaBar;
        bool respaldo;
        QStringList cocina, bar, caja;   // each document: "(error) " when under an error line, then its product
    };
    const Caso casos[] = {
        {"all print", {}, "Ninguna", "Ninguna", false, {"1 HAMBURGUESA"}, {"1 CERVEZA"}, {}},
        {"the kitchen's goes to the bar first", {"Cocina"}, "Bar", "Ninguna", false, {}, {"(error) 1 HAMBURGUESA", "1 CERVEZA"}, {}},
        {"the bar's goes to the kitchen after its own", {"Bar"}, "Ninguna", "Cocina", false, {"1 HAMBURGUESA", "(error) 1 CERVEZA"}, {}, {}},
        {"the kitchen's goes to the till", {"Cocina"}, "Ninguna", "Ninguna", false, {}, {"1 CERVEZA"}, {"(error) 1 HAMBURGUESA"}},
        {"a backup copy on the bar", {}, "Bar", "Ninguna", true, {"1 HAMBURGUESA"}, {"1 HAMBURGUESA", "1 CERVEZA"}, {}},
    };
    const auto resumen = [](const QString& impresora) {
        QStringList r;
        for (const DocumentoImpreso& d : ImpresoraMemoria::Documentos())
            if (d.impresora == impresora && !d.cancelado)
                r << (d.lineas.filter(QStringLiteral("Error en Impresora")).isEmpty() ? QString() : QStringLiteral("(error) "))
                         + (d.lineas.filter(QStringLiteral("HAMBURGUESA")) + d.lineas.filter(QStringLiteral("CERVEZA"))).value(0);
        return r;
    };
    for (const Caso& c : casos) {
        ImpresoraMemoria::Limpiar();
        for (const QString& f : c.fallan)
            ImpresoraMemoria::MarcarFallida(f);
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirCopiaComandaRespaldo = c.respaldo; });
        RegistroRutaImpresion cocina = ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina")), bar = ruta(QStringLiteral("BAR"), QStringLiteral("Bar"));
        cocina.Vr = QString::fromLatin1(c.segundaCocina);
        bar.Vr = QString::fromLatin1(c.segundaBar);
        ImpresorasNegocio = {cocina, bar};
        avisosAlGuardar(QStringLiteral("8"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
        for (const QString& f : c.fallan)
            ImpresoraMemoria::MarcarFallida(f, false);
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirCopiaComandaRespaldo = false; });
        EXPECT_EQ(resumen(QStringLiteral("Cocina")), c.cocina) << c.nombre;
        EXPECT_EQ(resumen(QStringLiteral("Bar")), c.bar) << c.nombre;
        EXPECT_EQ(resumen(QStringLiteral("Caja")), c.caja) << c.nombre;
        EXPECT_EQ(marcadas(), 0) << c.nombre;
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    }
}

// A run makes one ticket per waiter of each area with a printer: the lines of the waiter who runs
// it, or of nobody, under that waiter; anyone else's under their nick, else their name, written
// exactly (a name in other letter case is another waiter). The tickets take consecutive numbers
// and the counter stops at the last of them.
TEST_P(Tickets, EachTicketOfARunTakesTheNextNumber)
{
    struct Linea {
        const char* codigo;
        const char* mesero;
        const char* nick;
    };
    struct Caso {
        QVector<Linea> lineas;
        bool cocinaConImpresora;
        QStringList atiende;   // of the tickets, in their order
    };
    const QVector<Linea> variados{{"101", "LUIS MESERO", "LUIS"}, {"101", "ANA CAJERA", "ANA"}, {"101", "", ""},
                                  {"102", "luis", "luis"},         {"102", "LUIS MESERO", ""},   {"102", "PEDRO", "LUIS"}};
    const Caso casos[] = {
        {{{"101", "LUIS MESERO", "LUIS"}, {"102", "LUIS MESERO", "LUIS"}}, true, {"LUIS", "LUIS"}},
        {variados, true, {"LUIS", "ANA", "luis", "LUIS MESERO", "LUIS"}},
        {variados, false, {"luis", "LUIS MESERO", "LUIS"}},
    };
    for (const Caso& c : casos) {
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
        ImpresoraMemoria::Limpiar();
        ImpresorasNegocio = {ruta(QStringLiteral("COCINA"), c.cocinaConImpresora ? QStringLiteral("Cocina") : QString()),
                             ruta(QStringLiteral("BAR"), QStringLiteral("Bar"))};
        QVector<clsComandas> lineas;
        for (const Linea& l : c.lineas) {
            lineas << linea(QString::fromLatin1(l.codigo), 1);
            lineas.last().Mesero = QString::fromLatin1(l.mesero);
            lineas.last().nick = QString::fromLatin1(l.nick);
        }
        QVector<clsAcompanamientos> ninguno;
        dao.setCuentaMesa(lineas, QStringLiteral("9"), ninguno, 0, 0, 0, true);   // stored; the run comes below
        const int antes = control(QStringLiteral("Cantidad")).toInt();
        errorDe([&] { imprimir().ComandaFactura(QStringLiteral("9"), QStringLiteral("LUIS"), 0, false); });
        QStringList atiende, pedidos, esperados;
        // The kitchen's tickets, then the bar's: each printer's come in the run's order (the
        // first ticket of each printer goes out together with the other printer's).
        for (const DocumentoImpreso& d : impresoras.De(QStringLiteral("Cocina")) + impresoras.De(QStringLiteral("Bar"))) {
            atiende << d.lineas.filter(QStringLiteral("Atiende: ")).value(0).mid(9);
            pedidos << d.lineas.filter(QStringLiteral("Pedido ")).value(0);
        }
        for (int i = 1; i <= c.atiende.size(); ++i)
            esperados << QStringLiteral("Pedido %1").arg(antes + i);
        EXPECT_EQ(atiende, c.atiende);
        EXPECT_EQ(pedidos, esperados);
        EXPECT_EQ(control(QStringLiteral("Cantidad")).toInt(), antes + c.atiende.size());
    }
}

// Two terminals save lines on table 5 at the same moment: the cashier's ticket run starts while
// the waiter's is still printing (its kitchen printer failed over to the till, the box on screen).
// Each line prints once, on the ticket of the run that claimed it, under its own waiter.
TEST_P(Tickets, TwoTerminalsSavingOneTableAtOncePrintEachLineOnce)
{
    struct Cajera : PersonaGuionada {
        std::function<void()> alInformar;
        void Informar(const QString& t, const QString& ti) override
        {
            PersonaGuionada::Informar(t, ti);
            if (auto f = std::exchange(alInformar, {}))
                f();
        }
    } cajera;
    auto caja = bd->OtraConexion();
    clsComandas cerveza = linea(QStringLiteral("102"), 1);
    cerveza.Mesero = QStringLiteral("ANA CAJERA");
    cerveza.nick = QStringLiteral("ANA");
    QVector<clsAcompanamientos> ninguno;
    ConnAdmin = caja.get();
    dao.setCuentaMesa({cerveza}, QStringLiteral("5"), ninguno, 0, 0, 0, true);   // stored; its run comes below
    ConnAdmin = &Conn();
    cajera.alInformar = [&] {
        ConnAdmin = caja.get();
        imprimir().ComandaFactura(QStringLiteral("5"), QStringLiteral("ANA"), 0, false);
        ConnAdmin = &Conn();
    };
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Cocina"));
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)});   // Luis's burger
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Cocina"), false);
    EXPECT_EQ(cajera.mostrados, QStringList{QStringLiteral("Error al imprimir, La impresora no esta disponible")});

    QMap<QString, QStringList> atiende;   // product -> the waiter line of every ticket that carried it
    for (const DocumentoImpreso& d : impresoras.Documentos())
        for (const char* producto : {"HAMBURGUESA", "CERVEZA"})
            if (!d.cancelado && d.Texto().contains(QString::fromLatin1(producto)))
                atiende[QString::fromLatin1(producto)] << d.lineas.filter(QStringLiteral("Atiende: "));
    EXPECT_EQ(atiende.value(QStringLiteral("HAMBURGUESA")), QStringList{QStringLiteral("Atiende: LUIS")});
    EXPECT_EQ(atiende.value(QStringLiteral("CERVEZA")), QStringList{QStringLiteral("Atiende: ANA")});
    EXPECT_EQ(marcadas(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM LIKE 'P%'")), 0);
}

// A run that claimed lines and never ended (its terminal went down in the middle) leaves them
// claimed; they are taken again once the claim is ten minutes old, never while it is fresh.
TEST_P(Tickets, LinesClaimedByARunThatNeverEndedArePrintedLater)
{
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });   // stored without their run
    guardar(QStringLiteral("6"), {linea(QStringLiteral("101"), 1)});
    const auto reclamo = [](qint64 hace) {
        return QStringLiteral("PX%1-caida").arg(QDateTime::currentSecsSinceEpoch() - hace, 10, 10, QChar(u'0'));
    };
    for (const auto& [hace, imprime] : {std::pair{30, false}, std::pair{660, true}}) {
        ImpresoraMemoria::Limpiar();
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET ImprM = ? WHERE IdMesa = '6' AND Concepto = 'Ventas'"), {reclamo(hace)});
        imprimir().ComandaFactura(QStringLiteral("6"), QStringLiteral("LUIS"), 0, false);
        EXPECT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), imprime ? 1 : 0) << hace;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '6' AND ImprM = ' '")), imprime ? 1 : 0) << hace;
    }
}

TEST_P(Tickets, APrinterTheSystemNoLongerHasFallsBackToTheInvoicePrinter)
{
    ImpresorasNegocio = {ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina Vieja"))};
    guardar(QStringLiteral("4"), {linea(QStringLiteral("101"), 1)});
    const QStringList caja = lineasDe(QStringLiteral("Caja"));
    ASSERT_FALSE(caja.isEmpty());
    EXPECT_EQ(caja.first(), QStringLiteral("Error en Impresora Caja"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Error al imprimir, La impresora no esta disponible"));
    EXPECT_EQ(marcadas(), 0);
}

TEST_P(Tickets, NoPrinterAtAllPrintsNothingKeepsTheMarksAndSaysSoOnce)
{
    ImpresorasPrueba ninguna(QStringList{});
    // The areas' queues are gone and there is no invoice printer to fall back on.
    const QString pendientes = QStringLiteral(" Sus productos siguen pendientes y saldrán con la próxima comanda.");
    EXPECT_EQ(avisosAlGuardar(QStringLiteral("4"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)}),
              QStringList{sinComandas(QStringLiteral("No se pudo imprimir la comanda de COCINA: La impresora Cocina no está instalada.")
                                      + pendientes + QStringLiteral("\nNo se pudo imprimir la comanda de BAR: La impresora Bar no está instalada.")
                                      + pendientes)});
    EXPECT_TRUE(ImpresoraMemoria::Documentos().isEmpty());
    EXPECT_EQ(marcadas(), 2);
}

TEST_P(Tickets, DeletedLinesGetACancellationTicket)
{
    guardar(QStringLiteral("12"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 2)});
    ImpresoraMemoria::Limpiar();
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET ImprM = 'B' WHERE CodigoAB = '102'"));
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimirTurno = true; });   // a room table never shows a turn
    EXPECT_GT(imprimir().EliminaComandaFactura(QStringLiteral("12"), QStringLiteral("se cayó"), 0, false), 0);
    EXPECT_TRUE(impresoras.De(QStringLiteral("Cocina")).isEmpty());
    QStringList esperadas{"", "///////////////////////", "ANULADO !!!!", "MESA Nº: 12", "///////////////////////",
                          QString(43, u'-'), "2 CERVEZA", "///////////////////////", "Responsable: ANA CAJERA",
                          "Fecha\\Hora: ", "15/03/2024 20:30:05"};
    for (int i = 0; i < 8; ++i)
        esperadas << QStringLiteral(" ");
    EXPECT_EQ(lineasDe(QStringLiteral("Bar")), esperadas);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'B'")), 0);
}

TEST_P(Tickets, AVoidedLineVoucherGoesToItsAreaOrToTheInvoicePrinter)
{
    imprimir().valeAnulacion(-2, QStringLiteral("Cerveza michelada"), QStringLiteral("12"), QStringLiteral("Luis Mesero"),
                             QStringLiteral("20:10:00"), QStringLiteral("bar"));
    EXPECT_EQ(lineasDe(QStringLiteral("Bar")),
              (QStringList{"", "", "ANULADO !!!!", "==========================", "  2 CERVEZA", "  MICHELADA", "Nº MESA:   12",
                           "Responsable: ", "     LUIS MESERO", "Eliminado por: ", "ANA CAJERA",
                           ".........................................................", "Comandado a las: ", "15/03/2024 20:10:00",
                           "Eliminado a las: ", "15/03/2024 20:30:05", "==========================="}));
    // A business line without a route: the invoice printer, not whichever printer comes first.
    imprimir().valeAnulacion(1, QStringLiteral("Torta"), QStringLiteral("3"), QStringLiteral("Luis"), QStringLiteral("20:00:00"),
                             QStringLiteral("PASTELERIA"));
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
}

TEST_P(Tickets, SettingsThatAreNoNumbersFallBackToTheirDefaults)
{
    struct Caso {
        const char* copias;
        const char* columnas;
        int copiasImpresas, columnasRollo;
    };
    const Caso casos[] = {{"dos", "ancho", 1, 42}, {"", "", 1, 42}, {"0", "300", 1, 42}, {"2", "48", 2, 48}, {"-1", "32", 1, 32}};
    DAO_XX0100 ajustes;
    for (const Caso& c : casos) {
        ajustes.setVariable(QStringLiteral("Numero De Comandas"), QString::fromLatin1(c.copias));
        ajustes.setVariable(QStringLiteral("Columnas Rollo Impresora"), QString::fromLatin1(c.columnas));
        ajustes.setVariable(QStringLiteral("IMPRIME COCINA"), QStringLiteral("Cocina"), QStringLiteral("Ninguna"));
        VariablesEntorno2();
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda = QStringLiteral("Impresora"); });   // reloaded with the rest: tickets at saving
        EXPECT_EQ(::ajustes().impresion.ColumnasRolloImpresora, c.columnasRollo) << c.columnas;
        ImpresoraMemoria::Limpiar();
        guardar(QStringLiteral("7"), {linea(QStringLiteral("101"), 1)});
        EXPECT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), c.copiasImpresas) << c.copias;
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    }
    FijarAjuste([&](Ajustes& a) { a.impresion.ColumnasRolloImpresora = 42; });
}

TEST(LineaDeMesa, OneTurnFormulaForCounterSalesOnly)
{
    struct Caso {
        const char* mesa;
        bool turno, localizador, conLocalizador;
        const char* linea;
    };
    const Caso casos[] = {
        {"12", false, false, true, "MESA Nº: 12"},
        {"12", true, false, true, "MESA Nº: 12"},                 // a room table has no turn
        {"1005", true, false, true, "TURNO Nº:  4 "},             // the turn the invoice prints
        {"1005", false, false, true, "MESA Nº: 1005"},
        {"2003", false, false, true, "Domicilio Nº:  3 "},
        {"2003", true, false, false, "Domicilio Nº:  3 "},
        {"2000", false, false, true, "MESA Nº: 2000"},
        {"ESPERA 3", true, false, true, "MESA Nº: ESPERA 3"},
        {"1005", true, true, true, "LOCALIZADOR Nº: 1005"},
        {"1005", true, true, false, "TURNO Nº:  4 "},              // cancellations never show a locator
    };
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimirTurno = c.turno; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionLocalizador = c.localizador; });
        EXPECT_EQ(TicketsPos::LineaMesa(QString::fromLatin1(c.mesa), c.conLocalizador), QString::fromUtf8(c.linea)) << c.mesa;
    }
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimirTurno = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionLocalizador = false; });
}

INSTANCIAR_MOTORES(Tickets);

} // namespace
