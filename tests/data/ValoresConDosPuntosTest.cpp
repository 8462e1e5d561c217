/*
 * Checks that texts with the "::" separator, SQL wildcards, a backslash or a quote come back
 * unchanged from the settings store (short and long values), the product store (by code and by
 * barcode) and the third-party store (comments and mail). Each text must also appear in one of the
 * outbox's payload columns.
 */
#include "FixtureCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "parties/DAO_Terceros.h"

#include <QSet>

namespace {

// Catalogue fixture with a helper that gathers every text the outbox holds, so one check covers
// whichever store queued the message.
class ValoresConDosPuntos : public PruebaCatalogo {
protected:
    // Every text the outbox holds in its payload columns.
    QSet<QString> textosBandeja()
    {
        QSet<QString> textos;
        // Scans every row and each column Campo1 to CampoN, where N is
        // DAO_Comunicaciones::CamposMaximos; the set keeps each text once, so only presence can be
        // checked.
        Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES"));
        for (; !rs.Eof(); rs.MoveNext())
            for (int i = 1; i <= DAO_Comunicaciones::CamposMaximos; ++i)
                textos << rs.Texto(QStringLiteral("Campo%1").arg(i));
        return textos;
    }
};

// Texts that look like the old "name::value" convention, or like SQL wildcards and quoting, are
// stored and read back as they were typed, through every store that writes them.
TEST_P(ValoresConDosPuntos, TextsComeBackUnchangedFromEveryStore)
{
    Comun();
    // Name::value shapes, the bare separator, and the characters %, _, backslash and quote, which
    // LIKE patterns and string literals treat specially.
    const char* const casos[] = {"Bar::Uno", "a::b::c", "::", "%_\\'"};
    // Case counter that gives each iteration a distinct setting name, product name and document
    // id.
    int n = 0;
    for (const char* c : casos) {
        const QString texto = QString::fromUtf8(c);
        SCOPED_TRACE(c);
        ++n;

        DAO_XX0100 ajustes;
        const QString nombre = QStringLiteral("Prueba Texto %1").arg(n);
        ajustes.setVariable(nombre, texto);
        EXPECT_EQ(ajustes.getVariable(nombre), texto);
        ajustes.setLongVariable(nombre + QStringLiteral(" Largo"), texto);
        EXPECT_EQ(ajustes.getLongVariable(nombre + QStringLiteral(" Largo")), texto);

        RegistroProducto p;
        p.CodigoAB = QStringLiteral("1111");
        p.NombreProducto = QStringLiteral("PRODUCTO %1").arg(n);
        p.PrecioUnidad = 1000;
        p.CodigoBarras = texto;
        const QString codigo = DAO_Productos().NuevoProducto(p);
        EXPECT_EQ(DAO_Productos().getProducto(codigo).CodigoBarras, texto);
        // The lookup by barcode must return the product just created, not one left by an earlier
        // case.
        EXPECT_EQ(DAO_Productos().getProductoCodigoBarras(texto).CodigoAB, codigo);

        RegistroTercero t;
        t.IdDocumento = QStringLiteral("900%1").arg(n);
        t.Nombre = QStringLiteral("TERCERO %1").arg(n);
        t.Comentarios = texto;
        t.Mail = texto;
        const int id = DAO_Terceros().InsertarTercero(t);
        const RegistroTercero leido = DAO_Terceros().CargarTercero(id);
        EXPECT_EQ(leido.Comentarios, texto);
        EXPECT_EQ(leido.Mail, texto);

        // Shows only that the text is in some payload column of some row, not which store wrote
        // it.
        EXPECT_TRUE(textosBandeja().contains(texto)) << "the outbox carries the text whole";
    }
}

INSTANCIAR_MOTORES(ValoresConDosPuntos);

} // namespace
