#pragma once
#include <QString>
#include <QStringList>

// Where an exported workbook goes: somewhere a person finds it again. A removable drive that is
// plugged in (a USB stick) is offered first, one question each; otherwise, or when the person
// declines, the "Documentos" folder of the program folder, where the PDF printer writes too.
namespace CarpetaExportacion {

// The folder for this export, asking about the drives plugged in. Made when missing; "" when it
// cannot be made (the person is told).
QString Elegir();
// The program folder's "Documentos".
QString Documentos();
// The writable removable drives mounted now (their folders).
QStringList Extraibles();
// Tests list the sub-folders of these folders as the drives plugged in; empty: the system's.
void setRaicesExtraibles(const QStringList& raices);

// The notice after an export: the message of every export and, below it, the file written.
QString Aviso(const QString& ruta);
// A free file name in the folder for the name given (its extension kept): "name (2).xlsx" when
// "name.xlsx" is there already.
QString RutaLibre(const QString& carpeta, const QString& nombre);

} // namespace CarpetaExportacion
