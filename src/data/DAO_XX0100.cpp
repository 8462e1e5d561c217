/*
 * Keeps the program's settings as rows of XX0100, where Nombre names a single setting or starts a
 * family (payment means, printers, price lists, taxes, discounts, blocks), Descripcion usually
 * holds the value, and Vr and Vr2 hold a code or number. Readers query through the shared
 * ConnAdmin, walk the result and close it with CerrarRs. Where the order or shape cannot come from
 * SQL, rows are sorted or pivoted in code and handed back as an in-memory Recordset. Values longer
 * than a row are split into numbered 50-character rows and joined back by number, and writes of
 * several rows run inside EnTransaccion. Many list readers return one empty element instead of an
 * empty list, and registering a unit needs a conversion callback installed first with
 * setRegistroConversion.
 */
#include "data/DAO_XX0100.h"
#include "data/Busqueda.h"
#include "data/Esquema.h"
#include "data/Interlocutor.h"
#include "data/RstADO.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "data/Runtime.h"
#include "data/ImpresorasSistema.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>

// The settings table. Id keeps the order in which rows were written (families are read in that
// order) and is the key the updatable results need; it goes last so that a row copied column
// by column keeps the columns of the settings in their usual order.
static const RegistroEsquema registroAjustes(QStringLiteral("ajustes"), 10, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE XX0100 (Nombre {TEXTO}, Descripcion {TEXTO}, Vr {TEXTO}, Vr2 {DOBLE} DEFAULT 0, "
            "visible {BOOL} DEFAULT 0, Usuario {TEXTO}, acceso {TEXTO}, Imagen {BINARIO}, Id {ID})"));
        // Lookups here filter on Nombre, either by exact name or by name prefix.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX XX0100_Nombre ON XX0100 (Nombre)"));
        // The payment means a new database must hold: cash, the permanent means (code 0, first
        // at the till), and free slots named "Ninguno" that the configuration panel lets the
        // owner name and activate (it never adds rows of its own).
        c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2, visible) VALUES (?, ?, ?, 0, 1)"),
                  {QStringLiteral("Medios de Pago Efectivo"), QStringLiteral("Efectivo"), QStringLiteral("0")});
        // With cash at code 0, this gives a new database ten payment rows, codes 0 through 9, of
        // which only cash is visible.
        for (int codigo = 1; codigo <= 9; ++codigo)
            c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2, visible) VALUES (?, ?, ?, 0, 0)"),
                      {QStringLiteral("Medios de Pago Tarjeta"), QStringLiteral("Ninguno"), QString::number(codigo)});
    },
});

namespace {


// A read-only result built here (a list sorted or pivoted in code).
Recordset resultado(const QStringList& campos, QVector<QVariantList> filas)
{
    auto d = QSharedPointer<Recordset::Datos>::create();
    // Marked open so callers can walk it with Eof and MoveNext like a query's result; the rows are
    // moved in, not copied.
    d->abierto = true;
    d->campos = campos;
    d->filas = std::move(filas);
    return Recordset(d);
}

QStringList unoVacio(QStringList l)
{
    // An empty list gets one empty string so that callers always receive at least one element,
    // e.g. no units gives [""].
    if (l.isEmpty())
        l << QString();
    return l;
}

QStringList columnaTexto(const QString& sql, const Parametros& p, const QString& columna)
{
    // Reads one column of every row as text, in the query's order, and closes the result before
    // returning.
    Recordset rs = ConnAdmin->Query(sql, p);
    QStringList l;
    for (; !rs.Eof(); rs.MoveNext())
        l << rs.Texto(columna);
    CerrarRs(rs);
    return l;
}

// The order of these columns is the order of the indexes filaDe reads, 0 for Nombre through 7 for
// Imagen; changing one means changing the other.
const QString columnasFila = QStringLiteral("Nombre, Descripcion, Vr, Vr2, visible, Usuario, acceso, Imagen");

FilaXX0100 filaDe(const Recordset& rs)
{
    return FilaXX0100{rs.Texto(0), rs.Texto(1), rs.Texto(2), rs.Doble(3), rs.Bool(4), rs.Texto(5), rs.Texto(6), rs.Field(7).toByteArray()};
}

bool empiezaCon(const FilaXX0100& f, QLatin1String prefijo)
{
    // The comparison ignores case, so a row named "medios de pago tarjeta" belongs to the "Medios
    // de Pago" family.
    return f.nombre.startsWith(prefijo, Qt::CaseInsensitive);
}

// Number text of a value, as the original's CStr gave it with the Colombian decimal comma.
QString textoNumero(double x)
{
    // Fifteen significant digits keep ordinary values short, e.g. 2.5 gives "2,5" and 1000 gives
    // "1000".
    return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool numeroDe(const QString& texto, double& x)
{
    // x is left untouched when the text is not a number, so both callers here set it to 0
    // beforehand.
    const auto n = NumeroDeTexto(texto);
    if (n)
        x = *n;
    return n.has_value();
}

// Hours 0 to 4 count as 24 to 28, so that a window past midnight keeps its order.
QString horaBloqueo(const QString& hora)
{
    bool ok = false;
    const int h = hora.trimmed().toInt(&ok);
    // Text that is not a whole number, or lies outside 0 to 4, comes back exactly as given, spaces
    // included; e.g. " 3" gives "27", while "22" stays "22".
    if (ok && h >= 0 && h <= 4)
        return QString::number(h + 24);
    return hora;
}

} // namespace

// ---- Long values ---------------------------------------------------------------------------

int DAO_XX0100::NumeroParteLarga(const QString& nombre, const QString& nombreFila)
{
    // The row's name must begin with nombre, ignoring case. For "Pie": "Pie" gives 1, "pie 3"
    // gives 3, and "Pie3" or "Pied 2" give -1.
    if (nombreFila.size() < nombre.size() || nombreFila.left(nombre.size()).compare(nombre, Qt::CaseInsensitive) != 0)
        return -1;
    const QString resto = nombreFila.mid(nombre.size());
    // The bare name counts as part 1, so a value stored in a single row is still read back.
    if (resto.isEmpty())
        return 1;
    // After the name there must be at least one space and then only digits; any other ending
    // belongs to a different setting.
    static const QRegularExpression numero(QStringLiteral("^ +([0-9]+)$"));
    const auto m = numero.match(resto);
    if (!m.hasMatch())
        return -1;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    // Digits too large for an int make toInt fail, so such a row is treated as not a part.
    return ok ? n : -1;
}

QStringList DAO_XX0100::PartirValorLargo(const QString& valor)
{
    // 50 characters a row: a character outside the basic plane is one character, not two.
    QStringList partes;
    QString actual;
    int n = 0;
    for (int i = 0; i < valor.size(); ++i) {
        actual += valor.at(i);
        // A surrogate pair is always taken whole, so no part ends between its halves; an unpaired
        // surrogate counts as one character on its own.
        if (valor.at(i).isHighSurrogate() && i + 1 < valor.size() && valor.at(i + 1).isLowSurrogate())
            actual += valor.at(++i);
        if (++n == 50) {
            partes << actual;
            actual.clear();
            n = 0;
        }
    }
    // The shorter last part is kept, and an empty value gives no parts; e.g. 120 characters give
    // parts of 50, 50 and 20.
    if (n > 0)
        partes << actual;
    return partes;
}

QString DAO_XX0100::UnirValorLargo(const QString& nombre, const QVector<QPair<QString, QString>>& filas)
{
    QVector<QPair<int, int>> orden;   // (number, position in write order)
    for (int i = 0; i < filas.size(); ++i) {
        const int n = NumeroParteLarga(nombre, filas.at(i).first);
        if (n >= 0)
            orden.append({n, i});
    }
    // Sorting the pairs by number and then by position puts "x 2" before "x 10". For two rows with
    // one number, such as "x" and "x 1", the one written first comes first.
    std::stable_sort(orden.begin(), orden.end());
    QString valor;
    for (const auto& o : orden)
        valor += filas.at(o.second).second;
    return valor;
}

QString DAO_XX0100::UnirValorLargo(const QString& nombre, const QVector<FilaXX0100>& filas)
{
    // Keeps only the rows that are parts of nombre and passes each name with its Descripcion on to
    // the pair overload.
    QVector<QPair<QString, QString>> partes;
    for (const FilaXX0100& f : filas)
        if (NumeroParteLarga(nombre, f.nombre) >= 0)
            partes.append({f.nombre, f.descripcion});
    return UnirValorLargo(nombre, partes);
}

QString DAO_XX0100::getLongVariable(const QString& nombre)
{
    // FilasDe brings every row whose name begins with nombre, including longer names of other
    // settings; UnirValorLargo keeps only the bare name and its numbered parts.
    return UnirValorLargo(nombre, FilasDe(nombre));
}

void DAO_XX0100::setLongVariable(const QString& nombre, const QString& valor)
{
    clsConnAdmin& c = *ConnAdmin;
    // The old parts are deleted and the new ones inserted within one transaction, so the value's
    // rows change together.
    EnTransaccion(c, [&] {
        // Only the numbered rows of this value: a longer name that begins with it is another setting.
        Recordset rs = c.Query(QStringLiteral("SELECT Id, Nombre FROM XX0100 WHERE ") + Busqueda::Condicion({QStringLiteral("Nombre")}),
                               {Busqueda::EmpiezaCon(nombre)});
        for (; !rs.Eof(); rs.MoveNext())
            if (NumeroParteLarga(nombre, rs.Texto(QStringLiteral("Nombre"))) >= 0)
                c.comando(QStringLiteral("DELETE FROM XX0100 WHERE Id = ?"), {rs.Field(QStringLiteral("Id"))});
        CerrarRs(rs);
        // Parts are written as "nombre 1", "nombre 2" and so on, with the space NumeroParteLarga
        // expects. An empty value writes no rows, so getLongVariable then returns an empty string.
        const QStringList partes = PartirValorLargo(valor);
        for (int i = 0; i < partes.size(); ++i)
            c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                      {nombre + QLatin1Char(' ') + QString::number(i + 1), partes.at(i)});
    });
}

// ---- Single settings -----------------------------------------------------------------------

QString DAO_XX0100::getVariable(const QString& nombre)
{
    // When several rows share the name, the first one written wins; a missing row gives a null
    // QString.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ? ORDER BY Id LIMIT 1"), {nombre});
    const QString v = rs.Eof() ? QString() : rs.Texto(QStringLiteral("Descripcion"));
    CerrarRs(rs);
    return v;
}

QString DAO_XX0100::ObtenerVariable(const QString& nombre)
{
    return getVariable(nombre);
}

QString DAO_XX0100::obtener_clave()
{
    return getVariable(QStringLiteral("Clave"));
}

// With an empty description only the name filters the rows; otherwise the trimmed description must
// match too. The column name goes into the SQL text, and the callers here pass only fixed column
// names.
static Recordset filaDe(const QString& columna, const QString& nombre, const QString& descripcion)
{
    if (descripcion.isEmpty())
        return ConnAdmin->Query(QStringLiteral("SELECT %1 FROM XX0100 WHERE Nombre = ? ORDER BY Id LIMIT 1").arg(columna), {nombre});
    return ConnAdmin->Query(QStringLiteral("SELECT %1 FROM XX0100 WHERE Nombre = ? AND Descripcion = ? ORDER BY Id LIMIT 1").arg(columna),
                            {nombre, descripcion.trimmed()});
}

QString DAO_XX0100::getValor(const QString& nombre, const QString& descripcion)
{
    Recordset rs = filaDe(QStringLiteral("Vr"), nombre, descripcion);
    const QString v = rs.Eof() ? QString() : rs.Texto(QStringLiteral("Vr"));
    CerrarRs(rs);
    return v;
}

double DAO_XX0100::getVr2(const QString& nombre, const QString& descripcion)
{
    Recordset rs = filaDe(QStringLiteral("Vr2"), nombre, descripcion);
    // A missing row reads as 0, so a stored 0 and a missing row look the same to callers.
    const double v = rs.Eof() ? 0 : rs.Doble(QStringLiteral("Vr2"));
    CerrarRs(rs);
    return v;
}

bool DAO_XX0100::EsVisible(const QString& nombre)
{
    Recordset rs = filaDe(QStringLiteral("visible"), nombre, QString());
    // A missing row reads as not visible.
    const bool v = !rs.Eof() && rs.Bool(QStringLiteral("visible"));
    CerrarRs(rs);
    return v;
}

void DAO_XX0100::setVariable(const QString& nombre, const QString& valor, const QString& vr, int vr2)
{
    clsConnAdmin& c = *ConnAdmin;
    // Null strings become empty strings, so the values bound below are empty text rather than
    // null.
    const QString valorTexto = valor.isNull() ? QStringLiteral("") : valor;
    const QString vrTexto = vr.isNull() ? QStringLiteral("") : vr;
    // The key is chosen by case. A nonzero vr2 matches on name, description and vr. An empty vr
    // matches on name alone. Otherwise the match is on name and description. Each case updates
    // first and inserts only when no row changed.
    if (vr2 != 0) {
        // A family row keyed by name, value and second value.
        const int n = c.comando(QStringLiteral("UPDATE XX0100 SET Descripcion = ?, Vr = ?, Vr2 = ? WHERE Nombre = ? AND Descripcion = ? AND Vr = ?"),
                                {valorTexto, vrTexto, vr2, nombre, valorTexto, vrTexto});
        if (n == 0)
            c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES (?, ?, ?, ?)"),
                      {nombre, valorTexto, vrTexto, vr2});
    } else if (vrTexto.isEmpty()) {
        // A plain setting, overwritten in place.
        const int n = c.comando(QStringLiteral("UPDATE XX0100 SET Descripcion = ?, Vr = ' ', Vr2 = 0 WHERE Nombre = ?"),
                                {valorTexto, nombre});
        if (n == 0)
            c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"), {nombre, valorTexto});
    } else {
        // A family row keyed by name and value.
        const int n = c.comando(QStringLiteral("UPDATE XX0100 SET Descripcion = ?, Vr = ?, Vr2 = 0 WHERE Descripcion = ? AND Nombre = ?"),
                                {valorTexto, vrTexto, valorTexto, nombre});
        if (n == 0)
            c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES (?, ?, ?, 0)"),
                      {nombre, valorTexto, vrTexto});
    }
}

void DAO_XX0100::SetVisible(const QString& nombre, bool visible)
{
    // Every row with this name is changed, so a family sharing one name is shown or hidden as a
    // whole.
    ConnAdmin->comando(QStringLiteral("UPDATE XX0100 SET visible = ? WHERE Nombre = ?"), {visible, nombre});
}

bool DAO_XX0100::GuardarVariableII(const QString& nombre, const QString& valor)
{
    // Only the first row by Id gets its Vr set. A false result means no row has this name, and in
    // that case nothing is created.
    Recordset rs = ConnAdmin->QueryUpdate(QStringLiteral("SELECT * FROM XX0100 WHERE Nombre = ? ORDER BY Id"), {nombre});
    if (rs.Eof()) {
        CerrarRs(rs);
        return false;
    }
    rs.setField(QStringLiteral("Vr"), valor);
    rs.Update();
    CerrarRs(rs);
    return true;
}

Recordset DAO_XX0100::getAllRs()
{
    // Returns every column, in the order the schema creates them with Id last, and the rows in
    // write order.
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM XX0100 ORDER BY Id"));
}

// ---- Working date and tax regime -----------------------------------------------------------

void DAO_XX0100::CambiarRegimen(const QString& regimen)
{
    // Every product gets IMPX 1 for exactly "Comun" and 0 for any other text, compared with case,
    // and every product is marked ACTUALIZA 'X'.
    ConnAdmin->comando(QStringLiteral("UPDATE PRODUCTOS SET IMPX = ?, ACTUALIZA = 'X'"),
                       {regimen == QLatin1String("Comun") ? 1 : 0});
}

// ---- Inventory categories and units --------------------------------------------------------

Recordset DAO_XX0100::getListaCategoriaInventarioRs()
{
    // "Inventario" + n, by n as a number (10 after 9); rows without a number go last.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, Descripcion FROM XX0100 WHERE Nombre LIKE 'Inventario%' ORDER BY Id"));
    struct Fila { bool numerica; double n; int pos; QVariant descripcion; };
    QVector<Fila> filas;
    for (int pos = 0; !rs.Eof(); rs.MoveNext(), ++pos) {
        double n = 0;
        // mid(10) skips the ten letters of "Inventario", so "Inventario12" sorts by 12; when the
        // rest is not a number, the row counts as non-numeric.
        const bool ok = numeroDe(rs.Texto(QStringLiteral("Nombre")).mid(10), n);
        filas.append({ok, n, pos, rs.Field(QStringLiteral("Descripcion"))});
    }
    CerrarRs(rs);
    // Numeric rows come first, ordered by n. Two non-numeric rows, or two with one number, are
    // neither less than the other, so stable_sort keeps them in Id order.
    std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) {
        if (a.numerica != b.numerica)
            return a.numerica;
        return a.numerica && a.n < b.n;
    });
    QVector<QVariantList> datos;
    for (const auto& f : filas)
        datos.append({f.descripcion});
    // The result carries only Descripcion, because the order was decided here and not in SQL.
    return resultado({QStringLiteral("Descripcion")}, datos);
}

QStringList DAO_XX0100::getListaCategoriaInventario()
{
    Recordset rs = getListaCategoriaInventarioRs();
    QStringList l;
    for (; !rs.Eof(); rs.MoveNext())
        l << rs.Texto(QStringLiteral("Descripcion"));
    CerrarRs(rs);
    return unoVacio(l);
}

QStringList DAO_XX0100::lista_categoria_inv()
{
    return getListaCategoriaInventario();
}

void DAO_XX0100::LimpiarTipoInventarios()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
}

QStringList DAO_XX0100::lista_unidades()
{
    // These are the units stored by registrar_unidad and AgregarMedidaReceta, in the order they
    // were added.
    return unoVacio(columnaTexto(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ? ORDER BY Id"),
                                 {QStringLiteral("Medida Insumos Recetas")}, QStringLiteral("Descripcion")));
}

namespace dao_xx0100 {
DAO_XX0100::RegistroConversion& registroConversion()
{
    // A function-local static holds the callback from its first use. setRegistroConversion
    // replaces it, and registrar_unidad copies it before each use.
    static DAO_XX0100::RegistroConversion r;
    return r;
}
} // namespace dao_xx0100

void DAO_XX0100::setRegistroConversion(RegistroConversion registrar)
{
    dao_xx0100::registroConversion() = std::move(registrar);
}

bool DAO_XX0100::registrar_unidad(const QString& unidad, double cantidad, const QString& medida)
{
    // A copy is taken, so a later setRegistroConversion call does not change the callback already
    // in use here.
    const RegistroConversion registrar = dao_xx0100::registroConversion();
    // Without a callback the method throws before anything is written.
    if (!registrar)
        throw ErrorBD(-12, QStringLiteral("No se puede registrar la unidad %1: falta el registro de conversiones").arg(unidad));
    // The unit and its conversion are stored together or not at all.
    bool ok = false;
    EnTransaccion(*ConnAdmin, [&] {
        // The unit is stored in uppercase with Vr "MiR", and the callback also gets the unit and
        // the measure in uppercase.
        ConnAdmin->comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, ?, ?)"),
                           {QStringLiteral("Medida Insumos Recetas"), unidad.toUpper(), QStringLiteral("MiR")});
        // ok carries the callback's answer out of the lambda to the caller.
        ok = registrar(unidad.toUpper(), cantidad, medida.toUpper());
    });
    return ok;
}

QStringList DAO_XX0100::ListaMedidaInsumosReceta(const QString& medida)
{
    // Each unit appears once, in alphabetical order; passing a measure narrows the list to the
    // units converted to it.
    if (medida.isEmpty())
        return unoVacio(columnaTexto(QStringLiteral("SELECT Unidad FROM CONVERSION GROUP BY Unidad ORDER BY Unidad"), {},
                                     QStringLiteral("Unidad")));
    return unoVacio(columnaTexto(QStringLiteral("SELECT Unidad FROM CONVERSION WHERE Medida = ? GROUP BY Unidad ORDER BY Unidad"),
                                 {medida}, QStringLiteral("Unidad")));
}

Recordset DAO_XX0100::TablaMedidas(const QString& tipo, const QString& unidad)
{
    // With a unit, the method returns that unit's raw rows, one per measure, and ignores tipo.
    if (!unidad.isEmpty())
        return ConnAdmin->Query(QStringLiteral("SELECT Medida, Cantidad FROM CONVERSION WHERE Unidad = ?"), {unidad});
    // Every unit against every measure, each cell the summed quantity as text.
    Recordset rs = tipo.isEmpty()
        ? ConnAdmin->Query(QStringLiteral("SELECT Unidad, Medida, SUM(Cantidad) AS Total FROM CONVERSION GROUP BY Unidad, Medida ORDER BY Unidad, Medida"))
        : ConnAdmin->Query(QStringLiteral("SELECT Unidad, Medida, SUM(Cantidad) AS Total FROM CONVERSION WHERE Tipo = ? GROUP BY Unidad, Medida ORDER BY Unidad, Medida"),
                           {tipo});
    QStringList unidades, medidas;
    QHash<QPair<QString, QString>, QVariant> celdas;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString u = rs.Texto(QStringLiteral("Unidad"));
        const QString m = rs.Texto(QStringLiteral("Medida"));
        // The rows arrive ordered by unit, so comparing with the last unit is enough to list each
        // unit once.
        if (unidades.isEmpty() || unidades.last() != u)
            unidades << u;
        if (!medidas.contains(m))
            medidas << m;
        const QVariant t = rs.Field(QStringLiteral("Total"));
        // Sums are stored as text with a decimal comma, and a NULL sum stays null.
        celdas.insert({u, m}, t.isNull() ? QVariant() : QVariant(textoNumero(t.toDouble())));
    }
    CerrarRs(rs);
    // The measure columns are sorted alphabetically, ignoring case.
    std::sort(medidas.begin(), medidas.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QVector<QVariantList> filas;
    for (const QString& u : unidades) {
        QVariantList f{u};
        for (const QString& m : medidas) {
            QVariant v = celdas.value({u, m});
            // With a type, missing cells read "0"; without one they stay null. E.g. rows
            // (KG,G,1000) and (LB,ML,5) with a type give KG|1000|0 and LB|0|5.
            if (v.isNull() && !tipo.isEmpty())
                v = QStringLiteral("0");
            f << v;
        }
        filas.append(f);
    }
    return resultado(QStringList{QStringLiteral("CONVENRSION")} + medidas, filas);
}

// ---- Taxes, price lists, branch --------------------------------------------------------------

Recordset DAO_XX0100::lista_Tipos_Impuesto()
{
    // A database error is shown to the user and turned into an empty Recordset instead of being
    // thrown. The GROUP BY drops duplicate rows.
    try {
        return ConnAdmin->Query(QStringLiteral(
            "SELECT Nombre, Descripcion, Vr FROM XX0100 WHERE Nombre LIKE 'Impuesto%' GROUP BY Nombre, Descripcion, Vr ORDER BY Nombre"));
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error XX0100 lista Tipos Impuesto"));
        return Recordset();
    }
}

QStringList DAO_XX0100::ListaPreciosDe(const QStringList& descripciones)
{
    // The list always has six entries, and the unused ones are empty strings.
    QStringList nombres(6);
    // With no rows the list is "Precio Base", "Precio 1" to "Precio 4", and an empty sixth entry.
    if (descripciones.isEmpty()) {
        nombres[0] = QStringLiteral("Precio Base");
        for (int i = 1; i <= 4; ++i)
            nombres[i] = QStringLiteral("Precio %1").arg(i);
        return nombres;
    }
    // A seventh row has no place: there are six lists at most.
    for (int i = 0; i < descripciones.size() && i < 6; ++i) {
        const QString& d = descripciones.at(i);
        // An empty description falls back to its position's default; e.g. ["Mayorista", ""] gives
        // "Mayorista", "Precio 1", then four empty entries.
        nombres[i] = !d.isEmpty() ? d : (i == 0 ? QStringLiteral("Precio Base") : QStringLiteral("Precio %1").arg(i));
    }
    return nombres;
}

QStringList DAO_XX0100::ListaPreciosDe(const QVector<FilaXX0100>& filas)
{
    // The price rows are taken in the order FilasDe returns them, filtered again by the same
    // prefix ignoring case.
    QStringList d;
    for (const FilaXX0100& f : filas)
        if (empiezaCon(f, QLatin1String("Precio")))
            d << f.descripcion;
    return ListaPreciosDe(d);
}

QStringList DAO_XX0100::getListaPrecios()
{
    return ListaPreciosDe(FilasDe(QStringLiteral("Precio")));
}

QString DAO_XX0100::getNombreSucursal(const QString& codigo)
{
    // Returns the first SUCYAGEN row with that code by ID, or a null string when there is none.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM SUCYAGEN WHERE IdSyA = ? ORDER BY ID LIMIT 1"), {codigo});
    const QString n = rs.Eof() ? QString() : rs.Texto(QStringLiteral("Nombre"));
    CerrarRs(rs);
    return n;
}

// ---- Payment means -------------------------------------------------------------------------

QVector<RegistroMedioPago> DAO_XX0100::getMediosPago(bool soloVisibles)
{
    return MediosPagoDe(FilasDe(QStringLiteral("Medios de Pago")), soloVisibles);
}

QVector<RegistroMedioPago> DAO_XX0100::MediosPagoDe(const QVector<FilaXX0100>& filas, bool soloVisibles)
{
    // The pointers point into filas and are used only until the records are copied below, while
    // filas is still alive.
    struct Fila { double codigo; const FilaXX0100* f; };
    QVector<Fila> orden;
    for (const FilaXX0100& f : filas) {
        // Hidden rows are dropped only when soloVisibles is set.
        if ((soloVisibles && !f.visible) || !empiezaCon(f, QLatin1String("Medios de Pago")))
            continue;
        double codigo = 0;
        // A code that is not a number sorts as 0.
        numeroDe(f.vr, codigo);
        orden.append({codigo, &f});
    }
    // By the code's numeric value (2 before 10); rows of one code keep their order.
    std::stable_sort(orden.begin(), orden.end(), [](const Fila& a, const Fila& b) { return a.codigo < b.codigo; });
    QVector<RegistroMedioPago> medios;
    medios.reserve(orden.size());
    for (const auto& o : orden) {
        RegistroMedioPago r;
        r.Nombre = o.f->nombre;
        r.Descripcion = o.f->descripcion;
        r.Visible = o.f->visible;
        r.Vr = o.f->vr;
        r.Vr2 = o.f->vr2;
        r.Usuario = o.f->usuario;
        r.Imagen = o.f->imagen;
        r.Acceso = o.f->acceso;
        medios.append(std::move(r));
    }
    // An empty result gets one default record, so callers always receive at least one element.
    if (medios.isEmpty())
        medios.append(RegistroMedioPago());
    return medios;
}

void DAO_XX0100::ModificarMedioPago(const RegistroMedioPago& medio)
{
    // Read the picture first: a file that cannot be read changes nothing.
    QByteArray imagen;
    if (!medio.RutaImagen.isEmpty()) {
        QFile f(medio.RutaImagen);
        if (!f.open(QIODevice::ReadOnly))
            throw ErrorBD(-10, QStringLiteral("No se pudo leer la imagen %1: %2").arg(medio.RutaImagen, f.errorString()));
        imagen = f.readAll();
    }
    // Only "Medios de Pago Tarjeta" rows are matched, by code, and the first one by Id is changed.
    // When none matches, nothing is written.
    Recordset rs = ConnAdmin->QueryUpdate(QStringLiteral("SELECT * FROM XX0100 WHERE Nombre = ? AND Vr = ? ORDER BY Id"),
                                          {QStringLiteral("Medios de Pago Tarjeta"), medio.Vr});
    if (!rs.Eof()) {
        rs.setField(QStringLiteral("Descripcion"), medio.Descripcion);
        rs.setField(QStringLiteral("Vr2"), medio.Vr2);
        rs.setField(QStringLiteral("Usuario"), medio.Usuario);
        rs.setField(QStringLiteral("visible"), medio.Visible);
        rs.setField(QStringLiteral("acceso"), medio.Acceso);
        // Without a new path, the stored picture is kept.
        if (!medio.RutaImagen.isEmpty())
            rs.setField(QStringLiteral("Imagen"), imagen);
        rs.Update();
    }
    CerrarRs(rs);
}

// ---- Printers of the business lines ---------------------------------------------------------

Recordset DAO_XX0100::RsListaImpresoras()
{
    // SUBSTR from position 9 drops the eight characters of "IMPRIME ", leaving the business line
    // in Negocio.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT SUBSTR(Nombre, 9) AS Negocio, Descripcion, Vr FROM XX0100 WHERE Nombre LIKE 'IMPRIME%' ORDER BY Id"));
}

bool DAO_XX0100::listaImpresorasVacia()
{
    // Only whether a row exists matters, so one row is enough.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Id FROM XX0100 WHERE Nombre LIKE 'IMPRIME%' LIMIT 1"));
    const bool vacia = rs.Eof();
    CerrarRs(rs);
    return vacia;
}

void DAO_XX0100::InicializarImpresoras()
{
    // Without a printer nothing is deleted.
    const QString primera = ListaImpresorasSistema().PrimeraInstalada();
    if (primera.isEmpty())
        throw ErrorBD(-11, QStringLiteral("No hay impresoras instaladas: no se puede reiniciar la lista de impresoras"));
    InicializarImpresoras(primera);
}

void DAO_XX0100::InicializarImpresoras(const QString& impresora)
{
    clsConnAdmin& c = *ConnAdmin;
    // The old rows are deleted and one row per business line is inserted within one transaction,
    // with the printer in both Descripcion and Vr. E.g. a business "BAR" gives "IMPRIME BAR".
    // Names of two characters or fewer are skipped.
    EnTransaccion(c, [&] {
        c.comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'IMPRIME%'"));
        const QStringList negocios = columnaTexto(
            QStringLiteral("SELECT Negocio FROM PRODUCTOS WHERE LENGTH(Negocio) > 2 GROUP BY Negocio ORDER BY Negocio"), {},
            QStringLiteral("Negocio"));
        for (const QString& negocio : negocios)
            c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, ?, ?)"),
                      {QStringLiteral("IMPRIME ") + negocio, impresora, impresora});
    });
}

// ---- Courtesies, happy hour, agreements, blocking --------------------------------------------

QStringList DAO_XX0100::getConceptosCortesias()
{
    const QStringList l = columnaTexto(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre LIKE 'Cortesia%' ORDER BY Id"), {},
                                       QStringLiteral("Descripcion"));
    // When there are no rows, the defaults are returned but not written.
    if (l.isEmpty())
        return {QStringLiteral("Cortesia"), QStringLiteral("Consumo Administrativo"), QStringLiteral("Consumo Empleados")};
    return l;
}

void DAO_XX0100::LimpiarConceptosCortesias()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Cortesia%'"));
}

void DAO_XX0100::LimpiarHoraFelizDia()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Hora Feliz Dia%'"));
}

QStringList DAO_XX0100::getCategoriasHoraFeliz()
{
    QStringList l;
    // mid(4) drops "HFC ", e.g. "HFC Bebidas" gives "Bebidas".
    for (const QString& n : columnaTexto(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'HFC %' ORDER BY Id"), {},
                                         QStringLiteral("Nombre")))
        l << n.mid(4);
    return unoVacio(l);
}

void DAO_XX0100::LimpiarHoraFelizCategoria()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'HFC%'"));
}

QStringList DAO_XX0100::getCategoriasDtoConvenio(const QString& convenio)
{
    QStringList l;
    // Rows are found by the exact name "DtoCC " plus the trimmed agreement, and each description
    // is trimmed.
    for (const QString& d : columnaTexto(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ? ORDER BY Id"),
                                         {QStringLiteral("DtoCC ") + convenio.trimmed()}, QStringLiteral("Descripcion")))
        l << d.trimmed();
    return unoVacio(l);
}

QStringList DAO_XX0100::getDtoConvenioNombres(bool soloHoy)
{
    QStringList filas;
    if (soloHoy) {
        // Only DtoCD rows whose Descripcion equals the weekday number that DiaSemana gives for the
        // working date are kept.
        const int dia = DiaSemana(FechaTrabajo());
        filas = columnaTexto(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'DtoCD %' AND Descripcion = ? ORDER BY Id"),
                             {QString::number(dia)}, QStringLiteral("Nombre"));
    } else {
        filas = columnaTexto(QStringLiteral("SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'DtoCD %' OR Nombre LIKE 'DtoCC %' ORDER BY Id"), {},
                             QStringLiteral("Nombre"));
    }
    return NombresConvenioDe(filas);
}

QStringList DAO_XX0100::NombresConvenioDe(const QStringList& nombresFilas)
{
    QMap<QString, QString> nombres;   // one each, ascending, whatever the letter case
    for (const QString& f : nombresFilas) {
        // mid(6) drops the six characters of "DtoCD " or "DtoCC ".
        const QString n = f.mid(6).trimmed();
        // The first spelling seen is kept; e.g. "Club", "CLUB" and "Abc" give "Abc", "Club".
        if (!nombres.contains(n.toCaseFolded()))
            nombres.insert(n.toCaseFolded(), n);
    }
    return unoVacio(nombres.values());
}

void DAO_XX0100::EliminarDtoConvenio(const QString& convenio)
{
    // Exactly this agreement's rows: another agreement whose name begins the same way stays.
    const QString n = convenio.trimmed().toUpper();
    clsConnAdmin& c = *ConnAdmin;
    EnTransaccion(c, [&] {
        c.comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = ?"), {QStringLiteral("DtoCD ") + n});
        c.comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = ?"), {QStringLiteral("DtoCC ") + n});
    });
}

QVector<RegistroBloqueo> DAO_XX0100::getCategoriasBloqueadas()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, Descripcion FROM XX0100 WHERE Nombre LIKE 'BLQ%' ORDER BY Id"));
    QVector<RegistroBloqueo> l;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroBloqueo b;
        // mid(4) skips the first four characters, "BLQ" and the one after it.
        b.Nombre = rs.Texto(QStringLiteral("Nombre")).mid(4);
        // A window without "**" has a start and no end.
        const QString ventana = rs.Texto(QStringLiteral("Descripcion"));
        const int sep = ventana.indexOf(QLatin1String("**"));
        b.HoraInicio = horaBloqueo(sep < 0 ? ventana : ventana.left(sep));
        // Only the text after the first "**" and before any second one is the end; e.g. "22**3"
        // gives start "22" and end "27".
        b.HoraFin = sep < 0 ? QString() : horaBloqueo(ventana.mid(sep + 2).section(QLatin1String("**"), 0, 0));
        l.append(b);
    }
    CerrarRs(rs);
    // An empty result gets one default record, so callers always receive at least one element.
    if (l.isEmpty())
        l.append(RegistroBloqueo());
    return l;
}

void DAO_XX0100::LimpiarBloqueoCategoria()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'BLQ%'"));
}

// ---- Rows written for other subsystems --------------------------------------------------------

QStringList DAO_XX0100::Nombres()
{
    QStringList r;
    // Returns every name, duplicates included, with no ORDER BY.
    const Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM XX0100"));
    for (const QVariantList& f : rs.Filas())
        r << f.at(0).toString();
    return r;
}

void DAO_XX0100::BorrarVariable(const QString& nombre)
{
    // Deletes every row with exactly this name; the parts of a long value ("nombre 1" and so on)
    // are other names and remain.
    ConnAdmin->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = ?"), {nombre});
}

void DAO_XX0100::GuardarMedioPago(const QString& fila, const QString& codigo, const QString& nombre, double descuento,
                                  const QString& usuarios, bool visible, bool acceso, const std::optional<QByteArray>& imagen)
{
    QString sql = QStringLiteral("UPDATE XX0100 SET Descripcion = ?, Vr2 = ?, Usuario = ?, visible = ?, acceso = ?");
    // acceso is stored as "X" or an empty string and visible as 0 or 1.
    Parametros p{nombre, descuento, usuarios, int(visible), acceso ? QStringLiteral("X") : QStringLiteral("")};
    // The picture column is set only when one is given, so an empty optional keeps the stored
    // picture.
    if (imagen) {
        sql += QStringLiteral(", Imagen = ?");
        p << *imagen;
    }
    sql += QStringLiteral(" WHERE Nombre = ? AND Vr = ?");
    // The values follow the order of the placeholders, so the WHERE values are appended last,
    // after the optional picture.
    p << fila << codigo;
    ConnAdmin->comando(sql, p);
}

QVector<QPair<QString, QVariant>> DAO_XX0100::FilasQueEmpiezan(const QString& prefijo)
{
    QString patron = prefijo;
    // Removing % and _ keeps the prefix from widening the LIKE pattern, e.g. "A_B" searches "AB%".
    patron.replace(QLatin1Char('%'), QString()).replace(QLatin1Char('_'), QString());
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, Descripcion FROM XX0100 WHERE Nombre LIKE ?"), {patron + QLatin1Char('%')});
    QVector<QPair<QString, QVariant>> r;
    for (; !rs.Eof(); rs.MoveNext())
        r.append({rs.Texto(0), rs.Field(1)});
    CerrarRs(rs);
    return r;
}

bool DAO_XX0100::CrearSiFalta(const QString& nombre, const QString& descripcion)
{
    // Returns true only when a row was inserted; with ON CONFLICT DO NOTHING a conflict changes no
    // row and gives false.
    return ConnAdmin->comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?) ON CONFLICT DO NOTHING"),
                              {nombre, descripcion})
           > 0;
}

std::optional<QVariant> DAO_XX0100::Contador(const QString& nombre)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ? ORDER BY Id LIMIT 1"), {nombre});
    std::optional<QVariant> r;
    // nullopt means there is no row, while a row whose Descripcion is NULL gives a null QVariant
    // inside the optional.
    if (!rs.Eof())
        r = rs.Field(0);
    CerrarRs(rs);
    return r;
}

bool DAO_XX0100::AvanzarContador(const QString& nombre, const QString& nuevo, const QVariant& leido)
{
    // A compare-and-set: the update lands only if Descripcion still equals the value read, with
    // NULL compared as ''. E.g. after reading "41", setting "42" succeeds once, and the same call
    // again returns false.
    return ConnAdmin->comando(QStringLiteral("UPDATE XX0100 SET Descripcion = ? WHERE Nombre = ? AND COALESCE(Descripcion, '') = ?"),
                              {nuevo, nombre, leido.isNull() ? QString(QLatin1String("")) : leido.toString()})
           > 0;
}

void DAO_XX0100::AgregarMedidaReceta(clsConnAdmin& c, const QString& unidad)
{
    // Runs on the connection passed in rather than ConnAdmin, and stores the unit as given,
    // without uppercasing it.
    c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Medida Insumos Recetas', ?, 'MiR')"), {unidad});
}

// ---- Whole rows and the reports' subqueries ----------------------------------------------------

void DAO_XX0100::LeerTodas(const std::function<void(FilaXX0100&&)>& cada)
{
    // Each row is handed to the callback as it is read, in Id order, without building a list.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT %1 FROM XX0100 ORDER BY Id").arg(columnasFila));
    for (; !rs.Eof(); rs.MoveNext())
        cada(filaDe(rs));
    CerrarRs(rs);
}

std::optional<FilaXX0100> DAO_XX0100::Fila(const QString& nombre)
{
    // When several rows share the name, the first one by Id is returned.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT %1 FROM XX0100 WHERE Nombre = ? ORDER BY Id LIMIT 1").arg(columnasFila), {nombre});
    std::optional<FilaXX0100> f;
    if (!rs.Eof())
        f = filaDe(rs);
    CerrarRs(rs);
    return f;
}

QVector<FilaXX0100> DAO_XX0100::FilasDe(const QString& prefijo, OrdenFilas orden)
{
    // Rows with the same name or description fall back to Id, which is write order.
    const QString por = orden == OrdenFilas::Nombre        ? QStringLiteral(" ORDER BY Nombre, Id")
                        : orden == OrdenFilas::Descripcion ? QStringLiteral(" ORDER BY Descripcion, Id")
                                                           : QStringLiteral(" ORDER BY Id");
    // The prefix reaches the query only as a bound value, through Busqueda's starts-with
    // condition.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT %1 FROM XX0100 WHERE ").arg(columnasFila)
                                        + Busqueda::Condicion({QStringLiteral("Nombre")}) + por,
                                    {Busqueda::EmpiezaCon(prefijo)});
    QVector<FilaXX0100> filas;
    for (; !rs.Eof(); rs.MoveNext())
        filas.append(filaDe(rs));
    CerrarRs(rs);
    return filas;
}

QString DAO_XX0100::SubconsultaImpuestos()
{
    // Gives one row per description, taking the smallest Nombre and Vr separately, so the pair may
    // come from different rows.
    return QStringLiteral("(SELECT Descripcion, MIN(Nombre) AS Nombre, MIN(Vr) AS Vr FROM XX0100 WHERE Nombre LIKE 'Impuesto%' "
                          "GROUP BY Descripcion)");
}

QString DAO_XX0100::SubconsultaFilasImpuesto()
{
    return QStringLiteral("(SELECT Nombre, Descripcion, Vr FROM XX0100 WHERE Nombre LIKE 'Impuesto%')");
}

QString DAO_XX0100::SubconsultaMediosPago()
{
    // Gives every column of the payment rows as a derived table, for use inside other queries.
    return QStringLiteral("(SELECT * FROM XX0100 WHERE Nombre LIKE 'Medios de Pago%')");
}

QString DAO_XX0100::SubconsultaCategoriasHoraFeliz()
{
    return QStringLiteral("(SELECT Nombre FROM XX0100 WHERE Nombre LIKE 'HFC %')");
}

SubconsultaXX0100 DAO_XX0100::SubconsultaCategoriasConvenio(const QString& convenio)
{
    // Returns SQL with one placeholder and its value, "DtoCC " plus the agreement as given, for
    // the caller to bind.
    return {QStringLiteral("(SELECT Descripcion AS Categoria FROM XX0100 WHERE Nombre = ?)"), {QStringLiteral("DtoCC ") + convenio}};
}
