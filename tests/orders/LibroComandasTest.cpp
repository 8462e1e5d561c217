/*
 * Checks the layer that writes rows to COMANDAS, running every test once on each engine. The
 * `fila` helper reads the named columns of one row by IDCOMANDA and joins them with '|', writing
 * NULL as "NULL" and a missing row as "ninguna". `control` finds the control row through
 * `RegistroControl::Condicion` and reads it the same way. `linea` writes a pending sales line and
 * returns its id. The tests compare stored columns with their defaults, counters that change only
 * the control row, and settlement and claim calls that change only the rows they are given.
 */
#include "BaseDatosPrueba.h"
#include "orders/LibroComandas.h"
#include "orders/RegistroControl.h"

#include <QStringList>

namespace {

class LibroOrdenes : public PruebaBD {
protected:
    // The columns named, as text (NULL as "NULL"), of one row.
    QString fila(qlonglong id, const QStringList& columnas)
    {
        Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IDCOMANDA = ?"), {id});
        // A removed id lands here, as the last test shows after `Eliminar`.
        if (rs.Eof())
            return QStringLiteral("ninguna");
        QStringList partes;
        for (const QString& c : columnas) {
            const QVariant v = rs.Field(c);
            // A NULL column reads "NULL", while an empty text reads as nothing between two pipes.
            // This is how the check tells "not given" apart from "given empty".
            partes << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        return partes.join(QLatin1Char('|'));
    }
    QString control(const QStringList& columnas)
    {
        // This assumes the control row exists. The tests below leave it in place, including
        // `EliminarSalvoControl`.
        Recordset rs = Conn().Query(QStringLiteral("SELECT IDCOMANDA FROM COMANDAS WHERE ") + RegistroControl::Condicion());
        return fila(rs.Entero(QStringLiteral("IDCOMANDA")), columnas);
    }
    qlonglong linea(const QString& mesa, const QString& nombre, double valor, const QString& estado = QStringLiteral("Pendiente"))
    {
        // Each line is quantity 1 with its base equal to its value and zero tax, marked "X" in
        // ImprM.
        FilaComanda f;
        f.IdMesa = mesa;
        f.NombreProducto = nombre;
        f.Cantidad = 1;
        f.Valor = valor;
        f.Estado = estado;
        f.Concepto = QStringLiteral("Ventas");
        f.ImprM = QStringLiteral("X");
        f.BImp = valor;
        f.ImpVr = 0;
        return LibroComandas::Anotar(f);
    }
};

struct CasoFila {
    const char* nombre;
    FilaComanda fila;
    // The expected output of `fila` over `Columnas`, in that column order.
    const char* guardada;
};

FilaComanda pago()
{
    // Sets every column in `Columnas` except Mesero, Tdc, Tercero and idComandServer. Those read
    // NULL, 0, 0 and 0 in the expected row, while the Cantidad of 0 given here is stored as 0.
    FilaComanda f;
    f.Cantidad = 0;
    f.Valor = -45000.5;
    f.NombreProducto = QStringLiteral("Valor recibido ventas");
    f.IdMesa = QStringLiteral("12");
    f.Fecha = QDate(2026, 3, 9);
    f.Estado = QStringLiteral("Cancelado");
    f.Especie = QStringLiteral("Efectivo");
    f.Concepto = QStringLiteral("Caja Recibido");
    f.IdProducto = 12;
    f.IdFactura = 41;
    f.Detalle1 = QStringLiteral("4.999,5");
    f.Ok = QStringLiteral("1");
    return f;
}

FilaComanda impresion()
{
    // Gives only five columns. Cantidad, Valor, Fecha, Estado and the other columns without a
    // default read NULL, and the empty Ok stays empty.
    FilaComanda f;
    f.IdMesa = QStringLiteral("D3");
    f.NombreProducto = QStringLiteral("Impresion Cuenta");
    f.Concepto = QStringLiteral("Impresion");
    f.Mesero = QStringLiteral("MUÑOZ");
    f.Ok = QStringLiteral("");
    return f;
}

const QStringList Columnas{QStringLiteral("IdMesa"),    QStringLiteral("NombreProducto"), QStringLiteral("Cantidad"),
                           QStringLiteral("Valor"),     QStringLiteral("Fecha"),          QStringLiteral("Mesero"),
                           QStringLiteral("Especie"),   QStringLiteral("Estado"),         QStringLiteral("Concepto"),
                           QStringLiteral("Ok"),        QStringLiteral("Tdc"),            QStringLiteral("IdProducto"),
                           QStringLiteral("Detalle1"),  QStringLiteral("IdFactura"),      QStringLiteral("Tercero"),
                           QStringLiteral("idComandServer")};

} // namespace

// A column given is stored as given (an empty text stays empty); one not given keeps its default
// (Tdc, IdFactura, Tercero, idComandServer 0) or stays NULL.
TEST_P(LibroOrdenes, EachRowKeepsTheColumnsItGives)
{
    const CasoFila casos[] = {
        {"pago", pago(), "12|Valor recibido ventas|0|-45000.5|2026-03-09|NULL|Efectivo|Cancelado|Caja Recibido|1|0|12|4.999,5|41|0|0"},
        {"impresion", impresion(), "D3|Impresion Cuenta|NULL|NULL|NULL|MUÑOZ|NULL|NULL|Impresion||0|NULL|NULL|0|0|0"},
    };
    for (const CasoFila& c : casos) {
        SCOPED_TRACE(c.nombre);
        const qlonglong id = LibroComandas::Anotar(c.fila);
        ASSERT_GT(id, 0);
        EXPECT_EQ(fila(id, Columnas), QString::fromUtf8(c.guardada));
    }
    // Several rows in one statement come back as stored.
    Recordset dos = LibroComandas::AnotarYLeer({pago(), impresion()});
    ASSERT_EQ(dos.RecordCount(), 2);
    QStringList vistas;
    for (; !dos.Eof(); dos.MoveNext())
        vistas << fila(dos.Entero(QStringLiteral("IDCOMANDA")), {QStringLiteral("NombreProducto"), QStringLiteral("Valor")});
    vistas.sort();
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("Impresion Cuenta|NULL"), QStringLiteral("Valor recibido ventas|-45000.5")}));
    // Called with no rows. The test only needs this call to return without throwing.
    LibroComandas::AnotarVarias({});
}

// The counters, the opening cash and the working date move on the control row alone.
TEST_P(LibroOrdenes, TheControlRowAloneCarriesTheCounters)
{
    // The counters start at Cantidad 5, IdFactura 100, IdProducto 100 and Valor 0, with the date
    // 2026-03-09.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = 5, IdFactura = 100, IdProducto = 100, Valor = 0, Fecha = ? WHERE ")
                       + RegistroControl::Condicion(),
                   {QDate(2026, 3, 9)});
    const qlonglong otra = linea(QStringLiteral("4"), QStringLiteral("CARNE ASADA"), 25000);
    // A snapshot of an ordinary row, compared again further down to show that none of the counter
    // calls touched it.
    const QString antes = fila(otra, Columnas);
    const QStringList contadores{QStringLiteral("Cantidad"), QStringLiteral("IdFactura"), QStringLiteral("IdProducto"),
                                 QStringLiteral("Valor"), QStringLiteral("Fecha")};

    LibroComandas::SumarAlContador(3);
    LibroComandas::RestarAlContador(1);
    // 5 + 3 - 1 gives 7. The other counters and the date do not move.
    EXPECT_EQ(control(contadores), QStringLiteral("7|100|100|0|2026-03-09"));
    LibroComandas::ReiniciarContador();
    LibroComandas::FijarSaldoInicial(150000.25);
    // The condition holds only while IdFactura is at most 100, so the first call takes 101. The
    // second call finds 101 and gets nothing, and `DevolverFactura` then puts the counter back to
    // 100.
    Recordset tomada = LibroComandas::TomarFactura(RegistroControl::Condicion() + QStringLiteral(" AND IdFactura <= ?"), {100});
    ASSERT_FALSE(tomada.Eof());
    EXPECT_EQ(tomada.Field(0).toLongLong(), 101);
    EXPECT_TRUE(LibroComandas::TomarFactura(RegistroControl::Condicion() + QStringLiteral(" AND IdFactura <= ?"), {100}).Eof());
    LibroComandas::DevolverFactura(100);
    // After the reset the count reads 1, and the opening cash sits in Valor.
    EXPECT_EQ(control(contadores), QStringLiteral("1|100|100|150000.25|2026-03-09"));
    // Raising the invoice counter below its current value of 100 is refused. Raising it to 500
    // succeeds and moves IdProducto to 500 as well.
    EXPECT_FALSE(LibroComandas::SubirFactura(50));
    EXPECT_TRUE(LibroComandas::SubirFactura(500));
    EXPECT_EQ(control(contadores), QStringLiteral("1|500|500|150000.25|2026-03-09"));
    LibroComandas::CerrarDia(98000);
    // Taking the day succeeds only for the date the control row holds, which is 2026-03-09, and
    // fails for any other date.
    EXPECT_TRUE(LibroComandas::TomarDia(QDate(2026, 3, 9)));
    EXPECT_FALSE(LibroComandas::TomarDia(QDate(2026, 3, 10)));
    LibroComandas::FijarFecha(QDate(2026, 3, 10));
    // The close's 98000 replaces the opening cash in Valor, and FijarFecha moves the date to
    // 2026-03-10.
    EXPECT_EQ(control(contadores), QStringLiteral("1|500|500|98000|2026-03-10"));
    EXPECT_EQ(fila(otra, Columnas), antes);

    // The close's dating gives every other row the period's date; emptying the day keeps the control row.
    LibroComandas::Fechar(QDate(2026, 3, 10));
    EXPECT_EQ(fila(otra, {QStringLiteral("Fecha")}), QStringLiteral("2026-03-10"));
    EXPECT_EQ(control({QStringLiteral("Fecha")}), QStringLiteral("2026-03-10"));
    LibroComandas::EliminarSalvoControl();
    Recordset n = Conn().Query(QStringLiteral("SELECT COUNT(*) AS n FROM COMANDAS"));
    // Only the control row is left in the table.
    EXPECT_EQ(n.Entero(QStringLiteral("n")), 1);
}

// A settlement takes only the lines read that are still pending, with their bases and taxes; the
// numbering, the customer and the claims for printing touch only their rows.
TEST_P(LibroOrdenes, SettlingAndClaimingTouchOnlyTheirLines)
{
    const qlonglong a = linea(QStringLiteral("7"), QStringLiteral("CARNE ASADA"), 11900);
    const qlonglong b = linea(QStringLiteral("7"), QStringLiteral("LIMONADA"), 5000);
    const qlonglong tarde = linea(QStringLiteral("7"), QStringLiteral("POSTRE"), 8000);
    const qlonglong otraMesa = linea(QStringLiteral("8"), QStringLiteral("CAFE"), 3000);
    // Three pending lines on table 7, one pending line on table 8, and one line on table 7 that is
    // already cancelled.
    const qlonglong pagada = linea(QStringLiteral("7"), QStringLiteral("AGUA"), 2000, QStringLiteral("Cancelado"));

    // Three lines are claimed: the pending lines of table 7. The cancelled line and table 8's line
    // are not claimed.
    EXPECT_EQ(LibroComandas::ReclamarMesa(QStringLiteral("ImprM = ?"), {QStringLiteral("R1"), QStringLiteral("7"), QStringLiteral("X")}), 3);
    LibroComandas::TerminarReclamo(QStringLiteral("R1"), {int(a)}, QStringLiteral("X"));
    const QStringList impr{QStringLiteral("ImprM")};
    EXPECT_EQ(fila(a, impr) + fila(b, impr) + fila(pagada, impr), QStringLiteral(" XX"));

    // Of the lines read, only a and b are still pending, so 2 rows are settled with their bases
    // and taxes. `tarde` was not read, so it stays pending, and `pagada` keeps its invoice 0.
    Recordset cobradas = LibroComandas::Cobrar(QStringLiteral("7"), -3, QStringLiteral("Mixto"), 55,
                                               {{a, 10000, 1900}, {b, 5000, 0}}, 0, {a, b, pagada});
    EXPECT_EQ(cobradas.RecordCount(), 2);
    const QStringList cobro{QStringLiteral("Estado"), QStringLiteral("IdFactura"), QStringLiteral("Especie"), QStringLiteral("Tercero"),
                            QStringLiteral("BImp"), QStringLiteral("ImpVr")};
    EXPECT_EQ(fila(a, cobro), QStringLiteral("Cancelado|-3|Mixto|55|10000|1900"));
    EXPECT_EQ(fila(b, cobro), QStringLiteral("Cancelado|-3|Mixto|55|5000|0"));
    EXPECT_EQ(fila(tarde, cobro), QStringLiteral("Pendiente|0|NULL|0|8000|0"));
    EXPECT_EQ(fila(pagada, cobro), QStringLiteral("Cancelado|0|NULL|0|2000|0"));

    // The two rows settled under invoice -3 are renumbered to 41.
    EXPECT_EQ(LibroComandas::Renumerar(41, -3).RecordCount(), 2);
    // The customer goes only to the rows of invoice 41 on the given table. Table 8 has no such
    // rows, so that call changes 0.
    EXPECT_EQ(LibroComandas::AsignarTercero(9, 41, QStringLiteral("7")), 2);
    EXPECT_EQ(LibroComandas::AsignarTercero(9, 41, QStringLiteral("8")), 0);
    // One row on table 7 with invoice 0 is changed, and the checks below show it is `tarde`.
    EXPECT_EQ(LibroComandas::AsignarRecomendador(QStringLiteral("12"), 0, QStringLiteral("7")), 1);
    const QStringList quien{QStringLiteral("IdFactura"), QStringLiteral("Tercero"), QStringLiteral("Usuario")};
    EXPECT_EQ(fila(a, quien), QStringLiteral("41|9|NULL"));
    EXPECT_EQ(fila(tarde, quien), QStringLiteral("0|0|12"));
    EXPECT_EQ(fila(otraMesa, quien), QStringLiteral("0|0|NULL"));

    // Table 8's line moves to table 9 and takes invoice 42.
    LibroComandas::MoverCuenta(QStringLiteral("8"), QStringLiteral("9"), 42);
    EXPECT_EQ(fila(otraMesa, {QStringLiteral("IdMesa"), QStringLiteral("IdFactura")}), QStringLiteral("9|42"));
    // Returns the number of rows removed. After that the row reads "ninguna".
    EXPECT_EQ(LibroComandas::Eliminar(otraMesa), 1);
    EXPECT_EQ(fila(otraMesa, quien), QStringLiteral("ninguna"));
}

// Runs each of the tests above once per engine, each time on a fresh database.
INSTANCIAR_MOTORES(LibroOrdenes);
