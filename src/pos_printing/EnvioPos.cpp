#include "pos_printing/EnvioPos.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "pos_printing/RutasImpresion.h"

namespace EnvioPos {

bool HayImpresoras()
{
    try {
        if (!Impresoras::Instaladas().isEmpty() || EsImpresoraPdf(ImpresoraFactura()))
            return true;
        for (const RegistroRutaImpresion& r : ImpresorasNegocio)
            if (EsImpresoraPdf(r.Descripcion) || EsImpresoraPdf(r.Vr))
                return true;
        return false;
    } catch (const ErrorImpresora&) {
        return false;
    }
}

bool EsImpresora(const QString& nombre)
{
    return !nombre.trimmed().isEmpty() && nombre != QLatin1String("Ninguna");
}

QString ImpresoraFactura()
{
    const ImpresorasSistema impresoras = ListaImpresorasSistema();
    return impresoras.nombres.value(BuscarImpresora(QStringLiteral("Factura"), impresoras));
}

int CopiasComanda()
{
    return NumeroDeComandas > 0 ? NumeroDeComandas : 1;
}

void Imprimir(const QString& impresora, const DocumentoPos& documento, int copias, const QString& tipo)
{
    for (int i = 0; i < copias; ++i) {
        TrabajoImpresion trabajo(impresora, Papel::Predeterminado, tipo);
        EnviarDocumento(documento, *trabajo);
        trabajo.Terminar();
    }
}

void Dibujar(const QString& impresora, Papel papel, const std::function<void(Impresora&)>& dibujo, const QString& tipo)
{
    TrabajoImpresion trabajo(impresora, papel, tipo);
    dibujo(*trabajo);
    trabajo.Terminar();
}

void ImprimirCuenta(const DocumentoPos& documento, const QString& que, const QString& tipo)
{
    const QString impresora = ImpresoraFactura();
    try {
        if (impresora.isEmpty())
            throw ErrorImpresora(QStringLiteral("No hay impresoras instaladas"));
        Imprimir(impresora, documento, 1, tipo);
    } catch (const ErrorImpresora& e) {
        throw ErrorImpresora(QStringLiteral("No se pudo imprimir %1: %2.").arg(que, e.Descripcion()));
    }
}

bool PaseTicket(const QString& impresora, const RegistroRutaImpresion& ruta, const DocumentoPos& ticket, int copias, const QString& que,
                const QString& tipo, QStringList& problemas)
{
    struct Intento {
        QString impresora;
        QString lineaError;   // printed above the ticket when it is not where it belongs
        bool aviso = false;
    };
    QVector<Intento> intentos;
    auto agregar = [&intentos](const QString& nombre, bool error, bool aviso) {
        if (!EsImpresora(nombre))
            return;
        for (const Intento& i : intentos)
            if (i.impresora == nombre)
                return;
        intentos.append({nombre, error ? QStringLiteral("Error en Impresora ") + nombre : QString(), aviso});
    };
    agregar(impresora, false, false);
    agregar(ruta.Vr, true, false);
    agregar(ImpresoraFactura(), true, true);

    QStringList errores;
    for (const Intento& i : intentos) {
        DocumentoPos primera;
        primera.Estilo(kFuenteTicket, 10);
        if (i.aviso) {
            primera.Fila(i.lineaError);
        } else {
            primera.Vacia();
            if (!i.lineaError.isEmpty())
                primera.Fila(i.lineaError);
        }
        primera.Agregar(ticket);
        try {
            Imprimir(i.impresora, primera, 1, tipo);
        } catch (const ErrorImpresora& e) {
            errores << e.Descripcion();
            continue;
        }
        if (i.aviso)
            MsgInformacion(QStringLiteral("Error al imprimir, La impresora no esta disponible"));
        try {
            Imprimir(i.impresora, ticket, copias - 1, tipo);
        } catch (const ErrorImpresora& e) {
            problemas << QStringLiteral("No se imprimieron todas las copias de %1 en %2: %3.").arg(que, i.impresora, e.Descripcion());
        }
        return true;
    }
    problemas << QStringLiteral("No se pudo imprimir %1: %2.")
                     .arg(que, errores.isEmpty() ? QStringLiteral("no hay impresora para el área") : errores.join(QStringLiteral("; ")));
    return false;
}

} // namespace EnvioPos
