/*
 * Lays an invoice out as a list of placed elements over one or more pages, then draws that list on
 * a printer. Compositor builds the HojaPos in a single pass. cabecera, lineas and totales share
 * the running height m_y and the page counter. Each of them calls nuevaPagina when the next block
 * would pass the sheet's height; that repeats the header and moves m_y below it. The page count is
 * known only after the last element is placed, so the page marks are filled in at the end. Textos
 * reads a page's texts back in reading order, and Enviar replays the elements on an Impresora.
 */
#include "pos_printing/FacturaHoja.h"
#include "orders/ReglasFactura.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "pos_printing/DisenoPos.h"
#include "data/RutaPrograma.h"
#include "data/Utilidades.h"

#include <algorithm>
#include <cmath>

namespace factura_hoja {

using Alin = ElementoHoja::Alineacion;

constexpr double kFila = 240;        // a row of text at size 9
constexpr double kFilaTotal = 250;   // the rows of the totals block
// Column widths of the line table, in shares of the sheet: code, description, quantity, unit
// value, tax, total.
constexpr double kAnchos[6] = {7, 29, 9, 10, 12, 11};

// Words of a text in rows of at most that many characters (a longer word takes a row alone).
QStringList partir(const QString& texto, int caracteres)
{
    QStringList filas;
    for (const QString& parrafo : QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        QString fila;
        for (const QString& palabra : parrafo.split(u' ', Qt::SkipEmptyParts)) {
            // The check needs a non-empty row, so a word longer than the limit is placed whole on
            // a fresh row and never cut.
            if (!fila.isEmpty() && fila.size() + 1 + palabra.size() > caracteres) {
                filas << fila;
                fila.clear();
            }
            fila += (fila.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
        }
        if (!fila.isEmpty())
            filas << fila;
    }
    return filas;
}

// Gives about how many characters of that size fit in a width of twips, never fewer than 4.
// Example: 2000 twips at size 9 gives 2000 / 99 = 20.2, so 20.
int caracteresEn(double ancho, double tamano)
{
    return std::max(4, int(ancho / (tamano * 20 * 0.55)));
}

class Compositor {
public:
    Compositor(const RegistroFactura& f, qlonglong numero, bool reversada, Papel papel) : m_f(f), m_numero(numero), m_reversada(reversada)
    {
        m_hoja.papel = papel;
        // The width and height are the usable area in twips: half letter is 4.5 × 7.5 inches and
        // letter is 7.5 × 10.
        m_ancho = papel == Papel::MediaCarta ? 4.5 * Impresora::TwipsPorPulgada : 7.5 * Impresora::TwipsPorPulgada;
        m_alto = papel == Papel::MediaCarta ? 7.5 * Impresora::TwipsPorPulgada : 10 * Impresora::TwipsPorPulgada;
        // Turns the shares into x positions. The shares add up to 78, so column 1 starts at 7/78
        // of the width and column 2 at 36/78. m_col[6] is set to the width itself, so the last
        // column ends exactly at the edge and is never short by rounding.
        double total = 0;
        for (double a : kAnchos)
            total += a;
        double x = 0;
        for (int i = 0; i < 6; ++i) {
            m_col[i] = x;
            x += kAnchos[i] / total * m_ancho;
        }
        m_col[6] = m_ancho;
        m_tamano = papel == Papel::MediaCarta ? 7.5 : 9;
    }

    HojaPos Componer()
    {
        // The order matters. Each step starts at the m_y the one before it left.
        cabecera();
        lineas();
        totales();
        m_hoja.paginas = m_pagina;
        // The page mark is written as a one-character placeholder because the total is not known
        // while pages are added. Each placeholder becomes "Pagina 2/3", using the page it was
        // placed on.
        for (ElementoHoja& e : m_hoja.elementos)
            if (e.tipo == ElementoHoja::Tipo::Texto && e.texto == QLatin1String("\x01"))
                e.texto = QStringLiteral("Pagina %1/%2").arg(e.pagina).arg(m_pagina);
        return m_hoja;
    }

private:
    const RegistroFactura& m_f;
    qlonglong m_numero;
    bool m_reversada;
    HojaPos m_hoja;
    double m_ancho = 0, m_alto = 0;
    double m_col[7] = {};
    double m_tamano = 9;   // the body text; smaller on half a sheet
    double m_y = 0;
    int m_pagina = 1;

    // A size of 0 means the body size. Every text box is one row (kFila) tall.
    void texto(double x, double y, double ancho, const QString& t, Alin a, double tamano = 0, bool negrita = false)
    {
        if (tamano == 0)
            tamano = m_tamano;
        ElementoHoja e;
        e.pagina = m_pagina;
        e.x = x;
        e.y = y;
        e.ancho = ancho;
        e.alto = kFila;
        e.texto = t;
        e.alineacion = a;
        e.tamano = tamano;
        e.negrita = negrita;
        m_hoja.elementos << e;
    }
    // A text in one of the table's columns (0 to 5).
    void celda(int c, double y, const QString& t, Alin a, double tamano = 0, bool negrita = false)
    {
        // Keeps 30 twips clear on each side of the column, so neighbouring cells never touch.
        texto(m_col[c] + 30, y, m_col[c + 1] - m_col[c] - 60, t, a, tamano, negrita);
    }
    // A rule runs across the whole sheet at height y. With no height it is drawn as a horizontal
    // line.
    void regla(double y)
    {
        ElementoHoja e;
        e.tipo = ElementoHoja::Tipo::Regla;
        e.pagina = m_pagina;
        e.y = y;
        e.ancho = m_ancho;
        m_hoja.elementos << e;
    }

    // Rows 1 to the column titles, on every page.
    void cabecera()
    {
        // The logo fills the first column less its margins, at half that width in height, in the
        // page's top-left corner.
        const double logo = m_col[1] - 60;
        ElementoHoja imagen;
        imagen.tipo = ElementoHoja::Tipo::Imagen;
        imagen.pagina = m_pagina;
        imagen.ancho = logo;
        imagen.alto = logo / 2;
        imagen.texto = RutaAplicacion() + QStringLiteral("/imagenes/ico.png");
        m_hoja.elementos << imagen;
        // Top right of every page, filled in by Componer.
        texto(m_col[5], 0, m_col[6] - m_col[5], QStringLiteral("\x01"), Alin::Derecha, 7);

        const double centro = m_col[1], anchoCentro = m_col[4] - m_col[1];
        // The reversed mark sits on row 0, above the establishment's name on row 1.
        if (m_reversada)
            texto(centro, 0, anchoCentro, QStringLiteral("Factura Reversada"), Alin::Centro, 8, true);
        texto(centro, kFila, anchoCentro, ajustes().identidad.NombreEstablecimiento.toUpper(), Alin::Centro, 8, true);
        texto(centro, 2 * kFila, anchoCentro, (QStringLiteral("NIT: ") + ajustes().identidad.NumeroIdentificacionEstablecimiento).toUpper(), Alin::Centro, 8);
        texto(centro, 3 * kFila, anchoCentro, ajustes().identidad.DireccionEstablecimiento.toUpper(), Alin::Centro, 8);
        texto(centro, 4 * kFila, anchoCentro,
              (QStringLiteral("Telefono: ") + ajustes().identidad.TelefonoEstablecimiento1 + QStringLiteral(" - ") + ajustes().identidad.TelefonoEstablecimiento2).toUpper(),
              Alin::Centro, 8);
        const double derecha = m_col[4], anchoDerecha = m_col[6] - m_col[4];
        texto(derecha, kFila, anchoDerecha, (QStringLiteral("Fecha: ") + ContextoImpresion::FechaTrabajoImpresa()).toUpper(), Alin::Derecha, 8);
        texto(derecha, 2 * kFila, anchoDerecha, ajustes().impresion.NombreFacturaCerrada.toUpper(), Alin::Derecha, 8);
        // The number carries the configured prefix and a dash only when there is a prefix.
        // Example: prefix "FV" and number 12 print "FV-12"; no prefix prints "12".
        texto(derecha, 3 * kFila, anchoDerecha,
              (ajustes().facturacion.FacturaPrefijo.isEmpty() ? QString() : ajustes().facturacion.FacturaPrefijo + QLatin1Char('-')) + QString::number(m_numero), Alin::Derecha, 10, true);

        double fila = 6 * kFila;   // row 7
        // The customer block is drawn only when the customer has a name; otherwise the table
        // starts at row 7.
        if (!m_f.Cliente.Nombre.isEmpty()) {
            const RegistroTercero& c = m_f.Cliente;
            // the buyer as the invoice names him: the register's inner number means nothing on paper
            texto(m_col[0], fila, m_col[4] - m_col[0], (QStringLiteral("Cliente: ") + c.Nombre).toUpper(), Alin::Izquierda);
            texto(m_col[4], fila, m_col[6] - m_col[4], (QStringLiteral("Nit/Cedula: ") + c.IdDocumento).toUpper(), Alin::Izquierda);
            texto(m_col[0], fila + kFila, m_col[4] - m_col[0], (QStringLiteral("Dirección: ") + c.Direccion).toUpper(), Alin::Izquierda);
            texto(m_col[4], fila + kFila, m_col[6] - m_col[4], (QStringLiteral("Telefono: ") + c.Telefono1).toUpper(), Alin::Izquierda);
            fila += 3 * kFila;   // row 10
        }
        regla(fila);
        static const char* const titulos[6] = {"COD. REF", "DESCRIPCIÓN", "CANTIDAD", "VLR. UNITARIO", "IMPUESTO", "TOTAL"};
        for (int c = 0; c < 6; ++c)
            celda(c, fila + 10, QString::fromUtf8(titulos[c]), c == 0 ? Alin::Izquierda : c == 5 ? Alin::Derecha : Alin::Centro, m_tamano - 1, true);
        // Example without a customer: the first rule is at 1440, the titles at 1450 and the second
        // rule at 1700. The first line then starts at 1720.
        regla(fila + kFila + 20);
        m_y = fila + kFila + 40;
    }

    void nuevaPagina()
    {
        ++m_pagina;
        // m_pagina is raised first, so the repeated header is tagged with the new page. cabecera
        // also resets m_y below it.
        cabecera();
    }

    void lineas()
    {
        const int caracteres = caracteresEn(m_col[2] - m_col[1] - 60, m_tamano);
        // Element 0 of Lineas is never printed; the lines start at index 1.
        for (int i = 1; i < m_f.Lineas.size(); ++i) {
            const RegistroComanda& l = m_f.Lineas[i];
            QStringList descripcion = partir(l.NombreProducto, caracteres);
            if (descripcion.isEmpty())
                descripcion << QString();
            const double alto = descripcion.size() * kFila;
            // The whole line, with every row of its description, moves to a new page when it does
            // not fit. A description is never split across two pages.
            if (m_y + alto > m_alto)
                nuevaPagina();
            // Quantities and values are shown without sign. Example: a line of −2 units worth
            // −30,000 shows 2, a unit value of 15,000 and a total of 30,000. Zero units show a
            // unit value of 0 and avoid the division.
            const double unidades = std::abs(l.Cantidad);
            celda(0, m_y, l.CodigoABTexto, Alin::Izquierda);
            for (int k = 0; k < descripcion.size(); ++k)
                celda(1, m_y + k * kFila, descripcion[k], Alin::Izquierda);
            celda(2, m_y, FormatoNumero(unidades), Alin::Centro);
            celda(3, m_y, FacturaHoja::Monto(unidades != 0 ? std::abs(l.Valor.Valor() / unidades) : 0), Alin::Centro);
            celda(4, m_y, l.ImpX, Alin::Centro);
            celda(5, m_y, FacturaHoja::Monto(l.Valor.Abs()), Alin::Derecha);
            m_y += alto;
        }
    }

    void totales()
    {
        struct Renglon {
            QString etiqueta;
            Dinero monto;
            bool negrita;
        };
        QVector<Renglon> renglones;
        // The discount is shown only when it is above zero. It is passed negated, so Monto prints
        // it in brackets.
        if (m_f.DescuentoGlobal > Dinero())
            renglones.append({QStringLiteral("Descuento en ventas "), -m_f.DescuentoGlobal, false});
        // Bases and taxes appear only under the "Comun" regime, and only when the first tax entry
        // has a name.
        const bool impuestos = ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun") && !m_f.Impuestos.isEmpty() && !m_f.Impuestos[0].Impuesto.isEmpty();
        if (impuestos) {
            for (const RegistroImpuesto& i : m_f.Impuestos) {
                renglones.append({QStringLiteral("Base ") + i.Impuesto, i.Base, false});
                renglones.append({i.Impuesto, i.Valor, false});
            }
            if (ReglasFactura::MuestraRetencion(m_f.Impuestos, m_f.Cliente))
                renglones.append({QStringLiteral("Rte. Fuente"), -m_f.Retencion, false});
        }
        renglones.append({QStringLiteral("TOTAL FACTURA"), m_f.PorPagar, true});

        const QStringList pie = partir(ajustes().impresion.PieFactura, caracteresEn(m_ancho, m_tamano - 2));
        // A worst-case height for everything after the lines: one empty row, the totals, six more
        // rows for the signatures and their gap, and at least five footer rows. Example: 3 totals
        // and a 2-row footer give 240 + 9 × 250 + 5 × 250 = 3740 twips. If that does not fit, all
        // of it moves to a new page together.
        const double alto = kFila + (renglones.size() + 6) * kFilaTotal + std::max<qsizetype>(pie.size(), 5) * kFilaTotal;
        m_y += kFila;   // one empty row after the last line
        if (m_y + alto > m_alto)
            nuevaPagina();
        regla(m_y);
        for (const Renglon& r : renglones) {
            // The labels reach back over the empty columns before them.
            texto(m_col[2], m_y + 10, m_col[5] - m_col[2] - 60, r.etiqueta, Alin::Derecha, 0, r.negrita);
            celda(5, m_y + 10, FacturaHoja::Monto(r.monto), Alin::Derecha, 0, r.negrita);
            m_y += kFilaTotal;
        }
        // The signature lines start two total rows below the last total. Each line is drawn in a
        // box 200 twips narrower than its half.
        const double firmas = m_y + 2 * kFilaTotal;
        const QString raya(36, u'_');
        texto(m_col[0], firmas, m_col[3] - m_col[0] - 200, raya, Alin::Izquierda);
        texto(m_col[3], firmas, m_col[6] - m_col[3] - 200, raya, Alin::Izquierda);
        texto(m_col[0], firmas + kFilaTotal, m_col[3] - m_col[0], QStringLiteral("FIRMA Y SELLO DEL EMISOR"), Alin::Izquierda);
        texto(m_col[3], firmas + kFilaTotal, m_col[6] - m_col[3], QStringLiteral("ACEPTADA POR"), Alin::Izquierda);
        // The footer starts one row below the signature captions. It is at two points under the
        // body size, with rows at 0.8 of kFila (192 twips).
        double y = firmas + 3 * kFilaTotal;
        for (const QString& f : pie) {
            texto(m_col[0], y, m_ancho, f, Alin::Izquierda, m_tamano - 2);
            y += kFila * 0.8;
        }
    }
};

} // namespace factura_hoja

QStringList HojaPos::Textos(int pagina) const
{
    // Only non-empty texts of that page are taken; rules and pictures are left out. Pointers avoid
    // copying the elements.
    QVector<const ElementoHoja*> textos;
    for (const ElementoHoja& e : elementos)
        if (e.pagina == pagina && e.tipo == ElementoHoja::Tipo::Texto && !e.texto.isEmpty())
            textos << &e;
    // The stable sort keeps texts with the same x and y in the order they were added.
    std::stable_sort(textos.begin(), textos.end(), [](const ElementoHoja* a, const ElementoHoja* b) {
        return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    QStringList r;
    for (const ElementoHoja* e : textos)
        r << e->texto;
    return r;
}

namespace FacturaHoja {

QString Fuente()
{
    return QStringLiteral("DejaVu Sans");
}

QString Monto(double x)
{
    // The value is first rounded half up to whole units, then shown as the Dinero overload shows
    // it.
    return Monto(Dinero::DeValor(x, 0, Dinero::Redondeo::MitadArriba));
}

QString Monto(Dinero x)
{
    // Amounts are shown rounded half up to hundreds. Example: 12,349 shows as 12,300 and 12,350 as
    // 12,400. Anything that rounds to 0, such as 49, shows "-".
    const Dinero r = x.RedondeadoA(100, Dinero::Redondeo::MitadArriba);
    if (r.EsCero())
        return QStringLiteral("-");
    const QString t = r.Abs().Texto(0);
    return r.EsNegativo() ? QLatin1Char('(') + t + QLatin1Char(')') : t;
}

HojaPos Componer(const RegistroFactura& f, qlonglong numero, bool reversada, Papel papel)
{
    // The Compositor keeps only a reference to the invoice, which lives only for this call.
    return factura_hoja::Compositor(f, numero, reversada, papel).Componer();
}

void Enviar(const HojaPos& hoja, Impresora& p)
{
    // Pages advance as the elements call for them. The elements must come in page order, as
    // Compositor adds them.
    int pagina = 1;
    for (const ElementoHoja& e : hoja.elementos) {
        while (pagina < e.pagina) {
            p.NewPage();
            ++pagina;
        }
        switch (e.tipo) {
        case ElementoHoja::Tipo::Regla:
            p.Line(e.x, e.y, e.x + e.ancho, e.y + e.alto);
            break;
        case ElementoHoja::Tipo::Imagen:
            p.PaintPicture(e.texto, e.x, e.y, e.ancho, e.alto);
            break;
        case ElementoHoja::Tipo::Texto: {
            if (e.texto.isEmpty())
                break;
            p.setFontName(Fuente());
            p.setFontSize(e.tamano);
            p.setFontBold(e.negrita);
            double ancho = p.TextWidth(e.texto);
            double tamano = e.tamano;
            // Shrinks in half-point steps while the text is wider than its box, down to size 5 at
            // the least. Example: size 9 that fits at 8 is drawn at 8.
            while (e.ajustar && ancho > e.ancho && tamano > 5) {
                tamano -= 0.5;
                p.setFontSize(tamano);
                ancho = p.TextWidth(e.texto);
            }
            double x = e.x;
            // The alignment uses the width at the final size.
            if (e.alineacion == ElementoHoja::Alineacion::Centro)
                x += (e.ancho - ancho) / 2;
            else if (e.alineacion == ElementoHoja::Alineacion::Derecha)
                x += e.ancho - ancho;
            // Clamped at 0, so a text wider than a centred or right-aligned box never starts left
            // of the printable area.
            p.setCurrentX(std::max(0.0, x));
            // Each point of shrinking moves the text 16 twips down. Example: 9 shrunk to 8 prints
            // 16 twips lower.
            p.setCurrentY(e.y + (e.tamano - tamano) * 16);   // a smaller text keeps the row's baseline
            p.PrintSeguido(e.texto);
            break;
        }
        }
    }
}

} // namespace FacturaHoja
