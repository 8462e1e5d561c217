#include "data/NumeroEntrada.h"
#include "data/Runtime.h"

#include <QRegularExpression>
#include <cmath>

namespace numero_entrada {

struct Regla {
    const char* nombre;   // the subject of the sentence
    double minimo, maximo;
    bool ceroCabe, entero;
};

Regla regla(ClaseNumero c)
{
    switch (c) {
    case ClaseNumero::Cantidad: return {"La cantidad", 0, LimiteCantidad, false, false};
    case ClaseNumero::CantidadInsumo: return {"La cantidad", 0, LimiteCantidadInsumo, false, false};
    case ClaseNumero::Monto: return {"El valor", 0, LimiteMonto, false, false};
    case ClaseNumero::MontoOCero: return {"El valor", 0, LimiteMonto, true, false};
    case ClaseNumero::Porcentaje: return {"El porcentaje", 0, 100, true, false};
    case ClaseNumero::Copias: return {"El número de copias", 1, LimiteCopias, false, true};
    case ClaseNumero::Personas: return {"El número de personas", 1, LimitePersonas, false, true};
    case ClaseNumero::Documento: return {"El número", 1, LimiteDocumento, false, true};
    }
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
    if (std::isnan(valor))
        return quien + QStringLiteral(" no es un número.");
    if (valor > r.maximo)
        return quien + QStringLiteral(" no puede ser mayor que %1.").arg(n::cifra(r.maximo));
    if (valor < r.minimo || (!r.ceroCabe && valor == 0)) {
        if (r.minimo > 0)
            return quien + QStringLiteral(" debe ser al menos %1.").arg(n::cifra(r.minimo));
        return quien + (r.ceroCabe ? QStringLiteral(" no puede ser negativo.") : QStringLiteral(" debe ser mayor que 0."));
    }
    if (r.entero && valor != std::trunc(valor))
        return quien + QStringLiteral(" debe ser un número entero.");
    return {};
}

LecturaNumero LeerNumero(const QString& texto, ClaseNumero clase)
{
    LecturaNumero l;
    const QString t = texto.trimmed();
    if (const std::optional<double> v = NumeroDeTexto(t); v && std::isfinite(*v)) {
        l.falta = FaltaNumero(*v, clase);
        if (l.falta.isEmpty())
            l.valor = *v;
        return l;
    }
    // Digits too many for any number are a number too large, not "no number".
    static const QRegularExpression digitos(QStringLiteral(R"(^[-+]?\$?\s*[0-9][0-9.]*(,[0-9]*)?$)"));
    if (digitos.match(t).hasMatch())
        l.falta = FaltaNumero(t.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL, clase);
    else
        l.falta = QString::fromUtf8(numero_entrada::regla(clase).nombre) + QStringLiteral(" no es un número.");
    return l;
}
