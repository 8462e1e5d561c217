// The close summary of a day or a range of days: one statement over the day summaries grouped by
// concept and name, turned into the voucher's sections here.
#include "data/TablaCruzada.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/ResumenDiaVentas.h"
#include "data/TextoSinMayusculas.h"

#include <QSet>
#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

// Copies each section flag of the close voucher from the settings' cierre group. Nothing else is
// derived here.
SeccionesCierre SeccionesCierre::DesdeAjustes()
{
    SeccionesCierre s;
    s.Productos = ajustes().cierre.ImprimirConsolidadoCierreProductos;
    s.Mesa = ajustes().cierre.ImprimirConsolidadoCierreMesa;
    s.Categorias = ajustes().cierre.ImprimirConsolidadoCierreCategorias;
    s.CategoriasImpuestos = ajustes().cierre.ImprimirConsolidadoCierreCategoriasImpuestos;
    s.CategoriasDescuentos = ajustes().cierre.ImprimirConsolidadoCierreCategoriasDescuentos;
    s.Negocio = ajustes().cierre.ImprimirConsolidadoCierreNegocio;
    s.NegocioImpuestos = ajustes().cierre.ImprimirConsolidadoCierreNegocioImpuestos;
    s.NegocioDescuentos = ajustes().cierre.ImprimirConsolidadoCierreNegocioDescuentos;
    s.Compras = ajustes().cierre.ImprimirConsolidadoCierreCompras;
    s.ComprasProveedores = ajustes().cierre.ImprimirConsolidadoComprasProveedores;
    s.Terceros = ajustes().cierre.ImprimirConsolidadoCierreTerceros;
    s.Medios = ajustes().cierre.ImprimirConsolidadoCierreMedios;
    s.Traslados = ajustes().cierre.ImprimirConsolidadoCierreTraslados;
    return s;
}

namespace datos_cierre {

bool igual(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool empieza(const QString& a, const char* b)
{
    return a.startsWith(QLatin1String(b), Qt::CaseInsensitive);
}

// Compares against each name without case. An empty list gives false.
bool esUno(const QString& a, std::initializer_list<const char*> lista)
{
    return std::any_of(lista.begin(), lista.end(), [&](const char* b) { return igual(a, b); });
}

// One voucher line. seccion orders the lines and is returned as the identificador column;
// Anulacion uses -1 so it sorts before every other section.
struct Linea {
    QVariant nombre;
    QVariant cant;
    QVariant concepto;
    QVariant val;
    int seccion;
};

// Both the concept filter and the line selection read these arrays, so the rows fetched and the
// rows turned into lines use the same names.
const char* const Recibidos[] = {"Valor recibido ventas", "Valor recibido propinas", "Valor recibido domicilio"};
const char* const Traslados[] = {"Traslado Efectivo", "ENTREGAR EFECTIVO", "RECIBIR EFECTIVO"};

// The concepts the sections read, so that the statement touches no other row.
QString condicionConceptos(const SeccionesCierre& s, QStringList& iguales)
{
    // iguales is an output parameter: on return it holds the values to bind, in placeholder order.
    // The five concepts that lines are built from whatever the sections are come first, then one
    // value per section that is on.
    iguales = {QStringLiteral("Anulacion"), QStringLiteral("Descuentos en Ventas"), QStringLiteral("Impuestos Recibidos"),
               QStringLiteral("Efectivo"), QStringLiteral("Ocupacion")};
    QStringList prefijos{QStringLiteral("Cortesia%")};
    if (s.Productos)
        iguales << QStringLiteral("Ventas");
    if (s.Mesa)
        iguales << QStringLiteral("Clasificacion Ventas");
    if (s.Categorias) {
        // Plain category sales are fetched only when neither taxes nor discounts are shown, which
        // mirrors the choice made in lineasDeGrupo's grupo.
        if (!s.CategoriasImpuestos && !s.CategoriasDescuentos)
            iguales << QStringLiteral("Ventas por Categoria");
        if (s.CategoriasImpuestos)
            prefijos << QStringLiteral("Impuesto por Categoria%");
        if (s.CategoriasDescuentos)
            iguales << QStringLiteral("Descuento por Categoria");
    }
    if (s.Negocio) {
        if (!s.NegocioImpuestos && !s.NegocioDescuentos)
            iguales << QStringLiteral("Ventas por Area de Preparacion");
        if (s.NegocioImpuestos)
            prefijos << QStringLiteral("Impuestos por Area%");
        if (s.NegocioDescuentos)
            iguales << QStringLiteral("Descuento por Area");
    }
    if (s.Compras)
        iguales << QStringLiteral("Compras y Gastos");
    if (s.ComprasProveedores)
        iguales << QStringLiteral("Egresos Terceros");
    if (s.Terceros)
        iguales << QStringLiteral("Pago Proveedores");
    if (s.Medios)
        for (const char* c : Recibidos)
            iguales << QString::fromLatin1(c);
    if (s.Traslados)
        for (const char* c : Traslados)
            iguales << QString::fromLatin1(c);
    namespace t = texto_sin_mayusculas;
    const QString concepto = t::Clave(QStringLiteral("Concepto"));
    // With no section on, this gives "(k IN (?, ?, ?, ?, ?) OR k LIKE ?)", where k is the folded
    // concept column, and iguales ends with six values. The prefixes are appended in the same
    // order as their LIKE clauses.
    QString sql = QLatin1Char('(') + concepto + QStringLiteral(" IN (") + QStringList(iguales.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                  + QLatin1Char(')');
    for (const QString& p : prefijos) {
        sql += QStringLiteral(" OR ") + concepto + QStringLiteral(" LIKE ?");
        iguales << p;
    }
    // Every bound value is passed through t::Constante, so it is given in the same form as the
    // column it is compared with.
    for (QString& c : iguales)
        c = t::Constante(c);
    return sql + QLatin1Char(')');
}

// The lines one group of concept and name gives, by the sections that are on.
void lineasDeGrupo(const Recordset& rs, const SeccionesCierre& s, QVector<Linea>& r)
{
    const QString c = rs.Texto(QStringLiteral("Concepto"));
    const QVariant nombre = rs.Field(QStringLiteral("NombreProducto"));
    const QString n = nombre.toString();
    const QVariant cant = rs.Field(QStringLiteral("CANT")), val = rs.Field(QStringLiteral("VAL")), sub = rs.Field(QStringLiteral("SUB"));
    // A group counts as coded when its NC sum is positive. Annulment, courtesy and purchase lines
    // need it, and they read the columns ending in C.
    const bool conCodigo = rs.Entero(QStringLiteral("NC")) > 0;
    const QVariant cantC = rs.Field(QStringLiteral("CANTC")), valC = rs.Field(QStringLiteral("VALC"));
    if (igual(c, "Anulacion") && conCodigo)
        r << Linea{nombre, cantC, c, valC, -1};
    if (empieza(c, "Cortesia") && conCodigo)
        r << Linea{nombre, cantC, c.mid(10), rs.Field(QStringLiteral("SUBC")), 0};
    if (s.Productos && igual(c, "Ventas") && !igual(n, "Efectivo"))
        r << Linea{nombre, cant, c, val, 1};
    if (s.Mesa && igual(c, "Clasificacion Ventas"))
        r << Linea{nombre, cant, c, val, 2};
    // Handles one breakdown section. largo is the length of the tax prefix (22 for "Impuesto por
    // Categoria", 18 for "Impuestos por Area"). Each tax group gives a base line holding SUB and a
    // value line holding VAL, named by the label plus the concept's remainder, with the group's
    // name as the concept.
    const auto grupo = [&](bool on, bool imp, bool dto, const char* ventas, const char* impuestos, int largo, const char* base,
                           const char* valor, const char* descuento, int seccion) {
        if (!on)
            return;
        if (!imp && !dto && igual(c, ventas))
            r << Linea{nombre, cant, c, val, seccion};
        if (imp && empieza(c, impuestos)) {
            r << Linea{QString::fromLatin1(base) + c.mid(largo), cant, nombre, sub, seccion};
            r << Linea{QString::fromLatin1(valor) + c.mid(largo), cant, nombre, val, seccion};
        }
        if (dto && igual(c, descuento))
            r << Linea{QStringLiteral("Descuento"), cant, nombre, val, seccion};
    };
    grupo(s.Categorias, s.CategoriasImpuestos, s.CategoriasDescuentos, "Ventas por Categoria", "Impuesto por Categoria", 22, "-BASE",
          "-VALOR", "Descuento por Categoria", 3);
    grupo(s.Negocio, s.NegocioImpuestos, s.NegocioDescuentos, "Ventas por Area de Preparacion", "Impuestos por Area", 18, "-BASE ",
          "-VALOR ", "Descuento por Area", 4);
    // "ComprasGastos" names are a prefix: rows of an old summary of the close.
    if (s.Compras && igual(c, "Compras y Gastos") && conCodigo && !empieza(n, "ComprasGastos") && !igual(n, "Descuentos en Ventas"))
        r << Linea{nombre, cantC, c, valC, 5};
    if (s.ComprasProveedores && igual(c, "Egresos Terceros"))
        r << Linea{nombre, cant, c, val, 5};
    if (s.Terceros && igual(c, "Pago Proveedores") && !igual(n, "Efectivo"))
        r << Linea{nombre, cant, QStringLiteral("Movimiento Terceros"), val, 8};
    // Payment means use the summed absolute values rather than VAL.
    if (s.Medios && esUno(c, {Recibidos[0], Recibidos[1], Recibidos[2]}))
        r << Linea{nombre, cant, c, rs.Field(QStringLiteral("ABSVAL")), 9};
    if (s.Traslados && esUno(c, {Traslados[0], Traslados[1], Traslados[2]}))
        r << Linea{nombre, cant, c, val, 6};
    // A discount whose name equals its concept is skipped. Any case of "Tarjeta" is written as
    // "Tarjeta", so those groups give identical lines and the union keeps one.
    if (igual(c, "Descuentos en Ventas") && c.compare(n, Qt::CaseInsensitive) != 0)
        r << Linea{igual(n, "Tarjeta") ? QVariant(QStringLiteral("Tarjeta")) : nombre, cant, c, val, 7};
    if (igual(c, "Impuestos Recibidos"))
        r << Linea{nombre, cant, c, val, 10};
    // The opening and closing balance rows are excluded here, because the statement's parts 1 and
    // 2 supply them. The rest are grouped under the concept Efectivo in section 11.
    if (esUno(c, {"Efectivo", "Ocupacion"}) && !esUno(n, {"Saldo Inicial", "Nuevo Saldo"}))
        r << Linea{nombre, cant, QStringLiteral("Efectivo"), val, 11};
}

// A figure's exact value as a key: its bits, each NaN as one (what 17 digits told apart, quickly).
QString exacto(const QVariant& v)
{
    const double d = v.toDouble();
    // A null QVariant reads as 0.0 and gets the same bits as a real zero, while -0.0 and 0.0 get
    // different keys.
    const quint64 bits = std::isnan(d) ? 0x7ff8000000000000ULL : std::bit_cast<quint64>(d);
    return QString::number(bits, 16);
}

QString claveLinea(const Linea& l)
{
    using texto_sin_mayusculas::Plegado;
    // The fields are joined with QChar(1), with names and concepts folded. The last digit is twice
    // the quantity's nullness plus the value's nullness: a null quantity with a set value gives 2.
    // This keeps null lines apart from zero ones.
    return Plegado(l.nombre.toString()) + QChar(1) + exacto(l.cant) + QChar(1) + Plegado(l.concepto.toString()) + QChar(1) + exacto(l.val)
           + QChar(1) + QString::number(l.seccion) + QChar(1) + QString::number(int(l.cant.isNull()) * 2 + int(l.val.isNull()));
}

} // namespace datos_cierre

Recordset DAO_Rvent::DatosCierre(const QDate& desde, const QDate& hasta, const SeccionesCierre& s)
{
    using namespace datos_cierre;
    // A missing hasta makes it a one-day close. An invalid desde, or an end before it, leaves no
    // lines, and only the column names are returned.
    const QDate fin = hasta.isValid() ? hasta : desde;
    QVector<Linea> lineas;
    if (desde.isValid() && fin >= desde) {
        namespace t = texto_sin_mayusculas;
        // The groups are read from the day summaries the closes keep (the ledger's rows for a
        // day no close summarised). The sections take only their concepts' groups: on SQLite the
        // statement leaves the others out; on the server, where every text compared is lowered
        // again, testing each row cost more than grouping it, and the others are left out here.
        QStringList conceptos;
        // On the server the condition is always true and conceptos stays empty, so no concept
        // values are bound.
        const QString condicion = t::EnServidor() ? QStringLiteral("1 = 1") : condicionConceptos(s, conceptos);
        Parametros p;
        // FilasCierre appends its own values to p first. Then come the concept values, then desde
        // and fin for the two balance parts, which follows the order of the placeholders in the
        // statement.
        const QString origen = ResumenDiaVentas::FilasCierre(desde, fin.addDays(1), p);
        for (const QString& c : conceptos)
            p << c;
        p << desde << fin;
        const QString columnas = t::Muestra(QStringLiteral("Concepto")) + QStringLiteral(" AS Concepto, ")
                                 + t::Muestra(QStringLiteral("NombreProducto")) + QStringLiteral(" AS NombreProducto");
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT 0 AS PARTE, %1, SUM(Cantidad) AS CANT, SUM(Valor) AS VAL, SUM(SubTotal) AS SUB, "
            "SUM(AbsValor) AS ABSVAL, SUM(CantidadC) AS CANTC, SUM(ValorC) AS VALC, SUM(SubTotalC) AS SUBC, "
            "SUM(NC) AS NC FROM %2 R WHERE ").arg(columnas, origen)
                                            + condicion
                                            + QStringLiteral(" GROUP BY %1, %2 ").arg(t::Clave(QStringLiteral("Concepto")), t::Clave(QStringLiteral("NombreProducto")))
                                            + QStringLiteral(
            // The day's cash opened with its first close and closed with its last: partial closes
            // write a balance each. Every balance of the two days comes (its key as CANT) and the
            // first and the last are picked here: the first key looked up inside the statement
            // was planned, once the statement was kept for any dates, as a walk of the table.
            // The balances are cash rows: sought by date and concept, not among every row of the day.
            "UNION ALL SELECT 1, 'Efectivo', NombreProducto, Id, Valor, 0, 0, 0, 0, 0, 0 FROM RVENT WHERE Fecha = ? AND Concepto = 'Efectivo' AND %1 "
            "UNION ALL SELECT 2, 'Efectivo', NombreProducto, Id, Valor, 0, 0, 0, 0, 0, 0 FROM RVENT WHERE Fecha = ? AND Concepto = 'Efectivo' AND %2")
                                            .arg(t::Igual(QStringLiteral("NombreProducto"), QStringLiteral("Saldo Inicial")),
                                                 t::Igual(QStringLiteral("NombreProducto"), QStringLiteral("Nuevo Saldo"))),
                                        p);
        struct Saldo {
            qlonglong id;
            QVariant nombre, valor;
        };
        std::optional<Saldo> primero, ultimo;
        for (; !rs.Eof(); rs.MoveNext()) {
            // Part 0 rows are concept groups. Parts 1 and 2 are the opening and closing balance
            // rows of desde and fin, with the row Id carried in CANT.
            const int parte = int(rs.Entero(QStringLiteral("PARTE")));
            if (parte == 0) {
                lineasDeGrupo(rs, s, lineas);
                continue;
            }
            const qlonglong id = rs.Entero(QStringLiteral("CANT"));
            auto& saldo = parte == 1 ? primero : ultimo;
            // The opening balance kept is the smallest Id on desde, and the closing balance the
            // largest Id on fin. Example: Ids 40 and 55 on desde give 40.
            if (!saldo || (parte == 1 ? id < saldo->id : id > saldo->id))
                saldo = Saldo{id, rs.Field(QStringLiteral("NombreProducto")), rs.Field(QStringLiteral("VAL"))};
        }
        // The opening balance keeps its stored name in section 12. The closing balance is renamed
        // "Saldo al Cierre" in section 13, both with quantity 1.
        if (primero)
            lineas << Linea{primero->nombre, 1, QStringLiteral("Efectivo"), primero->valor, 12};
        if (ultimo)
            lineas << Linea{QStringLiteral("Saldo al Cierre"), 1, QStringLiteral("Efectivo"), ultimo->valor, 13};
    }
    // One union: equal lines once, then by section and concept.
    QSet<QString> vistas;
    QVector<Linea> unicas;
    for (const Linea& l : lineas) {
        // When the set grows, the key was new, so only the first of any equal lines is kept, in
        // the order read.
        const qsizetype antes = vistas.size();
        vistas.insert(claveLinea(l));
        if (vistas.size() > antes)
            unicas << l;
    }
    // The lines are ordered by section, then by concept and name without case. Being stable, the
    // sort keeps the reading order among ties.
    std::stable_sort(unicas.begin(), unicas.end(), [](const Linea& a, const Linea& b) {
        if (a.seccion != b.seccion)
            return a.seccion < b.seccion;
        const int c = a.concepto.toString().compare(b.concepto.toString(), Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        return a.nombre.toString().compare(b.nombre.toString(), Qt::CaseInsensitive) < 0;
    });
    QVector<QVariantList> filas;
    for (const Linea& l : unicas)
        filas << QVariantList{l.nombre, l.cant, l.concepto, l.val, l.seccion};
    // The identificador column carries each line's section number.
    return RecordsetMemoria({QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("CANT"), QStringLiteral("Concepto"), QStringLiteral("VAL"),
                             QStringLiteral("identificador")},
                            filas);
}
