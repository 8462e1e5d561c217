/*
 * Day-end and month-end bookkeeping over the CXPG, CONGEN, RVMES and Konta tables.
 * ContabilizarNotasCxPg posts marked supplier notes to the journal and logs the day's debit/credit
 * difference. ConsolidarCxPgDia merges entries of the same party, kind and date.
 * ConsolidarRVMesHistorico sums the history by product and month into the month table, and
 * TotalizarComprasRVMes writes a total for each purchased product. Each of these writes inside one
 * transaction, and the three consolidating steps leave their resulting rows in m_rs.
 * ListarConsolidadoMes groups m_rs for display and returns nothing while it is not open.
 */
#include "cash/ProcedimientosMes.h"
#include "shell/BitacoraCorrecciones.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/DiarioKonta.h"
#include "parties/AsientosCxPg.h"
#include "parties/HistorialConGen.h"
#include "shell/clsUsuario.h"

#include <QHash>
#include <QTime>

namespace procedimientos_mes {

// The concept the monthly purchase rows were always stored under; the month report reads it.
const QString ComprasMes = QStringLiteral("Compras y Gasrtos");
// Value written to CONGEN's ok column for rows already consolidated. Reading skips rows that carry
// it, and the listing afterwards selects them.
const QString Marca = QStringLiteral("X/X");

// A missing column reads as empty text, 0 or no amount, so ListarConsolidadoMes can walk whichever
// table m_rs holds.
QString texto(const Recordset& rs, const QString& campo)
{
    return rs.HasField(campo) ? rs.Texto(campo) : QString();
}
double numero(const Recordset& rs, const QString& campo)
{
    return rs.HasField(campo) ? rs.Doble(campo) : 0;
}
Dinero monto(const Recordset& rs, const QString& campo)
{
    return rs.HasField(campo) ? Dinero::DeCampo(rs.Field(campo)) : Dinero();
}
// A running sum kept in whole pesos: each addition rounded, a half to the even neighbour.
void sumarPesos(Dinero& suma, Dinero x)
{
    // Starting at 0, adding 12.50 gives 12, and then adding 13.50 gives 26 (25.50 goes to the even
    // 26).
    suma = (suma + x).RedondeadoA(100, Dinero::Redondeo::MitadPar);
}

} // namespace procedimientos_mes

void ProcedimientosMes::ContabilizarNotasCxPg()
{
    EnTransaccion(*ConnAdmin, [&] {
        // Only credit and debit notes (IdProducto NC or ND) are read.
        Recordset notas = ConnAdmin->Query(QStringLiteral(
            "SELECT IDCOMANDA, Hora, IdProducto, Concepto, Nombre, Codigo, Valor, Fecha FROM CXPG "
            "WHERE IdProducto = 'NC' OR IdProducto = 'ND' ORDER BY Concepto, NombreProducto, IDCOMANDA"));
        // Every entry of this run shares one voucher number, "Aut" followed by the ISO working
        // date, and is dated on the working date rather than the note's own date.
        const QString comprobante = QStringLiteral("Aut") + FechaTrabajo().toString(Qt::ISODate);
        const auto asiento = [&](const QString& codigo, const QString& nombre, const QVariant& debito, const QVariant& credito,
                                 const QString& concepto) {
            FilaKonta f;
            f.NumeroComp = comprobante;
            f.TipoComp = QStringLiteral("Diario");
            f.Fecha = FechaTrabajo();
            f.Codigo = codigo;
            f.Nombre = nombre;
            f.Debito = debito;
            f.Credito = credito;
            f.Concepto = concepto;
            return f;
        };
        for (; !notas.Eof(); notas.MoveNext()) {
            const QString hora = notas.Texto(QStringLiteral("Hora"));
            // Only notes whose Hora ends in "%%" are posted. The marker is removed after posting,
            // so a later run does not post the same note again.
            if (!hora.endsWith(QLatin1String("%%")))
                continue;
            const Dinero valor = Dinero::DeCampo(notas.Field(QStringLiteral("Valor")));
            // The journal amount is the note's value negated. A negative note debits the supplier
            // account and credits the note's account; any other note does the reverse, so each
            // note posts one debit and one equal credit. Valor -30000 debits 220101001 by 30000
            // and credits the note's account by 30000.
            const QVariant importe = (-valor).Campo(), cero = Dinero().Campo();
            const bool negativa = valor.EsNegativo();
            const QString nombre = notas.Texto(QStringLiteral("Nombre"));
            // An unreadable date leaves the date part of the description empty.
            const QDate fechaNota = FechaDeValor(notas.Field(QStringLiteral("Fecha"))).value_or(QDate());
            const QString concepto = notas.Texto(QStringLiteral("IdProducto")) + QLatin1Char(' ') + notas.Texto(QStringLiteral("Concepto")) +
                                     QLatin1Char(' ') + fechaNota.toString(QStringLiteral("dd/MM/yyyy"));
            // The supplier account takes one side, the note's own account the other.
            DiarioKonta::Anotar({asiento(QStringLiteral("220101001"), nombre, negativa ? importe : cero, negativa ? cero : importe, concepto)});
            // The note's own account number is read as a number and turned back into text for the
            // entry.
            DiarioKonta::Anotar({asiento(TextoNumero(notas.Doble(QStringLiteral("Codigo"))), nombre, negativa ? cero : importe,
                                         negativa ? importe : cero, concepto)});
            // trimmed then chopped(2) drops surrounding spaces and the two marker characters: "
            // 10:15%%" becomes "10:15".
            const QString sinMarca = hora.trimmed().chopped(2);
            AsientosCxPg::PonerHora(notas.Entero(QStringLiteral("IDCOMANDA")), sinMarca);
        }

        // With no journal rows for the working date nothing is logged. Otherwise an audit row is
        // written even when debits and credits match, holding a zero difference.
        Recordset diario = ConnAdmin->Query(QStringLiteral("SELECT Debito, Credito FROM Konta WHERE Fecha = ?"), {FechaTrabajo()});
        if (diario.Eof())
            return;
        // Whole pesos, each running sum rounded as the audit always summed them.
        Dinero debitos, creditos;
        for (; !diario.Eof(); diario.MoveNext()) {
            procedimientos_mes::sumarPesos(debitos, Dinero::DeCampo(diario.Field(QStringLiteral("Debito"))));
            procedimientos_mes::sumarPesos(creditos, Dinero::DeCampo(diario.Field(QStringLiteral("Credito"))));
        }
        const QString usuario = UsuarioActual().Nombre();
        FilaCorreccion fila;
        fila.Fecha = FechaTrabajo();
        fila.NombreProducto = QStringLiteral("Diferencia en Saldos al Cierre");
        fila.Cantidad = 1;
        fila.Valor = (debitos - creditos).Campo();
        fila.Hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        fila.Mesero = usuario;
        fila.Responsable = usuario;
        fila.Especie = QStringLiteral("Contabilidad");
        fila.Concepto = QStringLiteral("Auditoria");
        BitacoraCorrecciones::Anotar(fila);
    });
}

// Consecutive rows with the same Concepto and NombreProducto form one line with their summed
// quantity and value, and a last line carries only the grand total. Rows are taken in m_rs order,
// so equal pairs that are not adjacent give separate lines.
QVector<ProcedimientosMes::LineaMes> ProcedimientosMes::ListarConsolidadoMes()
{
    using namespace procedimientos_mes;
    QVector<LineaMes> lineas;
    if (!m_rs.IsOpen())
        return lineas;
    Dinero total, valor;
    QString concepto, nombre, codigoAB, codigoC;
    double cantidad = 0;
    bool abierta = false, primera = true, esInsumo = false;
    const auto cerrar = [&] {
        if (!abierta)
            return;
        // The account code is shown for the first run and for what was bought that is no supply.
        const bool conCodigo = primera || (concepto != QLatin1String("Ventas") && !esInsumo);
        lineas.push_back({concepto, nombre, TextoNumero(cantidad), valor.Texto(), codigoAB,
                          conCodigo ? codigoC : QString()});
        primera = false;
    };
    for (m_rs.MoveFirst(); !m_rs.Eof(); m_rs.MoveNext()) {
        const QString c = texto(m_rs, QStringLiteral("Concepto"));
        const QString n = texto(m_rs, QStringLiteral("NombreProducto"));
        // A new line starts at the first row and whenever the concept or name changes. The supply
        // lookup runs only when the name changes, since a change of concept alone keeps the same
        // product.
        if (!abierta || c != concepto || n != nombre) {
            cerrar();
            if (!abierta || n != nombre) {
                // A product counts as a supply when INSUMOS holds it under a code of exactly eight
                // characters after trimming.
                Recordset insumo = ConnAdmin->Query(QStringLiteral(
                    "SELECT Codigo FROM INSUMOS WHERE Nombre = ? AND LENGTH(TRIM(Codigo)) = 8 ORDER BY Codigo LIMIT 1"), {n});
                esInsumo = !insumo.Eof();
            }
            concepto = c;
            nombre = n;
            cantidad = 0;
            valor = Dinero();
            abierta = true;
        }
        cantidad += numero(m_rs, QStringLiteral("Cantidad"));
        valor += monto(m_rs, QStringLiteral("Valor"));
        total += monto(m_rs, QStringLiteral("Valor"));
        // Both codes are overwritten on every row, so a line shows the codes of its run's last
        // row.
        codigoAB = texto(m_rs, QStringLiteral("CodigoAB"));
        codigoC = texto(m_rs, QStringLiteral("CodigoC"));
    }
    cerrar();
    // With an empty m_rs, this total line, holding the text of an empty amount, is the only one.
    lineas.push_back({QString(), QString(), QString(), total.Texto(), QString(), QString()});
    return lineas;
}

// Entries of one name, kind and date collapse into the first one read (lowest IDCOMANDA within the
// kind). That entry takes the summed quantity and value, and the others are deleted.
void ProcedimientosMes::ConsolidarCxPgDia()
{
    EnTransaccion(*ConnAdmin, [&] {
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT IDCOMANDA, Nombre, IdProducto, Fecha, Cantidad, Valor, IdFactura FROM CXPG ORDER BY IdProducto, IDCOMANDA"));
        struct Grupo {
            qlonglong primera = -1;
            double cantidad = 0;
            Dinero valor;
            QVector<qlonglong> resto;
        };
        QHash<QString, int> indice;
        QVector<Grupo> grupos;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString clase = rs.Texto(QStringLiteral("IdProducto"));
            const QVariant nombre = rs.Field(QStringLiteral("Nombre"));
            const auto fecha = FechaDeValor(rs.Field(QStringLiteral("Fecha")));
            // An entry without kind, name or date belongs to no group and stays as it is.
            if (clase.isEmpty() || nombre.isNull() || !fecha)
                continue;
            // Entries whose IdFactura is "****" are kept out of every group.
            if (rs.Texto(QStringLiteral("IdFactura")) == QLatin1String("****"))
                continue;
            // QChar(1) separates the parts, so name "AB" with kind "C" and name "A" with kind "BC"
            // give different keys.
            const QString clave = nombre.toString() + QChar(1) + clase + QChar(1) + fecha->toString(Qt::ISODate);
            auto it = indice.constFind(clave);
            if (it == indice.constEnd()) {
                it = indice.insert(clave, int(grupos.size()));
                Grupo g;
                g.primera = rs.Entero(QStringLiteral("IDCOMANDA"));
                grupos.push_back(g);
            } else {
                grupos[*it].resto.push_back(rs.Entero(QStringLiteral("IDCOMANDA")));
            }
            grupos[*it].cantidad += rs.Doble(QStringLiteral("Cantidad"));
            grupos[*it].valor += Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        }
        // A single-entry group is still rewritten through Agrupar with its own totals and deletes
        // nothing.
        for (const Grupo& g : grupos) {
            AsientosCxPg::Agrupar(g.primera, g.cantidad, g.valor.Campo());
            for (qlonglong id : g.resto)
                AsientosCxPg::Borrar(id);
        }
        // Entries a previous run left marked go too.
        AsientosCxPg::BorrarMarcadas();
    });
    // Reloaded after the transaction so ListarConsolidadoMes shows the consolidated table.
    m_rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CXPG ORDER BY IdProducto, IDCOMANDA"));
}

void ProcedimientosMes::ConsolidarRVMesHistorico()
{
    using namespace procedimientos_mes;
    EnTransaccion(*ConnAdmin, [&] {
        // NULL ok is tested apart because a comparison with NULL is never true in SQL; unmarked
        // rows would otherwise be skipped. substr(Fecha, 6, 2) yields the month for ISO date text
        // such as yyyy-MM-dd.
        const QString leer = QStringLiteral(
            "SELECT NombreProducto, Cantidad, Valor FROM CONGEN WHERE Concepto = ? AND substr(Fecha, 6, 2) = ? "
            "AND (ok IS NULL OR ok <> ?) ORDER BY Fecha, NombreProducto, IDCOMANDA");
        // Only months 01 to 07 are consolidated.
        for (int m = 1; m <= 7; ++m) {
            const QString mes = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            struct Suma {
                QString nombre;
                qlonglong cantidad = 0;
                Dinero valor;
            };
            // The rows of each product of the month, in the order the products first appear.
            const auto sumar = [&](const QString& concepto) {
                QVector<Suma> sumas;
                QHash<QString, int> indice;
                Recordset rs = ConnAdmin->Query(leer, {concepto, mes, Marca});
                for (; !rs.Eof(); rs.MoveNext()) {
                    const QString n = rs.Texto(QStringLiteral("NombreProducto"));
                    auto it = indice.constFind(n);
                    if (it == indice.constEnd()) {
                        it = indice.insert(n, int(sumas.size()));
                        sumas.push_back({n, 0, {}});
                    }
                    // Each addition to the quantity is rounded by RedondearCifra and stored as a
                    // whole number; values are kept in whole pesos.
                    sumas[*it].cantidad = qlonglong(Dinero::RedondearCifra(double(sumas[*it].cantidad) + rs.Doble(QStringLiteral("Cantidad"))));
                    sumarPesos(sumas[*it].valor, Dinero::DeCampo(rs.Field(QStringLiteral("Valor"))));
                }
                // The month's rows of the concept are marked right after they are read, so a later
                // run does not add them twice.
                HistorialConGen::MarcarMes(Marca, concepto, mes);
                return sumas;
            };
            const QVector<Suma> ventas = sumar(QStringLiteral("Ventas"));
            const QVector<Suma> compras = sumar(QStringLiteral("Compras y Gastos"));
            // Sales and purchase lines are written interleaved by position, one of each while both
            // lists last. Purchases go under ComprasMes.
            for (int i = 0; i < std::max(ventas.size(), compras.size()); ++i) {
                if (i < ventas.size())
                    DAO_Rvent::AnotarMes(QStringLiteral("Ventas"), ventas[i].nombre, double(ventas[i].cantidad), ventas[i].valor.Campo(), mes);
                if (i < compras.size())
                    DAO_Rvent::AnotarMes(ComprasMes, compras[i].nombre, double(compras[i].cantidad), compras[i].valor.Campo(), mes);
            }
        }
    });
    // After the transaction, m_rs holds every row now marked, across all months, for the listing.
    m_rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CONGEN WHERE ok = ? ORDER BY Concepto, NombreProducto, IDCOMANDA"), {procedimientos_mes::Marca});
    MsgExito(QStringLiteral("Consolidación mensual del historial terminada"));
}

void ProcedimientosMes::TotalizarComprasRVMes()
{
    using namespace procedimientos_mes;
    EnTransaccion(*ConnAdmin, [&] {
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT NOMBREPRODUCTO, CODIGO, CANTIDAD, VALOR FROM RVMES WHERE CONCEPTO = ? ORDER BY NOMBREPRODUCTO, CODIGO"), {ComprasMes});
        double cantidad = 0;
        Dinero valor;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString nombre = rs.Texto(QStringLiteral("NOMBREPRODUCTO"));
            cantidad += rs.Doble(QStringLiteral("CANTIDAD"));
            valor += Dinero::DeCampo(rs.Field(QStringLiteral("VALOR")));
            const QVariant codigo = rs.Field(QStringLiteral("CODIGO"));
            const QVariant c = rs.Field(QStringLiteral("CANTIDAD"));
            const QVariant v = rs.Field(QStringLiteral("VALOR"));
            // Peeks one row ahead to tell whether this is the product's last row, then steps back
            // so the loop's MoveNext lands on the next row.
            rs.MoveNext();
            const bool ultima = rs.Eof() || rs.Texto(QStringLiteral("NOMBREPRODUCTO")) != nombre;
            rs.MovePrevious();
            // A total is written only at a product's last row. The description is the summed
            // quantity, " X " and the summed value; the last row's code, quantity and value fields
            // are passed on as read. Two rows of 3 and 5 units, worth 30000 and 50000, write 8 and
            // 80000.
            if (!ultima)
                continue;
            // The run's last row is its latest month.
            DAO_Rvent::TotalizarMes(FormatoValor(cantidad, QStringLiteral("###,###,###")) + QStringLiteral(" X ") +
                                        FormatoValor(valor.Valor(), QStringLiteral("###,###,###,###")),
                                    ComprasMes, nombre, codigo, c, v);
            // The sums restart for the next product.
            cantidad = 0;
            valor = Dinero();
        }
    });
    // Reloaded to the purchase rows so ListarConsolidadoMes lists them.
    m_rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM RVMES WHERE CONCEPTO = ? ORDER BY NOMBREPRODUCTO, CODIGO"), {ComprasMes});
    MsgInformacion(QStringLiteral("Totales de compras del mes escritos"));
}
