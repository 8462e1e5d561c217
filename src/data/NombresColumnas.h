#pragma once
#include <QString>
#include <QStringList>

// The spelling of every table and column name as the schema wrote it. PostgreSQL hands names
// back in lower case; results show them as written.
namespace NombresColumnas {
void Registrar(const QString& nombre);
void RegistrarDdl(const QString& ddl);
QString Original(const QString& nombre);
QStringList Todos();
}
