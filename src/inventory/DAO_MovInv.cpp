// The writers of the movement register: every stock movement of the open day, the lines of
// remissions and receipts, purchases, costs, deletion and confirmation of a movement.
#include "inventory/DAO_MovInv.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/DAO_Comunicaciones.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Conversion.h"
#include "inventory/LibroRvent.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/FechasInventario.h"
#include "inventory/LibroMovimientos.h"
#include "data/TablaCruzada.h"
#include "shell/BitacoraCorrecciones.h"
#include "data/Encolar.h"
#include "shell/EntornoComandas.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>

const QStringList DAO_MovInv::ConceptosLocales = {
    QStringLiteral("Consumo Acompañamiento"), QStringLiteral("Abierto"), QStringLiteral("Consumo Acompañamiento Gasto Personal"),
    QStringLiteral("De Baja"), QStringLiteral("Inventario Abierto POS"), QStringLiteral("Inventario Enviado POS"),
    QStringLiteral("Inventario De Baja POS"), QStringLiteral("Inventario Recibido POS"), QStringLiteral("Preparado de produccion"),
    QStringLiteral("Producido"), QStringLiteral("Producto Preparado Gasto Personal"), QStringLiteral("Producto Vendido Gasto Personal"),
};

namespace dao_movinv {

QString fechaTexto(const QString& fecha)
{
    if (fecha.isEmpty())
        return FechaTrabajoTexto();
    const auto f = FechaDeValor(fecha);
    return f ? f->toString(Qt::ISODate) : fecha;
}

QVariant textoONulo(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

// A movement's quantity in its supply's unit, met once per supply and unit typed: the close
// books a day's consumption, thousands of rows of a few supplies, without a unit.
class Unidades {
public:
    DAO_Conversion::CantidadInsumo de(const RegistroMovimiento& m, double cantidad)
    {
        if (m.Unidad.trimmed().isEmpty())
            return {cantidad, {}, cantidad, {}};
        const QString clave = CodigoCatalogo::Normalizar(m.Codigo) + QLatin1Char('\n') + m.Unidad.trimmed().toUpper();
        auto it = m_factores.constFind(clave);
        if (it == m_factores.constEnd()) {
            const DAO_Conversion::CantidadInsumo uno = DAO_Conversion::AlInsumo(m.Codigo, m.Unidad, 1);
            it = m_factores.insert(clave, uno.cantidad);
        }
        return {cantidad * *it, {}, cantidad, m.Unidad};
    }

private:
    QHash<QString, double> m_factores;
};

// The quantity is stored in the supply's unit, and beside it as typed with the unit typed.
FilaMovimiento fila(const RegistroMovimiento& m, double item, const QString& fecha, const DAO_Conversion::CantidadInsumo& q,
                    const QVariant& confirmado, const QVariant& numeroRR)
{
    FilaMovimiento f;
    f.Codigo = CodigoCatalogo::Normalizar(m.Codigo);
    f.Nombre = m.Nombre;
    f.Concepto = m.Concepto;
    f.Item = item > 0 ? item : 0.0;
    f.Hora = EntornoComandas::HoraActual();
    f.Fecha = fechaTexto(fecha);
    f.Cantidad = q.cantidad;
    f.Detalle = m.Detalle;
    f.Usuario = m.Usuario.isEmpty() ? EntornoComandas::NombreUsuario() : m.Usuario;
    f.Unidad = m.Unidad.isEmpty() ? QStringLiteral("Unidad") : m.Unidad;
    f.IdTercero = m.IdTercero;
    f.SyA = m.SyA.isEmpty() ? QStringLiteral("0") : m.SyA;
    f.NumeroRR = numeroRR;
    f.Control = textoONulo(m.Control);
    f.COSTO = m.Costo;
    f.Confirmado = confirmado;
    f.CantidadRegistro = q.registrada;
    return f;
}

// One movement row into movinvhoy, read back by its key.
Recordset insertar(const RegistroMovimiento& m, double item, const QString& fecha, const DAO_Conversion::CantidadInsumo& q,
                   const QVariant& confirmado, const QVariant& numeroRR)
{
    return LibroMovimientos::Anotar(LibroMovimientos::Tabla::Dia, {fila(m, item, fecha, q, confirmado, numeroRR)});
}

// A movement's quantity and code, as the register takes them; ErrorBD with nothing written.
void validar(const RegistroMovimiento& m)
{
    // Movements carry either sign and any size the close adds up, but never a quantity that is
    // no number (every later sum of the supply would be one) nor a code that is no supply's.
    if (!std::isfinite(m.Cantidad))
        throw ErrorBD(-2, FaltaNumero(std::nan(""), ClaseNumero::Cantidad).chopped(1) + QStringLiteral(": el movimiento de %1 no se registró")
                              .arg(m.Nombre));
    const QString codigo = CodigoCatalogo::Normalizar(m.Codigo);
    if (!codigo.isEmpty() && codigo != QLatin1String("0") && !CodigoCatalogo::EsCodigo(codigo))
        throw ErrorBD(-2, QStringLiteral("El código \"%1\" de %2 no es un número: el movimiento no se registró").arg(m.Codigo.trimmed(), m.Nombre));
}

QVariant numeroRR(const RegistroMovimiento& m)
{
    return m.NumeroRR.isEmpty() ? QStringLiteral("0") : m.NumeroRR;
}

void encolar(Recordset& rs, int tabla, const QString& funcion, const QString& destino)
{
    DAO_Comunicaciones().EncolarCambio(rs, qint16(tabla), funcion, destino);
}

} // namespace dao_movinv

bool DAO_MovInv::RegistrarMovimiento(const RegistroMovimiento& m, double item, const QString& fecha)
{
    dao_movinv::validar(m);
    const DAO_Conversion::CantidadInsumo q = dao_movinv::Unidades().de(m, m.Cantidad);
    EnTransaccion(*ConnAdmin, [&] {
        Recordset rs = dao_movinv::insertar(m, item, fecha, q, false, dao_movinv::numeroRR(m));
        dao_movinv::encolar(rs, CodigoTabla::Movimientos, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
        // A client terminal also tells its own server, but for what only concerns this branch.
        if (ajustes().sucursal.TerminalCliente && !ConceptosLocales.contains(m.Concepto))
            dao_movinv::encolar(rs, CodigoTabla::Movimientos, QStringLiteral("A"), ajustes().sucursal.ClaveSucursal + ajustes().sucursal.CodigoServidor);
    });
    return true;
}

void DAO_MovInv::RegistrarMovimientos(const QVector<Movimiento>& lista)
{
    for (const Movimiento& x : lista)
        dao_movinv::validar(x.m);
    if (lista.isEmpty())
        return;
    dao_movinv::Unidades unidades;
    QVector<DAO_Conversion::CantidadInsumo> cantidades;
    for (const Movimiento& x : lista)
        cantidades << unidades.de(x.m, x.m.Cantidad);
    constexpr int Lote = 100;
    EnTransaccion(*ConnAdmin, [&] {
        QStringList campos;
        QVector<QVariantList> filas;
        int id = 0, concepto = 0;
        for (int i = 0; i < lista.size(); i += Lote) {
            QVector<FilaMovimiento> lote;
            for (int k = i; k < std::min<int>(i + Lote, int(lista.size())); ++k) {
                const Movimiento& x = lista[k];
                lote << dao_movinv::fila(x.m, x.item, {}, cantidades[k], false, dao_movinv::numeroRR(x.m));
            }
            const Recordset rs = LibroMovimientos::Anotar(LibroMovimientos::Tabla::Dia, lote);
            campos = rs.Campos();
            id = std::max(0, rs.FieldIndex(QStringLiteral("ID")));
            concepto = std::max(0, rs.FieldIndex(QStringLiteral("Concepto")));
            filas << rs.Filas();
        }
        // Queued in the order they were booked, as one by one.
        std::stable_sort(filas.begin(), filas.end(),
                         [id](const QVariantList& a, const QVariantList& b) { return a.at(id).toLongLong() < b.at(id).toLongLong(); });
        Recordset todas = RecordsetMemoria(campos, filas);
        DAO_Comunicaciones com;
        com.EncolarFilas(todas, CodigoTabla::Movimientos, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
        if (!ajustes().sucursal.TerminalCliente)
            return;
        QVector<QVariantList> propias;
        for (const QVariantList& f : std::as_const(filas))
            if (!ConceptosLocales.contains(f.at(concepto).toString()))
                propias << f;
        Recordset sucursal = RecordsetMemoria(campos, propias);
        com.EncolarFilas(sucursal, CodigoTabla::Movimientos, QStringLiteral("A"), ajustes().sucursal.ClaveSucursal + ajustes().sucursal.CodigoServidor);
    });
}

bool DAO_MovInv::RegistrarDocumento(const RegistroMovimiento& m, const QString& destino, double item, const QString& fecha)
{
    const QString titulo = QStringLiteral("Error dao_productos Registrar Producto");
    const bool propia = !ConnAdmin->EnTransaccion();
    // Inside the caller's transaction (the close) no box is shown: the caller reads the result.
    const auto rehusar = [&](const QString& texto) {
        if (propia)
            MsgInformacion(texto, titulo);
        return false;
    };
    const QString codigo = CodigoCatalogo::Normalizar(m.Codigo);
    if (!CodigoCatalogo::EsCodigo(codigo))
        return rehusar(QStringLiteral("El código \"%1\" de la línea de %2 no es un número: la línea no se registró")
                           .arg(m.Codigo.trimmed(), m.Nombre));
    if (m.Cantidad == 0 || !std::isfinite(m.Cantidad))
        return rehusar(QStringLiteral("La línea de %1 no tiene cantidad: no se registró").arg(m.Nombre));
    try {
        EnTransaccion(*ConnAdmin, [&] {
            // A remission takes goods out, a receipt brings them in, whatever sign was typed.
            const double cantidad = m.Concepto == QLatin1String("Remision") ? -std::abs(m.Cantidad) : std::abs(m.Cantidad);
            const DAO_Conversion::CantidadInsumo q = dao_movinv::Unidades().de(m, cantidad);
            Recordset rs = dao_movinv::insertar(m, item, fecha, q, m.Confirmado, dao_movinv::textoONulo(m.NumeroRR));
            // The line's cost is its total: the supply's unit cost follows a real purchase only,
            // per unit of the supply.
            if (m.Costo > 0 && m.Cantidad > 0)
                DAO_Inventar().setCostoUEPS(std::abs(m.Costo / q.cantidad), codigo);
            if (!destino.isEmpty())
                dao_movinv::encolar(rs, 16, QStringLiteral("A"), destino);
            dao_movinv::encolar(rs, CodigoTabla::Movimientos, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
        });
        return true;
    } catch (const ErrorBD& e) {
        // Inside the caller's transaction the caller rolls the whole document back.
        if (!propia)
            throw;
        MsgInformacion(e.Descripcion(), titulo);
        return false;
    }
}

namespace dao_movinv {

// The supplies of a day's purchases and their parents, read a few hundred to a statement. A code
// not read back as written (in another case, with leading zeros) is looked up alone, as the
// engine compares it; once a supply is changed, every later look-up reads the table again.
class InsumosCompras {
public:
    explicit InsumosCompras(const QVector<DAO_MovInv::Compra>& compras)
    {
        QStringList codigos;
        for (const DAO_MovInv::Compra& c : compras)
            if (c.cantidad != 0 && std::isfinite(c.cantidad))
                codigos << c.codigo;
        leer(codigos);
        QStringList padres;
        for (const RegistroInsumo& s : std::as_const(m_filas))
            if (s.Padre != s.Codigo && s.Inventario == 0 && !m_filas.contains(s.Padre))
                padres << s.Padre;
        leer(padres);
    }
    RegistroInsumo de(const QString& codigo)
    {
        const QString c = CodigoCatalogo::Normalizar(codigo);
        const auto it = m_filas.constFind(c);
        return it != m_filas.constEnd() ? *it : m_inv.getInsumo(c);
    }
    void modificar(const RegistroInsumo& s)
    {
        m_inv.ModificarInsumo(s);
        m_filas.clear();
    }

private:
    void leer(QStringList codigos)
    {
        codigos.removeAll(QString());
        codigos.removeDuplicates();
        if (!codigos.isEmpty())
            m_filas.insert(m_inv.getInsumos(codigos, true));
    }
    DAO_Inventar m_inv;
    QHash<QString, RegistroInsumo> m_filas;
};

// The movements of a purchase of `cantidad` units worth `valor` in all, added to `salida`; a
// presentation kept in no inventory whose parent is gone becomes its own parent here.
void compra(InsumosCompras& inv, const QString& codigo, double cantidad, double valor, QVector<DAO_MovInv::Movimiento>& salida)
{
    // A purchase without quantity has no unit cost: nothing to book, and the close goes on.
    if (cantidad == 0 || !std::isfinite(cantidad))
        return;
    RegistroInsumo s = inv.de(codigo);
    if (s.Codigo.isEmpty() || s.Nombre.isEmpty())
        return;
    const QDate hoy = FechasInventario::Trabajo();
    const double unidades = std::abs(cantidad);
    const double costo = std::abs(valor / cantidad);
    RegistroMovimiento m;
    m.Codigo = s.Codigo;
    m.Nombre = s.Nombre;
    m.Concepto = QStringLiteral("Compra");
    m.Cantidad = unidades;
    m.Detalle = QStringLiteral("Compra Insumos ") + FechasInventario::Corta(hoy);
    m.Costo = costo;
    salida << DAO_MovInv::Movimiento{m, 2};
    if (s.Padre == s.Codigo || s.Inventario != 0)
        return;
    // A presentation kept in no inventory is stock of its parent: the parent receives the
    // units it holds, at the price paid spread over them.
    const RegistroInsumo padre = inv.de(s.Padre);
    if (padre.Nombre.isEmpty()) {
        s.Padre = s.Codigo;
        inv.modificar(s);
        return;
    }
    RegistroMovimiento p;
    p.Codigo = padre.Codigo;
    p.Nombre = padre.Nombre;
    p.Concepto = QStringLiteral("Compra");
    p.Cantidad = unidades * s.cantidad;
    p.Detalle = QStringLiteral("Compra ") + s.Nombre + QLatin1Char(' ') + FechasInventario::Corta(hoy);
    p.Costo = p.Cantidad != 0 ? std::abs(valor) / p.Cantidad : 0;
    salida << DAO_MovInv::Movimiento{p, 2};
}

} // namespace dao_movinv

void DAO_MovInv::setCompra(const QString& codigo, double cantidad, double valor)
{
    setCompras({Compra{codigo, cantidad, valor}});
}

void DAO_MovInv::setCompras(const QVector<Compra>& compras)
{
    EnTransaccion(*ConnAdmin, [&] {
        QVector<Movimiento> movimientos;
        dao_movinv::InsumosCompras insumos(compras);
        for (const Compra& c : compras)
            dao_movinv::compra(insumos, c.codigo, c.cantidad, c.valor, movimientos);
        RegistrarMovimientos(movimientos);
    });
}

QString DAO_MovInv::CostoDelDia(const QString& fila, const QString& insumo)
{
    // A supply's code is its key: the join finds what the update's subqueries find, once per row.
    return QStringLiteral("CASE WHEN %1.Fecha = ? AND COALESCE(%1.COSTO, 0) = 0 AND %2.Costo IS NOT NULL THEN ABS(%2.Costo * %1.Cantidad) "
                          "ELSE %1.COSTO END").arg(fila, insumo);
}

void DAO_MovInv::ActualizaCostos()
{
    // Wherever the close's order left the day's movements, they get their cost.
    const QString fecha = FechaTrabajoTexto();
    EnTransaccion(*ConnAdmin, [&] {
        for (const auto t : {LibroMovimientos::Tabla::Dia, LibroMovimientos::Tabla::Historia})
            LibroMovimientos::CostearSinCosto(t, fecha);
    });
}

void DAO_MovInv::ActualizaCostosHistoria()
{
    LibroMovimientos::CostearSinCosto(LibroMovimientos::Tabla::Historia, FechaTrabajoTexto());
}

void DAO_MovInv::EliminarRegistro(int id)
{
    EnTransaccion(*ConnAdmin, [&] {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM movinvhoy WHERE ID = ?"), {id});
        if (rs.Eof())
            return;
        dao_movinv::encolar(rs, CodigoTabla::Movimientos, QStringLiteral("E"), DAO_Comunicaciones::Servidor);
        BitacoraCorrecciones().registrar(rs.Texto(QStringLiteral("Nombre")), rs.Texto(QStringLiteral("Concepto")),
                                     QStringLiteral("Traslado Insumos"), rs.Doble(QStringLiteral("Cantidad")), QStringLiteral("0"),
                                     QStringLiteral("0"));
        LibroMovimientos::Borrar(LibroMovimientos::Tabla::Dia, id);
    });
}

void DAO_MovInv::ConfirmarRegistro(int idMov, int nRemision)
{
    LibroMovimientos::Confirmar(idMov, QString::number(nRemision));
}

bool DAO_MovInv::LegalizarFaltante(const QString& antecedente, int id)
{
    try {
        return LibroMovimientos::Legalizar(id, antecedente) > 0;
    } catch (const ErrorBD&) {
        if (ConnAdmin->EnTransaccion())
            throw;
        return false;
    }
}

int DAO_MovInv::MaxId()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(ID) AS numero FROM movinvhoy"));
    return rs.Eof() ? 0 : int(rs.Entero(QStringLiteral("numero")));
}

void DAO_MovInv::setHistoricos()
{
    EnTransaccion(*ConnAdmin, [&] {
        LibroMovimientos::PasarDiaAHistoria();
        LibroMovimientos::VaciarDia();
        LibroMovimientos::BorrarHistoriaAntesDe(FechasInventario::Trabajo().addDays(-60));
    });
}

void DAO_MovInv::correccionCortesias()
{
    const QString conceptos = QStringLiteral(
        "Concepto IN ('Inventario Cortesia', 'Cortesia', 'Consumo Empleados', 'Consumo Adiministrativo')");
    EnTransaccion(*ConnAdmin, [&] {
        LibroRvent::CodificarPorNombre(conceptos);
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT Codigo, NombreProducto, Concepto, Cantidad, Fecha FROM RVENT WHERE %1 AND COALESCE(Codigo, '') <> '' ORDER BY Id")
                                            .arg(conceptos));
        const QString hoy = FechasInventario::Corta(FechasInventario::Trabajo());
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString concepto = rs.Texto(QStringLiteral("Concepto"));
            const QString producto = rs.Texto(QStringLiteral("NombreProducto"));
            const double cantidad = rs.Doble(QStringLiteral("Cantidad"));
            const QString fecha = rs.Texto(QStringLiteral("Fecha"));
            RegistroMovimiento v;
            v.Codigo = rs.Texto(QStringLiteral("Codigo"));
            v.Nombre = producto;
            v.Concepto = QStringLiteral("Producto Vendido ") + concepto;
            v.Cantidad = cantidad;
            v.Detalle = concepto;
            RegistrarMovimiento(v, 5, fecha);
            Recordset receta = ConnAdmin->Query(QStringLiteral(
                "SELECT R.IdInsumo, I.Nombre, R.Cantidad FROM RZS R INNER JOIN INSUMOS I ON I.Codigo = R.IdInsumo "
                "WHERE R.IdProducto = ? AND R.Tipo = 'FIJO' ORDER BY R.IdRzs"), {v.Codigo});
            for (; !receta.Eof(); receta.MoveNext()) {
                RegistroMovimiento c;
                c.Codigo = receta.Texto(QStringLiteral("IdInsumo"));
                c.Nombre = receta.Texto(QStringLiteral("Nombre"));
                c.Concepto = QStringLiteral("Producto Preparado ") + concepto;
                c.Cantidad = cantidad * receta.Doble(QStringLiteral("Cantidad"));
                c.Detalle = QStringLiteral("Insumo de ") + producto + QLatin1Char(' ') + hoy;
                RegistrarMovimiento(c, 5, fecha);
            }
        }
    });
}
