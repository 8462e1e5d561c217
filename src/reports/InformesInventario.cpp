/*
 * Prints inventory listings: the registered inventory, one day's inconsistencies, a month's
 * inconsistencies grouped by day and concept, and a balance of supplies the caller already holds.
 * Each Documento method reads its recordset through DAO_Inventar or DAO_MovInv, when it has one,
 * and composes a DocumentoPos. The matching bool method checks HayImpresora first and sends that
 * layout under a fixed job title. The three ledger listings share the local heading, name and
 * closing helpers, while the balance uses the business header.
 */
#include "reports/InformesInventario.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "pos_printing/DisenoPos.h"
#include "reports/MarcoInforme.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace informes_inventario {

using namespace MarcoInforme;

// The heading the inventory listings compose instead of the business header.
void Encabezado(DocumentoPos& d, const QStringList& titulos)
{
    d.Tamano(10);
    Regla(d);
    d.Negrita(true);
    d.FilaCentrada(ajustes().identidad.NombreEstablecimiento);
    for (const QString& t : titulos)
        d.Fila(t);
    // The time and date come from the print context when the heading is built, not from the
    // working date.
    const QDateTime ahora = ContextoImpresion::Actual(false).ahora;
    d.Fila({ItemPos{ahora.time().toString(QStringLiteral("HH:mm:ss")), 1},
            ItemPos{QStringLiteral("Fecha ") + ahora.date().toString(QStringLiteral("dd/MM/yyyy")), 22}});
    d.Negrita(false);
    Regla(d);
}

// A null value prints as "Unidad". The stored text "Centimetos Cubicos" is replaced by the
// caller's short form ("cc" or "CC"), and any other text is printed as it stands.
QString Unidad(const QVariant& v, const QString& cc)
{
    if (v.isNull())
        return QStringLiteral("Unidad");
    const QString u = v.toString();
    return u == QLatin1String("Centimetos Cubicos") ? cc : u;
}

// The name cut at a word boundary before 20, its rest whole on the next line.
void LineaNombre(DocumentoPos& d, const QString& nombre, const QString& cantidad, const QString& unidad)
{
    const int c = DisenoPos::AjustarTexto(nombre, 20);
    d.Fila({ItemPos{nombre.left(c), 1}, ADerecha(cantidad, 30), ADerecha(unidad, 40)});
    // The trimmed size is compared, so trailing spaces alone never start a second line.
    if (nombre.trimmed().size() > c)
        d.Fila(nombre.mid(c));
}

// Resets size and bold, so the footer prints plain after headings that changed them.
void Cierre(DocumentoPos& d)
{
    d.Tamano(10);
    d.Negrita(false);
    DisenoPos::InfoPelmar(d);
}

// An empty layout is not sent, and the answer is then false.
bool EnviarSiHay(const DocumentoPos& d, const QString& titulo)
{
    return !d.EstaVacio() && Enviar(d, titulo);
}

} // namespace informes_inventario

DocumentoPos InformesInventario::DocumentoRegistroInventario(int filtro, const QString& tipoInventario)
{
    using namespace informes_inventario;
    Recordset rs = DAO_Inventar().InventarioRegistrado(qint16(filtro));
    DocumentoPos d;
    // With no rows, only Cierre's output is laid out, and RegistroInventario sends it with no
    // emptiness check.
    if (!rs.Eof()) {
        Encabezado(d, {QStringLiteral("Registro de Inventario de "), tipoInventario});
        for (; !rs.Eof(); rs.MoveNext())
            LineaNombre(d, rs.Texto(QStringLiteral("NOMBRE")), Cantidad(Valor(rs.Field(QStringLiteral("CNT")))),
                        Unidad(rs.Field(QStringLiteral("PORCION")), QStringLiteral("cc")));
    }
    Cierre(d);
    return d;
}

bool InformesInventario::RegistroInventario(int filtro, const QString& tipoInventario)
{
    using namespace informes_inventario;
    if (!HayImpresora())
        return false;
    return Enviar(DocumentoRegistroInventario(filtro, tipoInventario), QStringLiteral("REGISTRO DE INVENTARIO"));
}

DocumentoPos InformesInventario::DocumentoInconsistenciasInventario(int filtro, const QString& tipoInventario)
{
    using namespace informes_inventario;
    Recordset rs = DAO_MovInv().InconsistenciasHoy(qint16(filtro));
    DocumentoPos d;
    // Returns before Cierre, so the layout stays empty and EnviarSiHay sends nothing.
    if (rs.Eof())
        return d;
    // The heading names the day before the working date.
    const QDate ayer = FechaTrabajo().addDays(-1);
    Encabezado(d, {QStringLiteral("Inconsistencias de Inventario "), tipoInventario,
                   QStringLiteral("Dia ") + ayer.toString(QStringLiteral("dd/MM/yyyy"))});
    QString concepto;
    bool primera = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString c = rs.Texto(QStringLiteral("CONCEPTO"));
        // A section heading is added each time the concept changes. The rows must therefore come
        // grouped by concept, or a concept is headed more than once.
        if (primera || c != concepto) {
            Regla(d);
            TituloSeccion(d, c.toUpper());
            Regla(d);
            concepto = c;
            primera = false;
        }
        // The quantity is printed as its absolute value, so the sign of the movement is dropped.
        LineaNombre(d, rs.Texto(QStringLiteral("NOMBRE")), Cantidad(std::abs(Valor(rs.Field(QStringLiteral("CANTIDAD"))))),
                    Unidad(rs.Field(QStringLiteral("MEDIDA")), QStringLiteral("CC")));
    }
    Cierre(d);
    return d;
}

bool InformesInventario::InconsistenciasInventario(int filtro, const QString& tipoInventario)
{
    using namespace informes_inventario;
    if (!HayImpresora())
        return false;
    return EnviarSiHay(DocumentoInconsistenciasInventario(filtro, tipoInventario), QStringLiteral("INCONSISTENCIAS DE INVENTARIO"));
}

DocumentoPos InformesInventario::DocumentoInconsistenciasInventarioMes(int filtro, const QString& tipoInventario, int mes)
{
    using namespace informes_inventario;
    Recordset rs = DAO_MovInv().InconsistenciasMes(qint16(filtro), qint16(mes));
    DocumentoPos d;
    if (rs.Eof())
        return d;
    Encabezado(d, {QStringLiteral("Inconsistencias de Inventario ") + tipoInventario});
    QString fecha, concepto;
    bool primera = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto dia = FechaDeValor(rs.Field(QStringLiteral("FECHA")));
        // When FECHA is not read as a date, its raw text is used both for grouping and in the day
        // heading.
        const QString f = dia ? dia->toString(QStringLiteral("dd/MM/yyyy")) : rs.Texto(QStringLiteral("FECHA"));
        const QString c = rs.Texto(QStringLiteral("CONCEPTO"));
        if (primera || f != fecha) {
            Regla(d);
            d.Tamano(16);
            d.Negrita(true);
            d.Fila(QStringLiteral("Dia ") + f);
            d.Negrita(false);
            d.Tamano(10);
            fecha = f;
        }
        // The concept is tracked apart from the day, so a new day that keeps the previous concept
        // gets no concept heading.
        if (primera || c != concepto) {
            Regla(d);
            d.Tamano(12);
            d.Negrita(true);
            d.Fila(c.toUpper());
            d.Negrita(false);
            d.Tamano(10);
            Regla(d);
            concepto = c;
        }
        primera = false;
        const double medida = Valor(rs.Field(QStringLiteral("CANTIDADMEDIDA")));
        // Divides by the measure, with a zero measure taken as 1. For example, CANTIDAD 500 with
        // CANTIDADMEDIDA 250 prints 2.
        const double q = Valor(rs.Field(QStringLiteral("CANTIDAD"))) / (medida != 0 ? medida : 1);
        const QString nombre = rs.Texto(QStringLiteral("NOMBRE"));
        // Here the name is cut at exactly 20 characters rather than at a word boundary, and the
        // rest goes on the next line.
        d.Fila({ItemPos{nombre.left(20), 1}, ADerecha(Cantidad(q), 40)});
        if (nombre.size() > 20)
            d.Fila(nombre.mid(20));
    }
    Cierre(d);
    return d;
}

bool InformesInventario::InconsistenciasInventarioMes(int filtro, const QString& tipoInventario, int mes)
{
    using namespace informes_inventario;
    if (!HayImpresora())
        return false;
    return EnviarSiHay(DocumentoInconsistenciasInventarioMes(filtro, tipoInventario, mes), QStringLiteral("INCONSISTENCIAS DE INVENTARIO"));
}

DocumentoPos InformesInventario::DocumentoSaldoInventario(const QVector<RegistroInsumo>& listaSaldos, const QString& titulo)
{
    using namespace informes_inventario;
    DocumentoPos d;
    DisenoPos::ImprimirEncabezado(d, ContextoImpresion::Actual(), true);
    d.Vacia();
    DisenoPos::ImprimeLineas(d, titulo, 40, 2, 0);
    d.Vacia();
    d.Fila({ItemPos{QStringLiteral("CANT"), 1}, ItemPos{QStringLiteral("NOMBRE"), 17}});
    Regla(d);
    for (const RegistroInsumo& i : listaSaldos) {
        // The name starts at column 10 and takes 24 characters. Any rest continues on the next
        // line at the same column.
        d.Fila({ItemPos{Cantidad(i.cantidad), 1}, ItemPos{i.Nombre.left(24), 10}});
        if (i.Nombre.size() > 24)
            d.Fila({ItemPos{i.Nombre.mid(24), 10}});
    }
    d.Vacia();
    DisenoPos::InfoPelmar(d);
    return d;
}

bool InformesInventario::SaldoInventario(const QVector<RegistroInsumo>& listaSaldos, const QString& titulo)
{
    using namespace informes_inventario;
    if (!HayImpresora())
        return false;
    return Enviar(DocumentoSaldoInventario(listaSaldos, titulo), QStringLiteral("SALDO DE INVENTARIO"));
}
