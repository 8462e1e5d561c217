#include "inventory/DAO_Inventar.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/Transaccion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_PUCAB.h"
#include "orders/DAO_Correcciones.h"

#include <QDate>

namespace {

int largoPrefijo()
{
    return LongitudPrefijoInv > 0 ? LongitudPrefijoInv : 4;
}

int digitosItem()
{
    return DigitosCodigoInv > 0 ? DigitosCodigoInv : 4;
}

double numeroO(const Recordset& rs, const QString& campo, double siNo)
{
    const QVariant v = rs.Field(campo);
    return EsNumerico(v) ? ValorNumerico(v) : siNo;
}

RegistroInsumo leerInsumo(const Recordset& rs)
{
    RegistroInsumo r;
    r.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.Inventario = qint16(rs.Entero(QStringLiteral("Inventario")));
    r.tipo = rs.Texto(QStringLiteral("tipo"));
    r.Categoria = rs.Texto(QStringLiteral("Categoria"));
    r.Padre = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Padre")));
    if (r.Padre.isEmpty())
        r.Padre = r.Codigo;
    r.medida = rs.Texto(QStringLiteral("medida"));
    r.cantidad = numeroO(rs, QStringLiteral("cantidad"), 1);
    r.Stock = rs.Doble(QStringLiteral("Stock"));
    r.StockMx = rs.Doble(QStringLiteral("StockMx"));
    r.Standar = rs.Texto(QStringLiteral("Standar"));
    r.TipoCosto = rs.Texto(QStringLiteral("TipoCosto"));
    r.Empaque = rs.Texto(QStringLiteral("Empaque"));
    const auto f = FechaDeValor(rs.Field(QStringLiteral("UInvF")));
    r.UInvF = f ? *f : QDate(QDate::currentDate().year(), 1, 1);
    r.UInvC = rs.Doble(QStringLiteral("UInvC"));
    r.CantKal = rs.Doble(QStringLiteral("CantKal"));
    r.EsProducto = rs.Bool(QStringLiteral("EsProducto"));
    r.CostoEstimado = numeroO(rs, QStringLiteral("CostoEstimado"), 0);
    r.Costo = rs.Doble(QStringLiteral("Costo"));
    r.CodigoCategoria = r.Codigo.left(largoPrefijo());
    return r;
}

void detalles(RegistroInsumo& r)
{
    const QString padre = DAO_PUCAB().getCodigoPadre(r.Codigo);
    if (!padre.isEmpty()) {
        const int sep = padre.indexOf(QStringLiteral(" | "));
        r.CodigoCategoria = padre.left(sep);
        r.NombreCategoria = padre.mid(sep + 3);
    }
    Recordset h = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? AND Codigo <> ? ORDER BY Codigo"),
                                   {r.Codigo, r.Codigo});
    for (; !h.Eof(); h.MoveNext()) {
        RegistroInsumoBasico b;
        b.Codigo = CodigoCatalogo::Normalizar(h.Field(QStringLiteral("Codigo")));
        b.Nombre = h.Texto(QStringLiteral("Nombre"));
        b.medida = h.Texto(QStringLiteral("medida"));
        const QVariant cnt = h.Field(QStringLiteral("cantidad"));
        b.cantidad = EsNumerico(cnt) ? TextoNumero(ValorNumerico(cnt)) : QStringLiteral("1");
        b.Categoria = h.Texto(QStringLiteral("Categoria"));
        b.Inventario = qint16(h.Entero(QStringLiteral("Inventario")));
        b.tipo = h.Texto(QStringLiteral("tipo"));
        b.Padre = r.Codigo;
        r.Hijos.append(b);
    }
    Recordset rel = ConnAdmin->Query(QStringLiteral("SELECT * FROM RZS WHERE IdInsumo = ? AND Tipo = 'RELACION' ORDER BY IdRzs"),
                                     {r.Codigo});
    for (; !rel.Eof(); rel.MoveNext()) {
        RegistroReceta l;
        l.IdProducto = CodigoCatalogo::Normalizar(rel.Field(QStringLiteral("IdProducto")));
        l.IdInsumo = r.Codigo;
        l.Producto = rel.Texto(QStringLiteral("Producto"));
        l.Insumo = r.Nombre;
        l.Cantidad = numeroO(rel, QStringLiteral("Cantidad"), 1);
        r.Relaciones.append(l);
    }
    Recordset rec = ConnAdmin->Query(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? ORDER BY IdRzs LIMIT 1"), {r.Codigo});
    if (!rec.Eof()) {
        r.Receta.Codigo = CodigoCatalogo::Normalizar(rec.Field(QStringLiteral("IdInsumo")));
        r.Receta.cantidad = TextoNumero(rec.Doble(QStringLiteral("Cantidad")));
        r.Receta.medida = rec.Texto(QStringLiteral("Medida"));
        r.Receta.Nombre = rec.Texto(QStringLiteral("Insumo"));
    }
}

RegistroInsumo buscar(const QString& condicion, const QVariant& valor, bool conDetalles)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE ") + condicion, {valor});
    if (rs.Eof())
        return {};
    RegistroInsumo r = leerInsumo(rs);
    if (conDetalles)
        detalles(r);
    else {
        r.Hijos = {RegistroInsumoBasico()};
        r.Relaciones = {RegistroReceta()};
    }
    return r;
}

Recordset filaInsumo(const QString& codigo)
{
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"), {codigo});
}

void encolar(Recordset& rs, const QString& funcion)
{
    DAO_Comunicaciones().EncolarCambio(rs, DAO_Inventar::TablaInsumos, funcion, DAO_Inventar::DestinoServidor());
}

} // namespace

RegistroInsumo DAO_Inventar::getInsumo(const QVariant& codigo, bool conDetalles)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    if (c.isEmpty())
        return {};
    return buscar(QStringLiteral("Codigo = ?"), c, conDetalles);
}

RegistroInsumo DAO_Inventar::getInsumoNombre(QString& nombre, bool conDetalles)
{
    nombre = nombre.toUpper();
    return buscar(QStringLiteral("Nombre = ? ORDER BY Codigo LIMIT 1"), nombre, conDetalles);
}

RegistroInsumo DAO_Inventar::getInsumoHijo(const QString& codigo)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre, cantidad FROM INSUMOS "
                                                   "WHERE Padre <> Codigo AND Padre = ? ORDER BY Codigo LIMIT 1"),
                                    {c});
    RegistroInsumo r;
    if (rs.Eof()) {
        r.Codigo = c;
        r.cantidad = 1;
        return r;
    }
    r.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.cantidad = rs.Doble(QStringLiteral("cantidad"));
    return r;
}

QString DAO_Inventar::NuevoCodigo(const QString& prefijo)
{
    const QString p = CodigoCatalogo::Normalizar(prefijo);
    if (!CodigoCatalogo::EsCodigo(p))
        throw ErrorBD(-1, QStringLiteral("No se puede numerar un insumo sin código de categoría"));
    // Codes under one prefix have the same length, so the greatest text is the greatest number.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Codigo) AS COD FROM INSUMOS "
                                                   "WHERE Codigo LIKE ? AND LENGTH(Codigo) = ?"),
                                    {p + QStringLiteral("%"), p.size() + digitosItem()});
    const QString max = rs.Eof() ? QString() : rs.Texto(QStringLiteral("COD"));
    if (max.isEmpty())
        return p + QString(digitosItem() - 1, QLatin1Char('0')) + QStringLiteral("1");
    const QString siguiente = QString::number(CodigoCatalogo::Numero(max) + 1);
    if (!siguiente.startsWith(p) || siguiente.size() != max.size())
        throw ErrorBD(-1, QStringLiteral("No quedan códigos libres en la categoría %1").arg(p));
    return siguiente;
}

QString DAO_Inventar::NuevoInsumo(const RegistroInsumo& in)
{
    Transaccion t;
    QString codigo = CodigoCatalogo::Normalizar(in.Codigo);
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        codigo = NuevoCodigo(CodigoCatalogo::Normalizar(in.CodigoCategoria).left(largoPrefijo()));
    if (!CodigoCatalogo::EsCodigo(codigo))
        throw ErrorBD(-1, QStringLiteral("El código de insumo \"%1\" no es válido").arg(in.Codigo));
    const QString nombre = in.Nombre.left(200).toUpper();
    const QString padre = CodigoCatalogo::Normalizar(in.Padre);
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO INSUMOS (Codigo, Nombre, tipo, cantidad, Categoria, medida, Inventario, Stock, StockMx, EsProducto, "
        "Padre, UInvC, UInvF, CostoEstimado, Costo, TipoCosto, Empaque, Standar, lProduccion, CantKal) "
        "VALUES (?, ?, 'PEPS', ?, ?, ?, ?, ?, ?, ?, ?, 0, '2001-01-01', ?, 0, ?, 'Ninguno', 'Standar de Calidad', 'Ninguno', 0)"),
        {codigo, nombre, in.cantidad > 0 ? in.cantidad : 1.0, in.Categoria, in.medida, int(in.Inventario), in.Stock,
         in.StockMx, in.EsProducto, padre.isEmpty() ? codigo : padre, in.CostoEstimado, in.TipoCosto});
    // Movements left in the history by an earlier supply of the same code are not this one's.
    if (ConnAdmin->TableExists(QStringLiteral("movinv")))
        ConnAdmin->comando(QStringLiteral("DELETE FROM movinv WHERE Codigo = ?"), {codigo});
    DAO_Correcciones().registrar(codigo + QStringLiteral(" - ") + nombre, QStringLiteral("Nuevo Inusmo"),
                                 QStringLiteral("Insumos"), 1, QStringLiteral("0"), QStringLiteral("0"));
    Recordset rs = filaInsumo(codigo);
    encolar(rs, QStringLiteral("A"));
    RegistrarPreparacion(codigo);
    t.Confirmar();
    return codigo;
}

bool DAO_Inventar::ModificarInsumo(const RegistroInsumo& in, bool hijos)
{
    const QString codigo = CodigoCatalogo::Normalizar(in.Codigo);
    if (codigo.isEmpty())
        return true;
    Transaccion t;
    const QString padre = CodigoCatalogo::Normalizar(in.Padre);
    const int n = ConnAdmin->comando(QStringLiteral(
        "UPDATE INSUMOS SET Nombre = ?, tipo = ?, Inventario = ?, medida = ?, cantidad = ?, Stock = ?, StockMx = ?, "
        "Costo = ?, TipoCosto = ?, Empaque = 'Ninguno', Standar = ?, Categoria = ?, EsProducto = ?, UInvC = ?, "
        "UInvF = ?, CostoEstimado = ?, Padre = ? WHERE Codigo = ?"),
        {in.Nombre.toUpper(), in.tipo, int(in.Inventario), in.medida, in.cantidad, in.Stock, in.StockMx, in.Costo,
         in.TipoCosto, in.Standar, in.Categoria, in.EsProducto, in.UInvC,
         in.UInvF.isValid() ? QVariant(in.UInvF) : QVariant(QMetaType::fromType<QString>()), in.CostoEstimado,
         padre.isEmpty() ? codigo : padre, codigo});
    if (n == 0) {
        t.Confirmar();
        return true;
    }
    RegistrarPreparacion(codigo);
    DAO_Correcciones().registrar(codigo + QStringLiteral(" - ") + in.Nombre, QStringLiteral("Modificacion Inusmo"),
                                 QStringLiteral("Insumos"), 1, QStringLiteral("0"), QStringLiteral("0"));
    Recordset rs = filaInsumo(codigo);
    encolar(rs, QStringLiteral("A"));

    const bool principal = padre.isEmpty() || padre == codigo;
    if (hijos && principal && !in.Hijos.isEmpty() && !in.Hijos.first().Nombre.isEmpty()) {
        for (const RegistroInsumoBasico& h : in.Hijos) {
            if (h.Nombre.trimmed().isEmpty())
                continue;
            const QString ch = CodigoCatalogo::Normalizar(h.Codigo);
            // An existing child keeps what the presentation row does not carry (costs, stock
            // limits, counts); only the presentation's own fields change.
            RegistroInsumo w = ch.isEmpty() ? RegistroInsumo() : getInsumo(ch);
            const bool existe = !w.Codigo.isEmpty();
            w.Codigo = existe ? w.Codigo : QString();
            w.Nombre = h.Nombre;
            w.cantidad = EsNumerico(h.cantidad) ? ValorNumerico(h.cantidad) : 1;
            w.Categoria = h.Categoria;
            w.Empaque = h.Empaque;
            w.Inventario = h.Inventario;
            w.medida = h.medida;
            w.Padre = codigo;
            w.tipo = h.tipo;
            w.CodigoCategoria = codigo;
            if (existe)
                ModificarInsumo(w, false);
            else
                NuevoInsumo(w);
        }
    }
    t.Confirmar();
    return true;
}

void DAO_Inventar::EliminarInsumo(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    if (codigo.isEmpty())
        return;
    Transaccion t;
    Recordset hijos = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? ORDER BY Codigo"), {codigo});
    for (; !hijos.Eof(); hijos.MoveNext())
        encolar(hijos, QStringLiteral("E"));
    ConnAdmin->comando(QStringLiteral("DELETE FROM INSUMOS WHERE Padre = ?"), {codigo});
    Recordset propio = filaInsumo(codigo);
    if (!propio.Eof())
        encolar(propio, QStringLiteral("E"));
    ConnAdmin->comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = ?"), {codigo});
    t.Confirmar();
}

void DAO_Inventar::RegistrarPreparacion(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    if (codigo.isEmpty())
        return;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT CODIGO FROM PREPARACIONES WHERE CODIGO = ?"), {codigo});
    if (rs.Eof())
        ConnAdmin->comando(QStringLiteral("INSERT INTO PREPARACIONES (CODIGO) VALUES (?)"), {codigo});
}

void DAO_Inventar::setCostoUEPS(double costo, const QString& codigo)
{
    ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET Costo = ? WHERE Codigo = ?"), {costo, CodigoCatalogo::Normalizar(codigo)});
}

void DAO_Inventar::setCostoEstimado(double costo, const QString& codigo)
{
    ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = ? WHERE Codigo = ?"),
                       {costo, CodigoCatalogo::Normalizar(codigo)});
}

qint16 DAO_Inventar::getCodigoInvetario(const QString& nombre)
{
    const QString n = nombre.toUpper();
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, Descripcion FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
    int mayor = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        bool ok = false;
        const int num = rs.Texto(QStringLiteral("Nombre")).mid(10).trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (rs.Texto(QStringLiteral("Descripcion")).toUpper() == n)
            return qint16(num);
        mayor = qMax(mayor, num);
    }
    DAO_XX0100().setVariable(QStringLiteral("Inventario") + QString::number(mayor + 1), n);
    return qint16(mayor + 1);
}

bool DAO_Inventar::getUsoHoy(const QString& codigoDado)
{
    const QString c = CodigoCatalogo::Normalizar(codigoDado);
    struct Uso {
        const char* tabla;
        const char* sql;
        bool conFecha;
    };
    static const Uso usos[] = {
        {"COMANCYG", "SELECT 1 FROM COMANCYG WHERE CodigoAB = ? LIMIT 1", false},
        {"COMANDAS", "SELECT 1 FROM COMANDAS WHERE CodigoAB = ? LIMIT 1", false},
        {"movinv", "SELECT 1 FROM movinv WHERE Codigo = ? AND Fecha = ? LIMIT 1", true},
        {"movinvhoy", "SELECT 1 FROM movinvhoy WHERE Codigo = ? LIMIT 1", false},
        {"PRODUCCION", "SELECT 1 FROM PRODUCCION WHERE IdProducto = ? AND Estado = 'Abierto' LIMIT 1", false},
    };
    // The open day's tables of later subsystems may not exist yet on this database.
    for (const Uso& u : usos) {
        if (!ConnAdmin->TableExists(QString::fromLatin1(u.tabla)))
            continue;
        Parametros p{c};
        if (u.conFecha)
            p << FechaTrabajoTexto;
        if (!ConnAdmin->Query(QString::fromLatin1(u.sql), p).Eof())
            return true;
    }
    return false;
}

Recordset DAO_Inventar::listaCategorias(const QString& padre)
{
    const QString p = CodigoCatalogo::Normalizar(padre);
    const int largo = p.isEmpty() ? 1 : int(p.size());
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo, Nombre FROM PuAb WHERE Codigo LIKE ? AND LENGTH(Nombre) > 0 "
        "AND LENGTH(Codigo) = (SELECT MIN(LENGTH(Codigo)) FROM PuAb WHERE LENGTH(Codigo) > ?) ORDER BY Codigo"),
        {p + QStringLiteral("%"), largo});
}

QString DAO_Inventar::getNombresInsumosSql(int resultados, bool raiz)
{
    const int n = resultados > 0 ? resultados : 8;
    if (ModoFuncionamiento == 4)
        return QStringLiteral(
            "SELECT i.Codigo AS CODIGO, i.Nombre AS NOMBRE, 'False' AS ESPRODUCTO, i.medida AS MEDIDA, p.Categoria AS CATEGORIA, "
            "CASE WHEN i.Nombre LIKE ? THEN 1 ELSE 2 END AS identificador "
            "FROM INSUMOS AS i INNER JOIN PRODUCTOS AS p ON p.CodigoAB = i.Codigo "
            "WHERE COALESCE(p.Categoria, '') || COALESCE(i.Nombre, '') LIKE ? ORDER BY identificador, NOMBRE");
    // Names that match rank before codes that match, in both searches.
    const QString rango = QStringLiteral("CASE WHEN Nombre LIKE ? THEN 1 ELSE 2 END");
    // The plain supplies and, cut to n rows, the product supplies, ranked together.
    return QStringLiteral(
               "SELECT CODIGO, NOMBRE, ESPRODUCTO, MEDIDA, CATEGORIA, identificador FROM ("
               "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, 'False' AS ESPRODUCTO, medida AS MEDIDA, Categoria AS CATEGORIA, "
               "%1 AS identificador FROM INSUMOS "
               "WHERE Codigo || COALESCE(Nombre, '') LIKE ? %2 AND NOT EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = INSUMOS.Codigo) "
               "UNION ALL "
               "SELECT * FROM (SELECT Codigo AS CODIGO, Nombre AS NOMBRE, 'True' AS ESPRODUCTO, medida AS MEDIDA, Categoria AS CATEGORIA, "
               "%1 AS identificador FROM INSUMOS "
               "WHERE Codigo || COALESCE(Nombre, '') LIKE ? AND EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = INSUMOS.Codigo) "
               "ORDER BY identificador, NOMBRE LIMIT %3) AS productos"
               ") AS busqueda ORDER BY identificador, NOMBRE")
        .arg(rango, raiz ? QStringLiteral("AND Codigo = Padre") : QString(), QString::number(n));
}

Recordset DAO_Inventar::getNombresProductoProceso()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) > 4 "
        "AND (Categoria = 'Producto en Proceso' OR Categoria = 'Producto Terminado') AND medida = 'UNIDAD' ORDER BY Nombre"));
}

Recordset DAO_Inventar::getDetalleProductosRs()
{
    const QString recetaFija = QStringLiteral("EXISTS (SELECT 1 FROM RZS WHERE RZS.IdProducto = %1 AND RZS.Tipo = 'FIJO')");
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT P.CodigoAB AS CODIGOAB, P.NombreProducto AS Nombre_Producto, '(v)' AS Lo_Vendo, "
        "CASE WHEN I.Categoria = 'Materia Prima' THEN '(v)' ELSE '' END AS Lo_Compro, "
        "CASE WHEN I.Inventario = 0 THEN '' ELSE '(v)' END AS Lo_cuento, "
        "CASE WHEN %1 THEN '(v)' ELSE '' END AS Lo_preparo, "
        "P.PrecioUnidad AS Precio, P.Categoria AS CATEGORIA, P.Negocio AS Area, P.Precio1 AS P1, P.Precio2 AS P2, P.Precio3 AS P3 "
        "FROM PRODUCTOS AS P INNER JOIN INSUMOS AS I ON I.Codigo = P.CodigoAB "
        "UNION ALL "
        "SELECT Codigo, Nombre, '', "
        "CASE WHEN Categoria = 'Materia Prima' THEN '(v)' ELSE '' END, "
        "CASE WHEN Inventario = 0 THEN '' ELSE '(v)' END, "
        "CASE WHEN %2 THEN '(v)' ELSE '' END, 0, '', '', 0, 0, 0 "
        "FROM INSUMOS WHERE NOT EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = INSUMOS.Codigo) "
        "ORDER BY Nombre_Producto")
        .arg(recetaFija.arg(QStringLiteral("P.CodigoAB")), recetaFija.arg(QStringLiteral("INSUMOS.Codigo"))));
    // The window shows the names of the original list and the prices as grouped numbers.
    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    d->campos = {QStringLiteral("CODIGOAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Lo Vendo"),
                 QStringLiteral("Lo Compro"), QStringLiteral("Lo cuento"), QStringLiteral("Lo preparo"),
                 QStringLiteral("Precio"), QStringLiteral("CATEGORIA"), QStringLiteral("Area de Preparación"),
                 QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};
    const QList<int> precios = {6, 9, 10, 11};
    for (QVariantList fila : rs.Filas()) {
        for (int i : precios)
            fila[i] = FormatoDecimales(fila.at(i).toDouble(), 2);
        d->filas.append(fila);
    }
    return Recordset(d);
}
