/*
 * Checks the inventory reports as printed lines. The supply balance shows each quantity with only
 * the decimals it has and wraps long names inside the name column. The count and the differences
 * reports read the day's movements from movinv together with the supplies table, and the
 * differences are grouped by concept. The fixture pins the working day, the print clock and the
 * establishment name so that headers come out the same on every run. `lineas` strips the trailing
 * padding, so expected lines are written without it.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "ImpresorasPrueba.h"
#include "data/VariablesEntorno.h"
#include "pos_printing/DisenoPos.h"
#include "reports/InformesInventario.h"

namespace {

// The last count of the first inventory: three supplies counted, one short and one over.
class InformesInventarioPrueba : public PruebaBD {
protected:
    // The base setup runs first so the database exists before settings and the working day are
    // written into it. The print clock is fixed so any printed time is reproducible.
    void SetUp() override
    {
        PruebaBD::SetUp();
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        PonerFechaTrabajo(QDate(2024, 3, 9));
        ContextoImpresion::FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(7, 0, 0)));
    }
    void TearDown() override
    {
        // The clock is reset before the base teardown so that later tests print with the real time
        // again.
        ContextoImpresion::FijarReloj({});
        PruebaBD::TearDown();
    }
    // Only trailing spaces are removed, so "SAL    " becomes "SAL". Leading spaces are kept
    // because the columns are aligned with them.
    static QStringList lineas(const DocumentoPos& d)
    {
        QStringList r;
        for (QString l : d.Lineas()) {
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            r << l;
        }
        return r;
    }
};

TEST_P(InformesInventarioPrueba, LosSaldosMuestranLosDecimalesQueTienen)
{
    // The three balances cover a fraction, a negative with two decimals and a thousands value.
    // They print as "1,5", "-2,25" and "1.200": a comma for decimals, a dot for thousands, and no
    // padding zeros.
    QVector<RegistroInsumo> saldos(3);
    saldos[0].Nombre = QStringLiteral("PAPA CRIOLLA");
    saldos[0].cantidad = 1.5;
    saldos[1].Nombre = QStringLiteral("ACEITE DE GIRASOL PREMIUM GARRAFA");
    saldos[1].cantidad = -2.25;
    saldos[2].Nombre = QStringLiteral("SAL");
    saldos[2].cantidad = 1200;
    const QStringList l = lineas(InformesInventario().DocumentoSaldoInventario(saldos, QStringLiteral("Saldo de Cocina dia 09/03/2024")));
    // The header lines above the table can vary, so the comparison starts from the column heading.
    // The ASSERT stops the test before `mid` runs on a missing index.
    const int i = int(l.indexOf(QStringLiteral("CANT            NOMBRE")));
    ASSERT_GE(i, 0) << l.join(u'\n').toStdString();
    // The long name is cut after 24 characters, which fits the 9-character quantity column inside
    // the 35-character rule. The rest, "M GARRAFA", continues on the next line, indented to the
    // name column.
    EXPECT_EQ(l.mid(i, 6), (QStringList{QStringLiteral("CANT            NOMBRE"), QStringLiteral("==================================="),
                                        QStringLiteral("1,5      PAPA CRIOLLA"), QStringLiteral("-2,25    ACEITE DE GIRASOL PREMIU"),
                                        QStringLiteral("         M GARRAFA"), QStringLiteral("1.200    SAL")}));
}

TEST_P(InformesInventarioPrueba, ElConteoYSusDiferenciasPorClase)
{
    // The movements are dated the day before the working day set in SetUp.
    const QDate dia(2024, 3, 8);
    // Two count rows plus one shortage and one surplus. The shortage is stored as -0.5.
    Conn().comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Unidad) VALUES "
                                  "('9001', 'PAPA CRIOLLA', 'Registro Inventario', ?, 1.5, 'Kilo'), "
                                  "('9002', 'LECHE ENTERA', 'Registro Inventario', ?, 0.25, 'Centimetos Cubicos'), "
                                  "('9001', 'PAPA CRIOLLA', 'Faltante', ?, -0.5, 'Kilo'), "
                                  "('9002', 'LECHE ENTERA', 'Sobrante', ?, 3.4, 'Centimetos Cubicos')"),
                   {dia, dia, dia, dia});
    // These are the supplies rows whose codes match the movements.
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, Categoria, cantidad, medida) VALUES "
                                  "('9001', 'PAPA CRIOLLA', 100, 1, 'Materia Prima', 1, 'Kilo'), "
                                  "('9002', 'LECHE ENTERA', 100, 1, 'Materia Prima', 1, 'Centimetos Cubicos')"));
    const QStringList registro = lineas(InformesInventario().DocumentoRegistroInventario(0, QStringLiteral("Todos")));
    // The unit "Centimetos Cubicos" prints as "cc" in the count but as "CC" in the differences
    // below.
    EXPECT_TRUE(registro.contains(QStringLiteral("PAPA CRIOLLA              1,5      Kilo"))) << registro.join(u'\n').toStdString();
    EXPECT_TRUE(registro.contains(QStringLiteral("LECHE ENTERA             0,25        cc"))) << registro.join(u'\n').toStdString();

    const QStringList dif = lineas(InformesInventario().DocumentoInconsistenciasInventario(0, QStringLiteral("Todos")));
    const int i = int(dif.indexOf(QStringLiteral("Dia 08/03/2024")));
    ASSERT_GE(i, 0) << dif.join(u'\n').toStdString();
    // The comparison skips the three lines after the day heading. Each concept is printed
    // upper-case between rules. The shortage stored as -0.5 prints as 0,5, without its sign.
    EXPECT_EQ(dif.mid(i + 3, 10), (QStringList{QStringLiteral("==================================="), QStringLiteral("FALTANTE"),
                                               QStringLiteral("==================================="),
                                               QStringLiteral("PAPA CRIOLLA              0,5      Kilo"), QStringLiteral("==================================="),
                                               QStringLiteral("SOBRANTE"), QStringLiteral("==================================="),
                                               QStringLiteral("LECHE ENTERA              3,4        CC"), QStringLiteral("==================================="),
                                               QStringLiteral("Software Pelmar POS para restaurantes")}));

    // Without differences the inconsistencies print nothing; the count prints its footer.
    Conn().comando(QStringLiteral("DELETE FROM movinv"));
    // Only the "Caja" printer exists, and it is also set as the invoice printer. That way, any
    // printout lands where `Documentos` counts it.
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    // With movinv emptied, the differences report returns false and sends nothing. The count still
    // prints, so exactly one document reaches the printer.
    EXPECT_FALSE(InformesInventario().InconsistenciasInventario(0, QStringLiteral("Todos")));
    EXPECT_TRUE(InformesInventario().RegistroInventario(0, QStringLiteral("Todos")));
    EXPECT_EQ(impresoras.Documentos().size(), 1);
}

} // namespace

// The TEST_P cases above only run once this instantiation supplies their parameters.
INSTANCIAR_MOTORES(InformesInventarioPrueba);
