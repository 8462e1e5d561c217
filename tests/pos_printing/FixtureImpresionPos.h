#pragma once
// A restaurant of the order-line store's tests (a kitchen, a bar, a few products, Ana at the till)
// with the printing settings of AjustesPos, its identity lines shown, a fixed clock and in-memory
// printers Caja (invoices), Cocina and Bar.
#include "AjustesPrueba.h"
#include "AjustesPos.h"
#include "data/DAO_XX0100.h"
#include "orders/FixtureComandas.h"
#include "pos_printing/imprimir.h"

class PruebaImpresionPos : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        AjustesPosDePrueba();
        PonerFechaTrabajo(QDate(2024, 3, 15));
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda = QStringLiteral("Impresora"); });
        ImpresorasNegocio = {ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina")), ruta(QStringLiteral("BAR"), QStringLiteral("Bar"))};
        ContextoImpresion::FijarReloj(QDateTime(QDate(2024, 3, 15), QTime(20, 30, 5)));
        DAO_XX0100 ajustes;
        for (const char* fila : {"Nombre Establecimiento", "Numero Identificacion", "Direccion", "Telefono 1", "Regimen",
                                 "Resolucion Dian Facturacion", "Factura Inicial"}) {
            ajustes.setVariable(QString::fromLatin1(fila), QStringLiteral("x"));
            ajustes.SetVisible(QString::fromLatin1(fila), true);
        }
    }
    void TearDown() override
    {
        ContextoImpresion::FijarReloj({});
        PruebaComandas::TearDown();
    }
    // The one document a printer got, as text.
    QString unico(const QString& impresora)
    {
        const QList<DocumentoImpreso> docs = impresoras.De(impresora);
        EXPECT_EQ(docs.size(), 1) << impresora.toStdString();
        return docs.isEmpty() ? QString() : docs.first().Texto();
    }
    // What a printout raised ("" when it did not raise).
    template <class F>
    static QString errorDe(F&& imprimirAlgo)
    {
        try {
            imprimirAlgo();
        } catch (const ErrorImpresora& e) {
            return e.Descripcion();
        }
        return QString();
    }
    QStringList lineasDe(const QString& impresora, int documento = 0)
    {
        return impresoras.De(impresora).value(documento).lineas;
    }

    ImpresorasPrueba impresoras{{QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")}};
    PersonaGuionada persona;
};
