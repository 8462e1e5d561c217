/*
 * Holds the expense-item dialog's state between calls. Seleccionar loads an item by its trimmed,
 * uppercased name and sets the mode to Modificando or Nuevo. ElegirTipo stores the type and
 * answers the accounts under that type's class prefix, ElegirCuenta stores a sub-account, and
 * Grabar writes the item through DAO_Inventar and then clears the state. Mode, type, account and
 * the chosen flag are shared by these calls, so Grabar needs Seleccionar first: in mode Ninguno it
 * returns false.
 */
#include "cash/EgresosItems.h"
#include "data/Interlocutor.h"
#include "inventory/DAO_Inventar.h"
#include "ledger/DAO_Konta.h"

const QStringList EgresosItems::Tipos = {QStringLiteral("ACTIVOS"), QStringLiteral("GASTOS"), QStringLiteral("PATRIMONIO")};

QStringList EgresosItems::Nombres() const
{
    QStringList l = DAO_Inventar().ListaNombresGastos(QString());
    // Blank names are dropped so the list offers no empty entry.
    l.removeAll(QString());
    return l;
}

bool EgresosItems::Seleccionar(const QString& nombre)
{
    // " cafe " and "CAFE" select the same item, and a new item keeps this uppercased form as its
    // name.
    const QString n = nombre.trimmed().toUpper();
    if (n.isEmpty())
        return false;
    m_item = DAO_Inventar().getItemEgreso(n);
    // Cleared on every selection so that a sub-account chosen for the previous item does not count
    // for this one.
    m_cuentaElegida = false;
    // An idrg of 0 means no stored item has this name, so the name starts a new item.
    if (m_item.idrg != 0) {
        m_modo = Modo::Modificando;
        m_nombre = m_item.Nombre;
        m_tipo = m_item.Tipo;
        m_cuenta = QString::number(m_item.Codigo);
        m_etiqueta = m_item.TextoCuenta;
    } else {
        m_modo = Modo::Nuevo;
        m_nombre = n;
        m_tipo.clear();
        m_cuenta = QStringLiteral("0");
        m_etiqueta = QStringLiteral("Concepto");
    }
    return true;
}

QString EgresosItems::Prefijo(const QString& tipo) const
{
    // The type's position picks one digit of "153": ACTIVOS gives "1", GASTOS "5", PATRIMONIO "3".
    const int i = int(Tipos.indexOf(tipo));
    if (i >= 0)
        return QStringLiteral("153").mid(i, 1);
    // Any other text falls back to the stored code, e.g. Codigo 51050501 gives "5"; a new item's
    // Codigo 0 gives "9".
    const QString d = QString::number(m_item.Codigo).left(1);
    return d == QLatin1String("0") ? QStringLiteral("9") : d;
}

Recordset EgresosItems::ElegirTipo(const QString& tipo)
{
    m_tipo = tipo;
    return DAO_Konta().CuentasArbolPuc(Prefijo(tipo));
}

bool EgresosItems::ElegirCuenta(const QString& codigo)
{
    // Counted after trimming: "5105" is refused and "510505" is accepted.
    if (codigo.trimmed().size() < 6) {
        MsgInformacion(QStringLiteral("Debe seleccionar una sub-cuenta"), QStringLiteral("Error en los datos"));
        return false;
    }
    m_cuenta = codigo.trimmed();
    m_cuentaElegida = true;
    m_etiqueta = QStringLiteral("Codigo ") + m_cuenta;
    return true;
}

QString EgresosItems::CodigoGuardar() const
{
    // "510505" is stored as "510505001"; "51050501" already has 8 digits and is kept as it is.
    return m_cuenta.size() < 7 ? m_cuenta + QStringLiteral("001") : m_cuenta;
}

bool EgresosItems::Grabar()
{
    RegistroConcepto r;
    r.Codigo = CodigoGuardar().toLongLong();
    r.Tipo = m_tipo;
    r.Filtro = 0;
    // Only a new item is checked for type and sub-account; a change is written with whatever type
    // and account it already holds.
    if (m_modo == Modo::Nuevo) {
        if (!Tipos.contains(m_tipo)) {
            MsgInformacion(QStringLiteral("Elija el tipo del egreso: ACTIVOS, GASTOS o PATRIMONIO"), QStringLiteral("Registro de Egresos"));
            return false;
        }
        if (!m_cuentaElegida) {
            MsgInformacion(QStringLiteral("Elija la sub-cuenta contable del egreso"), QStringLiteral("Registro de Egresos"));
            return false;
        }
        r.Nombre = m_nombre.toUpper();
        if (!DAO_Inventar().RegistrarEgreso(r))
            return false;
        MsgExito(QStringLiteral("Regsitro de Inventario Correcto"), QStringLiteral("Confirmacion de Registro"));
    } else if (m_modo == Modo::Modificando) {
        r.Nombre = m_nombre;
        // A changed item is always written with a portion and measure of UNIDAD and a quantity of
        // 1.
        r.Porcion = QStringLiteral("UNIDAD");
        r.Medida = QStringLiteral("UNIDAD");
        r.CantidadMedida = 1;
        try {
            DAO_Inventar().ModificarItemEgreso(r);
        } catch (const std::exception& e) {
            MsgInformacion(QStringLiteral("No se pudo modificar el egreso %1: %2").arg(m_nombre, QString::fromUtf8(e.what())),
                           QStringLiteral("Registro de Egresos"));
            return false;
        }
    } else {
        return false;
    }
    // Reached only after a successful write, so a failed attempt keeps the entered data for a
    // retry.
    m_modo = Modo::Ninguno;
    m_nombre.clear();
    m_tipo.clear();
    m_cuentaElegida = false;
    m_etiqueta = QStringLiteral("Concepto");
    return true;
}
