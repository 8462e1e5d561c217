// The close summary of a day or a range, section by section, as the settings choose them.
#include "FixtureLibro.h"
#include "ledger/DAO_Rvent.h"

namespace {

// Seeds March 8th and 9th with rows of many concepts. Some are meant to show in the close, others
// to be left out, so each section's filter is exercised.
class ResumenCierre : public PruebaLibro {
protected:
    void SetUp() override
    {
        PruebaLibro::SetUp();
        const QDate d8(2024, 3, 8), d9(2024, 3, 9);
        // The subtotal defaults to 0 and the code to "1". An empty string or a null QVariant can
        // be passed to test rows without a code.
        const auto r = [&](const char* concepto, const char* nombre, double cant, double valor, const QDate& f, double sub = 0,
                           const QVariant& codigo = QStringLiteral("1")) {
            rvent({.concepto = QString::fromUtf8(concepto), .nombre = QString::fromUtf8(nombre), .cantidad = cant, .valor = valor,
                .fecha = f, .subtotal = sub, .codigo = codigo});
        };
        r("Anulacion", "ARROZ", 1, 5000, d8);
        // The annulment with an empty code is absent from the fixed lines; only ARROZ shows.
        r("Anulacion", "SIN CODIGO", 1, 999, d8, 0, QString());
        // A courtesy shows under " Ventas" (with a leading space) at identifier 0. Its value is
        // the subtotal, 6000, not the zero value.
        r("Cortesia - Ventas", "JUGO", 2, 0, d8, 6000);
        r("Ventas", "HAMBURGUESA", 2, 40000, d8);
        // On March 9th, so it counts only in ranges that reach that day.
        r("Ventas", "HAMBURGUESA", 1, 20000, d9);
        // A "Ventas" row named Efectivo never shows in the products section; only HAMBURGUESA
        // does.
        r("Ventas", "Efectivo", 1, 1, d8);
        r("Clasificacion Ventas", "Ventas A La Mesa", 3, 64000, d8);
        r("Ventas por Categoria", "COMIDAS", 2, 40000, d8);
        // The tax row splits into two lines: the subtotal 33000 becomes the base line and the
        // value 2640 the tax line.
        r("Impuesto por Categoria IVA 8%", "COMIDAS", 1, 2640, d8, 33000);
        r("Descuento por Categoria", "COMIDAS", 1, 4360, d8, 35640);
        r("Ventas por Area de Preparacion", "COCINA", 2, 40000, d8);
        r("Impuestos por Area IVA 8%", "COCINA", 1, 2640, d8, 33000);
        r("Descuento por Area", "COCINA", 1, 4360, d8, 35640);
        // Only CARNE shows in the purchases section. The three rows after it, including the one
        // with a null code, are left out.
        r("Compras y Gastos", "CARNE", 1, 11900, d8);
        r("Compras y Gastos", "ComprasGastos del dia", 1, 100, d8);
        r("Compras y Gastos", "Descuentos en Ventas", 1, 50, d8);
        r("Compras y Gastos", "SIN CODIGO", 1, 70, d8, 0, QVariant());
        // The line shows the value 14900, not the subtotal 13000.
        r("Egresos Terceros", "PROVEEDOR A", 1, 14900, d8, 13000);
        // Shown under the concept "Movimiento Terceros". The Efectivo row of this concept is left
        // out.
        r("Pago Proveedores", "ANA", 1, -20000, d8);
        r("Pago Proveedores", "Efectivo", 1, -1, d8);
        // The payment methods show the received amounts with the sign flipped: −59000 appears as
        // 59000 and the tip of −1000 as 1000.
        r("Valor recibido ventas", "Efectivo", 2, -59000, d8);
        r("Valor recibido propinas", "Tarjeta", 1, -1000, d8);
        // The transfer keeps its negative sign, −50000, unlike the payment methods.
        r("ENTREGAR EFECTIVO", "Caja fuerte", 1, -50000, d8);
        // Of the three discount rows only this one shows, renamed "Tarjeta", at identifier 7.
        r("Descuentos en Ventas", "TARJETA", 1, 500, d8);
        r("Descuentos en Ventas", "Descuentos en Ventas", 1, 500, d8);
        r("Descuentos en Ventas Diario", "Descuentos en Ventas", 1, 500, d8);
        r("Impuestos Recibidos", "IVA 8%", 2, 4240, d8);
        r("Efectivo", "Ingresos Efectivo", 1, 59000, d8);
        r("Efectivo", "Ingresos Efectivo", 1, 20000, d9);
        // Diners appear under the concept "Efectivo" at identifier 11.
        r("Ocupacion", "Comensales Hoy", 4, 0, d8);
        // The opening balance becomes identifier 12. "Nuevo Saldo" shows as "Saldo al Cierre" at
        // 13.
        r("Efectivo", "Saldo Inicial", 1, 100000, d8);
        r("Efectivo", "Saldo Inicial", 1, 109000, d9);
        r("Efectivo", "Nuevo Saldo", 1, 109000, d8);
        r("Efectivo", "Nuevo Saldo", 1, 129000, d9);
    }
    // These lines appear whatever the settings. The last field is the identifier that orders the
    // sections.
    static QStringList fijas()
    {
        return {"ARROZ|1|Anulacion|5000|-1",
                "JUGO|2| Ventas|6000|0",
                "Tarjeta|1|Descuentos en Ventas|500|7",
                "IVA 8%|2|Impuestos Recibidos|4240|10",
                "Comensales Hoy|4|Efectivo|0|11",
                "Ingresos Efectivo|1|Efectivo|59000|11",
                "Saldo Inicial|1|Efectivo|100000|12",
                "Saldo al Cierre|1|Efectivo|109000|13"};
    }
};

TEST_P(ResumenCierre, EachSettingAddsItsSectionAtItsPlace)
{
    struct Caso {
        QStringList claves;       // settings stored as "1"
        QStringList adicionales;  // the lines they add to the fixed ones
    };
    // The tax and discount switches of a section add lines only when that section's own switch is
    // on. The area tax lines carry two spaces after BASE and VALOR.
    const Caso casos[] = {
        {{}, {}},
        {{"Imprimir Consolidado Cierre Productos"}, {"HAMBURGUESA|2|Ventas|40000|1"}},
        {{"Imprimir Consolidado Cierre Mesa"}, {"Ventas A La Mesa|3|Clasificacion Ventas|64000|2"}},
        {{"Imprimir Consolidado Cierre Categorias"}, {"COMIDAS|2|Ventas por Categoria|40000|3"}},
        {{"Imprimir Consolidado Cierre Categorias", "Imprimir Consolidado Cierre Categorias Impuestos",
          "Imprimir Consolidado Cierre Categorias Descuentos"},
         {"-BASE IVA 8%|1|COMIDAS|33000|3", "-VALOR IVA 8%|1|COMIDAS|2640|3", "Descuento|1|COMIDAS|4360|3"}},
        {{"Imprimir Consolidado Cierre Categorias Impuestos"}, {}},   // without its section's switch
        {{"Imprimir Consolidado Cierre Negocio"}, {"COCINA|2|Ventas por Area de Preparacion|40000|4"}},
        {{"Imprimir Consolidado Cierre Negocio", "Imprimir Consolidado Cierre Negocio Impuestos"},
         {"-BASE  IVA 8%|1|COCINA|33000|4", "-VALOR  IVA 8%|1|COCINA|2640|4"}},
        {{"Imprimir Consolidado Cierre Negocio", "Imprimir Consolidado Cierre Negocio Descuentos"}, {"Descuento|1|COCINA|4360|4"}},
        {{"Imprimir Consolidado Cierre Compras"}, {"CARNE|1|Compras y Gastos|11900|5"}},
        {{"Imprimir Consolidado Compras Proveedores"}, {"PROVEEDOR A|1|Egresos Terceros|14900|5"}},
        {{"Imprimir Consolidado Cierre Terceros"}, {"ANA|1|Movimiento Terceros|-20000|8"}},
        {{"Imprimir Consolidado Cierre Medios"}, {"Tarjeta|1|Valor recibido propinas|1000|9", "Efectivo|2|Valor recibido ventas|59000|9"}},
        {{"Imprimir Consolidado Cierre Traslados"}, {"Caja fuerte|1|ENTREGAR EFECTIVO|-50000|6"}},
    };
    for (const Caso& c : casos) {
        // Clears the switches before each case so one case's settings don't carry into the next.
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Imprimir Consolidado%'"));
        for (const QString& k : c.claves)
            Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, '1', '')"), {k});
        // A switch stored as "Aplica" is off: only "1" turns it on.
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Imprimir Consolidado Cierre Productos', 'Aplica', '')"));
        // Runs after the settings rows are written and before the close is read.
        VariablesEntorno2();
        QStringList esperado = fijas() + c.adicionales;
        // The sort is stable, so within one identifier the fixed lines keep their place before the
        // added ones. The fifth field is the identifier; ARROZ's −1 sorts first.
        std::stable_sort(esperado.begin(), esperado.end(), [](const QString& a, const QString& b) {
            return a.section(QLatin1Char('|'), 4).toInt() < b.section(QLatin1Char('|'), 4).toInt();
        });
        // Without explicit sections, the settings decide which sections appear.
        const Recordset rs = DAO_Rvent().DatosCierre(QDate(2024, 3, 8));
        EXPECT_EQ(campos(rs), campos(QStringList{"NOMBREPRODUCTO", "CANT", "Concepto", "VAL", "identificador"}));
        EXPECT_EQ(filas(rs), esperado) << c.claves.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_P(ResumenCierre, ARangeOpensWithItsFirstBalanceAndClosesWithItsLast)
{
    // Passes the sections directly instead of reading them from the settings.
    SeccionesCierre s;
    s.Productos = true;
    const QStringList r = filas(DAO_Rvent().DatosCierre(QDate(2024, 3, 8), QDate(2024, 3, 9), s));
    // Over both days: 2 + 1 = 3 units and 40000 + 20000 = 60000.
    EXPECT_TRUE(r.contains(QStringLiteral("HAMBURGUESA|3|Ventas|60000|1")));
    // Two cash rows, 59000 + 20000 = 79000.
    EXPECT_TRUE(r.contains(QStringLiteral("Ingresos Efectivo|2|Efectivo|79000|11")));
    // The range opens with March 8th's 100000 and closes with March 9th's 129000, not with the
    // other day's figures.
    EXPECT_TRUE(r.contains(QStringLiteral("Saldo Inicial|1|Efectivo|100000|12")));
    EXPECT_TRUE(r.contains(QStringLiteral("Saldo al Cierre|1|Efectivo|129000|13")));
    // Exactly one opening line and one closing line appear for the whole range.
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const QString& l) { return l.endsWith(QLatin1String("|12")) || l.endsWith(QLatin1String("|13")); }), 2);

    // Equal dates are one day; a reversed range gives nothing.
    EXPECT_EQ(filas(DAO_Rvent().DatosCierre(QDate(2024, 3, 9), QDate(2024, 3, 9), s)), filas(DAO_Rvent().DatosCierre(QDate(2024, 3, 9), {}, s)));
    EXPECT_EQ(DAO_Rvent().DatosCierre(QDate(2024, 3, 9), QDate(2024, 3, 8), s).RecordCount(), 0);

    // A date closed partially first holds an opening balance per close: the day opened with the first.
    for (const double saldo : {100000.0, 90000.0}) {
        rvent({.concepto = QStringLiteral("Efectivo"), .nombre = QStringLiteral("Saldo Inicial"), .cantidad = 1, .valor = saldo,
            .fecha = QDate(2024, 3, 8)});
        EXPECT_EQ(filas(DAO_Rvent().DatosCierre(QDate(2024, 3, 8), {}, s)).filter(QStringLiteral("Saldo Inicial")),
                  QStringList{QStringLiteral("Saldo Inicial|1|Efectivo|100000|12")});
    }
}

TEST_P(ResumenCierre, SpellingsThatDifferOnlyInCaseAreOneGroup)
{
    // A day of its own: concepts, names and prefixes written in several cases, letters beyond
    // ASCII, codes empty, missing or set, and a concept no section reads.
    const QDate d(2024, 3, 20);
    const auto r = [&](const char* concepto, const char* nombre, double cant, double valor, double sub, const QVariant& codigo) {
        rvent({.concepto = QString::fromUtf8(concepto), .nombre = QString::fromUtf8(nombre), .cantidad = cant, .valor = valor, .fecha = d,
            .subtotal = sub, .codigo = codigo});
    };
    const QVariant nulo;
    // Three spellings join into one line: 2 + 1 + 1 = 4 units and 10000 + 5000 + 2500.5 = 17500.5.
    // The row with an empty code counts here.
    r("Ventas", "Ñandú asado", 2, 10000, 0, QStringLiteral("1"));
    r("VENTAS", "ÑANDÚ ASADO", 1, 5000, 0, QStringLiteral("1"));
    r("ventas", "ñandú Asado", 1, 2500.5, 0, QString());
    // This annulment with an empty code is left out. ARROZ with code "X" gives the single line of
    // 5000.
    r("Anulacion", "arroz", 1, 999, 0, QString());
    r("ANULACION", "ARROZ", 1, 5000, 0, QStringLiteral("X"));
    r("CORTESIA - Ventas", "Jugo", 2, 0, 6000, QStringLiteral("1"));
    // The courtesy with a null code is left out, so JUGO stays at 2 and 6000.
    r("cortesia - ventas", "JUGO", 1, 0, 3000, nulo);
    r("Valor recibido VENTAS", "efectivo", 1, -1000, 0, QStringLiteral("1"));
    // Both spellings join: 1 + 2 = 3 rows, and −1000 − 2000 is shown as 3000.
    r("Valor recibido ventas", "Efectivo", 2, -2000, 0, QStringLiteral("1"));
    r("Impuesto por Categoria IVA 8%", "Comidas", 1, 800, 10000, QStringLiteral("1"));
    // Both spellings join: the base is 10000 + 5000 = 15000 and the tax 800 + 400 = 1200.
    r("IMPUESTO POR CATEGORIA IVA 8%", "COMIDAS", 1, 400, 5000, QStringLiteral("1"));
    r("Compras y Gastos", "Carne", 1, 11900, 0, QStringLiteral("1"));
    // The row with a null code is left out, so CARNE stays at 11900.
    r("compras y gastos", "CARNE", 1, 100, 0, nulo);
    // No section reads this concept, so no line comes from it.
    r("Ventas Hora", "12", 1, 999999, 0, QStringLiteral("1"));
    SeccionesCierre s;
    s.Productos = s.Categorias = s.CategoriasImpuestos = s.Compras = s.Medios = true;
    // Which spelling of a group shows is the engine's choice: the lines are compared without case.
    QStringList lineas = filas(DAO_Rvent().DatosCierre(d, {}, s));
    // Case folding also equates Ñ with ñ and Ú with ú, beyond ASCII.
    for (QString& l : lineas)
        l = l.toCaseFolded();
    EXPECT_EQ(lineas, (QStringList{QString::fromUtf8("arroz|1|anulacion|5000|-1"), QString::fromUtf8("jugo|2| ventas|6000|0"),
                                   QString::fromUtf8("ñandú asado|4|ventas|17500.5|1"), QString::fromUtf8("-base iva 8%|2|comidas|15000|3"),
                                   QString::fromUtf8("-valor iva 8%|2|comidas|1200|3"), QString::fromUtf8("carne|1|compras y gastos|11900|5"),
                                   QString::fromUtf8("efectivo|3|valor recibido ventas|3000|9")}));
}

// Instantiates the parameterized suite so each test runs once per parameter.
INSTANCIAR_MOTORES(ResumenCierre);

} // namespace
