#include "inventory/ListaCostos.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "inventory/DAO_Inventar.h"

#include <QRegularExpression>

QVector<QStringList> ListaCostos::Filas()
{
    QVector<QStringList> r;
    for (const RegistroInsumo& s : DAO_Inventar().getListaCostos())
        if (s.Categoria == QLatin1String("Materia Prima"))
            r << QStringList{s.Codigo, s.Nombre, FormatoMoneda(s.CostoUEPS), FormatoMoneda(s.CostoP), FormatoMoneda(s.CostoEstimado)};
    return r;
}

bool ListaCostos::GuardarEstimado(const QString& codigo, const QString& texto)
{
    // The cell may show the cost as currency ("$ 2.500") when it was not retyped.
    QString t = texto.trimmed();
    t.remove(QLatin1Char('$'));
    t = t.trimmed();
    // "2.500" is two thousand five hundred as the list shows it, never two and a half.
    static const QRegularExpression agrupado(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    if (agrupado.match(t).hasMatch())
        t.remove(QLatin1Char('.'));
    if (codigo.trimmed().isEmpty())
        return false;
    const LecturaNumero costo = LeerNumero(t, ClaseNumero::MontoOCero);
    if (!costo) {
        MsgInformacion(QStringLiteral("El costo estimado \"%1\": %2 Escriba el costo, por ejemplo 2500 o 2,5. No se guardó")
                           .arg(texto.trimmed(), costo.falta));
        return false;
    }
    DAO_Inventar().setCostoEstimado(*costo.valor, codigo);
    return true;
}
