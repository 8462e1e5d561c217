#include "data/TablaCruzada.h"

#include <QHash>
#include <QMap>
#include <algorithm>

Recordset RecordsetMemoria(const QStringList& campos, const QVector<QVariantList>& filas)
{
    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    d->campos = campos;
    d->filas = filas;
    d->pos = 0;
    return Recordset(d);
}

Recordset TablaCruzada(const Recordset& datos, const QStringList& camposFila, const QString& campoPivote, const QString& campoValor,
                       const std::function<QVariant(double)>& formato, const QStringList& columnasFijas)
{
    QVector<int> iFila;
    for (const QString& c : camposFila)
        iFila << datos.FieldIndex(c);
    const int iPivote = datos.FieldIndex(campoPivote);
    const int iValor = datos.FieldIndex(campoValor);

    QStringList pivotes = columnasFijas;
    QHash<QString, int> columna;
    const bool fijas = !columnasFijas.isEmpty();
    // The column of a pivot value; -1 for a value outside the fixed list.
    const auto columnaDe = [&](const QVariant& v) {
        const QString p = v.toString();
        auto it = columna.constFind(p.toCaseFolded());
        if (it != columna.constEnd() || !fijas)
            return it == columna.constEnd() ? -1 : *it;
        bool entero = false;
        const int n = p.trimmed().toInt(&entero);
        return entero && n >= 1 && n <= pivotes.size() ? n - 1 : -1;
    };
    QVector<QVariantList> claves;
    QHash<QString, int> fila;
    QVector<QHash<int, double>> sumas;
    for (const QVariantList& r : datos.Filas()) {
        QVariantList clave;
        QString texto;
        // A row's texts without regard to case, as the columns' type groups them: an item written
        // in another case in another month or day is the same row, shown as first met.
        for (int i : iFila) {
            clave << r.value(i);
            texto += r.value(i).toString().toCaseFolded() + QChar(1);
        }
        const QString p = r.value(iPivote).toString();
        if (!fijas && !columna.contains(p.toCaseFolded())) {
            columna.insert(p.toCaseFolded(), -1);
            pivotes << p;
        }
        if (!fila.contains(texto)) {
            fila.insert(texto, int(claves.size()));
            claves << clave;
            sumas.resize(claves.size());
        }
    }
    if (!fijas)
        std::sort(pivotes.begin(), pivotes.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (int i = 0; i < pivotes.size(); ++i)
        columna[pivotes[i].toCaseFolded()] = i;
    for (const QVariantList& r : datos.Filas()) {
        QString texto;
        for (int i : iFila)
            texto += r.value(i).toString().toCaseFolded() + QChar(1);
        const int c = columnaDe(r.value(iPivote));
        if (c < 0 || r.value(iValor).isNull())
            continue;
        sumas[fila.value(texto)][c] += r.value(iValor).toDouble();
    }
    QVector<QVariantList> filas;
    for (int i = 0; i < claves.size(); ++i) {
        QVariantList f = claves[i];
        for (int c = 0; c < pivotes.size(); ++c) {
            if (!sumas[i].contains(c))
                f << QVariant();
            else
                f << (formato ? formato(sumas[i].value(c)) : QVariant(sumas[i].value(c)));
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
