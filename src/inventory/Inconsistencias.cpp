/*
 * Reads the recorded differences from DAO_Inventar and inserts a heading row at each change of
 * group. It recomputes the differences through DAO_MovInv while thinning the progress calls, turns
 * fixed recipes into display rows, and prints each defined inventory through the
 * ImpresionInventario slots.
 */
#include "inventory/Inconsistencias.h"
#include "catalogue/DAO_Rzs.h"
#include "data/Recordset.h"
#include "data/Runtime.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/FechasInventario.h"
#include "inventory/InventariosDefinidos.h"
#include "data/Enlaces.h"
#include "inventory/ImpresionInventario.h"

#include <algorithm>

namespace inconsistencias {

// A date shows in the short regional form, whatever form the engine returns it in.
QString fecha(const QVariant& v)
{
    const auto f = FechaDeValor(v);
    return f ? f->toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

// Keeps only entries whose chosen side is named, so a recipe line with an empty Insumo is dropped
// from the ingredients list.
QVector<QStringList> lineas(const QVector<RegistroReceta>& l, bool producto)
{
    QVector<QStringList> r;
    for (const RegistroReceta& e : l)
        if (!(producto ? e.Producto : e.Insumo).isEmpty())
            r << QStringList{producto ? e.Producto : e.Insumo, TextoNumero(e.Cantidad), e.Medida};
    return r;
}

} // namespace inconsistencias

QString Inconsistencias::Fila::Tabulada() const
{
    return QStringList{Codigo, Fecha, Nombre, Concepto, Cantidad}.join(QLatin1Char('\t'));
}

QVector<Inconsistencias::Fila> Inconsistencias::Filas(const QDate& fecha, bool mes)
{
    // Month mode passes the month and year with an empty date text; day mode passes zeros and the
    // ISO date.
    Recordset rs = mes ? DAO_Inventar().getInconsistencias(qint16(fecha.month()), qint16(fecha.year()), QString())
                       : DAO_Inventar().getInconsistencias(0, 0, fecha.toString(Qt::ISODate));
    QVector<Fila> r;
    QString grupo;
    // primero forces a heading before the first row even if its group is empty. Headings follow
    // every change of group, so rows must arrive ordered by group.
    bool primero = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString g = rs.Texto(QStringLiteral("Grupo"));
        if (primero || g != grupo) {
            Fila f;
            f.Codigo = rs.Texto(QStringLiteral("CGrupo"));
            f.Nombre = g;
            f.Grupo = true;
            r << f;
            grupo = g;
            primero = false;
        }
        Fila f;
        f.Codigo = rs.Texto(QStringLiteral("codigo"));
        f.Fecha = inconsistencias::fecha(rs.Field(QStringLiteral("fecha")));
        f.Nombre = rs.Texto(QStringLiteral("nombre"));
        f.Concepto = rs.Texto(QStringLiteral("concepto"));
        f.Cantidad = TextoNumero(rs.Doble(QStringLiteral("cantidad")));
        r << f;
    }
    return r;
}

int Inconsistencias::PasoProgreso(int ultimoIndice)
{
    // A last index of 99 gives a step of 4; 10 or an empty list's -1 gives 0, raised to 1 so the
    // modulo never divides by zero.
    return std::max(1, ultimoIndice / 20);
}

int Inconsistencias::Recalcular(const std::function<void(int, int)>& avance)
{
    // The first day of two months back, by date arithmetic: a valid date in January too, so
    // the list is always the counted supplies.
    const QDate desde = FechasInventario::Trabajo().addMonths(-2);
    // The first of the month two months back, so a January working date yields the first of the
    // previous November.
    QVector<RegistroInsumo> insumos = DAO_Inventar().getInsumosInventariados(true, QDate(desde.year(), desde.month(), 1).toString(Qt::ISODate));
    // Unnamed supplies are dropped before the step is worked out, so the indexes and the returned
    // count cover named ones only.
    insumos.erase(std::remove_if(insumos.begin(), insumos.end(), [](const RegistroInsumo& s) { return s.Nombre.isEmpty(); }), insumos.end());
    const int paso = PasoProgreso(int(insumos.size()) - 1);
    DAO_MovInv().RecalcularDiferencias(insumos, [&](int i, int ultimo) {
        // The last index always reports, so progress ends full even when the count is no multiple
        // of paso.
        if (avance && (i % paso == 0 || i == ultimo))
            avance(i, ultimo);
    });
    return int(insumos.size());
}

QVector<QStringList> Inconsistencias::Receta(const QString& codigo)
{
    return inconsistencias::lineas(DAO_Rzs().CargarRecetaFija(codigo, false), false);
}

QVector<QStringList> Inconsistencias::Usos(const QString& codigo)
{
    return inconsistencias::lineas(DAO_Rzs().getRecetasInsumo(codigo), true);
}

void Inconsistencias::Imprimir()
{
    const ImpresionInventario& informes = ImpresionInventario::Instancia();
    for (const InventarioDefinido& i : InventariosDefinidos()) {
        // Each inventory's count sheet goes before its differences, and the slots' results are
        // ignored.
        Enlaces::Usar(informes.RegistroInventario, "ImpresionInventario::RegistroInventario")(i.Numero, i.Nombre);
        Enlaces::Usar(informes.InconsistenciasInventario, "ImpresionInventario::InconsistenciasInventario")(i.Numero, i.Nombre);
    }
}
