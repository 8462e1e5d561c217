#pragma once
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "parties/RegistroTercero.h"
#include "shell/clsUsuario.h"

#include <QSharedPointer>

// The open day of 9 March 2024 under regime "Comun", a cashier signed in, and the tax rows of a
// configured business: "Excento" and "IVA 19%" (rates) and "Impoconsumo" (a fixed value).
class PruebaCompras : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        PonerFechaTrabajo(QDate(2024, 3, 9));
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCompras = false; });
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        clsUsuario u;
        u.setNombre(QStringLiteral("ANA CAJERA"));
        setUsuarioActual(u);
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'IVA 19%', Vr = '19' WHERE Nombre = 'Impuesto2'"));
        Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Impoconsumo', Vr = '0' WHERE Nombre = 'Impuesto3'"));
    }
    void TearDown() override
    {
        setUsuarioActual(clsUsuario());
        PruebaBD::TearDown();
    }

    // The signed-in user with these functions of the access profile enabled.
    void conDerechos(const QStringList& funciones)
    {
        clsUsuario u = UsuarioActual();
        ColeccionOrdenada<clsFuncion> c;
        for (const QString& n : funciones) {
            clsFuncion f;
            f.Habilitado = true;
            c.Add(n, f);
        }
        auto acceso = QSharedPointer<clsAccesoUsuario>::create();
        acceso->setFunciones(c);
        u.setAcceso(acceso);
        setUsuarioActual(u);
    }

    // A supplier in the register, with the rates a document carries.
    RegistroTercero proveedor(const QString& nombre, const QString& documento, const QString& regimen = QStringLiteral("Comun"),
                              double reteFuente = 0, double cree = 0)
    {
        RegistroTercero t;
        t.Nombre = nombre;
        t.IdDocumento = documento;
        t.regimen = regimen;
        t.proveedor = true;
        t.Sangre = cree;
        t.idTercero = DAO_Terceros().InsertarTercero(t);
        t.ReteFuentePorcentaje = reteFuente;
        return t;
    }

    int contar(const QString& sql, const Parametros& p = {})
    {
        return int(Conn().Query(sql, p).Doble(QStringLiteral("n")));
    }
    int filas(const QString& filtro = QStringLiteral("1 = 1"), const Parametros& p = {})
    {
        return contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMANCYG WHERE ") + filtro, p);
    }
    // Outbox entries of the outflow table with that function ("A" written, "E" deleted).
    int enCola(const QString& funcion)
    {
        return contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMUNICACIONES WHERE Tabla = 9 AND Funcion = ?"), {funcion});
    }
    // A row of history as the close copies it.
    void historia(const QDate& fecha, const QString& concepto, const QString& nombre, double valor, const QString& especie = QStringLiteral("Efectivo"),
                  const QString& factura = QStringLiteral("0"), const QString& detalle = QStringLiteral("Sin Detalle"))
    {
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, "
                                      "idfactura, concepto, Detalle) VALUES ('87', ?, 1, ?, ?, '11:00:00', 'ANA', ?, 'Cancelado', ?, ?, ?)"),
                       {nombre, valor, fecha, especie, factura, concepto, detalle});
    }

    PersonaGuionada persona;
};
