#pragma once
#include "data/Sentencia.h"
#include <QHash>
#include <optional>

struct pg_conn;

// Runs statements on a PostgreSQL connection through libpq: one round trip a statement, the
// values sent apart from the text ("?" becomes $1, $2 ...), the rows read straight into variants
// of the same types SQLite gives (whole numbers as 64-bit, numeric as double).
class MotorPostgres {
public:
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
    struct Numerada {
        QByteArray sql;
        int parametros;
    };
    QHash<QString, Numerada> m_numerados;
};
