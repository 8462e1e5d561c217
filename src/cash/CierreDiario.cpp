#include "cash/CierreDiario.h"
#include "accounting/CierreContable.h"
#include "cash/Dao_Caja.h"
#include "cash/InformesCaja.h"
#include "data/CompactacionBd.h"
#include "data/DAO_Mensaje.h"
#include "data/DAO_Comunicaciones.h"
#include "data/ErrorBD.h"
#include "data/FechaTrabajo.h"
#include "data/Interlocutor.h"
#include "data/RutaPrograma.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/LibroMovimientos.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/ResumenDiaVentas.h"
#include "orders/Contadores.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "orders/LibroComandas.h"
#include "orders/DiaTrabajo.h"
#include "orders/RegistroControl.h"
#include "parties/HistorialConGen.h"
#include "parties/LibroComanCyG.h"
#include "data/Encolar.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/Acceso.h"
#include "shell/FinPrograma.h"
#include "shell/clsUsuario.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace cierre_diario {

bool enCurso = false;

// Another terminal closed this period between the person's question and the close's lock.
class OtraTerminal : public std::runtime_error {
public:
    OtraTerminal() : std::runtime_error("otra terminal") {}
};

const QString& Control = RegistroControl::Condicion();
const QString ContadorCierres = QStringLiteral("Cierres");
// 64 MB of pages of 4 KB.
constexpr int PaginasCache = 16384;

qlonglong cierresHechos(const QDate& fecha)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Valor FROM CONTADORES WHERE Nombre = ? AND Fecha = ?"),
                                    {ContadorCierres, fecha.toString(Qt::ISODate)});
    return rs.Eof() ? 0 : rs.Entero(QStringLiteral("Valor"));
}

// On the server, tables filled since their last statistics (a busy day, rows a close has just
// written) are planned as if nearly empty, and a join over them can take seconds; sampling them
// takes milliseconds. A small sample is enough for the close's plans, which need the day's size
// and its few concepts, and takes a tenth of the default one. SQLite plans without them.
void estadisticas(const QStringList& tablas)
{
    if (ConnAdmin->motor() != Motor::PostgreSQL)
        return;
    ConnAdmin->comando(QStringLiteral("SET LOCAL default_statistics_target = 10"));
    ConnAdmin->comando(QStringLiteral("ANALYZE ") + tablas.join(QStringLiteral(", ")));
    ConnAdmin->comando(QStringLiteral("SET LOCAL default_statistics_target TO DEFAULT"));
}

bool maestro()
{
    return ModoTerminal.trimmed() == QLatin1String("MAESTRO");
}

} // namespace cierre_diario

CierreDiario::CierreDiario(bool parcial, const QDate& fecha) : m_parcial(parcial), m_fecha(fecha) {}

bool CierreDiario::EnCurso()
{
    return cierre_diario::enCurso;
}

std::function<void(int)>& CierreDiario::Sonda()
{
    static std::function<void(int)> s;
    return s;
}

void CierreDiario::paso(const QString& texto)
{
    ++m_paso;
    if (Sonda() && ConnAdmin->EnTransaccion())
        Sonda()(m_paso);
    if (Progreso && !texto.isEmpty())
        Progreso(texto);
}

bool CierreDiario::Ejecutar()
{
    using namespace cierre_diario;
    if (enCurso) {
        MsgAviso(QStringLiteral("El cierre ya está en curso"));
        return false;
    }
    enCurso = true;
    struct Fin {
        ~Fin() { cierre_diario::enCurso = false; }
    } fin;
    if (!m_fecha.isValid())
        m_fecha = FechaTrabajo();
    const DiaTrabajo::Cierre cierre(m_fecha);
    m_paso = 0;

    if (maestro())
        TerminarPrograma(RutaProgramaSincronizador());
    paso(QStringLiteral("Imprimiendo informes"));
    // After a partial close of this date the open tables hold only what came since: the final
    // close prints the whole day's papers from history once its rows are there.
    m_diaCompleto = !m_parcial && cierresHechos(m_fecha) > 0;
    if (!m_diaCompleto)
        ImprimirInformesParciales();

    try {
        const qlonglong hechos = cierresHechos(m_fecha);
        EnTransaccion(*ConnAdmin, [&] {
            // The first write takes the close's number of this date: a close that another
            // terminal committed meanwhile shows in it, and a concurrent one waits here.
            if (SiguienteNumeroDia(ContadorCierres, m_fecha.toString(Qt::ISODate)) != hechos + 1)
                throw OtraTerminal();
            if (!DiaTrabajo::Tomar(m_fecha))
                throw OtraTerminal();
            transaccion();
        });
    } catch (const OtraTerminal&) {
        MsgInformacion(QStringLiteral("Otra terminal ya cerró este periodo del %1: no se hizo ningún cambio. "
                                      "Salga del programa y vuelva a ingresar para ver el día abierto.")
                           .arg(m_fecha.toString(QStringLiteral("dd/MM/yyyy"))));
        return false;
    } catch (const std::exception& e) {
        const ErrorBD* bd = dynamic_cast<const ErrorBD*>(&e);
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure CierreDiario of Formulario FrmCaja")
                           .arg(bd ? bd->Numero() : 0)
                           .arg(bd ? bd->Descripcion() : QString::fromUtf8(e.what())));
        MsgInformacion(QStringLiteral("El sistema se restauro los datos para volver a hacer el cierre, si el problema persiste contacte a su proveedor"));
        return false;
    }

    // The day is closed: what follows only prints from history and can be done again.
    try {
        imprimirDespues();
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("El día quedó cerrado, pero los informes del cierre no se imprimieron: %1. "
                                      "Puede imprimirlos de nuevo desde el historial.")
                           .arg(QString::fromUtf8(e.what())));
    }
    if (Progreso)
        Progreso(QStringLiteral("Hasta Mañana y Muchas Gracias!"));
    // The program ends next: the person learns that the close was done, not just that it ended.
    MsgExito(QStringLiteral("%1 del %2 terminado.\nEl programa se cerrará; al ingresar de nuevo se trabaja con fecha %3.\n\n"
                                  "Hasta Mañana y Muchas Gracias!")
                       .arg(m_parcial ? QStringLiteral("Cierre Parcial") : QStringLiteral("Cierre Final"),
                            m_fecha.toString(QStringLiteral("dd/MM/yyyy")), FechaSiguiente().toString(QStringLiteral("dd/MM/yyyy"))),
                   ajustes().identidad.NombreEstablecimiento);
    if (maestro()) {
        const QString programa = RutaProgramaSincronizador();
        if (!ProgramaActivo(programa) && QFileInfo::exists(programa))
            QProcess::startDetached(programa, {}, QFileInfo(programa).absolutePath());
    }
    FinalizarPrograma();
    return true;
}

void CierreDiario::transaccion()
{
    const QDate f = m_fecha;
    // The close goes over the day's rows and their indexes many times, in the order of one index
    // or another: SQLite's cache of 2 MB would read most pages from the file again each time.
    ConnAdmin->setMaxlocksperfile(cierre_diario::PaginasCache);
    // The server's notices of the period go with it.
    DAO_Mensaje().LimpiarListaServidor();
    // Rows of an account left open over midnight belong to the period being closed: they take
    // its date now, so that the summary and the journal count them as the history does.
    LibroComandas::Fechar(f);
    LibroComanCyG::Fechar(f, cierre_diario::Control);
    cierre_diario::estadisticas({QStringLiteral("COMANDAS (Concepto, Fecha, IdFactura, BImp)"),
                                 QStringLiteral("COMANCYG (Concepto, IdFactura)")});
    DAO_Comandas comandas;
    // Read under the close's lock, so no payment of another terminal falls between the balance
    // and the rows.
    m_saldoFinal = Dao_Caja().saldoActual();
    const QVector<RegistroRVent> clasificacion = comandas.getClasificacionVentas();
    if (LiquidarComisiones)
        LiquidarComisionesDia();

    paso(QStringLiteral("Trasladando datos al historial comandas"));
    // Each line takes its party's document as it is copied, found by the party's number: a second
    // pass over the copied rows to write it cost as much as the copy.
    HistorialConGen::Copiar(
        {QStringLiteral("idmesa"), QStringLiteral("NombreProducto"), QStringLiteral("cantidad"), QStringLiteral("Valor"),
         QStringLiteral("fecha"), QStringLiteral("hora"), QStringLiteral("mesero"), QStringLiteral("Especie"),
         QStringLiteral("estado"), QStringLiteral("idfactura"), QStringLiteral("concepto"), QStringLiteral("ok"),
         QStringLiteral("idproducto"), QStringLiteral("Detalle"), QStringLiteral("detalle1"), QStringLiteral("detalle2"),
         QStringLiteral("CodigoAB"), QStringLiteral("BImp"), QStringLiteral("tdc"), QStringLiteral("tdm"), QStringLiteral("Impx"),
         QStringLiteral("ImpVr"), QStringLiteral("Tercero"), QStringLiteral("CODIGOC"), QStringLiteral("usuario")},
        [](const QString& cabeza) {
            return cabeza + QStringLiteral(
        "SELECT C.IdMesa, C.NombreProducto, C.Cantidad, C.Valor, ?, C.Hora, C.Mesero, C.Especie, C.Estado, C.IdFactura, C.Concepto, "
        "C.Ok, C.IdProducto, C.Detalle, C.Detalle1, C.Detalle2, C.CodigoAB, C.BImp, C.Tdc, C.Tdm, C.ImpX, C.ImpVr, C.Tercero, "
        "C.Negocio, T.IdDocumento FROM COMANDAS C LEFT JOIN TERCEROS T ON T.IdTercero = C.Tercero "
        "WHERE NOT (C.%1) ORDER BY C.IDCOMANDA").arg(cierre_diario::Control);
        },
        {f});
    paso(QStringLiteral("Trasladando datos al historial compras y gastos"));
    HistorialConGen::Copiar(
        {QStringLiteral("idmesa"), QStringLiteral("NombreProducto"), QStringLiteral("cantidad"), QStringLiteral("Valor"),
         QStringLiteral("fecha"), QStringLiteral("hora"), QStringLiteral("mesero"), QStringLiteral("Especie"),
         QStringLiteral("estado"), QStringLiteral("idfactura"), QStringLiteral("concepto"), QStringLiteral("ok"),
         QStringLiteral("idproducto"), QStringLiteral("Detalle"), QStringLiteral("usuario"), QStringLiteral("CodigoC"),
         QStringLiteral("CodigoAB"), QStringLiteral("CantidadRegistro"), QStringLiteral("MedidaRegistro"), QStringLiteral("Imp"),
         QStringLiteral("ImpVr"), QStringLiteral("Tercero"), QStringLiteral("Impx")},
        [](const QString& cabeza) {
            return cabeza + QStringLiteral(
        "SELECT IdMesa, NombreProducto, Cantidad, Valor, ?, Hora, Mesero, Especie, Estado, IdFactura, Concepto, ok, IdProducto, "
        "Detalle, usuario, CodigoC, CodigoAB, CantidadRegistro, MedidaRegistro, Imp, ImpVr, Tercero, ImpX FROM COMANCYG "
        "WHERE NombreProducto IS NULL OR NOT (%1) ORDER BY IDCOMANDA").arg(cierre_diario::Control);
        },
        {f});
    // The side dishes of this period's lines only: they leave with their lines below.
    DAO_Acompanamientos().ConsolidarCierre();

    resumen();
    ResumenCierre r(f);
    paso(QStringLiteral("Consolidando informacion de movimientos en efectivo"));
    r.Efectivo(m_saldoFinal);
    paso(QStringLiteral("Consolidando de ventas a por mesa, mostrador y domicilio"));
    if (!clasificacion.isEmpty() && !clasificacion.first().Concepto.isEmpty()) {
        DAO_Rvent rvent;
        for (const RegistroRVent& c : clasificacion)
            rvent.InsertarRegistro(c, 47.2);
    }

    if (!m_parcial) {
        contabilidad();
        Dao_Caja caja;
        paso(QStringLiteral("Calculando saldos de producción"));
        caja.FinProduccion();
        paso(QStringLiteral("Calculando saldos de inventario"));
        caja.Actuainventarios();
    }

    comandas.InicializarTabla();
    DAO_ComanCyG().InicializarTabla();

    // The day's movements are costed as they move to history: written once, not updated first.
    paso(QStringLiteral("Calculando Costos movimientos de inventario"));
    CostearMovimientos();
    const QString costo = DAO_MovInv::CostoDelDia(QStringLiteral("H"), QStringLiteral("I"));
    LibroMovimientos::Copiar(
        LibroMovimientos::Tabla::CopiaCierre,
        {QStringLiteral("ID"), QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Concepto"), QStringLiteral("Item"),
         QStringLiteral("Hora"), QStringLiteral("Fecha"), QStringLiteral("Cantidad"), QStringLiteral("Detalle"), QStringLiteral("Usuario"),
         QStringLiteral("Unidad"), QStringLiteral("IdTercero"), QStringLiteral("SyA"), QStringLiteral("NumeroRR"), QStringLiteral("Control"),
         QStringLiteral("COSTO"), QStringLiteral("Antecedente"), QStringLiteral("Confirmado"), QStringLiteral("CantidadRegistro")},
        [&costo](const QString& cabeza) {
            return cabeza + QStringLiteral("SELECT H.ID, H.Codigo, H.Nombre, H.Concepto, H.Item, "
        "H.Hora, H.Fecha, H.Cantidad, H.Detalle, H.Usuario, H.Unidad, H.IdTercero, H.SyA, H.NumeroRR, H.Control, %1, H.Antecedente, "
        "H.Confirmado, H.CantidadRegistro FROM movinvhoy H LEFT JOIN INSUMOS I ON I.Codigo = H.Codigo ORDER BY H.ID").arg(costo);
        },
        {FechaTrabajoTexto()});
    // A purchase's COSTO is its unit cost: two purchases of a supply in one row cost what they
    // cost together per unit, not the sum of two unit costs. Any other COSTO is a total.
    LibroMovimientos::Copiar(
        LibroMovimientos::Tabla::Historia,
        {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Concepto"), QStringLiteral("Item"), QStringLiteral("Hora"),
         QStringLiteral("Fecha"), QStringLiteral("Cantidad"), QStringLiteral("Detalle"), QStringLiteral("Usuario"), QStringLiteral("Control"),
         QStringLiteral("COSTO"), QStringLiteral("Unidad"), QStringLiteral("Antecedente"), QStringLiteral("Confirmado"),
         QStringLiteral("IdTercero"), QStringLiteral("SyA"), QStringLiteral("NumeroRR"), QStringLiteral("CantidadRegistro")},
        [&costo](const QString& cabeza) {
            return cabeza + QStringLiteral(
        "SELECT Codigo, Nombre, Concepto, Item, MAX(Hora), Fecha, SUM(Cantidad), Concepto, Usuario, Control, "
        "CASE WHEN Concepto = 'Compra' AND COUNT(*) > 1 AND SUM(ABS(Cantidad)) <> 0 THEN SUM(ABS(COSTO * Cantidad)) / SUM(ABS(Cantidad)) "
        "ELSE SUM(COSTO) END, Unidad, "
        "Antecedente, Confirmado, IdTercero, SyA, NumeroRR, SUM(CantidadRegistro) FROM (SELECT H.ID, H.Codigo, H.Nombre, "
        "H.Concepto, H.Item, H.Hora, H.Fecha, H.Cantidad, H.Usuario, H.Control, %1 AS COSTO, H.Unidad, H.Antecedente, H.Confirmado, "
        "H.IdTercero, H.SyA, H.NumeroRR, H.CantidadRegistro FROM movinvhoy H LEFT JOIN INSUMOS I ON I.Codigo = H.Codigo) AS D "
        "GROUP BY Codigo, Nombre, Concepto, Item, Fecha, Usuario, Control, Unidad, Antecedente, Confirmado, IdTercero, SyA, NumeroRR "
        "ORDER BY MIN(ID)").arg(costo);
        },
        {FechaTrabajoTexto()});
    LibroMovimientos::VaciarDia();

    LibroComandas::CerrarDia(m_saldoFinal.Campo());
    if (!m_parcial) {
        DiaTrabajo::Avanzar(f);
        paso(QStringLiteral("Calculando Costos"));
        CostosFinales();
        // The supplies' movements were costed before they moved to history.
        paso(QStringLiteral("Calculando Costos insumos"));
        paso(QStringLiteral("Calculando Costos ventas"));
        DAO_Rvent().ActualizarCostoVentas();
        paso(QStringLiteral("Contabilidad Costos compras"));
        ContabilidadCierre(f).CostoVentas();
        paso(QStringLiteral("Limpiando datos de registro"));
        comandas.ReiniciarConsecutivo();
    }
    SaldosDeCierre();
    ResumenDiaVentas::Escribir(f);

    paso(QStringLiteral("Cierre contable del mes"));
    if (f.day() == 1)
        if (const auto mes = DAO_Rvent::MesTerminado(f))
            DAO_Rvent().setCierreMes(mes->first, mes->second);
    paso(QStringLiteral("Registrando Contabilidad Utilidad Neta"));
    CierreContableMes(f);

    paso(QStringLiteral("Poniendo la información en el buffer del servidor"));
    DAO_Comunicaciones com;
    if (!m_parcial) {
        Recordset control = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE %1").arg(cierre_diario::Control));
        Encolar(control, CodigoTabla::Comandas, QStringLiteral("A"));
    }
    OutboxInventario();
    com.setConGen();
    if (!m_parcial)
        EnviarVentasComunicaciones(f);
    paso(QStringLiteral("Finalizando cierre"));
    com.limpiarComunicaciones();
}

void CierreDiario::resumen()
{
    ResumenCierre r(m_fecha);
    r.Anulaciones();
    r.Cortesias();
    paso(QStringLiteral("Consolidando informacion de ventas"));
    r.Ventas();
    paso(QStringLiteral("Consolidando informacion de compras"));
    r.Compras();
    paso(QStringLiteral("Consolidando informacion de descuentos"));
    r.Descuentos();
    paso(QStringLiteral("Consolidando informacion de medios de pago"));
    r.MediosPago();
    if (ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun")) {
        paso(QStringLiteral("Consolidando informacion de impuestos"));
        r.Impuestos();
    }
    paso(QStringLiteral("Consolidando informacion de pago a proveedores"));
    r.PagoProveedores();
    paso(QStringLiteral("Consolidando informacion de traslados de efectivo"));
    r.Traslados();
    paso(QStringLiteral("Consolidando informacion de ocupación"));
    r.Ocupacion();
    DAO_Rvent().EscribirDia([this](const QString& texto) { paso(texto); });
}

void CierreDiario::contabilidad()
{
    ContabilidadCierre c(m_fecha);
    const auto avance = [this](const QString& texto) { paso(texto); };
    paso(QStringLiteral("Registrando Contabilidad ventas"));
    c.Ventas(avance);
    paso(QStringLiteral("Registrando Contabilidad compras"));
    c.Compras(avance);
    paso(QStringLiteral("Registrando Contabilidad proveedores"));
    c.Proveedores();
}

void CierreDiario::imprimirDespues()
{
    paso(QStringLiteral("Imprimiendo informes"));
    const QString fecha = m_fecha.toString(Qt::ISODate);
    if (m_diaCompleto)
        ImprimirInformesParciales(fecha);
    if (ajustes().cierre.ImprimirConsolidadoCierre && UsuarioActual().FuncionActiva(QStringLiteral("Consultar Saldo Caja")))
        Informes().ComprobanteCierre(fecha);
    if (ajustes().cierre.ImprimirAnulacionesCierre)
        Informes().Anulaciones(fecha);
}

void CierreDiario::CierreContableMes(const QDate& fecha)
{
    // The day's result is not posted on its own (a row with no other side): the carry-forward
    // closes income, costs and expenses into the result account.
    CierreContable::ArrastrarSaldos(fecha.year(), fecha.month());
    DAO_Comunicaciones com;
    com.setSolicitud(27, QStringLiteral("E"), DAO_Comunicaciones::Servidor, QString::number(fecha.year()));
    com.EncolarTabla(QStringLiteral("Konta"), QStringLiteral("Fecha >= ?"), {fecha}, 27, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
}

void CierreDiario::EnviarVentasComunicaciones(const QDate& fecha)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Id, Concepto, NombreProducto, Cantidad, Valor, Hora, ? AS Dia, Item, Costo, SubTotal, Codigo, Tercero FROM RVENT "
        "WHERE Fecha = ? ORDER BY Item, Id"), {fecha.toString(Qt::ISODate), fecha});
    DAO_Comunicaciones com;
    com.EncolarFilas(rs, CodigoTabla::Rvent, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    if (ajustes().sucursal.TerminalCliente) {
        rs.MoveFirst();
        com.EncolarFilas(rs, CodigoTabla::Rvent, QStringLiteral("A"), DAO_Comunicaciones::EstacionServidor());
    }
}
