/*
 * Tests of the configuration panel model, run once per database engine through the parameterised
 * suite registered at the end. Each test seeds XX0100 rows, products or sales, calls Cargar to
 * fill a ModeloConfiguracion, edits its public fields or calls its setters, and then checks what
 * Aplicar or an immediate action left in the table, in the runtime settings, in the printed
 * tickets or in the messages recorded by persona. Several tests call Cargar again after Aplicar to
 * prove that a stored value reads back the same. The fixture adds two helpers: a listing of rows
 * by name pattern, and a way to write a file into the test database's folder.
 */
#include "FixtureConfiguracion.h"
#include "data/ErrorBD.h"
#include "data/Runtime.h"
#include "inventory/DAO_MovInv.h"
#include "pos_printing/RutasImpresion.h"

#include <QFile>

namespace {

class Familias : public PruebaConfiguracion {
protected:
    // Returns one "Nombre=Descripcion" string per XX0100 row whose name matches the LIKE pattern,
    // in Id order, so the expected lists also check the order in which rows were written. If no
    // row matches, the list is empty, and tests compare it against an empty list directly.
    QStringList nombres(const QString& patron)
    {
        QStringList r;
        Recordset rs = Conn().Query(QStringLiteral("SELECT Nombre, Descripcion FROM XX0100 WHERE Nombre LIKE ? ORDER BY Id"), {patron});
        for (const QVariantList& f : rs.Filas())
            r << f.at(0).toString() + QLatin1Char('=') + f.at(1).toString();
        return r;
    }
    // Writes the bytes into a file in the test database's folder and returns its full path. The
    // QFile closes when it leaves scope, so the data is on disk before the path is handed to the
    // model.
    QString archivo(const QString& nombre, const QByteArray& datos)
    {
        const QString ruta = bd->Carpeta() + QLatin1Char('/') + nombre;
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(datos);
        return ruta;
    }
};

// With products in two business lines, the expected routes come in name order: BAR at index 0 and
// COCINA at index 1.
TEST_P(Familias, TicketPrinterRowsAreMadeAtOnceAndWrittenWhenChanged)
{
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    producto(QStringLiteral("102"), QStringLiteral("JUGO"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    ModeloConfiguracion m;
    m.Cargar();
    // Opening made one row per business line with the first printer, before any apply.
    EXPECT_EQ(nombres(QStringLiteral("IMPRIME%")), (QStringList{QStringLiteral("IMPRIME BAR=Caja"), QStringLiteral("IMPRIME COCINA=Caja")}));
    EXPECT_EQ(m.Impresoras(), (QStringList{QStringLiteral("Ninguna"), QStringLiteral("Caja"), QStringLiteral("Cocina"), ImpresoraPdf()}));
    ASSERT_EQ(m.Rutas().size(), 2);
    EXPECT_EQ(m.Rutas().at(0), (RutaPanel{QStringLiteral("BAR"), QStringLiteral("Caja"), QStringLiteral("Caja")}));
    // In each call the flag picks the second column of the route over the first. Route 0 gets
    // Cocina as its first printer and an emptied second one. Route 1 gets Ninguna as its second
    // printer.
    m.PonerImpresora(0, false, QStringLiteral("Cocina"));
    m.PonerImpresora(0, true, QString());
    m.PonerImpresora(1, true, QStringLiteral("Ninguna"));
    ASSERT_TRUE(m.Aplicar());
    // The first printer is read back through guardado and the second through getValor. The emptied
    // second printer is stored as a single space, not as an empty text.
    EXPECT_EQ(guardado(QStringLiteral("IMPRIME BAR")), QStringLiteral("Cocina"));
    EXPECT_EQ(dao.getValor(QStringLiteral("IMPRIME BAR")), QStringLiteral(" "));
    EXPECT_EQ(dao.getValor(QStringLiteral("IMPRIME COCINA")), QStringLiteral("Ninguna"));
    // Applying rewrites the two existing rows rather than adding new ones. The runtime list of
    // business printers holds one entry per row.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Nombre LIKE 'IMPRIME%'")), 2);
    ASSERT_EQ(ImpresorasNegocio.size(), 2);

    // The reset rebuilds them at once, discarding every assignment.
    m.Cargar();
    // The Cocina choice is never applied. ReiniciarImpresoras drops it and rewrites both rows to
    // the first printer straight away, with no Aplicar, which the nombres check below reads from
    // the table.
    m.PonerImpresora(1, false, QStringLiteral("Cocina"));
    m.ReiniciarImpresoras();
    EXPECT_EQ(nombres(QStringLiteral("IMPRIME%")), (QStringList{QStringLiteral("IMPRIME BAR=Caja"), QStringLiteral("IMPRIME COCINA=Caja")}));
    EXPECT_EQ(m.Rutas().at(1).primaria, QStringLiteral("Caja"));
}

TEST_P(Familias, WithoutAnyPrinterThePanelOpensWithRowsSayingNinguna)
{
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    // The installed-printer list stays empty for as long as this object lives, so only the Ninguna
    // placeholder and the PDF printer can be offered.
    ImpresorasPrueba ninguna{QStringList{}};
    ModeloConfiguracion m;
    m.Cargar();
    EXPECT_EQ(nombres(QStringLiteral("IMPRIME%")), QStringList{QStringLiteral("IMPRIME COCINA=Ninguna")});
    EXPECT_EQ(dao.getValor(QStringLiteral("IMPRIME COCINA")), QStringLiteral("Ninguna"));
    // The PDF printer is offered, and taken only when chosen: it survives the store as a name.
    EXPECT_EQ(m.Impresoras(), (QStringList{QStringLiteral("Ninguna"), ImpresoraPdf()}));
    // With no real printer, the reset falls back to Ninguna as the first printer of the single
    // route.
    m.ReiniciarImpresoras();
    EXPECT_EQ(m.Rutas().size(), 1);
    EXPECT_EQ(m.Rutas().at(0).primaria, QStringLiteral("Ninguna"));
    // Picking the PDF printer and applying stores its name. The runtime entry built from it has
    // index 0.
    m.PonerImpresora(0, false, ImpresoraPdf());
    EXPECT_TRUE(m.Aplicar());
    EXPECT_EQ(guardado(QStringLiteral("IMPRIME COCINA")), ImpresoraPdf());
    ASSERT_EQ(ImpresorasNegocio.size(), 1);
    EXPECT_EQ(ImpresorasNegocio.at(0).Descripcion, ImpresoraPdf());
    EXPECT_EQ(ImpresorasNegocio.at(0).IndiceImpresora, 0);
}

// The panel says where each area's tickets go as it stands; the tables' lines saved while the
// tickets went to the screen are offered, and printed, once they go to the printers again.
TEST_P(Familias, ThePanelSaysWhereTicketsGoAndOffersThoseSavedForTheScreen)
{
    // Three lines give three routes in name order: BAR, COCINA and PANADERIA.
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    producto(QStringLiteral("102"), QStringLiteral("JUGO"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    producto(QStringLiteral("103"), QStringLiteral("PAN"), QStringLiteral("PLATOS"), QStringLiteral("PANADERIA"));
    ModeloConfiguracion m;
    m.Cargar();
    ASSERT_EQ(m.Rutas().size(), 3);
    // BAR goes to PDF, COCINA to the Cocina printer, and PANADERIA gets Ninguna in both columns.
    // Together with table tickets set to the screen, this gives each wording the loop below looks
    // for.
    m.PonerImpresora(0, false, ImpresoraPdf());
    m.PonerImpresora(1, false, QStringLiteral("Cocina"));
    m.PonerImpresora(2, false, QStringLiteral("Ninguna"));
    m.PonerImpresora(2, true, QStringLiteral("Ninguna"));
    m.Marcar(QStringLiteral("Imprimir Comanda"), false);
    // Each expected phrase must match exactly one line of the description, found by substring, so
    // a phrase that shows up twice or not at all fails. On failure the whole description is
    // printed.
    const QStringList destino = m.DestinoComandas();
    for (const char* linea : {"Mesas: las comandas NO se imprimen; solo se ven en pantalla", "Domicilios: las comandas se imprimen siempre",
                              "BAR: cada comanda se guarda como archivo PDF en Documentos.", "COCINA: se imprimen en Cocina.",
                              "PANADERIA: sin impresora; sus comandas no se imprimen."}) {
        EXPECT_EQ(destino.filter(QString::fromUtf8(linea)).size(), 1) << linea << "\n" << destino.join(u'\n').toStdString();
    }
    m.Marcar(QStringLiteral("Imprimir Comanda"), true);
    // Only the first line, the one for the tables, changes when the mark is turned back on.
    EXPECT_TRUE(m.DestinoComandas().first().startsWith(QStringLiteral("Mesas: las comandas se imprimen al grabar")));
    m.Marcar(QStringLiteral("Imprimir Comanda"), false);
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(ajustes().impresion.ImprimirComanda, QStringLiteral("Pantalla"));

    // Saved for the screen: a soup at table 4; a paid one at the same table and a counter sale's
    // one, neither of them a ticket to offer.
    auto linea = [this](const char* mesa, const char* estado) {
        // Stores a sale line of SOPA for the COCINA line, flagged with ImprM 'X'. The two
        // parameters set the table and the state. It is dated with the working date so that the
        // panel sees it as part of the current day.
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (CodigoAB, IdMesa, NombreProducto, Cantidad, Fecha, Mesero, Nick, Estado, Concepto, "
                                      "Negocio, Valor, ImprM, IdFactura) VALUES ('101', ?, 'SOPA', -1, ?, 'LUIS', 'LUIS', ?, 'Ventas', 'COCINA', "
                                      "10000, 'X', 0)"),
                       {QString::fromLatin1(mesa), FechaTrabajo(), QString::fromLatin1(estado)});
    };
    // Only the pending line at table 4 is expected to be offered. The cancelled line at the same
    // table and the pending line at 1001 are not, which the count of 'X' lines checks below.
    linea("4", "Pendiente");
    linea("4", "Cancelado");
    linea("1001", "Pendiente");
    m.Cargar();
    m.Marcar(QStringLiteral("Imprimir Comanda"), true);
    // The queued true answers yes to the offer that Aplicar makes once printing is turned back on.
    persona.respuestas = {true};
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(ajustes().impresion.ImprimirComanda, QStringLiteral("Impresora"));
    // The message counts one product and names table 4. This is the trace of the three lines
    // above, with only one that qualifies.
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Hay 1 producto(s) de las mesas 4 grabados mientras las comandas iban a pantalla")))
        << persona.Ultimo().toStdString();
    // The offered line prints through COCINA's route, which was set to the Cocina printer before
    // the first apply. So exactly one ticket reaches that printer, and it contains the SOPA line.
    ASSERT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), 1);
    EXPECT_FALSE(impresoras.De(QStringLiteral("Cocina")).first().lineas.filter(QStringLiteral("SOPA")).isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'")), 2) << "the paid line and the counter's wait";

    // Already at the printers, an apply offers nothing.
    persona.mostrados.clear();
    // Printing is already on after the last apply, so reloading and applying again must show no
    // message.
    m.Cargar();
    ASSERT_TRUE(m.Aplicar());
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

TEST_P(Familias, EveryPaymentMeansRowIsWrittenByItsOwnNameAndCode)
{
    // A means of another family name, stored inactive and permanent.
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2, visible) VALUES ('Medios de Pago Bono', 'Bono', '0', 0, 0)"));
    ModeloConfiguracion m;
    m.Cargar();
    // Eleven rows: the ten that a new database holds plus the inserted Bono. Rows are ordered by
    // code, so both code 0 rows come first and cash comes before Bono.
    ASSERT_EQ(m.medios.size(), 11);
    // By code: the two permanent ones (code 0) first, cash as the new table holds it.
    EXPECT_EQ(m.medios.at(0).nombre, QStringLiteral("Efectivo"));
    EXPECT_EQ(m.medios.at(0).estado, MedioPagoPanel::Estado::Permanente);
    EXPECT_EQ(m.medios.at(1).nombre, QStringLiteral("Bono"));
    // Cash cannot be renamed. Row 2, a placeholder means, can.
    EXPECT_FALSE(m.NombreMedioEditable(0));
    EXPECT_TRUE(m.NombreMedioEditable(2));
    EXPECT_EQ(m.UsuariosPosibles().value(0), QStringLiteral("CLIENTE"));

    // Cash gets a discount of 5 and access marked. Bono gets a user list. The placeholder at row 2
    // is renamed, switched from inactive to active, and given the decimal discount "2,5".
    m.medios[0].descuento = QStringLiteral("5");          // first and cash row
    m.medios[0].acceso = true;
    m.medios[1].usuarios = QStringLiteral("CLIENTE, ");  // another family name, still permanent
    m.medios[2].nombre = QStringLiteral("Datáfono");
    m.CambiarEstadoMedio(2);
    EXPECT_EQ(m.medios.at(2).estado, MedioPagoPanel::Estado::Activo);
    m.medios[2].descuento = QStringLiteral("2,5");
    const QByteArray png("\x89PNG\r\n\x1A\n-resto", 15);
    // The 15 bytes written here are accepted as a picture. The stored image of that row later
    // reads back as 15 bytes long.
    ASSERT_TRUE(m.ElegirImagenMedio(2, archivo(QStringLiteral("datafono.png"), png)));
    // A file that is no picture is refused and changes nothing.
    EXPECT_FALSE(m.ElegirImagenMedio(3, archivo(QStringLiteral("nota.png"), "no es una imagen")));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("No se puede leer la imagen"))) << persona.Ultimo().toStdString();
    EXPECT_FALSE(m.medios.at(3).imagenNueva);
    // A path with no file behind it is refused in the same way.
    EXPECT_FALSE(m.ElegirImagenMedio(3, bd->Carpeta() + QStringLiteral("/no-existe.jpg")));
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();

    // Each row is flattened to name|description|discount|users|visible|access|image size, so one
    // string checks every written column.
    Recordset rs = Conn().Query(QStringLiteral("SELECT Nombre, Descripcion, Vr2, Usuario, visible, acceso, Imagen FROM XX0100 "
                                               "WHERE Nombre LIKE 'Medios de Pago%' ORDER BY Id"));
    QStringList filas;
    for (const QVariantList& f : rs.Filas())
        filas << QStringList{f.at(0).toString(), f.at(1).toString(), TextoNumero(ValorNumerico(f.at(2))), f.at(3).toString(),
                             QString::number(ValorNumerico(f.at(4))), f.at(5).toString(), QString::number(f.at(6).toByteArray().size())}
                     .join(QLatin1Char('|'));
    // Trace for cash: Descripcion Efectivo, Vr2 5, no users, visible 1, access X, no image.
    EXPECT_EQ(filas.value(0), QStringLiteral("Medios de Pago Efectivo|Efectivo|5||1|X|0")) << "cash stays offered";
    EXPECT_EQ(filas.value(1), QStringLiteral("Medios de Pago Tarjeta|Datáfono|2,5||1||15"));
    // The second placeholder Tarjeta row was never touched, so it keeps its inactive defaults.
    // Bono, inserted last, is the last row by Id and now carries the user list.
    EXPECT_EQ(filas.value(2), QStringLiteral("Medios de Pago Tarjeta|Ninguno|0||0||0")) << "an untouched row is not written";
    EXPECT_EQ(filas.last(), QStringLiteral("Medios de Pago Bono|Bono|0|CLIENTE, |0||0"));
    // The till offers the active means, by code: those a new database holds for the program's
    // own flows after the one named here.
    QStringList activos;
    // The runtime list leaves out the inactive rows. Bono and Cupo Credito are stored with visible
    // 0, so neither appears in it.
    for (const RegistroMedioPago& r : ajustes().medios.ListaMediosPago)
        activos << r.Descripcion;
    EXPECT_EQ(activos, (QStringList{QStringLiteral("Efectivo"), QStringLiteral("Datáfono"), QStringLiteral("Credito"), QStringLiteral("Reservas"),
                                    QStringLiteral("Cortesia")}));

    // A click on a permanent means turns it on, the next one off.
    m.Cargar();
    // From the permanent state, the first click gives Activo and the second gives a state that
    // Aplicar stores as visible 0 for cash.
    m.CambiarEstadoMedio(0);
    EXPECT_EQ(m.medios.at(0).estado, MedioPagoPanel::Estado::Activo);
    m.CambiarEstadoMedio(0);
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(ValorNumerico(Valor(QStringLiteral("SELECT visible FROM XX0100 WHERE Descripcion = 'Efectivo'"))), 0);
}

// The panel reads the counters with every setting: it shows what the numbering itself would
// take as the last number, and a stored text that is no number as it stands.
TEST_P(Familias, DocumentCountersShowTheNumberingsLastNumber)
{
    // Each case stores a remittance counter under a name and a text. It then expects the panel to
    // show mostrado and expects NuevoNumeroRemision to return that number plus one. Traces: " 7 "
    // shows "7" and gives 8; an empty text shows "0" and gives 1; "doce" is shown as stored, and
    // the numbering throws ErrorBD.
    const struct {
        const char* nombre;
        const char* guardado;
        const char* mostrado;
        bool numero;   // the numbering takes the next one; otherwise it refuses
    } casos[] = {
        {"Numero de Remision", "41", "41", true},
        {"NUMERO DE REMISION", " 7 ", "7", true},   // found whatever its letter case, as the numbering finds it
        {"Numero de Remision", "", "0", true},
        {"Numero de Remision", "doce", "doce", false},
    };
    for (const auto& c : casos) {
        // Every case starts with a single counter row written under its own letter case.
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = 'Numero de Remision'"));
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                       {QString::fromUtf8(c.nombre), QString::fromUtf8(c.guardado)});
        ModeloConfiguracion m;
        m.Cargar();
        EXPECT_EQ(m.UltimaRemision(), QString::fromUtf8(c.mostrado)) << c.nombre << " = " << c.guardado;
        // No receipt counter is stored, so the panel shows "0".
        EXPECT_EQ(m.UltimoRecibo(), QStringLiteral("0"));
        if (c.numero)
            EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), QString::fromUtf8(c.mostrado).toInt() + 1) << c.guardado;
        else
            EXPECT_THROW(DAO_MovInv().NuevoNumeroRemision(), ErrorBD);
    }
}

TEST_P(Familias, InventoriesKeepTheirNumbersAndSuppliesStoreThem)
{
    // Two supplies: one with an eight-digit code and one with a three-digit code. Only the first
    // is expected in the panel's list of supplies.
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Categoria, cantidad) VALUES ('15110001', 'ARROZ', 0, 'Materia Prima', 1)"));
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Categoria, cantidad) VALUES ('151', 'GRUPO', 0, 'Materia Prima', 1)"));
    dao.setVariable(QStringLiteral("Numero de Remision"), QStringLiteral("41"));
    ModeloConfiguracion m;
    m.Cargar();
    EXPECT_EQ(m.UltimaRemision(), QStringLiteral("41"));
    EXPECT_EQ(m.UltimoRecibo(), QStringLiteral("0"));
    // Inventory names are stored in capitals under Inventario plus their number, and slot 2 is
    // left empty.
    m.PonerInventario(1, QStringLiteral("bodega"));
    m.PonerInventario(3, QStringLiteral("Bar"));
    // The counter boxes are kept as typed under their own keys; the numbering goes on.
    EXPECT_EQ(m.NumeroRemision, QStringLiteral("41"));
    // The typed boxes go to Numerador 5 and Numerador 6. The numbering still reads the stored 41,
    // so the next remittance is 42, not 51.
    m.NumeroRemision = QStringLiteral("50");
    m.NumeroRecibo = QStringLiteral("7");
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(nombres(QStringLiteral("Inventario%")), (QStringList{QStringLiteral("Inventario1=BODEGA"), QStringLiteral("Inventario3=BAR")}));
    EXPECT_EQ(dao.ObtenerVariable(QStringLiteral("Numerador 5")), QStringLiteral("50"));
    EXPECT_EQ(dao.ObtenerVariable(QStringLiteral("Numerador 6")), QStringLiteral("7"));
    EXPECT_EQ(DAO_MovInv().NuevoNumeroRemision(), 42);

    m.Cargar();
    EXPECT_EQ(m.Inventario(3), QStringLiteral("BAR"));
    EXPECT_EQ(m.Inventario(2), QString());
    // Only filled slots can be picked, listed as number and name pairs.
    EXPECT_EQ(m.InventariosElegibles(), (QVector<QPair<int, QString>>{{1, QStringLiteral("BODEGA")}, {3, QStringLiteral("BAR")}}));
    // Only supplies of full codes are listed; the pick is stored at once.
    const QVector<InsumoInventario> insumos = m.Insumos();
    ASSERT_EQ(insumos.size(), 1);
    // Assigning an inventory to a supply writes at once, with no Aplicar. The short-code supply is
    // refused because it is not in the list.
    EXPECT_TRUE(m.AsignarInventario(insumos.at(0).codigo, 3));
    EXPECT_FALSE(m.AsignarInventario(QStringLiteral("151"), 3));
    EXPECT_EQ(m.Insumos().at(0).inventario, 3);

    // Emptying the first name removes that row alone: the supply still points at BAR.
    m.PonerInventario(1, QString());
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(nombres(QStringLiteral("Inventario%")), QStringList{QStringLiteral("Inventario3=BAR")});
    EXPECT_EQ(dao.getListaCategoriaInventario(), QStringList{QStringLiteral("BAR")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT Inventario FROM INSUMOS WHERE Codigo = '15110001'")).toInt(), 3);
}

TEST_P(Familias, CourtesiesAreStoredInCapitalsAndThoseBeyondSevenKept)
{
    ModeloConfiguracion m;
    m.Cargar();
    // A new database has three courtesies, so slot 4 reads empty. Applying writes the three of
    // them back in capitals.
    EXPECT_EQ(m.Cortesia(1), QStringLiteral("Cortesia"));
    EXPECT_EQ(m.Cortesia(3), QStringLiteral("Consumo Empleados"));
    EXPECT_EQ(m.Cortesia(4), QString());
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(nombres(QStringLiteral("Cortesia%")),
              (QStringList{QStringLiteral("Cortesia1=CORTESIA"), QStringLiteral("Cortesia2=CONSUMO ADMINISTRATIVO"),
                           QStringLiteral("Cortesia3=CONSUMO EMPLEADOS")}));

    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Cortesia%'"));
    // Nine courtesies are stored. The panel edits slots 1 to 7, and the slots beyond seven come
    // back through CortesiasAdicionales.
    for (int i = 1; i <= 9; ++i)
        dao.setVariable(QStringLiteral("Cortesia%1").arg(i), QStringLiteral("C%1").arg(i));
    m.Cargar();
    EXPECT_EQ(m.Cortesia(7), QStringLiteral("C7"));
    EXPECT_EQ(m.CortesiasAdicionales(), (QStringList{QStringLiteral("C8"), QStringLiteral("C9")}));
    // Emptying slot 2 drops C2 from the concept list. Slot 6 becomes SOCIOS in capitals, and C8
    // and C9 stay after the edited slots.
    m.PonerCortesia(2, QString());
    m.PonerCortesia(6, QStringLiteral("socios"));
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(dao.getConceptosCortesias(), (QStringList{QStringLiteral("C1"), QStringLiteral("C3"), QStringLiteral("C4"), QStringLiteral("C5"),
                                                        QStringLiteral("SOCIOS"), QStringLiteral("C7"), QStringLiteral("C8"),
                                                        QStringLiteral("C9")}));
}

TEST_P(Familias, PriceListNamesByTheirKey)
{
    ModeloConfiguracion m;
    m.Cargar();
    // Unnamed lists show "Precio N", and list 0 shows "Precio Base".
    EXPECT_EQ(m.NombrePrecio(0), QStringLiteral("Precio Base"));
    EXPECT_EQ(m.NombrePrecio(4), QStringLiteral("Precio 4"));
    m.PonerNombrePrecio(1, QStringLiteral("Mayorista"));
    // An emptied name is stored as an empty text. The runtime list and the reloaded panel still
    // show the default "Precio 2".
    m.PonerNombrePrecio(2, QString());
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(ajustes().precios.NombresListasPrecio.mid(0, 5), (QStringList{QStringLiteral("Precio Base"), QStringLiteral("Mayorista"), QStringLiteral("Precio 2"),
                                                          QStringLiteral("Precio 3"), QStringLiteral("Precio 4")}));
    EXPECT_EQ(guardado(QStringLiteral("Precio2")), QString());
    m.Cargar();
    EXPECT_EQ(m.NombrePrecio(2), QStringLiteral("Precio 2"));
}

TEST_P(Familias, HappyHourSwitchesOnInANewTableAndKeepsItsDaysAndCategories)
{
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    producto(QStringLiteral("102"), QStringLiteral("COCTEL"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    ModeloConfiguracion m;
    m.Cargar();
    // Hours are two-digit texts, starting at "00". There is one category per product category, and
    // BEBIDAS sorts first.
    EXPECT_FALSE(m.horaFeliz.activa);
    EXPECT_EQ(m.horaFeliz.desde, QStringLiteral("00"));
    ASSERT_EQ(m.horaFeliz.categorias.size(), 2);
    m.horaFeliz.activa = true;
    m.horaFeliz.desde = QStringLiteral("18");
    // "7" is expected to be stored padded, as 07:00:00, in a range joined by "**". The detail text
    // is stored trimmed.
    m.horaFeliz.hasta = QStringLiteral("7");
    m.horaFeliz.descuento = QStringLiteral("20");
    m.horaFeliz.detalle = QStringLiteral("  Cocteles 2x1 ");
    // Day index 6 is stored as "Hora Feliz Dia 7", with the hours in Descripcion and the discount
    // in Vr. Day index 1 has a discount of 0 and is not expected in the stored rows: only the day
    // 7 row is found.
    m.horaFeliz.dias[6] = {QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("15")};
    m.horaFeliz.dias[1] = {QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("0")};
    m.horaFeliz.categorias[0].marcada = true;   // BEBIDAS
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_TRUE(dao.EsVisible(QStringLiteral("Hora Feliz Aplica A")));
    EXPECT_TRUE(ajustes().horaFeliz.HoraFelizActiva);
    EXPECT_EQ(ajustes().horaFeliz.HoraFelizDetalle, QStringLiteral("Cocteles 2x1"));
    EXPECT_EQ(guardado(QStringLiteral("Hora Feliz Rango")), QStringLiteral("18:00:00**07:00:00"));
    EXPECT_EQ(nombres(QStringLiteral("Hora Feliz Dia%")), QStringList{QStringLiteral("Hora Feliz Dia 7=17**19")});
    EXPECT_EQ(dao.getValor(QStringLiteral("Hora Feliz Dia 7")), QStringLiteral("15"));
    EXPECT_EQ(nombres(QStringLiteral("HFC%")), QStringList{QStringLiteral("HFC BEBIDAS=Aplica")});

    m.Cargar();
    EXPECT_TRUE(m.horaFeliz.activa);
    // The reload shows the padded hour "07", not the typed "7".
    EXPECT_EQ(m.horaFeliz.hasta, QStringLiteral("07"));
    EXPECT_EQ(m.horaFeliz.dias[6], (DiaDescuento{QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("15")}));
    EXPECT_TRUE(m.horaFeliz.categorias[0].marcada);
    // Switching off and unmarking the category removes its HFC row on apply.
    m.horaFeliz.activa = false;
    m.horaFeliz.categorias[0].marcada = false;
    ASSERT_TRUE(m.Aplicar());
    EXPECT_FALSE(ajustes().horaFeliz.HoraFelizActiva);
    EXPECT_TRUE(nombres(QStringLiteral("HFC%")).isEmpty());
}

// Rows written by other programs or by hand keep whatever letter case they were given: the panel
// finds each by its name as a query of the table would, accented names included, and the first
// row of a name is the one read.
TEST_P(Familias, RowsAreFoundByTheirNameWhateverItsLetterCase)
{
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("ENTRADAS CALIENTES"), QStringLiteral("COCINA"));
    producto(QStringLiteral("102"), QStringLiteral("TINTO"), QStringLiteral("BEBIDAS CÁLIDAS"), QStringLiteral("BAR"));
    // The first row read for a name wins. The second row for PRECIO1, written later, leaves
    // "Mayorista" in place. Names whose suffix is no number are expected to stay outside the
    // numbered families.
    const struct { const char* nombre; const char* descripcion; } filas[] = {
        {"PRECIO1", "Mayorista"},
        {"precio1", "la segunda no cuenta"},
        {"inventario2", "CAVA"},
        {"INVENTARIO5", "TERRAZA"},
        {"cortesia1", "SOCIOS"},
        {"hfc entradas calientes", "Aplica"},
        {"HFC BEBIDAS CÁLIDAS", "Aplica"},
        {"Inventario Ñ", "no es un número de inventario"},
    };
    for (const auto& f : filas)
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, ?, ' ')"),
                       {QString::fromUtf8(f.nombre), QString::fromUtf8(f.descripcion)});
    // Printers, payment means and agreements in any case, beside names that only look alike.
    const struct { const char* nombre; const char* descripcion; const char* vr; } familias[] = {
        {"imprime Terraza", "Caja", " Barra "},
        {"Imprimir Precuenta", "no es una impresora", " "},
        {"MEDIOS DE PAGO BONO", "Bono", "10"},
        {"medios de pago Crédito", "Crédito", "2"},
        {"Medios de Pag", "no es un medio", "3"},
        {"dtocd socios", "2", "17**19"},
        {"DTOCC Socios", "BEBIDAS CÁLIDAS", "Aplica"},
        {"DtoCDX Otro", "no es un convenio", " "},
    };
    for (const auto& f : familias)
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, ?, ?)"),
                       {QString::fromUtf8(f.nombre), QString::fromUtf8(f.descripcion), QString::fromUtf8(f.vr)});
    ModeloConfiguracion m;
    m.Cargar();
    EXPECT_EQ(m.NombrePrecio(1), QStringLiteral("Mayorista"));
    EXPECT_EQ(m.Inventario(2), QStringLiteral("CAVA"));
    EXPECT_EQ(m.Inventario(5), QStringLiteral("TERRAZA"));
    EXPECT_EQ(m.Cortesia(1), QStringLiteral("SOCIOS"));
    // Both categories are marked, one through a lower-case HFC row and one through an accented
    // upper-case row.
    ASSERT_EQ(m.horaFeliz.categorias.size(), 2);
    for (const auto& c : m.horaFeliz.categorias)
        EXPECT_TRUE(c.marcada) << c.categoria.toStdString();

    // The panel picks these families out of its one read as the table's own queries pick them.
    EXPECT_EQ(m.Rutas(), (QVector<RutaPanel>{{QStringLiteral("Terraza"), QStringLiteral("Caja"), QStringLiteral("Barra")}}))
        << "a printer row in any case is a printer row: none is made";
    QVector<RutaPanel> rutas;
    Recordset rs = dao.RsListaImpresoras();
    for (const QVariantList& f : rs.Filas())
        rutas.append({f.at(0).toString(), f.at(1).toString(), f.at(2).toString().trimmed()});
    EXPECT_EQ(m.Rutas(), rutas);
    QStringList medios, guardados;
    // The panel's means are compared row by row with the DAO's full list: stored name, description
    // and code.
    for (const MedioPagoPanel& x : m.medios)
        medios << x.fila + QLatin1Char('|') + x.nombre + QLatin1Char('|') + x.codigo;
    for (const RegistroMedioPago& r : dao.getMediosPago(false))
        guardados << r.Nombre + QLatin1Char('|') + r.Descripcion + QLatin1Char('|') + r.Vr;
    EXPECT_EQ(medios, guardados);
    // Twelve rows: ten seeded plus the two real means added here. The code 2 row written later
    // sorts after the seeded code 2 row, and code 10 sorts after 9, so codes are ordered as
    // numbers.
    ASSERT_EQ(medios.size(), 12);
    EXPECT_EQ(medios.at(3), QStringLiteral("medios de pago Crédito|Crédito|2")) << "after the other code 2, written before it";
    EXPECT_EQ(medios.last(), QStringLiteral("MEDIOS DE PAGO BONO|Bono|10")) << "10 after 9";
    // The agreement name comes from the DtoCD row as written, in lower case, and matches the DAO's
    // own list.
    EXPECT_EQ(m.Convenios(), QStringList{QStringLiteral("socios")});
    EXPECT_EQ(m.Convenios(), dao.getDtoConvenioNombres(false));
}

TEST_P(Familias, AgreementsAreStoredAtOnceByTheirExactName)
{
    producto(QStringLiteral("101"), QStringLiteral("SOPA"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    producto(QStringLiteral("102"), QStringLiteral("COCTEL"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    ModeloConfiguracion m;
    m.Cargar();
    ASSERT_EQ(m.convenioCategorias.size(), 2);
    // ABCD: Monday 17 to 19 at 15%, drinks.
    m.convenioDias[1] = {QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("15")};
    m.convenioCategorias[0].marcada = true;
    // The typed name "abcd" is stored in capitals.
    persona.respuestas << QStringLiteral("abcd");
    ASSERT_TRUE(m.AgregarConvenio());
    EXPECT_EQ(m.Convenios(), QStringList{QStringLiteral("ABCD")});
    EXPECT_EQ(dao.getValor(QStringLiteral("DtoCD ABCD"), QStringLiteral("2")), QStringLiteral("17**19"));
    EXPECT_EQ(dao.getVr2(QStringLiteral("DtoCD ABCD"), QStringLiteral("2")), 15);
    EXPECT_EQ(dao.getValor(QStringLiteral("DtoCC ABCD"), QStringLiteral("BEBIDAS")), QStringLiteral("Aplica"));

    // ABC: its own day and no category. Saving, showing and deleting it leave ABCD alone.
    m.convenioDias = SemanaDescuento();
    m.convenioDias[5] = {QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("10")};
    m.convenioCategorias[0].marcada = false;
    persona.respuestas << QStringLiteral("ABC");
    ASSERT_TRUE(m.AgregarConvenio());
    m.MostrarConvenio(QStringLiteral("ABCD"));
    EXPECT_TRUE(m.convenioCategorias[0].marcada);
    m.MostrarConvenio(QStringLiteral("ABC"));
    EXPECT_FALSE(m.convenioCategorias[0].marcada) << "showing one clears the marks first";
    EXPECT_EQ(m.convenioDias[5], (DiaDescuento{QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("10")}));
    EXPECT_EQ(m.convenioDias[1], DiaDescuento());
    ASSERT_TRUE(m.ModificarConvenio(QStringLiteral("ABC")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Convenio ABC Modificado correctamente"));
    m.EliminarConvenio(QStringLiteral("ABC"));
    EXPECT_EQ(m.Convenios(), QStringList{QStringLiteral("ABCD")});
    // The LIKE pattern matches only names ending in " ABCD", so the two rows counted are ABCD's
    // own. They survive the deletion of ABC.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Nombre LIKE 'DtoC% ABCD'")), 2);

    // Adding over an existing name asks first; nothing to store, a discount of 100 or a wrong
    // hour is refused and leaves the agreement as it was.
    m.MostrarConvenio(QStringLiteral("ABCD"));
    // Naming an existing agreement asks before overwriting. The queued false declines, so nothing
    // is stored.
    persona.respuestas << QStringLiteral("ABCD") << false;
    EXPECT_FALSE(m.AgregarConvenio());
    // Each bad case resets the week, sets day 1 and the category mark, and expects a refusal whose
    // message contains the given phrase. ABCD's stored discount must stay 15 each time.
    const struct {
        DiaDescuento dia;
        bool categoria;
        const char* mensaje;
    } malos[] = {
        {DiaDescuento(), false, "no hay nada que guardar"},
        {{QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("100")}, true, "entre 0 y 99"},
        {{QStringLiteral("17"), QStringLiteral("24"), QStringLiteral("10")}, true, "entre 00 y 23"},
    };
    for (const auto& c : malos) {
        m.convenioDias = SemanaDescuento();
        m.convenioDias[1] = c.dia;
        m.convenioCategorias[0].marcada = c.categoria;
        EXPECT_FALSE(m.ModificarConvenio(QStringLiteral("ABCD"))) << c.mensaje;
        EXPECT_TRUE(persona.Ultimo().contains(QString::fromUtf8(c.mensaje))) << persona.Ultimo().toStdString();
        EXPECT_EQ(dao.getVr2(QStringLiteral("DtoCD ABCD"), QStringLiteral("2")), 15);
    }
}

INSTANCIAR_MOTORES(Familias);

} // namespace
