#pragma once
#include <QString>
#include <QVector>

// The floor plan as MESAS and ZONAS store it. Positions and sizes are twips of the editor's
// design area, 9000 wide and 7500 high; posicionX is the distance from the top and posicionY
// from the left, as every stored plan has them.
constexpr double AnchoAreaPlano = 9000;
constexpr double AltoAreaPlano = 7500;

struct RegistroMesa {
    QString idmesa;
    qint16 Zona = 0;
    QString Imagen;          // picture file chosen in the editor; never stored
    double posicionX = 0;    // top
    double posicionY = 0;    // left
    double ancho = 0;
    double Alto = 0;
    bool Activa = false;     // belongs to the edited plan; only active tables are saved
};

struct RegistroZona {
    QString id;              // the zone number as text: its position in the list
    QString Imagen;          // picture file chosen in the editor; never stored
    bool TieneImagen = false;
    QString Nombre;
};

// The zones and tables of the order screen's map. ListaZonas is loaded at start-up and again
// by every map build.
extern QVector<RegistroZona> ListaZonas;
extern QVector<RegistroMesa> ListaMesas;

// Readers answer one entry with an empty key (idmesa, Nombre) when there is nothing to read.
class DAO_Mesas {
public:
    void LipiarMesas();
    void RegistrarMesa(const RegistroMesa& registro);
    QVector<RegistroMesa> getMesas();
    // Ids of the accounts with pending lines that are tables of the room: numeric ids below
    // 1000 and ids that are not numbers, in text order.
    QVector<RegistroMesa> getMesasOcupadas();
};

class DAO_Zonas {
public:
    void LimpiarZonas();
    void RegistrarZona(const RegistroZona& registro);
    // In id order: the position in the list is the zone number.
    QVector<RegistroZona> getZonas();
};

namespace PlanoMesas {
// A list holds nothing when its first entry's key is empty.
bool Vacia(const QVector<RegistroMesa>& mesas);
bool Vacia(const QVector<RegistroZona>& zonas);
// Why a text cannot be the id of a table of the room ("" when it can): an empty text, the
// reserved account ids, a number that is not whole or lies outside 0 to 999, a waiting-list id.
QString MotivoIdMesaInvalido(const QString& id);
// Replaces the stored plan with these zones (ids 0, 1, 2... in list order) and the active
// tables, in one transaction: the plan is saved whole or left as it was.
void GuardarPlano(const QVector<RegistroZona>& zonas, const QVector<RegistroMesa>& mesas);
}
