/*
 * Edits the floor plan in memory: zones and tables are loaded into Zonas and Mesas, changed by
 * index through ZonaActual and MesaActual, and written back whole by Guardar only once Validar
 * finds no fault. Removing a table only clears its Activa flag, so table indexes held by the
 * screen stay valid. Each table keeps its top in posicionX and its left in posicionY, and
 * Rectangulo and FijarRectangulo swap them into a QRectF's left and top. Methods that can refuse
 * return the message to show, or an empty string when done.
 */
#include "order_screen/EditorPlano.h"
#include <QRectF>
#include "data/Runtime.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace editor_plano {

// A zone's id is its index as text; EliminarZona renumbers the ids so they keep matching the
// positions.
QString zonaTexto(int i)
{
    return QString::number(i);
}

} // namespace editor_plano

void EditorPlano::Cargar()
{
    const QVector<RegistroZona> zonas = DAO_Zonas().getZonas();
    const QVector<RegistroMesa> mesas = DAO_Mesas().getMesas();
    Zonas.clear();
    Mesas.clear();
    // With no stored zone the plan gets a single zone with id "0", so the ZonaActual of 0 set
    // below names a zone.
    if (PlanoMesas::Vacia(zonas)) {
        RegistroZona z;
        z.id = QStringLiteral("0");
        z.Nombre = QStringLiteral("Zona 1");
        Zonas << z;
    } else {
        Zonas = zonas;
    }
    if (!PlanoMesas::Vacia(mesas))
        Mesas = mesas;
    ZonaActual = 0;
    MesaActual = 0;
}

void EditorPlano::AgregarZona()
{
    RegistroZona z;
    z.id = editor_plano::zonaTexto(int(Zonas.size()));
    z.Nombre = QStringLiteral("Zona ") + QString::number(Zonas.size() + 1);
    Zonas << z;
    ZonaActual = int(Zonas.size()) - 1;
}

// Keeps at least one zone. The removed zone's tables become inactive and tables of later zones
// move down one: removing zone 1 of three turns zone 2's tables into zone 1, matching the ids
// renumbered below.
bool EditorPlano::EliminarZona()
{
    if (Zonas.size() < 2 || ZonaActual < 0 || ZonaActual >= Zonas.size())
        return false;
    const int z = ZonaActual;
    for (RegistroMesa& m : Mesas) {
        if (m.Zona == z)
            m.Activa = false;
        else if (m.Zona > z)
            --m.Zona;
    }
    Zonas.removeAt(z);
    for (int i = 0; i < Zonas.size(); ++i)
        Zonas[i].id = editor_plano::zonaTexto(i);
    ZonaActual = 0;
    return true;
}

void EditorPlano::RenombrarZona(const QString& nombre)
{
    if (ZonaActual >= 0 && ZonaActual < Zonas.size())
        Zonas[ZonaActual].Nombre = nombre;
}

bool EditorPlano::Visible(int mesa, int zona) const
{
    return mesa >= 0 && mesa < Mesas.size() && Mesas[mesa].Activa && Mesas[mesa].Zona == zona;
}

// The new table takes the lowest whole number that no active table of any zone uses, compared
// trimmed and case-folded: with "1", "2" and "4" in use it gets "3". The index of the new table is
// returned; MesaActual is left unchanged.
int EditorPlano::AgregarMesa(double ancho, double alto)
{
    QSet<QString> usados;
    for (const RegistroMesa& m : Mesas)
        if (m.Activa)
            usados.insert(m.idmesa.trimmed().toCaseFolded());
    int n = 1;
    while (usados.contains(QString::number(n)))
        ++n;
    RegistroMesa m;
    m.idmesa = QString::number(n);
    m.Zona = qint16(ZonaActual);
    m.ancho = ancho > 0 ? ancho : 1500;
    m.Alto = alto > 0 ? alto : 1500;
    m.Activa = true;
    // On the first free spot of the zone, row by row, rather than over the table added before.
    const double margen = 240, anchoFila = 12000;
    auto libre = [this, &m](double arriba, double izquierda) {
        const QRectF nueva(izquierda, arriba, m.ancho, m.Alto);
        for (const RegistroMesa& o : Mesas)
            if (o.Activa && o.Zona == m.Zona && nueva.intersects(QRectF(o.posicionY, o.posicionX, o.ancho, o.Alto)))
                return false;
        return true;
    };
    bool puesta = false;
    // Rows step down by the height plus 240, and columns step right by the width plus 240 while
    // the right edge stays within 12000: a 1500-wide table tries lefts 0, 1740 … 10440, seven per
    // row, for up to 100 rows. If no spot is free, the position stays as a new RegistroMesa has
    // it.
    for (double arriba = 0; !puesta && arriba < 100 * (m.Alto + margen); arriba += m.Alto + margen)
        for (double izquierda = 0; !puesta && izquierda + m.ancho <= qMax(anchoFila, m.ancho); izquierda += m.ancho + margen)
            if (libre(arriba, izquierda)) {
                m.posicionX = arriba;
                m.posicionY = izquierda;
                puesta = true;
            }
    Mesas << m;
    return int(Mesas.size()) - 1;
}

void EditorPlano::EliminarMesa()
{
    if (MesaActual >= 0 && MesaActual < Mesas.size())
        Mesas[MesaActual].Activa = false;
}

void EditorPlano::RenombrarMesa(const QString& id)
{
    if (MesaActual >= 0 && MesaActual < Mesas.size())
        Mesas[MesaActual].idmesa = id;
}

QString EditorPlano::GenerarCuadricula(const QString& filasTexto, const QString& columnasTexto, const QString& inicialTexto)
{
    const QString inconsistencia = QStringLiteral("Hay una insconsistencia en los datos suministrados");
    if (!EsNumerico(filasTexto) || !EsNumerico(columnasTexto))
        return inconsistencia;
    const double f = ValorNumerico(filasTexto), c = ValorNumerico(columnasTexto);
    // An empty start number means 1; a non-numeric one becomes -1 so that the check below refuses
    // it.
    const double s = inicialTexto.trimmed().isEmpty() ? 1 : (EsNumerico(inicialTexto) ? ValorNumerico(inicialTexto) : -1);
    if (f < 1 || c < 1 || f != std::floor(f) || c != std::floor(c) || s < 0 || s != std::floor(s))
        return inconsistencia;
    if (f * c > 200)
        return QStringLiteral("Una cuadrícula puede tener hasta 200 mesas");
    const int filas = int(f), columnas = int(c), inicial = int(s);
    // Starting at 990, 2 rows by 5 columns end at 999 and pass; starting at 991, they would reach
    // 1000 and are refused.
    if (inicial + filas * columnas - 1 >= 1000)
        return QStringLiteral("Las mesas de la cuadrícula pasarían del número 999: desde 1000 los números son de mostrador y domicilios");
    // The numbers must not repeat those of the tables of other zones.
    QSet<QString> otros;
    for (const RegistroMesa& m : Mesas)
        if (m.Activa && m.Zona != ZonaActual)
            otros.insert(m.idmesa.trimmed().toCaseFolded());
    for (int k = 0; k < filas * columnas; ++k)
        if (otros.contains(QString::number(inicial + k)))
            return QStringLiteral("La mesa %1 ya existe en otra zona").arg(inicial + k);
    // Only after every check passes does every table of the current zone become inactive, which is
    // why the grid may reuse that zone's old numbers.
    for (RegistroMesa& m : Mesas)
        if (m.Zona == ZonaActual)
            m.Activa = false;
    // The grid fills the whole plan area: table k goes to row k / columnas and column k %
    // columnas. With 3 columns, k = 4 lands at top alto and left ancho.
    const double ancho = AnchoAreaPlano / columnas, alto = AltoAreaPlano / filas;
    for (int k = 0; k < filas * columnas; ++k) {
        RegistroMesa m;
        m.idmesa = QString::number(inicial + k);
        m.Zona = qint16(ZonaActual);
        m.posicionX = (k / columnas) * alto;
        m.posicionY = (k % columnas) * ancho;
        m.ancho = ancho;
        m.Alto = alto;
        m.Activa = true;
        Mesas << m;
    }
    return {};
}

QRectF EditorPlano::Rectangulo(int mesa) const
{
    // An out-of-range index gives an empty rectangle, which Arrastrar takes as nothing to move; a
    // table of zero size is likewise not dragged.
    if (mesa < 0 || mesa >= Mesas.size())
        return {};
    const RegistroMesa& m = Mesas[mesa];
    return QRectF(m.posicionY, m.posicionX, m.ancho, m.Alto);
}

void EditorPlano::FijarRectangulo(int mesa, const QRectF& r)
{
    if (mesa < 0 || mesa >= Mesas.size())
        return;
    RegistroMesa& m = Mesas[mesa];
    m.posicionY = r.left();
    m.posicionX = r.top();
    m.ancho = r.width();
    m.Alto = r.height();
}

void EditorPlano::Arrastrar(int mesa, double xInicial, double yInicial, double x, double y)
{
    QRectF r = Rectangulo(mesa);
    if (r.isNull())
        return;
    // Moves by the pointer's travel, rounded and kept inside the plan area, and a table bigger
    // than the area is pinned to 0. For example, left 100 dragged from x 500 to 300 gives -100,
    // which is clamped to 0.
    const double izquierda = std::round(r.left() - (xInicial - x)), arriba = std::round(r.top() - (yInicial - y));
    r.moveLeft(std::clamp(izquierda, 0.0, std::max(0.0, AnchoAreaPlano - r.width())));
    r.moveTop(std::clamp(arriba, 0.0, std::max(0.0, AltoAreaPlano - r.height())));
    FijarRectangulo(mesa, r);
}

QString EditorPlano::AplicarMedida(Medida medida, const QString& texto)
{
    if (MesaActual < 0 || MesaActual >= Mesas.size())
        return QStringLiteral("No hay una mesa seleccionada");
    const auto n = NumeroDeTexto(texto);
    if (!n)
        return QStringLiteral("Escriba un número");
    QRectF r = Rectangulo(MesaActual);
    // Positions may be any non-negative number and sizes any positive one; unlike Arrastrar,
    // nothing here keeps the table inside the plan area.
    switch (medida) {
    case Medida::X:
    case Medida::Y:
        if (*n < 0)
            return QStringLiteral("La posición no puede ser negativa");
        if (medida == Medida::X)
            r.moveLeft(*n);
        else
            r.moveTop(*n);
        break;
    case Medida::Ancho:
    case Medida::Alto:
        if (*n <= 0)
            return QStringLiteral("El tamaño debe ser mayor que cero");
        if (medida == Medida::Ancho)
            r.setWidth(*n);
        else
            r.setHeight(*n);
        break;
    }
    FijarRectangulo(MesaActual, r);
    return {};
}

QString EditorPlano::Validar()
{
    // Maps each trimmed, case-folded id to its first active table, so "A1" and " a1" count as the
    // same table.
    QHash<QString, int> vistos;
    for (int k = 0; k < Mesas.size(); ++k) {
        const RegistroMesa& m = Mesas[k];
        if (!m.Activa)
            continue;
        QString motivo = PlanoMesas::MotivoIdMesaInvalido(m.idmesa);
        const QString clave = m.idmesa.trimmed().toCaseFolded();
        if (motivo.isEmpty() && vistos.contains(clave)) {
            const int otra = vistos.value(clave);
            motivo = QStringLiteral("La mesa %1 está dos veces (zonas %2 y %3)")
                         .arg(m.idmesa, Zonas.value(Mesas[otra].Zona).Nombre, Zonas.value(m.Zona).Nombre);
        }
        // The first fault selects its table and, when the zone number is in range, its zone, so
        // the screen can show what to correct.
        if (!motivo.isEmpty()) {
            MesaActual = k;
            if (m.Zona >= 0 && m.Zona < Zonas.size())
                ZonaActual = m.Zona;
            return motivo;
        }
        vistos.insert(clave, k);
    }
    for (const RegistroZona& z : Zonas)
        if (z.Nombre.trimmed().isEmpty())
            return QStringLiteral("Hay una zona sin nombre");
    return {};
}

QString EditorPlano::Guardar()
{
    const QString motivo = Validar();
    if (!motivo.isEmpty())
        return motivo;
    PlanoMesas::GuardarPlano(Zonas, Mesas);
    return {};
}

// Each handle is a square of side lado just outside one corner of b, touching it at that corner.
QRectF ManijasMesa::Posicion(Manija manija, const QRectF& b, double lado)
{
    switch (manija) {
    case SuperiorIzquierda: return QRectF(b.left() - lado, b.top() - lado, lado, lado);
    case SuperiorDerecha: return QRectF(b.left() + b.width(), b.top() - lado, lado, lado);
    case InferiorIzquierda: return QRectF(b.left() - lado, b.top() + b.height(), lado, lado);
    case InferiorDerecha: return QRectF(b.left() + b.width(), b.top() + b.height(), lado, lado);
    }
    return {};
}

QRectF ManijasMesa::Soltar(Manija manija, const QPointF& punto, const QRectF& b, double lado)
{
    // The drop point is the handle's centre, so l and t are its top-left, kept at 0 or more. The
    // corner opposite the handle stays fixed: for b = (100, 100, 200, 200), lado 20 and a top-left
    // drop at (60, 60), l = t = 50, and the table starts at 70, 70 with a size of 230 by 230.
    const double l = std::max(0.0, punto.x() - lado / 2), t = std::max(0.0, punto.y() - lado / 2);
    const QRectF si = Posicion(SuperiorIzquierda, b, lado), sd = Posicion(SuperiorDerecha, b, lado);
    const QRectF ii = Posicion(InferiorIzquierda, b, lado), id = Posicion(InferiorDerecha, b, lado);
    double izquierda = b.left(), arriba = b.top(), ancho = b.width(), alto = b.height();
    switch (manija) {
    case SuperiorIzquierda:
        izquierda = l + lado;
        arriba = t + lado;
        ancho = id.left() - izquierda;
        alto = ii.top() - arriba;
        break;
    case SuperiorDerecha:
        arriba = t + lado;
        ancho = l - (si.left() + si.width());
        alto = ii.top() - arriba;
        break;
    case InferiorIzquierda:
        izquierda = l + lado;
        ancho = id.left() - izquierda;
        alto = t - (si.top() + si.height());
        break;
    case InferiorDerecha:
        ancho = l - (ii.left() + ii.width());
        alto = t - (sd.top() + sd.height());
        break;
    }
    // A drop past the opposite corner yields a size of zero or less, which is replaced by
    // MedidaMinima while the computed left and top are kept.
    if (ancho <= 0)
        ancho = EditorPlano::MedidaMinima;
    if (alto <= 0)
        alto = EditorPlano::MedidaMinima;
    return QRectF(izquierda, arriba, ancho, alto);
}
