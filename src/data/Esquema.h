#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class clsConnAdmin;

// The schema is created by the program and upgraded in numbered steps. Each subsystem owns its
// tables and registers its own steps in its own file:
//
//   static const RegistroEsquema registroEsquemaPedidos(QStringLiteral("pedidos"), 60, {
//       [](clsConnAdmin& c) { Esquema::Ejecutar(c, "CREATE TABLE COMANDAS (Id {ID}, Mesa {TEXTO}, ...)"); },
//       [](clsConnAdmin& c) { ... step 2, added by a later version ... },
//   });
//
// Steps are never edited once released: a change is a new step at the end. Modules run in the
// order of their number (the subsystem number times ten serves), each step in its own transaction.
//
// Column type tokens, written in the DDL and turned into each engine's type:
//   {ID}        autonumber primary key
//   {TEXTO}     text compared without regard to case (also for keys, LIKE and ORDER BY)
//   {ENTERO}    whole number        {LARGO} 64-bit whole number
//   {DOBLE}     double-precision number (money, quantities)
//   {BOOL}      true stored as 1, false as 0
//   {FECHA}     date as text yyyy-MM-dd   {FECHAHORA} yyyy-MM-dd HH:mm:ss   {HORA} HH:mm:ss
//   {BINARIO}   long bytes (pictures, files)
using PasoEsquema = std::function<void(clsConnAdmin&)>;

struct ModuloEsquema {
    QString nombre;
    int orden;
    std::vector<PasoEsquema> pasos;
};

class Esquema {
public:
    static void Registrar(ModuloEsquema m);
    // Creates what is missing and runs every step not yet applied.
    static void CrearOActualizar(clsConnAdmin& c);
    // The statement with the type tokens of this engine.
    static QString Ddl(const clsConnAdmin& c, const QString& sql);
    // Runs one statement of DDL (or any statement with tokens).
    static void Ejecutar(clsConnAdmin& c, const QString& sql);
    // A view: dropped and created again, so that a later step can redefine it.
    static void Vista(clsConnAdmin& c, const QString& nombre, const QString& select);
    // On the server only, the index anterior gives way to the one crear makes (SQLite keeps its
    // own); false on SQLite.
    static bool CambiarIndiceServidor(clsConnAdmin& c, const QString& anterior, const QString& crear);
    static int VersionModulo(clsConnAdmin& c, const QString& modulo);
    static QStringList Modulos();
    // Every module with its number of steps: changes whenever a step is added.
    static QString Firma();
};

struct RegistroEsquema {
    RegistroEsquema(const QString& nombre, int orden, std::vector<PasoEsquema> pasos)
    {
        Esquema::Registrar({nombre, orden, std::move(pasos)});
    }
};
