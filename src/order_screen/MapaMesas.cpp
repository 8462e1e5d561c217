/*
 * Lays out the map's table buttons and decides how each is painted and whether it can be touched.
 * Plano scales the stored design-area positions into the box. Ocupadas tiles the occupied tables
 * in a near-square grid. Estados matches captions to pending accounts by name, and Color turns a
 * state into its stored colour value.
 */
#include "order_screen/MapaMesas.h"
#include "shell/clsUsuario.h"

#include <QHash>
#include <cmath>

QVector<MapaMesas::BotonMesa> MapaMesas::Plano(const QVector<RegistroZona>& zonas, const QVector<RegistroMesa>& mesas, double ancho,
                                                double alto)
{
    QVector<BotonMesa> r;
    if (PlanoMesas::Vacia(zonas) || PlanoMesas::Vacia(mesas))
        return r;
    // posicionY becomes the left edge and posicionX the top, each scaled by the box size over the
    // design area.
    const double fx = ancho / AnchoAreaPlano, fy = alto / AltoAreaPlano;
    for (const RegistroMesa& m : mesas)
        r << BotonMesa{m.idmesa, m.Zona, QRectF(fx * m.posicionY, fy * m.posicionX, fx * m.ancho, fy * m.Alto)};
    return r;
}

QVector<MapaMesas::BotonMesa> MapaMesas::Ocupadas(const QVector<RegistroMesa>& mesas, double ancho, double alto)
{
    QVector<BotonMesa> r;
    const int n = int(mesas.size());
    if (n < 1)
        return r;
    // For 5 tables, columns are ceil(√5) = 3 and rows are (5+2)/3 = 2. Table 4 lands in column 4%3
    // = 1, row 4/3 = 1.
    const int columnas = int(std::ceil(std::sqrt(double(n))));
    const int filas = (n + columnas - 1) / columnas;
    const double w = ancho / columnas, h = alto / filas;
    for (int k = 0; k < n; ++k)
        r << BotonMesa{mesas[k].idmesa, 0, QRectF((k % columnas) * w, (k / columnas) * h, w, h)};
    return r;
}

QVector<MapaMesas::EstadoBoton> MapaMesas::Estados(const QStringList& captions, const QVector<clsMesa>& pendientes,
                                                   const clsUsuario& usuario, bool registroAbierto)
{
    QHash<QString, const clsMesa*> porNombre;
    for (const clsMesa& m : pendientes)
        if (!porNombre.contains(m.Nombre.toCaseFolded()))
            porNombre.insert(m.Nombre.toCaseFolded(), &m);
    const bool cierra = usuario.FuncionActiva(QStringLiteral("Cerrar Cuentas"));
    QVector<EstadoBoton> r(captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        const clsMesa* m = porNombre.value(captions[i].toCaseFolded());
        // A caption with no pending account keeps the default: free and enabled.
        if (!m)
            continue;
        r[i].estado = m->Impresa ? Estado::Impresa : Estado::Ocupada;
        // A shown table is enabled for whoever may close accounts, for everyone while the register
        // is open, and otherwise only for its own waiter.
        r[i].habilitado = cierra || registroAbierto || m->Mesero == usuario.Nombre();
    }
    return r;
}

quint32 MapaMesas::Color(Estado e)
{
    switch (e) {
    case Estado::Libre: return 0x00FF00;
    case Estado::Ocupada: return 0x0000FF;
    case Estado::Impresa: return 0x00FFFF;
    }
    return 0x00FF00;
}
