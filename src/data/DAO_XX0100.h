#pragma once
#include "data/RegistroMedioPago.h"
#include "data/Recordset.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class clsConnAdmin;

// One row of XX0100 as stored.
struct FilaXX0100 {
    QString nombre, descripcion, vr;
    double vr2 = 0;
    bool visible = false;
    QString usuario, acceso;
    QByteArray imagen;
};

// The order of a family's rows: as written (Id), or by one column and then as written.
enum class OrdenFilas { Escritura, Nombre, Descripcion };

// A fragment of SQL over XX0100 for a statement that joins it over many rows, with the values its
// placeholders take (they come before those of the statement around it that follow it).
struct SubconsultaXX0100 {
    QString sql;
    QVariantList parametros;
};

// Reader and writer of the settings table XX0100: single settings, long values over numbered
// rows, and the families of rows that form small lists. Names match without regard to case
// (the table's text columns compare that way on both engines). Holds no state.
//
// Rows keep the order in which they were written (the Id column), which the families rely on.
class DAO_XX0100 {
public:
    // Inventory categories: rows "Inventario" + n, by n.
    Recordset getListaCategoriaInventarioRs();
    QStringList getListaCategoriaInventario();
    // Recipe units: rows "Medida Insumos Recetas".
    QStringList lista_unidades();
    QStringList lista_categoria_inv();
    bool registrar_unidad(const QString& unidad, double cantidad, const QString& medida);
    // The conversion register belongs to the inventory, which installs its writer at start-up.
    using RegistroConversion = std::function<bool(const QString& unidad, double cantidad, const QString& medida)>;
    static void setRegistroConversion(RegistroConversion registrar);
    QString obtener_clave();

    // Single settings. A missing row reads as "", 0 or false; no read inserts anything.
    QString getVariable(const QString& nombre);
    QString getLongVariable(const QString& nombre);
    // Vr / Vr2 of the first row of the name (and, when descripcion is not empty, of that
    // Descripcion, trimmed).
    QString getValor(const QString& nombre, const QString& descripcion = QString());
    double getVr2(const QString& nombre, const QString& descripcion = QString());
    QString ObtenerVariable(const QString& nombre);
    bool EsVisible(const QString& nombre);
    // vr2 not 0: a family row keyed by name, value and vr. vr "" and vr2 0: a plain setting,
    // overwritten in place. vr not "" and vr2 0: a family row keyed by name and value.
    void setVariable(const QString& nombre, const QString& valor, const QString& vr = QString(), int vr2 = 0);
    // A text of any length over rows nombre + " 1", " 2"..., 50 characters each.
    void setLongVariable(const QString& nombre, const QString& valor);
    void SetVisible(const QString& nombre, bool visible);
    // Tax rows "Impuesto" + code: Nombre, descripcion, Vr. Shows the error and returns an
    // empty result when the read fails.
    Recordset lista_Tipos_Impuesto();
    bool GuardarVariableII(const QString& nombre, const QString& valor);
    // Units of the conversion table (only those converting to medida, when given).
    QStringList ListaMedidaInsumosReceta(const QString& medida = QString());
    Recordset TablaMedidas(const QString& tipo, const QString& unidad);
    // Printer of each business line: line, first printer, second printer.
    Recordset RsListaImpresoras();

    void VariablesEntorno();
    void VariablesEntorno2();

    // "Comun" gives every product tax code 1, any other regime 0.
    void CambiarRegimen(const QString& regimen);
    bool listaImpresorasVacia();
    void LimpiarTipoInventarios();
    void LimpiarConceptosCortesias();
    void LimpiarHoraFelizDia();
    void LimpiarHoraFelizCategoria();
    void LimpiarBloqueoCategoria();
    // Courtesy concepts; the three defaults when there is none.
    QStringList getConceptosCortesias();
    QStringList getCategoriasHoraFeliz();
    QStringList getCategoriasDtoConvenio(const QString& convenio);
    // Removes the day and category rows of exactly that agreement.
    void EliminarDtoConvenio(const QString& convenio);
    QStringList getDtoConvenioNombres(bool soloHoy);
    Recordset getAllRs();
    // Always six names; index 0 is the base list.
    QStringList getListaPrecios();
    // Name of a branch in SucYAgen; "" when there is none.
    QString getNombreSucursal(const QString& codigo);

    QVector<RegistroMedioPago> getMediosPago(bool soloVisibles);
    // One printer row per business line, both printers the system's first printer.
    void InicializarImpresoras();
    void InicializarImpresoras(const QString& impresora);
    void ModificarMedioPago(const RegistroMedioPago& medio);
    QVector<RegistroBloqueo> getCategoriasBloqueadas();

    // Every row in the order written, handed on one at a time (the reader keeps what it needs).
    static void LeerTodas(const std::function<void(FilaXX0100&&)>& cada);
    // The first row of the name; none when there is no such row.
    std::optional<FilaXX0100> Fila(const QString& nombre);
    // The rows whose name starts with prefijo, whatever the letter case.
    QVector<FilaXX0100> FilasDe(const QString& prefijo, OrdenFilas orden = OrdenFilas::Escritura);

    // For reports that join the settings over many rows in one statement; each text is a
    // parenthesised SELECT to alias after FROM or JOIN.
    // One row per tax name (Descripcion) of the "Impuesto" rows: the name of its first slot
    // (MIN(Nombre)) and its lowest rate (MIN(Vr)).
    static QString SubconsultaImpuestos();
    // Nombre, Descripcion and Vr of every "Impuesto" row, one per row.
    static QString SubconsultaFilasImpuesto();
    // Every column of the payment means' rows.
    static QString SubconsultaMediosPago();
    // Nombre of the happy hour's category rows ("HFC " + category).
    static QString SubconsultaCategoriasHoraFeliz();
    // The categories (column Categoria) of an agreement's discount, one per row.
    static SubconsultaXX0100 SubconsultaCategoriasConvenio(const QString& convenio);

    // Every setting's name, as stored.
    QStringList Nombres();
    // Removes every row of the name.
    void BorrarVariable(const QString& nombre);
    // The configuration panel's change of one payment means (its row and code); the picture only
    // when a new one was chosen.
    void GuardarMedioPago(const QString& fila, const QString& codigo, const QString& nombre, double descuento,
                          const QString& usuarios, bool visible, bool acceso, const std::optional<QByteArray>& imagen);
    // (Nombre, Descripcion) of the rows whose name starts so, in the order they were written.
    QVector<QPair<QString, QVariant>> FilasQueEmpiezan(const QString& prefijo);
    // Adds the row unless one of that name exists (another terminal's insert wins): true when added.
    bool CrearSiFalta(const QString& nombre, const QString& descripcion);
    // Counters kept in Descripcion: the first row's value (null when the row has no value);
    // nullopt when there is no row.
    std::optional<QVariant> Contador(const QString& nombre);
    // Compare and set: the counter becomes nuevo only while it still holds leido.
    bool AvanzarContador(const QString& nombre, const QString& nuevo, const QVariant& leido);
    // A unit of the recipes' list, for the schema step that seeds the conversions.
    static void AgregarMedidaReceta(clsConnAdmin& c, const QString& unidad);

    // Shared by the readers and the loaders (which read the whole table once).
    // Number of a row of a long value: "" after the name counts as 1, " n" as n; -1 when the
    // row belongs to another setting.
    static int NumeroParteLarga(const QString& nombre, const QString& nombreFila);
    static QStringList PartirValorLargo(const QString& valor);
    // The value from (Nombre, Descripcion) rows in the order they were written.
    static QString UnirValorLargo(const QString& nombre, const QVector<QPair<QString, QString>>& filas);
    static QString UnirValorLargo(const QString& nombre, const QVector<FilaXX0100>& filas);
    // The six price-list names from the "Precio" rows in the order they were written.
    static QStringList ListaPreciosDe(const QStringList& descripciones);
    // The same from any rows, in the order written (rows of other names are passed over).
    static QStringList ListaPreciosDe(const QVector<FilaXX0100>& filas);
    // The payment means from any rows in the order they were written (rows of other names are
    // passed over; hidden ones too when soloVisibles): by code's numeric value, the empty element
    // when there is none.
    static QVector<RegistroMedioPago> MediosPagoDe(const QVector<FilaXX0100>& filas, bool soloVisibles);
    // The agreements from the names of their "DtoCD " / "DtoCC " rows: once each whatever the
    // letter case, ascending, one empty name when there is none.
    static QStringList NombresConvenioDe(const QStringList& nombresFilas);
};
