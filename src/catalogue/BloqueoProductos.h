#pragma once
#include <QPair>
#include <QString>
#include <QVector>

// What the blocking screens store: each category's daily time window (settings rows "BLQ " +
// category holding "HH**HH") and the blocked flags of products and of add-on supplies.
struct VentanaBloqueo {
    QString Categoria;
    QString HoraInicial = QStringLiteral("00");
    QString HoraFinal = QStringLiteral("00");
    // A window is on while either hour differs from "00"; the stored row is the only flag.
    bool Habilitada() const;
};

// An add-on supply of the variable recipes, with its blocked mark as the screen lists it.
struct AdicionalBloqueo {
    QString Codigo;
    QString Nombre;
    bool Bloqueado = false;
};

namespace BloqueoProductos {
// Stored value of a window: start, "**", end.
QString Valor(const QString& inicio, const QString& fin);
// The two hours of a stored value; a value without "**" (not written by this system) is read
// as a start hour alone, the end "00".
QPair<QString, QString> LeerValor(const QString& valor);
// The window of every product category, in category order, with its stored hours ("00" and
// "00" when none). Rows of categories no product has any more are not listed.
QVector<VentanaBloqueo> CargarVentanas();
// Replaces every stored window by the enabled ones, in one transaction.
void GuardarVentanas(const QVector<VentanaBloqueo>& ventanas);
// The add-on supplies of the variable recipes, one row per supply, name and mark, by name.
QVector<AdicionalBloqueo> CargarAdicionales();
// Writes the blocked mark of add-on supplies ("B" blocked, "X" enabled) on every recipe line of
// each supply, in grid order, in one transaction.
void GuardarAdicionales(const QVector<QPair<QString, bool>>& marcas);
// The 24 hours a window may take, "00" to "23".
QStringList Horas();
}
