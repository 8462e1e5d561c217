#include "CupsFalso.h"
#include "ImpresorasPrueba.h"
#include "printing/ImpresoraCruda.h"
#include "reports/HojaInforme.h"

#include <gtest/gtest.h>

namespace hoja_informe_test {

HojaInforme Hoja()
{
    HojaInforme h;
    DocumentoPos d;
    d.Fila(QStringLiteral("TITULO"));
    h.Lineas(d);
    h.Renglon(2000, {{QStringLiteral("FACT"), 0}, {QStringLiteral("BASE"), 1000}, {QStringLiteral("9"), 2600, true}});
    h.Renglon(2250, {{QStringLiteral("101"), 0}, {QStringLiteral("1.234.567"), 1100, true}});
    DocumentoPos pie;
    pie.Fila(QStringLiteral("FIN"));
    h.Lineas(pie);
    return h;
}

// A receipt printer spoken to in its own commands gets each placed row as one line, its texts
// apart by blanks, and a text too wide for its room after the one before it.
TEST(HojaInforme, OnARawReceiptPrinterEachRowIsOneLine)
{
    CupsFalso cups;
    cups.ColaCruda(QStringLiteral("Caja"));
    {
        TrabajoImpresion t(QStringLiteral("Caja"));
        ASSERT_TRUE(dynamic_cast<ImpresoraCruda*>(&*t));
        t->setFontName(QStringLiteral("Courier 14 CPI"));
        t->setFontSize(10);
        EnviarHoja(Hoja(), *t);
        t.Terminar();
    }
    const QList<QByteArray> trabajos = cups.Trabajos(QStringLiteral("Caja"));
    ASSERT_EQ(trabajos.size(), 1);
    QList<QByteArray> lineas;
    for (const QByteArray& l : trabajos[0].split('\n')) {
        QByteArray texto;
        for (char c : l)
            if (c >= ' ' && c <= '~')
                texto += c;
        lineas << texto;
    }
    ASSERT_GE(lineas.size(), 4);
    EXPECT_TRUE(lineas[0].endsWith("TITULO")) << lineas[0].constData();
    EXPECT_TRUE(lineas[1].simplified() == "FACT BASE 9") << lineas[1].constData();
    EXPECT_TRUE(lineas[2].simplified() == "101 1.234.567") << lineas[2].constData();
    EXPECT_EQ(lineas[3], "FIN");
}

// On a sheet a row that does not fit goes to the top of the next page, and the rows after it
// keep their distance from it.
TEST(HojaInforme, ARowPastThePageGoesToTheNext)
{
    ImpresoraMemoria::Limpiar();
    {
        ImpresoraMemoria p(QStringLiteral("Caja"), 2300);
        EnviarHoja(Hoja(), p);
        p.EndDoc();
    }
    const QList<DocumentoImpreso> docs = ImpresoraMemoria::Documentos();
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0].paginas, 2);
    struct Esperado {
        const char* texto;
        int pagina;
        double y;
    };
    for (const Esperado& e : {Esperado{"FACT", 1, 2000}, Esperado{"BASE", 1, 2000}, Esperado{"101", 2, 0}, Esperado{"FIN", 2, 240}}) {
        bool visto = false;
        for (const TextoImpreso& t : docs[0].textos)
            if (t.texto == QLatin1String(e.texto)) {
                visto = true;
                EXPECT_EQ(t.pagina, e.pagina) << e.texto;
                EXPECT_EQ(t.y, e.y) << e.texto;
            }
        EXPECT_TRUE(visto) << e.texto;
    }
    ImpresoraMemoria::Limpiar();
}

} // namespace hoja_informe_test
