// Checking the panel's input and the one apply that stores it.
#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "config/ModeloConfiguracion.h"
#include "data/NumeroEntrada.h"
#include "config/ReglasConfiguracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "parties/DAO_Terceros.h"
#include "pos_printing/imprimir.h"
#include "data/Utilidades.h"

#include <cmath>

namespace modelo_configuracion_aplicar {

// The settings table travels to the central server under this code.
constexpr qint16 TablaAjustes = 26;

// Weekday names for messages, with Sunday first. Index i names the day whose setting is "Hora
// Feliz Dia i+1", so "Hora Feliz Dia 1" is Domingo and "Hora Feliz Dia 7" is Sabado.
const char* const DiasSemana[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};

// Builds a rejection that points at the page holding the setting's definition, so the panel can
// open that page. A key with no definition falls back to the general information page.
RechazoConfiguracion rechazo(const QString& clave, const QString& mensaje)
{
    const DefinicionAjuste* d = DefinicionAjusteDe(clave);
    return {d ? d->pagina : PaginaConfiguracion::InformacionGeneral, clave, mensaje};
}

// The name a message shows for a setting: its label within its group when it has a definition,
// else the key itself in double quotes.
QString campo(const QString& clave)
{
    const DefinicionAjuste* d = DefinicionAjusteDe(clave);
    return d ? NombreCampo(d->etiqueta, d->grupo) : QLatin1Char('"') + clave + QLatin1Char('"');
}

// An absent number is never in range, so text that did not parse fails here. The upper bound is
// inclusive or exclusive on request: 90 against a maximum of 90 passes only when maximoIncluido is
// true.
bool enRango(const std::optional<double>& x, double minimo, double maximo, bool maximoIncluido)
{
    return x && *x >= minimo && (maximoIncluido ? *x <= maximo : *x < maximo);
}

// Key of the visibility map for payment means. Row and code are joined by a newline, so row "1"
// with code "23" and row "12" with code "3" stay apart.
QString identidad(const QString& fila, const QString& codigo)
{
    return fila + QLatin1Char('\n') + codigo;
}

// The settings the establishment's third party is made of.
const QStringList& fuentesTercero()
{
    // Built once on first use. escribirTercero compares these names with the settings escribir
    // reports as written, so a change to any one of them rewrites the party record.
    static const QStringList f{QStringLiteral("Nombre Establecimiento"), QStringLiteral("Numero Identificacion"),
                               QStringLiteral("Direccion"), QStringLiteral("Telefono 1"), QStringLiteral("Telefono 2"),
                               QStringLiteral("Nombre Representante Legal"), QStringLiteral("Apellido 1 Representante Legal"),
                               QStringLiteral("Apellido 2 Representante Legal"), QStringLiteral("Tipo Identificacion"),
                               QStringLiteral("Regimen")};
    return f;
}

} // namespace modelo_configuracion_aplicar

// ---- Checking --------------------------------------------------------------------------------

std::optional<RechazoConfiguracion> ModeloConfiguracion::Validar() const
{
    using namespace modelo_configuracion_aplicar;
    using ReglasConfiguracion::Numero;

    // The authorised invoice range: both numbers or neither, in order, with numbers left.
    const QString inicial = Texto(QStringLiteral("Factura Inicial")).trimmed();
    const QString final = Texto(QStringLiteral("Factura Final")).trimmed();
    // Text in either box starts the range check. An empty box then fails EnteroPositivo, which is
    // how both-or-neither is enforced.
    if (!inicial.isEmpty() || !final.isEmpty()) {
        const auto i = ReglasConfiguracion::EnteroPositivo(inicial);
        if (!i)
            return rechazo(QStringLiteral("Factura Inicial"),
                           campo(QStringLiteral("Factura Inicial"))
                               + QStringLiteral(" debe ser un número entero mayor que cero (o deje vacíos los dos números del rango)."));
        const auto f = ReglasConfiguracion::EnteroPositivo(final);
        if (!f)
            return rechazo(QStringLiteral("Factura Final"),
                           campo(QStringLiteral("Factura Final"))
                               + QStringLiteral(" debe ser un número entero mayor que cero (o deje vacíos los dos números del rango)."));
        // Equal numbers pass, giving a range of one invoice, e.g. 500 to 500.
        if (*i > *f)
            return rechazo(QStringLiteral("Factura Inicial"), QStringLiteral("La \"Factura Inicial\" (%1) no puede ser mayor que la \"Factura Final\" (%2).")
                                                                  .arg(*i)
                                                                  .arg(*f));
        // The next invoice number is read from the orders data at the moment of checking. A final
        // number equal to it still leaves that one invoice: with next 1200, a final of 1199 is
        // rejected and 1200 is accepted.
        const qlonglong siguiente = DAO_Comandas().getIdFacturaActual();
        if (*f < siguiente)
            return rechazo(QStringLiteral("Factura Final"),
                           QStringLiteral("La \"Factura Final\" (%1) es menor que la siguiente factura por emitir (%2): el rango no deja números para facturar.")
                               .arg(*f)
                               .arg(siguiente));
    }
    // These percentage settings may be left empty. Otherwise the number must lie from 0 to 100,
    // both ends included.
    for (const char* clave : {"Servicio", "Valor Descuento", "Porcentaje Comision Cierre"}) {
        const QString c = QString::fromLatin1(clave);
        const QString t = Texto(c).trimmed();
        if (!t.isEmpty() && !enRango(Numero(t), 0, 100, true))
            return rechazo(c, campo(c) + QStringLiteral(" debe ser un número entre 0 y 100."));
    }
    // Valor Domicilio is read as an amount that may be zero, and the reason for a failure comes
    // from LeerNumero. The loop below excludes it from the whole-number check, which keeps a zero
    // amount acceptable.
    if (const LecturaNumero l = LeerNumero(Texto(QStringLiteral("Valor Domicilio")), ClaseNumero::MontoOCero); !l)
        return rechazo(QStringLiteral("Valor Domicilio"), campo(QStringLiteral("Valor Domicilio")) + QStringLiteral(": ") + l.falta);
    // Numeric and copy-count settings are checked on ValorAGuardar, the value that would be
    // stored, not on the raw text. Each must be a whole number of 1 or more, and copy counts are
    // also bounded by LeerNumero's Copias class.
    for (const DefinicionAjuste& d : DefinicionesAjustes()) {
        if ((d.formato == FormatoAjuste::Copias || (d.formato == FormatoAjuste::Numero && d.clave != QLatin1String("Valor Domicilio")))
            && !ReglasConfiguracion::EnteroPositivo(ValorAGuardar(d.clave)))
            return rechazo(d.clave, campo(d.clave) + QStringLiteral(" debe ser un número entero mayor o igual a 1."));
        // Each copy is a print job: a million copies would keep the printer busy for days.
        if (d.formato == FormatoAjuste::Copias)
            if (const LecturaNumero l = LeerNumero(ValorAGuardar(d.clave), ClaseNumero::Copias); !l)
                return rechazo(d.clave, campo(d.clave) + QStringLiteral(": ") + l.falta);
    }
    // The grouped settings are checked only after every single setting has passed, so the first
    // fault found is the one reported.
    return validarFamilias();
}

// Checks the grids the panel keeps apart from single settings: the eight tax slots, the happy hour
// and the payment means. Returns the first fault with its page and field. m_impuestos must hold at
// least eight entries, because at() is used for slots 1 to 8.
std::optional<RechazoConfiguracion> ModeloConfiguracion::validarFamilias() const
{
    using namespace modelo_configuracion_aplicar;
    using ReglasConfiguracion::Hora;
    using ReglasConfiguracion::Numero;

    // Tax slots: a slot in use has a rate of 0 to 100; under "Comun" slot 1 is in use.
    for (int n = 1; n <= 8; ++n) {
        const ImpuestoPanel& i = m_impuestos.at(n - 1);
        // A slot is in use when it has a name other than "Ninguno". A rate typed on an unused slot
        // is still checked, so stray text in that box cannot be stored.
        const bool enUso = !i.nombre.trimmed().isEmpty() && i.nombre != QLatin1String("Ninguno");
        if ((enUso || !i.tasa.trimmed().isEmpty()) && !enRango(Numero(i.tasa), 0, 100, true))
            return RechazoConfiguracion{PaginaConfiguracion::Impuestos, QStringLiteral("Impuesto%1").arg(n),
                                        QStringLiteral("La tarifa del \"Impuesto Nº %1\" debe ser un número entre 0 y 100.").arg(n)};
    }
    const QString primero = m_impuestos.at(0).nombre.trimmed();
    // Under regime "Comun", slot 1 must be named. Its rate has already been checked by the loop
    // above, because a named slot counts as in use.
    if (Texto(QStringLiteral("Regimen")) == QLatin1String("Comun") && (primero.isEmpty() || primero == QLatin1String("Ninguno")))
        return RechazoConfiguracion{PaginaConfiguracion::Impuestos, QStringLiteral("Impuesto1"),
                                    QStringLiteral("Con el régimen \"Comun\" todos los productos toman el \"Impuesto Nº 1\": "
                                                   "escríbale un nombre distinto de \"Ninguno\" y su tarifa.")};

    // Happy hour: hours of the day, discounts below 90.
    const auto horaFelizMal = [](const QString& campoHora, const QString& mensaje) {
        return RechazoConfiguracion{PaginaConfiguracion::Descuentos, campoHora, mensaje};
    };
    // Both general hours are required whatever the other happy-hour fields hold, because an empty
    // text fails Hora. escribirFamilias relies on this when it dereferences Hora's result.
    if (!Hora(horaFeliz.desde))
        return horaFelizMal(QStringLiteral("Hora Feliz Desde"), QStringLiteral("\"Desde las\" de la hora feliz debe ser una hora entre 00 y 23."));
    if (!Hora(horaFeliz.hasta))
        return horaFelizMal(QStringLiteral("Hora Feliz Hasta"), QStringLiteral("\"Hasta las\" de la hora feliz debe ser una hora entre 00 y 23."));
    // The general discount may be empty. Otherwise it must be from 0 up to, but not including, 90:
    // 89.5 passes and 90 is rejected.
    if (!horaFeliz.descuento.trimmed().isEmpty() && !enRango(Numero(horaFeliz.descuento), 0, 90, false))
        return horaFelizMal(QStringLiteral("Hora Feliz Descuento"),
                            QStringLiteral("No es posible aplicar un descuento superior o igual a 90% en la hora feliz (\"Descuento a Aplicar\")."));
    // Each weekday is optional. A discount of zero or below passes with any hours, because hours
    // are checked only for a positive discount, and escribirFamilias writes only the days with a
    // positive discount.
    for (int i = 0; i < 7; ++i) {
        const DiaDescuento& d = horaFeliz.dias[size_t(i)];
        const QString dia = QString::fromLatin1(DiasSemana[i]);
        if (d.descuento.trimmed().isEmpty())
            continue;
        const auto x = Numero(d.descuento);
        // A failed parse leaves x empty and is rejected here, so the dereference in the next check
        // always has a value.
        if (!enRango(x, -1e15, 90, false))
            return horaFelizMal(QStringLiteral("Hora Feliz Dia %1").arg(i + 1),
                                QStringLiteral("El descuento de la hora feliz del %1 debe ser un número menor que 90.").arg(dia));
        if (*x > 0 && (!Hora(d.inicio) || !Hora(d.fin)))
            return horaFelizMal(QStringLiteral("Hora Feliz Dia %1").arg(i + 1),
                                QStringLiteral("Las horas de la hora feliz del %1 deben estar entre 00 y 23.").arg(dia));
    }

    // Payment means: a discount below 100.
    for (int i = 0; i < medios.size(); ++i) {
        const QString t = medios.at(i).descuento.trimmed();
        if (!t.isEmpty() && !enRango(Numero(t), 0, 100, false))
            return RechazoConfiguracion{PaginaConfiguracion::MediosPago, QStringLiteral("Medios de Pago:%1").arg(i),
                                        QStringLiteral("El \"%% Descuento\" del medio de pago \"%1\" debe ser un número entre 0 y 99,99: "
                                                       "el descuento no puede ser superior al valor de la venta.")
                                            .arg(medios.at(i).nombre)};
    }
    // No value means every check passed, and Aplicar goes on to write.
    return std::nullopt;
}

// ---- Apply -----------------------------------------------------------------------------------

bool ModeloConfiguracion::falta(const QString& nombre, bool existia) const
{
    // Missing when the panel loaded and still missing now: another terminal may have made it since.
    return !existia && !m_existentes.contains(nombre.toCaseFolded());
}

// A key the panel never loaded never counts as changed, and a value that differs from the loaded
// one always does. An unchanged value still counts when the setting was missing at load and is
// still absent from m_existentes as Aplicar reloaded it, so its row gets created. Long texts are
// exempt, as the comment below says.
bool ModeloConfiguracion::cambio(const QString& clave) const
{
    const auto it = m_ajustes.constFind(clave);
    if (it == m_ajustes.constEnd())
        return false;
    if (ValorAGuardar(clave) != it->cargado)
        return true;
    // A long text without rows is an empty text, not a missing setting.
    const DefinicionAjuste* d = DefinicionAjusteDe(clave);
    return d && d->tipo != TipoAjuste::Largo && falta(clave, it->existia);
}

// Compares values only, without cambio's missing-row rule, so an untouched panel whose rows are
// missing reports no changes. m_visibles pairs the flag to write with the loaded flag, and the
// grids are compared whole with their loaded copies.
bool ModeloConfiguracion::HayCambios() const
{
    for (auto it = m_ajustes.cbegin(); it != m_ajustes.cend(); ++it)
        if (ValorAGuardar(it.key()) != it->cargado)
            return true;
    for (auto it = m_visibles.cbegin(); it != m_visibles.cend(); ++it)
        if (it->first != it->second)
            return true;
    return impuestosCambiaron() || m_precios != m_preciosCargados || m_inventarios != m_inventariosCargados
        || m_cortesias != m_cortesiasCargadas || medios != m_mediosCargados || horaFeliz != m_horaFelizCargada;
}

// True when the regime, any tax slot or the tax of any product in m_productos changed. Aplicar
// uses it to decide whether the sale catalogue must be reloaded.
bool ModeloConfiguracion::impuestosCambiaron() const
{
    if (Texto(QStringLiteral("Regimen")) != m_regimenCargado || m_impuestos != m_impuestosCargados)
        return true;
    for (const ProductoImpuesto& p : m_productos)
        if (p.cambiado)
            return true;
    return false;
}

// Validates, then writes every part inside one transaction on ConnAdmin, queues the settings for
// the server, and finally refreshes this terminal's in-memory settings. Returns false, after
// showing a message, when validation fails or a write throws.
bool ModeloConfiguracion::Aplicar()
{
    // The rejection is kept in m_rechazo, with its page and field, as well as being shown.
    m_rechazo = Validar();
    if (m_rechazo) {
        MsgInformacion(m_rechazo->mensaje);
        return false;
    }
    // Both values are taken before anything is written. The ticket-printing mode is compared again
    // after VariablesEntorno reloads the settings, to detect a switch to "Impresora" made by this
    // apply.
    const bool recargarCatalogo = impuestosCambiaron();
    const bool comandasImpresas = ::ajustes().impresion.ImprimirComanda == QLatin1String("Impresora");
    QStringList omitidos;
    try {
        EnTransaccion(*ConnAdmin, [&] {
            // Reloaded inside the transaction, case-folded, so cambio and falta see rows that
            // other terminals created after the panel loaded. This must happen before escribir and
            // escribirFamilias run.
            m_existentes.clear();
            for (const QString& nombre : DAO_XX0100().Nombres())
                m_existentes.insert(nombre.toCaseFolded());
            QStringList cambiadas;
            // escribir lists the settings it wrote in cambiadas, and escribirTercero reads that
            // list, so these two calls must stay in this order.
            escribir(cambiadas);
            escribirFamilias();
            DAO_Productos productos;
            // A product whose tax cannot be changed does not abort the transaction. Its name is
            // collected and reported after the commit.
            for (const ProductoImpuesto& p : m_productos)
                if (p.cambiado && !productos.CambiarImpuestoProducto(p.codigo, p.impx))
                    omitidos << p.nombre;
            escribirMedios();
            escribirTercero(cambiadas);
            DAO_XX0100 ajustes;
            // These two counters are written on every apply, whether or not they changed.
            ajustes.setVariable(QStringLiteral("Numerador 5"), NumeroRemision);
            ajustes.setVariable(QStringLiteral("Numerador 6"), NumeroRecibo);
            // A range that starts above the next invoice number moves it up.
            if (const auto inicial = ReglasConfiguracion::EnteroPositivo(Texto(QStringLiteral("Factura Inicial"))))
                DAO_Comandas().SubirSiguienteFactura(*inicial);
            // After all writes, a request under the settings table's code is queued for the
            // server. The recordset getAllRs returns is queued after it, read back after the
            // writes and not filtered to the changed rows.
            DAO_Comunicaciones outbox;
            outbox.setSolicitud(modelo_configuracion_aplicar::TablaAjustes, QStringLiteral("E"), DAO_Comunicaciones::Servidor, QString());
            Recordset todas = DAO_XX0100().getAllRs();
            outbox.EncolarRecordset(todas, modelo_configuracion_aplicar::TablaAjustes, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
        });
    } catch (const std::exception& e) {
        // m_omitidos and the in-memory settings are left as they were, and the panel's values are
        // not touched.
        MsgInformacion(QStringLiteral("No se pudo aplicar la configuración. No se guardó ningún cambio; el panel conserva lo que escribió "
                                "para intentarlo de nuevo.\n\n")
                 + QString::fromUtf8(e.what()));
        return false;
    }
    // Set only after a successful commit.
    m_omitidos = omitidos;
    // This terminal works with the new settings at once; the others at their next start.
    ::VariablesEntorno();
    ::VariablesEntorno2();
    // Reloaded only when impuestosCambiaron held before the write, and never in operating mode 4.
    if (recargarCatalogo && ::ajustes().identidad.ModoFuncionamiento != 4)
        CargarListaProductosVenta();
    if (!m_omitidos.isEmpty())
        MsgInformacion(QStringLiteral("Estos productos ya no existen y no se les cambió el impuesto:\n") + m_omitidos.join(QLatin1Char('\n')));
    // Offered only when this apply switched ticket printing to "Impresora" from another mode.
    if (!comandasImpresas && ::ajustes().impresion.ImprimirComanda == QLatin1String("Impresora"))
        imprimirComandasDePantalla();
    return true;
}

// Finds the tables with pending non-zero sales lines still marked unprinted and keeps those whose
// TipoMesa is 1. After one confirmation it prints each table's ticket. A failure on one table is
// collected while the others still print, and all failures are shown together.
void ModeloConfiguracion::imprimirComandasDePantalla()
{
    // The tables' lines saved while their tickets went to the screen keep their mark: they are
    // offered now, else they wait for the next save of their table.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdMesa, COUNT(*) AS n FROM COMANDAS WHERE Estado = 'Pendiente' AND Concepto = 'Ventas' "
                                                   "AND ImprM = 'X' AND NOT Valor = 0 GROUP BY IdMesa ORDER BY IdMesa"));
    QStringList mesas;
    qlonglong lineas = 0;
    // The query counts lines per table, and lineas sums only the tables kept: tables 3 and 7 with
    // 2 and 4 lines give 6.
    for (; !rs.Eof(); rs.MoveNext())
        if (TipoMesa(rs.Texto(QStringLiteral("IdMesa"))) == 1) {
            mesas << rs.Texto(QStringLiteral("IdMesa"));
            lineas += rs.Entero(QStringLiteral("n"));
        }
    if (mesas.isEmpty())
        return;
    if (!MsgPregunta(QStringLiteral("Hay %1 producto(s) de las mesas %2 grabados mientras las comandas iban a pantalla: "
                                    "sus comandas no se han impreso.\n¿Desea imprimirlas ahora?\n"
                                    "(Si no, se imprimirán la próxima vez que se grabe un pedido de cada mesa.)")
                         .arg(lineas)
                         .arg(mesas.join(QStringLiteral(", "))),
                     ::ajustes().identidad.NombreEstablecimiento))
        return;
    QStringList problemas;
    for (const QString& mesa : mesas) {
        try {
            imprimir().ComandaFactura(mesa, QString(), 0, false);
        } catch (const std::exception& e) {
            problemas << QStringLiteral("Mesa %1: %2").arg(mesa, QString::fromUtf8(e.what()));
        }
    }
    if (!problemas.isEmpty())
        MsgInformacion(QStringLiteral("Algunas comandas no se imprimieron:\n") + problemas.join(u'\n'));
}

// Writes each defined setting that cambio reports, long texts through their own call, and adds its
// key to cambiadas. The visibility flags and the regime are written after that.
void ModeloConfiguracion::escribir(QStringList& cambiadas)
{
    DAO_XX0100 dao;
    for (const DefinicionAjuste& d : DefinicionesAjustes()) {
        if (!cambio(d.clave))
            continue;
        if (d.tipo == TipoAjuste::Largo)
            dao.setLongVariable(d.clave, ValorAGuardar(d.clave));
        else
            dao.setVariable(d.clave, ValorAGuardar(d.clave));
        cambiadas << d.clave;
    }
    // The identity rows exist by now: a missing one was written above.
    for (auto it = m_visibles.cbegin(); it != m_visibles.cend(); ++it) {
        if (it->first == it->second)
            continue;
        dao.SetVisible(it.key(), it->first);
        // Factura Final's flag is also written to Factura Inicial, so the two rows of the range
        // share it.
        if (it.key() == QLatin1String("Factura Final"))
            dao.SetVisible(QStringLiteral("Factura Inicial"), it->first);
    }
    const QString regimen = Texto(QStringLiteral("Regimen"));
    // When the regime differs from the loaded one, it is also passed to CambiarRegimen.
    if (regimen != m_regimenCargado)
        dao.CambiarRegimen(regimen);
}

// Writes the grouped settings that differ from their loaded copies or whose row is missing: price
// names, tax slots, inventories, courtesies, happy hour and ticket printers. The price and
// inventory vectors are indexed together with their loaded copies, so each pair must be the same
// size.
void ModeloConfiguracion::escribirFamilias()
{
    DAO_XX0100 dao;
    // Price keys count from 0 ("Precio0", "Precio1"), while the tax and inventory keys count from
    // 1.
    for (int i = 0; i < m_precios.size(); ++i)
        if (m_precios.at(i) != m_preciosCargados.at(i) || falta(QStringLiteral("Precio%1").arg(i), m_preciosExistian.at(i)))
            dao.setVariable(QStringLiteral("Precio%1").arg(i), m_precios.at(i));

    // A slot is written when its name or rate changed or its row is missing. An empty rate leaves
    // only the name written.
    for (int n = 1; n <= 8; ++n) {
        const ImpuestoPanel& i = m_impuestos.at(n - 1);
        const QString clave = QStringLiteral("Impuesto%1").arg(n);
        if (i == m_impuestosCargados.at(n - 1) && !falta(clave, m_impuestosExistian.at(n - 1)))
            continue;
        // The name by the key alone, then the rate on the row that now bears both.
        dao.setVariable(clave, i.nombre);
        if (!i.tasa.isEmpty())
            dao.setVariable(clave, i.nombre, i.tasa);
    }

    for (int n = 1; n <= m_inventarios.size(); ++n) {
        const QString nombre = m_inventarios.at(n - 1);
        if (nombre == m_inventariosCargados.at(n - 1))
            continue;
        const QString clave = QStringLiteral("Inventario%1").arg(n);
        // Clearing an inventory name deletes its row. Other names are stored in upper case.
        if (nombre.trimmed().isEmpty())
            dao.BorrarVariable(clave);
        else
            dao.setVariable(clave, nombre.toUpper());
    }

    // Case-folded names let a stored "Cortesia3" match the prefix. When no courtesy row exists
    // anywhere, the list is written even if it is unchanged, so the rows get created.
    bool hayCortesias = m_hayCortesias;
    for (const QString& n : m_existentes)
        hayCortesias = hayCortesias || n.startsWith(QStringLiteral("cortesia"));
    if (!hayCortesias || m_cortesias != m_cortesiasCargadas) {
        // Rewritten in order: the grid's rows by their number, then those it could not show.
        dao.LimpiarConceptosCortesias();
        // Grid rows keep their position as their number, and empty rows are skipped, leaving gaps.
        // The rows the grid could not show are numbered after its size: a five-row grid with two
        // extra rows gives Cortesia6 and Cortesia7.
        for (int r = 1; r <= m_cortesias.size(); ++r)
            if (!m_cortesias.at(r - 1).trimmed().isEmpty())
                dao.setVariable(QStringLiteral("Cortesia%1").arg(r), m_cortesias.at(r - 1).toUpper());
        for (int k = 0; k < m_cortesiasAdicionales.size(); ++k)
            dao.setVariable(QStringLiteral("Cortesia%1").arg(m_cortesias.size() + 1 + k), m_cortesiasAdicionales.at(k));
    }

    // Happy hour.
    const HoraFelizPanel& h = horaFeliz;
    const HoraFelizPanel& c = m_horaFelizCargada;
    // Stored as "HH:00:00**HH:00:00": hours 7 and 22 give "07:00:00**22:00:00". Hora's result can
    // be dereferenced because Validar has already rejected bad hours.
    if (h.desde != c.desde || h.hasta != c.hasta || falta(QStringLiteral("Hora Feliz Rango"), m_horaFelizRango))
        dao.setVariable(QStringLiteral("Hora Feliz Rango"), *ReglasConfiguracion::Hora(h.desde) + QStringLiteral(":00:00**")
                                                                + *ReglasConfiguracion::Hora(h.hasta) + QStringLiteral(":00:00"));
    if (h.descuento != c.descuento || falta(QStringLiteral("Hora Feliz Descuento"), m_horaFelizDescuento))
        dao.setVariable(QStringLiteral("Hora Feliz Descuento"), h.descuento);
    if (h.detalle.trimmed() != c.detalle.trimmed() || falta(QStringLiteral("Hora Feliz Aplica A"), m_horaFelizDetalle))
        dao.setVariable(QStringLiteral("Hora Feliz Aplica A"), h.detalle.trimmed());
    // Switching on makes the description's row above when it is missing, then sets its flag.
    if (h.activa != c.activa)
        dao.SetVisible(QStringLiteral("Hora Feliz Aplica A"), h.activa);
    // Any change to the week clears every day row, then writes back only the days with a positive
    // discount, as "HH**HH" plus the trimmed discount. A 10 on day 2 from 18 to 20 becomes "Hora
    // Feliz Dia 2" = "18**20" with 10. Day 1 is Sunday, as in DiasSemana.
    if (h.dias != c.dias) {
        dao.LimpiarHoraFelizDia();
        for (int n = 1; n <= 7; ++n) {
            const DiaDescuento& d = h.dias[size_t(n - 1)];
            if (ReglasConfiguracion::Numero(d.descuento).value_or(0) > 0)
                dao.setVariable(QStringLiteral("Hora Feliz Dia %1").arg(n),
                                *ReglasConfiguracion::Hora(d.inicio) + QStringLiteral("**") + *ReglasConfiguracion::Hora(d.fin),
                                d.descuento.trimmed());
        }
    }
    // Categories are compared by position. A changed or new one has its row deleted and recreated
    // only when it is marked, so an unmarked category ends up with no row.
    for (int i = 0; i < h.categorias.size(); ++i) {
        const CategoriaMarcada& m = h.categorias.at(i);
        if (i < c.categorias.size() && m == c.categorias.at(i))
            continue;
        const QString clave = QStringLiteral("HFC ") + m.categoria;
        dao.BorrarVariable(clave);
        if (m.marcada)
            dao.setVariable(clave, QStringLiteral("Aplica"));
    }

    // Ticket printers of the areas the grid shows.
    for (int i = 0; i < m_rutas.size(); ++i) {
        const RutaPanel& r = m_rutas.at(i);
        if (i < m_rutasCargadas.size() && r == m_rutasCargadas.at(i))
            continue;
        // The key is "IMPRIME " plus the area. As with the tax slots, the primary printer is
        // written by key first, and the secondary is then written on that row.
        const QString clave = QStringLiteral("IMPRIME ") + r.area;
        dao.setVariable(clave, r.primaria);
        if (!r.secundaria.isEmpty())
            dao.setVariable(clave, r.primaria, r.secundaria);
    }
}

// Only indices present in both the current and the loaded list are compared, so means beyond the
// loaded list are not written here.
void ModeloConfiguracion::escribirMedios()
{
    using namespace modelo_configuracion_aplicar;
    for (int i = 0; i < medios.size() && i < m_mediosCargados.size(); ++i) {
        const MedioPagoPanel& m = medios.at(i);
        if (m == m_mediosCargados.at(i))
            continue;
        // A permanent means keeps whatever the till shows of it until it is switched on or off here.
        const bool visible = m.estado == MedioPagoPanel::Estado::Permanente ? m_visiblesMedios.value(identidad(m.fila, m.codigo))
                                                                             : m.estado == MedioPagoPanel::Estado::Activo;
        // A permanent means takes its visibility from the map by row and code, and a pair missing
        // from the map reads as false. A discount that does not parse is stored as 0. The picture
        // is passed only when a new one was chosen; otherwise std::nullopt is passed.
        DAO_XX0100().GuardarMedioPago(m.fila, m.codigo, m.nombre, ReglasConfiguracion::Numero(m.descuento).value_or(0), m.usuarios,
                                      visible, m.acceso, m.imagenNueva ? std::optional<QByteArray>(m.imagen) : std::nullopt);
    }
}

// Keeps the establishment's own party record in step with the identity settings. It looks the
// record up and returns when it exists and none of its fields was written. Otherwise it fills the
// record from the panel, then updates it or inserts it.
void ModeloConfiguracion::escribirTercero(const QStringList& cambiadas)
{
    using namespace modelo_configuracion_aplicar;
    const QString documento = Texto(QStringLiteral("Numero Identificacion"));
    if (documento.trimmed().isEmpty())
        return;   // without a number there is no party to record
    DAO_Terceros terceros;
    // The party of the number the panel loaded, so that a corrected number updates it.
    RegistroTercero t;
    if (!m_documentoCargado.trimmed().isEmpty())
        t = terceros.IdTerceroPorDocumento(m_documentoCargado);
    // When the loaded number finds nothing, the current number is tried, so a record made earlier
    // under that number still matches.
    if (t.idTercero == 0)
        t = terceros.IdTerceroPorDocumento(documento);
    bool fuenteCambiada = false;
    for (const QString& f : fuentesTercero())
        fuenteCambiada = fuenteCambiada || cambiadas.contains(f);
    // A record that is not found is inserted even when no field changed.
    if (t.idTercero != 0 && !fuenteCambiada)
        return;
    t.Nombre = Texto(QStringLiteral("Nombre Establecimiento"));
    t.IdDocumento = documento;
    t.Direccion = Texto(QStringLiteral("Direccion"));
    t.Telefono1 = Texto(QStringLiteral("Telefono 1"));
    t.Telefono2 = Texto(QStringLiteral("Telefono 2"));
    // Name and surnames are joined with single spaces, so an empty second surname leaves a
    // trailing space: "A", "B" and "" give "A B ".
    t.representante = Texto(QStringLiteral("Nombre Representante Legal")) + QLatin1Char(' ')
        + Texto(QStringLiteral("Apellido 1 Representante Legal")) + QLatin1Char(' ') + Texto(QStringLiteral("Apellido 2 Representante Legal"));
    t.TipoDocumento = Texto(QStringLiteral("Tipo Identificacion"));
    t.regimen = Texto(QStringLiteral("Regimen"));
    t.SyA = true;
    t.OTRO = true;
    // The record is tied to this branch's key.
    t.idCliente = ::ajustes().sucursal.ClaveSucursal;
    if (t.idTercero != 0) {
        terceros.ActualizarTercero(t);
        terceros.ActualizarRolesTercero(t);
    } else {
        terceros.InsertarTercero(t);
    }
}
