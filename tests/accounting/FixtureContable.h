#pragma once
#include "ledger/FixtureLibro.h"
#include "data/Esquema.h"
#include "ledger/DiarioKonta.h"

#include <utility>

// A journal and the accounts of the chart it posts to.
class PruebaContable : public PruebaLibro {
protected:
    // The chart's rows the test needs, with its own names (the table is made when the database
    // has none yet).
    void cuentas(std::initializer_list<std::pair<const char*, const char*>> lista)
    {
        if (!Conn().TableExists(QStringLiteral("PUC")))
            Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE PUC (Codigo {TEXTO} PRIMARY KEY, Nombre {TEXTO})"));
        for (const auto& [codigo, nombre] : lista) {
            Conn().comando(QStringLiteral("DELETE FROM PUC WHERE Codigo = ?"), {QString::fromLatin1(codigo)});
            Conn().comando(QStringLiteral("INSERT INTO PUC (Codigo, Nombre) VALUES (?, ?)"), {QString::fromLatin1(codigo), QString::fromUtf8(nombre)});
        }
    }
    // Written as the program writes the journal: through its one writer.
    void asiento(const QDate& fecha, const char* codigo, double debito, double credito, const char* nombre = "Venta")
    {
        FilaKonta f;
        f.NumeroComp = QStringLiteral("Aut");
        f.TipoComp = QStringLiteral("Diario");
        f.Fecha = fecha;
        f.Codigo = QString::fromLatin1(codigo);
        f.Nombre = QString::fromUtf8(nombre);
        f.Debito = debito;
        f.Credito = credito;
        f.Concepto = QString::fromUtf8(nombre);
        DiarioKonta::Anotar({f});
    }
    // A carry-forward row as a close writes it.
    void saldo(const QDate& fecha, const char* codigo, double centro)
    {
        FilaKonta f;
        f.Id = QStringLiteral("99");
        f.Fecha = fecha;
        f.Codigo = QString::fromLatin1(codigo);
        f.Nombre = QStringLiteral("Saldo Inicial");
        f.CentroCosto = centro;
        f.Concepto = QStringLiteral("Saldo al cierre ***");
        DiarioKonta::Anotar({f});
    }
    // The carry-forward rows as "date|code|balance", by date and code.
    QStringList saldos()
    {
        return filas(QStringLiteral("SELECT Fecha, Codigo, CentroCosto FROM Konta WHERE Concepto = 'Saldo al cierre ***' ORDER BY Fecha, Codigo"));
    }
    // The accounts of a small business: classes, groups, accounts and sub-accounts.
    void planPequeno()
    {
        cuentas({});
        Conn().comando(QStringLiteral("DELETE FROM PUC"));
        cuentas({{"1", "ACTIVO"}, {"11", "DISPONIBLE"}, {"1105", "CAJA"}, {"110505", "CAJA GENERAL"}, {"14", "INVENTARIOS"},
                 {"1405", "MATERIAS PRIMAS"}, {"140505", "MATERIAS PRIMAS"}, {"2", "PASIVO"}, {"22", "PROVEEDORES"},
                 {"2201", "NACIONALES"}, {"220101", "PROVEEDORES NACIONALES"}, {"24", "IMPUESTOS"}, {"2408", "IVA POR PAGAR"},
                 {"240801", "IVA"}, {"3", "PATRIMONIO"}, {"31", "CAPITAL SOCIAL"}, {"3105", "CAPITAL SUSCRITO"},
                 {"310505", "CAPITAL AUTORIZADO"}, {"4", "INGRESOS"}, {"41", "OPERACIONALES"}, {"4140", "RESTAURANTES"},
                 {"414015", "RESTAURANTES"}, {"5", "GASTOS"}, {"51", "ADMINISTRACION"}, {"5135", "SERVICIOS"},
                 {"513505", "ASEO Y VIGILANCIA"}});
    }
};
