#include "payment/MediosPago.h"
#include "data/VariablesEntorno.h"

namespace MediosPago {

Clase Clasificar(const RegistroMedioPago& medio)
{
    if (!medio.Usuario.trimmed().isEmpty())
        return Clase::Credito;
    const QString& c = medio.Descripcion;
    if (c == QLatin1String("Cortesia"))
        return Clase::Cortesia;
    if (c == QLatin1String("Cupo Credito"))
        return Clase::CupoCredito;
    if (c == QLatin1String("Reservas"))
        return Clase::Reservas;
    if (c == QLatin1String("Ninguno"))
        return Clase::Ninguno;
    return Clase::Ordinario;
}

bool EsEfectivo(const QString& caption)
{
    return caption == QLatin1String("Efectivo");
}

bool CreditoCliente(const RegistroMedioPago& medio)
{
    return medio.Usuario.split(u',').value(0).trimmed() == QLatin1String("CLIENTE");
}

const QVector<RegistroMedioPago>& Lista()
{
    static const QVector<RegistroMedioPago> vacia(1);
    return ListaMediosPago.isEmpty() ? vacia : ListaMediosPago;
}

const QVector<double>& Billetes()
{
    static const QVector<double> b{50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50};
    return b;
}

}
