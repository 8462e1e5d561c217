/*
 * Turns values into the texts the system stores and shows, and deals with files, reports and
 * processes. Dates, numbers and table identifiers go through helpers such as FechaDeValor,
 * NumeroDeTexto and Dinero, and text read from files or tablets is decoded as UTF-8 with a Latin-1
 * fallback. A report is saved in the temporary folder and its path kept in a process-wide text. It
 * is then handed to the opener InstalarAbridor set, or to xdg-open. Process lookups read /proc,
 * where every numeric entry is one process, matched by name or by the canonical path of its
 * program.
 */
#include "data/Utilidades.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/RutaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTime>
#include <QUrl>

#include <csignal>
#include <cmath>
#include <stdexcept>
#include <unistd.h>


// ---------------------------------------------------------------- dates, numbers, texts

QString FechaSql(const QVariant& valor)
{
    const auto f = FechaDeValor(valor);
    return f ? f->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString DiasDelRango(const QString& columna, const QDate& desde, const QDate& hasta, QVariantList& p)
{
    constexpr qint64 MaxDias = 366;
    // Example: 1 to 3 March gives "c IN (?, ?, ?)" with three dates appended to p; days 365 apart
    // still list 366 days, while 366 apart falls back to the range.
    if (!desde.isValid() || !hasta.isValid() || hasta < desde || desde.daysTo(hasta) >= MaxDias) {
        // An invalid or reversed span still binds both dates; with hasta before desde the
        // condition holds for no row.
        p << desde << hasta;
        return QStringLiteral("%1 >= ? AND %1 <= ?").arg(columna);
    }
    QStringList marcas;
    for (QDate d = desde; d <= hasta; d = d.addDays(1)) {
        marcas << QStringLiteral("?");
        p << d;
    }
    return QStringLiteral("%1 IN (%2)").arg(columna, marcas.join(QStringLiteral(", ")));
}

QString Ahora()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

QString FormatoMoneda(double monto, bool conDecimales)
{
    // The same count of decimals goes to the rounding and to the text, so with 0 the amount is
    // rounded to a whole number before it is written.
    const int decimales = conDecimales ? 2 : 0;
    return Dinero::DeValor(monto, decimales, Dinero::Redondeo::MitadPar).Texto(decimales);
}

QString FormatoMoneda(double monto, const QVariant&)
{
    // The second argument is ignored; Dinero's own defaults choose the decimals and the rounding.
    return Dinero::DeValor(monto).Texto();
}

QString FormatoNumero(double numero)
{
    // Example: 0.5 gets 4 decimals, 12.5 gets 2, and 12 or -3 get none.
    if (numero > -1 && numero < 1)
        return FormatoDecimales(numero, 4);
    if (numero != std::trunc(numero))
        return FormatoDecimales(numero, 2);
    return FormatoDecimales(numero, 0);
}

bool RangoValido(const QVariant& valor)
{
    const QString texto = valor.toString();
    // A number with a lone "-" after it is a range left half-written, not a negative number.
    if (EsNumerico(valor) && !texto.trimmed().endsWith(u'-'))
        return true;
    const QStringList partes = texto.split(u'-');
    // "3-7" gives two numeric parts and passes; "-3-7" splits into three and is refused unless the
    // whole text already passed as a number.
    return partes.size() == 2 && EsNumerico(partes[0]) && EsNumerico(partes[1]);
}

QString DecodificarUrl(const QString& texto)
{
    auto esHex = [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); };
    QByteArray bytes;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // "%C3%A9" yields the bytes C3 and A9, which decode below as "é"; a "%" without two hex
        // digits after it stays a literal byte.
        if (c == u'%' && i + 2 < texto.size() && esHex(texto[i + 1]) && esHex(texto[i + 2])) {
            bytes.append(char(texto.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else if (c.unicode() < 256) {
            bytes.append(char(c.unicode()));   // single-byte code page
        } else {
            // Characters above 255 go in as their UTF-8 bytes, so that the decoding below restores
            // them.
            bytes.append(QString(c).toUtf8());
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString r = utf8.decode(bytes);
    // Bytes that are no UTF-8 (a tablet sending Latin-1) are kept as they came, not garbled.
    return utf8.hasError() ? QString::fromLatin1(bytes) : r;
}

namespace {
// Whole number of 16 bits, a half to the even neighbour; outside the range it raises.
int entero16(double v)
{
    const double r = Dinero::RedondearCifra(v);
    if (r < -32768 || r > 32767)
        throw std::overflow_error("Desbordamiento");
    return int(r);
}
}

int TipoMesa(const QString& idMesa)
{
    const auto n = NumeroDeTexto(idMesa);
    if (!n)
        return Like(idMesa, QStringLiteral("ESPERA*")) ? 3 : 1;
    // An identifier beyond the 16-bit range throws here and is not caught, so the caller gets the
    // std::overflow_error.
    const int m = entero16(*n);
    // Example: 12 gives 1, 1500 gives 0 and 2003 gives 2.
    if (m < 1000)
        return 1;
    if (m < 2000)
        return 0;
    return 2;
}

QString EtiquetaNombreMesa(const QString& idMesa)
{
    const auto n = NumeroDeTexto(idMesa);
    if (!n)
        return QStringLiteral(" Mesa ") + idMesa;
    try {
        const int m = entero16(*n);
        // Example: 2003 gives " Domicilio 3" and 1005 hands 5 to TextoNumero; below 1000 the
        // identifier is shown as typed.
        if (m > 2000)
            return QStringLiteral(" Domicilio ") + QString::number(m - 2000);
        if (*n >= 1000)
            return QStringLiteral("Mostrador ") + TextoNumero(*n - 1000);
        return QStringLiteral(" Mesa ") + idMesa;
    } catch (const std::overflow_error&) {
        // Unlike TipoMesa, an overflow here is reported in a message and gives an empty label.
        MsgInformacion(QStringLiteral("Error 6 (Desbordamiento) in procedure EtiquetaNombreMesa of Módulo ModuleUtilidades"));
        return QString();
    }
}

QStringList ListaMeses()
{
    return {QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
            QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"),
            QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"),
            QStringLiteral("Diciembre"), QString()};
}

QString CortarTexto(const QString& texto, int& inicio, int& fin)
{
    // fin is a reference, so a caller passing 0 gets the length back in it.
    if (fin == 0)
        fin = int(texto.size());
    if (inicio > 0 && inicio < fin)
        return texto.mid(inicio - 1, fin - inicio);
    return QString();
}

double MinutosJornadaHora(const QVariant& hora)
{
    QTime t;
    // An invalid QVariant or an empty text stands for the current time.
    if (!hora.isValid() || (hora.metaType().id() == QMetaType::QString && hora.toString().isEmpty())) {
        t = QTime::currentTime();
    } else {
        const auto h = HoraDeValor(hora);
        if (!h)
            throw std::invalid_argument(QStringLiteral("No es una hora válida: %1").arg(hora.toString()).toStdString());
        t = *h;
    }
    int horas = t.hour();
    // Example: 03:30 counts as hour 27 and gives 1650, and 05:00 gives 300, so the day runs from
    // 300 to 1739.
    if (horas < 5)
        horas += 24;
    return horas * 60 + t.minute();
}

// ---------------------------------------------------------------- files and shell

bool ExisteArchivo(const QString& ruta)
{
    QString r = ruta;
    // A lone "/" is kept, so the root folder can still be asked for.
    if (r.size() > 1 && r.endsWith(u'/'))
        r.chop(1);
    if (r.isEmpty())
        return false;
    const QFileInfo fi(r);
    if (fi.fileName().contains(u'*') || fi.fileName().contains(u'?')) {
        // Only the last part of the path is a pattern; the folder is taken literally, and hidden
        // and system entries count.
        const QDir carpeta = fi.dir();
        return !carpeta.entryList({fi.fileName()}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
    }
    return fi.exists();
}

QString CarpetaTemporal()
{
    const QString t = QDir::tempPath();
    return t.isEmpty() ? QStringLiteral("/tmp") : t;
}

QStringList LeerArchivo(const QString& ruta)
{
    QFile f(ruta);
    // Three empty elements tell a failed read apart from a readable file.
    if (!f.open(QIODevice::ReadOnly))
        return {QString(), QString(), QString()};
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return {QString(), QString(), QString()};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString texto = utf8.decode(datos);
    if (utf8.hasError())   // a file written in the old single-byte code page
        texto = QString::fromLatin1(datos);
    // A leading byte order mark is dropped so it does not stick to the first line.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    // CR LF and lone CR both become LF before splitting, so files from either convention give the
    // same lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lineas = texto.split(u'\n');
    // A last line break ends the last line rather than opening another: n lines give n + 1 elements.
    if (lineas.size() > 1 && lineas.last().isEmpty())
        lineas.removeLast();
    // Example: "a\nb\n" and "a\nb" both give "a", "b", "". An empty file gives one empty element
    // and no added one.
    if (!texto.isEmpty())
        lineas.append(QString());
    return lineas;
}

namespace {
AbridorArchivos& abridor()
{
    static AbridorArchivos a;
    return a;
}
QString& ultimoReporte()
{
    static QString r;
    return r;
}
}

void InstalarAbridor(AbridorArchivos a)
{
    abridor() = std::move(a);
}

void AbrirArchivo(const QString& ruta)
{
    // An empty opener, as before InstalarAbridor runs, falls back on xdg-open; whether that
    // process started is not checked.
    if (abridor()) {
        abridor()(ruta);
        return;
    }
    QProcess::startDetached(QStringLiteral("xdg-open"), {ruta});
}

QString ReporteHtml(const QString& html)
{
    const QString base = CarpetaTemporal() + QStringLiteral("/ReportPelmarPOS ") + QTime::currentTime().toString(QStringLiteral("HHmmss"));
    // A second report in the same second gets a name of its own instead of replacing the first.
    QString ruta = base + QStringLiteral(".html");
    // Example: when "... 143005.html" is taken, the next name is "... 143005 (2).html", then "
    // (3)", until a free one is found.
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = base + QStringLiteral(" (%1).html").arg(n);
    // QSaveFile writes to a temporary file and only commit puts it at ruta, so a failed write
    // leaves no half-written report.
    QSaveFile f(ruta);
    bool escrito = f.open(QIODevice::WriteOnly);
    if (escrito) {
        // UTF-8 with its mark, so that the browser shows accents whatever the page declares.
        escrito = f.write("\xEF\xBB\xBF") == 3;
        const QByteArray datos = html.toUtf8() + "\r\n";
        escrito = escrito && f.write(datos) == datos.size() && f.commit();
    }
    if (!escrito) {
        // Clearing the path makes UltimoReporteHtml give "" instead of an earlier report.
        ultimoReporte().clear();
        MsgInformacion(QStringLiteral("No se pudo escribir el informe en %1: %2").arg(ruta, f.errorString()), QStringLiteral("Informe"));
        return QString();
    }
    ultimoReporte() = ruta;
    AbrirArchivo(ruta);
    return QString();
}

QString UltimoReporteHtml()
{
    return ultimoReporte();
}

// ---------------------------------------------------------------- processes (/proc)

namespace {

QString sinExe(const QString& nombre)
{
    QString n = nombre.trimmed();
    // Example: " Caja.EXE " becomes "Caja".
    if (n.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        n.chop(4);
    return n;
}

// Every process of the machine, by its id.
QList<qint64> procesos()
{
    QList<qint64> r;
    // Only entries whose name is a number are processes; others, such as "self", are skipped.
    for (const QString& d : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = d.toLongLong(&ok);
        if (ok)
            r << pid;
    }
    return r;
}

// The processes whose executable (or the program name they were started by) is so named.
QList<qint64> procesosLlamados(const QString& nombre)
{
    const QString buscado = sinExe(nombre);
    QList<qint64> r;
    if (buscado.isEmpty())
        return r;
    for (const qint64 pid : procesos()) {
        QStringList nombres;
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        if (!exe.isEmpty())
            nombres << QFileInfo(exe.section(QStringLiteral(" (deleted)"), 0, 0)).fileName();
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmd.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> args = cmd.readAll().split('\0');
            const QString arg0 = QFileInfo(QString::fromLocal8Bit(args.value(0))).fileName();
            if (!arg0.isEmpty())
                nombres << arg0;
            // A script run by its interpreter: the script is the program.
            static const QRegularExpression interprete(QStringLiteral("^(sh|bash|dash|python[0-9.]*|perl|node)$"));
            // Example: "python3 /opt/caja.py" adds "caja.py"; "bash -c ..." adds nothing, because
            // its first argument is an option.
            if (interprete.match(arg0).hasMatch() && args.size() > 1 && !args[1].startsWith('-'))
                nombres << QFileInfo(QString::fromLocal8Bit(args[1])).fileName();
        }
        // The kernel's name of the process, only where neither of the above could be read. It is
        // cut to 15 characters: a name of that length may be the start of a longer one and
        // proves nothing.
        if (nombres.isEmpty()) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (comm.open(QIODevice::ReadOnly)) {
                const QString c = QString::fromLocal8Bit(comm.readAll()).trimmed();
                if (!c.isEmpty() && c.size() < 15)
                    nombres << c;
            }
        }
        for (const QString& n : nombres) {
            // One matching name is enough; the break keeps the pid from being added twice.
            if (sinExe(n).compare(buscado, Qt::CaseInsensitive) == 0) {
                r << pid;
                break;
            }
        }
    }
    return r;
}

// The processes that run the program file at that path.
QList<qint64> procesosDelPrograma(const QString& ruta)
{
    // canonicalFilePath resolves links and "..", and it is empty for a path that does not exist,
    // which then matches no process.
    const QString buscado = QFileInfo(ruta).canonicalFilePath();
    QList<qint64> r;
    if (buscado.isEmpty())
        return r;
    for (const qint64 pid : procesos()) {
        const QString carpeta = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget();
        const auto es = [&](const QString& camino) {
            if (camino.isEmpty())
                return false;
            // A relative program path is taken from the process's own working folder; when that
            // folder cannot be read, the path stays relative.
            const QString absoluto = QDir::isAbsolutePath(camino) || carpeta.isEmpty() ? camino : QDir(carpeta).filePath(camino);
            return QFileInfo(absoluto).canonicalFilePath() == buscado;
        };
        // The executable link is tried first, and cmdline is read only when the link did not
        // match.
        bool suyo = es(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget());
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!suyo && cmd.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> args = cmd.readAll().split('\0');
            // Its program, or the script an interpreter runs (the first argument that is no option).
            suyo = es(QString::fromLocal8Bit(args.value(0)));
            if (!suyo && args.size() > 1 && !args[1].startsWith('-'))
                suyo = es(QString::fromLocal8Bit(args[1]));
        }
        if (suyo)
            r << pid;
    }
    return r;
}

} // namespace

bool ProgramaActivo(const QString& ruta)
{
    return !procesosDelPrograma(ruta).isEmpty();
}

bool TerminarPrograma(const QString& ruta)
{
    bool alguno = false;
    for (qint64 pid : procesosDelPrograma(ruta))
        if (pid != qint64(::getpid()) && ::kill(pid_t(pid), SIGTERM) == 0)
            alguno = true;
    return alguno;
}

bool ProcesoActivo(const QString& nombre)
{
    return !procesosLlamados(nombre).isEmpty();
}
