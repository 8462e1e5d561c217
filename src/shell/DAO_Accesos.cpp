/*
 * Reads and writes the access profiles through ConnAdmin, always binding values as parameters.
 * registrar and crearYRegistrar send their writes through conMensaje, which runs them under
 * EnTransaccion and turns a database error into a shown message and false. crearAcceso,
 * existeAcceso and the readers let errors reach the caller. getListaFunciones and
 * getListaEntidades supply the rights that Dao_Pw attaches to a signed-in user.
 */
#include "shell/DAO_Accesos.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"

void DAO_Accesos::crearAcceso(const QString& acceso)
{
    // Trims and upper-cases the name before storing it, so " caja" is stored as "CAJA".
    ConnAdmin->comando(QStringLiteral("INSERT INTO ACCESOS (Acceso) VALUES (?)"), {acceso.trimmed().toUpper()});
}

bool DAO_Accesos::existeAcceso(const QString& acceso)
{
    return !ConnAdmin->Query(QStringLiteral("SELECT Acceso FROM ACCESOS WHERE Acceso = ?"), {acceso.trimmed()}).Eof();
}

void DAO_Accesos::escribir(const ColeccionOrdenada<clsFuncion>& lista, const QString& acceso)
{
    // The old rows go first, so the insertions replace the profile's functions instead of adding
    // to them. An empty list leaves the profile with no functions at all.
    ConnAdmin->comando(QStringLiteral("DELETE FROM Acceso_Funcion WHERE ACCESO = ?"), {acceso.trimmed()});
    for (const auto& [clave, f] : lista)
        ConnAdmin->comando(QStringLiteral("INSERT INTO Acceso_Funcion (ACCESO, IDFUNCION) VALUES (?, ?)"),
                           {f.acceso.trimmed(), f.id});
}

bool DAO_Accesos::conMensaje(const std::function<void()>& trabajo)
{
    // Another terminal signing in meanwhile reads the profile as it was, never half of it.
    try {
        EnTransaccion(*ConnAdmin, trabajo);
        return true;
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("Error %1 (%2) en procedimiento registrar de Módulo de clase DAO_Accesos")
                           .arg(e.Numero()).arg(e.Descripcion()));
        return false;
    }
}

bool DAO_Accesos::registrar(const ColeccionOrdenada<clsFuncion>& lista, const QString& acceso)
{
    return conMensaje([&] { escribir(lista, acceso); });
}

bool DAO_Accesos::crearYRegistrar(const ColeccionOrdenada<clsFuncion>& lista, const QString& acceso)
{
    return conMensaje([&] {
        crearAcceso(acceso);
        escribir(lista, acceso);
    });
}

ColeccionOrdenada<clsFuncion> DAO_Accesos::getListaFunciones(const QString& acceso)
{
    // The EXISTS test gives each catalogue row 1 or 0, so every function appears exactly once,
    // whether or not the profile has it.
    Recordset rs = ConnAdmin->Query(
        QStringLiteral("SELECT F.ID, F.ENTIDAD, F.FUNCION, "
                       "CASE WHEN EXISTS (SELECT IDFUNCION FROM Acceso_Funcion A WHERE A.IDFUNCION = F.ID AND A.ACCESO = ?) "
                       "THEN 1 ELSE 0 END AS Habilitado "
                       "FROM FUNCIONES F ORDER BY F.ENTIDAD, F.FUNCION"),
        {acceso.trimmed()});
    ColeccionOrdenada<clsFuncion> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        clsFuncion f;
        f.acceso = acceso;
        f.Funcion = rs.Texto(QStringLiteral("Funcion"));
        f.entidad = rs.Texto(QStringLiteral("Entidad"));
        f.id = int(rs.Entero(QStringLiteral("ID")));
        f.Habilitado = rs.Entero(QStringLiteral("Habilitado")) != 0;
        // Keyed by the function's name.
        lista.Add(f.Funcion, f);
    }
    return lista;
}

// The inner join keeps only entities that have at least one function enabled in some profile. SUM
// counts just this profile's rows, so an entity used only by other profiles maps to false.
ColeccionOrdenada<bool> DAO_Accesos::getListaEntidades(const QString& acceso)
{
    // The original pivoted every profile into columns; only this profile's column is ever read.
    Recordset rs = ConnAdmin->Query(
        QStringLiteral("SELECT F.ENTIDAD, SUM(CASE WHEN AC.ACCESO = ? THEN 1 ELSE 0 END) AS VALOR "
                       "FROM Acceso_Funcion AC INNER JOIN FUNCIONES F ON F.ID = AC.IDFUNCION "
                       "GROUP BY F.ENTIDAD ORDER BY F.ENTIDAD"),
        {acceso.trimmed()});
    ColeccionOrdenada<bool> lista;
    for (; !rs.Eof(); rs.MoveNext())
        lista.Add(rs.Texto(QStringLiteral("ENTIDAD")), rs.Entero(QStringLiteral("VALOR")) > 0);
    return lista;
}

QStringList DAO_Accesos::getAccesos()
{
    QStringList r;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Acceso FROM ACCESOS ORDER BY Acceso"));
    for (; !rs.Eof(); rs.MoveNext())
        r << rs.Texto(QStringLiteral("Acceso"));
    return r;
}
