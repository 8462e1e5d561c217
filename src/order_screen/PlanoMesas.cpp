/*
 * Stores and loads the floor plan. DAO_Zonas and DAO_Mesas read and write the ZONAS and MESAS
 * tables, a start-up task fills ListaZonas, and PlanoMesas checks table ids and saves the whole
 * plan. When a table is empty, each getter returns one default-built record, and Vacia recognises
 * that record by its empty name or id. Callers therefore test for a missing plan with Vacia rather
 * than isEmpty. Saving replaces both tables together inside one transaction.
 */
#include "order_screen/PlanoMesas.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/Acceso.h"
#include "shell/EtapaArranque.h"
#include "shell/frmPreLoad.h"

#include <cmath>

// These zone and table lists are shared across the program; the start-up task below fills
// ListaZonas.
QVector<RegistroZona> ListaZonas;
QVector<RegistroMesa> ListaMesas;

namespace plano_mesas {

// A stored height or width that reads as nothing (null, empty, under half a twip) is 1000.
double medida(const QVariant& v)
{
    const double d = ValorNumerico(v, 0);
    // With llround, 0.4 counts as nothing and becomes 1000, while 0.5 rounds to 1 and is kept as
    // 0.5.
    return std::llround(d) == 0 ? 1000 : d;
}

} // namespace plano_mesas

// The second start-up stage loads the zones of the floor plan.
static const TareaArranque cargaZonasPlano(QStringLiteral("zonas del plano"), 20, [] {
    // Zones load only when this start-up step applies to the configured operating mode and
    // terminal mode.
    if (EtapaArranque::Aplica(EtapaArranque::Paso::Zonas, ajustes().identidad.ModoFuncionamiento, ModoTerminal))
        ListaZonas = DAO_Zonas().getZonas();
});

void DAO_Mesas::LipiarMesas()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM MESAS"));
}

void DAO_Mesas::RegistrarMesa(const RegistroMesa& r)
{
    ConnAdmin->comando(QStringLiteral("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, Alto, ancho) VALUES (?, ?, ?, ?, ?, ?)"),
                       {r.idmesa, int(r.Zona), r.posicionX, r.posicionY, r.Alto, r.ancho});
}

QVector<RegistroMesa> DAO_Mesas::getMesas()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idmesa, Zona, posicionX, posicionY, Alto, ancho FROM MESAS ORDER BY Id"));
    QVector<RegistroMesa> r;
    for (const QVariantList& f : rs.Filas()) {
        RegistroMesa m;
        m.idmesa = f.at(0).toString();
        m.Zona = qint16(ValorNumerico(f.at(1)));
        m.posicionX = ValorNumerico(f.at(2));
        m.posicionY = ValorNumerico(f.at(3));
        m.Alto = plano_mesas::medida(f.at(4));
        m.ancho = plano_mesas::medida(f.at(5));
        // Every loaded table starts out active. GuardarPlano writes only active tables, so the
        // inactive ones are never stored.
        m.Activa = true;
        r << m;
    }
    // An empty MESAS table yields one blank record, which PlanoMesas::Vacia treats as no plan.
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroMesa> DAO_Mesas::getMesasOcupadas()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdMesa FROM COMANDAS WHERE Estado = 'Pendiente' AND IdMesa IS NOT NULL GROUP BY IdMesa ORDER BY IdMesa"));
    QVector<RegistroMesa> r;
    for (const QVariantList& f : rs.Filas()) {
        const QString id = f.at(0).toString();
        // Numeric ids of 1000 or more are skipped, since those are counter sales and deliveries;
        // ids that are not numbers stay.
        if (EsNumerico(id) && ValorNumerico(id) >= 1000)
            continue;
        RegistroMesa m;
        m.idmesa = id;
        r << m;
    }
    // No occupied tables also yields one blank record, which PlanoMesas::Vacia treats as empty.
    if (r.isEmpty())
        r.resize(1);
    return r;
}

void DAO_Zonas::LimpiarZonas()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM ZONAS"));
}

void DAO_Zonas::RegistrarZona(const RegistroZona& r)
{
    ConnAdmin->comando(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (?, ?)"), {int(ValorNumerico(r.id)), r.Nombre});
}

QVector<RegistroZona> DAO_Zonas::getZonas()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT id, Nombre FROM ZONAS ORDER BY id"));
    QVector<RegistroZona> r;
    for (const QVariantList& f : rs.Filas()) {
        RegistroZona z;
        // The id is read back as a whole number written as text.
        z.id = QString::number(f.at(0).toLongLong());
        z.Nombre = f.at(1).toString();
        r << z;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

bool PlanoMesas::Vacia(const QVector<RegistroMesa>& mesas)
{
    // Only the first record is checked, matching the single blank record the getters return for an
    // empty table.
    return mesas.isEmpty() || mesas.first().idmesa.isEmpty();
}

bool PlanoMesas::Vacia(const QVector<RegistroZona>& zonas)
{
    return zonas.isEmpty() || zonas.first().Nombre.isEmpty();
}

QString PlanoMesas::MotivoIdMesaInvalido(const QString& id)
{
    const QString t = id.trimmed();
    if (t.isEmpty())
        return QStringLiteral("La mesa no tiene número");
    // Reserved names are checked on the trimmed text before the blank test, so " mostrador " is
    // reported as reserved rather than as having spaces.
    if (t.compare(QLatin1String("MOSTRADOR"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("DOMICILIO"), Qt::CaseInsensitive) == 0
        || t.startsWith(QLatin1String("ESPERA"), Qt::CaseInsensitive))
        return QStringLiteral("\"%1\" es un nombre reservado, no puede ser una mesa").arg(t);
    if (t != id)
        return QStringLiteral("El número de la mesa \"%1\" tiene espacios al comienzo o al final").arg(id);
    // A numeric id must be a whole number from 0 to 999, so 12.5, -3 and 1000 are refused. Ids
    // that are not numbers, such as "Barra", pass.
    if (EsNumerico(t)) {
        const double n = ValorNumerico(t);
        if (n != std::floor(n) || n < 0 || n >= 1000)
            return QStringLiteral("La mesa \"%1\" debe tener un número entero de 0 a 999: desde 1000 los números son de mostrador y domicilios").arg(t);
    }
    return {};
}

void PlanoMesas::GuardarPlano(const QVector<RegistroZona>& zonas, const QVector<RegistroMesa>& mesas)
{
    // Both tables are emptied and refilled inside one transaction, so the stored plan is replaced
    // as one unit.
    EnTransaccion(*ConnAdmin, [&] {
        DAO_Zonas z;
        DAO_Mesas m;
        z.LimpiarZonas();
        m.LipiarMesas();
        for (int i = 0; i < zonas.size(); ++i) {
            RegistroZona r = zonas[i];
            // Zone ids are rewritten as list positions counting from 0, so each table's Zona must
            // be a position in this same list.
            r.id = QString::number(i);
            z.RegistrarZona(r);
        }
        // Inactive tables, those deleted in the editor, are left out here.
        for (const RegistroMesa& r : mesas)
            if (r.Activa)
                m.RegistrarMesa(r);
    });
}
