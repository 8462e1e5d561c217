/*
 * Exercises the history reports of InformesHistorico against one seeded closed day. Each test
 * inserts CONGEN and RVENT rows through the fixture helpers and calls a report method with a date
 * string. It then inspects what ImpresorasPrueba captured for the "Caja" printer, either as
 * trimmed text lines or as positioned texts with x, y and a character width. SetUp fixes the
 * establishment settings, the working date (9 March 2024) and the user Ana Cajera, and the
 * expected outputs below depend on all of them. Two tests also render reports to PDF images
 * through capturar, and the parameterized suite is instantiated at the end.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "CapturaPdf.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "printing/gui/ImpresoraQt.h"
#include "reports/InformesHistorico.h"
#include "shell/clsUsuario.h"

#include <QTemporaryDir>

namespace informes_historico_test {

// A closed day (8 March) in the history ledgers, seen the next day.
class InformesHistoricoPrueba : public PruebaBD {
protected:
    void SetUp() override
    {
        // The base SetUp runs before any setting or user is written.
        PruebaBD::SetUp();
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento = QStringLiteral("900123456"); });
        FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo = QStringLiteral("FV"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        // With this off, the column layout's amounts are whole numbers such as 17.850.
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        // "Caja" is the name each test gives ImpresorasPrueba and reads back with De, so every
        // report is expected to land on that printer.
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        // The working date is the day after the consulted 8th, so the reports must take their day
        // from the argument; sale 104, dated the 9th, checks that.
        PonerFechaTrabajo(QDate(2024, 3, 9));
        // The user name is printed first in the text layouts, and lineas uses it as its anchor.
        clsUsuario u;
        u.setNombre(QStringLiteral("Ana Cajera"));
        setUsuarioActual(u);
    }
    void TearDown() override
    {
        // An empty user and cleared text settings are restored before the base TearDown.
        setUsuarioActual(clsUsuario());
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento.clear(); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento.clear(); });
        FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo.clear(); });
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento.clear(); });
        PruebaBD::TearDown();
    }
    // Adds one CONGEN row per payment means. BImp is valor minus impuesto, e.g. 11900 and 1900
    // give a base of 10000.
    void venta(const QString& factura, double valor, double impuesto, const QString& especie = QStringLiteral("Efectivo"),
               const QDate& fecha = QDate(2024, 3, 8))
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, Especie, estado, idfactura, concepto, BImp, ImpVr) "
            "VALUES ('5', 'BANDEJA', 1, ?, ?, '12:00:00', ?, 'Cancelado', ?, 'Ventas', ?, ?)"),
                       {valor, fecha, especie, factura, valor - impuesto, impuesto});
    }
    // Adds an RVENT row dated the 8th, which is what the daily sales report lists.
    void producto(const QString& nombre, const QString& categoria, double cantidad, double valor)
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, CATEGORIA) VALUES ('Ventas', ?, ?, ?, ?, ?)"),
                       {nombre, cantidad, valor, QDate(2024, 3, 8), categoria});
    }
    // Invoice 101 paid in two means (two rows of one invoice), 102 without tax, 103 a courtesy,
    // and a sale of the open day that is not the consulted day's.
    void dia()
    {
        // The two rows of 101 add up to base 10000+5000=15000, tax 1900+950=2850 and total 17850,
        // all on the single FV-101 line.
        venta(QStringLiteral("101"), 11900, 1900);
        venta(QStringLiteral("101"), 5950, 950, QStringLiteral("Tarjeta"));
        venta(QStringLiteral("102"), 8000, 0);
        // In the column layout the courtesy prints only its number, yet its 5000 counts in the
        // daily total of 30.850.
        venta(QStringLiteral("103"), 5000, 0, QStringLiteral("Cortesia"));
        // This sale is dated the 9th, so its 99.000 must appear in no report of the 8th.
        venta(QStringLiteral("104"), 99000, 0, QStringLiteral("Efectivo"), QDate(2024, 3, 9));
    }
    // The only document printed, its lines without trailing blanks, from the line that reads desde
    // (all of them for a null text).
    static QStringList lineas(const ImpresorasPrueba& i, const QString& desde)
    {
        // Exactly one document is expected. An empty list returned on failure makes the callers'
        // content checks fail instead of indexing nothing.
        const QList<DocumentoImpreso> docs = i.De(QStringLiteral("Caja"));
        EXPECT_EQ(docs.size(), 1);
        if (docs.isEmpty())
            return {};
        QStringList r;
        for (QString l : docs.first().lineas) {
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            r << l;
        }
        // indexOf gives -1 when desde is absent, and max clamps that to 0, so a missing anchor
        // also returns every line.
        return desde.isNull() ? r : r.mid(std::max(0, int(r.indexOf(desde))));
    }
    // The height of the first text that reads texto.
    static double altura(const DocumentoImpreso& d, const QString& texto)
    {
        // Returns the y of the first match only. A missing text records a failure and returns -1,
        // which the callers' comparisons then reject.
        for (const TextoImpreso& t : d.textos)
            if (t.texto == texto)
                return t.y;
        ADD_FAILURE() << "no se imprimió " << texto.toStdString();
        return -1;
    }
    static void capturar(const std::function<void(Impresora&)>& imprimir, const QString& nombre)
    {
        // The temporary directory and its PDF are removed when capturar returns, after the image
        // has been saved.
        QTemporaryDir dir;
        const QString pdf = dir.path() + QStringLiteral("/informe.pdf");
        {
            // The inner block ends trabajo's lifetime after Terminar, before the PDF file is read
            // below.
            TrabajoImpresion trabajo(std::make_unique<ImpresoraQt>(QStringLiteral("pdf:") + pdf));
            trabajo->setPapel(Papel::Rollo);
            trabajo->setFontSize(10);
            trabajo->setFontName(QStringLiteral("Courier 14 CPI"));
            imprimir(*trabajo);
            trabajo.Terminar();
        }
        // GuardarPdfComoImagen must return at least 1; nombre labels both the saved image and any
        // failure.
        EXPECT_GE(GuardarPdfComoImagen(pdf, QStringLiteral("printing_reports"), nombre), 1) << nombre.toStdString();
    }
    // Records the messages shown to the user in mostrados, which the last test compares.
    PersonaGuionada persona;
    InformesHistorico informes;
};

// Invoice list in fixed text columns, checked line by line.
TEST_P(InformesHistoricoPrueba, RelacionPorColumnasLineaPorLinea)
{
    dia();
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    // The date is given day first here; other tests pass 2024-03-08 and 2024/03/08, and all three
    // are expected to name the 8th.
    ASSERT_TRUE(informes.RelacionFacturasHistorico(QStringLiteral("08/03/2024")));
    // Anchoring at the user line skips the title lines, which are checked separately through
    // todas.
    const QStringList l = lineas(impresoras, QStringLiteral("Ana Cajera"));
    // The rows of invoice 101 make one line; the courtesy adds nothing; the open day is not there.
    const QStringList esperado{
        QStringLiteral("Ana Cajera"),
        QStringLiteral("2024/03/08"),
        QString(),
        QString(),
        QStringLiteral("==================================="),
        QStringLiteral("FACT. Nro     BASE      IMPUESTO  TOTAL"),
        QStringLiteral("==================================="),
        QStringLiteral("FV-101        15.000    2.850     17.850"),
        QStringLiteral("FV-102        8.000               8.000"),
        QStringLiteral("FV-103"),
        QStringLiteral("==================================="),
        QStringLiteral("Totales       23.000    2.850     25.850"),
        QStringLiteral("==================================="),
        QString(),
        QString(),
        QStringLiteral("==================================="),
    };
    // Only the leading lines are compared; later lines are left to the checks below.
    EXPECT_EQ(l.mid(0, esperado.size()), esperado);
    const QStringList todas = lineas(impresoras, QString());
    EXPECT_TRUE(todas.contains(QStringLiteral("       VENTAS DIARIAS POR LINEA"))) << todas.join(u'\n').toStdString();
    EXPECT_TRUE(todas.contains(QStringLiteral("         RESTAURANTE DE PRUEBA"))) << todas.join(u'\n').toStdString();
    EXPECT_FALSE(todas.join(u'\n').contains(QStringLiteral("99.000")));
}

// The whole-number sums round each addition, a half to the even neighbour; the prefix is joined
// by "-" in the column layout even when it is empty, and not at all in the page layout.
TEST_P(InformesHistoricoPrueba, SumasEnterasYNumeroSinPrefijo)
{
    // An empty prefix shows how the separator is joined when there is nothing before it.
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo.clear(); });
    struct Caso {
        QVector<double> bases;
        QString suma;
    };
    // 2500.5 gives 2.500 and 2501.5 gives 2.502 (half to even). For {1, 2.5} the running sum 3.5
    // rounds to 4, whereas rounding 2.5 alone to 2 would give 3.
    for (const Caso& c : {Caso{{2500.5}, QStringLiteral("2.500")}, Caso{{2501.5}, QStringLiteral("2.502")},
                          Caso{{1, 2.5}, QStringLiteral("4")}}) {
        // Each case starts from an empty CONGEN, with invoices numbered from 101.
        Conn().comando(QStringLiteral("DELETE FROM CONGEN"));
        int n = 101;
        for (double b : c.bases)
            venta(QString::number(n++), b, 0);
        ImpresorasPrueba impresoras({QStringLiteral("Caja")});
        ASSERT_TRUE(informes.RelacionFacturasHistorico(QStringLiteral("2024-03-08")));
        // From the header, l[0] is the header, l[1] the rule and l[2] the first row. Rows end at
        // l[1+n], then come the rule at l[2+n] and the totals at l[3+n].
        const QStringList l = lineas(impresoras, QStringLiteral("FACT. Nro     BASE      IMPUESTO  TOTAL"));
        ASSERT_GT(l.size(), 2 + c.bases.size());
        // The leading dash is the separator joined to the empty prefix.
        EXPECT_TRUE(l[2].startsWith(QStringLiteral("-101 "))) << l[2].toStdString();
        const QString totales = l[3 + c.bases.size()];
        // Tax is zero, so the base column (characters 14 to 23) and the total column (from 34)
        // both hold the sum.
        EXPECT_EQ(totales.mid(14, 10).trimmed(), c.suma) << c.bases.first();
        EXPECT_EQ(totales.mid(34).trimmed(), c.suma) << c.bases.first();
    }
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    // The page layout, run on the last case's rows, prints the bare number "101" with no dash.
    ASSERT_TRUE(informes.RelacionFacturasHistorico2(QStringLiteral("2024-03-08")));
    const DocumentoImpreso d = impresoras.De(QStringLiteral("Caja")).first();
    EXPECT_GE(altura(d, QStringLiteral("101")), 0);
}

// Rows at 2500, 2750 and 3000, the totals 600 below the next row with a rule 250 above and
// below; values end at their positions. A heading that needs more room than the page gives it
// moves every row down by the same amount instead of printing over it.
TEST_P(InformesHistoricoPrueba, RelacionPorPosicionesEnLaPagina)
{
    dia();
    struct Caso {
        QString nombre, nit;
        double corrimiento;
    };
    // Without name and number the heading ends at 1920; with them it takes two lines more.
    for (const Caso& c : {Caso{{}, {}, 0}, Caso{QStringLiteral("Restaurante de Prueba"), QStringLiteral("900123456"), 400}}) {
        // The first case leaves both fields empty. The second sets both and adds two heading
        // lines, a 400 shift.
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = c.nombre; });
        FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento = c.nit; });
        ImpresorasPrueba impresoras({QStringLiteral("Caja")});
        ASSERT_TRUE(informes.RelacionFacturasHistorico2(QStringLiteral("2024/03/08")));
        const DocumentoImpreso d = impresoras.De(QStringLiteral("Caja")).first();
        const double k = c.corrimiento;
        EXPECT_EQ(altura(d, QStringLiteral("FACT. Nro")), 2000 + k);
        EXPECT_EQ(altura(d, QStringLiteral("IMPUESTO")), 2000 + k);
        EXPECT_EQ(altura(d, QStringLiteral("FV101")), 2500 + k);
        EXPECT_EQ(altura(d, QStringLiteral("FV102")), 2750 + k);
        EXPECT_EQ(altura(d, QStringLiteral("FV103")), 3000 + k);
        // After the last row (3000) the next row would be at 3250; the totals go 600 below it, at
        // 3850.
        EXPECT_EQ(altura(d, QStringLiteral("Totales")), 3850 + k);
        QVector<double> reglas;
        for (const TextoImpreso& t : d.textos)
            if (t.texto == QString(25, QLatin1Char('='))) {
                reglas << t.y;
                EXPECT_EQ(t.x, 1000);
            }
        // Exactly two rules, 250 above and 250 below the totals line.
        EXPECT_EQ(reglas, (QVector<double>{3600 + k, 4100 + k}));
        for (const TextoImpreso& t : d.textos)
            if (t.y == 3850 + k && t.texto != QLatin1String("Totales")) {
                // The right edge is the start plus the character width times the length. Each
                // total must end on one of the three column edges.
                const double fin = t.x + t.anchoCaracter * t.texto.size();
                EXPECT_TRUE(qAbs(fin - 1500) < 1 || qAbs(fin - 2600) < 1 || qAbs(fin - 3400) < 1) << t.texto.toStdString() << " " << fin;
            }
        // No row starts above the end of the line printed before it.
        for (int i = 1; i < d.textos.size(); ++i)
            EXPECT_GE(d.textos[i].y + 1e-6, d.textos[i - 1].y) << d.textos[i].texto.toStdString();
    }
    // With no sales and no heading fields, the totals sit 600 below 2500, where the first row
    // would be.
    Conn().comando(QStringLiteral("DELETE FROM CONGEN"));
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento.clear(); });
    FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento.clear(); });
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    ASSERT_TRUE(informes.RelacionFacturasHistorico2(QStringLiteral("2024/03/08")));
    EXPECT_EQ(altura(impresoras.De(QStringLiteral("Caja")).first(), QStringLiteral("Totales")), 3100);
    // Only the name is set for the captures; the number stays cleared.
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
    dia();
    // Renders both invoice-list layouts to images for visual inspection.
    capturar([&](Impresora& p) { EnviarHoja(informes.HojaRelacionFacturasHistorico2(QStringLiteral("2024-03-08")), p); },
             QStringLiteral("relacion_facturas_historico2"));
    capturar([&](Impresora& p) { EnviarDocumento(informes.DocumentoRelacionFacturasHistorico(QStringLiteral("2024-03-08")), p); },
             QStringLiteral("relacion_facturas_historico"));
}

// One line per product marked C, or I for a courtesy, cut at 14 characters; the total is the
// consulted day's gross sales and the date line is that day, not the working date.
TEST_P(InformesHistoricoPrueba, VentaDiariaDeUnDiaCerrado)
{
    dia();
    producto(QStringLiteral("BANDEJA PAISA ESPECIAL"), QStringLiteral("PLATOS"), 3, 45000);
    producto(QStringLiteral("JUGO"), QStringLiteral("BEBIDAS"), 1.5, 6000);
    producto(QStringLiteral("POSTRE DE LA CASA"), QStringLiteral("PLATOS"), 1, 0);
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    // Daily sales by product for the closed 8th.
    ASSERT_TRUE(informes.VentaDiariaHistorico(QStringLiteral("2024-03-08")));
    const QStringList l = lineas(impresoras, QStringLiteral("Ana Cajera"));
    ASSERT_GT(l.size(), 20);
    // The date line shows the consulted 2024/03/08, not the working date, 9 March.
    EXPECT_EQ(l.mid(0, 8), (QStringList{QStringLiteral("Ana Cajera"), QStringLiteral("2024/03/08"), QString(), QString(34, QLatin1Char('-')),
                                        QStringLiteral("C = CLIENTES"), QStringLiteral("B = BAJAS"), QStringLiteral("I = CORTESIAS"),
                                        QString(34, QLatin1Char('-'))}));
    const DocumentoImpreso d = impresoras.De(QStringLiteral("Caja")).first();
    // CANT must share the DESCRIPCION title's height.
    const double titulos = altura(d, QStringLiteral("DESCRIPCION"));
    EXPECT_EQ(altura(d, QStringLiteral("CANT")), titulos);
    // Categories first (BEBIDAS), then names; rows 250 apart, 500 below the titles.
    EXPECT_EQ(altura(d, QStringLiteral("C JUGO")), titulos + 500);
    // Rows are 250 apart. The product names are cut to 14 characters, e.g. "BANDEJA PAISA " with
    // its trailing blank.
    EXPECT_EQ(altura(d, QStringLiteral("C BANDEJA PAISA ")), titulos + 750);
    EXPECT_EQ(altura(d, QStringLiteral("I POSTRE DE LA C")), titulos + 1000);
    // A value too wide for its room starts after the quantity instead of over it.
    double finCantidad = 0;
    for (const TextoImpreso& t : d.textos) {
        // The quantity prints with a decimal comma, padded by a blank on each side, at x 2000.
        if (t.texto == QLatin1String(" 1,5 ")) {
            EXPECT_EQ(t.x, 2000);
            finCantidad = t.x + t.anchoCaracter * t.texto.size();
        } else if (t.texto == QLatin1String("6.000,00")) {
            // 6.000,00 is wider than its column, so it starts where the quantity ends instead of
            // overlapping it.
            EXPECT_NEAR(t.x, finCantidad, 1);
        } else if (t.texto == QLatin1String("45.000,00")) {
            // Values that fit are right-aligned to 3200.
            EXPECT_NEAR(t.x + t.anchoCaracter * t.texto.size(), 3200, 1);
        }
    }
    EXPECT_TRUE(l.contains(QStringLiteral("C JUGO                1,5 6.000,00"))) << l.join(u'\n').toStdString();
    // 11.900 + 5.950 + 8.000 + 5.000 of the 8th; the open day's 99.000 is not this day's.
    const QString total = QStringLiteral("TOTAL     30.850,00");
    // The total follows a rule of 14 '=' that is indented by 25 blanks.
    const int i = int(l.indexOf(QString(25, QLatin1Char(' ')) + QString(14, QLatin1Char('='))));
    ASSERT_GE(i, 0) << l.join(u'\n').toStdString();
    // The total is right-aligned to 38 characters: the total text is 19 characters, so it gets 19
    // leading blanks.
    EXPECT_EQ(l[i + 1], QString(38 - total.size(), QLatin1Char(' ')) + total);
    capturar([&](Impresora& p) { EnviarHoja(informes.HojaVentaDiariaHistorico(QStringLiteral("2024-03-08")), p); },
             QStringLiteral("venta_diaria_historico"));
}

TEST_P(InformesHistoricoPrueba, SinFechaNiImpresoraNoImprimeNada)
{
    dia();
    {
        ImpresorasPrueba impresoras({QStringLiteral("Caja")});
        // A null text, a nonexistent day (31 February) and a word are all invalid dates.
        for (const QString& f : {QString(), QStringLiteral("31/02/2024"), QStringLiteral("ayer")}) {
            persona.mostrados.clear();
            EXPECT_FALSE(informes.RelacionFacturasHistorico(f));
            EXPECT_FALSE(informes.RelacionFacturasHistorico2(f));
            EXPECT_FALSE(informes.VentaDiariaHistorico(f));
            // Each of the three calls shows the message once, so there are three messages per
            // input.
            EXPECT_EQ(persona.mostrados, QStringList(3, QStringLiteral("Fecha no válida"))) << f.toStdString();
        }
        // None of the invalid inputs printed anything.
        EXPECT_TRUE(impresoras.Documentos().isEmpty());
    }
    // With no printers configured and a valid date, every report returns false and shows no
    // message.
    ImpresorasPrueba ninguna(QStringList{});
    persona.mostrados.clear();
    EXPECT_FALSE(informes.RelacionFacturasHistorico(QStringLiteral("2024-03-08")));
    EXPECT_FALSE(informes.RelacionFacturasHistorico2(QStringLiteral("2024-03-08")));
    EXPECT_FALSE(informes.VentaDiariaHistorico(QStringLiteral("2024-03-08")));
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

// Instantiates the parameterized suite with the parameters that INSTANCIAR_MOTORES supplies.
INSTANCIAR_MOTORES(InformesHistoricoPrueba);

} // namespace informes_historico_test
