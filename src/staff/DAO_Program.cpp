#include "staff/DAO_Program.h"
#include "data/Interlocutor.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "shell/clsUsuario.h"

void DAO_Program::setIngreso()
{
    setIngreso(FechaTrabajo, QTime::currentTime());
}

void DAO_Program::setIngreso(const QDate& fechaTrabajo, const QTime& ahora)
{
    const QString nombre = UsuarioActual().Nombre();
    const QString hora = ahora.toString(QStringLiteral("HH:mm:ss"));
    const QString d = fechaTrabajo.toString(Qt::ISODate);

    Recordset dia = ConnAdmin->Query(QStringLiteral("SELECT Dia FROM Program WHERE Fecha = ? ORDER BY Nombre"), {d});
    bool cerrado = false;
    for (; !dia.Eof(); dia.MoveNext())
        cerrado = cerrado || dia.Texto(QStringLiteral("Dia")) == QLatin1String("Cerrado");
    const QString e = (dia.RecordCount() == 0 || cerrado) ? fechaTrabajo.addDays(1).toString(Qt::ISODate) : d;

    const Recordset previa = ConnAdmin->Query(QStringLiteral("SELECT Entrada, Accesos FROM Program WHERE Nombre = ? AND Fecha = ?"), {nombre, e});
    bool bienvenida = false;
    EnTransaccion(*ConnAdmin, [&] {
        if (previa.Eof()) {
            ConnAdmin->comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Dia, Accesos) VALUES (?, ?, ?, ?, ?, 1)"),
                               {nombre, e, NombreEstablecimiento, hora, QStringLiteral("Abierto")});
            bienvenida = true;
        } else if (!previa.Texto(QStringLiteral("Entrada")).isEmpty()) {
            ConnAdmin->comando(QStringLiteral("UPDATE Program SET Salida = ?, Accesos = ?, Dia = ? WHERE Nombre = ? AND Fecha = ?"),
                               {hora, previa.Entero(QStringLiteral("Accesos")) + 1, QStringLiteral("Abierto"), nombre, e});
        } else {
            ConnAdmin->comando(QStringLiteral("UPDATE Program SET Entrada = ?, Accesos = 1, Dia = ? WHERE Nombre = ? AND Fecha = ?"),
                               {hora, QStringLiteral("Abierto"), nombre, e});
            bienvenida = true;
        }
        // The server gets the row as it now stands.
        const Recordset fila = ConnAdmin->Query(QStringLiteral("SELECT * FROM Program WHERE Nombre = ? AND Fecha = ?"), {nombre, e});
        DAO_Comunicaciones().EncolarCambio(fila, 15, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    });
    if (bienvenida)
        MsgInformacion(QStringLiteral("    Hoy sera una jornada muy productiva \r\n  Contagiare a todos con mi buena energia \r\n"
                                      "Mi alegria y entusiasmo solo generaran Calidad \r\n\r\n      ")
                           + nombre,
                       QStringLiteral("Bienvenida!"));
}
