/*
 * Reads and writes the PW register of people through ConnAdmin. Log-in and approval lookups turn a
 * typed text into candidate code and password pairs and match them against rows. The writers wrap
 * each change in EnTransaccion together with encolar, which reads the row back and queues it for
 * the central server. The list and search queries share the name condition NombreContiene and the
 * staff-only condition SoloPersonal, and several of them leave out the row named "*". Most read
 * failures show a message and return an empty value, while the writers let ErrorBD reach the
 * caller.
 */
#include "shell/Dao_Pw.h"
#include "data/Busqueda.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/DAO_Accesos.h"
#include "shell/ReglasClave.h"
#include "data/RutaPrograma.h"

#include <QFile>

namespace {
const QString Cliente = QStringLiteral("CLIENTE");
const QString Proveedor = QStringLiteral("PROVEEDOR");
// The name holds the typed text: one parameter.
const QString NombreContiene = Busqueda::Condicion({QStringLiteral("Nombre")});
// Condition of the staff rows, without customers and suppliers: two parameters, Cliente and
// Proveedor. Lists of staff use it; signing in does not, for every row signs in with the rights
// of its own profile (a customer with those of "CLIENTE").
const QString SoloPersonal = QStringLiteral("COALESCE(Acceso, '') <> ? AND COALESCE(Acceso, '') <> ?");

// Every caller passes a SELECT * result. The flags only decide which optional fields are copied;
// the others keep their defaults. An empty result gives a default record.
RegistroUsuario leerRegistro(const Recordset& rs, bool conId, bool conImagen, bool conDocumento, bool conContacto)
{
    RegistroUsuario r;
    if (rs.Eof())
        return r;
    if (conId)
        r.idTercero = int(rs.Entero(QStringLiteral("IdTercero")));
    r.IdEmpleado = int(rs.Entero(QStringLiteral("IdEmpleado")));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.pw = rs.Texto(QStringLiteral("PW"));
    r.nick = rs.Texto(QStringLiteral("Nick"));
    r.acceso = rs.Texto(QStringLiteral("Acceso"));
    r.labor = rs.Texto(QStringLiteral("Labor"));
    r.lugar = rs.Texto(QStringLiteral("Lugar"));
    r.Fecha = rs.Texto(QStringLiteral("Fecha"));
    r.base = rs.Doble(QStringLiteral("Base"));
    if (conDocumento)
        r.Documento = rs.Texto(QStringLiteral("Documento"));
    if (conImagen)
        r.imagen = rs.Field(QStringLiteral("Imagen")).toByteArray();
    if (conContacto) {
        r.Telefono = rs.Texto(QStringLiteral("Telefono"));
        r.Direccion = rs.Texto(QStringLiteral("Direccion"));
    }
    return r;
}

// Every way of reading a typed text as employee code + password. The code is digits 0 to 9 and
// nothing else (no blank, sign or other script's digit), and a text with a NUL is no password.
QList<QPair<qint64, QString>> cortes(const QString& texto)
{
    QList<QPair<qint64, QString>> r;
    // A password containing NUL gives no cuts, so nothing can match.
    if (texto.contains(QChar(u'\0')))
        return r;
    // Stops at size - 1, so every password part keeps at least one character, and at 9 digits,
    // which always fits in qint64. For "101abc" the cuts are (1,"01abc"), (10,"1abc") and
    // (101,"abc"); at 'a' the loop ends. A leading '0' yields no cuts at all.
    for (int i = 1; i < texto.size() && i <= 9; ++i) {
        const QChar c = texto.at(i - 1);
        if (c < u'0' || c > u'9' || (i == 1 && c == u'0'))
            break;
        r << qMakePair(texto.left(i).toLongLong(), texto.mid(i));
    }
    return r;
}

// Queues the person's row for the central server (table 25).
void encolar(int idTercero, const QString& funcion)
{
    // The full row is read back so that the queued change carries the current values. When no row
    // exists, nothing is queued.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PW WHERE IdTercero = ?"), {idTercero});
    if (!rs.Eof())
        DAO_Comunicaciones().EncolarCambio(rs, 25, funcion, DAO_Comunicaciones::Servidor);
}
}

QByteArray Dao_Pw::ImagenPorDefecto()
{
    QFile f(RutaAplicacion() + QStringLiteral("/imagenes/imgt0/1.jpg"));
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

clsUsuario Dao_Pw::getUsuarioClave(const QString& clave)
{
    // An empty list means the text has no valid code prefix (it is shorter than two characters,
    // starts with a non-digit or '0', or contains NUL). No query is sent in that case.
    const auto lista = cortes(clave);
    if (lista.isEmpty())
        return clsUsuario();
    QStringList condiciones;
    Parametros p;
    for (const auto& [codigo, pw] : lista) {
        condiciones << QStringLiteral("(IdEmpleado = ? AND PW = ?)");
        p << codigo << pw;
    }
    // One OR clause per cut, each binding its code and password. "101abc" gives three clauses and
    // six parameters.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PW WHERE %1").arg(condiciones.join(QStringLiteral(" OR "))), p);
    // Two people behind one typed text: neither may sign in as the other.
    if (rs.RecordCount() != 1)
        return clsUsuario();

    clsUsuario u;
    u.setNombre(rs.Texto(QStringLiteral("Nombre")));
    u.setNick(rs.Texto(QStringLiteral("Nick")));
    u.setDocumento(rs.Texto(QStringLiteral("Documento")));
    u.setId(int(rs.Entero(QStringLiteral("IdTercero"))));
    u.setIdEmpleado(int(rs.Entero(QStringLiteral("IdEmpleado"))));
    const QString perfil = rs.Texto(QStringLiteral("Acceso"));
    DAO_Accesos accesos;
    // The rights come from the row's own profile, read fresh on every sign-in.
    auto derechos = QSharedPointer<clsAccesoUsuario>::create();
    derechos->setFunciones(accesos.getListaFunciones(perfil));
    derechos->setEntidades(accesos.getListaEntidades(perfil));
    u.setAcceso(derechos);
    u.setPerfil(perfil);
    u.setLabor(rs.Texto(QStringLiteral("Labor")));
    const QByteArray foto = rs.Field(QStringLiteral("Imagen")).toByteArray();
    // A row without a photo gets the default picture.
    u.setImagen(foto.isEmpty() ? ImagenPorDefecto() : foto);
    return u;
}

RegistroUsuario Dao_Pw::getPw(int idTercero)
{
    try {
        // Reads all four optional groups: key, picture, document and contact.
        return leerRegistro(ConnAdmin->Query(QStringLiteral("SELECT * FROM PW WHERE IdTercero = ?"), {idTercero}),
                            true, true, true, true);
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure getPw of Módulo de clase Dao_Pw").arg(e.Numero()).arg(e.Descripcion()));
        return RegistroUsuario();
    }
}

RegistroUsuario Dao_Pw::getPwIdEmpleado(const QString& clave)
{
    const QString codigo = clave.left(3);
    // A clave shorter than three characters, or one containing NUL, gives the empty record. A
    // leading zero is allowed here: "007xy" looks up code 7 with password "xy".
    bool ok = codigo.size() == 3 && !clave.contains(QChar(u'\0'));
    for (QChar c : codigo)
        ok = ok && c >= u'0' && c <= u'9';
    if (!ok)
        return RegistroUsuario();
    // Ordering by IdTercero makes leerRegistro take the lowest IdTercero when several rows match.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PW WHERE IdEmpleado = ? AND PW = ? ORDER BY IdTercero"),
                                    {codigo.toInt(), clave.mid(3)});
    return leerRegistro(rs, false, false, false, true);
}

RegistroUsuario Dao_Pw::getPwNombre(const QString& nombre)
{
    return leerRegistro(ConnAdmin->Query(QStringLiteral("SELECT * FROM PW WHERE Nombre = ?"), {nombre}), true, false, true, false);
}

Recordset Dao_Pw::propieadadesUsuario(const QString& nombreUsuario)
{
    try {
        return ConnAdmin->Query(QStringLiteral("SELECT * FROM PW WHERE Nombre = ?"), {nombreUsuario});
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error dao_pw propieadadesUsuario"));
        return Recordset();
    }
}

QByteArray Dao_Pw::getImagenUsuario(const QString& nombre)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Imagen FROM PW WHERE Nombre = ?"), {nombre});
    // Both a missing row and an empty photo fall back to the default picture.
    const QByteArray b = rs.Eof() ? QByteArray() : rs.Field(QStringLiteral("Imagen")).toByteArray();
    return b.isEmpty() ? ImagenPorDefecto() : b;
}

QByteArray Dao_Pw::getImagenDocumento(const QString& nombre, const QString& documento)
{
    try {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Imagen FROM PW WHERE Documento = ? AND Nombre = ?"), {documento, nombre});
        const QByteArray b = rs.Eof() ? QByteArray() : rs.Field(QStringLiteral("Imagen")).toByteArray();
        return b.isEmpty() ? ImagenPorDefecto() : b;
    } catch (const ErrorBD&) {
        return ImagenPorDefecto();
    }
}

bool Dao_Pw::Existe(int idTercero)
{
    return !ConnAdmin->Query(QStringLiteral("SELECT IdTercero FROM PW WHERE IdTercero = ?"), {idTercero}).Eof();
}

void Dao_Pw::InsertarFila(const RegistroUsuario& usuario, const QByteArray& imagen)
{
    EnTransaccion(*ConnAdmin, [&] {
        // The name is trimmed and upper-cased, and Direccion and Telefono get a trailing space. An
        // empty picture is bound as a typed null QByteArray, so the column holds NULL.
        ConnAdmin->comando(
            QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Documento, PW, Nick, Acceso, Labor, Lugar, Fecha, "
                           "Base, Direccion, Telefono, Imagen, Actualiza) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {usuario.idTercero, usuario.IdEmpleado, usuario.Nombre.trimmed().toUpper(), usuario.Documento.trimmed(),
             ClavePorDefecto, usuario.nick.trimmed(), usuario.acceso.trimmed(), usuario.labor.trimmed(),
             QStringLiteral("COLOMBIA"), FechaTrabajoTexto(), usuario.base,
             usuario.Direccion.trimmed() + QLatin1Char(' '), usuario.Telefono.trimmed() + QLatin1Char(' '),
             imagen.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(imagen), QStringLiteral("X")});
        // Queued after the insert, so encolar finds the new row.
        encolar(usuario.idTercero, QStringLiteral("A"));
    });
}

void Dao_Pw::ActualizarFila(const RegistroUsuario& usuario, const QByteArray& imagen)
{
    QString sql = QStringLiteral("UPDATE PW SET Acceso = ?, Base = ?, Labor = ?, Lugar = ?, Nick = ?, Nombre = ?, "
                                 "Documento = ?, IdEmpleado = ?, Direccion = ?, Telefono = ?");
    Parametros p{usuario.acceso.trimmed(), usuario.base, usuario.labor.trimmed(), usuario.lugar, usuario.nick.trimmed(),
                 usuario.Nombre.trimmed().toUpper(), usuario.Documento.trimmed(), usuario.IdEmpleado,
                 usuario.Direccion, usuario.Telefono};
    // The picture clause is appended before WHERE, and its value is pushed before idTercero, so
    // the placeholders and parameters stay in the same order.
    if (!imagen.isEmpty()) {
        sql += QStringLiteral(", Imagen = ?");
        p << imagen;
    }
    p << usuario.idTercero;
    EnTransaccion(*ConnAdmin, [&] {
        ConnAdmin->comando(sql + QStringLiteral(" WHERE IdTercero = ?"), p);
        encolar(usuario.idTercero, QStringLiteral("A"));
    });
}

bool Dao_Pw::Eliminar(int idTercero)
{
    int borradas = 0;
    EnTransaccion(*ConnAdmin, [&] {
        // Queued before the delete: once the row is gone, encolar would find nothing to send.
        encolar(idTercero, QStringLiteral("E"));
        borradas = ConnAdmin->comando(QStringLiteral("DELETE FROM PW WHERE IdTercero = ?"), {idTercero});
    });
    // True only when the DELETE reported at least one row removed.
    return borradas > 0;
}

bool Dao_Pw::InicializarClave(int idTercero)
{
    try {
        return ConnAdmin->comando(QStringLiteral("UPDATE PW SET PW = ? WHERE IdTercero = ?"), {ClavePorDefecto, idTercero}) > 0;
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error dao_pw InicializarClave"));
        return false;
    }
}

// Walks the distinct codes from 101 upward until it finds a gap. With codes 101, 102 and 104, c
// goes 101 to 102 to 103, then 104 > 103 ends the loop and 103 is returned. With no codes at all,
// the result is 101.
int Dao_Pw::NuevoIdempleado()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdEmpleado FROM PW WHERE IdEmpleado >= ? GROUP BY IdEmpleado ORDER BY IdEmpleado"),
                                    {101});
    int c = 101;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qlonglong codigo = rs.Entero(QStringLiteral("IdEmpleado"));
        if (codigo > c)
            break;
        if (codigo == c)
            ++c;
    }
    return c;
}

bool Dao_Pw::ValidaIdEmpleado(int idTercero, int idEmpleado)
{
    // Free when no row holds the code. Otherwise it counts as the person's own only if the lowest
    // IdTercero holding it is theirs.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdTercero FROM PW WHERE IdEmpleado = ? ORDER BY IdTercero"), {idEmpleado});
    return rs.Eof() || rs.Entero(QStringLiteral("IdTercero")) == idTercero;
}

bool Dao_Pw::ClaveAmbigua(int idTercero, int idEmpleado, const QString& clave)
{
    // Every other row is turned into the text its owner would type, and compared with this
    // person's.
    const QString propio = TextoIngreso(idEmpleado, clave);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdEmpleado, PW FROM PW WHERE IdTercero <> ?"), {idTercero});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString otro = TextoIngreso(int(rs.Entero(QStringLiteral("IdEmpleado"))), rs.Texto(QStringLiteral("PW")));
        // Passwords compare without regard to case, as every text of the database does.
        if (otro.compare(propio, Qt::CaseInsensitive) == 0)
            return true;
        // A prefix match counts only when the shorter text reaches LongitudMinimaIngreso. Shorter
        // prefixes are ignored, but equal texts never are.
        if (otro.size() >= LongitudMinimaIngreso && propio.startsWith(otro, Qt::CaseInsensitive))
            return true;
        if (propio.size() >= LongitudMinimaIngreso && otro.startsWith(propio, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QVector<RegistroUsuario> Dao_Pw::getListaUsuarios(const QString& nombre, const QString& acceso)
{
    QString sql = QStringLiteral("SELECT IdTercero, IdEmpleado, Nombre, Acceso, Documento, Telefono, Direccion, Labor "
                                 "FROM PW WHERE ") + NombreContiene + QStringLiteral(" AND Nombre <> ? AND ");
    // The parameters follow the placeholders in order: the search text, "*", and then either the
    // two excluded profiles or the one requested profile.
    Parametros p{Busqueda::Contiene(nombre), QStringLiteral("*")};
    if (acceso.isEmpty()) {
        sql += SoloPersonal;
        p << Cliente << Proveedor;
    } else {
        sql += QStringLiteral("Acceso = ?");
        p << acceso;
    }
    Recordset rs = ConnAdmin->Query(sql + QStringLiteral(" ORDER BY IdEmpleado"), p);
    QVector<RegistroUsuario> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroUsuario r;
        r.Nombre = rs.Texto(QStringLiteral("Nombre"));
        r.idTercero = int(rs.Entero(QStringLiteral("IdTercero")));
        r.IdEmpleado = int(rs.Entero(QStringLiteral("IdEmpleado")));
        r.acceso = rs.Texto(QStringLiteral("Acceso"));
        r.Documento = rs.Texto(QStringLiteral("Documento"));
        const QVariant tel = rs.Field(QStringLiteral("Telefono"));
        // A NULL phone is shown as "Actualizado" instead of an empty text.
        r.Telefono = tel.isNull() ? QStringLiteral("Actualizado") : tel.toString();
        r.labor = rs.Texto(QStringLiteral("Labor"));
        r.Direccion = rs.Texto(QStringLiteral("Direccion"));
        lista << r;
    }
    // An empty result still gives one default record, so callers always receive at least one
    // element.
    if (lista.isEmpty())
        lista << RegistroUsuario();
    return lista;
}

QVector<clsUsuario> Dao_Pw::getEmpleadosImagen(const QString& labores)
{
    QString sql = QStringLiteral("SELECT IdTercero, Nombre, Imagen FROM PW WHERE ");
    Parametros p;
    if (!labores.isEmpty()) {
        QStringList c;
        // Each comma-separated labour becomes a trimmed "Labor = ?" condition, and they are joined
        // with OR. "Mesero, Caja" binds "Mesero" and "Caja".
        for (const QString& l : labores.split(QLatin1Char(','))) {
            c << QStringLiteral("Labor = ?");
            p << l.trimmed();
        }
        sql += c.join(QStringLiteral(" OR "));
    } else {
        sql += SoloPersonal;
        p << Cliente << Proveedor;
    }
    QVector<clsUsuario> r;
    for (Recordset rs = ConnAdmin->Query(sql, p); !rs.Eof(); rs.MoveNext()) {
        clsUsuario u;
        u.setId(int(rs.Entero(QStringLiteral("IdTercero"))));
        u.setNombre(rs.Texto(QStringLiteral("Nombre")));
        u.setImagen(rs.Field(QStringLiteral("Imagen")).toByteArray());
        r << u;
    }
    return r;
}

Recordset Dao_Pw::getValorTurnosRs()
{
    // UNION removes duplicate rows across both parts.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT IDCOMANDA, MESERO, NOMBREPRODUCTO, CNT, EFECTIVO, TARJETA, DESCUENTOS, COMISION, TURNO FROM RendimientoEmpleado "
        "UNION "
        "SELECT 0 AS IDCOMANDA, Nombre AS MESERO, Concepto AS NOMBREPRODUCTO, 0 AS CNT, 0 AS EFECTIVO, 0 AS TARJETA, 0 AS DESCUENTOS, "
        "0 AS COMISION, Valor * -1 AS TURNO FROM CXPG WHERE Fecha = ? "
        "ORDER BY MESERO, IDCOMANDA"),
                            {FechaSql(FechaTrabajoTexto())});
}

QStringList Dao_Pw::getLabores()
{
    QStringList r;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Labor FROM PW GROUP BY Labor ORDER BY Labor")); !rs.Eof(); rs.MoveNext())
        r << rs.Texto(QStringLiteral("Labor"));
    // With no rows, the list holds a single empty string.
    if (r.isEmpty())
        r << QString();
    return r;
}

Recordset Dao_Pw::UsuariosFiltro(const QString& texto)
{
    try {
        // Only rows whose Acceso is PROVEEDOR are typed "PROVEEDOR". Every other row, customers
        // and NULL profiles included, is typed "FUNCIONARIO".
        return ConnAdmin->Query(QStringLiteral("SELECT Nombre, CASE WHEN Acceso = ? THEN ? ELSE ? END AS tipo FROM PW WHERE ") + NombreContiene,
                                {Proveedor, Proveedor, QStringLiteral("FUNCIONARIO"), Busqueda::Contiene(texto)});
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error dao_pw UsuariosFiltro"));
        return Recordset();
    }
}

QStringList Dao_Pw::ListaTerceros(const QString& nombre, const QString& cargo)
{
    QString sql = QStringLiteral("SELECT Nombre FROM PW WHERE ") + NombreContiene + QStringLiteral(" AND ");
    Parametros p{Busqueda::Contiene(nombre)};
    if (!cargo.isEmpty()) {
        sql += QStringLiteral("Acceso = ? AND ");
        p << cargo;
    }
    p << QStringLiteral("*");
    // The list always starts with an empty entry, ahead of the matching names.
    QStringList r{QString()};
    for (Recordset rs = ConnAdmin->Query(sql + QStringLiteral("Nombre <> ? ORDER BY Nombre"), p); !rs.Eof(); rs.MoveNext())
        r << rs.Texto(QStringLiteral("Nombre"));
    return r;
}

QStringList Dao_Pw::ListaTercerosCodigo()
{
    QStringList r{QString()};
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdEmpleado FROM PW WHERE Nombre <> ? ORDER BY IdEmpleado"), {QStringLiteral("*")});
         !rs.Eof(); rs.MoveNext())
        r << QString::number(rs.Entero(QStringLiteral("IdEmpleado")));
    return r;
}

Recordset Dao_Pw::ListaTercerosAcceso()
{
    return ConnAdmin->Query(QStringLiteral("SELECT IdEmpleado AS codigo, Nombre, Acceso FROM PW WHERE Nombre <> ? AND ")
                                + SoloPersonal + QStringLiteral(" ORDER BY IdEmpleado"),
                            {QStringLiteral("*"), Cliente, Proveedor});
}

Recordset Dao_Pw::BuscarUsuariosRs(const QString& nombre, const QString& documento)
{
    // documento is bound as is, so any LIKE wildcards must already be in it. A row matches on
    // either its name or its document.
    return ConnAdmin->Query(QStringLiteral("SELECT IdTercero, Nombre, Documento, Acceso AS ACCION FROM PW WHERE ") + NombreContiene
                                + QStringLiteral(" OR Documento LIKE ?"),
                            {Busqueda::Contiene(nombre), documento});
}
