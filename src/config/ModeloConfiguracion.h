#pragma once
#include "config/AjustesConfiguracion.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

// A weekday line of the happy hour or of an agreement: hours "00".."23" and a discount.
struct DiaDescuento {
    QString inicio = QStringLiteral("00");
    QString fin = QStringLiteral("00");
    QString descuento = QStringLiteral("00");
    bool operator==(const DiaDescuento&) const = default;
};
using SemanaDescuento = std::array<DiaDescuento, 7>;   // Sunday first

struct CategoriaMarcada {
    QString categoria;
    bool marcada = false;
    bool operator==(const CategoriaMarcada&) const = default;
};

struct HoraFelizPanel {
    bool activa = false;            // the switch: "Deshabilitar Hora Feliz" is offered
    QString desde = QStringLiteral("00");
    QString hasta = QStringLiteral("00");
    QString descuento = QStringLiteral("00");
    QString detalle;
    SemanaDescuento dias;
    QVector<CategoriaMarcada> categorias;
    bool operator==(const HoraFelizPanel&) const = default;
};

struct ImpuestoPanel {
    QString nombre;
    QString tasa;
    bool operator==(const ImpuestoPanel&) const = default;
};

// The primary and secondary ticket printer of a preparation area ("IMPRIME " + area).
struct RutaPanel {
    QString area;
    QString primaria;
    QString secundaria;
    bool operator==(const RutaPanel&) const = default;
};

// A payment means row as the grid edits it; the row is found again by its name and code.
struct MedioPagoPanel {
    enum class Estado { Activo, Inactivo, Permanente };
    QString fila;                   // Nombre of the row ("Medios de Pago ...")
    QString codigo;                 // Vr
    QString nombre;                 // Descripcion
    QString usuarios;
    QString descuento;              // Vr2 as typed
    bool acceso = false;
    Estado estado = Estado::Inactivo;
    QByteArray imagen;
    bool imagenNueva = false;       // chosen while the panel is open
    bool operator==(const MedioPagoPanel&) const = default;
};

// A product of the tax grid and the slot the panel gives it.
struct ProductoImpuesto {
    QString codigo;
    QString nombre;
    double precio = 0;
    QString categoria;
    int impx = 0;
    bool cambiado = false;
};

struct InsumoInventario {
    QString codigo;
    QString nombre;
    int inventario = 0;
};

// Why an apply was refused: the page and field to show, and the message the person saw.
struct RechazoConfiguracion {
    PaginaConfiguracion pagina;
    QString campo;        // a key of the settings, or a family's name with its line
    QString mensaje;
};

// The configuration panel without its screen: what it shows, the rules of its controls, and the
// one apply that writes what changed. Single settings are addressed by their key.
//
// Only what differs from what the panel loaded is written (a missing row counts as changed), so
// another terminal's change to a setting this panel left alone survives its apply. The ticket
// printer rows created on a table without them, a supply's inventory and the agreements are
// written at once, each in its own transaction.
class ModeloConfiguracion {
public:
    // Empty families of their full size, until Cargar.
    ModeloConfiguracion();
    // Reads every setting, family and list from the store.
    void Cargar();

    // ---- Single settings
    QString Texto(const QString& clave) const;
    void PonerTexto(const QString& clave, const QString& valor);
    bool Marcado(const QString& clave) const;
    // Ticks or clears a box as the person does, with the rules that bind it to others.
    void Marcar(const QString& clave, bool marcado);
    // The report a close section belongs to (its main box), "" for any other key.
    static QString SeccionPrincipal(const QString& clave);
    QDate FechaResolucion() const;
    void PonerFechaResolucion(const QDate& fecha);
    // The visible flag of an identity row (DefinicionesVisibles).
    bool Visible(const QString& clave) const;
    void MarcarVisible(const QString& clave, bool visible);
    // The copies of the kitchen tickets are asked only while they are printed.
    bool CopiasComandaHabilitadas() const;
    // The text a setting would be stored as now.
    QString ValorAGuardar(const QString& clave) const;

    // ---- Price lists (0 the base list .. 4)
    QString NombrePrecio(int lista) const { return m_precios.value(lista); }
    void PonerNombrePrecio(int lista, const QString& nombre);

    // ---- Tax slots (1..8) and the products' slots
    ImpuestoPanel Impuesto(int slot) const { return m_impuestos.at(slot - 1); }
    void PonerImpuesto(int slot, const QString& nombre, const QString& tasa);
    void CargarProductosImpuesto();
    const QVector<ProductoImpuesto>& ProductosImpuesto() const { return m_productos; }
    // The product moves to the next slot of the cycle; its new slot.
    int CambiarImpuesto(int fila);
    // The slot's name as the boxes show it, "Indeterminado" below 1.
    QString NombreImpuesto(int impx) const;

    // ---- Ticket printers
    const QVector<RutaPanel>& Rutas() const { return m_rutas; }
    // Where the kitchen and bar tickets go as the panel stands now (applied or not): a plain
    // line for the tables, the counter and the deliveries, then one per area.
    QStringList DestinoComandas() const;
    void PonerImpresora(int fila, bool secundaria, const QString& impresora);
    // Rebuilds the rows at once: every business line with the first installed printer, or
    // "Ninguna" when none is installed. Assignments not applied are lost.
    void ReiniciarImpresoras();
    // "Ninguna", the installed printers and the built-in PDF printer.
    QStringList Impresoras() const { return m_impresoras; }

    // ---- Inventories (1..101), supplies and counters
    QString Inventario(int numero) const { return m_inventarios.value(numero - 1); }
    void PonerInventario(int numero, const QString& nombre);
    // The stored inventories a supply can be given, by their number.
    const QVector<QPair<int, QString>>& InventariosElegibles() const { return m_elegibles; }
    QVector<InsumoInventario> Insumos() const;
    // Written at once; 0 is none. False when no supply has the code.
    bool AsignarInventario(const QString& codigo, int numero);
    QString UltimaRemision() const { return m_ultimaRemision; }
    QString UltimoRecibo() const { return m_ultimoRecibo; }
    // What the two counter boxes hold (the last numbers given, after Cargar): the apply keeps
    // them under "Numerador 5" and "Numerador 6"; the numbering goes on from its own counters.
    QString NumeroRemision, NumeroRecibo;

    // ---- Courtesy concepts (rows 1..7)
    QString Cortesia(int fila) const { return m_cortesias.value(fila - 1); }
    void PonerCortesia(int fila, const QString& concepto);
    // Concepts stored beyond the seventh: not shown, kept by the apply.
    QStringList CortesiasAdicionales() const { return m_cortesiasAdicionales; }

    // ---- Payment means
    QVector<MedioPagoPanel> medios;
    // "CLIENTE" and the labours of the staff.
    QStringList UsuariosPosibles() const { return m_usuariosPosibles; }
    // A slot still named "Ninguno" when the panel opened can be named.
    bool NombreMedioEditable(int fila) const;
    void CambiarEstadoMedio(int fila);
    // Reads the picture file now; a file that cannot be read as a picture is refused with a
    // message and changes nothing.
    bool ElegirImagenMedio(int fila, const QString& ruta);

    // ---- Happy hour
    HoraFelizPanel horaFeliz;
    QStringList Categorias() const { return m_categorias; }

    // ---- Agreements: written at once
    QStringList Convenios() const { return m_convenios; }
    SemanaDescuento convenioDias;
    QVector<CategoriaMarcada> convenioCategorias;
    // Shows the agreement in the two grids (marks cleared first).
    void MostrarConvenio(const QString& nombre);
    // Stores the grids as the agreement (name in capitals) in one transaction; refused with a
    // message when the grids hold nothing to store or a line is wrong.
    bool GuardarConvenio(const QString& nombre);
    // "Agregar Nuevo": asks the name (and before replacing an agreement of that name).
    bool AgregarConvenio();
    // "Modificar": stores the grids as that agreement and says so.
    bool ModificarConvenio(const QString& nombre);
    void EliminarConvenio(const QString& nombre);

    // ---- Apply
    // Something the person changed would be lost by closing without "Aplicar" (rows missing from
    // a new database do not count: nothing was typed for them).
    bool HayCambios() const;
    // The first input the panel cannot store, with its message; nothing when all is right.
    std::optional<RechazoConfiguracion> Validar() const;
    // Checks the input, writes in one transaction what changed (settings, the establishment's
    // third party, the product tax slots, the outbox rows of the settings table), then reloads
    // the settings of this terminal. On refusal or failure the person is told, nothing is
    // written and the panel keeps its edits: false.
    bool Aplicar();
    const std::optional<RechazoConfiguracion>& UltimoRechazo() const { return m_rechazo; }
    // Products whose slot could not be stored because they no longer exist.
    QStringList ProductosOmitidos() const { return m_omitidos; }

private:
    // Offers the tickets of the tables' lines saved while they went to the screen.
    void imprimirComandasDePantalla();
    struct EstadoAjuste {
        QString valor;      // what the control shows: the text, or "1"/"0" for a box
        QString cargado;    // ValorAGuardar right after the load
        bool existia = false;
    };
    QHash<QString, EstadoAjuste> m_ajustes;
    QHash<QString, QPair<bool, bool>> m_visibles;   // now, loaded
    QString m_regimenCargado;
    QString m_documentoCargado;

    QStringList m_precios, m_preciosCargados;
    QVector<bool> m_preciosExistian;
    QVector<ImpuestoPanel> m_impuestos, m_impuestosCargados;
    QVector<bool> m_impuestosExistian;
    QVector<ProductoImpuesto> m_productos;
    QVector<RutaPanel> m_rutas, m_rutasCargadas;
    QStringList m_impresoras;
    QStringList m_inventarios, m_inventariosCargados;
    QVector<QPair<int, QString>> m_elegibles;
    QString m_ultimaRemision, m_ultimoRecibo;
    QStringList m_cortesias, m_cortesiasCargadas, m_cortesiasAdicionales;
    bool m_hayCortesias = false;
    QVector<MedioPagoPanel> m_mediosCargados;
    QHash<QString, bool> m_visiblesMedios;          // stored visible flag by row identity
    QStringList m_usuariosPosibles;
    HoraFelizPanel m_horaFelizCargada;
    bool m_horaFelizRango = false, m_horaFelizDescuento = false, m_horaFelizDetalle = false;   // rows existed
    QStringList m_categorias;
    QStringList m_convenios;
    std::optional<RechazoConfiguracion> m_rechazo;
    QStringList m_omitidos;

    struct Lectura;
    void cargarAjustes(const Lectura& l);
    void cargarFamilias(const Lectura& l);
    void cargarRutas();
    bool cargarRutas(const Lectura& l);   // false when it had to make the rows
    void cargarMedios(const Lectura& l);
    void cargarConvenios(const Lectura& l);
    void recargarConvenios();
    void ponerConvenios(const QStringList& nombres);
    QSet<QString> m_existentes;                     // names of the rows when the apply began
    bool falta(const QString& nombre, bool existia) const;
    bool cambio(const QString& clave) const;
    void escribir(QStringList& cambiadas);
    void escribirFamilias();
    void escribirMedios();
    void escribirTercero(const QStringList& cambiadas);
    bool impuestosCambiaron() const;
    std::optional<RechazoConfiguracion> validarFamilias() const;
};
