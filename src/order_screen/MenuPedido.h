#pragma once
#include "data/Dinero.h"
#include <QString>
#include <QStringList>

class clsUsuario;

// The command menu of the order screen: which captions show, in order, for the screen's mode,
// the account shown, the signed-in user's rights and the settings.
namespace MenuPedido {

struct Situacion {
    int Modo = 1;                   // 2 or 3 while products are taken
    QString IdMesa;                 // "" when no account is chosen
    Dinero ValorCuenta;             // above 0: a stored account is shown
    QString MeseroMesa;             // waiter of the stored account (only read when one is shown)
    bool PreferenciasAutomaticas = false;
    bool RegistroComandasAbierto = false;
};

QStringList Comandos(const Situacion& s, const clsUsuario& usuario);
// The places of the menu for the situation, whoever signed in: the commands in them, "" where
// the person may not use the command of that place. The keys keep their places across profiles,
// so that a touch learnt on one never lands on another command.
QStringList Lugares(const Situacion& s, const clsUsuario& usuario);
// Position of the pictures: beside the captions (1) with more than 11 commands, else above (7).
int PosicionImagen(int comandos);
// Key of a command's picture: its caption without blanks.
QString ClaveImagen(const QString& caption);
}
