/*
 * Reads an xlsx file, which is a zip, so tests can check what was exported. The constructor unzips
 * the worksheet, shared strings, styles, drawing and table parts with libzip and parses each with
 * QXmlStreamReader into maps of cells, styles, columns, row heights, page settings, pictures and
 * tables. The accessors then only look those maps up, except Parte, TitulosImpresion and
 * AreaImpresion, which unzip again on each call. DeclararTamano is separate: it rewrites the size
 * one entry declares inside the zip's own directory.
 */
#include "XlsxPrueba.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cstring>
#include <zip.h>

namespace {

// Returns the part as UTF-8 text. An unopenable zip, a missing entry, a short read and an empty
// entry all give an empty string, so callers cannot tell these apart. When `error` is given, the
// reason is written to it.
QString descomprimir(const QString& ruta, const QString& interna, QString* error)
{
    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &codigo);
    if (!z) {
        if (error)
            *error = QStringLiteral("no se pudo abrir %1 como zip (error %2)").arg(ruta).arg(codigo);
        return {};
    }
    const QByteArray nombre = interna.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    QByteArray datos;
    if (zip_stat(z, nombre.constData(), 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, nombre.constData(), 0)) {
            datos.resize(qsizetype(st.size));
            // A read shorter than the size the directory declares drops everything, so the caller
            // sees the same empty result as for a missing part.
            if (zip_fread(f, datos.data(), st.size) != zip_int64_t(st.size))
                datos.clear();
            zip_fclose(f);
        }
    }
    zip_close(z);
    if (datos.isEmpty() && error)
        *error = QStringLiteral("%1 no tiene %2").arg(ruta, interna);
    return QString::fromUtf8(datos);
}

QString atributo(const QXmlStreamReader& x, const char* nombre)
{
    return x.attributes().value(QLatin1String(nombre)).toString();
}

// Reads a little-endian 32-bit field at byte i. i + 4 must lie within b, because nothing here
// checks it.
quint32 leer32Zip(const QByteArray& b, qsizetype i)
{
    quint32 v;
    std::memcpy(&v, b.constData() + i, 4);
    return qFromLittleEndian(v);
}

quint16 leer16Zip(const QByteArray& b, qsizetype i)
{
    quint16 v;
    std::memcpy(&v, b.constData() + i, 2);
    return qFromLittleEndian(v);
}

// Writes v as a little-endian 32-bit field at byte i. It overwrites in place, so the buffer's
// length never changes.
void escribir32Zip(QByteArray& b, qsizetype i, quint32 v)
{
    v = qToLittleEndian(v);
    std::memcpy(b.data() + i, &v, 4);
}

} // namespace

// Sets the uncompressed size that `entrada` declares, in both its central-directory header and its
// local header. The data, compressed size and CRC are left untouched. It returns true only when
// the whole rewritten file was written back. It returns false when there is no end record, a
// header signature is wrong, the sizes are zip64-marked or no entry has that name.
bool XlsxPrueba::DeclararTamano(const QString& ruta, const QString& entrada, quint32 tamano)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray b = f.readAll();
    // The end-of-central-directory signature is searched from the end, so the last record wins.
    // That record gives the entry count at +10 and the directory's offset at +16.
    const qsizetype fin = b.lastIndexOf(QByteArray::fromHex("504b0506"));
    if (fin < 0)
        return false;
    const int registros = leer16Zip(b, fin + 10);
    qsizetype i = leer32Zip(b, fin + 16);
    const QByteArray nombre = entrada.toUtf8();
    for (int r = 0; r < registros; ++r) {
        if (leer32Zip(b, i) != 0x02014b50)
            return false;
        // A central header is 46 fixed bytes followed by the name, extra and comment. For example,
        // a 20-byte name with no extra or comment puts the next header 66 bytes on.
        const int largoNombre = leer16Zip(b, i + 28), extra = leer16Zip(b, i + 30), comentario = leer16Zip(b, i + 32);
        if (b.mid(i + 46, largoNombre) == nombre) {
            if (leer32Zip(b, i + 24) == 0xFFFFFFFFu)
                return false;   // sizes kept in a zip64 field: not this fixture's layout
            escribir32Zip(b, i + 24, tamano);
            // The local header's offset is at +42 of the central header, and its uncompressed-size
            // field lies 22 bytes into that local header.
            escribir32Zip(b, leer32Zip(b, i + 42) + 22, tamano);
            f.seek(0);
            // Writing the whole buffer from offset 0 is enough because only fixed-width fields
            // changed and the file keeps its length.
            return f.write(b) == b.size();
        }
        i += 46 + largoNombre + extra + comentario;
    }
    return false;
}

XlsxPrueba::XlsxPrueba(const QString& ruta, int hoja) : m_ruta(ruta)
{
    // When the sheet part is missing, the constructor returns here with m_error set and m_valido
    // left false. All other parts are optional.
    const QString hojaXml = descomprimir(ruta, QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja), &m_error);
    if (hojaXml.isEmpty())
        return;

    // shared texts
    {
        // Each <si> gathers all its <t> runs into one string, so rich text reads as plain text. A
        // string's position in m_compartidos is the index that cells store.
        QXmlStreamReader x(descomprimir(ruta, QStringLiteral("xl/sharedStrings.xml"), nullptr));
        QString actual;
        bool dentro = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                dentro = true;
                actual.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) {
                actual += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                m_compartidos << actual;
                dentro = false;
            }
        }
    }

    // styles: fonts, number formats, cell formats
    {
        QXmlStreamReader x(descomprimir(ruta, QStringLiteral("xl/styles.xml"), nullptr));
        QList<Estilo> fuentes;
        // Ids 14 and 22 are built-in date formats that a file need not declare. A numFmt with the
        // same id replaces them.
        QHash<int, QString> formatos{{14, QStringLiteral("m/d/yyyy")}, {22, QStringLiteral("m/d/yyyy h:mm")}};
        QString seccion;
        Estilo f;
        Estilo xf;
        bool enXf = false;
        while (!x.atEnd()) {
            x.readNext();
            // `seccion` tracks the enclosing list, so a font, xf or border met under another list
            // is not taken as a cell font or cell format. It clears on that list's own end tag.
            const auto n = x.name();
            if (x.isStartElement()) {
                if (n == QLatin1String("fonts") || n == QLatin1String("cellXfs") || n == QLatin1String("cellStyleXfs")
                    || n == QLatin1String("numFmts") || n == QLatin1String("borders"))
                    seccion = n.toString();
                else if (seccion == QLatin1String("numFmts") && n == QLatin1String("numFmt"))
                    formatos.insert(atributo(x, "numFmtId").toInt(), atributo(x, "formatCode"));
                else if (seccion == QLatin1String("fonts") && n == QLatin1String("font"))
                    f = Estilo{};
                else if (seccion == QLatin1String("fonts") && n == QLatin1String("b"))
                    f.negrita = true;
                else if (seccion == QLatin1String("fonts") && n == QLatin1String("i"))
                    f.cursiva = true;
                else if (seccion == QLatin1String("fonts") && n == QLatin1String("sz"))
                    f.tamano = atributo(x, "val").toDouble();
                else if (seccion == QLatin1String("fonts") && n == QLatin1String("name"))
                    f.fuente = atributo(x, "val");
                else if (seccion == QLatin1String("cellXfs") && n == QLatin1String("xf")) {
                    // A fontId beyond the fonts read gives a default style. bordeInferior holds
                    // the border id as text for now and is resolved into a style name after the
                    // border pass.
                    const int fuente = atributo(x, "fontId").toInt();
                    xf = fuente < fuentes.size() ? fuentes.at(fuente) : Estilo{};
                    xf.formatoNumero = formatos.value(atributo(x, "numFmtId").toInt());
                    xf.bordeInferior = QString::number(atributo(x, "borderId").toInt());
                    enXf = true;
                } else if (enXf && n == QLatin1String("alignment")) {
                    xf.horizontal = atributo(x, "horizontal");
                    xf.vertical = atributo(x, "vertical");
                    xf.ajustar = atributo(x, "wrapText") == QLatin1String("1");
                }
            } else if (x.isEndElement()) {
                if (seccion == QLatin1String("fonts") && n == QLatin1String("font"))
                    fuentes << f;
                else if (seccion == QLatin1String("cellXfs") && n == QLatin1String("xf")) {
                    m_estilos << xf;
                    enXf = false;
                } else if (n == seccion)
                    seccion.clear();
            }
        }
        // border ids become their bottom and top styles
        QXmlStreamReader b(descomprimir(ruta, QStringLiteral("xl/styles.xml"), nullptr));
        // This second pass reads each <border>'s bottom and top style in document order, so a list
        // position equals a borderId. A side that is absent stays empty.
        QStringList bordes, superiores;
        bool enBordes = false;
        while (!b.atEnd()) {
            b.readNext();
            if (b.isStartElement() && b.name() == QLatin1String("borders"))
                enBordes = true;
            else if (b.isEndElement() && b.name() == QLatin1String("borders"))
                enBordes = false;
            else if (enBordes && b.isStartElement() && b.name() == QLatin1String("border")) {
                bordes << QString();
                superiores << QString();
            } else if (enBordes && b.isStartElement() && b.name() == QLatin1String("bottom"))
                bordes.last() = atributo(b, "style");
            else if (enBordes && b.isStartElement() && b.name() == QLatin1String("top"))
                superiores.last() = atributo(b, "style");
        }
        // An id outside the border list gives empty strings, because value() is used.
        for (auto& e : m_estilos) {
            const int id = e.bordeInferior.toInt();
            e.bordeInferior = bordes.value(id);
            e.bordeSuperior = superiores.value(id);
        }
    }

    // `ref` keeps the last <c> seen, so the <v> and <f> that follow attach to that cell.
    QXmlStreamReader x(hojaXml);
    QString ref;
    Celda c;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        const auto n = x.name();
        if (n == QLatin1String("c")) {
            ref = atributo(x, "r");
            c = Celda{};
            c.estilo = atributo(x, "s").toInt();
            const QString t = atributo(x, "t");
            c.tipo = t == QLatin1String("s") || t == QLatin1String("inlineStr") || t == QLatin1String("str") ? QStringLiteral("s")
                                                                                                           : QStringLiteral("n");
            m_celdas.insert(ref, c);
        } else if (n == QLatin1String("v")) {
            QString v = x.readElementText();
            auto& cel = m_celdas[ref];
            // Because <f> precedes <v> in a cell, a formula's cached string result is kept
            // literally. A plain shared cell whose <v> is "3" becomes m_compartidos[3].
            if (cel.tipo == QLatin1String("s") && cel.formula.isEmpty())
                v = m_compartidos.value(v.toInt());
            cel.valor = v;
        } else if (n == QLatin1String("f")) {
            auto& cel = m_celdas[ref];
            cel.formula = x.readElementText();
            // Any cell with a formula is typed "f", whatever its t attribute says.
            cel.tipo = QStringLiteral("f");
        } else if (n == QLatin1String("mergeCell")) {
            m_combinadas << atributo(x, "ref");
        } else if (n == QLatin1String("col")) {
            // The column range is expanded one column at a time. For example, min=2 and max=4
            // store columns 2, 3 and 4, each with the same hidden flag and width.
            const int desde = atributo(x, "min").toInt(), hasta = atributo(x, "max").toInt();
            for (int k = desde; k <= hasta; ++k)
                m_columnas[k] = {atributo(x, "hidden") == QLatin1String("1"), atributo(x, "width").toDouble()};
        } else if (n == QLatin1String("oddHeader")) {
            m_encabezado = x.readElementText();
        } else if (n == QLatin1String("oddFooter")) {
            m_pie = x.readElementText();
        } else if (n == QLatin1String("row")) {
            // Only rows with a custom height are kept, so AltoFila gives nothing for rows at the
            // default height.
            if (atributo(x, "customHeight") == QLatin1String("1"))
                m_altos.insert(atributo(x, "r").toInt(), atributo(x, "ht").toDouble());
        } else if (n == QLatin1String("pageMargins")) {
            m_margenes = {atributo(x, "left").toDouble(), atributo(x, "right").toDouble(), atributo(x, "top").toDouble(),
                          atributo(x, "bottom").toDouble(), atributo(x, "header").toDouble(), atributo(x, "footer").toDouble()};
        } else if (n == QLatin1String("pageSetup")) {
            // When the orientation attribute is absent, both flags are false.
            m_horizontal = atributo(x, "orientation") == QLatin1String("landscape");
            m_vertical = atributo(x, "orientation") == QLatin1String("portrait");
            m_papel = atributo(x, "paperSize").toInt();
        } else if (n == QLatin1String("pane")) {
            m_panel = atributo(x, "topLeftCell");
            m_estadoPanel = atributo(x, "state");
        }
    }
    // cells with a date format read as dates
    for (auto& cel : m_celdas) {
        const QString f = m_estilos.value(cel.estilo).formatoNumero;
        if (cel.tipo == QLatin1String("n") && (f.contains(QLatin1String("yy")) || f.contains(QLatin1String("dd"))))
            cel.tipo = QStringLiteral("d");
    }
    // pictures of the first drawing: corner cell and size (EMU, 12700 a point)
    {
        // Only the drawing numbered like the sheet is read. A missing part gives an empty reader
        // and no pictures.
        QXmlStreamReader d(descomprimir(ruta, QStringLiteral("xl/drawings/drawing%1.xml").arg(hoja), nullptr));
        Imagen im;
        QString dentroDe;
        int col = 0, fila = 0;
        bool enPic = false, enXfrm = false;
        while (!d.atEnd()) {
            d.readNext();
            const auto n = d.name();
            if (d.isStartElement()) {
                if (n == QLatin1String("from"))
                    dentroDe = QStringLiteral("from");
                else if (dentroDe == QLatin1String("from") && n == QLatin1String("col"))
                    col = d.readElementText().toInt();
                else if (dentroDe == QLatin1String("from") && n == QLatin1String("row"))
                    fila = d.readElementText().toInt();
                else if (n == QLatin1String("pic")) {
                    enPic = true;
                    im = Imagen{};
                    // The anchor's <from> comes before its <pic>, so the zero-based column and row
                    // read there name the cell. Column 2 and row 4 give "C5".
                    im.celda = QStringLiteral("%1%2").arg(QChar(char16_t(u'A' + col))).arg(fila + 1);
                } else if (enPic && n == QLatin1String("blip"))
                    im.incrustada = !d.attributes().value(QLatin1String("r:embed")).isEmpty();
                else if (enPic && n == QLatin1String("xfrm"))
                    enXfrm = true;
                else if (enXfrm && n == QLatin1String("ext")) {
                    // EMU are turned into points, so cx 1270000 is 100 points.
                    im.anchoPuntos = atributo(d, "cx").toDouble() / 12700.0;
                    im.altoPuntos = atributo(d, "cy").toDouble() / 12700.0;
                }
            } else if (d.isEndElement()) {
                if (n == QLatin1String("from"))
                    dentroDe.clear();
                else if (n == QLatin1String("xfrm"))
                    enXfrm = false;
                else if (n == QLatin1String("pic")) {
                    enPic = false;
                    m_imagenes << im;
                }
            }
        }
    }
    // tables
    for (int i = 1; i < 20; ++i) {
        const QString xml = descomprimir(ruta, QStringLiteral("xl/tables/table%1.xml").arg(i), nullptr);
        if (xml.isEmpty())
            break;
        QXmlStreamReader t(xml);
        Tabla tabla;
        while (!t.atEnd()) {
            t.readNext();
            if (!t.isStartElement())
                continue;
            if (t.name() == QLatin1String("table")) {
                tabla.nombre = atributo(t, "displayName");
                tabla.rango = atributo(t, "ref");
            } else if (t.name() == QLatin1String("tableColumn")) {
                tabla.columnas << atributo(t, "name");
            } else if (t.name() == QLatin1String("tableStyleInfo")) {
                tabla.estilo = atributo(t, "name");
            }
        }
        m_tablas << tabla;
    }
    // The workbook counts as valid once the sheet is parsed, whether or not the other parts
    // existed.
    m_valido = true;
}

// The part is unzipped again on each call, and the result is empty when the part is absent.
QString XlsxPrueba::Parte(const QString& interna) const
{
    return descomprimir(m_ruta, interna, nullptr);
}

std::optional<XlsxPrueba::Celda> XlsxPrueba::celda(const QString& ref) const
{
    auto it = m_celdas.constFind(ref);
    if (it == m_celdas.cend())
        return std::nullopt;
    return *it;
}

QString XlsxPrueba::Texto(const QString& ref) const
{
    return m_celdas.value(ref).valor;
}

// The result is empty for an absent cell, and also for a cell that has a style but neither a value
// nor a formula.
QString XlsxPrueba::Tipo(const QString& ref) const
{
    auto c = celda(ref);
    if (!c || (c->valor.isEmpty() && c->formula.isEmpty()))
        return {};
    return c->tipo;
}

// An absent or non-numeric cell reads as 0.
double XlsxPrueba::Numero(const QString& ref) const
{
    return m_celdas.value(ref).valor.toDouble();
}

XlsxPrueba::Estilo XlsxPrueba::EstiloDe(const QString& ref) const
{
    return m_estilos.value(m_celdas.value(ref).estilo);
}

// A column never declared in <cols> reads as not hidden.
bool XlsxPrueba::ColumnaOculta(int col) const
{
    return m_columnas.value(col).first;
}

std::optional<double> XlsxPrueba::AnchoColumna(int col) const
{
    if (!m_columnas.contains(col))
        return std::nullopt;
    return m_columnas.value(col).second;
}

QString XlsxPrueba::TitulosImpresion() const
{
    // The defined name's text is returned as it appears in workbook.xml, with XML entities not
    // decoded. It is empty when the workbook has no such name.
    static const QRegularExpression re(QStringLiteral("<definedName name=\"_xlnm.Print_Titles\"[^>]*>([^<]*)</definedName>"));
    const auto m = re.match(Parte(QStringLiteral("xl/workbook.xml")));
    return m.hasMatch() ? m.captured(1) : QString();
}

std::optional<double> XlsxPrueba::AltoFila(int fila) const
{
    if (!m_altos.contains(fila))
        return std::nullopt;
    return m_altos.value(fila);
}

QString XlsxPrueba::AreaImpresion() const
{
    static const QRegularExpression re(QStringLiteral("<definedName name=\"_xlnm.Print_Area\"[^>]*>([^<]*)</definedName>"));
    const auto m = re.match(Parte(QStringLiteral("xl/workbook.xml")));
    return m.hasMatch() ? m.captured(1) : QString();
}

// Gives the highest row number among cells that hold a value or formula, so blank styled cells do
// not count. For example, "AB12" counts as row 12. The result is 0 when there is no such cell.
int XlsxPrueba::UltimaFila() const
{
    static const QRegularExpression re(QStringLiteral("^[A-Z]+(\\d+)$"));
    int n = 0;
    for (const QString& r : m_celdas.keys()) {
        const auto m = re.match(r);
        if (m.hasMatch() && (!m_celdas.value(r).valor.isEmpty() || !m_celdas.value(r).formula.isEmpty()))
            n = std::max(n, m.captured(1).toInt());
    }
    return n;
}
