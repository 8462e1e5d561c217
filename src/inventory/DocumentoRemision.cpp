/*
 * Holds one remission or receipt while it is edited and saves it. Elegir sets the class: a
 * remission starts in Creacion with one line, and a receipt waits until CargarRemisionRecibida
 * loads the sender's lines into Modificacion. Registrar validates, asks the user where needed and
 * calls Grabar, which saves inside one transaction through grabarCreacion (new lines plus an
 * account entry) or grabarConfirmacion (returns plus confirmations), and then always empties the
 * document. DocumentoRegistrado reloads a saved document for printing, and
 * ImprimirDocumentoRemision sends it to a shared, replaceable ImpresionRemision.
 */
#include "inventory/DocumentoRemision.h"
#include "data/Dinero.h"
#include "inventory/CruceEntregaProveedor.h"

#include "catalogue/CodigoCatalogo.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/LibroMovimientos.h"
#include "catalogue/ErrorInventario.h"
#include "inventory/FechasInventario.h"
#include "inventory/ImpresionRemision.h"
#include "shell/EntornoComandas.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <optional>

namespace documento_remision {

// Concept text written on the movement rows. DAO_MovInv's readers match these exact values.
const QString Remision = QStringLiteral("Remision");
const QString Recibo = QStringLiteral("Recibo");

// A line's total: a unit cost, fine as it may be, times the quantity, kept to the centavo.
Dinero costoLinea(double valor)
{
    // Rounded to 2 decimals with Dinero's MitadPar rounding. Total and the account entry add up
    // these rounded line costs.
    return Dinero::DeValor(valor, 2, Dinero::Redondeo::MitadPar);
}

// A quantity typed in a line: a number that keeps the quantity rule, or nothing.
std::optional<double> cantidad(const QString& texto)
{
    // The reason for a refusal is dropped here; faltaCantidad reads it again when a message is
    // needed.
    return LeerNumero(texto, ClaseNumero::CantidadInsumo).valor;
}

// Why a line's quantity is refused, naming the supply: a number beyond the rule says which
// bound it broke; anything else is not a quantity above zero.
QString faltaCantidad(const QString& texto, const QString& nombre)
{
    const LecturaNumero l = LeerNumero(texto, ClaseNumero::CantidadInsumo);
    const auto n = NumeroDeTexto(texto.trimmed());
    // The generic message covers three cases: no reason given by the rule, text that is not a
    // number, and a number that is 0 or less.
    if (l.falta.isEmpty() || !n || *n <= 0)
        return QStringLiteral("La cantidad de %1 debe ser un número mayor que cero: el documento no se registró").arg(nombre);
    // The rule's text ends in a period, which chop removes. The supply's name is then inserted
    // after the opening words, so "La cantidad no puede ser …." becomes "La cantidad de Harina no
    // puede ser …: el documento no se registró".
    QString regla = l.falta;    // "La cantidad no puede ser ...."
    regla.chop(1);
    regla.insert(QStringLiteral("La cantidad").size(), QStringLiteral(" de ") + nombre);
    return regla + QStringLiteral(": el documento no se registró");
}

// The invoice printer takes the number as a whole number.
bool entero(const QString& numero)
{
    // Between 1 and 18 digits with no sign or separator, which always fits a qlonglong when
    // printing calls toLongLong.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    return digitos.match(numero.trimmed()).hasMatch();
}

// A branch code stored on a line: "0" and blank mean none.
QString sucursal(const QString& syA)
{
    const QString s = syA.trimmed();
    // A blank value trims to empty, so "0", "" and spaces all give an empty code.
    return s == QLatin1String("0") ? QString() : s;
}

DocumentoRemision::Resultado falta(DocumentoRemision::Falta f, const QString& mensaje)
{
    return {f, mensaje};
}

} // namespace documento_remision

QString DocumentoRemision::Concepto(Clase c)
{
    switch (c) {
    case Clase::Remision:
        return documento_remision::Remision;
    case Clase::Recibo:
        return documento_remision::Recibo;
    case Clase::Ninguna:
        break;
    }
    return QString();
}

QString DocumentoRemision::Rotulo(Clase c)
{
    DAO_MovInv mov;
    switch (c) {
    case Clase::Remision:
        // Uses the preview counter, so nothing is reserved, and "00" is pasted before the number:
        // 42 becomes "Remision Nº 0042". The saved number can differ if another terminal saves
        // first.
        return QStringLiteral("Remision Nº 00") + QString::number(mov.NuevoNumeroRemision());
    case Clase::Recibo:
        return QStringLiteral("Recibo Nº 00") + QString::number(mov.NuevoNumeroRecibo());
    case Clase::Ninguna:
        break;
    }
    return QString();
}

QString DocumentoRemision::Encabezado(Clase c)
{
    QString t = ajustes().identidad.NombreEstablecimiento + QStringLiteral("\r\n") + ajustes().identidad.NumeroIdentificacionEstablecimiento;
    if (c == Clase::Remision)
        t += QStringLiteral("\r\nRemision de Insumos y/o Productos ");
    else if (c == Clase::Recibo)
        t += QStringLiteral("\r\nRecibo de Insumos y/o Productos ");
    return t;
}

QString DocumentoRemision::TituloTercero(Clase c)
{
    // Ninguna gets the destination title, the same as a remission.
    return c == Clase::Recibo ? QStringLiteral("Informacion Origen") : QStringLiteral("Informacion Destino");
}

void DocumentoRemision::Limpiar()
{
    clase = Clase::Ninguna;
    estado = Estado::Ninguno;
    Lineas.clear();
}

void DocumentoRemision::Elegir(Clase c)
{
    clase = c;
    // Changing the class always discards the lines already typed.
    Lineas.clear();
    estado = Estado::Ninguno;
    // A receipt waits for the sender's number before its lines are laid out.
    if (c == Clase::Remision) {
        estado = Estado::Creacion;
        NuevaLinea();
    }
}

void DocumentoRemision::ElegirTercero(int idTercero, const QString& codSucursal)
{
    Tercero = DAO_Terceros().CargarTercero(idTercero);
    CodigoSucursal.clear();
    Sucursal = RegistroSucursal();
    // An empty IdSyA never matches, so an empty or unknown code leaves no branch. When codes
    // repeat, the last match wins.
    for (const RegistroSucursal& s : Tercero.Sucursales)
        if (!s.IdSyA.isEmpty() && s.IdSyA == codSucursal) {
            CodigoSucursal = s.IdSyA;
            Sucursal = s;
        }
}

QString DocumentoRemision::TextoTercero() const
{
    // No third party chosen yet means no text at all.
    if (Tercero.idTercero <= 0)
        return QString();
    return Tercero.Nombre + QStringLiteral("\r\n") + Tercero.IdDocumento;
}

QString DocumentoRemision::TextoSucursal() const
{
    if (CodigoSucursal.isEmpty())
        return QString();
    return QStringLiteral("Agencia\r\n") + Sucursal.Nombre + QStringLiteral("\r\n") + Sucursal.NombreMunicipio + QStringLiteral("  ")
        + Sucursal.NombreDpto + QStringLiteral("\r\n") + CodigoSucursal;
}

bool DocumentoRemision::PonerInsumo(int fila, const QString& codigo)
{
    if (fila < 0 || fila >= Lineas.size())
        return false;
    const RegistroInsumo s = DAO_Inventar().getInsumo(codigo);
    // An unknown code leaves the line untouched and returns false.
    if (s.Codigo.isEmpty() || s.Nombre.isEmpty())
        return false;
    Linea& l = Lineas[fila];
    l.Codigo = s.Codigo;
    l.Nombre = s.Nombre;
    // A supply without a measure is shown as "Unidad".
    l.Medida = s.medida.trimmed().isEmpty() ? QStringLiteral("Unidad") : s.medida;
    l.CostoBase = s.Costo;
    const auto n = documento_remision::cantidad(l.Cantidad);
    // With a valid quantity, the cost is the unit cost times the quantity: 1500 × "3" gives
    // 4500.00. Without one, the unit cost alone is shown.
    l.Costo = documento_remision::costoLinea(n ? s.Costo * *n : s.Costo);
    return true;
}

void DocumentoRemision::PonerCantidad(int fila, const QString& texto)
{
    if (fila < 0 || fila >= Lineas.size())
        return;
    Linea& l = Lineas[fila];
    l.Cantidad = texto.trimmed();
    // Any number counts here, even one the quantity rule refuses, and unreadable text gives a cost
    // of 0. The text is kept as typed, and Validar refuses it later.
    const auto n = NumeroDeTexto(l.Cantidad);
    l.Costo = documento_remision::costoLinea(l.CostoBase * (n ? *n : 0));
}

void DocumentoRemision::PonerCosto(int fila, const QString& texto)
{
    if (fila < 0 || fila >= Lineas.size())
        return;
    const auto n = NumeroDeTexto(texto.trimmed());
    // Text that does not parse, or parses to infinity or NaN, leaves an empty Dinero instead of a
    // cost.
    Lineas[fila].Costo = n && std::isfinite(*n) ? documento_remision::costoLinea(*n) : Dinero();
}

void DocumentoRemision::EliminarLinea(int fila)
{
    if (fila < 0 || fila >= Lineas.size())
        return;
    Lineas.remove(fila);
    // The grid always keeps at least one line to type in.
    if (Lineas.isEmpty())
        NuevaLinea();
}

Dinero DocumentoRemision::Total() const
{
    Dinero t;
    // Only lines that PlanCreacion would save are counted, so a line without a valid code or
    // quantity adds nothing to the total.
    for (const RegistroMovimiento& m : PlanCreacion(QString()))
        t += Dinero::DeCampo(m.Costo);
    return t;
}

DocumentoRemision::Resultado DocumentoRemision::Validar() const
{
    using documento_remision::falta;
    // The checks run in order and the first one that fails is returned. The receipt check below
    // tests the untrimmed number and the next checks test the trimmed one, so a number made only
    // of spaces gets the "inconsistente" message.
    const QString numero = NumeroRemision.trimmed();
    if (clase == Clase::Recibo && NumeroRemision.isEmpty())
        return falta(Falta::NumeroRemision, QStringLiteral("Falta el Numero de la Remision "));
    if (Tercero.idTercero <= 0)
        return falta(Falta::Tercero, QStringLiteral("Debe seleccionar un tercero"));
    if (clase == Clase::Ninguna)
        return falta(Falta::Concepto, QStringLiteral("Debe seleccionar un concepto"));
    if (clase != Clase::Remision && numero.isEmpty())
        return falta(Falta::NumeroInconsistente, QStringLiteral("El dato en el numero de remision es inconsistente"));
    if (clase == Clase::Recibo && !documento_remision::entero(numero))
        return falta(Falta::NumeroNoEntero, QStringLiteral("El numero de la remision debe ser un numero entero"));
    // A receipt whose sender lines were never loaded is still in Ninguno and stops here.
    if (Lineas.isEmpty() || estado == Estado::Ninguno)
        return falta(Falta::SinInsumos, QStringLiteral("Debe escribir un insumo para la remision"));
    // In creation, blank lines are skipped, every other line needs a catalogue code and a valid
    // quantity, and at least one such line must exist.
    if (estado == Estado::Creacion) {
        bool alguna = false;
        for (const Linea& l : Lineas) {
            if (l.Vacia())
                continue;
            if (!CodigoCatalogo::EsCodigo(CodigoCatalogo::Normalizar(l.Codigo)))
                return falta(Falta::CantidadInvalida,
                             QStringLiteral("Elija el insumo de la línea \"%1\": el documento no se registró").arg(l.Nombre.trimmed()));
            if (!documento_remision::cantidad(l.Cantidad))
                return falta(Falta::CantidadInvalida, documento_remision::faltaCantidad(l.Cantidad, l.Nombre));
            alguna = true;
        }
        if (!alguna)
            return falta(Falta::SinInsumos, QStringLiteral("Debe escribir un insumo para la remision"));
        return {};
    }
    // In confirmation, every line must come from a stored movement, and at least one of them must
    // not be locked.
    bool pendiente = false;
    for (const Linea& l : Lineas) {
        if (l.IdMovimiento <= 0 || !CodigoCatalogo::EsCodigo(CodigoCatalogo::Normalizar(l.Codigo)))
            return falta(Falta::LineaSinMovimiento,
                         QStringLiteral("La línea \"%1\" no es una línea recibida: cargue de nuevo la remision").arg(l.Nombre.trimmed()));
        pendiente = pendiente || !l.Bloqueada;
    }
    if (!pendiente)
        return falta(Falta::YaConfirmada, QStringLiteral("La remision %1 ya fue confirmada").arg(numero));
    return {};
}

QVector<RegistroMovimiento> DocumentoRemision::PlanCreacion(const QString& numero) const
{
    QVector<RegistroMovimiento> r;
    for (const Linea& l : Lineas) {
        const QString codigo = CodigoCatalogo::Normalizar(l.Codigo);
        const auto n = documento_remision::cantidad(l.Cantidad);
        if (!CodigoCatalogo::EsCodigo(codigo) || !n)
            continue;
        RegistroMovimiento m;
        m.Codigo = codigo;
        m.Nombre = l.Nombre;
        m.Concepto = Concepto(clase);
        m.Cantidad = *n;
        m.Control = numero;
        m.Unidad = l.Medida;
        m.IdTercero = Tercero.IdDocumento;
        // A remission refers to its own new number and a receipt to the sender's number, while
        // Control always holds the new number.
        m.NumeroRR = clase == Clase::Remision ? numero : NumeroRemision.trimmed();
        m.SyA = CodigoSucursal;
        m.Costo = l.Costo.Valor();
        m.Confirmado = true;
        m.Detalle = Tercero.Nombre;
        r.append(m);
    }
    return r;
}

QString DocumentoRemision::DestinoCreacion() const
{
    // Lines created here go to the copy key of this station followed by the branch code, and
    // returns in DestinoDevolucion go to the plain key followed by the branch code.
    return ajustes().sucursal.ClaveSucursalCopia + CodigoSucursal;
}

QString DocumentoRemision::DestinoDevolucion() const
{
    return ajustes().sucursal.ClaveSucursal + CodigoSucursal;
}

DocumentoRemision::Resultado DocumentoRemision::Registrar()
{
    Resultado r = Validar();
    if (!r.ok()) {
        MsgInformacion(r.mensaje, ajustes().identidad.NombreEstablecimiento);
        return r;
    }
    const bool creacion = estado == Estado::Creacion;
    // Creation is saved without asking; only a confirmation asks, because it cannot be corrected
    // afterwards.
    if (!creacion
        && !MsgPregunta(QStringLiteral("Una ves confirmada la remision no puede ser corregida, Esta seguro q desea confirmarla?"),
                        ajustes().identidad.NombreEstablecimiento)) {
        r = documento_remision::falta(Falta::Cancelada, QString());
    } else {
        // The supplier notice is sent only after a receipt has been created successfully, never
        // after a confirmation.
        const bool recepcion = creacion && clase == Clase::Recibo;
        r = Grabar();
        if (!r.ok())
            MsgInformacion(r.mensaje, ajustes().identidad.NombreEstablecimiento);
        else if (recepcion)
            CruceEntregaProveedor::AvisarTrasRecepcion(Tercero.idTercero, Tercero.Nombre, NumeroRemision);
        // Printing is offered only after a successful creation, and it uses the class and number
        // that grabarCreacion left in ClaseDocumento and NumeroDocumento.
        if (r.ok() && creacion && MsgPregunta(QStringLiteral("Registro correccto. Desea imprimir la remision"), ajustes().identidad.NombreEstablecimiento))
            ImprimirDocumentoRemision(NumeroImpresion(), terceroConSucursal(), ImpresionEsRecibo(), true);
    }
    // A registration that passed the checks always leaves an empty document.
    Limpiar();
    return r;
}

DocumentoRemision::Resultado DocumentoRemision::Grabar()
{
    // Validation runs again, so Grabar also works when it is called without Registrar.
    const Resultado v = Validar();
    if (!v.ok())
        return v;
    try {
        // Only ErrorInventario becomes a Rechazada result. Other exceptions, such as ErrorBD from
        // a damaged counter, reach the caller.
        return estado == Estado::Creacion ? grabarCreacion() : grabarConfirmacion();
    } catch (const ErrorInventario& e) {
        return documento_remision::falta(Falta::Rechazada, e.Mensaje());
    }
}

DocumentoRemision::Resultado DocumentoRemision::grabarCreacion()
{
    DAO_MovInv mov;
    const Clase c = clase;
    QString numero;
    EnTransaccion(*ConnAdmin, [&] {
        // The number is taken inside the same transaction as the lines and the account entry.
        numero = QString::number(c == Clase::Remision ? mov.SecuenciaNumeroRemision() : mov.SecuenciaNumeroRecibo());
        Dinero total;
        for (const RegistroMovimiento& m : PlanCreacion(numero)) {
            if (!mov.RegistrarDocumento(m, DestinoCreacion()))
                throw ErrorInventario(QStringLiteral("La línea de %1 no se pudo registrar: el documento no se registró").arg(m.Nombre));
            // Sums the same rounded line costs that Total would show.
            total += Dinero::DeCampo(m.Costo);
        }
        // A remission's entry carries its own number; a receipt's, the sender's.
        const QString referencia = c == Clase::Remision ? numero : NumeroRemision.trimmed();
        // Goods sent make the branch owe us; goods received make us owe it.
        DAO_CxPg cuentas;
        // A remission posts a debit "ND" and a receipt posts a credit "NC". Both use the remission
        // concept and the reference chosen above.
        if (!(c == Clase::Remision ? cuentas.RegistrarDebito(Tercero.idTercero, EntornoComandas::NombreUsuario(), total,
                                                             documento_remision::Remision, QStringLiteral("ND"), referencia, 0, QString())
                                   : cuentas.RegistrarCredito(Tercero.idTercero, EntornoComandas::NombreUsuario(), total,
                                                              documento_remision::Remision, QStringLiteral("NC"), referencia, 0, QString())))
            throw ErrorInventario(QStringLiteral("La cuenta del tercero no admite el documento: no se registró"));
    });
    // ClaseDocumento and NumeroDocumento are set only after the transaction returns without
    // throwing.
    ClaseDocumento = Concepto(c);
    NumeroDocumento = numero;
    return {};
}

DocumentoRemision::Resultado DocumentoRemision::grabarConfirmacion()
{
    DAO_MovInv mov;
    QString numero;
    EnTransaccion(*ConnAdmin, [&] {
        // A confirmation also consumes a receipt number. It becomes the Control of the returns and
        // the number stamped by ConfirmarRecibo.
        numero = QString::number(mov.SecuenciaNumeroRecibo());
        const PlanConfirmacion plan = PlanConfirmar(numero);
        for (const RegistroMovimiento& m : plan.devoluciones)
            if (!mov.RegistrarDocumento(m, DestinoDevolucion()))
                throw ErrorInventario(QStringLiteral("La devolución de %1 no se pudo registrar: la remision no se confirmó").arg(m.Nombre));
        // Only a line still unconfirmed is confirmed: another terminal may have done it meanwhile.
        for (int id : plan.confirmar)
            if (LibroMovimientos::ConfirmarRecibo(id, numero) != 1)
                throw ErrorInventario(
                    QStringLiteral("La remision %1 ya fue confirmada en otra terminal: no se confirmó de nuevo").arg(NumeroRemision.trimmed()));
    });
    ClaseDocumento = documento_remision::Recibo;
    NumeroDocumento = numero;
    return {};
}

QVector<RegistroMovimiento> DocumentoRemision::Remitentes(const QString& numero)
{
    QVector<RegistroMovimiento> r;
    if (numero.trimmed().isEmpty())
        return r;
    // The day's rows come one per line: a sender is listed once.
    QSet<QString> vistos;
    for (const RegistroMovimiento& m : DAO_MovInv().getRecibosDia(numero.trimmed())) {
        if (m.Concepto.isEmpty())
            continue;
        // The key joins the document and the normalized branch, so "0" and blank count as the same
        // sender, while two branches of one third party stay separate.
        const QString clave = m.IdTercero + QLatin1Char('\x1f') + documento_remision::sucursal(m.SyA);
        if (vistos.contains(clave))
            continue;
        vistos.insert(clave);
        r.append(m);
    }
    return r;
}

bool DocumentoRemision::CargarRemisionRecibida(const RegistroMovimiento& remitente)
{
    Lineas.clear();
    // The third party is found by its document number. NumeroRemision must already hold the
    // sender's number, because the query at the loop below reads it.
    Tercero = DAO_Terceros().IdTerceroPorDocumento(remitente.IdTercero);
    CodigoSucursal = documento_remision::sucursal(remitente.SyA);
    Sucursal = RegistroSucursal();
    for (const RegistroSucursal& s : Tercero.Sucursales)
        if (!CodigoSucursal.isEmpty() && s.IdSyA == CodigoSucursal)
            Sucursal = s;
    estado = Estado::Modificacion;
    // An unknown third party returns false with no lines, but the state is already Modificacion.
    if (Tercero.idTercero <= 0)
        return false;
    // Only the open day's table and the receipt concept are read, which is why a sender's
    // remission must be confirmed on its day.
    for (const RegistroMovimiento& m : DAO_MovInv().getDocumento(NumeroRemision.trimmed(), true, terceroConSucursal(), true)) {
        if (m.Id <= 0)
            continue;
        Linea l;
        l.Codigo = m.Codigo;
        l.Nombre = m.Nombre;
        // The quantity is the absolute value that getDocumento returns.
        l.Cantidad = TextoNumero(m.Cantidad);
        l.Medida = m.Unidad;
        l.Costo = Dinero::DeCampo(m.Costo);
        l.IdMovimiento = m.Id;
        l.Confirmado = m.Confirmado;
        // Lines confirmed earlier are locked, so PlanConfirmar and CambiarEstado leave them alone.
        l.Bloqueada = m.Confirmado;
        Lineas.append(l);
    }
    return !Lineas.isEmpty();
}

bool DocumentoRemision::CambiarEstado(int fila)
{
    // Toggling only applies while confirming, and only to unlocked rows inside the grid.
    if (estado != Estado::Modificacion || fila < 0 || fila >= Lineas.size() || Lineas[fila].Bloqueada)
        return false;
    Lineas[fila].Confirmado = !Lineas[fila].Confirmado;
    return true;
}

DocumentoRemision::PlanConfirmacion DocumentoRemision::PlanConfirmar(const QString& numero) const
{
    PlanConfirmacion p;
    for (const Linea& l : Lineas) {
        // Locked lines and lines without a stored movement are left out of the plan.
        if (l.Bloqueada || l.IdMovimiento <= 0)
            continue;
        if (!l.Confirmado) {
            // What did not arrive goes back to the sender.
            RegistroMovimiento m;
            m.Codigo = CodigoCatalogo::Normalizar(l.Codigo);
            m.Nombre = l.Nombre;
            m.Concepto = documento_remision::Remision;
            // A line not marked as arrived becomes a negative remission line at cost 0: "5" gives
            // -5, and text that does not parse gives 0.
            m.Cantidad = -std::abs(NumeroDeTexto(l.Cantidad).value_or(0));
            m.Control = numero;
            m.Unidad = l.Medida;
            m.IdTercero = Tercero.IdDocumento;
            m.NumeroRR = NumeroRemision.trimmed();
            m.SyA = CodigoSucursal;
            m.Costo = 0;
            m.Confirmado = true;
            m.Detalle = Tercero.Nombre;
            p.devoluciones.append(m);
        }
        // Every unlocked line is confirmed, whether or not it arrived.
        p.confirmar.append(l.IdMovimiento);
    }
    return p;
}

QString DocumentoRemision::NumeroImpresion() const
{
    // A remission prints its new number; any other document prints the sender's number.
    return ClaseDocumento == documento_remision::Remision ? NumeroDocumento : NumeroRemision.trimmed();
}

bool DocumentoRemision::ImpresionEsRecibo() const
{
    return ClaseDocumento != documento_remision::Remision;
}

RegistroTercero DocumentoRemision::terceroConSucursal() const
{
    RegistroTercero t = Tercero;
    t.CodigoSucursal = CodigoSucursal;
    return t;
}

bool DocumentoRegistrado::Cargar()
{
    Lineas.clear();
    if (numero.trimmed().isEmpty())
        return false;
    DAO_Terceros terceros;
    Tercero = terceros.IdTerceroPorDocumento(DocumentoTercero);
    // The lists carry the station key before the branch code: the code is its last 10 characters.
    Tercero.CodigoSucursal = documento_remision::sucursal(SyA.right(10));
    Sucursal = Tercero.CodigoSucursal.isEmpty() ? RegistroSucursal() : terceros.getSucursal(Tercero.CodigoSucursal, DocumentoTercero);
    QString iso;
    try {
        // A date that cannot be converted leaves iso empty, so hoy is false and the closed-day
        // table is read.
        iso = FechasInventario::Iso(fecha);
    } catch (const ErrorInventario&) {
        iso.clear();
    }
    // hoy is true only for the working date, and it selects movinvhoy both when reading and when
    // printing.
    hoy = iso == FechasInventario::Trabajo().toString(Qt::ISODate);
    for (const RegistroMovimiento& m : DAO_MovInv().getDocumento(numero.trimmed(), !esRemision, Tercero, hoy))
        if (m.Id > 0)
            Lineas.append(m);
    // Returns true even when no line was found, as long as a number was given.
    return true;
}

QString DocumentoRegistrado::TextoSucursal() const
{
    if (Tercero.CodigoSucursal.isEmpty())
        return QString();
    return QStringLiteral("Agencia\r\n") + Sucursal.Nombre + QStringLiteral("\r\n  \r\n") + Tercero.CodigoSucursal;
}

void DocumentoRegistrado::Imprimir() const
{
    ImprimirDocumentoRemision(numero, Tercero, !esRemision, hoy);
}

void ImprimirDocumentoRemision(const QString& numero, const RegistroTercero& tercero, bool esRecibo, bool hoy)
{
    ImpresionRemision& imp = ImpresionesRemision();
    const QString n = numero.trimmed();
    // The invoice printer takes whole numbers only; any other number goes to the workbook.
    if ((ajustes().impresion.ImprimirRemisionEn.trimmed().isEmpty() || ajustes().impresion.ImprimirRemisionEn == QLatin1String("Facturacion")) && documento_remision::entero(n))
        imp.RemisionInsumos(n.toLongLong(), tercero, esRecibo, hoy);
    else
        imp.RemisionInsumosExcel(n, tercero, esRecibo, hoy);
}

namespace documento_remision {
std::shared_ptr<ImpresionRemision>& impresion()
{
    // Created on the first call and shared by every later call, until setImpresionRemision
    // replaces it.
    static std::shared_ptr<ImpresionRemision> i = std::make_shared<ImpresionRemisionAnotada>();
    return i;
}
} // namespace documento_remision

ImpresionRemision& ImpresionesRemision()
{
    return *documento_remision::impresion();
}

void setImpresionRemision(std::shared_ptr<ImpresionRemision> impresion)
{
    // Passing a null pointer restores a new default ImpresionRemisionAnotada.
    documento_remision::impresion() = impresion ? std::move(impresion) : std::make_shared<ImpresionRemisionAnotada>();
}
