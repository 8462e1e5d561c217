#pragma once
#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// The outbox COMUNICACIONES: copies of changed rows, requests and notices that the synchroniser
// sends to the central server. Every statement runs on ConnAdmin, so a row queued inside the
// caller's transaction is kept or rolled back with the change it announces. Holds no state.
class DAO_Comunicaciones {
public:
    // The central server's station.
    static const QString Servidor;
    // Payload columns Campo1..CampoN: at least the widest table queued as data rows.
    static constexpr int CamposMaximos = 80;

    // This installation's station: the key "Clave" followed by the branch code.
    static QString CodigoEstacion();
    // The server station of the one-server modes.
    static QString EstacionServidor();

    // One notice (Servicio 4) for the central server carrying the texts in order.
    void setEmail(qint16 codigo, const QStringList& textos);
    // One request (Servicio 1); nothing when the destination is empty.
    void setSolicitud(qint16 codigo, const QString& funcion, const QString& destino, const QString& valor);
    // Deletes the sent rows for the server and the server's sent "X" rows.
    void limpiarComunicaciones();
    void setSaldoInusmos();
    void setListaInusmos();
    void setListaProductos();
    void setListaRzs();
    void setAllCostos();
    void setConGen();
    // A message to support; nothing when the message is empty.
    void setEMailSoporte(const QString& cliente, const QString& mensaje, const QString& telefono);

    // The current row of the recordset (and, for third parties, a copy to each other branch
    // of the same client). The recordset stays where it was.
    void EncolarCambio(const Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino);
    // Every row, with the extra copies the synchronisation mode asks for; the recordset is left
    // on its first row.
    void EncolarRecordset(Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino);
    void EncolarFila(const Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino);
    void EncolarFilas(Recordset& rs, qint16 codigo, const QString& funcion, const QString& destino);
    void EncolarSucursales(const Recordset& rs, qint16 codigo, const QString& funcion);
    // Every row of the table that meets the condition (with its values bound in order), as
    // EncolarRecordset would queue "SELECT * FROM tabla WHERE condicion", but written by the
    // engine itself in one statement per destination: the daily close queues its whole day.
    void EncolarTabla(const QString& tabla, const QString& condicion, const QVariantList& valores, qint16 codigo,
                      const QString& funcion, const QString& destino);

    // The text a value is queued as: "" for null, empty text and bytes; numbers with the
    // Colombian decimal comma.
    static QString TextoCampo(const QVariant& v);

    // Rows of several recordsets queued together, in their order, in as few statements as the
    // batch allows (a narrower row leaves the last fields empty, as when queued alone): each as
    // EncolarRecordset (copias) or EncolarFilas would queue it to destino.
    struct Lote {
        Recordset* rs = nullptr;
        qint16 codigo = 0;
        QString funcion;
        bool copias = false;
    };
    void EncolarLotes(const QVector<Lote>& lotes, const QString& destino);
    // The statements EncolarLotes runs, in order, for a caller that runs them itself inside its
    // transaction (on the server, as part of a statement of its own); none when nothing is queued.
    struct Sentencia {
        QString sql;
        QVariantList valores;
    };
    static QVector<Sentencia> SentenciasLotes(const QVector<Lote>& lotes, const QString& destino);
};
