#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The pages of the configuration panel, in the order it shows them.
enum class PaginaConfiguracion {
    InformacionGeneral,
    Facturacion,
    ManejoComandas,
    EstructuraFactura,
    Productos,
    CajaCierre,
    Impresoras,
    Descuentos,
    Inventarios,
    Impuestos,
    Cortesias,
    MediosPago,
    Domicilios,
    Creditos,
    Notificaciones,
};
constexpr int NumeroPaginasConfiguracion = 15;
QString TituloPagina(PaginaConfiguracion p);

// How a single setting is edited.
enum class TipoAjuste {
    Texto,     // a text box or an editable combo
    Casilla,   // a check box stored as the pair si / no
    Fecha,     // a date stored as dd/MM/yyyy
    Opcion,    // one word out of `opciones`
    Largo,     // a text of any length over numbered rows
};

// How a stored text is shown and how what is shown is stored.
enum class FormatoAjuste {
    Libre,           // as stored, as typed
    Recortado,       // as stored; stored without the blanks around what was typed
    SiVacio,         // empty shows `predeterminado`; stored as typed
    NuncaVacio,      // empty shows and stores `predeterminado`
    TituloCuenta,    // empty shows the title of the regime: `predeterminado` under "Comun", else `otro`
    Numero,          // a text that is no number shows `predeterminado`
    Copias,          // as Numero; "0" is stored "1"
    Porcentaje,      // shown and stored as the number it reads as (0 when none)
    Numerica,        // a check box ticked when the stored text reads as the number 1
};

// One setting of the settings table that the panel edits: its key, where it sits, the caption
// of its control and the rule that turns the stored text into what the control shows.
struct DefinicionAjuste {
    QString clave;
    TipoAjuste tipo = TipoAjuste::Texto;
    PaginaConfiguracion pagina = PaginaConfiguracion::InformacionGeneral;
    QString etiqueta;
    QString grupo;                  // frame or inner page that holds the control
    QString si = QStringLiteral("1");
    QString no = QStringLiteral("0");
    bool marcadoSalvoNo = false;    // a check box ticked unless the stored text is `no`
    FormatoAjuste formato = FormatoAjuste::Libre;
    QString predeterminado;
    QString otro;
    QStringList opciones;           // Opcion: the words; Texto: the list offered beside typing
};

// Every single setting, in the order the panel writes them.
const QVector<DefinicionAjuste>& DefinicionesAjustes();
const DefinicionAjuste* DefinicionAjusteDe(const QString& clave);

// The identity rows whose `visible` column says whether the documents print them.
struct DefinicionVisible {
    QString clave;
    QString etiqueta;
    QString grupo;
};
const QVector<DefinicionVisible>& DefinicionesVisibles();

// The field as a message names it: the caption, and its frame when it has one.
QString NombreCampo(const QString& etiqueta, const QString& grupo = {});
