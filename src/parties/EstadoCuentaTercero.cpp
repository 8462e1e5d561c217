#include "parties/EstadoCuentaTercero.h"
#include "data/Dinero.h"
#include "data/Enlaces.h"
#include "data/FormatoValor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "parties/AsistenciaTerceros.h"
#include "parties/DAO_CxPg.h"
#include "parties/LibroCuentas.h"
#include "data/clsConnAdmin.h"

#include <cmath>
#include <optional>

namespace estado_cuenta_tercero {

QString texto(const QVariant& v)
{
    // A key or a text, as most columns are, straight; anything else through the variant.
    if (v.typeId() == QMetaType::LongLong)
        return QString::number(*static_cast<const qlonglong*>(v.constData()));
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString*>(v.constData());
    return v.isNull() ? QString() : v.toString();
}

// A date column's value: the day, and its text as the lists show it ("dd/MM/yyyy", or the value
// as it is when it is no date).
struct DiaLeido {
    std::optional<QDate> fecha;
    QString texto;
};

// A date column read row after row. Its entries come in date order, so a day is read and
// written once for its run of entries, its text shared by them.
class FechaColumna {
public:
    const DiaLeido& Leer(const QVariant& v)
    {
        const bool esTexto = v.typeId() == QMetaType::QString;
        if (!esTexto || !m_leida || *static_cast<const QString*>(v.constData()) != *m_leida) {
            m_leida = esTexto ? std::optional<QString>(*static_cast<const QString*>(v.constData())) : std::nullopt;
            m_dia.fecha = FechaDeValor(v);
            m_dia.texto = m_dia.fecha ? TextoFechaDia(*m_dia.fecha) : v.toString();
        }
        return m_dia;
    }

private:
    std::optional<QString> m_leida;
    DiaLeido m_dia;
};

// An amount as the "###,###,###" format writes it (whole pesos, a half to the even one, nothing
// for zero), from its centavos: the same text, without going back through a figure.
QString pesos(Dinero v)
{
    // Past 15 digits a figure no longer holds every centavo: the format itself decides.
    constexpr qint64 exactos = 1'000'000'000'000'000;
    if (v.Centavos() >= exactos || v.Centavos() <= -exactos)
        return FormatoValor(v.Valor(), QStringLiteral("###,###,###"));
    const Dinero r = v.RedondeadoA(100, Dinero::Redondeo::MitadPar);
    return r.EsCero() ? QString() : r.Texto(0);
}

// Hour and minutes of a day-book time ("9:00:00" has a one-digit hour); nullopt when unreadable.
std::optional<std::pair<int, int>> horaMinutos(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.size() < 7)
        return std::nullopt;
    bool okH = false, okM = false;
    int h = t.left(t.size() == 7 ? 1 : 2).toInt(&okH);
    const int m = t.right(5).left(2).toInt(&okM);
    if (!okH || !okM || h < 0 || m < 0 || m > 59)
        return std::nullopt;
    // The business day runs until 05:00: an exit at 02:15 is 26:15 of the day it began.
    if (h < 5)
        h += 24;
    return std::make_pair(h, m);
}

} // namespace estado_cuenta_tercero

QString EstadoCuentaTercero::TextoValor(double valor)
{
    return Dinero::DeValor(valor).Texto();
}

QString EstadoCuentaTercero::TextoMoneda(Dinero valor)
{
    const Dinero r = valor.Redondeado();
    return (r.EsNegativo() ? QStringLiteral("-$") : QStringLiteral("$")) + r.Abs().Texto();
}

QString EstadoCuentaTercero::EtiquetaSaldo(Dinero saldo)
{
    const Dinero s = saldo.Redondeado();
    return s.EsNegativo() ? QStringLiteral("Valor a Pagar es ") : !s.EsCero() ? QStringLiteral("Valor a Cobrar  es ") : QString();
}

EstadoCuentaTercero::Tono EstadoCuentaTercero::TonoSaldo(Dinero saldo)
{
    const Dinero s = saldo.Redondeado();
    return s.EsNegativo() ? Tono::Rojo : !s.EsCero() ? Tono::Verde : Tono::Ninguno;
}

EstadoCuentaTercero::Estado EstadoCuentaTercero::CargarEstadoCuenta(int idTercero)
{
    Estado e;
    e.titulos = {QStringLiteral("idcomanda"), QStringLiteral("idempleado"), QStringLiteral("fecha"), QStringLiteral("concepto"),
                 QStringLiteral("valor")};
    e.anchos = {0, 0, 1500, 4000, 1800};
    // Columns by place, as CuentaTercero selects them: idcomanda, idempleado, fecha, concepto, valor.
    // Read where the engine left them: only the five shown are made, each once.
    Recordset rs = DAO_CxPg().CuentaTercero(idTercero, QString());
    using estado_cuenta_tercero::texto;
    estado_cuenta_tercero::FechaColumna fechas;
    e.entradas.reserve(rs.RecordCount());
    e.filas.reserve(rs.RecordCount() + 1);
    for (int i = 0; i < rs.RecordCount(); ++i) {
        rs.Move(i);
        const QVariant& valor = rs.Field(4);
        e.saldo += Dinero::DeCampo(valor);
        e.entradas << qRound64(ValorNumerico(rs.Field(0)));
        e.filas << QStringList{texto(rs.Field(0)), texto(rs.Field(1)), fechas.Leer(rs.Field(2)).texto, texto(rs.Field(3)),
                               TextoValor(ValorNumerico(valor))};
    }
    e.saldo = e.saldo.Redondeado();
    e.etiqueta = EtiquetaSaldo(e.saldo);
    e.fondo = TonoSaldo(e.saldo);
    e.filas << QStringList{QString(), QString(), QStringLiteral("--"), e.etiqueta, TextoMoneda(e.saldo)};
    return e;
}

EstadoCuentaTercero::UltimosPagos EstadoCuentaTercero::CargarUltimosPagos(int idTercero)
{
    UltimosPagos u;
    u.titulos = {QStringLiteral("Fecha"), QStringLiteral("Concepto"), QStringLiteral("Valor"), QStringLiteral("Fecha Pago")};
    u.anchos = {900, 2500};   // "dd/MM" whole at the touch font
    // The stored values, each read once where the engine left it: a settled account runs to
    // thousands of entries. Columns by place: Fecha, Concepto, Valor, IdProducto, FechaPago.
    auto rs = DAO_CxPg().CuentaCerradaTercero(idTercero, QString(), QString());
    if (!rs)
        return u;
    // From the latest entry back: one run per settlement day, each closed by its total.
    Tono tono = Tono::Verde;
    Dinero subtotal;
    QDate grupo;   // the settlement day of the run; none for entries without one
    bool abierto = false;
    auto cerrar = [&] {
        const QString dia = grupo.isValid() ? TextoFechaDia(grupo) : QString();
        u.filas << FilaPago{{dia.left(5), QStringLiteral("Valor Total  "), estado_cuenta_tercero::pesos(subtotal), dia}, Tono::Ninguno, true};
        tono = tono == Tono::Verde ? Tono::Gris : Tono::Verde;
        subtotal = {};
    };
    estado_cuenta_tercero::FechaColumna fechas, fechasPago;
    u.filas.reserve(2 * rs->RecordCount());
    for (int i = rs->RecordCount() - 1; i >= 0; --i) {
        rs->Move(i);
        const estado_cuenta_tercero::DiaLeido& diaPago = fechasPago.Leer(rs->Field(4));
        const QDate pago = diaPago.fecha.value_or(QDate());
        if (abierto && pago != grupo)
            cerrar();
        grupo = pago;
        abierto = true;
        const Dinero v = Dinero::DeCampo(rs->Field(2));
        subtotal += v;
        const estado_cuenta_tercero::DiaLeido& dia = fechas.Leer(rs->Field(0));
        u.filas << FilaPago{{dia.fecha ? dia.texto.left(5) : QString(), rs->Field(1).toString(), estado_cuenta_tercero::pesos(v),
                             diaPago.fecha ? diaPago.texto : QString()},
                            tono, false};
    }
    if (abierto)
        cerrar();
    return u;
}

QStringList EstadoCuentaTercero::TitulosAsistencia()
{
    return {QStringLiteral("Fecha"), QStringLiteral("Entrada"), QStringLiteral("Salida"), QStringLiteral("Perma\nnencia"),
            QStringLiteral("Acce\nsos"), QStringLiteral("Nº")};
}

QVector<int> EstadoCuentaTercero::AnchosAsistencia()
{
    return {1000, 800, 800, 900, 800, 300};
}

QString EstadoCuentaTercero::HorasPermanencia(const QString& entrada, const QString& salida)
{
    const auto e = estado_cuenta_tercero::horaMinutos(entrada);
    const auto s = estado_cuenta_tercero::horaMinutos(salida);
    if (!e || !s)
        return QStringLiteral("---");
    const int minutos = (s->first * 60 + s->second) - (e->first * 60 + e->second);
    if (minutos < 0)
        return QStringLiteral("---");
    return QStringLiteral("%1:%2").arg(minutos / 60).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QVector<EstadoCuentaTercero::FilaAsistencia> EstadoCuentaTercero::CargarAsistenciaTercero(const QString& nombre, const QDate& fechaTrabajo)
{
    QVector<FilaAsistencia> r;
    if (!fechaTrabajo.isValid())
        return r;
    int i = 0;
    const auto& dias = Enlaces::Usar(AsistenciaTerceros::Instancia().DiasDelMes, "AsistenciaTerceros::DiasDelMes");
    for (const AsistenciaTerceros::Dia& a : dias(nombre, fechaTrabajo.month(), fechaTrabajo.year())) {
        r << FilaAsistencia{{TextoFechaDia(a.Fecha), a.Entrada, a.Salida, HorasPermanencia(a.Entrada, a.Salida),
                             QString::number(a.Accesos), QString::number(++i)},
                            a.Fecha.isValid() && DiaSemana(a.Fecha) == 1};
    }
    return r;
}
