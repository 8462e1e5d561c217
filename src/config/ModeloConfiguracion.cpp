// Loading the panel and the rules of its controls.
#include "config/ModeloConfiguracion.h"
#include "catalogue/DAO_Productos.h"
#include "config/ReglasConfiguracion.h"
#include "data/DAO_XX0100.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "pos_printing/RutasImpresion.h"
#include "shell/Dao_Pw.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>

namespace modelo_configuracion {

// The boxes of a close report's sections that cannot be ticked while their main box is clear.
const QHash<QString, QString>& seccionesCierre()
{
    // Maps each section box to the main box it depends on. Marcar ticks the main box when a
    // section is ticked and clears every section when its main box is cleared, and ValorAGuardar
    // stores a section off under a main box that is off. The static table is built on the first
    // call and shared afterwards.
    static const QHash<QString, QString> s{
        {QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos"), QStringLiteral("Imprimir Consolidado Cierre Categorias")},
        {QStringLiteral("Imprimir Consolidado Cierre Categorias Impuestos"), QStringLiteral("Imprimir Consolidado Cierre Categorias")},
        {QStringLiteral("Imprimir Consolidado Cierre Negocio Descuentos"), QStringLiteral("Imprimir Consolidado Cierre Negocio")},
        {QStringLiteral("Imprimir Consolidado Cierre Negocio Impuestos"), QStringLiteral("Imprimir Consolidado Cierre Negocio")},
    };
    return s;
}

// Turns the payment means' discount held in Vr2 into the text the panel shows, by the same rule as
// every other number.
QString textoVr2(double x)
{
    return TextoNumero(x);
}

// The number after a family's prefix ("Inventario12" -> 12); -1 when there is none.
int numeroTras(const QString& nombre, int largoPrefijo)
{
    // "Inventario12" with a prefix length of 10 gives "12" and so 12. Blanks after the prefix are
    // trimmed first, and a suffix that is not an integer gives -1.
    bool ok = false;
    const int n = nombre.mid(largoPrefijo).trimmed().toInt(&ok);
    return ok ? n : -1;
}

QString precioPorDefecto(int i)
{
    // List 0 is named "Precio Base" and the others by their number: 3 gives "Precio 3".
    return i == 0 ? QStringLiteral("Precio Base") : QStringLiteral("Precio %1").arg(i);
}

} // namespace modelo_configuracion

// The whole settings table read once; every setting is then a lookup. A name finds the first
// row written under it, whatever its letter case, as a query of the table does.
struct ModeloConfiguracion::Lectura {
    // A table row together with its folded key, which is computed once here so that lookups and
    // prefix searches never fold the same name twice.
    struct Fila : FilaXX0100 {
        // A null string marks a name that has characters outside ASCII. Such a name is looked up
        // through its case-folded form and kept out of the buckets by initial.
        QString clave;        // the name folded, when it is plain ASCII
    };
    QVector<Fila> filas;
    // Holds only the index of the first row for each key, so when several rows share a name in any
    // letter case, fila returns the row that was written first.
    QHash<QString, int> primera;
    // For the prefix searches: the rows whose name is plain ASCII by the first letter of their
    // key, and the few others apart, each in written order.
    std::array<QVector<int>, 128> porInicial;
    // These rows cannot be bucketed by an ASCII initial, so every prefix search scans them as
    // well.
    QVector<int> sinClave;

    // The name in lower case when it is plain ASCII (nearly every name is), folded here at once;
    // a null string otherwise.
    static QString claveAscii(const QString& nombre)
    {
        // Works on a copy and lowers only A to Z, by adding 32 to the code unit. The first code
        // unit at or above 0x80 abandons the copy and returns a null string.
        QString r = nombre;
        for (qsizetype i = 0; i < r.size(); ++i) {
            const char16_t c = r.at(i).unicode();
            if (c >= 0x80)
                return {};
            if (c >= u'A' && c <= u'Z')
                r[i] = QChar(char16_t(c + 32));
        }
        // A null name comes back as an empty but non-null key, so it is not mistaken for a
        // non-ASCII name. Its empty key places it in no bucket.
        return r.isNull() ? QStringLiteral("") : r;
    }
    // The key of a name whatever its letter case.
    static QString clave(const QString& nombre)
    {
        // Gives the same key the constructor used when it filled `primera`, so "REGIMEN" and
        // "Regimen" find the same row.
        const QString a = claveAscii(nombre);
        return a.isNull() ? nombre.toCaseFolded() : a;
    }

    Lectura()
    {
        // Row by row, each value moved in as it is read: nothing of the table is kept twice.
        DAO_XX0100::LeerTodas([this](FilaXX0100&& leida) {
            // The row read is moved into the new element. The key is filled in on the next line,
            // once the name has been moved in.
            Fila x{std::move(leida), {}};
            x.clave = claveAscii(x.nombre);
            const QString k = x.clave.isNull() ? x.nombre.toCaseFolded() : x.clave;
            // A later row under the same key is still kept in `filas` and in the buckets, so
            // prefix searches see it, but a lookup by name never does.
            if (!primera.contains(k))
                primera.insert(k, int(filas.size()));
            // Empty ASCII keys go to neither list. Non-ASCII names go to `sinClave`, and every
            // other name goes to the bucket of its initial.
            if (x.clave.isNull())
                sinClave << int(filas.size());
            else if (!x.clave.isEmpty())
                porInicial[x.clave.at(0).unicode()] << int(filas.size());
            filas.append(std::move(x));
        });
    }
    // The pointer points into `filas`. It stays valid while this reading lives, because nothing is
    // appended after the constructor ends. An unknown name gives null.
    const Fila* fila(const QString& nombre) const
    {
        const int i = primera.value(clave(nombre), -1);
        return i < 0 ? nullptr : &filas.at(i);
    }
    QString texto(const QString& nombre) const
    {
        const Fila* f = fila(nombre);
        // A missing row gives a null string, which callers cannot tell apart from an empty
        // description.
        return f ? f->descripcion : QString();
    }
    // The rows whose name starts with any of the prefixes, whatever its letter case (as LIKE
    // 'prefix%' reads the table on both engines), in the order they were written.
    QVector<const Fila*> conPrefijo(const QStringList& prefijos) const
    {
        // Positions in `filas` are collected and not pointers, so that sorting them later restores
        // the order in which the rows were written.
        QVector<int> halladas;
        // The slow path, used for a prefix that has no ASCII key: it compares every row of the
        // table without regard to case.
        const auto sinDistinguir = [&](const QString& prefijo) {
            for (qsizetype i = 0; i < filas.size(); ++i)
                if (filas.at(i).nombre.startsWith(prefijo, Qt::CaseInsensitive))
                    halladas << int(i);
        };
        for (const QString& p : prefijos) {
            // The prefix is folded the same way the row keys were, so a plain startsWith on the
            // folded key matches regardless of letter case.
            const QString ascii = claveAscii(p);
            if (ascii.isEmpty()) {   // not plain ASCII (null), or no prefix at all
                sinDistinguir(p);
                continue;
            }
            // Only the rows whose key shares the prefix's initial are checked. For example, "DtoCD
            // " and "DtoCC " both look only at the bucket of 'd'.
            for (int i : porInicial[ascii.at(0).unicode()])
                if (filas.at(i).clave.startsWith(ascii))
                    halladas << i;
            // Non-ASCII names never sit in a bucket, so they are compared against the prefix as it
            // was given, without regard to case.
            for (int i : sinClave)
                if (filas.at(i).nombre.startsWith(p, Qt::CaseInsensitive))
                    halladas << i;
        }
        // Sorting and then removing duplicates gives each matching row once, even when it matched
        // several prefixes, and returns the rows in table order.
        std::sort(halladas.begin(), halladas.end());
        halladas.erase(std::unique(halladas.begin(), halladas.end()), halladas.end());
        QVector<const Fila*> r;
        r.reserve(halladas.size());
        for (int i : halladas)
            r << &filas.at(i);
        return r;
    }
    QVector<const Fila*> conPrefijo(const QString& prefijo) const { return conPrefijo(QStringList{prefijo}); }
    // Gathers every row whose name begins with the setting's key, including the key's own row, and
    // lets DAO_XX0100::UnirValorLargo rebuild one text from the name and description pairs.
    QString largo(const QString& nombre) const
    {
        QVector<QPair<QString, QString>> partes;
        for (const Fila* f : conPrefijo(nombre))
            partes.append({f->nombre, f->descripcion});
        return DAO_XX0100::UnirValorLargo(nombre, partes);
    }
};

// ---- Load ------------------------------------------------------------------------------------

ModeloConfiguracion::ModeloConfiguracion()
    : m_preciosExistian(5, false), m_impuestos(8), m_impuestosCargados(8), m_impuestosExistian(8, false)
{
    // Before Cargar runs, the panel already holds five default price names, 101 empty inventory
    // names and seven empty courtesies, and the loaded copies are equal to them.
    for (int i = 0; i <= 4; ++i)
        m_precios << modelo_configuracion::precioPorDefecto(i);
    m_preciosCargados = m_precios;
    for (int n = 0; n < 101; ++n)
        m_inventarios << QString();
    m_inventariosCargados = m_inventarios;
    for (int n = 0; n < 7; ++n)
        m_cortesias << QString();
    m_cortesiasCargadas = m_cortesias;
}

void ModeloConfiguracion::Cargar()
{
    // Clears what an earlier load or apply left behind: the last rejection, the settings left out
    // and the product grid, which is read again only on request.
    m_rechazo.reset();
    m_omitidos.clear();
    m_productos.clear();
    // The printers, payment means and agreements come from the same read as every setting.
    // A table without ticket printer rows gets them at once, and is read again.
    std::optional<Lectura> l(std::in_place);
    if (!cargarRutas(*l))
        l.emplace();
    cargarAjustes(*l);
    // cargarFamilias must run before cargarConvenios, because it fills m_categorias, the list the
    // agreements' category grid is built from.
    cargarFamilias(*l);
    cargarMedios(*l);
    cargarConvenios(*l);
}

void ModeloConfiguracion::cargarAjustes(const Lectura& l)
{
    using namespace modelo_configuracion;
    m_ajustes.clear();
    // The regime is read as stored and not as shown, and it decides the empty account titles
    // below.
    const QString regimen = l.texto(QStringLiteral("Regimen"));
    for (const DefinicionAjuste& d : DefinicionesAjustes()) {
        const Lectura::Fila* f = l.fila(d.clave);
        // A missing row gives a null text. Each rule below then turns that null text into the
        // value shown.
        const QString t = f ? f->descripcion : QString();
        QString v;
        switch (d.tipo) {
        case TipoAjuste::Casilla: {
            bool marcado = false;
            // With a checked text and no "0", a missing row reads as ticked under marcadoSalvoNo,
            // because a null text differs from "0", and reads as clear under the plain rule,
            // because it differs from "1".
            if (d.formato == FormatoAjuste::Numerica)
                marcado = NumeroDeTexto(t) == 1.0;
            else
                marcado = d.marcadoSalvoNo ? t != d.no : t == d.si;
            v = marcado ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
        case TipoAjuste::Fecha:
            // The stored date is parsed and written out again, so the control always receives text
            // in one format, whatever the table held.
            v = ReglasConfiguracion::TextoFechaResolucion(ReglasConfiguracion::FechaResolucion(t));
            break;
        case TipoAjuste::Opcion:
            // A word that is not among the options shows the first option, or an empty text when
            // the definition has no options.
            v = d.opciones.contains(t) ? t : d.opciones.value(0);
            break;
        case TipoAjuste::Largo:
            v = l.largo(d.clave);
            break;
        case TipoAjuste::Texto:
            switch (d.formato) {
            case FormatoAjuste::SiVacio:
            case FormatoAjuste::NuncaVacio:
                v = t.isEmpty() ? d.predeterminado : t;
                break;
            case FormatoAjuste::TituloCuenta:
                v = !t.isEmpty() ? t : regimen == QLatin1String("Comun") ? d.predeterminado : d.otro;
                break;
            case FormatoAjuste::Numero:
            case FormatoAjuste::Copias:
                // Any text NumeroDeTexto reads as a number, including "0", is shown as stored.
                // Something like "abc" shows the default.
                v = NumeroDeTexto(t) ? t : d.predeterminado;
                break;
            case FormatoAjuste::Porcentaje:
                // A stored "abc" shows "0", and a stored number is shown in TextoNumero's form.
                v = TextoNumero(NumeroDeTexto(t).value_or(0));
                break;
            default:
                v = t;
            }
            break;
        }
        // Records the shown value and whether the row existed. The loaded value is filled in by
        // the loop below.
        m_ajustes.insert(d.clave, EstadoAjuste{v, QString(), f != nullptr});
    }
    // Taken from the value shown, so an empty title read under "Comun" can later be recognised by
    // ValorAGuardar as the regime's own title.
    m_regimenCargado = Texto(QStringLiteral("Regimen"));
    // What each would be stored as right now is what the panel loaded.
    for (auto it = m_ajustes.begin(); it != m_ajustes.end(); ++it)
        it->cargado = ValorAGuardar(it.key());

    m_visibles.clear();
    for (const DefinicionVisible& v : DefinicionesVisibles()) {
        const Lectura::Fila* f = l.fila(v.clave);
        const bool visible = f && f->visible;
        // The pair holds the current value and the loaded value. A missing row starts not visible.
        m_visibles.insert(v.clave, {visible, visible});
    }
    m_documentoCargado = Texto(QStringLiteral("Numero Identificacion"));
}

void ModeloConfiguracion::cargarFamilias(const Lectura& l)
{
    using namespace modelo_configuracion;
    // Price lists by their key.
    m_precios.clear();
    m_preciosExistian.clear();
    // Rows "Precio0" to "Precio4". A row that exists with an empty description still shows the
    // default name, while `m_preciosExistian` still records that the row exists.
    for (int i = 0; i <= 4; ++i) {
        const Lectura::Fila* f = l.fila(QStringLiteral("Precio%1").arg(i));
        m_precios << (f && !f->descripcion.isEmpty() ? f->descripcion : precioPorDefecto(i));
        m_preciosExistian << (f != nullptr);
    }
    m_preciosCargados = m_precios;

    // Tax slots by their key number, whatever order the rows were written in.
    m_impuestos = QVector<ImpuestoPanel>(8);
    m_impuestosExistian = QVector<bool>(8, false);
    for (int n = 1; n <= 8; ++n)
        if (const Lectura::Fila* f = l.fila(QStringLiteral("Impuesto%1").arg(n))) {
            // The description is the tax's name and Vr, trimmed, is its rate.
            m_impuestos[n - 1] = {f->descripcion, f->vr.trimmed()};
            m_impuestosExistian[n - 1] = true;
        }
    m_impuestosCargados = m_impuestos;

    // Inventories: row n of the grid is the row "Inventario" n.
    m_inventarios = QStringList();
    for (int n = 0; n < 101; ++n)
        m_inventarios << QString();
    // 10 is the length of "Inventario". For example, "Inventario3" fills grid row 3, which is
    // index 2. Numbers outside 1 to 101 are ignored, and a later row fills a number only while its
    // grid row is still empty.
    for (const Lectura::Fila* f : l.conPrefijo(QStringLiteral("Inventario"))) {
        const int n = numeroTras(f->nombre, 10);
        if (n >= 1 && n <= 101 && m_inventarios.at(n - 1).isEmpty())
            m_inventarios[n - 1] = f->descripcion;
    }
    m_inventariosCargados = m_inventarios;
    m_elegibles.clear();
    // Only inventories with a name that is not blank can be chosen, each one together with its
    // number.
    for (int n = 1; n <= 101; ++n)
        if (!m_inventarios.at(n - 1).trimmed().isEmpty())
            m_elegibles.append({n, m_inventarios.at(n - 1)});
    // The numbering of remissions and receipts keeps its own counters, in rows of this reading.
    auto ultimo = [&l](const QString& contador) {
        const QString guardado = l.texto(contador);
        try {
            return QString::number(DAO_MovInv::NumeroContador(contador, guardado));
        } catch (const ErrorBD&) {
            return guardado;   // shown as stored: the numbering itself will say what is wrong
        }
    };
    m_ultimaRemision = ultimo(DAO_MovInv::ContadorRemision());
    m_ultimoRecibo = ultimo(DAO_MovInv::ContadorRecibo());
    // The editable numbers start equal to the loaded ones.
    NumeroRemision = m_ultimaRemision;
    NumeroRecibo = m_ultimoRecibo;

    // Courtesies in the order the table holds them; the three defaults when there is none.
    QStringList conceptos;
    // Every row starting with "Cortesia" counts, in table order. The defaults come from DAO_XX0100
    // only when the table has no such row, and m_hayCortesias records which case applied.
    for (const Lectura::Fila* f : l.conPrefijo(QStringLiteral("Cortesia")))
        conceptos << f->descripcion;
    m_hayCortesias = !conceptos.isEmpty();
    if (!m_hayCortesias)
        conceptos = DAO_XX0100().getConceptosCortesias();
    // The grid shows seven concepts, padded with empty rows. Any beyond the seventh are kept apart
    // in m_cortesiasAdicionales and not shown in the grid.
    m_cortesias = conceptos.mid(0, 7);
    while (m_cortesias.size() < 7)
        m_cortesias << QString();
    m_cortesiasAdicionales = conceptos.mid(7);
    m_cortesiasCargadas = m_cortesias;

    // Happy hour.
    HoraFelizPanel h;
    const Lectura::Fila* aplicaA = l.fila(QStringLiteral("Hora Feliz Aplica A"));
    // The visible flag of the "Hora Feliz Aplica A" row is the on/off switch of happy hour.
    h.activa = aplicaA && aplicaA->visible;
    const QString rango = l.texto(QStringLiteral("Hora Feliz Rango"));
    if (!rango.isEmpty()) {
        // Only the first two characters of each end are kept, which is the hour of the window.
        const auto [desde, hasta] = ReglasConfiguracion::PartirVentana(rango);
        h.desde = desde.left(2);
        h.hasta = hasta.left(2);
    }
    const QString descuento = l.texto(QStringLiteral("Hora Feliz Descuento"));
    h.descuento = descuento.isEmpty() ? QStringLiteral("00") : descuento;
    h.detalle = aplicaA ? aplicaA->descripcion.trimmed() : QString();
    m_horaFelizRango = l.fila(QStringLiteral("Hora Feliz Rango")) != nullptr;
    m_horaFelizDescuento = l.fila(QStringLiteral("Hora Feliz Descuento")) != nullptr;
    m_horaFelizDetalle = aplicaA != nullptr;
    // Days 1 to 7 come from rows "Hora Feliz Dia n". A row whose Vr is not a number above zero
    // leaves that day empty.
    for (int n = 1; n <= 7; ++n) {
        const Lectura::Fila* f = l.fila(QStringLiteral("Hora Feliz Dia %1").arg(n));
        if (!f)
            continue;
        const auto d = NumeroDeTexto(f->vr);
        if (!d || *d <= 0)
            continue;
        const auto [inicio, fin] = ReglasConfiguracion::PartirVentana(f->descripcion);
        h.dias[size_t(n - 1)] = {inicio, fin, f->vr.trimmed()};
    }
    m_categorias.clear();
    // Empty category names are dropped. This list also builds the agreements' category grid in
    // cargarConvenios.
    for (const QString& c : DAO_Productos().getCategorias(QString()))
        if (!c.isEmpty())
            m_categorias << c;
    for (const QString& c : m_categorias)
        h.categorias.append({c, l.fila(QStringLiteral("HFC ") + c) != nullptr});
    // The loaded copy stays unchanged and records what the panel started from.
    horaFeliz = h;
    m_horaFelizCargada = h;
}

namespace modelo_configuracion_rutas {
// New ticket printer rows take the first installed printer; the PDF printer only when chosen.
QString primeraOninguna(const ImpresorasSistema& sistema)
{
    // Returns "Ninguna" when the system reports no installed printer.
    const QString p = sistema.PrimeraInstalada();
    return p.isEmpty() ? QStringLiteral("Ninguna") : p;
}
}
using modelo_configuracion_rutas::primeraOninguna;

void ModeloConfiguracion::cargarRutas()
{
    // Used right after the printer rows are written. Columns 0 to 2 are the area, the first
    // printer and the second printer, the last one trimmed.
    const Recordset rs = DAO_XX0100().RsListaImpresoras();
    m_rutas.clear();
    for (const QVariantList& f : rs.Filas())
        m_rutas.append({f.at(0).toString(), f.at(1).toString(), f.at(2).toString().trimmed()});
    m_rutasCargadas = m_rutas;
}

bool ModeloConfiguracion::cargarRutas(const Lectura& l)
{
    const ImpresorasSistema sistema = ListaImpresorasSistema();
    // "Ninguna" always heads the list offered for each route, ahead of the system's printers.
    m_impresoras = QStringList{QStringLiteral("Ninguna")} + sistema.nombres;
    // The rows "IMPRIME <business line>": the line, the first printer and the second.
    const QVector<const Lectura::Fila*> filas = l.conPrefijo(QStringLiteral("IMPRIME"));
    // An empty result means the table has no ticket printer rows. The rows are then created, the
    // routes are taken from the database, and false asks Cargar to read the table again.
    if (filas.isEmpty()) {
        // One per business line, at once; with no printer installed they say "Ninguna" until
        // one is chosen.
        DAO_XX0100().InicializarImpresoras(primeraOninguna(sistema));
        cargarRutas();
        return false;
    }
    m_rutas.clear();
    for (const Lectura::Fila* f : filas)
        m_rutas.append({f->nombre.mid(8), f->descripcion, f->vr.trimmed()});
    m_rutasCargadas = m_rutas;
    return true;
}

QStringList ModeloConfiguracion::DestinoComandas() const
{
    QStringList r;
    r << (Marcado(QStringLiteral("Imprimir Comanda"))
              ? QStringLiteral("Mesas: las comandas se imprimen al grabar el pedido, en la impresora de cada área.")
              : QStringLiteral("Mesas: las comandas NO se imprimen; solo se ven en pantalla (\"Pendientes\"). "
                               "Marque \"Imprimir Comanda Mesa\" para imprimirlas."));
    // The counter prints only when its box is ticked and "Comanda solo mostrador" is clear.
    r << (Marcado(QStringLiteral("Imprimir Comanda Mostrador")) && !Marcado(QStringLiteral("Comanda solo mostrador"))
              ? QStringLiteral("Mostrador: las comandas se imprimen al grabar la venta.")
              : QStringLiteral("Mostrador: las comandas no se imprimen."));
    r << QStringLiteral("Domicilios: las comandas se imprimen siempre al grabar el pedido.");
    // A printer counts only when it is not blank and not "Ninguna". Each area uses its first
    // printer, or its second when the first does not count, or nothing when neither does.
    auto util = [](const QString& p) { return !p.trimmed().isEmpty() && p != QLatin1String("Ninguna"); };
    for (const RutaPanel& ruta : m_rutas) {
        const QString destino = util(ruta.primaria) ? ruta.primaria : util(ruta.secundaria) ? ruta.secundaria : QString();
        if (destino.isEmpty())
            r << QStringLiteral("%1: sin impresora; sus comandas no se imprimen.").arg(ruta.area);
        else if (EsImpresoraPdf(destino))
            r << QStringLiteral("%1: cada comanda se guarda como archivo PDF en Documentos.").arg(ruta.area);
        else
            r << QStringLiteral("%1: se imprimen en %2.").arg(ruta.area, destino);
    }
    return r;
}

void ModeloConfiguracion::ReiniciarImpresoras()
{
    // The system's printer list is refreshed and the rows are written again with the first
    // installed printer. The routes are then read from the database rather than from a cached
    // reading.
    const ImpresorasSistema sistema = ListaImpresorasSistema();
    m_impresoras = QStringList{QStringLiteral("Ninguna")} + sistema.nombres;
    DAO_XX0100().InicializarImpresoras(primeraOninguna(sistema));
    cargarRutas();
}

void ModeloConfiguracion::cargarMedios(const Lectura& l)
{
    QVector<FilaXX0100> filas;
    // The rows are copied out of the reading because DAO_XX0100::MediosPagoDe takes plain table
    // rows.
    for (const Lectura::Fila* f : l.conPrefijo(QStringLiteral("Medios de Pago")))
        filas.append(*f);
    medios.clear();
    m_visiblesMedios.clear();
    for (const RegistroMedioPago& r : DAO_XX0100::MediosPagoDe(filas, false)) {
        if (r.Nombre.isEmpty())
            continue;   // the empty element of a table without means
        MedioPagoPanel m;
        m.fila = r.Nombre;
        m.codigo = r.Vr;
        m.nombre = r.Descripcion;
        m.usuarios = r.Usuario;
        m.descuento = modelo_configuracion::textoVr2(r.Vr2);
        m.acceso = r.Acceso == QLatin1String("X");
        // A code that reads as 0 makes the means permanent. Any other code follows the row's
        // visible flag. A code that is not a number reads as -1 and so is never permanent.
        m.estado = NumeroDeTexto(r.Vr).value_or(-1) == 0 ? MedioPagoPanel::Estado::Permanente
                   : r.Visible                          ? MedioPagoPanel::Estado::Activo
                                                        : MedioPagoPanel::Estado::Inactivo;
        m.imagen = r.Imagen;
        // Several rows share a name, such as "Medios de Pago Tarjeta", and differ only by code, so
        // the key joins the name and the code with a newline.
        m_visiblesMedios.insert(r.Nombre + QLatin1Char('\n') + r.Vr, r.Visible);
        medios.append(m);
    }
    m_mediosCargados = medios;
    // "CLIENTE" is always offered first, followed by every labor whose name is not empty.
    m_usuariosPosibles = QStringList{QStringLiteral("CLIENTE")};
    for (const QString& labor : Dao_Pw().getLabores())
        if (!labor.isEmpty())
            m_usuariosPosibles << labor;
}

void ModeloConfiguracion::cargarConvenios(const Lectura& l)
{
    QStringList nombres;
    // Both the day rows and the category rows of an agreement count, so an agreement that has only
    // categories is still listed.
    for (const Lectura::Fila* f : l.conPrefijo(QStringList{QStringLiteral("DtoCD "), QStringLiteral("DtoCC ")}))
        nombres << f->nombre;
    ponerConvenios(DAO_XX0100::NombresConvenioDe(nombres));
    // No agreement is shown right after loading. Every day is empty and every category is unmarked
    // until MostrarConvenio fills them.
    convenioDias = SemanaDescuento();
    convenioCategorias.clear();
    for (const QString& c : m_categorias)
        convenioCategorias.append({c, false});
}

// ---- Single settings ------------------------------------------------------------------------

QString ModeloConfiguracion::Texto(const QString& clave) const
{
    // An unknown key gives an empty text.
    return m_ajustes.value(clave).valor;
}

void ModeloConfiguracion::PonerTexto(const QString& clave, const QString& valor)
{
    // Only keys loaded from the definitions can change. Any other key is ignored and never added.
    auto it = m_ajustes.find(clave);
    if (it != m_ajustes.end())
        it->valor = valor;
}

bool ModeloConfiguracion::Marcado(const QString& clave) const
{
    return m_ajustes.value(clave).valor == QLatin1String("1");
}

QString ModeloConfiguracion::SeccionPrincipal(const QString& clave)
{
    return modelo_configuracion::seccionesCierre().value(clave);
}

void ModeloConfiguracion::Marcar(const QString& clave, bool marcado)
{
    // The early return for an unchanged value also ends the recursive calls below, for example a
    // section ticking its main box, which then finds the section already ticked.
    auto it = m_ajustes.find(clave);
    if (it == m_ajustes.end() || Marcado(clave) == marcado)
        return;
    it->valor = marcado ? QStringLiteral("1") : QStringLiteral("0");
    const auto& secciones = modelo_configuracion::seccionesCierre();
    // Ticking "Propina" sets the service to 10, and clearing it sets the service to 0.
    if (clave == QLatin1String("Propina")) {
        PonerTexto(QStringLiteral("Servicio"), marcado ? QStringLiteral("10") : QStringLiteral("0"));
    } else if (clave == QLatin1String("Opcion Propina 5% y 10%")) {
        // Ticking the 5% and 10% option ticks "Propina" and sets the service to 10. Clearing the
        // option changes nothing else.
        if (marcado) {
            Marcar(QStringLiteral("Propina"), true);
            PonerTexto(QStringLiteral("Servicio"), QStringLiteral("10"));
        }
    } else if (secciones.contains(clave)) {
        if (marcado)
            Marcar(secciones.value(clave), true);
    } else if (!marcado) {
        // A main box cleared clears each of its sections. Clearing "Imprimir Consolidado Cierre
        // Categorias" clears both its Descuentos and its Impuestos.
        for (auto s = secciones.cbegin(); s != secciones.cend(); ++s)
            if (s.value() == clave)
                Marcar(s.key(), false);
    }
}

QDate ModeloConfiguracion::FechaResolucion() const
{
    // A text that does not match dd/MM/yyyy gives an invalid QDate.
    return QDate::fromString(Texto(QStringLiteral("Resolucion Dian Fecha")), QStringLiteral("dd/MM/yyyy"));
}

void ModeloConfiguracion::PonerFechaResolucion(const QDate& fecha)
{
    PonerTexto(QStringLiteral("Resolucion Dian Fecha"), ReglasConfiguracion::TextoFechaResolucion(fecha));
}

bool ModeloConfiguracion::Visible(const QString& clave) const
{
    // Returns the current value of the pair. An unknown key reads as not visible.
    return m_visibles.value(clave).first;
}

void ModeloConfiguracion::MarcarVisible(const QString& clave, bool visible)
{
    auto it = m_visibles.find(clave);
    if (it != m_visibles.end())
        it->first = visible;
}

bool ModeloConfiguracion::CopiasComandaHabilitadas() const
{
    return Marcado(QStringLiteral("Imprimir Comanda"));
}

QString ModeloConfiguracion::ValorAGuardar(const QString& clave) const
{
    // A key without a definition gives a null string.
    const DefinicionAjuste* d = DefinicionAjusteDe(clave);
    if (!d)
        return QString();
    const QString v = Texto(clave);
    switch (d->tipo) {
    case TipoAjuste::Casilla: {
        bool marcado = v == QLatin1String("1");
        // A section is never stored on under a report that is off.
        const QString principal = modelo_configuracion::seccionesCierre().value(clave);
        // For example, a ticked "…Negocio Descuentos" under a clear "…Negocio" is stored as the
        // definition's `no`.
        if (!principal.isEmpty() && !Marcado(principal))
            marcado = false;
        return marcado ? d->si : d->no;
    }
    case TipoAjuste::Texto:
        switch (d->formato) {
        case FormatoAjuste::NuncaVacio:
            return v.isEmpty() ? d->predeterminado : v;
        case FormatoAjuste::Copias:
            // Only a zero, blanks around it allowed, becomes "1". Any other text is stored as
            // typed.
            return v.trimmed() == QLatin1String("0") ? QStringLiteral("1") : v;
        case FormatoAjuste::Porcentaje:
            // Text that ReglasConfiguracion::Numero cannot read is stored as "0".
            return TextoNumero(ReglasConfiguracion::Numero(v).value_or(0));
        case FormatoAjuste::Recortado:
            return v.trimmed();
        case FormatoAjuste::TituloCuenta: {
            // The title the regime loaded gave (not one the owner wrote) follows the regime chosen now:
            // a first apply made before the regime was chosen must not keep "Boleto Fiscal" for ever.
            const auto deRegimen = [d](const QString& regimen) { return regimen == QLatin1String("Comun") ? d->predeterminado : d->otro; };
            // For example, loaded under "Comun" with the default title still shown, a switch to
            // another regime stores `otro`. A title the owner typed is stored as it is.
            return v == deRegimen(m_regimenCargado) ? deRegimen(Texto(QStringLiteral("Regimen"))) : v;
        }
        default:
            return v;
        }
    default:
        return v;
    }
}

// ---- Families --------------------------------------------------------------------------------

void ModeloConfiguracion::PonerNombrePrecio(int lista, const QString& nombre)
{
    // Only lists 0 to 4 exist. Any other index is ignored.
    if (lista >= 0 && lista < m_precios.size())
        m_precios[lista] = nombre;
}

void ModeloConfiguracion::PonerImpuesto(int slot, const QString& nombre, const QString& tasa)
{
    // The slots are numbered 1 to 8 while the vector is indexed from 0.
    if (slot >= 1 && slot <= 8)
        m_impuestos[slot - 1] = {nombre, tasa};
}

void ModeloConfiguracion::CargarProductosImpuesto()
{
    // Columns 0 to 4 fill the product grid, with column 4 read as the tax slot. Each row starts
    // unchanged.
    m_productos.clear();
    Recordset rs = DAO_Productos().listaProductoPrecioII();
    m_productos.reserve(rs.RecordCount());
    for (const QVariantList& f : rs.Filas())
        m_productos.append({f.at(0).toString(), f.at(1).toString(), ValorNumerico(f.at(2)), f.at(3).toString(),
                            int(ValorNumerico(f.at(4))), false});
}

int ModeloConfiguracion::CambiarImpuesto(int fila)
{
    // A row out of range gives 0 and changes nothing.
    if (fila < 0 || fila >= m_productos.size())
        return 0;
    QStringList nombres;
    for (const ImpuestoPanel& i : m_impuestos)
        nombres << i.nombre;
    ProductoImpuesto& p = m_productos[fila];
    // The next slot is chosen from the slot names as edited now, not as loaded, and the product is
    // marked as changed.
    p.impx = ReglasConfiguracion::SiguienteImpuesto(nombres, p.impx);
    p.cambiado = true;
    return p.impx;
}

QString ModeloConfiguracion::NombreImpuesto(int impx) const
{
    // A slot outside 1 to 8 has no name and reads as "Indeterminado".
    if (impx < 1 || impx > 8)
        return QStringLiteral("Indeterminado");
    return m_impuestos.at(impx - 1).nombre;
}

void ModeloConfiguracion::PonerImpresora(int fila, bool secundaria, const QString& impresora)
{
    // The second flag chooses which printer of the route changes. A row out of range is ignored.
    if (fila < 0 || fila >= m_rutas.size())
        return;
    (secundaria ? m_rutas[fila].secundaria : m_rutas[fila].primaria) = impresora;
}

void ModeloConfiguracion::PonerInventario(int numero, const QString& nombre)
{
    // Numbers run from 1 to the size of the grid, which is 101.
    if (numero >= 1 && numero <= m_inventarios.size())
        m_inventarios[numero - 1] = nombre;
}

QVector<InsumoInventario> ModeloConfiguracion::Insumos() const
{
    QVector<InsumoInventario> r;
    // Only supplies whose code is 8 characters long once trimmed are listed, ordered by name, and
    // they are read from the database on every call.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo, Nombre, Inventario FROM INSUMOS WHERE LENGTH(TRIM(Codigo)) = 8 ORDER BY Nombre"));
    for (const QVariantList& f : rs.Filas())
        r.append({f.at(0).toString(), f.at(1).toString(), int(ValorNumerico(f.at(2)))});
    return r;
}

bool ModeloConfiguracion::AsignarInventario(const QString& codigo, int numero)
{
    // The change is written at once rather than on apply. It returns true when the command reports
    // more than zero rows.
    return ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET Inventario = ? WHERE Codigo = ? AND LENGTH(TRIM(Codigo)) = 8"),
                              {numero, codigo})
        > 0;
}

void ModeloConfiguracion::PonerCortesia(int fila, const QString& concepto)
{
    // Rows are numbered from 1.
    if (fila >= 1 && fila <= m_cortesias.size())
        m_cortesias[fila - 1] = concepto;
}

bool ModeloConfiguracion::NombreMedioEditable(int fila) const
{
    // Decided by the name as loaded, so a means renamed during this session stays editable.
    return fila >= 0 && fila < m_mediosCargados.size() && m_mediosCargados.at(fila).nombre == QLatin1String("Ninguno");
}

void ModeloConfiguracion::CambiarEstadoMedio(int fila)
{
    if (fila < 0 || fila >= medios.size())
        return;
    auto& e = medios[fila].estado;
    // Activo turns Inactivo, and any other state turns Activo.
    e = e == MedioPagoPanel::Estado::Activo ? MedioPagoPanel::Estado::Inactivo : MedioPagoPanel::Estado::Activo;
}

bool ModeloConfiguracion::ElegirImagenMedio(int fila, const QString& ruta)
{
    if (fila < 0 || fila >= medios.size() || ruta.isEmpty())
        return false;
    QFile f(ruta);
    // A file that cannot be opened gives no bytes, which then fail the image check like any other
    // unreadable content.
    const QByteArray datos = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (!ReglasConfiguracion::EsImagen(datos)) {
        MsgInformacion(QStringLiteral("No se puede leer la imagen %1 del medio de pago \"%2\": elija un archivo BMP, JPEG, GIF o PNG.")
                     .arg(ruta, medios.at(fila).nombre));
        return false;
    }
    medios[fila].imagen = datos;
    // The bytes replace the image shown, and the flag marks that the image was chosen during this
    // session.
    medios[fila].imagenNueva = true;
    return true;
}

// ---- Agreements ------------------------------------------------------------------------------

void ModeloConfiguracion::MostrarConvenio(const QString& nombre)
{
    // The name is trimmed but its letter case is kept.
    const QString n = nombre.trimmed();
    DAO_XX0100 dao;
    const QString clave = QStringLiteral("DtoCD ") + n;
    for (int dia = 1; dia <= 7; ++dia) {
        DiaDescuento d;
        const double descuento = dao.getVr2(clave, QString::number(dia));
        // A day whose discount is 0 or below keeps an empty DiaDescuento, so days without a
        // discount show blank.
        if (descuento > 0) {
            const auto [inicio, fin] = ReglasConfiguracion::PartirVentana(dao.getValor(clave, QString::number(dia)));
            d = {inicio, fin, TextoNumero(descuento)};
        }
        convenioDias[size_t(dia - 1)] = d;
    }
    // Only this agreement's categories are marked.
    const QStringList categorias = dao.getCategoriasDtoConvenio(n);
    // Every category is cleared first, then marked when the agreement names it in any letter case,
    // so nothing marked for an earlier agreement remains.
    for (CategoriaMarcada& c : convenioCategorias) {
        c.marcada = false;
        for (const QString& x : categorias)
            if (!x.isEmpty() && x.compare(c.categoria, Qt::CaseInsensitive) == 0)
                c.marcada = true;
    }
}

bool ModeloConfiguracion::GuardarConvenio(const QString& nombre)
{
    const QString n = nombre.trimmed().toUpper();
    // The rejection records the page, the frame and the message, and the message is also shown to
    // the owner.
    auto rechazar = [&](const QString& m) {
        m_rechazo = RechazoConfiguracion{PaginaConfiguracion::Descuentos, QStringLiteral("Convenios"), m};
        MsgInformacion(m);
        return false;
    };
    if (n.isEmpty())
        return rechazar(QStringLiteral("Escriba el nombre del convenio."));
    // Index 0 is Sunday, so the day stored is i + 1: Domingo is 1 and Sabado is 7.
    static const char* const dias[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
    struct Linea {
        int dia;
        QString ventana;
        int descuento;
    };
    QVector<Linea> lineas;
    for (int i = 0; i < 7; ++i) {
        const DiaDescuento& d = convenioDias[size_t(i)];
        const QString dia = QString::fromLatin1(dias[i]);
        // A blank discount leaves the day out.
        if (d.descuento.trimmed().isEmpty())
            continue;
        const auto x = ReglasConfiguracion::Numero(d.descuento);
        // "12.5", "-1" and "100" are rejected, while "15" is accepted.
        if (!x || *x < 0 || *x >= 100 || *x != std::trunc(*x))
            return rechazar(QStringLiteral("El descuento del %1 en el convenio %2 debe ser un número entero entre 0 y 99.").arg(dia, n));
        // A discount of 0 passes the check but writes nothing for that day.
        if (*x == 0)
            continue;
        const auto inicio = ReglasConfiguracion::Hora(d.inicio);
        const auto fin = ReglasConfiguracion::Hora(d.fin);
        if (!inicio || !fin)
            return rechazar(QStringLiteral("Las horas del %1 en el convenio %2 deben estar entre 00 y 23.").arg(dia, n));
        // For example, Monday from 08 to 12 at 15 gives day 2, the window "08**12" and the
        // discount 15.
        lineas.append({i + 1, *inicio + QStringLiteral("**") + *fin, int(*x)});
    }
    QStringList categorias;
    for (const CategoriaMarcada& c : convenioCategorias)
        if (c.marcada)
            categorias << c.categoria;
    // An agreement with no day and no category would only delete the old one, so it is refused.
    if (lineas.isEmpty() && categorias.isEmpty())
        return rechazar(QStringLiteral("El convenio %1 no tiene ningún día con descuento ni ninguna categoría marcada: no hay nada que guardar.")
                            .arg(n));
    DAO_XX0100 dao;
    // The agreement's rows are deleted and then written again, so days and categories no longer
    // shown disappear with it. Each category is written with the description "Aplica".
    EnTransaccion(*ConnAdmin, [&] {
        dao.EliminarDtoConvenio(n);
        for (const Linea& l : lineas)
            dao.setVariable(QStringLiteral("DtoCD ") + n, QString::number(l.dia), l.ventana, l.descuento);
        for (const QString& c : categorias)
            dao.setVariable(QStringLiteral("DtoCC ") + n, c, QStringLiteral("Aplica"), 0);
    });
    m_rechazo.reset();
    recargarConvenios();
    return true;
}

bool ModeloConfiguracion::AgregarConvenio()
{
    // Cancelling the prompt or giving a blank name adds nothing.
    const auto nombre = PedirTexto(QStringLiteral("Nombre del Convenio"));
    if (!nombre || nombre->trimmed().isEmpty())
        return false;
    const QString n = nombre->trimmed().toUpper();
    // The name is compared without regard to case. Declining to replace an existing agreement adds
    // nothing.
    for (const QString& x : m_convenios)
        if (x.compare(n, Qt::CaseInsensitive) == 0
            && !MsgPregunta(QStringLiteral("El convenio %1 ya existe. ¿Desea reemplazarlo con lo que muestran las tablas?").arg(n)))
            return false;
    return GuardarConvenio(n);
}

bool ModeloConfiguracion::ModificarConvenio(const QString& nombre)
{
    // The success message appears only when the save passed every check.
    if (nombre.trimmed().isEmpty() || !GuardarConvenio(nombre))
        return false;
    MsgExito(QStringLiteral("Convenio ") + nombre.trimmed().toUpper() + QStringLiteral(" Modificado correctamente"));
    return true;
}

void ModeloConfiguracion::EliminarConvenio(const QString& nombre)
{
    // A blank name deletes nothing. The name is passed on as given.
    if (nombre.trimmed().isEmpty())
        return;
    DAO_XX0100().EliminarDtoConvenio(nombre);
    recargarConvenios();
}

void ModeloConfiguracion::recargarConvenios()
{
    ponerConvenios(DAO_XX0100().getDtoConvenioNombres(false));
}

void ModeloConfiguracion::ponerConvenios(const QStringList& nombres)
{
    // The names are trimmed, and blank ones are dropped.
    m_convenios.clear();
    for (const QString& x : nombres)
        if (!x.trimmed().isEmpty())
            m_convenios << x.trimmed();
}
