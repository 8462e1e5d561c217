#pragma once
#include "../parties/FixtureTerceros.h"
#include "reservations/DAO_Reservas.h"

#include <QStringList>

// Every row of the books a reservation touches (reservations, ledger, day's outflows), one
// text per row in key order: equal texts, equal books.
inline QStringList LibrosReservas(clsConnAdmin& c)
{
    QStringList filas;
    for (const char* sql : {"SELECT * FROM RESERVAS ORDER BY IdCodigo", "SELECT * FROM CXPG ORDER BY IDCOMANDA",
                            "SELECT * FROM COMANCYG ORDER BY IDCOMANDA"}) {
        Recordset rs = c.Query(QString::fromLatin1(sql));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i)
                campos << rs.FieldName(i) + QLatin1Char('=') + (rs.Field(i).isNull() ? QStringLiteral("NULL") : rs.Field(i).toString());
            filas << campos.join(QLatin1Char('|'));
        }
    }
    return filas;
}

// The reservation book of a business on its working day (9 March 2024), with a signed-in
// cashier, on a fresh database of each engine.
class PruebaReservas : public PruebaTerceros {
protected:
    static RegistroTercero cliente(const QString& nombre = QStringLiteral("Juliana Peña"))
    {
        RegistroTercero t;
        t.Nombre = nombre;
        t.Telefono1 = QStringLiteral("3001112233");
        t.cliente = true;
        return t;
    }
    // A reservation for the 20th at half past seven, with its deposit by means.
    int registrar(double efectivo = 0, double tarjeta = 0, double consignacion = 0, const QDate& dia = QDate(2024, 3, 20),
                  const QString& nombre = QStringLiteral("Juliana Peña"))
    {
        return dao.RegistrarReserva(cliente(nombre), dia, QStringLiteral("19:30"), 4, QStringLiteral("12"), QStringLiteral("Cumpleaños"),
                                    efectivo, tarjeta, consignacion);
    }
    // The same, registered on another working day.
    int registrarEl(const QDate& registro, double efectivo = 0, double tarjeta = 0, const QDate& dia = QDate(2024, 3, 20))
    {
        const QDate hoy = FechaTrabajo();
        hoyEs(registro);
        const int n = registrar(efectivo, tarjeta, 0, dia);
        hoyEs(hoy);
        return n;
    }
    static void hoyEs(const QDate& d)
    {
        PonerFechaTrabajo(d);
    }
    Recordset reserva(int n)
    {
        return Conn().Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {n});
    }
    qlonglong filas(const char* tabla)
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabla)));
    }
    DAO_Reservas dao;
};
