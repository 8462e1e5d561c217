#pragma once
#include <QPixmap>
#include <QString>

// The order screen's pictures, drawn rather than shipped: one per command of its menu (by the
// command's key, its caption without blanks) and the delete mark of the preference list.
namespace ImagenesPedido {
QPixmap Comando(const QString& clave, int lado = 36);
QPixmap Eliminar(int lado = 32);
}
