#pragma once
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class clsConnAdmin;

// A fully fetched result (client cursor). Copies share one cursor, as object references did.
// An updatable one (from QueryUpdate) writes AddNew/Update/Delete back by primary key.
class Recordset {
public:
    Recordset();

    bool IsOpen() const;
    void Close();

    bool Eof() const;   // EOF: past the last row (EOF itself is a C macro)
    bool Bof() const;
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    void MoveLast();
    void Move(int fila);            // absolute position, 0-based
    int AbsolutePosition() const;   // 0-based, -1 outside the rows
    int RecordCount() const;

    int FieldCount() const;
    QString FieldName(int i) const;
    int FieldIndex(const QString& nombre) const;   // -1 when absent; case-insensitive
    bool HasField(const QString& nombre) const { return FieldIndex(nombre) >= 0; }

    // Value of the current row. Unknown names raise ErrorBD, as a missing field did.
    QVariant operator[](const QString& nombre) const { return Field(nombre); }
    QVariant Field(const QString& nombre) const;
    QVariant Field(int i) const;
    // Null-safe readers (Nz): null gives "", 0 or false.
    QString Texto(const QString& nombre) const;
    double Doble(const QString& nombre) const;
    qlonglong Entero(const QString& nombre) const;
    bool Bool(const QString& nombre) const;

    // The whole data, for grids and exports.
    const QVector<QVariantList>& Filas() const;
    QStringList Campos() const;

    // Updatable results.
    bool Actualizable() const;
    void setField(const QString& nombre, const QVariant& valor);
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();

    // Used by the connection administrator.
    struct Datos;
    explicit Recordset(QSharedPointer<Datos> d);
    QSharedPointer<Datos> datos() const { return d; }

private:
    QSharedPointer<Datos> d;
    void exigirFila() const;
};

struct Recordset::Datos {
    bool abierto = false;
    QStringList campos;
    QVector<QVariantList> filas;
    int pos = 0;            // current row; == filas.size() is EOF; -1 is BOF
    // updatable form
    clsConnAdmin* conn = nullptr;
    QString tabla;
    QString clave;          // primary key column ("" when not updatable)
    bool editando = false;
    bool nueva = false;
    bool borrada = false;   // current row was deleted; MoveNext lands on the row that followed it
    QVariantList bufer;     // row being edited
    QVector<bool> cambiado;
    mutable QHash<QString, int> indice;   // lower-case name -> position
};
