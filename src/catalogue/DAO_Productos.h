#pragma once
#include "catalogue/RegistroProducto.h"
#include "data/Recordset.h"
#include "catalogue/DAO_PUCAB.h"
#include "catalogue/RegistroInsumo.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

// The product store PRODUCTOS: lookups, maintenance with the product's own supply, the lists
// the screens fill from, the recipe explosion, the sale catalogue's reads, sold-out and blocked
// products and the order notes. It keeps nothing between calls. Codes are brought to the one
// stored form (CodigoCatalogo) on the way in.
class DAO_Productos {
public:
    // ---- Lookups
    // The product's row; under "Comun" with its tax row's Descripcion and Vr. Empty when none.
    Recordset getProductoRs(const QVariant& codigo);
    // The product with today's sale price. No row: CodigoAB and Descripcion "0", texts empty,
    // prices 0. Under "Comun" a missing tax row leaves MotivoNoVendible saying so.
    RegistroProducto getProducto(const QVariant& codigo);
    // An unfilled record (empty CodigoAB) when no product has the barcode.
    RegistroProducto getProductoCodigoBarras(const QString& barras);
    // True when a product row has the code.
    bool ExisteProducto(const QVariant& codigo);
    // Why the product of that code cannot be sold ("" when it can, or when no product has the
    // code): under "Comun" its tax row is missing. Every path that sells asks it.
    QString MotivoNoVendible(const QVariant& codigo);
    // By name, without regard to case; the name is replaced by its upper-case form.
    RegistroProducto getProductoNombre(QString& nombre);

    // ---- Maintenance: each one transaction with its supply, audit row and outbox entries
    // Inserts the product (and its supply, or brings the existing supply up to date). A code as
    // long as the classification prefix is first replaced by the next free code under it; the
    // record carries the code given. Returns the code. A price outside the one rule for money, or
    // a text with a control character, raises ErrorBD with its reason and writes nothing; so
    // does ModificarProducto.
    QString NuevoProducto(RegistroProducto& producto, const QString& rutaImagen = {});
    // Rewrites the product's row (not Precio4..9); false, with nothing written, when the product
    // or its supply does not exist. An empty category or business line is stored empty.
    bool ModificarProducto(const RegistroProducto& producto, const QString& rutaImagen = {});
    // Gives the product its tax slot (ImpX) and queues its row; false, with nothing written,
    // when no product has the code.
    bool CambiarImpuestoProducto(const QString& codigo, int impx);
    // Deletes the product row and its order notes; with total also its supply and children,
    // otherwise the supply stays as a plain supply. False when there is no product row or a
    // step failed (nothing is then deleted).
    bool Eliminar(const QString& codigo, bool total);

    // ---- Lists
    Recordset getAllNombresRs();
    // Search text of the order screen's product box: "?" is the typed pattern. Code, name,
    // measure of its supply, unit price (divided by Precio1 when not 0).
    QString listaProductosBusqueda();
    Recordset getAllRs();
    QVector<RegistroProducto> listaProductosNombre(const QString& texto, int maximo);
    // Index 0 empty, then the business lines.
    QStringList lista_negocio();
    // "OTROS" first, then the groups ("group > sub" categories); one empty element when none.
    QStringList getGrupos();
    // Categories of a group ("OTROS": those without a group; "": every category); one empty
    // element when none.
    QStringList getCategorias(const QString& grupo);
    int cantidadProductosRegistrados();
    Recordset listaProductoPrecioII();
    // The classification tree, from index 1 (index 0 empty).
    QVector<RegistroCodigoNombre> ListaClasificacionAB();
    // The price list as exported: code, name, unit price, category, business line and the
    // three list prices, the prices as numbers.
    Recordset getDetalleProductosRs();
    // Category, name, blocked flag and code of the products of a category ("TODAS" or "": all),
    // never those of category "NN".
    Recordset ProductosBloqueados(const QString& filtro);
    Recordset RecordSet();

    // ---- Recipe explosion
    // The supplies one unit of the code consumes, with quantities in each supply's measure and
    // their cost; intermediate supplies not stocked are replaced by their first child's recipe.
    QVector<RegistroInsumo> getComponentesProducto(const QVariant& codigo, bool anidado = false,
                                                   double cantidadPadre = 0, const QString& codigoRaiz = {});
    // The same for many products, with every fixed recipe line read once (the close explodes
    // each product sold): only supplies without a recipe of their own still ask the database.
    class Recetas {
    public:
        Recetas();
        ~Recetas();
        Recetas(const Recetas&) = delete;
        Recetas& operator=(const Recetas&) = delete;
        QVector<RegistroInsumo> Componentes(const QVariant& codigo) const;
        // A supply's cost written meanwhile: later explosions read it, as they would the table.
        void CambiarCosto(const QVariant& insumo, double costo);
        struct Datos;

    private:
        std::unique_ptr<Datos> d;
    };

    // ---- Sale catalogue, availability and order notes
    void CargarListaProductosVenta();
    QVector<RegistroProducto> getProductosVenta();
    int getCuantasListasPrecio();
    QStringList getProductosAgotados();
    // The blocked products of a category; ("0") when none.
    QStringList getProductosCategoriaBloqueados(const QString& categoria);
    QStringList getPreferencias(const QString& producto, const QString& categoria);
    QStringList preferencias(const QString& producto, const QString& categoria);
    bool setPreferencia(const QString& categoriaOProducto, const QString& preferencia);
    bool EliminarPreferencia(const QString& categoriaOProducto, const QString& preferencia);

    // ---- Blocking screen
    // Writes the blocked flag of each product by its code, in one transaction.
    void GuardarBloqueoProductos(const QVector<QPair<QString, bool>>& marcas);

    static constexpr int TablaProductos = 2;
};
