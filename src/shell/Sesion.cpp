/*
 * Holds the log-in rules apart from the screen: Intentar looks up a typed text and sets the
 * current user, the master code is checked against the clock, and IniciarSesion builds the menu,
 * records the clock-in and stores the session's tax regime. It reaches the order store and the
 * staff only through the ServiciosSesion slots.
 */
#include "shell/Sesion.h"
#include "data/Interlocutor.h"
#include "data/DAO_XX0100.h"
#include "data/Enlaces.h"
#include "data/VariablesEntorno.h"
#include "shell/Dao_Pw.h"
#include "shell/ReglasClave.h"
#include "shell/ServiciosSesion.h"

ResultadoIngreso Sesion::Intentar(const QString& texto, bool claveAdicional)
{
    if (texto.size() < LongitudMinimaIngreso)
        return ResultadoIngreso::NadaAun;
    // The current user changes before any check, so even a ClaveInsegura result leaves
    // UsuarioActual set to that user.
    setUsuarioActual(Dao_Pw().getUsuarioClave(texto));
    const clsUsuario& u = UsuarioActual();
    if (u.Vacio())
        return ResultadoIngreso::NadaAun;
    // The password is whatever follows the employee code: for code 101 and a seven-character text,
    // the last four characters are checked.
    if (ClaveInsegura(texto.mid(QString::number(u.IdEmpleado()).size())))
        return ResultadoIngreso::ClaveInsegura;
    if (u.labor() == QLatin1String("MAESTRO") && claveAdicional)
        return ResultadoIngreso::ClaveAdicional;
    return ResultadoIngreso::Ingresado;
}

QString Sesion::CodigoAdicional(const QTime& hora)
{
    return hora.toString(QStringLiteral("mmHH"));
}

bool Sesion::ValidarClaveAdicional(const std::optional<QString>& respuesta, const QTime& ahora)
{
    const QString r = respuesta.value_or(QString()).trimmed();
    if (r.size() <= 3) {
        MsgInformacion(QStringLiteral("La clave debe ser un valor mayor a 4 digitos"), QStringLiteral("Error"));
        return false;
    }
    // The previous minute's code still counts: at 15:00 both "0015" and "5914" pass.
    if (r == CodigoAdicional(ahora) || r == CodigoAdicional(ahora.addSecs(-60)))
        return true;
    MsgInformacion(QStringLiteral("La clave Incorrecta"), QStringLiteral("Error"));
    return false;
}

Sesion::Inicio Sesion::IniciarSesion(const QString& modoTerminal)
{
    Inicio r;
    // TERMINAL mode returns early: no menu, no clock-in and no regime change.
    if (modoTerminal == QLatin1String("TERMINAL")) {
        r.abrirPedido = true;
        return r;
    }
    const clsUsuario& u = UsuarioActual();
    const ServiciosSesion& servicios = ServiciosSesion::Instancia();
    // Enlaces::Usar stops the program if the VentasDelDia slot is empty; the menu is built before
    // the clock-in is recorded.
    r.menu = CargarMenu(u, ajustes().identidad.ModoFuncionamiento, Enlaces::Usar(servicios.VentasDelDia, "ServiciosSesion::VentasDelDia")());
    Enlaces::Usar(servicios.MarcarIngreso, "ServiciosSesion::MarcarIngreso")();
    CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = RegimenSesion(u.Nombre(), DAO_XX0100().getVariable(QStringLiteral("Regimen"))); });
    return r;
}

void Sesion::CerrarSesion()
{
    setUsuarioActual(clsUsuario());
}

QStringList Sesion::Fechando(const QDate& hoy, const QDate& fechaTrabajo, bool servidorUnoUno, bool servidorUnoMuchos)
{
    QStringList avisos;
    if (hoy != fechaTrabajo && !servidorUnoUno && !servidorUnoMuchos)
        avisos << QStringLiteral("La fecha de trabajo no coincide con la del PC Ajuste! ");
    // Checked regardless of the server flags: a different year always warns, even when the first
    // warning was suppressed.
    if (hoy.year() != fechaTrabajo.year())
        avisos << QStringLiteral("Corrija la fecha y hora");
    return avisos;
}

QString Sesion::RegimenSesion(const QString& nombreUsuario, const QString& regimenConfigurado)
{
    return nombreUsuario == QLatin1String("CAJERO") ? QStringLiteral("Simplificado") : regimenConfigurado;
}
