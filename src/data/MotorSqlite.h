#pragma once
#include "data/Sentencia.h"
#include <optional>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// Runs statements on an SQLite connection through the engine's own interface: the prepared
// statements are kept for the next call with the same text, values are bound by type and rows
// are read straight into variants. Text compares without regard to case for every letter, not
// only A to Z: NOCASE and LIKE are replaced on the connection by Unicode-aware ones, matching
// citext on a C.UTF-8 server; LIKE without ESCAPE takes the backslash as the server does. Indexes on text columns are ordered that way, so a file is to be
// written only by this program: a plain sqlite3 tool knows NOCASE for A to Z alone.
class MotorSqlite {
public:
    explicit MotorSqlite(sqlite3* db);
    ~MotorSqlite();
    MotorSqlite(const MotorSqlite&) = delete;
    MotorSqlite& operator=(const MotorSqlite&) = delete;

    // Runs sSql with the values already converted by the administrator. Rows are read only
    // when leer is set. Returns the failure, if any.
    std::optional<FalloSentencia> Ejecutar(const QString& sSql, const QVariantList& valores, bool leer,
                                           ResultadoSentencia& r, const ProgresoLectura& progreso = {});
    // Finalises every kept statement (before the connection closes).
    void Liberar();
    // How long a statement waits for another connection's lock before it fails (0: not at all).
    // The wait tries again every few milliseconds, however long it has waited already, so that a
    // terminal that has waited long stands the same chance as one that just came.
    void setEsperaMaxima(int milisegundos);
    // The most values one statement may bind on this connection.
    int MaximoParametros() const;

    // The two comparisons registered on the connection, for tests.
    static int CompararSinCaso(const QString& a, const QString& b);
    static bool Parecido(const QString& texto, const QString& patron);

private:
    sqlite3* m_db;
    struct Guardada {
        sqlite3_stmt* stmt = nullptr;
        bool enUso = false;
        // The names of its columns as last read, kept while the statement gives the same ones.
        QList<QByteArray> nombres;
        QStringList campos;
    };
    // Kept statements by their text. Nodes stay where they are: a statement in use is held by its
    // address while a progress callback runs others.
    using Guardadas = std::unordered_map<QString, Guardada>;
    Guardadas m_guardadas;
    // The statement run last and the caller's text it came with: a loop that runs it again finds
    // it by the text's address, without hashing the text. (The copy kept holds its characters, so
    // the same address and length are the same text.)
    Guardada* m_ultima = nullptr;
    QString m_textoUltima;
    struct Espera {
        int maxima = 0;
        qint64 desde = 0;        // when this wait began (ms of a steady clock)
        quint32 azar = 0;
    } m_espera;
    static int esperar(void* espera, int veces);
    FalloSentencia fallo(int rc) const;
    static QStringList nombresColumnas(sqlite3_stmt* st, int n, Guardada* guardada);
};
