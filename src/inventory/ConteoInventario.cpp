/*
 * Backs a physical-count sheet held in memory. Cargar fills the rows and fixes the working date,
 * and every later call reads both. The screen asks ColorAlCargar and ColorAlSalir how to paint a
 * row, Confirmar stores typed counts, FilaArriba and FilaAbajo steer the arrow keys, and Ordenar
 * reorders the rows. PlanGuardado turns the rows into (code, quantity) steps, which Guardar
 * writes. Row indexes always refer to the current order, so they change after Ordenar.
 */
#include "inventory/ConteoInventario.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "data/Enlaces.h"
#include "inventory/ImpresionInventario.h"
#include "shell/clsUsuario.h"

#include <algorithm>

QDate ConteoInventario::DiaRegistro()
{
    // Read from the working date at each call; Cargar keeps its own copy of that date in m_trabajo
    // instead.
    return FechaTrabajo().addDays(-1);
}

std::optional<double> FilaConteo::Diferencia() const
{
    // An empty or non-numeric typed count gives no difference; a typed "12" against Esperado 15
    // gives -3.
    const auto n = NumeroDeTexto(Conteo);
    if (!n)
        return std::nullopt;
    return *n - Esperado;
}

void ConteoInventario::Cargar(int inventario, const Progreso& progreso)
{
    // Rows of an earlier load are dropped, and the working date is fixed here, so later colours
    // are read against this load's day.
    m_inventario = inventario;
    m_filas.clear();
    m_trabajo = FechaTrabajo();
    Recordset rs = DAO_Inventar().getListaUltimoRegistroRs(qint16(inventario));
    const int total = rs.RecordCount();
    const QDate dia = m_trabajo.addDays(-1);
    for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        FilaConteo f;
        f.Codigo = rs.Texto(QStringLiteral("CODIGO"));
        f.Nombre = rs.Texto(QStringLiteral("NOMBRE"));
        f.Medida = rs.Texto(QStringLiteral("MEDIDA"));
        f.Padre = rs.Texto(QStringLiteral("PADRE"));
        f.UltimoInventario = FechaDeValor(rs.Field(QStringLiteral("UINVF")));
        const QVariant cantidad = rs.Field(QStringLiteral("CANTIDAD"));
        if (!cantidad.isNull())
            f.UltimoRegistro = TextoNumero(ValorNumerico(cantidad));
        // A last count dated the day before the working date means the supply is already counted
        // for the day being registered.
        f.ContadoDia = f.UltimoInventario == dia;
        m_filas.append(f);
        if (progreso)
            progreso(i + 1, total);
    }
    QStringList codigos;
    for (const FilaConteo& f : std::as_const(m_filas))
        codigos << f.Codigo;
    // One lookup for all codes. The hash is keyed by normalized code, so each row looks itself up
    // normalized; a supply missing from it expects 0.
    const QHash<QString, double> esperado = DAO_MovInv().SaldosEsperados(codigos);
    for (FilaConteo& f : m_filas)
        f.Esperado = esperado.value(CodigoCatalogo::Normalizar(f.Codigo));
}

ColorConteo ConteoInventario::ColorAlCargar(int fila) const
{
    const FilaConteo& f = m_filas.at(fila);
    if (f.UltimoInventario == m_trabajo.addDays(-1))
        return ColorConteo::Registrado;
    // On load a count goes stale only after 30 days: one dated exactly 30 days before the working
    // date is still Blanco here but Vencido in ColorAlSalir. A supply never counted is Blanco.
    if (f.UltimoInventario && f.UltimoInventario->addDays(30) < m_trabajo)
        return ColorConteo::Vencido;
    return ColorConteo::Blanco;
}

ColorConteo ConteoInventario::ColorAlSalir(int fila) const
{
    const FilaConteo& f = m_filas.at(fila);
    // A supply never counted returns SinCambio even when a count was typed for it.
    if (!f.UltimoInventario)
        return ColorConteo::SinCambio;
    // Counted for the day stays painted so: the person must see what needs no count.
    if (!f.Conteo.isEmpty() || f.ContadoDia)
        return ColorConteo::Registrado;
    return f.UltimoInventario->daysTo(m_trabajo) >= 30 ? ColorConteo::Vencido : ColorConteo::Blanco;
}

bool ConteoInventario::Confirmar(int fila, const QString& texto)
{
    if (fila < 0 || fila >= m_filas.size())
        return false;
    const QString t = texto.trimmed();
    const auto n = NumeroDeTexto(t);
    // Negatives are refused like text, while zero is accepted. The trimmed text is stored, not the
    // parsed number, so PlanGuardado parses it again.
    if (!n || *n < 0) {
        MsgInformacion(QStringLiteral("La cantidad \"%1\" de %2 no es un número válido.").arg(t, m_filas.at(fila).Nombre),
                       QStringLiteral("Error de datos"));
        return false;
    }
    m_filas[fila].Conteo = t;
    m_filas[fila].ContadoDia = true;
    return true;
}

namespace conteo_inventario {
bool esEncabezado(const FilaConteo& f)
{
    return f.Padre.endsWith(QLatin1String("0000"));
}
} // namespace conteo_inventario

int ConteoInventario::FilaArriba(int fila) const
{
    if (fila <= 0 || fila >= m_filas.size())
        return -1;
    int i = fila - 1;
    // Stops at row 0 even when that row is a heading: from row 3, with rows 1 and 2 both headings,
    // the result is 0.
    while (i > 0 && conteo_inventario::esEncabezado(m_filas.at(i)))
        --i;
    return i;
}

int ConteoInventario::FilaAbajo(int fila) const
{
    if (fila < 0 || fila >= m_filas.size() - 1)
        return -1;
    int i = fila + 1;
    // Like FilaArriba, it stops on the last row whether or not that row is a heading.
    while (i < m_filas.size() - 1 && conteo_inventario::esEncabezado(m_filas.at(i)))
        ++i;
    return i;
}

void ConteoInventario::Ordenar(int columna, bool descendente)
{
    // Columns not listed, such as 1 and 7, sort by name. A row with no typed count sorts as
    // difference 0, and a supply never counted sorts as an invalid date.
    auto clave = [columna](const FilaConteo& f) -> QVariant {
        switch (columna) {
        case 0: return f.UltimoInventario ? QVariant(*f.UltimoInventario) : QVariant(QDate());
        case 2: return f.Medida;
        case 3: return ValorNumerico(f.UltimoRegistro);
        case 4: return ValorNumerico(f.Conteo);
        case 5: return f.Esperado;
        case 6: return f.Diferencia().value_or(0);
        case 8: return f.Codigo;
        case 9: return f.Padre;
        default: return f.Nombre;
        }
    };
    // stable_sort keeps tied rows in their present order. Descending treats Greater as "before",
    // and keys that cannot be ordered count as neither.
    std::stable_sort(m_filas.begin(), m_filas.end(), [&](const FilaConteo& a, const FilaConteo& b) {
        const auto orden = QVariant::compare(clave(a), clave(b));
        return orden == (descendente ? QPartialOrdering::Greater : QPartialOrdering::Less);
    });
}

QVector<ConteoInventario::Paso> ConteoInventario::PlanGuardado(bool registroCompleto) const
{
    QVector<Paso> plan;
    // A row with a typed number is planned as typed. With registroCompleto, a row that is untyped
    // and not counted for the day gets 0. For example, A typed "5" and B untyped with an old count
    // give A 5 and B 0, or only A 5 without registroCompleto.
    for (const FilaConteo& f : m_filas) {
        if (const auto n = NumeroDeTexto(f.Conteo))
            plan.append({f.Codigo, *n});
        else if (registroCompleto && !f.ContadoDia)
            plan.append({f.Codigo, 0});
    }
    return plan;
}

void ConteoInventario::Guardar(bool registroCompleto, const Progreso& progreso)
{
    const auto plan = PlanGuardado(registroCompleto);
    DAO_MovInv mov;
    // The whole sheet or nothing: a sheet saved halfway leaves differences against half a count,
    // and a commit per supply costs a disk flush each.
    QVector<QPair<QString, double>> conteos;
    for (const Paso& p : plan)
        conteos.append({p.Codigo, p.Cantidad});
    // The balance step runs after the counts, inside the same transaction.
    EnTransaccion(*ConnAdmin, [&] {
        mov.RegistrarConteos(conteos, progreso);
        DAO_Comunicaciones().setSaldoInusmos();
    });
}

void ConteoInventario::Imprimir(int inventario, const QString& nombre)
{
    // The count report always prints; the inconsistencies report prints only for a user whose
    // "Consultar Inconsistencias" function is active.
    const ImpresionInventario& informes = ImpresionInventario::Instancia();
    Enlaces::Usar(informes.RegistroInventario, "ImpresionInventario::RegistroInventario")(inventario, nombre);
    if (UsuarioActual().FuncionActiva(QStringLiteral("Consultar Inconsistencias")))
        Enlaces::Usar(informes.InconsistenciasInventario, "ImpresionInventario::InconsistenciasInventario")(inventario, nombre);
}
