#include "parties/DAO_Terceros.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Transaccion.h"

namespace {
QString oDefinido(const QString& s, const QString& siVacio = QStringLiteral("No Definido"))
{
    return s.trimmed().isEmpty() ? siVacio : s;
}
// Queues the party's row for the central server (table 12).
void encolar(int idTercero)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    if (!rs.Eof())
        DAO_Comunicaciones().EncolarCambio(rs, 12, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
}

QVariant fecha(const QDate& d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>()); }
QString texto(const Recordset& rs, const char* c, const QString& siNulo = {})
{
    const QVariant v = rs.Field(QString::fromLatin1(c));
    return v.isNull() ? siNulo : v.toString();
}
}

int DAO_Terceros::InsertarTercero(const RegistroTercero& t)
{
    const QString columnas = QStringLiteral(
        "IdDocumento, Nombre, representante, TipoDocumento, Persona, GranContribuyente, Autorretenedor, "
        "regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, idCliente, Cupo, "
        "FNacimiento, FIngreso, FRetiro, proveedor, cliente, empleado, SOCIO, OTRO");
    Parametros p{t.IdDocumento.trimmed().toUpper(),
                 t.Nombre.trimmed().toUpper(),
                 t.representante.trimmed().isEmpty() ? QStringLiteral("No Definido") : t.representante.left(50).trimmed().toUpper(),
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
                 t.Cupo,
                 fecha(t.FNacimiento),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 fecha(t.FRetiro),
                 int(t.proveedor), int(t.cliente), int(t.empleado), int(t.SOCIO), int(t.OTRO)};
    QString marcas = QStringLiteral("?");
    for (int i = 1; i < p.size(); ++i)
        marcas += QStringLiteral(", ?");
    int id = t.idTercero;
    EnTransaccion(*ConnAdmin, [&] {
        if (id <= 0) {
            id = int(ConnAdmin->Insert(QStringLiteral("INSERT INTO TERCEROS (%1) VALUES (%2)").arg(columnas, marcas), p));
        } else {
            p.prepend(id);
            ConnAdmin->comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, %1) VALUES (?, %2)").arg(columnas, marcas), p);
            if (ConnAdmin->motor() == Motor::PostgreSQL) {
                // An id imposed by the caller must not be handed out again by the server's counter.
                ConnAdmin->Query(QStringLiteral("SELECT setval(pg_get_serial_sequence('terceros', 'idtercero'), "
                                                "(SELECT MAX(idTercero) FROM TERCEROS))"));
            }
        }
        encolar(id);
    });
    return id;
}

bool DAO_Terceros::ActualizarTercero(const RegistroTercero& t)
{
    QStringList sets;
    Parametros p;
    auto si = [&](const char* col, const QString& v) {
        if (!v.trimmed().isEmpty()) {
            sets << QString::fromLatin1(col) + QStringLiteral(" = ?");
            p << v;
        }
    };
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
    siempre("FNacimiento", fecha(t.FNacimiento));
    siempre("Sangre", t.Sangre);
    siempre("idCliente", t.idCliente);
    siempre("SyA", int(t.SyA));
    siempre("Cupo", t.Cupo);
    siempre("proveedor", int(t.proveedor));
    siempre("cliente", int(t.cliente));
    siempre("empleado", int(t.empleado));
    siempre("SOCIO", int(t.SOCIO));
    siempre("OTRO", int(t.OTRO));
    p << t.idTercero;
    EnTransaccion(*ConnAdmin, [&] {
        ConnAdmin->comando(QStringLiteral("UPDATE TERCEROS SET %1 WHERE idTercero = ?").arg(sets.join(QStringLiteral(", "))), p);
        encolar(t.idTercero);
    });
    return true;
}

void DAO_Terceros::ActualizarRolesTercero(const RegistroTercero& t)
{
    ConnAdmin->comando(QStringLiteral("UPDATE TERCEROS SET proveedor = ?, cliente = ?, empleado = ?, SOCIO = ?, OTRO = ? WHERE idTercero = ?"),
                       {int(t.proveedor), int(t.cliente), int(t.empleado), int(t.SOCIO), int(t.OTRO), t.idTercero});
}

RegistroTercero DAO_Terceros::CargarTercero(int idTercero)
{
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
    t.Direccion = texto(rs, "Direccion", QStringLiteral("No Definido"));
    t.Telefono1 = texto(rs, "Telefono1", QStringLiteral("No Definido"));
    t.Telefono2 = texto(rs, "Telefono2", QStringLiteral("No Definido"));
    t.Comentarios = rs.Texto(QStringLiteral("Comentarios"));
    t.idCliente = rs.Texto(QStringLiteral("idCliente"));
    t.Sangre = rs.Doble(QStringLiteral("Sangre"));
    t.Cupo = rs.Doble(QStringLiteral("Cupo"));
    t.FNacimiento = QDate::fromString(rs.Texto(QStringLiteral("FNacimiento")), Qt::ISODate);
    t.FIngreso = QDate::fromString(rs.Texto(QStringLiteral("FIngreso")).left(10), Qt::ISODate);
    t.FRetiro = QDate::fromString(rs.Texto(QStringLiteral("FRetiro")), Qt::ISODate);
    t.GranContribuyente = rs.Entero(QStringLiteral("GranContribuyente")) != 0;
    t.Autorretenedor = rs.Entero(QStringLiteral("Autorretenedor")) != 0;
    t.proveedor = rs.Entero(QStringLiteral("proveedor")) != 0;
    t.cliente = rs.Entero(QStringLiteral("cliente")) != 0;
    t.empleado = rs.Entero(QStringLiteral("empleado")) != 0;
    t.SOCIO = rs.Entero(QStringLiteral("SOCIO")) != 0;
    t.OTRO = rs.Entero(QStringLiteral("OTRO")) != 0;
    t.SyA = rs.Entero(QStringLiteral("SyA")) != 0;
    return t;
}

RegistroTercero DAO_Terceros::IdTerceroPorDocumento(const QString& documento)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idTercero FROM TERCEROS WHERE IdDocumento = ? ORDER BY idTercero LIMIT 1"),
                                    {documento});
    return rs.Eof() ? RegistroTercero() : CargarTercero(int(rs.Entero(QStringLiteral("idTercero"))));
}

QString DAO_Terceros::ListaDomunentoSql(bool, int)
{
    return QStringLiteral(
        "SELECT IDTERCERO, IDDOCUMENTO, NOMBRE, 'INTERNO' AS TIPO, CLIENTE, PROVEEDOR, 1 AS identifcicador "
        "FROM TERCEROS WHERE NOMBRE LIKE @Item AND EXISTS (SELECT IdTercero FROM PW WHERE TERCEROS.IDTERCERO = PW.IDTERCERO) "
        "UNION "
        "SELECT IDTERCERO, IDDOCUMENTO, NOMBRE, 'EXTERNO' AS TIPO, CLIENTE, PROVEEDOR, 2 AS identifcicador "
        "FROM TERCEROS WHERE IDDOCUMENTO LIKE @Item AND NOT EXISTS (SELECT IdTercero FROM PW WHERE TERCEROS.IDTERCERO = PW.IDTERCERO) "
        "ORDER BY NOMBRE");
}

QString DAO_Terceros::ListaNombreSql(bool conDocumento, int resultados)
{
    const int n = resultados == 0 ? 8 : resultados;
    const QString campo = conDocumento ? QStringLiteral("COALESCE(NOMBRE, '') || COALESCE(IDDOCUMENTO, '')")
                                       : QStringLiteral("NOMBRE");
    const QString parte = QStringLiteral(
        "SELECT * FROM (SELECT IDTERCERO, IDDOCUMENTO, NOMBRE, '%1' AS TIPO, CLIENTE, PROVEEDOR, "
        "CASE WHEN NOMBRE LIKE '@%' THEN 1 ELSE 2 END AS identifcicador "
        "FROM TERCEROS WHERE %2 LIKE @Item AND %3 EXISTS (SELECT IdTercero FROM PW WHERE TERCEROS.IDTERCERO = PW.IDTERCERO) "
        "LIMIT %4) %5");
    return parte.arg(QStringLiteral("INTERNO"), campo, QString(), QString::number(n), QStringLiteral("I"))
        + QStringLiteral(" UNION ")
        + parte.arg(QStringLiteral("EXTERNO"), campo, QStringLiteral("NOT"), QString::number(n), QStringLiteral("E"))
        + QStringLiteral(" ORDER BY identifcicador");
}
