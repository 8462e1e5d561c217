/*
 * Test fixture that runs PruebaBD's own SetUp and then fixes the working date at 9 March 2024 and
 * the settings the ledger tests assume. For each table it offers a struct of defaults and one
 * insert method: COMANDAS and COMANCYG rows of the open day, RVENT summary rows, CONGEN history
 * rows and PRODUCTOS. Tests fill only the fields that matter, through designated initializers. The
 * static helpers turn a Recordset into "a|b|c" strings and upper-case field names, so results
 * compare as plain string lists whatever the engine returns.
 */
#pragma once
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"

#include <QStringList>
#include <algorithm>

// Rows of the open day, of history and of the summary ledger written as they stand, on a fresh
// database of each engine, with the working date 9 March 2024.
class PruebaLibro : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // The working date is what FechaTrabajoTexto() writes into every COMANDAS and COMANCYG
        // row. History and summary rows carry their own date, which defaults to the same day.
        PonerFechaTrabajo(QDate(2024, 3, 9));
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        // With 10 % of service, the suggested tips that the invoice tests expect come out as 10 %
        // of the value they rest on.
        FijarAjuste([&](Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
    }
    void TearDown() override
    {
        PruebaBD::TearDown();
    }

    // One order line or payment row of the open day.
    struct Comanda {
        QString mesa{};
        int factura = 0;
        QString codigo{};
        QString nombre{};
        double cantidad = 1;
        double valor = 0;
        QVariant base{};     // null: untaxed
        QVariant impuesto{}; // ImpVr
        QString impx{};
        QString hora = QStringLiteral("12:00:00");
        QVariant negocio{};
        QString concepto = QStringLiteral("Ventas");
        QString especie = QStringLiteral("Efectivo");
        QString detalle{};
        QString mesero = QStringLiteral("LUIS");
    };
    void comanda(const Comanda& c)
    {
        // Estado is always 'Cancelado' and Fecha is the working date. Values bind in the order of
        // the column list, so a new column needs its value at the same position.
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, Concepto, Negocio, "
            "BImp, ImpX, ImpVr, IdFactura, Detalle) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Cancelado', ?, ?, ?, ?, ?, ?, ?)"),
                       {c.mesa, c.nombre, c.codigo, c.cantidad, c.valor, FechaTrabajoTexto(), c.hora, c.mesero, c.especie, c.concepto, c.negocio,
                        c.base, c.impx, c.impuesto, c.factura, c.detalle});
    }

    // One outflow row of the open day.
    struct Salida {
        QString nombre{};
        QString concepto = QStringLiteral("Compras y Gastos");
        QString factura = QStringLiteral("0");
        double valor = 0;
        double impuesto = 0;
        QString especie = QStringLiteral("Efectivo");
        QString detalle{};
        QString tercero{};
        QString cuenta{};
    };
    void salida(const Salida& s)
    {
        // IdMesa '87', hour '10:00:00', waiter 'ANA' and one unit are fixed for every outflow.
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, Detalle, "
            "ImpVr, Tercero, CodigoC) VALUES ('87', ?, 1, ?, ?, '10:00:00', 'ANA', ?, 'Cancelado', ?, ?, ?, ?, ?, ?)"),
                       {s.nombre, s.valor, FechaTrabajoTexto(), s.especie, s.factura, s.concepto, s.detalle, s.impuesto, s.tercero, s.cuenta});
    }

    // One summary-ledger row.
    struct Resumen {
        QString concepto{};
        QString nombre{};
        double cantidad = 0;
        double valor = 0;
        QDate fecha{2024, 3, 9};
        double subtotal = 0;
        QVariant codigo = QStringLiteral("1");
        QString cuenta{};
        QString categoria{};
    };
    void rvent(const Resumen& r)
    {
        // Costo is always written as 0.
        Conn().comando(QStringLiteral(
            "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, SubTotal, Codigo, CodigoC, CATEGORIA, Costo) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                       {r.concepto, r.nombre, r.cantidad, r.valor, r.fecha, r.subtotal, r.codigo, r.cuenta, r.categoria});
    }

    // One history row.
    struct Historia {
        QString factura{};
        QString concepto = QStringLiteral("Ventas");
        QString nombre{};
        double cantidad = 1;
        double valor = 0;
        QString mesa = QStringLiteral("5");
        QDate fecha{2024, 3, 9};
        QString hora = QStringLiteral("12:00:00");
        QString mesero = QStringLiteral("LUIS");
        QString especie = QStringLiteral("Efectivo");
        QString detalle{};
        QString detalle1{};
        QString detalle2{};
        QVariant base{};
        double impuesto = 0;
        QString impx{};
        QString tercero{};
        QVariant negocio{}; // CODIGOC
        QString estado = QStringLiteral("Cancelado");
        int tdc = 0;
        QString codigo{};
    };
    void congen(const Historia& h)
    {
        // Twenty-one columns take twenty-one values in the same order. The Historia defaults are
        // table "5", 9 March 2024, waiter LUIS and estado 'Cancelado'.
        Conn().comando(QStringLiteral(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, Detalle, "
            "detalle1, detalle2, BImp, ImpVr, Impx, Tercero, CODIGOC, tdc, CodigoAB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {h.mesa, h.nombre, h.cantidad, h.valor, h.fecha, h.hora, h.mesero, h.especie, h.estado, h.factura, h.concepto, h.detalle,
                        h.detalle1, h.detalle2, h.base, h.impuesto, h.impx, h.tercero, h.negocio, h.tdc, h.codigo});
    }

    void producto(const QString& codigo, const QString& nombre, const QString& categoria, const QString& negocio)
    {
        Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad) VALUES (?, ?, ?, ?, 0)"),
                       {codigo, nombre, categoria, negocio});
    }

    // A cell as the comparisons write it: numbers without noise, "-" for null.
    static QString celda(const QVariant& v)
    {
        // Null cells read as "-", which is how the expected rows mark an empty crosstab cell or a
        // missing client.
        if (v.isNull())
            return QStringLiteral("-");
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Numbers that are not strings print with 12 significant digits, so 3000.0 reads "3000"
        // and a sum such as 0.6000000000000001 reads "0.6". Text the engine returns stays as
        // written even when it looks like a number.
        if (ok && v.typeId() != QMetaType::QString)
            return QString::number(d, 'g', 12);
        // Dates and text come out through toString.
        return v.toString();
    }
    // Every row of the recordset as "a|b|c".
    static QStringList filas(const Recordset& rs)
    {
        QStringList r;
        for (const QVariantList& f : rs.Filas()) {
            QStringList c;
            for (const QVariant& v : f)
                c << celda(v);
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
    // Runs the query on the test's connection and formats its rows the same way.
    QStringList filas(const QString& sql, const Parametros& p = {}) { return filas(Conn().Query(sql, p)); }
    // Field names without regard to case, as the database layer spells them.
    static QStringList campos(QStringList l)
    {
        // Engines return field names in different case, and upper-casing both sides lets the
        // expected names be written as they read.
        for (QString& c : l)
            c = c.toUpper();
        return l;
    }
    static QStringList campos(const Recordset& rs) { return campos(rs.Campos()); }
    // Used for results whose row order the code does not fix.
    static QStringList ordenadas(QStringList l)
    {
        std::sort(l.begin(), l.end());
        return l;
    }
};
