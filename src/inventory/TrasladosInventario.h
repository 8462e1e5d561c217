#pragma once
#include "data/Recordset.h"
#include "catalogue/RegistroInsumo.h"
#include "inventory/RegistroMovimiento.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// Manual stock movements of one supply or product: opening a package into its parent, sending,
// receiving and writing off. An item kept in no inventory also moves the components of its fixed
// recipe. The rows of one movement are written together or not at all.
class TrasladosInventario {
public:
    enum class Tipo { Abierto, Enviado, Recibido, DeBaja };

    // One row to write, with the item number the writer takes.
    struct Fila {
        RegistroMovimiento Movimiento;
        double Item = 0;
    };

    // One row of the working day's list.
    struct FilaHoy {
        int Id = 0;
        QStringList Textos;   // Id, Fecha, Nombre, Concepto, Cantidad, Usuario
        unsigned Fondo = 0;   // 0xRRGGBB
        unsigned Letra = 0;
    };

    // The option captions, in the order the screen shows them.
    static const QStringList Captions;
    static std::optional<Tipo> TipoDeCaption(const QString& caption);
    static QString Caption(Tipo t);

    // The rows a movement of q units becomes, in the order they are written. `padre` is the
    // parent supply of an opening (read only when the item is not its own parent);
    // `componentes` the fixed recipe of the item, as the catalogue explodes it.
    static QVector<Fila> Planear(Tipo tipo, const RegistroInsumo& insumo, double q, const QString& detalle,
                                 const RegistroInsumo& padre, const QVector<RegistroInsumo>& componentes);

    // The detail an opening starts with: "Abierto para " and the parent's name; empty when the
    // item is its own parent.
    static QString DetalleInicial(Tipo tipo, const RegistroInsumo& insumo);

    // Reads the item and its recipe, checks the entry, and writes the rows in one transaction.
    // False, after telling the person why, when nothing was written. An opening says so on
    // success; the other kinds are silent.
    static bool Registrar(Tipo tipo, const QString& codigo, const QString& cantidad, const QString& detalle);

    // The working day's movements, newest first, at most 99.
    static QVector<FilaHoy> MovimientosHoy();
    static constexpr int MaximoFilasHoy = 99;

    // Deletes a movement of the working day after asking, for a user who holds "Eliminar
    // Traslados"; nothing (and no box) for anyone else or for no movement (id 0). True when the
    // movement was deleted.
    static bool Eliminar(int id);
};
