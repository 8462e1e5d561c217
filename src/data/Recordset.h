#pragma once
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/FilasCrudas.h"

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

    // Value of the current row. Unknown names raise ErrorBD, as a missing field did. The value is
    // the recordset's own: a reference to it holds while the recordset stays on that row (copy it
    // to keep it longer). Values are made from the engine's rows as they are asked for.
    const QVariant& operator[](const QString& nombre) const { return Field(nombre); }
    const QVariant& Field(const QString& nombre) const;
    const QVariant& Field(int i) const;
    // Null-safe readers (Nz): null gives "", 0 or false. By position, for a loop that finds its
    // columns once.
    QString Texto(const QString& nombre) const;
    double Doble(const QString& nombre) const;
    qlonglong Entero(const QString& nombre) const;
    bool Bool(const QString& nombre) const;
    QString Texto(int i) const;
    double Doble(int i) const;
    qlonglong Entero(int i) const;
    bool Bool(int i) const;

    // The rows as the engine gave them, for a loop that only looks at the values (a grid
    // measuring its columns) and makes no variant of them: null when the result is no longer read
    // from them (its rows were made whole, to be changed or read whole), and the loop then reads
    // Field. Row r of it is the result's row r.
    std::shared_ptr<const FilasCrudas> Crudas() const;

    // The whole data, for grids and exports: every value is made then, once. A reference into it
    // holds while the recordset lives and no row is added or removed.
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
    QSharedPointer<Datos> datos() const;   // every row made, to be changed in place

private:
    QSharedPointer<Datos> d;
    void exigirFila() const;
    const QVariant& campoFueraDeFila(int i) const;
    int buscarCampo(const QString& nombre) const;
};

struct Recordset::Datos {
    bool abierto = false;
    QStringList campos;
    // The rows: as the engine gave them (crudas) until someone wants them whole, then as
    // variants (filas).
    mutable QVector<QVariantList> filas;
    mutable std::shared_ptr<const FilasCrudas> crudas;
    int filasCrudas = 0;
    int pos = 0;            // current row; == Cuantas() is EOF; -1 is BOF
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
    // Where each name asked for was last found, by the address of the name's text: a loop asking
    // with the same literal every row checks that one column's name instead of looking for it.
    mutable std::array<std::pair<const QChar*, int>, 16> pistas{};
    // The current row's values made from crudas, and the row each column's was made for.
    mutable std::vector<QVariant> actual;
    mutable std::vector<int> actualDe;

    int Cuantas() const { return crudas ? filasCrudas : int(filas.size()); }
    void PonerCrudas(std::shared_ptr<const FilasCrudas> c);
    // Makes filas from crudas (once); the values already read stay where they are.
    void Convertir() const;
    const QVariant& LeerCrudo(int i) const;
};

// Every loop over a result reads its fields here: a plain row is read in place.
inline const QVariant& Recordset::Field(int i) const
{
    const Datos& x = *d;
    if (x.abierto && !x.editando && !x.borrada && x.pos >= 0 && i >= 0 && i < x.campos.size()) {
        if (!x.crudas) {
            if (x.pos < x.filas.size())
                return x.filas.at(x.pos).at(i);
        } else if (x.pos < x.filasCrudas) {
            if (x.actualDe[size_t(i)] == x.pos)
                return x.actual[size_t(i)];
            return x.LeerCrudo(i);
        }
    }
    return campoFueraDeFila(i);
}
