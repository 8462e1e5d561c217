#pragma once
#include "data/Recordset.h"
#include "orders/RegistroComanda.h"
#include "orders/clsAcompanamientos.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <utility>

// Side-dish lines of the order lines (ACOMPANAMIENTOS): written when an order is saved, read
// by the tickets and reports, booked to inventory at the close (or at once for a courtesy or
// staff consumption). The blocking of add-on supplies is the catalogue's (BloqueoProductos).
class DAO_Acompanamientos {
public:
    // One side-dish line of an order line: the recipe quantity of the add-on (1 when the
    // product's recipe does not list it) times the units of the line.
    void registrar(int idcomanda, const QString& codigoProducto, const QString& codigoInsumo, double unidades);
    // The same line kept until Guardar, which writes all kept lines in one statement and queues
    // them in one more (an order's side dishes).
    void Anotar(int idcomanda, const QString& codigoProducto, const QString& codigoInsumo, double unidades);
    void Guardar();
    // Guardar's write alone: the kept lines in one statement, handed back in the order they
    // were kept, for the caller to queue with rows of its own (none kept: a closed recordset).
    Recordset Escribir();
    // Reads at once the supplies and recipe quantities that the next registrar calls of these
    // (product, add-on) pairs need.
    void Precargar(const QVector<std::pair<QString, QString>>& pares);
    Recordset getAcompanamientosRs(int idcomanda);
    // Books the open day's side dishes to inventory (the close), except those a courtesy
    // already booked.
    void ConsolidarCierre();
    // Books the side dishes of one order line under a concept (courtesy, staff consumption).
    void ConsolidaComanda(int idcomanda, const QString& concepto);

    // Side dishes of one preparation area's ticket: add-ons that are products of that area on
    // lines of another area still waiting for their ticket. From element 0.
    QVector<RegistroComanda> getAcompanamientosComanda(const QString& mesa, int idFactura, const QString& negocio, bool todas,
                                                      bool tableta);
    // The same, for the lines under a ticket run's claim (DAO_Comandas::ReclamarImpresion).
    QVector<RegistroComanda> getAcompanamientosReclamados(const QString& negocio, const QString& reclamo);
    // Side dishes of a ticket from rows of IDCOMANDA, ACOMPANAMIENTO, CANTIDAD and NOMBREPRODUCTO
    // (the main dish), from element 0.
    static QVector<RegistroComanda> AcompanamientosTicket(Recordset rs);
    QVector<RegistroAcompanamiento> getListaAcompanamientos(int idcomanda);
    QVector<RegistroComanda> getUnidadesVendidasHoy();
    QVector<RegistroComanda> getUnidadesVendidasFechas(const QDate& desde, const QDate& hasta);

private:
    QVector<QVariantList> m_anotados;   // rows kept by Anotar, in ACOMPANAMIENTOS's insert order
    struct Insumo {
        QString nombre;
        double costo = 0, costoEstimado = 0;
    };
    QHash<QString, Insumo> m_insumos;
    QHash<QString, double> m_recetas;   // product + "\1" + add-on -> recipe quantity
    bool m_precargado = false;
    void leerInsumos(const QStringList& codigos);
};
