/*
 * Backs the supplier, customer and credit-customer dialogs: each class loads a party from
 * DAO_Terceros into a RegistroTercero, turns it into the texts of its boxes, and on accept checks
 * the boxes, copies them back into the record and saves it. Checking stops at the first box that
 * fails, tells the person in a message box and returns the box to focus. FichaProveedor and
 * FichaCliente keep the edited party in idTerceroEdicion: a save with an id above 0 updates,
 * otherwise it inserts and writes the new id back, so a second accept updates the same party.
 * Deleting acts on idTerceroEdicion as last set, by loading, choosing or saving.
 */
#include "parties/FichasTerceros.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/TextoEntrada.h"

#include <cmath>
#include <optional>
#include <tuple>

namespace fichas_terceros {

// The padding mostrar puts before the name and the document in their boxes.
const QString Blancos = QStringLiteral("   ");

// A percentage box: its number, or what the record had when the text is no number.
double numero(const QString& texto, double siNo)
{
    // Trimmed before parsing so surrounding blanks do not make a number unreadable; when
    // NumeroDeTexto gives no value the fallback comes back, e.g. "abc" against a record holding
    // 3.5 gives 3.5.
    return NumeroDeTexto(texto.trimmed()).value_or(siNo);
}

QString porcentaje(double x)
{
    return TextoNumero(x);
}

// The party's contact data as the boxes show it: name and document after three blanks.
void mostrar(const RegistroTercero& r, DatosContacto& d)
{
    // Fills only the shared DatosContacto part, so the same helper serves DatosProveedor and
    // DatosCliente through the base reference.
    d.nombre = Blancos + r.Nombre;
    d.documento = Blancos + r.IdDocumento;
    d.telefono1 = r.Telefono1;
    d.telefono2 = r.Telefono2;
    d.direccion = r.Direccion;
    d.mail = r.Mail;
}

void copiar(const DatosContacto& d, RegistroTercero& r)
{
    // The inverse of mostrar for the six contact boxes; each caller copies the fields of its own
    // dialog.
    r.Nombre = d.nombre;
    r.IdDocumento = d.documento;
    r.Telefono1 = d.telefono1;
    r.Telefono2 = d.telefono2;
    r.Direccion = d.direccion;
    r.Mail = d.mail;
}

// The first text of the boxes that breaks the text rule (one line, no control character),
// told to the person; the box to go back to with it.
std::optional<CampoFicha> rechazarTextos(const QList<std::tuple<QString, QString, CampoFicha>>& campos)
{
    // Checked in list order and the first failure wins, so the list order is the order in which
    // the person hears about the boxes.
    for (const auto& [nombre, texto, campo] : campos) {
        // An empty text from FaltaTexto means the box passes; otherwise it is the message to show.
        if (const QString falta = FaltaTexto(texto, nombre); !falta.isEmpty()) {
            MsgInformacion(falta);
            return campo;
        }
    }
    return std::nullopt;
}

std::optional<CampoFicha> rechazarContacto(const DatosContacto& d, QList<std::tuple<QString, QString, CampoFicha>> otros = {})
{
    // otros is a copy, so these prepends leave the caller's list alone; prepended in reverse, the
    // order ends up name, document, phone, phone 2, address, mail, then the caller's extras, and
    // only name and document carry a box to focus.
    otros.prepend({QStringLiteral("El correo"), d.mail, CampoFicha::Ninguno});
    otros.prepend({QStringLiteral("La dirección"), d.direccion, CampoFicha::Ninguno});
    otros.prepend({QStringLiteral("El teléfono 2"), d.telefono2, CampoFicha::Ninguno});
    otros.prepend({QStringLiteral("El teléfono"), d.telefono1, CampoFicha::Ninguno});
    otros.prepend({QStringLiteral("El documento"), d.documento, CampoFicha::Documento});
    otros.prepend({QStringLiteral("El nombre"), d.nombre, CampoFicha::Nombre});
    return rechazarTextos(otros);
}

// Saves the record: an update of the party it holds, or a new party. The role the dialog
// serves is set first, so a new party is stored with it and an old one keeps the others.
ResultadoFicha guardar(DAO_Terceros& terceros, RegistroTercero& r, bool proveedor)
{
    (proveedor ? r.proveedor : r.cliente) = true;
    // An id above 0 is a stored party, so it is updated; 0 means a new one.
    if (r.idTercero > 0) {
        // A failed update returns the default result: the dialog stays open with no box to focus.
        if (!terceros.ActualizarTercero(r)) {
            MsgInformacion(QStringLiteral("Modificacion de informacion fallida"));
            return {};
        }
        MsgExito(QStringLiteral("Modificacion de informacion correcta"));
        // The roles go in their own call after the main update, so the role flag set above reaches
        // the stored party.
        terceros.ActualizarRolesTercero(r);
        return {true, CampoFicha::Ninguno};
    }
    // The new id is kept in the record even when below 1, so the caller copies whatever the insert
    // gave back.
    r.idTercero = terceros.InsertarTercero(r);
    if (r.idTercero < 1) {
        MsgInformacion(QStringLiteral("Modificacion de informacion fallida"));
        return {};
    }
    MsgExito(QStringLiteral("Registro de informacion correcta"));
    return {true, CampoFicha::Ninguno};
}

} // namespace fichas_terceros

// ---- supplier --------------------------------------------------------------------------------

bool FichaProveedor::Cargar()
{
    // A party counts as found only when its Nombre is not empty; an unknown id gives a nameless
    // record and false.
    registro = m_terceros.CargarTercero(idTerceroEdicion);
    return !registro.Nombre.isEmpty();
}

bool FichaProveedor::Elegir(int idTercero)
{
    // The id is set before loading, so a failed load still leaves the chosen id as the one edited.
    idTerceroEdicion = idTercero;
    return Cargar();
}

DatosProveedor FichaProveedor::Mostrar() const
{
    DatosProveedor d;
    // With nothing loaded the boxes come back empty.
    if (registro.Nombre.isEmpty())
        return d;
    fichas_terceros::mostrar(registro, d);
    d.representante = registro.representante;
    d.ciudad = registro.Ciudad;
    d.persona = registro.Persona;
    d.regimen = registro.regimen;
    d.granContribuyente = registro.GranContribuyente;
    d.autorretenedor = registro.Autorretenedor;
    // The withholding at source is multiplied by 100 for its box (0.025 shows as 2.5); ICA is
    // shown as stored.
    d.reteFuente = fichas_terceros::porcentaje(registro.ReteFuentePorcentaje * 100);
    d.ica = fichas_terceros::porcentaje(registro.ReteIcaPorcentaje);
    return d;
}

bool FichaProveedor::ImpuestosVisibles(const QString& regimen)
{
    // Compared in upper case, so "Comun" and "comun" pass; "Común" with its accent gives "COMÚN"
    // and does not.
    return regimen.toUpper() == QLatin1String("COMUN");
}

ResultadoFicha FichaProveedor::Aceptar(const DatosProveedor& d)
{
    // Trimmed, so a name of blanks only counts as missing.
    if (d.nombre.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe ingresar un nombre de proveedor"));
        return {false, CampoFicha::Nombre};
    }
    if (d.documento.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("El valor del documento no puede ser nulo"));
        return {false, CampoFicha::Documento};
    }
    // The contact boxes are checked first, then the representative and the city, in that order.
    if (const auto campo = fichas_terceros::rechazarContacto(d, {{QStringLiteral("El representante"), d.representante, CampoFicha::Ninguno},
                                                                  {QStringLiteral("La ciudad"), d.ciudad, CampoFicha::Ninguno}}))
        return {false, *campo};
    fichas_terceros::copiar(d, registro);
    registro.regimen = d.regimen;
    registro.Persona = d.persona;
    registro.GranContribuyente = d.granContribuyente;
    registro.Autorretenedor = d.autorretenedor;
    registro.representante = d.representante;
    registro.Ciudad = d.ciudad;
    // An unreadable percentage keeps the value the record already had instead of clearing it.
    registro.ReteIcaPorcentaje = fichas_terceros::numero(d.ica, registro.ReteIcaPorcentaje);
    registro.ReteFuentePorcentaje = fichas_terceros::numero(d.reteFuente, registro.ReteFuentePorcentaje);
    // The edited id decides the save: 0 inserts, above 0 updates that party.
    registro.idTercero = idTerceroEdicion;
    const ResultadoFicha r = fichas_terceros::guardar(m_terceros, registro, true);
    // After an insert the new id is kept, so the next accept updates instead of inserting again.
    idTerceroEdicion = registro.idTercero;
    return r;
}

bool FichaProveedor::Eliminar(const QString& nombre)
{
    // Trimmed because the shown name carries leading blanks.
    if (!MsgPregunta(QStringLiteral("Esta seguro que desea eliminar a ") + nombre.trimmed()))
        return false;
    // When the delete is refused there is no message here, only false.
    if (!m_terceros.Eliminar(idTerceroEdicion))
        return false;
    MsgAviso(QStringLiteral("Proveedor Eliminado"));
    return true;
}

// ---- customer --------------------------------------------------------------------------------

bool FichaCliente::Cargar()
{
    // Same rule as the supplier: found only when the name is not empty.
    registro = m_terceros.CargarTercero(idTerceroEdicion);
    return !registro.Nombre.isEmpty();
}

DatosCliente FichaCliente::Mostrar() const
{
    DatosCliente d;
    if (registro.Nombre.isEmpty())
        return d;
    fichas_terceros::mostrar(registro, d);
    d.cupo = TextoNumero(registro.Cupo.Valor());
    return d;
}

int FichaCliente::Palabras(const QString& nombre)
{
    // Only spaces split, and runs of them give no empty words, so "Ana  María López" with a double
    // blank counts 3.
    return int(nombre.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

ResultadoFicha FichaCliente::Grabar(const DatosCliente& d)
{
    // The three leading blanks of a shown name add no words.
    if (Palabras(d.nombre) < 3) {
        MsgInformacion(QStringLiteral("El nombre debe tener minimo 3 palabras"));
        return {false, CampoFicha::Nombre};
    }
    if (d.documento.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("El valor del documento no puede ser nulo"));
        return {false, CampoFicha::Documento};
    }
    if (const auto campo = fichas_terceros::rechazarContacto(d))
        return {false, *campo};
    // A limit that is no number at all is 0, as it always was; a number must keep the rule.
    const LecturaNumero cupo = LeerNumero(d.cupo, ClaseNumero::MontoOCero);
    // A box that is no number at all fails with the same message as NaN and passes as 0; any other
    // failure of the rule is refused with the focus on the limit.
    if (!cupo && cupo.falta != FaltaNumero(std::nan(""), ClaseNumero::MontoOCero)) {
        MsgInformacion(cupo.falta);
        return {false, CampoFicha::Cupo};
    }
    fichas_terceros::copiar(d, registro);
    // value_or(0) turns the non-number case into a zero limit.
    registro.Cupo = Dinero::AlCentavo(cupo.valor.value_or(0));
    registro.idTercero = idTerceroEdicion;
    const ResultadoFicha r = fichas_terceros::guardar(m_terceros, registro, false);
    idTerceroEdicion = registro.idTercero;
    return r;
}

bool FichaCliente::Eliminar()
{
    // 0 is a new, unsaved customer, so there is nothing to delete and no question is asked.
    if (idTerceroEdicion <= 0)
        return false;
    if (!MsgPregunta(QStringLiteral("Desea Eliminar el tercero")))
        return false;
    if (!m_terceros.Eliminar(idTerceroEdicion))
        return false;
    MsgInformacion(QStringLiteral("Registro Eliminado"));
    return true;
}

// ---- credit customer -------------------------------------------------------------------------

DatosClienteCredito FichaClienteCredito::Elegir(int idTercero)
{
    DatosClienteCredito d;
    const RegistroTercero t = m_terceros.CargarTercero(idTercero);
    // A nameless party returns empty boxes and leaves idCliente as it was.
    if (t.Nombre.isEmpty())
        return d;
    d.documento = t.IdDocumento + QStringLiteral("  ");
    d.nombre = t.Nombre + QStringLiteral("  ");
    d.telefono = t.Telefono1;
    d.direccion = t.Direccion;
    d.comun = t.regimen.toUpper() == QLatin1String("COMUN");
    d.reteFuente = fichas_terceros::porcentaje(t.ReteFuentePorcentaje * 100);
    d.ica = fichas_terceros::porcentaje(t.ReteIcaPorcentaje);
    // Kept so that Aceptar updates this party instead of inserting a new one.
    idCliente = t.idTercero;
    return d;
}

bool FichaClienteCredito::Aceptar(const DatosClienteCredito& d)
{
    if (d.nombre.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un nombre para el cliente"));
        return false;
    }
    if (d.documento.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un documento para el cliente"));
        return false;
    }
    // The focus box rechazarTextos returns is dropped: this dialog only learns whether to stay
    // open.
    if (fichas_terceros::rechazarTextos({{QStringLiteral("El documento"), d.documento, CampoFicha::Documento},
                                         {QStringLiteral("El nombre"), d.nombre, CampoFicha::Nombre},
                                         {QStringLiteral("El teléfono"), d.telefono, CampoFicha::Ninguno},
                                         {QStringLiteral("La dirección"), d.direccion, CampoFicha::Ninguno}}))
        return false;
    // The chosen party as loaded, so that its other roles, limit and dates stay.
    RegistroTercero r = idCliente != 0 ? m_terceros.CargarTercero(idCliente) : RegistroTercero();
    // A typed customer with idCliente 0 gets a fresh record, so the insert below starts from
    // defaults.
    r.idTercero = idCliente;
    r.IdDocumento = d.documento;
    r.Nombre = d.nombre;
    r.Direccion = d.direccion;
    r.Telefono1 = d.telefono;
    r.cliente = true;
    r.regimen = d.comun ? QStringLiteral("Comun") : QStringLiteral("Simplificado");
    // An unreadable percentage becomes 0 here, unlike the supplier dialog, which keeps the old
    // value.
    r.ReteFuentePorcentaje = fichas_terceros::numero(d.reteFuente, 0);
    r.ReteIcaPorcentaje = fichas_terceros::numero(d.ica, 0);
    if (idCliente != 0)
        m_terceros.ActualizarTercero(r);
    else
        idCliente = m_terceros.InsertarTercero(r);
    // Only the percentages are set here; valorICA and valorRteFte stay as they were.
    valorRteFteP = r.ReteFuentePorcentaje;
    valorICAP = r.ReteIcaPorcentaje;
    // Trimmed, dropping the two blanks Elegir adds to the name.
    Nombre = r.Nombre.trimmed();
    return true;
}

void FichaClienteCredito::Cerrar()
{
    // Resets the amounts and the customer; the percentages and Nombre keep their last values.
    valorICA = 0;
    valorRteFte = 0;
    idCliente = 0;
}
