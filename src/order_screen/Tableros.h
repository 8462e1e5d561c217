#pragma once
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

// The two boards of open accounts: how long each table has been seated and without ordering,
// and the lines waiting to be prepared or taken to the table.

namespace TableroMesas {
// Titles of the seven columns, their line breaks as CR LF.
QStringList Titulos();
struct Fila {
    QStringList Celdas;      // Mesa, consumption, arrival, minutes seated, persons, last order, minutes since it
    quint32 Color = 0;       // 0 unchanged; else the colour value (blue in the high byte)
};
// Light red from 60 minutes without ordering, light yellow from 30.
quint32 ColorSinPedido(int minutos);
QVector<Fila> Filas(const QTime& ahora);
}

namespace TableroPendientes {
struct Fila {
    int IdComanda = 0;
    QString Mesa;
    double Cantidad = 0;     // units ordered
    QString Producto;
    int Minutos = 0;         // since it was ordered
    QString Nick;
    QString Estado;          // "Procesando", "Preparado", "En la Mesa"
    quint32 Color = 0;
    // Operating mode 3: the lines whose recipe is to be changed.
    QString Mesero;
    QString Hora;
    QString Codigo;
};
// The state of a line from its preparation and delivery marks; "" when it is not listed.
QString Estado(const QString& despCoc, const QString& desp);
quint32 ColorEstado(const QString& estado);

struct Lista {
    QVector<Fila> Filas;             // listed lines, most minutes first
    bool HayLineas = false;          // the store returned lines (listed or not)
    QStringList Inconsistentes;      // tables of lines without value
};
// The lines of the signed-in waiter (all lines when the waiter has no nick or any waiter may
// mark any line). minutoAhora: minutes of the business day now.
Lista Leer(int minutoAhora);
// Operating mode 3.
Lista LeerFormulacion();
// The waiter touched a line: marked delivered, or a message when it is another waiter's.
QString Marcar(int idComanda, const QString& nickLinea);
}
