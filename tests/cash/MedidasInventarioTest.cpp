// Stock bought, received and sent in any unit the conversion table knows for a supply (KILO,
// LIBRA, LITRO, a pack of units) reaches stock, costs, cost of sales and the books in the
// supply's own unit. Random days made with the program's own writers and closed through the real
// daily close; after each close the stock, the unit costs, the day's cost of sales and the
// inventory account are held against what the days did, worked out here in the supply's unit.
#include "AjustesPrueba.h"
#include "cash/CierreDiario.h"
#include "cash/Dao_Caja.h"
#include "data/Transaccion.h"
#include "inventory/DAO_Conversion.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/SaldosActuales.h"
#include "orders/FixtureComandas.h"
#include "parties/DAO_Terceros.h"
#include "purchases/GrabacionFacturaCompra.h"
#include "shell/FinPrograma.h"

#include <QHash>
#include <random>

namespace medidas_inventario {

struct Unidad {
    const char* nombre;
    double factor;   // of the supply's unit
};

struct Insumo {
    const char* codigo;
    const char* nombre;
    const char* medida;
    double precio;   // per unit of the supply, net of tax
    std::vector<Unidad> unidades;
};

// Every unit a supply is bought in: its own, and what the table turns into it. The prices make
// every line's value a whole number of pesos.
const Insumo Insumos[] = {
    {"15110001", "CARNE", "GRAMOS", 20, {{"GRAMOS", 1}, {"KILO", 1000}, {"LIBRA", 500}}},
    {"15110002", "LECHE", "CC", 3, {{"CC", 1}, {"LITRO", 1000}}},
    {"15110003", "GASEOSA LATA", "UNIDAD", 1500, {{"UNIDAD", 1}, {"PACA", 24}}},
};

// What a product takes of each supply, in the supply's unit.
const struct {
    const char* producto;
    const char* insumo;
    double cantidad;
} Recetas[] = {
    {"101", "15110001", 150}, {"101", "15110002", 50}, {"102", "15110002", 200}, {"103", "15110003", 1},
};

constexpr int Proveedor = 10;

class MedidasInventario : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        PonerFechaTrabajo(QDate(2024, 1, 2));
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        ModoTerminal = QStringLiteral("CAJERO");
        FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCxPg = false; });
        FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCompras = false; });
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = 'Registro de Control'"), {FechaTrabajo()});
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        InstalarFinPrograma([] {});
        Conn().comando(QStringLiteral("DELETE FROM TERCEROS WHERE idTercero IN (10, 30)"));
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor, cliente) VALUES "
                                      "(10, '800100', 'DISTRIBUIDORA ANDINA', 1, 0), (30, '800300', 'SUCURSAL SUR', 0, 0)"));
        ASSERT_TRUE(DAO_Conversion().registrar_conversion(QStringLiteral("PACA"), 24, QStringLiteral("UNIDAD")));
        // Supplies start at their price, so that a sale before any purchase has its cost too.
        for (const Insumo& s : Insumos)
            Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, medida, Costo, Inventario, Categoria, cantidad) "
                                          "VALUES (?, ?, ?, ?, 1, 'Materia Prima', 1)"),
                           {QString::fromLatin1(s.codigo), QString::fromLatin1(s.nombre), QString::fromLatin1(s.medida), s.precio});
        Conn().comando(QStringLiteral("DELETE FROM RZS"));
        for (const auto& r : Recetas)
            Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo, Actualiza) VALUES (?, ?, ?, 'FIJO', 'X')"),
                           {QString::fromLatin1(r.producto), QString::fromLatin1(r.insumo), r.cantidad});
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET Inventario = 0, Categoria = 'Producto Terminado' WHERE Codigo IN ('101', '102', '103')"));
    }
    void TearDown() override
    {
        InstalarFinPrograma(nullptr);
        PruebaComandas::TearDown();
    }
    double uno(const QString& sql, const Parametros& p = {}) { return Conn().Query(sql, p).Field(0).toDouble(); }

    int mesas = 0, numero = 0;
    PersonaGuionada persona;
    // Per supply, in its own unit: what the days left on hand; and the value of what came and
    // went by documents, which moves no voucher of the inventory account.
    QHash<QString, double> existencias;
    double documentos = 0;

    void vender(const QString& producto, int unidades)
    {
        const QString mesa = QString::number(100 + (++mesas % 50));
        guardar(mesa, {linea(producto, unidades)}, 1);
        const double precio = uno(QStringLiteral("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = ?"), {producto});
        RegistroFactura f = cuenta(mesa, {pago(QStringLiteral("Efectivo"), precio * unidades)});
        EXPECT_GT(dao.CancelarCuenta(f, QStringLiteral("GERENTE")), 0) << persona.Ultimo().toStdString();
        for (const auto& r : Recetas)
            if (producto == QLatin1String(r.producto))
                existencias[QString::fromLatin1(r.insumo)] -= r.cantidad * unidades;
    }
    // A purchase invoice as the purchase screen saves it: the quantity and unit typed, its value
    // at the supply's price, with or without IVA.
    void comprar(const Insumo& s, const Unidad& u, int cantidad, bool iva)
    {
        const double base = cantidad * u.factor * s.precio;
        FacturaCompraGrabar f;
        f.Numero = QStringLiteral("F-%1").arg(++numero);
        f.Especie = QStringLiteral("Efectivo");
        f.Proveedor = DAO_Terceros().CargarTercero(Proveedor);
        LineaFacturaCompra l;
        l.Nombre = QString::fromLatin1(s.nombre);
        l.Medida = QString::fromLatin1(u.nombre);
        l.Cantidad = QString::number(cantidad);
        l.Impuesto = iva ? QStringLiteral("Iva 19") : QStringLiteral("0");
        l.VrImp = iva ? QStringLiteral("19,00%") : QStringLiteral("0");
        l.Base = TextoNumero(base);
        l.Total = TextoNumero(base + (iva ? std::round(base * 0.19) : 0));
        l.Tasa = iva;
        l.Codigo = QString::fromLatin1(s.codigo);
        l.CodigoC = QStringLiteral("143010001");
        f.Lineas = {l};
        const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
        ASSERT_TRUE(r.Grabada) << r.Mensaje.toStdString();
        existencias[QString::fromLatin1(s.codigo)] += cantidad * u.factor;
    }
    // Goods received from the branch or sent to it, their line valued at the supply's price.
    void documento(const Insumo& s, const Unidad& u, int cantidad, bool recibo)
    {
        RegistroMovimiento m;
        m.Codigo = QString::fromLatin1(s.codigo);
        m.Nombre = QString::fromLatin1(s.nombre);
        m.Concepto = recibo ? QStringLiteral("Recibo") : QStringLiteral("Remision");
        m.Cantidad = cantidad;
        m.Unidad = QString::fromLatin1(u.nombre);
        m.IdTercero = QStringLiteral("800300");
        m.NumeroRR = QString::number(++numero);
        m.Control = m.NumeroRR;
        m.Costo = cantidad * u.factor * s.precio;
        m.Confirmado = true;
        ASSERT_TRUE(DAO_MovInv().RegistrarDocumento(m, QString())) << persona.Ultimo().toStdString();
        const double q = cantidad * u.factor;
        existencias[QString::fromLatin1(s.codigo)] += recibo ? q : -q;
        documentos += (recibo ? q : -q) * s.precio;
    }

    // What must hold after the close of `dia`, whose sales took `costoVentas` at the supplies' prices.
    void cuadra(const QDate& dia, double costoVentas)
    {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        for (const Insumo& s : Insumos) {
            const QString c = QString::fromLatin1(s.codigo);
            SCOPED_TRACE(s.nombre);
            // The history holds every movement in the supply's unit, and the close's balance is their sum.
            EXPECT_NEAR(uno(QStringLiteral("SELECT COALESCE(SUM(Cantidad), 0) FROM movinv WHERE Codigo = ?"), {c}), existencias.value(c), 1e-6);
            EXPECT_NEAR(uno(QStringLiteral("SELECT CantKal FROM INSUMOS WHERE Codigo = ?"), {c}), existencias.value(c), 1e-6);
            // The unit cost: what was paid, net of tax, over the quantity in the supply's unit.
            EXPECT_NEAR(uno(QStringLiteral("SELECT Costo FROM INSUMOS WHERE Codigo = ?"), {c}), s.precio, 1e-9);
        }
        EXPECT_NEAR(uno(QStringLiteral("SELECT COALESCE(SUM(Debito), 0) FROM Konta WHERE TipoComp = 'Diario' AND Codigo = '613575001' AND Fecha = ?"),
                        {dia}),
                    costoVentas, 0.005);
        // The inventory account of the trial balance is the stock valued by the balances screen,
        // but for what the documents moved at cost without a voucher of it.
        SaldosActuales saldos;
        saldos.Cargar(1);
        double valorado = 0;
        for (const FilaSaldo& f : saldos.Filas())
            valorado += f.Saldo() * f.Insumo.Costo;
        const double libros = uno(QStringLiteral("SELECT COALESCE(SUM(Debito - Credito), 0) FROM Konta WHERE TipoComp = 'Diario' AND Codigo = '143010001'"));
        EXPECT_NEAR(libros + documentos, valorado, 0.01);
    }
};

} // namespace medidas_inventario

using medidas_inventario::MedidasInventario;

// Random days: purchases, receipts and remissions in every unit of each supply, and sales of
// the dishes that use them, closed one after another.
TEST_P(MedidasInventario, DiasAlAzarEnCualquierUnidad)
{
    using namespace medidas_inventario;
    const unsigned semilla = 20261214u + (GetParam() == Motor::PostgreSQL ? 1 : 0);
    std::printf("semilla %u\n", semilla);
    std::mt19937 azar(semilla);
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    QHash<QString, double> precio;
    for (const Insumo& s : Insumos)
        precio.insert(QString::fromLatin1(s.codigo), s.precio);
    constexpr int Dias = 200;
    for (int d = 0; d < Dias; ++d) {
        const QDate dia = FechaTrabajo();
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        double costoVentas = 0;
        const int eventos = entre(1, 5);
        for (int e = 0; e < eventos; ++e) {
            const Insumo& s = Insumos[entre(0, int(std::size(Insumos)) - 1)];
            const Unidad& u = s.unidades[size_t(entre(0, int(s.unidades.size()) - 1))];
            // Quantities fit the unit: a few kilos or packs, a few hundred grams.
            const int cantidad = u.factor > 1 ? entre(1, 4) : entre(1, 40) * (s.precio < 100 ? 25 : 1);
            switch (entre(0, 4)) {
            case 0:
            case 1:
                comprar(s, u, cantidad, entre(0, 1) == 1);
                break;
            case 2:
                documento(s, u, cantidad, entre(0, 2) != 0);
                break;
            default: {
                const char* productos[] = {"101", "102", "103"};
                const QString p = QString::fromLatin1(productos[entre(0, 2)]);
                const int unidades = entre(1, 3);
                vender(p, unidades);
                for (const auto& r : Recetas)
                    if (p == QLatin1String(r.producto))
                        costoVentas += unidades * r.cantidad * precio.value(QString::fromLatin1(r.insumo));
                break;
            }
            }
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(CierreDiario(false).Ejecutar()) << persona.Ultimo().toStdString();
        ASSERT_EQ(FechaTrabajo(), dia.addDays(1));
        cuadra(dia, costoVentas);
        if (HasFailure())
            break;
    }
    // Every unit of every supply was met on the way.
    for (const Insumo& s : Insumos)
        for (const Unidad& u : s.unidades)
            EXPECT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE CodigoAB = ? AND UPPER(MedidaRegistro) = ?"),
                          {QString::fromLatin1(s.codigo), QString::fromLatin1(u.nombre)}) +
                          uno(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = ? AND UPPER(Unidad) = ?"),
                              {QString::fromLatin1(s.codigo), QString::fromLatin1(u.nombre)}),
                      0)
                << s.nombre << " " << u.nombre;
}

INSTANCIAR_MOTORES(MedidasInventario);
