#include "data/ImpresorasSistema.h"

namespace impresoras_sistema {
std::function<ImpresorasSistema()>& fuente()
{
    static std::function<ImpresorasSistema()> f;
    return f;
}
} // namespace impresoras_sistema

void setFuenteImpresoras(std::function<ImpresorasSistema()> f)
{
    impresoras_sistema::fuente() = std::move(f);
}

ImpresorasSistema ListaImpresorasSistema()
{
    const auto& f = impresoras_sistema::fuente();
    return f ? f() : ImpresorasSistema();
}

QString ImpresoraPdf()
{
    return QStringLiteral("Archivo PDF (Documentos)");
}

bool EsImpresoraPdf(const QString& nombre)
{
    return nombre == ImpresoraPdf();
}

QString ImpresorasSistema::PrimeraInstalada() const
{
    for (const QString& n : nombres)
        if (!EsImpresoraPdf(n))
            return n;
    return QString();
}
