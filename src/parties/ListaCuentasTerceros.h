#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// What the list of third parties' accounts shows, without a screen: the balances by role, or
// the debtors with their days overdue.
namespace ListaCuentasTerceros {

// The role options of the screen, in its order.
enum Opcion { Otros = 0, Clientes = 1, Proveedores = 2, Empleados = 3, Todos = 4 };
QStringList Opciones();

// The flags ListaDeudas takes for an option: clientes, proveedores, empleados, otros.
struct Roles {
    bool clientes = false, proveedores = false, empleados = false, otros = false;
    bool operator==(const Roles&) const = default;
};
Roles RolesDe(int opcion);

// Calendar days from the due date to the working date; never below 0 (also for no date).
int DiasMora(const QString& fechaPago, const QDate& fechaTrabajo);

enum class Color { Ninguno, Verde, Rojo };
// A balance that owes the business (0 or more) is green, one the business owes red; a text
// that is no number, none.
Color ColorSaldo(const QString& total);

struct Tabla {
    QStringList titulos;
    QVector<int> anchos;            // twips, per column; the id's is 0: kept, not shown
    QVector<QStringList> filas;
    QVector<Color> colores;         // per row
};
// The list in one of its two modes; the first column holds the party's id.
Tabla CargarListaTerceros(bool verDeudores, int opcion, const QDate& fechaTrabajo);
// The party's id of a row's first cell; 0 for anything that is no number (the heading).
int IdDeFila(const QString& celda);

}
