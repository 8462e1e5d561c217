/*
 * Replays a day's close as plain SQL text, handing each statement to the caller's runner between
 * BEGIN and COMMIT. The column lists and statement heads below are pasted into those statements,
 * and aLaCola turns a table and its column list into an outbox insert. The order of the statements
 * matters. CONGEN is filled before the journal reads it, and RVENT before the stock movements and
 * the summaries read it. The day's movements are costed before the supply costs change. Every
 * outbox copy is taken before the day's tables are emptied.
 */
#pragma once
// The bare side of a daily close, shared by the benchmarks that close a day.
#include <QDate>

#include <functional>
#include <string>

namespace motores_bench {

// What the close writes, as plain statements that the engine runs over its own rows: the day
// into history, one journal row per sale line, payment and purchase and one per invoice's tax,
// the summary ledger, the stock the day moved with its costs, the supplies' costs and balances,
// the carry-forward, the day's stock movements, the outbox copy of every history, journal,
// ledger, movement and balance row (each column as text), the day summaries, and the day's
// tables emptied: the same tables and about as many rows as the close (PELMAR_FILAS_CIERRE=1
// lists both).
namespace cierre_bruto {

// Copied to the outbox in this order: position i fills Campo i + 1, so these 29 names fill Campo1
// to Campo29.
const char* const ColumnasCongen[] = {"IDCOMANDA", "idmesa", "NombreProducto", "cantidad", "Valor", "fecha", "hora", "mesero",
                                      "Especie", "estado", "idfactura", "concepto", "ok", "idproducto", "Detalle", "detalle1",
                                      "detalle2", "CodigoAB", "BImp", "tdc", "tdm", "Impx", "ImpVr", "Tercero", "CODIGOC",
                                      "usuario", "CantidadRegistro", "MedidaRegistro", "Imp"};
// "Or" keeps its double quotes because OR is an SQL keyword; aLaCola pastes the name as it stands
// into CAST("Or" AS TEXT).
const char* const ColumnasKonta[] = {"Id", "NumeroComp", "TipoComp", "Fecha", "Codigo", "Nombre", "Tercero", "Debito", "Credito",
                                     "Concepto", "\"Or\"", "CentroCosto"};

// N comes from the array itself, so the field list and the value list always have the same length.
template <size_t N>
std::string aLaCola(int tabla, const char* origen, const char* const (&columnas)[N], const char* donde)
{
    // Both lists start with ", " so they follow Funcion and 'A' directly in the statement built
    // below.
    std::string campos, valores;
    for (size_t i = 0; i < N; ++i) {
        // For two columns {"Id", "Fecha"}, campos becomes ", Campo1, Campo2".
        campos += ", Campo" + std::to_string(i + 1);
        // A NULL becomes an empty text, so every Campo receives a string on either engine.
        valores += std::string(", COALESCE(CAST(") + columnas[i] + " AS TEXT), '')";
    }
    // Servicio, Origen, Destino and Funcion are fixed, and tabla is the numeric code the outbox
    // row carries. The WHERE is always written, so donde must never be empty.
    return "INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion" + campos + ") SELECT 2, " + std::to_string(tabla)
        + ", 'ESTACION', '000000000000000', 'A'" + valores + " FROM " + origen + " WHERE " + donde;
}

// The head of every journal insert: each SELECT appended to it must give these ten values in this
// order, and Id and CentroCosto are left to the table.
const char* const Diario = "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"Or\") ";
// 12 RVENT columns, filling Campo1 to Campo12.
const char* const ColumnasRvent[] = {"Id", "Concepto", "NombreProducto", "Cantidad", "Valor", "Hora", "Fecha", "Item", "Costo",
                                     "SubTotal", "Codigo", "Tercero"};
// 18 movement columns, filling Campo1 to Campo18; the ID is included, so the copy keeps the
// history row's key.
const char* const ColumnasMovinv[] = {"ID", "Codigo", "Nombre", "Concepto", "Item", "Hora", "Fecha", "Cantidad", "Detalle", "Usuario",
                                      "Unidad", "IdTercero", "SyA", "NumeroRR", "Control", "COSTO", "Antecedente", "Confirmado"};
// Seven balance columns for the SaldoInsumosUltimoCierre copy.
const char* const ColumnasSaldo[] = {"codigo", "nombre", "medida", "cantidad_movimientos", "cantidad_inicial", "saldo", "uinvf"};

// Every UNION ALL branch appended to this head must give 13 values, in this column order.
const char* const Resumen = "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, Area, "
                            "CATEGORIA) ";
// 13 columns; each branch of the stock statement supplies them in this order.
const char* const Movimiento = "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, "
                               "SyA, NumeroRR, COSTO) ";

} // namespace cierre_bruto

// bare runs one statement; fecha is the date closed.
inline void CierreBruto(const std::function<void(const char*)>& bare, const QDate& fecha)
{
    using namespace cierre_bruto;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary string.
    const auto texto = [](const QDate& d) {
        // The result is a date's ISO text between single quotes, ready to paste as an SQL literal.
        std::string t(1, '\'');
        t += d.toString(Qt::ISODate).toStdString();
        t += '\'';
        return t;
    };
    const std::string dia = texto(fecha);
    // mes is the first day of the closed month, for the carry-forward's lower bound.
    const std::string mes = texto(QDate(fecha.year(), fecha.month(), 1));
    // addMonths rolls December into January of the next year. ISO date texts compare as dates, so
    // Fecha >= mes AND Fecha < siguiente covers exactly the month.
    const std::string siguiente = texto(QDate(fecha.year(), fecha.month(), 1).addMonths(1));
    // One transaction: the deletes at the end take effect only together with everything written
    // before them.
    bare("BEGIN");
    // The control row stays out of the copy. IDCOMANDA is not listed, so CONGEN keys its own rows,
    // and COMANDAS.Negocio goes into CODIGOC.
    bare("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, "
         "ok, idproducto, Detalle, detalle1, detalle2, CodigoAB, BImp, tdc, tdm, Impx, ImpVr, Tercero, CODIGOC) SELECT IdMesa, "
         "NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, Ok, IdProducto, Detalle, "
         "Detalle1, Detalle2, CodigoAB, BImp, Tdc, Tdm, ImpX, ImpVr, Tercero, Negocio FROM COMANDAS "
         "WHERE NombreProducto <> 'Registro de Control' ORDER BY IDCOMANDA");
    // Purchases and expenses go into the same history with a different set of columns (usuario and
    // the registered quantity and measure) and no filter.
    bare("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, "
         "ok, idproducto, Detalle, usuario, CodigoC, CodigoAB, CantidadRegistro, MedidaRegistro, Imp, ImpVr, Tercero, Impx) "
         "SELECT IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, ok, "
         "IdProducto, Detalle, usuario, CodigoC, CodigoAB, CantidadRegistro, MedidaRegistro, Imp, ImpVr, Tercero, ImpX FROM COMANCYG "
         "ORDER BY IDCOMANDA");
    // Each sale line credits its value net of its rounded tax. For example, Valor 119 with ImpVr
    // 19.4 credits 119 - 19 = 100.
    bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, '414015001', NombreProducto, Tercero, 0, ABS(Valor - ROUND(ImpVr)), "
          "'Venta Diaria', idfactura FROM CONGEN WHERE fecha = " + dia + " AND concepto = 'Ventas' ORDER BY IDCOMANDA").c_str());
    // Payments debit their whole value. Especie 'Efectivo' picks one account and any other means
    // picks the other; zero-value rows are skipped.
    bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, CASE WHEN Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END, "
          "NombreProducto, Tercero, ABS(Valor), 0, NombreProducto, idfactura FROM CONGEN WHERE fecha = " + dia
          + " AND concepto = 'Caja Recibido' AND Valor <> 0 ORDER BY IDCOMANDA").c_str());
    // The tax rows sum the same rounded ImpVr per rate and invoice, so an invoice's sale rows and
    // tax rows together credit its lines' Valor.
    bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, '240801001', Impx, MAX(Tercero), 0, ABS(SUM(ROUND(ImpVr))), "
          "'Impuesto Ventas', idfactura FROM CONGEN WHERE fecha = " + dia + " AND concepto = 'Ventas' "
          "GROUP BY Impx, idfactura, Tercero, fecha").c_str());
    // Purchases debit their value net of tax to the account each row carries in CODIGOC.
    bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, CODIGOC, NombreProducto, Tercero, ABS(Valor - ImpVr), 0, concepto, "
          "idfactura FROM CONGEN WHERE fecha = " + dia + " AND concepto = 'Compras y Gastos' ORDER BY IDCOMANDA").c_str());
    // The purchase counter-entry is credited per invoice; Detalle and Especie are in the grouping,
    // so an invoice with several details or payment means gives several rows.
    bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, CASE WHEN Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END, "
          "concepto, MAX(Tercero), 0, ABS(SUM(Valor)), concepto, idfactura FROM CONGEN WHERE fecha = " + dia
          + " AND concepto = 'Compras y Gastos' GROUP BY idfactura, concepto, Detalle, Especie, Tercero, fecha").c_str());
    // The summary ledger, one statement per source table: per product, the day, the hour, the
    // table, the tax, the payment means, the area and category, the cash rows and the diners;
    // then per purchase, the purchases' day and the suppliers.
    bare((std::string(Resumen) + "SELECT 'Ventas', C.NombreProducto, SUM(C.Cantidad), SUM(C.Valor), MAX(C.Hora), C.Fecha, 1, 0, "
          "SUM(C.ImpVr + C.BImp), C.CodigoAB, '', C.Negocio, P.Categoria FROM COMANDAS C INNER JOIN PRODUCTOS P ON "
          "P.CodigoAB = C.CodigoAB WHERE C.Concepto = 'Ventas' GROUP BY C.Fecha, C.NombreProducto, C.CodigoAB, C.Negocio, P.Categoria "
          "UNION ALL SELECT 'Venta Diaria', 'Total Ventas', SUM(Cantidad), SUM(Valor), MAX(Hora), Fecha, 1, 0, SUM(Valor), '', '', '', '' "
          "FROM COMANDAS WHERE Concepto = 'Ventas' GROUP BY Fecha "
          "UNION ALL SELECT 'Ventas Hora', SUBSTR(Hora, 1, 2), 0, SUM(Valor), '', Fecha, 200, 0, 0, '', '', '', '' FROM COMANDAS "
          "WHERE Concepto = 'Ventas' GROUP BY SUBSTR(Hora, 1, 2), Fecha "
          "UNION ALL SELECT 'Ventas Mesa', CAST(IdMesa AS TEXT), 0, SUM(Valor), '', Fecha, 201, 0, 0, '', '', '', '' FROM COMANDAS "
          "WHERE Concepto = 'Ventas' GROUP BY IdMesa, Fecha "
          "UNION ALL SELECT 'Impuestos Recibidos', CAST(ImpX AS TEXT), COUNT(*), SUM(ImpVr), MAX(Hora), Fecha, 47, 0, SUM(BImp), '', '', "
          "'', '' FROM COMANDAS WHERE Concepto = 'Ventas' GROUP BY Fecha, ImpX "
          "UNION ALL SELECT 'Ventas por Area de Preparacion', CAST(Negocio AS TEXT), SUM(Cantidad), SUM(Valor), '', Fecha, 202, 0, 0, '', "
          "'', '', '' FROM COMANDAS WHERE Concepto = 'Ventas' GROUP BY Negocio, Fecha "
          "UNION ALL SELECT 'Impuestos por Area ', CAST(Negocio AS TEXT), COUNT(*), SUM(ImpVr), '', Fecha, 67, 0, SUM(BImp), '', '', '', '' "
          "FROM COMANDAS WHERE Concepto = 'Ventas' GROUP BY Negocio, Fecha "
          "UNION ALL SELECT 'Ventas por Categoria', CAST(P.Categoria AS TEXT), SUM(C.Cantidad), SUM(C.Valor), '', C.Fecha, 203, 0, 0, '', "
          "'', '', '' FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.Concepto = 'Ventas' "
          "GROUP BY P.Categoria, C.Fecha "
          "UNION ALL SELECT 'Impuesto por Categoria ', CAST(P.Categoria AS TEXT), COUNT(*), SUM(C.ImpVr), '', C.Fecha, 68, 0, SUM(C.BImp), "
          "'', '', '', '' FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.BImp IS NOT NULL "
          "GROUP BY P.Categoria, C.Fecha "
          "UNION ALL SELECT CAST(NombreProducto AS TEXT), CAST(Detalle AS TEXT), SUM(Cantidad), SUM(Valor), MAX(Hora), Fecha, 2, 0, 0, "
          "'', '', '', '' FROM COMANDAS WHERE Concepto = 'Caja Recibido' GROUP BY Fecha, NombreProducto, Detalle "
          "UNION ALL SELECT 'Efectivo', CAST(Especie AS TEXT), 1, SUM(Valor), '', MAX(Fecha), 49, 0, 0, '', '', '', '' FROM COMANDAS "
          "WHERE Concepto = 'Caja Recibido' GROUP BY Especie "
          "UNION ALL SELECT 'Efectivo', CAST(Especie AS TEXT), 1, SUM(Valor), '', MAX(Fecha), 50, 0, 0, '', '', '', '' FROM COMANCYG "
          "GROUP BY Especie "
          "UNION ALL SELECT 'Efectivo', 'Saldo Inicial', 1, Valor, '', Fecha, 49, 0, 0, '', '', '', '' FROM COMANDAS "
          "WHERE NombreProducto = 'Registro de Control' "
          "UNION ALL SELECT 'Ocupacion', 'Comensales Hoy', SUM(CAST(NULLIF(TRIM(Detalle2), '') AS INTEGER)), 0, MAX(Hora), Fecha, 50, "
          "0, 0, '', '', '', '' "
          "FROM COMANDAS WHERE Concepto = 'Ventas' GROUP BY Fecha").c_str());
    // Purchases summarised per product, as one daily total, and per supplier, with SubTotal net of
    // tax.
    bare("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, CodigoC) "
         "SELECT 'Compras y Gastos', NombreProducto, SUM(Cantidad), SUM(Valor), MAX(Hora), Fecha, 1, 0, SUM(Valor), CodigoAB, '', "
         "MAX(CodigoC) FROM COMANCYG WHERE Concepto = 'Compras y Gastos' GROUP BY Fecha, NombreProducto, CodigoAB, CodigoC "
         "UNION ALL SELECT 'Compras y Gastos Diaria', 'Total Ventas', SUM(Cantidad), SUM(Valor), MAX(Hora), Fecha, 1, 0, SUM(Valor), '', "
         "'', '' FROM COMANCYG WHERE Concepto = 'Compras y Gastos' GROUP BY Fecha "
         "UNION ALL SELECT 'Egresos Terceros', CAST(Detalle AS TEXT), 1, SUM(Valor), '', Fecha, 201, 0, SUM(Valor - ImpVr), '', "
         "CAST(Tercero AS TEXT), '' FROM COMANCYG WHERE Concepto = 'Compras y Gastos' GROUP BY Detalle, Especie, Fecha, Tercero");
    // The stock the day moved: each product sold, its recipe's supplies, the side dishes and
    // the purchases; then every movement's cost, the supplies' costs and their balances.
    bare((std::string(Movimiento) + "SELECT Codigo, NombreProducto, 'Producto Vendido', 3, Hora, Fecha, Cantidad, 'Producto Vendido', "
          "'CAJA', 'Unidad', '0', '0', 0 FROM RVENT WHERE Concepto = 'Ventas' AND Fecha = " + dia
          + " UNION ALL SELECT Z.IdInsumo, Z.Insumo, 'Producto Preparado para la Venta', 4, R.Hora, R.Fecha, R.Cantidad * Z.Cantidad, "
          "'Insumo', 'CAJA', 'Unidad', '0', '0', 0 FROM RVENT R INNER JOIN RZS Z ON Z.IdProducto = R.Codigo WHERE R.Concepto = 'Ventas' "
          "AND R.Fecha = " + dia + " AND Z.Tipo = 'FIJO' "
          "UNION ALL SELECT A.CODINSUMO, A.ACOMPANAMIENTO, 'Consumo Acompañamiento', 0, '', " + dia + ", -SUM(A.CANTIDAD), "
          "'Acompañamiento', 'CAJA', 'Unidad', '0', '0', 0 FROM ACOMPANAMIENTOS A INNER JOIN INSUMOS I ON I.Codigo = A.CODINSUMO "
          "GROUP BY A.CODPRODUCTO, A.CODINSUMO, A.ACOMPANAMIENTO "
          "UNION ALL SELECT CodigoAB, MAX(NombreProducto), 'Compra', 2, '', " + dia + ", SUM(Cantidad), 'Compra Insumos', 'CAJA', "
          "'Unidad', '0', '0', SUM(Valor - ImpVr) / SUM(Cantidad) FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
          "AND LENGTH(CodigoAB) = 8 GROUP BY CodigoAB, NombreProducto, CodigoC").c_str());
    // The day's movements costed as they are copied to history, not updated first.
    const std::string costo = "CASE WHEN H.Fecha = " + dia + " AND COALESCE(H.COSTO, 0) = 0 AND I.Costo IS NOT NULL "
                            "THEN ABS(I.Costo * H.Cantidad) ELSE H.COSTO END";
    // Every movement of the day, with its own ID, is copied through costo. Only the day's rows
    // without a cost take ABS(supply cost × quantity): -5 units of a supply at 1000 take 5000. The
    // LEFT JOIN keeps codes that are not in INSUMOS with their own COSTO. This runs before the
    // cost updates below, so it uses the costs from before this close.
    bare(("INSERT INTO movinv2 (ID, Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, "
          "NumeroRR, Control, COSTO, Antecedente, Confirmado) SELECT H.ID, H.Codigo, H.Nombre, H.Concepto, H.Item, H.Hora, H.Fecha, "
          "H.Cantidad, H.Detalle, H.Usuario, H.Unidad, H.IdTercero, H.SyA, H.NumeroRR, H.Control, " + costo + ", H.Antecedente, "
          "H.Confirmado FROM movinvhoy H LEFT JOIN INSUMOS I ON I.Codigo = H.Codigo ORDER BY H.ID").c_str());
    // The history receives one row per group, with quantities and costs summed, the latest hour,
    // and Concepto repeated as Detalle. Through the same costo expression, its costs match the
    // rows copied to movinv2.
    bare(("INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Control, COSTO, Unidad, "
          "Antecedente, Confirmado, IdTercero, SyA, NumeroRR) SELECT Codigo, Nombre, Concepto, Item, MAX(Hora), Fecha, SUM(Cantidad), "
          "Concepto, Usuario, Control, SUM(Costeado), Unidad, Antecedente, Confirmado, IdTercero, SyA, NumeroRR FROM (SELECT H.*, " + costo
          + " AS Costeado FROM movinvhoy H LEFT JOIN INSUMOS I ON I.Codigo = H.Codigo) D GROUP BY "
          "Codigo, Nombre, Concepto, Item, Fecha, Usuario, Control, Unidad, Antecedente, Confirmado, IdTercero, SyA, NumeroRR").c_str());
    // A supply's cost becomes its average net purchase price: 10 units for 1000 and 30 for 2000
    // give 3000 / 40 = 75. The IN condition leaves supplies that were not bought with their old
    // cost.
    bare("UPDATE INSUMOS SET Costo = (SELECT SUM(G.Valor - G.ImpVr) / SUM(G.Cantidad) FROM COMANCYG G WHERE G.CodigoAB = INSUMOS.Codigo "
         "AND G.Concepto = 'Compras y Gastos') WHERE Codigo IN (SELECT CodigoAB FROM COMANCYG WHERE Concepto = 'Compras y Gastos')");
    // A product with a recipe costs the sum of quantity × supply cost, which reads the costs just
    // set. For example, 0.2 of a supply at 75 plus 1 at 10 gives 25.
    bare("UPDATE INSUMOS SET Costo = (SELECT SUM(Z.Cantidad * I.Costo) FROM RZS Z INNER JOIN INSUMOS I ON I.Codigo = Z.IdInsumo "
         "WHERE Z.IdProducto = INSUMOS.Codigo) WHERE Codigo IN (SELECT IdProducto FROM RZS)");
    // The day's sale rows take their product's new cost; a code that is missing from INSUMOS
    // leaves Costo NULL.
    bare(("UPDATE RVENT SET Costo = (SELECT I.Costo FROM INSUMOS I WHERE I.Codigo = RVENT.Codigo) WHERE Concepto = 'Ventas' "
          "AND Fecha = " + dia).c_str());
    // The day summaries the reports read: the sales and purchases per name and code, every
    // concept and name without regard to case (grouped by the lowered text on either engine),
    // the tip weights per waiter and line from the day's history, and the day marked summarised;
    // what an earlier close of the day left there replaced, as the close does.
    for (const char* tabla : {"RVDIA", "RVDIAC", "RVDIAP", "RVDIAS"})
        bare(("DELETE FROM " + std::string(tabla) + " WHERE Fecha = " + dia).c_str());
    // Unidades sums absolute quantities, so rows of -2 and 3 give Cantidad 1 and Unidades 5.
    bare(("INSERT INTO RVDIA (Fecha, Concepto, NombreProducto, Codigo, CodigoC, Cantidad, Unidades, Valor, SubTotal, Costo) "
          "SELECT Fecha, Concepto, NombreProducto, Codigo, CodigoC, SUM(Cantidad), SUM(ABS(Cantidad)), SUM(Valor), SUM(SubTotal), MAX(Costo) "
          "FROM RVENT WHERE Concepto IN ('Ventas', 'Compras y Gastos') AND Fecha = " + dia
          + " GROUP BY Fecha, Concepto, NombreProducto, Codigo, CodigoC").c_str());
    // The cast to text keeps lower() alike on both engines, and MIN keeps one of the spellings
    // that were merged. The C columns count only rows with a nonempty Codigo, and NC counts those
    // rows.
    bare(("INSERT INTO RVDIAC (Fecha, Concepto, NombreProducto, Cantidad, Valor, SubTotal, AbsValor, CantidadC, ValorC, SubTotalC, NC) "
          "SELECT Fecha, MIN(CAST(Concepto AS TEXT)), MIN(CAST(NombreProducto AS TEXT)), SUM(Cantidad), SUM(Valor), SUM(SubTotal), "
          "SUM(ABS(Valor)), SUM(CASE WHEN CAST(Codigo AS TEXT) <> '' THEN Cantidad END), SUM(CASE WHEN CAST(Codigo AS TEXT) <> '' THEN Valor END), "
          "SUM(CASE WHEN CAST(Codigo AS TEXT) <> '' THEN SubTotal END), SUM(CASE WHEN CAST(Codigo AS TEXT) <> '' THEN 1 ELSE 0 END) FROM RVENT "
          "WHERE Fecha = " + dia + " GROUP BY Fecha, lower(CAST(Concepto AS TEXT)), lower(CAST(NombreProducto AS TEXT))").c_str());
    // The tip weights in one pass over the day's sales and tips, each invoice's sums beside its
    // rows by windows: joined back instead, the server planned the just-written day as a few
    // rows and nested its loops (38 s for a day of 5.000 invoices).
    bare(("INSERT INTO RVDIAP (Fecha, Orden, Mesero, Negocio, Peso, Repartido) "
          "WITH g AS (SELECT idfactura AS f, mesero AS me, CODIGOC AS ne, CASE WHEN concepto = 'Ventas' THEN 1 ELSE 0 END AS venta, "
          "SUM(ROUND(Valor * 100)) AS c, SUM(ABS(ROUND(Valor * 100))) AS a FROM CONGEN WHERE fecha = " + dia
          + " AND (concepto = 'Ventas' OR (concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido propinas')) "
          "GROUP BY idfactura, mesero, CODIGOC, CASE WHEN concepto = 'Ventas' THEN 1 ELSE 0 END), "
          "h AS (SELECT g.*, SUM(venta * c) OVER (PARTITION BY f) AS total, SUM((1 - venta) * a) OVER (PARTITION BY f) AS propina, "
          "MAX(1 - venta) OVER (PARTITION BY f) AS conPropina FROM g), "
          "w AS (SELECT me, ne, SUM(ABS(propina * c / total)) AS peso FROM h WHERE venta = 1 AND conPropina = 1 AND total <> 0 "
          "AND f IS NOT NULL GROUP BY me, ne) "
          "SELECT " + dia + ", ROW_NUMBER() OVER (ORDER BY me, ne) - 1, me, ne, peso, "
          "CASE WHEN ROW_NUMBER() OVER (ORDER BY me, ne) = 1 THEN (SELECT SUM(ABS(ROUND(Valor * 100))) FROM CONGEN WHERE fecha = " + dia
          + " AND concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido propinas') / 100.0 ELSE 0 END "
          "FROM w").c_str());
    // This row is written after the four deletes for the day, so a repeated close still leaves one
    // mark.
    bare(("INSERT INTO RVDIAS (Fecha) VALUES (" + dia + ")").c_str());
    // The carry-forward: each balance account's month.
    bare(("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, Credito, Concepto) SELECT 'Saldo', 'Saldo', "
        + siguiente + ", Codigo, MAX(Nombre), SUM(Debito), SUM(Credito), 'Saldo al cierre' FROM Konta WHERE Fecha >= " + mes
        + " AND Fecha < " + siguiente + " GROUP BY Codigo").c_str());
    // Each supply's carried quantity is its last close's balance; without one it is UInvC, and
    // with neither it is 0.
    bare("UPDATE INSUMOS SET CantKal = COALESCE((SELECT S.Saldo FROM SaldoInsumosUltimoCierre S WHERE S.Codigo = INSUMOS.Codigo), "
         "UInvC, 0)");
    // The outbox copies run after every insert above, so they include the rows just written;
    // CONGEN, Konta and RVENT are copied for the closed day only.
    bare(aLaCola(24, "CONGEN", ColumnasCongen, ("fecha = " + dia).c_str()).c_str());
    bare(aLaCola(27, "Konta", ColumnasKonta, ("Fecha = " + dia).c_str()).c_str());
    bare(aLaCola(30, "RVENT", ColumnasRvent, ("Fecha = " + dia).c_str()).c_str());
    // Copied before movinvhoy is emptied below; only 'De Baja' rows stay out.
    bare(aLaCola(16, "movinvhoy", ColumnasMovinv, "Concepto <> 'De Baja'").c_str());
    // "1 = 1" copies every balance row, because aLaCola always writes a WHERE.
    bare(aLaCola(52, "SaldoInsumosUltimoCierre", ColumnasSaldo, "1 = 1").c_str());
    // Everything except the control row is deleted; the control row stays in COMANDAS.
    bare("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'");
    bare("DELETE FROM COMANCYG");
    bare("DELETE FROM movinvhoy");
    // Only here do the history, the summaries, the outbox rows and the emptied day's tables take
    // effect, all at once.
    bare("COMMIT");
}

} // namespace motores_bench
