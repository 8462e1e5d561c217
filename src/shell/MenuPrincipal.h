#pragma once
#include "data/Dinero.h"
#include "shell/clsUsuario.h"

#include <QHash>
#include <QString>
#include <QVector>

// One button of a menu: its caption and the number of its picture (1 to 24).
struct EntradaMenu {
    QString Caption;
    int Imagen = 0;
    bool operator==(const EntradaMenu&) const = default;
};
using ListaMenu = QVector<EntradaMenu>;

// The menu of one user: the main column and, by group caption, each group's entries. Both keep
// the order in which the entries were added.
struct MenuUsuario {
    ListaMenu MenuPrincipal;
    QHash<QString, ListaMenu> SubMenus;
    QStringList Captions(const QString& grupo = {}) const;
};

// The menu that the user's rights allow. The rights are asked once; ventasDelDia (the open day's
// sales total) decides whether the count of supplies is still offered.
MenuUsuario CargarMenu(const clsUsuario& usuario, int modoFuncionamiento, Dinero ventasDelDia);

// What a menu caption does. Captions compare exactly, letter case included.
enum class AccionMenu { Ninguna, SubMenu, Salir, Pantalla };
AccionMenu AccionOpcion(const QString& caption);
// The form a caption opens ("" for the others).
QString PantallaOpcion(const QString& caption);
// Every caption that opens a form, in the order of the dispatch table.
QStringList CaptionsConPantalla();
// Why a caption may not open now ("" when it may): "Vender" needs products, "Registrar Saldo"
// after the day's first sale needs its own right.
QString RechazoOpcion(const QString& caption, const clsUsuario& usuario, int productosRegistrados, Dinero ventasDelDia);
