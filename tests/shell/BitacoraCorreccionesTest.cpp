#include "BaseDatosPrueba.h"
#include "data/FechaTrabajo.h"
#include "shell/BitacoraCorrecciones.h"

namespace {
class Bitacora : public PruebaBD {
protected:
    // Every column of the log in one row, as text (NULL as "NULL"), to compare whole rows.
    QString fila(qlonglong id);
};
} // namespace

QString Bitacora::fila(qlonglong id)
{
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE idComanda = ?"), {id});
    QStringList partes;
    for (const char* c : {"idMesa", "NombreProducto", "Cantidad", "Valor", "Fecha", "Hora", "Estado", "Mesero", "Responsable",
                          "Concepto", "IdProducto", "idFactura", "HoraCorrec", "Especie", "Detalle", "idgenerado"}) {
        const QVariant v = rs.Field(QLatin1String(c));
        partes << (v.isNull() ? QStringLiteral("NULL") : v.toString());
    }
    return partes.join(QLatin1Char('|'));
}

// A column given is stored as given; one not given stays NULL, and several rows in one statement
// each keep their own columns.
TEST_P(Bitacora, EachRowKeepsTheColumnsItGivesAndNullElsewhere)
{
    FilaCorreccion borrada;
    borrada.idMesa = QStringLiteral("87");
    borrada.NombreProducto = QStringLiteral("Ñame asado");
    borrada.Cantidad = 2;
    borrada.Valor = 12500.5;
    borrada.Fecha = QDate(2026, 3, 9);
    borrada.Estado = QStringLiteral("Comandas");
    borrada.IdProducto = 12;
    const qlonglong id = BitacoraCorrecciones::Anotar(borrada);
    ASSERT_GT(id, 0);
    EXPECT_EQ(fila(id), QStringLiteral("87|Ñame asado|2|12500.5|2026-03-09|NULL|Comandas|NULL|NULL|NULL|12|NULL|NULL|NULL|NULL|NULL"));

    FilaCorreccion numero, propina;
    numero.NombreProducto = QStringLiteral("Asignacion idFactura");
    numero.idFactura = 41;
    propina.NombreProducto = QStringLiteral("Modificacion Propina");
    propina.Mesero = QStringLiteral("ANA");
    propina.Valor = -500;
    Recordset dos = BitacoraCorrecciones::AnotarVarias({numero, propina});
    ASSERT_EQ(dos.RecordCount(), 2);
    QStringList vistas;
    for (; !dos.Eof(); dos.MoveNext())
        vistas << fila(dos.Entero(QStringLiteral("idComanda")));
    vistas.sort();
    EXPECT_EQ(vistas, (QStringList{
                          QStringLiteral("NULL|Asignacion idFactura|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|41|NULL|NULL|NULL|NULL"),
                          QStringLiteral("NULL|Modificacion Propina|NULL|-500|NULL|NULL|NULL|ANA|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"),
                      }));
}

INSTANCIAR_MOTORES(Bitacora);
