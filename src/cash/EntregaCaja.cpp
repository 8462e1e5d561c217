/*
 * Handles the cash count and its hand-over. ConteoEfectivo keeps one valued line per denomination.
 * EntregaCaja::Registrar chooses between the day's first count, which the cashier confirms, and a
 * later hand-over that a second user approves by password; RegistroFinal lets the signed-in user
 * approve his own count. All three paths write through RegistrarEntregaCaja, which numbers the
 * recording inside one transaction, prints the partial close and may replace the opening cash. It
 * leaves m_saldoReemplazado set, and Registrar reads that flag afterwards.
 */
#include "cash/EntregaCaja.h"
#include "data/Dinero.h"
#include "cash/DAO_EntrEfectivo.h"
#include "cash/InformesCaja.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/Contadores.h"
#include "orders/DAO_Comandas.h"
#include "shell/Dao_Pw.h"
#include "shell/clsUsuario.h"

#include <Qt>
#include <algorithm>
#include <cmath>

// The index used by Agregar and Mover follows this order: index 0 is 50000 and index 9 is 50.
const int ConteoEfectivo::Denominaciones[NumeroDenominaciones] = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50};

namespace entrega_caja {
const QString TituloAprobacion = QStringLiteral("Aprobacion");
} // namespace entrega_caja

bool ConteoEfectivo::Agregar(int indice, const QString& cantidad)
{
    if (indice < 0 || indice >= NumeroDenominaciones)
        throw ErrorEntrega(QStringLiteral("Elija una denominación"));
    // Clearing a box stores a zero line for that denomination rather than removing the line.
    QString q = cantidad.trimmed();
    if (q.isEmpty())
        q = QStringLiteral("0");
    const std::optional<double> n = NumeroDeTexto(q);
    if (!n)
        throw ErrorEntrega(QStringLiteral("La cantidad \"%1\" no es un número").arg(cantidad));
    if (*n < 0)
        throw ErrorEntrega(QStringLiteral("La cantidad no puede ser negativa"));
    const int d = Denominaciones[indice];
    // Notes are counted whole, and no till holds more of one kind than the money limit.
    if (const QString falta = FaltaNumero(*n, ClaseNumero::Unidades); !falta.isEmpty())
        throw ErrorEntrega(falta + QStringLiteral(" Corrija la cantidad de %1.").arg(FormatoValor(d, QStringLiteral("###,###,###"))));
    // The value is denomination times quantity, rounded half to even: 20000 and "3" give 60000.
    Linea l{d, q, Dinero::DePesos(d).Por(*n, Dinero::Redondeo::MitadPar)};
    // Replacing in place keeps the order; only an appended line needs the sort below.
    for (Linea& e : m_lineas)
        if (e.Denominacion == d) {
            e = l;
            return true;
        }
    m_lineas.append(l);
    std::sort(m_lineas.begin(), m_lineas.end(), [](const Linea& a, const Linea& b) { return a.Denominacion > b.Denominacion; });
    return false;
}

Dinero ConteoEfectivo::Total() const
{
    Dinero t;
    for (const Linea& l : m_lineas)
        t += l.Valor;
    return t;
}

int ConteoEfectivo::Mover(int indice, int tecla)
{
    switch (tecla) {
    case Qt::Key_Right:
        // Right wraps from 9 to 0, and Left wraps from 0 to 9.
        return (indice + 1) % NumeroDenominaciones;
    case Qt::Key_Left:
        return indice == 0 ? NumeroDenominaciones - 1 : indice - 1;
    case Qt::Key_Down:
        // Down: 2 gives 5, 5 gives 8, 8 gives 2, and 9 gives 3.
        return indice > 5 ? indice - 6 : indice + 3;
    case Qt::Key_Up:
        // Up: 0 gives 6, 4 gives 1, and 9 gives 6.
        return indice > 2 ? indice - 3 : indice + 6;
    default:
        return indice;
    }
}

QString EntregaCaja::TextoSaldoSeConserva(Dinero saldoInicial)
{
    return QStringLiteral("\nYa hubo movimientos de efectivo en el día: este conteo se registra como entrega y el saldo "
                          "inicial de $%1 no cambia")
        .arg(FormatoValor(saldoInicial.Valor(), QStringLiteral("###,###,##0")));
}

QString EntregaCaja::TextoRegistrado(Dinero total, const QString& aprueba)
{
    return QStringLiteral("Registrados $%1\n Aprobado por %2\n El sistema se cerrara para que %2  inicie sesion")
        .arg(FormatoValor(total.Valor(), QStringLiteral("###,###,###")), aprueba);
}

bool EntregaCaja::EfectivoMovido(const FigurasEntrega& f)
{
    // A difference in either direction counts as movement.
    return f.Esperado() != f.SaldoInicial;
}

bool EntregaCaja::RegistrarEntregaCaja(const ConteoEfectivo& conteo, const QString& aprueba, const QString& observaciones,
                                       bool primerConteo)
{
    // Set inside the transaction's lambda and read only after the transaction has returned.
    bool reemplazar = false;
    const bool hecho = EnTransaccion(*ConnAdmin, [&] {
        // Every recording of the date takes the next number; only number 1 is the day's first
        // count, whichever terminal gets there first.
        const qlonglong n = SiguienteNumeroDia(QStringLiteral("Entrega Efectivo"), FechaTrabajo().toString(Qt::ISODate));
        // The throw leaves the lambda before any row is written. Its empty text is the mark that
        // Registrar's handler tests for.
        if (primerConteo && n != 1)
            throw ErrorEntrega(QString());
        // Once cash has moved, the count holds the sales too: as opening cash it would count
        // them twice.
        reemplazar = primerConteo && ajustes().propinas.ActualizarSaldoEntrega && !EfectivoMovido(FigurasEntrega::Leer());
        DAO_EntrEfectivo dao;
        // Each denomination line is written first, then the total statement, all in the same
        // transaction.
        for (const ConteoEfectivo::Linea& l : conteo.Lineas())
            dao.registrarEntrega(FormatoValor(l.Denominacion, QStringLiteral("###,###,###")), l.Cantidad, TextoNumero(l.Valor.Valor()),
                                 aprueba);
        dao.registrarEntregaTotal(conteo.Total(), aprueba, observaciones);
        return true;
    });
    // The slip is printed before the opening cash changes, so that it shows what the statement
    // holds.
    if (hecho && UsuarioActual().FuncionActiva(QStringLiteral("Consultar Entrega Efectivo")))
        Informes().CierreParcial(QStringLiteral("00:00:00"), conteo.Total());
    if (hecho && reemplazar)
        DAO_Comandas().CambiarSaldoInicial(conteo.Total());
    // True only when the write succeeded and a replacement was decided; Registrar reads it after
    // the call.
    m_saldoReemplazado = hecho && reemplazar;
    return hecho;
}

ResultadoEntrega EntregaCaja::Registrar(const ConteoEfectivo& conteo, const QString& observaciones,
                                        const std::function<std::optional<QString>()>& pedirClave)
{
    // A day with no history rows is treated as the first count. RegistrarEntregaCaja checks this
    // again when it writes.
    const bool primero = DAO_EntrEfectivo().historialEntregas(FechaTrabajo()).Eof();
    if (primero) {
        QString pregunta = QStringLiteral("Esta Seguro que desea aprobar el valor de $%1 en caja")
                               .arg(FormatoValor(conteo.Total().Valor(), QStringLiteral("###,###,###")));
        const FigurasEntrega f = FigurasEntrega::Leer();
        // Read before the question so the question can warn that the opening cash will stay as it
        // is.
        const bool movido = ajustes().propinas.ActualizarSaldoEntrega && EfectivoMovido(f);
        if (movido)
            pregunta += TextoSaldoSeConserva(f.SaldoInicial);
        if (!MsgPregunta(pregunta, entrega_caja::TituloAprobacion))
            return ResultadoEntrega::Cancelada;
        try {
            RegistrarEntregaCaja(conteo, QString(), observaciones, true);
        } catch (const ErrorEntrega& e) {
            // A non-empty text is a real validation error and goes on up to the caller.
            if (!e.Texto().isEmpty())
                throw;
            MsgInformacion(QStringLiteral("Otra terminal acaba de registrar el primer conteo del día: "
                                          "vuelva a registrar para entregar la caja con aprobación"));
            return ResultadoEntrega::Cancelada;
        }
        // Cash moved between the question and the recording: the person was promised otherwise.
        if (ajustes().propinas.ActualizarSaldoEntrega && !movido && !m_saldoReemplazado)
            MsgInformacion(TextoSaldoSeConserva(DAO_Comandas().saldoInicial()).trimmed());
        return ResultadoEntrega::PrimerConteo;
    }
    // With no pedirClave, a plain text prompt asks instead; an empty optional means the person
    // cancelled.
    const std::optional<QString> clave = pedirClave ? pedirClave() : PedirTexto(QStringLiteral(" Ingrese el Password "));
    if (!clave)
        return ResultadoEntrega::Cancelada;
    if (clave->size() < 5) {
        MsgInformacion(QStringLiteral("La clave debe ser un valor mayor a 4 digitos"));
        return ResultadoEntrega::Cancelada;
    }
    // The code must be three digits and the text is bound whole: a quote is just a character.
    const RegistroUsuario aprobador = Dao_Pw().getPwIdEmpleado(*clave);
    if (aprobador.Nombre.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("clave de acceso no valida"));
        return ResultadoEntrega::Cancelada;
    }
    // The approver's trimmed name must differ from the signed-in user's name.
    if (aprobador.Nombre.trimmed() == UsuarioActual().Nombre()) {
        MsgInformacion(QStringLiteral("Usuario no valido para la operacion \nDebe aprobar un usuario distinto"));
        return ResultadoEntrega::Cancelada;
    }
    if (aprobador.acceso != QLatin1String("MAESTRO") && aprobador.acceso != QLatin1String("CAJERO")) {
        MsgInformacion(QStringLiteral("Usuario no Valido para la aprobacion"));
        return ResultadoEntrega::Cancelada;
    }
    // Without primerConteo, no first-count check is made and the opening cash is never replaced.
    RegistrarEntregaCaja(conteo, aprobador.Nombre.trimmed(), observaciones);
    MsgInformacion(TextoRegistrado(conteo.Total(), aprobador.Nombre.trimmed()));
    return ResultadoEntrega::Entregada;
}

ResultadoEntrega EntregaCaja::RegistroFinal(const ConteoEfectivo& conteo, const QString& observaciones)
{
    const QString yo = UsuarioActual().Nombre();
    // No password or role check: the signed-in user approves his own count.
    RegistrarEntregaCaja(conteo, yo, observaciones);
    MsgInformacion(TextoRegistrado(conteo.Total(), yo));
    return ResultadoEntrega::Entregada;
}

void EntregaCaja::ListaParciales()
{
    ImprimirInformesParciales();
}
