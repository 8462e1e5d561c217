#include "payment/Devoluciones.h"
#include "catalogue/DAO_Productos.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "orders/Contadores.h"
#include "orders/DAO_Correcciones.h"

namespace devoluciones {
double numero(const QString& t, double siNo)
{
    return NumeroDeTexto(t).value_or(siNo);
}
QString sinDecimales(double x)
{
    return FormatoDecimales(x, 0);
}
}

void Devoluciones::Elegir(const QString& codigo, const QString& nombre)
{
    m_nombre = QStringLiteral("  ") + nombre;
    m_producto = DAO_Productos().getProducto(codigo);
    Cantidad = QStringLiteral("1");
    Valor = devoluciones::sinDecimales(m_producto.PrecioUnidad);
    Factura = QStringLiteral("0");
}

void Devoluciones::CantidadIngresada()
{
    if (!EsNumerico(Cantidad))
        Cantidad = QStringLiteral("0");
    Valor = devoluciones::sinDecimales(devoluciones::numero(Cantidad, 0) * m_producto.PrecioUnidad);
}

bool Devoluciones::ValorValido()
{
    if (!EsNumerico(Valor))
        Valor = QStringLiteral("0");
    if (!EsNumerico(Cantidad))
        Cantidad = QStringLiteral("1");
    if (devoluciones::numero(Cantidad, 1) * m_producto.PrecioUnidad > devoluciones::numero(Valor, 0)) {
        MsgInformacion(QStringLiteral("El Valor no puede ser menor al registrado"));
        return false;
    }
    return true;
}

int Devoluciones::SiguienteBono()
{
    // One counter for all days (the date key is a fixed "0"), locked until the return commits;
    // it starts above the vouchers already in the log, so no number is ever given twice.
    const qlonglong dados = DAO_Correcciones().getSiguenteBonoDevolucion() - 1;
    return int(SiguienteNumeroDia(QStringLiteral("Bono Devolucion"), QStringLiteral("0"), dados));
}

Devoluciones::Campo Devoluciones::Registrar(const QString& nombre, int* bono)
{
    if (bono)
        *bono = 0;
    if (nombre.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("El nombre del producto no puede ser nulo"));
        return Campo::Nombre;
    }
    if (Cantidad == QLatin1String("0") || !EsNumerico(Cantidad)) {
        MsgInformacion(QStringLiteral("La cantidad no puede ser cero"));
        return Campo::Cantidad;
    }
    // A negative return would take stock out; a number beyond any return is a finger slip.
    const LecturaNumero cantidad = LeerNumero(Cantidad, ClaseNumero::Cantidad);
    if (!cantidad) {
        MsgInformacion(cantidad.falta);
        return Campo::Cantidad;
    }
    // "0" is a return without invoice; any other number must be one an invoice can carry.
    if (!EsNumerico(Factura) || (Factura.trimmed() != QLatin1String("0") && !LeerNumero(Factura, ClaseNumero::Documento))) {
        MsgInformacion(QStringLiteral("Debe escribir un numero de factura valido"));
        return Campo::Factura;
    }
    RegistroMovimiento m;
    // The picked product's code goes with its name, so the movement reaches its stock; a name
    // typed without picking carries no code.
    const bool elegido = !m_producto.CodigoAB.isEmpty() && m_producto.CodigoAB != QLatin1String("0")
                         && nombre.trimmed().compare(m_producto.NombreProducto.trimmed(), Qt::CaseInsensitive) == 0;
    m.Codigo = elegido ? m_producto.CodigoAB : QStringLiteral("0");
    m.Nombre = nombre.trimmed();
    m.Concepto = QStringLiteral("Devolucion");
    m.Cantidad = *cantidad.valor;
    m.Detalle = QStringLiteral("Devolucion Factura No ") + Factura;
    m.Control = Factura;
    m.Costo = devoluciones::numero(Valor, 0);
    int numero = 0;
    try {
        EnTransaccion(*ConnAdmin, [&] {
            DAO_MovInv().RegistrarMovimiento(m, 0);
            numero = SiguienteBono();
            DAO_Correcciones().registrar(nombre, QStringLiteral("Bono Devolucion"), QStringLiteral("Devoluciones"), m.Cantidad, Factura,
                                         QString::number(numero));
        });
    } catch (const ErrorBD&) {
        MsgInformacion(QStringLiteral("Error en el registro"));
        return Campo::Ninguno;
    }
    if (bono)
        *bono = numero;
    MsgAviso(QStringLiteral("Registro correctamente almacenado"));
    return Campo::Ninguno;
}
