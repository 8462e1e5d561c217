/*
 * Validates and records prepaid top-ups and builds one card's statement, with all reads and writes
 * going through DAO_CxPg. Grabar and Consultar both build the account key from the list position
 * and the typed number, so a top-up recorded under a position and number is found again under the
 * same pair.
 */
#include "payment/AbonoPrePago.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_CxPg.h"
#include "data/Dinero.h"
#include "shell/clsUsuario.h"

#include <QRegularExpression>

namespace abono_prepago {
// The prepaid accounts' fixed holder in the ledger.
constexpr int TitularPrePago = 2;

// A top-up amount: the Colombian reading, zero allowed as a zero entry; negative or unreadable: nothing.
std::optional<Dinero> valor(const QString& texto)
{
    // A minus sign at either end, as in "-5000" or "5000-", refuses the amount before it is read.
    const QString t = texto.trimmed();
    if (t.startsWith(QLatin1Char('-')) || t.endsWith(QLatin1Char('-')))
        return std::nullopt;
    // Zero written as "0", "$ 0", "00,00" or "0." matches here and gives a zero amount directly,
    // without going through Dinero::Leer.
    static const QRegularExpression cero(QStringLiteral("^\\$?\\s*0+([.,]0*)?$"));
    if (cero.match(t).hasMatch())
        return Dinero();
    // Any other text is read by Dinero::Leer; a text it cannot read gives no value, and Grabar
    // refuses it.
    return Dinero::Leer(t).Valor;
}
}

QStringList AbonoPrePago::Tipos()
{
    return {QStringLiteral("01 - Manilla"), QStringLiteral("02 - Tarjeta cliente fiel")};
}

QString AbonoPrePago::CodigoTipo(int indice)
{
    // The value -1 for nothing picked would give "02", but Grabar returns before calling this in
    // that case.
    return indice == 0 ? QStringLiteral("01") : QStringLiteral("02");
}

// For example, "01" and "345" give "01 - 345"; the number is used as typed, untrimmed.
QString AbonoPrePago::Clave(const QString& codigoTipo, const QString& numero)
{
    return codigoTipo + QStringLiteral(" - ") + numero;
}

AbonoPrePago::Campo AbonoPrePago::Grabar(const QString& numero, int especie, int tipo, const QString& valor)
{
    // The checks run in this order and stop at the first failure, so only one message is shown and
    // nothing is written.
    if (numero.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un numero de tarjeta o servicio"), ajustes().identidad.NombreEstablecimiento);
        return Campo::Numero;
    }
    if (especie < 0) {
        MsgInformacion(QStringLiteral("Debe seleccionar la especie del medio de pago"), ajustes().identidad.NombreEstablecimiento);
        return Campo::Especie;
    }
    if (tipo < 0) {
        MsgInformacion(QStringLiteral("Debe seleccionar un tipo prepago"), ajustes().identidad.NombreEstablecimiento);
        return Campo::Tipo;
    }
    const auto monto = abono_prepago::valor(valor);
    if (!monto) {
        MsgInformacion(QStringLiteral("Error en el valor del abono"), ajustes().identidad.NombreEstablecimiento);
        return Campo::Valor;
    }
    DAO_CxPg().RegistrarCredito(abono_prepago::TitularPrePago, UsuarioActual().Nombre(), *monto, Clave(CodigoTipo(tipo), numero),
                                especie == 0 ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"), QStringLiteral("1"), 0, QString());
    MsgExito(QStringLiteral("Registro Completo"), ajustes().identidad.NombreEstablecimiento);
    return Campo::Ninguno;
}

AbonoPrePago::Estado AbonoPrePago::Consultar(int tipo, const QString& numero)
{
    Estado e;
    e.Filas = DAO_CxPg().getCuentaPrePago(CodigoTipo(tipo), numero);
    // The first column of each row is read as a number; a value that cannot be read adds zero to
    // the total.
    for (const QVariantList& f : e.Filas.Filas())
        e.Total += Dinero::DeValor(NumeroDeTexto(f.at(0).toString()).value_or(0));
    e.TotalTexto = QStringLiteral("Saldo Total ") + e.Total.Texto();
    return e;
}
