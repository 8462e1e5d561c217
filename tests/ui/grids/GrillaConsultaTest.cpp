#include "AyudaGrillas.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/Esquema.h"
#include "ui/grids/FlexGridReport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The report grid loaded from a query reads each row from the engine's result when it is shown,
// filtered, sorted or exported, instead of keeping a copy of every value: what it gives must be
// what the query gave, whatever happens to the connection and to the grid after the load.
class GrillaConsultaTest : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        Esquema::Ejecutar(Conn(), QStringLiteral(
            "CREATE TABLE GrillaPrueba (Id {ID}, Nombre {TEXTO}, Precio {DOBLE}, Cantidad {ENTERO}, Nota {TEXTO})"));
        const QVariantList filas[] = {
            {QStringLiteral("Ñame al vapor"), 4500.5, 3, QStringLiteral("sin sal")},
            {QStringLiteral("Ají de la casa"), 1200.0, 10, QVariant()},
            {QStringLiteral("Café con leche"), 3000.0, 0, QStringLiteral("grande")},
            {QStringLiteral("arepa"), 2500.25, 7, QString()},
        };
        for (const QVariantList& f : filas)
            Conn().comando(QStringLiteral("INSERT INTO GrillaPrueba (Nombre, Precio, Cantidad, Nota) VALUES (?, ?, ?, ?)"), f);
        g.resize(700, 400);
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
    // The texts of every data row of the full grid, as the query's own rows give them.
    QStringList Completas() const
    {
        QStringList r;
        for (int f = 1; f < g.RowsAux(); ++f) {
            QStringList celdas;
            for (int c = 1; c < g.ContadorColumnas(); ++c)
                celdas << g.Modelo()->TextoCompleto(f, c);
            r << celdas.join(QLatin1Char('|'));
        }
        return r;
    }
    QStringList Esperadas(const QString& sql)
    {
        QStringList r;
        const Recordset rs = Conn().Query(sql);
        for (const QVariantList& f : rs.Filas()) {
            QStringList celdas;
            for (const QVariant& v : f)
                celdas << ModeloGrillaReporte::TextoDeValor(v);
            r << celdas.join(QLatin1Char('|'));
        }
        return r;
    }
    PersonaGuionada persona;
    FlexGridReport g;
};

const QString ConsultaGrilla = QStringLiteral("SELECT Nombre, Precio, Cantidad, Nota FROM GrillaPrueba ORDER BY Id");

TEST_P(GrillaConsultaTest, TheRowsReadFromTheResultAreTheQuerysThroughOtherQueriesWritesSortsAndFilters)
{
    g.CargarTablaSql(ConsultaGrilla, {});
    const QStringList esperadas = Esperadas(ConsultaGrilla);
    ASSERT_EQ(esperadas.size(), 4);
    EXPECT_EQ(Completas(), esperadas);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Ñame al vapor"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("4500,5"));
    EXPECT_EQ(g.TextMatrix(2, 3), QString()) << "a null stays empty";
    // The same connection reads and writes other rows: the grid's are the ones it loaded.
    Conn().comando(QStringLiteral("UPDATE GrillaPrueba SET Nombre = 'otro'"));
    Conn().Query(QStringLiteral("SELECT Nombre, Nota FROM GrillaPrueba ORDER BY Id DESC"));
    EXPECT_EQ(Completas(), esperadas);

    // A written cell changes that cell only; the row's other cells keep the query's values.
    g.setTextMatrix(2, 0, QStringLiteral("Ají picante"));
    QStringList cambiadas = esperadas;
    cambiadas[1].replace(QStringLiteral("Ají de la casa"), QStringLiteral("Ají picante"));
    EXPECT_EQ(Completas(), cambiadas);

    // Sorted by name without case, every row keeps its own values.
    g.setCol(0);
    g.setSort(5);
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Ají picante"));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("arepa"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("2500,25"));
    EXPECT_EQ(g.TextMatrix(4, 0), QStringLiteral("Ñame al vapor"));
    EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("sin sal"));

    g.Filtrar(QStringLiteral("CAFÉ"), QStringLiteral("Nombre"));
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("grande"));
    g.Filtrar(QString(), QStringLiteral("Nombre"));
    EXPECT_EQ(g.rows(), 5);

    // Columns dropped and added again come back empty, as a grid's dropped texts did.
    g.Modelo()->setCols(3);
    g.Modelo()->setCols(5);
    for (int f = 1; f < g.rows(); ++f) {
        EXPECT_FALSE(g.TextMatrix(f, 0).isEmpty());
        EXPECT_EQ(g.TextMatrix(f, 2), QString()) << f;
    }
}

TEST_P(GrillaConsultaTest, ALoadedRecordsetIsLetGoAndItsRowsOutliveTheNextLoadOfTheFullGrid)
{
    Recordset rs = Conn().Query(ConsultaGrilla);
    Recordset copia = rs;
    g.CargarTabla(rs);
    EXPECT_FALSE(rs.IsOpen());
    // The caller's other copy still reads its rows, and moving it does not move the grid's.
    ASSERT_TRUE(copia.IsOpen());
    copia.MoveLast();
    EXPECT_EQ(copia.Texto(QStringLiteral("Nombre")), QStringLiteral("arepa"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Ñame al vapor"));

    // The full grid replaced by another result: the visible grid keeps what it showed.
    Recordset otra = Conn().Query(QStringLiteral("SELECT Nota, Nombre FROM GrillaPrueba WHERE Cantidad > 5 ORDER BY Id"));
    g.CargarTablaAuxiliar(otra);
    EXPECT_FALSE(otra.IsOpen());
    const ModeloGrillaReporte& m = *g.Modelo();
    ASSERT_EQ(m.FilasCompletas(), 3);
    EXPECT_EQ(m.TextoCompleto(1, 0), QString());
    EXPECT_EQ(m.TextoCompleto(1, 1), QStringLiteral("Ají de la casa"));
    EXPECT_EQ(m.TextoCompleto(2, 1), QStringLiteral("arepa"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Ñame al vapor"));
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("2500,25"));
}

// A grid loaded from a query measures each cell from the row as the engine gave it; loaded from
// the same values in memory it measures the values: the columns come out as wide either way.
// Texts of plain letters, accents, signs beyond the Latin letters and four-byte ones, a long one,
// empty and null texts, whole numbers at their column's limits, decimals small and large; on
// SQLite also bytes that are not plain UTF-8 and a binary value in a column of decimals.
TEST_P(GrillaConsultaTest, ColumnsLoadedFromAQueryAreAsWideAsFromTheSameValues)
{
    const QVariantList filas[] = {
        {QStringLiteral("€ 4.500 ☕ con 𝄞 y Ñ"), -0.1, 2147483647, QStringLiteral("x")},
        {QStringLiteral("Sopa del día con arroz, aguacate, plátano maduro y ají de la casa"), 1e-7, qlonglong(-2147483648LL), QString("")},
        {QStringLiteral("WWWWWWWWWW"), 123456789012.75, 0, QStringLiteral("ÀÉÍÓÚ àéíóú ÑÜ ÿ")},
        {QVariant(), 1.5e300, -7, QVariant()},
    };
    for (const QVariantList& f : filas)
        Conn().comando(QStringLiteral("INSERT INTO GrillaPrueba (Nombre, Precio, Cantidad, Nota) VALUES (?, ?, ?, ?)"), f);
    QString sql = QStringLiteral("SELECT Nombre, Precio, Cantidad, Nota FROM GrillaPrueba");
    if (GetParam() == Motor::SQLite)
        for (const char* bytes : {"c3", "c0af", "efbbbf41", "eda080", "78e282", "f48f8080"})
            sql += QStringLiteral(" UNION ALL SELECT CAST(X'%1' AS TEXT), X'00ff41', 7, 'ok'").arg(QLatin1String(bytes));

    const auto anchos = [&] {
        QList<int> r;
        for (int c = 1; c < g.Modelo()->ColsVisibles(); ++c)
            r << g.Modelo()->AnchoVisible(c);
        return r;
    };
    g.CargarTablaSql(sql, {});   // the grid's own font is set at its first load
    g.CargarTablaSql(sql, {});
    const QList<int> deLaConsulta = anchos();
    const Recordset rs = Conn().Query(sql);
    Recordset enMemoria = RsDe(rs.Campos(), rs.Filas());
    g.CargarTabla(enMemoria);
    EXPECT_EQ(deLaConsulta, anchos());
    ASSERT_EQ(deLaConsulta.size(), 4);
    EXPECT_GT(deLaConsulta[0], deLaConsulta[3] * 3) << "the long name sets its column";
}

INSTANCIAR_MOTORES(GrillaConsultaTest);

} // namespace
