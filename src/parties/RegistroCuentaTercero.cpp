/*
 * Drives one account entry for a chosen party through a fixed order of steps: the party, the side
 * (credit or debit), the means, and for a note its ledger code. Then Grabar validates the typed
 * amount and concept. If the entry would bring the party's balance to exactly zero, it asks
 * whether to keep the history before booking. Booking goes through DAO_CxPg as a credit or a
 * debit, with the kind taken from PlanDe. After each booking the party's statement is reloaded.
 * Each choice clears the choices that depend on it.
 */
#include "parties/RegistroCuentaTercero.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "parties/DAO_CxPg.h"
#include "parties/LibroCuentas.h"
#include "shell/clsUsuario.h"

#include <cmath>

RegistroCuentaTercero::Plan RegistroCuentaTercero::PlanDe(Lado lado, Medio medio)
{
    // If either side or means is missing, a default Plan is returned: debit, no kind, no product
    // name.
    if (lado == Lado::Ninguno || medio == Medio::Ninguno)
        return {};
    const bool credito = lado == Lado::Credito;
    Plan p;
    p.credito = credito;
    // A credit is booked as "Cuenta Por Pagar" and a debit as "Cuenta Por Cobrar".
    p.nombreProducto = credito ? QStringLiteral("Cuenta Por Pagar") : QStringLiteral("Cuenta Por Cobrar");
    switch (medio) {
    case Medio::Efectivo:
        p.especie = QStringLiteral("Efectivo");
        p.caja = true;
        break;
    case Medio::Tarjeta:
        p.especie = QStringLiteral("Tarjeta");
        p.caja = true;
        break;
    // Only the note reaches here, as NC for a credit or ND for a debit. It is never a cash row.
    default:
        p.especie = credito ? QStringLiteral("NC") : QStringLiteral("ND");
        break;
    }
    return p;
}

QString RegistroCuentaTercero::LineasLado(Lado lado)
{
    if (lado == Lado::Credito)
        return QStringLiteral("- Honorarios a empleados \n- Horas Extra a empleados \n- Abonos a ventas credito \n- Reconocimientos a empleados");
    if (lado == Lado::Debito)
        return QStringLiteral("- Prestamos a empleados \n- Abonos a compras a credito\n- Multas a empleados ");
    return {};
}

QString RegistroCuentaTercero::CaptionNota(Lado lado)
{
    // Any side other than Debito, Ninguno included, is captioned as a credit note.
    return lado == Lado::Debito ? QStringLiteral("Nota Debito") : QStringLiteral("Nota Credito");
}

QVector<RegistroCuentaTercero::ConceptoNota> RegistroCuentaTercero::ConceptosNota(Lado lado)
{
    // Any side other than Debito, Ninguno included, gets the credit list.
    if (lado == Lado::Debito)
        return {{QStringLiteral("Multa"), QStringLiteral("429505001")}, {QStringLiteral("Consumo Restaurante"), QStringLiteral("429506001")}};
    return {{QStringLiteral("Honorarios"), QStringLiteral("511095001")},
            {QStringLiteral("Propinas"), QStringLiteral("237095001")},
            {QStringLiteral("Reconocimiento Extraordinario"), QStringLiteral("510595001")},
            {QStringLiteral("Festivos"), QStringLiteral("511095001")},
            {QStringLiteral("Comisiones"), QStringLiteral("511095001")}};
}

void RegistroCuentaTercero::ReiniciarRegistro()
{
    // The statement is reset too, so the zero-balance check never uses the previous party's
    // balance.
    m_id = 0;
    m_nombre.clear();
    m_lado = Lado::Ninguno;
    m_medio = Medio::Ninguno;
    // A code picked for an entry never carries over to the next one.
    m_codigo = 0;
    m_estado = EstadoCuentaTercero::Estado();
}

bool RegistroCuentaTercero::ElegirTercero(int idTercero, const QString& nombre)
{
    // Ids of 0 or less are refused without a message.
    if (idTercero <= 0)
        return false;
    // The signed-in user's own id is refused with a message, and the previous choice is kept.
    if (idTercero == UsuarioActual().id()) {
        MsgInformacion(QStringLiteral("No se puede anotar una cuenta a si mismo"));
        return false;
    }
    m_id = idTercero;
    m_nombre = nombre;
    // The statement is loaded now, since Grabar compares against its balance.
    m_estado = EstadoCuentaTercero::CargarEstadoCuenta(idTercero);
    return true;
}

void RegistroCuentaTercero::ElegirLado(Lado lado)
{
    // A new side clears the means and the code, because the note concepts and codes depend on the
    // side.
    m_lado = lado;
    m_medio = Medio::Ninguno;
    m_codigo = 0;
}

void RegistroCuentaTercero::ElegirMedio(Medio medio)
{
    m_medio = medio;
    // Choosing the note again keeps a code already picked.
    if (medio != Medio::Nota)
        m_codigo = 0;
}

QString RegistroCuentaTercero::ElegirConcepto(int indice, const QString& conceptoActual)
{
    const QVector<ConceptoNota> conceptos = ConceptosNota(m_lado);
    // With no note means, or an index out of range, the text comes back unchanged and the code is
    // kept.
    if (m_medio != Medio::Nota || indice < 0 || indice >= conceptos.size())
        return conceptoActual;
    // Nine-digit codes such as 511095001 fit a double exactly.
    m_codigo = conceptos[indice].codigo.toDouble();
    return conceptoActual + QStringLiteral("  ") + conceptos[indice].concepto;
}

RegistroCuentaTercero::Resultado RegistroCuentaTercero::Grabar(const QString& valorTexto, const QString& concepto, const QString& textoBusqueda)
{
    Resultado r;
    const auto valor = NumeroDeTexto(valorTexto);
    // The value must parse, be finite and be below 1e12 in size, or the amount box takes the
    // focus.
    if (!valor || !std::isfinite(*valor) || std::abs(*valor) >= 1e12) {
        MsgInformacion(QStringLiteral("Debe escribir un valor valido"));
        r.focoValor = true;
        return r;
    }
    // The concept needs at least four characters once trimmed.
    if (concepto.trimmed().size() < 4) {
        MsgInformacion(QStringLiteral("Debe escribir un concepto valido"));
        return r;
    }
    // The search text is matched to the user's name ignoring case, a second guard against self
    // entries.
    if (textoBusqueda.trimmed().compare(UsuarioActual().Nombre(), Qt::CaseInsensitive) == 0) {
        MsgInformacion(QStringLiteral("No puede hacer registros a su misma cuenta"));
        return r;
    }
    // A value that is zero or negative as Dinero is refused, for example "-5".
    if (Dinero::DeValor(*valor) <= Dinero()) {
        MsgInformacion(QStringLiteral("Debe Agregar un valor de registro"));
        r.focoValor = true;
        return r;
    }
    // The field checks come before the choice check, so a bad amount is reported first.
    if (m_id <= 0 || m_lado == Lado::Ninguno || m_medio == Medio::Ninguno) {
        MsgInformacion(QStringLiteral("Debe elegir el tercero, el tipo de movimiento y la forma de pago"));
        return r;
    }
    // Booked as typed, to the centavo.
    const Dinero monto = Dinero::AlCentavo(*valor);
    // A credit is signed negative. Negated, it equals the balance exactly when the entry would
    // bring the balance to zero. For example, a balance of 3000 and a credit of 3000 give -3000,
    // negated 3000, which asks. A debit of 5000 against a balance of -5000 asks too.
    const double firmado = m_lado == Lado::Credito ? -*valor : *valor;
    if (-Dinero::DeValor(firmado) != m_estado.saldo)
        return validarConcepto(monto, concepto);
    const bool conservar = MsgPregunta(QStringLiteral("       El Saldo de este tercero sera CERO despues de esta accion       \n"
                                                      "       Oprima Si  y conservara  todos los registros  historicos? \n"
                                                      "De lo contrario realice esta operacion por consulta de Terceros Gracias "),
                                       QStringLiteral("Interrogante"));
    // Yes books the entry. No closes the screen without booking.
    if (conservar)
        return validarConcepto(monto, concepto);
    r.cerrar = true;
    return r;
}

RegistroCuentaTercero::Resultado RegistroCuentaTercero::validarConcepto(Dinero valor, const QString& concepto)
{
    Resultado r;
    // Every outcome from here closes the screen.
    r.cerrar = true;
    if (concepto.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Sin Concepto no se puede continuar "));
        // An empty concept resets the whole entry and books nothing.
        ReiniciarRegistro();
        return r;
    }
    r.grabado = grabarMovimientoTercero(valor, concepto);
    return r;
}

bool RegistroCuentaTercero::grabarMovimientoTercero(Dinero valor, const QString& concepto)
{
    const Plan p = PlanDe(m_lado, m_medio);
    // Only a note carries a ledger code.
    const double codigo = m_medio == Medio::Nota ? m_codigo : 0;
    DAO_CxPg cxpg;
    const QString supervisor = UsuarioActual().Nombre();
    // The supervisor is the signed-in user's name. The two empty texts are passed as given.
    const bool hecho = p.credito ? cxpg.RegistrarCredito(m_id, supervisor, valor, concepto, p.especie, QString(), codigo, QString())
                                 : cxpg.RegistrarDebito(m_id, supervisor, valor, concepto, p.especie, QString(), codigo, QString());
    // The statement is reloaded whether or not the booking succeeded, so the next zero check uses
    // the stored balance.
    m_estado = EstadoCuentaTercero::CargarEstadoCuenta(m_id);
    return hecho;
}
