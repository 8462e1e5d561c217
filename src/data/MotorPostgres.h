#pragma once
#include "data/Sentencia.h"
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct pg_conn;

// Runs statements on a PostgreSQL connection through libpq: one round trip a statement, the
// values sent apart from the text ("?" becomes $1, $2 ...), the rows read straight into variants
// of the same types SQLite gives (whole numbers as 64-bit, numeric as double). A statement run a
// second time is kept prepared on the server, so that a busy loop is not parsed and planned again
// on every row.
class MotorPostgres {
public:
    struct LiberarResultado {
        void operator()(struct pg_result* r) const;
    };
    using Resultado = std::unique_ptr<struct pg_result, LiberarResultado>;

    explicit MotorPostgres(pg_conn* conn);
    void setConexion(pg_conn* conn);

    std::optional<FalloSentencia> Ejecutar(const QString& sSql, const QVariantList& valores, bool leer,
                                           ResultadoSentencia& r, const ProgresoLectura& progreso = {});
    // Opens a transaction and gives its number on the server (txid_current), in one round trip.
    std::optional<FalloSentencia> Comenzar(qlonglong& id);
    // False when the server has gone away (a closed socket is noticed without sending anything).
    bool Viva();
    // The server process serving this connection.
    int ProcesoServidor() const;

    // "?" placeholders as $n, outside literals, quoted names and comments.
    static QString Numerados(const QString& sSql, int* cuantos = nullptr);

private:
    pg_conn* m_conn = nullptr;
    bool m_despedida = false;
    static void recibirAviso(void* yo, const struct pg_result* res);
    FalloSentencia fallo(const struct pg_result* res) const;
    // A statement text seen on this connection: numbered once, and each set of parameter types it
    // ran with, with how often and the server's name once prepared.
    struct Variante {
        std::vector<unsigned> tipos;
        QByteArray nombre;
        int usos = 0;
        quint64 generacion = 0;   // of the names: an older one's name is gone from the server
    };
    struct Conocida {
        QByteArray sql;   // "?" numbered, in UTF-8
        int parametros = 0;
        int clase = 0;    // motor_postgres::ClaseSentencia
        std::vector<Variante> variantes;
    };
    // Nodes stay where they are; the statement run last is found again by the address of the
    // caller's text it came with, without hashing the text (the copy kept holds its characters).
    using Conocidas = std::unordered_map<QString, Conocida>;
    Conocidas m_conocidas;
    Conocida* m_ultima = nullptr;
    QString m_textoUltima;
    quint64 m_generacion = 1;
    int m_siguiente = 0;
    int m_enServidor = 0;
    bool m_descartar = false;   // the server still holds statements the table changes made stale
    Conocida& conocida(const QString& sSql);
    QByteArray nombrePreparada(Conocida& c, const unsigned* tipos, int n, Resultado& fallida);
    void olvidarPreparadas();
};
