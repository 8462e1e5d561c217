#include "BaseDatosPrueba.h"
#include "data/Transaccion.h"
#include "ledger/DiarioKonta.h"

#include <cmath>

namespace {
class Diario : public PruebaBD {
protected:
    // Every row of the journal, each column as text (NULL as "NULL"), by code.
    QStringList filas();
};

FilaKonta asiento(const QString& codigo, const QVariant& debito, const QVariant& credito)
{
    FilaKonta f;
    f.NumeroComp = QStringLiteral("Aut2026-03-09");
    f.TipoComp = QStringLiteral("Diario");
    f.Fecha = QDate(2026, 3, 9);
    f.Codigo = codigo;
    f.Nombre = QStringLiteral("Señora Núñez");
    f.Tercero = QStringLiteral("900123");
    f.Debito = debito;
    f.Credito = credito;
    f.Concepto = QStringLiteral("Venta Diaria");
    f.Or = QStringLiteral("41");
    return f;
}
} // namespace

QStringList Diario::filas()
{
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM Konta ORDER BY Codigo"));
    QStringList todas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList partes;
        for (const char* c : {"Id", "NumeroComp", "TipoComp", "Fecha", "Codigo", "Nombre", "Tercero", "Debito", "Credito", "Concepto", "Or",
                              "CentroCosto"}) {
            const QVariant v = rs.Field(QLatin1String(c));
            partes << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        todas << partes.join(QLatin1Char('|'));
    }
    return todas;
}

// Whatever the size of the statements, every row lands once with the columns it gives; the ones
// it leaves out keep their defaults.
TEST_P(Diario, EveryRowLandsOnceWhateverTheStatementSize)
{
    struct Caso {
        int porLote;
        bool restoUnoAUno;
    };
    for (const Caso caso : {Caso{1, false}, Caso{2, false}, Caso{2, true}, Caso{200, false}, Caso{3, true}}) {
        SCOPED_TRACE(caso.porLote);
        Conn().comando(QStringLiteral("DELETE FROM Konta"));
        QVector<FilaKonta> cinco;
        for (int i = 1; i <= 5; ++i)
            cinco << asiento(QStringLiteral("41401500%1").arg(i), i % 2 ? 0.0 : 1250.5 * i, i % 2 ? 800.0 * i : 0.0);
        DiarioKonta::Anotar(cinco, caso.porLote, caso.restoUnoAUno);
        const QStringList vistas = filas();
        ASSERT_EQ(vistas.size(), 5);
        EXPECT_EQ(vistas[0], QStringLiteral("NULL|Aut2026-03-09|Diario|2026-03-09|414015001|Señora Núñez|900123|0|800|Venta Diaria|41|0"));
        EXPECT_EQ(vistas[3], QStringLiteral("NULL|Aut2026-03-09|Diario|2026-03-09|414015004|Señora Núñez|900123|5002|0|Venta Diaria|41|0"));
    }

    Conn().comando(QStringLiteral("DELETE FROM Konta"));
    FilaKonta saldo;
    saldo.Id = QStringLiteral("99");
    saldo.Fecha = QDate(2026, 2, 1);
    saldo.Codigo = QStringLiteral("110505001");
    saldo.Nombre = QStringLiteral("Saldo Inicial");
    saldo.CentroCosto = -1500.25;
    saldo.Concepto = QStringLiteral("Saldo");
    DiarioKonta::Anotar({saldo});
    EXPECT_EQ(filas(), QStringList{QStringLiteral("99|NULL|NULL|2026-02-01|110505001|Saldo Inicial|NULL|0|0|Saldo|NULL|-1500.25")});

    // A value only a later row of the call gives is written too, not dropped for the first row's
    // columns; the row without it keeps the default.
    Conn().comando(QStringLiteral("DELETE FROM Konta"));
    FilaKonta conCentro = asiento(QStringLiteral("414015002"), 0.0, 300.0);
    conCentro.CentroCosto = 7;
    DiarioKonta::Anotar({asiento(QStringLiteral("414015001"), 300.0, 0.0), conCentro});
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("NULL|Aut2026-03-09|Diario|2026-03-09|414015001|Señora Núñez|900123|300|0|Venta Diaria|41|0"),
                                    QStringLiteral("NULL|Aut2026-03-09|Diario|2026-03-09|414015002|Señora Núñez|900123|0|300|Venta Diaria|41|7")}));
}

// A query's rows go into the voucher's columns; dropping takes only the concept's rows on the dates named.
TEST_P(Diario, CopiesAQueryAndDropsOnlyTheConceptOnTheDates)
{
    DiarioKonta::Copiar(
        [](const QString& cabeza) {
            return cabeza + QStringLiteral("SELECT ?, 'Diario', ?, '414015001', 'Ñoquis', '', 0, 3200.5, 'Saldo', '7'");
        },
        {QStringLiteral("Aut2026-02-01"), QDate(2026, 2, 1)});
    EXPECT_EQ(filas(), QStringList{QStringLiteral("NULL|Aut2026-02-01|Diario|2026-02-01|414015001|Ñoquis||0|3200.5|Saldo|7|0")});

    FilaKonta otroDia = asiento(QStringLiteral("110505001"), 10.0, 0.0), otroConcepto = asiento(QStringLiteral("130505001"), 0.0, 10.0);
    otroDia.Concepto = QStringLiteral("Saldo");
    otroDia.Fecha = QDate(2026, 3, 1);
    otroConcepto.Fecha = QDate(2026, 2, 1);
    DiarioKonta::Anotar({otroDia, otroConcepto});
    DiarioKonta::Borrar(QStringLiteral("Saldo"), {QDate(2026, 2, 1), QDate(2026, 4, 1)});
    const QStringList quedan = filas();
    ASSERT_EQ(quedan.size(), 2);
    EXPECT_TRUE(quedan[0].startsWith(QStringLiteral("NULL|Aut2026-03-09|Diario|2026-03-01|110505001|")));
    EXPECT_TRUE(quedan[1].startsWith(QStringLiteral("NULL|Aut2026-03-09|Diario|2026-02-01|130505001|")));
}

// The monthly sums kept beside the journal, set against the journal itself: per month, account
// and kind of row (a movement, the carry-forward that opens a year, any other carry-forward, a
// one-sided result row), the centavos of each amount and the rows, as "month|code|kind|debit|credit|balance|rows".
class SaldosMes : public Diario {
protected:
    QStringList guardados()
    {
        return texto(QStringLiteral("SELECT Mes, Codigo, Tipo, Debito, Credito, CentroCosto, Filas FROM KontaMes ORDER BY Mes, Codigo, Tipo"));
    }
    QStringList delDiario()
    {
        const QString suma = QStringLiteral("substr(Fecha, 1, 7) AS Mes, COALESCE(Codigo, '') AS Codigo, '%1' AS Tipo, "
                                            "SUM(ROUND(Debito * 100)) AS Debito, SUM(ROUND(Credito * 100)) AS Credito, "
                                            "SUM(ROUND(CentroCosto * 100)) AS CentroCosto, COUNT(*) AS Filas FROM Konta WHERE Fecha IS NOT NULL AND ");
        const QString agrupar = QStringLiteral(" GROUP BY substr(Fecha, 1, 7), COALESCE(Codigo, '')");
        const QString saldo = QStringLiteral("Concepto = 'Saldo al cierre ***'");
        const QString resultado = QStringLiteral("(Codigo IS NULL OR Codigo = '360501001') AND COALESCE(Concepto, '') = 'UTILIDAD DEL EJERCICIO'");
        return texto(QStringLiteral("SELECT * FROM (") + QStringList{
            QStringLiteral("SELECT ") + suma.arg(QStringLiteral("A")) + saldo + QStringLiteral(" AND substr(Fecha, 6, 5) = '01-01'") + agrupar,
            QStringLiteral("SELECT ") + suma.arg(QStringLiteral("S")) + saldo + QStringLiteral(" AND substr(Fecha, 6, 5) <> '01-01'") + agrupar,
            QStringLiteral("SELECT ") + suma.arg(QStringLiteral("U")) + resultado + agrupar,
            QStringLiteral("SELECT ") + suma.arg(QStringLiteral("M")) + QStringLiteral("(Concepto IS NULL OR NOT (") + saldo + QStringLiteral(")) AND NOT (")
                + resultado + QStringLiteral(")") + agrupar}.join(QStringLiteral(" UNION ALL "))
                     + QStringLiteral(") AS t ORDER BY Mes, Codigo, Tipo"));
    }
    QStringList texto(const QString& sql)
    {
        QStringList r;
        for (Recordset rs = Conn().Query(sql); !rs.Eof(); rs.MoveNext()) {
            QStringList partes;
            for (const char* c : {"Mes", "Codigo", "Tipo"})
                partes << rs.Texto(QLatin1String(c));
            for (const char* c : {"Debito", "Credito", "CentroCosto", "Filas"})
                partes << QString::number(qint64(std::llround(rs.Doble(QLatin1String(c)))));
            r << partes.join(u'|');
        }
        return r;
    }
};

// Whatever mix of rows written, copied and taken out, the sums kept are the journal's: the
// carry-forward's concept in any case, a row without code or concept, negative and fractional
// amounts, a reversed invoice copied back from the journal, a deletion by concept over dates of
// several months, and a write rolled back with its caller's transaction.
TEST_P(SaldosMes, TheKeptSumsAreTheJournalsAfterAnyMixOfWrites)
{
    Conn().comando(QStringLiteral("DELETE FROM Konta"));
    Conn().comando(QStringLiteral("DELETE FROM KontaMes"));
    const QString codigos[] = {QStringLiteral("110505001"), QStringLiteral("414015001"), QStringLiteral("360501001"), QStringLiteral("240801001")};
    const QVariant conceptos[] = {QStringLiteral("Venta Diaria"), QStringLiteral("Saldo al cierre ***"), QStringLiteral("SALDO AL CIERRE ***"),
                                  QStringLiteral("UTILIDAD DEL EJERCICIO"), QStringLiteral("Anulación")};
    const QDate fechas[] = {QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 1, 15), QDate(2024, 2, 1), QDate(2024, 2, 29), QDate(2025, 1, 1)};
    quint32 semilla = 20240301;
    const auto azar = [&](int n) {
        semilla = semilla * 1103515245u + 12345u;
        return int((semilla >> 16) % quint32(n));
    };
    const auto fila = [&] {
        FilaKonta f = asiento(codigos[azar(4)], azar(3) ? QVariant(double(azar(200000) - 50000) / 100) : QVariant(0.0),
                              double(azar(90000)) / 100);
        f.Fecha = fechas[azar(6)];
        f.Concepto = conceptos[azar(5)];
        f.CentroCosto = double(azar(1000) - 500) / 4;
        return f;
    };
    for (int ronda = 0; ronda < 6; ++ronda) {
        SCOPED_TRACE(ronda);
        QVector<FilaKonta> filas;
        for (int i = 0, n = 3 + azar(40); i < n; ++i)
            filas << fila();
        DiarioKonta::Anotar(filas, 1 + azar(8), azar(2) == 1);
        // Without code or concept: those columns stay NULL.
        FilaKonta suelta = fila();
        suelta.Codigo = QVariant();
        suelta.Concepto = QVariant();
        DiarioKonta::Anotar({suelta});
        ASSERT_EQ(guardados(), delDiario());

        // An invoice reversed: its rows copied back with the sides swapped, through a query that
        // opens with its own WITH.
        const QDate dia = fechas[azar(6)];
        DiarioKonta::Copiar(
            [](const QString& cabeza) {
                return QStringLiteral("WITH f AS (SELECT * FROM Konta WHERE Fecha = ?) ") + cabeza
                       + QStringLiteral("SELECT NumeroComp, TipoComp, ?, Codigo, Nombre, Tercero, Credito, Debito, 'Anulación', \"Or\" FROM f");
            },
            {dia, QDate(2024, 2, 10)});
        ASSERT_EQ(guardados(), delDiario());

        DiarioKonta::Borrar(conceptos[azar(5)].toString(), {fechas[azar(6)], fechas[azar(6)], QDate(2024, 2, 1)});
        ASSERT_EQ(guardados(), delDiario());

        // What the caller's transaction undoes leaves no sums behind.
        {
            Transaccion t(Conn());
            DiarioKonta::Anotar({fila(), fila()});
            DiarioKonta::Borrar(QStringLiteral("Venta Diaria"), {QDate(2024, 1, 15)});
        }
        ASSERT_EQ(guardados(), delDiario());
    }
    EXPECT_FALSE(guardados().isEmpty());

    // A journal written before the sums were kept gets them whole from the schema's step.
    Conn().comando(QStringLiteral("INSERT INTO Konta (Fecha, Codigo, Debito, Credito, Concepto) VALUES ('2024-03-05', '110505001', 10.25, 0, 'Venta')"));
    DiarioKonta::RehacerSaldosMes(Conn());
    EXPECT_EQ(guardados(), delDiario());
}

INSTANCIAR_MOTORES(Diario);
INSTANCIAR_MOTORES(SaldosMes);
