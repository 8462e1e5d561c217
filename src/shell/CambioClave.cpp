/*
 * Drives a two-box password change for the signed-in user. The first Aceptar checks the new
 * password, and the second compares it with the repetition and saves it. m_paso records which box
 * was typed in last and decides which step Aceptar runs; a rejection empties both boxes.
 */
#include "shell/CambioClave.h"
#include "data/Interlocutor.h"
#include "shell/Dao_Pw.h"
#include "shell/ReglasClave.h"

namespace {
const QString Insegura = QStringLiteral("No es una Clave segura cambiela! ");
}

void CambioClave::setTexto1(const QString& t)
{
    m_texto1 = t;
    m_paso = 1;
}

void CambioClave::setTexto2(const QString& t)
{
    m_texto2 = t;
    m_paso = 2;
}

void CambioClave::reiniciar()
{
    // Emptying a box counts as typing in it.
    if (!m_texto1.isEmpty())
        setTexto1(QString());
    if (!m_texto2.isEmpty())
        setTexto2(QString());
    m_repitiendo = false;
}

QString CambioClave::MotivoRechazo(const QString& clave)
{
    const clsUsuario& u = UsuarioActual();
    // A password that is too long, is flagged by ClaveInsegura, or becomes shorter than
    // LongitudMinimaIngreso once turned into sign-in text gets the same message.
    if (clave.size() > LongitudMaxima || ClaveInsegura(clave) || TextoIngreso(u.IdEmpleado(), clave).size() < LongitudMinimaIngreso)
        return Insegura;
    if (Dao_Pw().ClaveAmbigua(u.id(), u.IdEmpleado(), clave))
        return QStringLiteral("Esa clave se confunde con la de otro usuario al ingresar, elija otra");
    return {};
}

CambioClave::Resultado CambioClave::Aceptar()
{
    const QString nick = UsuarioActual().nick();
    // Step 1 only validates. Step 2, or step 0 after a failure, needs both boxes to match and the
    // rules to pass again.
    if (m_paso == 1) {
        const QString motivo = MotivoRechazo(m_texto1);
        if (motivo.isEmpty()) {
            m_repitiendo = true;
            return Resultado::PedirRepeticion;
        }
        MsgInformacion(motivo);
        reiniciar();
        return Resultado::Reiniciada;
    }
    if (m_texto1 == m_texto2 && !m_texto1.isEmpty() && MotivoRechazo(m_texto1).isEmpty()) {
        clsUsuario& u = UsuarioActual();
        u.setPw(m_texto1);
        if (u.Modificar()) {
            MsgAviso(nick + QStringLiteral("  su Clave se ha cambiado con exito!  "));
            return Resultado::Cambiada;
        }
    }
    MsgInformacion(nick + QStringLiteral("  su Clave No se ha Cambiado reintente!  "));
    reiniciar();
    // After a failed change the step becomes 0, so unless a box is typed in first, the next
    // Aceptar compares both boxes.
    m_paso = 0;
    return Resultado::Reiniciada;
}
