/*
 * Checks that the type-ahead search SQL for products, third parties and supplies finds the right
 * names for awkward input: accents, an apostrophe, ñ, the LIKE wildcards % and _, a backslash, and
 * two words of which one matches nothing. SetUp stores ten names both as products with barcodes
 * and as third parties. nombres runs a search's SQL with every placeholder bound to the pattern
 * that Busqueda::Palabras builds from the typed text. The test compares the resulting name sets
 * case by case, repeats the supplies search in modes 0 and 4, and finally matches on the second
 * field of each joined search.
 */
#include "AjustesPrueba.h"
#include "FixtureCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/Busqueda.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "parties/DAO_Terceros.h"

#include <set>

// The type-ahead searches of products, supplies and third parties give the same rows on both
// engines for what was typed, where they join two fields too.
namespace {

class BusquedasCatalogo : public PruebaCatalogo {
protected:
    // Product codes are 1111 plus a four-digit counter, so the first is 11110001; the third party
    // for name i gets document CC i, which makes cc3 find CAFÉ CON LECHE.
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        const std::pair<const char*, const char*> nombres[] = {
            {"PAN BLANCO", "7701001"}, {"PANADERO", "7701002"}, {"CAFÉ CON LECHE", "CAF1"}, {"O'BRIEN", "OB1"},
            {"ÑUÑEZ ESPECIAL", "NU1"}, {"DESCUENTO 500", "D500"}, {"DESCUENTO 50%", "D50"}, {"A_B", "AB1"},
            {"AXB", "AXB1"},           {"RUTA C:\\X", "R1"},
        };
        int i = 0;
        for (const auto& [nombre, barras] : nombres) {
            const QString codigo = QStringLiteral("1111%1").arg(++i, 4, 10, QLatin1Char('0'));
            Producto(codigo, QString::fromUtf8(nombre), 1000, QStringLiteral("VARIOS"));
            Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET CodigoBarras = ? WHERE CodigoAB = ?"), {QString::fromUtf8(barras), codigo});
            Conn().comando(QStringLiteral("INSERT INTO TERCEROS (IdDocumento, Nombre) VALUES (?, ?)"),
                           {QStringLiteral("CC%1").arg(i), QString::fromUtf8(nombre)});
        }
    }
    // The names a search's rows hold, its "?" or "@Item" marks bound to the pattern as the search box binds them.
    std::set<QString> nombres(QString sql, const QString& patron, const QString& columna)
    {
        // @Item is turned into ? first, so both marker styles are counted and bound positionally
        // with the same pattern.
        sql.replace(QStringLiteral("@Item"), QStringLiteral("?"));
        Parametros p;
        for (int i = 0; i < sql.count(u'?'); ++i)
            p << patron;
        // A set, so row order and duplicate rows do not affect the comparison.
        std::set<QString> r;
        for (Recordset rs = Conn().Query(sql, p); !rs.Eof(); rs.MoveNext())
            r.insert(rs.Texto(columna));
        return r;
    }
};

TEST_P(BusquedasCatalogo, EachSearchFindsWhatWasTypedOnBothEngines)
{
    const struct {
        const char* texto;
        std::set<QString> filas;
    } casos[] = {
        {"pan", {"PAN BLANCO", "PANADERO"}},
        {"café", {"CAFÉ CON LECHE"}},
        {"o'brien", {"O'BRIEN"}},
        {"ñuñez", {"ÑUÑEZ ESPECIAL"}},
        {"50%", {"DESCUENTO 50%"}},
        {"%", {"DESCUENTO 50%"}},
        {"a_b", {"A_B"}},
        {"\\", {"RUTA C:\\X"}},
        {"pan tajado", {}},
    };
    for (const auto& c : casos) {
        const QString patron = Busqueda::Palabras(QString::fromUtf8(c.texto));
        EXPECT_EQ(nombres(DAO_Productos().listaProductosBusqueda(), patron, QStringLiteral("NombreProducto")), c.filas) << c.texto;
        EXPECT_EQ(nombres(DAO_Terceros::ListaNombreSql(true, 20), patron, QStringLiteral("NOMBRE")), c.filas) << c.texto;
        EXPECT_EQ(nombres(DAO_Terceros::ListaNombreSql(false, 20), patron, QStringLiteral("NOMBRE")), c.filas) << c.texto;
        // The supplies search is checked in modes 0 and 4; the mode goes back to 0 afterwards so
        // the next case starts the same way.
        for (int modo : {0, 4}) {
            FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = modo; });
            EXPECT_EQ(nombres(DAO_Inventar().getNombresInsumosSql(20, false), patron, QStringLiteral("NOMBRE")), c.filas)
                << c.texto << " in mode " << modo;
        }
        FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
        DAO_Productos dao;
        std::set<QString> porNombre;
        for (const RegistroProducto& p : dao.listaProductosNombre(QString::fromUtf8(c.texto), 0))
            porNombre.insert(p.NombreProducto);
        // The lookup by name is compared only for single-word input.
        if (!QString::fromUtf8(c.texto).contains(u' ')) {
            EXPECT_EQ(porNombre, c.filas) << c.texto;
        }
    }
    // the second field of a joined search, in any case: barcode, document, category
    const QString barras = Busqueda::Palabras(QStringLiteral("caf1"));
    EXPECT_EQ(nombres(DAO_Productos().listaProductosBusqueda(), barras, QStringLiteral("NombreProducto")),
              std::set<QString>{QStringLiteral("CAFÉ CON LECHE")});
    EXPECT_EQ(nombres(DAO_Terceros::ListaNombreSql(true, 20), Busqueda::Palabras(QStringLiteral("cc3")), QStringLiteral("NOMBRE")),
              std::set<QString>{QStringLiteral("CAFÉ CON LECHE")});
    // Mode 4 lets the category VARIOS and the name's start, o'b, match together.
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 4; });
    EXPECT_EQ(nombres(DAO_Inventar().getNombresInsumosSql(20, false), Busqueda::Palabras(QStringLiteral("varios o'b")), QStringLiteral("NOMBRE")),
              std::set<QString>{QStringLiteral("O'BRIEN")});
}

INSTANCIAR_MOTORES(BusquedasCatalogo);

} // namespace
