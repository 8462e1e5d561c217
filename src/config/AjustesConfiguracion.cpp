/*
 * Builds the table of configuration settings once. Each entry carries its stored key, page, label,
 * group, kind, format, default, a second text and a list of options. Small builder functions each
 * return a modified copy of a DefinicionAjuste, so they nest, as in
 * conLista(conFormato(texto(...))). DefinicionesAjustes keeps the table built by crear, and
 * DefinicionAjusteDe finds an entry by key through a hash of positions. TituloPagina,
 * DefinicionesVisibles and NombreCampo add the page titles, the settings printed on the invoice
 * header and footer, and the quoted name of a field.
 */
#include "config/AjustesConfiguracion.h"

#include <QHash>

namespace ajustes_configuracion {

using P = PaginaConfiguracion;

// The base of every builder: it sets key, page, label and group and leaves everything else at
// DefinicionAjuste's defaults. fromUtf8 keeps accented literals such as "Tipo de Identificación"
// intact; an empty grupo means the setting belongs to no group.
DefinicionAjuste texto(P p, const char* clave, const char* etiqueta, const char* grupo = "")
{
    DefinicionAjuste d;
    d.clave = QString::fromUtf8(clave);
    d.pagina = p;
    d.etiqueta = QString::fromUtf8(etiqueta);
    d.grupo = QString::fromUtf8(grupo);
    return d;
}

// Takes the definition by value and returns it changed, so it can wrap any builder, as
// conFormato(casilla(...), FormatoAjuste::Numerica, "") does. otro is a second text given only to
// the TituloCuenta entries.
DefinicionAjuste conFormato(DefinicionAjuste d, FormatoAjuste f, const char* predeterminado, const char* otro = "")
{
    d.formato = f;
    d.predeterminado = QString::fromUtf8(predeterminado);
    d.otro = QString::fromUtf8(otro);
    return d;
}

// Fills opciones like opcion does but leaves the kind unchanged; it is used on text settings such
// as "Regimen" and "Marca Impresora".
DefinicionAjuste conLista(DefinicionAjuste d, QStringList opciones)
{
    d.opciones = std::move(opciones);
    return d;
}

// A check box stored "1" / "0", ticked on "1".
DefinicionAjuste casilla(P p, const char* clave, const char* etiqueta, const char* grupo = "")
{
    // A check box keeps the key, label and group from texto and only changes the kind.
    DefinicionAjuste d = texto(p, clave, etiqueta, grupo);
    d.tipo = TipoAjuste::Casilla;
    return d;
}

// Ticked unless the stored text is "0".
DefinicionAjuste casillaSalvoCero(P p, const char* clave, const char* etiqueta, const char* grupo = "")
{
    // Of the crear entries, only the three casillaSalvoCero ones set marcadoSalvoNo.
    DefinicionAjuste d = casilla(p, clave, etiqueta, grupo);
    d.marcadoSalvoNo = true;
    return d;
}

// si and no name the two states of the box, as "Impresora" / "Pantalla" do for "Imprimir Comanda".
DefinicionAjuste casillaPar(P p, const char* clave, const char* etiqueta, const char* si, const char* no, const char* grupo = "")
{
    DefinicionAjuste d = casilla(p, clave, etiqueta, grupo);
    d.si = QString::fromUtf8(si);
    d.no = QString::fromUtf8(no);
    return d;
}

DefinicionAjuste aplica(P p, const char* clave, const char* etiqueta, const char* grupo = "")
{
    // A pair check box whose two states read "Aplica" and "No Aplica".
    return casillaPar(p, clave, etiqueta, "Aplica", "No Aplica", grupo);
}

DefinicionAjuste opcion(P p, const char* clave, const char* etiqueta, QStringList palabras, const char* grupo = "")
{
    // A choice among fixed words; the words go in opciones, as with conLista, but the kind is
    // Opcion.
    DefinicionAjuste d = texto(p, clave, etiqueta, grupo);
    d.tipo = TipoAjuste::Opcion;
    d.opciones = std::move(palabras);
    return d;
}

// Unlike the other builders, grupo has no default here, so every long text must name its group.
DefinicionAjuste largo(P p, const char* clave, const char* etiqueta, const char* grupo)
{
    DefinicionAjuste d = texto(p, clave, etiqueta, grupo);
    d.tipo = TipoAjuste::Largo;
    return d;
}

// Entries are appended in display order. DefinicionAjusteDe indexes them by position, and with a
// duplicate key the later entry would win in the hash. Labels do repeat across groups ("Nombre",
// "Notas Credito o Debito a terceros"), and only the group tells those apart.
QVector<DefinicionAjuste> crear()
{
    QVector<DefinicionAjuste> d;
    // ---- Informacion General
    const P ig = P::InformacionGeneral;
    d << texto(ig, "Nombre Establecimiento", "Nombre del Establecimiento")
      << texto(ig, "Actividad Economica", "Actividad Economica")
      << texto(ig, "Tipo Identificacion", "Tipo de Identificación")
      << texto(ig, "Numero Identificacion", "Numero de Identificacion")
      << texto(ig, "Direccion", "Direccion")
      << texto(ig, "Telefono 1", "Telefono 1")
      << texto(ig, "Telefono 2", "Telefono 2")
      << texto(ig, "Nombre Representante Legal", "Nombre de Representane Legal")
      << texto(ig, "Apellido 1 Representante Legal", "Apellido 1 Representante Legal")
      << texto(ig, "Apellido 2 Representante Legal", "Apellido 2 Representante Legal")
      << texto(ig, "Cedula Representante Legal", "Cedula Representante Legal")
      << texto(ig, "Cedula Exp Representante Legal", "Ciudad de Expedicion");

    // ---- Facturacion
    const P fa = P::Facturacion;
    // No builder makes dates, so texto's result gets its kind changed to Fecha by hand.
    DefinicionAjuste fecha = texto(fa, "Resolucion Dian Fecha", "Fecha de Resolucion");
    fecha.tipo = TipoAjuste::Fecha;
    d << texto(fa, "Resolucion Dian Facturacion", "Resolucion DIAN Facturación") << fecha
      << texto(fa, "Factura Inicial", "Factura Inicial")
      << texto(fa, "Factura Final", "Factura Final")
      << texto(fa, "Factura Prefijo", "Prefijo de Factura")
      << conLista(texto(fa, "Regimen", "Regimen"), {QStringLiteral("Comun"), QStringLiteral("Simplificado")})
      << texto(fa, "Codigo Actividad Economica", "Codigo de Actividad Economica")
      << casilla(fa, "Abrir Cajon Por Pago Efectivo", "Abrir cajon monedero al grabar pago efectivo")
      << casilla(fa, "Clave Adicional", "Clave adicional para el ingreso")
      << casilla(fa, "Asignar Cliente Todas Cuentas", "Asignar cliente a todas las cuentas")
      << casilla(fa, "Registro de comandas abierto", "Mesas abiertas para registrar comandas");
    const char* propina = "Manejo de Propina en la factura";
    // All six tip settings share the group "Manejo de Propina en la factura"; "Servicio" is a
    // trimmed text whose default is empty.
    d << aplica(fa, "Propina", "Permite Cobro de Propina", propina)
      << casilla(fa, "Opcion Propina 5% y 10%", "Opcion Propina 5% y 10%", propina)
      << casilla(fa, "Cobro Propina Total", "Cobro propina sobre el total de la  cuenta", propina)
      << casilla(fa, "Propina Antes Imprimir", "Preguntar propina antes de imprimir cuenta", propina)
      << casilla(fa, "Propina Mostrador", "Cobrar propina en mostrador", propina)
      << conFormato(texto(fa, "Servicio", "Porcentaje Servicio", propina), FormatoAjuste::Recortado, "");

    // ---- Manejo de Comandas
    const P mc = P::ManejoComandas;
    // "Imprimir Comanda" toggles between "Impresora" and "Pantalla". "Numero De Comandas" uses the
    // Copias format with default "0". For the three casillaSalvoCero entries, any stored text
    // other than "0" counts as ticked.
    d << casillaPar(mc, "Imprimir Comanda", "Imprimir Comanda Mesa", "Impresora", "Pantalla", "Modo de Comandar")
      << conFormato(texto(mc, "Numero De Comandas", "Cuantas comandas desea imprimir?", "Modo de Comandar"), FormatoAjuste::Copias, "0")
      << casilla(mc, "Imprimir Comanda Mostrador", "Imprimir Comanda Mostrador", "Modo de Comandar")
      << casilla(mc, "Asignar Ventas A Empleado", "Asignar ventas seleccionando empleado a la mesa")
      << casilla(mc, "Asigna Venta Mostrador", "Asignar ventas seleccionando empleado mostrador")
      << casilla(mc, "Asigna Recomendador", "Asignar ventas seleccionando quien recomenda")
      << casillaSalvoCero(mc, "Numero Personas Comanda", "Preguntar el numero de personas al abrir una nueva mesa")
      << casilla(mc, "Preferencias automaticas", "Preferencias del producto automaticas")
      << casillaSalvoCero(mc, "Agrupar productos comanda", "Agrupar productos en la toma del pedido")
      << casilla(mc, "Vale Anulacion Comandas", "Imprimir vale de anulación ")
      << casilla(mc, "Despachar Comandas Sin Validacion", "Sacar productos pendientes sin validacion")
      << casilla(mc, "Facturacion Decimales", "Decimales en la facturacion")
      << casillaSalvoCero(mc, "Redondear Valores", "Redondear valores")
      << casilla(mc, "Comanda Codigos", "Comanda por codigos")
      << casilla(mc, "Imprimir Turno", "Facturacion por turnos")
      << casilla(mc, "Comanda Mesa Variable", "Comandas por mesas variables")
      << casilla(mc, "Facturacion Localizador", "Facturacion por localizador")
      << casilla(mc, "Medio Pago PreCuenta", "Preguntar medio de pago al imprimir la cuenta")
      << casilla(mc, "Comanda solo mostrador", "Comanda solo mostrador");

    // ---- Estructura de Factura
    const P ef = P::EstructuraFactura;
    const char* datos = "Datos de la factura";
    // Each field printed on the invoice is its own box in the group "Datos de la factura".
    d << casilla(ef, "Hora Factura", "Hora", datos)
      << casilla(ef, "Numero Mesa Factura", "Número de Mesa", datos)
      << casilla(ef, "Nombre Mesero Factura", "Nombre Mesero", datos)
      << casilla(ef, "Personas Factura", "Numero de personas", datos)
      << casilla(ef, "Permanencia Factura", "Permanencia", datos)
      << casilla(ef, "ResaltarTotal Cuenta", "Resaltar el total de la cuenta", datos);
    const char* presentacion = "Presentación productos";
    // "Presentacion Productos Cuenta" picks "Simple" or "Compuesto".
    d << opcion(ef, "Presentacion Productos Cuenta", "Presentacion de productos", {QStringLiteral("Simple"), QStringLiteral("Compuesto")},
                presentacion)
      << aplica(ef, "Agrupar Productos Cuenta", "Agrupar los productos en la cuenta", presentacion);
    // The client and employee fields reuse the same labels, and their groups "Datos Clientes" and
    // "Datos Empleados" keep NombreCampo's result apart.
    d << aplica(ef, "Dato Factura Cliente Nombre", "Nombre", "Datos Clientes")
      << aplica(ef, "Dato Factura Cliente Direccion", "Direccion", "Datos Clientes")
      << aplica(ef, "Dato Factura Cliente Telefono", "Telefono", "Datos Clientes")
      << aplica(ef, "Dato Factura Cliente Cedula", "Cedula ó Nit", "Datos Clientes")
      << aplica(ef, "Dato Factura Empleado Nombre", "Nombre", "Datos Empleados")
      << aplica(ef, "Dato Factura Empleado Direccion", "Direccion", "Datos Empleados")
      << aplica(ef, "Dato Factura Empleado Telefono", "Telefono", "Datos Empleados")
      << aplica(ef, "Dato Factura Empleado Cedula", "Cedula", "Datos Empleados");
    // The key contains "ñ"; since fromUtf8 builds it, lookups must use the same UTF-8 text for the
    // hash to find it.
    d << opcion(ef, "Tamaño de Factura", "Tamaño del papel",
                {QStringLiteral("rollo"), QStringLiteral("carta"), QStringLiteral("media carta")}, "Tamaño del papel");
    const char* etiquetas = "Etiquetas de las cuentas";
    // Both account titles carry a default and a second text: "Factura" with "Boleto Fiscal", and
    // "Pre Factura" with "Pre Boleto Fiscal". "Titulo del Vendedor" uses NuncaVacio with default
    // "Mesero".
    d << conFormato(texto(ef, "Nombre factura cerrada", "Nombre cuenta cerrada", etiquetas), FormatoAjuste::TituloCuenta, "Factura",
                    "Boleto Fiscal")
      << conFormato(texto(ef, "Nombre factura no cerrada", "Nombre cuenta no cerrada", etiquetas), FormatoAjuste::TituloCuenta,
                    "Pre Factura", "Pre Boleto Fiscal")
      << largo(ef, "Pie de PreFactura", "Pie cuenta no cerrada", etiquetas)
      << largo(ef, "Encabezado de PreFactura", "Encabezado cuenta no cerrada", etiquetas)
      << largo(ef, "Pie de Factura", "Pie de cuenta cerrada", etiquetas)
      << largo(ef, "Encabezado de Factura", "Encabezado cuenta cerrada", etiquetas)
      << casilla(ef, "Imprimie Espacio Cliente Cuenta", "Imprimir espacio para datos cliente cuenta cerrada", etiquetas)
      << casilla(ef, "Imprimie Leyenda Propina Cuenta", "Imprimir leyenda propina cuenta cerrada", etiquetas)
      << casilla(ef, "Imprimie Leyenda Propina Cuenta No Cerrada", "Imprimir leyenda propina cuenta no cerrada", etiquetas)
      << casilla(ef, "Imprimie Espacio Cliente Cuenta No Cerrada", "Imprimir espacio para datos cliente cuenta no cerrada", etiquetas)
      << conFormato(texto(ef, "Titulo del Vendedor", "Titulo del vendedor", "Otras Etiquetas"), FormatoAjuste::NuncaVacio, "Mesero");

    // ---- Productos: the digits of each level of a supply code
    const P pr = P::Productos;
    const char* digitos = "Insumos digitos";
    // With the defaults 1, 1, 1, 1 and 4, a supply code has 8 digits across its five levels.
    d << conFormato(texto(pr, "Digitos Grupo Inv", "Grupo", digitos), FormatoAjuste::Numero, "1")
      << conFormato(texto(pr, "Digitos SubGrupo Inv", "Sub Grupo", digitos), FormatoAjuste::Numero, "1")
      << conFormato(texto(pr, "Digitos Categoria Inv", "Categoria", digitos), FormatoAjuste::Numero, "1")
      << conFormato(texto(pr, "Digitos SubCategoria Inv", "Sub Categoria", digitos), FormatoAjuste::Numero, "1")
      << conFormato(texto(pr, "Digitos Codigo Inv", "Codigo", digitos), FormatoAjuste::Numero, "4");

    // ---- Opciones caja y cierre
    const P cc = P::CajaCierre;
    const char* consolidado = "Datos del consolidado general";
    const char* cierre = "Información que se imprime al Cierre";
    // The first two boxes and the last few entries outside the two named groups have their own
    // groups or none. "Porcentaje Comision Cierre" uses SiVacio with default "1".
    d << casilla(cc, "Imprimir Cierre Publico", "Informacion de cierre publica")
      << casilla(cc, "Imprimir Consolidado Cierre", "Imprimir Consolidado General")
      << casilla(cc, "Imprimir Consolidado Compras Proveedores", "Lista Compras Proveedores", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Negocio Impuestos", "Impuestos por Area de Preparacion", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Negocio Descuentos", "Descuentos por Area de Preparacion", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Categorias Impuestos", "Impuestos por Categoria", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Categorias Descuentos", "Descuentos por Categoria", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Mesa", "Ventas mostrador, mesa o domicilio", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Traslados", "Traslados Efectivo", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Negocio", "Ventas por area de preparacion", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Categorias", "Ventas por categorias", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Terceros", "Pagos a Terceros", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Compras", "Lista de compras y gastos", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Medios", "Lista de medios de pago", consolidado)
      << casilla(cc, "Imprimir Consolidado Cierre Productos", "Lista de productos ", consolidado)
      << casilla(cc, "Agrupa Ventas Linea", "Agrupar por categoria", cierre)
      << casilla(cc, "Imprimir Venta Acompanamientos", "Ventas con acompañamientos", cierre)
      << casilla(cc, "Agrupacion Reporte Facturas Mesa", "Agrupar por area de trabajo", cierre)
      << casilla(cc, "Imprimir Relacion Facturas", "Relacion de facturas", cierre)
      << casilla(cc, "Imprimir Ventas Linea", "Ventas por linea", cierre)
      << casilla(cc, "Imprimir Cuadre Caja", "Cuadre de Caja", cierre)
      << casilla(cc, "Imprimir Anulaciones Cierre", "Imprimir anulaciones al cierre")
      << casilla(cc, "Cierre Parcial", "Cierre parcial")
      << casilla(cc, "Justificacion Reversiones", "Justificar las reversiones")
      << casilla(cc, "Liquidar Comision Cierre", "Liquidar comisiones al cierre", "Comisiones")
      << conFormato(texto(cc, "Porcentaje Comision Cierre", "% de las ventas del día", "Comisiones"), FormatoAjuste::SiVacio, "1")
      << aplica(cc, "Actualizar Saldo Entrega", "Actualizar el valor del saldo de caja con la primera entrega",
                "Opciones de entrega de caja");

    // ---- Manejo de Impresoras
    const P im = P::Impresoras;
    const char* facturacion = "Impresora de facturación";
    // For "Imprimir Remision En" and "Marca Impresora" the SiVacio default ("Facturacion",
    // "Bixolon") is also one of the listed options. "Activar envio de mensajes" is a check box
    // that also gets the Numerica format.
    d << texto(im, "Imprimir Factura En", "Enviar Impresion de Facturas a", facturacion)
      << conLista(conFormato(texto(im, "Imprimir Remision En", "Enviar Impresion de Remision a", facturacion), FormatoAjuste::SiVacio,
                             "Facturacion"),
                  {QStringLiteral("Facturacion"), QStringLiteral("Predeterminada Carta")})
      << conLista(conFormato(texto(im, "Marca Impresora", "Marca", facturacion), FormatoAjuste::SiVacio, "Bixolon"),
                  {QStringLiteral("Bixolon"), QStringLiteral("Epson")})
      << conFormato(texto(im, "Numero Copias Facturas", "N° Copias Factura", facturacion), FormatoAjuste::Copias, "1")
      << aplica(im, "Imprimir al grabar", "Imprimir factura al cerrarla cuenta", facturacion)
      << casilla(im, "Preguntar Copia Factura", "Preguntar copia de factura al cerrar la cuenta", facturacion)
      << casilla(im, "Imprimir Recibo de Pago", "Imprimir Recibo de pago al cerrar la cuenta", facturacion)
      << conFormato(casilla(im, "Activar envio de mensajes", "Activar el Envio de Mensajes a Impresoras.", facturacion),
                    FormatoAjuste::Numerica, "")
      << casilla(im, "Imprimir Copia Comanda Respaldo", "Imprimir copia en impresora de respaldo", "Impresoras de Comandas");

    // ---- Descuentos: the permanent discount (happy hour and agreements are families)
    const P de = P::Descuentos;
    // The permanent discount is a pair check box plus a Porcentaje text with default "0".
    d << aplica(de, "Descuento", "Activar Descuento Permanentemente", "Descuento Permanente")
      << conFormato(texto(de, "Valor Descuento", "Porcentaje tope de Descuentos", "Descuento Permanente"), FormatoAjuste::Porcentaje, "0");

    // ---- Inventarios
    const P in = P::Inventarios;
    // The four inventory boxes belong to no group.
    d << casilla(in, "Registro Completo Inventario", "Guardar todo el inventario asi no este registrado por el usuario")
      << casilla(in, "Manejo Inventario Sin Presentaciones", "Manejo de Inventario sin presentaciones")
      << casilla(in, "No Comanda Inventario Negativo", "No permitir comandar con inventario negativo")
      << casilla(in, "Cierre Saldo Negativo", "No permitir cerrar con saldo negativo");

    // ---- Domicilios, Creditos, Notificaciones
    d << conFormato(texto(P::Domicilios, "Valor Domicilio", "Valor Domicilio $"), FormatoAjuste::Numero, "3000")
      << conFormato(texto(P::Domicilios, "Concepto Domicilio", "Concepto para la Factura"), FormatoAjuste::SiVacio, "Domicilio");
    // "Valor Domicilio" is numeric with default "3000", and the concept falls back to "Domicilio"
    // through SiVacio. The notification boxes split into the groups "Impresora" and "Email", and
    // the two credit-note entries share a label.
    const P no = P::Notificaciones;
    d << casilla(no, "Imprimir Notificaciones Compras", "Compras", "Impresora")
      << casilla(no, "Imprimir Notificaciones Egresos", "Egresos", "Impresora")
      << casilla(no, "Imprimir Notificaciones CxPg", "Cuentas por cobrar y por pagar", "Impresora")
      << casilla(no, "Imprimir Notificaciones Creditos", "Notas Credito o Debito a terceros", "Impresora")
      << casilla(no, "Email Correccion Comandas", "Correcciones de comandas", "Email")
      << casilla(no, "Email Creditos", "Notas Credito o Debito a terceros", "Email")
      << casilla(no, "Email Cierre", "Cierre diario", "Email")
      << casilla(no, "Email Entrega de Caja", "Entrega de Caja", "Email")
      << casilla(no, "Email Reversion Facturas", "Reversion de facturas", "Email");
    // The last entries belong to the Creditos page. crear adds none for the pages titled
    // "Impuestos", "Cortesias" or "Medios de Pago Facturacion".
    d << casilla(P::Creditos, "Fecha Pago Credito Ventas", "Fecha de pago para ventas credito")
      << casilla(P::Creditos, "Cupo Crediticio Clientes", "Habilitar Cupo Crediticio");
    return d;
}

} // namespace ajustes_configuracion

QString TituloPagina(PaginaConfiguracion p)
{
    // Indexed by int(p), so the titles must follow the order of PaginaConfiguracion, and p must be
    // below NumeroPaginasConfiguracion; there is no bounds check.
    static const char* const titulos[NumeroPaginasConfiguracion] = {
        "Informacion General", "Facturacion", "Manejo de Comandas", "Estructura de Factura", "Productos",
        "Opciones caja y cierre", "Manejo de Impresoras", "Descuentos", "Inventarios", "Impuestos", "Cortesias",
        "Medios de Pago Facturacion", "Domicilios", "Creditos", "Notificaciones"};
    return QString::fromUtf8(titulos[int(p)]);
}

const QVector<DefinicionAjuste>& DefinicionesAjustes()
{
    // Built by crear on the first call and kept for the rest of the program; the table never
    // changes, so the pointers DefinicionAjusteDe returns stay valid.
    static const QVector<DefinicionAjuste> d = ajustes_configuracion::crear();
    return d;
}

const DefinicionAjuste* DefinicionAjusteDe(const QString& clave)
{
    // Built once, on the first lookup, mapping each key to its position in DefinicionesAjustes.
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const auto& d = DefinicionesAjustes();
        for (int i = 0; i < d.size(); ++i)
            h.insert(d.at(i).clave, i);
        return h;
    }();
    // An unknown key gives nullptr, which callers must check before use.
    const int i = indice.value(clave, -1);
    return i < 0 ? nullptr : &DefinicionesAjustes().at(i);
}

const QVector<DefinicionVisible>& DefinicionesVisibles()
{
    // Each entry pairs a setting key with the text shown for it and its section, the header
    // ("Encabezado de Factura") or the footer ("Pie de Factura"); "Factura Final" stands for the
    // initial and final invoice numbers.
    static const QVector<DefinicionVisible> v = [] {
        const QString cabeza = QStringLiteral("Encabezado de Factura");
        const QString pie = QStringLiteral("Pie de Factura");
        return QVector<DefinicionVisible>{
            {QStringLiteral("Nombre Establecimiento"), QStringLiteral("Nombre comercial"), cabeza},
            {QStringLiteral("Numero Identificacion"), QStringLiteral("NIT (Numero de Identificacion)"), cabeza},
            {QStringLiteral("Actividad Economica"), QStringLiteral("Actividad economica"), cabeza},
            {QStringLiteral("Resolucion Dian Facturacion"), QStringLiteral("Resolución DIAN"), cabeza},
            {QStringLiteral("Resolucion Dian Fecha"), QStringLiteral("Fecha resolucón de facturación"), cabeza},
            {QStringLiteral("Nombre Representante Legal"), QStringLiteral("Nombre representante legal"), cabeza},
            {QStringLiteral("Regimen"), QStringLiteral("Regimen"), cabeza},
            {QStringLiteral("Factura Final"), QStringLiteral("Numero factura inicial y final"), cabeza},
            {QStringLiteral("Direccion"), QStringLiteral("Direccion"), pie},
            {QStringLiteral("Telefono 1"), QStringLiteral("Telefono"), pie},
        };
    }();
    return v;
}

QString NombreCampo(const QString& etiqueta, const QString& grupo)
{
    // Only the label is trimmed; the group is used as given. For example, " Nombre " with group
    // "Datos Clientes" gives "Nombre" de "Datos Clientes" in quotes, and with no group gives just
    // "Nombre" in quotes.
    const QString e = QLatin1Char('"') + etiqueta.trimmed() + QLatin1Char('"');
    return grupo.isEmpty() ? e : e + QStringLiteral(" de \"") + grupo + QLatin1Char('"');
}
