#include "data/TablaCruzada.h"
#include "data/TextoSinMayusculas.h"

#include <QHash>
#include <algorithm>
#include <numeric>

Recordset RecordsetMemoria(const QStringList& campos, const QVector<QVariantList>& filas)
{
    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    d->campos = campos;
    d->filas = filas;
    d->pos = 0;
    return Recordset(d);
}

using texto_sin_mayusculas::Plegado;

Recordset TablaCruzada(const Recordset& datos, const QStringList& camposFila, const QString& campoPivote, const QString& campoValor,
                       const std::function<QVariant(double)>& formato, const QStringList& columnasFijas)
{
    QVector<int> iFila;
    for (const QString& c : camposFila)
        iFila << datos.FieldIndex(c);
    const int iPivote = datos.FieldIndex(campoPivote);
    const int iValor = datos.FieldIndex(campoValor);

    QStringList pivotes = columnasFijas;
    QHash<QString, int> columna;   // a pivot's folded text: its column (its place met, until sorted)
    const bool fijas = !columnasFijas.isEmpty();
    for (int i = 0; fijas && i < pivotes.size(); ++i)
        columna[Plegado(pivotes[i])] = i;
    // The column of a pivot value; -1 for a value outside the fixed list.
    const auto columnaDe = [&](const QVariant& v) {
        const QString p = v.toString();
        const QString clave = Plegado(p);
        auto it = columna.constFind(clave);
        if (it != columna.constEnd())
            return *it;
        if (!fijas) {
            columna.insert(clave, int(pivotes.size()));
            pivotes << p;
            return int(pivotes.size()) - 1;
        }
        bool entero = false;
        const int n = p.trimmed().toInt(&entero);
        return entero && n >= 1 && n <= pivotes.size() ? n - 1 : -1;
    };
    // One pass: each row's key and column found once; its value kept to be summed in row order.
    struct Valor {
        int fila, columna;
        double valor;
    };
    QVector<Valor> valores;
    QVector<QVariantList> claves;
    QHash<QString, int> fila;
    const QVector<QVariantList>& filasDatos = datos.Filas();
    valores.reserve(filasDatos.size());
    for (const QVariantList& r : filasDatos) {
        // A row's texts without regard to case, as the columns' type groups them: an item written
        // in another case in another month or day is the same row, shown as first met.
        QString texto;
        for (int i : iFila)
            texto += Plegado(r.value(i).toString()) + QChar(1);
        auto it = fila.constFind(texto);
        if (it == fila.constEnd()) {
            QVariantList clave;
            for (int i : iFila)
                clave << r.value(i);
            it = fila.insert(texto, int(claves.size()));
            claves << clave;
        }
        const int c = columnaDe(r.value(iPivote));
        const QVariant v = r.value(iValor);
        if (c >= 0 && !v.isNull())
            valores.append({*it, c, v.toDouble()});
    }
    // Met in any order, the columns go sorted without regard to case: lugar is each met column's
    // place among them.
    QVector<int> orden(pivotes.size());
    std::iota(orden.begin(), orden.end(), 0);
    if (!fijas)
        std::sort(orden.begin(), orden.end(), [&](int a, int b) { return pivotes[a].compare(pivotes[b], Qt::CaseInsensitive) < 0; });
    QVector<int> lugar(orden.size());
    QStringList ordenadas;
    for (int k = 0; k < orden.size(); ++k) {
        lugar[orden[k]] = k;
        ordenadas << pivotes[orden[k]];
    }
    pivotes = ordenadas;
    const qsizetype ancho = pivotes.size();
    QVector<double> sumas(claves.size() * ancho, 0.0);
    QVector<bool> hay(claves.size() * ancho, false);
    for (const Valor& v : valores) {
        const qsizetype k = v.fila * ancho + lugar[v.columna];
        sumas[k] += v.valor;
        hay[k] = true;
    }
    QVector<QVariantList> filas;
    filas.reserve(claves.size());
    for (int i = 0; i < claves.size(); ++i) {
        QVariantList f = claves[i];
        f.reserve(f.size() + ancho);
        for (qsizetype c = 0; c < ancho; ++c) {
            const qsizetype k = i * ancho + c;
            if (!hay[k])
                f << QVariant();
            else
                f << (formato ? formato(sumas[k]) : QVariant(sumas[k]));
        }
        filas << f;
    }
    QStringList campos = camposFila;
    for (const QString& p : pivotes)
        campos << (p.isEmpty() ? QStringLiteral("<>") : p);
    return RecordsetMemoria(campos, filas);
}

QStringList MesesCortos()
{
    return {QStringLiteral("Ene"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Abr"), QStringLiteral("May"),
            QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Sep"), QStringLiteral("Oct"),
            QStringLiteral("Nov"), QStringLiteral("Dic")};
}
