/*
 * Checks a number against its class's rule and returns the Spanish message for the first rule
 * broken, or an empty text when it passes. LeerNumero trims and parses the text, keeps the value
 * only when FaltaNumero finds nothing, and judges unparseable text by its shape.
 */
#include "data/NumeroEntrada.h"
#include "data/Dinero.h"
#include "data/Runtime.h"

#include <QRegularExpression>
#include <cmath>

// Every amount the rule lets in is kept whole as money.
static_assert(LimiteMonto <= double(Dinero::MaximoPesos));

namespace numero_entrada {

// A class's limits: the range, whether 0 passes besides minimo, whether only whole numbers pass,
// and the step below which a nonzero value is refused; with paso 0 that last check never fires.
struct Regla {
    const char* nombre;   // the subject of the sentence
    double minimo, maximo;
    bool ceroCabe, entero;
    double paso = 0;      // the smallest value above 0 that means something (a cent, a gram)
    int decimales = 0;    // to write it
};

Regla regla(ClaseNumero c)
{
    switch (c) {
    case ClaseNumero::Cantidad: return {"La cantidad", 0, LimiteCantidad, false, false, PasoCantidad, 3};
    case ClaseNumero::CantidadInsumo: return {"La cantidad", 0, LimiteCantidadInsumo, false, false, PasoCantidad, 3};
    case ClaseNumero::Monto: return {"El valor", 0, LimiteMonto, false, false, PasoMonto, 2};
    case ClaseNumero::MontoOCero: return {"El valor", 0, LimiteMonto, true, false, PasoMonto, 2};
    case ClaseNumero::Porcentaje: return {"El porcentaje", 0, 100, true, false};
    case ClaseNumero::Copias: return {"El número de copias", 1, LimiteCopias, false, true};
    case ClaseNumero::Personas: return {"El número de personas", 1, LimitePersonas, false, true};
    case ClaseNumero::Documento: return {"El número", 1, LimiteDocumento, false, true};
    case ClaseNumero::Unidades: return {"El número de billetes o monedas", 0, LimiteUnidades, true, true};
    }
    // Reached only for a value outside the enumeration; it takes the money rule that lets 0
    // through.
    return {"El valor", 0, LimiteMonto, true, false};
}

QString cifra(double v)
{
    return FormatoDecimales(v, 0);
}

} // namespace numero_entrada

QString FaltaNumero(double valor, ClaseNumero clase)
{
    namespace n = numero_entrada;
    const n::Regla r = n::regla(clase);
    const QString quien = QString::fromUtf8(r.nombre);
    // NaN is caught first: every comparison below is false for it, so it would otherwise pass as
    // valid.
    if (std::isnan(valor))
        return quien + QStringLiteral(" no es un número.");
    if (valor > r.maximo)
        return quien + QStringLiteral(" no puede ser mayor que %1.").arg(n::cifra(r.maximo));
    // Example: Copias with 0 gives "debe ser al menos 1", while Monto with 0 gives "debe ser mayor
    // que 0".
    if (valor < r.minimo || (!r.ceroCabe && valor == 0)) {
        if (r.minimo > 0)
            return quien + QStringLiteral(" debe ser al menos %1.").arg(n::cifra(r.minimo));
        return quien + (r.ceroCabe ? QStringLiteral(" no puede ser negativo.") : QStringLiteral(" debe ser mayor que 0."));
    }
    if (r.entero && valor != std::trunc(valor))
        return quien + QStringLiteral(" debe ser un número entero.");
    // Rounding to 1e-9 of the step lets a computed 0,1 + 0,2 through.
    if (valor != 0 && valor < r.paso * (1 - 1e-9)) {
        const QString paso = FormatoDecimales(r.paso, r.decimales);
        return quien + (r.ceroCabe ? QStringLiteral(" debe ser 0 o al menos %1.") : QStringLiteral(" debe ser al menos %1.")).arg(paso);
    }
    return {};
}

LecturaNumero LeerNumero(const QString& texto, ClaseNumero clase)
{
    LecturaNumero l;
    const QString t = texto.trimmed();
    // An infinite parse falls through to the shape check below, as unparseable text does.
    if (const std::optional<double> v = NumeroDeTexto(t); v && std::isfinite(*v)) {
        l.falta = FaltaNumero(*v, clase);
        if (l.falta.isEmpty())
            l.valor = *v;
        return l;
    }
    // Digits too many for any number are a number too large, not "no number".
    static const QRegularExpression digitos(QStringLiteral(R"(^[-+]?\$?\s*[0-9][0-9.]*(,[0-9]*)?$)"));
    // A digit string NumeroDeTexto cannot hold gets the "no puede ser mayor" message, or with a
    // leading minus the below-minimum one; "12a" gets "no es un número".
    if (digitos.match(t).hasMatch())
        l.falta = FaltaNumero(t.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL, clase);
    else
        l.falta = QString::fromUtf8(numero_entrada::regla(clase).nombre) + QStringLiteral(" no es un número.");
    return l;
}
