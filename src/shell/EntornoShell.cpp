#include "shell/EntornoShell.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"

QString EntornoShell::FechaTrabajoTexto()
{
    return FechaTrabajo().toString(Qt::ISODate);
}

QDate EntornoShell::FechaTrabajo()
{
    const QDate d = QDate::fromString(DAO_Comandas().fechaTrabajo(), Qt::ISODate);
    return d.isValid() ? d : QDate::currentDate();
}

QString EntornoShell::ModoTerminal() { return {}; }
QString EntornoShell::NombreEstablecimiento() { return {}; }
int EntornoShell::ModoFuncionamiento() { return 0; }
bool EntornoShell::ClaveAdicional() { return false; }
bool EntornoShell::ServidorUnoUno() { return false; }
bool EntornoShell::ServidorUnoMuchos() { return false; }
QString EntornoShell::RegimenConfigurado() { return {}; }
void EntornoShell::setRegimenEstablecimiento(const QString&) {}
void EntornoShell::SegundoLoteAjustes() {}

double EntornoShell::VentasDelDia()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT SUM(ABS(Valor)) AS Total FROM COMANDAS WHERE Concepto = ?"),
                                    {QStringLiteral("Ventas")});
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("Total"));
}

int EntornoShell::ProductosRegistrados()
{
    if (!ConnAdmin->TableExists(QStringLiteral("PRODUCTOS")))
        return 0;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUCTOS WHERE NombreProducto <> ?"), {QStringLiteral("*")});
    return int(rs.Entero(QStringLiteral("N")));
}
