#include "BaseDatosPrueba.h"
#include "ledger/DiarioKonta.h"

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

INSTANCIAR_MOTORES(Diario);
