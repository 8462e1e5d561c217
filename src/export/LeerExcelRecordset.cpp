#include "export/LeerExcelRecordset.h"
#include "export/LibroExcel.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>
#include <zip.h>

#include <cmath>
#include <memory>

namespace {

[[noreturn]] void fallar(const QString& texto)
{
    throw ErrorExcel(texto);
}

// A price list fits in far less; a part beyond this is refused rather than unpacked.
constexpr qint64 kLimiteParteExcel = qint64(64) * 1024 * 1024;

QString textoDemasiadoGrande(const QString& archivo)
{
    return QStringLiteral("El libro %1 es demasiado grande para leerlo: una de sus partes ocupa más de %2 MB "
                          "descomprimida. No se leyó nada; revise que sea el archivo de la lista de precios.")
        .arg(QFileInfo(archivo).fileName())
        .arg(kLimiteParteExcel / (1024 * 1024));
}

// One part of the package, unpacked as the XML reader asks for it. It stops at the limit
// whatever the zip directory declares, since the directory may lie.
class ParteZipExcel : public QIODevice {
public:
    ParteZipExcel(zip_t* zip, const QString& nombre, const QString& archivo) : m_archivo(archivo)
    {
        const QByteArray n = nombre.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip, n.constData(), 0, &st) != 0)
            return;   // a missing part reads as empty
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(kLimiteParteExcel))
            fallar(textoDemasiadoGrande(archivo));
        if (st.valid & ZIP_STAT_SIZE)
            m_declarado = qint64(st.size);
        m_f = zip_fopen(zip, n.constData(), 0);
        if (!m_f)
            fallar(QStringLiteral("El libro %1 está dañado: no se pudo abrir %2").arg(QFileInfo(archivo).fileName(), nombre));
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~ParteZipExcel() override
    {
        if (m_f)
            zip_fclose(m_f);
    }
    bool isSequential() const override { return true; }
    qint64 Leidos() const { return m_leidos; }
    // The size the zip directory declares; 0 when it declares none.
    qint64 Declarado() const { return m_declarado; }
    // Raises the reason the reading stopped early, if it did.
    void Revisar() const
    {
        if (m_excedida)
            fallar(textoDemasiadoGrande(m_archivo));
        if (m_danada)
            fallar(QStringLiteral("El libro %1 está dañado y no se pudo leer").arg(QFileInfo(m_archivo).fileName()));
    }

protected:
    qint64 readData(char* datos, qint64 maximo) override
    {
        if (!m_f || m_excedida || m_danada)
            return -1;
        const zip_int64_t n = zip_fread(m_f, datos, zip_uint64_t(qMin<qint64>(maximo, 64 * 1024)));
        if (n < 0) {
            m_danada = true;
            return -1;
        }
        m_leidos += n;
        if (m_leidos > kLimiteParteExcel) {
            m_excedida = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QString m_archivo;
    zip_file_t* m_f = nullptr;
    qint64 m_leidos = 0;
    qint64 m_declarado = 0;
    bool m_excedida = false;
    bool m_danada = false;
};

// The parts of an .xlsx package this reader needs, read through libzip.
class Paquete {
public:
    explicit Paquete(const QString& ruta) : m_ruta(ruta)
    {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &error);
    }
    ~Paquete()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Paquete(const Paquete&) = delete;
    Paquete& operator=(const Paquete&) = delete;
    bool Abierto() const { return m_zip != nullptr; }
    bool Existe(const QString& nombre) const
    {
        return zip_name_locate(m_zip, nombre.toUtf8().constData(), 0) >= 0;
    }
    // Streams a part through an XML reader handed to leer; a missing part reads as empty.
    template <typename F>
    auto Leer(const QString& nombre, F leer) const
    {
        ParteZipExcel parte(m_zip, nombre, m_ruta);
        QXmlStreamReader x;
        if (parte.isOpen())
            x.setDevice(&parte);
        try {
            auto r = leer(x);
            parte.Revisar();
            return r;
        } catch (const ErrorExcel&) {
            parte.Revisar();   // a part cut short by the limit reads as broken XML: say why
            throw;
        }
    }

private:
    zip_t* m_zip = nullptr;
    QString m_ruta;
};


// Joins a relationship target to the folder of the part that names it ("xl/" + "worksheets/sheet1.xml").
QString rutaParte(const QString& carpeta, const QString& destino)
{
    if (destino.startsWith(QLatin1Char('/')))
        return destino.mid(1);
    QStringList partes = carpeta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : destino.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            partes.removeLast();
        else if (p != QLatin1String("."))
            partes << p;
    }
    return partes.join(QLatin1Char('/'));
}

// The first worksheet's part, as the workbook lists its sheets.
QString primeraHoja(const Paquete& p)
{
    const QString idHoja = p.Leer(QStringLiteral("xl/workbook.xml"), [](QXmlStreamReader& libro) {
        QString id;
        while (!libro.atEnd() && id.isEmpty()) {
            if (libro.readNext() == QXmlStreamReader::StartElement && libro.name() == QLatin1String("sheet")) {
                for (const auto& a : libro.attributes())
                    if (a.name() == QLatin1String("id"))
                        id = a.value().toString();
            }
        }
        return id;
    });
    if (!idHoja.isEmpty()) {
        const QString destino = p.Leer(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader& rels) {
            while (!rels.atEnd()) {
                if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == QLatin1String("Relationship")
                    && rels.attributes().value(QLatin1String("Id")) == idHoja)
                    return rutaParte(QStringLiteral("xl"), rels.attributes().value(QLatin1String("Target")).toString());
            }
            return QString();
        });
        if (!destino.isEmpty())
            return destino;
    }
    return p.Existe(QStringLiteral("xl/worksheets/sheet1.xml")) ? QStringLiteral("xl/worksheets/sheet1.xml") : QString();
}

// The shared texts in one buffer: millions of tiny texts cost their characters and an offset
// each, not an object each.
class TextosCompartidos {
public:
    void Agregar(const QString& texto)
    {
        m_inicios.append(qint32(m_todo.size()));   // the part is at most 64 MB: its texts too
        m_todo += texto.toUtf8();
    }
    qsizetype size() const { return m_inicios.size(); }
    QString at(qsizetype i) const
    {
        const qsizetype a = m_inicios.at(i);
        const qsizetype b = i + 1 < m_inicios.size() ? m_inicios.at(i + 1) : m_todo.size();
        return QString::fromUtf8(m_todo.constData() + a, b - a);
    }
    void Ajustar()
    {
        m_todo.squeeze();
        m_inicios.squeeze();
    }

private:
    QByteArray m_todo;
    QVector<qint32> m_inicios;
};

TextosCompartidos textosCompartidos(QXmlStreamReader& x)
{
    TextosCompartidos r;
    QString actual;
    bool enSi = false;
    int profundidadRph = 0;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement:
            if (x.name() == QLatin1String("si")) {
                enSi = true;
                actual.clear();
            } else if (x.name() == QLatin1String("rPh")) {
                ++profundidadRph;   // phonetic hints are not part of the text
            } else if (enSi && profundidadRph == 0 && x.name() == QLatin1String("t")) {
                actual += x.readElementText();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (x.name() == QLatin1String("si")) {
                r.Agregar(actual);
                enSi = false;
            } else if (x.name() == QLatin1String("rPh")) {
                --profundidadRph;
            }
            break;
        default:
            break;
        }
    }
    r.Ajustar();
    return r;
}

bool formatoEsFecha(const QString& codigo)
{
    // Quoted texts and colours do not count; a day, month or year letter makes a date.
    QString s;
    bool comillas = false;
    for (int i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo.at(i);
        if (c == QLatin1Char('"'))
            comillas = !comillas;
        else if (c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('['))
            while (i < codigo.size() && codigo.at(i) != QLatin1Char(']'))
                ++i;
        else if (!comillas)
            s += c.toLower();
    }
    return s.contains(QLatin1Char('d')) || s.contains(QLatin1Char('y'))
        || (s.contains(QLatin1Char('m')) && !s.contains(QLatin1Char('h')) && !s.contains(QLatin1Char('s')));
}

// For each cell style, whether it shows a date.
QVector<bool> estilosFecha(QXmlStreamReader& x)
{
    QHash<int, bool> propios;
    QVector<bool> r;
    bool enXfs = false;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("numFmt")) {
                propios.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                               formatoEsFecha(x.attributes().value(QLatin1String("formatCode")).toString()));
            } else if (x.name() == QLatin1String("cellXfs")) {
                enXfs = true;
            } else if (enXfs && x.name() == QLatin1String("xf")) {
                const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                const bool fecha = propios.contains(id) ? propios.value(id) : ((id >= 14 && id <= 17) || id == 22);
                r << fecha;
            }
        } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs")) {
            enXfs = false;
        }
    }
    return r;
}

// Column number of a reference such as "AB12" (1-based), and its row.
void posicion(const QStringView ref, int& fila, int& columna)
{
    columna = 0;
    int i = 0;
    while (i < ref.size() && ref.at(i).isLetter()) {
        columna = columna * 26 + (ref.at(i).toUpper().unicode() - 'A' + 1);
        ++i;
    }
    fila = ref.mid(i).toInt();
}

QString textoNumero(const QString& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return v;
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

QString textoFecha(const QString& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return v;
    // Serial days counted from 1899-12-30 (the 1900 system, after its leap-year slip).
    return QDate(1899, 12, 30).addDays(qint64(std::floor(d))).toString(QStringLiteral("yyyy-MM-dd"));
}

// The columns a sheet may have; a reference beyond is no cell of a workbook.
constexpr int kColumnasExcel = 16384;

// The part of the sheet the recordset needs, kept as the XML streams by: the titles of the
// title row and the data rows from the next one up to the first whose A and B are both empty.
// Nothing else is held, and reading stops at that row, however large the sheet.
class LecturaHoja {
public:
    QStringList titulos;
    QVector<QVariantList> filas;

    // A cell's text; the row it belongs to is closed first when it is another.
    void Celda(int fila, int col, const QString& texto)
    {
        if (fila != m_fila)
            Cerrar(fila);
        if (fila < FilaTitulosExcel || col < 1 || col > kColumnasExcel || texto.isEmpty())
            return;
        if (fila > FilaTitulosExcel && col > std::max<qsizetype>(titulos.size(), 2))
            return;   // beyond the titles: never read
        m_celdas.insert(col, texto);
    }
    // Closes the row being read and starts the next one; false once the data have ended.
    bool Cerrar(int siguiente)
    {
        if (m_fila == FilaTitulosExcel) {
            for (int c = 1; !m_celdas.value(c).isEmpty(); ++c)
                titulos << m_celdas.value(c);
        } else if (m_fila >= PrimeraFilaDatosExcel && !m_fin) {
            // A row missing from the file is an empty row: the data end there.
            if (m_fila != PrimeraFilaDatosExcel + filas.size() || (m_celdas.value(1).isEmpty() && m_celdas.value(2).isEmpty())) {
                m_fin = true;
            } else {
                QVariantList fila;
                fila.reserve(titulos.size());
                for (int k = 1; k <= titulos.size(); ++k)
                    fila << m_celdas.value(k);
                filas.append(fila);
            }
        }
        m_celdas.clear();
        m_fila = siguiente;
        // Past a gap after the last data row nothing more is taken either.
        if (!m_fin && m_fila > PrimeraFilaDatosExcel + filas.size())
            m_fin = true;
        return !m_fin;
    }
    bool Terminada() const { return m_fin; }

private:
    int m_fila = 0;
    bool m_fin = false;
    QMap<int, QString> m_celdas;
};

// Streams the sheet into lectura, stopping when its data end. avance gets the bytes unpacked.
void leerHoja(QXmlStreamReader& x, const TextosCompartidos& compartidos, const QVector<bool>& fechas, LecturaHoja& lectura,
              const std::function<void()>& avance)
{
    int filaActual = 0;
    int columnaAnterior = 0;
    int filasLeidas = 0;
    while (!x.atEnd() && !lectura.Terminada()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("row")) {
            const auto r = x.attributes().value(QLatin1String("r"));
            filaActual = r.isEmpty() ? filaActual + 1 : r.toInt();
            columnaAnterior = 0;
            if (!lectura.Cerrar(filaActual))
                break;
            if (avance && ++filasLeidas % 1000 == 0)
                avance();
            continue;
        }
        if (x.name() != QLatin1String("c"))
            continue;
        const auto atr = x.attributes();
        const QString tipo = atr.value(QLatin1String("t")).toString();
        const int estilo = atr.value(QLatin1String("s")).toInt();
        int fila = filaActual, col = columnaAnterior + 1;   // a cell without reference follows the one before
        if (atr.hasAttribute(QLatin1String("r")))
            posicion(atr.value(QLatin1String("r")), fila, col);
        columnaAnterior = col;
        QString valor;
        bool hayValor = false;
        // Read the cell's children: <v>, <is><t>, <f>.
        while (!(x.readNext() == QXmlStreamReader::EndElement && x.name() == QLatin1String("c")) && !x.atEnd()) {
            if (!x.isStartElement())
                continue;
            if (x.name() == QLatin1String("v")) {
                valor = x.readElementText();
                hayValor = true;
            } else if (x.name() == QLatin1String("t")) {
                valor += x.readElementText();
                hayValor = true;
            }
        }
        if (!hayValor)
            continue;
        QString texto;
        if (tipo == QLatin1String("s")) {
            const int i = valor.toInt();
            texto = i >= 0 && i < compartidos.size() ? compartidos.at(i) : QString();
        } else if (tipo == QLatin1String("b")) {
            texto = valor.trimmed() == QLatin1String("1") ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
        } else if (tipo == QLatin1String("str") || tipo == QLatin1String("inlineStr") || tipo == QLatin1String("e")) {
            texto = valor;
        } else if (estilo >= 0 && estilo < fechas.size() && fechas.at(estilo)) {
            texto = textoFecha(valor);
        } else {
            texto = textoNumero(valor);
        }
        lectura.Celda(fila, col, texto.trimmed());
    }
    if (!lectura.Terminada() && x.hasError())
        fallar(QStringLiteral("La hoja del libro está dañada: %1").arg(x.errorString()));
    lectura.Cerrar(0);
}

} // namespace

Recordset LeerExcelRecordset(const QString& archivo, const ProgresoExcel& progreso)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        fallar(QStringLiteral("No se pudo abrir el archivo %1").arg(archivo));
    const QByteArray firma = f.read(8);
    f.close();
    // A legacy workbook is a compound document, not a zip package.
    if (firma.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))
        || QFileInfo(archivo).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        fallar(QStringLiteral("Solo se pueden leer libros .xlsx. Abra el archivo %1 en la hoja de cálculo y guárdelo como "
                              "\"Libro de Excel (.xlsx)\".").arg(QFileInfo(archivo).fileName()));
    Paquete p(archivo);
    if (!p.Abierto() || !p.Existe(QStringLiteral("xl/workbook.xml")))
        fallar(QStringLiteral("El archivo %1 no es un libro .xlsx").arg(QFileInfo(archivo).fileName()));
    const QString parte = primeraHoja(p);
    if (parte.isEmpty())
        fallar(QStringLiteral("El libro %1 no tiene hojas").arg(QFileInfo(archivo).fileName()));
    LecturaHoja hoja;
    try {
        const TextosCompartidos compartidos = p.Leer(QStringLiteral("xl/sharedStrings.xml"), textosCompartidos);
        const QVector<bool> fechas = p.Leer(QStringLiteral("xl/styles.xml"), estilosFecha);
        p.Leer(parte, [&](QXmlStreamReader& x) {
            // While streaming, the bar follows the part unpacked (in KB of what it declares).
            const auto* zipParte = static_cast<const ParteZipExcel*>(x.device());
            std::function<void()> avance;
            if (progreso && zipParte && zipParte->Declarado() > 0)
                avance = [&] { progreso(int(zipParte->Leidos() / 1024), int(zipParte->Declarado() / 1024)); };
            leerHoja(x, compartidos, fechas, hoja, avance);
            return 0;
        });
    } catch (const std::bad_alloc&) {
        fallar(textoDemasiadoGrande(archivo));
    }

    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    QSet<QString> vistos;
    for (const QString& titulo : std::as_const(hoja.titulos)) {
        if (vistos.contains(titulo.toCaseFolded()))
            fallar(QStringLiteral("El libro tiene dos columnas con el título \"%1\"").arg(titulo));
        vistos.insert(titulo.toCaseFolded());
        d->campos << titulo;
    }
    d->filas = std::move(hoja.filas);
    const int filas = int(d->filas.size());
    if (progreso)
        progreso(filas, filas);
    return Recordset(d);
}
