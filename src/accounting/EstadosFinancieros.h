#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The three statements of one month of the journal against the chart of accounts: one row per
// class, group, account and sub-account that the month's rows fall under (the first 1, 2, 4 and
// 6 characters of their code), then the total row "9", by the code's text.
namespace EstadosFinancieros {

enum class Estado { BalancePrueba, BalanceGeneral, EstadoResultados };

struct Informe {
    QStringList titulos;
    QVector<QStringList> filas;
    QVector<bool> tituloFila;    // class, group and total rows stand out
    QVector<int> anchos;         // twips
    QString titulo;              // the title line above the grid
    QString encabezado;          // the business's identity and the statement's name
};

// The statement of the chosen month (index 0..11, -1 none) and typed year; nothing, after
// telling the person, when the period is not valid.
std::optional<Informe> Consultar(Estado estado, int indiceMes, const QString& anioTexto);
Informe Consultar(Estado estado, const QDate& mes);

// Finishes a statement: rows whose code (column 0) has at most 2 characters become title rows,
// and every other cell that reads as a number is written as a whole number with grouping.
void FormatoTablaPrincipal(Informe& informe);

QString Titulo(Estado estado, const QDate& mes);
QString Encabezado(Estado estado, const QDate& mes);

}
