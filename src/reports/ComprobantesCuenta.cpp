/*
 * Prints account vouchers and a supplier statement on a receipt printer, 40 columns wide. The
 * three voucher entry points fill a Comprobante from a CXPG row, a COMANCYG row or given values,
 * and pass it to imprimirComprobante. That function prints the business header, the fields wrapped
 * to width and a signature block. CuentaTercero prints a statement of the supplier's rows with
 * their total. Every entry point returns without printing when MarcoInforme reports no printer,
 * and the row-based ones also return when their query finds no row.
 */
#include "reports/ComprobantesCuenta.h"
#include "reports/MarcoInforme.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "printing/Impresora.h"
#include "pos_printing/DocumentoPos.h"
#include "parties/DAO_CxPg.h"
#include "pos_printing/DisenoPos.h"
#include "pos_printing/imprimir.h"
#include "shell/clsUsuario.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace comprobantes_cuenta {

// The printable width in characters, used for wrapping, centring and right alignment.
constexpr int Ancho = 40;
const QString Regla = QString(35, QLatin1Char('='));

struct Comprobante {
    QString titulo;
    QString fecha;        // "" prints no date line
    QString tercero;
    QString valor;
    QString concepto;
    QString especie;
    QString responsable;
};

// Words joined into lines of at most Ancho characters; a longer word stands alone.
QStringList envolver(const QString& texto)
{
    QStringList lineas;
    QString linea;
    for (const QString& palabra : texto.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word breaks the line when it would run past Ancho: a 38-character line plus a 2-letter
        // word needs 38 + 1 + 2 = 41 columns, so the word starts a new line. An empty line always
        // takes the word, which is how an over-long word ends up alone.
        if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > Ancho) {
            lineas << linea;
            linea.clear();
        }
        linea += (linea.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
    }
    if (!linea.isEmpty())
        lineas << linea;
    return lineas;
}

void centrado(Impresora& p, const QString& texto)
{
    for (const QString& l : envolver(texto.toUpper())) {
        p.Tab(ColumnaCentrada(Ancho, l.size()));
        p.Print(l);
    }
}

void encabezado(Impresora& p)
{
    p.Print(Regla);
    // A blank NIT becomes an empty string rather than a bare "NIT ", so the check below skips it
    // like any other empty field.
    for (const QString& dato : {ajustes().identidad.NombreEstablecimiento, ajustes().identidad.NitEstablecimiento.isEmpty() ? QString() : QStringLiteral("NIT ") + ajustes().identidad.NitEstablecimiento,
                                ajustes().identidad.DireccionEstablecimiento, ajustes().identidad.TelefonoEstablecimiento1})
        if (!dato.trimmed().isEmpty())
            centrado(p, dato);
}

// The text with its last character at column Ancho.
void alaDerecha(Impresora& p, const QString& texto)
{
    // For example, "12,000" has 6 characters, so it is tabbed to column 35 and ends at 40. Text
    // wider than 40 starts at column 1.
    p.Tab(std::max(1, int(Ancho - texto.size() + 1)));
    p.Print(texto);
}

void imprimirComprobante(const Comprobante& c)
{
    auto p = Impresoras::Abrir(imprimir::NombreImpresora(QStringLiteral("Factura")));
    p->setFontSize(10);
    p->setFontName(QStringLiteral("Courier 14 CPI"));
    encabezado(*p);
    p->Print();
    centrado(*p, c.titulo);
    p->Print();
    if (!c.fecha.isEmpty())
        p->Print(QStringLiteral("Fecha Registro: ") + c.fecha);
    p->Print(Regla);
    for (const QString& l : envolver((QStringLiteral("TECERO: ") + c.tercero).toUpper()))
        p->Print(l);
    p->Print(QStringLiteral("VALOR: ") + c.valor);
    for (const QString& l : envolver((QStringLiteral("CONCEPTO: ") + c.concepto).toUpper()))
        p->Print(l);
    p->Print(QStringLiteral("ESPECIE: ") + c.especie);
    p->Print(Regla);
    for (int i = 0; i < 3; ++i)
        p->Print();
    p->Print(QString(35, QLatin1Char('_')));
    p->Print(QStringLiteral("CC:"));
    p->Print(Regla);
    p->Print(QStringLiteral("RESPONSABLE:"));
    p->Print(c.responsable.toUpper());
    p->Print();
    p->Print(Regla);
    p->Print(QStringLiteral("PelmarPOS"));
    p->Print(Regla);
    p->EndDoc();
}

bool hayImpresora()
{
    return MarcoInforme::HayImpresora();
}

QString fecha(const QVariant& v)
{
    const auto f = FechaDeValor(v);
    // A value FechaDeValor cannot read as a date is printed as its own text.
    return f ? f->toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

} // namespace comprobantes_cuenta

void ComprobantesCuenta::ReciboCxPg(qlonglong idRegistro, const QString& titulo)
{
    if (!comprobantes_cuenta::hayImpresora())
        return;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CXPG WHERE IDCOMANDA = ?"), {idRegistro});
    if (rs.Eof())
        return;
    const QString tipo = rs.Texto(QStringLiteral("IdProducto"));
    // An empty title falls back to the row's NombreProducto. IdProducto "ND" and "NC" are spelled
    // out as the kind, and any other code is printed as it is.
    comprobantes_cuenta::imprimirComprobante({titulo.isEmpty() ? rs.Texto(QStringLiteral("NombreProducto")) : titulo,
                                              comprobantes_cuenta::fecha(rs.Field(QStringLiteral("Fecha"))), rs.Texto(QStringLiteral("Nombre")),
                                              Dinero::DeCampo(rs.Field(QStringLiteral("Valor"))).Texto(), rs.Texto(QStringLiteral("Concepto")),
                                              tipo == QLatin1String("ND")   ? QStringLiteral("Nota Debito")
                                              : tipo == QLatin1String("NC") ? QStringLiteral("Nota Credito")
                                                                            : tipo,
                                              rs.Texto(QStringLiteral("Supervisor"))});
}

void ComprobantesCuenta::RegistroCompra(qlonglong idRegistro, const QString& titulo)
{
    if (!comprobantes_cuenta::hayImpresora())
        return;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA = ?"), {idRegistro});
    if (rs.Eof())
        return;
    const QVariant usuario = rs.Field(QStringLiteral("usuario"));
    // Abs prints the amount without its sign, whatever sign it is stored with. A row with a null
    // usuario names the current user instead.
    comprobantes_cuenta::imprimirComprobante({titulo.isEmpty() ? rs.Texto(QStringLiteral("NombreProducto")) : titulo,
                                              comprobantes_cuenta::fecha(rs.Field(QStringLiteral("Fecha"))), rs.Texto(QStringLiteral("Mesero")),
                                              Dinero::DeCampo(rs.Field(QStringLiteral("Valor"))).Abs().Texto(), rs.Texto(QStringLiteral("Concepto")),
                                              rs.Texto(QStringLiteral("Especie")),
                                              usuario.isNull() ? UsuarioActual().Nombre() : usuario.toString()});
}

void ComprobantesCuenta::ReciboCxPgDetalles(const QString& nombre, double valor, const QString& concepto, const QString& especie,
                                            const QString& titulo)
{
    if (!comprobantes_cuenta::hayImpresora())
        return;
    // The empty date means this voucher prints no date line.
    comprobantes_cuenta::imprimirComprobante({titulo, QString(), nombre, FormatoMoneda(valor), concepto, especie, UsuarioActual().Nombre()});
}

void ComprobantesCuenta::CuentaTercero(int idTercero, const QString& nombre, const QString& fecha)
{
    using namespace comprobantes_cuenta;
    if (!hayImpresora())
        return;
    Recordset rs = DAO_CxPg().CuentaTercero(idTercero, fecha);
    // The printer is looked up under "Facturas", a different key from the "Factura" one that
    // vouchers use.
    auto p = Impresoras::Abrir(imprimir::NombreImpresora(QStringLiteral("Facturas")));
    // The job (and the PDF file) is named after the statement and its supplier.
    p->setDocumento(QStringLiteral("Cuenta Proveedor ") + nombre);
    p->setFontBold(false);
    p->setFontUnderline(false);
    p->setFontName(QStringLiteral("Courier 17 CPI"));
    p->setFontSize(10);
    encabezado(*p);
    p->Print(QStringLiteral(" "));
    p->PrintSeguido(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    p->Tab(22);
    // The business day the statement belongs to, not the computer's calendar (after midnight
    // or before the close they differ).
    p->Print(QStringLiteral("Fecha ") + ContextoImpresion::FechaTrabajoImpresa());
    p->Print(QStringLiteral("Proveedor---> ") + nombre);
    p->Print(QStringLiteral(" "));
    p->Print(QStringLiteral(" Recibo Cancelacion de Servicios"));
    p->Print(QString(39, QLatin1Char('.')));
    // With no rows, the heading is still printed and the job is ended with no total.
    if (rs.Eof()) {
        p->EndDoc();
        return;
    }
    Dinero total;
    for (; !rs.Eof(); rs.MoveNext()) {
        const Dinero valor = Dinero::DeCampo(rs.Field(QStringLiteral("valor")));
        const QString concepto = rs.Texto(QStringLiteral("concepto"));
        // Each row prints, at the margin, the first five characters of the date (day and month
        // when it reads as a date). Up to 25 characters of concept follow from column 7, and the
        // amount ends at column 40. A longer concept prints its remainder on the next line from
        // column 7.
        p->PrintSeguido(comprobantes_cuenta::fecha(rs.Field(QStringLiteral("fecha"))).left(5));
        p->Tab(7);
        p->PrintSeguido(concepto.left(25));
        alaDerecha(*p, valor.Texto());
        if (concepto.size() > 25) {
            p->Tab(7);
            p->Print(concepto.mid(25));
        }
        total += valor;
    }
    p->Print(QStringLiteral(" "));
    // The sum is printed negated: rows of -50,000 and -20,000 total -70,000 and print as the text
    // of 70,000.
    const QString totalTexto = (-total).Texto();
    p->PrintSeguido(QStringLiteral(" Total Cuenta    "));
    alaDerecha(*p, totalTexto);
    p->Print(QString(42, QLatin1Char('.')) + QLatin1Char(' '));
    centrado(*p, QStringLiteral("Valor pagado a proveedor de servicios"));
    p->Print(QString(43, QLatin1Char('.')) + QLatin1Char(' '));
    p->Print(QString(25, QLatin1Char(' ')) + QStringLiteral("...."));
    p->Print(Regla);
    p->Print(QStringLiteral("PelmarPOS"));
    p->Print(Regla);
    p->EndDoc();
}
