// Physical counts and the shortages and surpluses they find. Counts and differences are rows of
// the history dated the day before the working date, as the count screen says: a count is the
// stock found as the working day stands, and what the open day moved so far is in it. The row
// keeps what was found (CantidadRegistro) and, in Cantidad, the stock at that close it implies:
// found less what the open day moved, which the close books after it. Counted before the day's
// first sale or after its last, the balance goes on right.
#include "catalogue/CodigoCatalogo.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "catalogue/ErrorInventario.h"
#include "inventory/FechasInventario.h"
#include "inventory/LibroMovimientos.h"
#include "inventory/SaldosActuales.h"
#include "data/Encolar.h"
#include "shell/EntornoComandas.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <cmath>
#include <optional>

namespace dao_movinv_conteos {

void encolar(Recordset& rs, const QString& funcion)
{
    DAO_Comunicaciones().EncolarCambio(rs, CodigoTabla::Movimientos, funcion, DAO_Comunicaciones::Servidor);
}

// A history row to write: a count or a difference. A count's `registrada` is what was found.
struct FilaNueva {
    QString codigo, nombre, concepto;
    double cantidad = 0;
    QString detalle;
    qint16 inventario = 0;
    QVariant unidad;
    std::optional<double> registrada;
};

// Rows into the history, many to a statement, read back by their keys and queued.
void insertar(const QVector<FilaNueva>& filas, const QDate& fecha)
{
    constexpr int porSentencia = 100;
    const QString usuario = EntornoComandas::NombreUsuario();
    for (int i = 0; i < filas.size(); i += porSentencia) {
        const int n = int(std::min<qsizetype>(porSentencia, filas.size() - i));
        QVector<FilaMovimiento> lote;
        for (int k = i; k < i + n; ++k) {
            const FilaNueva& f = filas.at(k);
            FilaMovimiento m;
            m.Codigo = f.codigo;
            m.Nombre = f.nombre;
            m.Concepto = f.concepto;
            m.Fecha = fecha;
            m.Cantidad = f.cantidad;
            m.Detalle = f.detalle;
            m.Usuario = usuario;
            m.Hora = EntornoComandas::HoraActual();
            m.Control = QString::number(f.inventario);
            m.Unidad = f.unidad.isValid() ? f.unidad : QVariant(QMetaType::fromType<QString>());
            m.CantidadRegistro = f.registrada.value_or(f.cantidad);
            lote << m;
        }
        Recordset rs = LibroMovimientos::Anotar(LibroMovimientos::Tabla::Historia, lote);
        DAO_Comunicaciones().EncolarFilas(rs, CodigoTabla::Movimientos, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    }
}

// The count row of a supply: the stock at the close it stands at, and what was found.
FilaNueva filaConteo(const RegistroInsumo& s, double hallado, double alCierre)
{
    return {s.Codigo, s.Nombre, QStringLiteral("Registro Inventario"), alCierre,
            QStringLiteral("Realizado %1 a las  %2").arg(FechasInventario::Corta(FechasInventario::Trabajo()), EntornoComandas::HoraActual()),
            s.Inventario, s.medida, hallado};
}

// The shortage (found less) or surplus (found more) of a count against what was expected;
// none when they match.
std::optional<FilaNueva> filaDiferencia(const QString& codigo, const QString& nombre, double esperado, double hallado, qint16 inventario,
                                        const QVariant& unidad)
{
    const double d = esperado - hallado;
    if (std::abs(d) < 1e-9)
        return std::nullopt;
    return FilaNueva{codigo, nombre, d > 0 ? QStringLiteral("Faltante") : QStringLiteral("Sobrante"), std::abs(d),
                     QStringLiteral("Diferencias Inventario ") + FechasInventario::Corta(FechasInventario::Trabajo().addDays(-1)), inventario,
                     unidad, std::nullopt};
}

void diferencia(const QString& codigo, const QString& nombre, const QDate& fecha, double esperado, double hallado, qint16 inventario,
                const QVariant& unidad)
{
    if (const auto f = filaDiferencia(codigo, nombre, esperado, hallado, inventario, unidad))
        insertar({*f}, fecha);
}

// Deletes the rows a query selects, each queued "E" before it goes.
void borrar(const QString& sql, const Parametros& p)
{
    Recordset rs = ConnAdmin->Query(sql, p);
    for (; !rs.Eof(); rs.MoveNext()) {
        encolar(rs, QStringLiteral("E"));
        LibroMovimientos::Borrar(LibroMovimientos::Tabla::Historia, rs.Entero(QStringLiteral("ID")));
    }
}

// Deletes the supply's latest count and latest difference of the day, each queued "E", in one
// read of the day's rows.
void borrarConteoDia(const QString& codigo, const QDate& dia)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM movinv WHERE Codigo = ? AND Fecha = ? "
                                                   "AND Concepto IN ('Registro Inventario', 'Faltante', 'Sobrante') ORDER BY ID DESC"),
                                    {codigo, dia});
    for (const bool conteo : {true, false})
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if ((rs.Texto(QStringLiteral("Concepto")) == QLatin1String("Registro Inventario")) == conteo) {
                encolar(rs, QStringLiteral("E"));
                LibroMovimientos::Borrar(LibroMovimientos::Tabla::Historia, rs.Entero(QStringLiteral("ID")));
                break;
            }
}

} // namespace dao_movinv_conteos

Recordset SaldoInsumosUltimoCierre(const QString& codigo)
{
    if (codigo.isEmpty())
        return ConnAdmin->Query(QStringLiteral("SELECT * FROM SaldoInsumosUltimoCierre ORDER BY Codigo"));
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM SaldoInsumosUltimoCierre WHERE Codigo = ?"), {CodigoCatalogo::Normalizar(codigo)});
}

bool DAO_MovInv::RegistrarConteo(const QString& codigoDado, double cantidad, bool)
{
    RegistrarConteos({{codigoDado, cantidad}});
    return true;
}

void DAO_MovInv::RegistrarConteos(const QVector<QPair<QString, double>>& conteos, const std::function<void(int, int)>& avance)
{
    using namespace dao_movinv_conteos;
    // Counted twice, a supply keeps its last count: the second replaces the first.
    QStringList codigos;
    QHash<QString, int> ultimo;
    for (int i = 0; i < conteos.size(); ++i) {
        const QString c = CodigoCatalogo::Normalizar(conteos.at(i).first);
        if (!ultimo.contains(c))
            codigos << c;
        ultimo.insert(c, i);
    }
    const QDate dia = FechasInventario::Trabajo().addDays(-1);
    DAO_Inventar inv;
    EnTransaccion(*ConnAdmin, [&] {
        const QHash<QString, RegistroInsumo> insumos = inv.getInsumos(codigos);
        for (const auto& [codigoDado, cantidad] : conteos) {
            if (!(cantidad >= 0) || !std::isfinite(cantidad))
                throw ErrorInventario(QStringLiteral("La cantidad contada no puede ser negativa"));
            if (!insumos.contains(CodigoCatalogo::Normalizar(codigoDado)))
                throw ErrorInventario(QStringLiteral("No existe el insumo %1: no se registró el conteo").arg(codigoDado.trimmed()));
        }
        // Counting again on the same business day replaces the earlier count; the balance
        // expected is the one SaldosEsperados gives once today's counts are gone.
        constexpr int porLectura = 500;
        for (int i = 0; i < codigos.size(); i += porLectura) {
            const QStringList parte = codigos.mid(i, porLectura);
            const QString marcas = QStringLiteral("?, ").repeated(int(parte.size())).chopped(2);
            QSet<QString> contadosDia;
            for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo FROM movinv WHERE Codigo IN (%1) AND Fecha = ? AND Concepto IN "
                                                                "('Registro Inventario', 'Faltante', 'Sobrante')")
                                                     .arg(marcas),
                                                 Parametros(parte.begin(), parte.end()) << dia);
                 !rs.Eof(); rs.MoveNext())
                contadosDia.insert(CodigoCatalogo::Normalizar(rs.Field(0)));
            for (const QString& c : parte)
                if (contadosDia.contains(c))
                    borrarConteoDia(c, dia);
        }
        const QHash<QString, double> esperado = SaldosEsperados(codigos);
        const QHash<QString, double> delDia = SaldosActuales::MovimientosHoy();
        QVector<FilaNueva> filasConteo, filasDiferencia;
        QVector<RegistroInsumo> cambiados;
        for (const QString& codigo : codigos) {
            const double cantidad = conteos.at(ultimo.value(codigo)).second;
            RegistroInsumo s = insumos.value(codigo);
            const double e = esperado.value(codigo);
            filasConteo.append(filaConteo(s, cantidad, cantidad - delDia.value(codigo)));
            if (const auto d = filaDiferencia(s.Codigo, s.Nombre, e, cantidad, s.Inventario, s.medida))
                filasDiferencia.append(*d);
            s.UInvC = cantidad - delDia.value(codigo);
            s.UInvF = dia;
            cambiados.append(s);
        }
        insertar(filasConteo, dia);
        for (int i = 0; i < cambiados.size(); ++i) {
            inv.ModificarInsumo(cambiados.at(i));
            if (avance)
                avance(i + 1, int(cambiados.size()));
        }
        insertar(filasDiferencia, dia);
    });
}

void DAO_MovInv::EliminarConteoDia(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    EnTransaccion(*ConnAdmin, [&] {
        dao_movinv_conteos::borrarConteoDia(codigo, FechasInventario::Trabajo().addDays(-1));
        RegistroInsumo ultimo = getUltimoConteo(codigo);
        ultimo.Codigo = codigo;
        DAO_Inventar().setFechasConteo(ultimo);
    });
}

void DAO_MovInv::RecalcularDiferencias(const RegistroInsumo& insumo)
{
    const QString codigo = CodigoCatalogo::Normalizar(insumo.Codigo);
    const QDate hoy = FechasInventario::Trabajo();
    EnTransaccion(*ConnAdmin, [&] {
        // From the older of the two latest counts made up to 90 days ago.
        const QDate inicio = getUltimosConteos(codigo, hoy.addDays(-90).toString(Qt::ISODate)).UInvF;
        dao_movinv_conteos::borrar(QStringLiteral("SELECT * FROM movinv WHERE Fecha > ? AND Codigo = ? "
                                                  "AND (Concepto = 'Faltante' OR Concepto = 'Sobrante') ORDER BY ID"),
                                   {inicio, codigo});
        Recordset conteos = ConnAdmin->Query(QStringLiteral("SELECT Cantidad, Fecha, Unidad FROM movinv WHERE Fecha >= ? AND Codigo = ? "
                                                            "AND Concepto = 'Registro Inventario' ORDER BY Fecha, ID"),
                                             {inicio, codigo});
        if (conteos.RecordCount() < 2)
            return;
        // The movements by day in one read; the differences written below are dated on a count,
        // never inside a later span, so they cannot change what the spans add up.
        QMap<QDate, double> porDia;
        for (Recordset m = ConnAdmin->Query(QStringLiteral("SELECT Fecha, SUM(Cantidad) FROM movinv WHERE Fecha > ? AND Codigo = ? "
                                                            "AND Concepto <> 'Registro Inventario' GROUP BY Fecha"),
                                             {inicio, codigo});
             !m.Eof(); m.MoveNext())
            if (const auto d = FechaDeValor(m.Field(0)))
                porDia[*d] += ValorNumerico(m.Field(1));
        auto entre = [&](const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
            double suma = 0;
            if (!desde || !hasta)
                return suma;
            for (auto it = porDia.upperBound(*desde); it != porDia.end() && it.key() <= *hasta; ++it)
                suma += it.value();
            return suma;
        };
        double anterior = conteos.Doble(QStringLiteral("Cantidad"));
        std::optional<QDate> t1 = FechaDeValor(conteos.Field(QStringLiteral("Fecha")));
        for (conteos.MoveNext(); !conteos.Eof(); conteos.MoveNext()) {
            const std::optional<QDate> t2 = FechaDeValor(conteos.Field(QStringLiteral("Fecha")));
            const double hallado = conteos.Doble(QStringLiteral("Cantidad"));
            dao_movinv_conteos::diferencia(codigo, insumo.Nombre, t2 ? *t2 : QDate(), anterior + entre(t1, t2), hallado, insumo.Inventario,
                                           conteos.Field(QStringLiteral("Unidad")));
            anterior = hallado;
            t1 = t2;
        }
    });
}

void DAO_MovInv::RecalcularDiferencias(const QVector<RegistroInsumo>& insumos)
{
    // A commit per supply would cost a disk flush each.
    EnTransaccion(*ConnAdmin, [&] {
        for (const RegistroInsumo& s : insumos)
            RecalcularDiferencias(s);
    });
}

RegistroInsumo DAO_MovInv::getUltimosConteos(const QString& codigoDado, const QString& fecha)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    const auto f = FechaDeValor(fecha);
    Recordset rs = f ? ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre, Fecha, Cantidad FROM movinv WHERE Concepto = 'Registro Inventario' "
                                                       "AND Codigo = ? AND Fecha <= ? ORDER BY Fecha DESC, ID DESC LIMIT 2"),
                                        {codigo, *f})
                     : ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre, Fecha, Cantidad FROM movinv WHERE Concepto = 'Registro Inventario' "
                                                       "AND Codigo = ? ORDER BY Fecha DESC, ID DESC LIMIT 2"),
                                        {codigo});
    RegistroInsumo r;
    if (rs.Eof()) {
        r.Codigo = codigo;
        r.UInvF = FechasInventario::Trabajo().addMonths(-12);
        return r;
    }
    rs.MoveLast();
    r.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.cantidad = rs.Doble(QStringLiteral("Cantidad"));
    r.UInvF = FechaDeValor(rs.Field(QStringLiteral("Fecha"))).value_or(QDate());
    return r;
}

RegistroInsumo DAO_MovInv::getUltimoConteo(const QString& codigoDado)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Fecha, Cantidad FROM movinv WHERE Concepto = 'Registro Inventario' AND Codigo = ? "
                                                   "ORDER BY Fecha DESC, ID DESC LIMIT 1"),
                                    {CodigoCatalogo::Normalizar(codigoDado)});
    RegistroInsumo r;
    if (rs.Eof()) {
        r.UInvF = QDate(QDate::currentDate().year(), 1, 1);
        return r;
    }
    r.UInvC = rs.Doble(QStringLiteral("Cantidad"));
    r.UInvF = FechaDeValor(rs.Field(QStringLiteral("Fecha"))).value_or(QDate());
    return r;
}

QString DAO_MovInv::getFechaUltimoRegistroSaldo()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(UInvF) AS fech FROM INSUMOS"));
    const QString f = rs.Eof() ? QString() : rs.Texto(QStringLiteral("fech"));
    return f.isEmpty() ? QDate(QDate::currentDate().year(), 1, 1).toString(Qt::ISODate) : f;
}

double DAO_MovInv::getSaldoInsumoUltimoCierre(const QString& codigo, const QString&)
{
    Recordset rs = SaldoInsumosUltimoCierre(codigo);
    if (!rs.Eof())
        return rs.Doble(QStringLiteral("Saldo"));
    return DAO_Inventar().getInsumo(codigo).UInvC;
}

Recordset DAO_MovInv::getAllSaldoInsumoUltimoCierreRs()
{
    return SaldoInsumosUltimoCierre(QString());
}

QHash<QString, double> DAO_MovInv::SaldosEsperados(const QStringList& codigosDados)
{
    QStringList codigos;
    for (const QString& c : codigosDados)
        codigos << CodigoCatalogo::Normalizar(c);
    codigos.removeDuplicates();
    const QDate dia = FechasInventario::Trabajo().addDays(-1);
    const QHash<QString, double> delDia = SaldosActuales::MovimientosHoy();
    QHash<QString, double> r;
    constexpr int porLectura = 500;
    for (int i = 0; i < codigos.size(); i += porLectura) {
        const QStringList parte = codigos.mid(i, porLectura);
        const QString marcas = QStringLiteral("?, ").repeated(int(parte.size())).chopped(2);
        // The last count before the day's (which a new count replaces), else nothing counted
        // since the first movement; and what the history moved after it.
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT k.Codigo, COALESCE(u.Cantidad, 0) + COALESCE((SELECT SUM(m.Cantidad) FROM movinv m WHERE m.Codigo = k.Codigo "
            "AND m.Fecha > COALESCE(u.Fecha, '2001-01-01') AND m.Concepto <> 'Registro Inventario' AND m.Concepto <> 'Faltante' "
            "AND m.Concepto <> 'Sobrante'), 0) AS Esperado "
            "FROM INSUMOS k LEFT JOIN (SELECT Codigo, Fecha, Cantidad, ROW_NUMBER() OVER (PARTITION BY Codigo ORDER BY Fecha DESC, ID DESC) AS Orden "
            "FROM movinv WHERE Concepto = 'Registro Inventario' AND Fecha < ? AND Codigo IN (%1)) u ON u.Codigo = k.Codigo AND u.Orden = 1 "
            "WHERE k.Codigo IN (%1)")
                                            .arg(marcas),
                                        Parametros{dia} << Parametros(parte.begin(), parte.end()) << Parametros(parte.begin(), parte.end()));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString c = CodigoCatalogo::Normalizar(rs.Field(0));
            r.insert(c, ValorNumerico(rs.Field(1)) + delDia.value(c));
        }
    }
    return r;
}
