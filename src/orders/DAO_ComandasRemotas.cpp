// Orders that tablets leave in the outbox table (table code 23).
#include "orders/DAO_Comandas.h"
#include "data/Runtime.h"
#include "catalogue/DAO_Productos.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Correcciones.h"
#include "shell/EntornoComandas.h"
#include "orders/ErrorComanda.h"
#include "orders/Numeros.h"
#include "data/Transaccion.h"
#include "printing/Impresora.h"
#include "data/Enlaces.h"
#include "orders/ImpresionComandas.h"
#include "shell/Dao_Pw.h"
#include "data/Utilidades.h"

#include <cmath>

namespace {

// Returns the text of column "Campo<n>", or an empty string when the row has no such column, so
// callers treat a missing column like a blank one; n = 2 reads Campo2.
QString campo(const Recordset& rs, int n)
{
    const QString nombre = QStringLiteral("Campo%1").arg(n);
    return rs.HasField(nombre) ? rs.Texto(nombre) : QString();
}

// Parses through NumerosComanda::Leer and throws ErrorComanda with the field's label and the raw
// text when nothing is read. The caller turns that message into the reason the row is set aside.
double numeroObligatorio(const QString& texto, const QString& que)
{
    const auto v = NumerosComanda::Leer(texto);
    if (!v)
        throw ErrorComanda(QStringLiteral("%1 no es un número: \"%2\"").arg(que, texto));
    return *v;
}

// One ordered product as an order line of its table, with its side dishes.
void guardarProducto(const Recordset& rs, const QString& mesa)
{
    // The tablet row carries the table in Campo1, the product code in Campo2, the quantity in
    // Campo3, the waiter id in Campo4, the note in Campo6, the diners in Campo7, and side dish
    // codes from Campo8 on.
    const RegistroProducto producto = DAO_Productos().getProducto(campo(rs, 2));
    // The quantity is stored negative whatever sign the tablet sent, so both 2 and -2 become -2.
    // The value and tax below take abs to stay positive.
    const double cantidad = -std::abs(numeroObligatorio(campo(rs, 3), QStringLiteral("La cantidad")));
    const int idMesero = int(numeroObligatorio(campo(rs, 4), QStringLiteral("El mesero")));
    // A product whose CodigoAB reads as zero counts as not found. The message quotes the code
    // exactly as the tablet sent it.
    if (NumerosComanda::LeerO(producto.CodigoAB) == 0)
        throw ErrorComanda(QStringLiteral("El producto %1 no existe").arg(campo(rs, 2).trimmed()));
    if (!producto.Vendible())
        throw ErrorComanda(producto.MotivoNoVendible);
    const RegistroUsuario mesero = Dao_Pw().getPw(idMesero);
    clsComandas l;
    l.idmesa = mesa;
    l.NombreProducto = producto.NombreProducto;
    l.cantidad = cantidad;
    // Valued as the order screen values a line: price times quantity at the currency's decimals.
    l.valor = Dinero::DeValor(std::abs(producto.PrecioUnidad * cantidad));
    l.ImpX = producto.Descripcion.isEmpty() ? QStringLiteral("0") : producto.Descripcion;
    // For example, a unit price of 10, a unit tax of 1.6 and a quantity of -2 give valor 20, ImpVr
    // 3.2 and BImp 16.8.
    l.ImpVr = std::abs(producto.ImpVr * cantidad);
    l.BImp = l.valor.Valor() - l.ImpVr;
    l.Hora = EntornoComandas::HoraActual();
    l.estado = QStringLiteral("Pendiente");
    // A null Campo6 becomes a single space, which trims to an empty note. Otherwise the note is
    // URL-decoded, cut to 250 characters and trimmed again.
    const QString nota = rs.Field(QStringLiteral("Campo6")).isNull() ? QStringLiteral(" ") : campo(rs, 6);
    l.detalle = CortarCaracteres(DecodificarUrl(nota.trimmed()), 250).trimmed();
    l.CodigoAB = producto.CodigoAB;
    l.Mesero = mesero.Nombre;
    l.nick = mesero.nick;
    l.Concepto = QStringLiteral("Ventas");
    l.IdProducto = int(MinutosJornadaHora());
    l.Negocio = producto.Negocio;
    l.ok = QStringLiteral("0");
    l.desp = QStringLiteral("X");
    l.despCoc = QStringLiteral("Y");
    QVector<clsAcompanamientos> acompanamientos;
    // Side dishes are read from Campo8 upward and stop at the first missing column or blank code.
    // Campo8 "S1", Campo9 "" and Campo10 "S2" yield only S1. Each side dish takes the line's
    // negative quantity and the product's code.
    for (int n = 8; rs.HasField(QStringLiteral("Campo%1").arg(n)); ++n) {
        const QString codigo = campo(rs, n).trimmed();
        if (codigo.isEmpty())
            break;
        clsAcompanamientos a;
        a.cantidad = cantidad;
        a.CodigoProducto = producto.CodigoAB;
        a.CodigoAcompanamiento = codigo;
        acompanamientos << a;
    }
    // An unreadable Campo7 passes 0 diners.
    const auto personas = NumerosComanda::Leer(campo(rs, 7));
    // Anything thrown here leaves the caller's EnTransaccion block together with the row's
    // deletion.
    DAO_Comandas().setCuentaMesa({l}, mesa, acompanamientos, 0, personas ? int(*personas) : 0, 0, true);
}

} // namespace

namespace comandas_remotas {

// The known error types are tried in order: ErrorComanda, then ErrorBD, then ErrorImpresora. Any
// other exception falls back to what() read as UTF-8.
QString causa(const std::exception& e)
{
    if (const auto* c = dynamic_cast<const ErrorComanda*>(&e))
        return c->Mensaje();
    if (const auto* b = dynamic_cast<const ErrorBD*>(&e))
        return b->Descripcion();
    if (const auto* i = dynamic_cast<const ErrorImpresora*>(&e))
        return i->Descripcion();
    return QString::fromUtf8(e.what());
}

// The row is set aside, never read again, and the audit log says why. When even that fails
// the row stays where it was; the pass goes on with the next one.
void apartar(const Recordset& rs, qlonglong id, const QString& mesa, const QString& motivo, QStringList* fallos)
{
    // Funcion 'X' is the mark that the query in getComandasRemotas excludes. The audit text reads
    // "Pedido de tableta <code> (<quantity>): <reason>", cut to 250 characters.
    try {
        EnTransaccion(*ConnAdmin, [&] {
            ConnAdmin->comando(QStringLiteral("UPDATE COMUNICACIONES SET Funcion = 'X' WHERE ID = ?"), {id});
            DAO_Correcciones().registrar(CortarCaracteres(QStringLiteral("Pedido de tableta %1 (%2): ").arg(campo(rs, 2), campo(rs, 3)) + motivo, 250),
                                         QStringLiteral("Pedido Remoto Rechazado"), QStringLiteral("Comandas"), 0, QStringLiteral("0"), mesa);
        });
    } catch (const std::exception& e) {
        // With a null fallos, a row that cannot be set aside is dropped without any report.
        if (fallos)
            *fallos << QStringLiteral("El pedido de tableta %1 de la mesa %2 no se pudo apartar: %3").arg(id).arg(mesa, causa(e));
    }
}

} // namespace comandas_remotas

// Reads the outbox rows of table 23 not yet marked 'X', in ID order, and takes each one in its own
// transaction. It returns each table that received product lines, listed once.
QStringList DAO_Comandas::getComandasRemotas(QStringList* fallos)
{
    QStringList mesas;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Funcion <> 'X' AND Tabla = 23 ORDER BY Tabla, ID"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const qlonglong id = rs.Entero(QStringLiteral("ID"));
        const QString funcion = rs.Texto(QStringLiteral("Funcion"));
        const QString mesa = campo(rs, 1);
        // A Funcion "A" row whose Campo2 is "Impresion Cuenta" asks for a pre-bill of table Campo1
        // rather than adding a product.
        const bool cuenta = funcion == QLatin1String("A") && campo(rs, 2) == QLatin1String("Impresion Cuenta");
        bool tomada = false;
        try {
            EnTransaccion(*ConnAdmin, [&] {
                // Taking the row is deleting it: a row another terminal took is gone already.
                if (ConnAdmin->comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE ID = ?"), {id}) == 0)
                    return;
                // A row whose Funcion is not "A" is only deleted. It sets tomada but is never
                // added to the returned tables.
                if (cuenta)
                    Enlaces::Usar(ImpresionComandas::Instancia().PreFactura, "ImpresionComandas::PreFactura")(
                        mesa, Dinero(), 0, 0, true, QString(), false, 0, 0);
                else if (funcion == QLatin1String("A"))
                    guardarProducto(rs, mesa);
                tomada = true;
            });
        } catch (const ErrorConexion& e) {
            // The server undid the whole row (its deletion too): it is neither set aside nor
            // half kept, and the next pass takes it whole.
            if (fallos)
                *fallos << QStringLiteral("El pedido de tableta de la mesa %1 queda para la próxima vuelta: %2").arg(mesa, e.Descripcion());
            // A connection error ends the whole pass, and the rows after it wait for the next
            // call.
            break;
        } catch (const std::exception& e) {
            const QString causa = comandas_remotas::causa(e);
            if (cuenta) {
                // The request stays until its pre-bill prints.
                if (fallos)
                    *fallos << QStringLiteral("La cuenta de la mesa %1 pedida desde una tableta no se imprimió: %2").arg(mesa, causa);
                continue;
            }
            // Any other failure sets the row aside with the readable cause, so a bad product row
            // is not retried forever.
            comandas_remotas::apartar(rs, id, mesa, causa, fallos);
            continue;
        }
        // Only product rows taken in this pass count, and duplicates collapse, so two rows for
        // table 5 return "5" once.
        if (tomada && funcion == QLatin1String("A") && !cuenta && !mesas.contains(mesa))
            mesas << mesa;
    }
    return mesas;
}

// Lists the IDCOMANDA of lines whose ImprM is 'E', in ascending order. With none it returns the
// single value 0, so the result is never empty and callers must read 0 as "no line".
QVector<int> DAO_Comandas::getPendienteEliminar()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA FROM COMANDAS WHERE ImprM = 'E' ORDER BY IDCOMANDA"));
    QVector<int> r;
    for (const auto& f : rs.Filas())
        r << f.at(0).toInt();
    if (r.isEmpty())
        r << 0;
    return r;
}
