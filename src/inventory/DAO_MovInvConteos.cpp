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
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace dao_movinv_conteos {

void encolar(Recordset& rs, const QString& funcion)
{
    DAO_Comunicaciones().EncolarCambio(rs, CodigoTabla::Movimientos, funcion, DAO_Comunicaciones::Servidor);
}

// A history row to write: a count or a difference. A count's `registrada` is what was found.
struct FilaNueva {
    QString codigo, nombre, concepto;
    QDate fecha;
    double cantidad = 0;
    QString detalle;
    qint16 inventario = 0;
    QVariant unidad;
    std::optional<double> registrada;
};

// Rows into the history, many to a statement, read back by their keys and queued.
void insertar(const QVector<FilaNueva>& filas)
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
            m.Fecha = f.fecha;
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
FilaNueva filaConteo(const RegistroInsumo& s, const QDate& fecha, double hallado, double alCierre)
{
    return {s.Codigo, s.Nombre, QStringLiteral("Registro Inventario"), fecha, alCierre,
            QStringLiteral("Realizado %1 a las  %2").arg(FechasInventario::Corta(FechasInventario::Trabajo()), EntornoComandas::HoraActual()),
            s.Inventario, s.medida, hallado};
}

// The shortage (found less) or surplus (found more) of a count against what was expected;
// none when they match.
std::optional<FilaNueva> filaDiferencia(const QString& codigo, const QString& nombre, const QDate& fecha, double esperado, double hallado,
                                        qint16 inventario, const QVariant& unidad)
{
    const double d = esperado - hallado;
    if (std::abs(d) < 1e-9)
        return std::nullopt;
    return FilaNueva{codigo, nombre, d > 0 ? QStringLiteral("Faltante") : QStringLiteral("Sobrante"), fecha, std::abs(d),
                     QStringLiteral("Diferencias Inventario ") + FechasInventario::Corta(FechasInventario::Trabajo().addDays(-1)), inventario,
                     unidad, std::nullopt};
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
            const QString lista = MarcasSql(parte.size());
            QSet<QString> contadosDia;
            for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo FROM movinv WHERE Codigo IN (%1) AND Fecha = ? AND Concepto IN "
                                                                "('Registro Inventario', 'Faltante', 'Sobrante')")
                                                     .arg(lista),
                                                 Parametros(parte.begin(), parte.end()) << dia);
                 !rs.Eof(); rs.MoveNext())
                contadosDia.insert(CodigoCatalogo::Normalizar(rs.Field(0)));
            for (const QString& c : parte)
                if (contadosDia.contains(c))
                    borrarConteoDia(c, dia);
        }
        const QHash<QString, double> delDia = SaldosActuales::MovimientosHoy();
        const QHash<QString, double> esperado = SaldosEsperados(codigos, delDia);
        QVector<FilaNueva> filasConteo, filasDiferencia;
        QVector<RegistroInsumo> cambiados;
        for (const QString& codigo : codigos) {
            const double cantidad = conteos.at(ultimo.value(codigo)).second;
            RegistroInsumo s = insumos.value(codigo);
            const double e = esperado.value(codigo);
            filasConteo.append(filaConteo(s, dia, cantidad, cantidad - delDia.value(codigo)));
            if (const auto d = filaDiferencia(s.Codigo, s.Nombre, dia, e, cantidad, s.Inventario, s.medida))
                filasDiferencia.append(*d);
            s.UInvC = cantidad - delDia.value(codigo);
            s.UInvF = dia;
            cambiados.append(s);
        }
        insertar(filasConteo);
        inv.ModificarInsumos(cambiados);
        if (avance)
            for (int i = 0; i < cambiados.size(); ++i)
                avance(i + 1, int(cambiados.size()));
        insertar(filasDiferencia);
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
    RecalcularDiferencias(QVector<RegistroInsumo>{insumo});
}

namespace dao_movinv_conteos {

// The differences of a few hundred supplies, each read and written for all of them at once: one
// statement per step, not one per supply. The supplies share no rows, so deleting every old
// difference first and writing every new one last finds what one supply at a time would.
void recalcularLote(const QStringList& codigos, const QHash<QString, RegistroInsumo>& insumos, const QDate& hoy)
{
    const QString en = MarcasSql(codigos.size());
    const Parametros deLote(codigos.begin(), codigos.end());

    // The start of each: the older of its two latest counts made up to 90 days ago; a year back
    // when it has none. A start that is no date leaves the supply as it is.
    QHash<QString, QStringList> contados;   // newest first, at most two
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Fecha FROM movinv WHERE Concepto = 'Registro Inventario' "
                                                        "AND Codigo IN (%1) AND Fecha <= ? ORDER BY Fecha DESC, ID DESC").arg(en),
                                         Parametros(deLote) << hoy.addDays(-90));
         !rs.Eof(); rs.MoveNext()) {
        QStringList& f = contados[CodigoCatalogo::Normalizar(rs.Field(0))];
        if (f.size() < 2)
            f << rs.Texto(QStringLiteral("Fecha"));
    }
    QHash<QString, QString> inicio;   // as the engine compares it: the stored text
    QString desde;
    for (const QString& c : codigos) {
        const QStringList f = contados.value(c);
        const std::optional<QDate> d = f.isEmpty() ? std::optional<QDate>(hoy.addMonths(-12)) : FechaDeValor(f.last());
        if (!d)
            continue;
        const QString texto = d->toString(Qt::ISODate);
        inicio.insert(c, texto);
        if (desde.isEmpty() || texto < desde)
            desde = texto;
    }
    if (inicio.isEmpty())
        return;
    // Whether a row of the supply dated so (the stored text) lies after its start, or on it.
    const auto desdeInicio = [&](const QString& codigo, const QString& fecha, bool incluido) {
        const auto it = inicio.constFind(codigo);
        return it != inicio.constEnd() && (incluido ? fecha >= *it : fecha > *it);
    };
    const auto despues = [&](const Recordset& rs, bool incluido) {
        return desdeInicio(CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo"))), rs.Texto(QStringLiteral("Fecha")), incluido);
    };

    // The old differences after each start, each queued "E" before it goes. One dated on the
    // start itself stays.
    QVector<qlonglong> viejas;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT ID, Codigo, Fecha FROM movinv WHERE Codigo IN (%1) AND Fecha > ? "
                                                        "AND (Concepto = 'Faltante' OR Concepto = 'Sobrante') ORDER BY ID").arg(en),
                                         Parametros(deLote) << desde);
         !rs.Eof(); rs.MoveNext())
        if (despues(rs, false))
            viejas << rs.Entero(QStringLiteral("ID"));
    constexpr int porSentencia = 500;
    for (int i = 0; i < viejas.size(); i += porSentencia) {
        const QVector<qlonglong> parte = viejas.mid(i, porSentencia);
        Parametros ids;
        for (const qlonglong id : parte)
            ids << id;
        const QString lista = MarcasSql(parte.size());
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM movinv WHERE ID IN (%1) ORDER BY ID").arg(lista), ids);
        DAO_Comunicaciones().EncolarFilas(rs, CodigoTabla::Movimientos, QStringLiteral("E"), DAO_Comunicaciones::Servidor);
        ConnAdmin->comando(QStringLiteral("DELETE FROM movinv WHERE ID IN (%1)").arg(lista), ids);
    }

    // The counts from each start, and what moved each day after it (counts aside).
    struct Conteo {
        QDate fecha;
        double cantidad = 0;
        QVariant unidad;
        bool conFecha = false;
    };
    QHash<QString, QVector<Conteo>> conteos;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Cantidad, Fecha, Unidad FROM movinv WHERE Fecha >= ? AND Codigo IN (%1) "
                                                        "AND Concepto = 'Registro Inventario' ORDER BY Fecha, ID").arg(en),
                                         Parametros{desde} + deLote);
         !rs.Eof(); rs.MoveNext())
        if (despues(rs, true)) {
            const std::optional<QDate> d = FechaDeValor(rs.Field(QStringLiteral("Fecha")));
            conteos[CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")))].append(
                {d.value_or(QDate()), rs.Doble(QStringLiteral("Cantidad")), rs.Field(QStringLiteral("Unidad")), d.has_value()});
        }
    // A batch brings tens of thousands of (supply, day) rows: each code and each date as read is
    // worked out once, and a supply's days are gathered in a list and put in order once.
    using Dia = std::pair<QDate, double>;
    QHash<QString, QVector<Dia>> porDia;
    {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Fecha, SUM(Cantidad) AS Cantidad FROM movinv WHERE Fecha > ? "
                                                       "AND Codigo IN (%1) AND Concepto <> 'Registro Inventario' GROUP BY Codigo, Fecha").arg(en),
                                        Parametros{desde} + deLote);
        const int cCodigo = rs.FieldIndex(QStringLiteral("Codigo")), cFecha = rs.FieldIndex(QStringLiteral("Fecha")),
                  cCantidad = rs.FieldIndex(QStringLiteral("Cantidad"));
        QHash<QString, QString> claves;                  // code as read -> the supply's code
        QHash<QString, std::optional<QDate>> fechas;     // date as read -> the date
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString leido = rs.Texto(cCodigo);
            auto clave = claves.constFind(leido);
            if (clave == claves.constEnd())
                clave = claves.insert(leido, CodigoCatalogo::Normalizar(rs.Field(cCodigo)));
            const QString texto = rs.Texto(cFecha);
            if (!desdeInicio(*clave, texto, false))
                continue;
            auto fecha = fechas.constFind(texto);
            if (fecha == fechas.constEnd())
                fecha = fechas.insert(texto, FechaDeValor(rs.Field(cFecha)));
            if (*fecha)
                porDia[*clave].append({**fecha, ValorNumerico(rs.Field(cCantidad))});
        }
    }
    // Each supply's days in order, one entry a day: the rows of a day added in the order read.
    for (QVector<Dia>& dias : porDia) {
        std::stable_sort(dias.begin(), dias.end(), [](const Dia& a, const Dia& b) { return a.first < b.first; });
        qsizetype n = 0;
        for (qsizetype i = 0; i < dias.size(); ++i)
            if (n > 0 && dias[n - 1].first == dias[i].first)
                dias[n - 1].second += dias[i].second;
            else
                dias[n++] = dias[i];
        dias.resize(n);
    }

    // Each count against the one before it and what moved between them: (t1, t2]. The new rows
    // are dated on a count, never inside a later span.
    QVector<FilaNueva> nuevas;
    for (const QString& c : codigos) {
        const QVector<Conteo> lista = conteos.value(c);
        if (lista.size() < 2)
            continue;
        const RegistroInsumo& s = insumos[c];
        const QVector<Dia> dias = porDia.value(c);
        for (int k = 1; k < lista.size(); ++k) {
            const Conteo& t1 = lista.at(k - 1);
            const Conteo& t2 = lista.at(k);
            double entre = 0;
            if (t1.conFecha && t2.conFecha)
                for (auto it = std::upper_bound(dias.cbegin(), dias.cend(), t1.fecha, [](const QDate& f, const Dia& d) { return f < d.first; });
                     it != dias.cend() && it->first <= t2.fecha; ++it)
                    entre += it->second;
            if (const auto d = filaDiferencia(c, s.Nombre, t2.fecha, t1.cantidad + entre, t2.cantidad, s.Inventario, t2.unidad))
                nuevas << *d;
        }
    }
    insertar(nuevas);
}

} // namespace dao_movinv_conteos

void DAO_MovInv::RecalcularDiferencias(const QVector<RegistroInsumo>& insumos, const std::function<void(int, int)>& avance)
{
    const QDate hoy = FechasInventario::Trabajo();
    const int ultimo = int(insumos.size()) - 1;
    constexpr int porLote = 500;
    // One transaction: a commit per supply would cost a disk flush each, and a failure leaves
    // every supply as it was.
    EnTransaccion(*ConnAdmin, [&] {
        for (int i = 0; i < insumos.size(); i += porLote) {
            const int fin = int(std::min<qsizetype>(i + porLote, insumos.size()));
            // A supply listed twice is done once, with its last entry: the rows come out the same.
            QStringList codigos;
            QHash<QString, RegistroInsumo> porCodigo;
            for (int k = i; k < fin; ++k) {
                const QString c = CodigoCatalogo::Normalizar(insumos.at(k).Codigo);
                if (!porCodigo.contains(c))
                    codigos << c;
                porCodigo.insert(c, insumos.at(k));
            }
            dao_movinv_conteos::recalcularLote(codigos, porCodigo, hoy);
            if (avance)
                for (int k = i; k < fin; ++k)
                    avance(k, ultimo);
        }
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

QHash<QString, double> DAO_MovInv::SaldosEsperados(const QStringList& codigos)
{
    return SaldosEsperados(codigos, SaldosActuales::MovimientosHoy());
}

QHash<QString, double> DAO_MovInv::SaldosEsperados(const QStringList& codigosDados, const QHash<QString, double>& delDia)
{
    QStringList codigos;
    for (const QString& c : codigosDados)
        codigos << CodigoCatalogo::Normalizar(c);
    codigos.removeDuplicates();
    const QDate dia = FechasInventario::Trabajo().addDays(-1);
    QHash<QString, double> r;
    constexpr int porLectura = 500;
    for (int i = 0; i < codigos.size(); i += porLectura) {
        const QStringList parte = codigos.mid(i, porLectura);
        const QString lista = MarcasSql(parte.size());
        // The last count before the day's (which a new count replaces), else nothing counted
        // since the first movement; and what the history moved after it.
        // Each supply seeks its own last count: joined to the counts of them all, SQLite walked
        // every count of the batch for each supply.
        const QString ultimoConteo = QStringLiteral("FROM movinv c WHERE c.Codigo = k.Codigo AND c.Concepto = 'Registro Inventario' "
                                                    "AND c.Fecha < ? ORDER BY c.Fecha DESC, c.ID DESC LIMIT 1");
        // What the history moved after the count, for the supply whose code %1 names.
        const QString movido = QStringLiteral("SELECT SUM(m.Cantidad) FROM movinv m WHERE m.Codigo = %1 "
                                              "AND m.Fecha > COALESCE(u.Fecha, '2001-01-01') AND m.Concepto <> 'Registro Inventario' "
                                              "AND m.Concepto <> 'Faltante' AND m.Concepto <> 'Sobrante'");
        // The server seeks the last count once for its date and quantity together; SQLite has no
        // join to a query of each row, and seeks it once for each.
        Recordset rs = ConnAdmin->motor() == Motor::PostgreSQL
            ? ConnAdmin->Query(QStringLiteral(
                  "SELECT k.Codigo, COALESCE(u.Cantidad, 0) + COALESCE(s.Movido, 0) AS Esperado FROM INSUMOS k "
                  "LEFT JOIN LATERAL (SELECT c.Fecha, c.Cantidad %1) u ON TRUE LEFT JOIN LATERAL (%2) s (Movido) ON TRUE "
                  "WHERE k.Codigo IN (%3)").arg(ultimoConteo, movido.arg(QStringLiteral("k.Codigo")), lista),
                               Parametros{dia} << Parametros(parte.begin(), parte.end()))
            : ConnAdmin->Query(QStringLiteral(
                  "SELECT u.Codigo, COALESCE(u.Cantidad, 0) + COALESCE((%1), 0) AS Esperado FROM (SELECT k.Codigo, "
                  "(SELECT c.Fecha %2) AS Fecha, (SELECT c.Cantidad %2) AS Cantidad FROM INSUMOS k WHERE k.Codigo IN (%3)) u")
                                   .arg(movido.arg(QStringLiteral("u.Codigo")), ultimoConteo, lista),
                               Parametros{dia, dia} << Parametros(parte.begin(), parte.end()));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString c = CodigoCatalogo::Normalizar(rs.Field(0));
            r.insert(c, ValorNumerico(rs.Field(1)) + delDia.value(c));
        }
    }
    return r;
}
