/*
 * Stores third parties in TERCEROS, each flagged as customer, supplier, employee, partner or
 * other, and answers the lookups and customer figures built on them. The writes are
 * InsertarTercero, ActualizarTercero, ActualizarRolesTercero and Eliminar. Each runs in a
 * transaction that also queues the row for the server as table 12, through encolar or
 * EncolarCambio. CargarTercero loads a full record with its branches, and the IdTerceroPor lookups
 * reach it through cargarPor. Search statements are assembled from parte and columnas as a UNION
 * of system users and others and are returned as SQL text with an @Item marker; the list and
 * figure methods run their queries and return recordsets.
 */
#include "parties/DAO_Terceros.h"
#include "parties/HistorialConGen.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/Busqueda.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Interlocutor.h"
#include "data/TablaCruzada.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_CxPg.h"
#include "parties/LibroCuentas.h"

#include <QDateTime>

namespace dao_terceros {

QString oDefinido(const QString& s, const QString& siVacio = QStringLiteral("No Definido"))
{
    // Only blank or whitespace-only text is replaced; any other text is returned untrimmed.
    return s.trimmed().isEmpty() ? siVacio : s;
}

QVariant fecha(const QDate& d)
{
    // An invalid date, including a default QDate, is stored as the database null; a valid one is
    // stored as ISO text.
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : LibroCuentas::Nulo();
}

QString texto(const Recordset& rs, const char* c, const QString& siNulo = {})
{
    const QVariant v = rs.Field(QString::fromLatin1(c));
    // Only a null field gets siNulo; an empty string is returned as it is.
    return v.isNull() ? siNulo : v.toString();
}

QDate fechaDe(const Recordset& rs, const char* c)
{
    // Only the first ten characters are parsed, so a date-time text yields its date; unreadable
    // text gives an invalid QDate.
    return QDate::fromString(rs.Texto(QString::fromLatin1(c)).left(10), Qt::ISODate);
}

} // namespace dao_terceros

void DAO_Terceros::encolar(int idTercero, const QString& funcion)
{
    // The row is read back from the table, so the queued copy holds what was stored; with no such
    // row nothing is queued.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    if (!rs.Eof())
        DAO_Comunicaciones().EncolarCambio(rs, 12, funcion, DAO_Comunicaciones::Servidor);
}

int DAO_Terceros::InsertarTercero(const RegistroTercero& t)
{
    using dao_terceros::oDefinido;
    // Twenty-five columns, matched one for one by the values in p.
    const QString columnas = QStringLiteral(
        "IdDocumento, Nombre, representante, TipoDocumento, Persona, GranContribuyente, Autorretenedor, "
        "regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, idCliente, Cupo, "
        "FNacimiento, FIngreso, FRetiro, proveedor, cliente, empleado, SOCIO, OTRO");
    // Document, name and representative are trimmed and upper-cased, and the representative is
    // first cut to 50 characters. The address is upper-cased with a space appended, blank optional
    // texts become placeholder texts, and FIngreso is always the current local time rather than
    // t's value.
    Parametros p{t.IdDocumento.trimmed().toUpper(),
                 t.Nombre.trimmed().toUpper(),
                 t.representante.trimmed().isEmpty() ? QStringLiteral("No Definido") : CortarCaracteres(t.representante, 50).trimmed().toUpper(),
                 t.TipoDocumento.trimmed().isEmpty() ? QStringLiteral("No Definido") : t.TipoDocumento.trimmed(),
                 oDefinido(t.Persona, QStringLiteral("No definido")),
                 int(t.GranContribuyente),
                 int(t.Autorretenedor),
                 oDefinido(t.regimen),
                 t.Direccion.toUpper() + QLatin1Char(' '),
                 oDefinido(t.Ciudad),
                 t.Telefono1.trimmed().isEmpty() ? QStringLiteral("No Definifo") : t.Telefono1.trimmed(),
                 t.Telefono2.trimmed().isEmpty() ? QStringLiteral("No Definifo") : t.Telefono2.trimmed(),
                 oDefinido(t.Mail),
                 t.Sangre,
                 oDefinido(t.Comentarios),
                 t.idCliente,
                 t.Cupo.Campo(),
                 dao_terceros::fecha(t.FNacimiento),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 dao_terceros::fecha(t.FRetiro),
                 int(t.proveedor), int(t.cliente), int(t.empleado), int(t.SOCIO), int(t.OTRO)};
    // One placeholder per value, counted before any id is prepended: 25 marks for 25 values.
    QString marcas = QStringLiteral("?");
    for (int i = 1; i < p.size(); ++i)
        marcas += QStringLiteral(", ?");
    int id = t.idTercero;
    EnTransaccion(*ConnAdmin, [&] {
        // A zero or negative id lets the database assign one, and Insert returns it.
        if (id <= 0) {
            id = int(ConnAdmin->Insert(QStringLiteral("INSERT INTO TERCEROS (%1) VALUES (%2)").arg(columnas, marcas), p));
        } else {
            // A given id goes first, matching the extra idTercero column and the extra "?" written
            // ahead of the marks.
            p.prepend(id);
            ConnAdmin->comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, %1) VALUES (?, %2)").arg(columnas, marcas), p);
            if (ConnAdmin->motor() == Motor::PostgreSQL) {
                // An id imposed by the caller must not be handed out again by the server's
                // counter, which never goes back into the reserved accounts either.
                ConnAdmin->Query(QStringLiteral("SELECT setval(pg_get_serial_sequence('terceros', 'idtercero'), "
                                                "GREATEST((SELECT MAX(idTercero) FROM TERCEROS), 2))"));
            }
        }
        // The row is queued after either kind of insert, using the final id.
        encolar(id, QStringLiteral("A"));
    });
    return id;
}

bool DAO_Terceros::ActualizarTercero(const RegistroTercero& t)
{
    QStringList sets;
    Parametros p;
    // si adds a column only when its text is not blank, so an empty field in t leaves the stored
    // value alone. The value is written as passed, with no upper-casing.
    auto si = [&](const char* col, const QString& v) {
        if (!v.trimmed().isEmpty()) {
            sets << QString::fromLatin1(col) + QStringLiteral(" = ?");
            p << v;
        }
    };
    // siempre always writes, so these columns take t's value even when it is a default; an invalid
    // FNacimiento becomes null.
    auto siempre = [&](const char* col, const QVariant& v) {
        sets << QString::fromLatin1(col) + QStringLiteral(" = ?");
        p << v;
    };
    si("IdDocumento", t.IdDocumento.trimmed());
    si("Nombre", t.Nombre.trimmed());
    si("Telefono1", t.Telefono1.trimmed());
    si("Telefono2", t.Telefono2.trimmed());
    si("representante", t.representante);
    si("TipoDocumento", t.TipoDocumento);
    si("Persona", t.Persona);
    si("regimen", t.regimen);
    si("Direccion", t.Direccion);
    si("Ciudad", t.Ciudad);
    si("Mail", t.Mail);
    si("Comentarios", t.Comentarios);
    siempre("FNacimiento", dao_terceros::fecha(t.FNacimiento));
    siempre("Sangre", t.Sangre);
    siempre("idCliente", t.idCliente);
    siempre("SyA", int(t.SyA));
    siempre("Cupo", t.Cupo.Campo());
    // The tax flags too: a supplier ticked as large taxpayer on its dialog must keep it.
    siempre("GranContribuyente", int(t.GranContribuyente));
    siempre("Autorretenedor", int(t.Autorretenedor));
    siempre("proveedor", int(t.proveedor));
    siempre("cliente", int(t.cliente));
    siempre("empleado", int(t.empleado));
    siempre("SOCIO", int(t.SOCIO));
    siempre("OTRO", int(t.OTRO));
    // The id comes last to fill the WHERE placeholder, after all SET values.
    p << t.idTercero;
    EnTransaccion(*ConnAdmin, [&] {
        // The siempre columns are always present, so the SET list is never empty.
        ConnAdmin->comando(QStringLiteral("UPDATE TERCEROS SET %1 WHERE idTercero = ?").arg(sets.join(QStringLiteral(", "))), p);
        encolar(t.idTercero, QStringLiteral("A"));
    });
    return true;
}

RegistroTercero DAO_Terceros::CargarTercero(int idTercero)
{
    using dao_terceros::texto;
    // With no matching row a default record is returned, without branches.
    RegistroTercero t;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    if (rs.Eof())
        return t;
    t.idTercero = idTercero;
    t.IdDocumento = rs.Texto(QStringLiteral("IdDocumento"));
    t.Nombre = rs.Texto(QStringLiteral("Nombre"));
    t.representante = rs.Texto(QStringLiteral("representante"));
    t.TipoDocumento = rs.Texto(QStringLiteral("TipoDocumento"));
    t.Persona = rs.Texto(QStringLiteral("Persona"));
    t.regimen = rs.Texto(QStringLiteral("regimen"));
    t.Ciudad = rs.Texto(QStringLiteral("Ciudad"));
    t.Mail = rs.Texto(QStringLiteral("Mail"));
    // A null address or phone reads as "No Definido"; the other texts come straight from rs.Texto.
    t.Direccion = texto(rs, "Direccion", QStringLiteral("No Definido"));
    t.Telefono1 = texto(rs, "Telefono1", QStringLiteral("No Definido"));
    t.Telefono2 = texto(rs, "Telefono2", QStringLiteral("No Definido"));
    t.Comentarios = rs.Texto(QStringLiteral("Comentarios"));
    t.idCliente = rs.Texto(QStringLiteral("idCliente"));
    t.Sangre = rs.Doble(QStringLiteral("Sangre"));
    t.Cupo = Dinero::DeCampo(rs.Field(QStringLiteral("Cupo")));
    t.FNacimiento = dao_terceros::fechaDe(rs, "FNacimiento");
    t.FIngreso = dao_terceros::fechaDe(rs, "FIngreso");
    t.FRetiro = dao_terceros::fechaDe(rs, "FRetiro");
    t.GranContribuyente = rs.Entero(QStringLiteral("GranContribuyente")) != 0;
    t.Autorretenedor = rs.Entero(QStringLiteral("Autorretenedor")) != 0;
    t.proveedor = rs.Entero(QStringLiteral("proveedor")) != 0;
    t.cliente = rs.Entero(QStringLiteral("cliente")) != 0;
    t.empleado = rs.Entero(QStringLiteral("empleado")) != 0;
    t.SOCIO = rs.Entero(QStringLiteral("SOCIO")) != 0;
    t.OTRO = rs.Entero(QStringLiteral("OTRO")) != 0;
    t.SyA = rs.Entero(QStringLiteral("SyA")) != 0;

    // Branches are matched by the third party's document, not its id, and joined to PSYAG on the
    // first five characters of IdSyA; a branch with no match there is left out.
    Recordset s = ConnAdmin->Query(QStringLiteral(
        "SELECT S.idtercero, S.Tercero, S.IdSyA, S.Nombre, S.Direccion, S.Telefono, PA.NombreMunicipio, PA.NombreDpto, PA.Codigo "
        "FROM SUCYAGEN S INNER JOIN PSYAG PA ON SUBSTR(S.IdSyA, 1, 5) = PA.Codigo WHERE S.Tercero = ? ORDER BY S.ID"),
                                   {t.IdDocumento});
    for (; !s.Eof(); s.MoveNext()) {
        RegistroSucursal r;
        r.idTercero = int(s.Entero(QStringLiteral("idtercero")));
        r.Tercero = s.Texto(QStringLiteral("Tercero"));
        r.IdSyA = s.Texto(QStringLiteral("IdSyA"));
        r.Nombre = s.Texto(QStringLiteral("Nombre"));
        r.Direccion = s.Texto(QStringLiteral("Direccion"));
        r.Telefono = s.Texto(QStringLiteral("Telefono"));
        r.NombreMunicipio = s.Texto(QStringLiteral("NombreMunicipio"));
        r.NombreDpto = s.Texto(QStringLiteral("NombreDpto"));
        r.Codigo = s.Texto(QStringLiteral("Codigo"));
        t.Sucursales.append(r);
    }
    // An empty branch is added when none was found, so Sucursales is never empty for a found third
    // party.
    if (t.Sucursales.isEmpty())
        t.Sucursales.append(RegistroSucursal());
    return t;
}

RegistroTercero DAO_Terceros::cargarPor(const QString& condicion, const QString& valor)
{
    // condicion is placed into the statement as a column name, and the callers pass only fixed
    // names; the value travels as a parameter. When several rows match, the lowest id wins.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idTercero FROM TERCEROS WHERE %1 = ? ORDER BY idTercero LIMIT 1").arg(condicion),
                                    {valor});
    // No match gives a default-constructed record.
    return rs.Eof() ? RegistroTercero() : CargarTercero(int(rs.Entero(QStringLiteral("idTercero"))));
}

RegistroTercero DAO_Terceros::IdTerceroPorNombre(const QString& nombre)
{
    // Names are stored upper-cased; the text compares without regard to case on both engines.
    return cargarPor(QStringLiteral("Nombre"), nombre.toUpper());
}

RegistroTercero DAO_Terceros::IdTerceroPorTelefono(const QString& telefono)
{
    return cargarPor(QStringLiteral("Telefono1"), telefono);
}

RegistroTercero DAO_Terceros::IdTerceroPorDocumento(const QString& documento)
{
    return cargarPor(QStringLiteral("IdDocumento"), documento);
}

void DAO_Terceros::ActualizarRolesTercero(const RegistroTercero& t)
{
    EnTransaccion(*ConnAdmin, [&] {
        // Only the five role flags change; every other column keeps its value.
        ConnAdmin->comando(QStringLiteral("UPDATE TERCEROS SET proveedor = ?, cliente = ?, empleado = ?, SOCIO = ?, OTRO = ? WHERE idTercero = ?"),
                           {int(t.proveedor), int(t.cliente), int(t.empleado), int(t.SOCIO), int(t.OTRO), t.idTercero});
        encolar(t.idTercero, QStringLiteral("A"));
    });
}

bool DAO_Terceros::Eliminar(int idTercero)
{
    bool hecho = false;
    EnTransaccion(*ConnAdmin, [&] {
        // SELECT * keeps the full row for the deletion queued below.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"), {idTercero});
        if (rs.Eof())
            return;
        const QString nombre = rs.Texto(QStringLiteral("Nombre"));
        QString motivo;
        // The checks run in order and the first one that holds gives the reason: the reserve
        // account, then a user listed in PW, then any pending CXPG entry.
        if (idTercero == DAO_CxPg::CuentaReservas)
            motivo = QStringLiteral("guarda los abonos de las reservas");
        else if (!ConnAdmin->Query(QStringLiteral("SELECT IdTercero FROM PW WHERE IdTercero = ?"), {idTercero}).Eof())
            motivo = QStringLiteral("es usuario del sistema");
        else if (!ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente' LIMIT 1"),
                                   {idTercero})
                      .Eof())
            motivo = QStringLiteral("tiene cuentas pendientes");
        if (!motivo.isEmpty()) {
            MsgInformacion(QStringLiteral("No se puede eliminar a %1: %2").arg(nombre, motivo));
            return;
        }
        // Queued before the DELETE, while the row can still be read.
        DAO_Comunicaciones().EncolarCambio(rs, 12, QStringLiteral("E"), DAO_Comunicaciones::Servidor);
        ConnAdmin->comando(QStringLiteral("DELETE FROM TERCEROS WHERE idTercero = ?"), {idTercero});
        hecho = true;
    });
    return hecho;
}

// ---- searches and customer figures -----------------------------------------------------------

namespace dao_terceros {

// A correlated test against the outer TERCEROS row: it holds when the third party has a PW entry.
const QString EsUsuario = QStringLiteral("EXISTS (SELECT IdTercero FROM PW WHERE TERCEROS.idTercero = PW.IdTercero)");

// One part of a search statement, limited on its own (0: no limit).
QString parte(const QString& columnas, const QString& filtro, int limite, const QString& alias)
{
    // Example: parte(c, f, 5, "E") gives "SELECT * FROM (SELECT c FROM TERCEROS WHERE f ORDER BY
    // NOMBRE LIMIT 5) E", so each side of a UNION keeps its own order and limit.
    const QString select = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM TERCEROS WHERE ") + filtro;
    if (limite <= 0)
        return select;
    return QStringLiteral("SELECT * FROM (") + select + QStringLiteral(" ORDER BY NOMBRE LIMIT ") + QString::number(limite)
        + QStringLiteral(") ") + alias;
}

QString columnas(const char* tipo, const QString& identificador)
{
    // TIPO is a fixed label, and identificador is an expression exposed as the identifcicador
    // column, which the search statements sort on first.
    return QStringLiteral("IDTERCERO, IDDOCUMENTO, NOMBRE, '%1' AS TIPO, CLIENTE, PROVEEDOR, %2 AS identifcicador")
        .arg(QString::fromLatin1(tipo), identificador);
}

// Replaces the column's values with what formato makes of them.
Recordset formatear(Recordset rs, int columna, const std::function<QVariant(const QVariant&)>& formato)
{
    // All rows are copied into memory, so the returned recordset no longer reads from the query.
    QVector<QVariantList> filas = rs.Filas();
    for (QVariantList& f : filas)
        f[columna] = formato(f.at(columna));
    return RecordsetMemoria(rs.Campos(), filas);
}

} // namespace dao_terceros

Recordset DAO_Terceros::listaNombres(bool soloClientes)
{
    // grupo serves twice: with labels for TIPO and with 1, 2 and 3 for the ordering. Employees and
    // partners come first, then suppliers, then everyone else; a third party with several flags
    // falls into the first group that matches.
    const QString grupo = QStringLiteral("CASE WHEN empleado <> 0 OR SOCIO <> 0 THEN %1 WHEN proveedor <> 0 THEN %2 ELSE %3 END");
    return ConnAdmin->Query(QStringLiteral("SELECT idTercero AS IDTERCERO, IdDocumento AS IDDOCUMENTO, Nombre AS NOMBRE, ")
                            + grupo.arg(QStringLiteral("'INTERNO'"), QStringLiteral("'EXTERNO'"), QStringLiteral("'CLIENTE'"))
                            + QStringLiteral(" AS TIPO FROM TERCEROS")
                            + (soloClientes ? QStringLiteral(" WHERE cliente <> 0") : QString())
                            + QStringLiteral(" ORDER BY ") + grupo.arg(1).arg(2).arg(3) + QStringLiteral(", Nombre"));
}

QString DAO_Terceros::ListaClienteTelefono(bool porNombre)
{
    // The text is returned, not run, and keeps the @Item marker that Busqueda::Condicion was
    // given. Customers sort before the others, and at most five rows come back.
    return QStringLiteral("SELECT IDTERCERO, NOMBRE, TELEFONO1, CASE WHEN CLIENTE <> 0 THEN 'CLIENTE' ELSE 'TERCERO' END AS TIPO, "
                          "CASE WHEN CLIENTE <> 0 THEN 1 ELSE 2 END AS CL FROM TERCEROS WHERE ")
        + Busqueda::Condicion({porNombre ? QStringLiteral("NOMBRE") : QStringLiteral("TELEFONO1")}, QStringLiteral("@Item"))
        + QStringLiteral(" ORDER BY CASE WHEN CLIENTE <> 0 THEN 1 ELSE 2 END, NOMBRE LIMIT 5");
}

Recordset DAO_Terceros::ListaClienteDocumento()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT IDTERCERO, IDDOCUMENTO, NOMBRE, CASE WHEN CLIENTE <> 0 THEN 'CLIENTE' ELSE 'TERCERO' END AS TIPO FROM TERCEROS "
        "ORDER BY CASE WHEN CLIENTE <> 0 THEN 1 ELSE 2 END, NOMBRE"));
}

Recordset DAO_Terceros::ListaClienteGeneral()
{
    const QString sql = QStringLiteral("SELECT idTercero AS idtercero, Nombre AS NOMBRE, IdDocumento AS DOCUMENTO, Direccion AS DIRECCION, "
                                       "Telefono1 AS TELEFONO1, Mail AS MAIL%1 FROM TERCEROS WHERE cliente <> 0 ORDER BY idTercero");
    // Without the credit-limit setting the Cupo column is left out entirely.
    if (!ajustes().creditos.CupoCrediticioClientes)
        return ConnAdmin->Query(sql.arg(QString()));
    Recordset rs = ConnAdmin->Query(sql.arg(QStringLiteral(", Cupo")));
    QStringList campos = rs.Campos();
    // Cupo is the last column, so renaming and rewriting the last entry of each row touches only
    // Cupo, which becomes money text.
    campos.last() = QStringLiteral("Cupo Creditos");
    QVector<QVariantList> filas = rs.Filas();
    for (QVariantList& f : filas)
        f.last() = LibroCuentas::Moneda(f.last().toDouble());
    return RecordsetMemoria(campos, filas);
}

Recordset DAO_Terceros::ListaProveedores()
{
    // Third parties without a document are left out. ACCESO reads EMPLEADO when the employee,
    // partner or other flag is set, and suppliers sort first.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT IDTERCERO, IDDOCUMENTO, NOMBRE, CASE WHEN EMPLEADO <> 0 OR SOCIO <> 0 OR OTRO <> 0 THEN 'EMPLEADO' ELSE 'PROVEEDOR' END "
        "AS ACCESO FROM TERCEROS WHERE IDDOCUMENTO <> '' ORDER BY CASE WHEN PROVEEDOR <> 0 THEN 1 ELSE 2 END, NOMBRE"));
}

Recordset DAO_Terceros::ListaProveedorGeneral()
{
    return ConnAdmin->Query(QStringLiteral("SELECT idTercero AS idtercero, Nombre AS NOMBRE, IdDocumento AS DOCUMENTO, Direccion AS DIRECCION, "
                                           "Telefono1 AS TELEFONO1, Mail AS MAIL FROM TERCEROS WHERE proveedor <> 0 ORDER BY idTercero"));
}

QString DAO_Terceros::ListaDomunentoSql(bool empleados, int resultados)
{
    using namespace dao_terceros;
    // Users are matched by name and the others by document.
    const QString interno = Busqueda::Condicion({QStringLiteral("NOMBRE")}, QStringLiteral("@Item")) + QStringLiteral(" AND ") + EsUsuario;
    const QString externo = Busqueda::Condicion({QStringLiteral("IDDOCUMENTO")}, QStringLiteral("@Item")) + QStringLiteral(" AND NOT ") + EsUsuario;
    // With resultados 0 the union has no limits and is ordered by name alone.
    if (resultados == 0)
        return parte(columnas("INTERNO", QStringLiteral("1")), interno, 0, {}) + QStringLiteral(" UNION ")
            + parte(columnas("EXTERNO", QStringLiteral("2")), externo, 0, {}) + QStringLiteral(" ORDER BY NOMBRE");
    // Users first for the access dialog, the others first everywhere else; at most five others.
    const QString usuarios = empleados ? QStringLiteral("1") : QStringLiteral("2");
    const QString otros = empleados ? QStringLiteral("2") : QStringLiteral("1");
    // The user part is limited to resultados and the other part to 5; the identificador values 1
    // and 2 decide which group sorts first.
    return parte(columnas("INTERNO", usuarios), interno, resultados, QStringLiteral("I")) + QStringLiteral(" UNION ")
        + parte(columnas("EXTERNO", otros), externo, 5, QStringLiteral("E")) + QStringLiteral(" ORDER BY identifcicador, NOMBRE");
}

QString DAO_Terceros::ListaNombreSql(bool conDocumento, int resultados)
{
    using namespace dao_terceros;
    // A zero or negative count falls back to 8 rows per part.
    const int n = resultados > 0 ? resultados : 8;
    const QString filtro = Busqueda::Condicion(conDocumento ? QStringList{QStringLiteral("NOMBRE"), QStringLiteral("IDDOCUMENTO")}
                                                            : QStringList{QStringLiteral("NOMBRE")},
                                               QStringLiteral("@Item"));
    // The '@%' pattern is literal: names written with a leading "@" come first.
    const QString orden = QStringLiteral("CASE WHEN NOMBRE LIKE '@%' THEN 1 ELSE 2 END");
    return parte(columnas("INTERNO", orden), filtro + QStringLiteral(" AND ") + EsUsuario, n, QStringLiteral("I"))
        + QStringLiteral(" UNION ")
        + parte(columnas("EXTERNO", orden), filtro + QStringLiteral(" AND NOT ") + EsUsuario, n, QStringLiteral("E"))
        + QStringLiteral(" ORDER BY identifcicador, NOMBRE");
}

Recordset DAO_Terceros::getConsumoClienteRs(int idTercero)
{
    // COMANDAS compares Tercero with the number and CONGEN with its text, hence the two
    // parameters; only CONGEN rows with a null usuario count. UNION ALL keeps a product sold in
    // both tables as two rows.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto AS NOMBREPRODUCTO, SUM(ABS(Valor)) AS FACTURADO, SUM(ABS(Cantidad)) AS CNT FROM COMANDAS "
        "WHERE Concepto = 'Ventas' AND Tercero = ? GROUP BY NombreProducto "
        "UNION ALL SELECT NombreProducto, SUM(ABS(Valor)), SUM(ABS(cantidad)) FROM CONGEN "
        "WHERE concepto = 'Ventas' AND Tercero = ? AND usuario IS NULL GROUP BY NombreProducto ORDER BY 1"),
                                    {idTercero, QString::number(idTercero)});
    // Column 1, FACTURADO, becomes display text through LibroCuentas::Patron.
    return dao_terceros::formatear(rs, 1, [](const QVariant& v) { return QVariant(LibroCuentas::Patron(v.toDouble())); });
}

void DAO_Terceros::setReiniciarConsumoCliente(int idTercero)
{
    HistorialConGen::ReiniciarConsumoCliente(idTercero);
}

Dinero DAO_Terceros::getTotalFacturadoCliente(int idTercero)
{
    // Unlike getConsumoClienteRs, the values here are summed with their signs, not as ABS.
    const Dinero hoy = Dinero::DeCampo(
        ConnAdmin->Query(QStringLiteral("SELECT SUM(Valor) AS TOTAL FROM COMANDAS WHERE Concepto = 'Ventas' AND Tercero = ?"), {idTercero})
            .Field(QStringLiteral("TOTAL")));
    const Dinero historia = Dinero::DeCampo(ConnAdmin->Query(QStringLiteral("SELECT SUM(Valor) AS TOTAL FROM CONGEN WHERE concepto = 'Ventas' "
                                                                            "AND Tercero = ? AND usuario IS NULL"),
                                                             {QString::number(idTercero)})
                                                .Field(QStringLiteral("TOTAL")));
    return hoy + historia;
}

// Both sides cast the invoice id to text, so the UNION can match an invoice present in both
// tables.
int DAO_Terceros::getTotalVisitasCliente(int idTercero)
{
    // Invoices of today and of the counted history; an invoice seen in both counts once.
    return int(ConnAdmin->Query(QStringLiteral(
        "SELECT COUNT(*) AS N FROM (SELECT CAST(IdFactura AS VARCHAR(20)) AS F FROM COMANDAS WHERE Concepto = 'Ventas' AND Tercero = ? "
        "UNION SELECT CAST(idfactura AS VARCHAR(20)) FROM CONGEN WHERE concepto = 'Ventas' AND Tercero = ? AND usuario IS NULL) V"),
                                {idTercero, QString::number(idTercero)})
                   .Entero(QStringLiteral("N")));
}

QVector<RegistroTercero> DAO_Terceros::getListaClientes()
{
    QVector<RegistroTercero> r;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idTercero, IdDocumento, Nombre, Direccion, Telefono1, Telefono2 FROM TERCEROS "
                                                   "WHERE cliente <> 0 ORDER BY idTercero"));
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroTercero t;
        t.idTercero = int(rs.Entero(QStringLiteral("idTercero")));
        t.IdDocumento = rs.Texto(QStringLiteral("IdDocumento"));
        t.Nombre = rs.Texto(QStringLiteral("Nombre"));
        t.Direccion = rs.Texto(QStringLiteral("Direccion"));
        t.Telefono1 = rs.Texto(QStringLiteral("Telefono1"));
        t.Telefono2 = rs.Texto(QStringLiteral("Telefono2"));
        r.append(t);
    }
    // With no customers a single default record is returned, so the result is never empty.
    if (r.isEmpty())
        r.append(RegistroTercero());
    return r;
}
