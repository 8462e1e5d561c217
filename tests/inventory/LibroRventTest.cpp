/*
 * Tests the RVENT summary table through LibroRvent: single and batch inserts, cost and code
 * updates, count corrections, deletes by concept and date, and copying a query's result. fila
 * reads one row by Id and joins fourteen columns with '|', spelling NULL out. filaDe first finds a
 * row by concept and product name and gives "ninguna" when none exists. conteo, cierre and grupo
 * build row shapes that leave different columns unset. The expected strings therefore show which
 * unset columns take the table's default and which stay NULL.
 */
#include "BaseDatosPrueba.h"
#include "inventory/LibroRvent.h"

#include <QStringList>

namespace {

class LibroResumen : public PruebaBD {
protected:
    // The row's columns, as text (NULL as "NULL"), in the table's order.
    QString fila(qlonglong id)
    {
        // The column list below fixes the order of the expected strings, not the table's own
        // column order.
        Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM RVENT WHERE Id = ?"), {id});
        QStringList partes;
        for (const char* c : {"Concepto", "NombreProducto", "Cantidad", "Valor", "Hora", "Fecha", "Item", "Costo", "SubTotal", "Codigo",
                              "Tercero", "Area", "CATEGORIA", "CodigoC"}) {
            const QVariant v = rs.Field(QLatin1String(c));
            partes << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        return partes.join(QLatin1Char('|'));
    }
    QString filaDe(const QString& concepto, const QString& nombre)
    {
        Recordset rs = Conn().Query(QStringLiteral("SELECT Id FROM RVENT WHERE Concepto = ? AND NombreProducto = ?"), {concepto, nombre});
        // Checking Eof avoids reading an Id from an empty result. "ninguna" turns a missing row
        // into a readable mismatch instead of a failed read.
        return rs.Eof() ? QStringLiteral("ninguna") : fila(rs.Entero(QStringLiteral("Id")));
    }
};

struct CasoFila {
    const char* nombre;
    FilaRvent fila;
    const char* guardada;
};

FilaRvent conteo()
{
    FilaRvent f;
    f.Concepto = QStringLiteral("Registro Inventario");
    f.NombreProducto = QStringLiteral("Ñame");
    f.Cantidad = 2500;
    f.Valor = 0;
    f.Fecha = QDate(2026, 3, 9);
    f.Hora = QStringLiteral("21:05:00");
    // Two-decimal values check that Costo and SubTotal are stored as given, e.g. 1234.56 comes
    // back as 1234.56.
    f.Costo = 1234.56;
    f.SubTotal = 1234.56;
    return f;
}

FilaRvent cierre()
{
    FilaRvent f;
    f.Concepto = QStringLiteral("Ventas");
    f.NombreProducto = QStringLiteral("CARNE ASADA");
    f.Cantidad = 3;
    f.Valor = 45000;
    f.Fecha = QDate(2026, 3, 9);
    f.Item = 1;
    f.SubTotal = 37815.13;
    f.Codigo = QStringLiteral("P01");
    // An empty, non-null text, which the expectation shows as nothing between two bars:
    // "P01||Cocina".
    f.Tercero = QString();
    f.Area = QStringLiteral("Cocina");
    f.CATEGORIA = QStringLiteral("Carnes");
    f.CodigoC = QStringLiteral("413505001");
    return f;
}

FilaRvent grupo()
{
    // A family's row: no cost given, so the column keeps its default 0; no hour, so NULL.
    FilaRvent f;
    f.Concepto = QStringLiteral("Ventas por Categoria");
    f.NombreProducto = QStringLiteral("Bebidas");
    f.Valor = 12000.5;
    f.Cantidad = 4;
    f.Fecha = QDate(2026, 3, 9);
    f.Item = 203;
    return f;
}

} // namespace

// A column given is stored as given, an empty text stays empty (not NULL), one not given keeps
// the table's default (Costo 0) or stays NULL.
TEST_P(LibroResumen, EachRowKeepsTheColumnsItGives)
{
    // The cierre row sets no Hora, so it stays NULL, and no Costo, so it reads 0. The conteo row
    // sets no Item, so Item stays NULL.
    const CasoFila casos[] = {
        {"conteo", conteo(), "Registro Inventario|Ñame|2500|0|21:05:00|2026-03-09|NULL|1234.56|1234.56|NULL|NULL|NULL|NULL|NULL"},
        {"cierre", cierre(), "Ventas|CARNE ASADA|3|45000|NULL|2026-03-09|1|0|37815.13|P01||Cocina|Carnes|413505001"},
        {"grupo", grupo(), "Ventas por Categoria|Bebidas|4|12000.5|NULL|2026-03-09|203|0|NULL|NULL|NULL|NULL|NULL|NULL"},
    };
    for (const CasoFila& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Anotar returns the new row's key, and fila reads the row back by it.
        const qlonglong id = LibroRvent::Anotar(c.fila);
        ASSERT_GT(id, 0);
        EXPECT_EQ(fila(id), QString::fromUtf8(c.guardada));
    }
    // Several rows in one statement land as one by one.
    LibroRvent::AnotarVarias({grupo(), grupo()});
    Recordset n = Conn().Query(QStringLiteral("SELECT COUNT(*) AS n FROM RVENT WHERE Item = 203"));
    EXPECT_EQ(n.Entero(QStringLiteral("n")), 3);
    // An empty list is passed with nothing checked after it; the test needs only that the call
    // returns without failing.
    LibroRvent::AnotarVarias({});
}

// The statements the counts, the costs, the courtesies and the close run touch only their rows.
TEST_P(LibroResumen, UpdatesAndDeletesTouchOnlyTheirRows)
{
    // Two supplies with costs 20.5 and 3. Ventas rows are matched to them by Codigo, and the
    // Cortesia row by name.
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo) VALUES ('I1', 'Ñame', 20.5), ('I2', 'LIMON', 3)"));
    const QDate dia(2026, 3, 9);
    // Every row has quantity 1 and value 100, so a cost of 20.5 on a row means the supply cost
    // times 1.
    const auto anotar = [&](const char* concepto, const char* nombre, const QVariant& codigo, const QDate& fecha) {
        FilaRvent f;
        f.Concepto = QString::fromUtf8(concepto);
        f.NombreProducto = QString::fromUtf8(nombre);
        f.Cantidad = 1;
        f.Valor = 100;
        f.Fecha = fecha;
        f.Codigo = codigo;
        return LibroRvent::Anotar(f);
    };
    const qlonglong venta = anotar("Ventas", "Ñame", QStringLiteral("I1"), dia);
    const qlonglong ventaOtroDia = anotar("Ventas", "Ñame", QStringLiteral("I1"), dia.addDays(-1));
    const qlonglong ventaSinInsumo = anotar("Ventas", "PAN", QStringLiteral("P9"), dia);
    const qlonglong cortesia = anotar("Cortesia", "LIMON", QVariant(), dia);
    const qlonglong compra = anotar("Compras y Gastos", "LIMON", QVariant(), dia);
    const qlonglong anulada = anotar("Anulacion", "PAN", QVariant(), dia);
    const qlonglong anuladaOtroDia = anotar("Anulacion", "PAN", QVariant(), dia.addDays(-1));

    // Only venta is expected to be costed (20.5). ventaOtroDia is dated the day before,
    // ventaSinInsumo has code P9 with no supply, and neither is a Ventas row on dia with a known
    // supply, so all keep 0.
    LibroRvent::CostearVentas(dia);
    // The condition text limits coding to Cortesia. The cortesia row gets I2 from LIMON, while
    // compra, with the same name but another concept, keeps NULL.
    LibroRvent::CodificarPorNombre(QStringLiteral("Concepto IN ('Cortesia')"));
    // No count row exists yet, so the correction reports 0 rows changed.
    EXPECT_EQ(LibroRvent::CorregirConteo(QStringLiteral("Ñame"), dia, 3, 61.5), 0);
    LibroRvent::Anotar(conteo());
    // After conteo() is stored, one row changes. Its quantity becomes 4 and both Costo and
    // SubTotal become 82, while Hora 21:05:00 is kept.
    EXPECT_EQ(LibroRvent::CorregirConteo(QStringLiteral("Ñame"), QDate(2026, 3, 9), 4, 82), 1);
    // Deletes Anulacion rows on dia only; the row dated the day before is expected to survive.
    LibroRvent::Borrar(QStringLiteral("Anulacion"), dia);

    EXPECT_EQ(fila(venta), QStringLiteral("Ventas|Ñame|1|100|NULL|2026-03-09|NULL|20.5|NULL|I1|NULL|NULL|NULL|NULL"));
    EXPECT_EQ(fila(ventaOtroDia), QStringLiteral("Ventas|Ñame|1|100|NULL|2026-03-08|NULL|0|NULL|I1|NULL|NULL|NULL|NULL"));
    EXPECT_EQ(fila(ventaSinInsumo), QStringLiteral("Ventas|PAN|1|100|NULL|2026-03-09|NULL|0|NULL|P9|NULL|NULL|NULL|NULL"));
    EXPECT_EQ(fila(cortesia), QStringLiteral("Cortesia|LIMON|1|100|NULL|2026-03-09|NULL|0|NULL|I2|NULL|NULL|NULL|NULL"));
    EXPECT_EQ(fila(compra), QStringLiteral("Compras y Gastos|LIMON|1|100|NULL|2026-03-09|NULL|0|NULL|NULL|NULL|NULL|NULL|NULL"));
    EXPECT_EQ(filaDe(QStringLiteral("Registro Inventario"), QStringLiteral("Ñame")),
              QStringLiteral("Registro Inventario|Ñame|4|0|21:05:00|2026-03-09|NULL|82|82|NULL|NULL|NULL|NULL|NULL"));
    EXPECT_TRUE(Conn().Query(QStringLiteral("SELECT Id FROM RVENT WHERE Id = ?"), {anulada}).Eof());
    EXPECT_EQ(fila(anuladaOtroDia), QStringLiteral("Anulacion|PAN|1|100|NULL|2026-03-08|NULL|0|NULL|NULL|NULL|NULL|NULL|NULL"));
}

// What a query gives lands in the columns named, with its parameters bound.
TEST_P(LibroResumen, CopiesAQueryIntoTheColumnsNamed)
{
    // Two 'Compras y Gastos' rows share detail, date and tercero, so they group into one row.
    // Valor is 1190 + 100 = 1290, and SubTotal is (1190 − 190) + (100 − 0) = 1100. The 'Pago
    // Proveedores' row is left out by the bound parameter.
    Conn().comando(QStringLiteral("INSERT INTO COMANCYG (Concepto, Detalle, Valor, ImpVr, Fecha, Tercero, Especie) VALUES "
                                  "('Compras y Gastos', 'CARNES SAS', 1190, 190, '2026-03-09', '7', 'Efectivo'), "
                                  "('Compras y Gastos', 'CARNES SAS', 100, 0, '2026-03-09', '7', 'Efectivo'), "
                                  "('Pago Proveedores', 'CARNES SAS', 5000, 0, '2026-03-09', '7', 'Efectivo')"));
    // The column list pairs with the SELECT list by position. Costo is not named, so the copied
    // row shows the default 0, and Hora stays NULL.
    LibroRvent::Copiar(QStringLiteral("Concepto, NombreProducto, Valor, Fecha, Item, Tercero, SubTotal, Cantidad"),
                       QStringLiteral("SELECT 'Egresos Terceros', Detalle, SUM(Valor), Fecha, 201, Tercero, SUM(Valor - ImpVr), 1 "
                                      "FROM COMANCYG WHERE Concepto = ? GROUP BY Detalle, Fecha, Tercero"),
                       {QStringLiteral("Compras y Gastos")});
    EXPECT_EQ(filaDe(QStringLiteral("Egresos Terceros"), QStringLiteral("CARNES SAS")),
              QStringLiteral("Egresos Terceros|CARNES SAS|1|1290|NULL|2026-03-09|201|0|1100|NULL|7|NULL|NULL|NULL"));
}

INSTANCIAR_MOTORES(LibroResumen);
