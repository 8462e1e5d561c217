/*
 * Sends finished DocumentoPos documents to printers, one job per copy. Bills go to the invoice
 * printer, with failures rethrown with what was being printed. Tickets go through a Pase, which
 * tries the given printer, then the route's alternate, then the invoice printer, until one takes
 * the first copy. The rest of the copies print there, and failures come back as problem lines.
 */
#include "pos_printing/EnvioPos.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "pos_printing/RutasImpresion.h"

namespace EnvioPos {

bool HayImpresoras()
{
    try {
        // A PDF invoice printer or route printer counts even with no system printers installed,
        // and an error while listing counts as none.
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
    // A blank name or "Ninguna" means no printer, and the Pase skips both.
    return !nombre.trimmed().isEmpty() && nombre != QLatin1String("Ninguna");
}

QString ImpresoraFactura()
{
    const ImpresorasSistema impresoras = ListaImpresorasSistema();
    // QVector::value gives an empty name when the found index is outside the list, and
    // ImprimirCuenta reports that as no printers installed.
    return impresoras.nombres.value(BuscarImpresora(QStringLiteral("Factura"), impresoras));
}

int CopiasComanda()
{
    return ajustes().impresion.NumeroDeComandas > 0 ? ajustes().impresion.NumeroDeComandas : 1;
}

void Imprimir(const QString& impresora, const DocumentoPos& documento, int copias, const QString& tipo)
{
    // Copies of 0 or less print nothing, which Terminar relies on when only one copy is asked for.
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
        // The error rises again with what was being printed in front, and the original cause is
        // kept.
        throw ErrorImpresora(QStringLiteral("No se pudo imprimir %1: %2.").arg(que, e.Descripcion()), e.Causa());
    }
}

Pase::Pase(const QString& impresora, const RegistroRutaImpresion& ruta, const DocumentoPos& ticket, int copias, const QString& que,
           const QString& tipo)
    : m_ticket(ticket), m_copias(copias), m_que(que), m_tipo(tipo)
{
    // Attempts keep this order: the given printer with no error line, the route's Vr, then the
    // invoice printer with a notice. With impresora and Vr both "Cocina" and invoice "Caja", only
    // two attempts remain.
    auto agregar = [this](const QString& nombre, bool error, bool aviso) {
        if (!EsImpresora(nombre))
            return;
        for (const Intento& i : m_intentos)
            if (i.impresora == nombre)
                return;
        m_intentos.append({nombre, error ? QStringLiteral("Error en Impresora ") + nombre : QString(), aviso});
    };
    agregar(impresora, false, false);
    agregar(ruta.Vr, true, false);
    agregar(ImpresoraFactura(), true, true);
}

QString Pase::Primera() const
{
    return m_intentos.isEmpty() ? QString() : m_intentos.first().impresora;
}

QStringList Pase::Impresoras() const
{
    QStringList r;
    for (const Intento& i : m_intentos)
        r << i.impresora;
    return r;
}

DocumentoPos Pase::primeraCopia(const Intento& i) const
{
    DocumentoPos primera;
    primera.Estilo(kFuenteTicket, 10);
    // A noticed fallback opens with its error line, and the others open with a blank line and then
    // any error line.
    if (i.aviso) {
        primera.Fila(i.lineaError);
    } else {
        primera.Vacia();
        if (!i.lineaError.isEmpty())
            primera.Fila(i.lineaError);
    }
    primera.Agregar(m_ticket);
    return primera;
}

void Pase::Empezar()
{
    // A second call does nothing, so the first copy is never started twice.
    if (m_intentos.isEmpty() || m_primero)
        return;
    try {
        TrabajoImpresion trabajo(m_intentos.first().impresora, Papel::Predeterminado, m_tipo);
        EnviarDocumento(primeraCopia(m_intentos.first()), *trabajo);
        m_primero = trabajo.Empezar();
    } catch (const ErrorImpresora& e) {
        // A failure to start is also stored as the pending send, so Terminar meets the first
        // attempt through Esperar either way.
        m_primero = Impresoras::EnvioEnCurso(e.Descripcion());
    }
}

bool Pase::Terminar(QStringList& problemas)
{
    QStringList errores;
    for (int k = 0; k < m_intentos.size(); ++k) {
        const Intento& i = m_intentos[k];
        try {
            // std::exchange clears m_primero before waiting, so the pending send is waited on
            // once. Every other attempt prints synchronously.
            if (k == 0 && m_primero)
                std::exchange(m_primero, std::nullopt)->Esperar();
            else
                Imprimir(i.impresora, primeraCopia(i), 1, m_tipo);
        } catch (const ErrorImpresora& e) {
            errores << e.Descripcion();
            continue;
        }
        if (i.aviso)
            MsgInformacion(QStringLiteral("Error al imprimir, La impresora no esta disponible"));
        try {
            // Missing copies only add a problem line, because the first copy is already out.
            Imprimir(i.impresora, m_ticket, m_copias - 1, m_tipo);
        } catch (const ErrorImpresora& e) {
            problemas << QStringLiteral("No se imprimieron todas las copias de %1 en %2: %3.").arg(m_que, i.impresora, e.Descripcion());
        }
        return true;
    }
    // errores is empty only when there were no attempts, since every failed attempt adds its
    // error.
    problemas << QStringLiteral("No se pudo imprimir %1: %2.")
                     .arg(m_que, errores.isEmpty() ? QStringLiteral("no hay impresora para el área") : errores.join(QStringLiteral("; ")));
    return false;
}

bool PaseTicket(const QString& impresora, const RegistroRutaImpresion& ruta, const DocumentoPos& ticket, int copias, const QString& que,
                const QString& tipo, QStringList& problemas)
{
    // Empezar is never called here, so every attempt prints synchronously inside Terminar.
    return Pase(impresora, ruta, ticket, copias, que, tipo).Terminar(problemas);
}

} // namespace EnvioPos
