/*
 * Sets up each catalogue test on a fresh database and gives it helpers that write rows straight
 * through Conn() with bound parameters. SetUp runs the base fixture first, then pins the settings
 * the catalogue reads and a Monday working date. TearDown clears the regime and resets the mode
 * before handing back to the base. Producto builds on Supply, so every product also has a supply
 * row under its own code. Contar and Valor read the first column of the first row of any query.
 */
#include "AjustesPrueba.h"
#include "FixtureCatalogo.h"
#include "data/VariablesEntorno.h"

QDate DiaDeSemana(int dia)
{
    // 2024-03-03 was a Sunday.
    return QDate(2024, 3, 3).addDays(dia - 1);
}

void PruebaCatalogo::SetUp()
{
    PruebaBD::SetUp();
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    // The working date is Monday 2024-03-04.
    PonerFechaTrabajo(DiaDeSemana(2));
    // An inventory code is read as a 4-character prefix, 4 code digits and 1 subcategory digit.
    FijarAjuste([&](Ajustes& a) { a.inventario.LongitudPrefijoInv = 4; });
    FijarAjuste([&](Ajustes& a) { a.inventario.DigitosCodigoInv = 4; });
    FijarAjuste([&](Ajustes& a) { a.inventario.DigitosSubCategoriaInv = 1; });
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("RESTAURANTE DE PRUEBA"); });
    FijarAjuste([&](Ajustes& a) { a.propinas.RedondearValores = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
}

void PruebaCatalogo::TearDown()
{
    // Only the regime and the mode are put back here; the other settings keep the values SetUp
    // wrote.
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento.clear(); });
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    PruebaBD::TearDown();
}

void PruebaCatalogo::Comun(double tasa)
{
    // The default rate of 19 goes into tax slot 1 together with the "Comun" regime.
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    Impuesto(1, QStringLiteral("IVA 19%"), tasa);
}

// A row is deleted and then inserted, so calling twice with the same number leaves a single row.
// Impuesto(1, "IVA 19%", 19) writes Nombre "Impuesto1" with Vr "19", stored as text.
void PruebaCatalogo::Impuesto(int numero, const QString& descripcion, double tasa)
{
    // In place of the slot a new database holds.
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = ?"), {QStringLiteral("Impuesto") + QString::number(numero)});
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, ?, ?)"),
                   {QStringLiteral("Impuesto") + QString::number(numero), descripcion, QString::number(tasa)});
}

void PruebaCatalogo::Supply(const QString& codigo, const QString& nombre, double contenido, double costo, int inventario,
                            const QString& medida, const QString& padre, const QString& categoria)
{
    // The tipo is always 'PEPS'. An empty padre makes the supply its own parent.
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, tipo, cantidad, Categoria, medida, Inventario, Padre, Costo) "
                                  "VALUES (?, ?, 'PEPS', ?, ?, ?, ?, ?, ?)"),
                   {codigo, nombre, contenido, categoria, medida, inventario, padre.isEmpty() ? codigo : padre, costo});
}

void PruebaCatalogo::Producto(const QString& codigo, const QString& nombre, double precio, const QString& categoria,
                              const QString& negocio, int impx, std::array<double, 9> precios)
{
    // The product's own supply has content 1, cost 0 and inventory 0, and is filed as "Producto
    // Terminado".
    Supply(codigo, nombre, 1, 0, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto Terminado"));
    Parametros p{codigo, nombre, categoria, negocio, precio, impx};
    // Each of the nine prices that is 0 is bound as a null double, so a zero means the price is
    // not set. The others go in order into Precio1..Precio9.
    for (double v : precios)
        p << (v == 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(v));
    Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX, "
                                  "Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, Precio8, Precio9) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), p);
}

void PruebaCatalogo::Linea(const QString& producto, const QString& insumo, double cantidad, const QString& tipo,
                           const QString& actualiza, const QString& grupo)
{
    // The names are derived from the codes, so product "A" and supply "B" become "P A" and "I B".
    // The measure is always 'Unidad', and an empty actualiza or grupo is stored as NULL.
    Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo, Actualiza, NombreGrupo) "
                                  "VALUES (?, ?, ?, ?, ?, 'Unidad', ?, ?, ?)"),
                   {producto, insumo, QStringLiteral("P ") + producto, QStringLiteral("I ") + insumo, cantidad, tipo,
                    actualiza.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(actualiza),
                    grupo.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(grupo)});
}

int PruebaCatalogo::Contar(const QString& sql, const Parametros& p)
{
    Recordset rs = Conn().Query(sql, p);
    // With no row this returns 0. Otherwise the first field is read as a 64-bit integer and
    // narrowed to int.
    return rs.Eof() ? 0 : int(rs.Field(0).toLongLong());
}

QString PruebaCatalogo::Valor(const QString& sql, const Parametros& p)
{
    Recordset rs = Conn().Query(sql, p);
    // With no row this returns an empty string.
    return rs.Eof() ? QString() : rs.Field(0).toString();
}
