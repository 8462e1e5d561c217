#pragma once
#include "data/Transaccion.h"

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <functional>

// A row type that names its table's columns: each column a QVariant member, one left without a
// value is not written (it keeps the table's default). The owners of the order, purchase, summary
// and journal tables share this.
template <class Fila>
struct ColumnaFila {
    const char* nombre;
    QVariant Fila::*campo;
};

// How a call's rows are cut into statements.
struct CorteFilas {
    // Rows per statement at most; 0: as many as the engine binds in one.
    int porSentencia = 0;
    // The rows short of a full statement go one by one, so that a run of rows prepares no more
    // than two statement texts.
    bool restoUnoAUno = false;
};

// One INSERT of a call and the values it binds, in "?" order.
struct SentenciaFilas {
    QString sql;
    Parametros valores;
};

// The INSERTs of the rows, in their order. Each run of consecutive rows that give the same columns
// is written over those columns alone, so a column a row leaves out keeps the table's default
// (NULL would refuse a NOT NULL column and overwrite any other default). A run is cut into
// statements of at most `corte.porSentencia` rows and never more than `maximoParametros` values;
// a row that gives no column is a statement of its own. `texto` makes each distinct statement's
// final text (a RETURNING, a WITH around it); the statements of a run that share a text share
// the one string, so an engine that keeps prepared statements finds it at once.
template <class Fila, class Columnas>
QVector<SentenciaFilas> InsercionFilas(const QString& tabla, const Columnas& columnas, const QVector<Fila>& filas, int maximoParametros,
                                       CorteFilas corte = {}, const std::function<QString(const QString&)>& texto = {})
{
    using Campo = QVariant Fila::*;
    const auto dadas = [&columnas](const Fila& f) {
        QVector<Campo> campos;
        for (const ColumnaFila<Fila>& c : columnas)
            if ((f.*c.campo).isValid())
                campos << c.campo;
        return campos;
    };
    const auto sentencia = [&](const QVector<Campo>& campos, qsizetype n) {
        QString s = QStringLiteral("INSERT INTO ") + tabla;
        if (campos.isEmpty()) {
            s += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList nombres;
            for (const ColumnaFila<Fila>& c : columnas)
                if (campos.contains(c.campo))
                    nombres << QLatin1String(c.nombre);
            QString fila = QStringLiteral("(?");
            for (qsizetype k = 1; k < campos.size(); ++k)
                fila += QStringLiteral(", ?");
            fila += QLatin1Char(')');
            s += QStringLiteral(" (") + nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") + fila;
            s.reserve(s.size() + (fila.size() + 2) * (n - 1));
            for (qsizetype k = 1; k < n; ++k)
                s += QStringLiteral(", ") + fila;
        }
        return texto ? texto(s) : s;
    };
    QVector<SentenciaFilas> sentencias;
    const auto escribir = [&](const QVector<Campo>& campos, qsizetype desde, qsizetype hasta, const QString& sql) {
        SentenciaFilas s{sql, {}};
        s.valores.reserve((hasta - desde) * campos.size());
        for (qsizetype k = desde; k < hasta; ++k)
            for (Campo m : campos)
                s.valores << filas[k].*m;
        sentencias << std::move(s);
    };
    for (qsizetype desde = 0; desde < filas.size();) {
        const QVector<Campo> campos = dadas(filas[desde]);
        qsizetype hasta = desde + 1;
        while (hasta < filas.size() && dadas(filas[hasta]) == campos)
            ++hasta;
        qsizetype porSentencia = campos.isEmpty() ? 1 : std::max<qsizetype>(1, maximoParametros / campos.size());
        if (corte.porSentencia > 0)
            porSentencia = std::min<qsizetype>(porSentencia, corte.porSentencia);
        qsizetype i = desde;
        if (i + porSentencia <= hasta) {
            const QString llena = sentencia(campos, porSentencia);
            for (; i + porSentencia <= hasta; i += porSentencia)
                escribir(campos, i, i + porSentencia, llena);
        }
        if (i < hasta) {
            if (corte.restoUnoAUno) {
                const QString una = sentencia(campos, 1);
                for (; i < hasta; ++i)
                    escribir(campos, i, i + 1, una);
            } else {
                escribir(campos, i, hasta, sentencia(campos, hasta - i));
            }
        }
        desde = hasta;
    }
    return sentencias;
}

// One row added; its key.
template <class Fila, class Columnas>
qlonglong InsertarFila(const QString& tabla, const Columnas& columnas, const Fila& fila)
{
    const QVector<SentenciaFilas> s = InsercionFilas(tabla, columnas, QVector<Fila>{fila}, ConnAdmin->MaximoParametros());
    return ConnAdmin->Insert(s.first().sql, s.first().valores);
}

// The rows added, in their order, one statement per run of rows that give the same columns (more
// when a run binds more values than the engine takes), all in one transaction; nothing when there
// are none. With `leer` they come back as stored, statement after statement, each statement's in
// no promised order.
template <class Fila, class Columnas>
Recordset InsertarFilas(const QString& tabla, const Columnas& columnas, const QVector<Fila>& filas, bool leer, CorteFilas corte = {})
{
    if (filas.isEmpty())
        return Recordset();
    const auto conRetorno = [](const QString& s) { return s + QStringLiteral(" RETURNING *"); };
    const QVector<SentenciaFilas> sentencias =
        InsercionFilas(tabla, columnas, filas, ConnAdmin->MaximoParametros(), corte,
                       leer ? std::function<QString(const QString&)>(conRetorno) : std::function<QString(const QString&)>());
    const auto correr = [leer](const SentenciaFilas& s) {
        if (leer)
            return ConnAdmin->Query(s.sql, s.valores);
        ConnAdmin->comando(s.sql, s.valores);
        return Recordset();
    };
    if (sentencias.size() == 1)
        return correr(sentencias.first());
    return EnTransaccion(*ConnAdmin, [&] {
        Recordset todas = correr(sentencias.first());
        for (qsizetype i = 1; i < sentencias.size(); ++i) {
            const Recordset mas = correr(sentencias[i]);
            if (leer)
                todas.datos()->filas += mas.Filas();
        }
        return todas;
    });
}
