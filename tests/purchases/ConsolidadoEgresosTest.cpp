// The day's and the month's outflows in blocks, the deletion of a line from them, the printed
// list and the quick expense.
#include "AjustesPrueba.h"
#include "purchases/FixtureCompras.h"
#include "ImpresorasPrueba.h"
#include "parties/DAO_CxPg.h"
#include "purchases/ConsolidadoEgresos.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/GastoRapido.h"
#include "purchases/GrabacionFacturaCompra.h"
#include "purchases/RelacionEgresos.h"
#include "shell/clsAccesoUsuario.h"

namespace {

namespace ce = ConsolidadoEgresos;
using Tipo = FilaConsolidado::Tipo;

// diaCompleto fills the working day with one row for every outflow block. buscar and total then
// locate rows by their type and their second cell.
class ConsolidadoSalidas : public PruebaCompras {
protected:
    // A day with a row of every block: a credit invoice of two lines, a quick expense, a sales
    // discount, two transfers, a supplier payment and a payment received on an account.
    void diaCompleto()
    {
        const RegistroTercero p = proveedor(QStringLiteral("AVICOLA SANTA FE"), QStringLiteral("900777"));
        FacturaCompraGrabar f;
        f.Numero = QStringLiteral("FV-7");
        f.Especie = QStringLiteral("Crédito");
        f.Proveedor = p;
        for (const char* n : {"POLLO", "HUEVOS"}) {
            LineaFacturaCompra l;
            l.Nombre = QString::fromLatin1(n);
            l.Cantidad = QStringLiteral("2");
            l.Impuesto = QStringLiteral("Excento");
            l.VrImp = QStringLiteral("0");
            // Each exempt line has a base and total of 50000, so the invoice summary later reads
            // 100.000.
            l.Base = l.Total = QStringLiteral("50000");
            f.Lineas << l;
        }
        ASSERT_TRUE(GrabacionFacturaCompra::Grabar(f).Grabada);
        // A flag of true here makes the ASEO line show "Tarjeta" in the view. The quick-expense
        // test passes false and gets Efectivo stored.
        ASSERT_EQ(GastosRapidos::Grabar({QStringLiteral("Aseo"), QStringLiteral("5195"), QStringLiteral("1"), QStringLiteral("12000"),
                                         QStringLiteral("Jabon"), true}),
                  GastosRapidos::Resultado::Grabado);
        Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Especie, Estado, IdFactura, "
                                      "Concepto, Mesero) VALUES ('87', 'Descuentos en Ventas', 1, 4000, ?, '13:00:00', 'Efectivo', 'Cancelado', "
                                      "'25', 'Descuentos en Ventas', 'ANA')"),
                       {FechaTrabajoTexto()});
        DAO_ComanCyG dao;
        // One transfer of 100000 goes out and one of 30000 comes in. They net to -100000 + 30000 =
        // -70.000 in the transfers total.
        ASSERT_TRUE(dao.RegistrarTraslado(QStringLiteral("ENTREGAR EFECTIVO"), Dinero::DePesos(100000), QStringLiteral("Banco")));
        ASSERT_TRUE(dao.RegistrarTraslado(QStringLiteral("RECIBIR EFECTIVO"), Dinero::DePesos(30000), QStringLiteral("Base")));
        // Both rows carry the concept "Pago Proveedores", yet the tests below expect the -60000
        // row under the supplier-payments total and the 15000 "Cuenta Por Cobrar" row under the
        // third-party total.
        for (const auto& [nombre, valor] : {std::pair{"Pago Proveedores", -60000.0}, std::pair{"Cuenta Por Cobrar", 15000.0}})
            Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Especie, Estado, IdFactura, "
                                          "Concepto, Mesero, Detalle) VALUES ('88', ?, 1, ?, ?, '14:00:00', 'Efectivo', 'Cancelado', '0', "
                                          "'Pago Proveedores', 'ANA', 'CARNES')"),
                           {QString::fromLatin1(nombre), valor, FechaTrabajoTexto()});
    }
    // Returns the first row whose type matches and whose second cell is exactly equal, case
    // included, or -1 when none is found.
    static int buscar(const Consolidado& c, const QString& producto, Tipo tipo = Tipo::Linea)
    {
        for (int i = 0; i < c.Filas.size(); ++i)
            if (c.Filas[i].tipo == tipo && c.Filas[i].Celdas.value(1) == producto)
                return i;
        return -1;
    }
    static const FilaConsolidado* total(const Consolidado& c, const char* etiqueta)
    {
        // Returns nullptr when the total is missing, so callers can ASSERT before reading its
        // cells.
        const int i = buscar(c, QString::fromLatin1(etiqueta), Tipo::Total);
        return i < 0 ? nullptr : &c.Filas[i];
    }
};

TEST_P(ConsolidadoSalidas, ADayWithEveryBlock)
{
    diaCompleto();
    const Consolidado c = ce::LeerDia(FechaTrabajo(), FechaTrabajo());
    // A day view has 11 columns, while the month view has 9.
    ASSERT_EQ(c.Titulos.size(), 11);
    EXPECT_EQ(c.Titulos.value(6), QStringLiteral("Control"));
    EXPECT_EQ(c.NombreArchivo, QStringLiteral("Consolidado Egresos Día 09/03/2024"));
    struct Caso {
        const char* etiqueta;
        const char* cantidad;
        const char* valor;
        quint32 color;
    };
    // Labels match exactly, trailing blanks included: the supplier-payments total has two trailing
    // blanks in the day view and one in the month view. Total Compras y Gastos is 112.000, that is
    // 100.000 from the invoice plus 12.000 from the quick expense.
    const Caso casos[] = {
        {"Total Compras y Gastos", "5", "112.000", ce::Verde},
        {"Valor Neto Descuentos", "1", "4.000", ce::Cian},
        {"Valor Neto Traslados Efectivo", "2", "-70.000", ce::Magenta},
        {"Valor Neto Pago Proveedores  ", "1", "-60.000", ce::Amarillo},
        {"Valor Neto Pagos Terceros  ", "1", "15.000", ce::Rojo},
    };
    // Each total must come after the previous one, which fixes the block order, and each must be
    // followed by a separator; this relies on no total being the last row.
    int anterior = -1;
    for (const Caso& k : casos) {
        const int i = buscar(c, QString::fromLatin1(k.etiqueta), Tipo::Total);
        ASSERT_GT(i, anterior) << k.etiqueta;
        anterior = i;
        EXPECT_EQ(c.Filas[i].Celdas[0], QString::fromLatin1(k.cantidad)) << k.etiqueta;
        EXPECT_EQ(c.Filas[i].Celdas[2], QString::fromLatin1(k.valor)) << k.etiqueta;
        EXPECT_EQ(c.Filas[i].Color, k.color) << k.etiqueta;
        EXPECT_EQ(c.Filas[i + 1].tipo, Tipo::Separador);
    }
    // The invoice shows through its summary, green, before its hidden white lines.
    const int resumen = buscar(c, QStringLiteral("AVICOLA SANTA FE"), Tipo::Resumen);
    ASSERT_GE(resumen, 0);
    EXPECT_EQ(c.Filas[resumen].Celdas[4], QStringLiteral("Factura N° FV-7"));
    EXPECT_EQ(c.Filas[resumen].Color, ce::Verde);
    EXPECT_EQ(c.Filas[resumen].Celdas[2], QStringLiteral("100.000"));
    // LineasDeResumen returns the row indices of the invoice lines under the summary: both lines
    // come after it, are hidden, and are drawn in white.
    const QVector<int> lineas = c.LineasDeResumen(resumen);
    ASSERT_EQ(lineas.size(), 2);
    for (int i : lineas) {
        EXPECT_GT(i, resumen);
        EXPECT_TRUE(c.Filas[i].Oculta);
        EXPECT_EQ(c.Filas[i].Color, ce::Blanco);
    }
    EXPECT_EQ(c.Filas[buscar(c, QStringLiteral("Pago Proveedores"))].Celdas[10], QStringLiteral("Imprimir"));
    EXPECT_EQ(c.Filas[buscar(c, QStringLiteral("ASEO"))].Celdas[5], QStringLiteral("Tarjeta"));
}

TEST_P(ConsolidadoSalidas, ADayWithoutOutflowsShowsEmptyTotals)
{
    const Consolidado c = ce::LeerDia(FechaTrabajo(), FechaTrabajo());
    // With no outflows, the five totals still appear at even indices, each followed by a
    // separator: count "0" and an empty value.
    ASSERT_EQ(c.Filas.size(), 10);
    for (int i = 0; i < 10; i += 2) {
        EXPECT_EQ(c.Filas[i].tipo, Tipo::Total);
        EXPECT_EQ(c.Filas[i].Celdas[0], QStringLiteral("0"));
        EXPECT_TRUE(c.Filas[i].Celdas[2].isEmpty());
    }
}

// The open day's invoice summaries are grouped and put in order in memory, a closed day's by the
// engine: the same rows give the same view either way, whatever the case of their texts, with
// nulls, and with names the summaries leave out.
TEST_P(ConsolidadoSalidas, TheOpenDayGroupsAndOrdersAsTheEngineDoesForAClosedDay)
{
    // The same rows go into COMANCYG for the open working day and into CONGEN for the day before,
    // so the two reading paths can be compared.
    const QDate ayer(2024, 3, 8);
    struct Fila {
        const char* concepto;
        const char* nombre;   // nullptr: null
        double valor;
        const char* especie;
        const char* factura;  // nullptr: null
        const char* detalle;
    };
    const Fila filas[] = {
        {"Compras y Gastos", "POLLO", 50000, "Efectivo", "FV-7", "AVICOLA"},
        {"compras y gastos", "HUEVOS", 20000, "EFECTIVO", "fv-7", "avicola"},
        {"Compras y Gastos", "ARROZ", 9000, "Crédito", "b-2", "GRANOS"},
        {"Compras y Gastos", nullptr, 700, "Efectivo", "A-10", "VARIOS"},
        {"Compras y Gastos", "SAL", 300, "Efectivo", "A-10", "VARIOS"},
        {"Compras y Gastos", "cuenta por cobrar", 1000, "Efectivo", "A-10", "VARIOS"},
        {"Compras y Gastos", "Descuentos en Ventas", 400, "Efectivo", "a-9", "VARIOS"},
        {"Compras y Gastos", "ACEITE", 5000, "Efectivo", nullptr, "GRANOS"},
        {"Traslado Efectivo", "ENTREGAR EFECTIVO", -5000, "Efectivo", "0", "Banco"},
        {"Descuentos en Ventas", "Descuentos en Ventas", 800, "Efectivo", "Ñ-1", "ANA"},
        {"Compras y Gastos", "LIMON", 1200, "Efectivo", "ñ-1", "FRUVER"},
    };
    // A null pointer in the table becomes a null QVariant, which reaches the database as NULL.
    const auto texto = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
    for (const Fila& f : filas) {
        // The parameter order must follow the placeholders: name, value, payment means, invoice,
        // concept, detail.
        const Parametros p{texto(f.nombre), f.valor, texto(f.especie), texto(f.factura), texto(f.concepto), texto(f.detalle)};
        Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, "
                                      "IdFactura, Concepto, Detalle) VALUES ('87', ?, 1, ?, '%1', '11:00:00', 'ANA', ?, 'Cancelado', ?, ?, ?)")
                           .arg(FechaTrabajoTexto()),
                       p);
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, "
                                      "idfactura, concepto, Detalle) VALUES ('87', ?, 1, ?, '%1', '11:00:00', 'ANA', ?, 'Cancelado', ?, ?, ?)")
                           .arg(ayer.toString(Qt::ISODate)),
                       p);
    }
    // Texts that differ only in case may show either spelling; the control key is each table's
    // own, and only the open day's rows print.
    const auto vista = [](const Consolidado& c) {
        QStringList r;
        for (const FilaConsolidado& f : c.Filas) {
            QStringList celdas = f.Celdas;
            // Each row is reduced to "type block color hidden | cells" in lower case, so spellings
            // that differ only in case compare equal.
            celdas[6] = f.Clave > 0 ? QStringLiteral("#") : celdas[6];
            celdas[10].clear();
            r << QStringLiteral("%1 %2 %3 %4 | ").arg(int(f.tipo)).arg(f.Bloque).arg(f.Color).arg(int(f.Oculta)) + celdas.join(QLatin1Char('|')).toLower();
        }
        return r;
    };
    const Consolidado abierto = ce::LeerDia(FechaTrabajo(), FechaTrabajo()), cerrado = ce::LeerDia(ayer, ayer);
    EXPECT_EQ(vista(abierto), vista(cerrado));
    // One summary per invoice, payment means and detail; the names left out are lines only.
    EXPECT_EQ(abierto.Filas[buscar(abierto, QStringLiteral("AVICOLA"), Tipo::Resumen)].Celdas[2], QStringLiteral("70.000"));
    const int varios = buscar(abierto, QStringLiteral("VARIOS"), Tipo::Resumen);
    ASSERT_GE(varios, 0);
    // Of the A-10 rows, only SAL's 300 reaches the summary value, while two lines hang under that
    // summary.
    EXPECT_EQ(abierto.Filas[varios].Celdas[2], QStringLiteral("300"));
    EXPECT_EQ(abierto.LineasDeResumen(varios).size(), 2);
}

TEST_P(ConsolidadoSalidas, APastDayReadsHistoryAndTheLedger)
{
    const QDate ayer(2024, 3, 8);
    historia(ayer, QStringLiteral("Compras y Gastos"), QStringLiteral("TOMATE"), 8000, QStringLiteral("Efectivo"), QStringLiteral("C-3"),
             QStringLiteral("FRUVER"));
    historia(ayer, QStringLiteral("Traslado Efectivo"), QStringLiteral("ENTREGAR EFECTIVO"), -5000);
    historia(ayer, QStringLiteral("Pago Proveedores"), QStringLiteral("Pago Proveedores"), -9000);
    historia(ayer, QStringLiteral("Ventas"), QStringLiteral("AJIACO"), 25000);
    // The 7 March row, and the Ventas row above, are outside the outflows of 8 March, so they must
    // not show.
    historia(QDate(2024, 3, 7), QStringLiteral("Compras y Gastos"), QStringLiteral("OTRO DIA"), 1);
    const Consolidado c = ce::LeerDia(ayer, ayer);
    EXPECT_GE(buscar(c, QStringLiteral("TOMATE")), 0);
    EXPECT_GE(buscar(c, QStringLiteral("FRUVER"), Tipo::Resumen), 0);
    EXPECT_LT(buscar(c, QStringLiteral("AJIACO")), 0);
    EXPECT_LT(buscar(c, QStringLiteral("OTRO DIA")), 0);
    ASSERT_NE(total(c, "Valor Neto Pago Proveedores  "), nullptr);
    EXPECT_EQ(total(c, "Valor Neto Pago Proveedores  ")->Celdas[2], QStringLiteral("-9.000"));
    EXPECT_EQ(total(c, "Valor Neto Traslados Efectivo")->Celdas[2], QStringLiteral("-5.000"));
    // Nothing of a past day is deleted, whatever the right.
    conDerechos({QStringLiteral("Eliminar Egresos")});
    EXPECT_EQ(ce::EliminarFila(c, buscar(c, QStringLiteral("TOMATE"))), ce::Eliminacion::Ignorada);
    EXPECT_TRUE(persona.mostrados.isEmpty());
    // A query that fails raises to the screen, which shows it.
    Conn().comando(QStringLiteral("ALTER TABLE CXPG RENAME COLUMN FechaPago TO FechaCobro"));
    EXPECT_ANY_THROW(ce::LeerDia(ayer, ayer));
}

TEST_P(ConsolidadoSalidas, DeletionGoesByBlockConceptAndRight)
{
    diaCompleto();
    Consolidado c = ce::LeerDia(FechaTrabajo(), FechaTrabajo());
    const int aseo = buscar(c, QStringLiteral("ASEO"));
    // Without either right the double click is ignored.
    EXPECT_EQ(ce::EliminarFila(c, aseo), ce::Eliminacion::Ignorada);
    conDerechos({QStringLiteral("Eliminar Compras y Gastos")});
    struct Caso {
        const char* producto;
        Tipo tipo;
        ce::Eliminacion esperada;
    };
    // Totals and summaries are ignored with no message, while refused lines return NoPermitida and
    // show one; the check below ties "no message" to Ignorada.
    const Caso casos[] = {
        {"Total Compras y Gastos", Tipo::Total, ce::Eliminacion::Ignorada},
        {"AVICOLA SANTA FE", Tipo::Resumen, ce::Eliminacion::Ignorada},
        {"POLLO", Tipo::Linea, ce::Eliminacion::NoPermitida},             // bought on credit
        {"Descuentos en Ventas", Tipo::Linea, ce::Eliminacion::NoPermitida},
        {"Pago Proveedores", Tipo::Linea, ce::Eliminacion::NoPermitida},
        {"Cuenta Por Cobrar", Tipo::Linea, ce::Eliminacion::NoPermitida},
    };
    for (const Caso& k : casos) {
        persona.mostrados.clear();
        EXPECT_EQ(ce::EliminarFila(c, buscar(c, QString::fromLatin1(k.producto), k.tipo)), k.esperada) << k.producto;
        EXPECT_EQ(persona.mostrados.isEmpty(), k.esperada == ce::Eliminacion::Ignorada) << k.producto;
    }
    const int antes = filas();
    // A queued answer of false declines the confirmation, so the call reports Cancelada and the
    // row count stays the same.
    persona.respuestas = {false};
    EXPECT_EQ(ce::EliminarFila(c, aseo), ce::Eliminacion::Cancelada);
    EXPECT_EQ(filas(), antes);

    persona.respuestas = {true};
    // Confirming removes one COMANCYG row, writes a CORRECCIONES record and queues one "E" entry.
    EXPECT_EQ(ce::EliminarFila(c, aseo), ce::Eliminacion::Eliminada);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Borrado Transaccion de Caja"));
    EXPECT_EQ(filas(), antes - 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM CORRECCIONES WHERE NombreProducto = 'ASEO'")), 1);
    EXPECT_EQ(enCola(QStringLiteral("E")), 1);
    persona.respuestas = {true};
    // c is not reread, so aseo still points at the removed row; the second attempt finds it gone
    // and says so.
    EXPECT_EQ(ce::EliminarFila(c, aseo), ce::Eliminacion::YaEliminada);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Este registro ya había sido eliminado"));

    // The queued answer is used by the transfer deletion below, which the Compras y Gastos right
    // allows.
    persona.respuestas = {true};
    c = ce::LeerDia(FechaTrabajo(), FechaTrabajo());
    EXPECT_LT(buscar(c, QStringLiteral("ASEO")), 0);
    EXPECT_EQ(ce::EliminarFila(c, buscar(c, QStringLiteral("ENTREGAR EFECTIVO"))), ce::Eliminacion::Eliminada);
    // The export title uses the working date in ISO form.
    EXPECT_EQ(ce::TituloExportacion(), QStringLiteral("Compras, gastos y egresos 2024-03-09"));
}

TEST_P(ConsolidadoSalidas, AMonthOfClosedDays)
{
    historia(QDate(2024, 2, 3), QStringLiteral("Compras y Gastos"), QStringLiteral("CARNE"), 100000);
    historia(QDate(2024, 2, 20), QStringLiteral("Compras y Gastos"), QStringLiteral("Descuentos en Ventas"), 3000);
    historia(QDate(2024, 2, 21), QStringLiteral("Descuentos en Ventas"), QStringLiteral("Descuentos en Ventas"), 2000);
    historia(QDate(2024, 2, 21), QStringLiteral("Traslado Efectivo"), QStringLiteral("ENTREGAR EFECTIVO"), -40000);
    historia(QDate(2024, 2, 22), QStringLiteral("Ventas"), QStringLiteral("AJIACO"), 99999);
    historia(QDate(2024, 3, 1), QStringLiteral("Compras y Gastos"), QStringLiteral("MARZO"), 5);
    const auto pago = [&](const QDate& d, double v) {
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha) VALUES ('Pago Proveedores', "
                                      "'Pago Proveedores', 1, ?, ?)"),
                       {v, d});
    };
    pago(QDate(2024, 2, 10), -7000);
    // This payment falls in the same month of another year, and the 1 March and Ventas rows are
    // also outside the outflows of February; none of them may show.
    pago(QDate(2023, 2, 10), -999);   // the same month of another year
    const Consolidado c = ce::LeerMes(QDate(2024, 2, 15));
    EXPECT_FALSE(c.Diario);
    EXPECT_EQ(c.Titulos.size(), 9);
    EXPECT_EQ(c.NombreArchivo, QStringLiteral("Consolidado de Egresos mes 2"));
    EXPECT_EQ(total(c, "Total Compras y Gastos")->Celdas[2], QStringLiteral("100.000"));
    // The discounts total is 5.000: the 3000 row with concept Compras y Gastos named "Descuentos
    // en Ventas", plus the 2000 row with concept Descuentos en Ventas.
    EXPECT_EQ(total(c, "Valor Neto Descuentos")->Celdas[2], QStringLiteral("5.000"));
    // The month view colors transfers Amarillo, where the day view uses Magenta.
    EXPECT_EQ(total(c, "Valor Neto Traslados Efectivo")->Color, ce::Amarillo);
    EXPECT_EQ(total(c, "Valor Neto Pago Proveedores ")->Celdas[2], QStringLiteral("-7.000"));
    EXPECT_EQ(total(c, "Valor Neto Pago Proveedores ")->Color, ce::RojoClaro);
    EXPECT_LT(buscar(c, QStringLiteral("MARZO")), 0);
    EXPECT_EQ(c.Filas[buscar(c, QStringLiteral("CARNE"))].Celdas[3], QStringLiteral("03/02/2024"));
    conDerechos({QStringLiteral("Eliminar Egresos")});
    // Rows in a month view are never deleted, whatever rights are held.
    EXPECT_EQ(ce::EliminarFila(c, buscar(c, QStringLiteral("CARNE"))), ce::Eliminacion::Ignorada);
}

TEST_P(ConsolidadoSalidas, ThePrintedListFromTheRecordingPrinter)
{
    diaCompleto();
    // The invoice printer setting names Caja, and the recording printer installs Caja, so the list
    // is captured there.
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    const Consolidado c = ce::LeerDia(FechaTrabajo(), FechaTrabajo());
    QVector<QStringList> filasGrilla;
    for (const FilaConsolidado& f : c.Filas)
        filasGrilla << f.Celdas;
    RelacionEgresos::Imprimir(filasGrilla, FechaTrabajo());
    const QList<DocumentoImpreso> docs = impresoras.De(QStringLiteral("Caja"));
    ASSERT_EQ(docs.size(), 1);
    const QStringList l = docs[0].lineas;
    // Four header lines come first, then one line for each grid row.
    ASSERT_GE(l.size(), 4 + c.Filas.size());
    EXPECT_EQ(l[0].trimmed(), QStringLiteral("Relacion de Egresos"));
    EXPECT_EQ(l[1].trimmed(), QStringLiteral("Impreso el dia  09/03/2024"));
    EXPECT_EQ(l[3].trimmed(), QString(35, QLatin1Char('=')));
    bool vistoTotal = false;
    for (const QString& s : l.mid(4, int(c.Filas.size()))) {
        if (s.trimmed().isEmpty())
            continue;
        // The label must be cut after "Total Compras y Ga", which is 18 characters, with no "s"
        // following.
        if (s.contains(QStringLiteral("Total Compras y Ga")))
            vistoTotal = !s.contains(QStringLiteral("Total Compras y Gas"));
        // Every non-blank line must end at ColumnaFinValor: the end column is the start of the
        // trimmed text plus its length.
        EXPECT_EQ(s.trimmed().isEmpty() ? 0 : int(s.trimmed().size() + s.indexOf(s.trimmed())), RelacionEgresos::ColumnaFinValor) << s.toStdString();
    }
    EXPECT_TRUE(vistoTotal);
}

TEST(RelacionEgresosLineas, ValuesEndAtTheSameColumnWhateverTheirLength)
{
    const QStringList valores{QStringLiteral("5"), QStringLiteral("112.000"), QStringLiteral("-1.112.000"), QStringLiteral("123.456.789,50")};
    for (const QString& v : valores) {
        const QString l = RelacionEgresos::Linea({QStringLiteral("12"), QStringLiteral("Valor Neto Traslados Efectivo"), v});
        EXPECT_EQ(l.size(), RelacionEgresos::ColumnaFinValor) << l.toStdString();
        EXPECT_TRUE(l.endsWith(v));
        // Each line is the quantity padded to five columns, then the label cut to 18 characters
        // and a blank, then the value right-aligned so that it ends at ColumnaFinValor.
        EXPECT_TRUE(l.startsWith(QStringLiteral("12   Valor Neto Traslad "))) << l.toStdString();
    }
    // A row whose cells are all empty prints as an empty line.
    EXPECT_TRUE(RelacionEgresos::Linea({QString(), QString(), QString()}).isEmpty());
    const QStringList doc = RelacionEgresos::Lineas({}, QDate(2024, 3, 9), QDateTime(QDate(2024, 3, 10), QTime(1, 2, 3)));
    // The print time and date come from the given timestamp, 10 March, not from the working date,
    // 9 March.
    EXPECT_EQ(doc.value(2), QStringLiteral("hora  01:02:03"));
    EXPECT_TRUE(doc.contains(QStringLiteral("Impreso el dia  10/03/2024")));
}

TEST_P(ConsolidadoSalidas, QuickExpensesRefuseBadInput)
{
    struct Caso {
        const char* concepto;
        const char* cantidad;
        const char* valor;
        GastosRapidos::Resultado resultado;
        const char* mensaje;
    };
    // The checks in order: an empty quantity is not a number, "0,0001" is below the 0,001 minimum,
    // quantities stop at 5.000 and values at 1.000.000.000. "1.500" is read as 1500.
    const Caso casos[] = {
        {"Aseo", "", "1000", GastosRapidos::Resultado::CantidadNoValida, "La cantidad no es un número. Debe esribir una cantidad valida"},
        {"Aseo", "0", "1000", GastosRapidos::Resultado::CantidadNoValida, "La cantidad debe ser mayor que 0. Debe esribir una cantidad valida"},
        {"Aseo", "0,0001", "1000", GastosRapidos::Resultado::CantidadNoValida, "La cantidad debe ser al menos 0,001. Debe esribir una cantidad valida"},
        {"Aseo", "2", "mil", GastosRapidos::Resultado::ValorNoValido, "El valor no es un número. Debe esribir un valor valido"},
        {"Aseo", "1", "-5000", GastosRapidos::Resultado::ValorNoValido, "El valor debe ser mayor que 0. Debe esribir un valor valido"},
        {"Aseo", "1", "0", GastosRapidos::Resultado::ValorNoValido, "El valor debe ser mayor que 0. Debe esribir un valor valido"},
        {"Aseo", "1", "100000000000000000000", GastosRapidos::Resultado::ValorNoValido,
         "El valor no puede ser mayor que 1.000.000.000. Debe esribir un valor valido"},
        {"Aseo", "99999999", "1000", GastosRapidos::Resultado::CantidadNoValida,
         "La cantidad no puede ser mayor que 5.000. Debe esribir una cantidad valida"},
        {"", "2", "1000", GastosRapidos::Resultado::SinConcepto, "Elija el concepto del gasto"},
        {"Aseo", "2", "1.500", GastosRapidos::Resultado::Grabado, "Registro Completo"},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(GastosRapidos::Grabar({QString::fromLatin1(k.concepto), QStringLiteral("5195"), QString::fromLatin1(k.cantidad),
                                         QString::fromLatin1(k.valor), QString(), false}),
                  k.resultado)
            << k.mensaje;
        // Every call, refused or saved, shows exactly the message listed for its case.
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(k.mensaje));
    }
    // Only the last case is stored, so the table ends up with one row.
    ASSERT_EQ(filas(), 1);
    Recordset r = Conn().Query(QStringLiteral("SELECT * FROM COMANCYG"));
    // The concept is stored in upper case, a blank detail becomes "Sin Detalle", the payment means
    // is Efectivo, and the third party is "0".
    EXPECT_EQ(r.Texto(QStringLiteral("NombreProducto")), QStringLiteral("ASEO"));
    EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Valor")), 1500);
    EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Cantidad")), 2);
    EXPECT_EQ(r.Texto(QStringLiteral("Especie")), QStringLiteral("Efectivo"));
    EXPECT_EQ(r.Texto(QStringLiteral("Detalle")), QStringLiteral("Sin Detalle"));
    EXPECT_EQ(r.Texto(QStringLiteral("CodigoC")), QStringLiteral("5195"));
    EXPECT_EQ(r.Texto(QStringLiteral("Tercero")), QStringLiteral("0"));
}

// Runs the fixture once for each engine set up by INSTANCIAR_MOTORES.
INSTANCIAR_MOTORES(ConsolidadoSalidas);

} // namespace
