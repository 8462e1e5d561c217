/*
 * Recordset keeps a fully fetched result behind one shared Datos, so every copy sees the same
 * position, rows and open state. Rows start as the engine's raw rows (crudas) and become variant
 * rows (filas) only when a caller needs them whole: Filas, datos, setField, AddNew and Delete.
 * Until then Field reads one column at a time into the cache actual, and actualDe tags each slot
 * with the row it was read for. The position pos runs from -1 (before the first row) to Cuantas()
 * (past the last). An updatable result keeps edits in bufer and cambiado between setField or
 * AddNew and Update, which writes an INSERT or an UPDATE by the primary key through the
 * connection. Delete removes the row and sets borrada so that the next MoveNext stays put.
 */
#include "data/Recordset.h"
#include "data/FilasCrudas.h"
#include "data/clsConnAdmin.h"

Recordset::Recordset() : d(QSharedPointer<Datos>::create()) {}
Recordset::Recordset(QSharedPointer<Datos> datos) : d(std::move(datos)) {}

// campos must be set before this, because the caches are sized from it. A raw set with no rows is
// dropped, so Cuantas falls back to the empty filas. An actualDe of -1 means no row's value is
// cached in that slot yet.
void Recordset::Datos::PonerCrudas(std::shared_ptr<const FilasCrudas> c)
{
    filas.clear();
    filasCrudas = c ? c->Filas() : 0;
    crudas = c && c->Filas() > 0 ? std::move(c) : nullptr;
    actual.assign(size_t(campos.size()), QVariant());
    actualDe.assign(size_t(campos.size()), -1);
}

// The method is const but changes mutable members. Once crudas is reset, Cuantas counts filas and
// Field reads filas.
void Recordset::Datos::Convertir() const
{
    if (!crudas)
        return;
    filas = crudas->Todas();
    crudas.reset();
}

// The slot for column i is overwritten with the current row's value and tagged with pos, so a
// second read of that column on the same row is served by the inline Field. The returned reference
// stays good until that column is read for another row. crudas must be set.
const QVariant& Recordset::Datos::LeerCrudo(int i) const
{
    QVariant& v = actual[size_t(i)];
    crudas->Poner(pos, i, v);
    actualDe[size_t(i)] = pos;
    return v;
}

// Rows are converted before the data is handed out, so the caller can change filas in place.
QSharedPointer<Recordset::Datos> Recordset::datos() const
{
    d->Convertir();
    return d;
}

std::shared_ptr<const FilasCrudas> Recordset::Crudas() const { return d && d->abierto ? d->crudas : nullptr; }

bool Recordset::IsOpen() const { return d && d->abierto; }

// d stays shared, so closing one copy closes every copy. pos is left as it was.
void Recordset::Close()
{
    if (!d)
        return;
    d->abierto = false;
    d->filas.clear();
    d->crudas.reset();
    d->campos.clear();
    d->indice.clear();
    d->editando = false;
}

static void exigirAbierto(const Recordset::Datos& d)
{
    if (!d.abierto)
        throw ErrorBD(3704, QStringLiteral("La operación no se permite sobre un resultado cerrado"));
}

// An empty result is both Eof and Bof whatever pos holds, even though pos starts at 0.
bool Recordset::Eof() const
{
    exigirAbierto(*d);
    return d->pos >= d->Cuantas() || d->Cuantas() == 0;
}


bool Recordset::Bof() const
{
    exigirAbierto(*d);
    return d->pos < 0 || d->Cuantas() == 0;
}

// After Delete, the row that followed has moved into pos. The first MoveNext only clears borrada.
// Example: rows A, B, C at pos 1; deleting B puts C at 1, and MoveNext stays on C.
void Recordset::MoveNext()
{
    exigirAbierto(*d);
    if (d->borrada) {
        d->borrada = false;
        return;
    }
    if (d->pos >= d->Cuantas())
        throw ErrorBD(3021, QStringLiteral("No hay registro actual: ya se llegó al final"));
    ++d->pos;
}

// The position may go down to -1 (Bof). Moving back from -1 raises.
void Recordset::MovePrevious()
{
    exigirAbierto(*d);
    if (d->pos < 0)
        throw ErrorBD(3021, QStringLiteral("No hay registro actual: ya se llegó al principio"));
    d->borrada = false;
    --d->pos;
}

void Recordset::MoveFirst() { exigirAbierto(*d); d->pos = 0; d->borrada = false; }
// On an empty result pos becomes 0, which is both Eof and Bof.
void Recordset::MoveLast() { exigirAbierto(*d); d->borrada = false; d->pos = d->Cuantas() - 1; if (d->Cuantas() == 0) d->pos = 0; }

// Positions outside the rows are clamped rather than raised: Move(99) on 3 rows lands on Eof (3),
// and Move(-5) lands on Bof (-1).
void Recordset::Move(int fila)
{
    exigirAbierto(*d);
    d->borrada = false;
    d->pos = std::clamp(fila, -1, d->Cuantas());
}

// Returns -1 both before the first row and past the last.
int Recordset::AbsolutePosition() const
{
    return (d->pos >= 0 && d->pos < d->Cuantas()) ? d->pos : -1;
}

int Recordset::RecordCount() const { return d->abierto ? d->Cuantas() : 0; }
int Recordset::FieldCount() const { return int(d->campos.size()); }
QString Recordset::FieldName(int i) const { return d->campos.value(i); }

namespace {

// Whether two column names are one, as the lower-case index finds them: ASCII letters compared
// without case at once, anything else through its lower-case form.
bool mismoNombre(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.toLower() == b.toLower();
        if (x >= u'A' && x <= u'Z')
            x += 32;
        if (y >= u'A' && y <= u'Z')
            y += 32;
        if (x != y)
            return false;
    }
    return true;
}

// Up to this many columns a name is looked for along them; wider results keep an index.
constexpr qsizetype ColumnasSinIndice = 16;

} // namespace

int Recordset::FieldIndex(const QString& nombre) const
{
    // A name is hinted at two neighbouring places: loops that ask for more names than there are
    // places still find most of them. A hint is trusted once the column's name is seen to match:
    // a name found there is found there first, however the text that asked came to lie at that
    // address. A literal's text never moves nor changes, so its length is enough there.
    const quintptr direccion = quintptr(nombre.constData());
    const size_t n = d->pistas.size();
    // The address, halved, is spread by a multiplicative hash. Its top six bits give 0 to 63,
    // which are then folded onto the table's size.
    const size_t h = size_t((quint64(direccion) >> 1) * 0x9E3779B97F4A7C15ull >> 58) % n;
    auto& primera = d->pistas[h];
    auto& segunda = d->pistas[(h + 1) % n];
    // A text with no allocated block, such as a QStringLiteral's, is taken as a literal.
    const bool literal = !nombre.data_ptr().isMutable();
    for (const auto* pista : {&primera, &segunda})
        if (pista->first == nombre.constData() && pista->second < d->campos.size()) {
            const QString& campo = d->campos.at(pista->second);
            if (literal ? campo.size() == nombre.size() : mismoNombre(campo, nombre))
                return pista->second;
        }
    const int i = buscarCampo(nombre);
    // A name that is not found is not hinted. The first slot is filled when free; otherwise the
    // second one is replaced.
    if (i >= 0)
        (primera.first == nullptr ? primera : segunda) = {nombre.constData(), i};
    return i;
}

int Recordset::buscarCampo(const QString& nombre) const
{
    // Most results have a few columns and are read by name once or a few times: looking along
    // them costs less than building an index.
    if (d->campos.size() <= ColumnasSinIndice) {
        for (qsizetype i = 0; i < d->campos.size(); ++i)
            if (mismoNombre(d->campos.at(i), nombre))
                return int(i);
        return -1;
    }
    // Rows are read by name in every loop: each spelling is lower-cased once, then found as it
    // is (every key of the index gives the position of its lower-case form).
    if (d->indice.isEmpty())
        for (int i = d->campos.size() - 1; i >= 0; --i)
            d->indice.insert(d->campos.at(i).toLower(), i);
    const auto visto = d->indice.constFind(nombre);
    if (visto != d->indice.constEnd())
        return *visto;
    // Any spelling not yet in the index is looked up through its lower-case form, then stored as
    // it came, misses included as -1. A later ask with that spelling is then one lookup.
    const int i = d->indice.value(nombre.toLower(), -1);
    if (!d->indice.isEmpty())
        d->indice.insert(nombre, i);
    return i;
}

void Recordset::exigirFila() const
{
    exigirAbierto(*d);
    // A deleted current row counts as no row until the cursor is moved.
    if (d->pos < 0 || d->pos >= d->Cuantas() || d->borrada)
        throw ErrorBD(3021, QStringLiteral("No hay registro actual"));
}

// This is the slow path for Field(int) when the inline reading does not apply. It raises for a
// closed result, no current row, a deleted row or a bad index, and while editing it serves the
// edit buffer.
const QVariant& Recordset::campoFueraDeFila(int i) const
{
    exigirFila();
    if (i < 0 || i >= d->campos.size())
        throw ErrorBD(3265, QStringLiteral("No existe el campo número %1").arg(i));
    if (d->editando)
        return d->bufer.at(i);
    if (d->crudas)
        return d->LeerCrudo(i);
    return d->filas.at(d->pos).at(i);
}

const QVariant& Recordset::Field(const QString& nombre) const
{
    const int i = FieldIndex(nombre);
    if (i < 0)
        throw ErrorBD(3265, QStringLiteral("No existe el campo %1 en el resultado").arg(nombre));
    // While editing, a value read by name comes from the buffer and needs only an open result, so
    // values set after AddNew can be read back by name.
    if (d->editando) {
        exigirAbierto(*d);
        return d->bufer.at(i);
    }
    return Field(i);
}

namespace {

QString textoDe(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Text is read first with a point as decimal mark, then with the comma turned into a point: "12,5"
// gives 12.5. Text that is still unreadable gives 0.
double dobleDe(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        double x = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            x = QString(v.toString()).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        return ok ? x : 0;
    }
    return v.toDouble();
}

// Doubles and numeric text are rounded, not cut: 2.7 gives 3 and "2,7" gives 3.
qlonglong enteroDe(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    if (v.typeId() == QMetaType::QString)
        return qRound64(dobleDe(v));
    return v.toLongLong();
}

// Text is true for "true" or "verdadero" in any case, or for a number other than 0. "false", "no"
// or "" are false.
bool boolDe(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double x = s.toDouble(&ok);
        return ok && x != 0;
    }
    return v.toDouble() != 0;
}

} // namespace

QString Recordset::Texto(const QString& nombre) const { return textoDe(Field(nombre)); }
double Recordset::Doble(const QString& nombre) const { return dobleDe(Field(nombre)); }
qlonglong Recordset::Entero(const QString& nombre) const { return enteroDe(Field(nombre)); }
bool Recordset::Bool(const QString& nombre) const { return boolDe(Field(nombre)); }
QString Recordset::Texto(int i) const { return textoDe(Field(i)); }
double Recordset::Doble(int i) const { return dobleDe(Field(i)); }
qlonglong Recordset::Entero(int i) const { return enteroDe(Field(i)); }
bool Recordset::Bool(int i) const { return boolDe(Field(i)); }

const QVector<QVariantList>& Recordset::Filas() const
{
    d->Convertir();
    return d->filas;
}
QStringList Recordset::Campos() const { return d->campos; }

// This does not check for a primary key; writes still raise without one.
bool Recordset::Actualizable() const { return d->conn && !d->tabla.isEmpty(); }

static void exigirActualizable(const Recordset::Datos& d)
{
    if (!d.conn || d.tabla.isEmpty())
        throw ErrorBD(3251, QStringLiteral("El resultado no se puede actualizar"));
    if (d.clave.isEmpty())
        throw ErrorBD(3251, QStringLiteral("La tabla %1 no tiene clave primaria: el resultado no se puede actualizar").arg(d.tabla));
}

void Recordset::setField(const QString& nombre, const QVariant& valor)
{
    exigirAbierto(*d);
    exigirActualizable(*d);
    const int i = FieldIndex(nombre);
    if (i < 0)
        throw ErrorBD(3265, QStringLiteral("No existe el campo %1 en el resultado").arg(nombre));
    // The first change to a row copies the current row into the buffer, converting raw rows first
    // so that filas exists, and starts an all-false change mask. Later calls, and calls after
    // AddNew, only set and mark.
    if (!d->editando) {
        exigirFila();
        d->Convertir();
        d->bufer = d->filas.at(d->pos);
        d->cambiado = QVector<bool>(d->campos.size(), false);
        d->editando = true;
        d->nueva = false;
    }
    d->bufer[i] = valor;
    d->cambiado[i] = true;
}

void Recordset::AddNew()
{
    exigirAbierto(*d);
    exigirActualizable(*d);
    // A pending edit is written before a new row is started.
    if (d->editando)
        Update();
    d->Convertir();
    d->bufer = QVariantList();
    for (int i = 0; i < d->campos.size(); ++i)
        d->bufer << QVariant();
    d->cambiado = QVector<bool>(d->campos.size(), false);
    d->editando = true;
    d->nueva = true;
}

// The buffer is left as it is; with editando off it is no longer read.
void Recordset::CancelUpdate()
{
    d->editando = false;
    d->nueva = false;
}

void Recordset::Update()
{
    exigirAbierto(*d);
    // Calling this with nothing being edited does nothing.
    if (!d->editando)
        return;
    exigirActualizable(*d);
    const int ic = FieldIndex(d->clave);
    if (ic < 0)
        throw ErrorBD(3251, QStringLiteral("El resultado no incluye la clave %1 de la tabla %2").arg(d->clave, d->tabla));
    QStringList columnas;
    Parametros valores;
    // Only the columns marked by setField are sent, so columns left alone keep their stored values
    // or their defaults.
    for (int i = 0; i < d->campos.size(); ++i)
        if (d->cambiado[i]) {
            columnas << d->campos.at(i);
            valores << d->bufer.at(i);
        }
    if (d->nueva) {
        qlonglong id;
        // A new row with nothing set is inserted with the table's defaults.
        if (columnas.isEmpty()) {
            id = d->conn->Insert(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(d->tabla));
        } else {
            QStringList marcas;
            for (int i = 0; i < columnas.size(); ++i)
                marcas << QStringLiteral("?");
            id = d->conn->Insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(d->tabla, columnas.join(QLatin1String(", ")), marcas.join(QLatin1String(", "))),
                                 valores);
        }
        // If the key column was set, that value finds the new row; otherwise the value Insert
        // returned is used.
        QVariant clave = d->cambiado[ic] ? d->bufer.at(ic) : QVariant(id);
        // Read the stored row back so that defaults and the new key show.
        Recordset fila = d->conn->Query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(d->tabla, d->clave), {clave});
        QVariantList nueva = d->bufer;
        // If the read back finds nothing, the row is kept as it was buffered.
        if (!fila.Eof())
            for (int i = 0; i < d->campos.size(); ++i) {
                const int j = fila.FieldIndex(d->campos.at(i));
                if (j >= 0)
                    nueva[i] = fila.Field(j);
            }
        // The new row is appended at the end and becomes current, wherever the cursor stood
        // before.
        d->filas.push_back(nueva);
        d->pos = int(d->filas.size()) - 1;
    } else if (!columnas.isEmpty()) {
        QStringList sets;
        for (const auto& c : columnas)
            sets << c + QStringLiteral(" = ?");
        // The key is taken from the stored row, not the buffer, so a changed key still finds the
        // old row. The values line up with the question marks: the set columns, then the key.
        valores << d->filas.at(d->pos).at(ic);
        d->conn->comando(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(d->tabla, sets.join(QLatin1String(", ")), d->clave), valores);
        d->filas[d->pos] = d->bufer;
    }
    d->editando = false;
    d->nueva = false;
}

void Recordset::Delete()
{
    // A current row is needed even to drop an unsaved new one.
    exigirFila();
    exigirActualizable(*d);
    d->Convertir();
    // An edit to an existing row is dropped and the row is then deleted. A row being added is only
    // dropped, since it was never written.
    if (d->editando) {
        const bool nueva = d->nueva;
        CancelUpdate();
        if (nueva)
            return;
    }
    const int ic = FieldIndex(d->clave);
    if (ic < 0)
        throw ErrorBD(3251, QStringLiteral("El resultado no incluye la clave %1 de la tabla %2").arg(d->clave, d->tabla));
    d->conn->comando(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(d->tabla, d->clave), {d->filas.at(d->pos).at(ic)});
    d->filas.removeAt(d->pos);
    // The removed row's place now holds the next one. borrada keeps reads away from it until a
    // move.
    d->borrada = true;
}
