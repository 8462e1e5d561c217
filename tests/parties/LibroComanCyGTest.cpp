/*
 * Checks LibroComanCyG's writes to COMANCYG on each engine. Rows built from column names or filled
 * field by field are stored, read back and compared as pipe-joined text of seventeen columns.
 * Further cases cover the batch insert that returns the stored rows, dating every row but a
 * control row, deleting by id, and the two wipes that keep either the control row or the first
 * row.
 */
#include "BaseDatosPrueba.h"
#include "data/ErrorBD.h"
#include "parties/LibroComanCyG.h"

#include <QStringList>

namespace {

class LibroCompras : public PruebaBD {
protected:
    // The columns the writers set, as text (NULL as "NULL").
    QString fila(qlonglong id)
    {
        // NULL is spelled out so a column left unset differs from one set to empty text; the order
        // of the names fixes the field positions in the expected strings.
        Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA = ?"), {id});
        QStringList partes;
        for (const char* c : {"IdMesa", "NombreProducto", "Cantidad", "Valor", "Fecha", "Especie", "Estado", "IdFactura", "Concepto", "ok",
                              "IdProducto", "Detalle", "Imp", "ImpVr", "CodigoC", "Tercero", "usuario"}) {
            const QVariant v = rs.Field(QLatin1String(c));
            partes << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        return partes.join(QLatin1Char('|'));
    }
    QStringList nombres()
    {
        QStringList n;
        for (Recordset rs = Conn().Query(QStringLiteral("SELECT NombreProducto FROM COMANCYG ORDER BY IDCOMANDA")); !rs.Eof(); rs.MoveNext())
            n << rs.Texto(QStringLiteral("NombreProducto"));
        return n;
    }
};

struct CasoColumnas {
    const char* nombre;
    QStringList columnas;
    Parametros valores;
    const char* guardada;
};

} // namespace

// A row given by its columns' names (in any case) stores each value as given; a column named with
// a null value is NULL, one not named keeps the default (Imp and ImpVr 0).
TEST_P(LibroCompras, ARowByItsColumnsKeepsWhatItNames)
{
    // The second case names columns in other letter cases and passes a null QVariant for ImpVr,
    // which must come back NULL while the unnamed Imp keeps 0.
    const CasoColumnas casos[] = {
        {"traslado",
         {QStringLiteral("NombreProducto"), QStringLiteral("Cantidad"), QStringLiteral("Valor"), QStringLiteral("Fecha"),
          QStringLiteral("Especie"), QStringLiteral("Concepto"), QStringLiteral("CodigoC")},
         {QStringLiteral("ENTREGAR EFECTIVO"), 1, -50000, QDate(2026, 3, 9), QStringLiteral("Efectivo"), QStringLiteral("Traslados"),
          QStringLiteral("132505001")},
         "NULL|ENTREGAR EFECTIVO|1|-50000|2026-03-09|Efectivo|NULL|NULL|Traslados|NULL|NULL|NULL|0|0|132505001|NULL|NULL"},
        {"compra con impuesto nulo",
         {QStringLiteral("nombreproducto"), QStringLiteral("VALOR"), QStringLiteral("ImpVr"), QStringLiteral("Tercero"),
          QStringLiteral("IdFactura")},
         {QStringLiteral("Ñame"), 1190.5, QVariant(), QStringLiteral("7"), QStringLiteral("F-12")},
         "NULL|Ñame|NULL|1190.5|NULL|NULL|NULL|F-12|NULL|NULL|NULL|NULL|0|NULL|NULL|7|NULL"},
    };
    for (const CasoColumnas& c : casos) {
        SCOPED_TRACE(c.nombre);
        // DeColumnas pairs names with values by position before Anotar inserts; the new key must
        // be positive.
        const qlonglong id = LibroComanCyG::Anotar(FilaComanCyG::DeColumnas(c.columnas, c.valores));
        ASSERT_GT(id, 0);
        EXPECT_EQ(fila(id), QString::fromUtf8(c.guardada));
    }
    // A name the table lacks, or a value short, is the program's fault: nothing is written.
    EXPECT_THROW(FilaComanCyG::DeColumnas({QStringLiteral("Precio")}, {1}), ErrorBD);
    EXPECT_THROW(FilaComanCyG::DeColumnas({QStringLiteral("Valor"), QStringLiteral("Fecha")}, {1}), ErrorBD);
}

// The settlement's rows go in one statement and come back as stored; the deletes and the close's
// dating leave the control row and the other rows alone.
TEST_P(LibroCompras, RowsInOneStatementAndTheDeletesAndDating)
{
    // Two rows that differ only in name, value and account code, to be booked together in one
    // call.
    FilaComanCyG descuento, retencion;
    descuento.NombreProducto = QStringLiteral("Descuentos en Ventas");
    descuento.Cantidad = 1;
    descuento.Valor = 1500;
    descuento.IdMesa = QStringLiteral("87");
    descuento.Concepto = QStringLiteral("Descuentos en Ventas");
    descuento.IdFactura = QStringLiteral("41");
    descuento.ok = QStringLiteral("2");
    descuento.CodigoC = QStringLiteral("417501001");
    retencion = descuento;
    retencion.NombreProducto = QStringLiteral("Retencion Fuente");
    retencion.Valor = 350.25;
    retencion.CodigoC = QStringLiteral("135515001");
    // AnotarVarias returns the inserted rows as a recordset, so their keys can be read back.
    Recordset dos = LibroComanCyG::AnotarVarias({descuento, retencion});
    ASSERT_EQ(dos.RecordCount(), 2);
    QStringList vistas;
    for (; !dos.Eof(); dos.MoveNext())
        vistas << fila(dos.Entero(QStringLiteral("IDCOMANDA")));
    // Sorted so the check does not rely on the order in which the batch returns its rows.
    vistas.sort();
    EXPECT_EQ(vistas, (QStringList{
                          QStringLiteral("87|Descuentos en Ventas|1|1500|NULL|NULL|NULL|41|Descuentos en Ventas|2|NULL|NULL|0|0|417501001|NULL|NULL"),
                          QStringLiteral("87|Retencion Fuente|1|350.25|NULL|NULL|NULL|41|Descuentos en Ventas|2|NULL|NULL|0|0|135515001|NULL|NULL"),
                      }));
    // An empty batch gives no rows: either the recordset is not open or it is already at its end.
    EXPECT_FALSE(LibroComanCyG::AnotarVarias({}).IsOpen() && !LibroComanCyG::AnotarVarias({}).Eof());

    const QString control = QStringLiteral("NombreProducto = 'Control'");
    // The lowest key is the discount row, kept for the delete-by-id check below.
    Recordset primera = Conn().Query(QStringLiteral("SELECT MIN(IDCOMANDA) AS id FROM COMANCYG"));
    const qlonglong idPrimera = primera.Entero(QStringLiteral("id"));
    FilaComanCyG c;
    c.NombreProducto = QStringLiteral("Control");
    c.Fecha = QDate(2026, 3, 1);
    LibroComanCyG::Anotar(c);
    // A row with NULL NombreProducto and its own date shows how Fechar treats an unnamed row
    // against the control filter.
    FilaComanCyG sinNombre;
    sinNombre.Fecha = QDate(2026, 3, 10);
    LibroComanCyG::Anotar(sinNombre);

    // Expected: every row but Control takes 2026-03-09, including the unnamed row, whose
    // 2026-03-10 is overwritten; Control keeps 2026-03-01.
    LibroComanCyG::Fechar(QDate(2026, 3, 9), control);
    Recordset fechas = Conn().Query(QStringLiteral("SELECT COALESCE(NombreProducto, '-') AS n, Fecha FROM COMANCYG ORDER BY IDCOMANDA"));
    QStringList vistasFechas;
    for (; !fechas.Eof(); fechas.MoveNext())
        vistasFechas << fechas.Texto(QStringLiteral("n")) + QLatin1Char(' ') + fechas.Field(QStringLiteral("Fecha")).toDate().toString(Qt::ISODate);
    EXPECT_EQ(vistasFechas, (QStringList{QStringLiteral("Descuentos en Ventas 2026-03-09"), QStringLiteral("Retencion Fuente 2026-03-09"),
                                         QStringLiteral("Control 2026-03-01"), QStringLiteral("- 2026-03-09")}));

    // Eliminar returns the number of rows removed: 1 the first time, 0 once the key is gone.
    EXPECT_EQ(LibroComanCyG::Eliminar(idPrimera), 1);
    EXPECT_EQ(LibroComanCyG::Eliminar(idPrimera), 0);
    // Removes everything not matching the control filter, the unnamed row included.
    LibroComanCyG::EliminarSalvoControl(control);
    EXPECT_EQ(nombres(), QStringList{QStringLiteral("Control")});
}

// The purchases' own wipe keeps the first row whatever its name.
TEST_P(LibroCompras, TheWipeKeepsTheFirstRow)
{
    for (const char* n : {"Primera", "Segunda", "Tercera"}) {
        FilaComanCyG f;
        f.NombreProducto = QString::fromUtf8(n);
        LibroComanCyG::Anotar(f);
    }
    // Clears any row other than the three just written, so Primera is the first row left.
    Conn().comando(QStringLiteral("DELETE FROM COMANCYG WHERE NombreProducto NOT IN ('Primera', 'Segunda', 'Tercera')"));
    LibroComanCyG::EliminarSalvoPrimera();
    EXPECT_EQ(nombres(), QStringList{QStringLiteral("Primera")});
}

INSTANCIAR_MOTORES(LibroCompras);
